// The XY chart drawn by the program: bounds, the one factor of both axes,
// titles, axis values, grid, zero axes, point colours by group, labels,
// the empty and the one-value charts, the print box and the dialogs' bars;
// and the points the column selection takes from a general tabulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "../support/EstudioPrueba.h"
#include "TextoGolden.h"
#include "charts/GraficoXY.h"
#include "charts/SeleccionGraficoXY.h"
#include "model/TypeCodes.h"
#include "tabulation/Tabulacion.h"

namespace {

// Colours are compared as six hexadecimal digits with red in the lowest byte, so the red axes read
// 0000ff. The cast is needed because %x takes an unsigned value.
std::string Hex(std::int32_t c) {
    char s[16];
    std::snprintf(s, sizeof s, "%06x", static_cast<unsigned>(c));
    return s;
}

// Left, top, right, bottom. Linea passes its two end points through it as well, so a line reads x1
// y1 x2 y2.
std::string R(const RectanguloLienzo& r) {
    return std::to_string(r.izquierda) + " " + std::to_string(r.arriba) + " " + std::to_string(r.derecha) + " " +
           std::to_string(r.abajo);
}

// Records every drawing operation in order, one line each; 7 pixels a character.
class LienzoXY : public LienzoGrafico {
public:
    // The log of the drawing, which the tests filter by the first word of each line. Operations
    // with an empty body leave no trace in it, so a test can say nothing about them.
    std::string ops;

    // The size is cut to a whole number, and style and colour are left out of the log.
    void Fuente(const std::string& n, double p, std::uint8_t, std::int32_t) override {
        Anadir("fuente " + n + " " + std::to_string(static_cast<int>(p)));
    }
    void Rellenar(const RectanguloLienzo&, std::int32_t) override {}
    void Contorno(const RectanguloLienzo&, std::int32_t) override {}
    void Linea(int x1, int y1, int x2, int y2, int, std::int32_t color) override {
        Anadir("linea " + R({x1, y1, x2, y2}) + " " + Hex(color));
    }
    void Texto(const RectanguloLienzo&, std::string_view, int, bool) override {}
    void TextoEn(int x, int y, std::string_view t) override {
        Anadir("texto " + std::to_string(x) + " " + std::to_string(y) + " '" + std::string(t) + "'");
    }
    // Counts bytes, which makes the positions of centred texts easy to work out: "Eje" is 21 wide
    // and, in a box of 180, starts at (180 - 21) / 2 = 79.
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()) * 7; }
    void Imagen(const RectanguloLienzo&, const std::string&) override {}
    int Resolucion() const override { return 96; }
    int AltoTexto() override { return 12; }
    // The pen and the fill are only remembered. They show up in the log with the next box or
    // ellipse, so a change that nothing is drawn with remains invisible, while lines carry their
    // own colour.
    void Pluma(const PlumaLienzo& p) override { pluma_ = p.color; }
    void Relleno(const RellenoLienzo& r) override { relleno_ = r; }
    void Polilinea(const std::vector<PuntoLienzo>&) override {}
    void Poligono(const std::vector<PuntoLienzo>&) override {}
    void Caja(const RectanguloLienzo& r) override { Forma("caja", r); }
    void Elipse(const RectanguloLienzo& r) override { Forma("elipse", r); }
    void Sector(const RectanguloLienzo&, double, double) override {}
    void Recortar(const RectanguloLienzo&) override {}
    void QuitarRecorte() override {}
    void TextoGirado(int, int, std::string_view, double) override {}
    void Pixeles(const RectanguloLienzo&, const std::vector<std::uint8_t>&, std::int32_t) override {}

    // The lines that start with the text.
    std::string Con(const std::string& inicio) const {
        std::istringstream s(ops);
        std::string r;
        for (std::string l; std::getline(s, l);)
            if (l.rfind(inicio, 0) == 0) r += l + "\n";
        return r;
    }

