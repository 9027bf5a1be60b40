/*
 * Writes the association statistics of an already computed basic table to a report, section by
 * section as flagged, visiting each row variable with each column variable. The chi-square family
 * goes through TablaJhi2, which returns the sum and refills the shared grid, cell list and
 * expected-value summary, so these must be used before the next pair is computed. The measures
 * that need given variable types go through SeccionPorTipos, which filters the pairs and lets a
 * callback build the matrix and print the values. Figures that cannot be computed are mostly
 * printed as undefined.
 */
#include "stats/EstadisticosTablaBasica.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "stats/CruceTablaBasica.h"
#include "stats/RejillaCruce.h"
#include "stats/SalidaEstadisticos.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr const char* kSubtituloJhi = "Prueba Jhi² de Pearson";
constexpr const char* kSubtituloContingencia = "Coeficiente de contingencia";
constexpr const char* kSubtituloPhi = "Coeficiente Phi";
constexpr const char* kSubtituloCramer = "Coeficiente V de Cramer";
constexpr const char* kSubtituloLambda = "Coeficiente Lambda";
constexpr const char* kSubtituloEtha = "Coeficiente Etha";
constexpr const char* kSubtituloGamma = "Coeficiente Gamma";
constexpr const char* kSubtituloSommers = "Coeficiente d de Sommers";
constexpr const char* kSubtituloTauA = "Tau-A de Kendall";
constexpr const char* kSubtituloTauB = "Tau-B de Kendall";

constexpr const char* kTextoJhiPearson = "Jhi² Pearson";
constexpr const char* kTextoJhiYates = "Jhi² Yates";
constexpr const char* kTextoJhiDePearson = "Jhi² de Pearson";
constexpr const char* kTextoNoSePuedeJhi = "No se puede calcular Jhi² de Pearson";
constexpr const char* kTextoUnaColumnaOFila = "por tener sólo una columna o fila";
constexpr const char* kTextoJhiYatesLinea = "Jhi² con corrección de continuidad de Yates";
constexpr const char* kTextoCeldasMenores = "Celdas con valor esperado menor o igual a 5";
constexpr const char* kTextoPorcentajeMenores = "Porcentaje de celdas con valor esperado menor o igual a 5";
constexpr const char* kTextoMinimaEsperada = "Frecuencia mínima esperada";
constexpr const char* kTextoTipoNoAdecuado = "No hay cruce de variables de tipo adecuado para este coeficiente";
constexpr const char* kTextoVCramer = "V de Cramer";
constexpr const char* kTextoNingunaIndependiente = "Ninguna independiente";
constexpr const char* kTextoSinNominales = "No hay cruce de variables de tipo categoría/nominal";
constexpr const char* kTextoSinCrucesEtha = "No hay cruce de variables para calcular";
constexpr const char* kTextoSinOrdinales = "No hay cruce de variables de tipo numérica ordinal";
constexpr const char* kTextoLosCodigos = "Los códigos de la variable";
constexpr const char* kTextoNoSonCorrectos = "no son correctos";
constexpr const char* kTextoEnElCruce = "En el cruce";
constexpr const char* kTextoLocalizadas = "se han localizado columnas y/o filas";
constexpr const char* kTextoSinSignificado = "sin significado estadístico";

// Compared with the table's row and column types to choose the pairs a measure applies to.
constexpr int kTipoNominal = 1;
constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;

std::string T(const char* texto) { return Traducir(texto); }

std::string Igual(const std::string& etiqueta, const std::string& valor) { return etiqueta + " = " + valor; }

}  // namespace

// A negative group variable, or one the study does not know, gives the plain title; otherwise the
// group's name and code text follow in brackets after a #.
std::string TituloEstadisticosTabla(int variableGrupo, int codigoGrupo) {
    std::string titulo = Traducir(kTituloEstadisticosTabla);
    const TVariable* v = variableGrupo >= 0 ? EstudioActual().Variable(variableGrupo) : nullptr;
    if (v)
        titulo += " # (" + v->Nombre() + " " + TextoCodigo(EstudioActual(), variableGrupo, codigoGrupo) + ")";
    return titulo;
}

