// Numeric variables with ranges in a general table: each range's heading
// stands over its own statistics (the first range included) in the grid, the
// text export and the table as a study; and a pair statistic of the banner or
// the stub names its partner from its own side's list.
#include <gtest/gtest.h>

#include "AyudaRejilla.h"
#include "model/CeldaTabla.h"
#include "tables/ExportarTexto.h"
#include "tables/TablaComoEstudio.h"

namespace {

class RangosParejas : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("PESO", 3);
        p_.Registros({{"1", "1", "5"}, {"1", "4", "15"}, {"2", "7", "25"}, {"2", "12", "8"}, {"1", "15", "22"},
                      {"2", "25", "30"}});
    }
    void Rangos(int variable, int cuantos) {
        const char* etiquetas[] = {"bajos", "medios", "altos"};
        const char* definiciones[] = {"0_5", "6_13", "14_100"};
        for (int i = 0; i < cuantos; ++i) p_.V(variable).AnadirRango(etiquetas[i], definiciones[i]);
    }
    // The texts of column 0 (rows) or of row fila (columns) of the grid, without prefixes.
    static std::vector<std::string> Columna0(const RejillaTexto& r) {
        std::vector<std::string> t;
        for (int f = 0; f < r.Filas(); ++f) t.emplace_back(ContenidoCelda(r.Celda(0, f)));
        return t;
    }
    static std::vector<std::string> Fila(const RejillaTexto& r, int fila) {
        std::vector<std::string> t;
        for (int c = 0; c < r.Columnas(); ++c) t.emplace_back(ContenidoCelda(r.Celda(c, fila)));
        return t;
    }
    static bool Contiene(const std::vector<std::string>& textos, const std::string& buscado) {
        for (const std::string& t : textos)
            if (t.find(buscado) != std::string::npos) return true;
        return false;
    }
    EstudioPrueba p_;
    TablaPrueba t_;
    int a_ = 0, x_ = 0, y_ = 0;
};

// Each heading sits right above its range's mean, in the order of the ranges.
TEST_F(RangosParejas, EachRangeOfTheStubIsHeadedByItsOwnLabel) {
    struct Caso {
        int rangos;
        std::vector<std::string> etiquetas;
    };
    const Caso casos[] = {{2, {"bajos", "medios"}}, {3, {"bajos", "medios", "altos"}}};
    for (const Caso& c : casos) {
        p_.V(x_).BorrarRangos();
        Rangos(x_, c.rangos);
        t_.Cruzar({p_.Entrada(a_)}, {p_.Entrada(x_, {-1}, {kEntradaMedia})});
        const RejillaTabla g = t_.Rejilla();
        const std::vector<std::string> col = Columna0(g.rejilla);
        std::vector<std::string> encabezados;
        for (std::size_t f = 0; f + 1 < col.size(); ++f)
            if (col[f + 1] == "Media" && col[f] != "Media") encabezados.push_back(col[f]);
        EXPECT_EQ(encabezados, c.etiquetas) << t_.Volcado();
        const std::string exportado = EscribirRejillaTexto(g.rejilla);
        std::size_t desde = 0;
        for (const std::string& e : c.etiquetas) {
            const std::size_t p = exportado.find(e + "\t", desde);
            EXPECT_NE(p, std::string::npos) << e << "\n" << exportado;
            desde = p == std::string::npos ? desde : p;
        }
    }
}

// In the banner a correlation with a partner that has ranges names the
// partner's range, the first one included.
TEST_F(RangosParejas, APairStatisticOfTheBannerNamesItsPartnersRange) {
    Rangos(y_, 3);
    t_.Cruzar({p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaCorrelacion}),
               p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaCorrelacion})},
              {p_.Entrada(a_)});
    const RejillaTabla g = t_.Rejilla();
    std::vector<std::string> cabecera;
    for (int f = 0; f < g.rejilla.filasFijas; ++f)
        for (const std::string& t : Fila(g.rejilla, f)) cabecera.push_back(t);
    for (const char* rango : {"(bajos)", "(medios)", "(altos)"})
        EXPECT_TRUE(Contiene(cabecera, rango)) << rango << "\n" << t_.Volcado();
}

// A correlation with a partner that has ranges names the partner's range;
// the first range included, in the grid and in the table as a study.
TEST_F(RangosParejas, APairStatisticNamesItsPartnersRange) {
    Rangos(y_, 2);
    t_.Cruzar({p_.Entrada(a_)}, {p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaCorrelacion}),
                                 p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaCorrelacion})});
    const std::vector<std::string> col = Columna0(t_.Rejilla().rejilla);
    EXPECT_TRUE(Contiene(col, "con PESO (bajos)")) << t_.Volcado();
    EXPECT_TRUE(Contiene(col, "con PESO (medios)")) << t_.Volcado();
    const TEstudioTabla d = EstudioFrecuenciasTabla(*t_.tabla);
    std::vector<std::string> estadisticos;
    for (const auto& c : d.Columnas)
        if (c.Nombre == "ESTADISTICO") estadisticos = c.Textos;
    EXPECT_TRUE(Contiene(estadisticos, "Correlación con PESO (bajos)"));
    EXPECT_TRUE(Contiene(estadisticos, "Correlación con PESO (medios)"));
}

// A pair statistic of the banner names a banner variable, never a stub one.
TEST_F(RangosParejas, APairStatisticOfEitherSideNamesItsPartnerFromThatSide) {
    const int z = p_.Variable("Z", 3);
    p_.Valores(z, {"1", "2", "3", "4", "5", "6"});
    t_.Cruzar({p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaCorrelacion}),
               p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaCorrelacion})},
              {p_.Entrada(a_), p_.Entrada(z, {-1}, {kEntradaMedia})});
    const RejillaTabla banner = t_.Rejilla();
    std::vector<std::string> cabecera;
    for (int f = 0; f < banner.rejilla.filasFijas; ++f)
        for (const std::string& t : Fila(banner.rejilla, f)) cabecera.push_back(t);
    EXPECT_TRUE(Contiene(cabecera, "con PESO")) << t_.Volcado();
    EXPECT_TRUE(Contiene(cabecera, "con X")) << t_.Volcado();
    EXPECT_FALSE(Contiene(cabecera, "con Z")) << t_.Volcado();
    EXPECT_FALSE(Contiene(cabecera, "con A")) << t_.Volcado();

    t_.Cruzar({p_.Entrada(a_), p_.Entrada(z, {-1}, {kEntradaMedia})},
              {p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaCorrelacion}),
               p_.Entrada(y_, {-1}, {kEntradaMedia, kEntradaCorrelacion})});
    const std::vector<std::string> col = Columna0(t_.Rejilla().rejilla);
    EXPECT_TRUE(Contiene(col, "con PESO")) << t_.Volcado();
    EXPECT_TRUE(Contiene(col, "con X")) << t_.Volcado();
    EXPECT_FALSE(Contiene(col, "con Z")) << t_.Volcado();
}

}  // namespace
