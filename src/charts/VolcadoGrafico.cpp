/*
 * Writes a chart model as lines of text, a keyword followed by numbers or quoted texts, and parses
 * text of that form into a model. VolcadoGrafico produces the lines; LeerVolcadoGrafico runs a
 * Lector, which cuts the text into lines, splits them into tokens and hands each keyword to Campo.
 * The "datos" keyword is the exception to one line per field: Datos itself consumes the lines that
 * follow it, as many as its counts announce. Reading fills a temporary model, so a parse error
 * leaves the caller's model as it was.
 */
#include "charts/VolcadoGrafico.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/NumberFormat.h"

namespace {

// NaN is written as "-", which Dbl turns back into NaN. Seventeen significant digits are enough to
// recover the same double, and even with sign, point and exponent they fit in the 32 characters.
std::string Numero(double x) {
    if (std::isnan(x)) return "-";
    char t[32];
    const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::general, 17);
    return std::string(t, r.ptr);
}

// Newlines must be escaped because the reader cuts the text into lines before it looks at quotes;
// a raw one would split the text in two.
std::string Cita(const std::string& s) {
    std::string r = "\"";
    for (char ch : s) {
        switch (ch) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            default: r += ch;
        }
    }
    return r + "\"";
}

std::string Entero(std::int64_t v) { return numfmt::IntToStr(v); }

void Linea(std::string& s, const std::string& l) { s += l + "\n"; }

// The count goes first so that ListaEnteros can check the length: {5, 7} gives "2 5 7" and an
// empty list gives "0".
std::string Lista(const std::vector<int>& v) {
    std::string r = Entero(static_cast<std::int64_t>(v.size()));
    for (int x : v) r += " " + Entero(x);
    return r;
}

// The tokens of one line: words and quoted texts.
struct Token {
    std::string texto;
    // Keeps a quoted "12" or "-" apart from the bare word: Int and Dbl refuse quoted tokens, while
    // legends, titles and font names require them.
    bool cita = false;
};

// Splits on spaces only, so a tab is part of a word. A quote opens a text only at the start of a
// token; inside a word it is an ordinary character. False means a quoted text ran into the end of
// the line.
bool Partir(std::string_view l, std::vector<Token>& t) {
    t.clear();
    std::size_t i = 0;
    while (i < l.size()) {
        if (l[i] == ' ') {
            ++i;
            continue;
        }
        Token k;
        if (l[i] == '"') {
            k.cita = true;
            ++i;
            while (true) {
                if (i >= l.size()) return false;
                const char ch = l[i++];
                if (ch == '"') break;
                if (ch != '\\') {
                    k.texto += ch;
                    continue;
                }
                if (i >= l.size()) return false;
                const char e = l[i++];
                // Only n and r have a special meaning after a backslash; any other character
                // stands for itself, which covers the escaped quote and backslash.
                k.texto += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
            }
        } else {
            while (i < l.size() && l[i] != ' ') k.texto += l[i++];
        }
        t.push_back(std::move(k));
    }
    return true;
}

// Parser over a text and a model it does not own; both must outlive it. Its methods write to the
// model as they go, so after a failure the model may be partly filled.
class Lector {
public:
    Lector(std::string_view texto, ChartModel& g) : texto_(texto), g_(g) {}
    bool Leer(std::string& error);

private:
    bool Linea(std::vector<Token>& t);
    bool Int(const Token& k, std::int64_t& v, std::int64_t lo, std::int64_t hi) const;
    bool Int32(const Token& k, std::int32_t& v) const;
    bool Dbl(const Token& k, double& v) const;
    bool Campo(const std::vector<Token>& t);
    bool Datos(const std::vector<Token>& t);
    bool ListaEnteros(const std::vector<Token>& t, bool galerias);

    std::string_view texto_;
    ChartModel& g_;
    std::size_t pos_ = 0;
    // Counts the lines consumed, blank ones included, so after a read it is the 1-based number of
    // the current line for error messages.
    int numero_ = 0;
};

// False means either that no text is left or that a quote is unclosed. Leer tests the position
// first, so there it can only be the quote; in Datos both cases are errors.
bool Lector::Linea(std::vector<Token>& t) {
    if (pos_ >= texto_.size()) return false;
    std::size_t fin = texto_.find('\n', pos_);
    if (fin == std::string_view::npos) fin = texto_.size();
    std::string_view l = texto_.substr(pos_, fin - pos_);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // May end one past the size when the last line has no newline, hence the >= in the test above.
    pos_ = fin + 1;
    ++numero_;
    return Partir(l, t);
}

