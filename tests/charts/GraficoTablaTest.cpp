// The chart entries of general cross tables and the charts drawn from them,
// as golden texts: the entry list of each kind of table and the chart model
// of every chart kind and view, checked against the table's own figures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "../support/EstudioPrueba.h"
#include "TextoGolden.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/EntradasGraficoTabla.h"
#include "charts/TChartFXCS.h"
#include "charts/VolcadoGrafico.h"
#include "model/StatFormulas.h"
#include "study/ProgramSettings.h"

namespace {

// The text is evaluated once into a local, so a call such as Dibujos(...) runs a single time
// although its result is both compared and printed. Being a macro, it reports a failure at the
// line of the test that used it, and do/while(false) makes it one statement that needs its
// semicolon.
#define EXPECT_TEXTO_GOLDEN(texto, nombre)                                       \
    do {                                                                         \
        const std::string texto_ = (texto);                                      \
        EXPECT_EQ(texto_, Golden(nombre)) << "text of " << nombre << ":\n" << texto_; \
    } while (false)

// Each test starts from the same small study and builds the table it needs with Tabla. That table
// stays in t_, from which Dibujos takes its entries and draws them, so Tabla has to run before
// Dibujos. Entradas builds its own table first.
class GraficoTabla : public ::testing::Test {
protected:
    // Each record gives its values in the order the variables were declared: A, B, C, EDAD, PESO.
    // The goldens and the N=5 expected further down rest on these eight records. A=1 holds in the
    // first, second, fifth, seventh and eighth, so the base HOMBRES counts 5.
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        c_ = p_.Categorica("C", 2);
        x_ = p_.Variable("EDAD", 3);
        y_ = p_.Variable("PESO", 3);
        p_.Registros({{"1", "1", "1", "4", "10"},
                      {"1", "2", "2", "6", "20"},
                      {"2", "2", "1", "8", "30"},
                      {"2", "3", "2", "2", "40"},
                      {"1", "3", "1", "5", "50"},
                      {"2", "1", "2", "7", "60"},
                      {"1", "1", "2", "3", "15"},
                      {"1", "2", "1", "9", "25"}});
        hombres_ = p_.Base("HOMBRES", "A=1");
        // A without a question text shows its name; the others their texts.
        for (int v : {a_, b_, c_, x_, y_}) p_.V(v).MosNomVar = true;
        p_.V(a_).SetTexto("");
        p_.V(b_).SetTexto("Región de residencia");
        p_.V(c_).SetTexto("Tamaño del hogar");
        p_.V(x_).SetTexto("");
        p_.V(y_).SetTexto("");
    }
    // Replaces the table in t_ and destroys the one before it, so a reference returned by an
    // earlier call must not be used after a new one. The check is an EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    TTabulacion& Tabla(const TListaTabula& columnas, const TListaTabula& filas) {
        t_ = std::make_unique<TTabulacion>();
        EXPECT_TRUE(t_->Definir(columnas, filas, -1, 0, false));
        return *t_;
    }
    std::string Entradas(const TListaTabula& columnas, const TListaTabula& filas) {
        return VolcadoEntradasGrafico(EntradasGraficoTabla(Tabla(columnas, filas)));
    }
    // Every entry drawn under the view, with all titles.
    std::string Dibujos(const VistaGraficoTabla& vista) {
        std::string s;
        for (const EntradaGraficoTabla& e : EntradasGraficoTabla(*t_)) {
            TChartFXCS g;
            DibujarEntradaTabla(*t_, e, vista, true, true, g);
            // A rejected call would leave the chart incomplete without showing why in the text, so
            // the count is checked for each entry and the entry's own text names the culprit.
            EXPECT_EQ(g.Rechazos(), 0) << e.texto;
            s += "== " + e.texto + "\n" + VolcadoGrafico(g);
        }
        return s;
    }

    // Declared before t_, so the table is destroyed first and the study outlives it.
    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
    int a_ = 0, b_ = 0, c_ = 0, x_ = 0, y_ = 0, hombres_ = 0;
};

