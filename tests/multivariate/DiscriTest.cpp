// The discriminant dialog without its window: the settings text written and
// read back with the reader's refusals, the seven checks in their order, the
// data of a pass (code columns, dropped and substituted answers, groups named
// by value or by number, the unclassified rows last, a group first met after
// an unclassified record, a column without any valid value, too few groups),
// the selection sort's order against the plain sort, and runs titled per
// calculation-group code.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../support/EstudioPrueba.h"
#include "PruebaDialogos.h"
#include "multivariate/Discri.h"
#include "multivariate/OrdenSeleccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Feeds the discriminant dialog eight records that can be followed by hand, numbered from 0: a
// number X, a zone with four codes and a group value. Record 2 has no zone and record 3 has a dash
// for its group. Tests call single steps or the whole of Aceptar and read the recorded messages
// and report lines.
class Discri : public ::testing::Test {
protected:
    void SetUp() override {
        x_ = p_.Variable("X", 3);
        zona_ = p_.Categorica("ZONA", 4);
        grupo_ = p_.Variable("GRUPO", 4);
        p_.Variable("TEXTO", 5);
        p_.Registros({{"1", "1", "3"}, {"2", "2", "1"}, {"3", "", "2"}, {"4", "4", "-"},
                      {"5", "2", "1"}, {"6", "3", "3"}, {"7", "1", "2"}, {"8", "4", "1"}});
    }
    bool Leer(TDiscri& d, const std::string& texto) { return LeerTexto(d, texto); }
    // Hands over the messages said since the previous call, so the loops below can expect just the
    // one of their own case.
    std::vector<std::string> Avisos() { return AvisosDichos(p_.Shell()); }
    // With valores at 0 a record that lacks an answer is dropped; with 1 the answer is
    // substituted.
    TDiscri Dialogo(int valores = 0) const {
        TDiscri d;
        d.Variables = {x_, zona_};
        d.EditVarGrp = "GRUPO";
        d.Valores = valores;
        return d;
    }
    static std::vector<double> Fila(const DatosDiscriminante& d, int fila) {
        std::vector<double> f;
        for (int c = 1; c <= d.datos.Columnas(); ++c) f.push_back(d.datos.Valor(c, fila));
        return f;
    }

    EstudioPrueba p_;
    int x_ = -1, zona_ = -1, grupo_ = -1;
};

