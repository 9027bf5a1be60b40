/*
 * Runs one correlation, variance or one-sample test over the records of a pass and writes its
 * title and tables, or an error, to the statistics output. The kind number drives it: it picks the
 * calculation object, the names, the title wording and the table subtitle. The constructor
 * resolves the item names to variable indices; Calcular then loads the records, builds the title,
 * lets the calculation work on the form, fills the grids and hands over to Escribir. The
 * calculation reaches the form's state through the reference it is passed, so the decimals and
 * records must be set before it starts.
 */
#include "stats/CoInfo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/AnalisisVarianza.h"
#include "stats/CorrelacionesProducto.h"
#include "stats/CorrelacionesRango.h"
#include "stats/FallosNumericos.h"
#include "stats/PruebasUnaVariable.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tables/FormatoTabla.h"

namespace {

// The heading row 0 plus one row for each of the five labels that PonerMarco writes.
constexpr int kFilasMarco = 6;

// Takes only the first byte of the configured separator and falls back to a point when none is
// set.
char Decimal() {
    const std::string s = TMisc::SeparadorDecimal();
    return s.empty() ? '.' : s.front();
}

// Pads on the left to five bytes so short figures line up: "0.25" becomes " 0.25", while "-0.251"
// is already longer and stays whole.
std::string Ancho5(std::string texto) {
    if (texto.size() < 5) texto.insert(0, 5 - texto.size(), ' ');
    return texto;
}

// The table name of the kind, also the subtitle over the main grid.
std::string NombreTabla(int tipo) {
    // Kinds 5, 6, 7 and 11 have no table name; Escribir then passes an empty subtitle on.
    switch (tipo) {
        case 1: return "Correlación de Pearson";
        case 2: return "Correlación parcial";
        case 3: return "Correlación múltiple";
        case 4: return "Matriz de correlaciones";
        case 8: return "Spearman";
        case 9: return "Tau-Kendall";
        case 10: return "W-Kendall";
        default: return {};
    }
}

std::string Traducido(const std::string& texto) { return texto.empty() ? texto : Traducir(texto); }

}  // namespace

// EsBilateral compares with this text after raising its input to capitals, so it has to stay in
// plain capitals.
const char* TextoColas(bool bilateral) { return bilateral ? "BILATERAL" : "UNILATERAL"; }

// Works on its own copy and raises only a to z, so "Bilateral" matches but a text with a leading
// space does not.
bool EsBilateral(std::string linea) {
    for (char& c : linea) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return linea == TextoColas(true);
}

// The rounded value has to fit in an int, as the cast is undefined outside that range.
int EnteroPar(double x) { return static_cast<int>(RedondeoPar(x)); }

// Counts UTF-8 characters, not bytes, so that a cut never splits an accented letter: each step
// takes a lead byte and then its continuation bytes (10xxxxxx). "Análisis" cut to 3 gives "Aná",
// which is 4 bytes. A shorter text comes back whole.
std::string PrimerosCaracteres(const std::string& texto, int n) {
    std::size_t fin = 0;
    for (int c = 0; c < n && fin < texto.size(); ++c) {
        ++fin;
        while (fin < texto.size() && (static_cast<unsigned char>(texto[fin]) & 0xC0) == 0x80) ++fin;
    }
    return texto.substr(0, fin);
}

// An unknown kind gives null; the form accepts that and Calcular turns it into a reported failure.
std::unique_ptr<CalculoCoInfo> CrearCalculoCoInfo(int tipo) {
    switch (tipo) {
        case 1:
        case 4: return CrearCalculoPearson(tipo);
        case 2:
        case 3: return CrearCalculoTriples(tipo);
        case 5:
        case 6: return CrearCalculoAnova(tipo);
        case 7: return CrearCalculoBiserial();
        case 8: return CrearCalculoSpearman();
        case 9: return CrearCalculoKendall();
        case 10: return CrearCalculoConcordancia();
        case 11: return CrearCalculoTUnaMuestra();
        default: return nullptr;
    }
}

