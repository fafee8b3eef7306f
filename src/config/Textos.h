#pragma once

#include <string>

// The texts the player reads, in the language of the settings: one table per
// language in resources/textos/<code>.ini, section [textos], one "key = text"
// line per text (UTF-8). A key missing from the table reads as the key
// itself, told once on standard error, so a gap shows on screen instead of
// an empty place. Lines the game prints on standard output never come from
// here: they keep one wording in every language.
namespace Textos {

enum Idioma : int { INGLES = 0, ESPANOL, NUM_IDIOMAS };

// Where the tables live; tests point it elsewhere.
inline constexpr const char* CARPETA = "resources/textos/";

// The code of a language ("en", "es") and its own name ("English", "Español").
const char* codigo(int idioma);
const char* nombre(int idioma);

// The table of a language (anything outside the list gives English) is the
// one texts are read from from now on. False, with the table left empty
// (every key reads as itself), when its file cannot be read.
bool usar(int idioma);
int actual();

// The text of a key in the table in use; English is loaded on first use
// when no language was chosen yet.
const std::string& texto(const std::string& clave);
inline const char* c(const std::string& clave) { return texto(clave).c_str(); }

// The language a locale string names ("es_ES.UTF-8", "es-419", "en_GB", a
// browser's "es"), or -1 when it names none of ours ("C", "POSIX", "fr").
int idiomaDeLocale(const std::string& locale);

// The first start's language: LANGUAGE (a colon-separated list, first match
// wins), then LC_ALL, then LANG; English when none names one of ours.
int idiomaDelEntorno();

}  // namespace Textos
