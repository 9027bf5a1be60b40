/*
 * Exercises the two SPSS listing parsers, LeerListado for text listings and LeerTablas for
 * tabulated ones, and ImportarListadoSPSS, which combines a listing with a data file. The three
 * constant listings are written to disk by the IoTest fixture, parsed into a TEstudi, and compared
 * through the Nombres, Tipos, Codigos and Columna helpers. Messages are read back through
 * Errores(), so a test that imports several times clears shell_ between runs. The expected values
 * fix how names are adapted, how types follow from level and format, and what is reported when
 * data and listing disagree.
 */
#include "io/ListadoSPSS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "io/ListadoManualSPSS.h"
#include "model/Variable.h"

namespace {

// Fixed-column listing with the interruptions a parser must step over: lines before the list
// title, a form feed between two variables, and attribute lines that carry no code. "No label"
// stands where a label would be. The IGNORADA line comes after "Data written to", so it proves
// that reading stops there: the tests expect three variables, not four.
const char kFijo[] =
    "File Information\n"
    "List of variables on the working file\n"
    "\n"
    "Name                                                    Position\n"
    "\n"
    "SEXO      Sexo del entrevistado                                3\n"
    "           Measurement Level: Nominal\n"
    "           Column Width: 8  Alignment: Right\n"
    "           Print Format: F8.2\n"
    "           Write Format: F8.2\n"
    "\n"
    "           Value    Label\n"
    "             1,00   Hombre\n"
    "             2,00   Mujer\n"
    "\f\n"
    "EDAD      No label                                             4\n"
    "           Measurement Level: Scale\n"
    "           Write Format: F8.2\n"
    "NOMBRE    Nombre y apellidos                                   5\n"
    "           Measurement Level: Nominal\n"
    "           Write Format: A20\n"
    "\n"
    "Data written to c:\\datos.dat\n"
    "IGNORADA  Esto ya no se lee                                    6\n";

// Layout with the position in brackets after the name. The name P.1 contains a dot, and the row "9
// M No contesta" puts a missing mark between code and label, which must not end up in the label.
const char kCorchetes[] =
    "List of variables on the working file\n"
    "\n"
    "Name (Position) Label\n"
    "P.1 (1) Primera pregunta\n"
    "     Measurement level: Ordinal\n"
    "     Write Format: F2\n"
    "     Value Label\n"
    "     9 M No contesta\n"
    "     1 Poco\n";

// Tabulated layout, with one table for variables and another for values. A value row whose first
// cell is empty still belongs to the last variable named, so "2,00 Mujer" goes to SEXO. The rows
// also cover a code without its leading zero (",00"), a footnote mark ("2,50(a)"), a row holding
// only dashes, a text code led by "$", and an empty label for @ID.
const char kTablas[] =
    "Variable Information\n"
    " | Variable|Position|Label|Measurement Level|Column Width|Alignment|Print Format|Write Format|\n"
    " | ---\n"
    " |SEXO|1|Sexo|Nominal|8|Right|F8.2|F8.2|\n"
    " |EDAD|2|Edad en años|Scale|8|Right|F8.2|F8.2|\n"
    " |NOMBRE|3|Nombre|Nominal|20|Left|A20|A20|\n"
    " |@ID|4||Nominal|4|Right|F4|F4|\n"
    "Variable Values\n"
    " | Value|Label|\n"
    " | ---\n"
    " |SEXO|,00|Ninguno|\n"
    " |\n"
    " ||2,00|Mujer|\n"
    " |\n"
    " ||-|-|\n"
    " |EDAD|2,50(a)|Media|\n"
    " |\n"
    " |NOMBRE|$Ana|La primera|\n"
    " |\n"
    "Data written to c:\\datos.dat\n";

class ListadoSPSSTest : public IoTest {
protected:
    TEstudi e_;
    // Filled by the parsers with the names as the study holds them, after any renaming, so it is
    // compared with the same list as Nombres(e_).
    std::vector<std::string> nombres_;
};

TEST_F(ListadoSPSSTest, TheFixedTextLayoutGivesNamesLabelsTypesAndCodes) {
    ASSERT_TRUE(LeerListado(e_, Escribir("l.lst", kFijo), nombres_));
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"SEXO", "EDAD", "NOMBRE"}));
    EXPECT_EQ(nombres_, Nombres(e_));
    // The format alone does not decide the type. SEXO and EDAD both have F8.2, but the nominal one
    // is expected as type 1 and the scale one as type 3; the A20 format gives type 5.
    EXPECT_EQ(Tipos(e_), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(e_.Variable(0)->Texto(), "Sexo del entrevistado");
    // The listing's "No label" is stored as an asterisk, not as the literal words.
    EXPECT_EQ(e_.Variable(1)->Texto(), "*");
    EXPECT_EQ(e_.Variable(2)->Texto(), "Nombre y apellidos");
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"Hombre=1", "Mujer=2"}));
    // The fixed layout is expected to give 3 decimals for F8.2, while the table layout test below
    // expects 2 for the same format. The two parsers therefore can't share one expectation here.
    EXPECT_EQ(e_.Variable(1)->Decimales(), 3);
    EXPECT_EQ(e_.Variable(1)->DecimalesEstadisticos, 3);
    EXPECT_EQ(e_.Variable(1)->DecimalesPorcentajes, 2);
}