// The whole token must be a number: "12x" parses as 12 but stops before the end and is refused. v
// may already have been changed when the range test fails.
bool Lector::Int(const Token& k, std::int64_t& v, std::int64_t lo, std::int64_t hi) const {
    if (k.cita) return false;
    const char* fin = k.texto.data() + k.texto.size();
    const auto [p, ec] = std::from_chars(k.texto.data(), fin, v);
    return ec == std::errc() && p == fin && v >= lo && v <= hi;
}

// Accepts signed and unsigned spellings of the same 32 bits: 4294967295 and -1 both give -1.
bool Lector::Int32(const Token& k, std::int32_t& v) const {
    std::int64_t x = 0;
    if (!Int(k, x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max())) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
    return true;
}

// Only a lone "-" means NaN; "-5" goes on to the normal parse. Trailing characters and values out
// of a double's range are refused.
bool Lector::Dbl(const Token& k, double& v) const {
    if (k.cita) return false;
    if (k.texto == "-") {
        v = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const char* fin = k.texto.data() + k.texto.size();
    const auto [p, ec] = std::from_chars(k.texto.data(), fin, v);
    return ec == std::errc() && p == fin;
}

// Expects the keyword, a count and exactly that many numbers, so "marcas-serie 2 0 1" has 2 + 2
// tokens. Entry i goes to series i.
bool Lector::ListaEnteros(const std::vector<Token>& t, bool galerias) {
    std::int64_t n = 0;
    if (t.size() < 2 || !Int(t[1], n, 0, 4096) || t.size() != static_cast<std::size_t>(n) + 2) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        std::int32_t v = 0;
        if (!Int32(t[i + 2], v)) return false;
        // 0 is let through for a series although the chart's own gallery must satisfy EsGaleria.
        if (galerias && !(v == 0 || EsGaleria(v))) return false;
        if (galerias) g_.FijarGaleriaSerie(static_cast<int>(i), v);
        else g_.FijarMarcaSerie(static_cast<int>(i), v);
    }
    return true;
}

// Needs at least one token. Fields may come in any order or be absent; an absent one keeps the
// value the model already had, and an unknown keyword is an error.
bool Lector::Campo(const std::vector<Token>& t) {
    const std::string& k = t[0].texto;
    std::int32_t v = 0;
    std::int64_t i = 0;
    // Generic so that one check serves fields of different types: exactly one number after the
    // keyword, converted to the field's own type.
    const auto uno = [&](auto& campo) {
        if (t.size() != 2 || !Int32(t[1], v)) return false;
        campo = static_cast<std::remove_reference_t<decltype(campo)>>(v);
        return true;
    };
    if (k == "galeria") return uno(g_.Gallery) && EsGaleria(g_.Gallery);
    if (k == "chart3d") return uno(g_.Chart3D);
    if (k == "cylsides") return uno(g_.CylSides);
    if (k == "borde") return uno(g_.Border);
    if (k == "markersize") return uno(g_.MarkerSize);
    if (k == "typemask") return uno(g_.TypeMask);
    if (k == "style") return uno(g_.Style);
    if (k == "grid") return uno(g_.Grid);
    if (k == "serlegbox") return uno(g_.SerLegBox);
    if (k == "legendbox") return uno(g_.LegendBox);
    if (k == "fondo") return uno(g_.RGBBk);
    // Any bit other than the two known flags makes the line invalid.
    if (k == "ordinales") return uno(g_.Ordinales) && (g_.Ordinales & ~(kOrdinalSeries | kOrdinalPuntos)) == 0;
    if (k == "colores" || k == "tramas") {
        if (t.size() != kNumColoresGrafico + 1) return false;
        for (std::size_t j = 0; j < kNumColoresGrafico; ++j) {
            if (!Int32(t[j + 1], v)) return false;
            if (k == "colores") g_.Colores[j] = v;
            else g_.Tramas[j] = v;
        }
        return true;
    }
    if (k == "titulo") {
        if (t.size() != 5 || !Int(t[1], i, 0, 3) || t[2].texto != "color" || !Int32(t[3], v) || !t[4].cita) return false;
        g_.Titulos[static_cast<std::size_t>(i)] = {t[4].texto, v};
        return true;
    }
    if (k == "fuente") {
        if (t.size() != 4 || !Int(t[1], i, 0, kNumFuentesGrafico - 1) || !Int32(t[2], v) || !t[3].cita) return false;
        g_.Fuentes[static_cast<std::size_t>(i)] = {v, t[3].texto};
        return true;
    }
    if (k == "eje") {
        EjeGrafico e;
        std::int32_t d = 0;
        // Parsed into a local first, so the axis is replaced only if the whole line is good. "eje
        // 0 2 0 100 -" gives axis 0 two decimals, the range 0 to 100 and a NaN step.
        if (t.size() != 6 || !Int(t[1], i, 0, 2) || !Int32(t[2], d) || !Dbl(t[3], e.minimo) || !Dbl(t[4], e.maximo) ||
            !Dbl(t[5], e.paso))
            return false;
        e.decimales = d;
        g_.Ejes[static_cast<std::size_t>(i)] = e;
        return true;
    }
    if (k == "leyenda") {
        CuadroLeyenda c;
        std::int32_t vis = 0;
        if (t.size() != 5 || !Int(t[1], i, 0, 1) || !Int32(t[2], c.posicion) || !Int32(t[3], c.fondo) || !Int32(t[4], vis)) return false;
        c.visible = vis != 0;
        g_.Leyendas[static_cast<std::size_t>(i)] = c;
        return true;
    }
    if (k == "galerias-serie") return ListaEnteros(t, true);
    if (k == "marcas-serie") return ListaEnteros(t, false);
    if (k == "datos") return Datos(t);
    return false;
}

