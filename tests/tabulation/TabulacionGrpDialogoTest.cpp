// The group tabulation dialog's definition text written, read back and
// refused, with the within-group statistic of each entry kept in its " I="
// line; and the dialog's accept work headless: its checks in order, the
// tables equal to those the engines build directly, kind 4 over given bases,
// the calculation-group copies, and the macro step and history entry.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "CarpetaPrueba.h"
#include "ResumenEntradas.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"
#include "tabulation/AceptarTabulacionGrp.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/TabGrpEstCel.h"
#include "tabulation/TabulacionGrp.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// Eight members of three households, interleaved; A and B coded, X and GASTO
// metric, NOMBRE a text.
class TabulaGrp : public ::testing::Test {
protected:
    // The variables are created in the order of the record columns, which gives them the indexes 0
    // to 5. The expected summaries of the reading test rely on this: 2 is B, 3 is X and 4 is
    // GASTO.
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        x_ = p_.Variable("X", 3);
        gasto_ = p_.Variable("GASTO", 3);
        nombre_ = p_.Variable("NOMBRE", 5);
        // The three households alternate record by record, so the engine has to collect their
        // members from all over the study.
        p_.Registros({{"H1", "1", "1", "10", "4", "Ana"},
                      {"H2", "2", "1", "1", "3", "Eva"},
                      {"H3", "1", "2", "5", "8", "Luz"},
                      {"H1", "1", "2", "20", "6", "Ana"},
                      {"H2", "2", "2", "2", "1", "Eva"},
                      {"H3", "1", "1", "7", "2", "Ana"},
                      {"H1", "2", "2", "60", "5", "Luz"},
                      {"H2", "2", "1", "3", "9", "Eva"}});
        // These variables have no codes, and with the mark left on, the accept would stop at them
        // with the notice that the variable is not coded.
        for (int v : {x_, gasto_, nombre_}) p_.V(v).NoProcesarNoCod = false;
        // SOLO is the study's first base, so it shows as 0 in the entry summaries.
        solo_ = p_.Base("SOLO", "A=1");
    }
    // Macro recording and the calculation-group setting are held outside the fixture. Resetting
    // them here also covers tests that an ASSERT ends early, which would otherwise pass their
    // state on to the next one.
    void TearDown() override {
        TMacro::DetenerGrabacion();
        FijarGruposCalculoUni(false);
    }
    // Turns each recorded notice into one line, "E:title|text" for an error and "I:title|text" for
    // the other kinds, so that a test can compare kind, title, text and order in one go. The
    // const_cast is there because the method is const and calls Shell() on a member.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : const_cast<EstudioPrueba&>(p_).Shell().Avisos())
            r.push_back((a.tipo == TipoAviso::Error ? "E:" : "I:") + a.titulo + "|" + a.texto);
        return r;
    }
    // Item.Tipo carries the entry's within-group statistic: -1 is none, and the captions tested
    // below show 1 as mean, 2 as maximum and 3 as minimum. A base of -1 is the total base.
    TEntradaTabula Entrada(int v, std::initializer_list<int> bases = {-1}, std::initializer_list<int> est = {},
                           int tipo = -1, bool salto = false) {
        TEntradaTabula e = p_.Entrada(v, bases, est);
        e.Item.Tipo = tipo;
        e.Item.Salto = salto;
        return e;
    }
    // A cell entry starts from EntradaCeldaGrupo and not from the study's ordinary entry; its
    // statistics are then added one by one.
    TEntradaTabula Celda(int v, std::initializer_list<int> est, int tipo = -1) {
        TEntradaTabula e = EntradaCeldaGrupo(v);
        for (int s : est) e.Item.Estadisticos.Anadir(s);
        e.Item.Tipo = tipo;
        return e;
    }
    // Intra means of X by A over the households.
    TDefinicionTabulacionGrp Definicion(int tipo = kTabulaEstadisticos) {
        // The common starting point of the accept tests. It passes every check as it stands, so a
        // test changes just the detail it is about.
        TDefinicionTabulacionGrp d(tipo);
        d.VariableGrupo = "HOGAR";
        d.Columnas = {Entrada(a_)};
        d.Filas = {Entrada(x_, {-1}, {kEntradaMedia, kEntradaMaximo}, 1)};
        d.ActualizarTextos();
        return d;
    }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    int hogar_ = 0, a_ = 0, b_ = 0, x_ = 0, gasto_ = 0, nombre_ = 0, solo_ = 0;
};

// Lists the within-group statistic of each entry, since ResumenEntradas shows variable, bases and
// statistics but not this value. Two entries with 1 and -1 give "1 -1 ".
std::string Intras(const TListaTabula& lista) {
    std::string s;
    for (const TEntradaTabula& e : lista) s += std::to_string(e.Item.Tipo) + " ";
    return s;
}

