/*
 * Scans value texts from left to right, building the larger readers from a few small ones. Digits
 * feed the integer reader, which serves reals and lists, while numeric ranges share one routine
 * that receives the value reader and the open ends. The readers work on a copy of the position and
 * store value and position only once everything has been accepted, so a caller can try one form
 * and fall back to another. Separators are taken from the current workspace at each call, so the
 * same text may read differently under other regional settings. Most readers accept a prefix; the
 * two whole-text checks at the end also require that nothing is left over.
 */
#include "model/CodComListLectura.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "study/Workspace.h"

namespace lectura {

namespace {

constexpr char kRango = '_';
constexpr char kComillas = '"';
// A double can hold any decimal number of up to 15 significant digits and give it back unchanged.
constexpr int kMaxSignificativas = 15;

// Direct comparison does not depend on the locale, and bytes above 127 are simply not digits.
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Moves pos only on a match, so a condition can use it to test for an optional character.
bool LeerCaracter(std::string_view t, std::size_t& pos, char c) {
    if (pos >= t.size() || t[pos] != c) return false;
    ++pos;
    return true;
}

// Digits accumulated as value * 10 + digit.
bool LeerNatural(std::string_view t, std::size_t& pos, double& valor) {
    std::size_t p = pos;
    // A double does not wrap on a long run of digits as an int would, though above 2^53 not every
    // integer is exact.
    double v = 0.0;
    while (p < t.size() && EsDigito(t[p])) v = v * 10.0 + (t[p++] - '0');
    if (p == pos) return false;
    valor = v;
    pos = p;
    return true;
}

// The limit is tested while the number is still a double, so the conversion to int stays in range:
// 2147483648 is refused instead of wrapping.
bool LeerNaturalInt(std::string_view t, std::size_t& pos, int& valor) {
    std::size_t p = pos;
    double v = 0.0;
    if (!LeerNatural(t, p, v) || v > std::numeric_limits<int>::max()) return false;
    valor = static_cast<int>(v);
    pos = p;
    return true;
}

// Leading zeros do not count but later ones do: "0070" has 2 and "000" has none.
int Significativas(std::string_view digitos) {
    const std::size_t primero = digitos.find_first_not_of('0');
    return primero == std::string_view::npos ? 0 : static_cast<int>(digitos.size() - primero);
}

using LectorValor = bool (*)(std::string_view, std::size_t&, double&);

// A range of doubles read with one value reader.
bool LeerRangoNumerico(std::string_view t, std::size_t& pos, TRangoNumerico& rango, LectorValor leer,
                       double abiertoBajo, double abiertoAlto, bool ordenar) {
    std::size_t p = pos;
    TRangoNumerico r;
    // After a leading "_" the high value is required, so "_" alone is no range.
    if (LeerCaracter(t, p, kRango)) {
        r.bajo = abiertoBajo;
        if (!leer(t, p, r.alto)) return false;
    } else {
        if (!leer(t, p, r.bajo)) return false;
        r.alto = r.bajo;
        // With "5" both bounds are 5. With "5_" the mark is consumed, the second read fails and
        // the high end opens; the same happens before other text, which stays unread.
        if (LeerCaracter(t, p, kRango) && !leer(t, p, r.alto)) r.alto = abiertoAlto;
        if (ordenar && r.bajo > r.alto) return false;
    }
    rango = r;
    pos = p;
    return true;
}

// The cast keeps bytes above 127 from turning negative where char is signed and being removed as
// blanks.
std::string_view SinBlancosIniciales(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) < 33) t.remove_prefix(1);
    return t;
}

}  // namespace

// A "-" without digits after it fails and leaves pos before the sign.
bool LeerEntero(std::string_view texto, std::size_t& pos, double& valor) {
    std::size_t p = pos;
    const bool negativo = LeerCaracter(texto, p, '-');
    double v = 0.0;
    if (!LeerNatural(texto, p, v)) return false;
    valor = negativo ? -v : v;
    pos = p;
    return true;
}

