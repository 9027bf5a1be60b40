/*
 * Tests the import of SPSS system, compressed and portable files into a study. EscribirSav writes
 * a file from recipes of variables and rows of cells, ImportarEstudioSPSS reads it into a TEstudi,
 * and the names, types, codes and columns are compared as texts. What the import has to say comes
 * back through Errores and Mensajes, so loops that depend on them clear the shell before each
 * import. One test reads files that PSPP writes, and a derived fixture runs the import on cut and
 * damaged copies.
 */
#include "io/ImportacionSPSS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "PsppTestSupport.h"
#include "SavTestSupport.h"
#include "io/FormatosSPSS.h"
#include "model/Variable.h"

namespace {

class ImportacionSPSSTest : public IoTest {
protected:
    // SEXO (nominal, labelled), EDAD (scale F8.2), NOTA (ordinal), NOMBRE
    // (string, labelled), FECHA (DATE11), HORA (TIME8), @ID (nominal, no labels).
    std::vector<VariableReceta> Variables() const {
        // The label on 2.5 cannot be a code of a categorical variable. No row holds that value, so
        // the variable stays categorical and only the label is lost.
        VariableReceta sexo{.nombre = "SEXO", .etiqueta = "Sexo del entrevistado",
                            .etiquetas = {{1, "Hombre"}, {2, "Mujer"}, {2.5, "Medio"}}};
        VariableReceta edad{.nombre = "EDAD", .formato = "F8.2", .medida = READSTAT_MEASURE_SCALE,
                            .etiquetas = {{99, "No sabe"}}};
        VariableReceta nota{.nombre = "NOTA", .formato = "F3.0", .medida = READSTAT_MEASURE_ORDINAL};
        VariableReceta nombre{.nombre = "NOMBRE", .texto = true, .formato = "A12", .etiqueta = "Nombre",
                              .etiquetasTexto = {{"Ana", "La primera"}}, .ancho = 12};
        VariableReceta fecha{.nombre = "FECHA", .formato = "DATE11", .medida = READSTAT_MEASURE_SCALE};
        VariableReceta hora{.nombre = "HORA", .formato = "TIME8", .medida = READSTAT_MEASURE_SCALE};
        // The at sign does not survive in the study: the import names this variable AID.
        VariableReceta id{.nombre = "@ID", .formato = "F4.0"};
        return {sexo, edad, nota, nombre, fecha, hora, id};
    }
    std::vector<std::vector<Celda>> Filas() const {
        // SPSS keeps a date as seconds counted from October 1582 and a time as seconds, so 3600 *
        // 9 + 61 is 09:01:01. NAN is the system missing value and must come back as an empty text,
        // not as a zero.
        return {{1, 30.25, 4, "Ana", SegundosSPSS(2020, 10, 12), 3600 * 9 + 61, 7},
                {2, NAN, 5, "Luis Miguel", NAN, NAN, NAN}};
    }
    bool Importar(const std::string& fichero) { return ImportarEstudioSPSS(e_, fichero); }

