/*
 * Checks the free routines that carry messages, questions, help, progress and result windows to
 * whichever shell is installed. ScopedShell installs a RecordingShell, the test calls the
 * routines, and the recorder's lists show what arrived and in what order. With no shell installed,
 * a silent one takes the calls and answers No. The progress bar, help context, busy flag and
 * exclusion list belong to the whole process, so the fixture resets them after each test.
 */
#include "shell/ShellServices.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "shell/RecordingShell.h"

namespace {

class ShellServicesTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so ending a bar left open still reaches the recorder.
    // Without these resets a test would inherit the state of the one before.
    void TearDown() override {
        TformBarPro::Terminar();
        FijarContextoAyuda(0);
        FijarProgramaOcupado(false);
        ListaExclusion().Clear();
    }

    RecordingShell shell;
    // Declared after shell on purpose: members are destroyed in reverse order, so the recorder is
    // uninstalled before it goes away.
    ScopedShell instalado{shell};
};

TEST_F(ShellServicesTest, MessagesReachTheInstalledShellWithKindCaptionAndText) {
    MostrarError("Fichero incorrecto", "Abrir");
    MostrarMensaje("Proceso terminado", "Información");
    AvisarErrorNumero(2002);

    ASSERT_EQ(shell.Avisos().size(), 3u);
    EXPECT_EQ(shell.Avisos()[0].tipo, TipoAviso::Error);
    EXPECT_EQ(shell.Avisos()[0].titulo, "Abrir");
    EXPECT_EQ(shell.Avisos()[0].texto, "Fichero incorrecto");
    EXPECT_EQ(shell.Avisos()[1].tipo, TipoAviso::Informacion);
    EXPECT_EQ(shell.Avisos()[1].titulo, "Información");
    EXPECT_EQ(shell.Avisos()[2].tipo, TipoAviso::Pitido);
    // The number, a colon and two blanks, with nothing after them because 2002 is not below one
    // thousand.
    EXPECT_EQ(shell.Avisos()[2].texto, "2002:  ");
}

TEST_F(ShellServicesTest, QuestionsFollowTheScriptThenTheDefaultAnswer) {
    // Scripted answers are used up in order, one per question. The fourth question finds the
    // script empty and gets the default, No (7), until FijarRespuestaPorDefecto changes it to Yes
    // (6).
    shell.AgregarRespuesta(kRespuestaSi);
    shell.AgregarRespuesta(kRespuestaNo);
    shell.AgregarRespuesta(kRespuestaSi);

    EXPECT_EQ(Preguntar("¿Continuar?", "Q1"), 6);
    EXPECT_EQ(PreguntarNo("¿Borrar?", "Q2"), 7);
    EXPECT_EQ(Preguntar("¿Guardar?", "Q3"), 6);
    EXPECT_EQ(shell.RespuestasPendientes(), 0u);
    EXPECT_EQ(Preguntar("¿Otra?", "Q4"), 7);
    shell.FijarRespuestaPorDefecto(kRespuestaSi);
    EXPECT_EQ(Preguntar("¿Y esta?", "Q5"), 6);

    ASSERT_EQ(shell.Avisos().size(), 5u);
    EXPECT_EQ(shell.Avisos()[1].tipo, TipoAviso::Pregunta);
    EXPECT_EQ(shell.Avisos()[1].titulo, "Q2");
    EXPECT_EQ(shell.Avisos()[1].texto, "¿Borrar?");
    EXPECT_EQ(shell.Avisos()[1].respuesta, 7);
}

TEST_F(ShellServicesTest, CancelIsAnAnswerOnlyOfTheThreeButtonQuestion) {
    shell.AgregarRespuesta(kRespuestaCancelar);
    shell.AgregarRespuesta(kRespuestaCancelar);
    // An answer that no button gives. Like a cancel to a two-button question, it must come out as
    // No (7), so callers only see answers their question offers.
    shell.AgregarRespuesta(42);
    EXPECT_EQ(PreguntarCancelar("¿Guardar los cambios?", "Salir"), 2);
    EXPECT_EQ(Preguntar("¿Continuar?", "Q"), 7);
    EXPECT_EQ(PreguntarCancelar("¿Guardar?", "Q"), 7);
}

