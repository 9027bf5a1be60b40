// Table management: the list lines, applying a block's data within the
// field limits, and the matrix viewer's grid.
#include <gtest/gtest.h>

#include "AyudaRejilla.h"
#include "tables/GestionTabla.h"

namespace {

// Works on one table with A under the base JOVENES in the columns, and B and the interval of X in
// the rows. Blocks are addressed by side, block and cell index; the data of a heading are read
// into a DatosCabecera, changed there and applied back in one step. The grid is then drawn again
// to see the effect.
class Gestion : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        x_ = p_.Variable("X", 3);
        base_ = p_.Base("JOVENES", "B=1");
        p_.Registros({{"1", "1", "2"}, {"2", "2", "4"}, {"2", "1", "6"}});
        t_.Cruzar({p_.Entrada(a_, {base_})}, {p_.Entrada(b_), p_.Entrada(x_, {-1}, {kEntradaIntervalo})});
    }
    EstudioPrueba p_;
    TablaPrueba t_;
    int a_ = 0, b_ = 0, x_ = 0, base_ = 0;
};

TEST_F(Gestion, ListLinesNameBlocksAndCells) {
    TTabulacion& t = *t_.tabla;
    EXPECT_EQ(LineaBloqueGestion(t.BloquesCol[1]), "A (JOVENES)");
    // The base has a block of its own in front of the variable's, so A is block 1 and not block 0.
    EXPECT_EQ(LineaBloqueGestion(t.BloquesCol[0]), "Base (JOVENES)");
    EXPECT_EQ(LineaCeldaGestion(t, t.BloquesCol[1], t.BloquesCol[1].Celdas[1]), "Códigos C1");
    // The block of X is searched for by its variable, because base blocks shift the positions.
    const auto bx = std::find_if(t.BloquesFil.begin(), t.BloquesFil.end(),
                                 [&](const TDefCabTabVar& b) { return b.Variable == x_; });
    ASSERT_NE(bx, t.BloquesFil.end());
    const TDefCabTabVar& x = *bx;
    const auto intervalo = std::find_if(x.Celdas.begin(), x.Celdas.end(), [](const TDefCabTab& c) {
        return c.Clase == kClaseEstadistico && c.Tipo == kCeldaIntervalo;
    });
    ASSERT_NE(intervalo, x.Celdas.end());
    // Type names are cut to ten characters, as \"T de Stude\" below; a number without a type gives
    // an empty name.
    EXPECT_EQ(LineaCeldaGestion(t, x, *intervalo), "Estad: Int. de co");
    EXPECT_EQ(NombreTipoGestion(25), "");
    EXPECT_EQ(NombreTipoGestion(9), "T de Stude");
}

TEST_F(Gestion, ApplyingChecksEveryLimitBeforeChangingAnything) {
    TTabulacion& t = *t_.tabla;
    DatosCabecera d = LeerDatosCabecera(t, true, 1, 1);
    ASSERT_TRUE(d.conVariable);
    EXPECT_EQ(d.nombre, "A");
    EXPECT_EQ(d.codigos, (std::vector<std::string>{"C1", "C2"}));
    d.nombre = "Sexo";
    // One character over the limit of 255. The new name set just before is valid, so finding the
    // old one afterwards shows that nothing was applied in part.
    d.codigos[0] = std::string(256, 'x');
    std::string mensaje;
    EXPECT_FALSE(AplicarDatosCabecera(t, true, 1, 1, d, mensaje));
    EXPECT_EQ(mensaje, "Una etiqueta de código no puede tener más de 255 caracteres");
    EXPECT_EQ(t.BloquesCol[1].RegVariable->Nombre, "A");
    EXPECT_EQ(t.EtiquetaCodigo(a_, 0), "C1");

    d.codigos[0] = "Hombre";
    // One character over the limit of 20, this time with a valid code label.
    d.nombre = std::string(21, 'n');
    EXPECT_FALSE(AplicarDatosCabecera(t, true, 1, 1, d, mensaje));
    EXPECT_EQ(mensaje, "El nombre de la variable no puede tener más de 20 caracteres");

    d.nombre = "Sexo";
    d.visible = false;  // the code C1
    d.salto = true;
    ASSERT_TRUE(AplicarDatosCabecera(t, true, 1, 1, d, mensaje));
    EXPECT_EQ(t.BloquesCol[1].RegVariable->Nombre, "Sexo");
    EXPECT_EQ(t.EtiquetaCodigo(a_, 0), "Hombre");
    const std::string grid = t_.Volcado();
    // The new label is stored but must not be drawn, because the same step hid its cell.
    EXPECT_EQ(grid.find("Hombre"), std::string::npos) << grid;
    EXPECT_EQ(t_.Rejilla().disposicion.ColSaltoPagina, (std::vector<int>{3}));
}

TEST_F(Gestion, TheViewerShowsTheMatrixUnderItsHeaders) {
    TTabulacion& t = *t_.tabla;
    const RejillaTexto r = RejillaCabeceras(t);
    // Four header columns and four header rows surround the matrix, so matrix cell (c, r) stands
    // at grid cell (c + 4, r + 4).
    EXPECT_EQ(r.Columnas(), t.NumColumnas + 4);
    EXPECT_EQ(r.Filas(), t.NumFilas + 4);
    EXPECT_EQ(r.filasFijas, 4);
    // The first header item stands over matrix column 2 (grid column 6).
    EXPECT_EQ(r.Celda(6, 1), std::to_string(base_));
    EXPECT_EQ(r.Celda(6, 2), "Estad");
    EXPECT_EQ(r.Celda(6, 3), "Base");
    // The first matrix cell, the total of the three records.
    EXPECT_EQ(r.Celda(4, 4), "3");
}

}  // namespace
