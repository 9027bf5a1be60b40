// "Reemplazar" headless: its settings text, its checks with their cells and
// the rollback of the targets they made, and the run row by row over the
// active records where each row's condition holds, the selection untouched.
#include <random>
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/Reem.h"
#include "transform/ReemGan.h"

namespace {

// Writes a value, or a copy of another variable given in square brackets, into target variables
// through TReem. Validar checks the rows, fills in types and makes missing targets; Aceptar goes
// on to run the rows in order over the active records where each row's condition holds, then
// leaves its traces in the history and macro files. The fixture has five records and four
// variables, so the first target a test makes gets index 4. EDAD includes a blank and a dash,
// which conditions pass over and some kinds cannot take. The closing test compares a constant row
// with the plain value setter on thousands of records.
class Reem : public TransformPrueba {
protected:
    // EDAD metric 20..60, SEXO categorical, M multiple, A alphanumeric.
    void SetUp() override {
        TransformPrueba::SetUp();
        edad_ = Variable("EDAD", 3);
        sexo_ = Variable("SEXO", 1);
        m_ = Variable("M", 2);
        a_ = Variable("A", 5);
        Valores(edad_, {"20", "30", "", "50", "-"});
        Valores(sexo_, {"1", "2", "1", "2", "1"});
        Valores(m_, {"1;2;3", "4", "", "2;5", "&"});
        Valores(a_, {"x", "y", "x", "y", "x"});
    }
    static TReem Con(std::vector<TFilaReem> filas) {
        TReem r;
        r.Filas = std::move(filas);
        return r;
    }
    int edad_ = -1, sexo_ = -1, m_ = -1, a_ = -1;
};

// A row is target, type, value, condition and the add or swap field, with # for the last two when
// empty. The first line of the text is what tells this dialog's settings from those of the
// accumulation dialog, so each refuses the other's file.
TEST_F(Reem, TheSettingsTextIsFiveLinesPerRowAndEachDialogRefusesTheOthersText) {
    const TReem r = Con({{"X", "Numérica métrica", "5", "", ""}, {"M", "Múltiple", "7", "SEXO=1", "2"}});
    const std::string golden =
        "Reemplazar\n\nExpresiones\nX\nNumérica métrica\n5\n#\n#\nM\nMúltiple\n7\nSEXO=1\n2\n";
    EXPECT_EQ(r.Texto(), golden);
    TReem leida;
    LectorParametros lector;
    // The blank line and the NO after the rows must not be taken for a third row, nor come back
    // when the text is written again.
    lector.AbrirTexto(golden + "\nNO\n", "f.txt");
    ASSERT_TRUE(leida.Leer(lector));
    ASSERT_EQ(leida.Filas.size(), 2u);
    EXPECT_EQ(leida.Filas[0].condicion, "");
    EXPECT_EQ(leida.Texto(), golden);

    const std::string fichero = Escribir("ajeno.txt", "ACUMULAR POR COPIA\n\nExpresiones\nM\nSEXO\n#\n#\nBorrado\tNO\n");
    EXPECT_FALSE(leida.AbrirInformacion(fichero));
    EXPECT_EQ(Errores().back(), "Reemplazar|El archivo " + fichero + " no contiene información de reemplazar");
    TReemGan acumular;
    EXPECT_FALSE(acumular.AbrirInformacion(Escribir("propio.txt", golden)));
    EXPECT_EQ(Errores().back(),
              "Reemplazar por acumulación|El archivo " + Ruta("propio.txt") + " no contiene información de reemplazar");
    LectorParametros sinSeccion;
    sinSeccion.AbrirTexto("Reemplazar\n\nOtra\n", "f.txt");
    EXPECT_FALSE(leida.Leer(sinSeccion));
    EXPECT_EQ(Errores().back(), "Reemplazar|No se encuentran las expresiones");
}

// Validar makes targets as it goes through the rows, so a refusal in a later row must remove those
// of the rows before it. The good rows placed first give it something to undo.
TEST_F(Reem, EachCheckRefusesWithItsMessageAndCellAndRemovesTheTargetsItMade) {
    struct Caso {
        const char* nombre;
        std::vector<TFilaReem> filas;
        std::string mensaje;
        int columna, fila;
    };
    const std::string largo(21, 'N');
    const TFilaReem nueva{"NUEVA", "Numérica métrica", "1", "", ""};
    const TFilaReem otra{"OTRA", "Categoría/Nominal", "2", "", ""};
    // The last two numbers are the cell to point at: columns count from 0 and rows from 1, so a
    // bad condition in the third row gives 3, 3. Refusals tied to no cell give -1, -1. A target of
    // spaces counts as empty, and 1.5 fails because the decimal sign is a comma, as in the -2,5
    // accepted in the next test.
    const std::vector<Caso> casos = {
        {"no value", {{"", "", "", "", ""}}, "Hay que introducir algún valor", -1, -1},
        {"empty target", {nueva, {"  ", "", "1", "", ""}}, "Debe definir el nombre de la variable destino", 0, 2},
        {"long name", {nueva, {largo, "Numérica métrica", "1", "", ""}}, "Debe definir un nombre correcto para la variable", -1, -1},
        {"bad name", {nueva, {"1X", "Numérica métrica", "1", "", ""}}, "Debe definir un nombre correcto para la variable", -1, -1},
        {"expression target", {nueva, {"E", "Expr. aritmética", "1", "", ""}},
         "La variable destino no puede ser expresión aritmética ni virtual", 1, 2},
        {"unknown type", {nueva, {"E", "Rara", "1", "", ""}}, "El tipo de Variable es incorrecto", 1, 2},
        {"categorical 12x", {nueva, {"C", "Categoría/Nominal", "12x", "", ""}},
         "El valor 12x no es válido para una variable de tipo Categoría/Nominal", -1, -1},
        {"categorical below 0", {nueva, otra, {"C", "Categoría/Nominal", "-3", "", ""}},
         "El valor -3 no es válido para una variable de tipo Categoría/Nominal", -1, -1},
        {"metric", {{"EDAD", "", "1.5", "", ""}}, "El valor 1.5 no es válido para una variable de tipo Numérica", -1, -1},
        {"date", {{"F", "Fecha", "32/13/2020", "", ""}}, "El valor 32/13/2020 no es válido para una variable de tipo Fecha", -1, -1},
        {"multiple swap codes", {{"M", "", "7", "", "ab"}}, "El valor ab no es válido para una variable de tipo Múltiple", -1, -1},
        {"unknown reference", {nueva, {"C", "Alfanumérica", "[NADA]", "", ""}},
         "La variable NADA, no es una variable del estudio", -1, -1},
        {"bad condition", {nueva, otra, {"C", "Alfanumérica", "a", "EDAD+", ""}},
         "La expresión lógica EDAD+ no es correcta", 3, 3},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TReem reem = Con(c.filas);
        const auto rechazo = reem.Validar();
        ASSERT_TRUE(rechazo.has_value()) << c.nombre;
        ASSERT_EQ(shell_.Avisos().size(), 1u) << c.nombre;
        EXPECT_EQ(shell_.Avisos()[0].titulo + "|" + shell_.Avisos()[0].texto, "Reemplazar|" + c.mensaje) << c.nombre;
        EXPECT_EQ(rechazo->columna, c.columna) << c.nombre;
        EXPECT_EQ(rechazo->fila, c.fila) << c.nombre;
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "SEXO", "M", "A"})) << c.nombre;
    }
    // No age passes 50, so nothing is active. The count of four afterwards shows that NUEVA was
    // not left behind.
    E().Seleccionar("EDAD>100", "ninguno");
    TReem sinRegistros = Con({nueva});
    EXPECT_FALSE(sinRegistros.Aceptar());
    EXPECT_EQ(Errores().back(), "Reemplazar|No hay registros de datos activos");
    EXPECT_EQ(NumVariables(), 4);
}

