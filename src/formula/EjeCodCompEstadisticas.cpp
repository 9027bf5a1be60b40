/*
 * Computes count, sum, extremes, mean and deviation of a variable over the selected records, and
 * keeps them so that later requests need no new walk. A request looks for a kept entry first, then
 * loads the variable, compiles the condition if there is one, and accumulates. Failures are not
 * kept, so the same request is tried again next time. ValorEstadistico then picks the figure an
 * opcode asks for.
 */
#include "formula/EjeCodCompEstadisticas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "formula/CodComp.h"
#include "formula/EjeCodCompAcceso.h"
#include "model/SpecialValues.h"

namespace {

using Aceptar = std::function<bool(int registro)>;

// Walks the selected records; false when there is none.
bool Acumular(AccesoValores& acceso, const CargadorVariable& cargador, const Aceptar& aceptar,
              EstadisticasVariable& e) {
    bool haySeleccion = false;
    e.maximo = kValorAusente;
    e.minimo = kAbiertoAlto;
    const int n = acceso.NumRegistros();
    for (int r = 0; r < n; ++r) {
        if (!acceso.RegistroSeleccionado(r)) continue;
        haySeleccion = true;
        const double x = cargador.Numero(r);
        // The missing test comes first, so the condition is not evaluated for records without a
        // value. Such records still count as selected, which means the walk can succeed with a
        // count of 0.
        if (x <= kValorAusente || !aceptar(r)) continue;
        e.cuenta += 1.0;
        e.suma += x;
        e.sumaCuadrados += x * x;
        e.maximo = std::max(e.maximo, x);
        e.minimo = std::min(e.minimo, x);
    }
    e.media = e.suma / e.cuenta;
    // Population variance from the running sums: for 2 and 4 the mean is 3 and the result (18 + 20
    // - 36) / 2 = 1.
    const double varianza = (e.cuenta * e.media * e.media + e.sumaCuadrados - 2.0 * e.media * e.suma) / e.cuenta;
    // Rounding can leave a tiny negative variance, which is raised to 0. With a count of 0 the
    // variance is NaN, and std::max in this argument order returns 0.0.
    e.desviacion = std::sqrt(std::max(0.0, varianza));
    return haySeleccion;
}

}  // namespace

int TCacheEstadisticas::Buscar(int variable, const std::string& condicion) const {
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
        if (entradas_[i].variable == variable && entradas_[i].condicion == condicion) return static_cast<int>(i);
    }
    return -1;
}

const EstadisticasVariable* TCacheEstadisticas::DeVariable(AccesoValores& acceso, int variable) {
    if (const int i = Buscar(variable, {}); i >= 0) return &entradas_[i];
    const CargadorVariable* cargador = acceso.Cargador(variable);
    if (!cargador) return nullptr;
    EstadisticasVariable e;
    e.variable = variable;
    if (!Acumular(acceso, *cargador, [](int) { return true; }, e)) return nullptr;
    entradas_.push_back(std::move(e));
    return &entradas_.back();
}

const EstadisticasVariable* TCacheEstadisticas::DeCondicion(AccesoValores& acceso, int variable,
                                                            const std::string& condicion) {
    // An empty condition becomes one that is written out, so its entry stays apart from the one
    // DeVariable keeps for the same variable.
    const std::string texto = condicion.empty() ? "True" : condicion;
    if (const int i = Buscar(variable, texto); i >= 0) return &entradas_[i];
    const CargadorVariable* cargador = acceso.Cargador(variable);
    if (!cargador) return nullptr;
    std::unique_ptr<CondicionRegistros> compilada = acceso.CompilarCondicion(texto);
    if (!compilada) return nullptr;
    EstadisticasVariable e;
    e.variable = variable;
    e.condicion = texto;
    const int actual = acceso.RegistroActual();
    const bool hecho = Acumular(acceso, *cargador, [&](int r) { return compilada->Cumple(r); }, e);
    // The current record is put back before the result is tested, so the caller's position is also
    // restored when no record was selected.
    acceso.FijarRegistroActual(actual);
    if (!hecho) return nullptr;
    entradas_.push_back(std::move(e));
    return &entradas_.back();
}

double ValorEstadistico(std::uint8_t opcode, const EstadisticasVariable& e) {
    using namespace codop;
    const bool esSuma = opcode == VSUMA || opcode == CSUMA;
    // With no values a sum is 0, while the other statistics are missing; this also keeps the NaN
    // mean and the starting extremes from being returned.
    if (e.cuenta <= 0.0) return esSuma ? 0.0 : kValorAusente;
    double r = kValorAusente;
    switch (opcode) {
        case VMEDIA: case CMEDIA: r = e.media; break;
        case VSUMA: case CSUMA: r = e.suma; break;
        case VMAX: case CMAX: r = e.maximo; break;
        case VMIN: case CMIN: r = e.minimo; break;
        case VDESV: case CDESV: r = e.desviacion; break;
        case VVARI: case CVARI: r = e.desviacion * e.desviacion; break;
        default: break;
    }
    return std::isfinite(r) ? r : kValorAusente;
}
