// The link dialog as a person uses it: what is usable before and after a map
// is opened, the preview fitted with its margin and zoomed, failed opens that
// keep the dialog as it was, the record count, the link made by "Aceptar",
// the map's data by extension, and the main window's row with its enabling
// and the link cleared when a study is opened.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "../../shell/ui/UiTestSupport.h"
#include "../MapasPrueba.h"
#include "VentanasPrueba.h"
#include "maps/CargaCapa.h"
#include "maps/ui/FRTGGisAgrupa.h"
#include "maps/ui/FRTGGisEnlaz.h"
#include "maps/ui/FRTGGisGrid.h"
#include "maps/ui/FRTGGisSHP.h"
#include "maps/ui/GloboMapa.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

// Builds a grid without reading a map file, for the window registered below. The titles are set
// and the objects numbered before RejillaDeObjetos reads the layer.
CeldasRejilla CeldasDemo() {
    MapLayer capa;
    capa.objetos.resize(2);
    capa.objetos[0].titulo = "Norte";
    capa.objetos[1].titulo = "Sur";
    capa.Numerar();
    return RejillaDeObjetos(capa);
}

// Each registration pairs a window name with a function that builds the window. The objects exist
// before the tests run, so the functions hold work for later, and each gives the new window to its
// caller as a unique_ptr.
const RegistroVentanaPrueba kEnlaz("TFormTGGISEnlaz", [](ContextoVentana& c) { return std::make_unique<TFormTGGISEnlaz>(&c.Principal()); });
const RegistroVentanaPrueba kGrid("TFormTGGISGrid", [](ContextoVentana& c) { return std::make_unique<TFormTGGISGrid>(&c.Principal(), CeldasDemo()); });
// The path leads to no map, so this window is built without needing a shapefile or its table.
const RegistroVentanaPrueba kShp("TFormTGGisSHP", [](ContextoVentana& c) { return std::make_unique<TFormTGGisSHP>(&c.Principal(), "/no/existe/mapa.shp"); });
const RegistroVentanaPrueba kAgrupa("TFormTGGisAgrupa", [](ContextoVentana& c) {
    return std::make_unique<TFormTGGisAgrupa>(&c.Principal(), std::vector<std::string>{"Descripción", "NOMBRE"}); });

// Fixture with a study of two variables, of which only ZONA is categorical and can serve as the
// link, and five records. The dialog's warnings are read back from the recording shell instead of
// appearing on screen.
class EnlaceMapaUi : public MapasPrueba {
protected:
    void SetUp() override {
        MapasPrueba::SetUp();
        const int zona = EstudioActual().CrearVariable("ZONA", 1);
        EstudioActual().CrearVariable("EDAD", 3);
        // The regions carry the values 1, 2 and 3. The records hold 1, 3, 7, an empty value and 2,
        // so 7 and the empty one fall on no region and the count is 3 of 5.
        for (const char* v : {"1", "3", "7", "", "2"}) EstudioActual().EscribirValor(EstudioActual().AnadirRegistro(true), zona, v);
    }
    // The dialog shown, answering its open dialogs with the files in order.
    std::unique_ptr<TFormTGGISEnlaz> Dialogo(std::vector<std::string> ficheros) {
        // The list is shared because the function that uses it outlives this call and may be
        // copied; with one list behind every copy, each file is handed out once.
        auto respuestas = std::make_shared<std::vector<std::string>>(std::move(ficheros));
        auto d = std::make_unique<TFormTGGISEnlaz>(nullptr, [respuestas] {
            // When the files run out the answer is an empty name, which the dialog takes as a
            // cancelled choice.
            if (respuestas->empty()) return QString();
            const QString f = QString::fromStdString(respuestas->front());
            respuestas->erase(respuestas->begin());
            return f;
        });
        // The size is set before showing, so the preview has its final measures when a map is
        // fitted into it.
        d->resize(640, 520);
        d->show();
        return d;
    }
    // Returns the six states in a fixed order, so that a check compares the whole dialog at once
    // and a control that differs from the others shows up.
    static std::vector<bool> Habilitados(const TFormTGGISEnlaz& d) {
        return {d.ComboCampo()->isEnabled(), d.btnAceptar()->isEnabled(), d.btnComprobar()->isEnabled(),
                d.btnZoomIn()->isEnabled(), d.btnZoomOut()->isEnabled(), d.btnDatos()->isEnabled()};
    }
    // The scale that fits the three regions (30 x 10) into the preview, less its margin.
    static double EscalaAjustada(const GloboMapa& g) {
        // The tighter side decides. A preview of 300 x 200 gives min(10, 20) / 1.5, about 6.7
        // pixels a map unit. The measures are read at the call, so it must come after the dialog
        // is laid out.
        return std::min(g.width() / 30.0, g.height() / 10.0) / 1.5;
    }
    // Joins title and text of the newest warning with a bar, or gives an empty text when there is
    // none, so a check can compare both at once.
    std::string UltimoAviso() const { return shell_.Avisos().empty() ? "" : shell_.Avisos().back().titulo + "|" + shell_.Avisos().back().texto; }
};

