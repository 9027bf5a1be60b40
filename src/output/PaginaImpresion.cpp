/*
 * Draws one page of a grid on a canvas, for the printer and for the screen preview alike.
 * ImprimirPagina copies the rows and columns of one row band and one column band into a temporary
 * grid and hands it to DibujarPagina, which runs a fresh Dibujo on it. Dibujo works out the sizes
 * first, then lays down headings, fills, rules and cell texts in that order, so that later layers
 * lie over earlier ones. The page counter goes by reference through ImprimirPagina and also moves
 * on for pages left out.
 */
#include "output/PaginaImpresion.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>
#include <vector>

#include "model/TextoRejilla.h"
#include "output/PrintStringGridSpecial.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

constexpr std::int32_t kNegro = 0x000000;
constexpr std::int32_t kBlanco = 0xFFFFFF;
constexpr std::int32_t kPlata = 0xC0C0C0;
constexpr std::int32_t kGris = 0x808080;

int Alineacion(TTextPos j) { return j == TTextPos::tpCenter ? 1 : j == TTextPos::tpRight ? 2 : 0; }

// One more than the number of CRs: "a\rb" takes 2 lines, and an empty text still counts as 1.
int Lineas(const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '\r')) + 1; }

std::string DosCifras(int n) { return (n < 10 ? "0" : "") + numfmt::IntToStr(n); }

