#pragma once
// The text pieces of the results page: data text made safe for HTML, the
// colour texts of tables, and the temporary files of pictures and pages.
// Data text is escaped everywhere; only the line-break token "<BR>" of labels
// passes as it is.
#include <cstdint>
#include <string>
#include <string_view>

// "&", "<", ">" and '"' as entities; "<BR>" (any case) kept as the line break.
std::string EscaparHtml(std::string_view texto);
// Like EscaparHtml, then every "^" and CR as "<BR>" (cell texts and labels).
std::string EscaparCelda(std::string_view texto);

// "#RRGGBB" for a plain RGB colour (high byte 0, red in the low byte);
// "#FFFFFF" for any other colour value.
std::string ColorHtml(std::int32_t color);

// The kind of a picture's bytes by their signature: ".bmp", ".png", ".gif",
// ".jpg"; ".bmp" for anything else.
std::string ExtensionImagen(std::string_view datos);

// A new file in the program's temporary folder named prefijo + the first free
// number from *numero on + extension, created exclusively with the bytes; its
// path, or "" when none could be made. *numero moves past the number used.
std::string CrearFicheroTemporal(const std::string& prefijo, int* numero, const std::string& extension,
                                 std::string_view datos);
// Rewrites a temporary file of ours in place (no link followed); false on failure.
bool ReescribirFichero(const std::string& ruta, std::string_view datos);
// The part of a path after its last "/".
std::string NombreBase(std::string_view ruta);
