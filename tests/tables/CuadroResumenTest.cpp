// The summary table: placing blocks with and without the grouping factor,
// deleting cells, the checks, the settings text both ways (and the texts it
// refuses), the summary grid of the worked examples and its text files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "../support/EstudioPrueba.h"
#include "AyudaRejilla.h"
#include "macros/FicheroParametrosDialogo.h"
#include "tables/ExportarTexto.h"
#include "tables/RejillaResumen.h"

namespace {

// Builds summary definitions from six categorical variables, P1 to P6, of three codes each, and
// follows them as far as the saved text files. Blocks enter a definition's cell grid at its cursor
// X, Y, while Filas() holds one entry per variable placed, with its bases. Refusals are told
// through the shell's notices, so a check that fails is followed by a look at the newest notice.
// Definir turns a definition into a table, and the grid and file functions need both the table and
// the definition.
class Resumen : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) v_.push_back(p_.Categorica("P" + std::to_string(i + 1), 3));
    }
    // Row 0 is included, so the first element is the column's title, or the empty corner for
    // column 0. Celda takes the column before the row.
    std::vector<std::string> Columna(const TDefinicionResumen& d, int c) const {
        std::vector<std::string> t;
        for (int r = 0; r < d.NumFilas(); ++r) t.push_back(d.Celda(c, r));
        return t;
    }
    // Needs at least one notice already given, because back() on an empty list is undefined. Only
    // the newest notice is seen, so earlier ones have to be checked through Avisos().
    const std::string& Aviso() { return p_.Shell().Avisos().back().texto; }
    EstudioPrueba p_;
    std::vector<int> v_;
};

TEST_F(Resumen, AGroupingFactorPlacesRunsOfThatManyInAdjacentColumns) {
    TDefinicionResumen d;
    EXPECT_TRUE(d.Vacia());
    ASSERT_TRUE(d.AnadirBloque(v_, 3));
    // Six variables with factor 3 make two runs: P1 to P3 go down column 1 from row 1, and P4 to
    // P6 down column 2 from the same row. Titles and row names appear just for the places used.
    EXPECT_EQ(Columna(d, 1), (std::vector<std::string>{"COL1", "P1", "P2", "P3", "", "", "", ""}));
    EXPECT_EQ(Columna(d, 2), (std::vector<std::string>{"COL2", "P4", "P5", "P6", "", "", "", ""}));
    EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"", "VAR1", "VAR2", "VAR3", "", "", "", ""}));
    // The cursor ends in the column after the last run and back on the starting row, so a
    // following block lands beside this one.
    EXPECT_EQ(d.X, 3);
    EXPECT_EQ(d.Y, 1);
    EXPECT_EQ(d.UltimaColumna(), 2);
    EXPECT_EQ(d.UltimaFila(), 3);
    EXPECT_EQ(d.Filas().size(), 6u);

    // A factor that does not divide the count places nothing.
    TDefinicionResumen e;
    // Six is not a multiple of four, and the one complete run of four is not placed either: the
    // block goes in whole or not at all.
    EXPECT_FALSE(e.AnadirBloque(v_, 4));
    EXPECT_EQ(Aviso(), kTextoFactorIncompleto);
    EXPECT_TRUE(e.Vacia());
    EXPECT_TRUE(e.Filas().empty());
}

TEST_F(Resumen, RunsGrowTheGridAndAVariablePlacedTwiceHasOneRow) {
    TDefinicionResumen d;
    // The cursor starts near the corner of the default grid of 7 columns by 8 rows. With factor 0
    // the four variables form a single run in rows 6 to 9, which needs 10 rows, and the cursor
    // then moves to column 7, which needs 8 columns.
    d.X = 6;
    d.Y = 6;
    ASSERT_TRUE(d.AnadirBloque({v_[0], v_[1], v_[2], v_[3]}, 0));
    EXPECT_EQ(d.NumColumnas(), 8);
    EXPECT_EQ(d.NumFilas(), 10);
    EXPECT_EQ(d.Celda(6, 9), "P4");
    EXPECT_EQ(d.X, 7);
    d.X = 1;
    d.Y = 1;
    // P1 now stands in two cells, (6, 6) and (1, 1), but its entry is shared, so the count of
    // entries stays at four.
    ASSERT_TRUE(d.AnadirBloque({v_[0]}, 0));
    EXPECT_EQ(d.Filas().size(), 4u);
    // Deleting over titles and names empties only variable cells.
    d.EliminarCeldas(0, 0, 7, 9);
    EXPECT_EQ(d.Celda(6, 0), "COL6");
    EXPECT_EQ(d.Celda(0, 7), "VAR7");
    EXPECT_EQ(d.Celda(6, 9), "");
    // With no variable cell left the last used column is 0, although titles and names remain. The
    // entries stay too: deleting cells does not shorten Filas().
    EXPECT_EQ(d.UltimaColumna(), 0);
    EXPECT_EQ(d.Filas().size(), 4u);
}

