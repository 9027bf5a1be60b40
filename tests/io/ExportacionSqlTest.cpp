// The SQL export without a database: cleaned names, the column layout dealt
// out 255 a table, quoted statements, the values of every kind and the
// refusal of a name already taken, through a connection that records.
#include "io/ExportacionSql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "model/Variable.h"

namespace {

// Stands in for a database. It answers the question about tables from a list the test fills in,
// and stores statements and rows in the order they arrive. All its operations succeed, so a failed
// export in these tests comes from the export's own checks.
class ConexionGrabada : public ConexionSql {
public:
    std::vector<std::string> existentes;
    std::vector<std::string> sentencias;
    // One entry per Insertar call, pairing the table's name with the block of rows sent.
    std::vector<std::pair<std::string, std::vector<std::vector<ValorSql>>>> filas;

    bool Tablas(std::vector<std::string>& t, std::string&) override {
        t = existentes;
        return true;
    }
    bool Ejecutar(const std::string& s, std::string&) override {
        sentencias.push_back(s);
        return true;
    }
    bool Insertar(const TablaSql& t, const std::vector<std::vector<ValorSql>>& f, std::string&) override {
        filas.emplace_back(t.nombre, f);
        return true;
    }
};

// Gives a value a form that shows its kind: quotes set a text apart from a number and a blank
// apart from NULL. Reals come out with six decimals, so 7.5 reads 7.500000.
std::string Texto(const ValorSql& v) {
    switch (v.tipo) {
        case ValorSql::Tipo::Nulo: return "NULL";
        case ValorSql::Tipo::Entero: return std::to_string(v.entero);
        case ValorSql::Tipo::Real: return std::to_string(v.real);
        case ValorSql::Tipo::Texto: return "'" + v.texto + "'";
    }
    // Reached only with a kind outside the four cases; without it the function could end without
    // returning a value.
    return {};
}

class ExportacionSqlTest : public IoTest {};

TEST_F(ExportacionSqlTest, NamesAreCleanedIntoLettersDigitsAndUnderscores) {
    // Accents are dropped, other signs become underscores, a leading digit gets a V, and 50
    // letters are cut to 40. LOCAL is changed in capitals only.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"año 2005", "ano_2005"}, {"LOCAL", "XLOCAL"}, {"local", "local"}, {"P-1", "P_1"},
        {"$FUSION_1", "V_FUSION_1"}, {"1A", "V1A"}, {"ÑÚÏ", "nui"}, {std::string(50, 'a'), std::string(40, 'a')},
    };
    for (const auto& [nombre, limpio] : casos) EXPECT_EQ(LimpiarNombreSql(nombre), limpio) << nombre;
    // Table names are refused rather than cleaned: año is not accepted here, although a column
    // name with ñ would be converted.
    EXPECT_TRUE(NombreTablaSqlValido("Tabla_1"));
    for (const char* malo : {"", "a b", "a;DROP", "año", "x\"y"}) EXPECT_FALSE(NombreTablaSqlValido(malo)) << malo;
}

TEST_F(ExportacionSqlTest, ColumnsAreDealtOutTwoHundredFiftyFiveATableAndNamesStayUnique) {
    TEstudi e;
    for (int v = 0; v < 300; ++v) e.CrearVariable("C" + std::to_string(v), 1);
    // Both names clean to P_1, so one of them must be altered to keep the columns distinct.
    ASSERT_GE(e.CrearVariable("P-1", 3), 0);
    ASSERT_GE(e.CrearVariable("P_1", 3), 0);
    const std::vector<TablaSql> t = DisposicionSql(e, "est");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].nombre, "est_1");
    EXPECT_EQ(t[0].columnas.size(), 255u);
    // 302 columns less the first 255 leave 47. The two clashing ones are numbers 300 and 301, that
    // is 45 and 46 in this table.
    EXPECT_EQ(t[1].columnas.size(), 47u);
    EXPECT_NE(t[1].columnas[45].nombre, t[1].columnas[46].nombre);
    EXPECT_EQ(t[1].columnas[45].nombre.substr(0, 3), "P_1");
    // A quote inside a name is doubled, so it cannot end the quoted name early.
    EXPECT_EQ(SentenciaCrearTabla({"a\"b", {{"x", "INT", 0, -1}, {"y", "TEXT", 1, -1}}}),
              "CREATE TABLE \"a\"\"b\" (\"x\" INT, \"y\" TEXT)");
}