std::string LineaSignificacionJhi(double jhi, int grados, int decimales) {
    // A probability lies between 0 and 1, so 200 can serve as the mark for an undefined result and
    // be compared exactly.
    const double p = ProbabilidadEstadisticoSuperior(kEstadisticoChi, 0, grados, jhi);
    return Igual(Traducir(kTextoSignificacion), p == 200 ? Traducir(kTextoNoDefinido) : FormatearReal(decimales, true, p));
}

// The decimals come from the options held by the table, not from the study's current ones. The 2
// by 2 grid is a placeholder that TablaJhi2 replaces.
TEstadisticosTablaBasica::TEstadisticosTablaBasica(const TTabBas& tabla, SalidaEstadisticos& salida)
    : t_(tabla), salida_(salida), decimales_(tabla.Opciones().DecEst), tabla_(2, 2, 2, 2) {}

void TEstadisticosTablaBasica::CalcularEstadisticos(const SeccionesEstadisticosTabla& s) {
    const BloqueSalida bloque(salida_, 0);
    salida_.AgregarTitulo(T(kTituloPruebasAsociacion));
    using Seccion = void (TEstadisticosTablaBasica::*)();
    // The position in this array is the section's index in the flags, so both orders must change
    // together. The size is fixed by kNumSeccionesTabla: an entry left out would be a null member
    // pointer, called as soon as its flag is set.
    static constexpr std::array<Seccion, kNumSeccionesTabla> kSecciones = {
        &TEstadisticosTablaBasica::PruebaJhi2,       &TEstadisticosTablaBasica::CoeficienteContingencia,
        &TEstadisticosTablaBasica::CoeficientePhi,   &TEstadisticosTablaBasica::VCramer,
        &TEstadisticosTablaBasica::CoeficienteLambda, &TEstadisticosTablaBasica::CoeficienteEtha,
        &TEstadisticosTablaBasica::CoeficienteGamma, &TEstadisticosTablaBasica::IndiceD,
        &TEstadisticosTablaBasica::SeccionTauA,      &TEstadisticosTablaBasica::SeccionTauB};
    for (std::size_t i = 0; i < kNumSeccionesTabla; ++i)
        if (s[i]) (this->*kSecciones[i])();
    salida_.NuevaPagina();
}

// ---- lines

void TEstadisticosTablaBasica::Subtitulo(const char* texto) {
    // HTML gets one subtitle with a leading space, Word and Excel an empty subtitle before the
    // text, and PowerPoint none at all.
    switch (salida_.Modo()) {
        case ModoSalida::Html: salida_.AgregarSubtitulo(" " + T(texto)); break;
        case ModoSalida::Word:
        case ModoSalida::Excel:
            salida_.AgregarSubtitulo("");
            salida_.AgregarSubtitulo(T(texto));
            break;
        case ModoSalida::PowerPoint: break;
    }
}

void TEstadisticosTablaBasica::Linea(const std::string& texto) { salida_.AgregarTexto(texto); }
void TEstadisticosTablaBasica::Blanco() { salida_.AgregarTexto(""); }
std::string TEstadisticosTablaBasica::Numero(double x) const { return FormatearReal(decimales_, true, x); }

// A row variable with a filter shows it in brackets, which tells apart two rows of the same
// variable under different filters.
std::string TEstadisticosTablaBasica::NombreFila(int b) const {
    const std::string& filtro = t_.FiltroVarFil(b);
    return filtro.empty() ? t_.NombreVarFil(b) : t_.NombreVarFil(b) + " (" + filtro + ")";
}

// The grid titles name the column variable first, whereas LineaPar, used for the text lines, names
// the row variable first.
std::string TEstadisticosTablaBasica::TituloPar(int a, int b) const { return t_.NombreVarCol(a) + "/" + NombreFila(b); }
std::string TEstadisticosTablaBasica::LineaPar(int a, int b) const { return NombreFila(b) + "/" + t_.NombreVarCol(a); }

// ---- the chi-square table

