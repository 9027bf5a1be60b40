// The study saved as a workbook of data sheets, read back with openpyxl; a
// workbook's sheets and blocks read through the import's reader.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/EstudioPrueba.h"
#include "OfficePrueba.h"
#include "output/office/LibroDatos.h"
#include "output/office/PaqueteOoxml.h"
#include "RutasPrueba.h"

namespace {

using ::testing::HasSubstr;

// Saves a study to a workbook in the test's folder, then compares a text dump of that file with
// the expected cells. A dump line reads "hoja name rows columns" for a sheet and "cell type value"
// for a cell, and cells without content have no line.
class LibroDatosTest : public OfficePrueba {
protected:
    // What openpyxl reads of the workbook: sheets, sizes, cells and formats.
    std::string Datos(const std::string& fichero) { return Leer("datos", fichero); }
    static std::string LibroLibreOffice() { return RutaDatosPrueba() + "/libreoffice.xlsx"; }
    bool Guardar(const std::string& nombre) {
        // Cleared first so that a reason or a date count from an earlier save cannot pass for this
        // one's.
        informe_ = {};
        // No study is passed: the current one is saved. In the tests that build a local
        // EstudioPrueba, its variables are the ones expected in the file, not those of p_.
        return GuardarEstudioEnExcel(Ruta(nombre), informe_);
    }
    // The lines of the dump that start with the prefix.
    static std::vector<std::string> Lineas(const std::string& volcado, const std::string& prefijo) {
        std::vector<std::string> r;
        std::size_t i = 0;
        while (i < volcado.size()) {
            std::size_t fin = volcado.find('\n', i);
            // A last line without a line break still counts: fin becomes the size, and i = fin + 1
            // then ends the loop.
            if (fin == std::string::npos) fin = volcado.size();
            const std::string l = volcado.substr(i, fin - i);
            if (l.starts_with(prefijo)) r.push_back(l);
            i = fin + 1;
        }
        return r;
    }