bool LeerReal(std::string_view texto, std::size_t& pos, double& valor) {
    std::size_t p = pos;
    const std::size_t inicio = p;
    double entero = 0.0;
    if (!LeerEntero(texto, p, entero)) return false;
    const std::size_t finEntero = p;
    // A separator with no digit after it is not part of the number: with a decimal comma, "12,"
    // gives 12 and pos stays at the comma.
    if (!LeerCaracter(texto, p, CurrentWorkspace().Regional.decimal) || p >= texto.size() ||
        !EsDigito(texto[p])) {
        valor = entero;
        pos = finEntero;
        return true;
    }
    const std::size_t inicioDecimales = p;
    while (p < texto.size() && EsDigito(texto[p])) ++p;
    // The sign is skipped so that it is not counted as a digit. Texts without decimals have
    // already returned and are not held to this limit.
    const std::size_t digitosEnteros = texto[inicio] == '-' ? inicio + 1 : inicio;
    if (Significativas(texto.substr(digitosEnteros, finEntero - digitosEnteros)) > kMaxSignificativas) return false;
    // from_chars accepts only a point, so "-3,25" is rebuilt as "-3.25". Converting the number in
    // one go also avoids the rounding of adding two separately computed parts.
    std::string numero(texto.substr(inicio, finEntero - inicio));
    numero += '.';
    numero.append(texto.substr(inicioDecimales, p - inicioDecimales));
    double v = 0.0;
    const auto [fin, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (ec != std::errc() || fin != numero.data() + numero.size()) return false;
    valor = v;
    pos = p;
    return true;
}

bool LeerFecha(std::string_view texto, std::size_t& pos, double& valor) {
    const char separador = CurrentWorkspace().Regional.date;
    std::size_t p = pos;
    int partes[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !LeerCaracter(texto, p, separador)) return false;
        if (!LeerNaturalInt(texto, p, partes[i])) return false;
    }
    const std::string orden = TMisc::OrdenFecha();
    int dia = 0;
    int mes = 0;
    int anyo = 0;
    for (int i = 0; i < 3; ++i) {
        // Each part goes where its letter says, and anything other than D or M, including a
        // missing letter, means the year. If the order starts with D and M, 5/3/24 gives day 5,
        // month 3, year 24.
        const char letra = i < static_cast<int>(orden.size()) ? orden[static_cast<std::size_t>(i)] : 'A';
        (letra == 'D' ? dia : letra == 'M' ? mes : anyo) = partes[i];
    }
    // So 49 becomes 2049, 50 becomes 1950, and 100 or more is kept as written.
    if (anyo < 50) {
        anyo += 2000;
    } else if (anyo < 100) {
        anyo += 1900;
    }
    double fecha = 0.0;
    if (!TMisc::FechaValida(dia, mes, anyo) || !CodificarFecha(anyo, mes, dia, fecha)) return false;
    valor = fecha;
    pos = p;
    return true;
}

bool LeerHora(std::string_view texto, std::size_t& pos, double& valor) {
    std::size_t p = pos;
    int partes[3] = {0, 0, 0};
    if (!LeerNaturalInt(texto, p, partes[0])) return false;
    for (int i = 1; i < 3; ++i) {
        // A second copy lets an unfinished part be given back: "10:" reads as 10 with pos at the
        // colon, and the missing parts stay 0.
        std::size_t q = p;
        if (!LeerCaracter(texto, q, ':') || !LeerNaturalInt(texto, q, partes[i])) break;
        p = q;
    }
    double hora = 0.0;
    // Only upper limits are needed because the parts are read without a sign; 24:00 is refused.
    if (partes[0] > 23 || partes[1] > 59 || partes[2] > 59 || !CodificarHora(partes[0], partes[1], partes[2], 0, hora))
        return false;
    valor = hora;
    pos = p;
    return true;
}

bool LeerCadena(std::string_view texto, std::size_t& pos, std::string& valor) {
    std::size_t p = pos;
    if (!LeerCaracter(texto, p, kComillas)) return false;
    const std::size_t fin = texto.find(kComillas, p);
    // An empty pair of quotes is refused, as is a missing closing quote. The first quote found
    // ends the text, so a text cannot contain one.
    if (fin == std::string_view::npos || fin == p) return false;
    valor.assign(texto.substr(p, fin - p));
    pos = fin + 1;
    return true;
}

