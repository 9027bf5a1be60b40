// "Crear subfichero RLQ" as a person uses it: the automatic layout painted in
// the matrix, the floating editor over the cell entered and its keys, the
// lists that carry the variables a formula names and the fixed list's drag,
// Ctrl+G and Ctrl+A, the accept, its history entry reopened and re-run and
// its macro step replayed through the general sub-file dialog.
#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "../../restructure/SubficheroPrueba.h"
#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "centre/NombresRLQ.h"
#include "centre/ui/FRRLQSubFich.h"
#include "macros/EjecutarMacro.h"
#include "macros/PasosDialogo.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"

namespace {

// Makes the form available by name, built with the main window as parent. The object is
// constructed before the tests run.
const RegistroVentanaPrueba kRLQSubFich("TFormRLQSubFich",
                                        [](ContextoVentana& c) { return std::make_unique<TFormRLQSubFich>(&c.Principal()); });

// Drives the RLQ sub-file dialog: choosing a generation fills a matrix with one column per item
// and one row per brand variable, the lists choose what else is copied, and the accept writes the
// sub-file. Handlers are called directly, while keys and mouse presses are sent as events. Helpers
// read the lists, the painted cells and the request behind the form, so that screen and data can
// be compared.
class RLQSubFichUi : public TransformPrueba {
protected:
    // Two brands of two items, brand 2 without item 2; an id, a sex and an
    // expression over them.
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("ID", 3), {"1", "2"});
        const int sexo = Variable("SEXO", 1);
        VariablePorIndice(sexo)->Objeto->AnadirCodigo("Hombre", "1");
        VariablePorIndice(sexo)->Objeto->AnadirCodigo("Mujer", "2");
        Valores(sexo, {"1", "2"});
        for (const auto& [marca, item, texto] : {std::tuple{1, 1, "Alfa - Precio"}, std::tuple{1, 2, "Alfa - Sabor"},
                                                 std::tuple{2, 1, "Beta - Precio"}}) {
            const int v = Variable(NombrePuntuacionRLQ(1, marca, item), 3);
            VariablePorIndice(v)->Objeto->SetTexto(texto);
            // Each value tells its origin: brand times 10 plus item in the first record, 50 more
            // in the second. Brand 2, item 1 thus holds 21 and 71, which makes a misplaced value
            // in the sub-file easy to trace.
            Valores(v, {std::to_string(marca * 10 + item), std::to_string(marca * 10 + item + 50)});
        }
        const int expresion = Variable("DOBLE", 13);
        // The expression names two variables, ID and a score, which the lists are later expected
        // to bring along with it.
        VariablePorIndice(expresion)->Objeto->SetTexto2("ID*2+RLQ01_01_01");
    }
    // Adds to the selection without clearing it, so rows that are already selected stay selected.
    // A name that is not in the list is passed over silently.
    static void Elegir(QListWidget& lista, const std::vector<std::string>& nombres) {
        for (const std::string& n : nombres)
            for (int k = 0; k < lista.count(); ++k)
                if (lista.item(k)->text().toStdString() == n) lista.item(k)->setSelected(true);
    }
    static std::vector<std::string> Textos(const QListWidget& lista) {
        std::vector<std::string> t;
        for (int k = 0; k < lista.count(); ++k) t.push_back(lista.item(k)->text().toStdString());
        return t;
    }
    // The non-empty cells of the grid as "column,row=text", each checked to be painted.
    static std::vector<std::string> CeldasPintadas(QTableWidget& g) {
        std::vector<std::string> r;
        // One image of the viewport serves for all the cells. A cell scrolled out of view would
        // show no ink and fail, so the form has to be shown large enough first.
        const QImage imagen = g.viewport()->grab().toImage();
        for (int f = 0; f < g.rowCount(); ++f)
            for (int c = 0; c < g.columnCount(); ++c) {
                const QTableWidgetItem* item = g.item(f, c);
                if (!item || item->text().isEmpty()) continue;
                // The rectangle shrinks by 2 pixels on each side so that grid lines and cell
                // borders are not taken for text.
                EXPECT_GT(TramosDeTinta(imagen, g.visualItemRect(item).adjusted(2, 2, -2, -2)), 0)
                    << item->text().toStdString();
                r.push_back(std::to_string(c) + "," + std::to_string(f) + "=" + item->text().toStdString());
            }
        return r;
    }
    // The event goes straight to the widget given, whether it has the focus or not, and pending
    // events are handled before the caller looks at the result.
    static void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, tecla, m);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
    // Takes the column first, as Matriz.Celda does, whereas setCurrentCell wants the row first.
    static void Entrar(TFormRLQSubFich& d, int columna, int fila) {
        d.GridBlocs()->setCurrentCell(fila, columna);
        QApplication::processEvents();
    }
};

