// "Recodificar variables" as a person uses it: the painted pair and code
// grids, the type list, the undefined code's edits; and replayed by the
// macro interpreter and the history: the same targets and values as by hand.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "TextosCeldas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRRecodVar.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

const RegistroVentanaPrueba kRecodVar("TformRecodVar", [](ContextoVentana& c) {
    return std::make_unique<TformRecodVar>(&c.Principal()); });

class RecodVarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        edad_ = Variable("EDAD", 3);
        marca_ = Variable("MARCA", 1);
        Valores(edad_, {"17", "45", "-", "70"});
        Valores(marca_, {"1", "2", "&", "3"});
    }
    static void Escribir(TRejillaEdicion& g, int columna, int fila, const char* texto) {
        g.IrA(columna, fila, true);
        g.Editor()->setText(QString::fromUtf8(texto));
        ASSERT_TRUE(g.GuardarPendiente());
    }
    // Two pairs, three codes and the undefined code, as typed.
    void Llenar(TformRecodVar& d) {
        d.listboxVar()->item(0)->setSelected(true);
        d.listboxVar()->item(1)->setSelected(true);
        d.btnDerClick();
        Escribir(*d.gridVar(), 0, 2, "marca ");
        Escribir(*d.gridCod(), 0, 1, "Bajo");
        Escribir(*d.gridCod(), 1, 1, "1");
        Escribir(*d.gridCod(), 2, 1, "\"?\"<30 Y \"?\">5 O \"?\"=1");
        Escribir(*d.gridCod(), 0, 2, "Alto");
        Escribir(*d.gridCod(), 1, 2, "2");
        d.gridCod()->IrA(2, 2, true);
        EXPECT_EQ(d.gridCod()->Editor()->text().toStdString(), "\"?\"=2");
        d.gridCod()->Editor()->setText(QStringLiteral("\"?\">=30 O \"?\"=2"));
        ASSERT_TRUE(d.gridCod()->GuardarPendiente());
        d.checkInd()->setChecked(true);
        d.checkIndClick();
        d.editNomCodInd()->setText(QStringLiteral("Otro"));
        d.editValCodInd()->setText(QStringLiteral("9"));
    }
    int edad_ = -1, marca_ = -1;
};

TEST_F(RecodVarUi, TheGridsShowThePairsAndCodesAsTypedAndTheTypeListFollowsTheRow) {
    TformRecodVar d(nullptr);
    d.show();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(TextosCeldas(*d.gridVar()), (std::vector<std::string>{"Nombre de variable|Tipo de variable", "|"}));
    EXPECT_FALSE(d.editNomCodInd()->isEnabled());
    Llenar(d);
    EXPECT_TRUE(d.editNomCodInd()->isEnabled());
    EXPECT_EQ(TextosCeldas(*d.gridVar()), (std::vector<std::string>{"Nombre de variable|Tipo de variable",
                                                                "$EDAD_1|Numérica métrica",
                                                                "MARCA|Categoría/Nominal"}));
    EXPECT_EQ(TextosCeldas(*d.gridCod()),
              (std::vector<std::string>{"Nombre de códigos|Valores|Condiciones para códigos",
                                        "Bajo|1|\"?\"<30 Y \"?\">5 O \"?\"=1", "Alto|2|\"?\">=30 O \"?\"=2", "||"}));
    // A numeric source keeps its type; a new target of a categorical one may
    // change it in the list laid over its type cell.
    d.gridVar()->IrA(1, 1, true);
    EXPECT_FALSE(d.gridVar()->EditorAbierto());
    Escribir(*d.gridVar(), 0, 2, "$M");
    d.gridVar()->IrA(1, 2, true);
    QComboBox& lista = *d.gridVar()->Lista();
    ASSERT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.geometry(), d.gridVar()->visualRect(d.gridVar()->model()->index(2, 1)));
    EXPECT_EQ(lista.currentText(), QStringLiteral("Categoría/Nominal"));
    lista.setCurrentIndex(1);
    ASSERT_TRUE(d.gridVar()->GuardarPendiente());
    EXPECT_EQ(TextosCeldas(*d.gridVar())[2], "$M|Múltiple");
    d.btnIzqClick();
    EXPECT_EQ(d.Recodificacion().Pares.size(), 1U);
    d.btnRestClick();
    EXPECT_EQ(TextosCeldas(*d.gridVar()), (std::vector<std::string>{"Nombre de variable|Tipo de variable", "|"}));
    EXPECT_EQ(TextosCeldas(*d.gridCod()).size(), 2U);
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Recodificar variables|Debe definir variables a analizar");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

// Keys as a person types them into the grid, or into its editor or list once open.
QWidget* Destino(TRejillaEdicion& g) {
    if (!g.Lista()->isHidden()) return g.Lista();
    return g.EditorAbierto() ? static_cast<QWidget*>(g.Editor()) : &g;
}

void Teclear(TRejillaEdicion& g, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Destino(g), &e);
    }
}