    TEstudi e_;
};

TEST_F(ImportacionSPSSTest, TheStudyTakesTheFilesVariablesLabelsCodesAndValues) {
    const std::string f = Ruta("a.sav");
    ASSERT_TRUE(EscribirSav(f, Variables(), Filas()));
    ASSERT_TRUE(Importar(f));
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"SEXO", "EDAD", "NOTA", "NOMBRE", "FECHA", "HORA", "AID"}));
    // Level and format decide together: nominal gives 1, scale 3 and ordinal 4, while the string,
    // the date and the time are all kept as texts with type 5.
    EXPECT_EQ(Tipos(e_), (std::vector<int>{1, 3, 4, 5, 5, 5, 1}));
    EXPECT_EQ(e_.Variable(0)->Texto(), "Sexo del entrevistado");
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"Hombre=1", "Mujer=2"}));
    EXPECT_EQ(Codigos(e_, 1), std::vector<std::string>{"No sabe=99"});
    // The code of a string variable comes between quotes, those of numeric variables bare.
    EXPECT_EQ(Codigos(e_, 3), std::vector<std::string>{"La primera=\"Ana\""});
    // Both figures come from the format F8.2: two decimals and a field eight wide.
    EXPECT_EQ(e_.Variable(1)->Decimales(), 2);
    EXPECT_EQ(e_.Variable(1)->TamCampo, 8);
    EXPECT_EQ(e_.NumRegistros(), 2);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"30,25", ""}));
    EXPECT_EQ(Columna(e_, 3), (std::vector<std::string>{"Ana", "Luis Miguel"}));
    EXPECT_EQ(Columna(e_, 4), (std::vector<std::string>{"12-OCT-2020", ""}));
    EXPECT_EQ(Columna(e_, 5), (std::vector<std::string>{"09:01:01", ""}));
    EXPECT_EQ(Columna(e_, 6), (std::vector<std::string>{"7", ""}));
    EXPECT_EQ(e_.Descripcion, "Importación SPSS");
    // The code 2,5 does not fit a categorical variable: said once, skipped.
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find("'Medio' en la variable SEXO."), std::string::npos) << Errores()[0];
}

TEST_F(ImportacionSPSSTest, CompressedAndPortableFilesReadAlike) {
    for (const auto& [nombre, formato] : {std::pair{"b.zsav", FormatoReceta::Zsav}, std::pair{"c.por", FormatoReceta::Por}}) {
        TEstudi e;
        const std::string f = Ruta(nombre);
        std::vector<VariableReceta> v = Variables();
        // The last variable and the last cell of each row are dropped together, because a row
        // needs one cell for each variable.
        v.pop_back();
        std::vector<std::vector<Celda>> filas = Filas();
        for (auto& fila : filas) fila.pop_back();
        ASSERT_TRUE(EscribirSav(f, v, filas, formato)) << nombre;
        // Success is judged by the return value and not by an empty error list, since a label such
        // as 2.5 can leave an error in an import that succeeds.
        ASSERT_TRUE(ImportarEstudioSPSS(e, f)) << nombre << (Errores().empty() ? "" : Errores().back());
        EXPECT_EQ(e.NumRegistros(), 2) << nombre;
        EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"30,25", ""})) << nombre;
        EXPECT_EQ(Columna(e, 3), (std::vector<std::string>{"Ana", "Luis Miguel"})) << nombre;
    }
}

TEST_F(ImportacionSPSSTest, TheTypeFollowsTheFormatAndTheLevel) {
    struct Caso {
        const char* formato;
        const char* medida;
        int tipo;
    };
    // A date format gives 5 whatever the level, even an unknown one such as "Escala", while A20
    // with an unknown level gives 1. The level must match as a whole word, so "S" is not Scale,
    // but capitals do not matter. Scale gives 3 for F8.2 and COMMA10.2, yet 1 for a bare F, F0 and
    // PIBHEX4.
    const std::vector<Caso> casos = {
        {"F8.2", "Scale", 3},   {"F8.2", "Nominal", 1}, {"F8.2", "Ordinal", 4},  {"A20", "Scale", 5},
        {"A20", "Nominal", 5},  {"A20", "Ordinal", 5},  {"A20", "Otro", 1},      {"DATE11", "Escala", 5},
        {"ADATE10", "Nominal", 5}, {"WKDAY3", "Scale", 5}, {"MOYR8", "Ordinal", 5}, {"F0", "Scale", 1},
        {"COMMA10.2", "Scale", 3}, {"DOLLAR8", "Ordinal", 4}, {"PIBHEX4", "Scale", 1}, {"F", "Scale", 1},
        {"F8.2", "S", 1},       {"f8.2", "scale", 3},
    };
    for (const Caso& c : casos) EXPECT_EQ(TipoVariableSPSS(c.formato, c.medida), c.tipo) << c.formato << " " << c.medida;
}

