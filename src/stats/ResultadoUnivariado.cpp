/*
 * Turns univariate calculations into the texts of a result window. The constructor prepares both
 * grids with their translated headings, and MostrarDescriptivos fills one column per variable or,
 * in kind 2, hands its keys to MostrarRecuento. The key list, base and order stay in the object,
 * so the counts can be shown again without a new calculation pass. Cells holding several modes
 * show a short word while the values themselves sit in a map by variable position. The
 * transposition flag links the two: the mode lookups read it to find the right cell, and the copy
 * texts go through them.
 */
#include "stats/ResultadoUnivariado.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tables/FormatoTabla.h"

namespace {

constexpr const char* kCabecerasRecuento[kColumnasRecuento] = {"Valor", "Frecuencia", "Porcentaje", "Porc. acum.",
                                                                "Cuartiles"};

// The grid with at least that many columns, its cells kept.
void Ensanchar(RejillaTexto& r, int columnas) {
    // Only ever widens: a grid that already has the columns is left alone, so variables may arrive
    // in any order of position.
    if (r.Columnas() >= columnas) return;
    RejillaTexto nueva(columnas, r.Filas(), r.columnasFijas, r.filasFijas);
    for (int f = 0; f < r.Filas(); ++f)
        for (int c = 0; c < r.Columnas(); ++c) nueva.PonerCelda(c, f, r.Celda(c, f));
    // The constructor takes only sizes and fixed counts, so width and font are carried over by
    // hand, here and in Trasponer.
    nueva.anchoDefecto = r.anchoDefecto;
    nueva.fuente = r.fuente;
    r = std::move(nueva);
}

}  // namespace

// Names in between are left out: "$P1", "P2" and "$P5" give "P1 - P5". An empty list gives an
// empty text.
std::string NombresUnivariado(const std::vector<std::string>& nombres) {
    std::string r = nombres.empty() ? std::string() : nombres.front();
    if (nombres.size() > 1) r += " - " + nombres.back();
    ReemplazarTexto(r, "$", "");
    return r;
}

// Decimals and group texts are copied here, so the result keeps them when the study's options
// change or the pass moves on to another group. The group text is filled only in code mode.
TResultadoUnivariado::TResultadoUnivariado(int tipo, std::string nombres, std::string etiqueta,
                                           const PasadaGrupo& pasada)
    : tipo_(tipo),
      nombres_(std::move(nombres)),
      etiqueta_(std::move(etiqueta)),
      modo_(pasada.Modo()),
      grupo_(pasada.Modo() == ModoPasada::PorCodigo ? pasada.NombreVariable() + "=" + pasada.EtiquetaCodigo() : ""),
      combinacion_(pasada.TextoCombinacion()),
      decEst_(EstudioActual().Opciones.DecEst),
      decPor_(EstudioActual().Opciones.DecPer),
      descriptivos_(1, kFilasDescriptivos, 1, 1),
      recuento_(kColumnasRecuento, 2, 0, 1) {
    descriptivos_.fuente = "Courier New";
    descriptivos_.anchoDefecto = 150;
    recuento_.anchoDefecto = 110;
    for (int f = 1; f < kFilasDescriptivos; ++f) descriptivos_.PonerCelda(0, f, Traducir(EtiquetaFilaDescriptivo(f)));
    for (int c = 0; c < kColumnasRecuento; ++c) recuento_.PonerCelda(c, 0, Traducir(kCabecerasRecuento[c]));
}

// In code mode the group goes in front, as in "[P2=Hombre] Recuentos de P1" before translation; in
// combination mode the combination's text follows the names.
std::string TResultadoUnivariado::TituloResultado() const {
    const std::string inicio = Traducir(tipo_ == 1 ? "Descriptivos de" : "Recuentos de") + " ";
    switch (modo_) {
        case ModoPasada::Combinacion: return inicio + " #" + nombres_ + combinacion_;
        case ModoPasada::PorCodigo: return "[" + grupo_ + "] " + inicio + nombres_;
        case ModoPasada::Simple: break;
    }
    return inicio + nombres_;
}

std::string TResultadoUnivariado::TituloImpresion() const {
    return Traducir(tipo_ == 1 ? "Descriptivos" : "Recuentos");
}