void Tecla(TRejillaEdicion& g, int tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(Destino(g), &e);
}

void Dejar(TRejillaEdicion& g, Qt::FocusReason motivo) {
    QFocusEvent e(QEvent::FocusOut, motivo);
    QApplication::sendEvent(g.Editor(), &e);
}

// What is typed stays: leaving the cell for another cell or control, or the
// accept, stores it; Esc undoes only the cell being edited; the condition the
// grid proposes is replaced by what is typed.
TEST_F(RecodVarUi, TypedCellsAreKeptWhenLeftAndEscUndoesOnlyTheCellBeingEdited) {
    TformRecodVar d(nullptr);
    d.show();
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    TRejillaEdicion& g = *d.gridCod();
    g.setCurrentCell(1, 0);
    Teclear(g, QStringLiteral("Bajo"));
    ASSERT_TRUE(g.EditorAbierto());
    Dejar(g, Qt::MouseFocusReason);
    EXPECT_EQ(TextosCeldas(g)[1], "Bajo||");

    g.setCurrentCell(1, 1);
    Teclear(g, QStringLiteral("1"));
    Tecla(g, Qt::Key_Escape);
    EXPECT_EQ(TextosCeldas(g)[1], "Bajo||");
    Teclear(g, QStringLiteral("2"));
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("2"));
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(TextosCeldas(g)[1], "Bajo|2|");

    ASSERT_EQ(g.currentColumn(), 2);
    ASSERT_TRUE(g.EditorAbierto());
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("\"?\"=2"));
    Teclear(g, QStringLiteral("\"?\"<30"));
    Dejar(g, Qt::TabFocusReason);
    EXPECT_EQ(TextosCeldas(g)[1], "Bajo|2|\"?\"<30");

    // A row counts once its three cells are filled; the accept takes what
    // the editor still holds, here the proposed condition.
    g.setCurrentCell(2, 0);
    Teclear(g, QStringLiteral("Alto"));
    Tecla(g, Qt::Key_Tab);
    Teclear(g, QStringLiteral("3"));
    Tecla(g, Qt::Key_Tab);
    d.btnAceptarClick();
    ASSERT_EQ(d.Recodificacion().Codigos.size(), 2U) << ::testing::PrintToString(TextosCeldas(g));
    EXPECT_EQ(d.Recodificacion().Codigos[1].nombre, "Alto");
    EXPECT_EQ(d.Recodificacion().Codigos[1].valor, "3");
    EXPECT_EQ(d.Recodificacion().Codigos[1].condicion, "\"?\"=3");
}

// The pair grid by keys: Enter goes from the name to the type list over
// the next cell, Down there changes the choice, Enter stores it and goes to
// the next row's name; Left at the start of a name goes to the type above.
TEST_F(RecodVarUi, ThePairGridsKeysMoveBetweenTheNameAndTheTypeListOverItsCell) {
    Variable("SEXO", 1);
    TformRecodVar d(nullptr);
    d.show();
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(2)->setSelected(true);
    d.btnDerClick();
    TRejillaEdicion& g = *d.gridVar();
    const QComboBox& lista = *g.Lista();
    EXPECT_EQ(TextosCeldas(g), (std::vector<std::string>{"Nombre de variable|Tipo de variable",
                                                          "$MARCA_1|Categoría/Nominal",
                                                          "$SEXO_1|Categoría/Nominal"}));
    g.IrA(0, 1, false);
    Teclear(g, QStringLiteral("$A"));
    Tecla(g, Qt::Key_Return);
    ASSERT_TRUE(lista.isVisible());
    EXPECT_FALSE(g.Editor()->isVisible());
    EXPECT_EQ(lista.geometry(), g.visualRect(g.model()->index(1, 1))) << "the list lies over the type cell";
    EXPECT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.itemText(2), QStringLiteral("Numérica métrica"));
    Tecla(g, Qt::Key_Down);
    Tecla(g, Qt::Key_Down);
    EXPECT_EQ(TextosCeldas(g)[1], "$A|Categoría/Nominal") << "the choice is stored only when the list is left";
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(TextosCeldas(g)[1], "$A|Numérica métrica");
    EXPECT_FALSE(lista.isVisible());
    ASSERT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(0, 2));
    EXPECT_EQ(g.Editor()->geometry(), g.visualRect(g.model()->index(2, 0)));

    // Left at the start of the name: the list over the type cell above; Esc
    // there leaves it without storing; Left in a list goes back to the name.
    g.Editor()->setCursorPosition(0);
    Tecla(g, Qt::Key_Left);
    ASSERT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.geometry(), g.visualRect(g.model()->index(1, 1)));
    EXPECT_EQ(lista.currentText(), QStringLiteral("Numérica métrica"));
    Tecla(g, Qt::Key_Up);
    Tecla(g, Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(TextosCeldas(g)[1], "$A|Numérica métrica");
    Tecla(g, Qt::Key_Return);
    ASSERT_TRUE(lista.isVisible());
    Tecla(g, Qt::Key_Left);
    ASSERT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(0, 1));
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("$A"));

    // A target named as its source keeps the source's type: no list.
    g.Editor()->setText(QStringLiteral("marca"));
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(TextosCeldas(g)[1], "MARCA|Categoría/Nominal");
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(1, 1));
}

