// The information window, the second progress window and the texts that the
// program's shell shows.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/FRBarPro.h"
#include "shell/ui/FRMemoInfo.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/ShellQt.h"
#include "UiTestSupport.h"

namespace {

class InformationWindows : public ShellUiTest {
protected:
    // Called before the windows are built, so that they start in English. ASSERT_TRUE returns from
    // the function it stands in, which must return void; a failure ends this helper and not the
    // calling test.
    void Ingles() { ASSERT_TRUE(CargarIdiomaInterfaz(CarpetaIdiomas().toStdString(), "en")); }
};

TEST_F(InformationWindows, MemoWindowShowsTheCallersLines) {
    TFormMemoInfo ventana;
    EXPECT_EQ(ventana.windowTitle(), "Información");
    EXPECT_EQ(ventana.MemoInfo()->objectName(), "MemoInfo");
    EXPECT_TRUE(ventana.MemoInfo()->isReadOnly());
    EXPECT_EQ(ventana.BotonAceptar()->text(), "&Aceptar");
    // The caller's caption must survive the lines added after it, which is checked again below.
    ventana.setWindowTitle("Recompilación");
    ventana.AgregarLinea("Primera línea");
    ventana.AgregarLinea("Segunda línea");
    EXPECT_EQ(ventana.MemoInfo()->toPlainText(), "Primera línea\nSegunda línea");
    EXPECT_EQ(ventana.windowTitle(), "Recompilación");
    // open() shows the dialog as modal and returns at once, so the test can go on to click the
    // button; exec() would block here.
    ventana.open();
    EXPECT_TRUE(ventana.isModal());
    ventana.BotonAceptar()->click();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_FALSE(ventana.isVisible());
}

TEST_F(InformationWindows, MemoWindowSpeaksTheInterfaceLanguage) {
    Ingles();
    TFormMemoInfo ventana;
    EXPECT_EQ(ventana.windowTitle(), "Information");
    EXPECT_EQ(ventana.BotonAceptar()->text(), "&OK");
}

TEST_F(InformationWindows, ShellShowsInformationLinesInTheMemoWindow) {
    Ingles();
    ShellQt shell;
    ScopedShell instalado(shell);
    // Both texts are copied out while the window is open, because the checks run after the call
    // that showed it has returned.
    QString titulo;
    QString lineas;
    AlAbrirModal([&](QWidget* w) {
        auto* ventana = qobject_cast<TFormMemoInfo*>(w);
        ASSERT_NE(ventana, nullptr);
        titulo = ventana->windowTitle();
        lineas = ventana->MemoInfo()->toPlainText();
        ventana->BotonAceptar()->click();
    });
    // Lines are translated one by one: the first has no entry and stays as it is, while the second
    // becomes "Save study".
    MostrarInformacion({"La variable X1 tiene una expresión incorrecta", "Guardar estudio"});
    EXPECT_EQ(titulo, "Information");
    EXPECT_EQ(lineas, "La variable X1 tiene una expresión incorrecta\nSave study");
}

TEST_F(InformationWindows, RecordingShellKeepsTheLinesAsOneMessage) {
    RecordingShell grabador;
    ScopedShell instalado(grabador);
    MostrarInformacion({"uno", "dos"});
    // An empty list still makes a notice, with empty text. The call before it gave no title and
    // gets "Información".
    MostrarInformacion({}, "Recompilar");
    ASSERT_EQ(grabador.Avisos().size(), 2u);
    EXPECT_EQ(grabador.Avisos()[0].tipo, TipoAviso::Informacion);
    EXPECT_EQ(grabador.Avisos()[0].titulo, "Información");
    EXPECT_EQ(grabador.Avisos()[0].texto, "uno\ndos");
    EXPECT_EQ(grabador.Avisos()[1].titulo, "Recompilar");
    EXPECT_EQ(grabador.Avisos()[1].texto, "");
}

// Message boxes translate the whole text when it has an entry, else each line.
TEST_F(InformationWindows, MessageBoxesTranslateWholeTextsOrLines) {
    Ingles();
    ShellQt shell;
    ScopedShell instalado(shell);
    struct Caso {
        const char* texto;
        const char* titulo;
        const char* visto;
    };
    // The first text matches an entry as a whole, carriage return included. The second has none,
    // so it is split at the line feed: "Fichero a.cps" stays and "Guardar estudio" becomes "Save
    // study". Its title is treated the same way, leaving "x" untouched. Text and title are joined
    // with "|" to compare them in one step.
    for (const Caso& c :
         {Caso{"Se va a guardar con extensión de librería de tablas.\r¿ Desea continuar ?", "Advertencia",
               "It will be saved with a table library extension.\rDo you want to continue?|Warning"},
          Caso{"Fichero a.cps\nGuardar estudio", "Guardar estudio\nx", "Fichero a.cps\nSave study|Save study\nx"}}) {
        QString visto;
        // Set anew for each case, since the handler writes to that round's own visto.
        AlAbrirModal([&visto](QWidget* w) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caja, nullptr);
            visto = caja->text() + "|" + caja->windowTitle();
            caja->button(QMessageBox::Ok)->click();
        });
        MostrarError(c.texto, c.titulo);
        EXPECT_EQ(visto.toStdString(), c.visto);
    }
}

