// The general table dialog's engine: the lists and where statistics sit, the
// definition text written and read back with what the reader skips, the
// accept checks in their order, the kind each definition builds (the same
// table as one built directly), the kinds' own checks, temporary codes,
// tables per calculation-group code, memory refusals and the output.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../support/EstudioPrueba.h"
#include "CarpetaPrueba.h"
#include "ResumenEntradas.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "tabulation/AceptarTablaGeneral.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/DefinicionTablaGeneral.h"
#include "tabulation/TablaGeneralRegistros.h"

namespace {

// Keeps the values in the order written, which matters here: the statistics tests tell 5, 2 apart
// from 2, 5.
TIntegerList Lista(std::initializer_list<int> valores) {
    TIntegerList l;
    for (int v : valores) l.Anadir(v);
    return l;
}

// Turns a table into the bytes EscribirCuerpo writes for it, so two tables can be compared whole
// with one equality and no getter by getter check. The template serves the four kinds of table,
// each through its own overload or instance of EscribirCuerpo.
template <class T>
std::string Cuerpo(const T& t) {
    ByteWriter w;
    EscribirCuerpo(w, t);
    return w.Take();
}

// Four records over five variables, small enough to check by hand. Each test gets a fresh study
// from SetUp, but switches set through free functions, such as FijarGruposCalculoUni, live outside
// it and have to be put back by the test that changes them.
class TablaGeneralDialogo : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of creation is part of the tests: G, H, X, Z and N are taken to be variables 0
        // to 4, and the expected summaries spell those numbers out. Inserting a variable before
        // these would shift them, and the columns of the records below as well.
        g_ = p_.Variable("G", 1, {{"Uno", "1"}, {"Dos", "2"}});
        h_ = p_.Variable("H", 1, {{"Si", "1"}, {"No", "2"}});
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("Z", 3);
        n_ = p_.Variable("N", 3);
        // Columns follow the order of creation: G, H, X, Z, N. The second record is G=2, H=2,
        // X=20, Z=3, N=6. N takes 5 twice, so it has three distinct values in four records, which
        // the coding test counts.
        p_.Registros({{"1", "1", "10", "1", "5"},
                      {"2", "2", "20", "3", "6"},
                      {"1", "2", "30", "2", "5"},
                      {"2", "1", "40", "8", "7"}});
        // UNOS holds the first and third records. It is the study's first base, hence the 0 in
        // expected summaries such as "3[0,][] ".
        b_ = p_.Base("UNOS", "G=1");
        for (int v : {x_, y_, n_}) p_.V(v).NoProcesarNoCod = false;
    }
    // Flattens each recorded notice to "E:" for an error or "I:" for any other kind, then title,
    // bar and text. Comparing the whole vector checks number, order, kind and wording at once, so
    // an extra notice fails a test as surely as a missing one. The cast is there because this
    // method is const and Shell() is reached through a non-const study.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : const_cast<EstudioPrueba&>(p_).Shell().Avisos())
            r.push_back((a.tipo == TipoAviso::Error ? "E:" : "I:") + a.titulo + "|" + a.texto);
        return r;
    }
    // Needed at the start of each turn of a loop over cases: notices pile up in the shell, and a
    // case would otherwise be compared with those of the cases before it.
    void Limpiar() { p_.Shell().Limpiar(); }
    // An entry reads as variable number, bases in brackets, statistics in brackets and a space.
    // "2[-1,][2,] " is X under the total base (-1) with statistic 2; "3[0,][] " is Z under UNOS
    // with none.
    static std::string Resumen(const TListaTabula& lista) { return ResumenEntradas(lista); }
    // Rows X (mean, Student t) and Z (Student t) under UNOS; optional columns.
    TDefinicionTablaGeneral Definicion(bool conColumnas) {
        // A definition that passes the checks, for tests to spoil in one respect. Both rows sit in
        // the same bases, UNOS and the total (-1), and both ask for 9, the Student t, which needs
        // two variables in a base. Taking 9 or UNOS from one row is enough to have the table
        // refused.
        TDefinicionTablaGeneral d;
        d.AnadirVariable(kLadoFilas, x_);
        d.AnadirVariable(kLadoFilas, y_);
        d.AsignarBases({0, 1}, Lista({b_, -1}));
        d.AsignarEstadisticos(kLadoFilas, {0}, Lista({2, 9}));
        d.AsignarEstadisticos(kLadoFilas, {1}, Lista({9}));
        if (conColumnas) d.AnadirVariable(kLadoColumnas, g_);
        return d;
    }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    // y_ is the index of the variable named Z, so texts and notices say Z where the code says y_.
    int g_ = 0, h_ = 0, x_ = 0, y_ = 0, n_ = 0, b_ = 0;
};

