// The sample-size calculator: the three formulas in their order of cases,
// the unlimited population, the failures, the field checks, the segments,
// the calculation file both ways and the print grid.
#include <gtest/gtest.h>

#include "shell/RecordingShell.h"
#include "stats/CalculoMuestras.h"
#include "study/Workspace.h"

namespace {

// Gives each test a new workspace and a recording shell. scoped_ is built from shell_ and must
// stay declared after it: members are destroyed in reverse order, so scoped_ goes while shell_
// still exists.
class CalculoMuestrasTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};

// Takes population, confidence, p, error and sample in that order. The confidence is a position in
// a list, not a percentage, and probabilidadQ is not set here.
DatosMuestra Datos(std::string N, int confianza, std::string p, std::string e, std::string n) {
    DatosMuestra d;
    d.poblacion = std::move(N);
    d.confianza = confianza;
    d.probabilidadP = std::move(p);
    d.error = std::move(e);
    d.muestra = std::move(n);
    return d;
}

TEST_F(CalculoMuestrasTest, TheEmptyFieldIsComputedFromTheOthers) {
    struct Caso {
        const char* nombre;
        DatosMuestra datos;
        CampoMuestra calculado;
        std::string esperado;
    };
    // With z = 1.96, p = q = 0.5 and e = 0.05, z²pq is 0.9604. The sample for 1000 is 960.4 /
    // (0.0025 · 999 + 0.9604) = 277.7, shown as 278. The population for 278 is 278 · 0.9579 /
    // (0.9604 - 0.695) = 1003.4, shown as 1003. From 100000 the population drops out: 0.9604 /
    // 0.0025 = 384. The two rows around that limit show the jump, from 1815 to 1849.
    const Caso casos[] = {
        {"sample of 1000 at 95 and 5", Datos("1000", 1, "50", "5", ""), CampoMuestra::Muestra, "278"},
        {"error of 278 in 1000", Datos("1000", 1, "50", "", "278"), CampoMuestra::Error, "5,00"},
        {"population of 278 at 5", Datos("", 1, "50", "5", "278"), CampoMuestra::Poblacion, "1003"},
        {"just below unlimited", Datos("99999", 3, "50", "3", ""), CampoMuestra::Muestra, "1815"},
        {"unlimited from 100000", Datos("100000", 3, "50", "3", ""), CampoMuestra::Muestra, "1849"},
        {"unlimited at 95 and 5", Datos("100000", 1, "50", "5", ""), CampoMuestra::Muestra, "384"},
        {"all given recomputes the sample", Datos("1000", 1, "50", "5", "999"), CampoMuestra::Muestra, "278"},
    };
    for (const Caso& c : casos) {
        // The calculation writes its result into the structure it is given, so it works on a copy
        // of the constant row.
        DatosMuestra d = c.datos;
        std::optional<CampoMuestra> calculado;
        // A returned value means failure, so false here is success; which field was computed comes
        // back through calculado.
        EXPECT_FALSE(CalcularMuestra(d, calculado)) << c.nombre;
        ASSERT_TRUE(calculado) << c.nombre;
        EXPECT_EQ(*calculado, c.calculado) << c.nombre;
        // Picks the field that the calculation should have filled, so one comparison serves all
        // three formulas.
        const std::string& valor = c.calculado == CampoMuestra::Muestra   ? d.muestra
                                   : c.calculado == CampoMuestra::Error ? d.error
                                                                        : d.poblacion;
        EXPECT_EQ(valor, c.esperado) << c.nombre;
    }
}