void TResultadoUnivariado::MostrarDescriptivos(TVariableUnivariada v, const std::string& nombre, int p) {
    // Kind 2 holds one variable, so name and position are not used and the counts start in
    // ascending order.
    if (tipo_ == 2) {
        MostrarRecuento(std::move(v.claves), true, v.sumas.n);
        return;
    }
    // N is the base after RedondeoPar, while d.n below is the one the figures carry. Where N is
    // zero and d.n is not, the mean is still written but sum, kurtosis and mode stay blank.
    const double N = RedondeoPar(v.sumas.n);
    const int c = p + 1;
    // Column 0 holds the labels, so position 0 needs two columns and position 3 needs five.
    Ensanchar(descriptivos_, p + 2);
    descriptivos_.PonerCelda(c, 0, nombre);
    TDescriptivosUnivariados d = CalcularDescriptivos(v, decEst_);
    // A negative decimales stands for the study's decimals for statistics, which leaves 0 free as
    // a real choice. A value that formats to an empty text gets neither sign nor suffix, so no
    // lone "%" appears.
    const auto poner = [&](int fila, double x, const char* sufijo = "", int decimales = -1) {
        const std::string t = FormatearReal(decimales < 0 ? decEst_ : decimales, true, x);
        descriptivos_.PonerCelda(c, fila, t.empty() ? t : std::string(fila == kFilaIntervalo ? "±" : "") + t + sufijo);
    };
    poner(kFilaBase, d.n);
    // The inner tests are narrower than this one: a base of exactly 1 shows an error but no
    // interval, and a negative base shows the mean without error, interval or coefficient of
    // variation.
    if (d.n != 0.0) {
        poner(kFilaMedia, d.media);
        if (d.n > 0.0) poner(kFilaError, d.error);
        if (d.n > 1.0) poner(kFilaIntervalo, d.intervalo);
        if (N != 0.0) poner(kFilaSuma, d.suma);
        poner(kFilaMaximo, d.maximo);
        poner(kFilaMinimo, d.minimo);
        poner(kFilaRango, d.rango);
        poner(kFilaDesviacion, d.desviacion);
        poner(kFilaVarianza, d.varianza);
        if (d.n > 0.0) poner(kFilaCoefVariacion, d.coefVariacion, "%", decPor_);
        if (N != 0.0) poner(kFilaCurtosis, d.curtosis);
    }
    const TCuartilesUnivariados& q = d.cuartiles;
    if (!q.mediana.empty()) descriptivos_.PonerCelda(c, kFilaMediana, q.mediana);
    if (!q.primero.empty()) descriptivos_.PonerCelda(c, kFilaPrimerCuartil, q.primero);
    if (!q.tercero.empty()) descriptivos_.PonerCelda(c, kFilaTercerCuartil, q.tercero);
    // Outside the base test above, so this row is written for a base of zero too.
    descriptivos_.PonerCelda(c, kFilaAsimetria, FormatearReal(decEst_, true, q.asimetria));
    if (N == 0.0) return;
    if (d.modas.size() == 1) descriptivos_.PonerCelda(c, kFilaModa, TextoGeneral(d.modas.front()));
    if (d.modas.size() > 1) {
        // The cell has room for one word only; the values go to the map, whose entries therefore
        // always hold more than one mode.
        descriptivos_.PonerCelda(c, kFilaModa, Traducir("Varias"));
        modas_[p] = std::move(d.modas);
    }
}

// Keeps list, base and order first, then rebuilds the whole table from them. The list itself is
// never reordered; only the reading direction changes.
void TResultadoUnivariado::MostrarRecuento(ListaClaves lista, bool ascendente, double base) {
    claves_ = std::move(lista);
    base_ = base;
    ascendente_ = ascendente;
    const TCuartilesUnivariados q = CalcularCuartiles(claves_, ascendente, base);
    recuento_.celdas.PonerFilas(1);
    // Even an empty list leaves one row under the heading; 5 keys give 6 rows.
    recuento_.celdas.PonerFilas(std::max<int>(2, static_cast<int>(claves_.size()) + 1));
    long double acumulado = 0;
    for (std::size_t k = 0; k < claves_.size(); ++k) {
        // Descending order reads from the end: with 4 keys, row 1 shows claves_[3] and row 4 shows
        // claves_[0].
        const std::size_t i = ascendente ? k : claves_.size() - 1 - k;
        const TClaveFrecuencia& e = claves_[i];
        const int fila = static_cast<int>(k) + 1;
        const double porcentaje = CalcularPorcentaje(base, e.frecuencia);
        const std::string porc = FormatearReal(decPor_, true, porcentaje);
        // The running total adds unrounded percentages, so three thirds shown as 33.3% end at
        // 100.0% and not at 99.9%. An invalid percentage is left out, as it would spoil every
        // later row.
        if (EsValorValido(porcentaje)) acumulado += porcentaje;
        recuento_.PonerCelda(kColValor, fila, e.clave);
        recuento_.PonerCelda(kColFrecuencia, fila, FormatearReal(0, true, e.frecuencia));
        recuento_.PonerCelda(kColPorcentaje, fila, porc.empty() ? porc : porc + "%");
        const std::string acum = FormatearReal(decPor_, true, static_cast<double>(acumulado));
        recuento_.PonerCelda(kColAcumulado, fila, porc.empty() ? porc : acum + "%");
        // Marks are looked up by list index i, not by row, so they stay with their key in both
        // orders.
        recuento_.PonerCelda(kColCuartiles, fila, q.Marcas(i));
    }
    // An earlier call may have blanked this heading, so it is written again before the test below
    // decides.
    recuento_.PonerCelda(kColAcumulado, 0, Traducir(kCabecerasRecuento[kColAcumulado]));
    // Percentages of 60 and 50 add up to 110, where a cumulative column has no meaning, so it is
    // emptied with its heading. The margin of 1 over 100 lets rounding through.
    if (acumulado > 101)
        for (int f = 0; f < recuento_.Filas(); ++f) recuento_.PonerCelda(kColAcumulado, f, "");
}

