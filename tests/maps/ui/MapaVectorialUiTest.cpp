// The vector-map window and its dialogs as a person uses them: the page
// picture with the yellow zones, zoom levels, selections by a condition
// (refused once the study changed, a condition that does not compile, a
// 33rd), deleting and combining them, the multi-page view, colouring by a
// table column, the double click on an object, printing to PDF, the G.I.S.
// rows and the table colouring turned off when a study is opened.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>

#include "PruebaMapasUi.h"
#include "VentanasPrueba.h"
#include "maps/ui/FRGISMapa.h"
#include "maps/ui/FRGISSel.h"
#include "maps/ui/MuestraColor.h"
#include "model/Variable.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

// Checks the vector-map window by driving it through its own click handlers and then reading back
// the model, the page picture and the recorded messages. The static records first register window
// factories by name; the fixture then fills the current study with three zones and writes the map
// that each window loads. Dialogs are modal, so a test queues the answer with AlAbrirModal before
// the click that opens the dialog. The current study and the print target are shared beyond a
// single test, so the fixture sets them up and clears them around each one.
std::string MifVentanas() { return MifTemporal("ventanas-vectorial"); }

// A table-map grid of the three regions (rows after the total) with one column.
CeldasRejilla Tabla(const std::vector<std::string>& valores) {
    // Sized from the fixed cells: one column and four rows more, the rows being the total and the
    // three regions. The last cell written below is column 5, row 8, so the grid has to reach at
    // least that far.
    CeldasRejilla g(kFijasTablaMapa + 1, kFijasTablaMapa + 4);
    g.PonerCelda(5, 0, "EDAD");
    g.PonerCelda(5, 4, "Media");
    g.PonerCelda(2, 5, "Estad");
    const char* etiquetas[] = {"Norte", "Centro", "Sur"};
    for (int r = 0; r < 3; ++r) {
        g.PonerCelda(3, 6 + r, etiquetas[r]);
        // Indexing is unchecked, so valores must hold at least three texts, in the order Norte,
        // Centro, Sur.
        g.PonerCelda(5, 6 + r, valores[static_cast<std::size_t>(r)]);
    }
    return g;
}

// Static because the factories below hand out dialogs built on this reference after the call has
// returned. Both dialogs share the one map; setting the same values again on each call keeps it
// the same for either. Selections count from 1, so the names go into slots 1 and 2.
TMapaVectorial& MapaDemo() {
    static TMapaVectorial mapa;
    mapa.seleccionActual = 2;
    mapa.selecciones[1].nombre = "Selección 1";
    mapa.selecciones[2].nombre = "Selección 2";
    return mapa;
}
// Has static storage so that the captureless lambda of kIntParam can name it and it outlives the
// dialog built there.
std::vector<double> limitesVentanas;

// MifVentanas is called inside the lambda, so the map files are written when the factory runs, not
// while the program's static objects are being built.
const RegistroVentanaPrueba kMapa("TformGISMapa", [](ContextoVentana&) { return std::make_unique<TformGISMapa>(nullptr, "ZONA", MifVentanas()); });
// The same window class registered under a second name, this time with a table, so both forms can
// be built.
const RegistroVentanaPrueba kMapaTabla("TformGISMapa_Tabla", [](ContextoVentana&) {
    return std::make_unique<TformGISMapa>(nullptr, "ZONA", MifVentanas(), MapaTablaPedido{Tabla({"1", "2", "3"}), ClasesPrueba(0, 1, 2, 3), "ZONA", ""}); });
const RegistroVentanaPrueba kSel("TFormGISSel", [](ContextoVentana& c) { return std::make_unique<TFormGISSel>(&c.Principal(), "Selección 1"); });
const RegistroVentanaPrueba kProps("TFormGISSelProps", [](ContextoVentana& c) { return std::make_unique<TFormGISSelProps>(&c.Principal()); });
const RegistroVentanaPrueba kGesSel("TFormGISGesSel", [](ContextoVentana& c) { return std::make_unique<TFormGISGesSel>(&c.Principal(), MapaDemo()); });
const RegistroVentanaPrueba kSelOpe("TFormGISSelOpe", [](ContextoVentana& c) { return std::make_unique<TFormGISSelOpe>(&c.Principal(), MapaDemo()); });
const RegistroVentanaPrueba kIntParam("TFormGISIntParam", [](ContextoVentana& c) { return std::make_unique<TFormGISIntParam>(&c.Principal(), 2, limitesVentanas); });

