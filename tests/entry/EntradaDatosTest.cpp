/*
 * Drives the data entry object over a small study held in memory, with a recording shell that
 * keeps the notices and supplies queued answers. SetUp builds a fresh study for each test; a
 * typical test opens a record with IniciarRegistro and then hands typed text to Aceptar, while
 * Pegar names its record itself. The returned result says whether the text was taken, which record
 * holds it and which variable comes next. The tests compare that with the stored values, the typed
 * line, the Modificado flag and the recorded notices.
 */
#include "entry/EntradaDatos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// A questionnaire: SEXO (1 Hombre, 2 Mujer), EDAD numeric of width 3, MARCAS
// multiple (1..3), TRABAJA (1 Sí, 2 No) whose "No" jumps to FIN over SECTOR,
// SECTOR (1..3), FIN numeric, FECHA date, CALC an expression and GRAB the
// recording date. Two records are stored.
class EntradaTest : public ::testing::Test {
protected:
    // The values double as variable indexes, so their order must match the order of creation in
    // SetUp.
    enum { SEXO, EDAD, MARCAS, TRABAJA, SECTOR, FIN, FECHA, CALC, GRAB };

    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        Variable("SEXO", 1, {"Hombre", "Mujer"});
        Variable("EDAD", 3, {});
        E().Variable(EDAD)->Longitud = 3;
        Variable("MARCAS", 2, {"Uno", "Dos", "Tres"});
        Variable("TRABAJA", 1, {"Sí", "No"});
        Variable("SECTOR", 1, {"Campo", "Industria", "Servicios"});
        Variable("FIN", 3, {});
        Variable("FECHA", 6, {});
        Variable("CALC", 13, {});
        Variable("GRAB", 11, {});
        ASSERT_TRUE(E().AnadirSalto(TRABAJA, "FIN", "TRABAJA=2", true, ""));
        for (const auto& fila : {std::vector<std::string>{"1", "30", "1;2", "1", "2", "5", "01/02/2005"},
                                 std::vector<std::string>{"2", "41", "3", "1", "3", "7", "02/03/2006"}}) {
            const int r = E().AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v) E().EscribirValor(r, static_cast<int>(v), fila[v]);
        }
        E().Modificado = false;
        entrada_ = std::make_unique<TEntradaDatos>(E());
    }
    void TearDown() override {
        entrada_.reset();
        InstalarCompiladorCondiciones({});
    }
    TEstudi& E() { return EstudioActual(); }
    // Codes are numbered from 1 in label order, so Hombre is 1 and Mujer 2. An empty list leaves
    // the variable without codes.
    void Variable(const std::string& nombre, int tipo, std::vector<std::string> etiquetas) {
        const int v = E().CrearVariable(nombre, tipo);
        for (std::size_t c = 0; c < etiquetas.size(); ++c)
            E().Variable(v)->AnadirCodigo(etiquetas[c], std::to_string(c + 1));
    }
    // Every stored value, record by record.
    std::vector<std::string> Datos() {
        std::vector<std::string> d;
        // Stops at FECHA, so CALC and GRAB are not compared; two records give 2 x 7 = 14 texts.
        for (int r = 0; r < E().NumRegistros(); ++r)
            for (int v = 0; v <= FECHA; ++v) d.push_back(E().LeerValor(r, v));
        return d;
    }
    // Searches from the newest notice back and passes over other kinds, so a later warning does
    // not hide an error. It can return an error from an earlier step, and gives an empty string
    // when there is none.
    std::string UltimoError() {
        for (auto it = shell_.Avisos().rbegin(); it != shell_.Avisos().rend(); ++it)
            if (it->tipo == TipoAviso::Error) return it->titulo + "|" + it->texto;
        return {};
    }

    // Members are destroyed in reverse order, so scoped_ must stay below shell_, to which it is
    // bound, and entrada_ below ws_.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::unique_ptr<TEntradaDatos> entrada_;
};