TEST_F(GraficoTabla, EntryListsOfEachKindOfTable) {
    struct Caso {
        const char* nombre;
        TListaTabula columnas;
        TListaTabula filas;
        const char* golden;
    };
    // The base -1 means no filter, so {-1} and {hombres_} are two different bases for the same
    // variable. The last two cases share one golden: a table with statistics only and a table
    // without row blocks must give the same list, since neither has a pair of frequency blocks.
    const std::vector<Caso> casos = {
        {"no bases: one pair, the blank before (N=) kept", {p_.Entrada(a_)}, {p_.Entrada(b_)}, "entradas_sin_bases.txt"},
        {"a row base closes the text with it", {p_.Entrada(a_)}, {p_.Entrada(b_, {hombres_})}, "entradas_base_fila.txt"},
        {"two means under one base make one entry, under two bases two",
         {p_.Entrada(a_)},
         {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia}), p_.Entrada(y_, {-1}, {kEntradaMedia}),
          p_.Entrada(x_, {hombres_}, {kEntradaMedia})},
         "entradas_medias.txt"},
        {"a t-Student against one block is listed once for the whole table",
         {p_.Entrada(a_), p_.Entrada(c_)},
         {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaTStudent}),
          p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaTStudent})},
         "entradas_tstudent.txt"},
        {"statistics in the column headers", {p_.Entrada(a_), p_.Entrada(x_, {-1}, {kEntradaMedia})},
         {p_.Entrada(b_)}, "entradas_columnas.txt"},
        {"a marginal table", {}, {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaMaximo})},
         "entradas_marginal.txt"},
        {"statistics only, no frequency block", {p_.Entrada(x_, {-1}, {kEntradaMedia})},
         {p_.Entrada(y_, {-1}, {kEntradaMedia})}, "entradas_vacias.txt"},
        {"no row block", {p_.Entrada(a_)}, {}, "entradas_vacias.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TEXTO_GOLDEN(Entradas(c.columnas, c.filas), c.golden);
    }
}

