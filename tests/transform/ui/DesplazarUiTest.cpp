// "Desplazar variables" as a person uses it, and replayed by a macro and the
// history.
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRDesplazar.h"

namespace {

const RegistroVentanaPrueba kDesplazar("TformDesplazar", [](ContextoVentana& c) {
    return std::make_unique<TformDesplazar>(&c.Principal()); });

class DesplazarUi : public TransformPrueba {
protected:
    // Four records, with VENTAS at index 0, TOTAL at 1 and MES at 2. TOTAL gets no values and is
    // not among the variables the dialog offers.
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("VENTAS", 3), {"10", "20", "30", "40"});
        Variable("TOTAL", 13);
        Valores(Variable("MES", 5), {"ene", "feb", "mar", "abr"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
};

TEST_F(DesplazarUi, TheChosenVariablesGoOverUpToAHundredAndRestablecerBringsThemBack) {
    // VENTAS, MES and these 99 make 101 entries, one more than the limit of 100 that the test runs
    // into.
    for (int k = 0; k < 99; ++k) Variable("V" + std::to_string(k), 3);
    TformDesplazar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Desplazar variables");
    EXPECT_EQ(d.listboxVar()->count(), 101);
    EXPECT_EQ(Textos(*d.listboxVar())[1], "MES");
    EXPECT_EQ(d.editDes()->value(), 1);
    EXPECT_TRUE(d.radioAde()->isChecked());
    for (int i = 0; i < 100; ++i) d.listboxVar()->item(i)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(d.listboxDes()->count(), 100);
    // One entry is left after the first hundred went over. Sending it must give the notice and
    // leave the target list as it was, not cut it short or replace it.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "El máximo de variables que se pueden desplazar a la vez es 100");
    EXPECT_EQ(d.listboxDes()->count(), 100);
    // Distance and direction are moved away from their starting values, so that the reset can be
    // seen to restore 1 and forwards.
    d.editDes()->setValue(4);
    d.radioAtr()->setChecked(true);
    d.btnRestClick();
    EXPECT_EQ(d.listboxDes()->count(), 0);
    EXPECT_EQ(d.listboxVar()->count(), 101);
    EXPECT_EQ(d.editDes()->value(), 1);
    EXPECT_TRUE(d.radioAde()->isChecked());
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Desplazar variables|Debe seleccionar las variables a desplazar");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(DesplazarUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TformDesplazar d(nullptr);
        // MES is selected before VENTAS, and the target list shows that order is not kept: the
        // entries arrive as they stand in the source list.
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnDerClick();
        EXPECT_EQ(Textos(*d.listboxDes()), (std::vector<std::string>{"VENTAS", "MES"}));
        d.radioAtr()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"VENTAS", "TOTAL", "MES", "$VENTAS_1", "$MES_1"}));
    // Moving back by one gives each record the value of the next: 10, 20, 30, 40 becomes 20, 30,
    // 40 and an empty last value. This copy is the standard for both replays.
    const std::vector<std::string> ventas = Columna(3);
    EXPECT_EQ(ventas, (std::vector<std::string>{"20", "30", "40", ""}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"feb", "mar", "abr", ""}));
    EXPECT_NE(Leer(libreria).find("<MACRO desplazar>\nDESPLAZAR VARIABLES\n\nVariables a desplazar\nVENTAS\nMES\n#\n"),
              std::string::npos);

    // The macro runs on the study that already has the results, so it adds two more variables,
    // from five to seven, and takes the next free names, ending in _2.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    ASSERT_EQ(NumVariables(), 7);
    EXPECT_EQ(Nombres()[5], "$VENTAS_2");
    EXPECT_EQ(Columna(5), ventas);

    // The history still holds a single action after the macro has run, so index 0 is the shift
    // accepted by hand. Replaying it brings the count to nine.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(NumVariables(), 9);
    EXPECT_EQ(Nombres()[7], "$VENTAS_3");
    EXPECT_EQ(Columna(7), ventas);
}

}  // namespace
