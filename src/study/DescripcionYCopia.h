#pragma once
// The work of the study description and backup copy dialogs: setting the
// description, numbering the records in a new counter variable and saving a
// copy of the current study under another name.
#include <cstddef>
#include <functional>
#include <string>

inline constexpr std::size_t kLongitudDescripcion = 1024;
inline constexpr int kAyudaCopiaSeguridad = 1000;
inline constexpr const char* kTituloCopiaSeguridad = "Crear copia de seguridad";
inline constexpr const char* kTextoCopiaCreada = "Se ha creado la copia de seguridad:";
inline constexpr const char* kRaizContador = "CONTADOR";
inline constexpr const char* kTextoContadorExiste = "La variable a crear no debe existir";
inline constexpr const char* kTextoSinMemoriaVariable = "No hay memoria para crear variable";
inline constexpr const char* kTituloNumerarRegistros = "Numerando registros";

// Sets the current study's description to the text (cut to 1024 characters);
// the study is marked modified only when the text, trimmed, is not empty.
void AceptarDescripcion(const std::string& texto);

// Appends a numeric variable (LON1 8, no decimals) that holds, for every record
// selected once the selection is reset to all records, its number plus 1.
// Refreshes the variables window (actualizarVariables, when given) and the
// data grid. A blank name or a failed creation gives false; the creation
// failure is reported under the titulo caption.
bool CrearVariableContador(const std::string& nombre, const std::string& titulo,
                           const std::function<void()>& actualizarVariables);

struct PeticionCopia {
    bool crearContador = false;
    std::string nombreContador;
    std::string titulo = kTituloCopiaSeguridad;  // caption of the error boxes
};

enum class ResultadoCopia { ContadorExistente, Cancelada, ContadorFallido, Guardada, NoGuardada };

// The backup copy: an existing counter name is refused before any file is
// asked for; an empty file name from elegirFichero cancels; then the counter
// is made when asked and the study is saved with its data under the chosen
// name. The study keeps its own file name and format, and is left modified.
// A failed save was reported by the study writer (NoGuardada); a saved copy
// is confirmed with its file name (Guardada).
ResultadoCopia CrearCopiaSeguridad(const PeticionCopia& peticion, const std::function<std::string()>& elegirFichero,
                                   const std::function<void()>& actualizarVariables);
