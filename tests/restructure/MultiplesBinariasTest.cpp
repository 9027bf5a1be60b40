// Batteries of binary variables found and assembled into multiple variables:
// which names form a group, what each record gets, the place, codes and
// columns of the new variable, what the study's bookkeeping keeps after the
// members go (weighting, formulas) and the offer after an import.
#include <optional>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "restructure/MultiplesBinarias.h"
#include "shell/ShellServices.h"
#include "study/MantenimientoFormulas.h"

namespace {

// Checks the detection of binary batteries and their assembly into multiple variables.
// DetectarMultiplesBinarias returns each group as a stem followed by its suffixes, such as
// "P5;1;2;3", and MontarMultiplesBinarias takes such strings, or searches for them itself when the
// list is empty. OfrecerMultiplesBinarias puts a question and a chooser in front of the two. Tests
// build a study column by column and read names and values back, because assembling deletes
// members and shifts indices.
class MultiplesBinarias : public TransformPrueba {
protected:
    // The variables in order, each with its values by record.
    void Estudio(const std::vector<std::pair<std::string, std::vector<std::string>>>& columnas, int tipo = 3) {
        for (const auto& [nombre, valores] : columnas) Valores(Variable(nombre, tipo), valores);
    }
};

TEST_F(MultiplesBinarias, TheGroupsFollowTheStemRules) {
    struct Caso {
        const char* que;
        std::vector<std::pair<std::string, std::vector<std::string>>> columnas;
        std::vector<std::string> grupos;
    };
    // Members may hold 1, 0 and "-"; a blank or another value drops that member but not its group.
    // Two names must share the stem, counted before members are dropped: R_1 with R_A still gives
    // "R;1", while P5_1 alone gives nothing.
    const std::vector<Caso> casos = {
        {"a battery with dashes", {{"P5_1", {"1", "0"}}, {"P5_2", {"-", "0"}}, {"P5_3", {"1", "-"}}}, {"P5;1;2;3"}},
        {"another stem before the same suffix",
         {{"P5_1", {"1", "0"}}, {"XP5_1", {"1", "1"}}, {"XP5_2", {"0", "1"}}, {"P5_2", {"0", "1"}}},
         {"XP5;1;2", "P5;1;2"}},
        {"a member with a blank", {{"Q_1", {"1", ""}}, {"Q_2", {"0", "1"}}, {"Q_3", {"1", "1"}}}, {"Q;2;3"}},
        {"a member with another value", {{"Q_1", {"1", "2"}}, {"Q_2", {"0", "1"}}}, {"Q;2"}},
        {"no binary member", {{"Q_1", {"3", "2"}}, {"Q_2", {"", "1"}}}, {}},
        {"a stem that is a variable", {{"P5", {"1", "2"}}, {"P5_1", {"1", "0"}}, {"P5_2", {"0", "1"}}}, {}},
        {"a single name", {{"P5_1", {"1", "0"}}, {"P6_1", {"0", "1"}}}, {}},
        {"a suffix that is no number", {{"R_1", {"1", "0"}}, {"R_A", {"0", "1"}}}, {"R;1"}},
    };
    for (const Caso& c : casos) {
        // The cases reuse names such as P5_1, so each needs an empty study.
        LiberarEstudios();
        CrearEstudio();
        Estudio(c.columnas);
        EXPECT_EQ(DetectarMultiplesBinarias(), c.grupos) << c.que;
    }
    // A root that is a variable is dropped without a word.
    EXPECT_TRUE(Avisos(TipoAviso::Error).empty());
}

// The names would make a battery, but without records no value shows the members to be binary.
TEST_F(MultiplesBinarias, AStudyWithoutRecordsHasNoBattery) {
    Variable("P5_1", 3);
    Variable("P5_2", 3);
    EXPECT_TRUE(DetectarMultiplesBinarias().empty());
}

TEST_F(MultiplesBinarias, EachBatteryBecomesOneMultipleVariableInTheFirstMembersPlace) {
    Estudio({{"EDAD", {"30", "31", "32", "33"}},
             {"P5_1", {"1", "0", "-", "1"}},
             {"P5_2", {"0", "0", "-", "1"}},
             {"P5_4", {"1", "0", "0", "1"}},
             {"Z", {"7", "8", "9", "6"}}});
    VariablePorIndice(IndiceVariable("P5_1"))->Objeto->SetTexto("Uno");
    // Without labels the codes take their place in the group, so P5_4 becomes "3" although its
    // suffix is 4.
    for (const char* n : {"P5_2", "P5_4"}) VariablePorIndice(IndiceVariable(n))->Objeto->SetTexto("");
    // Only the outer ends are set: the new variable starts at the first member's column and ends
    // at the last member's.
    VariablePorIndice(IndiceVariable("P5_1"))->Objeto->ColumnaInicial = 10;
    VariablePorIndice(IndiceVariable("P5_4"))->Objeto->ColumnaFinal = 12;
    MontarMultiplesBinarias({});
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "P5", "Z"}));
    const TVariable& p5 = *VariablePorIndice(1)->Objeto;
    EXPECT_EQ(p5.TipoDato(), 2);
    ASSERT_EQ(p5.NumCodigos(), 3);
    // Labels are the members' or their places; definitions are the suffixes.
    EXPECT_EQ(p5.EtiquetaCodigoDirecta(0), "Uno");
    EXPECT_EQ(p5.EtiquetaCodigoDirecta(2), "3");
    EXPECT_EQ(p5.DefinicionCodigo(2), "4");
    EXPECT_EQ(p5.ColumnaInicial, 10);
    EXPECT_EQ(p5.ColumnaFinal, 12);
    // Values are the suffixes of the members holding 1: record 1 has P5_1 and P5_4, giving "1;4".
    // Records 2 and 3 have no 1 and give "-", whether their members hold 0 or "-".
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"1;4", "-", "-", "1;2;4"}));
    // Z moved from index 4 to 2, and its values must have moved with it.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"7", "8", "9", "6"}));
    EXPECT_TRUE(EstudioModificado());
    std::vector<std::string> progresos;
    for (const ProgresoGrabado& p : shell_.Progreso())
        if (p.tipo == TipoProgreso::Iniciar) progresos.push_back(p.texto);
    // The search comes before the building, and each opens its own progress.
    EXPECT_EQ(progresos, (std::vector<std::string>{"buscando variables múltiples", "Creando variables múltiples"}));
}