TEST_F(TabulaGrp, TheTextIsWrittenLineByLineWithEachEntrysWithinGroupStatistic) {
    TDefinicionTabulacionGrp d(kTabulaEstadisticos);
    // The leading blank must reach the text unchanged; it is the accept that copes with blanks and
    // lower case.
    d.VariableGrupo = " hogar";
    d.SeleccionGrupo = "X>5";
    d.Intra = 1;
    d.MetodoFrecuencias = 1;
    d.Cabecera = {"Hogares"};
    // Alignments are written one higher than they are held, so this 1 appears as the 2 after
    // "Hogares".
    d.AlinCabecera = 1;
    // In the text, base -1 becomes the line BASE TOTAL and the page break the line *SALTPAG.
    d.Columnas = {Entrada(a_, {solo_, -1}, {}, -1, true)};
    d.Filas = {Entrada(x_, {-1}, {2, 3}, 1), Entrada(b_)};
    // Cell entries write no base line, and without statistics they write neither E= nor I=, so X
    // leaves its name alone.
    d.Celdas = {Celda(gasto_, {2}, 2), Celda(x_, {})};
    EXPECT_EQ(d.Texto(),
              "Tabulación grupos\nestadísticos\n\n hogar\nX>5\n1\n1\n0\n\nTextos tablas\n1\nHogares\n2\n0\n3\n\n"
              "Variables de columnas\nA\n SOLO\n BASE TOTAL\n*SALTPAG\n\n"
              "Variables de filas\nX\n E=2;3\n I=1\n BASE TOTAL\nB\n BASE TOTAL\n\n"
              "Variables de celdas\nGASTO\n E=2\n I=2\nX\n");
}

TEST_F(TabulaGrp, EveryKindReadsBackWhatItWroteWithinGroupStatisticsIncluded) {
    // The settings vary with the kind so that neighbouring fields do not share one value
    // throughout: kind 3, for example, writes within-group statistic 3, frequency method 1 and
    // statistics method 0.
    for (int tipo = 0; tipo < 5; ++tipo) {
        TDefinicionTabulacionGrp d(tipo);
        d.VariableGrupo = "HOGAR";
        d.SeleccionGrupo = tipo % 2 ? "" : "GASTO>2";
        d.Intra = tipo % 4;
        d.MetodoFrecuencias = tipo % 2;
        d.MetodoEstadisticos = (tipo + 1) % 2;
        // The empty second line of the footer must survive the round trip as well.
        d.Pie = {"Fuente", ""};
        d.AlinPie = tipo % 3;
        d.Columnas = {Entrada(a_, {solo_}, {}, -1, true), Entrada(x_, {-1}, {}, 3)};
        d.Filas = {Entrada(b_, {solo_}), Entrada(x_, {-1}, {}, 0, true)};
        // Rows with statistics are added for kinds 3 and 4, and cell entries for kind 4 alone.
        if (tipo >= 3) d.Filas.push_back(Entrada(gasto_, {-1}, {2, 12}));
        if (tipo == 4) d.Celdas = {Celda(gasto_, {1, 2}, 1), Celda(x_, {5})};
        const std::string fichero = carpeta_.Ruta("g" + std::to_string(tipo) + ".txt");
        ASSERT_TRUE(d.GuardarDefinicion(fichero));

        TDefinicionTabulacionGrp leida(tipo);
        // The reading definition starts with a row of its own and a changed row order. The row
        // must be replaced by those of the file, while the order, which the file does not hold,
        // must stay.
        leida.Filas = {Entrada(a_)};
        leida.OrdenVariableBase = false;
        ASSERT_TRUE(leida.LeerDefinicion(fichero)) << tipo;
        EXPECT_EQ(leida.Texto(), d.Texto()) << tipo;
        EXPECT_EQ(ResumenEntradas(leida.Filas), ResumenEntradas(d.Filas)) << tipo;
        // The summaries compared above do not show the within-group statistic, so it is compared
        // separately for all three lists.
        EXPECT_EQ(Intras(leida.Filas) + Intras(leida.Columnas) + Intras(leida.Celdas),
                  Intras(d.Filas) + Intras(d.Columnas) + Intras(d.Celdas))
            << tipo;
        EXPECT_FALSE(leida.OrdenVariableBase) << "the row order is not in the text";
    }
    EXPECT_TRUE(Avisos().empty()) << ::testing::PrintToString(Avisos());
}

