// Balancing by quotas: the quota grid of both methods, the weights of cross
// quotas, the fitting of direct quotas against the reference raking, the
// base, the checks in their order and the settings text.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FixturesPrueba.h"
#include "TablaReferencia.h"
#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/TypeCodes.h"
#include "platform/NumberFormat.h"
#include "transform/Equil.h"
#include "transform/EquilIte.h"
#include "RutasPrueba.h"

namespace {

// Builds small studies with known quotas and reads the weights back as text, so that each test can
// compare whole columns. The record count and the code lists are small enough to follow every
// weight by hand.
class Equilibrar : public TransformPrueba {
protected:
    // A categorical variable with codes "1" .. n, labelled prefix + number.
    int Codificada(const std::string& nombre, int codigos, const std::string& prefijo) {
        const int v = Variable(nombre, 1);
        // Codes are added in number order, which is also the order of their quota rows. The check
        // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        for (int c = 1; c <= codigos; ++c)
            EXPECT_GE(VariablePorIndice(v)->Objeto->AnadirCodigo(prefijo + std::to_string(c), std::to_string(c)), 0);
        return v;
    }
    // Seven records. The first five have both variables coded and fall in S1;Z1, S1;Z2, S2;Z1
    // twice and S2;Z3. The sixth has no valid SEXO and the seventh no valid ZONA.
    void Pequeno() {
        sexo_ = Codificada("SEXO", 2, "S");
        zona_ = Codificada("ZONA", 3, "Z");
        Valores(sexo_, {"1", "1", "2", "2", "2", "&", "1"});
        Valores(zona_, {"1", "2", "1", "1", "3", "1", "-"});
    }
    // Settings with the base switched off and PESO as destination. The tests change just what they
    // are about, and the targets must follow the order of the quota rows.
    TEquilibrar Sobre(const std::vector<std::string>& variables, bool cruzadas, std::vector<std::string> teoricas) {
        TEquilibrar e;
        e.Variables = variables;
        e.Cruzadas = cruzadas;
        e.Destino = "PESO";
        e.ActivarBase = false;
        e.Teoricas = std::move(teoricas);
        return e;
    }
    // Reads the stored number and not its displayed text, so the rounding seen is that of the
    // weight itself. A record without a valid weight gives an empty string.
    std::vector<std::string> Pesos(int decimales = 5) {
        std::vector<std::string> t;
        const int d = IndiceVariable("PESO");
        for (int r = 0; r < E().NumRegistros(); ++r) {
            const double w = ValorNumerico(r, d);
            t.push_back(EsValorValido(w) ? numfmt::FormatFixed(w, decimales) : "");
        }
        return t;
    }
    static std::vector<std::string> Filas(const TEquilibrar& e) {
        std::vector<std::string> t;
        for (const FilaCuota& f : e.Filas()) t.push_back(f.codigos + "|" + TEquilibrar::TextoReal(f.real));
        return t;
    }
    int sexo_ = -1, zona_ = -1;
};

TEST_F(Equilibrar, TheQuotaGridRunsLikeAnOdometerForCrossQuotasAndByCodeForDirectOnes) {
    Pequeno();
    // One target for six rows: updating pads the list with empty targets and keeps the one given.
    // The codes of the last variable change fastest.
    TEquilibrar e = Sobre({"SEXO", "ZONA"}, true, {"5"});
    ASSERT_TRUE(e.Actualizar());
    // Records with "&" or "-" in some variable count nowhere.
    EXPECT_EQ(Filas(e), (std::vector<std::string>{"S1;Z1|1", "S1;Z2|1", "S1;Z3|0", "S2;Z1|2", "S2;Z2|0", "S2;Z3|1"}));
    EXPECT_EQ(e.Teoricas, (std::vector<std::string>{"5", "", "", "", "", ""}));
    e.Cruzadas = false;
    e.Invalidar();
    ASSERT_TRUE(e.Actualizar());
    // Direct quotas count each variable on its own, so record 7 counts in S1 despite its dash in
    // ZONA, and record 6 counts in Z1 despite its ampersand in SEXO.
    EXPECT_EQ(Filas(e), (std::vector<std::string>{"S1|3", "S2|3", "Z1|4", "Z2|1", "Z3|1"}));

    // The study's weights only count when asked for; a weight that is no value counts 1.
    const int peso = Variable("W", 3);
    Valores(peso, {"2", "0,5", "", "1", "1", "1", "1"});
    // Choosing a weighting variable in the study does not alter the counts while Ponderacion is
    // off.
    FijarVariablePonderacion(peso);
    ASSERT_TRUE(e.Actualizar());
    EXPECT_EQ(Filas(e)[0], "S1|3");
    e.Ponderacion = true;
    ASSERT_TRUE(e.Actualizar());
    // S1 is 2 + 0.5 + 1 = 3.5 from records 1, 2 and 7. Z1 is 2 + 1 + 1 + 1 = 5, where record 3
    // counts 1 because its weight is blank.
    EXPECT_EQ(Filas(e), (std::vector<std::string>{"S1|3,5", "S2|3", "Z1|5", "Z2|0,5", "Z3|1"}));
}

TEST_F(Equilibrar, CrossQuotasGiveTargetOverCountAndLeaveUncodedRecordsAsTheyWere) {
    Pequeno();
    const int peso = Variable("PESO", 3);
    // An existing destination needs at least five decimals, or the accept is refused.
    VariablePorIndice(peso)->Objeto->SetDecimales(5);
    // Recognisable old weights, which tell a rewritten record from one left alone.
    Valores(peso, {"9", "9", "9", "9", "9", "7", "8"});
    TEquilibrar e = Sobre({"SEXO", "ZONA"}, true, {"10", "20", "30", "10", "0", "1"});
    ASSERT_TRUE(e.Aceptar()) << ::testing::PrintToString(Errores());
    // S1;Z3 has no record; S2;Z1 holds two. The "&" and "-" records keep 7 and 8.
    EXPECT_EQ(Pesos(), (std::vector<std::string>{"10.00000", "20.00000", "5.00000", "5.00000", "1.00000", "7.00000",
                                                 "8.00000"}));
    // The message speaks of annulled records, though with cross quotas their former weights
    // remain.
    EXPECT_EQ(shell_.Avisos().back().texto, "Se han anulado 2 registros por Ns/Nc, Guión o no definidos");
    ASSERT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(Equilibrar, ANewDestinationAndTheBaseRescaleEveryWeight) {
    Pequeno();
    TEquilibrar e = Sobre({"SEXO"}, true, {"40", "60"});
    e.ActivarBase = true;
    // The targets add up to 100, so a base of 1000 multiplies by 10. The weight is rounded to five
    // decimals before that: 13.33333 becomes 133.33330, not 133.33333.
    e.Base = "1000";
    ASSERT_TRUE(e.Aceptar()) << ::testing::PrintToString(Errores());
    const TVariable& v = *VariablePorIndice(IndiceVariable("PESO"))->Objeto;
    // The accept creates the missing destination itself, as a numeric variable with the decimals
    // that the check on existing ones demands.
    EXPECT_EQ(v.TipoVisual(), 3);
    EXPECT_EQ(v.Longitud, 8);
    EXPECT_EQ(v.Decimales(), 5);
    // 40 / 3 and 60 / 3, times 1000 / 100; the "&" record stays empty.
    EXPECT_EQ(Pesos(), (std::vector<std::string>{"133.33330", "133.33330", "200.00000", "200.00000", "200.00000", "",
                                                 "133.33330"}));
}

TEST_F(Equilibrar, DirectQuotasAnnulUncodedRecordsAndOneVariableAsksToBalanceByCombination) {
    Pequeno();
    TEquilibrar e = Sobre({"SEXO", "ZONA"}, false, {"50", "50", "60", "20", "20"});
    // One iteration is enough here, as the test looks at the two incomplete records. With direct
    // quotas they get weight 0, whereas cross quotas leave them as they were.
    e.Iteraciones = "1";
    ASSERT_TRUE(e.Aceptar()) << ::testing::PrintToString(Errores());
    const std::vector<std::string> w = Pesos();
    EXPECT_EQ(w[5], "0.00000");
    EXPECT_EQ(w[6], "0.00000");
    EXPECT_EQ(shell_.Avisos().back().texto, "Se han anulado 2 registros por Ns/Nc, Guión o no definidos");

    // No to the question: nothing balanced, the created destination stays.
    TEquilibrar una = Sobre({"ZONA"}, false, {"60", "20", "20"});
    una.Destino = "UNA";
    EXPECT_FALSE(una.Aceptar());
    ASSERT_GE(IndiceVariable("UNA"), 0);
    EXPECT_FALSE(EsValorValido(ValorNumerico(0, IndiceVariable("UNA"))));
    EXPECT_FALSE(una.Cruzadas);
    // Answers the question of the next accept with yes. The object then switches to cross quotas
    // and divides each target by its count: 60 / 4 = 15 for Z1 and 20 / 1 = 20 for Z2.
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(una.Aceptar());
    EXPECT_TRUE(una.Cruzadas);
    EXPECT_DOUBLE_EQ(ValorNumerico(0, IndiceVariable("UNA")), 15.0);
    EXPECT_DOUBLE_EQ(ValorNumerico(1, IndiceVariable("UNA")), 20.0);
}

TEST_F(Equilibrar, ARecordAnsweringTwoCodesOfAMultipleVariableTakesBothFactorsInTurn) {
    sexo_ = Codificada("SEXO", 2, "S");
    const int marcas = Variable("MARCAS", 2);
    for (const char* c : {"1", "2"}) ASSERT_GE(VariablePorIndice(marcas)->Objeto->AnadirCodigo(c, c), 0);
    Valores(sexo_, {"1", "2", "1"});
    Valores(marcas, {"1;2", "1", "2"});
    // The two brand factors come from counts taken before either is applied. If brand 2 were
    // counted after the factor of brand 1, it would hold 1.5 + 2 = 3.5 and its factor would not be
    // 3/4.
    TEquilibrar e = Sobre({"SEXO", "MARCAS"}, false, {"4", "2", "3", "3"});
    e.Iteraciones = "1";
    ASSERT_TRUE(e.Aceptar()) << ::testing::PrintToString(Errores());
    // After SEXO every weight is 2 and each brand counts 4: 2 x 3/4 x 3/4, then 2 x 3/4.
    EXPECT_EQ(Pesos(), (std::vector<std::string>{"1.12500", "1.50000", "1.50000"}));
}

// Classifying a compact column once per entry gives the rows of classifying
// every record: codes, "+", "&", "-", blanks and uncoded values of a
// categorical variable, a numeric one by ranges (one value in two codes, one
// in none), a multiple one (record by record always), some records out of the
// selection, and a numeric variable past the compact storage.
TEST_F(Equilibrar, RowsClassifiedPerEntryAreThoseOfEveryRecord) {
    const int sexo = Codificada("SEXO", 2, "S");
    const int edad = Variable("EDAD", 3);
    // The first two ranges overlap, so ages 25 to 29 belong to two codes. The 95 written below to
    // one record in eleven belongs to none.
    for (const auto& [etiqueta, rango] : {std::pair{"JOVEN", "0_29"}, {"MEDIO", "25_59"}, {"MAYOR", "60_89"}})
        ASSERT_GE(VariablePorIndice(edad)->Objeto->AnadirCodigo(etiqueta, rango), 0);
    const int marcas = Variable("MARCAS", 2);
    for (const char* c : {"1", "2", "3"}) ASSERT_GE(VariablePorIndice(marcas)->Objeto->AnadirCodigo(c, c), 0);
    // Holds a different number in each of the 700 records. Its only code covers values up to 499,
    // so the last 200 records have no code in it.
    const int todas = Variable("TODAS", 3);
    ASSERT_GE(VariablePorIndice(todas)->Objeto->AnadirCodigo("BAJO", "_499"), 0);
    const char* sexos[] = {"1", "2", "&", "+", "-", "", "7"};
    const char* marcasTexto[] = {"1;2", "3", "", "2;3", "-"};
    for (int r = 0; r < 700; ++r) {
        E().AnadirRegistro(true);
        E().EscribirValor(r, sexo, sexos[r % 7]);
        E().EscribirValor(r, edad, r % 11 == 0 ? "95" : std::to_string(r % 90));
        E().EscribirValor(r, marcas, marcasTexto[r % 5]);
        E().EscribirValor(r, todas, std::to_string(r));
        // Takes out records 0, 13, 26 and so on up to 689, which are 54.
        if (r % 13 == 0) E().MarcarSeleccionado(r, false);
    }
    E().RecontarSeleccionados();
    // The second number of each pair is the first quota row of that variable: SEXO has two codes,
    // so EDAD starts at 2, and its three put MARCAS at 5.
    const std::vector<VariableEquilibrada> variables = {{sexo, 0}, {edad, 2}, {marcas, 5}, {todas, 8}};
    // The switch stays as set after the call. Running the per-entry way second therefore leaves it
    // on when the test ends.
    FijarClasificacionPorEntradas(false);
    const ClasificacionCuotas antes = ClasificarCuotas(variables);
    FijarClasificacionPorEntradas(true);
    const ClasificacionCuotas ahora = ClasificarCuotas(variables);
    EXPECT_EQ(ahora.registros, antes.registros);
    EXPECT_EQ(ahora.inicio, antes.inicio);
    EXPECT_EQ(ahora.filas, antes.filas);
    // Guards against two equally empty answers. Each selected record has its place in the result,
    // whether or not its values have a code.
    EXPECT_EQ(antes.registros.size(), 700u - 54u);
}

// Each case is valid up to the check it is meant for, so the message shows which check stopped it.
// No destination may be created on a refusal, hence the count of variables after each one.
TEST_F(Equilibrar, ChecksRefuseInTheirOrderAndLeaveTheStudyUnchanged) {
    Pequeno();
    Valores(Variable("NOMBRE", 5), {"a"});
    const int pocos = Variable("POCOS", 3);
    VariablePorIndice(pocos)->Objeto->SetDecimales(2);
    struct Caso {
        std::vector<std::string> variables;
        bool cruzadas;
        std::vector<std::string> teoricas;
        std::string base, destino, mensaje;
    } casos[] = {
        {{}, true, {}, "", "PESO", "Debe introducir variables a equilibrar"},
        {{"SEXO"}, true, {"1", ""}, "", "PESO", "Debe introducir todos los valores teóricos"},
        {{"SEXO"}, true, {"1", "-2"}, "", "PESO", "Debe introducir un número positivo"},
        {{"SEXO"}, true, {"1", "x"}, "", "PESO", "Debe introducir un número en el valor teórico"},
        {{"SEXO", "ZONA"}, false, {"50", "50", "50", "50", "0,01"}, "", "PESO",
         "Las frecuencias de los códigos de las variables deben sumar igual"},
        {{"SEXO"}, true, {"1", "2"}, "mil", "PESO", "La base de cálculo no es correcta"},
        {{"SEXO"}, true, {"0", "0"}, "100", "PESO", "La base de cálculo no es correcta"},
        {{"SEXO"}, true, {"1", "2"}, "", "NOMBRE", "La variable de destino debe ser numérica"},
        {{"SEXO"}, true, {"1", "2"}, "", "POCOS", "La variable debe tener al menos cinco decimales"},
    };
    // Counted after NOMBRE and POCOS are added, so that the comparison sees just what an accept
    // creates.
    const int antes = NumVariables();
    for (const Caso& c : casos) {
        TEquilibrar e = Sobre(c.variables, c.cruzadas, c.teoricas);
        // A case with a base text switches the base on. Targets that add up to zero are refused
        // too, as there is no sum to scale to the base.
        e.ActivarBase = !c.base.empty();
        e.Base = c.base;
        e.Destino = c.destino;
        EXPECT_FALSE(e.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Equilibrar|" + c.mensaje);
        EXPECT_EQ(NumVariables(), antes);
    }
    // Sums that agree at two decimals are equal.
    TEquilibrar casi = Sobre({"SEXO", "ZONA"}, false, {"50", "50", "50", "50", "0,004"});
    casi.Iteraciones = "1";
    EXPECT_TRUE(casi.Aceptar()) << ::testing::PrintToString(Errores());

    TEquilibrar muchas = Sobre({}, true, {});
    // Repeats one name 51 times: the limit is on the entries of the list.
    for (int k = 0; k < 51; ++k) muchas.Variables.push_back("SEXO");
    EXPECT_FALSE(muchas.Aceptar());
    EXPECT_EQ(Errores().back(), "Equilibrar|El máximo de variables a equilibrar es 50");

    // Leaves no active record. This refusal comes as a notice and not through the list of errors.
    Seleccionar("SEXO=9", "nadie");
    TEquilibrar vacio = Sobre({"SEXO"}, true, {"1", "2"});
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(shell_.Avisos().back().texto, "No se puede equilibrar debido a que no quedan registros de datos activos. "
                                            "Debe aplicar una nueva selección de datos");
    // The one entry belongs to the accepted case with nearly equal sums; the refusals leave none.
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

// Fifty variables of ten codes each. Six of them already give 1,000,000 combinations, and all
// fifty give 10 to the 50th, far beyond a 64-bit integer, so the limit has to hold without relying
// on the full product.
TEST_F(Equilibrar, CrossQuotasOfTooManyCombinationsAreRefusedBeforeAnythingIsBuilt) {
    std::vector<std::string> variables;
    for (int k = 0; k < 50; ++k) {
        Codificada("V" + std::to_string(k), 10, "c");
        variables.push_back("V" + std::to_string(k));
    }
    Valores(0, {"1"});
    for (const std::size_t n : {std::size_t{6}, std::size_t{50}}) {
        TEquilibrar e = Sobre({variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(n)}, true, {});
        EXPECT_FALSE(e.Actualizar());
        EXPECT_TRUE(e.Filas().empty());
        EXPECT_EQ(Errores().back(), "Equilibrar|Las combinaciones de códigos de las variables superan el máximo de "
                                    "100000 filas");
    }
    // Direct quotas add the codes instead of multiplying them: the same variables need 50 x 10 =
    // 500 rows and are accepted.
    TEquilibrar directas = Sobre(variables, false, {});
    ASSERT_TRUE(directas.Actualizar());
    EXPECT_EQ(directas.Filas().size(), 500U);
}

TEST_F(Equilibrar, TheSettingsTextReadsBackAndMapsTheTargetsOntoTheRows) {
    Pequeno();
    // The fourth target and the destination are empty. The text writes both as a hash mark, which
    // keeps the line in place so that the later targets do not move up a row.
    TEquilibrar e = Sobre({"SEXO", "ZONA"}, false, {"50", "50", "60", "", "20"});
    e.Destino = "";
    e.Iteraciones = "7";
    e.Base = "1000";
    e.ActivarBase = true;
    e.Ponderacion = true;
    const std::string texto = "Equilibrar\n\nVariables\nSEXO\nZONA\n\nTipo\nIteración\n\nVariable destino\n#\n\n"
                              "Iteraciones\n7\n\nBase de cálculo\n1000\nSi\n\nValores teóricos\n50\n50\n60\n#\n20\n\n"
                              "Ponderación\n1\n";
    EXPECT_EQ(e.Texto(), texto);
    TEquilibrar leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    // Reading also builds the quota rows, so the targets can be matched to them without a separate
    // update.
    EXPECT_TRUE(leido.Actualizado());
    EXPECT_EQ(leido.Filas().size(), 5U);
    EXPECT_EQ(leido.Texto(), texto);

    // Unknown and uncoded variables are reported and skipped; a bad count reads 1.
    TEquilibrar otro;
    LectorParametros l2;
    l2.AbrirTexto("Equilibrar\nVariables\nNADA\nPLANA\nSEXO\nTipo\nCombinación\nVariable destino\nPESO_MUY_LARGO_DE_VEINTE\n"
                  "Iteraciones\nx\nBase de cálculo\n#\nNo\nValores teóricos\n#\n4\n");
    // Created after the text is opened but before it is read, which is early enough: names are
    // looked up during the reading. It has no codes, so it cannot be balanced.
    Variable("PLANA", 3);
    ASSERT_TRUE(otro.Leer(l2));
    EXPECT_EQ(otro.Variables, std::vector<std::string>{"SEXO"});
    // A longer destination name is cut to its first 20 characters.
    EXPECT_EQ(otro.Destino, "PESO_MUY_LARGO_DE_VE");
    EXPECT_EQ(otro.Iteraciones, "1");
    // The hash mark reads back as an empty target, and the same mark empties the base.
    EXPECT_EQ(otro.Teoricas, (std::vector<std::string>{"", "4"}));
    EXPECT_FALSE(otro.ActivarBase);
    EXPECT_TRUE(otro.Base.empty());
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Equilibrar|No se encuentra la variable NADA",
                                                   "Equilibrar|La variable PLANA no tiene códigos"}));

    // Each text breaks at a later heading than the one before, and the message names the part not
    // found. The last one passes with an empty variable list because the destination heading is
    // missed first.
    struct Caso {
        std::string texto, error;
    } casos[] = {
        {"Rangos\n\nVariables de columnas\nSEXO\n", "Equilibrar|El archivo  no contiene información de equilibraje"},
        {"Equilibrar\nVariable\n", "Equilibrar|No se encuentran las variables"},
        {"Equilibrar\nVariables\nSEXO\n", "Equilibrar|No se encuentra el tipo de equilibraje"},
        {"Equilibrar\nVariables\nTipo\nIteración\nDestino\n", "Equilibrar|No se encuentra la variable de destino"},
    };
    for (const Caso& c : casos) {
        TEquilibrar t;
        LectorParametros lc;
        lc.AbrirTexto(c.texto);
        EXPECT_FALSE(t.Leer(lc));
        EXPECT_EQ(Errores().back(), c.error);
    }
}

// The reference raking: 1,000 records of three variables and their targets.
class EquilibrarReferencia : public Equilibrar {
protected:
    // Loads the sample into the study, or skips the tests when the tables are not there. Creating
    // the variables in this order gives them indexes 0, 1 and 2, which the tests pass directly to
    // the engine.
    void SetUp() override {
        Equilibrar::SetUp();
        carpeta_ = RutaFixtures() + "/transform/";
        muestra_ = LeerTablaReferencia(carpeta_ + "ipf_sample.tsv");
        objetivos_ = LeerTablaReferencia(carpeta_ + "ipf_targets.tsv");
        if (muestra_.empty() || objetivos_.empty()) OMITIR_SIN_FIXTURE("fixture missing: " << carpeta_);
        const int vs[] = {Codificada("SEXO", 2, "S"), Codificada("EDAD", 4, "E"), Codificada("ZONA", 3, "Z")};
        // Row 0 of the table holds the headings, so table row r becomes record r - 1.
        for (std::size_t r = 1; r < muestra_.size(); ++r) {
            E().AnadirRegistro(true);
            for (std::size_t k = 0; k < 3; ++k) E().EscribirValor(static_cast<int>(r - 1), vs[k], muestra_[r][k]);
        }
        E().RecontarSeleccionados();
    }
    // Takes the targets from the third column in the order of the table, which must be that of the
    // quota rows: two for SEXO, four for EDAD and three for ZONA.
    TEquilibrar Raking(const std::string& iteraciones) {
        std::vector<std::string> teoricas;
        for (std::size_t f = 1; f < objetivos_.size(); ++f) teoricas.push_back(objetivos_[f][2]);
        TEquilibrar e = Sobre({"SEXO", "EDAD", "ZONA"}, false, teoricas);
        e.Iteraciones = iteraciones;
        return e;
    }
    std::vector<double> Teoricas() const {
        std::vector<double> t;
        for (std::size_t f = 1; f < objetivos_.size(); ++f) t.push_back(std::stod(objetivos_[f][2]));
        return t;
    }
    // The quota rows' first marginals.
    std::vector<double> Reales() {
        // Reads the values the study holds at the time of the call, so a test that changes records
        // has to do so first.
        TEquilibrar e = Raking("1");
        EXPECT_TRUE(e.Actualizar());
        std::vector<double> r;
        for (const FilaCuota& f : e.Filas()) r.push_back(f.real);
        return r;
    }
    // The same to the last bit.
    static bool Iguales(const std::vector<double>& a, const std::vector<double>& b) {
        // Compares bytes and not values: a zero of the other sign counts as different, while
        // identical NaN patterns count as equal.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    }
    std::string carpeta_;
    std::vector<std::vector<std::string>> muestra_, objetivos_;
};

TEST_F(EquilibrarReferencia, WeightsAfterOneFiveAndFiftyIterationsMatchTheReferenceText) {
    const std::vector<std::vector<std::string>> esperado = LeerTablaReferencia(carpeta_ + "ipf_expected.tsv");
    ASSERT_EQ(esperado.size(), muestra_.size());
    struct Caso {
        std::string iteraciones;
        // Column of the expected table that holds the weights after that number of iterations.
        std::size_t columna;
    } casos[] = {{"1", 1}, {"5", 3}, {"50", 5}};
    for (const Caso& c : casos) {
        // Removes the destination of the previous case, so each run creates its own and does not
        // start from weights already fitted.
        if (const int d = IndiceVariable("PESO"); d >= 0) BorrarVariable(d);
        TEquilibrar e = Raking(c.iteraciones);
        ASSERT_TRUE(e.Aceptar()) << ::testing::PrintToString(Errores());
        const std::vector<std::string> w = Pesos();
        // Counts the differing records and checks the total once, so a failure gives one message
        // and not up to a thousand.
        int distintos = 0;
        for (std::size_t r = 1; r < esperado.size(); ++r) distintos += w[r - 1] != esperado[r][c.columna];
        EXPECT_EQ(distintos, 0) << c.iteraciones << " iterations; record 1: " << w[0];
    }
}

TEST_F(EquilibrarReferencia, BatchesContinueFromTheirWeightsAndTheMarginalsMatchTheReference) {
    const std::vector<std::vector<std::string>> marginales = LeerTablaReferencia(carpeta_ + "ipf_marginals.tsv");
    TEquilibrar e = Raking("5");
    ASSERT_TRUE(e.Actualizar());
    const int destino = Variable("PESO", 3);
    VariablePorIndice(destino)->Objeto->SetDecimales(5);
    std::vector<double> teoricas, reales;
    for (std::size_t f = 1; f < objetivos_.size(); ++f) teoricas.push_back(std::stod(objetivos_[f][2]));
    for (const FilaCuota& f : e.Filas()) reales.push_back(f.real);
    // Each pair gives a variable and its first quota row: SEXO has rows 0 and 1, EDAD 2 to 5 and
    // ZONA 6 to 8.
    TIteracionEquilibrio motor({{0, 0}, {1, 2}, {2, 6}}, teoricas, reales, destino);
    // One iteration over three variables must call the progress function four times.
    int avisos = 0;
    motor.Iterar(1, [&](int, int) { ++avisos; });
    EXPECT_EQ(avisos, 4);
    // The engine goes on from the weights it left, so 1 + 49 iterations must end where a single
    // batch of 50 does.
    motor.Iterar(49);
    EXPECT_EQ(motor.Iteraciones(), 50);
    ASSERT_EQ(marginales.size(), motor.Marginales().size() + 1);
    for (std::size_t f = 1; f < marginales.size(); ++f) {
        // The tolerance is relative to the marginal, one part in a thousand million, so small and
        // large rows are held to the same precision.
        const double m = std::stod(marginales[f][3]);
        EXPECT_NEAR(motor.Marginales()[f - 1], m, 1e-9 * m) << marginales[f][0] << " " << marginales[f][1];
    }
    const std::vector<std::vector<std::string>> esperado = LeerTablaReferencia(carpeta_ + "ipf_expected.tsv");
    EXPECT_EQ(Pesos()[0], esperado[1][5]);
}

// Counting the marginals while the weights are written gives the weights
// and marginals of counting them after, to the last bit: weights of 0, 5 and
// 12 decimals (the quick and the decimal rounding), records with no weight
// yet and a code outside the quotas (annulled), one and eight iterations.
TEST_F(EquilibrarReferencia, MarginalsCountedWhileWritingAreThoseCountedAfter) {
    const int zona = IndiceVariable("ZONA");
    // Records 3 and 4, counting from 0, lose their code in ZONA before the counts are taken below,
    // so the quotas start from the changed data.
    E().EscribirValor(3, zona, "");
    E().EscribirValor(4, zona, "&");
    const std::vector<double> teoricas = Teoricas();
    const std::vector<double> reales = Reales();
    const int destino = Variable("PESO", 3);
    struct Resultado {
        std::vector<double> pesos, marginales;
    };
    // Runs one fitting from the same start each time: weight 1, with every seventh record empty.
    // Both ways share one destination, so its decimals are set and its values rewritten before the
    // engine is built.
    const auto rakear = [&](bool alEscribir, int decimales, int iteraciones) {
        FijarMargenesAlEscribir(alEscribir);
        VariablePorIndice(destino)->Objeto->SetDecimales(decimales);
        for (int r = 0; r < E().NumRegistros(); ++r) E().EscribirValor(r, destino, r % 7 == 0 ? "" : "1");
        TIteracionEquilibrio motor({{0, 0}, {1, 2}, {2, 6}}, teoricas, reales, destino);
        motor.Iterar(iteraciones);
        Resultado x{{}, motor.Marginales()};
        for (int r = 0; r < E().NumRegistros(); ++r) x.pesos.push_back(ValorNumerico(r, destino));
        return x;
    };
    for (const int decimales : {0, 5, 12})
        for (const int iteraciones : {1, 8}) {
            const Resultado antes = rakear(false, decimales, iteraciones);
            const Resultado ahora = rakear(true, decimales, iteraciones);
            EXPECT_TRUE(Iguales(antes.pesos, ahora.pesos)) << decimales << " decimals, " << iteraciones << " iterations";
            EXPECT_TRUE(Iguales(antes.marginales, ahora.marginales)) << decimales << " decimals, " << iteraciones;
            // Record 3 has no ZONA code and must end at exactly zero; without this check, two
            // equal but wrong results would pass.
            EXPECT_EQ(ahora.pesos[3], 0.0);
        }
    // The switch outlives the test, so it is put back on for those that follow.
    FijarMargenesAlEscribir(true);
}

// Keeping one weight per cell of rows gives the weights, marginals and
// annulled count of weighting every record, to the last bit: two, three and
// five variables, a new destination, one starting weight for all, a start
// that differs by record (weighted record by record), codes outside the
// quotas, records out of the selection, 0, 5 and 12 decimals, and batches of
// one, two and five.
TEST_F(EquilibrarReferencia, WeightsKeptByCellsAreThoseOfEveryRecord) {
    const int zona = IndiceVariable("ZONA");
    E().EscribirValor(3, zona, "");
    E().EscribirValor(4, zona, "&");
    const int tipo = Codificada("TIPO", 2, "T");
    const int nivel = Codificada("NIVEL", 3, "N");
    for (int r = 0; r < E().NumRegistros(); ++r) {
        // TIPO alternates 1 and 2, and NIVEL runs 1, 2, 3, as 7r and r leave the same remainder by
        // 3. Together they spread the records over many combinations of rows.
        E().EscribirValor(r, tipo, std::to_string(1 + r % 2));
        E().EscribirValor(r, nivel, std::to_string(1 + r * 7 % 3));
    }
    // Takes out records 0, 11, 22 and so on. Records 3 and 4, the two without a ZONA code, stay
    // selected, so they are still there to be annulled.
    for (int r = 0; r < E().NumRegistros(); r += 11) E().MarcarSeleccionado(r, false);
    E().RecontarSeleccionados();
    struct Resultado {
        std::vector<double> pesos, marginales;
        int anulados = 0;
        double primero = 0.0;  // record 0, out of the selection, before the batches
    };
    struct Conjunto {
        std::vector<std::string> nombres;
        std::vector<double> teoricas;
    };
    std::vector<double> todas = Teoricas();
    // Adds the two targets of TIPO and the three of NIVEL after the nine of the reference.
    todas.insert(todas.end(), {50, 50, 30, 30, 40});
    // The first set uses the first six targets, two of SEXO and four of EDAD. It leaves ZONA out,
    // so no record is annulled in it.
    const Conjunto conjuntos[] = {{{"SEXO", "EDAD"}, {todas.begin(), todas.begin() + 6}},
                                  {{"SEXO", "EDAD", "ZONA"}, Teoricas()},
                                  {{"SEXO", "EDAD", "ZONA", "TIPO", "NIVEL"}, todas}};
    const auto rakear = [&](const Conjunto& c, bool porCeldas, const std::vector<std::string>& inicio, int decimales) {
        std::vector<VariableEquilibrada> variables;
        int desplazamiento = 0;
        // Works out the first row of each variable by adding up the codes of those before it: 0,
        // 2, 6, 9 and 11 for the set of five.
        for (const std::string& n : c.nombres) {
            variables.push_back({IndiceVariable(n), desplazamiento});
            desplazamiento += VariablePorIndice(IndiceVariable(n))->Objeto->NumCodigos();
        }
        // Needed just for the counts of its rows; the weights come from the engine below, so no
        // targets are given.
        TEquilibrar e = Sobre(c.nombres, false, {});
        EXPECT_TRUE(e.Actualizar());
        std::vector<double> reales;
        for (const FilaCuota& f : e.Filas()) reales.push_back(f.real);
        FijarPesosPorCeldas(porCeldas);
        // A new destination each time: a compact column keeps the values it
        // held, and a value this close to one of them is stored as it.
        if (const int d = IndiceVariable("PESO"); d >= 0) BorrarVariable(d);
        const int destino = Variable("PESO", 3);
        VariablePorIndice(destino)->Objeto->SetDecimales(decimales);
        for (int r = 0; r < E().NumRegistros(); ++r)
            E().EscribirValor(r, destino, inicio[static_cast<std::size_t>(r) % inicio.size()]);
        Resultado x;
        // Read back from the study after writing, so it is the value as stored with the decimals
        // in use, the one to compare at the end.
        x.primero = ValorNumerico(0, destino);
        TIteracionEquilibrio motor(variables, c.teoricas, reales, destino);
        // Eight iterations in three batches, so that weights are handed over between calls. The
        // annulled count kept is the one returned by the last batch.
        for (const int lote : {1, 2, 5}) x.anulados = motor.Iterar(lote);
        x.marginales = motor.Marginales();
        for (int r = 0; r < E().NumRegistros(); ++r) x.pesos.push_back(ValorNumerico(r, destino));
        return x;
    };
    // A start is repeated along the records. The first leaves the destination empty, the next two
    // give one weight to all, and the last gives 3 to every third record, so records of the same
    // cell can differ.
    const std::vector<std::vector<std::string>> inicios = {{""}, {"1"}, {"2,5"}, {"1", "1", "3"}};
    for (const Conjunto& c : conjuntos)
        for (const std::vector<std::string>& inicio : inicios)
            for (const int decimales : {0, 5, 12}) {
                const Resultado antes = rakear(c, false, inicio, decimales);
                const Resultado ahora = rakear(c, true, inicio, decimales);
                const std::string caso = std::to_string(c.nombres.size()) + " variables, " + inicio[0] +
                                         " at the start, " + std::to_string(decimales) + " decimals";
                // The sets of three and five variables include ZONA, and in them the two records
                // without its code are annulled.
                const bool conZona = c.nombres.size() > 2;
                EXPECT_TRUE(Iguales(antes.pesos, ahora.pesos)) << caso;
                EXPECT_TRUE(Iguales(antes.marginales, ahora.marginales)) << caso;
                EXPECT_EQ(antes.anulados, ahora.anulados) << caso;
                EXPECT_EQ(ahora.anulados, conZona ? 2 : 0) << caso;
                EXPECT_TRUE(!conZona || ahora.pesos[4] == 0.0) << caso;
                // Record 0 is out of the selection, so its weight must be bit for bit what it was
                // before the batches, even when it was empty.
                EXPECT_TRUE(Iguales({ahora.pesos[0]}, {ahora.primero})) << caso << ": a record out of the selection";
            }
    // Puts the weighting by cells back on, as the setting would otherwise carry over to later
    // tests.
    FijarPesosPorCeldas(true);
}

}  // namespace
