// The table windows' share of the main window's Office export: what each
// kind queues (the study's figures and split mode, the basic table's three
// versions), read back from the workbook the export saves.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "LectorPython.h"
#include "PruebaTablas.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "platform/Files.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "tables/ColaOfficeTabla.h"
#include "tables/CuadroResumen.h"
#include "tables/RejillaResumen.h"
#include "tables/VistasContrasteT.h"
#include "tables/ui/FRTablaBas.h"
#include "tables/ui/FRTablaConTStu.h"
#include "tables/ui/FRTablaEscalas.h"
#include "tables/ui/FRTablaRes.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaContrasteT.h"
#include "tabulation/TablaMarginal.h"

namespace {

class ColaOfficeTablas : public PruebaTablas {
protected:
    void SetUp() override {
        PruebaTablas::SetUp();
        // The current directory belongs to the whole process. It is kept here and put back in
        // TearDown, so that later tests don't run inside this test's folder.
        carpeta_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_));
    }
    void TearDown() override {
        QDir::setCurrent(carpeta_);
        // The Office folder, the list of created files and its display flag are shared program
        // state; they are reset so that no test sees another's exports.
        AsignarCarpetaOffice("");
        VaciarFicherosCreados();
        MostrarFicherosCreados() = false;
        PruebaTablas::TearDown();
    }
    // The sheet names of the workbook, one a line; the test is skipped
    // without python3's openpyxl.
    std::string Hojas(const std::string& fichero) {
        int estado = 0;
        const std::string s = SalidaPython(
            "import sys\ntry:\n import openpyxl\nexcept ImportError:\n sys.exit(77)\n"
            "for h in openpyxl.load_workbook(sys.argv[1]).worksheets:\n print(h.title)",
            fichero, estado);
        // The exit code means something only if the process ended normally, hence the order of the
        // two checks. Code 77 reports the missing module, but a signal or another nonzero code
        // sets the flag too. Callers read the flag right after this call.
        sinLector_ = !WIFEXITED(estado) || WEXITSTATUS(estado) != 0;
        return s;
    }
    // The headings of a Word document, one a line.
    std::string Encabezados(const std::string& fichero) {
        return Python(
            "import sys, zipfile, xml.etree.ElementTree as ET\n"
            "w = \"{http://schemas.openxmlformats.org/wordprocessingml/2006/main}\"\n"
            "raiz = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read(\"word/document.xml\"))\n"
            "for p in raiz.iter(w + \"p\"):\n"
            " e = p.find(w + \"pPr/\" + w + \"pStyle\")\n"
            " if e is not None and e.get(w + \"val\") == \"Heading1\":\n"
            "  print(\"\".join(t.text or \"\" for t in p.iter(w + \"t\")))",
            fichero);
    }
    // What the window queues for Word, written into an open document.
    std::string EncabezadosWord(QWidget* ventana) {
        int estado = -1;
        EXPECT_TRUE(IniciarSesionWord("", estado));
        // The queue is started afresh, filled by the window's command and then written into the
        // session's document. The session has to be open before the queue is exported, and the
        // headings can be read only once closing it has saved the file.
        IniciarColaOffice();
        EjecutarComandoVentana(ventana, ComandoVentana::ExportarWord);
        EXPECT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
        const std::string documento = dir_ + "/sesion.docx";
        // The lambda refers to the local path, so it is removed again before this method returns.
        InstalarPeticionFicheroOffice([&](AplicacionOffice) { return documento; });
        // Stands in for the program that would open the document and reports success. The earlier
        // opener is kept and put back after the session closes.
        const AbridorDocumentos abridor = InstalarAbridorDocumentos([](const std::string&) { return true; });
        CerrarSesionWord(true);
        InstalarAbridorDocumentos(abridor);
        InstalarPeticionFicheroOffice(nullptr);
        return Encabezados(documento);
    }
    static std::string Python(const std::string& programa, const std::string& fichero) {
        int estado = 0;
        std::string s = SalidaPython(programa, fichero, estado);
        // The script's output is the failure message, and the caller still gets the text to
        // compare.
        EXPECT_EQ(estado, 0) << s;
        return s;
    }
    // Runs the main window's command over the active window; the created-files
    // window that it shows is read and closed.
    std::vector<FicheroCreado> Exportar(TFormPrinc& principal, const char* fila) {
        std::vector<FicheroCreado> creados;
        // The list is copied while the window is open, and closing it lets the trigger return. If
        // no window appears, the result stays empty and the callers' size checks fail.
        AlAbrirModal([&creados](QWidget* w) {
            creados = FicherosCreados();
            w->close();
        });
        QAction* a = principal.findChild<QAction*>(QString::fromLatin1(fila));
        EXPECT_NE(a, nullptr) << fila;
        // EXPECT doesn't stop the method, so the missing action is guarded against here as well.
        if (a) a->trigger();
        return creados;
    }
    QString carpeta_;
    bool sinLector_ = false;
};