private:
    void Anadir(const std::string& linea) { ops += linea + "\n"; }
    void Forma(const char* nombre, const RectanguloLienzo& r) {
        Anadir(std::string(nombre) + " " + R(r) + " pluma " + Hex(pluma_) + " relleno " +
               (relleno_.vacio ? std::string("-") : Hex(relleno_.color)));
    }

    std::int32_t pluma_ = 0;
    RellenoLienzo relleno_;
};

// Colour i is simply i + 1, so the last digits of an ellipse in the log tell which entry of the
// table it used.
EstiloGraficoXY Estilo() {
    EstiloGraficoXY e;
    e.fondo = 0xFFFFFF;
    for (std::size_t i = 0; i < e.colores.size(); ++i) e.colores[i] = static_cast<std::int32_t>(i + 1);
    e.fuente = "Arial";
    e.tamFuente = 8;
    return e;
}

// Builds point i with the long label "L" and the short label "c" followed by i. The loop counts
// p.x because x has been moved from by then. The caller must give as many values of y and as many
// groups as there are values of x.
PuntosGraficoXY Puntos(std::vector<double> x, std::vector<double> y, std::vector<std::string> grupos) {
    PuntosGraficoXY p;
    p.x = std::move(x);
    p.y = std::move(y);
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        p.largas.push_back("L" + std::to_string(i));
        p.cortas.push_back("c" + std::to_string(i));
    }
    p.grupos = std::move(grupos);
    return p;
}

// A new canvas for each call, so the returned log holds this drawing alone and two calls can be
// compared.
std::string Dibujo(const GraficoXY& g, RectanguloLienzo r = {0, 0, 180, 140}, double m = 1.0) {
    LienzoXY l;
    g.Dibujar(l, r, m, Estilo());
    return l.ops;
}

// Works on lines, so a text with a break in it loses everything after the break. Such a label has
// to be looked for in the complete log.
std::string Filtrar(const std::string& ops, const std::string& inicio) {
    std::istringstream s(ops);
    std::string r;
    for (std::string l; std::getline(s, l);)
        if (l.rfind(inicio, 0) == 0) r += l + "\n";
    return r;
}

TEST(GraficoXY, BoundsAreWidenedByATwentiethOfEachSpan) {
    // The spans are 10 and 4, a twentieth of them 0.5 and 0.2, added at both ends.
    GraficoXY g("T", "", "", Puntos({0, 10, 4}, {-2, 2, 0}, {"1", "1", "2"}));
    g.CalcularLimites();
    EXPECT_DOUBLE_EQ(g.MinX(), -0.5);
    EXPECT_DOUBLE_EQ(g.MaxX(), 10.5);
    EXPECT_DOUBLE_EQ(g.MinY(), -2.2);
    EXPECT_DOUBLE_EQ(g.MaxY(), 2.2);
}

