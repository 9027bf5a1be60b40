// The variables file of a Pelmar study: its lines, code blocks, marks and
// types, the report of what it could not read, and the study the import
// finishes with.
#include "PelmarTestSupport.h"
#include "study/Estudi.h"

using namespace pelmar_prueba;

// Both data files keep their first three letters and take the given suffix, so abcdefp.bar leads
// to abcVAR.BAR. The first case shows that the name is built even when no such file exists.
TEST_F(PelmarTest, TheVariablesFileIsNamedFromTheDataFile) {
    EXPECT_EQ(FicheroCompaneroPelmar("/d/abcdefp.bar", "VAR.BAR"), "/d/abcVAR.BAR");
    // With an empty xyzvar.bar on disk, the search for VAR.BAR gives back the name as it is spelt
    // there, in lower case. This matters where file names are case sensitive.
    Escribir("xyzvar.bar", "");
    EXPECT_EQ(FicheroCompaneroPelmar(Ruta("xyzdeft.bar"), "VAR.BAR"), Ruta("xyzvar.bar"));
}

// P1 has no format line and takes numeric codes: letters become 13 whether one or three, the lone
// signs . - & become 10, 11 and 12, an empty definition becomes 99999, and blanks around a number
// go. A list comma turns into a semicolon, but the dash stays at this stage: 1,3-5 is staged as
// 1;3-5, and the range sign changes later, in the full import.
TEST_F(PelmarTest, CodeDefinitionsAreRewrittenByTheVariablesType) {
    ASSERT_TRUE(Leer({Var("P1", "10", "Uno"), Cod("Uno", "A"), Cod("Dos", "ABC"), Cod("Tres", "."), Cod("Cuatro", "-"),
                      Cod("Cinco", "&"), Cod("Seis", ""), Cod("Siete", "1,3-5"), Cod("Ocho", "  7  "),
                      ".fmt xxxxx", Var("TXT", "20", "Texto"), Cod("Rango", "ABC-XYZ"), ".end"}));
    EXPECT_EQ(Staged(Indice("P1")), (std::vector<std::string>{"Uno=13", "Dos=13", "Tres=10", "Cuatro=11",
                                                              "Cinco=12", "Seis=99999", "Siete=1;3-5", "Ocho=7"}));
    // An alphanumeric definition keeps its letters and dashes for the quoting that follows.
    EXPECT_EQ(Staged(Indice("TXT")), (std::vector<std::string>{"Rango=ABC-XYZ"}));
    EXPECT_TRUE(informe_.Lineas().size() >= 2);
    EXPECT_EQ(informe_.Lineas()[0], "Importando variables...");
}

// A .fmt line stands before the name line it serves, a .* mark after it. So .fmt 99'9 makes NUM
// type 3, the run of x makes ALF type 5, and the .*M that follows FEC makes it type 6. With
// neither, the column text decides: 10 gives type 1, '11 with its apostrophe type 2, and an empty
// one type 14. A text that starts with + gives an expression, type 13.
TEST_F(PelmarTest, TypesComeFromTheColumnTextFormatsAndMarks) {
    ASSERT_TRUE(Leer({Var("CAT", "10", "C"), Var("MUL", "'11", "M"), Var("VIR", "", "V"), Cod("A", "CAT(1)"),
                      ".fmt 99'9", Var("NUM", "13", "N"), ".fmt xxxxxxxxxxxxxxxxxxxx", Var("ALF", "20", "A"),
                      ".fmt 99'99999999999999999999", Var("LARGO", "40", "L"), Var("FEC", "60", "F"), ".*M",
                      Var("HOR", "66", "H"), ".*L", Var("NUMMARCA", "70", "NM"), ".*\x99", Var("NUMR", "72", "R"),
                      ".*R", Desde20("EXPR", "+NUM*2"), ".end"}));
    const std::vector<std::string> nombres = {"CAT", "MUL", "VIR", "NUM", "ALF", "LARGO", "FEC", "HOR", "NUMMARCA", "NUMR", "EXPR"};
    EXPECT_EQ(Nombres(EstudioActual()), nombres);
    EXPECT_EQ(Tipos(EstudioActual()), (std::vector<int>{1, 2, 14, 3, 5, 3, 6, 7, 3, 3, 13}));
    const auto ficha = [&](const char* n) { return imp_.Ficha(Indice(n)); };
    EXPECT_EQ(ficha("CAT").columna, 10);
    EXPECT_EQ(ficha("MUL").columna, 11);
    EXPECT_EQ(ficha("VIR").columna, 0);
    // The width counts the characters of the format, apostrophe included: 99'9 gives 4.
    EXPECT_EQ(ficha("NUM").ancho, 4);
    EXPECT_EQ(ficha("ALF").ancho, 20);
    // The format of LARGO runs past twenty characters, so its width stops at 15, and the field
    // size in the study follows the capped figure.
    EXPECT_EQ(ficha("LARGO").ancho, 15);
    EXPECT_EQ(EstudioActual().Variable(Indice("LARGO"))->TamCampo, 15);
    EXPECT_EQ(ficha("EXPR").formula, "NUM*2");
    EXPECT_EQ(EstudioActual().Variable(Indice("ALF"))->Texto(), "A");
}

