// The product-test sub-file as a person uses it: the painted grid titles, the
// type list over the type column, F2, the accept that writes the sub-file and
// records its step, the step and an older one replayed in this dialog (and a
// value replacement's step still in its own), the history's replay, and the
// product variable selection that gives back the user's records and lock.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "../SubficheroPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "restructure/CopiaSubfichero.h"
#include "restructure/ui/FRBinProd.h"
#include "restructure/ui/FRFichTestProd.h"
#include "restructure/ui/FRSelSepa.h"
#include "restructure/ui/FRSelVarProd.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// Takes the product-test dialog from an empty grid to a written sub-file and replays its step,
// then tries the smaller dialogs for products, binarisation and separators. The fixture's study
// has P5 with two codes and P3 with 4, 5 and 6, and the expected columns follow from those values.
// In the main dialog the definition and the painted grid are separate objects, so the tests call
// Refrescar() after writing cells. A replayed step needs its destination to be absent. The factory
// that uses the first variable needs a study with at least one.
const TVariable& PrimeraVariable() { return *VariablePorIndice(0)->Objeto; }

const RegistroVentanaPrueba kFichTestProd("TformFichTestProd", [](ContextoVentana& c) {
    return std::make_unique<TformFichTestProd>(&c.Principal()); });
// The variable is looked up when the factory runs, not at registration, when no study has been
// prepared yet.
const RegistroVentanaPrueba kBinProd("TFormBinProd", [](ContextoVentana& c) {
    return std::make_unique<TFormBinProd>(&c.Principal(), PrimeraVariable()); });
const RegistroVentanaPrueba kSelSepa("TformSelSepa", [](ContextoVentana& c) {
    return std::make_unique<TformSelSepa>(&c.Principal()); });
const RegistroVentanaPrueba kSelVarProd("TformSelVarProd", [](ContextoVentana& c) {
    return std::make_unique<TformSelVarProd>(&c.Principal()); });

// Gives the program's own text for a type number, so the tests do not spell those texts out.
std::string Tipo(int tipo) {
    std::string t;
    TextoTipoVariable(tipo, t);
    return t;
}

class FichTestProdUi : public TransformPrueba {
protected:
    // P5 gets the codes 1 and 2 under the names C1 and C2, and its third record holds both.
    void SetUp() override {
        TransformPrueba::SetUp();
        const int p5 = Variable("P5", 2);
        for (const char* c : {"1", "2"}) VariablePorIndice(p5)->Objeto->AnadirCodigo(std::string("C") + c, c);
        Valores(p5, {"1", "2", "1;2"});
        Valores(Variable("P3", 3), {"4", "5", "6"});
    }
    // The path the sub-file ends up with, extension included; the tests themselves give the dialog
    // or the step the bare name.
    std::string Sub() const { return ConExtensionEstudio(Ruta("sub")); }
    // Measures what is really painted in a cell. The rectangle is cut by 2 pixels on each side to
    // keep the cell's edges out of the count.
    static int Tinta(QTableWidget& g, int fila, int columna) {
        const QImage imagen = g.viewport()->grab().toImage();
        return TramosDeTinta(imagen, g.visualItemRect(g.item(fila, columna)).adjusted(2, 2, -2, -2));
    }
};

