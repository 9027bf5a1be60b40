// The dialogs of multiple variables built from batteries, binary groups and
// texts as a person uses them: what their lists, fields and grids show, the
// check boxes that follow the grid's scrolling, the in-place editor of
// lengths and values; the generation replayed by a macro and the history, the
// conversion by the history.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRAlfaMultiple.h"
#include "restructure/ui/FRGenMult.h"
#include "restructure/ui/FRSelVarsMontar.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"

namespace {

// Exercises three dialogs that build multiple variables: one from a battery of variables, one that
// picks which batteries to use, and one from texts. Each test makes its own variables, because the
// fixture adds only helpers for reading lists, sending keys and measuring painted ink. Most checks
// pair what a dialog shows with the column or list it hands back. Before a successful replay the
// created variable is deleted, so the column read afterwards can only be the replay's work. The
// last test switches the shared workspace to another program mode and puts it back at its end.
const RegistroVentanaPrueba kGenMult("TformGenMult", [](ContextoVentana& c) {
    return std::make_unique<TformGenMult>(&c.Principal()); });
// An entry is a battery's name followed by its suffixes: P5;1;2;3 stands for P5_1, P5_2 and P5_3.
const RegistroVentanaPrueba kSelVarsMontar("TFormSelVarsMontar", [](ContextoVentana& c) {
    return std::make_unique<TFormSelVarsMontar>(&c.Principal(), std::vector<std::string>{"P5;1;2;3", "MARCAS;1;2"}); });
const RegistroVentanaPrueba kAlfaMultiple("TformAlfaMultiple", [](ContextoVentana& c) {
    return std::make_unique<TformAlfaMultiple>(&c.Principal()); });

class MultiplesUi : public TransformPrueba {
protected:
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Delivers the key straight to the widget, whether or not it has the focus, and returns once
    // it has been handled.
    static void Pulsar(QWidget* w, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Rows of ink in the grid's painted cell: a shown text leaves some.
    static int Tinta(TStringGrid& g, int fila, int columna) {
        // The picture is of the viewport because visualRect gives viewport coordinates. The 2
        // pixels cut from each side keep the cell's edges out of the count.
        const QImage imagen = g.viewport()->grab().toImage();
        return TramosDeTinta(imagen, g.visualRect(g.model()->index(fila, columna)).adjusted(2, 2, -2, -2));
    }
};

// A variable's place in the chosen list becomes its code. With the value 1 and the order A, B, a
// record with 1 in both gives 1;2, one with 1 only in B gives 2, and the third, with a dash in A
// and 0 in B, gives a dash.
TEST_F(MultiplesUi, TheGenerationDialogShowsItsChoicesAndGroupsTheBatteryInItsOrder) {
    Valores(Variable("A", 1), {"1", "0", "-"});
    Valores(Variable("B", 3), {"1", "1", "0"});
    Variable("T", 5);
    const std::string libreria = Grabar();
    {
        TformGenMult d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Generar múltiples");
        // T, of type 5, is not offered.
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(d.VarCreEdit()->text().toStdString(), "$GENMULT_1");
        EXPECT_FALSE(d.CheckSustit()->isChecked());
        // The option of a single value's code labels shows only while one value is typed.
        EXPECT_TRUE(d.CheckNomCod2()->isVisible());
        d.ValAgrEdit()->setText("1;2");
        EXPECT_FALSE(d.CheckNomCod2()->isVisible());
        d.ValAgrEdit()->setText("1");
        EXPECT_TRUE(d.CheckNomCod2()->isVisible());
        d.CheckNomCod()->setChecked(true);
        // The two label options exclude each other: checking the second clears the first.
        d.CheckNomCod2()->setChecked(true);
        EXPECT_FALSE(d.CheckNomCod()->isChecked());

        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Generar múltiples|Debe definir variables a analizar");
        EXPECT_TRUE(d.isVisible());
        // B is selected before A, yet the chosen list comes out as A, B. The codes depend on that
        // order.
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnDerClick();
        EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"A", "B"}));
        d.VarCreEdit()->setText("BATERIA");
        d.CheckNomCod2()->setChecked(false);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(ProgramaOcupado());
    TMacro::DetenerGrabacion();
    const int bateria = IndiceVariable("BATERIA");
    ASSERT_GE(bateria, 0);
    EXPECT_EQ(Columna(bateria), (std::vector<std::string>{"1;2", "2", "-"}));
    // The step uses the mark agrbin with its own first line, written without the accent that the
    // window title has.
    EXPECT_NE(Leer(libreria).find("<MACRO agrbin>\nGenerar multiples\n\nVariables de columnas\nA\nB\n\nBATERIA\n1\n"
                                  "Permitir sustituir\n0\n"),
              std::string::npos);

