// A macro that makes a table and then asks each post-action of the window,
// run headless through the main window: what the window can do is done, and
// the first word it cannot do stops the macro at its line.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../../shell/ui/UiTestSupport.h"
#include "LibreOfficePrueba.h"
#include "PasoTablaDemo.h"
#include "macros/EjecutarMacro.h"
#include "output/DocumentoResultados.h"
#include "output/ImpresionRejillas.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/ImpresoraQt.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ResultadoRejilla.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRTablaTab.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

// Records what is said but opens result windows as the program does.
class ShellConVentanas : public RecordingShell {
public:
    // Post-actions such as PRINT or CLOSE look for a window, so the table a step makes must really
    // be opened; recording the call alone would leave them nothing to act on.
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override {
        return AbrirVentanaResultadoRegistrada(resultado);
    }
};

// Each test runs a macro made of a table step followed by its own post-actions, against a main
// window with a copy of the demo study open. Messages are read from shell_, windows from
// principal_, and line numbers are worked out from the length of paso_.
class AccionesVentanaMacro : public ShellUiTest {
protected:
    // The order matters: the shell is installed before the main window exists, and the study must
    // be open before PasoTablaDemo can build its step from that window. The study is a copy in
    // dir_ because prints without a printer are written to the study's folder, where the tests
    // look for them.
    void SetUp() override {
        ShellUiTest::SetUp();
        instalado_ = std::make_unique<ScopedShell>(shell_);
        const std::string demo = dir_ + "/demo.kcx";
        fs::copy_file(RutaDatosFuente() + "/demo.kcx", demo);
        principal_ = std::make_unique<TFormPrinc>();
        ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(demo)));
        paso_ = "<MACRO tabul>\n" + PasoTablaDemo(principal_.get(), dir_) + "</MACRO>\n";
    }
    // Clears the print file, which is set outside the fixture and would carry over to the next
    // test. The window is then destroyed while the shell is still installed, the reverse of the
    // order in SetUp.
    void TearDown() override {
        FijarArchivoImpresion({});
        principal_.reset();
        instalado_.reset();
        ShellUiTest::TearDown();
    }
    // Puts the table step in front of the given actions, so each call makes a new table first and
    // the first line of resto is one more than the newlines in paso_. A failed write is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    ResultadoMacro Ejecutar(const std::string& resto) {
        const std::string mac = dir_ + "/post.mac";
        EXPECT_TRUE(files::WriteFileAtomically(mac, paso_ + resto));
        return EjecutarMacro(mac);
    }
    // Prints are queued and need the event loop to advance, so events are processed here until the
    // queue is empty. The wait is bounded at 6000 turns of 5 ms, about 30 seconds plus the time of
    // the events. Running out of turns raises no failure here; the checks after the call have to
    // notice it.
    static void EsperarCola() {
        for (int i = 0; i < 6000 && !ColaImpresionPrograma().Vacia(); ++i) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
    }
    // Counts only subwindows whose widget is a table, so charts and other result windows do not
    // affect the number.
    int VentanasTabla() const {
        int n = 0;
        for (QMdiSubWindow* v : principal_->AreaDocumentos()->subWindowList())
            if (qobject_cast<TformTablaTab*>(v->widget())) ++n;
        return n;
    }

    ShellConVentanas shell_;
    std::unique_ptr<ScopedShell> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
    std::string paso_;
};