// 180 x 140 at magnification 1: margins 40 and 20, a plot of 100 x 100;
// both spans 11, so 100/11 pixels a unit and the value 0 at (5, 95).
TEST(GraficoXY, DrawingPlacesEveryPartInItsPixels) {
    EstudioPrueba estudio;
    // Axis values are written with the program's decimal separator, so the expected text is put
    // together with it and does not assume a point.
    const std::string menos = "-0" + TInfo::SeparadorDecimal() + "5";
    PuntosGraficoXY p = Puntos({0, 10, 10}, {0, 10, 0}, {"1", "1", "2"});
    p.largas = {"a", "bb", "A&B\nC"};
    GraficoXY g("Título", "Eje", "Yñ", p);
    g.CalcularLimites();
    const std::string ops = Dibujo(g);
    // First the background over the whole box, then the frame of the plot inside the margins. The
    // order matters, as the background would cover anything drawn before it.
    EXPECT_EQ(Filtrar(ops, "caja"), "caja 0 0 180 140 pluma ffffff relleno ffffff\n"
                                    "caja 40 20 140 120 pluma 000000 relleno ffffff\n");
    // Grid every tenth in silver, then the red lines through 0.
    EXPECT_EQ(Filtrar(ops, "linea 50 ") + Filtrar(ops, "linea 40 30 ") + Filtrar(ops, "linea 40 115") +
                  Filtrar(ops, "linea 45 "),
              "linea 50 20 50 120 c0c0c0\nlinea 40 30 140 30 c0c0c0\nlinea 40 115 140 115 0000ff\n"
              "linea 45 20 45 120 0000ff\n");
    // The value 0 lies 0.5 * 100 / 11 = 4.5 pixels in, rounded to 5, and 10 lies 90.9 further,
    // rounded to 91: the centre is 40 + 5 + 91 = 136. Rounding the sum of 95.5 once would not
    // always give the same pixel. Each ellipse reaches 3 pixels to every side of its centre.
    EXPECT_EQ(Filtrar(ops, "elipse"), "elipse 42 112 48 118 pluma 000000 relleno 000001\n"
                                      "elipse 133 21 139 27 pluma 000000 relleno 000001\n"
                                      "elipse 133 112 139 118 pluma 000000 relleno 000002\n");
    // X title centred above, the Y title's characters down the right side;
    // axis values from the lower bound, the far ends without one; a label
    // that would pass the plot's right side ends at it; "&" and breaks literal.
    const std::string textos = Filtrar(ops, "texto");
    EXPECT_NE(textos.find("texto 79 2 'Eje'\n"), std::string::npos) << textos;
    // The characters are one text height, 12 pixels, apart. Each additional one moves the start up
    // by half of that: two begin at 70, a single one at 76.
    EXPECT_NE(textos.find("texto 150 70 'Y'\ntexto 150 82 'ñ'\n"), std::string::npos) << textos;
    EXPECT_NE(textos.find("texto 30 122 '" + menos + "'\n"), std::string::npos) << textos;
    EXPECT_NE(textos.find("texto 2 110 '" + menos + "'\n"), std::string::npos) << textos;
    EXPECT_EQ(textos.find("'10" + TInfo::SeparadorDecimal() + "5'"), std::string::npos) << textos;
    EXPECT_NE(textos.find("texto 48 112 'a'\n"), std::string::npos) << textos;
    // At 7 pixels a character "bb" is 14 wide and starts at 129, and the label with the break is
    // 35 wide and starts at 108, so both end in the same column.
    EXPECT_NE(textos.find("texto 129 21 'bb'\n"), std::string::npos) << textos;
    // Searched in the complete log and not in textos, where the line break has cut the label in
    // two.
    EXPECT_NE(ops.find("texto 108 112 'A&B\nC'\n"), std::string::npos) << textos;
}

TEST(GraficoXY, WithoutPointsOnlyTheFrameAndTitlesAreDrawn) {
    GraficoXY g("T", "Eje X", "Y", {});
    g.CalcularLimites();
    // With no point to lower it, the minimum is still the huge number the search starts from. The
    // draw must not scale anything by such bounds, which is why neither points nor red axes may
    // appear below.
    EXPECT_DOUBLE_EQ(g.MinX(), 1.0E300);
    const std::string ops = Dibujo(g);
    EXPECT_EQ(Filtrar(ops, "caja").size() > 0, true);
    EXPECT_EQ(Filtrar(ops, "elipse"), "");
    EXPECT_EQ(Filtrar(ops, "texto"), "texto 72 2 'Eje X'\ntexto 150 76 'Y'\n");
    EXPECT_EQ(Filtrar(ops, "linea").find("0000ff"), std::string::npos);
    // An empty paint box draws its background only.
    EXPECT_EQ(Dibujo(g, {0, 0, 0, 0}), "fuente Arial 8\ncaja 0 0 0 0 pluma ffffff relleno ffffff\n");
}