double TEstadisticosTablaBasica::TablaJhi2(int a, int b, int& c, int& r) {
    // The items leave out codes with a zero total, so c and r count the categories in use, Ns/Nc
    // included, and not the codes defined. Four codes with one empty and no Ns/Nc give r = 3.
    const std::vector<int> filas = ItemsJhiFila(t_, b);
    const MatrizCruce m(t_, a, b, filas, ItemsJhiColumna(t_, a, b));
    // Both are emptied first because the callback below only adds to them; leftovers would mix the
    // previous pair's cells into this one.
    celdas_.clear();
    esperados_ = {};
    double suma = 0.0;
    // The callback returns the text for its cell and gathers the sums on the way. The old grid's
    // corner text is read before the assignment replaces the grid, so the new one starts with the
    // same corner.
    tabla_ = RejillaCruce(t_, a, b, m, tabla_.Celda(0, 0), [&](const CeldaCruce& celda) {
        // Observed 30 against expected 20 gives 10 * 10 / 20 = 5. An expected value of 0
        // contributes 0, which avoids the division.
        const double contribucion = celda.e != 0.0 ? (celda.o - celda.e) * (celda.o - celda.e) / celda.e : 0.0;
        suma += contribucion;
        celdas_.push_back({celda.columna, celda.fila, celda.o, celda.e});
        esperados_.minimo = std::min(esperados_.minimo, celda.e);
        // The minimum covers special categories too, but the count of cells and of those at 5 or
        // below takes code cells alone, so the percentage refers to them.
        if (celda.codigo) {
            ++esperados_.celdas;
            if (celda.e <= 5.0) ++esperados_.menores;
        }
        return Numero(contribucion);
    });
    // With no code among the rows, for instance Ns/Nc alone, c is set to 0 as the signal that
    // there is no chi-square; callers test c for it.
    const bool hayCodigos = std::any_of(filas.begin(), filas.end(), [](int item) { return item >= kPrimerItemCodigo; });
    c = hayCodigos ? m.Columnas() : 0;
    r = m.Filas();
    return suma;
}

// Works on the cells left by the last TablaJhi2 call, so it must follow that call for the same
// pair. It also overwrites the contributions shown in the grid with the corrected ones.
double TEstadisticosTablaBasica::TablaYates() {
    double suma = 0.0;
    for (const CeldaJhi& celda : celdas_) {
        // Observed 30 against expected 20 gives |10| - 0.5 = 9.5, then 90.25 / 20 = 4.5125 where
        // Pearson has 5.
        const double d = std::fabs(celda.o - celda.e) - 0.5;
        const double termino = celda.e != 0.0 ? d * d / celda.e : celda.e;
        tabla_.PonerCelda(celda.columna, celda.fila, Numero(termino));
        suma += termino;
    }
    return suma;
}

void TEstadisticosTablaBasica::AgregarTablaJhi2(const std::string& titulo) {
    salida_.AgregarTablaAgrupada(tabla_, titulo, titulo, 3);
}

void TEstadisticosTablaBasica::LineasEsperados() {
    Linea(Igual(T(kTextoCeldasMenores), std::to_string(esperados_.menores)));
    // Multiplying by 100.0 first makes the division a real one: 2 cells of 8 give 25. With no code
    // cells the percentage is the missing value instead of a division by 0.
    const double porcentaje = esperados_.celdas ? esperados_.menores * 100.0 / esperados_.celdas : kValorAusente;
    Linea(Igual(T(kTextoPorcentajeMenores), Numero(porcentaje) + " %"));
    Linea(Igual(T(kTextoMinimaEsperada), Numero(esperados_.minimo)));
}