TEST_F(InformationWindows, ProgressPanelTranslatesItsTexts) {
    Ingles();
    ShellQt shell;
    ScopedShell instalado(shell);
    TformBarProPanel panel;
    // The static calls of TformBarPro reach the panel through the installed shell, so it must be
    // attached before Iniciar().
    shell.FijarBarra(&panel);
    TformBarPro::Iniciar("Guardando estudio", 10);
    EXPECT_EQ(panel.Etiqueta1()->text(), "Saving study");
    TformBarPro::MostrarSubmensaje("Cargando estudio");
    EXPECT_EQ(panel.Etiqueta2()->text(), "Loading study");
    TformBarPro::Terminar();
    // The panel is declared after the shell and so destroyed before it; detaching it keeps the
    // shell from holding a pointer to a dead widget.
    shell.FijarBarra(nullptr);
}

// The owner is a fixture member, so it outlives the progress windows that the tests create on the
// stack. Each of those is destroyed first and leaves its parent, which then does not try to delete
// it.
class SecondProgressWindow : public ShellUiTest {
protected:
    QWidget owner_;
};

TEST_F(SecondProgressWindow, HasItsCaptionAndShowsNotModal) {
    TFormBarPro2 barra(&owner_);
    EXPECT_EQ(barra.windowTitle(), "Procesando...");
    barra.Iniciar("Leyendo", 0);
    EXPECT_TRUE(barra.isVisible());
    EXPECT_FALSE(barra.isModal());
    EXPECT_EQ(barra.Barra()->value(), 0);
    // With a total of 0 a single step must fill the bar. Starting again then resets the value to 0
    // and takes the new maximum of 4.
    barra.Avanzar();
    EXPECT_EQ(barra.Barra()->value(), barra.Barra()->maximum());
    barra.Iniciar("Otra vez", 4);
    EXPECT_EQ(barra.Barra()->value(), 0);
    EXPECT_EQ(barra.Barra()->maximum(), 4);
    EXPECT_EQ(barra.Texto()->text(), "Otra vez");
}

TEST_F(SecondProgressWindow, NeitherTheCloseButtonNorEscapeClosesIt) {
    TFormBarPro2 barra(&owner_);
    barra.Iniciar("Leyendo", 3);
    // A close event starts out accepted, so finding it not accepted proves that the window refused
    // it. sendEvent() delivers at once, without an event loop.
    QCloseEvent cierre;
    QApplication::sendEvent(&barra, &cierre);
    EXPECT_FALSE(cierre.isAccepted());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&barra, &escape);
    EXPECT_TRUE(barra.isVisible());
    EXPECT_FALSE(barra.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(SecondProgressWindow, SpeaksTheInterfaceLanguage) {
    ASSERT_TRUE(CargarIdiomaInterfaz(CarpetaIdiomas().toStdString(), "ca"));
    TFormBarPro2 barra(&owner_);
    EXPECT_EQ(barra.windowTitle(), "Processant...");
    barra.Iniciar("Guardando estudio", 2);
    EXPECT_EQ(barra.Texto()->text(), "Desant l'estudi");
    // Texts are translated on both paths, when the window starts and when the text is changed
    // later.
    barra.MostrarTexto("Cargando estudio");
    EXPECT_EQ(barra.Texto()->text(), "Carregant l'estudi");
}

}  // namespace
