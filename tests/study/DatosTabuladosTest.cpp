/*
 * Checks the writing and reading of a study's data as tab-separated text. Each test works in a
 * temporary folder of its own: the fixture fills records with Fila, exports them and compares the
 * exact bytes, or writes a file by hand and imports it. Import failures are read from the
 * recording shell, while a failed export gives its reason through an argument.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/DatosTabulados.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// A study with A categorical, B numeric and C text, and a folder of its own.
class DatosTabuladosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template must be a writable array and not a
        // pointer to a literal.
        char plantilla[] = "/tmp/tabulados-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        e_.CrearVariable("A", 1);
        e_.CrearVariable("B", 3);
        e_.CrearVariable("C", 5);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }
    std::string Fichero(const char* nombre) const { return carpeta_ + "/" + nombre; }
    std::string Leer(const std::string& f) const {
        std::string bytes;
        files::ReadWholeFile(f, bytes);
        return bytes;
    }
    void Fila(const std::string& a, const std::string& b, const std::string& c) {
        const int r = e_.AnadirRegistro(true);
        e_.EscribirValor(r, 0, a);
        e_.EscribirValor(r, 1, b);
        e_.EscribirValor(r, 2, c);
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::string carpeta_;
    TEstudi e_;
};

TEST_F(DatosTabuladosTest, ExportWritesNamesThenOneLinePerRecord) {
    Fila("", "2,5", "hola");
    Fila("3", "-", "x");
    const std::string f = Fichero("datos.txt");
    ASSERT_TRUE(ExportarDatosTexto(e_, kTipoFicheroTabulado, f));
    // An empty value still gets its tab, so the first record starts with one and later columns
    // keep their place. Lines end in a bare line feed.
    EXPECT_EQ(Leer(f), "A\tB\tC\n\t2,5\thola\n3\t-\tx\n");
}

TEST_F(DatosTabuladosTest, TabsInsideAValueBecomeBlanksAndTheTableReadsBack) {
    // A tab inside a value would read back as a column border and push dos and tres into columns
    // of their own, hence the blanks.
    Fila("1", "4", "uno\tdos\ttres");
    const std::string f = Fichero("datos.txt");
    ASSERT_TRUE(ExportarDatosTexto(e_, kTipoFicheroTabulado, f));
    EXPECT_EQ(Leer(f), "A\tB\tC\n1\t4\tuno dos tres\n");

    TEstudi otro;
    otro.CrearVariable("A", 1);
    otro.CrearVariable("B", 3);
    otro.CrearVariable("C", 5);
    ASSERT_TRUE(ImportarDatosTexto(otro, f, kTipoFicheroTabulado));
    ASSERT_EQ(otro.NumRegistros(), 1);
    EXPECT_EQ(otro.LeerValor(0, 0), "1");
    EXPECT_EQ(otro.LeerValor(0, 1), "4");
    EXPECT_EQ(otro.LeerValor(0, 2), "uno dos tres");
}

TEST_F(DatosTabuladosTest, ImportTakesFieldsByPositionAndSkipsBlankLines) {
    const std::string f = Fichero("entrada.txt");
    ASSERT_TRUE(files::WriteFileAtomically(f, "X\tY\tZ\r\n\t7\tab \r\n   \r\n\r\n5\r\n1\t2\tc\textra\r\n"));
    ASSERT_TRUE(ImportarDatosTexto(e_, f, kTipoFicheroTabulado));
    ASSERT_EQ(e_.NumRegistros(), 3);
    EXPECT_EQ(e_.LeerValor(0, 0), "");
    EXPECT_EQ(e_.LeerValor(0, 1), "7");
    EXPECT_EQ(e_.LeerValor(0, 2), "ab");
    EXPECT_EQ(e_.LeerValor(1, 0), "5");
    EXPECT_EQ(e_.LeerValor(1, 1), "");
    EXPECT_EQ(e_.LeerValor(2, 2), "c");
    // Imported records come in selected.
    EXPECT_EQ(e_.NumRegistrosSeleccionados(), 3);
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(DatosTabuladosTest, OtherKindsDoNothing) {
    const std::string f = Fichero("otro.txt");
    // A kind that is not handled returns true without writing, so true alone does not prove that
    // there is a file.
    EXPECT_TRUE(ExportarDatosTexto(e_, 3, f));
    EXPECT_FALSE(files::FileExists(f));
    ASSERT_TRUE(files::WriteFileAtomically(f, "A\n1\n"));
    EXPECT_TRUE(ImportarDatosTexto(e_, f, 3));
    EXPECT_EQ(e_.NumRegistros(), 0);
}

TEST_F(DatosTabuladosTest, AMissingFileIsReported) {
    const std::string f = Fichero("no-existe.txt");
    EXPECT_FALSE(ImportarDatosTexto(e_, f, kTipoFicheroTabulado));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto, "No es posible encontrar el fichero: \r" + f);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Importación de estudios");
}

TEST_F(DatosTabuladosTest, ARecordThatCannotBeAddedIsReported) {
    TEstudi sinDatos;  // no stored variable: no record can be added
    const std::string f = Fichero("entrada.txt");
    ASSERT_TRUE(files::WriteFileAtomically(f, "A\n1\n2\n"));
    EXPECT_FALSE(ImportarDatosTexto(sinDatos, f, kTipoFicheroTabulado));
    // The file has two lines of data but there is one notice: the import ends at the first record
    // it cannot add.
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto, "No se pueden crear más registros de datos");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Importación de fichero de texto");
}

TEST_F(DatosTabuladosTest, AnExportThatCannotBeWrittenSaysWhy) {
    std::string error;
    // The folder falta was never made, so the file cannot be created there. The last argument is
    // optional, and the other exports leave it out.
    EXPECT_FALSE(ExportarDatosTexto(e_, kTipoFicheroTabulado, carpeta_ + "/falta/datos.txt", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
