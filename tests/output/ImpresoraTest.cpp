/*
 * Drives the printing code against a recording device and compares texts, positions and page
 * counts with worked values. The first tests cover the line printer, from its cell grid to
 * cancelling; the next print variable lists, and the last check how the user's choices become
 * table prints, test captions and remembered answers. Options, settings and the print memory are
 * shared state outside the objects under test, so SetUp or the test itself sets them before use.
 */
#include <gtest/gtest.h>

#include "ImpresionPrueba.h"
#include "ResultadosPrueba.h"
#include "output/ImpLisVar.h"
#include "output/ImpresionTablas.h"
#include "output/Impresora.h"
#include "study/ProgramSettings.h"

namespace {

class ImpresoraTest : public ResultadosPrueba {
protected:
    void SetUp() override {
        // The base class goes first because carpeta_ and the current study are used just below.
        ResultadosPrueba::SetUp();
        std::string plantilla = carpeta_ + "/ajustes";
        ajustes_ = std::make_unique<ScopedSettingsFolder>(plantilla);
        TPropietats& o = EstudioActual().Opciones;
        // One inch in centimetres, so at 300 dots per inch the margins are 300 pixels.
        o.MarEsq = o.MarDre = o.MarSup = 2.54F;
        o.FontTam = 10;
        o.CapTex.clear();
        o.PeuTex.clear();
        o.PriPag = 1;
    }
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

TEST_F(ImpresoraTest, CellsAndGeometryFollowTheFontAndTheMargins) {
    DispositivoPrueba d;
    TImpresora imp(d);
    imp.Iniciar("Lista");
    EXPECT_EQ(imp.AltoLinea(), 47);
    EXPECT_EQ(imp.AnchoCaracter(), 24);
    // Whole cells that fit in the margin: 300 / 24 = 12 columns and 300 / 47 = 6 lines.
    EXPECT_EQ(imp.PrimeraColumna(), 300 / 24);
    EXPECT_EQ(imp.PrimeraLinea(), 300 / 47);
    const int sinTextos = imp.UltimaLinea() - imp.PrimeraLinea();
    EstudioActual().Opciones.CapTex = "Cabecera (#)";
    EstudioActual().Opciones.PeuTex = "Pie";
    // A second printer is needed: imp keeps the geometry it worked out at its own start, which
    // serves as the reference here.
    TImpresora otra(d);
    otra.Iniciar("Lista");
    EXPECT_EQ(otra.PrimeraLinea(), imp.PrimeraLinea() + 2);
    // Header and footer take two lines each, so the span shrinks by 4 while the first line moves
    // down by 2.
    EXPECT_EQ(otra.UltimaLinea() - otra.PrimeraLinea(), sinTextos - 4);
    EXPECT_NE(d.lienzo.paginas.back().Todo().find("Cabecera 1|"), std::string::npos);
    otra.Terminar();
    imp.Terminar();
}

TEST_F(ImpresoraTest, TextsAlignCutAndWrapAsParagraphs) {
    DispositivoPrueba d;
    TImpresora imp(d);
    imp.Iniciar("Lista");
    const int ultima = imp.UltimaColumna();
    imp.Alinear(2);
    imp.Escribir("0123456789");
    ASSERT_FALSE(d.lienzo.paginas[0].textos.empty());
    // Ten characters aligned right fill the columns ultima - 9 to ultima, and a column is 24
    // pixels wide.
    EXPECT_EQ(d.lienzo.paginas[0].textos.back().r.izquierda, (ultima - 9) * 24);
    imp.Alinear(0);
    const int linea = imp.LineaActual();
    // 200 characters exceed any line here, since the whole page has 2480 / 24 = 103 columns; the
    // excess is cut and does not wrap.
    imp.Escribir(std::string(200, 'x'));
    EXPECT_EQ(d.lienzo.paginas[0].textos.back().texto.size(), static_cast<std::size_t>(imp.CaracteresPorLinea()));
    EXPECT_EQ(imp.LineaActual(), linea + 1);
    const std::size_t antes = d.lienzo.paginas[0].textos.size();
    imp.EscribirParrafo(std::string(imp.CaracteresPorLinea() * 2 + 3, 'p'));
    // Two full lines and a rest of 3 characters make three texts.
    EXPECT_EQ(d.lienzo.paginas[0].textos.size(), antes + 3);
    EXPECT_EQ(imp.Columna(), imp.PrimeraColumna());
    imp.Terminar();
    EXPECT_TRUE(d.terminado);
}

TEST_F(ImpresoraTest, CancelAbortsAtTheNextPageAndNothingMoreIsWritten) {
    DispositivoPrueba d;
    TImpresora imp(d);
    imp.Iniciar("Lista");
    imp.EscribirLinea("antes");
    // The flag alone stops nothing; the printer acts on it at the next page change, before the
    // device gets a second page.
    CancelarImpresion() = true;
    imp.NuevaPagina(2);
    EXPECT_TRUE(d.abortado);
    EXPECT_TRUE(imp.Cancelada());
    const std::size_t textos = d.lienzo.paginas.back().textos.size();
    imp.EscribirLinea("después");
    imp.NuevaPagina(3);
    imp.Terminar();
    EXPECT_EQ(d.lienzo.paginas.size(), 1u);
    EXPECT_EQ(d.lienzo.paginas.back().textos.size(), textos);
    // Terminar after an abort must not reach the device, or the cancelled job would be closed as a
    // good one.
    EXPECT_FALSE(d.terminado);
}

TEST_F(ImpresoraTest, TheVariableListsPrintEveryVariable) {
    TEstudi& e = EstudioActual();
    e.CrearVariable("SEXO", 1);
    e.Variable(0)->AnadirCodigo("Hombre", "1");
    e.CrearVariable("EDAD", 3);
    e.Variable(1)->Longitud = 3;
    DispositivoPrueba d;
    TImpLisVar(d, nullptr, "demo.kcx").Imprimir();
    const std::string todo = d.lienzo.paginas[0].Todo();
    // The label "Hombre = " and its code "1" are two separate texts, hence the bar between them.
    for (const char* t : {"Lista de variables|", "demo.kcx|", "SEXO|", "Hombre = |", "1|", "EDAD|", "Campo: 3|"})
        EXPECT_NE(todo.find(t), std::string::npos) << t;
    EXPECT_TRUE(d.terminado);
    DispositivoPrueba r;
    TImpLisVarRes(r, nullptr, "demo.kcx").Imprimir();
    EXPECT_NE(r.lienzo.paginas[0].Todo().find("Lista de variables resumida.|"), std::string::npos);
    EXPECT_EQ(r.lienzo.paginas[0].Todo().find("Hombre"), std::string::npos);
}

TEST_F(ImpresoraTest, TablePrintsFollowTheChoicesWithoutChangingTheTable) {
    EleccionImpresion e;
    CasillasDeMedidas(e, kMedFrec | kMedPorVer, false);
    e.combinados = false;
    e.pruebaT = true;
    PruebasTabla tabla;
    const std::vector<VersionImpresion> plan = PlanImpresion(e, "Sexo por edad", tabla);
    // Uncombined measures give one print apiece, with the measure's name in the title.
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].titulo, "Tab1_Frecuencias Sexo por edad");
    EXPECT_EQ(plan[1].titulo, "Tab1_% Verticales Sexo por edad");
    EXPECT_TRUE(plan[0].usarMedidas && plan[1].usarMedidas);
    EXPECT_FALSE(plan[0].pruebas.pruebaT);
    EXPECT_TRUE(plan[1].pruebas.pruebaT);  // only for the vertical print
    EXPECT_EQ(plan[1].pruebas.reservaPrueba, 2);
    e.combinados = true;
    e.casillas[kCasVerChi2] = true;
    const std::vector<VersionImpresion> uno = PlanImpresion(e, "T", tabla);
    ASSERT_EQ(uno.size(), 1u);
    // Combined, both measures share one print and its title names neither.
    EXPECT_EQ(uno[0].medidas, kMedFrec | kMedPorVer);
    EXPECT_EQ(uno[0].titulo, "Tab1_T");
    EXPECT_TRUE(uno[0].pruebas.indicadorJhi);
    EXPECT_FALSE(uno[0].usarMedidas);
}

