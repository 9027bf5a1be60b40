#include "model/TextoRejilla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lineas = std::vector<std::string>;

struct CasoLineas {
    const char* nombre;
    std::string texto;
    Lineas esperadas;
};

TEST(TextoRejillaPartirLineas, CadaFinDeLineaCuentaUnaVez) {
    const CasoLineas casos[] = {
        {"CR LF sin fin final", "a\r\nb", {"a"}},
        {"CR LF con fin final", "a\r\nb\r\n", {"a", "b"}},
        {"LF CR", "a\n\rb\n\r", {"a", "b"}},
        {"CR CR", "a\r\rb\r\r", {"a", "b"}},
        {"LF LF", "a\n\nb\n\n", {"a", "b"}},
        {"linea vacia entre CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"CR solos y LF solos", "a\rb\nc\r", {"a", "b", "c"}},
        {"tres CR: el tercero abre otra linea", "a\r\r\rb\r", {"a", "", "b"}},
        {"solo un fin", "\r\n", {""}},
        {"texto vacio", "", {}},
        {"sin fin de linea", "abc", {}},
        {"campos con tabulador", "x\ty\r\n", {"x\ty"}},
    };
    for (const CasoLineas& c : casos) EXPECT_EQ(PartirLineas(c.texto), c.esperadas) << c.nombre;
}

TEST(TextoRejillaContarCamposTab, TabuladoresDeLaPrimeraLinea) {
    const std::pair<std::string, int> casos[] = {
        {"a\tb\tc", 3}, {"a\tb\t", 2}, {"a\t\tc", 3}, {"a", 1},      {"", 0},
        {"\t", 1},      {"\t\t", 2},   {"a\tb\r\nc\td\te", 2},     {"a\tb\nc\td\te", 2},
        {"\r\na\tb", 0},
    };
    for (const auto& [texto, campos] : casos) EXPECT_EQ(ContarCamposTab(texto), campos) << texto;
}

TEST(TextoRejillaListasIguales, ComparaPorPosicion) {
    const Lineas a{"Uno", "Dós"};
    const Lineas b{"uno", "DÓS"};
    const Lineas corta{"Uno"};
    const Lineas otroOrden{"Dós", "Uno"};
    EXPECT_FALSE(ListasIguales(nullptr, &a, false));
    EXPECT_FALSE(ListasIguales(&a, nullptr, true));
    EXPECT_FALSE(ListasIguales(&a, &corta, false));
    EXPECT_TRUE(ListasIguales(&a, &b, false));
    EXPECT_FALSE(ListasIguales(&a, &b, true));
    EXPECT_TRUE(ListasIguales(&a, &a, true));
    EXPECT_FALSE(ListasIguales(&a, &otroOrden, false));
    const Lineas vacia;
    EXPECT_TRUE(ListasIguales(&vacia, &vacia, true));
}

TEST(TextoRejillaCodigos, DecenasYDocenas) {
    const struct {
        const char* texto;
        const char* decenas;
        const char* docenas;
    } casos[] = {
        {"1", "1", "1"},       {"9", "9", "9"},      {"10", "0", "0"},     {"11", " 1", "-"},
        {"12", " 2", "&"},     {"13", " 3", " 1"},   {"20", " 0", " 8"},   {"21", "  1", " 9"},
        {"24", "  4", " &"},   {"22", "  2", " 0"},  {"23", "  3", " -"},  {"0", "0", "&"},
        {" 11 ", " 1", "-"},   {"+5", "5", "5"},     {"", "", ""},         {"&", "", ""},
        {"-", "", ""},         {"1,5", "", ""},      {"-3", "", ""},       {"abc", "", ""},
        {"99999999999", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CodigoEnDecenas(c.texto), c.decenas) << c.texto;
        EXPECT_EQ(CodigoEnDocenas(c.texto), c.docenas) << c.texto;
    }
}

// A dialog grid: title row, numbered data rows, empty last row.
CeldasRejilla RejillaCodigos(const std::vector<Lineas>& datos) {
    CeldasRejilla celdas(4, static_cast<int>(datos.size()) + 2);
    const Lineas titulo{"#", "Código", "Etiqueta", "Extra"};
    for (int c = 0; c < 4; ++c) celdas.PonerCelda(c, 0, titulo[static_cast<std::size_t>(c)]);
    for (std::size_t f = 0; f < datos.size(); ++f) {
        celdas.PonerCelda(0, static_cast<int>(f) + 1, std::to_string(f + 1));
        for (std::size_t c = 0; c < datos[f].size(); ++c)
            celdas.PonerCelda(static_cast<int>(c) + 1, static_cast<int>(f) + 1, datos[f][c]);
    }
    return celdas;
}

Lineas Fila(const CeldasRejilla& celdas, int fila) {
    Lineas fila_;
    for (int c = 0; c < celdas.Columnas(); ++c) fila_.push_back(celdas.Celda(c, fila));
    return fila_;
}

TEST(TextoRejillaInsertarFilas, PegaCamposYRenumera) {
    CeldasRejilla celdas = RejillaCodigos({{"1", "Sí", "x"}, {"2", "No", "y"}});
    InsertarFilasRejilla(celdas, true, {"3\tNs\tz\tsobra\tmás", "4\tNc\r\n"}, 2);
    ASSERT_EQ(celdas.Filas(), 6);
    EXPECT_EQ(Fila(celdas, 0), (Lineas{"#", "Código", "Etiqueta", "Extra"}));
    EXPECT_EQ(Fila(celdas, 1), (Lineas{"1", "1", "Sí", "x"}));
    EXPECT_EQ(Fila(celdas, 2), (Lineas{"2", "3", "Ns", "z"}));
    // The short line leaves nothing of the row it displaced.
    EXPECT_EQ(Fila(celdas, 3), (Lineas{"3", "4", "Nc", ""}));
    EXPECT_EQ(Fila(celdas, 4), (Lineas{"4", "2", "No", "y"}));
    EXPECT_EQ(Fila(celdas, 5), (Lineas{"", "", "", ""}));
}

TEST(TextoRejillaInsertarFilas, EnLaUltimaFilaQuedaUnaVacia) {
    CeldasRejilla celdas = RejillaCodigos({{"1", "Sí", ""}});
    InsertarFilasRejilla(celdas, true, {"2\tNo"}, 2);
    ASSERT_EQ(celdas.Filas(), 4);
    EXPECT_EQ(Fila(celdas, 2), (Lineas{"2", "2", "No", ""}));
    EXPECT_EQ(Fila(celdas, 3), (Lineas{"", "", "", ""}));
}

TEST(TextoRejillaInsertarFilas, SinSaltarLaPrimeraColumna) {
    CeldasRejilla celdas(3, 3);
    celdas.PonerCelda(0, 1, "viejo");
    InsertarFilasRejilla(celdas, false, {"a\t\tc\td"}, 1);
    ASSERT_EQ(celdas.Filas(), 4);
    EXPECT_EQ(Fila(celdas, 1), (Lineas{"a", "", "c"}));
    EXPECT_EQ(Fila(celdas, 2), (Lineas{"viejo", "", ""}));
}

TEST(TextoRejillaInsertarFilas, SinLineasOFueraDeLaRejillaNoCambia) {
    const CeldasRejilla original = RejillaCodigos({{"1", "Sí", ""}});
    for (int fila : {-1, 4}) {
        CeldasRejilla celdas = original;
        InsertarFilasRejilla(celdas, true, {"9\tX"}, fila);
        EXPECT_EQ(celdas.Filas(), 3) << fila;
    }
    CeldasRejilla celdas = original;
    InsertarFilasRejilla(celdas, true, {}, 1);
    EXPECT_EQ(celdas.Filas(), 3);
    EXPECT_EQ(Fila(celdas, 1), Fila(original, 1));
}

TEST(TextoRejillaBorrarFilas, BorraYRenumera) {
    const CeldasRejilla original = RejillaCodigos({{"a"}, {"b"}, {"c"}, {"d"}});
    const struct {
        const char* nombre;
        int arriba, abajo;
        Lineas quedan;  // column 1 of the data rows left
    } casos[] = {
        {"en medio", 2, 3, {"a", "d"}},
        {"hasta la fila vacia", 3, 5, {"a", "b"}},
        {"solo la fila vacia", 5, 5, {"a", "b", "c", "d"}},
        {"la fila de titulos", 0, 1, {"a", "b", "c", "d"}},
        {"una", 1, 1, {"b", "c", "d"}},
    };
    for (const auto& c : casos) {
        CeldasRejilla celdas = original;
        BorrarFilasSeleccionadas(celdas, c.arriba, c.abajo);
        ASSERT_EQ(celdas.Filas(), static_cast<int>(c.quedan.size()) + 2) << c.nombre;
        for (std::size_t i = 0; i < c.quedan.size(); ++i) {
            const int f = static_cast<int>(i) + 1;
            EXPECT_EQ(celdas.Celda(1, f), c.quedan[i]) << c.nombre;
            EXPECT_EQ(celdas.Celda(0, f), std::to_string(f)) << c.nombre;
        }
        EXPECT_EQ(Fila(celdas, celdas.Filas() - 1), (Lineas{"", "", "", ""})) << c.nombre;
        EXPECT_EQ(celdas.Celda(1, 0), "Código") << c.nombre;
    }
}

TEST(TextoRejillaCeldas, LineasConCualquierFinDeLinea) {
    struct Caso {
        const char* texto;
        Lineas lineas;
    };
    const Caso casos[] = {
        {"a\rb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"12\r45%\nB", {"12", "45%", "B"}},
        {"a\r", {"a", ""}},
        {"a\r\n", {"a", ""}},
        {"", {""}},
    };
    for (const Caso& c : casos) EXPECT_EQ(LineasCelda(c.texto), c.lineas) << c.texto;
    EXPECT_EQ(CircunflejosASaltos("Edad^en^^años"), "Edad\ren\r\raños");
}

TEST(TextoRejillaCeldas, CeldaCopiada) {
    EXPECT_EQ(TextoCeldaCopiada("NFlínea uno\r\nlínea dos"), "línea uno línea dos");
    EXPECT_EQ(TextoCeldaCopiada("sin prefijo"), "sin prefijo");
    EXPECT_EQ(TextoCeldaCopiada("a\r\n\r\nb"), "a  b");
    EXPECT_EQ(TextoCeldaCopiada("DF12\r45%\nB"), "12 45% B");
    EXPECT_EQ(TextoCeldaCopiada("Mujeres Fumadoras"), "Mujeres Fumadoras");
    EXPECT_EQ(TextoCeldaCopiada("Frecuencia"), "Frecuencia");
    std::string larga = "NF";
    for (int i = 0; i < 1500; ++i) larga += "é";
    std::string mil;
    for (int i = 0; i < 1000; ++i) mil += "é";
    EXPECT_EQ(TextoCeldaCopiada(larga), mil);
}

TEST(TextoRejillaCeldas, PartirTituloEnLineas) {
    const struct {
        const char* nombre;
        std::string texto;
        int ancho;
        std::string esperado;
    } casos[] = {
        {"corto", "uno dos", 10, "uno dos"},
        {"justo el ancho", "abcdefghij", 10, "abcdefghij"},
        {"en blancos", "uno dos tres cuatro", 10, "uno dos\rtres\rcuatro"},
        {"sin blancos", "abcdefghijklmno", 10, "abcdefghij-\rklmno"},
        {"cuenta caracteres, no bytes", "ñññññññññññ", 10, "ññññññññññ-\rñ"},
        {"cada linea aparte", "corto\rabcdefghijklmno", 10, "corto\rabcdefghij-\rklmno"},
        {"treinta", "Número de personas que viven en el hogar", 30,
         "Número de personas que viven\ren el hogar"},
        {"ancho no valido", "abcdef", 0, "abcdef"},
    };
    for (const auto& c : casos) EXPECT_EQ(PartirTextoEnLineas(c.texto, c.ancho), c.esperado) << c.nombre;
}

TEST(TextoRejillaSeleccion, CabecerasColumnasFijasYFinesDeLinea) {
    const auto celda = [](int c, int f) { return "c" + std::to_string(c) + "f" + std::to_string(f); };
    int filas = 0;
    const auto contar = [&filas] { ++filas; };
    EXPECT_EQ(TextoSeleccionRejilla(celda, {2, 2, 3, 3}, 1, 1, contar),
              "c0f0\tc2f0\tc3f0\r\n"
              "c0f2\tc2f2\tc3f2\r\n"
              "c0f3\tc2f3\tc3f3\r\n");
    EXPECT_EQ(filas, 2);
    filas = 0;
    EXPECT_EQ(TextoSeleccionRejilla(celda, {1, 1, 1, 1}, 0, 0, contar), "c1f1\r\n");
    EXPECT_EQ(filas, 1);
    EXPECT_EQ(TextoSeleccionRejilla(celda, {3, 1, 3, 2}, 2, 0, nullptr), "c0f1\tc1f1\tc3f1\r\nc0f2\tc1f2\tc3f2\r\n");
}

TEST(TextoRejillaPosicion, DondeEmpiezaElTexto) {
    const RectanguloCelda r{10, 20, 110, 40};
    const struct {
        const char* nombre;
        int ancho, lineas, alineacion;
        int x, y, usada;
    } casos[] = {
        {"izquierda", 50, 1, 0, 12, 25, 0},
        {"centrado", 50, 1, 1, 35, 25, 1},
        {"derecha", 50, 1, 2, 58, 25, 2},
        {"tan ancho como la celda", 100, 1, 1, 10, 25, 1},
        {"centrado mas ancho que la celda", 150, 1, 1, 12, 25, 0},
        {"a la derecha mas ancho que la celda", 101, 1, 2, 12, 25, 0},
        {"bloque mas alto que la celda", 50, 3, 0, 12, 21, 0},
        {"dos lineas", 50, 2, 0, 12, 20, 0},
    };
    for (const auto& c : casos) {
        const PosicionTexto p = PosicionTextoCelda(r, c.ancho, 10, c.lineas, c.alineacion);
        EXPECT_EQ(p.x, c.x) << c.nombre;
        EXPECT_EQ(p.y, c.y) << c.nombre;
        EXPECT_EQ(p.alineacion, c.usada) << c.nombre;
    }
}

}  // namespace
