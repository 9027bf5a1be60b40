// The normalisation dialog as a person and a replay drive it: the metric
// variables listed and copied once each, and a macro step that makes the
// z-score variable.
#include <QListWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "macros/RegistroDialogos.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRNormaDlg.h"

namespace {

const RegistroVentanaPrueba kNormaDlg("TformNormaDlg", [](ContextoVentana& c) { return std::make_unique<TformNormaDlg>(&c.Principal()); });

class NormalizarUi : public ShellUiTest {
protected:
    // The study is created after the base set-up and released before the base tear-down, so it
    // lives wholly inside the shell that the base provides.
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        p_->Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        p_->Variable("EDAD", 3);
        p_->Variable("NOTA", 3);
        p_->Registros({{"1", "20", "5"}, {"1", "30", "6"}, {"2", "40", "7"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
};

TEST_F(NormalizarUi, TheArrowCopiesEachMetricVariableOnceAndAMacroStepNormalises) {
    TformNormaDlg d(nullptr);
    // SEXO has type 1 and is left out, so EDAD is row 0 and NOTA is row 1.
    ASSERT_EQ(d.listboxVar()->count(), 2);
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarColClick();
    // The same row is selected and copied again; the count must stay at 1.
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarColClick();
    ASSERT_EQ(d.listboxCol()->count(), 1);
    EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "NOTA");
    EXPECT_EQ(d.listboxVar()->count(), 2) << "copied, not moved";

    const std::string texto = "Normalizar\n\nVariables de columnas\nEDAD\n\n";
    const std::string fichero = dir_ + "/paso.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // AbrirInformacion reads it.
    std::ofstream(fichero) << texto;
    // The text's lines choose the dialog, and the file with the same text then gives it its
    // parameters, so the two must agree.
    const DestinoDialogo destino = DialogoDePaso(LineasDeTexto(texto));
    ASSERT_EQ(destino.despacho, Despacho::Ejecutar);
    auto paso = destino.dialogo->crear(destino.contexto);
    ASSERT_TRUE(paso->AbrirInformacion(fichero));
    EXPECT_TRUE(paso->Aceptar());
    // The step names EDAD, so the new variable is looked up under that name; an index of 0 or more
    // means it exists.
    EXPECT_GE(IndiceVariable("$EDAD_1"), 0);
}

}  // namespace