void TEstadisticosTablaBasica::PruebaJhi2() {
    const std::string salto(salida_.Salto());
    // The corner explains the three figures stacked in each cell, in the same order: observed,
    // expected and contribution.
    const std::string esquina = T(kTextoObservada) + salto + T(kTextoEsperada) + salto + T(kTextoJhiPearson);
    salida_.AgregarSubtitulo(T(kSubtituloJhi));
    for (int b = 0; b < t_.NumVarFil(); ++b) {
        for (int a = 0; a < t_.NumVarCol(); ++a) {
            int c = 0;
            int r = 0;
            const double suma = TablaJhi2(a, b, c, r);
            // Nothing of the grid is printed for such a pair; the message takes its place.
            if (c == 0) {
                Blanco();
                Linea(T(kTextoNoSePuedeJhi));
                continue;
            }
            const bool dosPorDos = c == 2 && r == 2;
            // Has to run after the Pearson sum is taken and before the grid is printed. A 2 by 2
            // grid therefore shows the Yates contributions, as its corner says, while the Pearson
            // figure below it still comes from suma.
            const double yates = dosPorDos ? TablaYates() : 0.0;
            tabla_.PonerCelda(0, 0, dosPorDos ? T(kTextoJhiYates) : esquina);
            AgregarTablaJhi2(TituloPar(a, b));
            // A single row or column would leave 0 degrees of freedom, so the grid is printed with
            // the reason and no test follows.
            if (c == 1 || r == 1) {
                Linea(T(kTextoNoSePuedeJhi) + " " + T(kTextoUnaColumnaOFila));
                Blanco();
                continue;
            }
            // 3 columns by 4 rows give 2 * 3 = 6. The Yates lines reuse this value, which is 1
            // there.
            const int grados = (c - 1) * (r - 1);
            Blanco();
            if (EsValorValido(suma)) {
                Linea(Igual(T(kTextoJhiPearson), Numero(suma)));
                Linea(Igual(T(kTextoGradosLibertad), std::to_string(grados)));
                Linea(LineaSignificacionJhi(suma, grados, decimales_));
            } else {
                Linea(Igual(T(kTextoJhiDePearson), T(kTextoNoDefinido)));
            }
            if (dosPorDos) {
                Blanco();
                if (EsValorValido(yates)) {
                    Linea(Igual(T(kTextoJhiYatesLinea), Numero(yates)));
                    Linea(LineaSignificacionJhi(yates, grados, decimales_));
                } else {
                    Linea(Igual(T(kTextoJhiDePearson), T(kTextoNoDefinido)));
                }
            }
            Blanco();
            LineasEsperados();
            Blanco();
        }
    }
    Blanco();
}

// ---- the chi-square family

// C and V: the root of chi-square over a denominator made from N, the sum
// and the table's extents, with its degrees of freedom.
void TEstadisticosTablaBasica::RaizJhi2(const char* subtitulo, const std::function<std::string(const std::string&)>& linea,
                                        const std::function<double(double, double, int, int)>& denominador) {
    Subtitulo(subtitulo);
    for (int b = 0; b < t_.NumVarFil(); ++b) {
        for (int a = 0; a < t_.NumVarCol(); ++a) {
            Linea(LineaPar(a, b));
            int c = 0;
            int r = 0;
            // Only the sum and the extents are used here; the grid that the call fills is not
            // printed in these sections.
            const double suma = TablaJhi2(a, b, c, r);
            const double d = denominador(t_.Valor(-1, 0, -1, b), suma, c, r);
            // The test on d keeps a zero divisor and a negative root out. V reaches it with d = 0
            // for a single row or column, and with a negative d when c is 0.
            if (EsValorValido(suma) && d > 0.0) {
                Linea(linea(Numero(std::sqrt(suma / d))));
                Linea(Igual(T(kTextoGradosLibertad), std::to_string((c - 1) * (r - 1))));
            } else {
                Linea(linea(T(kTextoNoDefinido)));
            }
            Blanco();
        }
    }
    Blanco();
}

void TEstadisticosTablaBasica::CoeficienteContingencia() {
    // C is the root of chi-square over N plus chi-square: a sum of 25 with N = 100 gives sqrt(25 /
    // 125) = 0.447.
    RaizJhi2(
        kSubtituloContingencia, [](const std::string& v) { return "C = " + v; },
        [](double n, double suma, int, int) { return n + suma; });
}

