// "Reemplazar" and "Reemplazar por acumulación" as a person uses them: the
// grid and lists they show, a refused accept that keeps the dialog open on the
// cell at fault, the shared repeat-last file each refuses from the other, and
// an accept by hand replayed as a macro step and from the history.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QScrollBar>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../TransformPrueba.h"
#include "TextosCeldas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "transform/ui/FRReem.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// Exercises the two grid dialogs that write values into variables, on three records, in three
// ways: rows loaded straight into the grid's data, key events sent to the widget that would take
// them, and the dialogs' own handlers and buttons. Grid row 0 holds the headings and an empty
// entry row follows the filled ones, so row numbers and row counts below allow for both. Outcomes
// are read from the cells, from the last message noted as "title|text" and from the variables'
// columns. Replay tests must undo the work by hand before they run it again, or the comparison
// would prove nothing.
const RegistroVentanaPrueba kReem("TformReem", [](ContextoVentana& c) { return std::make_unique<TformReem>(&c.Principal()); });
const RegistroVentanaPrueba kReemGan("TformReemGan", [](ContextoVentana& c) { return std::make_unique<TformReemGan>(&c.Principal()); });

class ReemUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        edad_ = Variable("EDAD", 3);
        sexo_ = Variable("SEXO", 1);
        p1_ = Variable("P1", 2);
        // Gets no values and no member keeps its index: it is there so that a count of 3 in the
        // variables list proves it is left out.
        Variable("VIR", 14);
        Valores(edad_, {"20", "30", "40"});
        Valores(sexo_, {"1", "2", "1"});
        Valores(p1_, {"1", "2;3", ""});
    }
    // Fills the rows without going through the cell editor or the type list, then has the grid
    // refresh from the new data. Tests that are not about typing start this way.
    static void Escribir(TDialogoRejillaReemplazo& d, const std::vector<std::vector<std::string>>& filas) {
        d.Rejilla().Cargar(filas);
        d.gridExp()->Refrescar();
    }
    // Cells takes the column first and the row second, as IrA and PonerCelda do; the grid's Qt
    // model takes them the other way round.
    static std::vector<std::string> Fila(const TDialogoRejillaReemplazo& d, int fila, int columnas) {
        std::vector<std::string> t;
        for (int c = 0; c < columnas; ++c) t.push_back(d.gridExp()->Cells(c, fila));
        return t;
    }
    int edad_ = -1, sexo_ = -1, p1_ = -1;
};

TEST_F(ReemUi, TheDialogShowsItsGridTheVariablesAndTheTypesAndFillsARowFromThem) {
    TformReem d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Reemplazar");
    EXPECT_EQ(Fila(d, 0, 5),
              (std::vector<std::string>{"Variable destino", "Tipo", "Valor", "Condición", "Reemp. múltiples"}));
    ASSERT_EQ(d.listboxVar()->count(), 3);  // no virtual variable
    EXPECT_EQ(d.listboxVar()->item(2)->text().toStdString(), "P1");
    EXPECT_FALSE(d.Boton("btnRep")->isVisible());
    EXPECT_TRUE(EstructuraBloqueada());

    // From the target column a double click fills two cells, the name and the type the variable
    // already has.
    d.gridExp()->IrA(0, 1, false);
    d.listboxVar()->setCurrentRow(2);
    d.listboxVarDblClick();
    EXPECT_EQ(Fila(d, 1, 2), (std::vector<std::string>{"P1", "Múltiple"}));
    EXPECT_EQ(d.Rejilla().Filas(), 3);  // a new entry row follows the filled one
    // From the condition column the same double click writes only the name, into the current cell.
    d.gridExp()->IrA(3, 1, false);
    d.listboxVar()->setCurrentRow(1);
    d.listboxVarDblClick();
    EXPECT_EQ(d.gridExp()->Cells(3, 1), "SEXO");
}

// Keys as a person types them into the grid, or into its editor or list once open.
void Tecla(TRejillaEdicion& g, int tecla, const QString& texto = {}) {
    // The receiver is chosen anew for each key, because one key can open or close the list or the
    // editor that must get the next. The cast gives the branches of the conditional one pointer
    // type.
    QWidget* destino = !g.Lista()->isHidden() ? g.Lista()
                       : g.EditorAbierto()    ? static_cast<QWidget*>(g.Editor())
                                              : &g;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect can be checked on the next line.
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &e);
}

