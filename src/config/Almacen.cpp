#include "config/Almacen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

// The folder is mounted and filled from IndexedDB before the first frame; the
// loop waits for it (Asyncify). A storage error is reported, not fatal.
EM_ASYNC_JS(void, abrirAlmacenWeb, (const char* ruta), {
    const carpeta = UTF8ToString(ruta).slice(0, -1);  // without its final slash
    FS.mkdir(carpeta);
    FS.mount(IDBFS, {}, carpeta);
    await new Promise(function(listo) {
        FS.syncfs(true, function(error) {
            if (error) err("Spumora: the browser storage cannot be read (" + error + "); settings and scores will last only until the page is left");
            listo();
        });
    });
});

EM_JS(void, conservarAlmacenWeb, (), {
    FS.syncfs(false, function(error) {
        if (error) err("Spumora: the browser storage cannot be written (" + error + "); the last save will last only until the page is left");
    });
});

void abrirAlmacen() {
    // Emscripten starts with a mask of 0777: every new file would have no
    // permissions at all, and a saved file could not be read after a reload.
    umask(022);
    abrirAlmacenWeb(CARPETA_GUARDADO);
}
void conservarAlmacen() { conservarAlmacenWeb(); }
bool asentarArchivo(int) { return true; }

#else
#include <unistd.h>

void abrirAlmacen() {}
void conservarAlmacen() {}
bool asentarArchivo(int descriptor) { return fsync(descriptor) == 0; }

#endif
