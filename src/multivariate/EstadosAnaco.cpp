/*
 * Builds the list of lines for a correspondence analysis, translates between a line's state and
 * its text, and checks the accepted states. The checks know the lines by position alone, so the
 * states must come in the order in which the list was built, columns before rows.
 */
#include "multivariate/EstadosAnaco.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/Variable.h"
#include "multivariate/Anaco.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kActivo = "Activo";
constexpr const char* kInactivo = "Inactivo";
constexpr const char* kSinColumnaActiva = "Deben haber al menos un código ACTIVO en columnas";

// The counter is passed by reference so that numbering runs on from one variable to the next. Two
// column variables with 2 and 3 codes give Col 0 to Col 4, with names on Col 0 and Col 2.
void LineasVariable(std::vector<LineaSeleccionAnaco>& lineas, const char* prefijo, int& n, int variable) {
    const TVariable* v = EstudioActual().Variable(variable);
    for (int k = 0; k < v->NumCodigos(); ++k)
        lineas.push_back({Traducir(prefijo) + " " + numfmt::IntToStr(n++), k == 0 ? v->Nombre() : "",
                          TMisc::QuitarCircunflejos(v->EtiquetaCodigo(k))});
}

// Counts over the half-open range from desde up to but not including hasta; hasta must not exceed
// the size of the list.
int Activos(const std::vector<int>& estados, std::size_t desde, std::size_t hasta) {
    return static_cast<int>(std::count(estados.begin() + static_cast<std::ptrdiff_t>(desde),
                                       estados.begin() + static_cast<std::ptrdiff_t>(hasta), kLineaActiva));
}

}  // namespace

std::vector<LineaSeleccionAnaco> LineasSeleccionAnaco(int eleccion, const std::vector<int>& filas,
                                                      const std::vector<int>& columnas) {
    std::vector<LineaSeleccionAnaco> lineas;
    int n = 0;
    for (int v : columnas) LineasVariable(lineas, "Col", n, v);
    // Rows are numbered from 0 again, independently of the columns.
    n = 0;
    const bool estadisticos = eleccion == kAnacoMedias || eleccion == kAnacoSumas;
    for (int v : filas) {
        if (!estadisticos) {
            LineasVariable(lineas, "Fil", n, v);
            continue;
        }
        lineas.push_back({Traducir("Fil") + " " + numfmt::IntToStr(n++), EstudioActual().Variable(v)->Nombre(),
                          Traducir(eleccion == kAnacoMedias ? "Medias" : "Sumas")});
    }
    return lineas;
}

int EstadoDeTexto(const std::string& texto) {
    // The comparison uses the same constants and translation as TextoDeEstado, so a text written
    // by one is recognised by the other while the language stays the same.
    if (texto == Traducir(kActivo)) return kLineaActiva;
    if (texto == Traducir(kInactivo)) return kLineaInactiva;
    return kLineaEliminada;
}

std::string TextoDeEstado(int estado) {
    return Traducir(estado == kLineaActiva ? kActivo : estado == kLineaInactiva ? kInactivo : "Eliminado");
}

std::optional<std::string> ComprobarEstadosAnaco(const std::vector<int>& estados, int numColumnas, int eleccion) {
    const std::size_t c = static_cast<std::size_t>(numColumnas);
    // Columns are checked first, so when both parts fail the message is the one about columns.
    // With numColumnas 3, states 0 to 2 are columns and the rest rows.
    if (Activos(estados, 0, c) == 0) return Traducir(kSinColumnaActiva);
    const int filas = Activos(estados, c, estados.size());
    if (eleccion == kAnacoMedias || eleccion == kAnacoSumas) {
        if (filas < 2) return Traducir("Deben haber al menos dos variables ACTIVAS en filas");
    } else if (filas == 0) {
        return Traducir("Deben haber al menos un código ACTIVO en filas");
    }
    return std::nullopt;
}

std::optional<std::string> ComprobarActivasAnacoMultiple(const std::vector<int>& estados) {
    if (Activos(estados, 0, estados.size()) == 0) return Traducir(kSinColumnaActiva);
    return std::nullopt;
}
