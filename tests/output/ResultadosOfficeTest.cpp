// The results in Word and Excel mode: what the results' writes put into the
// Office file, read back with python-docx and openpyxl (LeerResultadosOffice.py).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ResultadosPrueba.h"
#include "output/ResultadosOffice.h"
#include "platform/Fuentes.h"
#include "output/office/FormatoResultadosOffice.h"
#include "output/office/MsExcel.h"
#include "output/office/MsWord.h"
#include "study/ProgramSettings.h"
#include "RutasPrueba.h"

namespace {

// Drives the results document through blocks of titles, texts, tables and pictures in Word or
// Excel mode and checks the Office file that comes out. A test picks the mode with Modo, writes
// between AbrirBloque and CerrarBloque, and then has Lineas run a Python reader over the file.
// EnOrden checks that the expected lines come in order, and Hay that unwanted ones are absent.
// When the reader cannot run, its reason stays in omitido_ and the test is skipped instead of
// failing.
class ResultadosOfficeTest : public ResultadosPrueba {
protected:
    // The base goes first because it creates the document that Doc() and Modo dereference. Both
    // indexes are off so that they add no lines; the test about them turns them on again before it
    // writes.
    void SetUp() override {
        ResultadosPrueba::SetUp();
        EscribirIniCadena("Office", "TableFormat", "35");
        EscribirIniBool("Office", "IndiceContenidos", false);
        EscribirIniBool("Office", "IndiceTablas", false);
    }
    // Sets the stored setting as well as the live document, so the two agree: a block written
    // after only the setting changed goes out in the setting's mode, as a later test checks.
    void Modo(ModoResultados modo) {
        EscribirIniCadena("Office", "ModoEditResult", std::to_string(static_cast<int>(modo)));
        Doc().FijarModoOffice(modo);
    }
    // Needs Word or Excel mode: in Html mode Doc().Office() is null.
    ResultadosOffice& Office() { return *Doc().Office(); }