TEST_F(CalculoMuestrasTest, CalculationsThatCannotBeMadeSayWhy) {
    struct Caso {
        const char* nombre;
        DatosMuestra datos;
        std::string mensaje;
        CampoMuestra foco;
    };
    // In the first row z is 2 (95,45) and z²pq is 1, so the divisor 1 - 500 · 0.0025 is -0.25 and
    // the population would be negative. In the last row a population of 1 makes N - 1 zero in the
    // error formula. With two empty fields the focus goes to the population, although that field
    // is filled in.
    const Caso casos[] = {
        {"negative population", Datos("", 2, "50", "5", "500"),
         "Valores no válidos para el cálculo del tamaño de la población", CampoMuestra::Muestra},
        {"two empty fields", Datos("1000", 1, "50", "", ""), "No puede haber más de un campo a calcular",
         CampoMuestra::Poblacion},
        {"no p", Datos("1000", 1, "", "5", ""), "Debe indicar la probabilidad p", CampoMuestra::ProbabilidadP},
        {"sample of one in the error", Datos("1", 1, "50", "", "1"), "Valores no válidos para el cálculo del nivel de error",
         CampoMuestra::Poblacion},
    };
    for (const Caso& c : casos) {
        DatosMuestra d = c.datos;
        std::optional<CampoMuestra> calculado;
        const auto fallo = CalcularMuestra(d, calculado);
        ASSERT_TRUE(fallo) << c.nombre;
        EXPECT_EQ(fallo->mensaje, c.mensaje) << c.nombre;
        EXPECT_EQ(fallo->foco, c.foco) << c.nombre;
        // A failure leaves calculado unset and the population as it was, so a caller can show the
        // message over the user's own figures.
        EXPECT_FALSE(calculado) << c.nombre;
        EXPECT_EQ(d.poblacion, c.datos.poblacion) << c.nombre;
    }
}

TEST_F(CalculoMuestrasTest, FieldChecksGiveTheRangeMessages) {
    // An empty population is accepted because it may be the field to compute, and the upper limit
    // itself is valid.
    EXPECT_FALSE(ComprobarPoblacion(""));
    EXPECT_FALSE(ComprobarPoblacion("999999999"));
    EXPECT_EQ(ComprobarPoblacion("12a")->mensaje, "Valor incorrecto para el tamaño de la población");
    EXPECT_EQ(ComprobarPoblacion("0")->mensaje, "El tamaño de la población debe estar entre 1 y 999999999");
    EXPECT_EQ(ComprobarMuestra("x")->mensaje, "Valor incorrecto para el tamaño de la muestra");
    EXPECT_EQ(ComprobarMuestra("0")->foco, CampoMuestra::Muestra);

    DatosMuestra d;
    // The check rewrites what it is given: 30,4 becomes the whole number 30, and q is set to 100 -
    // 30 = 70.
    d.probabilidadP = "30,4";
    EXPECT_FALSE(ComprobarProbabilidad(d));
    EXPECT_EQ(d.probabilidadP, "30");
    EXPECT_EQ(d.probabilidadQ, "70");
    d.probabilidadP = "0";
    EXPECT_EQ(ComprobarProbabilidad(d)->mensaje, "La probabilidad p debe estar entre 1 y 100");
    d.probabilidadP = "abc";
    EXPECT_EQ(ComprobarProbabilidad(d)->mensaje, "Valor incorrecto para un campo numérico");
    // Clearing p is no failure here, but it must clear q too, or the 70 from before would remain.
    d.probabilidadP.clear();
    EXPECT_FALSE(ComprobarProbabilidad(d));
    EXPECT_EQ(d.probabilidadQ, "");

    // The error is passed as a variable because the check rewrites it with two decimals. The
    // limits are tried from both sides, with 0,05 below 0.10 and 101 above 100.
    std::string e = "5";
    EXPECT_FALSE(ComprobarError(e));
    EXPECT_EQ(e, "5,00");
    e = "0,05";
    EXPECT_EQ(ComprobarError(e)->mensaje, "El nivel de error debe estar entre 0.10 y 100");
    e = "101";
    EXPECT_TRUE(ComprobarError(e));
}

