// "Pasar a Excel" of a general table window: the selected block with the
// fixed rows and columns, without the cells' style prefixes, goes into a new
// workbook that is saved in the temporary folder and opened for the user.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../../support/ItemTabula.h"
#include "LectorPython.h"
#include "model/CeldaTabla.h"
#include "model/ui/RejillaVirtual.h"
#include "output/office/OfficeComun.h"
#include "platform/Files.h"
#include "tables/ui/FRTablaGen.h"
#include "tabulation/TablaGeneralEstFil.h"

namespace {

// The workbook's cells, "A1=text" a line, as openpyxl reads them; sinLector
// when python3 or openpyxl is missing.
std::string CeldasLibro(const std::string& fichero, bool& sinLector) {
    int estado = 0;
    const std::string s = SalidaPython(
        "import sys\ntry:\n import openpyxl\nexcept ImportError:\n sys.exit(77)\n"
        "for f in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():\n"
        " for c in f:\n  if c.value is not None: print(c.coordinate + \"=\" + str(c.value))",
        fichero, estado);
    // SalidaPython gives a wait status, which has to be unpacked before comparing: 77 comes from
    // the failed import and 127 from a shell that finds no interpreter. Any other failure leaves
    // sinLector false, and since stderr is joined to the output, the error text then breaks the
    // caller's comparison.
    sinLector = WIFEXITED(estado) && (WEXITSTATUS(estado) == 77 || WEXITSTATUS(estado) == 127);
    return s;
}

class OfficeTablas : public ShellUiTest {};

// Reads the saved workbook back and compares it, cell by cell and in order, with a listing built
// from the window's own grid.
TEST_F(OfficeTablas, PasarAExcelWritesTheSelectedBlockWithItsHeaders) {
    EstudioPrueba p;
    const int x = p.Variable("X", 3);
    const int g = p.Categorica("G", 2);
    p.Registros({{"1", "1"}, {"2", "1"}, {"3", "2"}, {"5", "2"}});
    p.E().Opciones.DecEst = 1;
    auto* t = new TTabGenEstFil;
    ASSERT_TRUE(t->Calcular({g}, {Item(x, {-1}, {2})}, -1, 0, false));
    TformTablaGenEstFil v(t);
    std::vector<std::string> abiertos;
    // The opener is shared by the whole process. This one notes the path and answers true in place
    // of starting a program, and the former one is kept to be put back. It holds abiertos by
    // reference, so it must not stay installed once the test ends.
    const AbridorDocumentos anterior = InstalarAbridorDocumentos([&](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    TRejillaVirtual* grid = v.gridTabla();
    SeleccionRejilla s;
    s.izquierda = grid->ColumnasFijas();
    s.arriba = grid->FilasFijas();
    s.derecha = grid->Columnas() - 1;
    // The limits are inclusive: from FilasFijas() to FilasFijas() + 1 are two body rows, the same
    // two that the expected text adds to the fixed ones.
    s.abajo = grid->FilasFijas() + 1;
    grid->SetSeleccion(s);
    auto* excel = v.findChild<QPushButton*>(QStringLiteral("btnExcel"));
    ASSERT_NE(excel, nullptr);
    EXPECT_TRUE(excel->isVisibleTo(&v));
    EXPECT_EQ(excel->toolTip(), QStringLiteral("Pasar a Excel"));
    excel->click();
    // Put back before the assertions and the skip below, which can leave the test early.
    InstalarAbridorDocumentos(anterior);
    ASSERT_EQ(abiertos.size(), 1u);
    bool sinLector = false;
    const std::string celdas = CeldasLibro(abiertos[0], sinLector);
    if (sinLector) GTEST_SKIP() << celdas;
    // Every cell of the shown block, as the window's copy gives it, and nothing more.
    const RejillaTexto& r = v.Construida().rejilla;
    std::string esperado;
    // Row by row and then by column, the order in which openpyxl walks the sheet, so both texts
    // can be compared whole.
    for (int f = 0; f < r.filasFijas + 2; ++f) {
        for (int c = 0; c < r.Columnas(); ++c) {
            std::string texto(ContenidoCelda(r.Celda(c, f)));
            while (!texto.empty() && texto.back() == ' ') texto.pop_back();
            while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
            // Blank cells are left out because the reader prints nothing for them. Cell c=1, f=0
            // becomes "B1="; the single letter serves up to 26 columns.
            if (!texto.empty()) esperado += std::string(1, static_cast<char>('A' + c)) + std::to_string(f + 1) + "=";
            if (!texto.empty()) esperado += texto + "\n";
        }
    }
    // Without this, an empty workbook and an empty grid would compare as equal.
    EXPECT_FALSE(celdas.empty());
    EXPECT_EQ(celdas, esperado);
}

// After Ctrl+A the buttons send the whole table; one cell is refused with the message.
TEST_F(OfficeTablas, AfterCtrlATheButtonSendsTheWholeTableAndOneCellIsRefused) {
    EstudioPrueba p;
    const int x = p.Variable("X", 3);
    const int g = p.Categorica("G", 2);
    p.Registros({{"1", "1"}, {"2", "1"}, {"3", "2"}, {"5", "2"}});
    auto* t = new TTabGenEstFil;
    ASSERT_TRUE(t->Calcular({g}, {Item(x, {-1}, {2})}, -1, 0, false));
    TformTablaGenEstFil v(t);
    std::vector<std::string> abiertos;
    const AbridorDocumentos anterior = InstalarAbridorDocumentos([&](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    TRejillaVirtual* grid = v.gridTabla();
    auto* excel = v.findChild<QPushButton*>(QStringLiteral("btnExcel"));
    ASSERT_NE(excel, nullptr);
    // Left equals right and top equals bottom, so the selection is the first body cell alone. The
    // refusal must come before a document is opened, hence the empty list.
    grid->SetSeleccion({grid->ColumnasFijas(), grid->FilasFijas(), grid->ColumnasFijas(), grid->FilasFijas()});
    excel->click();
    EXPECT_TRUE(abiertos.empty());
    ASSERT_FALSE(p.Shell().Avisos().empty());
    EXPECT_EQ(p.Shell().Avisos().back().texto, "Ha de seleccionar un conjunto de celdas");
    QKeyEvent todo(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    // Sent straight to the grid, so the test does not depend on the keyboard focus; sendEvent
    // returns once the key is handled, and the click already finds the new selection.
    QApplication::sendEvent(grid, &todo);
    excel->click();
    InstalarAbridorDocumentos(anterior);
    ASSERT_EQ(abiertos.size(), 1u);
    bool sinLector = false;
    const std::string celdas = CeldasLibro(abiertos[0], sinLector);
    if (sinLector) GTEST_SKIP() << celdas;
    const RejillaTexto& r = v.Construida().rejilla;
    int llenas = 0;
    for (int f = 0; f < r.Filas(); ++f)
        for (int c = 0; c < r.Columnas(); ++c) {
            std::string texto(ContenidoCelda(r.Celda(c, f)));
            // The comparison adds 1 for a cell with something other than spaces and 0 for a blank
            // one.
            llenas += texto.find_first_not_of(' ') != std::string::npos;
        }
    // Each printed cell has one "=" after its coordinate, so counting them counts the cells as
    // long as no cell text contains that sign. Only the number is compared here.
    EXPECT_EQ(static_cast<int>(std::count(celdas.begin(), celdas.end(), '=')), llenas) << celdas;
}

}  // namespace
