// "Equilibrar" and "Equilibrando por iteración" as a person uses them: the
// coded variables offered, the quota grid that "Actualizar" fills, the
// in-place editor of the targets with its refusals, copy and paste, the
// batches of the iteration window, and the history replaying an accept
// without the window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "../TransformPrueba.h"
#include "TextosCeldas.h"
#include "VentanasPrueba.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "platform/NumberFormat.h"
#include "shell/ui/FRPrinc.h"
#include "study/ConsultasEstudio.h"
#include "transform/ui/FREquilIteNueva.h"
#include "transform/ui/FREquilNueva.h"

namespace {

// Lets the window's idle work run until the condition holds.
template <class F>
bool Esperar(F condicion) {
    // At most 1000 rounds are tried, each handling events for up to about 10 ms, so a condition
    // that never holds ends in false instead of hanging the test.
    for (int i = 0; i < 1000 && !condicion(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condicion();
}

// The iteration window over the demo study's first coded variable.
struct MotorPrueba {
    // Builds all that the iteration window needs: quota rows, counts, targets and a weight
    // variable. The study must offer at least one variable that can be balanced, since front() on
    // an empty list is undefined.
    MotorPrueba() {
        equilibrio.Variables = {VariablePorIndice(CandidatasEquilibrar().front())->Objeto->Nombre()};
        equilibrio.Cruzadas = false;
        equilibrio.Actualizar();
        for (const FilaCuota& f : equilibrio.Filas()) {
            codigos.push_back(f.codigos);
            reales.push_back(f.real);
        }
        // Targets exist twice, as text for the window's grid and as numbers for the engine. Both
        // are 1 for each row and have to stay in step with codigos.
        teoricas.assign(codigos.size(), "1");
        const int destino = CrearVariable(NombreVariableLibre("PESO"), 3);
        VariablePorIndice(destino)->Objeto->SetDecimales(5);
        // The 0 is the row where this variable's quotas begin. With a single variable they start
        // at the top of the lists.
        motor = std::make_unique<TIteracionEquilibrio>(std::vector<VariableEquilibrada>{{IndiceVariable(equilibrio.Variables[0]), 0}},
                                                       std::vector<double>(codigos.size(), 1.0), reales, destino);
    }
    TEquilibrar equilibrio;
    std::vector<std::string> codigos, teoricas;
    std::vector<double> reales;
    std::unique_ptr<TIteracionEquilibrio> motor;
};

// Bases are built in the order listed, so the engine and its lists exist before the window that
// receives them, and they are destroyed after it. Swapping the two bases would pass the window
// members not yet built.
class IteracionPrueba : private MotorPrueba, public TformEquilIteNueva {
public:
    explicit IteracionPrueba(QWidget* owner) : MotorPrueba(), TformEquilIteNueva(owner, 5, *motor, codigos, teoricas) {}
};

const RegistroVentanaPrueba kEquilNueva("TformEquilNueva", [](ContextoVentana& c) {
    return std::make_unique<TformEquilNueva>(&c.Principal()); });
const RegistroVentanaPrueba kEquilIteNueva("TformEquilIteNueva", [](ContextoVentana& c) {
    return std::make_unique<IteracionPrueba>(&c.Principal()); });

class EquilUi : public TransformPrueba {
protected:
    // Six records. The last has "&" in SEXO but a valid ZONA, so it counts in the quotas of one
    // variable and not in those of the other.
    void SetUp() override {
        TransformPrueba::SetUp();
        sexo_ = Codificada("SEXO", {"Hombre", "Mujer"});
        zona_ = Codificada("ZONA", {"Norte", "Sur", "Este"});
        Valores(sexo_, {"1", "1", "2", "2", "2", "&"});
        Valores(zona_, {"1", "2", "1", "1", "3", "1"});
        Valores(Variable("EDAD", 3), {"30", "40", "50", "60", "70", "80"});
    }
    // Codes are numbered from 1 in the order of the labels: "Norte", "Sur" and "Este" become 1, 2
    // and 3. Returns the index of the new variable.
    int Codificada(const std::string& nombre, const std::vector<std::string>& etiquetas) {
        const int v = Variable(nombre, 1);
        for (std::size_t c = 0; c < etiquetas.size(); ++c)
            EXPECT_GE(VariablePorIndice(v)->Objeto->AnadirCodigo(etiquetas[c], std::to_string(c + 1)), 0);
        return v;
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    static std::vector<std::string> Cabeceras(const QTableWidget& g) {
        std::vector<std::string> t;
        for (int c = 0; c < g.columnCount(); ++c) t.push_back(g.horizontalHeaderItem(c)->text().toStdString());
        return t;
    }
    static void Elegir(TformEquilNueva& d, std::initializer_list<int> filas) {
        for (const int f : filas) d.listboxVar()->item(f)->setSelected(true);
        d.btnDerClick();
    }
    // sendEvent delivers the key directly and returns once it is handled, so the effect can be
    // checked on the next line. It does not take ownership, which is why the event can live on the
    // stack.
    static void Tecla(QWidget* w, Qt::Key tecla) {
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &pulsada);
    }
    int sexo_ = -1, zona_ = -1;
};

TEST_F(EquilUi, ActualizarFillsTheGridOfEitherMethodAndRestablecerEmptiesIt) {
    TformEquilNueva d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Equilibrar");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"SEXO", "ZONA"}));
    EXPECT_EQ(d.editVarDes()->text().toStdString(), "$PESO_1");
    EXPECT_EQ(d.editBasCal()->text().toStdString(), "6");
    EXPECT_TRUE(d.checkBasCal()->isChecked());
    EXPECT_FALSE(d.editParCad()->isEnabled());
    EXPECT_EQ(Cabeceras(*d.gridCod()), (std::vector<std::string>{"Códigos", "Real", "Teórica"}));
    Elegir(d, {0, 1});
    d.btnActClick();
    // Crossing 2 by 3 codes gives six rows, empty combinations included. The counts add up to 5,
    // not 6, because the record with "&" in SEXO falls in no combination.
    EXPECT_EQ(TextosCeldas(*d.gridCod()),
              (std::vector<std::string>{"Hombre;Norte|1|", "Hombre;Sur|1|", "Hombre;Este|0|", "Mujer;Norte|2|",
                                        "Mujer;Sur|0|", "Mujer;Este|1|"}));
    // Changing the method makes the computed quotas out of date, so "Actualizar" must be pressed
    // again before the grid can be trusted.
    d.radioIte()->click();
    EXPECT_TRUE(d.editParCad()->isEnabled());
    EXPECT_FALSE(d.Equilibrio().Actualizado());
    d.btnActClick();
    // Each variable now has its own rows. SEXO adds up to 5, while ZONA reaches 6 because the "&"
    // record counts under Norte.
    EXPECT_EQ(TextosCeldas(*d.gridCod()),
              (std::vector<std::string>{"Hombre|2|", "Mujer|3|", "Norte|4|", "Sur|1|", "Este|1|"}));
    d.btnRestClick();
    EXPECT_TRUE(d.radioCom()->isChecked());
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"SEXO", "ZONA"}));
    // An emptied grid keeps one blank row instead of having none.
    EXPECT_EQ(TextosCeldas(*d.gridCod()), std::vector<std::string>{"||"});
}

