// "Proporcionalizar" as a person uses it: each chosen variable brings its
// destination row, the grid follows "Crear en nuevas variables", the
// selection is applied again at the close, the destination names are edited
// key by key in place, and the history replays the accept.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "PintadoRejilla.h"
#include "transform/ui/FRProporcional.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

const RegistroVentanaPrueba kProporcional("TformProporcional", [](ContextoVentana& c) {
    return std::make_unique<TformProporcional>(&c.Principal()); });

class ProporcionalUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("A", 3), {"1", "3", "2"});
        Valores(Variable("B", 3), {"3", "1", "2"});
        Valores(Variable("NOMBRE", 5), {"x", "y", "z"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // The names the grid shows under its header.
    static std::vector<std::string> Destinos(const TRejillaEdicion& g) {
        std::vector<std::string> t;
        for (int f = 1; f < g.RowCount(); ++f) t.push_back(g.Cells(0, f));
        return t;
    }
    // Rows of ink in the painted cell: a shown name leaves one.
    static int Tinta(TRejillaEdicion& g, int fila) {
        const QImage imagen = g.viewport()->grab().toImage();
        return TramosDeTinta(imagen, g.visualRect(g.model()->index(fila, 0)).adjusted(2, 2, -2, -2));
    }
    std::vector<std::string> Mensajes() const { return Avisos(TipoAviso::Informacion); }
    static void Pulsar(QWidget* w, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Each character typed as a key with its text.
    static void Teclear(QWidget* w, const QString& texto) {
        for (const QChar c : texto) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &e);
        }
    }
};