TEST_F(Resumen, ChecksStopAtTheFirstFaultAndPointAtIt) {
    TDefinicionResumen d;
    // An empty definition passes the checks.
    EXPECT_TRUE(d.Validar());
    ASSERT_TRUE(d.AnadirBloque({v_[0]}, 0));
    d.PonerCelda(0, 1, "");
    EXPECT_FALSE(d.Validar());
    EXPECT_EQ(Aviso(), "Debe definir el identificador de los registros");
    // A failed check moves the cursor to the cell at fault, here the name cell of row 1.
    EXPECT_EQ(d.X, 0);
    EXPECT_EQ(d.Y, 1);
    d.PonerCelda(0, 1, "ID");
    // Row 3 now has a name and a variable while row 2 has neither. The gap counts as a fault of
    // row 2, before the last used row.
    d.PonerCelda(0, 3, "TRES");
    d.PonerCelda(1, 3, "P2");
    EXPECT_FALSE(d.Validar());
    EXPECT_EQ(Aviso(), "Nombre de variable incorrecto en fila.");
    EXPECT_EQ(d.Y, 2);
    // A name is enough for row 2: its empty variable cell in column 1 is accepted.
    d.PonerCelda(0, 2, "DOS");
    EXPECT_TRUE(d.Validar());
    const int n = p_.Variable("N", 3);
    TDefinicionResumen mixta;
    // P1 is categorical and N is declared without codes; standing in the same column they must
    // agree in type.
    ASSERT_TRUE(mixta.AnadirBloque({v_[0], n}, 0));
    EXPECT_FALSE(mixta.Validar());
    EXPECT_EQ(Aviso(), "Los tipos de las variables P1 y N no coinciden.");
}

TEST_F(Resumen, TheSettingsTextReadsBackWithItsBasesAndFactor) {
    const int base = p_.Base("MUJERES", "P1 = 2");
    // The order of these two calls matters below: the named base comes first and the total base,
    // written as -1, second.
    p_.V(v_[0]).AnadirBase(base);
    p_.V(v_[0]).AnadirBase(-1);
    TDefinicionResumen d;
    ASSERT_TRUE(d.AnadirBloque({v_[0], v_[1]}, 0));
    const std::string texto = d.Texto(3);
    const std::vector<std::string> lineas = LineasDeTexto(texto);
    ASSERT_GE(lineas.size(), 8u);
    EXPECT_EQ(lineas[0], kCabeceraCuadroResumen);
    EXPECT_EQ(lineas[1], "3");
    EXPECT_EQ(lineas[3], "Bases");
    // A base line gives the row, the column and the base's name. P1 in row 1 has two bases and so
    // two lines, in the order they were added; P2 in row 2 has the total alone.
    EXPECT_EQ(lineas[4], "BASE:1\t1\tMUJERES");
    EXPECT_EQ(lineas[5], "BASE:1\t1\tBASE TOTAL");
    EXPECT_EQ(lineas[6], "BASE:2\t1\tBASE TOTAL");
    EXPECT_EQ(lineas[7], "Matriz");
    // Each of the seven fields is closed by a tab, the last one as well: an empty corner, COL1 and
    // five empty cells give seven tabs.
    EXPECT_EQ(lineas[8], "\tCOL1\t\t\t\t\t\t");

    TDefinicionResumen leida;
    // Starts at a value the text does not hold, so the 3 checked below must come from the reading.
    int factor = -1;
    ASSERT_TRUE(leida.LeerTexto(lineas, factor));
    EXPECT_EQ(factor, 3);
    EXPECT_EQ(leida.NumColumnas(), 7);
    EXPECT_EQ(leida.NumFilas(), 8);
    EXPECT_EQ(Columna(leida, 1), Columna(d, 1));
    ASSERT_EQ(leida.Filas().size(), 2u);
    // Bases are written by name and come back as the study's indices, in their original order.
    EXPECT_EQ(leida.Filas()[0].Item.Bases.Items(), (std::vector<int>{base, -1}));
    EXPECT_EQ(leida.Filas()[1].Item.Bases.Items(), (std::vector<int>{-1}));
    EXPECT_TRUE(p_.Shell().Avisos().empty());
}

