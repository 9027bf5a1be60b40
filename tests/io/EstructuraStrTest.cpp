/*
 * Checks a text format for study structures in both directions, reading it into the current study
 * and writing it from one. A variable is a header line of name, columns and type letter, followed
 * by indented lines for attributes and codes. The reader tests write such text to a file and
 * inspect the study or the recorded messages; the writer tests compare the produced text. A round
 * trip joins the two by comparing serialised images of the study before and after, and a last test
 * feeds the reader damaged text.
 */
#include <gtest/gtest.h>

#include <random>

#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/ImpExpEstruct.h"
#include "io/ImpExpSTR.h"
#include "model/VariableFisica.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "study/CopiaEstudio.h"
#include "study/FicheroEstudio.h"

namespace {

class EstructuraStrTest : public IoTest {
protected:
    // Expressions and conditions in the files are compiled while reading, so the shared compiler
    // must be installed beforehand.
    EstructuraStrTest() { InstalarCompiladorCompartido(); }

    bool Importar(const std::string& texto, const std::string& nombre = "e.str") {
        return TImpExpSTR(Escribir(nombre, texto)).LeerEstructura();
    }
    // Serialises a study into bytes so that two of them can be compared whole. It works on a copy,
    // because the file name has to be changed for the comparison.
    static std::string Imagen(TEstudi& e) {
        TEstudi copia;
        EXPECT_TRUE(CopiarDeEstudio(copia, e));
        // A common name keeps the path a study came from out of the comparison.
        copia.NombreFichero = kSinTitulo;
        ByteWriter w;
        EXPECT_TRUE(GuardarEstudioEnStream(copia, w, true));
        return w.Bytes();
    }
};

// The first two lines define macros that later lines call as <!P!> and <!T!>. In *S1 and *S2 the
// text up to the next equals sign is the variable and the rest is the condition, so
// *S1=EDAD=SEXO=2 is a jump to EDAD when SEXO=2. A calculated variable has column 0 and its
// expression on the next line. The fuzz test cuts and alters this same text, so a change here
// changes its cases too.
constexpr const char* kEstructura =
    "<!-- P=EDAD\n"
    "<!-- T=Años cumplidos\n"
    "SEXO=1=C\n"
    " TE=Sexo del entrevistado\n"
    " *BQ=Bloque 1\n"
    " *S1=<!P!>=SEXO=2\n"
    " Hombre=1\n"
    " Mujer=2\n"
    "\n"
    "<!P!>=2_4=NM\n"
    " TE=<!T!>\n"
    " *VP=18_99\n"
    " *TG= 3 \n"
    " *S2=SEXO=EDAD>17\n"
    " *C=EDAD<100\n"
    " Jóvenes=18_30\n"
    "AÑO=5_14=A\n"
    " España=\"ES\"\n"
    "ORDEN=15_16=NO\n"
    "P5=17_19=M1\n"
    " a=1;3\n"
    "CALC=0=E\n"
    " EDAD*2\n";

// A hand-made file: macros, letters, attribute lines and codes, every width rule.
TEST_F(EstructuraStrTest, AHandMadeFileBuildsItsStudy) {
    ASSERT_TRUE(Importar(kEstructura)) << (Errores().empty() ? "" : Errores()[0]);
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"SEXO", "EDAD", "AÑO", "ORDEN", "P5", "CALC"}));
    // C, NM, A, NO, M and E become types 1, 3, 5, 4, 2 and 13.
    EXPECT_EQ(Tipos(e), (std::vector<int>{1, 3, 5, 4, 2, 13}));
    const TVariable& sexo = *e.Variable(0);
    EXPECT_EQ(sexo.Texto(), "Sexo del entrevistado");
    EXPECT_EQ(sexo.BloqueGrabacion(), "Bloque 1");
    // The target was written as a macro, so this also shows that macros are expanded inside
    // attribute lines.
    EXPECT_EQ(e.VariableDestinoSalto(0, 0), "EDAD");
    EXPECT_EQ(e.CondicionSalto(0, 0), "SEXO=2");
    EXPECT_EQ(Codigos(e, 0), (std::vector<std::string>{"Hombre=1", "Mujer=2"}));
    EXPECT_EQ(sexo.ColumnaInicial, 1);
    const TVariable& edad = *e.Variable(1);
    EXPECT_EQ(edad.Texto(), "Años cumplidos");
    // Length and decimals are not simply the column count: the three columns 2_4 of an NM give
    // length 8 and 3 decimals, and the two columns of ORDEN give 4 and 2.
    EXPECT_EQ(edad.Longitud, 8);
    EXPECT_EQ(edad.Decimales(), 3);
    EXPECT_EQ(edad.ColumnaInicial, 2);
    EXPECT_EQ(edad.ColumnaFinal, 4);
    EXPECT_EQ(edad.ValoresValidos(), "18_99");
    // The blanks around the 3 in the file are ignored.
    EXPECT_EQ(edad.TamCampoGrabacion, 3);
    EXPECT_EQ(e.VariableFiltro(1, 0), "SEXO");
    // The valid values bring a check of their own before the file's.
    ASSERT_EQ(e.NumControles(1), 2);
    EXPECT_EQ(e.CondicionControl(1, 1), "EDAD<100");
    EXPECT_EQ(Codigos(e, 1), std::vector<std::string>{"Jóvenes=18_30"});
    // For an alphanumeric variable the length is the column count, 14-5+1=10.
    EXPECT_EQ(e.Variable(2)->Longitud, 10);
    EXPECT_EQ(e.Variable(3)->Longitud, 4);
    EXPECT_EQ(e.Variable(3)->Decimales(), 2);
    // The digit after M is kept in TipoExportacion, and the code 1;3 stays one code with two
    // values.
    EXPECT_EQ(e.Variable(4)->TipoExportacion, 1);
    EXPECT_EQ(Codigos(e, 4), std::vector<std::string>{"a=1;3"});
    EXPECT_EQ(e.Variable(5)->Expresion(), "EDAD*2");
    EXPECT_EQ(e.Variable(5)->Decimales(), 2);
    // No variable of letter M exactly: no 0/1 question.
    EXPECT_TRUE(Preguntas().empty());
}

