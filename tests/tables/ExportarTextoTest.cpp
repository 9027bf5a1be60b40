// Text exports: the tab-separated grid, the figure files and their names,
// the ".inf" table, safe file names and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AyudaRejilla.h"
#include "tables/ExportarTexto.h"

namespace {

// Compares whole exported files with expected text, so Leer returns a file's full content, or an
// empty string if it cannot be opened. The fixture crosses A in the columns with B in the rows
// over four records, in a folder of its own that is removed afterwards. Exports take a path
// without extension and add a suffix per figure, and the default names are found by looking for
// those same suffixes.
std::string Leer(const std::string& fichero) {
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ExportarTexto, AGridGivesOneLineMoreThanItsRowsAndAFieldMoreThanItsColumns) {
    RejillaTexto r(3, 4, 1, 1);
    r.PonerCelda(1, 0, "NFTotal\rMuestra");
    r.PonerCelda(0, 1, "FC1");
    r.PonerCelda(1, 1, "DF12\r50%");
    r.PonerCelda(2, 3, "sin prefijo");
    // Format prefixes such as NF and DF are dropped, a line break inside a cell becomes a blank,
    // and text without a prefix stays whole. Three columns give three tabs per line, and four rows
    // give five lines.
    EXPECT_EQ(EscribirRejillaTexto(r),
              "\tTotal Muestra\t\t\n"
              "C1\t12 50%\t\t\n"
              "\t\t\t\n"
              "\t\tsin prefijo\t\n"
              "\t\t\t\n");
}

TEST(ExportarTexto, FileNamesFromTitlesAreOneSafeComponent) {
    struct Caso {
        const char* titulo;
        const char* nombre;
    };
    // Slashes, backslashes and line breaks become \"_\", so a title cannot lead into another
    // folder. The names \".\" and \"..\" stand for folders themselves and give an empty name.
    const Caso casos[] = {
        {"Tab. A x B", "Tab. A x B"}, {"../../etc/passwd", ".._.._etc_passwd"}, {"a\\b", "a_b"},
        {"línea\nnueva", "línea_nueva"}, {".", ""}, {"..", ""}, {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(ComponenteFichero(c.titulo), c.nombre) << c.titulo;
    // Only a dot after the last slash starts an extension; the one in the folder \"x.y\" is left
    // alone.
    EXPECT_EQ(SinExtension("/tmp/x.y/tabla.txt"), "/tmp/x.y/tabla");
    EXPECT_EQ(SinExtension("/tmp/x.y/tabla"), "/tmp/x.y/tabla");
}

class Exportar : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = (std::filesystem::temp_directory_path() / ("exportar-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(carpeta_);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        p_.V(a_).SetTexto("Sexo");
        // The semicolon and the line break are there for the \".inf\" table, where either would
        // break a line into wrong fields.
        p_.V(b_).SetTexto("Zona; norte\ro sur");
        // B=1 occurs once, with A=1; B=2 occurs three times, once with A=1 and twice with A=2.
        p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "2"}});
        t_.Cruzar({p_.Entrada(a_)}, {p_.Entrada(b_)});
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }
    EstudioPrueba p_;
    TablaPrueba t_;
    std::string carpeta_;
    int a_ = 0, b_ = 0;
};