// Follows LadoConEstadisticos through a series of edits on one definition, so each step depends on
// the lists the previous ones left. It answers -1 while no side is held to carry statistics, and
// that state decides whether cells may be added.
TEST_F(TablaGeneralDialogo, StatisticsSitInOneListAndTheButtonsFollow) {
    TDefinicionTablaGeneral d;
    // X may stand in the cells and in the rows at once; the check for a repeated variable looks at
    // one list, as the refusal three lines down shows.
    EXPECT_TRUE(d.AnadirVariable(kLadoCeldas, x_));
    EXPECT_TRUE(d.AnadirVariable(kLadoFilas, x_));
    EXPECT_TRUE(d.AnadirVariable(kLadoFilas, y_));
    EXPECT_FALSE(d.AnadirVariable(kLadoFilas, x_)) << "a variable the list holds is skipped";
    EXPECT_EQ(d.LadoConEstadisticos(), -1);

    d.AsignarEstadisticos(kLadoFilas, {0}, Lista({2, 5}));
    EXPECT_TRUE(d.Celdas.empty()) << "statistics on rows empty the cells";
    EXPECT_EQ(d.LadoConEstadisticos(), kLadoFilas);
    EXPECT_FALSE(d.AnadirVariable(kLadoCeldas, n_)) << "no cells while their statistics are off";
    EXPECT_EQ(d.Filas[0].Texto, "X  (E)");
    // The side is decided by the last assignment here, not by looking through the list: X still
    // holds 2 and 5 when the answer turns to -1. Assigning 1 to Z then brings the rows back.
    d.AsignarEstadisticos(kLadoFilas, {1}, {});
    EXPECT_EQ(d.LadoConEstadisticos(), -1) << "an empty choice frees the others though X keeps its own";
    d.AsignarEstadisticos(kLadoFilas, {1}, Lista({1}));
    // Bases are assigned after the statistics, yet the label shows (B) before (E): the marks have
    // a fixed order whatever the order of the edits.
    d.AsignarBases({1}, Lista({b_}));
    EXPECT_EQ(d.Filas[1].Texto, "Z  (B)  (E)");
    // Index 0 is removed twice on purpose. Taking X out moves Z down to 0, so the second call
    // empties the list, and with it goes the last entry carrying statistics.
    d.Quitar(kLadoFilas, {0});
    EXPECT_EQ(d.LadoConEstadisticos(), kLadoFilas) << "Z keeps statistics";
    d.Quitar(kLadoFilas, {0});
    EXPECT_EQ(d.LadoConEstadisticos(), -1);

    d.AnadirVariable(kLadoColumnas, g_);
    d.AnadirVariable(kLadoColumnas, x_);
    d.AnadirVariable(kLadoColumnas, y_);
    TIntegerList codigos;
    // Written straight into the items, past AsignarEstadisticos, so that two columns hold
    // different lists. Joining {5, 2} and {2, 7} must give 5, 2, 7: the second 2 is not repeated
    // and nothing is sorted.
    d.Columnas[1].Item.Estadisticos = Lista({5, 2});
    d.Columnas[2].Item.Estadisticos = Lista({2, 7});
    ASSERT_TRUE(d.EstadisticosDe(kLadoColumnas, {1, 2}, codigos));
    EXPECT_EQ(codigos.Items(), (std::vector<int>{5, 2, 7})) << "the union in order of first appearance";
    // Position 0 is G, a coded variable. One such variable among those asked about makes the whole
    // call fail, with an error that names it.
    EXPECT_FALSE(d.EstadisticosDe(kLadoColumnas, {1, 0}, codigos));
    EXPECT_EQ(Avisos(), std::vector<std::string>{"E:Tabulación general|No se puede aplicar estadísticos sobre la "
                                                 "variable \"G\" por no ser Numérica Métrica o Expresión aritmética"});
}

