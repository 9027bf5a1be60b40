/*
 * Checks that a study can be written as fixed-column text and read back, and that faulty data ends
 * in a message. A structure text says which columns each variable takes; TImpExpSTR reads it and
 * then the data into the current study, while TImpExpEstruct writes both from a study. Answers to
 * the questions are queued in shell_ before the call that asks them, so their order matters. The
 * tests also share the workspace's ModoCentroCalculo, which changes how values are written and is
 * set back after use.
 */
#include <gtest/gtest.h>

#include <random>

#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/FormatoEstructura.h"
#include "io/ImpExpEstruct.h"
#include "io/ImpExpSTR.h"
#include "platform/Cp1252.h"

namespace {

class DatosStrTest : public IoTest {
protected:
    // gtest builds a new fixture for each test, so the compiler is installed before any structure
    // is read.
    DatosStrTest() { InstalarCompiladorCompartido(); }

    // Reads the structure text into the current study, then the data bytes.
    bool Importar(const std::string& estructura, const std::string& datos, int modo = 1) {
        // The reader is kept in a member so that a test can read more data afterwards without
        // reading the structure again.
        lector_ = std::make_unique<TImpExpSTR>(Escribir("d.str", estructura));
        // ASSERT cannot be used in a function that returns a value, so a bad structure is recorded
        // as a failure and the data is still tried.
        EXPECT_TRUE(lector_->LeerEstructura()) << (Errores().empty() ? "" : Errores().back());
        return lector_->LeerDatos(Escribir("d.txt", datos), modo);
    }
    // Exports the current study's structure and data (no 0/1 form unless asked).
    std::string Exportar(bool binario = false) {
        // The first queued answer decides the 0/1 form and the second is yes in either case;
        // exchanging them would change the form exported.
        shell_.AgregarRespuesta(binario ? kRespuestaSi : kRespuestaNo);
        shell_.AgregarRespuesta(kRespuestaSi);
        EXPECT_TRUE(TImpExpEstruct(EstudioActual()).ExportarEstructura(Ruta("x.str")));
        // The data goes next to the structure under the same name, so exporting x.str leaves it in
        // x.txt.
        return Leer(Ruta("x.txt"));
    }

    std::unique_ptr<TImpExpSTR> lector_;
};

TEST_F(DatosStrTest, ColumnBinaryCardColumns) {
    struct Caso {
        std::string campo;
        int perforaciones, desplazamiento;
        const char* codigos;
    };
    // The six low bits of each character are punches, and bit 6 must be set for them to count.
    // "00" has bits 5 and 4 but not bit 6, so it gives nothing, as does a field that isn't two
    // characters long. In "JA" the punches are 12, 2 and 9; one group of displacement adds 12 to
    // each, which gives 24, 14 and 21.
    const Caso casos[] = {
        {"JA", 12, 1, "24;14;21"},         // bits 3 and 1, then bit 0: "0", "2", "9"
        {"\x70\x40", 12, 0, "10;11"},      // "&", "-"
        {"\x40\x70", 10, 0, "4;5"},
        {"\x7F\x7F", 12, 0, "10;11;12;1;2;3;4;5;6;7;8;9"},
        {"00", 12, 0, ""},
        {"ABC", 12, 0, ""},
        {"", 12, 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DecodificarColumnaBinaria(c.campo, c.perforaciones, c.desplazamiento), c.codigos) << c.campo;
    // The union is sorted and without repeats. The marks "-" and "&" give way to a real code,
    // whichever side they are on.
    EXPECT_EQ(AnadirCodigosMultiple("5;1", "3;1"), "1;3;5");
    EXPECT_EQ(AnadirCodigosMultiple("-", "2"), "2");
    EXPECT_EQ(AnadirCodigosMultiple("4", "&"), "4");
}

// Tens: the members' punches go into the first one, which takes the prefix.
TEST_F(DatosStrTest, TensGroupsGoIntoTheirTarget) {
    // The three members become one variable, so Q moves to index 2. In the first line the third
    // member has a "0", which counts as 10 and is moved up by two tens to 30; that replaces the 3
    // of the first member. In the second line only the first member is punched, so its 7 stands.
    ASSERT_TRUE(Importar("ID=1=NM\nP5_1=2=C1\nP5_2=3=C1\nP5_3=4=C1\nQ=5=C1\n", "13 0-\n27   \n"));
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"ID", "P5", "Q"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"30", "7"}));
    // Outside a group the punch text itself: "-" is 11 by default.
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"11", ""}));
}