    // The step replays over the changed study; the existing variable stops it.
    Valores(IndiceVariable("B"), {"0"});
    // Only B's first record has changed, to 0, so a replay that really recalculates must turn the
    // first 1;2 into 1.
    const ResultadoMacro parada = EjecutarMacro(libreria);
    EXPECT_FALSE(parada.completa);
    const std::vector<std::string> errores = Errores();
    ASSERT_GE(errores.size(), 2U);
    // The dialog's own message is the last but one, since stopping the macro adds another after
    // it.
    EXPECT_EQ(errores[errores.size() - 2], "Generar múltiples|La variable a crear debe ser nueva");
    // The index noted earlier is still right, as the stopped replay created nothing.
    BorrarVariable(bateria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(IndiceVariable("BATERIA")), (std::vector<std::string>{"1", "2", "-"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 22);
    // Deleted again, because the history's replay also needs the name to be new.
    BorrarVariable(IndiceVariable("BATERIA"));
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("BATERIA")), (std::vector<std::string>{"1", "2", "-"}));
}

TEST_F(MultiplesUi, TheGenerationDialogOpensMaximisedFromItsMenuRow) {
    TFormPrinc principal;
    QAction* accion = principal.findChild<QAction*>(QStringLiteral("omGenMult"));
    ASSERT_NE(accion, nullptr);
    std::string clase;
    bool maximizada = false;
    // Installed before trigger(), which does not return until the modal dialog closes. The state
    // is read while the window is still open, and close() comes last.
    AlAbrirModal([&](QWidget* w) {
        clase = w->metaObject()->className();
        maximizada = w->isMaximized();
        w->close();
    });
    accion->trigger();
    EXPECT_EQ(clase, "TformGenMult");
    EXPECT_TRUE(maximizada);
}

// Nine batteries of three variables and one of twelve give ten columns, wide enough to need
// scrolling. The 13 rows are a title row plus the twelve of the longest battery.
TEST_F(MultiplesUi, TheSelectionGridShowsEachBatteryUnderItsCheckBoxAndHandsBackTheCheckedOnes) {
    std::vector<std::string> grupos;
    for (int k = 1; k <= 9; ++k) grupos.push_back("PREGUNTA" + std::to_string(k) + ";1;2;3");
    grupos.push_back("P10;1;2;3;4;5;6;7;8;9;10;11;12");
    TFormSelVarsMontar d(nullptr, grupos);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Selección de variables para construir múltiples");
    TStringGrid& g = *d.gridSel();
    EXPECT_EQ(g.ColCount(), 10);
    EXPECT_EQ(g.RowCount(), 13);
    EXPECT_EQ(g.Cells(0, 1), "PREGUNTA1_1");
    EXPECT_EQ(g.Cells(9, 12), "P10_12");
    EXPECT_TRUE(g.selectedItems().isEmpty());
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_GT(Tinta(g, 1, 0), 0);
    // PREGUNTA1 has three variables, in rows 1 to 3, so row 4 of its column must be blank.
    EXPECT_EQ(Tinta(g, 4, 0), 0);
    ASSERT_EQ(d.Casillas().size(), 10U);
    QCheckBox* primera = d.Casillas().front();
    EXPECT_EQ(primera->text().toStdString(), "PREGUNTA1");
    EXPECT_TRUE(primera->isChecked());
    EXPECT_TRUE(primera->font().bold());
    EXPECT_TRUE(primera->isVisible());
    // The boxes are widgets laid over the title row, not cells, so their position has to be
    // compared with the cell beneath.
    EXPECT_EQ(primera->geometry().top(), g.visualRect(g.model()->index(0, 0)).top());
    // Columns past the visible width have their boxes hidden until scrolled into view.
    EXPECT_FALSE(d.Casillas().back()->isVisible());
    // Scrolling must move the boxes along with the columns: the first one goes out of sight and
    // the last one appears.
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    EXPECT_FALSE(primera->isVisible());
    EXPECT_TRUE(d.Casillas().back()->isVisible());
    const QRect ultima = g.visualRect(g.model()->index(0, 9));
    // A box starts 2 pixels inside its column, also after scrolling.
    EXPECT_EQ(d.Casillas().back()->geometry().left(), ultima.left() + 2);

    for (QCheckBox* c : d.Casillas()) c->setChecked(false);
    // Checked in the order 3, 1, but handed back in column order and in the same form as the
    // entries given.
    d.Casillas()[3]->setChecked(true);
    d.Casillas()[1]->setChecked(true);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Resultado(), (std::vector<std::string>{"PREGUNTA2;1;2;3", "PREGUNTA4;1;2;3"}));
}