// One name line at column 30 with the mark D yields a date (type 6) and a time (type 7). The pair
// takes two places in the study, so indexes after it no longer match the count of name lines.
TEST_F(PelmarTest, ADateAndTimeMarkMakesTwoVariables) {
    ASSERT_TRUE(Leer({Var("INICIO", "30", "Inicio"), Cod("Mañana", "960101"), ".*D", ".end"}));
    // The study's names hold no "*": the time half reads as INICIO_.
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"INICIO", "INICIO_"}));
    // The importer's own record keeps the asterisk, so the same variable has one name here and
    // another in the study.
    EXPECT_EQ(imp_.Ficha(1).nombre, "INICIO*");
    EXPECT_EQ(Tipos(EstudioActual()), (std::vector<int>{6, 7}));
    EXPECT_EQ(imp_.Ficha(0).columna, 30);
    // The time half starts seven columns after the date: 30 + 7 = 37.
    EXPECT_EQ(imp_.Ficha(1).columna, 37);
    EXPECT_EQ(EstudioActual().Variable(1)->Texto(), "Inicio");
    // The codes are read before the mark that splits the variable, so both halves have to end up
    // with them.
    EXPECT_EQ(Staged(0), Staged(1));
}

// S1 comes after .syn and makes no variable. The second P1 is reported and dropped, so the first
// one keeps its column and codes.
TEST_F(PelmarTest, SynonymsRepeatsAndCopiedCodes) {
    ASSERT_TRUE(Leer({Var("P1", "10", "Uno"), Cod("Si", "1"), Cod("No", "2"), ".syn", Var("S1", "10", "Sin"),
                      Cod("X", "1"), Var("P2", "11", "Dos"), "=P1", "=NADA", Var("P1", "12", "Otra"), ".end"}));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"P1", "P2"}));
    // Index 1 is P2, filled by =P1. The absence of X=1 shows that the synonym's code was not added
    // to P1 before the copy.
    EXPECT_EQ(Staged(1), (std::vector<std::string>{"Si=1", "No=2"}));
    EXPECT_TRUE(Informado("No se pueden repetir códigos de NADA"));
    EXPECT_TRUE(Informado("Variable repetida P1"));
}

// A text that ends in FILTRO defines a base, not a variable. The + of CALCULO takes precedence
// over that ending, so it becomes an expression of type 13 beside EDAD and LUEGO.
TEST_F(PelmarTest, BasesAreTranslatedWhenRead) {
    ASSERT_TRUE(Leer({Var("EDAD", "12", "Edad"), Desde20("JOVENES", "EDAD(1-3)  FILTRO"),
                      Desde20("BASE TOTAL", "TOTAL FILTRO"), Desde20("TODOS", "TOTAL ) FILTRO"),
                      Desde20("ANTES", "LUEGO(1)) FILTRO"), Var("LUEGO", "13", "Luego"),
                      Desde20("CALCULO", "+EDAD(1) FILTRO"), ".end"}));
    TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumBases(), 2);
    EXPECT_EQ(e.NombreBase(0), "JOVENES");
    // Translation quotes the name, puts an equals sign before the codes and turns the range dash
    // into an underscore: EDAD(1-3) becomes "EDAD"=(1_3).
    EXPECT_EQ(e.DefinicionBase(0), "\"EDAD\"=(1_3)");
    // 0=1 is a condition that cannot hold; a code with a faulty condition gets the same one in
    // TheImportFinishesTheStudy.
    EXPECT_EQ(e.DefinicionBase(1), "0=1");
    EXPECT_TRUE(Informado("ERROR: En la definición de la base ANTES \"LUEGO(1))\""));
    EXPECT_EQ(Tipos(e), (std::vector<int>{1, 1, 13}));
}