TEST_F(TablaGeneralDialogo, TheTextIsWrittenAsTheListsStandAndReadBack) {
    TDefinicionTablaGeneral d = Definicion(true);
    d.CalPor = true;
    const std::string texto = d.Texto();
    // A line starting with a space belongs to the variable above it: "E=" with the statistics
    // joined by semicolons, then a base by name on each line, the total one as BASE TOTAL. A
    // variable with neither, such as G, is a bare name.
    EXPECT_EQ(texto,
              "Tabulación general\n\nVariables de columnas\nG\n\nVariables de filas\nX\n E=2;9\n UNOS\n BASE TOTAL\n"
              "Z\n E=9\n UNOS\n BASE TOTAL\n\nVariables de celdas\n");
    ASSERT_TRUE(d.GuardarDefinicion(carpeta_.Ruta("g.txt")));
    TDefinicionTablaGeneral leida;
    // H is put in first so that equal texts also prove that reading replaces the lists and does
    // not add to them.
    leida.AnadirVariable(kLadoColumnas, h_);
    ASSERT_TRUE(leida.LeerDefinicion(carpeta_.Ruta("g.txt")));
    EXPECT_EQ(leida.Texto(), texto);
    EXPECT_EQ(Resumen(leida.Filas), Resumen(d.Filas));
    EXPECT_EQ(leida.Filas[0].Texto, "X  (B)  (E)");
    EXPECT_FALSE(leida.CalPor) << "the text does not carry the percentages";
    EXPECT_EQ(leida.LadoConEstadisticos(), kLadoFilas);

    // The same round trip with statistics on the cells, where one cell carries them and the other
    // does not. Reading must find the side again from the E= line alone, since the text has no
    // separate mark for it.
    TDefinicionTablaGeneral celdas;
    celdas.AnadirVariable(kLadoColumnas, g_);
    celdas.AnadirVariable(kLadoFilas, h_);
    celdas.AnadirVariable(kLadoCeldas, x_);
    celdas.AnadirVariable(kLadoCeldas, y_);
    celdas.AsignarEstadisticos(kLadoCeldas, {0}, Lista({2}));
    TDefinicionTablaGeneral otra;
    ASSERT_TRUE(otra.LeerTextoDefinicion(celdas.Texto(), "c"));
    EXPECT_EQ(otra.Texto(), celdas.Texto());
    EXPECT_EQ(otra.LadoConEstadisticos(), kLadoCeldas);
    EXPECT_TRUE(Avisos().empty()) << ::testing::PrintToString(Avisos());
}

