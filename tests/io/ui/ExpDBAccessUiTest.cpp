// The SQL export dialog: an SQLite file written and read back with the
// sqlite3 tool (tables, columns, every value), the refusals in their order,
// an .mdb name refused naming the targets that work.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRExpDBAccess2.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"

namespace {

const RegistroVentanaPrueba kExpDBAccess2("TFormExpDBAccess2", [](ContextoVentana& c) {
    return std::make_unique<TFormExpDBAccess2>(&c.Principal(), QStringLiteral("/tmp/no-existe/estudio.mdb"),
                                               QStringLiteral("estudio"));
});

// Runs the command through the shell and returns what it printed on standard output. Error output
// is not captured, and a command that cannot be started gives an empty text, which the comparisons
// below then report as a mismatch.
std::string Salida(const std::string& orden) {
    std::string texto;
    if (FILE* f = popen(orden.c_str(), "r")) {
        // fgets hands over at most 511 characters at a time, so a longer line arrives in pieces
        // that the appends join again.
        char b[512];
        while (std::fgets(b, sizeof b, f)) texto += b;
        pclose(f);
    }
    return texto;
}

class ExpDBAccessUi : public IoUi {
protected:
    void SetUp() override {
        IoUi::SetUp();
        TEstudi& e = EstudioActual();
        const int sexo = e.CrearVariable("SEXO", 1);
        const int nota = e.CrearVariable("NOTA", 3);
        const int nombre = e.CrearVariable("NOMBRE", 5);
        // The second record gets only its SEXO; its NOTA and NOMBRE stay unwritten, so the export
        // has empty values to deal with.
        e.AnadirRegistros(2);
        e.EscribirValor(0, sexo, "1");
        e.EscribirValor(0, nota, "7,5");
        e.EscribirValor(0, nombre, "Mª José");
        e.EscribirValor(1, sexo, "&");
        e.Seleccionar("", "");
    }
    // Walks all the recorded notices and keeps the newest error, or an empty text if there was
    // none. Notices pile up during a test, so each check must follow the click that should have
    // caused it.
    std::string Ultimo() const {
        std::string t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) t = a.texto;
        return t;
    }
};

TEST_F(ExpDBAccessUi, AnSqliteFileTakesTheSelectedRecords) {
    // The result is read back with this tool, so without it there is nothing to compare and the
    // test is skipped.
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
    const std::string base = dir_ + "/datos.sqlite";
    TFormExpDBAccess2 d(principal_.get(), QString::fromStdString(base), QStringLiteral("año 2005"));
    // The proposed table name is made fit for SQL: the ñ loses its tilde and the space turns into
    // an underscore.
    EXPECT_EQ(d.editTaula()->text(), QStringLiteral("ano_2005"));
    d.botoAcceptarClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << Ultimo();
    // The table made carries the suffix _1 after the name shown in the dialog.
    EXPECT_EQ(Salida("sqlite3 '" + base + "' '.tables'"), "ano_2005_1\n");
    // The decimal comma of "7,5" must arrive as the number 7.5, of type real. In the second row
    // SEXO "&" comes out empty, the unwritten NOTA is a null and the unwritten NOMBRE is a single
    // space.
    EXPECT_EQ(Salida("sqlite3 -separator '|' '" + base + "' 'SELECT SEXO, NOTA, NOMBRE, typeof(NOTA) FROM ano_2005_1'"),
              "1|7.5|Mª José|real\n||" " |null\n");
    // The same name again is refused before anything is made.
    TFormExpDBAccess2 otra(principal_.get(), QString::fromStdString(base), QStringLiteral("año 2005"));
    // The new dialog already lists the one table that the first export left in the file.
    EXPECT_EQ(otra.llTaules()->count(), 1);
    otra.botoAcceptarClick();
    EXPECT_NE(otra.result(), QDialog::Accepted);
    EXPECT_EQ(Ultimo(), "Ya existe una tabla con ese mismo nombre en la Base de Datos");
}

// One dialog goes through all the refusals. Each step mends only the field just complained of and
// spoils the next, so the message shows which check came first.
TEST_F(ExpDBAccessUi, BadNamesAndAccessFilesAreRefusedInTheirOrder) {
    TFormExpDBAccess2 d(principal_.get(), QString(), QStringLiteral("est"));
    d.botoAcceptarClick();
    EXPECT_EQ(Ultimo(), "Debe especificar un nombre de base de datos");
    d.editDB()->setText(QString::fromStdString(dir_ + "/x.sqlite"));
    d.editTaula()->setText(QString());
    d.botoAcceptarClick();
    EXPECT_EQ(Ultimo(), "Debe especificar un nombre para la tabla");
    d.editTaula()->setText(QStringLiteral("a; DROP TABLE b"));
    d.botoAcceptarClick();
    EXPECT_EQ(Ultimo(), "El nombre de tabla especificado no es válido");
    d.editTaula()->setText(QStringLiteral("est"));
    // The table name is valid again here, which leaves the .mdb extension as the only reason to
    // refuse.
    d.editDB()->setText(QString::fromStdString(dir_ + "/x.mdb"));
    d.botoAcceptarClick();
    EXPECT_NE(Ultimo().find("SQLite"), std::string::npos) << Ultimo();
    EXPECT_NE(Ultimo().find("ODBC"), std::string::npos) << Ultimo();
    EXPECT_NE(d.result(), QDialog::Accepted);
}

}  // namespace