TEST_F(ExportacionSqlTest, TheSelectedRecordsGoAsBoundValuesOfEveryKind) {
    TEstudi& e = EstudioActual();
    const int cat = e.CrearVariable("SEXO", 1);
    const int mul = e.CrearVariable("MARCAS", 2);
    for (const char* c : {"1", "2", "3_5"}) e.Variable(mul)->AnadirCodigo(std::string("M") + c, c);
    const int num = e.CrearVariable("NOTA", 3);
    const int txt = e.CrearVariable("NOMBRE", 5);
    const int fec = e.CrearVariable("FECHA", 6);
    e.AnadirRegistros(3);
    const std::vector<std::vector<std::string>> filas = {
        {"1", "1;4", "7,5", "Ana", "12/10/2020"}, {"&", "", "-", "", ""}, {"2", "2", "1", "x", "01/01/1999"}};
    for (int r = 0; r < 3; ++r)
        for (int v : {cat, mul, num, txt, fec}) e.EscribirValor(r, v, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)]);
    e.Seleccionar("", "");
    e.MarcarSeleccionado(2, false);
    // The mark was changed by hand, so the count is taken again before the export. Records 0 and 1
    // remain.
    e.RecontarSeleccionados();
    // Confirms the stored answer first, so that a wrong column further down points to the export.
    ASSERT_EQ(e.LeerValor(0, mul), "1;4");
    ConexionGrabada c;
    std::string motivo;
    ASSERT_TRUE(ExportarSql(e, c, "est", motivo)) << motivo;
    ASSERT_EQ(c.sentencias.size(), 1u);
    EXPECT_EQ(c.sentencias[0],
              "CREATE TABLE \"est_1\" (\"SEXO\" INT, \"MARCAS_1\" INT, \"MARCAS_2\" INT, \"MARCAS_3\" INT, "
              "\"NOTA\" FLOAT, \"NOMBRE\" TEXT, \"FECHA\" DATE)");
    ASSERT_EQ(c.filas.size(), 1u);
    ASSERT_EQ(c.filas[0].second.size(), 2u);
    std::vector<std::string> uno, dos;
    for (const ValorSql& v : c.filas[0].second[0]) uno.push_back(Texto(v));
    for (const ValorSql& v : c.filas[0].second[1]) dos.push_back(Texto(v));
    // The answer 1;4 sets the first and third code columns, 4 lying within 3_5. The date is read
    // as day, month, year and written with the year first.
    EXPECT_EQ(uno, (std::vector<std::string>{"1", "1", "0", "1", "7.500000", "'Ana'", "'2020-10-12'"}));
    // Marks and an empty date become NULL, an unanswered multiple gives zeros, and an empty text
    // is sent as one blank.
    EXPECT_EQ(dos, (std::vector<std::string>{"NULL", "0", "0", "0", "NULL", "' '", "NULL"}));

    ConexionGrabada ocupada;
    // Differs from est_1 in case only, so the comparison of table names must ignore case.
    ocupada.existentes = {"EST_1"};
    EXPECT_FALSE(ExportarSql(e, ocupada, "est", motivo));
    EXPECT_EQ(motivo, "Ya existe una tabla con ese mismo nombre en la Base de Datos");
    // The names are checked before the first statement, so a refusal leaves the database without
    // new tables.
    EXPECT_TRUE(ocupada.sentencias.empty());
}

}  // namespace
