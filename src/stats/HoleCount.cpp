/*
 * Tallies the answers of chosen variables by position: the digits 0 to 9, the marks &, + and -,
 * and undefined. CalcularHoleCount reads the study in stretches and hands values to ContarNumero,
 * which tallies each decimal digit, or to ContarCodigos, which tallies each code of a multiple
 * answer. RejillaDeHoleCount lays the tallies out as a text grid. THoleCount reads and writes the
 * variable list as parameter text, validates it and shows the result. Both counters use row 0
 * directly, so each variable must start with one row.
 */
#include "stats/HoleCount.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "formula/CodComp.h"
#include "formula/CompiladorCompartido.h"
#include "model/Lists.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTextoSinVariables = "Debe definir variables a analizar";
constexpr const char* kTextoSinRegistros = "No hay registros de datos activos";
constexpr const char* kTextoNoContieneHoleCount = "El fichero no contiene información de holecount";
constexpr const char* kTextoSinColumnas = "No se encuentran las variables de columnas";
constexpr const char* kTextoVariablesFilas = "Variables de filas";
constexpr const char* kTextoNoEncontrada = "No se ha encontrado la variable de columna";
constexpr const char* kTextoNoNumerica = "no es una variable numérica o codificada";
constexpr const char* kTituloProgreso = "Calculando comunalidad";
// Above this a value has no card columns that the count could lay out.
constexpr double kMayorContable = 1e18;
constexpr int kTramo = 4096;

using Fila = std::array<std::int64_t, kPosicionesHoleCount>;

// Missing rows are added with zero tallies. Growing may move the rows, so the reference must be
// used before the next call.
Fila& FilaDe(VariableHoleCount& v, std::size_t fila) {
    if (v.filas.size() <= fila) v.filas.resize(fila + 1, Fila{});
    return v.filas[fila];
}

int PosicionMarca(std::int32_t codigo) {
    switch (codigo) {
        case kEnteroNC: return kHoleAmpersand;
        case kEnteroNS: return kHoleMas;
        case kEnteroGuion: return kHoleGuion;
        default: return kHoleNoDefinido;
    }
}

// A NaN equals none of the marks and so ends as undefined.
int PosicionMarcaNumero(double x) {
    if (x == kMarcaAmpersand) return kHoleAmpersand;
    if (x == kMarcaMas) return kHoleMas;
    if (x == kMarcaGuion) return kHoleGuion;
    return kHoleNoDefinido;
}

// Row 0 holds the units, row 1 the tens and so on: 305 adds to digit 5 in row 0, digit 0 in row 1
// and digit 3 in row 2. Leading zeros are not counted, so 7 touches row 0 only.
void ContarNumero(VariableHoleCount& v, double x) {
    if (x <= kLimiteMarcas || !std::isfinite(x) || x == kValorAusente) {
        ++v.filas[0][static_cast<std::size_t>(PosicionMarcaNumero(x))];
        return;
    }
    const double redondeado = std::nearbyint(x);
    // The test follows the rounding: -3 is not counted at all, while -0.4 rounds to zero and
    // counts as digit 0.
    if (redondeado < 0.0) return;
    // The bound keeps the conversion to an integer in range and limits a number to 18 rows.
    if (redondeado >= kMayorContable) {
        ++v.filas[0][kHoleNoDefinido];
        return;
    }
    auto resto = static_cast<std::uint64_t>(redondeado);
    std::size_t fila = 0;
    // The body runs at least once, so the value 0 still tallies its digit.
    do {
        ++FilaDe(v, fila++)[static_cast<std::size_t>(resto % 10)];
        resto /= 10;
    } while (resto > 0);
}

// Here a row stands for a group of ten codes, not for a digit: code 23 adds one tally, in row 2 at
// position 3. The highest code sets the number of rows, so 990 needs 100 of them.
void ContarCodigos(VariableHoleCount& v, const TIntegerList& codigos) {
    if (codigos.Count() == 0) {
        ++v.filas[0][kHoleNoDefinido];
        return;
    }
    for (int k = 0; k < codigos.Count(); ++k) {
        const std::int32_t c = codigos.Elemento(k);
        // Negative codes other than the four special ones are not counted.
        if (c >= 0)
            ++FilaDe(v, static_cast<std::size_t>(c / 10))[static_cast<std::size_t>(c % 10)];
        else if (c == kEnteroNC || c == kEnteroNS || c == kEnteroGuion || c == kEnteroVacio)
            ++v.filas[0][static_cast<std::size_t>(PosicionMarca(c))];
    }
}

