#include "transform/NetVar.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "study/Estudi.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/TablaMarginal.h"
#include "variables/CodigosEditados.h"

const TDescriptorDialogo& DescriptorNetVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloNetVar,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Modificado, PasoAceptacion::Refrescos, PasoAceptacion::Modal,
                  PasoAceptacion::Cerrar}};
    return d;
}

namespace {

constexpr int kRegistrosPorTramo = 4096;

// The marginal table's counts of the codes of one variable stored as a typed
// column, over the selection and unweighted: each distinct value is counted,
// then added to the codes that hold it (whole counts, so the order of the
// sums does not matter). Nullopt for a weighted study or a variable whose
// values the reader does not number.
std::optional<std::vector<double>> CuentasPorValor(int variable) {
    TEstudi& e = EstudioActual();
    const int peso = VariablePonderacion();
    const TVariable* v = e.Variable(variable);
    if ((peso >= 0 && e.Variable(peso)) || !v) return std::nullopt;
    if (v->TipoDato() != 1 && v->TipoDato() != 3 && v->TipoDato() != 4) return std::nullopt;
    const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
    if (!lista) return std::nullopt;
    const std::unique_ptr<TLectorVariable> lector = TLectorVariable::Crear(variable, *lista);
    if (!lector->NumeraValores()) return std::nullopt;
    std::vector<double> cuentas(static_cast<std::size_t>(v->NumCodigos()), 0.0);
    const auto contar = [&cuentas](std::span<const std::int32_t> codigos, double veces) {
        for (const std::int32_t d : codigos)
            if (d >= 0 && static_cast<std::size_t>(d) < cuentas.size()) cuentas[static_cast<std::size_t>(d)] += veces;
    };
    std::vector<std::int64_t> porValor;
    std::vector<int> registros;
    const std::vector<std::uint8_t>& seleccion = e.Seleccion().Bytes();
    const int total = std::min(e.NumRegistros(), static_cast<int>(seleccion.size()));
    for (int desde = 0; desde < total; desde += kRegistrosPorTramo) {
        registros.clear();
        for (int r = desde; r < std::min(total, desde + kRegistrosPorTramo); ++r)
            if (seleccion[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero) registros.push_back(r);
        if (registros.empty()) continue;
        lector->LeerTramo(registros, false);
        for (std::size_t k = 0; k < registros.size(); ++k) {
            const int hueco = lector->HuecoEn(static_cast<int>(k));
            if (hueco < 0) {
                contar(lector->CodigosEn(static_cast<int>(k)), 1.0);
                continue;
            }
            if (porValor.size() <= static_cast<std::size_t>(hueco)) porValor.resize(static_cast<std::size_t>(hueco) + 1, 0);
            ++porValor[static_cast<std::size_t>(hueco)];
        }
    }
    for (std::size_t h = 0; h < porValor.size(); ++h)
        if (porValor[h] > 0) contar(lector->CodigosDeHueco(static_cast<int>(h)), static_cast<double>(porValor[h]));
    return cuentas;
}

}  // namespace

std::optional<std::vector<std::vector<double>>> FrecuenciasCodigos(const std::vector<int>& variables) {
    if (variables.size() == 1)
        if (auto cuentas = CuentasPorValor(variables.front())) return std::vector<std::vector<double>>{std::move(*cuentas)};
    return FrecuenciasMarginales(variables);
}

std::optional<std::vector<std::vector<double>>> FrecuenciasMarginales(const std::vector<int>& variables) {
    std::vector<TFilaBasica> filas;
    for (const int v : variables) filas.push_back({v, {-1}});
    TTabBasMar tabla;
    if (!tabla.Calcular(filas, -1, 0) || tabla.NumVars() != static_cast<int>(variables.size())) return std::nullopt;
    std::vector<std::vector<double>> r;
    for (int b = 0; b < tabla.NumVars(); ++b) {
        std::vector<double>& cuentas = r.emplace_back();
        for (int k = 0; k < tabla.NumCodigosVar(b); ++k) cuentas.push_back(tabla.ValorCodigo(b, k));
    }
    return r;
}

void QuitarCodigos(int variable, const std::vector<int>& codigos) {
    TEstudi& e = EstudioActual();
    const TVariable* v = e.Variable(variable);
    if (!v || codigos.empty()) return;
    TCodigosEditados copia(*v);
    std::vector<int> orden = codigos;
    std::sort(orden.begin(), orden.end(), std::greater<>());
    orden.erase(std::unique(orden.begin(), orden.end()), orden.end());
    for (const int c : orden)
        if (c >= 0 && c < static_cast<int>(copia.Codigos.size())) copia.BorrarCodigo(c);
    copia.Escribir(e, {variable});
}

void OfrecerBorrarVariables(std::vector<int> variables) {
    if (variables.empty()) return;
    if (PreguntarNo(Traducir(kTextoVariablesSinCodigos), Traducir(kTituloEliminarVariables)) != kRespuestaSi) return;
    std::sort(variables.begin(), variables.end(), std::greater<>());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    for (const int v : variables) BorrarVariable(v);
}

void TLimpiezaVariables::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

std::vector<int> TLimpiezaVariables::Indices() const {
    std::vector<int> r;
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) r.push_back(i);
    return r;
}

std::optional<TRechazoDialogo> TLimpiezaVariables::Validar() const {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Traducir("Limpiar"));
    if (NumRegistrosSeleccionados() == 0)
        return Rechazar(Traducir("No hay registros de datos activos"), Traducir(descriptor_.titulo));
    return std::nullopt;
}

bool TLimpiezaVariables::Aceptar(AccionesAceptacion interfaz) {
    interfaz.validar = [this] { return !Validar().has_value(); };
    interfaz.trabajar = [this] { return Limpiar(); };
    return AceptarDialogo(descriptor_, interfaz);
}

bool TLimpiezaVariables::Limpiar() {
    const std::vector<int> variables = Indices();
    const auto frecuencias = FrecuenciasCodigos(variables);
    if (!frecuencias) {
        MostrarError(Traducir("Error durante la alineación de variables"), Traducir("Error"));
        return false;
    }
    std::vector<std::vector<int>> quitar(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (!Elegir(*EstudioActual().Variable(variables[i]), (*frecuencias)[i], quitar[i])) return false;
    std::vector<int> sinCodigos;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        QuitarCodigos(variables[i], quitar[i]);
        if (EstudioActual().Variable(variables[i])->NumCodigos() == 0) sinCodigos.push_back(variables[i]);
    }
    OfrecerBorrarVariables(sinCodigos);
    return true;
}

bool TNetVar::Elegir(const TVariable&, const std::vector<double>& cuentas, std::vector<int>& codigos) const {
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        if (cuentas[k] == 0.0) codigos.push_back(static_cast<int>(k));
    return true;
}
