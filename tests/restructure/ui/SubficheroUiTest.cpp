// The sub-file dialogs as a person uses them: what the lists, the matrix and
// the fields show and paint, the block placed at the cursor, the filter row,
// the accept that writes the target, and the sub-file replayed by a macro and
// by the history; the grouped sub-file's buttons and accept.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "entry/ui/FRSelDat.h"
#include "restructure/ui/FRAgrupRegVar.h"
#include "restructure/ui/FRCopRegVar.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/AbrirEstudio.h"
#include "study/Workspace.h"

namespace {

// Drives the sub-file dialogs over a small two-record study, then opens the files they write to
// count the records. The fixture fills the study, a test operates a dialog through its widgets and
// click handlers, and the outcome is read from the grid, the error list or the target file. The
// current study, the macro recording and the history are shared by dialog and replay, so a dialog
// is closed before its effects are checked. Two registrations let the dialogs be built by window
// name, with the main window as parent.
const RegistroVentanaPrueba kCopRegVar("TFormCopRegVar", [](ContextoVentana& c) {
    return std::make_unique<TFormCopRegVar>(&c.Principal()); });
const RegistroVentanaPrueba kAgrupRegVar("TFormAgrupRegVar", [](ContextoVentana& c) {
    return std::make_unique<TFormAgrupRegVar>(&c.Principal()); });

class SubficheroUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The three P1_ names share a prefix, which the block test expects as the header of the
        // column they fill. They also get a code, which the grouped dialog demands of a variable
        // to operate on; PONDERA gets none and serves as the refused case.
        for (const char* n : {"P1_1", "P1_2", "P1_3"}) {
            const int i = Variable(n, 1);
            VariablePorIndice(i)->Objeto->AnadirCodigo("Sí", "1");
        }
        Valores(IndiceVariable("P1_1"), {"1", "-"});
        Valores(IndiceVariable("P1_2"), {"&", "1"});
        Valores(IndiceVariable("P1_3"), {"1", ""});
        // The two records differ in ID, 7 and 8. So ID=7 selects one record, ID>0 selects both,
        // and grouping by ID gives two groups.
        Valores(Variable("ID", 3), {"7", "8"});
        Valores(Variable("PONDERA", 3), {"1", "1"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // The old selection is cleared first, so exactly the named items end up selected, including
    // when the dialog opened with one already chosen. A name that is not in the list is skipped
    // without failing, and the order of the names plays no part beyond the order of the calls.
    static void Elegir(QListWidget& l, const std::vector<std::string>& nombres) {
        l.clearSelection();
        for (const std::string& n : nombres)
            for (int i = 0; i < l.count(); ++i)
                if (l.item(i)->text().toStdString() == n) l.item(i)->setSelected(true);
    }
    // A cell without an item reads as an empty string, so a comparison with expected text fails
    // cleanly instead of dereferencing null.
    static std::string Celda(const QTableWidget& g, int fila, int columna) {
        const QTableWidgetItem* item = g.item(fila, columna);
        return item ? item->text().toStdString() : std::string();
    }
    // Rows of ink in the grid's painted cell: a shown text leaves some.
    static int Tinta(QTableWidget& g, int fila, int columna) {
        // Only the viewport is grabbed, so the cell has to be scrolled into view. The two pixels
        // taken off each side keep the grid lines from counting as ink.
        const QImage imagen = g.viewport()->grab().toImage();
        return TramosDeTinta(imagen, g.visualItemRect(g.item(fila, columna)).adjusted(2, 2, -2, -2));
    }
};

TEST_F(SubficheroUi, TheDialogPlacesABlockShowsTheMatrixAndWritesTheTarget) {
    const std::string libreria = Grabar();
    const std::string destino = Ruta("sub.kcx");
    {
        TFormCopRegVar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), kTituloCopRegVar);
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"P1_1", "P1_2", "P1_3", "ID", "PONDERA"}));
        EXPECT_TRUE(d.listboxVar()->item(4)->isSelected());
        EXPECT_TRUE(d.Vertical()->isChecked());
        // isVisible also depends on the parents being shown, so this check and the next one need
        // the earlier show().
        EXPECT_FALSE(d.seAgrupar()->isVisible());
        d.cbAgrupar()->setChecked(true);
        EXPECT_TRUE(d.seAgrupar()->isVisible());
        // Unticked again so that the accept below runs without grouping.
        d.cbAgrupar()->setChecked(false);

        // This also drops PONDERA, which the dialog had selected on opening; otherwise it would
        // move across with ID.
        Elegir(*d.listboxVar(), {"ID"});
        d.botoDretaClick();
        EXPECT_EQ(Textos(*d.lbVarFixes()), (std::vector<std::string>{"ID"}));
        Elegir(*d.listboxVar(), {"P1_1", "P1_2", "P1_3"});
        d.BotoAfegirBlocClick();
        QTableWidget& g = *d.GridBlocs();
        // Row 0 holds the filter, row 1 the header and the rows from 2 on the variables, with the
        // labels in column 0. The header P1_ is what P1_1, P1_2 and P1_3 have in common.
        EXPECT_EQ(Celda(g, 1, 0), "IDENTIFICADOR");
        EXPECT_EQ(Celda(g, 1, 1), "P1_");
        EXPECT_EQ(Celda(g, 0, 1), "Filtro");
        // The row number runs one ahead of the item number: row 2 is ITEM1 with P1_1, and row 4 is
        // ITEM3 with P1_3.
        for (int r = 2; r <= 4; ++r) {
            EXPECT_EQ(Celda(g, r, 0), "ITEM" + std::to_string(r - 1));
            EXPECT_EQ(Celda(g, r, 1), "P1_" + std::to_string(r - 1));
            EXPECT_GT(Tinta(g, r, 1), 0) << r;
        }
        EXPECT_GT(Tinta(g, 0, 1), 0);
        // The blank filter cell of the next column is the control for the ink checks: it shows
        // that borders and background give a count of zero.
        EXPECT_EQ(Tinta(g, 0, 2), 0);
        // Placing a block moves the cursor to the next free column, ready for another one.
        EXPECT_EQ(g.currentColumn(), 2);

        // A typed header is upper-cased; Enter moves along the header row.
        g.item(1, 1)->setText("marca");
        EXPECT_EQ(Celda(g, 1, 1), "MARCA");
        // The cursor already stood in column 2 after the block was placed, so it goes back to
        // column 1 first; otherwise the check after Enter could pass without any move.
        g.setCurrentCell(1, 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&g, &enter);
        EXPECT_EQ(g.currentColumn(), 2);

        // An accept without a target reports the error, as "title|message", and leaves the dialog
        // open with its settings, so the second accept needs only the file name.
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Copiar variables y/o registros|Debe definir el nombre del archivo de destino");
        EXPECT_TRUE(d.isVisible());
        d.editArc()->setText(QString::fromStdString(destino));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // Recording stops once the dialog is gone and before the library is run, so the replay is not
    // recorded into it.
    TMacro::DetenerGrabacion();
    const auto leer = [&] {
        TEstudi t;
        EXPECT_TRUE(AbrirFichero(t, destino, true, false));
        // Opening the target is followed by making the current study the active one again, before
        // the local t is destroyed at the end of the lambda.
        ActivarEstudio(&EstudioActual());
        return t.NumRegistros();
    };
    EXPECT_EQ(leer(), 2);
    EXPECT_NE(Leer(libreria).find("<MACRO copvar>\nCopiar variables y/o registros\n0\n"), std::string::npos);

    // The macro and the history run it again, appending to the same target.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // Two more records, not two in all: the replay appends to the existing target, so the count
    // goes from 2 to 4, and to 6 after the history run.
    EXPECT_EQ(leer(), 4);
    // Still a single entry: neither the refused accept nor the macro run has added one.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 13);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(leer(), 6);
}

