/*
 * Cuts a structure-definition text into symbols, one per call to Siguiente, which skips blanks and
 * comments and then picks a reader by the next character. The readers share pos_, the byte where
 * reading goes on, and fill the caller's symbol with kind, text and byte span; they return 0 or an
 * error number. Keywords and names are read from an upper-cased copy of the text, quoted literals
 * from the text itself. Line ends are counted wherever they are crossed, also inside literals. The
 * free functions at the top turn number and range symbols into 32-bit integers.
 */
#include "io/AnaStrLexico.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/NumberFormat.h"

namespace {

// Returned for a character that starts no symbol, a literal without closing quote and a comment
// with nothing after it.
constexpr int kErrorGeneral = 26;
constexpr int kErrorNumero = 29;

struct PalabraClave {
    std::string_view texto;
    Pal palabra;
};

constexpr PalabraClave kPalabras[] = {
    {"VARIABLES", Pal::VARIABLES}, {"DEFCODIGOS", Pal::DEFCODIGOS},
    {"TABULACION", Pal::TABULACION}, {"ESTUDIO.TABULACION", Pal::TABULACION},
    {"PAGINA", Pal::PAGINA}, {"ESTUDIO.PAGINA", Pal::PAGINA},
    {"VISUALIZACION", Pal::VISUALIZACION}, {"ESTUDIO.VISUALIZACION", Pal::VISUALIZACION},
    {"GENERALES", Pal::GENERALES}, {"ESTUDIO.GENERALES", Pal::GENERALES},
    {"ALIAS", Pal::ALIAS}, {"TEXTOEX", Pal::TEXTOEX}, {"GRUPO", Pal::GRUPO}, {"VALPERM", Pal::VALPERM},
    {"CODIGOS", Pal::CODIGOS}, {"MARCASCLASE", Pal::MARCASCLASE}, {"SALTOS", Pal::SALTOS},
    {"FILTROS", Pal::FILTROS}, {"CONTROLES", Pal::CONTROLES}, {"GRABACION", Pal::GRABACION},
    {"GENERAL", Pal::GENERAL},
    {"CODNOEXIS", Pal::CODNOEXIS}, {"VALDEF", Pal::VALDEF}, {"VALINTRO", Pal::VALINTRO},
    {"LONCAMPO", Pal::LONCAMPO}, {"LONCAMPOGRAB", Pal::LONCAMPOGRAB}, {"COMENT", Pal::COMENT},
    {"VALNS", Pal::VALNS}, {"VALNC", Pal::VALNC}, {"VALFILT", Pal::VALFILT}, {"VALNODEF", Pal::VALNODEF},
    {"TEXTONS", Pal::TEXTONS}, {"TEXTONC", Pal::TEXTONC}, {"TEXTOFILT", Pal::TEXTOFILT},
    {"TEXTONODEF", Pal::TEXTONODEF}, {"TEXTOAGRESP", Pal::TEXTOAGRESP}, {"LONENT", Pal::LONENT},
    {"LONDECDAT", Pal::LONDECDAT}, {"LONDECEST", Pal::LONDECEST}, {"LONPERCENTOT", Pal::LONPERCENTOT},
    {"EXCEPMEN", Pal::EXCEPMEN}, {"VALMIN", Pal::VALMIN}, {"VALMAX", Pal::VALMAX},
    {"BASICOS", Pal::BASICOS}, {"MED", Pal::MED}, {"STD", Pal::STD}, {"CASOS", Pal::CASOS},
    {"MULTIPLES", Pal::MULTIPLES}, {"MEDMEN", Pal::MEDMEN}, {"BASMEN", Pal::BASMEN}, {"PCT", Pal::PCT},
    {"NOCOD", Pal::NOCOD}, {"FRE", Pal::FRE}, {"EST", Pal::EST}, {"PROC", Pal::PROC},
    {"BASECAL", Pal::BASECAL}, {"NSFB", Pal::NSFB}, {"NCFB", Pal::NCFB}, {"FILTFB", Pal::FILTFB},
    {"NODEFFB", Pal::NODEFFB},
    {"ELIMINA", Pal::ELIMINA}, {"COLSI", Pal::COLSI}, {"FILSI", Pal::FILSI}, {"COLSIE", Pal::COLSIE},
    {"FILSIE", Pal::FILSIE}, {"NOM", Pal::NOM}, {"TEXT", Pal::TEXT}, {"COLTOT", Pal::COLTOT},
    {"FILTOT", Pal::FILTOT}, {"INFBASES", Pal::INFBASES}, {"TOTNOPON", Pal::TOTNOPON},
    {"MUESTRA", Pal::MUESTRA}, {"COLNS", Pal::COLNS}, {"COLNC", Pal::COLNC}, {"COLFILT", Pal::COLFILT},
    {"COLNODEF", Pal::COLNODEF}, {"FILNS", Pal::FILNS}, {"FILNC", Pal::FILNC}, {"FILFILT", Pal::FILFILT},
    {"FILNODEF", Pal::FILNODEF},
    {"PONDERACION", Pal::PONDERACION}, {"VARIABLE", Pal::VARIABLE}, {"RANGOSEST", Pal::RANGOSEST},
    {"ORDENCOD", Pal::ORDENCOD}, {"BASES", Pal::BASES}, {"ALINEA", Pal::ALINEA}, {"ALIN", Pal::ALIN},
    {"CABTEXTO", Pal::CABTEXTO}, {"CABALIN", Pal::CABALIN}, {"PIETEXTO", Pal::PIETEXTO},
    {"PIEALIN", Pal::PIEALIN}, {"MARSUP", Pal::MARSUP}, {"MARINF", Pal::MARINF}, {"MARDER", Pal::MARDER},
    {"MARIZQ", Pal::MARIZQ}, {"PRIPAG", Pal::PRIPAG}, {"ORPAG", Pal::ORPAG},
    {"FUENTE", Pal::FUENTE}, {"TAM", Pal::TAM}, {"COLOR", Pal::COLOR}, {"GRAFICOS", Pal::GRAFICOS},
    {"COLORFONDO", Pal::COLORFONDO},
    {"SERIE1", Pal::SERIE1}, {"SERIE2", Pal::SERIE2}, {"SERIE3", Pal::SERIE3}, {"SERIE4", Pal::SERIE4},
    {"SERIE5", Pal::SERIE5}, {"SERIE6", Pal::SERIE6}, {"SERIE7", Pal::SERIE7}, {"SERIE8", Pal::SERIE8},
    {"SERIE9", Pal::SERIE9}, {"SERIE10", Pal::SERIE10}, {"SERIE11", Pal::SERIE11}, {"SERIE12", Pal::SERIE12},
    {"OTROS", Pal::OTROS}, {"MINCOLCEL", Pal::MINCOLCEL}, {"MINFILCEL", Pal::MINFILCEL},
    {"COLTRUNC", Pal::COLTRUNC}, {"COLORCELFIJ", Pal::COLORCELFIJ}, {"COLORCELDAT", Pal::COLORCELDAT},
    {"LINHORCEL", Pal::LINHORCEL}, {"LINVERCEL", Pal::LINVERCEL}, {"LINHORGRP", Pal::LINHORGRP},
    {"LINVERGRP", Pal::LINVERGRP}, {"ELIPERCEN", Pal::ELIPERCEN}, {"ELICEL0", Pal::ELICEL0},
    {"GRUPOS", Pal::GRUPOS}, {"DECEST", Pal::DECEST}, {"DECPERCEN", Pal::DECPERCEN},
    {"GUARDARAUTO", Pal::GUARDARAUTO}, {"MINGUARDAR", Pal::MINGUARDAR}, {"INTROGRAB", Pal::INTROGRAB},
    {"TIPOGRAB", Pal::TIPOGRAB},
};

bool EsLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
// The cast matters where char is signed: the bytes of a multi-byte character would be negative and
// pass for blanks.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= 32; }

// For each initial letter, its keywords, longest first; built once.
const std::array<std::vector<PalabraClave>, 26>& TablaPorInicial() {
    static const std::array<std::vector<PalabraClave>, 26> tabla = [] {
        std::array<std::vector<PalabraClave>, 26> t;
        for (const PalabraClave& p : kPalabras) t[static_cast<std::size_t>(p.texto[0] - 'A')].push_back(p);
        // Longest first, because Palabra stops at the first keyword that matches as a prefix. With
        // SERIE1 ahead of SERIE12, the text "SERIE12" would match SERIE1, see the "2" behind it
        // and end up as a plain name.
        for (auto& lista : t)
            std::stable_sort(lista.begin(), lista.end(), [](const PalabraClave& a, const PalabraClave& b) {
                return a.texto.size() > b.texto.size();
            });
        return t;
    }();
    return tabla;
}

// Digits and points with at most one point; false otherwise.
bool LeerDecimal(std::string_view texto, double& valor) {
    if (std::count(texto.begin(), texto.end(), '.') > 1) return false;
    std::string t(texto);
    // "5." is parsed as "5.0". back() needs a non-empty text, which holds because both runs passed
    // by Numero begin with a digit.
    if (t.back() == '.') t += '0';
    return numfmt::ParseNumber(t, '.', valor);
}

// A point refuses the text even when the value is whole, so "5." and "5.0" are not integers. The
// negated comparison also refuses NaN. 2147483647 passes and 2147483648 does not; no lower bound
// is needed because a minus sign is a symbol of its own.
bool EnteroDeTexto(std::string_view texto, double valor, std::int32_t& entero) {
    if (texto.find('.') != std::string_view::npos || !(valor <= std::numeric_limits<std::int32_t>::max()))
        return false;
    entero = static_cast<std::int32_t>(valor);
    return true;
}

}  // namespace

