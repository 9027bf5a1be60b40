// The choices of "Estadísticos de celda": their settings text both ways and
// what accepting them writes to the settings.
#include <gtest/gtest.h>

#include "macros/FicheroParametrosDialogo.h"
#include "study/ProgramSettings.h"
#include "tables/EstadisticosCelda.h"
#include "tables/MarcasSignificacion.h"

namespace {

// Takes one full set of choices through the settings text and back, and then into the \"TabIAna\"
// settings that the significance marks read. Those settings are shared state that outlasts a
// single acceptance, so the steps of the last case depend on their order.
EstadisticosCelda Completo() {
    EstadisticosCelda e;
    e.indicadorJhi = true;
    e.pruebaT = true;
    e.entreFilas = true;
    e.unaCola = true;
    e.niveles[1] = true;  // 68.27
    e.niveles[7] = true;  // 99.73
    e.baseHabilitada = true;
    e.baseReal = true;
    e.columnaVariable = false;
    e.paresPrueba = {0, 1};
    e.paresContra = {1, 0};
    return e;
}

TEST(EstadisticosCelda, TheSettingsTextHoldsEveryChoiceInItsOrder) {
    EXPECT_EQ(TextoEstadisticosCelda(Completo()),
              "Estadisticos celda\nIndicador Jhi2\nIndicador t-student\nfilas\n1 cola\n6827\n9973\n"
              "Indicador Pond.\nbase real\ncolumna de tabla\nTest t-Student columna\n2\n0\n1\n1\n0\n");
    // With the t test off the text stops after the \"#\" of the Jhi2 indicator; none of the
    // options that belong to the test are written.
    EstadisticosCelda apagado;
    EXPECT_EQ(TextoEstadisticosCelda(apagado), "Estadisticos celda\n#\n");
    EstadisticosCelda sinPeso;
    sinPeso.pruebaT = true;
    // Levels 4 and 6 are written as 95 and 99. Without pairs the column test section is left out
    // altogether.
    sinPeso.niveles[4] = sinPeso.niveles[6] = true;
    EXPECT_EQ(TextoEstadisticosCelda(sinPeso),
              "Estadisticos celda\n#\nIndicador t-student\ncolumnas\n2 colas\n95\n99\n#\ncolumna de variable\n");
}

TEST(EstadisticosCelda, ReadingGivesBackWhatWasWritten) {
    for (const EstadisticosCelda& e : {Completo(), EstadisticosCelda{}}) {
        LectorParametros l;
        l.AbrirTexto(TextoEstadisticosCelda(e));
        EstadisticosCelda leido;
        ASSERT_TRUE(LeerEstadisticosCelda(l, leido, "t"));
        // The comparison goes through the text, so it covers just the choices the text carries.
        EXPECT_EQ(TextoEstadisticosCelda(leido), TextoEstadisticosCelda(e));
    }
    LectorParametros otro;
    otro.AbrirTexto("Tabulación nueva\n#\n", "otro.txt");
    EstadisticosCelda e;
    EXPECT_FALSE(LeerEstadisticosCelda(otro, e, "t"));
}

TEST(EstadisticosCelda, AcceptingNeedsTwoLevelsAndWritesOnlyWhatIsOn) {
    // Both values are the opposite of what the accepted choices write, so an unchanged setting can
    // be told from a written one.
    EscribirIniBool("TabIAna", "col", true);
    EscribirIniBool("TabIAna", "Stu95", true);
    EstadisticosCelda e = Completo();
    e.niveles[7] = false;
    std::string mensaje;
    EXPECT_FALSE(AceptarEstadisticosCelda(e, mensaje));
    EXPECT_EQ(mensaje, kTextoDosNiveles);
    // The refusal comes before any writing: \"col\" keeps its seeded value and \"IndJhi\" is still
    // off.
    EXPECT_TRUE(LeerIniBool("TabIAna", "col"));
    EXPECT_FALSE(LeerIniBool("TabIAna", "IndJhi"));

    ASSERT_TRUE(AceptarEstadisticosCelda(Completo(), mensaje));
    EXPECT_FALSE(LeerIniBool("TabIAna", "col"));
    EXPECT_TRUE(LeerIniBool("TabIAna", "1cola"));
    EXPECT_FALSE(LeerIniBool("TabIAna", "Stu95"));
    const UmbralesT u = LeerUmbralesT();
    // One tail with levels 68.27 and 99.73 gives 0.48 and 2.80.
    EXPECT_DOUBLE_EQ(u.inferior, 0.48);
    EXPECT_DOUBLE_EQ(u.superior, 2.80);
    EXPECT_TRUE(LeerIniBool("TabIAna", "IndJhi"));
    EXPECT_FALSE(LeerIniBool("TabIAna", "CalIndStu"));

    // With the test off only the three switches are written.
    EstadisticosCelda apagado;
    ASSERT_TRUE(AceptarEstadisticosCelda(apagado, mensaje));
    // Left over from the acceptance before: the new choices have two tails, but with the test off
    // the tails are not written.
    EXPECT_TRUE(LeerIniBool("TabIAna", "1cola"));
    EXPECT_FALSE(LeerIniBool("TabIAna", "IndStu"));
    EXPECT_TRUE(LeerIniBool("TabIAna", "CalIndStu"));
}

}  // namespace
