// "Sustituir" and "Filtrar" headless: their settings texts, their checks of
// the replacement texts against the kinds chosen, the rules in their order
// (code by code in multiple answers) and the filtered writes, each under a
// condition compiled once.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "transform/ReemEsp.h"

namespace {

// Runs two replacements over a study of seven records: TReemEsp swaps marks, blanks, zeros and one
// chosen value for given texts, and TReemFiltro writes a single text wherever its condition holds.
// A test fills the public fields and calls Aceptar, which checks them, writes the columns and
// enters the step in the history, then reads the columns back by the indices SetUp stored. Values
// at the same position in the lists belong to the same record, so EDAD decides which positions a
// condition reaches. Notices pile up in shell_, so the loops that count them clear it first. The
// last two tests measure the pass against SustituirPorTexto, a plain record-by-record reference.
class ReemEsp : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        cat_ = Variable("CAT", 1);
        met_ = Variable("MET", 3);
        mul_ = Variable("MUL", 2);
        alf_ = Variable("ALF", 5);
        fec_ = Variable("FEC", 6);
        edad_ = Variable("EDAD", 3);
        Valores(cat_, {"-", "+", "&", "", "0", "3", "-"});
        Valores(met_, {"-", "+", "&", "", "0", "3", "1,5"});
        Valores(mul_, {"1;-;3", "", "3", "0;&", "-", "+", "2"});
        Valores(alf_, {"-", "+", "&", "", "0", "3", "x"});
        // The ages stand out of order on purpose of the conditions: EDAD>25 drops only record 1
        // (20), and EDAD>65 keeps 70, 80, 66 and 90 but not the 65 of record 5, which sits on the
        // limit.
        Valores(edad_, {"70", "20", "80", "30", "66", "65", "90"});
    }
    static TReemEsp Con(std::vector<std::string> variables) {
        TReemEsp r;
        r.Variables = std::move(variables);
        return r;
    }
    int cat_ = -1, met_ = -1, mul_ = -1, alf_ = -1, fec_ = -1, edad_ = -1;
};

