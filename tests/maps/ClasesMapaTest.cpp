// The value classes of a table map as a table of cases (value vectors to
// bounds, labels, colours and legend), the gradient, and the checks of the
// class dialogs.
#include <gtest/gtest.h>

#include "MapasPrueba.h"
#include "maps/ClasesMapa.h"
#include "maps/PresentadorTematico.h"
#include "study/Workspace.h"

namespace {

// GoogleTest builds a new fixture object for each test, so ws_ exists before a test body starts
// and is destroyed after it ends.
class ClasesMapa : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
};

TEST_F(ClasesMapa, ValuesGiveTheBoundsLabelsAndLegendOfEachKind) {
    // valores holds one value per map object. limites and textos run in parallel, one upper bound
    // and one label per class. leyenda keeps only the labels of classes that some object's value
    // brings in, in class order.
    struct Caso {
        const char* nombre;
        AjustesClases ajustes;
        std::vector<double> valores;
        std::vector<double> limites;
        std::vector<std::string> textos;
        std::vector<std::string> leyenda;
    };
    // Parameters 0 to 100 in 4 give steps of 25: five bounds plus the open top, so six classes.
    // Equal classes take their range from the values instead: 3 to 21 in 10 has the minimum itself
    // as first bound and then steps of (21 - 3) / 9 = 2, so 12 lands in "11 - 13". A value under
    // the first bound is listed for user bounds (5 gives "< 10") but not for parameters (-4 leaves
    // "< 0" out).
    const std::vector<Caso> casos{
        {"parameters 0 to 100 in 4, an object of value 0 in no class",
         ClasesPrueba(2, 0, 100, 4),
         {0, 10, 60, 150},
         {0, 25, 50, 75, 100, kTopeClases},
         {"< 0", "0 - 25", "25 - 50", "50 - 75", "75 - 100", "> 100"},
         {"0 - 25", "50 - 75", "> 100"}},
        {"user bounds 10, 10, 20 keep one of the equal pair",
         ClasesUsuarioPrueba({10, 10, 20}),
         {5, 15, 25},
         {10, 20, kTopeClases},
         {"< 10", "10 - 20", "> 20"},
         {"< 10", "10 - 20", "> 20"}},
        {"ten equal classes from 3 to 21: the first holds only the 3s",
         ClasesPrueba(0, 1, 2, 10),
         {3, 21, 3, 12},
         {3, 5, 7, 9, 11, 13, 15, 17, 19, 21},
         {"0 - 3", "3 - 5", "5 - 7", "7 - 9", "9 - 11", "11 - 13", "13 - 15", "15 - 17", "17 - 19", "19 - 21"},
         {"0 - 3", "11 - 13", "19 - 21"}},
        {"\"Unitarios\" makes the same equal classes",
         ClasesPrueba(1, 1, 2, 10),
         {3, 21, 3, 12},
         {3, 5, 7, 9, 11, 13, 15, 17, 19, 21},
         {"0 - 3", "3 - 5", "5 - 7", "7 - 9", "9 - 11", "11 - 13", "13 - 15", "15 - 17", "17 - 19", "19 - 21"},
         {"0 - 3", "11 - 13", "19 - 21"}},
        {"negative values never bring the first class into the legend",
         ClasesPrueba(2, 0, 10, 2),
         {-4, 7},
         {0, 5, 10, kTopeClases},
         {"< 0", "0 - 5", "5 - 10", "> 10"},
         {"5 - 10"}},
        {"two decimals with the regional separator",
         ClasesPrueba(2, 0, 1, 2, 2),
         {0.3},
         {0, 0.5, 1, kTopeClases},
         {"< 0,00", "0,00 - 0,50", "0,50 - 1,00", "> 1,00"},
         {"0,00 - 0,50"}},
    };
    // The trace adds the case name to a failure message. The ASSERT guards the dereferences below
    // it, and as it returns from the whole test, the cases after a failing one are not run.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<ClasesCalculadas> r = CalcularClasesMapa(c.ajustes, c.valores);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->limites, c.limites);
        EXPECT_EQ(r->textos, c.textos);
        EXPECT_EQ(r->leyenda, c.leyenda);
        // Colours are counted against the bounds, not the legend: the first case has six colours
        // for three legend entries.
        EXPECT_EQ(r->colores.size(), c.limites.size()) << "every class keeps its colour";
    }
}