TEST_F(SubficheroUi, TheGroupedDialogSetsItsVariablesAndWritesOneRecordPerGroup) {
    TFormAgrupRegVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), kTituloAgrupRegVar);
    EXPECT_TRUE(d.PorCodigos()->isChecked());
    Elegir(*d.listboxVar(), {"ID"});
    d.botodreta1Click();
    EXPECT_EQ(d.editAgru()->text().toStdString(), "ID");
    // PONDERA has no codes, so it is refused, its field stays empty and the variable stays in the
    // list, as the later list check confirms.
    Elegir(*d.listboxVar(), {"PONDERA"});
    d.botodreta3Click();
    EXPECT_EQ(Errores().back(), "Listar datos|La variable para operar ha de estar codificada");
    EXPECT_TRUE(d.Editpivo()->text().isEmpty());
    Elegir(*d.listboxVar(), {"P1_1"});
    d.botodreta3Click();
    EXPECT_EQ(d.Editpivo()->text().toStdString(), "P1_1");
    Elegir(*d.listboxVar(), {"P1_2"});
    d.botoDreta4Click();
    EXPECT_EQ(Textos(*d.lbVarRel()), (std::vector<std::string>{"P1_2"}));
    // Variables that were taken leave the source list: ID, P1_1 and P1_2 are gone, while the
    // refused PONDERA and the untouched P1_3 remain.
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"P1_3", "PONDERA"}));
    d.editArc()->setText(QString::fromStdString(Ruta("grupos.kcx")));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TEstudi t;
    ASSERT_TRUE(AbrirFichero(t, Ruta("grupos.kcx"), true, false));
    ActivarEstudio(&EstudioActual());
    // One record per value of ID: the groups are 7 and 8.
    EXPECT_EQ(t.NumRegistros(), 2);
    // The output variable takes the name of P1_2 with _1 added, not the plain source name.
    EXPECT_EQ(t.NombreVariable(1), "P1_2_1");
}