TEST_F(RLQSubFichUi, TheLayoutIsPaintedAndTheFloatingEditorKeepsToItsCells) {
    TFormRLQSubFich d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Crear subfichero RLQ");
    // Generation 7 does not exist in this study, so the layout is refused with a message.
    d.eSelecciona()->setText("7");
    d.eSeleccionaEnter();
    EXPECT_EQ(Errores().back(), "Error|No existe el RLQ");
    d.eSelecciona()->setText("1");
    d.eSeleccionaEnter();
    // Row 1 holds the item numbers. Each brand then takes two rows, its scores and its rank
    // variables, named after the part of the text before " - ". The rank names are laid out
    // although the study has no such variables yet. Beta has no item 2, so column 2 stays empty in
    // its rows.
    EXPECT_EQ(CeldasPintadas(*d.GridBlocs()),
              (std::vector<std::string>{"0,1=ITEMS", "1,1=1", "2,1=2", "0,2=Alfa", "1,2=RLQ01_01_01",
                                        "2,2=RLQ01_01_02", "0,3=Alfa_1", "1,3=$RLQ01_01_01_1", "2,3=$RLQ01_01_02_1",
                                        "0,4=Beta", "1,4=RLQ01_02_01", "0,5=Beta_1", "1,5=$RLQ01_02_01_1"}));

    // Entering a name cell lays the editor over it with the text selected.
    Entrar(d, 0, 4);
    QLineEdit* editor = d.memoDades();
    ASSERT_TRUE(editor->isVisible());
    // The editor must cover exactly the rectangle of its cell, row 4 of column 0.
    EXPECT_EQ(editor->geometry(), d.GridBlocs()->visualItemRect(d.GridBlocs()->item(4, 0)));
    EXPECT_EQ(editor->selectedText().toStdString(), "Beta");
    EXPECT_GT(TramosDeTinta(d.GridBlocs()->viewport()->grab().toImage(), editor->geometry().adjusted(2, 2, -2, -2)), 0);
    // Typed text is upper-cased; Esc leaves the cell as it was.
    editor->setText("");
    // Each event carries the lower-case letter as its text, so the capitals found afterwards come
    // from the editor.
    for (const int tecla : {Qt::Key_M, Qt::Key_A}) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString(QChar(tecla).toLower()));
        QApplication::sendEvent(editor, &e);
    }
    EXPECT_EQ(editor->text().toStdString(), "MA");
    Tecla(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // The matrix behind the form is checked, not the grid, because it is what the accept works
    // from.
    EXPECT_EQ(d.Peticion().Matriz.Celda(0, 4), "Beta");
    // Enter stores it and goes down; Up and Down move within column 0.
    Entrar(d, 0, 4);
    editor->setText("MARCA");
    Tecla(editor, Qt::Key_Return);
    EXPECT_EQ(d.Peticion().Matriz.Celda(0, 4), "MARCA");
    EXPECT_EQ(d.GridBlocs()->currentRow(), 5);
    Tecla(d.memoDades(), Qt::Key_Up);
    EXPECT_EQ(d.GridBlocs()->currentRow(), 4);
    // Item cells are not edited; row 1 moves with Ctrl and the arrows, End to the last used column.
    Entrar(d, 1, 2);
    EXPECT_FALSE(editor->isVisible());
    Entrar(d, 1, 1);
    ASSERT_TRUE(editor->isVisible());
    // Ctrl is held here because a line editor uses the plain arrow to move its cursor.
    Tecla(editor, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(d.GridBlocs()->currentColumn(), 2);
    Tecla(d.memoDades(), Qt::Key_Home);
    EXPECT_EQ(d.GridBlocs()->currentColumn(), 0);
    Tecla(d.memoDades(), Qt::Key_End);
    EXPECT_EQ(d.GridBlocs()->currentColumn(), 2);

    // The rows go with "Borrar filas"; renumbering writes the column numbers.
    d.GridBlocs()->clearSelection();
    d.GridBlocs()->setRangeSelected(QTableWidgetSelectionRange(4, 0, 5, 2), true);
    // The deletion asks for confirmation, and the answer has to be queued before the click.
    shell_.AgregarRespuesta(kRespuestaSi);
    d.btnBorRegClick();
    EXPECT_EQ(d.Peticion().Matriz.UltimaFila(), 3);
    d.GridBlocs()->clearSelection();
    Entrar(d, 1, 2);
    shell_.AgregarRespuesta(kRespuestaSi);
    // Removing column 1 moves the next one left, so item 2's score now stands in column 1.
    d.btnBorVarClick();
    EXPECT_EQ(d.Peticion().Matriz.Celda(1, 2), "RLQ01_01_02");
    // The column that moved in was laid out as item 2. Renumbering gives it the number of its new
    // place, 1.
    d.sbNumerarClick();
    EXPECT_EQ(d.Peticion().Matriz.Celda(1, 1), "1");
}

TEST_F(RLQSubFichUi, ListsCarryTheVariablesAFormulaNames) {
    TFormRLQSubFich d(nullptr);
    Elegir(*d.listboxVar(), {"DOBLE", "SEXO"});
    d.botoDretaClick();
    // The chosen variables come first, followed by the two that DOBLE's formula names, ID and the
    // score. Without them the expression could not be worked out in the sub-file.
    EXPECT_EQ(Textos(*d.lbVarFixes()), (std::vector<std::string>{"DOBLE", "SEXO", "ID", "RLQ01_01_01"}));
    EXPECT_EQ(d.listboxVar()->selectedItems().size(), 0);
    Elegir(*d.lbVarFixes(), {"SEXO"});
    // Choosing a base variable copies it: SEXO is now in both lists and the fixed one still has
    // four rows.
    d.BotoAfegirBlocClick();
    EXPECT_EQ(Textos(*d.lbVarBase()), std::vector<std::string>{"SEXO"});
    EXPECT_EQ(d.lbVarFixes()->count(), 4);
    Elegir(*d.lbVarFixes(), {"DOBLE", "SEXO"});
    // Taking SEXO out of the fixed list leaves it in the base list.
    d.btnIzqClick();
    EXPECT_EQ(Textos(*d.lbVarFixes()), (std::vector<std::string>{"ID", "RLQ01_01_01"}));
    Elegir(*d.lbVarBase(), {"SEXO"});
    // A variable leaving the base list goes back to the fixed one, at its end, because it was no
    // longer there.
    d.botoEliminarBlocClick();
    EXPECT_EQ(d.lbVarBase()->count(), 0);
    EXPECT_EQ(Textos(*d.lbVarFixes()), (std::vector<std::string>{"ID", "RLQ01_01_01", "SEXO"}));
    // The right button drags the fixed list's selection.
    d.show();
    QListWidget& fijas = *d.lbVarFixes();
    // The rows must be laid out now, or the rectangle used to aim the mouse press could be empty.
    fijas.doItemsLayout();
    fijas.item(0)->setSelected(true);
    const QPoint punto = fijas.visualItemRect(fijas.item(0)).center();
    QMouseEvent pulsar(QEvent::MouseButtonPress, punto, fijas.viewport()->mapToGlobal(punto), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(fijas.viewport(), &pulsar);
    // A QDrag is a child of the widget it starts from, so finding one under the list shows that
    // the drag began.
    EXPECT_NE(fijas.findChild<QDrag*>(), nullptr);
    d.editArc()->setText(QString::fromStdString(Ruta("sub.dat")));
    // Leaving the field replaces the extension typed, here .dat, with .qtv.
    d.editArcExit();
    EXPECT_EQ(d.editArc()->text().toStdString(), Ruta("sub.qtv"));
}

TEST_F(RLQSubFichUi, CtrlKeysSaveAndOpenTheSettingsFromAnyControl) {
    const QString fichero = QString::fromStdString(Ruta("rlq.txt"));
    {
        TFormRLQSubFich d(nullptr);
        d.show();
        d.eSelecciona()->setText("1");
        d.eSeleccionaEnter();
        Elegir(*d.listboxVar(), {"ID"});
        d.botoDretaClick();
        d.editArc()->setText(QString::fromStdString(Ruta("sub.qtv")));
        // The answer is set up before the key is sent, because the file dialog blocks until it is
        // closed.
        AlAbrirModal([fichero](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialogo, nullptr);
            dialogo->selectFile(fichero);
            // QFileDialog keeps accept protected while QDialog makes it public, hence the cast.
            static_cast<QDialog*>(dialogo)->accept();
        });
        Tecla(d.editArc(), Qt::Key_G, Qt::ControlModifier);
    }
    ASSERT_TRUE(std::filesystem::exists(fichero.toStdString()));
    TFormRLQSubFich d(nullptr);
    d.show();
    AlAbrirModal([fichero](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->selectFile(fichero);
        static_cast<QDialog*>(dialogo)->accept();
    });
    // In a line editor Ctrl+A normally selects all the text. Here the form has to take the key
    // first and open the settings.
    Tecla(d.eSelecciona(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Textos(*d.lbVarFixes()), std::vector<std::string>{"ID"});
    EXPECT_EQ(d.editArc()->text().toStdString(), Ruta("sub.qtv"));
    // Row 4 of column 1 is Beta's score for item 1, so the matrix came back along with the lists
    // and the target name.
    EXPECT_EQ(d.GridBlocs()->item(4, 1)->text().toStdString(), "RLQ01_02_01");
}

TEST_F(RLQSubFichUi, TheHistoryReRunsTheAcceptAndAMacroStepReplaysAsAGeneralSubFile) {
    CurrentWorkspace().ModoCentroCalculo = true;
    // The summary table's settings in the shared repeat file are not offered.
    EscribirFicheroRepeticion(kRepeticionCopRegVar, "Tabla resumen\n");
    {
        TFormRLQSubFich ajeno(nullptr);
        // The form is never shown, so isVisible would be false in both cases; isVisibleTo tells
        // whether the button itself was hidden.
        EXPECT_FALSE(ajeno.btnRep()->isVisibleTo(&ajeno));
    }
    // Recording starts before the accept, so the same accept feeds the macro library and the
    // history.
    const std::string libreria = Grabar();
    const std::string destino = Ruta("sub.qtv");
    {
        TFormRLQSubFich d(nullptr);
        d.eSelecciona()->setText("1");
        d.eSeleccionaEnter();
        Elegir(*d.listboxVar(), {"ID"});
        d.botoDretaClick();
        d.editArc()->setText(QString::fromStdString(destino));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted) << ::testing::PrintToString(Errores());
    }
    TMacro::DetenerGrabacion();
    // Each of the two records becomes one record per item, which gives four.
    EXPECT_EQ(ColumnaDe(*LeerDestino(destino), "ITEMS"), (std::vector<std::string>{"1", "2", "1", "2"}));
    // The macro step is written in the format of the general copy of variables and records, while
    // the history entry keeps the RLQ dialog's own settings.
    EXPECT_NE(Leer(libreria).find("<MACRO copvar>\nCopiar variables y/o registros\n\nArchivo\t"), std::string::npos);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 83);
    {
        TFormRLQSubFich repetir(nullptr);
        // After an accept of its own the shared repeat file holds RLQ settings, so the button is
        // offered and fills the form.
        ASSERT_TRUE(repetir.btnRep()->isVisibleTo(&repetir));
        repetir.btnRepClick();
        EXPECT_EQ(Textos(*repetir.lbVarFixes()), std::vector<std::string>{"ID"});
    }

    // The history reopens the entry filled.
    std::string visto;
    // The handler notes the target shown in the reopened form and closes it; without the close
    // AbrirAccion would go on waiting for the user.
    AlAbrirModal([&](QWidget* modal) {
        if (auto* destinoVisto = modal->findChild<QLineEdit*>(QStringLiteral("editArc")))
            visto = destinoVisto->text().toStdString();
        modal->close();
    });
    EXPECT_TRUE(AbrirAccion(*historico_, 0));
    EXPECT_EQ(visto, destino);
    // The history runs the RLQ accept again: four more records.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(LeerDestino(destino)->NumRegistros(), 8);
    // The macro step goes to the general sub-file, which makes a target of its own.
    std::filesystem::remove(destino);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    const auto sub = LeerDestino(destino);
    ASSERT_NE(sub, nullptr);
    // The two records of brand 1 unfold by item: 11 and 12 from the first, 61 and 62 from the
    // second.
    EXPECT_EQ(ColumnaDe(*sub, "ALFA"), (std::vector<std::string>{"11", "12", "61", "62"}));
    // Beta has no variable for item 2, so every second record has no value, shown as "-".
    EXPECT_EQ(ColumnaDe(*sub, "BETA"), (std::vector<std::string>{"21", "-", "71", "-"}));
}

}  // namespace