// Looks at the types and the number of codes of the variables, while c and r count categories in
// use. The caller needs both tests: a variable of five codes with two in use has an extent of 2
// but is not dichotomous.
bool TEstadisticosTablaBasica::Dicotomicas(int a, int b) const {
    return t_.TipoVarFil(b) == kTipoNominal && t_.NumCodigosVarFil(b) == 2 && t_.TipoVarCol(a) == kTipoNominal &&
           t_.NumCodigosVarCol(a) == 2;
}

void TEstadisticosTablaBasica::CoeficientePhi() {
    Subtitulo(kSubtituloPhi);
    std::vector<Par> dicotomicas;
    for (int b = 0; b < t_.NumVarFil(); ++b) {
        for (int a = 0; a < t_.NumVarCol(); ++a) {
            int c = 0;
            int r = 0;
            const double suma = TablaJhi2(a, b, c, r);
            if (c == 0) {
                Blanco();
                Linea(T(kTextoTipoNoAdecuado));
                continue;
            }
            if (c == 2 && r == 2 && Dicotomicas(a, b)) {
                // Held back and printed together after the other pairs, by a formula that keeps
                // the sign; the pair gets no grid.
                dicotomicas.push_back({b, a});
                continue;
            }
            AgregarTablaJhi2(TituloPar(a, b));
            if (c == 1 || r == 1) {
                Linea(T(kTextoTipoNoAdecuado));
                Blanco();
                continue;
            }
            const double n = t_.Valor(-1, 0, -1, b);
            if (EsValorValido(suma) && n > 0.0) {
                Blanco();
                // The general form has no sign: a sum of 25 with N = 100 gives sqrt(0.25) = 0.5.
                Linea("Phi = " + Numero(std::sqrt(suma / n)));
            } else {
                Linea(T(kTextoTipoNoAdecuado));
            }
            Blanco();
        }
    }
    if (!dicotomicas.empty()) PhiDicotomicas(dicotomicas);
}

void TEstadisticosTablaBasica::PhiDicotomicas(const std::vector<Par>& pares) {
    for (const Par& p : pares) {
        Linea(LineaPar(p.columna, p.fila));
        // i is the row code and j the column code, both from 0, while Valor takes the column
        // variable and its item first; swapping them would transpose the table.
        const auto o = [&](int i, int j) {
            return t_.Valor(p.columna, kPrimerItemCodigo + j, kPrimerItemCodigo + i, p.fila);
        };
        // Product of the two column totals and the two row totals, over the codes alone. Any total
        // of 0 makes it 0 and Phi the missing value.
        const double raiz = (o(0, 0) + o(1, 0)) * (o(0, 1) + o(1, 1)) * (o(0, 0) + o(0, 1)) * (o(1, 0) + o(1, 1));
        // Rows 30, 10 and 20, 40 give (1200 - 200) / sqrt(50 * 50 * 40 * 60) = 0.408. The result
        // is negative when the other diagonal weighs more.
        const double phi = raiz > 0.0 ? (o(0, 0) * o(1, 1) - o(0, 1) * o(1, 0)) / std::sqrt(raiz) : kValorAusente;
        Linea("Phi = " + Numero(phi));
    }
    Blanco();
}

void TEstadisticosTablaBasica::VCramer() {
    // V divides by N times the smaller extent less one: a sum of 20 with N = 100 in 3 columns by 4
    // rows gives sqrt(20 / 200) = 0.316.
    RaizJhi2(
        kSubtituloCramer, [](const std::string& v) { return Igual(T(kTextoVCramer), v); },
        [](double n, double, int c, int r) { return n * (std::min(c, r) - 1); });
}

// ---- the measures for suitable types

