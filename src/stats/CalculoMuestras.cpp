/*
 * Solves the sample-size formula for the population, the error or the sample, shares the result
 * out over segments, and saves, reads and prints the calculation. Fields stay as text and are
 * parsed anew in each function, with decimals read by the regional separator. Failures come back
 * as an optional message, mostly with the field to focus. The field checks round and limit the
 * values; CalcularMuestra does not repeat those limits, so the checks belong before it. The
 * segment functions then start from the population and sample texts.
 */
#include "stats/CalculoMuestras.h"

#include <cmath>
#include <cstddef>

#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace {

struct Confianza {
    const char* texto;
    double z;
};
// The position is the value held in DatosMuestra::confianza, and the file stores it plus one, so
// reordering the rows would change the meaning of saved files.
const Confianza kConfianzas[kNumConfianzas] = {{"90", 1.64}, {"95", 1.96}, {"95,45", 2.0}, {"99", 2.58}, {"99,73", 3.0}};

// The order is that of the lines in the file; LeerClave's cases and TextoCalculoMuestras both go
// by these positions.
const char* const kClaves[] = {"Poblacion", "Confianza", "Probabilidad p", "Error", "Muestra"};
constexpr const char* kSegmentos = "Segmentos";
constexpr const char* kFinSegmentos = "#";
// From this population on, CalcularMuestra works out the sample as if the population were
// kMaximoTamano.
constexpr double kPoblacionIlimitada = 100000.0;

char Decimal() { return CurrentWorkspace().Regional.decimal; }

FalloMuestra Fallo(const std::string& mensaje, CampoMuestra foco) { return {Traducir(mensaje), foco}; }

bool Numero(const std::string& texto, double& valor) { return numfmt::ParseNumber(texto, Decimal(), valor); }

// "%10.0f" and "%3.2f" trimmed, rounding half away from zero.
std::string Entero(double x) { return numfmt::FormatFixed(x, 0, Decimal()); }

// An empty text passes. The range message ends with the limit, as in "entre 1 y 999999999". The
// focus is set to the population here, and ComprobarMuestra replaces it through ConFoco.
std::optional<FalloMuestra> ComprobarTamano(const std::string& texto, const char* incorrecto, const char* rango) {
    if (texto.empty()) return std::nullopt;
    int valor = 0;
    if (!LeerEnteroDeLinea(texto, valor)) return Fallo(incorrecto, CampoMuestra::Poblacion);
    if (valor < 1 || valor > kMaximoTamano)
        return FalloMuestra{Traducir(rango) + " " + numfmt::IntToStr(kMaximoTamano), CampoMuestra::Poblacion};
    return std::nullopt;
}

std::optional<FalloMuestra> ConFoco(std::optional<FalloMuestra> f, CampoMuestra foco) {
    if (f) f->foco = foco;
    return f;
}

// Zero is refused, so a segment cell with 0 is treated as having nothing to distribute or add.
bool EnteroPositivo(const std::string& texto, int& valor) { return LeerEnteroDeLinea(texto, valor) && valor > 0; }

// Cuts control characters as well as spaces. Without the unsigned cast, accented letters could
// compare as negative and be cut too.
std::string SinBlancosFinales(std::string linea) {
    while (!linea.empty() && static_cast<unsigned char>(linea.back()) <= ' ') linea.pop_back();
    return linea;
}