    // The reader's lines of the file; empty (and the test to be skipped) without python3 or its module.
    std::vector<std::string> Lineas(const std::string& fichero) {
        // Whatever follows the last dot, so "x.docx" gives "docx", which tells the reader the kind
        // of file.
        const std::string tipo = fichero.substr(fichero.rfind('.') + 1);
        // The single quotes keep a path with blanks in one argument. Joining stderr to stdout puts
        // Python's own error text into the skip reason and the failure message.
        const std::string orden = "/usr/bin/python3 '" + RutaDatosPrueba() +
                                  "/LeerResultadosOffice.py' " + tipo + " '" + fichero + "' 2>&1";
        std::string salida;
        FILE* f = ::popen(orden.c_str(), "r");
        if (!f) return {};
        char bloque[4096];
        // The block has no closing zero, so each append takes exactly the n bytes read; a read of
        // 0 ends the loop.
        for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) salida.append(bloque, n);
        // Gives a wait status, not an exit code, hence the WIFEXITED and WEXITSTATUS below. 127 is
        // the shell's code for a command it cannot find, and 77 is taken as a skip as well.
        const int estado = ::pclose(f);
        if (WIFEXITED(estado) && (WEXITSTATUS(estado) == 77 || WEXITSTATUS(estado) == 127)) {
            omitido_ = salida.empty() ? "falta python3" : salida;
            return {};
        }
        // An EXPECT, since gtest's ASSERT macros only compile in functions that return void. A
        // reader killed by a signal also ends up here, as its status is not 0.
        EXPECT_EQ(estado, 0) << salida;
        std::vector<std::string> lineas;
        std::istringstream s(salida);
        for (std::string l; std::getline(s, l);) lineas.push_back(l);
        return lineas;
    }
    // Each expected line found, in order, among the lines. The study's Tahoma
    // is written as the installed font that stands in for it.
    static void EnOrden(const std::vector<std::string>& lineas, const std::vector<std::string>& esperadas) {
        // Not reset between expected lines: each search goes on after the last match. With lines
        // A, B, C, expecting A, C passes and C, A fails. Lines in between are skipped, so a pass
        // does not prove that two lines are adjacent.
        std::size_t i = 0;
        // A copy, because the font name in it may be replaced.
        for (std::string e : esperadas) {
            if (const std::size_t t = e.find("Tahoma"); t != std::string::npos)
                e.replace(t, 6, fuentes::FamiliaInstalada("Tahoma"));
            while (i < lineas.size() && lineas[i] != e) ++i;
            // Ends only this helper, not the test that called it.
            ASSERT_LT(i, lineas.size()) << "falta «" << e << "» en orden en:\n" << Unidas(lineas);
            // Steps past the match, so two equal expected lines need two lines in the file, like
            // the two empty paragraphs of size 6 in the Word block test.
            ++i;
        }
    }
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    static bool Hay(const std::vector<std::string>& lineas, const std::string& prefijo) {
        for (const std::string& l : lineas)
            if (l.rfind(prefijo, 0) == 0) return true;
        return false;
    }
    static std::string Unidas(const std::vector<std::string>& lineas) {
        std::string s;
        for (const std::string& l : lineas) s += l + "\n";
        return s;
    }
    static std::string Png() {
        std::string bytes;
        files::ReadWholeFile(RutaDatosPrueba() + "/imagen.png", bytes);
        return bytes;
    }
    // Each cell names its own place, column first: "c1f0" is the second column of the first row. A
    // swapped or lost column shows up in the expected text.
    static RejillaTexto Grid(int columnas, int filas) {
        RejillaTexto g(columnas, filas, 1, 1);
        for (int c = 0; c < columnas; ++c)
            for (int f = 0; f < filas; ++f) g.PonerCelda(c, f, "c" + std::to_string(c) + "f" + std::to_string(f));
        return g;
    }
    // A title, a text, a table and a picture in one block.
    void BloqueCompleto() {
        Doc().AbrirBloque(1);
        Doc().AgregarTitulo("Edad");
        Doc().AgregarTexto("Un texto");
        RejillaTexto g(3, 3, 1, 1);
        // Written row by row, while PonerCelda takes the column first; hence the swapped indexes
        // below.
        const char* celdas[3][3] = {{"", "Hombre", "Mujer"}, {"Sí", "12,5", "7"}, {"No", "87,5", "-9"}};
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c) g.PonerCelda(c, f, celdas[f][c]);
        Doc().AgregarTabla(g, "Sexo", false, "Sexo");
        Doc().AgregarImagen(Png(), 1, true);
        Doc().CerrarBloque();
    }

    // Not empty once the reader could not run. Lineas then returns no lines, so look here before
    // comparing them.
    std::string omitido_;
};

// A macro and not a function because GTEST_SKIP returns from the function it stands in, which has
// to be the test itself. It declares the variable too, so a name can be used once per scope.
#define LEER_O_OMITIR(lineas, fichero)                    \
    const auto lineas = Lineas(fichero);                  \
    if (!omitido_.empty()) GTEST_SKIP() << omitido_;

TEST_F(ResultadosOfficeTest, WordModeWritesTheBlockWithHeadingCaptionTableAndPicture) {
    Modo(ModoResultados::Word);
    BloqueCompleto();
    ASSERT_FALSE(Office().Fichero().empty());
    EXPECT_NE(Office().Fichero().find("srvWordTmp"), std::string::npos);
    EXPECT_EQ(Office().Fichero().rfind(CarpetaTemporal(), 0), 0U);
    LEER_O_OMITIR(l, Office().Fichero());
    // Word keeps the figures as text with their decimal comma, "12,5", where the Excel test below
    // expects the float 12.5.
    EnOrden(l, {"fuente Tahoma 7 000000", "actualizar true", "p Heading1 'Edad'",
                "p Normal 'Un texto' color=000000 tam=7",
                "p Caption 'Tabla 1: Sexo' campo='SEQ Tabla \\\\* ARABIC'", "tabla 3 3 CelvaneLista ",
                "   | Hombre | Mujer", "  Sí | 12,5 | 7", "  No | 87,5 | -9", "p Normal '' color=000000 tam=6",
                "p Normal '' color=000000 tam=6", "tabla 1 1 - imagen", "p Normal ''", "p Normal '' salto",
                "imagenes 1"});
    // The HTML results go on beside, and the table and the picture are still result objects.
    EXPECT_NE(Cuerpo().find("Un texto"), std::string::npos);
    // One object for each of the four writes: title, text, table, picture. The ASSERT protects the
    // indexing that follows.
    ASSERT_EQ(Doc().Objetos().size(), 4U);
    EXPECT_EQ(Doc().Objetos()[2].tipo, kObjetoTabla);
    EXPECT_EQ(Doc().Objetos()[3].tipo, kObjetoImagen);
}

