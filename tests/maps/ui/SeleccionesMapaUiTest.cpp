// Selections and printing in the thematic map window as a person uses them:
// a query selection through its dialog, the refusal once the study changed,
// combined selections and deletions through theirs, the multi-page view and
// its page buttons, and printing to a PDF file (one map with the study's
// header and footer, or five pages four to a sheet), a failed job said.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "PruebaMapasUi.h"
#include "VentanasPrueba.h"
#include "maps/ui/FRTGGISMapa.h"
#include "maps/ui/FRTGGISSel.h"
#include "maps/ui/GloboMapa.h"
#include "maps/ui/MuestraColor.h"
#include "model/Variable.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

// Checks selections and printing in the thematic map window, whose legend, region values and page
// counter show the result of each action. The fixture opens one window per test over a
// three-record study; its helpers queue the dialog answers first and then call the window's click
// handler. Printing goes to a file that outside tools read back. The dialogs are also registered
// by name, on demo data, so they can be built without a test of their own.
MapaTematico& ModeloDemo() {
    static MapLayer capa;
    // The model is built on the layer, so the layer is declared first; statics are destroyed in
    // reverse order, and it also outlives the model.
    static MapaTematico modelo(capa);
    modelo.SeleccionesMapa = {"Selección 1", "Selección 2"};
    return modelo;
}

const RegistroVentanaPrueba kSel("TFormTGGISSel", [](ContextoVentana& c) { return std::make_unique<TFormTGGISSel>(&c.Principal(), "Selección 1"); });
const RegistroVentanaPrueba kSelOpe("TFormTGGISSelOpe", [](ContextoVentana& c) { return std::make_unique<TFormTGGISSelOpe>(&c.Principal(), ModeloDemo()); });
const RegistroVentanaPrueba kBor("TFormTGGISBor", [](ContextoVentana& c) {
    return std::make_unique<TFormTGGISBor>(&c.Principal(), std::vector<std::string>{"Selección 1", "Selección 2"}); });
// Five pages leave both sheet layouts meaningful, since the dialog disables four to a sheet when
// there are only two pages.
const RegistroVentanaPrueba kImpPag("TFormTGGISImpPag", [](ContextoVentana& c) { return std::make_unique<TFormTGGISImpPag>(&c.Principal(), 5, QStringLiteral("G.I.S. mapa regiones.mif [1]")); });

class SeleccionesMapaUi : public MapasPrueba {
protected:
    void SetUp() override {
        MapasPrueba::SetUp();
        // MARCA is 1 for Norte and Sur and 2 for Centro, so MARCA=1 and MARCA=2 split the regions
        // with no overlap and no remainder.
        EstudioZonasMarcas({{"1", "1"}, {"2", "2"}, {"3", "1"}});
        // The study must be filled before the window is built on ZONA; a later change to its
        // structure makes the window refuse query selections.
        mapa_ = std::make_unique<TformTGGISMapa>(nullptr, "ZONA", MifTresRegiones());
        mapa_->resize(900, 600);
        mapa_->show();
        pdf_ = Ruta("mapa.pdf");
    }
    void TearDown() override {
        FijarArchivoImpresion({});
        // The window goes before the base class cleans up, so it never outlives the study and
        // files it was opened on.
        mapa_.reset();
        MapasPrueba::TearDown();
    }
    void Seleccion(const std::string& condicion, const std::string& nombre, std::int32_t color) {
        SeleccionPorDialogo(*mapa_, condicion, nombre, color);
    }
    // Reads the legend rows from top to bottom as shown, so tests compare order as well as
    // content; no rows give an empty list.
    std::vector<std::string> Leyenda() const {
        std::vector<std::string> t;
        for (int i = 0; i < mapa_->lbxBreaks()->count(); ++i) t.push_back(mapa_->lbxBreaks()->item(i)->text().toStdString());
        return t;
    }
    // Prints every page, the sheets of porHoja maps chosen when asked.
    void Imprimir(int porHoja) {
        FijarArchivoImpresion(QString::fromStdString(pdf_));
        AlAbrirModal([porHoja](QWidget* w) {
            auto* d = qobject_cast<TformImprimir*>(w);
            ASSERT_NE(d, nullptr);
            d->radioTodas()->setChecked(true);
            // The sheet layout dialog is answered only when several maps a sheet are asked for.
            // Its answer is queued inside the first one because it opens while the print dialog is
            // being accepted.
            if (porHoja > 1)
                AlAbrirModal([porHoja](QWidget* h) {
                    auto* hojas = qobject_cast<TFormTGGISImpPag*>(h);
                    ASSERT_NE(hojas, nullptr);
                    (porHoja == 4 ? hojas->radioCuatro() : hojas->radioDos())->setChecked(true);
                    hojas->accept();
                });
            d->btnAceptarClick();
        });
        mapa_->btnImprimirClick();
    }
    std::unique_ptr<TformTGGISMapa> mapa_;
    // A member rather than a local of Imprimir, so a test can point it elsewhere before printing.
    std::string pdf_;
};