TEST_F(ImportacionSPSSTest, DatesAndTimesAreWrittenAsTheirFormatsWriteThem) {
    const double d = SegundosSPSS(2021, 3, 5) + 3600 * 14 + 60 * 7 + 9;
    struct Caso {
        const char* formato;
        const char* texto;
    };
    // The width picks the form: DATE9 and ADATE8 shorten the year to two digits, MONTH3 the name
    // to three letters. JDATE7 ends in the day of the year, 31 + 28 + 5 = 64. WKYR10 counts blocks
    // of seven days from 1 January, so day 64 is in week (64 - 1) / 7 + 1 = 10.
    const std::vector<Caso> casos = {
        {"DATE11", "05-MAR-2021"}, {"DATE9", "05-MAR-21"},       {"ADATE10", "03/05/2021"},
        {"ADATE8", "03/05/21"},    {"EDATE10", "05.03.2021"},     {"SDATE10", "2021/03/05"},
        {"JDATE7", "2021064"},     {"MOYR8", "MAR 2021"},         {"QYR8", "1 Q 2021"},
        {"WKYR10", "10 WK 2021"},  {"WKDAY9", "FRIDAY"},          {"MONTH3", "MAR"},
        {"DATETIME20", "05-MAR-2021 14:07:09"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoFechaSPSS(d, c.formato), c.texto) << c.formato;
    // A time is a duration here: 30 hours stay 30 and do not wrap round to 6. Its decimals keep
    // the point, unlike the comma of numeric columns.
    EXPECT_EQ(TextoFechaSPSS(3600 * 30 + 5, "TIME8"), "30:00:05");
    EXPECT_EQ(TextoFechaSPSS(3600 * 2 + 5.25, "TIME11.2"), "02:00:05.25");
    // A negative count lies before the first SPSS date and gives an empty text.
    EXPECT_EQ(TextoFechaSPSS(-1, "DATE11"), "");
}

TEST_F(ImportacionSPSSTest, FilesThatAreNotSpssAreRefusedByName) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        const char* mensaje;
    };
    // The third file starts with the $FL2 signature of a system file and then holds only zeros, so
    // a right signature must not be enough to accept it.
    const std::vector<Caso> casos = {
        {"vacio.sav", "", "El fichero "},
        {"texto.sav", "esto no es un estudio SPSS\n", "El fichero de datos no se ha podido importar.\r"},
        {"falso.sav", "$FL2" + std::string(200, '\0'), "El fichero de datos no se ha podido importar.\r"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TEstudi e;
        const std::string f = Escribir(c.nombre, c.bytes);
        EXPECT_FALSE(ImportarEstudioSPSS(e, f)) << c.nombre;
        ASSERT_EQ(Errores().size(), 1u) << c.nombre;
        // A backward search from position 0 can match only there, so this asks whether the message
        // starts with the expected text.
        EXPECT_EQ(Errores()[0].rfind(c.mensaje, 0), 0u) << Errores()[0];
        EXPECT_NE(Errores()[0].find(f), std::string::npos) << c.nombre;
    }
}

