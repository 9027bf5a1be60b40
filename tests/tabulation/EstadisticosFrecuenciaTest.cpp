// The cell statistics picker of frequency tables and the column pairs of the
// t-test: their rules, labels and settings texts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"
#include "tabulation/EstadisticosFrecuencia.h"
#include "tabulation/ParesColumnas.h"

namespace {

// Checks two small editors, the set of cell statistics of frequency tables and the list of column
// pairs of the t-test, through their in-memory state and the text each can write and read back.
// Statistics are bits combined in one number, while pairs are two parallel integer lists owned by
// the caller. Reading a text of another kind leaves the state as it was and reports the file name
// through the shell.
TEST(EstadisticosFrecuencia, ButtonsAloneOrCombined) {
    TEstadisticosFrecuencia e(0, 0, false);
    EXPECT_EQ(e.Conjunto(), kFrecAbs) << "an empty set shows Abs";
    e.Pulsar(kFrecPorVer, true);
    EXPECT_EQ(e.Conjunto(), kFrecPorVer) << "alone, a button replaces the set";
    e.Pulsar(kFrecPorVer, false);
    EXPECT_EQ(e.Conjunto(), kFrecPorVer) << "alone, the set never empties";
    e.MarcarCombinar(true);
    e.Pulsar(kFrecAbs, true);
    e.Pulsar(kFrecPorTot, true);
    // The three statistics add up to 21 = 16 + 4 + 1, one bit each.
    EXPECT_EQ(e.Conjunto(), 21);
    EXPECT_EQ(e.Texto(), "Estadisticos de frecuencia\nCombinar\nABS+ VER+ TOT\n");
    e.Pulsar(kFrecAbs, false);
    e.Pulsar(kFrecResNormalizados, true);
    e.MarcarCombinar(false);
    EXPECT_EQ(e.Conjunto(), kFrecPorVer) << "the first in canonical order stays";
    // Turning combining off narrows the active set to one statistic, but the three chosen before
    // stay in Recordado.
    EXPECT_EQ(e.Recordado(), kFrecPorVer | kFrecPorTot | kFrecResNormalizados);
    EXPECT_TRUE(e.Cambiado());

    for (std::uint16_t solo : {static_cast<std::uint16_t>(kFrecResCorregidos), static_cast<std::uint16_t>(kFrecPorTot)}) {
        TEstadisticosFrecuencia c(solo, 0, true);
        // Accepting with a single statistic drops the combine mark, since there is nothing to
        // combine.
        c.Aceptar();
        EXPECT_FALSE(c.Combinar()) << solo;
    }
}

TEST(EstadisticosFrecuencia, TextsReadBackKeywordByKeyword) {
    ScopedWorkspace ws;
    RecordingShell shell;
    ScopedShell instalado(shell);
    struct Caso {
        const char* texto;
        std::uint16_t conjunto;
        bool combinar;
    };
    // The second filled line is "Combinar" or "#", and just one line of statistics is read after
    // it, so VER in the third case is ignored. Keywords match whole, which keeps RN and RC apart
    // from R; spaces around "+" do not matter and the unknown NADA is skipped.
    for (const Caso& c : {Caso{"Estadisticos de frecuencia\n#\nRN\n", kFrecResNormalizados, false},
                          Caso{"Estadisticos de frecuencia\n#\nR\n", kFrecResiduos, false},
                          Caso{"Estadisticos de frecuencia\n\nCombinar\n\nABS+ RC\nVER\n", kFrecAbs | kFrecResCorregidos, true},
                          Caso{"Estadisticos de frecuencia\nCombinar\nABS +CHISQ+ NADA + FE\n",
                               kFrecAbs | kFrecIndJhi | kFrecEsperada, true}}) {
        // The object starts with another set and the opposite combine mark, so a value that the
        // text failed to replace would show.
        TEstadisticosFrecuencia e(kFrecPorHor, 0, !c.combinar);
        ASSERT_TRUE(e.LeerTexto(c.texto, "e.txt")) << c.texto;
        EXPECT_EQ(e.Conjunto(), c.conjunto) << c.texto;
        EXPECT_EQ(e.Combinar(), c.combinar) << c.texto;
    }
    TEstadisticosFrecuencia e(kFrecPorHor, 0, false);
    EXPECT_FALSE(e.LeerTexto("Tabulación nueva\n#\nABS\n", "otro.txt"));
    EXPECT_EQ(e.Conjunto(), kFrecPorHor);
    ASSERT_EQ(shell.Avisos().size(), 1u);
    EXPECT_EQ(shell.Avisos()[0].texto, "El archivo otro.txt no contiene información de tabulación");
}

TEST(EstadisticosFrecuencia, SavingNeverOverwritesAndAddsTxtOnlyWhenMissing) {
    ScopedWorkspace ws;
    RecordingShell shell;
    ScopedShell instalado(shell);
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a pointer to a literal.
    char plantilla[] = "/tmp/estfrec-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    const std::string carpeta = plantilla;
    TEstadisticosFrecuencia e(kFrecAbs, 0, false);
    EXPECT_EQ(e.Guardar(carpeta + "/stat"), carpeta + "/stat.txt");
    EXPECT_EQ(e.Guardar(carpeta + "/stat.txt"), carpeta + "/stat001.txt");
    EXPECT_EQ(e.Guardar(carpeta + "/stat.txt"), carpeta + "/stat002.txt");
    std::string escrito;
    ASSERT_TRUE(files::ReadWholeFile(carpeta + "/stat001.txt", escrito));
    EXPECT_EQ(escrito, e.Texto());
    std::filesystem::remove_all(carpeta);
}

// A label is the letter of index % 26 followed by index / 26 when that is not zero: 51 gives Z and
// 1, 52 gives A and 2.
TEST(ParesColumnas, LabelsPairsAndTheirText) {
    ScopedWorkspace ws;
    RecordingShell shell;
    ScopedShell instalado(shell);
    EXPECT_EQ(EtiquetaColumna(0), "A");
    EXPECT_EQ(EtiquetaColumna(26), "A1");
    EXPECT_EQ(EtiquetaColumna(51), "Z1");
    EXPECT_EQ(EtiquetaColumna(52), "A2");
    TIntegerList primeras, segundas;
    TParesColumnas p(primeras, segundas, 30);
    p.Combinar({0, 1, 2});
    EXPECT_EQ(p.Etiquetas(), (std::vector<std::string>{"AB", "BA", "AC", "CA", "BC", "CB"}));
    p.Combinar({1, 0});
    EXPECT_EQ(p.NumPares(), 6) << "combining twice adds nothing";
    // Positions refer to the list as it stood before the call: 1 is BA and 4 is BC. If 1 were
    // removed first and the rest renumbered, 4 would hit CB instead.
    p.Eliminar({1, 4});
    EXPECT_EQ(p.Etiquetas(), (std::vector<std::string>{"AB", "AC", "CA", "CB"}));
    EXPECT_EQ(primeras.Items(), (std::vector<int>{0, 0, 2, 2}));
    EXPECT_EQ(segundas.Items(), (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(p.Texto(), "Test t-Student columna\n4\n0\n1\n0\n2\n2\n0\n2\n1\n");

    // Reading replaces the list and keeps the order of the file. With 30 columns the highest index
    // is 29, so B1D1 (27, 29) just fits.
    ASSERT_TRUE(p.LeerTexto("Test t-Student columna\n3\n27\n29\n3\n12\n1\n2\n", "p.txt"));
    EXPECT_EQ(p.Etiquetas(), (std::vector<std::string>{"B1D1", "DM", "BC"}));
    TIntegerList p2, s2;
    TParesColumnas diez(p2, s2, 10);
    ASSERT_TRUE(diez.LeerTexto(p.Texto(), "p.txt"));
    // A pair goes if either column is out of range: in DM, 3 fits in ten columns but 12 does not.
    EXPECT_EQ(diez.Etiquetas(), std::vector<std::string>{"BC"}) << "pairs beyond the columns are dropped";
    EXPECT_FALSE(diez.LeerTexto("Grupos de cálculo\n", "g.txt"));
    EXPECT_EQ(diez.NumPares(), 1);
    EXPECT_EQ(shell.Avisos().back().texto, "El archivo g.txt no contiene información de tabulación");
}

}  // namespace