TEST_F(ListadoSPSSTest, WithoutItsTitleTheListingIsReadFromTheFirstLine) {
    // Searches for upper-case SEXO, which first appears on the variable's own line, so the cut
    // removes the titles and the column heading together. The parser then has no marker to start
    // from and must begin at line one.
    const std::string sinTitulo = std::string(kFijo).substr(std::string(kFijo).find("SEXO"));
    ASSERT_TRUE(LeerListado(e_, Escribir("l.lst", sinTitulo), nombres_));
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"SEXO", "EDAD", "NOMBRE"}));
}

TEST_F(ListadoSPSSTest, TheBracketLayoutSkipsMissingMarks) {
    ASSERT_TRUE(LeerListado(e_, Escribir("l.lst", kCorchetes), nombres_));
    // The dot in P.1 becomes an underscore, and both the study and the returned list carry the
    // adapted name.
    EXPECT_EQ(Nombres(e_), std::vector<std::string>{"P_1"});
    EXPECT_EQ(nombres_, std::vector<std::string>{"P_1"});
    EXPECT_EQ(e_.Variable(0)->Texto(), "Primera pregunta");
    EXPECT_EQ(Tipos(e_), std::vector<int>{4});
    // Codes keep the order of the listing and are not sorted: 9 comes before 1.
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"No contesta=9", "Poco=1"}));
}

TEST_F(ListadoSPSSTest, TheTableLayoutReadsRowsAndValues) {
    ASSERT_TRUE(LeerTablas(e_, Escribir("t.txt", kTablas), nombres_));
    // "@ID" becomes "AID": the leading sign is replaced by a letter, not dropped.
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"SEXO", "EDAD", "NOMBRE", "AID"}));
    EXPECT_EQ(nombres_, (std::vector<std::string>{"SEXO", "EDAD", "NOMBRE", "AID"}));
    // The type comes from the write format as listed: EDAD keeps its decimals.
    EXPECT_EQ(Tipos(e_), (std::vector<int>{1, 3, 5, 1}));
    EXPECT_EQ(e_.Variable(1)->Texto(), "Edad en años");
    EXPECT_EQ(e_.Variable(1)->Decimales(), 2);
    EXPECT_EQ(e_.Variable(2)->TamCampo, 20);
    // Codes are normalised before they are stored: ",00" becomes 0, "2,00" becomes 2, and
    // "2,50(a)" loses both its note and its trailing zero to become 2,5. A code of a text variable
    // loses the "$" and is quoted, as in "Ana".
    EXPECT_EQ(Codigos(e_, 0), (std::vector<std::string>{"Ninguno=0", "Mujer=2"}));
    EXPECT_EQ(Codigos(e_, 1), std::vector<std::string>{"Media=2,5"});
    EXPECT_EQ(Codigos(e_, 2), std::vector<std::string>{"La primera=\"Ana\""});
}

TEST_F(ListadoSPSSTest, AMissingListingCannotBeRead) {
    EXPECT_FALSE(LeerListado(e_, Ruta("no.lst"), nombres_));
    EXPECT_FALSE(LeerTablas(e_, Ruta("no.lst"), nombres_));
}