// A bad line costs a report entry and not the import, so Leer still succeeds. Of two .fmt lines in
// a row the second counts, which makes P1 type 5. P2 has no format of its own and is type 1, so a
// format serves one name line and is then spent.
TEST_F(PelmarTest, FormatProblemsAreReportedAndPassedOver) {
    ASSERT_TRUE(Leer({Cod("Suelto", "1"), ".fmt 99'9", ".fmt xx", Var("P1", "1x", "Uno"), ".rad cualquiera",
                      Var("P2", "5", "Dos")}));
    EXPECT_TRUE(Informado("Error: No encontrado nombre de variable:"));
    EXPECT_TRUE(Informado(Cod("Suelto", "1")));
    EXPECT_TRUE(Informado(".fmt xx"));
    EXPECT_TRUE(Informado("Error: Posición de la variable P1"));
    EXPECT_TRUE(Informado("Error: No encontrado el final del fichero (.end...)"));
    // The text 1x is no number, so the column falls back to 0 while the variable itself stays.
    EXPECT_EQ(imp_.Ficha(Indice("P1")).columna, 0);
    EXPECT_EQ(Tipos(EstudioActual()), (std::vector<int>{5, 1}));
}

TEST_F(PelmarTest, AnUnterminatedEndStillEndsTheFile) {
    ASSERT_TRUE(imp_.LeerVariables(Escribir("abcVAR.BAR", Fichero({Var("P1", "1", "Uno"), Cod("A", "1")}) + ".end")));
    EXPECT_FALSE(Informado("Error: No encontrado el final del fichero (.end...)"));
}

// The end test looks at the last line as the reader gives it: NUL bytes
// skipped, an unterminated line counted, an empty unterminated rest not.
TEST_F(PelmarTest, TheEndTestSeesTheLastLineAsRead) {
    const std::string cuerpo = Fichero({Var("P1", "1", "Uno"), Cod("A", "1")});
    // The explicit lengths 5 and 4 are needed because a string built from a bare literal would
    // stop at its NUL byte. Without the NUL, the first case reads .end and passes, and the last
    // reads .e and fails. Text after the carriage return in .end\rresto does not undo the end
    // mark.
    const std::vector<std::pair<std::string, bool>> casos = {
        {std::string(".en\0d", 5), true}, {".end\r", true},   {".end\rresto", true}, {"", false},
        {".en\r", false},                {".fmt 9\r", false}, {std::string(".e\0\r", 4), false}};
    for (const auto& [final, bien] : casos) {
        // Each case needs its own report and importer, or the message from one failing case would
        // still be found in the next.
        TInformePelmarLineas informe;
        TImpPelmar imp(informe);
        ASSERT_TRUE(imp.LeerVariables(Escribir("abcVAR.BAR", cuerpo + final)));
        const auto& l = informe.Lineas();
        EXPECT_EQ(std::find(l.begin(), l.end(), "Error: No encontrado el final del fichero (.end...)") == l.end(), bien)
            << final;
    }
}

TEST_F(PelmarTest, OemLettersAreDecodedOnceCut) {
    // Byte A4 is ñ and 82 is é in the OEM code pages. The literal for España is split in two
    // because the a is a hex digit and would otherwise be taken into the escape. The name comes
    // out as AÑO, in capitals, while the text keeps its small ñ.
    ASSERT_TRUE(Leer({Var("A\xA4O", "10", "A\xA4o de nacimiento \x82"), Cod("Espa\xA4" "a", "1"), ".end"}));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"AÑO"}));
    EXPECT_EQ(EstudioActual().Variable(0)->Texto(), "Año de nacimiento é");
    EXPECT_EQ(Staged(0), (std::vector<std::string>{"España=1"}));
}