// The bytes carry no mark of their encoding, so the reader must recognise it from the content:
// here Ñ is one byte, while in the other files it is two. The CRLF endings must not stay attached
// to the label or value.
TEST_F(EstructuraStrTest, AWindows1252FileReadsItsAccents) {
    ASSERT_TRUE(Importar(cp1252::Encode("NIÑO=1=C\r\n TE=¿Niño o niña?\r\n Sí=1\r\n")));
    EXPECT_EQ(Nombres(EstudioActual()), std::vector<std::string>{"NIÑO"});
    EXPECT_EQ(EstudioActual().Variable(0)->Texto(), "¿Niño o niña?");
    EXPECT_EQ(Codigos(EstudioActual(), 0), std::vector<std::string>{"Sí=1"});
}

// The first bad line stops the read with its message and number; the current
// study stays as it was.
TEST_F(EstructuraStrTest, BadLinesAreReportedAndTheStudyStays) {
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {" A=1=C\n", "Error en la línea de nombre de variable 1"},
        {"A=1=C\n B=1\nC=2\n", "Error en la línea de nombre de variable 3"},
        {"A=5_3=C\n", "Posición de variable errónea en la línea 1"},
        {"A=1\n", "Error en la línea de nombre de variable 1"},
        {"A=1=C=D\n", "Error en la línea de nombre de variable 1"},
        {"A=1=C\n\n a=1\nA=2=C\n", "Variable repetida en la línea 4"},
        {"A=x=C\n", "Posición de variable errónea en la línea 1"},
        {"A=3_=C\n", "Posición de variable errónea en la línea 1"},
        {"A=1=C4\n", "Tipo de variable errónea en la línea 1"},
        {"Y=1=C\n", "Error en la línea de nombre de variable 1\r"},
        {"A=1=NMX\n", "Tipo de variable errónea en la línea 1"},
        {"A=0=E\n NADA+\n", "Expresión aritmética incorrecta en la línea 2"},
        {"A=0=E\n", "Expresión aritmética incorrecta en la línea 1"},
        {"A=1=C\n uno=1;3\n dos=a\n", "Error en la definición del código de la línea 3"},
        {"A=1_3=NM\n x=1,5_2\n y=b\n", "Error en la definición del código de la línea 3"},
        {"A=1_3=F\n x=hoy\n", "Error en la definición del código de la línea 2"},
        {"A=1_3=A\n x=sin comillas\n", "Error en la definición del código de la línea 2"},
        {"A=1_3=C\n x\n", "Error en la definición del código de la línea 2"},
    };
    // This variable must outlive every failed read; it would be gone if a half-read study replaced
    // the current one.
    ASSERT_GE(EstudioActual().CrearVariable("VIEJA", 1), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Messages pile up in the shell, and the checks below expect exactly one, so it is emptied
        // for each case.
        shell_.Limpiar();
        EXPECT_FALSE(Importar(c.texto));
        ASSERT_EQ(Errores().size(), 1u);
        // Compares the beginning only, since a message may go on after the expected text, as the
        // one ending in a carriage return suggests.
        EXPECT_EQ(Errores()[0].substr(0, std::string(c.mensaje).size()), c.mensaje);
        EXPECT_EQ(shell_.Avisos()[0].titulo, "Importar estructura");
        EXPECT_EQ(Nombres(EstudioActual()), std::vector<std::string>{"VIEJA"});
    }
    shell_.Limpiar();
    EXPECT_FALSE(TImpExpSTR(Ruta("falta.str")).LeerEstructura());
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se puede abrir el archivo \r" + Ruta("falta.str")});
}

