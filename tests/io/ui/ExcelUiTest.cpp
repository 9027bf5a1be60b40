/*
 * Takes workbooks through the import dialog, the synonym dialog and the main window's Open and
 * Save As. The input files are real packages built from cells by the helpers of XlsxTestSupport.h
 * and written into dir_. The dialogs are either made directly or reached through Open, where a
 * handler set beforehand fills them in. What they build is read from the current study, and
 * refusals and reports from the notices in shell_.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../XlsxTestSupport.h"
#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRExcASin.h"
#include "io/ui/FRImpExcel.h"
#include "model/Variable.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"

namespace {

const RegistroVentanaPrueba kImpExcel("TFormImpExcel", [](ContextoVentana& c) {
    return std::make_unique<TFormImpExcel>(&c.Principal(), QString());
});
const RegistroVentanaPrueba kExcASin("TFormExcASin",
                                     [](ContextoVentana& c) { return std::make_unique<TFormExcASin>(&c.Principal()); });

class ExcelUi : public IoUi {
protected:
    // Sheet "Datos": A and B named, five rows; sheet "Vacía".
    std::string Libro() {
        std::vector<std::vector<CeldaXlsx>> filas = {{Inline("A1", "edad"), Inline("B1", "nombre")}};
        // Row 1 holds the names, so the data start at row 2: r = 0 writes 20 and N2, r = 4 writes
        // 24 and N6 in row 6.
        for (int r = 0; r < 5; ++r) {
            const std::string n = std::to_string(r + 2);
            filas.push_back({Num("A" + n, 20 + r), Inline("B" + n, "N" + n)});
        }
        const std::string ruta = dir_ + "/libro.xlsx";
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // string does not allow.
        EXPECT_TRUE(EscribirZip(ruta, LibroXlsx({{"Datos", HojaXlsx(filas)}, {"Vacía", HojaXlsx({})}}, {})));
        return ruta;
    }
};

TEST_F(ExcelUi, TheDialogListsTheSheetsAndPreviewsTheDefaultRange) {
    TFormImpExcel d(principal_.get(), QString::fromStdString(Libro()));
    EXPECT_EQ(d.windowTitle(), "Importar datos de Excel");
    ASSERT_EQ(d.ListBoxHojas()->count(), 2);
    EXPECT_EQ(d.ListBoxHojas()->item(1)->text(), "Vacía");
    // Ten columns, A to J, and ten rows, each with one more for the headings. Grid indexes
    // therefore match the sheet: cell 1, 3 is A3, which holds 21.
    EXPECT_EQ(d.gridDatos()->ColCount(), 11);
    EXPECT_EQ(d.gridDatos()->RowCount(), 11);
    EXPECT_EQ(d.gridDatos()->Cells(1, 0), "A");
    EXPECT_EQ(d.gridDatos()->Cells(10, 0), "J");
    EXPECT_EQ(d.gridDatos()->Cells(0, 1), "1");
    EXPECT_EQ(d.gridDatos()->Cells(2, 1), "nombre");
    EXPECT_EQ(d.gridDatos()->Cells(1, 3), "21");
    EXPECT_TRUE(d.Panel1()->text().isEmpty());
    // The range now starts at B and ends at A, so reloading must refuse it.
    d.EditColFin()->setText(QStringLiteral("A"));
    d.EditColIni()->setText(QStringLiteral("B"));
    d.btnRecargarClick();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Error en los rangos");
}

TEST_F(ExcelUi, AcceptBuildsTheStudyFromTheRangeTyped) {
    EstudioActual().CrearVariable("VIEJA", 1);
    TFormImpExcel d(principal_.get(), QString::fromStdString(Libro()));
    // The range A1 to B6 has six rows, and the first gives the names, leaving five records. The
    // name edad comes out in capitals, and record 4 is row 6, hence N6.
    d.EditColFin()->setText(QStringLiteral("B"));
    d.EditFilFin()->setText(QStringLiteral("6"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(0), "EDAD");
    EXPECT_EQ(e.NumRegistros(), 5);
    EXPECT_EQ(e.LeerValor(4, 1), "N6");
}

TEST_F(ExcelUi, OpenRoutesAWorkbookToTheDialog) {
    nombres_ << QString::fromStdString(Libro());
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormImpExcel*>(w);
        ASSERT_NE(d, nullptr);
        // With the box unchecked the first row is data as well, so rows 1 to 3 give three records
        // and the variable gets the made-up name VAR1.
        d->CheckVarPri()->setChecked(false);
        d->EditFilFin()->setText(QStringLiteral("3"));
        d->btnAceptarClick();
    });
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VAR1");
    EXPECT_EQ(EstudioActual().NumRegistros(), 3);
}

TEST_F(ExcelUi, SaveAsSyntaxWritesTheSpssFiles) {
    const int v = EstudioActual().CrearVariable("SEXO", 1);
    EstudioActual().EscribirValor(EstudioActual().AnadirRegistro(true), v, "1");
    nombres_ << QString::fromStdString(dir_ + "/salida.sps");
    principal_->omGuardarComoClick();
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/salida.sps"));
    // One chosen name yields two files, the syntax and its data, which share the base name.
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/salida.dat"));
}

// The study stays under its own name; the workbook is reported written.
TEST_F(ExcelUi, SaveAsAWorkbookWritesTheStudyAsDataSheets) {
    const int v = EstudioActual().CrearVariable("SEXO", 1);
    EstudioActual().EscribirValor(EstudioActual().AnadirRegistro(true), v, "1");
    // Kept before saving, to show that writing a workbook does not rename the study.
    const std::string nombre = EstudioActual().NombreFichero;
    nombres_ << QString::fromStdString(dir_ + "/datos.xlsx");
    principal_->omGuardarComoClick();
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/datos.xlsx"));
    EXPECT_EQ(EstudioActual().NombreFichero, nombre);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().tipo, TipoAviso::Informacion);
    EXPECT_EQ(shell_.Avisos().back().titulo, "MS Excel");
    EXPECT_EQ(shell_.Avisos().back().texto, dir_ + "/datos.xlsx guardado correctamente");
}

TEST_F(ExcelUi, TheSynonymDialogBuildsSynonymsOfTheChosenVariable) {
    EstudioActual().CrearVariable("MARCA", 1);
    // The cells start at column D, the fourth, which matches the 4 the dialog shows at the start
    // for its first column.
    std::vector<std::vector<CeldaXlsx>> filas = {{Inline("D1", "C"), Inline("E1", ".Uno"), Inline("F1", "1+2")}};
    const std::string ruta = dir_ + "/codigos.xlsx";
    ASSERT_TRUE(EscribirZip(ruta, LibroXlsx({{"H", HojaXlsx(filas)}}, {})));
    // The callback stands in for the file chooser. It holds ruta by reference, which is declared
    // before the dialog and so outlives it.
    TFormExcASin d(principal_.get(), [&] { return QStringList{QString::fromStdString(ruta)}; });
    EXPECT_EQ(d.LabEditC()->text(), "4");
    d.SpeedButton1Click();
    ASSERT_EQ(d.ListBoxExc()->count(), 1);
    // A file is listed but no variable is chosen yet, so this call must build nothing.
    d.SpeedButton2Click();
    EXPECT_EQ(EstudioActual().NumVariables(), 1);
    d.ComboBoxVar()->setCurrentIndex(0);
    d.SpeedButton2Click();
    ASSERT_EQ(EstudioActual().NumVariables(), 3);
    EXPECT_EQ(EstudioActual().NombreVariable(1), "S");
    EXPECT_EQ(EstudioActual().NombreVariable(2), "SC");
    // The cell's 1+2 becomes a code definition with both codes, separated by a semicolon.
    EXPECT_EQ(EstudioActual().Variable(1)->DefinicionCodigo(0), "1;2");
}

}  // namespace
