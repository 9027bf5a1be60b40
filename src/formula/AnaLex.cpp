/*
 * Splits formula text into tokens and translates formulas between the language keywords and the
 * internal ones. Iniciar turns the UTF-8 source into an upper-case scan with one byte per
 * character, and each SiguienteToken call reads one token from it into the state e_, where the
 * previous token decides what "+" and "-" mean. Keyword and signature tables are static, shared by
 * all scanners, filled on first use and kept until their load functions run again. The translators
 * run the same scanner and replace only the keywords and special quoted words, copying the rest
 * from the source.
 */
#include "formula/AnaLex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "formula/MensajesError.h"
#include "formula/PalabrasClave.h"
#include "formula/TextosFormula.h"
#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/TextosIdioma.h"
#include "study/Workspace.h"

namespace {

// Positions in the text lists, which must keep this layout: 19 to 87 are keyword names, 88 to 93
// are words translated when they appear as quoted strings, and 94 to 159 are function signatures.
constexpr int kPrimerNombre = 19;
constexpr int kUltimoNombre = 87;
constexpr int kPrimeraPalabra = 88;
constexpr int kUltimaPalabra = 93;
constexpr int kPrimeraFirma = 94;
constexpr int kUltimaFirma = 159;
constexpr int kPosicionY = 87;
constexpr int kPosicionO = 59;
// Rest of the text that a keyword lookup compares with.
constexpr std::size_t kMaxRestoPalabra = 1000;
// Nesting of the look-ahead after chains of "-".
constexpr int kMaxProfundidad = 32;
// Date and time parts of more than six digits are refused.
constexpr int kMaxParteFecha = 999999;

// Keyword entries in the order of entry: list position and token code.
struct Entrada {
    int posicion;
    std::uint8_t token;
};

// The order counts, because a lookup stops at the first name the text starts with. If a name AB
// stood ahead of ABC, the text ABC would match AB, find a letter after it and come out as an
// identifier. Position 65 has no entry, so its text is never registered as a keyword.
constexpr std::array<Entrada, 68> kEntradas = {{
    {19, 54},  {20, 68},  {21, 69},  {22, 86},  {23, 91},  {30, 127}, {31, 128}, {24, 108}, {25, 109},
    {26, 110}, {27, 111}, {28, 112}, {29, 113}, {34, 70},  {32, 129}, {33, 75},  {35, 77},  {36, 125},
    {37, 126}, {38, 119}, {39, 96},  {40, 72},  {41, 87},  {42, 116}, {43, 78},  {44, 115}, {45, 79},
    {48, 88},  {47, 121}, {46, 55},  {49, 58},  {51, 71},  {50, 90},  {55, 73},  {54, 89},  {53, 122},
    {52, 57},  {56, 35},  {57, 80},  {58, 93},  {59, 36},  {60, 59},  {61, 130}, {62, 81},  {63, 83},
    {64, 82},  {66, 74},  {67, 92},  {68, 118}, {70, 123}, {71, 124}, {72, 117}, {73, 120}, {69, 97},
    {74, 84},  {82, 76},  {75, 102}, {76, 103}, {77, 104}, {78, 105}, {79, 106}, {80, 107}, {81, 85},
    {83, 98},  {84, 99},  {85, 100}, {86, 101}, {87, 37},
}};

// Signatures left out of the calculator's list.
constexpr std::array<int, 7> kFirmasOcultas = {98, 110, 113, 117, 137, 144, 145};

struct PalabraClave {
    std::string nombre;  // Windows-1252
    std::uint8_t token;
};

// Per first letter A..Z, the names in the order of entry.
using TablaPalabrasClave = std::array<std::vector<PalabraClave>, 26>;

struct Tablas {
    bool cargadas = false;
    std::array<TablaPalabrasClave, 2> palabras;
    bool firmasCargadas = false;
    std::vector<std::string> firmas;
};

Tablas& TablasLexicas() {
    static Tablas tablas;
    return tablas;
}

// The text list of a table; the Spanish texts while the lists are not loaded.
const std::vector<std::string>& ListaTextos(std::uint8_t tabla) {
    const std::vector<std::string>& lista = tabla == kTablaIdioma ? TextosIdioma() : TextosInternos();
    // A list counts as loaded only when it reaches position 159, the last one asked for, since
    // TextoEn indexes it without a check of its own.
    if (lista.size() > static_cast<std::size_t>(kUltimaFirma)) return lista;
    static const std::vector<std::string> espanol = [] {
        std::vector<std::string> textos;
        RellenarTextosFormula("es", textos);
        return textos;
    }();
    return espanol;
}

const std::string& TextoEn(std::uint8_t tabla, int posicion) {
    return ListaTextos(tabla)[static_cast<std::size_t>(posicion)];
}

void RegistrarPalabraClave(const std::string& nombre, std::uint8_t token, std::uint8_t tabla) {
    std::string bytes = cp1252::Encode(nombre);
    // Names are filed under their first letter, so one that is empty or starts outside A to Z is
    // left out. The name is stored as it stands and compared with the upper-case scan, so one
    // holding letters a to z would never match.
    if (bytes.empty() || bytes[0] < 'A' || bytes[0] > 'Z') return;
    TablasLexicas().palabras[tabla][static_cast<std::size_t>(bytes[0] - 'A')].push_back({bytes, token});
}

const TablaPalabrasClave& TablaDe(std::uint8_t tabla) {
    if (!TablasLexicas().cargadas) CargarPalabrasClave();
    return TablasLexicas().palabras[tabla == kTablaInterna ? kTablaInterna : kTablaIdioma];
}

bool EnRango(int c, int bajo, int alto) { return c >= bajo && c <= alto; }

// Upper-case letters beyond A to Z that names may hold (À Á Ç È É Í Ñ Ò Ó Ú);
// Ç is one because variable names may hold it.
bool EsAcentuada(int c) {
    switch (c) {
        case 192: case 193: case 199: case 200: case 201: case 205: case 209: case 210: case 211: case 218:
            return true;
        default:
            return false;
    }
}

// True for characters that continue a word, which is what stops a keyword from matching inside a
// longer one. "#", "$", "%" and "&" are not among them, so a keyword directly followed by one of
// these is still recognised.
bool EsRompePalabra(int c) { return EnRango(c, '0', '9') || EnRango(c, 'A', 'Z') || c == '_' || EsAcentuada(c); }

bool EsCaracterIdentificador(int c) {
    // 241 is the lower-case ñ, which reaches this test unchanged because Iniciar raises only a to
    // z.
    return EsRompePalabra(c) || c == '#' || c == '$' || c == '%' || c == '&' || c == 241;
}

bool EsDigito(int c) { return EnRango(c, '0', '9'); }

// The keyword that the upper-case bytes start with: the first one under
// their first letter that they start with, unless a character that goes on
// with a word follows it; null when none.
const PalabraClave* PalabraClaveAlInicio(std::string_view resto, std::uint8_t tabla) {
    if (resto.empty() || !EnRango(static_cast<unsigned char>(resto[0]), 'A', 'Z')) return nullptr;
    for (const PalabraClave& p : TablaDe(tabla)[static_cast<std::size_t>(resto[0] - 'A')]) {
        if (!resto.starts_with(p.nombre)) continue;
        if (resto.size() > p.nombre.size() && EsRompePalabra(static_cast<unsigned char>(resto[p.nombre.size()])))
            return nullptr;
        return &p;
    }
    return nullptr;
}

// Characters the scan skips between tokens and inside dates and times.
bool EsBlanco(int c) { return EnRango(c, 0, 32); }

}  // namespace