TEST_F(EstructuraStrTest, AMultipleOfLetterMAsksForTheZeroOneForm) {
    // The answer has to be waiting before the reader puts its question.
    shell_.AgregarRespuesta(kRespuestaSi);
    // Given the data file, the reader derives the structure's path by changing the extension. The
    // derived file does not exist yet; it is written below, before LeerEstructura needs it.
    TImpExpSTR lector(Escribir("m.txt", "M=1_3=M\n a=1\n"));
    EXPECT_EQ(lector.FicheroEstructura(), Ruta("m.str"));
    EXPECT_EQ(lector.FicheroDatos(), Ruta("m.txt"));
    Escribir("m.str", "M=1_3=M\n a=1\n");
    ASSERT_TRUE(lector.LeerEstructura());
    EXPECT_TRUE(lector.MultiplesBinarias());
    // A bare M brings the question, whereas M1 in the hand-made file brought none.
    EXPECT_EQ(Preguntas(), std::vector<std::string>{"¿Desea cargar las variables múltiples en formato binario (0/1)?"});
}

// A study of every kind the format writes, exported with columns that follow
// each other by the widest value of the selected records.
TEST_F(EstructuraStrTest, ExportWritesHeadersAttributesAndCodes) {
    TEstudi& e = EstudioActual();
    const int sexo = e.CrearVariable("SEXO", 1);
    e.Variable(sexo)->SetTexto("Sexo");
    e.Variable(sexo)->SetBloqueGrabacion("B1");
    e.Variable(sexo)->AnadirCodigo("Hombre", "1");
    // EDAD does not exist yet at this point; the jump and the filter are kept by name and appear
    // in the text below.
    e.AnadirSalto(sexo, "EDAD", "SEXO=2", false, "");
    e.AnadirFiltro(sexo, "EDAD", "SEXO=1", false, "");
    e.AnadirControl(sexo, "SEXO<3", false, "", 0);
    const int edad = e.CrearVariable("EDAD", 3);
    // With an empty text no TE line is written.
    e.Variable(edad)->SetTexto("");
    const int calc = e.CrearVariable("CALC", 13);
    e.Variable(calc)->SetTexto2("EDAD*2");
    e.Variable(calc)->SetTexto("");
    const int p = e.CrearVariable("P", 1);
    e.Variable(p)->TipoGrabacion = 2;
    e.Variable(p)->SetTexto("");
    e.AnadirRegistros(3);
    e.EscribirValor(0, edad, "7");
    e.EscribirValor(1, edad, "1234");
    e.EscribirValor(2, edad, "123456");
    // The selected values of EDAD are 1 and 4 characters wide, so it takes columns 2 to 5. Were
    // the six digits of record 2 counted, it would end at column 7 and P would move on.
    e.MarcarSeleccionado(2, false);
    TImpExpEstruct exportador(e);
    // Column 0 for CALC takes up no room, so P follows EDAD directly at 6.
    EXPECT_EQ(exportador.TextoEstructura(false),
              "SEXO=1=C\n TE=Sexo\n *BQ=B1\n *S1=EDAD=SEXO=2\n *S2=EDAD=SEXO=1\n *C=SEXO<3\n Hombre=1\n"
              "EDAD=2_5=NM\n"
              "CALC=0=E\n EDAD*2\n"
              "P=6=C2\n");
    // With this option the columns stored in the variables are written instead of computed ones.
    // Equal start and end give a single number, and EDAD, whose end is 0, comes out as 0 in place
    // of a range.
    e.Opciones.NoColumnat = 1;
    e.Variable(sexo)->ColumnaInicial = 3;
    e.Variable(sexo)->ColumnaFinal = 3;
    e.Variable(edad)->ColumnaInicial = 5;
    e.Variable(edad)->ColumnaFinal = 0;
    e.Variable(p)->ColumnaInicial = 8;
    e.Variable(p)->ColumnaFinal = 9;
    const std::string manual = exportador.TextoEstructura(false);
    EXPECT_EQ(manual.substr(0, 9), "SEXO=3=C\n");
    EXPECT_NE(manual.find("EDAD=0=NM\n"), std::string::npos);
    EXPECT_NE(manual.find("P=8_9=C2\n"), std::string::npos);
}