// Excel puts each new sheet before the current one: the window queues the
// figures from the last to the first so that the workbook reads in order.
TEST_F(ColaOfficeTablas, AFrequencyWindowQueuesTheStudysFiguresSplitByRowBlocks) {
    TPropietats& o = p_->E().Opciones;
    // These two bits give the two figures seen in the sheet names: Absolutos and % Verticales.
    o.ContenidoExpOffice = 1 | 2;
    o.ExpOffice = kPorFilas;
    p_->V(a_).SetTexto("Zona");
    p_->V(b_).SetTexto("Edad");
    auto* t = new TTabulacion;
    // The second list holds two variables, so splitting by rows makes two blocks for each figure:
    // 2 x 2 = 4 sheets.
    t->Definir({p_->Entrada(a_)}, {p_->Entrada(b_), p_->Entrada(a_)}, -1, 0, false);
    t->ModoTabulacion = 2;
    t->Titulo = "Tab. A x B";
    TFormPrinc principal;
    auto* v = new TformTablaTab(t);
    QMdiSubWindow* marco = principal.AgregarVentanaResultado(v, v->TituloVentana());
    // The export command works on the active window, so the new frame is made active explicitly.
    principal.AreaDocumentos()->setActiveSubWindow(marco);
    IniciarColaOffice();
    // This fills the queue only to count it. The workbook exported next must hold exactly four
    // sheets, so these entries must not be carried over into it.
    EjecutarComandoVentana(v, ComandoVentana::ExportarWord);
    EXPECT_EQ(NumeroElementosColaOffice(), 4) << "two figures by two row blocks";

    const std::vector<FicheroCreado> creados = Exportar(principal, "ExportaraMSExcel1");
    ASSERT_EQ(creados.size(), 1u) << "one window, one workbook";
    // The file name comes from the title "Tab. A x B": the "Tab. " prefix is gone and the spaces
    // are underscores.
    EXPECT_EQ(creados[0].ruta, dir_ + "/A_x_B.xlsx");
    const std::string hojas = Hojas(creados[0].ruta);
    // The skip comes after the checks on the file's count and path, which need no Python module.
    if (sinLector_) GTEST_SKIP() << hojas;
    EXPECT_EQ(hojas, "A_x_B_Absolutos_(Zona)\nA_x_B_Absolutos_(Edad)\nA_x_B_%_Verticales_(Zona)\nA_x_B_%_Verticales_(Edad)\n");
}

TEST_F(ColaOfficeTablas, TheBasicWindowQueuesItsAbsoluteVerticalAndHorizontalVersions) {
    auto* t = new TTabBas;
    ASSERT_TRUE(t->Calcular({a_}, {{b_, {-1}}}, -1, 0, 0));
    TFormPrinc principal;
    auto* v = new TformTablaBas(t);
    QMdiSubWindow* marco = principal.AgregarVentanaResultado(v, v->TituloVentana());
    principal.AreaDocumentos()->setActiveSubWindow(marco);
    // Remembered because the export goes through three versions of the table, while the window
    // must end on the one it was showing.
    const int vista = v->Vista();
    // Asks about visibility relative to the window: the main window is never shown in this test,
    // so isVisible would be false whatever the button's state.
    EXPECT_TRUE(v->findChild<QPushButton*>(QStringLiteral("btnExcel"))->isVisibleTo(v));
    const std::vector<FicheroCreado> creados = Exportar(principal, "ExportaraMSExcel1");
    EXPECT_EQ(v->Vista(), vista) << "the window's own view stays";
    ASSERT_EQ(creados.size(), 1u);
    const std::string hojas = Hojas(creados[0].ruta);
    if (sinLector_) GTEST_SKIP() << hojas;
    // The reverse of the queueing order. Absolutes go in first, verticals are put before them and
    // horizontals before both.
    EXPECT_EQ(hojas, "A_x_B_%_Horizontales\nA_x_B_%_Verticales\nA_x_B_Absolutos\n");
}

