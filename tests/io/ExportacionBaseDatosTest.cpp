// The selected records written into dBase tables, read back by shapelib's
// own dump and by the import.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "TablaTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/ExportacionBaseDatos.h"
#include "io/ImportacionTabla.h"
#include "io/LectorDbf.h"
#include "io/LectorTabla.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"

namespace {

// The tests fill the current study and then give the exporter nothing but a path, so the export
// takes its variables and records from that shared study. Results are checked through two
// independent readers: Volcado runs an outside program, and Abrir uses the import's own table
// reader.
class ExportacionBaseDatos_ : public IoTest {
protected:
    ExportacionBaseDatos_() { InstalarCompiladorCompartido(); }
    TEstudi& E() { return EstudioActual(); }
    int Variable(const std::string& nombre, int tipo) { return E().CrearVariable(nombre, tipo); }
    void Registros(int n) {
        for (int r = 0; r < n; ++r) E().AnadirRegistro(true);
    }
    // The rows as shapelib's dbfdump reads them: field name to trimmed value.
    static std::vector<std::map<std::string, std::string>> Volcado(const std::string& ruta) {
        std::vector<std::map<std::string, std::string>> filas;
        // The smart pointer closes the pipe on return. If dbfdump is not installed the shell still
        // starts, no rows come back, and the size checks in the tests fail.
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("dbfdump -m " + ruta).c_str(), "r"), pclose);
        std::array<char, 4096> b{};
        while (p && std::fgets(b.data(), b.size(), p.get())) {
            std::string linea(b.data());
            while (!linea.empty() && std::isspace(static_cast<unsigned char>(linea.back()))) linea.pop_back();
            // A Record line opens a new row, and the field lines after it fill that row.
            if (linea.rfind("Record:", 0) == 0) filas.emplace_back();
            const std::size_t dos = linea.find(": ");
            // Skips the field descriptions printed before the first record as well as the Record
            // lines themselves. A blank field also ends here: its line loses the trailing blank
            // and with it the separator, so the map has no entry and at() would throw.
            if (filas.empty() || dos == std::string::npos || linea.rfind("Record:", 0) == 0) continue;
            std::string valor = linea.substr(dos + 2);
            valor.erase(0, valor.find_first_not_of(' '));
            filas.back()[linea.substr(0, dos)] = valor;
        }
        return filas;
    }
    // A failed opening is noted with its reason, but a null pointer is still returned; a test that
    // goes on to use the table must check it first.
    std::unique_ptr<LectorTabla> Abrir(const std::string& ruta) {
        std::string motivo;
        auto l = AbrirTablaDbf(ruta, motivo);
        EXPECT_TRUE(l) << motivo;
        return l;
    }
};

