/*
 * Turns raw field bytes into the program's text, and six-character dates and times into readable
 * ones. The constructor fills a table with the text of the 128 high bytes, so the iconv descriptor
 * is needed just there and later decoding is a lookup. DelAjuste reads both settings through
 * Ajuste, which, like the date and time parts, relies on NumeroNatural to accept digits alone.
 */
#include "io/ImpPelmarTextos.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>

#include "model/Misc.h"
#include "platform/Cp850.h"
#include "platform/NumberFormat.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kPaginaOem = 850;
constexpr int kPivote = 50;

// A blank entry, one with a sign such as "-5" and one too large for an int all give porDefecto.
int Ajuste(const char* clave, int porDefecto) {
    int valor = 0;
    const std::string texto = LeerIniCadena("Pelmar", clave);
    const std::string_view t = SinBlancos(texto);
    return !t.empty() && NumeroNatural(t, valor) ? valor : porDefecto;
}

// The byte's character in the code page through iconv; empty when the page
// or the byte is unknown to it.
std::string PorIconv(iconv_t cd, unsigned char byte) {
    char entrada = static_cast<char>(byte);
    char salida[8] = {};
    char* in = &entrada;
    char* out = salida;
    std::size_t quedan = 1;
    std::size_t libres = sizeof salida;
    // The descriptor serves one byte after another; this call puts it back in its initial state,
    // so a byte that failed before leaves nothing behind for this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The failure value also covers a byte that merely begins a longer sequence in the page.
    if (iconv(cd, &in, &quedan, &out, &libres) == static_cast<std::size_t>(-1)) return {};
    return std::string(salida, static_cast<std::size_t>(out - salida));
}

// A part of a date or time: its two characters without blanks as a number.
bool Parte(std::string_view seis, std::size_t desde, int& valor) {
    // substr throws when it starts past the end, so the start is clamped: for "991" and desde 4 it
    // becomes 3, the part is empty and the result false.
    const std::string_view dos = SinBlancos(seis.substr(std::min(desde, seis.size()), 2));
    return !dos.empty() && NumeroNatural(dos, valor);
}

int ParteO(std::string_view seis, std::size_t desde, int porDefecto) {
    int valor = 0;
    return Parte(seis, desde, valor) ? valor : porDefecto;
}

}  // namespace

TTextosPelmar TTextosPelmar::DelAjuste() {
    const int pivote = Ajuste("PivoteAnyos", kPivote);
    // The upper bound is enough here, because Ajuste cannot return a negative number.
    return TTextosPelmar(Ajuste("PaginaOEM", kPaginaOem), pivote <= 100 ? pivote : kPivote);
}

TTextosPelmar::TTextosPelmar(int paginaOem, int pivote) : pivote_(pivote) {
    // Page 850 takes iconv_open's own failure value, so it and a page iconv cannot open follow the
    // same path through cp850::Decode.
    iconv_t cd = paginaOem == kPaginaOem
                     ? reinterpret_cast<iconv_t>(-1)
                     : iconv_open("UTF-8", ("CP" + std::to_string(paginaOem)).c_str());
    const bool propia = cd != reinterpret_cast<iconv_t>(-1);
    for (int b = 128; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        std::string texto = propia ? PorIconv(cd, byte) : std::string();
        // Decided byte by byte: a page that opens but lacks this byte borrows the character of
        // 850.
        if (texto.empty()) texto = cp850::Decode(std::string_view(reinterpret_cast<const char*>(&byte), 1));
        altos_[static_cast<std::size_t>(b - 128)] = std::move(texto);
    }
    if (propia) iconv_close(cd);
}

std::string TTextosPelmar::Oem(std::string_view bytes) const {
    std::string texto;
    OemEn(bytes, texto);
    return texto;
}

void TTextosPelmar::AnadirAltos(std::string_view bytes, std::string& texto) const {
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128)
            texto.push_back(c);
        else
            texto += altos_[b - 128];
    }
}

std::string TTextosPelmar::TextoFecha(std::string_view seis) const {
    int anyo = 0;
    // With pivot 50 and "/" as separator, "990312" becomes 12/3/1999: numbers are written without
    // leading zeros.
    anyo = Parte(seis, 0, anyo) ? Anyo(anyo) : 1996;
    const std::string s = TMisc::SeparadorFecha();
    return numfmt::IntToStr(ParteO(seis, 4, 1)) + s + numfmt::IntToStr(ParteO(seis, 2, 1)) + s +
           numfmt::IntToStr(anyo);
}

std::string TTextosPelmar::TextoHora(std::string_view seis) {
    const std::string s = TMisc::SeparadorHora();
    return numfmt::IntToStr(ParteO(seis, 0, 12)) + s + numfmt::IntToStr(ParteO(seis, 2, 0)) + s +
           numfmt::IntToStr(ParteO(seis, 4, 0));
}

void TodoMarcaPelmar(std::string& v) {
    // The size test comes first, which also keeps front() away from an empty text. "&&&" becomes
    // "&", while "&-" stays.
    if (v.size() > 1 && (v.front() == '&' || v.front() == '-') &&
        std::all_of(v.begin(), v.end(), [&v](char c) { return c == v.front(); }))
        v.resize(1);
}

bool NumeroNatural(std::string_view texto, int& valor) {
    // from_chars alone would take a leading "-" and stop quietly at the first non-digit, hence the
    // check of the whole text beforehand.
    if (texto.empty() || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A number beyond int gives an error here and leaves valor as it was.
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc() && fin == texto.data() + texto.size();
}
