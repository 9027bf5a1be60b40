// "Calcular variables" headless: its settings text, its checks with their
// cells and the rollback of the targets they made, and the run row by row
// over the active records, a row's condition narrowing them without touching
// the study's selection.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/SpecialValues.h"
#include "transform/CalVar.h"

namespace {

// Runs TCalVar on three variables and five records. Each row of Filas is a target, an arithmetic
// expression and an optional condition. Validar checks the rows and makes the targets that do not
// exist, removing them again on a refusal; Aceptar computes the rows in order, so a later row
// reads what an earlier one wrote. New targets follow the fixture's variables, from index 3 on,
// which is where the tests look for them.
class CalVar : public TransformPrueba {
protected:
    // Q1, Q2 numeric metric; A alphanumeric; records of Q1 1..5, Q2 10..50.
    void SetUp() override {
        TransformPrueba::SetUp();
        q1_ = Variable("Q1", 3);
        q2_ = Variable("Q2", 3);
        a_ = Variable("A", 5);
        Valores(q1_, {"1", "2", "3", "4", "5"});
        Valores(q2_, {"10", "20", "30", "40", "50"});
        Valores(a_, {"x", "y", "x", "y", "x"});
    }
    static TCalVar Con(std::vector<TFilaCalVar> filas) {
        TCalVar c;
        c.Filas = std::move(filas);
        return c;
    }
    int q1_ = -1, q2_ = -1, a_ = -1;
};

TEST_F(CalVar, TheSettingsTextIsThreeLinesPerRowWithHashForEmptyCells) {
    const TCalVar c = Con({{"R", "Q1+Q2", ""}, {"S", "Q1*2", "Q1>2"}});
    const std::string golden = "Calcular variable\n\nExpresiones\nR\nQ1+Q2\n#\nS\nQ1*2\nQ1>2\n";
    EXPECT_EQ(c.Texto(), golden);
    TCalVar leida;
    LectorParametros lector;
    // The blank line after the second row is read as an empty name, so the row NO that follows it
    // must not appear.
    lector.AbrirTexto(golden + "\nNO\nLEIDA\n#\n", "f.txt");
    ASSERT_TRUE(leida.Leer(lector));  // the reader stops at the first empty name line
    ASSERT_EQ(leida.Filas.size(), 2u);
    EXPECT_EQ(leida.Filas[0].condicion, "");
    EXPECT_EQ(leida.Filas[1].condicion, "Q1>2");
    EXPECT_EQ(leida.Texto(), golden);
}

TEST_F(CalVar, TheReaderRefusesAnotherHeaderAndAMissingSection) {
    struct Caso {
        const char* texto;
        std::string error;
        std::size_t filas;  // rows left: a refused header leaves them, a missing section resets them
    };
    // The first header differs from the right one only in its small c, so the comparison minds
    // case.
    const std::vector<Caso> casos = {
        {"calcular variable\n\nExpresiones\nR\n1\n#\n",
         "Calcular variables|El archivo f.txt no contiene información de calcular variable", 1},
        {"Calcular variable\n\nOtra\nR\n1\n#\n", "Calcular variables|No se encuentran las expresiones", 0},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        // One row is there beforehand, to tell rows left alone (1) from rows reset (0).
        TCalVar calvar = Con({{"X", "1", ""}});
        LectorParametros lector;
        lector.AbrirTexto(c.texto, "f.txt");
        EXPECT_FALSE(calvar.Leer(lector)) << c.texto;
        EXPECT_EQ(Errores(), std::vector<std::string>{c.error});
        EXPECT_EQ(calvar.Filas.size(), c.filas) << c.texto;
    }
    shell_.Limpiar();
    TCalVar calvar;
    EXPECT_FALSE(calvar.AbrirInformacion(Ruta("no-hay.txt")));
    EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|No se puede abrir el archivo " + Ruta("no-hay.txt")});
}

TEST_F(CalVar, EachCheckRefusesWithItsMessageAndCellAndRemovesTheTargetsItMade) {
    struct Caso {
        const char* nombre;
        std::vector<TFilaCalVar> filas;
        std::string mensaje;
        int columna, fila;
    };
    // One character over the longest name accepted, which is 20.
    const std::string largo(21, 'N');
    // Where a case has two rows, the first is valid and needs the new target NUEVA, so the refusal
    // of the second has something to remove. An expression must suit its cell: Q1>1 is refused as
    // arithmetic and Q1+1 as a condition.
    const std::vector<Caso> casos = {
        {"empty name", {{"  ", "1", ""}}, "Debe definir el nombre de la variable destino en 1", 0, 1},
        {"long name", {{"NUEVA", "1", ""}, {largo, "1", ""}}, "El nombre de la variable destino en 2 es demasiado largo", 0, 2},
        {"bad name", {{"NUEVA", "1", ""}, {"1X", "1", ""}}, "Debe definir un nombre correcto para la variable destino en 2", 0, 2},
        {"wrong type", {{"A", "1", ""}}, "La variable A  debe ser numérica métrica o Numérica ordinal", 0, 1},
        {"empty expression", {{"NUEVA", "", ""}}, "La expresión aritmética  no es correcta", 1, 1},
        {"bad expression", {{"NUEVA", "1", ""}, {"OTRA", "Q1+", ""}}, "La expresión aritmética Q1+ no es correcta", 1, 2},
        {"logical expression", {{"NUEVA", "Q1>1", ""}}, "La expresión aritmética Q1>1 no es correcta", 1, 1},
        {"bad condition", {{"NUEVA", "1", ""}, {"OTRA", "1", "Q1+1"}}, "La expresión lógica Q1+1 no es correcta", 2, 2},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TCalVar calvar = Con(c.filas);
        // An empty result means that every row passed; otherwise it holds the refused cell, its
        // column counted from 0 (name, expression, condition) and its row from 1, as in the
        // message.
        const auto rechazo = calvar.Validar();
        ASSERT_TRUE(rechazo.has_value()) << c.nombre;
        EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|" + c.mensaje}) << c.nombre;
        EXPECT_EQ(rechazo->columna, c.columna) << c.nombre;
        EXPECT_EQ(rechazo->fila, c.fila) << c.nombre;
        // The fixture's variables alone are left, so NUEVA is gone again in the cases that had
        // made it.
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"Q1", "Q2", "A"})) << c.nombre;
    }
}