TAnaLex::TAnaLex() : TAnaLex(CurrentWorkspace().Regional.decimal) {}

// The single offset lets FuenteEntre answer an empty text even before Iniciar is called.
TAnaLex::TAnaLex(char separadorDecimal) : separador_(separadorDecimal) { offsets_.push_back(0); }

// Keeps one scan byte and one source offset per character, plus a final offset for the end. For
// "ñ+1" the scan has 3 bytes and the offsets are 0, 2, 3 and 4, since ñ takes two bytes in UTF-8.
// A character outside Windows-1252 becomes "?". The chosen keyword table is not part of the state
// reset here, so it survives a restart.
bool TAnaLex::Iniciar(std::string_view texto) {
    fuente_.assign(texto);
    scan_.clear();
    offsets_.clear();
    for (std::size_t i = 0; i < fuente_.size();) {
        offsets_.push_back(i);
        int byte = cp1252::ByteOf(cp1252::NextCodePoint(fuente_, i));
        if (byte < 0) byte = '?';
        if (EnRango(byte, 'a', 'z')) byte -= 'a' - 'A';
        scan_.push_back(static_cast<char>(byte));
    }
    offsets_.push_back(fuente_.size());
    e_ = Estado{};
    return true;
}

// Positions count from 1, and anything outside the text gives -1, which belongs to no character
// class; the reading loops rely on this to stop at the end.
int TAnaLex::Car(int p) const {
    if (p < 1 || p > static_cast<int>(scan_.size())) return -1;
    return static_cast<unsigned char>(scan_[static_cast<std::size_t>(p - 1)]);
}

