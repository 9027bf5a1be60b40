// One workbook, one document and one presentation converted to PDF by
// LibreOffice headless: each opens with its pages and texts. Skipped, naming
// the program, where LibreOffice or poppler's tools are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "../output/OfficePrueba.h"
#include "LibreOfficePrueba.h"
#include "output/DocumentoResultados.h"
#include "output/ResultadosOffice.h"
#include "platform/TempFolder.h"
#include "study/ProgramSettings.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "model/TextoRejilla.h"

namespace {

namespace lo = libreoffice_prueba;

// The tests write their office files with Ruta() and look for the PDFs in carpeta_, the folder
// that Convertir gives as the destination.
class ConversionTest : public OfficePrueba {
protected:
    // The PDFs of the files, converted in one call; false, with the failure, when any is missing.
    bool Convertir(const std::vector<std::string>& ficheros) {
        // An empty text means success. The failure is reported with EXPECT because googletest's
        // ASSERT macros return without a value and cannot be used in a function that returns bool;
        // callers leave the test on false.
        const std::string fallo = lo::ConvertirAPdf(ficheros, carpeta_);
        EXPECT_TRUE(fallo.empty()) << fallo;
        return fallo.empty();
    }
};

TEST_F(ConversionTest, LibreOfficeOpensEachKindWithItsPagesAndTexts) {
    // The initialiser and the condition share the if, so the name of the missing program is at
    // hand for the skip message. Each test lists only the tools it uses: pdfinfo is needed here
    // for the page counts.
    if (const std::string falta = lo::FaltaPrograma({"soffice", "pdfinfo", "pdftotext"}); !falta.empty())
        GTEST_SKIP() << "falta " << falta;
    // One grid feeds the three writers, so differences between the PDFs come from the kind of file
    // and not from the data.
    const RejillaTexto g = Rejilla({{"", "Total", "Hombres"}, {"Sí", "12,5", "7"}, {"No", "87,5", "9"}}, 1, 1);

    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    ASSERT_TRUE(x.EscribirRejilla(g, 0));
    ASSERT_TRUE(x.GuardarLibro(Ruta("libro.xlsx")));
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    w.EscribirEncabezado("Edad por sexo");
    ASSERT_TRUE(w.EscribirRejilla(g));
    // This break and the new slide below are what make two pages of the document and of the
    // presentation; the workbook stays at one.
    w.NuevaPagina();
    w.EscribirParrafo("Segunda página");
    ASSERT_TRUE(w.GuardarDocumento(Ruta("documento.docx")));
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    p.EscribirTitulo("Edad por sexo");
    ASSERT_TRUE(p.EscribirRejilla(g));
    p.NuevaDiapositiva();
    p.EscribirTexto("Segunda diapositiva");
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("presentacion.pptx")));

    struct Caso {
        std::string fichero;
        int paginas;
        std::vector<std::string> textos;
    };
    // The grid's 12,5 is looked for as 12.5 in the workbook's PDF, while the document and the
    // presentation must show 87,5 with its comma, as the grid has it.
    const std::vector<Caso> casos = {
        {"libro.xlsx", 1, {"Total", "Hombres", "12.5", "87.5"}},
        {"documento.docx", 2, {"Edad por sexo", "Hombres", "87,5", "Segunda página"}},
        {"presentacion.pptx", 2, {"Edad por sexo", "Hombres", "87,5", "Segunda diapositiva"}},
    };
    // Going on without the PDFs would only add failures that hide the first, so the test stops
    // once Convertir has reported it.
    if (!Convertir({Ruta("libro.xlsx"), Ruta("documento.docx"), Ruta("presentacion.pptx")})) return;
    for (const Caso& c : casos) {
        const std::string pdf = lo::Pdf(Ruta(c.fichero), carpeta_);
        // EXPECT lets the loop go on, so one run tells which of the files are wrong; the file name
        // in each message says which one failed.
        EXPECT_EQ(lo::Paginas(pdf), c.paginas) << c.fichero;
        const std::string texto = lo::Texto(pdf);
        for (const std::string& t : c.textos) EXPECT_NE(texto.find(t), std::string::npos) << c.fichero << ": " << t;
    }
}

// The results in Word mode with both indexes: the headings and the table
// captions show twice, in the text and in the entries of the indexes.
TEST_F(ConversionTest, TheResultsIndexesShowTheirEntries) {
    if (const std::string falta = lo::FaltaPrograma({"soffice", "pdftotext"}); !falta.empty())
        GTEST_SKIP() << "falta " << falta;
    // The temporary folder is made inside the test's own and put back to empty further down, once
    // the results document has been destroyed by the end of its scope.
    FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta_));
    // The settings are written before the document is built, so that they are in place when it
    // reads them. The third test pairs "1" with Word and "2" with Excel.
    EscribirIniCadena("Office", "ModoEditResult", "1");
    EscribirIniBool("Office", "IndiceContenidos", true);
    EscribirIniBool("Office", "IndiceTablas", true);
    std::string pdf;
    {
        DocumentoResultados d;
        d.FijarModoOffice(ModoResultados::Word);
        d.AbrirBloque(1);
        d.AgregarTitulo("Edad por sexo");
        d.AgregarTabla(Rejilla({{"", "Total"}, {"Sí", "12,5"}}, 1, 1), "Sexo de los entrevistados", false, "T");
        d.CerrarBloque();
        d.AbrirBloque(0);
        d.AgregarTitulo("Estado civil");
        d.CerrarBloque();
        // The path is given without extension; saving in Word mode adds .docx, the name that is
        // converted below.
        ASSERT_TRUE(d.Office()->GuardarComo(Ruta("resultados")));
    }
    FijarCarpetaTemporal("");
    if (!Convertir({Ruta("resultados.docx")})) return;
    const std::string texto = lo::Texto(lo::Pdf(Ruta("resultados.docx"), carpeta_));
    // The search restarts one character after each match, and each call counts over the whole text
    // of the PDF.
    const auto veces = [&texto](const std::string& t) {
        int n = 0;
        for (std::size_t i = texto.find(t); i != std::string::npos; i = texto.find(t, i + 1)) ++n;
        return n;
    };
    // Two means the heading itself and its entry in the index. One would be an index left without
    // its entries; more would be an entry written twice.
    EXPECT_EQ(veces("Edad por sexo"), 2) << texto;
    EXPECT_EQ(veces("Estado civil"), 2) << texto;
    // The caption was given without a number: "Tabla 1: " is put before it by the document, and
    // the index must repeat it complete.
    EXPECT_EQ(veces("Tabla 1: Sexo de los entrevistados"), 2) << texto;
    EXPECT_EQ(texto.find("no val pa res"), std::string::npos) << texto;
}

