// Cleaning variables and codes: the counts over the active records, the codes
// taken out with their references, the offer to delete the variables left
// without codes, the checks, and the history left as it was.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TransformPrueba.h"
#include "model/VariableFisica.h"
#include "transform/DicotoVar.h"
#include "transform/NetCod.h"
#include "transform/NetVar.h"

namespace {

// Codificada builds the coded variables, Etiquetas shows which codes are left after a cleaning,
// and Preguntas shows whether the deletion was offered. The first two tests compare the counts
// with the marginal tables, and the rest run the dialogs that remove codes.
class NetVar : public TransformPrueba {
protected:
    // The reference is reached through a position in the study, so after variables are deleted the
    // positions must be worked out again.
    TVariable& V(int i) { return *VariablePorIndice(i)->Objeto; }
    int Codificada(const std::string& nombre, int tipo, const std::vector<std::pair<std::string, std::string>>& c) {
        const int v = Variable(nombre, tipo);
        for (const auto& [etiqueta, definicion] : c) EXPECT_GE(V(v).AnadirCodigo(etiqueta, definicion), 0);
        return v;
    }
    // Labels are compared, not positions, because the codes that remain move down when others are
    // removed.
    std::vector<std::string> Etiquetas(int v) {
        std::vector<std::string> r;
        for (int k = 0; k < V(v).NumCodigos(); ++k) r.push_back(V(v).EtiquetaCodigo(k));
        return r;
    }
    // Only questions are kept, so errors and other notices do not disturb the count.
    std::vector<std::string> Preguntas() const { return Avisos(TipoAviso::Pregunta); }
};

TEST_F(NetVar, TheCountsByValueAreTheMarginalTablesOverEveryKindOfSourceAndSelection) {
    // More records than one run of the pass; ZONA's codes overlap (3 is in
    // Este and Centro), NOTA is metric with codes and values between them.
    constexpr int kMuchos = 9001;
    const int zona = Codificada("ZONA", 1, {{"Norte", "1"}, {"Sur", "2"}, {"Este", "3;4"}, {"Centro", "3"}});
    const int nota = Codificada("NOTA", 3, {{"Baja", "1"}, {"Media", "2"}, {"Alta", "3"}});
    const int suelta = Variable("SUELTA", 1);
    const int peso = Variable("PESO", 3);
    // The list has nine values and 9001 is 9 x 1000 + 1, so "1" occurs 1001 times and each of the
    // others 1000 times. 9 belongs to no code, and the last four are not numbers at all.
    const std::vector<std::string> zonas = {"1", "2", "3", "4", "9", "+", "&", "-", ""};
    // 2.5 lies between the codes 2 and 3 of a metric variable and must not be counted in either.
    const std::vector<std::string> notas = {"1", "2", "2.5", "3", "", "+"};
    std::vector<std::string> z, n, p;
    for (int r = 0; r < kMuchos; ++r) {
        z.push_back(zonas[static_cast<std::size_t>(r % 9)]);
        n.push_back(notas[static_cast<std::size_t>(r % 6)]);
        // 1.5 and 0.25 are exact in binary, so weighted sums agree to the last bit whatever the
        // order of adding, and the exact comparison below is fair.
        p.push_back(r % 2 ? "1.5" : "0.25");
    }
    Valores(zona, z);
    Valores(nota, n);
    Valores(peso, p);
    // SUELTA has no codes and only empty values, which covers the case of a result without any
    // count.
    Valores(suelta, std::vector<std::string>(kMuchos, ""));
    struct Caso {
        const char* nombre;
        std::string seleccion;
        bool ponderado;
    } casos[] = {{"every record", "", false}, {"a selection", "NOTA<>2", false}, {"no record", "NOTA>9", false},
                 {"weighted", "NOTA<>1", true}};
    for (const Caso& c : casos) {
        Seleccionar(c.seleccion, {});
        // The index -1 means no weighting, so the weight of one case does not carry over to the
        // next.
        FijarVariablePonderacion(c.ponderado ? peso : -1);
        for (const int v : {zona, nota, suelta}) {
            // The same question is put to two routines: the count by value is the one under test
            // and the marginal table is the reference.
            const auto rapidas = FrecuenciasCodigos({v});
            const auto tabla = FrecuenciasMarginales({v});
            ASSERT_TRUE(rapidas && tabla) << c.nombre;
            EXPECT_EQ(*rapidas, *tabla) << c.nombre << " " << V(v).Nombre();
        }
    }
    // The weight and the selection left by the last case are removed, as the absolute figures
    // below are for all records unweighted.
    FijarVariablePonderacion(-1);
    Seleccionar("", {});
    // Norte has the 1001 ones. Este covers 3 and 4, so it gets 1000 + 1000, and Centro counts the
    // same threes again because the codes overlap.
    EXPECT_EQ(FrecuenciasCodigos({zona})->front(), (std::vector<double>{1001, 1000, 2000, 1000}));
}

TEST_F(NetVar, ACompactColumnCountsAsItsValuesInFullStorageForSeveralSetsInOnePass) {
    // Q is compact, QF holds the same values in full storage, both shorter
    // than the study; the sets: all records, a condition, none, one that
    // stops halfway and one longer than the study.
    constexpr int kPropios = 8501;
    // The study is 500 records longer than the columns, so the last records have no stored value
    // in them.
    constexpr int kMuchos = kPropios + 500;
    const int base = Variable("BASE", 1);
    std::vector<std::string> b, q;
    const std::vector<std::string> valores = {"1", "2", "3", "4", "9", "+", "&", "-", ""};
    for (int r = 0; r < kPropios; ++r) {
        b.push_back(std::to_string(r % 4));
        // Steps of 5 through nine values visit each value once in every nine records, as 5 and 9
        // have no common factor, but in a shuffled order.
        q.push_back(valores[static_cast<std::size_t>(r * 5 % 9)]);
    }
    Valores(base, b);
    const std::vector<std::pair<std::string, std::string>> codigos = {
        {"Norte", "1"}, {"Sur", "2"}, {"Este", "3;4"}, {"Centro", "3"}};
    const int compacta = Codificada("Q", 1, codigos);
    const int completa = Codificada("QF", 1, codigos);
    Valores(compacta, q);
    ValoresEnCompleta(completa, q);
    while (NumRegistros() < kMuchos) AnadirRegistro(false);
    // The test is only worth something if the two columns really differ in storage, so that is
    // settled before counting.
    ASSERT_TRUE(Compacta(compacta));
    ASSERT_FALSE(Compacta(completa));

    std::vector<std::vector<std::uint8_t>> flags;
    std::vector<std::vector<double>> marginales;
    // The selection bytes and the marginal counts are taken under the same condition, so position
    // s in both lists speaks of the same set.
    for (const char* condicion : {"", "BASE<>2", "BASE>9"}) {
        Seleccionar(condicion, {});
        flags.push_back(E().Seleccion().Bytes());
        marginales.push_back(FrecuenciasMarginales({compacta})->front());
    }
    Seleccionar("", {});
    // 4500 flags for 9001 records, then 9011 flags: neither length fits the study, and counting
    // must cope with both.
    flags.push_back(std::vector<std::uint8_t>(kMuchos / 2, TVariableBooleana::kVerdadero));
    flags.push_back(std::vector<std::uint8_t>(kMuchos + 10, TVariableBooleana::kVerdadero));
    // The spans only look into the vectors held by flags, so they are made after the last
    // push_back, and flags must stay unchanged while they are used.
    std::vector<std::span<const std::uint8_t>> sets(flags.begin(), flags.end());
    for (const int v : {compacta, completa}) {
        const auto contador = TCuentasPorValor::Crear(v);
        ASSERT_TRUE(contador);
        const auto juntas = contador->Contar(sets);
        ASSERT_EQ(juntas.size(), sets.size());
        for (std::size_t s = 0; s < sets.size(); ++s) {
            // Each set is counted again alone, which shows that sets counted in one pass do not
            // leak into one another.
            EXPECT_EQ(juntas[s], contador->Contar({&sets[s], 1}).front()) << V(v).Nombre() << " " << s;
            // Only the first three sets come from a selection and have marginal counts to compare
            // with.
            if (s < marginales.size()) {
                EXPECT_EQ(juntas[s], marginales[s]) << V(v).Nombre() << " " << s;
            }
        }
        if (v == completa) continue;
        // On the compact column's turn, the full one is counted with the same sets and must give
        // identical figures.
        const auto otra = TCuentasPorValor::Crear(completa)->Contar(sets);
        EXPECT_EQ(juntas, otra);
    }
    // 8501 is 9 x 944 + 5, and the five extra records hold 1, +, 2, & and 3. So 1, 2 and 3 occur
    // 945 times and 4 occurs 944 times, which gives Este 945 + 944 = 1889.
    EXPECT_EQ(marginales[0], (std::vector<double>{945, 945, 1889, 945}));
}

TEST_F(NetVar, CodesNoActiveRecordHoldsGoWithTheirReferencesAndTheEmptyVariableIsOffered) {
    const int zona = Codificada("ZONA", 1, {{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}, {"Islas", "4"}});
    const int marca = Codificada("MARCA", 2, {{"Uno", "1"}, {"Dos", "2"}, {"Tres", "3"}});
    const int nada = Codificada("NADA", 1, {{"X", "7"}});
    Valores(zona, {"1", "3", "1", "2"});
    Valores(marca, {"1;3", "", "3", "2"});
    Valores(nada, {"", "", "", "7"});
    // The fourth record is the only one holding 2 in ZONA, 2 in MARCA and 7 in NADA, so taking it
    // out leaves those codes unused.
    MarcarSeleccionado(3, false);
    E().RecontarSeleccionados();
    // The references point at codes by position. Centro (1) and Islas (3) will go and Sur will
    // move from 2 to 1, so each reference to 2 must become 1 and those to 1 and 3 must disappear.
    V(zona).SetCodigoVisible(2, false);
    V(zona).CodigosExceptoOrden.Anadir(3);
    V(zona).CodigosExceptoOrden.Anadir(2);
    ASSERT_TRUE(E().AnadirBase("B1", "ZONA=1"));
    const int base = E().IndiceBase("B1");
    V(zona).AnadirBaseCodigo(2, base, false);
    V(zona).AnadirBaseCodigo(1, base, false);

    // Another dialog is accepted first so that the history has an entry and the study a last
    // variable that the cleaning could disturb.
    TDicotoVar otra;
    otra.Variables = {"ZONA"};
    ASSERT_TRUE(otra.Aceptar());
    // Held as a copy, so it can be compared with the history after the cleaning.
    const auto historia = historico_->Acciones();
    ASSERT_EQ(historia.size(), 1U);
    const std::string ultimaVariable = Nombres().back();

    TNetVar n;
    n.Anadir("NADA");
    n.Anadir("ZONA");
    n.Anadir("MARCA");
    // Adding ZONA a second time has no effect, and the order of first addition is kept.
    n.Anadir("ZONA");
    EXPECT_EQ(n.Variables, (std::vector<std::string>{"NADA", "ZONA", "MARCA"}));
    MarcarModificado(false);
    ASSERT_TRUE(n.Aceptar());
    EXPECT_TRUE(EstudioModificado());
    // "Centro" is held only by the record out of the selection.
    EXPECT_EQ(Etiquetas(zona), (std::vector<std::string>{"Norte", "Sur"}));
    EXPECT_FALSE(V(zona).CodigoVisible(1));
    // The list was {3, 2}: 3 pointed at Islas and is dropped, 2 pointed at Sur and is now 1.
    EXPECT_EQ(V(zona).CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{1}));
    ASSERT_EQ(V(zona).NumBasesCodigo(), 1);
    EXPECT_EQ(V(zona).CodigoDeBaseCodigo(0), 1);
    EXPECT_EQ(Etiquetas(marca), (std::vector<std::string>{"Uno", "Tres"}));
    // Answered No by default: kept without codes.
    EXPECT_EQ(Preguntas(), (std::vector<std::string>{"Eliminar variables|" + std::string(kTextoVariablesSinCodigos)}));
    ASSERT_EQ(IndiceVariable("NADA"), nada);
    EXPECT_EQ(V(nada).NumCodigos(), 0);
    // Its own accept touches no history entry.
    EXPECT_EQ(historico_->Acciones(), historia);
    EXPECT_EQ(Nombres().back(), ultimaVariable);
}

