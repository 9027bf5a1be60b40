// Column names that start with an operator word and "$" never read as
// formula names, whatever suffix they take: every importer still ends, at
// once, with names the formulas read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/LimiteTiempo.h"
#include "IoTestSupport.h"
#include "SavTestSupport.h"
#include "XlsxTestSupport.h"
#include "io/ImportacionExcel.h"
#include "io/ImportacionSPSS.h"
#include "io/ImportacionTexto.h"
#include "io/LibroExcel.h"

namespace {

// The last name repeats the first on purpose: after renaming, both would be VYBD, so the second
// must take a suffix.
const std::vector<std::string> kHostiles = {"Y$BD", "NO$B", "O$B", "Y$", "Y$BD"};
// Expected results, position by position: a V goes in front and the "$" is dropped, so "NO$B"
// gives "VNOB". The repeated name becomes "VYBD_1".
const std::vector<std::string> kRenombrados = {"VYBD", "VNOB", "VOB", "VY", "VYBD_1"};

using NombresHostilesTest = IoTest;

TEST_F(NombresHostilesTest, ATextFile) {
    // Declared before anything else so that the limit covers the whole body, including the import.
    LimiteTiempo limite(20);
    std::string texto;
    for (const std::string& n : kHostiles) texto += n + ";";
    // The loop leaves a separator after each name, and this turns the last one into the line end.
    // Otherwise the heading would have a sixth, empty column.
    texto.back() = '\n';
    texto += "1;2;3;4;5\n";
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.separador = ";";
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    o.fichero = Escribir("hostil.txt", texto);
    TEstudi e;
    ASSERT_TRUE(ImportarTexto(e, o));
    EXPECT_EQ(Nombres(e), kRenombrados);
    EXPECT_EQ(e.NumRegistros(), 1);
}

TEST_F(NombresHostilesTest, AnExcelSheet) {
    LimiteTiempo limite(20);
    std::vector<CeldaXlsx> nombres;
    std::vector<CeldaXlsx> valores;
    for (std::size_t c = 0; c < kHostiles.size(); ++c) {
        // Builds a one-letter column reference, so c = 0 gives cells A1 and B follows for c = 1.
        // It holds only up to 26 names.
        const std::string columna(1, static_cast<char>('A' + c));
        nombres.push_back(Inline(columna + "1", kHostiles[c]));
        valores.push_back(Num(columna + "2", static_cast<double>(c)));
    }
    const std::string ruta = Ruta("hostil.xlsx");
    ASSERT_TRUE(EscribirZip(ruta, LibroXlsx({{"Datos", HojaXlsx({nombres, valores})}}, {})));
    std::string motivo;
    const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(ruta, motivo);
    ASSERT_TRUE(libro) << motivo;
    RangoCeldas celdas;
    // The range runs from column 1, row 1 to column 5, row 2: the names and one row of values.
    ASSERT_TRUE(libro->LeerRango(0, 1, 1, static_cast<int>(kHostiles.size()), 2, celdas, motivo)) << motivo;
    TEstudi e;
    ASSERT_TRUE(ImportarExcel(e, celdas, true, ruta, 1, 1));
    EXPECT_EQ(Nombres(e), kRenombrados);
}

TEST_F(NombresHostilesTest, AnSpssSystemFile) {
    LimiteTiempo limite(20);
    std::vector<VariableReceta> variables;
    std::vector<Celda> fila;
    // A system file holds each name once.
    for (std::size_t i = 0; i + 1 < kHostiles.size(); ++i) {
        variables.push_back({.nombre = kHostiles[i]});
        fila.push_back(static_cast<double>(i));
    }
    const std::string ruta = Ruta("hostil.sav");
    ASSERT_TRUE(EscribirSav(ruta, variables, {fila}));
    TEstudi e;
    ASSERT_TRUE(ImportarEstudioSPSS(e, ruta));
    // Drops the last expected name, because the repeated one was not written and no "_1" can
    // arise.
    EXPECT_EQ(Nombres(e), std::vector<std::string>(kRenombrados.begin(), kRenombrados.end() - 1));
}

}  // namespace
