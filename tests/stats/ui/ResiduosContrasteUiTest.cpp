// The residual analysis and Student t contrast dialogs as a person and a
// replay drive them: the kind of residual chosen, a macro step and a
// history entry run headless (the contrast in the mode of its header), the
// hidden choices of each mode and the lists the contrast opens with.
#include <QListWidget>
#include <QRadioButton>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "ReproducirPaso.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"
#include "macros/RegistroDialogos.h"
#include "output/DocumentoResultados.h"
#include "stats/ui/FRAnaResDlg.h"
#include "stats/ui/FRConTStu.h"
#include "tabulation/RepeticionTablas.h"

namespace {

const RegistroVentanaPrueba kAnaRes("TformAnaResDlg", [](ContextoVentana& c) { return std::make_unique<TformAnaResDlg>(&c.Principal()); });
// The mode passed here is 3, one of the modes whose choices are checked in the last test.
const RegistroVentanaPrueba kConTStu("TformConTStu", [](ContextoVentana& c) { return std::make_unique<TformConTStu>(&c.Principal(), 3); });

class ResiduosContrasteUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        grupo_ = p_->Categorica("GRUPO", 2);
        zona_ = p_->Categorica("ZONA", 3);
        pre_ = p_->Variable("PRE", 3);
        post_ = p_->Variable("POST", 3);
        // The values follow the order in which the variables were created: GRUPO, ZONA, PRE, POST.
        // The last two make pairs such as 10 and 12, which the contrast can compare.
        p_->Registros({{"1", "1", "10", "12"}, {"1", "2", "11", "15"}, {"2", "3", "9", "9"}, {"2", "3", "14", "13"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    // Runs the step of the text as the interpreter (or the history, by its code) would.
    std::unique_ptr<DialogoReproducible> Reproducir(const std::string& texto, int codigo = -1) {
        return ReproducirPaso(dir_, texto, codigo);
    }
    std::unique_ptr<EstudioPrueba> p_;
    int grupo_ = 0, zona_ = 0, pre_ = 0, post_ = 0;
};

TEST_F(ResiduosContrasteUi, AMacroStepWritesTheResidualTablesOfItsKind) {
    const std::size_t antes = Resultados().Texto().size();
    // The final 1 is the kind of residual, and it is the one that yields the normalised tables
    // looked for below. The line under GRUPO gives the base of that row.
    auto d = Reproducir("Análisis de residuos\n\nVariables de columnas\nZONA\n\nVariables de filas\nGRUPO\n BASE TOTAL\n\n1\n");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Aceptar());
    // Only the text added by this step is kept, so a table written earlier cannot satisfy the
    // check.
    const std::string escrito = Resultados().Texto().substr(antes);
    EXPECT_NE(escrito.find("Resultados parciales del análisis de residuos normalizados de la tabla :"), std::string::npos);
}

TEST_F(ResiduosContrasteUi, TheKindChosenIsTheOneWrittenAndReadBack) {
    TformAnaResDlg d(nullptr);
    // A new dialog starts at kind 2. The test saves kind 1, so reading 1 back cannot be mistaken
    // for the initial value.
    EXPECT_EQ(d.TipoRes(), 2);
    d.listboxVar()->item(zona_)->setSelected(true);
    d.btnVarColClick();
    d.listboxVar()->item(grupo_)->setSelected(true);
    d.btnVarFilClick();
    const std::string fichero = dir_ + "/residuos.txt";
    // The kind is set on the analysis itself, after the lists are filled and before saving, since
    // the file is written from the analysis.
    d.Analisis().Tipo = TipoResiduo::Normalizados;
    ASSERT_FALSE(d.Analisis().GuardarInformacion(fichero).empty());
    // A second dialog reads the file, so whatever it shows came from there and not from the
    // choices made in the first one.
    TformAnaResDlg otro(nullptr);
    ASSERT_TRUE(otro.AbrirInformacion(fichero));
    EXPECT_EQ(otro.TipoRes(), 1);
    ASSERT_EQ(otro.listboxFil()->count(), 1);
    EXPECT_EQ(otro.listboxFil()->item(0)->text().toStdString(), "GRUPO");
}

TEST_F(ResiduosContrasteUi, TheContrastRunsInTheModeOfItsHeader) {
    // The body starts with the line break that ends the header, so any header can be put in front
    // of it. Each row variable carries its own base line.
    const std::string cuerpo = "\n\nVariables de columnas\nGRUPO\n\nVariables de filas\nPRE\n BASE TOTAL\nPOST\n BASE TOTAL\n";
    struct Caso {
        std::string cabecera;
        int codigo;
    };
    // The first two cases are found by their header, one for each mode named there. The last two
    // share action code 57, so one code has to serve headers of different modes.
    const Caso casos[] = {{"Contraste T-Student 2", -1}, {"Contraste T-Student 1", -1}, {"Contraste T-Student 1", 57},
                          {"Contraste T-Student 3", 57}};
    for (const Caso& c : casos) {
        auto d = Reproducir(c.cabecera + cuerpo, c.codigo);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->Aceptar()) << c.cabecera;
    }
    // Created with mode 3 and the third argument true, this dialog takes the mode from the file,
    // which says 1.
    TformConTStu historico(nullptr, 3, true);
    const std::string fichero = dir_ + "/contraste.txt";
    std::ofstream(fichero) << "Contraste T-Student 1" + cuerpo;
    ASSERT_TRUE(historico.AbrirInformacion(fichero));
    EXPECT_EQ(historico.Contraste().Modo(), 1);
    EXPECT_FALSE(historico.radioMedias()->isChecked());
    // Without the third argument the same file leaves the mode at 2, although its header says 1. A
    // macro step gets its mode from the header earlier, when the dialog is created.
    TformConTStu macro(nullptr, 2);
    ASSERT_TRUE(macro.AbrirInformacion(fichero));
    EXPECT_EQ(macro.Contraste().Modo(), 2) << "the reader leaves the mode of whoever created it";
}

TEST_F(ResiduosContrasteUi, ModesSetTheHiddenChoicesAndTheListsComeFromTheLastBasicTable) {
    struct Caso {
        int modo;
        bool medias, dependientes, depHabilitado;
    };
    // Only mode 3 starts with dependent samples, and only modes 2 and 3 let that choice be
    // changed. Mode 9, outside the three, behaves like mode 1.
    for (const Caso c : {Caso{1, false, false, false}, Caso{2, true, false, true}, Caso{3, true, true, true},
                         Caso{9, false, false, false}}) {
        TformConTStu d(nullptr, c.modo);
        EXPECT_EQ(d.radioMedias()->isChecked(), c.medias) << c.modo;
        EXPECT_EQ(d.radioDep()->isChecked(), c.dependientes) << c.modo;
        // Asking relative to the parent gives the button's own state, without the result being
        // changed by a disabled widget further up.
        EXPECT_EQ(d.radioDep()->isEnabledTo(d.radioDep()->parentWidget()), c.depHabilitado) << c.modo;
    }
    const TDefinicionTablaBasica ultima{{grupo_}, {{zona_, {-1}}}};
    // The table has to be remembered before the dialog is created, because its lists are examined
    // straight after construction with nothing selected by hand.
    UltimaTablaBasica().Recordar(CajaColumnas(ultima), CajaFilas(ultima));
    TformConTStu d(nullptr, 3);
    // The count is asserted first because item(0) is null on an empty list and the next line
    // dereferences it.
    ASSERT_EQ(d.listboxCol()->count(), 1);
    EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "GRUPO");
    ASSERT_EQ(d.listboxFil()->count(), 1);
    EXPECT_EQ(d.listboxFil()->item(0)->text().toStdString(), "ZONA");
}

}  // namespace