void Teclear(TRejillaEdicion& g, const QString& texto) {
    // Key code 0 with a text: the grid and its editor go by the character. The first one typed on
    // a cell opens the editor, and those after it then go there.
    for (const QChar c : texto) Tecla(g, 0, QString(c));
}

void TeclaControl(TRejillaEdicion& g, int tecla) {
    // Goes to the grid itself even with an editor open, unlike the plain keys above.
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::ControlModifier);
    QApplication::sendEvent(&g, &e);
}

// Column first, then row: (0, 2) is the target cell of the second data row.
std::pair<int, int> Cursor(const TRejillaEdicion& g) { return {g.currentColumn(), g.currentRow()}; }

// A replacement typed through the grid: the type list lies over the type
// cell, Enter goes on to the value, then to the condition, then to the
// multiple column only on a "Múltiple" row; the accept by hand replays.
TEST_F(ReemUi, AReplacementTypedThroughTheGridChoosesItsTypeInTheListOverTheCellAndReplays) {
    const std::string libreria = Grabar();
    {
        TformReem d(nullptr);
        d.show();
        TRejillaEdicion& g = *d.gridExp();
        const QComboBox& lista = *g.Lista();
        g.IrA(0, 1, false);
        Teclear(g, QStringLiteral("NUEVA"));
        Tecla(g, Qt::Key_Return);
        ASSERT_TRUE(lista.isVisible());
        // The model index is row then column; both are 1 here, so the order does not show.
        EXPECT_EQ(lista.geometry(), g.visualRect(g.model()->index(1, 1))) << "the list lies over the type cell";
        ASSERT_EQ(lista.count(), 9);
        EXPECT_EQ(lista.itemText(8), QStringLiteral("Virtual"));
        EXPECT_EQ(lista.currentText(), QStringLiteral("Categoría/Nominal"));
        // Two steps down from the first type, "Categoría/Nominal", reach the third, "Numérica
        // métrica", which the row is checked for below.
        Tecla(g, Qt::Key_Down);
        Tecla(g, Qt::Key_Down);
        Tecla(g, Qt::Key_Return);
        EXPECT_FALSE(lista.isVisible());
        EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 1));
        Teclear(g, QStringLiteral("7"));
        Tecla(g, Qt::Key_Return);
        Teclear(g, QStringLiteral("SEXO=1"));
        Tecla(g, Qt::Key_Return);
        EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(0, 2)) << "no multiple column for a number";
        EXPECT_EQ(Fila(d, 1, 5), (std::vector<std::string>{"NUEVA", "Numérica métrica", "7", "SEXO=1", ""}));

        // The cursor is already on the target cell of row 2, the new entry row, so typing goes on
        // there without a move.
        Teclear(g, QStringLiteral("P1"));
        Tecla(g, Qt::Key_Return);
        // A small "m" is enough, and "Numérica métrica" is not taken, since the letter has to
        // begin the name.
        Teclear(g, QStringLiteral("m"));
        EXPECT_EQ(lista.currentText(), QStringLiteral("Múltiple")) << "a letter picks the first type it starts";
        Tecla(g, Qt::Key_Return);
        Teclear(g, QStringLiteral("9"));
        Tecla(g, Qt::Key_Return);
        // This second Enter leaves the condition empty, so the replacement applies to all three
        // records.
        Tecla(g, Qt::Key_Return);
        EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(4, 2));
        // The "+" is still in the open editor when the dialog is accepted. P1 ending as "1;9" and
        // not "9" shows that accepting stores it first, and that "+" adds the code to those
        // already there.
        Teclear(g, QStringLiteral("+"));
        EXPECT_EQ(Fila(d, 1, 5)[1], "Numérica métrica");
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted) << (Errores().empty() ? "" : Errores().back());
    }
    TMacro::DetenerGrabacion();
    const std::vector<std::string> nueva = Columna(IndiceVariable("NUEVA"));
    // SEXO is 1, 2, 1, so the second record of the new variable stays empty. In P1 the empty third
    // record becomes "9", without a leading separator.
    EXPECT_EQ(nueva, (std::vector<std::string>{"7", "", "7"}));
    EXPECT_EQ(Columna(p1_), (std::vector<std::string>{"1;9", "2;3;9", "9"}));
    // The replay has to create NUEVA itself, so the one made by hand must go first; its index is
    // then looked up again by name.
    EliminarVariable(IndiceVariable("NUEVA"));
    Valores(p1_, {"1", "2;3", ""});
    const ResultadoMacro macro = EjecutarMacro(libreria);
    EXPECT_TRUE(macro.completa) << MensajeParada(macro);
    EXPECT_EQ(Columna(IndiceVariable("NUEVA")), nueva);
    EXPECT_EQ(Columna(p1_), (std::vector<std::string>{"1;9", "2;3;9", "9"}));
}