// Writes the fields out, reads them in and writes them again; the second text must equal the
// first, so a field lost or moved on the way shows. A fresh object does the reading, so nothing
// can be left over from the writing one.
TEST_F(ReemEsp, TheSettingsTextsReadBackAndAVariableTheListDoesNotOfferIsLeftOut) {
    TReemEsp r = Con({"CAT", "MUL"});
    r.Guion = "9";
    r.Cero = "+";
    r.Valor = "3";
    r.Nuevo = "5";
    r.Condicion = "EDAD>65";
    // After "Cambio" come seven lines in a fixed order, with an unset field kept as an empty line:
    // 9 for Guion, three blanks, + for Cero, then 3 and 5 for Valor and Nuevo. Dropping the blanks
    // would shift the later fields when the text is read.
    const std::string golden = "Reemplazar especiales de variables\n\nVariables a reemplazar\nCAT\nMUL\n#\nCambio\n"
                               "9\n\n\n\n+\n3\n5\nCondición\nEDAD>65\n";
    EXPECT_EQ(r.Texto(), golden);
    TReemEsp leida;
    LectorParametros l;
    l.AbrirTexto("Reemplazar especiales de variables\n\nVariables a reemplazar\nCAT\nFEC\nNADA\nMUL\n#\nCambio\n"
                 "9\n\n\n\n+\n3\n5\nCondición\nEDAD>65\n");
    ASSERT_TRUE(leida.Leer(l));
    EXPECT_EQ(leida.Texto(), golden);
    // FEC exists but is dropped without a word, while the unknown NADA costs one information
    // notice; neither makes Leer fail.
    EXPECT_EQ(Avisos(TipoAviso::Informacion), std::vector<std::string>{"Sustituir|La variable NADA no existe"});

    // The filter keeps FEC in its list, unlike TReemEsp above, and its text has a single
    // replacement line before the condition.
    TReemFiltro f;
    f.Variables = {"CAT", "FEC"};
    f.Reemplazo = "9";
    f.Condicion = "EDAD>65";
    const std::string filtro = "Reemplazar valores filtrados\n\nVariables a reemplazar\nCAT\nFEC\n#\nCambio\n9\n"
                               "Condición\nEDAD>65\n";
    EXPECT_EQ(f.Texto(), filtro);
    TReemFiltro filtroLeido;
    LectorParametros lf;
    lf.AbrirTexto(filtro);
    ASSERT_TRUE(filtroLeido.Leer(lf));
    EXPECT_EQ(filtroLeido.Texto(), filtro);

    struct Caso {
        const char* texto;
        std::string error;
    };
    // Each text is sound up to one more heading than the text before it, so each stops Leer at a
    // different section. Only the wrong first line brings the name given to AbrirTexto into the
    // message.
    const Caso casos[] = {
        {"Reemplazar\n", "Filtrar|El archivo f.txt no contiene información de unir variables"},
        {"Reemplazar valores filtrados\n\nOtra\n", "Filtrar|No se encuentran las variables a unir"},
        {"Reemplazar valores filtrados\n\nVariables a reemplazar\nCAT\n#\nOtro\n", "Filtrar|No se encuentran los cambios"},
        {"Reemplazar valores filtrados\n\nVariables a reemplazar\nCAT\n#\nCambio\n9\nOtra\n",
         "Filtrar|No se encuentra la condición"},
    };
    for (const Caso& c : casos) {
        TReemFiltro mala;
        LectorParametros lm;
        lm.AbrirTexto(c.texto, "f.txt");
        EXPECT_FALSE(mala.Leer(lm)) << c.texto;
        // Errors of earlier rounds are still in the list, as nothing clears it here, so the newest
        // is the one to compare.
        EXPECT_EQ(Errores().back(), c.error);
    }
}

