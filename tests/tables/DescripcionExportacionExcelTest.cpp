// The table windows' export description: its keys as rows, and a file that
// is no description refused with its message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"
#include "tables/DescripcionExportacionExcel.h"

namespace {

// Turns the lines of an export description into its book, sheet, row and column values, then
// follows a refused file up to the notice the user sees. The first line that is not blank must be
// the heading; keys then count until FIN or the end of the lines.
TEST(DescripcionExportacionExcel, KeysAreReadUpToFin) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        bool valida;
        DescripcionExportacionExcel d;
    };
    // Names come back in upper case and column letters as an index from 0: C is 2, and AA follows
    // Z (25) as 26. Keys that are missing stay empty or 0. A row that is no number also gives 0,
    // but an impossible column gives -1, since 0 would mean column A.
    const Caso casos[] = {
        {"every key",
         {"EXPORTAR EXCEL", "NOM_LIBRO=Datos.xls", "NOM_HOJA=Resumen", "NUM_HOJA=2", "PRI_FILA=5", "PRI_COL=C", "FIN"},
         true,
         {"DATOS.XLS", "RESUMEN", 2, 5, 2}},
        {"blank lines, case and blanks", {"", "  exportar excel  ", "", " nom_libro = libro ", "pri_col=aa"}, true,
         {"LIBRO", "", 0, 0, 26}},
        {"lines after FIN and other keys ignored",
         {"EXPORTAR EXCEL", "OTRA=1", "NUM_HOJA=3", "FIN", "NUM_HOJA=7"},
         true,
         {"", "", 3, 0, 0}},
        {"letters that name no column", {"EXPORTAR EXCEL", "PRI_COL=ZZZ", "PRI_FILA=x"}, true, {"", "", 0, 0, -1}},
        {"another first line", {"", "TABULACION GENERAL", "EXPORTAR EXCEL"}, false, {}},
        {"empty file", {}, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DescripcionExportacionExcel d;
        ASSERT_EQ(LeerDescripcionExportacionExcel(c.lineas, d), c.valida);
        // A refused text has no expected values, so its fields are not compared.
        if (!c.valida) continue;
        EXPECT_EQ(d.libro, c.d.libro);
        EXPECT_EQ(d.hoja, c.d.hoja);
        EXPECT_EQ(d.numeroHoja, c.d.numeroHoja);
        EXPECT_EQ(d.primeraFila, c.d.primeraFila);
        EXPECT_EQ(d.primeraColumna, c.d.primeraColumna);
    }
}

TEST(DescripcionExportacionExcel, AFileThatIsNoDescriptionIsReportedUnderTheWindowCaption) {
    ScopedWorkspace ws;
    RecordingShell shell;
    // Has to be in place before the call below, so that its notice lands in the recording shell.
    ScopedShell scoped(shell);
    const std::string fichero = (std::filesystem::temp_directory_path() / "celvane-no-descripcion.txt").string();
    ASSERT_TRUE(files::WriteFileAtomically(fichero, "Tabulación general\nNOM_LIBRO=X\n"));
    RejillaTexto g(3, 3, 1, 1);
    EXPECT_FALSE(AbrirmacTabla(fichero, "Tabla 1", g));
    ASSERT_EQ(shell.Avisos().size(), 1u);
    EXPECT_EQ(shell.Avisos()[0].tipo, TipoAviso::Error);
    EXPECT_EQ(shell.Avisos()[0].titulo, "Tabla 1");
    EXPECT_EQ(shell.Avisos()[0].texto, "El archivo " + fichero + " no contiene información de exportación de datos");
    std::filesystem::remove(fichero);
}

}  // namespace
