// One workbook, one document and one presentation converted to PDF by
// LibreOffice headless: each opens with its pages and texts. Skipped, naming
// the program, where LibreOffice or poppler's tools are missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../output/OfficePrueba.h"
#include "output/DocumentoResultados.h"
#include "output/ResultadosOffice.h"
#include "platform/TempFolder.h"
#include "study/ProgramSettings.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"

namespace {

class ConversionTest : public OfficePrueba {
protected:
    static bool Hay(const std::string& programa) {
        int estado = 0;
        Salida("command -v " + programa, &estado);
        return estado == 0;
    }
    // The PDF's page count and text; false when LibreOffice did not convert it.
    bool Convertir(const std::string& fichero, int& paginas, std::string& texto) {
        int estado = 0;
        const std::string perfil = carpeta_ + "/perfil";
        const std::string salida = Salida("soffice -env:UserInstallation=file://" + perfil +
                                              " --headless --convert-to pdf --outdir '" + carpeta_ + "' '" + fichero + "'",
                                          &estado);
        const std::string pdf = fichero.substr(0, fichero.rfind('.')) + ".pdf";
        EXPECT_EQ(estado, 0) << salida;
        if (!files::FileExists(pdf)) {
            ADD_FAILURE() << "sin PDF: " << salida;
            return false;
        }
        const std::string info = Salida("pdfinfo '" + pdf + "'");
        const std::size_t i = info.find("Pages:");
        paginas = i == std::string::npos ? 0 : std::stoi(info.substr(i + 6));
        texto = Salida("pdftotext '" + pdf + "' -");
        return true;
    }
};

TEST_F(ConversionTest, LibreOfficeOpensEachKindWithItsPagesAndTexts) {
    for (const char* programa : {"soffice", "pdfinfo", "pdftotext"})
        if (!Hay(programa)) GTEST_SKIP() << "falta " << programa;
    const RejillaTexto g = Rejilla({{"", "Total", "Hombres"}, {"Sí", "12,5", "7"}, {"No", "87,5", "9"}}, 1, 1);

    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    ASSERT_TRUE(x.EscribirRejilla(g, 0));
    ASSERT_TRUE(x.GuardarLibro(Ruta("libro.xlsx")));
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    w.EscribirEncabezado("Edad por sexo");
    ASSERT_TRUE(w.EscribirRejilla(g));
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
    const std::vector<Caso> casos = {
        {"libro.xlsx", 1, {"Total", "Hombres", "12.5", "87.5"}},
        {"documento.docx", 2, {"Edad por sexo", "Hombres", "87,5", "Segunda página"}},
        {"presentacion.pptx", 2, {"Edad por sexo", "Hombres", "87,5", "Segunda diapositiva"}},
    };
    for (const Caso& c : casos) {
        int paginas = 0;
        std::string texto;
        if (!Convertir(Ruta(c.fichero), paginas, texto)) continue;
        EXPECT_EQ(paginas, c.paginas) << c.fichero;
        for (const std::string& t : c.textos) EXPECT_NE(texto.find(t), std::string::npos) << c.fichero << ": " << t;
    }
}

// The results in Word mode with both indexes: the headings and the table
// captions show twice, in the text and in the entries of the indexes.
TEST_F(ConversionTest, TheResultsIndexesShowTheirEntries) {
    for (const char* programa : {"soffice", "pdftotext"})
        if (!Hay(programa)) GTEST_SKIP() << "falta " << programa;
    FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta_));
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
        ASSERT_TRUE(d.Office()->GuardarComo(Ruta("resultados")));
    }
    FijarCarpetaTemporal("");
    int paginas = 0;
    std::string texto;
    if (!Convertir(Ruta("resultados.docx"), paginas, texto)) return;
    const auto veces = [&texto](const std::string& t) {
        int n = 0;
        for (std::size_t i = texto.find(t); i != std::string::npos; i = texto.find(t, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(veces("Edad por sexo"), 2) << texto;
    EXPECT_EQ(veces("Estado civil"), 2) << texto;
    EXPECT_EQ(veces("Tabla 1: Sexo de los entrevistados"), 2) << texto;
    EXPECT_EQ(texto.find("no val pa res"), std::string::npos) << texto;
}

}  // namespace