// Lines split at LF with CR removed.
std::vector<std::string> Lineas(const std::string& texto) {
    // "a\r\n\nb" gives "a", "" and "b": empty lines are kept, while a final LF adds no extra one.
    std::vector<std::string> lineas;
    std::string actual;
    for (char c : texto) {
        if (c == '\n') {
            lineas.push_back(std::move(actual));
            // A moved-from string has no guaranteed content, so it is cleared before the next line
            // is gathered.
            actual.clear();
        } else if (c != '\r') {
            actual.push_back(c);
        }
    }
    // Keeps a last line that has no LF.
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

// The line must carry the key expected at this position; otherwise it is ignored and the field
// keeps its default. The value is everything after the first colon, untrimmed.
void LeerClave(const std::string& linea, int clave, DatosMuestra& d) {
    const std::size_t dos = linea.find(':');
    if (dos == std::string::npos || linea.substr(0, dos) != kClaves[clave]) return;
    const std::string valor = linea.substr(dos + 1);
    int n = 0;
    double p = 0.0;
    switch (clave) {
        case 0: d.poblacion = valor; break;
        case 1:
            // The file counts from 1, so 2 becomes index 1, the 95 level. A number outside 1 to 5
            // leaves the default.
            if (LeerEnteroDeLinea(valor, n) && n >= 1 && n <= kNumConfianzas) d.confianza = n - 1;
            break;
        case 2:
            d.probabilidadP = valor;
            // q has no line of its own in the file, so it is derived from p: 30 gives 70.
            if (Numero(valor, p)) d.probabilidadQ = Entero(100.0 - p);
            break;
        case 3: d.error = valor; break;
        default: d.muestra = valor; break;
    }
}

// Missing tabs leave the later cells empty: "A" fills only the text, "A\t100" the population too.
// Everything after the second tab goes to the sample.
SegmentoMuestra SegmentoDeLinea(const std::string& linea) {
    SegmentoMuestra s;
    const std::size_t t1 = linea.find('\t');
    s.texto = linea.substr(0, t1);
    if (t1 == std::string::npos) return s;
    const std::size_t t2 = linea.find('\t', t1 + 1);
    s.poblacion = linea.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
    if (t2 != std::string::npos) s.muestra = linea.substr(t2 + 1);
    return s;
}

}  // namespace

// An index out of range falls back to item 1, here and in ZConfianza, so the text and its z stay a
// matching pair.
const char* TextoConfianza(int item) { return kConfianzas[item >= 0 && item < kNumConfianzas ? item : 1].texto; }
double ZConfianza(int item) { return kConfianzas[item >= 0 && item < kNumConfianzas ? item : 1].z; }

std::optional<FalloMuestra> ComprobarPoblacion(const std::string& texto) {
    return ComprobarTamano(texto, "Valor incorrecto para el tamaño de la población",
                           "El tamaño de la población debe estar entre 1 y");
}

std::optional<FalloMuestra> ComprobarMuestra(const std::string& texto) {
    return ConFoco(ComprobarTamano(texto, "Valor incorrecto para el tamaño de la muestra",
                                   "El tamaño de la muestra debe estar entre 1 y"),
                   CampoMuestra::Muestra);
}

std::optional<FalloMuestra> ComprobarProbabilidad(DatosMuestra& d) {
    if (d.probabilidadP.empty()) {
        // Without p there is no complement to show, so q is emptied with it.
        d.probabilidadQ.clear();
        return std::nullopt;
    }
    double p = 0.0;
    if (!Numero(d.probabilidadP, p)) return Fallo("Valor incorrecto para un campo numérico", CampoMuestra::ProbabilidadP);
    // The text is rewritten before the range check, so a refused value stays in the field in its
    // rounded form.
    d.probabilidadP = Entero(p);
    // The check must see the number that the text now shows: 100.4 becomes 100 and passes, 0.4
    // becomes 0 and is refused.
    p = numfmt::RoundHalfAway(p, 0);
    // Written as a negation so that NaN, which fails both comparisons, would be refused too.
    if (!(p > 0.0 && p <= 100.0)) return Fallo("La probabilidad p debe estar entre 1 y 100", CampoMuestra::ProbabilidadP);
    d.probabilidadQ = Entero(100.0 - p);
    return std::nullopt;
}

std::optional<FalloMuestra> ComprobarError(std::string& texto) {
    if (texto.empty()) return std::nullopt;
    double e = 0.0;
    if (!Numero(texto, e)) return Fallo("Valor incorrecto para un campo numérico", CampoMuestra::Error);
    texto = FormatearReal(2, true, e);
    // Rounded like the text before the limits are tested: 100.004 counts as 100.00 and passes,
    // 0.094 as 0.09 and is refused.
    e = numfmt::RoundHalfAway(e, 2);
    if (e > 100.0 || e < 0.1) return Fallo("El nivel de error debe estar entre 0.10 y 100", CampoMuestra::Error);
    return std::nullopt;
}

