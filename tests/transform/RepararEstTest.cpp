// Repairing codings record by record: the settings text and files that lie
// about their counts, the checks of the rows, the records found through the
// identifier, the orders written and restored, the failed execution undone,
// and the history entry left by the execution only.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/RepararEst.h"

namespace {

// Five records and three variables, NUM, P1 and M, feed a TRepararEst whose rows each name a
// record, a variable and an order. Pulsar is the one button: from Comprobar it checks the rows,
// from Ejecutar it writes them, and from Restaurar it puts the old values back, with Paso telling
// which comes next. The tests build the rows in memory or read them from settings text, press the
// button, and compare the row results, the columns, the messages and the history. The columns are
// read by number, so the creation order in SetUp (NUM 0, P1 1, M 2) must stay.
class RepararEst : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // 103 stands twice, in records 2 and 3, so that an identifier can match more than one
        // record.
        Valores(Variable("NUM", 3), {"101", "102", "103", "103", "104"});
        const int p1 = Variable("P1", 1);
        const int m = Variable("M", 2);
        // Both variables get the codes 1 to 5: orders such as =4 name a coded value, while =9 does
        // not.
        for (const char* c : {"1", "2", "3", "4", "5"}) {
            ASSERT_GE(VariablePorIndice(p1)->Objeto->AnadirCodigo(std::string("C") + c, c), 0);
            ASSERT_GE(VariablePorIndice(m)->Objeto->AnadirCodigo(std::string("M") + c, c), 0);
        }
        Valores(p1, {"3", "1", "2", "2", "-"});
        Valores(m, {"1;2", "3", "", "", "1"});
    }
    // An empty row is added after the given ones, so one row passed in gives Filas.size() == 2.
    static TRepararEst Con(std::vector<FilaReparacion> filas) {
        TRepararEst r;
        filas.emplace_back();
        r.Filas = std::move(filas);
        return r;
    }
    // The order comes before the filter here, while a line of the settings text has the filter
    // before the order.
    static FilaReparacion Fila(const char* id, const char* variable, const char* orden, const char* filtro = "") {
        return {.identificador = id, .variable = variable, .filtro = filtro, .rectificacion = orden};
    }
    bool Leer(TRepararEst& r, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto, "/datos/r.txt");
        return r.Leer(l);
    }
};

TEST_F(RepararEst, TheSettingsTextRepeatsTheLastRowAndACountThatLiesLoadsNothing) {
    TRepararEst r = Con({Fila("101", "P1", "=4", "P1=3")});
    r.Extras = {"M"};
    r.Identificador = "NUM";
    // Filas holds two rows, the real one and the empty one, yet the text announces 3 because the
    // last row is written twice. Reading undoes this: the same text gives back 2 rows.
    const std::string texto = "Reparar\n\n1\nM\n\nNUM\n\n3\n101\tP1\tP1=3\t=4\n\t\t\t\n\t\t\t\n";
    EXPECT_EQ(r.Texto(), texto);
    TRepararEst leido;
    EXPECT_EQ(leido.Identificador, "NUM");
    // A fresh object already says NUM, so another name is put in first; otherwise the check after
    // reading would pass even if the identifier were not read.
    leido.Identificador = "P1";
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Extras, (std::vector<std::string>{"M"}));
    EXPECT_EQ(leido.Identificador, "NUM");
    ASSERT_EQ(leido.Filas.size(), 2U);
    EXPECT_EQ(leido.Filas[0].rectificacion, "=4");
    EXPECT_EQ(leido.Filas[0].filtro, "P1=3");
    // The first text announces 7 extra variables and gives one, the second announces 90000 rows
    // and gives one, and the third starts with another heading.
    for (const char* mentira : {"Reparar\n\n7\nM\n", "Reparar\n\n0\n\nNUM\n\n90000\n101\tP1\t\t=4\n",
                                "Cleanup\n\n2\nNUM\tP1=1\n"}) {
        TRepararEst otro = Con({Fila("104", "P1", "=1")});
        EXPECT_FALSE(Leer(otro, mentira)) << mentira;
        // Still the row for 104 plus the empty one: a refused text must leave the rows already
        // there in place.
        EXPECT_EQ(otro.Filas.size(), 2U) << mentira;
        EXPECT_EQ(Errores().back(), std::string(kTituloRepararEst) +
                                        "|El fichero no contiene información de reparación-codificación");
    }
}

