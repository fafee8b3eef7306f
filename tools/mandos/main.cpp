// Writes resources/mandos/glifos.png (Glifos.cpp) and resources/mandos/mapeos.txt: controller mappings in SDL's own
// database format for common pads, so that a pad SDL does not know by itself
// still reads as a pad. Each line is built here from the pad's USB identity
// and the layout its Linux driver reports.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "raylib.h"

namespace {

// How a driver numbers a pad's buttons (b), axes (a) and hat (h0.mask).
struct Disposicion {
    const char* nombre;
    const char* mapeo;
};

constexpr Disposicion XPAD = {
    "xpad",
    "a:b0,b:b1,x:b2,y:b3,back:b6,guide:b8,start:b7,leftstick:b9,rightstick:b10,leftshoulder:b4,"
    "rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,rightx:a3,righty:a4,"
    "lefttrigger:a2,righttrigger:a5,"};

constexpr Disposicion SONY = {
    "hid-sony",
    "a:b0,b:b1,x:b3,y:b2,back:b8,guide:b10,start:b9,leftstick:b11,rightstick:b12,leftshoulder:b4,"
    "rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,rightx:a3,righty:a4,"
    "lefttrigger:a2,righttrigger:a5,"};

struct Mando {
    unsigned bus, vendedor, producto, version;
    const char* nombre;
    const Disposicion* disposicion;
};

constexpr unsigned USB = 0x03;

constexpr Mando MANDOS[] = {
    {USB, 0x045e, 0x028e, 0x0110, "Xbox 360 Controller", &XPAD},
    {USB, 0x045e, 0x028e, 0x0114, "Xbox 360 Controller", &XPAD},
    {USB, 0x045e, 0x02ea, 0x0301, "Xbox One Controller", &XPAD},
    {USB, 0x046d, 0xc21d, 0x4014, "Logitech Gamepad F310", &XPAD},
    {USB, 0x046d, 0xc21f, 0x4014, "Logitech Gamepad F710", &XPAD},
    {USB, 0x054c, 0x05c4, 0x8111, "PS4 Controller", &SONY},
    {USB, 0x054c, 0x09cc, 0x8111, "PS4 Controller", &SONY},
};

// SDL's GUID: bus, CRC, vendor, product and version as little-endian 16-bit
// words with zero words between, then the driver's two signature bytes.
std::string guid(const Mando& m) {
    const unsigned palabras[8] = {m.bus, 0, m.vendedor, 0, m.producto, 0, m.version, 0};
    std::string texto;
    char byte[3];
    for (unsigned p : palabras) {
        std::snprintf(byte, sizeof byte, "%02x", p & 0xff);
        texto += byte;
        std::snprintf(byte, sizeof byte, "%02x", (p >> 8) & 0xff);
        texto += byte;
    }
    return texto;
}

}  // namespace

bool escribirGlifos();

int main() {
    SetTraceLogLevel(LOG_WARNING);
    const std::filesystem::path ruta = "resources/mandos/mapeos.txt";
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream out(ruta, std::ios::binary);
    out << "# Pad mappings in SDL's database format, made by tools/mandos.\n";
    for (const Mando& m : MANDOS) {
        out << guid(m) << ',' << m.nombre << ',' << m.disposicion->mapeo << "platform:Linux,\n";
    }
    return out && escribirGlifos() ? 0 : 1;
}
