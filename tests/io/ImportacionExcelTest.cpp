/*
 * Tests the path from a spreadsheet to a study: LibroExcel opens a workbook, a rectangle or a
 * column of cells is read as texts, and ImportarExcel or ExcelASinonimo turns them into variables.
 * The fixture writes a small workbook and holds the study e_ that receives the result. The reader
 * explains a failure through a reason string, while the import and the range check speak through
 * the shell. Sheet and cell indexes count from zero, but the column and row limits given to the
 * reader count from one.
 */
#include "io/ImportacionExcel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "XlsxTestSupport.h"
#include "io/ExcelASinonimo.h"
#include "io/LibroExcel.h"
#include "model/Variable.h"

namespace {

// Sheet "Datos": EDAD, NOMBRE, FECHA over five rows (a text among the ages);
// sheet "Otra" with one cell, active.
class ImportacionExcelTest : public IoTest {
protected:
    // The check inside is EXPECT and not ASSERT, because ASSERT returns without a value and would
    // not compile in a function that returns a string. A1 and B1 point into the shared strings by
    // index, while C1 carries its text inline, so both ways of storing a text are read.
    std::string Libro() {
        std::vector<std::vector<CeldaXlsx>> filas = {{Str("A1", 0), Str("B1", 1), Inline("C1", "fecha")}};
        const char* nombres[] = {"Ana", "Luis", "Eva", "Rosa", "Juan"};
        // r runs from 0 to 4 and lands on sheet rows 2 to 6, below the header. The ages are 30.5,
        // 31.5, 32.5 and 34.5; r == 3 puts the text in A5.
        for (int r = 0; r < 5; ++r) {
            const std::string n = std::to_string(r + 2);
            // The third cell is a plain number with a style: 44116 is the day serial of 12 October
            // 2020. Without the style the reader could not tell it from any other number.
            filas.push_back({r == 3 ? Inline("A" + n, "no sabe") : Num("A" + n, 30.5 + r), Inline("B" + n, nombres[r]),
                             {"C" + n, "s=\"1\"", "<v>44116</v>"}});
        }
        const std::string ruta = Ruta("libro.xlsx");
        // The sheet claims the whole grid as its dimension, though it holds three columns and six
        // rows. A reader that reserved room by that claim would need 16384 * 1048576 cells, over
        // 17 thousand million. The final 1 is the active sheet, counted from zero.
        EXPECT_TRUE(EscribirZip(ruta, LibroXlsx({{"Datos", HojaXlsx(filas, "A1:XFD1048576")},
                                                 {"Otra", HojaXlsx({{Num("B2", 1)}})}},
                                                {"edad", "nombre &amp; apellido"}, 1)));
        return ruta;
    }
    // Hides the IoTest::Leer that returns a file's bytes, so tests that want those must write the
    // name in full. The limits go column, row, column, row and are inclusive: 1, 1, 4, 3 gives
    // four columns by three rows. When the book cannot be read the test is marked as failed and r
    // is returned all the same, so the caller goes on.
    RangoCeldas Leer(const std::string& ruta, int hoja, int c1, int f1, int c2, int f2) {
        std::string motivo;
        const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(ruta, motivo);
        RangoCeldas r;
        EXPECT_TRUE(libro && libro->LeerRango(hoja, c1, f1, c2, f2, r, motivo)) << motivo;
        return r;
    }
    TEstudi e_;
};

TEST_F(ImportacionExcelTest, AWorkbookListsItsSheetsAndReadsRangesAsTexts) {
    const std::string ruta = Libro();
    std::string motivo;
    const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(ruta, motivo);
    ASSERT_TRUE(libro) << motivo;
    EXPECT_EQ(libro->Hojas(), (std::vector<std::string>{"Datos", "Otra"}));
    EXPECT_EQ(libro->HojaActiva(), 1);
    const RangoCeldas r = Leer(ruta, 0, 1, 1, 4, 3);
    ASSERT_EQ(r.columnas, 4);
    ASSERT_EQ(r.filas, 3);
    EXPECT_EQ(r.Celda(0, 0), "edad");
    EXPECT_EQ(r.Celda(1, 0), "nombre & apellido");
    EXPECT_EQ(r.Celda(0, 1), "30,5");
    // Celda takes the column first, so (2, 2) is C3. D3 lies inside the range asked for but
    // outside the data, and comes back as an empty text.
    EXPECT_EQ(r.Celda(2, 2), "12/10/2020");
    EXPECT_EQ(r.Celda(3, 2), "");
    std::vector<std::string> columna;
    // This reads column B of "Otra", whose only cell is B2. The empty B1 is kept as an empty text,
    // so a position in the vector still tells the row.
    ASSERT_TRUE(libro->LeerColumna(1, 2, columna, motivo));
    EXPECT_EQ(columna, (std::vector<std::string>{"", "1"}));
}

TEST_F(ImportacionExcelTest, TheRangeBecomesVariablesAndRecords) {
    const std::string ruta = Libro();
    ASSERT_TRUE(ImportarExcel(e_, Leer(ruta, 0, 1, 1, 3, 6), true, ruta, 1, 1));
    // The space, the ampersand and the second space of "nombre & apellido" each become an
    // underscore, hence three in a row.
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"EDAD", "NOMBRE___APELLIDO", "FECHA"}));
    // Four of the five ages are numbers, so the column gets type 3. The text that does not fit is
    // left empty in its record, and the record itself stays.
    EXPECT_EQ(Tipos(e_), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(e_.NumRegistros(), 5);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"30,5", "31,5", "32,5", "", "34,5"}));
    EXPECT_EQ(Columna(e_, 2)[0], "12/10/2020");
    // The text among the ages does not fit the numeric column: said, with its place.
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find("no caben en el tipo de su variable: 1\r"), std::string::npos) << Errores()[0];
    // The place given is the cell's row in the sheet: the fourth record is on row 5 because the
    // header takes row 1.
    EXPECT_NE(Errores()[0].find(ruta + ", línea 5, columna 1"), std::string::npos) << Errores()[0];
}