TEST(GraficoXY, AChartOfOneValueShowsASpanOfOneRoundIt) {
    GraficoXY g("T", "", "", Puntos({3, 3}, {7, 7}, {"1", "1"}));
    // A twentieth of a span of 0 would leave the bounds equal and the factor without a divisor, so
    // half a unit is put on each side instead.
    g.CalcularLimites();
    EXPECT_DOUBLE_EQ(g.MinX(), 2.5);
    EXPECT_DOUBLE_EQ(g.MaxX(), 3.5);
    EXPECT_DOUBLE_EQ(g.MinY(), 6.5);
    EXPECT_DOUBLE_EQ(g.MaxY(), 7.5);
    // The point in the middle of the plot.
    EXPECT_EQ(Filtrar(Dibujo(g), "elipse"), "elipse 87 67 93 73 pluma 000000 relleno 000001\n"
                                            "elipse 87 67 93 73 pluma 000000 relleno 000001\n");
    // One X for all: the factor comes from the height, the X axis starts at that X.
    GraficoXY h("T", "", "", Puntos({3, 3}, {0, 10}, {"1", "1"}));
    h.CalcularLimites();
    EXPECT_EQ(Filtrar(Dibujo(h), "elipse"), "elipse 37 112 43 118 pluma 000000 relleno 000001\n"
                                            "elipse 37 21 43 27 pluma 000000 relleno 000001\n");
}

TEST(GraficoXY, EachNewGroupTakesTheNextOfTwelveColours) {
    std::vector<double> x, y;
    std::vector<std::string> grupos;
    for (int i = 0; i < 14; ++i) {
        x.push_back(i);
        y.push_back(i);
        grupos.push_back(std::to_string(i / 1 + 1));
    }
    // Makes the second point share the first one's group and leaves 13 different groups for 12
    // colours. The first two points are both colour 1, the thirteenth point takes the twelfth
    // colour, and the last one starts over with the first.
    grupos[1] = grupos[0];
    GraficoXY g("T", "", "", Puntos(x, y, grupos));
    g.CalcularLimites();
    std::istringstream s(Filtrar(Dibujo(g, {0, 0, 400, 340}), "elipse"));
    std::string colores;
    // The last two digits of the line are the low byte of the fill, enough for colours from 1 to
    // 12.
    for (std::string l; std::getline(s, l);) colores += l.substr(l.size() - 2) + " ";
    EXPECT_EQ(colores, "01 01 02 03 04 05 06 07 08 09 0a 0b 0c 01 ");
}

TEST(GraficoXY, WiderThanTallFitsTheWidthAndLeavesOutWhatFallsOutside) {
    // X spans 21, Y 10.5: the factor from the width of a plot taller than
    // wide (100 x 200); the scale 4 packs the points into the lower left.
    GraficoXY g("T", "", "", Puntos({0, 20, 10}, {0, 10, 5}, {"1", "1", "1"}));
    g.CalcularLimites();
    EXPECT_EQ(Filtrar(Dibujo(g, {0, 0, 180, 240}), "elipse").size() > 0, true);
    // Position 100 of the scale bars gives the scale 4, which divides the factor: 100 / 22 = 4.55
    // pixels a unit become 1.14. X 20 then lies 22.7, rounded to 23, pixels right of X 0, whose
    // centre is at 41, and so has its centre at 64.
    g.FijarEscalas(100, 100);
    EXPECT_DOUBLE_EQ(g.EscalaX(), 4.0);
    const std::string cuatro = Filtrar(Dibujo(g), "elipse");
    EXPECT_EQ(cuatro, "elipse 38 116 44 122 pluma 000000 relleno 000001\n"
                      "elipse 61 105 67 111 pluma 000000 relleno 000001\n"
                      "elipse 49 110 55 116 pluma 000000 relleno 000001\n");
    // The other end of the bars enlarges the drawing. X 0 is one unit inside the lower bound, and
    // at 25 times 4.55 pixels a unit that is already about 114 pixels, beyond a plot 100 wide.
    // Points outside the plot are not drawn at all.
    g.FijarEscalas(1, 1);
    EXPECT_EQ(Filtrar(Dibujo(g), "elipse"), "");
}