TEST_F(NetVar, AYesDeletesExactlyTheVariablesLeftWithoutCodesWhateverTheOrderChosen) {
    for (const char* nombre : {"V0", "V1", "V2", "V3", "V4"}) Codificada(nombre, 1, {{"A", "1"}, {"B", "2"}});
    // One record: V0, V2 and V4 hold 1, which keeps their code A, while V1 and V3 are empty and
    // would lose both codes.
    for (int v = 0; v < 5; ++v) Valores(v, {v % 2 == 0 ? "1" : ""});
    shell_.AgregarRespuesta(kRespuestaSi);
    TNetVar n;
    // V3 and V1 both end up without codes. Were V1 deleted first, V3 would move from position 3 to
    // 2, so the deletion must not trust positions taken before it.
    n.Variables = {"V3", "V0", "V1"};
    ASSERT_TRUE(n.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"V0", "V2", "V4"}));
    EXPECT_EQ(Etiquetas(0), (std::vector<std::string>{"A"}));
    // V2 now stands at position 1. It was not chosen, so it keeps B although no record holds it.
    EXPECT_EQ(Etiquetas(1), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NetVar, BothDialogsRefuseWithoutVariablesOrActiveRecordsAndChangeNothing) {
    const int zona = Codificada("ZONA", 1, {{"Norte", "1"}, {"Sur", "2"}});
    Valores(zona, {"1"});
    // Without variables both dialogs use the same short title, while without active records each
    // uses its own.
    struct Caso {
        std::vector<std::string> variables;
        bool activos;
        std::string netVar, netCod;
    } casos[] = {
        {{}, true, "Limpiar|Debe definir variables a analizar", "Limpiar|Debe definir variables a analizar"},
        {{"ZONA"}, false, "Limpiar Variables|No hay registros de datos activos",
         "Limpiar códigos de variables|No hay registros de datos activos"},
    };
    for (const Caso& c : casos) {
        MarcarSeleccionado(0, c.activos);
        E().RecontarSeleccionados();
        TNetVar n;
        n.Variables = c.variables;
        EXPECT_FALSE(n.Aceptar());
        EXPECT_EQ(Errores().back(), c.netVar);
        TNetCod d;
        d.Variables = c.variables;
        EXPECT_FALSE(d.Aceptar());
        EXPECT_EQ(Errores().back(), c.netCod);
        EXPECT_EQ(V(zona).NumCodigos(), 2);
    }
}