// "datos S P X", then S series legends, P point legends, S lines of values
// and, when X is 1, S lines of X values.
bool Lector::Datos(const std::vector<Token>& t) {
    std::int64_t s = 0;
    std::int64_t p = 0;
    std::int64_t x = 0;
    // The limit of 2^24 on each count keeps the product below at 2^48 or less, so it cannot
    // overflow 64 bits.
    if (t.size() != 4 || !Int(t[1], s, 0, 1 << 24) || !Int(t[2], p, 0, 1 << 24) || !Int(t[3], x, 0, 1)) return false;
    // Each value takes two bytes at least, so the counts cannot ask for more than the text holds.
    if (s * p > static_cast<std::int64_t>(texto_.size()) || s + p > static_cast<std::int64_t>(texto_.size())) return false;
    // The sizes have to be set before any legend or value is stored, and only after the counts
    // have been checked against the text.
    g_.AbrirValores(static_cast<int>(s), static_cast<int>(p));
    if (x) g_.AbrirValoresX(static_cast<int>(s), static_cast<int>(p));
    std::vector<Token> l;
    // Blank lines are not skipped inside the block, unlike in Leer: one here fails the token
    // count.
    for (int k = 0; k < s; ++k)
        if (!Linea(l) || l.size() != 2 || l[0].texto != "serie" || !l[1].cita || !g_.FijarLeyendaSerie(k, l[1].texto)) return false;
    for (int k = 0; k < p; ++k)
        if (!Linea(l) || l.size() != 2 || l[0].texto != "punto" || !l[1].cita || !g_.FijarLeyendaPunto(k, l[1].texto)) return false;
    // One pass for the values and, when x is 1, a second for the X values; all the "valores" lines
    // precede the first "x" line.
    for (int canal = 0; canal <= x; ++canal)
        for (int k = 0; k < s; ++k) {
            if (!Linea(l) || l.size() != static_cast<std::size_t>(p) + 1 || l[0].texto != (canal ? "x" : "valores")) return false;
            for (int j = 0; j < p; ++j) {
                double v = 0;
                if (!Dbl(l[static_cast<std::size_t>(j) + 1], v)) return false;
                if (canal) g_.FijarValorX(k, j, v);
                else g_.FijarValor(k, j, v);
            }
        }
    // Reached only when the whole block was read; an early return leaves the channels open in a
    // model that LeerVolcadoGrafico then discards.
    g_.CerrarValores();
    g_.CerrarValoresX();
    return true;
}