// Shows what Validar does when it accepts: names of new variables become upper case, with 20
// characters still allowed, and their columns stay blank until the rows are run.
TEST_F(Reem, ValuesThatReadArePassedAndAnExistingTargetGivesItsOwnTypeName) {
    TReem reem = Con({{"C", "Categoría/Nominal", "12", "", ""},
                      {"M", "Alfanumérica", "1;2;2", "", "+"},
                      {"veinteCaracteresXXXX", "Numérica ordinal", "-2,5", "", ""},
                      {"H", "Hora", "10:30", "", ""},
                      {"A", "Fecha", "&", "", ""}});
    ASSERT_FALSE(reem.Validar().has_value());
    // The row asked for Alfanumérica, but M exists as a multiple variable; its own type replaces
    // the one typed, and the value is checked against that.
    EXPECT_EQ(reem.Filas[1].tipo, "Múltiple");
    EXPECT_EQ(reem.Filas[4].tipo, "Alfanumérica");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "SEXO", "M", "A", "C", "VEINTECARACTERESXXXX", "H"}));
    const TVariable& c = *VariablePorIndice(4)->Objeto;
    EXPECT_EQ(c.TipoDato(), 1);
    EXPECT_EQ(c.Longitud, 8);
    EXPECT_EQ(c.Decimales(), 4);
    EXPECT_EQ(Columna(4), (std::vector<std::string>(5, "")));
}