// The list is moved into the by-value parameter and from there back into claves_, so it is neither
// copied nor assigned to itself.
void TResultadoUnivariado::btnOrdenClick() { MostrarRecuento(std::move(claves_), !ascendente_, base_); }

// Fixed rows and columns change places with the sizes, and a second call restores the first
// layout. Variables must be filled in before this, because MostrarDescriptivos always writes to
// column p + 1.
void TResultadoUnivariado::Trasponer() {
    const RejillaTexto& a = descriptivos_;
    RejillaTexto t(a.Filas(), a.Columnas(), a.filasFijas, a.columnasFijas);
    for (int f = 0; f < a.Filas(); ++f)
        for (int c = 0; c < a.Columnas(); ++c) t.PonerCelda(f, c, a.Celda(c, f));
    t.anchoDefecto = a.anchoDefecto;
    t.fuente = a.fuente;
    descriptivos_ = std::move(t);
    traspuesta_ = !traspuesta_;
}

void TResultadoUnivariado::CeldaModa(int posicion, int& columna, int& fila) const {
    columna = traspuesta_ ? kFilaModa : posicion + 1;
    fila = traspuesta_ ? posicion + 1 : kFilaModa;
}

// Inverse of CeldaModa: position 2 lies in column 3 of the mode row, or in row 3 of the mode
// column once transposed. The label cell gives -1; a position past the last variable is not caught
// here, but Modas returns null for it.
int TResultadoUnivariado::VariableDeCeldaModa(int columna, int fila) const {
    if (tipo_ != 1) return -1;
    const int posicion = (traspuesta_ ? fila : columna) - 1;
    const int modo = traspuesta_ ? columna : fila;
    return modo == kFilaModa && posicion >= 0 ? posicion : -1;
}

const std::vector<double>* TResultadoUnivariado::Modas(int posicion) const {
    const auto i = modas_.find(posicion);
    return i == modas_.end() ? nullptr : &i->second;
}

// One line or column goes to the labels, hence the - 1. Since the map holds only variables with
// several modes, a non-null Modas(0) is enough.
int TResultadoUnivariado::VariableBotonModa() const {
    const int variables = (traspuesta_ ? descriptivos_.Filas() : descriptivos_.Columnas()) - 1;
    return tipo_ == 1 && variables == 1 && Modas(0) ? 0 : -1;
}

// Replaces the short word by the values: modes 2 and 5 give "2", the list separator and "5". Cells
// without a stored list give the grid's own text.
std::string TResultadoUnivariado::TextoCelda(int columna, int fila) const {
    const int posicion = VariableDeCeldaModa(columna, fila);
    if (const std::vector<double>* modas = posicion >= 0 ? Modas(posicion) : nullptr) {
        std::string t;
        for (const double m : *modas) t += (t.empty() ? "" : TMisc::SeparadorLista()) + TextoGeneral(m);
        return t;
    }
    return Rejilla().Celda(columna, fila);
}

std::string TResultadoUnivariado::TextoCopia(const SeleccionRejilla& s) const {
    return TextoSeleccionRejilla([this](int c, int f) { return TextoCelda(c, f); }, s, 0, 0, {});
}

// Kind 1 ignores where the selection starts, so the labels always come along. Kind 2 differs from
// the plain copy only in the 1 that asks for the heading row.
std::string TResultadoUnivariado::TextoCopiaEspecial(const SeleccionRejilla& s) const {
    if (tipo_ == 1) return TextoCopia({0, 0, s.derecha, s.abajo});
    return TextoSeleccionRejilla([this](int c, int f) { return TextoCelda(c, f); }, s, 0, 1, {});
}

// Points follow the order on display and carry the formatted texts, not numbers. An empty table
// still has its one data row and so gives one point.
std::vector<FilaRecuento> TResultadoUnivariado::FilasGrafico() const {
    std::vector<FilaRecuento> filas;
    for (int f = 1; f < recuento_.Filas(); ++f)
        filas.push_back({recuento_.Celda(kColValor, f), recuento_.Celda(kColFrecuencia, f)});
    return filas;
}