// The selected records from desde on, at most kTramo of them.
int RegistrosTramo(const TEstudi& e, int& desde, std::vector<int>& registros) {
    registros.clear();
    const int n = e.NumRegistros();
    // desde ends at the first record not yet examined. The stretch can span more than kTramo
    // records, since unselected ones are passed over without being collected.
    for (; desde < n && static_cast<int>(registros.size()) < kTramo; ++desde)
        if (e.RegistroSeleccionado(desde)) registros.push_back(desde);
    return static_cast<int>(registros.size());
}

std::string TextoCuenta(std::int64_t n) { return n == 0 ? std::string() : numfmt::IntToStr(n); }

// Row 2 is labelled "(20)" for a multiple variable, by its first code, and "(100)" for a numeric
// one, by its place value. The name takes " (1)" only when further rows follow.
std::string EtiquetaFila(const VariableHoleCount& v, std::size_t fila) {
    if (fila == 0) return v.filas.size() > 1 ? v.nombre + " (1)" : v.nombre;
    if (v.multiple) return "(" + numfmt::IntToStr(static_cast<std::int64_t>(10 * fila)) + ")";
    // ContarNumero stops at 18 rows, so the largest power needed is 10^17, which fits in 64 bits.
    std::int64_t potencia = 1;
    for (std::size_t k = 0; k < fila; ++k) potencia *= 10;
    return "(" + numfmt::IntToStr(potencia) + ")";
}

}  // namespace

bool TipoHoleCount(int tipo) { return tipo >= 1 && tipo <= 4; }

int RecuentoHoleCount::NumColumnasTarjeta() const {
    int n = 0;
    for (const VariableHoleCount& v : variables) n += static_cast<int>(v.filas.size());
    return n;
}

RecuentoHoleCount CalcularHoleCount(const std::vector<int>& variables) {
    TEstudi& e = EstudioActual();
    TAccesoEstudio acceso(&e);
    RecuentoHoleCount recuento;
    for (int indice : variables) {
        VariableHoleCount v;
        v.variable = indice;
        const TVariable* variable = e.Variable(indice);
        v.nombre = variable ? variable->Nombre() : std::string();
        v.multiple = variable && variable->TipoDato() == 2;
        v.filas.assign(1, Fila{});
        recuento.variables.push_back(std::move(v));
    }
    TformBarPro::Iniciar(Traducir(kTituloProgreso), e.NumRegistros() / 10);
    std::vector<int> registros;
    std::vector<double> numeros(kTramo);
    TIntegerList codigos;
    int desde = 0, avance = 0;
    while (desde < e.NumRegistros()) {
        const int primero = desde;
        const int cuenta = RegistrosTramo(e, desde, registros);
        for (VariableHoleCount& v : recuento.variables) {
            const CargadorVariable* cargador = acceso.Cargador(v.variable);
            // A variable without a loader keeps its single row of zeros and still appears in the
            // grid.
            if (!cargador) continue;
            if (v.multiple) {
                for (int r : registros) {
                    cargador->Codigos(r, codigos);
                    ContarCodigos(v, codigos);
                }
                continue;
            }
            // The whole stretch is loaded, unselected records included, so a value is found by its
            // distance from the start: in a stretch from 5000, record 5003 is at index 3.
            numeros.resize(static_cast<std::size_t>(desde - primero));
            cargador->Numeros(primero, desde - primero, numeros.data());
            for (int r : registros) ContarNumero(v, numeros[static_cast<std::size_t>(r - primero)]);
        }
        // Progress counts records examined, not selected, in steps of ten. The remainder is
        // carried over: 4096 records give 409 steps and leave 6.
        avance += desde - primero;
        if (cuenta >= 0 && avance >= 10) {
            TformBarPro::Avanzar(avance / 10);
            avance %= 10;
        }
    }
    TformBarPro::Terminar();
    return recuento;
}