TEST_F(EnlaceMapaUi, BeforeAMapIsOpenedOnlyOpenCancelAndHelpAreUsable) {
    auto d = Dialogo({});
    EXPECT_EQ(d->windowTitle().toStdString(), "Enlazar estudio con un mapa");
    // The count is asserted, not just expected, because the next check reads item 0. EDAD is
    // missing from the list since it is not categorical.
    ASSERT_EQ(d->ComboCampo()->count(), 1) << "the categorical variables only";
    EXPECT_EQ(d->ComboCampo()->itemText(0).toStdString(), "ZONA");
    EXPECT_EQ(Habilitados(*d), std::vector<bool>(6, false));
    // Without a map the preview has its geographic projection; opening one with plane coordinates
    // changes it to TPlanarPrj.
    EXPECT_EQ(d->Globe()->Vista().ProjectionClass(), "TMercatorPrj");
    EXPECT_FALSE(d->Globe()->TieneCapa());
}

TEST_F(EnlaceMapaUi, AnOpenedMapIsShownFittedWithItsMarginAndZooms) {
    const std::string shp = ShapefileTresRegiones();
    // The second answer is empty, so the second click on open behaves as a cancelled one.
    auto d = Dialogo({shp, ""});
    d->btnAbrirClick();
    EXPECT_EQ(d->EditLibGIS()->text().toStdString(), shp);
    EXPECT_EQ(Habilitados(*d), std::vector<bool>(6, true));
    ASSERT_EQ(d->Globe()->Capa().objetos.size(), 3U);
    EXPECT_EQ(d->Globe()->Vista().ProjectionClass(), "TPlanarPrj");
    const double ajustada = EscalaAjustada(*d->Globe());
    EXPECT_NEAR(d->Globe()->Vista().ScaleFactor(), ajustada, 1e-9);
    d->btnZoomInClick();
    EXPECT_NEAR(d->Globe()->Vista().ScaleFactor(), ajustada * 1.2, 1e-9);
    d->btnZoomOutClick();
    d->btnZoomOutClick();
    // One step in and two out leave a single step out: 1.2 / 1.2 / 1.2 = 1 / 1.2 of the fitted
    // scale.
    EXPECT_NEAR(d->Globe()->Vista().ScaleFactor(), ajustada / 1.2, 1e-9);
    d->btnAbrirClick();  // cancelled: the map stays and is fitted again
    EXPECT_EQ(d->EditLibGIS()->text().toStdString(), shp);
    EXPECT_EQ(d->Globe()->Capa().objetos.size(), 3U);
    EXPECT_NEAR(d->Globe()->Vista().ScaleFactor(), ajustada, 1e-9);
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(EnlaceMapaUi, AFailedOpenWarnsAndKeepsTheDialogAsItWas) {
    const std::string mif = MifTresRegiones();
    // Two ways to fail: a .shp whose content cannot be read, and a .lyr refused for its format
    // with a message of its own.
    Escribir("roto.shp", "no es un shapefile");
    Escribir("mapa.lyr", "capa");
    auto d = Dialogo({mif, Ruta("roto.shp"), Ruta("mapa.lyr")});
    d->btnAbrirClick();
    // The zoom moves the scale away from the fitted one. Otherwise a map fitted again after the
    // failures would give the same number and go unnoticed.
    d->btnZoomInClick();
    const double escala = d->Globe()->Vista().ScaleFactor();
    d->btnAbrirClick();
    EXPECT_EQ(UltimoAviso(), "Enlazar estudio con un mapa|Existen errores en la carga del mapa");
    d->btnAbrirClick();
    EXPECT_EQ(UltimoAviso(), "Enlazar estudio con un mapa|Formato .lyr no soportado: convierta el mapa a .shp o .mif");
    EXPECT_EQ(d->EditLibGIS()->text().toStdString(), mif);
    EXPECT_EQ(d->Globe()->Capa().objetos.size(), 3U);
    EXPECT_DOUBLE_EQ(d->Globe()->Vista().ScaleFactor(), escala) << "not fitted again";
    EXPECT_EQ(Habilitados(*d), std::vector<bool>(6, true));
}

TEST_F(EnlaceMapaUi, CheckCountsTheRecordsThatFallOnTheMap) {
    auto d = Dialogo({MifTresRegiones()});
    d->btnAbrirClick();
    d->btnComprobarClick();
    EXPECT_EQ(UltimoAviso(), "Enlazar estudio con un mapa|Existen 3 de 5 registros referenciados en el mapa");
    EXPECT_EQ(shell_.Avisos().back().tipo, TipoAviso::Informacion);
    // Adds a name that no variable of the study has. The check must look the chosen name up in the
    // study, so an entry in the list is not enough to count records.
    d->ComboCampo()->addItem(QStringLiteral("BORRADA"));
    d->ComboCampo()->setCurrentIndex(1);
    d->btnComprobarClick();
    EXPECT_EQ(UltimoAviso(), "Enlazar estudio con un mapa|No hay ningún campo de enlace seleccionado");
    EXPECT_EQ(shell_.Avisos().back().tipo, TipoAviso::Error);
}

TEST_F(EnlaceMapaUi, AcceptMakesTheLinkAndSaysWhichOne) {
    const std::string shp = ShapefileTresRegiones();
    auto d = Dialogo({shp});
    d->btnAbrirClick();
    d->btnAceptarClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(EnlaceActual().FicheroGIS, shp);
    EXPECT_EQ(EnlaceActual().CampoEnlaceGIS, "ZONA");
    // The message gives the bare file name, while the link itself keeps the full path.
    EXPECT_EQ(UltimoAviso(),
              "Enlazar estudio con un mapa|mapa (regiones.shp)\nenlazado con el estudio\nmediante el campo ZONA");
}

TEST_F(EnlaceMapaUi, ViewDataShowsTheObjectsOfAMapInfoMap) {
    auto d = Dialogo({MifTresRegiones()});
    d->btnAbrirClick();
    std::vector<std::string> vistos;
    // The handler is set before the click because the click opens a modal window and returns only
    // once that window is closed. The handler reads the grid and then rejects it to let the click
    // finish.
    AlAbrirModal([&vistos](QWidget* w) {
        auto* rejilla = qobject_cast<TFormTGGISGrid*>(w);
        ASSERT_NE(rejilla, nullptr);
        const TStringGrid* g = rejilla->gridMap();
        // Row 0 holds the headings, so they are collected together with the data. Column 0 is left
        // out.
        for (int f = 0; f < g->RowCount(); ++f) vistos.push_back(g->Cells(1, f) + "|" + g->Cells(2, f));
        rejilla->reject();
    });
    d->btnDatosClick();
    EXPECT_EQ(vistos, (std::vector<std::string>{"Descripción|Valor", "Norte|1", "Centro|2", "Sur|3"}));
    // The map stays loaded and only the path's text changes, so the refusal comes from the
    // extension written in the field.
    d->EditLibGIS()->setText(QStringLiteral("/m/mapa.tab"));
    d->btnDatosClick();
    EXPECT_EQ(UltimoAviso(), "Enlazar estudio con un mapa|Información no disponible para este formato");
}

TEST_F(EnlaceMapaUi, ViewDataOfAShapefileAsksForFieldsFirst) {
    auto d = Dialogo({ShapefileTresRegiones()});
    d->btnAbrirClick();
    std::vector<std::string> campos;
    std::vector<std::string> celdas;
    // Two modal windows follow each other here: this handler plays the choice of fields, and the
    // one set inside it plays the grid that shows them.
    AlAbrirModal([&](QWidget* w) {
        auto* eleccion = qobject_cast<TFormTGGisSHP*>(w);
        ASSERT_NE(eleccion, nullptr);
        for (int i = 0; i < eleccion->lbxCol()->count(); ++i) campos.push_back(eleccion->lbxCol()->item(i)->text().toStdString());
        eleccion->btnAceptarClick();  // nothing chosen: refused, still open
        EXPECT_TRUE(eleccion->isVisible());
        // The fields are selected in reverse, yet the grid shows NOMBRE before CODIGO: the order
        // is that of the list and not that of the selection.
        eleccion->lbxCol()->item(1)->setSelected(true);
        eleccion->lbxCol()->item(0)->setSelected(true);
        eleccion->btnColSelClick();
        eleccion->lbxCol()->item(0)->setSelected(true);
        eleccion->btnColSelClick();  // a field chosen twice stays once
        // Set before the fields are accepted, because the grid can open as soon as they are. The
        // lists captured by reference belong to the test and outlive both windows.
        AlAbrirModal([&celdas](QWidget* r) {
            auto* rejilla = qobject_cast<TFormTGGISGrid*>(r);
            ASSERT_NE(rejilla, nullptr);
            // Collects row by row, so the expected list reads as four rows of four cells: the
            // number, the two chosen fields and the value.
            for (int f = 0; f < rejilla->gridMap()->RowCount(); ++f)
                for (int c = 0; c < rejilla->gridMap()->ColCount(); ++c) celdas.push_back(rejilla->gridMap()->Cells(c, f));
            rejilla->reject();
        });
        eleccion->btnAceptarClick();
    });
    d->btnDatosClick();
    EXPECT_EQ(campos, (std::vector<std::string>{"NOMBRE", "CODIGO"}));
    EXPECT_EQ(celdas, (std::vector<std::string>{"", "NOMBRE", "CODIGO", "Valor", "1", "Norte", "1", "1", "2", "Centro",
                                                "2", "2", "3", "Sur", "3", "3"}));
    // Exactly one error is expected, from accepting with nothing chosen; the second accept adds
    // none.
    EXPECT_EQ(Avisos(TipoAviso::Error), (std::vector<std::string>{"Campos del archivo .SHP|Debe seleccionar al menos un campo de la tabla"}));
}

TEST_F(EnlaceMapaUi, AShapefileWhoseTableCannotBeOpenedSaysSo) {
    const std::string shp = ShapefileTresRegiones();
    // Only the .dbf beside the map is spoilt. The .shp stays readable, so the failure can come
    // only from the table.
    Escribir("regiones.dbf", "roto");
    // The constructor itself opens the table and gives the warning, so the window need not be
    // shown.
    TFormTGGisSHP eleccion(nullptr, shp);
    EXPECT_FALSE(eleccion.TablaAbierta());
    EXPECT_EQ(UltimoAviso(), "Campos del archivo .SHP|No se puede abrir el fichero " + Ruta("regiones.dbf"));
}

TEST_F(EnlaceMapaUi, TheGridPaintsItsHeadersCopiesAndGroups) {
    // The values repeat out of order to show the grouping: A is in rows 1, 3 and 6, B in 2 and 5,
    // C in 4. That makes three groups, four rows with the heading.
    AttributeTable tabla{{"TIPO"}, {{"A"}, {"B"}, {"A"}, {"C"}, {"B"}, {"A"}}};
    TFormTGGISGrid rejilla(nullptr, RejillaDeCampos(tabla, {"TIPO"}));
    rejilla.show();
    TStringGrid* g = rejilla.gridMap();
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->ColWidths(0), 40);
    EXPECT_GE(g->ColWidths(1), 150);
    const QImage imagen = g->viewport()->grab().toImage();
    // The headings are ordinary cells in row 0 of the model, so their place is found like that of
    // a data cell.
    const QRect cabecera = g->visualRect(g->model()->index(0, 1));
    // The pixel is taken near the lower right corner, away from the heading's text.
    EXPECT_EQ(imagen.pixelColor(cabecera.right() - 2, cabecera.bottom() - 1), QColor(0x6C, 0x91, 0xBD)) << "the fixed colour";
    // The range is top, left, bottom, right: rows 1 and 2 with columns 1 and 2, without headings
    // or row numbers. The copy puts a tab between cells and ends each row, the last one too, with
    // a carriage return and line feed.
    g->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    rejilla.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "A\t1\r\nB\t2\r\n");
    AlAbrirModal([](QWidget* w) {
        auto* a = qobject_cast<TFormTGGisAgrupa*>(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->cbCampos()->count(), 1);
        a->accept();
    });
    // The grid is rewritten in place: the grouped value stays in column 1 and column 2 now lists
    // the numbers of the rows that had it.
    rejilla.btnAgruparClick();
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(1, 1) + " " + g->Cells(2, 1), "A 1;3;6");
    EXPECT_EQ(g->Cells(1, 3) + " " + g->Cells(2, 3), "C 4");
}

