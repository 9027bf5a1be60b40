/*
 * Checks how a TEstudi keeps its records: adding and deleting them, marking and walking the
 * selection, and writing and reading values by variable type. The fixture builds three variables,
 * and its Registros helper stores each record's own number in the first one, so a test can tell
 * which records are left after a deletion. The selected count is kept apart from the flags, and
 * many tests compare the two after a change. Behaviour that depends on the program around the
 * study, such as selection by condition, typed text and regional formats, is set through the
 * workspace or an installed function. A second fixture adds date, time, text and multiple
 * variables.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/ProgramSettings.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"

namespace {

// A study with a categorical (0), a numeric (1) and a logical (2) variable and
// n records, in a workspace and settings folder of its own.
class RegistrosTest : public ::testing::Test {
protected:
    // CrearVariable returns the position of the new variable, and the tests use 0, 1 and 2
    // directly, so the order is asserted here. The second argument is the type code.
    void SetUp() override {
        char plantilla[] = "/tmp/registros-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        estudio_ = std::make_unique<TEstudi>();
        ASSERT_EQ(estudio_->CrearVariable("CAT", 1), 0);
        ASSERT_EQ(estudio_->CrearVariable("NUM", 3), 1);
        ASSERT_EQ(estudio_->CrearVariable("ACTIVO", 16), 2);
    }
    // Takes things down in the reverse order of SetUp: the study while its settings folder is
    // still in force, then the settings, then the directory.
    void TearDown() override {
        estudio_.reset();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    TEstudi& E() { return *estudio_; }
    // Meant for a study without records, since it writes to rows 0 to n-1. Just the categorical
    // variable gets a value; the numeric and logical ones grow along but stay empty.
    void Registros(int n) {
        for (int r = 0; r < n; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, std::to_string(r));
        }
    }
    // Walks the selection with the study's own cursor, so the current record has moved when it
    // returns.
    std::vector<int> Seleccionados() {
        std::vector<int> r;
        for (bool ok = E().PrimerSeleccionado(); ok; ok = E().SiguienteSeleccionado()) r.push_back(E().RegistroActual());
        return r;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Declared after shell_, so shell_ already exists when it is handed over and is destroyed
    // later than this member.
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
    std::unique_ptr<TEstudi> estudio_;
};

TEST_F(RegistrosTest, RecordCountFollowsTheFirstStoredVariable) {
    TEstudi vacio;
    EXPECT_EQ(vacio.NumRegistros(), 0);
    EXPECT_EQ(E().NumRegistros(), 0);
    Registros(4);
    EXPECT_EQ(E().NumRegistros(), 4);
    // NUM moves to position 0 and holds the same four records, so the count does not change. The
    // write to record 6 below then makes it seven.
    E().BorrarVariable(0);
    EXPECT_EQ(E().NumRegistros(), 4);
    // Growing the first variable by a write past its end grows the count.
    E().EscribirValor(6, 0, "1");
    EXPECT_EQ(E().NumRegistros(), 7);
}

TEST_F(RegistrosTest, TheSelectedCountFollowsTheRecordsWhenVariablesGo) {
    Registros(5);
    // Deletes at position 0 three times, because the remaining variables move down after each
    // deletion. With none left, both the record count and the selected count have to return to 0,
    // or the next AnadirRegistro would add to an old total.
    for (int i = 0; i < 3; ++i) E().BorrarVariable(0);
    EXPECT_EQ(E().NumRegistros(), 0);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 0);
    E().CrearVariable("NUEVA", 1);
    EXPECT_EQ(E().AnadirRegistro(true), 0);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 1);
    // Closing also drops the one selected record: the two added afterwards give 2, not 3.
    E().Cerrar();
    E().CrearVariable("OTRA", 1);
    E().AnadirRegistro(true);
    E().AnadirRegistro(true);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
}

TEST_F(RegistrosTest, AppendingSelectsTheNewRecord) {
    Registros(3);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_TRUE(E().RegistroSeleccionado(2));
    EXPECT_TRUE(E().Modificado);
}

// With false, AnadirRegistro lengthens the first variable alone and returns the new record's
// position, 2. The numeric variable still has two records; reading past its end gives an empty
// value, and writing there extends it to three.
TEST_F(RegistrosTest, AppendingToTheFirstOnlyLeavesTheOthersShortUntilWritten) {
    Registros(2);
    EXPECT_EQ(E().AnadirRegistro(false), 2);
    auto* num = dynamic_cast<TVariableFisica*>(E().Variable(1));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->NumRegistros(), 2);
    EXPECT_TRUE(E().EsVacio(2, 1));
    EXPECT_EQ(E().LeerValor(2, 1), "");
    E().EscribirValorNumerico(2, 1, 7.0);
    EXPECT_EQ(num->NumRegistros(), 3);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(2, 1), 7.0);
}

struct CasoBorrado {
    const char* nombre;
    // Both ends belong to the range: 2 to 4 removes three records, and 9 to 9 removes one.
    int primero;
    int ultimo;
    std::vector<int> quedan;  // the categorical codes left, in order
};

// RegistrosTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class BorrarRegistrosTest : public RegistrosTest, public ::testing::WithParamInterface<CasoBorrado> {};

TEST_P(BorrarRegistrosTest, DeletesTheClampedRangeAndKeepsTheCount) {
    Registros(10);
    // One record is left unselected so that the flags can be followed. Since the value in the
    // categorical variable is the original number, a row holding 3 must still be unselected
    // wherever it ends up.
    E().MarcarSeleccionado(3, false);
    const CasoBorrado& c = GetParam();
    E().BorrarRegistros(c.primero, c.ultimo);
    // Fatal, because the loop uses the row number as an index into quedan.
    ASSERT_EQ(E().NumRegistros(), static_cast<int>(c.quedan.size()));
    int seleccionados = 0;
    for (int r = 0; r < E().NumRegistros(); ++r) {
        EXPECT_EQ(E().ValorCodificado(r, 0), c.quedan[static_cast<std::size_t>(r)]);
        EXPECT_EQ(E().RegistroSeleccionado(r), c.quedan[static_cast<std::size_t>(r)] != 3);
        seleccionados += E().RegistroSeleccionado(r) ? 1 : 0;
    }
    EXPECT_EQ(E().NumRegistrosSeleccionados(), seleccionados);
}

// A range from 5 to 2 deletes nothing, while -3 to 1000 is cut down to the existing records and
// empties the study. The lambda turns nombre into the test name, so the names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, BorrarRegistrosTest,
    ::testing::Values(CasoBorrado{"Invertido", 5, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      CasoBorrado{"MasAllaDeLosLimites", -3, 1000, {}},
                      CasoBorrado{"Medio", 2, 4, {0, 1, 5, 6, 7, 8, 9}},
                      CasoBorrado{"Uno", 9, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(RegistrosTest, DeletingOneRecordKeepsTheOtherFlags) {
    Registros(4);
    E().MarcarSeleccionado(1, false);
    // Record 1, which is unselected, moves to row 0 and the selected count goes from 3 to 2.
    // Deleting that row next leaves the count at 2, since the deleted record was not part of it.
    // Row 5 does not exist, so the last call changes nothing.
    E().BorrarRegistro(0);
    EXPECT_EQ(E().NumRegistros(), 3);
    EXPECT_FALSE(E().RegistroSeleccionado(0));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    E().BorrarRegistro(0);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    E().BorrarRegistro(5);
    EXPECT_EQ(E().NumRegistros(), 2);
}

TEST_F(RegistrosTest, DeletingARangeRunsTheProgressDisplay) {
    Registros(5);
    // Drops what the shell has recorded so far, so the first progress entry checked below belongs
    // to the deletion.
    shell_.Limpiar();
    E().BorrarRegistros(0, 1);
    ASSERT_FALSE(shell_.Progreso().empty());
    EXPECT_EQ(shell_.Progreso().front().texto, "Borrando registros");
}

// The count changes only when a flag really changes. Of the four calls that clear a mark, the
// second repeats the first, and 7 and -1 lie outside the five records, so the count drops by one,
// to 4.
TEST_F(RegistrosTest, MarkingKeepsTheSelectedCountExact) {
    Registros(5);
    E().MarcarSeleccionado(1, false);
    E().MarcarSeleccionado(1, false);
    E().MarcarSeleccionado(7, false);
    E().MarcarSeleccionado(-1, false);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    E().MarcarSeleccionado(1, true);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 5);
    E().DeseleccionarTodos();
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 0);
    EXPECT_FALSE(E().RegistroSeleccionado(0));
}

// Records 1, 3 and 4 stay selected. Going back from 4 stops at 3 and then 1; the next step fails
// and leaves the current record on 1.
TEST_F(RegistrosTest, WalkingTheSelection) {
    Registros(6);
    for (int r : {0, 2, 5}) E().MarcarSeleccionado(r, false);
    EXPECT_EQ(Seleccionados(), (std::vector<int>{1, 3, 4}));
    ASSERT_TRUE(E().UltimoSeleccionado());
    EXPECT_EQ(E().RegistroActual(), 4);
    ASSERT_TRUE(E().AnteriorSeleccionado());
    EXPECT_EQ(E().RegistroActual(), 3);
    ASSERT_TRUE(E().AnteriorSeleccionado());
    EXPECT_FALSE(E().AnteriorSeleccionado());
    EXPECT_EQ(E().RegistroActual(), 1);
}

// A search that finds nothing returns false and does not move the cursor, so the position set
// before is still valid.
TEST_F(RegistrosTest, AnEmptySelectionKeepsTheCurrentRecord) {
    Registros(3);
    E().DeseleccionarTodos();
    E().FijarRegistroActual(2);
    EXPECT_FALSE(E().PrimerSeleccionado());
    EXPECT_FALSE(E().UltimoSeleccionado());
    EXPECT_EQ(E().RegistroActual(), 2);
}

TEST_F(RegistrosTest, SelectingWithAnEmptyConditionSelectsEveryRecord) {
    Registros(4);
    E().DeseleccionarTodos();
    E().Seleccionar("", "todos");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    EXPECT_EQ(E().DescripcionSeleccion, "todos");
    EXPECT_EQ(Seleccionados(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RegistrosTest, SelectingByConditionCountsTheFlagsTheSelectorLeft) {
    Registros(6);
    // Selection by condition goes through this workspace function, which marks records itself and
    // reports success. The one here ignores the text of the condition and keeps the even rows, so
    // the count of 3 can only come from the flags it left.
    ws_.Get().SeleccionPorCondicion = [](TEstudi& e, const std::string&) {
        for (int r = 0; r < e.NumRegistros(); ++r) e.MarcarSeleccionado(r, r % 2 == 0);
        return true;
    };
    E().Seleccionar("CAT=0", "pares");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(E().CondicionSeleccion, "CAT=0");
    EXPECT_EQ(Seleccionados(), (std::vector<int>{0, 2, 4}));
}

TEST_F(RegistrosTest, AFailedSelectionLeavesEveryRecordSelected) {
    Registros(4);
    E().Seleccionar("", "");
    // Clears a flag before it fails, to show that a half-made selection is not kept: every record
    // is selected again and the stored condition is emptied.
    ws_.Get().SeleccionPorCondicion = [](TEstudi& e, const std::string&) {
        e.MarcarSeleccionado(0, false);
        return false;
    };
    E().Seleccionar("CAT=", "roto");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    EXPECT_TRUE(E().RegistroSeleccionado(0));
    EXPECT_EQ(E().CondicionSeleccion, "");
    // With no selector installed a condition cannot run either.
    ws_.Get().SeleccionPorCondicion = nullptr;
    E().Seleccionar("CAT=1", "");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
}

// Even an empty condition, which otherwise selects every record, leaves out the locked ones. Ten
// records less 3 and 7 give 8; the number 42 lies past the last record and has no effect on the
// count.
TEST_F(RegistrosTest, LockedRecordsAreLeftOutWhenLocksApply) {
    Registros(10);
    E().Opciones.AplicarBloqueos = 1;
    E().Opciones.BloqRegistros = {3, 7, 42};
    E().Seleccionar("", "");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 8);
    EXPECT_FALSE(E().RegistroSeleccionado(3));
    EXPECT_FALSE(E().RegistroSeleccionado(7));
}

// The characters are taken out and the text is not cut at them: 1"2 followed by a line break is
// stored as 12, and tr"ue is still read as true.
TEST_F(RegistrosTest, WrittenTextsLoseQuotesAndLineBreaks) {
    Registros(1);
    E().EscribirValor(0, 0, "1\"2\r\n");
    EXPECT_EQ(E().ValorCodificado(0, 0), 12);
    E().EscribirValor(0, 2, "tr\"ue");
    EXPECT_EQ(E().LeerValor(0, 2), "True");
}

// The flag is cleared first, so it must be the write that sets it, even though no record was
// added.
TEST_F(RegistrosTest, ANegativeRecordStoresNothingButMarksTheStudy) {
    E().Modificado = false;
    E().EscribirValor(-1, 0, "5");
    EXPECT_EQ(E().NumRegistros(), 0);
    EXPECT_TRUE(E().Modificado);
}

struct CasoCodificado {
    const char* nombre;
    double valor;
    std::int32_t codigo;
};

class ValorCodificadoTest : public RegistrosTest, public ::testing::WithParamInterface<CasoCodificado> {};

TEST_P(ValorCodificadoTest, NumericValuesRoundHalfToEvenAndMarksGiveTheirCodes) {
    Registros(1);
    // Writes the double straight into the variable, past the text conversion of the study, which
    // is how the special values get in unchanged.
    auto* num = dynamic_cast<TVariableValores<double>*>(E().Variable(1));
    ASSERT_NE(num, nullptr);
    num->EscribirValor(0, GetParam().valor);
    EXPECT_EQ(E().ValorCodificado(0, 1), GetParam().codigo);
}

// The special values between -1.7E308 and -1.67E308 give the codes -5 to -2. A number too large
// for 32 bits gives -1, the same code that -1.4 rounds to, so a -1 alone does not tell the two
// apart.
INSTANTIATE_TEST_SUITE_P(Casos, ValorCodificadoTest,
                         ::testing::Values(CasoCodificado{"DosYMedio", 2.5, 2}, CasoCodificado{"TresYMedio", 3.5, 4},
                                           CasoCodificado{"Negativo", -1.4, -1}, CasoCodificado{"Guion", -1.7E308, -5},
                                           CasoCodificado{"NoContesta", -1.69E308, -4},
                                           CasoCodificado{"NoSabe", -1.68E308, -3},
                                           CasoCodificado{"Vacio", -1.67E308, -2},
                                           CasoCodificado{"FueraDeRango", 1.0E20, -1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A missing variable and a negative record give different answers. For variable 9 the numeric read
// returns kValorAusente and the code is -1, while for record -1 both are 0. The text is empty in
// both cases.
TEST_F(RegistrosTest, ReadsByTypeAndOutOfRange) {
    Registros(1);
    E().EscribirValor(0, 1, "+");
    E().EscribirValor(0, 2, "1");
    EXPECT_EQ(E().ValorCodificado(0, 2), 1);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 2), 1.0);
    EXPECT_EQ(E().LeerValor(0, 1), "+");
    EXPECT_TRUE(E().EsNoSabe(0, 1));
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 1), -1.68E308);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 9), kValorAusente);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(-1, 0), 0.0);
    EXPECT_EQ(E().ValorCodificado(0, 9), -1);
    EXPECT_EQ(E().ValorCodificado(-1, 0), 0);
    EXPECT_EQ(E().LeerValor(0, 9), "");
    EXPECT_EQ(E().LeerValor(-1, 0), "");
    EXPECT_FALSE(E().EsGuion(0, 9));
    EXPECT_EQ(E().CodigosRegistro(0, 0), nullptr);
    // Starts with one element, so the test sees that the list is emptied for a variable without
    // multiple codes and not left with old contents.
    std::vector<double> codigos{1.0};
    EXPECT_EQ(E().CodigosActuales(0, codigos), 0);
    EXPECT_TRUE(codigos.empty());
}

TEST_F(RegistrosTest, NumbersWrittenToACategoricalVariableRoundHalfToEven) {
    Registros(1);
    E().EscribirValorNumerico(0, 0, 2.5);
    EXPECT_EQ(E().ValorCodificado(0, 0), 2);
    // Too large for a 32-bit code, so the write is dropped and the 2 from before stays.
    E().EscribirValorNumerico(0, 0, 1.0E12);
    EXPECT_EQ(E().ValorCodificado(0, 0), 2);
    E().EscribirValorEntero(0, 0, 6);
    EXPECT_EQ(E().LeerValor(0, 0), "6");
    E().EscribirValorEntero(0, 2, 0);
    EXPECT_EQ(E().LeerValor(0, 2), "False");
}

TEST_F(RegistrosTest, RawReadsIgnoreTheEquivalents) {
    Registros(1);
    // Makes the code 9 an equivalent of the dash for this variable. The normal read then shows "-"
    // and the checks for special values are true, while the raw read still returns the stored "9".
    E().Variable(0)->SetValorGuion("9");
    E().EscribirValor(0, 0, "9");
    EXPECT_EQ(E().LeerValor(0, 0), "-");
    EXPECT_EQ(E().LeerValorBruto(0, 0), "9");
    EXPECT_TRUE(E().EsGuion(0, 0));
    EXPECT_TRUE(E().EsEspecial(0, 0));
    EXPECT_EQ(E().RegistroActual(), 0);
}

struct CasoTecleado {
    const char* texto;
    bool guion, noSabe, noContesta, vacio;
};

class TecleadoTest : public RegistrosTest, public ::testing::WithParamInterface<CasoTecleado> {};

TEST_P(TecleadoTest, RecordMinusOneReadsTheTypedText) {
    const CasoTecleado c = GetParam();
    const std::string texto = c.texto;
    // Record -1 stands for the text being typed, which is fetched through this function. The
    // installer returns the previous one, and it is put back at the end; the checks between are
    // not fatal, so a failure does not skip that step.
    FuncionTextoLinea anterior = InstalarTextoLineaDeVariable([texto](int) { return texto; });
    EXPECT_EQ(E().EsGuion(-1, 0), c.guion);
    EXPECT_EQ(E().EsNoSabe(-1, 0), c.noSabe);
    EXPECT_EQ(E().EsNoContesta(-1, 0), c.noContesta);
    EXPECT_EQ(E().EsVacio(-1, 0), c.vacio);
    InstalarTextoLineaDeVariable(anterior);
}

// A single space counts as empty, like no text at all, and an ordinary code such as "4" is none of
// the special values.
INSTANTIATE_TEST_SUITE_P(Casos, TecleadoTest,
                         ::testing::Values(CasoTecleado{"-", true, false, false, false},
                                           CasoTecleado{"+", false, true, false, false},
                                           CasoTecleado{"&", false, false, true, false},
                                           CasoTecleado{"", false, false, false, true},
                                           CasoTecleado{" ", false, false, false, true},
                                           CasoTecleado{"4", false, false, false, false}));

// No text function is installed here, and the missing text is treated like an empty one instead of
// failing.
TEST_F(RegistrosTest, WithNoEntryWindowTheTypedTextIsEmpty) { EXPECT_TRUE(E().EsVacio(-1, 0)); }

TEST_F(RegistrosTest, RepeatedRecordsAreFoundEvenWhenNotAdjacent) {
    Registros(4);
    for (int r = 0; r < 4; ++r) E().EscribirValor(r, 2, r % 2 ? "1" : "0");
    // Record 3 now holds 1 and True, the same as record 1, with a different record between them. A
    // search that compared only neighbours would miss the pair.
    E().EscribirValor(3, 0, "1");
    TIntegerList variables;
    variables.Anadir(0);
    variables.Anadir(2);
    EXPECT_EQ(E().BuscarValoresRepetidos(variables), (std::vector<std::string>{"1", "True"}));
    TIntegerList solo;
    solo.Anadir(1);
    // Only record 1 has a number, so the repeated value among the other three is the empty one. It
    // is reported once, as an empty text, and not as an empty list.
    E().EscribirValor(1, 1, "3");
    EXPECT_EQ(E().BuscarValoresRepetidos(solo), (std::vector<std::string>{""}));
    E().VaciarVariable(0);
    TIntegerList cat;
    cat.Anadir(0);
    EXPECT_EQ(E().BuscarValoresRepetidos(cat), (std::vector<std::string>{""}));
    TEstudi distinto;
    EXPECT_TRUE(distinto.BuscarValoresRepetidos(cat).empty());
}

// Position 3 is one past the last variable of the fixture, so the call has nothing to empty and
// returns false.
TEST_F(RegistrosTest, EmptyingAVariableWritesTheEmptyValue) {
    Registros(3);
    EXPECT_TRUE(E().VaciarVariable(0));
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(E().EsVacio(r, 0));
    EXPECT_FALSE(E().VaciarVariable(3));
}

}  // namespace

namespace {

// Date, time, text and multiple variables beside the three of the fixture.
class ValoresTiempoTest : public RegistrosTest {
protected:
    // The base SetUp has to run first, because it creates the study. The records are added after
    // the four new variables so that every variable has both rows.
    void SetUp() override {
        RegistrosTest::SetUp();
        fecha_ = E().CrearVariable("FECHA", 6);
        hora_ = E().CrearVariable("HORA", 7);
        texto_ = E().CrearVariable("TEXTO", 5);
        multiple_ = E().CrearVariable("MARCAS", 2);
        Registros(2);
    }
    int fecha_ = -1;
    int hora_ = -1;
    int texto_ = -1;
    int multiple_ = -1;
};

// With the month first, 03/04/2005 is the fourth of March both when written and when shown again,
// and 12/31/2003 can be read at all. The time after the date is dropped.
TEST_F(ValoresTiempoTest, DatesKeepDayAndMonthUnderAMonthFirstOrder) {
    ws_.Get().Regional.dateOrder = 0;
    ws_.Get().Regional.shortDate = "MM/dd/yyyy";
    E().Modificado = false;
    E().EscribirValor(0, fecha_, "03/04/2005 10:00");
    EXPECT_TRUE(E().Modificado);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, fecha_), CodificarFecha(2005, 3, 4));
    EXPECT_EQ(E().LeerValor(0, fecha_), "03/04/2005");
    E().EscribirValor(1, fecha_, "12/31/2003");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(1, fecha_), CodificarFecha(2003, 12, 31));
}

// Under the fixture's own settings the day comes first. A date variable keeps the whole day, and a
// time variable keeps the fraction of it: 06:00 is 6/24, or 0.25.
TEST_F(ValoresTiempoTest, DatesDropTheTimeAndTimesTheDay) {
    E().EscribirValor(0, fecha_, "31/12/2003 10:00");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, fecha_), CodificarFecha(2003, 12, 31));
    E().EscribirValor(0, hora_, "31/12/2003 06:00");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, hora_), 0.25);
    E().EscribirValor(1, hora_, "10:30:15");
    EXPECT_EQ(E().LeerValor(1, hora_), "10:30:15");
}

TEST_F(ValoresTiempoTest, MarksAreStoredAsMarksAndUnreadableTextsNotAtAll) {
    E().EscribirValor(0, fecha_, "+");
    EXPECT_TRUE(E().EsNoSabe(0, fecha_));
    E().EscribirValor(1, hora_, "&");
    EXPECT_TRUE(E().EsNoContesta(1, hora_));
    E().EscribirValor(0, hora_, "10:00");
    // Cleared after the valid writes, so it shows that the two unreadable texts change nothing.
    // The time stays 10:00:00 and the date keeps its mark, as the thirtieth of February is not
    // accepted.
    E().Modificado = false;
    E().EscribirValor(0, hora_, "las diez");
    E().EscribirValor(0, fecha_, "30/02/2003");
    EXPECT_FALSE(E().Modificado);
    EXPECT_EQ(E().LeerValor(0, hora_), "10:00:00");
    EXPECT_TRUE(E().EsNoSabe(0, fecha_));
}

// A date has no code, so ValorCodificado gives -1 for it. A multiple variable takes 2.5 as the
// code 2, rounded half to even, but has no single number to give back and returns kValorAusente.
TEST_F(ValoresTiempoTest, NumbersWriteDatesAndMultipleCodes) {
    E().EscribirValorNumerico(0, fecha_, CodificarFecha(2010, 5, 6));
    EXPECT_EQ(E().LeerValor(0, fecha_), "06/05/2010");
    EXPECT_EQ(E().ValorCodificado(0, fecha_), -1);
    E().EscribirValorNumerico(0, multiple_, 2.5);
    EXPECT_EQ(E().LeerValor(0, multiple_), "2");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, multiple_), kValorAusente);
}

// A text gives a code when it is one of the marks, is empty, or is an integer as a whole: "-8"
// gives -8, but "12a" gives -1 and not 12.
TEST_F(ValoresTiempoTest, TextCodes) {
    const struct {
        const char* texto;
        std::int32_t codigo;
    } casos[] = {{"-", -5}, {"&", -4}, {"+", -3}, {"", -2}, {"17", 17}, {"-8", -8}, {"12a", -1}, {"bien", -1}};
    for (const auto& c : casos) {
        E().EscribirValor(0, texto_, c.texto);
        EXPECT_EQ(E().ValorCodificado(0, texto_), c.codigo) << c.texto;
    }
}

// Code 9 is excluded, so 1;3;9 counts as two answers. A lone mark counts as none, and so does a
// variable that is not multiple.
TEST_F(ValoresTiempoTest, AnswersLeaveOutExcludedCodesAndALoneMark) {
    auto* m = dynamic_cast<TVariableMultiple*>(E().Variable(multiple_));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->SetCodigosNoMencion("9"));
    E().EscribirValor(0, multiple_, "1;3;9");
    E().EscribirValor(1, multiple_, "+");
    E().FijarRegistroActual(0);
    EXPECT_DOUBLE_EQ(E().NumRespuestasActual(multiple_), 2.0);
    E().FijarRegistroActual(1);
    EXPECT_DOUBLE_EQ(E().NumRespuestasActual(multiple_), 0.0);
    EXPECT_DOUBLE_EQ(E().NumRespuestasActual(0), 0.0);
}

TEST_F(ValoresTiempoTest, EachCountingPassOwnsItsTallies) {
    TVariable& m = *E().Variable(multiple_);
    m.AnadirCodigo("Uno", "1");
    m.AnadirCodigo("Dos o tres", "2;3");
    E().EscribirValor(0, multiple_, "1;3;7");
    E().FijarRegistroActual(0);
    // Runs the same count twice with a new tally object each time. Totals kept in the study or the
    // variable would double on the second pass.
    for (int pasada = 0; pasada < 2; ++pasada) {
        SCOPED_TRACE(pasada);
        TRecuentoRespuestas recuento(E());
        ASSERT_EQ(recuento.PorCodigo.size(), static_cast<std::size_t>(E().NumVariables()));
        // 7 falls in no code and is left out; only the list code counts.
        EXPECT_DOUBLE_EQ(E().ContarRespuestasActual(multiple_, recuento), 2.0);
        // The total of 2 covers the answers 1 and 3, but PorCodigo counts just the code made of a
        // list, "2;3", so its first place stays 0.
        EXPECT_EQ(recuento.PorCodigo[static_cast<std::size_t>(multiple_)], (std::vector<int>{0, 1}));
        EXPECT_EQ(recuento.FueraDeCodigos, std::vector<int>{1});
        // Counting a variable that is not multiple returns 0 and adds no entry to FueraDeCodigos,
        // which keeps its single element.
        EXPECT_DOUBLE_EQ(E().ContarRespuestasActual(0, recuento), 0.0);
        EXPECT_EQ(recuento.FueraDeCodigos.size(), 1U);
    }
}

}  // namespace