TEST_F(ResultadosOfficeTest, WordTextsAreBoldColouredAndFollowedByTheirEmptyParagraph) {
    Modo(ModoResultados::Word);
    Doc().AbrirBloque(0);
    Doc().AgregarTextoNegrita("Negrita");
    Doc().AgregarTextoCursiva("Cursiva");
    Doc().AgregarSubtitulo("Subtítulo");
    Doc().AgregarError("Falta la base");
    Doc().CerrarBloque();
    LEER_O_OMITIR(l, Office().Fichero());
    // The empty paragraph carries the format of the text before it, bold and red included.
    EnOrden(l, {"p Normal 'Negrita' negrita color=000000 tam=7", "p Normal '' negrita color=000000 tam=7",
                "p Normal 'Cursiva' color=000000 tam=7", "p Normal '' color=000000 tam=7",
                "p Normal 'Subtítulo' negrita color=000000 tam=7",
                "p Normal 'Error: Falta la base' negrita color=FF0000 tam=7",
                "p Normal '' negrita color=FF0000 tam=7"});
}

TEST_F(ResultadosOfficeTest, BlockEndInsertsTheIndexesInPlaceOfThePlaceholderHeading) {
    EscribirIniBool("Office", "IndiceContenidos", true);
    EscribirIniBool("Office", "IndiceTablas", true);
    Modo(ModoResultados::Word);
    BloqueCompleto();
    Doc().AbrirBloque(0);
    Doc().AgregarTitulo("Segundo");
    Doc().AgregarTabla(Grid(2, 2), "Otra", false, "Otra");
    Doc().CerrarBloque();
    LEER_O_OMITIR(l, Office().Fichero());
    // Absence needs its own check, since EnOrden passes over lines it does not expect.
    EXPECT_FALSE(Hay(l, "p Heading1 'no val pa res")) << Unidas(l);
    // Only the last block end's indexes stay, listing every heading and caption.
    EnOrden(l, {"p Heading1 'Edad'", "p Heading1 'Segundo'", "p Caption 'Tabla 2: Otra' campo='SEQ Tabla \\\\* ARABIC'",
                "p TOC1 'Edad' campo='TOC \\\\o \"1-3\" \\\\h \\\\z \\\\u'", "p TOC1 'Segundo'",
                "p TableofFigures 'Tabla 1: Sexo' campo='TOC \\\\h \\\\z \\\\c \"Tabla\"'",
                "p TableofFigures 'Tabla 2: Otra'"});
    // Two blocks were closed, and each close inserts both indexes. A total of 2, one of contents
    // and one of tables, shows that the first block's pair was taken out again.
    int indices = 0;
    for (const std::string& linea : l) indices += linea.find("campo='TOC") != std::string::npos;
    EXPECT_EQ(indices, 2) << Unidas(l);
}

