// The probability variables: the codes box, the operation's expression with
// codes translated to their values, the shares written per frequency code,
// ranges, criteria, target bases within the user's selection, the variant
// by code with its names and labels, the checks; the study's operations,
// visible flags and selection are left as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/VariableValores.h"
#include "platform/ByteStream.h"
#include "platform/NumberFormat.h"
#include "stats/Probabilidad.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// Gives each test a fresh study of thirteen records whose shares are easy to work out by hand,
// plus a ready definition to vary.
class ProbabilidadTest : public ::testing::Test {
protected:
    void SetUp() override {
        b_ = e_.Categorica("B", 4);
        f_ = e_.Categorica("F", 2);
        // F = 1: behaviour codes 1, 3, 4, 2 times; F = 2: codes 1 and 2 once.
        std::vector<std::vector<std::string>> filas;
        // Records 0 to 9 have F = 1: record 0 has behaviour code 1, records 1 to 3 code 2, 4 to 7
        // code 3, and 8 and 9 code 4. Records 10 and 11 have F = 2, and record 12 has no
        // frequency. The expected shares depend on this order.
        const int veces[] = {1, 3, 4, 2};
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < veces[c]; ++k) filas.push_back({std::to_string(c + 1), "1"});
        filas.push_back({"1", "2"});
        filas.push_back({"2", "2"});
        filas.push_back({"3", ""});
        e_.Registros(filas);
    }

    // Builds a calculation of B by F that the tests then change field by field. The table is off,
    // so accepting it is checked through the created variables alone.
    TProbabilidad Calculo(std::vector<int> codigos) {
        TProbabilidad p;
        p.Definicion.comportamiento = {e_.Entrada(b_)};
        p.Definicion.frecuencias = {e_.Entrada(f_)};
        p.Definicion.medio = "TV";
        p.Definicion.codigos = std::move(codigos);
        p.Definicion.verTabla = false;
        return p;
    }

    double Valor(int registro, int variable) { return e_.E().ValorNumerico(registro, variable); }

    EstudioPrueba e_;
    int b_ = -1;
    int f_ = -1;
};

TEST_F(ProbabilidadTest, TheCodesBoxTakesValidCodesOnce) {
    struct Caso {
        const char* texto;
        std::vector<int> codigos;
        const char* mensaje;
    };
    // A repeated code is dropped and the typed order kept. Reading stops at the first bad code but
    // keeps those before it: "1;5;2" leaves only 1, since B has no code 5.
    const Caso casos[] = {
        {"2", {2}, nullptr},
        {"3;1;3", {3, 1}, nullptr},
        {"1;5;2", {1}, "Códigos no válidos"},
        {"x", {}, "Códigos no válidos"},
        {"", {}, "Códigos no válidos"},
    };
    for (const Caso& c : casos) {
        TProbabilidad p = Calculo({});
        const auto fallo = LeerCodigosProbabilidad(c.texto, p.Definicion);
        EXPECT_EQ(fallo.has_value(), c.mensaje != nullptr) << c.texto;
        // Both sides are tested so that a wrong outcome fails above without dereferencing an empty
        // optional or comparing with a null text.
        if (fallo && c.mensaje) {
            EXPECT_EQ(*fallo, c.mensaje) << c.texto;
        }
        EXPECT_EQ(p.Definicion.codigos, c.codigos) << c.texto;
    }
    TProbabilidad sinCodigos = Calculo({});
    // NUM has no codes, so even "1" cannot be a position in it and the message is a different one.
    sinCodigos.Definicion.comportamiento = {e_.Entrada(e_.Variable("NUM", 3))};
    EXPECT_EQ(*LeerCodigosProbabilidad("1", sinCodigos.Definicion), "La variable para operar ha de estar codificada");
}