TEST_F(CalVar, NamesOfTwentyCharactersPassAndATrailingRowWithANameOnlyIsIgnored) {
    const std::string veinte(20, 'N');
    // The last row has a name but neither expression nor condition, so no variable is made for it.
    // The same kind of row is refused in the test above, where it is the only one.
    TCalVar calvar = Con({{veinte, "Q1", ""}, {"nueva", "", ""}});
    ASSERT_FALSE(calvar.Validar().has_value());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Q1", "Q2", "A", veinte}));
    // The target exists as soon as Validar passes, before anything is computed, with the type,
    // width and decimals given to new targets.
    const TVariable& v = *VariablePorIndice(3)->Objeto;
    EXPECT_EQ(v.TipoDato(), 3);
    EXPECT_EQ(v.Longitud, 8);
    EXPECT_EQ(v.Decimales(), 4);
}

TEST_F(CalVar, NoActiveRecordIsRefused) {
    // Q1 goes no higher than 5, so this selects nothing.
    E().Seleccionar("Q1>10", "ninguno");
    TCalVar calvar = Con({{"NUEVA", "1", ""}});
    ASSERT_TRUE(calvar.Validar().has_value());
    EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|No hay registros de datos activos"});
    EXPECT_EQ(NumVariables(), 3);
}

