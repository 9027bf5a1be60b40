// The k-means dialog without its window: the settings text and its reader,
// the checks in their order, the cases of a pass (visit numbers as labels,
// code columns), runs with intermediate solutions and membership variables,
// and the user's centres asked for, refused when one is no number. Then the
// grid of the starting centres: its moves, copy and paste.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "PruebaDialogos.h"
#include "SalidaPrueba.h"
#include "multivariate/ClustKIni.h"
#include "multivariate/ClusterK.h"
#include "stats/PasadasGruposCalculo.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

// Small study of six records whose X and NOTA form two far-apart clumps, near 0 and near 10, so
// the split into two clusters can be foreseen by hand. The third record has a special answer in X
// and is the one a pass has to leave out.
class ClusterK : public ::testing::Test {
protected:
    // Each record lists its fields in the order the variables are declared: X, NOTA, ZONA. The
    // checks further down name X and NOTA by the plain indices 0 and 1, so a variable declared
    // before them would shift those cases.
    void SetUp() override {
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("NOTA", 4);
        zona_ = p_.Categorica("ZONA", 2);
        p_.Registros({{"0", "0", "1"}, {"1", "1", "2"}, {"-", "0", "1"}, {"10", "9", "2"}, {"11", "10", "1"},
                      {"12", "11", "2"}});
    }
    // The settings not touched here keep the dialog's defaults. The test of the user's centres
    // relies on that: it sets no number of clusters and expects to be asked for 2.
    TClusterK Dialogo() const {
        TClusterK d;
        d.Variables = {x_, y_};
        return d;
    }
    // Takes the notices said since the last call. The loops below depend on each call starting
    // afresh, since they compare the whole list with a single notice every time round.
    std::vector<std::string> Avisos() { return AvisosDichos(p_.Shell()); }

    EstudioPrueba p_;
    int x_ = -1, y_ = -1, zona_ = -1;
};