TEST_F(TabulaGrp, CaptionsCarryTheMarkersAndReadStatisticsCloseTheOtherLists) {
    TDefinicionTabulacionGrp d(kTabulaEstadisticos);
    // One row with every marker at once fixes their order in the caption: base, statistics,
    // within-group statistic, page break.
    d.Filas = {Entrada(x_, {solo_}, {2}, 2, true)};
    d.Celdas = {Celda(gasto_, {}, 3)};
    TDefinicionTabulacionGrp leida(kTabulaEstadisticos);
    ASSERT_TRUE(leida.LeerTextoDefinicion(d.Texto(), "t.txt"));
    ASSERT_EQ(leida.Filas.size(), 1u);
    EXPECT_EQ(leida.Filas[0].Texto, "X  (Base)  (Estad)  (Máximo)  (Salto)");
    ASSERT_EQ(leida.Celdas.size(), 1u);
    EXPECT_EQ(leida.Celdas[0].Texto, "GASTO  (Mínimo)");
    // Reading applies the same rule as editing the lists: statistics on the rows close columns and
    // cells and leave the rows open.
    EXPECT_FALSE(leida.Activo[kGrpColumnas]);
    EXPECT_FALSE(leida.Activo[kGrpCeldas]);
    EXPECT_TRUE(leida.Activo[kGrpFilas]);
}

// A text in pieces: the lines up to the sections, then the three sections.
std::string TextoCon(const std::string& tipo, const std::string& columnas, const std::string& filas,
                     const std::string& celdas = "", const std::string& grupo = "HOGAR\n\n0\n0\n0") {
    // The sections are passed without a final line break, which is added here. The default group
    // part gives HOGAR, no condition, and 0 for the within-group statistic and both methods.
    return "Tabulación grupos\n" + tipo + "\n\n" + grupo + "\n\nTextos tablas\n0\n1\n0\n3\n\nVariables de columnas\n" +
           columnas + "\nVariables de filas\n" + filas + "\nVariables de celdas\n" + celdas;
}

// One text to read with all that is expected of it. The rows and statistics are compared even when
// the text is refused, because a reading that fails late keeps the entries it already had.
struct CasoLectura {
    const char* nombre;
    int tipo;
    std::string texto;
    bool leido;
    std::string filas;  // ResumenEntradas of the rows read
    std::string intras;  // Tipo of every column, row and cell entry read
    std::vector<std::string> avisos;
};

TEST_F(TabulaGrp, TheReaderRefusesOtherKindsAndKeepsWhatItCan) {
    const std::string rechazo = "E:Tabulación general|El archivo t.txt no contiene información de tabulación";
    // An expected row such as "3[-1,][2,] " reads as variable 3 (X), the total base and statistic
    // 2. In "2[0,][] " the 0 is the base SOLO.
    const std::vector<CasoLectura> casos = {
        {"a text of kind 2 in the dialog of kind 3", 3, TextoCon("frecuencias", "A", "B"), false, "", "",
         {"E:Tabulación general|El archivo t.txt no contiene información de estadísticos"}},
        {"the older kind names are refused", 2, TextoCon("Tab. frecuencias", "A", "B"), false, "", "",
         {"E:Tabulación básica|El archivo t.txt no contiene información de frecuencias"}},
        {"the tabulation's own text", 3, "Tabulación nueva\nestadísticos\n", false, "", "", {rechazo}},
        {"an older text without I lines: no within-group statistic", 3,
         TextoCon("estadísticos", "A", "X\n E=2\nB"), true, "3[-1,][2,] 2[-1,][] ", "-1 -1 -1 ", {}},
        {"an I line out of range keeps none; a non-numeric one too", 3,
         TextoCon("estadísticos", "A\n I=7", "X\n I=x\nGASTO\n I=3"), true, "3[-1,][] 4[-1,][] ", "-1 -1 3 ", {}},
        {"statistics of a category with class marks are not read", 3,
         TextoCon("estadísticos", "A", "B\n E=2\nX\n E=2;9"), true, "2[-1,][] 3[-1,][2,9,] ", "-1 -1 -1 ", {}},
        {"a code no row takes is named", 3, TextoCon("estadísticos", "A", "X\n E=2;30"), true, "3[-1,][2,] ",
         "-1 -1 ", {"I:Tabulación general|El código de estadístico no es válido 30 X"}},
        {"unknown variables and bases are named and skipped", 3,
         TextoCon("estadísticos", "A\n VIEJA", "PESO\n SOLO\nB\n SOLO", "EDAD\n E=2\nGASTO\n E=12;2"), true,
         "2[0,][] ", "-1 -1 -1 ",
         {"E:Tabulación general|No se ha encontrado la base VIEJA",
          "I:Tabulación general|No se encuentra la variable de fila PESO",
          "I:Tabulación general|No se encuentra la variable de celda EDAD",
          "I:Tabulación general|El código de estadístico no es válido 12 GASTO"}},
        {"a variable named twice gives two entries", 2, TextoCon("frecuencias", "A", "B\nB"), true,
         "2[-1,][] 2[-1,][] ", "-1 -1 -1 ", {}},
        {"a method that is no number", 3, TextoCon("estadísticos", "A", "B", "", "HOGAR\n\n0\nuno\n0"), false, "",
         "", {rechazo}},
        {"no column section", 3,
         "Tabulación grupos\nestadísticos\n\nHOGAR\n\n0\n0\n0\n\nTextos tablas\n0\n1\n0\n3\nVariables de filas\nB\n",
         false, "", "", {"E:Tabulación general|No se encuentran las variables de columnas"}},
        {"the file ends in the rows", 3,
         "Tabulación grupos\nestadísticos\n\nHOGAR\n\n0\n0\n0\n\nTextos tablas\n0\n1\n0\n3\n"
         "Variables de columnas\nA\nVariables de filas\nB\n",
         false, "2[-1,][] ", "-1 -1 ", {"E:Tabulación general|No se encuentran las variables de celdas"}},
    };
    for (const CasoLectura& c : casos) {
        // The notices of the previous case are dropped, so that the comparison below sees those of
        // this one alone.
        p_.Shell().Limpiar();
        TDefinicionTabulacionGrp d(c.tipo);
        EXPECT_EQ(d.LeerTextoDefinicion(c.texto, "t.txt"), c.leido) << c.nombre;
        EXPECT_EQ(ResumenEntradas(d.Filas), c.filas) << c.nombre;
        EXPECT_EQ(Intras(d.Columnas) + Intras(d.Filas) + Intras(d.Celdas), c.intras) << c.nombre;
        // The whole list is compared, so an additional notice or a different order fails as well.
        EXPECT_EQ(Avisos(), c.avisos) << c.nombre;
    }
}

