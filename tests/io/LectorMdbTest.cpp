// Access databases read through the table interface: the user tables of
// each real file, each column's kind, hand-picked cells (accents, memo line
// breaks, Currency, Yes/No, dates before 1900 and in 9999) and the import.
#include "io/LectorMdb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "FixturesPrueba.h"
#include "IoTestSupport.h"
#include "io/ImportacionTabla.h"

namespace {

// Takes a bare file name; the Access files sit in their own folder under the fixtures.
std::string Fixture(const std::string& nombre) { return RutaFixtures() + "/access/" + nombre; }

// Works on real databases instead of files written by the test, so the expected names, counts and
// cells are facts about those files and change only with them.
class LectorMdbTest : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        // One file stands for the whole set: if nwind.mdb can be opened, the other databases are
        // expected beside it.
        if (!std::ifstream(Fixture("nwind.mdb"))) OMITIR_SIN_FIXTURE("no Access fixtures");
    }
    // Every row of the table, the values as the study would take them.
    static std::vector<std::vector<ValorTabla>> Filas(LectorTabla& t) {
        // One slot per row is made beforehand, so a row that fails to read is reported with its
        // reason and the later rows keep their index.
        std::vector<std::vector<ValorTabla>> filas(static_cast<std::size_t>(t.NumFilas()));
        std::string motivo;
        for (int f = 0; f < t.NumFilas(); ++f) EXPECT_TRUE(t.LeerFila(f, filas[static_cast<std::size_t>(f)], motivo)) << motivo;
        return filas;
    }
    // Finds a column by its exact name, so tests don't depend on column order. It gives -1 for an
    // unknown name, and the callers use the result directly as an index, so they must ask for
    // columns the table has.
    static int Campo(const LectorTabla& t, const std::string& nombre) {
        const auto& c = t.Campos();
        const auto i = std::find_if(c.begin(), c.end(), [&](const CampoTabla& x) { return x.nombre == nombre; });
        return i == c.end() ? -1 : static_cast<int>(i - c.begin());
    }
};

TEST_F(LectorMdbTest, EachFileListsItsUserTables) {
    std::vector<std::string> tablas;
    std::string motivo;
    ASSERT_TRUE(TablasMdb(Fixture("nwind.mdb"), tablas, motivo)) << motivo;
    // Sorting makes the comparison independent of the order in which the file lists its tables.
    // "Order Details" comes before "Orders" because a space sorts before a letter.
    std::sort(tablas.begin(), tablas.end());
    EXPECT_EQ(tablas, (std::vector<std::string>{"Categories", "Customers", "Employees", "Order Details", "Orders",
                                                "Products", "Shippers", "Suppliers", "Umsätze"}));
    ASSERT_TRUE(TablasMdb(Fixture("ASampleDatabase.accdb"), tablas, motivo)) << motivo;
    // The same vector is passed again, so the call has to replace the nine earlier names, not add
    // to them.
    EXPECT_EQ(tablas, std::vector<std::string>{"Asset Items"});
    // A page of plain x bytes is no database: the call must fail and leave a reason.
    EXPECT_FALSE(TablasMdb(Escribir("nada.mdb", std::string(4096, 'x')), tablas, motivo));
    EXPECT_FALSE(motivo.empty());
}

