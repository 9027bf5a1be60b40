// The item-by-brand generator: the generation scan, both orders of the
// pairs, the order variables with their codes and checks, labels, widths and
// statistics, the counts refused, and the settings text both ways.
#include "CentroPrueba.h"
#include "centre/RLQGenVar.h"
#include "model/Variable.h"
#include "model/VariableReal.h"
#include "study/EstudioActual.h"

namespace {

// Generator settings and expected check texts shared by the tests; the variables themselves are
// made in the fixture's open study.
class RLQGenVar : public CentroPrueba {
protected:
    // The counts are passed as text and apart from the label lists, which stay at two items and
    // three brands. A test can so ask for more items than there are labels. The second brand's
    // label is empty on purpose.
    TRLQGenVar Generador(const char* items, const char* marcas, bool horizontal, bool orden) {
        TRLQGenVar g;
        g.NumItems = items;
        g.NumMarcas = marcas;
        g.Items = {"Precio", "Calidad"};
        g.Marcas = {"Alfa", "", "Gamma"};
        g.Horizontal = horizontal;
        g.OrdenUltimo = orden;
        return g;
    }
    // The conditions come back in the order in which the variable holds its checks, so the tests
    // compare order as well as content.
    std::vector<std::string> Controles(const std::string& nombre) {
        std::vector<std::string> c;
        const int v = IndiceVariable(nombre);
        for (int n = 0; n < NumControles(v); ++n) c.push_back(CondicionControl(v, n));
        return c;
    }
    // The range check expected on a variable: for A it gives "NO (A=(0_99) O A=& O A=+)".
    static std::string Rango(const std::string& x) { return "NO (" + x + "=(0_99) O " + x + "=& O " + x + "=+)"; }
};

// An empty study starts at 01. With 09 present the next is 10, although a lower generation was
// added after it and another name has letters where the number would stand.
TEST_F(RLQGenVar, TheGenerationIsOneAboveTheHighestFound) {
    EXPECT_EQ(TRLQGenVar().Generacion(), "01");
    Variable("RLQ09_01_01", 3);
    Variable("$RLQ03_01_01_1", 3);
    Variable("XRLQAB", 3);
    EXPECT_EQ(TRLQGenVar().Generacion(), "10");
}

// With two items and three brands, horizontal runs through the brands inside an item and vertical
// runs through the items inside a brand. The order variable comes directly after the brand's last
// item.
TEST_F(RLQGenVar, PairsFollowTheChosenStructure) {
    struct Caso {
        bool horizontal, orden;
        std::vector<std::string> nombres;
    } casos[] = {
        {true, false, {"RLQ01_01_01", "RLQ01_02_01", "RLQ01_03_01", "RLQ01_01_02", "RLQ01_02_02", "RLQ01_03_02"}},
        {false, false, {"RLQ01_01_01", "RLQ01_01_02", "RLQ01_02_01", "RLQ01_02_02", "RLQ01_03_01", "RLQ01_03_02"}},
        {false, true, {"RLQ01_01_01", "RLQ01_01_02", "MAR01_01_02", "RLQ01_02_01", "RLQ01_02_02", "MAR01_02_02",
                       "RLQ01_03_01", "RLQ01_03_02", "MAR01_03_02"}},
    };
    // The study is emptied before each case, from the last index down. Without that, the names
    // left by the case before would raise the generation to 02 and the expected RLQ01 names would
    // not match.
    for (const Caso& c : casos) {
        while (NumVariables() > 0) BorrarVariable(NumVariables() - 1);
        TRLQGenVar g = Generador("2", "3", c.horizontal, c.orden);
        ASSERT_TRUE(g.Aceptar());
        EXPECT_EQ(Nombres(), c.nombres);
    }
    // The last case: order checks, codes and range checks on the last made of each pair.
    EXPECT_EQ(Controles("RLQ01_01_01"), std::vector<std::string>{Rango("RLQ01_01_01")});
    // The last item's score carries no check of its own here: the order variable made right after
    // it takes the range check instead.
    EXPECT_TRUE(Controles("RLQ01_01_02").empty());
    EXPECT_EQ(Controles("MAR01_01_02"), std::vector<std::string>{Rango("MAR01_01_02")});
    // A brand's order must differ from those of the brands before it, so the third brand has two
    // equality checks, against brands 1 and 2, ahead of its range check.
    EXPECT_EQ(Controles("MAR01_03_02"), (std::vector<std::string>{"MAR01_03_02=MAR01_01_02", "MAR01_03_02=MAR01_02_02",
                                                                   Rango("MAR01_03_02")}));
    // An order variable has one code per brand, with the position as both label and definition:
    // index 2 holds "3". Three brands fit in a width of one digit.
    const TVariable& orden = *VariablePorIndice(IndiceVariable("MAR01_02_02"))->Objeto;
    ASSERT_EQ(orden.NumCodigos(), 3);
    EXPECT_EQ(orden.EtiquetaCodigo(2), "3");
    EXPECT_EQ(orden.DefinicionCodigo(2), "3");
    EXPECT_EQ(orden.TamCampoGrabacion, 1);

    // Brand 2 has an empty label, so the text keeps the separator and begins with " - ". The cast
    // must succeed before the mean and deviation flags can be read.
    const auto* s = dynamic_cast<const TVariableReal*>(VariablePorIndice(IndiceVariable("RLQ01_02_01"))->Objeto.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Texto(), " - Precio");
    EXPECT_EQ(s->TamCampoGrabacion, 2);
    EXPECT_TRUE(s->MediaAritmetica);
    EXPECT_TRUE(s->DesviacionTipica);
    EXPECT_EQ(VariablePorIndice(IndiceVariable("RLQ01_03_02"))->Objeto->Texto(), "Gamma - Calidad");
    ASSERT_FALSE(historico_->Acciones().empty());
    EXPECT_EQ(historico_->Acciones()[0].codigo, 81);
}

// The single item is both first and last, so its range check moves to the order variable. The
// second generator finds generation 1 in the study and goes on with 02; its eleven items exceed
// the two labels, and the last name still ends in 11.
TEST_F(RLQGenVar, OneItemOneBrandWithOrderAndTwoDigitsBeyondNine) {
    TRLQGenVar g = Generador("1", "1", true, true);
    ASSERT_TRUE(g.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"RLQ01_01_01", "MAR01_01_01"}));
    EXPECT_TRUE(Controles("RLQ01_01_01").empty());
    EXPECT_EQ(Controles("MAR01_01_01"), std::vector<std::string>{Rango("MAR01_01_01")});
    TRLQGenVar otra = Generador("11", "1", true, false);
    EXPECT_EQ(otra.Generacion(), "02");
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_EQ(Nombres().back(), "RLQ02_01_11");
}