TEST_F(RepararEst, EachFaultyRowStopsTheCheckWithItsMessage) {
    struct Caso {
        FilaReparacion fila;
        const char* mensaje;
    };
    // Each case breaks one rule. An order of blanks counts as missing, and one without a leading
    // sign is not correct. P1 takes a single parameter, so +1;2 is refused there; M takes several,
    // but not an empty one as in +1;;2.
    const std::vector<Caso> casos = {
        {Fila("", "P1", "=1"), "Falta el cuestionario en la línea 1"},
        {Fila("101", "NADA", "=1"), "Error en la variable de la línea 1"},
        {Fila("101", "P1", "=1", "P1="), "Error en la expresión de la línea 1"},
        {Fila("101", "P1", " "), "Falta la orden de rectificación en la línea 1"},
        {Fila("101", "P1", "+1;2"), "La orden de rectificación sólo puede tener un parámetro en la línea 1"},
        {Fila("101", "P1", "1"), "La orden de rectificación no es correcta en la línea 1"},
        {Fila("101", "M", "+1;;2"), "La orden de rectificación no es correcta en la línea 1"},
        {Fila("101", "P1", "=x"), "El valor =x no tiene un valor entero correcto en la línea 1"},
    };
    for (const Caso& c : casos) {
        TRepararEst r = Con({c.fila});
        r.Identificador = "NUM";
        EXPECT_FALSE(r.Pulsar()) << c.mensaje;
        const std::vector<std::string> e = Errores();
        // The next line indexes from the end, and with fewer than two messages size() - 2 would
        // wrap round.
        ASSERT_GE(e.size(), 2U);
        // The message for the row comes first and the general one closes the check, hence last but
        // one and last.
        EXPECT_EQ(e[e.size() - 2], std::string(kTituloRepararEst) + "|" + c.mensaje);
        EXPECT_EQ(e.back(), std::string(kTituloRepararEst) + "|" + kTextoHayErrores);
        EXPECT_EQ(r.Paso, PasoReparacion::Comprobar);
    }
    // An uncoded value is reported as information and not as an error, yet it still makes the
    // check fail.
    TRepararEst r = Con({Fila("101", "P1", "=9")});
    r.Identificador = "NUM";
    EXPECT_FALSE(r.Pulsar());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              std::string(kTituloRepararEst) + "|El valor 9 no está codificado en la línea 1");
}

TEST_F(RepararEst, TheCheckFindsOneRecordPerRowOrSaysWhyNot) {
    TRepararEst r = Con({Fila("101", "P1", "=4"), Fila("103", "P1", "=4"), Fila("103", "P1", "=4", "M=5"),
                         Fila("999", "P1", "=4"), Fila("104", "P1", "=4"), Fila("103", "M", "+1", "NUM=103")});
    r.Identificador = "NUM";
    // Answers no when asked whether a filtered value, stored as "-", may be corrected; the next
    // test answers yes.
    r.RectificarFiltrado = [] { return false; };
    EXPECT_FALSE(r.Pulsar());
    // 101 is found once. 103 matches records 2 and 3, and the filter M=5 leaves neither because
    // their M is empty. 999 does not exist. 104 is found, but its P1 is "-". In the last row
    // NUM=103 holds for both records, so the filter does not settle which one is meant.
    const std::vector<std::pair<int, std::string>> esperado = {
        {1, ""}, {2, "Hay más de un registro"}, {0, "No hay registros"}, {0, "No hay registros"}, {1, "Filtrado"},
        {2, "Hay más de un registro"}};
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(r.Filas[i].registros, esperado[i].first) << i;
        EXPECT_EQ(r.Filas[i].error, esperado[i].second) << i;
    }
    EXPECT_EQ(r.Filas[0].antiguo, "3");
    // The record is kept as an index from 0, so 101 is record 0.
    EXPECT_EQ(r.Filas[0].registro, 0);
    // A failed check writes nothing, not even the rows that were found without error.
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"3", "1", "2", "2", "-"}));
}

