/*
 * Drives the variables window over a study in the test's own workspace and checks what its grid
 * and memo show. Tests change the study directly, call ActualizarTabla so that the grid takes up
 * the new row count and column widths, then read cells or send key and mouse events. Dialogs the
 * window would open are replaced by callbacks that record their arguments or fail the test. Grid
 * row 0 is the header, so the variable with index i stands in row i + 1. Column widths and the
 * buffer of typed letters are also tested through free functions, without a window.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/FRInfEst.h"
#include "VentanasPrueba.h"

namespace {

// The table is filled before the window is handed over, so its rows match the study that is
// current when the lambda runs.
const RegistroVentanaPrueba kInfEst("TFormInfEst", [](ContextoVentana&) {
    auto ventana = std::make_unique<TFormInfEst>();
    ventana->ActualizarTabla();
    return ventana;
});

// The variables window over a fresh workspace's current study.
class InfEst : public ::testing::Test {
protected:
    // The studies are started first because the window is built over the current one.
    void SetUp() override {
        IniciarEstudios();
        form_ = std::make_unique<TFormInfEst>();
    }
    // The window goes here, while ws_ still exists; the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { form_.reset(); }

    // Returns the new variable's index, counted from 0. The grid is not refreshed, so a test calls
    // ActualizarTabla after its last Crear.
    int Crear(const std::string& nombre, int tipo, const std::string& texto = "") {
        const int v = CrearVariable(nombre, tipo);
        EstudioActual().Variable(v)->SetTexto(texto);
        return v;
    }
    TStringGrid& Grid() { return *form_->GridLisVar(); }
    // Each character doubles as the key code, which works for capitals because Qt::Key_A to
    // Qt::Key_Z equal their ASCII values. A lower-case letter would not give the matching key.
    void Teclear(QWidget* destino, const std::string& letras, Qt::KeyboardModifiers mods) {
        for (char c : letras) {
            QKeyEvent tecla(QEvent::KeyPress, c, mods);
            QApplication::sendEvent(destino, &tecla);
        }
    }
    // The row counts the header as 0. The events go to the viewport, since that is where an item
    // view receives the mouse, and the point comes from the cell's rectangle, so the grid needs
    // its layout before this is called.
    void DobleClic(int columna, int fila) {
        QWidget* vista = Grid().viewport();
        const QPoint centro = Grid().visualRect(Grid().model()->index(fila, columna)).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            QMouseEvent raton(tipo, centro, vista->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vista, &raton);
        }
    }

    ScopedWorkspace ws_;
    std::unique_ptr<TFormInfEst> form_;
};

TEST_F(InfEst, AStudyWithoutVariablesShowsTheHeaderAndOneEmptyNumberedRow) {
    FijarDescripcionEstudio("Ola de primavera");
    form_->ActualizarTabla();
    // Two rows are the minimum: the header and one row numbered 1, even though there is no
    // variable to show in it.
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().ColCount(), 4);
    EXPECT_EQ(form_->MemoDes()->toPlainText().toStdString(), "Ola de primavera");
    const std::vector<std::string> cabecera = {"", "Nombre", "Tipo", "Texto extra"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(form_->TextoCelda(c, 0), cabecera[static_cast<std::size_t>(c)]);
    EXPECT_EQ(form_->TextoCelda(0, 1), "1");
    for (int c = 1; c < 4; ++c) EXPECT_EQ(form_->TextoCelda(c, 1), "");
}

TEST_F(InfEst, RowsFollowTheVariablesAndTheLastRowShowsTheLastVariable) {
    Crear("SEXO", 1, "Sexo del entrevistado");
    Crear("EDAD", 3);
    Crear("MARCAS", 2, "Marcas conocidas");
    form_->ActualizarTabla();
    ASSERT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(form_->TextoCelda(0, 3), "3");
    EXPECT_EQ(form_->TextoCelda(1, 3), "MARCAS");
    EXPECT_EQ(form_->TextoCelda(2, 3), "Múltiple");
    EXPECT_EQ(form_->TextoCelda(3, 3), "Marcas conocidas");
    EXPECT_EQ(form_->TextoCelda(2, 2), "Numérica métrica");
    // Row 4 would be the variable with index 3, which does not exist; asking for it gives an empty
    // text.
    EXPECT_EQ(form_->TextoCelda(1, 4), "");

    // A row beyond a list that has just shrunk stays empty until the refresh.
    BorrarVariable(2);
    // TextoCelda follows the study at once, while the row count changes only with ActualizarTabla.
    EXPECT_EQ(form_->TextoCelda(1, 3), "");
    form_->ActualizarTabla();
    EXPECT_EQ(Grid().RowCount(), 3);
    // Deleting from the higher index down keeps index 0 valid for the second call.
    BorrarVariable(1);
    BorrarVariable(0);
    form_->ActualizarTabla();
    EXPECT_EQ(Grid().RowCount(), 2);
}

// A column is as wide as its widest text plus 10, but no less than its minimum. At 10 per
// character, the 20-character name gives 210, the 17 characters of "Categoría/Nominal" give 180
// and the 30-character text gives 310. With "corto" the text needs only 60, so that column returns
// to 240 while the other two stay.
TEST(InfEstColumnas, WidthsStartAtTheMinimaGrowToTheWidestTextAndShrinkAgain) {
    ScopedWorkspace ws;
    TEstudi e;
    const auto porCaracter = [](const std::string& t) { return 10 * static_cast<int>(cp1252::Length(t)); };
    EXPECT_EQ(AnchosColumnasVariables(e, porCaracter), (std::array<int, 3>{130, 110, 240}));
    const int v = e.CrearVariable("NOMBRE_LARGO_DE_VARI", 1);
    e.Variable(v)->SetTexto(std::string(30, 'x'));
    EXPECT_EQ(AnchosColumnasVariables(e, porCaracter), (std::array<int, 3>{210, 180, 310}));
    e.Variable(v)->SetTexto("corto");
    EXPECT_EQ(AnchosColumnasVariables(e, porCaracter), (std::array<int, 3>{210, 180, 240}));
}

TEST_F(InfEst, ColumnWidthsOnTheGridKeepColumnZero) {
    const int anchoNumero = Grid().ColWidths(0);
    Crear("A", 1, "b");
    form_->ActualizarTabla();
    EXPECT_EQ(Grid().ColWidths(0), anchoNumero);
    EXPECT_EQ(Grid().ColWidths(1), 130);
    EXPECT_EQ(Grid().ColWidths(3), 240);
    const std::string largo(200, 'W');
    EstudioActual().Variable(0)->SetTexto(largo);
    form_->ActualizarTabla();
    // Measured with the grid's own font, so the expected width holds whichever font the machine
    // supplies.
    EXPECT_EQ(Grid().ColWidths(3), TMiscUi::AnchoTexto(largo, QFontMetrics(Grid().font())) + 10);
    EXPECT_EQ(Grid().font().family().toStdString(), EstudioActual().Opciones.FontNom);
}

// Letters are added one at a time, as when typing. Eight letters leave the last five: the first
// three have been pushed out.
TEST(InfEstLetras, TheBufferKeepsTheLastFiveCharacters) {
    struct Caso {
        const char* teclas;
        const char* buffer;
    };
    const Caso casos[] = {{"DOX", "DOX"}, {"DOXAN", "DOXAN"}, {"QDOXAN", "DOXAN"}, {"DOXANDOX", "ANDOX"}};
    for (const Caso& c : casos) {
        std::string letras;
        for (const char* t = c.teclas; *t; ++t) AnadirLetraAcceso(letras, std::string(1, *t));
        EXPECT_EQ(letras, c.buffer) << c.teclas;
    }
    // The first letter takes two bytes in UTF-8. It must leave the buffer whole, because dropping
    // a single byte would leave half a character in front of ABCD.
    std::string letras = "ÑABCD";
    AnadirLetraAcceso(letras, "E");
    EXPECT_EQ(letras, "ABCDE");
}

TEST_F(InfEst, TheAccessWordTypedWithCtrlShiftOpensTheHiddenFormEachTime) {
    std::vector<QWidget*> abiertos;
    form_->FijarFormularioOculto([&abiertos](QWidget* propietario) { abiertos.push_back(propietario); });
    EXPECT_EQ(form_->LetrasAcceso(), "");
    // Shift alone or Ctrl alone records nothing; both must be held for a letter to reach the
    // buffer.
    Teclear(&Grid(), "DOXAN", Qt::ShiftModifier);
    Teclear(&Grid(), "DOXAN", Qt::ControlModifier);
    EXPECT_EQ(form_->LetrasAcceso(), "");
    EXPECT_TRUE(abiertos.empty());

    const Qt::KeyboardModifiers ambas = Qt::ControlModifier | Qt::ShiftModifier;
    Teclear(&Grid(), "XDOXA", ambas);
    // Holding the modifiers sends key presses of their own. They must not enter the buffer, or
    // they would break up the word.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, ambas);
    QApplication::sendEvent(&Grid(), &shift);
    EXPECT_EQ(form_->LetrasAcceso(), "XDOXA");
    Teclear(&Grid(), "N", ambas);
    ASSERT_EQ(abiertos.size(), 1U);
    EXPECT_EQ(abiertos[0], form_.get());
    // The memo feeds the same buffer as the grid. The two leading letters are pushed out, the word
    // opens the form a second time, and the buffer still holds it afterwards.
    Teclear(form_->MemoDes(), "QQDOXAN", ambas);
    EXPECT_EQ(form_->LetrasAcceso(), "DOXAN");
    EXPECT_EQ(abiertos.size(), 2U);
}

TEST_F(InfEst, OpeningAVariableHandsItsIndexAndPageZero) {
    for (const char* n : {"A", "B", "C"}) Crear(n, 1);
    form_->ActualizarTabla();
    // The window is given a size and shown so that row 3 has a rectangle the double click can hit.
    form_->resize(800, 300);
    form_->show();
    std::vector<std::pair<std::vector<int>, int>> llamadas;
    form_->FijarEditorPropiedades([&](const std::vector<int>& indices, int pagina) {
        llamadas.emplace_back(indices, pagina);
    });
    form_->FijarCreadorVariable([](QWidget*, int, int) { FAIL() << "the new-variable dialog opened"; });
    DobleClic(1, 3);
    ASSERT_EQ(llamadas.size(), 1U);
    EXPECT_EQ(llamadas[0].first, (std::vector<int>{2}));
    EXPECT_EQ(llamadas[0].second, 0);

    // setCurrentCell takes the row first, unlike DobleClic and TextoCelda, which take the column
    // first. Row 1 is the variable with index 0.
    Grid().setCurrentCell(1, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &enter);
    ASSERT_EQ(llamadas.size(), 2U);
    EXPECT_EQ(llamadas[1].first, (std::vector<int>{0}));

    // The header row names no variable.
    Grid().setCurrentCell(0, 1);
    form_->gridLisVarDblClick();
    // With the structure locked, even a row that names a variable opens nothing, so the count
    // stays at 2.
    BloquearEstructura();
    Grid().setCurrentCell(2, 1);
    form_->gridLisVarDblClick();
    EXPECT_EQ(llamadas.size(), 2U);
}

TEST_F(InfEst, WithoutVariablesTheNewVariableDialogOpensBetweenTheAutosaveStopAndRestart) {
    std::vector<std::string> pasos;
    form_->FijarAutoguardado([&pasos] { pasos.push_back("parar"); }, [&pasos] { pasos.push_back("reanudar"); });
    form_->FijarEditorPropiedades([](const std::vector<int>&, int) { FAIL() << "the properties dialog opened"; });
    form_->ActualizarTabla();
    // No creator has been set yet, so the double click does nothing and leaves the autosave
    // running.
    form_->gridLisVarDblClick();
    EXPECT_TRUE(pasos.empty());

    form_->FijarCreadorVariable([&](QWidget* propietario, int tipo, int indice) {
        EXPECT_EQ(propietario, form_.get());
        pasos.push_back("crear " + std::to_string(tipo) + " " + std::to_string(indice));
    });
    form_->gridLisVarDblClick();
    // The creator gets type 1 and index -1, and the autosave restarts only after it has returned.
    EXPECT_EQ(pasos, (std::vector<std::string>{"parar", "crear 1 -1", "reanudar"}));
    BloquearEstructura();
    form_->gridLisVarDblClick();
    EXPECT_EQ(pasos.size(), 3U);
}

TEST_F(InfEst, TheMemoPassesTheFocusOnAndItsDoubleClickOpensTheDescription) {
    form_->show();
    form_->activateWindow();
    // Activation and focus changes reach the widgets through the event loop, so it has to run
    // before the focus is checked.
    QApplication::processEvents();
    form_->MemoDes()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_FALSE(form_->MemoDes()->hasFocus());

    // The callback changes only the study. The memo shows the new text because the window reads
    // the description again once the editor returns.
    form_->FijarEditorDescripcion([] { FijarDescripcionEstudio("Nueva descripción"); });
    QWidget* vista = form_->MemoDes()->viewport();
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(5, 5), vista->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &doble);
    EXPECT_EQ(form_->MemoDes()->toPlainText().toStdString(), "Nueva descripción");
}

TEST_F(InfEst, HelpContextIsSetWhenShownAndFollowsActivation) {
    FijarContextoAyuda(0);
    form_->show();
    EXPECT_EQ(form_->ContextoAyudaVentana(), 1000);
    EXPECT_EQ(ContextoAyuda(), 1000);
    form_->FormDeactivate();
    EXPECT_EQ(ContextoAyuda(), 0);
    form_->FormActivate();
    EXPECT_EQ(ContextoAyuda(), 1000);
}

TEST_F(InfEst, SituarEnVariableScrollsTheRowToTheTop) {
    for (int i = 0; i < 60; ++i) Crear("V" + std::to_string(i), 1);
    form_->ActualizarTabla();
    form_->resize(800, 300);
    form_->show();
    QApplication::processEvents();
    form_->SituarEnVariable(20);
    // Variable 20 stands in row 21, below the header.
    EXPECT_EQ(Grid().rowAt(0), 21);
    const int arriba = Grid().verticalScrollBar()->value();
    // With 60 variables the valid indices are 0 to 59. Both 60 and -1 lie just outside and must
    // leave the scroll position alone.
    form_->SituarEnVariable(60);
    form_->SituarEnVariable(-1);
    EXPECT_EQ(Grid().verticalScrollBar()->value(), arriba);
}

// Pixels of text (dark) inside the rectangle of the image.
int PixelesDeTexto(const QImage& imagen, const QRect& rectangulo) {
    // QRect's bottom and right are the last pixels inside it, hence the <= in both loops. A point
    // outside the image is skipped before its pixel is read.
    int n = 0;
    for (int y = rectangulo.top(); y <= rectangulo.bottom(); ++y)
        for (int x = rectangulo.left(); x <= rectangulo.right(); ++x)
            if (imagen.valid(x, y) && qGray(imagen.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(InfEst, NothingIsDrawnOrReadOnceTheStudiesAreReleased) {
    Crear("A", 1, "texto");
    form_->ActualizarTabla();
    form_->resize(400, 200);
    form_->show();
    QApplication::processEvents();
    // Inside the text cell of the variable's row (its lines left out), in the window's coordinates.
    const QRect celda = Grid().visualRect(Grid().model()->index(1, 3)).adjusted(2, 2, -2, -2);
    // grab() draws the whole window, so the cell's rectangle is moved from viewport to window
    // coordinates.
    const QRect enVentana(Grid().viewport()->mapTo(form_.get(), celda.topLeft()), celda.size());
    // Finding text here shows that the rectangle really covers the cell; without this, the zero at
    // the end would prove nothing.
    EXPECT_GT(PixelesDeTexto(form_->grab().toImage(), enVentana), 0);
    // The window outlives the studies from here on, so reading, refreshing, double-clicking and
    // painting must all manage without a current study.
    LiberarEstudios();
    EXPECT_EQ(form_->TextoCelda(1, 1), "");
    form_->ActualizarTabla();
    form_->FijarEditorPropiedades([](const std::vector<int>&, int) { FAIL() << "opened after shut-down"; });
    form_->gridLisVarDblClick();
    EXPECT_EQ(PixelesDeTexto(form_->grab().toImage(), enVentana), 0);
}

}  // namespace
