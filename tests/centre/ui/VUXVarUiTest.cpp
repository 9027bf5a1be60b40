// "Agregar variables" of the VUX service as a person uses it: the variables
// offered, rows added with their defaults and removed, and the accept
// replayed by a macro and by the history.
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "centre/ui/FRVUXVar.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"

namespace {

const RegistroVentanaPrueba kVUX("TFormVUXVar",
                                 [](ContextoVentana& c) { return std::make_unique<TFormVUXVar>(&c.Principal()); });

class VUXVarUi : public TransformPrueba {
protected:
    // P5 is created first, so it has index 0 and heads the list, with NOMBRE after it. In both,
    // the first case holds "&", the value that the accept replaces with the row's code. MULT is
    // there to be left out of the list.
    void SetUp() override {
        TransformPrueba::SetUp();
        const int p = Variable("P5", 1);
        for (int c = 1; c <= 3; ++c) VariablePorIndice(p)->Objeto->AnadirCodigo(std::to_string(c), std::to_string(c));
        Valores(p, {"&", "2"});
        Valores(Variable("NOMBRE", 5), {"&", "x"});
        Variable("MULT", 2);
    }
    // Cells takes the column first and the row second, so this reads one row from left to right.
    // Row 0 is the heading.
    static std::vector<std::string> Fila(const TStringGrid& g, int f) {
        return {g.Cells(0, f), g.Cells(1, f), g.Cells(2, f)};
    }
};

TEST_F(VUXVarUi, RowsTakeTheirDefaultsAndEachVariableOnce) {
    TFormVUXVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Agregar variables");
    // Three variables exist but two are offered: MULT does not appear.
    ASSERT_EQ(d.listboxVar()->count(), 2);
    EXPECT_EQ(Fila(*d.gridVar(), 0), (std::vector<std::string>{"Variable", "Código", "Marca"}));
    // A grid without variables still has two rows, the heading and one blank row.
    EXPECT_EQ(d.gridVar()->RowCount(), 2);
    // The items are selected in reverse, yet the rows come out in list order, P5 before NOMBRE.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // Adding P5 a second time must leave the grid as it is: the heading and two variables make
    // three rows, not four.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    ASSERT_EQ(d.gridVar()->RowCount(), 3);
    // Both rows start with code 99, but the default mark depends on the variable: "0" for P5 and a
    // blank for NOMBRE.
    EXPECT_EQ(Fila(*d.gridVar(), 1), (std::vector<std::string>{"P5", "99", "0"}));
    EXPECT_EQ(Fila(*d.gridVar(), 2), (std::vector<std::string>{"NOMBRE", "99", " "}));
    // item takes the row first, the opposite of Cells. The name in column 0 is fixed, while the
    // code in column 1 can be typed over.
    EXPECT_FALSE(d.gridVar()->item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(d.gridVar()->item(1, 1)->flags() & Qt::ItemIsEditable);
    // Removing acts on the current row. With P5 gone from row 1, NOMBRE moves up into its place.
    d.gridVar()->setCurrentCell(1, 1);
    d.btnColVarClick();
    EXPECT_EQ(Fila(*d.gridVar(), 1), (std::vector<std::string>{"NOMBRE", "99", " "}));
    // Removing the last variable empties its row instead of deleting it, which brings back the
    // blank row of a new dialog.
    d.gridVar()->setCurrentCell(1, 1);
    d.btnColVarClick();
    EXPECT_EQ(d.gridVar()->RowCount(), 2);
    EXPECT_EQ(Fila(*d.gridVar(), 1), (std::vector<std::string>{"", "", ""}));
    // The blank row does not count as a variable, so the accept is refused with a message.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Agregar variables|No hay variables seleccionadas");
}

TEST_F(VUXVarUi, AMacroAndTheHistoryReplayTheAccept) {
    // Recording has to be on before the accept and is stopped after the dialog is gone, so the
    // library holds just this one use of it.
    const std::string libreria = Grabar();
    {
        TFormVUXVar d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        d.gridVar()->SetCells(1, 1, "9");
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    // The accept turned the "&" of the first case into the typed code 9 and left the valid 2
    // alone.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"9", "2"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const std::string fichero = historico_->Acciones()[0].fichero;

    // Replayed on a fresh variable of the same name.
    const auto Nueva = [&] {
        BorrarVariable(IndiceVariable("P5"));
        const int p = Variable("P5", 1);
        for (int c = 1; c <= 3; ++c) VariablePorIndice(p)->Objeto->AnadirCodigo(std::to_string(c), std::to_string(c));
        Valores(p, {"2", "&"});
        return p;
    };
    int p = Nueva();
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(p), (std::vector<std::string>{"2", "9"}));
    p = Nueva();
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(p), (std::vector<std::string>{"2", "9"}));
    // Codes 1 to 3 take positions 0 to 2, so position 3 is the code that the accept added,
    // labelled "NC".
    EXPECT_EQ(VariablePorIndice(p)->Objeto->EtiquetaCodigo(3), "NC");

    // The text kept by the history also opens in a new dialog and restores the edited code 9
    // instead of the default 99.
    TFormVUXVar leido(nullptr);
    ASSERT_TRUE(leido.AbrirInformacion(fichero));
    EXPECT_EQ(Fila(*leido.gridVar(), 1), (std::vector<std::string>{"P5", "9", "0"}));
}

}  // namespace