TEST_F(TabulaGrp, TheGroupingVariableAndConditionAreReadAsTyped) {
    TDefinicionTabulacionGrp d(kTabulaFrecuencias);
    ASSERT_TRUE(d.LeerTextoDefinicion(TextoCon("frecuencias", "A", "B", "", "NADIE\nX>1 Y GASTO<9\n3\n1\n1"), "t"));
    // Reading does not look the variable up in the study; a name that does not exist is refused
    // later, when the definition is accepted.
    EXPECT_EQ(d.VariableGrupo, "NADIE");
    EXPECT_EQ(d.SeleccionGrupo, "X>1 Y GASTO<9");
    EXPECT_EQ(d.Intra, 3);
    EXPECT_EQ(d.MetodoFrecuencias, 1);
    EXPECT_EQ(d.MetodoEstadisticos, 1);
}

// ---- the lists

TEST_F(TabulaGrp, WithinGroupStatisticsOnRowsCloseColumnsAndCellsUntilCleared) {
    TDefinicionTabulacionGrp d(kTabulaFrecuencias);
    d.AnadirVariables(kGrpColumnas, {a_}, false);
    d.AnadirVariables(kGrpFilas, {x_, b_}, false);
    d.AnadirVariables(kGrpCeldas, {gasto_}, false);
    // Positions refer to the list and not to the study: 1 is B, the second row.
    EXPECT_FALSE(d.AdmitenEstadisticos(kGrpFilas, {1}, true)) << "B has no class marks";
    EXPECT_EQ(Avisos().back(), "E:Tabulación básica|No se puede aplicar estadísticos sobre la Variable \"B\" por ser "
                               "de tipo Categoría y no tener Marcas de Clase.");
    // X is metric, so it can take statistics where B could not.
    ASSERT_TRUE(d.AdmitenEstadisticos(kGrpFilas, {0}, true));
    d.AsignarIntra(kGrpFilas, {0}, 1);
    EXPECT_EQ(d.Filas[0].Texto, "X  (Media)");
    EXPECT_FALSE(d.Activo[kGrpColumnas]);
    EXPECT_FALSE(d.Activo[kGrpCeldas]);
    EXPECT_TRUE(d.Celdas.empty()) << "the cell list is emptied";
    // While the cell list is closed, adding to it gives back an empty result.
    EXPECT_TRUE(d.AnadirVariables(kGrpCeldas, {gasto_}, false).empty());
    // Assigning -1 clears the within-group statistic, and with it the reason for keeping the other
    // two lists closed.
    d.AsignarIntra(kGrpFilas, {0}, -1);
    EXPECT_TRUE(d.Activo[kGrpColumnas]);
    EXPECT_TRUE(d.Activo[kGrpCeldas]);

    d.AsignarEstadisticos(kGrpColumnas, {0}, TIntegerList{});
    // The entry is put straight into the list, because what follows is about statistics on columns
    // and not about adding variables.
    d.Columnas.push_back(Entrada(x_));
    // The list is built in a lambda called on the spot, since it is filled through Anadir.
    d.AsignarEstadisticos(kGrpColumnas, {1}, [] {
        TIntegerList l;
        l.Anadir(kEntradaMedia);
        return l;
    }());
    EXPECT_FALSE(d.Activo[kGrpFilas]);
    d.Quitar(kGrpColumnas, {1});
    EXPECT_TRUE(d.Activo[kGrpFilas]) << "the last column with statistics went";
    EXPECT_TRUE(d.Activo[kGrpCeldas]);
}

