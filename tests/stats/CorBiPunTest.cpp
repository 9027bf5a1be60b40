// The point-biserial dialog's settings text: the filter follows its "#".
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/CorBiPun.h"

namespace {

TEST(CorBiPunAjustes, TheFilterLineKeepsItsMarkOrIsRefusedWithItsNumber) {
    EstudioPrueba p;
    p.Variable("EDAD", 3);
    TCorBiPun d;
    LectorParametros l;
    // The "#" marks the line as a filter and isn't part of it: Filtro receives "EDAD>30".
    l.AbrirTexto("Biserial\n\nBILATERAL\nFiltro\n#EDAD>30\nVariables a desarrollar\n\nVariable destino\nEDAD\n", "b.txt");
    ASSERT_TRUE(d.Leer(l));
    EXPECT_EQ(d.Filtro, "EDAD>30");
    TCorBiPun sin;
    LectorParametros m;
    // The filter line begins with another character in place of "#". It is the fifth line of the
    // text, the number the notice gives, and Filtro stays empty.
    m.AbrirTexto("Biserial\n\nBILATERAL\nFiltro\nÉDAD>30\nVariables a desarrollar\n\nVariable destino\nEDAD\n", "b.txt");
    EXPECT_FALSE(sin.Leer(m));
    ASSERT_FALSE(p.Shell().Avisos().empty());
    EXPECT_EQ(p.Shell().Avisos().back().texto, "La línea 5 del archivo b.txt no es correcta");
    EXPECT_EQ(sin.Filtro, "");
}

}  // namespace