// The pad and the function list write into the current cell: the pad from
// the value column on, the functions into a condition, never into a type.
TEST_F(ReemUi, ThePadAndTheFunctionListAppendToTheCurrentCell) {
    TformReem d(nullptr);
    d.show();
    Escribir(d, {{"EDAD", "Numérica métrica", "", "", ""}});
    d.gridExp()->IrA(2, 1, false);
    d.Boton("btn7")->click();
    // The plus button brings its own spaces, three characters in all, while the delete button
    // takes away one: "7 + 1" becomes "7 + ".
    d.Boton("btnMas")->click();
    d.Boton("btn1")->click();
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "7 + 1");
    d.Boton("btnBorrar")->click();
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "7 + ");
    // Digits pressed on the type cell and on the target cell must change neither.
    d.gridExp()->IrA(1, 1, false);
    d.Boton("btn7")->click();
    d.gridExp()->IrA(0, 1, false);
    d.Boton("btn7")->click();
    EXPECT_EQ(Fila(d, 1, 2), (std::vector<std::string>{"EDAD", "Numérica métrica"}));

    ASSERT_GT(d.listboxFun()->count(), 0);
    d.listboxFun()->setCurrentRow(0);
    const std::string firma = d.listboxFun()->item(0)->text().toStdString();
    // Keeps the name up to and including the opening bracket, so a signature like F(x) would give
    // "F(". Without a bracket, npos + 1 wraps to 0 and the text is empty.
    const std::string llamada = firma.substr(0, firma.find('(') + 1);
    d.gridExp()->IrA(2, 1, false);
    d.listboxFunDblClick();
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "7 + ") << "functions go into conditions only";
    d.gridExp()->IrA(3, 1, false);
    d.Boton("btnAbrPar")->click();
    d.listboxFunDblClick();
    EXPECT_EQ(d.gridExp()->Cells(3, 1), "(" + llamada);
    // One short of the limit: " + " would make 1026 and is refused whole, not cut to fit, while
    // the single "=" brings the cell to exactly 1024.
    d.Rejilla().PonerCelda(3, 1, std::string(1023, 'A'));
    d.gridExp()->Refrescar();
    d.Boton("btnMas")->click();
    EXPECT_EQ(d.gridExp()->Cells(3, 1).size(), 1023U) << "a cell never passes 1024 characters";
    d.Boton("btnIgual")->click();
    EXPECT_EQ(d.gridExp()->Cells(3, 1).size(), 1024U);

    // The selected codes of the chosen variable as a test in the condition.
    ASSERT_GE(VariablePorIndice(sexo_)->Objeto->AnadirCodigo("Hombre", "1"), 0);
    ASSERT_GE(VariablePorIndice(sexo_)->Objeto->AnadirCodigo("Mujer", "2"), 0);
    d.Rejilla().PonerCelda(3, 1, "");
    d.gridExp()->Refrescar();
    d.listboxVar()->setCurrentRow(1);
    ASSERT_EQ(d.listboxCod()->count(), 2);
    EXPECT_EQ(d.listboxCod()->item(1)->text(), QStringLiteral("Mujer\t2"));
    d.listboxCod()->item(0)->setSelected(true);
    d.listboxCod()->item(1)->setSelected(true);
    d.gridExp()->IrA(2, 1, false);
    d.Boton("btnSubCod")->click();
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "7 + ") << "codes go into conditions only";
    d.gridExp()->IrA(3, 1, false);
    d.Boton("btnSubCod")->click();
    // The variable's name, then the selected codes in brackets joined by ";", in list order.
    EXPECT_EQ(d.gridExp()->Cells(3, 1), "SEXO=(1;2)");
}