TEST_F(EquilUi, TheTargetEditorRefusesWhatIsNoPositiveNumberAndWalksTheRows) {
    TformEquilNueva d(nullptr);
    d.show();
    Elegir(d, {0});
    d.btnActClick();
    d.EditarTeorica(0);
    ASSERT_TRUE(d.editTeorico()->isVisible());
    struct Caso {
        std::string texto, error;
    } casos[] = {{"muchos", "Equilibrar|Debe introducir un número en el valor teórico"},
                 {"-3", "Equilibrar|Debe introducir un número positivo"}};
    // A refused text leaves the editor open on the same cell, so the second case can be typed
    // without opening it again.
    for (const Caso& c : casos) {
        d.editTeorico()->setText(QString::fromStdString(c.texto));
        Tecla(d.editTeorico(), Qt::Key_Return);
        EXPECT_EQ(Errores().back(), c.error);
        EXPECT_TRUE(d.editTeorico()->isVisible());
    }
    // The blanks around the number are dropped: on coming back to this row the editor shows "40".
    // Moving down also stores the value.
    d.editTeorico()->setText(QStringLiteral(" 40 "));
    Tecla(d.editTeorico(), Qt::Key_Down);
    EXPECT_EQ(d.gridCod()->currentRow(), 1);
    d.editTeorico()->setText(QStringLiteral("60"));
    Tecla(d.editTeorico(), Qt::Key_Return);
    // Not below the last row; Up walks back.
    EXPECT_EQ(d.gridCod()->currentRow(), 1);
    Tecla(d.editTeorico(), Qt::Key_Up);
    EXPECT_EQ(d.gridCod()->currentRow(), 0);
    EXPECT_EQ(d.editTeorico()->text().toStdString(), "40");
    // Escape closes the editor without losing the targets already stored in the grid.
    Tecla(d.editTeorico(), Qt::Key_Escape);
    EXPECT_FALSE(d.editTeorico()->isVisible());
    EXPECT_EQ(TextosCeldas(*d.gridCod()), (std::vector<std::string>{"Hombre|2|40", "Mujer|3|60"}));

    d.botoCopiarClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "40\r\n60\r\n");
    // Three lines are pasted into two quota rows. Blanks are trimmed, and the extra value makes a
    // third row that has a target but no code or count.
    QGuiApplication::clipboard()->setText(QStringLiteral("10\r\n 20\r\n30"));
    d.botoApegarClick();
    EXPECT_EQ(TextosCeldas(*d.gridCod()), (std::vector<std::string>{"Hombre|2|10", "Mujer|3|20", "||30"}));
    QGuiApplication::clipboard()->clear();
    d.botoApegarClick();
    EXPECT_EQ(Errores().back(), "Equilibrar|El portapapeles no contiene texto");

    // The pasted row beyond the quota rows is passed over; a missing target opens the editor on its cell.
    d.gridCod()->item(1, 2)->setText(QString());
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Equilibrar|Debe introducir todos los valores teóricos");
    EXPECT_TRUE(d.editTeorico()->isVisible());
    EXPECT_EQ(d.gridCod()->currentRow(), 1);
}

