// The dialogs over many variables driven through their controls offscreen:
// automatic coding, the bulk property grids, properties of variables of
// different types, moving, the groups tree, bases with variables, block and
// group of the chosen ones, and the menu rows that open them.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

#include "VariablesUiSupport.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/ConsultasEstudio.h"
#include "variables/ui/FRAnadirBasVar.h"
#include "variables/ui/FRAsociar.h"
#include "variables/ui/FRCodAut.h"
#include "variables/ui/FRCombBasVar.h"
#include "variables/ui/FRDialogMoverVar.h"
#include "variables/ui/FRGesGrpVar.h"
#include "variables/ui/FRMacroVar.h"
#include "variables/ui/FRPropsVarDifTipus.h"
#include "variables/ui/FRPropsVarUna.h"
#include "variables/ui/FRSelVarMoure.h"
#include "variables/ui/FRtextvar.h"

namespace {

class VariasVariablesUi : public VariablesUi {
protected:
    void SetUp() override {
        VariablesUi::SetUp();
        CargarDemo();
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    }
    int Indice(const char* nombre) { return E().IndiceVariable(nombre); }
    TVariable& V(const char* nombre) { return *E().Variable(Indice(nombre)); }
    // Selects the entries of the list that bear the names.
    static void Elegir(QListWidget* lista, std::initializer_list<const char*> nombres) {
        lista->clearSelection();
        for (const char* n : nombres)
            for (QListWidgetItem* item : lista->findItems(QString::fromUtf8(n), Qt::MatchExactly)) item->setSelected(true);
    }
    static std::vector<std::string> Etiquetas(const TVariable& v) {
        std::vector<std::string> e;
        for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.EtiquetaCodigo(c));
        return e;
    }
};

TEST_F(VariasVariablesUi, AutomaticCodingRefusesABadWidthWithTheCodesKeptThenCodesByParameters) {
    const std::vector<std::string> antes = Etiquetas(V("SAT_PRECIO"));
    ASSERT_FALSE(antes.empty());
    TformCodAut d(nullptr);
    auto* disponibles = d.Control<QListWidget>("listboxVar");
    EXPECT_TRUE(disponibles->findItems(QStringLiteral("SAT_PRECIO"), Qt::MatchExactly).size() == 1);
    Elegir(disponibles, {"SAT_PRECIO"});
    d.Control<QPushButton>("btnDer")->click();
    EXPECT_EQ(d.Control<QListWidget>("listboxCod")->count(), 1);
    d.Control<QRadioButton>("radioConPar")->click();
    EXPECT_TRUE(d.Control<QLineEdit>("editMin")->isEnabled());
    EXPECT_FALSE(d.Control<QSpinBox>("editInt")->isEnabled());
    Teclear(d.Control<QLineEdit>("editMin"), "1");
    Teclear(d.Control<QLineEdit>("editMax"), "10");
    Teclear(d.Control<QLineEdit>("editClase"), "0");
    d.btnAceptarClick();
    EXPECT_TRUE(Dijo("La clase de los intervalos no es correcta"));
    EXPECT_EQ(Etiquetas(V("SAT_PRECIO")), antes) << "a refused width keeps every code";
    EXPECT_NE(d.result(), QDialog::Accepted);

    Reescribir(d.Control<QLineEdit>("editClase"), "3");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Etiquetas(V("SAT_PRECIO")), (std::vector<std::string>{"-0", "1-3", "4-6", "7-9", "10-"}));
    EXPECT_TRUE(E().Modificado);
}

TEST_F(VariasVariablesUi, TheSettingsOfAutomaticCodingComeBackIntoTheControls) {
    TformCodAut d(nullptr);
    Elegir(d.Control<QListWidget>("listboxVar"), {"INGRESOS", "EDAD"});
    d.Control<QPushButton>("btnDer")->click();
    d.Control<QRadioButton>("radioIguFre")->click();
    d.Control<QSpinBox>("editInt")->setValue(4);
    d.Control<QCheckBox>("CheckAcum")->click();
    const std::string texto = d.Modelo().TextoInformacion();

    TformCodAut otro(nullptr);
    ASSERT_TRUE(otro.Modelo().LeerTexto(texto));
    otro.MostrarModelo();
    auto* elegidas = otro.Control<QListWidget>("listboxCod");
    ASSERT_EQ(elegidas->count(), 2);
    EXPECT_EQ(elegidas->item(0)->text(), QStringLiteral("EDAD")) << "the list keeps the study order of the chooser";
    EXPECT_TRUE(otro.Control<QRadioButton>("radioIguFre")->isChecked());
    EXPECT_EQ(otro.Control<QSpinBox>("editInt")->value(), 4);
    EXPECT_TRUE(otro.Control<QCheckBox>("CheckAcum")->isChecked());
    EXPECT_TRUE(otro.Control<QSpinBox>("editInt")->isEnabled());
}