// Empty, non-numeric, zero, negative and fractional counts are tried, on the item or the brand
// side. They share one message, and after all six the study has no variable and the history no
// entry.
TEST_F(RLQGenVar, CountsThatAreNoWholeNumberAboveZeroAreRefused) {
    for (const auto& [items, marcas] : std::vector<std::pair<const char*, const char*>>{
             {"", "3"}, {"2", ""}, {"x", "3"}, {"0", "3"}, {"2", "-1"}, {"2.5", "3"}}) {
        EXPECT_FALSE(Generador(items, marcas, true, false).Aceptar()) << items << "/" << marcas;
        EXPECT_EQ(Errores().back(), "Generación Automática de Variables R.L.Q.|Número de ítems/marcas incorrecto");
    }
    EXPECT_EQ(NumVariables(), 0);
    EXPECT_TRUE(historico_->Acciones().empty());
}

// The texts are written one per line under their headings. An empty brand keeps its blank line, as
// otherwise Gamma would move up to brand 2.
TEST_F(RLQGenVar, TheSettingsTextHoldsTheItemAndBrandTexts) {
    TRLQGenVar g = Generador("2", "3", true, false);
    EXPECT_EQ(g.Texto(), "<Texto Items>\nPrecio\nCalidad\n<Texto Marcas>\nAlfa\n\nGamma\n");
    struct Caso {
        std::string texto;
        bool leido;
        std::vector<std::string> items, marcas;
    } casos[] = {
        {g.Texto(), true, {"Precio", "Calidad"}, {"Alfa", "", "Gamma"}},
        {"<Texto Items>\nUno\n<Texto Marcas>\n", true, {"Uno"}, {""}},
        {"<Texto Items>\nUno\nDos\n", true, {"Uno", "Dos"}, {"M"}},
        {"Otra cosa\n<Texto Items>\nUno\n", false, {"I"}, {"M"}},
    };
    // The lists start with the marks "I" and "M", which show what the read replaced. Without a
    // brand heading the brands stay {"M"}; with a wrong first line both lists stay. A brand
    // heading with nothing after it gives one empty text.
    for (const Caso& c : casos) {
        TRLQGenVar leido;
        leido.Items = {"I"};
        leido.Marcas = {"M"};
        LectorParametros l;
        l.AbrirTexto(c.texto);
        EXPECT_EQ(leido.Leer(l), c.leido) << c.texto;
        EXPECT_EQ(leido.Items, c.items);
        EXPECT_EQ(leido.Marcas, c.marcas);
        // A successful read also sets the item count from the number of texts read, so two items
        // give "2".
        if (c.leido) {
            EXPECT_EQ(leido.NumItems, std::to_string(c.items.size()));
        }
    }
    // A text that does not start with the item heading is refused through the return value alone,
    // without a message.
    EXPECT_TRUE(Errores().empty());
}

}  // namespace