TEST_F(EntradaTest, ARefusedValueLeavesTheRecordAndTheStudyAsTheyWere) {
    struct Caso {
        int variable;
        const char* texto;
        const char* mensaje;
    };
    // In 1;9 the code 1 exists and 9 does not: one bad code refuses the whole list. 31/02/2005 has
    // the right form but is no calendar day, and 1234 exceeds the width of 3.
    const Caso casos[] = {
        {EDAD, "abc", "El valor no es válido para la variable EDAD"},
        {EDAD, "1234", "El valor no es válido para la variable EDAD"},
        {FECHA, "31/02/2005", "El valor no es válido para la variable FECHA"},
        {SEXO, "7", "El código no existe en la variable SEXO"},
        {MARCAS, "1;9", "El código no existe en la variable MARCAS"},
        {CALC, "3", "La variable no admite la entrada de datos: CALC"},
        {GRAB, "01/01/2001", "La variable no admite la entrada de datos: GRAB"},
    };
    const std::vector<std::string> antes = Datos();
    entrada_->IniciarRegistro(1);
    for (const Caso& c : casos) {
        const TResultadoEntrada r = entrada_->Aceptar(c.variable, c.texto);
        EXPECT_FALSE(r.aceptado) << c.texto;
        EXPECT_EQ(UltimoError(), std::string("Entrada de datos|") + c.mensaje) << c.texto;
        EXPECT_EQ(Datos(), antes) << c.texto;
        EXPECT_FALSE(E().Modificado) << c.texto;
        EXPECT_EQ(entrada_->TextoLinea(c.variable), E().LeerValor(1, c.variable)) << c.texto;
    }
}

TEST_F(EntradaTest, AcceptedValuesAreStoredAndTheTypedLineFollows) {
    struct Caso {
        int variable;
        const char* texto;
        const char* guardado;
    };
    // EDAD and SEXO come twice, so a special mark also replaces an ordinary value: EDAD goes from
    // 30 to 45 and then to &.
    const Caso casos[] = {
        {SEXO, "2", "2"},     {EDAD, "45", "45"},      {MARCAS, "1;3", "1;3"}, {FECHA, "03/04/2007", "03/04/2007"},
        {EDAD, "&", "&"},     {SEXO, "+", "+"},        {FIN, "12", "12"},
    };
    entrada_->IniciarRegistro(0);
    for (const Caso& c : casos) {
        const TResultadoEntrada r = entrada_->Aceptar(c.variable, c.texto);
        ASSERT_TRUE(r.aceptado) << c.texto << " " << UltimoError();
        EXPECT_EQ(r.registro, 0);
        EXPECT_EQ(E().LeerValor(0, c.variable), c.guardado) << c.texto;
        EXPECT_EQ(entrada_->TextoLinea(c.variable), c.texto);
    }
    EXPECT_TRUE(E().Modificado);
    EXPECT_EQ(E().LeerValor(1, SEXO), "2");
}

TEST_F(EntradaTest, ANewRecordIsMadeByItsFirstAcceptedValueOnly) {
    // An index equal to the record count, here 2, opens a record that does not exist yet; it stays
    // pending until a value is accepted.
    entrada_->IniciarRegistro(E().NumRegistros());
    ASSERT_TRUE(entrada_->RegistroNuevo());
    EXPECT_FALSE(entrada_->Aceptar(SEXO, "9").aceptado);
    EXPECT_EQ(E().NumRegistros(), 2);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    EXPECT_FALSE(E().Modificado);
    // The first accepted value adds the record and selects it, so both counts go from 2 to 3;
    // later values fill that same record.
    const TResultadoEntrada r = entrada_->Aceptar(SEXO, "1");
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.registro, 2);
    EXPECT_EQ(E().NumRegistros(), 3);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(E().LeerValor(2, SEXO), "1");
    EXPECT_FALSE(entrada_->RegistroNuevo());
    EXPECT_TRUE(entrada_->Aceptar(EDAD, "18").aceptado);
    EXPECT_EQ(E().NumRegistros(), 3);
    EXPECT_EQ(E().LeerValor(2, EDAD), "18");
}