TEST_F(ImportacionExcelTest, TheDefaultRangeNamesTheEmptyColumns) {
    const std::string ruta = Libro();
    // The range reaches past the data on both sides. Columns D to J have no header and are named
    // by their position from one, so index 3 is VAR4. The blank rows 7 to 10 become records too:
    // ten rows less the header make nine.
    ASSERT_TRUE(ImportarExcel(e_, Leer(ruta, 0, 1, 1, 10, 10), true, ruta, 1, 1));
    ASSERT_EQ(e_.NumVariables(), 10);
    EXPECT_EQ(e_.NombreVariable(3), "VAR4");
    EXPECT_EQ(e_.NombreVariable(9), "VAR10");
    EXPECT_EQ(e_.Variable(9)->TipoVisual(), 5);
    EXPECT_EQ(e_.NumRegistros(), 9);
    TEstudi sinNombres;
    // This range starts at B2 and its first row is data. Names count from the start of the range,
    // so column B is VAR1.
    ASSERT_TRUE(ImportarExcel(sinNombres, Leer(ruta, 0, 2, 2, 3, 3), false, ruta, 2, 2));
    EXPECT_EQ(Nombres(sinNombres), (std::vector<std::string>{"VAR1", "VAR2"}));
    EXPECT_EQ(sinNombres.NumRegistros(), 2);
}

TEST_F(ImportacionExcelTest, TheMajorityOfTheSampledCellsGivesTheType) {
    struct Caso {
        std::vector<std::string> celdas;
        int tipo;
    };
    // One date in two cells is not enough and gives the text type 5, while two in three give 6.
    // Marks and blanks alone, or no cells at all, also end in 5. Two multiple answers such as
    // "1;2" outweigh the single "5" and give 2.
    const std::vector<Caso> casos = {
        {{"1", "2", "x"}, 3}, {{"a", "b", "3"}, 5}, {{"+", "-", "&", ""}, 5}, {{}, 5},
        {{"01/02/2020", "x"}, 5}, {{"01/02/2020", "03/04/2021", "x"}, 6}, {{"10:30", "11:00"}, 7}, {{"1;2", "3;4", "5"}, 2},
    };
    for (const Caso& c : casos) {
        RangoCeldas r{1, static_cast<int>(c.celdas.size()), c.celdas};
        EXPECT_EQ(TipoMayoritario(r, 0, 0), c.tipo) << (c.celdas.empty() ? "" : c.celdas[0]);
    }
}

