/*
 * Builds workbooks through TMsExcel, saves them and compares a text dump of the file with the
 * expected sheets, cells and formats. A workbook is created empty, from a template or by opening a
 * file; cells, grids and images then go to the current sheet, and GuardarLibro writes the result.
 * Failures come back as false with the reason in Motivo(). The Office folder, the template and the
 * ini settings live outside the object, so they are set before the calls that rely on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "OfficePrueba.h"
#include "output/office/MsExcel.h"
#include "study/ProgramSettings.h"

namespace {

class MsExcelTest : public OfficePrueba {
protected:
    // Fixed column and row; comma decimals; a percentage, a thousands text and a line break.
    // Texts that are no number keep their commas: "1.234,5" stays as written.
    static RejillaTexto Tabla() {
        // The break in "No\rtal" makes one grid row take two sheet rows, 4 and 5. The blanks
        // around 7 must not keep it from becoming a number.
        return Rejilla({{"", "Total", "Hombres", "Mujeres"},
                        {"Base", "100", "12,5", "40%"},
                        {"Sí", "12,5", "1.234,5", " 7 "},
                        {"No\rtal", "", "abc", "-3,5"}},
                       1, 1);
    }
};

TEST_F(MsExcelTest, AGridBecomesTypedBoldCellsWithFrozenHeaders) {
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    ASSERT_TRUE(x.EscribirRejilla(Tabla(), 0));
    // The number picks the part of the line: 2 is the centre and 3 the right, shown between the
    // bars of the dump. "&" is doubled in the file because Excel starts its header codes with it.
    x.PonerCabecera("Estudio & Cía", 2);
    x.PonerPie("Pie", 3);
    // Comes out as "la_de_edad": the last ten characters, with underscores for the blanks.
    ASSERT_TRUE(x.NombrarHoja("Tabla de edad"));
    ASSERT_TRUE(x.GuardarLibro(Ruta("libro")));
    EXPECT_EQ(x.Nombre(), "libro.xlsx");
    // Reading back gives decimal commas again: the text "1.234,5" is unchanged, and the number
    // 12.5 returns as "12,5".
    EXPECT_EQ(x.LeerCelda(3, 3), "1.234,5");
    EXPECT_EQ(x.LeerCelda(3, 2), "12,5");
    EXPECT_EQ(x.LeerCelda(5, 1), "tal");
    const std::string s = Leer("xlsx", Ruta("libro.xlsx"));
    OMITIR_SIN_LECTOR();
    // "40%" is stored as 0.4. B4 is missing because its grid cell is empty.
    EXPECT_EQ(s,
              "activa la_de_edad\n"
              "hoja la_de_edad\n"
              "congelada B2\n"
              "cabecera |Estudio && Cía|\n"
              "pie ||Pie\n"
              "B1 str 'Total' negrita right\n"
              "C1 str 'Hombres' negrita right\n"
              "D1 str 'Mujeres' negrita right\n"
              "A2 str 'Base' negrita -\n"
              "B2 int 100 - right\n"
              "C2 float 12.5 - right\n"
              "D2 float 0.4 - right\n"
              "A3 str 'Sí' negrita -\n"
              "B3 float 12.5 - right\n"
              "C3 str '1.234,5' - right\n"
              "D3 int 7 - right\n"
              "A4 str 'No' negrita -\n"
              "C4 str 'abc' - right\n"
              "D4 float -3.5 - right\n"
              "A5 str 'tal' negrita -\n"
              "ancho A 7\n"
              "ancho B 8\n"
              "ancho C 10\n"
              "ancho D 10\n"
              "imagenes 0\n");
}

TEST_F(MsExcelTest, SheetsStandBeforeTheCurrentOneAndMoveAsAsked) {
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    x.NombrarHoja("Uno");
    // A new sheet goes in front of the current one and becomes current, so the order runs
    // backwards: "Dos" before "Uno", then the third before "Dos".
    x.NuevaHoja();
    x.NombrarHoja("Dos");
    x.NuevaHoja();
    // The name is taken, so the sheet becomes "Uno3", with three sheets in the book.
    x.NombrarHoja("Uno");
    EXPECT_EQ(x.ListarHojas(), (std::vector<std::string>{"Uno3", "Dos", "Uno"}));
    // Positions count from 1: the first sheet goes to place 3 and the others move up.
    ASSERT_TRUE(x.MoverHoja(1, 3));
    EXPECT_EQ(x.ListarHojas(), (std::vector<std::string>{"Dos", "Uno", "Uno3"}));
    // Sheets are found whatever the case, so "dos" means "Dos".
    ASSERT_TRUE(x.RenombrarHoja("dos", "Segunda"));
    ASSERT_TRUE(x.BorrarHoja("Uno"));
    EXPECT_FALSE(x.RenombrarHoja("Segunda", "Uno3"));
    EXPECT_FALSE(x.SeleccionarHoja("Nada"));
    EXPECT_EQ(x.Motivo(), "No existe la hoja Nada");
    ASSERT_TRUE(x.SeleccionarHoja("Uno3"));
    // Column 28 is AB (26 + 2). A decimal put in as a single cell stays text, unlike one that
    // comes in a grid.
    ASSERT_TRUE(x.PonerCelda(2, 28, "3,5"));
    ASSERT_TRUE(x.AnadirImagen(Imagen()));
    // A missing image is refused and counted but does no harm to the book: the two good ones are
    // saved.
    EXPECT_FALSE(x.AnadirImagen(Ruta("no-esta.png")));
    EXPECT_EQ(x.ImagenesOmitidas(), 1);
    ASSERT_TRUE(x.AnadirImagen(Imagen()));
    ASSERT_TRUE(x.GuardarLibro(Ruta("hojas.xlsx")));
    const std::string s = Leer("xlsx", Ruta("hojas.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "activa Uno3\n"
              "hoja Segunda\n"
              "congelada None\n"
              "hoja Uno3\n"
              "congelada None\n"
              "AB2 str '3,5' - -\n"
              "alto 1 20.0\n"
              "alto 2 20.0\n"
              "imagenes 2\n");
}

TEST_F(MsExcelTest, AGridAtAColumnOffsetStartsItsBoldColumnsThere) {
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    // The offsets are rows and then columns: skipping 2 and 3 puts "a" in D3. With one fixed
    // column and no fixed row, just column D is bold, panes freeze at E3, and the "1" in the fixed
    // column stays text while the "2" becomes a number.
    ASSERT_TRUE(x.EscribirRejillaEn(Rejilla({{"a", "b"}, {"1", "2"}}, 1, 0), 2, 3));
    EXPECT_EQ(x.LeerCelda(3, 4), "a");
    EXPECT_EQ(x.LeerCelda(4, 5), "2");
    RejillaTexto b;
    // Bounds go column first here (D3 to E4), while LeerCelda takes the row first. Row 0 and
    // column 0 of the result hold letters and row numbers.
    ASSERT_TRUE(x.LeerBloque(4, 3, 5, 4, b));
    ASSERT_EQ(b.Columnas(), 3);
    ASSERT_EQ(b.Filas(), 3);
    EXPECT_EQ(b.Celda(1, 0), "D");
    EXPECT_EQ(b.Celda(2, 0), "E");
    EXPECT_EQ(b.Celda(0, 2), "4");
    EXPECT_EQ(b.Celda(1, 2), "1");
    ASSERT_TRUE(x.GuardarLibro(Ruta("desplazada.xlsx")));
    const std::string s = Leer("xlsx", Ruta("desplazada.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "activa Hoja1\n"
              "hoja Hoja1\n"
              "congelada E3\n"
              "D3 str 'a' negrita -\n"
              "E3 str 'b' - right\n"
              "D4 str '1' negrita -\n"
              "E4 int 2 - right\n"
              "ancho D 4\n"
              "ancho E 4\n"
              "imagenes 0\n");
}

TEST_F(MsExcelTest, ReempSaltoTurnsLineBreaksIntoBlanks) {
    EscribirIniBool("Office", "ReempSalto", true);
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    // "\r\n" counts as one break and gives a single blank; with the setting off a break would
    // start another row.
    ASSERT_TRUE(x.EscribirRejilla(Rejilla({{"uno\r\ndos", "x"}}, 0, 0), 0));
    EXPECT_EQ(x.LeerCelda(1, 1), "uno dos");
    EscribirIniBool("Office", "ReempSalto", false);
    // Nothing written for an empty grid.
    ASSERT_TRUE(x.EscribirRejilla(RejillaTexto(0, 3), 5));
    // The one row is that of the grid above: the empty grid at offset 5 added none.
    EXPECT_EQ(x.Hojas().front()->filas.size(), 1u);
}

TEST_F(MsExcelTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    x.PonerCelda(1, 1, "viejo");
    ASSERT_TRUE(x.GuardarLibro(Ruta("libro.xlsx")));
    const std::string antes = [&] {
        std::string b;
        files::ReadWholeFile(Ruta("libro.xlsx"), b);
        return b;
    }();
    x.PonerCelda(1, 1, "nuevo");
    // The folder does not exist, so the save must fail without touching the earlier file or the
    // book's name.
    EXPECT_FALSE(x.GuardarLibro(Ruta("no/existe/libro.xlsx")));
    EXPECT_NE(x.Motivo().find("no/existe/libro.xlsx"), std::string::npos) << x.Motivo();
    std::string despues;
    files::ReadWholeFile(Ruta("libro.xlsx"), despues);
    EXPECT_EQ(antes, despues);
    EXPECT_EQ(x.Nombre(), "libro.xlsx");
}

TEST_F(MsExcelTest, AnOpenedWorkbookKeepsItsSheetsAndGetsTheNewOnes) {
    {
        TMsExcel x;
        ASSERT_TRUE(x.CrearLibro());
        x.NombrarHoja("Datos");
        x.PonerCelda(1, 1, "edad");
        x.PonerCelda(2, 1, "37");
        ASSERT_TRUE(x.GuardarLibro(Ruta("base.xlsx")));
    }
    // From here bare file names such as "base.xlsx" refer to the test's folder.
    AsignarCarpetaOffice(carpeta_);
    TMsExcel x;
    ASSERT_TRUE(x.AbrirFichero("base.xlsx"));
    EXPECT_EQ(x.Nombre(), "base.xlsx");
    EXPECT_EQ(x.ListarHojas(), std::vector<std::string>{"Datos"});
    EXPECT_EQ(x.LeerCelda(2, 1), "37");
    // Sheets that came with the file cannot be changed; writing needs a new sheet, which is added
    // next.
    EXPECT_FALSE(x.PonerCelda(1, 2, "x"));
    x.NuevaHoja();
    // Clashes with "Datos" although the case differs, and so becomes "datos2".
    x.NombrarHoja("datos");
    ASSERT_TRUE(x.EscribirRejilla(Rejilla({{"", "Total"}, {"Sí", "2,5"}, {"No", "4,5"}}, 1, 1), 0));
    ASSERT_TRUE(x.AnadirImagen(Imagen()));
    // The new sheet stood first; this puts it behind the old one.
    ASSERT_TRUE(x.MoverHoja(1, 2));
    ASSERT_TRUE(x.GuardarLibro("anexo.xlsx"));
    const std::string s = Leer("xlsx", Ruta("anexo.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "activa datos2\n"
              "hoja Datos\n"
              "congelada None\n"
              "A1 str 'edad' - -\n"
              "A2 int 37 - -\n"
              "hoja datos2\n"
              "congelada B2\n"
              "B1 str 'Total' negrita right\n"
              "A2 str 'Sí' negrita -\n"
              "B2 float 2.5 - right\n"
              "A3 str 'No' negrita -\n"
              "B3 float 4.5 - right\n"
              "alto 1 20.0\n"
              "ancho A 4\n"
              "ancho B 8\n"
              "imagenes 1\n");
}

TEST_F(MsExcelTest, BadWorkbooksAndTemplatesAreReported) {
    files::WriteFileAtomically(Ruta("roto.xlsx"), "PK\x03\x04 no es un libro");
    TMsExcel x;
    EXPECT_FALSE(x.AbrirFichero(Ruta("roto.xlsx")));
    EXPECT_EQ(x.Motivo(), "Archivo incorrecto");
    AsignarPlantillaExcel(Ruta("roto.xlsx"));
    // Creation reports the bad template but still leaves a book to work with, so a caller may go
    // on after false.
    EXPECT_FALSE(x.CrearLibro());
    EXPECT_NE(x.Motivo().find("roto.xlsx"), std::string::npos);
    // A plain workbook stands in its place.
    EXPECT_EQ(x.ListarHojas(), std::vector<std::string>{"Hoja1"});
    EXPECT_TRUE(x.PonerCelda(1, 1, "sigue"));
}

TEST_F(MsExcelTest, TheTemplateIsCopiedAndItsFileLeftAlone) {
    {
        TMsExcel x;
        ASSERT_TRUE(x.CrearLibro());
        x.NombrarHoja("Portada");
        x.PonerCelda(1, 1, "Informe");
        ASSERT_TRUE(x.GuardarLibro(Ruta("plantilla.xlsx")));
    }
    std::string antes;
    files::ReadWholeFile(Ruta("plantilla.xlsx"), antes);
    AsignarPlantillaExcel(Ruta("plantilla.xlsx"));
    TMsExcel x;
    ASSERT_TRUE(x.CrearLibro());
    // The book does not take the template's name, so it has no file of its own until it is saved.
    EXPECT_EQ(x.Nombre(), "");
    // This lands in a new sheet placed before "Portada", which keeps its own A1.
    EXPECT_TRUE(x.PonerCelda(1, 1, "1"));
    ASSERT_TRUE(x.GuardarLibro(Ruta("informe.xlsx")));
    std::string despues;
    files::ReadWholeFile(Ruta("plantilla.xlsx"), despues);
    EXPECT_EQ(antes, despues);
    const std::string s = Leer("xlsx", Ruta("informe.xlsx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "activa Hoja1\n"
              "hoja Hoja1\n"
              "congelada None\n"
              "A1 int 1 - -\n"
              "hoja Portada\n"
              "congelada None\n"
              "A1 str 'Informe' - -\n"
              "imagenes 0\n");
}

TEST_F(MsExcelTest, AnOldWorkbookIsReadButNeverWritten) {
    const char* python = "/usr/bin/python3";
    // Importing the module is the probe: a non-zero exit means it is not there, and the test is
    // skipped.
    if (std::system((std::string(python) + " -c 'import xlwt' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-xlwt is not installed: no .xls can be written for this test";
    const std::string ruta = Ruta("viejo.xls");
    // Python texts use single quotes because the shell wraps the script in double ones. xlwt
    // counts from 0, so write(1, 0) is row 2, column 1 for LeerCelda.
    const std::string orden = std::string(python) +
                              " -c \"import sys, xlwt\nw = xlwt.Workbook()\ns = w.add_sheet('Datos')\n"
                              "s.write(0, 0, 'edad'); s.write(1, 0, 30.5)\nw.add_sheet('Otra')\nw.save(sys.argv[1])\" " +
                              ruta;
    ASSERT_EQ(std::system(orden.c_str()), 0);
    TMsExcel x;
    ASSERT_TRUE(x.AbrirFichero(ruta));
    EXPECT_EQ(x.ListarHojas(), (std::vector<std::string>{"Datos", "Otra"}));
    EXPECT_EQ(x.LeerCelda(2, 1), "30,5");
    RejillaTexto b;
    ASSERT_TRUE(x.LeerBloque(1, 1, 2, 2, b));
    EXPECT_EQ(b.Celda(1, 1), "edad");
    // The book can be changed in memory; the refusal comes when saving, and the file must keep its
    // bytes.
    x.NuevaHoja();
    std::string antes;
    files::ReadWholeFile(ruta, antes);
    EXPECT_FALSE(x.GuardarLibro(ruta));
    EXPECT_EQ(x.Motivo(), "El libro " + ruta + " es un fichero .xls: se puede leer pero no escribir");
    std::string despues;
    files::ReadWholeFile(ruta, despues);
    EXPECT_EQ(antes, despues);
}

}  // namespace
