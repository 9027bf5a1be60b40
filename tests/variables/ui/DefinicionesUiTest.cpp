// The definition-grid dialogs driven as a user does: typing into the cell
// editor, the bar's commands, and Aceptar writing back only then.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "VariablesUiSupport.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRMissatge3B.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "variables/ui/FRBases.h"
#include "variables/ui/FRBasesCod.h"
#include "variables/ui/FRDefBases.h"
#include "variables/ui/FRGrpVar.h"
#include "variables/ui/FRGrpVar2.h"
#include "variables/ui/FRRangsVar.h"
#include "variables/ui/FRReglasVar.h"
#include "variables/ui/FRSelBases.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

// Each test starts from two variables of different kinds: SEXO, categorical with the codes 1 and
// 2, and EDAD, numeric and without codes. Conditions such as SEXO=1 typed in the tests rest on
// these names and values.
class DefinicionesUi : public VariablesUi {
protected:
    void SetUp() override {
        VariablesUi::SetUp();
        sexo_ = E().CrearVariable("SEXO", 1);
        E().Variable(sexo_)->AnadirCodigo("Hombre", "1");
        E().Variable(sexo_)->AnadirCodigo("Mujer", "2");
        edad_ = E().CrearVariable("EDAD", 3);
        E().AnadirRegistro(true);
    }
    // Types into the cell's editor and presses the key.
    static void Escribir(TRejillaEdicion& g, int columna, int fila, const QString& texto, int tecla = Qt::Key_Return) {
        // Column first, then row; the last argument opens the editor.
        g.IrA(columna, fila, true);
        // A failed ASSERT returns from this helper and not from the test that called it, so the
        // test goes on after the failure is recorded. It also requires the helper to return void.
        ASSERT_TRUE(g.EditorAbierto());
        Reescribir(g.Editor(), texto);
        // Return stores and moves on to the next cell with its editor open, which is why the tests
        // carry on with g.Editor() after calling this, without a new IrA. Up is passed when the
        // move to the right isn't wanted.
        Pulsar(g.Editor(), tecla);
    }
    static QPushButton* Boton(QWidget& w, const char* nombre) {
        return w.findChild<QPushButton*>(QString::fromUtf8(nombre));
    }
    int sexo_ = -1, edad_ = -1;
};

