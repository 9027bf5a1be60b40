// The hierarchical cluster dialog without its window: the settings text
// written and read back with the reader's refusals, the checks in their
// order (the membership variable refused with variables as the objects), the
// objects of a pass (code columns, names from the identification variable,
// substituted answers, variables as objects transposed and numbered), and
// runs with and without the report, the membership variable, and titles per
// calculation-group code.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "PruebaDialogos.h"
#include "multivariate/ClusterJ.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

namespace {

// Five records shared by the tests. ZONA is blank in record 2 and NOTA holds "-" in record 3, so
// the records that become objects depend on the variables a test chooses.
class ClusterJ : public ::testing::Test {
protected:
    void SetUp() override {
        // The creation order matters: the rows below give X, NOTA, ZONA and NOMBRE in that order,
        // and the checks test names the first two variables by the bare indices 0 and 1.
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("NOTA", 4);
        zona_ = p_.Categorica("ZONA", 3);
        nombre_ = p_.Variable("NOMBRE", 5);
        p_.Registros({{"0", "0", "1", "Ana"}, {"1", "0", "2", "Luis"}, {"3", "0", "", "Eva"},
                      {"7", "-", "1", "Juan"}, {"8", "1", "3", "Rosa"}});
    }
    bool Leer(TClusterJ& d, const std::string& texto) { return LeerTexto(d, texto); }
    // The tests compare each result with the newest messages alone, so they rely on a call leaving
    // nothing behind for the next one.
    std::vector<std::string> Avisos() { return AvisosDichos(p_.Shell()); }
    // One numeric and one categorical variable: X gives one column and ZONA one for each of its
    // three codes, so the matrix has four.
    TClusterJ Dialogo() const {
        TClusterJ d;
        d.Variables = {x_, zona_};
        return d;
    }
    // The matrix is read from 1, attribute first and object second, while the returned vector
    // starts at 0.
    static std::vector<double> Fila(const DatosClusterJ& d, int objeto) {
        std::vector<double> f;
        for (int a = 1; a <= d.atributos; ++a) f.push_back(d.matriz->Leer(a, objeto));
        return f;
    }
    static bool Dice(const SalidaGrabada& s, const std::string& linea) {
        return std::find(s.Lineas().begin(), s.Lineas().end(), linea) != s.Lineas().end();
    }

    EstudioPrueba p_;
    int x_ = -1, y_ = -1, zona_ = -1, nombre_ = -1;
};

TEST_F(ClusterJ, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TClusterJ d = Dialogo();
    d.VarID = "NOMBRE";
    d.Metodo = 3;
    d.Distancia = 1;
    d.Valores = 1;
    // The blank line after ZONA ends the variable list. Then come the identification variable and
    // four numbers: Metodo 3, Distancia 1, TipoObj 0 and Valores 1.
    const std::string texto = "Cluster jerárquico\n\nVariables de columnas\nX\nZONA\n\nNOMBRE\n3\n1\n0\n1\n";
    EXPECT_EQ(d.Texto(), texto);
    TClusterJ leido;
    leido.MosCont = false;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_FALSE(leido.MosCont) << "the output choices are not in the text";
    // PESO and CODIGO are not in the study. Unknown names are dropped with a message each, but the
    // reading still succeeds and the numbers after them are taken, so TipoObj becomes 1.
    ASSERT_TRUE(Leer(leido, "Cluster jerárquico\n\nVariables de columnas\nX\nPESO\n\nCODIGO\n0\n0\n1\n0\n"));
    EXPECT_EQ(leido.Variables, (std::vector<int>{x_}));
    EXPECT_EQ(leido.VarID, "");
    EXPECT_EQ(leido.TipoObj, 1);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna PESO",
                                                  "No se ha encontrado la variable identificación CODIGO"}));
    struct Caso {
        const char* texto;
        const char* aviso;
    };
    // Each text breaks at a later point: the title, the heading of the list, and the first number.
    // In the last one the blank after X ends the list and the next blank is an empty
    // identification, so "dos" falls where Metodo is read.
    const Caso casos[] = {
        {"Cluster K-Means\n", "El fichero no contiene información del cluster jerárquico"},
        {"Cluster jerárquico\n\nX\n", "No se encuentran las variables de columnas"},
        {"Cluster jerárquico\n\nVariables de columnas\nX\n\n\ndos\n", "'dos' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Leer(leido, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso})) << c.texto;
    }
}

