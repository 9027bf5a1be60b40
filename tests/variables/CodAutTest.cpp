// Automatic coding without its window: unit codes with their order, the
// cumulative forms, alphanumeric answers, the spelling merge, the interval
// ways, the settings text, and that a refused input leaves every code.
#include <gmock/gmock.h>

#include "EstudioVariables.h"
#include "model/Misc.h"
#include "model/VariableFisica.h"
#include "variables/CodAut.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Tests automatic coding through its dialog object, without a window. A test creates a variable
// with one value per record, puts it in a dialog, sets the parameters in P and accepts; the codes
// made are then read back as labels and definitions. The tests cover one code per value, intervals
// by parameters, equal classes and equal frequency, then refused input and the settings text.
// Accepting replaces the codes a variable had, reads just the selected records and asks a question
// first, which the helper answers with Yes.
class CodAutTest : public EstudioVariables {
protected:
    // A variable of the type with one record per value.
    int Con(const std::string& nombre, int tipo, const std::vector<std::string>& valores) {
        const int i = Crear(nombre, tipo);
        // The record count belongs to the study and is set, not added to, so a later variable
        // shares the same records.
        Registros(static_cast<int>(valores.size()));
        for (std::size_t r = 0; r < valores.size(); ++r) E().EscribirValor(static_cast<int>(r), i, valores[r]);
        // The selection is made again once the values are written, because coding reads the
        // selected records. A test that unmarks a record has to do so after this call.
        E().Seleccionar("", "");
        return i;
    }
    std::vector<std::string> Etiquetas(int i) {
        std::vector<std::string> e;
        for (int c = 0; c < V(i).NumCodigos(); ++c) e.push_back(V(i).EtiquetaCodigo(c));
        return e;
    }
    std::vector<std::string> Definiciones(int i) {
        std::vector<std::string> d;
        for (int c = 0; c < V(i).NumCodigos(); ++c) d.push_back(V(i).DefinicionCodigo(c));
        return d;
    }
    // The dialog with the variables chosen, as the user leaves it.
    TCodAut Dialogo(const std::vector<int>& variables, FormaCodAut forma = FormaCodAut::Unitarios) {
        TCodAut d;
        // The outer loop follows the order asked for, which is the order the chosen list keeps.
        for (int i : variables)
            for (std::size_t p = 0; p < d.Disponibles().size(); ++p)
                if (d.Disponibles()[p] == i) d.AElegidas({static_cast<int>(p)});
        d.P.forma = forma;
        return d;
    }
    // The question before the work is answered Yes unless a test says otherwise.
    bool Aceptar(TCodAut& d) {
        // Sets Yes as the default answer; a test that needs No queues it and calls the dialog's
        // own Aceptar.
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
        return d.Aceptar();
    }
};

TEST_F(CodAutTest, UnitCodesAreOrderedAndTakeTheCumulativeForms) {
    struct Caso {
        bool acumulados, descendente;
        std::vector<std::string> etiquetas, definiciones;
    };
    // The cumulative forms open one end: "_2" covers everything up to 2 and is labelled "-2",
    // while the descending "2_" covers 2 and above and is labelled "2-". The order of the codes
    // stays ascending in all three cases.
    const Caso casos[] = {
        {false, false, {"1", "2", "3"}, {"1", "2", "3"}},
        {true, false, {"-1", "-2", "-3"}, {"_1", "_2", "_3"}},
        {true, true, {"1-", "2-", "3-"}, {"1_", "2_", "3_"}},
    };
    // The value 3 is repeated and the values are unsorted, yet three codes in order are expected.
    const int x = Con("X", 3, {"3", "1", "3", "2"});
    for (const Caso& c : casos) {
        // The same variable is coded in every pass, so each pass also shows that the earlier codes
        // are replaced and not added to.
        TCodAut d = Dialogo({x});
        d.P.acumulados = c.acumulados;
        d.P.descendente = c.descendente;
        ASSERT_TRUE(Aceptar(d));
        EXPECT_EQ(Etiquetas(x), c.etiquetas);
        EXPECT_EQ(Definiciones(x), c.definiciones);
    }
    EXPECT_TRUE(E().Modificado);
}