// Takes positions between characters, counted from 0, with the end excluded: in "A+1" the sign
// lies between 1 and 2. The text comes from the source, so its case and its characters beyond
// Windows-1252 are kept.
std::string TAnaLex::FuenteEntre(int inicio, int fin) const {
    const int n = static_cast<int>(scan_.size());
    inicio = std::clamp(inicio, 0, n);
    fin = std::clamp(fin, inicio, n);
    const std::size_t a = offsets_[static_cast<std::size_t>(inicio)];
    return fuente_.substr(a, offsets_[static_cast<std::size_t>(fin)] - a);
}

TTokenLex TAnaLex::TokenActual() const {
    return {e_.token, e_.texto, e_.textoSup, e_.numero, e_.numeroSup, e_.inicio, e_.fin};
}

void TAnaLex::Error(int n) {
    e_.errores.push_back({n, e_.pos, e_.inicio, e_.fin});
    // The error is recorded in any case; recoger_ only decides whether its message text is built
    // too.
    if (!recoger_) return;
    e_.textoErrores += "=> " + numfmt::FloatToStr(e_.pos) + ":" + MensajeError(n) + "\r";
}

void TAnaLex::SaltarBlancos(int& p) const {
    while (EsBlanco(Car(p))) ++p;
}

void TAnaLex::SiguienteToken() {
    // Saved before the new token is read, since "+" and "-" are told apart as marks, signs or
    // operators by what stands before them.
    e_.anterior = e_.token;
    const int n = LongitudTexto();
    SaltarBlancos(e_.pos);
    if (e_.pos <= n && Car(e_.pos) == '{') {
        while (e_.pos <= n && Car(e_.pos) != '}') ++e_.pos;
        ++e_.pos;
    }
    if (e_.pos > n) {
        // An unclosed "{" leaves the position beyond n + 1; it is brought back so that further
        // calls keep answering kTokFin.
        e_.pos = n + 1;
        e_.token = kTokFin;
        e_.inicio = e_.fin = n;
        return;
    }
    e_.inicio = e_.pos - 1;
    const int c = Car(e_.pos);
    if (c == '"') {
        LeerComillas();
    } else if (c == '#' || c == '$' || c == '%' || c == '&') {
        LeerIdentificador();
        // Only a "$" with no identifier character after it ends the formula: "$A" remains an
        // identifier.
        if (e_.texto == "$") e_.token = kTokFin;
        if (e_.texto == "&") e_.token = kTokMarcaNC;
    } else if (c == '-' || EsDigito(c)) {
        LeerRangoNumerico();
    } else if (EnRango(c, 'A', 'Z')) {
        if (!BuscarPalabraClave()) LeerIdentificador();
    } else if (c == '_') {
        LeerRangoAbierto();
    } else if (EsAcentuada(c) || c == 241) {
        LeerIdentificador();
    } else {
        LeerSimbolo(c);
    }
    e_.fin = e_.pos - 1;
}

