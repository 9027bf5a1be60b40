/*
 * Checks how the study's options and the stored settings reach a chart, and how the chart reaches
 * the printer. Small conversions turn font names, legend positions and margins into the chart's
 * own codes and units, and ConfigurarGrafico applies them together. The settings are read when it
 * is called, so each test writes them first and looks at the chart afterwards. Printing runs
 * against a device and a canvas made for the test, handed over through the shared printer chooser,
 * so the drawing can be examined without a printer.
 */
#include <gtest/gtest.h>

#include "GraficoPrueba.h"
#include "LienzoGraficoPrueba.h"
#include "charts/ConfiguracionGrafico.h"

namespace {

class ConfiguracionGraficoTest : public GraficoPrueba {};

TEST_F(ConfiguracionGraficoTest, FontNamesMapToTheirFamilyCodesExactly) {
    struct Caso {
        const char* nombre;
        std::int32_t codigo;
    };
    // The match is exact, including case: "times new roman" gets 0 just like a family that is not
    // in the table.
    const Caso casos[] = {{"Courier", 0x10000}, {"Courier New", 0x20000}, {"Helvetica", 0x30000}, {"Modern", 0x40000},
                          {"Roman", 0x50000},   {"Script", 0x60000},      {"Symbol", 0x70000},    {"Times", 0x80000},
                          {"Times New Roman", 0x90000}, {"WingDings", 0xA0000}, {"Tahoma", 0}, {"times new roman", 0},
                          {"", 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(CodigoFamiliaFuente(c.nombre), c.codigo) << c.nombre;
        // Several names share the code 0, so only the other codes can be turned back into their
        // name.
        if (c.codigo) {
            EXPECT_EQ(NombreFamiliaFuente(c.codigo), c.nombre);
        }
    }
}

TEST_F(ConfiguracionGraficoTest, LegendPositionSettingsMapToTheirCodes) {
    struct Caso {
        const char* ajuste;
        std::int32_t codigo;
    };
    // "0" to "5" go through a table, while other whole numbers, such as 7 and -3, are taken as the
    // code itself. Text that is not entirely a number, even "2 " with its trailing blank, and a
    // number too large for 32 bits give 256, the same as "0".
    const Caso casos[] = {{"0", 256}, {"1", 513}, {"2", 258},  {"3", 515}, {"4", 1028}, {"5", 1029},
                          {"7", 7},   {"-3", -3}, {"x", 256},  {"", 256},  {"2 ", 256}, {"99999999999", 256}};
    for (const Caso& c : casos) EXPECT_EQ(CodigoPosicionLeyenda(c.ajuste), c.codigo) << '"' << c.ajuste << '"';
}

TEST_F(ConfiguracionGraficoTest, TheFirstRunSettingsGiveGridLegendsColoursAndTitleColour) {
    TPropietats& o = EstudioActual().Opciones;
    o.MarEsq = 1.8F;
    o.MarDre = 0.9F;
    o.MarSup = 2.7F;
    o.MarInf = 3.6F;
    TChartFXCS g;
    // With all bits set beforehand, the check below shows exactly which ones are cleared and that
    // the rest survive.
    g.TypeMask = 0xFFFFFFFFu;
    // Title 2 gets a font of its own first, to show that a family code of 0 leaves it untouched.
    g.SetTitleFont(2, 0x10A);
    ConfigurarGrafico(g, true, true);
    EXPECT_EQ(g.Style, -1);
    EXPECT_EQ(g.Language, "Lang40.dll");
    for (int item : {0, 10, 18, 19, 21}) EXPECT_FALSE(g.ToolBars[0].ItemVisible(item)) << item;
    EXPECT_TRUE(g.ToolBars[0].ItemVisible(kBarraGaleria));
    EXPECT_EQ(g.ToolBars[0].Docked, 256);
    EXPECT_TRUE(g.ToolBars[0].Visible);
    EXPECT_FALSE(g.ToolBars[1].Visible);
    EXPECT_FALSE(g.ContextMenus);
    // The printer margins are the study's multiplied by 3.5 / 9, so 1.8 gives 0.7 and 3.6 gives
    // 1.4. The four inputs differ, so two swapped sides would be noticed.
    EXPECT_NEAR(g.Printer.LeftMargin, 0.7, 1e-6);
    EXPECT_NEAR(g.Printer.RightMargin, 0.35, 1e-6);
    EXPECT_NEAR(g.Printer.TopMargin, 1.05, 1e-6);
    EXPECT_NEAR(g.Printer.BottomMargin, 1.4, 1e-6);
    EXPECT_FALSE(g.AllowDrag);
    EXPECT_EQ(g.TypeMask, 0xFFFFFFFFu & ~0x20000u & ~(1u << 26));
    EXPECT_EQ(g.Grid, 3);
    EXPECT_TRUE(g.LegendBox);
    // 515 and 258 are the codes for the position settings "3" and "2". Both legends take the
    // study's background colour.
    EXPECT_EQ(g.Leyendas[0], (CuadroLeyenda{515, o.ColorFon, true}));
    EXPECT_EQ(g.Leyendas[1], (CuadroLeyenda{258, o.ColorFon, true}));
    for (std::size_t i = 0; i < kNumColoresGrafico; ++i) EXPECT_EQ(g.Colores[i], o.ColorSer[i]) << i;
    EXPECT_EQ(g.RGBBk, o.ColorFon);
    // "TitFont" "Tahoma" gives the code 0: the fonts keep their own family.
    EXPECT_EQ(g.TitleFont(2), 0x10A);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(g.Titulos[static_cast<std::size_t>(t)].color, 10900224) << t;
    EXPECT_EQ(g.Extensiones, std::vector<std::string>{"AnnotationX.AnnList"});
}

TEST_F(ConfiguracionGraficoTest, TheTitleFamilyComesFromTitFontOrElseFromTheStudyFont) {
    struct Caso {
        const char* titFont;
        const char* fuenteEstudio;
        std::int32_t codigo;
    };
    // A name in "TitFont" wins even when it has no code: "Tahoma" gives 0, not the 0x90000 of the
    // study's font. The study's font counts only when the setting is empty.
    const Caso casos[] = {{"Tahoma", "Times New Roman", 0}, {"", "Times New Roman", 0x90000},
                          {"Courier", "Times New Roman", 0x10000}, {"", "Tahoma", 0}};
    for (const Caso& c : casos) {
        EscribirIniCadena("VisGrafics", "TitFont", c.titFont);
        EstudioActual().Opciones.FontNom = c.fuenteEstudio;
        TChartFXCS g;
        // Only title 1 starts with an attribute, and the family is added to it without losing it:
        // 9 with 0x90000 gives 0x90009, while the other titles get the bare family code.
        g.Fuentes[1].atributo = 9;
        ConfigurarGrafico(g, true, true);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(g.TitleFont(t), (t == 1 ? 9 : 0) | c.codigo) << c.titFont << "/" << t;
    }
}

TEST_F(ConfiguracionGraficoTest, SettingsThatAreNotNumbersFallBack) {
    // "LeyYPos" feeds legend 0 and "LeyXPos" legend 1. The first is not a number and falls back to
    // 256, while the 7 is used as it stands.
    EscribirIniCadena("VisGrafics", "LeyYPos", "x");
    EscribirIniCadena("VisGrafics", "LeyXPos", "7");
    EscribirIniCadena("VisGrafics", "TitCol", "rojo");
    TChartFXCS g;
    // A colour that cannot be read leaves each title with the one it had: 255 for title 3, set
    // here, and 0 for title 2.
    g.SetTitleColor(3, 255);
    ConfigurarGrafico(g, true, true);
    EXPECT_EQ(g.Leyendas[0].posicion, 256);
    EXPECT_EQ(g.Leyendas[1].posicion, 7);
    EXPECT_EQ(g.Titulos[3].color, 255);
    EXPECT_EQ(g.Titulos[2].color, 0);
}

TEST_F(ConfiguracionGraficoTest, WithoutTheFullFlagOnlyStyleLanguageBarsMenusAndMarginsChange) {
    EstudioActual().Opciones.MarEsq = 9.0F;
    TChartFXCS g;
    // A chart that is never configured serves as the reference for what must not change.
    const TChartFXCS antes;
    ConfigurarGrafico(g, false, false);
    EXPECT_EQ(g.Style, antes.Style);
    EXPECT_EQ(g.Language, "Lang40.dll");
    EXPECT_FALSE(g.ToolBars[0].ItemVisible(0));
    EXPECT_FALSE(g.ContextMenus);
    EXPECT_NEAR(g.Printer.LeftMargin, 3.5, 1e-6);
    // The cast limits the comparison to the model. The language, the bars and the margins, which
    // do change, lie outside it.
    EXPECT_TRUE(static_cast<const ChartModel&>(g) == static_cast<const ChartModel&>(antes));
    EXPECT_TRUE(g.AllowDrag);
    EXPECT_TRUE(g.Extensiones.empty());
}

TEST_F(ConfiguracionGraficoTest, ThePageRuleScalesByTheLongSide) {
    struct Caso {
        int ancho, alto;
        double cm;
        int margen;
    };
    // The scale is the long side divided by 3983, so 6600 gives 1.657 and turning the page changes
    // nothing. At scale 1 a margin of 0.35 is 50 units, so 2.0 on the larger page is 2.0 / 0.35 *
    // 50 * 1.657, about 473.
    const Caso casos[] = {{4800, 6600, 2.0, 473}, {6600, 4800, 2.0, 473}, {3983, 3983, 0.35, 50}, {4800, 6600, 0.0, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(MargenDispositivo(c.cm, EscalaPagina(c.ancho, c.alto)), c.margen) << c.ancho << "x" << c.alto;
    EXPECT_NEAR(EscalaPagina(4800, 6600), 1.657, 5e-4);
    TPropietats o;
    o.MarEsq = o.MarDre = o.MarSup = o.MarInf = 0.0F;
    // Without margins the chart's rectangle is the whole page, its right and bottom edges equal to
    // the page's width and height.
    const RectanguloLienzo r = RectanguloUnGrafico(2362, 3400, o);
    EXPECT_EQ(r.izquierda, 0);
    EXPECT_EQ(r.arriba, 0);
    EXPECT_EQ(r.derecha, 2362);
    EXPECT_EQ(r.abajo, 3400);
}

// A page whose canvas and job the test keeps.
struct PaginaPrueba {
    LienzoGraficoPrueba lienzo;
    std::string titulo;
    bool terminado = false;
};

// The device is handed over to the printing code and may be destroyed there, so everything the
// test wants to see afterwards is written to a page held by reference. That page must outlive the
// device.
class DispositivoGraficoPrueba : public DispositivoGrafico {
public:
    DispositivoGraficoPrueba(int ancho, int alto, PaginaPrueba& pagina) : ancho_(ancho), alto_(alto), pagina_(pagina) {}
    int PageWidth() const override { return ancho_; }
    int PageHeight() const override { return alto_; }
    int PixelesPorPulgadaY() const override { return 96; }
    bool Comenzar(const std::string& t) override {
        pagina_.titulo = t;
        return true;
    }
    // No further page is offered, since one chart has to fit on the first.
    bool NuevaPagina() override { return false; }
    // The assignment both notes that the job ended normally and gives the true that reports
    // success. Abortar leaves the mark unset, so the two endings can be told apart.
    bool Terminar() override { return pagina_.terminado = true; }
    void Abortar() override {}
    int NumeroPagina() const override { return 1; }
    LienzoGrafico& Lienzo() override { return pagina_.lienzo; }

private:
    int ancho_, alto_;
    PaginaPrueba& pagina_;
};

TEST_F(ConfiguracionGraficoTest, PrintingDrawsTheChartAloneInTheOneChartRectangle) {
    TPropietats& o = EstudioActual().Opciones;
    o.MarEsq = o.MarDre = o.MarSup = o.MarInf = 2.0F;
    TChartFXCS g;
    Llenar(g);
    // The canvas gets the rectangle left by margins of 2.0 on this page, 473 on each side: from
    // 473 to 4327 across and from 473 to 6127 down.
    PaginaPrueba pagina{LienzoGraficoPrueba({473, 473, 4800 - 473, 6600 - 473}), "", false};
    std::string nombre;
    // The chooser stands in for the printer dialog and notes the name proposed to it. It captures
    // local variables by reference, so it has to be uninstalled before they go out of scope.
    ImpresoraGraficos().Instalar([&](const std::string& n) {
        nombre = n;
        return ImpresoraElegida{.dispositivo = std::make_unique<DispositivoGraficoPrueba>(4800, 6600, pagina)};
    });
    EXPECT_TRUE(ImprimirGrafico(g, "Ventas"));
    ImpresoraGraficos().Instalar({});
    EXPECT_EQ(nombre, "Ventas") << "the printer choice proposes the print's own name";
    EXPECT_EQ(pagina.titulo, "Ventas");
    EXPECT_TRUE(pagina.terminado);
    EXPECT_EQ(pagina.lienzo.fuera, 0);
    ASSERT_FALSE(pagina.lienzo.rellenos.empty());
    // The first fill starts at the left margin and ends at the bottom one, so it keeps to the
    // chart's rectangle and does not cover the paper.
    EXPECT_EQ(pagina.lienzo.rellenos[0].izquierda, 473);
    EXPECT_EQ(pagina.lienzo.rellenos[0].abajo, 6600 - 473);
    EXPECT_TRUE(pagina.lienzo.HayTexto("Arriba"));
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(ConfiguracionGraficoTest, PrintingWithoutAPrinterSaysSoAndPrintsNothing) {
    TChartFXCS g;
    Llenar(g);
    // No chooser is installed here, so there is no device to print on: the call returns false and
    // leaves exactly one error notice.
    EXPECT_FALSE(ImprimirGrafico(g, "Ventas"));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Error);
    EXPECT_EQ(shell_.Avisos()[0].texto, "No hay impresoras instaladas");
}

}  // namespace