// The selection holds records 0, 1, 2 and 4, so record 3 must stay as it was whatever the rows
// say.
TEST_F(Reem, RowsWriteOnlyTheActiveRecordsWhereTheirConditionHoldsAndTheSelectionStays) {
    // A selection with "O": a row's condition must narrow it, never widen it.
    E().Seleccionar("SEXO=1 O EDAD=30", "tres");
    // Row two holds for records 1 and 3, but 3 is not selected, so only record 1 gets 7. Were the
    // two conditions joined without grouping, SEXO=2 alone would let record 3 in. Row three then
    // finds X=7 in record 1 and writes 9, and row four finds that 9 and writes the dash.
    TReem reem = Con({{"X", "Numérica métrica", "5", "", ""},
                      {"X", "", "7", "EDAD>25 O SEXO=2", ""},
                      {"SEXO", "", "9", "X=7", ""},
                      {"A", "", "-", "SEXO=9", ""}});
    ASSERT_TRUE(reem.Aceptar());
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"5", "7", "5", "", "5"}));
    // Each row takes its records anew and sees what the rows before wrote.
    EXPECT_EQ(Columna(sexo_), (std::vector<std::string>{"1", "9", "1", "2", "1"}));
    EXPECT_EQ(Columna(a_), (std::vector<std::string>{"x", "-", "x", "y", "x"}));
    EXPECT_EQ(CondicionSeleccion(), "SEXO=1 O EDAD=30");
    EXPECT_EQ(DescripcionSeleccion(), "tres");
    EXPECT_EQ(NumRegistrosSeleccionados(), 4);
    // X is named by two rows but was made once, and targets that already existed are not listed.
    EXPECT_EQ(reem.Creadas(), (std::vector<int>{4}));
    EXPECT_TRUE(EstudioModificado());
}

// The same source goes to two kinds: the dash of record 4 reaches the alphanumeric T, while the
// metric N stays blank there. Rejections do not stop the run, which still ends with success and
// one notice giving the total.
TEST_F(Reem, AReferenceCopiesTheValueAndCountsTheRecordsItDoesNotSuit) {
    TReem reem = Con({{"N", "Numérica métrica", "[EDAD]", "", ""},
                      {"T", "Alfanumérica", "[EDAD]", "", ""},
                      {"K", "Categoría/Nominal", "3", "", ""}});
    ASSERT_TRUE(reem.Aceptar());
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"20", "30", "", "50", ""}));
    EXPECT_EQ(Columna(5), (std::vector<std::string>{"20", "30", "", "50", "-"}));
    EXPECT_EQ(Columna(6), (std::vector<std::string>(5, "3")));
    EXPECT_EQ(reem.Rechazados(), 2);
    EXPECT_EQ(Avisos(TipoAviso::Informacion), std::vector<std::string>{"Reemplazar|Han sido rechazados 2 registros erroneos"});
}

TEST_F(Reem, MultipleTargetsAddOrSwapCodesAndAWholeValueReplacesMarks) {
    struct Caso {
        const char* nombre;
        TFilaReem fila;
        std::vector<std::string> esperado;
    };
    // With +, only missing codes are added, at the end: 2;5 gains 1 and becomes 2;5;1. A blank or
    // a mark is no list to add to, so it takes the whole text, repeated 2 included. With a code in
    // the last field, that code leaves and the value joins: 1;2;3 becomes 1;3;7, and 4 becomes 4;7
    // though it had no 2.
    const std::vector<Caso> casos = {
        {"whole", {"M", "", "7;8", "", ""}, {"7;8", "7;8", "7;8", "7;8", "7;8"}},
        {"added", {"M", "", "1;2;2", "", "+"}, {"1;2;3", "4;1;2", "1;2;2", "2;5;1", "1;2;2"}},
        {"swapped", {"M", "", "7", "", "2"}, {"1;3;7", "4;7", "7", "5;7", "7"}},
        {"a mark is written whole", {"M", "", "-", "", "+"}, {"-", "-", "-", "-", "-"}},
    };
    for (const Caso& c : casos) {
        // Each case starts from the same values, because the case before has overwritten the
        // column.
        Valores(m_, {"1;2;3", "4", "", "2;5", "&"});
        TReem reem = Con({c.fila});
        ASSERT_TRUE(reem.Aceptar()) << c.nombre;
        EXPECT_EQ(Columna(m_), c.esperado) << c.nombre;
    }
}

