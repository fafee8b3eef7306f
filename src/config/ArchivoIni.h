#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "config/DocumentoIni.h"

// What one line of an INI file is.
enum class TipoLineaIni { Vacia, Comentario, Seccion, ClaveValor, Desconocida };

// A parsed line: for Seccion, nombre is the section name; for ClaveValor,
// nombre is the key (with "\=" unescaped) and valor the trimmed value.
struct LineaIni {
    TipoLineaIni tipo = TipoLineaIni::Vacia;
    std::string nombre;
    std::string valor;
};

// Classifies one line (without its line break). Only ';' at the start of the
// trimmed line makes a comment; "\=" lets a key hold '='.
LineaIni analizarLinea(const std::string& linea);

// One step of a rewrite in place: bytes put at a position, or the file cut
// to that length (truncar).
struct PasoEnSitio {
    std::size_t posicion = 0;
    std::string bytes;
    bool truncar = false;
};

// The steps that turn a file holding viejo into one holding nuevo where it
// stands, without a second file: a kill after any byte of any step leaves a
// file that reads every key of either text with its old or its new value (no
// line cut in two counts), and the last step leaves exactly nuevo. The new
// text goes first, commented out, past the end; it is made to count line by
// line; then the front is written and the rest cut off.
std::vector<PasoEnSitio> pasosEnSitio(const std::string& viejo, const std::string& nuevo);

// An INI file on disk. Reading always leaves a usable document, whatever the
// file holds; writing keeps the file's own lines, order, spacing, case and
// comments wherever it can, and replaces the file in one step (a temporary
// file beside it renamed over it), so the old file is either fully replaced or
// left exactly as it was. A symbolic link is written through: its target
// changes, the link stays. Where no temporary file can be made, the file is
// rewritten in place (pasosEnSitio) and restored if that fails. A failed save is reported on
// standard error.
class ArchivoIni {
public:
    // Larger files are refused rather than loaded: no settings file comes
    // near this, and reading a runaway file would only exhaust memory.
    static constexpr std::size_t tamanoMaximo = 16u * 1024u * 1024u;

    std::string ruta;

    explicit ArchivoIni(std::string ruta = std::string());

    // Replaces the document's content by the file's. False, with the document
    // left empty, when the path is empty or the file cannot be read (missing,
    // not a regular file, larger than tamanoMaximo).
    bool leer(DocumentoIni& documento) const;

    // Same, also keeping the file's lines as split (without line breaks and
    // carriage returns), minus unknown lines and key lines before the first
    // section header, and whether the file began with a UTF-8 byte-order mark.
    bool leer(DocumentoIni& documento, std::vector<std::string>& lineas,
              bool& conMarcaBom) const;

    // Stores the document: merged into the existing file, or generated when
    // there is none (with the missing folders of its path). False, with the file untouched, when the existing file
    // cannot be read or written, or the new content cannot be stored in full.
    bool escribir(const DocumentoIni& documento) const;

    // Reads the file, lets cambiar change what it holds and writes it back
    // (escribir), all under an advisory lock (flock) on a file beside the
    // settings file (its name and ".spumora-lock"), so that two copies of the
    // game saving at the same moment never interleave: each change is made to
    // what the other stored. A lock that cannot be had (a folder the game may
    // not write in, a browser's storage) is done without.
    bool actualizar(const std::function<void(DocumentoIni&)>& cambiar) const;

    // Writes the document as a fresh file (any old content is replaced).
    bool generar(const DocumentoIni& documento) const;

    // Removes temporary files a save killed midway left beside the file
    // (its name, ".spumora-guardando-", six letters or digits and ".tmp"),
    // once they are a minute old; no other file is ever removed.
    void limpiarTemporales() const;
};

// Replaces a whole file in one step, as a save does: its missing folders are
// made, the content goes to a temporary file beside it (its name, a dot and
// six letters or digits) that is then renamed over it. False, with the old
// file exactly as it was and no message, on any failure.
bool reemplazarArchivoEntero(const std::string& ruta, const std::string& contenido);

// Whether a file name is one of the temporary files such a write of a file
// named nombreArchivo leaves behind when it is killed midway.
bool esTemporalDe(const std::string& nombre, const std::string& nombreArchivo);
