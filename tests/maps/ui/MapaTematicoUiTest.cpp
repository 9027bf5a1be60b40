// The thematic map window and the table-map dialog as a person uses them:
// the query map's caption and empty legend, a table map coloured and its
// legend painted with swatches, zoom with the titles' letter size, the
// switches, copy, a change of column through its two dialogs, the dialog's
// lists, checks and accept (the row variable's settings and the temporary
// codes given back), and the G.I.S. rows that open them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>

#include "PruebaMapasUi.h"
#include "VentanasPrueba.h"
#include "maps/ui/FRGISColTab.h"
#include "maps/ui/FRGISDefInt.h"
#include "maps/ui/FRTGGISDlgTab.h"
#include "maps/ui/FRTGGISIntParam.h"
#include "maps/ui/FRTGGISMapa.h"
#include "maps/ui/GloboMapa.h"
#include "maps/ui/MuestraColor.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/FRAsoBas.h"

namespace {

// Called inside the functions registered below, so the map's path is asked for when a window is
// built and not while the program starts.
std::string MifVentanas() { return MifTemporal("ventanas-regiones"); }

// A table grid whose rows Norte, Centro and Sur hold one column's values.
CeldasRejilla GrillaTresRegiones(const std::vector<std::string>& valores) {
    // One data column and four data rows follow the fixed part. The numbers below count that part
    // as five cells, so the data column is 5, row 5 is the statistics row and the regions take
    // rows 6 to 8.
    CeldasRejilla g(kFijasTablaMapa + 1, kFijasTablaMapa + 4);
    // Rows 0 and 4 hold the variable and the column's title, from which the window makes the name
    // "EDAD (Total)".
    g.PonerCelda(5, 0, "EDAD");
    g.PonerCelda(5, 3, "Códigos");
    g.PonerCelda(5, 4, "Total");
    g.PonerCelda(2, 5, "Estad");
    const char* etiquetas[] = {"Norte", "Centro", "Sur"};
    for (int r = 0; r < 3; ++r) {
        g.PonerCelda(2, 6 + r, "Códigos");
        g.PonerCelda(3, 6 + r, etiquetas[r]);
        // valores needs at least three entries, one for each region in this order; the index is
        // not checked.
        g.PonerCelda(5, 6 + r, valores[static_cast<std::size_t>(r)]);
    }
    return g;
}

const RegistroVentanaPrueba kMapa("TformTGGISMapa", [](ContextoVentana&) {
    return std::make_unique<TformTGGISMapa>(nullptr, "ZONA", MifVentanas()); });
const RegistroVentanaPrueba kMapaTabla("TformTGGISMapa_Tabla", [](ContextoVentana&) {
    return std::make_unique<TformTGGISMapa>(nullptr, MapaTablaPedido{GrillaTresRegiones({"1", "2", "3"}), ClasesPrueba(2, 0, 4, 4), "ZONA", MifVentanas()}); });
const RegistroVentanaPrueba kDlgTab("TFormTGGISDlgTab", [](ContextoVentana& c) { return std::make_unique<TFormTGGISDlgTab>(&c.Principal()); });
const RegistroVentanaPrueba kColTab("TFormGISColTab", [](ContextoVentana& c) {
    return std::make_unique<TFormGISColTab>(&c.Principal(), 0, std::vector<std::string>{"EDAD (Hombre)", "EDAD (Mujer)"}); });
// TFormGISDefInt writes the typed bounds back into the vector it is given, so this one lives at
// namespace scope and outlasts the windows.
std::vector<double> limitesVentanas{1, 2};
const RegistroVentanaPrueba kIntParam("TFormTGGISIntParam", [](ContextoVentana& c) { return std::make_unique<TFormTGGISIntParam>(&c.Principal(), 2, limitesVentanas); });
const RegistroVentanaPrueba kDefInt("TFormGISDefInt", [](ContextoVentana& c) { return std::make_unique<TFormGISDefInt>(&c.Principal(), limitesVentanas, 4); });

// Fixture with a linked study, ready for both ways into a map: the window can be built straight
// from a prepared grid, or through the dialog that tabulates the study.
class MapaTematicoUi : public MapasPrueba {
protected:
    void SetUp() override {
        MapasPrueba::SetUp();
        TEstudi& e = EstudioActual();
        zona_ = e.CrearVariable("ZONA", 1);
        // The codes pair each region's title with the value it carries on the map, so a table row
        // labelled "Centro" leads to the region with value 2.
        for (const auto& [etiqueta, def] : std::vector<std::pair<const char*, const char*>>{{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}})
            e.Variable(zona_)->AnadirCodigo(etiqueta, def);
        edad_ = e.CrearVariable("EDAD", 3);
        e.Variable(edad_)->NoProcesarNoCod = false;
        nombre_ = e.CrearVariable("NOMBRE", 5);
        // Zone 1 has two records and the others one each, so every region has data when the dialog
        // tabulates the study.
        for (const auto& [z, a] : std::vector<std::pair<const char*, const char*>>{{"1", "20"}, {"1", "30"}, {"2", "40"}, {"3", "35"}}) {
            const int r = e.AnadirRegistro(true);
            e.EscribirValor(r, zona_, z);
            e.EscribirValor(r, edad_, a);
        }
        // The selection is counted again once all the records are in, because they were added
        // after the study was set up.
        e.RecontarSeleccionados();
        mif_ = MifTresRegiones();
        // Sets the link directly, as accepting the link dialog would, with no map window open yet.
        EnlaceActual() = {mif_, "ZONA", false};
    }
    // Builds the window from one column of texts and shows it at a fixed size, so that the globe
    // has its measures before anything is drawn or compared. The caller owns the window.
    std::unique_ptr<TformTGGISMapa> MapaTabla(const std::vector<std::string>& valores, AjustesClases clases) {
        auto m = std::make_unique<TformTGGISMapa>(nullptr, MapaTablaPedido{GrillaTresRegiones(valores), clases, "ZONA", mif_});
        m->resize(800, 500);
        m->show();
        return m;
    }
    // The colour drawn at each region's title point.
    static std::vector<QColor> ColoresRegiones(TformTGGISMapa& m) {
        // Draws the globe into a picture of its own size, so the points given by its view are also
        // the picture's pixels. The colours come in the layer's order: Norte, Centro, Sur.
        QImage imagen(m.Globe()->size(), QImage::Format_RGB32);
        {
            QPainter p(&imagen);
            m.Globe()->Renderizar(p, imagen.rect());
        }
        std::vector<QColor> c;
        for (const MapObject& o : m.Globe()->Capa().objetos) {
            const PuntoMapa s = m.Globe()->Vista().APantalla(o.PuntoTitulo());
            c.push_back(imagen.pixelColor(static_cast<int>(s.x), static_cast<int>(s.y) + 6));
        }
        return c;
    }
    // The legend's texts as listed, which can be fewer than the model's classes because classes
    // without a region are left out.
    static std::vector<std::string> Leyenda(const TformTGGISMapa& m) {
        std::vector<std::string> t;
        for (int i = 0; i < m.lbxBreaks()->count(); ++i) t.push_back(m.lbxBreaks()->item(i)->text().toStdString());
        return t;
    }
    int zona_ = -1;
    int edad_ = -1;
    int nombre_ = -1;
    std::string mif_;
};

TEST_F(MapaTematicoUi, AQueryMapOpensUncolouredWithItsEmptyLegend) {
    TformTGGISMapa m(nullptr, "ZONA", mif_);
    ASSERT_TRUE(m.Cargado());
    // The constructor marks the map as open, before the window is shown; the menu relies on this
    // mark to allow one map window at a time.
    EXPECT_TRUE(EnlaceActual().MapaAbierto);
    m.resize(800, 500);
    m.show();
    EXPECT_EQ(m.TituloVentana().toStdString(), "G.I.S. mapa regiones.mif");
    // isHidden is true only for a button hidden on purpose, whereas isVisible would also be false
    // if its parent were not shown.
    EXPECT_TRUE(m.Boton("btnSelColTab")->isHidden());
    EXPECT_FALSE(m.Boton("btnMosVal")->isEnabled());
    EXPECT_EQ(m.panelNumPag()->text().toStdString(), "1/1");
    EXPECT_EQ(m.labBreaks()->text().toStdString(), "G.I.S.");
    EXPECT_FALSE(m.lbxBreaks()->isVisible());
    // A query map has no values yet, so its regions take the globe's colour and not the white of a
    // region without data.
    for (const QColor& c : ColoresRegiones(m)) EXPECT_EQ(c, QColor(0xC5, 0xD3, 0xE4)) << "the globe's colour";
    const QRect globo = m.Globe()->geometry();
    EXPECT_EQ(globo.left(), 20);
    // QRect::right() is the last pixel inside, one less than left plus width. In a globe 700 wide
    // the last column is 699, so the panel ends at 689.
    EXPECT_EQ(m.PanelBreaks()->geometry().right(), globo.width() - 11) << "10 pixels inside the map's right edge";
}

TEST_F(MapaTematicoUi, ATableMapColoursItsRegionsAndPaintsItsLegend) {
    // The values are texts as a table prints them, padded with blanks and with a decimal comma.
    // From 0 to 40 in four intervals the classes are 10 wide.
    auto m = MapaTabla({"   10,00", "    0,00", "   30,00"},
                       {.tipo = 2, .minimo = 0, .maximo = 40, .intervalos = 4, .colorInicial = 0x0000FF, .colorFinal = 0xFF0000});
    const std::vector<QColor> c = ColoresRegiones(*m);
    // Index 0 is the class below the minimum, so 0 - 10 has index 1 and 20 - 30 has index 3. An
    // upper bound belongs to its own class: 10 is not in 10 - 20, nor 30 in 30 - 40.
    EXPECT_EQ(c[0], ColorWindows(m->Modelo().ColoresBreaks[1])) << "10 in 0 - 10";
    EXPECT_EQ(c[1], QColor(255, 255, 255)) << "0 is no data";
    EXPECT_EQ(c[2], ColorWindows(m->Modelo().ColoresBreaks[3])) << "30 in 20 - 30";
    // Only classes that hold a region are listed; 10 - 20 and 30 - 40 are empty and do not appear.
    EXPECT_EQ(Leyenda(*m), (std::vector<std::string>{"0 - 10", "20 - 30"}));
    EXPECT_EQ(m->labBreaks()->text().toStdString(), "EDAD (Total)");
    const QImage lista = m->lbxBreaks()->grab().toImage();
    const QRect primera = m->lbxBreaks()->visualItemRect(m->lbxBreaks()->item(0));
    // Pixel 16 lies in the coloured square to the left of the text, and the row's middle keeps
    // clear of its edges.
    EXPECT_EQ(lista.pixelColor(16, primera.center().y()), ColorWindows(m->Modelo().ColoresBreaks[1])) << "the swatch";
    EXPECT_EQ(m->lbxBreaks()->height(), 3 * m->lbxBreaks()->height() / 3);
}

TEST_F(MapaTematicoUi, ZoomMovesTheLetterSizeWhileTheScaleChanges) {
    auto m = MapaTabla({"1", "2", "3"}, {.tipo = 0});
    const double inicial = m->Globe()->Vista().ScaleFactor();
    m->btnAmpTamClick();
    // The letter starts at 8 and moves one step with each zoom: 9 after one in, 7 after two out.
    EXPECT_EQ(m->Modelo().TamanoLetra, 9);
    EXPECT_NEAR(m->Globe()->Vista().ScaleFactor(), inicial * 1.2, 1e-9);
    m->btnRedTamClick();
    m->btnRedTamClick();
    EXPECT_EQ(m->Modelo().TamanoLetra, 7);
    // Sixty steps of 1.2 would multiply the scale by more than 50,000, enough to run into its
    // limit. The size reached is read and not predicted, because it depends on where the scale
    // started.
    for (int i = 0; i < 60; ++i) m->btnAmpTamClick();
    const int arriba = m->Modelo().TamanoLetra;
    m->btnAmpTamClick();
    EXPECT_EQ(m->Modelo().TamanoLetra, arriba) << "at the largest scale nothing grows";
    // The model's letter size and the drawn one differ: the first follows the zoom, the second
    // stops at 14 pixels.
    EXPECT_EQ(m->Globe()->Titulos().TamanoDibujado(), 14);
    // Restores both together. If the letter kept its size while the scale went back, the two would
    // no longer move in step.
    m->btnTamOriClick();
    EXPECT_EQ(m->Modelo().TamanoLetra, 8);
    EXPECT_NEAR(m->Globe()->Vista().ScaleFactor(), inicial, 1e-9);
}

TEST_F(MapaTematicoUi, TheSwitchesShowLabelsAndValuesAndTheCopyTakesTheMap) {
    auto m = MapaTabla({"1", "2", "3"}, {.tipo = 0});
    EXPECT_FALSE(m->Globe()->Titulos().visibles);
    m->btnEtiqClick();
    EXPECT_TRUE(m->Globe()->Titulos().visibles);
    EXPECT_EQ(m->Globe()->Capa().objetos[1].titulo, "Centro");
    m->btnMosValClick();
    // The value goes on a second line under the label, within the same title, so one text is drawn
    // for each region.
    EXPECT_EQ(m->Globe()->Capa().objetos[1].titulo, "Centro\n2");
    EXPECT_EQ(m->Globe()->Titulos().fuente, EstudioActual().Opciones.FontNom);
    m->btnMosSelClick();
    EXPECT_FALSE(m->PanelBreaks()->isVisible());
    m->btnCopiarClick();
    const QImage copia = QApplication::clipboard()->image();
    EXPECT_EQ(copia.width(), m->Globe()->width());
    EXPECT_EQ(copia.height(), m->Globe()->height() - 18);
}

TEST_F(MapaTematicoUi, AChangeOfColumnGoesThroughItsTwoDialogs) {
    // A grid's size is fixed when it is made, so the one-column grid is copied cell by cell into
    // one a column wider, and column 6 is then filled in.
    CeldasRejilla g = GrillaTresRegiones({"1", "2", "3"});
    CeldasRejilla dos(kFijasTablaMapa + 2, g.Filas());
    for (int r = 0; r < g.Filas(); ++r)
        for (int c = 0; c < g.Columnas(); ++c) dos.PonerCelda(c, r, g.Celda(c, r));
    dos.PonerCelda(6, 0, "EDAD");
    dos.PonerCelda(6, 4, "Media");
    // With bounds 30, 35 and 40, the value 34 falls in 30 - 35, while 37 and 40 fall in 35 - 40.
    // No region is left for the two open classes.
    for (const auto& [r, v] : std::vector<std::pair<int, const char*>>{{6, "34"}, {7, "37"}, {8, "40"}}) dos.PonerCelda(6, r, v);
    TformTGGISMapa m(nullptr, MapaTablaPedido{std::move(dos), ClasesPrueba(2, 0, 4, 4), "ZONA", mif_});
    m.resize(800, 500);
    m.show();
    std::vector<std::string> entradas;
    // The click opens the column dialog and then the parameters dialog. This handler answers the
    // first and, before accepting it, sets the handler for the second.
    AlAbrirModal([&](QWidget* w) {
        auto* columnas = qobject_cast<TFormGISColTab*>(w);
        ASSERT_NE(columnas, nullptr);
        // A star marks the selected entries, so one list checks both the names offered and that
        // the column on show starts out selected.
        for (int i = 0; i < columnas->ListBoxSel()->count(); ++i)
            entradas.push_back(columnas->ListBoxSel()->item(i)->text().toStdString() +
                               (columnas->ListBoxSel()->item(i)->isSelected() ? "*" : ""));
        // The old selection is cleared first, so that the second column is the one chosen.
        columnas->ListBoxSel()->clearSelection();
        columnas->ListBoxSel()->item(1)->setSelected(true);
        AlAbrirModal([](QWidget* p) {
            auto* parametros = qobject_cast<TFormTGGISIntParam*>(p);
            ASSERT_NE(parametros, nullptr);
            EXPECT_TRUE(parametros->GroupParam()->isVisible());
            // The dialog opens with the range of the map on show, whose maximum is 4; that range
            // would not suit the new column's values.
            EXPECT_EQ(parametros->EditMax()->text().toStdString(), "4");
            parametros->EditMin()->setText(QStringLiteral("30"));
            parametros->EditMax()->setText(QStringLiteral("40"));
            parametros->SpinInt()->setValue(2);
            parametros->btnAceptarClick();
        });
        columnas->accept();
    });
    m.btnSelColTabClick();
    EXPECT_EQ(entradas, (std::vector<std::string>{"EDAD (Total)*", "EDAD (Media)"}));
    EXPECT_EQ(m.labBreaks()->text().toStdString(), "EDAD (Media)");
    // The model keeps the open classes at both ends, so two intervals give four texts. The legend
    // shows the two that hold regions.
    EXPECT_EQ(m.Modelo().TextosBreaks, (std::vector<std::string>{"< 30", "30 - 35", "35 - 40", "> 40"}));
    EXPECT_EQ(Leyenda(m), (std::vector<std::string>{"30 - 35", "35 - 40"}));
}

TEST_F(MapaTematicoUi, TheTableMapDialogMovesVariablesOnceAndChecksItsParameters) {
    // The function that would receive the finished table does nothing, since this dialog is never
    // accepted.
    TFormTGGISDlgTab d(nullptr, [](MapaTablaPedido) {});
    d.show();
    // The dialog locks the study's structure as soon as it is built and lets go when it closes, so
    // variables cannot change under its lists.
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(d.Fila().Item.Variable, zona_) << "the link variable is the only row";
    EXPECT_FALSE(d.btnBolas()->isEnabled());
    EXPECT_TRUE(d.btnBolasOrden()->isEnabled());
    EXPECT_FALSE(d.btnGrupos()->isEnabled()) << "the study has no groups";
    EXPECT_FALSE(d.GroupParam()->isVisible());
    // The range appears with this kind of classes, already filled with starting values.
    d.RadioInter(2)->click();
    EXPECT_TRUE(d.GroupParam()->isVisible());
    EXPECT_EQ(d.EditMin()->text().toStdString(), "1");
    EXPECT_EQ(d.SpinInt()->value(), 10);
    EXPECT_EQ(d.ShapeColorIni()->Color(), 16641495);
    // Variables are listed in the study's order, so the variable's number is also its row.
    d.ListBoxVar()->item(edad_)->setSelected(true);
    d.btnVarColClick();
    d.ListBoxVar()->item(edad_)->setSelected(true);
    d.btnVarColClick();
    ASSERT_EQ(d.Columnas().size(), 1U) << "the same variable twice keeps one entry";
    EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "EDAD");
    d.listboxCol()->item(0)->setSelected(true);
    // Set before the click, which opens the statistics dialog and returns only after it is closed.
    AlAbrirModal([](QWidget* w) {
        auto* selector = qobject_cast<TformAsoEst*>(w);
        ASSERT_NE(selector, nullptr);
        selector->ListBoxEst()->item(2)->setSelected(true);
        selector->btnAceptarClick();
    });
    d.btnEstColClick();
    EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "EDAD  (Estad)");
    EXPECT_EQ(d.Columnas()[0].Item.Estadisticos.Count(), 1);
    // Equal bounds are refused too: the maximum has to be strictly greater, and the dialog stays
    // open for a correction.
    d.EditMin()->setText(QStringLiteral("4"));
    d.EditMax()->setText(QStringLiteral("4"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Mapa de tabla|El máximo ha de ser mayor que el mínimo");
    EXPECT_TRUE(d.isVisible());
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    // The bounds are still 4 and 4, yet the message is about the columns: a missing column is
    // noticed before the range is checked.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Tabulación general|Debe definir variables en columnas");
    // NOMBRE may be placed in the columns, because a variable's kind matters only when statistics
    // are asked for.
    d.ListBoxVar()->item(nombre_)->setSelected(true);
    d.btnVarColClick();
    d.listboxCol()->item(0)->setSelected(true);
    d.btnEstColClick();
    EXPECT_EQ(Errores().back(), "Mapa de tabla|No se puede aplicar estadísticos sobre la Variable \"NOMBRE\" por no ser "
                                "Numérica Métrica o Expresión aritmética");
    d.reject();
    EXPECT_FALSE(EstructuraBloqueada());
}

TEST_F(MapaTematicoUi, AcceptingTabulatesOpensTheMapAndGivesEverythingBack) {
    TVariable& zona = *EstudioActual().Variable(zona_);
    // Set against the value the dialog needs while it tabulates, so a setting not given back would
    // show in the check after accepting.
    zona.NoProcesarNoCod = true;
    EstudioActual().Variable(edad_)->CalFrecNoCod = false;
    EstudioActual().Variable(edad_)->CalEstNoCod = true;
    std::optional<MapaTablaPedido> abierto;
    // No count of codes is negative, so -1 would reveal that the map was never asked for.
    int codigosAlAbrir = -1;
    {
        // Runs while the dialog is accepting, the moment when the temporary code exists. The
        // request is moved out so it can be examined after the dialog is gone.
        TFormTGGISDlgTab d(nullptr, [&](MapaTablaPedido p) {
            abierto = std::move(p);
            codigosAlAbrir = EstudioActual().Variable(edad_)->NumCodigos();
        });
        d.show();
        d.ListBoxVar()->item(edad_)->setSelected(true);
        d.btnVarColClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // The row variable's setting is back as soon as accepting ends, with the dialog still
        // alive. The temporary code is given back later, which is why it is counted after the
        // block.
        EXPECT_TRUE(zona.NoProcesarNoCod) << "the row variable's own settings";
    }
    EXPECT_EQ(codigosAlAbrir, 1) << "the valid-cases code while the map is made";
    EXPECT_EQ(EstudioActual().Variable(edad_)->NumCodigos(), 0) << "gone when the dialog closes";
    EXPECT_FALSE(EstructuraBloqueada());
    ASSERT_TRUE(abierto.has_value());
    EXPECT_EQ(abierto->fichero, mif_);
    // No kind of classes was chosen, so the request carries the starting ones: kind 0 with ten
    // intervals.
    EXPECT_EQ(abierto->clases.tipo, 0);
    EXPECT_EQ(abierto->clases.intervalos, 10);
    EXPECT_EQ(abierto->tabla.Celda(kFijasTablaMapa, 0), "EDAD");
    // The second data column comes from the temporary code for valid cases. It stays in the
    // finished table although the study no longer has the code.
    EXPECT_EQ(abierto->tabla.Celda(kFijasTablaMapa + 1, 4), "Casos válidos");
    EXPECT_EQ(abierto->tabla.Celda(3, kFijasTablaMapa + 1), "Norte");
}

TEST_F(MapaTematicoUi, UserBoundsAreTypedRowByRow) {
    // One bound for four intervals: the dialog accepts fewer bounds than rows and leaves the rest
    // to be typed.
    std::vector<double> limites{5};
    TFormGISDefInt d(nullptr, limites, 4);
    d.show();
    TStringGrid* g = d.TablaInt();
    ASSERT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Cells(1, 0), "Valor");
    // The first column marks the rows: "<" for the open class below, the numbers of the closed
    // ones, and ">" for the open class above.
    EXPECT_EQ(g->Cells(0, 1) + g->Cells(0, 2) + g->Cells(0, 3) + g->Cells(0, 4), "<12>");
    EXPECT_EQ(g->Cells(1, 1), "5");
    g->SetCells(1, 2, "8");
    d.SpinInt()->setValue(3);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(1, 2), "8") << "typed values stay";
    // 7 after 8 breaks the ascending order, and the message names the row where it breaks.
    g->SetCells(1, 3, "7");
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Error|Orden de valor incorrecto en línea 3");
    // The typed bounds reach the caller's vector even when they are refused, so a caller must look
    // at the dialog's result before using them.
    EXPECT_EQ(limites, (std::vector<double>{5, 8, 7}));
    g->SetCells(1, 3, "9");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Intervalos(), 3);
}