TEST_F(ClusterJ, TheChecksRefuseInTheirOrder) {
    struct Caso {
        std::vector<int> variables;
        int tipo;
        std::string id;
        bool variable;
        std::string aviso;
    };
    const std::vector<int> dos{0, 1};
    // The 101 entries are the same variable repeated, so the limit counts entries and not distinct
    // variables. An unknown identification is refused with records as objects but accepted with
    // tipo 1, where it is not used.
    const Caso casos[] = {
        {{0}, 0, "", false, "Debe definir al menos 2 variables a analizar"},
        {std::vector<int>(101, 0), 0, "", false, "Máximo número de variables a analizar 100"},
        {dos, 0, "CODIGO", false, "La variable identificación del cluster no existe"},
        {dos, 1, "CODIGO", false, ""},
        {dos, 1, "", true, "Con variables como objetos no se puede crear la variable de grupos"},
        {dos, 0, "NOMBRE", true, ""},
    };
    for (const Caso& c : casos) {
        TClusterJ d;
        d.Variables = c.variables;
        d.TipoObj = c.tipo;
        d.VarID = c.id;
        d.CheckVar = c.variable;
        // A value in the result means a refusal; an accepted dialog returns an empty optional and
        // says nothing.
        EXPECT_EQ(d.Validar().has_value(), !c.aviso.empty()) << c.aviso;
        EXPECT_EQ(Avisos(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
    }
    // The largest X is 8, so this selection leaves no record at all.
    p_.Seleccionar("X > 10");
    TClusterJ d = Dialogo();
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No hay registros de datos activos"}));
}

TEST_F(ClusterJ, AnObjectIsARecordWithACodeColumnPerCodeOrAVariableNumberedInOrder) {
    TClusterJ d = Dialogo();
    d.VarID = "NOMBRE";
    DatosClusterJ datos;
    ASSERT_TRUE(d.PrepararDatosCluster(PasadaGrupo(), datos));
    EXPECT_EQ(datos.objetos, 4) << "Eva has no zone";
    EXPECT_EQ(datos.atributos, 4);
    EXPECT_EQ(datos.nombres, (std::vector<std::string>{"Ana", "Luis", "Juan", "Rosa"}));
    EXPECT_EQ(datos.registros, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(datos.nombrados);
    // Object 4 is Rosa, record 4: X is 8 and ZONA is 3, which sets only the third code column.
    EXPECT_EQ(Fila(datos, 4), (std::vector<double>{8, 0, 0, 1}));
    // With Valores at 1 a blank answer is substituted instead of dropping the record, so Eva comes
    // back as object 3. The four zone answers are 1, 2, 1 and 3, which gives shares of 2/4, 1/4
    // and 1/4.
    d.Valores = 1;
    DatosClusterJ media;
    ASSERT_TRUE(d.PrepararDatosCluster(PasadaGrupo(), media));
    EXPECT_EQ(Fila(media, 3), (std::vector<double>{3, 0.5, 0.25, 0.25})) << "each code's share among the answers";
    // Valores stays at 1, so all five records remain, now as attributes. Row 2 is the column of
    // zone code 1, with Eva's 0.5 in the third place.
    d.TipoObj = 1;
    DatosClusterJ variables;
    ASSERT_TRUE(d.PrepararDatosCluster(PasadaGrupo(), variables));
    EXPECT_EQ(variables.objetos, 4) << "X and the three zone columns";
    EXPECT_EQ(variables.atributos, 5) << "the records";
    EXPECT_EQ(variables.nombres, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Fila(variables, 1), (std::vector<double>{0, 1, 3, 7, 8}));
    EXPECT_EQ(Fila(variables, 2), (std::vector<double>{1, 0, 0.5, 1, 0}));
    EXPECT_TRUE(variables.nombrados) << "the identification variable is not read";
    p_.Seleccionar("X > 10");
    DatosClusterJ ninguno;
    EXPECT_FALSE(Dialogo().PrepararDatosCluster(PasadaGrupo(), ninguno));
}

TEST_F(ClusterJ, ARunReportsTheTreeAndMakesTheMembershipVariable) {
    SalidaGrabada s;
    TClusterJ d = Dialogo();
    // The four objects are (0,0), (1,0), (3,0) and (8,1). The cut into two clusters leaves the
    // last one alone, and the number of clusters goes into the variable's name.
    d.Variables = {x_, y_};
    d.CheckVar = true;
    d.CheckDendo = false;
    d.Salida = &s;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(Dice(s, "titulo Análisis cluster jerárquico"));
    EXPECT_TRUE(Dice(s, "texto Variables analizadas:              X           NOTA "));
    EXPECT_TRUE(Dice(s, "tabla |Contenido de los clusters y agenda de composición"));
    ASSERT_EQ(d.Creadas().size(), 1u);
    const int v = d.Creadas().front();
    EXPECT_EQ(EstudioActual().NombreVariable(v), "GRUPOS_2");
    std::vector<std::string> grupos;
    for (int r = 0; r < 5; ++r) grupos.push_back(LeerValor(r, v));
    EXPECT_EQ(grupos, (std::vector<std::string>{"1", "1", "1", "", "2"})) << "record 3 has no NOTA";
    EXPECT_EQ(s.BloquesAbiertos(), 0);
    // With the report off the displays go too: only the object list of named objects.
    SalidaGrabada callada;
    TClusterJ sin = Dialogo();
    // X and the three zone columns make four objects named by their numbers, hence the line "4 =
    // 4" below.
    sin.TipoObj = 1;
    sin.CheckInfor = false;
    sin.Salida = &callada;
    ASSERT_TRUE(sin.Aceptar());
    EXPECT_FALSE(Dice(callada, "titulo Análisis cluster jerárquico"));
    EXPECT_TRUE(Dice(callada, "texto   4 = 4"));
    // Only lines that begin with "tabla " are counted, so the object list, written as text, does
    // not disturb the zero.
    EXPECT_EQ(std::count_if(callada.Lineas().begin(), callada.Lineas().end(),
                            [](const std::string& l) { return l.rfind("tabla ", 0) == 0; }),
              0);
}

TEST_F(ClusterJ, EachCalculationGroupCodeHasItsOwnTitledReport) {
    // Both settings are made: the variable is marked for the calculation group and the grouping is
    // switched on. The run then makes a pass for each code.
    p_.V(zona_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    SalidaGrabada s;
    TClusterJ d = Dialogo();
    d.Variables = {x_, y_};
    // CheckDendo is left as it comes. Each code keeps a single object, as Juan has no NOTA and Eva
    // no zone: Ana for 1, Luis for 2 and Rosa for 3. Aceptar still returns true, and the failure
    // shows only as an error line in the output.
    d.Salida = &s;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(Dice(s, "titulo Análisis cluster jerárquico ( ZONA=C1)"));
    EXPECT_TRUE(Dice(s, "titulo Análisis cluster jerárquico ( ZONA=C3)"));
    EXPECT_TRUE(Dice(s, "error Intentando leer fuera del límite del vector")) << "one object and a dendrogram";
}

}  // namespace
