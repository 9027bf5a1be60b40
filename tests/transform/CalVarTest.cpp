// "Calcular variables" headless: its settings text, its checks with their
// cells and the rollback of the targets they made, and the run row by row
// over the active records, a row's condition narrowing them without touching
// the study's selection.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/CalVar.h"

namespace {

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
    const std::vector<Caso> casos = {
        {"calcular variable\n\nExpresiones\nR\n1\n#\n",
         "Calcular variables|El archivo f.txt no contiene información de calcular variable", 1},
        {"Calcular variable\n\nOtra\nR\n1\n#\n", "Calcular variables|No se encuentran las expresiones", 0},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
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
    const std::string largo(21, 'N');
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
        const auto rechazo = calvar.Validar();
        ASSERT_TRUE(rechazo.has_value()) << c.nombre;
        EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|" + c.mensaje}) << c.nombre;
        EXPECT_EQ(rechazo->columna, c.columna) << c.nombre;
        EXPECT_EQ(rechazo->fila, c.fila) << c.nombre;
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"Q1", "Q2", "A"})) << c.nombre;
    }
}

TEST_F(CalVar, NamesOfTwentyCharactersPassAndATrailingRowWithANameOnlyIsIgnored) {
    const std::string veinte(20, 'N');
    TCalVar calvar = Con({{veinte, "Q1", ""}, {"nueva", "", ""}});
    ASSERT_FALSE(calvar.Validar().has_value());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Q1", "Q2", "A", veinte}));
    const TVariable& v = *VariablePorIndice(3)->Objeto;
    EXPECT_EQ(v.TipoDato(), 3);
    EXPECT_EQ(v.Longitud, 8);
    EXPECT_EQ(v.Decimales(), 4);
}

TEST_F(CalVar, NoActiveRecordIsRefused) {
    E().Seleccionar("Q1>10", "ninguno");
    TCalVar calvar = Con({{"NUEVA", "1", ""}});
    ASSERT_TRUE(calvar.Validar().has_value());
    EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular variables|No hay registros de datos activos"});
    EXPECT_EQ(NumVariables(), 3);
}

TEST_F(CalVar, RowsWriteOnlyTheActiveRecordsThatMeetTheirConditionAndTheSelectionStays) {
    // A selection with "O": the row's condition must narrow it, never widen it.
    E().Seleccionar("Q1=1 O Q1=2 O Q1=5", "tres");
    TCalVar calvar = Con({{"R", "(Q1+Q2)*2", "Q2>15"}, {"R", "R+1", "Q2>15"}, {"S", "Q1", ""}, {"Q2", "Q2*10", "Q1=5"}});
    ASSERT_TRUE(calvar.Aceptar());
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"", "45", "", "", "111"}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"1", "2", "", "", "5"}));
    EXPECT_EQ(Columna(q2_), (std::vector<std::string>{"10", "20", "30", "40", "500"}));
    EXPECT_EQ(CondicionSeleccion(), "Q1=1 O Q1=2 O Q1=5");
    EXPECT_EQ(DescripcionSeleccion(), "tres");
    EXPECT_EQ(NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(calvar.Resultado().creadas, (std::vector<int>{3, 4}));
    EXPECT_TRUE(calvar.Resultado().exito);
    EXPECT_TRUE(EstudioModificado());
}