TEST_F(TablaGeneralDialogo, TheReaderSkipsWhatTheStudyLacksAndStopsAtAMissingSection) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string columnas, filas, celdas;
        std::vector<std::string> avisos;
        bool leido;
    };
    const std::string inicio = "Tabulación general\n\nVariables de columnas\n";
    // The first case lists 22 codes and keeps the first 20, repeats included, without a notice. In
    // the second, X already carries statistics as a column, so Z loses its E=5 but keeps its base.
    // In the third, the E= line under the unknown NADA is dropped with it, and of 2;99 the valid 2
    // stays. In the fourth, G is not numeric, so its E=2 does not claim the columns and X may
    // carry statistics as a row.
    const Caso casos[] = {
        {"more than 20 codes",
         inicio + "X\n E=1;2;3;4;5;6;7;8;0;1;2;3;4;5;6;7;8;0;1;2;3;4\nVariables de filas\nG\nVariables de celdas\n",
         "2[-1,][1,2,3,4,5,6,7,8,0,1,2,3,4,5,6,7,8,0,1,2,] ", "0[-1,][] ", "", {}, true},
        {"row statistics ignored once columns carry them",
         inicio + "X\n E=2\nVariables de filas\nZ\n E=5\n UNOS\nVariables de celdas\n", "2[-1,][2,] ",
         "3[0,][] ", "", {}, true},
        {"names and bases the study lacks, codes no entry takes",
         inicio + "NADA\n E=2\nX\n E=2;99\nVariables de filas\nZ\n OTRA\n E=1\nVariables de celdas\nY\n E=2\n",
         "2[-1,][2,] ", "3[-1,][] ", "",
         {"I:Tabulación general|No se encuentra la variable de columna NADA",
          "I:Tabulación general|El código de estadístico no es válido 99 X",
          "E:Tabulación general|No se ha encontrado la base OTRA",
          "I:Tabulación general|No se encuentra la variable de celda Y"},
         true},
        {"statistics only for numeric variables",
         inicio + "G\n E=2\nVariables de filas\nX\n E=2\nVariables de celdas\nZ\n", "0[-1,][] ", "2[-1,][2,] ",
         "3[-1,][] ", {}, true},
        {"no cell section", inicio + "G\nVariables de filas\nX\n E=2\n", "0[-1,][] ", "2[-1,][2,] ", "",
         {"E:Tabulación general|No se encuentran las variables de celdas"}, false},
        {"no row section", inicio + "G\n", "0[-1,][] ", "", "",
         {"E:Tabulación general|No se encuentran las variables de filas"}, false},
        {"no column section", "Tabulación general\n\nVariables de filas\n", "", "", "",
         {"E:Tabulación general|No se encuentran las variables de columnas"}, false},
        {"another text", "Tabulación nueva\nestadísticos\n", "1[-1,][] ", "", "",
         {"E:Tabulación general|El archivo t no contiene información de tabulación general"}, false},
    };
    for (const Caso& c : casos) {
        Limpiar();
        TDefinicionTablaGeneral d;
        // H shows when the old lists are emptied. A text with the wrong title leaves it in place;
        // once the title is accepted H is gone, even if a section is then missing. A failed read
        // keeps what it had read so far, as the case without cells does with G and X. The "t"
        // passed below is the name shown in the error.
        d.AnadirVariable(kLadoColumnas, h_);
        EXPECT_EQ(d.LeerTextoDefinicion(c.texto, "t"), c.leido) << c.nombre;
        EXPECT_EQ(Resumen(d.Columnas), c.columnas) << c.nombre;
        EXPECT_EQ(Resumen(d.Filas), c.filas) << c.nombre;
        EXPECT_EQ(Resumen(d.Celdas), c.celdas) << c.nombre;
        EXPECT_EQ(Avisos(), c.avisos) << c.nombre;
    }
}

TEST_F(TablaGeneralDialogo, TheAcceptChecksKeepTheDialogOpenInTheirOrder) {
    struct Caso {
        const char* nombre;
        std::function<void(TDefinicionTablaGeneral&)> preparar;
        std::string aviso;
    };
    // Some cases break more than one check, and the single notice expected shows which comes
    // first. Emptying the rows also removes the entries with statistics, yet the row message wins;
    // with no statistics anywhere each row lacks them too, yet the general message wins over the
    // one about a row. G=9 matches no record, as G is 1 or 2.
    const Caso casos[] = {
        {"no rows", [](TDefinicionTablaGeneral& d) { d.Filas.clear(); }, "Debe definir variables en filas"},
        {"no records", [this](TDefinicionTablaGeneral&) { p_.Seleccionar("G=9"); },
         "No hay registros de datos seleccionados.\rDebe cambiar la selección de datos para tabular"},
        {"no statistics",
         [](TDefinicionTablaGeneral& d) {
             d.AsignarEstadisticos(kLadoFilas, {0, 1}, {});
         },
         "Debe asociar estadísticos a variables"},
        {"a row without statistics",
         [this](TDefinicionTablaGeneral& d) { d.AnadirVariable(kLadoFilas, n_); },
         "Todas las variables deben tener estadísicos asociados"},
    };
    for (const Caso& c : casos) {
        Limpiar();
        // Must come before the case is prepared: the selection belongs to the study, not to the
        // definition, and G=9 left from one case would make the later ones fail for lack of
        // records.
        p_.Seleccionar("");
        TDefinicionTablaGeneral d = Definicion(false);
        c.preparar(d);
        TAceptacionTablaGeneral a(d);
        int tablas = 0;
        // Set although nothing should arrive: a table built in spite of the refusal would be
        // counted here.
        a.Destino.Filas = [&](std::unique_ptr<TTabGenFil>) { ++tablas; };
        EXPECT_FALSE(a.Aceptar()) << c.nombre;
        EXPECT_EQ(tablas, 0) << c.nombre;
        EXPECT_EQ(Avisos(), std::vector<std::string>{"E:Tabulación general|" + c.aviso}) << c.nombre;
    }
}

