// libFuzzer target: map reading and placement (and drawing, with a window).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/CuerposFuzz.h"
#include "raylib.h"

// Runs once before any input. It opens a hidden 800×450 window so the map's texture loading has a
// graphics context, and limits raylib's log to errors.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(800, 450, "Spumora");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    // The folder is created once per process and named by the process id, so workers running in
    // parallel keep apart.
    static const std::string carpeta = [] {
        auto d = std::filesystem::temp_directory_path() / ("spumora_fuzz_mapa_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    // A false result aborts, so libFuzzer records the input.
    if (!fuzz::mapa(datos, tamano, carpeta)) std::abort();
    return 0;
}
