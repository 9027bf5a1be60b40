// "Fusionar estudios" and "Fusion total de estudios" as a person uses them:
// what the lists, the pairing grid and the choices show, the arrows and the
// drops, the settings file read back after "Restablecer", the merge, and both
// dialogs replayed by a macro and by the history.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "ParesRejillaPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRFusion.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/FicheroEstudio.h"

namespace {

// Merges a small second study into the open one by key and checks the records, names and steps
// that result. The fixture writes that second study to disk, since the dialogs read it from a
// file. The pairing runs in a fixed order: load the file, choose current variables, then choose
// their partners, with the grid showing each pair as it forms. Both dialogs share this path and
// differ in how they treat repeated keys. The replays run on the already merged study, so names
// and record counts grow from one run to the next.
const RegistroVentanaPrueba kFusion("TformFusion", [](ContextoVentana& c) {
    return std::make_unique<TformFusion>(&c.Principal()); });
const RegistroVentanaPrueba kFusionTotal("TformFusionTotal", [](ContextoVentana& c) {
    return std::make_unique<TformFusionTotal>(&c.Principal()); });

class FusionUi : public TransformPrueba {
protected:
    // The two studies are built to disagree: ID has 1 and 2, CLAVE has 2, 2 and 5. A merge thus
    // meets a match, a repeated key and a record without partner on each side.
    void SetUp() override {
        TransformPrueba::SetUp();
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
        Valores(Variable("ID", 1), {"1", "2"});
        Valores(Variable("ZONA", 5), {"norte", "sur"});
        Variable("MARCAS", 2);
        Variable("TOTAL", 13);
        // Making the variables changes the study, so the flag is cleared to begin without pending
        // changes.
        E().Modificado = false;
        TEstudi f;
        f.CrearVariable("CLAVE", 1);
        f.CrearVariable("REGION", 5);
        f.CrearVariable("NOTA", 3);
        const char* claves[] = {"2", "2", "5"};
        const char* notas[] = {"7", "8", "9"};
        for (int r = 0; r < 3; ++r) {
            // Column 1, REGION, is left unwritten in these records.
            f.AnadirRegistro(true);
            f.EscribirValor(r, 0, claves[r]);
            f.EscribirValor(r, 2, notas[r]);
        }
        fichero_ = Ruta("ola2.qtv");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its file.
        ASSERT_TRUE(GuardarEstudio(f, fichero_, true));
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Replaces the selection instead of adding to it. The rows count within the list as it is now,
    // which shrinks when variables move to the grid.
    static void Elegir(QListWidget& l, const std::vector<int>& filas) {
        l.clearSelection();
        for (int f : filas) l.item(f)->setSelected(true);
    }
    // The merge file read and ID paired with CLAVE through the arrows.
    void EmparejarIdClave(TformFusion& d) {
        // ID opens a pair with an empty side and CLAVE then fills it. Taking the base type lets
        // the dialog with repetitions use this too.
        ASSERT_TRUE(d.CargarFichero(fichero_));
        Elegir(*d.lbVarsAct(), {0});
        d.btnDerClick();
        Elegir(*d.lbVarsFus(), {0});
        d.botoSelFusClick();
    }
    // Path of the second study, set by SetUp.
    std::string fichero_;
};

// The same merge runs three times, by hand, by macro and by history, each on the result of the one
// before.
TEST_F(FusionUi, TheDialogPairsKeysMergesAndIsReplayedByAMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        TformFusion d(nullptr);
        d.resize(900, 560);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Fusionar estudios");
        EXPECT_EQ(d.etiNomEstAct()->text().toStdString(), "OLA1.KCX");
        // MARCAS and TOTAL, of types 2 and 13, are not offered as keys.
        EXPECT_EQ(Textos(*d.lbVarsAct()), (std::vector<std::string>{"ID", "ZONA"}));
        EXPECT_TRUE(d.lbVarsFus()->count() == 0);
        EXPECT_TRUE(d.TodosActual()->isChecked());
        EXPECT_TRUE(d.CoincidentesFusion()->isChecked());
        EXPECT_TRUE(d.CheckRep()->isVisible());
        EXPECT_TRUE(d.CheckRep()->isChecked());
        EXPECT_EQ(d.gridVars()->RowCount(), 13);

        ASSERT_TRUE(d.CargarFichero(fichero_));
        EXPECT_EQ(d.editFitFus()->text().toStdString(), fichero_);
        EXPECT_EQ(Textos(*d.lbVarsFus()), (std::vector<std::string>{"CLAVE", "REGION", "NOTA"}));
        // Two current variables against one from the file leave ZONA without a partner; accepting
        // must refuse that and keep the dialog open.
        Elegir(*d.lbVarsAct(), {0, 1});
        d.btnDerClick();
        Elegir(*d.lbVarsFus(), {0});
        d.botoSelFusClick();
        EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID=CLAVE", "ZONA="}));
        EXPECT_TRUE(d.lbVarsAct()->count() == 0);
        EXPECT_EQ(Textos(*d.lbVarsFus()), (std::vector<std::string>{"REGION", "NOTA"}));
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Fusionar estudios|El emparejamiento de variables no es correcto");
        EXPECT_TRUE(d.isVisible());

        // The grid's row 1 dropped on the current list gives ZONA back.
        d.gridVars()->setCurrentCell(1, 0);
        // The dragged row is the grid's current one, so the cursor has to be set before this call.
        d.Soltar(d.gridVars(), d.lbVarsAct());
        EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID=CLAVE"}));
        EXPECT_EQ(Textos(*d.lbVarsAct()), (std::vector<std::string>{"ZONA"}));
        d.TodosFusion()->setChecked(true);
        // Both studies repeat key 2 first once merged: the replays check nothing.
        d.CheckRep()->setChecked(false);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"ID", "ZONA", "MARCAS", "TOTAL", "$FUSION_1", "REGION", "NOTA"}));
    // ID 1 stays alone, ID 2 joins the first CLAVE 2, and the second 2 and the 5 are appended: two
    // records become four. Column 4 marks only the joined record with 1.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"1", "2", "2", "5"}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"0", "1", "0", "0"}));
    // The merged study no longer goes by the name of the file it came from.
    EXPECT_EQ(E().NombreFichero, kSinTitulo);
    // The step names the key of each side and the three choices, separated by tabs; NO comes from
    // the box unchecked above.
    const std::string paso = "<MACRO fusion>\nFusionar estudios\n\nVariable de fusión\nID\n\nArchivo a fusionar\n" +
                             fichero_ + "\nCLAVE\n\nRegistros estudio\tTodos\nRegistros fusión\tTodos\nComprobar\tNO\n";
    EXPECT_NE(Leer(libreria).find(paso), std::string::npos) << Leer(libreria);

    // Replayed on the merged study, which is not saved first: a second indicator.
    shell_.AgregarRespuesta(kRespuestaSi);
    // The default answer is Yes, so the No must be queued. Each replay gets its own pair of
    // answers.
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // The study had seven variables, 0 to 6, so the second indicator lands at 7.
    EXPECT_EQ(IndiceVariable("$FUSION_2"), 7);
    // Still one action: the macro's replay adds none.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 19);
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // Each replay adds three variables, an indicator and two from the file, so the third indicator
    // is at 7 + 3 = 10.
    EXPECT_EQ(IndiceVariable("$FUSION_3"), 10);
}

