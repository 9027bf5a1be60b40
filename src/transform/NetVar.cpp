/*
 * Counts how often each code of the chosen variables occurs in the selected records, lets a
 * derived class pick codes from those counts, and deletes the picked ones. A single variable may
 * go through TCuentasPorValor, which counts distinct values and looks up their codes once per
 * value; other cases use a marginal table. Limpiar ties this together: it counts, chooses for
 * every variable, removes, and finally offers to delete variables left with no codes. Positions
 * matter throughout, as counts, choices and variables are matched by index.
 */
#include "transform/NetVar.h"

#include <algorithm>
#include <array>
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

namespace {

// Limits how many records are handed to the reader at a time.
constexpr int kRegistrosPorTramo = 4096;

}  // namespace

const TDescriptorDialogo& DescriptorNetVar() {
    // Has no macro, repeat or history step, so an accept with this order never asks for a settings
    // text.
    static const TDescriptorDialogo d{
        .titulo = kTituloNetVar,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Modificado, PasoAceptacion::Refrescos, PasoAceptacion::Modal,
                  PasoAceptacion::Cerrar}};
    return d;
}

// Null is a normal answer meaning that this way of counting does not apply: an existing weight
// variable, a missing variable, another data type, or a reader that does not number its values.
// The caller then uses the marginal table.
std::unique_ptr<TCuentasPorValor> TCuentasPorValor::Crear(int variable) {
    TEstudi& e = EstudioActual();
    const int peso = VariablePonderacion();
    const TVariable* v = e.Variable(variable);
    if ((peso >= 0 && e.Variable(peso)) || !v) return nullptr;
    if (v->TipoDato() != 1 && v->TipoDato() != 3 && v->TipoDato() != 4) return nullptr;
    std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
    if (!lista) return nullptr;
    std::unique_ptr<TLectorVariable> lector = TLectorVariable::Crear(variable, *lista);
    if (!lector->NumeraValores()) return nullptr;
    return std::unique_ptr<TCuentasPorValor>(new TCuentasPorValor(std::move(lista), std::move(lector), v->NumCodigos()));
}

TCuentasPorValor::TCuentasPorValor(std::unique_ptr<TCodComList> lista, std::unique_ptr<TLectorVariable> lector,
                                   int codigos)
    : lista_(std::move(lista)), lector_(std::move(lector)), codigos_(codigos) {}

TCuentasPorValor::~TCuentasPorValor() = default;

std::vector<std::vector<double>> TCuentasPorValor::Contar(
    std::span<const std::span<const std::uint8_t>> selecciones) const {
    const int total = EstudioActual().NumRegistros();
    // One row per selection and one column per code, all starting at zero.
    std::vector<std::vector<double>> cuentas(selecciones.size(),
                                             std::vector<double>(static_cast<std::size_t>(codigos_), 0.0));
    int num = 0;
    const std::uint8_t* entradas = lector_->EntradasCompactas(num);
    // The compact entries cover the first records only, and none when the pointer is null. The
    // second pass starts exactly where they end, so no record is counted twice or skipped.
    const int compactos = entradas ? std::clamp(num, 0, total) : 0;
    if (compactos > 0) ContarEntradas(entradas, compactos, selecciones, cuentas);
    ContarRegistros(compactos, total, selecciones, cuentas);
    return cuentas;
}

void TCuentasPorValor::Sumar(std::vector<double>& cuentas, std::span<const std::int32_t> codigos, double veces) {
    // A value falling into several codes adds its full count to each: codes 0 and 2 with 12
    // records get 12 apiece. Codes outside the row are ignored.
    for (const std::int32_t d : codigos)
        if (d >= 0 && static_cast<std::size_t>(d) < cuentas.size()) cuentas[static_cast<std::size_t>(d)] += veces;
}