namespace {

// Paste into a two-column grid of 4 rows (titles in column 0).
TEST(PegarTextosRLQ, ValuesStopAtTheGridsEdgesAndAreCutToTheirColumns) {
    // Row 0 is left without titles and rows 1 to 3 get theirs, so the value column starts empty in
    // every case.
    const auto Rejilla = [] {
        CeldasRejilla c(2, 4);
        for (int f = 1; f < 4; ++f) c.PonerCelda(0, f, "Item " + std::to_string(f));
        return c;
    };
    const auto Titulo = [](int fila) { return "Item " + std::to_string(fila); };
    // The selection is left column, top row, right column, bottom row. In {0, 1, 1, 2} the text
    // "T1\tA\tT2" puts T1 in column 0 of row 1, A beside it and T2 in column 0 of row 2, so column
    // 1 holds just A.
    struct Caso {
        const char* nombre;
        SeleccionRejilla sel;
        std::string texto;
        std::vector<std::string> columna1;  // rows 1 ..
        int filas;
    } casos[] = {
        // A run of line ends is one separator.
        {"lines go down and grow a full grid", {1, 1, 1, 1}, "A\r\nB\nC\n\nD", {"A", "B", "C", "D", ""}, 6},
        {"an empty first value pastes nothing", {1, 1, 1, 1}, "\tA", {"", "", ""}, 4},
        {"a tab past the last column stops", {1, 2, 1, 2}, "A\tB\nC", {"", "A", ""}, 4},
        {"a rectangle fills row by row until the text ends", {0, 1, 1, 2}, "T1\tA\tT2", {"A", "", ""}, 4},
    };
    // The row count is checked too: four values from row 1 need rows 1 to 4, and the grid grows
    // from 4 to 6, which leaves an empty row after D.
    for (const Caso& c : casos) {
        CeldasRejilla celdas = Rejilla();
        PegarTextosRLQ(celdas, c.sel, c.texto, Titulo);
        std::vector<std::string> columna;
        for (int f = 1; f < celdas.Filas(); ++f) columna.push_back(celdas.Celda(1, f));
        EXPECT_EQ(columna, c.columna1) << c.nombre;
        EXPECT_EQ(celdas.Filas(), c.filas) << c.nombre;
    }
    // The two columns have their own limits: 200 characters in the title column are cut to 128,
    // and 2000 in the value column to 1024.
    CeldasRejilla largo = Rejilla();
    PegarTextosRLQ(largo, {0, 1, 1, 1}, std::string(200, 'x') + "\t" + std::string(2000, 'y'), Titulo);
    EXPECT_EQ(largo.Celda(0, 1).size(), 128U);
    EXPECT_EQ(largo.Celda(1, 1).size(), 1024U);
}

}  // namespace
