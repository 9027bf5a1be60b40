#pragma once
// The work of the data window's commands that do not depend on the window:
// going to a record, applying a record selection and pasting a block of text.
#include <string>
#include <vector>

class TEntradaDatos;
class TEstudi;

inline constexpr const char* kTituloIrARegistro = "Ir al registro";
inline constexpr const char* kTituloSeleccion = "Selección de datos";
inline constexpr const char* kTituloPegar = "Pegar datos";

// Makes record numero (from 1) the current one; a number the study has no
// record for is refused with a message.
bool IrARegistro(TEstudi& estudio, int numero);

// Selects the records where the condition holds (every record for an empty
// one) under the description. A condition that does not compile or run is
// refused with a message and the selection stays; a selection that leaves no
// record active says so. True when the selection was made.
bool AplicarSeleccion(TEstudi& estudio, const std::string& condicion, const std::string& descripcion);

struct TResultadoPegado {
    int celdas = 0;          // values written
    bool completo = false;   // every field was taken
};
// Lines of tab-separated fields from record registro on (0..NumRegistros();
// lines past the last record create records), field k into variables[k];
// fields past the last variable are left out. Stops at the first refused
// value, saying where and why; the values pasted before it stay.
TResultadoPegado PegarTexto(TEntradaDatos& entrada, int registro, const std::vector<int>& variables,
                            const std::string& texto);