TEST(ShellServicesDefault, TheSilentShellSaysNothingAndAnswersNo) {
    RecordingShell shell;
    {
        ScopedShell instalado(shell);
        EXPECT_EQ(&ShellActual(), &shell);
    }
    // Leaving the block uninstalled the recorder; the calls below go to the silent shell and must
    // leave no trace in it.
    EXPECT_NE(&ShellActual(), &shell);
    EXPECT_EQ(Preguntar("¿Continuar?", "Q"), kRespuestaNo);
    EXPECT_EQ(PreguntarCancelar("¿Guardar?", "Q"), kRespuestaNo);
    MostrarError("nadie lo ve", "Error");
    EXPECT_TRUE(shell.Avisos().empty());
}

TEST(ShellServicesDefault, InstallingNullRestoresTheSilentShell) {
    RecordingShell shell;
    // InstalarShell hands back the shell it replaces, which lets the test put the earlier one back
    // at the end.
    ShellImplementation* antes = InstalarShell(&shell);
    EXPECT_EQ(InstalarShell(nullptr), &shell);
    MostrarMensaje("perdido", "T");
    EXPECT_TRUE(shell.Avisos().empty());
    InstalarShell(antes);
}

TEST(ShellServicesErrorNumber, SystemTextOnlyBelowOneThousand) {
    EXPECT_EQ(TextoErrorNumero(1019), "1019:  ");
    // 1000 is the first number without a system text.
    EXPECT_EQ(TextoErrorNumero(1000), "1000:  ");
    const std::string bajo = TextoErrorNumero(2);
    // The wording for error 2 depends on the system, so only the start is compared. That start is
    // 4 characters long, and a greater size proves that some text follows.
    EXPECT_EQ(bajo.rfind("2:  ", 0), 0u);
    EXPECT_GT(bajo.size(), 4u);
}

TEST_F(ShellServicesTest, HelpOpensTheContextUnderTheHourglass) {
    FijarContextoAyuda(1005);
    EXPECT_EQ(ContextoAyuda(), 1005);
    MostrarAyuda(ContextoAyuda());
    EXPECT_EQ(shell.Ayudas(), std::vector<int>{1005});
    // The hourglass goes on before the help opens and off afterwards.
    EXPECT_EQ(shell.Cursores(), (std::vector<bool>{true, false}));
    FijarContextoAyuda(0);
    EXPECT_EQ(ContextoAyuda(), 0);
}

TEST_F(ShellServicesTest, BusyFlagAndExclusionListAreProgramWide) {
    EXPECT_FALSE(ProgramaOcupado());
    FijarProgramaOcupado(true);
    EXPECT_TRUE(ProgramaOcupado());
    ListaExclusion().Anadir(3);
    // Position 0 means the first entry, which holds because the list starts empty.
    EXPECT_EQ(ListaExclusion().Posicion(3), 0);
}

// The bar rule: total, maximum, steps taken, position after them.
struct CasoBarra {
    int total;
    // Totals up to 1000 are their own maximum; in the larger ones tested the maximum is 300, so
    // that long jobs do not send a call for each step.
    int maximo;
    int pasos;
    // Steps divided by (total div maximum), rounded down and held at the maximum. For 3000 a
    // position takes 10 steps, so 29 steps give 2 and 30 give 3.
    int posicion;
};

// GoogleTest finds this by argument lookup and uses it to name the case in failure reports, so it
// must stay in the namespace of CasoBarra.
void PrintTo(const CasoBarra& c, std::ostream* os) {
    *os << "total " << c.total << ", " << c.pasos << " steps";
}

// The fixture supplies the recorder and the resets; WithParamInterface adds the parameter without
// bringing in a second Test base.
class BarraTest : public ShellServicesTest, public ::testing::WithParamInterface<CasoBarra> {};

