// The multiple regression dialog as a person uses it: independents copied
// first selected first and each once, forced variables taken from the
// independents, the dependent from the variables that are no independent,
// a refused accept that stays open, the busy flag held while it is on screen
// and cleared when it closes, and a run recorded as a macro step and a
// history entry and replayed by both.
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PruebaListas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/ui/FRRegreDlg.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Here the dialog gets the main window as its parent, while the tests below build it with none.
const RegistroVentanaPrueba kRegreDlg("TformRegreDlg", [](ContextoVentana& c) { return std::make_unique<TformRegreDlg>(&c.Principal()); });

// Four variables of seven cases feed the dialog. The numeric ones appear as X1, X2 and DEP in rows
// 0, 1 and 2 of its variable list, and the tests select by those rows, so the order of creation
// matters.
class RegresionMultipleUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("X1", 3), {"1", "2", "3", "4", "5", "6", "7"});
        Valores(Variable("X2", 4), {"2", "1", "3", "1", "4", "2", "5"});
        // DEP equals 2 * X1 + X2 except in the fourth case (8, not 9) and the sixth (12, not 14),
        // so the fit is close but leaves residuals.
        Valores(Variable("DEP", 3), {"4", "5", "9", "8", "14", "12", "19"});
        Valores(Variable("ZONA", 1), {"1", "2", "1", "2", "1", "2", "1"});
    }
    void TearDown() override {
        // The busy flag is global, so it is cleared here in case a test leaves it set.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) { return TextosLista(lista); }
    // Clears the old selection and then selects the rows in the order given, which matters because
    // the dialog copies variables in the order they were selected.
    static void Seleccionar(QListWidget* lista, const std::vector<int>& filas) {
        lista->clearSelection();
        for (int f : filas) lista->item(f)->setSelected(true);
    }
    static int Veces(const std::string& texto) { return VecesEnResultados(texto); }
    // X2 then X1 independent, X1 forced, DEP dependent.
    static void Llenar(TformRegreDlg& d) {
        // X2 is selected before X1, against the list order, so the result shows which of the two
        // orders the dialog follows. Row 0 is added directly, as another call to Seleccionar would
        // drop row 1.
        Seleccionar(d.listboxVar(), {1});
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        Seleccionar(d.listboxCol(), {1});
        d.BotonColParClick();
        // Copying leaves the variable list as it was, so DEP is still row 2.
        Seleccionar(d.listboxVar(), {2});
        d.BotonColDepClick();
    }
};

TEST_F(RegresionMultipleUi, TheListsTakeTheirVariablesAndARefusedAcceptStaysOpen) {
    TformRegreDlg d(nullptr);
    // The flag is already set by the constructor, before the window is shown.
    EXPECT_TRUE(ProgramaOcupado());
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Regresión");
    EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"X1", "X2", "DEP"})) << "numeric variables";
    Llenar(d);
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"X2", "X1"})) << "first selected first";
    EXPECT_EQ(Textos(d.ListBoxPar()), (std::vector<std::string>{"X1"}));
    EXPECT_EQ(d.VarDep()->text().toStdString(), "DEP");
    // X1 is among the independents at this point, so the attempt must leave DEP in place.
    Seleccionar(d.listboxVar(), {0});
    d.BotonColDepClick();
    EXPECT_EQ(d.VarDep()->text().toStdString(), "DEP") << "an independent is no dependent";
    Seleccionar(d.listboxCol(), {1});
    d.btnColVarClick();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"X2"}));
    EXPECT_TRUE(Textos(d.ListBoxPar()).empty()) << "a removed independent leaves the forced list";
    // Empties the dependent again, so the accept that follows has a reason to be refused.
    d.BotonDepColClick();
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Se debe de introducir la variable dependiente");
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
}

TEST_F(RegresionMultipleUi, ARunIsRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        // The inner block destroys the dialog before the busy flag is checked and the recorded
        // step is replayed.
        TformRegreDlg d(nullptr);
        d.show();
        Llenar(d);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_FALSE(ProgramaOcupado());
    TMacro::DetenerGrabacion();
    const std::string titulo = "Análisis de regresión múltiple [ DEP x (X2 - X1) ]";
    EXPECT_GT(Veces(titulo), 0);
    // The step lists the dependent ahead of the independents in the column block, then the forced
    // variables, then the dependent again on its own line.
    EXPECT_NE(Leer(libreria).find("<MACRO regmul>\nRegresión múltiple\n\nVariables de columnas\nDEP\nX2\nX1\n\n"
                                  "Variables forzadas\nX1\n\nDEP\n0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    const std::string repetido = "Análisis de regresión múltiple [ DEP x (DEP - X1) ]";
    // The results document keeps growing, so the count after the macro is the base: if it is n,
    // the history replay must bring it to 2n.
    const int una = Veces(repetido);
    EXPECT_GT(una, 0) << "the replay writes its report, the dependent heading the independents";
    // Checked after the macro has run too, so the single entry shows that only the dialog's run
    // went into the history.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 70);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Veces(repetido), 2 * una) << "the history writes the same report";
    EXPECT_FALSE(ProgramaOcupado());
}

}  // namespace
