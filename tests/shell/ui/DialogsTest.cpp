/*
 * Opens the shell's dialogs, message boxes, progress displays and help window and checks what they
 * show and what they leave behind. Option dialogs are filled through accessors keyed by member
 * pointers, then accepted or rejected, and the outcome is read from the options object and again
 * from the saved settings. Tests of the Qt shell first install it with a ScopedShell, after which
 * free functions such as Preguntar reach it. Modal boxes need their reply arranged before the call
 * that opens them. The last test compares the windows' texts with the language catalogues.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "shell/Arranque.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRAcercaDe.h"
#include "shell/ui/FRAyuda.h"
#include "shell/ui/FRBarPro.h"
#include "shell/ui/FRPortada.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/FRPropsSis.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/ShellQt.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"
#include "study/Estudi.h"
#include "UiTestSupport.h"

namespace {

class Dialogs : public ShellUiTest {
protected:
    // The base set-up runs first, then the settings are prepared, then the Spanish texts are
    // loaded, because the tests compare with Spanish captions.
    void SetUp() override {
        ShellUiTest::SetUp();
        PrepararConfiguracion(1);
        CargarTextosIdioma("es");
    }
};

TEST_F(Dialogs, StudyOptionsOpenAtTheAskedPage) {
    TPropietats p;
    struct Caso {
        int pagina;
        const char* titulo;
    };
    // Page 7 does not exist and falls back to the first one, so it expects the same caption as
    // page 0.
    for (const Caso& c : {Caso{0, "Tabulación"}, Caso{1, "Página"}, Caso{2, "Visualización"}, Caso{7, "Tabulación"}}) {
        TFormPropsEst d(nullptr, p, c.pagina);
        EXPECT_EQ(d.windowTitle(), "Opciones de estudio");
        EXPECT_EQ(d.Paginas()->tabText(d.Paginas()->currentIndex()), c.titulo) << c.pagina;
    }
}

TEST_F(Dialogs, StudyOptionsFilledAndAcceptedChangeTheOptionsAndSettings) {
    TPropietats p;
    // No control is touched for this field. It is given a value here so that the end of the test
    // can show that accepting leaves it alone.
    p.BloqRegistros = {3};
    TFormPropsEst d(nullptr, p);
    ASSERT_EQ(d.Casilla(&TPropietats::EliNomVar)->isChecked(), p.EliNomVar);
    EXPECT_EQ(d.Entero(&TPropietats::DecEst)->value(), p.DecEst);
    d.Casilla(&TPropietats::EliNomVar)->setChecked(!p.EliNomVar);
    d.Casilla(&TPropietats::GuardarAuto)->setChecked(true);
    d.Entero(&TPropietats::DecEst)->setValue(5);
    // List positions and stored values are not the same thing for each field: position 1 is stored
    // in AliText as 2, while position 2 is stored in DlgCodNoDef as 2.
    d.Lista(&TPropietats::AliText)->setCurrentIndex(1);
    d.Lista(&TPropietats::DlgCodNoDef)->setCurrentIndex(2);
    d.Texto(&TPropietats::CapTex)->setText("Cabecera ñ");
    d.Margen(&TPropietats::MarSup)->setValue(1.25);
    // Taken before accepting, because btnAceptarClick writes the new value into p and the negation
    // would then give the old one.
    const bool eliNomVar = !p.EliNomVar;
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(p.EliNomVar, eliNomVar);
    EXPECT_TRUE(p.GuardarAuto);
    EXPECT_EQ(p.DecEst, 5);
    EXPECT_EQ(p.AliText, 2);
    EXPECT_EQ(p.DlgCodNoDef, 2);
    EXPECT_EQ(p.CapTex, "Cabecera ñ");
    EXPECT_FLOAT_EQ(p.MarSup, 1.25F);
    EXPECT_EQ(p.BloqRegistros, (std::vector<int>{3}));
    // The settings are checked as well as p, in two different sections: numbers are stored as
    // text, and AliText is saved as the stored value 2, not as the list position 1.
    EXPECT_EQ(LeerIniBool("TabIAna", "EliNomVar"), eliNomVar);
    EXPECT_EQ(LeerIniCadena("Generals", "DecEst"), "5");
    EXPECT_EQ(LeerIniCadena("TabIAna", "AliText"), "2");
    // A newly built TPropietats takes its values from the settings, so it shows what a later study
    // would start with.
    EXPECT_EQ(TPropietats().CapTex, "Cabecera ñ");
}

TEST_F(Dialogs, CancellingTheStudyOptionsChangesNothing) {
    TPropietats p;
    const std::int32_t decimales = p.DecEst;
    {
        TFormPropsEst d(nullptr, p);
        // The value is moved away from the original by 3, so that a reject which still copied the
        // controls would be noticed in p or in a newly built TPropietats.
        d.Entero(&TPropietats::DecEst)->setValue(decimales + 3);
        d.reject();
    }
    EXPECT_EQ(p.DecEst, decimales);
    EXPECT_EQ(TPropietats().DecEst, decimales);
}

TEST_F(Dialogs, DialogsRememberTheirGeometry) {
    TPropietats p;
    {
        // The block destroys the first dialog before the second is built, so the size has to come
        // from what was stored. The position is not compared.
        TFormPropsEst d(nullptr, p);
        d.setGeometry(40, 50, 500, 420);
        d.reject();
    }
    TFormPropsEst otra(nullptr, p);
    EXPECT_EQ(otra.geometry().size(), QSize(500, 420));
}

TEST_F(Dialogs, SystemOptionsFilledAndAcceptedChangeTheSettings) {
    TFormPropsSis d(nullptr, 2);
    EXPECT_EQ(d.Paginas()->tabText(d.Paginas()->currentIndex()), "Internet");
    EXPECT_FALSE(d.Casilla(&OpcionesSistema::noticiasAuto)->isChecked());
    d.ModoResultados()->setCurrentIndex(1);
    d.Casilla(&OpcionesSistema::noticiasAuto)->setChecked(true);
    d.DiasNoticias()->setValue(14);
    d.Usuario()->setText("empresa");
    d.btnAceptarClick();
    // The options are read back from the settings instead of from the dialog, which proves that
    // accepting stored them.
    const OpcionesSistema o = LeerOpcionesSistema();
    EXPECT_EQ(o.modoEditResult, 1);
    EXPECT_TRUE(o.noticiasAuto);
    EXPECT_EQ(o.noticiasDias, 14);
    EXPECT_EQ(o.usuario, "empresa");
}

// The shell is a member, so it outlives the ScopedShell and the panels that each test creates as
// locals.
class QtShell : public Dialogs {
protected:
    ShellQt shell_;
};

TEST_F(QtShell, MessageBoxesAreAnsweredAndTranslated) {
    ScopedShell instalado(shell_);
    QString visto;
    // The reply is set up before MostrarError because the call does not return until the box is
    // closed. The lambda copies the texts out while the box still exists.
    AlAbrirModal([&visto](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        visto = caja->windowTitle() + "|" + caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    MostrarError(kMensajeSinCarpetaTemporal, "Quorva Celvane V6");
    EXPECT_EQ(visto, QString("Quorva Celvane V6|") + kMensajeSinCarpetaTemporal);

    struct Caso {
        QMessageBox::StandardButton boton;
        int esperado;
    };
    for (const Caso& c : {Caso{QMessageBox::Yes, kRespuestaSi}, Caso{QMessageBox::No, kRespuestaNo}}) {
        PulsarEnCaja(c.boton);
        EXPECT_EQ(Preguntar("¿ Desea guardarlo ?", "El estudio ha sido modificado"), c.esperado);
    }
    PulsarEnCaja(QMessageBox::Cancel);
    EXPECT_EQ(PreguntarCancelar("¿ Desea guardarlo ?", "El estudio ha sido modificado"), kRespuestaCancelar);
    // The default button must be No, so that pressing Enter by accident does not answer yes.
    // Clicking that same button then has to give kRespuestaNo.
    AlAbrirModal([](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        EXPECT_EQ(static_cast<QAbstractButton*>(caja->defaultButton()), caja->button(QMessageBox::No));
        caja->defaultButton()->click();
    });
    EXPECT_EQ(PreguntarNo("¿ Desea guardarlo ?", ""), kRespuestaNo);

    // Loading the English catalogue affects boxes opened from now on: the caller still passes the
    // Spanish text, and both the question and the button caption come out translated.
    ASSERT_TRUE(CargarIdiomaInterfaz(CarpetaIdiomas().toStdString(), "en"));
    AlAbrirModal([&visto](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        visto = caja->text() + "|" + caja->button(QMessageBox::Yes)->text();
        caja->button(QMessageBox::Yes)->click();
    });
    Preguntar("¿ Desea realmente salir del programa ?", "Hay procesos en ejecución.");
    EXPECT_EQ(visto, "Do you really want to exit the program?|&Yes");
}

// The bar's maximum is the total up to 1000, else 300 moving every total div 300 steps.
TEST_F(QtShell, ProgressDisplayFollowsTheEngineRule) {
    ScopedShell instalado(shell_);
    TformBarProPanel panel;
    // The shell keeps using this panel until another is set. The panel is a local, so it is taken
    // out again with nullptr before the test ends.
    shell_.FijarBarra(&panel);
    struct Caso {
        int total;
        int pasos;
        int maximo;
        int posicion;
    };
    // For a total of 1001, 1001 div 300 is 3, so 7 steps move the bar 7 div 3 = 2 places. For 3000
    // the divisor is 10 and 25 steps also give 2. The totals 1000 and 1001 sit on either side of
    // the limit.
    for (const Caso& c : {Caso{10, 4, 10, 4}, Caso{1000, 999, 1000, 999}, Caso{1001, 7, 300, 2},
                          Caso{3000, 25, 300, 2}, Caso{30000, 250, 300, 2}}) {
        TformBarPro::Iniciar("Calculando", c.total);
        EXPECT_FALSE(panel.Barra()->isHidden());
        EXPECT_EQ(panel.Etiqueta1()->text(), "Calculando");
        EXPECT_TRUE(panel.Etiqueta2()->isHidden());
        for (int i = 0; i < c.pasos; ++i) TformBarPro::Avanzar();
        EXPECT_EQ(panel.Barra()->maximum(), c.maximo) << c.total;
        EXPECT_EQ(panel.Barra()->value(), c.posicion) << c.total;
        TformBarPro::MostrarSubmensaje("segundo");
        EXPECT_FALSE(panel.Etiqueta2()->isHidden());
        TformBarPro::Terminar();
        EXPECT_TRUE(panel.Barra()->isHidden());
        EXPECT_TRUE(panel.Etiqueta1()->isHidden());
        // A null override cursor means that each one set during the display has been taken back,
        // since Qt keeps them on a stack.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    TformBarPro::Iniciar("Leyendo", 5);
    // A plain message during a running display hides the bar but uses the same first label, so its
    // text replaces "Leyendo".
    TformBarPro::MostrarMensaje("Un momento");
    EXPECT_TRUE(panel.Barra()->isHidden());
    EXPECT_EQ(panel.Etiqueta1()->text(), "Un momento");
    TformBarPro::Terminar();
    shell_.FijarBarra(nullptr);
}

// A cancellable display is a modal window with a Cancel button; the work sees
// the cancel the next time it asks, and the window is gone at the end.
TEST_F(QtShell, ACancellableDisplayBlocksOtherWindowsAndReportsItsCancel) {
    ScopedShell instalado(shell_);
    TformBarProPanel panel;
    shell_.FijarBarra(&panel);
    TformBarPro::IniciarCancelable("Tabulando", 100);
    auto* ventana = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(ventana->labelText(), "Tabulando");
    // One call may advance several steps: 40 of 100 puts the window at 40.
    TformBarPro::Avanzar(40);
    EXPECT_EQ(ventana->value(), 40);
    EXPECT_TRUE(panel.Barra()->isHidden()) << "the status bar is not used";
    EXPECT_FALSE(TformBarPro::Cancelado());
    // Cancelling does not end the display by itself; the work still has to call Terminar, which
    // removes the window and restores the cursor.
    ventana->cancel();
    EXPECT_TRUE(TformBarPro::Cancelado());
    TformBarPro::Terminar();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Started straight after a cancelled display, to show that the earlier cancel is not carried
    // over.
    TformBarPro::Iniciar("Leyendo", 5);
    EXPECT_FALSE(TformBarPro::Cancelado()) << "a display without Cancel is never cancelled";
    TformBarPro::Terminar();
    shell_.FijarBarra(nullptr);
}

// The result is opened by the opener registered for its window class, and
// a class without one opens nothing.
TEST_F(QtShell, ResultWindowsOpenThroughTheOpenerOfTheirClass) {
    // Counts its holders: Retener adds one and Soltar takes one off, so usos tells whether an
    // opener ran and kept the result.
    struct Resultado : TResultadoVentana {
        std::string clase;
        int usos = 0;
        std::string ClaseVentana() const override { return clase; }
        std::string TituloResultado() const override { return "T"; }
        void Retener() override { ++usos; }
        void Soltar() override { --usos; }
    };
    ScopedShell instalado(shell_);
    Resultado r;
    r.clase = "TformPruebaResultado";
    EXPECT_FALSE(MostrarVentanaResultado(r));
    {
        // The registration lasts as long as this object. When the block ends, the class has no
        // opener again and the same request returns false.
        RegistroVentanaResultado registro("TformPruebaResultado", [](TResultadoVentana& res) {
            res.Retener();
            return true;
        });
        EXPECT_TRUE(MostrarVentanaResultado(r));
        EXPECT_EQ(r.usos, 1);
        r.clase = "TformOtra";
        EXPECT_FALSE(MostrarVentanaResultado(r));
    }
    r.clase = "TformPruebaResultado";
    EXPECT_FALSE(MostrarVentanaResultado(r));
    // Still 1: the opener ran once, and the refused requests did not touch the result.
    EXPECT_EQ(r.usos, 1);
}

TEST_F(QtShell, HelpOpensTheContextPageOrTheIndex) {
    ScopedShell instalado(shell_);
    MostrarAyuda(kAyudaPropsEst);
    ASSERT_NE(TFormAyuda::Actual(), nullptr);
    EXPECT_TRUE(TFormAyuda::Actual()->isVisible());
    EXPECT_TRUE(TFormAyuda::Actual()->Navegador()->source().path().endsWith("/1100.html"));
    // A context number without a page of its own leads to the index. The text is checked too,
    // since a source path alone does not prove that the page was loaded.
    MostrarAyuda(987654);
    EXPECT_TRUE(TFormAyuda::Actual()->Navegador()->source().path().endsWith("/index.html"));
    EXPECT_FALSE(TFormAyuda::Actual()->Navegador()->toPlainText().isEmpty());
    // No object in the test owns the help window, so it is deleted by hand.
    delete TFormAyuda::Actual();
}

TEST_F(Dialogs, SecondProgressWindowRefusesToClose) {
    QWidget owner;
    // Created with new but owned by the parent widget, which deletes it when the test ends.
    auto* barra = new TFormBarPro2(&owner);
    barra->Iniciar("Procesando registros", 3);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_FALSE(barra->isModal());
    // Five steps on a total of 3 leave the bar at its maximum of 3.
    for (int i = 0; i < 5; ++i) barra->Avanzar();
    EXPECT_EQ(barra->Barra()->value(), 3);
    barra->MostrarTexto("Otro texto");
    EXPECT_EQ(barra->Texto()->text(), "Otro texto");
    // close() returns false when the window rejects the close event, so the window has to be still
    // visible afterwards.
    EXPECT_FALSE(barra->close());
    EXPECT_TRUE(barra->isVisible());
}

// Every text of the shell's windows has an entry in every shipped catalogue.
TEST_F(Dialogs, CataloguesCoverEveryText) {
    TPropietats p;
    TFormPrinc principal;
    TFormPropsEst est(nullptr, p);
    TFormPropsSis sis(nullptr);
    TFormAcercaDe acerca;
    TFormPortada portada;
    TFormBarPro2 barra(nullptr);
    TFormAyuda ayuda;
    QStringList textos;
    for (QWidget* w : std::initializer_list<QWidget*>{&principal, &est, &sis, &acerca, &portada, &barra, &ayuda})
        textos << TextosTraducibles(w);
    // These texts are passed to boxes and captions while the program runs, so walking the widgets
    // would not find them. A new text of that sort has to be added here by hand.
    textos << "&Aceptar" << "&Sí" << "&No" << "&Cancelar" << kMensajeSinCarpetaTemporal
           << "¿ Desea realmente salir del programa ?" << "Hay procesos en ejecución." << "Procesos en ejecución"
           << kTextoEstudioModificado << kTituloCerrarEstudio << kTituloAbrirEstudio << kTextoNoSePuedeAbrir
           << kTextoRecuperar << kTextoConvertir << kTituloGuardadoAutomatico << "Estudios" << "Guardar estudio"
           << "Registros" << kSinTitulo;
    for (const char* codigo : {"en", "ca", "pt"}) {
        // A fresh dictionary for each language, so that an entry loaded for one cannot hide a gap
        // in the next.
        Diccionario d;
        ASSERT_TRUE(d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString()));
        // EXPECT keeps the loop going, so one run lists every text that is missing, with its
        // language.
        for (const QString& t : textos) EXPECT_TRUE(d.Contiene(t.toStdString())) << codigo << ": " << t.toStdString();
    }
}

}  // namespace
