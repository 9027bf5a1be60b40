// "Calcular variables" as a person uses it: the grid and lists it shows, the
// builders, paste, a refused accept that keeps the dialog open on the cell at
// fault, and an accept by hand that replays as a macro step and from the
// history on another study with the same result.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRCalVar.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// Rows of variable, expression and condition are put in the dialog's grid by loading, by the
// builder buttons or by pasting, and an accept checks them and computes the variables. The tests
// read the grid back, see that a refused accept changes nothing in the study, and replay an
// accepted one as a macro and from the history through the factory registered here. While it
// exists the dialog holds the structure lock, so the tests close its scope before checking that
// the lock is gone. Both replays start from a study built anew, so their result cannot be left
// over from the run by hand.
const RegistroVentanaPrueba kCalVar("TformCalVar", [](ContextoVentana& c) { return std::make_unique<TformCalVar>(&c.Principal()); });

class CalVarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Estudio({1, 2, 3, 4});
    }
    // Q numeric metric over the values, SEXO categorical with two codes, a virtual one.
    void Estudio(const std::vector<int>& valores) {
        // Called again in the middle of a test, so the current study is released before a new one
        // is made; the compiler and the file name are then set once more for it.
        if (EntradaEstudioActual()) LiberarEstudios();
        CrearEstudio();
        InstalarCompiladorCompartido();
        EstudioActual().NombreFichero = "/datos/ola1.kcx";
        // Creation order fixes the indexes: Q 0, SEXO 1, VIR 2, so the first variable computed is
        // column 3.
        const int q = Variable("Q", 3);
        const int sexo = Variable("SEXO", 1);
        E().Variable(sexo)->AnadirCodigo("Hombre", "1");
        E().Variable(sexo)->AnadirCodigo("Mujer", "2");
        Variable("VIR", 14);
        std::vector<std::string> q_, s_;
        for (std::size_t i = 0; i < valores.size(); ++i) {
            q_.push_back(std::to_string(valores[i]));
            // Codes alternate from record 0: records 0 and 2 get 1 (Hombre), records 1 and 3 get 2
            // (Mujer).
            s_.push_back(i % 2 ? "2" : "1");
        }
        Valores(q, q_);
        Valores(sexo, s_);
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Rows typed into the dialog's grid.
    static void Escribir(TformCalVar& d, const std::vector<TFilaCalVar>& filas) {
        // The rows go into the grid's data without passing through the keyboard, so the view has
        // to be refreshed afterwards.
        d.Rejilla().Cargar(filas);
        d.gridExp()->Refrescar();
    }
};

TEST_F(CalVarUi, TheDialogShowsTheGridHeaderTheVariablesAndTheCodesOfTheFirst) {
    TformCalVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Calcular variables");
    EXPECT_EQ(d.gridExp()->Cells(0, 0), "Variable");
    EXPECT_EQ(d.gridExp()->Cells(1, 0), "Expresión");
    EXPECT_EQ(d.gridExp()->Cells(2, 0), "Condición");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"Q", "SEXO"}));  // no virtual variable
    EXPECT_EQ(d.listboxVar()->currentRow(), 0);
    d.listboxVar()->setCurrentRow(1);
    // Label and value share one item, separated by a tab.
    EXPECT_EQ(Textos(*d.listboxCod()), (std::vector<std::string>{"Hombre\t1", "Mujer\t2"}));
    EXPECT_GT(d.listboxFun()->count(), 10);
    EXPECT_FALSE(d.Boton("btnRep")->isVisible());  // not in the calculation-centre mode
    EXPECT_TRUE(EstructuraBloqueada());
}

TEST_F(CalVarUi, BuildersFillTheCurrentCell) {
    TformCalVar d(nullptr);
    d.show();
    // Column first, then row, as in Cells; row 0 is the header, so row 1 is the first one to fill.
    d.gridExp()->IrA(0, 1, false);
    d.btnTeclaClick(" + ");  // nothing in the name column
    d.listboxVar()->setCurrentRow(0);
    d.listboxVarDblClick();
    // Exactly Q: the operator pressed before it left nothing in the name column.
    EXPECT_EQ(d.gridExp()->Cells(0, 1), "Q");
    d.gridExp()->IrA(1, 1, false);
    d.listboxVarDblClick();
    d.btnTeclaClick(" * ");
    d.btnTeclaClick("2");
    EXPECT_EQ(d.gridExp()->Cells(1, 1), "Q * 2");
    d.gridExp()->IrA(2, 1, false);
    d.listboxVar()->setCurrentRow(1);
    d.listboxCod()->item(0)->setSelected(true);
    d.listboxCod()->item(1)->setSelected(true);
    // Two selected codes are joined with a semicolon inside parentheses after the current
    // variable's name.
    d.btnSubCodClick();
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "SEXO=(1;2)");
    d.btnBorrarClick();
    // The delete button takes away one character from the end, here the closing parenthesis, and
    // not the whole condition.
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "SEXO=(1;2");
}