// Rests on n = k·N / (k + E²·(N − 1)) with k = z²·P·(1 − P), solved for whichever field is empty.
// On failure d is unchanged and calculado stays empty.
std::optional<FalloMuestra> CalcularMuestra(DatosMuestra& d, std::optional<CampoMuestra>& calculado) {
    calculado.reset();
    if (d.probabilidadP.empty()) return Fallo("Debe indicar la probabilidad p", CampoMuestra::ProbabilidadP);
    // One empty field is the unknown; with none empty, the last branch computes the sample again
    // and overwrites it.
    const int vacios = (d.poblacion.empty() ? 1 : 0) + (d.error.empty() ? 1 : 0) + (d.muestra.empty() ? 1 : 0);
    if (vacios >= 2) return Fallo("No puede haber más de un campo a calcular", CampoMuestra::Poblacion);
    double p = 0.0, N = 0.0, e = 0.0, n = 0.0;
    Numero(d.probabilidadP, p);
    // Whether each text could be read is only noted here. The branches compute first and then
    // refuse on these flags or on a non-finite result, so a floating-point division by zero ends
    // as a message.
    const bool hayN = Numero(d.poblacion, N), hayE = Numero(d.error, e), hayn = Numero(d.muestra, n);
    // P and E are fractions of 1 while the fields are percentages. With 95 % confidence, p = 50
    // and e = 5, k = 1.96² · 0.25 = 0.9604 and E² = 0.0025.
    const double z = ZConfianza(d.confianza), P = p / 100.0, k = z * z * P * (1.0 - P), E = e / 100.0;
    if (d.poblacion.empty()) {
        // The denominator shrinks to 0 as n nears the sample an unlimited population would need,
        // hence the maximum at exactly 0. With k = 0.9604 and E = 0.05, n = 370 gives 354.423 /
        // 0.0354, about 10012; n = 400 makes it negative, and the result is refused.
        const double denominador = k - E * E * n;
        const double resultado = denominador == 0.0 ? kMaximoTamano : n * (k - E * E) / denominador;
        if (!hayE || !hayn || !std::isfinite(resultado) || resultado < 0.0)
            return Fallo("Valores no válidos para el cálculo del tamaño de la población", CampoMuestra::Muestra);
        d.poblacion = Entero(resultado);
        calculado = CampoMuestra::Poblacion;
    } else if (d.error.empty()) {
        // A sample larger than the population puts a negative number under the root; the NaN is
        // caught by the isfinite test. N = 10000 and n = 370 with k = 0.9604 give about 0.05,
        // shown as a 5 % error.
        const double resultado = std::sqrt(k * (N - n) / (n * (N - 1.0)));
        if (!hayN || !hayn || !std::isfinite(resultado))
            return Fallo("Valores no válidos para el cálculo del nivel de error", CampoMuestra::Poblacion);
        d.error = FormatearReal(2, true, 100.0 * resultado);
        calculado = CampoMuestra::Error;
    } else {
        // Changes only the number used in the formula, not the population text. With k = 0.9604
        // and E = 0.05, N = 10000 gives 370, while 100000 or more gives 384.
        if (N >= kPoblacionIlimitada) N = kMaximoTamano;
        const double resultado = k * N / (k + E * E * (N - 1.0));
        if (!hayN || !hayE || !std::isfinite(resultado))
            return Fallo("Valores no válidos para el cálculo del tamaño de la muestra", CampoMuestra::Poblacion);
        d.muestra = Entero(resultado);
        calculado = CampoMuestra::Muestra;
    }
    return std::nullopt;
}

bool HaySegmentos(const std::vector<SegmentoMuestra>& segmentos) {
    return segmentos.size() > 1 || (segmentos.size() == 1 && !segmentos[0].Vacio());
}

std::optional<FalloMuestra> ComprobarSegmentos(const std::vector<SegmentoMuestra>& segmentos) {
    int valor = 0;
    for (const SegmentoMuestra& s : segmentos) {
        if (!s.poblacion.empty()) {
            // The sample cell is looked at only where the population cell is empty, because
            // DistribuirSegmentos prefers the population and overwrites the sample from it.
            if (!LeerEnteroDeLinea(s.poblacion, valor))
                return Fallo("Existen tamaños de población incorrectos en los segmentos", CampoMuestra::Segmentos);
        } else if (!s.muestra.empty() && !LeerEnteroDeLinea(s.muestra, valor)) {
            return Fallo("Existen tamaños de muestra incorrectos en los segmentos", CampoMuestra::Segmentos);
        }
    }
    return std::nullopt;
}

bool SumaPoblacionesDifiere(const std::vector<SegmentoMuestra>& segmentos, const std::string& poblacion) {
    // Wider than int because three segments at the maximum size already exceed the int range.
    long long suma = 0;
    int valor = 0;
    for (const SegmentoMuestra& s : segmentos)
        if (LeerEnteroDeLinea(s.poblacion, valor)) suma += valor;
    // The comparison is between texts, so the population has to be in the plain form IntToStr
    // gives: "01000" differs from a sum of 1000. Segments without any population add up to 0 and
    // do not count as a difference.
    return suma > 0 && numfmt::IntToStr(suma) != poblacion;
}

