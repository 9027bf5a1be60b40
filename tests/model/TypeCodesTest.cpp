#include "model/TypeCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "study/Workspace.h"

TEST(TypeCodesTest, StoredToInternal) {
    const int esperado[] = {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 8, 3, 3, 3, 16, 0, 0};
    for (int t = 0; t < 17; ++t) EXPECT_EQ(TipoVarDeFichero(static_cast<std::uint8_t>(t)), esperado[t]) << t;
    EXPECT_EQ(TipoVarDeFichero(130), 2);
    EXPECT_EQ(TipoVarDeFichero(128 + 14), 16);
    EXPECT_EQ(TipoVarDeFichero(127), 0);
}

TEST(TypeCodesTest, InternalToStored) {
    const int esperado[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 4, 3, 6, 0, 8, 9, 7, 14, 0};
    for (int t = 0; t < 18; ++t) EXPECT_EQ(TipoVarAFichero(static_cast<std::uint8_t>(t)), esperado[t]) << t;
    EXPECT_EQ(TipoVarAFichero(128 + 8), 10);
}

TEST(TypeCodesTest, RoundTripOfTheStorableTypes) {
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 16})
        EXPECT_EQ(TipoVarDeFichero(TipoVarAFichero(static_cast<std::uint8_t>(t))), t) << t;
}

TEST(TypeCodesTest, RealesIgualesWithinOneMillionth) {
    struct Caso {
        double a, b;
        bool iguales;
    };
    const Caso casos[] = {
        {1.0, 1.0, true},       {1.0, 1.0000009, true}, {1.0, 1.000002, false},
        {1.0, 1.000001, true},  {1.000001, 1.0, true},  {-5.0, -5.0000005, true},
        {0.0, -1e-7, true},     {0.0, 2e-6, false},     {kMarcaVacio, kMarcaNS, false},
        {kMarcaNS, kMarcaNS, true},
    };
    for (const auto& c : casos) EXPECT_EQ(RealesIguales(c.a, c.b), c.iguales) << c.a << " " << c.b;
}

TEST(TypeCodesTest, EsValorValidoExcludesMissingEndsAndMarks) {
    for (double x : {0.0, -9.9E299, 9.9E299, 1.5, -1.0})
        EXPECT_TRUE(EsValorValido(x)) << x;
    for (double x : {kValorAusente, kAbiertoAlto, kMarcaVacio, kMarcaNS, kMarcaNC, kMarcaGuion, kFormulaNS,
                     std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(EsValorValido(x)) << x;
}

TEST(TypeCodesTest, SpecialValuesAreMarks) {
    for (double m : {kMarcaVacio, kMarcaNS, kMarcaNC, kMarcaGuion}) EXPECT_LE(m, kUmbralMarca);
    EXPECT_GT(kValorAusente, kUmbralMarca);
    EXPECT_EQ(kFormulaNS, kMarcaNC);
    EXPECT_EQ(kFormulaNC, kMarcaNS);
    EXPECT_LT(kHoraAbiertaAlta, 1.0);
    EXPECT_NEAR(kHoraAbiertaAlta * 86400.0, 86399.999, 1e-6);
}

TEST(TypeCodesTest, CellStatisticNames) {
    EXPECT_EQ(PosicionEstadisticoCelda("media"), 2);
    EXPECT_EQ(PosicionEstadisticoCelda("BASE"), 0);
    EXPECT_EQ(PosicionEstadisticoCelda("máximo"), 3);
    EXPECT_EQ(PosicionEstadisticoCelda("MÍNIMO"), 4);
    EXPECT_EQ(PosicionEstadisticoCelda("Int. de co"), 8);
    EXPECT_EQ(PosicionEstadisticoCelda("Int. de confianza"), -1);
    EXPECT_EQ(PosicionEstadisticoCelda("nada"), 22);
    EXPECT_EQ(PosicionEstadisticoCelda(""), -1);
    for (const char* n : NombresEstadisticosCelda) EXPECT_LE(cp1252::Length(n), 10u) << n;
}

TEST(TypeCodesTest, DigitsOnly) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(EsDigito(c));
    for (char c : {'/', ':', 'a', ' ', '\0', '\xB2'}) EXPECT_FALSE(EsDigito(c));
}

TEST(TypeCodesTest, FileKindNames) {
    EXPECT_EQ(NombreTipoFichero(0), "Tipo de archivo no definido");
    EXPECT_EQ(NombreTipoFichero(18), "Hoja de cálculo Excel");
    EXPECT_EQ(NombreTipoFichero(19), "");
    EXPECT_EQ(NombreTipoFichero(-1), "");
    for (int t = 0; t <= 18; ++t) EXPECT_EQ(TipoFicheroDeNombre(NombreTipoFichero(t)), t) << t;
    EXPECT_EQ(TipoFicheroDeNombre("VÍA odbc"), 16);
    EXPECT_EQ(TipoFicheroDeNombre(""), 19);
    EXPECT_EQ(TipoFicheroDeNombre("nothing of the kind"), 22);
}

TEST(TypeCodesTest, TInfoReadsTheWorkspaceProfileEveryCall) {
    ScopedWorkspace ws;
    ws.Get().Regional = RegionalProfile::ForLanguage("es");
    EXPECT_EQ(TInfo::SeparadorDecimal(), ",");
    EXPECT_EQ(TInfo::SeparadorLista(), ";");
    EXPECT_EQ(TInfo::SeparadorFecha(), "/");
    EXPECT_EQ(TInfo::SeparadorHora(), ":");
    ws.Get().Regional.decimal = '.';
    ws.Get().Regional.date = '-';
    EXPECT_EQ(TInfo::SeparadorDecimal(), ".");
    EXPECT_EQ(TInfo::SeparadorFecha(), "-");
    ws.Get().Regional.list = '\0';
    EXPECT_EQ(TInfo::SeparadorLista(), ";");
}

TEST(TypeCodesTest, OrdenFechaFromTheShortDateFormat) {
    struct Caso {
        const char* formato;
        char separador;
        const char* orden;
    };
    const Caso casos[] = {
        {"dd/MM/yyyy", '/', "DMA"}, {"M/d/yy", '/', "MDA"},    {"yyyy-MM-dd", '-', "AMD"},
        {"yyyy.MM.dd", '/', "AAD"}, {"", '/', "DMA"},          {"d/", '/', "DDA"},
        {"MMddyy", '/', "MMA"},     {"yy/dd/MM", '/', "ADM"},
    };
    ScopedWorkspace ws;
    for (const auto& c : casos) {
        ws.Get().Regional.shortDate = c.formato;
        ws.Get().Regional.date = c.separador;
        EXPECT_EQ(TInfo::OrdenFecha(), c.orden) << c.formato;
    }
}
