// "Recodificar variables" as a person uses it: the painted pair and code
// grids, the type list, the undefined code's edits; and replayed by the
// macro interpreter and the history: the same targets and values as by hand.
#include <QApplication>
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
    // A numeric source keeps its type; a new target of a categorical one may change it.
    d.gridVar()->setCurrentCell(1, 0);
    EXPECT_FALSE(d.cmbTipo()->isEnabled());
    Escribir(*d.gridVar(), 0, 2, "$M");
    d.gridVar()->setCurrentCell(2, 0);
    ASSERT_TRUE(d.cmbTipo()->isEnabled());
    d.cmbTipo()->setCurrentIndex(1);
    d.cmbTipoSelect();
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

// Keys as a person types them into the grid, or into its editor once open.
void Teclear(TRejillaEdicion& g, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(g.EditorAbierto() ? static_cast<QWidget*>(g.Editor()) : &g, &e);
    }
}

void Tecla(TRejillaEdicion& g, int tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(g.EditorAbierto() ? static_cast<QWidget*>(g.Editor()) : &g, &e);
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
