// A finished grid handed to the shell reaches it under the window class of
// the numbered grid windows, with its title and grid.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "stats/ResultadoRejilla.h"

namespace {

TEST(ResultadoRejilla, AFinishedGridReachesTheShellUnderItsWindowClass) {
    EstudioPrueba p;
    RejillaTexto r(1, 1);
    r.PonerCelda(0, 0, "x");
    ASSERT_TRUE(MostrarRejillaResultado("Recuentos", r));
    ASSERT_EQ(p.Shell().Ventanas().size(), 1u);
    const VentanaGrabada& v = p.Shell().Ventanas()[0];
    EXPECT_EQ(v.clase, "TVentanaResultadoRejilla");
    EXPECT_EQ(v.titulo, "Recuentos");
    auto* resultado = dynamic_cast<TResultadoRejilla*>(v.resultado);
    ASSERT_NE(resultado, nullptr);
    EXPECT_EQ(resultado->Rejilla().Celda(0, 0), "x");
}

}  // namespace
