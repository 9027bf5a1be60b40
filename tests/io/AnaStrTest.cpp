/*
 * Checks the analyser that turns a structure text into a study: its error numbers and spans, its
 * keywords, and the values it leaves in variables and study options. A run in kComprobar mode
 * checks the text, while kCrear also fills the target once the run has ended without error; until
 * then the result lives in a separate work study. The fixture keeps one target and one analyser
 * bound to it, and its helpers put the version line in front of the text. Other tests compare with
 * a study built through the API and feed in damaged texts.
 */
#include <gtest/gtest.h>

#include <random>

#include "IoTestSupport.h"
#include "io/AnaStr.h"
#include "model/Codigo.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "model/VariablesGeneradas.h"
#include "platform/ByteStream.h"
#include "study/ConsultasEstudio.h"
#include "study/CopiaEstudio.h"
#include "study/FicheroEstudio.h"
#include "formula/CompiladorCompartido.h"

namespace {

// Nine characters plus the line break, so positions in the text that follows start at 10.
constexpr const char* kVersion = "'VER 4.0'\n";

class AnaStrTest : public IoTest {
protected:
    AnaStrTest() { InstalarCompiladorCompartido(); }

    // Analyses the text after the version line in the given mode.
    TAnaStr& Analizar(const std::string& cuerpo, int modo = TAnaStr::kComprobar) {
        // Returns the fixture's own analyser, so the outcome can be read from ana_ or from the
        // result until the next run replaces it.
        ana_.AnalizarTexto(kVersion + cuerpo, modo, 1);
        return ana_;
    }
    TEstudi& Creado(const std::string& cuerpo) {
        Analizar(cuerpo, TAnaStr::kCrear);
        // EXPECT is used because GoogleTest's fatal assertions need a void function. After a
        // failure the caller still gets the target, which an error leaves unchanged.
        EXPECT_FALSE(ana_.HayError()) << ana_.NumError() << " " << MensajeErrorAnaStr(ana_.NumError());
        return destino_;
    }
    // The study's canonical form: its in-memory image after a copy.
    static std::string Imagen(TEstudi& e) {
        TEstudi copia;
        EXPECT_TRUE(CopiarDeEstudio(copia, e));
        ByteWriter w;
        EXPECT_TRUE(GuardarEstudioEnStream(copia, w, true));
        return w.Bytes();
    }

