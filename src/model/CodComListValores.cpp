// Checks of typed value texts and the conversions between multiple values and
// strings of 0/1 flags.
#include <algorithm>
#include <string_view>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

// Limit for checking a list and for removing its repeats; the conversions to flags use the next
// one.
constexpr int kMaxEnterosValidos = 1025;
constexpr int kMaxEnterosMultiple = 1024;

using Lector = bool (*)(std::string_view, int&, double&);

// The text, less its leading blanks, is entirely what leer reads.
template <typename Leer>
bool TextoCompleto(const std::string& texto, Leer leer) {
    // Trimming works in place, so it is done on a copy, and pos then refers to the trimmed text.
    std::string t = texto;
    RecortarIzquierda(t);
    int pos = 1;
    // Positions count from 1, so a full read of "12" ends at 3, one past its length.
    return leer(std::string_view(t), pos) && pos == static_cast<int>(t.size()) + 1;
}

// Wraps the reader so that TextoCompleto sees only text and position, while the value goes out
// through the reference.
bool ValorCompleto(const std::string& texto, Lector leer, double& valor) {
    return TextoCompleto(texto, [&](std::string_view t, int& pos) { return leer(t, pos, valor); });
}

bool ValorCompleto(const std::string& texto, Lector leer) {
    double valor = 0.0;
    return ValorCompleto(texto, leer, valor);
}

// The integers of a value; false when it does not read from its start.
bool Enteros(std::string_view texto, int maximo, std::vector<double>& valores, int& pos) {
    int cuenta = maximo;
    return TEvaluador::LeerListaEnteros(texto, pos, valores, cuenta);
}

// Drops the final position, so callers of this form accept a list followed by other text.
bool Enteros(const std::string& texto, int maximo, std::vector<double>& valores) {
    int pos = 1;
    return Enteros(texto, maximo, valores, pos);
}

// A separator of 0 means none: three flags are "000", or "0,0,0" with a comma.
std::string Ceros(int n, char separador) {
    std::string texto;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && separador != 0) texto += separador;
        texto += '0';
    }
    return texto;
}

// Flag i (0-based) of a text of flags joined by the separator.
void Marcar(std::string& flags, int i, char separador) {
    // With a separator each flag takes two characters, so flag 2 of "0,0,0" is at offset 4. An
    // index past the end is ignored.
    const std::size_t pos = static_cast<std::size_t>(separador != 0 ? 2 * i : i);
    if (pos < flags.size()) flags[pos] = '1';
}

// Writes with the workspace's list and decimal separators; no values give an empty text.
std::string Unir(const std::vector<double>& valores) {
    const char decimal = CurrentWorkspace().Regional.decimal;
    std::string texto;
    for (double x : valores) {
        if (!texto.empty()) texto += CurrentWorkspace().Regional.list;
        texto += numfmt::FloatToStr(x, decimal);
    }
    return texto;
}

// The flag text padded with "0" to n flags (cut there too when cortar).
std::string Ajustar(std::string flags, std::size_t n, bool cortar) {
    if (flags.size() < n) flags.append(n - flags.size(), '0');
    if (cortar && flags.size() > n) flags.resize(n);
    return flags;
}

}  // namespace

bool EsTextoEntero(const std::string& texto) { return ValorCompleto(texto, TEvaluador::LeerEntero); }

bool EsTextoListaEnteros(const std::string& texto) {
    std::vector<double> valores;
    return TextoCompleto(texto,
                         [&](std::string_view t, int& pos) { return Enteros(t, kMaxEnterosValidos, valores, pos); });
}

bool EsTextoFecha(const std::string& texto) { return ValorCompleto(texto, TEvaluador::LeerFecha); }

bool EsTextoHora(const std::string& texto) { return ValorCompleto(texto, TEvaluador::LeerHora); }

bool EsTextoNumeroValido(const std::string& texto, int variable) {
    std::string t = texto;
    // A number may start with its comma: ",5" is checked as "0,5". The comma alone is accepted
    // before the variable is looked at.
    if (!t.empty() && t.front() == ',') {
        if (t.size() == 1) return true;
        t.insert(0, "0");
    }
    // In the same way "-,5" becomes "-0,5", with the zero placed after the sign.
    if (t.size() > 2 && t[0] == '-' && t[1] == ',') t.insert(1, "0");
    double valor = 0.0;
    if (!ValorCompleto(t, TEvaluador::LeerReal, valor)) return false;
    // The value -1 asks only whether the text is a number, without the limits of a particular
    // variable.
    if (variable == -1) return true;
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v) return false;
    // The digits on each side have to fit the variable's declared length and decimals.
    return TMisc::DigitosEnteros(valor) <= v->Longitud && TMisc::DigitosDecimales(valor) <= v->Decimales();
}

bool ValorTextoValido(const std::string& texto, int variable) {
    // These texts pass before the type is looked up, so they are valid for every variable, even
    // for an index outside the study.
    if (texto.empty() || texto == "+" || texto == " " || texto == "&" || texto == "-" || texto == "," || texto == ".")
        return true;
    // An index outside the study has type -1 and ends in the default. Virtual variables are
    // checked as lists, like multiple ones, and expressions as numbers.
    switch (codcom::TipoDeVariable(variable)) {
        case codcom::kCategoria: return EsTextoEntero(texto);
        case codcom::kMultiple:
        case codcom::kVirtual: return EsTextoListaEnteros(texto);
        case codcom::kMetrica:
        case codcom::kOrdinal:
        case codcom::kExpresion: return EsTextoNumeroValido(texto, variable);
        case codcom::kTexto: return true;
        case codcom::kFecha: return EsTextoFecha(texto);
        case codcom::kHora: return EsTextoHora(texto);
        default: return false;
    }
}