TEST_F(ExportacionBaseDatos_, FieldsFollowTheVariablesAndCodeFieldsTheirCodes) {
    const int p1 = Variable("P1", 1);
    const int p2 = Variable("P2", 2);
    const int virt = Variable("VIRT", 14);
    const int largo = Variable("NOMBRELARGO", 2);
    // The last code is a range, so a field for it must be set by any value from 3 to 5.
    for (const char* d : {"1", "2", "3_5"}) E().Variable(p2)->AnadirCodigo(d, d);
    for (int c = 1; c <= 3; ++c) E().Variable(p1)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
    for (int c = 1; c <= 12; ++c) E().Variable(largo)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
    // The codes of a virtual variable are conditions, so its fields are worked out from P1 and no
    // value is written to it.
    E().Variable(virt)->AnadirCodigo("Uno", "P1=1");
    E().Variable(virt)->AnadirCodigo("Dos", "P1=2");
    Registros(2);
    E().EscribirValor(0, p1, "1");
    E().EscribirValor(0, p2, "1;4");
    E().EscribirValor(1, p1, "2");
    E().EscribirValor(1, p2, "2");
    E().EscribirValor(1, largo, "12");
    const std::string ruta = Ruta("codigos.dbf");
    ASSERT_TRUE(TExpBaseDatos(ruta).Escrita()) << ::testing::PrintToString(Errores());
    auto l = Abrir(ruta);
    std::vector<std::string> nombres;
    for (const CampoTabla& c : l->Campos()) nombres.push_back(c.nombre);
    // P1 stays one field although it has codes, while the multiple and virtual variables get one
    // field per code. The number is the code's position and not its value: P2_3 stands for 3_5.
    std::vector<std::string> esperados = {"P1", "P2_1", "P2_2", "P2_3", "VIRT_1", "VIRT_2"};
    // Twelve codes need two digits, so the name is cut to six letters, and that holds for NOMBRE_1
    // too. Letters, underscore and the widest number add up to nine characters.
    for (int c = 1; c <= 12; ++c) esperados.push_back("NOMBRE_" + std::to_string(c));
    EXPECT_EQ(nombres, esperados);
    EXPECT_EQ(NombreCampoCodigo("ABCDEFGHIJKL", 5, 3), "ABCDEFG_3") << "12 characters, 5 codes: 7 and the number";
    EXPECT_EQ(NombreCampoCodigo("P2", 5, 3), "P2_3");
    const auto filas = Volcado(ruta);
    ASSERT_EQ(filas.size(), 2u);
    // Record 0 holds 1;4 in P2, which sets P2_1 directly and P2_3 through the range 3_5, and
    // leaves P2_2 at 0. A multiple variable with no answer gives 0 in its fields, not null.
    const std::vector<std::pair<std::string, std::array<const char*, 2>>> celdas = {
        {"P1", {"1", "2"}},     {"P2_1", {"1", "0"}},   {"P2_2", {"0", "1"}},       {"P2_3", {"1", "0"}},
        {"VIRT_1", {"1", "0"}}, {"VIRT_2", {"0", "1"}}, {"NOMBRE_1", {"0", "0"}}, {"NOMBRE_12", {"0", "1"}}};
    for (const auto& [campo, valores] : celdas)
        for (std::size_t r = 0; r < 2; ++r) EXPECT_EQ(filas[r].at(campo), valores[r]) << campo << " " << r;
}

TEST_F(ExportacionBaseDatos_, ValuesOfEveryTypeAndTheirMarksReadBackEqual) {
    Variable("SEXO", 1);
    const int num = Variable("GASTO", 3);
    const int txt = Variable("NOMBRE", 5);
    Variable("ALTA", 6);
    Variable("HORA", 7);
    // Sets the width of the text field, which is checked in the table below.
    E().Variable(txt)->Longitud = 12;
    Registros(3);
    // The second row holds marks in place of values, and the third leaves all but the first column
    // empty.
    const std::vector<std::vector<std::string>> filas = {{"1", "1234,56789", "Océ", "31/12/1999", "23:59:58"},
                                                         {"&", "&", "&", "-", "+"},
                                                         {"2", "", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int v = 0; v < 5; ++v) E().EscribirValor(r, v, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)]);
    // Makes sure the comma was read as a decimal sign before anything is exported, so a later
    // difference comes from the table.
    ASSERT_EQ(E().ValorNumerico(0, num), 1234.56789);
    const std::string ruta = Ruta("tipos.dbf");
    ASSERT_TRUE(TExpBaseDatos(ruta).Escrita());
    auto l = Abrir(ruta);
    ASSERT_TRUE(l);
    const auto f = FilasTabla(*l);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0][0].numero, 1);
    // An exact comparison is possible because eight decimals are written, more than the five this
    // value needs.
    EXPECT_EQ(f[0][1].numero, 1234.56789);
    EXPECT_EQ(f[0][2].texto, "Océ");
    EXPECT_EQ(f[0][3].numero, CodificarFecha(1999, 12, 31));
    EXPECT_EQ(f[0][4].texto, "23:59:58");
    // Marks come back as nulls in the category, number, date and time columns. Column 2 is left
    // out because in a text field & is ordinary content and returns unchanged.
    for (int c : {0, 1, 3, 4}) EXPECT_TRUE(f[1][static_cast<std::size_t>(c)].nulo) << c;
    EXPECT_EQ(f[1][2].texto, "&");
    EXPECT_EQ(f[2][0].numero, 2);
    EXPECT_TRUE(f[2][1].nulo);
    EXPECT_EQ(l->Campos()[2].tamano, 12);
    // Reading the same file with the outside program shows the stored form, which the import's
    // reader could hide by converting it back.
    const auto volcado = Volcado(ruta);
    ASSERT_EQ(volcado.size(), 3u);
    EXPECT_EQ(volcado[0].at("GASTO"), "1234.56789000");
    EXPECT_EQ(volcado[0].at("NOMBRE"), "Oc\xE9") << "Windows-1252 bytes";
    EXPECT_EQ(volcado[1].at("GASTO"), "(NULL)");
    EXPECT_EQ(volcado[1].at("NOMBRE"), "&");
}

