// The data-quality dialogs as a person uses them: the sort keys chosen and
// the records reordered, the validation grid typed and accepted into the
// results, the variables to debug chosen in the order selected, and the
// report of the problems with its marks and repair.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/FRPrinc.h"
#include "study/ComprobacionDatos.h"
#include "study/Workspace.h"
#include "transform/ui/FRCleanup.h"
#include "transform/ui/FRDepurarFich.h"
#include "transform/ui/FRInfoDep.h"
#include "transform/ui/FROrdenar.h"
#include "transform/ui/FRRepararEst.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// The static local is built on the first call and then lives until the program ends, so the
// reference handed to a window never outlasts the report behind it.
TInformeDepuracion& InformeVentanas() {
    // Each string is one problem in seven tab-separated fields: record, variable, kind of error,
    // index, description, variable in error and the value found there. The first one reads as
    // record 2, variable P1, a "Salto" of index 1, with P2 holding 2.
    static TInformeDepuracion informe(true, {"1\tP1\tSalto\t1\tsalta a P4\tP2\t2", "3\tP4\tControl\t1\talto\tP4\t7"});
    return informe;
}

// These constants register at static initialisation, before main runs. Each lambda builds its
// window only when called, so nothing here may rely on a study being loaded at registration.
const RegistroVentanaPrueba kOrdenar("TformOrdenar", [](ContextoVentana& c) {
    return std::make_unique<TformOrdenar>(&c.Principal()); });
const RegistroVentanaPrueba kCleanup("TFormCleanup", [](ContextoVentana& c) {
    return std::make_unique<TFormCleanup>(&c.Principal()); });
const RegistroVentanaPrueba kDepurarFich("TformDepurarFich", [](ContextoVentana& c) {
    return std::make_unique<TformDepurarFich>(&c.Principal()); });
const RegistroVentanaPrueba kInfoDep("TFormInfoDep", [](ContextoVentana& c) {
    return std::make_unique<TFormInfoDep>(&c.Principal(), InformeVentanas()); });

const RegistroVentanaPrueba kRepararEst("TformRepararEst", [](ContextoVentana& c) {
    return std::make_unique<TformRepararEst>(&c.Principal()); });

class CalidadUi : public TransformPrueba {
protected:
    // Three records and four variables. The creation order fixes the indexes used below: P1 is 0,
    // MARCAS 1, P2 2 and P4 3. Inserting a variable before them would shift each Columna and
    // LeerValor call.
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("P1", 3), {"2", "9", "1"});
        Valores(Variable("MARCAS", 2), {"1;2", "", "3"});
        Valores(Variable("P2", 3), {"5", "6", "7"});
        Valores(Variable("P4", 3), {"1", "8", "-"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Rows are selected one after another in the order given, which matters for lists that
    // remember it. Each row must exist, because item() returns null beyond the end and the result
    // is dereferenced.
    static void Elegir(QListWidget& l, std::initializer_list<int> filas) {
        for (const int f : filas) l.item(f)->setSelected(true);
    }
};

TEST_F(CalidadUi, TheSortOffersNoMultipleVariableAndReordersByTheKeysChosen) {
    TformOrdenar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Ordenar registros");
    // MARCAS, whose values hold several codes such as "1;2", is left out, so row 2 of this list is
    // P4 and not P2.
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"P1", "P2", "P4"}));
    EXPECT_TRUE(d.radioAsc()->isChecked());
    // Accepting without keys reports the error and leaves the window open, so the same dialog can
    // go on to a valid sort.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Ordenar registros|Debe seleccionar las variables sobre las que ordenar");
    EXPECT_TRUE(d.isVisible());
    Elegir(*d.listboxVar(), {0});
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxOrd()), (std::vector<std::string>{"P1"}));
    d.radioDes()->setChecked(true);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // P1 held 2, 9, 1 and comes out descending as 9, 2, 1. MARCAS then has to read "", "1;2", "3":
    // whole records move, not just the key column.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"9", "2", "1"}));
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"", "1;2", "3"}));
    // Once the sort is accepted the structure must be unlocked again, or later changes to the
    // study would be held up.
    EXPECT_FALSE(EstructuraBloqueada());
}

TEST_F(CalidadUi, RestablecerBringsTheKeysBackAndTheAscendingOrder) {
    TformOrdenar d(nullptr);
    // Rows 0 and 2 are P1 and P4. With both moved and the order changed to descending, the reset
    // has something to undo in each list and in the radio buttons.
    Elegir(*d.listboxVar(), {0, 2});
    d.btnDerClick();
    d.radioDes()->setChecked(true);
    d.btnRestClick();
    EXPECT_EQ(d.listboxOrd()->count(), 0);
    EXPECT_EQ(d.listboxVar()->count(), 3);
    EXPECT_TRUE(d.radioAsc()->isChecked());
}