bool EnteroDeSimbolo(const SimboloStr& s, std::int32_t& valor) {
    return s.tipo == TipoSimbolo::Numero && EnteroDeTexto(s.texto, s.primero, valor);
}

// For "3_12" the underscore is at 1, so the ends are checked as "3" and "12" against primero and
// segundo. bajo may already be written when alto is refused, so both count only when the result is
// true.
bool EnterosDeRango(const SimboloStr& s, std::int32_t& bajo, std::int32_t& alto) {
    if (s.tipo != TipoSimbolo::Rango) return false;
    const std::size_t guion = s.texto.find('_');
    const std::string_view t(s.texto);
    return EnteroDeTexto(t.substr(0, guion), s.primero, bajo) && EnteroDeTexto(t.substr(guion + 1), s.segundo, alto);
}

// Only a to z change, byte for byte, so the copy keeps its length and pos_ is valid in both texts.
TLexicoStr::TLexicoStr(std::string_view texto) : texto_(texto), mayusculas_(texto) {
    for (char& c : mayusculas_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// Turns a byte offset into a count of UTF-8 characters by skipping continuation bytes (10xxxxxx).
// In "añb", byte 3 gives 2, since ñ takes two bytes. Offsets past the end are cut to the text's
// size, and each call counts from the start.
std::size_t TLexicoStr::Caracter(std::size_t byte) const {
    byte = std::min(byte, texto_.size());
    return static_cast<std::size_t>(std::count_if(texto_.begin(), texto_.begin() + static_cast<std::ptrdiff_t>(byte),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TLexicoStr::PasarLinea() {
    // Counted before the callback runs, so the callback sees the new line number.
    ++lineas_;
    if (AlPasarLinea) AlPasarLinea();
}

bool TLexicoStr::SaltarFinLinea() {
    if (pos_ >= texto_.size()) return false;
    if (texto_[pos_] == '\r') {
        ++pos_;
        // CR LF is one line end; a lone CR or a lone LF also counts as one.
        if (pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
    } else if (texto_[pos_] == '\n') {
        ++pos_;
    } else {
        return false;
    }
    PasarLinea();
    return true;
}

int TLexicoStr::Siguiente(SimboloStr& s) {
    for (;;) {
        while (pos_ < texto_.size() && EsBlanco(texto_[pos_]))
            if (!SaltarFinLinea()) ++pos_;
        // Reset on each turn, so nothing from a skipped comment remains in the symbol. At the end
        // of the text the caller gets this fresh symbol with an empty span and 0.
        s = SimboloStr{};
        s.inicio = s.fin = pos_;
        if (pos_ >= texto_.size()) return 0;
        const char c = texto_[pos_];
        if (c == '\\') {
            if (const int error = Comentario(s)) return error;
            continue;
        }
        if (c == '\'') return Literal(s);
        if (EsDigito(c)) return Numero(s);
        if (EsLetra(c)) {
            Palabra(s);
            return 0;
        }
        static constexpr std::string_view kSimbolos = "(){},:=-@";
        // Runs parallel to kSimbolos: "=" is at index 6 there and Igual at index 6 here. A new
        // character needs its kind at the same position.
        static constexpr TipoSimbolo kTipos[] = {
            TipoSimbolo::AbreParen, TipoSimbolo::CierraParen, TipoSimbolo::AbreLlave, TipoSimbolo::CierraLlave,
            TipoSimbolo::Coma,      TipoSimbolo::DosPuntos,   TipoSimbolo::Igual,     TipoSimbolo::Menos,
            TipoSimbolo::Arroba};
        // A character of several bytes makes one span.
        std::size_t fin = pos_ + 1;
        while (fin < texto_.size() && (static_cast<unsigned char>(texto_[fin]) & 0xC0) == 0x80) ++fin;
        s.fin = fin;
        const std::size_t cual = kSimbolos.find(c);
        // pos_ stays on the character, so another call would report the same error again; s.fin
        // already covers all its bytes.
        if (cual == std::string_view::npos) return kErrorGeneral;
        s.tipo = kTipos[cual];
        s.texto = std::string(1, c);
        pos_ = fin;
        return 0;
    }
}

// A comment must be followed by more text than its own line end.
int TLexicoStr::Comentario(SimboloStr& s) {
    while (pos_ < texto_.size() && texto_[pos_] != '\r' && texto_[pos_] != '\n') ++pos_;
    // Taken before the line end is skipped, so the span of an error covers the comment alone.
    s.fin = pos_;
    const bool hayFin = SaltarFinLinea();
    return hayFin && pos_ < texto_.size() ? 0 : kErrorGeneral;
}

int TLexicoStr::Literal(SimboloStr& s) {
    const std::size_t cierre = texto_.find('\'', pos_ + 1);
    const std::size_t fin = cierre == std::string_view::npos ? texto_.size() : cierre;
    // The line ends inside the literal are counted here because pos_ jumps over them. A CR
    // directly before an LF is left to the LF, so the pair counts once.
    for (std::size_t i = pos_ + 1; i < fin; ++i)
        if (texto_[i] == '\n' || (texto_[i] == '\r' && (i + 1 >= fin || texto_[i + 1] != '\n'))) PasarLinea();
    if (cierre == std::string_view::npos) {
        s.fin = texto_.size();
        // An unclosed literal uses up the rest of the text; the next call finds the end.
        pos_ = texto_.size();
        return kErrorGeneral;
    }
    s.tipo = TipoSimbolo::Cadena;
    // The text between the quotes keeps its case and line ends. There is no escape: the next quote
    // closes the literal.
    s.texto = std::string(texto_.substr(pos_ + 1, cierre - pos_ - 1));
    pos_ = cierre + 1;
    s.fin = pos_;
    return 0;
}

int TLexicoStr::Numero(SimboloStr& s) {
    // Takes every digit and point in one run, so "1.2.3" becomes a single bad number instead of
    // several symbols.
    const auto tramo = [this]() {
        const std::size_t desde = pos_;
        while (pos_ < texto_.size() && (EsDigito(texto_[pos_]) || texto_[pos_] == '.')) ++pos_;
        return texto_.substr(desde, pos_ - desde);
    };
    const std::string_view primero = tramo();
    s.tipo = TipoSimbolo::Numero;
    s.texto = std::string(primero);
    bool bien = LeerDecimal(primero, s.primero);
    // The underscore joins a range only when a digit follows. "4_7" is one symbol with primero 4
    // and segundo 7, while "4_" gives the number 4 and leaves the underscore for the next call.
    if (pos_ + 1 < texto_.size() && texto_[pos_] == '_' && EsDigito(texto_[pos_ + 1])) {
        ++pos_;
        const std::string_view segundo = tramo();
        s.tipo = TipoSimbolo::Rango;
        s.texto += "_" + std::string(segundo);
        // LeerDecimal stands first so that the second end is read even when the first was bad.
        bien = LeerDecimal(segundo, s.segundo) && bien;
    }
    // True when either end has a point, as in "1_2.5".
    s.fraccion = s.texto.find('.') != std::string::npos;
    s.fin = pos_;
    return bien && std::isfinite(s.primero) && std::isfinite(s.segundo) ? 0 : kErrorNumero;
}

void TLexicoStr::Palabra(SimboloStr& s) {
    const std::string_view resto = std::string_view(mayusculas_).substr(pos_);
    for (const PalabraClave& p : TablaPorInicial()[static_cast<std::size_t>(resto[0] - 'A')]) {
        if (resto.substr(0, p.texto.size()) != p.texto) continue;
        const char despues = p.texto.size() < resto.size() ? resto[p.texto.size()] : ' ';
        // The keyword must end here, so "MEDIA" is not MED. The search can stop, because a shorter
        // keyword starting the same way would also have a letter or digit behind it.
        if (EsLetra(despues) || EsDigito(despues) || despues == '_') break;
        s.tipo = TipoSimbolo::Palabra;
        s.palabra = p.palabra;
        s.texto = std::string(p.texto);
        pos_ += p.texto.size();
        s.fin = pos_;
        return;
    }
    std::size_t fin = 0;
    // A name may hold points and underscores and comes out in capitals: "p1.edad" gives "P1.EDAD".
    // The first character is a letter, so pos_ moves on by at least one.
    while (fin < resto.size() && (EsLetra(resto[fin]) || EsDigito(resto[fin]) || resto[fin] == '.' || resto[fin] == '_'))
        ++fin;
    s.tipo = TipoSimbolo::Nombre;
    s.texto = std::string(resto.substr(0, fin));
    pos_ += fin;
    s.fin = pos_;
}
