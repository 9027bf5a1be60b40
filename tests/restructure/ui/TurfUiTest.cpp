// "Combinaciones Turf", "Turf ampliado" and "Anidar Variables" as a person
// uses them: the lists, the copied choices, the TURF maxima bounded by their
// code counts, the variables built, and the steps replayed by a macro and by
// the history.
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "restructure/ui/FRAniVar.h"
#include "restructure/ui/FRTurf.h"
#include "restructure/ui/FRTurfAmpliado.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Runs the two TURF dialogs and the nesting dialog over two coded variables, and checks the
// variables they add to the study. A test chooses variables in the source list, copies them to the
// dialog's own lists, tries an accept that is refused and then one that works. The results are
// read from the study by variable name. The replays work on that same study, where the first
// results still exist, so they show up under names with a further suffix.
const RegistroVentanaPrueba kAniVar("TFormAniVar", [](ContextoVentana& c) {
    return std::make_unique<TFormAniVar>(&c.Principal()); });
const RegistroVentanaPrueba kTurfAmpliado("Tformturf2", [](ContextoVentana& c) {
    return std::make_unique<Tformturf2>(&c.Principal()); });
const RegistroVentanaPrueba kTurf("TformTurf", [](ContextoVentana& c) {
    return std::make_unique<TformTurf>(&c.Principal()); });

class TurfUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The code counts differ on purpose: 4 and 6 give different limits for the TURF maximum,
        // and they make outer and inner variable distinguishable in the nesting result.
        for (const auto& [nombre, codigos] : {std::pair{"MARCA", 4}, std::pair{"OTRA", 6}}) {
            const int i = Variable(nombre, 1);
            for (int c = 1; c <= codigos; ++c) VariablePorIndice(i)->Objeto->AnadirCodigo("M" + std::to_string(c), std::to_string(c));
            Valores(i, {"1", "2"});
        }
        // NOMBRE gets no codes and is there to be left out: the lists checked below show only
        // MARCA and OTRA.
        Variable("NOMBRE", 5);
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
};

TEST_F(TurfUi, TheChosenVariablesBoundTheMaximumAndTheirCombinationsReplay) {
    const std::string libreria = Grabar();
    {
        TformTurf d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Combinaciones Turf");
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"MARCA", "OTRA"}));
        EXPECT_EQ(d.SpinEdit1()->value(), 2);
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Combinaciones Turf|Debe definir variables a analizar");
        d.listboxVar()->item(1)->setSelected(true);
        d.btnVarColClick();
        // The maximum is one less than the number of codes: OTRA has 6, so 5.
        EXPECT_EQ(d.SpinEdit1()->maximum(), 5);
        // Copying leaves the source list as it was, so item 0 is still MARCA and item 1 still
        // OTRA.
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"OTRA", "MARCA"}));
        // The variable with the fewest codes sets the limit: MARCA has 4, so the maximum falls
        // from 5 to 3.
        EXPECT_EQ(d.SpinEdit1()->maximum(), 3);
        // A spin box clamps a value beyond its range, so 9 becomes 3 and the accept below builds
        // sizes 2 and 3.
        d.SpinEdit1()->setValue(9);
        EXPECT_EQ(d.SpinEdit1()->value(), 3);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    for (const char* n : {"OTRA_2C", "OTRA_3C", "MARCA_2C", "MARCA_3C"}) EXPECT_GE(IndiceVariable(n), 0) << n;
    // The new variable carries the answers of MARCA unchanged, 1 and 2 for the two records.
    EXPECT_EQ(Columna(IndiceVariable("MARCA_3C")), (std::vector<std::string>{"1", "2"}));
    // The recorded step lists OTRA before MARCA, the order of choosing and not that of the source
    // list.
    EXPECT_NE(Leer(libreria).find("<MACRO agrbin>\nAgrupar binarias\n\nVariables de columnas\nOTRA\nMARCA\n"),
              std::string::npos);

    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // MARCA_3C already exists, so the macro's result gets the suffix _1 and the history's, further
    // down, _2; nothing is overwritten.
    EXPECT_GE(IndiceVariable("MARCA_3C_1"), 0);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_GE(IndiceVariable("MARCA_3C_2"), 0);
}

TEST_F(TurfUi, TheNestingDialogCopiesTheChosenVariablesOuterFirstAndItsStepsReplay) {
    const std::string libreria = Grabar();
    {
        TFormAniVar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Anidar Variables");
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"MARCA", "OTRA"}));
        EXPECT_EQ(d.editDesti()->text().toStdString(), "Grp_Anid");
        d.listboxVar()->item(1)->setSelected(true);
        d.btnVarColClick();
        // One variable is not enough to nest. The refused accept keeps OTRA in the chosen list, so
        // adding MARCA completes the pair.
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Anidar|Debe definir al menos 2 variables a analizar");
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"OTRA", "MARCA"}));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    const int nido = IndiceVariable("Grp_Anid");
    ASSERT_GE(nido, 0);
    // OTRA is the outer variable: its 6 codes plus one code for each pair with the 4 of MARCA, 6 x
    // 4 = 24, make 30.
    EXPECT_EQ(VariablePorIndice(nido)->Objeto->NumCodigos(), 6 + 24);
    // Each outer code is followed by its 4 inner ones, so outer code n sits at (n - 1) x 5 + 1.
    // The first record has 1 in both and gets 1 and 1 + 1 = 2; the second has 2 in both and gets 6
    // and 6 + 2 = 8.
    EXPECT_EQ(Columna(nido), (std::vector<std::string>{"1;2", "6;8"}));
    EXPECT_NE(Leer(libreria).find("<MACRO Alinear>\nAnidar\n\nVariables de columnas\nOTRA\nMARCA\n\nGrp_Anid\n"),
              std::string::npos);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_GE(IndiceVariable("Grp_Anid_1"), 0);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // The macro took the name with _1, so the history's result is _2. Its equal values show that
    // the outer-first order survived the replay.
    EXPECT_EQ(Columna(IndiceVariable("Grp_Anid_2")), (std::vector<std::string>{"1;2", "6;8"}));
}

TEST_F(TurfUi, TheExtendedDialogPairsEachCombinationVariableWithItsOutputAndItsHistoryEntryReplaysIt) {
    {
        Tformturf2 d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Turf ampliado");
        EXPECT_EQ(d.SpinEdit2()->value(), 0);
        EXPECT_EQ(d.SpinEdit1()->value(), 1);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        // A variable to combine without an output variable is refused. The same variable may fill
        // both roles, as MARCA does next.
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Turf ampliado|Cada variable a combinar necesita su variable de salida");
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarSalClick();
        EXPECT_EQ(Textos(*d.Listboxsal()), (std::vector<std::string>{"MARCA"}));
        // The limit follows the same rule as in the plain dialog: 4 codes, so at most 3.
        EXPECT_EQ(d.SpinEdit1()->maximum(), 3);
        d.SpinEdit2()->setValue(1);
        // This value gives the result its name: 2 leads to MARCA_2C.
        d.SpinEdit1()->setValue(2);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const int dos = IndiceVariable("MARCA_2C");
    ASSERT_GE(dos, 0);
    EXPECT_EQ(VariablePorIndice(dos)->Objeto->NumCodigos(), 12);
    EXPECT_EQ(Columna(dos), (std::vector<std::string>{"1", "2"}));
    // Only the accept that succeeded is in the history; the refused one left no entry.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_GE(IndiceVariable("MARCA_2C_1"), 0);
}

}  // namespace