TEST_F(VariasVariablesUi, ThePropertyGridEditsInPlaceExpandsWildcardsAndRenamesOnAccept) {
    TformMacroVar d(nullptr);
    Elegir(d.Control<QListWidget>("listboxVar"), {"SEXO"});
    d.btnDerClick();
    QTableWidget* rejilla = d.Rejilla();
    ASSERT_EQ(rejilla->item(0, 0)->text(), QStringLiteral("SEXO"));
    auto& comodines = d.Modelo().Rejilla().Comodines;
    comodines.Texto(0) = "del encuestado";
    d.Modelo().Rejilla().Situar(0, 1);
    d.MostrarModelo();
    d.show();
    d.AbrirEditor();
    QLineEdit* editor = d.Editor();
    ASSERT_TRUE(editor->isVisible());
    Teclear(editor, "t");
    Pulsar(editor, Qt::Key_Return);
    EXPECT_EQ(rejilla->item(0, 1)->text(), QStringLiteral("Texto")) << "the first letter picks the property";
    Teclear(editor, "Sexo %1 %");
    Pulsar(editor, Qt::Key_Escape);
    EXPECT_EQ(rejilla->item(0, 2)->text(), QStringLiteral("Sexo del encuestado %"));

    TRejillaPropiedades& filas = d.Modelo().Rejilla();
    filas.AnadirVariables({"EDAD"});
    const int edad = filas.NumFilas() - 1;
    filas.FijarCelda(edad, 1, "Nombre");
    filas.FijarCelda(edad, 2, "SEXO");
    d.btnAceptarClick();
    EXPECT_TRUE(Dijo("Ya existe una variable con el nombre SEXO"));
    EXPECT_NE(V("SEXO").Texto(), "Sexo del encuestado %") << "a refused batch applies no row";

    ASSERT_EQ(filas.NumFilas(), 2) << "the refusal took the empty rows out";
    filas.FijarCelda(1, 2, "TRAMO_EDAD");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(V("SEXO").Texto(), "Sexo del encuestado %");
    EXPECT_EQ(Indice("EDAD"), -1);
    EXPECT_GE(Indice("TRAMO_EDAD"), 0);
}

TEST_F(VariasVariablesUi, TextsAndBasesGridsApplyTheirRows) {
    ASSERT_TRUE(E().AnadirBase("HOMBRES", "SEXO=1"));
    Tformanadirbasvar bases(nullptr);
    Elegir(bases.Control<QListWidget>("listboxVar"), {"SEXO", "EDAD"});
    Elegir(bases.Control<QListWidget>("ListBoxBases"), {"HOMBRES"});
    bases.btnDerClick();
    EXPECT_EQ(bases.Rejilla()->item(1, 1)->text(), QStringLiteral("HOMBRES"));
    bases.btnAceptarClick();
    EXPECT_EQ(bases.result(), QDialog::Accepted);
    EXPECT_TRUE(V("SEXO").TieneBase(E().IndiceBase("HOMBRES")));
    EXPECT_TRUE(V("EDAD").TieneBase(E().IndiceBase("HOMBRES")));

    Tformtextvar textos(nullptr);
    Elegir(textos.Control<QListWidget>("listboxVar"), {"REGION"});
    textos.btnDerClick();
    EXPECT_EQ(textos.Rejilla()->item(0, 1)->text(), QStringLiteral("Texto"));
    textos.Modelo().Rejilla().FijarCelda(0, 2, "Zona");
    textos.btnAceptarClick();
    EXPECT_EQ(V("REGION").Texto(), "Zona");
}

TEST_F(VariasVariablesUi, DifferentTypesWriteOnlyTheBoxesTheUserChanged) {
    V("SEXO").DecimalesPorcentajes = 1;
    V("INGRESOS").DecimalesPorcentajes = 3;
    TFormPropsVarDifTipus d(nullptr, {Indice("SEXO"), Indice("INGRESOS")}, 2);
    d.FormShow();
    auto* porcentajes = d.Control<QLineEdit>("SpinDecPer");
    auto* noSabe = d.Control<QLineEdit>("EditTENs");
    EXPECT_TRUE(porcentajes->text().isEmpty()) << "values that differ show as unknown";
    Reescribir(noSabe, "NS/NC");
    d.btnAcceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(V("SEXO").DecimalesPorcentajes, 1);
    EXPECT_EQ(V("INGRESOS").DecimalesPorcentajes, 3);
    EXPECT_EQ(V("SEXO").TextoNs(), "NS/NC");
    EXPECT_EQ(V("INGRESOS").TextoNs(), "NS/NC");
}

TEST_F(VariasVariablesUi, MovingVariablesFromTheDialogAndThePicker) {
    TFormDialogMoverVar d(nullptr);
    d.FormShow();
    d.BotonAceptarClick();
    EXPECT_TRUE(Dijo("No hay variables seleccionadas"));
    Elegir(d.ListVar(), {"PESO", "INGRESOS"});
    d.Destinos()->button(0)->click();
    d.BotonAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(E().NombreVariable(0), "INGRESOS");
    EXPECT_EQ(E().NombreVariable(1), "PESO");

    TFormSelVarMoure selector(nullptr, {"sexo"});
    EXPECT_TRUE(selector.LbVars()->findItems(QStringLiteral("SEXO"), Qt::MatchExactly).isEmpty());
    selector.FormKeyPress(U's', 10.0);
    selector.FormKeyPress(U'a', 10.5);
    selector.FormKeyPress(U't', 11.0);
    selector.btnAceptarClick();
    EXPECT_EQ(selector.Resultado(), "SAT_PRECIO");
}

