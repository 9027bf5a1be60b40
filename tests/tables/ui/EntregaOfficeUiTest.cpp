// The demo's weighted banner table (sex, age group and region across;
// satisfaction with the price and the brands known down; counts, column
// percentages and letters) sent to Word, Excel and PowerPoint by the main
// window's export queue and by the window's buttons, and looked at as a
// client would: every heading, label and figure on a page, every figure a
// number in Excel, every shape inside its slide, the title and the
// weighting on each table.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EntregaOfficePrueba.h"
#include "LectorPython.h"
#include "LibreOfficePrueba.h"
#include "model/CeldaTabla.h"
#include "model/TextoRejilla.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "shell/GestionEstudios.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tables/MarcasSignificacion.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/Tabulacion.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;
namespace lo = libreoffice_prueba;

// Every figure of the table is numeric: a text cell that reads as a count,
// a percentage or a pair of bases is a fault. Prints the count of numeric
// cells, then each such text cell.
constexpr const char* kCeldasExcel =
    "import sys, re, openpyxl\n"
    "cifra = re.compile(r\"^-?[0-9]+([.,][0-9]+)? ?%?( [A-Za-z]+)?$|^[0-9]+ [0-9]+$\")\n"
    "numeros = 0\n"
    "for hoja in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
    " for fila in hoja.iter_rows():\n"
    "  for c in fila:\n"
    "   if isinstance(c.value, (int, float)): numeros += 1\n"
    "   elif isinstance(c.value, str) and cifra.match(c.value.strip()): print(\"texto\", c.coordinate, repr(c.value))\n"
    "print(\"numeros\", numeros)\n";

// Each shape of each slide that passes the slide's edges.
constexpr const char* kFormasFuera =
    "import sys, zipfile, re\n"
    "z = zipfile.ZipFile(sys.argv[1])\n"
    "t = re.search(r\"sldSz cx=.(\\d+). cy=.(\\d+).\", z.read(\"ppt/presentation.xml\").decode())\n"
    "W, H = int(t.group(1)), int(t.group(2))\n"
    "for n in sorted(x for x in z.namelist() if re.match(r\"ppt/slides/slide\\d+.xml$\", x)):\n"
    " s = z.read(n).decode()\n"
    " for x, y, cx, cy in re.findall(r\"<a:off x=.(\\d+). y=.(\\d+)./><a:ext cx=.(\\d+). cy=.(\\d+)./>\", s):\n"
    "  if int(x) + int(cx) > W or int(y) + int(cy) > H: print(\"fuera\", n, x, y, cx, cy)\n"
    " print(\"diapositiva\", n)\n";

// The lines of the window's grid that are figures: a count or a percentage,
// with or without letters.
bool EsCifra(const std::string& l) {
    std::size_t i = l.size() > 1 && l[0] == '-' ? 1 : 0;
    const std::size_t digitos = i;
    while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) ++i;
    if (i == digitos) return false;
    if (i + 1 < l.size() && (l[i] == ',' || l[i] == '.') && std::isdigit(static_cast<unsigned char>(l[i + 1])))
        for (++i; i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]));) ++i;
    if (i < l.size() && l[i] == '%') ++i;
    if (i < l.size() && l[i] == ' ') ++i;
    while (i < l.size() && std::isalpha(static_cast<unsigned char>(l[i]))) ++i;
    return i == l.size();
}

int Figuras(const RejillaTexto& g) {
    int n = 0;
    for (int r = 0; r < g.Filas(); ++r)
        for (int c = 0; c < g.Columnas(); ++c)
            for (const std::string& l : LineasCelda(ContenidoCelda(g.Celda(c, r)))) n += EsCifra(l);
    return n;
}

class EntregaOffice : public ShellUiTest {
protected:
    class ShellSinAvisos : public RecordingShell {};

    void SetUp() override {
        ShellUiTest::SetUp();
        instalado_ = std::make_unique<ScopedShell>(shell_);
        EscribirValoresPorDefecto(ClaveConfiguracion());
        for (const std::string& clave : ClavesNiveles()) EscribirIniBool("TabIAna", clave, false);
        EscribirIniBool("TabIAna", "Stu95", true);
        const std::string demo = dir_ + "/demo.kcx";
        fs::copy_file(RutaDatosFuente() + "/demo.kcx", demo);
        principal_ = std::make_unique<TFormPrinc>();
        ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(demo)));
        FijarVariablePonderacion(IndiceVariable("PESO"));
        EstudioActual().Opciones.ContenidoExpOffice = 1 | 2;
        EstudioActual().Opciones.ExpOffice = 0;
        carpeta_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_));
        ventana_ = new TformTablaTab(BannerDemo());
        principal_->AreaDocumentos()->setActiveSubWindow(
            principal_->AgregarVentanaResultado(ventana_, ventana_->TituloVentana()));
        ventana_->Vista().medidas = kMedFrec | kMedPorVer;
        ventana_->Vista().combinar = true;
        ventana_->LlenarRejilla();
    }
    void TearDown() override {
        QDir::setCurrent(carpeta_);
        AsignarCarpetaOffice("");
        VaciarFicherosCreados();
        MostrarFicherosCreados() = false;
        principal_.reset();
        instalado_.reset();
        ShellUiTest::TearDown();
    }
    // Every word of the window's grid in the view given, without style
    // prefixes; its figures are counted in figuras.
    std::set<std::string> PalabrasRejilla(std::uint16_t medidas, bool combinar, int& figuras) {
        ventana_->Vista().medidas = medidas;
        ventana_->Vista().combinar = combinar;
        ventana_->LlenarRejilla();
        figuras += Figuras(ventana_->Construida().rejilla);
        std::set<std::string> palabras;
        const RejillaTexto& g = ventana_->Construida().rejilla;
        for (int r = 0; r < g.Filas(); ++r)
            for (int c = 0; c < g.Columnas(); ++c)
                for (const std::string& l : LineasCelda(ContenidoCelda(g.Celda(c, r)))) {
                    std::istringstream s(l);
                    for (std::string p; s >> p;) palabras.insert(p);
                }
        return palabras;
    }
    // The main window's export into its kind of document; the file it saved.
    std::string Exportar(const char* fila, const std::string& copia) {
        const std::vector<FicheroCreado> creados = ExportarConFila(*principal_, fila);
        EXPECT_EQ(creados.size(), 1u) << fila;
        if (creados.size() != 1) return {};
        EXPECT_EQ(fs::path(creados[0].ruta).parent_path(), fs::path(dir_)) << creados[0].ruta;
        const std::string destino = dir_ + "/" + copia + fs::path(creados[0].ruta).extension().string();
        fs::copy_file(creados[0].ruta, destino);
        return destino;
    }
    static std::string Python(const char* programa, const std::string& fichero) {
        int estado = 0;
        std::string s = SalidaPython(programa, fichero, estado);
        EXPECT_EQ(estado, 0) << s;
        return s;
    }

    ShellSinAvisos shell_;
    std::unique_ptr<ScopedShell> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
    TformTablaTab* ventana_ = nullptr;
    QString carpeta_;
};