TEST_F(CodAutTest, AlphanumericAnswersAreQuotedSplitAndMerged) {
    const int q = Con("Q", 5, {"x", "b"});
    // An imported answer may hold double quotes; typed ones cannot.
    auto& fisica = dynamic_cast<TVariableFisica&>(V(q));
    // Deleting record 0 and inserting the text at 0 keeps the two values lined up with their
    // records.
    fisica.BorrarRegistro(0);
    fisica.InsertarValorTexto(0, "dijo \"no\"");
    TCodAut d = Dialogo({q});
    ASSERT_TRUE(Aceptar(d));
    EXPECT_EQ(E().LeerValor(0, q), "dijo 'no'") << "the answer is written back with single quotes";
    // Definitions wrap the text in double quotes, so a double quote inside would end it early.
    // That is why the inner ones become single, in the data as well as in the code.
    EXPECT_THAT(Definiciones(q), ElementsAre("\"b\"", "\"dijo 'no'\""));

    // The first answer splits into a, b and a again; the repeated piece makes no second code.
    const int s = Con("S", 5, {"a;b;a", "a;"});
    TCodAut partido = Dialogo({s});
    partido.P.separadorAlfa = true;
    ASSERT_TRUE(Aceptar(partido));
    EXPECT_THAT(Etiquetas(s), ElementsAre("a", "b")) << "a; gives a and an empty piece, which makes no code";

    // Three spellings of one city differ in accent, case and a trailing blank, and merge into one
    // code.
    const int c = Con("CIUDAD", 5, {"Málaga", "malaga", "MALAGA ", "Cádiz"});
    TCodAut agrupar = Dialogo({c});
    agrupar.P.agrupar = true;
    ASSERT_TRUE(Aceptar(agrupar));
    // In Windows-1252 order "MALAGA " comes first of the three.
    ASSERT_EQ(V(c).NumCodigos(), 2);
    EXPECT_EQ(V(c).EtiquetaCodigo(0), "Cádiz");
    EXPECT_EQ(V(c).EtiquetaCodigo(1), "MALAGA ") << "the ordered list's first of the group keeps its label";
    // The merged definition lists every spelling as found, joined by ";", so each of the three
    // records still falls in the code.
    EXPECT_EQ(V(c).DefinicionCodigo(1), "\"MALAGA \";\"Málaga\";\"malaga\"");
}

TEST_F(CodAutTest, ValuesAreReadByTypeOverTheActiveRecordsOnly) {
    const int n = Con("N", 3, {"1,4", "1,6", "1E-5", "7"});
    // Six decimals are needed to keep 0,00001, which the next line writes into record 2.
    V(n).SetDecimales(6);
    E().EscribirValor(2, n, "0,00001");
    // The first answer holds two values, 3 and 1, and the blank one gives none, so the codes are
    // 1, 2 and 3.
    const int m = Con("M", 2, {"3;1", "2", "", "3"});
    const int e = Crear("E", 13);
    V(e).SetDecimales(2);
    // The fourth record has N = 7 and divides by zero, so it has no result. The others give about
    // -0,18, -0,19 and -0,14, three different values at two decimals.
    V(e).SetTexto2("N*0+1/(N-7)");
    const int f = Con("F", 6, {"02/03/2020", "01/03/2020", "", ""});
    TCodAut d = Dialogo({n, m, e, f});
    ASSERT_TRUE(Aceptar(d));
    EXPECT_THAT(Etiquetas(n), ElementsAre("0,00001", "1,4", "1,6", "7"));
    EXPECT_THAT(Etiquetas(m), ElementsAre("1", "2", "3"));
    EXPECT_EQ(V(e).NumCodigos(), 3) << "no value where the expression has no result; the others still collect";
    // Dates are ordered as dates, and their labels drop the leading zeros.
    EXPECT_THAT(Etiquetas(f), ElementsAre("1/3/2020", "2/3/2020"));

    // The variable has four codes from the coding above; with no record selected they are replaced
    // by none.
    E().Seleccionar("N>100", "");
    ASSERT_EQ(E().NumRegistrosSeleccionados(), 0);
    TCodAut vacia = Dialogo({n});
    EXPECT_TRUE(Aceptar(vacia));
    EXPECT_EQ(V(n).NumCodigos(), 0) << "no record selected: no codes, and the accept succeeds";
}