TEST_F(AccionesVentanaMacro, TheTableWindowPrintsInformsAndClosesThenTheMacroStopsWithoutIt) {
    const std::string pdf = dir_ + "/tabla.pdf";
    // With a print file set, PRINT writes to this path whether or not the machine has a printer.
    FijarArchivoImpresion(QString::fromStdString(pdf));
    const ResultadoMacro r = Ejecutar("PRINT\nINFORM\nCLOSE\nPRINT\n");
    EsperarCola();
    // Only the <MACRO> block counts as a step; the post-actions carried out after it do not add to
    // the number.
    EXPECT_EQ(r.pasos, 1);
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(r.linea, 4 + static_cast<int>(std::count(paso_.begin(), paso_.end(), '\n')));
    EXPECT_EQ(r.motivo, "No hay ninguna ventana de tabla abierta: PRINT");
    EXPECT_EQ(VentanasTabla(), 0);
    EXPECT_EQ(principal_->UltimaVentanaTabla(), nullptr);
    EXPECT_GT(fs::file_size(pdf), 0u);
    // INFORM copied the table into the results document, which keeps the text although CLOSE has
    // since removed the window.
    const std::string informe = Resultados().Texto();
    for (const char* texto : {"Hombre", "Mujer"}) EXPECT_NE(informe.find(texto), std::string::npos) << texto;
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_NE(shell_.Avisos().back().texto.find("No hay ninguna ventana de tabla abierta"), std::string::npos);
}

// Without a printer each print goes to a new PDF in the study's folder,
// named in a message; a folder that takes no file stops the macro naming it.
TEST_F(AccionesVentanaMacro, WithoutAPrinterEachPrintWritesANewPdfOrStopsNamingTheFolder) {
    if (HayImpresoras()) GTEST_SKIP() << "this machine has a printer";
    const ResultadoMacro r = Ejecutar("PRINT\nPRINT\n");
    EsperarCola();
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_FALSE(HayImpresoras()) << "the print file is not left set";
    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    // Two prints of the same table must leave two files: the second takes a name of its own and
    // does not overwrite the first.
    ASSERT_EQ(pdfs.size(), 2u);
    for (const std::string& pdf : pdfs) {
        EXPECT_GT(fs::file_size(pdf), 0u) << pdf;
        EXPECT_TRUE(std::any_of(shell_.Avisos().begin(), shell_.Avisos().end(), [&](const auto& a) {
            return a.texto == "La impresión se ha guardado en el fichero " + pdf;
        })) << pdf;
    }

    // This folder is never created. Changing only the name in the open study is enough to send the
    // next print there, and the file cannot be made.
    const std::string carpeta = dir_ + "/quitada/";
    EstudioActual().NombreFichero = carpeta + "demo.kcx";
    const ResultadoMacro parada = Ejecutar("PRINT\nCLOSE\n");
    EXPECT_FALSE(parada.completa);
    // rfind with position 0 tests for a prefix, so whatever the message adds after the folder is
    // left open.
    EXPECT_EQ(parada.motivo.rfind("No se puede crear el fichero de impresión en la carpeta " + carpeta, 0), 0u)
        << parada.motivo;
    EXPECT_GE(VentanasTabla(), 1);  // the CLOSE after it never ran
}

TEST_F(AccionesVentanaMacro, WordsThatNoWindowAnswersStopTheMacroAtTheirLine) {
    struct Caso {
        const char* accion;
        const char* motivo;
    };
    // The second action is a whole block of several lines. Its failure is still reported at the
    // line where the block opens, which is why both cases expect the same line number.
    const Caso casos[] = {
        {"GRAPH-PRINT", "No hay ninguna ventana de gráfico abierta: GRAPH-PRINT"},
        {"<MACRO exp>\nEXPORTAR EXCEL\nNOM_LIBRO=falta.xlsx\nNUM_HOJA=2\nFIN\n</MACRO>",
         "No se ha exportado la tabla a Excel: EXPORTAR EXCEL"},
    };
    const int lineas = static_cast<int>(std::count(paso_.begin(), paso_.end(), '\n'));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        const ResultadoMacro r = Ejecutar(std::string(c.accion) + "\nCLOSE\n");
        EXPECT_FALSE(r.completa);
        // Only the table step is counted; an export block that fails does not become a second
        // step.
        EXPECT_EQ(r.pasos, 1);
        EXPECT_EQ(r.linea, lineas + 1);
        EXPECT_EQ(r.motivo, c.motivo);
        EXPECT_GE(VentanasTabla(), 1);  // the CLOSE after it never ran
    }
}