TEST(GraficoXY, TogglesAndLabelModes) {
    GraficoXY g("T", "", "", Puntos({0, 1}, {0, 1}, {"1", "1"}));
    g.CalcularLimites();
    std::vector<int> modos;
    // The mode is noted before each step, so the four steps record 1, 2, 0, 1 and leave the chart
    // in mode 2, the one with short labels that the next check looks for.
    for (int i = 0; i < 4; ++i) {
        modos.push_back(g.ModoEtiquetas());
        g.SiguienteModoEtiquetas();
    }
    EXPECT_EQ(modos, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_NE(Dibujo(g).find("'c1'"), std::string::npos);
    // Goes on to mode 0, without labels. The axis values are still drawn in it, so the check looks
    // for the label and not for an empty log.
    g.SiguienteModoEtiquetas();
    EXPECT_EQ(Filtrar(Dibujo(g), "texto").find("'c1'"), std::string::npos);
    // With labels off and both axis titles empty, the axis values are the last texts left, and
    // turning them off must leave none.
    g.AlternarCotas();
    g.AlternarRejilla();
    EXPECT_EQ(Filtrar(Dibujo(g), "texto"), "");
    EXPECT_EQ(Filtrar(Dibujo(g), "linea").find("c0c0c0"), std::string::npos);
}

TEST(GraficoXY, ShiftMovesTheViewAndTheRedAxesInWholeUnits) {
    GraficoXY g("T", "", "", Puntos({1, 21}, {1, 11}, {"1", "1"}));
    g.CalcularLimites();
    // 0 lies outside: no red line until the view moves past it.
    EXPECT_EQ(Filtrar(Dibujo(g), "linea").find("0000ff"), std::string::npos);
    // The X bounds are 0 and 22, a span of 22, which is also the distance between the ends of the
    // bar, -2 and 20.
    const BarraDesplazamientoXY x = g.BarraX();
    EXPECT_EQ(x.minimo, -2);
    EXPECT_EQ(x.maximo, 20);
    EXPECT_EQ(x.marcas, 2);
    EXPECT_EQ(x.posicion, 0);
    // The bar and the shift have opposite signs: position -5 is a shift of 5, while the bar of Y
    // gives back the position -3 as it was set. The -5 is below the bar's minimum of -2 and is
    // taken all the same.
    g.FijarDesplazamientos(-5, -3);
    EXPECT_EQ(g.DesplazamientoX(), 5);
    EXPECT_EQ(g.BarraY().posicion, -3);
    const std::string rojas = Filtrar(Dibujo(g), "linea");
    EXPECT_NE(rojas.find("0000ff"), std::string::npos);
    // Shifting must leave the scale alone, so its bar is still in the position it had at the
    // start.
    EXPECT_EQ(g.PosicionEscalaX(), 25);
}

TEST(GraficoXY, PrintBoxKeepsTheScreenProportionsWithinNinetyPercent) {
    struct Caso {
        int anchoPagina, altoPagina, anchoCaja, altoCaja;
        RectanguloLienzo r;
        double m;
    };
    // The box starts at 5 % of the page in each direction, and the magnification is its width over
    // that of the screen box: (900 - 50) / 500 = 1.7, (1800 - 100) / 400 = 4.25 and (1000 - 100) /
    // 200 = 4.5.
    const Caso casos[] = {
        {1000, 2000, 500, 250, {50, 100, 900, 550}, 1.7},
        // Landscape on a paper narrower than the screen box: 90 % of the width.
        {2000, 1000, 400, 100, {100, 50, 1800, 900}, 4.25},
        {2000, 1000, 200, 200, {100, 50, 1000, 900}, 4.5},
    };
    for (const Caso& c : casos) {
        RectanguloLienzo r;
        double m = 0;
        ASSERT_TRUE(CajaImpresionXY(c.anchoPagina, c.altoPagina, c.anchoCaja, c.altoCaja, r, m));
        // Compared as text, which puts all four sides into the message when one is wrong.
        EXPECT_EQ(R(r), R(c.r));
        EXPECT_DOUBLE_EQ(m, c.m);
    }
    RectanguloLienzo r;
    double m = 0;
    // A screen box without width would be a divisor of 0, so the function has to refuse and say so
    // in its result.
    EXPECT_FALSE(CajaImpresionXY(1000, 2000, 0, 300, r, m));
}

}  // namespace

