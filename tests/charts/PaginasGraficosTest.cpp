// Charts on paper: how many pages one, two or four charts to a page make,
// where each chart of a page goes, and the print of chosen pages through a
// device, in ascending order with a new page between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LienzoGraficoPrueba.h"
#include "charts/PaginasGraficos.h"
#include "charts/TChartFXCS.h"
#include "shell/RecordingShell.h"
#include "study/Propietats.h"

namespace {

// Rectangles match only when all four edges are equal to the unit, with no tolerance for rounding.
// The comparison goes through EXPECT_TRUE, so the layout test prints the edges itself when one
// differs.
bool operator==(const RectanguloLienzo& a, const RectanguloLienzo& b) {
    return a.izquierda == b.izquierda && a.arriba == b.arriba && a.derecha == b.derecha && a.abajo == b.abajo;
}

// Margins of 0.7 cm are 100 units at scale 1.
TPropietats Margenes() {
    TPropietats o;
    o.MarEsq = o.MarSup = o.MarDre = o.MarInf = 0.7F;
    return o;
}

TEST(PaginasGraficos, PagesAreTheChartsDividedByTheChartsPerPageRoundedUp) {
    struct Caso {
        int graficos, porPagina, paginas;
    };
    // A partly filled last page counts as a whole one: 5 charts at two a page need 3 pages. An
    // exact division adds no empty page, so 4 at four make 1, and no charts make no pages.
    const Caso casos[] = {{5, 1, 5}, {5, 2, 3}, {5, 4, 2}, {4, 4, 1}, {40, 4, 10}, {1, 4, 1}, {0, 2, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(NumPaginasGraficos(c.graficos, c.porPagina), c.paginas) << c.graficos << " / " << c.porPagina;
}

TEST(PaginasGraficos, EachChartOfAPageTakesItsHalfOrQuarterWithinTheMargins) {
    struct Esperado {
        // The chart index counts from 0 over all the charts, not within its page.
        int grafico;
        RectanguloLienzo r;
    };
    struct Caso {
        const char* nombre;
        // Pages count from 1, so page 2 at four a page starts at chart (2 - 1) * 4 = 4. The 1800
        // units between the side margins split at 100 + 900 = 1000 and the 3800 of height at 100 +
        // 1900 = 2000. Neighbours share that edge, and charts fill a page left to right, then
        // down.
        int graficos, porPagina, pagina;
        std::vector<Esperado> esperados;
    };
    // A page of 2000 x 4000 units at scale 1: the margins leave 100..1900 x 100..3900.
    const Caso casos[] = {
        {"one a page", 3, 1, 2, {{1, {100, 100, 1900, 3900}}}},
        {"two, full page", 5, 2, 1, {{0, {100, 100, 1900, 2000}}, {1, {100, 2000, 1900, 3900}}}},
        {"two, the last alone in the upper half", 5, 2, 3, {{4, {100, 100, 1900, 2000}}}},
        {"four, full page",
         4,
         4,
         1,
         {{0, {100, 100, 1000, 2000}}, {1, {1000, 100, 1900, 2000}}, {2, {100, 2000, 1000, 3900}},
          {3, {1000, 2000, 1900, 3900}}}},
        {"four, the fifth alone upper left", 5, 4, 2, {{4, {100, 100, 1000, 2000}}}},
        {"four, three on the last page",
         7,
         4,
         2,
         {{4, {100, 100, 1000, 2000}}, {5, {1000, 100, 1900, 2000}}, {6, {100, 2000, 1000, 3900}}}},
        {"a page past the charts", 2, 2, 2, {}},
    };
    const TPropietats o = Margenes();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = DisposicionPagina(c.pagina, c.porPagina, c.graficos, 2000, 4000, 1.0, o);
        // The sizes must agree before the loop, which indexes the expected charts by the count
        // returned.
        ASSERT_EQ(r.size(), c.esperados.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].grafico, c.esperados[i].grafico);
            EXPECT_TRUE(r[i].r == c.esperados[i].r) << i << ": " << r[i].r.izquierda << "," << r[i].r.arriba << ","
                                                    << r[i].r.derecha << "," << r[i].r.abajo;
        }
    }
    // The printed scale follows the height whatever the orientation.
    EXPECT_DOUBLE_EQ(EscalaImpresa(3983), 1.0);
    // The page is twice as wide as it is high (7966 by 3983), yet the scale stays 1 and the left
    // margin stays at 100 units.
    const auto apaisada = DisposicionPagina(1, 1, 1, 7966, 3983, EscalaImpresa(3983), o);
    ASSERT_EQ(apaisada.size(), 1u);
    EXPECT_EQ(apaisada[0].r.izquierda, 100);
}