TEST_F(ProbabilidadTest, TheOperationIsTheShareOfTheChosenCodes) {
    TProbabilidad p = Calculo({2});
    // The chosen codes go over the sum of all the variable's codes. Several chosen codes get their
    // own brackets, so the whole sum is divided.
    EXPECT_EQ(ExpresionProbabilidad(p.Definicion, b_), "#(C2/(C1+C2+C3+C4))");
    p.Definicion.codigos = {1, 3};
    EXPECT_EQ(ExpresionProbabilidad(p.Definicion, b_), "#((C1+C3)/(C1+C2+C3+C4))");
    // Positions name the codes by their values.
    const int v = e_.Variable("V", 1, {{"diez", "10"}, {"veinte", "20"}});
    // Position 2 is the code "veinte", whose value is 20, hence C20 and not C2.
    p.Definicion.codigos = {2};
    EXPECT_EQ(ExpresionProbabilidad(p.Definicion, v), "#(C20/(C10+C20))");
    // A code without one value is named by its position.
    const int rango = e_.Variable("R", 1, {{"bajo", "1_5"}, {"alto", "6"}});
    // The range 1_5 has no single value to follow a C, so it is written I1 by its position, while
    // "alto" is still C6 by its value.
    EXPECT_EQ(ExpresionProbabilidad(p.Definicion, rango), "#(C6/(I1+C6))");
}

TEST_F(ProbabilidadTest, EachRecordGetsTheShareOfItsFrequencyCode) {
    TProbabilidad p = Calculo({2});
    ASSERT_TRUE(p.Aceptar());
    ASSERT_EQ(p.Creadas.size(), 1u);
    const int r = p.Creadas[0];
    EXPECT_EQ(e_.V(r).Nombre(), "PROBAB1");
    EXPECT_EQ(e_.V(r).Texto(), "TV TOTAL");
    EXPECT_EQ(e_.V(r).TipoDato(), 3);
    EXPECT_EQ(e_.V(r).TamCampo, 8);
    // Three of the ten records with F = 1 have behaviour code 2, giving 0.3; with F = 2 it is one
    // of two, giving 0.5. All records of a frequency code get the same share, whatever their own
    // behaviour.
    EXPECT_DOUBLE_EQ(Valor(0, r), 0.3);
    EXPECT_DOUBLE_EQ(Valor(9, r), 0.3);
    EXPECT_DOUBLE_EQ(Valor(10, r), 0.5);
    // Record 12 has no frequency code, so it gets the mark "-" and not a share of zero.
    EXPECT_EQ(e_.E().LeerValor(12, r), "-");
    // The operation is needed while calculating but must not stay on the user's variable, and the
    // selection must again cover all thirteen records.
    EXPECT_EQ(e_.V(b_).NumContrastes(), 0);
    EXPECT_EQ(e_.E().NumRegistrosSeleccionados(), 13);

    // A second run adds another variable and leaves the first in place. Codes 2 and 3 together
    // hold 3 + 4 of the ten records, so the share is 0.7.
    TProbabilidad dos = Calculo({2, 3});
    ASSERT_TRUE(dos.Aceptar());
    EXPECT_DOUBLE_EQ(Valor(0, dos.Creadas[0]), 0.7);
    EXPECT_NE(dos.Creadas[0], r);
}

TEST_F(ProbabilidadTest, ARangeCodeMatchesEveryValueInIt) {
    // The codes overlap on purpose: the value 3 is inside 1_5 and is also a code of its own.
    const int n = e_.Variable("EDAD", 3, {{"joven", "1_5"}, {"tres", "3"}, {"mayor", "6_9"}});
    e_.Valores(n, {"1", "5", "3", "7", "7", "7", "7", "7", "7", "7", "7", "7", "2"});
    TProbabilidad p = Calculo({1});
    p.Definicion.frecuencias = {e_.Entrada(n)};
    ASSERT_TRUE(p.Aceptar());
    const int r = p.Creadas[0];
    // Records 0, 1, 12 are young (behaviour codes 1, 2, 3): 1 of 3 is code 1;
    // record 2 (value 3) is in both; the code "3" comes later and wins.
    EXPECT_DOUBLE_EQ(Valor(0, r), numfmt::RoundHalfAway(1.0 / 4.0, 3));
    // The code "tres" holds only record 2, whose behaviour code is 2, so its share of 0 replaces
    // the 0.25 written for the young range.
    EXPECT_DOUBLE_EQ(Valor(2, r), 0.0);
    // Records 3 to 11 have the value 7 and only record 10 among them has behaviour code 1: 1 / 9,
    // stored with three decimals as 0.111.
    EXPECT_DOUBLE_EQ(Valor(3, r), 0.111);
}

