// A table window's export by description file: the whole grid, without the
// cells' style prefixes, into the workbook the file names from its first cell.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../../support/ItemTabula.h"
#include "LectorPython.h"
#include "model/CeldaTabla.h"
#include "model/StringUtils.h"
#include "output/office/OfficeComun.h"
#include "platform/Files.h"
#include "tables/ui/ExportadorDescripcionExcel.h"
#include "tables/ui/FRTablaGen.h"
#include "tabulation/TablaGeneralEstFil.h"

namespace {

// Runs the export end to end: a calculated table is put in a window, the exporter found among that
// window's children executes a description file written into a temporary folder, and a python
// program reads the workbook back. The expected cells come from the window's own grid, so the
// check follows the header texts that the window builds. The Office folder is shared state: it is
// set before the export and emptied straight after it.
class ExportadorDescripcionExcelUi : public ShellUiTest {};

TEST_F(ExportadorDescripcionExcelUi, TheDescriptionPutsTheWholeGridAtItsFirstCell) {
    EstudioPrueba p;
    const int x = p.Variable("X", 3);
    const int g = p.Categorica("G", 2);
    p.Registros({{"1", "1"}, {"2", "1"}, {"3", "2"}});
    auto* t = new TTabGenEstFil;
    ASSERT_TRUE(t->Calcular({g}, {Item(x, {-1}, {2})}, -1, 0, false));
    TformTablaGenEstFil v(t);
    const auto* exportador = v.findChild<ExportadorDescripcionExcel*>();
    ASSERT_NE(exportador, nullptr);
    // mkdtemp replaces the six X's in place, so the string must be writable, and from then on
    // carpeta holds the real folder name.
    std::string carpeta = (std::filesystem::temp_directory_path() / "exportador-XXXXXX").string();
    ASSERT_NE(::mkdtemp(carpeta.data()), nullptr);
    AsignarCarpetaOffice(carpeta);
    const std::string descripcion = carpeta + "/exportar.txt";
    files::WriteFileAtomically(descripcion,
                               "EXPORTAR EXCEL\nNOM_LIBRO=tabla\nNOM_HOJA=marzo\nNUM_HOJA=1\nPRI_FILA=5\nPRI_COL=C\nFIN\n");
    const bool exportado = exportador->Abrirmac(descripcion);
    // Emptied before the assertion, which returns on failure and would leave later tests writing
    // to this folder.
    AsignarCarpetaOffice("");
    ASSERT_TRUE(exportado);
    int estado = 0;
    const std::string s = SalidaPython(
        "import sys\ntry:\n import openpyxl\nexcept ImportError:\n sys.exit(77)\n"
        "h = openpyxl.load_workbook(sys.argv[1]).active\nprint(h.title, h.min_row, h.min_column)\n"
        "for f in h.iter_rows():\n for c in f:\n  if c.value is not None: print(c.coordinate + \"=\" + str(c.value))",
        carpeta + "/TABLA.xlsx", estado);
    std::filesystem::remove_all(carpeta);
    // 77 is the program's own exit when openpyxl cannot be imported; 127 is the shell's when there
    // is no python3.
    if (WIFEXITED(estado) && (WEXITSTATUS(estado) == 77 || WEXITSTATUS(estado) == 127)) GTEST_SKIP() << s;
    ASSERT_EQ(estado, 0) << s;
    EXPECT_TRUE(s.starts_with("MARZO 5 3\n")) << s;
    // The header rows of the grid, each cell two columns and four rows on.
    const RejillaTexto& r = v.Construida().rejilla;
    int vistas = 0;
    for (int f = 0; f < r.filasFijas; ++f) {
        for (int c = 0; c < r.Columnas(); ++c) {
            std::string texto(ContenidoCelda(r.Celda(c, f)));
            RecortarBlancos(texto);
            if (texto.empty()) continue;
            ++vistas;
            // The grid's cell c=1, f=2 is expected as "D7=" and its text; one letter is enough up
            // to c=23, column Z.
            const std::string celda = std::string(1, static_cast<char>('C' + c)) + std::to_string(f + 5) + "=" + texto;
            EXPECT_NE(s.find("\n" + celda + "\n"), std::string::npos) << celda << "\n" << s;
        }
    }
    EXPECT_GT(vistas, 0);
}

}  // namespace
