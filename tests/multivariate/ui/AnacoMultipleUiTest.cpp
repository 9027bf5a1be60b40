// The multiple correspondence analysis as a person uses it: the coded
// variables copied in list order, the graph choice tied to the grid, the
// active-variables window and its refusal, and a run recorded as a macro
// step and a history entry and replayed without asking.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/PaginasAnacoMultiple.h"
#include "multivariate/ui/FRAnaCoMult.h"
#include "multivariate/ui/FRAnacoMultAct.h"
#include "multivariate/ui/RejillaEstados.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Takes the names of the first three variables that have codes, or fewer if the study lacks them.
// The window receives names, not indices, and no parent.
std::unique_ptr<TFormAnacoMultAct> ActivasDemo() {
    std::vector<std::string> nombres;
    for (int i = 0; i < NumVariables() && nombres.size() < 3; ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) nombres.push_back(EstudioActual().Variable(i)->Nombre());
    return std::make_unique<TFormAnacoMultAct>(nullptr, nombres);
}

// This dialog is created with the main window as its parent, unlike the next one, which ignores
// the context.
const RegistroVentanaPrueba kAnaCoMult("TformAnaCoMult", [](ContextoVentana& c) { return std::make_unique<TformAnaCoMult>(&c.Principal()); });
const RegistroVentanaPrueba kAnacoMultAct("TFormAnacoMultAct", [](ContextoVentana&) { return ActivasDemo(); });

// Fixture with four variables at indices 0 to 3 and ten records. EDAD, at index 1, has no codes,
// so the tests can tell a position in a list from an index in the study.
class AnacoMultipleUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* nombre : {"MARCA", "EDAD", "USO", "ZONA"}) {
            // The initial E singles out EDAD, which gets data type 3 and no codes. The other three
            // get codes 1 to 3 labelled with the name and number, such as MARCA1.
            const int v = Variable(nombre, nombre[0] == 'E' ? 3 : 1);
            if (nombre[0] != 'E')
                for (int k = 1; k <= 3; ++k) E().Variable(v)->AnadirCodigo(std::string(nombre) + std::to_string(k), std::to_string(k));
        }
        const std::vector<std::vector<std::string>> filas = {{"1", "20", "1", "2"}, {"2", "30", "2", "1"}, {"3", "40", "3", "3"},
                                                             {"1", "25", "1", "1"}, {"2", "35", "3", "2"}, {"3", "45", "2", "3"},
                                                             {"1", "50", "1", "2"}, {"2", "22", "2", "2"}, {"3", "33", "3", "1"},
                                                             {"1", "44", "2", "3"}};
        // The table is written by record, but Valores takes one variable at a time, so each column
        // is gathered first. The loop relies on the variables having been created in the order of
        // the columns.
        for (int v = 0; v < 4; ++v) {
            std::vector<std::string> columna;
            for (const auto& f : filas) columna.push_back(f[static_cast<std::size_t>(v)]);
            Valores(v, columna);
        }
    }
    // The busy flag is global to the program. It is cleared here so that a run cut short by a
    // failure does not leave it set for the next test.
    void TearDown() override {
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // Counts the multiple correspondence windows among those the shell has recorded. The record
    // accumulates, so the run test expects 1, 2 and then 3.
    int Ventanas() const {
        int n = 0;
        for (const VentanaGrabada& v : shell_.Ventanas()) n += v.clase == kClaseVentanaAnacoMultiple ? 1 : 0;
        return n;
    }
};

TEST_F(AnacoMultipleUi, CodedVariablesAreCopiedInListOrderAndTheGraphFollowsTheGrid) {
    TformAnaCoMult d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Análisis de correspondencias múltiple");
    EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"MARCA", "USO", "ZONA"})) << "only variables with codes";
    EXPECT_TRUE(d.CheckRej()->isChecked());
    EXPECT_TRUE(d.CheckInfor()->isChecked());
    EXPECT_FALSE(d.CheckVar()->isChecked());
    EXPECT_FALSE(d.MosGra()->isChecked());
    // The rows are selected from last to first on purpose: the copy must follow the list and not
    // the order of selection.
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarCol2Click();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"MARCA", "ZONA"})) << "in list order";
    // MARCA is already in the target list, so this copy adds just USO, at the end, although USO
    // comes before ZONA in the source.
    d.listboxVar()->item(0)->setSelected(true);
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarCol2Click();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"MARCA", "ZONA", "USO"})) << "each once";
    EXPECT_TRUE(d.listboxCol()->item(2)->isSelected()) << "the added entry selected";
    EXPECT_FALSE(d.listboxCol()->item(0)->isSelected());
    // Removes the selected entry, the USO just added, and leaves two.
    d.btncolVar2Click();
    EXPECT_EQ(d.listboxCol()->count(), 2);
    // The dependency is checked both ways: clearing the grid box clears the graph box, and ticking
    // the graph box while the grid is off does not hold.
    d.MosGra()->setChecked(true);
    d.CheckRej()->setChecked(false);
    EXPECT_FALSE(d.MosGra()->isChecked()) << "no graph without the grid";
    d.MosGra()->setChecked(true);
    EXPECT_FALSE(d.MosGra()->isChecked());
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
}