TEST_F(CalidadUi, TheValidationGridNumbersItsRowsAndItsAcceptListsTheRecords) {
    // The results document is reached through a global accessor, so it is restarted before the
    // accept whose text is searched at the end.
    Resultados().Reiniciar(false);
    TFormCleanup d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Validar");
    EXPECT_EQ(d.gridCond()->Cells(1, 0), "Variables");
    EXPECT_EQ(d.gridCond()->Cells(2, 0), "Condiciones");
    EXPECT_EQ(d.gridCond()->Cells(0, 1), "1");
    // Row 2 is P2 here, since this list does offer MARCAS. P2 is selected before P1, yet the cell
    // reads "P1;P2": the names are joined in list order, not in the order of selection.
    Elegir(*d.listboxVar(), {2, 0});
    d.btnPasarVarClick();
    EXPECT_EQ(d.gridCond()->Cells(1, 1), "P1;P2");
    EXPECT_TRUE(d.listboxVar()->selectedItems().isEmpty());
    // Cells are addressed as column, row. This opens the condition of the first data row; the
    // typed text stays in the editor until GuardarPendiente stores it.
    d.gridCond()->IrA(2, 1, true);
    d.gridCond()->Editor()->setText(QStringLiteral("P2>5"));
    ASSERT_TRUE(d.gridCond()->GuardarPendiente());
    d.gridCond()->Refrescar();
    // Header, filled row and a fresh empty row make three. The grid grows by itself once its last
    // row is in use, and the new row is already numbered 2.
    EXPECT_EQ(d.gridCond()->RowCount(), 3);
    EXPECT_EQ(d.gridCond()->Cells(0, 2), "2");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // P2 holds 5, 6 and 7, so "P2>5" picks out two records; the strict comparison leaves the 5
    // out.
    EXPECT_NE(Resultados().Texto().find("2 registros"), std::string::npos);
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(CalidadUi, TheVariablesToDebugArriveInTheOrderSelectedOnceEach) {
    TformDepurarFich d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Depurar fichero");
    EXPECT_TRUE(d.RadioControl()->button(kDepurarDirecto)->isChecked());
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Normalizar|Debe definir variables a analizar");
    // P4 is selected before P1, against the list order, to show that the target list follows the
    // order of selection.
    d.listboxVar()->item(3)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // P1 is sent over a second time. The target list must not repeat it, and the source list keeps
    // its four entries because variables are copied over, not moved.
    Elegir(*d.listboxVar(), {0});
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"P4", "P1"}));
    EXPECT_EQ(d.listboxVar()->count(), 4);
    d.RadioControl()->button(kDepurarInverso)->setChecked(true);
    const std::string fichero = d.GuardarInformacion(Ruta("dep.txt"));
    EXPECT_EQ(Leer(fichero), "Depurar Fichero\n\nVariables de columnas\nP4\nP1\n\nMODO=2\n");
    // The reset empties the dialog first, so the variables and the inverse mode found afterwards
    // can only have come from the file.
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
    ASSERT_TRUE(d.AbrirInformacion(fichero));
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"P4", "P1"}));
    EXPECT_TRUE(d.RadioControl()->button(kDepurarInverso)->isChecked());
}

TEST_F(CalidadUi, TheReportShowsEveryFieldMarksRowsAndRepairsTheMarkedOnes) {
    // The report is declared before the window and so is destroyed after it. Its first problem
    // matches the study: record 2 does hold 6 in P2.
    TInformeDepuracion informe(true, {"2\tP1\tSalto\t1\tsalta a P4\tP2\t6", "3\tP4\tControl\t1\talto\tP4\t-"});
    TFormInfoDep v(nullptr, informe);
    v.show();
    EXPECT_EQ(v.windowTitle().toStdString(), "Información de depuración del estudio");
    const TStringGrid& g = *v.gridInfo();
    ASSERT_EQ(g.RowCount(), 3);
    const std::vector<std::string> cabecera = {"Registro",    "Variable",       "Tipo error",     "Índice",
                                               "Descripción", "Variable error", "Dato existente", "Reparar"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g.Cells(c, 0), cabecera[static_cast<std::size_t>(c)]);
    // The seven fields fill the first seven columns; the eighth starts as "X", so a problem is
    // marked for repair until someone takes the mark off.
    const std::vector<std::string> fila = {"2", "P1", "Salto", "1", "salta a P4", "P2", "6", "X"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g.Cells(c, 1), fila[static_cast<std::size_t>(c)]);
    // A double click on row 2 removes its mark, which leaves only the first problem for the coming
    // repair.
    v.gridInfoDblClick(2);
    EXPECT_EQ(g.Cells(7, 2), "");
    v.btnRepararClick();
    EXPECT_EQ(v.PanelBotones()->text().toStdString(), "1 campos corregidos");
    // Records count from 0 here and from 1 in the report, so record 2 is row 1. The "Salto" repair
    // turns its P2 from 6 into "-".
    EXPECT_EQ(LeerValor(1, 2), "-");
    ASSERT_EQ(g.RowCount(), 2);
    // The repaired problem leaves the grid and the other moves up to row 1, marked again although
    // its mark had been removed. The window stays open while a problem remains.
    EXPECT_EQ(g.Cells(0, 1), "3");
    EXPECT_EQ(g.Cells(7, 1), "X");
    EXPECT_TRUE(v.isVisible());
    v.btnRepararClick();
    // The "Control" problem is repaired with "&" rather than "-". No rows are left after it, so
    // the window closes and the count arrives as a notice instead of on the panel.
    EXPECT_EQ(LeerValor(2, 3), "&");
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Depurar|1 campos corregidos");
}

