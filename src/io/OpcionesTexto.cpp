/*
 * Checks the options of a text import, cuts lines into fields and decides what class of value a
 * field holds. FinCampo finds where a delimited field ends, the Cortar template in the header
 * walks the line with it, and LimpiarCampo trims and unquotes what Recorrer passes on. The number,
 * list, date and time readings count positions from 1, so a text of n characters is fully read
 * when pos ends at n + 1. Only the default options and AjustarSeparadores look at the regional
 * profile; the rest depends on its arguments alone.
 */
#include "io/OpcionesTexto.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "formula/Evaluador.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxPrimeraLinea = 999;
constexpr int kMaxTamFijo = 2048;
constexpr int kMaxCodigosLista = 1 << 20;
constexpr int kMaxCodigosAjuste = 76;
// Fewer than 2^53: such a mantissa is held exactly as a double.
constexpr int kMaxDigitosSimples = 15;

// The cast matters where char is signed: bytes of accented UTF-8 characters are 128 or more and
// would otherwise be negative and count as blank.
bool Blanco(char c) { return static_cast<unsigned char>(c) < 33; }

// The size test keeps a lone quote from serving as both the opening and the closing one.
bool Envuelto(std::string_view s, char comilla) { return s.size() >= 2 && s.front() == comilla && s.back() == comilla; }

// A number followed by anything else is refused: "12,5" has 4 characters, so pos must end at 5.
bool TodoNumero(std::string_view v, char decimal) {
    int pos = 1;
    double x = 0.0;
    return TEvaluador::LeerRealSep(v, pos, x, decimal) && pos == static_cast<int>(v.size()) + 1;
}

}  // namespace

OpcionesTexto OpcionesTextoPorDefecto() {
    OpcionesTexto o;
    const RegionalProfile& r = CurrentWorkspace().Regional;
    o.decimal = r.decimal;
    o.lista = r.list;
    return o;
}

CampoOpciones ValidarOpcionesTexto(const OpcionesTexto& o, std::string& mensaje) {
    if (o.primeraLinea <= 0) {
        mensaje = "La primera línea debe estar entre 1 - " + std::to_string(kMaxPrimeraLinea);
        return CampoOpciones::PrimeraLinea;
    }
    if (o.lineaNombres >= o.primeraLinea) {
        mensaje = "La primera línea debe ser mayor que la línea de nombres de variables";
        return CampoOpciones::LineaNombres;
    }
    if (!o.tamanoFijo && o.separador.empty()) {
        mensaje = "Debe definir un separador de columnas";
        return CampoOpciones::Otro;
    }
    if (o.tamanoFijo && (o.tamFijo < 1 || o.tamFijo > kMaxTamFijo)) {
        mensaje = "El tamaño fijo debe estar entre 1 - " + std::to_string(kMaxTamFijo);
        return CampoOpciones::TamanoFijo;
    }
    if (o.decimal == o.lista) {
        mensaje = "El separador de listas y el de decimales no pueden ser iguales.";
        return CampoOpciones::Decimales;
    }
    // Clears whatever an earlier refusal left in the caller's string.
    mensaje.clear();
    return CampoOpciones::Ninguno;
}

// The result points into campo or into escrito, so it holds only while both live and escrito is
// not written again.
std::string_view LimpiarCampo(std::string_view campo, char comillas, std::string& escrito) {
    std::size_t inicio = 0;
    std::size_t fin = campo.size();
    while (inicio < fin && Blanco(campo[inicio])) ++inicio;
    while (fin > inicio && Blanco(campo[fin - 1])) --fin;
    std::string_view s = campo.substr(inicio, fin - inicio);
    char comilla = 0;
    // Wrapping double quotes are removed whatever the option says; single ones only when they are
    // the chosen quote.
    if (Envuelto(s, '"')) comilla = '"';
    else if (comillas == '\'' && Envuelto(s, '\'')) comilla = '\'';
    if (comilla == 0) return s;
    s = s.substr(1, s.size() - 2);
    if (s.find(comilla) == std::string_view::npos) return s;
    escrito.clear();
    escrito.reserve(s.size());
    // Copies the first quote of a pair and skips the second: a""b becomes a"b, while a single
    // inner quote stays as it is.
    for (std::size_t i = 0; i < s.size(); ++i) {
        escrito += s[i];
        if (s[i] == comilla && i + 1 < s.size() && s[i + 1] == comilla) ++i;
    }
    return escrito;
}

std::string LimpiarCampo(std::string_view campo, char comillas) {
    std::string escrito;
    // The view may point into the local escrito, so it is copied into a string before that is
    // destroyed.
    return std::string(LimpiarCampo(campo, comillas, escrito));
}

// Answers the index of the next separator outside quotes, or the line's size. With ';' and double
// quotes, "a;b";c gives 5, since the one at 2 is inside. A doubled quote flips dentro twice and
// changes nothing; an unclosed one takes the rest of the line.
std::size_t PartidorLinea::FinCampo(std::string_view linea, std::size_t desde) const {
    const std::string& sep = o_.separador;
    const char comillas = o_.comillas;
    bool dentro = false;
    if (sep.size() == 1) {
        const char s = sep[0];
        for (std::size_t i = desde; i < linea.size(); ++i) {
            const char c = linea[i];
            if (comillas != 0 && c == comillas) dentro = !dentro;
            else if (c == s && !dentro) return i;
        }
        return linea.size();
    }
    // Reached when the separator is not one byte long: the first byte is compared before the
    // whole, and an empty separator never matches, leaving the rest of the line as one field.
    for (std::size_t i = desde; i < linea.size(); ++i) {
        const char c = linea[i];
        if (o_.comillas != 0 && c == o_.comillas) {
            dentro = !dentro;
        } else if (!dentro && !sep.empty() && c == sep[0] &&
                   (sep.size() == 1 || linea.substr(i, sep.size()) == sep)) {
            return i;
        }
    }
    return linea.size();
}