TEST_F(CalVar, RowsWriteOnlyTheActiveRecordsThatMeetTheirConditionAndTheSelectionStays) {
    // A selection with "O": the row's condition must narrow it, never widen it.
    E().Seleccionar("Q1=1 O Q1=2 O Q1=5", "tres");
    // Records 1, 2 and 5 are selected, and Q2>15 leaves 2 and 5 of them. R becomes (2+20)*2 = 44
    // and (5+50)*2 = 110, and the second row adds 1 to each. Record 1 stays empty in R because its
    // Q2 is 10, but the row without a condition fills it in S. Q2 is multiplied last, after the
    // conditions that test it.
    TCalVar calvar = Con({{"R", "(Q1+Q2)*2", "Q2>15"}, {"R", "R+1", "Q2>15"}, {"S", "Q1", ""}, {"Q2", "Q2*10", "Q1=5"}});
    ASSERT_TRUE(calvar.Aceptar());
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"", "45", "", "", "111"}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"1", "2", "", "", "5"}));
    EXPECT_EQ(Columna(q2_), (std::vector<std::string>{"10", "20", "30", "40", "500"}));
    EXPECT_EQ(CondicionSeleccion(), "Q1=1 O Q1=2 O Q1=5");
    EXPECT_EQ(DescripcionSeleccion(), "tres");
    EXPECT_EQ(NumRegistrosSeleccionados(), 3);
    // R is listed once although two rows write it, and Q2 is absent because it already existed.
    EXPECT_EQ(calvar.Resultado().creadas, (std::vector<int>{3, 4}));
    EXPECT_TRUE(calvar.Resultado().exito);
    EXPECT_TRUE(EstudioModificado());
}