TEST_F(ProbabilidadTest, CriteriaAndTargetsStayWithinTheUserSelection) {
    const int norte = e_.Base("NORTE", "B<=2");
    const int sur = e_.Base("SUR", "B>2");
    const int objetivo = e_.Base("OBJ", "F=1");
    // Leaves out records 8 and 9, the two with B = 4. The bases must narrow this selection, not
    // replace it.
    e_.Seleccionar("B<>4");
    TProbabilidad p = Calculo({1});
    p.Definicion.comportamiento = {e_.Entrada(b_, {objetivo})};
    // The criterion bases hang from the frequency entry, and their order must match the names in
    // criterio: each one yields its own variable, NORTE first.
    p.Definicion.frecuencias = {e_.Entrada(f_, {norte, sur})};
    p.Definicion.target = {"OBJ"};
    p.Definicion.criterio = {"NORTE", "SUR"};
    ASSERT_TRUE(p.Aceptar());
    ASSERT_EQ(p.Creadas.size(), 2u);
    const int p1 = p.Creadas[0], p2 = p.Creadas[1];
    EXPECT_EQ(e_.V(p1).Nombre(), "PROBAB1");
    EXPECT_EQ(e_.V(p2).Texto(), "TV SUR");
    // F = 1 and B <= 2 within the selection: 1 of 4 records has code 1.
    EXPECT_DOUBLE_EQ(Valor(0, p1), 0.25);
    // F = 1 and B > 2 (B = 3 only, B = 4 is not selected): no code 1.
    EXPECT_DOUBLE_EQ(Valor(5, p2), 0.0);
    // Outside the target base and outside the selection.
    EXPECT_EQ(e_.E().LeerValor(10, p1), "-");
    EXPECT_EQ(e_.E().LeerValor(8, p1), "");
    // Thirteen records less the two with B = 4: the user's selection is back after the bases were
    // applied.
    EXPECT_EQ(e_.E().NumRegistrosSeleccionados(), 11);
    EXPECT_FALSE(e_.E().RegistroSeleccionado(8));
}