TEST_F(EntregaOffice, TheQueuedBannerTableReachesEachKindWholeTitledAndWithNumbersAsNumbers) {
    if (const std::string falta = lo::FaltaPrograma({"soffice", "pdftotext", "pdfinfo"}); !falta.empty())
        GTEST_SKIP() << "falta " << falta;
    int numeros = 0;
    std::set<std::string> figuras = PalabrasRejilla(kMedFrec, false, numeros);
    for (const std::string& p : PalabrasRejilla(kMedPorVer, false, numeros)) figuras.insert(p);
    const std::vector<std::string> ficheros = {Exportar("ExportaraMSWord1", "cola-word"),
                                               Exportar("ExportaraMSExcel1", "cola-excel"),
                                               Exportar("ExportaraMSPowerPoint1", "cola-ppt")};
    ASSERT_TRUE(shell_.Avisos().empty()) << shell_.Avisos().front().texto;
    const std::string pdfs = dir_ + "/pdf";
    fs::create_directory(pdfs);
    const std::string fallo = lo::ConvertirAPdf(ficheros, pdfs);
    ASSERT_TRUE(fallo.empty()) << fallo;
    for (const std::string& f : ficheros) {
        const std::string pdf = lo::Pdf(f, pdfs);
        const std::set<std::string> palabras = lo::Palabras(pdf);
        for (const std::string& p : figuras) EXPECT_TRUE(palabras.count(p)) << f << ": «" << p << "» no está\n" << lo::Texto(pdf);
        const std::string texto = lo::Texto(pdf);
        // The title and its view head every table; the weighting is noted.
        EXPECT_NE(texto.find("Ponderado por PESO"), std::string::npos) << f << "\n" << texto;
        if (f.find("excel") != std::string::npos) continue;
        EXPECT_NE(texto.find("Satisfacción y marcas # Sexo, edad, región"), std::string::npos) << f << "\n" << texto;
        EXPECT_NE(texto.find("% Verticales"), std::string::npos) << f;
        EXPECT_NE(texto.find("Absolutos"), std::string::npos) << f;
    }
    // Excel: one sheet of each view, each one page wide, its figures numbers.
    EXPECT_EQ(lo::Paginas(lo::Pdf(ficheros[1], pdfs)), 2);
    const std::string celdas = Python(kCeldasExcel, ficheros[1]);
    EXPECT_EQ(celdas.find("texto"), std::string::npos) << celdas;
    EXPECT_EQ(std::stoi(celdas.substr(celdas.find("numeros") + 8)), numeros) << celdas;
    const std::string formas = Python(kFormasFuera, ficheros[2]);
    EXPECT_EQ(formas.find("fuera"), std::string::npos) << formas;
}

// The buttons send the grid as shown: counts, percentages and letters in
// each cell, the bases weighted and not.
TEST_F(EntregaOffice, TheButtonsGiveTheGridAsShownWithItsFiguresAsNumbersAndInsideTheSlide) {
    AsignarCarpetaOffice(dir_ + "/");
    std::vector<std::string> abiertos;
    const AbridorDocumentos abridor = InstalarAbridorDocumentos([&abiertos](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    const int numeros = Figuras(ventana_->Construida().rejilla);
    ventana_->SeleccionarTodo();
    for (const char* boton : {"btnExcel", "btnPPT"}) ventana_->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
    InstalarAbridorDocumentos(abridor);
    ASSERT_EQ(abiertos.size(), 2u);
    ASSERT_TRUE(shell_.Avisos().empty()) << shell_.Avisos().front().texto;
    const std::string celdas = Python(kCeldasExcel, abiertos[0]);
    EXPECT_EQ(celdas.find("texto"), std::string::npos) << celdas;
    // Each body cell holds a count and its percentage, each a number of its own.
    EXPECT_EQ(std::stoi(celdas.substr(celdas.find("numeros") + 8)), numeros) << celdas;
    const std::string formas = Python(kFormasFuera, abiertos[1]);
    EXPECT_EQ(formas.find("fuera"), std::string::npos) << formas;
}

}  // namespace