// P5_1 and P5_2 form the one battery, P5.
TEST_F(MultiplesUi, NoCheckedBatteryCancelsAndRestablecerChecksThemAll) {
    Valores(Variable("P5_1", 3), {"1", "0"});
    Valores(Variable("P5_2", 3), {"-", "1"});
    // With no entries the grid shows the study's batteries.
    TFormSelVarsMontar d(nullptr, {});
    d.show();
    ASSERT_EQ(d.Casillas().size(), 1U);
    EXPECT_EQ(d.gridSel()->Cells(0, 2), "P5_2");
    // The grid has seven columns here although only one of them has a battery and a box.
    EXPECT_EQ(d.gridSel()->ColCount(), 7);
    d.Casillas()[0]->setChecked(false);
    d.btnRestClick();
    EXPECT_TRUE(d.Casillas()[0]->isChecked());
    d.Casillas()[0]->setChecked(false);
    // Accepting with nothing checked closes the dialog as a cancel, so a caller that looks only at
    // the result code gets no empty choice.
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(d.Resultado().empty());
}

// With length 2 a text is cut into pairs of digits and each pair becomes a code without its
// leading zero: 0103 gives 1;3 and 07 gives 7.
TEST_F(MultiplesUi, TheConversionGridListsTheChosenVariablesAndTheHistoryReplaysTheConversion) {
    Valores(Variable("TEXTO", 5), {"0103", "07"});
    Valores(Variable("PUNCH", 5), {"X.X", "."});
    Variable("N", 3);
    // The settings name TEXTO alone, with length 2 and no value.
    const std::string ajustes = Escribir("alfa.txt", "Convertir AlfaMultiple\n\nVariables de columnas\nTEXTO\n2\n\n\ntrue\n");
    {
        TformAlfaMultiple d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Conversión Alfanumérica-Múltiple");
        EXPECT_EQ(Textos(*d.ListBoxAlfa()), (std::vector<std::string>{"TEXTO", "PUNCH"}));
        EXPECT_TRUE(d.cbConservar()->isChecked());
        TStringGrid& g = *d.dgMult();
        // With nothing chosen the grid is down to a single cell; the titles come with the first
        // variables.
        EXPECT_EQ(g.ColCount(), 1);
        EXPECT_EQ(g.RowCount(), 1);
        d.ListBoxAlfa()->item(1)->setSelected(true);
        d.ListBoxAlfa()->item(0)->setSelected(true);
        d.btnVarAlfaClick();
        ASSERT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.Cells(1, 0), "Longitud");
        EXPECT_EQ(g.Cells(2, 0), "Valor");
        // PUNCH comes first here, the reverse of the source list.
        EXPECT_EQ(g.Cells(0, 1), "PUNCH");
        EXPECT_EQ(g.Cells(0, 2), "TEXTO");
        EXPECT_GT(Tinta(g, 0, 1), 0);
        EXPECT_GT(Tinta(g, 2, 0), 0);
        // In this product's mode the lengths are not typed.
        d.AbrirEditor(1, 1);
        EXPECT_FALSE(d.memoDatos()->isVisible());
        ASSERT_TRUE(d.AbrirInformacion(ajustes));
        // The file's rows replace the ones chosen by hand, so PUNCH is gone and the title row and
        // TEXTO remain.
        EXPECT_EQ(g.RowCount(), 2);
        EXPECT_EQ(g.Cells(1, 1), "2");
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Columna(IndiceVariable("$TEXTO")), (std::vector<std::string>{"1;3", "7"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 10);
    BorrarVariable(IndiceVariable("$TEXTO"));
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("$TEXTO")), (std::vector<std::string>{"1;3", "7"}));
}

