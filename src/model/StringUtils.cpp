/*
 * Trims, replaces, splits, pads and formats UTF-8 text, and searches and fills sorted lists.
 * Searches run on bytes, and their results are turned into character positions by
 * PosicionDeOffset, so that an accented letter counts once. Replacing and deleting single
 * characters go through RecorrerCaracteres, which hands over each character with its raw bytes.
 * Number, date and time formatting asks TMisc for the regional separators on every call, so the
 * same value can give different text after a change of settings. The list functions rely on the
 * list being in cp1252::Compare order.
 */
#include "model/StringUtils.h"

#include <algorithm>
#include <unordered_set>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "platform/NumberFormat.h"

namespace {

constexpr int kMaxTrozo = 1000;
constexpr char32_t kEspacioDuro = 0xA0;

// Calls f(codePoint, rawBytes) for each character, keeping invalid bytes as they are.
template <typename F>
void RecorrerCaracteres(std::string_view texto, F f) {
    std::size_t pos = 0;
    while (pos < texto.size()) {
        const std::size_t inicio = pos;
        const char32_t cp = cp1252::NextCodePoint(texto, pos);
        f(cp, texto.substr(inicio, pos - inicio));
    }
}

int Caracteres(std::string_view texto) { return static_cast<int>(cp1252::Length(texto)); }

// Byte offset of the character with 0-based index n (the size when beyond).
std::size_t OffsetDeCaracter(std::string_view texto, int n) {
    return n <= 0 ? 0 : cp1252::Left(texto, static_cast<std::size_t>(n)).size();
}

// 1-based character position of a byte offset.
int PosicionDeOffset(std::string_view texto, std::size_t offset) {
    // In "añb" the b lies at byte 3, after two characters, so it gets position 3.
    return Caracteres(texto.substr(0, offset)) + 1;
}

std::string Utf8De(char32_t c) {
    std::string s;
    cp1252::AppendUtf8(s, c);
    return s;
}

std::string Entero(int n) { return numfmt::FormatFixed(n, 0); }

// Without the cast, the bytes of accented letters would be negative where char is signed and would
// count as blank.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) < 33; }

void QuitarFinal(std::string& texto, std::string_view final) {
    // An empty ending would match forever, hence the first test.
    while (!final.empty() && texto.size() >= final.size() &&
           std::string_view(texto).substr(texto.size() - final.size()) == final)
        texto.resize(texto.size() - final.size());
}

void QuitarInicio(std::string& texto, std::string_view inicio) {
    std::size_t n = 0;
    while (!inicio.empty() && std::string_view(texto).substr(n, inicio.size()) == inicio) n += inicio.size();
    texto.erase(0, n);
}

std::string Clave(std::string_view texto) { return cp1252::Upper(texto); }

}  // namespace

void CambiarCaracter(std::string& texto, char32_t a, char32_t b) {
    std::string out;
    out.reserve(texto.size());
    const std::string nuevo = Utf8De(b);
    RecorrerCaracteres(texto, [&](char32_t cp, std::string_view raw) { out.append(cp == a ? nuevo : raw); });
    texto = std::move(out);
}

void BorrarCaracter(std::string& texto, char32_t c) {
    std::string out;
    out.reserve(texto.size());
    RecorrerCaracteres(texto, [&](char32_t cp, std::string_view raw) {
        if (cp != c) out.append(raw);
    });
    texto = std::move(out);
}

void RecortarIzquierda(std::string& texto) {
    auto it = std::find_if_not(texto.begin(), texto.end(), EsBlanco);
    texto.erase(texto.begin(), it);
}

void RecortarDerecha(std::string& texto) {
    auto it = std::find_if_not(texto.rbegin(), texto.rend(), EsBlanco);
    // base() is the place just after the last kept character, so a text of blanks only is emptied.
    texto.erase(it.base(), texto.end());
}

void RecortarBlancos(std::string& texto) {
    RecortarDerecha(texto);
    RecortarIzquierda(texto);
}

void RecortarEspaciosDuros(std::string& texto) {
    const std::string duro = Utf8De(kEspacioDuro);
    QuitarFinal(texto, duro);
    QuitarInicio(texto, duro);
}

void ReemplazarTexto(std::string& texto, std::string_view viejo, std::string_view nuevo) {
    if (viejo.empty()) return;
    std::size_t limite = 0;
    // Each search starts again from the beginning, and limite, the end of the last replacement,
    // keeps it from going round forever: "a" to "aa" in "banana" gives "baanana" and ends.
    for (;;) {
        const std::size_t p = texto.find(viejo);
        if (p == std::string::npos || p < limite) return;
        texto.replace(p, viejo.size(), nuevo);
        limite = p + nuevo.size();
    }
}

