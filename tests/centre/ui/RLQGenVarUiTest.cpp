// "Generación Automática de Variables R.L.Q." as a person uses it: the
// counts size and title the grids, Enter walks the fields, paste fills and
// grows a grid, and the accept, a settings file and the history make the
// variables.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "centre/ui/FRRLQGenVar.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"

namespace {

const RegistroVentanaPrueba kGenVar("TFormRLQGenVar",
                                    [](ContextoVentana& c) { return std::make_unique<TFormRLQGenVar>(&c.Principal()); });

class RLQGenVarUi : public TransformPrueba {
protected:
    static std::vector<std::string> Columna(const TStringGrid& g, int c) {
        std::vector<std::string> t;
        for (int f = 0; f < g.RowCount(); ++f) t.push_back(g.Cells(c, f));
        return t;
    }
    static void Enter(QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(RLQGenVarUi, CountsSizeTheGridsAndPasteFillsThem) {
    TFormRLQGenVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Generación Automática de Variables R.L.Q.");
    EXPECT_TRUE(d.OrdenSi() && !d.OrdenSi()->isChecked());
    EXPECT_FALSE(d.Vertical()->isChecked());
    d.eNumItems()->setText("2");
    d.eNumItemsExit();
    EXPECT_TRUE(d.gridItems()->isVisible());
    EXPECT_EQ(Columna(*d.gridItems(), 0), (std::vector<std::string>{"", "Item 1", "Item 2"}));
    EXPECT_EQ(d.gridItems()->Cells(1, 0), "Texto");
    EXPECT_EQ(d.gridItems()->currentRow(), 1);

    // From one cell, lines go down and the grid grows while its last row is full.
    QApplication::clipboard()->setText(QStringLiteral("Precio\r\nCalidad\r\n\r\nServicio\r\n"));
    d.gridItems()->setFocus();
    d.gridItems()->SetSelection({1, 1, 1, 1});
    d.btnPegarClick();
    EXPECT_EQ(Columna(*d.gridItems(), 1), (std::vector<std::string>{"Texto", "Precio", "Calidad", "Servicio", ""}));
    EXPECT_EQ(d.gridItems()->Cells(0, 4), "Item 4");
    // Over a rectangle, values fill it row by row.
    d.eNumMarcas()->setText("3");
    d.eNumMarcasExit();
    QApplication::clipboard()->setText(QStringLiteral("A\tB\tC"));
    d.gridMarcas()->setFocus();
    d.gridMarcas()->SetSelection({1, 1, 1, 2});
    d.btnPegarClick();
    EXPECT_EQ(Columna(*d.gridMarcas(), 1), (std::vector<std::string>{"Marca", "A", "B", ""}));
    EXPECT_EQ(Columna(*d.gridMarcas(), 0), (std::vector<std::string>{"", "Marca 1", "Marca 2", "Marca 3"}));

    d.gridItems()->SetSelection({1, 1, 1, 2});
    d.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Precio\r\nCalidad\r\n");

    // Enter walks the fields.
    d.eNumItems()->setFocus();
    Enter(d.eNumItems());
    EXPECT_EQ(d.focusWidget(), d.eNumMarcas());
    // Leaving the count sized the grid to it again.
    ASSERT_EQ(d.gridItems()->RowCount(), 3);
    d.gridItems()->setCurrentCell(1, 1);
    d.gridItems()->setFocus();
    Enter(d.gridItems());
    EXPECT_EQ(d.gridItems()->currentRow(), 2);
    d.gridItems()->setFocus();
    Enter(d.gridItems());
    EXPECT_EQ(d.focusWidget(), d.eNumMarcas());
}

TEST_F(RLQGenVarUi, TheAcceptMakesTheVariablesAndTheHistoryReplaysIt) {
    {
        TFormRLQGenVar d(nullptr);
        d.eNumItems()->setText("2");
        d.eNumItemsExit();
        d.eNumMarcas()->setText("2");
        d.eNumMarcasExit();
        d.gridItems()->SetCells(1, 1, "Precio");
        d.gridMarcas()->SetCells(1, 2, "Beta");
        d.Vertical()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"RLQ01_01_01", "RLQ01_01_02", "RLQ01_02_01", "RLQ01_02_02"}));
    EXPECT_TRUE(VariablePorIndice(2)->Objeto->Texto().ends_with("Beta - Precio"));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero), "<Texto Items>\nPrecio\n\n<Texto Marcas>\n\nBeta\n");

    // The entry run again makes the next generation from its texts.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Nombres().size(), 8U);
    EXPECT_EQ(Nombres()[4], "RLQ02_01_01");

    // A settings file fills the counts and grids.
    TFormRLQGenVar d(nullptr);
    ASSERT_TRUE(d.AbrirInformacion(historico_->Acciones()[0].fichero));
    EXPECT_EQ(d.eNumItems()->text().toStdString(), "2");
    EXPECT_EQ(Columna(*d.gridMarcas(), 1), (std::vector<std::string>{"Marca", "", "Beta"}));
    d.eNumItems()->setText("0");
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Generación Automática de Variables R.L.Q.|Número de ítems/marcas incorrecto");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

}  // namespace
