/*
 * Loads textures, sounds and music streams once per path and hands back the cached value on every
 * later request. A failed load is cached too, as an empty value, so a missing file is not tried
 * again until liberarTodo empties the cache. liberarTodo also unloads whatever was really loaded.
 * Music is kept behind a unique_ptr, and the pointer that musica returns stays valid until
 * liberarTodo.
 */
#include "comun/Recursos.h"

#include <map>
#include <memory>

#include "comun/ArchivoRegular.h"
#include "comun/Aviso.h"

namespace {

struct Cache {
    std::map<std::string, Texture2D> texturas;
    std::map<std::string, Sound> sonidos;
    std::map<std::string, std::unique_ptr<Music>> musicas;
};

Cache& cache() {
    static Cache c;
    return c;
}

// Only a regular file is loaded (see ArchivoRegular.h).
bool existe(const std::string& ruta) { return esArchivoRegular(ruta); }

}  // namespace

namespace Recursos {

Texture2D textura(const std::string& ruta) {
    auto& texturas = cache().texturas;
    auto it = texturas.find(ruta);
    // Callers get a copy of the handle while the cache keeps ownership; it is unloaded only by
    // liberarTodo.
    if (it != texturas.end()) return it->second;
    Texture2D t{};
    // A window is needed to upload; without one (or without the file) the
    // texture stays empty and draws nothing.
    if (IsWindowReady() && existe(ruta)) t = LoadTexture(ruta.c_str());
    // Stored even when empty, so a path that failed costs only one file check.
    texturas.emplace(ruta, t);
    return t;
}

Sound sonido(const std::string& ruta) {
    auto& sonidos = cache().sonidos;
    auto it = sonidos.find(ruta);
    if (it != sonidos.end()) return it->second;
    Sound s{};
    // Without an audio device or the file, the sound stays empty with a frame count of zero.
    if (IsAudioDeviceReady() && existe(ruta)) s = LoadSound(ruta.c_str());
    sonidos.emplace(ruta, s);
    return s;
}

Music* musica(const std::string& ruta) {
    auto& musicas = cache().musicas;
    auto it = musicas.find(ruta);
    if (it != musicas.end()) return it->second.get();
    auto m = std::make_unique<Music>();
    *m = Music{};
    // The stream is loaded into the heap object, whose address is what callers keep.
    if (IsAudioDeviceReady() && existe(ruta)) *m = LoadMusicStream(ruta.c_str());
    Music* resultado = m.get();
    musicas.emplace(ruta, std::move(m));
    return resultado;
}

void iconoVentana(const std::string& ruta) {
    if (!existe(ruta)) {
        avisar("the window icon %s cannot be read", ruta.c_str());
        return;
    }
    Image icono = LoadImage(ruta.c_str());
    // The image is needed only for this call and is unloaded right after.
    SetWindowIcon(icono);
    UnloadImage(icono);
}

bool hayAudio() { return IsAudioDeviceReady(); }

void liberarTodo() {
    Cache& c = cache();
    for (auto& [ruta, t] : c.texturas)
        if (t.id != 0) UnloadTexture(t);
    for (auto& [ruta, s] : c.sonidos)
        if (s.frameCount != 0) UnloadSound(s);
    for (auto& [ruta, m] : c.musicas)
        if (m->frameCount != 0) UnloadMusicStream(*m);
    c.texturas.clear();
    c.sonidos.clear();
    c.musicas.clear();
}

int cantidadCargada() {
    const Cache& c = cache();
    // Counts entries, including the empty ones left by failed loads.
    return static_cast<int>(c.texturas.size() + c.sonidos.size() + c.musicas.size());
}

}  // namespace Recursos