// It builds on the NetVar fixture and adds a variable whose codes combine several values, so that
// tests on single values and on combinations pick different codes.
class NetCod : public NetVar {
protected:
    void SetUp() override {
        NetVar::SetUp();
        // The tests write combinations with ';', so the regional list separator is set to it
        // before any field is read.
        CurrentWorkspace().Regional.list = ';';
        x_ = Combinada("X");
    }
    // Counts: A 1, B 0, C 2, D 3.
    int Combinada(const std::string& nombre) {
        const int v = Codificada(nombre, 1, {{"A", "1;2;5"}, {"B", "1;5"}, {"C", "3"}, {"D", "2;3"}});
        // A contains the single 2 and B none of the values. C is met by both threes, and D by all
        // three records.
        Valores(v, {"2", "3", "3"});
        return v;
    }
    int x_ = -1;
};

TEST_F(NetCod, TheFrequencyLimitAndTheValueTestsPickTheCodes) {
    // The filled fields must all hold for a code to be removed, and with none filled every code
    // goes. Frequency 1 with combination 1;2 fits only A: B is rare enough but lacks 2. Frequency
    // 2 without 1;5 fits only C, since A and B contain that pair and D counts 3.
    struct Caso {
        std::string frecuencia, codigo, combinacion, noCodigo, noCombinacion;
        std::vector<std::string> quedan;
    } casos[] = {
        {"", "", "", "", "", {}},
        {"0", "", "", "", "", {"A", "C", "D"}},
        {"1", "", "1;2", "", "", {"B", "C", "D"}},
        {"", "", "", "3", "", {"C", "D"}},
        {"2", "3", "", "", "", {"A", "B", "D"}},
        {"", "", "", "", "2;3", {"D"}},
        {"2", "", "", "", "1;5", {"A", "B", "D"}},
    };
    for (const Caso& c : casos) {
        const std::string definicion = c.frecuencia + "|" + c.codigo + "|" + c.combinacion + "|" + c.noCodigo +
                                       "|" + c.noCombinacion;
        // The number of variables grows with each case, so every case works on a new name and
        // untouched codes.
        const std::string nombre = "X" + std::to_string(NumVariables());
        const int x = Combinada(nombre);
        TNetCod d;
        d.Variables = {nombre};
        d.Frecuencia = c.frecuencia;
        d.Codigo = c.codigo;
        d.Combinacion = c.combinacion;
        d.NoCodigo = c.noCodigo;
        d.NoCombinacion = c.noCombinacion;
        ASSERT_TRUE(d.Aceptar()) << definicion;
        EXPECT_EQ(Etiquetas(x), c.quedan) << definicion;
        // The deletion is offered only when no code is left.
        EXPECT_EQ(Preguntas().size(), c.quedan.empty() ? 1U : 0U) << definicion;
        // Drops the notices of this case, so the number of questions starts from zero in the next.
        shell_.Limpiar();
    }
}