// Fixture for the main window's menu, with no study variables or map files prepared. It installs
// its own recording shell, so a message from a menu row can be read back.
class MenuGisUi : public ShellUiTest {
protected:
    // The link is shared by the whole program, so it is cleared here; otherwise the next test
    // would start with a link or with a map marked as open.
    void TearDown() override {
        BorrarEnlaceMapa();
        ShellUiTest::TearDown();
    }
    // Declared before instalado_, which is built from it. Members are destroyed in reverse order,
    // so the installation ends while the shell still exists.
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
};

TEST_F(MenuGisUi, TheLinkRowNeedsVariablesAndNoOpenMapAndOpeningAStudyClearsTheLink) {
    TFormPrinc principal;
    QMenu* gis = principal.Menu(QStringLiteral("G.&I.S."));
    ASSERT_NE(gis, nullptr);
    QAction* enlazar = gis->findChild<QAction*>(QStringLiteral("omGISEnlaz"));
    ASSERT_NE(enlazar, nullptr);
    // The menu is never opened, so its signal is sent by hand; the rows bring their enabling up to
    // date on it. It must be sent again after each change of the study or the link.
    emit gis->aboutToShow();
    EXPECT_FALSE(enlazar->isEnabled()) << "no variable";
    // EDAD is not categorical, but any variable is enough to enable the row. Whether one can serve
    // as the link is checked later, when the row is used.
    EstudioActual().CrearVariable("EDAD", 3);
    emit gis->aboutToShow();
    EXPECT_TRUE(enlazar->isEnabled());
    enlazar->trigger();
    // Asserted because the next checks read the first warning. A dialog opened here would be modal
    // and, with no handler set, nothing would close it.
    ASSERT_EQ(shell_.Avisos().size(), 1U) << "no categorical variable: a message and no dialog";
    EXPECT_EQ(shell_.Avisos()[0].texto, "No existe ninguna variable de tipo categoría/nominal para enlazar");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Enlazar estudio con un mapa");
    EnlaceActual().MapaAbierto = true;
    emit gis->aboutToShow();
    EXPECT_FALSE(enlazar->isEnabled()) << "a thematic map window is open";
    // Fills every field of the link, with a path that need not exist, since clearing the link
    // reads no map.
    EnlaceActual() = {"/m/regiones.shp", "ZONA", true};
    AvisarEstudioAbierto(principal, QStringLiteral("/datos/otro.kcx"));
    EXPECT_EQ(EnlaceActual().FicheroGIS, "");
    EXPECT_FALSE(EnlaceActual().MapaAbierto);
}

}  // namespace