// The block goes to the last table window, which writes its grid into the named workbook.
TEST_F(AccionesVentanaMacro, ExportarExcelPutsTheLastTableIntoTheNamedWorkbook) {
    // NOM_LIBRO gives a bare name, which is looked up in this folder.
    AsignarCarpetaOffice(dir_);
    const ResultadoMacro r =
        Ejecutar("<MACRO exp>\nEXPORTAR EXCEL\nNOM_LIBRO=tabla\nNOM_HOJA=demo\nNUM_HOJA=1\nPRI_FILA=3\nPRI_COL=B\nFIN\n"
                 "</MACRO>\n");
    // The folder is shared by the whole program, so it is put back before the first ASSERT, which
    // could leave the test early.
    AsignarCarpetaOffice("");
    EXPECT_TRUE(r.completa) << r.motivo;
    // Book and sheet names are turned to capitals and the extension is added: "tabla" gives
    // TABLA.xlsx and "demo" gives the sheet DEMO.
    ASSERT_TRUE(fs::exists(dir_ + "/TABLA.xlsx"));
    PaqueteOoxml p;
    std::string motivo;
    ASSERT_TRUE(p.Leer(dir_ + "/TABLA.xlsx", motivo)) << motivo;
    ASSERT_NE(p.Parte("xl/workbook.xml"), nullptr);
    EXPECT_NE(p.Parte("xl/workbook.xml")->find("name=\"DEMO\""), std::string::npos);
    ASSERT_NE(p.Parte("xl/worksheets/sheet1.xml"), nullptr);
    // PRI_COL=B and PRI_FILA=3 place the top left cell at B3. The other corner depends on the size
    // of the table, so the text is matched only up to the colon.
    EXPECT_NE(p.Parte("xl/worksheets/sheet1.xml")->find("<dimension ref=\"B3:"), std::string::npos);
}

// A part of an Office file, as python's zip reader gives it.
std::string ParteZip(const std::string& fichero, const char* parte) {
    // Errors from python are sent to the same stream, so a missing file or part comes back as its
    // error text and shows up in the failure message of the check. If the command cannot be
    // started the answer is empty.
    const std::string orden = "python3 -c 'import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])"
                              ".decode())' '" + fichero + "' " + parte + " 2>&1";
    std::string s;
    FILE* f = ::popen(orden.c_str(), "r");
    if (!f) return s;
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) s.append(bloque, n);
    ::pclose(f);
    return s;
}

