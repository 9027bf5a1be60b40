// Dividing, combining, binarising and grouping as a person uses the dialogs,
// and every step they record replayed by the macro interpreter and the
// history in the dialog that wrote it, also where another dialog writes the
// same first line or records the same history code.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/RegistroDialogos.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "restructure/ui/FRAgrBinDlg.h"
#include "restructure/ui/FRBinariVar.h"
#include "restructure/ui/FRDivMult.h"
#include "restructure/ui/FRMultComb.h"
#include "shell/ui/FRPrinc.h"
#include "transform/DicotoVar.h"

namespace {

// Runs four dialogs that derive new variables from existing ones and checks the columns they
// leave, the steps they record and the dialog each step leads back to. The registrations pair a
// class name with a factory that builds the window under the main one. DivisionUi supplies the
// study's M and EDAD, and Elegir makes the choice of variable for the tests. The replay test needs
// its order: the dialogs run in turn while recording, the recording stops, and the macro and the
// history then work on the changed study. The last test opens no dialog and questions only the
// lookup functions.
const RegistroVentanaPrueba kDivMult("TFormDivMult", [](ContextoVentana& c) {
    return std::make_unique<TFormDivMult>(&c.Principal()); });
const RegistroVentanaPrueba kMultComb("TformMultComb", [](ContextoVentana& c) {
    return std::make_unique<TformMultComb>(&c.Principal()); });
const RegistroVentanaPrueba kBinariVar("TformBinariVar", [](ContextoVentana& c) {
    return std::make_unique<TformBinariVar>(&c.Principal()); });
const RegistroVentanaPrueba kAgrBin("TformAgrBinDlg", [](ContextoVentana& c) {
    return std::make_unique<TformAgrBinDlg>(&c.Principal()); });

class DivisionUi : public TransformPrueba {
protected:
    // M's three records hold two answers in reverse code order, one answer and none, which shows
    // whether a division keeps the order of the answers and copes with short records. EDAD is
    // there as a variable that is not multiple.
    void SetUp() override {
        TransformPrueba::SetUp();
        m_ = Variable("M", 2);
        // A reference into the study, so the codes are added to M itself and not to a copy.
        TVariable& m = *VariablePorIndice(m_)->Objeto;
        m.AnadirCodigo("Rojo", "1");
        m.AnadirCodigo("Verde", "2");
        Variable("EDAD", 3);
        Valores(m_, {"2;1", "1", ""});
        Valores(IndiceVariable("EDAD"), {"1", "0", "1"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Takes the common base class, so it serves the four dialogs alike. The row must exist,
    // because item() gives null past the end of the list.
    static void Elegir(TDialogoDivision& d, int fila) {
        d.listboxVar()->item(fila)->setSelected(true);
        d.btnVarColClick();
    }
    // Index of M in the study, -1 until SetUp has made it.
    int m_ = -1;
};

// Each menu row opens its dialog; the combined codes open over the whole screen.
TEST_F(DivisionUi, TheMenuRowsOpenTheirDialogs) {
    TFormPrinc principal;
    struct Caso {
        const char* fila;
        const char* clase;
        bool maximizada;
    };
    for (const Caso& c : {Caso{"omDivMult", "TFormDivMult", false}, Caso{"omMultComb", "TformMultComb", true},
                          Caso{"omBinariVar", "TformBinariVar", false}, Caso{"omAgrBin", "TformAgrBinDlg", false}}) {
        QAction* accion = principal.findChild<QAction*>(QString::fromLatin1(c.fila));
        ASSERT_NE(accion, nullptr) << c.fila;
        std::string clase;
        bool maximizada = false;
        // The callback must be in place before trigger(), which does not return while a modal
        // dialog is open; closing the window here lets the loop go on. If no dialog opens, clase
        // stays empty and the comparison below fails.
        AlAbrirModal([&](QWidget* w) {
            clase = w->metaObject()->className();
            maximizada = w->isMaximized();
            w->close();
        });
        accion->trigger();
        EXPECT_EQ(clase, c.clase);
        EXPECT_EQ(maximizada, c.maximizada) << c.fila;
    }
    EXPECT_FALSE(EstructuraBloqueada());
}

// By values, the first new variable takes a record's first answer and the second takes the next:
// 2;1 gives 2 in M_1 and 1 in M_2, while the lone 1 leaves M_2 empty.
TEST_F(DivisionUi, TheDividingDialogShowsTheCodeNamesOnlyWithTheCodeMethod) {
    TFormDivMult d(nullptr);
    // Qt reports the children of a hidden window as not visible, so the visibility checks need the
    // dialog shown.
    d.show();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"M"}));
    EXPECT_TRUE(d.RadioMet(MetodoDivision::PorValores)->isChecked());
    EXPECT_FALSE(d.CheckNomVar()->isVisible());
    d.RadioMet(MetodoDivision::PorCodigos)->click();
    EXPECT_TRUE(d.CheckNomVar()->isVisible());
    d.CheckNomVar()->setChecked(true);
    // Going back must clear the box as well as hide it, or a choice no longer on screen would stay
    // ticked.
    d.RadioMet(MetodoDivision::PorValores)->click();
    EXPECT_FALSE(d.CheckNomVar()->isVisible());
    EXPECT_FALSE(d.CheckNomVar()->isChecked());
    // Choosing M twice adds it once, and M stays in the source list.
    Elegir(d, 0);
    Elegir(d, 0);
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"M"}));
    EXPECT_EQ(d.listboxVar()->count(), 1);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Columna(IndiceVariable("M_1")), (std::vector<std::string>{"2", "1", ""}));
    EXPECT_EQ(Columna(IndiceVariable("M_2")), (std::vector<std::string>{"1", "", ""}));
}

