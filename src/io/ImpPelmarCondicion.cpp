/*
 * Parses the textual conditions that define codes into lists of terms, and evaluates those terms
 * against the bytes of one record. Analizar alternates between reading a term and reading a
 * connector; each term resolves its reference through the caller's TColumnasPelmar first, because
 * the class of the column decides how the list in brackets is read. Cumple then folds the terms
 * from left to right, with no precedence between "and" and "or". The position p is shared by the
 * term and connector readers: each leaves it just past what it consumed, and it never exceeds the
 * text's length, which the substr in Empieza relies on.
 */
#include "io/ImpPelmarCondicion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "io/ImpPelmarTextos.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

// The longer spelling comes before its own prefix: if ":" were tried before ": ", the blank would
// stay in front of the reference and the term would be rejected.
constexpr std::array<std::string_view, 7> kNegaciones = {": ", ":", "- ", "-", "NO ", "O NO ", "Y NO "};

bool Digito(char c) { return c >= '0' && c <= '9'; }

bool Empieza(std::string_view t, std::size_t p, std::string_view prefijo) { return t.substr(p).starts_with(prefijo); }

// One value of a list of a column that is not multiple, at p; p moves past it.
bool LeerValor(std::string_view t, std::size_t& p, double& valor) {
    // The position advances only on success, so an item such as "-" alone fails without being
    // consumed.
    if (p >= t.size()) return false;
    const char c = t[p];
    if (c == '&' || c == '.' || (c >= 'A' && c <= 'Z')) {
        valor = ValorCaracterPelmar(c);
        ++p;
        return true;
    }
    std::size_t q = p;
    if (t[q] == '-') ++q;
    const std::size_t cifras = q;
    while (q < t.size() && Digito(t[q])) ++q;
    if (q == cifras) return false;
    // The point belongs to the number only when a digit follows. "1.5" is read whole, while "1."
    // stops at the point and LeerRangos then rejects the item for its leftover character.
    if (q + 1 < t.size() && t[q] == '.' && Digito(t[q + 1])) {
        ++q;
        while (q < t.size() && Digito(t[q])) ++q;
    }
    if (!numfmt::ParseNumber(t.substr(p, q - p), '.', valor)) return false;
    p = q;
    return true;
}

// Items separated by the list separator, each a value or two joined by "-".
bool LeerRangos(std::string_view lista, std::vector<std::pair<double, double>>& rangos) {
    const char separador = CurrentWorkspace().Regional.list;
    std::size_t inicio = 0;
    while (true) {
        std::size_t fin = lista.find(separador, inicio);
        if (fin == std::string_view::npos) fin = lista.size();
        const std::string_view item = SinBlancos(lista.substr(inicio, fin - inicio));
        std::size_t p = 0;
        double bajo = 0;
        // An empty item fails here, so an empty list, a doubled separator or a trailing one ("1;"
        // with ";" as separator) makes the whole list invalid.
        if (!LeerValor(item, p, bajo)) return false;
        double alto = bajo;
        // The first value has already taken its own sign, so a hyphen here joins two values:
        // "-3--1" gives -3 to -1. A range written backwards, such as "5-3", is accepted but no
        // value lies in it.
        if (p < item.size() && item[p] == '-') {
            ++p;
            if (!LeerValor(item, p, alto)) return false;
        }
        if (p != item.size() || rangos.size() >= TCondicionPelmar::kMaxElementos) return false;
        rangos.emplace_back(bajo, alto);
        if (fin == lista.size()) return true;
        inicio = fin + 1;
    }
}

// A run of characters, each one value; blanks and separators between them are passed over.
bool LeerPunzones(std::string_view lista, std::uint16_t& valores) {
    const char separador = CurrentWorkspace().Regional.list;
    int cuenta = 0;
    for (char c : lista) {
        if (c == ' ' || c == ',' || c == separador) continue;
        // A hyphen is the value 11 here and not a range: "1-3" sets bits 1, 11 and 3. Bit 13
        // cannot be set from a list, so a pair without punches meets no list.
        const int v = Digito(c) ? c - '0' : c == '&' ? 12 : c == '-' ? 11 : c == '.' ? 10 : -1;
        if (v < 0 || ++cuenta > TCondicionPelmar::kMaxElementos) return false;
        valores = static_cast<std::uint16_t>(valores | (1u << v));
    }
    return cuenta > 0;
}

bool LeerReferencia(std::string_view t, std::size_t& p, const TColumnasPelmar& columnas, ReferenciaPelmar& r) {
    const std::size_t fin = std::min(t.find_first_of("( <>=", p), t.size());
    // The name is tried before the column number, so a variable whose name consists of digits
    // takes precedence over the column of that number.
    if (fin > p && columnas.PorNombre(t.substr(p, fin - p), r)) {
        p = fin;
        return true;
    }
    std::size_t q = p;
    const bool multiple = q < t.size() && t[q] == '\'';
    if (multiple) ++q;
    const std::size_t cifras = q;
    while (q < t.size() && Digito(t[q])) ++q;
    int columna = 0;
    if (!NumeroNatural(t.substr(cifras, q - cifras), columna) || columna <= 0) return false;
    if (!columnas.PorColumna(columna, multiple, r)) return false;
    p = q;
    return true;
}

