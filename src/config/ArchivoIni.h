#pragma once

#include <cstddef>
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

// An INI file on disk. Reading always leaves a usable document, whatever the
// file holds; writing keeps the file's own lines, order, spacing, case and
// comments wherever it can, and replaces the file in one step (a temporary
// file beside it renamed over it), so the old file is either fully replaced or
// left exactly as it was. A symbolic link is written through: its target
// changes, the link stays. Where no temporary file can be made, the file is
// rewritten in place and restored if that fails. A failed save is reported on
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

    // Writes the document as a fresh file (any old content is replaced).
    bool generar(const DocumentoIni& documento) const;

    // Removes temporary files a save killed midway left beside the file
    // (its name, a dot and six letters or digits), once they are a minute old.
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