TEST_F(CalVarUi, APasteWiderThanTheGridSaysSoAndKeepsThreeColumns) {
    TformCalVar d(nullptr);
    d.show();
    // Four fields against three columns in the first line; the second ends in a tab, so its
    // condition is empty.
    CopiarTexto("R\tQ+1\tSEXO=1\textra\r\nS\tQ*2\t\r\n");
    d.btnPegarClick();
    // The message does not stop the paste: the rows arrive cut to three columns.
    EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|El número de columnas en el portapapeles excede el "
                                                  "número de columnas de la rejilla,\rpor lo que será recortado."});
    EXPECT_EQ(d.gridExp()->Cells(0, 1), "R");
    EXPECT_EQ(d.gridExp()->Cells(2, 1), "SEXO=1");
    EXPECT_EQ(d.gridExp()->Cells(1, 2), "Q*2");
    d.btnCopiarClick();
    // The copy has three fields per row, keeps the empty condition as a final tab, and leaves out
    // the blank row at the end.
    EXPECT_EQ(TextoCopiado(), "R\tQ+1\tSEXO=1\r\nS\tQ*2\t\r\n");
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(d.gridExp(), &f2);  // F2 copies the row before the last into it
    EXPECT_EQ(d.gridExp()->Cells(1, 3), "Q*2");
    EXPECT_EQ(d.gridExp()->Cells(0, 3), "S");
}

TEST_F(CalVarUi, ARefusedAcceptKeepsTheDialogOpenOnTheCellAndTheStudyAsItWas) {
    // Set beforehand to see that the dialog leaves the busy mark off even when its accept was
    // refused.
    FijarProgramaOcupado(true);
    {
        TformCalVar d(nullptr);
        d.show();
        // The first row is valid and the fault is in the second, so a variable created before the
        // checks were finished would show.
        Escribir(d, {{"NUEVA", "Q", ""}, {"OTRA", "Q+1", "Q>"}});
        d.btnAceptarClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.isVisible());
        // The cell at fault: column 2 is the condition, and row 2 is the second row because the
        // header is row 0.
        EXPECT_EQ(d.gridExp()->currentColumn(), 2);
        EXPECT_EQ(d.gridExp()->currentRow(), 2);
        // Still Q, SEXO and VIR: NUEVA was not created although its own row is correct.
        EXPECT_EQ(NumVariables(), 3);
        EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|La expresión lógica Q> no es correcta"});
        // The refusal keeps the lock; it goes when the dialog is destroyed at the end of the
        // block.
        EXPECT_TRUE(EstructuraBloqueada());
    }
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_FALSE(ProgramaOcupado());
}

TEST_F(CalVarUi, AnAcceptByHandReplaysAsAMacroAndFromTheHistory) {
    const std::string libreria = Grabar();
    {
        TformCalVar d(nullptr);
        d.show();
        // The second row reads what the first has just computed, so the rows must run in order and
        // the same name may appear twice.
        Escribir(d, {{"R", "Q*10", "SEXO=1"}, {"R", "R+1", ""}});
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> aMano = Columna(3);
    // Record 0: Q is 1, times 10 is 10, plus 1 is 11. Record 2: 3 gives 30 and then 31. In records
    // 1 and 3 SEXO is 2, so R stays empty and adding 1 to an empty value leaves it empty.
    EXPECT_EQ(aMano, (std::vector<std::string>{"11", "", "31", ""}));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 6);

    // The new study has no R, so the replay has to create it and not just find it.
    Estudio({1, 2, 3, 4});
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(3), aMano);
    EXPECT_FALSE(EstructuraBloqueada());

    // Built anew once more, because the macro has just left its own R in the study.
    Estudio({1, 2, 3, 4});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(3), aMano);
    // Neither replay adds an entry of its own to the history.
    EXPECT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_FALSE(ProgramaOcupado());
}

}  // namespace