// The code grid by keys: Right at the end of a condition goes to the next
// row's name, Left at the start of a name to the condition above, Up and
// Down keep the column.
TEST_F(RecodVarUi, TheCodeGridsKeysStoreAndMoveBetweenCells) {
    TformRecodVar d(nullptr);
    d.show();
    TRejillaEdicion& g = *d.gridCod();
    g.IrA(0, 1, false);
    Teclear(g, QStringLiteral("Bajo"));
    Tecla(g, Qt::Key_Right);
    Teclear(g, QStringLiteral("1"));
    Tecla(g, Qt::Key_Right);
    ASSERT_EQ(g.currentColumn(), 2);
    g.Editor()->setText(QStringLiteral("\"?\"<30"));
    Tecla(g, Qt::Key_Right);
    EXPECT_EQ(TextosCeldas(g), (std::vector<std::string>{"Nombre de códigos|Valores|Condiciones para códigos",
                                                          "Bajo|1|\"?\"<30", "||"}));
    ASSERT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(0, 2));
    Teclear(g, QStringLiteral("Alto"));
    g.Editor()->setCursorPosition(0);
    Tecla(g, Qt::Key_Left);
    EXPECT_EQ(TextosCeldas(g)[2], "Alto||");
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 1));
    EXPECT_EQ(g.Editor()->geometry(), g.visualRect(g.model()->index(1, 2)));
    Tecla(g, Qt::Key_Down);
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 2));
    Tecla(g, Qt::Key_Up);
    Tecla(g, Qt::Key_Up);
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 1)) << "the row never goes above 1";
    EXPECT_EQ(TextosCeldas(g)[1], "Bajo|1|\"?\"<30");
}

// A pasted list of names and values fills a row each, a new entry row
// following every row with a name and a value; what the cell's editor could
// not hold is cut.
TEST_F(RecodVarUi, APasteFillsARowPerLineAndCutsWhatTheCellsDoNotHold) {
    TformRecodVar d(nullptr);
    d.show();
    TRejillaEdicion& g = *d.gridCod();
    g.IrA(0, 1, false);
    const std::string largo(200, 'N');
    QGuiApplication::clipboard()->setText(QString::fromStdString("Bajo\t1\r\nAlto\t2\r\n" + largo + "\t" +
                                                                 std::string(40, '7') + "\t" + std::string(3000, 'C')));
    d.btnPegarClick();
    const std::vector<std::string> filas = TextosCeldas(g);
    ASSERT_EQ(filas.size(), 5U) << ::testing::PrintToString(filas);
    EXPECT_EQ(filas[1], "Bajo|1|");
    EXPECT_EQ(filas[2], "Alto|2|");
    EXPECT_EQ(filas[3], std::string(128, 'N') + "|" + std::string(32, '7') + "|" + std::string(2048, 'C'));
    EXPECT_EQ(filas[4], "||");
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(0, 1));
    g.IrA(2, 3, true);
    EXPECT_EQ(g.Editor()->text().size(), 2048) << "opening the cell keeps the pasted condition whole";
}

TEST_F(RecodVarUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TformRecodVar d(nullptr);
        Llenar(d);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted) << (Errores().empty() ? "" : Errores().back());
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "MARCA", "$EDAD_1"}));
    const std::vector<std::string> bandas = Columna(IndiceVariable("$EDAD_1"));
    EXPECT_EQ(bandas, (std::vector<std::string>{"1", "2", "-", "2"}));
    EXPECT_EQ(Columna(marca_), (std::vector<std::string>{"1", "2", "&", "9"}));
    EXPECT_NE(Leer(libreria).find("<MACRO recodi>\nRecodificar variables\nVariables a recodificar\nEDAD\nMARCA\n"),
              std::string::npos);

    // Each replay starts from the study as it was before the work by hand.
    const auto Deshacer = [&] {
        BorrarVariable(IndiceVariable("$EDAD_1"));
        Valores(marca_, {"1", "2", "&", "3"});
        ASSERT_EQ(NumVariables(), 2);
    };
    Deshacer();
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "MARCA", "$EDAD_1"}));
    EXPECT_EQ(Columna(IndiceVariable("$EDAD_1")), bandas);
    EXPECT_EQ(Columna(marca_), (std::vector<std::string>{"1", "2", "&", "9"}));

    ASSERT_FALSE(historico_->Acciones().empty());
    Deshacer();
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("$EDAD_1")), bandas);
    EXPECT_EQ(Columna(marca_), (std::vector<std::string>{"1", "2", "&", "9"}));
}

}  // namespace