// A new target over more records than a block is stored byte for byte as
// the same numbers written record by record into an emptied variable: many
// distinct values (the switch to full storage in the first block) or few
// (compact to the end), every record active or gaps of inactive ones, with
// and without a condition.
TEST_F(CalVar, ANewTargetIsStoredAsItsNumbersWrittenOneByOne) {
    constexpr int kRegistros = 9000;
    struct Caso {
        const char* nombre;
        int distintos;   // Q1 runs over this many values
        int inactivo;    // every such record inactive, 0 none
        const char* condicion;
        bool (*cumple)(double q2);
        bool compacta;
    };
    const auto siempre = [](double) { return true; };
    for (const Caso& c : {Caso{"many values, every record", 4000, 0, "", siempre, false},
                          Caso{"many values, gaps", 4000, 3, "", siempre, false},
                          Caso{"many values, a condition", 4000, 0, "Q2>2", [](double q) { return q > 2; }, false},
                          Caso{"few values, every record", 7, 0, "", siempre, true},
                          Caso{"few values, gaps and a condition", 7, 5, "Q2<4", [](double q) { return q < 4; }, true}}) {
        SCOPED_TRACE(c.nombre);
        while (NumVariables() > 3) EliminarVariable(NumVariables() - 1);
        E().AnadirRegistros(kRegistros - E().NumRegistros());
        auto& q1 = dynamic_cast<TVariableValores<double>&>(*E().Variable(q1_));
        auto& q2 = dynamic_cast<TVariableValores<double>&>(*E().Variable(q2_));
        for (int r = 0; r < kRegistros; ++r) {
            q1.PonerValor(r, (r % c.distintos) * 0.25);
            q2.PonerValor(r, r % 5);
            E().MarcarSeleccionado(r, c.inactivo == 0 || r % c.inactivo != 0);
        }
        E().RecontarSeleccionados();
        const int referencia = Variable("REF", 3);
        ASSERT_TRUE(E().VaciarVariable(referencia));
        auto& ref = dynamic_cast<TVariableValores<double>&>(*E().Variable(referencia));
        for (int r = 0; r < kRegistros; ++r)
            if (E().RegistroSeleccionado(r) && c.cumple(q2.Valor(r)))
                ref.PonerValor(r, q1.Valor(r) * 2);
        TCalVar calvar = Con({{"R", "Q1*2", c.condicion}});
        ASSERT_TRUE(calvar.Aceptar());
        const int r = IndiceVariable("R");
        EXPECT_EQ(dynamic_cast<TVariableValores<double>&>(*E().Variable(r)).Columna().Compacta(), c.compacta);
        EXPECT_EQ(BytesColumna(r), BytesColumna(referencia));
    }
}

TEST_F(CalVar, MissingAndNonFiniteValuesAreStoredEmpty) {
    Valores(q2_, {"10", "", "0", "40", "50"});
    TCalVar calvar = Con({{"R", "Q1/Q2", ""}, {"Q1", "Q2+1", ""}});
    ASSERT_TRUE(calvar.Aceptar());
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"0,1", "", "", "0,1", "0,1"}));
    EXPECT_EQ(Columna(q1_), (std::vector<std::string>{"11", "", "1", "41", "51"}));
}

TEST_F(CalVar, TheAcceptLeavesItsStepHistoryEntryAndRepeatFile) {
    const std::string libreria = Grabar();
    CurrentWorkspace().ModoCentroCalculo = true;
    TCalVar calvar = Con({{"R", "Q1+Q2", ""}});
    ASSERT_TRUE(calvar.Aceptar());
    CurrentWorkspace().ModoCentroCalculo = false;
    const std::string texto = "Calcular variable\n\nExpresiones\nR\nQ1+Q2\n#\n";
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
    TCalVar aMano = Con({{"R", "Q1*Q2", "A=\"x\""}});
    ASSERT_TRUE(aMano.Aceptar());
    const std::vector<std::string> esperado = Columna(3);
    EXPECT_EQ(esperado, (std::vector<std::string>{"10", "", "90", "", "250"}));
    EliminarVariable(3);
    TCalVar repetida;
    ASSERT_TRUE(repetida.AbrirInformacion(historico_->Acciones()[0].fichero));
    {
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
    TCalVar c = Con({{"NUEVA", "30000000,0112", ""}, {"OTRA", "Q1*9999999,6483", ""}});
    ASSERT_TRUE(c.Aceptar());
    EXPECT_EQ(Columna(3), std::vector<std::string>(5, "30000000,0112"));
    EXPECT_EQ(Columna(4)[2], "29999998,9449");
}

}  // namespace