void TAnaLex::LeerSimbolo(int c) {
    std::uint8_t token = e_.token;
    switch (c) {
        case '(': token = kTokParentAbre; break;
        case ')': token = kTokParentCierra; break;
        case '*': token = kTokProducto; break;
        case ',': token = kTokComa; break;
        case '/': token = kTokDivision; break;
        case ';': token = kTokPuntoComa; break;
        case '@': token = kTokArroba; break;
        case '[': token = kTokCorcheteAbre; break;
        case ']': token = kTokCorcheteCierra; break;
        case '|': token = kTokBarra; break;
        case '+':
            // "+" is a mark right after "(", "<>" or "=", and an addition elsewhere: "A=+" ends in
            // the mark, "A+1" adds.
            token = (e_.anterior == kTokParentAbre || e_.anterior == kTokDistinto || e_.anterior == kTokIgual)
                        ? kTokMarcaNS
                        : kTokSuma;
            break;
        default:
            LeerOperador(c);
            return;
    }
    e_.texto.clear();
    e_.token = token;
    ++e_.pos;
}

// Operators of one or two characters; a lone "!" keeps the previous token, an
// illegal character is reported and skipped.
void TAnaLex::LeerOperador(int c) {
    const int sig = Car(e_.pos + 1);
    std::uint8_t token = e_.token;
    int ancho = 1;
    auto doble = [&](int segundo, std::uint8_t siDoble, std::uint8_t siSimple) {
        if (sig == segundo) {
            token = siDoble;
            ancho = 2;
        } else {
            token = siSimple;
        }
    };
    switch (c) {
        case '.': doble('.', kTokPuntoPunto, kTokPunto); break;
        case ':': doble('=', kTokAsignacion, kTokDosPuntos); break;
        case '=': doble('=', kTokIgualIgual, kTokIgual); break;
        case '>': doble('=', kTokMayorIgual, kTokMayor); break;
        case '<':
            // "<" can be followed by two different second characters, while doble tests only one,
            // so the branch has to be chosen first.
            if (sig == '>') doble('>', kTokDistinto, kTokMenor);
            else doble('=', kTokMenorIgual, kTokMenor);
            break;
        case '!':
            if (sig != '=') {
                ++e_.pos;
                return;
            }
            doble('=', kTokNoIgual, token);
            break;
        default:
            Error(3);
            ++e_.pos;
            return;
    }
    e_.texto.clear();
    e_.token = token;
    e_.pos += ancho;
}

void TAnaLex::LeerIdentificador() {
    const int inicio = e_.pos;
    ++e_.pos;
    while (EsCaracterIdentificador(Car(e_.pos))) ++e_.pos;
    e_.token = kTokIdentificador;
    // Taken from the scan, so names come out in upper case: "edad1" gives EDAD1.
    e_.texto = cp1252::Decode(std::string_view(scan_).substr(static_cast<std::size_t>(inicio - 1),
                                                              static_cast<std::size_t>(e_.pos - inicio)));
}

bool TAnaLex::BuscarPalabraClave() {
    const std::string_view resto =
        std::string_view(scan_).substr(static_cast<std::size_t>(e_.pos - 1)).substr(0, kMaxRestoPalabra);
    const PalabraClave* p = PalabraClaveAlInicio(resto, tabla_);
    if (!p) return false;
    e_.token = p->token;
    e_.texto = cp1252::Decode(p->nombre);
    // The stored name and the scan both use one byte per character, so the name's length is also
    // the number of positions to move.
    e_.pos += static_cast<int>(p->nombre.size());
    return true;
}

// A number, a subtraction or a mark "-", and a range when "_" follows a number.
void TAnaLex::LeerRangoNumerico() {
    LeerNumero();
    if (e_.token != kTokNumero || Car(e_.pos) != '_') return;
    const double inferior = e_.numero;
    ++e_.pos;
    const int c = Car(e_.pos);
    // "3_7" gives a range from 3 to 7, and "3_" one with an open upper end. The number type left
    // behind is that of the last number read, here the upper limit when there is one.
    e_.numeroSup = (c == '-' || EsDigito(c)) ? LeerNumeroConSigno() : kRangoAbiertoSuperior;
    e_.numero = inferior;
    e_.token = kTokRango;
}