// Dozens: "-" is 11 and "&" 12 by default (what the writer punches), or the
// variable's own punch texts.
TEST_F(DatosStrTest, DozensPunchesAndTheVariablesOwnTexts) {
    // In "-&&" the second member's "&" is 12 plus one dozen, 24, and it replaces the 11 of the
    // first member. D is outside the group and keeps the plain 12.
    ASSERT_TRUE(Importar("P_1=1=C2\nP_2=2=C2\nD=3=C2\n", "-&&\n0 0\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"24", "10"}));
    EXPECT_EQ(Columna(EstudioActual(), 1), (std::vector<std::string>{"12", "10"}));
    TEstudi& e = EstudioActual();
    e.Variable(1)->ValX = 'X';
    // Reading again adds to the study: the two earlier records stay and this line becomes record
    // 2. The "X" in column 3 is now the punch text for 11.
    EXPECT_TRUE(lector_->LeerDatos(Escribir("e.txt", "0 X\n"), 1));
    EXPECT_EQ(e.LeerValor(2, 1), "11");
}

TEST_F(DatosStrTest, ZeroOneColumnsSlotsAndColumnBinaryMultiples) {
    // The literals are joined, so the first line is "01110103  JA". The second column of C is
    // marked, giving 2. M takes its codes 4 and 7 from the suffixes of the names, not from their
    // order. R is cut into slots of two, "01", "03" and a blank one. In tens the "0" punch of "JA"
    // is 10 instead of 12. The second line leaves all three multiples without a mark, which reads
    // as "-".
    ASSERT_TRUE(Importar("C_1=1=C3\nC_2=2=C3\nM_4=3=M3\nM_7=4=M3\nR=5_10=M4\n *TG=2\nB=11_12=M1\n",
                     "0111" "0103  JA\n" "1000" ".     00\n"));
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"C", "M", "R", "B"}));
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"4;7", "-"}));
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"1;3", "-"}));
    EXPECT_EQ(Columna(e, 3), (std::vector<std::string>{"2;9;10", "-"}));
}

TEST_F(DatosStrTest, PlainMultiplesBy01ColumnsOrByPositions) {
    const std::string estructura = "M=1_3=M\n a=4\n b=5\n c=6\n";
    shell_.AgregarRespuesta(kRespuestaSi);  // the 0/1 form
    // Each column stands for one code of the list, so "010" gives the second code, 5. A row of
    // zeros gives "&", and the short line "11" counts its missing third column as unmarked.
    ASSERT_TRUE(Importar(estructura, "010\n000\n11\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"5", "&", "4;5"}));
    shell_.AgregarRespuesta(kRespuestaSi);
    // Mode 2 gives the position of the marked column instead of its code: "010" is now 2, not 5.
    // The question is asked on each import, so an answer is queued each time.
    ASSERT_TRUE(Importar(estructura, "010\n011\n", 2));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"2", "2;3"}));
    shell_.AgregarRespuesta(kRespuestaNo);
    ASSERT_TRUE(Importar(estructura, "4;6\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), std::vector<std::string>{"4;6"});
}

// Bad input: the message, and the records read so far stay.
TEST_F(DatosStrTest, BadValuesShortLinesAndFilesThatCannotBeRead) {
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(Importar("A=1=C\nN=2_4=NM\nT=5_6=A\n", "1 . xy\n2" + cp1252::Encode("é") + "4ab\n31\n4abc\n5 1\n"));
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"", "", "1", "-"}));
    // The accented byte takes one column: T begins at the "b".
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"xy", "b", "", ""}));
    ASSERT_EQ(Preguntas().size(), 2u);
    // The line is counted from 1 and the column is the first one of the variable.
    EXPECT_EQ(Preguntas()[0], "Se ha encontrado un dato incorrecto en la línea 2 de la variable N (Columna2)\r"
                              "¿ Desea continuar ?");
    shell_.Limpiar();
    EXPECT_FALSE(lector_->LeerDatos(Ruta("falta.txt"), 1));
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se puede abrir el archivo\r" + Ruta("falta.txt")});
    shell_.Limpiar();
    // The only variable is an expression without columns, so there is nothing to fill from the
    // data and the import is refused.
    EXPECT_FALSE(Importar("E=0=E\n 1+1\n", "1\n"));
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se pueden crear más registros"});
}