template <class Valores>
void TEstadisticosTablaBasica::SeccionPorTipos(const char* subtitulo, int tipoFila, int tipoColumna,
                                               const char* ninguno, Valores valores) {
    // The callback prints the pair's values, sets especial when special answers took part, and
    // returns false when the pair could not be computed. Such a pair does not count as found, so
    // the closing text can appear even though pairs of the right types exist.
    Subtitulo(subtitulo);
    bool alguno = false;
    for (int b = 0; b < t_.NumVarFil(); ++b) {
        if (t_.TipoVarFil(b) != tipoFila) continue;
        for (int a = 0; a < t_.NumVarCol(); ++a) {
            if (t_.TipoVarCol(a) != tipoColumna) continue;
            // Declared inside the loop so that one pair's special answers do not trigger the
            // warning for the next.
            bool especial = false;
            if (!valores(a, b, especial)) continue;
            alguno = true;
            Blanco();
            if (especial) Especiales(a, b);
        }
    }
    if (!alguno) Linea(T(ninguno));
    Blanco();
}

// Written after the values it qualifies: they stay in the report, with the notice that Ns/Nc, dash
// or undefined categories entered them.
void TEstadisticosTablaBasica::Especiales(int a, int b) {
    Linea(T(kTextoEnElCruce) + " " + LineaPar(a, b));
    Linea(T(kTextoLocalizadas));
    Linea("(Ns/Nc, -, NDef) " + T(kTextoSinSignificado));
    Blanco();
}

void TEstadisticosTablaBasica::LineaOrdinal(const std::string& etiqueta, double valor) {
    Linea(Igual(etiqueta, EsValorValido(valor) ? Numero(valor) : T(kTextoNoDefinido)));
}

void TEstadisticosTablaBasica::CoeficienteLambda() {
    SeccionPorTipos(kSubtituloLambda, kTipoNominal, kTipoNominal, kTextoSinNominales, [&](int a, int b, bool& especial) {
        Linea(LineaPar(a, b));
        // The matrix takes the variables as column then row, but the item lists as row then
        // column. Unlike the chi-square family, every code enters here, empty ones too, followed
        // by the specials.
        const MatrizCruce m(t_, a, b, ItemsOrdinales(t_.NumCodigosVarFil(b)), ItemsOrdinales(t_.NumCodigosVarCol(a)));
        const Lambdas l = CalcularLambdas(m);
        Linea(Igual(NombreFila(b) + " " + T(kTextoIndependiente), Numero(l.fila)));
        Linea(Igual(t_.NombreVarCol(a) + " " + T(kTextoIndependiente), Numero(l.columna)));
        Linea(Igual(T(kTextoNingunaIndependiente), Numero(l.simetrica)));
        especial = l.especial;
        return true;
    });
}

// Turns each code's definition into one number, the middle of its range: from 18 to 24 gives 21,
// and a single value gives itself. On false, y may be partly filled and must not be used.
bool TEstadisticosTablaBasica::ValoresCodigos(int b, std::vector<double>& y) const {
    const TVariable* v = EstudioActual().Variable(t_.VariableFil(b));
    if (!v || v->NumCodigos() == 0) return false;
    const std::string separador = TMisc::SeparadorLista();
    y.clear();
    for (int k = 0; k < v->NumCodigos(); ++k) {
        const std::string definicion = v->DefinicionCodigo(k);
        // A definition with the list separator holds several ranges or values, so no single
        // midpoint stands for it and the whole variable is refused.
        if (definicion.find(separador) != std::string::npos) return false;
        int pos = 1;
        double bajo = 0.0;
        double alto = 0.0;
        // A definition that does not read as a range counts as 0 and keeps its place, so y stays
        // aligned with the codes.
        if (!TEvaluador::LeerRangoReales(definicion, pos, bajo, alto)) {
            y.push_back(0.0);
            continue;
        }
        // A range with a missing end has no middle.
        if (!EsValorValido(bajo) || !EsValorValido(alto)) return false;
        y.push_back((bajo + alto) / 2.0);
    }
    // CalcularEta expects one value per row code of the matrix, so the study's variable and the
    // table must agree on the number of codes.
    return static_cast<int>(y.size()) == t_.NumCodigosVarFil(b);
}

