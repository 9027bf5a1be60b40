#pragma once
// The current study file and the in-memory image of a study. The file opens
// with the product's 6-byte magic; a main section (description, options,
// variable list, bases, definitions, groups, locked records) follows, then
// the trailing blocks, which a reader takes only while the file goes on.
// The image is the main section with the file name added, used to copy one
// study into another.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ByteStream.h"

class TEstudi;

inline constexpr const char* kMagicEstudioKcx = "KCX4.0";
inline constexpr const char* kMagicEstudioQtv = "QTV4.0";
inline constexpr std::size_t kLongitudMagic = 6;
// The autosave's name: written as it stands, never made the study's file name.
inline constexpr const char* kNombreAutoguardado = "~tmp";

// The magic that the program mode writes and accepts.
std::string MagicEstudio();
// Tells where characters that Windows-1252 cannot hold were saved as "?" (nothing when none).
void AvisarPerdidas(const std::vector<std::string>& lugares);

// A variable name read from a file that the formula language could not read,
// and the name the variable got.
struct NombreCambiado {
    std::string leido;
    std::string nuevo;
};
// Creates a variable read from a file under a name the formula language reads
// (TEstudi::NombreLegible), noting a changed name; -1 for a type with no class.
int CrearVariableLeida(TEstudi& estudio, const std::string& nombre, int tipo, std::vector<NombreCambiado>& cambiados);
// Tells which names of the file the study opened with changed (nothing when none).
void AvisarNombresCambiados(const std::vector<NombreCambiado>& cambiados);

// Writes the study file atomically: the previous file stays as it was after
// any failure, which is reported once ("Guardar", "Error al guardar" and the
// stage). A name without extension gets the product's extension. A ".TAB"
// name is asked about first; declining answers false with nothing written and
// no error box. On success the modified flag is cleared, the format byte is 2
// and the name (unless "~tmp") becomes the study's file name.
bool GuardarEstudio(TEstudi& estudio, const std::string& nombre, bool conDatos);

// Reads a current-format file of the running product's magic into the study,
// which the caller emptied. The file is read into a fresh study that replaces
// the contents only when it was read whole; otherwise false, no message, and
// the study is as it was. When the magic was accepted and the read stopped,
// *byteFallo (when given) is the offset where it stopped.
bool CargarEstudio(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso,
                   std::size_t* byteFallo = nullptr);

// The in-memory image, appended to the writer. False on any failure, silently.
bool GuardarEstudioEnStream(TEstudi& estudio, ByteWriter& w, bool conDatos);
// Reads an image from its first byte into the emptied study; false for a wrong
// magic or any damage, leaving the study as it was.
bool LeerEstudioDeStream(TEstudi& estudio, std::string_view imagen, bool conDatos);

// Turns the decimal sign "anterior" into "nuevo" inside the number tokens of
// a formula text (names, strings, ranges' ".." and argument commas stay);
// true when something changed.
bool AjustarSeparadorDecimal(std::string& texto, char anterior, char nuevo);

// The weight variable index must name a numeric, order, random or expression
// variable; otherwise it becomes -1 and weighting goes off.
void ComprobarPonderacion(TEstudi& estudio);