// For kind 11 the second item is the control value, not a variable name, and goes into the text as
// it stands.
std::string NombreTipoCoInfo(int tipo, const std::vector<std::string>& items) {
    switch (tipo) {
        case 1: return "Coeficiente correlación Pearson";
        case 2: return "Coeficiente correlación parcial";
        case 3: return "Coeficiente correlación múltiple";
        case 4: return "Matriz de correlaciones";
        case 5: return "Análisis de varianza de 1 factor";
        case 6: return "Análisis de varianza de 2 factores";
        case 7: return "Coeficiente correlación biserial puntual";
        case 8: return "Coeficiente correlación Spearman";
        case 9: return "Coeficiente correlación Tau Kendall";
        case 10: return "Coeficiente correlación W Kendall";
        case 11:
            return "Prueba-T de una muestra ( valor de control " + (items.size() > 1 ? items[1] : std::string()) +
                   " )";
        default: return {};
    }
}

TFormCoInfo::TFormCoInfo(std::vector<std::string> items, int tipo, bool unilateral, const PasadaGrupo& pasada)
    : tipo_(tipo), unilateral_(unilateral), pasada_(pasada), calculo_(CrearCalculoCoInfo(tipo)),
      nombres_(std::move(items)) {
    // Names that match no variable are skipped here, so a position in etiquetas_ can differ from
    // the one in nombres_.
    for (const std::string& nombre : nombres_) {
        const int i = IndiceVariable(nombre);
        if (i < 0) continue;
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        etiquetas_.push_back(v.Alias.empty() ? v.Nombre() : v.Alias);
    }
    // The calculation decides how many leading items are variables to analyse; without one, all
    // the names count.
    const int analizados = calculo_ ? calculo_->ItemsAnalizados(static_cast<int>(nombres_.size()))
                                    : static_cast<int>(nombres_.size());
    // Unlike the labels, a name not found keeps its place as a negative index, which Calcular
    // looks for before computing.
    for (int k = 0; k < analizados && k < static_cast<int>(nombres_.size()); ++k)
        variables_.push_back(IndiceVariable(nombres_[static_cast<std::size_t>(k)]));
}

TFormCoInfo::~TFormCoInfo() = default;

std::string TFormCoInfo::FormatoCoeficiente(double x) const {
    return Ancho5(numfmt::FormatFixed(x, decimales_, Decimal()));
}

// Text that does not parse as a number is returned unchanged, without padding.
std::string TFormCoInfo::FormatoCoeficiente(const std::string& texto) const {
    double x = 0.0;
    if (!numfmt::ParseNumber(texto, Decimal(), x)) return texto;
    return FormatoCoeficiente(x);
}

// Shows four decimals more than the coefficients: with 2 decimals set, 0.0345 is written as
// 0.034500.
std::string TFormCoInfo::FormatoSignificacion(double x) const {
    return Ancho5(numfmt::FormatFixed(x, decimales_ + 4, Decimal()));
}

std::optional<double> TFormCoInfo::ValorSignificacion(Distribucion d, double estadistico, double gl1,
                                                      double gl2) const {
    // The degrees of freedom go in with gl2 before gl1. A result of 200, impossible as a
    // probability, marks that there is no value.
    const double p = ProbabilidadEstadisticoSuperior(static_cast<int>(d), gl2, gl1, estadistico);
    if (p == 200.0) return std::nullopt;
    // Only t and normal are doubled for a two-tailed test: 0.03 becomes 0.06, but stays 0.03 when
    // unilateral_ is set or for another distribution.
    const bool simetrica = d == Distribucion::T || d == Distribucion::Normal;
    return simetrica && !unilateral_ ? 2.0 * p : p;
}

std::string TFormCoInfo::Significacion(Distribucion d, double estadistico, double gl1, double gl2) const {
    const auto p = ValorSignificacion(d, estadistico, gl1, gl2);
    return p ? FormatoSignificacion(*p) : std::string();
}

void TFormCoInfo::PonerTitulo() {
    // A position past the end gives an empty text, so a short item list cannot break the title.
    const auto nombre = [this](std::size_t k) { return k < nombres_.size() ? nombres_[k] : std::string(); };
    titulo_ = Traducir(NombreTipoCoInfo(tipo_, nombres_));
    const int n = NumItems();
    switch (tipo_) {
        case 2:
            titulo_ += " " + Traducir("entre") + " " + nombre(0) + " " + Traducir("y") + " " + nombre(1) + " " +
                       Traducir("para") + " " + nombre(2);
            break;
        case 3:
            titulo_ += " " + Traducir("entre") + " " + nombre(0) + " " + Traducir("y conjuntamente") + " " +
                       nombre(1) + " " + Traducir("y") + " " + nombre(2);
            break;
        case 5:
        case 6: {
            // The name at position n goes first and those before it in the brackets: with A, B, C
            // and n = 2 the title ends in "C x ( A , B )".
            titulo_ += " " + nombre(static_cast<std::size_t>(n)) + " x ( " + nombre(0);
            for (int k = 1; k < n; ++k) titulo_ += " , " + nombre(static_cast<std::size_t>(k));
            titulo_ += " )";
            break;
        }
        case 7:
            titulo_ += " " + Traducir("de") + " " + nombre(0) + " (" + Traducir("con") + " " + CondicionSeleccion() +
                       ")";
            break;
        default: titulo_ += " " + nombre(0) + " - " + nombre(static_cast<std::size_t>(n > 0 ? n - 1 : 0)); break;
    }
    if (pasada_.Modo() == ModoPasada::Combinacion) titulo_ += " - " + pasada_.TextoCombinacion();
    if (pasada_.Modo() == ModoPasada::PorCodigo) titulo_ += pasada_.Sufijo(" ( ", "=", " )");
}