class MapaVectorialUi : public MapasPrueba {
protected:
    void SetUp() override {
        MapasPrueba::SetUp();
        // One record per zone, with MARCA 1, 2, 1. A condition MARCA=1 therefore picks zones 1 and
        // 3 and leaves zone 2 out, which the colour and entry checks rely on.
        EstudioZonasMarcas({{"1", "1"}, {"2", "2"}, {"3", "1"}});
        mif_ = MifTresRegiones();
    }
    void TearDown() override {
        // The print target is set through a free function and would outlast the test, so it is
        // emptied here before the base class cleans up.
        FijarArchivoImpresion({});
        MapasPrueba::TearDown();
    }
    // The caller owns the window. As a local of the test body it is destroyed before TearDown
    // runs, while the study is still in place. Without an argument the window opens with no table.
    std::unique_ptr<TformGISMapa> Ventana(std::optional<MapaTablaPedido> tabla = std::nullopt) {
        auto v = std::make_unique<TformGISMapa>(nullptr, "ZONA", mif_, std::move(tabla));
        v->resize(900, 700);
        v->show();
        return v;
    }
    static void Seleccion(TformGISMapa& v, const std::string& condicion, const std::string& nombre, std::int32_t color) {
        SeleccionPorDialogo(v, condicion, nombre, color);
    }
    // The colour the page shows at an object's label point.
    static QColor ColorEn(TformGISMapa& v, const std::string& clave) {
        TMapaVectorial& m = v.Mapa();
        const std::vector<const ObjetoMapa*> objetos = m.ObjetosDeClave(clave);
        // An unknown key gives an invalid QColor, which equals no real colour, so the comparison
        // fails instead of reading an element that is not there.
        if (objetos.empty()) return {};
        // Only the first object of the key is sampled, three pixels below its label point. The
        // picture must already be drawn at the zoom that PantallaX and PantallaY use.
        return v.ImagenPagina().pixelColor(m.PantallaX(objetos[0]->etiquetaX), m.PantallaY(objetos[0]->etiquetaY) + 3);
    }
    std::string mif_;
};