TEST_F(ClasesMapa, ColoursRunAlongTheGradientSoListedClassesSkipSteps) {
    // Six classes make five gradient steps. Class i takes i/5 of the way in each channel, so class
    // 1 is 250/5, 100/5, 5/5 = (50, 20, 1), even though only classes 1 and 5 hold a value here.
    const AjustesClases a{.tipo = 2, .minimo = 0, .maximo = 100, .intervalos = 4,
                          .colorInicial = ColorDePartes(0, 0, 0), .colorFinal = ColorDePartes(250, 100, 5)};
    const std::optional<ClasesCalculadas> r = CalcularClasesMapa(a, {10, 150});
    ASSERT_TRUE(r.has_value());
    // The size is asserted first because the checks below index the vector directly.
    ASSERT_EQ(r->colores.size(), 6U);
    EXPECT_EQ(r->colores.front(), ColorDePartes(0, 0, 0));
    EXPECT_EQ(r->colores.back(), ColorDePartes(250, 100, 5));
    EXPECT_EQ(r->colores[1], ColorDePartes(50, 20, 1)) << "MulDiv(1, 5, 5) = 1";
    EXPECT_EQ(r->colores[2], ColorDePartes(100, 40, 2));
    // The last two arguments are the position and the number of classes, so position 1 of 3 is
    // half way: 3 * 1 / 2 = 1.5 in the red channel.
    EXPECT_EQ(ColorGradiente(0, ColorDePartes(3, 0, 0), 1, 2 + 1), ColorDePartes(2, 0, 0)) << "1.5 rounds to 2";
    EXPECT_EQ(MulDiv(1, -3, 2), -2) << "halves away from zero";
    // A zero divisor yields -1 instead of a division fault, as with the Win32 function of the same
    // name.
    EXPECT_EQ(MulDiv(7, 2, 0), -1);
}

TEST_F(ClasesMapa, NoValueAndNoUserBoundAreHandled) {
    // Zero counts as no data, so two zeros leave equal classes without a minimum or maximum, just
    // like the empty list on the next line.
    EXPECT_FALSE(CalcularClasesMapa({.tipo = 0}, {0, 0}).has_value()) << "no object with a value";
    EXPECT_FALSE(CalcularClasesMapa({.tipo = 1}, {}).has_value());
    // An empty user list leaves the top class alone: the gradient of one class takes the first colour.
    const std::optional<ClasesCalculadas> r =
        CalcularClasesMapa({.tipo = 3, .colorInicial = 111, .colorFinal = 999}, {5});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->limites, std::vector<double>{kTopeClases});
    EXPECT_EQ(r->colores, std::vector<std::int32_t>{111});
    // With no user bound below the open class, its label starts from 0, and the value 5 brings it
    // into the legend.
    EXPECT_EQ(r->leyenda, std::vector<std::string>{"> 0"});
}

// The checks return the message to show, or nullopt when the input is accepted. The exact texts
// are compared, spacing included.
TEST_F(ClasesMapa, TheClassDialogsRefuseBadNumbersAndOrder) {
    double min = 0;
    double max = 0;
    EXPECT_EQ(ComprobarParametrosMapa("4", "4", min, max), "El máximo ha de ser mayor que el mínimo");
    EXPECT_EQ(ComprobarParametrosMapa("uno", "4", min, max), "Los parámetros no son correctos");
    // Blanks around a number and a decimal comma are accepted, and the parsed numbers come back
    // through the two reference arguments.
    EXPECT_FALSE(ComprobarParametrosMapa(" 1,5", "4 ", min, max).has_value());
    EXPECT_DOUBLE_EQ(min, 1.5);
    EXPECT_EQ(ComprobarParametrosIntervalos("1", ""), "valores incorrectos");
    EXPECT_EQ(ComprobarParametrosIntervalos("5", "2"), "El mínimo ha de ser menor que el máximo");
    EXPECT_FALSE(ComprobarParametrosIntervalos("1", "4").has_value());

    // The 99 shows that a read replaces the old contents of the vector rather than adding to them.
    std::vector<double> limites{99};
    EXPECT_FALSE(LeerLimitesUsuario({"1", "2", "2", "7,5"}, limites).has_value()) << "equal neighbours pass";
    EXPECT_EQ(limites, (std::vector<double>{1, 2, 2, 7.5}));
    EXPECT_EQ(LeerLimitesUsuario({"1", "x", "3"}, limites), "Valor incorrecto en la línea  2");
    EXPECT_EQ(limites, std::vector<double>{1}) << "the rows read before the failure";
    EXPECT_EQ(LeerLimitesUsuario({"5", "3"}, limites), "Orden de valor incorrecto en línea 2");
}

}  // namespace