// A positive population decides the row's sample; only without one does the sample decide the
// population. Each row is rounded by itself, so the parts need not add up to the total: three
// segments of 100 out of 300 with a sample of 100 get 33 each, 99 in all.
void DistribuirSegmentos(std::vector<SegmentoMuestra>& segmentos, const std::string& poblacion,
                         const std::string& muestra) {
    int N = 0, n = 0;
    LeerEnteroDeLinea(poblacion, N);
    LeerEnteroDeLinea(muestra, n);
    for (SegmentoMuestra& s : segmentos) {
        int valor = 0;
        if (EnteroPositivo(s.poblacion, valor)) {
            // The cast avoids integer division: 250 of 1000 with a sample of 80 gives 20. If N is
            // 0 the result is not finite and the cell is left alone.
            const double x = static_cast<double>(valor) / N * n;
            if (std::isfinite(x)) s.muestra = Entero(x);
        } else if (EnteroPositivo(s.muestra, valor)) {
            // The inverse share: 1000 · 20 / 80 gives 250. Multiplying as doubles also keeps large
            // sizes from overflowing int.
            const double x = static_cast<double>(N) * valor / n;
            if (std::isfinite(x)) s.poblacion = Entero(x);
        }
    }
}

std::string EtiquetaSegmento(int fila) { return Traducir("Segmento") + " " + numfmt::IntToStr(fila); }

// The line order is what LeerCalculoMuestras expects. An empty segment is still written, as two
// tabs, so it returns as an empty row instead of being skipped as a blank line.
std::string TextoCalculoMuestras(const DatosMuestra& d, const std::vector<SegmentoMuestra>& segmentos) {
    std::string t = std::string(kCabeceraCalculoMuestras) + "\n\n";
    t += std::string(kClaves[0]) + ":" + d.poblacion + "\n";
    t += std::string(kClaves[1]) + ":" + numfmt::IntToStr(d.confianza + 1) + "\n";
    t += std::string(kClaves[2]) + ":" + d.probabilidadP + "\n";
    t += std::string(kClaves[3]) + ":" + d.error + "\n";
    t += std::string(kClaves[4]) + ":" + d.muestra + "\n";
    t += std::string(kSegmentos) + "\n";
    for (const SegmentoMuestra& s : segmentos) t += s.texto + "\t" + s.poblacion + "\t" + s.muestra + "\n";
    t += std::string(kFinSegmentos) + "\n";
    return t;
}

std::optional<std::string> LeerCalculoMuestras(const std::string& texto, const std::string& fichero, DatosMuestra& d,
                                               std::vector<SegmentoMuestra>& segmentos) {
    const std::vector<std::string> lineas = Lineas(texto);
    std::size_t i = 0;
    // Advances the shared position i past the line it returns. The pointer refers into lineas,
    // which must therefore stay unchanged while it is in use.
    const auto siguienteNoVacia = [&]() -> const std::string* {
        while (i < lineas.size() && SinBlancosFinales(lineas[i]).empty()) ++i;
        return i < lineas.size() ? &lineas[i++] : nullptr;
    };
    const std::string* cabecera = siguienteNoVacia();
    if (!cabecera || SinBlancosFinales(*cabecera) != kCabeceraCalculoMuestras)
        return Traducir(kTextoElArchivo) + " " + fichero + " " + Traducir("no contiene información de cálculo de muestras");
    // A fresh calculation, given back only when the file reads to its segments:
    // a file cut before them is refused, not mixed with the calculation shown.
    DatosMuestra leidos;
    // Blank lines are skipped only before the first key. The next four lines are taken by
    // position, whether or not their key matches, so the five keys must stay consecutive and in
    // kClaves order.
    if (const std::string* primera = siguienteNoVacia()) {
        LeerClave(*primera, 0, leidos);
        for (int clave = 1; clave < 5 && i < lineas.size(); ++clave) LeerClave(lineas[i++], clave, leidos);
    }
    const std::string* marca = siguienteNoVacia();
    if (!marca || SinBlancosFinales(*marca) != kSegmentos) return Traducir("Archivo incorrecto") + " " + fichero;
    std::vector<SegmentoMuestra> filas;
    // The rows end at a line that is exactly the end mark, or at the end of the text if there is
    // none.
    for (; i < lineas.size() && lineas[i] != kFinSegmentos; ++i)
        if (!lineas[i].empty()) filas.push_back(SegmentoDeLinea(lineas[i]));
    if (filas.empty()) filas.emplace_back();
    // The caller's data is touched only from here on, after every refusal.
    d = std::move(leidos);
    segmentos = std::move(filas);
    return std::nullopt;
}

