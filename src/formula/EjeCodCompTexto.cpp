#include "formula/EjeCodCompTexto.h"

#include "platform/Cp1252.h"

namespace ejecuta {

namespace {

bool EsContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Caracteres(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += EsContinuacion(c) ? 0 : 1;
    return n;
}

// Byte offset of the 0-based character k; the size when the text is shorter.
std::size_t Desplazamiento(std::string_view s, std::size_t k) {
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        if (!EsContinuacion(s[i]) && k-- == 0) return i;
    }
    return s.size();
}

bool Tiene(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// Character by character: equal, or one of them is "?" (lengths already equal).
bool CoincidenPosiciones(std::string_view p, std::string_view s) {
    std::size_t i = 0, j = 0;
    while (i < p.size() && j < s.size()) {
        const char32_t cp = cp1252::NextCodePoint(p, i);
        const char32_t cs = cp1252::NextCodePoint(s, j);
        if (cp != cs && cp != U'?' && cs != U'?') return false;
    }
    return i == p.size() && j == s.size();
}

// The part of the pattern before its first "*" begins the text; the part after
// it ends what follows the star's position in the text.
bool CoincideAsterisco(std::string_view p, std::string_view s) {
    const std::size_t estrella = p.find('*');
    const std::string_view antes = p.substr(0, estrella);
    const std::string_view despues = p.substr(estrella + 1);
    if (!s.starts_with(antes)) return false;
    const std::string_view resto = s.substr(Desplazamiento(s, Caracteres(antes) + 1));
    return Caracteres(resto) >= Caracteres(despues) && resto.ends_with(despues);
}

}  // namespace

bool CoincideComodin(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const bool aq = Tiene(a, '?'), as = Tiene(a, '*');
    const bool bq = Tiene(b, '?'), bs = Tiene(b, '*');
    if ((aq || as) == (bq || bs)) return false;  // no wildcards, or wildcards on both sides
    const std::string_view p = (aq || as) ? a : b;
    const std::string_view s = (aq || as) ? b : a;
    if (Tiene(p, '?') && Caracteres(p) != Caracteres(s)) return false;
    return Tiene(p, '*') ? CoincideAsterisco(p, s) : CoincidenPosiciones(p, s);
}

void Subcadena(std::string_view texto, int desde, int hasta, std::string& destino) {
    destino.clear();
    const long long cuenta = static_cast<long long>(hasta) - desde + 1;
    if (cuenta <= 0) return;
    const std::size_t inicio = Desplazamiento(texto, desde < 1 ? 0 : static_cast<std::size_t>(desde - 1));
    const std::string_view resto = texto.substr(inicio);
    destino.assign(resto.substr(0, Desplazamiento(resto, static_cast<std::size_t>(cuenta))));
}

void Cortar(std::string& texto, std::size_t n) { texto.resize(Desplazamiento(texto, n)); }

}  // namespace ejecuta