// A device that records the job, its page breaks and the charts painted.
class DispositivoPrueba : public DispositivoGrafico {
public:
    int PageWidth() const override { return 2000; }
    // At this height EscalaImpresa gives 1, as the layout test checks.
    int PageHeight() const override { return 3983; }
    int PixelesPorPulgadaY() const override { return 300; }
    bool Comenzar(const std::string& t) override {
        // The title is kept before the answer, so even a refused job records it.
        titulo = t;
        return comenzar;
    }
    bool NuevaPagina() override {
        // Only breaks are counted; the first page of a job comes without one.
        ++nuevas;
        return true;
    }
    bool Terminar() override {
        terminado = true;
        return true;
    }
    void Abortar() override {}
    int NumeroPagina() const override { return nuevas + 1; }
    // All pages share one canvas, so after the job it can be asked for the texts of any page.
    LienzoGrafico& Lienzo() override { return lienzo; }

    bool comenzar = true;
    std::string titulo;
    int nuevas = 0;
    bool terminado = false;
    LienzoGraficoPrueba lienzo;
};

TEST(PaginasGraficos, ChosenPagesPrintInAscendingOrderWithABreakBetweenThem) {
    RecordingShell shell;
    // Declared after the shell it refers to, so it is destroyed first.
    ScopedShell instalado(shell);
    struct Caso {
        const char* nombre;
        int graficos, porPagina;
        std::vector<int> paginas;
        // Charts expected from the callback, in order. Pages {4, 2} at one a page ask for charts 1
        // and 3 with one break; page 2 of 3 charts at two a page holds only chart 2.
        std::vector<int> seleccionados;
        int nuevas;
    };
    const Caso casos[] = {
        {"4,2 of four pages", 4, 1, {4, 2}, {1, 3}, 1},
        {"both pages at four a page", 5, 4, {2, 1}, {0, 1, 2, 3, 4}, 1},
        {"one page", 3, 2, {2}, {2}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DispositivoPrueba d;
        TChartFXCS g;
        std::vector<int> seleccionados;
        ASSERT_TRUE(ImprimirPaginasGraficos(d, c.graficos, c.porPagina, c.paginas, TPropietats(),
                                            [&](int k) -> const TChartFXCS& {
                                                seleccionados.push_back(k);
                                                // The same chart object is retitled and returned on
                                                // each call, so a chart has to be painted before the
                                                // next is asked for, or its title would be missing
                                                // from the canvas below.
                                                g.SetTitle(2, "Chart " + std::to_string(k));
                                                return g;
                                            }));
        EXPECT_EQ(d.titulo, "Gráficos");
        EXPECT_EQ(seleccionados, c.seleccionados);
        EXPECT_EQ(d.nuevas, c.nuevas);
        EXPECT_TRUE(d.terminado);
        // Being asked for is not enough: each chosen chart's own title must have reached the
        // canvas.
        for (int k : c.seleccionados) EXPECT_TRUE(d.lienzo.HayTexto("Chart " + std::to_string(k))) << k;
    }

    DispositivoPrueba rechaza;
    rechaza.comenzar = false;
    TChartFXCS g;
    int pintados = 0;
    // When the device refuses to start, the print returns false, asks for no chart and does not
    // call Terminar.
    EXPECT_FALSE(ImprimirPaginasGraficos(rechaza, 2, 1, {1, 2}, TPropietats(), [&](int) -> const TChartFXCS& {
        ++pintados;
        return g;
    }));
    EXPECT_EQ(pintados, 0);
    EXPECT_FALSE(rechaza.terminado);
}

}  // namespace
