// Residual analysis: the three kinds over the weighted reference table,
// "**" where a division fails, the pairs without cases, the settings text
// with its kind, and the checks in order.
#include <gtest/gtest.h>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "stats/AnalisisResiduos.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Propietats.h"
#include "tabulation/TablaBasica.h"

namespace {

// The cells of the table lines of a recorded output: [row][column], each
// cell's lines split at "<BR>".
std::vector<std::vector<std::vector<std::string>>> Celdas(const SalidaGrabada& s) {
    // A line beginning with "tabla " opens a table and one beginning with "texto" closes it; lines
    // outside a table are skipped. Rows of several tables would run together in one list, so
    // callers record one analysis in each output.
    std::vector<std::vector<std::vector<std::string>>> filas;
    bool enTabla = false;
    for (const std::string& l : s.Lineas()) {
        if (l.rfind("tabla ", 0) == 0) {
            enTabla = true;
            continue;
        }
        if (!enTabla || l.rfind("texto", 0) == 0) {
            enTabla = false;
            continue;
        }
        std::vector<std::vector<std::string>> fila;
        std::size_t inicio = 0;
        // Cuts the line at each bar. The piece after the last bar is kept too, so "a|b" gives two
        // cells and an empty line gives one empty cell.
        for (;;) {
            const std::size_t fin = l.find('|', inicio);
            std::vector<std::string> lineas;
            const std::string celda = l.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
            // Cuts the cell in the same way, stepping 4 characters over the mark:
            // "3<BR>2,5<BR>0,5" gives "3", "2,5" and "0,5".
            for (std::size_t a = 0;;) {
                const std::size_t b = celda.find("<BR>", a);
                lineas.push_back(celda.substr(a, b == std::string::npos ? std::string::npos : b - a));
                if (b == std::string::npos) break;
                a = b + 4;
            }
            fila.push_back(lineas);
            if (fin == std::string::npos) break;
            inicio = fin + 1;
        }
        filas.push_back(fila);
    }
    return filas;
}

// Takes a copy because it rewrites the decimal comma: "-1,25" is read as -1.25. Text without a
// number, such as "**", makes stod throw, which fails the test.
double Numero(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

TEST(AnalisisResiduos, TheThreeKindsOverTheWeightedReferenceTable) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no reference data");
    EstudioPrueba p;
    const EncuestaUnivariada encuesta(p);
    // The residuals are read back from printed text, so they need many decimals for a comparison
    // at 1e-9; with 2 decimals the rounding alone could reach 0.005.
    p.E().Opciones.DecEst = 15;
    p.Ponderar(EncuestaUnivariada::PESO);
    struct Caso {
        TipoResiduo tipo;
        const char* clave;
    };
    for (const Caso c : {Caso{TipoResiduo::NoNormalizados, "resid.raw."}, Caso{TipoResiduo::Normalizados, "resid.std."},
                         Caso{TipoResiduo::Corregidos, "resid.adj."}}) {
        TTabBas t;
        // The -1 beside the row variable asks for the total base, which the settings text further
        // down prints as BASE TOTAL.
        ASSERT_TRUE(t.Calcular({EncuestaUnivariada::ZONA}, {{EncuestaUnivariada::SATIS, {-1}}}, -1, 0, kCeldaFre));
        SalidaGrabada s;
        AnalisisResiduos(t, PasadaGrupo{}, c.tipo, s);
        const auto filas = Celdas(s);
        // Two heading rows and the five categories of SATIS; the cells of ZONA likewise begin
        // after two leading columns.
        ASSERT_EQ(filas.size(), 7u);
        for (int satis = 0; satis < 5; ++satis)
            for (int zona = 0; zona < 3; ++zona) {
                // The reference numbers its cells down each column from 1: satis 2 in zona 1 is 2
                // + 1 + 5 = 8.
                const double esperado = encuesta.Esperado(c.clave + std::to_string(satis + 1 + 5 * zona));
                const std::vector<std::string>& celda = filas[static_cast<std::size_t>(2 + satis)][static_cast<std::size_t>(2 + zona)];
                ASSERT_EQ(celda.size(), 3u);
                // The residual is the third line of the cell. The tolerance is relative for values
                // above 1 and a plain 1e-9 for smaller ones, where a relative one would be too
                // strict near zero.
                EXPECT_NEAR(Numero(celda[2]), esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << c.clave << satis << zona;
            }
    }
    p.Ponderar(-1);
}

// One row category holds every case: its adjusted residuals divide by zero.
TEST(AnalisisResiduos, AdjustedResidualsOfARowWithEveryCaseShowStars) {
    EstudioPrueba p;
    p.E().Opciones.DecEst = 2;
    const int f = p.Categorica("F", 2);
    const int c = p.Categorica("C", 2);
    p.Registros({{"1", "1"}, {"1", "2"}, {"1", "2"}});
    for (const TipoResiduo tipo : {TipoResiduo::NoNormalizados, TipoResiduo::Normalizados, TipoResiduo::Corregidos}) {
        TTabBas t;
        ASSERT_TRUE(t.Calcular({c}, {{f, {-1}}}, -1, 0, kCeldaFre));
        SalidaGrabada s;
        AnalisisResiduos(t, PasadaGrupo{}, tipo, s);
        const auto filas = Celdas(s);
        // Two heading rows and a single data row, since the second code of F has no cases and gets
        // none.
        ASSERT_EQ(filas.size(), 3u);
        // In this cell the count is 1 and the expected count is 3 * 1 / 3 = 1, so the raw and
        // standardised residuals are 0. The adjusted one also divides by the root of 1 - 3/3, the
        // share of cases outside the row, which is 0.
        const std::string& residuo = filas[2][2][2];
        // One comparison checks both directions: stars for the adjusted kind and a number for the
        // other two.
        EXPECT_EQ(residuo == "**", tipo == TipoResiduo::Corregidos) << residuo;
        EXPECT_EQ(filas[2][2][0], "1");
        EXPECT_EQ(filas[2][2][1], "1");
    }
}

TEST(AnalisisResiduos, APairWithoutCasesSaysSo) {
    EstudioPrueba p;
    const int f = p.Categorica("F", 2);
    const int vacia = p.Categorica("V", 2);
    p.Registros({{"1", ""}, {"2", ""}});
    p.E().Opciones.BCNoDefForaBas = true;
    TTabBas t;
    // No record answers the column variable, yet the table itself is computed and returns true; it
    // is the analysis that reports the empty pair, as a text line.
    ASSERT_TRUE(t.Calcular({vacia}, {{f, {-1}}}, -1, 0, kCeldaFre));
    SalidaGrabada s;
    AnalisisResiduos(t, PasadaGrupo{}, TipoResiduo::Normalizados, s);
    EXPECT_NE(std::find(s.Lineas().begin(), s.Lineas().end(), "texto No hay ningún caso"), s.Lineas().end());
}

TEST(AnalisisResiduos, SettingsTextEndsWithTheKind) {
    EstudioPrueba p;
    const int f = p.Categorica("F", 2);
    const int c = p.Categorica("C", 2);
    TAnalisisResiduos d;
    d.Definicion = {{c}, {{f, {-1}}}};
    d.Tipo = TipoResiduo::Normalizados;
    // The definition comes first, columns before rows, and the kind closes the text as a number, 1
    // for Normalizados.
    EXPECT_EQ(d.Texto(), "Análisis de residuos\n\nVariables de columnas\nC\n\nVariables de filas\nF\n BASE TOTAL\n\n1\n");
    TAnalisisResiduos leido;
    LectorParametros l;
    l.AbrirTexto(d.Texto());
    // The text holds variable names while Definicion holds indices, so the round trip needs a
    // study with the same variables to be open.
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Tipo, TipoResiduo::Normalizados);
    ASSERT_EQ(leido.Definicion.Filas.size(), 1u);
    EXPECT_EQ(leido.Definicion.Columnas, std::vector<int>{c});

    LectorParametros otro;
    // The heading of another analysis is enough for Leer to refuse the text, return false and
    // leave a notice in the shell.
    otro.AbrirTexto("Pruebas de asociación\n");
    EXPECT_FALSE(leido.Leer(otro));
    EXPECT_EQ(p.Shell().Avisos().back().texto, "El fichero no contiene información del análisis de Residuos");
}

TEST(AnalisisResiduos, ChecksRowsBeforeColumns) {
    EstudioPrueba p;
    const int c = p.Categorica("C", 2);
    p.Registros({{"1"}});
    TAnalisisResiduos d;
    // Columns come first in the braces and rows second, so this definition has a column and no
    // row; the next one is the reverse.
    d.Definicion = {{c}, {}};
    // Validar gives back the complaint, so a true result means that the definition was refused.
    ASSERT_TRUE(d.Validar());
    EXPECT_EQ(d.Validar()->mensaje, "Debe definir variables en filas");
    d.Definicion = {{}, {{c, {-1}}}};
    EXPECT_EQ(d.Validar()->mensaje, "Debe definir variables en columnas");
    EXPECT_FALSE(d.Aceptar()) << "a refused accept writes nothing";
}

}  // namespace
