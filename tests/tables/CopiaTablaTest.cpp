// What the table windows copy to the clipboard, and the base names of the
// main window's text export of several windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "tables/CopiaTabla.h"
#include "tables/ExportarTexto.h"

namespace {

// Two header rows over one stub column: a banner with a count and a
// percentage in one cell, then two body rows.
RejillaTexto Rejilla() {
    RejillaTexto r(3, 4, 1, 2);
    r.PonerCelda(0, 0, "NFSexo\rTotal");
    r.PonerCelda(1, 0, "CF120\r100%");
    r.PonerCelda(2, 0, "CFHombre\rMujer");
    r.PonerCelda(1, 1, "NF(A)\n");
    r.PonerCelda(2, 1, "NF(B)");
    r.PonerCelda(0, 2, "FFumadores\rsí");
    r.PonerCelda(1, 2, "DF12\r10%");
    r.PonerCelda(2, 2, "Frecuencia");
    r.PonerCelda(0, 3, "Total Fumadores");
    r.PonerCelda(1, 3, "DF3\n5");
    r.PonerCelda(2, 3, std::string(1200, 'x'));
    return r;
}

SeleccionRejilla Todo() { return {1, 2, 2, 3}; }

TEST(CopiaTabla, TheSelectionIsTheBodyCellsAfterTheirPrefix) {
    EXPECT_EQ(TextoCopiaSeleccion(Rejilla(), Todo()),
              "12\r10%\tFrecuencia\r\n3\n5\t" + std::string(1000, 'x') + "\r\n");
    // A selection reaching into the headers is cut to the body.
    EXPECT_EQ(TextoCopiaSeleccion(Rejilla(), {0, 0, 1, 2}), "12\r10%\r\n");
}

TEST(CopiaTabla, SpecialCopyJoinsNumberLinesWithABlankAndWordLinesWithNothing) {
    const std::string esperado =
        "Sexo Total\t120 100%\tHombreMujer\r\n"
        "\t(A)\t(B)\r\n"
        "Fumadores sí\t12 10%\tFrecuencia\r\n"
        "Total Fumadores\t3\n5\t" + std::string(1000, 'x') + "\r\n";
    EXPECT_EQ(CopiaEspecial(Rejilla(), Todo(), ReglaCopiaNumeros(',')), esperado);
    // Only the selected columns follow the fixed ones.
    EXPECT_EQ(CopiaEspecial(Rejilla(), {2, 3, 2, 3}, ReglaCopiaNumeros(',')),
              "Sexo Total\tHombreMujer\r\n\t(B)\r\nTotal Fumadores\t" + std::string(1000, 'x') + "\r\n");
}

// Each window's rule sees which part of the grid a cell is in.
TEST(CopiaTabla, SpecialCopyTellsTheRuleEachCellsPart) {
    const auto partes = [](std::string, ParteCopia parte) {
        switch (parte) {
            case ParteCopia::Esquina: return std::string("E");
            case ParteCopia::FilaFija: return std::string("F");
            case ParteCopia::CeldaFija: return std::string("C");
            case ParteCopia::Seleccion: return std::string("S");
        }
        return std::string();
    };
    EXPECT_EQ(CopiaEspecial(Rejilla(), {2, 3, 2, 3}, partes), "E\tF\r\nE\tF\r\nC\tS\r\n");
    // A selection reaching into the headers is cut to the body.
    EXPECT_EQ(CopiaEspecial(Rejilla(), {0, 0, 1, 2}, partes), "E\tF\r\nE\tF\r\nC\tS\r\n");
}

TEST(CopiaTabla, ANumberIsReadWithTheRegionalDecimalSeparator) {
    RejillaTexto r(2, 2, 1, 1);
    r.PonerCelda(1, 1, "DF12,5\r10%");
    EXPECT_EQ(CopiaEspecial(r, {1, 1, 1, 1}, ReglaCopiaNumeros(',')), "\t\r\n\t12,5 10%\r\n");
    EXPECT_EQ(CopiaEspecial(r, {1, 1, 1, 1}, ReglaCopiaNumeros('.')), "\t\r\n\t12,510%\r\n");
}

TEST(CopiaTabla, TheResultsGridIsTheHeadersWithTheSelectedBlockWithoutPrefixesOrLineBreaks) {
    RejillaTexto origen = Rejilla();
    origen.anchos = {50, 60, 70};
    const RejillaTexto r = RejillaSeleccion(origen, {2, 3, 2, 3});
    ASSERT_EQ(r.Columnas(), 2);
    ASSERT_EQ(r.Filas(), 3);
    EXPECT_EQ(r.columnasFijas, 1);
    EXPECT_EQ(r.filasFijas, 2);
    EXPECT_EQ(r.anchos, (std::vector<int>{50, 70}));
    EXPECT_EQ(r.Celda(0, 0), "Sexo Total");
    EXPECT_EQ(r.Celda(1, 0), "Hombre Mujer");
    EXPECT_EQ(r.Celda(1, 1), "(B)");
    EXPECT_EQ(r.Celda(0, 2), "Total Fumadores");
    EXPECT_EQ(r.Celda(1, 2), std::string(1200, 'x'));
    // CR LF is one blank; a selection reaching into the headers is cut to the body.
    RejillaTexto saltos(2, 2, 1, 1);
    saltos.PonerCelda(1, 1, "DF3\r\n5\n6");
    const RejillaTexto s = RejillaSeleccion(saltos, {0, 0, 1, 1});
    ASSERT_EQ(s.Columnas(), 2);
    ASSERT_EQ(s.Filas(), 2);
    EXPECT_EQ(s.Celda(1, 1), "3 5 6");
}

class BasesExportacion : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "bases-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Crear(const std::string& nombre) { ASSERT_TRUE(files::WriteFileAtomically(dir_ + "/" + nombre, "x")); }
    std::string dir_;
};

TEST_F(BasesExportacion, NamesComeFromTheCaptionAfterTheHashOrAreTheNextFreeNumber) {
    Crear("Tabla_001.txt");
    Crear("Tabla_002_ver.txt");
    const std::vector<std::string> titulos = {"Tabla Edad  - [1]", "Tabla P3 # Hombres/Mujeres  - [2]",
                                              "Tabla Sexo  - [3]", "Tabla X #  - [4]"};
    EXPECT_EQ(BasesExportacionVentanas(dir_, titulos, kExportarPorVentanas),
              (std::vector<std::string>{"Tabla_003", "Hombres_Mujeres", "Tabla_004", "Tabla_005"}));
    // Without one file per window the numbered ones share their files.
    EXPECT_EQ(BasesExportacionVentanas(dir_, titulos, kExportarPorFiguras),
              (std::vector<std::string>{"Tabla_003", "Hombres_Mujeres", "Tabla_003", "Tabla_003"}));
}

}  // namespace