TEST_F(Reem, AnAdditionThatWouldPassTheListSizeLeavesTheRecordAndIsCounted) {
    std::string lleno;
    // Fills record 0 with codes 1 to kMaxCodigosReem, leaving no room. The 5000 added below has to
    // lie outside that range, or it would count as already present and nothing would be rejected.
    for (int c = 1; c <= kMaxCodigosReem; ++c) lleno += (c > 1 ? ";" : "") + std::to_string(c);
    Valores(m_, {lleno, "4", "", "2;5", "&"});
    TReem reem = Con({{"M", "", "5000", "", "+"}});
    ASSERT_TRUE(reem.Aceptar());
    // The list is left whole, neither cut nor partly changed, while the other records still
    // receive their code.
    EXPECT_EQ(LeerValor(0, m_), lleno);
    EXPECT_EQ(LeerValor(1, m_), "4;5000");
    EXPECT_EQ(reem.Rechazados(), 1);
}

// One accept leaves the same settings in three places: the macro library, the history and the
// repeat-last file. The first two are then run again on restored data and must give the columns of
// the work by hand.
TEST_F(Reem, TheAcceptLeavesItsStepHistoryEntryAndRepeatFileAndTheReplaysMatchTheWorkByHand) {
    const std::string libreria = Grabar();
    // The mode is on for the accept by hand only and is switched off again before the replays.
    CurrentWorkspace().ModoCentroCalculo = true;
    TReem aMano = Con({{"X", "Numérica ordinal", "[EDAD]", "SEXO=1", ""}, {"M", "", "9", "EDAD>25", "+"}});
    ASSERT_TRUE(aMano.Aceptar());
    CurrentWorkspace().ModoCentroCalculo = false;
    TMacro::DetenerGrabacion();
    // The row for M was given without a type, yet the text says Múltiple, because the type is
    // filled in before the step is written.
    const std::string texto = "Reemplazar\n\nExpresiones\nX\nNumérica ordinal\n[EDAD]\nSEXO=1\n#\nM\nMúltiple\n9\nEDAD>25\n+\n";
    EXPECT_EQ(Leer(libreria), "\n<MACRO codaut>\n" + texto + "</MACRO>\n");
    EXPECT_EQ(Leer(temporal_ + "~macroReem.txt"), texto);
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 29);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Reemplazar datos");
    const std::vector<std::string> x = Columna(4);
    const std::vector<std::string> m = Columna(m_);
    // SEXO=1 holds for records 0, 2 and 4, whose ages are 20, blank and a dash the numeric kind
    // does not take, so one number remains.
    EXPECT_EQ(x, (std::vector<std::string>{"20", "", "", "", ""}));
    EXPECT_EQ(m, (std::vector<std::string>{"1;2;3", "4;9", "", "2;5;9", "&"}));

    // The repeat-last file is refused by the accumulation dialog.
    TReemGan otro;
    EXPECT_FALSE(otro.AbrirInformacion(temporal_ + "~macroReem.txt"));

    // The list holds copies of the two paths, so the references stay good whatever happens to the
    // history meanwhile.
    for (const std::string& fichero : {historico_->Acciones()[0].fichero, libreria}) {
        // With X gone, the replay makes it again at index 4, where the check below looks for it. M
        // is reset because adding 9 a second time would change nothing and prove nothing.
        EliminarVariable(4);
        Valores(m_, {"1;2;3", "4", "", "2;5", "&"});
        TReem repetida;
        if (fichero == libreria) {
            // The macro step's text, as the interpreter hands it over.
            ASSERT_TRUE(repetida.AbrirInformacion(Escribir("paso.txt", texto)));
        } else {
            ASSERT_TRUE(repetida.AbrirInformacion(fichero));
        }
        // Tells Aceptar that this is a replay for as long as the round lasts; the single history
        // entry counted after the loop depends on it.
        MarcaReproduccionHistorico marca;
        ASSERT_TRUE(repetida.Aceptar());
        EXPECT_EQ(Columna(4), x);
        EXPECT_EQ(Columna(m_), m);
    }
    EXPECT_EQ(historico_->Acciones().size(), 1u);
}