// Each entry number counted under each set with no branch per record; its
// codes are then read once, at the first record that holds it.
void TCuentasPorValor::ContarEntradas(const std::uint8_t* entradas, int registros,
                                      std::span<const std::span<const std::uint8_t>> selecciones,
                                      std::vector<std::vector<double>>& cuentas) const {
    using PorEntrada = std::array<std::int64_t, 256>;
    // An entry number is one byte, so 256 slots hold every possible one without a range check.
    std::vector<PorEntrada> veces(selecciones.size(), PorEntrada{});
    std::array<bool, 256> falta{};
    int faltan = 0;
    for (std::size_t s = 0; s < selecciones.size(); ++s) {
        const std::span<const std::uint8_t> flags = selecciones[s];
        PorEntrada& v = veces[s];
        // The records each set selects stop at its end.
        const std::size_t m = std::min(static_cast<std::size_t>(registros), flags.size());
        for (std::size_t r = 0; r < m; ++r) v[entradas[r]] += flags[r] == TVariableBooleana::kVerdadero ? 1 : 0;
        for (std::size_t e = 0; e < v.size(); ++e) {
            // faltan must be raised before falta is set on the next line. falta is shared by the
            // selections, so an entry used by two of them is still awaited once.
            faltan += v[e] > 0 && !falta[e] ? 1 : 0;
            falta[e] = falta[e] || v[e] > 0;
        }
    }
    std::vector<int> primeros;
    std::vector<std::uint8_t> deEntrada;
    // Looks for one record per awaited entry, selected or not, since its codes depend only on the
    // entry. If entry 7 stands at records 0, 4 and 9 and only the last two are selected, its codes
    // are read at 0 and counted 2 times. The scan stops once all are found.
    for (int r = 0; r < registros && faltan > 0; ++r) {
        const std::uint8_t e = entradas[r];
        if (!falta[e]) continue;
        falta[e] = false;
        --faltan;
        primeros.push_back(r);
        deEntrada.push_back(e);
    }
    lector_->LeerTramo(primeros, true);
    for (std::size_t k = 0; k < primeros.size(); ++k)
        for (std::size_t s = 0; s < selecciones.size(); ++s)
            if (const std::int64_t n = veces[s][deEntrada[k]]; n > 0)
                Sumar(cuentas[s], lector_->CodigosEn(static_cast<int>(k)), static_cast<double>(n));
}