// The writer: plain values padded, negative numbers after their sign, punch
// forms in the calculation-centre mode, a value cut to manual columns.
TEST_F(DatosStrTest, TheWriterFitsEachValueToItsColumns) {
    TEstudi& e = EstudioActual();
    const int n = e.CrearVariable("N", 3);
    const int t = e.CrearVariable("T", 5);
    const int c = e.CrearVariable("C", 1);
    // The export types of C and D show only in the calculation-centre mode; before it is turned
    // on, C is written as a plain 11.
    e.Variable(c)->TipoExportacion = 2;
    const int d = e.CrearVariable("D", 1);
    e.Variable(d)->TipoExportacion = 1;
    e.AnadirRegistros(4);
    const std::vector<std::vector<std::string>> filas = {
        {"-5", "Ñu", "11", "23"}, {"123", "abc", "12", "10"}, {"", "", "13", "3"}, {"+", "x", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int v = 0; v < 4; ++v) e.EscribirValor(r, v, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)]);
    TImpExpEstruct w(e);
    // Called for its effect, not its text: it works out the widths that CampoDatos uses, so it is
    // repeated after each change of mode or columns.
    w.TextoEstructura(false);
    // N is 3 wide because of "123", and the padding zero goes between the sign and the digit. The
    // lone "+" of record 3 is no number and is written as blanks.
    EXPECT_EQ(w.CampoDatos(n, 0), "-05");
    EXPECT_EQ(w.CampoDatos(n, 1), "123");
    EXPECT_EQ(w.CampoDatos(n, 2), "   ");
    EXPECT_EQ(w.CampoDatos(n, 3), "   ");
    EXPECT_EQ(w.CampoDatos(t, 0), cp1252::Encode("Ñu "));
    EXPECT_EQ(w.CampoDatos(c, 0), "11");
    CurrentWorkspace().ModoCentroCalculo = true;
    w.TextoEstructura(false);
    // C goes up to 13, so it needs two columns of a dozen each. 11 and 12 are "-" and "&" in the
    // first, and 13 is 13 - 12 = 1 in the second.
    EXPECT_EQ(w.Anchos()[static_cast<std::size_t>(c)], 2);
    EXPECT_EQ(w.CampoDatos(c, 0), "- ");
    EXPECT_EQ(w.CampoDatos(c, 1), "& ");
    EXPECT_EQ(w.CampoDatos(c, 2), " 1");
    // In tens, 23 is a 3 in the third column, and 10 is a "0" in the first.
    EXPECT_EQ(w.CampoDatos(d, 0), "  3");
    EXPECT_EQ(w.CampoDatos(d, 1), "0  ");
    CurrentWorkspace().ModoCentroCalculo = false;
    e.Opciones.NoColumnat = 1;
    e.Variable(n)->ColumnaInicial = 1;
    // The manual columns 1 to 2 leave room for two characters, so "123" loses its last digit.
    e.Variable(n)->ColumnaFinal = 2;
    w.TextoEstructura(false);
    EXPECT_EQ(w.CampoDatos(n, 1), "12");
}

TEST_F(DatosStrTest, NoSelectedRecordWritesNoLine) {
    TEstudi& e = EstudioActual();
    e.CrearVariable("A", 1);
    e.AnadirRegistros(2);
    e.DeseleccionarTodos();
    EXPECT_EQ(Exportar(), "");
    // Only record 1 is selected again, so record 0 leaves no line, not even an empty one.
    e.MarcarSeleccionado(1, true);
    e.EscribirValor(1, 0, "7");
    EXPECT_EQ(Exportar(), "7\n");
}