// A target over more records than a block is stored byte for byte as the
// same numbers written record by record: a new target of many distinct values
// (the switch to full storage in the first block or a later one) or few
// (compact to the end), every record active or gaps of inactive ones, with
// and without a condition, empty results (with gaps and without), an
// existing target in full storage, and a second row reading the target or
// writing one of its own.
TEST_F(CalVar, ATargetIsStoredAsItsNumbersWrittenOneByOne) {
    // With blocks of 4096 records this makes two full blocks and a short one of 808.
    constexpr int kRegistros = 9000;
    using Valor = double (*)(int r);
    // Describes one run: how Q1 is filled, which records are inactive, and what the rows are.
    // cumple has to state in code the same test as condicion, since the reference column is filled
    // with it, and compacta is the storage expected of R at the end.
    struct Caso {
        const char* nombre;
        Valor q1;        // Q1 of record r
        int inactivo;    // every such record inactive, 0 none
        const char* condicion;
        bool (*cumple)(double q2);
        bool existente;  // R exists first in full storage
        const char* segunda;  // a second row's expression into S, "" for none
        bool compacta;
    };
    const auto siempre = [](double) { return true; };
    const Valor muchos = [](int r) { return (r % 4000) * 0.25; };
    const Valor pocos = [](int r) { return (r % 7) * 0.25; };
    // Seven distinct values up to record 4999 and a new one at each record after that, so the
    // column is still compact after the first block and switches within the second.
    const Valor tarde = [](int r) { return r < 5000 ? (r % 7) * 0.25 : r * 0.5; };
    // Every third record is 0, which leaves the quotient 6/Q1 without a value there.
    const Valor ceros = [](int r) { return r % 3 == 0 ? 0.0 : r * 0.5; };
    for (const Caso& c : {Caso{"many values, every record", muchos, 0, "", siempre, false, "", false},
                          Caso{"many values, gaps", muchos, 3, "", siempre, false, "", false},
                          Caso{"many values, a condition", muchos, 0, "Q2>2", [](double q) { return q > 2; }, false, "", false},
                          Caso{"few values, every record", pocos, 0, "", siempre, false, "", true},
                          Caso{"few values, gaps and a condition", pocos, 5, "Q2<4", [](double q) { return q < 4; }, false, "", true},
                          Caso{"the switch in a later block", tarde, 0, "", siempre, false, "", false},
                          Caso{"empty results", ceros, 7, "", siempre, false, "", false},
                          Caso{"empty results, every record", ceros, 0, "", siempre, false, "", false},
                          Caso{"an existing target in full storage", muchos, 4, "Q2>1", [](double q) { return q > 1; }, true, "", false},
                          Caso{"a second row reads the target", muchos, 0, "", siempre, false, "R+1", false},
                          Caso{"a second row writes its own target", tarde, 3, "Q2>2", [](double q) { return q > 2; }, false, "Q1+1", false}}) {
        SCOPED_TRACE(c.nombre);
        while (NumVariables() > 3) EliminarVariable(NumVariables() - 1);
        // The first pass adds the 8995 records missing from the fixture's five; later passes add
        // none.
        E().AnadirRegistros(kRegistros - E().NumRegistros());
        auto& q1 = dynamic_cast<TVariableValores<double>&>(*E().Variable(q1_));
        auto& q2 = dynamic_cast<TVariableValores<double>&>(*E().Variable(q2_));
        for (int r = 0; r < kRegistros; ++r) {
            q1.PonerValor(r, c.q1(r));
            // Q2 runs through 0 to 4, so Q2>2 keeps two records in five and Q2<4 four in five.
            q2.PonerValor(r, r % 5);
            // With inactivo 3, records 0, 3, 6 and so on are inactive; the test for 0 comes first
            // because a remainder by 0 is undefined.
            E().MarcarSeleccionado(r, c.inactivo == 0 || r % c.inactivo != 0);
        }
        E().RecontarSeleccionados();
        // The target's start: emptied as the accept leaves a new one, or many values.
        const auto empezar = [&](int v) {
            // An existing target gets 9000 distinct values, and the result then confirms that the
            // column did leave compact storage, without which the case would not test what it
            // names.
            auto& col = dynamic_cast<TVariableValores<double>&>(*E().Variable(v));
            if (!c.existente) return E().VaciarVariable(v);
            for (int r = 0; r < kRegistros; ++r) col.PonerValor(r, r * 3.0);
            return !col.Compacta();
        };
        // R is made here only for the case of an existing target; otherwise the accept makes it.
        // Either way REF starts with the same content as R, so the records no row writes also
        // agree.
        if (c.existente) {
            ASSERT_TRUE(empezar(Variable("R", 3)));
        }
        const int referencia = Variable("REF", 3);
        ASSERT_TRUE(empezar(referencia));
        auto& ref = dynamic_cast<TVariableValores<double>&>(*E().Variable(referencia));
        // The quotient of the "empty results" case has no value where Q1 is 0.
        const bool cociente = c.q1 == ceros;
        for (int r = 0; r < kRegistros; ++r) {
            // Skips just the records the accept must leave alone, the inactive ones and those that
            // fail the condition.
            if (!E().RegistroSeleccionado(r) || !c.cumple(q2.Valor(r))) continue;
            // The same arithmetic as the row's expression, written one record at a time. Record 4
            // of the quotient cases has Q1 = 2 and gives 3; record 3 has Q1 = 0 and is written as
            // empty, not skipped.
            ref.PonerValor(r, cociente ? (q1.Valor(r) == 0.0 ? kMarcaVacio : 6.0 / q1.Valor(r)) : q1.Valor(r) * 2);
        }
        const std::string segunda = c.segunda;
        std::vector<TFilaCalVar> filas = {{"R", cociente ? "6/Q1" : "Q1*2", c.condicion}};
        if (!segunda.empty()) filas.push_back({"S", segunda, ""});
        TCalVar calvar = Con(filas);
        ASSERT_TRUE(calvar.Aceptar());
        const int r = IndiceVariable("R");
        // Checked apart from the bytes, so that a case whose R and REF both ended in the other
        // kind of storage would still fail.
        EXPECT_EQ(dynamic_cast<TVariableValores<double>&>(*E().Variable(r)).Columna().Compacta(), c.compacta);
        EXPECT_EQ(BytesColumna(r), BytesColumna(referencia));
        if (segunda.empty()) continue;
        const int s2 = IndiceVariable("S");
        // A sample is enough for S. The step of 97 is no multiple of 3, so in the case with gaps
        // it meets active and inactive records alike.
        for (int k = 0; k < kRegistros; k += 97) {
            // R+1 must see the R that the first row has just written. The second row has no
            // condition, so S is filled in every active record, also where the first row's
            // condition fails.
            const double esperado = segunda == "R+1" ? ref.Valor(k) + 1 : q1.Valor(k) + 1;
            EXPECT_EQ(E().ValorNumerico(k, s2), E().RegistroSeleccionado(k) ? esperado : kMarcaVacio) << k;
        }
    }
}