void TAnaLex::LeerRangoAbierto() {
    ++e_.pos;
    e_.texto.clear();
    e_.numero = kRangoAbiertoInferior;
    e_.token = kTokRango;
    if (Car(e_.pos) != '"') {
        e_.numeroSup = LeerNumeroConSigno();
        return;
    }
    int p = e_.pos + 1;
    double valor = 0.0;
    if (LeerFechaHora(p, valor)) {
        e_.numeroSup = valor;
        e_.tipoNumero = kNumeroReal;
        e_.pos = Car(p) == '"' ? p + 1 : p;
    } else {
        // The position stays on the quote, so the quoted text is read again as the next token.
        Error(2);
        e_.numeroSup = kRangoAbiertoInferior;
    }
}

void TAnaLex::LeerNumero() {
    e_.texto.clear();
    e_.numero = kRangoAbiertoInferior;
    bool negativo = false;
    if (Car(e_.pos) == '-') {
        // The previous token decides. After an operand, "-" subtracts, so "A-1" gives three
        // tokens. After a comparison with "=", "==", "<>" or "!=" it is a mark unless an operand
        // follows: "A=-" ends in the mark, while "A=-1" ends in the number -1. Anywhere else it is
        // the sign of a number.
        switch (e_.anterior) {
            case kTokIdentificador: case kTokNumero: case kTokCadena: case kTokVacio: case kTokParentCierra:
                e_.token = kTokResta;
                ++e_.pos;
                return;
            case kTokDistinto: case kTokIgual: case kTokIgualIgual: case kTokNoIgual:
                if (!SigueOperando()) {
                    e_.token = kTokMarcaGuion;
                    ++e_.pos;
                    return;
                }
                break;
            default:
                break;
        }
        negativo = true;
        ++e_.pos;
    }
    e_.token = kTokNumero;
    e_.numero = LeerValorNumerico(negativo);
}

// True when the token after "-" opens an operand: "(", an identifier or a
// number. The look-ahead leaves no trace, not even its errors.
bool TAnaLex::SigueOperando() {
    // SiguienteToken comes back here for every further "-", because e_.token still holds the token
    // before the first one. Past 32 levels the answer is false, which turns that "-" into a mark
    // and ends the recursion.
    if (profundidad_ >= kMaxProfundidad) return false;
    const Estado guardado = e_;
    ++profundidad_;
    ++e_.pos;
    SiguienteToken();
    --profundidad_;
    const std::uint8_t siguiente = e_.token;
    e_ = guardado;
    return siguiente == kTokParentAbre || siguiente == kTokIdentificador || siguiente == kTokNumero;
}

double TAnaLex::LeerNumeroConSigno() {
    const bool negativo = Car(e_.pos) == '-';
    if (negativo) ++e_.pos;
    return LeerValorNumerico(negativo);
}

// The first character (whatever it is) and the run of digits, "," and "."
// that follows; both "," and "." stand for the decimal separator.
double TAnaLex::LeerValorNumerico(bool negativo) {
    const int inicio = e_.pos;
    // Taking the first character unseen guarantees that the scan moves on even when it is no
    // digit. As commas belong to the run, "1,2" is the single number 1.2, while "1 ,2" gives a
    // number, a comma and another number.
    if (e_.pos <= LongitudTexto()) ++e_.pos;
    for (int c = Car(e_.pos); EsDigito(c) || c == ',' || c == '.'; c = Car(e_.pos)) ++e_.pos;
    std::string texto = scan_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(e_.pos - inicio));
    std::replace_if(texto.begin(), texto.end(), [](char c) { return c == ',' || c == '.'; }, separador_);
    double valor = 0.0;
    if (texto.empty() || !numfmt::ParseNumber(texto, separador_, valor) || !std::isfinite(valor)) {
        // The token stays a number holding the open lower limit, so the caller goes on scanning
        // and the failure shows only in the error list.
        Error(2);
        return kRangoAbiertoInferior;
    }
    // The type follows the value and not the way it was written: "2,0" counts as a whole number.
    e_.tipoNumero = valor == std::round(valor) ? kNumeroEntero : kNumeroReal;
    return negativo ? -valor : valor;
}