TEST_F(GraficoTabla, CrossFrequencyChartsInEveryView) {
    // One table serves all five views. Drawing must therefore leave its cells as they were, or a
    // later view would no longer match its golden.
    Tabla({p_.Entrada(a_)}, {p_.Entrada(b_)});
    struct Caso {
        VistaFrecuencias vista;
        const char* golden;
    };
    const Caso casos[] = {{VistaFrecuencias::Absolutos, "cruce_absolutos.txt"},
                          {VistaFrecuencias::Verticales, "cruce_verticales.txt"},
                          {VistaFrecuencias::Horizontales, "cruce_horizontales.txt"},
                          {VistaFrecuencias::Totales, "cruce_totales.txt"},
                          {VistaFrecuencias::Esperadas, "cruce_esperadas.txt"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        EXPECT_TEXTO_GOLDEN(Dibujos({c.vista, true}), c.golden);
    }
}

// The answers of an ordinal variable colour in order wherever they stand:
// as the series of a cross chart or as its points (the slices of a pie).
TEST_F(GraficoTabla, TheCodesOfAnOrdinalVariableTakeTheOrdinalRamp) {
    const int escala = p_.Variable("ESCALA", 4, EstudioPrueba::CodigosDel1Al(3));
    struct Caso {
        const char* nombre;
        TListaTabula columnas;
        TListaTabula filas;
        int ordinales;
    };
    const std::vector<Caso> casos = {
        {"ordinal rows are the series", {p_.Entrada(a_)}, {p_.Entrada(escala)}, kOrdinalSeries},
        {"ordinal columns are the points", {p_.Entrada(escala)}, {p_.Entrada(b_)}, kOrdinalPuntos},
        {"a marginal chart's points", {}, {p_.Entrada(escala)}, kOrdinalPuntos},
        {"categories keep the colour table", {p_.Entrada(a_)}, {p_.Entrada(b_)}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TTabulacion& t = Tabla(c.columnas, c.filas);
        TChartFXCS g;
        // Both bits are set beforehand so that the draw has to assign the field and not merely add
        // to it. The last case expects 0, which a chart starting from 0 would show even if the
        // draw never touched it.
        g.Ordinales = kOrdinalSeries | kOrdinalPuntos;
        DibujarEntradaTabla(t, EntradasGraficoTabla(t).at(0), {VistaFrecuencias::Absolutos, true}, true, true, g);
        EXPECT_EQ(g.Ordinales, c.ordinales);
    }
}

// Each drawn value is the table's own figure: the cell, its share of the
// column's base, of the row's total, of the table's total, and the expected
// frequency of the row total times the column base over the whole.
TEST_F(GraficoTabla, CrossValuesAreTheTablesFigures) {
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(b_)});
    const EntradaGraficoTabla e = EntradasGraficoTabla(t).at(0);
    const TDefCabTabVar& bc = t.BloquesCol[0];
    const TDefCabTabVar& bf = t.BloquesFil[0];
    // These point into the cells of t's own blocks, so they hold only as long as that table is not
    // rebuilt.
    std::vector<const TDefCabTab*> cols, filas;
    // The block also has cells that are not codes, such as its base, and cells that are not shown.
    // Only visible code cells become points here and series below, in the same order as the chart
    // draws them.
    for (const TDefCabTab& c : bc.Celdas)
        if (c.Visible && c.Clase == kClaseCodigo) cols.push_back(&c);
    for (const TDefCabTab& c : bf.Celdas)
        if (c.Visible && c.Clase == kClaseCodigo) filas.push_back(&c);
    const auto dibujo = [&](VistaFrecuencias v) {
        auto g = std::make_unique<TChartFXCS>();
        DibujarEntradaTabla(t, e, {v, true}, true, true, *g);
        return g;
    };
    const auto abs = dibujo(VistaFrecuencias::Absolutos);
    const auto ver = dibujo(VistaFrecuencias::Verticales);
    const auto hor = dibujo(VistaFrecuencias::Horizontales);
    const auto tot = dibujo(VistaFrecuencias::Totales);
    const auto esp = dibujo(VistaFrecuencias::Esperadas);
    // Fatal checks, because the loops below use the positions in filas and cols as series and
    // point numbers of all five charts.
    ASSERT_EQ(abs->NSeries(), static_cast<int>(filas.size()));
    ASSERT_EQ(abs->NValues(), static_cast<int>(cols.size()));
    // Row of the block's base. Read in column j it gives that column's base, and read in column 0
    // the base of the whole table.
    const int base = bf.PrimeraCelda;
    for (std::size_t s = 0; s < filas.size(); ++s)
        for (std::size_t p = 0; p < cols.size(); ++p) {
            // The two indexings are crossed: the table takes column then row, the chart takes
            // series then point, and here a series is a row. Swapping either pair would still
            // compile.
            const int i = filas[s]->Indice, j = cols[p]->Indice;
            const int si = static_cast<int>(s), pi = static_cast<int>(p);
            // For A=1 and B=1 the records give m = 2, with a column base of 5, a row total of 3
            // and 8 records in all. The charts must then hold 2, 40 % vertically, 66.67 %
            // horizontally, 25 % of the total and an expected frequency of 3 * 5 / 8 = 1.875.
            const double m = t.Valor(j, i);
            // Counts are copied and must be identical. The derived figures below are compared
            // within a few units in the last place, as the order of multiplying and dividing may
            // round differently.
            EXPECT_EQ(abs->Valor(si, pi), m);
            EXPECT_DOUBLE_EQ(ver->Valor(si, pi), m * 100 / t.Valor(j, base));
            EXPECT_DOUBLE_EQ(hor->Valor(si, pi), m * 100 / t.Valor(0, i));
            EXPECT_DOUBLE_EQ(tot->Valor(si, pi), m * 100 / t.Valor(0, 0));
            EXPECT_DOUBLE_EQ(esp->Valor(si, pi), t.Valor(0, i) * t.Valor(j, base) / t.Valor(0, base));
        }
}

