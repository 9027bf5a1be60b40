// A grid's block into a named workbook and sheet at a given cell, read back
// with openpyxl.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OfficePrueba.h"
#include "output/office/SeleccionLibroExcel.h"
#include "output/office/SesionesOffice.h"
#include "output/office/MsExcel.h"

namespace {

class SeleccionLibroExcelTest : public OfficePrueba {
protected:
    void SetUp() override {
        OfficePrueba::SetUp();
        // The Office folder is pointed at the test's own folder after the base set-up, so the
        // workbooks written below land where Ruta() looks for them.
        AsignarCarpetaOffice(carpeta_);
    }
    void TearDown() override {
        // The session is reached through free functions and is not a member, so one left open by a
        // test would still be there for the next. It is closed before the base is torn down.
        CerrarSesionExcel(false);
        OfficePrueba::TearDown();
    }
    // Fixed row and column, style prefixes on the cells.
    static RejillaTexto Tabla() {
        // The lists are rows, so "NFHombres" is column 2 of row 0. The decimal comma matters:
        // "NF3,5" has to arrive as the number 3.5 and not as text.
        return Rejilla({{"", "NFTotal", "NFHombres"}, {"NFSí", "NF12", "NF7"}, {"NFNo", "NF3,5", "NF1"}}, 1, 1);
    }
    // Left, top, right and bottom, all inclusive: the four body cells.
    static SeleccionRejilla Todo() { return {1, 1, 2, 2}; }
};

TEST_F(SeleccionLibroExcelTest, TheSaveNameIsCleanedFromTheWorkbookName) {
    struct Caso {
        const char* libro;
        const char* nombre;
    };
    // The long name keeps 18 characters, which are 20 when its two leading blanks are counted. In
    // "../../etc/passwd" the dots turn into blanks and the slashes into underscores, and the
    // blanks at the start are then gone.
    const Caso casos[] = {
        {"datos.xls", "datos xls"},
        {"Tab.1 = [x]", "1    x"},
        {"  RESULTADOS DE MARZO 2024 ", "RESULTADOS DE MARZ"},
        {"../../etc/passwd", "_  _etc_passwd"},
        {"\t", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(NombreGuardadoLibroExcel(c.libro), c.nombre) << c.libro;
}

// Sheet number 1: a new workbook of that one sheet, the block from the given cell.
TEST_F(SeleccionLibroExcelTest, SheetOneMakesANewWorkbookWithTheBlockAtItsFirstCell) {
    // The 2 and the 4 are a column and a row counted from zero, so the corner falls on C5. That
    // corner is empty, which is why the first text read back is at D5.
    ASSERT_TRUE(ExportarSeleccionLibroExcel(Tabla(), Todo(), "datos.xls", true, 2, 4, 1, "RESUMEN"));
    ASSERT_TRUE(files::FileExists(Ruta("datos xls.xlsx")));
    const std::string s = Leer("datos", Ruta("datos xls.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "hoja RESUMEN 7 5\n"
              "D5 str 'Total'\nE5 str 'Hombres'\n"
              "C6 str 'Sí'\nD6 int 12 0\nE6 int 7 0\n"
              "C7 str 'No'\nD7 float 3.5 0.0\nE7 int 1 0\n");
}

// Sheet number 2 or more: a new last sheet; those held before stay as they were.
TEST_F(SeleccionLibroExcelTest, ALaterSheetNumberAppendsASheetToTheNamedWorkbook) {
    ASSERT_TRUE(ExportarSeleccionLibroExcel(Tabla(), Todo(), "LIBRO", true, 0, 0, 1, "PRIMERA"));
    // This call relies on the file made by the one before, and names it with its extension. Column
    // 1 and row 0 put the empty corner at B1, and the block takes only source column 2, so
    // "Hombres" lands at C1 and "Total" is absent.
    ASSERT_TRUE(ExportarSeleccionLibroExcel(Tabla(), {2, 1, 2, 2}, "LIBRO.xlsx", true, 1, 0, 2, "SEGUNDA"))
        << (shell_.Avisos().empty() ? "" : shell_.Avisos().back().texto);
    const std::string s = Leer("datos", Ruta("LIBRO.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "hoja PRIMERA 3 3\n"
              "B1 str 'Total'\nC1 str 'Hombres'\nA2 str 'Sí'\nB2 int 12 0\nC2 int 7 0\nA3 str 'No'\nB3 float 3.5 0.0\nC3 int 1 0\n"
              "hoja SEGUNDA 3 3\n"
              "C1 str 'Hombres'\nB2 str 'Sí'\nC2 int 7 0\nB3 str 'No'\nC3 int 1 0\n");
}

TEST_F(SeleccionLibroExcelTest, RefusalsAreShownAndWriteNothing) {
    // The first bytes are the signature of a ZIP archive, which an xlsx file is, but no archive
    // follows. The refusal therefore has to come from reading the contents.
    files::WriteFileAtomically(Ruta("roto.xlsx"), "PK\x03\x04 no es un libro");
    struct Caso {
        const char* nombre;
        SeleccionRejilla seleccion;
        const char* libro;
        int numeroHoja;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"single cell", {1, 1, 1, 1}, "uno", 1, "Ha de seleccionar un conjunto de celdas"},
        {"damaged workbook", Todo(), "roto.xlsx", 2, "Archivo incorrecto: " + Ruta("roto.xlsx")},
        {"missing workbook", Todo(), "falta.xlsx", 3, "Archivo incorrecto: " + Ruta("falta.xlsx")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Messages pile up in the shell, so they are cleared for each case; otherwise the count of
        // one would hold only for the first.
        shell_.Limpiar();
        EXPECT_FALSE(ExportarSeleccionLibroExcel(Tabla(), c.seleccion, c.libro, true, 0, 0, c.numeroHoja, "H"));
        ASSERT_EQ(shell_.Avisos().size(), 1u);
        EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Error);
        EXPECT_EQ(shell_.Avisos()[0].titulo, "MS Excel");
        EXPECT_EQ(shell_.Avisos()[0].texto, c.mensaje);
    }
    EXPECT_FALSE(files::FileExists(Ruta("uno.xlsx")));
    EXPECT_FALSE(files::FileExists(Ruta("falta.xlsx")));
}

// With the main window's workbook open the sheet goes into it, unsaved.
TEST_F(SeleccionLibroExcelTest, TheOpenWorkbookTakesTheSheetUnsaved) {
    int estado = 0;
    // An empty name starts the session on a new workbook, whose own sheet is the "Hoja1" listed
    // below.
    ASSERT_TRUE(IniciarSesionExcel("", estado));
    ASSERT_TRUE(ExportarSeleccionLibroExcel(Tabla(), Todo(), "sesion", true, 0, 0, 1, "TABLA"));
    EXPECT_FALSE(files::FileExists(Ruta("sesion.xlsx")));
    const TMsExcel* x = SesionExcel();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->ListarHojas(), (std::vector<std::string>{"Hoja1", "TABLA"}));
    // Celda takes row and column counted from one, so this is B1, beside the empty corner. The
    // ASSERT keeps the next line from reading through a null pointer.
    ASSERT_NE(x->HojaActual()->Celda(1, 2), nullptr);
    EXPECT_EQ(x->HojaActual()->Celda(1, 2)->texto, "Total");
}

}  // namespace
