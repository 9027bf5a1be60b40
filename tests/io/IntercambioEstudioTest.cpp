#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "model/VariableSinonimo.h"

namespace {

using IntercambioEstudioTest = IoTest;

// An import swaps the study it built into the current one: each object stays
// where the windows hold it and takes the other's variables, records, bases,
// selection and names; synonyms follow their targets.
TEST_F(IntercambioEstudioTest, TheStudiesExchangeEverythingTheyHold) {
    TEstudi& actual = EstudioActual();
    actual.CrearVariable("VIEJA", 1);
    actual.AnadirRegistros(3);
    actual.NombreFichero = "/tmp/viejo.kcx";
    TEstudi nuevo;
    nuevo.CrearVariable("EDAD", 3);
    nuevo.CrearSinonimo("S", false, nuevo.VariablePorIndice(0));
    nuevo.AnadirRegistros(2);
    nuevo.EscribirValor(1, 0, "7");
    ASSERT_TRUE(nuevo.AnadirBase("B1", ""));
    nuevo.MarcarSeleccionado(0, false);
    const std::uint64_t cambios = std::max(actual.CambiosVariables(), nuevo.CambiosVariables());

    actual.Intercambiar(nuevo);

    EXPECT_EQ(&actual, &EstudioActual());
    EXPECT_EQ(Nombres(actual), (std::vector<std::string>{"EDAD", "S"}));
    EXPECT_EQ(Columna(actual, 1), (std::vector<std::string>{"", "7"}));
    EXPECT_EQ(actual.NumBases(), 1);
    EXPECT_EQ(actual.NumRegistrosSeleccionados(), 1);
    EXPECT_EQ(actual.IndiceVariable("edad"), 0);
    EXPECT_EQ(actual.IndiceVariable("VIEJA"), -1);
    EXPECT_EQ(Nombres(nuevo), std::vector<std::string>{"VIEJA"});
    EXPECT_EQ(nuevo.NumRegistros(), 3);
    EXPECT_EQ(nuevo.NombreFichero, "/tmp/viejo.kcx");
    EXPECT_GT(actual.CambiosVariables(), cambios);
    EXPECT_GT(nuevo.CambiosVariables(), cambios);
}

}  // namespace