TEST_F(ExportacionBaseDatos_, OnlySelectedRowsInOrderAndNameClashesTakeTheVNames) {
    const int a = Variable("CLAVE_MUY_LARGA", 1);
    const int b = Variable("CLAVE", 3);
    Registros(4);
    for (int r = 0; r < 4; ++r) {
        E().EscribirValor(r, a, std::to_string(r + 1));
        E().EscribirValor(r, b, std::to_string(10 * (r + 1)));
    }
    // CLAVE holds 10, 20, 30 and 40, so the first record drops out and the other variable keeps 2,
    // 3 and 4.
    ASSERT_TRUE(E().Seleccionar("CLAVE>15", ""));
    const std::string ruta = Ruta("sel.dbf");
    ASSERT_TRUE(TExpBaseDatos(ruta).Escrita());
    auto l = Abrir(ruta);
    // The long name is replaced by V_ and its position, while the short one is kept as it is.
    EXPECT_EQ(l->Campos()[0].nombre, "V_1");
    EXPECT_EQ(l->Campos()[1].nombre, "CLAVE");
    std::vector<double> claves;
    for (const auto& fila : FilasTabla(*l)) claves.push_back(fila[0].numero);
    EXPECT_EQ(claves, (std::vector<double>{2, 3, 4}));

    ASSERT_TRUE(E().Seleccionar("CLAVE>100", ""));
    // An empty selection is no error: the table is written with its fields and without rows.
    ASSERT_TRUE(TExpBaseDatos(Ruta("vacia.dbf")).Escrita());
    EXPECT_EQ(Abrir(Ruta("vacia.dbf"))->NumFilas(), 0);
}

TEST_F(ExportacionBaseDatos_, RefusalsAndTheOverwriteQuestionLeaveTheFileAsItWas) {
    // A multiple variable without codes yields no field, so this study has nothing that can be
    // exported.
    Variable("SINCOD", 2);
    const std::string ruta = Escribir("viejo.dbf", "contenido anterior");
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(TExpBaseDatos(ruta).Escrita());
    ASSERT_EQ(Preguntas().size(), 1u);
    EXPECT_EQ(Preguntas()[0], "Al sobreescribir el archivo de datos perderá toda la información que contiene.\r¿ Desea continuar ?");
    // With a yes the export gets past the question and is refused for its variables instead.
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_FALSE(TExpBaseDatos(ruta).Escrita());
    // A single error after two attempts shows that answering no is not reported as one.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Las variables del estudio no son válidas para exportación a base de datos"}));
    // The variables are examined before the file is opened for writing, so even after a yes the
    // old content survives a refusal.
    EXPECT_EQ(Leer(ruta), "contenido anterior");
}

TEST_F(ExportacionBaseDatos_, AnExportedTableImportsBackAsTheStudy) {
    const int n = Variable("PESO", 3);
    const int t = Variable("CIUDAD", 5);
    Registros(3);
    // The values are compared exactly at the end, so they must fit the decimals written: 1e-7
    // needs seven of the eight.
    const double pesos[] = {70.125, -3.5, 1e-7};
    for (int r = 0; r < 3; ++r) {
        E().EscribirValorNumerico(r, n, pesos[r]);
        E().EscribirValor(r, t, "Ciudad " + std::to_string(r));
    }
    const std::string ruta = Ruta("ida.dbf");
    ASSERT_TRUE(TExpBaseDatos(ruta).Escrita());
    // The reader is handed over to the import, which then has to analyse the table before it can
    // import it.
    TImportacionTabla importacion(Abrir(ruta), false);
    std::string motivo;
    ASSERT_TRUE(importacion.Analizar(motivo)) << motivo;
    TEstudi vuelta;
    ASSERT_TRUE(importacion.Importar(vuelta, motivo)) << motivo;
    EXPECT_EQ(Nombres(vuelta), Nombres(E()));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(vuelta.ValorNumerico(r, 0), pesos[r]);
        EXPECT_EQ(vuelta.LeerValor(r, 1), E().LeerValor(r, t));
    }
}

}  // namespace