TEST_F(AccionesVentanaMacro, ExcelAndWordSendTheWholeGridOrWriteTheCountsIntoTheOpenDocument) {
    std::vector<std::string> abiertos;
    // Stands in for the program that would open the document: it notes the path and answers that
    // it went well. It writes to a local list by reference, so the previous opener is kept to be
    // put back at the end.
    const AbridorDocumentos anterior = InstalarAbridorDocumentos([&](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    ResultadoMacro r = Ejecutar("EXCEL\nWORD\n");
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    ASSERT_EQ(abiertos.size(), 2u);
    EXPECT_TRUE(abiertos[0].ends_with(".xlsx")) << abiertos[0];
    EXPECT_TRUE(abiertos[1].ends_with(".docx")) << abiertos[1];
    const std::string hoja = ParteZip(abiertos[0], "xl/sharedStrings.xml");
    for (const char* texto : {"Hombre", "Mujer"}) EXPECT_NE(hoja.find(texto), std::string::npos) << hoja;
    EXPECT_NE(ParteZip(abiertos[1], "word/document.xml").find("Hombre"), std::string::npos);

    EstudioActual().Opciones.ContenidoExpOffice = 1 | 2;
    int estado = -1;
    // From here a Word session is open, so the next WORD adds to its document and does not make a
    // file to be opened.
    ASSERT_TRUE(IniciarSesionWord("", estado));
    // The first run left two paths in the list; without this the check for an empty list would
    // fail.
    abiertos.clear();
    r = Ejecutar("WORD\n");
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_TRUE(abiertos.empty()) << "the open document takes the tables";

    const std::string documento = dir_ + "/sesion.docx";
    // Closing the session asks for the file to save to, so the answer must be installed before the
    // close and is taken away right after it.
    InstalarPeticionFicheroOffice([&](AplicacionOffice) { return documento; });
    CerrarSesionWord(true);
    InstalarPeticionFicheroOffice(nullptr);
    InstalarAbridorDocumentos(anterior);
    // The document is read only now because it gets its file when the session closes.
    const std::string xml = ParteZip(documento, "word/document.xml");
    for (const char* texto : {"Absolutos", "Hombre"}) EXPECT_NE(xml.find(texto), std::string::npos) << texto;
    EXPECT_EQ(xml.find("% Verticales"), std::string::npos) << "a window without frequency figures sends its counts only";
}

// GRAPH-OPEN presses the table window's "Gráficos"; once that chart is
// closed the chart post-actions find no window and stop, naming their step.
TEST_F(AccionesVentanaMacro, GraphOpenMakesTheLastChartWindowAndItsCloseForgetsIt) {
    const ResultadoMacro r = Ejecutar("GRAPH-OPEN\nGRAPH-CLOSE\nGRAPH-PRINT\n");
    const int lineas = static_cast<int>(std::count(paso_.begin(), paso_.end(), '\n'));
    EXPECT_FALSE(r.completa);
    // GRAPH-OPEN and GRAPH-CLOSE succeed, so the stop is at the third action. The table window is
    // still open, but GRAPH-PRINT does not fall back on it.
    EXPECT_EQ(r.linea, lineas + 3);
    EXPECT_EQ(r.motivo, "No hay ninguna ventana de gráfico abierta: GRAPH-PRINT");
    EXPECT_EQ(principal_->UltimaVentanaGrafico(), nullptr);

    // A second run leaves its chart open, which shows that the empty answer above came from
    // GRAPH-CLOSE and not from a chart that was never registered.
    const ResultadoMacro abierta = Ejecutar("GRAPH-OPEN\n");
    ASSERT_TRUE(abierta.completa) << MensajeParada(abierta);
    QMdiSubWindow* grafico = principal_->UltimaVentanaGrafico();
    ASSERT_NE(grafico, nullptr);
    EXPECT_TRUE(EsVentanaGrafico(grafico));
    EXPECT_TRUE(grafico->windowTitle().startsWith(QStringLiteral("Gráfico"))) << grafico->windowTitle().toStdString();
}

TEST_F(AccionesVentanaMacro, AFrequencyStatisticsStepReplaysOnTheTableTheStepBeforeMade) {
    const std::string estadisticos = "<MACRO estfrec>\nEstadisticos de frecuencia\nCombinar\nABS+ VER\n</MACRO>\n";
    const ResultadoMacro r = Ejecutar(estadisticos);
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    // The table step that Ejecutar puts in front is the first of the two; the statistics block is
    // the second and works on the window the first one opened.
    EXPECT_EQ(r.pasos, 2);
    auto* tabla = qobject_cast<TformTablaTab*>(principal_->UltimaVentanaTabla()->widget());
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(tabla->EstadisticosCelda(), 1 | 4);
    EXPECT_TRUE(tabla->CombinarEstadisticos());
    // The options read above could be set without the grid being rebuilt; a percent sign in the
    // dumped cells shows that the figures reached it.
    const std::string volcado = VolcadoRejilla(tabla->Construida().rejilla);
    EXPECT_NE(volcado.find('%'), std::string::npos) << volcado;

    // CLOSE takes away the table just made, so the statistics dialog has nothing to be built on.
    // The result names the block that failed, not the action before it.
    const ResultadoMacro sinTabla = Ejecutar("CLOSE\n" + estadisticos);
    EXPECT_FALSE(sinTabla.completa);
    EXPECT_EQ(sinTabla.paso, "estfrec");
    EXPECT_EQ(sinTabla.motivo, "No se puede crear el diálogo del paso");
}

// Every print a macro drives finds no printer: the table's, the chart's and
// an analysis grid's each go to a PDF of their own, named in a message, that
// a person reads with the window's figures and no header of another
// section; a folder that takes no file stops the chart's print too.
TEST_F(AccionesVentanaMacro, EveryPrintOfAMacroGoesToAPdfOfItsOwn) {
    if (HayImpresoras()) GTEST_SKIP() << "this machine has a printer";
    if (const std::string falta = libreoffice_prueba::FaltaPrograma({"pdftotext"}); !falta.empty()) GTEST_SKIP() << falta;
    // The PDFs named in the messages since the last call.
    std::size_t vistos = 0;
    // vistos is kept between calls and moves past every message, matching or not. After a first
    // call that returns two files, the next one returns only files printed since then.
    const auto nombrados = [&] {
        const std::string prefijo = "La impresión se ha guardado en el fichero ";
        std::vector<std::string> pdfs;
        for (; vistos < shell_.Avisos().size(); ++vistos)
            if (shell_.Avisos()[vistos].texto.starts_with(prefijo))
                pdfs.push_back(shell_.Avisos()[vistos].texto.substr(prefijo.size()));
        return pdfs;
    };
    const ResultadoMacro r = Ejecutar("PRINT\nGRAPH-OPEN\nGRAPH-PRINT\n");
    EsperarCola();
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    const std::vector<std::string> primeros = nombrados();
    ASSERT_EQ(primeros.size(), 2u);
    EXPECT_NE(primeros[0], primeros[1]);
    EXPECT_NE(libreoffice_prueba::Texto(primeros[0]).find("Hombre"), std::string::npos) << primeros[0];
    EXPECT_GE(libreoffice_prueba::Paginas(primeros[1]), 1) << primeros[1];
    EXPECT_FALSE(fs::path(primeros[1]).filename().string().starts_with("Celvane")) << "named after the chart window";

    // This header belongs to tables. It is set just before an analysis grid is printed, so finding
    // it in that PDF would mean the print took a header that is not its own.
    EstudioActual().Opciones.CabTab = "Margenes tras equilibrar";
    // Three rows by two columns, with zero-based row and column in PonerCelda: names go in column
    // 0, the heading in row 0, and the corner cell stays unset.
    RejillaTexto matriz(3, 2, 1, 1);
    matriz.PonerCelda(1, 0, "EDAD");
    matriz.PonerCelda(2, 0, "PESO");
    matriz.PonerCelda(0, 1, "Media");
    matriz.PonerCelda(1, 1, "41,5");
    matriz.PonerCelda(2, 1, "70,2");
    auto* resultado = new TResultadoRejilla("Correlaciones", matriz);
    // The result is created without a smart pointer and its life is governed by Retener and
    // Soltar. The test holds it while the window is being opened and then lets go of its own hold.
    resultado->Retener();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*resultado));
    resultado->Soltar();
    // Ejecutar would put the table step in front and make a newer table window. This macro holds
    // PRINT alone, so it reaches the analysis window just opened.
    const std::string mac = dir_ + "/imprimir.mac";
    ASSERT_TRUE(files::WriteFileAtomically(mac, "PRINT\n"));
    const ResultadoMacro rejilla = EjecutarMacro(mac);
    EsperarCola();
    ASSERT_TRUE(rejilla.completa) << MensajeParada(rejilla);
    const std::vector<std::string> analisis = nombrados();
    ASSERT_EQ(analisis.size(), 1u);
    const std::string texto = libreoffice_prueba::Texto(analisis[0]);
    for (const char* cifra : {"EDAD", "41,5", "70,2"}) EXPECT_NE(texto.find(cifra), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Margenes tras equilibrar"), std::string::npos) << texto;

    const std::string carpeta = dir_ + "/quitada/";
    EstudioActual().NombreFichero = carpeta + "demo.kcx";
    const ResultadoMacro parada = Ejecutar("GRAPH-OPEN\nGRAPH-PRINT\nGRAPH-CLOSE\n");
    EXPECT_FALSE(parada.completa);
    EXPECT_EQ(parada.motivo.rfind("No se puede crear el fichero de impresión en la carpeta " + carpeta, 0), 0u)
        << parada.motivo;
    EXPECT_NE(principal_->UltimaVentanaGrafico(), nullptr) << "the GRAPH-CLOSE after it never ran";
    // The refused print must not announce a saved file either.
    EXPECT_TRUE(nombrados().empty());
}

}  // namespace