TEST_F(ImportacionSPSSTest, ValuesACategoryCannotHoldKeepTheirNumbers) {
    const std::vector<VariableReceta> variables = {
        {.nombre = "NEG", .formato = "F4.0", .etiquetas = {{-9, "No sabe"}, {1, "Uno"}}},
        {.nombre = "DEC", .formato = "F4.1", .etiquetas = {{1.5, "Medio"}}},
        {.nombre = "BIG", .formato = "F12.0"},
        {.nombre = "COD", .formato = "F2.0", .etiquetas = {{1, "Sí"}, {2, "No"}}},
    };
    // The values in the rows decide whether a nominal variable stays categorical. NEG has
    // negatives, DEC has 1.5 and -0.4, and BIG has 3e9, above the 2147483647 of a signed 32-bit
    // integer, so these three columns become type 3. COD holds 1, 2 and a missing value and stays
    // at type 1.
    const std::vector<std::vector<Celda>> filas = {
        {-1, 1.5, 3e9, 1}, {-2, -0.4, 1, 2}, {-3, 2, NAN, NAN}, {-4, NAN, 0.0, 1}, {-5, 0.0, 1, 2}, {-9, 7, 1, 1}};
    const std::string f = Ruta("codigos.sav");
    ASSERT_TRUE(EscribirSav(f, variables, filas));
    ASSERT_TRUE(Importar(f));
    EXPECT_EQ(Tipos(e_), (std::vector<int>{3, 3, 3, 1}));
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"-1", "-2", "-3", "-4", "-5", "-9"}));
    // Numbers are written without padding: 2 and not 2,0, although the format has one decimal, and
    // 3000000000 in full, without an exponent.
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"1,5", "-0,4", "2", "", "0", "7"}));
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"3000000000", "1", "", "0", "1", "1"}));
    EXPECT_EQ(Columna(e_, 3), (std::vector<std::string>{"1", "2", "", "1", "2", "1"}));
    // As numeric variables they keep labels on values that a category would refuse, here -9 and
    // 1,5.
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"No sabe=-9", "Uno=1"}));
    EXPECT_EQ(Codigos(e_, 1), std::vector<std::string>{"Medio=1,5"});
    // The first error is read only when the expectation fails, and then the list is not empty. The
    // change of type is told once, as a message that names the three variables.
    EXPECT_TRUE(Errores().empty()) << Errores().front();
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"Variables numéricas por valores que no son códigos (negativos, no "
                                                   "enteros o fuera de rango) (3):\r  NEG\r  DEC\r  BIG"});
}

TEST_F(ImportacionSPSSTest, MissingValuesBecomeMarksAndTheWeightComes) {
    // Missing values are given as ranges, and a single value has both ends equal, as in {8, 8}.
    // The first of a variable becomes + and the second &. In INGRESOS the value -1 comes second
    // and takes &, though it is lower than 90 to 99.
    const std::vector<VariableReceta> variables = {
        {.nombre = "P1", .formato = "F2.0", .etiquetas = {{1, "Sí"}, {2, "No"}, {8, "No sabe"}, {9, "No contesta"}},
         .ausentes = {{8, 8}, {9, 9}}},
        {.nombre = "INGRESOS", .formato = "F8.2", .medida = READSTAT_MEASURE_SCALE, .ausentes = {{90, 99}, {-1, -1}}},
        {.nombre = "NOMBRE", .texto = true, .formato = "A8", .ausentesTexto = {"NA"}},
        {.nombre = "PESO", .formato = "F8.3", .medida = READSTAT_MEASURE_SCALE, .pondera = true},
    };
    const std::vector<std::vector<Celda>> filas = {
        {1, 100.5, "Ana", 1.5}, {8, 95, "NA", 0.5}, {9, -1, "Luis", 1}, {2, NAN, "", 2}};
    const std::string f = Ruta("ausentes.sav");
    ASSERT_TRUE(EscribirSav(f, variables, filas));
    ASSERT_TRUE(Importar(f));
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"1", "+", "&", "2"}));
    // Codes that became marks leave the code list, and their labels turn into the texts of the
    // marks.
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"Sí=1", "No=2"}));
    EXPECT_EQ(e_.Variable(0)->TextoNs(), "No sabe");
    EXPECT_EQ(e_.Variable(0)->TextoNc(), "No contesta");
    // 95 falls inside 90 to 99 and gives +. The NAN is missing for the system, not for the user,
    // so it stays empty and takes no mark.
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"100,5", "+", "&", ""}));
    // NA remains an ordinary text; the message below says that its meaning as a missing value
    // could not be kept.
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"Ana", "NA", "Luis", ""}));
    // The index counts from zero, so 3 is PESO, the recipe with pondera set.
    EXPECT_EQ(e_.Opciones.VarPon, 3);
    EXPECT_TRUE(e_.Opciones.Pon);
    EXPECT_EQ(Mensajes(), std::vector<std::string>{
                              "Valores ausentes de usuario como respuestas especiales (4):\r  P1: 8 → +\r  P1: 9 → "
                              "&\r  INGRESOS: 90 - 99 → +\r  INGRESOS: -1 → &\rValores ausentes de usuario que no se han "
                              "podido conservar (1):\r  NOMBRE: \"NA\"\rVariable de ponderación: PESO"});
}