TEST_F(RepararEst, TheOrdersAreWrittenRestoredAndOnlyTheExecutionLeavesAHistoryEntry) {
    // Traced by row: 1;2 with +2;5 gives 1;2;5, the 2 not being repeated; 1 with -3 stays 1; 3
    // with -3 becomes empty; M of 102 goes from 3 to empty; "-" with +3 becomes 3.
    TRepararEst r = Con({Fila("101", "M", "+2;5"), Fila("102", "P1", "-3"), Fila("101", "P1", "-3"),
                         Fila("102", "M", "-3"), Fila("104", "P1", "+3")});
    r.Identificador = "NUM";
    r.Extras = {"P1"};
    r.RectificarFiltrado = [] { return true; };
    ASSERT_TRUE(r.Pulsar());
    EXPECT_EQ(r.Paso, PasoReparacion::Ejecutar);
    // The extras are taken during the check, so they show P1 as 3 although the third row empties
    // it later.
    EXPECT_EQ(r.Filas[0].extras, (std::vector<std::string>{"3"}));
    ASSERT_TRUE(r.Pulsar());
    EXPECT_EQ(r.Paso, PasoReparacion::Restaurar);
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1;2;5", "", "", "", "1"}));
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"", "1", "2", "2", "3"}));
    EXPECT_EQ(r.Filas[0].nuevo, "1;2;5");
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), std::string(kTituloRepararEst) + "|Fichero rectificado");
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 33);
    EXPECT_EQ(historico_->Acciones()[0].titulo, kHistoricoRepararEst);
    // The third press restores. The "-" of record 4 must come back as it was, not as an empty
    // value.
    ASSERT_TRUE(r.Pulsar());
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1;2", "3", "", "", "1"}));
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"3", "1", "2", "2", "-"}));
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), std::string(kTituloRepararEst) + "|Fichero restaurado");
    // Still one entry: the restoration adds none and does not remove the one from the execution.
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(RepararEst, AnOrderLeavingAnInvalidValueUndoesTheRowsAlreadyWritten) {
    TRepararEst r = Con({Fila("101", "P1", "=4"), Fila("102", "M", "=2")});
    r.Identificador = "NUM";
    ASSERT_TRUE(r.Pulsar());
    // An order the check did not see: the value it leaves is no list of codes.
    r.Filas[1].rectificacion = "=dos";
    EXPECT_FALSE(r.Pulsar());
    EXPECT_EQ(Errores().back(), std::string(kTituloRepararEst) + "|Ha habido un error al ejecutar la línea 2");
    // The first row had a valid order, =4, and comes before the faulty one, so the 3 in record 0
    // shows that a row already written is undone.
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"3", "1", "2", "2", "-"}));
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1;2", "3", "", "", "1"}));
    // Back to the check, so corrected rows have to pass it again before anything is written.
    EXPECT_EQ(r.Paso, PasoReparacion::Comprobar);
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(RepararEst, WithoutActiveRecordsTheButtonDoesNothing) {
    for (int i = 0; i < NumRegistros(); ++i) MarcarSeleccionado(i, false);
    E().RecontarSeleccionados();
    TRepararEst r = Con({Fila("101", "P1", "=4")});
    r.Identificador = "NUM";
    EXPECT_FALSE(r.Pulsar());
    // The whole list is compared, so a second message, such as one about the rows, would fail the
    // test.
    EXPECT_EQ(Errores(), (std::vector<std::string>{std::string(kTituloRepararEst) + "|No hay registros de datos activos"}));
    EXPECT_EQ(r.Filas[0].registros, 0);
}

}  // namespace