// Accepts one negation prefix, a reference, and a list that must open right after it: "12 (1)" is
// rejected for the blank. The list ends at the first ")", so no listed text can contain one.
bool LeerTermino(std::string_view t, std::size_t& p, const TColumnasPelmar& columnas, TerminoPelmar& termino) {
    for (std::string_view prefijo : kNegaciones) {
        if (Empieza(t, p, prefijo)) {
            termino.negado = true;
            p += prefijo.size();
            break;
        }
    }
    if (!LeerReferencia(t, p, columnas, termino.ref)) return false;
    if (p >= t.size() || t[p] != '(') return false;
    const std::size_t cierre = t.find(')', p);
    if (cierre == std::string_view::npos) return false;
    const std::string_view lista = t.substr(p + 1, cierre - p - 1);
    p = cierre + 1;
    switch (termino.ref.clase) {
        case ClaseColumna::Multiple: return LeerPunzones(lista, termino.valores);
        case ClaseColumna::Texto: return LeerRangosTexto(lista, termino.textos);
        default: return LeerRangos(lista, termino.rangos);
    }
}

// The connector after a term: true with its kind when there is one; "-" and
// ":" stay for the next term to read as its negation.
bool LeerConector(std::string_view t, std::size_t& p, bool& conY) {
    if (Empieza(t, p, " Y ") || Empieza(t, p, "+")) {
        conY = true;
        p += t[p] == '+' ? 1 : 3;
        return true;
    }
    if (Empieza(t, p, " O ") || Empieza(t, p, "*")) {
        conY = false;
        p += t[p] == '*' ? 1 : 3;
        return true;
    }
    if (Empieza(t, p, "-") || Empieza(t, p, ":")) {
        // The position stays put so that kNegaciones finds the same character: "12(1):13(2)" means
        // 12(1) or not 13(2). A sign at the very end therefore demands another term, and its
        // absence makes Analizar fail.
        conY = t[p] == '-';
        return true;
    }
    return false;
}

// The value a term reads at its column; -1 when there is none.
double ValorEnColumna(const ReferenciaPelmar& r, std::string_view registro) {
    if (r.columna <= 0 || static_cast<std::size_t>(r.columna) > registro.size()) return -1;
    if (r.clase == ClaseColumna::Categorica) return ValorCaracterPelmar(registro[static_cast<std::size_t>(r.columna - 1)]);
    const std::string_view campo = SinBlancos(Columnas(registro, r.columna, r.columna + r.ancho - 1));
    double valor = 0;
    const auto [fin, error] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    // The whole field has to be a number; "12X" gives -1, not 12.
    return error == std::errc() && fin == campo.data() + campo.size() && !campo.empty() ? valor : -1;
}

// Tells whether the term holds before negation, which Cumple applies afterwards. A false for a
// column of another class, or for a multiple column past the record's end, thus becomes true in a
// negated term.
bool TerminoCumple(const TerminoPelmar& t, std::string_view registro) {
    switch (t.ref.clase) {
        case ClaseColumna::Multiple: {
            if (t.ref.columna <= 0 || static_cast<std::size_t>(t.ref.columna) > registro.size()) return false;
            return (PunzonesPelmar(registro, t.ref.columna) & t.valores) != 0;
        }
        case ClaseColumna::Otra: return false;
        case ClaseColumna::Texto: return EnRangosTexto(DesdeColumna(registro, t.ref.columna), t.textos);
        default: {
            const double v = ValorEnColumna(t.ref, registro);
            return std::any_of(t.rangos.begin(), t.rangos.end(),
                               [v](const std::pair<double, double>& r) { return r.first <= v && v <= r.second; });
        }
    }
}

}  // namespace

std::uint16_t PunzonesPelmar(std::string_view registro, int columna) {
    const auto byte = [&](int c) {
        return c >= 1 && static_cast<std::size_t>(c) <= registro.size()
                   ? static_cast<unsigned char>(registro[static_cast<std::size_t>(c - 1)])
                   : static_cast<unsigned char>(0x80);
    };
    // Only the low six bits carry punches, so the 0x80 of a byte past the end reads as no punch at
    // all.
    const unsigned a = byte(columna) & 0x3F, b = byte(columna + 1) & 0x3F;
    if (a == 0 && b == 0) return 1u << 13;
    // First byte: rows 12, 11, 0, 1, 2, 3 from bit 0x20 down; second: rows 4 to 9.
    constexpr int kFilasPrimero[6] = {12, 11, 0, 1, 2, 3};
    std::uint16_t filas = 0;
    for (int i = 0; i < 6; ++i) {
        // Bit 0x20 >> i stands for the i-th row of its byte. With a = 0x10 and b = 0x20 the rows
        // are 11 and 4, which gives 2048 + 16 = 2064.
        if (a & (0x20u >> i)) filas = static_cast<std::uint16_t>(filas | (1u << kFilasPrimero[i]));
        if (b & (0x20u >> i)) filas = static_cast<std::uint16_t>(filas | (1u << (4 + i)));
    }
    return filas;
}