TEST_F(NetCod, AFieldOrADefinitionThatDoesNotReadIsNamedAndNothingIsRemoved) {
    // 1_3 is a range and not a list of integers, which makes this variable unreadable for the
    // tests on values.
    const int y = Codificada("NIVEL", 1, {{"Bajo", "1_3"}, {"Alto", "4"}});
    Valores(y, {"1"});
    // The field for one code does not take a list, and a combination may not have an empty item.
    // In the last case the field is good and the definition of Bajo is what cannot be read.
    struct Caso {
        std::string frecuencia, codigo, combinacion;
        std::string mensaje;
    } casos[] = {
        {"x", "", "", "Valor incorrecto en \"Con frecuencia <=\": x"},
        {"", "1;2", "", "Valor incorrecto en \"Que contengan el código\": 1;2"},
        {"", "", "1;;2", "Valor incorrecto en \"Que contengan la combinación\": 1;;2"},
        {"", "1", "", "La definición del código Bajo de la variable NIVEL no se lee como números enteros"},
    };
    for (const Caso& c : casos) {
        TNetCod d;
        d.Variables = {"X", "NIVEL"};
        d.Frecuencia = c.frecuencia;
        d.Codigo = c.codigo;
        d.Combinacion = c.combinacion;
        EXPECT_FALSE(d.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Limpiar códigos de variables|" + c.mensaje);
        // X comes before NIVEL in the list and still has its four codes, so all the definitions
        // are read before the first code is removed.
        EXPECT_EQ(V(x_).NumCodigos(), 4) << c.mensaje;
        EXPECT_EQ(V(y).NumCodigos(), 2) << c.mensaje;
    }
}

}  // namespace
