// "Desagregar variables" without its window: segments cut from simple and
// multiple sources, aligned either side, records with marks left alone, the
// combined variable, the primary variables dropped, the checks in their
// order (each leaving the study as it was) and the settings text read back.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/Desagregar.h"

namespace {

// Sets up a simple source and a multiple one whose records mix digits with marks, an empty value
// and one answer that is not a number. TDesAgregar pads each value to the sum of the segment
// widths, cuts it at fixed positions and writes one variable per segment. Peticion builds the
// request, each test changes the options it is about, and Aceptar does the checks and the work.
class Desagregar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("FECHA", 4), {"1503", "", "&", "-", "+"});
        // "1x" and "5" are shorter than the four characters cut later, and "1x" also has a letter,
        // so one record tests both the padding and a piece that is no number.
        Valores(Variable("M", 2), {"1012;2031", "", "1x;3344", "&", "5"});
        Variable("NUM", 3);
    }
    // Type 5 gives text results, which keep leading zeros such as "03"; fields not set here keep
    // their defaults.
    TDesAgregar Peticion(const std::string& origen, std::vector<TSegmentoDesAgregar> segmentos, int tipo = 5) {
        TDesAgregar d;
        d.Origen = origen;
        d.Segmentos = std::move(segmentos);
        d.TipoResultado = tipo;
        return d;
    }
};

TEST_F(Desagregar, SegmentsAreCutAtTheirPositionsFromTheValueFilledToTheTotalWidth) {
    struct Caso {
        const char* nombre;
        std::vector<TSegmentoDesAgregar> segmentos;
        bool derecha;
        std::vector<std::vector<std::string>> columnas;
    } casos[] = {
        {"exact", {{"YEAR", "2"}, {"MONTH", "2"}}, true, {{"15", "", "", "", ""}, {"03", "", "", "", ""}}},
        {"right", {{"YEAR", "4"}, {"MONTH", "2"}}, true, {{"0015", "", "", "", ""}, {"03", "", "", "", ""}}},
        {"left", {{"YEAR", "4"}, {"MONTH", "2"}}, false, {{"1503", "", "", "", ""}, {"00", "", "", "", ""}}},
    };
    // The widths 4 and 2 add up to 6, so "1503" becomes "001503" when aligned right, cut into 0015
    // and 03, and "150300" when aligned left, cut into 1503 and 00. With widths 2 and 2 nothing is
    // added and the side does not matter.
    for (const Caso& c : casos) {
        TDesAgregar d = Peticion("FECHA", c.segmentos);
        d.MarginarDerecha = c.derecha;
        // The cases reuse the names YEAR and MONTH, so from the second one on the accept would be
        // refused without this.
        d.Sustituir = true;
        ASSERT_TRUE(d.Aceptar()) << c.nombre;
        EXPECT_EQ(Columna(IndiceVariable("YEAR")), c.columnas[0]) << c.nombre;
        EXPECT_EQ(Columna(IndiceVariable("MONTH")), c.columnas[1]) << c.nombre;
    }
    EXPECT_GT(VariablePorIndice(IndiceVariable("YEAR"))->Objeto->NumCodigos(), 0);
    ASSERT_EQ(historico_->Acciones().size(), 3U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 15);

    // A record whose source holds a mark keeps what its segments held.
    Valores(IndiceVariable("YEAR"), {"", "x", "y", "z", "w"});
    TDesAgregar otra = Peticion("FECHA", {{"YEAR", "2"}, {"MONTH", "2"}});
    otra.Sustituir = true;
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable("YEAR")), (std::vector<std::string>{"15", "x", "y", "z", "w"}));
}

TEST_F(Desagregar, EachAnswerOfAMultipleSourceIsCutTheSameWay) {
    TDesAgregar d = Peticion("M", {{"A", "2"}, {"B", "2"}}, 2);
    ASSERT_TRUE(d.Aceptar());
    // Type 2 stores numbers, so a piece "00" becomes 0. The third record is padded to "001x" and
    // "3344": A gets 0 and 33, while B drops "1x" and keeps 44. The "5" turns into "0005", which
    // gives 0 and 5.
    EXPECT_EQ(Columna(IndiceVariable("A")), (std::vector<std::string>{"10;20", "", "0;33", "", "0"}));
    EXPECT_EQ(Columna(IndiceVariable("B")), (std::vector<std::string>{"12;31", "", "44", "", "5"}));

    // As texts the repeats stay.
    Valores(IndiceVariable("M"), {"1012;1031"});
    TDesAgregar t = Peticion("M", {{"TA", "2"}, {"TB", "2"}}, 5);
    ASSERT_TRUE(t.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable("TA"))[0], "10;10");
}