// ---- the accept

struct CasoParada {
    // One way to stop the accept: preparar spoils a valid definition or the study, and aviso is
    // the single notice expected for it.
    const char* nombre;
    std::function<void(TDefinicionTabulacionGrp&, EstudioPrueba&)> preparar;
    std::string aviso;
};

TEST_F(TabulaGrp, TheChecksStopInTheirOrderAndLeaveDefinitionAndStudyAsTheyWere) {
    // The first case also has no rows and no selected record, yet only the grouping variable is
    // reported, which shows that this check comes before the other two.
    const std::vector<CasoParada> casos = {
        {"no such grouping variable, before everything else",
         [](TDefinicionTabulacionGrp& d, EstudioPrueba& p) {
             d.VariableGrupo = "HOGARES";
             d.Filas.clear();
             p.Seleccionar("A=9");
         },
         "E:Tabulación general|Debe definir variables de grupos correctas"},
        {"kind 4 without columns",
         [](TDefinicionTabulacionGrp& d, EstudioPrueba&) {
             d.Tipo = 4;
             d.Columnas.clear();
         },
         "E:Tabulación general|Debe definir variables en columnas"},
        {"no rows", [](TDefinicionTabulacionGrp& d, EstudioPrueba&) { d.Filas.clear(); },
         "E:Tabulación general|Debe definir variables en filas"},
        {"an arithmetic group condition",
         [](TDefinicionTabulacionGrp& d, EstudioPrueba&) { d.SeleccionGrupo = "X+1"; },
         "E:Expresión lógica|La expresión lógica no es correcta"},
        {"a group condition that does not compile",
         [](TDefinicionTabulacionGrp& d, EstudioPrueba&) { d.SeleccionGrupo = "X>"; },
         "E:Expresión lógica|La expresión lógica no es correcta"},
        {"no selected record", [](TDefinicionTabulacionGrp&, EstudioPrueba& p) { p.Seleccionar("A=9"); },
         "E:Tabulación general|No hay registros de datos seleccionados. Debe cambiar la selección de datos para "
         "tabular"},
        {"an uncoded variable that must not be processed",
         [this](TDefinicionTabulacionGrp& d, EstudioPrueba& p) {
             // The mark is switched on for this case alone; the loop switches it off again before
             // each case.
             p.V(gasto_).NoProcesarNoCod = true;
             d.Filas.push_back(Entrada(gasto_));
         },
         "E:Tabulación general|La variable \"GASTO\" no está codificada"},
        {"kind 4 without cells", [](TDefinicionTabulacionGrp& d, EstudioPrueba&) { d.Tipo = 4; },
         "E:Tabulación estadísticos en celda|No hay variables en celdas"},
        {"kind 4 with a cell without statistics",
         [this](TDefinicionTabulacionGrp& d, EstudioPrueba&) {
             d.Tipo = 4;
             // The second cell has a within-group statistic but no ordinary one, and that is not
             // enough for kind 4.
             d.Celdas = {Celda(gasto_, {2}), Celda(x_, {}, 1)};
         },
         "E:Tabulación estadísticos en celda|La variable X de celda\rno tiene estadísticos asociados"},
        {"a correlation on one cell variable",
         [this](TDefinicionTabulacionGrp& d, EstudioPrueba&) { d.Celdas = {Celda(gasto_, {2, 10})}; },
         "E:Tabulación general|El estadístico del Coeficiente de Correlación debe aplicarse al menos a dos "
         "variables"},
    };
    // Recording runs through all the cases, so that a step written by any stopped accept would be
    // found in the file at the end.
    ASSERT_TRUE(TMacro::IniciarGrabacion(carpeta_.Ruta("m.mac")));
    for (const CasoParada& c : casos) {
        p_.Shell().Limpiar();
        // The cases share one study, so the selection and the mark on GASTO that a case may have
        // changed are restored before the next.
        p_.Seleccionar("");
        p_.V(gasto_).NoProcesarNoCod = false;
        TDefinicionTabulacionGrp d = Definicion();
        c.preparar(d, p_);
        // The text is taken after preparar, so the comparison shows what the accept changed and
        // not what the case did.
        const std::string antes = d.Texto();
        const int variables = NumVariables(), bases = NumBases();
        TAceptacionTabulaGrp a(d);
        int tablas = 0;
        // Both destinations count, so a table of either sort delivered by a stopped accept would
        // show.
        a.Destino = [&](std::unique_ptr<TTabulacion>) { ++tablas; };
        a.DestinoCeldas = [&](std::unique_ptr<TTabulaEstCel>) { ++tablas; };
        EXPECT_FALSE(a.Aceptar()) << c.nombre;
        EXPECT_EQ(tablas, 0) << c.nombre;
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.aviso}) << c.nombre;
        // The flag has to be set for the two faults in the group condition and stay off for the
        // others.
        EXPECT_EQ(a.CondicionIncorrecta(), c.aviso.find("Expresión lógica|") != std::string::npos) << c.nombre;
        EXPECT_EQ(d.Texto(), antes) << c.nombre;
        EXPECT_EQ(NumVariables(), variables) << c.nombre;
        EXPECT_EQ(NumBases(), bases) << c.nombre;
    }
    // Recording is stopped before the macro file is read back.
    TMacro::DetenerGrabacion();
    std::string macro;
    files::ReadWholeFile(carpeta_.Ruta("m.mac"), macro);
    EXPECT_EQ(macro.find("tabgrp"), std::string::npos) << "a stopped accept records no step";
}