TEST_F(ProporcionalUi, EachChosenVariableBringsItsDestinationRow) {
    TformProporcional d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Proporcionalizar");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d.gridVar()->Cells(0, 0), "Nombre de variable");
    EXPECT_EQ(Destinos(*d.gridVar()), std::vector<std::string>{""});
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxVarProp()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Destinos(*d.gridVar()), (std::vector<std::string>{"$A_1", "$B_1"}));
    EXPECT_TRUE(Textos(*d.listboxVar()).empty());
    d.listboxVarProp()->item(0)->setSelected(true);
    d.btnIzqClick();
    EXPECT_EQ(Destinos(*d.gridVar()), std::vector<std::string>{"$B_1"});
    d.CheckNueva()->setChecked(false);
    EXPECT_FALSE(d.gridVar()->isEnabled());
    d.EditBase()->setText(QStringLiteral("NADA"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Proporcionalizar|Debe de introducir un valor correcto en la base");
    d.btnRestClick();
    EXPECT_EQ(d.EditBase()->text().toStdString(), "100");
    EXPECT_EQ(d.EditDecimales()->text().toStdString(), "5");
    EXPECT_TRUE(d.CheckNueva()->isChecked());
    EXPECT_TRUE(Textos(*d.listboxVarProp()).empty());
}

TEST_F(ProporcionalUi, TheDestinationNamesAreEditedKeyByKey) {
    TformProporcional d(nullptr);
    d.show();
    TRejillaEdicion& g = *d.gridVar();
    g.IrA(0, 1, false);
    Pulsar(&g, Qt::Key_Return);
    EXPECT_FALSE(g.EditorAbierto()) << "no name in the grid yet";
    d.listboxVar()->item(0)->setSelected(true);
    d.listboxVar()->item(1)->setSelected(true);
    d.btnDerClick();
    ASSERT_EQ(Destinos(g), (std::vector<std::string>{"$A_1", "$B_1"}));
    g.IrA(0, 1, false);
    Pulsar(&g, Qt::Key_Return);
    ASSERT_TRUE(g.EditorAbierto());
    EXPECT_EQ(g.Editor()->text().toStdString(), "$A_1");
    struct Paso {
        const char* texto;  // typed over the editor's text; nullptr keeps it
        int cursor;         // the caret before the key; -1 at the end
        int tecla;
        int fila;           // the editor's row after the key
        std::vector<std::string> destinos;
        int avisos;         // "ya existe" warnings so far
    } pasos[] = {
        {"total ", -1, Qt::Key_Return, 1, {"TOTAL", "$B_1"}, 0},   // upper case, trailing blanks dropped, stays
        {"nombre", -1, Qt::Key_Right, 1, {"NOMBRE", "$B_1"}, 1},   // an existing name is kept with a warning
        {nullptr, 0, Qt::Key_Down, 2, {"NOMBRE", "$B_1"}, 1},
        {"parte", -1, Qt::Key_Down, 2, {"NOMBRE", "PARTE"}, 1},    // the last row is kept
        {nullptr, 0, Qt::Key_Left, 1, {"NOMBRE", "PARTE"}, 1},     // Left at the start: the row above
        {nullptr, 0, Qt::Key_Up, 1, {"NOMBRE", "PARTE"}, 1},       // row 1 is kept
        {"abcdefghijklmnopqrstuvwxyz", -1, Qt::Key_Enter, 1, {"ABCDEFGHIJKLMNOPQRST", "PARTE"}, 1},
    };
    for (const Paso& p : pasos) {
        if (p.texto) {
            g.Editor()->clear();
            Teclear(g.Editor(), QString::fromUtf8(p.texto));
        }
        g.Editor()->setCursorPosition(p.cursor < 0 ? static_cast<int>(g.Editor()->text().size()) : p.cursor);
        Pulsar(g.Editor(), p.tecla);
        EXPECT_TRUE(g.EditorAbierto()) << p.tecla;
        EXPECT_EQ(g.currentRow(), p.fila) << p.tecla;
        EXPECT_EQ(Destinos(g), p.destinos) << p.tecla;
        EXPECT_EQ(static_cast<int>(Mensajes().size()), p.avisos) << p.tecla;
    }
    EXPECT_EQ(Mensajes().back(), "Proporcionalizar|El nombre de la variable ya existe en el estudio");
    // Right inside the text and Left after its start only move the caret.
    g.Editor()->setCursorPosition(2);
    Pulsar(g.Editor(), Qt::Key_Right);
    Pulsar(g.Editor(), Qt::Key_Left);
    Pulsar(g.Editor(), Qt::Key_Left);
    EXPECT_EQ(g.Editor()->cursorPosition(), 1);
    EXPECT_EQ(g.currentRow(), 1);

    const auto salir = [&g] {
        QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(g.Editor(), &fuera);
    };
    struct Salida {
        const char* texto;
        std::string primero;  // row 1's name afterwards
        int errores;
    } salidas[] = {
        {"1X", "ABCDEFGHIJKLMNOPQRST", 1},  // no name: refused, the cell keeps its name
        {"A B", "ABCDEFGHIJKLMNOPQRST", 2}, // the compiler reads only "A"
        {"  ", "ABCDEFGHIJKLMNOPQRST", 3},
        {" gasto ", "GASTO", 3},
    };
    for (const Salida& s : salidas) {
        g.IrA(0, 1, true);
        g.Editor()->setText(QString::fromUtf8(s.texto));
        salir();
        EXPECT_FALSE(g.EditorAbierto()) << s.texto;
        EXPECT_EQ(Destinos(g)[0], s.primero) << s.texto;
        EXPECT_EQ(static_cast<int>(Errores().size()), s.errores) << s.texto;
    }
    EXPECT_EQ(Errores().back(), "Proporcionalizar|Debe definir un nombre correcto para la variable");
    // Escape leaves the editor for the grid, with the same check.
    g.IrA(0, 2, true);
    g.Editor()->setText(QStringLiteral("9"));
    Pulsar(g.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(Errores().size(), 4U);
    g.IrA(0, 2, true);
    g.Editor()->setText(QStringLiteral("RESTO "));
    Pulsar(g.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(Destinos(g), (std::vector<std::string>{"GASTO", "RESTO"}));
    EXPECT_GT(Tinta(g, 1), 0);
    EXPECT_GT(Tinta(g, 2), 0);
    // The names typed are the destinations of the accept.
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "B", "NOMBRE", "GASTO", "RESTO"}));
}

TEST_F(ProporcionalUi, TheSelectionComesBackAtTheCloseAndTheHistoryReplaysTheAccept) {
    Seleccionar("A>1", "mayores");
    ASSERT_EQ(NumRegistrosSeleccionados(), 2);
    {
        TformProporcional d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.listboxVar()->item(1)->setSelected(true);
        d.btnDerClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CondicionSeleccion(), "A>1");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "B", "NOMBRE", "$A_1", "$B_1"}));
    const std::vector<std::string> a = Columna(3);
    EXPECT_EQ(a, (std::vector<std::string>{"", "75", "50"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    BorrarVariable(4);
    BorrarVariable(3);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(NumVariables(), 5);
    EXPECT_EQ(Columna(3), a);
}

}  // namespace
