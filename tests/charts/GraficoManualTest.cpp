// The manual chart's value table: the example tables of the chart kinds, the
// table into the chart control and back, and the changes of dimensions.
#include <gtest/gtest.h>

#include <random>

#include "GraficoPrueba.h"
#include "charts/GraficoManual.h"
#include "charts/TChartFXCS.h"
#include "model/Misc.h"

namespace {

class GraficoManual : public GraficoPrueba {
protected:
    TablaGraficoManual Ejemplo(const std::string& nombre) {
        return EjemploGraficoManual(CodigoTipoManual(nombre), 0, azar_);
    }
    // The fixed seed gives the same example values on every run. Tests that need particular
    // numbers still overwrite valores, and only Pareto's values are compared as they come.
    std::mt19937 azar_{7};
};

TEST_F(GraficoManual, EachKindOpensWithItsExampleTable) {
    struct Caso {
        const char* nombre;
        int codigo;
        std::vector<std::string> filas;
        std::vector<std::string> columnas;
    };
    const std::vector<std::string> sexo{"Hombre", "Mujer"};
    const std::vector<std::string> edades{"Edad -25", "Edad +25"};
    const std::vector<std::string> niveles{"Nivel bajo", "Nivel medio", "Nivel alto"};
    const Caso casos[] = {
        {"Pastel", kGalTarta, {"Total"}, sexo},
        {"Donut", kGalDonut, {"Total"}, sexo},
        {"Pareto", kGalPareto, {"Total"}, {"Zona 1", "Zona 3", "Zona 2", "Zona 4"}},
        {"Mapa", kGalPuntos, edades, {"Tiempo(X)", "Espacio(Y)"}},
        {"Areas", kGalArea, edades, niveles},
        {"Superficies", kGalSuperficie, edades, niveles},
        {"BarHor", kGalBarrasHorizontales, edades, sexo},
        {"Bursátil", kGalBursatil, edades, sexo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(CodigoTipoManual(c.nombre), c.codigo);
        const TablaGraficoManual t = Ejemplo(c.nombre);
        EXPECT_EQ(t.tipo, c.codigo);
        EXPECT_EQ(t.filas, c.filas);
        EXPECT_EQ(t.columnas, c.columnas);
        // The values lie in one flat list, row after row, so its length must be rows times
        // columns.
        ASSERT_EQ(t.valores.size(), c.filas.size() * c.columnas.size());
        for (const std::string& v : t.valores) {
            // The examples are made with 0 decimals here, so each text is a whole number and stoi
            // reads all of it.
            const int n = std::stoi(v);
            EXPECT_TRUE(n >= 0 && n <= 99) << v;
        }
    }
    EXPECT_EQ(Ejemplo("Pareto").valores, (std::vector<std::string>{"26", "48", "52", "95"}));
    EXPECT_EQ(NombresTiposManual().size(), 19u);
    // An unknown name gives 0 instead of failing.
    EXPECT_EQ(CodigoTipoManual("Otro"), 0);
}

TEST_F(GraficoManual, ValuesAreWrittenWithTheStudysDecimals) {
    const TablaGraficoManual t = EjemploGraficoManual(kGalPareto, 2, azar_);
    // Asking for the separator in use keeps the expected texts right under either a comma or a
    // point.
    const std::string d = TMisc::SeparadorDecimal();
    EXPECT_EQ(t.valores, (std::vector<std::string>{"26" + d + "00", "48" + d + "00", "52" + d + "00", "95" + d + "00"}));
    TChartFXCS g;
    DibujarGraficoManual(t, g);
    // The text with decimals must turn back into a number on its way into the chart, so writing
    // and reading have to agree on the separator.
    EXPECT_EQ(g.Valor(0, 3), 95.0);
}

TEST_F(GraficoManual, SeriesGoIntoTheChartAndTheScaleEndsAtTheLargestValue) {
    TChartFXCS g;
    // Rows become series and columns become points: the row "Total" is series 0 and the column
    // "Zona 3" is point 1.
    DibujarGraficoManual(Ejemplo("Pareto"), g);
    ASSERT_EQ(g.NSeries(), 1);
    ASSERT_EQ(g.NValues(), 4);
    EXPECT_EQ(g.LeyendaSerie(0), "Total");
    EXPECT_EQ(g.LeyendaPunto(1), "Zona 3");
    EXPECT_EQ(g.Valor(0, 2), 52.0);
    EXPECT_EQ(g.Ejes[0].maximo, 95.0);

    TablaGraficoManual ceros = Ejemplo("BarVer");
    for (std::string& v : ceros.valores) v = "0";
    DibujarGraficoManual(ceros, g);
    // A maximum of 0 would leave the axis without a span, so a table of zeros gets 1.
    EXPECT_EQ(g.Ejes[0].maximo, 1.0);
}

TEST_F(GraficoManual, APointMapTakesAnXAndAYColumnPerSeries) {
    TablaGraficoManual t = Ejemplo("Mapa");
    // In a point map the rows are the points and the columns go in X, Y pairs, so this is (3, 10)
    // and (8, 20). The series takes its name from the Y column.
    t.valores = {"3", "10", "8", "20"};
    TChartFXCS g;
    DibujarGraficoManual(t, g);
    ASSERT_EQ(g.NSeries(), 1);
    ASSERT_EQ(g.NValues(), 2);
    EXPECT_EQ(g.LeyendaSerie(0), "Espacio(Y)");
    EXPECT_EQ(g.LeyendaPunto(1), "Edad +25");
    EXPECT_EQ(g.ValorX(0, 1), 8.0);
    EXPECT_EQ(g.Valor(0, 1), 20.0);
    EXPECT_EQ(g.Ejes[2].maximo, 8.0);
    EXPECT_EQ(g.Ejes[0].maximo, 20.0);
    // Reading back has to undo the pairing too: the whole table, headings and type included, must
    // come out as it went in.
    EXPECT_EQ(LeerValoresGrafico(g, t), t);
}

// An odd column count (from a loaded file) opens the series it writes, no more.
TEST_F(GraficoManual, APointMapOfAnOddColumnCountWritesNoSeriesBeyondThoseOpened) {
    TablaGraficoManual t = Ejemplo("Mapa");
    t.columnas.push_back("Tiempo 2");
    // Three columns open two series, the last with an X but no Y. The second row is 4, 5, 6, so 6
    // is the X of point 1 in series 1, and its Y must stay undrawable.
    t.valores = {"1", "2", "3", "4", "5", "6"};
    TChartFXCS g;
    DibujarGraficoManual(t, g);
    EXPECT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.Rechazos(), 0);
    EXPECT_EQ(g.ValorX(1, 1), 6.0);
    EXPECT_FALSE(ValorDibujable(g.Valor(1, 1)));
}

TEST_F(GraficoManual, TheChartsValuesAreReadBackInTheShortestForm) {
    TablaGraficoManual t = Ejemplo("Lineas");
    TChartFXCS g;
    DibujarGraficoManual(t, g);
    // Reopening the chart replaces what the table put there, so the names read back must be A, B,
    // p and q. The two cells left unset come back as "0".
    g.AbrirValores(2, 2);
    g.FijarLeyendaSerie(0, "A");
    g.FijarLeyendaSerie(1, "B");
    g.FijarLeyendaPunto(0, "p");
    g.FijarLeyendaPunto(1, "q");
    g.FijarValor(0, 0, 1.5);
    g.FijarValor(1, 1, 40);
    g.CerrarValores();
    const TablaGraficoManual leida = LeerValoresGrafico(g, t);
    EXPECT_EQ(leida.filas, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(leida.columnas, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(leida.valores, (std::vector<std::string>{"1" + TMisc::SeparadorDecimal() + "5", "0", "0", "40"}));
}

TEST_F(GraficoManual, DimensionsGrowWithNamedZerosShrinkAndRefuseBadCounts) {
    TablaGraficoManual t = Ejemplo("Lineas");
    t.valores = {"1", "2", "3", "4"};
    ASSERT_TRUE(DimensionarGraficoManual(t, 3, 3));
    EXPECT_EQ(t.columnas, (std::vector<std::string>{"Hombre", "Mujer", "Columna 3"}));
    EXPECT_EQ(t.filas, (std::vector<std::string>{"Edad -25", "Edad +25", "Serie 3"}));
    // Growing inserts a zero at the end of each old row, so 3 and 4 stay in the second row instead
    // of sliding along the flat list.
    EXPECT_EQ(t.valores, (std::vector<std::string>{"1", "2", "0", "3", "4", "0", "0", "0", "0"}));
    ASSERT_TRUE(DimensionarGraficoManual(t, 1, 2));
    // Shrinking to one column keeps the first value of each row, 1 and 3, not the first two of the
    // list.
    EXPECT_EQ(t.valores, (std::vector<std::string>{"1", "3"}));
    const TablaGraficoManual antes = t;
    // A count of 0 or 10000 is refused for columns and series alike, and the table must be left
    // exactly as it was.
    for (const auto& [columnas, series] : {std::pair{0, 2}, {2, 0}, {10000, 1}, {1, 10000}}) {
        EXPECT_FALSE(DimensionarGraficoManual(t, columnas, series)) << columnas << " " << series;
        EXPECT_EQ(t, antes);
    }
    TablaGraficoManual mapa = Ejemplo("Mapa");
    ASSERT_TRUE(DimensionarGraficoManual(mapa, 3, 2));
    // A map needs whole X, Y pairs, so 3 columns are rounded up to 4.
    EXPECT_EQ(mapa.P(), 4);
}

TEST_F(GraficoManual, ValuesAndSeriesAreAddedAndTheOnlyOnesKept) {
    TablaGraficoManual t = Ejemplo("Lineas");
    AnadirValorManual(t);
    EXPECT_EQ(t.columnas.back(), "Columna 3");
    ASSERT_TRUE(AnadirSerieManual(t));
    EXPECT_EQ(t.filas.back(), "Serie 3");
    EXPECT_EQ(t.Valor(2, 2), "0");
    ASSERT_TRUE(EliminarValorManual(t));
    ASSERT_TRUE(EliminarValorManual(t));
    // The table is down from three columns to one by now, and the last is never removed; the same
    // holds for series below.
    EXPECT_FALSE(EliminarValorManual(t));
    EXPECT_EQ(t.P(), 1);
    ASSERT_TRUE(EliminarSerieManual(t));
    ASSERT_TRUE(EliminarSerieManual(t));
    EXPECT_FALSE(EliminarSerieManual(t));
    EXPECT_EQ(t.S(), 1);

    TablaGraficoManual tarta = Ejemplo("Pastel");
    // A pie of this kind keeps its single series, so adding one is refused and the table does not
    // change.
    EXPECT_FALSE(AnadirSerieManual(tarta));
    EXPECT_EQ(tarta.S(), 1);
    TablaGraficoManual mapa = Ejemplo("Mapa");
    AnadirValorManual(mapa);
    // One value in a map is a pair, so two columns are added and removed together, and the last
    // pair stays.
    EXPECT_EQ(mapa.columnas, (std::vector<std::string>{"Tiempo(X)", "Espacio(Y)", "Columna 3", "Columna 4"}));
    ASSERT_TRUE(EliminarValorManual(mapa));
    EXPECT_EQ(mapa.P(), 2);
    EXPECT_FALSE(EliminarValorManual(mapa));
}

}  // namespace