TEST_F(CodAutTest, SpecialAnswersAndRecordsOutOfTheSelectionGiveNoValueInEveryWay) {
    for (const int tipo : {1, 3}) {
        // The blank and "+" give no value, and 9 sits in record 4, unmarked below. What is left is
        // 1 and 4.
        const int x = Con("X" + std::to_string(tipo), tipo, {"1", "", "+", "4", "9"});
        E().MarcarSeleccionado(4, false);
        ASSERT_EQ(E().NumRegistrosSeleccionados(), 4);
        TCodAut unitaria = Dialogo({x});
        ASSERT_TRUE(Aceptar(unitaria));
        EXPECT_THAT(Etiquetas(x), ElementsAre("1", "4")) << tipo;
        TCodAut clases = Dialogo({x}, FormaCodAut::IgualClase);
        ASSERT_TRUE(Aceptar(clases));
        // The classes end at 4. Had the unmarked 9 been read, they would have reached further.
        EXPECT_THAT(Etiquetas(x), ElementsAre("1-2", "3-4")) << tipo;
        TCodAut frecuencia = Dialogo({x}, FormaCodAut::IgualFrecuencia);
        ASSERT_TRUE(Aceptar(frecuencia));
        EXPECT_THAT(Etiquetas(x), ElementsAre("1", "4")) << tipo;
    }
}

TEST_F(CodAutTest, IntervalsByParameters) {
    struct Caso {
        std::string minimo, maximo, ancho;
        bool acumulados, descendente;
        std::vector<std::string> etiquetas;
    };
    // An open class stands on either side of the range. From 1 to 10 by 3, the last step would
    // hold 10 alone, so it joins the open class as "10-". By 4 the last class is cut at the
    // maximum, 9-10, and the open one starts at 11. With both ends at 5 there are just "-4" and
    // "5-". Descending without cumulative changes the first label alone; cumulative keeps the
    // upper ends, or the lower ones when descending.
    const Caso casos[] = {
        {"1", "10", "3", false, false, {"-0", "1-3", "4-6", "7-9", "10-"}},
        {"1", "10", "4", false, false, {"-0", "1-4", "5-8", "9-10", "11-"}},
        {"5", "5", "1", false, false, {"-4", "5-"}},
        {"1", "10", "3", false, true, {"0-", "1-3", "4-6", "7-9", "10-"}},
        {"1", "10", "3", true, false, {"-0", "-3", "-6", "-9", "10-"}},
        {"1", "10", "3", true, true, {"0-", "1-", "4-", "7-", "10-"}},
    };
    const int x = Con("X", 3, {"1"});
    for (const Caso& c : casos) {
        TCodAut d = Dialogo({x}, FormaCodAut::ConParametros);
        d.P.minimo = c.minimo;
        d.P.maximo = c.maximo;
        d.P.ancho = c.ancho;
        d.P.acumulados = c.acumulados;
        d.P.descendente = c.descendente;
        ASSERT_TRUE(Aceptar(d)) << c.ancho;
        EXPECT_EQ(Etiquetas(x), c.etiquetas) << c.minimo << " " << c.ancho;
    }
    // The variable still has the codes of the last case, cumulative and descending, so each
    // definition is open upwards.
    EXPECT_THAT(Definiciones(x), ElementsAre("0_", "1_", "4_", "7_", "10_"));

    const int cat = Con("CAT", 1, {"1"});
    TCodAut d = Dialogo({cat}, FormaCodAut::ConParametros);
    d.P.minimo = "1";
    d.P.maximo = "4";
    d.P.ancho = "2";
    // Cumulative is asked for but has no effect on the inner classes of this type. The range 1 to
    // 4 by 2 closes exactly at 4, so the open class starts at 5.
    d.P.acumulados = true;
    ASSERT_TRUE(Aceptar(d));
    EXPECT_THAT(Etiquetas(cat), ElementsAre("-0", "1-2", "3-4", "5-")) << "categorical classes keep both ends";
}