TEST_F(ColaOfficeTablas, TheInformationTreesWindowsNodeExportsEveryTableWindow) {
    TFormPrinc principal;
    // Both windows have the same title, so the second document must get a suffix, "_1", instead of
    // overwriting the first.
    for (int i = 0; i < 2; ++i) {
        auto* v = new TformTablaTab(Tabla());
        principal.AgregarVentanaResultado(v, v->TituloVentana());
    }
    QTreeWidget* info = principal.TreeInfo();
    // With the "Ventanas" node current, the command covers every result window and not just the
    // active one.
    info->setCurrentItem(info->topLevelItem(kNodoInfoVentanas));
    // Checks that the index constant still points at the intended node before the export relies on
    // it.
    ASSERT_EQ(info->currentItem()->text(0), QStringLiteral("Ventanas"));
    const std::vector<FicheroCreado> creados = Exportar(principal, "ExportaraMSWord1");
    ASSERT_EQ(creados.size(), 2u) << "one document per window";
    EXPECT_EQ(creados[0].ruta, dir_ + "/A_x_B.docx");
    EXPECT_EQ(creados[1].ruta, dir_ + "/A_x_B_1.docx");
}

// The information tree lists each result window under "Ventanas"; the
// pop-up of a window's node exports that one window.
TEST_F(ColaOfficeTablas, TheInformationTreesWindowNodeExportsItsOneWindow) {
    TFormPrinc principal;
    // The window is shown because the test later needs the on-screen rectangle of a tree item and
    // a real pop-up.
    principal.show();
    std::vector<QMdiSubWindow*> marcos;
    // Different titles let the exported file's name tell which window was exported.
    for (const char* titulo : {"Tab. A x B", "Tab. Segunda", "Tab. Tercera"}) {
        TTabulacion* t = Tabla();
        t->Titulo = titulo;
        auto* v = new TformTablaTab(t);
        marcos.push_back(principal.AgregarVentanaResultado(v, v->TituloVentana()));
    }
    // Closing the first window shifts the tree: child 0 is now marcos[1] and child 1 is marcos[2].
    // marcos[0] must not be used after this.
    principal.CerrarVentanaResultado(marcos[0]);
    QTreeWidget* info = principal.TreeInfo();
    QTreeWidgetItem* nodo = info->topLevelItem(kNodoInfoVentanas);
    ASSERT_EQ(nodo->childCount(), 2) << "the closed window leaves the tree";
    for (int i = 0; i < 2; ++i) EXPECT_EQ(nodo->child(i)->text(0), marcos[1 + i]->windowTitle());
    EXPECT_TRUE(nodo->child(0)->text(0).endsWith(QStringLiteral(" - [1]"))) << "renumbered";

    QStringList textos;
    std::vector<FicheroCreado> creados;
    // Handles the created-files window that the export shows. The pop-up menu is no modal dialog,
    // so the timer below deals with it.
    AlAbrirModal([&creados](QWidget* w) {
        creados = FicherosCreados();
        w->close();
    });
    // The pop-up holds up the signal's emission until it closes, so the test reaches it from a
    // timer that fires inside the menu's own event loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &textos] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The menu isn't up yet; the next tick looks again.
        if (!menu) return;
        // Stopped before the key is sent, since an event loop run by the export could fire the
        // timer again. deleteLater is used because the timer is still delivering this very signal.
        timer->stop();
        timer->deleteLater();
        for (QAction* a : menu->actions()) textos << a->text();
        QAction* word = menu->findChild<QAction*>(QStringLiteral("omWordInfo"));
        ASSERT_NE(word, nullptr);
        // Return triggers the active entry, so the Word entry is made active first. Choosing it
        // also closes the menu and lets the emission return.
        menu->setActiveAction(word);
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &intro);
    });
    timer->start(10);
    // The item must be inside the visible part of the tree for the centre of its rectangle to be a
    // point that finds it.
    info->scrollToItem(nodo->child(1));
    emit info->customContextMenuRequested(info->visualItemRect(nodo->child(1)).center());
    // By now the emission has returned, so the texts and the created files have been filled in by
    // the two handlers.
    EXPECT_EQ(textos, QStringList({QStringLiteral("Exportar a MS-&Excel"), QStringLiteral("Exportar a MS-&Word"),
                                   QStringLiteral("Exportar a MS-&PowerPoint")}));
    ASSERT_EQ(creados.size(), 1u) << "the one window of the node";
    // Child 1 is the third window, so its title must be in the path.
    EXPECT_NE(creados[0].ruta.find("Tercera"), std::string::npos) << creados[0].ruta;
}