TEST_F(FichTestProdUi, TheGridShowsItsTitlesTakesTypesFromItsListAndAcceptWritesTheSubFile) {
    const std::string libreria = Grabar();
    {
        TformFichTestProd d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Reemplazar");
        TRejillaEdicion& g = *d.gridExp();
        ASSERT_EQ(g.columnCount(), 10);
        // Cells takes the column first and then the row, while setCurrentCell below takes the row
        // first.
        EXPECT_EQ(g.Cells(9, 0), "Producto");
        // A cell can hold its text and still show nothing, so the titles are also looked for in
        // the picture.
        for (int c = 0; c < 4; ++c) EXPECT_GT(Tinta(g, 0, c), 0) << c;

        TRejillaDefinicion& r = d.Rejilla().Rejilla();
        r.Guardar(0, 1, "DOBLE");
        g.Refrescar();
        g.setCurrentCell(1, 1);
        d.MostrarTipos();
        EXPECT_TRUE(d.comboTipVar()->isVisible());
        // List positions start at 0, so position 2 is type 3. The choice also hides the list and
        // moves the cursor on to column 2.
        d.comboTipVar()->setCurrentIndex(2);
        d.comboTipVarClick();
        EXPECT_FALSE(d.comboTipVar()->isVisible());
        EXPECT_EQ(d.Rejilla().Rejilla().Celda(1, 1), Tipo(3));
        EXPECT_EQ(g.currentColumn(), 2);
        // Row 1 asks for P3's own value where P3 is above 4, so 4, 5, 6 gives an empty cell, 5 and
        // 6.
        r.Guardar(2, 1, "[P3]");
        r.Guardar(3, 1, "P3>4");
        g.Refrescar();

        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(&g, &f2);
        ASSERT_EQ(d.Rejilla().Filas().size(), 2u);
        // Only the name and the condition are set in the second row. OTRA still ends up with P3's
        // value 4, so F2 carried [P3] over from the row above.
        r.PonerCelda(0, 2, "OTRA");
        r.PonerCelda(3, 2, "P3=");
        g.Refrescar();

        // The condition lacks its right-hand side. Accepting reports that first, puts the cursor
        // on the cell at row 2, column 3, and reaches the missing destination only on the next
        // attempt.
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Reemplazar|La expresión lógica P3= no es correcta");
        EXPECT_EQ(g.currentRow(), 2);
        EXPECT_EQ(g.currentColumn(), 3);
        r.PonerCelda(3, 2, "P3=4");
        g.Refrescar();
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Reemplazar|Debe definir el nombre del archivo de destino");
        // setText moves no focus, so the exit handler that completes the extension is called by
        // hand.
        d.editArc()->setText(QString::fromStdString(Ruta("sub")));
        d.editArcExit();
        EXPECT_EQ(d.editArc()->text().toStdString(), Sub());
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    const auto sub = LeerDestino(Sub());
    ASSERT_TRUE(sub);
    EXPECT_EQ(ColumnaDe(*sub, "DOBLE"), (std::vector<std::string>{"", "5", "6"}));
    EXPECT_EQ(ColumnaDe(*sub, "OTRA"), (std::vector<std::string>{"4", "", ""}));
    EXPECT_NE(Leer(libreria).find("<MACRO codaut>\nSubfichero test de producto\n"), std::string::npos);

    // Replayed, the step finds its destination there and leaves it alone.
    std::filesystem::remove(Sub());
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_TRUE(LeerDestino(Sub()));
    // The new columns belong to the sub-file, so the open study keeps just P5 and P3.
    EXPECT_EQ(NumVariables(), 2);
    // The macro has just written the file again, so this second replay meets an existing
    // destination and must stop.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_FALSE(h.completa);
    // The whole list is searched because other messages may follow this one.
    const std::vector<std::string> errores = Errores();
    EXPECT_NE(std::find(errores.begin(), errores.end(), "Guardar estudio|El fichero ya existe"), errores.end());
}

// Both steps carry the same macro mark and the same first line, so only the rows below can tell
// the sub-file from the value replacement.
TEST_F(FichTestProdUi, OlderStepsUnderTheReplacementsFirstLineReplayByTheirRows) {
    TFichTestProd t;
    TFilaTestProd fila{};
    // Only three cells are filled; with no condition given, the value 3 reaches all three records.
    fila[kTpDestino] = "NUEVA";
    fila[kTpTipo] = Tipo(1);
    fila[kTpValor] = "3";
    t.Filas = {fila};
    t.Destino = Ruta("sub");
    std::string antiguo = t.Texto();
    // Swaps just the heading, which works because the step's text begins with it.
    antiguo.replace(0, std::string(kCabeceraFichTestProd).size(), "Reemplazar");
    const std::string reem = "Reemplazar\n\nExpresiones\nMARCA\n" + Tipo(1) + "\n7\n#\n#\n";
    Escribir("pasos.mac", "\n<MACRO codaut>\n" + antiguo + "</MACRO>\n\n<MACRO codaut>\n" + reem + "</MACRO>\n");
    const ResultadoMacro m = EjecutarMacro(Ruta("pasos.mac"));
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    const auto sub = LeerDestino(Sub());
    ASSERT_TRUE(sub);
    EXPECT_EQ(ColumnaDe(*sub, "NUEVA"), (std::vector<std::string>(3, "3")));
    // The value replacement's step made its variable in the open study.
    EXPECT_EQ(Columna(IndiceVariable("MARCA")), (std::vector<std::string>(3, "7")));
    // A negative index means the open study has no such variable: NUEVA exists in the sub-file
    // alone.
    EXPECT_LT(IndiceVariable("NUEVA"), 0);
}

// One of the three records is unselected beforehand. The inner dialog counts all three as selected
// while it is open and must put the user's two back when it goes.
TEST_F(FichTestProdUi, TheProductSelectionGivesBackTheUsersRecordsAndTheOuterLock) {
    E().MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();
    // This dialog stays open to the end of the test and holds a lock of its own, so the count
    // noted next is above zero.
    TformFichTestProd exterior(nullptr);
    const int bloqueos = CurrentWorkspace().BloqueosEstructura;
    {
        TformSelVarProd d(&exterior);
        d.show();
        EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
        EXPECT_EQ(d.listboxVar()->count(), 2);
        d.Caja(0)->setText("P5");
        d.CajaEnter(0);
        d.Caja(1)->setText("P5");
        d.CajaEnter(1);
        d.Caja(2)->setText("P3");
        d.CajaEnter(2);
        d.Caja(3)->setText("P3");
        d.CajaEnter(3);
        EXPECT_EQ(d.listboxVarUnir()->count(), 1);
        EXPECT_EQ(d.listProd2()->count(), 1);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnDerClick();
        EXPECT_EQ(d.ListBoxDef1()->item(0)->text().toStdString(), "P5");
        EXPECT_EQ(d.listBoxDef()->item(0)->text().toStdString(), "P3");
        // An unknown name brings only a notice; the earlier choices stand, as the values read
        // below show.
        d.Caja(0)->setText("NADA");
        d.CajaEnter(0);
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Selección de Variables|Variable inexistente");
        d.Copia()->setChecked(true);
        d.btnAceptarClick();
        const TFilasProducto filas = d.Filas();
        EXPECT_TRUE(filas.copia);
        // The boxes were filled P5, P5, P3, P3, but the result alternates between the two
        // variables.
        EXPECT_EQ(filas.valores, (std::vector<std::string>{"P5", "P3", "P5", "P3"}));
    }
    // The inner dialog must give back only its own lock; resetting the count to zero would free
    // the outer dialog's as well.
    EXPECT_EQ(CurrentWorkspace().BloqueosEstructura, bloqueos);
    EXPECT_GT(bloqueos, 0);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    EXPECT_FALSE(E().RegistroSeleccionado(1));
}

TEST_F(FichTestProdUi, TheBinarisationAndSeparatorDialogsHandBackTheirChoice) {
    TFormBinProd b(nullptr, *VariablePorIndice(IndiceVariable("P5"))->Objeto);
    b.show();
    EXPECT_TRUE(b.Completa()->isChecked());
    EXPECT_FALSE(b.EdNumCond()->isVisible());
    b.Parcial()->setChecked(true);
    EXPECT_TRUE(b.EdNumCond()->isVisible());
    ASSERT_EQ(b.gridCod()->rowCount(), 2);
    // Row 1 is code 2 and row 0 is code 1. Both the text and the list keep the order of the
    // clicks, not that of the grid.
    b.gridCodClick(1);
    b.gridCodClick(0);
    EXPECT_EQ(b.EdNumCond()->text().toStdString(), "2/1");
    EXPECT_EQ(b.Codigos(), (std::vector<std::string>{"(2)", "(1)"}));

    TformSelSepa s(nullptr);
    EXPECT_EQ(s.edSepa()->text().toStdString(), ",");
    s.edSepa()->setText("|");
    // Separador() changes only on accepting: after the rejection it is still the comma, though the
    // box holds the bar, and accepting then takes the text left in the box.
    s.reject();
    EXPECT_EQ(s.Separador(), ",");
    s.accept();
    EXPECT_EQ(s.Separador(), "|");
}

}  // namespace