TEST_F(VariasVariablesUi, TheGroupsTreeAddsAGroupAndTakesAVariableDroppedOnIt) {
    TFormGesGrpVar d(nullptr);
    d.ConstruirArbol();
    QTreeWidgetItem* raiz = d.Arbol()->topLevelItem(0);
    ASSERT_NE(raiz, nullptr);
    const int variables = raiz->childCount();
    EXPECT_EQ(variables, E().NumVariables()) << "no groups: every variable under the root";
    d.omAnadirGrupoClick();
    if (QWidget* editor = QApplication::focusWidget()) Pulsar(editor, Qt::Key_Escape);
    d.ConstruirArbol();
    raiz = d.Arbol()->topLevelItem(0);
    ASSERT_EQ(raiz->child(0)->text(0), QStringLiteral("Grupo0"));
    QTreeWidgetItem* sexo = nullptr;
    for (int i = 0; i < raiz->childCount(); ++i)
        if (raiz->child(i)->text(0) == QStringLiteral("SEXO")) sexo = raiz->child(i);
    ASSERT_NE(sexo, nullptr);
    d.Soltar(sexo, raiz->child(0));
    raiz = d.Arbol()->topLevelItem(0);
    ASSERT_EQ(raiz->child(0)->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->child(0)->text(0), QStringLiteral("SEXO"));
    EXPECT_EQ(GrupoDeVariable(E(), Indice("SEXO")), 0);
}

TEST_F(VariasVariablesUi, CombiningBasesPairsByTheRelation) {
    for (const char* b : {"B1", "B2", "B3"}) ASSERT_TRUE(E().AnadirBase(b, "SEXO=1"));
    TFormCombBasVar d(nullptr);
    Elegir(d.Control<QListWidget>("listboxVar"), {"SEXO"});
    Elegir(d.Control<QListWidget>("ListBoxBases"), {"B1", "B2", "B3"});
    d.Control<QSpinBox>("SpinBas")->setValue(3);
    d.btnClick();
    auto* combinaciones = d.Control<QListWidget>("ListBoxComb");
    ASSERT_EQ(combinaciones->count(), 3);
    EXPECT_EQ(combinaciones->item(2)->text(), QStringLiteral("SEXO\tB3"));
    d.btnAceptarClick();
    EXPECT_EQ(V("SEXO").NumBases(), 3);
    EXPECT_TRUE(E().Modificado);
}

TEST_F(VariasVariablesUi, BlockGroupAndCopiesOfTheChosenVariables) {
    V("SEXO").SetBloqueGrabacion("A");
    V("EDAD").SetBloqueGrabacion("B");
    const std::vector<int> elegidas{Indice("SEXO"), Indice("EDAD")};
    TFormBlocGrav bloque(nullptr, elegidas);
    EXPECT_TRUE(bloque.EditBloc()->text().isEmpty()) << "different blocks propose none";
    bloque.EditBloc()->setText(QStringLiteral("  DATOS "));
    E().Modificado = false;
    bloque.btnAcceptarClick();
    EXPECT_EQ(V("SEXO").BloqueGrabacion(), "DATOS");
    EXPECT_EQ(V("EDAD").BloqueGrabacion(), "DATOS");
    EXPECT_TRUE(E().Modificado);

    AnadirGrupo(E(), "Perfil", "Perfil");
    TFormAsoGrp grupo(nullptr, elegidas);
    EXPECT_EQ(grupo.windowTitle(), QStringLiteral("Asociar grupo a SEXO-EDAD"));
    ASSERT_EQ(grupo.ComboGrup()->count(), 2);
    grupo.ComboGrup()->setCurrentIndex(1);
    grupo.btnAcceptarClick();
    EXPECT_EQ(GrupoDeVariable(E(), Indice("SEXO")), 0);
    EXPECT_EQ(GrupoDeVariable(E(), Indice("EDAD")), 0);

    TFormNumCopias copias(nullptr);
    EXPECT_EQ(copias.SpinCop()->minimum(), 1);
    EXPECT_EQ(copias.SpinCop()->maximum(), 10000);
}

// Every command of these dialogs has its row in the main window's menus.
TEST_F(VariasVariablesUi, TheMenuRowsAreRegistered) {
    QStringList registradas;
    for (const ComandoMenu& c : ComandosMenu()) registradas << c.texto;
    for (const char* fila :
         {"Co&piar al portapapeles", "&Pegar desde el portapapeles", "Asociar Bloque Grabación", "Asociar gru&pos",
          "Gestionar grupos de variables", "Codificación &automática", "&Combinar bases y variables",
          "# Establecer propiedades con &sintaxis", "Actualizar textos", "Relacionar bases y variables",
          "Mover Variables", "Mover variable/s a..."})
        EXPECT_TRUE(registradas.contains(QString::fromUtf8(fila))) << fila;
}

}  // namespace