TEST_F(DefinicionesUi, TheCellEditorStoresWithItsKeysAndEscDropsTheEdit) {
    TformBases d(nullptr);
    TRejillaEdicion& g = *d.GridBases();
    // Column 0 is the base's name and column 1 its condition.
    Escribir(g, 0, 1, "HOMBRES");
    EXPECT_EQ(g.currentColumn(), 1) << "Enter stores and moves right";
    EXPECT_TRUE(g.EditorAbierto());
    EXPECT_TRUE(d.BtnCalc()->isEnabled()) << "the calculator serves the condition column";
    Reescribir(g.Editor(), "SEXO=1");
    Pulsar(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.currentRow(), 2) << "past the last column to the next row";
    // Heading, the finished base and a new blank row.
    EXPECT_EQ(g.RowCount(), 3) << "the complete row got a blank row after it";
    Reescribir(g.Editor(), "se pierde");
    Pulsar(g.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(g.Cells(0, 2), "");
    EXPECT_EQ(E().NumBases(), 0) << "nothing before Aceptar";
    Boton(d, "btnAceptar")->click();
    // The blank last row is not taken for a base and doesn't stop Aceptar.
    ASSERT_EQ(E().NumBases(), 1);
    EXPECT_EQ(E().DefinicionBase(0), "SEXO=1");
}

TEST_F(DefinicionesUi, ABadConditionKeepsTheBaseDialogOpenOnItsCell) {
    TformBases d(nullptr);
    Escribir(*d.GridBases(), 0, 1, "MAL");
    // The condition lacks a value after the equals sign. The grid takes the text, and the check at
    // Aceptar refuses it and reopens the editor in the condition column.
    Reescribir(d.GridBases()->Editor(), "SEXO=");
    Pulsar(d.GridBases()->Editor(), Qt::Key_Up);
    Boton(d, "btnAceptar")->click();
    EXPECT_TRUE(Dijo("Definición de base no correcta"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.GridBases()->EditorAbierto());
    EXPECT_EQ(d.GridBases()->currentColumn(), 1);
}

TEST_F(DefinicionesUi, PastingTheClipboardFillsRowsAndTheBarDeletesThem) {
    TformBasesCod d(nullptr);
    // Each line is one base, with a tab between name and condition. Two lines give four rows:
    // heading, B1, B2 and the blank one.
    QApplication::clipboard()->setText(QStringLiteral("B1\tSEXO=1\r\nB2\tSEXO=2\r\n"));
    d.GridBases()->IrA(0, 1, false);
    Boton(d, "btnPegar")->click();
    EXPECT_EQ(d.GridBases()->RowCount(), 4);
    d.GridBases()->IrA(0, 1, false);
    // Deleting asks first, so the answer Yes has to be waiting before the click. B2 then moves up
    // into row 1.
    shell_.AgregarRespuesta(kRespuestaSi);
    Boton(d, "btnBorrar")->click();
    EXPECT_EQ(d.GridBases()->Cells(0, 1), "B2");
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(E().NumBasesCodigos(), 1);
    EXPECT_EQ(E().NombreBaseCodigos(0), "B2");
}

TEST_F(DefinicionesUi, ThePickerMovesBasesAndWritesTheRightHandList) {
    E().AnadirBase("HOMBRES", "SEXO=1");
    E().AnadirBase("MUJERES", "SEXO=2");
    TFormSelBases d(nullptr, {sexo_, edad_});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Múltiples variables - Selección de bases"));
    d.SrcList()->item(1)->setSelected(true);
    Boton(d, "botoAfegirUn")->click();
    // One base was moved and the right-hand list counts two, so it already held an entry when the
    // dialog opened.
    EXPECT_EQ(d.DstList()->count(), 2);
    // Entry 0 is sent back, which leaves base position 1, MUJERES, to be written to both
    // variables.
    d.DstList()->item(0)->setSelected(true);
    Boton(d, "botoLlevarUn")->click();
    Boton(d, "btnAceptar")->click();
    for (int v : {sexo_, edad_}) EXPECT_EQ(E().Variable(v)->Bases().Items(), (std::vector<std::int32_t>{1}));
}

TEST_F(DefinicionesUi, TheAssistantMakesRowsFromTheChosenVariableAndAcceptsThemAsBases) {
    TFormDefBases d(nullptr);
    ASSERT_EQ(d.ImageListVar()->count(), 2);
    // Item 0 is SEXO. The assistant makes one row for each of its codes, with the name in column 1
    // and the condition in column 2, so Mujer gives the condition SEXO=(2).
    d.ImageListVar()->item(0)->setSelected(true);
    d.CheckNombre()->setChecked(true);
    Boton(d, "btnAnaVar")->click();
    EXPECT_EQ(d.GridBases()->Cells(1, 1), "SEXO=Hombre");
    EXPECT_EQ(d.GridBases()->Cells(2, 2), "SEXO=(2)");
    EXPECT_FALSE(d.CheckCodigo()->isVisibleTo(&d));
    // Another choice changes which options are shown but leaves the rows already made as they are:
    // the second base still gets its name from the label.
    d.RadioSel()->button(2)->click();
    EXPECT_TRUE(d.CheckCodigo()->isVisibleTo(&d));
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(E().NumBases(), 2);
    EXPECT_EQ(E().NombreBase(1), "SEXO=Mujer");
}

TEST_F(DefinicionesUi, RangesOfVariablesThatDifferAskWhetherToAddOrReplace) {
    // SEXO has one range and EDAD none. As the two differ, the grid opens without either's ranges,
    // and row 1 is free for the new one.
    E().Variable(sexo_)->AnadirRango("Bajo", "_1");
    TFormRangsVar d(nullptr, {sexo_, edad_});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selección múltiple - Rangos de las variables"));
    TRejillaEdicion& g = *d.GridRangs();
    Escribir(g, 1, 1, "Alto");
    Reescribir(g.Editor(), "30_");
    Pulsar(g.Editor(), Qt::Key_Return);
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The question comes up inside Escribir, after the dialog was accepted, so its handler is set
    // in between. Button 1 adds: SEXO goes from 1 range to 2 and EDAD from 0 to 1.
    AlAbrirModal([](QWidget* w) { qobject_cast<TFormMissatge3B*>(w)->BotonNumero(1)->click(); });
    ASSERT_TRUE(d.Escribir());
    EXPECT_EQ(E().Variable(sexo_)->NumRangos(), 2) << "added to the variable's own";
    EXPECT_EQ(E().Variable(edad_)->NumRangos(), 1);
    EXPECT_EQ(E().Variable(edad_)->DefinicionRango(0), "30_");
}

TEST_F(DefinicionesUi, ARepeatedRangeNameIsRefusedInTheEditor) {
    E().Variable(edad_)->AnadirRango("Jovenes", "_30");
    TFormRangsVar d(nullptr, {edad_});
    // Row 2 is the blank row after the existing range. The names are compared without regard to
    // case, so JOVENES repeats Jovenes and is refused as soon as the cell is left.
    Escribir(*d.GridRangs(), 1, 2, "JOVENES");
    EXPECT_TRUE(Dijo("El nombre de rango está repetido"));
    EXPECT_TRUE(d.GridRangs()->EditorAbierto());
    EXPECT_EQ(d.GridRangs()->currentRow(), 2);
}

TEST_F(DefinicionesUi, JumpsAreCheckedAtAceptarAndWrittenAfterIt) {
    const int p3 = E().CrearVariable("P3", 1);
    TformSalVar d(nullptr, {sexo_});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("SEXO - Saltos de la variable"));
    TRejillaEdicion& g = *d.Grid();
    // The target is typed in lower case and ends up stored as P3, the variable's own name. The
    // next two cells of the row take the condition and a text.
    Escribir(g, 1, 1, "p3");
    EXPECT_TRUE(d.BtnCalc()->isEnabled());
    Reescribir(g.Editor(), "SEXO=1");
    Pulsar(g.Editor(), Qt::Key_Return);
    Reescribir(g.Editor(), "al final");
    Pulsar(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(0, 1), "1");
    // Unlike a repeated range name, an unknown target is accepted in the cell; it is refused when
    // Aceptar checks the rows.
    Escribir(g, 1, 2, "NOEXISTE");
    Reescribir(g.Editor(), "SEXO=2");
    Pulsar(g.Editor(), Qt::Key_Return);
    Reescribir(g.Editor(), "x");
    Pulsar(g.Editor(), Qt::Key_Return);
    Boton(d, "btnAceptar")->click();
    EXPECT_TRUE(Dijo("La variable de destino no es correcta NOEXISTE"));
    EXPECT_TRUE(g.EditorAbierto());
    // The editor is already on the faulty target, so it is corrected in place; "?" passes as a
    // target without naming a variable.
    Reescribir(g.Editor(), "?");
    Pulsar(g.Editor(), Qt::Key_Up);
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // Accepting checks the rows but writes nothing to the study; the caller has to call Escribir
    // afterwards.
    d.Escribir();
    ASSERT_EQ(E().NumSaltos(sexo_), 2);
    EXPECT_EQ(E().VariableDestinoSalto(sexo_, 0), "P3");
    // Jumps are kept with the variable they start from, so the target P3 gets none.
    EXPECT_EQ(E().NumSaltos(p3), 0);
}

TEST_F(DefinicionesUi, TheChecksKindIsChosenInTheListOverItsCell) {
    TformConVar d(nullptr, {edad_});
    TRejillaEdicion& g = *d.Grid();
    Escribir(g, 1, 1, "EDAD>120");
    EXPECT_TRUE(d.CmbTipoCon()->isVisibleTo(&d)) << "column 2 opens the kind list";
    // Entry 1 shows as "Advertir" in the cell and is stored as kind 1. Return in the list does
    // what it does in the editor: it stores and moves to column 3.
    d.CmbTipoCon()->setCurrentIndex(1);
    Pulsar(d.CmbTipoCon(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(2, 1), "Advertir");
    EXPECT_EQ(g.currentColumn(), 3);
    Reescribir(g.Editor(), "demasiado");
    Pulsar(g.Editor(), Qt::Key_Return);
    Boton(d, "btnAceptar")->click();
    d.Escribir();
    ASSERT_EQ(E().NumControles(edad_), 1);
    EXPECT_EQ(E().TipoControl(edad_, 0), 1);
    EXPECT_EQ(E().MensajeControl(edad_, 0), "demasiado");
}

TEST_F(DefinicionesUi, GroupsAreRenamedInTheGridAndMovedInTheTree) {
    AnadirGrupo(E(), "Perfil", "");
    AnadirGrupo(E(), "Otro", "");
    // SEXO goes into group 0, so the checks can tell whether a rename or a move changes its group.
    AsignarGrupo(E(), sexo_, 0);
    TformGrpVar d(nullptr);
    Escribir(*d.GridCod(), 1, 1, "Persona");
    // Groups and variables share one set of names, so a group can't be called SEXO. Typing its own
    // name Otro again is allowed and clears the refusal.
    Escribir(*d.GridCod(), 1, 2, "SEXO");
    EXPECT_TRUE(Dijo("Ya existe una variable con ese mismo nombre."));
    EXPECT_TRUE(d.GridCod()->EditorAbierto()) << "a refused name keeps the editor on its cell";
    Reescribir(d.GridCod()->Editor(), "Otro");
    Pulsar(d.GridCod()->Editor(), Qt::Key_Up);
    Boton(d, "btnAceptar")->click();
    EXPECT_EQ(NombreGrupo(E(), 0), "Persona");
    // Renaming group 0 leaves its position as it was, and SEXO still belongs to it.
    EXPECT_EQ(GrupoDeVariable(E(), sexo_), 0);

    TFormGrpVar2 arbol(nullptr);
    const std::vector<TNodoGrupos> n = arbol.Nodos();
    ASSERT_EQ(n[3].texto, "Otro");
    // The nodes run from the top of the tree down, each group followed by its variables: SEXO is
    // number 2, under Persona, and Otro is number 3.
    EXPECT_TRUE(arbol.Soltar(n[2], n[3]));
    // The tree dialog writes the move to the study at the drop, without the Aceptar that the grid
    // dialog above waits for.
    EXPECT_EQ(GrupoDeVariable(E(), sexo_), 1);
    EXPECT_TRUE(arbol.Cambiado());
    // The top item is the root, its child 1 is Otro, and SEXO is now the first under it.
    EXPECT_EQ(arbol.TreeInfo()->topLevelItem(0)->child(1)->child(0)->text(0), QStringLiteral("SEXO"));
}

TEST_F(DefinicionesUi, TheDialogsAreReachedFromTheVariablesMenuAndThePropertiesButtons) {
    // The dialogs are tied to the properties window by button name, so a name listed here without
    // a dialog behind it would leave that button with nothing to open.
    for (const char* boton : {"botoCodis", "btnGrpCod", "btnCodVis", "botoGrups", "botoBots", "botoFiltres", "botoControls",
                              "botoBases", "botoRangs", "btnContraste", "btnCodBas"})
        EXPECT_TRUE(SubdialogoPropsVar(boton)) << boton;
    std::vector<QString> filas;
    for (const ComandoMenu& c : ComandosMenu())
        if (c.menu == QStringLiteral("&Variables")) filas.push_back(c.nombre);
    for (const char* fila : {"omBases", "omAsignarBases", "omGruposVariables", "omAsistenteBases"})
        EXPECT_NE(std::find(filas.begin(), filas.end(), QString::fromUtf8(fila)), filas.end()) << fila;
}

}  // namespace
