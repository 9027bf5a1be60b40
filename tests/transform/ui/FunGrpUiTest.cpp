// "Calcular en grupo de registros" as a person uses it, and replayed by the
// macro interpreter and the history: the same variables and values as by
// hand, and the new study written again without asking for its file.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "study/FicheroEstudio.h"
#include "transform/ui/FRFunGrpDlg.h"

namespace {

// Checks the dialog that computes functions over groups of records, with HOGAR as the group and
// INGRESO and EDAD as the variables computed. One test covers the choosing of variables and the
// reset, one the results written as new variables, and one the results written to a new study
// file. The last two record a macro by hand and replay both macro and history, comparing with the
// values made by hand. The file selector is replaced by a counting function, which shows that
// replays take the path from the recording.
const RegistroVentanaPrueba kFunGrp("TformFunGrpDlg", [](ContextoVentana& c) {
    return std::make_unique<TformFunGrpDlg>(&c.Principal()); });

class FunGrpUi : public TransformPrueba {
protected:
    // Three groups: a (records 0 and 2), b (1 and 3) and c (4). The empty INGRESO in group b shows
    // how a missing value is treated in sums and counts.
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("HOGAR", 5), {"a", "b", "a", "b", "c"});
        Valores(Variable("EDAD", 3), {"30", "8", "40", "12", "50"});
        Valores(Variable("INGRESO", 3), {"100", "", "300", "50", "7"});
    }
    void TearDown() override {
        // The selector set by a test captures that test's local variables by reference, so it must
        // not stay installed after the test ends.
        FijarSelectorInformacion({});
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // HOGAR as the group, then INGRESO and EDAD to compute, selected in that order.
    static void Elegir(TformFunGrpDlg& d) {
        // Positions are those of the study: 0 HOGAR, 1 EDAD, 2 INGRESO. Choosing does not remove
        // entries from the list, so they hold for the whole helper. Selecting 2 before 1 makes
        // INGRESO the first variable computed.
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        d.listboxVar()->item(2)->setSelected(true);
        d.listboxVar()->item(1)->setSelected(true);
        d.btnSelVarCalClick();
    }
};