// The records from desde on, in runs: each record's distinct-value number
// counted, or its codes where its value has none.
void TCuentasPorValor::ContarRegistros(int desde, int total, std::span<const std::span<const std::uint8_t>> selecciones,
                                       std::vector<std::vector<double>>& cuentas) const {
    const std::size_t n = selecciones.size();
    // Kept across all runs, so a value's count builds up under its number and its codes are added
    // only once, at the end.
    std::vector<std::vector<std::int64_t>> porValor(n);
    // The records each set selects stop at its end.
    const auto elegido = [&selecciones](std::size_t s, int r) {
        const std::span<const std::uint8_t> flags = selecciones[s];
        return static_cast<std::size_t>(r) < flags.size() && flags[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero;
    };
    std::vector<int> registros;
    // From 0 to 10000 records the runs start at 0, 4096 and 8192, the last one holding 1808.
    for (int inicio = desde; inicio < total; inicio += kRegistrosPorTramo) {
        registros.clear();
        for (int r = inicio; r < std::min(total, inicio + kRegistrosPorTramo); ++r)
            for (std::size_t s = 0; s < n; ++s)
                if (elegido(s, r)) {
                    registros.push_back(r);
                    // Leaves the selection loop so that a record chosen by several selections
                    // enters the run once.
                    break;
                }
        if (registros.empty()) continue;
        lector_->LeerTramo(registros, false);
        const int* huecos = lector_->HuecosTramo();
        for (std::size_t s = 0; s < n; ++s) {
            std::vector<std::int64_t>& veces = porValor[s];
            // A record the set leaves out adds nothing to its value's count.
            for (std::size_t k = 0; k < registros.size(); ++k) {
                const std::int64_t en = elegido(s, registros[k]) ? 1 : 0;
                // Without the array, or with a negative number in it, the record's own codes are
                // added one by one instead.
                const int hueco = huecos ? huecos[k] : -1;
                if (hueco < 0) {
                    if (en) Sumar(cuentas[s], lector_->CodigosEn(static_cast<int>(k)), 1.0);
                    continue;
                }
                // Value numbers turn up as the records are read, so the table grows to fit the
                // highest seen; new slots start at 0.
                if (veces.size() <= static_cast<std::size_t>(hueco)) veces.resize(static_cast<std::size_t>(hueco) + 1, 0);
                veces[static_cast<std::size_t>(hueco)] += en;
            }
        }
    }
    // Must follow the last run, when the counts are complete. Values with a zero count are passed
    // over without asking for their codes.
    for (std::size_t s = 0; s < n; ++s)
        for (std::size_t h = 0; h < porValor[s].size(); ++h)
            if (porValor[s][h] > 0)
                Sumar(cuentas[s], lector_->CodigosDeHueco(static_cast<int>(h)), static_cast<double>(porValor[s][h]));
}

std::optional<std::vector<std::vector<double>>> FrecuenciasCodigos(const std::vector<int>& variables) {
    // The study's current selection is passed as the only set, so the result has a single row,
    // matching the one variable asked for.
    if (variables.size() == 1)
        if (const auto contador = TCuentasPorValor::Crear(variables.front())) {
            const std::span<const std::uint8_t> seleccion = EstudioActual().Seleccion().Bytes();
            return contador->Contar({&seleccion, 1});
        }
    return FrecuenciasMarginales(variables);
}

std::optional<std::vector<std::vector<double>>> FrecuenciasMarginales(const std::vector<int>& variables) {
    std::vector<TFilaBasica> filas;
    for (const int v : variables) filas.push_back({v, {-1}});
    TTabBasMar tabla;
    // A table with a different number of variables is treated as a failure, because callers match
    // rows to variables by position.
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
    // Deleting from the highest index down keeps the remaining ones valid: for 1 and 3, removing 1
    // first would shift 3 to 2. Repeats are dropped because a second deletion at the same index
    // would hit the next code.
    std::sort(orden.begin(), orden.end(), std::greater<>());
    orden.erase(std::unique(orden.begin(), orden.end()), orden.end());
    for (const int c : orden)
        if (c >= 0 && c < static_cast<int>(copia.Codigos.size())) copia.BorrarCodigo(c);
    // The deletions were made on a copy, so the study receives them in a single write.
    copia.Escribir(e, {variable});
}

void OfrecerBorrarVariables(std::vector<int> variables) {
    if (variables.empty()) return;
    // Any answer other than yes keeps the variables.
    if (PreguntarNo(Traducir(kTextoVariablesSinCodigos), Traducir(kTituloEliminarVariables)) != kRespuestaSi) return;
    // Highest first here too, so each deletion leaves the positions still to be handled unchanged.
    std::sort(variables.begin(), variables.end(), std::greater<>());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    for (const int v : variables) BorrarVariable(v);
}

void TLimpiezaVariables::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

// Names that are no longer in the study are left out, so the result can be shorter than Variables.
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

// Trabajo step of the accept; false makes the frame stop before it marks the study modified.
bool TLimpiezaVariables::Limpiar() {
    const std::vector<int> variables = Indices();
    const auto frecuencias = FrecuenciasCodigos(variables);
    if (!frecuencias) {
        MostrarError(Traducir("Error durante la alineación de variables"), Traducir("Error"));
        return false;
    }
    std::vector<std::vector<int>> quitar(variables.size());
    // Every choice is made before the first removal, so a variable whose codes cannot be judged
    // stops the work with the study untouched.
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (!Elegir(*EstudioActual().Variable(variables[i]), (*frecuencias)[i], quitar[i])) return false;
    std::vector<int> sinCodigos;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        QuitarCodigos(variables[i], quitar[i]);
        // Only noted here: deleting a variable inside the loop would shift the indices still to be
        // visited.
        if (EstudioActual().Variable(variables[i])->NumCodigos() == 0) sinCodigos.push_back(variables[i]);
    }
    OfrecerBorrarVariables(sinCodigos);
    return true;
}

bool TNetVar::Elegir(const TVariable&, const std::vector<double>& cuentas, std::vector<int>& codigos) const {
    // Only a count of exactly zero marks a code as unused; one with 0.5 stays.
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        if (cuentas[k] == 0.0) codigos.push_back(static_cast<int>(k));
    return true;
}