void TFormCoInfo::PonerMarco() {
    rejilla_ = RejillaTexto(6, 2);
    // The heading is cut after translation, so the 20 characters are those of the text shown.
    rejilla_.PonerCelda(0, 0, PrimerosCaracteres(Traducir(NombreTipoCoInfo(tipo_, nombres_)), 20));
    rejilla_.celdas.PonerFilas(kFilasMarco);
    const char* filas[] = {"Coeficiente", "GL", "Valor t", "Significación", "Casos"};
    for (int f = 1; f < kFilasMarco; ++f) rejilla_.PonerCelda(0, f, Traducir(filas[f - 1]));
}

bool TFormCoInfo::Calcular(SalidaEstadisticos& salida) {
    decimales_ = EstudioActual().Opciones.DecEst;
    calculado_ = true;
    std::string fallo;
    registros_ = RegistrosAnalisis::DePasada(pasada_);
    PonerTitulo();
    try {
        // Thrown inside the try so that an unknown kind takes the same path as a numeric failure.
        if (!calculo_) throw std::logic_error("kind");
        if (std::find(variables_.begin(), variables_.end(), -1) != variables_.end())
            Fallar();
        else
            calculo_->Calcular(*this);
        if (calculado_) {
            PonerMarco();
            calculo_->LlenarRejillas(*this);
            rejilla_.celdas.PonerFilas(rejilla_.Filas() - 1);
        }
    } catch (...) {
        // The handler has no named exception to pass on, so the message must be obtained while it
        // is still being handled.
        fallo = Traducir(MensajeFalloEnCurso());
        calculado_ = false;
    }
    // Reached on success and failure alike, so a failed calculation still leaves its title and an
    // error in the output.
    Escribir(salida, fallo);
    return calculado_;
}

void TFormCoInfo::Escribir(SalidaEstadisticos& salida, const std::string& fallo) const {
    const bool grupos = tipo_ == 5 || tipo_ == 6;
    // Lives until the function returns, so the block spans the early return too.
    const BloqueSalida bloque(salida, 0);
    salida.AgregarTitulo(titulo_);
    if (!calculado_) {
        salida.AgregarError(fallo.empty() ? Traducir(kTextoNoCalculado) : fallo);
        // The notice on empty groups is added only when no exception supplied a more specific
        // message.
        if (grupos && fallo.empty()) salida.AgregarError(Traducir(kTextoGruposVacios));
        salida.AgregarTexto("");
        salida.NuevaPagina();
        TformBarPro::Terminar();
        return;
    }
    // A calculation can finish and still report failure by putting the error text in the first
    // value cell; the comparison is with the translated text, so it must be written translated.
    if (rejilla_.Celda(1, 1) != Traducir(kTextoErrorCelda)) {
        calculo_->EscribirPrevio(*this, salida);
        if (auxiliarVisible_) {
            const std::string sub = Traducir(tipo_ == 4 ? "Correlaciones máximas" : "Correlaciones de Pearson");
            salida.AgregarSubtitulo(sub);
            salida.AgregarTexto("");
            salida.AgregarTabla(auxiliar_, "", sub, false);
        }
        const std::string tabla = Traducido(NombreTabla(tipo_));
        salida.AgregarSubtitulo(tabla);
        salida.AgregarTexto("");
        salida.AgregarTabla(rejilla_, "", tabla, true);
    } else {
        salida.AgregarError(Traducir(kTextoNoCalculado));
        if (grupos) salida.AgregarError(Traducir(kTextoGruposVacios));
        salida.AgregarTexto("");
    }
    salida.NuevaPagina();
}
