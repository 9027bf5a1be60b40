// Debugging the study against its entry rules: the settings text (with the
// mode, and without it in older files), the report of a study with jumps,
// filters and checks, its repair in each mode, the clean study and the
// refusals.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "study/ComprobacionDatos.h"
#include "transform/DepurarFich.h"

namespace {

// Runs the check on a small study whose faults are known beforehand. Estudio builds it, and
// Aceptar stands in for the report window: it captures the lines and lets a test mark or repair
// while the report is alive.
class DepurarFich : public TransformPrueba {
protected:
    // P1..P4 numeric; a jump from P1 to P4 when P1=9 and a refusing check on P4.
    void Estudio() {
        for (const char* n : {"P1", "P2", "P3", "P4"}) Variable(n, 3);
        // Record 1 is clean. Record 2 jumps with P1=9 yet answers P2, and its P4 of 7 meets the
        // refusing check. Record 3 also jumps but leaves a dash in P4, where the jump lands.
        Valores(0, {"1", "9", "9"});
        Valores(1, {"1", "2", "-"});
        Valores(2, {"1", "-", "-"});
        Valores(3, {"1", "7", "-"});
        ASSERT_TRUE(E().AnadirSalto(0, "P4", "P1=9", true, "salta"));
        ASSERT_TRUE(E().AnadirControl(3, "P4>5", true, "alto", 0));
    }
    // The report the accept shows, or none when it showed none.
    std::vector<std::string> Aceptar(TDepurarFich& d, const std::function<void(TInformeDepuracion&)>& hacer = {}) {
        std::vector<std::string> lineas;
        // The lines are copied before the test's own step runs, because a repair changes them. The
        // callback refers to locals of this function, so it is valid only during this accept.
        d.MostrarInforme = [&](TInformeDepuracion& informe) {
            lineas = informe.Lineas();
            if (hacer) hacer(informe);
        };
        EXPECT_TRUE(d.Aceptar());
        return lineas;
    }
};

TEST_F(DepurarFich, TheSettingsTextKeepsTheModeAndOlderTextsReadAsTheDirectMode) {
    Estudio();
    TDepurarFich d;
    d.Anadir("P1");
    d.Anadir("P4");
    // Adding P1 again changes nothing: the text lists it once.
    d.Anadir("P1");
    d.Modo = kDepurarInverso;
    EXPECT_EQ(d.Texto(), "Depurar Fichero\n\nVariables de columnas\nP1\nP4\n\nMODO=2\n");

    TDepurarFich leido;
    LectorParametros l;
    l.AbrirTexto(d.Texto());
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Variables, (std::vector<std::string>{"P1", "P4"}));
    EXPECT_EQ(leido.Modo, kDepurarInverso);

