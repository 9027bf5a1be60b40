// The chart windows' "Pasar a Word", "Pasar a Excel" and "Pasar a
// PowerPoint" buttons as a person meets them: each gives a document, in the
// Office folder, whose picture is the chart's own, pixel for pixel.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EntregaOfficePrueba.h"
#include "LibreOfficePrueba.h"
#include "PruebaGraficosUi.h"
#include "charts/GraficoXY.h"
#include "charts/ui/FRGraMan.h"
#include "charts/ui/FRGraTabul.h"
#include "charts/ui/FRGrafXY.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"
#include "platform/TempFolder.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

namespace {

// Both ends of the export path are redirected here: documents go to the test's own folder, and the
// opener records each path in abiertos_ instead of opening anything. Pulsar depends on both, since
// it finds the document through the recorded path and checks its folder against dir_.
class OfficeGraficos : public PruebaGraficosUi {
protected:
    void SetUp() override {
        PruebaGraficosUi::SetUp();
        AsignarCarpetaOffice(dir_ + "/");
        // The previous opener is kept so that TearDown can put it back. The recorder captures
        // this, so it must not stay installed once the fixture is gone.
        abridor_ = InstalarAbridorDocumentos([this](const std::string& ruta) {
            abiertos_.push_back(ruta);
            return true;
        });
    }
    void TearDown() override {
        InstalarAbridorDocumentos(abridor_);
        AsignarCarpetaOffice("");
        PruebaGraficosUi::TearDown();
    }
    // The one picture of the document the button wrote.
    QImage Pulsar(QWidget& ventana, const char* boton, const char* media) {
        // Paths from earlier clicks are dropped, so the count below covers this click alone.
        abiertos_.clear();
        auto* b = ventana.findChild<QPushButton*>(QString::fromLatin1(boton));
        EXPECT_NE(b, nullptr) << boton;
        // ASSERT macros need a void function, so failures here are reported with EXPECT and a null
        // image is returned. The caller's comparison with a non-null chart picture then fails too.
        if (!b) return {};
        b->click();
        EXPECT_EQ(abiertos_.size(), 1u) << boton;
        // The path is read as soon as click() returns, so the export has to finish, opener
        // included, inside the click.
        if (abiertos_.size() != 1) return {};
        EXPECT_EQ(std::filesystem::path(abiertos_[0]).parent_path(), std::filesystem::path(dir_)) << abiertos_[0];
        PaqueteOoxml p;
        std::string motivo;
        EXPECT_TRUE(p.Leer(abiertos_[0], motivo)) << motivo;
        // The bytes are read while the package is alive; the decoded QImage holds its own pixels
        // and can outlive it.
        const std::string* png = p.Parte(media);
        EXPECT_NE(png, nullptr) << abiertos_[0] << ": " << media;
        return png ? QImage::fromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()))
                   : QImage();
    }
    // Counts non-white pixels on every second row and column, about a quarter of the picture: 800
    // by 600 gives 120000 samples. The mask drops the alpha byte, so only colour decides.
    static int Pintados(const QImage& imagen) {
        int n = 0;
        for (int y = 0; y < imagen.height(); y += 2)
            for (int x = 0; x < imagen.width(); x += 2) n += (imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }

    std::vector<std::string> abiertos_;
    AbridorDocumentos abridor_;
};