TEST_F(CalculoMuestrasTest, SegmentsShareTheSampleOrThePopulation) {
    std::vector<SegmentoMuestra> s = {{"NORTE", "600", ""}, {"SUR", "400", ""}, {"ESTE", "", "100"}, {}};
    ASSERT_TRUE(HaySegmentos(s));
    EXPECT_FALSE(ComprobarSegmentos(s));
    // The populations given add up to 600 + 400 = 1000. This has to be asked before the
    // distribution, which fills in 360 for ESTE and so changes the sum.
    EXPECT_FALSE(SumaPoblacionesDifiere(s, "1000"));
    EXPECT_TRUE(SumaPoblacionesDifiere(s, "1200"));
    // Each segment gets its missing figure in proportion: 278 · 600 / 1000 = 166.8 gives 167, 278
    // · 400 / 1000 = 111.2 gives 111, and ESTE's sample of 100 gives 100 · 1000 / 278 = 359.7, so
    // 360. The blank row stays blank.
    DistribuirSegmentos(s, "1000", "278");
    EXPECT_EQ(s[0].muestra, "167");
    EXPECT_EQ(s[1].muestra, "111");
    EXPECT_EQ(s[2].poblacion, "360");
    EXPECT_TRUE(s[3].Vacio());

    EXPECT_FALSE(HaySegmentos({{}}));
    EXPECT_EQ(ComprobarSegmentos({{"A", "x", ""}})->mensaje, "Existen tamaños de población incorrectos en los segmentos");
    EXPECT_EQ(ComprobarSegmentos({{"A", "", "1,5"}})->mensaje, "Existen tamaños de muestra incorrectos en los segmentos");
}

TEST_F(CalculoMuestrasTest, TheFileRoundTripsWithTheEntryRow) {
    const DatosMuestra d = Datos("1000", 4, "40", "5,00", "278");
    const std::vector<SegmentoMuestra> s = {{"NORTE", "600", "167"}, {"SUR", "400", "111"}, {}};
    const std::string texto = TextoCalculoMuestras(d, s);
    // The confidence is written as its position plus one, so 4 becomes 5 and reading takes the one
    // off again. The blank entry row is kept as a line of two tabs, and "#" closes the list.
    EXPECT_EQ(texto,
              "CALCULO MUESTRAS\n\nPoblacion:1000\nConfianza:5\nProbabilidad p:40\nError:5,00\nMuestra:278\n"
              "Segmentos\nNORTE\t600\t167\nSUR\t400\t111\n\t\t\n#\n");
    DatosMuestra leido;
    std::vector<SegmentoMuestra> segmentos;
    ASSERT_FALSE(LeerCalculoMuestras(texto, "a.txt", leido, segmentos));
    EXPECT_EQ(leido.poblacion, "1000");
    EXPECT_EQ(leido.confianza, 4);
    EXPECT_EQ(leido.probabilidadP, "40");
    // q is not in the file; reading derives it from p as 100 - 40.
    EXPECT_EQ(leido.probabilidadQ, "60");
    EXPECT_EQ(leido.error, "5,00");
    EXPECT_EQ(leido.muestra, "278");
    ASSERT_EQ(segmentos.size(), 3u);
    EXPECT_EQ(segmentos[1].texto, "SUR");
    EXPECT_EQ(segmentos[1].muestra, "111");
    EXPECT_TRUE(segmentos[2].Vacio());
}

TEST_F(CalculoMuestrasTest, ReadingEndsTheSegmentsAtTheEndAndRefusesOtherFiles) {
    DatosMuestra d;
    std::vector<SegmentoMuestra> s;
    // Covers what the reader tolerates: blank lines before the heading, spaces after it, CRLF line
    // ends, an unknown key, an unreadable confidence, a missing p and a list that the end of the
    // text closes instead of "#".
    ASSERT_FALSE(LeerCalculoMuestras("\r\n  \r\nCALCULO MUESTRAS  \r\n\r\nPoblacion:500\r\nConfianza:x\r\nOtra:1\r\n"
                                     "Error:3\r\nMuestra:\r\nSegmentos\r\nA\t10\r\n\r\nB\t20\t5\tmas\r\n",
                                     "b.txt", d, s));
    EXPECT_EQ(d.poblacion, "500");
    EXPECT_EQ(d.confianza, 1);
    EXPECT_EQ(d.probabilidadP, "50");
    EXPECT_EQ(d.error, "3");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].poblacion, "10");
    // Only the first two tabs separate fields; the rest of the line, tabs included, belongs to the
    // sample.
    EXPECT_EQ(s[1].muestra, "5\tmas");

    std::vector<SegmentoMuestra> vacios;
    ASSERT_FALSE(LeerCalculoMuestras("CALCULO MUESTRAS\nPoblacion:1\nConfianza:2\nProbabilidad p:5\nError:1\nMuestra:1\nSegmentos\n#\n", "c.txt", d, vacios));
    // A list with no segments still comes back with one row, not empty.
    EXPECT_EQ(vacios.size(), 1u);

    // The first line that is not blank must be the heading; the right heading further down does
    // not count.
    const auto fallo = LeerCalculoMuestras("\nOTRA COSA\nCALCULO MUESTRAS\n", "/tmp/x.txt", d, s);
    ASSERT_TRUE(fallo);
    EXPECT_EQ(*fallo, "El archivo /tmp/x.txt no contiene información de cálculo de muestras");
}