// The kind follows from where the statistics sit and, for rows, from whether there are columns.
// Each block accepts a definition, takes the table from the matching destination and compares its
// bytes with one calculated directly from the same items, so the dialog's path may add or change
// nothing.
TEST_F(TablaGeneralDialogo, EachDefinitionBuildsItsKindAsTheEngineBuildsIt) {
    {
        TDefinicionTablaGeneral d = Definicion(false);
        ASSERT_EQ(ClaseDeDefinicion(d), ClaseTablaGeneral::Filas);
        TAceptacionTablaGeneral a(d);
        std::unique_ptr<TTabGenFil> hecha;
        // The destination receives ownership. Moving the table out keeps it for the comparison
        // after Aceptar has returned.
        a.Destino.Filas = [&](std::unique_ptr<TTabGenFil> t) { hecha = std::move(t); };
        ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
        ASSERT_TRUE(hecha);
        TTabGenFil directa;
        ASSERT_TRUE(directa.Calcular({d.Filas[0].Item, d.Filas[1].Item}, -1, 0));
        EXPECT_EQ(Cuerpo(*hecha), Cuerpo(directa));
        EXPECT_EQ(hecha->Titulo, directa.Titulo);
    }
    {
        TDefinicionTablaGeneral d = Definicion(true);
        d.CalPor = true;
        ASSERT_EQ(ClaseDeDefinicion(d), ClaseTablaGeneral::EstadisticosFilas) << "a column turns it into rows by columns";
        TAceptacionTablaGeneral a(d);
        std::unique_ptr<TTabGenEstFil> hecha;
        a.Destino.EstadisticosFilas = [&](std::unique_ptr<TTabGenEstFil> t) { hecha = std::move(t); };
        ASSERT_TRUE(a.Aceptar());
        ASSERT_TRUE(hecha);
        TTabGenEstFil directa;
        // The last argument has to agree with CalPor: true here, as set above, and false in the
        // two blocks below, which leave it alone.
        ASSERT_TRUE(directa.Calcular({g_}, {d.Filas[0].Item, d.Filas[1].Item}, -1, 0, true));
        EXPECT_EQ(Cuerpo(*hecha), Cuerpo(directa));
    }
    {
        TDefinicionTablaGeneral d;
        d.AnadirVariable(kLadoColumnas, x_);
        d.AnadirVariable(kLadoColumnas, y_);
        d.AnadirVariable(kLadoFilas, g_);
        // Statistic 10, the correlation, pairs two variables, so both columns ask for it.
        d.AsignarEstadisticos(kLadoColumnas, {0, 1}, Lista({2, 10}));
        ASSERT_EQ(ClaseDeDefinicion(d), ClaseTablaGeneral::EstadisticosColumnas);
        TAceptacionTablaGeneral a(d);
        std::unique_ptr<TTabGenEstCol> hecha;
        a.Destino.EstadisticosColumnas = [&](std::unique_ptr<TTabGenEstCol> t) { hecha = std::move(t); };
        ASSERT_TRUE(a.Aceptar());
        ASSERT_TRUE(hecha);
        TTabGenEstCol directa;
        ASSERT_TRUE(directa.Calcular({d.Columnas[0].Item, d.Columnas[1].Item}, {d.Filas[0].Item}, -1, 0, false));
        EXPECT_EQ(Cuerpo(*hecha), Cuerpo(directa));
    }
    {
        TDefinicionTablaGeneral d;
        d.AnadirVariable(kLadoColumnas, g_);
        d.AnadirVariable(kLadoFilas, h_);
        d.AnadirVariable(kLadoCeldas, x_);
        d.AsignarEstadisticos(kLadoCeldas, {0}, Lista({2, 5}));
        ASSERT_EQ(ClaseDeDefinicion(d), ClaseTablaGeneral::EstadisticosCeldas);
        TAceptacionTablaGeneral a(d);
        std::unique_ptr<TTabGenEstCel> hecha;
        a.Destino.EstadisticosCeldas = [&](std::unique_ptr<TTabGenEstCel> t) { hecha = std::move(t); };
        ASSERT_TRUE(a.Aceptar());
        ASSERT_TRUE(hecha);
        TTabGenEstCel directa;
        directa.MostrarProgreso = false;
        ASSERT_TRUE(directa.Calcular({g_}, {d.Filas[0].Item}, {d.Celdas[0].Item}, -1, 0, false));
        EXPECT_EQ(Cuerpo(*hecha), Cuerpo(directa));
    }
    EXPECT_TRUE(Avisos().empty()) << ::testing::PrintToString(Avisos());
}

