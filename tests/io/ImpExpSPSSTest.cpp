/*
 * Exports a study as SPSS syntax plus a tab-separated data file and checks both against exact
 * text. The fixture builds a study with variables of several types, and its Exportar queues the
 * answer about short names before it runs TImpExpSPSS, which writes est.sps and est.dat side by
 * side. Where a test calls TImpExpSPSS itself, it has to queue the answers that the export will
 * ask for. The last two tests run the syntax through PSPP, save a .sav file and import it into an
 * empty study, so that export and import are checked against each other.
 */
#include "io/ImpExpSPSS.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "PsppTestSupport.h"
#include "io/ImportacionSPSS.h"
#include "model/Variable.h"

namespace {

// SEXO (coded), an expression X, EDAD (numeric with range codes), P5
// (multiple, codes 1 to 3) and NOMBRE (text), shown as the current study.
class ImpExpSPSSTest : public IoTest {
protected:
    // Variables count from 0, so X is 1 and keeps an empty entry in the rows below. It is absent
    // from the exported files and from the study read back.
    ImpExpSPSSTest() {
        const int sexo = e_.CrearVariable("SEXO", 1);
        e_.Variable(sexo)->SetTexto("Sexo del cliente's");
        e_.Variable(sexo)->AnadirCodigo("Hombre", "1");
        e_.Variable(sexo)->AnadirCodigo("Mujer", "2");
        e_.CrearVariable("X", 13);
        const int edad = e_.CrearVariable("EDAD", 3);
        e_.Variable(edad)->SetTexto("Edad");
        e_.Variable(edad)->SetDecimales(1);
        // These ranges are open at one end: _10 is exported as Lowest thru 10 and 11_ as 11 thru
        // Highest. They become a second variable, @EDAD, while EDAD keeps its numbers.
        EXPECT_EQ(e_.Variable(edad)->AnadirCodigo("Bajo", "_10"), 1);
        EXPECT_EQ(e_.Variable(edad)->AnadirCodigo("Alto", "11_"), 1);
        const int p5 = e_.CrearVariable("P5", 2);
        e_.Variable(p5)->SetTexto("Marcas");
        for (const char* c : {"1", "2", "3"}) e_.Variable(p5)->AnadirCodigo(std::string("Marca ") + c, c);
        const int nombre = e_.CrearVariable("NOMBRE", 5);
        e_.Variable(nombre)->SetTexto("Opinión del cliente's");
        // The code of a text variable carries its own double quotes; the syntax writes it as
        // 'Ana'.
        e_.Variable(nombre)->AnadirCodigo("La primera", "\"Ana\"");
        e_.AnadirRegistros(3);
        Fila(0, {"1", "", "30,5", "1;3", "Ana"});
        Fila(1, {"2", "", "8", "", "Luis Miguel"});
        // The marks + and - are special answers, exported here as 9 and 999.
        Fila(2, {"+", "", "-", "2", ""});
        e_.Seleccionar("", "");
    }
    void Fila(int r, const std::vector<std::string>& v) {
        for (std::size_t k = 0; k < v.size(); ++k) e_.EscribirValor(r, static_cast<int>(k), v[k]);
    }
    // Exports to the folder as est.sps and est.dat, answering the short-name question.
    bool Exportar(bool cortos, const std::string& carpeta = "") {
        shell_.AgregarRespuesta(cortos ? kRespuestaSi : kRespuestaNo);
        TImpExpSPSS x((carpeta.empty() ? carpeta_ : carpeta) + "/est.sps", e_);
        return x.Exportar();
    }