TEST_F(TabulaGrp, TheTableIsTheOneTheEngineBuildsDirectly) {
    TDefinicionTabulacionGrp d = Definicion();
    // Blanks and lower case must not keep the accept from finding HOGAR.
    d.VariableGrupo = " hogar ";
    d.SeleccionGrupo = "X>15";
    // Method 1 turns Estadisticos1 off in the direct call below, while the frequency method left
    // at 0 keeps Frecuencias1 on.
    d.MetodoEstadisticos = 1;
    d.OrdenVariableBase = false;
    TAceptacionTabulaGrp a(d);
    std::string volcado, titulo;
    // The table belongs to the callback and is destroyed when it returns, so its dump and title
    // are copied out here.
    a.Destino = [&](std::unique_ptr<TTabulacion> t) {
        volcado = VolcadoTabulacion(*t);
        titulo = t->Titulo;
    };
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    ASSERT_FALSE(volcado.empty());

    TTabulacionGrp directa;
    // The mode is set before DefinirGrupos, as the table is built in that call.
    directa.ModoTabulacion = kTabulaEstadisticos;
    // The false after the group name is OrdenVariableBase; the other tests leave the definition's
    // default and pass true.
    ASSERT_TRUE(directa.DefinirGrupos(d.Columnas, d.Filas, {.Estadisticos1 = false, .Frecuencias1 = true}, "X>15",
                                      "HOGAR", false, -1, 0));
    EXPECT_EQ(volcado, VolcadoTabulacion(directa));
    EXPECT_EQ(titulo, directa.Titulo);
    EXPECT_NE(titulo.find("HOGAR"), std::string::npos) << "the title names the study's variable: " << titulo;
}

TEST_F(TabulaGrp, CellEntriesOfTheOtherKindsMakeTheGroupTableWithStatisticsInCells) {
    // The kind says frequencies, but it is the cell entries that send the table to DestinoCeldas.
    TDefinicionTabulacionGrp d(kTabulaFrecuencias);
    d.VariableGrupo = "HOGAR";
    // The definition's general within-group statistic reaches the engine as the last argument of
    // CalcularGrupos.
    d.Intra = 2;
    d.Columnas = {Entrada(a_)};
    d.Filas = {Entrada(b_)};
    d.Celdas = {Celda(x_, {kEntradaMedia, kEntradaSuma}), Celda(gasto_, {kEntradaMaximo})};
    TAceptacionTabulaGrp a(d);
    std::unique_ptr<TTabulaEstCel> tabla;
    a.Destino = [](std::unique_ptr<TTabulacion>) { ADD_FAILURE() << "not a general table"; };
    a.DestinoCeldas = [&](std::unique_ptr<TTabulaEstCel> t) { tabla = std::move(t); };
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    ASSERT_TRUE(tabla);

    TTabGrpEstCel directa;
    TListaCeldasTabula celdas(2);
    // Each list holds the variable first and then its statistics. The int{} makes all the values
    // one type, which the braced list of the loop needs.
    for (int v : {x_, int{kEntradaMedia}, int{kEntradaSuma}}) celdas[0].Anadir(v);
    for (int v : {gasto_, int{kEntradaMaximo}}) celdas[1].Anadir(v);
    ASSERT_TRUE(directa.CalcularGrupos(d.Columnas, d.Filas, celdas, -1, 0, true, "HOGAR", "", 2));
    ByteWriter deAceptar, aMano;
    tabla->EscribirCuerpo(deAceptar);
    directa.EscribirCuerpo(aMano);
    // Equal bodies mean that layout, options and stored values agree byte for byte.
    EXPECT_EQ(deAceptar.Take(), aMano.Take());
    EXPECT_EQ(tabla->Titulo, directa.Titulo);
}