std::tm Ahora() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// "&&" shows one "&"; a lone "&" marks a letter and does not show.
std::string SinPrefijos(std::string_view t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A lone "&" is dropped even as the last character. Working byte by byte is fine in UTF-8,
        // where the byte of "&" cannot occur inside a longer character.
        if (t[i] == '&') {
            if (i + 1 < t.size() && t[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += t[i];
    }
    return out;
}

// Percent signs, blanks and control characters are taken out before parsing, so with a decimal
// comma "0,00 %" counts as zero. An empty text or one that does not parse is not zero, so words
// stay in their cells.
bool EsCero(std::string texto) {
    std::erase(texto, '%');
    std::string limpio;
    for (const char c : texto)
        if (static_cast<unsigned char>(c) > ' ') limpio += c;
    double v = 1;
    return !limpio.empty() && numfmt::ParseNumber(limpio, CurrentWorkspace().Regional.decimal, v) && v == 0;
}

// Serves for one drawing: Geometria appends to w_, h_ and caracteres_, so a second Dibujar on the
// same object would add the columns and rows again. It keeps references to the grid and the
// canvas, which must outlive it. The page size comes from the device in a preview too, so both
// layouts start from the same page and the zoom brings it to the screen.
class Dibujo {
public:
    Dibujo(TPrintStringGridSpecial& g, bool vista, LienzoImpresion& l, const DispositivoImpresion& d, int bandas,
           int banda, int pagina, double zoom)
        : g_(g), vista_(vista), l_(l), W_(d.PageWidth()), H_(d.PageHeight()), bandas_(bandas),
          banda_(banda), pagina_(pagina), z_(zoom) {}

    // Geometria must come first, as it sets the scales, the font size and the column and row
    // sizes. T_ is computed after it because u_ may have been shrunk there, and Rellenos, Reglas
    // and Celdas all start from T_.
    void Dibujar() {
        Geometria();
        Fuente(0, kNegro);
        Cabeceras();
        T_ = g_.nMargY1 * e_ + logo_ + g_.LineasCabecera() * u_;
        R_ = N_ + Suma(w_);
        B_ = T_ + Suma(h_);
        Rellenos();
        if (vista_) {
            l_.Contorno({0, 0, I(W_ * z_), I(H_ * z_)}, kPlata);
            l_.Contorno({I(g_.nMargX1 * e_), I(g_.nMargY1 * e_), I(W_ * z_ - g_.nMargX2 * e_),
                         I(H_ * z_ - g_.nMargY2 * e_)},
                        kPlata);
        }
        Reglas();
        Celdas();
        Fuente(0, kNegro);
        // Cabecera adds the top margin to the y it gets, so the margin is taken off here. The
        // table's foot thus starts at B_ + u_, one line below the table.
        Cabecera(g_.PieTab, g_.PosPieTab, false, B_ + u_ - g_.nMargY1 * e_);
        Cabecera(g_.PiePag, g_.PosPiePag, true,
                 (H_ - g_.UnidadFila()) * z_ - g_.nMargY2 * e_ + 50 * e_ + logo_ - g_.nMargY1 * e_);
    }

private:
    // Rounds to the nearest pixel. Positions are kept as doubles and rounded only when drawn, so
    // that rounding errors do not add up along a row.
    static int I(double x) { return static_cast<int>(std::lrint(x)); }
    static double Suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

    // Puts every size into canvas pixels: e_ scales margins and line widths, u_ is the height of a
    // text line and N_ the left edge of the table. Then a table that is too wide or too high is
    // shrunk to the page, and a narrow one may be widened.
    void Geometria() {
        p_ = g_.EscalaPagina();
        e_ = p_ * z_;
        u_ = g_.UnidadFila() * z_;
        N_ = g_.nMargX1 * e_;
        for (int c = 0; c < g_.ColCount(); ++c) {
            w_.push_back(g_.AnchoImpresion(c) * z_);
            const int ancho = g_.ColWidths(c);
            // The characters that fit in a column grow with its width: with a default of 10
            // characters for a width of 64, a column of 96 holds 15. A default width of 0 or less
            // would break the division, so the default count is used then.
            caracteres_.push_back(ancho == g_.DefaultColWidth || g_.DefaultColWidth <= 0
                                      ? g_.DefaultCar
                                      : I(static_cast<double>(g_.DefaultCar) * ancho / g_.DefaultColWidth));
        }
        for (int f = 0; f < g_.RowCount(); ++f) h_.push_back(g_.AltoImpresion(f) * z_);
        logo_ = g_.AltoLogotipo(z_);
        const double derecha = I(N_ + Suma(w_));
        const double util = (W_ - g_.nMargX2 * p_) * z_;
        // Only the part right of the margin is scaled: with N_ 100, a right edge of 1100 and 900
        // usable, the factor is 800 / 1000 = 0.8 and a column of 250 becomes 200. Truncating keeps
        // the sum from passing the usable edge. The character counts shrink with the columns, so
        // Monoespaciado cuts its lines sooner.
        if (derecha > util && derecha > N_) {
            const double f = (util - N_) / (derecha - N_);
            for (double& w : w_) w = std::trunc(w * f);
            for (int& c : caracteres_) c = static_cast<int>(std::trunc(c * f));
        } else if (g_.fAjustarTab && derecha > 0.2 * util && derecha <= 0.7 * util) {
            // The narrower the table, the larger the factor, and each is small enough for the top
            // of its step: a table at 0.45 of the usable width is multiplied by 1.875 and ends
            // near 0.84, and one just under 0.5 stays below 0.94. The character counts are left as
            // they were.
            const double r = derecha / util;
            const double f = r < 0.3 ? 3.0 : r < 0.4 ? 2.3333333333333335 : r < 0.5 ? 1.875 : r < 0.6 ? 1.6
                                                                                                   : 1.3666666666666667;
            for (double& w : w_) w = std::lrint(w * f);
        }
        const double arriba = z_ * (g_.nMargY1 * p_ + g_.LineasCabecera() * g_.UnidadFila());
        const double abajo = logo_ + I(g_.nMargY1 * e_ + g_.LineasCabecera() * u_) + Suma(h_);
        const double fondo = (H_ - g_.nMargY2 * p_ - g_.LineasPie() * g_.UnidadFila()) * z_ + logo_;
        if (abajo > fondo && abajo > arriba) {
            // The line unit shrinks along with the rows, so the headings drawn later close up too.
            // Without a logo, a table from 200 to 1200 on a page usable down to 1000 gets 0.8, and
            // a row of 33 becomes 26.
            const double f = (fondo - arriba) / (abajo - arriba);
            u_ *= f;
            for (double& h : h_) h = std::trunc(h * f);
        }
        // On the screen the font must follow the zoom, and it is kept at 1 or more so that a very
        // small preview still has a valid size. The printer gets the size unscaled.
        tamano_ = vista_ ? std::max(1.0, std::round(g_.nTamFuente() * e_ / 0.26)) : g_.nTamFuente();
    }

    void Fuente(std::uint8_t estilo, std::int32_t color) { l_.Fuente(g_.sNomFuente, tamano_, estilo, color); }

    // Draws a heading or foot between the side margins, with y measured from below the top margin.
    // The number mark becomes the page number when modoPagina is set, and otherwise the row band
    // out of all row bands, such as "2/5". Marks are replaced before the lines are counted, so the
    // height fits the final text.
    void Cabecera(const std::string& texto, TTextPos posicion, bool modoPagina, double y) {
        if (texto.empty()) return;
        const std::string numero = modoPagina ? numfmt::IntToStr(pagina_)
                                              : numfmt::IntToStr(banda_) + "/" + numfmt::IntToStr(bandas_);
        const std::string t = ReemplazarMarcas(texto, numero, HoraActual(), FechaActual());
        const double arriba = y + g_.nMargY1 * e_;
        l_.Texto({I(N_), I(arriba), I(W_ * z_ - g_.nMargX2 * e_), I(arriba + Lineas(t) * u_)}, SinPrefijos(t),
                 Alineacion(posicion), false);
    }

    void Cabeceras() {
        int ancho = 0;
        int alto = 0;
        // The picture is drawn only when its header gives a size, and it follows the alignment of
        // the page heading. Its height is logo_, the same value that pushes down the texts and the
        // table.
        if (logo_ > 0 && DimensionesImagen(g_.Logotipo, ancho, alto)) {
            const double w = ancho * g_.EscalaLogotipo * e_;
            double x = N_;
            if (g_.PosCabPag == TTextPos::tpCenter)
                x = W_ * z_ / 2 - (ancho * g_.EscalaLogotipo / 2 + g_.nMargX2) * e_ + g_.nMargX1 * e_;
            else if (g_.PosCabPag == TTextPos::tpRight)
                x = W_ * z_ - (ancho * g_.EscalaLogotipo + g_.nMargX2) * e_;
            const double y = g_.nMargY1 * e_;
            l_.Imagen({I(x), I(y), I(x + w), I(y + logo_)}, g_.Logotipo);
        }
        // Each text moves y down by its own lines, the page heading by one blank line more, and
        // empty texts take no room. T_ does not use this y but LineasCabecera, so the two counts
        // must agree or the table would run into the headings.
        double y = logo_;
        if (!g_.CabPag.empty()) {
            Cabecera(g_.CabPag, g_.PosCabPag, true, y);
            y += (Lineas(g_.CabPag) + 1) * u_;
        }
        for (const std::string* t : {&g_.Titulo, &g_.SubTitulo}) {
            if (t->empty()) continue;
            Cabecera(*t, TTextPos::tpLeft, true, y);
            y += Lineas(*t) * u_;
        }
        Cabecera(g_.CabTab, g_.PosCabTab, false, y);
    }

    // The whole table is filled first and the fixed and shaded rows are painted over it. Without
    // colour printing these become white and silver. When both grid colours are equal the second
    // pass is skipped, in black and white too.
    void Rellenos() {
        if (!g_.fRellenarCeldas) return;
        const std::int32_t color = g_.fPrintColor ? g_.Color : kBlanco;
        l_.Rellenar({I(N_), I(T_), I(R_), I(B_)}, color);
        if (g_.FixedColor == g_.Color) return;
        const std::int32_t fijo = g_.fPrintColor ? g_.FixedColor : kPlata;
        double y = T_;
        for (int f = 0; f < g_.RowCount(); ++f) {
            const double alto = h_[static_cast<std::size_t>(f)];
            if (alto > 0 && (f < g_.FixedRows() || g_.EsFilaSombreada(f)))
                l_.Rellenar({I(N_), I(y), I(R_), I(y + alto)}, fijo);
            y += alto;
        }
    }

    std::vector<int> FilasVisibles() const {
        std::vector<int> v;
        // A height of 0 means a row that is not drawn. Reglas needs this list to compare each row
        // with the next one that shows, not with a hidden neighbour.
        for (int f = 0; f < g_.RowCount(); ++f)
            if (h_[static_cast<std::size_t>(f)] > 0) v.push_back(f);
        return v;
    }

    void Reglas() {
        // The group rules are about half as thick as the border: 4 and 2 pixels on the printer,
        // and 5 and 3 in a preview with e_ at 1. The added pixel keeps both visible at a small
        // zoom.
        const int grueso = vista_ ? I(4 * e_) + 1 : 4;
        const int grupo = grueso / 2 + (vista_ ? 1 : 0);
        const std::int32_t fino = g_.fPrintColor ? kGris : kNegro;
        if (g_.fMargHorLin) l_.Linea(I(N_), I(T_), I(R_), I(T_), grueso, kNegro);
        if (g_.fMargVerLin) l_.Linea(I(N_), I(T_), I(N_), I(B_), grueso, kNegro);
        const std::vector<int> filas = FilasVisibles();
        double y = T_;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const int f = filas[i];
            y += h_[static_cast<std::size_t>(f)];
            const bool ultima = i + 1 == filas.size();
            // The rule under a row depends on the next visible row: the last row gets the border,
            // a change of group the thicker rule, and the others a thin one. With group rules
            // switched off, a change of group falls through to the thin rule. Two title rows in
            // succession get none between them, so they read as one block.
            const bool cambio = !ultima && g_.GrupoFila(filas[i + 1]) != g_.GrupoFila(f);
            if (ultima) {
                if (g_.fMargHorLin) l_.Linea(I(N_), I(y), I(R_), I(y), grueso, kNegro);
            } else if (cambio && g_.fGrpHorLin) {
                l_.Linea(I(N_), I(y), I(R_), I(y), grupo, kNegro);
            } else if (g_.fHorLin && !(g_.EsFilaTitulo(f) && g_.EsFilaTitulo(filas[i + 1]))) {
                l_.Linea(I(N_), I(y), I(R_), I(y), 1, fino);
            }
        }
        double x = N_;
        for (int c = 0; c < g_.ColCount(); ++c) {
            x += w_[static_cast<std::size_t>(c)];
            const bool ultima = c + 1 == g_.ColCount();
            if (ultima) {
                if (g_.fMargVerLin) l_.Linea(I(x), I(T_), I(x), I(B_), grueso, kNegro);
            } else if (g_.fGrpVerLin && g_.GrupoColumna(c + 1) != g_.GrupoColumna(c)) {
                l_.Linea(I(x), I(T_), I(x), I(B_), grupo, kNegro);
            } else if (g_.fVerLin) {
                VerticalFina(x, filas, fino);
            }
        }
    }

    // Interrupted at title and spanning rows above the last two rows.
    void VerticalFina(double x, const std::vector<int>& filas, std::int32_t color) {
        // desde is where the current piece of the line starts. With five rows of 10 from 0 and
        // titles in rows 0 and 2, the pieces run from 10 to 20 and from 30 to 50. The test y >
        // desde avoids a piece of no length when the line starts with a title or two follow each
        // other.
        double y = T_;
        double desde = T_;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const int f = filas[i];
            const double alto = h_[static_cast<std::size_t>(f)];
            const bool corta = i + 2 < filas.size() && (g_.EsFilaTitulo(f) || g_.EsFilaExpandida(f));
            if (corta) {
                if (y > desde) l_.Linea(I(x), I(desde), I(x), I(y), 1, color);
                desde = y + alto;
            }
            y += alto;
        }
        if (B_ > desde) l_.Linea(I(x), I(desde), I(x), I(B_), 1, color);
    }

    // The cells right of c in row f that are empty, up to the first of another column group when asked.
    int Extension(int c, int f, bool porGrupo) const {
        // Returns c itself when the next cell has text or c is the last column. It looks at the
        // grid's own text, so a zero that Celda blanks still ends the span.
        int hasta = c;
        while (hasta + 1 < g_.ColCount() && g_.Cells(hasta + 1, f).empty()) {
            ++hasta;
            if (porGrupo && g_.GrupoColumna(hasta) != g_.GrupoColumna(c)) break;
        }
        return hasta;
    }

    void Celdas() {
        // Compares the width of each character from 32 to 255 with that of "A" and stops at the
        // first that differs. It relies on the plain font Dibujar has just set, and must run
        // before Celda changes the font. Monoespaciado uses the answer to save measuring each
        // character.
        const int espacioFijo = l_.AnchoTexto("A");
        monoespaciada_ = true;
        for (int b = 32; b < 256 && monoespaciada_; ++b) {
            std::string ch;
            cp1252::AppendUtf8(ch, cp1252::CodePointOf(static_cast<unsigned char>(b)));
            monoespaciada_ = l_.AnchoTexto(ch) == espacioFijo;
        }
        double y = T_;
        for (int f = 0; f < g_.RowCount(); ++f) {
            const double alto = h_[static_cast<std::size_t>(f)];
            if (alto <= 0) continue;
            double x = N_;
            for (int c = 0; c < g_.ColCount(); ++c) {
                Celda(c, f, x, y, alto);
                x += w_[static_cast<std::size_t>(c)];
            }
            y += alto;
        }
    }

    double Ancho(int desde, int hasta) const {
        double a = 0;
        for (int c = desde; c <= hasta; ++c) a += w_[static_cast<std::size_t>(c)];
        return a;
    }

    // Draws one cell. Empty cells return early, which lets a neighbour's text spread over them.
    // Fixed cells keep their percent signs and zeros, as those are labels and not results.
    void Celda(int c, int f, double x, double y, double alto) {
        std::string texto = g_.Cells(c, f);
        if (!g_.EsFija(c, f)) {
            if (g_.fEliminaPor) std::erase(texto, '%');
            if (g_.fElimina0 && EsCero(texto)) texto.clear();
        }
        if (texto.empty()) return;
        Fuente(g_.EstiloCelda(c, f), g_.fPrintColor ? g_.ColorCelda(c, f) : kNegro);
        // With fMultiple, cells from the second column and third row on are set character by
        // character, and none of the spanning rules below apply to them.
        if (g_.fMultiple && c >= 1 && f >= 2) {
            Monoespaciado(texto, c, f, x, y);
            return;
        }
        int alineacion = Alineacion(g_.JustificacionCelda(c, f));
        int hasta = c;
        if (g_.EsFilaTitulo(f) && !(g_.CentrarPrim && f == 0)) {
            hasta = Extension(c, f, g_.fGrpVerLin);
            if (hasta > c && !g_.fGrpVerLin) {
                // The order matters: CRs become blanks first, then LFs become the CRs that Texto
                // breaks lines at. The other way round, the new breaks would be turned into blanks
                // as well.
                std::replace(texto.begin(), texto.end(), '\r', ' ');
                std::replace(texto.begin(), texto.end(), '\n', '\r');
                if (l_.AnchoTexto(SinPrefijos(texto)) > R_ - N_) {
                    // Drops one whole character at a time until the text, the dots and an "m" of
                    // slack fit the table's width. It measures the text without its "&" marks, as
                    // it will be shown.
                    while (!texto.empty() && l_.AnchoTexto(SinPrefijos(texto) + "...m") > R_ - N_)
                        texto = cp1252::Left(texto, cp1252::Length(texto) - 1);
                    texto += "...";
                }
            }
        } else if (g_.CentrarPrim && f == 0) {
            hasta = Extension(c, f, false);
            if (hasta > c) alineacion = 1;
        } else if (g_.EsFilaExpandida(f) && c >= g_.FixedCols()) {
            hasta = Extension(c, f, false);
            alineacion = 1;
            // A "-" prints nothing, but since it is not empty it ends the span of the cell before
            // it and starts one of its own, whose right edge is still drawn below.
            if (texto == "-") texto.clear();
            if (g_.fVerLin) {
                // VerticalFina leaves gaps at spanning rows, so the cell draws the line at the end
                // of its own span.
                const double derecha = x + Ancho(c, hasta);
                l_.Linea(I(derecha), I(y), I(derecha), I(y + alto), 1, g_.fPrintColor ? kGris : kNegro);
            }
            if (texto.empty()) return;
        }
        const double margen = g_.AnchoCar() * z_;
        RectanguloLienzo r{I(x), I(y + 3 * e_), I(x + Ancho(c, hasta)), I(y + alto + 3 * e_)};
        // Left and right texts keep one character width off the rule, while centred ones use the
        // full span.
        if (alineacion == 0) r.izquierda = I(x + margen);
        if (alineacion == 2) r.derecha = I(x + Ancho(c, hasta) - margen);
        l_.Texto(r, SinPrefijos(texto), alineacion, true);
    }

    // Places each character at a fixed step, so that the characters of the lines stay under each
    // other even in a proportional font.
    void Monoespaciado(const std::string& texto, int c, int f, double x, double y) {
        const int ancho = caracteres_[static_cast<std::size_t>(c)];
        const double paso = g_.AnchoCar() * z_;
        const std::vector<std::string> lineas = LineasCelda(texto);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string linea = SinPrefijos(lineas[i]);
            const int largo = static_cast<int>(cp1252::Length(linea));
            // Lines that start with a dot are cut without a mark. The mark goes to the page's
            // grid, where ImprimirPagina picks it up after drawing.
            if (largo > ancho && !linea.starts_with(".")) g_.MarcarTextoCortado();
            const int falta = std::max(0, ancho - largo);
            int delante = 1;
            const TTextPos j = g_.JustificacionCelda(c, f);
            if (j == TTextPos::tpCenter) delante = falta / 2;
            if (j == TTextPos::tpRight) delante = falta;
            // For a column of 8 and the text "12.5", 4 places are missing: right alignment puts 4
            // blanks in front, centring 2 and left alignment 1. The result is held to ancho + 1
            // characters, plus a closing blank.
            const std::string relleno = cp1252::Left(std::string(static_cast<std::size_t>(delante), ' ') + linea,
                                                     static_cast<std::size_t>(ancho + 1)) + " ";
            const double fila = y + static_cast<double>(i) * u_;
            std::size_t pos = 0;
            for (int k = 0; pos < relleno.size(); ++k) {
                const std::size_t antes = pos;
                cp1252::NextCodePoint(relleno, pos);
                const std::string ch = relleno.substr(antes, pos - antes);
                // In a proportional font the character is centred in its step; one wider than the
                // step gets a negative shift and spreads to both sides.
                const double centro = monoespaciada_ ? 0 : (paso - l_.AnchoTexto(ch)) / 2;
                l_.TextoEn(I(x + k * paso + centro), I(fila), ch);
            }
        }
    }

    TPrintStringGridSpecial& g_;
    bool vista_;
    LienzoImpresion& l_;
    // W_ and H_ are device pixels without zoom and are multiplied by z_ where used. The other
    // positions and sizes below already include the zoom.
    int W_;
    int H_;
    int bandas_;
    int banda_;
    int pagina_;
    double z_;
    double p_ = 1;
    double e_ = 1;
    double u_ = 1;
    double N_ = 0;
    double T_ = 0;
    double R_ = 0;
    double B_ = 0;
    double logo_ = 0;
    double tamano_ = 8;
    bool monoespaciada_ = false;
    std::vector<double> w_;
    std::vector<double> h_;
    std::vector<int> caracteres_;
};

}  // namespace