TEST_F(TablaGeneralDialogo, TheKindsRefusePairStatisticsAskedOnceAndTheDialogCloses) {
    struct Caso {
        const char* nombre;
        std::function<void(TDefinicionTablaGeneral&)> preparar;
        std::string aviso;
    };
    // Starting from rows X and Z that both ask for 9 in UNOS and the total: the first case takes Z
    // out of UNOS, leaving X's Student t alone there. The second adds 10 to X but not to Z, so 9
    // still has its pair and the correlation does not. The last two rebuild the definition from
    // nothing, one with ratio (11) on a single column, one with cells but no columns.
    const Caso casos[] = {
        {"Student t alone in its base",
         [](TDefinicionTablaGeneral& d) { d.Filas[1].Item.Bases = Lista({-1}); },
         "El estadístico de la T de Student debe aplicarse al menos a dos variables de la misma base"},
        {"correlation alone in its base, with rows by columns",
         [this](TDefinicionTablaGeneral& d) {
             d.Filas[0].Item.Estadisticos = Lista({10, 9});
             d.AnadirVariable(kLadoColumnas, g_);
         },
         "El estadístico del Coeficiente de Correlación debe aplicarse al menos a dos variables de la misma base"},
        {"ratio once among the columns",
         [this](TDefinicionTablaGeneral& d) {
             d.Restablecer();
             d.AnadirVariable(kLadoColumnas, x_);
             d.AnadirVariable(kLadoColumnas, y_);
             d.AnadirVariable(kLadoFilas, g_);
             d.AsignarEstadisticos(kLadoColumnas, {0}, Lista({11}));
             d.AsignarEstadisticos(kLadoColumnas, {1}, Lista({2}));
         },
         "El estadístico del Ratio debe aplicarse al menos a dos variables"},
        {"cells without columns",
         [this](TDefinicionTablaGeneral& d) {
             d.Restablecer();
             d.AnadirVariable(kLadoFilas, g_);
             d.AnadirVariable(kLadoCeldas, x_);
             d.AsignarEstadisticos(kLadoCeldas, {0}, Lista({2}));
         },
         "Debe definir las variables en columnas"},
    };
    for (const Caso& c : casos) {
        Limpiar();
        TDefinicionTablaGeneral d = Definicion(false);
        c.preparar(d);
        TAceptacionTablaGeneral a(d);
        // True means the dialog closes, unlike the earlier checks, which return false. The refusal
        // shows in the count of tables and in the notice, so a caller can't take a true result as
        // proof that a table exists.
        EXPECT_TRUE(a.Aceptar()) << c.nombre;
        EXPECT_EQ(a.TablasDefinidas(), 0) << c.nombre;
        EXPECT_EQ(Avisos(), std::vector<std::string>{"E:Tabulación general|" + c.aviso}) << c.nombre;
    }
    Limpiar();
    // X asks alone for the Student t, as in the first case above, but now both rows are under the
    // total base only, and the table is built.
    TDefinicionTablaGeneral pares = Definicion(false);
    for (TEntradaTabula& e : pares.Filas) e.Item.Bases = Lista({-1});
    pares.Filas[0].Item.Estadisticos = Lista({9});
    pares.Filas[1].Item.Estadisticos = Lista({2});
    TAceptacionTablaGeneral a(pares);
    // The table is destroyed as soon as this returns; the test relies on TablasDefinidas for the
    // count.
    a.Destino.Filas = [](std::unique_ptr<TTabGenFil>) {};
    EXPECT_TRUE(a.Aceptar());
    EXPECT_EQ(a.TablasDefinidas(), 1) << "the total base is not examined";
}