    // Set to inverse beforehand, so that finding the direct mode afterwards proves that a text
    // without the mode line resets it.
    leido.Modo = kDepurarInverso;
    // NADA stands under the rows heading, yet it is looked up and reported as a column variable,
    // while the heading itself raises no notice.
    l.AbrirTexto("Depurar Fichero\n\nVariables de columnas\nP2\nVariables de filas\nNADA\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Variables, (std::vector<std::string>{"P2"}));
    EXPECT_EQ(leido.Modo, kDepurarDirecto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Depurar fichero|No se ha encontrado la variable de columna NADA"}));
}

TEST_F(DepurarFich, ATextOfAnotherDialogOrWithoutItsSectionLoadsNothing) {
    Estudio();
    struct Caso {
        const char* texto;
        const char* error;
    };
    // The second text has the right title but lacks the columns heading, so P1 is not taken as a
    // variable.
    const std::vector<Caso> casos = {
        {"Cleanup\n\n2\nP1\tP1=1\n", "Depurar fichero|El fichero no contiene información de normalización"},
        {"Depurar Fichero\n\nP1\n", "Depurar fichero|No se encuentran las variables de columnas"},
    };
    for (const Caso& c : casos) {
        TDepurarFich d;
        LectorParametros l;
        l.AbrirTexto(c.texto);
        EXPECT_FALSE(d.Leer(l)) << c.texto;
        EXPECT_TRUE(d.Variables.empty()) << c.texto;
        EXPECT_EQ(Errores().back(), c.error);
    }
}

TEST_F(DepurarFich, EachModeReportsAndRepairsWithItsMark) {
    struct Caso {
        const char* nombre;
        int modo;
        std::vector<std::string> lineas;
        std::vector<std::vector<std::string>> despues;  // P2..P4 after repairing everything
    };
    // The direct mode turns the skipped answer of P2 into a dash and the refused 7 of P4 into an
    // ampersand. Without checks the 7 stays. The inverse mode reports just the dash of record 3 in
    // P4 and puts an ampersand there.
    const std::vector<Caso> casos = {
        {"direct",
         kDepurarDirecto,
         {"2\tP1\tSalto\t1\tsalta\tP2\t2", "2\tP4\tControl\t1\talto\tP4\t7"},
         {{"1", "-", "-"}, {"1", "-", "-"}, {"1", "&", "-"}}},
        {"without checks", kDepurarSinControles, {"2\tP1\tSalto\t1\tsalta\tP2\t2"},
         {{"1", "-", "-"}, {"1", "-", "-"}, {"1", "7", "-"}}},
        {"inverse", kDepurarInverso, {"3\tP4\tFiltro\t \t\tP4\t-"},
         {{"1", "2", "-"}, {"1", "-", "-"}, {"1", "7", "&"}}},
    };
    for (const Caso& c : casos) {
        Estudio();
        TDepurarFich d;
        for (const char* v : {"P1", "P2", "P3", "P4"}) d.Anadir(v);
        d.Modo = c.modo;
        // Stays at -1 if the report is never shown, which the count below would reveal.
        int corregidos = -1;
        EXPECT_EQ(Aceptar(d, [&](TInformeDepuracion& i) { corregidos = i.Reparar(); }), c.lineas) << c.nombre;
        EXPECT_EQ(corregidos, static_cast<int>(c.lineas.size())) << c.nombre;
        for (int v = 1; v <= 3; ++v) EXPECT_EQ(Columna(v), c.despues[static_cast<std::size_t>(v - 1)]) << c.nombre;
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
                  "Depurar|" + std::to_string(c.lineas.size()) + " campos corregidos");
        // Estudio writes its values and rules at indexes 0 to 3, so the next mode needs an empty
        // study.
        CrearEstudio();
    }
}

TEST_F(DepurarFich, AReplayOfAnInverseCheckRepairsWithTheAmpersand) {
    Estudio();
    TDepurarFich d;
    d.Anadir("P4");
    d.Modo = kDepurarInverso;
    const std::string fichero = d.GuardarInformacion(Ruta("inverso.txt"));
    ASSERT_FALSE(fichero.empty());
    // The mode reaches the second object through the file alone. Had it been read as direct, the
    // dash of record 3 would have stayed.
    TDepurarFich replay;
    ASSERT_TRUE(replay.AbrirInformacion(fichero));
    Aceptar(replay, [](TInformeDepuracion& i) { i.Reparar(); });
    EXPECT_EQ(LeerValor(2, 3), "&");
}

TEST_F(DepurarFich, TheReportMarksEveryRowShowsExtrasAndRepairsOnlyTheMarkedOnes) {
    Estudio();
    TDepurarFich d;
    d.Anadir("P1");
    d.Anadir("P4");
    Aceptar(d, [&](TInformeDepuracion& i) {
        // NADA does not exist and adds no column. The nine columns are the seven fields of a line,
        // the repair mark and P3.
        i.FijarExtras({"P3", "NADA"});
        CeldasRejilla c = i.Rellenar();
        ASSERT_EQ(c.Columnas(), 9);
        // One heading row and two lines. Cells are addressed by column first and then row.
        ASSERT_EQ(c.Filas(), 3);
        EXPECT_EQ(c.Celda(7, 0), "Reparar");
        EXPECT_EQ(c.Celda(8, 0), "P3");
        EXPECT_EQ(c.Celda(2, 1), "Salto");
        EXPECT_EQ(c.Celda(6, 2), "7");
        EXPECT_EQ(c.Celda(7, 2), "X");
        EXPECT_EQ(c.Celda(8, 2), "-");
        i.Alternar(1);
        i.Alternar(0);
        EXPECT_FALSE(i.Marcada(0));
        EXPECT_EQ(i.Reparar(), 1);
        EXPECT_EQ(i.Lineas(), (std::vector<std::string>{"2\tP1\tSalto\t1\tsalta\tP2\t2"}));
        c = i.Rellenar();
        // The line left over is marked again after the repair, so it has to be unmarked once more
        // for the next repair to correct nothing.
        EXPECT_EQ(c.Celda(7, 1), "X");
        i.Alternar(1);
        EXPECT_EQ(i.Reparar(), 0);
    });
    EXPECT_EQ(LeerValor(1, 1), "2");
    EXPECT_EQ(LeerValor(1, 3), "&");
    // No notice of corrected fields follows a repair that leaves lines in the report, unlike the
    // complete repairs of the mode test.
    EXPECT_TRUE(Avisos(TipoAviso::Informacion).empty());
}

TEST_F(DepurarFich, ACleanStudySaysSoAndTheAcceptLeavesItsHistoryEntry) {
    Estudio();
    TDepurarFich d;
    // The study does have faults, one of them in P2 itself, but that one comes from the jump of
    // P1. With P2 alone in the list no rule applies.
    d.Anadir("P2");
    bool informe = false;
    d.MostrarInforme = [&](TInformeDepuracion&) { informe = true; };
    ASSERT_TRUE(d.Aceptar());
    EXPECT_FALSE(informe);
    EXPECT_EQ(Avisos(TipoAviso::Informacion), (std::vector<std::string>{"Depurar|Estudio correctamente depurado"}));
    const auto acciones = historico_->Acciones();
    ASSERT_EQ(acciones.size(), 1U);
    EXPECT_EQ(acciones[0].codigo, 8);
}

TEST_F(DepurarFich, WithoutVariablesOrActiveRecordsNothingIsChecked) {
    Estudio();
    TDepurarFich d;
    EXPECT_FALSE(d.Aceptar());
    d.Anadir("P1");
    // The list is checked before the records, so the first refusal came from the empty list. The
    // marks are changed one by one, and the recount brings the number of active records up to
    // date.
    for (int r = 0; r < NumRegistros(); ++r) MarcarSeleccionado(r, false);
    E().RecontarSeleccionados();
    EXPECT_FALSE(d.Aceptar());
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Normalizar|Debe definir variables a analizar",
                                                   "Depurar fichero|No hay registros de datos activos"}));
    EXPECT_TRUE(historico_->Acciones().empty());
}

}  // namespace