TEST_F(ResultadosOfficeTest, ExcelModeWritesTheBlockWithColoursBordersAndPictureRow) {
    Modo(ModoResultados::Excel);
    BloqueCompleto();
    ASSERT_FALSE(Office().Fichero().empty());
    EXPECT_NE(Office().Fichero().find("srvExcelTmp"), std::string::npos);
    LEER_O_OMITIR(l, Office().Fichero());
    // The rows follow from the block: title 1, text 2, caption 3, row 4 empty, the grid in 5 to 7,
    // two empty rows, the picture in 10. So C7 is the grid's last cell, and its "-9" is stored as
    // an integer.
    EnOrden(l, {"A1 str 'Edad' Tahoma 7.0 800000 negrita subrayado=single ",
                "A2 str 'Un texto' Tahoma 7.0 000000  ",
                "A3 str 'Sexo' Tahoma 7.0 008000 negrita ",
                "A5 NoneType None Tahoma 7.0 000000  bordes=thickthickthin thin",
                "B5 str 'Hombre' Tahoma 7.0 000000 negrita bordes=thickthin thin thin",
                "B6 float 12.5 Tahoma 7.0 000000 negrita bordes=thin thin thin thin",
                "C7 int -9 Tahoma 7.0 000000  bordes=thin thin thickthick", "alto 10 20.0",
                "imagen fila 10 columna 1"});
}

TEST_F(ResultadosOfficeTest, ExcelRowsAndWordStatesFollowTheEdgeCases) {
    struct Caso {
        const char* nombre;
        ModoResultados modo;
        // A plain function pointer, so the lambdas can capture nothing and get the document as
        // their argument.
        void (*escribir)(DocumentoResultados&);
        std::vector<std::string> lineas;      // in order
        std::vector<std::string> ausentes;    // prefixes
    };
    const std::vector<Caso> casos = {
        {"two empty rows between blocks", ModoResultados::Excel,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             // The caption is in row 1 and the grid in rows 3 and 4; rows 5 and 6 stay empty, so
             // the next block starts in row 7.
             d.AgregarTabla(Grid(2, 2), "T", false, "T");
             d.CerrarBloque();
             d.AbrirBloque(0);
             d.AgregarTexto("siguiente");
             d.CerrarBloque();
         },
         {"A1 str 'T' Tahoma 7.0 008000 negrita ", "A3 str 'c0f0' Tahoma 7.0 000000 negrita bordes=thickthickthin thin",
          "A4 str 'c0f1' Tahoma 7.0 000000 negrita bordes=thin thickthickthin",
          "A7 str 'siguiente' Tahoma 7.0 000000  "},
         {"A2 ", "A5 ", "A6 "}},
        {"256 columns in Excel give the error line", ModoResultados::Excel,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             // One column over the limit of 255: the error line takes the first row and no cell of
             // the grid follows.
             d.AgregarTabla(Grid(256, 2), "", false, "T");
             d.CerrarBloque();
         },
         {"A1 str 'Esta tabla excede el número máximo de columnas permitido por MsExcel (255)' Tahoma 7.0 FF0000 negrita "},
         {"A2 ", "A3 "}},
        {"64 columns in Word give the error line", ModoResultados::Word,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             // One column over the limit of 63. The caption is still written before the error
             // line; only the table is left out.
             d.AgregarTabla(Grid(64, 2), "Ancha", false, "T");
             d.CerrarBloque();
         },
         {"p Caption 'Tabla 1: Ancha' campo='SEQ Tabla \\\\* ARABIC'",
          "p Normal 'Error: Esta tabla excede el número máximo de columnas permitido por MsWord (63)' negrita "
          "color=FF0000 tam=7"},
         {"tabla "}},
        {"HTML tables go in pieces of the column limit", ModoResultados::Word,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             // Fifteen columns give a piece of 10 (c0 to c9) and a piece of 6: the first column
             // repeated plus the remaining c10 to c14. Each piece takes a caption number of its
             // own.
             d.AgregarTablaHTML(Grid(15, 2), false, "T");
             d.CerrarBloque();
         },
         {"p Caption 'Tabla 1:  ' campo='SEQ Tabla \\\\* ARABIC'", "tabla 2 10 CelvaneLista ",
          "p Caption 'Tabla 2:  ' campo='SEQ Tabla \\\\* ARABIC'", "tabla 2 6 CelvaneLista ",
          "  c0f0 | c10f0 | c11f0 | c12f0 | c13f0 | c14f0"},
         {}},
        {"a table of no columns writes nothing", ModoResultados::Word,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             d.AgregarTexto("antes");
             // The title "Vacía" must not leave a caption behind either.
             d.AgregarTabla(RejillaTexto(0, 0, 0, 0), "Vacía", false, "T");
             d.CerrarBloque();
         },
         {"p Normal 'antes' color=000000 tam=7"},
         {"p Caption", "tabla "}},
        {"an empty text writes nothing in Excel", ModoResultados::Excel,
         [](DocumentoResultados& d) {
             d.AbrirBloque(0);
             d.AgregarTexto("");
             d.AgregarTextoNegrita("");
             d.AgregarTitulo("");
             // Lands in A1, which shows that the three empty writes before it moved no row.
             d.AgregarTexto("uno");
             d.CerrarBloque();
         },
         {"A1 str 'uno' Tahoma 7.0 000000  "},
         {"A2 "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Also has to start a fresh file: the second Excel case expects its line in A1 although
        // the first one wrote down to row 7.
        Modo(c.modo);
        c.escribir(Doc());
        const auto l = Lineas(Office().Fichero());
        if (!omitido_.empty()) GTEST_SKIP() << omitido_;
        EnOrden(l, c.lineas);
        // The blank that ends a prefix such as "A2 " keeps it from matching A20 and the like.
        for (const std::string& a : c.ausentes) EXPECT_FALSE(Hay(l, a)) << a << " en:\n" << Unidas(l);
    }
}