TEST_F(ProbabilidadTest, ByCodeTheLabelNamesTheVariables) {
    // Codigo counts from 0, so this is the code 2. The part of the label before the colon gives
    // the variable's name and the part after it the label.
    e_.V(b_).Codigo(1)->SetEtiqueta("TV2:Segunda cadena");
    // A code hidden by the user beforehand shows whether the flags are restored as they were,
    // rather than all turned on.
    e_.V(b_).SetCodigoVisible(3, false);
    TProbabilidad p = Calculo({});
    p.Definicion.porCodigo = true;
    EXPECT_EQ(*LeerCodigosProbabilidad("1;2", p.Definicion), "Solo se permite un código");
    ASSERT_FALSE(LeerCodigosProbabilidad("2", p.Definicion));
    EXPECT_EQ(NombreOperacionProbabilidad(p.Definicion), "P_TV2");
    EXPECT_EQ(ExpresionProbabilidad(p.Definicion, b_), "#(C2/(S0))");
    ASSERT_TRUE(p.Aceptar());
    const int r = p.Creadas.at(0);
    EXPECT_EQ(e_.V(r).Nombre(), "P_TV2");
    EXPECT_EQ(e_.V(r).Texto(), "Segunda cadena TOTAL");
    // Still 3 of 10: the two records with the hidden code 4 stay in the divisor. Without them the
    // share would be 3 / 8.
    EXPECT_DOUBLE_EQ(Valor(0, r), 0.3);
    EXPECT_TRUE(e_.V(b_).CodigoVisible(0));
    EXPECT_FALSE(e_.V(b_).CodigoVisible(3));

    // A criterion with a colon gives the name its first part and the label its second. One without
    // it is named by its position, here 2, and its whole text goes to the label.
    p.Definicion.criterio = {"NORTE:Zona norte", "SUR"};
    const std::vector<VariableProbabilidad> v = VariablesProbabilidad(p.Definicion);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].nombre, "P_TV2_NORTE");
    EXPECT_EQ(v[0].etiqueta, "Segunda cadena_Zona norte");
    EXPECT_EQ(v[1].nombre, "P_TV2_2");
    EXPECT_EQ(v[1].etiqueta, "Segunda cadena_SUR");

    // Without a colon there is no short name to take, so the name is just the prefix P_ and the
    // whole text becomes the label.
    e_.V(b_).Codigo(0)->SetEtiqueta("Primera");
    p.Definicion.codigo = "1";
    p.Definicion.criterio.clear();
    EXPECT_EQ(VariablesProbabilidad(p.Definicion).at(0).nombre, "P_");
    EXPECT_EQ(VariablesProbabilidad(p.Definicion).at(0).etiqueta, "Primera TOTAL");
}

// Each step starts from a fresh definition and breaks one thing, so the last notice shown can only
// come from that check.
TEST_F(ProbabilidadTest, TheChecksComeInOrderAndCreateNothing) {
    const int variables = e_.E().NumVariables();
    TProbabilidad p = Calculo({2});
    p.Definicion.comportamiento.clear();
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "Debe definir variables de comportamiento");
    p.Definicion = Calculo({2}).Definicion;
    p.Definicion.frecuencias.clear();
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "Debe definir variables de frecuencia");
    // The box may leave the list of codes empty, so accepting has to check it again.
    p.Definicion = Calculo({}).Definicion;
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "Códigos no válidos");
    p.Definicion = Calculo({1}).Definicion;
    p.Definicion.comportamiento = {e_.Entrada(e_.Variable("SIN", 3))};
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "La variable para operar ha de estar codificada");
    const int nc = e_.Variable("NC", 3);
    // The flag refuses processing a variable without codes, which makes NC unusable as a
    // frequency; the message names it.
    e_.V(nc).NoProcesarNoCod = true;
    p.Definicion = Calculo({1}).Definicion;
    p.Definicion.frecuencias = {e_.Entrada(nc)};
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "La variable \"NC\" no está codificada");
    // No record has B = 9, so the selection is empty while the definition itself is valid.
    e_.Seleccionar("B=9");
    p.Definicion = Calculo({1}).Definicion;
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto,
              "No hay registros de datos seleccionados. Debe cambiar la selección de datos para tabular");
    // The two extra variables are SIN and NC, added by this test; the refused calculations added
    // none.
    EXPECT_EQ(e_.E().NumVariables(), variables + 2);
}

TEST_F(ProbabilidadTest, TheTableCarriesTheOperationWhenShown) {
    TProbabilidad p = Calculo({2});
    p.Definicion.verTabla = true;
    ASSERT_TRUE(p.Aceptar());
    ASSERT_EQ(e_.Shell().Ventanas().size(), 1u);
    auto* t = dynamic_cast<TTabulacion*>(e_.Shell().Ventanas()[0].resultado);
    ASSERT_TRUE(t);
    // The operation appears as a contrast of the table, though the study's own variable is left
    // without one.
    EXPECT_EQ(t->NombreContrasteCol(0, 1), "PROBAB");
}