// Enter from the last cell of the last row starts a new row once the row
// names its target (and, in "Reemplazar", its type); without them the
// cursor stays on the row.
TEST_F(ReemUi, EnterFromTheLastCellOfTheLastRowStartsARowOnceTheRowNamesItsTarget) {
    {
        TformReemGan d(nullptr);
        d.show();
        TRejillaEdicion& g = *d.gridExp();
        // Starts on the last column with no editor open, so the first Enter opens the cell and the
        // second leaves it. With no target in the row, the cursor wraps to column 0 of the same
        // row.
        g.IrA(3, 1, false);
        Tecla(g, Qt::Key_Return);
        Tecla(g, Qt::Key_Return);
        EXPECT_EQ(Cursor(g), std::pair(0, 1)) << "no target: no new row";
        EXPECT_EQ(d.Rejilla().Filas(), 2);
        Teclear(g, QStringLiteral("M"));
        // One Enter a column is enough here, because leaving one cell opens the next: from column
        // 0 with "M" typed, three of them reach column 3.
        for (int i = 0; i < 3; ++i) Tecla(g, Qt::Key_Return);
        EXPECT_EQ(Cursor(g), std::pair(3, 1));
        Tecla(g, Qt::Key_Return);
        EXPECT_EQ(Cursor(g), std::pair(0, 2));
        EXPECT_EQ(TextosPintados(g),
                  (std::vector<std::string>{"Variable destino|Variable origen|Condición|Texto extra", "M|||", "|||"}));
    }
    TformReem d(nullptr);
    d.show();
    TRejillaEdicion& g = *d.gridExp();
    g.IrA(0, 1, false);
    Teclear(g, QStringLiteral("EDAD"));
    Tecla(g, Qt::Key_Return);
    ASSERT_TRUE(g.Lista()->isVisible());
    // Esc closes the list without storing a type, which leaves the row with a target and no type
    // for the next check.
    Tecla(g, Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(Cursor(g), std::pair(2, 1)) << "Esc in the type list goes on to the value";
    // The type is empty, so the multiple column is skipped and the second Enter already leaves the
    // row's last reachable cell.
    g.IrA(3, 1, false);
    Tecla(g, Qt::Key_Return);
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(Cursor(g), std::pair(0, 1)) << "a target without its type: no new row";
    EXPECT_EQ(d.Rejilla().Filas(), 2);
    // Opens the type list and accepts its first entry. With a type in place, the two Enters after
    // it pass the value and the condition and start row 2.
    g.IrA(1, 1, false);
    Tecla(g, Qt::Key_Return);
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(Cursor(g), std::pair(2, 1));
    Tecla(g, Qt::Key_Return);
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(Cursor(g), std::pair(0, 2));
    EXPECT_EQ(TextosPintados(g)[1], "EDAD|Categoría/Nominal|||");
}

// Copy, paste and duplicate in both dialogs: the copy carries five fields a
// row and never the entry row; a paste inserts its lines at the current row
// (the selected rows removed first) and warns in each dialog's words of a
// first line of more than five fields; F2, editing or not, duplicates.
TEST_F(ReemUi, CopyPasteAndDuplicateWorkOnTheRowsAsShown) {
    // One case for each dialog. The steps are the same for both; only the rows, the copied text,
    // the warning and the number of columns differ.
    struct Caso {
        const char* dialogo;
        std::function<std::unique_ptr<TDialogoRejillaReemplazo>()> crear;
        std::vector<std::vector<std::string>> filas;
        std::string copiado;
        std::string aviso;
        std::vector<std::string> pegado;  // the rows after the wide paste, the entry row left out
    };
    // The accumulation dialog has four columns but copies five fields a row, so its line ends with
    // an empty field, a tab before the line break.
    const std::vector<Caso> casos = {
        {"Reemplazar", [] { return std::make_unique<TformReem>(nullptr); },
         {{"EDAD", "Numérica métrica", "5", "SEXO=1", ""}, {"P1", "Múltiple", "3", "", "+"}},
         "EDAD\tNumérica métrica\t5\tSEXO=1\t\r\nP1\tMúltiple\t3\t\t+\r\n",
         "Reemplazar|El número de columnas en el portapapeles excede el número de columnas de la \r"
         "rejilla, por lo que será recortado.",
         {"A|Numérica métrica|1|EDAD>1|", "B|x|||", "EDAD|Numérica métrica|5|SEXO=1|", "P1|Múltiple|3||+"}},
        {"Reemplazar por acumulación", [] { return std::make_unique<TformReemGan>(nullptr); },
         {{"M", "P1", "SEXO=2", "Extra"}},
         "M\tP1\tSEXO=2\tExtra\t\r\n",
         "Reemplazar por acumulación|El número de columnas en el portapapeles excede el número de columnas de la "
         "rejilla.\r Por lo tanto será recortado.",
         {"A|Numérica métrica|1|EDAD>1", "B|x||", "M|P1|SEXO=2|Extra"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogo);
        const std::unique_ptr<TDialogoRejillaReemplazo> d = caso.crear();
        d->show();
        TRejillaEdicion& g = *d->gridExp();
        EXPECT_FALSE(d->Boton("btnDuplicar")->isVisible()) << "the button only in the calculation-centre mode";
        // Empties the clipboard so that text left by the case before cannot be mistaken for a copy
        // or be pasted.
        CopiarTexto("");
        d->Boton("btnCopiar")->click();
        EXPECT_EQ(TextoCopiado(), "") << "the entry row alone copies nothing";
        d->Boton("btnPegar")->click();
        // Both dialogs use the title "Reemplazar" for this message, unlike the warning on width,
        // which carries each one's own.
        EXPECT_EQ(Errores().back(), "Reemplazar|El portapapeles no contiene texto");

        Escribir(*d, caso.filas);
        d->Boton("btnCopiar")->click();
        EXPECT_EQ(TextoCopiado(), caso.copiado);
        const std::vector<std::string> copiadas = TextosCeldas(g);

        // The first line has six fields, one over the limit, so "sobra" is dropped. The second has
        // two and is filled up with empty cells; its "x" is taken as it comes, though it is no
        // type of the list.
        CopiarTexto("A\tNumérica métrica\t1\tEDAD>1\t\tsobra\r\nB\tx\r\n");
        // Nothing is selected, so the lines go in above row 1 and the loaded rows move down.
        g.IrA(0, 1, false);
        TeclaControl(g, Qt::Key_V);
        EXPECT_EQ(Errores().back(), caso.aviso);
        std::vector<std::string> filas = TextosPintados(g);
        // Two more than the pasted and loaded rows: the headings and the entry row, which the next
        // check trims from both ends.
        ASSERT_EQ(filas.size(), caso.pegado.size() + 2);
        EXPECT_EQ(std::vector<std::string>(filas.begin() + 1, filas.end() - 1), caso.pegado);
        EXPECT_EQ(Cursor(g), std::pair(0, 1));

        // Over the two pasted rows selected, one line takes their place.
        g.SetSelection({0, 1, 2, 2});
        CopiarTexto("C\tD\r\n");
        d->Boton("btnPegar")->click();
        filas = TextosCeldas(g);
        ASSERT_EQ(filas.size(), copiadas.size() + 1);
        // Only the first cells are compared, as the number of empty ones after them depends on the
        // dialog.
        EXPECT_EQ(filas[1].substr(0, 4), "C|D|");
        EXPECT_EQ(std::vector<std::string>(filas.begin() + 2, filas.end()),
                  std::vector<std::string>(copiadas.begin() + 1, copiadas.end()));

        // F2 on the grid, then with a value typed and not yet stored.
        g.IrA(2, 1, false);
        Tecla(g, Qt::Key_F2);
        filas = TextosPintados(g);
        ASSERT_EQ(filas.size(), copiadas.size() + 2);
        // The last row is the entry row, so these are the two filled rows before it. The cursor is
        // on row 1, but it is the last filled row that gets repeated.
        EXPECT_EQ(filas[filas.size() - 2], filas[filas.size() - 3]);
        g.IrA(2, 1, false);
        Teclear(g, QStringLiteral("9"));
        ASSERT_TRUE(g.EditorAbierto());
        Tecla(g, Qt::Key_F2);
        filas = TextosPintados(g);
        ASSERT_EQ(filas.size(), copiadas.size() + 3);
        EXPECT_EQ(filas[1].substr(0, 6), "C|D|9|") << "the typed value is kept";
        TeclaControl(g, Qt::Key_C);
        EXPECT_EQ(TextoCopiado().substr(0, 6), "C\tD\t9\t");
    }
    // The mode lives in the workspace that all dialogs share. It is set before the dialog is built
    // and put back at the end so that later tests do not run in it.
    CurrentWorkspace().ModoCentroCalculo = true;
    TformReemGan centro(nullptr);
    centro.show();
    EXPECT_TRUE(centro.Boton("btnDuplicar")->isVisible());
    CurrentWorkspace().ModoCentroCalculo = false;
}

// "Códigos" is offered on a condition cell with codes selected, nowhere else.
TEST_F(ReemUi, TheCodesButtonIsEnabledOnAConditionCellWithCodesSelected) {
    ASSERT_GE(VariablePorIndice(sexo_)->Objeto->AnadirCodigo("Hombre", "1"), 0);
    TformReem d(nullptr);
    d.show();
    d.listboxVar()->setCurrentRow(1);
    ASSERT_EQ(d.listboxCod()->count(), 1);
    const struct {
        int columna;
        bool seleccion;
        bool habilitado;
    } casos[] = {{3, false, false}, {3, true, true}, {2, true, false}, {4, true, false}, {0, false, false}};
    for (const auto& c : casos) {
        d.listboxCod()->item(0)->setSelected(c.seleccion);
        d.gridExp()->IrA(c.columna, 1, false);
        EXPECT_EQ(d.Boton("btnSubCod")->isEnabled(), c.habilitado) << c.columna << " " << c.seleccion;
    }
    // From here on the cursor stays put, so the button must follow changes in the list and not
    // just moves in the grid.
    d.gridExp()->IrA(3, 1, false);
    d.listboxCod()->item(0)->setSelected(true);
    EXPECT_TRUE(d.Boton("btnSubCod")->isEnabled());
    d.listboxCod()->clearSelection();
    EXPECT_FALSE(d.Boton("btnSubCod")->isEnabled()) << "the selection cleared on the same cell";
    d.listboxCod()->item(0)->setSelected(true);
    d.listboxVar()->setCurrentRow(0);
    EXPECT_FALSE(d.Boton("btnSubCod")->isEnabled()) << "another variable's codes, none selected";
}

// The type list and the editor laid over a cell follow it while the grid
// scrolls, hide while it is out of view and come back with what they held.
TEST_F(ReemUi, TheListAndTheEditorOverACellFollowItWhileTheGridScrolls) {
    TformReem d(nullptr);
    d.show();
    std::vector<std::vector<std::string>> filas;
    // Forty rows, more than the window can show, so that there is something to scroll; the data
    // row of V0 is row 1, which puts V2 on row 3.
    for (int i = 0; i < 40; ++i) filas.push_back({"V" + std::to_string(i), "Numérica métrica", "1", "", ""});
    Escribir(d, filas);
    // Lets pending layout work finish before the scroll range is read.
    QApplication::processEvents();
    TRejillaEdicion& g = *d.gridExp();
    QScrollBar& barra = *g.verticalScrollBar();
    ASSERT_GT(barra.maximum(), 10);
    const QComboBox& lista = *g.Lista();
    // Takes the row first, the reverse of IrA. The rectangle depends on the scroll position, so it
    // is asked for again after each move of the bar.
    const auto celda = [&](int fila, int columna) { return g.visualRect(g.model()->index(fila, columna)); };

    // Column 1, row 3: the type cell of V2.
    g.IrA(1, 3, false);
    Tecla(g, Qt::Key_Return);
    ASSERT_TRUE(lista.isVisible());
    barra.setValue(2);
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.geometry(), celda(3, 1));
    // QRect's bottom() is the last pixel inside the rectangle, hence the + 1 to reach the top of
    // the next row.
    EXPECT_EQ(lista.geometry().top(), celda(2, 1).bottom() + 1) << "row 3 is the second row in view";
    barra.setValue(10);
    EXPECT_FALSE(lista.isVisible()) << "its cell is out of view";
    barra.setValue(0);
    ASSERT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.geometry(), celda(3, 1));
    // The list opened on the cell's own type, the third entry, and still stands there after being
    // hidden, so two steps up give the first one.
    Tecla(g, Qt::Key_Up);
    Tecla(g, Qt::Key_Up);
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(TextosPintados(g)[3], "V2|Categoría/Nominal|1||");

    // Enter went on to the value's editor, which holds what is typed there.
    ASSERT_TRUE(g.Editor()->isVisible());
    // The editor opened on the value "1" and the digit is added after it, which makes 17, not 7.
    Teclear(g, QStringLiteral("7"));
    barra.setValue(1);
    EXPECT_EQ(g.Editor()->geometry(), celda(3, 2));
    // Scrolling away must only hide the editor: the typed digit is not stored or lost, as the
    // Enter after coming back shows.
    barra.setValue(12);
    EXPECT_FALSE(g.Editor()->isVisible());
    barra.setValue(0);
    ASSERT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(g.Editor()->geometry(), celda(3, 2));
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(TextosPintados(g)[3], "V2|Categoría/Nominal|17||");
}