TEST_F(Desagregar, TheCombinedVariableJoinsTheChosenSegmentsAndThePrimariesCanBeDropped) {
    TDesAgregar d = Peticion("FECHA", {{"YEAR", "2"}, {"MONTH", "2"}});
    d.Combinar = true;
    d.GuardarPrimarias = false;
    std::vector<std::string> ofrecidos;
    d.ElegirCombinada = [&](const std::vector<std::string>& segmentos, TCombinadaDesAgregar& c) {
        ofrecidos = segmentos;
        // The chosen order, not the order of the segments, decides how they are joined: MONTH 03
        // and YEAR 15 make "0315", filled with zeros to the asked width of 6. The name is typed in
        // lower case and found below as MESANO.
        c = {{"MONTH", "YEAR"}, "mesano", 6};
        return true;
    };
    const int variables = NumVariables();
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(ofrecidos, (std::vector<std::string>{"YEAR", "MONTH"}));
    // Two segment variables and the combined one are asked for, but a single new variable remains
    // because the primaries are not kept.
    EXPECT_EQ(NumVariables(), variables + 1);
    EXPECT_LT(IndiceVariable("YEAR"), 0);
    const int c = IndiceVariable("MESANO");
    ASSERT_GE(c, 0);
    EXPECT_EQ(Columna(c), (std::vector<std::string>{"000315", "", "", "", ""}));
    EXPECT_GT(VariablePorIndice(c)->Objeto->NumCodigos(), 0);

    // Cancelling the choice stops the accept; without combining nothing new remains.
    d.ElegirCombinada = [](const std::vector<std::string>&, TCombinadaDesAgregar&) { return false; };
    d.Sustituir = true;
    EXPECT_FALSE(d.Aceptar());
    // GuardarPrimarias is still false, so the accept succeeds and its segment variables are
    // dropped again; the count stays at the combined variable made before.
    d.Combinar = false;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(NumVariables(), variables + 1);
}

TEST_F(Desagregar, ARefusedAcceptSaysWhyInTheOrderOfTheChecksAndChangesNothing) {
    Variable("YA", 5);
    struct Caso {
        std::string origen;
        std::vector<TSegmentoDesAgregar> segmentos;
        int tipo;
        bool sustituir;
        std::string error;
    } casos[] = {
        {"FECHA", {{"A", "2"}, {"", ""}}, 5, false, "Han de haber 2 o más segmentos para desagregar"},
        {"", {{"A", "2"}, {"B", "2"}}, 5, false, "Ha de introducirse la variable origen"},
        {"NADA", {{"A", "2"}, {"B", "2"}}, 5, false, "La variable NADA no existe"},
        {"FECHA", {{"A", "2"}, {"1B", "2"}}, 5, false, "Nombre de variable 1B incorrecto"},
        {"FECHA", {{"A", "0"}, {"B", "2"}}, 5, false, "Tamaño incorrecto"},
        {"FECHA", {{"A", "201"}, {"B", "2"}}, 5, false, "Tamaño incorrecto"},
        {"FECHA", {{"A", "dos"}, {"B", "2"}}, 5, false, "Tamaño incorrecto"},
        {"FECHA", {{"A", "2"}, {"a", "2"}}, 5, false, "La variable A está repetida"},
        {"FECHA", {{"YA", "2"}, {"B", "2"}}, 5, false, "La variable YA ya existe y Permitir Sustituir está desactivado"},
        {"FECHA", {{"YA", "2"}, {"B", "2"}}, 3, true, "Tipo incorrecto"},
        {"FECHA", {{"A", "2"}, {"B", "2"}}, 0, false, "Tipo incorrecto"},
        {"M", {{"A", "2"}, {"B", "2"}}, 3, false, "El tipo de las variables destino ha de ser múltiple o Alfanumérica"},
    };
    const int variables = NumVariables();
    // A segment without a name does not count towards the two required. Widths 0 and 201 are both
    // out of range, and a word is refused the same way. Names are compared without regard to case,
    // so "a" repeats A. Replacing YA still needs the matching type, and a multiple source cannot
    // go into a type that holds a single number.
    for (const Caso& c : casos) {
        TDesAgregar d = Peticion(c.origen, c.segmentos, c.tipo);
        d.Sustituir = c.sustituir;
        EXPECT_FALSE(d.Aceptar()) << c.error;
        ASSERT_FALSE(Errores().empty());
        EXPECT_EQ(Errores().back(), "Desagregar variables|" + c.error);
        EXPECT_EQ(NumVariables(), variables) << c.error;
    }
    TDesAgregar d = Peticion("FECHA", {{"A", "2"}, {"B", "2"}});
    d.Combinar = true;
    d.ElegirCombinada = [](const std::vector<std::string>&, TCombinadaDesAgregar& c) {
        // The combined variable takes the name of a segment that does not exist yet, so the name
        // has to be compared with the request as well as with the study.
        c = {{"A", "B"}, "B", 4};
        return true;
    };
    EXPECT_FALSE(d.Aceptar());
    EXPECT_EQ(Errores().back(), "Desagregar variables|La variable B está repetida");
    EXPECT_EQ(NumVariables(), variables);
    EXPECT_TRUE(historico_->Acciones().empty());
    // RechazoCombinada returns the reason as plain text, without the title that the messages of an
    // accept carry.
    EXPECT_EQ(RechazoCombinada({{"A"}, "X", 1}), "Debe elegir al menos 2 variables");
    EXPECT_EQ(RechazoCombinada({{"A", "B"}, "", 1}), "Ha de introducir el nombre de la variable");
}