    TEstudi e_;
    EstudioMostrado mostrado_{e_};
};

TEST_F(ImpExpSPSSTest, TheSyntaxReadsTheDataAndLabelsEverything) {
    ASSERT_TRUE(Exportar(false));
    const std::string dat = carpeta_ + "/est.dat";
    EXPECT_EQ(Leer(Ruta("est.sps")),
              "  /*COMPRUEBE QUE LA RUTA ESPECIFICADA ES CORRECTA*/\nSET DECIMAL=COMMA.\n"
                  "GET DATA /TYPE=TXT\n  /FILE='" + dat + "'\n  /ENCODING='UTF8'\n  /ARRANGEMENT=DELIMITED\n"
                  "  /DELCASE=LINE\n  /FIRSTCASE=2\n  /DELIMITERS=\"\\t\"\n  /VARIABLES=\n    SEXO F1.0\n"
                  "    EDAD F4.0\n    P5_1 F1.0\n    P5_2 F1.0\n    P5_3 F1.0\n    NOMBRE A11\n.\n"
                  "FORMATS EDAD (F4.1).\nEXECUTE.\n\n"
                  "MISSING VALUES SEXO (9).\nMISSING VALUES EDAD (9, 99, 999).\n\n"
                  "VARIABLE LABEL\n  SEXO 'Sexo del cliente''s'\n.\n\n"
                  "VARIABLE LABEL\n  EDAD 'Edad'\n.\n\n"
                  "VARIABLE LABEL\n  P5_1 'Marcas: Marca 1'\n.\n\n"
                  "VARIABLE LABEL\n  P5_2 'Marcas: Marca 2'\n.\n\n"
                  "VARIABLE LABEL\n  P5_3 'Marcas: Marca 3'\n.\n\n"
                  "VARIABLE LABEL\n  NOMBRE 'Opinión del cliente''s'\n.\n\n\n"
                  "VALUE LABELS\n  P5_1\n  0 'No'\n  1 'Sí'\n.\n\n"
                  "VALUE LABELS\n  P5_2\n  0 'No'\n  1 'Sí'\n.\n\n"
                  "VALUE LABELS\n  P5_3\n  0 'No'\n  1 'Sí'\n.\n\n\n"
                  "VALUE LABELS\n  SEXO\n  1 'Hombre'\n  2 'Mujer'\n.\n\n"
                  "VALUE LABELS\n  NOMBRE\n  'Ana' 'La primera'\n.\n\n\n"
                  "ADD VALUE LABELS\n  SEXO\n  9 'No sabe'\n.\n\n"
                  "ADD VALUE LABELS\n  EDAD\n  9 'No sabe'\n  99 'No contesta'\n  999 'Filtrados'\n.\n\n\n"
                  "\nRECODE\n  EDAD\n  (MISSING = SYSMIS)\n  (Lowest thru 10 = 1)\n  (11 thru Highest = 2)\n  INTO  @EDAD.\nEXECUTE.\n\n"
                  "VARIABLE LABEL \n  @EDAD 'Edad'\n.\n\n"
                  "VALUE LABELS\n  @EDAD\n    1 'Bajo'\n    2 'Alto'\n.\n");
}

TEST_F(ImpExpSPSSTest, TheDataAreTabSeparatedInTheirWidths) {
    ASSERT_TRUE(Exportar(false));
    // Numbers are padded on the left and texts on the right, so 8 becomes three spaces and 8, and
    // Ana gets eight spaces. The second record has no P5 answer and gets blank flags instead of 0,
    // which keeps no answer apart from not chosen. Data lines end in a tab, the line of names does
    // not.
    EXPECT_EQ(Leer(Ruta("est.dat")),
              "SEXO\tEDAD\tP5_1\tP5_2\tP5_3\tNOMBRE\n"
              "1\t30,5\t1\t0\t1\tAna        \t\n"
              "2\t   8\t \t \t \tLuis Miguel\t\n"
              "9\t 999\t0\t1\t0\t           \t\n");
}

TEST_F(ImpExpSPSSTest, NamesAreCleanedAndShortenedWithoutClashes) {
    struct Caso {
        const char* texto;
        bool corto;
        const char* nombre;
    };
    const std::vector<Caso> casos = {
        {"Año", false, "ANO"}, {"p.1-b", false, "P_1_B"}, {"ÀÉÎÕÜç", false, "AEIOUC"}, {"NOMBRECOMPLETO", true, "NOMBRECO"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TImpExpSPSS::NombreSPSS(c.texto, c.corto), c.nombre) << c.texto;
    // The cut leaves 63 letters and adds an X, 64 characters in all, the longest name SPSS takes.
    EXPECT_EQ(TImpExpSPSS::NombreSPSS(std::string(70, 'a'), false), std::string(63, 'A') + "X");

    const int largo = e_.CrearVariable("NOMBRECOMPLETO", 1);
    e_.EscribirValor(0, largo, "1");
    ASSERT_TRUE(Exportar(true));
    std::string cabecera = Leer(Ruta("est.dat"));
    cabecera = cabecera.substr(0, cabecera.find('\n'));
    // On its own the name shortens to NOMBRECO, but in the export the eighth character gives way
    // to a number. Once NOMBREC1 is a variable too, the number goes on to 2.
    EXPECT_EQ(cabecera, "SEXO\tEDAD\tP5_1\tP5_2\tP5_3\tNOMBRE\tNOMBREC1");
    e_.CrearVariable("NOMBREC1", 1);
    ASSERT_TRUE(Exportar(true));
    cabecera = Leer(Ruta("est.dat"));
    EXPECT_NE(cabecera.substr(0, cabecera.find('\n')).find("\tNOMBREC2\t"), std::string::npos) << cabecera;
}

TEST_F(ImpExpSPSSTest, ClashingNamesAreRenamedOrStopTheExport) {
    // P5_2 is also the name made for code 2 of P5. The first answer is about short names, the
    // second about renaming; with yes, the flags keep their names and this variable becomes
    // P5_2AA.
    e_.CrearVariable("P5_2", 1);
    shell_.AgregarRespuesta(kRespuestaNo);
    shell_.AgregarRespuesta(kRespuestaNo);
    TImpExpSPSS no(Ruta("no.sps"), e_);
    EXPECT_FALSE(no.Exportar());
    EXPECT_FALSE(std::filesystem::exists(Ruta("no.sps")));
    shell_.AgregarRespuesta(kRespuestaNo);
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(TImpExpSPSS(Ruta("si.sps"), e_).Exportar());
    const std::string dat = Leer(Ruta("si.dat"));
    EXPECT_EQ(dat.substr(0, dat.find('\n')), "SEXO\tEDAD\tP5_1\tP5_2\tP5_3\tNOMBRE\tP5_2AA");
}

TEST_F(ImpExpSPSSTest, AnUncodedMultipleStopsTheExport) {
    // A multiple is written as one flag per code, so without codes it has no column to give.
    e_.CrearVariable("P9", 2);
    TImpExpSPSS x(Ruta("u.sps"), e_);
    EXPECT_FALSE(x.Exportar());
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_EQ(Errores()[0], "La variable P9 de tipo Múltiple\rno está codificada. Deberá usted codificarla para poder continuar.");
}

TEST_F(ImpExpSPSSTest, QuotesInThePathAreDoubled) {
    // Inside a quoted SPSS string an apostrophe is written twice. The folder on disk keeps its
    // single one, so the file is read back under that name.
    const std::string carpeta = carpeta_ + "/d'Ana";
    std::filesystem::create_directories(carpeta);
    ASSERT_TRUE(Exportar(false, carpeta));
    const std::string sps = Leer(carpeta + "/est.sps");
    EXPECT_NE(sps.find("  /FILE='" + carpeta_ + "/d''Ana/est.dat'\n"), std::string::npos) << sps;
}

// PSPP runs the exported syntax as written, saves a .sav, and the SPSS import
// reads back every variable, label, code and value.
TEST_F(ImpExpSPSSTest, ThePsppRoundTripBringsEverythingBack) {
    OMITIR_SIN_PSPP();
    // Record 1 is left without a date and must come back empty.
    const int fecha = e_.CrearVariable("FECHA", 6);
    e_.EscribirValor(0, fecha, "12/10/2020");
    e_.EscribirValor(2, fecha, "01/02/1999");
    ASSERT_TRUE(Exportar(false));
    Escribir("guardar.sps", "SAVE OUTFILE='" + carpeta_ + "/vuelta.sav'.\n");
    // PSPP runs both syntax files in one session, so guardar.sps saves the data that est.sps has
    // read. The cd lets the plain file names resolve.
    const std::string orden = "cd '" + carpeta_ + "' && pspp -o pspp.txt est.sps guardar.sps > /dev/null 2>&1";
    ASSERT_EQ(std::system(orden.c_str()), 0) << Leer(carpeta_ + "/pspp.txt");
    const std::string listado = Leer(carpeta_ + "/pspp.txt");
    // Without their first letter, the searches match Error and error, Warning and warning alike.
    EXPECT_EQ(listado.find("rror"), std::string::npos) << listado;
    EXPECT_EQ(listado.find("arning"), std::string::npos) << listado;
    TEstudi vuelta;
    ASSERT_TRUE(ImportarEstudioSPSS(vuelta, carpeta_ + "/vuelta.sav")) << (Errores().empty() ? "" : Errores().back());
    EXPECT_EQ(Nombres(vuelta),
              (std::vector<std::string>{"SEXO", "EDAD", "P5_1", "P5_2", "P5_3", "NOMBRE", "FECHA", "AEDAD"}));
    EXPECT_EQ(vuelta.Variable(0)->Texto(), "Sexo del cliente's");
    EXPECT_EQ(vuelta.Variable(2)->Texto(), "Marcas: Marca 1");
    EXPECT_EQ(vuelta.Variable(5)->Texto(), "Opinión del cliente's");
    // The label No sabe for 9 is not among the codes, since the import turns that value back into
    // the special answer +.
    EXPECT_EQ(Codigos(vuelta, 0), (std::vector<std::string>{"Hombre=1", "Mujer=2"}));
    EXPECT_EQ(Codigos(vuelta, 2), (std::vector<std::string>{"No=0", "Sí=1"}));
    EXPECT_EQ(Codigos(vuelta, 5), std::vector<std::string>{"La primera=\"Ana\""});
    EXPECT_EQ(Codigos(vuelta, 7), (std::vector<std::string>{"Bajo=1", "Alto=2"}));
    EXPECT_EQ(Columna(vuelta, 0), (std::vector<std::string>{"1", "2", "+"}));
    EXPECT_EQ(Columna(vuelta, 1), (std::vector<std::string>{"30,5", "8", "-"}));
    EXPECT_EQ(Columna(vuelta, 2), (std::vector<std::string>{"1", "", "0"}));
    EXPECT_EQ(Columna(vuelta, 3), (std::vector<std::string>{"0", "", "1"}));
    EXPECT_EQ(Columna(vuelta, 5), (std::vector<std::string>{"Ana", "Luis Miguel", ""}));
    EXPECT_EQ(Columna(vuelta, 6), (std::vector<std::string>{"12.10.2020", "", "01.02.1999"}));
    // From the recode: 30,5 lies in 11 thru Highest and gives 2, 8 gives 1, and the missing 999
    // becomes SYSMIS, which reads back as empty.
    EXPECT_EQ(Columna(vuelta, 7), (std::vector<std::string>{"2", "1", ""}));
}

// Special answers keep their kind and labels through PSPP, each in a code
// no value of its variable holds; texts keep every character.
TEST_F(ImpExpSPSSTest, SpecialAnswersAndEveryCharacterSurviveTheRoundTrip) {
    OMITIR_SIN_PSPP();
    TEstudi e;
    const int p1 = e.CrearVariable("P1", 1);
    for (auto [etiqueta, codigo] : {std::pair{"Sí", "1"}, {"No", "2"}, {"Nueve", "9"}})
        e.Variable(p1)->AnadirCodigo(etiqueta, codigo);
    e.Variable(p1)->SetTextoNs("Duda");
    e.Variable(p1)->SetTextoNc("Rehúsa");
    e.Variable(p1)->SetTextoGuion("No procede");
    const int nota = e.CrearVariable("NOTA", 3);
    e.Variable(nota)->SetDecimales(1);
    // The loops below use the column of filas as the variable number, so the three must be 0, 1
    // and 2.
    ASSERT_EQ(e.CrearVariable("NOMBRE", 5), 2);
    e.AnadirRegistros(5);
    // The clef takes four bytes in UTF-8 and the other 13 characters of its text take one each,
    // which makes the 17 of A17.
    const std::vector<std::vector<std::string>> filas = {{"1", "9", "Mª José"},
                                                         {"+", "&", "Núñez"},
                                                         {"&", "7,5", "Clave \xF0\x9D\x84\x9E de sol"},
                                                         {"-", "", "é"},
                                                         {"2", "3", ""}};
    for (int r = 0; r < 5; ++r)
        for (int v = 0; v < 3; ++v) e.EscribirValor(r, v, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)]);
    e.Seleccionar("", "");
    EstudioMostrado mostrado{e};
    // The fixture's Exportar works on e_, so the answer about short names is queued here by hand.
    shell_.AgregarRespuesta(kRespuestaNo);
    ASSERT_TRUE(TImpExpSPSS(carpeta_ + "/est.sps", e).Exportar());
    const std::string sps = Leer(Ruta("est.sps"));
    // 9 is a code of P1 and a value of NOTA; NOTA needs codes up to "&". The
    // widest text takes 17 bytes in 14 characters.
    EXPECT_NE(sps.find("MISSING VALUES P1 (99, 999, 9999).\nMISSING VALUES NOTA (99, 999).\n"), std::string::npos) << sps;
    EXPECT_NE(sps.find("    NOMBRE A17\n"), std::string::npos) << sps;
    Escribir("guardar.sps", "SAVE OUTFILE='" + carpeta_ + "/vuelta.sav'.\n");
    const std::string orden = "cd '" + carpeta_ + "' && pspp -o pspp.txt est.sps guardar.sps > /dev/null 2>&1";
    ASSERT_EQ(std::system(orden.c_str()), 0) << Leer(carpeta_ + "/pspp.txt");
    TEstudi vuelta;
    ASSERT_TRUE(ImportarEstudioSPSS(vuelta, carpeta_ + "/vuelta.sav")) << (Errores().empty() ? "" : Errores().back());
    for (int v = 0; v < 3; ++v) {
        std::vector<std::string> esperados;
        for (const auto& fila : filas) esperados.push_back(fila[static_cast<std::size_t>(v)]);
        EXPECT_EQ(Columna(vuelta, v), esperados) << v;
    }
    EXPECT_EQ(Codigos(vuelta, 0), (std::vector<std::string>{"Sí=1", "No=2", "Nueve=9"}));
    EXPECT_EQ(vuelta.Variable(0)->TextoNs(), "Duda");
    EXPECT_EQ(vuelta.Variable(0)->TextoNc(), "Rehúsa");
    EXPECT_EQ(vuelta.Variable(0)->TextoGuion(), "No procede");
    // NOTA was given no labels, so these are the default ones. Its special codes 99 and 999 must
    // not turn into ordinary codes, hence the empty list.
    EXPECT_EQ(vuelta.Variable(1)->TextoNs(), "No sabe");
    EXPECT_EQ(vuelta.Variable(1)->TextoNc(), "No contesta");
    EXPECT_TRUE(Codigos(vuelta, 1).empty());
}

}  // namespace
