/*
 * Sends grids and pictures to Excel, Word and PowerPoint, with and without an open session, and
 * checks the files and messages that result. Without a session each sending becomes a document of
 * its own, saved and handed to the document opener. With one open, the sendings gather in it, and
 * the file reaches the opener when the session is closed with true. The fixture replaces the
 * opener with one that only records paths, so the order and number of openings can be checked.
 * Folders, template, sessions and callbacks are set through free functions and outlast a test
 * object, so whatever a test changes has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/MsExcel.h"
#include "output/office/SesionesOffice.h"
#include "platform/TempFolder.h"
#include "study/EstudioActual.h"
#include <sys/stat.h>

namespace {

class SesionesOfficeTest : public OfficePrueba {
protected:
    void SetUp() override {
        OfficePrueba::SetUp();
        // The folder in force is kept before it is replaced, so that TearDown can put it back.
        anterior_ = CarpetaTemporal();
        FijarCarpetaTemporal(carpeta_ + "/temporal/");
        std::filesystem::create_directory(carpeta_ + "/temporal");
        AsignarCarpetaOffice(carpeta_ + "/");
        // Installing an opener returns the one it replaces, which is kept for TearDown. The lambda
        // holds this, so it must not stay installed once the fixture is destroyed. Returning true
        // reports the document as opened.
        abridor_ = InstalarAbridorDocumentos([this](const std::string& ruta) {
            abiertos_.push_back(ruta);
            return true;
        });
    }
    void TearDown() override {
        // Sessions go first, while the folders and the recording opener they might use are still
        // in place.
        CerrarSesionWord(false);
        CerrarSesionExcel(false);
        CerrarSesionPowerPoint(false);
        // The callbacks that tests install here capture local strings by reference. Those strings
        // are gone when the test body ends, so no callback may be left for the next test.
        InstalarPeticionFicheroOffice(nullptr);
        InstalarAbridorDocumentos(abridor_);
        FijarCarpetaTemporal(anterior_);
        OfficePrueba::TearDown();
    }
    // One fixed column and two fixed rows over a 6 x 7 body; cell texts "c<col>f<row>".
    static RejillaTexto Tabla() {
        // The arguments are columns, rows, fixed columns and fixed rows, the columns first. Each
        // text names its own position, so a cell that ends up in the wrong place shows where it
        // came from.
        RejillaTexto g(6, 7, 1, 2);
        for (int c = 0; c < 6; ++c)
            for (int f = 0; f < 7; ++f) g.PonerCelda(c, f, "c" + std::to_string(c) + "f" + std::to_string(f));
        return g;
    }
    static std::string Bytes(const std::string& fichero) {
        std::string b;
        files::ReadWholeFile(fichero, b);
        return b;
    }
    static std::string Grafico() { return Bytes(RutaDatosPrueba() + "/grafico.png"); }
    // The folder is created empty for each test, so anything in it was left by the sending under
    // test.
    bool TemporalVacia() const { return std::filesystem::is_empty(carpeta_ + "/temporal"); }
    // All four bounds are inclusive and the column comes before the row: Bloque(3, 4, 5, 6) is
    // three columns by three rows, and equal corners make a single cell.
    static SeleccionRejilla Bloque(int izquierda, int arriba, int derecha, int abajo) {
        SeleccionRejilla s;
        s.izquierda = izquierda;
        s.arriba = arriba;
        s.derecha = derecha;
        s.abajo = abajo;
        return s;
    }
    std::vector<std::string> abiertos_;
    AbridorDocumentos abridor_;
    std::string anterior_;
};

TEST_F(SesionesOfficeTest, TheWorkGridHoldsTheCornerTheFixedCellsAndTheBlock) {
    // One fixed column and three selected ones make 4; two fixed rows and three selected ones make
    // 5. Source rows 2 and 3 lie between the fixed rows and the block and are left out, so source
    // row 4 becomes row 2 of the result.
    const RejillaTexto g = RejillaSeleccionOffice(Tabla(), Bloque(3, 4, 5, 6), false, AplicacionOffice::Excel);
    ASSERT_EQ(g.Columnas(), 4);
    ASSERT_EQ(g.Filas(), 5);
    EXPECT_EQ(g.columnasFijas, 1);
    EXPECT_EQ(g.filasFijas, 2);
    const std::vector<std::string> columnas{"c0", "c3", "c4", "c5"};
    const std::vector<std::string> filas{"f0", "f1", "f4", "f5", "f6"};
    for (int c = 0; c < 4; ++c)
        for (int f = 0; f < 5; ++f) EXPECT_EQ(g.Celda(c, f), columnas[c] + filas[f]);
}

TEST_F(SesionesOfficeTest, PrefixesAndLineBreaksTurnAsEachApplicationTakesThem) {
    struct Caso {
        const char* texto;
        AplicacionOffice aplicacion;
        bool prefijos;
        const char* esperado;
    };
    // A carriage return inside a cell becomes a line feed for Excel, the two-byte sign ¬ for Word
    // and a blank for PowerPoint. The expected Word text is split into two literals because a
    // hexadecimal escape takes every hexadecimal digit that follows, and the d of "dos" would be
    // read as part of it. With the flag false the prefix stays in the text.
    const Caso casos[] = {
        {"NDF12,5", AplicacionOffice::Excel, true, "12,5"},
        {"NDF12,5", AplicacionOffice::Excel, false, "NDF12,5"},
        {"Frecuencia", AplicacionOffice::Word, true, "Frecuencia"},
        {"Mujeres Fumadoras", AplicacionOffice::Word, true, "Mujeres Fumadoras"},
        {"Fumadores", AplicacionOffice::PowerPoint, true, "umadores"},
        {"CT0000FFFTotal", AplicacionOffice::Excel, true, "Total"},
        {"DFuno\rdos", AplicacionOffice::Excel, true, "uno\ndos"},
        {"DFuno\rdos", AplicacionOffice::Word, true, "uno\xC2\xAC" "dos"},
        {"DFuno\rdos", AplicacionOffice::PowerPoint, true, "uno dos"},
    };
    for (const Caso& c : casos) {
        // With no fixed cells and the whole grid selected, the result has the same coordinates as
        // the source, so cell (1, 1) can be compared directly.
        RejillaTexto r(2, 2, 0, 0);
        r.PonerCelda(1, 1, c.texto);
        const RejillaTexto g = RejillaSeleccionOffice(r, Bloque(0, 0, 1, 1), c.prefijos, c.aplicacion);
        EXPECT_EQ(g.Celda(1, 1), c.esperado) << c.texto;
    }
}

TEST_F(SesionesOfficeTest, ASingleCellIsRefusedWithTheApplicationsCaption) {
    // Both corners are column 2, row 3, which makes one cell. The refusal must come before any
    // document is made, hence the check that nothing was opened.
    EXPECT_FALSE(CopiarSeleccionAPowerPoint(Tabla(), Bloque(2, 3, 2, 3), true));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "Ha de seleccionar un conjunto de celdas");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "MS PowerPoint");
    EXPECT_TRUE(abiertos_.empty());
}

TEST_F(SesionesOfficeTest, WithoutAnOpenWorkbookACopyIsSavedInTheOfficeFolderAndOpened) {
    RejillaTexto r = Rejilla({{"", "NFTotal"}, {"CFHombres", "12"}, {"CFMujeres", "30"}}, 1, 1);
    // Only column 1, rows 1 and 2, is selected, yet the fixed row and column travel with it:
    // "Total" is expected at B1 and "Hombres" at A2.
    ASSERT_TRUE(CopiarSeleccionAExcel(r, Bloque(1, 1, 1, 2), true));
    ASSERT_EQ(abiertos_.size(), 1u);
    EXPECT_EQ(std::filesystem::path(abiertos_[0]).parent_path(), std::filesystem::path(carpeta_));
    EXPECT_EQ(std::filesystem::path(abiertos_[0]).extension(), ".xlsx");
    // The same copy is sent again on purpose: it must get a file name of its own and leave the
    // first document, which the user may still have open, as it was.
    ASSERT_TRUE(CopiarSeleccionAExcel(r, Bloque(1, 1, 1, 2), true));
    ASSERT_EQ(abiertos_.size(), 2u);
    EXPECT_NE(abiertos_[0], abiertos_[1]);
    const std::string s = Leer("xlsx", abiertos_[0]);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("B1 str 'Total' negrita"), std::string::npos) << s;
    EXPECT_NE(s.find("A2 str 'Hombres' negrita"), std::string::npos) << s;
    EXPECT_NE(s.find("B3 int 30"), std::string::npos) << s;
}

TEST_F(SesionesOfficeTest, AnOpenWorkbookTakesEachCopyBelowTheLastAndIsSavedWhenClosed) {
    int estado = -1;
    ASSERT_TRUE(IniciarSesionExcel("", estado));
    EXPECT_EQ(estado, kSesionIniciada);
    EXPECT_TRUE(ExcelDisponible());
    // A second start is refused with its own state and does not disturb the open session, which
    // takes the copies below.
    EXPECT_FALSE(IniciarSesionExcel("", estado));
    EXPECT_EQ(estado, kSesionYaAbierta);
    EXPECT_EQ(MensajeSesionOffice(AplicacionOffice::Excel, estado), "Ya existe una sesión abierta");
    // These two rows fill 1 and 2, row 3 stays blank and the next copy starts at row 4. The
    // picture is sent between two text copies so that the last one has to clear the rows the
    // picture covers.
    ASSERT_TRUE(CopiarSeleccionAExcel(Rejilla({{"a", "b"}, {"c", "d"}}, 0, 0), Bloque(0, 0, 1, 1), false));
    ASSERT_TRUE(CopiarSeleccionAExcel(Rejilla({{"x", "y"}}, 0, 0), Bloque(0, 0, 1, 0), false));
    ASSERT_TRUE(EnviarPngAOffice(AplicacionOffice::Excel, {Grafico()}, {}));
    ASSERT_TRUE(CopiarSeleccionAExcel(Rejilla({{"z", "w"}}, 0, 0), Bloque(0, 0, 1, 0), false));
    // While the session is open nothing goes to the opener; the only opening comes from the close.
    EXPECT_TRUE(abiertos_.empty());
    const std::string libro = Ruta("sesion.xlsx");
    // The workbook was started without a file, so closing it has to ask for a name. The callback
    // must be installed before the close.
    InstalarPeticionFicheroOffice([&](AplicacionOffice a) {
        EXPECT_EQ(a, AplicacionOffice::Excel);
        return libro;
    });
    CerrarSesionExcel(true);
    EXPECT_FALSE(ExcelDisponible());
    EXPECT_EQ(abiertos_, std::vector<std::string>{libro});
    const std::string s = Leer("xlsx", libro);
    OMITIR_SIN_LECTOR();
    // Nothing is written over: each copy one row below the last, the picture's rows included.
    for (const char* celda : {"A1 str 'a'", "B1 str 'b'", "A2 str 'c'", "B2 str 'd'", "A4 str 'x'", "B4 str 'y'"})
        EXPECT_NE(s.find(celda), std::string::npos) << celda << "\n" << s;
    const std::size_t z = s.find(" str 'z'");
    ASSERT_NE(z, std::string::npos) << s;
    // Stepping two past the line break before the match skips the break and the one-letter column,
    // leaving the row number for stoi: "A12 str 'z'" gives 12. Row 4 holds x and y and row 5 is
    // the blank one under them, so z must be further down.
    EXPECT_GT(std::stoi(s.substr(s.rfind('\n', z) + 2)), 5) << s;
    EXPECT_NE(s.find("imagenes 1"), std::string::npos) << s;
}

TEST_F(SesionesOfficeTest, WithATemplateTheCopyGoesToANewSheetLeftCurrent) {
    // The template is built with the program's own writer: one sheet, "Portada", with a text at A1
    // that must still be there after the copy.
    TMsExcel plantilla;
    ASSERT_TRUE(plantilla.CrearLibro());
    plantilla.NombrarHoja("Portada");
    plantilla.PonerCelda(1, 1, "Informe");
    ASSERT_TRUE(plantilla.GuardarLibro(Ruta("plantilla.xlsx")));
    AsignarPlantillaExcel(Ruta("plantilla.xlsx"));
    // The result is kept and not asserted at once. A failed ASSERT leaves the test immediately,
    // and the template would then remain set for the tests that follow.
    const bool copiada = CopiarSeleccionAExcel(Rejilla({{"a", "b"}, {"c", "d"}}, 0, 0), Bloque(0, 0, 1, 1), false);
    AsignarPlantillaExcel("");
    ASSERT_TRUE(copiada) << (shell_.Avisos().empty() ? std::string() : shell_.Avisos().back().texto);
    ASSERT_EQ(abiertos_.size(), 1u);
    const std::string s = Leer("xlsx", abiertos_[0]);
    OMITIR_SIN_LECTOR();
    // The new sheet is current and holds the copy; the template's sheet keeps its own.
    const std::size_t portada = s.find("hoja Portada");
    ASSERT_NE(portada, std::string::npos) << s;
    // The reader lists the new sheet ahead of "Portada", so the text before that heading covers
    // the active sheet's name and the new sheet's cells, and the template's cells cannot satisfy
    // the checks by mistake.
    const std::string nueva = s.substr(0, portada);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with these two lines.
    EXPECT_EQ(nueva.rfind("activa Hoja1\nhoja Hoja1\n", 0), 0u) << s;
    for (const char* celda : {"A1 str 'a'", "B1 str 'b'", "A2 str 'c'", "B2 str 'd'"})
        EXPECT_NE(nueva.find(celda), std::string::npos) << celda << "\n" << s;
    EXPECT_NE(s.find("A1 str 'Informe'", portada), std::string::npos) << s;
}

TEST_F(SesionesOfficeTest, AFileThatDoesNotOpenLeavesNothingOpen) {
    const std::string malo = Ruta("malo.xlsx");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the session tries to open it.
    std::ofstream(malo) << "no es un libro";
    int estado = -1;
    EXPECT_FALSE(IniciarSesionExcel(malo, estado));
    EXPECT_EQ(estado, kSesionArchivoIncorrecto);
    EXPECT_EQ(MensajeSesionOffice(AplicacionOffice::Excel, estado), "Archivo incorrecto");
    EXPECT_FALSE(ExcelDisponible());
    // A missing file gives the same state as a damaged one, and in both cases no session is left
    // half open.
    EXPECT_FALSE(IniciarSesionWord(Ruta("no-existe.docx"), estado));
    EXPECT_EQ(estado, kSesionArchivoIncorrecto);
    EXPECT_FALSE(WordDisponible());
    EXPECT_EQ(MensajeSesionOffice(AplicacionOffice::Word, kSesionSinAplicacion),
              "No se puede conectar con el objeto Word");
}

TEST_F(SesionesOfficeTest, AnOpenedDocumentGetsTheSendingsOnANewPageAndIsSavedOverItsFile) {
    int estado = -1;
    // The first session only makes the file: a new document, closed with true, is saved under the
    // name the callback gives. The second start can then open it as an existing document.
    ASSERT_TRUE(IniciarSesionWord("", estado));
    const std::string documento = Ruta("informe.docx");
    InstalarPeticionFicheroOffice([&](AplicacionOffice) { return documento; });
    CerrarSesionWord(true);
    ASSERT_EQ(abiertos_.size(), 1u);
    ASSERT_TRUE(IniciarSesionWord(documento, estado));
    // Here the prefix goes and the carriage return ends as a paragraph break inside the cell,
    // which the reader shows as ¶.
    ASSERT_TRUE(CopiarSeleccionAWord(Rejilla({{"", "Total", "No"}, {"Sí", "DFuno\rdos", "3"}}, 1, 1),
                                     Bloque(1, 1, 2, 1), true));
    ASSERT_TRUE(EnviarImagenesAWord({Imagen()}, {"Edad"}));
    // The callback is replaced before the second close because this document already has a file.
    // Being asked for a name at all counts as a failure.
    InstalarPeticionFicheroOffice([](AplicacionOffice) -> std::string {
        ADD_FAILURE() << "a document with a file is not asked for a name";
        return {};
    });
    CerrarSesionWord(true);
    ASSERT_EQ(abiertos_.size(), 2u);
    EXPECT_EQ(abiertos_[1], documento);
    const std::string s = Leer("docx", documento);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("  Sí | uno¶dos | 3"), std::string::npos) << s;
    EXPECT_NE(s.find("salto"), std::string::npos) << s;
    EXPECT_NE(s.find("'Edad'"), std::string::npos) << s;
    EXPECT_NE(s.find("imagenes 1"), std::string::npos) << s;
}

TEST_F(SesionesOfficeTest, AnEmptyPictureListStartsNothing) {
    EXPECT_FALSE(EnviarImagenesAPowerPoint({}, {}));
    EXPECT_FALSE(EnviarImagenesAExcel({}, {}));
    EXPECT_TRUE(abiertos_.empty());
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_ + "/temporal"));
}

TEST_F(SesionesOfficeTest, PicturesReachAPresentationAndTemporaryPictureNamesAreUnique) {
    ASSERT_TRUE(EnviarImagenesAPowerPoint({Imagen(), Imagen()}, {"uno", "dos"}));
    ASSERT_EQ(abiertos_.size(), 1u);
    const std::string a = CrearImagenTemporal();
    // Two calls in a row must give different paths, the second with _1 before the extension.
    const std::string b = CrearImagenTemporal();
    EXPECT_EQ(a, carpeta_ + "/temporal/~temp.png");
    EXPECT_EQ(b, carpeta_ + "/temporal/~temp_1.png");
    const std::string s = Leer("pptx", abiertos_[0]);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("  imagen"), std::string::npos) << s;
    // The captions given with the pictures are not written into the presentation.
    EXPECT_EQ(s.find("uno"), std::string::npos) << s;
}

// A picture that does not read is named in one message and leaves neither
// its caption nor an empty document; the others still go.
TEST_F(SesionesOfficeTest, APictureThatDoesNotReadIsNamedAndNoEmptyDocumentIsOpened) {
    // The only picture is missing, so the document would have nothing in it, not even the caption,
    // and none is opened.
    EXPECT_FALSE(EnviarImagenesAWord({Ruta("no-esta.png")}, {"Edad"}));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_NE(shell_.Avisos()[0].texto.find("no-esta.png"), std::string::npos) << shell_.Avisos()[0].texto;
    EXPECT_EQ(shell_.Avisos()[0].titulo, "MS Word");
    EXPECT_TRUE(abiertos_.empty());

    std::ofstream(Ruta("roto.png")) << "no es un PNG";
    // The result is false as soon as one picture fails, even though the document with the good one
    // is still saved and opened. A caller cannot take false to mean that nothing was made. The
    // blank in the title becomes an underscore in the file name.
    EXPECT_FALSE(EnviarImagenesAWord({Imagen(), Ruta("roto.png")}, {"Bien", "Mal"}, "Graf Edad"));
    // The messages were not cleared, so the count includes the one from the first sending.
    ASSERT_EQ(shell_.Avisos().size(), 2u);
    EXPECT_NE(shell_.Avisos()[1].texto.find("roto.png"), std::string::npos) << shell_.Avisos()[1].texto;
    ASSERT_EQ(abiertos_, std::vector<std::string>{Ruta("Graf_Edad.docx")});
    const std::string s = Leer("docx", abiertos_[0]);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("'Bien'"), std::string::npos) << s;
    EXPECT_EQ(s.find("'Mal'"), std::string::npos) << s;
    EXPECT_NE(s.find("imagenes 1"), std::string::npos) << s;
}

// A chart window's pictures go through files of their own, deleted once sent;
// the document is the user's: in the Office folder, under the chart's name,
// readable by others as the umask allows.
TEST_F(SesionesOfficeTest, PicturesGivenAsBytesArriveAndTheirFilesGo) {
    // Bytes that are not a picture are refused with one message, and the file made for them is
    // deleted on this path too.
    EXPECT_FALSE(EnviarPngAOffice(AplicacionOffice::Excel, {"no es un PNG"}, {"Edad"}, "Graf Edad"));
    EXPECT_TRUE(abiertos_.empty());
    EXPECT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_TRUE(TemporalVacia());

    // The mask is fixed so that the expected mode does not depend on who runs the test: 0666
    // without the bits of 022 is 0644.
    const mode_t mascara = ::umask(022);
    ASSERT_TRUE(EnviarPngAOffice(AplicacionOffice::PowerPoint, {Grafico()}, {"Edad"}, "Graf Edad, sexo"));
    ::umask(mascara);
    // The comma and the blank after it give a single underscore in the file name.
    ASSERT_EQ(abiertos_, std::vector<std::string>{Ruta("Graf_Edad_sexo.pptx")});
    EXPECT_TRUE(TemporalVacia());
    struct stat st {};
    ASSERT_EQ(::stat(abiertos_[0].c_str(), &st), 0);
    // A file made as private to its owner, with mode 0600 as mkstemp does, and then moved into
    // place would fail here.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    const std::string s = Leer("pptx", abiertos_[0]);
    OMITIR_SIN_LECTOR();
    EXPECT_NE(s.find("  imagen"), std::string::npos) << s;
}

TEST_F(SesionesOfficeTest, WithoutAnOfficeFolderDocumentsGoToTheStudysFolder) {
    // With the Office folder empty, the folder is taken from the path of the study's file. Only
    // the directory is created; the study file itself need not exist.
    AsignarCarpetaOffice("");
    std::filesystem::create_directory(carpeta_ + "/estudio");
    EstudioActual().NombreFichero = carpeta_ + "/estudio/demo.kcx";
    EXPECT_EQ(CarpetaDocumentosOffice(), carpeta_ + "/estudio/");
    ASSERT_TRUE(CopiarSeleccionAWord(Tabla(), Bloque(1, 2, 3, 4), false, "Edad # Sexo"));
    ASSERT_EQ(abiertos_.size(), 1u);
    // Blanks become underscores while the # is kept.
    EXPECT_EQ(abiertos_[0], carpeta_ + "/estudio/Edad_#_Sexo.docx");
}

}  // namespace