// "Seleccionar datos" that leaves no active record says so in each dialog's
// words, under "Reemplazar".
TEST_F(ReemUi, SelectingDataThatLeavesNoRecordSaysSoInEachDialogsWords) {
    // The oldest record is 40, so no record passes.
    Seleccionar("EDAD>100", "Ninguno");
    const struct {
        std::function<std::unique_ptr<TDialogoRejillaReemplazo>()> crear;
        const char* mensaje;
    } casos[] = {
        {[] { return std::make_unique<TformReem>(nullptr); },
         "Reemplazar|No se pueden reemplazar datos ya que No hay registros de datos activos"},
        {[] { return std::make_unique<TformReemGan>(nullptr); },
         "Reemplazar|No se pueden reemplazar datos ya que no hay registros de datos activos"},
    };
    for (const auto& caso : casos) {
        const std::unique_ptr<TDialogoRejillaReemplazo> d = caso.crear();
        d->show();
        bool abierto = false;
        // Must be set before the click, because a modal dialog runs inside it and click() would
        // not return. Rejecting leaves the empty selection as it was, and the flag proves that the
        // window did open.
        AlAbrirModal([&](QWidget* w) {
            abierto = true;
            static_cast<QDialog*>(w)->reject();
        });
        d->Boton("btnSelDat")->click();
        EXPECT_TRUE(abierto);
        EXPECT_EQ(Errores().back(), caso.mensaje);
    }
}