// The variables made by one dialog feed the lists of the next. The four dialogs leave eight
// variables; the macro adds two by dividing, one by combining and two by binarising, which makes
// 13, and the history adds the same five again to reach 18.
TEST_F(DivisionUi, EveryRecordedStepReplaysInItsOwnDialog) {
    const std::string libreria = Grabar();
    {
        // Each dialog has its own block, so it is destroyed before the next one is built.
        TFormDivMult d(nullptr);
        Elegir(d, 0);
        d.RadioMet(MetodoDivision::PorCodigos)->click();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        TformMultComb d(nullptr);
        Elegir(d, 0);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        TformBinariVar d(nullptr);
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"M", "M_1", "M_2", "M_COMB"}));
        Elegir(d, 0);
        // The text 5 is what a present code becomes: code 1 is in 2;1 and in 1 but not in the
        // empty record, so M_1_1 reads 5, 5, 0.
        d.EditSi()->setText(QStringLiteral("5"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        TformAgrBinDlg d(nullptr);
        Elegir(d, 0);
        d.VarCreEdit()->setText(QStringLiteral("GRUPO"));
        d.ValAgrEdit()->setText(QStringLiteral("1"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> aMano = Nombres();
    // The division already took M_1 and M_2, so binarising M has to name its variables M_1_1 and
    // M_2_1.
    EXPECT_EQ(aMano, (std::vector<std::string>{"M", "EDAD", "M_1", "M_2", "M_COMB", "M_1_1", "M_2_1", "GRUPO"}));
    EXPECT_EQ(Columna(IndiceVariable("M_1_1")), (std::vector<std::string>{"5", "5", "0"}));
    // GRUPO has its code 1 in the records where EDAD is 1 and is empty in the second, where EDAD
    // is 0.
    EXPECT_EQ(Columna(IndiceVariable("GRUPO")), (std::vector<std::string>{"1", "", "1"}));
    const std::string grabada = Leer(libreria);
    for (const char* paso : {"<MACRO divmult>", "<MACRO normal>", "<MACRO binari>", "<MACRO agrbin>"})
        EXPECT_NE(grabada.find(paso), std::string::npos) << paso;

    // The replay makes the same variables again, under free names; GRUPO exists, so grouping stops there.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_EQ(Nombres().size(), 13U) << MensajeParada(m);
    // Index 8 is the first variable the replay made; with M_1 and M_1_1 taken, the suffix moves on
    // to 2.
    EXPECT_EQ(Nombres()[8], "M_1_2");
    EXPECT_EQ(Columna(IndiceVariable("M_1_2")), Columna(IndiceVariable("M_1")));
    EXPECT_EQ(Columna(IndiceVariable("M_COMB_1")), Columna(IndiceVariable("M_COMB")));

    // These are still the four actions done by hand, as the macro's replay adds none to the
    // history.
    ASSERT_EQ(historico_->Acciones().size(), 4U);
    std::vector<int> codigos;
    for (const AccionHistorico& a : historico_->Acciones()) codigos.push_back(a.codigo);
    EXPECT_EQ(codigos, (std::vector<int>{17, 24, 11, 7}));
    // Action 3, the grouping, is left out because the existing GRUPO would stop the run.
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0, 1, 2});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Nombres().size(), 18U);
}