    // Must be declared before ana_, which is given its address at construction and so has to be
    // destroyed first.
    TEstudi destino_;
    TAnaStr ana_{&destino_};
};

// Every error number from a short text, with the span (0-based characters)
// and the line of the symbol where it was met.
TEST_F(AnaStrTest, EachErrorNumberComesFromTheTextThatProvokesIt) {
    struct Caso {
        const char* texto;  // after the version line, which is 10 characters long
        int numero, inicio, fin, linea;
    };
    // Spans include the start and exclude the end: in the first row '7' is 31 characters into the
    // text, so with the version line it runs from 41 to 44. An unclosed literal extends to the end
    // of the text. The line value counts line breaks, the version line's included, so the last row
    // gives 3. Number 0 is a real error; the row with four zeros is the one text without an error.
    const Caso casos[] = {
        {"VISUALIZACION { FUENTE { TAM = '7' } }", 0, 41, 44, 1},
        {"VISUALIZACION { GRAFICOS { SERIE1 } }", 1, 44, 45, 1},
        {"VISUALIZACION { OTROS { LINHORCEL = } }", 2, 46, 47, 1},
        {"GENERALES { DECEST 2 }", 3, 29, 30, 1},
        {"PAGINA { PRIPAG = -1 }", 4, 28, 29, 1},
        {"TABULACION { BASES { 'B' } }", 5, 35, 36, 1},
        {"TABULACION { ALINEA { ALIN = 'x' } }", 6, 39, 42, 1},
        {"TABULACION { PONDERACION { VARIABLE 'P' } }", 7, 46, 49, 1},
        {"TABULACION { BASICOS { MEDX = 1 } }", 8, 33, 37, 1},
        {"TABULACION { MULTIPLES { PCT = 'x' } }", 9, 41, 44, 1},
        {"TABULACION { NOCOD { FRE } }", 10, 35, 36, 1},
        {"TABULACION { BASECAL { NSFB = 1 NCFB } }", 11, 47, 48, 1},
        {"TABULACION { ELIMINA { COLSI = 1, } }", 12, 42, 43, 1},
        {"TABULACION { MUESTRA { COLNS = 1 COLNS } }", 13, 49, 50, 1},
        {"VARIABLES ('A' (1) C)", 14, 29, 30, 1},
        {"VARIABLES ('A' (1) : C) { CODIGOS { 'Uno' '1' } }", 15, 52, 55, 1},
        {"VARIABLES ('A' (1) : C) { SALTOS { 'B' = 3 } }", 16, 51, 52, 1},
        {"VARIABLES ('A' (1) : C) { FILTROS { 'B' } }", 17, 50, 51, 1},
        {"VARIABLES ('A' (1) : C) { CONTROLES { 'A=1' 'A=2' } }", 18, 54, 59, 1},
        {"VARIABLES ('A' (1) : C) { GRABACION { LONCAMPO = 'x' } }", 19, 59, 62, 1},
        {"VARIABLES ('A' (1) : C) { GENERAL { VALNS } }", 20, 52, 53, 1},
        {"VARIABLES ('A' (1) : NM) { TABULACION { RANGOSEST { 'x' } } }", 21, 66, 67, 1},
        {"VARIABLES ('A' (1) : C) { TABULACION }", 22, 47, 48, 1},
        {"VISUALIZACION { COLOR = 1 }", 23, 26, 31, 1},
        {"TABULACION { ORDENCOD = 'x' }", 24, 34, 37, 1},
        {"#", 26, 10, 11, 1},
        {"'suelto'", 26, 10, 18, 1},
        {"\\ comentario final\n", 26, 10, 28, 2},
        {"\\ comentario sin fin de línea", 26, 10, 39, 1},
        {"VARIABLES ('A' (1) : C) { TABULACION { BASES { 'B' = 'A=1' } } }", 26, 49, 54, 1},
        {"TABULACION { RANGOSEST { 'bajo' = '1_3' } }", 26, 23, 32, 1},
        {"TABULACION { ALINEA { ALIN = 1 } }", 0, 0, 0, 0},
        {"VARIABLES ('A' (1) : C) { TABULACION { ALINEA { ALIN = 1 } } }", 26, 49, 55, 1},
        {"VARIABLES ('A' (1) : C) { TEXTOEX = 'sin cerrar }", 26, 46, 59, 1},
        {"VARIABLES ('A' (1) : Z)", 27, 31, 32, 1},
        {"VARIABLES ('A' (1) : C) VARIABLES ('A' (2) : NM)", 27, 55, 57, 1},
        {"VARIABLES ('A' (1) : A) { TABULACION { BASICOS { MED = 1 } } }", 27, 49, 56, 1},
        {"VARIABLES ('A' (1) : NM) { TABULACION { MULTIPLES } }", 27, 50, 59, 1},
        {"PAGINA { MARSUP = 1.5.2 }", 29, 28, 33, 1},
        {"VARIABLES ('A' (3.5) : C)", 30, 26, 29, 1},
        {"VARIABLES ('A' (1_2.5) : C)", 30, 26, 31, 1},
        {"VARIABLES ('A' 1 : C)", 30, 25, 26, 1},
        {"VARIABLES ('A' (1) : C) { CODIGOS { 'Uno' = '1' } MARCASCLASE { 'Dos' = 2 } }", 31, 74, 79, 1},
        {"VARIABLES ('A' (1) : C) { GRUPO = 'G' }", 33, 44, 47, 1},
        {"GENERALES { GRUPOS { 'G' } }", 34, 35, 36, 1},
        {"VARIABLES ('A' (1) : C) { CODIGOS { 'Uno' = 'abc' } }", 35, 54, 59, 1},
        {"DEFCODIGOS (5 : C) { }", 36, 22, 23, 1},
        {"DEFCODIGOS ('X' : C) { }", 37, 22, 25, 1},
        {"VARIABLES ('A' (1) : C)\n\n  VARIABLES ('B' (2) : C) { ALIAS = 7 }", 14, 71, 72, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Analizar(c.texto);
        // Number 0 alone cannot tell an error from success, so the start decides: it is at least
        // 10 in the rows with an error.
        EXPECT_EQ(ana_.HayError(), c.numero != 0 || c.inicio != 0);
        if (!ana_.HayError()) continue;
        EXPECT_EQ(ana_.NumError(), c.numero) << MensajeErrorAnaStr(ana_.NumError());
        EXPECT_EQ(ana_.InicioError(), c.inicio);
        EXPECT_EQ(ana_.FinError(), c.fin);
        EXPECT_EQ(ana_.LineaError(), c.linea);
        // The column pairs are dropped on error, so data cannot be loaded by half a structure.
        EXPECT_FALSE(ana_.HayColumnas());
    }
}

TEST_F(AnaStrTest, TheVersionLiteralIsComparedUpperCased) {
    struct Caso {
        const char* texto;
        bool error;
    };
    // Case and blanks around the literal are accepted, but a blank inside the quotes, as in 'VER
    // 4.0 ', is not. A missing or unquoted version gives the same error 28.
    const Caso casos[] = {{"'ver 4.0'", false}, {"  \n'Ver 4.0' ", false}, {"'VER 4.1'", true},
                          {"VER", true},        {"", true},                {"'VER 4.0 '", true}};
    for (const Caso& c : casos) {
        ana_.AnalizarTexto(c.texto, TAnaStr::kComprobar, 1);
        EXPECT_EQ(ana_.HayError(), c.error) << c.texto;
        if (c.error) {
            EXPECT_EQ(ana_.NumError(), 28) << c.texto;
        }
    }
}

// Spans count characters, so accented letters before an error do not move it.
TEST_F(AnaStrTest, SpansCountCharactersNotBytes) {
    Analizar("VARIABLES ('Año' (1) : C) { TEXTOEX = 'Niños' ALIAS = 3 }");
    ASSERT_TRUE(ana_.HayError());
    EXPECT_EQ(ana_.NumError(), 14);
    // The 3 is 54 characters into the text, plus 10 for the version line. Counted in UTF-8 bytes
    // it would be 66, one more for each ñ.
    EXPECT_EQ(ana_.InicioError(), 64);
    EXPECT_EQ(ana_.FinError(), 65);
}

// After an error nothing reaches the target, and the columns are forgotten.
TEST_F(AnaStrTest, AnErrorLeavesTheTargetAsItWas) {
    ASSERT_GE(destino_.CrearVariable("VIEJA", 1), 0);
    destino_.AnadirRegistros(2);
    // Run in kCrear, the mode that writes to the target, so the unchanged variable and records
    // below are due to the error on type Q.
    Analizar("VARIABLES ('EDAD' (1_2) : NM) VARIABLES ('X' (3) : Q)", TAnaStr::kCrear);
    EXPECT_TRUE(ana_.HayError());
    EXPECT_FALSE(ana_.HayColumnas());
    EXPECT_EQ(Nombres(destino_), std::vector<std::string>{"VIEJA"});
    EXPECT_EQ(destino_.NumRegistros(), 2);
    // The work study keeps what was built up to the error.
    EXPECT_EQ(ana_.EstudioTrabajo().IndiceVariable("EDAD"), 0);
}

TEST_F(AnaStrTest, CheckModeBuildsNothingInTheTarget) {
    Analizar("VARIABLES ('EDAD' (1_2) : NM)");
    EXPECT_FALSE(ana_.HayError());
    // Columns are known after a check without error too, even though no variable is created in the
    // target.
    EXPECT_TRUE(ana_.HayColumnas());
    EXPECT_EQ(destino_.NumVariables(), 0);
}

// The longest keyword wins; a keyword followed by a letter, digit or "_" is a name.
TEST_F(AnaStrTest, KeywordsAreTheLongestMatchAndNamesOtherwise) {
    // COLSI is itself a keyword, so COLSIE tests that the shorter one does not win: the option for
    // COLSI must stay off.
    Creado("TABULACION { ELIMINA { COLSIE = 1 FILSIE = 1 } }");
    EXPECT_TRUE(destino_.Opciones.EliColSenseInfEsp);
    EXPECT_TRUE(destino_.Opciones.EliFilSenseInfEsp);
    EXPECT_FALSE(destino_.Opciones.EliColSenseInf);
    // Keywords, type letters and variable names ignore case, and the name is stored in capitals.
    // The text and the alias keep their spelling.
    Creado("variables ('edad' (1) : nm) { textoex = 'Edad en Años' alias = 'Ed' }");
    ASSERT_EQ(Nombres(destino_), std::vector<std::string>{"EDAD"});
    EXPECT_EQ(destino_.Variable(0)->Texto(), "Edad en Años");
    EXPECT_EQ(destino_.Variable(0)->Alias, "Ed");
    // The "_" after MED makes MED_1 a plain name, which the BASICOS section refuses with its own
    // number, 8.
    Analizar("TABULACION { BASICOS { MED_1 = 1 } }");
    EXPECT_EQ(ana_.NumError(), 8);
}

TEST_F(AnaStrTest, HeadsWithoutBodyAndEmptySections) {
    // Top-level sections may lack a body. That does not hold for a variable's own TABULACION,
    // which gives error 22 in the table above.
    Creado("VARIABLES ('A' (1) : C) TABULACION PAGINA VARIABLES ('B' (0) : NM)\nGENERALES");
    EXPECT_EQ(Nombres(destino_), (std::vector<std::string>{"A", "B"}));
    Creado("VARIABLES ('A' (1) : C) { CODIGOS { } SALTOS { } FILTROS { } CONTROLES { } }");
    EXPECT_EQ(destino_.Variable(0)->NumCodigos(), 0);
    Creado("TABULACION { BASICOS MULTIPLES } VISUALIZACION { FUENTE GRAFICOS OTROS }");
}

// Every type letter creates its kind; a name declared again gains properties.
TEST_F(AnaStrTest, TypeLettersAndRedeclaredNames) {
    // X comes first so that an index and a type number cannot agree by accident. The last block
    // names C1 again in lower case with the same type: it adds no variable, but changes the text
    // and moves the column to 4. Another type for a known name would be error 27.
    Creado("VARIABLES ('X' (1) : NM) VARIABLES ('C1' (1) : C) VARIABLES ('M1' (1) : M) VARIABLES ('N1' (1) : NM) "
           "VARIABLES ('O1' (1) : NO) VARIABLES ('A1' (1) : A) VARIABLES ('F1' (1) : F) VARIABLES ('H1' (1) : H) "
           "VARIABLES ('D1' (1) : FH) VARIABLES ('R1' (0) : O) VARIABLES ('Z1' (0) : NA) VARIABLES ('G1' (0) : FG) "
           "VARIABLES ('S1' (0) : S) VARIABLES ('E1' (0) : E) VARIABLES ('V1' (0) : V) VARIABLES ('T1' (0) : HG) "
           "VARIABLES ('B1' (1) : FHG) VARIABLES ('c1' (4) : c) { TEXTOEX = 'Otra vez' }");
    EXPECT_EQ(Tipos(destino_), (std::vector<int>{3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(destino_.Variable(1)->Texto(), "Otra vez");
    ASSERT_GE(ana_.Columnas().size(), 2u);
    EXPECT_EQ(ana_.Columnas()[1], (std::pair<int, int>{4, 4}));
}

TEST_F(AnaStrTest, VariableAttributesReachEveryVariableOfTheBlock) {
    Analizar("GENERALES { GRUPOS { 'Perfil' = 'Datos del perfil', '' = 'en blanco' } }\n"
           "VARIABLES ('P1' (1), 'P2' (2) : C) {\n"
           "  TEXTOEX = 'Pregunta' VALPERM = '1_3' GRUPO = 'Perfil'\n"
           "  CODIGOS { 'Sí' = '1', 'No' = '2;3' } MARCASCLASE { 'Sí' = 1.5, 'No' = 0 }\n"
           "  SALTOS { 'P3' = 'P1=2' } FILTROS { 'P3' = 'P2=1' } CONTROLES { 'P1<>3' }\n"
           "  GRABACION { CODNOEXIS = 2 VALDEF = 'x' VALINTRO = '1' LONCAMPO = 2.5 LONCAMPOGRAB = 3 COMENT = 'nota' }\n"
           "  GENERAL { VALNS = '98' VALNC = '99' TEXTONS = 'NS' TEXTONC = 'NC' TEXTOFILT = 'Filtrado'\n"
           "            TEXTONODEF = 'Vacío' TEXTOAGRESP = 'NS/NC' LONENT = 1.5 LONDECEST = 'x' } }\n"
           "VARIABLES ('M' (3) : M) { CODIGOS { 'a' = '1', 'b' = '2' } GENERAL { EXCEPMEN = '2' } }\n"
           "VARIABLES ('R' (0) : NA) { GENERAL { VALMIN = 5 VALMAX = 2.5 } }\n"
           "VARIABLES ('T' (4_10) : A) { CODIGOS { 'Madrid' = 'MADRID' } GENERAL { EXCEPMEN = '1' } }");
    ASSERT_TRUE(ana_.HayError());
    // An unquoted number with decimals would pass, as the second text shows with LONDECEST = 2.5,
    // but a quoted text in its place ends the run.
    EXPECT_EQ(ana_.NumError(), 20);  // LONDECEST needs a number
    Creado("GENERALES { GRUPOS { 'Perfil' = 'Datos del perfil', '' = 'en blanco' } }\n"
           "VARIABLES ('P1' (1), 'P2' (2) : C) {\n"
           "  TEXTOEX = 'Pregunta' VALPERM = '1_3' GRUPO = 'Perfil'\n"
           "  CODIGOS { 'Sí' = '1', 'No' = '2;3' } MARCASCLASE { 'Sí' = 1.5, 'No' = 0 }\n"
           "  SALTOS { 'P3' = 'P1=2' } FILTROS { 'P3' = 'P2=1' } CONTROLES { 'P1<>3' }\n"
           "  GRABACION { CODNOEXIS = 2 VALINTRO = '1' LONCAMPO = 2.5 LONCAMPOGRAB = 3 COMENT = 'nota' }\n"
           "  GENERAL { VALNS = '98' TEXTONS = 'NS' TEXTONC = 'NC' TEXTOFILT = 'Filtrado'\n"
           "            TEXTONODEF = 'Vacío' TEXTOAGRESP = 'NS/NC' LONENT = 1.5 LONDECEST = 2.5 } }\n"
           "VARIABLES ('M' (3) : M) { CODIGOS { 'a' = '1', 'b' = '2' } GENERAL { EXCEPMEN = '2' } }\n"
           "VARIABLES ('R' (0) : NA) { GENERAL { VALMIN = 5 VALMAX = 2.5 } }\n"
           "VARIABLES ('T' (4_10) : A) { CODIGOS { 'Madrid' = 'MADRID' } }");
    // Two groups are written, but the one with an empty name is not stored.
    EXPECT_EQ(destino_.Grupos.NumGrupos(), 1);
    // P1 and P2 share one block, so both must end up with the same attributes.
    for (int v : {0, 1}) {
        SCOPED_TRACE(v);
        const auto* p = dynamic_cast<const TVariableCatNom*>(destino_.Variable(v));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Texto(), "Pregunta");
        EXPECT_EQ(p->ValoresValidos(), "1_3");
        EXPECT_EQ(destino_.Grupos.GrupoDeVariable(v), 0);
        EXPECT_EQ(Codigos(destino_, v), (std::vector<std::string>{"Sí=1", "No=2;3"}));
        // The text writes 1.5 with a point; the stored value is given back with a decimal comma.
        EXPECT_EQ(ValorNumericoCodigo(destino_, v, 0), "1,5");
        EXPECT_EQ(ValorNumericoCodigo(destino_, v, 1), "0");
        EXPECT_EQ(destino_.NumSaltos(v), 1);
        // P3 is not declared in the text: a jump keeps its destination by name and does not
        // require the variable to exist.
        EXPECT_EQ(destino_.VariableDestinoSalto(v, 0), "P3");
        EXPECT_EQ(destino_.CondicionFiltro(v, 0), "P2=1");
        EXPECT_EQ(destino_.CondicionControl(v, 0), "P1<>3");
        EXPECT_EQ(p->CodigosNoExistentes, 2);
        EXPECT_EQ(p->GetTextoActual(), "1");
        EXPECT_EQ(p->TamCampo, 0);  // a bad number
        EXPECT_EQ(p->TamCampoGrabacion, 3);
        EXPECT_EQ(p->ComentarioGrabacion, "nota");
        EXPECT_EQ(p->GetValorMas(), "98");
        EXPECT_EQ(p->TextoNs(), "NS");
        EXPECT_EQ(p->TextoNc(), "NC");
        EXPECT_EQ(p->TextoGuion(), "Filtrado");
        EXPECT_EQ(p->TextoNoDef(), "Vacío");
        EXPECT_EQ(p->TextoAgrEsp(), "NS/NC");
        // LONENT = 1.5 is not a whole number, so the length becomes 8. In the same way LONCAMPO
        // gives 0 above and LONDECEST gives 2 below: the fallback belongs to the setting.
        EXPECT_EQ(p->Longitud, 8);
        EXPECT_EQ(p->DecimalesEstadisticos, 2);
    }
    const auto* m = dynamic_cast<const TVariableMultiple*>(destino_.Variable(2));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TextoCodigosNoMencion(), "2");
    // Codes of a text block are written as quoted texts.
    EXPECT_EQ(Codigos(destino_, 4), std::vector<std::string>{"Madrid=\"MADRID\""});
    // Columns() is indexed like the variables, so entry 4 belongs to T and holds both ends of its
    // range.
    EXPECT_EQ(ana_.Columnas()[4], (std::pair<int, int>{4, 10}));
}

TEST_F(AnaStrTest, CommonCodesGoToVariablesAlreadyDeclared) {
    // The DEFCODIGOS blocks name variables declared earlier and add the same codes to each one
    // named. For the text variable the value S is stored between quotes.
    Creado("VARIABLES ('A' (1), 'B' (2) : C) VARIABLES ('T' (3) : A)\n"
           "DEFCODIGOS ('A', 'B' : C) { CODIGOS { 'Sí' = '1', 'No' = '2' } }\n"
           "DEFCODIGOS ('T' : A) { CODIGOS { 'Sí' = 'S' } }\n"
           "TABULACION { ORDENCOD = 2 }");
    EXPECT_EQ(Codigos(destino_, 0), (std::vector<std::string>{"Sí=1", "No=2"}));
    EXPECT_EQ(Codigos(destino_, 1), (std::vector<std::string>{"Sí=1", "No=2"}));
    EXPECT_EQ(Codigos(destino_, 2), std::vector<std::string>{"Sí=\"S\""});
    // The general ORDENCOD of 2 shows up in the text variable and not in the categorical one.
    EXPECT_EQ(destino_.Variable(0)->OrdenCodigos, 0);
    EXPECT_EQ(destino_.Variable(2)->OrdenCodigos, 2);
}

// The settings sections set the study options, a bad number taking the
// section's value for it.
TEST_F(AnaStrTest, StudySettingsAndTheirBadNumberValues) {
    // Bad here covers decimals where a whole number is needed, such as TAM = 9.5, and values
    // outside the choices, such as ALIN = 7 or ORPAG = 5. Neither stops the run; the setting takes
    // its fallback value.
    Creado("VARIABLES ('P' (1) : NM)\n"
           "TABULACION { BASICOS { MED = 2.5 STD = 1 CASOS = 3 } MULTIPLES { MEDMEN = 1 BASMEN = 0 PCT = 1 }\n"
           "  NOCOD { FRE = 1 EST = 0 PROC = 1 } BASECAL { NSFB = 1 NCFB = 1 FILTFB = 0 NODEFFB = 1 }\n"
           "  ELIMINA { COLSI = 1 FILSI = 1 NOM = 1 TEXT = 0 COLTOT = 1 FILTOT = 1 INFBASES = 1 TOTNOPON = 1 }\n"
           "  MUESTRA { COLNS = 1 COLNC = 1 COLFILT = 1 COLNODEF = 1 FILNS = 1 FILNC = 0 FILFILT = 1 FILNODEF = 1 }\n"
           "  PONDERACION { VARIABLE = 'NADA' VARIABLE = 'P' } ALINEA { ALIN = 7 } }\n"
           "PAGINA { CABTEXTO = 'Página (#)' CABALIN = 5 PIETEXTO = 'pie' PIEALIN = 2 MARSUP = 1.5\n"
           "  MARINF = 2 MARDER = 0.5 MARIZQ = 3 PRIPAG = 1.5 ORPAG = 5 }\n"
           "VISUALIZACION { FUENTE { NOM = 'Arial' TAM = 9.5 COLOR = 255 }\n"
           "  GRAFICOS { COLORFONDO = 1.5 SERIE1 = 2.5 SERIE12 = 65280 }\n"
           "  OTROS { MINCOLCEL = 1.5 MINFILCEL = 40 COLTRUNC = 3 COLORCELFIJ = 0.5 COLORCELDAT = 0.5\n"
           "          LINHORCEL = 2.5 LINVERCEL = 0 LINHORGRP = 1 LINVERGRP = 0 ELIPERCEN = 2.5 ELICEL0 = 0 } }\n"
           "GENERALES { DECEST = 1.5 DECPERCEN = 3 GUARDARAUTO = 0 MINGUARDAR = 0.5 INTROGRAB = '&'\n"
           "  CODNOEXIS = 7 TIPOGRAB = 4 }");
    const TPropietats& o = destino_.Opciones;
    EXPECT_FALSE(o.EstBasMit);  // 2.5 is a bad number: off
    EXPECT_TRUE(o.EstBasDes);
    // CASOS = 3 turns the switch on, so a whole number other than 1 also counts as yes.
    EXPECT_TRUE(o.EstBasBas);
    EXPECT_TRUE(o.MulMitMen);
    EXPECT_FALSE(o.MulBasMen);
    EXPECT_TRUE(o.MulPerBR);
    EXPECT_TRUE(o.VarNoCodFre);
    EXPECT_FALSE(o.VarNoCodEst);
    EXPECT_TRUE(o.VarNoCod);
    EXPECT_TRUE(o.BCNsForaBas && o.BCNcForaBas && !o.BCGuioForaBas && o.BCNoDefForaBas);
    EXPECT_TRUE(o.EliColSenseInf && o.EliFilSenseInf && o.EliNomVar && !o.EliTexExt);
    EXPECT_TRUE(o.EliColTot && o.EliFilTot && o.EliInfBas && o.EliTotsNoPon);
    EXPECT_TRUE(o.MosColNs && o.MosColNc && o.MosColFilt && o.MosColNoDef);
    EXPECT_TRUE(o.MosFilNs && !o.MosFilNc && o.MosFilFilt && o.MosFilNoDef);
    // VARIABLE appears twice: the unknown NADA is followed by P, and the later one decides, giving
    // index 0.
    EXPECT_EQ(o.VarPon, 0);
    EXPECT_TRUE(o.Pon);
    // ALIN = 7 falls back to 2, while CABALIN = 5 falls back to 0 just below, so the two
    // alignments do not share a fallback.
    EXPECT_EQ(o.AliText, 2);
    EXPECT_EQ(o.CapTex, "Página (#)");
    EXPECT_EQ(o.CapAli, 0);
    EXPECT_EQ(o.PeuTex, "pie");
    EXPECT_EQ(o.PeuAli, 2);
    // Margins are real numbers, so 1.5 is kept here. The same 1.5 is bad for PRIPAG, which becomes
    // 1.
    EXPECT_FLOAT_EQ(o.MarSup, 1.5F);
    EXPECT_FLOAT_EQ(o.MarInf, 2.0F);
    EXPECT_FLOAT_EQ(o.MarDre, 0.5F);
    EXPECT_FLOAT_EQ(o.MarEsq, 3.0F);
    EXPECT_EQ(o.PriPag, 1);
    EXPECT_EQ(o.PaperOr, 0);
    EXPECT_EQ(o.FontNom, "Arial");
    EXPECT_EQ(o.FontTam, 7);
    EXPECT_EQ(o.ColorFont, 255);
    EXPECT_EQ(o.ColorFon, 0xFFFFFF);
    // SERIE1 = 2.5 falls back to 192 in each of the three colour bytes. SERIE12 is a good value
    // and lands at index 11, as the series are numbered from 1 in the text.
    EXPECT_EQ(o.ColorSer[0], 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(o.ColorSer[11], 65280);
    // MINCOLCEL = 1.5 becomes 100, while the valid 40 for the rows is kept.
    EXPECT_EQ(o.PerMinCol, 100);
    EXPECT_EQ(o.PerMinFil, 40);
    EXPECT_EQ(o.ColsTrunc, 3);
    EXPECT_EQ(o.ColorFondoCap, 16777225);
    EXPECT_EQ(o.ColorFondoDades, 0xFFFFFF);
    EXPECT_TRUE(o.LinHor);  // a bad number turns a switch on
    EXPECT_FALSE(o.LinVer);
    EXPECT_TRUE(o.LinHorGrp);
    EXPECT_FALSE(o.LinVerGrp);
    EXPECT_TRUE(o.EliSimPercen);
    EXPECT_FALSE(o.EliCelZero);
    EXPECT_EQ(o.DecEst, 2);
    EXPECT_EQ(o.DecPer, 3);
    EXPECT_FALSE(o.GuardarAuto);
    // 0.5 minutes is not a whole number and becomes 10. CODNOEXIS = 7 and TIPOGRAB = 4 likewise
    // become 2 and 0.
    EXPECT_EQ(o.GuardarMin, 10);
    EXPECT_EQ(o.IntGra, "&");
    EXPECT_EQ(o.DlgCodNoDef, 2);
    EXPECT_EQ(o.TipusGrav, 0);
}

TEST_F(AnaStrTest, OrientationIsStoredAsTheStudyOptionOnly) {
    // The text with 1 goes first, so the following runs also have to bring the option back to 0.
    // The value 2 is treated like 0.
    for (const char* texto : {"PAGINA { ORPAG = 1 }", "PAGINA { ORPAG = 0 }", "PAGINA { ORPAG = 2 }"}) {
        Creado(texto);
        EXPECT_EQ(destino_.Opciones.PaperOr, std::string(texto).find("= 1") != std::string::npos ? 1 : 0) << texto;
    }
    // A check run changes no study at all.
    destino_.Opciones.PaperOr = 0;
    Analizar("PAGINA { ORPAG = 1 }");
    EXPECT_EQ(destino_.Opciones.PaperOr, 0);
}

TEST_F(AnaStrTest, VariableTabulationSettings) {
    // C and D share the second block, so its settings are expected in variables 1 and 2. P comes
    // first because it is the weight both refer to.
    Creado("VARIABLES ('P' (1) : NM) VARIABLES ('C' (2), 'D' (3) : C) {\n"
           "  TABULACION { BASICOS { MED = 1 STD = 1 CASOS = 0 } NOCOD { FRE = 1 EST = 1 PROC = 0 }\n"
           "    BASECAL { NSFB = 1 NCFB = 0 } ELIMINA { COLSI = 1 FILSI = 0 COLTOT = 1 }\n"
           "    MUESTRA { COLNS = 1 FILNC = 1 } PONDERACION { VARIABLE = 'P' }\n"
           "    RANGOSEST { 'Bajo' = '1_3', 'Bajo' = '1_4', 'Alto' = '4_9' } ORDENCOD = 1 } }\n"
           "VARIABLES ('W' (0) : V) { TABULACION { MULTIPLES { MEDMEN = 1 PCT = 1 } } }");
    for (int v : {1, 2}) {
        SCOPED_TRACE(v);
        const auto* c = dynamic_cast<const TVariableCatNom*>(destino_.Variable(v));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->MediaAritmetica && c->DesviacionTipica && !c->CasosValidos);
        // PROC = 0 is stored in the opposite sense, as not processing, so the flag is true. COLSI
        // works alike: eliminating the column turns its showing flag off, and FILSI = 0 leaves the
        // row shown.
        EXPECT_TRUE(c->CalFrecNoCod && c->CalEstNoCod && c->NoProcesarNoCod);
        EXPECT_TRUE(c->NsFueraBase && !c->NcFueraBase);
        EXPECT_FALSE(c->MosColSin);
        EXPECT_TRUE(c->MosFilSin);
        EXPECT_TRUE(c->MosNsCol && c->MosNcFil && !c->MosNcCol);
        EXPECT_EQ(c->VarPon, 0);
        EXPECT_EQ(c->NombreVarPon, "P");
        // Three ranges are written, but the label Bajo appears twice and gives one range. The
        // ASSERT protects the reads by index that follow.
        ASSERT_EQ(c->NumRangos(), 2);
        EXPECT_EQ(c->EtiquetaRango(0), "Bajo");
        EXPECT_EQ(c->EtiquetaRango(1), "Alto");
        EXPECT_EQ(c->OrdenCodigos, 1);
    }
    // COLTOT is written in the variables' block, yet it sets the option of the whole study.
    EXPECT_TRUE(destino_.Opciones.EliColTot);
    EXPECT_EQ(destino_.Variable(0)->OrdenCodigos, 0);
}

// Bases are defined after a run that ended well, their conditions compiled;
// one that does not compile is the base section's error at its condition.
TEST_F(AnaStrTest, BasesAreDefinedAfterTheRun) {
    // The base comes before SEXO is declared. Its condition can compile only because bases wait
    // until the whole text has been read.
    Creado("TABULACION { BASES { 'Hombres' = 'SEXO=1' } }\nVARIABLES ('SEXO' (1) : C)");
    ASSERT_EQ(destino_.NumBases(), 1);
    EXPECT_EQ(destino_.NombreBase(0), "Hombres");
    EXPECT_EQ(destino_.DefinicionBase(0), "SEXO=1");
    Analizar("VARIABLES ('SEXO' (1) : C)\nTABULACION { BASES { 'Malas' = 'NADA=1' } }");
    ASSERT_TRUE(ana_.HayError());
    EXPECT_EQ(ana_.NumError(), 5);
    // The condition 'NADA=1' starts 58 characters into the text, plus 10 for the version line.
    // This is a check run, so conditions are compiled in that mode too.
    EXPECT_EQ(ana_.InicioError(), 68);
    EXPECT_EQ(ana_.LineaError(), 2);
}

TEST_F(AnaStrTest, WeightingNamingAnUndeclaredVariableIsNone) {
    Creado("TABULACION { PONDERACION { VARIABLE = 'NADIE' } }");
    // The unknown name raises no error: the index becomes -1 and weighting stays off.
    EXPECT_EQ(destino_.Opciones.VarPon, -1);
    EXPECT_FALSE(destino_.Opciones.Pon);
}

// A study built from the text equals the same study built through the API.
TEST_F(AnaStrTest, CreateModeBuildsTheStudyTheApiBuilds) {
    Creado("GENERALES { GRUPOS { 'G' = 'Grupo' } DECEST = 3 }\n"
           "VARIABLES ('SEXO' (1) : C) { TEXTOEX = 'Sexo' GRUPO = 'G' CODIGOS { 'Hombre' = '1', 'Mujer' = '2' } }\n"
           "VARIABLES ('EDAD' (2_3) : NM) { ALIAS = 'Años' SALTOS { 'SEXO' = 'EDAD<18' } }\n"
           "VARIABLES ('MARCAS' (4_6) : M) { CODIGOS { 'a' = '1', 'b' = '2', 'c' = '3' } }\n"
           "TABULACION { BASES { 'Mayores' = 'EDAD>=18' } }");
    TEstudi api;
    {
        // Lives while the second study is being built, conditions included, and ends with the
        // block, before the images are compared.
        EstudioMostrado mostrado(api);
        api.Opciones.DecEst = 3;
        api.Grupos.AnadirGrupo("G", "Grupo");
        const int sexo = api.CrearVariable("SEXO", 1);
        api.Variable(sexo)->SetTexto("Sexo");
        // Group and variable are given by index, 0 being the group G just added. The calls follow
        // the order of the text, so the indices agree in both studies.
        api.Grupos.AsignarGrupo(sexo, 0);
        api.Variable(sexo)->AnadirCodigo("Hombre", "1");
        api.Variable(sexo)->AnadirCodigo("Mujer", "2");
        const int edad = api.CrearVariable("EDAD", 3);
        api.Variable(edad)->Alias = "Años";
        api.AnadirSalto(edad, "SEXO", "EDAD<18", false, "");
        const int marcas = api.CrearVariable("MARCAS", 2);
        // The value comes from the letter: 'a' gives 1, 'b' gives 2 and 'c' gives 3, as in the
        // text.
        for (const char* c : {"a", "b", "c"}) api.Variable(marcas)->AnadirCodigo(c, std::to_string(c[0] - 'a' + 1));
        ASSERT_TRUE(api.AnadirOCambiarBase("Mayores", "EDAD>=18", true));
    }
    // Compares whole images, so a difference in a property that no other line looks at also fails
    // the test.
    EXPECT_EQ(Imagen(destino_), Imagen(api));
    EXPECT_TRUE(destino_.Modificado);
}

// Random and cut texts end with an error number or a study, never a crash.
TEST_F(AnaStrTest, RandomAndTruncatedTextsEndWithAnErrorNumber) {
    const std::string completo =
        "'VER 4.0'\n\\ estudio\nGENERALES { GRUPOS { 'G' = 'g' } }\n"
        "VARIABLES ('A' (1), 'B' (2_3) : C) { TEXTOEX = 'ñ' GRUPO = 'G' CODIGOS { 'x' = '1' }\n"
        " MARCASCLASE { 'x' = 2 } GRABACION { LONCAMPO = 2 } GENERAL { LONENT = 3 }\n"
        " TABULACION { BASICOS { MED = 1 } RANGOSEST { 'r' = '1_2' } ORDENCOD = 1 } }\n"
        "VARIABLES ('S' (0) : S) VARIABLES ('E' (0) : E) { GRABACION { VALDEF = 'A+1' } }\n"
        "DEFCODIGOS ('A' : C) { CODIGOS { 'y' = '2' } }\n"
        "TABULACION { BASES { 'b' = 'A=1' } PONDERACION { VARIABLE = 'A' } }\n"
        "PAGINA { MARSUP = 1.5 } VISUALIZACION { FUENTE { TAM = 8 } }\n";
    // The bound is inclusive, so the last pass analyses the complete text and the check after the
    // loop proves that it has no error. Cutting by bytes also splits the two-byte ñ.
    for (std::size_t n = 0; n <= completo.size(); ++n) {
        ana_.AnalizarTexto(completo.substr(0, n), TAnaStr::kCrear, 1);
        if (ana_.HayError()) {
            // Whatever number comes out must have a message, and its span must not be reversed.
            EXPECT_FALSE(MensajeErrorAnaStr(ana_.NumError()).empty()) << n;
            EXPECT_LE(ana_.InicioError(), ana_.FinError()) << n;
        }
    }
    EXPECT_FALSE(ana_.HayError());
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 azar(104);
    // The two bytes of ñ are separate entries, so damaged texts often contain invalid UTF-8. The
    // final # is not a hexadecimal digit and so ends the escape before it.
    const std::string alfabeto = "'(){},:=-@_.\\ \n\r0123456789ACDEFGHMNOSTVabcz\xC3\xB1#";
    for (int prueba = 0; prueba < 120; ++prueba) {
        std::string texto = completo;
        // Four bytes at most change per attempt, so much of the structure survives and the
        // analyser gets deep into the text. The run itself is the test here; its outcome may be an
        // error or a study.
        for (int k = 0; k < 4; ++k)
            texto[azar() % texto.size()] = alfabeto[azar() % alfabeto.size()];
        ana_.AnalizarTexto(texto, TAnaStr::kCrear, 1);
        // The random text gets a valid version line, without which the run would stop at error 28
        // and not reach the rest.
        std::string basura = "'VER 4.0' ";
        for (int k = 0; k < 60; ++k) basura += alfabeto[azar() % alfabeto.size()];
        ana_.AnalizarTexto(basura, TAnaStr::kComprobar, 1);
        if (ana_.HayError()) {
            EXPECT_FALSE(MensajeErrorAnaStr(ana_.NumError()).empty()) << basura;
        }
    }
}

TEST_F(AnaStrTest, AnUnreadableFileIsReported) {
    // A file that cannot be read returns false with a message from the shell. The file below is
    // read with its carriage returns and gives no error.
    EXPECT_FALSE(ana_.AnalizarFichero(Ruta("no-existe.str"), TAnaStr::kComprobar));
    EXPECT_EQ(Errores(), std::vector<std::string>{"Error al cargar fichero " + Ruta("no-existe.str")});
    const std::string ruta = Escribir("e.str", "'VER 4.0'\r\nVARIABLES ('A' (1) : C)\r\n");
    EXPECT_TRUE(ana_.AnalizarFichero(ruta, TAnaStr::kCrear));
    EXPECT_FALSE(ana_.HayError());
    EXPECT_EQ(Nombres(destino_), std::vector<std::string>{"A"});
}

}  // namespace