TEST_F(CalidadUi, TheRepairGridChecksExecutesAndRestoresThroughItsOneButton) {
    // Code 4 is defined in MARCAS beforehand, because the rectification "+4" typed below adds that
    // code to a record.
    ASSERT_GE(VariablePorIndice(1)->Objeto->AnadirCodigo("Cuatro", "4"), 0);
    TformRepararEst d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Codificación (rectificar registros)");
    const std::vector<std::string> cabecera = {"Identificador", "Variable",     "Filtro",         "Rectificación",
                                               "registros",     "Error",        "Datos antiguos", "Datos nuevos"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(d.gridCod()->Cells(c, 0), cabecera[static_cast<std::size_t>(c)]);
    d.ComboBoxVarQue()->setCurrentText(QStringLiteral("P2"));
    // P2 is the identifying variable, so identifier 6 means the second record. Only these four
    // columns are typed; the dialog fills the other four.
    const std::vector<std::string> fila = {"6", "MARCAS", "", "+4"};
    for (int c = 0; c < 4; ++c) {
        d.gridCod()->IrA(c, 1, true);
        d.gridCod()->Editor()->setText(QString::fromStdString(fila[static_cast<std::size_t>(c)]));
        ASSERT_TRUE(d.gridCod()->GuardarPendiente());
    }
    EXPECT_EQ(d.gridCod()->RowCount(), 3);
    // The same handler is called three times and acts by stage. This first call only checks: it
    // counts one matching record and turns the button into "&Ejecutar", without writing data.
    ASSERT_TRUE(d.btnAceptarClick());
    EXPECT_EQ(d.Boton("btnAceptar")->text().toStdString(), "&Ejecutar");
    EXPECT_EQ(d.gridCod()->Cells(4, 1), "1");
    // The second call writes: the empty MARCAS of record 2 becomes 4. The grid is then disabled,
    // so its rows still describe what a restore has to undo.
    ASSERT_TRUE(d.btnAceptarClick());
    EXPECT_EQ(LeerValor(1, 1), "4");
    EXPECT_EQ(d.gridCod()->Cells(7, 1), "4");
    EXPECT_EQ(d.Boton("btnAceptar")->text().toStdString(), "&Restaurar");
    EXPECT_EQ(d.Boton("btnCancelar")->text().toStdString(), "&Cerrar");
    EXPECT_FALSE(d.gridCod()->isEnabled());
    // The third call puts the old empty value back and closes the dialog as accepted.
    ASSERT_TRUE(d.btnAceptarClick());
    EXPECT_EQ(LeerValor(1, 1), "");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace

// The validation, debugging and repair grids open over the whole screen.
TEST_F(CalidadUi, TheGridDialogsOpenMaximisedFromTheirMenuRows) {
    // The mode belongs to the workspace, not to this test's window, so it is set before the main
    // window is built and put back at the end.
    CurrentWorkspace().ModoCentroCalculo = true;
    TFormPrinc principal;
    for (const char* fila : {"omValidar", "omDepurarFichero", "omRepararCodificaciones"}) {
        SCOPED_TRACE(fila);
        QAction* accion = principal.findChild<QAction*>(QString::fromLatin1(fila));
        ASSERT_NE(accion, nullptr);
        bool maximizada = false;
        // The handler is set before the action is triggered, because a modal window holds
        // trigger() until it closes. It notes the state first and then closes the window, which
        // lets the loop go on.
        AlAbrirModal([&maximizada](QWidget* w) {
            maximizada = w->isMaximized();
            w->close();
        });
        accion->trigger();
        EXPECT_TRUE(maximizada);
    }
    CurrentWorkspace().ModoCentroCalculo = false;
}