TEST_F(ResultadosOfficeTest, EmptyTextsKeepTheNeedOfANewWordDocument) {
    Modo(ModoResultados::Word);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("");
    Doc().AgregarTextoNegrita("");
    // Empty texts leave the flag raised; the first real text lowers it.
    EXPECT_TRUE(Office().NuevaInstanciaWord());
    Doc().AgregarTexto("algo");
    EXPECT_FALSE(Office().NuevaInstanciaWord());
    Doc().CerrarBloque();
    // New and printing start the states again.
    Office().Reiniciar(false);
    EXPECT_TRUE(Office().NuevaInstanciaWord());
    EXPECT_FALSE(Office().Fichero().empty());
    // With true the file name is dropped as well; with false, above, it stays.
    Office().Reiniciar(true);
    EXPECT_TRUE(Office().Fichero().empty());
    Modo(ModoResultados::Excel);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("x");
    Doc().CerrarBloque();
    // The counter is the next free row: one text in row 1 leaves it at 2.
    EXPECT_EQ(Office().FilaExcel(), 2);
    Office().Reiniciar(false);
    EXPECT_EQ(Office().FilaExcel(), 1);
}

TEST_F(ResultadosOfficeTest, ABlockAfterTheModeSettingChangedWritesInTheNewMode) {
    struct Caso {
        const char* ajuste;
        ModoResultados modo;
    };
    for (const Caso& c : std::vector<Caso>{{"2", ModoResultados::Excel}, {"1", ModoResultados::Word},
                                           {"0", ModoResultados::Html}}) {
        // Only the setting changes here, so the block itself must pick up the new mode. The
        // document is the same throughout and goes from Excel to Word to Html.
        EscribirIniCadena("Office", "ModoEditResult", c.ajuste);
        Doc().AbrirBloque(0);
        Doc().AgregarTexto("texto");
        Doc().CerrarBloque();
        // There is no Office object in this mode, so Office() must not be called.
        if (c.modo == ModoResultados::Html) {
            EXPECT_EQ(Doc().Office(), nullptr);
            continue;
        }
        ASSERT_NE(Doc().Office(), nullptr) << c.ajuste;
        EXPECT_EQ(Office().Modo(), c.modo);
        EXPECT_TRUE(Office().DocumentoMostrado());
    }
}