TEST_F(CodAutTest, DatesStepByMonthsKeepingTheDayAndTimesBySeconds) {
    const int f = Con("F", 6, {"31/01/2020"});
    TCodAut d = Dialogo({f}, FormaCodAut::ConParametros);
    // Steps count from day 31 and use the month's last day where there is no 31: 29 February in a
    // leap year, back to 31 in March, then 30 April.
    d.P.minimo = "31/01/2020";
    d.P.maximo = "30/04/2020";
    d.P.ancho = "1";
    d.P.unidad = kMeses;
    ASSERT_TRUE(Aceptar(d));
    EXPECT_THAT(Etiquetas(f), ElementsAre("-31/12/2019", "31/1/2020", "29/2/2020", "31/3/2020", "30/4/2020-"));

    const int h = Con("H", 7, {"10:00:00"});
    TCodAut horas = Dialogo({h}, FormaCodAut::ConParametros);
    // The limits may leave out the seconds. Each class ends one second before the next begins, so
    // the first hour runs to 10:59:59.
    horas.P.minimo = "10:00";
    horas.P.maximo = "12:00";
    horas.P.ancho = "1";
    horas.P.unidad = kHoras;
    ASSERT_TRUE(Aceptar(horas));
    EXPECT_THAT(Etiquetas(h), ElementsAre("-09:59:59", "10:00:00-10:59:59", "11:00:00-11:59:59", "12:00:00-"));
}

TEST_F(CodAutTest, EqualClassesAndEqualFrequency) {
    std::vector<std::string> diez;
    for (int v = 1; v <= 10; ++v) diez.push_back(std::to_string(v));
    const int x = Con("X", 3, diez);
    TCodAut clases = Dialogo({x}, FormaCodAut::IgualClase);
    // Ten values in three classes give a width of 3, and the last class takes the remaining value:
    // 7-10.
    clases.P.intervalos = 3;
    ASSERT_TRUE(Aceptar(clases));
    EXPECT_THAT(Etiquetas(x), ElementsAre("1-3", "4-6", "7-10"));

    std::vector<std::string> frecuencias;
    // The value v + 1 is repeated as often as the table says, 100 records in all.
    const int cuentas[] = {10, 10, 30, 10, 40};
    for (int v = 0; v < 5; ++v)
        for (int k = 0; k < cuentas[v]; ++k) frecuencias.push_back(std::to_string(v + 1));
    const int y = Con("Z", 4, frecuencias);
    TCodAut frecuencia = Dialogo({y}, FormaCodAut::IgualFrecuencia);
    // Four intervals aim at 25 records each, but equal values are not split: 1 and 2 together make
    // 20, while 3 has 30, 4 has 10 and 5 has 40.
    frecuencia.P.intervalos = 4;
    ASSERT_TRUE(Aceptar(frecuencia));
    EXPECT_THAT(Etiquetas(y), ElementsAre("1-2", "3", "4", "5"));
    // A class of one value is defined by that value, not by a range.
    EXPECT_THAT(Definiciones(y), ElementsAre("1_2", "3", "4", "5"));
}

