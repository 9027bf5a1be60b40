// The grid of a table of cell statistics by codes (kind 4): columns by cell
// variable, statistic and base, headed by the bases' first words, without
// total column.
#include <gtest/gtest.h>

#include "AyudaRejilla.h"

namespace {

TEST(RejillaCeldas, ColumnsRunByStatisticAcrossTheBases) {
    EstudioPrueba p;
    p.Categorica("A", 2);
    const int b = p.Categorica("B", 2);
    const int x = p.Variable("X", 3);
    p.Registros({{"1", "1", "2"}, {"1", "2", "4"}, {"2", "2", "6"}, {"2", "1", "9"}});
    TablaPrueba t;
    t.tabla = std::make_unique<TTabulacion>();
    t.tabla->BasesDadas = {{" TOTAL", ""}, {"A C1", "A=1"}, {"A C2", "A=2"}};
    TEntradaTabula celda = p.Entrada(x, {IndiceBaseDada(0), IndiceBaseDada(1), IndiceBaseDada(2)},
                                     {kEntradaMedia, kEntradaDesviacion});
    ASSERT_TRUE(t.tabla->Definir({celda}, {p.Entrada(b)}, -1, 0, false));
    t.tabla->ModoTabulacion = 4;
    t.vista = VistaInicial(*t.tabla);
    ASSERT_TRUE(t.vista.esTipo4);
    // Mean over TOTAL, A=1 and A=2, then the deviation over the same; no total column.
    EXPECT_EQ(t.Volcado(),
              "|NF TOTAL\\r X\\r Media|NFA\\r\\r||NF TOTAL\\r X\\r Desviación|NFA\\r\\r|\n"
              "NFFrecuencias|DF TOTAL|DFC1|DFC2|DF TOTAL|DFC1|DFC2\n"
              "NFTotal|NDF5,25|NDF3,00|NDF7,50|NDF2,99|NDF1,41|NDF2,12\n"
              "NF*|NDF5,25|NDF3,00|NDF7,50|NDF2,99|NDF1,41|NDF2,12\n"
              "FC1|DF5,50|DF2,00|DF9,00|DF4,95|DF|DF\n"
              "FC2|DF5,00|DF4,00|DF6,00|DF1,41|DF|DF\n");
    const RejillaTabla g = t.Rejilla();
    EXPECT_EQ(g.disposicion.ColIniBloque, (std::vector<int>{1, 4}));
    EXPECT_EQ(g.disposicion.TitulosBloqueCol, (std::vector<std::string>{"Media", "Media", "Desviación", "Desviación"}));
}

}  // namespace