TEST_F(ImportacionExcelTest, RangesAreCheckedInOrder) {
    struct Caso {
        RangoExcel rango;
        bool aceptar;
        std::string texto;
        std::string titulo;
    };
    // B, x, A, 10 holds two faults, reversed columns and a row that is no number; the message is
    // about the ranges, so the columns are compared before that row is complained of. IV is 9 * 26
    // + 22 = 256 and is refused, while IU, 255, passes below. Rows 0 and 64001 are refused and
    // 64000 passes.
    const std::vector<Caso> casos = {
        {{"", "1", "J", "10"}, false, "Error en la columna de inicio", "Rango"},
        {{"IV", "1", "J", "10"}, false, "Error en la columna de inicio", "Rango"},
        {{"A", "1", "ABC", "10"}, false, "Error en la columna de fin", "Rango"},
        {{"B", "2", "A", "10"}, false, "Error en los rangos", "Rangos"},
        {{"B", "x", "A", "10"}, false, "Error en los rangos", "Rangos"},
        {{"A", "0", "B", "10"}, true, "Error en los rangos", "Rangos"},
        {{"A", "64001", "B", "64002"}, true, "Error en los rangos", "Rangos"},
        {{"A", "x", "B", "10"}, false, "Error en las filas", "Rango"},
        {{"A", "1", "B", "y"}, true, "Error en las filas", "Rangos"},
    };
    for (const Caso& c : casos) {
        // Without this, the count and the index 0 below would still refer to the notice of an
        // earlier case.
        shell_.Limpiar();
        int a = 0, b = 0, d = 0, f = 0;
        EXPECT_FALSE(ValidarRangoExcel(c.rango, c.aceptar, a, b, d, f)) << c.texto;
        ASSERT_EQ(shell_.Avisos().size(), 1u);
        EXPECT_EQ(shell_.Avisos()[0].texto, c.texto);
        EXPECT_EQ(shell_.Avisos()[0].titulo, c.titulo);
    }
    int a = 0, b = 0, d = 0, f = 0;
    EXPECT_TRUE(ValidarRangoExcel({"B", "2", "IU", "64000"}, true, a, b, d, f));
    EXPECT_EQ(std::vector<int>({a, b, d, f}), (std::vector<int>{2, 2, 255, 64000}));
    EXPECT_EQ(IndiceColumnaLetras("AA"), 27);
    // Capitals count in base 26 with A as 1, so AA is 26 + 1. A lower-case letter is refused with
    // -1, not converted.
    EXPECT_EQ(IndiceColumnaLetras("a"), -1);
}