std::string ReemplazarMarcas(std::string_view texto, const std::string& numero, const std::string& hora,
                             const std::string& fecha) {
    std::string t(texto);
    const std::pair<const char*, const std::string*> marcas[] = {{"(#)", &numero}, {"(#HORA#)", &hora},
                                                                 {"(#FECHA#)", &fecha}};
    // Replaces the first occurrence of each mark. The character after the mark goes with it, taken
    // whole even if it has several bytes: with the number 3, "(#) x" becomes "3x". At the end of
    // the text there is nothing more to take.
    for (const auto& [marca, valor] : marcas) {
        const std::size_t p = t.find(marca);
        if (p == std::string::npos) continue;
        const std::size_t largo = std::char_traits<char>::length(marca);
        std::size_t fin = p + largo;
        if (fin < t.size()) cp1252::NextCodePoint(t, fin);
        t.replace(p, fin - p, *valor);
    }
    return t;
}

std::string HoraActual() {
    const std::tm tm = Ahora();
    const char s = CurrentWorkspace().Regional.time;
    return DosCifras(tm.tm_hour) + s + DosCifras(tm.tm_min) + s + DosCifras(tm.tm_sec);
}

std::string FechaActual() {
    const std::tm tm = Ahora();
    const char s = CurrentWorkspace().Regional.date;
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    return DosCifras(tm.tm_mday) + s + DosCifras(tm.tm_mon + 1) + s + numfmt::IntToStr(tm.tm_year + 1900);
}