TEST_F(GraficoTabla, StatisticAndMarginalCharts) {
    struct Caso {
        const char* nombre;
        TListaTabula columnas;
        TListaTabula filas;
        bool absolutos;
        const char* golden;
    };
    // In the first case each mean has one point per code of A. EDAD gives 27 / 5 = 5.4 for A=1 and
    // 17 / 3 = 5.67 for A=2, and PESO gives 120 / 5 = 24 and 130 / 3 = 43.33.
    const std::vector<Caso> casos = {
        {"means of two row blocks are two series",
         {p_.Entrada(a_)},
         {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia}), p_.Entrada(y_, {-1}, {kEntradaMedia})},
         true,
         "estadistico_filas.txt"},
        {"t-Student series count only the cells against the entry's block",
         {p_.Entrada(a_)},
         {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaTStudent}),
          p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaTStudent})},
         true,
         "estadistico_tstudent.txt"},
        {"statistics in the column headers, as percentages",
         {p_.Entrada(a_), p_.Entrada(x_, {-1}, {kEntradaMedia})},
         {p_.Entrada(b_)},
         false,
         "estadistico_columnas.txt"},
        {"a marginal table in absolutes",
         {},
         {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia}), p_.Entrada(y_, {-1}, {kEntradaMedia})},
         true,
         "marginal_absolutos.txt"},
        {"a marginal table in percentages",
         {},
         {p_.Entrada(b_)},
         false,
         "marginal_porcentajes.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tabla(c.columnas, c.filas);
        // The view stays at Absolutos in every case. What turns these charts into percentages is
        // the second member alone, which the cases set to false.
        EXPECT_TEXTO_GOLDEN(Dibujos({VistaFrecuencias::Absolutos, c.absolutos}), c.golden);
    }
}

TEST_F(GraficoTabla, AViewChangeSetsTheLeftTitleOnly) {
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(b_, {hombres_})});
    const EntradaGraficoTabla e = EntradasGraficoTabla(t).at(0);
    TChartFXCS g;
    DibujarEntradaTabla(t, e, {VistaFrecuencias::Absolutos, true}, true, true, g);
    EXPECT_EQ(g.GetTitle(2), "A - Región de residencia") << "the top title stops before the base";
    EXPECT_EQ(g.GetTitle(1), "HOMBRES (N=5)");
    EXPECT_EQ(g.GetTitle(0), "Absolutos");
    // Puts in a text the draw would never produce, so that the second draw shows whether it
    // rewrites the top title.
    g.SetTitle(2, "cambiado");
    // The false in the fifth argument is what keeps the existing top title. The left title is
    // still written, since it names the view and would otherwise go on saying "Absolutos" over
    // percentages.
    DibujarEntradaTabla(t, e, {VistaFrecuencias::Verticales, true}, true, false, g);
    EXPECT_EQ(g.GetTitle(2), "cambiado");
    EXPECT_EQ(g.GetTitle(0), "% Verticales");
    // Percentages take the table's own number of decimals for them, so the axis format has to
    // follow the view too.
    EXPECT_EQ(g.Ejes[0].decimales, t.DecPor);
}

// A zero column base leaves its percentages and expected frequencies empty,
// never a division's infinity or NaN; when every value is 0 the axis ends at 1.
TEST_F(GraficoTabla, ZeroBasesDrawEmptyPointsAndAZeroChartScalesToOne) {
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(b_)});
    const EntradaGraficoTabla e = EntradasGraficoTabla(t).at(0);
    const int baseFila = t.BloquesFil[0].PrimeraCelda;
    // The first visible code cell of the column block, which is point 0 of the chart. The test on
    // primera < 0 keeps the first match and ignores the later ones.
    int primera = -1;
    for (const TDefCabTab& c : t.BloquesCol[0].Celdas)
        if (c.Visible && c.Clase == kClaseCodigo && primera < 0) primera = c.Indice;
    // Empties the whole column, its base row included, so the vertical percentages of point 0
    // would be 0 / 0.
    for (int f = 0; f < t.NumFilas; ++f) t.FijarValor(primera, f, 0.0);
    // Column 0 holds the row totals and the total of the table. With it at 0 the horizontal
    // percentages and the expected frequencies lose their divisor for every column, not just the
    // first.
    for (int f = 0; f < t.NumFilas; ++f) t.FijarValor(0, f, 0.0);
    for (VistaFrecuencias v : {VistaFrecuencias::Verticales, VistaFrecuencias::Esperadas, VistaFrecuencias::Horizontales}) {
        TChartFXCS g;
        DibujarEntradaTabla(t, e, {v, true}, true, true, g);
        // The column's base is 0 for vertical percentages; the table's and the
        // rows' totals, for the others, are 0 everywhere.
        const int vacios = v == VistaFrecuencias::Verticales ? 1 : g.NValues();
        // Without a series the loops below would check nothing and still succeed.
        ASSERT_GT(g.NSeries(), 0);
        for (int s = 0; s < g.NSeries(); ++s) {
            for (int p = 0; p < vacios; ++p) {
                EXPECT_FALSE(std::isfinite(g.Valor(s, p))) << static_cast<int>(v) << " " << s << "/" << p;
            }
        }
        // In the horizontal and expected views no point has a value at all, yet the axis must
        // still get a usable upper end. Empty points therefore cannot take part in the search for
        // the maximum.
        EXPECT_TRUE(std::isfinite(g.Ejes[0].maximo));
    }
    // With every cell at 0 the absolutes are real zeros and not empty points, which is the case
    // where the axis would otherwise have no length.
    for (int c = 0; c < t.NumColumnas; ++c)
        for (int f = 0; f < t.NumFilas; ++f) t.FijarValor(c, f, 0.0);
    TChartFXCS g;
    DibujarEntradaTabla(t, e, {VistaFrecuencias::Absolutos, true}, true, true, g);
    EXPECT_EQ(g.Ejes[0].maximo, 1.0);
    EXPECT_EQ(t.Valor(0, baseFila), 0.0);
}