// The study's thirteen records repeated 700 times over many blocks of
// records: every copy of a record gets that record's share, with one
// frequency variable or two (a second one, G = F, writes after F).
TEST(ProbabilidadBloques, EveryCopyOfARecordGetsItsShare) {
    for (const bool dosFrecuencias : {false, true}) {
        EstudioPrueba e;
        const int b = e.Categorica("B", 4);
        const int f = e.Categorica("F", 2);
        const int g = e.Categorica("G", 2);
        // The same thirteen records as the fixture, so its hand-worked shares 0.3 and 0.5 hold
        // here too: repeating all records equally does not change a proportion.
        const std::vector<std::vector<std::string>> modelo = {
            {"1", "1"}, {"2", "1"}, {"2", "1"}, {"2", "1"}, {"3", "1"}, {"3", "1"}, {"3", "1"},
            {"3", "1"}, {"4", "1"}, {"4", "1"}, {"1", "2"}, {"2", "2"}, {"3", ""}};
        std::vector<std::vector<std::string>> filas;
        for (int copia = 0; copia < 700; ++copia)
            for (const auto& fila : modelo) filas.push_back({fila[0], fila[1], fila[1]});
        e.Registros(filas);
        TProbabilidad p;
        p.Definicion.comportamiento = {e.Entrada(b)};
        p.Definicion.frecuencias = {e.Entrada(f)};
        // G repeats F, so its later writing must give the same shares and any difference comes
        // from the writing itself.
        if (dosFrecuencias) p.Definicion.frecuencias.push_back(e.Entrada(g));
        p.Definicion.medio = "TV";
        p.Definicion.codigos = {2};
        p.Definicion.verTabla = false;
        ASSERT_TRUE(p.Aceptar());
        const int r = p.Creadas.at(0);
        EXPECT_DOUBLE_EQ(e.E().ValorNumerico(0, r), 0.3) << dosFrecuencias;
        EXPECT_DOUBLE_EQ(e.E().ValorNumerico(10, r), 0.5) << dosFrecuencias;
        int distintos = 0;
        // Record k is a copy of record k % 13. Comparing the text also covers the "-" of the
        // records without frequency, and counting the differences gives one failure instead of
        // thousands.
        for (int k = 13; k < 13 * 700; ++k)
            distintos += e.E().LeerValor(k, r) != e.E().LeerValor(k % 13, r) ? 1 : 0;
        EXPECT_EQ(distintos, 0) << dosFrecuencias;
    }
}

