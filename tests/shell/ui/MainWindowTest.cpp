/*
 * Builds the main window anew in each test and checks, through its public accessors, what its
 * actions did to menus, window captions, information tree and stored settings. Settings, the
 * workspace, the busy flag and the count of running processes live outside the window, so a test
 * prepares them before the step that reads them, and a second window can see what the first one
 * saved. Handlers for modal dialogs and answers for the recording shell are likewise set in
 * advance, because the call that needs them does not return until it is answered. Deferred work,
 * such as the closing of a result window, shows up after processEvents().
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "shell/Arranque.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRAcercaDe.h"
#include "shell/ui/FRAyuda.h"
#include "shell/ui/FRPrinc.h"
#include "UiTestSupport.h"

namespace {

using MainWindow = ShellUiTest;

// Separators are left out, so sizes and indexes taken from the result count commands and submenus
// alone. They are not indexes into menu->actions().
QStringList Titulos(QMenu* menu) {
    QStringList t;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) t << a->text();
    return t;
}

QMenu* MenuDe(TFormPrinc& p, int i) { return p.menuBar()->actions()[i]->menu(); }

// Finds the place by comparing menu pointers, not titles, so it does not depend on the text shown
// at the moment. Gives -1 when the menu is not in the bar.
int PosicionMenu(TFormPrinc& p, const QString& caption) {
    const QList<QAction*> menus = p.menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i)
        if (menus[i]->menu() == p.Menu(caption)) return i;
    return -1;
}

// Set by the action of the "omPrimera" row. It stands at namespace scope because the row's lambdas
// capture nothing.
bool tablaPedida = false;
// Read by the same row's habilitado function, so a test can switch the row on and off.
bool tablaPosible = false;

TEST_F(MainWindow, CaptionAndDocumentArea) {
    TFormPrinc principal;
    EXPECT_EQ(principal.windowTitle().toStdString(), "Quorva Celvane V6");
    EXPECT_NE(principal.AreaDocumentos(), nullptr);
}

// The inner block destroys the first window before the second is built, so the count can pass from
// 1 to 2 only through the stored settings, where "ejec" ends as the text "2".
TEST_F(MainWindow, StartUpDefaultsTheSettingsAndCountsRuns) {
    {
        TFormPrinc principal;
        EXPECT_TRUE(LeerIniBool("Internes", "reg"));
        EXPECT_EQ(LeerIniCadena("Internes", "lang"), "es");
        EXPECT_EQ(principal.Ejecuciones(), 1);
    }
    TFormPrinc segunda;
    EXPECT_EQ(segunda.Ejecuciones(), 2);
    EXPECT_EQ(LeerIniCadena("Internes", "ejec"), "2");
}

TEST_F(MainWindow, InformationTreeAndPermanentWindows) {
    TFormPrinc principal;
    QStringList nodos;
    for (int i = 0; i < principal.TreeInfo()->topLevelItemCount(); ++i)
        nodos << principal.TreeInfo()->topLevelItem(i)->text(0);
    // The order matters as well as the names: other checks reach nodes by index, for example 5 for
    // "Resultados".
    EXPECT_EQ(nodos, (QStringList{"Estructura", "Variables", "Bases", "Datos", "Opciones", "Resultados", "Ventanas"}));
    QStringList ventanas;
    for (QMdiSubWindow* v : principal.AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
        ventanas << v->windowTitle();
    EXPECT_EQ(ventanas, (QStringList{"Resultados", "Tabla de datos", "Tabla de variables"}));
    // Closing a permanent window must not remove it from the document area. Events are served
    // first, so a delayed removal would show up in the count of 3.
    principal.VentanaDatos()->close();
    QApplication::processEvents();
    EXPECT_EQ(principal.AreaDocumentos()->subWindowList().size(), 3);

    principal.AgregarNodoResultado("Tabla 1", 4);
    principal.AgregarNodoResultado("Tabla 2", 5);
    QTreeWidgetItem* resultados = principal.TreeInfo()->topLevelItem(5);
    ASSERT_EQ(resultados->childCount(), 2);
    // A result node carries its kind in Qt::UserRole and the number given by the caller in
    // Qt::UserRole + 1. The second node was added with 5, so 5 comes back.
    EXPECT_EQ(resultados->child(1)->data(0, Qt::UserRole).toInt(), kNodoResultado);
    EXPECT_EQ(resultados->child(1)->data(0, Qt::UserRole + 1).toInt(), 5);
    principal.BorrarNodosResultados();
    EXPECT_EQ(resultados->childCount(), 0);
}

TEST_F(MainWindow, ResultWindowsAreNumberedAndRenumberedOnClose) {
    TFormPrinc principal;
    principal.show();
    // This is the number the next result window will get, not the count of open ones: 1 with none
    // open, 3 once two remain.
    EXPECT_EQ(principal.NumeroVentana(), 1);
    QMdiSubWindow* a = principal.AgregarVentanaResultado(new QTextEdit, "Tab. A");
    QMdiSubWindow* b = principal.AgregarVentanaResultado(new QTextEdit, "Tab. B");
    QMdiSubWindow* c = principal.AgregarVentanaResultado(new QTextEdit, "Tab. C");
    EXPECT_EQ(a->windowTitle(), "Tab. A - [1]");
    EXPECT_EQ(c->windowTitle(), "Tab. C - [3]");
    // The window tree is opened before anything closes, so the later check proves that an open
    // tree is refreshed, going from 3 rows to 2.
    principal.AccionVentanas()->trigger();
    EXPECT_EQ(principal.TreeViewVentanas()->topLevelItemCount(), 3);

    b->showMaximized();
    b->close();
    // Three permanent windows and three result windows make 6; the closed one still counts until
    // events are served.
    EXPECT_EQ(principal.AreaDocumentos()->subWindowList().size(), 6);  // served later, not at once
    QApplication::processEvents();
    EXPECT_EQ(principal.AreaDocumentos()->subWindowList().size(), 5);
    EXPECT_EQ(a->windowTitle(), "Tab. A - [1]");
    // Numbers close up after a removal: A keeps 1, while C moves from 3 to 2 and its caption is
    // rewritten. The menu and the tree must show the same new captions.
    EXPECT_EQ(c->windowTitle(), "Tab. C - [2]");
    EXPECT_EQ(principal.NumeroVentana(), 3);
    const QStringList menu = Titulos(principal.MenuVentanas());
    // Result windows stand at the end of the menu, so its last two titles are compared and the
    // fixed entries before them do not matter.
    EXPECT_EQ(menu.mid(menu.size() - 2), (QStringList{"Tab. A - [1]", "Tab. C - [2]"}));
    ASSERT_EQ(principal.TreeViewVentanas()->topLevelItemCount(), 2);
    EXPECT_EQ(principal.TreeViewVentanas()->topLevelItem(1)->text(0), "Tab. C - [2]");
}

// Activating a result window selects its node in the window tree, unless
// several nodes are chosen.
TEST_F(MainWindow, ActivatingAResultWindowSelectsItsNodeUnlessSeveralAreChosen) {
    TFormPrinc principal;
    principal.show();
    QMdiSubWindow* a = principal.AgregarVentanaResultado(new QTextEdit, "Tab. A");
    QMdiSubWindow* b = principal.AgregarVentanaResultado(new QTextEdit, "Tab. B");
    principal.AccionVentanas()->trigger();
    QTreeWidget* arbol = principal.TreeViewVentanas();
    // Sorted, so that the comparisons below do not depend on the order in which selectedItems()
    // gives the nodes.
    auto elegidos = [arbol] {
        QStringList t;
        for (const QTreeWidgetItem* i : arbol->selectedItems()) t << i->text(0);
        t.sort();
        return t;
    };
    principal.AreaDocumentos()->setActiveSubWindow(a);
    EXPECT_EQ(elegidos(), QStringList{"Tab. A - [1]"});
    principal.AreaDocumentos()->setActiveSubWindow(b);
    EXPECT_EQ(elegidos(), QStringList{"Tab. B - [2]"});
    // B's node is still selected from the step before, so adding A's makes two. With several
    // chosen, activating A must leave both selected instead of reducing the choice to one.
    arbol->topLevelItem(0)->setSelected(true);
    principal.AreaDocumentos()->setActiveSubWindow(a);
    EXPECT_EQ(elegidos(), (QStringList{"Tab. A - [1]", "Tab. B - [2]"})) << "the user's choice stays";
    // The information tree lists them too, under "Ventanas".
    QTreeWidgetItem* ventanas = principal.TreeInfo()->topLevelItem(kNodoInfoVentanas);
    // Two children, not five: the permanent windows are not listed here. The user data of a node
    // holds its window number.
    ASSERT_EQ(ventanas->childCount(), 2);
    EXPECT_EQ(ventanas->child(1)->text(0), "Tab. B - [2]");
    EXPECT_EQ(ventanas->child(1)->data(0, Qt::UserRole + 1).toInt(), 2);
}

TEST_F(MainWindow, WindowMenuListsAtMostTenResultWindows) {
    TFormPrinc principal;
    // Measured first, so that the check speaks of growth and holds whatever fixed entries the menu
    // has.
    const int antes = static_cast<int>(Titulos(principal.MenuVentanas()).size());
    for (int i = 0; i < 12; ++i) principal.AgregarVentanaResultado(new QTextEdit, "Tab");
    // Of the 12 windows 10 are listed. The limit touches the menu alone: numbering goes on, so the
    // next number is 13.
    EXPECT_EQ(Titulos(principal.MenuVentanas()).size(), antes + 10);
    EXPECT_EQ(principal.NumeroVentana(), 13);
}

TEST_F(MainWindow, StartTimerReadsTheCommandLineAndSetsTheModes) {
    TFormPrinc principal;
    // The macro path follows "-mac" without a space, and the argument without a dash is taken as
    // the study.
    principal.FijarArgumentos({"-RT-", "-plomex-", "-mac/tmp/m.txt", "/d/e.kcx"});
    // The timer's handler is called directly, so the test need not wait for the timer to fire.
    principal.TimerInicioTimer();
    EXPECT_TRUE(CurrentWorkspace().ModoCentroCalculo);
    EXPECT_TRUE(CurrentWorkspace().ModoInterno);
    EXPECT_EQ(principal.OpcionesEstudio().AplicarBloqueos, 1);
    EXPECT_EQ(principal.LineaComandosLeida().macro, "/tmp/m.txt");
    EXPECT_EQ(principal.LineaComandosLeida().estudio, "/d/e.kcx");
    EXPECT_EQ(principal.AcercaDe(), nullptr) << "no start-up box while the command line's macro runs";
    // The counterpart without a macro: the same call must now bring up the start-up box, which
    // shows that the macro was what held it back.
    TFormPrinc sinMacro;
    sinMacro.FijarArgumentos({"/d/e.kcx"});
    sinMacro.TimerInicioTimer();
    ASSERT_NE(sinMacro.AcercaDe(), nullptr);
    EXPECT_TRUE(sinMacro.AcercaDe()->isVisible());
}

TEST_F(MainWindow, NoCompanionAnswersTheNewsTimer) {
    EscribirIniBool("Internet", "NewsAuto", true);
    TFormPrinc principal;
    principal.TimerNoticiasTimer();
    EXPECT_FALSE(principal.EnlaceCompanero());
}

TEST_F(MainWindow, RecentFilesAreListedNewestFirst) {
    TFormPrinc principal;
    // With no recent files the whole submenu is hidden, which is seen on its menuAction().
    EXPECT_FALSE(principal.MenuRecientes()->menuAction()->isVisible());
    principal.RegistrarFicheroReciente("/d/uno.kcx");
    principal.RegistrarFicheroReciente("/d/dos.kcx");
    // The newest file takes number 1 and pushes the older one to 2, in the menu as in the
    // settings, where "Fitxer2" now holds the first file registered.
    EXPECT_EQ(Titulos(principal.MenuRecientes()), (QStringList{"&1 /d/dos.kcx", "&2 /d/uno.kcx"}));
    EXPECT_EQ(LeerIniCadena("Internes", "Fitxer2"), "/d/uno.kcx");
    // A new window must fill its menu from the stored list, since nothing is registered in it.
    TFormPrinc otra;
    EXPECT_EQ(Titulos(otra.MenuRecientes()).size(), 2);
}

TEST_F(MainWindow, StudyNameGoesToTheCaption) {
    TFormPrinc principal;
    principal.AsignarNombreEstudio("(Sin título)");
    EXPECT_EQ(principal.windowTitle(), "Quorva Celvane V6 - (Sin título)");
}

TEST_F(MainWindow, CommandsReturnAtOnceWhileBusy) {
    TFormPrinc principal;
    FijarProgramaOcupado(true);
    QAction* opciones = principal.Menu(QStringLiteral("&Opciones"))->actions()[0];
    opciones->trigger();  // a dialog would block here
    FijarProgramaOcupado(false);
    bool abierto = false;
    // The handler is set before the trigger because the dialog blocks inside trigger(); rejecting
    // it lets the call return. That the same action now opens a dialog proves that the busy flag
    // had stopped it before.
    AlAbrirModal([&abierto](QWidget* w) {
        abierto = true;
        static_cast<QDialog*>(w)->reject();
    });
    opciones->trigger();
    EXPECT_TRUE(abierto);
}

// Rows that another part of the program registers, as the tabulation does.
TEST_F(MainWindow, RegisteredRowsGoToTheirMenusInTheirOrder) {
    // The rows are registered before the window is built, and position 20 before position 10, so
    // that the order in the menu must come from posicion and not from the order of registration.
    const RegistroComandoMenu segunda({.menu = "Ta&bulación", .posicion = 20, .texto = "&Segunda",
                                       .nombre = "omSegunda", .accion = [](TFormPrinc&) {},
                                       .separadorAntes = true});
    const RegistroComandoMenu primera({.menu = "Ta&bulación", .posicion = 10, .texto = "&Primera",
                                       .nombre = "omPrimera", .accion = [](TFormPrinc&) { tablaPedida = true; },
                                       .habilitado = [](const TFormPrinc&) { return tablaPosible; },
                                       .botonHerramientas = true});
    // Position 15 places the submenu between the rows at 10 and 20.
    const RegistroComandoMenu grupos({.menu = "Ta&bulación", .submenu = "Tabulación &grupos", .posicion = 15,
                                      .texto = "&Frecuencias", .nombre = "omGrupos", .accion = [](TFormPrinc&) {}});
    // Even a high position such as 1000 must leave the row ahead of the recent files submenu, as
    // checked below.
    const RegistroComandoMenu importar({.menu = "&Archivo", .posicion = 1000, .texto = "&Importar", .nombre = "omImportar",
                                        .accion = [](TFormPrinc&) {}});
    TFormPrinc principal;
    EXPECT_EQ(MenuDe(principal, 0), principal.Menu(QStringLiteral("&Archivo")));
    EXPECT_LT(PosicionMenu(principal, QStringLiteral("&Archivo")), PosicionMenu(principal, QStringLiteral("Ta&bulación")));
    EXPECT_LT(PosicionMenu(principal, QStringLiteral("Ta&bulación")), PosicionMenu(principal, QStringLiteral("&Opciones")));
    // A top menu stands in the menu bar's order once some part registers rows in it.
    EXPECT_LT(PosicionMenu(principal, QStringLiteral("A&nálisis")), PosicionMenu(principal, QStringLiteral("G.&I.S.")));
    EXPECT_LT(PosicionMenu(principal, QStringLiteral("G.&I.S.")), PosicionMenu(principal, QStringLiteral("&Opciones")));

    // The rows of this test among those the program's parts register there.
    QMenu* tabulacion = principal.Menu(QStringLiteral("Ta&bulación"));
    const QList<QAction*> todas = tabulacion->actions();
    // Rows are looked up by object name because other parts add rows to this menu too, so fixed
    // indexes would not hold. Gives -1 when there is no such row.
    auto indice = [&](const QString& nombre) {
        for (int i = 0; i < todas.size(); ++i)
            if (todas[i]->objectName() == nombre) return i;
        return -1;
    };
    int submenu = -1;
    for (int i = 0; i < todas.size(); ++i)
        if (todas[i]->menu() && Titulos(todas[i]->menu()).contains("&Frecuencias")) submenu = i;
    // value() gives a null pointer for an index out of range, so the list can be built before the
    // assertions below. Those stop the test before a missing row is used.
    const QList<QAction*> filas = {todas.value(indice("omPrimera")), todas.value(submenu), nullptr,
                                   todas.value(indice("omSegunda"))};
    ASSERT_GE(indice("omPrimera"), 0);
    ASSERT_GT(submenu, indice("omPrimera"));
    ASSERT_GT(indice("omSegunda"), submenu);
    EXPECT_EQ(filas[0]->text(), "&Primera");
    // separadorAntes puts a separator directly in front of its row.
    EXPECT_TRUE(todas[indice("omSegunda") - 1]->isSeparator());
    EXPECT_EQ(filas[3]->text(), "&Segunda");

    QStringList archivo = Titulos(principal.Menu(QStringLiteral("&Archivo")));
    EXPECT_GE(archivo.indexOf("&Importar"), 0);
    EXPECT_LT(archivo.indexOf("&Importar"), archivo.indexOf("Ficheros &recientes"));

    tablaPosible = false;
    // The enabled state is worked out again when the menu is about to show. Emitting the signal
    // does this without opening the menu, which would need a user to close it.
    emit tabulacion->aboutToShow();
    EXPECT_FALSE(filas[0]->isEnabled());
    tablaPosible = true;
    emit tabulacion->aboutToShow();
    EXPECT_TRUE(filas[0]->isEnabled());

    tablaPedida = false;
    FijarProgramaOcupado(true);
    // The row was enabled just above, and it must be: a disabled QAction ignores trigger(), and
    // the flag would then stay false for another reason than the busy state.
    filas[0]->trigger();
    FijarProgramaOcupado(false);
    EXPECT_FALSE(tablaPedida);
    filas[0]->trigger();
    EXPECT_TRUE(tablaPedida);
    EXPECT_EQ(filas[0]->objectName(), "omPrimera");
}

TEST_F(MainWindow, LanguageMenuTranslatesTheWindow) {
    TFormPrinc principal;
    QStringList idiomas = Titulos(principal.MenuIdioma());
    EXPECT_EQ(idiomas, (QStringList{"Català", "English", "Español", "Português"}));
    // The help window is opened before the language changes, to check that a window already on
    // screen is translated too.
    TFormAyuda::Mostrar(0);
    ASSERT_NE(TFormAyuda::Actual(), nullptr);
    principal.CambiarIdioma("en");
    EXPECT_EQ(TFormAyuda::Actual()->windowTitle(), "Help");
    EXPECT_EQ(LeerIniCadena("Internes", "lang"), "en");
    // The menu is still looked up by its Spanish caption although its title is now English: the
    // caption serves as a fixed key.
    EXPECT_EQ(principal.Menu(QStringLiteral("&Archivo"))->title(), "&File");
    EXPECT_EQ(principal.TreeInfo()->topLevelItem(1)->text(0), "Variables");
    EXPECT_EQ(principal.VentanaDatos()->windowTitle(), "Data table");
    // The language also sets the decimal sign of the workspace: a point for English and a comma
    // again after the return to Spanish.
    EXPECT_EQ(CurrentWorkspace().Regional.decimal, '.');
    EXPECT_EQ(TextosIdioma()[kTextoMedia], "Mean");
    principal.CambiarIdioma("es");
    EXPECT_EQ(principal.Menu(QStringLiteral("&Archivo"))->title(), "&Archivo");
    EXPECT_EQ(TFormAyuda::Actual()->windowTitle(), "Ayuda");
    delete TFormAyuda::Actual();
    EXPECT_EQ(CurrentWorkspace().Regional.decimal, ',');
}

TEST_F(MainWindow, ALanguageInTheSettingsIsUsedAtStartUp) {
    // Defaults go in first and the language after them, so that "pt" is the value in force when
    // the window is built.
    EscribirValoresPorDefecto(ClaveProducto(1));
    EscribirIniCadena("Internes", "lang", "pt");
    TFormPrinc principal;
    EXPECT_EQ(IdiomaInterfaz(), "pt");
    EXPECT_EQ(principal.Menu(QStringLiteral("Ay&uda"))->title(), "Aj&uda");
}

TEST_F(MainWindow, ShutDownAsksWhileProcessesRunThenCleansUp) {
    RecordingShell shell;
    ScopedShell instalado(shell);
    // The answer is queued before close(), which asks the question and needs the reply at once.
    shell.AgregarRespuesta(kRespuestaSi);
    // A leftover file for the clean-up to find. The temporary stream closes at the end of the
    // statement, so the file is not held open when it has to be deleted.
    std::ofstream(CarpetaTemporal() + "resultado.htm") << "x";
    CambiarProcesosEnCurso(1);
    {
        TFormPrinc principal;
        principal.show();
        EXPECT_TRUE(principal.close());
    }
    // The count is shared by the program, so it is brought back to where it was.
    CambiarProcesosEnCurso(-1);
    ASSERT_EQ(shell.Avisos().size(), 1u);
    EXPECT_EQ(shell.Avisos()[0].texto, "¿ Desea realmente salir del programa ?");
    EXPECT_EQ(shell.Avisos()[0].titulo, "Hay procesos en ejecución.");
    // Clean-up empties the temporary folder of this file but keeps the folder itself.
    EXPECT_FALSE(std::filesystem::exists(CarpetaTemporal() + "resultado.htm"));
    EXPECT_TRUE(std::filesystem::exists(CarpetaTemporal()));
    EXPECT_EQ(LeerIniCadena("Internes", "UltimDir"), LeerUltimaCarpeta());
}

TEST_F(MainWindow, AnsweringNoWaitsForTheProcesses) {
    RecordingShell shell;
    ScopedShell instalado(shell);
    shell.AgregarRespuesta(kRespuestaNo);
    CambiarProcesosEnCurso(1);
    // The process ends about 30 ms later, but a timer fires only while events are served. close()
    // must therefore keep serving them as it waits, or it would never return.
    QTimer::singleShot(30, [] { CambiarProcesosEnCurso(-1); });
    TFormPrinc principal;
    principal.show();
    EXPECT_TRUE(principal.close());
    EXPECT_EQ(ProcesosEnCurso(), 0);
    ASSERT_FALSE(shell.Progreso().empty());
    EXPECT_EQ(shell.Progreso().front().texto, "Procesos en ejecución");
}

TEST_F(MainWindow, NoQuestionWithoutProcesses) {
    RecordingShell shell;
    ScopedShell instalado(shell);
    TFormPrinc principal;
    principal.show();
    // No answer is queued here, since no question may appear.
    EXPECT_TRUE(principal.close());
    EXPECT_TRUE(shell.Avisos().empty());
}

// Dark (text) pixels of the image inside the rectangle.
int PixelesDeTexto(const QImage& imagen, const QRect& rectangulo) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside, hence <=. Points outside
    // the image are skipped, and a pixel counts as text when its grey value, from 0 to 255, is
    // below 100.
    for (int y = rectangulo.top(); y <= rectangulo.bottom(); ++y)
        for (int x = rectangulo.left(); x <= rectangulo.right(); ++x)
            if (imagen.valid(x, y) && qGray(imagen.pixel(x, y)) < 100) ++n;
    return n;
}

// Moves the rectangle from the part's own coordinates to those of the window, which are the ones
// the grabbed picture uses. Its size does not change.
QRect EnVentana(QWidget* ventana, QWidget* parte, const QRect& rectangulo) {
    return QRect(parte->mapTo(ventana, rectangulo.topLeft()), rectangulo.size());
}

// The shown window draws its menus, its information tree and its windows'
// captions; the picture is kept beside the test program.
TEST_F(MainWindow, TheShownWindowDrawsItsMenusTreeAndWindows) {
    TFormPrinc principal;
    principal.resize(1024, 700);
    principal.show();
    // Tiling keeps the windows from covering one another's captions, and serving events lets the
    // layout settle before the picture is taken.
    principal.AreaDocumentos()->tileSubWindows();
    QApplication::processEvents();
    const QImage imagen = principal.grab().toImage();
    QMenuBar* barra = principal.menuBar();
    const QRect archivo = barra->actionGeometry(principal.Menu(QStringLiteral("&Archivo"))->menuAction());
    EXPECT_GT(PixelesDeTexto(imagen, EnVentana(&principal, barra, archivo)), 0);
    QTreeWidget* arbol = principal.TreeInfo();
    const QRect nodo = arbol->visualItemRect(arbol->topLevelItem(1));
    // visualItemRect() answers in viewport coordinates, so the viewport is mapped and not the tree
    // itself.
    EXPECT_GT(PixelesDeTexto(imagen, EnVentana(&principal, arbol->viewport(), nodo)), 0);
    // Empty stretches of the tree stay blank.
    const QRect vacio(0, arbol->viewport()->height() - 12, arbol->viewport()->width(), 10);
    // The strip lies just above the lower edge: in a viewport 500 high it covers rows 488 to 497.
    // A count of zero also shows that the background is not taken for text, which gives the checks
    // above their meaning.
    EXPECT_EQ(PixelesDeTexto(imagen, EnVentana(&principal, arbol->viewport(), vacio)), 0);
    QMdiSubWindow* variables = principal.VentanaVariables();
    // The top 24 pixels of the subwindow stand for its caption bar.
    EXPECT_GT(PixelesDeTexto(imagen, EnVentana(&principal, variables, QRect(0, 0, variables->width(), 24))), 0);
    imagen.save(QCoreApplication::applicationDirPath() + "/MainWindow.png");
}

}  // namespace