// Without a closing quote the answer is the position after the last character, which LeerCadena
// recognises.
int TAnaLex::BuscarComillas(int p) const {
    while (p <= LongitudTexto() && Car(p) != '"') ++p;
    return p;
}

// At a double quote: a date or time, a date range, a string or a string range.
void TAnaLex::LeerComillas() {
    e_.numero = kRangoAbiertoInferior;
    e_.numeroSup = kRangoAbiertoSuperior;
    e_.texto.clear();
    int p = e_.pos + 1;
    double valor = 0.0;
    // A date or time counts only when it fills the quotes completely. Until then only p has moved,
    // so LeerCadena can start again from the opening quote.
    if (!LeerFechaHora(p, valor) || Car(p) != '"') {
        LeerCadena();
        return;
    }
    e_.token = kTokNumero;
    e_.tipoNumero = kNumeroReal;
    e_.numero = valor;
    e_.pos = p + 1;
    if (valor <= kRangoAbiertoInferior || p >= LongitudTexto() - 1 || Car(e_.pos) != '_') return;
    ++e_.pos;
    e_.token = kTokRango;
    // With no quote after "_" the range keeps the open upper limit set at the start. The same
    // happens when the second quoted text is not a date or time, and that text is then left for
    // the next token.
    if (Car(e_.pos) != '"' || e_.pos >= LongitudTexto()) return;
    int q = e_.pos + 1;
    double superior = 0.0;
    if (LeerFechaHora(q, superior) && Car(q) == '"') {
        e_.numeroSup = superior;
        e_.pos = q + 1;
    }
}

void TAnaLex::LeerCadena() {
    const int cierre = BuscarComillas(e_.pos + 1);
    e_.texto = FuenteEntre(e_.pos, cierre - 1);
    // "" and " " both give the empty-value token; two or more blanks make an ordinary string.
    e_.token = (e_.texto.empty() || e_.texto == " ") ? kTokVacio : kTokCadena;
    e_.pos = cierre + 1;
    if (cierre > LongitudTexto()) {
        e_.pos = cierre;
        return;
    }
    // "a"_"c" becomes one string range, with a in texto and c in textoSup. Without that second
    // opening quote the token remains a plain string and "_" starts the next one.
    if (Car(e_.pos) != '_' || Car(e_.pos + 1) != '"' || e_.pos + 1 >= LongitudTexto()) return;
    const int inicioSup = e_.pos + 2;
    const int cierreSup = BuscarComillas(inicioSup);
    e_.textoSup = FuenteEntre(inicioSup - 1, cierreSup - 1);
    e_.token = kTokRangoCadena;
    // An unclosed second string puts cierreSup after the text, so the position is held at n + 1.
    e_.pos = std::min(cierreSup + 1, LongitudTexto() + 1);
}

// Both readers move p only on success, so the date attempt starts from the same place after a
// failed time.
bool TAnaLex::LeerFechaHora(int& p, double& valor) const {
    return LeerHora(p, valor) || LeerFecha(p, valor);
}

// Digits (at most six, as a whole number), from p; p moves past them.
bool TAnaLex::LeerEnteroTexto(int& p, int& valor) const {
    int q = p;
    long long n = 0;
    while (EsDigito(Car(q))) {
        // Holding the sum at 1000000 keeps a long run of digits from overflowing and still gets it
        // refused. The limit is on the value, so 0000001 is read as 1.
        n = std::min(n * 10 + (Car(q) - '0'), static_cast<long long>(kMaxParteFecha) + 1);
        ++q;
    }
    if (q == p || n > kMaxParteFecha) return false;
    valor = static_cast<int>(n);
    p = q;
    return true;
}

// h:m or h:m:s, blanks allowed before each ":" and skipped after the last part.
bool TAnaLex::LeerHora(int& p, double& valor) const {
    int q = p;
    int h = 0, m = 0, s = 0;
    if (!LeerEnteroTexto(q, h)) return false;
    SaltarBlancos(q);
    if (Car(q) != ':') return false;
    ++q;
    if (!LeerEnteroTexto(q, m)) return false;
    int r = q;
    SaltarBlancos(r);
    if (Car(r) == ':') {
        ++r;
        // Seconds are taken only when digits follow the second ":"; otherwise q stays in front of
        // it, and "10:30:" reads as 10:30 with the last ":" left over.
        if (LeerEnteroTexto(r, s)) q = r;
    }
    if (!CodificarHora(h, m, s, 0, valor)) return false;
    SaltarBlancos(q);
    p = q;
    return true;
}