TEST_F(EstructuraStrTest, MultiplesInTheZeroOneFormBecomeOneColumnPerCode) {
    TEstudi& e = EstudioActual();
    const int m = e.CrearVariable("M", 2);
    for (int c = 1; c <= 3; ++c) e.Variable(m)->AnadirCodigo("Código " + std::to_string(c), std::to_string(c));
    const int n = e.CrearVariable("N", 2);
    e.Variable(n)->AnadirCodigo("uno", "1");
    // Takes the name that the first code of N would get, which forces the form N_C_1.
    e.CrearVariable("N_1", 1);
    TImpExpEstruct exportador(e);
    const std::string t = exportador.TextoEstructura(true);
    // Cuts the text before N's first column, leaving the three variables made from M, with one
    // column and a No/Sí pair of codes apiece.
    EXPECT_EQ(t.substr(0, t.find("N_C_1")),
              "M_1=1=C\n TE=Código 1\n No=0\n Sí=1\n"
              "M_2=2=C\n TE=Código 2\n No=0\n Sí=1\n"
              "M_3=3=C\n TE=Código 3\n No=0\n Sí=1\n");
    EXPECT_NE(t.find("N_C_1=4=C\n TE=uno\n"), std::string::npos);
    EXPECT_TRUE(exportador.Agrupadas().empty());
    // In the calculation-centre mode a tens multiple goes by punch positions.
    CurrentWorkspace().ModoCentroCalculo = true;
    e.Variable(m)->TipoExportacion = 1;
    const std::string centro = exportador.TextoEstructura(true);
    // M now fills ten columns although it has three codes. Positions without a code use their
    // digit as text, the tenth is named M_0, and N therefore starts at column 11.
    EXPECT_EQ(exportador.Anchos()[0], 10);
    EXPECT_NE(centro.find("M_2=2=C\n TE=Código 2\n"), std::string::npos);
    EXPECT_NE(centro.find("M_4=4=C\n TE=4\n"), std::string::npos);
    EXPECT_NE(centro.find("M_0=10=C\n TE=0\n"), std::string::npos);
    EXPECT_NE(centro.find("N_C_1=11=C\n"), std::string::npos);
}