TEST_F(TabulaGrp, KindFourIsAStatisticsTableOfTheCellVariablesKeepingTheirWithinGroupStatistic) {
    TDefinicionTabulacionGrp d(kTabulaEstadisticosCeldas);
    d.VariableGrupo = "HOGAR";
    d.Columnas = {Entrada(a_)};
    d.Filas = {Entrada(b_)};
    d.Celdas = {Celda(x_, {kEntradaMedia}, 1), Celda(gasto_, {kEntradaSuma}, 1)};
    // Counted before the accept, so that variables or bases it adds for its own use and does not
    // remove would show at the end.
    const int variables = NumVariables(), bases = NumBases();
    TAceptacionTabulaGrp a(d);
    std::unique_ptr<TTabulacion> tabla;
    a.Destino = [&](std::unique_ptr<TTabulacion> t) { tabla = std::move(t); };
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->ModoTabulacion, kTabulaEstadisticosCeldas);

    // Repeats by hand the step in which kind 4 turns its cell variables into columns over bases of
    // their own.
    TablaCeldasNueva nueva = ConvertirCeldasNueva(d.Columnas, CeldasDeEntradas(d.Celdas));
    // Both cells carry the within-group mean, so every converted column gets the same 1.
    for (TEntradaTabula& e : nueva.Columnas) e.Item.Tipo = 1;
    TTabulacionGrp directa;
    directa.ModoTabulacion = kTabulaEstadisticosCeldas;
    // The converted columns refer to these bases, so the table needs them before DefinirGrupos.
    directa.BasesDadas = nueva.Bases;
    ASSERT_TRUE(directa.DefinirGrupos(nueva.Columnas, d.Filas, {}, "", "HOGAR", true, -1, 0));
    EXPECT_EQ(VolcadoTabulacion(*tabla), VolcadoTabulacion(directa));
    // The counterpart without within-group statistics must differ; otherwise the equality above
    // would also hold if the accept lost them.
    TTabulacionGrp sinIntra;
    sinIntra.ModoTabulacion = kTabulaEstadisticosCeldas;
    sinIntra.BasesDadas = nueva.Bases;
    for (TEntradaTabula& e : nueva.Columnas) e.Item.Tipo = -1;
    ASSERT_TRUE(sinIntra.DefinirGrupos(nueva.Columnas, d.Filas, {}, "", "HOGAR", true, -1, 0));
    EXPECT_NE(VolcadoTabulacion(*tabla), VolcadoTabulacion(sinIntra)) << "the columns carry the cells' statistic";
    EXPECT_EQ(NumVariables(), variables) << "no TOTAL variable is left";
    EXPECT_EQ(NumBases(), bases) << "no temporary base is left";
    EXPECT_EQ(d.Celdas.size(), 2u) << "the dialog's lists stay as the user made them";
}

TEST_F(TabulaGrp, CalculationGroupRunsCopyTheRowsWithTheirWithinGroupStatisticAndNoPageBreak) {
    TDefinicionTabulacionGrp d = Definicion();
    // The page break is set so that the test can show it missing from the tables and still present
    // in the dialog's rows.
    d.Filas[0].Item.Salto = true;
    p_.V(b_).EnGrupoCalculo = true;
    // The runs need both this setting and a variable marked for the calculation group, here B with
    // its two codes.
    FijarGruposCalculoUni(true);
    TAceptacionTabulaGrp a(d);
    std::vector<std::string> tablas;
    a.Destino = [&](std::unique_ptr<TTabulacion> t) {
        EXPECT_FALSE(t->BloqueFil(0)->Salto);
        tablas.push_back(VolcadoTabulacion(*t));
    };
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    ASSERT_EQ(tablas.size(), 2u) << "one table per code of B";
    TTabulacionGrp directa;
    directa.ModoTabulacion = kTabulaEstadisticos;
    // The last arguments are the calculation-group variable and the position of its code from 0,
    // so 1 is the second code of B and matches tablas[1].
    ASSERT_TRUE(directa.DefinirGrupos(d.Columnas, CopiarFilasTabula(d.Filas), {}, "", "HOGAR", true, b_, 1));
    EXPECT_EQ(tablas[1], VolcadoTabulacion(directa));
    // The same run without the within-group mean has to give another table, which makes the
    // equality above meaningful.
    TListaTabula sinIntra = CopiarFilasTabula(d.Filas);
    sinIntra[0].Item.Tipo = -1;
    TTabulacionGrp otra;
    otra.ModoTabulacion = kTabulaEstadisticos;
    ASSERT_TRUE(otra.DefinirGrupos(d.Columnas, sinIntra, {}, "", "HOGAR", true, b_, 1));
    EXPECT_NE(tablas[1], VolcadoTabulacion(otra)) << "the copies keep the within-group mean";
    EXPECT_TRUE(d.Filas[0].Item.Salto) << "the dialog's rows keep their page break";
}

