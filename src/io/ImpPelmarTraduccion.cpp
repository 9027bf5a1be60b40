// Pelmar conditions and formulas in the formula language: names between
// double quotation marks, value lists as "=(...)" with the regional list
// separator and "_" for ranges, connectors as " Y ", " O " and " NO ".
#include <algorithm>

#include "io/ImpPelmar.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"

namespace {

constexpr std::string_view kComparaciones = "<=>";

bool Digito(char c) { return c >= '0' && c <= '9'; }

bool Comparacion(char c) { return kComparaciones.find(c) != std::string_view::npos; }

// A punch character of a multiple list as the code the records store: row 0
// is code 10, "&" row 12, "-" row 11; blanks and separators between the
// characters are passed over (empty).
std::string CodigoPunzon(char c, char separador) {
    if (c == ' ' || c == ',' || c == separador) return {};
    if (c == '0' || c == '.') return "10";
    if (c == '&') return "12";
    if (c == '-') return "11";
    return std::string(1, c);
}

// A single character standing for a categorical value ("." 10, "&" 12, a
// capital letter its number) as that number; any other item unchanged.
std::string ValorDeItem(std::string_view item) {
    // "-" is not among these characters because TraducirLista has already cut the list there as a
    // range mark.
    if (item.size() == 1 && (item[0] == '.' || item[0] == '&' || (item[0] >= 'A' && item[0] <= 'Z')))
        return numfmt::IntToStr(ValorCaracterPelmar(item[0]));
    return std::string(item);
}

}  // namespace

// Walks the text with p, trying a connector and then a term at each position; whichever succeeds
// moves p past what it read and appends to r. If neither fits, the whole result is "0=1", a
// condition that never holds and that LineaBase looks for to report the error.
std::string TImpPelmar::TraducirCondicion(const std::string& condicion) const {
    std::string t = condicion;
    // At the start ":" has no left side to join, so it is read as "-", which gives a plain " NO "
    // while r is empty.
    if (t.starts_with(':')) t[0] = '-';
    // Drops the leading "O " for the same reason, leaving "NO".
    if (t.starts_with("O NO")) t.erase(0, 2);
    std::string r;
    std::size_t p = 0;
    while (p < t.size()) {
        if (!TraducirConector(t, p, r) && !TraducirTermino(t, p, r)) return "0=1";
    }
    return r.empty() ? "0=1" : r;
}

bool TImpPelmar::TraducirConector(std::string_view t, std::size_t& p, std::string& r) const {
    switch (t[p]) {
        case '+': r += " Y "; break;
        case '*': r += " O "; break;
        // Between two terms "-" is "and not": " NO " alone would not compile there.
        case '-': r += r.empty() ? " NO " : " Y NO "; break;
        case ':': r += " O NO "; break;
        default:
            // "NO " without a blank before it serves the start of the text. When none of these
            // fits, p and r are untouched, so TraducirTermino can try the same position.
            for (std::string_view copiado : {" Y ", " O ", "NO ", " NO"}) {
                if (t.substr(p).starts_with(copiado)) {
                    r += copiado;
                    p += copiado.size();
                    return true;
                }
            }
            return false;
    }
    ++p;
    return true;
}

// Reads a variable as a name first and as a column number second, so a variable whose name is made
// of digits wins over the column. p moves only on success.
bool TImpPelmar::TraducirReferencia(std::string_view t, std::size_t& p, int& variable) const {
    // The name runs to the bracket or comparison sign, not to a connector, so "A-B(1)" is looked
    // up as "A-B". Without such a sign the search gives npos and min turns it into the end of the
    // text.
    const std::size_t fin = std::min(t.find_first_of("(<=>", p), t.size());
    if (fin > p) {
        variable = IndiceVariablePelmar(t.substr(p, fin - p));
        if (variable >= 0) {
            p = fin;
            return true;
        }
    }
    std::size_t q = p;
    // The quotation mark before a column is optional: "'25(1)" and "25(1)" both refer to column
    // 25.
    if (q < t.size() && t[q] == '\'') ++q;
    const std::size_t cifras = q;
    while (q < t.size() && Digito(t[q])) ++q;
    int columna = 0;
    if (!NumeroNatural(t.substr(cifras, q - cifras), columna)) return false;
    variable = VariableEnColumna(columna);
    if (variable < 0) return false;
    p = q;
    return true;
}