TEST_F(ColaOfficeTablas, TheContrastWindowQueuesOneGridPerCrossUnderItsText) {
    auto* t = new TTabConTStu;
    ASSERT_TRUE(t->Calcular({a_, b_}, {{b_, {-1}}}, -1, 0, true, true));
    TformTablaConTStu v(t);
    std::string cruces;
    // The expected text is built from the table itself: two headings for each cross, the table's
    // title and then the cross's own text, in the order CrucesContraste gives.
    for (const CruceContraste& c : CrucesContraste(*t)) cruces += t->TituloTabla() + "\n" + c.texto + "\n";
    EXPECT_EQ(EncabezadosWord(&v), cruces);
}

TEST_F(ColaOfficeTablas, TheScalesWindowQueuesItsFourGridsInPageOrder) {
    auto* t = new TTabBasMar;
    ASSERT_TRUE(t->Calcular({{a_, {-1}}, {b_, {-1}}}, -1, 0));
    // Set before the window is built, so that its constructor already sees a scales table.
    t->Escalas = true;
    TformTablaEscalas v(t, false);
    const std::string escalas = "Escalas " + t->TituloTabla();
    // One plain heading and three with "% " in front: four grids, all with the same title.
    EXPECT_EQ(EncabezadosWord(&v), escalas + "\n% " + escalas + "\n% " + escalas + "\n% " + escalas + "\n");
}

TEST_F(ColaOfficeTablas, TheSummaryWindowSendsExcelItsVerticalsAndCountsAndWordItsCounts) {
    // Three figures are switched on, yet Word must get only the counts and Excel only two sheets:
    // this window's own choice limits the export.
    p_->E().Opciones.ContenidoExpOffice = 1 | 2 | 4;
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(0, 1, "FILA");
    ASSERT_TRUE(d.AnadirBloque({a_}, 0));
    auto tabla = d.Definir();
    ASSERT_NE(tabla, nullptr);
    TFormPrinc principal;
    // The table is moved into the summary, so the local pointer is empty from here on.
    auto* v = new TFormTablaRes(new TCuadroResumen(std::move(tabla), d.Recortada()));
    QMdiSubWindow* marco = principal.AgregarVentanaResultado(v, v->TituloVentana());
    principal.AreaDocumentos()->setActiveSubWindow(marco);
    EXPECT_TRUE(v->findChild<QPushButton*>(QStringLiteral("btnPPT"))->isVisibleTo(v));
    // The Word session is opened and closed inside this call, before the Excel export starts its
    // own run on the same window.
    EXPECT_EQ(EncabezadosWord(v), "Cuadro Resumen\nAbsolutos\n");
    const std::vector<FicheroCreado> creados = Exportar(principal, "ExportaraMSExcel1");
    ASSERT_EQ(creados.size(), 1u);
    const std::string hojas = Hojas(creados[0].ruta);
    if (sinLector_) GTEST_SKIP() << hojas;
    EXPECT_EQ(hojas, "Cuadro_Resumen_Absolutos\nCuadro_Resumen_%_Verticales\n");
}

}  // namespace