TEST_F(ResultadosOfficeTest, BadInputIsReadSafely) {
    struct Caso {
        const char* ajuste;
        ModoResultados modo;
    };
    // A number outside the modes, an empty setting and a word all fall back to Html.
    for (const Caso& c : std::vector<Caso>{{"7", ModoResultados::Html}, {"", ModoResultados::Html},
                                           {"1", ModoResultados::Word}, {"2", ModoResultados::Excel},
                                           {"Word", ModoResultados::Html}}) {
        EscribirIniCadena("Office", "ModoEditResult", c.ajuste);
        EXPECT_EQ(ModoResultadosConfigurado(), c.modo) << c.ajuste;
    }
    // A table format that is no number gives plain tables; a picture that is no PNG is skipped and counted.
    EscribirIniCadena("Office", "TableFormat", "tres");
    Modo(ModoResultados::Word);
    Doc().AbrirBloque(0);
    Doc().AgregarTabla(Grid(2, 2), "Simple", false, "T");
    Doc().AgregarImagen("BM no es un png", 0, true);
    Doc().CerrarBloque();
    EXPECT_EQ(Office().Word()->ImagenesOmitidas(), 1);
    LEER_O_OMITIR(l, Office().Fichero());
    EnOrden(l, {"tabla 2 2 - ", "imagenes 0"});
}

// A font that is not installed gives way to the closest installed one
// without a word; a font name that cannot be used is reported.
TEST_F(ResultadosOfficeTest, AFontThatIsNotInstalledGivesTheClosestOneAndOnlyAnUnusableOneAMessage) {
    EstudioActual().Opciones.FontNom = "Fuente que no existe";
    Modo(ModoResultados::Word);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("con fuente");
    Doc().CerrarBloque();
    EXPECT_TRUE(shell_.Avisos().empty());
    const std::string instalada = fuentes::FamiliaInstalada("Fuente que no existe");
    // Makes sure the test has a point: the name must really have been replaced by another.
    EXPECT_NE(instalada, "Fuente que no existe");
    {
        LEER_O_OMITIR(l, Office().Fichero());
        EnOrden(l, {"fuente " + instalada + " 7 000000", "p Normal 'con fuente' color=000000 tam=7"});
    }
    EstudioActual().Opciones.FontNom.clear();
    Doc().FijarModoOffice(ModoResultados::Excel);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("sin nombre");
    Doc().CerrarBloque();
    // The shell keeps its messages for the whole test, so a count of 1 also says that the
    // uninstalled font above gave none.
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "Error al leer Propiedades de Fuente (Visualización)");
}

TEST_F(ResultadosOfficeTest, AFailedRewriteIsReportedAndTheResultsStay) {
    Modo(ModoResultados::Word);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("primero");
    Doc().CerrarBloque();
    const std::string fichero = Office().Fichero();
    std::filesystem::remove(fichero);
    // A folder under the file's own name makes the rewrite fail whatever the user's permissions
    // are.
    std::filesystem::create_directory(fichero);
    Doc().AbrirBloque(0);
    Doc().AgregarTexto("segundo");
    Doc().CerrarBloque();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto.rfind("Error volcando datos a cliente Office\r", 0), 0U)
        << shell_.Avisos().back().texto;
    EXPECT_NE(Cuerpo().find("segundo"), std::string::npos);
    std::filesystem::remove(fichero);
    // Saved under the user's name once a block ended well again.
    Doc().AbrirBloque(0);
    // A block with nothing in it is enough to write the file again. The saved copy then holds
    // "segundo" too, so the failed write did not lose the text.
    Doc().CerrarBloque();
    EXPECT_TRUE(Office().GuardarComo(carpeta_ + "/mio"));
    LEER_O_OMITIR(l, carpeta_ + "/mio.docx");
    EnOrden(l, {"p Normal 'primero' color=000000 tam=7", "p Normal 'segundo' color=000000 tam=7"});
}