TEST_F(Discri, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TDiscri d = Dialogo(1);
    d.VarID = "TEXTO";
    const std::string texto = "Discriminante\n\nVariables de columnas\nX\nZONA\n\n1\nGRUPO\nTEXTO\n";
    EXPECT_EQ(d.Texto(), texto);
    TDiscri leido;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    // The dialog still holds X and ZONA from the reading above, so ending with X alone shows that
    // the list is replaced. PESO is reported and skipped, while the row heading inside the list
    // passes without a message.
    ASSERT_TRUE(Leer(leido, "Discriminante\n\nVariables de columnas\nX\nPESO\nVariables de filas\n\n0\nGRUPO\n\n"));
    EXPECT_EQ(leido.Variables, (std::vector<int>{x_}));
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna PESO"}));
    struct Caso {
        const char* texto;
        const char* aviso;
    };
    const Caso casos[] = {
        {"Cluster jerárquico\n", "El fichero no contiene información del análisis discriminante"},
        {"Discriminante\n\nX\n", "No se encuentran las variables de columnas"},
        {"Discriminante\n\nVariables de columnas\nX\n\nuno\nGRUPO\n", "'uno' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Leer(leido, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso})) << c.texto;
    }
    EXPECT_EQ(CandidatasDiscri(), (std::vector<int>{x_, zona_, grupo_}));
}

TEST_F(Discri, TheSevenChecksRefuseInTheirOrder) {
    struct Caso {
        std::vector<int> variables;
        std::string grupo, id, aviso;
    };
    const std::vector<int> dos{0, 1};
    // Each case gets past the checks before its own, so the table fixes their order too. The 101
    // entries repeat one index: entries are counted, not distinct variables. The last case passes
    // although ZONA is both analysed and the group.
    const Caso casos[] = {
        {{0}, "GRUPO", "", "Debe definir al menos 2 variables a analizar"},
        {std::vector<int>(101, 0), "GRUPO", "", "Máximo número de variables a analizar 100"},
        {dos, "", "", "Ha de elegirse una variable de grupo"},
        {dos, "SEXO", "", "La variable de grupo no existe"},
        {dos, "TEXTO", "", "Ha de elegir una variable de grupo numérica o de categoría"},
        {dos, "GRUPO", "NOMBRE", "La variable identificación del cluster no existe"},
        {dos, "ZONA", "TEXTO", ""},
    };
    for (const Caso& c : casos) {
        TDiscri d;
        d.Variables = c.variables;
        d.EditVarGrp = c.grupo;
        d.VarID = c.id;
        EXPECT_EQ(d.Validar().has_value(), !c.aviso.empty()) << c.aviso;
        EXPECT_EQ(Avisos(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
    }
    // X runs from 1 to 8, so no record is left and the seventh check, the last one, speaks.
    p_.Seleccionar("X > 10");
    TDiscri d = Dialogo();
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No hay registros de datos activos"}));
}

TEST_F(Discri, ThePassTakesCodeColumnsSortsByGroupAndPutsTheUnclassifiedLast) {
    DatosDiscriminante d;
    ASSERT_TRUE(Dialogo().ObtenerDatos(PasadaGrupo(), d));
    std::vector<std::string> columnas;
    for (const ColumnaDatos& c : d.datos.columnas) columnas.push_back(c.nombre);
    EXPECT_EQ(columnas, (std::vector<std::string>{"X", "ZONA_1", "ZONA_2", "ZONA_3", "ZONA_4"}));
    // Record 2 (no zone) is dropped; record 3 (no group) is unclassified and goes last.
    EXPECT_EQ(d.tamanos, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(d.textos, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(d.grupos, (std::vector<std::string>{"1", "2", "3"})) << "numbered without a name variable";
    EXPECT_EQ(d.noClasificados, 1);
    // The selection sort of 3, 1, 1, 3, 2, 1 (records 0, 1, 4, 5, 6, 7) leaves 1, 4, 7, 6, 5, 0.
    EXPECT_EQ(d.datos.registros, (std::vector<int>{1, 4, 7, 6, 5, 0, 3}));
    EXPECT_EQ(Fila(d, 1), (std::vector<double>{2, 0, 1, 0, 0}));
    EXPECT_EQ(Fila(d, 7), (std::vector<double>{4, 0, 0, 0, 1}));
    TDiscri nombrado = Dialogo();
    nombrado.VarID = "TEXTO";
    DatosDiscriminante n;
    ASSERT_TRUE(nombrado.ObtenerDatos(PasadaGrupo(), n));
    EXPECT_EQ(n.grupos, (std::vector<std::string>{"1", "2", "3"})) << "named by their values' texts";
}

TEST_F(Discri, SubstitutionSharesACodedAnswerAndLeavesOutAColumnWithoutValues) {
    // Created after the records, VACIA has no value in them and so nothing to substitute from.
    const int vacia = p_.Variable("VACIA", 3);
    TDiscri s = Dialogo(1);
    s.Variables.push_back(vacia);
    DatosDiscriminante d;
    ASSERT_TRUE(s.ObtenerDatos(PasadaGrupo(), d));
    EXPECT_EQ(d.sinValores, (std::vector<std::string>{"VACIA"}));
    EXPECT_EQ(d.datos.Columnas(), 5);
    const auto fila = std::find(d.datos.registros.begin(), d.datos.registros.end(), 2) - d.datos.registros.begin() + 1;
    // Record 2 receives each zone's share of the seven valid answers: zones 1, 2 and 4 occur twice
    // and zone 3 once. Record 3 counts here although it has no group.
    EXPECT_EQ(Fila(d, static_cast<int>(fila)), (std::vector<double>{3, 2.0 / 7, 2.0 / 7, 1.0 / 7, 2.0 / 7}));
    SalidaGrabada salida;
    s.Calcular(PasadaGrupo(), d, salida);
    const auto& l = salida.Lineas();
    EXPECT_NE(std::find(l.begin(), l.end(), "texto La columna VACIA no tiene ningún valor válido y queda fuera del análisis"),
              l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "titulo Análisis Discriminante"), l.end());
}

TEST_F(Discri, AGroupFirstMetAfterAnUnclassifiedRecordStillRunsAndOneGroupDoesNot) {
    // Now records 0 and 3 are unclassified and record 2 is still dropped, which leaves records 1,
    // 4 and 7 in group 1, record 6 in group 2 and record 5 in group 3.
    EscribirValor(0, grupo_, "-");
    DatosDiscriminante d;
    ASSERT_TRUE(Dialogo().ObtenerDatos(PasadaGrupo(), d)) << "group 3 first met after record 0";
    EXPECT_EQ(d.noClasificados, 2);
    EXPECT_EQ(d.tamanos, (std::vector<int>{3, 1, 1}));
    p_.Seleccionar("GRUPO = 1");
    DatosDiscriminante uno;
    EXPECT_FALSE(Dialogo().ObtenerDatos(PasadaGrupo(), uno));
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Se necesitan al menos dos grupos para el análisis discriminante"}));
}

TEST_F(Discri, EachCodePassIsTitledWithItsGroup) {
    p_.V(zona_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    for (int r = 0; r < 8; ++r) EscribirValor(r, zona_, r < 4 ? "1" : "2");
    SalidaGrabada salida;
    TDiscri d = Dialogo();
    // ZONA is constant within a pass, so GRUPO joins X to reach the two variables that the checks
    // ask for.
    d.Variables = {x_, grupo_};
    d.Salida = &salida;
    ASSERT_TRUE(d.Aceptar());
    const auto& l = salida.Lineas();
    EXPECT_NE(std::find(l.begin(), l.end(), "titulo Análisis Discriminante (ZONA = C1 )"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "titulo Análisis Discriminante (ZONA = C2 )"), l.end());
    EXPECT_EQ(salida.BloquesAbiertos(), 0);
}

TEST(OrdenSeleccion, TheTreeLeavesTheOrderOfThePlainSelectionSort) {
    std::mt19937 azar(17);
    for (int prueba = 0; prueba < 300; ++prueba) {
        const int n = 1 + prueba % 40;
        std::uniform_int_distribution<int> valor(0, 1 + prueba % 6);
        std::vector<double> v(static_cast<std::size_t>(n));
        // A first draw of 0 puts in 1.0E300; otherwise a second, separate draw gives the value,
        // which may itself be 0. With at most seven small values for up to 40 entries, ties are
        // frequent.
        for (double& x : v) x = valor(azar) == 0 ? 1.0E300 : valor(azar);
        std::vector<double> a = v;
        std::vector<int> esperado(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) esperado[static_cast<std::size_t>(i)] = i;
        // The strict comparison picks the first of equal minima, and the swap throws the displaced
        // entry further back: 2, 2, 1 gives the order 2, 1, 0, where a stable sort gives 2, 0, 1.
        // The positions in esperado take the same swaps as the values, so they end as original
        // indices.
        for (int k = 0; k < n; ++k) {
            int j = k;
            for (int i = k + 1; i < n; ++i)
                if (a[static_cast<std::size_t>(i)] < a[static_cast<std::size_t>(j)]) j = i;
            std::swap(a[static_cast<std::size_t>(k)], a[static_cast<std::size_t>(j)]);
            std::swap(esperado[static_cast<std::size_t>(k)], esperado[static_cast<std::size_t>(j)]);
        }
        ASSERT_EQ(OrdenPorSeleccion(v), esperado) << "case " << prueba;
    }
}

}  // namespace