// The file's labels of its missing values name the marks, whatever the
// variable's own texts were; of two labels on one mark the first wins.
TEST_F(ImportacionSPSSTest, TheFilesLabelsOfMissingValuesNameTheMarks) {
    const std::vector<VariableReceta> variables = {
        {.nombre = "R", .formato = "F2.0", .etiquetas = {{1, "Uno"}, {95, "Rehúsa"}, {99, "No contesta"}},
         .ausentes = {{90, 99}}},
        {.nombre = "V", .formato = "F1.0", .etiquetas = {{1, "Sí"}, {8, "NS"}, {9, "NC"}}, .ausentes = {{8, 8}, {9, 9}}},
        {.nombre = "W", .formato = "F1.0", .etiquetas = {{1, "Sí"}}, .ausentes = {{8, 8}, {9, 9}}},
    };
    const std::vector<std::vector<Celda>> filas = {{1, 8, 8}, {95, 9, 9}, {99, 1, 1}};
    const std::string f = Ruta("etiquetas.sav");
    ASSERT_TRUE(EscribirSav(f, variables, filas));
    ASSERT_TRUE(Importar(f));
    // 95 and 99 lie in the same range and both become +, so the column no longer tells them apart.
    // Rehúsa is the first label inside the range and names the mark.
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"1", "+", "+"}));
    EXPECT_EQ(Codigos(e_, 0), std::vector<std::string>{"Uno=1"});
    EXPECT_EQ(e_.Variable(0)->TextoNs(), "Rehúsa");
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"+", "&", "1"}));
    EXPECT_EQ(Codigos(e_, 1), std::vector<std::string>{"Sí=1"});
    EXPECT_EQ(e_.Variable(1)->TextoNs(), "NS");
    EXPECT_EQ(e_.Variable(1)->TextoNc(), "NC");
    // Without labels of its own the marks keep the variable's texts.
    EXPECT_EQ(e_.Variable(2)->TextoNs(), "No sabe");
    EXPECT_EQ(e_.Variable(2)->TextoNc(), "No contesta");
    EXPECT_EQ(Mensajes(), std::vector<std::string>{
                              "Valores ausentes de usuario como respuestas especiales (5):\r  R: 90 - 99 → +\r  V: 8 → "
                              "+\r  V: 9 → &\r  W: 8 → +\r  W: 9 → &"});
}