// The demo's banner table and a chart in the results in Word and in Excel
// mode, as a client reads them: every heading, label and figure on a page,
// the chart within the page, the next block under the picture.
TEST_F(ConversionTest, TheResultsInWordAndExcelModeHoldTheBannerTableWholeAndTheChart) {
    if (const std::string falta = lo::FaltaPrograma({"soffice", "pdftotext", "pdfinfo", "pdftoppm"}); !falta.empty())
        GTEST_SKIP() << "falta " << falta;
    FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta_));
    std::string grafico;
    files::ReadWholeFile(RutaDatosFuente() + "/../tests/output/data/grafico.png", grafico);
    // Without the picture, the checks on the chart would fail far from the cause, so the test
    // stops here.
    ASSERT_FALSE(grafico.empty());
    std::vector<std::string> ficheros;
    // The same blocks are written once per mode, each time into a new document, so both files must
    // hold the same content. They are converted together after the loop.
    for (const ModoResultados modo : {ModoResultados::Word, ModoResultados::Excel}) {
        EscribirIniCadena("Office", "ModoEditResult", modo == ModoResultados::Word ? "1" : "2");
        DocumentoResultados d;
        d.FijarModoOffice(modo);
        d.AbrirBloque(1);
        d.AgregarTitulo("Satisfacción y marcas");
        d.AgregarTabla(Banner(), "Satisfacción y marcas # Sexo, edad, región", false, "T");
        d.CerrarBloque();
        d.AbrirBloque(0);
        d.AgregarImagenTitulada("Gráfico de la satisfacción", grafico);
        d.CerrarBloque();
        d.AbrirBloque(0);
        d.AgregarTitulo("Después del gráfico");
        d.CerrarBloque();
        // The rows can be examined directly only in Excel mode, so the block is entered when there
        // is a workbook; the Word file is judged by its PDF alone.
        if (const TMsExcel* x = d.Office()->Excel()) {
            // The title after the picture stands below the row the picture covers.
            const HojaExcel& h = *x->HojaActual();
            ASSERT_EQ(h.imagenes.size(), 1u);
            // Rows count from 1, so 0 means that the title was not found. Only the first column is
            // searched.
            int filaTitulo = 0;
            for (int f = 1; f <= static_cast<int>(h.filas.size()); ++f)
                if (const CeldaExcel* c = h.Celda(f, 1); c && c->texto == "Después del gráfico") filaTitulo = f;
            EXPECT_GT(filaTitulo, h.imagenes[0].fila);
        }
        ficheros.push_back(Ruta(modo == ModoResultados::Word ? "resultados-word" : "resultados-excel"));
        ASSERT_TRUE(d.Office()->GuardarComo(ficheros.back()));
        // GuardarComo took the name without extension, but the converter needs the real file name,
        // so it is completed after saving.
        ficheros.back() += modo == ModoResultados::Word ? ".docx" : ".xlsx";
    }
    FijarCarpetaTemporal("");
    if (!Convertir(ficheros)) return;
    const std::string pdfs = carpeta_;
    const RejillaTexto g = Banner();
    for (const std::string& f : ficheros) {
        const std::string pdf = lo::Pdf(f, pdfs);
        // Cells are compared word by word and not as whole texts, because a narrow column may
        // break a label over several lines of the page. A set is enough: what matters is that each
        // word appears, not how often.
        const std::set<std::string> palabras = lo::Palabras(pdf);
        for (int r = 0; r < g.Filas(); ++r)
            for (int c = 0; c < g.Columnas(); ++c)
                for (const std::string& l : LineasCelda(g.Celda(c, r))) {
                    // Reading through the stream splits the line at blanks and skips empty cells,
                    // which give no word to look for.
                    std::istringstream s(l);
                    for (std::string p; s >> p;) EXPECT_TRUE(palabras.count(p)) << f << ": «" << p << "»\n" << lo::Texto(pdf);
                }
        const std::string texto = lo::Texto(pdf);
        EXPECT_NE(texto.find("Gráfico de la satisfacción"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Después del gráfico"), std::string::npos) << texto;
        // The chart is drawn: some page holds much ink.
        const std::vector<double> tinta = lo::Tinta(pdf, pdfs);
        // One page over the threshold is enough, since the picture stands on a single page and the
        // others may hold only text.
        EXPECT_TRUE(std::any_of(tinta.begin(), tinta.end(), [](double t) { return t > 0.04; })) << f;
    }
}

}  // namespace
