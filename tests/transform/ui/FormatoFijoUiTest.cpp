// "Formato Fijo Decimales" as a person uses it: rows added from the list with
// the longest parts measured, the painted grid, the cursor on a refused cell,
// and the history replaying the accept.
#include <QLineEdit>
#include <algorithm>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRFormatFixeDec.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// Checks the fixed-decimals dialog on a study with one numeric variable that has decimals and one
// coded variable. Variables picked in the list become grid rows with measured widths and a
// proposed destination; accepting validates the grid and then creates the destinations. The tests
// cover a refused cell, the keyboard path through the grid editor, and a replay from the history,
// which needs the destination name to be free. The factory here ignores its context and builds the
// dialog without a parent.
const RegistroVentanaPrueba kFormatoFijo("TFormFormatFixeDec", [](ContextoVentana&) {
    return std::make_unique<TFormFormatFixeDec>(nullptr); });

// The texts a row of the grid shows.
std::vector<std::string> Fila(const TRejillaEdicion& grid, int fila) {
    std::vector<std::string> t;
    for (int c = 0; c < grid.ColCount(); ++c) t.push_back(grid.Cells(c, fila));
    return t;
}

class FormatoFijoUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        const int precio = Variable("PRECIO", 3);
        VariablePorIndice(precio)->Objeto->SetDecimales(2);
        // The widths come from different parts of these values: "123" gives 3 digits before the
        // comma and "25" gives 2 after it. The "-" has no digits to measure.
        Valores(precio, {"5,5", "123,25", "-"});
        Variable("ZONA", 1);
    }
};

TEST_F(FormatoFijoUi, RowsComeFromTheListWithTheLongestPartsAndARefusedCellIsEdited) {
    TFormFormatFixeDec d(nullptr);
    d.show();
    // Unlike the other transformation dialogs, this one leaves the structure unlocked while it is
    // open.
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(d.windowTitle().toStdString(), "Formato Fijo Decimales");
    // Only PRECIO is offered; ZONA, of type 1, is left out.
    ASSERT_EQ(d.lbVars()->count(), 1);
    d.lbVars()->item(0)->setSelected(true);
    d.btnVarColClick();
    // The item has to be selected again because adding a row clears the selection. The same
    // variable may be added twice, and the second row gets $PRECIO_2 although $PRECIO_1 so far
    // exists only in the grid.
    d.lbVars()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_FALSE(d.lbVars()->item(0)->isSelected());
    EXPECT_EQ(Fila(*d.grid(), 0), (std::vector<std::string>{"Variable", "Parte entera", "separador",
                                                                      "parte decimal", "destino"}));
    EXPECT_EQ(Fila(*d.grid(), 1), (std::vector<std::string>{"PRECIO", "3", ",", "2", "$PRECIO_1"}));
    EXPECT_EQ(Fila(*d.grid(), 2), (std::vector<std::string>{"PRECIO", "3", ",", "2", "$PRECIO_2"}));
    // The heading, the two variables and one further row; after a reset only the heading and that
    // further row remain, hence 2 below.
    EXPECT_EQ(d.grid()->RowCount(), 4);

    d.grid()->IrA(kColEntera, 2, true);
    // The text is only in the open editor when accept is pressed, so accept has to take it from
    // there to refuse it.
    d.grid()->Editor()->setText(QStringLiteral("x"));
    d.btnAceptarClick();
    ASSERT_FALSE(Errores().empty());
    EXPECT_EQ(Errores().back(), "Quorva Celvane V6|Valor incorrecto en parte entera");
    EXPECT_FALSE(d.Hecho());
    // The refusal comes before anything is created, even though row 1 was valid.
    EXPECT_EQ(NumVariables(), 2);
    EXPECT_TRUE(d.grid()->EditorAbierto());
    EXPECT_EQ(d.grid()->currentRow(), 2);
    EXPECT_EQ(d.grid()->currentColumn(), kColEntera);
    d.btnRestClick();
    EXPECT_EQ(d.grid()->RowCount(), 2);
}

TEST_F(FormatoFijoUi, TheEditorsKeysGoRoundTheRows) {
    TFormFormatFixeDec d(nullptr);
    d.show();
    d.lbVars()->item(0)->setSelected(true);
    d.btnVarColClick();
    TRejillaEdicion& g = *d.grid();
    const int ultima = g.RowCount() - 1;
    const int ultimaColumna = g.ColCount() - 1;
    const auto celda = [&g] { return std::pair{g.currentColumn(), g.currentRow()}; };
    // The steps form a chain: each starts in the cell where the one before ended, so reordering or
    // removing one changes what the rest should reach.
    struct Paso {
        int tecla;
        std::pair<int, int> llega;
    } pasos[] = {
        {Qt::Key_Up, {kColEntera, ultima}},          // from row 1 to the last row
        {Qt::Key_Down, {kColEntera, 1}},             // from the last row to row 1
        {Qt::Key_Left, {ultimaColumna, ultima}},     // the first columns to the last one of the row above
        {Qt::Key_Return, {kColVariable, 1}},         // the last cell to the first of row 1
        {Qt::Key_Return, {kColEntera, 1}},
    };
    g.IrA(kColEntera, 1, true);
    for (const Paso& p : pasos) {
        // With the cursor at the start of the text, Left leaves the cell instead of moving within
        // it.
        g.Editor()->setCursorPosition(0);
        EXPECT_TRUE(g.TeclaEditor(p.tecla, Qt::NoModifier)) << p.tecla;
        EXPECT_EQ(celda(), p.llega) << p.tecla;
        EXPECT_TRUE(g.EditorAbierto());
    }
}

TEST_F(FormatoFijoUi, TheHistoryReplaysWhatWasDoneByHand) {
    {
        // Never shown: the accept works on a dialog that is only built, as in a replay.
        TFormFormatFixeDec d(nullptr);
        d.lbVars()->item(0)->setSelected(true);
        d.btnVarColClick();
        d.btnAceptarClick();
        EXPECT_TRUE(d.Hecho());
    }
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"PRECIO", "ZONA", "$PRECIO_1"}));
    const std::vector<std::string> aMano = Columna(2);
    // With 3 whole digits and 2 decimals, "5,5" is padded to "005,50", "123,25" already fits, and
    // "-" passes through unchanged.
    EXPECT_EQ(aMano, (std::vector<std::string>{"005,50", "123,25", "-"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    // The destination is taken now: the replay is refused at its check.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_FALSE(h.completa);
    const std::vector<std::string> errores = Errores();
    EXPECT_NE(std::find(errores.begin(), errores.end(),
                        "Quorva Celvane V6|El nombre de la variable es incorrecto o no existe"),
              errores.end());
    // Frees the name $PRECIO_1, so the same action can now run to its end and put the new variable
    // at index 2 again.
    BorrarVariable(2);
    const ResultadoHistorico otra = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(otra.completa) << MensajeParadaHistorico(otra);
    ASSERT_EQ(NumVariables(), 3);
    EXPECT_EQ(Columna(2), aMano);
}

}  // namespace