TEST_F(GraficoTabla, LabelsLoseTheirCaretsAndBadEntriesDrawNothing) {
    // Added after the records, so none of them has a value for it. The test needs only its labels.
    const int d = p_.Variable("D", 1, {{"uno^dos", "1"}, {"tres", "2"}});
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(d)});
    TChartFXCS g;
    DibujarEntradaTabla(t, EntradasGraficoTabla(t).at(0), {}, true, true, g);
    EXPECT_EQ(g.LeyendaSerie(0), "unodos");
    // One index lies past the last block and the other below the first, so both ends of the range
    // are tried in one entry.
    EntradaGraficoTabla fuera;
    fuera.bloqueCol = 7;
    fuera.bloqueFil = -3;
    TChartFXCS vacio;
    DibujarEntradaTabla(t, fuera, {}, true, true, vacio);
    EXPECT_EQ(vacio.NSeries(), 0);
    // No rejected call either: the draw must give up before it asks anything of the chart, not
    // rely on the chart refusing.
    EXPECT_EQ(vacio.Rechazos(), 0);
}

TEST_F(GraficoTabla, GalleriesFromTheChartSettings) {
    TTabulacion& t = Tabla({p_.Entrada(a_)}, {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaMedia})});
    const auto entradas = EntradasGraficoTabla(t);
    // The cases index entradas with 0, the frequency entry, and 1, the mean, so any other size has
    // to stop the test here.
    ASSERT_EQ(entradas.size(), 2u);
    struct Caso {
        const char* clave;
        const char* valor;
        std::size_t entrada;
        int galeria;
    };
    // Text that is not a number, a number outside the galleries and an empty setting all fall back
    // to bars. Each kind of entry reads its own key, so GrafFre is tried with entry 0 and GrafEst
    // with entry 1.
    const Caso casos[] = {{"GrafFre", "1", 0, kGalLineas},
                          {"GrafFre", "x", 0, kGalBarras},
                          {"GrafFre", "999", 0, kGalBarras},
                          {"GrafEst", "5", 1, kGalTarta},
                          {"GrafEst", "", 1, kGalBarras}};
    for (const Caso& c : casos) {
        // The setting is written before each draw and stays until the next write, so every case
        // sees only its own value for the key it names.
        EscribirIniCadena("VisGrafics", c.clave, c.valor);
        TChartFXCS g;
        FijarGaleriaEntrada(t, entradas[c.entrada], g);
        EXPECT_EQ(g.Gallery, c.galeria) << c.clave << "=" << c.valor;
    }
    // Has to come before the marginal table is built, because the next call of Tabla destroys the
    // table behind t.
    EXPECT_STREQ(ClaveGaleria(t, entradas[0]), "GrafFre");
    TTabulacion& m = Tabla({}, {p_.Entrada(b_)});
    EXPECT_STREQ(ClaveGaleria(m, EntradasGraficoTabla(m).at(0)), "GrafMar");
}

}  // namespace