TEST_F(CodAutTest, AVariableThatCannotBeCodedKeepsItsCodesWhileTheOthersAreCoded) {
    const int x = Con("X", 3, {"1", "2", "3", "4"});
    const int uno = Crear("UNO", 3);
    // The same value in every record leaves no range to divide into two classes.
    for (int r = 0; r < 4; ++r) E().EscribirValor(r, uno, "5");
    Codigos(uno, 2, "Antes");
    // The variable that cannot be coded comes first, so the test also shows that the one after it
    // is still reached.
    TCodAut d = Dialogo({uno, x}, FormaCodAut::IgualClase);
    d.P.intervalos = 2;
    // Accepting succeeds although one variable was skipped; the message alone tells of it.
    ASSERT_TRUE(Aceptar(d));
    EXPECT_TRUE(Dijo("No se pueden crear los intervalos solicitados"));
    EXPECT_THAT(Etiquetas(uno), ElementsAre("Antes1", "Antes2"));
    EXPECT_THAT(Etiquetas(x), ElementsAre("1-2", "3-4"));
}

// Every refusal comes before any code is touched, and none loops.
TEST_F(CodAutTest, RefusedInputLeavesEveryCode) {
    struct Caso {
        int tipo;
        FormaCodAut forma;
        std::string minimo, maximo, ancho;
        int unidad;
        std::string mensaje;
    };
    // The cases go from bad limits, through widths that are zero, negative or fractional, to units
    // that do not fit the type and types that take no intervals. For times the limit is on the
    // duration, so 1440 minutes are refused just like 24 hours.
    const Caso casos[] = {
        {3, FormaCodAut::ConParametros, "x", "10", "1", kUnidades, "El valor mínimo no es correcto"},
        {3, FormaCodAut::ConParametros, "1", "", "1", kUnidades, "El valor máximo no es correcto"},
        {3, FormaCodAut::ConParametros, "9", "1", "1", kUnidades, "El valor mínimo es mayor que el máximo"},
        {3, FormaCodAut::ConParametros, "1", "10", "0", kUnidades, "La clase de los intervalos no es correcta"},
        {3, FormaCodAut::ConParametros, "1", "10", "-2", kUnidades, "La clase de los intervalos no es correcta"},
        {3, FormaCodAut::ConParametros, "1", "10", "1,5", kUnidades, "La clase de los intervalos no es correcta"},
        {3, FormaCodAut::ConParametros, "1", "10", "1", kDias, "La clase debe venir en unidades"},
        {6, FormaCodAut::ConParametros, "01/01/2020", "01/02/2020", "1", kHoras, "días, meses o años"},
        {7, FormaCodAut::ConParametros, "00:00", "23:00", "24", kHoras, "menor de 24 horas"},
        {7, FormaCodAut::ConParametros, "00:00", "23:00", "1440", kMinutos, "menor de 24 horas"},
        {8, FormaCodAut::IgualClase, "", "", "", kUnidades, "no se puede codificar con intervalos"},
        {16, FormaCodAut::IgualFrecuencia, "", "", "", kUnidades, "no se puede codificar con intervalos"},
        {5, FormaCodAut::IgualClase, "", "", "", kUnidades, "sólo se puede codificar con"},
    };
    for (const Caso& c : casos) {
        // The number of variables makes the name different in every case, as the variables of
        // earlier cases remain.
        const int i = Crear("V" + std::to_string(E().NumVariables()), c.tipo);
        Registros(2);
        E().Seleccionar("", "");
        // The old code needs a definition its type accepts: quoted text, a date, a time or a plain
        // number.
        V(i).AnadirCodigo("Antiguo", c.tipo == 5 ? "\"a\"" : c.tipo == 6 ? "01/01/2000" : c.tipo == 7 ? "10:00" : "1");
        const int antes = V(i).NumCodigos();
        TCodAut d = Dialogo({i}, c.forma);
        d.P.minimo = c.minimo;
        d.P.maximo = c.maximo;
        d.P.ancho = c.ancho;
        d.P.unidad = c.unidad;
        shell_.Limpiar();
        EXPECT_FALSE(Aceptar(d)) << c.mensaje;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.mensaje;
        EXPECT_EQ(V(i).NumCodigos(), antes) << c.mensaje;
        // A refusal also names the control to return to.
        EXPECT_FALSE(d.Foco().empty());
        shell_.Limpiar();
    }

    const int x = Con("X", 3, {"1"});
    Codigos(x, 2);
    TCodAut d = Dialogo({x});
    // The queued No goes with a direct call, since the helper would set Yes as the default.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(d.Aceptar()) << "No to the question";
    EXPECT_EQ(V(x).NumCodigos(), 2);
    // Types 3 and 4 cannot share one set of interval parameters.
    TCodAut mezcla = Dialogo({x, Crear("Z", 4)}, FormaCodAut::ConParametros);
    EXPECT_FALSE(Aceptar(mezcla));
    EXPECT_TRUE(Dijo("mismo tipo"));
    TCodAut nada = Dialogo({});
    EXPECT_FALSE(Aceptar(nada));
    EXPECT_TRUE(Dijo("Debe seleccionar variables a codificar"));
}