TEST_F(SeleccionesMapaUi, AQuerySelectionColoursItsRegionsAndJoinsTheLegend) {
    // The first opening only looks at the proposed name and colour and is then cancelled; the
    // legend below lists just "Marca A", so cancelling adds nothing.
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormTGGISSel*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditNom()->text().toStdString(), "Selección 1");
        EXPECT_EQ(d->ShapeCol()->Color(), kColorSeleccion);
        d->reject();
    });
    mapa_->btnSelClick();
    Seleccion("MARCA=1", "Marca A", 0x0000FF);
    EXPECT_EQ(Leyenda(), std::vector<std::string>{"Marca A"});
    EXPECT_TRUE(mapa_->PanelBreaks()->isVisible());
    // A reference to the window's own objects, not a copy, so the title check at the end sees what
    // btnEtiqClick changed.
    const auto& objetos = mapa_->Globe()->Capa().objetos;
    EXPECT_EQ(objetos[0].valor, 1.0);
    // Zero marks a region that belongs to no selection: Centro has MARCA 2.
    EXPECT_EQ(objetos[1].valor, 0.0);
    EXPECT_EQ(objetos[2].valor, 1.0);
    EXPECT_EQ(mapa_->labBreaks()->text().toStdString(), "G.I.S.") << "a query map's legend title";
    mapa_->btnEtiqClick();
    EXPECT_EQ(objetos[0].titulo, "Norte") << "a query map's titles: the code labels";
}

TEST_F(SeleccionesMapaUi, AChangedStudyStopsQuerySelectionsForGood) {
    EstudioActual().FijarNombreVariable(0, "PROVINCIA");
    // No dialog answer is queued: the refusal must come before a dialog opens, and the button is
    // disabled so that it cannot be tried again.
    mapa_->btnSelClick();
    EXPECT_EQ(Errores().back(), "G.I.S. mapa regiones.mif|El estudio ha cambiado su estructura");
    EXPECT_FALSE(mapa_->Boton("btnSel")->isEnabled());
}

TEST_F(SeleccionesMapaUi, CombinedSelectionsAndDeletionsGoThroughTheirDialogs) {
    Seleccion("MARCA=1", "A", 0x0000FF);
    Seleccion("MARCA=2", "B", 0x00FF00);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormTGGISSelOpe*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditNomNue()->text().toStdString(), "Selección 3");
        EXPECT_TRUE(d->RadioOpera(1)->isChecked()) << "\"Intersección\" at start";
        // First of three attempts to accept. Without operands the dialog reports an error and
        // stays open.
        d->btnAceptarClick();
        EXPECT_TRUE(d->isVisible()) << "no operands";
        d->ListBoxSel()->item(0)->setSelected(true);
        d->btnInsSel1Click();
        d->ListBoxSel()->item(1)->setSelected(true);
        d->btnInsSel2Click();
        EXPECT_EQ(d->EditSel2()->text().toStdString(), "B");
        // Second attempt, with both operands set but the name of an existing selection, which is
        // refused as well.
        d->EditNomNue()->setText(QStringLiteral("A"));
        d->btnAceptarClick();
        EXPECT_TRUE(d->isVisible()) << "a name in use";
        d->EditNomNue()->setText(QStringLiteral("A o B"));
        // Moves from the initial intersection to the union. A and B share no region, so their
        // intersection would be empty.
        d->RadioOpera(0)->setChecked(true);
        d->btnAceptarClick();
    });
    mapa_->btnOperaClick();
    // Exactly two errors, in the order of the refused attempts, show that the third one was
    // accepted without complaint.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Operar con selecciones|Ha de introducir las selecciones",
                                                   "Operar con selecciones|El texto ya existe para un intervalo"}));
    EXPECT_EQ(Leyenda(), (std::vector<std::string>{"A", "B", "A o B"}));
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormTGGISBor*>(w);
        ASSERT_NE(d, nullptr);
        // Rows 0 and 2 are "A" and "A o B". Both have to be removed by their position before the
        // deletion, since removing the first one moves the other up.
        d->ListBoxSel()->item(0)->setSelected(true);
        d->ListBoxSel()->item(2)->setSelected(true);
        d->btnAceptarClick();
    });
    mapa_->btnBorSelClick();
    EXPECT_EQ(Leyenda(), std::vector<std::string>{"B"});
    // Norte was in both deleted selections and not in B, so it returns to no selection.
    EXPECT_EQ(mapa_->Globe()->Capa().objetos[0].valor, 0.0);
}

