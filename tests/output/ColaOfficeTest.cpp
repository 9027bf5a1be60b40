/*
 * Queues tables and pictures, exports them to Word, Excel or PowerPoint and checks the files made,
 * the progress and warning texts, and a text dump of the document that Leer returns. The queue,
 * the list of created files, the output folder and the Word session are reached through free
 * functions and outlive a test, so the fixture resets what a test may leave behind. Checks that
 * need no dump stand before OMITIR_SIN_LECTOR, those on the dump after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/ColaOffice.h"
#include "output/office/MsWord.h"

namespace {

class ColaOfficeTest : public OfficePrueba {
protected:
    // The base is set up first and torn down last, so the resets of this class run while the
    // base's environment still stands.
    void SetUp() override {
        OfficePrueba::SetUp();
        AsignarCarpetaOffice(carpeta_ + "/");
        IniciarColaOffice();
        VaciarFicherosCreados();
        // The function returns a reference, so the switch is set by assignment. It starts off, and
        // a test that counts calls of the shower must turn it on.
        MostrarFicherosCreados() = false;
    }
    void TearDown() override {
        // A session left open would make the next test's Word export go into its document instead
        // of into files.
        CerrarSesionWord(false);
        IniciarColaOffice();
        VaciarFicherosCreados();
        // The installed lambdas capture a local counter by reference. They must be gone before
        // another test exports, or the call would write to a dead variable.
        InstalarMostradorFicherosCreados(nullptr);
        OfficePrueba::TearDown();
    }
    // The letters before a text are cell marks and don't reach the document: "NFTotal" reads back
    // as "Total" and "CFSí" as "Sí".
    static RejillaTexto Tabla(const std::string& celda) {
        return Rejilla({{"", "NFTotal"}, {"CFSí", celda}}, 1, 1);
    }
    // Keeps the order of the list, so comparing with a vector also checks which document came
    // first.
    static std::vector<std::string> Nombres() {
        std::vector<std::string> n;
        for (const FicheroCreado& f : FicherosCreados()) n.push_back(f.nombre);
        return n;
    }
    // Compares the whole text, so a message that only contains the wanted words doesn't count.
    bool HayProgreso(const std::string& texto) const {
        return std::any_of(shell_.Progreso().begin(), shell_.Progreso().end(),
                           [&](const ProgresoGrabado& p) { return p.texto == texto; });
    }
};

TEST(ColaOfficeNombres, TitlesGiveOneSafeFileNameComponent) {
    struct Caso {
        const char* titulo;
        const char* nombre;
    };
    // With a bracketed part, that part goes first in parentheses, then what follows the "#", then
    // what precedes it. Without one, the whole title is kept and the part before the "#" is added
    // again: "a/b # c\d" gives "ab_#_c_d" and then "ab". A title that leaves nothing usable
    // becomes "Tabla".
    const Caso casos[] = {
        {"Edad # Sexo [Total]", "(Total)_Sexo_Edad"},
        {"Edad # Sexo", "Edad_#_Sexo_Edad"},
        {"Edad", "Edad"},
        {"Satisfacción, marcas # Sexo, edad", "Satisfacción_marcas_#_Sexo_edad_Satisfacción_marcas"},
        {"a/b # c\\d", "ab_#_c_d_ab"},
        {"..", "Tabla"},
        {"", "Tabla"},
    };
    for (const Caso& c : casos) EXPECT_EQ(NombreTablaOffice(c.titulo), c.nombre) << c.titulo;
}

TEST_F(ColaOfficeTest, TheCountIsTheTablesOrElseThePictures) {
    EncolarGraficoOffice("Barras", Imagen(), "", false, 1);
    EncolarGraficoOffice("Barras", Imagen(), "", false, 1);
    EXPECT_EQ(NumeroElementosColaOffice(), 2);
    // The two pictures are still queued here, yet the count is 3 and not 5: once there are tables,
    // pictures don't count.
    for (int i = 0; i < 3; ++i) EncolarTablaOffice(Tabla("1"), "T", "", i, "", "");
    EXPECT_EQ(NumeroElementosColaOffice(), 3);
    IniciarColaOffice();
    EXPECT_EQ(NumeroElementosColaOffice(), 0);
}

TEST_F(ColaOfficeTest, ConsecutiveKeysShareADocumentSavedUnderTheLastEntrysName) {
    EncolarTablaOffice(Tabla("1"), "Edad # Sexo [Total]", "Primera", 7, "debajo", "encima");
    EncolarTablaOffice(Tabla("2"), "Edad # Zona [Total]", "Segunda", 7, "", "");
    EncolarTablaOffice(Tabla("3"), "Edad # Sexo [Total]", "Tercera", 9, "", "");
    // These files take the plain name and the number 1, so the third table's document must move on
    // to "_2". The first table has the same title but needs no number, since its document is named
    // after the second table.
    std::ofstream(Ruta("(Total)_Sexo_Edad.docx")) << "x";
    std::ofstream(Ruta("(Total)_Sexo_Edad_1.docx")) << "x";
    int mostrado = 0;
    InstalarMostradorFicherosCreados([&] { ++mostrado; });
    MostrarFicherosCreados() = true;
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
    // Two documents are saved, but the shower runs once for the whole export.
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(NumeroExportacion(), 0);
    EXPECT_EQ(NumeroElementosColaOffice(), 0);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"(Total)_Zona_Edad.docx", "(Total)_Sexo_Edad_2.docx"}));
    EXPECT_TRUE(HayProgreso("Procesando..."));
    EXPECT_TRUE(HayProgreso("Exportando tablas 1"));
    EXPECT_TRUE(HayProgreso("Tabla exportada ((Total)_Sexo_Edad_2)"));
    const std::string s = Leer("docx", Ruta("(Total)_Zona_Edad.docx"));
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("'Primera'"), std::string::npos) << s;
    EXPECT_NE(s.find("'encima'"), std::string::npos) << s;
    EXPECT_NE(s.find("  Sí | 1"), std::string::npos) << s;
    // The break stands between the two tables that share key 7. The table with key 9 opened
    // another document, so its text must not turn up in this one.
    EXPECT_NE(s.find("salto"), std::string::npos) << s;
    EXPECT_NE(s.find("  Sí | 2"), std::string::npos) << s;
    EXPECT_EQ(s.find("Tercera"), std::string::npos) << s;
}

TEST_F(ColaOfficeTest, AnExcelTextAboveLeavesTheFirstRowEmptyAndGoesToTheCentreHeader) {
    EncolarTablaOffice(Tabla("5"), "Edad", "Hoja edad", 1, "Pie de tabla", "Cabecera de tabla");
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Excel));
    // An ASSERT, because the test goes on to read element 0, which must exist.
    ASSERT_EQ(FicherosCreados().size(), 1u);
    EXPECT_EQ(AplicacionFicherosCreados(), AplicacionOffice::Excel);
    const std::string s = Leer("xlsx", FicherosCreados()[0].ruta);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("cabecera |Cabecera de tabla|"), std::string::npos) << s;
    EXPECT_NE(s.find("pie |Pie de tabla|"), std::string::npos) << s;
    EXPECT_NE(s.find("B2 str 'Total'"), std::string::npos) << s;
    // The blank after B1 keeps the search from matching cells such as B10.
    EXPECT_EQ(s.find("B1 "), std::string::npos) << s;
}

TEST_F(ColaOfficeTest, IntoAnOpenDocumentNothingIsSavedOrListed) {
    int estado = 0;
    ASSERT_TRUE(IniciarSesionWord("", estado));
    // Keys 3 and 4 would give two documents when saving to files. With a session open both tables
    // go into its document, with a break between them.
    EncolarTablaOffice(Tabla("1"), "Edad", "Uno", 3, "", "");
    EncolarTablaOffice(Tabla("2"), "Edad", "Dos", 4, "", "");
    int mostrado = 0;
    InstalarMostradorFicherosCreados([&] { ++mostrado; });
    MostrarFicherosCreados() = true;
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
    EXPECT_EQ(mostrado, 0);
    EXPECT_TRUE(FicherosCreados().empty());
    // Must come before the test saves the session's document itself, since that file lands in the
    // same folder.
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_));
    const std::string documento = Ruta("sesion.docx");
    ASSERT_TRUE(SesionWord()->GuardarDocumento(documento));
    const std::string s = Leer("docx", documento);
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s.find("salto"), s.rfind("salto")) << s;  // one break: between the two tables only
    EXPECT_LT(s.find("'Uno'"), s.find("salto")) << s;
    // Also fails when there is no break at all: find then returns npos, the largest value, which
    // can't be less than the place of 'Dos'.
    EXPECT_LT(s.find("salto"), s.find("'Dos'")) << s;
}

TEST_F(ColaOfficeTest, AFolderThatTakesNoFileIsNamedAndThePicturesAreStillCleanedUp) {
    // A plain file where the folder should be: no one, root included, writes into it.
    const std::string cerrada = Ruta("cerrada");
    std::ofstream(cerrada) << "x";
    AsignarCarpetaOffice(cerrada + "/");
    const std::string imagen = Ruta("grafico.png");
    // The entry is queued with true, which lets the export delete the picture, so it gets a copy
    // and the shared test picture survives.
    std::filesystem::copy_file(Imagen(), imagen);
    EncolarTablaOffice(Tabla("1"), "Edad", "", 1, "", "");
    EncolarGraficoOffice("Barras", imagen, "Título", true, 1);
    EXPECT_FALSE(ExportarColaOffice(AplicacionOffice::PowerPoint));
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_NE(shell_.Avisos()[0].texto.find(cerrada), std::string::npos) << shell_.Avisos()[0].texto;
    EXPECT_NE(shell_.Avisos()[0].texto.find("exportar Edad:"), std::string::npos) << shell_.Avisos()[0].texto;
    EXPECT_EQ(shell_.Avisos()[0].titulo, "MS Office");
    EXPECT_TRUE(FicherosCreados().empty());
    // A failed export empties the queue too, so the entries are not tried again by the next one.
    EXPECT_EQ(NumeroElementosColaOffice(), 0);
    EXPECT_FALSE(std::filesystem::exists(imagen));
}

TEST_F(ColaOfficeTest, PicturesOfOneKeyFollowEachOtherInOneDocument) {
    EncolarGraficoOffice("Barras", Imagen(), "Uno", false, 2);
    EncolarGraficoOffice("Barras", Imagen(), "Dos", false, 2);
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
    EXPECT_EQ(Nombres(), std::vector<std::string>{"Barras.docx"});
    EXPECT_TRUE(HayProgreso("Imagen exportada (Barras)"));
    // Queued with false, the picture file belongs to the caller and stays on disk after the
    // export.
    EXPECT_TRUE(std::filesystem::exists(Imagen()));
    const std::string s = Leer("docx", FicherosCreados()[0].ruta);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("imagenes 2"), std::string::npos) << s;
    EXPECT_EQ(s.find("salto"), std::string::npos) << s;
}

// A picture that does not read is skipped and named at the end; a document
// left with nothing is not saved. In Excel each caption stands in the cell
// above its picture, the picture scaled to the printed page and the next
// caption below the rows it covers.
TEST_F(ColaOfficeTest, PicturesThatDoNotReadAreNamedAndExcelCaptionsStandAboveTheirPictures) {
    const std::string grafico = RutaDatosPrueba() + "/grafico.png";
    std::ofstream(Ruta("roto.png")) << "no es un PNG";
    EncolarGraficoOffice("Barras", grafico, "Uno", false, 2);
    EncolarGraficoOffice("Barras", Ruta("roto.png"), "Dos", false, 2);
    EncolarGraficoOffice("Barras", grafico, "Tres", false, 2);
    EncolarGraficoOffice("Tartas", Ruta("roto.png"), "Cuatro", false, 3);
    // One unreadable picture is enough for false, even though a workbook is saved. Both failures
    // are gathered into a single warning.
    EXPECT_FALSE(ExportarColaOffice(AplicacionOffice::Excel));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    const std::string aviso = shell_.Avisos()[0].texto;
    EXPECT_NE(aviso.find("Barras: La imagen no es un PNG: " + Ruta("roto.png")), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("Tartas: "), std::string::npos) << aviso;
    EXPECT_EQ(Nombres(), std::vector<std::string>{"Barras.xlsx"});
    const std::string s = Leer("xlsx", FicherosCreados()[0].ruta);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("A1 str 'Uno'"), std::string::npos) << s;
    // 'Uno' takes row 1 and its picture row 2, so the next caption lands in row 3. The skipped
    // 'Dos' leaves no gap.
    EXPECT_NE(s.find("A3 str 'Tres'"), std::string::npos) << s;
    EXPECT_EQ(s.find("'Dos'"), std::string::npos) << s;
    EXPECT_NE(s.find("alto 2 301.0"), std::string::npos) << s;
    EXPECT_NE(s.find("alto 4 301.0"), std::string::npos) << s;
    // 900 x 540 pixels (675 x 405 points) fit the page's 494 points of width.
    const std::string p = Leer("pagina", FicherosCreados()[0].ruta);
    // The scale is 494 / 675, so the height becomes 405 x 494 / 675 = 296.4, shown as 296. That
    // fits within the 301.0 given to rows 2 and 4.
    EXPECT_EQ(p,
              "hoja Hoja1 portrait ajuste 1 0\n"
              "imagen fila 2\n"
              "imagen fila 4\n"
              "tamano 494 296\n"
              "tamano 494 296\n");
}

// A queued cell keeps its lines, the "¬" a window writes for them too:
// Excel takes each figure as a number of its own row.
TEST_F(ColaOfficeTest, AQueuedCellsLinesReachExcelAsNumbersOfTheirOwn) {
    // The literal is split after \xAC because a hex escape takes in every hex digit that follows,
    // and "35" would be read as part of it. The two bytes are "¬" in UTF-8.
    EncolarTablaOffice(Rejilla({{"", "NFTotal", "NFSí"}, {"CFBase\rMuestra", "NDF980\r1013", "DF12\xC2\xAC" "35%"}}, 1, 1),
                       "Edad", "Edad", 1, "", "");
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Excel));
    const std::string s = Leer("xlsx", FicherosCreados()[0].ruta);
    OMITIR_SIN_LECTOR();
    // The two-line row spreads over sheet rows 2 and 3. The letters before 980 and 12 are dropped,
    // and 35% becomes the number 0.35.
    for (const char* celda : {"A2 str 'Base'", "A3 str 'Muestra'", "B2 int 980", "B3 int 1013", "C2 int 12", "C3 float 0.35"})
        EXPECT_NE(s.find(celda), std::string::npos) << celda << "\n" << s;
}

}  // namespace