TEST_F(Desagregar, TheSettingsTextReadsBackWithItsKeysInAnyOrder) {
    TDesAgregar d = Peticion("FECHA", {{"YEAR", "2"}, {"MONTH", "2"}}, 2);
    d.MarginarDerecha = false;
    d.Combinar = true;
    d.Sustituir = true;
    const std::string texto =
        "Desagregar\n\nVARIABLE ORIGEN:\tFECHA\nCARACTER RELLENO:\t0\nCODIFICAR:\t1\n"
        "ELIMINAR CODIGOS NO EXISTENTES:\t1\nMARGINAR A DERECHA:\t0\nTIPO DE RESULTADO:\tMúltiple\n"
        "GUARDAR VARIABLES PRIMARIAS:\t1\nCOMBINAR VARIABLES:\t1\n\nVariables\nYEAR\t2\nMONTH\t2\n"
        "Permitir Sustituir\nSUSTIT=1\n\n";
    EXPECT_EQ(d.Texto(), texto);

    TDesAgregar leido;
    LectorParametros l;
    // Keys may come in any order, the unknown OTRA is passed over, and missing keys keep their
    // defaults, which is why the full text comes back. In the list of segments the indent, the
    // empty line and the line with a lone tab are ignored.
    l.AbrirTexto(
        "Desagregar\n\nTIPO DE RESULTADO:\tMúltiple\nOTRA:\tx\nVARIABLE ORIGEN:\tFECHA\nCOMBINAR VARIABLES:\t1\n"
        "MARGINAR A DERECHA:\t0\n\nVariables\n  YEAR\t2\n\nMONTH\t2\n\t\nPermitir Sustituir\nSUSTIT=1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);

    TDesAgregar otro;
    LectorParametros o;
    o.AbrirTexto("Desagregar\n\nTIPO DE RESULTADO:\tNumeric\n\nVariables\nSOLO\n");
    ASSERT_TRUE(otro.Leer(o));
    // A type word that is not known reads as 0 without failing the read; Aceptar then refuses that
    // type, as the test above shows. A segment without a width is kept with an empty one.
    EXPECT_EQ(otro.TipoResultado, 0);
    EXPECT_EQ(otro.Segmentos, (std::vector<TSegmentoDesAgregar>{{"SOLO", ""}}));

    LectorParametros m;
    m.AbrirTexto("Agregar\n");
    EXPECT_FALSE(otro.Leer(m));
    EXPECT_EQ(Errores().back(), "Desagregar variables|El fichero no contiene información de agregar ");
}

}  // namespace