// Export then import gives the values back: plain kinds with accented texts
// (one column a character), plain multiples, dozens punches with 11 and 12.
TEST_F(DatosStrTest, RoundTripsPerExportType) {
    TEstudi& e = EstudioActual();
    const int t = e.CrearVariable("TEXTO", 5);
    const int n = e.CrearVariable("N", 3);
    const int c = e.CrearVariable("C", 1);
    const int m = e.CrearVariable("M", 2);
    for (int k = 1; k <= 3; ++k) e.Variable(m)->AnadirCodigo(std::to_string(k), std::to_string(k));
    const int d = e.CrearVariable("D", 1);
    e.Variable(d)->TipoExportacion = 2;
    e.Variable(d)->TipoGrabacion = 2;
    e.AnadirRegistros(3);
    const std::vector<std::vector<std::string>> filas = {
        {"Señor Núñez", "-12,5", "3", "1;3", "11"}, {"ñ", "7", "", "2", "12"}, {"", "", "9", "&", "5"}};
    for (int r = 0; r < 3; ++r)
        for (int v = 0; v < 5; ++v) e.EscribirValor(r, v, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)]);
    CurrentWorkspace().ModoCentroCalculo = true;
    const std::string datos = Exportar();
    // The text has 11 characters and takes 11 bytes once encoded; in UTF-8 it would be longer and
    // push the columns that follow.
    EXPECT_EQ(datos.substr(0, 11), cp1252::Encode("Señor Núñez"));
    // The mode is only needed for writing: the punches in D must be recognised with it off.
    CurrentWorkspace().ModoCentroCalculo = false;
    shell_.AgregarRespuesta(kRespuestaNo);  // multiples as they stand
    ASSERT_TRUE(TImpExpSTR(Ruta("x.str")).LeerEstructura());
    // A second reader takes the data, so the layout read by the first must be found in the current
    // study.
    ASSERT_TRUE(TImpExpSTR(Ruta("x.str")).LeerDatos(Ruta("x.txt"), 1));
    const TEstudi& vuelta = EstudioActual();
    ASSERT_EQ(vuelta.NumVariables(), 5);
    for (int v = 0; v < 5; ++v) {
        std::vector<std::string> esperado;
        for (const auto& f : filas) esperado.push_back(f[static_cast<std::size_t>(v)]);
        EXPECT_EQ(Columna(vuelta, v), esperado) << v;
    }
    // The indexes 0 to 4 add up to 10, which confirms the order that the rows above assume.
    EXPECT_EQ(t + n + c + m + d, 10);
}

TEST_F(DatosStrTest, MultiplesInTheZeroOneFormComeBackAsTheirColumns) {
    TEstudi& e = EstudioActual();
    const int m = e.CrearVariable("M", 2);
    for (int k = 1; k <= 3; ++k) e.Variable(m)->AnadirCodigo("código " + std::to_string(k), std::to_string(k));
    e.AnadirRegistros(2);
    e.EscribirValor(0, m, "1;3");
    e.EscribirValor(1, m, "2");
    // With three codes each value becomes three columns, so "1;3" is "101". They come back as
    // three separate variables, not as one multiple.
    EXPECT_EQ(Exportar(true), "101\n010\n");
    ASSERT_TRUE(TImpExpSTR(Ruta("x.str")).LeerEstructura());
    ASSERT_TRUE(TImpExpSTR(Ruta("x.str")).LeerDatos(Ruta("x.txt"), 1));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"M_1", "M_2", "M_3"}));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(Columna(EstudioActual(), 1), (std::vector<std::string>{"0", "1"}));
}

// Cut and damaged lines end with a study or a message, never a crash.
TEST_F(DatosStrTest, TheReaderIsFuzzed) {
    // The structure mixes number, tens group, plain multiple, column binary, slots and text, so
    // random bytes reach each of these decoders.
    const std::string estructura =
        "A=1=C\nN=2_4=NM\nP_1=5=C1\nP_2=6=C1\nM=7_9=M\n a=1\n b=2\nB=10_11=M2\nR=12_15=M4\n *TG=2\nT=16_20=A\n";
    std::mt19937 azar(107);
    const std::string alfabeto = " .-&+0123456789JAx\xE9\xC3\xB1;\r";
    // How many questions random data raises isn't known beforehand, so a default answer replaces
    // the queue; yes keeps the reading going after a bad value.
    shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    for (int prueba = 0; prueba < 40; ++prueba) {
        std::string datos;
        for (int l = 0; l < 5; ++l) {
            // Lengths run from 0 to 23 and the structure ends at column 20, so lines can be empty,
            // cut inside a field, or too long.
            const std::size_t largo = azar() % 24;
            for (std::size_t k = 0; k < largo; ++k) datos += alfabeto[azar() % alfabeto.size()];
            datos += '\n';
        }
        Importar(estructura, datos);
    }
    SUCCEED();
}

}  // namespace