bool Lector::Leer(std::string& error) {
    std::vector<Token> t;
    while (pos_ < texto_.size()) {
        if (!Linea(t)) {
            error = "línea " + numfmt::IntToStr(numero_) + ": texto sin cerrar";
            return false;
        }
        if (t.empty()) continue;
        if (!Campo(t)) {
            // For an error inside a data block the number is that of the last line read, while the
            // quoted keyword is still "datos".
            error = "línea " + numfmt::IntToStr(numero_) + ": \"" + (t.empty() ? std::string() : t[0].texto) + "\" no es válido";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string VolcadoGrafico(const ChartModel& g) {
    std::string s;
    Linea(s, "galeria " + Entero(g.Gallery));
    Linea(s, "chart3d " + Entero(g.Chart3D));
    Linea(s, "cylsides " + Entero(g.CylSides));
    Linea(s, "borde " + Entero(g.Border));
    Linea(s, "markersize " + Entero(g.MarkerSize));
    Linea(s, "typemask " + Entero(g.TypeMask));
    Linea(s, "style " + Entero(g.Style));
    Linea(s, "grid " + Entero(g.Grid));
    Linea(s, "serlegbox " + Entero(g.SerLegBox));
    Linea(s, "legendbox " + Entero(g.LegendBox));
    Linea(s, "fondo " + Entero(g.RGBBk));
    std::string colores = "colores";
    std::string tramas = "tramas";
    for (std::size_t i = 0; i < kNumColoresGrafico; ++i) {
        colores += " " + Entero(g.Colores[i]);
        tramas += " " + Entero(g.Tramas[i]);
    }
    Linea(s, colores);
    Linea(s, tramas);
    for (std::size_t i = 0; i < g.Titulos.size(); ++i)
        Linea(s, "titulo " + Entero(static_cast<std::int64_t>(i)) + " color " + Entero(g.Titulos[i].color) + " " + Cita(g.Titulos[i].texto));
    for (std::size_t i = 0; i < g.Fuentes.size(); ++i)
        Linea(s, "fuente " + Entero(static_cast<std::int64_t>(i)) + " " + Entero(g.Fuentes[i].atributo) + " " + Cita(g.Fuentes[i].familia));
    for (std::size_t i = 0; i < g.Ejes.size(); ++i) {
        const EjeGrafico& e = g.Ejes[i];
        Linea(s, "eje " + Entero(static_cast<std::int64_t>(i)) + " " + Entero(e.decimales) + " " + Numero(e.minimo) + " " +
                     Numero(e.maximo) + " " + Numero(e.paso));
    }
    for (std::size_t i = 0; i < g.Leyendas.size(); ++i) {
        const CuadroLeyenda& c = g.Leyendas[i];
        Linea(s, "leyenda " + Entero(static_cast<std::int64_t>(i)) + " " + Entero(c.posicion) + " " + Entero(c.fondo) + " " +
                     Entero(c.visible));
    }
    Linea(s, "ordinales " + Entero(g.Ordinales));
    Linea(s, "galerias-serie " + Lista(g.GaleriasSeries()));
    Linea(s, "marcas-serie " + Lista(g.MarcasSeries()));
    if (!g.ColoresSeries().empty()) Linea(s, "colores-serie " + Lista(g.ColoresSeries()));
    // Comes last, with the counts ahead of what they describe. With 2 series, 3 points and no X
    // values, "datos 2 3 0" is followed by 2 + 3 + 2 = 7 lines.
    Linea(s, "datos " + Entero(g.NSeries()) + " " + Entero(g.NValues()) + " " + Entero(g.HayValoresX()));
    for (int k = 0; k < g.NSeries(); ++k) Linea(s, "serie " + Cita(g.LeyendaSerie(k)));
    for (int k = 0; k < g.NValues(); ++k) Linea(s, "punto " + Cita(g.LeyendaPunto(k)));
    for (int canal = 0; canal <= (g.HayValoresX() ? 1 : 0); ++canal)
        for (int k = 0; k < g.NSeries(); ++k) {
            std::string l = canal ? "x" : "valores";
            for (int j = 0; j < g.NValues(); ++j) l += " " + Numero(canal ? g.ValorX(k, j) : g.Valor(k, j));
            Linea(s, l);
        }
    return s;
}

bool LeerVolcadoGrafico(std::string_view texto, ChartModel& g, std::string& error) {
    ChartModel leido;
    // The parser works on a local model that is copied to g only on success. An empty text
    // succeeds and gives a default model; error is written only on failure.
    Lector lector(texto, leido);
    if (!lector.Leer(error)) return false;
    g = leido;
    return true;
}
