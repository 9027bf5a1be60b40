// Table contrasts of a variable: the stored record, the formula parse and its check.
#include <algorithm>
#include <string_view>

#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

enum TipoOperando { kNumero = 0, kCodigo = 1, kEstadistico = 2, kNombre = 3, kPosicion = 4 };

// Highest statistic number that ContrasteValido lets through.
constexpr int kMaxEstadistico = 23;
// Bytes after the type that Definir also sets to zero.
constexpr std::size_t kCerosTras = 8;

// valor is -1 where the text alone identifies the operand, as for code letters and names, and
// kValorAusente for a number that could not be read.
struct Operando {
    TipoOperando tipo;
    std::string texto;  // what follows the letter (the whole number for kNumero)
    double valor;
};

bool EsDigitoAscii(char c) { return c >= '0' && c <= '9'; }
// Upper case alone counts, which is why the callers upper-case the formula before the scan.
bool EsLetra(char c) { return c >= 'A' && c <= 'Z'; }
bool EsLetraCodigo(char c) { return c >= 'A' && c <= 'E'; }
bool EsOperador(char c) { return std::string_view("#%*+-/").find(c) != std::string_view::npos; }

// Digits as an integer, saturating; 0 for none.
double ValorDigitos(std::string_view texto) {
    double valor = 0.0;
    // The limit is applied at each digit, so "12" goes 1, 12, while "99999999999" stays at
    // 2147483647 and still fits a 32-bit integer.
    for (char c : texto) valor = std::min(valor * 10.0 + (c - '0'), 2147483647.0);
    return valor;
}

// Returns the run of characters that satisfy pred, possibly empty, and leaves i on the first one
// that does not, or at the end.
template <class Pred>
std::string LeerMientras(const std::string& f, std::size_t& i, Pred pred) {
    std::size_t inicio = i;
    while (i < f.size() && pred(f[i])) ++i;
    return f.substr(inicio, i - inicio);
}

// Reads the operand at i (moving past it); false when no operand starts there.
bool LeerOperando(const std::string& f, std::size_t& i, Operando& op) {
    // i must be inside the formula; RecorrerFormula checks that before it calls.
    char c = f[i];
    if (EsDigitoAscii(c)) {
        op.tipo = kNumero;
        // The run takes commas and points alike, and ParseNumber then judges it with the regional
        // decimal sign. A run it refuses still counts as an operand. A number has to begin with a
        // digit, so ".5" is not one.
        op.texto = LeerMientras(f, i, [](char x) { return EsDigitoAscii(x) || x == ',' || x == '.'; });
        if (!numfmt::ParseNumber(op.texto, CurrentWorkspace().Regional.decimal, op.valor)) op.valor = kValorAusente;
        return true;
    }
    ++i;
    switch (c) {
    case 'C':
        op.tipo = kCodigo;
        // Either a run of the letters A to E or a run of digits, so "C1C2" is two operands.
        if (i < f.size() && EsLetraCodigo(f[i])) {
            // "CAB" gives the text "AB" and the value -1, whereas "C12" gives the text "12" and
            // the value 12.
            op.texto = LeerMientras(f, i, EsLetraCodigo);
            op.valor = -1.0;
        } else {
            op.texto = LeerMientras(f, i, EsDigitoAscii);
            op.valor = ValorDigitos(op.texto);
        }
        return true;
    case 'S':
    case 'I':
        op.tipo = c == 'S' ? kEstadistico : kPosicion;
        op.texto = LeerMientras(f, i, EsDigitoAscii);
        op.valor = ValorDigitos(op.texto);
        return true;
    case 'N':
        op.tipo = kNombre;
        // The name runs to the first character that is not a letter, a digit or "_": "NTOTAL_1+C2"
        // gives "TOTAL_1".
        op.texto = LeerMientras(f, i, [](char x) { return EsLetra(x) || EsDigitoAscii(x) || x == '_'; });
        op.valor = -1.0;
        return true;
    default:
        // Undoes the step over the letter, so i stays on the character that could not be read.
        --i;
        return false;
    }
}

// Scans an upper-cased formula, handing each operator and operand to the
// callbacks; stops when either answers false or at a character that is
// neither. True when the whole formula was read.
template <class FOperador, class FOperando>
bool RecorrerFormula(const std::string& f, FOperador alOperador, FOperando alOperando) {
    // Each turn moves i forward or returns, so the scan ends. A blank is neither operator nor
    // operand: "C1 + C2" stops after C1 with false. An empty formula counts as fully read.
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '(' || c == ')') {
            // Parentheses are skipped without a check of their pairing and reach neither callback.
            ++i;
        } else if (EsOperador(c)) {
            ++i;
            if (!alOperador(c)) return false;
        } else {
            Operando op{};
            if (!LeerOperando(f, i, op) || !alOperando(op)) return false;
        }
    }
    return true;
}