// The data's columns go to the listing's variables of the same names, in
// whatever order they come; what matches nothing is reported.
TEST_F(ListadoSPSSTest, DataAreMatchedToTheListingByName) {
    const std::string listado = Escribir("t.txt", kTablas);
    // The columns are in a different order from the listing, OTRA has no variable there, and AID
    // has no column. The "z" under SEXO is not a number, so that cell must come out empty without
    // losing the rest of Luis's row.
    const std::string datos = Escribir("d.dat",
                                       "NOMBRE\tOTRA\tSEXO\tEDAD\n"
                                       "Ana\tx\t2\t30,5\n"
                                       "Luis\ty\tz\t41\n");
    EXPECT_EQ(ImportarListadoSPSS(e_, 3, listado, datos), ResultadoListado::Completo);
    EXPECT_EQ(e_.NumRegistros(), 2);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"2", ""}));
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"30,5", "41"}));
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"Ana", "Luis"}));
    // All the mismatches are gathered into a single message. The size is asserted first because
    // the next line indexes the list.
    ASSERT_EQ(Errores().size(), 1u);
    const std::string aviso = Errores()[0];
    EXPECT_NE(aviso.find("sin variable en el listado: OTRA"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("sin columna en el fichero de datos: AID"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("no caben en el tipo de su variable: 1"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(datos + ", línea 3, columna 3"), std::string::npos) << aviso;
}

TEST_F(ListadoSPSSTest, WithoutDataOnlyTheStructureComes) {
    const std::string listado = Escribir("l.lst", kFijo);
    struct Caso {
        std::string datos;
        std::string mensaje;
    };
    // Three ways of having no data: an empty path, a path that was never written, and a file of
    // zero bytes. The first two share a message; the empty file has its own, which names the path.
    const std::vector<Caso> casos = {
        {"", "El fichero de datos no existe o no ha sido definido.\rSólamente se importará la estructura."},
        {Ruta("falta.dat"), "El fichero de datos no existe o no ha sido definido.\rSólamente se importará la estructura."},
        {Escribir("vacio.dat", ""), "El fichero " + Ruta("vacio.dat") + " está vacío"},
    };
    for (const Caso& c : casos) {
        // Clears the previous case's message so that the comparison below sees just one. The study
        // e_ is not renewed, so the count of 3 variables on each pass also shows that a new import
        // replaces the structure instead of adding to it.
        shell_.Limpiar();
        EXPECT_EQ(ImportarListadoSPSS(e_, 0, listado, c.datos), ResultadoListado::SoloEstructura);
        EXPECT_EQ(e_.NumVariables(), 3);
        EXPECT_EQ(Errores(), std::vector<std::string>{c.mensaje});
    }
    shell_.Limpiar();
    // A missing listing is a failure even though the data path is empty too: the structure is
    // reported first, and nothing is said about the data.
    EXPECT_EQ(ImportarListadoSPSS(e_, 0, Ruta("no.lst"), ""), ResultadoListado::Fallo);
    EXPECT_EQ(Errores(), std::vector<std::string>{"El fichero de estructura no existe"});
}

// Cut at every offset, a listing still reads; nothing breaks.
TEST_F(ListadoSPSSTest, DamagedListingsNeverBreakTheParsers) {
    for (const std::string& base : {std::string(kFijo), std::string(kCorchetes), std::string(kTablas)}) {
        // The range includes both ends, from a file holding just the added byte to the whole
        // listing plus that byte. Each cut ends either in "|", the cell separator of the tables,
        // or in 0xC3, which opens a two-byte UTF-8 character that never gets its second byte.
        for (std::size_t corte = 0; corte <= base.size(); ++corte) {
            TEstudi e;
            const std::string f = Escribir("f.lst", base.substr(0, corte) + (corte % 3 == 0 ? "|" : "\xC3"));
            // Both parsers receive all three layouts, including those not meant for them. The
            // result tells that the file could be read, not that variables were found, so it is
            // expected to be true even for the shortest cut.
            EXPECT_TRUE(LeerListado(e, f, nombres_));
            TEstudi t;
            EXPECT_TRUE(LeerTablas(t, f, nombres_));
        }
    }
}

}  // namespace
