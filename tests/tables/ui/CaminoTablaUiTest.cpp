// The road a new user takes with the mouse alone: open the demo study from
// the File menu, choose a tabulation in the Tabulation menu, pick a column and
// a row variable in the dialog, accept, and find the table on screen in the
// main window, through the program's own shell.
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/ShellQt.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/ui/FRTabula.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

// Matches the whole text, so the caller spells out the ampersand of the shortcut and the trailing
// dots. The menu must exist, as its actions are read directly; a missing entry gives nullptr,
// which callers assert on.
QAction* Fila(TFormPrinc& principal, const QString& menu, const QString& texto) {
    for (QAction* a : principal.Menu(menu)->actions())
        if (a->text() == texto) return a;
    return nullptr;
}

// Old selections are cleared first so that the next button moves just this one variable. A failed
// ASSERT leaves only this helper: the caller goes on to its next click.
void Elegir(TformTabula& d, const QString& nombre) {
    d.ListBoxVar->clearSelection();
    const QList<QListWidgetItem*> items = d.ListBoxVar->findItems(nombre, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << nombre.toStdString();
    items.front()->setSelected(true);
}

class CaminoTabla : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        demo_ = dir_ + "/demo.kcx";
        fs::copy_file(RutaDatosFuente() + "/demo.kcx", demo_);
    }
    std::string demo_;
};

TEST_F(CaminoTabla, FromTheDemoStudyToATableOnScreenWithTheMouse) {
    ShellQt shell;
    // Installed before the main window is built. Locals die in reverse order, so the window goes
    // first, while the shell is still in place.
    ScopedShell instalado(shell);
    TFormPrinc principal;
    // Answers the file question with the copied study, so "Abrir..." runs without a file dialog.
    principal.FijarSelectorFichero([this](bool) { return QString::fromStdString(demo_); });
    principal.resize(1024, 700);
    principal.show();

    QAction* abrir = Fila(principal, QStringLiteral("&Archivo"), QStringLiteral("&Abrir..."));
    ASSERT_NE(abrir, nullptr);
    abrir->trigger();
    ASSERT_EQ(EstudioActual().NombreFichero, demo_);
    // Taken after the study is open, so the later check counts only what the tabulation adds.
    const int antes = static_cast<int>(principal.AreaDocumentos()->subWindowList().size());

    QAction* frecuencias = Fila(principal, QStringLiteral("Ta&bulación"), QStringLiteral("&Frecuencias"));
    ASSERT_NE(frecuencias, nullptr);
    ASSERT_TRUE(frecuencias->isEnabled());
    bool visto = false;
    // Registered before the trigger, because the modal dialog holds up that call until it closes.
    AlAbrirModal([&visto](QWidget* w) {
        auto* d = qobject_cast<TformTabula*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        visto = true;
        Elegir(*d, QStringLiteral("SEXO"));
        d->btnVarCol->click();
        Elegir(*d, QStringLiteral("REGION"));
        d->btnVarFil->click();
        d->btnAceptar->click();
        // If the dialog refuses to accept, it is closed here; otherwise the trigger would never
        // return and the test would hang instead of failing.
        if (d->isVisible()) d->reject();
    });
    frecuencias->trigger();
    // An ASSERT inside the handler leaves only the handler, so this flag proves that the right
    // dialog was reached.
    ASSERT_TRUE(visto);
    QApplication::processEvents();

    const QList<QMdiSubWindow*> ventanas = principal.AreaDocumentos()->subWindowList();
    ASSERT_EQ(static_cast<int>(ventanas.size()), antes + 1);
    // The list is in creation order by default, so the last window is the new one.
    auto* tabla = qobject_cast<TformTablaTab*>(ventanas.back()->widget());
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(ventanas.back()->windowTitle().endsWith(QStringLiteral(" - [1]"))) << ventanas.back()->windowTitle().toStdString();
    const std::string volcado = VolcadoRejilla(tabla->Construida().rejilla);
    for (const char* texto : {"Hombre", "Mujer", "Total"}) EXPECT_NE(volcado.find(texto), std::string::npos) << texto << "\n" << volcado;
}

}  // namespace