// True when the text equals the whole definition or one of its elements. The match is exact and
// ranges are not opened, so "5" is not found in "4_6".
bool ElementoIgual(const std::string& definicion, const std::string& texto) {
    if (definicion == texto) return true;
    const std::string separador = TInfo::SeparadorLista();
    std::string_view resto = definicion;
    while (true) {
        std::size_t p = resto.find(separador);
        // Compared before the test for the end, because with p at npos the substring is the last
        // element, which would otherwise be left out.
        if (resto.substr(0, p) == texto) return true;
        if (p == std::string_view::npos) return false;
        resto.remove_prefix(p + separador.size());
    }
}

// Searches the contrasts of every variable in the environment, not just those of the one being
// checked. Case is ignored because the name comes from an upper-cased formula. Without an
// environment no name is known.
bool EsNombreDeContraste(const std::string& nombre) {
    const TEntornoVariables* entorno = EntornoVariables();
    if (!entorno) return false;
    for (int v = 0; v < entorno->NumVariables(); ++v) {
        const TVariable* variable = entorno->Variable(v);
        if (!variable) continue;
        for (int c = 0; c < variable->NumContrastes(); ++c)
            if (cp1252::EqualNoCase(variable->NombreContraste(c), nombre)) return true;
    }
    return false;
}

void CopiarCampoCorto(std::array<char, TContraste::kTamRegistro>& registro, std::size_t pos,
                      const std::string& texto, std::size_t maximo) {
    // The text is encoded before it is cut, so that maximo and the length byte count stored bytes.
    // Bytes behind a short text are left as they are; Definir has zeroed them beforehand.
    std::string bytes = cp1252::Encode(texto);
    if (bytes.size() > maximo) bytes.resize(maximo);
    registro[pos] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), registro.begin() + static_cast<std::ptrdiff_t>(pos + 1));
}

std::string CampoCorto(const std::array<char, TContraste::kTamRegistro>& registro, std::size_t pos) {
    // Read as unsigned, or a length above 127 could turn negative.
    auto n = static_cast<std::uint8_t>(registro[pos]);
    return cp1252::Decode(std::string_view(registro.data() + pos + 1, n));
}

}  // namespace

void TContraste::Definir(const std::string& nombre, const std::string& formula, std::uint8_t tipo) {
    // Clearing comes first, so that nothing of a longer earlier name or formula stays behind the
    // new one. Bytes after the cleared stretch keep their contents.
    std::fill(Registro.begin(), Registro.begin() + kPosTipo + 1 + kCerosTras, '\0');
    CopiarCampoCorto(Registro, 0, nombre, kMaxNombre);
    CopiarCampoCorto(Registro, kPosFormula, formula, kMaxFormula);
    Registro[kPosTipo] = static_cast<char>(tipo);
}

std::string TContraste::Nombre() const { return CampoCorto(Registro, 0); }

std::string TContraste::Formula() const { return CampoCorto(Registro, kPosFormula); }

std::uint8_t TContraste::Tipo() const { return static_cast<std::uint8_t>(Registro[kPosTipo]); }

// Fills the lists in reading order, operators as character codes. The callbacks accept everything,
// so just an unreadable character stops the scan, and the lists then hold the part before it.
void AnalizarFormulaContraste(const std::string& formula, TDoubleList& valores, TIntegerList& tipos,
                              TIntegerList& operadores) {
    valores.Clear();
    tipos.Clear();
    operadores.Clear();
    bool completa = RecorrerFormula(
        cp1252::Upper(formula),
        [&](char c) {
            operadores.Anadir(static_cast<unsigned char>(c));
            return true;
        },
        [&](const Operando& op) {
            valores.Anadir(op.valor);
            tipos.Anadir(op.tipo);
            return true;
        });
    // Gives the first operand a sign of its own, so that operator k belongs to operand k: "C1-C2"
    // has values 1 and 2 and ends with "+", "-". "-C1+C2" already has two of each and is left
    // alone.
    if (completa && operadores.Count() < valores.Count()) operadores.Insertar(0, '+');
}

int TVariable::AnadirContraste(const std::string& nombre, const std::string& formula, std::uint8_t tipo) {
    auto contraste = std::make_unique<TContraste>();
    contraste->Definir(nombre, formula, tipo);
    if (!ListasPropias().contrastes.Add(std::move(contraste))) return 0;
    // Done after the contrast is in the list, because PrepararContraste finds it by index. The
    // lists come from the formula as given, while the record keeps at most kMaxFormula bytes of
    // it.
    PrepararContraste(NumContrastes() - 1, formula);
    modificado_ = true;
    return 1;
}