// Keeping matches only on both sides drops ID 1 and CLAVE 5. The single ID 2 meets two records
// with CLAVE 2 and is repeated for each, with notes 7 and 8.
TEST_F(FusionUi, TheMergeWithRepetitionsHidesTheCheckAndGivesOneRecordPerPair) {
    {
        TformFusionTotal d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Fusion total de estudios");
        EXPECT_FALSE(d.CheckRep()->isVisible());
        EmparejarIdClave(d);
        d.CoincidentesActual()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"sur", "sur"}));
    EXPECT_EQ(Columna(6), (std::vector<std::string>{"7", "8"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 21);
    // Code and first line both differ from the plain merge, which records code 19, so a replay can
    // tell the two apart.
    const std::string texto = Leer(historico_->Acciones()[0].fichero);
    EXPECT_EQ(texto.substr(0, texto.find('\n')), "Fusionar con repeticiones");
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // Now two records with ID 2 meet two with CLAVE 2, which gives 2 x 2 = 4.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"2", "2", "2", "2"}));
}

TEST_F(FusionUi, SettingsReadBackAfterRestablecerAndTheGridGrowsAndGivesBackTheMergeSide) {
    TformFusion d(nullptr);
    d.resize(900, 560);
    d.show();
    EmparejarIdClave(d);
    d.CoincidentesActual()->setChecked(true);
    d.CheckRep()->setChecked(false);
    const std::string ajustes = d.GuardarInformacion(Ruta("fusion.txt"));
    // Clearing the dialog first proves that whatever shows after the reading comes from the file.
    d.btnRestClick();
    EXPECT_TRUE(d.editFitFus()->text().isEmpty());
    EXPECT_TRUE(d.lbVarsFus()->count() == 0);
    EXPECT_TRUE(ParesPintados(*d.gridVars()).empty());
    ASSERT_TRUE(d.AbrirInformacion(ajustes));
    EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID=CLAVE"}));
    EXPECT_EQ(d.editFitFus()->text().toStdString(), fichero_);
    EXPECT_TRUE(d.CoincidentesActual()->isChecked());
    EXPECT_FALSE(d.CheckRep()->isChecked());

    // Dropping the row on the merge list returns only the merge side.
    d.gridVars()->setCurrentCell(0, 1);
    d.Soltar(d.gridVars(), d.lbVarsFus());
    EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID="}));
    // CLAVE comes back at the end of the list, not in its old first place.
    EXPECT_EQ(Textos(*d.lbVarsFus()), (std::vector<std::string>{"REGION", "NOTA", "CLAVE"}));

    // A 14th pair from the current side grows the grid by a row.
    for (int k = 0; k < 13; ++k) Variable("V" + std::to_string(k), 1);
    // Resetting empties the grid and fills the list again, now with V0 to V12 after ID and ZONA.
    // Rows 0 to 13 are then ID, ZONA and V0 to V11.
    d.btnRestClick();
    Elegir(*d.lbVarsAct(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    d.btnDerClick();
    EXPECT_EQ(d.gridVars()->RowCount(), 14);
    // Cells takes the column first: this is the current side of the fourteenth row.
    EXPECT_EQ(d.gridVars()->Cells(0, 13), "V11");
}

}  // namespace