namespace {

// One line a point: the two values, then long label, short label and group. %g cuts the values to
// six significant digits, so a third as a percentage reads 33.3333 and differences in the last
// bits do not reach the golden.
std::string Volcado(const PuntosGraficoXY& p) {
    std::string s;
    for (std::size_t i = 0; i < p.Num(); ++i) {
        char v[64];
        std::snprintf(v, sizeof v, "%g %g", p.x[i], p.y[i]);
        s += std::string(v) + " | " + p.largas[i] + " | " + p.cortas[i] + " | " + p.grupos[i] + "\n";
    }
    return s;
}

std::string Lineas(const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& x : l) s += x + "\n";
    return s;
}

// A (1, 1, 2, 2, 1, 3), B (1, 2, 2, 3, 3, 1; code 4 without records),
// X (4, 6, 8, 2, 5, 7); base MAYOR: A=1.
class SeleccionXY : public ::testing::Test {
protected:
    // The tables are made from six records with the values of A, B and X. MAYOR keeps the first,
    // second and fifth. Only the last record has A=3, so under MAYOR that column counts nobody.
    void SetUp() override {
        a_ = p_.Categorica("A", 3);
        b_ = p_.Variable("B", 1, {{"Nor^te", "1"}, {"Sur", "2"}, {"Este", "3"}, {"Oeste", "4"}});
        x_ = p_.Variable("X", 3);
        p_.Registros({{"1", "1", "4"}, {"1", "2", "6"}, {"2", "2", "8"}, {"2", "3", "2"}, {"1", "3", "5"},
                      {"3", "1", "7"}});
        mayor_ = p_.Base("MAYOR", "A=1");
    }
    TTabulacion& Tabla(const TListaTabula& columnas, const TListaTabula& filas) {
        t_ = std::make_unique<TTabulacion>();
        EXPECT_TRUE(t_->Definir(columnas, filas, -1, 0, false));
        return *t_;
    }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
    int a_ = 0, b_ = 0, x_ = 0, mayor_ = 0;
};

TEST_F(SeleccionXY, BlocksItemsAndStatisticsOfTheLists) {
    TTabulacion& t = Tabla({p_.Entrada(a_), p_.Entrada(a_, {mayor_})},
                           {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia}), p_.Entrada(x_, {mayor_}, {kEntradaMedia})});
    std::vector<std::string> bloques;
    for (int b = 0; b < t.NumBloquesCol(); ++b) bloques.push_back(TituloBloqueColXY(t, b));
    // A filtered column variable brings a block for its base in front of its own, so two entries
    // give three blocks and A under MAYOR is block 2, not 1.
    EXPECT_EQ(Lineas(bloques), "A\nBase (MAYOR)\nA (MAYOR)\n");
    EXPECT_EQ(Lineas(ItemsBloqueXY(t, 0)), Golden("xy_items.txt"));
    // The two means have different bases but the same name, and the list shows each name once.
    EXPECT_EQ(Lineas(EstadisticosFilasXY(t)), "Base\nMedia\n");
}