int TVariable::ModificarContraste(int indice, const std::string& nombre, const std::string& formula,
                                  std::uint8_t tipo) {
    if (indice < 0) return 0;
    // An index at or past the end adds a new contrast instead of failing; a negative one is
    // refused.
    if (indice >= NumContrastes()) return AnadirContraste(nombre, formula, tipo);
    listas_->contrastes.GetItem(indice)->Definir(nombre, formula, tipo);
    PrepararContraste(indice, formula);
    modificado_ = true;
    return 1;
}

void TVariable::BorrarContraste(int indice) {
    if (indice < 0 || indice >= NumContrastes()) return;
    listas_->contrastes.Delete(indice);
    modificado_ = true;
}

std::string TVariable::NombreContraste(int indice) const {
    return indice >= 0 && indice < NumContrastes() ? Listas().contrastes.GetItem(indice)->Nombre() : std::string();
}

std::string TVariable::ExpresionContraste(int indice) const {
    return indice >= 0 && indice < NumContrastes() ? Listas().contrastes.GetItem(indice)->Formula() : std::string();
}

// 0 is the answer for an index out of range, and also for a contrast stored with type 0.
std::uint8_t TVariable::TipoContraste(int indice) const {
    return indice >= 0 && indice < NumContrastes() ? Listas().contrastes.GetItem(indice)->Tipo() : 0;
}

// Rebuilds the three parsed lists, which do not follow the record by themselves: whoever changes
// the formula has to call this too.
void TVariable::PrepararContraste(int indice, const std::string& formula) {
    if (indice < 0 || indice >= NumContrastes()) return;
    TContraste& c = *listas_->contrastes.GetItem(indice);
    AnalizarFormulaContraste(formula, c.Valores, c.Tipos, c.Operadores);
}

void TVariable::ElementosContraste(int indice, TDoubleList& valores, TIntegerList& tipos,
                                   TIntegerList& operadores) const {
    if (indice < 0 || indice >= NumContrastes()) return;
    const TContraste& c = *Listas().contrastes.GetItem(indice);
    // Values are added behind whatever the caller's list already holds, and a bad index changes
    // nothing.
    for (double v : c.Valores.Items()) valores.Anadir(v);
    TIntegerList::CopiarEn(c.Tipos, tipos);
    TIntegerList::CopiarEn(c.Operadores, operadores);
}

void TVariable::CopiarContrastes(TObjectList<TContraste>& lista) const {
    for (int i = 0; i < NumContrastes(); ++i) {
        const TContraste& origen = *Listas().contrastes.GetItem(i);
        auto copia = std::make_unique<TContraste>();
        // The whole record is copied, including bytes that Definir does not write, and the parsed
        // lists are taken over without parsing again. The copies belong to lista, whose earlier
        // entries stay.
        copia->Registro = origen.Registro;
        ElementosContraste(i, copia->Valores, copia->Tipos, copia->Operadores);
        lista.Add(std::move(copia));
    }
}

bool TVariable::ContrasteValido(const std::string& formula) const {
    int operadores = 0;
    int operandos = 0;
    auto operandoValido = [this](const Operando& op) {
        switch (op.tipo) {
        case kCodigo:
            // Letter codes pass without a look at the codes of the variable; digits must equal an
            // element of some definition as text, so "C01" does not match "1".
            if (!op.texto.empty() && EsLetraCodigo(op.texto[0])) return true;
            for (int i = 0; i < NumCodigos(); ++i)
                if (ElementoIgual(DefinicionCodigo(i), op.texto)) return true;
            return false;
        case kPosicion:
            // Positions count from 1: with three codes, I1 to I3 pass and I0 does not.
            return op.valor >= 1 && op.valor <= NumCodigos();
        case kNombre:
            return EsNombreDeContraste(op.texto);
        case kEstadistico:
            // S0 to S23 pass. The text is tested as well because a bare "S" also has the value 0.
            return !op.texto.empty() && op.valor <= kMaxEstadistico;
        case kNumero:
            return true;
        }
        return false;
    };
    bool completa = RecorrerFormula(
        cp1252::Upper(formula),
        [&](char) {
            ++operadores;
            return true;
        },
        [&](const Operando& op) {
            ++operandos;
            return operandoValido(op);
        });
    // The extra operand is the first one without a sign: "C1-C2" has 2 operands and 1 operator,
    // "-C1+C2" has 2 and 2, and "C1C2" fails with 2 and 0. Counts alone are compared, so an empty
    // formula passes with 0 and 0.
    return completa && (operandos == operadores || operandos == operadores + 1);
}
