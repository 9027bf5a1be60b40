// The correlation coefficients dialog as a person uses it: which boxes and
// lists each kind shows with their labels, the single-variable buttons that
// refuse a name another box holds, the arrows of the list kinds, a refused
// accept that stays open, and every kind recorded as a macro step and
// replayed by the macro interpreter and by the history.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRCoPear.h"

namespace {

// Exercises the correlation dialog in its several kinds, chosen by the number given to its
// constructor: which widgets show, how names move from the variable list into boxes or the column
// list, and what accepting produces. The fixture's small table fixes the list rows, and the tests
// select rows and call the button handlers directly. The last test takes every listed kind through
// recording, macro replay and history replay, and expects the title count to grow by the same
// amount each time.
const RegistroVentanaPrueba kCoPear("TformCoPearDlg", [](ContextoVentana& c) {
    return std::make_unique<TformCoPearDlg>(&c.Principal(), 1); });
const RegistroVentanaPrueba kCoPearParcial("TformCoPearDlg_Parcial", [](ContextoVentana& c) {
    return std::make_unique<TformCoPearDlg>(&c.Principal(), 2); });
const RegistroVentanaPrueba kCoPearMatriz("TformCoPearDlg_Matriz", [](ContextoVentana& c) {
    return std::make_unique<TformCoPearDlg>(&c.Principal(), 4); });

// The tests select by row in the dialog's list, not by variable position. The list leaves out
// SEXO, so its rows 0, 1 and 2 are EDAD, NOTA and RENTA; adding or reordering variables shifts the
// rows the cases use.
class CoPearUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("EDAD", 3), {"20", "30", "40", "50", "60", "35"});
        // NOTA repeats 4, and RENTA below repeats 6, so the rank-based kinds run on data with
        // ties.
        Valores(Variable("NOTA", 4), {"1", "3", "2", "5", "4", "4"});
        Valores(Variable("SEXO", 1), {"1", "2", "1", "2", "1", "2"});
        Valores(Variable("RENTA", 3), {"9", "7", "8", "5", "6", "6"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Clears the earlier selection so that the next button has a single candidate.
    static void Elegir(TformCoPearDlg& d, int fila) {
        d.listboxVar()->clearSelection();
        d.listboxVar()->item(fila)->setSelected(true);
    }
    // Which of the single boxes, their buttons and the list panel a kind shows.
    static std::string Vistos(TformCoPearDlg& d) {
        // Builds seven characters: a box and button pair for each of the three positions, then the
        // list panel. For example, CBC---- is a first box with its button, a second box without
        // one, and nothing else. The dialog must be shown first, since Qt reports children of a
        // hidden window as not visible.
        std::string s;
        for (int n = 0; n < 3; ++n) s += std::string(d.VarBox(n)->isVisible() ? "C" : "-") + (d.BotVar(n)->isVisible() ? "B" : "-");
        return s + (d.panelCol()->isVisible() ? "L" : "-");
    }
};

TEST_F(CoPearUi, EachKindShowsItsBoxesWithTheirLabels) {
    struct Caso {
        int tipo;
        const char* titulo;
        const char* vistos;
        std::vector<std::string> cajas;
    };
    // The box labels are compared even where the box is hidden, so kind 1 still expects Variable 3
    // and the list kinds expect all three default labels.
    const std::vector<Caso> casos = {
        {1, "Coeficiente de correlación de Pearson", "CBCB---", {"Variable 1", "Variable 2", "Variable 3"}},
        {2, "Coeficiente de correlación Parcial", "CBCBCB-",
         {"Controlar para", "Variable dependiente", "Variables independientes"}},
        {3, "Coeficiente de correlación múltiple", "CBCBCB-",
         {"Variable dependiente", "Variable independiente 1", "Variable independiente 2"}},
        {4, "Matriz de correlaciones", "------L", {"Variable 1", "Variable 2", "Variable 3"}},
        {9, "Coeficiente de correlación Tau Kendall", "CBCB---", {"Variable 1", "Variable 2", "Variable 3"}},
        {10, "Coeficiente de correlación W Kendall", "------L", {"Variable 1", "Variable 2", "Variable 3"}},
        {11, "Prueba T de una muestra", "CBC----", {"Variable 1", "Valor de control", "Variable 3"}},
    };
    for (const Caso& c : casos) {
        TformCoPearDlg d(nullptr, c.tipo);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(Vistos(d), c.vistos) << c.tipo;
        for (int n = 0; n < 3; ++n) EXPECT_EQ(d.VarBox(n)->title().toStdString(), c.cajas[static_cast<std::size_t>(n)]);
        // Kind 11 reads a control value from the second box, so there the box can be typed in, has
        // no button and starts at 0. In the other kinds it holds a variable name, is read-only and
        // starts empty.
        EXPECT_EQ(d.EditVar(1)->isReadOnly(), c.tipo != 11);
        EXPECT_EQ(d.EditVar(1)->text().toStdString(), c.tipo == 11 ? "0" : "");
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"EDAD", "NOTA", "RENTA"}));
        EXPECT_TRUE(d.findChild<QRadioButton*>("Unilateral")->isChecked());
    }
}

