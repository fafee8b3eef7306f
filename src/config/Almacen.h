#pragma once

// Where the player's own files (settings and high score) are kept, and how
// they reach lasting storage. On the desktop it is the working folder and a
// written file lasts by itself. In a browser it is a folder whose files live
// in the page's IndexedDB: they are copied in before the game starts and
// copied back after each save.
#ifdef __EMSCRIPTEN__
#define CARPETA_GUARDADO "/guardado/"
#else
#define CARPETA_GUARDADO ""
#endif

// Makes the stored files readable under CARPETA_GUARDADO; called once, before
// anything reads them. When the storage cannot be reached the game goes on
// with what it finds (says so on standard error), and saves last only until
// the page is left.
void abrirAlmacen();

// Hands the files just written to lasting storage.
void conservarAlmacen();

// Waits until a written file's bytes are on the disk (fsync), true when they
// are. In a browser there is no disk to wait for: the whole folder is handed
// to IndexedDB by conservarAlmacen after the save, and the browser's own
// fsync would pause the game in the middle of a frame.
bool asentarArchivo(int descriptor);