TEST_F(MultiplesBinarias, AGivenListIsBuiltAsItStands) {
    Estudio({{"M_1", {"1", "0"}}, {"M_2", {"1", "1"}}, {"N_1", {"0", "1"}}, {"N_2", {"1", "1"}}});
    // A given list is not widened by a search: N_1 and the M battery stay, and N takes the place
    // of N_2, the one member named.
    MontarMultiplesBinarias({"N;2"});
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"M_1", "M_2", "N_1", "N"}));
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"2", "2"}));
}

TEST_F(MultiplesBinarias, TheWeightAndTheFormulasFollowTheDeletedMembers) {
    Estudio({{"P_1", {"1", "0"}}, {"P_2", {"0", "1"}}, {"PESO", {"2", "3"}}});
    const int doble = Variable("DOBLE", 13);
    VariablePorIndice(doble)->Objeto->SetTexto2("PESO*2");
    // The weight is held as an index, so it has to be adjusted when variables before it are
    // deleted.
    FijarVariablePonderacion(IndiceVariable("PESO"));
    MontarMultiplesBinarias({});
    // The weight moved up two places with the study.
    EXPECT_EQ(VariablePonderacion(), IndiceVariable("PESO"));
    // Neither the weight nor the formula uses a deleted member, so there is nothing to report.
    EXPECT_TRUE(Avisos(TipoAviso::Informacion).empty());

    Estudio({{"Q_1", {"1", "0"}}, {"Q_2", {"0", "1"}}});
    const int usa = Variable("USA", 13);
    VariablePorIndice(usa)->Objeto->SetTexto2("Q_1+1");
    // Confirms the formula is in force before the merge, so the "0" found later comes from losing
    // Q_1.
    ASSERT_EQ(VariablePorIndice(usa)->Objeto->Expresion(), "Q_1+1");
    FijarVariablePonderacion(IndiceVariable("Q_2"));
    MontarMultiplesBinarias({});
    const std::vector<std::string> avisos = Avisos(TipoAviso::Informacion);
    // One notice for the formula that loses Q_1, then one for the weight that was Q_2 itself.
    ASSERT_EQ(avisos.size(), 2U);
    EXPECT_EQ(avisos[0], "Creando variables múltiples|La variable Q_1 se usa en la variable USA, que deja de encontrarla");
    EXPECT_EQ(avisos[1],
              "Creando variables múltiples|La variable Q_2 pondera el estudio: el estudio deja de estar ponderado");
    // -1 means the study has no weighting variable.
    EXPECT_EQ(VariablePonderacion(), -1);
    EXPECT_EQ(VariablePorIndice(IndiceVariable("USA"))->Objeto->Expresion(), "0");
    // A formula that names no deleted member keeps its expression through both rounds.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("DOBLE"))->Objeto->Expresion(), "PESO*2");
}

TEST_F(MultiplesBinarias, AfterAnImportTheChosenBatteriesAreAssembledOnYes) {
    struct Caso {
        int respuesta;
        std::optional<std::vector<std::string>> eleccion;
        std::vector<std::string> nombres;
    };
    // The cases are a no, a yes followed by a chooser that returns nothing, and a yes with one of
    // the two batteries picked. Only the last may change the study.
    const std::vector<Caso> casos = {
        {kRespuestaNo, std::vector<std::string>{"A;1;2"}, {"A_1", "A_2", "B_1", "B_2"}},
        {kRespuestaSi, std::nullopt, {"A_1", "A_2", "B_1", "B_2"}},
        {kRespuestaSi, std::vector<std::string>{"B;1;2"}, {"A_1", "A_2", "B"}},
    };
    for (const Caso& c : casos) {
        LiberarEstudios();
        CrearEstudio();
        Estudio({{"A_1", {"1"}}, {"A_2", {"0"}}, {"B_1", {"0"}}, {"B_2", {"1"}}});
        // Queued for the question about to be asked; it takes precedence over the default answer.
        shell_.AgregarRespuesta(c.respuesta);
        std::vector<std::string> ofrecidos;
        // The chooser records what it was offered before returning the case's choice, so the full
        // list can be checked even when nothing is chosen.
        const bool hecho = OfrecerMultiplesBinarias([&](const std::vector<std::string>& grupos) {
            ofrecidos = grupos;
            return c.eleccion;
        });
        // Three names remain only when B was assembled, so the size stands for the expected
        // result: true after a build, false after a no or an empty choice.
        EXPECT_EQ(hecho, c.nombres.size() == 3U);
        EXPECT_EQ(Nombres(), c.nombres);
        if (c.respuesta == kRespuestaSi) {
            EXPECT_EQ(ofrecidos, (std::vector<std::string>{"A;1;2", "B;1;2"}));
        }
    }
    EXPECT_EQ(Avisos(TipoAviso::Pregunta).back(),
              "Importación de ficheros|Se ha detectado la presencia de grupos de variables binarias convertibles en "
              "múltiples.\r¿Desea convertirlas?");
}

}  // namespace