// Rows 12, 0 and 4 with ";" and filaCero 10 give "12;10;4". A mask of 0 gives an empty text, but
// PunzonesPelmar never returns one.
std::string CodigosPunzonesPelmar(std::uint16_t filas, char separador, int filaCero) {
    if (filas & (1u << 13)) return "&";
    static constexpr int kOrden[12] = {12, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::string v;
    for (int fila : kOrden) {
        if (!(filas & (1u << fila))) continue;
        if (!v.empty()) v += separador;
        v += numfmt::IntToStr(fila == 0 ? filaCero : fila);
    }
    return v;
}

bool TCondicionPelmar::Cumple(std::string_view registro) const {
    // Starting from true leaves the first term's value unchanged, as Analizar joins that term by
    // "and". It also means that an object without terms holds on every record, so the result of
    // Analizar has to be checked before calling this.
    bool cumple = true;
    for (const TerminoPelmar& t : terminos_) {
        const bool termino = TerminoCumple(t, registro) != t.negado;
        // Strictly left to right: A or B and C is evaluated as (A or B) and C.
        cumple = t.conY ? cumple && termino : cumple || termino;
    }
    return cumple;
}

bool LeerRangosTexto(std::string_view lista, RangosTexto& rangos) {
    constexpr std::size_t kMaxItems = 50;
    rangos.clear();
    std::size_t inicio = 0;
    while (true) {
        std::size_t fin = lista.find(',', inicio);
        if (fin == std::string_view::npos) fin = lista.size();
        const std::string_view item = lista.substr(inicio, fin - inicio);
        if (item.empty() || rangos.size() >= kMaxItems) return false;
        // The search starts at the second character so that a leading hyphen stays part of the
        // lower text: "-A-B" runs from "-A" to "B". Later hyphens belong to the upper end.
        const std::size_t guion = item.size() > 1 ? item.find('-', 1) : std::string_view::npos;
        if (guion == std::string_view::npos)
            rangos.emplace_back(item, item);
        else
            rangos.emplace_back(item.substr(0, guion), item.substr(guion + 1));
        if (fin == lista.size()) return true;
        inicio = fin + 1;
    }
}

bool EnRangosTexto(std::string_view texto, const RangosTexto& rangos) {
    return std::any_of(rangos.begin(), rangos.end(), [texto](const std::pair<std::string, std::string>& r) {
        // The cut makes a single value work as a prefix: "AB" accepts "ABC". The upper end is
        // compared with the same cut, so for "AA-B" the text "BZ" stays "BZ", sorts after "B" and
        // is out.
        const std::string_view cortado = texto.substr(0, std::min(texto.size(), r.first.size()));
        return r.first <= cortado && cortado <= r.second;
    });
}

int ValorCaracterPelmar(char c) {
    if (Digito(c)) return c - '0';
    // 'A' is 65, so the letters continue at 13, right after the 12 of "&".
    if (c >= 'A' && c <= 'Z') return c - 52;
    return c == '.' ? 10 : c == '-' ? 11 : c == '&' ? 12 : -1;
}

bool TCondicionPelmar::Analizar(std::string_view texto, const TColumnasPelmar& columnas) {
    terminos_.clear();
    std::size_t p = 0;
    bool conY = true;
    while (true) {
        TerminoPelmar termino;
        termino.conY = conY;
        if (!LeerTermino(texto, p, columnas, termino)) {
            // Terms already read are dropped, so a failed parse leaves no partial condition
            // behind.
            terminos_.clear();
            return false;
        }
        terminos_.push_back(std::move(termino));
        // Text that starts no connector ends the condition successfully: "12(1) Y", without the
        // blank after Y, is accepted as 12(1) alone.
        if (!LeerConector(texto, p, conY)) return true;
    }
}

bool TCondicionPelmar::LeeOtraClase() const {
    return std::any_of(terminos_.begin(), terminos_.end(),
                       [](const TerminoPelmar& t) { return t.ref.clase == ClaseColumna::Otra; });
}

bool EsCodigoCaracter(std::string_view d, int& columna, char& caracter) {
    std::size_t p = 0;
    while (p < d.size() && Digito(d[p])) ++p;
    // The column may already have been written when a later check fails, so callers can use the
    // outputs only after a true result.
    if (p == 0 || d.size() != p + 3 || !NumeroNatural(d.substr(0, p), columna)) return false;
    const std::string_view abre = "([{", cierra = ")]}";
    // The two brackets need not be of the same kind: "25(X]" is accepted.
    if (abre.find(d[p]) == std::string_view::npos || cierra.find(d[p + 2]) == std::string_view::npos) return false;
    caracter = d[p + 1];
    return true;
}