TEST_F(CalVar, MissingAndNonFiniteValuesAreStoredEmpty) {
    // Record 2 lacks its divisor and record 3 divides by zero; both results are stored empty. The
    // second row overwrites Q1 only after R has read it, and a missing operand empties the old
    // value of Q1 in record 2 instead of leaving it.
    Valores(q2_, {"10", "", "0", "40", "50"});
    TCalVar calvar = Con({{"R", "Q1/Q2", ""}, {"Q1", "Q2+1", ""}});
    ASSERT_TRUE(calvar.Aceptar());
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"0,1", "", "", "0,1", "0,1"}));
    EXPECT_EQ(Columna(q1_), (std::vector<std::string>{"11", "", "1", "41", "51"}));
}

TEST_F(CalVar, TheAcceptLeavesItsStepHistoryEntryAndRepeatFile) {
    const std::string libreria = Grabar();
    // Switched on for the accept alone and put back at once, before the files are read.
    CurrentWorkspace().ModoCentroCalculo = true;
    TCalVar calvar = Con({{"R", "Q1+Q2", ""}});
    ASSERT_TRUE(calvar.Aceptar());
    CurrentWorkspace().ModoCentroCalculo = false;
    const std::string texto = "Calcular variable\n\nExpresiones\nR\nQ1+Q2\n#\n";
    // The recorded step, the repeat file and the history entry all carry the same settings text;
    // the step adds the macro lines around it.
    EXPECT_EQ(Leer(libreria), "\n<MACRO calvar>\n" + texto + "</MACRO>\n");
    EXPECT_EQ(Leer(temporal_ + "~macroCalVar.txt"), texto);
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 6);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Calcular variables");
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero), texto);
    // A refused accept leaves nothing.
    TCalVar mala = Con({{"R", "Q1+", ""}});
    EXPECT_FALSE(mala.Aceptar());
    EXPECT_EQ(historico_->Acciones().size(), 1u);
}

TEST_F(CalVar, TheHistoryEntryReplayedGivesTheSameStudyAsTheAcceptByHand) {
    // The condition holds in records 1, 3 and 5, which gives 1*10, 3*30 and 5*50; the others stay
    // empty.
    TCalVar aMano = Con({{"R", "Q1*Q2", "A=\"x\""}});
    ASSERT_TRUE(aMano.Aceptar());
    const std::vector<std::string> esperado = Columna(3);
    EXPECT_EQ(esperado, (std::vector<std::string>{"10", "", "90", "", "250"}));
    // Without this the replay would find R already filled, and the comparison would hold even if
    // it computed nothing.
    EliminarVariable(3);
    TCalVar repetida;
    ASSERT_TRUE(repetida.AbrirInformacion(historico_->Acciones()[0].fichero));
    {
        // The mark lasts to the end of this block and has to cover the accept: it is what keeps
        // the replay from adding a second entry, as the count of 1 at the end checks.
        MarcaReproduccionHistorico marca;
        ASSERT_TRUE(repetida.Aceptar());
    }
    EXPECT_EQ(Columna(3), esperado);
    EXPECT_EQ(historico_->Acciones().size(), 1u);
}

}  // namespace
namespace {

// A computed number wider than the new target's default width is kept whole.
TEST_F(CalVar, ANumberWiderThanTheNewTargetsWidthIsKept) {
    // A new target has width 8 and 4 decimals, and these results need 13 characters with the
    // comma. The first expression reads no variable, so all five records get the same number; in
    // the second, record 3 is 3*9999999,6483 = 29999998,9449, exact to the last decimal.
    TCalVar c = Con({{"NUEVA", "30000000,0112", ""}, {"OTRA", "Q1*9999999,6483", ""}});
    ASSERT_TRUE(c.Aceptar());
    EXPECT_EQ(Columna(3), std::vector<std::string>(5, "30000000,0112"));
    EXPECT_EQ(Columna(4)[2], "29999998,9449");
}

}  // namespace
