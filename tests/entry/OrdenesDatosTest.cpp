/*
 * Checks the commands that act on a study's stored records: how cells and the selection are shown,
 * moving to a record, locking, trial writes and pasting. The fixture builds one study with four
 * records and a recording shell, and the tests read results from both the study and the recorded
 * notices. Pasting runs through the entry object, so an unknown code is refused there as it is in
 * typing. The last two tests need no study: they give page layout and field splitting plain
 * numbers and strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/BloqueoRegistros.h"
#include "entry/EntradaDatos.h"
#include "entry/EscrituraProvisional.h"
#include "entry/OrdenesDatos.h"
#include "entry/PaginasListado.h"
#include "entry/TextosDatos.h"
#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/VariablesGeneradas.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// SEXO (1 Hombre, 2 Mujer, 3 Otros hidden), EDAD numeric, MARCAS multiple
// (1..3), NOMBRE text, SI logical, ORDEN record order; four records.
class OrdenesTest : public ::testing::Test {
protected:
    enum { SEXO, EDAD, MARCAS, NOMBRE, SI, ORDEN };

    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("SEXO", 1);
        for (const char* e : {"Hombre", "Mujer", "Otros"})
            E().Variable(SEXO)->AnadirCodigo(e, std::to_string(E().Variable(SEXO)->NumCodigos() + 1));
        E().Variable(SEXO)->SetCodigoVisible(2, false);
        E().CrearVariable("EDAD", 3);
        E().CrearVariable("MARCAS", 2);
        for (const char* e : {"Uno^bis", "Dos", "Tres"})
            E().Variable(MARCAS)->AnadirCodigo(e, std::to_string(E().Variable(MARCAS)->NumCodigos() + 1));
        E().CrearVariable("NOMBRE", 5);
        E().CrearVariable("SI", 16);
        E().CrearVariable("ORDEN", 9);
        // The rows stop before ORDEN, which gets no written value. The long fraction in the last
        // row shows whether a number is put back exactly.
        const std::vector<std::vector<std::string>> filas = {
            {"1", "30,5", "1;3", "Ana", "True"}, {"2", "41", "2", "Luis", "False"},
            {"3", "&", "-", "", "+"},           {"+", "0,333333333333333", "", "Eva", ""}};
        for (const auto& fila : filas) {
            const int r = E().AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v) E().EscribirValor(r, static_cast<int>(v), fila[v]);
        }
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};

TEST_F(OrdenesTest, CellsShowValuesOrTheLabelsOfTheirVisibleCodes) {
    struct Caso {
        int registro;
        int variable;
        const char* valor;
        const char* etiqueta;
    };
    // Each case is read twice, first as value and then as label. Code 3 is hidden and falls back
    // to its number; MARCAS 1;3 joins two labels, and the caret in Uno^bis is dropped.
    const Caso casos[] = {
        {0, SEXO, "1", "Hombre"},        {1, SEXO, "2", "Mujer"},     {2, SEXO, "3", "3"},
        {3, SEXO, "+", "NS"},            {2, EDAD, "&", "NC"},        {2, MARCAS, "-", "Filtrado"},
        {0, MARCAS, "1;3", "Unobis;Tres"}, {0, EDAD, "30,5", "30,5"}, {1, NOMBRE, "Luis", "Luis"},
        {0, SI, "True", "True"},         {3, MARCAS, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoCeldaDatos(E(), c.registro, c.variable, false), c.valor) << c.valor;
        EXPECT_EQ(TextoCeldaDatos(E(), c.registro, c.variable, true), c.etiqueta) << c.valor;
    }
    const int sinonimo = E().CrearSinonimo("S2", false, E().VariablePorIndice(SEXO));
    ASSERT_GE(sinonimo, 0);
    EXPECT_EQ(TextoCeldaDatos(E(), 1, sinonimo, true), "Mujer");
    EXPECT_EQ(CeldaDatos(E(), 0, SEXO, true).clase, ClaseTextoCelda::Etiqueta);
    EXPECT_EQ(CeldaDatos(E(), 0, SEXO, false).clase, ClaseTextoCelda::Valor);
    EXPECT_EQ(CeldaDatos(E(), 2, SEXO, true).clase, ClaseTextoCelda::Valor);
    EXPECT_EQ(CeldaDatos(E(), 2, EDAD, false).clase, ClaseTextoCelda::NoContesta);
    EXPECT_EQ(CeldaDatos(E(), 3, SEXO, false).clase, ClaseTextoCelda::NoSabe);
    EXPECT_EQ(CeldaDatos(E(), 2, MARCAS, true).clase, ClaseTextoCelda::Filtrado);
    EXPECT_EQ(TextoNumeroRegistro(0), "1");
}

TEST_F(OrdenesTest, TheSelectionStatusCountsAndDescribesTheSelection) {
    EXPECT_EQ(TextoEstadoSeleccion(E()), "Registros seleccionados: 4 / 4");
    ASSERT_TRUE(AplicarSeleccion(E(), "SEXO=2", "Mujeres"));
    EXPECT_EQ(TextoEstadoSeleccion(E()), "Registros seleccionados: 1 / 4 - Mujeres");
    EXPECT_EQ(RegistrosSeleccionados(E()), std::vector<int>{1});
    // A new selection replaces the old one: narrowing it would leave 0 records, since the one
    // selected before has SEXO 2. With no description the condition itself is shown.
    ASSERT_TRUE(AplicarSeleccion(E(), "SEXO=1", ""));
    EXPECT_EQ(TextoEstadoSeleccion(E()), "Registros seleccionados: 1 / 4 - SEXO=1");
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(OrdenesTest, ASelectionThatFailsKeepsTheOldOneAndOneThatSelectsNothingSaysSo) {
    ASSERT_TRUE(AplicarSeleccion(E(), "SEXO=2", "Mujeres"));
    // The open parenthesis makes the condition invalid, so the call returns false and the old
    // description and selection stay. A valid condition that matches no record returns true and
    // only gives a notice.
    EXPECT_FALSE(AplicarSeleccion(E(), "SEXO=(", "rota"));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Selección de datos");
    EXPECT_EQ(shell_.Avisos()[0].texto, "La condición de selección no es correcta: SEXO=(");
    EXPECT_EQ(E().DescripcionSeleccion, "Mujeres");
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 1);
    EXPECT_TRUE(AplicarSeleccion(E(), "EDAD>100", ""));
    EXPECT_EQ(shell_.Avisos().back().texto, "No hay registros de datos activos");
    EXPECT_TRUE(AplicarSeleccion(E(), "", ""));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
}

TEST_F(OrdenesTest, GoingToARecordTakesNumbersFromOne) {
    EXPECT_TRUE(IrARegistro(E(), 4));
    EXPECT_EQ(E().RegistroActual(), 3);
    for (int malo : {0, 5, -1}) {
        EXPECT_FALSE(IrARegistro(E(), malo));
        EXPECT_EQ(E().RegistroActual(), 3);
    }
    ASSERT_EQ(shell_.Avisos().size(), 3U);
    EXPECT_EQ(shell_.Avisos()[1].texto, "No existe el registro 5");
    EXPECT_EQ(shell_.Avisos()[1].titulo, "Ir al registro");
}

TEST_F(OrdenesTest, LockingKeepsASortedListAndLeavesTheSelectionWhileLocksApply) {
    // The list starts unsorted and already holds 1, so locking 0 to 1 changes one record and
    // yields 0, 1, 3.
    E().Opciones.BloqRegistros = {3, 1};
    E().Modificado = false;
    EXPECT_EQ(BloquearRegistros(E(), 0, 1, true), 1);
    EXPECT_EQ(E().Opciones.BloqRegistros, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(E().Opciones.HayBloqueos, 1);
    EXPECT_TRUE(E().Modificado);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    E().Opciones.AplicarBloqueos = 1;
    // The range runs past the last record and is cut to 2 and 3; 3 is already locked, so one
    // changes. Only record 2 leaves the selection, 4 - 1 = 3, although 0, 1 and 3 are locked too.
    EXPECT_EQ(BloquearRegistros(E(), 2, 9, true), 1);
    EXPECT_FALSE(E().RegistroSeleccionado(2));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_TRUE(RegistroBloqueado(E().Opciones, 2));
    EXPECT_EQ(BloquearRegistros(E(), 0, 3, false), 4);
    EXPECT_TRUE(E().Opciones.BloqRegistros.empty());
    EXPECT_EQ(E().Opciones.HayBloqueos, 0);
    // These locks live in a second list: BloquearRegistros changes nothing here and returns 0, yet
    // HayBloqueos goes back to 1 because this list is not empty.
    E().Opciones.BloqRegistrosCond = {2};
    EXPECT_TRUE(RegistroBloqueado(E().Opciones, 2));
    EXPECT_EQ(BloquearRegistros(E(), 0, 0, false), 0);
    EXPECT_EQ(E().Opciones.HayBloqueos, 1);
}

TEST_F(OrdenesTest, AProvisionalWriteThatIsNotConfirmedPutsBackExactlyWhatWasThere) {
    struct Caso {
        int variable;
        const char* texto;
    };
    const Caso casos[] = {{SEXO, "2"}, {EDAD, "7"}, {MARCAS, "2;3"}, {NOMBRE, "Un nombre bastante más largo"},
                          {SI, "False"}};
    E().Modificado = false;
    for (const Caso& c : casos) {
        for (int r = 0; r < E().NumRegistros(); ++r) {
            const std::string antes = E().LeerValorBruto(r, c.variable);
            const double numero = E().ValorNumerico(r, c.variable);
            const int ancho = E().Variable(c.variable)->AnchoColumna;
            {
                // The write lasts as long as this object: leaving the block destroys it and puts
                // back the raw text, the number and the column width, which a long NOMBRE could
                // have changed.
                TEscrituraProvisional prueba(E(), r, c.variable, c.texto);
                ASSERT_TRUE(prueba.Valida());
                EXPECT_EQ(E().LeerValor(r, c.variable), c.texto);
            }
            EXPECT_EQ(E().LeerValorBruto(r, c.variable), antes) << c.texto << " " << r;
            EXPECT_EQ(E().ValorNumerico(r, c.variable), numero);
            EXPECT_EQ(E().Variable(c.variable)->AnchoColumna, ancho);
        }
    }
    EXPECT_FALSE(E().Modificado);
    // A record added on trial must leave the order counter as it was, besides the record count and
    // the selection.
    const double contador = dynamic_cast<TVariableOrden&>(*E().Variable(ORDEN)).Contador();
    {
        TEscrituraProvisional nuevo(E(), E().NumRegistros(), SEXO, "1");
        EXPECT_TRUE(nuevo.RegistroNuevo());
        EXPECT_EQ(E().NumRegistros(), 5);
    }
    EXPECT_EQ(E().NumRegistros(), 4);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    EXPECT_EQ(dynamic_cast<TVariableOrden&>(*E().Variable(ORDEN)).Contador(), contador);
    EXPECT_FALSE(E().Modificado);
}

TEST_F(OrdenesTest, PastingStopsAtTheFirstRefusedValueAndSaysWhere) {
    TEntradaDatos entrada(E());
    // Record 4 does not exist yet, so rows are added from there. Both line endings work, the blank
    // line is skipped, and the third field of the last row has no variable and is dropped: 3 rows
    // x 2 = 6 cells, 4 + 3 = 7 records.
    TResultadoPegado r = PegarTexto(entrada, 4, {SEXO, EDAD}, "1\t20\r\n2\t21\n\n2\t22\t99");
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.celdas, 6);
    ASSERT_EQ(E().NumRegistros(), 7);
    EXPECT_EQ(E().LeerValor(4, EDAD), "20");
    EXPECT_EQ(E().LeerValor(6, SEXO), "2");
    EXPECT_EQ(E().LeerValor(6, EDAD), "22");
    EXPECT_TRUE(shell_.Avisos().empty());

    const double tercio = E().ValorNumerico(3, EDAD);
    // 50, 1 and 51 are stored and stay; 9 is refused and stops the paste, so 52 is never written
    // and the count is 3. The notice numbers index 2 as record 3.
    r = PegarTexto(entrada, 1, {EDAD, MARCAS}, "50\t1\n51\t9\n52\t2\n");
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.celdas, 3);
    EXPECT_EQ(E().LeerValor(1, EDAD), "50");
    EXPECT_EQ(E().LeerValor(2, EDAD), "51");
    EXPECT_EQ(E().LeerValor(2, MARCAS), "-");
    EXPECT_EQ(E().ValorNumerico(3, EDAD), tercio);
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Pegar datos");
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Se ha detenido el pegado en el registro 3, MARCAS:\rEl código no existe en la variable MARCAS");
}

TEST(PaginasListado, BandsOfColumnsTimesBandsOfRowsWithTheHeadersRepeated) {
    // Columns 0 (repeated), then 40 + 50 + 60 + 30 in pages 120 wide: 100 of room.
    const std::vector<int> anchos = {20, 40, 50, 60, 30};
    // 40 + 50 = 90 fits in the room of 100 and 60 more does not, so columns 1-2 and 3-4 form two
    // bands; times three row pages that makes 6. The pages of one band come before the next band,
    // so p[3] starts at column 3.
    const std::vector<TPaginaListado> p = PaginarListado(anchos, 10, 7, 120, 40);
    // 40 high: the header and three rows per page; rows 0..6 in three pages.
    ASSERT_EQ(p.size(), 6U);
    EXPECT_EQ(p[0].primeraColumna, 1);
    EXPECT_EQ(p[0].ultimaColumna, 2);
    EXPECT_EQ(p[0].primeraFila, 0);
    EXPECT_EQ(p[0].ultimaFila, 2);
    EXPECT_EQ(p[2].primeraFila, 6);
    EXPECT_EQ(p[2].ultimaFila, 6);
    EXPECT_EQ(p[3].primeraColumna, 3);
    EXPECT_EQ(p[3].ultimaColumna, 4);
    // A column wider than the page gets a page of its own; no rows gives the header page.
    const std::vector<TPaginaListado> q = PaginarListado({20, 500, 10}, 10, 0, 120, 40);
    ASSERT_EQ(q.size(), 2U);
    EXPECT_EQ(q[0].ultimaColumna, 1);
    EXPECT_EQ(q[1].primeraColumna, 2);
    // With no rows the last row is -1, so a loop from 0 up to it runs zero times.
    EXPECT_EQ(q[0].ultimaFila, -1);
    EXPECT_TRUE(PaginarListado({}, 10, 5, 100, 100).empty());
}

TEST(PartirCampos, KeepsEmptyFields) {
    // A text with n separators gives n + 1 fields, so an empty text gives one empty field and a
    // trailing separator adds an empty one at the end.
    EXPECT_EQ(PartirCampos("a\t\tb", '\t'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(PartirCampos("", ';'), std::vector<std::string>{""});
    EXPECT_EQ(PartirCampos("1;", ';'), (std::vector<std::string>{"1", ""}));
}

}  // namespace