TEST_F(ReemUi, ARefusedAcceptKeepsTheDialogOpenOnTheCellAtFaultAndTheStudyUnchanged) {
    TformReem d(nullptr);
    d.show();
    // The first row is valid and only the second has a broken condition. That NUEVA is still
    // absent afterwards shows that the rows are all checked before any variable is made.
    Escribir(d, {{"NUEVA", "Numérica métrica", "1", "", ""}, {"OTRA", "Numérica métrica", "2", "EDAD>", ""}});
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Reemplazar|La expresión lógica EDAD> no es correcta");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    // Column 3 of row 2 is the condition of the second data row.
    EXPECT_EQ(d.gridExp()->currentColumn(), 3);
    EXPECT_EQ(d.gridExp()->currentRow(), 2);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "SEXO", "P1", "VIR"}));
    d.btnRestClick();
    // Only the headings and an empty entry row are left.
    EXPECT_EQ(d.Rejilla().Filas(), 2);
    EXPECT_EQ(d.gridExp()->Cells(0, 1), "");
}

// "Reemplazar por acumulación": the logical calculator, offered only on a
// condition cell, writes its condition there and goes on to the next row.
TEST_F(ReemUi, TheAccumulationsCalculatorFillsTheConditionCellAndMovesToTheNextRow) {
    TformReemGan g(nullptr);
    g.show();
    Escribir(g, {{"M", "P1", "", ""}});
    // The calculator is tied to column 2, this dialog's condition; in "Reemplazar" the condition
    // is column 3.
    g.gridExp()->IrA(1, 1, false);
    EXPECT_FALSE(g.btnCalc()->isEnabled());
    g.gridExp()->IrA(2, 1, false);
    ASSERT_TRUE(g.btnCalc()->isEnabled());
    bool abierto = false;
    AlAbrirModal([&](QWidget* w) {
        abierto = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculadora lógica"));
        auto* editor = w->findChild<QPlainTextEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->toPlainText(), QString()) << "the calculator starts empty";
        // The two spaces at the end must not reach the cell, which is checked as "SEXO=2".
        editor->setPlainText(QStringLiteral("SEXO=2  "));
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Aceptar")) b->click();
    });
    g.btnCalc()->click();
    ASSERT_TRUE(abierto);
    EXPECT_EQ(Fila(g, 1, 4), (std::vector<std::string>{"M", "P1", "SEXO=2", ""}));
    EXPECT_EQ(std::pair(g.gridExp()->currentColumn(), g.gridExp()->currentRow()), std::pair(0, 2));
    EXPECT_FALSE(g.btnCalc()->isEnabled());
    g.btnAceptarClick();
    EXPECT_EQ(g.result(), QDialog::Accepted) << (Errores().empty() ? "" : Errores().back());
    // Only the second record has SEXO 2 and takes P1's "2;3"; the others get "-", not an empty
    // value.
    EXPECT_EQ(Columna(IndiceVariable("M")), (std::vector<std::string>{"-", "2;3", "-"}));
}