RejillaHoleCount RejillaDeHoleCount(const RecuentoHoleCount& recuento) {
    const int filas = recuento.NumColumnasTarjeta() + 1;
    RejillaHoleCount r{RejillaTexto(16, filas, 2, 1), {}};
    r.rejilla.anchoDefecto = 48;
    r.rejilla.anchos.assign(16, 48);
    r.rejilla.anchos[0] = 100;
    const char* cabeceras[] = {"Variables", "Columna", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "&", "+", "-",
                               "NDef."};
    for (int c = 0; c < 16; ++c) r.rejilla.PonerCelda(c, 0, c < 2 || c == 15 ? Traducir(cabeceras[c]) : cabeceras[c]);
    int fila = 1;
    for (const VariableHoleCount& v : recuento.variables) {
        // Notes the grid row where each variable begins: with blocks of 2 and 1 rows, the starts
        // are 1 and 3.
        r.iniciosBloques.push_back(fila);
        for (std::size_t k = 0; k < v.filas.size(); ++k, ++fila) {
            r.rejilla.PonerCelda(0, fila, EtiquetaFila(v, k));
            // Grid row 0 is the heading, so the row number doubles as a column number running on
            // across the variables.
            r.rejilla.PonerCelda(1, fila, numfmt::IntToStr(fila));
            // Position p goes under heading p + 2, so the headings must keep the order of the
            // counting positions.
            for (int p = 0; p < kPosicionesHoleCount; ++p)
                r.rejilla.PonerCelda(p + 2, fila, TextoCuenta(v.filas[k][static_cast<std::size_t>(p)]));
        }
    }
    return r;
}

// One descriptor is built on the first call and shared afterwards. Validacion stands before
// Trabajo in the order because Trabajar makes no checks of its own.
const TDescriptorDialogo& DescriptorHoleCount() {
    static const TDescriptorDialogo d{
        .titulo = kTituloHoleCount,
        .cabecera = kCabeceraHoleCount,
        .palabra = "holecount",
        .interprete = true,
        .codigo = 74,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Historico, PasoAceptacion::Modal, PasoAceptacion::Cerrar},
        .historico = "Análisis HoleCount"};
    return d;
}

EscritorParametros THoleCount::Escritor() const {
    EscritorParametros w(kCabeceraHoleCount);
    w.LineaVacia();
    w.Linea(kVariablesColumnasHoleCount);
    for (int v : Variables) w.Linea(EstudioActual().NombreVariable(v));
    // The closing blank line ends the list of names, which Leer reads up to the first empty line.
    w.LineaVacia();
    return w;
}

bool THoleCount::Leer(LectorParametros& lector) {
    const std::string titulo = Traducir(kTituloHoleCount);
    if (!lector.LeerCabecera(kCabeceraHoleCount, Traducir(kTextoNoContieneHoleCount) + " ", titulo)) return false;
    // Cleared only once the header is accepted, so a text of another kind leaves the present list
    // alone. A missing column heading leaves it empty.
    Variables.clear();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kVariablesColumnasHoleCount) {
        MostrarError(Traducir(kTextoSinColumnas), titulo);
        return false;
    }
    for (const std::string& nombre : lector.LeerLista(FinLista::LineaVacia)) {
        if (nombre == kTextoVariablesFilas) continue;
        const int v = IndiceVariable(nombre);
        // An unknown name is reported and skipped and reading still succeeds; repeated names are
        // dropped silently. The list may end up empty, which Validar then refuses.
        if (v < 0)
            MostrarMensaje(Traducir(kTextoNoEncontrada) + " " + nombre, titulo);
        else if (std::find(Variables.begin(), Variables.end(), v) == Variables.end())
            Variables.push_back(v);
    }
    return true;
}

std::optional<TRechazoDialogo> THoleCount::Validar() {
    const std::string titulo = Traducir(kTituloHoleCount);
    if (Variables.empty()) return Rechazar(Traducir(kTextoSinVariables), titulo);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir(kTextoSinRegistros), titulo);
    for (int v : Variables) {
        const TVariable* variable = EstudioActual().Variable(v);
        if (!variable || !TipoHoleCount(variable->TipoDato()))
            return Rechazar(Traducir("La variable") + " \"" + EstudioActual().NombreVariable(v) + "\" " + Traducir(kTextoNoNumerica),
                            titulo);
    }
    return std::nullopt;
}

bool THoleCount::Trabajar() {
    auto* resultado = new TResultadoHoleCount(RejillaDeHoleCount(CalcularHoleCount(Variables)));
    // The reference taken here keeps the result alive while its window is being shown. After
    // Soltar the pointer must not be used.
    resultado->Retener();
    MostrarVentanaResultado(*resultado);
    resultado->Soltar();
    return true;
}