TEST_F(CoPearUi, TheButtonsRefuseANameAnotherBoxHoldsAndARefusedAcceptStaysOpen) {
    TformCoPearDlg d(nullptr, 2);
    d.show();
    Elegir(d, 0);
    d.BotVar1Click();
    EXPECT_EQ(d.EditVar(0)->text().toStdString(), "EDAD");
    EXPECT_FALSE(d.listboxVar()->item(0)->isSelected());
    // Taking EDAD cleared its selection, so it is selected again here; otherwise the second button
    // would have nothing to take and the refusal would not be tested.
    Elegir(d, 0);
    d.BotVar2Click();
    EXPECT_EQ(d.EditVar(1)->text().toStdString(), "") << "EDAD is in the first box";
    Elegir(d, 1);
    d.BotVar2Click();
    // The third box is still empty, and this kind needs all three.
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Avisos(TipoAviso::Error).back(), "Coeficiente de correlación Parcial|Falta definir la variable 2");
    d.btnRestClick();
    EXPECT_EQ(d.EditVar(0)->text().toStdString(), "");
}

TEST_F(CoPearUi, TheListKindsCopyTheChosenVariablesInTheOrderTheyWereSelected) {
    TformCoPearDlg d(nullptr, 4);
    d.show();
    // Row 2 is selected before row 0, so the column list must start with RENTA; sorting by row
    // would give EDAD first.
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // EDAD is already in the column list, so a second copy must change nothing.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"RENTA", "EDAD"})) << "each variable once";
    // The source list keeps its three names: the arrow copies and does not move.
    EXPECT_EQ(Textos(*d.listboxVar()).size(), 3u);
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"EDAD"}));
}

// Every kind the menu opens, accepted while a macro records, then replayed.
TEST_F(CoPearUi, EveryKindIsRecordedAndReplayedByTheMacroAndTheHistory) {
    struct Caso {
        int tipo;
        std::vector<int> lista;  // rows chosen for the list kinds
        std::vector<int> cajas;  // rows for the single boxes, in order
        const char* titulo;
    };
    // The titles show what reached the analysis. Kind 9 fills its boxes from rows 2 and 0, so
    // RENTA comes before EDAD. The list kinds name the first and last of their three variables,
    // and kind 11 names its one variable twice beside the untouched control value 0.
    const std::vector<Caso> casos = {
        {1, {}, {0, 1}, "Coeficiente correlación Pearson EDAD - NOTA"},
        {2, {}, {0, 1, 2}, "Coeficiente correlación parcial entre EDAD y NOTA para RENTA"},
        {3, {}, {0, 1, 2}, "Coeficiente correlación múltiple entre EDAD y conjuntamente NOTA y RENTA"},
        {4, {0, 1, 2}, {}, "Matriz de correlaciones EDAD - RENTA"},
        {8, {}, {1, 2}, "Coeficiente correlación Spearman NOTA - RENTA"},
        {9, {}, {2, 0}, "Coeficiente correlación Tau Kendall RENTA - EDAD"},
        {10, {0, 1, 2}, {}, "Coeficiente correlación W Kendall EDAD - RENTA"},
        {11, {}, {2}, "Prueba-T de una muestra ( valor de control 0 ) RENTA - RENTA"},
    };
    // Position of the current kind's action in the history, advanced once per case.
    int codigo = 0;
    for (const Caso& c : casos) {
        const std::string libreria = Ruta("correl" + std::to_string(c.tipo) + ".mac");
        ASSERT_TRUE(TMacro::IniciarGrabacion(libreria));
        {
            TformCoPearDlg d(nullptr, c.tipo);
            d.show();
            for (int fila : c.lista) {
                Elegir(d, fila);
                d.btnVarColClick();
            }
            for (std::size_t n = 0; n < c.cajas.size(); ++n) {
                Elegir(d, c.cajas[n]);
                // The position within the case picks the button, so the first row goes to the
                // first box and so on. A kind with fewer rows leaves the later boxes as they were.
                if (n == 0) d.BotVar1Click();
                if (n == 1) d.BotVar2Click();
                if (n == 2) d.BotVar3Click();
            }
            d.Bilateral()->setChecked(true);
            d.btnAceptarClick();
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.tipo;
        }
        TMacro::DetenerGrabacion();
        // Reads the results text afresh at each call, so the same lambda measures all three
        // stages. No earlier count is subtracted because no case's title occurs inside another's.
        const auto veces = [&] {
            int n = 0;
            for (std::size_t p = Resultados().Texto().find(c.titulo); p != std::string::npos;
                 p = Resultados().Texto().find(c.titulo, p + 1))
                ++n;
            return n;
        };
        const int una = veces();
        EXPECT_GT(una, 0) << c.titulo;
        // The line break after the number matters: without it, kind 1 would also match the text of
        // kinds 10 and 11.
        EXPECT_NE(Leer(libreria).find("<MACRO correl>\nCorrelaciones " + std::to_string(c.tipo) + "\n"),
                  std::string::npos)
            << Leer(libreria);
        const ResultadoMacro m = EjecutarMacro(libreria);
        EXPECT_TRUE(m.completa) << MensajeParada(m);
        EXPECT_EQ(veces(), 2 * una) << c.titulo;
        // One action per accepted dialog: the macro replay just made, and the history replays of
        // earlier cases, must not have added any.
        ASSERT_EQ(historico_->Acciones().size(), static_cast<std::size_t>(codigo + 1));
        // The expected code comes from the kind's descriptor, so this checks that the history
        // agrees with that table and not with a fixed number.
        EXPECT_EQ(historico_->Acciones().back().codigo, DescriptorCoPear(c.tipo).codigo);
        const ResultadoHistorico h = EjecutarAcciones(*historico_, {codigo});
        EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
        // The accepted run, the macro replay and the history replay have each written the title
        // the same number of times.
        EXPECT_EQ(veces(), 3 * una) << c.titulo;
        ++codigo;
    }
}

}  // namespace
