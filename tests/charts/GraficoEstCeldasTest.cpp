// The charts of a table with statistics in its cells: the pair list with the
// row variable's filter, the statistic list with the two-variable ones, the
// views a statistic admits, and a pair drawn with the table's counts.
#include <gtest/gtest.h>

#include <memory>

#include "../support/EstudioPrueba.h"
#include "charts/GraficoEstCeldas.h"
#include "charts/TChartFXCS.h"
#include "model/StatFormulas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

TIntegerList Celda(std::initializer_list<int> valores) {
    TIntegerList l;
    for (int v : valores) l.Anadir(v);
    return l;
}

class GraficoEstCeldas : public ::testing::Test {
protected:
    void SetUp() override {
        c_ = p_.Categorica("C", 3);
        f_ = p_.Categorica("F", 2);
        x_ = p_.Variable("X", 3);
        z_ = p_.Variable("Z", 3);
        w_ = p_.Variable("W", 3);
        // C F X Z W
        p_.Registros({{"1", "1", "10", "1", "2"},
                      {"1", "2", "20", "", "4"},
                      {"2", "1", "30", "3", "6"},
                      {"2", "1", "50", "3", "6"},
                      {"3", "2", "40", "4", "8"}});
        base_ = p_.Base("Primeros", "C=1");
        // Without a text of its own a variable is shown by its name.
        for (int v : {c_, f_, x_, z_, w_}) p_.V(v).SetTexto("");
    }
    std::unique_ptr<TTabulaEstCel> Tabla() {
        auto t = std::make_unique<TTabulaEstCel>();
        t->MostrarProgreso = false;
        const TListaTabula columnas{p_.Entrada(c_), p_.Entrada(f_)};
        const TListaTabula filas{p_.Entrada(f_), p_.Entrada(c_), p_.Entrada(f_, {base_})};
        // X: mean and its correlation with W (cell variable 2); Z: maximum; W: sum.
        const TListaCeldasTabula celdas{Celda({x_, 2, 2 * 256 + 10}), Celda({z_, 3}), Celda({w_, 1})};
        EXPECT_TRUE(t->Calcular(columnas, filas, celdas, -1, 0, true));
        return t;
    }

    EstudioPrueba p_;
    int c_ = 0, f_ = 0, x_ = 0, z_ = 0, w_ = 0, base_ = -1;
};

TEST_F(GraficoEstCeldas, PairsRunRowVariablesWithinColumnVariablesAndShowTheFilter) {
    p_.V(f_).SetTexto("Frecuencia");
    const auto t = Tabla();
    const auto pares = ParesGraficoEstCel(*t);
    ASSERT_EQ(pares.size(), 6u);
    EXPECT_EQ(pares[0], "C - Frecuencia");
    EXPECT_EQ(pares[1], "C - C");
    EXPECT_EQ(pares[2], "C - Frecuencia (Primeros)");
    EXPECT_EQ(pares[4], "Frecuencia - C");
    struct Caso {
        int posicion, columna, fila;
    };
    for (const Caso c : {Caso{0, 0, 0}, Caso{2, 0, 2}, Caso{4, 1, 1}, Caso{5, 1, 2}}) {
        const ParGraficoEstCel par = ParDePosicion(*t, c.posicion);
        EXPECT_EQ(par.columna, c.columna) << c.posicion;
        EXPECT_EQ(par.fila, c.fila) << c.posicion;
    }
}

TEST_F(GraficoEstCeldas, StatisticsListEveryCellVariableAndNameTheirPartner) {
    const auto t = Tabla();
    const auto lista = EstadisticosGraficoEstCel(*t);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].texto, "Media de X");
    EXPECT_EQ(lista[1].texto, "Corr. de X Y W");
    EXPECT_EQ(lista[1].codigo, 2 * 256 + 10);
    EXPECT_EQ(lista[2].texto, "Máximo de Z");
    EXPECT_EQ(lista[2].variable, 1);
    EXPECT_EQ(lista[3].texto, "Suma de W");

    struct Caso {
        int codigo;
        bool porcentajes;
    };
    for (const Caso c : {Caso{0, true}, Caso{1, true}, Caso{2, true}, Caso{3, false}, Caso{4, false}, Caso{5, true},
                         Caso{9, false}, Caso{2 * 256 + 10, false}, Caso{11, true}, Caso{3 * 256 + 11, true}})
        EXPECT_EQ(PorcentajesEstadisticoCel(c.codigo), c.porcentajes) << c.codigo;
}

TEST_F(GraficoEstCeldas, APairDrawsItsCodesUnderEachView) {
    const auto t = Tabla();
    t->VarCelActual = 2;
    t->EstadisticoActual = 1;  // the sum of W
    TChartFXCS g;
    DibujarParEstCel(*t, {0, 0}, VistaEstCel::Absolutos, true, true, "C - F", g);
    EXPECT_EQ(g.GetTitle(2), "C - F");
    EXPECT_EQ(g.GetTitle(0), "Absolutos");
    // Points: the codes of C; series: the codes of F.
    ASSERT_EQ(g.NValues(), 3);
    ASSERT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.LeyendaPunto(1), "C2");
    EXPECT_EQ(g.LeyendaSerie(0), "C1");
    // W over C=2, F=1 is 6 + 6; C=1, F=2 is 4; C=3, F=1 has no record.
    EXPECT_DOUBLE_EQ(g.Valor(0, 1), 12.0);
    EXPECT_DOUBLE_EQ(g.Valor(1, 0), 4.0);
    EXPECT_DOUBLE_EQ(g.Valor(0, 2), 0.0);

    struct Caso {
        VistaEstCel vista;
        const char* izquierdo;
        double c2f1;  // C=2, F=1
    };
    // Totals: C=2 is 12 of W's 12; F=1 is 14; the whole table 26.
    const Caso casos[] = {{VistaEstCel::Verticales, "% Verticales", 100.0},
                          {VistaEstCel::Horizontales, "% Horizontales", 12.0 / 14.0 * 100.0},
                          {VistaEstCel::Totales, "% Totales", 12.0 / 26.0 * 100.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.izquierdo);
        DibujarParEstCel(*t, {0, 0}, c.vista, false, true, "otro", g);
        EXPECT_EQ(g.GetTitle(2), "C - F");
        EXPECT_EQ(g.GetTitle(0), c.izquierdo);
        EXPECT_NEAR(g.Valor(0, 1), c.c2f1, 1e-9);
    }
}

}  // namespace