// None of these lines has a mark or a format; in this mode the names FECHA, HORA INICIAL and HORA
// FINAL are enough to give types 6 and 7.
TEST_F(PelmarTest, SureloNamesDecideDatesAndTimes) {
    ASSERT_TRUE(Leer({Var("FECHA", "10", "F"), Var("HORA INICIAL", "20", "I"), Var("HORA FINAL", "30", "F"), ".end"},
                     TImpPelmar::kModoSurelo));
    EXPECT_EQ(Tipos(EstudioActual()), (std::vector<int>{6, 7, 7}));
}

TEST_F(PelmarTest, AMissingVariablesFileLeavesTheStudyAsItWas) {
    TEstudi& e = EstudioActual();
    // A variable put in beforehand shows whether a failed import clears or replaces anything.
    e.CrearVariable("ANTES", 1);
    EXPECT_FALSE(imp_.Importar(Ruta("abcdefp.bar"), TImpPelmar::kModoPlano));
    // This failure goes to the user as an error message, and it names the variables file, not the
    // data file that was asked for.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"No se puede abrir el fichero " + Ruta("abcVAR.BAR")}));
    EXPECT_EQ(shell_.Avisos().back().titulo, "Importar variables Pelmar 90");
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"ANTES"}));
}

TEST_F(PelmarTest, TheImportFinishesTheStudy) {
    Escribir("abcVAR.BAR",
             Fichero({Var("EDAD", "12", "Edad"), Cod("Uno", "1"), Cod("Dos", "2"), Cod("Cond", "13(1)"),
                      Cod("N/C", "13(9)"), Cod("Otra", "14(2)"), Var("SINCOL", "", "Virtual"),
                      Cod("Jovenes", "EDAD(1-2)"), Cod("Mal", "NADA(1)"), ".fmt 99'9", Var("P5", "30", "Cinco"),
                      Cod("Rango", "1-5,8"), Cod("Dec", "1.5"), ".fmt 99'9", Var("P6", "34", "Seis"),
                      Var("MUL", "'40", "Marcas"), Cod("Cero", "0"), Cod("Uno", "1"), ".fmt xxxx",
                      Var("TXT", "50", "Texto"), Cod("AB", "A,B"), Cod("Rango", "ABC-XYZ"), Var("FEC", "60", "F"),
                      ".*M", Cod("Dia", "960315"), Cod("Dias", "960315_960320"), Desde20("CALC", "+P5*2+P6"),
                      Desde20("MALA", "+(P5+1)*2"), Var("CAT", "70", "Mala"), Cod("Texto", "\"x\""), ".end"}));
    Escribir("abcdefp.bar", "");
    ASSERT_TRUE(imp_.Importar(Ruta("abcdefp.bar"), TImpPelmar::kModoPlano));
    TEstudi& e = EstudioActual();
    ASSERT_EQ(Nombres(e), (std::vector<std::string>{"EDAD", "SINCOL", "P5", "P6", "MUL", "TXT", "FEC", "CALC", "MALA", "CAT"}));
    EXPECT_TRUE(e.Modificado);
    // EDAD sits in column 12, so codes that test column 13 or 14 are conditions on other data.
    // They are numbered from 20 in their order. N/C is left out and uses up no number, which is
    // why Otra gets 21.
    EXPECT_EQ(Codigos(e, Indice("EDAD")), (std::vector<std::string>{"Uno=1", "Dos=2", "Cond=20", "Otra=21"}));
    // A variable without a column holds conditions as its codes. NADA does not exist, so Mal is
    // kept with a condition that cannot hold, and the report names it.
    EXPECT_EQ(Codigos(e, Indice("SINCOL")), (std::vector<std::string>{"Jovenes=\"EDAD\"=(1_2)", "Mal=0=1"}));
    EXPECT_TRUE(Informado("Error: En el código Mal \"NADA(1)\" de la variable SINCOL"));
    // List commas must become semicolons before the decimal point becomes a comma; the other way
    // round, 1.5 would end up as 1;5.
    EXPECT_EQ(Codigos(e, Indice("P5")), (std::vector<std::string>{"Rango=1_5;8", "Dec=1,5"}));
    EXPECT_EQ(Codigos(e, Indice("MUL")), (std::vector<std::string>{"Cero=10", "Uno=1"}));
    // Quotes go round each piece and not round the whole definition, so the list and range signs
    // keep their meaning: A,B gives "A";"B".
    EXPECT_EQ(Codigos(e, Indice("TXT")), (std::vector<std::string>{"AB=\"A\";\"B\"", "Rango=\"ABC\"_\"XYZ\""}));
    // Six digits are read as year, month and day, and both ends of a range are converted: 960315
    // gives 15/03/1996.
    EXPECT_EQ(Codigos(e, Indice("FEC")), (std::vector<std::string>{"Dia=15/03/1996", "Dias=15/03/1996_20/03/1996"}));
    EXPECT_EQ(e.Variable(Indice("CALC"))->Expresion(), "\"P5\"*2+\"P6\"");
    // The expression with parentheses is refused. The variable stays in the study with 0 as its
    // expression, so the indexes of the others do not move.
    EXPECT_EQ(e.Variable(Indice("MALA"))->Expresion(), "0");
    EXPECT_TRUE(Informado("Error: En expresión aritmética de MALA"));
    EXPECT_TRUE(Codigos(e, Indice("CAT")).empty());
    EXPECT_TRUE(Informado("La definición del código Texto de la variable CAT es incorrecta y el código ha sido eliminado"));
    EXPECT_EQ(e.Variable(Indice("P5"))->Decimales(), 4);
    EXPECT_EQ(e.Variable(Indice("EDAD"))->Decimales(), 0);
    EXPECT_EQ(e.Variable(Indice("FEC"))->Decimales(), 0);
    EXPECT_EQ(informe_.Lineas().back(), "Importación terminada.");
    EXPECT_TRUE(Informado("Terminando de actualizar variables..."));
    EXPECT_TRUE(Informado("Comprobando códigos de variables..."));
}