TEST_F(ReemUi, EachDialogRefusesTheOthersRepeatLastFile) {
    CurrentWorkspace().ModoCentroCalculo = true;
    {
        TformReem d(nullptr);
        // An existing variable needs no type in its row. Accepting it leaves the file that the
        // other dialog then refuses.
        Escribir(d, {{"EDAD", "", "5", "SEXO=1", ""}});
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Columna(edad_), (std::vector<std::string>{"5", "30", "5"}));
    {
        TformReemGan g(nullptr);
        g.show();
        EXPECT_TRUE(g.Boton("btnRep")->isVisible());
        g.btnRepClick();
        EXPECT_NE(Errores().back().find("no contiene información de reemplazar"), std::string::npos);
        // This accept replaces the file, so the order of the blocks matters: the last dialog must
        // find one left by the accumulation.
        Escribir(g, {{"M", "P1", "", ""}});
        g.CheckBorrado()->setChecked(true);
        g.btnAceptarClick();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    }
    // Both refusals contain the same words, so only the count shows that the second one is new.
    const std::size_t errores = Errores().size();
    TformReem otra(nullptr);
    otra.btnRepClick();
    EXPECT_EQ(Errores().size(), errores + 1);
    EXPECT_NE(Errores().back().find("no contiene información de reemplazar"), std::string::npos);
    CurrentWorkspace().ModoCentroCalculo = false;
}