// Three numbers joined by the regional date separator in the regional order,
// optionally followed by a time.
bool TAnaLex::LeerFecha(int& p, double& valor) const {
    const int separador = static_cast<unsigned char>(CurrentWorkspace().Regional.date);
    int q = p;
    std::array<int, 3> campos{};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) {
            if (Car(q) != separador) return false;
            ++q;
            SaltarBlancos(q);
        }
        if (!LeerEnteroTexto(q, campos[i])) return false;
        SaltarBlancos(q);
    }
    // The letters of the order say what each field is: with D first and M second, 3/4/2021 has day
    // 3 and month 4. Any letter other than D and M stands for the year.
    const std::string orden = TMisc::OrdenFecha();
    int dia = 0, mes = 0, anyo = 0;
    for (std::size_t i = 0; i < campos.size() && i < orden.size(); ++i) {
        (orden[i] == 'D' ? dia : orden[i] == 'M' ? mes : anyo) = campos[i];
    }
    // Short years fall between 1950 and 2049: 49 becomes 2049, 50 becomes 1950 and 99 becomes
    // 1999, while 100 stays as written.
    if (anyo < 50) anyo += 2000;
    else if (anyo < 100) anyo += 1900;
    double fecha = 0.0;
    if (!CodificarFecha(anyo, mes, dia, fecha)) return false;
    double hora = 0.0;
    // Before day zero the time is subtracted, so that it extends the value away from zero and the
    // whole part still names the day: -2 with a time of 0.25 gives -2.25 and not -1.75.
    if (LeerHora(q, hora)) fecha += fecha < 0 ? -hora : hora;
    valor = fecha;
    p = q;
    return true;
}

// Must run again whenever the text lists change, because lookups load the tables only once: a
// first lookup made before the lists are loaded leaves the Spanish names in place. Clearing first
// keeps a second run from registering names twice.
void CargarPalabrasClave() {
    Tablas& t = TablasLexicas();
    for (TablaPalabrasClave& tabla : t.palabras) {
        for (auto& lista : tabla) lista.clear();
    }
    for (std::uint8_t tabla : {kTablaIdioma, kTablaInterna}) {
        for (const Entrada& e : kEntradas) RegistrarPalabraClave(TextoEn(tabla, e.posicion), e.token, tabla);
    }
    t.cargadas = true;
}

void CargarFirmasFunciones() {
    Tablas& t = TablasLexicas();
    t.firmas.clear();
    for (int p = kPrimeraFirma; p <= kUltimaFirma; ++p) {
        if (std::find(kFirmasOcultas.begin(), kFirmasOcultas.end(), p) != kFirmasOcultas.end()) continue;
        t.firmas.push_back(TextoEn(kTablaIdioma, p));
    }
    // Sorted without regard to case in Windows-1252 order, so the list follows the names in the
    // current language and not their positions.
    std::sort(t.firmas.begin(), t.firmas.end(), [](const std::string& a, const std::string& b) {
        return cp1252::Compare(cp1252::Upper(a), cp1252::Upper(b)) < 0;
    });
    t.firmasCargadas = true;
}

const std::vector<std::string>& FirmasFunciones() {
    if (!TablasLexicas().firmasCargadas) CargarFirmasFunciones();
    return TablasLexicas().firmas;
}

// An exact comparison, so the caller must pass the name in the case the list uses. The first match
// wins, and 0 can mean "not found" because the search starts at 19.
int IndiceNombreFuncion(std::string_view texto, std::uint8_t tabla) {
    for (int p = kPrimerNombre; p <= kUltimaPalabra; ++p) {
        if (TextoEn(tabla, p) == texto) return p;
    }
    return 0;
}