// A file cut before its segments, or after its header, is refused and leaves
// the calculation given as it was.
TEST_F(CalculoMuestrasTest, ACutFileIsRefusedAndTheCalculationStaysAsItWas) {
    const std::string completo = TextoCalculoMuestras(Datos("500", 1, "50", "3", ""), {{"SUR", "400", ""}});
    for (const std::string& cortado :
         {completo.substr(0, completo.find("Segmentos")), std::string("CALCULO MUESTRAS\n")}) {
        // These values differ from those in the cut file (1000 against 500, 5,00 against 3), so a
        // reader that stored fields before noticing the cut would be caught.
        DatosMuestra d = Datos("1000", 4, "40", "5,00", "278");
        std::vector<SegmentoMuestra> s = {{"NORTE", "600", "167"}, {}};
        const auto fallo = LeerCalculoMuestras(cortado, "c.txt", d, s);
        ASSERT_TRUE(fallo) << cortado;
        EXPECT_EQ(*fallo, "Archivo incorrecto c.txt");
        EXPECT_EQ(d.poblacion, "1000");
        EXPECT_EQ(d.confianza, 4);
        EXPECT_EQ(d.error, "5,00");
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].texto, "NORTE");
    }
}

TEST_F(CalculoMuestrasTest, ThePrintGridHoldsTheFieldsTheSegmentsAndTheirSums) {
    const DatosMuestra d = Datos("1000", 2, "50", "5,00", "278");
    const ImpresionMuestras p = RejillaImpresionMuestras(d, {{"NORTE", "600", "167"}, {"", "", ""}, {"SUR", "x", "111"}});
    const RejillaTexto& g = p.rejilla;
    // The checked cells of each block start one row after its entry here: the title in row 1, the
    // fields in row 4 and the segment headings in row 12.
    EXPECT_EQ(p.grupos, (std::vector<int>{0, 3, 11}));
    EXPECT_EQ(g.Columnas(), 4);
    EXPECT_EQ(g.columnasFijas, 2);
    // Celda takes column, then row. The capital letters in front are part of the stored cell text,
    // so these comparisons depend on them as well.
    EXPECT_EQ(g.Celda(0, 1), "KNFCálculo de muestras");
    EXPECT_EQ(g.Celda(1, 4), "NFTamaño población:");
    EXPECT_EQ(g.Celda(2, 5), "DF95,45");
    EXPECT_EQ(g.Celda(2, 7), "DF50");
    EXPECT_EQ(g.Celda(2, 9), "DF278");
    EXPECT_EQ(g.Celda(1, 12), "NFTexto");
    EXPECT_EQ(g.Celda(0, 13), "NFSegmento 1");
    // Segments are numbered by their place in the list. The blank second one takes no row but
    // keeps its number, so Segmento 3 follows Segmento 1 directly.
    EXPECT_EQ(g.Celda(0, 14), "NFSegmento 3");
    EXPECT_EQ(g.Celda(1, 16), "NDFTotal -->");
    // A population that is not a number adds nothing, so the total is 600 although SUR holds "x";
    // the samples add up to 167 + 111 = 278.
    EXPECT_EQ(g.Celda(2, 16), "NDF600");
    EXPECT_EQ(g.Celda(3, 16), "NDF278");
    EXPECT_EQ(g.Filas(), 18);
}

}  // namespace