TEST_F(ReemUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TformReem d(nullptr);
        // "[EDAD]" takes each record's own age: X becomes 20 and 40 where SEXO is 1 and stays
        // empty in the second record. P1 exists, so its type is left blank, and "+" adds the 9 to
        // its codes.
        Escribir(d, {{"X", "Numérica ordinal", "[EDAD]", "SEXO=1", ""}, {"P1", "", "9", "", "+"}});
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        TformReemGan g(nullptr);
        Escribir(g, {{"M", "P1", "SEXO=2", "Acumulada"}});
        g.btnAceptarClick();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> x = Columna(IndiceVariable("X"));
    const std::vector<std::string> p1 = Columna(p1_);
    const std::vector<std::string> m = Columna(IndiceVariable("M"));
    EXPECT_EQ(x, (std::vector<std::string>{"20", "", "40"}));
    EXPECT_EQ(p1, (std::vector<std::string>{"1;9", "2;3;9", "9"}));
    // M holds "2;3;9", with the 9 that the first dialog added to P1. The two steps therefore
    // depend on their order, which both replays have to keep.
    EXPECT_EQ(m, (std::vector<std::string>{"-", "2;3;9", "-"}));
    // The label given, marked on release as made while the structure was held.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("M"))->Objeto->Texto(), "*Acumulada");
    // Removes both new variables, so that the replay has to create them, and restores P1. Each
    // index is looked up by name just before its removal, so a shift caused by the one before does
    // no harm.
    const auto reponer = [&] {
        EliminarVariable(IndiceVariable("M"));
        EliminarVariable(IndiceVariable("X"));
        Valores(p1_, {"1", "2;3", ""});
    };

    // The interpreter runs both.
    reponer();
    const ResultadoMacro macro = EjecutarMacro(libreria);
    EXPECT_TRUE(macro.completa) << MensajeParada(macro);
    EXPECT_EQ(Columna(IndiceVariable("X")), x);
    EXPECT_EQ(Columna(p1_), p1);
    EXPECT_EQ(Columna(IndiceVariable("M")), m);

    reponer();
    // Stops the test here if an action is missing, since both positions are read and replayed
    // below.
    ASSERT_EQ(historico_->Acciones().size(), 2u);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Reemplazar datos");
    EXPECT_EQ(historico_->Acciones()[1].codigo, 32);
    // The positions are given in the order of the work by hand, for the accumulation reads the P1
    // that the first action changes.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0, 1});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("X")), x);
    EXPECT_EQ(Columna(p1_), p1);
    EXPECT_EQ(Columna(IndiceVariable("M")), m);
}

}  // namespace