TEST_F(ImportacionExcelTest, OldWorkbooksAreReadThroughFreeXL) {
    const char* python = "/usr/bin/python3";
    // A non-zero exit status means the import failed. The skip leaves the test here, before the
    // script that needs xlwt is written.
    if (std::system((std::string(python) + " -c 'import xlwt' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-xlwt is not installed: no .xls can be written for this test";
    const std::string ruta = Ruta("viejo.xls");
    const std::string guion = Escribir("viejo.py",
                                       "import sys, xlwt, datetime\n"
                                       "w = xlwt.Workbook()\n"
                                       "s = w.add_sheet('Hoja1')\n"
                                       "s.write(0, 0, 'edad'); s.write(0, 1, u'país')\n"
                                       "s.write(1, 0, 30.5); s.write(1, 1, u'España')\n"
                                       "s.write(2, 0, 41); s.write(2, 1, 'Chile')\n"
                                       "st = xlwt.easyxf(num_format_str='DD/MM/YYYY')\n"
                                       "s.write(3, 0, datetime.date(2020, 10, 12), st)\n"
                                       "w.add_sheet('Vacia')\n"
                                       "w.save(sys.argv[1])\n");
    ASSERT_EQ(std::system((std::string(python) + " " + guion + " " + ruta).c_str()), 0);
    std::string motivo;
    const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(ruta, motivo);
    ASSERT_TRUE(libro) << motivo;
    EXPECT_EQ(libro->Hojas(), (std::vector<std::string>{"Hoja1", "Vacia"}));
    RangoCeldas r;
    ASSERT_TRUE(libro->LeerRango(0, 1, 1, 2, 4, r, motivo)) << motivo;
    EXPECT_EQ(r.Celda(1, 0), "país");
    EXPECT_EQ(r.Celda(0, 1), "30,5");
    EXPECT_EQ(r.Celda(0, 2), "41");
    EXPECT_EQ(r.Celda(0, 3), "12/10/2020");
    EXPECT_EQ(r.Celda(1, 3), "");
    // Cut or damaged, the old workbook is read or refused with a reason. The
    // bytes 1922 and 1970 of this file, inverted, send FreeXL out of bounds.
    const std::string base = IoTest::Leer(ruta);
    // The two named offsets go first, then every 29th byte, which keeps the number of files low.
    // Offsets past the end of the generated file are passed over below, before a byte is indexed.
    std::vector<std::size_t> cortes = {1922, 1970};
    for (std::size_t corte = 0; corte < base.size(); corte += 29) cortes.push_back(corte);
    for (std::size_t corte : cortes) {
        if (corte >= base.size()) continue;
        // With -1 the file keeps only its first corte bytes. With 0xFF the byte at corte is
        // inverted, which always changes it: 0x09 becomes 0xF6.
        for (int dano : {-1, 0xFF}) {
            std::string bytes = base;
            if (dano < 0) bytes.resize(corte);
            else bytes[corte] = static_cast<char>(bytes[corte] ^ dano);
            const std::string roto = Escribir("roto.xls", bytes);
            std::string porque;
            const std::unique_ptr<LibroExcel> l = LibroExcel::Abrir(roto, porque);
            RangoCeldas celdas;
            std::vector<std::string> columna;
            // The && stops at the first step that fails, so a null book is never used.
            const bool leido = l && l->LeerRango(0, 1, 1, 4, 6, celdas, porque) && l->LeerColumna(0, 1, columna, porque);
            EXPECT_TRUE(leido || !porque.empty()) << corte;
        }
    }
}

// Cut at every offset, damaged, or with a part that says it is huge, a
// workbook opens and reads or is refused with a reason; it never crashes.
TEST_F(ImportacionExcelTest, DamagedWorkbooksNeverBreakTheReader) {
    const std::string base = IoTest::Leer(Libro());
    for (std::size_t corte = 0; corte < base.size(); ++corte) {
        for (int dano : {-1, 0xFF}) {
            std::string bytes = base;
            if (dano < 0) bytes.resize(corte);
            else bytes[corte] = static_cast<char>(bytes[corte] ^ dano);
            const std::string roto = Escribir("roto.xlsx", bytes);
            std::string motivo;
            const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(roto, motivo);
            RangoCeldas r;
            const bool leido = libro && libro->LeerRango(0, 1, 1, 10, 10, r, motivo);
            EXPECT_TRUE(leido || !motivo.empty()) << corte;
        }
    }
    // The central directory says the first sheet holds 4 GB.
    std::string mentira = base;
    const std::size_t central = mentira.rfind(std::string("PK\x01\x02", 4));
    std::size_t entrada = mentira.find("xl/worksheets/sheet1.xml");
    // The sheet's path also stands in its local header, so matches are tried until one has the
    // central directory signature 46 bytes before it, the length of the fixed part of such an
    // entry. The subtraction is unsigned and relies on each match lying at least 46 bytes into the
    // file.
    while (entrada != std::string::npos && mentira.compare(entrada - 46, 4, std::string("PK\x01\x02", 4)) != 0)
        entrada = mentira.find("xl/worksheets/sheet1.xml", entrada + 1);
    ASSERT_NE(central, std::string::npos);
    ASSERT_NE(entrada, std::string::npos);
    // Offset 24 of the entry is the uncompressed size, low byte first: F0 FF FF FF reads as
    // 4294967280. All four bytes at FF would mean something else, since ZIP uses that value to
    // point to a ZIP64 field.
    mentira.replace(entrada - 46 + 24, 4, std::string("\xF0\xFF\xFF\xFF", 4));
    std::string motivo;
    const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(Escribir("mentira.xlsx", mentira), motivo);
    RangoCeldas r;
    // The refusal may come on opening or on reading; in both cases a reason must be left.
    EXPECT_FALSE(libro && libro->LeerRango(0, 1, 1, 3, 3, r, motivo));
    EXPECT_FALSE(motivo.empty());
}

TEST_F(ImportacionExcelTest, CodeListsBecomeSynonymsOfTheSource) {
    const int origen = e_.CrearVariable("MARCA", 1);
    std::vector<GrupoSinonimo> grupos;
    // The three lists run in parallel: mark, label and codes of each row. The blank row and the
    // "Titulo" row stay out of the result and part the two groups. marcados counts from one within
    // its group, so the C beside .Dos gives 2.
    ASSERT_TRUE(GruposSinonimo({"", "C", "", "", "", "C"}, {".Uno", ".Dos", "", "Titulo", ".Tres", ".Cuatro"},
                               {"1+2+3", "4", "", "x", "5", "6"}, grupos));
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].etiquetas, (std::vector<std::string>{".Uno", ".Dos"}));
    EXPECT_EQ(grupos[0].marcados, std::vector<int>{2});
    EXPECT_EQ(grupos[1].etiquetas, (std::vector<std::string>{".Tres", ".Cuatro"}));
    // One mark against two labels and two codes: the lists differ in length and the whole call is
    // refused.
    EXPECT_FALSE(GruposSinonimo({"C"}, {".Uno", ".Dos"}, {"1", "2"}, grupos));
    EXPECT_EQ(Errores(), std::vector<std::string>{"El número de definiciones y de valores de códigos no concuerda"});

    std::vector<std::vector<CeldaXlsx>> filas;
    const std::vector<std::vector<std::string>> hoja = {{"", ".Uno", "1+2+3"}, {"C", ".Dos", "4"}, {"", "", ""},
                                                        {"", ".Tres", "5"}};
    for (std::size_t f = 0; f < hoja.size(); ++f)
        for (std::size_t c = 0; c < 3; ++c)
            if (!hoja[f][c].empty()) {
                // Empty cells are not written, so the third row has none. When the fourth gets its
                // first cell, the resize leaves the third as an empty row in between, which is
                // what parts .Tres from the block above.
                if (filas.size() <= f) filas.resize(f + 1);
                filas[f].push_back(Inline(std::string(1, static_cast<char>('D' + c)) + std::to_string(f + 1), hoja[f][c]));
            }
    const std::string ruta = Ruta("codigos.xlsx");
    ASSERT_TRUE(EscribirZip(ruta, LibroXlsx({{"H", HojaXlsx(filas)}}, {})));
    shell_.Limpiar();
    ASSERT_TRUE(ExcelASinonimo(e_, {ruta}, origen, {}));
    // Each block becomes one variable, S and then S_1, and SC gathers the rows marked with C, so
    // .Dos is in both S and SC. The plus signs between codes become semicolons.
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"MARCA", "S", "S_1", "SC"}));
    EXPECT_EQ(Codigos(e_, 1), (std::vector<std::string>{".Uno=1;2;3", ".Dos=4"}));
    EXPECT_EQ(Codigos(e_, 2), std::vector<std::string>{".Tres=5"});
    EXPECT_EQ(Codigos(e_, 3), std::vector<std::string>{".Dos=4"});
}

}  // namespace