TEST_F(OfficeGraficos, EachChartWindowsButtonsDeliverTheChartsOwnPicture) {
    auto* tabla = new TTabulacion();
    tabla->Definir({EntradaDemo("SEXO")}, {EntradaDemo("REGION")}, -1, 0, false);
    tabla->Titulo = "SEXO x REGION";
    PuntosGraficoXY puntos;
    puntos.x = {1, 4, 2};
    puntos.y = {2, 3, 9};
    puntos.largas = {"Uno", "Dos", "Tres"};
    puntos.cortas = {"1", "2", "3"};
    puntos.grupos = {"1", "1", "2"};
    auto manual = std::make_unique<TformGraMan>();
    manual->AsignarTipo("BarVer");
    auto tabulacion = std::make_unique<TformGraTabul>(*tabla);
    auto xy = std::make_unique<TFormGrafXY>("Demo", "Eje X", "Eje Y", puntos);
    // The windows give their picture through differently named methods, so each case carries a
    // callable.
    struct Caso {
        const char* nombre;
        QWidget* ventana;
        std::function<std::string()> png;
    };
    // The lambdas refer to the window pointers above, which are declared earlier and so outlive
    // this array.
    const Caso casos[] = {
        {"tabulación", tabulacion.get(), [&] { return tabulacion->PngGrafico(); }},
        {"manual", manual.get(), [&] { return manual->PngGrafico(); }},
        {"XY", xy.get(), [&] { return xy->ImagenPng(); }},
    };
    const std::pair<const char*, const char*> botones[] = {
        {"btnWord", "word/media/imagecv1.png"}, {"btnExcel", "xl/media/image1.png"}, {"btnPPT", "ppt/media/imagecv1.png"}};
    for (const Caso& c : casos) {
        // The size is fixed before the reference picture is taken, and the three exports that
        // follow are compared with that one picture.
        c.ventana->resize(800, 600);
        c.ventana->show();
        const std::string png = c.png();
        const QImage grafico = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
        // Two null images compare equal, so a failed reference must stop the test before it can
        // match a failed export.
        ASSERT_FALSE(grafico.isNull()) << c.nombre;
        for (const auto& [boton, media] : botones) {
            const QImage imagen = Pulsar(*c.ventana, boton, media);
            EXPECT_EQ(imagen.size(), grafico.size()) << c.nombre << " " << boton;
            EXPECT_TRUE(imagen == grafico) << c.nombre << " " << boton;
            // Equality would also hold between two blank pictures; the ink count rules that out.
            EXPECT_GT(Pintados(imagen), 200) << c.nombre << " " << boton;
        }
    }
    EXPECT_TRUE(shell_.Avisos().empty()) << shell_.Avisos().front().texto;
    // The pictures went through files of their own, deleted once sent.
    for (const auto& f : std::filesystem::directory_iterator(CarpetaTemporal()))
        EXPECT_NE(f.path().extension(), ".png") << f.path();
}

// The six charts of the demo's banner table through the main window's
// export queue: in each kind every chart is there, inked, and within its
// page or slide (Excel prints one page wide; PowerPoint leaves no empty slide).
TEST_F(OfficeGraficos, TheQueuedChartsOfTheBannerTableArriveWithinEachPage) {
    namespace lo = libreoffice_prueba;
    // The tools are looked for before any shared state changes, so a skipped run leaves nothing to
    // restore.
    if (const std::string falta = lo::FaltaPrograma({"soffice", "pdftoppm", "pdfinfo"}); !falta.empty())
        GTEST_SKIP() << "falta " << falta;
    // One bit in the mask sends one view of each chart, so six charts give six pictures. The page
    // counts at the end rest on this.
    EstudioActual().Opciones.ContenidoExpOffice = 1;
    auto* v = new TformGraTabul(*BannerDemo());
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->AgregarVentanaResultado(v, v->TituloVentana()));
    ASSERT_EQ(v->NumEntradas(), 6);
    // The current directory belongs to the whole process, so it is saved here and put back after
    // the exports.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir_));
    AsignarCarpetaOffice("");
    std::vector<std::string> ficheros;
    for (const auto& [fila, copia] : {std::pair{"ExportaraMSWord1", "graficos-word"},
                                      std::pair{"ExportaraMSExcel1", "graficos-excel"},
                                      std::pair{"ExportaraMSPowerPoint1", "graficos-ppt"}}) {
        const std::vector<FicheroCreado> creados = ExportarConFila(*principal_, fila);
        ASSERT_EQ(creados.size(), 1u) << fila;
        // Each copy gets its own name but keeps the extension written by the export. It is made
        // before the directory is put back, so a relative path still resolves.
        ficheros.push_back(dir_ + "/" + copia + std::filesystem::path(creados[0].ruta).extension().string());
        std::filesystem::copy_file(creados[0].ruta, ficheros.back());
    }
    QDir::setCurrent(antes);
    // The list of created files and its flag live outside the fixture and are reset by hand.
    VaciarFicherosCreados();
    MostrarFicherosCreados() = false;
    EXPECT_TRUE(shell_.Avisos().empty()) << shell_.Avisos().front().texto;
    const std::string pdfs = dir_ + "/pdf";
    std::filesystem::create_directory(pdfs);
    const std::string fallo = lo::ConvertirAPdf(ficheros, pdfs);
    ASSERT_TRUE(fallo.empty()) << fallo;
    // Two charts a page of Word and of Excel, one a slide; none on two pages.
    const int paginas[] = {3, 3, 6};
    // The index pairs files with page counts, so both keep the order Word, Excel, PowerPoint: 6
    // charts at two a page make 3 pages, at one a slide 6.
    for (std::size_t i = 0; i < ficheros.size(); ++i) {
        const std::string pdf = lo::Pdf(ficheros[i], pdfs);
        EXPECT_EQ(lo::Paginas(pdf), paginas[i]) << ficheros[i];
        // The page count alone would accept a blank page, so the ink of each one is checked as
        // well.
        for (const double tinta : lo::Tinta(pdf, pdfs)) EXPECT_GT(tinta, 0.02) << ficheros[i];
    }
}

}  // namespace