TEST_F(MapaVectorialUi, ThePageShowsTheYellowZonesAndZooms) {
    auto v = Ventana();
    ASSERT_TRUE(v->Cargado());
    EXPECT_EQ(v->TituloVentana().toStdString(), "G.I.S. mapa regiones.mif");
    EXPECT_EQ(ColorEn(*v, "2"), QColor(255, 255, 0)) << "zones filled in yellow";
    // A pixel near the corner lies outside the zones and shows the bare page.
    EXPECT_EQ(v->ImagenPagina().pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(v->panelNumPag()->text().toStdString(), "1/1");
    EXPECT_FALSE(v->Boton("btnMosVal")->isEnabled()) << "no table";
    const QSize antes = v->ImagenPagina().size();
    v->btnAmpTamClick();
    EXPECT_EQ(v->Zoom(), 1);
    EXPECT_GT(v->ImagenPagina().height(), antes.height());
    // With the click above this makes thirteen enlargements, yet the zoom stops at 8.
    for (int i = 0; i < 12; ++i) v->btnAmpTamClick();
    EXPECT_EQ(v->Zoom(), 8);
    // Twelve reductions from 8 are four more than needed to undo the enlargements; the size
    // matching the first one shows that the zoom also stops at its starting level.
    for (int i = 0; i < 12; ++i) v->btnRedTamClick();
    EXPECT_EQ(v->ImagenPagina().size(), antes);
}

TEST_F(MapaVectorialUi, ASelectionByConditionColoursItsObjectsAndTheLegendListsIt) {
    auto v = Ventana();
    // Colours are numbers with red in the lowest byte, so 0x0000FF is expected below as
    // QColor(255, 0, 0), not as blue.
    Seleccion(*v, "MARCA=1", "Marca A", 0x0000FF);
    ASSERT_EQ(v->ListaPaginas(), std::vector<int>{1});
    const SeleccionMapa& s = v->Mapa().selecciones[1];
    EXPECT_EQ(s.nombre, "Marca A");
    ASSERT_EQ(s.entradas.size(), 2U);
    EXPECT_EQ(s.entradas[0].clave, "1");
    EXPECT_EQ(s.entradas[1].clave, "3");
    EXPECT_EQ(ColorEn(*v, "1"), QColor(255, 0, 0));
    EXPECT_EQ(ColorEn(*v, "2"), QColor(255, 255, 0));
    EXPECT_EQ(ColorEn(*v, "3"), QColor(255, 0, 0));
    // The incomplete condition must report an error and add nothing; the page count after the next
    // attempt covers both failures.
    Seleccion(*v, "MARCA=", "Mal", 0);
    EXPECT_EQ(Errores().back(), "G.I.S. mapa regiones.mif|La condición no es correcta");
    Seleccion(*v, "MARCA=9", "Nadie", 0);
    EXPECT_EQ(v->ListaPaginas().size(), 1U) << "a condition that selects no record makes nothing";
    // Renaming a variable after the window was opened is enough to count as a changed structure.
    // No dialog answer is queued for the next click, because the refusal is expected in place of
    // the dialog.
    EstudioActual().FijarNombreVariable(0, "PROVINCIA");
    v->btnSelClick();
    EXPECT_EQ(Errores().back(), "G.I.S. mapa regiones.mif|El estudio ha cambiado su estructura");
    EXPECT_FALSE(v->Boton("btnSel")->isEnabled());
}

TEST_F(MapaVectorialUi, AThirtyThirdSelectionIsRefused) {
    auto v = Ventana();
    // Fills the slots directly in the model, which is quicker than a dialog for each one and
    // leaves no room for the selection that follows.
    for (int s = 1; s <= kSelecciones; ++s) ASSERT_TRUE(v->Mapa().NuevaSeleccion());
    Seleccion(*v, "MARCA=1", "Una más", 0);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "|No se pueden agregar más selecciones");
    // Slots taken by NuevaSeleccion alone are not listed as pages, so an empty list means that the
    // refused selection left nothing behind.
    EXPECT_TRUE(v->ListaPaginas().empty()) << "the map unchanged";
}

TEST_F(MapaVectorialUi, DeletingAndCombiningGoThroughTheirDialogs) {
    auto v = Ventana();
    Seleccion(*v, "ZONA=1", "Uno", 0x0000FF);
    Seleccion(*v, "ZONA=2", "Dos", 0x00FF00);
    Seleccion(*v, "ZONA=3", "Tres", 0xFF0000);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormGISSelOpe*>(w);
        ASSERT_NE(d, nullptr);
        // The proposed name carries the next number: three selections exist, so it offers 4.
        EXPECT_EQ(d->EditNomNue()->text().toStdString(), "Selección 4");
        // Accepting without operands must leave the dialog open; this produces the single error
        // checked after the click.
        d->btnAceptarClick();
        EXPECT_TRUE(d->isVisible()) << "no operands";
        d->ListBoxSel()->item(0)->setSelected(true);
        d->btnInsSel1Click();
        d->ListBoxSel()->item(2)->setSelected(true);
        d->btnInsSel2Click();
        // Operation 0 joins the operands. Uno holds zone 1 and Tres zone 3, so the union has two
        // entries, while an intersection would have none.
        d->RadioOpera(0)->setChecked(true);
        // Queued from inside the outer answer because the properties dialog opens on top of this
        // one, at the double click below.
        AlAbrirModal([](QWidget* p) {
            auto* props = qobject_cast<TFormGISSelProps*>(p);
            ASSERT_NE(props, nullptr);
            EXPECT_EQ(props->EditNom()->text().toStdString(), "Dos");
            props->CheckVis()->setChecked(false);
            props->accept();
        });
        // List rows count from 0 and slots from 1, so row 1 is "Dos" in slot 2, the slot whose
        // visibility is checked afterwards.
        d->ListBoxSelDblClick(1);
        d->btnAceptarClick();
    });
    v->btnOperaClick();
    EXPECT_EQ(Errores(), std::vector<std::string>{"Operar con selecciones|Ha de introducir las selecciones"});
    EXPECT_FALSE(v->Mapa().selecciones[2].visible) << "the properties stored back";
    // Slot 2 stays in the list although it was just made invisible: being listed does not depend
    // on being visible.
    ASSERT_EQ(v->ListaPaginas(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(v->Mapa().selecciones[4].entradas.size(), 2U) << "Uno and Tres";
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormGISGesSel*>(w);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->ListBoxSel()->count(), 4);
        // Rows 0 and 2 stand for slots 1 and 3. The survivors keep their numbers, so the pages
        // left are 2 and 4 and not 1 and 2.
        d->ListBoxSel()->item(0)->setSelected(true);
        d->ListBoxSel()->item(2)->setSelected(true);
        d->btnAceptarClick();
    });
    v->btnBorSelClick();
    EXPECT_EQ(v->ListaPaginas(), (std::vector<int>{2, 4})) << "the first and the third emptied";
    EXPECT_FALSE(v->Mapa().selecciones[1].enUso);
}