TEST_F(EntradaTest, AnEmptyTextTakesTheIntroValueUnlessTheValueIsRequired) {
    auto& edad = dynamic_cast<TVariableFisica&>(*E().Variable(EDAD));
    // This is the text that an empty answer stands for, so an empty EDAD is stored as +.
    edad.SetTextoActual("+");
    entrada_->IniciarRegistro(0);
    ASSERT_TRUE(entrada_->Aceptar(EDAD, "").aceptado);
    EXPECT_EQ(E().LeerValor(0, EDAD), "+");
    edad.Imprescindible = true;
    // A lone blank counts as empty too, and the + set above no longer fills in once the value is
    // required.
    for (const char* vacio : {"", " "}) {
        EXPECT_FALSE(entrada_->Aceptar(EDAD, vacio).aceptado);
        EXPECT_EQ(UltimoError(), "Entrada de datos|Es imprescindible dar un valor a la variable EDAD");
    }
    EXPECT_TRUE(entrada_->Aceptar(EDAD, "&").aceptado);
}

TEST_F(EntradaTest, CodesThatDoNotExistFollowTheVariablesRule) {
    auto& sexo = dynamic_cast<TVariableFisica&>(*E().Variable(SEXO));
    entrada_->IniciarRegistro(0);
    sexo.CodigosNoExistentes = TVariableFisica::kAceptar;
    ASSERT_TRUE(entrada_->Aceptar(SEXO, "7").aceptado);
    EXPECT_EQ(E().LeerValor(0, SEXO), "7");
    EXPECT_EQ(sexo.NumCodigos(), 2);
    // This rule also extends the list: 8 becomes the third code, at index 2, with the typed text
    // as both label and definition.
    sexo.CodigosNoExistentes = TVariableFisica::kAceptarYAnadir;
    ASSERT_TRUE(entrada_->Aceptar(SEXO, "8").aceptado);
    ASSERT_EQ(sexo.NumCodigos(), 3);
    EXPECT_EQ(sexo.EtiquetaCodigo(2), "8");
    EXPECT_EQ(sexo.DefinicionCodigo(2), "8");
}

TEST_F(EntradaTest, ChecksRefuseOrWarnOnTheRecordThatHoldsTheTypedValue) {
    // A check's condition describes the case to catch: when it holds, the value is refused, or
    // only reported if the mode is kModoAviso.
    ASSERT_TRUE(E().AnadirControl(EDAD, "EDAD>90", true, "Edad excesiva", 0));
    ASSERT_TRUE(E().AnadirControl(EDAD, "EDAD>65 Y SEXO=1", true, "Jubilado", TControl::kModoAviso));
    ASSERT_TRUE(E().AnadirControl(FIN, "FIN<EDAD", true, "", 0));
    entrada_->IniciarRegistro(0);
    EXPECT_FALSE(entrada_->Aceptar(EDAD, "95").aceptado);
    EXPECT_EQ(UltimoError(), "Entrada de datos|Edad excesiva");
    EXPECT_EQ(E().LeerValor(0, EDAD), "30");
    shell_.Limpiar();
    // 70 is not over 90 but is over 65 with SEXO 1, so the value is stored and one information
    // notice appears.
    ASSERT_TRUE(entrada_->Aceptar(EDAD, "70").aceptado);
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Informacion);
    EXPECT_EQ(shell_.Avisos()[0].texto, "Jubilado");
    // 12 is below the 70 just stored. The check has no text of its own, so the message falls back
    // to one that names the variable.
    EXPECT_FALSE(entrada_->Aceptar(FIN, "12").aceptado);
    EXPECT_EQ(UltimoError(), "Entrada de datos|No se cumple un control de la variable FIN");
    EXPECT_TRUE(entrada_->Aceptar(FIN, "-").aceptado);
}

