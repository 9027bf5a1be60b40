// Type numbers: the class each one creates and its display name.
#include <array>

#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "model/VariableExpAri.h"
#include "model/VariableFecha.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "model/VariablesGeneradas.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

// Ties the type numbers 0 to 16 to display names and creates the variable class for 1 to 16. A
// name's position in the table is its type number, so entries cannot be reordered. Names are
// translated before they are shown and also before they are compared, so a name is recognised only
// while the same translation is in force. The caller owns each created variable, which is built
// with the study's options.
constexpr std::array<const char*, 17> kNombresTipo = {
    "No definido",       "Categoría/Nominal",      "Múltiple",           "Numérica métrica",
    "Numérica ordinal",  "Alfanumérica",           "Fecha",              "Hora",
    "Fecha/Hora",        "Orden de los registros", "Número aleatorio",   "Fecha de grabación",
    "Sinónimo",          "Expr. aritmética",       "Virtual",            "Hora de grabación",
    "Lógica"};

// The order in which a display name is looked up.
constexpr std::array<int, 17> kOrdenBusqueda = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 12, 13, 14, 16};

// The formulas read the given study, whichever is current.
template <class Calculada>
std::unique_ptr<TVariable> CrearEnlazada(const std::string& nombre, std::uint8_t codigo, TEstudi& estudio) {
    auto v = std::make_unique<Calculada>(nombre, codigo, estudio.Opciones);
    // The study is linked before the variable is handed out, so its formulas have a study to read
    // from the start.
    v->AsignarEstudio(&estudio);
    return v;
}

}  // namespace

std::unique_ptr<TVariable> TEstudi::CrearObjetoVariable(const std::string& nombre, int tipo, int numRegistros) {
    const auto codigo = static_cast<std::uint8_t>(tipo);
    // The switch tests the full int, not the narrowed code: 257 would narrow to 1, but here it
    // falls to default and gives null.
    switch (tipo) {
        case 1: return std::make_unique<TVariableCatNom>(nombre, codigo, Opciones);
        case 2: return std::make_unique<TVariableMultiple>(nombre, codigo, Opciones);
        case 3: return std::make_unique<TVariableNumMet>(nombre, codigo, Opciones);
        case 4: return std::make_unique<TvariableNumOrd>(nombre, codigo, Opciones);
        case 5: return std::make_unique<TVariableAlfanumerica>(nombre, codigo, Opciones);
        case 6: return std::make_unique<TVariableFecha>(nombre, codigo, Opciones);
        case 7: return std::make_unique<TVariableHora>(nombre, codigo, Opciones);
        case 8: return std::make_unique<TVariableFechaHora>(nombre, codigo, Opciones);
        // Types 9, 10, 11 and 15 also take the number of records; the other types ignore
        // numRegistros.
        case 9: return std::make_unique<TVariableOrden>(nombre, numRegistros, codigo, Opciones);
        case 10: return std::make_unique<TVariableAleatoria>(nombre, numRegistros, codigo, Opciones);
        case 11: return std::make_unique<TVariableFecGrab>(nombre, numRegistros, codigo, Opciones);
        // A new synonym starts out on whatever VariablePorIndice(0) returns.
        case 12: return std::make_unique<TVariableSinonimo>(nombre, VariablePorIndice(0), codigo, Opciones);
        case 13: return CrearEnlazada<TVariableExpAri>(nombre, codigo, *this);
        case 14: return CrearEnlazada<TVariableVirtual>(nombre, codigo, *this);
        case 15: return std::make_unique<TVariableHorGrab>(nombre, numRegistros, codigo, Opciones);
        case 16: return std::make_unique<TVariableBooleana>(nombre, codigo, Opciones);
        default: return nullptr;
    }
}


void NombreTipoVariable(int tipo, std::string& texto) {
    // An unknown number leaves texto as the caller had it.
    if (tipo < 0 || tipo >= static_cast<int>(kNombresTipo.size())) return;
    texto = Traducir(kNombresTipo[static_cast<std::size_t>(tipo)]);
}

// An unknown name gives 0, the same answer as the name of type 0. If two names translate alike,
// the one earlier in kOrdenBusqueda wins.
int TipoVariableDeNombre(const std::string& texto) {
    for (int tipo : kOrdenBusqueda)
        if (Traducir(kNombresTipo[static_cast<std::size_t>(tipo)]) == texto) return tipo;
    return 0;
}
