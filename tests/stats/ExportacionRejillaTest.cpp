// The text export of a result window's grid, byte for byte, appended to
// the file of the export mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "stats/ExportacionRejilla.h"

namespace {

// The constructor takes columns before rows, and PonerCelda likewise takes the column first,
// whereas the celdas array is indexed by row.
RejillaTexto ConSaltos() {
    // Two fixed columns, one fixed row.
    RejillaTexto r(4, 3, 2, 1);
    // Line breaks vanish in headings and data cells ("1\r2" becomes "12") but turn into a blank in
    // the second fixed column ("Años cumplidos"). The leading "KF" and "NF" of the first row do
    // not reach the export.
    const char* celdas[3][4] = {
        {"KF", "Var\riable", "NFMe\r\ndia", "Des\nv."},
        {"EDAD", "Años\rcumplidos", "41,5", "1\r2"},
        {"PESO", "Kilos\nnetos", "", "3"},
    };
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c) r.PonerCelda(c, f, celdas[f][c]);
    return r;
}

TEST(ExportacionRejilla, TheTextIsTheCaptionTheRowsAndAnEmptyLine) {
    // The blank cell of PESO keeps its place, hence the two tabs in a row.
    const std::string esperado =
        "Univariado - [3]\n"
        "\tVariable\tMedia\tDesv.\n"
        "EDAD\tAños cumplidos\t41,5\t12\n"
        "PESO\tKilos netos\t\t3\n"
        "\n";
    EXPECT_EQ(TextoExportacionResultado("Univariado - [3]", ConSaltos()), esperado);
}

TEST(ExportacionRejilla, AGridWithoutFixedColumnsJoinsItsCellsByTabs) {
    RejillaTexto r(2, 1);
    r.PonerCelda(0, 0, "a");
    r.PonerCelda(1, 0, "b");
    EXPECT_EQ(TextoExportacionResultado("T", r), "T\na\tb\n\n");
}

TEST(ExportacionRejilla, TheExportAppendsToTheFileOfTheMode) {
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "celvane_exportacion_rejilla";
    // The export appends, so text left by an interrupted run would break the exact comparisons
    // below.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const std::string base = (carpeta / "tabla").string();
    RejillaTexto r(1, 1);
    r.PonerCelda(0, 0, "x");
    // Modes 0 and 1 share the ".txt" file, where B must land after A; mode 2 writes to
    // "_otros.txt".
    ASSERT_TRUE(ExportarRejillaResultado(base, 0, "A", r).correcto);
    ASSERT_TRUE(ExportarRejillaResultado(base, 1, "B", r).correcto);
    ASSERT_TRUE(ExportarRejillaResultado(base, 2, "C", r).correcto);
    std::string texto;
    ASSERT_TRUE(files::ReadWholeFile(base + ".txt", texto));
    EXPECT_EQ(texto, "A\nx\n\nB\nx\n\n");
    ASSERT_TRUE(files::ReadWholeFile(base + "_otros.txt", texto));
    EXPECT_EQ(texto, "C\nx\n\n");
    std::filesystem::remove_all(carpeta);
}

}  // namespace