TEST_F(TabulaGrp, UncodedMetricVariablesGetAnOpenEndedValidCasesCodeUntilTheDialogCloses) {
    p_.V(gasto_).CalEstNoCod = true;
    TDefinicionTabulacionGrp d = Definicion();
    // GASTO has no codes, so as a column it depends on the code that the accept adds for valid
    // cases.
    d.Columnas = {Entrada(gasto_)};
    {
        // The inner block sets the life of the accept object: the added code is there while it
        // exists and is gone once it is destroyed.
        TAceptacionTabulaGrp a(d);
        a.Destino = [](std::unique_ptr<TTabulacion>) {};
        ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
        ASSERT_EQ(p_.V(gasto_).NumCodigos(), 1);
        EXPECT_EQ(p_.V(gasto_).DefinicionCodigo(0), DefinicionCasosValidos());
        // The definition must not close the range with a large number, or higher values would fall
        // out of the valid cases.
        EXPECT_EQ(DefinicionCasosValidos().find("9999999"), std::string::npos);
    }
    EXPECT_EQ(p_.V(gasto_).NumCodigos(), 0);
}

TEST_F(TabulaGrp, GroupsThatCannotBeFoundLeaveNoTableNoStepAndTheSelection) {
    // Added after the records and never filled, this variable has no text to form a group from.
    const int vacia = p_.Variable("VACIA", 5);
    // One record is left out by hand, so that a selection changed by the search for groups and not
    // restored would show.
    p_.E().MarcarSeleccionado(2, false);
    p_.E().RecontarSeleccionados();
    ASSERT_TRUE(TMacro::IniciarGrabacion(carpeta_.Ruta("m.mac")));
    TDefinicionTabulacionGrp d = Definicion();
    d.VariableGrupo = p_.V(vacia).Nombre();
    TAceptacionTabulaGrp a(d);
    int tablas = 0;
    a.Destino = [&](std::unique_ptr<TTabulacion>) { ++tablas; };
    // The result is true although no table was made: false is for the checks that keep the dialog
    // open.
    EXPECT_TRUE(a.Aceptar()) << "the engine told the user; the dialog closes";
    EXPECT_EQ(tablas, 0);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"I:Tab. grupos|No hay grupos con elementos"});
    TMacro::DetenerGrabacion();
    std::string macro;
    files::ReadWholeFile(carpeta_.Ruta("m.mac"), macro);
    EXPECT_EQ(macro.find("tabgrp"), std::string::npos);
    EXPECT_FALSE(p_.E().RegistroSeleccionado(2));
    // Eight records less the one left out above.
    EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), 7);
}

TEST_F(TabulaGrp, AnAcceptedTableIsRecordedAsAMacroStepAndAHistoryEntryOfItsKind) {
    THistorico historico(carpeta_.Ruta("hist"), carpeta_.Ruta("almacen"));
    // The history is installed for the length of this test, so the accept writes its entry there
    // and not in another one.
    HistoricoInstalado instalado(historico);
    ASSERT_TRUE(TMacro::IniciarGrabacion(carpeta_.Ruta("m.mac")));
    TDefinicionTabulacionGrp d(kTabulaEstadisticosCeldas);
    d.VariableGrupo = "HOGAR";
    d.Columnas = {Entrada(a_)};
    d.Filas = {Entrada(b_)};
    d.Celdas = {Celda(x_, {kEntradaMedia}, 1)};
    TAceptacionTabulaGrp a(d);
    // The table itself is not needed here and is destroyed at once; the test looks at what the
    // accept records.
    a.Destino = [](std::unique_ptr<TTabulacion>) {};
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    TMacro::DetenerGrabacion();
    // The access to the first entry below needs it to exist, and a second entry for one accept
    // would be wrong too.
    ASSERT_EQ(historico.Acciones().size(), 1u);
    const AccionHistorico& accion = historico.Acciones()[0];
    EXPECT_EQ(accion.codigo, 47);
    EXPECT_EQ(accion.titulo, "Tabulación estadísticos en celda por grupos");
    std::string guardado, macro;
    ASSERT_TRUE(files::ReadWholeFile(accion.fichero, guardado));
    EXPECT_EQ(guardado, d.Texto()) << "the text as accepted, kind and cells included";
    ASSERT_TRUE(files::ReadWholeFile(carpeta_.Ruta("m.mac"), macro));
    EXPECT_NE(macro.find("<MACRO tabgrp"), std::string::npos);
    // The macro step carries the cell section with its statistic and its within-group line, which
    // is what replaying it needs to give the same table.
    EXPECT_NE(macro.find("Variables de celdas\nX\n E=2\n I=1"), std::string::npos);
}

}  // namespace