TEST_F(AnacoMultipleUi, TheActiveVariablesWindowNeedsOneActiveQuestion) {
    TFormAnacoMultAct w(nullptr, {"MARCA", "USO", "ZONA"});
    w.show();
    TStringGrid* g = w.Rejilla().Grid();
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(0, 0), "Variable");
    EXPECT_EQ(g->Cells(1, 0), "Estado");
    EXPECT_EQ(g->Cells(0, 3), "ZONA");
    // These are indices in the study. EDAD holds 1, so USO and ZONA are 2 and 3 although they
    // stand second and third in the grid.
    EXPECT_EQ(w.Indices(), (std::vector<int>{0, 2, 3}));
    // With the three questions inactive, accepting must report the error, keep the window open and
    // leave the list empty, so that the user can correct the states and accept again.
    for (int f = 1; f <= 3; ++f) g->SetCells(1, f, "Inactivo");
    w.btnAceptarClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.ListaActivas().empty());
    EXPECT_EQ(Errores().back(), "Seleccionar variables activas|Deben haber al menos un código ACTIVO en columnas");
    // Opens the state editor on the first question's row. The chosen text reaches the grid when
    // Enter is sent to the combo's line edit.
    w.Rejilla().GridInfoClick(2, 1);
    QComboBox* combo = w.Rejilla().EditCombo();
    ASSERT_TRUE(combo->isVisible());
    combo->setCurrentText(QStringLiteral("Activo"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(combo->lineEdit(), &enter);
    // Written straight into the grid, past the combo, to try a text that is neither state. The
    // result is 1 for "Activo", 0 for "Inactivo" and 2 here, so an unknown text does not count as
    // inactive.
    g->SetCells(1, 3, "otro");
    w.btnAceptarClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.ListaActivas(), (std::vector<int>{1, 0, 2})) << "filled once, after its first refusal";
}

TEST_F(AnacoMultipleUi, ARunIsRecordedAndReplayedWithEveryQuestionActive) {
    // Recording must start before the dialog is accepted and stop before the library is replayed.
    // The inner block destroys the dialog before the recording ends.
    const std::string libreria = Grabar();
    {
        TformAnaCoMult d(nullptr);
        d.show();
        for (int i = 0; i < 3; ++i) d.listboxVar()->item(i)->setSelected(true);
        d.btnVarCol2Click();
        // Accepting the dialog opens the active-variables window modally, so its answer is
        // prepared first. Grid row 2 is USO, since row 0 holds the headings.
        AlAbrirModal([](QWidget* w) {
            auto* activas = qobject_cast<TFormAnacoMultAct*>(w);
            ASSERT_NE(activas, nullptr);
            activas->Rejilla().Grid()->SetCells(1, 2, "Inactivo");
            activas->btnAceptarClick();
        });
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Ventanas(), 1);
    const std::string& texto = Resultados().Texto();
    EXPECT_NE(texto.find("Coordenadas y valores de test para las modalidades suplementarias"), std::string::npos)
        << "USO was supplementary";
    // The block lists the three questions alike, with no mark that USO was inactive, followed by
    // the four options. Two are on and two off, as in a newly opened dialog.
    EXPECT_NE(Leer(libreria).find("<MACRO anacomul>\nAnaco múltiple\n\nVariables de columnas\nMARCA\nUSO\nZONA\n\n1\n1\n0\n0\n"),
              std::string::npos)
        << Leer(libreria);
    // No modal handler is prepared for either replay, so both must finish without asking for the
    // active questions.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Ventanas(), 2);
    // The history holds a single action after the dialog run and the macro replay together. It is
    // then replayed by its position, 0, and opens the third window.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 49);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Ventanas(), 3);
}

TEST_F(AnacoMultipleUi, TheAnalysisMenuHasTheMultipleRow) {
    std::vector<std::string> nombres;
    // The ampersand is the menu's keyboard mnemonic and belongs to the stored text, so the
    // comparison needs it. Just the presence of the command is checked, not its place in the
    // submenu.
    for (const ComandoMenu& c : ComandosMenu())
        if (c.submenu == QStringLiteral("&Reducción de datos")) nombres.push_back(c.nombre.toStdString());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "omanacomul"), nombres.end());
}

}  // namespace