// A constant row a block at a time against the value setter record by record
// over the active records where the condition holds, byte for byte: empty
// columns, columns shorter than the study, a filter, marks, texts the setter
// cleans, kinds written through the setter, and the switch to full storage by
// the value or by the blanks of a gap.
TEST_F(Reem, AConstantRowStoresWhatTheSetterStoresRecordByRecord) {
    constexpr int kN = 9000;
    // Picks one record in five and the unbroken run from 4000 to 4499, so the filter is met both
    // as scattered records and as a long stretch.
    AmpliarConEdades(kN, edad_, [](int r) { return r % 5 == 2 || (r >= 4000 && r < 4500); });
    using Edad = bool (*)(int);
    const Edad mayor50 = [](int edad) { return edad > 50; };
    const Edad menor30 = [](int edad) { return edad < 30; };
    const Edad mayor40 = [](int edad) { return edad > 40; };
    struct Caso {
        int tipo;
        int largo;      // records the column holds
        int distintos;  // numbers 1.. it holds, no marks
        std::string valor, condicion;
        Edad cumple;  // the condition on EDAD, null for none
    };
    // The two rows with 254 numbers differ in what is new to the column: 1000 is not among the
    // values drawn, while 7 is, so there only the records past 3000 can bring something new. The
    // empty value is a case of its own, since it must blank the records it reaches.
    const std::vector<Caso> casos = {
        {1, 0, 0, "5", "", nullptr},
        {3, 0, 0, "3", "EDAD>50", mayor50},
        {1, kN, 20, "7", "EDAD<30", menor30},
        {4, 6000, 20, "-", "EDAD>40", mayor40},
        {3, kN, 254, "1000", "", nullptr},
        {1, 3000, 254, "7", "EDAD>40", mayor40},
        {5, 5000, 20, "a\"b", "EDAD<30", menor30},
        {3, 5000, 20, "", "EDAD>50", mayor50},
        {5, 5000, 20, "x", "EDAD>50", mayor50},
        {2, 5000, 20, "1;2", "EDAD<30", menor30},
    };
    std::mt19937 azar(4646);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const std::string nombre = "B" + std::to_string(i);
        const int motor = Variable(nombre, c.tipo);
        const int texto = Variable("R" + std::to_string(i), c.tipo);
        // Both columns start with no records at all, and the cases of length 0 stay so until the
        // row runs.
        for (const int v : {motor, texto}) dynamic_cast<TVariableFisica&>(*VariablePorIndice(v)->Objeto).VaciarDatos();
        for (int r = 0; r < c.largo; ++r) {
            // The cases with no numbers also have length 0, so this line is not reached with a
            // zero divisor.
            const std::string x = std::to_string(1 + azar() % static_cast<unsigned>(c.distintos));
            EscribirValor(r, motor, x);
            EscribirValor(r, texto, x);
        }
        const std::vector<std::string> antes = Columna(motor);
        TReem reem = Con({{nombre, "", c.valor, c.condicion, ""}});
        ASSERT_TRUE(reem.Aceptar()) << i;
        // The reference walks the whole study, not just the records the column held, so it also
        // writes past the old end. The age of a record is r % 90, which lets the condition be
        // tested without reading EDAD.
        for (int r = 0; r < kN; ++r)
            if (RegistroSeleccionado(r) && (!c.cumple || c.cumple(r % 90))) EscribirValor(r, texto, c.valor);
        // A row that wrote nothing would be noticed here and not pass for a match.
        EXPECT_NE(Columna(motor), antes) << i;
        // Equal bytes show that both ways also ended in the same form of storage, which equal
        // texts alone would not prove.
        EXPECT_EQ(BytesColumna(motor), BytesColumna(texto)) << i;
        EXPECT_EQ(Columna(motor), Columna(texto)) << i;
    }
}

}  // namespace