// The lookup gets only a step's lines; cabecera is just a label for the failure messages.
TEST_F(DivisionUi, SharedFirstLinesAndCodesGoToTheDialogThatWroteThem) {
    struct Caso {
        LineasPaso lineas;
        Despacho despacho;
        std::string cabecera;
        int codigo;
    };
    const Caso casos[] = {
        {{"Normalizar", "", "Variables de columnas", "M", "", "0", "Permitir sustituir", "0"}, Despacho::Ejecutar,
         "Normalizar", 24},
        {{"Agrupar binarias", "", "Variables de columnas", "A", "", "GRUPO", "1"}, Despacho::Ejecutar,
         "Agrupar binarias", 7},
        {{"Binarizar", "", "Variables de columnas", "M", "", "1", "0", "", "SUSTIT=0"}, Despacho::Ejecutar, "Binarizar",
         11},
    };
    for (const Caso& c : casos) {
        const DestinoDialogo d = DialogoDePaso(c.lineas);
        EXPECT_EQ(d.despacho, c.despacho) << c.cabecera;
        ASSERT_NE(d.dialogo, nullptr) << c.cabecera;
        EXPECT_EQ(d.dialogo->codigo, c.codigo) << c.cabecera;
    }
    // A normalisation or TURF text is not this dialog's.
    for (const LineasPaso& ajeno : {LineasPaso{"Normalizar", "", "Variables de columnas", "M", ""},
                                    LineasPaso{"Agrupar binarias", "", "Variables de columnas", "A", "", "T", "", "ELEMENTOS=2"}}) {
        const DestinoDialogo d = DialogoDePaso(ajeno);
        // Three outcomes pass: no dialog, a dialog with another code, or a step to be skipped.
        // Null is tested first so that codigo is not read through a null pointer.
        EXPECT_TRUE(d.dialogo == nullptr || (d.dialogo->codigo != 24 && d.dialogo->codigo != 7) ||
                    d.despacho == Despacho::Omitir)
            << ajeno.front();
    }
    // Code 11 is chosen by the entry's first line.
    const DestinoDialogo binarizar =
        DialogoDeCodigo(11, OrigenReproduccion::EjecutarHistorico, {"Binarizar", "", "Variables de columnas"});
    ASSERT_NE(binarizar.dialogo, nullptr);
    EXPECT_EQ(binarizar.dialogo->cabecera, "Binarizar");
    const DestinoDialogo dicotomizar = DialogoDeCodigo(11, OrigenReproduccion::EjecutarHistorico, {"Dicotomizar"});
    ASSERT_NE(dicotomizar.dialogo, nullptr);
    EXPECT_EQ(dicotomizar.dialogo->cabecera, kCabeceraDicotoVar);
    // Two dialogs sharing code 11 must not count as a problem of the registry.
    EXPECT_TRUE(ProblemasRegistro().empty());
}

}  // namespace