TEST_F(SeleccionXY, ShortLabelsShowTheCodesThemselves) {
    const int c = p_.Variable("C", 1, {{"Cinco", "5"}, {"Diez", "10"}, {"Veinte", "20_29"}});
    // One value for each of the six records, in their order. 25 and 20 both belong to the code
    // "20_29".
    p_.Valores(c, {"5", "10", "10", "25", "5", "20"});
    const int t = p_.Variable("T", 5, {{"Alto", "\"a\""}, {"Bajo", "\"b\""}});
    p_.Valores(t, {"a", "b", "a", "b", "a", "b"});
    TTabulacion& tabla = Tabla({p_.Entrada(a_)}, {p_.Entrada(c), p_.Entrada(t)});
    // The choice names a block and an item for X, then a block and an item for Y, then the kind of
    // row. Each code row becomes a point labelled with the variable and its code: the range 20_29
    // shows its lower end, and quoted codes lose their quotes.
    const PuntosGraficoXY p = PuntosXY(tabla, {0, 0, 0, 1, FilasXY::Absolutos, ""});
    EXPECT_EQ(Lineas(p.cortas), "C(5)\nC(10)\nC(20)\nT(a)\nT(b)\n");
}

TEST_F(SeleccionXY, EveryRowOfTheKindWithBothValuesIsAPoint) {
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia}),
                                              p_.Entrada(x_, {mayor_}, {kEntradaMedia})});
    // The columns of codes 1 and 3 of A: code 3 has one record only. The
    // horizontal percentages of Oeste, whose row is empty, keep the counts.
    const std::vector<std::string> items = ItemsBloqueXY(t, 0);
    // Finds a column by its text, so the test does not depend on where the base and other items
    // stand. A text that is not there gives the size of the list, which is no valid item.
    const auto item = [&](const std::string& texto) {
        return static_cast<int>(std::find(items.begin(), items.end(), texto) - items.begin());
    };
    struct Caso {
        FilasXY filas;
        const char* estadistico;
        const char* nombre;
    };
    const Caso casos[] = {{FilasXY::Absolutos, "", "absolutos"},
                          {FilasXY::Verticales, "", "verticales"},
                          {FilasXY::Horizontales, "", "horizontales"},
                          {FilasXY::Totales, "", "totales"},
                          {FilasXY::Estadisticos, "Media", "estadisticos"}};
    std::string s;
    for (const Caso& c : casos) {
        // The statistic's name counts only for the last kind. There the mean of X is (4 + 6 + 5) /
        // 3 = 5 for code 1 and 7 for code 3 over all records, while under MAYOR code 3 has no
        // record to take a mean from.
        EleccionXY e{0, item("Cod:C1"), 0, item("Cod:C3"), c.filas, c.estadistico};
        s += "== " + std::string(c.nombre) + "\n" + Volcado(PuntosXY(t, e));
    }
    EXPECT_EQ(s, Golden("xy_puntos.txt")) << s;
    // The same column on both axes: points on the diagonal.
    for (const double d : [&] {
             const PuntosGraficoXY p = PuntosXY(t, {0, item("Cod:C2"), 0, item("Cod:C2"), FilasXY::Absolutos, ""});
             std::vector<double> diferencias;
             for (std::size_t i = 0; i < p.Num(); ++i) diferencias.push_back(p.x[i] - p.y[i]);
             return diferencias;
         }())
        EXPECT_EQ(d, 0.0);
    // An item of -1 means nothing is chosen yet, and one such index is enough to make the choice
    // incomplete.
    EXPECT_FALSE((EleccionXY{0, -1, 0, 0, FilasXY::Absolutos, ""}).Completa());
    // An empty title is replaced by the block and the item, joined with a space. A title of the
    // user's own is taken as it is, without either.
    EXPECT_EQ(TituloEjeXY("", "A", "Cod:C1"), "A Cod:C1");
    EXPECT_EQ(TituloEjeXY("Mío", "A", "Cod:C1"), "Mío");
}

}  // namespace