TEST_F(MapaVectorialUi, TheMultiPageViewPutsOneTwoOrFourMapsAPage) {
    auto v = Ventana();
    for (const char* n : {"S1", "S2", "S3", "S4", "S5"}) Seleccion(*v, "MARCA=1", n, 0x0000FF);
    EXPECT_FALSE(v->Boton("btnImp2Graf")->isEnabled());
    v->btnMultPagClick();
    EXPECT_EQ(v->panelNumPag()->text().toStdString(), "1/5");
    EXPECT_TRUE(v->Boton("btnImp4Graf")->isEnabled());
    v->MapasPorPagina(2);
    EXPECT_EQ(v->panelNumPag()->text().toStdString(), "1/3") << "five selections two a page";
    v->btnUltPagClick();
    EXPECT_EQ(v->panelNumPag()->text().toStdString(), "3/3");
    // The index counts selections from 0 and gives the first one on the page: page 3 with two a
    // page starts at (3 - 1) * 2 = 4, and page 2 at 2.
    EXPECT_EQ(v->IndiceMostrado(), 4);
    v->btnPagAntClick();
    EXPECT_EQ(v->IndiceMostrado(), 2);
    v->btnMultPagClick();
    EXPECT_EQ(v->panelNumPag()->text().toStdString(), "1/1");
    // Leaving the multi-page view must make every selection visible again, not just those of the
    // page last shown.
    for (int s = 1; s <= 5; ++s) EXPECT_TRUE(v->Mapa().selecciones[static_cast<std::size_t>(s)].visible);
}

TEST_F(MapaVectorialUi, ATableColoursTheMapByClassesAndTheDoubleClickSaysWhatIsThere) {
    // The values 10, 10, 30 make two classes, Norte and Centro sharing the first.
    auto v = Ventana(MapaTablaPedido{Tabla({"10", "10", "30"}), ClasesPrueba(1, 1, 2, 10), "ZONA", mif_});
    ASSERT_EQ(v->ListaPaginas().size(), 2U) << "two distinct values";
    // The class name is the value with two decimals and a decimal comma, padded on the left to
    // eight characters.
    EXPECT_EQ(v->Mapa().selecciones[1].nombre, "   10,00");
    EXPECT_EQ(v->TituloLeyenda(), "EDAD (Media)");
    EXPECT_TRUE(v->Boton("btnMosVal")->isEnabled());
    TMapaVectorial& m = v->Mapa();
    const ObjetoMapa* sur = m.ObjetosDeClave("3")[0];
    v->DobleClic(QPoint(m.PantallaX(sur->etiquetaX), m.PantallaY(sur->etiquetaY)));
    // The message joins the zone's label and its table value with a carriage return; 30 is the
    // third value given to the table.
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "G.I.S.|Sur\r30");
    v->DobleClic(QPoint(1, 1));
    EXPECT_EQ(Avisos(TipoAviso::Informacion).size(), 1U) << "outside every zone nothing is said";
}