TEST_F(TablaGeneralDialogo, UncodedCodedSideVariablesAreCodedUntilTheDialogCloses) {
    TDefinicionTablaGeneral d = Definicion(true);
    d.AnadirVariable(kLadoColumnas, n_);
    std::vector<int> codigosN;
    {
        // The codes last as long as this object, so the inner block is what the test is about: N
        // has three codes while it lives and none once it is destroyed. Tables that need those
        // codes must be used before then.
        TAceptacionTablaGeneral a(d);
        a.Destino.EstadisticosFilas = [&](std::unique_ptr<TTabGenEstFil> t) {
            // Column 1 is N, after G at 0. The count is taken on delivery, while the temporary
            // codes are still there.
            codigosN.push_back(t->NumCodigosVarCol(1));
        };
        ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
        EXPECT_EQ(p_.V(n_).NumCodigos(), 3) << "5, 6 and 7";
    }
    EXPECT_EQ(p_.V(n_).NumCodigos(), 0);
    EXPECT_EQ(codigosN, std::vector<int>{3});
    EXPECT_EQ(p_.V(x_).NumCodigos(), 0) << "statistic variables are not coded";
}

TEST_F(TablaGeneralDialogo, CalculationGroupsRepeatTheTableAndTheRepeatMemoryKeepsTheLists) {
    p_.V(h_).EnGrupoCalculo = true;
    // With the switch on and H marked as a calculation group, one acceptance delivers a table for
    // each code of H, in code order, its title opening with the code's label in brackets.
    FijarGruposCalculoUni(true);
    TDefinicionTablaGeneral d = Definicion(true);
    TAceptacionTablaGeneral a(d);
    std::vector<std::string> titulos;
    a.Destino.EstadisticosFilas = [&](std::unique_ptr<TTabGenEstFil> t) { titulos.push_back(t->Titulo); };
    ASSERT_TRUE(a.Aceptar());
    FijarGruposCalculoUni(false);
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[0].rfind("[H=Si]", 0), 0u) << titulos[0];
    EXPECT_EQ(titulos[1].rfind("[H=No]", 0), 0u) << titulos[1];

    // Accepting stored the lists outside the definition, so a new one can recover them side by
    // side, with bases, statistics and labels. Recovering the rows also makes them the side with
    // statistics.
    TDefinicionTablaGeneral otra;
    EXPECT_TRUE(otra.HayRepeticion(kLadoFilas));
    ASSERT_TRUE(otra.Repetir(kLadoFilas));
    EXPECT_EQ(Resumen(otra.Filas), Resumen(d.Filas));
    EXPECT_EQ(otra.Filas[0].Texto, "X  (B)  (E)");
    EXPECT_EQ(otra.LadoConEstadisticos(), kLadoFilas);
    ASSERT_TRUE(otra.Repetir(kLadoColumnas));
    EXPECT_EQ(Resumen(otra.Columnas), "0[-1,][] ");
    // Restablecer clears the definition but not the stored lists. The stored rows carry statistics
    // and the columns now do too, so bringing them back would put statistics on two sides and is
    // refused.
    otra.Restablecer();
    otra.AnadirVariable(kLadoColumnas, x_);
    otra.AsignarEstadisticos(kLadoColumnas, {0}, Lista({2}));
    EXPECT_FALSE(otra.Repetir(kLadoFilas));
    EXPECT_EQ(Avisos(), std::vector<std::string>{"E:Tabulación general|No se pueden poner variables con estadísticos"});
}