void NormalizarHora(std::string& texto) {
    double hora = 0.0;
    // A text that is not entirely a time is replaced by midnight rather than left as it was.
    if (!ValorCompleto(texto, TEvaluador::LeerHora, hora)) {
        texto = "00:00:00";
        return;
    }
    int h = 0;
    int m = 0;
    int s = 0;
    int ms = 0;
    DecodificarHora(hora, h, m, s, ms);
    // Parts left out come back as zeros, so "9:5" becomes "09:05:00".
    texto = EnteroConCeros(h, 2) + ":" + EnteroConCeros(m, 2) + ":" + EnteroConCeros(s, 2);
}

// Flags follow the order of the variable's codes. An unknown variable gives an empty text, whereas
// a special or unreadable value gives all zeros.
std::string ValorMultipleABinario(int variable, const std::string& valor, char separador) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v) return {};
    std::string flags = Ceros(v->NumCodigos(), separador);
    std::vector<double> valores;
    if (codcom::EsEspecial(valor) || !Enteros(valor, kMaxEnterosMultiple, valores)) return flags;
    TIntegerList codigos;
    for (double x : valores) {
        v->Codigos().CodigosDeNumero(x, codigos);
        // A number that matches several codes sets only the flag of the first, and one that
        // matches none sets nothing.
        if (codigos.Count() > 0) Marcar(flags, codigos.Primero(), separador);
    }
    return flags;
}

// Here the number itself chooses the flag, not the index of its code: with n = 5 and no separator,
// a defined 3 gives "00100".
std::string ValorMultipleABinarioPorNumero(int variable, int n, const std::string& valor, char separador) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v) return {};
    std::string flags = Ceros(n, separador);
    std::vector<double> valores;
    if (codcom::EsEspecial(valor) || !Enteros(valor, kMaxEnterosMultiple, valores)) return flags;
    TIntegerList codigos;
    for (double x : valores) {
        // Numbers outside 1 to n have no flag. The test is made on the double, before the
        // conversion to int.
        if (x < 1 || x > n) continue;
        v->Codigos().CodigosDeNumero(x, codigos);
        // The code found is not used as the index; it only shows that the variable defines the
        // number.
        if (codigos.Count() > 0) Marcar(flags, static_cast<int>(x) - 1, separador);
    }
    return flags;
}

// Character i stands for code i, so the flags have to come without separators. With definitions 1,
// 2 and 3_7, "101" gives 1 and 3.
std::string BinarioAValorMultiple(int variable, const std::string& flags) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v) return "&";
    // Short texts are filled with zeros and long ones cut, so that no index past the last code
    // reaches DefinicionCodigo.
    const std::string ajustado = Ajustar(flags, static_cast<std::size_t>(v->NumCodigos()), true);
    if (ajustado.find('1') == std::string::npos) return "&";
    std::vector<double> valores;
    for (std::size_t i = 0; i < ajustado.size(); ++i) {
        if (ajustado[i] != '1') continue;
        const std::string texto = v->DefinicionCodigo(static_cast<int>(i));
        std::string_view definicion = texto;
        // A range open at the low end is represented by its high bound: "_5" gives 5, while "3_7"
        // gives 3.
        if (!definicion.empty() && definicion.front() == '_') definicion.remove_prefix(1);
        int pos = 1;
        double x = 0.0;
        // A definition that does not start with an integer adds nothing, so the result can be
        // empty although a flag was set.
        if (TEvaluador::LeerEntero(definicion, pos, x)) valores.push_back(x);
    }
    return Unir(valores);
}

// Answers with the flags' positions counted from 1, so "0110" gives 2 and 3. No definition is
// looked up, which is why flags beyond the number of codes can be kept.
std::string BinarioAValorMultiplePorNumero(int variable, const std::string& flags) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v) return "&";
    const std::string ajustado = Ajustar(flags, static_cast<std::size_t>(v->NumCodigos()), false);
    std::vector<double> posiciones;
    for (std::size_t i = 0; i < ajustado.size(); ++i) {
        if (ajustado[i] == '1') posiciones.push_back(static_cast<double>(i + 1));
    }
    return posiciones.empty() ? "&" : Unir(posiciones);
}

// The first appearance keeps its place: 3, 1, 3 becomes 3, 1. The text is rebuilt from the numbers
// read, so anything after the list is lost, and a text that does not read is emptied.
void QuitarRepetidosMultiple(std::string& valor) {
    std::vector<double> valores;
    if (!Enteros(valor, kMaxEnterosValidos, valores)) {
        valor.clear();
        return;
    }
    std::vector<double> unicos;
    for (double x : valores) {
        if (std::find(unicos.begin(), unicos.end(), x) == unicos.end()) unicos.push_back(x);
    }
    valor = Unir(unicos);
}