void PartidorLinea::Partir(std::string_view linea, std::vector<std::string>& campos) const {
    campos.clear();
    Recorrer(linea, std::numeric_limits<int>::max(),
             [&](int, std::string campo) { campos.push_back(std::move(campo)); });
}

// Counts through the same cutting as the import, without cleaning the fields, so both agree on the
// columns.
int PartidorLinea::NumeroColumnas(std::string_view linea) const {
    return Cortar(linea, std::numeric_limits<int>::max(), [](int, std::string_view) {});
}

namespace {

// The digits of a plain number as a whole number and its count of decimals.
struct Simple {
    std::uint64_t mantisa = 0;
    int decimales = 0;
    bool negativo = false;
};

// Turns "-12,50" into mantisa 1250, decimales 2 and negativo true. A separator that is a digit or
// the minus would be ambiguous and is refused at once.
bool LeerSimple(std::string_view campo, char decimal, Simple& n) {
    if (decimal == '-' || (decimal >= '0' && decimal <= '9')) return false;
    n.negativo = !campo.empty() && campo.front() == '-';
    std::uint64_t mantisa = 0;
    int digitos = 0;
    // -1 means no separator seen yet; from 0 on, each digit adds one decimal.
    int decimales = -1;
    for (std::size_t i = n.negativo ? 1 : 0; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c >= '0' && c <= '9') {
            // Leading zeros count towards the limit too.
            if (++digitos > kMaxDigitosSimples) return false;
            mantisa = mantisa * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimales >= 0) ++decimales;
        } else if (c == decimal && decimales < 0 && digitos > 0 && i + 1 < campo.size()) {
            // Reached only after a digit and before the last character, so ",5" and "5," are
            // refused.
            decimales = 0;
        } else {
            return false;
        }
    }
    n.mantisa = mantisa;
    n.decimales = std::max(decimales, 0);
    // An empty field or a lone minus has no digits and fails here.
    return digitos > 0;
}

}  // namespace

bool NumeroSimple(std::string_view campo, char decimal, double& valor) {
    // Each power is exact, so one division rounds as reading the text does.
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    Simple n;
    if (!LeerSimple(campo, decimal, n)) return false;
    // For "-12,50" this is 1250, then 12.5 after dividing by 100, and -12.5 with the sign.
    double x = static_cast<double>(n.mantisa);
    if (n.decimales > 0) x /= kPotencias[n.decimales];
    valor = n.negativo ? -x : x;
    return true;
}

// The order decides between classes: number, then list, date and time, with alphanumeric for what
// none of them reads whole. An empty value and a lone "&", "-" or "+" count as numeric.
ClaseValor ClasificarValor(std::string_view v, char decimal, char lista) {
    Simple simple;
    if (v.empty() || v == "&" || v == "-" || v == "+" || LeerSimple(v, decimal, simple) || TodoNumero(v, decimal))
        return ClaseValor::Numerico;
    int pos = 1;
    std::vector<double> valores;
    int cuenta = kMaxCodigosLista;
    if (TEvaluador::LeerListaEnterosSep(v, pos, valores, cuenta, lista) && pos == static_cast<int>(v.size()) + 1) {
        // Codes must fit a non-negative 32-bit integer; one outside makes the value alphanumeric
        // without trying it as a date or time.
        const bool enRango = std::all_of(valores.begin(), valores.begin() + cuenta, [](double x) {
            return x >= 0.0 && x <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
        });
        return enRango ? ClaseValor::Multiple : ClaseValor::Alfanumerico;
    }
    double x = 0.0;
    pos = 1;
    if (TEvaluador::LeerFecha(v, pos, x) && pos == static_cast<int>(v.size()) + 1) return ClaseValor::Fecha;
    pos = 1;
    if (TEvaluador::LeerHora(v, pos, x) && pos == static_cast<int>(v.size()) + 1) return ClaseValor::Hora;
    return ClaseValor::Alfanumerico;
}

// A decimal match returns at once, so a field has one kind of separator changed, not both. The
// reading need not reach the end of the field, yet the replacement covers every occurrence in it.
std::string AjustarSeparadores(std::string campo, char decimal, char lista) {
    const RegionalProfile& r = CurrentWorkspace().Regional;
    int pos = 1;
    double x = 0.0;
    if (decimal != r.decimal && campo.find(decimal) != std::string::npos &&
        TEvaluador::LeerRealSep(campo, pos, x, decimal)) {
        std::replace(campo.begin(), campo.end(), decimal, r.decimal);
        return campo;
    }
    // The decimal attempt may have moved the position, so the list is read from the start again.
    pos = 1;
    std::vector<double> valores;
    int cuenta = kMaxCodigosAjuste;
    if (lista != r.list && campo.find(lista) != std::string::npos &&
        TEvaluador::LeerListaEnterosSep(campo, pos, valores, cuenta, lista))
        std::replace(campo.begin(), campo.end(), lista, r.list);
    return campo;
}
