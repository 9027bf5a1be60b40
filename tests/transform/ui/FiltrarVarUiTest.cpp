// "Depurar variable" as a person uses it: the source and target with their
// type labels, the count line and every cell of the code table after an
// Apply, the refusals that keep the dialog open, the selection of its
// creation back at its close; and replayed by the macro interpreter and the
// history: the same target values as by hand.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/CodigoList.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRFiltrarVar.h"

namespace {

// Drives the variable-cleaning dialog over a four-record study, first through its widgets and then
// by replay. The fixture leaves EDAD<35 selected before each test, so both can check that the
// dialog lifts that selection while it works and puts it back at the end. The second test records
// a macro while the dialog is used by hand, then runs the macro and the history entry against the
// same target and compares the columns. This registration ties the window's name to a factory that
// builds it on the main window.
const RegistroVentanaPrueba kFiltrarVar("TFormFiltrarVar", [](ContextoVentana& c) {
    return std::make_unique<TFormFiltrarVar>(&c.Principal()); });

class FiltrarVarUi : public TransformPrueba {
protected:
    // The base fixture is set up first because the variables are created in its study. ZONA gets
    // codes 1 and 2 only, so its fourth value, 9, belongs to no code.
    void SetUp() override {
        TransformPrueba::SetUp();
        zona_ = Variable("ZONA", 1);
        edad_ = Variable("EDAD", 3);
        for (const auto& [e, d] : {std::pair{"Norte", "1"}, {"Sur", "2"}})
            ASSERT_GE(VariablePorIndice(zona_)->Objeto->AnadirCodigo(e, d), 0);
        Valores(zona_, {"1", "2", "1", "9"});
        Valores(edad_, {"20", "30", "10", "40"});
        // Selects 20, 30 and 10, that is 3 of the 4 records; 40 stays out, which lets a test tell
        // this selection from the full study.
        Seleccionar("EDAD<35", "");
    }
    // A cell without an item reads as an empty string, so a missing cell shows up as a mismatch
    // and not as a null pointer.
    static std::vector<std::string> Fila(const QTableWidget& g, int fila) {
        std::vector<std::string> r;
        for (int c = 0; c < g.columnCount(); ++c)
            r.push_back(g.item(fila, c) ? g.item(fila, c)->text().toStdString() : std::string());
        return r;
    }
    // Takes the expected label from the program's own function, so the tests compare types without
    // repeating their wording.
    static std::string Tipo(int tipo) {
        std::string t;
        TextoTipoVariable(tipo, t);
        return t;
    }
    // By hand: ZONA into a new variable under EDAD>=20, "Sur" becomes 5.
    static void Depurar(TFormFiltrarVar& d) {
        // The source is typed in lower case on purpose: the recorded macro later holds it as ZONA.
        d.comboVarOri()->setEditText(QStringLiteral("zona"));
        d.editFiltro()->setText(QStringLiteral("EDAD>=20"));
        ASSERT_TRUE(d.btnAplicarClick());
        // Row 1 is "Sur" and column 1 its new code; the "=" left in row 0 keeps "Norte" as it is.
        // The table has these rows only after the Apply.
        d.gridCod()->item(1, 1)->setText(QStringLiteral("5"));
        d.btnAceptarClick();
    }
    int zona_ = -1, edad_ = -1;
};

// The dialog lives in an inner block so that its destructor has run before the structure lock is
// checked.
TEST_F(FiltrarVarUi, TheApplyShowsTheCountsInEveryCellAndTheCloseGivesTheSelectionBack) {
    {
        TFormFiltrarVar d(nullptr);
        d.show();
        EXPECT_TRUE(ProgramaOcupado());
        EXPECT_TRUE(EstructuraBloqueada());
        // Opening the dialog lifts the selection: 4 records instead of the 3 under EDAD<35.
        EXPECT_EQ(NumRegistrosSeleccionados(), 4);
        EXPECT_EQ(d.gridCod()->rowCount(), 1);
        EXPECT_EQ(d.gridCod()->horizontalHeaderItem(3)->text().toStdString(), "Casos anterior");
        d.comboVarOri()->setEditText(QStringLiteral("zona"));
        EXPECT_EQ(d.comboVarDes()->currentText().toStdString(), "$ZONA_1");
        EXPECT_EQ(d.labelVarOri()->text().toStdString(), Tipo(1));
        EXPECT_TRUE(d.btnCamTip()->isEnabled());
        // The button goes round the types: one click leads from 1 to 2, and two more come back to
        // 1.
        d.btnCamTipClick();
        EXPECT_EQ(d.labelVarDes()->text().toStdString(), Tipo(2));
        d.btnCamTipClick();
        d.btnCamTipClick();
        EXPECT_EQ(d.labelVarDes()->text().toStdString(), Tipo(1));
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Depurar variable|Debe pulsar el botón de aplicar antes de aceptar");
        EXPECT_TRUE(d.isVisible());

        // EDAD>=25 keeps 30 and 40, hence 2 of 4. The 40 lies outside EDAD<35, so the filter is
        // applied to the whole study and not within the earlier selection.
        d.editFiltro()->setText(QStringLiteral("EDAD>=25"));
        ASSERT_TRUE(d.btnAplicarClick());
        EXPECT_EQ(d.labelCasos()->text().toStdString(), "Seleccionados 2 de 4, 50%");
        ASSERT_EQ(d.gridCod()->rowCount(), 2);
        // Columns are label, new code, cases under the filter, cases before it, and code. ZONA 1
        // belongs to ages 20 and 10, so "Norte" drops from 2 to 0; ZONA 2 goes with age 30, so
        // "Sur" keeps its 1.
        EXPECT_EQ(Fila(*d.gridCod(), 0), (std::vector<std::string>{"Norte", "=", "0", "2", "1"}));
        EXPECT_EQ(Fila(*d.gridCod(), 1), (std::vector<std::string>{"Sur", "=", "1", "1", "2"}));
        EXPECT_EQ(d.gridCod()->currentColumn(), 1);
        EXPECT_EQ(NumRegistrosSeleccionados(), 2);
        d.gridCod()->item(1, 1)->setText(QStringLiteral("2.5"));
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Depurar variable|El código 2.5 no es correcto");
        EXPECT_EQ(d.gridCod()->currentRow(), 1);
        EXPECT_TRUE(d.isVisible());
        // Closing is enough to clear the busy flag and restore the selection; the object itself is
        // still alive here.
        d.close();
        EXPECT_FALSE(ProgramaOcupado());
        EXPECT_EQ(CondicionSeleccion(), "EDAD<35");
        EXPECT_EQ(NumRegistrosSeleccionados(), 3);
    }
    EXPECT_FALSE(EstructuraBloqueada());
    // Neither refused accept created the target.
    EXPECT_EQ(NumVariables(), 2);
}

TEST_F(FiltrarVarUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TFormFiltrarVar d(nullptr);
        Depurar(d);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(CondicionSeleccion(), "EDAD<35");
    const int aMano = IndiceVariable("$ZONA_1");
    ASSERT_GE(aMano, 0);
    const std::vector<std::string> columna = Columna(aMano);
    // EDAD>=20 lets in records 1, 2 and 4. Record 1 keeps its 1, record 2 goes from 2 to 5, record
    // 3 (age 10) is outside the filter and gets "-", and record 4 holds the uncoded 9 and gets
    // "&".
    EXPECT_EQ(columna, (std::vector<std::string>{"1", "5", "-", "&"}));
    EXPECT_NE(Leer(libreria).find("<MACRO depura>\nDepurar variable\n\nVariable origen\nZONA\n\nVariable destino\n"
                                  "$ZONA_1\n\nFiltro\nEDAD>=20\n\nCódigos\n=\n5\n"),
              std::string::npos);

    // The answer is queued beforehand, since the question comes up in the middle of the run.
    shell_.AgregarRespuesta(kRespuestaSi);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // The settings name the target made by hand: it is overwritten after the question.
    EXPECT_EQ(NumVariables(), 3);
    EXPECT_EQ(Columna(aMano), columna);

    // Still one action after the macro has run: the one made by hand.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 18);
    // Codes and values are emptied first, so a matching column afterwards can only come from the
    // replay.
    VariablePorIndice(aMano)->Objeto->Codigos().Vaciar();
    for (int r = 0; r < 4; ++r) EscribirValor(r, aMano, "");
    shell_.AgregarRespuesta(kRespuestaSi);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(aMano), columna);
    EXPECT_EQ(VariablePorIndice(aMano)->Objeto->NumCodigos(), 2);
    EXPECT_EQ(CondicionSeleccion(), "EDAD<35");
}

}  // namespace