TEST_F(LectorMdbTest, ColumnsHaveTheirKindsAndCellsTheirValues) {
    std::string motivo;
    auto shippers = AbrirTablaMdb(Fixture("nwind.mdb"), "Shippers", motivo);
    ASSERT_TRUE(shippers) << motivo;
    EXPECT_EQ(shippers->NumFilas(), 3);
    const auto filas = Filas(*shippers);
    EXPECT_EQ(filas[0][static_cast<std::size_t>(Campo(*shippers, "CompanyName"))].texto, "Speedy Express");
    EXPECT_EQ(shippers->Campos()[static_cast<std::size_t>(Campo(*shippers, "ShipperID"))].clase, ClaseCampo::Entero);

    auto categorias = AbrirTablaMdb(Fixture("nwind.mdb"), "Categories", motivo);
    ASSERT_TRUE(categorias) << motivo;
    // A column of a kind the reader has no class for is still listed, marked as unknown, and
    // doesn't stop the table from opening.
    EXPECT_EQ(categorias->Campos()[static_cast<std::size_t>(Campo(*categorias, "Picture"))].clase, ClaseCampo::Desconocido);

    auto clientes = AbrirTablaMdb(Fixture("nwind.mdb"), "Customers", motivo);
    ASSERT_TRUE(clientes) << motivo;
    EXPECT_EQ(clientes->NumFilas(), 91);
    const auto c = Filas(*clientes);
    const std::size_t empresa = static_cast<std::size_t>(Campo(*clientes, "CompanyName"));
    EXPECT_EQ(c[0][empresa].texto, "Alfreds Futterkiste");
    // Looks for the accented name in any row, which shows that the database's text arrives as
    // UTF-8.
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [&](const auto& f) { return f[empresa].texto.find("Océ") != std::string::npos; }));

    auto empleados = AbrirTablaMdb(Fixture("nwind.mdb"), "Employees", motivo);
    ASSERT_TRUE(empleados) << motivo;
    const auto e = Filas(*empleados);
    // A memo read whole; a text holding a line break keeps it.
    const std::size_t notas = static_cast<std::size_t>(Campo(*empleados, "Notes"));
    // rfind from position 0 is a test of how the text begins.
    EXPECT_EQ(e[0][notas].texto.rfind("Education includes a BA in psychology", 0), 0u) << e[0][notas].texto;
    EXPECT_EQ(e[0][static_cast<std::size_t>(Campo(*empleados, "Address"))].texto, "507 - 20th Ave. E.\r\nApt. 2A");

    auto pedidos = AbrirTablaMdb(Fixture("nwind.mdb"), "Order Details", motivo);
    ASSERT_TRUE(pedidos) << motivo;
    EXPECT_EQ(pedidos->NumFilas(), 2155);
    // Currency amounts are presented as real numbers.
    EXPECT_EQ(pedidos->Campos()[static_cast<std::size_t>(Campo(*pedidos, "UnitPrice"))].clase, ClaseCampo::Real);
    // A table name that the file lacks gives a null reader, not an empty table.
    EXPECT_FALSE(AbrirTablaMdb(Fixture("nwind.mdb"), "NoExiste", motivo));
}

// Dates in 9999 and before 1900 keep their day and time; each date column
// becomes a date and a time variable.
TEST_F(LectorMdbTest, DatesKeepTheirDayAndTimeIntoTheStudy) {
    std::string motivo;
    auto fechas = AbrirTablaMdb(Fixture("DateTestDatabase.mdb"), "DateTest", motivo);
    ASSERT_TRUE(fechas) << motivo;
    EXPECT_EQ(fechas->NumFilas(), 6);
    // The reader moves into the import, so its row count is checked before this. The true asks for
    // date and time to be split, which turns each such column into two variables.
    TImportacionTabla importacion(std::move(fechas), true);
    // The decisions counted below come from this analysis, and the import is run after it.
    ASSERT_TRUE(importacion.Analizar(motivo)) << motivo;
    int pares = 0;
    // Adds 1 for each column decided as date with time, since the comparison counts as 0 or 1.
    for (const DecisionCampo& d : importacion.Decisiones()) pares += d.tipoCampo == "Fecha/Hora";
    EXPECT_EQ(pares, 3);
    TEstudi e;
    ASSERT_TRUE(importacion.Importar(e, motivo)) << motivo;
    EXPECT_EQ(e.NumRegistros(), 6);
    EXPECT_EQ(Nombres(e).front(), "IDCOL");
    // IDCOL is variable 0, so the first date column becomes variable 1 for the day and 2 for the
    // time, types 6 and 7. Years keep four digits, as in 0632.
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"02/12/2021", "01/01/9999", "01/01/1898", "01/01/0632",
                                                       "02/12/2021", "02/12/2021"}));
    EXPECT_EQ(e.Variable(1)->TipoDato(), 6);
    EXPECT_EQ(e.Variable(2)->TipoDato(), 7);
}

}  // namespace