bool GuardarCalculoMuestras(const std::string& fichero, const DatosMuestra& d,
                            const std::vector<SegmentoMuestra>& segmentos) {
    if (files::WriteFileAtomically(fichero, TextoCalculoMuestras(d, segmentos))) return true;
    MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + fichero, Traducir(kTituloCalculoMuestras));
    return false;
}

bool AbrirCalculoMuestras(const std::string& fichero, DatosMuestra& d, std::vector<SegmentoMuestra>& segmentos) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        MostrarError(Traducir(kTextoNoSePuedeAbrirArchivo) + " " + fichero, Traducir(kTituloCalculoMuestras));
        return false;
    }
    // The bytes are decoded first, so that the keys and texts are compared and stored in decoded
    // form.
    const std::optional<std::string> fallo = LeerCalculoMuestras(cp1252::DecodeTextFile(bytes), fichero, d, segmentos);
    if (fallo) MostrarError(*fallo, Traducir(kTituloCalculoMuestras));
    return !fallo;
}

// The rows are gathered in a list first because the grid is created with its row count.
ImpresionMuestras RejillaImpresionMuestras(const DatosMuestra& d, const std::vector<SegmentoMuestra>& segmentos) {
    std::vector<std::vector<std::string>> filas;
    const auto fila = [&](std::vector<std::string> celdas) {
        // Fills short rows up to four cells, which the final loop reads from every row.
        celdas.resize(4);
        filas.push_back(std::move(celdas));
    };
    fila({"KF"});
    fila({"KNF" + Traducir(kTituloImpresionMuestras)});
    fila({"KF"});
    fila({});
    // Labels and values are paired by position, so both lists must change together.
    const std::string etiquetas[] = {"Tamaño población:", "Nivel confianza:", "Probabilidad p (%):",
                                     "Probabilidad q (%):", "Nivel error (%):", "Tamaño muestra:"};
    const std::string valores[] = {d.poblacion, TextoConfianza(d.confianza), d.probabilidadP,
                                   d.probabilidadQ, d.error, d.muestra};
    for (int k = 0; k < 6; ++k) fila({"", "NF" + Traducir(etiquetas[k]), "DF" + valores[k]});
    fila({});
    fila({});
    fila({"NNF", "NF" + Traducir("Texto"), "NDF" + Traducir("Población"), "NDF" + Traducir("Muestra")});
    long long sumaPoblacion = 0, sumaMuestra = 0;
    for (std::size_t r = 0; r < segmentos.size(); ++r) {
        const SegmentoMuestra& s = segmentos[r];
        // Empty rows are left out but still count for the numbering: with the second row empty,
        // the labels are 1 and 3.
        if (s.Vacio()) continue;
        fila({"NF" + EtiquetaSegmento(static_cast<int>(r) + 1), "F" + s.texto, "DF" + s.poblacion, "DF" + s.muestra});
        int valor = 0;
        // Cells that are not positive whole numbers are printed but add nothing to the totals.
        if (EnteroPositivo(s.poblacion, valor)) sumaPoblacion += valor;
        if (EnteroPositivo(s.muestra, valor)) sumaMuestra += valor;
    }
    fila({});
    fila({"", "NDF" + Traducir("Total -->"), "NDF" + numfmt::IntToStr(sumaPoblacion),
          "NDF" + numfmt::IntToStr(sumaMuestra)});
    fila({});
    // The group starts are fixed row numbers: 0 for the title, 3 for the blank row before the six
    // fields, 11 for the blank row before the segment headings. Adding or removing a row above the
    // headings means changing them.
    ImpresionMuestras impresion{RejillaTexto(4, static_cast<int>(filas.size()), 2, 0), {0, 3, 11}};
    for (std::size_t r = 0; r < filas.size(); ++r)
        for (int c = 0; c < 4; ++c) impresion.rejilla.PonerCelda(c, static_cast<int>(r), filas[r][static_cast<std::size_t>(c)]);
    return impresion;
}