void TEstadisticosTablaBasica::CoeficienteEtha() {
    SeccionPorTipos(kSubtituloEtha, kTipoMetrica, kTipoNominal, kTextoSinCrucesEtha, [&](int a, int b, bool& especial) {
        std::vector<double> y;
        // Checked before the pair's line is written, so a refused variable leaves its message
        // alone and returns false to the section.
        if (!ValoresCodigos(b, y)) {
            Linea(T(kTextoLosCodigos) + " " + NombreFila(b) + " " + T(kTextoNoSonCorrectos));
            Blanco();
            return false;
        }
        Linea(LineaPar(a, b));
        const MatrizCruce m(t_, a, b, ItemsOrdinales(t_.NumCodigosVarFil(b)), ItemsOrdinales(t_.NumCodigosVarCol(a)));
        const Eta eta = CalcularEta(m, y);
        Linea(Igual("Etha", EsValorValido(eta.valor) ? Numero(eta.valor) : T(kTextoNoDefinido)));
        especial = eta.especial;
        return true;
    });
}

namespace {

// The pairs of an ordinal pair's matrix, codes then the specials.
struct ParesOrdinales {
    ParesCruce pares;
    double n = 0.0;
    bool especial = false;
};

// The specials follow the codes in the order, so cases in them are paired as if they ranked above
// the last code; especial reports that, and the section adds its warning. The matrix is local, and
// what is returned is copied out of it.
ParesOrdinales Ordinales(const TTabBas& t, int a, int b) {
    const MatrizCruce m(t, a, b, ItemsOrdinales(t.NumCodigosVarFil(b)), ItemsOrdinales(t.NumCodigosVarCol(a)));
    return {ContarPares(m), m.N(), HayEspeciales(m)};
}

}  // namespace

void TEstadisticosTablaBasica::CoeficienteGamma() {
    SeccionPorTipos(kSubtituloGamma, kTipoOrdinal, kTipoOrdinal, kTextoSinOrdinales, [&](int a, int b, bool& especial) {
        Linea(LineaPar(a, b));
        const ParesOrdinales p = Ordinales(t_, a, b);
        // Gamma rests on concordant and discordant pairs and leaves ties out, so it can be
        // undefined when every pair is tied; LineaOrdinal then prints the undefined text.
        LineaOrdinal("Gamma", Gamma(p.pares));
        especial = p.especial;
        return true;
    });
}

void TEstadisticosTablaBasica::IndiceD() {
    SeccionPorTipos(kSubtituloSommers, kTipoOrdinal, kTipoOrdinal, kTextoSinOrdinales, [&](int a, int b, bool& especial) {
        Linea(LineaPar(a, b));
        // One count serves both directions, which differ only in the ties they take in: those
        // within a column when the row variable is independent, those within a row when the column
        // variable is.
        const ParesOrdinales p = Ordinales(t_, a, b);
        LineaOrdinal(NombreFila(b) + " " + T(kTextoIndependiente), DFilaIndependiente(p.pares));
        LineaOrdinal(t_.NombreVarCol(a) + " " + T(kTextoIndependiente), DColumnaIndependiente(p.pares));
        especial = p.especial;
        return true;
    });
}

void TEstadisticosTablaBasica::SeccionTauA() {
    SeccionPorTipos(kSubtituloTauA, kTipoOrdinal, kTipoOrdinal, kTextoSinOrdinales, [&](int a, int b, bool& especial) {
        Linea(LineaPar(a, b));
        const ParesOrdinales p = Ordinales(t_, a, b);
        // Tau-A alone needs the number of cases, since it relates the pairs to all those possible;
        // n is the row variable's total from the same matrix.
        LineaOrdinal("Tau-A", TauA(p.pares, p.n));
        especial = p.especial;
        return true;
    });
}

void TEstadisticosTablaBasica::SeccionTauB() {
    SeccionPorTipos(kSubtituloTauB, kTipoOrdinal, kTipoOrdinal, kTextoSinOrdinales, [&](int a, int b, bool& especial) {
        Linea(LineaPar(a, b));
        const ParesOrdinales p = Ordinales(t_, a, b);
        // Tau-B corrects for ties in both variables from the pair counts themselves, so n is not
        // passed.
        LineaOrdinal("Tau-B", TauB(p.pares));
        especial = p.especial;
        return true;
    });
}