TEST_F(ResultadosOfficeTest, ExcelCellsTrimAndTakeTheDecimalComma) {
    TMsExcel x;
    x.NuevoLibro();
    struct Caso {
        const char* texto;
        bool numero;
        double valor;
        const char* escrito;
    };
    // In "3,5,1" just the first comma becomes a point, and the result stays text as it is no
    // number. "a,b" keeps its comma. "12%" has the value 0.12 but keeps its text.
    const std::vector<Caso> casos = {
        {"  -12,5", true, -12.5, "-12.5"},   {"3,5,1", false, 0, "3.5,1"}, {"a,b", false, 0, "a,b"},
        {" 7 ", true, 7, "7"},               {"", false, 0, ""},           {"12%", true, 0.12, "12%"},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        // Rows count from 1 and the cases from 0.
        x.EscribirCelda(static_cast<int>(i) + 1, 1, casos[i].texto);
        const CeldaExcel* c = x.HojaActual()->Celda(static_cast<int>(i) + 1, 1);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->esNumero, casos[i].numero) << casos[i].texto;
        if (casos[i].numero) {
            EXPECT_DOUBLE_EQ(c->numero, casos[i].valor);
        }
        EXPECT_EQ(c->texto, casos[i].escrito) << casos[i].texto;
    }
    // The second picture of a workbook goes two rows below the row given, the first one.
    const std::string png = Png();
    ASSERT_TRUE(x.InsertarImagen(png, 4));
    ASSERT_TRUE(x.InsertarImagen(png, 4));
    // Refused data adds to the omitted count but not to the sheet's pictures.
    EXPECT_FALSE(x.InsertarImagen("no", 4));
    ASSERT_EQ(x.HojaActual()->imagenes.size(), 2U);
    EXPECT_EQ(x.HojaActual()->imagenes[0].fila, 5);
    EXPECT_EQ(x.HojaActual()->imagenes[1].fila, 6);
    EXPECT_EQ(x.ImagenesOmitidas(), 1);
    // A column's texts go to the clipboard.
    std::string copiado;
    // The replacement writes into a local variable, so the previous function has to be put back
    // before the test ends.
    const auto previo = TextoAlPortapapeles().Instalar([&copiado](const std::string& t) {
        copiado = t;
        return true;
    });
    EXPECT_TRUE(x.CopiarColumna(1));
    TextoAlPortapapeles().Instalar(previo);
    // Numbers are copied from their value with a decimal comma, so "12%" comes out as "0,12";
    // texts go as stored. The empty cell still gives its line.
    EXPECT_EQ(copiado, "-12,5\r\n3.5,1\r\na,b\r\n7\r\n\r\n0,12\r\n");
}

TEST_F(ResultadosOfficeTest, ColoursAndTableFormatsMapAsDocumented) {
    // The lowest byte is red, then green, then blue: 255 is red FF, 16711680 (0xFF0000) is blue FF
    // and 32768 (0x8000) is green 80. 0x80000005 has its high bit set and gives black, not the
    // 050000 its bytes would read as.
    EXPECT_EQ(HexDeColorref(255), "FF0000");
    EXPECT_EQ(HexDeColorref(16711680), "0000FF");
    EXPECT_EQ(HexDeColorref(32768), "008000");
    EXPECT_EQ(HexDeColorref(static_cast<std::int32_t>(0x80000005)), "000000");
    struct Caso {
        int formato;
        EstiloTablaWord estilo;
    };
    // Numbers outside the known formats, 99 and -1 here, give the same plain style as 0. The 35
    // that SetUp stores gives the list style.
    for (const Caso& c : std::vector<Caso>{{0, EstiloTablaWord::Simple},
                                           {2, EstiloTablaWord::Lineas},
                                           {16, EstiloTablaWord::Cuadricula},
                                           {35, EstiloTablaWord::Lista},
                                           {41, EstiloTablaWord::Cuadricula},
                                           {99, EstiloTablaWord::Simple},
                                           {-1, EstiloTablaWord::Simple}})
        EXPECT_EQ(EstiloDeFormatoTabla(c.formato), c.estilo) << c.formato;
}

}  // namespace
