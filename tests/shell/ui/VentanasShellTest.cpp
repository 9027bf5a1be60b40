// The shell's windows in the all-windows test, and what the shell's windows
// and Qt's own dialogs show in the interface language.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "VentanasPrueba.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRAcercaDe.h"
#include "shell/ui/FRAyuda.h"
#include "shell/ui/FRBarPro.h"
#include "shell/ui/FRMemoInfo.h"
#include "shell/ui/FRPortada.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/FRPropsSis.h"
#include "shell/ui/Traductor.h"
#include "study/ProgramSettings.h"

namespace {

// Makes the study dialog for either mode with one title and one filter; both pass through Tr, so
// they come out in the language in force when the maker runs.
std::unique_ptr<QWidget> DialogoEstudios(ContextoVentana& c, ModoFichero modo) {
    return NuevoDialogoFichero(&c.Principal(), modo, Tr(QStringLiteral("Abrir estudio")), QString(),
                               Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)"));
}

// The main window is made without a parent and ignores the context, whereas the dialogs that need
// an owner take c.Principal() from it.
const RegistroVentanaPrueba kPrinc("TFormPrinc", [](ContextoVentana&) { return std::make_unique<TFormPrinc>(); });
const RegistroVentanaPrueba kPropsEst("TFormPropsEst", [](ContextoVentana& c) {
    return std::make_unique<TFormPropsEst>(&c.Principal(), c.Principal().OpcionesEstudio());
});
const RegistroVentanaPrueba kPropsSis("TFormPropsSis",
                                      [](ContextoVentana& c) { return std::make_unique<TFormPropsSis>(&c.Principal()); });
const RegistroVentanaPrueba kAcercaDe("TFormAcercaDe",
                                      [](ContextoVentana& c) { return std::make_unique<TFormAcercaDe>(&c.Principal()); });
const RegistroVentanaPrueba kPortada("TFormPortada", [](ContextoVentana&) { return std::make_unique<TFormPortada>(); });
const RegistroVentanaPrueba kAyuda("TFormAyuda", [](ContextoVentana&) { return std::make_unique<TFormAyuda>(); });
// One line is added before the window is handed over so that it has content to show.
const RegistroVentanaPrueba kMemoInfo("TFormMemoInfo", [](ContextoVentana& c) {
    auto ventana = std::make_unique<TFormMemoInfo>(&c.Principal());
    ventana->AgregarLinea(QStringLiteral("Estudio de prueba"));
    return ventana;
});
// Started before it is returned, so the window is seen with its message and a range of 10 instead
// of its initial state.
const RegistroVentanaPrueba kBarPro2("TFormBarPro2", [](ContextoVentana& c) {
    auto ventana = std::make_unique<TFormBarPro2>(&c.Principal());
    ventana->Iniciar(QStringLiteral("Procesando..."), 10);
    return ventana;
});
const RegistroVentanaPrueba kBarProPanel("TformBarProPanel", [](ContextoVentana&) {
    auto panel = std::make_unique<TformBarProPanel>();
    panel->Iniciar(Tr(QStringLiteral("Cargando estudio")), 10);
    panel->MostrarSubmensaje(Tr(QStringLiteral("Procesando...")));
    return panel;
});
// Both modes give a QFileDialog, so the two registrations need distinct names. DeQt sets them
// apart from the shell's own windows, as the buttons and labels of these dialogs come from Qt's
// catalogue.
const RegistroVentanaPrueba kAbrirEstudio(
    "QFileDialog_Abrir", [](ContextoVentana& c) { return DialogoEstudios(c, ModoFichero::Abrir); }, TextosVentana::DeQt);
const RegistroVentanaPrueba kGuardarEstudio(
    "QFileDialog_Guardar", [](ContextoVentana& c) { return DialogoEstudios(c, ModoFichero::Guardar); },
    TextosVentana::DeQt);

// The language is global to the process, and the test below ends in Portuguese; restoring Spanish
// keeps later tests from inheriting it.
class QtLanguage : public ::testing::Test {
protected:
    void TearDown() override { AplicarIdioma("es"); }
};

// A label that is not found gives an empty string, so a comparison with an expected text fails
// without dereferencing null.
QString Texto(QWidget& padre, const char* nombre) {
    auto* etiqueta = padre.findChild<QLabel*>(QString::fromUtf8(nombre));
    return etiqueta ? etiqueta->text() : QString();
}

// Windows take a switch when the event loop passes on Qt's notice.
void Cambiar(const char* codigo) {
    AplicarIdioma(codigo);
    QCoreApplication::processEvents();
}

TEST_F(QtLanguage, FileDialogsSpeakTheInterfaceLanguageAndFollowALiveSwitch) {
    Cambiar("es");
    // One dialog lives through all the switches, so the texts after the first language prove that
    // an open window is translated again, not just built in the right language.
    const std::unique_ptr<QFileDialog> dialogo =
        NuevoDialogoFichero(nullptr, ModoFichero::Abrir, QStringLiteral("Abrir estudio"), QString(), QString());
    EXPECT_TRUE(CatalogoQt().endsWith(QStringLiteral("qtbase_es.qm"))) << CatalogoQt().toStdString();
    // lookInLabel is a child of Qt's own widget dialog; a native system dialog would have no such
    // label to find.
    EXPECT_EQ(Texto(*dialogo, "lookInLabel"), QStringLiteral("Ver en:"));
    QDialogButtonBox* botones = dialogo->findChild<QDialogButtonBox*>();
    ASSERT_NE(botones, nullptr);
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    Cambiar("en");
    EXPECT_EQ(Texto(*dialogo, "lookInLabel"), QStringLiteral("Look in:"));
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    Cambiar("ca");
    EXPECT_TRUE(CatalogoQt().endsWith(QStringLiteral("qtbase_ca.qm"))) << CatalogoQt().toStdString();
    // For Catalan it is enough that the text is no longer the English one, so the test does not
    // depend on the exact wording.
    EXPECT_NE(Texto(*dialogo, "lookInLabel"), QStringLiteral("Look in:"));
    EXPECT_NE(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    Cambiar("pt");
    // Uses contains where the others use endsWith, so a regional catalogue such as qtbase_pt_BR.qm
    // is accepted as well.
    EXPECT_TRUE(CatalogoQt().contains(QStringLiteral("qtbase_pt"))) << CatalogoQt().toStdString();
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
}

using Geometria = ShellUiTest;

// A geometry kept on a larger screen still opens whole on this one.
TEST_F(Geometria, ARestoredGeometryStaysOnTheScreen) {
    // The stored text is left, top, width and height, as the second case below shows; this one
    // begins 80 pixels left of the screen's edge.
    EscribirIniCadena("Internes", "GeoTFormPropsSis", "-80;2500;3000;2000");
    TFormPropsSis dialogo(nullptr);
    dialogo.show();
    QCoreApplication::processEvents();
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(pantalla.size(), QSize(kAnchoPantalla, kAltoPantalla));
    // The corner is measured with the window frame, so the title bar stays within reach; the size
    // is measured without it.
    EXPECT_TRUE(pantalla.contains(dialogo.frameGeometry().topLeft()));
    EXPECT_LE(dialogo.width(), pantalla.width());
    EXPECT_LE(dialogo.height(), pantalla.height());
    // This geometry fits, and it is checked without calling show, so the constructor itself must
    // have read and applied it unchanged.
    EscribirIniCadena("Internes", "GeoTFormPropsSis", "100;120;500;400");
    TFormPropsSis otro(nullptr);
    EXPECT_EQ(otro.geometry(), QRect(100, 120, 500, 400));
}

}  // namespace