TEST_F(ImpresoraTest, TheTestLineDescribesThePairsAndLevels) {
    PruebasTabla t;
    t.pruebaT = true;
    t.reservaPrueba = 2;
    t.paresPrueba = {0, 0};
    t.paresContra = {1, 2};
    // Columns count from 0 as letters: 0 against 1 is AB, 0 against 2 is AC.
    EXPECT_EQ(TextoParesPrueba(t), "AB, AC");
    EXPECT_EQ(LineaPruebaFrecuencias(t), "\rContraste T-Student 95-99%:AB, AC");
    t.paresPrueba.clear();
    t.paresContra.clear();
    // With no pairs listed the scope decides the wording, so the pairs are cleared before
    // ambitoVariable is tried.
    EXPECT_EQ(TextoParesPrueba(t), "todas con todas");
    t.ambitoVariable = true;
    EXPECT_EQ(TextoParesPrueba(t), "columna de variable");
    // The levels in the next caption come from these settings and not from t.
    EscribirIniBool("TabIAna", "Stu90", true);
    EscribirIniBool("TabIAna", "Stu95", true);
    EXPECT_EQ(LineaPruebaGeneral(t), "\rContraste T-Student 90-95 %:columna de variable");
    EscribirIniBool("TabIAna", "col", true);
    t.baseReal = true;
    EXPECT_EQ(LineaPruebaVistaPrevia(t),
              "\rPrueba de Significación T Entre columnas - % verticales - (2 colas) 90% (t~z=1.64) - 95% (t~z=1.96): "
              "columna de variable (bases reales)");
}

TEST_F(ImpresoraTest, TheMemoryServesTheWindowsThatDoNotAsk) {
    // The memory outlives a test, so it is reset here and again at the end.
    MemoriaImpresionTablas() = {};
    MemoriaImpresionTablas().preguntar = true;
    EleccionImpresion e;
    e.combinados = false;
    e.indicadorJhi = true;
    e.aplicarATodas = true;
    RecordarEleccion(e);
    // Applying the choice to all tables is what switches the question off.
    EXPECT_FALSE(MemoriaImpresionTablas().preguntar);
    EleccionImpresion siguiente;
    EleccionDeMemoria(siguiente);
    EXPECT_FALSE(siguiente.combinados);
    EXPECT_TRUE(siguiente.indicadorJhi);
    MemoriaImpresionTablas() = {};
}

}  // namespace