TEST_P(BarraTest, MaximumAndPositionAfterSteps) {
    const CasoBarra c = GetParam();
    TformBarPro::Iniciar("Leyendo", c.total);
    EXPECT_TRUE(TformBarPro::Activa());
    EXPECT_EQ(TformBarPro::Maximo(), c.maximo);
    for (int i = 0; i < c.pasos; ++i) TformBarPro::Avanzar();
    EXPECT_EQ(TformBarPro::Posicion(), c.posicion);

    ASSERT_FALSE(shell.Progreso().empty());
    EXPECT_EQ(shell.Progreso().front().tipo, TipoProgreso::Iniciar);
    EXPECT_EQ(shell.Progreso().front().valor, c.maximo);
    // If no step moved the bar, the last call is still Iniciar, whose value is the maximum and not
    // a position. Total 1 with 0 steps is such a case, and counts as position 0.
    const int forwarded = shell.Progreso().back().tipo == TipoProgreso::Posicion ? shell.Progreso().back().valor : 0;
    EXPECT_EQ(forwarded, c.posicion);
    // Only changes are forwarded: one call per position moved.
    EXPECT_EQ(shell.Progreso().size(), 1u + static_cast<std::size_t>(c.posicion));
}

INSTANTIATE_TEST_SUITE_P(Totales, BarraTest,
                         ::testing::Values(CasoBarra{-5, 0, 3, 0},           // treated as 0
                                           CasoBarra{0, 0, 5, 0},            //
                                           CasoBarra{1, 1, 0, 0},            //
                                           CasoBarra{1, 1, 3, 1},            // never past the maximum
                                           CasoBarra{1000, 1000, 999, 999},  //
                                           CasoBarra{1001, 300, 5, 1},       // 1001 div 300 = 3 steps each
                                           CasoBarra{1001, 300, 1001, 300},  //
                                           CasoBarra{3000, 300, 29, 2},      // 10 steps each
                                           CasoBarra{3000, 300, 30, 3},      //
                                           CasoBarra{100000, 300, 333, 1},   // 333 steps each
                                           CasoBarra{100000, 300, 100000, 300}));