int ContarCaracter(std::string_view texto, char32_t c) {
    int n = 0;
    RecorrerCaracteres(texto, [&](char32_t cp, std::string_view) { n += cp == c ? 1 : 0; });
    return n;
}

void OemAAnsi(std::string& texto) { texto = cp850::Decode(texto); }

void AnsiAOem(std::string& texto) { texto = cp850::Encode(texto); }

int PosicionDesde(std::string_view texto, std::string_view sub, int desde) {
    if (sub.empty()) return 0;
    const std::size_t p = texto.find(sub, OffsetDeCaracter(texto, std::max(desde, 1) - 1));
    return p == std::string_view::npos ? 0 : PosicionDeOffset(texto, p);
}

// Skips n separators and takes what lies before the next one. In "a;b;" field 2 is empty and field
// 3 does not exist; both give an empty string.
std::string CampoDeCadena(std::string_view texto, std::string_view separador, int n) {
    if (n < 0) return {};
    if (separador.empty()) return n == 0 ? std::string(texto) : std::string();
    std::size_t inicio = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = texto.find(separador, inicio);
        if (p == std::string_view::npos) return {};
        inicio = p + separador.size();
    }
    const std::size_t fin = texto.find(separador, inicio);
    return std::string(texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
}

std::string RepetirCadena(std::string_view texto, int n) {
    std::string out;
    if (n <= 0) return out;
    out.reserve(texto.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.append(texto);
    return out;
}

std::string FormatearReal(int decimales, bool mantener, double x) {
    if (!EsValorValido(x)) return {};
    // Formatted with a point whatever the region, so that the search below finds it; the regional
    // separator goes in last.
    std::string texto = numfmt::FormatFixed(x, std::max(decimales, 0), '.');
    const std::size_t punto = texto.find('.');
    if (punto == std::string::npos) return texto;
    // 12.75 with two decimals becomes "12" and three blanks: the width stays, and the whole part
    // is not rounded up.
    if (decimales > 0 && !mantener) {
        std::fill(texto.begin() + static_cast<std::ptrdiff_t>(punto), texto.end(), ' ');
        return texto;
    }
    texto.replace(punto, 1, TMisc::SeparadorDecimal());
    return texto;
}

std::string RellenarConPuntos(std::string_view texto, int ancho) {
    const int largo = Caracteres(texto);
    std::string out(texto);
    // "Total" at width 10 gets a blank and four dots; at width 6 no dot fits and it stays as it
    // is.
    if (largo + 1 < ancho) out.append(" ").append(static_cast<std::size_t>(ancho - largo - 1), '.');
    return out;
}

std::string FormatearFecha(double x) {
    int anyo = 0, mes = 0, dia = 0;
    if (!DecodificarFecha(x, anyo, mes, dia)) return {};
    const std::string d = Entero(dia), m = Entero(mes), a = Entero(anyo);
    const std::string orden = TMisc::OrdenFecha();
    const std::string sep = TMisc::SeparadorFecha();
    const auto unir = [&sep](const std::string& p, const std::string& s, const std::string& t) {
        return p + sep + s + sep + t;
    };
    if (orden == "DMA") return unir(d, m, a);
    if (orden == "DAM") return unir(d, a, m);
    if (orden == "MDA") return unir(m, d, a);
    if (orden == "MAD") return unir(m, a, d);
    if (orden == "ADM") return unir(a, d, m);
    return unir(a, m, d);
}

std::string FormatearHora(double x) {
    int hora = 0, minuto = 0, segundo = 0, milisegundo = 0;
    DecodificarHora(x, hora, minuto, segundo, milisegundo);
    const std::string sep = TMisc::SeparadorHora();
    // Milliseconds are dropped, not rounded into the seconds.
    return EnteroConCeros(hora, 2) + sep + EnteroConCeros(minuto, 2) + sep + EnteroConCeros(segundo, 2);
}

// ancho is a minimum: at width 2, 7 gives "07" and 123 stays "123".
std::string EnteroConCeros(int n, int ancho) { return RellenarCaracter(Entero(n), false, U'0', ancho); }

std::vector<std::string> PrefijosRepetidos(const std::vector<std::string>& lista) {
    std::vector<std::string> resultado;
    std::unordered_set<std::string> vistos, anadidos;
    for (const std::string& item : lista) {
        const std::size_t p = item.rfind('_');
        if (p == std::string::npos) continue;
        const std::string prefijo = item.substr(0, p);
        const std::string clave = Clave(prefijo);
        // The first sighting only enters vistos, the second yields the prefix, and anadidos keeps
        // a third from repeating it: "P_1", "p_2", "P_3" give just "p".
        if (vistos.insert(clave).second) continue;
        if (anadidos.insert(clave).second) resultado.push_back(prefijo);
    }
    return resultado;
}

int UltimaOcurrencia(std::string_view sub, std::string_view texto) {
    if (sub.empty()) return -1;
    const std::size_t p = texto.rfind(sub);
    return p == std::string_view::npos ? -1 : PosicionDeOffset(texto, p);
}

std::string RellenarCaracter(std::string_view texto, bool derecha, char32_t c, int ancho) {
    const int largo = Caracteres(texto);
    if (largo >= ancho) return std::string(texto);
    const std::string relleno = RepetirCadena(Utf8De(c), ancho - largo);
    return derecha ? std::string(texto) + relleno : relleno + std::string(texto);
}

// Binary search over the inclusive range bajo..alto of a list already in order. The answer is the
// index of an equal item, not necessarily the first of several, or else the place where the text
// would go: in B, D, F the text E gives 2.
int BuscarPosicionOrdenada(std::string_view texto, const std::vector<std::string>& lista, int bajo, int alto) {
    const int ultimo = static_cast<int>(lista.size()) - 1;
    bajo = std::max(bajo, 0);
    alto = std::min(alto, ultimo);
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        const int c = cp1252::Compare(lista[static_cast<std::size_t>(medio)], texto);
        if (c == 0) return medio;
        if (c > 0) alto = medio;
        else bajo = medio + 1;
    }
    // The loop cannot move past the last item, so a text greater than that one is recognised here
    // and gets the list size.
    if (bajo == ultimo && cp1252::Compare(texto, lista[static_cast<std::size_t>(bajo)]) > 0)
        return static_cast<int>(lista.size());
    return bajo;
}