TEST_F(EquilUi, TheIterationWindowRunsABatchWhenShownAndAnotherOnSeguir) {
    TEquilibrar e;
    e.Variables = {"SEXO", "ZONA"};
    e.Cruzadas = false;
    ASSERT_TRUE(e.Actualizar());
    std::vector<double> reales;
    std::vector<std::string> codigos;
    for (const FilaCuota& f : e.Filas()) {
        reales.push_back(f.real);
        codigos.push_back(f.codigos);
    }
    const int destino = Variable("PESO", 3);
    VariablePorIndice(destino)->Objeto->SetDecimales(5);
    // The targets follow the quota rows: two for SEXO from row 0 and three for ZONA from row 2.
    // Each set adds up to 100, so one set of weights can satisfy both.
    TIteracionEquilibrio motor({{sexo_, 0}, {zona_, 2}}, {50, 50, 60, 20, 20}, reales, destino);
    TformEquilIteNueva w(nullptr, 5, motor, codigos, {"50", "50", "60", "20", "20"});
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Equilibrando por iteración");
    // The first batch runs from the event loop after show(), not inside it. The accept button
    // becoming enabled is the sign that it has finished.
    ASSERT_TRUE(Esperar([&] { return w.btnAceptar()->isEnabled(); }));
    EXPECT_EQ(w.labelIteRea()->text().toStdString(), "5");
    EXPECT_EQ(Cabeceras(*w.gridFrec()), (std::vector<std::string>{"Códigos", "Teórica", "Equilibr."}));
    EXPECT_EQ(TextosCeldas(*w.gridFrec()),
              (std::vector<std::string>{"Hombre|50|50", "Mujer|50|50", "Norte|60|60", "Sur|20|20", "Este|20|20"}));
    // The "&" record is annulled.
    EXPECT_EQ(shell_.Avisos().back().texto, "Se han anulado 1 registros por Ns/Nc, Guión o no definidos");
    EXPECT_DOUBLE_EQ(ValorNumerico(5, destino), 0.0);
    // From here the button runs another batch of five within the click itself, so the total is 10
    // on the next line without waiting.
    w.btnAceptar()->click();
    EXPECT_EQ(w.labelIteRea()->text().toStdString(), "10");
    EXPECT_EQ(motor.Iteraciones(), 10);
    w.btnCancelar()->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(EquilUi, TheHistoryReplaysDirectQuotasInOneBatchWithoutTheWindow) {
    {
        TformEquilNueva d(nullptr);
        Elegir(d, {0, 1});
        d.radioIte()->click();
        d.btnActClick();
        // Five targets, one for each row of the uncrossed grid: two for SEXO and then three for
        // ZONA.
        QGuiApplication::clipboard()->setText(QStringLiteral("50\r\n50\r\n60\r\n20\r\n20\r\n"));
        d.botoApegarClick();
        d.checkBasCal()->setChecked(false);
        d.editParCad()->setValue(3);
        // One batch runs in the window, which "&Terminar" closes.
        std::function<void()> terminar = [&terminar] {
            auto* w = qobject_cast<TformEquilIteNueva*>(QApplication::activeModalWidget());
            // Clicking before the batch ends would have no effect on a disabled button, so the
            // function schedules itself again every 10 ms until the window is active and can be
            // closed.
            if (w && w->btnCancelar()->isEnabled())
                w->btnCancelar()->click();
            else
                QTimer::singleShot(10, terminar);
        };
        // It must be queued before the accept, which does not return while the iteration window is
        // open. The timer then fires inside that window's event loop.
        QTimer::singleShot(0, terminar);
        d.btnAceptarClick();
        // "&Terminar" ends only the iterations. The weights reached so far are kept and the quota
        // dialog still counts as accepted.
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const int destino = IndiceVariable("$PESO_1");
    ASSERT_GE(destino, 0);
    const std::vector<std::string> pesos = Columna(destino);
    // The "&" record gets weight 0, as it has no valid code in SEXO.
    EXPECT_EQ(pesos[5], "0");
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    // The weight variable is removed so that the replay has to create it again under the same
    // name; the comparison then cannot be met by the old column.
    BorrarVariable(destino);
    // Nothing is queued here to close a window, so the replay has to finish without opening one
    // and still reach the same weights.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_GE(IndiceVariable("$PESO_1"), 0);
    EXPECT_EQ(Columna(IndiceVariable("$PESO_1")), pesos);
}

TEST_F(EquilUi, AMacroRecordedFromTheDialogBalancesTheStudyAsTheDialogDid) {
    const auto [aMano, porMacro] = AManoYPorMacro([&] {
        TformEquilNueva d(nullptr);
        Elegir(d, {0, 1});
        d.btnActClick();
        // Six targets for the crossed rows, adding up to 100. "Hombre;Este" and "Mujer;Sur" get 30
        // and 15 although no record falls in them, so the comparison also covers quotas with a
        // count of zero.
        QGuiApplication::clipboard()->setText(QStringLiteral("10\r\n20\r\n30\r\n15\r\n15\r\n10\r\n"));
        d.botoApegarClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_GE(IndiceVariable("$PESO_1"), 0);
    EXPECT_TRUE(porMacro == aMano);
}

}  // namespace