TEST_F(TablaGeneralDialogo, ATableWithoutMemoryIsReportedAndTheOthersAreBuilt) {
    const int k = p_.Categorica("K", 500);
    // G is both the column and the calculation group; its two codes give the two tables expected
    // below.
    p_.V(g_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TDefinicionTablaGeneral d;
    d.AnadirVariable(kLadoColumnas, g_);
    d.AnadirVariable(kLadoFilas, k);
    for (int i = 0; i < 3; ++i) d.AnadirVariable(kLadoCeldas, i == 0 ? x_ : i == 1 ? y_ : n_);
    d.AsignarEstadisticos(kLadoCeldas, {0, 1, 2}, Lista({2}));
    TAceptacionTablaGeneral a(d);
    int tablas = 0;
    a.Destino.EstadisticosCeldas = [&](std::unique_ptr<TTabGenEstCel>) { ++tablas; };
    ASSERT_TRUE(a.Aceptar());
    FijarGruposCalculoUni(false);
    EXPECT_EQ(tablas, 2) << "small enough";

    // Copies are pushed straight into the list, since AnadirVariable skips a variable it already
    // holds. The cells go from 3 to 203, over 500 rows, which is what makes the table too large.
    for (int i = 0; i < 200; ++i) d.Celdas.push_back(d.Celdas[0]);
    // With groups there is a notice for each of G's two codes, so the first refusal does not stop
    // the second attempt; without them there is one, in slightly different words. Aceptar returns
    // true both times.
    for (bool grupos : {true, false}) {
        Limpiar();
        FijarGruposCalculoUni(grupos);
        TAceptacionTablaGeneral grande(d);
        ASSERT_TRUE(grande.Aceptar());
        FijarGruposCalculoUni(false);
        const std::string aviso = grupos ? "No hay suficiente memoria para realizar toda la tabulación general de "
                                           "estadísticos en celdas"
                                         : "No hay suficiente memoria para realizar la tabulación general de "
                                           "estadísticos en celdas";
        EXPECT_EQ(Avisos(), std::vector<std::string>(grupos ? 2 : 1, "E:Tabulación general|" + aviso));
    }
}

TEST_F(TablaGeneralDialogo, TablesGoToTheirWindowOrTheDestinationLibrary) {
    TPropietats& o = p_.E().Opciones;
    // The option names a .txt file, but the library is opened below as destino.tab: the extension
    // is replaced when the tables are stored.
    o.FitxerDesTaules = carpeta_.Ruta("destino.txt");
    for (std::uint8_t destino : {2, 1, 0}) {
        o.DesTaules = destino;
        // No Destino is set here, unlike in the other tests, so the table goes where DesTaules
        // sends it. Over the three rounds the library must gain exactly one table and exactly one
        // window must open.
        TDefinicionTablaGeneral d = Definicion(false);
        TAceptacionTablaGeneral a(d);
        ASSERT_TRUE(a.Aceptar());
        EXPECT_EQ(a.TablasDefinidas(), 1);
    }
    TBibliotecaTablas b;
    ASSERT_TRUE(b.AbrirAvisando(carpeta_.Ruta("destino.tab")));
    ASSERT_EQ(b.NumTablas(), 1);
    EXPECT_EQ(b.LineaLista(0).rfind("Tab. X-Z", 0), 0u) << b.LineaLista(0);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 1u);
    EXPECT_EQ(p_.Shell().Ventanas()[0].clase, "TformTablaGenFil");
    EXPECT_EQ(p_.Shell().Ventanas()[0].titulo.rfind("Tab. X-Z", 0), 0u);
    // The window's opener takes the table itself.
    EXPECT_NE(dynamic_cast<TTabGenFil*>(p_.Shell().Ventanas()[0].resultado), nullptr);
    p_.Shell().Limpiar();
}

}  // namespace