TEST_F(EstructuraStrTest, GroupedCodesEndTheExportWithTheirNames) {
    TEstudi& e = EstudioActual();
    for (int v = 0; v < 10; ++v) {
        const int i = e.CrearVariable("G" + std::to_string(v), 2);
        // Both ways of grouping are covered: lists for even variables and ranges for odd ones.
        e.Variable(i)->AnadirCodigo("a", v % 2 ? "1_3" : "1;2");
    }
    shell_.AgregarRespuesta(kRespuestaSi);
    const std::string ruta = Ruta("g.str");
    // The result is false although the file is written, so a caller cannot take false to mean that
    // no file exists.
    EXPECT_FALSE(TImpExpEstruct(e).ExportarEstructura(ruta));
    ASSERT_EQ(Errores().size(), 1u);
    // Ten variables are at fault, but the message names the first eight and ends the list with
    // dots.
    EXPECT_EQ(Errores()[0],
              "Se han encontrado variables con códigos que contienen agrupaciones:\r\r"
              "G0\rG1\rG2\rG3\rG4\rG5\rG6\rG7\r...\r\r"
              "           - La importación no ha finalizado con éxito -");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Códigos no válidos");
    EXPECT_TRUE(files::FileExists(ruta));
}

TEST_F(EstructuraStrTest, AFileThatCannotBeCreatedIsReported) {
    EstudioActual().CrearVariable("A", 1);
    shell_.AgregarRespuesta(kRespuestaNo);
    // The folders in this path do not exist, so creating the file fails.
    const std::string ruta = Ruta("no/existe/e.str");
    EXPECT_FALSE(TImpExpEstruct(EstudioActual()).ExportarEstructura(ruta));
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se puede crear el fichero " + ruta});
    EXPECT_EQ(shell_.Avisos().back().titulo, "Exportar estructura");
}

// Export then import gives the study read at first, accented names and labels included.
// (What the writer writes: the valid values, entry values and recording
// sizes are read only.)
TEST_F(EstructuraStrTest, ExportThenImportGivesTheSameStudy) {
    ASSERT_TRUE(Importar("NIÑO=1=C\n TE=¿Niño o niña?\n *BQ=Bloque 1\n *S1=EDAD=NIÑO=2\n Niño=1\n Niña=2\n"
                         "EDAD=2_4=NM\n TE=Años\n *S2=NIÑO=EDAD>17\n *C=EDAD<100\n Jóvenes=18_30\n"
                         "AÑO=5_14=A\n España=\"ES\"\nORDEN=15_16=NO\nP5=17_19=M\n a=1\n b=3\nCALC=0=E\n EDAD*2\n"));
    // Taken before the export option is changed, so that it holds the study just as it was read.
    const std::string antes = Imagen(EstudioActual());
    // Makes the export repeat the columns that were read; computed ones would follow the data
    // widths, and this study has no records.
    EstudioActual().Opciones.NoColumnat = 1;
    shell_.AgregarRespuesta(kRespuestaNo);
    ASSERT_TRUE(TImpExpEstruct(EstudioActual()).ExportarEstructura(Ruta("vuelta.str")));
    ASSERT_TRUE(TImpExpSTR(Ruta("vuelta.str")).LeerEstructura());
    // Compared inside EXPECT_TRUE so that a failure prints the exported text and not two runs of
    // binary bytes.
    EXPECT_TRUE(Imagen(EstudioActual()) == antes) << Leer(Ruta("vuelta.str"));
}

// Cut and damaged files end with a message or a study, never a crash.
TEST_F(EstructuraStrTest, TheReaderIsFuzzed) {
    const std::string completo = kEstructura;
    // Cuts every three bytes, starting from an empty file, and may split a two-byte letter.
    for (std::size_t n = 0; n <= completo.size(); n += 3) Importar(completo.substr(0, n));
    // The seed is fixed and the numbers are used without a distribution, so the same damaged texts
    // come up in every run.
    std::mt19937 azar(106);
    // Mostly characters that mean something in the format. The two bytes of ñ are drawn
    // separately, which also produces broken UTF-8.
    const std::string alfabeto = "=_ \n*<!-#>0123456789ACEFHMNOSTV;\"'\xC3\xB1";
    for (int prueba = 0; prueba < 150; ++prueba) {
        std::string texto = completo;
        for (int k = 0; k < 5; ++k) texto[azar() % texto.size()] = alfabeto[azar() % alfabeto.size()];
        Importar(texto);
    }
    // The results of the reads are ignored; reaching this line is the test.
    SUCCEED();
}

}  // namespace
