/*
 * Checks the helpers that turn table titles into file and sheet names, number columns by letters
 * and complete paths, then the step that opens a saved document. The first are tables of input and
 * expected output. The folder for bare names and the document opener are settings shared by the
 * whole process, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/MsExcel.h"
#include "output/office/MsWord.h"

namespace {

struct Caso {
    std::string entrada;
    std::string salida;
};

TEST(LimpiarNombreOffice, CleansTitlesInTheGivenOrder) {
    // Brackets become parentheses, inner spaces turn into underscores and outer ones go. Dropping
    // the equals sign of "x = 3" leaves two spaces, hence two underscores. The literal with \x01
    // is split so that the c after it isn't read as a hex digit.
    const std::vector<Caso> casos = {
        {"Tabla 1", "la_1"},
        {"[P1] x = 3", "(P1)_x__3"},
        {"  Edad. por: sexo/zona  ", "Edad_por_sexozona"},
        {"\"Citado\"\t", "Citado"},
        {"a\\b\x01" "c", "a_b_c"},
        {std::string(250, 'x'), std::string(200, 'x')},
        {"Año ñandú", "Año_ñandú"},
    };
    for (const Caso& c : casos) EXPECT_EQ(LimpiarNombreOffice(c.entrada), c.salida) << c.entrada;
}

TEST(NombreHojaValido, GivesNamesExcelAcceptsAndNoTwoAlike) {
    struct CasoHoja {
        std::string titulo;
        std::vector<std::string> otros;
        std::string nombre;
    };
    // Names compare without regard to case. The number tried first is one more than the count of
    // other names: with two others it is 3, and if that is taken, 4. The title joined to its view
    // comes out at 30 characters, within Excel's limit of 31.
    const std::vector<CasoHoja> casos = {
        {"Edad por sexo", {}, "Edad_por_sexo"},
        {"Edad por sexo", {"Hoja1", "edad_por_sexo"}, "Edad_por_sexo3"},
        {"Edad por sexo", {"Edad_por_sexo", "Edad_por_sexo3"}, "Edad_por_sexo4"},
        {"¿Qué*?", {}, "¿Qué"},
        {"'Cita'", {}, "Cita"},
        {std::string(40, 'z'), {std::string(30, 'z'), "b"}, std::string(28, 'z') + "3"},
        {"***", {}, "Hoja"},
        // A table's title and its view: the view stays whole after what fits of the title.
        {"Satisfacción y marcas # Sexo, edad, región\r% Verticales", {}, "Satisfacción_y_ma_%_Verticales"},
        {"Edad\r% Verticales", {}, "Edad_%_Verticales"},
    };
    for (const auto& c : casos) EXPECT_EQ(NombreHojaValido(c.titulo, c.otros), c.nombre) << c.titulo;
}

TEST(LetrasColumna, CountsAsExcelDoes) {
    // 703 is the first number of three letters: 26 single ones and 26 * 26 = 676 pairs come before
    // it.
    const std::vector<std::pair<int, std::string>> casos = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}};
    for (const auto& [n, letras] : casos) EXPECT_EQ(LetrasColumna(n), letras);
}

TEST(RutaOffice, PutsTheOfficeFolderBeforeBareNames) {
    AsignarCarpetaOffice("/datos/informes");
    EXPECT_EQ(RutaOffice("tabla.xlsx"), "/datos/informes/tabla.xlsx");
    EXPECT_EQ(RutaOffice("/otra/tabla.xlsx"), "/otra/tabla.xlsx");
    AsignarCarpetaOffice("");
    EXPECT_EQ(RutaOffice("tabla.xlsx"), "tabla.xlsx");
    EXPECT_EQ(RutaConExtension("/a/Edad_1.xls", ".xlsx"), "/a/Edad_1.xlsx");
    // The dot belongs to the folder, so the extension is added and nothing is cut off.
    EXPECT_EQ(RutaConExtension("/a.b/Edad_1", ".docx"), "/a.b/Edad_1.docx");
    EXPECT_EQ(RutaConExtension("/a/Edad.pptx", ".pptx"), "/a/Edad.pptx");
}

}  // namespace

namespace {

TEST(MostrarOffice, OpensTheSavedFileWithTheInstalledOpener) {
    std::vector<std::string> abiertos;
    const AbridorDocumentos antes = InstalarAbridorDocumentos([&abiertos](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    const std::string carpeta = std::filesystem::temp_directory_path().string();
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    // Nothing has been saved yet, so there is no file to open and the opener isn't called.
    EXPECT_FALSE(w.Mostrar());
    EXPECT_EQ(w.Motivo(), "El documento no se ha guardado");
    ASSERT_TRUE(w.GuardarDocumento(carpeta + "/mostrar"));
    EXPECT_TRUE(w.Mostrar());
    EXPECT_EQ(abiertos, std::vector<std::string>{carpeta + "/mostrar.docx"});
    // The installed opener holds a reference to the local list, so it must be gone before the test
    // returns.
    InstalarAbridorDocumentos(antes);
    EXPECT_FALSE(w.Mostrar());
    std::filesystem::remove(carpeta + "/mostrar.docx");
}

}  // namespace