// The length decides whether a value is wanted: at length 0 the character is required, and above 0
// it is dropped. The cases therefore store the 0 before they try the value column.
TEST_F(MultiplesUi, InTheSiblingModeLengthsAndValuesAreTypedInTheGridAfterTheirChecks) {
    // Set before the dialog is built, so that it starts in this mode.
    CurrentWorkspace().ModoPrograma = 0;
    Valores(Variable("PUNCH", 5), {"X.X"});
    TformAlfaMultiple d(nullptr);
    d.show();
    d.ListBoxAlfa()->item(0)->setSelected(true);
    d.btnVarAlfaClick();
    TStringGrid& g = *d.dgMult();
    struct Caso {
        int columna;
        const char* texto;
        std::string error;  // empty: stored
    };
    const std::vector<Caso> casos = {
        {1, "a", "Error de Longitud|Para la longitud es necesario un valor numérico."},
        {1, "0", ""},
        {2, "", "Error de Valor|Es necesario introducir el carácter."},
        {2, "X", ""},
    };
    for (const Caso& c : casos) {
        // AbrirEditor takes the row first, while Cells below takes the column first.
        d.AbrirEditor(1, c.columna);
        ASSERT_TRUE(d.memoDatos()->isVisible()) << c.texto;
        d.memoDatos()->setText(QString::fromUtf8(c.texto));
        // Counting the messages before the key is pressed shows whether this case added one.
        const std::size_t errores = Errores().size();
        Pulsar(d.memoDatos(), Qt::Key_Return);
        if (c.error.empty()) {
            EXPECT_EQ(Errores().size(), errores) << c.texto;
            EXPECT_EQ(g.Cells(c.columna, 1), c.texto);
            EXPECT_FALSE(d.memoDatos()->isVisible());
        } else {
            EXPECT_EQ(Errores().back(), c.error);
            // Hidden by hand, so that the next case's visibility check proves that AbrirEditor
            // opened the editor again.
            d.memoDatos()->hide();
        }
    }
    // A length above 0 empties the value, whose cell then takes no editor.
    d.AbrirEditor(1, 1);
    d.memoDatos()->setText("2");
    Pulsar(d.memoDatos(), Qt::Key_Return);
    // The X stored by the last case is gone, because the new length 2 leaves no use for it.
    EXPECT_EQ(d.Conversion().Filas[0].valor, "");
    d.AbrirEditor(1, 2);
    EXPECT_FALSE(d.memoDatos()->isVisible());
    // The Delete key acts on the grid's current row. Removing the only variable takes the title
    // cells too, back to one cell.
    g.setCurrentCell(1, 0);
    Pulsar(&g, Qt::Key_Delete);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.ColCount(), 1);
    // The workspace is shared beyond this dialog, so the mode goes back to 1.
    CurrentWorkspace().ModoPrograma = 1;
}

}  // namespace