bool LeerListaEnteros(std::string_view texto, std::size_t& pos, int maximo, std::vector<double>& valores) {
    const char separador = CurrentWorkspace().Regional.list;
    std::size_t p = pos;
    std::vector<double> leidos;
    double v = 0.0;
    // Reaching maximo is no failure: with a limit of 2 and ";" as separator, "1;2;3" gives 1 and 2
    // and leaves pos at the 3.
    while (static_cast<int>(leidos.size()) < maximo && LeerEntero(texto, p, v)) {
        leidos.push_back(v);
        if (!LeerCaracter(texto, p, separador)) break;
    }
    if (leidos.empty()) return false;
    valores = std::move(leidos);
    pos = p;
    return true;
}

bool LeerRangoEnteros(std::string_view texto, std::size_t& pos, TRangoNumerico& rango) {
    return LeerRangoNumerico(texto, pos, rango, LeerEntero, kAbiertoBajo, kAbiertoAlto, true);
}

bool LeerRangoReales(std::string_view texto, std::size_t& pos, TRangoNumerico& rango) {
    return LeerRangoNumerico(texto, pos, rango, LeerReal, kAbiertoBajo, kAbiertoAlto, true);
}

bool LeerRangoFechas(std::string_view texto, std::size_t& pos, TRangoNumerico& rango) {
    return LeerRangoNumerico(texto, pos, rango, LeerFecha, kFechaAbiertaBaja, kFechaAbiertaAlta, true);
}

// A time range may run past midnight (22:00_02:00).
bool LeerRangoHoras(std::string_view texto, std::size_t& pos, TRangoNumerico& rango) {
    // The last argument switches off the order check, which would refuse such a range.
    return LeerRangoNumerico(texto, pos, rango, LeerHora, kHoraAbiertaBaja, kHoraAbiertaAlta, false);
}

bool LeerRangoCadenas(std::string_view texto, std::size_t& pos, TRangoTexto& rango) {
    std::size_t p = pos;
    TRangoTexto r;
    if (LeerCaracter(texto, p, kRango)) {
        if (!LeerCadena(texto, p, r.alto)) return false;
    } else {
        if (!LeerCadena(texto, p, r.bajo)) return false;
        r.alto = r.bajo;
        if (LeerCaracter(texto, p, kRango) && !LeerCadena(texto, p, r.alto)) {
            // alto still holds the copy of bajo, so it is cleared and the flag alone marks the
            // open end.
            r.alto.clear();
            r.altoAbierto = true;
        }
        // The flag has to be tested first, since the cleared alto would sort before bajo.
        if (!r.altoAbierto && cp1252::Compare(r.bajo, r.alto) > 0) return false;
    }
    rango = std::move(r);
    pos = p;
    return true;
}

bool LeerListaRangosEnteros(std::string_view texto, std::size_t& pos, int maximo,
                            std::vector<TRangoNumerico>& rangos) {
    const char separador = CurrentWorkspace().Regional.list;
    std::size_t p = pos;
    std::vector<TRangoNumerico> leidos;
    TRangoNumerico r;
    // A range in the wrong order ends the list without failing it: "1_3;9_5" gives 1_3 and leaves
    // pos at the 9.
    while (static_cast<int>(leidos.size()) < maximo && LeerRangoEnteros(texto, p, r)) {
        leidos.push_back(r);
        if (!LeerCaracter(texto, p, separador)) break;
    }
    if (leidos.empty()) return false;
    rangos = std::move(leidos);
    pos = p;
    return true;
}

bool TextoEsEntero(std::string_view texto) {
    texto = SinBlancosIniciales(texto);
    std::size_t pos = 0;
    double v = 0.0;
    return LeerEntero(texto, pos, v) && pos == texto.size();
}

// valor may be set even when the result is false, because the end of the text is checked after
// reading.
bool TextoEsReal(std::string_view texto, double& valor) {
    texto = SinBlancosIniciales(texto);
    std::size_t pos = 0;
    return LeerReal(texto, pos, valor) && pos == texto.size();
}

}  // namespace lectura