// Aceptar must stop at the first rule broken, with one message and no value written. The columns
// are then checked through CAT's first record, a dash that Guion would have replaced.
TEST_F(ReemEsp, ChecksRefuseInTheirOrderAndLeaveTheStudyUnchanged) {
    struct Caso {
        std::vector<std::string> variables;
        std::string guion, ns, cero, valor, nuevo, condicion, mensaje;
    };
    // Some rows fix which check wins or what it looks at. With MET and CAT together, 2,5 is
    // refused because CAT takes whole numbers only, though MET alone accepts it further down. With
    // -1 and x together, only the complaint about the sign appears. A Valor without a Nuevo is
    // refused even when Guion is filled in.
    const std::vector<Caso> casos = {
        {{}, "9", "", "", "", "", "", "Al menos deben haber una variable"},
        {{"CAT"}, "", "", "", "", "", "", "Debes de introducir al menos una sustitución"},
        {{"CAT"}, "9", "", "", "3", "", "", "Debes de introducir el valor de sustitución"},
        {{"CAT"}, "9", "", "", "", "", "EDAD>", "La condición no es correcta"},
        {{"MET", "CAT"}, "2,5", "", "", "", "", "", "Han de cambiarse por valores enteros"},
        {{"CAT"}, "-1", "x", "", "", "", "", "Han de ser numeros positivos"},
        {{"MET"}, "x", "", "", "", "", "", "Han de cambiarse por valores numéricos"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TReemEsp r = Con(c.variables);
        r.Guion = c.guion;
        r.Ns = c.ns;
        r.Cero = c.cero;
        r.Valor = c.valor;
        r.Nuevo = c.nuevo;
        r.Condicion = c.condicion;
        EXPECT_FALSE(r.Aceptar()) << c.mensaje;
        ASSERT_EQ(shell_.Avisos().size(), 1u) << c.mensaje;
        EXPECT_EQ(shell_.Avisos()[0].texto, c.mensaje);
        EXPECT_EQ(Columna(cat_)[0], "-");
    }
    // Validar returns a value only on refusal, so an empty result means accepted. The decimal 2,5
    // suits both kinds when no whole-number variable is in the list, and the mark + is a valid
    // replacement too.
    for (const std::vector<std::string>& variables : {std::vector<std::string>{"MET"}, {"ALF"}}) {
        TReemEsp bien = Con(variables);
        bien.Guion = "2,5";
        bien.Cero = "+";
        EXPECT_FALSE(bien.Validar().has_value());
    }
    // The highest age is 90, so this selection holds no record, and settings that are otherwise
    // good are refused for that reason alone.
    E().Seleccionar("EDAD>100", "ninguno");
    TReemEsp sinRegistros = Con({"CAT"});
    sinRegistros.Guion = "9";
    EXPECT_FALSE(sinRegistros.Aceptar());
    EXPECT_EQ(Errores().back(), "Sustituir|No hay registros de datos activos");
}

// NsNc is left empty, which switches its rule off: the & in record 2 must survive although the
// condition holds there.
TEST_F(ReemEsp, EachRuleReplacesItsValueUnderTheConditionCodeByCodeInMultipleAnswers) {
    MarcarSeleccionado(6, false);
    E().RecontarSeleccionados();
    TReemEsp r = Con({"CAT", "MET", "MUL", "ALF"});
    r.Guion = "9";
    r.Ns = "8";
    r.Espacio = "0";
    r.Cero = "5";
    r.Valor = "3";
    r.Nuevo = "7";
    r.Condicion = "EDAD>25";
    ASSERT_TRUE(r.Aceptar());
    // Record 1 fails the condition, record 6 is not selected.
    EXPECT_EQ(Columna(cat_), (std::vector<std::string>{"9", "+", "&", "0", "5", "7", "-"}));
    EXPECT_EQ(Columna(met_), (std::vector<std::string>{"9", "+", "&", "0", "5", "7", "1,5"}));
    // In a multiple answer each code is matched by itself and keeps its place: 1;-;3 becomes
    // 1;9;7, since 1 has no rule, the dash takes Guion and 3 takes Nuevo. The blank of record 1
    // stays because its age, 20, fails the condition.
    EXPECT_EQ(Columna(mul_), (std::vector<std::string>{"1;9;7", "", "7", "5;&", "9", "8", "2"}));
    EXPECT_EQ(Columna(alf_), (std::vector<std::string>{"9", "+", "&", "0", "5", "7", "x"}));
    EXPECT_TRUE(EstudioModificado());
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    // The history tells the dialogs apart by this number; the filter below must leave 31 instead.
    EXPECT_EQ(historico_->Acciones()[0].codigo, 30);
}

// Valor may name a value that already has its own rule. A 0 then matches both Cero and Valor, and
// the rule applied last decides, giving 7 and not 5. The 0 written into a blank is not looked at
// again, so it does not go on to become 7.
TEST_F(ReemEsp, ZeroReplacedByXYTakesTheLaterRuleAndABlankMultipleAnswerTakesTheBlankText) {
    TReemEsp r = Con({"CAT", "MUL"});
    r.Cero = "5";
    r.Valor = "0";
    r.Nuevo = "7";
    r.Espacio = "0";
    ASSERT_TRUE(r.Aceptar());
    EXPECT_EQ(Columna(cat_)[3], "0");
    EXPECT_EQ(Columna(cat_)[4], "7");
    EXPECT_EQ(Columna(mul_)[1], "0");
    EXPECT_EQ(Columna(mul_)[3], "7;&");
}

// The filter ignores what a record held: marks and numbers alike give way where EDAD>65, and the
// other records keep theirs, the blank included.
TEST_F(ReemEsp, FilterWritesTheTextWhereTheConditionHoldsAndRefusesWhatTheKindsCannotTake) {
    TReemFiltro f;
    f.Variables = {"CAT", "MET"};
    f.Reemplazo = "9";
    f.Condicion = "EDAD>65";
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(Columna(cat_), (std::vector<std::string>{"9", "+", "9", "", "9", "3", "9"}));
    EXPECT_EQ(Columna(met_), (std::vector<std::string>{"9", "+", "9", "", "9", "3", "9"}));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 31);

    struct Caso {
        std::vector<std::string> variables;
        std::string reemplazo, condicion, mensaje;
    };
    // The condition is compulsory here, whereas TReemEsp runs without one. The kinds are stricter
    // as well: + is refused for CAT, while the dash is accepted for both kinds in the run after
    // this loop.
    const std::vector<Caso> casos = {
        {{}, "9", "EDAD>65", "Al menos deben haber una variable"},
        {{"CAT"}, "", "EDAD>65", "Debes de introducir al menos una sustitución"},
        {{"CAT"}, "9", "", "La condición no es correcta"},
        {{"CAT"}, "+", "EDAD>65", "Han de cambiarse por valores enteros"},
        {{"MET"}, "x", "EDAD>65", "Han de cambiarse por valores numéricos"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TReemFiltro mala;
        mala.Variables = c.variables;
        mala.Reemplazo = c.reemplazo;
        mala.Condicion = c.condicion;
        EXPECT_FALSE(mala.Aceptar()) << c.mensaje;
        ASSERT_EQ(shell_.Avisos().size(), 1u) << c.mensaje;
        EXPECT_EQ(shell_.Avisos()[0].texto, c.mensaje);
    }
    TReemFiltro guion;
    guion.Variables = {"CAT", "MET"};
    guion.Reemplazo = "-";
    // Only record 1, aged 20, meets this. It still holds + after the first run, so finding a dash
    // there proves the write.
    guion.Condicion = "EDAD<25";
    ASSERT_TRUE(guion.Aceptar());
    EXPECT_EQ(Columna(cat_)[1], "-");
    EXPECT_EQ(Columna(met_)[1], "-");
}

// Runs the settings by hand, keeps the resulting columns, puts the old data back and runs the file
// the history stored. Both runs must end in the same columns.
TEST_F(ReemEsp, TheHistoryReplayGivesTheSameStudyAsTheWorkByHand) {
    TReemEsp aMano = Con({"CAT", "MUL"});
    aMano.Guion = "9";
    aMano.Condicion = "EDAD>25";
    ASSERT_TRUE(aMano.Aceptar());
    const std::vector<std::string> cat = Columna(cat_);
    const std::vector<std::string> mul = Columna(mul_);
    // Without this reset the dashes would already be 9 and the replay would match even if it did
    // nothing.
    Valores(cat_, {"-", "+", "&", "", "0", "3", "-"});
    Valores(mul_, {"1;-;3", "", "3", "0;&", "-", "+", "2"});
    TReemEsp repetida;
    ASSERT_TRUE(repetida.AbrirInformacion(historico_->Acciones()[0].fichero));
    // Must stay alive until Aceptar has returned, because it marks the run as a replay by its
    // scope.
    MarcaReproduccionHistorico marca;
    ASSERT_TRUE(repetida.Aceptar());
    EXPECT_EQ(Columna(cat_), cat);
    EXPECT_EQ(Columna(mul_), mul);
}

// The rules of a variable that is not multiple, record by record through
// the text of its value, as the value setter takes them (every new value
// of the test suits every kind).
// toma: the records to work on (all when null).
void SustituirPorTexto(const TReemEsp& r, int variable, const std::function<bool(int)>& toma = nullptr) {
    // The order is part of the result, since a later match overwrites an earlier one. An empty
    // field means no rule, so these five can never write a blank.
    const std::pair<const char*, const std::string*> reglas[] = {
        {"-", &r.Guion}, {"+", &r.Ns}, {"&", &r.NsNc}, {"", &r.Espacio}, {"0", &r.Cero}};
    for (int registro = 0; registro < NumRegistros(); ++registro) {
        if (toma && !toma(registro)) continue;
        // The value is read once, before any rule writes, so a replacement is not itself replaced.
        // Trimming makes a value of spaces count as blank.
        std::string v = LeerValor(registro, variable);
        RecortarBlancos(v);
        for (const auto& [marca, campo] : reglas)
            if (v == marca && !campo->empty()) EscribirValor(registro, variable, *campo);
        // Comes after the five marks so that it wins when Valor is one of them: with Cero 5, Valor
        // 0 and Nuevo 7, a 0 ends as 7.
        if (!r.Valor.empty() && v == r.Valor) EscribirValor(registro, variable, r.Nuevo);
    }
}

// Two columns of the same kind get the same random values; Sustituir works on one and the text
// reference on the other. No condition is set, so the reference takes all records. The fixed seed
// makes a failing round repeat itself.
TEST_F(ReemEsp, TheTypedPassGivesWhatTheTextPassGivesOnRandomStudies) {
    const std::vector<std::string> valores = {"-", "+", "&", "", "0", "3", "12", "2,5", "0,25", "7"};
    // The empty text stands twice, so about a quarter of the draws leave a rule off.
    const std::vector<std::string> campos = {"", "", "9", "-", "&", "0", "+", "4"};
    std::mt19937 azar(4646);
    for (int ronda = 0; ronda < 30; ++ronda) {
        const int tipo = std::vector<int>{1, 3, 4}[ronda % 3];
        const int motor = Variable("M" + std::to_string(ronda), tipo);
        const int texto = Variable("T" + std::to_string(ronda), tipo);
        // Kind and decimals move together: 1 with none, 3 with one, 4 with two. Both columns get
        // theirs before the values, so 2,5 or 0,25 meets the same setting in each.
        for (const int v : {motor, texto}) VariablePorIndice(v)->Objeto->SetDecimales(ronda % 3);
        for (int registro = 0; registro < 7; ++registro) {
            const std::string x = valores[azar() % valores.size()];
            EscribirValor(registro, motor, x);
            EscribirValor(registro, texto, x);
        }
        TReemEsp r = Con({"M" + std::to_string(ronda)});
        for (std::string* campo : {&r.Guion, &r.Ns, &r.NsNc, &r.Espacio, &r.Cero})
            *campo = campos[azar() % campos.size()];
        if (ronda % 2 == 0) {
            r.Valor = valores[azar() % valores.size()];
            // The draw skips the two empty texts, since a Valor without its Nuevo would be refused
            // and the round lost.
            r.Nuevo = campos[2 + azar() % (campos.size() - 2)];
        }
        // Guarantees at least one substitution, without which Validar refuses the settings.
        r.Guion = r.Guion.empty() && r.Cero.empty() ? "9" : r.Guion;
        shell_.Limpiar();
        // A random text may not suit the kind; such a round proves nothing about the pass and is
        // skipped.
        if (r.Validar().has_value()) continue;
        r.Sustituir();
        SustituirPorTexto(r, texto);
        EXPECT_EQ(Columna(motor), Columna(texto)) << ronda;
    }
}

// The pass a block at a time against the record-by-record way through the
// value texts, byte for byte: a study past one block, a filter, a condition,
// columns shorter than the study, every mark, a mark with two rules, a new
// value the kind refuses, and values that turn the column full mid-pass.
TEST_F(ReemEsp, TheBlockPassStoresWhatRecordByRecordWritesStore) {
    constexpr int kN = 9000;
    // The lambda picks single records spread evenly and also the whole run from 5000 to 5299, so
    // the filter has both scattered and long stretches.
    AmpliarConEdades(kN, edad_, [](int r) { return r % 7 == 3 || (r >= 5000 && r < 5300); });
    using Edad = bool (*)(int);
    // These repeat in C++ the conditions the cases give as text. A case must pair the two
    // correctly, or the reference works on other records than the engine.
    const Edad mayor40 = [](int edad) { return edad > 40; };
    const Edad menor30 = [](int edad) { return edad < 30; };
    const Edad mayor10 = [](int edad) { return edad > 10; };
    struct Caso {
        int tipo;
        int distintos;  // numbers 1.. besides the marks and 0
        int largo;      // records the column holds
        std::string guion, ns, nsnc, espacio, cero, valor, nuevo, condicion;
        Edad cumple;  // the condition on EDAD, null for none
    };
    // The row with 247 numbers draws from 253 texts, counting five marks and 2,5, and its rules
    // bring in 900, 901 and 902 on top. Where Guion is 5 and Valor is the dash, a dash must end as
    // 7. The columns shorter than the study all have an Espacio rule.
    const std::vector<Caso> casos = {
        {1, 20, kN, "9", "", "0", "8", "", "", "", "", nullptr},
        {3, 20, 6000, "9", "", "", "8", "", "", "", "EDAD>40", mayor40},
        {4, 247, kN, "900", "", "901", "902", "", "", "", "", nullptr},
        {1, 30, kN, "5", "&", "", "", "", "-", "7", "", nullptr},
        {3, 30, kN, "", "", "", "", "4", "3", "-", "EDAD<30", menor30},
        {1, 20, 100, "", "-", "", "6", "", "", "", "EDAD<30", menor30},
        {1, 20, kN, "9", "", "", "", "", "3", "2,5", "", nullptr},
        {3, 248, 8000, "", "", "", "1000", "", "", "", "EDAD>10", mayor10},
    };
    std::mt19937 azar(4747);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const std::string nombre = "B" + std::to_string(i);
        const int motor = Variable(nombre, c.tipo);
        const int texto = Variable("R" + std::to_string(i), c.tipo);
        std::vector<std::string> pool = {"-", "+", "&", "", "0"};
        for (int k = 1; k <= c.distintos; ++k) pool.push_back(std::to_string(k));
        if (c.tipo != 1) pool.push_back("2,5");
        // Emptying both first lets the loop below decide exactly how many records they hold. The
        // cast is to a reference, so a variable of another class throws instead of giving a null
        // pointer.
        for (const int v : {motor, texto}) dynamic_cast<TVariableFisica&>(*VariablePorIndice(v)->Objeto).VaciarDatos();
        for (int r = 0; r < c.largo; ++r) {
            const std::string x = pool[azar() % pool.size()];
            EscribirValor(r, motor, x);
            EscribirValor(r, texto, x);
        }
        const std::string antes = BytesColumna(motor);
        TReemEsp reem = Con({nombre});
        reem.Guion = c.guion;
        reem.Ns = c.ns;
        reem.NsNc = c.nsnc;
        reem.Espacio = c.espacio;
        reem.Cero = c.cero;
        reem.Valor = c.valor;
        reem.Nuevo = c.nuevo;
        reem.Condicion = c.condicion;
        ASSERT_TRUE(reem.Aceptar()) << i;
        // EDAD repeats every 90 records, so r % 90 is the age: record 95 has age 5 and fails
        // EDAD>40. The reference does not read Condicion itself and needs this to skip the same
        // records.
        const auto toma = [&](int r) { return RegistroSeleccionado(r) && (!c.cumple || c.cumple(r % 90)); };
        SustituirPorTexto(reem, texto, toma);
        // Guards the two comparisons below, which would also hold if neither pass had changed
        // anything.
        EXPECT_NE(BytesColumna(motor), antes) << i;
        EXPECT_EQ(BytesColumna(motor), BytesColumna(texto)) << i;
        EXPECT_EQ(Columna(motor), Columna(texto)) << i;
    }
}

}  // namespace