// A frequency variable in compact storage writes its shares by entry and key
// byte; its twin in full storage (the same values after 300 distinct ones)
// writes them record by record. Both must store the same bytes over marks,
// values out of every code (one first met in the last record), range codes,
// several behaviour variables with their target bases, criteria, the
// selection, weights and multiple answers.
TEST(ProbabilidadEscritura, ByEntryStoresWhatRecordByRecordStores) {
    // One variation of the calculation. Each case is run on the compact variable and on its full
    // twin, with the same definition otherwise.
    struct Caso {
        const char* nombre;
        std::vector<int> codigos;
        const char* codigo;  // by code when not null
        const char* seleccion;
        bool criterios;
        bool dosComportamientos;
        bool rangos;
        bool ponderada;
        bool multiple = false;  // the behaviour variable takes several answers
    };
    const Caso casos[] = {
        {"one code", {2}, nullptr, nullptr, false, false, false, false},
        {"several codes", {1, 3}, nullptr, nullptr, false, false, false, false},
        {"by code", {}, "3", nullptr, false, false, false, false},
        {"the user's selection", {2}, nullptr, "B<>4", false, false, false, false},
        {"criteria and target bases", {1}, nullptr, "B<>2", true, true, false, false},
        {"overlapping range codes", {2}, nullptr, nullptr, false, false, true, false},
        {"weighted", {2, 4}, nullptr, nullptr, true, false, false, true},
        {"multiple answers", {1, 4}, nullptr, "B<>3", false, false, false, false, true},
    };
    for (const Caso& c : casos) {
        EstudioPrueba e;
        const int b = e.Categorica("B", 4);
        const int m = e.Variable("M", 2, EstudioPrueba::CodigosDel1Al(4));
        // Values 3, 4 and 5 each match two codes, so both ways of writing must agree on which code
        // wins.
        const EstudioPrueba::Codigos rangos = {{"joven", "1_5"}, {"tres", "3"}, {"mayor", "4_9"}};
        const int f = e.Categorica("F", 3);
        const int completa = e.Categorica("FC", 3);
        const int edad = e.Variable("EDAD", 3, rangos);
        const int edadCompleta = e.Variable("EDADC", 3, rangos);
        const int w = e.Variable("W", 3);
        // Out of every code, 9 comes only in the last record; 7 is held by none.
        const char* frecuencias[] = {"1", "2", "3", "", "+", "&", "-", "2", "1", "3"};
        // The ten answers mix codes, an empty value and the marks, repeating every ten records;
        // the last record alone gets the 9.
        const auto frecuencia = [&](int r) { return std::string(r == 299 ? "9" : frecuencias[r % 10]); };
        const char* multiple[] = {"1;2", "3", "", "2;4", "1", "+", "4", "1;3"};
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < 300; ++r) {
            // Three hundred different values, 1000 to 1299, push the twins out of compact storage
            // before their real values are written.
            const std::string distinto = std::to_string(1000 + r);
            filas.push_back({std::to_string(r % 4 + 1), multiple[r % 8], r == 5 ? "7" : frecuencia(r), distinto,
                             std::to_string(r % 9 + 1), distinto, std::to_string(r % 3 + 1)});
        }
        e.Registros(filas);
        // Record 5 was loaded with 7 and now gets its proper answer, so the value 7 has been
        // stored but belongs to no record.
        e.E().EscribirValor(5, f, frecuencia(5));
        for (int r = 0; r < 300; ++r) {
            e.E().EscribirValor(r, completa, frecuencia(r));
            e.E().EscribirValor(r, edadCompleta, std::to_string(r % 9 + 1));
        }
        const auto* codigos = dynamic_cast<const TVariableValores<std::int32_t>*>(&e.V(completa));
        const auto* numeros = dynamic_cast<const TVariableValores<double>*>(&e.V(edadCompleta));
        // If the twins were compact, both rounds would take the same path and the comparison would
        // prove nothing.
        ASSERT_TRUE(codigos && numeros && !codigos->Compacta() && !numeros->Compacta());
        if (c.ponderada) e.Ponderar(w);
        const int norte = e.Base("NORTE", "B<=2");
        const int sur = e.Base("SUR", "B>2");
        const int objetivo = e.Base("OBJ", "F<>1");
        const int otro = e.Base("OTRO", "EDAD>3");
        if (c.seleccion) e.Seleccionar(c.seleccion);
        std::vector<std::string> datos;
        // The compact round must go first: it fills datos, which the second round is compared
        // with.
        for (const bool porRegistros : {false, true}) {
            TProbabilidad p;
            TDefinicionProbabilidad& d = p.Definicion;
            // Only the frequency variable changes between rounds. The bases still use F and EDAD,
            // so both rounds see the same records.
            const int frec = c.rangos ? (porRegistros ? edadCompleta : edad) : (porRegistros ? completa : f);
            const int medio = c.multiple ? m : b;
            d.comportamiento = {c.criterios ? e.Entrada(medio, {objetivo}) : e.Entrada(medio)};
            if (c.dosComportamientos) d.comportamiento.push_back(e.Entrada(m, {otro}));
            d.frecuencias = {c.criterios ? e.Entrada(frec, {norte, sur}) : e.Entrada(frec)};
            if (c.criterios) d.criterio = {"NORTE", "SUR"};
            d.medio = "TV";
            d.porCodigo = c.codigo != nullptr;
            if (c.codigo) d.codigo = c.codigo;
            d.codigos = c.codigos;
            d.verTabla = false;
            ASSERT_TRUE(p.Aceptar()) << c.nombre;
            ASSERT_EQ(p.Creadas.size(), c.criterios ? 2u : 1u) << c.nombre;
            for (std::size_t k = 0; k < p.Creadas.size(); ++k) {
                // The whole stored variable is compared as bytes, which catches differences that
                // reading the values back could hide.
                ByteWriter escritor;
                e.V(p.Creadas[k]).GuardarEnStream(escritor, true);
                const std::string bytes = escritor.Take();
                if (!porRegistros) {
                    datos.push_back(bytes);
                    continue;
                }
                EXPECT_EQ(bytes, datos.at(k)) << c.nombre << ", target " << k;
            }
            // Guards against two rounds that agree only because neither wrote a number.
            int numeros = 0;
            for (int r = 0; r < e.E().NumRegistros(); ++r)
                numeros += EsValorValido(e.E().ValorNumerico(r, p.Creadas[0])) ? 1 : 0;
            EXPECT_GT(numeros, 0) << c.nombre;
            // Removes the last variable first, so that the indexes still to be removed stay good,
            // and leaves the second round the study that the first one found.
            for (auto v = p.Creadas.rbegin(); v != p.Creadas.rend(); ++v) e.E().EliminarVariable(*v);
        }
    }
}