namespace {

bool TokenEnTabla(std::uint8_t token, const std::vector<PalabraClave>& lista) {
    return std::any_of(lista.begin(), lista.end(), [token](const PalabraClave& p) { return p.token == token; });
}

// What replaces the current token in the target language; empty when it stays.
std::string Reemplazo(const TAnaLex& lex, std::uint8_t origen, std::uint8_t destino) {
    const std::string& texto = lex.TextoToken();
    if (lex.Token() == kTokCadena) {
        // Only a string equal to one of the six special words is translated, and its quotes are
        // put back; any other string stays as written.
        for (int p = kPrimeraPalabra; p <= kUltimaPalabra; ++p) {
            if (TextoEn(origen, p) == texto) return "\"" + TextoEn(destino, p) + "\"";
        }
        return {};
    }
    if (texto.empty() || texto[0] < 'A' || texto[0] > 'Z') return {};
    // The text alone is not enough: the token code must be one registered under that letter, which
    // tells a keyword from an identifier.
    if (!TokenEnTabla(lex.Token(), TablaDe(origen)[static_cast<std::size_t>(texto[0] - 'A')])) return {};
    const int posicion = IndiceNombreFuncion(cp1252::Upper(texto), origen);
    return posicion > 0 ? TextoEn(destino, posicion) : std::string();
}

std::string Traducir(std::string_view texto, std::uint8_t origen) {
    const std::uint8_t destino = origen == kTablaIdioma ? kTablaInterna : kTablaIdioma;
    TAnaLex lex;
    lex.SetTablaPalabras(origen);
    std::string restante(texto);
    std::string salida;
    lex.Iniciar(restante);
    for (lex.SiguienteToken(); lex.Token() != kTokFin; lex.SiguienteToken()) {
        std::string nuevo = Reemplazo(lex, origen, destino);
        if (nuevo.empty()) continue;
        // Everything ahead of the token is copied from the source, so blanks, comments and the
        // user's own case survive the translation.
        salida += lex.FuenteEntre(0, lex.InicioToken());
        salida += nuevo;
        restante = lex.FuenteEntre(lex.FinToken(), lex.LongitudTexto());
        // The scan restarts on what is left, and positions count from there again. Losing the
        // previous token may change how a following "+" or "-" is read, but those are copied as
        // text either way.
        lex.Iniciar(restante);
    }
    return salida + restante;
}

}  // namespace

std::string TraducirFormulaAInterna(std::string_view texto) { return Traducir(texto, kTablaIdioma); }

std::string TraducirFormulaAIdioma(std::string_view texto) { return Traducir(texto, kTablaInterna); }

// Expects upper-case Windows-1252 bytes, the form in which keywords are stored, and leaves
// checking the single characters to the caller.
bool EsNombreIdentificador(std::string_view bytes) {
    // "$" alone ends the text; "$" or a letter begins an identifier that runs
    // over every character a name holds, unless a keyword begins it.
    return !bytes.empty() && bytes != "$" && !PalabraClaveAlInicio(bytes, kTablaInterna);
}

// Looks at the first token only: a text that goes on after an identifier, such as "EDAD + 1", also
// answers true.
bool EsIdentificador(std::string_view texto) {
    TAnaLex lex;
    lex.SetTablaPalabras(kTablaInterna);
    lex.Iniciar(texto);
    lex.SiguienteToken();
    return lex.Token() == kTokIdentificador;
}

std::vector<TTokenLex> TokenizarFormula(std::string_view texto, std::uint8_t tabla) {
    TAnaLex lex;
    lex.SetTablaPalabras(tabla);
    lex.Iniciar(texto);
    std::vector<TTokenLex> tokens;
    // Each call moves at least one character forward, so one pass more than the length is enough
    // to reach the end token, which is not added to the list.
    for (int i = 0; i <= lex.LongitudTexto(); ++i) {
        lex.SiguienteToken();
        if (lex.Token() == kTokFin) break;
        tokens.push_back(lex.TokenActual());
    }
    return tokens;
}

TConectoresLogicos ConectoresLogicos() {
    return {TextoEn(kTablaIdioma, kPosicionY), TextoEn(kTablaIdioma, kPosicionO)};
}