TEST_F(FunGrpUi, TheGroupVariableIsTheEarliestSelectedAndTheIdentificationsExcludeEachOther) {
    TformFunGrpDlg d(nullptr);
    d.show();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(d.windowTitle().toStdString(), "Calcular en grupo de registros");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"HOGAR", "EDAD", "INGRESO"}));
    EXPECT_TRUE(d.Casilla("CheckIdent")->isChecked());
    EXPECT_TRUE(d.RadioSal(0)->isChecked());
    EXPECT_EQ(d.EditPlantVar()->text().toStdString(), "VARGRP");
    EXPECT_FALSE(d.CheckGrpCal()->isEnabled());
    // EDAD is selected before HOGAR although it stands lower in the list, so it becomes the group.
    // Only EDAD is then deselected, and HOGAR, still selected, is what the next button takes over.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(d.EditVarGrp()->text().toStdString(), "EDAD");
    EXPECT_FALSE(d.listboxVar()->item(1)->isSelected());
    d.btnSelVarCalClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"HOGAR"}));
    // HOGAR is already among the variables to compute, so it is refused as the group and EDAD
    // stays.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "Variable ya seleccionada");
    EXPECT_EQ(d.EditVarGrp()->text().toStdString(), "EDAD");
    // Uses click() because it acts as a user does, including the clicked signal; ticking either
    // box clears the other.
    d.Casilla("CheckIdentCod")->click();
    EXPECT_FALSE(d.Casilla("CheckIdent")->isChecked());
    d.Casilla("CheckIdent")->click();
    EXPECT_FALSE(d.Casilla("CheckIdentCod")->isChecked());
    d.EditConSel()->setText(QStringLiteral("EDAD>1"));
    d.btnRestClick();
    EXPECT_TRUE(d.EditVarGrp()->text().isEmpty());
    EXPECT_TRUE(Textos(*d.listboxCol()).empty());
    EXPECT_TRUE(d.EditConSel()->text().isEmpty());
    // After the reset there is no group variable, so accepting is refused.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Calcular en grupo de registros|No hay variable de grupo o es incorrecta");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(FunGrpUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TformFunGrpDlg d(nullptr);
        Elegir(d);
        // The identification starts ticked. With it off, the new variables are just two functions
        // for two variables, four in all.
        d.Casilla("CheckIdent")->setChecked(false);
        d.Casilla("CheckSuma")->setChecked(true);
        d.Casilla("CheckMed")->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"HOGAR", "EDAD", "INGRESO", "$VARGRP_1", "$VARGRP_2",
                                                   "$VARGRP_3", "$VARGRP_4"}));
    const std::vector<std::string> suma = Columna(IndiceVariable("$VARGRP_1"));
    // Sums of INGRESO, repeated on each record of the group: a is 100 + 300 = 400, b is 50 since
    // the empty value adds nothing, c is 7.
    EXPECT_EQ(suma, (std::vector<std::string>{"400", "50", "400", "50", "7"}));
    // Means of EDAD: a is (30 + 40) / 2 = 35, b is (8 + 12) / 2 = 10, c is 50.
    EXPECT_EQ(Columna(IndiceVariable("$VARGRP_4")), (std::vector<std::string>{"35", "10", "35", "10", "50"}));
    // The group comes first, then the number of variables and their names in the order selected,
    // not in study order.
    EXPECT_NE(Leer(libreria).find("<MACRO fungrp>\nFunciones grupos\n\nHOGAR\n2\nINGRESO\nEDAD\n\n0\n1\n0\n0\n1\n"),
              std::string::npos);

    // A replay adds new variables under the next free numbers: 7 + 4 = 11 variables, the sum of
    // INGRESO now in $VARGRP_5. The history run then gives 15, with that sum in $VARGRP_9.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    ASSERT_EQ(NumVariables(), 11);
    EXPECT_EQ(Columna(IndiceVariable("$VARGRP_5")), suma);

    ASSERT_FALSE(historico_->Acciones().empty());
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(NumVariables(), 15);
    EXPECT_EQ(Columna(IndiceVariable("$VARGRP_9")), suma);
}

TEST_F(FunGrpUi, TheNewStudysFileIsAskedByHandAndTravelsWithTheReplay) {
    const std::string fichero = Ruta("hogares.qtv");
    int pedidos = 0;
    // Stands in for the file dialog: it checks that a file to save is asked for, counts the
    // requests and returns the path.
    FijarSelectorInformacion([&](bool guardar, const QString&) {
        EXPECT_TRUE(guardar);
        ++pedidos;
        return QString::fromStdString(fichero);
    });
    const std::string libreria = Grabar();
    {
        TformFunGrpDlg d(nullptr);
        Elegir(d);
        d.Casilla("CheckCasos")->setChecked(true);
        d.Casilla("CheckIdent")->setChecked(false);
        d.RadioSal(1)->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(pedidos, 1);
    // The results went to the file, so the open study keeps its three variables.
    EXPECT_EQ(NumVariables(), 3);
    EXPECT_NE(Leer(libreria).find("\n1\n0\nVARGRP\n" + fichero + "\n"), std::string::npos);
    // Removed so that the study loaded below can only be the one the macro writes.
    std::filesystem::remove(fichero);

    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(pedidos, 1);
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero, true, false));
    // One record per group. Record 1 is b, with 1 case of INGRESO, because its empty value is not
    // counted, and 2 of EDAD.
    EXPECT_EQ(leido.NumRegistros(), 3);
    EXPECT_EQ(leido.LeerValor(1, 0), "b");
    EXPECT_EQ(leido.LeerValor(1, 1), "1");
    EXPECT_EQ(leido.LeerValor(1, 2), "2");

    // The macro has just written the file, so it exists when the history writes it again; the yes
    // is queued for that run.
    shell_.AgregarRespuesta(kRespuestaSi);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(shell_.Avisos().back().texto, "Estudio " + fichero + " creado");
}

}  // namespace