TEST_F(Resumen, ForeignOrDamagedTextsLeaveTheDefinitionAlone) {
    TDefinicionResumen d;
    ASSERT_TRUE(d.AnadirBloque({v_[0]}, 0));
    // The texts fail at different points: a wrong first line, a right first line followed by
    // another kind of settings, and a right layout with a word where the factor's number belongs.
    const std::vector<std::vector<std::string>> malos = {
        {"Otra cosa", "0"},
        {kCabeceraCuadroResumen, "marginal frecuencias", "", "Textos tablas", "0", "1", "0", "1", "Variables", "P1"},
        {kCabeceraCuadroResumen, "tres", "", "Bases", "Matriz"},
    };
    for (const auto& lineas : malos) {
        int factor = 0;
        EXPECT_FALSE(d.LeerTexto(lineas, factor)) << lineas[1];
        EXPECT_EQ(Aviso(), kTextoNoEsCuadroResumen);
        // P1 was placed before the loop and must survive each refusal, so a failed reading may not
        // clear the definition first.
        EXPECT_EQ(d.Celda(1, 1), "P1");
    }
}

TEST_F(Resumen, AnUnknownVariableIsToldAndItsCellLeftEmptyAndWideRowsWidenTheGrid) {
    // The second base line points at row 1, column 8, a cell outside the default seven columns
    // that exists only once the matrix row has widened the grid.
    std::vector<std::string> lineas = {kCabeceraCuadroResumen, "0", "", "Bases", "BASE:1\t1\tBASE TOTAL",
                                       "BASE:1\t8\tNINGUNA", "Matriz"};
    lineas.push_back("\tA\t\t\t\t\t\t");
    // P2 is the field with index 8, counting the row name as 0, so this row needs nine columns
    // although the title row has seven.
    lineas.push_back("FILA\tP1\tNOHAY\t\t\t\t\t\tP2\t");
    TDefinicionResumen d;
    int factor = -1;
    ASSERT_TRUE(d.LeerTexto(lineas, factor));
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(d.NumColumnas(), 9);
    EXPECT_EQ(d.Celda(2, 1), "");
    EXPECT_EQ(d.Celda(8, 1), "P2");
    // An unknown name does not make the reading fail; it gives one notice. The variable's notice
    // comes before the base's, although the base line stands earlier in the text.
    ASSERT_EQ(p_.Shell().Avisos().size(), 2u);
    EXPECT_EQ(p_.Shell().Avisos()[0].texto, "No se encuentra la variable NOHAY");
    EXPECT_EQ(p_.Shell().Avisos()[1].texto, "No se ha encontrado la base NINGUNA");
    // The unknown variable may not leave an entry with a negative index behind.
    for (const TEntradaTabula& e : d.Filas()) EXPECT_GE(e.Item.Variable, 0);
}

// Two titled columns, two named rows, four variables of three codes with the
// same definitions: 15 rows; the further column on the first one's rows.
TEST_F(Resumen, TheSummaryGridLaysTheSectionsOutAndAlignsFurtherColumnsByDefinition) {
    // P5 has the codes of P1 in another order.
    const int otro = p_.Variable("Q", 1, {{"C3", "3"}, {"C1", "1"}, {"C2", "2"}});
    // The fields are P1 to P6 and then Q. Q holds 3, 3, 1, which must show as C1 once, C2 never
    // and C3 twice, whatever the order of its codes.
    p_.Registros({{"1", "1", "1", "2", "", "", "3"}, {"2", "2", "1", "3", "", "", "3"}, {"3", "1", "2", "3", "", "", "1"}});
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(2, 0, "DOS");
    d.PonerCelda(0, 1, "ALFA");
    d.PonerCelda(0, 2, "BETA^B");
    ASSERT_TRUE(d.AnadirBloque({v_[0], v_[2]}, 0));
    // The first block left the cursor at column 2, row 1, so Q lands beside P1 and P4 beside P3.
    ASSERT_TRUE(d.AnadirBloque({otro, v_[3]}, 0));
    auto t = d.Definir();
    ASSERT_NE(t, nullptr);
    const RejillaTabla r = LlenarRejillaResumen(*t, d, VistaResumen::Frecuencias);
    EXPECT_EQ(VolcadoRejilla(r.rejilla),
              "NDF|NDFUNO|NDFDOS\n"
              "NDFTotal|KF3|KF3\n"
              "||\n"
              "NDFALFA||\n"
              "NDFC1|DF1|DF1\n"
              "NDFC2|DF1|DF0\n"
              "NDFC3|DF1|DF2\n"
              "||\n"
              "NDFTotal|KF3|KF3\n"
              "||\n"
              "NDFBETA\\rB||\n"
              "NDFC1|DF2|DF0\n"
              "NDFC2|DF1|DF1\n"
              "NDFC3|DF0|DF2\n"
              "||\n");
    // Rows 1 and 8 are the section totals and rows 3 and 10 the section titles.
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{1, 3, 8, 10}));
    EXPECT_EQ(r.disposicion.ColIniBloque, (std::vector<int>{2, 3}));
    const RejillaTabla v = LlenarRejillaResumen(*t, d, VistaResumen::Verticales);
    EXPECT_EQ(v.rejilla.celdas.Celda(0, 0), "NDF%Verticales");
    // rfind with position 0 tests the start of the text: the total keeps its KDF prefix in the
    // percentage view.
    EXPECT_EQ(v.rejilla.celdas.Celda(1, 1).rfind("KDF", 0), 0u);
}

