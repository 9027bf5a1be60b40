// A grid's texts typed as Excel types them: figures with their number
// formats, letters beside their figure, a row of figures one sheet row a
// line, a row of labels one wrapped cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/office/RejillaEnHoja.h"

namespace {

TEST(LeerCifra, FiguresKeepTheirDecimalsAndPercentagesBecomeFractions) {
    struct Caso {
        const char* texto;
        bool cifra;
        double valor;
        const char* formato;
        const char* letras;
    };
    const Caso casos[] = {
        {"146", true, 146, "0", ""},
        {" 12,50 ", true, 12.5, "0.00", ""},
        {"-3.5", true, -3.5, "0.0", ""},
        {"35%", true, 0.35, "0%", ""},
        {"35,2 %", true, 0.352, "0.0%", ""},
        {"146 Ad", true, 146, "0", "Ad"},
        {"47%ABCD", true, 0.47, "0%", "ABCD"},
        {"1E300", true, 1e300, "", ""},
        {",5", true, 0.5, "0.0", ""},
        {"-", false, 0, "", ""},
        {"980 1013", false, 0, "", ""},
        {"1.234,5", false, 0, "", ""},
        {"18 a 29 años", false, 0, "", ""},
        {"Ad", false, 0, "", ""},
        {"%", false, 0, "", ""},
        {"", false, 0, "", ""},
    };
    for (const Caso& c : casos) {
        CifraTexto cifra;
        ASSERT_EQ(LeerCifra(c.texto, ',', cifra), c.cifra) << c.texto;
        if (!c.cifra) continue;
        EXPECT_DOUBLE_EQ(cifra.valor, c.valor) << c.texto;
        EXPECT_EQ(cifra.formato, c.formato) << c.texto;
        EXPECT_EQ(cifra.letras, c.letras) << c.texto;
    }
}

// The banner table's shape: two fixed columns (stub and total), three fixed
// rows (block titles, code labels, the weighted and unweighted base).
RejillaTexto Banner() {
    const std::vector<std::vector<std::string>> filas = {
        {"", "Total", "Sexo", ""},
        {"Frecuencias\r% Verticales", "", "Hombre", "Mujer"},
        {"Total\rMuestra real", "2000\r2000", "980\r1013\r-\r-", "1020\r987\r-\r-"},
        {"Satisfacción (A)", "2000\r2000", "980\r1013\r-\r-\r", "420\r500\r-\r-\rF"},
        {"Muy insatisfecho(B)", "68\r3%", "35\r4%\r", "188\r47%\rABCD"},
    };
    return RejillaDeFilas(filas, 2, 3);
}

struct Esperada {
    int fila;
    int columna;
    const char* texto;
    bool numero;
    double valor;
    const char* formato;
};

const CeldaBloque* Buscar(const BloqueHoja& b, int fila, int columna) {
    for (const CeldaBloque& c : b.celdas)
        if (c.fila == fila && c.columna == columna) return &c;
    return nullptr;
}

TEST(RejillaEnHoja, FiguresTakeARowALineAndTheirLettersAColumnBeside) {
    const BloqueHoja b = RejillaEnHoja(Banner(), {',', false, false});
    EXPECT_EQ(b.columnas, 5);  // the letters of "Mujer" have a column of their own
    EXPECT_EQ(b.filas, 12);
    EXPECT_EQ(b.filasFijas, 6);
    EXPECT_EQ(b.columnasFijas, 2);
    EXPECT_EQ(b.filaDe, (std::vector<int>{0, 1, 2, 6, 10}));
    EXPECT_EQ(b.columnaDe, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(b.columnasLetras, (std::vector<bool>{false, false, false, false, true}));
    const Esperada esperadas[] = {
        {0, 2, "Sexo", false, 0, ""},
        {1, 0, "Frecuencias\n% Verticales", false, 0, ""},
        {2, 0, "Total", false, 0, ""},
        {3, 0, "Muestra real", false, 0, ""},
        {2, 1, "2000", true, 2000, "0"},
        {3, 2, "1013", true, 1013, "0"},
        {4, 2, "-", false, 0, ""},
        {9, 4, "F", false, 0, ""},
        {10, 0, "Muy insatisfecho(B)", false, 0, ""},
        {11, 1, "3%", true, 0.03, "0%"},
        {10, 3, "188", true, 188, "0"},
        {11, 3, "47%", true, 0.47, "0%"},
        {11, 4, "ABCD", false, 0, ""},
    };
    for (const Esperada& e : esperadas) {
        const CeldaBloque* c = Buscar(b, e.fila, e.columna);
        ASSERT_NE(c, nullptr) << e.fila << "," << e.columna;
        EXPECT_EQ(c->texto, e.texto) << e.fila << "," << e.columna;
        EXPECT_EQ(c->esNumero, e.numero) << e.texto;
        if (!e.numero) continue;
        EXPECT_DOUBLE_EQ(c->numero, e.valor) << e.texto;
        EXPECT_EQ(c->formato, e.formato) << e.texto;
    }
    // No cell holds two lines or a figure joined to its letters.
    for (const CeldaBloque& c : b.celdas) {
        if (c.fila == 1) continue;
        EXPECT_EQ(c.texto.find('\n'), std::string::npos) << c.texto;
        EXPECT_EQ(c.texto.find(' ') != std::string::npos && c.esNumero, false) << c.texto;
    }
    // The label row of two lines is as high as both; the others keep the default.
    EXPECT_DOUBLE_EQ(b.altos[1], 30);
    EXPECT_DOUBLE_EQ(b.altos[0], 0);
    EXPECT_DOUBLE_EQ(b.altos[2], 0);
}

TEST(RejillaEnHoja, JoinedLinesAndOneLineLabelsReadAsTheRoadsGiveThem) {
    // The queue's texts of old: lines joined by blanks; a figure and its letters still part.
    const BloqueHoja b = RejillaEnHoja(RejillaDeFilas({{"", "A"}, {"Sí", "146 Ad"}, {"No\rsabe", "12,5"}}, 1, 1),
                                       {',', true, false});
    EXPECT_EQ(b.columnas, 3);
    const CeldaBloque* cifra = Buscar(b, 1, 1);
    ASSERT_NE(cifra, nullptr);
    EXPECT_TRUE(cifra->esNumero);
    EXPECT_EQ(cifra->texto, "146");
    const CeldaBloque* letras = Buscar(b, 1, 2);
    ASSERT_NE(letras, nullptr);
    EXPECT_EQ(letras->texto, "Ad");
    // A two-line stub label beside a figure takes two rows.
    ASSERT_NE(Buscar(b, 3, 0), nullptr);
    EXPECT_EQ(Buscar(b, 3, 0)->texto, "sabe");
    // "ReempSalto": a label row's lines joined by a blank, no taller row.
    const BloqueHoja u = RejillaEnHoja(RejillaDeFilas({{"Uno\rdos", "Tres"}}, 0, 0), {',', true, false});
    ASSERT_NE(Buscar(u, 0, 0), nullptr);
    EXPECT_EQ(Buscar(u, 0, 0)->texto, "Uno dos");
    EXPECT_DOUBLE_EQ(u.altos[0], 0);
}

}  // namespace