TEST_F(CodAutTest, AWidthThatWouldMakeCountlessClassesIsRefused) {
    const int x = Con("X", 3, {"1"});
    TCodAut d = Dialogo({x}, FormaCodAut::ConParametros);
    d.P.minimo = "0";
    // Width 1 would need about a million million classes, far above the limit of 100000. The width
    // of 1000000000 tried afterwards on the same dialog needs about a thousand.
    d.P.maximo = "999999999999";
    d.P.ancho = "1";
    EXPECT_FALSE(Aceptar(d));
    EXPECT_TRUE(Dijo("más de 100000 intervalos"));
    EXPECT_EQ(d.Foco(), "editClase");
    d.P.ancho = "1000000000";
    EXPECT_TRUE(Aceptar(d));
}

TEST_F(CodAutTest, TheSettingsTextRoundTripsAndReportsUnknownVariables) {
    const int x = Con("X", 3, {"1"});
    const int y = Crear("W", 3);
    // The variable created last is chosen first, so the text has to follow the chosen order, W
    // before X.
    TCodAut d = Dialogo({y, x}, FormaCodAut::IgualFrecuencia);
    d.P.minimo = "1";
    d.P.ancho = "5";
    d.P.unidad = kMinutos;
    d.P.intervalos = 7;
    d.P.acumulados = true;
    const std::string texto = d.TextoInformacion();
    // The empty maximum is written as "#", and the unit follows the width on a line of its own.
    EXPECT_EQ(texto,
              "Codificar\n\nVariables\nW\nX\n\nTipos de intervalos\nDe igual frecuencia\n\nMínimo y máximo\n1\n#\n\n"
              "Ancho\n5\n2\n\nIntervalos\n7\nAcumulados\tSI\nDescendente\tNO\nEstudio\tNO\nNombre estudio\n\n");
    TCodAut leido;
    ASSERT_TRUE(leido.LeerTexto(texto));
    EXPECT_EQ(leido.Elegidas(), (std::vector<int>{y, x}));
    // Writing the text again from the dialog that read it must give the same text, which covers
    // the settings not compared one by one.
    EXPECT_EQ(leido.TextoInformacion(), texto);

    std::string otro = texto;
    // An unknown name is reported and skipped, and the rest of the text is still read.
    otro.replace(otro.find("W\n"), 2, "NOEXISTE\n");
    TCodAut conDesconocida;
    ASSERT_TRUE(conDesconocida.LeerTexto(otro));
    EXPECT_TRUE(Dijo("No se encuentra la variable NOEXISTE"));
    EXPECT_EQ(conDesconocida.Elegidas(), std::vector<int>{x});

    TCodAut ajeno;
    // The heading is compared with its case, so a small first letter makes the text foreign. With
    // the right heading, a text that lacks the interval types is refused with another message.
    EXPECT_FALSE(ajeno.LeerTexto("codificar\n"));
    EXPECT_TRUE(Dijo("información de codificar"));
    EXPECT_FALSE(ajeno.LeerTexto("Codificar\n\nVariables\nX\n"));
    EXPECT_TRUE(Dijo("No se encuentran los tipos de intervalos"));
}

}  // namespace