// Accepts three forms: a formula in parentheses, a variable followed by a comparison sign, and a
// variable with its list of values. A comparison is therefore built in two steps: for "EDAD>(30)"
// one call takes "EDAD>" and the next takes "(30)".
bool TImpPelmar::TraducirTermino(std::string_view t, std::size_t& p, std::string& r) const {
    if (t[p] == '(') {
        // The first ")" closes the group, so the formula cannot hold parentheses of its own.
        const std::size_t cierre = t.find(')', p);
        if (cierre == std::string_view::npos) return false;
        const std::string formula = TraducirExpresion(std::string(t.substr(p + 1, cierre - p - 1)));
        // "0" is what TraducirExpresion returns for a formula with an operand it cannot read.
        if (formula == "0") return false;
        r += "(" + formula + ")";
        p = cierre + 1;
        // A group may end the condition, as the right side of a comparison, or stand just before a
        // comparison sign, as its left side.
        if (p == t.size()) return true;
        if (!Comparacion(t[p])) return false;
        r += t[p++];
        return true;
    }
    int variable = -1;
    std::size_t q = p;
    if (!TraducirReferencia(t, q, variable) || q >= t.size()) return false;
    if (Comparacion(t[q])) {
        r += NombreEntreComillas(variable) + t[q];
        p = q + 1;
        return true;
    }
    if (t[q] != '(') return false;
    const std::size_t cierre = t.find(')', q);
    if (cierre == std::string_view::npos) return false;
    // With ";" as list separator, SEXO(1,3-5) on a categorical variable becomes "SEXO"=(1;3_5).
    r += NombreEntreComillas(variable) + "=(" + TraducirLista(variable, t.substr(q + 1, cierre - q - 1)) + ")";
    p = cierre + 1;
    return true;
}

std::string TImpPelmar::TraducirLista(int variable, std::string_view lista) const {
    const char separador = TMisc::SeparadorLista().front();
    std::string r;
    // In a multiple variable each character is a punch, so "-" is code 11 here and a range mark
    // below: "1 0&" gives 1;10;12.
    if (Tipo(variable) == tipo_pelmar::kMultiple) {
        for (char c : lista) {
            const std::string codigo = CodigoPunzon(c, separador);
            if (codigo.empty()) continue;
            if (!r.empty()) r += separador;
            r += codigo;
        }
        return r;
    }
    // Items cut at the separators and range marks, each rewritten alone.
    std::size_t inicio = 0;
    // Runs one step past the last character so that the end of the list closes the last item too.
    for (std::size_t i = 0; i <= lista.size(); ++i) {
        if (i < lista.size() && lista[i] != ',' && lista[i] != separador && lista[i] != '-') continue;
        r += ValorDeItem(lista.substr(inicio, i - inicio));
        if (i < lista.size()) r += lista[i] == '-' ? '_' : separador;
        inicio = i + 1;
    }
    return r;
}

// Cuts the formula at its operators and copies them between the translated operands. A single
// operand that fails turns the whole result into "0"; a leading sign does so as well, since the
// operand before it is empty.
std::string TImpPelmar::TraducirExpresion(const std::string& formula) const {
    std::string r;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i <= formula.size(); ++i) {
        if (i < formula.size() && std::string_view("*+-/^").find(formula[i]) == std::string_view::npos) continue;
        const std::string operando = TraducirOperando(std::string_view(formula).substr(inicio, i - inicio));
        if (operando.empty()) return "0";
        r += operando;
        if (i < formula.size()) r += formula[i];
        inicio = i + 1;
    }
    return r;
}

std::string TImpPelmar::TraducirOperando(std::string_view operando) const {
    const std::string_view limpio = SinBlancos(operando);
    if (limpio.empty()) return {};
    const char decimal = TMisc::SeparadorDecimal().front();
    std::string numero(limpio);
    std::replace(numero.begin(), numero.end(), ',', decimal);
    double valor = 0;
    // Numbers are tried before names, so an operand that reads as a number never refers to a
    // variable. "2,5" is returned as "2.5" when the decimal separator is a point.
    if (numfmt::ParseNumber(numero, decimal, valor)) return numero;
    // Looks up the text as written, not the copy whose commas were replaced.
    const int v = IndiceVariablePelmar(limpio);
    const int tipo = v < 0 ? 0 : Tipo(v);
    if (tipo == tipo_pelmar::kNumerica || tipo == tipo_pelmar::kOrdinal || tipo == tipo_pelmar::kExpresion)
        return NombreEntreComillas(v);
    return {};
}