// Files that PSPP writes, system and portable, read alike.
TEST_F(ImportacionSPSSTest, FilesWrittenByPsppAreRead) {
    OMITIR_SIN_PSPP();
    // NOTA is declared nominal but holds 1.5 and -0.4, and its 2000000 is wider than F4.1; the
    // values must still arrive whole. The output names carry no folder, so PSPP has to leave them
    // in carpeta_ for Ruta to find them.
    const std::string sintaxis =
        "DATA LIST LIST /ID (F3.0) NOTA (F4.1) P1 (F2.0) NOMBRE (A8) PESO (F5.2).\n"
        "BEGIN DATA\n1 1.5 1 Ana 1.5\n2 -0.4 8 Luis 0.5\n3 2000000 9 Zoe 1\nEND DATA.\n"
        "VARIABLE LEVEL ID NOTA P1 (NOMINAL) /PESO (SCALE).\n"
        "VALUE LABELS P1 1 'Si' 8 'No sabe' 9 'No contesta'.\n"
        "MISSING VALUES P1 (8, 9).\nWEIGHT BY PESO.\n"
        "SAVE OUTFILE='pspp.sav'.\nEXPORT OUTFILE='pspp.por'.\n";
    std::string listado;
    ASSERT_TRUE(EjecutarPspp(carpeta_, sintaxis, listado)) << listado;
    for (const char* nombre : {"pspp.sav", "pspp.por"}) {
        shell_.Limpiar();
        TEstudi e;
        ASSERT_TRUE(ImportarEstudioSPSS(e, Ruta(nombre))) << nombre << " " << (Errores().empty() ? "" : Errores().back());
        EXPECT_EQ(Nombres(e), (std::vector<std::string>{"ID", "NOTA", "P1", "NOMBRE", "PESO"})) << nombre;
        EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"1", "2", "3"})) << nombre;
        EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"1,5", "-0,4", "2000000"})) << nombre;
        EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"1", "+", "&"})) << nombre;
        EXPECT_EQ(Codigos(e, 2), std::vector<std::string>{"Si=1"}) << nombre;
        EXPECT_EQ(Columna(e, 3), (std::vector<std::string>{"Ana", "Luis", "Zoe"})) << nombre;
        EXPECT_EQ(Columna(e, 4), (std::vector<std::string>{"1,5", "0,5", "1"})) << nombre;
        EXPECT_EQ(e.Opciones.VarPon, 4) << nombre;
    }
    // Cut anywhere, PSPP's portable file is read or refused with a message.
    const std::string base = Leer(Ruta("pspp.por"));
    for (std::size_t corte = 0; corte < base.size(); ++corte) {
        // An error left by an earlier cut would satisfy the check below, so the shell is emptied
        // on each pass.
        shell_.Limpiar();
        TEstudi e;
        const bool hecho = ImportarEstudioSPSS(e, Escribir("cortado.por", base.substr(0, corte)));
        EXPECT_TRUE(hecho || !Errores().empty()) << corte;
    }
}

// Truncated at every offset and with damaged bytes, a file is read or refused
// with one message; it never crashes or allocates what it claims.
class LecturaDanada : public ImportacionSPSSTest {
protected:
    // ASSERT_TRUE returns from the function that holds it, so this one must return void. If the
    // base file cannot be written, no damaged copy is tried.
    void Probar(FormatoReceta formato) {
        std::vector<VariableReceta> variables = Variables();
        // Each byte of the file costs two imports, and four variables keep the file short. The
        // rows are cut to the same four cells.
        variables.resize(4);
        std::vector<std::vector<Celda>> filas = Filas();
        for (auto& fila : filas) fila.resize(4);
        const std::string f = Ruta("base.sav");
        ASSERT_TRUE(EscribirSav(f, variables, filas, formato));
        const std::string base = Leer(f);
        for (std::size_t corte = 0; corte < base.size(); ++corte) {
            // With -1 the copy ends just before corte, from an empty file up to one byte short.
            // With 0xFF its length stays and one byte is inverted, as 0x24 into 0xDB.
            for (int dano : {-1, 0xFF}) {
                std::string bytes = base;
                if (dano < 0) bytes.resize(corte);
                else bytes[corte] = static_cast<char>(bytes[corte] ^ dano);
                const std::string roto = Escribir("roto.sav", bytes);
                shell_.Limpiar();
                // A new study for each copy, so that what a failed import leaves behind cannot
                // affect the next.
                TEstudi e;
                const bool hecho = ImportarEstudioSPSS(e, roto);
                EXPECT_TRUE(hecho || !Errores().empty()) << corte;
            }
        }
    }
};

// One test for each format, so a failure names the format that caused it.
TEST_F(LecturaDanada, OfASystemFile) { Probar(FormatoReceta::Sav); }
TEST_F(LecturaDanada, OfACompressedFile) { Probar(FormatoReceta::Zsav); }
TEST_F(LecturaDanada, OfAPortableFile) { Probar(FormatoReceta::Por); }

}  // namespace