int InsertarOrdenado(const std::string& texto, std::vector<std::string>& lista) {
    int p = 0;
    if (lista.size() == 1) p = cp1252::Compare(lista[0], texto) < 0 ? 1 : 0;
    else if (lista.size() > 1) p = BuscarPosicionOrdenada(texto, lista, 0, static_cast<int>(lista.size()) - 1);
    const auto indice = static_cast<std::size_t>(p);
    // A position equal to the size means append, which also covers an empty list. When the item
    // found is the same text, nothing is inserted and its index is returned.
    if (indice == lista.size()) lista.push_back(texto);
    else if (lista[indice] != texto) lista.insert(lista.begin() + p, texto);
    return p;
}

void PartirCadena(std::string_view texto, std::string_view separador, std::string& antes, std::string& despues) {
    // Both outputs are emptied before the search, so texto and separador must not be views into
    // them.
    antes.clear();
    despues.clear();
    const std::size_t p = separador.empty() ? std::string_view::npos : texto.find(separador);
    if (p == std::string_view::npos) return;
    antes.assign(texto.substr(0, p));
    despues = cp1252::Left(texto.substr(p + separador.size()), kMaxTrozo);
}

int UltimaPosicion(std::string_view sub, std::string_view texto) {
    const int largo = Caracteres(texto);
    const int m = Caracteres(sub);
    if (m == 0 || largo <= m) return -1;
    // The scan from largo - m down finds the greatest start p whose window of
    // kMaxTrozo characters holds an occurrence s: p <= s <= p + kMaxTrozo - m.
    std::size_t off = texto.rfind(sub);
    while (off != std::string_view::npos) {
        const int s = PosicionDeOffset(texto, off);
        // An occurrence at the very end starts at largo - m + 1 and is held to largo - m: in
        // "abcab", "ab" starts at 4 and gives 3. A sub longer than kMaxTrozo never passes the test
        // below, as no window can hold it.
        const int p = std::min(s, largo - m);
        if (p >= 1 && p >= s - kMaxTrozo + m) return p;
        // With off at 0, off - 1 would wrap to npos and rfind would start over from the end.
        if (off == 0) break;
        off = texto.rfind(sub, off - 1);
    }
    return -1;
}

double LeerRealTexto(std::string_view texto) {
    int pos = 1;
    double valor = 0.0;
    // A text that reads as 0 and one without a number give the same answer.
    return TEvaluador::LeerReal(texto, pos, valor) ? valor : 0.0;
}

bool EsMarcaEspecial(std::string_view texto) {
    std::string t(texto);
    RecortarBlancos(t);
    return t.empty() || t == "+" || t == "-" || t == "&";
}
