/*
 * Loads fixed-column data files into the current study and checks the values that arrive. Cargar
 * first has the analyser build the variables and their column pairs from a structure text, then
 * has the same analyser cut each data line by those columns, so the analysis must come before the
 * load. Questions, errors and progress go to the recording shell, whose answers are queued before
 * the load starts. The last test follows the longer road from structure file to new study to data.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/AbrirEstructura.h"
#include "io/AnaStr.h"
#include "platform/Cp1252.h"

namespace {

class AnaStrDatosTest : public IoTest {
protected:
    // Installed before a test body runs, since structure texts carry formulas such as VALDEF =
    // 'EDAD+1'.
    AnaStrDatosTest() { InstalarCompiladorCompartido(); }

    // Builds the current study from the text and loads the data bytes.
    bool Cargar(const std::string& estructura, const std::string& datos) {
        // Puts the version line in front, as the analyser refuses a text without it. The returned
        // value is that of the load, so false can also mean that a question was answered with no.
        ana_.AnalizarTexto("'VER 4.0'\n" + estructura, TAnaStr::kCrear, 1);
        EXPECT_FALSE(ana_.HayError()) << MensajeErrorAnaStr(ana_.NumError());
        return ana_.CargarDatos(Escribir("datos.txt", datos));
    }

    TAnaStr ana_{&EstudioActual()};
};

// Columns count from 1 and include both ends: NOMBRE takes 1 to 6, EDAD 7 and 8, SEXO 9, MARCAS 10
// to 12. A column of 0 means that the variable has no field in the file.
constexpr const char* kEstructura =
    "VARIABLES ('NOMBRE' (1_6) : A) VARIABLES ('EDAD' (7_8) : NM) VARIABLES ('SEXO' (9) : C)\n"
    "VARIABLES ('MARCAS' (10_12) : M) { CODIGOS { 'a' = '4', 'b' = '5', 'c' = '6' } }\n"
    "VARIABLES ('NADA' (0) : C) VARIABLES ('CALC' (0) : E) { GRABACION { VALDEF = 'EDAD+1' } }";

// Fields are cut on the file's bytes, then decoded: an accented character in
// a Windows-1252 file takes one column, as the format counts them.
TEST_F(AnaStrDatosTest, FieldsAreCutOnBytesThenDecoded) {
    // In "Muñoz 351010" the bytes split as "Muñoz ", "35", "1" and "010", and the mark in second
    // place selects the second code, 5. In the second line "." gives an empty age and "000" gives
    // "&". The third line ends after column 7, so later fields are empty and its carriage return
    // is not taken as data.
    const std::string datos = cp1252::Encode("Muñoz 351010\n") + cp1252::Encode("Peña  . 2000\n") +
                              cp1252::Encode("Íñigo 0") + "\r\n";
    ASSERT_TRUE(Cargar(kEstructura, datos));
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(e.NumRegistros(), 3);
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"Muñoz", "Peña", "Íñigo"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"35", "", "0"}));
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(Columna(e, 3), (std::vector<std::string>{"5", "&", ""}));
    EXPECT_EQ(Columna(e, 4), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(e.NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(e.Variable(1)->ColumnaInicial, 7);
    EXPECT_EQ(e.Variable(1)->ColumnaFinal, 8);
}

TEST_F(AnaStrDatosTest, AUtf8FileIsReadAsUtf8) {
    // Columns still count bytes here: "Muñoz" takes six in UTF-8, the blank is the seventh and the
    // 7 stands in column 8, although it is the seventh character.
    ASSERT_TRUE(Cargar("VARIABLES ('T' (1_7) : A) VARIABLES ('N' (8) : NM)", "Muñoz 7\nabc    8\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"Muñoz", "abc"}));
    EXPECT_EQ(Columna(EstudioActual(), 1), (std::vector<std::string>{"7", "8"}));
}

// A 0/1 field of a multiple variable is padded or cut to its codes.
TEST_F(AnaStrDatosTest, ZeroOneFieldsOfMultipleVariables) {
    // Marks go by position: "010" gives the second code, "01" is padded to the same, and the x in
    // "1x1" counts as unmarked. No marks gives "&", while "." gives an empty value.
    ASSERT_TRUE(Cargar("VARIABLES ('M' (1_3) : M) { CODIGOS { 'a' = '1', 'b' = '2', 'c' = '3' } }",
                       "010\n000\n01\n111\n1x1\n.\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"2", "&", "2", "1;2;3", "1;3", ""}));
}

// One column pair per variable: a name declared again takes its last columns
// and the variables after it keep theirs.
TEST_F(AnaStrDatosTest, ARedeclaredNameKeepsTheOthersOnTheirColumns) {
    ASSERT_TRUE(Cargar("VARIABLES ('A' (1) : C) VARIABLES ('B' (2) : C) VARIABLES ('A' (3) : C)", "123\n"));
    EXPECT_EQ(Columna(EstudioActual(), 0), std::vector<std::string>{"3"});
    EXPECT_EQ(Columna(EstudioActual(), 1), std::vector<std::string>{"2"});
}

TEST_F(AnaStrDatosTest, ABadValueAsksAndNoKeepsTheRecordsRead) {
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(Cargar("VARIABLES ('A' (1) : C) VARIABLES ('N' (2_3) : NM) VARIABLES ('Z' (4) : C)",
                        "112x\n2x23\n3xx4\n4115\n"));
    ASSERT_EQ(Preguntas().size(), 2u);
    EXPECT_EQ(Preguntas()[0], "Se ha encontrado un dato incorrecto en la línea 1 de la variable Z (Columna4)\r"
                              "¿ Desea continuar ?");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Importando datos");
    EXPECT_EQ(Preguntas()[1], "Se ha encontrado un dato incorrecto en la línea 2 de la variable N (Columna2)\r"
                              "¿ Desea continuar ?");
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(e.NumRegistros(), 2);
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"12", ""}));
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"", ""}));
}

TEST_F(AnaStrDatosTest, ANumberWiderThanTheVariableIsABadValue) {
    shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    // LONENT = 3 limits the digits: "1234" is the single bad value, while the sign of "-999" and
    // the decimals of "12,5" do not make them too wide. The default yes lets the load run to the
    // end.
    ASSERT_TRUE(Cargar("VARIABLES ('N' (1_12) : NM) { GENERAL { LONENT = 3 } }", "123\n1234\n12,5\n-999\n+\n"));
    EXPECT_EQ(Preguntas().size(), 1u);
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"123", "", "12,5", "-999", "+"}));
}

TEST_F(AnaStrDatosTest, FilesThatCannotBeReadOrStudiesThatTakeNoRecords) {
    ana_.AnalizarTexto("'VER 4.0' VARIABLES ('A' (1) : C)", TAnaStr::kCrear, 1);
    EXPECT_FALSE(ana_.CargarDatos(Ruta("falta.txt")));
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se puede abrir el archivo " + Ruta("falta.txt")});
    EXPECT_EQ(EstudioActual().NumRegistros(), 0);
    // Expression variables alone hold no records.
    EXPECT_FALSE(Cargar("VARIABLES ('E' (1) : E)", "1\n2\n"));
    EXPECT_EQ(Errores().back(), "No se pueden crear más registros");
    // Without a target nothing happens.
    TAnaStr sinDestino(nullptr);
    // Cargar has just written datos.txt, so the file exists and the refusal comes from the null
    // target.
    EXPECT_FALSE(sinDestino.CargarDatos(Ruta("datos.txt")));
}

// The counter shows every tenth record.
TEST_F(AnaStrDatosTest, TheCounterShowsEveryTenthRecord) {
    std::string datos;
    for (int i = 0; i < 25; ++i) datos += "1\n";
    ASSERT_TRUE(Cargar("VARIABLES ('A' (1) : C)", datos));
    std::vector<std::string> textos;
    for (const ProgresoGrabado& p : shell_.Progreso())
        if (p.tipo == TipoProgreso::Mensaje || p.tipo == TipoProgreso::Submensaje) textos.push_back(p.texto);
    // The caption comes once, then a count at 0, 10 and 20; the final 25 is not shown.
    EXPECT_EQ(textos, (std::vector<std::string>{"Registros leidos", "0", "10", "20"}));
    EXPECT_EQ(EstudioActual().NumRegistros(), 25);
}

// More records than a block: every one arrives, in order.
TEST_F(AnaStrDatosTest, ManyRecordsArriveInOrder) {
    std::string datos;
    for (int i = 0; i < 9000; ++i) datos += std::to_string(i % 7) + std::to_string(i % 3) + "\n";
    ASSERT_TRUE(Cargar("VARIABLES ('A' (1) : C) VARIABLES ('B' (2) : A)", datos));
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumRegistros(), 9000);
    // The rows straddle multiples of 4096. Row 4095 holds 0 and 0, row 4096 holds 1 and 1, so a
    // shift by one record shows up.
    for (int r : {0, 4095, 4096, 8191, 8999}) {
        EXPECT_EQ(e.LeerValor(r, 0), std::to_string(r % 7)) << r;
        EXPECT_EQ(e.LeerValor(r, 1), std::to_string(r % 3)) << r;
    }
}

// The Open command's road: checked first, then the study emptied and built.
TEST_F(AnaStrDatosTest, TheOpenRoadChecksBeforeEmptyingTheStudy) {
    ASSERT_GE(EstudioActual().CrearVariable("VIEJA", 1), 0);
    const std::string mala = Escribir("mala.str", "'VER 4.0'\nVARIABLES ('A' (1) : Q)\n");
    const std::string buena = Escribir("buena.str", "  'ver 4.0'  \r\nVARIABLES ('A' (1) : C)\r\n");
    // This test of a file looks no further than the version line: the first file passes although
    // its type letter Q is wrong. Case, surrounding blanks and carriage returns do not matter.
    EXPECT_TRUE(EsTextoEstructura(mala));
    EXPECT_TRUE(EsTextoEstructura(buena));
    EXPECT_FALSE(EsTextoEstructura(Escribir("otra.str", "A=1=C\n")));
    EXPECT_FALSE(EsTextoEstructura(Ruta("falta.str")));
    TAnaStr ana(&EstudioActual());
    EXPECT_FALSE(CrearEstudioDeTextoEstructura(ana, mala));
    EXPECT_EQ(Errores(), std::vector<std::string>{"La estructura no es correcta."});
    // The check failed before the study was emptied, so the old variable is still there.
    EXPECT_EQ(Nombres(EstudioActual()), std::vector<std::string>{"VIEJA"});
    EXPECT_TRUE(CrearEstudioDeTextoEstructura(ana, buena));
    EXPECT_EQ(Nombres(EstudioActual()), std::vector<std::string>{"A"});
    // The data offer: a question, then the file named.
    shell_.AgregarRespuesta(kRespuestaSi);
    const std::string datos = Escribir("d.txt", "1\n2\n");
    // The function that supplies the file name is a callback, and the analyser must be the one
    // that built the study, since it holds the columns. Answering no returns false and loads
    // nothing.
    EXPECT_TRUE(OfrecerDatosTextoEstructura(ana, [&] { return datos; }));
    EXPECT_EQ(Columna(EstudioActual(), 0), (std::vector<std::string>{"1", "2"}));
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(OfrecerDatosTextoEstructura(ana, [&] { return datos; }));
    EXPECT_EQ(Preguntas(), (std::vector<std::string>{"¿ Desea cargar datos ?", "¿ Desea cargar datos ?"}));
}

}  // namespace