// The dialog's table counts its records run by run or record by record; both
// must give the same matrix to the last bit, the same table text and the same
// bytes in the new variables, over unit and other weights, special answers
// out of the base, the selection, target and criterion bases on both sides
// and multiple answers, over several runs of records.
TEST(ProbabilidadRecuentos, RunsCountAsRecordByRecord) {
    // One variation of the counting. Each is run twice on the same records, first run by run and
    // then record by record.
    struct Caso {
        const char* nombre;
        std::vector<std::string> pesos;  // the weighting's values, record after record in turn; none unweighted
        bool fueraBase = false;
        const char* seleccion = nullptr;
        // Target and criterion bases; with the total base too, more combinations
        // of the blocks' values than are counted together.
        enum Bases { kNinguna, kCriterios, kConTotal } bases = kNinguna;
        bool multiple = false;
    };
    const Caso casos[] = {
        {"unweighted", {}},
        {"weights of 1", {"1"}},
        {"inexact weights", {"1", "0,75", "1", "2,5"}},
        {"special answers out of the base", {}, true},
        {"the user's selection", {}, false, "F<>2"},
        {"bases on both sides", {}, false, nullptr, Caso::kCriterios},
        {"bases, selection and answers out", {"1"}, true, "B<>1", Caso::kCriterios},
        {"bases with the total base", {}, false, nullptr, Caso::kConTotal},
        {"multiple answers", {}, false, "F<>3", Caso::kNinguna, true},
        {"multiple answers with bases", {"1"}, false, nullptr, Caso::kCriterios, true},
    };
    for (const Caso& c : casos) {
        EstudioPrueba e;
        const int b = e.Categorica("B", 4);
        const int f = e.Categorica("F", 5);
        const int m = e.Variable("M", 2, EstudioPrueba::CodigosDel1Al(4));
        const int w = e.Variable("W", 3);
        const char* especiales[] = {"", "-", "+", "&"};
        const char* multiples[] = {"1;2", "3", "", "2;4", "1", "+", "4;4", "1;3;4"};
        // The fixed seed repeats the same records on every run, so a failure can be reproduced.
        std::mt19937 azar(84);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < 3000; ++r) {
            // Draws 0 to 3 out of 20 give one of the four special answers, about a fifth of the
            // records; the others get a code from 1 to 4.
            const int caso = entre(0, 19);
            // The weights repeat in turn, so with four of them neighbouring records differ. The
            // empty list is tested first, as the remainder by zero is undefined.
            const std::string peso = c.pesos.empty() ? "" : c.pesos[static_cast<std::size_t>(r) % c.pesos.size()];
            // A braced list is evaluated from left to right, which keeps the order of the random
            // draws fixed.
            filas.push_back({caso < 4 ? especiales[caso] : std::to_string(entre(1, 4)), std::to_string(entre(1, 5)),
                             multiples[entre(0, 7)], peso});
        }
        e.Registros(filas);
        if (!c.pesos.empty()) e.Ponderar(w);
        // Both flags go together, so the special answers drawn above leave the base only in the
        // cases that ask for it.
        e.V(b).NsFueraBase = c.fueraBase;
        e.V(b).NoDefFueraBase = c.fueraBase;
        const int norte = e.Base("NORTE", "F<=2");
        const int sur = e.Base("SUR", "F>2");
        const int objetivo = e.Base("OBJ", "B<>3");
        if (c.seleccion) e.Seleccionar(c.seleccion);
        std::vector<double> matriz;
        std::string texto;
        std::vector<std::string> datos;
        for (const bool porTramos : {true, false}) {
            // A switch outside the calculation, so it holds until it is set again.
            FijarRecuentoPorTramos(porTramos);
            TProbabilidad p;
            TDefinicionProbabilidad& d = p.Definicion;
            const int medio = c.multiple ? m : b;
            d.comportamiento = {e.Entrada(medio)};
            d.frecuencias = {e.Entrada(f)};
            if (c.bases == Caso::kCriterios) {
                d.comportamiento = {e.Entrada(medio, {objetivo})};
                d.frecuencias = {e.Entrada(f, {norte, sur})};
            } else if (c.bases == Caso::kConTotal) {
                // The -1 stands for the total base, which goes before the named ones.
                d.comportamiento = {e.Entrada(medio, {-1, objetivo})};
                d.frecuencias = {e.Entrada(f, {-1, norte, sur})};
            }
            if (c.bases != Caso::kNinguna) d.criterio = {"NORTE", "SUR"};
            d.medio = "TV";
            d.codigos = {2};
            d.verTabla = true;
            const bool aceptada = p.Aceptar();
            // Put back before the assertion, since a failed ASSERT leaves the test at once and
            // later tests would count record by record.
            FijarRecuentoPorTramos(true);
            ASSERT_TRUE(aceptada) << c.nombre;
            // Each round opens one more window, so the last one is this round's table.
            auto* t = dynamic_cast<TTabulacion*>(e.Shell().Ventanas().back().resultado);
            ASSERT_TRUE(t && t->Matriz) << c.nombre;
            const double* valores = t->Matriz->Datos();
            // Copied now, because the matrix belongs to the table and the comparison comes in the
            // next round.
            const std::vector<double> esta(valores, valores + t->Matriz->Tamano());
            std::vector<std::string> bytes;
            for (int v : p.Creadas) {
                ByteWriter escritor;
                e.V(v).GuardarEnStream(escritor, true);
                bytes.push_back(escritor.Take());
            }
            if (porTramos) {
                matriz = esta;
                texto = VolcadoTabulacion(*t);
                datos = bytes;
                // An empty table would make both rounds agree trivially, so the first cell must
                // have counted something.
                EXPECT_GT(esta.at(0), 0.0) << c.nombre;
            } else {
                // The sizes must match before comparing memory, or the read could run past the
                // shorter matrix.
                ASSERT_EQ(esta.size(), matriz.size()) << c.nombre;
                // Comparing bytes is stricter than comparing numbers: it tells 0.0 from -0.0 and
                // takes no tolerance.
                EXPECT_EQ(std::memcmp(esta.data(), matriz.data(), esta.size() * sizeof(double)), 0) << c.nombre;
                EXPECT_EQ(VolcadoTabulacion(*t), texto) << c.nombre;
                EXPECT_EQ(bytes, datos) << c.nombre;
            }
            // As both rounds compare whole stored variables, the second must start without those
            // of the first; the last one created goes first.
            for (auto v = p.Creadas.rbegin(); v != p.Creadas.rend(); ++v) e.E().EliminarVariable(*v);
        }
    }
}

}  // namespace