TEST_F(MapaVectorialUi, ATableThatGivesNoClassClosesTheWindow) {
    // Built directly and never shown: the flag and both messages are already there once the
    // constructor returns.
    TformGISMapa v(nullptr, "ZONA", mif_, MapaTablaPedido{Tabla({"x", "y", "z"}), ClasesPrueba(0, 1, 2, 10), "ZONA", mif_});
    EXPECT_TRUE(v.SinSelecciones());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "G.I.S. mapa regiones.mif|No hay ninguna selección");
    EXPECT_EQ(Errores().back(), "G.I.S. mapa regiones.mif|No hay selecciones en la tabla");
}

TEST_F(MapaVectorialUi, PagesPrintToPdfWithTheStudysHeader) {
    // The mark (#) is replaced, brackets included, by the page number, hence "Mapa de marcas 1" to
    // "Mapa de marcas 3" in the printed text.
    EstudioActual().Opciones.CapTex = "Mapa de marcas (#)";
    auto v = Ventana();
    for (const char* n : {"S1", "S2", "S3"}) Seleccion(*v, "MARCA=1", n, 0x0000FF);
    v->btnMultPagClick();
    const std::string pdf = Ruta("vectorial.pdf");
    FijarArchivoImpresion(QString::fromStdString(pdf));
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformImprimir*>(w);
        ASSERT_NE(d, nullptr);
        d->radioTodas()->setChecked(true);
        d->btnAceptarClick();
    });
    v->btnImprimirClick();
    // Needs pdfinfo and pdftotext on the machine. If a tool cannot start, its output is empty and
    // the checks fail. The word boundary in the pattern keeps 3 from also matching 30.
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    for (const char* t : {"Mapa de marcas 1", "Mapa de marcas 3", "S2", "Escala:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The window draws from the same map, so a font scale used for printing must not remain in it.
    EXPECT_DOUBLE_EQ(v->Mapa().factorFuente, 1.0);
}

TEST_F(MapaVectorialUi, TheClassParametersOfTheVectorMapTakeOneColour) {
    std::vector<double> limites;
    TFormGISIntParam d(nullptr, 3, limites);
    // A child widget reports itself visible only when its window is shown, so without this call
    // the visibility checks would mean nothing.
    d.show();
    EXPECT_FALSE(d.GroupParam()->isVisible());
    EXPECT_TRUE(d.btnDefUsr()->isVisible());
    EXPECT_TRUE(d.RadioDegCre()->isChecked());
    EXPECT_EQ(d.ShapeColor()->Color(), 0x00FF00);
    TFormGISIntParam dos(nullptr, 2, limites);
    dos.show();
    // The minimum typed here is not below the maximum the dialog starts with, so accepting must be
    // refused.
    dos.EditMin()->setText(QStringLiteral("9"));
    dos.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Parámetros de los intervalos|El mínimo ha de ser menor que el máximo");
}

TEST_F(MenuMapaUi, TheVectorMapRowOpensItsWindowAndOpeningAStudyTurnsItsTableOff) {
    TFormPrinc principal;
    Enlazar();
    QMenu* gis = principal.Menu(QStringLiteral("G.&I.S."));
    QAction* vectorial = gis->findChild<QAction*>(QStringLiteral("omGISVectorial"));
    ASSERT_NE(vectorial, nullptr);
    // Emitted by hand, as opening the menu would do, so that the state of the row is checked after
    // any update tied to that signal.
    emit gis->aboutToShow();
    EXPECT_TRUE(vectorial->isEnabled());
    vectorial->trigger();
    // The list comes in creation order by default, so the last entry is the window just opened.
    QMdiSubWindow* ventana = principal.AreaDocumentos()->subWindowList().last();
    auto* mapa = qobject_cast<TformGISMapa*>(ventana->widget());
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(ventana->windowTitle().toStdString(), "G.I.S. mapa regiones.mif - [1]");
    // Switched on by hand, so that finding it off afterwards can only come from the notice that a
    // study was opened.
    mapa->Boton("btnSelColTab")->setEnabled(true);
    AvisarEstudioAbierto(principal, QStringLiteral("/datos/otro.kcx"));
    EXPECT_FALSE(mapa->Boton("btnSelColTab")->isEnabled());
}

}  // namespace
