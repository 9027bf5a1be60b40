// The general tabulation window: it shows the engine's grid with the style
// prefixes as looks, holds its table while open, moves with Ctrl+arrows,
// shows the header lines, and opens from the show routine of finished tables.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <set>
#include <gtest/gtest.h>

#include "../AyudaRejilla.h"
#include "PintadoRejilla.h"
#include "PruebaTablas.h"
#include "TablaDemo.h"
#include "../../shell/ui/UiTestSupport.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "platform/Files.h"
#include "shell/ui/FRPrinc.h"
#include "model/CeldaTabla.h"
#include "shell/ui/VentanasResultado.h"
#include "study/ProgramSettings.h"
#include "tables/ui/FRTablaTab.h"
#include "tables/ui/FRTextoCel.h"
#include "tables/ui/ModeloTabla.h"

namespace {

// release() gives up the unique_ptr because the window takes a raw pointer and holds the table
// through its use count.
const RegistroVentanaPrueba kTablaTab("TformTablaTab", [](ContextoVentana&) {
    return std::make_unique<TformTablaTab>(TablaDemo().release()); });
const RegistroVentanaPrueba kTextoCel("TFormTextoCel", [](ContextoVentana&) {
    auto d = std::make_unique<TFormTextoCel>(); d->PonerTexto("NFTotal\rMuestra real"); return d; });

class VentanaTabla : public PruebaTablas {
protected:
    // sendEvent delivers the key before it returns and leaves ownership with the caller, so the
    // event can live on the stack and the new position can be read on the next line.
    static void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers m) {
        QKeyEvent e(QEvent::KeyPress, tecla, m);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(VentanaTabla, ShowsTheEngineGridWithItsLooks) {
    TTabulacion* t = Tabla();
    TformTablaTab v(t);
    const RejillaTabla esperada =
        LlenarRejilla(*t, VistaInicial(*t), OpcionesRejillaActuales(*t), MedidorFijo());
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla), VolcadoRejilla(esperada.rejilla));
    TRejillaVirtual* g = v.gridTabla();
    EXPECT_EQ(g->FilasFijas(), 3);
    EXPECT_EQ(g->ColumnasFijas(), 2);
    // Rows 0 to 2 are fixed and 3 to 6 are the body. The test stops on another count, since cells
    // are read by position below.
    ASSERT_EQ(g->Filas(), 7);
    QAbstractItemModel* m = g->Modelo();
    // "NDF6": bold, right-aligned, the content alone.
    const QModelIndex total = m->index(2, 1);
    EXPECT_EQ(m->data(total).toString(), QStringLiteral("6"));
    EXPECT_TRUE(m->data(total, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->data(total, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignRight));
    // "FC1": plain and left-aligned.
    const QModelIndex etiqueta = m->index(4, 0);
    EXPECT_EQ(m->data(etiqueta).toString(), QStringLiteral("C1"));
    EXPECT_FALSE(m->data(etiqueta, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->data(etiqueta, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignLeft));
    EXPECT_EQ(v.TituloVentana(), QStringLiteral("Tabla Tab. A x B "));
    // isVisibleTo tells whether the box would show together with its window. The window is not
    // shown here, so isVisible would be false in either case.
    EXPECT_FALSE(v.CheckPor()->isVisibleTo(&v));
}

// Counts, column percentages and chi-square contributions stacked in each
// cell, with the significance letters: every line of every cell is painted,
// the banner shows its code labels under their letters, and each row is as
// tall as its lines.
TEST_F(VentanaTabla, EveryLineOfEveryCellIsPainted) {
    EscribirIniBool("TabIAna", "col", true);
    TTabulacion* t = Tabla();
    t->PruebaT = true;
    TformTablaTab v(t);
    // The view is plain data, so LlenarRejilla has to follow for the grid to take the change. The
    // window is then shown and its events handled before any ink is measured.
    v.Vista().medidas = kMedFrec | kMedPorVer | kMedJhi;
    v.Vista().combinar = true;
    v.LlenarRejilla();
    v.resize(1000, 700);
    v.show();
    QApplication::processEvents();
    TRejillaVirtual* g = v.gridTabla();
    EXPECT_EQ(CeldasNoPintadasEnteras(*g), std::vector<std::string>{}) << VolcadoRejilla(v.Construida().rejilla);
    // Gathers the different line counts met in the grid. The check at the end wants 1, 2, 3 and 4
    // among them, so the test cannot pass on a grid without stacked cells.
    std::set<std::size_t> vistas;
    bool etiquetaBanner = false;
    for (int f = 0; f < g->Filas(); ++f)
        for (int c = 0; c < g->Columnas(); ++c) {
            const std::vector<std::string> lineas = LineasCelda(g->TextoCelda(f, c));
            if (g->TextoCelda(f, c).empty()) continue;
            vistas.insert(lineas.size());
            if (f < g->FilasFijas() && lineas.size() == 2 && lineas[1] == "C1") {
                etiquetaBanner = true;
                EXPECT_EQ(lineas[0], "(A)");
                EXPECT_EQ(TramosDeTintaCelda(*g, f, c), 2);
            }
            // Empty lines leave no ink and are not counted; the filled ones set the lower limit
            // for the stretches of ink in a body cell.
            const auto llenas = std::count_if(lineas.begin(), lineas.end(), [](const std::string& l) { return !l.empty(); });
            if (f >= g->FilasFijas() && c >= g->ColumnasFijas() && llenas >= 3) {
                EXPECT_GE(TramosDeTintaCelda(*g, f, c), llenas) << g->TextoCelda(f, c);
            }
        }
    EXPECT_TRUE(etiquetaBanner) << VolcadoRejilla(v.Construida().rejilla);
    for (std::size_t n : {1u, 2u, 3u, 4u}) EXPECT_TRUE(vistas.count(n)) << n;
}

TEST_F(VentanaTabla, ALonePercentBelowTheFirstBodyRowIsNotDrawn) {
    ModeloTabla m;
    // Three columns and five rows, with one fixed column and two fixed rows, so row 2 is the first
    // of the body. A lone % stays there and in the fixed column, but comes out empty in the body
    // at row 3.
    RejillaTexto r(3, 5, 1, 2);
    r.PonerCelda(1, 2, "DF%");
    r.PonerCelda(1, 3, "DF%");
    r.PonerCelda(0, 3, "F%");
    r.PonerCelda(2, 4, "TA00000NDF45%");
    m.FijarRejilla(r);
    EXPECT_EQ(m.Contenido(2, 1), QStringLiteral("%"));
    EXPECT_EQ(m.Contenido(3, 1), QString());
    EXPECT_EQ(m.Contenido(3, 0), QStringLiteral("%"));
    // The T in the prefix brings a text colour in hexadecimal: A00000 is red 160, green 0, blue 0.
    EXPECT_EQ(m.data(m.index(4, 2), Qt::ForegroundRole).value<QColor>(), QColor(160, 0, 0));
}

TEST_F(VentanaTabla, HoldsItsTableUntilClosed) {
    TTabulacion* t = Tabla();
    ++t->NumUsos;  // another holder
    {
        TformTablaTab v(t);
        EXPECT_EQ(t->NumUsos, 2);
    }
    // The window gave back its use when the block ended, and the test's own use is the one left.
    // That one is dropped to 0 before the table is destroyed by hand.
    EXPECT_EQ(t->NumUsos, 1);
    --t->NumUsos;
    TTabulacion::Destruir(t);
}

TEST_F(VentanaTabla, CtrlArrowsGoToTheEndsOfTheBody) {
    TformTablaTab v(Tabla());
    TRejillaVirtual* g = v.gridTabla();
    // Starts inside the body, rows 3 to 6 and columns 2 to 3, so the jumps stop at the fixed cells
    // or at the end of the grid. Without Ctrl the last key moves one row, from 3 to 4.
    g->SetCeldaActual(4, 2);
    Tecla(g, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(g->FilaActual(), 6);
    Tecla(g, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(g->FilaActual(), 3);
    Tecla(g, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(g->ColumnaActual(), 3);
    Tecla(g, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(g->ColumnaActual(), 2);
    Tecla(g, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(g->FilaActual(), 4);
}

TEST_F(VentanaTabla, TheHeaderMemoShowsTheSelectionAndLayerLines) {
    TTabulacion* t = Tabla();
    TformTablaTab sinLineas(Tabla());
    EXPECT_FALSE(sinLineas.MemoCabTab()->isVisibleTo(&sinLineas));
    EXPECT_FALSE(sinLineas.MemoPieTab()->isVisibleTo(&sinLineas));
    // The lines are set before the window that shows them is built. LineaCab2 comes out above
    // LineaCab1, and the table without lines leaves both memos hidden.
    t->LineaCab2 = " (A=1)";
    t->LineaCab1 = "B=2";
    t->Pie = "Fuente";
    TformTablaTab v(t);
    EXPECT_EQ(v.MemoCabTab()->toPlainText(), QStringLiteral(" (A=1)\nB=2"));
    EXPECT_TRUE(v.MemoPieTab()->isVisibleTo(&v));
}

TEST_F(VentanaTabla, HeadingsTakeEditsBehindTheirPrefixAndBodyCellsRefuse) {
    TformTablaTab v(Tabla());
    const RejillaTexto& r = v.Construida().rejilla;
    EXPECT_TRUE(v.AplicarEdicion(4, 0, "FJóvenes"));
    EXPECT_EQ(r.Celda(0, 4), "FJóvenes");
    EXPECT_EQ(v.gridTabla()->Modelo()->data(v.gridTabla()->Modelo()->index(4, 0)).toString(),
              QStringLiteral("Jóvenes"));
    const std::string cuerpo = r.Celda(2, 4);
    EXPECT_FALSE(v.AplicarEdicion(4, 2, "DF99"));
    // Column 1 is fixed, but here it holds the row's total, a figure and not a heading, so it is
    // refused as well.
    EXPECT_FALSE(v.AplicarEdicion(4, 1, "NDF99"));
    EXPECT_EQ(r.Celda(2, 4), cuerpo);
    // Giving a heading the text it already has counts as no edit.
    EXPECT_FALSE(v.AplicarEdicion(4, 0, "FJóvenes"));
}

TEST_F(VentanaTabla, TheEditorOpensInTheCellsLookAndKeepsItsPrefix) {
    TFormTextoCel d;
    d.PonerTexto("NFTotal\rMuestra real");
    EXPECT_TRUE(d.MemoTexto()->font().bold());
    EXPECT_EQ(d.MemoTexto()->toPlainText(), QStringLiteral("Total\nMuestra real"));
    d.MemoTexto()->setPlainText(QStringLiteral("  Total\nReal "));
    // The outer blanks go, the line break becomes the cell's carriage return, and the NF prefix of
    // the opened text comes back.
    EXPECT_EQ(d.TextoCelda(), "NFTotal\rReal");
    d.PonerTexto("");
    d.MemoTexto()->setPlainText(QStringLiteral("Fecha"));
    // A cell opened without a prefix gets F. Without it the first letter of Fecha would itself be
    // read as the prefix and the word would show as "echa".
    EXPECT_EQ(d.TextoCelda(), "FFecha");
}

TEST_F(VentanaTabla, SaveAsciiWritesTheGridAsShownWithItsEdits) {
    TformTablaTab v(Tabla());
    v.AplicarEdicion(4, 0, "FJóvenes");
    const std::string fichero = dir_ + "/tabla.dat";
    v.GuardarAsciiEn(fichero, false, ";");
    std::string texto;
    ASSERT_TRUE(files::ReadWholeFile(fichero, texto));
    // With false as the second argument the columns are parted by tabs and not by the semicolon
    // passed. The renamed row C1 gives total 2, then 2 and 0, with a tab after the last figure.
    EXPECT_NE(texto.find("Jóvenes\t2\t2\t0\t\n"), std::string::npos) << texto;
}

TEST_F(VentanaTabla, TheResultsPageTakesTheGridAsShown) {
    TformTablaTab v(Tabla());
    v.AplicarEdicion(4, 0, "FJóvenes");
    // The page may already hold text, so its length is noted and the search covers just what was
    // added.
    const std::size_t antes = Resultados().Texto().size();
    v.EnviarAResultados();
    const std::string nuevo = Resultados().Texto().substr(antes);
    EXPECT_NE(nuevo.find("Jóvenes"), std::string::npos) << nuevo;
    EXPECT_NE(nuevo.find("Tab. A x B"), std::string::npos) << nuevo;
}

TEST_F(VentanaTabla, TheResultsButtonSendsTheSelectedBlockWithItsHeaders) {
    TformTablaTab v(Tabla());
    const std::size_t antes = Resultados().Texto().size();
    v.gridTabla()->SetSeleccion({2, 4, 2, 4});
    v.btnInforme()->click();
    EXPECT_EQ(Resultados().Texto().size(), antes) << "one cell is no selection";
    ASSERT_EQ(p_->Shell().Avisos().size(), 1u);
    EXPECT_EQ(p_->Shell().Avisos()[0].texto, "No hay ninguna selección");

    const RejillaTexto& rejilla = v.Construida().rejilla;
    v.gridTabla()->SetSeleccion({2, 4, 3, 4});
    v.btnInforme()->click();
    const std::string nuevo = Resultados().Texto().substr(antes);
    EXPECT_NE(nuevo.find("Tab. A x B"), std::string::npos) << nuevo;
    const std::string fila4 = std::string(ContenidoCelda(rejilla.Celda(0, 4)));
    // An empty text is found in any string, so the search below would prove nothing without this
    // check.
    ASSERT_FALSE(fila4.empty());
    EXPECT_NE(nuevo.find(fila4), std::string::npos) << nuevo;
    std::size_t filas = 0;
    // Counts the table rows in the text added: the 3 fixed ones and the selected row make 4.
    for (std::size_t p = nuevo.find("<TR"); p != std::string::npos; p = nuevo.find("<TR", p + 1)) ++filas;
    EXPECT_EQ(filas, static_cast<std::size_t>(rejilla.filasFijas) + 1) << "the headers and the one selected row\n" << nuevo;
}

TEST_F(VentanaTabla, APrintVersionPutsTheViewAndTheTestsBack) {
    TTabulacion* t = Tabla();
    TformTablaTab v(t);
    EleccionImpresion e;
    e.casillas[kCasPorVer] = true;
    e.pruebaT = true;
    const std::vector<VersionImpresion> plan = PlanImpresion(e, t->Titulo, v.Pruebas());
    ASSERT_EQ(plan.size(), 1u);
    // The request is built for vertical percentages with the t test, yet afterwards the table has
    // the test off and the view shows frequencies as before. The single column group starts at 2,
    // the first column after the two fixed ones.
    const PeticionImpresion p = v.Peticion(plan[0].titulo, v.Construida().disposicion, plan[0].pruebas);
    EXPECT_TRUE(p.esTabla);
    EXPECT_EQ(p.listas.iniciosGruposColumna, (std::vector<int>{2}));
    EXPECT_FALSE(t->PruebaT);
    EXPECT_EQ(v.Vista().medidas, kMedFrec);
}

TEST_F(VentanaTabla, AFinishedTableOpensNumberedInTheMainWindow) {
    TFormPrinc principal;
    TTabulacion* t = Tabla();
    // What the program's shell does with a table handed to it.
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*t));
    EXPECT_EQ(t->NumUsos, 1);
    const QList<QMdiSubWindow*> ventanas = principal.AreaDocumentos()->subWindowList();
    QMdiSubWindow* ventana = nullptr;
    for (QMdiSubWindow* w : ventanas)
        if (qobject_cast<TformTablaTab*>(w->widget())) ventana = w;
    ASSERT_NE(ventana, nullptr);
    // The window's own title ends in a blank and the number is added after another, hence the two
    // spaces.
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Tabla Tab. A x B  - [1]"));
}

}  // namespace