    // The study most tests fill; its Shell() records notices and progress and hands out the queued
    // answers.
    EstudioPrueba p_;
    InformeLibroEstudio informe_;
};

// Single variables fill 255 columns of a sheet, code columns 256.
TEST_F(LibroDatosTest, SheetsSplitAt255SingleColumnsOr256CodeColumnsInColumnOrder) {
    struct Caso {
        const char* nombre;
        int simples;
        int codigosDespues;  // a multiple variable of that many codes after them (0: none)
        std::vector<std::string> hojas;
        std::vector<std::string> celdas;
    };
    // Column letters show where a sheet ends: IU is 9 * 26 + 21 = 255 and IV is 256. With 254
    // single variables, M_1 and M_2 still fit as columns 255 and 256, and M_3 opens the second
    // sheet, so one variable's codes may be split.
    const Caso casos[] = {
        {"300 single variables", 300, 0, {"hoja Hoja1 2 255", "hoja Hoja2 2 45"},
         {"IU1 str 'V255'", "A1 str 'V256'", "AS1 str 'V300'", "AS2 int 1"}},
        {"codes run to column 256", 254, 4, {"hoja Hoja1 2 256", "hoja Hoja2 2 2"},
         {"IT1 str 'V254'", "IU1 str 'M_1'", "IV1 str 'M_2'", "A1 str 'M_3'", "B1 str 'M_4'", "IU2 int 1", "A2 int 0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstudioPrueba p;
        std::vector<std::string> fila;
        for (int v = 1; v <= c.simples; ++v) {
            p.Categorica("V" + std::to_string(v), 1);
            fila.push_back("1");
        }
        if (c.codigosDespues > 0) {
            p.Variable("M", 2, EstudioPrueba::CodigosDel1Al(c.codigosDespues));
            fila.push_back("1");
        }
        // One record only, so the sheets have two rows: names in row 1 and values in row 2.
        p.Registros({fila});
        ASSERT_TRUE(Guardar(std::string(c.nombre) + ".xlsx")) << informe_.motivo;
        const std::string s = Datos(Ruta(std::string(c.nombre) + ".xlsx"));
        // What needs the openpyxl dump comes after this line; what the writer itself reports is
        // checked before it.
        OMITIR_SIN_LECTOR();
        EXPECT_EQ(Lineas(s, "hoja "), c.hojas);
        // The added line break closes the match, so "AS2 int 1" cannot be met by a cell holding
        // 10.
        for (const std::string& celda : c.celdas) EXPECT_THAT(s, HasSubstr(celda + "\n"));
    }
}

TEST_F(LibroDatosTest, ValuesAreWrittenByTheirType) {
    p_.Variable("P5", 2, EstudioPrueba::CodigosDel1Al(4));
    p_.Variable("IMPORTE", 3);
    p_.Variable("FECHA", 6);
    p_.Variable("NOMBRE", 5);
    p_.Categorica("SEXO", 2);
    // Each record tries other forms. "1;3" sets codes 1 and 3 and gives 1, 0, 1, 0, while "&"
    // gives four zeros. "+" in a single variable stays text, and so does "007", which would lose
    // its zeros as a number. 28/02/1900 is serial 59, the last day before the 29 February 1900
    // that Excel counts although it never existed.
    p_.Registros({{"1;3", "3,25", "15/03/2024", "Ana", "2"},
                  {"&", "-2,5", "", "", "+"},
                  {"4", "", "28/02/1900", "007", ""}});
    ASSERT_TRUE(Guardar("datos.xlsx")) << informe_.motivo;
    // The second record has no date at all, and that is not counted as a date left out.
    EXPECT_EQ(informe_.fechasVacias, 0);
    const std::string s = Datos(Ruta("datos.xlsx"));
    OMITIR_SIN_LECTOR();
    // Four rows are the header and three records; eight columns are the four codes of P5 and four
    // single variables. Empty values such as F3 or H4 have no cell.
    EXPECT_EQ(s,
              "hoja Hoja1 4 8\n"
              "A1 str 'P5_1'\nB1 str 'P5_2'\nC1 str 'P5_3'\nD1 str 'P5_4'\n"
              "E1 str 'IMPORTE'\nF1 str 'FECHA'\nG1 str 'NOMBRE'\nH1 str 'SEXO'\n"
              "A2 int 1\nB2 int 0\nC2 int 1\nD2 int 0\nE2 float 3.25\n"
              "F2 datetime datetime.datetime(2024, 3, 15, 0, 0) dd/mm/yyyy\nG2 str 'Ana'\nH2 int 2\n"
              "A3 int 0\nB3 int 0\nC3 int 0\nD3 int 0\nE3 float -2.5\nH3 str '+'\n"
              "A4 int 0\nB4 int 0\nC4 int 0\nD4 int 1\n"
              "F4 datetime datetime.datetime(1900, 2, 28, 0, 0) dd/mm/yyyy\nG4 str '007'\n");
}

TEST_F(LibroDatosTest, AStudyWithoutRecordsGivesTheHeaderRow) {
    p_.Categorica("SEXO", 2);
    p_.Variable("P5", 2, EstudioPrueba::CodigosDel1Al(2));
    ASSERT_TRUE(Guardar("vacio.xlsx")) << informe_.motivo;
    const std::string s = Datos(Ruta("vacio.xlsx"));
    OMITIR_SIN_LECTOR();
    // The header alone makes one row, and P5 still gets a column for each of its two codes.
    EXPECT_EQ(s, "hoja Hoja1 1 3\nA1 str 'SEXO'\nB1 str 'P5_1'\nC1 str 'P5_2'\n");
}

// Dates before 1900 have no serial: the cell stays empty, the rest is written.
TEST_F(LibroDatosTest, DatesNoSheetCanShowAreLeftEmptyCountedAndReported) {
    p_.Variable("FECHA", 6);
    p_.Registros({{"01/01/1850"}, {"02/01/2000"}, {"31/12/1899"}});
    // Goes through the function that talks to the user, since the count must show up in the
    // notice; Guardar would just fill the report.
    ASSERT_TRUE(ExportarEstudioExcel(Ruta("fechas.xlsx")));
    const auto& avisos = p_.Shell().Avisos();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].tipo, TipoAviso::Informacion);
    EXPECT_EQ(avisos[0].titulo, "MS Excel");
    EXPECT_EQ(avisos[0].texto, Ruta("fechas.xlsx") +
                                   " guardado correctamente\n"
                                   "Fechas que una hoja de Excel no puede mostrar, dejadas vacías: 2");
    const std::string s = Datos(Ruta("fechas.xlsx"));
    OMITIR_SIN_LECTOR();
    // The 1850 and 1899 dates leave A2 and A4 out. The dump gives 3 rows, not 4, because nothing
    // stands below A3.
    EXPECT_EQ(s, "hoja Hoja1 3 1\nA1 str 'FECHA'\nA3 datetime datetime.datetime(2000, 1, 2, 0, 0) dd/mm/yyyy\n");
}

// The sheets held before keep their parts byte for byte, place and name.
TEST_F(LibroDatosTest, AppendingToALibreOfficeWorkbookKeepsItsSheets) {
    // Works on a copy: saving to an existing workbook adds to it, and the sample must stay as it
    // is for the other tests.
    std::filesystem::copy_file(LibroLibreOffice(), Ruta("informe.xlsx"));
    p_.Categorica("SEXO", 2);
    p_.Variable("FECHA", 6);
    p_.Registros({{"1", "15/03/2024"}});
    ASSERT_TRUE(Guardar("informe.xlsx")) << informe_.motivo;
    PaqueteOoxml antes, despues;
    std::string motivo;
    ASSERT_TRUE(antes.Leer(LibroLibreOffice(), motivo)) << motivo;
    ASSERT_TRUE(despues.Leer(Ruta("informe.xlsx"), motivo)) << motivo;
    // The shared strings must match too, because cells of the old sheets refer to them by index,
    // and a shifted table would change their texts.
    for (const char* parte : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/sharedStrings.xml"}) {
        ASSERT_NE(antes.Parte(parte), nullptr) << parte;
        ASSERT_NE(despues.Parte(parte), nullptr) << parte;
        EXPECT_EQ(*antes.Parte(parte), *despues.Parte(parte)) << parte;
    }
    const std::string s = Datos(Ruta("informe.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "hoja Resumen 1 2\nA1 str 'Informe'\nB1 int 42\n"
              "hoja Notas 1 1\nA1 str 'no tocar'\n"
              "hoja Hoja1 2 2\nA1 str 'SEXO'\nB1 str 'FECHA'\nA2 int 1\n"
              "B2 datetime datetime.datetime(2024, 3, 15, 0, 0) dd/mm/yyyy\n");
}

// Nothing is written and the old file stays as it was.
TEST_F(LibroDatosTest, RefusalsLeaveTheTargetAsItWas) {
    // Starts with the ZIP signature, so looking at the first bytes is not enough to find the
    // damage; the package has to be read.
    files::WriteFileAtomically(Ruta("roto.xlsx"), "PK\x03\x04 no es un libro");
    struct Caso {
        const char* nombre;
        const char* fichero;
        bool variables;
        const char* motivo;
    };
    const Caso casos[] = {
        {"no variables", "nuevo.xlsx", false, "El estudio no tiene variables"},
        {"damaged workbook", "roto.xlsx", true, "Archivo incorrecto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstudioPrueba p;
        if (c.variables) p.Categorica("SEXO", 2);
        std::string antes;
        // For "nuevo.xlsx" there is nothing to read and antes stays empty, which below stands for
        // a file that must still not exist.
        files::ReadWholeFile(Ruta(c.fichero), antes);
        EXPECT_FALSE(Guardar(c.fichero));
        EXPECT_EQ(informe_.motivo, c.motivo);
        std::string despues;
        files::ReadWholeFile(Ruta(c.fichero), despues);
        EXPECT_EQ(antes, despues);
        EXPECT_EQ(files::FileExists(Ruta(c.fichero)), !antes.empty());
        // The same refusal again through the function that shows notices, where the reason follows
        // a fixed first line.
        ASSERT_FALSE(ExportarEstudioExcel(Ruta(c.fichero)));
        ASSERT_FALSE(p.Shell().Avisos().empty());
        EXPECT_EQ(p.Shell().Avisos().back().tipo, TipoAviso::Error);
        EXPECT_EQ(p.Shell().Avisos().back().texto, std::string("Han habido problemas al guardar el estudio\n") + c.motivo);
    }
}

TEST_F(LibroDatosTest, MoreRecordsThanASheetHoldsAreRefusedBeforeWriting) {
    p_.Categorica("SEXO", 2);
    // A sheet has 1048576 rows and the header takes one, which leaves 1048575 for records; this is
    // one too many.
    ASSERT_GE(p_.E().AnadirRegistros(kMaxRegistrosHojaExcel + 1), 0);
    EXPECT_FALSE(Guardar("grande.xlsx"));
    EXPECT_EQ(informe_.motivo,
              "El estudio tiene más registros de los que caben en una hoja de Excel: 1048576 > 1048575");
    EXPECT_FALSE(files::FileExists(Ruta("grande.xlsx")));
}

// The legacy format cannot be written: the offer of ".xlsx" beside it.
TEST_F(LibroDatosTest, AnXlsNameIsRefusedWithTheOfferOfXlsx) {
    p_.Categorica("SEXO", 2);
    p_.Registros({{"1"}});
    // Answers are queued before the call that asks. "No" ends the export with nothing saved, and
    // "Yes" writes the .xlsx.
    p_.Shell().AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(ExportarEstudioExcel(Ruta("viejo.xls")));
    p_.Shell().AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(ExportarEstudioExcel(Ruta("viejo.xls")));
    const auto& avisos = p_.Shell().Avisos();
    // Two questions, one for each call, and then the notice of the saved file at index 2.
    ASSERT_EQ(avisos.size(), 3u);
    EXPECT_EQ(avisos[0].tipo, TipoAviso::Pregunta);
    EXPECT_EQ(avisos[0].texto, "No se puede escribir el formato antiguo de Excel (.xls): " + Ruta("viejo.xls") +
                                   "\n¿Desea guardar el estudio como " + Ruta("viejo.xlsx") + "?");
    EXPECT_EQ(avisos[2].texto, Ruta("viejo.xlsx") + " guardado correctamente");
    EXPECT_FALSE(files::FileExists(Ruta("viejo.xls")));
    EXPECT_TRUE(files::FileExists(Ruta("viejo.xlsx")));
}

TEST_F(LibroDatosTest, SavingShowsItsProgressOverTheRecords) {
    p_.Categorica("SEXO", 2);
    p_.Registros({{"1"}, {"2"}, {"1"}});
    ASSERT_TRUE(Guardar("progreso.xlsx"));
    const auto& progreso = p_.Shell().Progreso();
    ASSERT_FALSE(progreso.empty());
    EXPECT_EQ(progreso.front().tipo, TipoProgreso::Iniciar);
    EXPECT_EQ(progreso.front().texto, "Guardando datos...");
    // The total is 4 for three records, one step more than there are records.
    EXPECT_EQ(progreso.front().valor, 4);
    EXPECT_EQ(progreso.back().tipo, TipoProgreso::Terminar);
}

// The sheet list and a block, with its letters and row numbers, as the import reads them.
TEST_F(LibroDatosTest, SheetsAndABlockAreReadThroughTheImportReader) {
    std::vector<std::string> hojas;
    ASSERT_TRUE(ListarHojasExcel(LibroLibreOffice(), hojas));
    EXPECT_EQ(hojas, (std::vector<std::string>{"Resumen", "Notas"}));
    RejillaTexto g;
    // The bounds are first column, first row, last column, last row: A1 to C2. The grid has one
    // column and one row more, for the row numbers and the letters.
    ASSERT_TRUE(LeerBloqueExcel(LibroLibreOffice(), "Resumen", g, 1, 1, 3, 2));
    ASSERT_EQ(g.Columnas(), 4);
    ASSERT_EQ(g.Filas(), 3);
    // Indexed as row and then column, while Celda takes the column first. The sheet holds only A1
    // and B1; the rest of the block comes back as empty texts, not as an error.
    const std::vector<std::vector<std::string>> esperado{{"", "A", "B", "C"}, {"1", "Informe", "42", ""}, {"2", "", "", ""}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g.Celda(c, f), esperado[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]) << c << "," << f;
    EXPECT_FALSE(LeerBloqueExcel(LibroLibreOffice(), "Otra", g, 1, 1, 1, 1));
    EXPECT_FALSE(ListarHojasExcel(Ruta("no existe.xlsx"), hojas));
}

}  // namespace