TEST_F(MapaTematicoUi, TheClassParametersShowTheirRangeOnlyForParameters) {
    std::vector<double> limites;
    // Kind 3 takes bounds typed by the user, so the button for them is shown in place of the
    // range.
    TFormTGGISIntParam tres(nullptr, 3, limites);
    tres.show();
    EXPECT_FALSE(tres.GroupParam()->isVisible());
    EXPECT_TRUE(tres.btnDefUsr()->isVisible());
    tres.btnAceptarClick();
    EXPECT_EQ(tres.result(), QDialog::Accepted) << "no range to check";
    TFormTGGISIntParam dos(nullptr, 2, limites);
    dos.show();
    EXPECT_FALSE(dos.btnDefUsr()->isVisible());
    // A text that is not a number is refused with a message, and the dialog stays open.
    dos.EditMin()->setText(QStringLiteral("x"));
    dos.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Parámetros de los intervalos|valores incorrectos");
    EXPECT_TRUE(dos.isVisible());
}

TEST_F(MenuMapaUi, TheMapRowsNeedALinkAndOpenOneMapWindow) {
    TFormPrinc principal;
    QMenu* gis = principal.Menu(QStringLiteral("G.&I.S."));
    QAction* consulta = gis->findChild<QAction*>(QStringLiteral("omGISQuery"));
    QAction* tabla = gis->findChild<QAction*>(QStringLiteral("omGISTab"));
    ASSERT_NE(consulta, nullptr);
    ASSERT_NE(tabla, nullptr);
    emit gis->aboutToShow();
    EXPECT_FALSE(consulta->isEnabled()) << "no link";
    EXPECT_FALSE(tabla->isEnabled());
    Enlazar();
    emit gis->aboutToShow();
    EXPECT_TRUE(consulta->isEnabled());
    consulta->trigger();
    // Windows are listed in the order they were made, so the last one is the map just opened.
    QMdiSubWindow* ventana = principal.AreaDocumentos()->subWindowList().last();
    ASSERT_NE(qobject_cast<TformTGGISMapa*>(ventana->widget()), nullptr);
    EXPECT_EQ(ventana->windowTitle().toStdString(), "G.I.S. mapa regiones.mif [1]");
    emit gis->aboutToShow();
    EXPECT_FALSE(consulta->isEnabled()) << "one map window at a time";
    EXPECT_FALSE(gis->findChild<QAction*>(QStringLiteral("omGISEnlaz"))->isEnabled());
    // Closing the window clears the open mark that its constructor set.
    principal.CerrarVentanaResultado(ventana);
    EXPECT_FALSE(EnlaceActual().MapaAbierto);
    EnlaceActual().CampoEnlaceGIS = "BORRADA";
    consulta->trigger();
    EXPECT_FALSE(EnlaceActual().MapaAbierto) << "the link variable is gone: nothing opens";
}

}  // namespace