// The records chosen with "Seleccionar datos" are the sub-file's; once the
// dialog is gone, by its accept or its cancel, the open study has the
// selection and description it had before.
TEST_F(SubficheroUi, TheRecordsChosenForASubFileLeaveTheStudysSelectionAsItWas) {
    ::Seleccionar("ID>0", "Todos con código");
    // Has to be called before the button is clicked: the click opens a modal dialog and does not
    // return until it closes, so the answer must already be waiting.
    const auto elegirId7 = [] {
        AlAbrirModal([](QWidget* w) {
            auto* d = qobject_cast<TformSelDat*>(w);
            ASSERT_NE(d, nullptr);
            d->editCondicion()->setText(QStringLiteral("ID=7"));
            d->editDescripcion()->setText(QStringLiteral("Solo el 7"));
            d->btnAceptar()->click();
        });
    };
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        const std::string destino = Ruta(aceptar ? "sub7.kcx" : "nada.kcx");
        {
            // The inner block matters: the study gets its selection back by the time the dialog is
            // destroyed, and the checks after the block rely on that.
            TFormCopRegVar d(nullptr);
            d.show();
            elegirId7();
            d.findChild<QPushButton*>(QStringLiteral("btnSelDat"))->click();
            // While the dialog is open the choice is applied to the current study itself, not to a
            // private copy; that is why it has to be put back.
            EXPECT_EQ(EstudioActual().NumRegistrosSeleccionados(), 1);
            Elegir(*d.listboxVar(), {"ID"});
            d.botoDretaClick();
            // The target is filled in on both paths, so they differ only in how the dialog is
            // closed.
            d.editArc()->setText(QString::fromStdString(destino));
            if (aceptar) {
                d.btnAceptarClick();
                EXPECT_EQ(d.result(), QDialog::Accepted);
            } else {
                d.reject();
            }
        }
        // Both records again, since 7 and 8 both satisfy ID>0.
        EXPECT_EQ(EstudioActual().NumRegistrosSeleccionados(), 2);
        EXPECT_EQ(EstudioActual().CondicionSeleccion, "ID>0");
        EXPECT_EQ(EstudioActual().DescripcionSeleccion, "Todos con código");
        if (aceptar) {
            TEstudi t;
            ASSERT_TRUE(AbrirFichero(t, destino, true, false));
            ActivarEstudio(&EstudioActual());
            EXPECT_EQ(t.NumRegistros(), 1);
        }
    }
}

// The summary table writes the same repeat-last file: "Repetir anterior"
// offers only the settings that this dialog left there.
TEST_F(SubficheroUi, RepetirAnteriorOffersOnlyTheSettingsThisDialogLeft) {
    // The mode lives in the workspace, outside the dialog, so it is switched off again at the end.
    CurrentWorkspace().ModoCentroCalculo = true;
    const std::string repeticion = CarpetaTemporal() + kRepeticionCopRegVar;
    const auto visible = [] {
        TFormCopRegVar d(nullptr);
        // The dialog is never shown, so isVisible would be false whatever the button's state.
        // isHidden tells whether the button itself was hidden.
        return !d.findChild<QPushButton*>(QStringLiteral("btnRep"))->isHidden();
    };
    // A repeat-last file that exists but starts with another dialog's title must not bring up the
    // button.
    ASSERT_TRUE(files::WriteFileAtomically(repeticion, "Cuadro resumen tipo 2\n0\n\nBases\nMatriz\n\n"));
    EXPECT_FALSE(visible());
    TCopRegVar copia;
    copia.Fijas = {"ID"};
    ASSERT_TRUE(files::WriteFileAtomically(repeticion, copia.Texto()));
    EXPECT_TRUE(visible());
    CurrentWorkspace().ModoCentroCalculo = false;
}

}  // namespace