// "Guardar ASCII": two figure files for ".txt", the Ovidan table of the
// summary's table for ".inf", the grid as shown otherwise; the default name
// looks only at the two figure files.
TEST_F(Resumen, SaveAsciiWritesTheFiguresTheInfTableOrTheShownGrid) {
    p_.Registros({{"1", "2"}, {"2", "2"}, {"2", "3"}});
    p_.V(v_[0]).SetTexto("Uno");
    p_.V(v_[1]).SetTexto("Dos");
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(0, 1, "ALFA");
    ASSERT_TRUE(d.AnadirBloque({v_[0], v_[1]}, 0));
    auto t = d.Definir();
    ASSERT_NE(t, nullptr);
    // Done after Definir, so the table still has P2 while the definition no longer does. The
    // figure files follow the definition and the \".inf\" file follows the table.
    d.EliminarCeldas(1, 2, 1, 2);
    TCuadroResumen* cuadro = new TCuadroResumen(std::move(t), d.Recortada());
    // Paired with Soltar at the end; the pointer is used up to there and not afterwards.
    cuadro->Retener();
    const std::string carpeta =
        (std::filesystem::temp_directory_path() / ("resumen-ascii-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(carpeta);
    const auto leer = [](const std::string& f) {
        std::ifstream e(f);
        std::stringstream s;
        s << e.rdbuf();
        return s.str();
    };
    RejillaTexto mostrada(2, 1, 1, 1);
    // This text occurs nowhere in the table, so a file that holds it was written from the shown
    // grid and not from a rebuilt one.
    mostrada.PonerCelda(0, 0, "NDFEditada");

    ASSERT_TRUE(GuardarAsciiResumen(*cuadro, mostrada, carpeta + "/r.txt", false, ";").correcto);
    EXPECT_FALSE(std::filesystem::exists(carpeta + "/r.txt"));
    EXPECT_EQ(leer(carpeta + "/r_abs.txt"), EscribirRejillaTexto(cuadro->Construir(VistaResumen::Frecuencias).rejilla));
    EXPECT_EQ(leer(carpeta + "/r_ver.txt"), EscribirRejillaTexto(cuadro->Construir(VistaResumen::Verticales).rejilla));
    // P1 is 2 in two of the three records, and the one figure column gives a single number.
    EXPECT_NE(leer(carpeta + "/r_abs.txt").find("C2\t2\t\n"), std::string::npos) << leer(carpeta + "/r_abs.txt");

    // The table's two variables, also the one taken out of the definition.
    ASSERT_TRUE(GuardarAsciiResumen(*cuadro, mostrada, carpeta + "/r.inf", false, "|").correcto);
    const std::string inf = leer(carpeta + "/r.inf");
    EXPECT_EQ(inf, TablaInf(cuadro->Tabla(), "|"));
    EXPECT_EQ(inf.rfind("Pregunta|Categoría|Total|", 0), 0u);
    EXPECT_NE(inf.find("\nUno|C2|2|"), std::string::npos) << inf;
    EXPECT_NE(inf.find("\nDos|C3|1|"), std::string::npos) << inf;

    ASSERT_TRUE(GuardarAsciiResumen(*cuadro, mostrada, carpeta + "/r.dat", false, ";").correcto);
    EXPECT_EQ(leer(carpeta + "/r.dat"), "Editada\t\t\n\t\t\n");

    EXPECT_EQ(NombreAsciiResumen(carpeta), "Tabla_001");
    // A \"_hor\" file does not occupy the number, since the summary writes none; the \"_ver\" file
    // further down does.
    std::ofstream(carpeta + "/Tabla_001_hor.txt") << "x";
    EXPECT_EQ(NombreAsciiResumen(carpeta), "Tabla_001");
    std::ofstream(carpeta + "/Tabla_001_ver.txt") << "x";
    EXPECT_EQ(NombreAsciiResumen(carpeta), "Tabla_002");
    std::filesystem::remove_all(carpeta);
    cuadro->Soltar();
}

}  // namespace