// The format xxxx alone would give type 5. The codes that test column 25 for a character, in any
// of the three bracket forms, turn the variable into type 2 and are renumbered 1, 2, 3 in the
// order read.
TEST_F(PelmarTest, SureloCharacterTestsBecomeMultipleVariables) {
    Escribir("abcVAR.BAR", Fichero({".fmt xxxx", Var("MARCA", "25", "Marca"), Cod("Equis", "25(X)"),
                                    Cod("Y griega", "25[Y]"), Cod("Zeta", "25{Z}"), ".end"}));
    Escribir("abcdeft.bar", "");
    ASSERT_TRUE(imp_.Importar(Ruta("abcdeft.bar"), TImpPelmar::kModoSurelo));
    TEstudi& e = EstudioActual();
    EXPECT_EQ(Tipos(e), (std::vector<int>{2}));
    EXPECT_EQ(Codigos(e, 0), (std::vector<std::string>{"Equis=1", "Y griega=2", "Zeta=3"}));
}

TEST_F(PelmarTest, NulBytesInANameLineAndItsCodeLinesAreSkippedEverywhere) {
    // The name line and the code lines after it all lose their NUL bytes: the
    // name line's column and formula are read after its codes.
    const auto conNulo = [](std::string linea, std::size_t donde) { return linea.insert(donde, 1, '\0'); };
    // The NUL bytes fall in names, code texts and definitions. Each one pushes the rest of its
    // line one place to the right, so column 12 and the formula P1*2 come out right only if the
    // bytes are gone before the line is cut into fields.
    ASSERT_TRUE(Leer({conNulo(Var("P1", "12", "Uno"), 2), conNulo(Cod("Si", "1"), 3), conNulo(Cod("No", "2"), 22),
                      conNulo(Desde20("EXPR", "+P1*2"), 21), conNulo(Cod("x", "1"), 1), ".end"}));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"P1", "EXPR"}));
    EXPECT_EQ(imp_.Ficha(0).columna, 12);
    EXPECT_EQ(EstudioActual().Variable(0)->Texto(), "Uno");
    EXPECT_EQ(Staged(0), (std::vector<std::string>{"Si=1", "No=2"}));
    EXPECT_EQ(imp_.Ficha(1).formula, "P1*2");
}