TEST_F(EntradaTest, AJumpThatHoldsPassesOverItsVariablesAndWritesTheirDash) {
    entrada_->IniciarRegistro(0);
    TResultadoEntrada r = entrada_->Aceptar(TRABAJA, "1");
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.siguiente, SECTOR);
    EXPECT_EQ(E().LeerValor(0, SECTOR), "2");
    // Now the jump holds: SECTOR, between TRABAJA and FIN, gets the dash, while the target FIN
    // keeps its 5.
    r = entrada_->Aceptar(TRABAJA, "2");
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.siguiente, FIN);
    EXPECT_EQ(E().LeerValor(0, SECTOR), "-");
    EXPECT_EQ(entrada_->TextoLinea(SECTOR), "-");
    EXPECT_EQ(E().LeerValor(0, FIN), "5");
    // Past the last typed variable the entry ends the record.
    EXPECT_EQ(entrada_->Aceptar(FECHA, "01/01/2001").siguiente, E().NumVariables());
}

TEST_F(EntradaTest, AFilterThatHoldsSkipsItsVariableUpToTheTarget) {
    ASSERT_TRUE(E().AnadirFiltro(SECTOR, "FECHA", "EDAD<16", true, ""));
    entrada_->IniciarRegistro(1);
    ASSERT_TRUE(entrada_->Aceptar(EDAD, "12").aceptado);
    // No jump holds for 1, so SECTOR would be next; its filter holds with EDAD 12 and moves on to
    // FECHA, and both SECTOR and FIN get the dash.
    const TResultadoEntrada r = entrada_->Aceptar(TRABAJA, "1");
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.siguiente, FECHA);
    EXPECT_EQ(E().LeerValor(1, SECTOR), "-");
    EXPECT_EQ(E().LeerValor(1, FIN), "-");
    // Asking where the entry goes writes nothing.
    E().EscribirValor(1, SECTOR, "3");
    // The argument is the variable to try first, not the one just answered: SECTOR's own filter is
    // tested and leads to FECHA.
    EXPECT_EQ(entrada_->SiguientePregunta(SECTOR), FECHA);
    EXPECT_EQ(E().LeerValor(1, SECTOR), "3");
    EXPECT_EQ(entrada_->SiguientePregunta(CALC), E().NumVariables());
}

TEST_F(EntradaTest, AJumpToAVariableThatNoLongerExistsRefusesTheValue) {
    E().CrearVariable("BORRADA", 3);
    ASSERT_TRUE(E().AnadirSalto(SEXO, "BORRADA", "SEXO=2", true, ""));
    // The jump keeps its target by name, so it outlives the deleted variable and fails only when
    // its condition is met: 2 is refused, 1 is accepted.
    E().EliminarVariable(E().IndiceVariable("BORRADA"));
    entrada_->IniciarRegistro(0);
    const std::vector<std::string> antes = Datos();
    EXPECT_FALSE(entrada_->Aceptar(SEXO, "2").aceptado);
    EXPECT_EQ(UltimoError(), "Entrada de datos|No existe la variable de destino del salto: BORRADA");
    EXPECT_EQ(Datos(), antes);
    EXPECT_TRUE(entrada_->Aceptar(SEXO, "1").aceptado);
}

TEST_F(EntradaTest, TheStructureLockAndLockedRecordsRefuseEveryValue) {
    entrada_->IniciarRegistro(0);
    E().Opciones.SetEstructuraBloqueada(true);
    EXPECT_FALSE(entrada_->Aceptar(SEXO, "2").aceptado);
    EXPECT_EQ(UltimoError(),
              "Entrada de datos|No se pueden grabar datos mientras la estructura del estudio está bloqueada.");
    E().Opciones.SetEstructuraBloqueada(false);
    // The list holds indexes from 0, while the message numbers records from 1: index 0 is reported
    // as record 1.
    E().Opciones.BloqRegistrosCond = {0};
    EXPECT_FALSE(entrada_->Aceptar(SEXO, "2").aceptado);
    EXPECT_EQ(UltimoError(), "Entrada de datos|El registro está bloqueado y no se puede modificar: 1");
    EXPECT_EQ(E().LeerValor(0, SEXO), "1");
    EXPECT_FALSE(E().Modificado);
}