TEST_F(ShellServicesTest, TerminarFillsTheBarAndClearsTheDisplay) {
    int propietario = 0;
    TformBarPro::Iniciar(&propietario, "Grabando", 3000);
    // 3000 gives 10 steps a position, so 25 steps leave the bar at 2 and Terminar has to jump to
    // 300.
    for (int i = 0; i < 25; ++i) TformBarPro::Avanzar();
    TformBarPro::Terminar();

    EXPECT_EQ(shell.UltimoPropietario(), &propietario);
    // Guards the index size() - 2 below.
    ASSERT_GE(shell.Progreso().size(), 3u);
    const auto& ultimos = shell.Progreso();
    EXPECT_EQ(ultimos[ultimos.size() - 2].tipo, TipoProgreso::Posicion);
    EXPECT_EQ(ultimos[ultimos.size() - 2].valor, 300);
    EXPECT_EQ(ultimos.back().tipo, TipoProgreso::Terminar);
    EXPECT_EQ(shell.Cursores(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(TformBarPro::Activa());
    EXPECT_EQ(TformBarPro::Maximo(), 0);
    EXPECT_EQ(TformBarPro::Posicion(), 0);
}

// An interface whose progress display fails while it is being removed.
class ShellQueFalla : public RecordingShell {
public:
    // Terminar first fills the bar and then removes it, so a throw in each override tests both
    // points. Starting the bar uses the inherited recorder and succeeds.
    void ProgresoPosicion(int) override { throw std::runtime_error("barra"); }
    void ProgresoTerminar() override { throw std::runtime_error("cierre"); }
};

TEST(ShellServicesFailures, TerminarIgnoresFailuresAndStillEndsTheDisplay) {
    ShellQueFalla falla;
    ScopedShell instalado(falla);
    TformBarPro::Iniciar("Leyendo", 10);
    EXPECT_NO_THROW(TformBarPro::Terminar());
    // The state must be cleared even though both calls threw, or the program would believe a bar
    // is still showing.
    EXPECT_FALSE(TformBarPro::Activa());
    EXPECT_EQ(TformBarPro::Maximo(), 0);
}

TEST_F(ShellServicesTest, WithoutADisplayStepsAndEndDoNothing) {
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
    TformBarPro::MostrarMensaje("nada");
    EXPECT_TRUE(shell.Progreso().empty());
    EXPECT_TRUE(shell.Cursores().empty());
}

TEST_F(ShellServicesTest, ANewDisplayReplacesTheCurrentOne) {
    TformBarPro::Iniciar("Primero", 10);
    for (int i = 0; i < 7; ++i) TformBarPro::Avanzar();
    TformBarPro::Iniciar("Segundo", 2000);
    EXPECT_EQ(TformBarPro::Maximo(), 300);
    EXPECT_EQ(TformBarPro::Posicion(), 0);
    // 2000 div 300 is 6 steps a position, so exactly six are needed to reach 1. The 7 steps of the
    // first display must not count here.
    for (int i = 0; i < 6; ++i) TformBarPro::Avanzar();
    EXPECT_EQ(TformBarPro::Posicion(), 1);
    EXPECT_EQ(shell.Progreso().back().valor, 1);
}

TEST_F(ShellServicesTest, MessagesOfTheDisplayAreForwarded) {
    TformBarPro::Iniciar("Exportando", 4);
    TformBarPro::MostrarMensaje("Tabla 1");
    TformBarPro::MostrarSubmensaje("Hoja 2");
    ASSERT_EQ(shell.Progreso().size(), 3u);
    EXPECT_EQ(shell.Progreso()[0].texto, "Exportando");
    EXPECT_EQ(shell.Progreso()[1].tipo, TipoProgreso::Mensaje);
    EXPECT_EQ(shell.Progreso()[1].texto, "Tabla 1");
    EXPECT_EQ(shell.Progreso()[2].tipo, TipoProgreso::Submensaje);
    EXPECT_EQ(shell.Progreso()[2].texto, "Hoja 2");
}

// A result counted in and out by whoever holds it.
class ResultadoContado : public TResultadoVentana {
public:
    // Counts live objects in a variable of the test, which must outlive the object.
    explicit ResultadoContado(int& vivos) : vivos_(vivos) { ++vivos_; }
    ~ResultadoContado() override { --vivos_; }
    std::string ClaseVentana() const override { return "TformPrueba"; }
    std::string TituloResultado() const override { return "Tabla 1"; }
    void Retener() override { ++usos_; }
    // Deletes the object when the last holder lets go. The count starts at 0, so an object that
    // nobody retained is deleted by the first Soltar.
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

private:
    int& vivos_;
    int usos_ = 0;
};

TEST_F(ShellServicesTest, ResultWindowsAreRecordedAndLetGoOnlyByTheRecorder) {
    int vivos = 0;
    auto* resultado = new ResultadoContado(vivos);
    ASSERT_TRUE(MostrarVentanaResultado(*resultado));
    ASSERT_EQ(shell.Ventanas().size(), 1u);
    EXPECT_EQ(shell.Ventanas()[0].clase, "TformPrueba");
    EXPECT_EQ(shell.Ventanas()[0].titulo, "Tabla 1");
    EXPECT_EQ(vivos, 1);
    // The recorder was the only holder, so clearing its list takes the count from 1 to 0 and
    // destroys the result.
    shell.Limpiar();
    EXPECT_TRUE(shell.Ventanas().empty());
    EXPECT_EQ(vivos, 0);

    // A shell without windows refuses, and the caller keeps the result.
    ShellSilencioso mudo;
    ScopedShell otro(mudo);
    // Lives on the stack, so a shell that refuses it must not call Soltar: that would delete an
    // object that was never allocated with new.
    ResultadoContado propio(vivos);
    EXPECT_FALSE(MostrarVentanaResultado(propio));
    EXPECT_EQ(vivos, 1);
}

}  // namespace