TEST_F(Exportar, FiguresGoToOneFileOrOneFileEach) {
    const std::string base = carpeta_ + "/t";
    ASSERT_TRUE(ExportarFiguras(*t_.tabla, t_.vista, base, 0, true, true, "Cabecera").correcto);
    const std::string una = Leer(base + ".txt");
    // Four figures, each after the header line.
    std::size_t n = 0;
    // The search resumes one character after each hit, so every header line is counted once.
    for (std::size_t p = una.find("Cabecera\n"); p != std::string::npos; p = una.find("Cabecera\n", p + 1)) ++n;
    EXPECT_EQ(n, 4u);
    EXPECT_NE(una.find("C1\t1\t1\t0\t\n"), std::string::npos) << una;
    // Vertical percentages of row B=1: 1 of 4 records, 1 of the 2 with A=1 and 0 of the 2 with
    // A=2.
    EXPECT_NE(una.find("C1\t25%\t50%\t0%\t\n"), std::string::npos) << una;

    ASSERT_TRUE(ExportarFiguras(*t_.tabla, t_.vista, base, kExportarPorFiguras, true, false, "").correcto);
    for (const char* s : {"_abs.txt", "_ver.txt", "_hor.txt", "_tot.txt"})
        EXPECT_TRUE(std::filesystem::exists(base + s)) << s;
    EXPECT_EQ(Leer(base + "_abs.txt").find("Cabecera"), std::string::npos);
    // Appending keeps what the file held.
    ASSERT_TRUE(ExportarFiguras(*t_.tabla, t_.vista, base, kExportarPorFiguras, true, false, "").correcto);
    const std::string dos = Leer(base + "_abs.txt");
    // The second export repeats the first, so the file must consist of two equal halves.
    EXPECT_EQ(dos.substr(0, dos.size() / 2), dos.substr(dos.size() / 2));
    // The exports go through several figures, yet the caller's view must still show frequencies
    // afterwards.
    EXPECT_EQ(t_.vista.medidas, kMedFrec);
}

TEST_F(Exportar, TheDefaultNameSkipsNumbersWhoseFilesExist) {
    EXPECT_EQ(NombreAsciiPorDefecto(carpeta_), "Tabla_001");
    std::ofstream(carpeta_ + "/Tabla_001_hor.txt") << "x";
    // Numbers 1 and 2 are taken by different suffixes: a single figure file is enough to skip a
    // number, so 3 is the first one free.
    std::ofstream(carpeta_ + "/Tabla_002_tot.txt") << "x";
    EXPECT_EQ(NombreAsciiPorDefecto(carpeta_), "Tabla_003");
}

TEST_F(Exportar, AFailedWriteSaysWhichFileAndWritesNothing) {
    const std::string base = carpeta_ + "/no/existe/t";
    const ResultadoExportacion r = ExportarFiguras(*t_.tabla, t_.vista, base, 0, true, false, "");
    EXPECT_FALSE(r.correcto);
    EXPECT_NE(r.error.find("t.txt"), std::string::npos) << r.error;
    // The missing folders are not created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ + "/no"));
}

TEST_F(Exportar, TheInfTableKeepsItsSeparatorOutOfTheFields) {
    // In the question's text the semicolon and the line break each become a blank, which leaves
    // two blanks after \"Zona\". The case counts have two decimals with a comma, the other figures
    // none.
    EXPECT_EQ(TablaInf(*t_.tabla, ";"),
              "Pregunta;Categoría;Total;Sexo Casos;Sexo C1;Sexo C2\n"
              "Zona  norte o sur;C1;1;1,00;1;0\n"
              "Zona  norte o sur;C2;3;3,00;1;2\n");
    // A separator of two characters leaves its first one at the line ends.
    const std::string dos = TablaInf(*t_.tabla, "||");
    EXPECT_EQ(dos.substr(0, dos.find('\n')), "Pregunta||Categoría||Total||Sexo Casos||Sexo C1||Sexo C2|");
}

}  // namespace

namespace {

TEST_F(Exportar, SaveAsciiChoosesTheLayoutByTheName) {
    RejillaTexto mostrada(2, 1, 1, 1);
    mostrada.PonerCelda(0, 0, "NFEditada");
    ASSERT_TRUE(GuardarAscii(*t_.tabla, t_.vista, mostrada, carpeta_ + "/g.dat", false, ";").correcto);
    EXPECT_EQ(Leer(carpeta_ + "/g.dat"), "Editada\t\t\n\t\t\n");
    ASSERT_TRUE(GuardarAscii(*t_.tabla, t_.vista, mostrada, carpeta_ + "/g.txt", false, ";").correcto);
    EXPECT_FALSE(std::filesystem::exists(carpeta_ + "/g.txt"));
    EXPECT_TRUE(std::filesystem::exists(carpeta_ + "/g_tot.txt"));
    // An empty separator falls back to the semicolon, as the next comparison shows.
    ASSERT_TRUE(GuardarAscii(*t_.tabla, t_.vista, mostrada, carpeta_ + "/g.inf", false, "").correcto);
    EXPECT_EQ(Leer(carpeta_ + "/g.inf"), TablaInf(*t_.tabla, ";"));
}

}  // namespace