TEST_F(SeleccionesMapaUi, TheMultiPageViewPagesThroughTheSelections) {
    Seleccion("MARCA=1", "A", 0x0000FF);
    Seleccion("MARCA=2", "B", 0x00FF00);
    Seleccion("ZONA=3", "C", 0xFF0000);
    mapa_->btnMultPagClick();
    EXPECT_EQ(mapa_->panelNumPag()->text().toStdString(), "1/3");
    EXPECT_EQ(Leyenda(), std::vector<std::string>{"A"});
    mapa_->btnUltPagClick();
    EXPECT_EQ(mapa_->panelNumPag()->text().toStdString(), "3/3");
    EXPECT_EQ(Leyenda(), std::vector<std::string>{"C"});
    // On the last page the next button does nothing; the counter neither passes 3 nor wraps round
    // to 1.
    mapa_->btnPagSigClick();
    EXPECT_EQ(mapa_->panelNumPag()->text().toStdString(), "3/3");
    mapa_->btnPagAntClick();
    EXPECT_EQ(Leyenda(), std::vector<std::string>{"B"});
    // Deleting and combining are refused while the view is split into pages, so neither click has
    // a dialog answer queued and each adds the same error.
    mapa_->btnBorSelClick();
    mapa_->btnOperaClick();
    EXPECT_EQ(Errores(), std::vector<std::string>(2, "G.I.S. mapa regiones.mif|Operación no posible en vista de múltiples páginas"));
    mapa_->btnMultPagClick();
    EXPECT_EQ(mapa_->panelNumPag()->text().toStdString(), "1/1");
    // All three selections return to the legend in the order they were made, whichever page was
    // showing.
    EXPECT_EQ(Leyenda(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SeleccionesMapaUi, OneMapPrintsWithTheStudysHeaderAndFooter) {
    TPropietats& o = EstudioActual().Opciones;
    // The carriage return splits the header into two lines, and (#) becomes the page number, so
    // the text expected in the file is "Página 1".
    o.CapTex = "Encuesta de marcas\rPágina (#)";
    o.PeuTex = "Pie del estudio";
    o.CapAli = 1;
    Seleccion("MARCA=1", "Marca A", 0x0000FF);
    Imprimir(1);
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf_)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {QString::fromStdString(pdf_), QStringLiteral("-")});
    for (const char* t : {"Encuesta de marcas", "Página 1", "Pie del estudio", "Marca A", "G.I.S."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(Errores().empty());
}

TEST_F(SeleccionesMapaUi, FivePagesFourToASheetTakeTwoSheets) {
    EstudioActual().Opciones.CapTex = "Hoja (#)";
    for (const char* n : {"S1", "S2", "S3", "S4", "S5"}) Seleccion("MARCA=1", n, 0x0000FF);
    mapa_->btnMultPagClick();
    // Five maps at four a sheet fill one sheet and leave S5 alone on the second, so the file has
    // two pages and headers "Hoja 1" and "Hoja 2".
    Imprimir(4);
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf_)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {QString::fromStdString(pdf_), QStringLiteral("-")});
    for (const char* t : {"Hoja 1", "Hoja 2", "S1", "S4", "S5"}) EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(mapa_->panelNumPag()->text().toStdString(), "5/5") << "the window stays on the last page printed";
}

TEST_F(SeleccionesMapaUi, AJobThatCannotStartSaysWhy) {
    // The folders in this path are not created, so the print job cannot open its file. The path
    // has to change before Imprimir hands it over as the print target.
    pdf_ = Ruta("no/existe/mapa.pdf");
    Imprimir(1);
    // Stops the test here when nothing was reported, because back() on an empty list is undefined.
    ASSERT_FALSE(Errores().empty());
    EXPECT_EQ(Errores().back(), "G.I.S. mapa regiones.mif|No se ha podido imprimir el mapa en " + pdf_ +
                                    ": la impresora no aceptó el trabajo");
}

TEST_F(SeleccionesMapaUi, ThePageLayoutDialogCountsTheSheets) {
    TFormTGGISImpPag d(nullptr, 5, QStringLiteral("Mapa"));
    EXPECT_EQ(d.LabelNumPag()->text().toStdString(), "Número de páginas: 5");
    d.radioCuatro()->setChecked(true);
    // The count is rounded up: five maps at four a sheet need two sheets.
    EXPECT_EQ(d.LabelNumPag()->text().toStdString(), "Número de páginas: 2");
    EXPECT_EQ(d.MapasPorHoja(), 4);
    TFormTGGISImpPag dos(nullptr, 2, QStringLiteral("Mapa"));
    EXPECT_TRUE(dos.radioDos()->isEnabled());
    // With only two maps, four to a sheet is not offered, while two to a sheet still is.
    EXPECT_FALSE(dos.radioCuatro()->isEnabled());
}

}  // namespace