TEST_F(EntradaTest, AnAcceptedValueRenewsTheRecordingDate) {
    auto& grab = dynamic_cast<TVariableValores<double>&>(*E().Variable(GRAB));
    // A known old value makes the renewal visible: a refused value must leave exactly 1.0, an
    // accepted one must replace it.
    grab.EscribirValor(0, 1.0);
    entrada_->IniciarRegistro(0);
    EXPECT_FALSE(entrada_->Aceptar(SEXO, "9").aceptado);
    EXPECT_EQ(grab.Valor(0), 1.0);
    ASSERT_TRUE(entrada_->Aceptar(SEXO, "2").aceptado);
    EXPECT_GT(grab.Valor(0), 40000.0);
}

TEST_F(EntradaTest, PastedCellsRunTheChecksButNotTheJumps) {
    ASSERT_TRUE(E().AnadirControl(EDAD, "EDAD>90", true, "Edad excesiva", 0));
    // Typed through Aceptar, TRABAJA 2 would lead to FIN and put a dash in SECTOR; pasted, it
    // leaves SECTOR at 2 and names it as the next variable.
    TResultadoEntrada r = entrada_->Pegar(0, TRABAJA, "2");
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(E().LeerValor(0, SECTOR), "2");
    EXPECT_EQ(r.siguiente, SECTOR);
    r = entrada_->Pegar(1, EDAD, "99");
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(r.motivo, "Edad excesiva");
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(EntradaTest, DoubleEntryAsksBeforeReplacingADifferentValue) {
    entrada_->SetVerificando(true);
    entrada_->IniciarRegistro(0);
    TResultadoEntrada r = entrada_->Verificar(EDAD, "30");
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.siguiente, MARCAS);
    EXPECT_TRUE(entrada_->Verificada(EDAD));
    EXPECT_FALSE(entrada_->Verificada(SEXO));
    EXPECT_TRUE(shell_.Avisos().empty());

    shell_.AgregarRespuesta(kRespuestaNo);
    r = entrada_->Verificar(SEXO, "2");
    // Answering no still counts as accepted: the stored 1 stays and only the discrepancy is
    // counted.
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(E().LeerValor(0, SEXO), "1");
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Verificación de datos");
    EXPECT_EQ(shell_.Avisos()[0].texto, "El valor tecleado no coincide con el grabado.\rValor grabado: 1\r"
                                        "Valor tecleado: 2\r¿Desea sustituir el valor grabado?");
    EXPECT_EQ(entrada_->Discrepancias(), 1);
    EXPECT_FALSE(E().Modificado);

    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(entrada_->Verificar(SEXO, "2").aceptado);
    EXPECT_EQ(E().LeerValor(0, SEXO), "2");
    EXPECT_EQ(entrada_->Discrepancias(), 2);

    EXPECT_FALSE(entrada_->Verificar(SEXO, "9").aceptado);
    EXPECT_EQ(E().LeerValor(0, SEXO), "2");
    // A new record has nothing stored to compare with, so verification refuses the value and adds
    // no record.
    entrada_->IniciarRegistro(E().NumRegistros());
    EXPECT_FALSE(entrada_->Verificar(SEXO, "1").aceptado);
    EXPECT_EQ(E().NumRegistros(), 2);
}

TEST_F(EntradaTest, VerificationShowsTheStoredDataByTheFirstStudysOption) {
    EXPECT_FALSE(entrada_->MostrarOriginal());
    // The entry object already exists when the option changes, so MostrarOriginal must not rely on
    // a copy taken at construction.
    CurrentWorkspace().PrimerEstudio->Opciones.MosDadesOr = 1;
    EXPECT_TRUE(entrada_->MostrarOriginal());
}

}  // namespace