TEST_F(ClusterK, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TClusterK d = Dialogo();
    d.Metodo = 2;
    d.Distancia = 1;
    d.Valores = 1;
    d.SpinCluster = 3;
    d.SpinIter = 20;
    d.CheckDens = true;
    d.CheckVar = false;
    d.VarID = "ZONA";
    // After the variables and a blank line come the numbers, one to a line: Metodo 2, Distancia 1,
    // Valores 1, SpinCluster 3, SpinIter 20 and CheckDens 1, then three flags at 0. The reader
    // goes by position, so changing the order here breaks texts already saved.
    const std::string texto = "Cluster K-Means\n\nVariables de columnas\nX\nNOTA\n\n2\n1\n1\n3\n20\n1\n0\n0\n0\n";
    EXPECT_EQ(d.Texto(), texto);
    TClusterK leido;
    ASSERT_TRUE(LeerTexto(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(leido.VarID, "") << "the identification variable is not in the text";
    // Read into the dialog that already holds X and NOTA: the list is replaced, not added to. The
    // unknown PESO is skipped with a notice while the reading goes on and succeeds, which leaves
    // NOTA alone.
    ASSERT_TRUE(LeerTexto(leido, "Cluster K-Means\n\nVariables de columnas\nPESO\nNOTA\n\n0\n0\n0\n2\n90\n0\n1\n1\n1\n"));
    EXPECT_EQ(leido.Variables, (std::vector<int>{y_}));
    EXPECT_TRUE(leido.CheckMosEle && leido.CheckVar && leido.CheckMen && !leido.CheckDens);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna PESO"}));
    struct Caso {
        const char* texto;
        const char* aviso;
    };
    // Each text fails one step later than the one before: the title, the heading of the variables,
    // then a number. In the last, 0 is accepted as Metodo and "dos" stands where Distancia is
    // expected.
    const Caso casos[] = {
        {"Cluster jerárquico\n", "El fichero no contiene información del cluster"},
        {"Cluster K-Means\n\nX\n", "No se encuentran las variables de columnas"},
        {"Cluster K-Means\n\nVariables de columnas\nX\n\n0\ndos\n", "'dos' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(LeerTexto(leido, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso})) << c.texto;
    }
}

TEST_F(ClusterK, TheChecksRefuseInTheirOrder) {
    struct Caso {
        std::vector<int> variables;
        std::string id;
        int K;
        int metodo;
        bool dens;
        std::string aviso;
    };
    const std::vector<int> dos{0, 1};
    // Limits are tried on both sides: 100 variables pass and 101 do not; with six records K may be
    // 6 but not 1 or 7. The same index repeated a hundred times is accepted, so duplicates are not
    // refused. The last two rows both use K = 6 and CheckDens, and differ in the outcome because
    // method 4 takes the user's centres and method 3 does not.
    const Caso casos[] = {
        {{0}, "", 2, 0, false, "Debe definir al menos 2 variables a analizar"},
        {std::vector<int>(101, 0), "", 2, 0, false, "Máximo número de variables a analizar 100"},
        {std::vector<int>(100, 0), "", 2, 0, false, ""},
        {dos, "CODIGO", 2, 0, false, "La variable identificación del cluster no existe"},
        {dos, "", 1, 0, false, "El número de clusters ha de estar entre 2 y el de registros seleccionados"},
        {dos, "", 7, 0, false, "El número de clusters ha de estar entre 2 y el de registros seleccionados"},
        {dos, "", 6, 4, true, "Con los centros del usuario no se pueden seleccionar los K más numerosos"},
        {dos, "ZONA", 6, 3, true, ""},
    };
    for (const Caso& c : casos) {
        TClusterK d;
        d.Variables = c.variables;
        d.VarID = c.id;
        d.SpinCluster = c.K;
        d.Metodo = c.metodo;
        d.CheckDens = c.dens;
        // Validar returns a value when it refuses, so an empty optional means the settings pass.
        EXPECT_EQ(d.Validar().has_value(), !c.aviso.empty()) << c.aviso;
        EXPECT_EQ(Avisos(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
    }
    // The highest NOTA is 11, so nothing is selected. K = 2 would also be out of range for zero
    // records, yet the single notice is about the missing records: that check comes before the one
    // on K.
    p_.Seleccionar("NOTA > 20");
    TClusterK d = Dialogo();
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No hay registros de datos activos"}));
}

TEST_F(ClusterK, ACaseIsAKeptRecordLabelledByItsVisitOrItsIdentification) {
    TClusterK d = Dialogo();
    // ZONA is coded with two codes and so takes two columns, which with X makes p = 3.
    d.Variables = {x_, zona_};
    DatosClusterK datos;
    ASSERT_TRUE(d.ObtenerValores(PasadaGrupo(), datos));
    EXPECT_EQ(datos.n, 5);
    EXPECT_EQ(datos.p, 3);
    EXPECT_EQ(datos.columnas, (std::vector<std::string>{"X", "ZONA_1", "ZONA_2"}));
    EXPECT_EQ(datos.casos, (std::vector<std::string>{"1", "2", "4", "5", "6"})) << "the third record was dropped";
    // Labels count visited records from 1 while these indices count from 0. The dropped record
    // uses up its number: label 4 goes with index 3, although it is the third case.
    EXPECT_EQ(datos.registros, (std::vector<int>{0, 1, 3, 4, 5}));
    // Matrix positions count from 1. Case 3 is the fourth record, whose zone is 2, so its ZONA_2
    // column holds 1.
    EXPECT_EQ(datos.matriz->Leer(3, 3), 1.0);
    d.VarID = "NOTA";
    DatosClusterK nombrados;
    ASSERT_TRUE(d.ObtenerValores(PasadaGrupo(), nombrados));
    EXPECT_EQ(nombrados.casos, (std::vector<std::string>{"0", "1", "9", "10", "11"}));
    p_.Seleccionar("NOTA > 20");
    DatosClusterK ninguno;
    EXPECT_FALSE(Dialogo().ObtenerValores(PasadaGrupo(), ninguno));
}

TEST_F(ClusterK, IntermediateSolutionsRunFromTwoClustersEachWithItsVariable) {
    SalidaGrabada s;
    TClusterK d = Dialogo();
    // With CheckMen the run does not go straight to K = 3 but solves K = 2 first, and each
    // solution leaves a variable named after its K.
    d.SpinCluster = 3;
    d.CheckMen = true;
    d.Salida = &s;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(DiceLinea(s, "titulo Análisis cluster K-Means"));
    EXPECT_TRUE(DiceLinea(s, "texto Variables analizadas:              X           NOTA "));
    EXPECT_TRUE(DiceLinea(s, "subtitulo Análisis de 2 clusters"));
    EXPECT_TRUE(DiceLinea(s, "subtitulo Análisis de 3 clusters"));
    ASSERT_EQ(d.Creadas().size(), 2U);
    EXPECT_EQ(EstudioActual().NombreVariable(d.Creadas()[0]), "GRUPOS_2");
    EXPECT_EQ(EstudioActual().NombreVariable(d.Creadas()[1]), "GRUPOS_3");
    // Read by study record, not by case: the dropped third record stays blank instead of taking
    // the group of the next one.
    std::vector<std::string> grupos;
    for (int r = 0; r < 6; ++r) grupos.push_back(LeerValor(r, d.Creadas()[0]));
    EXPECT_EQ(grupos, (std::vector<std::string>{"1", "1", "", "2", "2", "2"}));
    EXPECT_EQ(s.BloquesAbiertos(), 0);
}

TEST_F(ClusterK, TheUsersCentresAreAskedForAndRefusedWhenNoNumber) {
    SalidaGrabada s;
    TClusterK d = Dialogo();
    d.Metodo = 4;
    d.CheckVar = false;
    d.Salida = &s;
    std::vector<std::string> pedidas;
    // The callback receives the matrix columns and K, and answers with one row of texts for each
    // centre, its fields in the order of the columns.
    d.PedirCentros = [&](const std::vector<std::string>& columnas, int K) {
        pedidas = columnas;
        EXPECT_EQ(K, 2);
        return std::optional(std::vector<std::vector<std::string>>{{"11", "10"}, {"0,5", "0"}});
    };
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(pedidas, (std::vector<std::string>{"X", "NOTA"}));
    const std::vector<std::string> iniciales = TablaGrabada(s, "Clusters iniciales");
    ASSERT_EQ(iniciales.size(), 3U);
    // Row 0 is the heading, so index 2 is the second cluster. Its "0,5" was read with a decimal
    // comma and is printed with five decimals.
    EXPECT_EQ(iniciales[2], "2|0,50000|0,00000");
    d.PedirCentros = [](const std::vector<std::string>&, int) {
        return std::optional(std::vector<std::vector<std::string>>{{"11", "diez"}, {"0", "0"}});
    };
    SalidaGrabada t;
    d.Salida = &t;
    EXPECT_FALSE(d.Aceptar());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Valor incorrecto diez"}));
    // The centres are read before anything is written, so a refusal leaves no half-made report
    // behind.
    EXPECT_TRUE(t.Lineas().empty());
}

TEST(CentrosKMeans, MovesWrapAtTheRowEndsAndStayWithinTheRows) {
    struct Caso {
        CeldaCentros desde;
        int dx, dy;
        CeldaCentros hasta;
    };
    // Cells are given as column, row, on 3 columns and 4 rows that count from 1. Stepping right
    // from column 3 of row 2 lands on column 1 of row 3; from the last row it still wraps to
    // column 1 but stays on row 4. Up and down stop at the edges.
    const Caso casos[] = {
        {{3, 2}, 1, 0, {1, 3}}, {{1, 3}, -1, 0, {3, 2}}, {{2, 1}, 0, -1, {2, 1}},
        {{2, 4}, 0, 1, {2, 4}}, {{3, 4}, 1, 0, {1, 4}}, {{2, 2}, 0, 1, {2, 3}},
    };
    for (const Caso& c : casos) {
        const CeldaCentros r = MoverCeldaCentros(c.desde, c.dx, c.dy, 3, 4);
        EXPECT_EQ(r.columna, c.hasta.columna) << c.desde.columna << "," << c.desde.fila;
        EXPECT_EQ(r.fila, c.hasta.fila) << c.desde.columna << "," << c.desde.fila;
    }
}

TEST(CentrosKMeans, CopyAndPasteCarryTabSeparatedRowsAndKeepKCentres) {
    CeldasRejilla c = RejillaCentros({"A", "B", "C"}, 4);
    EXPECT_EQ(TextosCentros(c), (std::vector<std::vector<std::string>>(4, {"0", "0", "0"})));
    // Each cell holds ten times its row plus its column, so 23 is row 2, column 3, and any row can
    // be recognised after it moves.
    for (int f = 1; f <= 4; ++f)
        for (int j = 1; j <= 3; ++j) c.PonerCelda(j, f, std::to_string(10 * f + j));
    EXPECT_EQ(CopiarCentros(c, 1, 2), "11\t12\t13\r\n21\t22\t23\r\n");
    // Two lines at row 1: the old rows move down two and the last two are lost.
    auto pegado = PegarCentros(c, "11\t12\t13\r\n21\t22\t23\r\n", 1, 1, 1);
    ASSERT_TRUE(pegado);
    // Old rows pushed off the end do not count as trimmed.
    EXPECT_FALSE(pegado->recortado);
    EXPECT_EQ(TextosCentros(pegado->celdas),
              (std::vector<std::vector<std::string>>{{"11", "12", "13"}, {"21", "22", "23"}, {"11", "12", "13"},
                                                     {"21", "22", "23"}}));
    // Column 0 numbers the centres and still reads 1 to 4 in place after the rows have moved.
    EXPECT_EQ(pegado->celdas.Celda(0, 4), "4");
    // Three lines at row K - 1: only two are kept; a line of more fields is cut, a short one filled with 0.
    pegado = PegarCentros(c, "1\t2\t3\t4\r\n5\r\n6\t6\t6\r\n", 3, 3, 3);
    ASSERT_TRUE(pegado);
    EXPECT_TRUE(pegado->recortado);
    EXPECT_EQ(TextosCentros(pegado->celdas)[2], (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(TextosCentros(pegado->celdas)[3], (std::vector<std::string>{"5", "0", "0"}));
    // Four centres plus the heading row: a paste does not change the size of the grid.
    EXPECT_EQ(pegado->celdas.Filas(), 5);
    // Rows 1..3 selected: they go first, the pasted line takes their place and the rest fill with 0.
    pegado = PegarCentros(c, "7\t7\t7\n", 1, 1, 3);
    ASSERT_TRUE(pegado);
    EXPECT_EQ(TextosCentros(pegado->celdas),
              (std::vector<std::vector<std::string>>{{"7", "7", "7"}, {"41", "42", "43"}, {"0", "0", "0"},
                                                     {"0", "0", "0"}}));
    EXPECT_FALSE(PegarCentros(c, "", 1, 1, 1));
}

}  // namespace