void DibujarPagina(TPrintStringGridSpecial& rejilla, bool vistaPrevia, LienzoImpresion& lienzo,
                   const DispositivoImpresion& dispositivo, int bandasFila, int bandaFila, int pagina, double zoom) {
    Dibujo(rejilla, vistaPrevia, lienzo, dispositivo, bandasFila, bandaFila, pagina, zoom).Dibujar();
}

// ---- the page grid of a column band and a row band

bool TPrintStringGridSpecial::ImprimirPagina(DispositivoImpresion& d, LienzoImpresion& lienzo, bool imprimir,
                                             double zoom, int banda, int bandaFila, int& contador) {
    // The page's place in the run, 1 for the first, whatever number nPagina gives to the first
    // page. The chosen pages in paginas_ are compared with this place and not with the printed
    // number.
    const int posicion = contador - nPagina + 1;
    if (imprimir && !fImpTotPag && std::find(paginas_.begin(), paginas_.end(), posicion) == paginas_.end()) {
        ++contador;
        return true;
    }
    // A band runs from its limit up to, but not including, the next one, so the list of limits has
    // one entry more than there are bands.
    const int c0 = bandasCol_[static_cast<std::size_t>(banda)];
    const int c1 = bandasCol_[static_cast<std::size_t>(banda) + 1];
    const int r0 = bandasFil_[static_cast<std::size_t>(bandaFila)];
    const int r1 = bandasFil_[static_cast<std::size_t>(bandaFila) + 1];
    // Page rows and columns by their source index; -2 is the group's "..." row.
    constexpr int kContinuacion = -2;
    std::vector<int> filas;
    for (int f = 0; f < FixedRows(); ++f) filas.push_back(f);
    const int repetida = TagFila(r0);
    if (repetida >= 0 && repetida < RowCount()) filas.push_back(repetida);
    // True when the band starts in the middle of a row group. If the group has rows 5 to 12 and
    // the band starts at 9, primeraGrupo goes back to 5 and a row with "..." and the text of row 5
    // comes before row 9.
    const bool sigueGrupo = fRepTextGrp && r0 > 0 && r0 > FixedRows() && GrupoFila(r0 - 1) == GrupoFila(r0);
    int primeraGrupo = r0;
    while (sigueGrupo && primeraGrupo > 0 && GrupoFila(primeraGrupo - 1) == GrupoFila(r0)) --primeraGrupo;
    if (sigueGrupo) filas.push_back(kContinuacion);
    for (int f = r0; f < r1; ++f) filas.push_back(f);
    std::vector<int> columnas;
    for (int c = 0; c < FixedCols(); ++c) columnas.push_back(c);
    const int repetidaCol = TagColumna(c0);
    if (repetidaCol >= 0 && repetidaCol < ColCount()) columnas.push_back(repetidaCol);
    const int primeraBanda = static_cast<int>(columnas.size());
    for (int c = c0; c < c1; ++c) columnas.push_back(c);

    TPrintStringGridSpecial pagina;
    pagina.Redimensionar(static_cast<int>(columnas.size()), static_cast<int>(filas.size()));
    pagina.SetFixedCols(FixedCols());
    pagina.SetFixedRows(FixedRows());
    pagina.CopiarOpciones(*this);
    for (std::size_t j = 0; j < columnas.size(); ++j) {
        const int c = columnas[j];
        pagina.SetColWidths(static_cast<int>(j), ColWidths(c));
        pagina.grupoCol_[j] = GrupoColumna(c);
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The "..." row takes its height, group and shading from the group's first row. It has
        // text in its first column alone and is no title, hidden or spanning row, so it is drawn
        // as a plain one.
        const int f = filas[i] == kContinuacion ? primeraGrupo : filas[i];
        const auto fi = static_cast<int>(i);
        pagina.SetRowHeights(fi, RowHeights(f));
        pagina.grupoFil_[i] = GrupoFila(f);
        pagina.titulo_[i] = filas[i] != kContinuacion && EsFilaTitulo(f);
        pagina.oculta_[i] = filas[i] != kContinuacion && EsFilaOculta(f);
        pagina.expandida_[i] = filas[i] != kContinuacion && EsFilaExpandida(f);
        pagina.sombreada_[i] = EsFilaSombreada(f);
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            const int c = filas[i] == kContinuacion ? 0 : columnas[j];
            const auto cj = static_cast<int>(j);
            if (filas[i] == kContinuacion && j > 0) continue;
            std::string texto = filas[i] == kContinuacion ? "..." + Cells(0, f) : Cells(c, f);
            pagina.SetCells(cj, fi, std::move(texto));
            pagina.PonerColorCelda(cj, fi, ColorCelda(c, f));
            pagina.PonerEstiloCelda(cj, fi, EstiloCelda(c, f));
            pagina.PonerJustificacionCelda(cj, fi, JustificacionCelda(c, f));
        }
    }
    // The same for columns: if a group has columns 3 to 7 and the band starts at 5, the first band
    // column gets "..." and the heading of column 3. primeraBanda is its place on the page, after
    // the fixed and the repeated columns.
    if (fRepTextGrp && c0 > FixedCols() && GrupoColumna(c0 - 1) == GrupoColumna(c0) && pagina.RowCount() > 0) {
        int primera = c0;
        while (primera > 0 && GrupoColumna(primera - 1) == GrupoColumna(c0)) --primera;
        pagina.SetCells(primeraBanda, 0, "..." + Cells(primera, 0));
    }
    // Runs once the page grid has its texts, styles and sizes, and before DibujarPagina reads its
    // measures.
    pagina.CalcularMedidas(d);
    DibujarPagina(pagina, !imprimir, lienzo, d, NumLimitesFilas() - 1, bandaFila + 1, contador, zoom);
    bool bien = true;
    if (imprimir) {
        // Counts only chosen pages that exist: of 2, 5 and 9 in a run of 6, two are printed. A new
        // page is asked for while the printer's page is below that number, so no blank sheet
        // follows the last one.
        const int elegidas = static_cast<int>(std::count_if(paginas_.begin(), paginas_.end(),
                                                            [&](int p) { return p >= 1 && p <= TotalPaginas(); }));
        if (d.NumeroPagina() < (fImpTotPag ? TotalPaginas() : elegidas)) bien = d.NuevaPagina();
    }
    pagImp_ = contador - nPagina + 1;
    ++contador;
    // Kept once set, because the page grid holding the mark is gone when this call returns.
    cortTexto_ = cortTexto_ || pagina.fCortTexto();
    return bien;
}
