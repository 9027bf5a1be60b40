// The tabulation dialog's definition text written, read back and merged, with
// what the reader skips and reports; and the dialog's accept work headless:
// its checks in order, the temporary codes, the tables per combination or
// code, "Nueva" cell tables, and the macro step and history entry.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/EstudioPrueba.h"
#include "CarpetaPrueba.h"
#include "ResumenEntradas.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// Fixture for all the tests: a small study of five records, built again for each test. Variables
// are numbered in order of creation, so SEXO is 0, ZONA 1, EDAD 2, GASTO 3 and NOMBRE 4, and the
// bases HOMBRES 0 and JOVENES 1. The expected summaries spell out these numbers, so adding or
// reordering a variable or base here changes many expectations below.
class Tabula : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        zona_ = p_.Variable("ZONA", 1, {{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}});
        // EDAD, GASTO and NOMBRE are created without codes. The tests of uncoded variables and of
        // temporary codes depend on that.
        edad_ = p_.Variable("EDAD", 3);
        gasto_ = p_.Variable("GASTO", 3);
        nombre_ = p_.Variable("NOMBRE", 5);
        // One row per record, in the order SEXO, ZONA, EDAD, GASTO, NOMBRE. The totals and
        // distinct values expected below come from here: five records, three different names, two
        // records of ZONA 1.
        p_.Registros({{"1", "1", "20", "10", "Ana"},
                      {"2", "2", "35", "20", "Eva"},
                      {"2", "3", "50", "15", "Ana"},
                      {"1", "1", "41", "30", "Luz"},
                      {"1", "2", "28", "25", "Eva"}});
        hombres_ = p_.Base("HOMBRES", "SEXO=1");
        jovenes_ = p_.Base("JOVENES", "EDAD<30");
    }
    // Recording is not held by the fixture, and a failed ASSERT leaves a test before its own stop
    // call. Stopping here keeps the recording from running on into the next test.
    void TearDown() override { TMacro::DetenerGrabacion(); }
    std::string Ruta(const std::string& nombre) const { return carpeta_.Ruta(nombre); }
    std::string Escribir(const std::string& nombre, const std::string& texto) const {
        EXPECT_TRUE(files::WriteFileAtomically(Ruta(nombre), texto));
        return Ruta(nombre);
    }
    // Turns the notices recorded by the shell into comparable strings, "E:" for an error and "I:"
    // for the rest, then title, a bar and text. Order is kept, so a comparison also checks the
    // sequence.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell().Avisos())
            r.push_back((a.tipo == TipoAviso::Error ? "E:" : "I:") + a.titulo + "|" + a.texto);
        return r;
    }
    // The cast lets the const helper Avisos reach the recording shell through the study. The
    // result is const again, so this way gives read access only.
    const RecordingShell& shell() const { return const_cast<EstudioPrueba&>(p_).Shell(); }
    // By default an entry hangs from base -1, which is written as BASE TOTAL, and has no
    // statistics and no page break. Base numbers of 0 or more are bases of the study.
    TEntradaTabula Entrada(int v, std::initializer_list<int> bases = {-1}, std::initializer_list<int> est = {},
                           bool salto = false) {
        TEntradaTabula e = p_.Entrada(v, bases, est);
        e.Item.Salto = salto;
        return e;
    }
    static TEntradaCeldaTabula Celda(int v, std::initializer_list<int> est) {
        TEntradaCeldaTabula c;
        c.Variable = v;
        for (int s : est) c.Estadisticos.Anadir(s);
        return c;
    }
    static std::string Resumen(const TListaTabula& lista) { return ResumenEntradas(lista); }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    int sexo_ = 0, zona_ = 0, edad_ = 0, gasto_ = 0, nombre_ = 0, hombres_ = 0, jovenes_ = 0;
};

// Pins the exact layout. The header is its line count followed by that many lines, so an empty
// second line survives: "2", "Encuesta", "". Within an entry the statistics come first, then the
// bases, then the page break mark. A row or column without statistics has no E= line, while a cell
// variable writes an empty one.
TEST_F(Tabula, TheTextIsWrittenLineByLineAsTheDialogStands) {
    TDefinicionTabulacion d(kTabulaEstadisticos);
    // The row order is written inverted: false gives "1" and true gives "0".
    d.OrdenVariableBase = false;
    d.Cabecera = {"Encuesta", ""};
    // Alignment is written one higher than it is held, so 1 appears as "2" after the header lines.
    d.AlinCabecera = 1;
    d.Columnas = {Entrada(sexo_), Entrada(zona_, {hombres_, -1}, {}, true)};
    d.Filas = {Entrada(edad_, {-1}, {1, 2, 5})};
    d.Celdas = {Celda(gasto_, {})};
    EXPECT_EQ(d.Texto(),
              "Tabulación nueva\nestadísticos\n\n1\n\nTextos tablas\n2\nEncuesta\n\n2\n0\n3\n\n"
              "Variables de columnas\nSEXO\n BASE TOTAL\nZONA\n HOMBRES\n BASE TOTAL\n*SALTPAG\n\n"
              "Variables de filas\nEDAD\n E=1;2;5\n BASE TOTAL\n\nVariables de celdas\nGASTO\n E=\n");
}

// Round trip for kinds 0 to 4. Order, alignments and lists vary with the kind, so a field that is
// dropped or swapped shows up as a difference in at least one pass.
TEST_F(Tabula, EveryKindReadsBackWhatItWrote) {
    for (int tipo = 0; tipo < 5; ++tipo) {
        TDefinicionTabulacion d(tipo);
        d.OrdenVariableBase = tipo % 2 == 0;
        // Empty first and last lines and the blanks around the title must survive, so the reader
        // cannot trim header lines or skip empty ones. Kind 1 covers a header without lines.
        d.Cabecera = tipo == 1 ? std::vector<std::string>{} : std::vector<std::string>{"", "  Título  ", ""};
        d.Pie = {"Fuente: propia"};
        d.AlinCabecera = tipo % 3;
        d.AlinPie = (tipo + 1) % 3;
        d.Columnas = {Entrada(zona_, {jovenes_, hombres_}, {}, true), Entrada(sexo_)};
        // SEXO stands twice in the rows with different bases and page breaks, so entries cannot be
        // told apart by their variable alone.
        d.Filas = {Entrada(edad_, {-1}, tipo == 2 ? std::initializer_list<int>{} : std::initializer_list<int>{2, 25}),
                   Entrada(sexo_, {hombres_}, {}, true), Entrada(sexo_)};
        if (tipo == 4) d.Celdas = {Celda(gasto_, {2, 13}), Celda(edad_, {})};
        const std::string fichero = Ruta("def" + std::to_string(tipo) + ".txt");
        ASSERT_TRUE(d.GuardarDefinicion(fichero));

        TDefinicionTabulacion leida(tipo);
        // The column put here beforehand must be gone after reading: a definition replaces the
        // lists and does not add to them.
        leida.Columnas = {Entrada(gasto_)};
        ASSERT_TRUE(leida.LeerDefinicion(fichero)) << tipo;
        EXPECT_EQ(leida.Texto(), d.Texto()) << tipo;
        EXPECT_EQ(Resumen(leida.Filas), Resumen(d.Filas)) << tipo;
        EXPECT_EQ(leida.Cabecera, d.Cabecera) << tipo;
        EXPECT_EQ(leida.AlinPie, d.AlinPie) << tipo;
        EXPECT_EQ(leida.OrdenVariableBase, d.OrdenVariableBase) << tipo;
    }
    EXPECT_TRUE(Avisos().empty());
}

// Statistics may sit on one side only. The row read here has some, so the rows stay active for
// statistics while columns and cells are closed. A section without entries, like the columns here,
// is still a valid definition.
TEST_F(Tabula, ReadingCaptionsAndTheSidesWhoseStatisticsStayFree) {
    TDefinicionTabulacion d(kTabulaEstadisticos);
    d.Filas = {Entrada(edad_, {hombres_}, {2}, true)};
    TDefinicionTabulacion leida(kTabulaEstadisticos);
    ASSERT_TRUE(leida.LeerTextoDefinicion(d.Texto(), "t.txt"));
    ASSERT_EQ(leida.Filas.size(), 1u);
    // The caption made while reading does not show the page break yet, although the entry has it.
    // ActualizarTextos builds the captions again with all the marks.
    EXPECT_EQ(leida.Filas[0].Texto, "EDAD  (Base)  (Estad)");
    leida.ActualizarTextos();
    EXPECT_EQ(leida.Filas[0].Texto, "EDAD  (Base)  (Estad)  (Salto)");
    EXPECT_FALSE(leida.EstColActivo);
    EXPECT_FALSE(leida.EstCelActivo);
    EXPECT_TRUE(leida.EstFilActivo);
}

// A text in pieces: the lines up to the sections, then the three sections.
std::string TextoCon(const std::string& tipo, const std::string& columnas, const std::string& filas,
                     const std::string& celdas = "") {
    // The fixed lines mean row order "0", no header lines, header alignment 1, no foot lines and
    // foot alignment 3. The pieces are passed without a final newline, since the next section
    // title brings it. The cells title is present even with no cells, because the reader fails
    // without it.
    return "Tabulación nueva\n" + tipo + "\n\n0\n\nTextos tablas\n0\n1\n0\n3\n\nVariables de columnas\n" + columnas +
           "\nVariables de filas\n" + filas + "\nVariables de celdas\n" + celdas;
}

// One text for the reader with everything it should leave behind: the result, both lists and the
// notices. The lists are compared after a failed read too, since how much of the dialog has
// changed depends on where the reading stopped.
struct CasoLectura {
    const char* nombre;
    int tipo;
    std::string texto;
    bool leido;
    // Each entry reads as variable[bases][statistics], then S for a page break and a blank. So
    // "0[-1,][]S " is SEXO over the total base, without statistics, with a page break.
    std::string columnas;  // Resumen of the columns read
    std::string filas;
    std::vector<std::string> avisos;
};

// Unknown names and codes are skipped with a notice and the reading goes on, while a missing
// section or a bad order line ends it with false. With "E=1;13;25;x;2" the row keeps 1 and 25: 13
// is reported, x ends the list, and the 2 after it is not read.
TEST_F(Tabula, TheReaderKeepsWhatItCanAndNamesWhatItSkips) {
    const std::string rechazo = "E:Tabulación básica|El archivo t.txt no contiene información de tabulación";
    // An entry whose bases are all unknown falls back to -1, but one good base is enough to avoid
    // that: VIEJOS and HOMBRES give [0,]. The lines under an unknown variable go with it, so the
    // *SALTPAG of PESO does not reach SEXO, whose own page break comes from a bare "*".
    const std::vector<CasoLectura> casos = {
        {"older kind name", 2, TextoCon("Tab. frecuencias", "SEXO", "ZONA"), true, "0[-1,][] ", "1[-1,][] ", {}},
        {"other kind", 2, TextoCon("estadísticos", "SEXO", "ZONA"), false, "3[-1,][] ", "", {rechazo}},
        {"other file", 2, "Grupos de cálculo\nACT=TRUE\n", false, "3[-1,][] ", "", {rechazo}},
        {"variable the study lacks, its lines skipped", 2,
         TextoCon("frecuencias", "PESO\n HOMBRES\n*SALTPAG\nSEXO\n*", "ZONA"), true, "0[-1,][]S ", "1[-1,][] ",
         {"I:Tabulación básica|No se encuentra la variable de columna PESO"}},
        {"base that no longer exists", 2, TextoCon("frecuencias", "SEXO\n VIEJOS\n HOMBRES", "ZONA\n VIEJOS"), true,
         "0[0,][] ", "1[-1,][] ",
         {"E:Tabulación básica|No se ha encontrado la base VIEJOS",
          "E:Tabulación básica|No se ha encontrado la base VIEJOS"}},
        {"codes on a metric row; 13 is no code of a row; a letter stops them", 3,
         TextoCon("estadísticos", "SEXO", "EDAD\n E=1;13;25;x;2"), true, "0[-1,][] ", "2[-1,][1,25,] ",
         {"I:Tabulación general|El código de estadístico no es válido 13 EDAD"}},
        {"code out of range", 3, TextoCon("estadísticos", "SEXO", "EDAD\n E=2;99"), true, "0[-1,][] ",
         "2[-1,][2,] ", {"I:Tabulación general|El código de estadístico no es válido 99 EDAD"}},
        {"statistics of a text variable ignored", 3, TextoCon("estadísticos", "SEXO", "NOMBRE\n E=2"), true,
         "0[-1,][] ", "4[-1,][] ", {}},
        {"column statistics keep rows without", 3, TextoCon("estadísticos", "EDAD\n E=2", "GASTO\n E=2"), true,
         "2[-1,][2,] ", "3[-1,][] ", {}},
        {"a variable named twice gives two entries", 2, TextoCon("frecuencias", "SEXO\nSEXO", "ZONA"), true,
         "0[-1,][] 0[-1,][] ", "1[-1,][] ", {}},
        {"no column section", 2,
         "Tabulación nueva\nfrecuencias\n0\nTextos tablas\n0\n1\n0\n3\nVariables de filas\nZONA\n", false, "", "",
         {"E:Tabulación básica|No se encuentran las variables de columnas"}},
        {"file ends in the rows", 2,
         "Tabulación nueva\nfrecuencias\n0\nTextos tablas\n0\n1\n0\n3\nVariables de columnas\nSEXO\n"
         "Variables de filas\nZONA\n",
         false, "0[-1,][] ", "1[-1,][] ", {"E:Tabulación básica|No se encuentran las variables de celdas"}},
        {"row order that is no number", 2,
         "Tabulación nueva\nfrecuencias\nvb\nTextos tablas\n0\n1\n0\n3\nVariables de columnas\n", false, "", "",
         {rechazo}},
    };
    for (const CasoLectura& c : casos) {
        p_.Shell().Limpiar();
        TDefinicionTabulacion d(c.tipo);
        // Shows when the lists are emptied. A text of another kind or another file is refused
        // before that and leaves 3[-1,][] in place. A bad order line is refused with the same
        // notice, but after the columns have been cleared.
        d.Columnas = {Entrada(gasto_)};
        EXPECT_EQ(d.LeerTextoDefinicion(c.texto, "t.txt"), c.leido) << c.nombre;
        EXPECT_EQ(Resumen(d.Columnas), c.columnas) << c.nombre;
        EXPECT_EQ(Resumen(d.Filas), c.filas) << c.nombre;
        EXPECT_EQ(Avisos(), c.avisos) << c.nombre;
    }
}

// Which codes are valid depends on the side: 13 is accepted in a cell though refused in a row, and
// 12 is reported. The line NADA under EDAD is passed over in silence, and the E= line of the
// unknown PESO is dropped with it.
TEST_F(Tabula, CellLinesKeepAnEntryWithoutStatisticsAndFreeNoSide) {
    TDefinicionTabulacion d(kTabulaEstadisticosCeldas);
    ASSERT_TRUE(d.LeerTextoDefinicion(TextoCon("estadísticos celdas", "SEXO", "ZONA",
                                               "GASTO\n E=2;13;12\nEDAD\n E=\n NADA\nPESO\n E=1"),
                                      "t.txt"));
    ASSERT_EQ(d.Celdas.size(), 2u);
    EXPECT_EQ(d.Celdas[0].Estadisticos.Items(), (std::vector<int>{2, 13}));
    EXPECT_EQ(d.Celdas[1].Estadisticos.Count(), 0);
    EXPECT_FALSE(d.EstColActivo);
    EXPECT_EQ(Avisos(),
              (std::vector<std::string>{
                  "I:Tabulación estadísticos en celda|El código de estadístico no es válido 12 GASTO",
                  "I:Tabulación estadísticos en celda|No se encuentra la variable de celda PESO"}));
}

// Duplicates are judged against the list as it stood before each file. ZONA twice inside the first
// file therefore stays twice, while SEXO in the columns and ZONA in the rows of the third are
// skipped. The row set beforehand is dropped, and the refused second file makes the result false
// without stopping the third from being merged.
TEST_F(Tabula, MergingSkipsVariablesListedBeforeEachFileAndKeepsTheLastTexts) {
    const std::string a = Escribir("a.txt", TextoCon("frecuencias", "SEXO", "ZONA\nZONA"));
    const std::string otro = Escribir("b.txt", TextoCon("estadísticos", "ZONA", "SEXO"));
    std::string textoC = TextoCon("frecuencias", "ZONA\nSEXO", "EDAD\nZONA");
    // Changes the row order line from "0" to "1" in the third file only, so a false
    // OrdenVariableBase at the end proves that the last file read decides it.
    textoC.replace(textoC.find("0\n\nTextos"), 1, "1");
    const std::string c = Escribir("c.txt", textoC);
    TDefinicionTabulacion d(kTabulaFrecuencias);
    d.Filas = {Entrada(gasto_)};
    EXPECT_FALSE(d.LeerDefiniciones({a, otro, c}));
    EXPECT_EQ(Resumen(d.Columnas), "0[-1,][] 1[-1,][] ");
    EXPECT_EQ(Resumen(d.Filas), "1[-1,][] 1[-1,][] 2[-1,][] ");
    EXPECT_FALSE(d.OrdenVariableBase);
    EXPECT_EQ(Avisos().size(), 1u);
    EXPECT_TRUE(d.ReinicioPermitido);
}

// The "Tab. " prefix is accepted, but capitals matter: "Estadísticos" matches no kind and gives 5,
// one past the last kind.
TEST_F(Tabula, TypesAndCaptionsOfTheKinds) {
    EXPECT_EQ(TipoTabulacionDeTexto("marginal estadísticos"), 1);
    EXPECT_EQ(TipoTabulacionDeTexto("Tab. estadísticos celdas"), 4);
    EXPECT_EQ(TipoTabulacionDeTexto("Estadísticos"), 5);
    EXPECT_EQ(TituloDialogoTabula(4), "Tabulación estadísticos en celda");
}

// ---- the accept

struct CasoParada {
    const char* nombre;
    // Spoils one thing in a dialog that would otherwise be accepted, through the definition or
    // through the study.
    std::function<void(TDefinicionTabulacion&, EstudioPrueba&)> preparar;
    std::string aviso;
};

// Each case passes the checks listed before it and fails its own, so the list follows the order of
// the checks. The first case lacks both columns and rows and must complain of the columns. Exactly
// one notice per case shows that the first failure ends the accept.
TEST_F(Tabula, TheChecksStopInTheirOrderAndLeaveTheDialogAsItWas) {
    const std::vector<CasoParada> casos = {
        {"kind 4 without columns", [](TDefinicionTabulacion& d, EstudioPrueba&) { d.Tipo = 4; d.Columnas.clear(); d.Filas.clear(); },
         "E:Tabulación general|Debe definir variables en columnas"},
        {"no rows", [](TDefinicionTabulacion& d, EstudioPrueba&) { d.Filas.clear(); },
         "E:Tabulación general|Debe definir variables en filas"},
        {"no selected record", [](TDefinicionTabulacion&, EstudioPrueba& p) { p.Seleccionar("SEXO=9"); },
         "E:Tabulación general|No hay registros de datos seleccionados. Debe cambiar la selección de datos para tabular"},
        {"uncoded variable that must not be processed",
         [this](TDefinicionTabulacion& d, EstudioPrueba& p) {
             // EDAD has no codes, and this flag forbids making temporary ones, so the accept must
             // stop.
             p.V(edad_).NoProcesarNoCod = true;
             d.Filas.push_back(Entrada(edad_));
         },
         "E:Tabulación básica|La variable \"EDAD\" no está codificada"},
        {"kind 4 without cells", [](TDefinicionTabulacion& d, EstudioPrueba&) { d.Tipo = 4; },
         "E:Tabulación estadísticos en celda|No hay variables en celdas"},
        {"a cell without statistics",
         [this](TDefinicionTabulacion& d, EstudioPrueba&) {
             // One cell variable with statistics does not make up for another without: the notice
             // names EDAD, the one that is empty.
             d.Tipo = 4;
             d.Celdas = {Celda(gasto_, {2}), Celda(edad_, {})};
         },
         "E:Tabulación estadísticos en celda|La variable EDAD de celda\rno tiene estadísticos asociados"},
        {"one T de Student",
         [this](TDefinicionTabulacion& d, EstudioPrueba&) {
             // Code 9 is the T de Student. It compares variables, so it needs at least two cell
             // variables that carry it, and here only GASTO does.
             d.Tipo = 4;
             d.Celdas = {Celda(gasto_, {2, 9}), Celda(edad_, {2})};
         },
         "E:Tabulación estadísticos en celda|El estadístico de la T de Student debe aplicarse al menos a dos "
         "variables"},
        {"one ratio",
         [this](TDefinicionTabulacion& d, EstudioPrueba&) {
             // Code 11 is the ratio and has the same need of two variables. EDAD is given another
             // statistic so that the earlier check for empty cells passes.
             d.Tipo = 4;
             d.Celdas = {Celda(gasto_, {11}), Celda(edad_, {2})};
         },
         "E:Tabulación general|El estadístico del Ratio debe aplicarse al menos a dos variables"},
    };
    // Recording stays on through all the cases, so that the file can show at the end that none of
    // them wrote a step.
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("m.mac")));
    for (const CasoParada& c : casos) {
        p_.Shell().Limpiar();
        // The study is shared by all the cases, so the selection and the flag that an earlier one
        // changed are put back first. Otherwise "SEXO=9" would stop every later case for lack of
        // records.
        p_.Seleccionar("");
        p_.V(edad_).NoProcesarNoCod = false;
        TDefinicionTabulacion d(kTabulaFrecuencias);
        d.Columnas = {Entrada(sexo_)};
        d.Filas = {Entrada(zona_)};
        c.preparar(d, p_);
        // Taken after the case has spoiled the dialog, so the later comparison sees only what the
        // accept itself changes.
        const std::string antes = d.Texto();
        TAceptacionTabula a(d);
        int tablas = 0;
        a.Destino = [&](std::unique_ptr<TTabulacion>) { ++tablas; };
        EXPECT_FALSE(a.Aceptar()) << c.nombre;
        EXPECT_EQ(tablas, 0) << c.nombre;
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.aviso}) << c.nombre;
        EXPECT_EQ(d.Texto(), antes) << c.nombre;
    }
    // The recording is closed before the file is read back.
    TMacro::DetenerGrabacion();
    std::string macro;
    files::ReadWholeFile(Ruta("m.mac"), macro);
    EXPECT_EQ(macro.find("tabul"), std::string::npos) << "a stopped accept records no step";
}

// The kind of temporary coding depends on the variable's flag and on its use. NOMBRE gets one code
// per distinct value, in order: Ana, Eva, Luz. EDAD gets a single code, even though it appears in
// columns and rows. GASTO is only asked for statistics and gets none.
TEST_F(Tabula, UncodedVariablesGetTemporaryCodesUntilTheDialogCloses) {
    for (int v : {nombre_, edad_, gasto_}) p_.V(v).NoProcesarNoCod = false;
    p_.V(nombre_).CalFrecNoCod = true;
    p_.V(edad_).CalEstNoCod = true;
    p_.V(gasto_).CalEstNoCod = true;
    TDefinicionTabulacion d(kTabulaEstadisticos);
    d.Columnas = {Entrada(nombre_), Entrada(edad_)};
    d.Filas = {Entrada(nombre_), Entrada(edad_), Entrada(gasto_, {-1}, {2})};
    // Declared outside the block because it must outlive the accept object. The table's code count
    // is noted while the temporary codes exist and checked after they are gone.
    std::vector<int> codigosNombre;
    {
        // The temporary codes live as long as this object, not just for the call to Aceptar. They
        // can still be inspected after the call, and the end of the block removes them.
        TAceptacionTabula a(d);
        a.Destino = [&](std::unique_ptr<TTabulacion> t) {
            for (int b = 0; b < t->NumBloquesCol(); ++b)
                if (t->BloqueCol(b)->Variable == nombre_) codigosNombre.push_back(t->NumCodigosBloqueCol(b));
        };
        ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
        EXPECT_EQ(p_.V(nombre_).NumCodigos(), 3) << "Ana, Eva, Luz";
        EXPECT_EQ(p_.V(nombre_).EtiquetaCodigo(1), "Eva");
        EXPECT_EQ(p_.V(edad_).NumCodigos(), 1) << "one valid-cases code, though in both lists";
        EXPECT_EQ(p_.V(gasto_).NumCodigos(), 0) << "statistics without frequencies need no code";
    }
    EXPECT_EQ(p_.V(nombre_).NumCodigos(), 0);
    EXPECT_EQ(p_.V(edad_).NumCodigos(), 0);
    EXPECT_EQ(codigosNombre, std::vector<int>{3}) << "the table was made with the temporary codes";
}

// An accept writes the header and foot back to the study's options, with the lines joined by
// newlines, and gives the same text to the table. A new definition then gets them back as separate
// lines through TextosDelEstudio.
TEST_F(Tabula, TheStudyKeepsTheTableTextsOfTheLastAccept) {
    TDefinicionTabulacion d(kTabulaFrecuencias);
    d.Columnas = {Entrada(sexo_)};
    d.Filas = {Entrada(zona_)};
    d.Cabecera = {"Ola 1", "Marzo"};
    d.AlinCabecera = 1;
    d.Pie = {};
    d.AlinPie = 0;
    TAceptacionTabula a(d);
    std::string cabecera;
    a.Destino = [&](std::unique_ptr<TTabulacion> t) { cabecera = t->Cabecera; };
    ASSERT_TRUE(a.Aceptar());
    EXPECT_EQ(p_.E().Opciones.CabTab, "Ola 1\nMarzo");
    EXPECT_EQ(p_.E().Opciones.AliCabTab, 1);
    EXPECT_EQ(p_.E().Opciones.AliPieTab, 0);
    EXPECT_EQ(cabecera, "Ola 1\nMarzo");
    TDefinicionTabulacion siguiente(kTabulaFrecuencias);
    siguiente.TextosDelEstudio();
    EXPECT_EQ(siguiente.Cabecera, (std::vector<std::string>{"Ola 1", "Marzo"}));
}

// The two group modes, the variables marked for grouping and the number of tables that must come
// out.
struct CasoGrupos {
    const char* nombre;
    bool combinados, unitarios;
    std::vector<int> marcadas;
    int tablas;
};

// Combined groups multiply the code counts and unit groups add them: SEXO and ZONA give 2 x 3 = 6
// or 2 + 3 = 5 tables. A variable without codes makes the product 0. No tables is still a
// successful accept, not an error.
TEST_F(Tabula, TablesRepeatPerCombinationOrCodeWithRowsWithoutPageBreaks) {
    const int vacia = p_.Variable("VACIA", 1);
    const std::vector<CasoGrupos> casos = {
        {"no groups", false, false, {}, 1},
        {"combined, no variable: one table over all records", true, false, {}, 1},
        {"combined over 2 x 3 codes", true, false, {sexo_, zona_}, 6},
        {"combined with a variable without codes: none", true, false, {sexo_, vacia}, 0},
        {"unit over 2 + 3 codes", false, true, {sexo_, zona_}, 5},
        {"unit, no variable: none", false, true, {}, 0},
    };
    for (const CasoGrupos& c : casos) {
        // Marks stay on the variables between cases, so all are cleared before this case's own are
        // set.
        for (int v = 0; v < NumVariables(); ++v) p_.V(v).EnGrupoCalculo = false;
        for (int v : c.marcadas) p_.V(v).EnGrupoCalculo = true;
        FijarGruposCalculoCom(c.combinados);
        FijarGruposCalculoUni(c.unitarios);
        TDefinicionTabulacion d(kTabulaFrecuencias);
        d.Columnas = {Entrada(sexo_)};
        d.Filas = {Entrada(zona_, {-1}, {}, true)};
        TAceptacionTabula a(d);
        std::vector<bool> saltos;
        double total = 0;
        a.Destino = [&](std::unique_ptr<TTabulacion> t) {
            saltos.push_back(t->BloqueFil(0)->Salto);
            // Adds up the first cell of each table. Combinations split the five records among
            // them, giving 5. Unit groups count every record once for SEXO and once for ZONA,
            // giving 10.
            total += t->Valor(0, 0);
        };
        EXPECT_TRUE(a.Aceptar()) << c.nombre;
        EXPECT_EQ(static_cast<int>(saltos.size()), c.tablas) << c.nombre;
        if (!c.combinados && !c.unitarios) {
            EXPECT_TRUE(saltos[0]) << c.nombre << ": the single table keeps the page break";
        } else if (c.tablas > 0) {
            EXPECT_EQ(saltos, std::vector<bool>(saltos.size(), false)) << c.nombre;
        }
        if (c.tablas > 1) {
            EXPECT_DOUBLE_EQ(total, c.unitarios ? 10.0 : 5.0) << c.nombre << ": each record counted per group";
        }
        // The running combination number must be back at -1 after the accept, even when no table
        // was made.
        EXPECT_EQ(NumeroCombinacionesGrupos(), -1) << c.nombre;
    }
}

// The column variable is turned into bases and the cell variables become the columns. SEXO gives
// three bases, one ahead of those for its two codes, and every cell variable is tabulated under
// each of them.
TEST_F(Tabula, NewCellTablesAreStatisticsTablesOverGivenBasesAndLeaveTheStudyAlone) {
    TDefinicionTabulacion d(kTabulaEstadisticosCeldas);
    d.CeldasClasica = false;
    d.Columnas = {Entrada(sexo_)};
    d.Filas = {Entrada(zona_)};
    d.Celdas = {Celda(gasto_, {2, 13}), Celda(edad_, {2})};
    const int bases = NumBases(), variables = NumVariables();
    TablaCeldasNueva n = ConvertirCeldasNueva(d.Columnas, d.Celdas);
    ASSERT_EQ(n.Bases.size(), 3u);
    EXPECT_EQ(n.Bases[1].Nombre, "SEXO Hombre");
    EXPECT_EQ(n.Bases[2].Condicion, "SEXO=(2)");
    // Bases that are not in the study are numbered from -2 downwards, so position 0 in the list is
    // -2 and position 2 is -4; -1 stays free for the total base. Statistic 13 of a cell becomes 25
    // in a column.
    EXPECT_EQ(Resumen(n.Columnas), "3[-2,-3,-4,][2,25,] 2[-2,-3,-4,][2,] ");

    TAceptacionTabula a(d);
    std::unique_ptr<TTabulacion> tabla;
    a.Destino = [&](std::unique_ptr<TTabulacion> t) { tabla = std::move(t); };
    ASSERT_TRUE(a.Aceptar());
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->ModoTabulacion, 4);
    int bloquesVariable = 0;
    // Blocks with a negative Variable do not belong to a variable and are left out of the count,
    // which must be 2 x 3 = 6.
    for (int b = 0; b < tabla->NumBloquesCol(); ++b) bloquesVariable += tabla->BloqueCol(b)->Variable >= 0 ? 1 : 0;
    EXPECT_EQ(bloquesVariable, 6) << "two cell variables under three bases";
    EXPECT_EQ(NumBases(), bases);
    EXPECT_EQ(NumVariables(), variables);
    EXPECT_EQ(d.Celdas.size(), 2u) << "the dialog's lists stay as the user made them";
}

// Classic tables leave by DestinoCeldas and never by Destino. The accept's table is compared byte
// by byte with one calculated directly from the same entries, so any difference in how the accept
// prepares its lists will show.
TEST_F(Tabula, ClassicCellTablesAreTheStatisticsInCellsTableOfTheEntries) {
    TDefinicionTabulacion d(kTabulaEstadisticosCeldas);
    EXPECT_TRUE(d.CeldasClasica) << "Clásica by default";
    d.Columnas = {Entrada(sexo_)};
    d.Filas = {Entrada(zona_), Entrada(sexo_, {hombres_})};
    d.Celdas = {Celda(gasto_, {2, 9, 13}), Celda(edad_, {2, 9})};
    const int bases = NumBases(), variables = NumVariables();
    TAceptacionTabula a(d);
    std::unique_ptr<TTabulaEstCel> clasica;
    int generales = 0;
    a.Destino = [&](std::unique_ptr<TTabulacion>) { ++generales; };
    a.DestinoCeldas = [&](std::unique_ptr<TTabulaEstCel> t) { clasica = std::move(t); };
    ASSERT_TRUE(a.Aceptar()) << ::testing::PrintToString(Avisos());
    ASSERT_TRUE(clasica);
    EXPECT_EQ(generales, 0);

    TTabulaEstCel directa;
    TListaCeldasTabula celdas(2);
    // Each cell list starts with the variable's number, followed by its statistics. The order
    // matters, since both are plain integers.
    for (int v : {gasto_, 2, 9, 13}) celdas[0].Anadir(v);
    for (int v : {edad_, 2, 9}) celdas[1].Anadir(v);
    ASSERT_TRUE(directa.Calcular(d.Columnas, d.Filas, celdas, -1, 0, true));
    ByteWriter deAceptar, aMano;
    clasica->EscribirCuerpo(deAceptar);
    directa.EscribirCuerpo(aMano);
    EXPECT_EQ(deAceptar.Take(), aMano.Take());
    EXPECT_EQ(clasica->Titulo, directa.Titulo);
    EXPECT_EQ(clasica->EstadisticoCel(0, 3), kEntradaTStudent + 256 * 1) << "the pair statistic is paired";
    EXPECT_EQ(NumBases(), bases);
    EXPECT_EQ(NumVariables(), variables);

    // The same accept object is used again, so the group settings must be read at each call and
    // not when it is built. The two codes of SEXO give two tables, each with its group in front of
    // the title.
    p_.V(sexo_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    std::vector<std::string> titulos;
    a.DestinoCeldas = [&](std::unique_ptr<TTabulaEstCel> t) { titulos.push_back(t->Titulo); };
    ASSERT_TRUE(a.Aceptar());
    FijarGruposCalculoUni(false);
    EXPECT_EQ(titulos, (std::vector<std::string>{"[SEXO=Hombre] Tab. SEXO x ZONA-SEXO",
                                                 "[SEXO=Mujer] Tab. SEXO x ZONA-SEXO"}))
        << "one table per code of the unit group";
}

// The choice is a line of its own just after the row order, in kind 4 texts only. It is optional
// when reading, so a definition without it still loads.
TEST_F(Tabula, TheCellTableChoiceTravelsInTheTextOfKindFourOnly) {
    TDefinicionTabulacion nueva(kTabulaEstadisticosCeldas);
    nueva.CeldasClasica = false;
    nueva.Columnas = {Entrada(sexo_)};
    nueva.Filas = {Entrada(zona_)};
    nueva.Celdas = {Celda(gasto_, {2})};
    const std::string texto = nueva.Texto();
    EXPECT_EQ(texto.rfind("Tabulación nueva\nestadísticos celdas\n\n0\nNueva\n\nTextos tablas\n", 0), 0u) << texto;
    TDefinicionTabulacion leida(kTabulaEstadisticosCeldas);
    ASSERT_TRUE(leida.LeerTextoDefinicion(texto, "t"));
    EXPECT_FALSE(leida.CeldasClasica);
    nueva.CeldasClasica = true;
    ASSERT_TRUE(leida.LeerTextoDefinicion(nueva.Texto(), "t"));
    EXPECT_TRUE(leida.CeldasClasica);

    std::string sinLinea = texto;
    // Six is the length of "Nueva" and its newline. The search cannot hit the first line of the
    // text, where "nueva" has a small letter.
    sinLinea.erase(sinLinea.find("Nueva\n"), 6);
    // Set to the value that is not the default, so that keeping the choice can be told from
    // resetting it to true.
    leida.CeldasClasica = false;
    ASSERT_TRUE(leida.LeerTextoDefinicion(sinLinea, "t"));
    EXPECT_FALSE(leida.CeldasClasica) << "a text without the line keeps the dialog's choice";
    EXPECT_EQ(leida.Celdas.size(), 1u);

    TDefinicionTabulacion general(kTabulaEstadisticos);
    EXPECT_EQ(general.Texto().find("Clásica"), std::string::npos);
    EXPECT_TRUE(Avisos().empty()) << ::testing::PrintToString(Avisos());
}

// The macro and the history follow different rules: each accept that defines a table records a
// step, but the same definition twice running adds only one history entry. An accept that returns
// true without tables leaves no trace in either.
TEST_F(Tabula, OnlyADefinedTableIsRecordedAsAMacroStepAndAHistoryEntry) {
    THistorico historico(Ruta("hist"), Ruta("almacen"));
    // Declared after the history it installs, so it is destroyed first and the installation never
    // outlives the history.
    HistoricoInstalado instalado(historico);
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("m.mac")));
    TDefinicionTabulacion d(kTabulaFrecuencias);
    d.Columnas = {Entrada(sexo_)};
    d.Filas = {Entrada(zona_)};
    {
        TAceptacionTabula a(d);
        a.Destino = [](std::unique_ptr<TTabulacion>) {};
        ASSERT_TRUE(a.Aceptar());
        ASSERT_TRUE(a.Aceptar());  // the same definition twice: one entry
    }
    p_.V(sexo_).EnGrupoCalculo = true;
    // A marked variable without codes brings the combinations to 2 x 0 = 0, so the next accept
    // succeeds with no table defined.
    p_.V(p_.Variable("VACIA", 1)).EnGrupoCalculo = true;
    FijarGruposCalculoCom(true);
    // Changes the rows so that this run could be recognised in the macro: only here would SEXO
    // stand just before the cells section. The search for that text further down relies on it.
    d.Filas = {Entrada(sexo_)};
    TAceptacionTabula sinTablas(d);
    EXPECT_TRUE(sinTablas.Aceptar());
    EXPECT_EQ(sinTablas.TablasDefinidas(), 0);
    TMacro::DetenerGrabacion();

    ASSERT_EQ(historico.Acciones().size(), 1u);
    const AccionHistorico& accion = historico.Acciones()[0];
    EXPECT_EQ(accion.codigo, 40);
    EXPECT_EQ(accion.texto, "11#" + accion.fichero);
    std::string guardado, macro;
    ASSERT_TRUE(files::ReadWholeFile(accion.fichero, guardado));
    // Built afresh because the rows of d have changed since the accept. The history file must hold
    // the definition as it was when accepted.
    TDefinicionTabulacion primera(kTabulaFrecuencias);
    primera.Columnas = {Entrada(sexo_)};
    primera.Filas = {Entrada(zona_)};
    EXPECT_EQ(guardado, primera.Texto());
    ASSERT_TRUE(files::ReadWholeFile(Ruta("m.mac"), macro));
    EXPECT_NE(macro.find("<MACRO tabul"), std::string::npos);
    // Searching again from one character past the first match finds a second step, if there is
    // one.
    EXPECT_EQ(macro.find("<MACRO tabul", macro.find("<MACRO tabul") + 1) != std::string::npos, true)
        << "two accepted runs, two steps";
    EXPECT_EQ(macro.find("SEXO\n BASE TOTAL\n\nVariables de celdas"), std::string::npos)
        << "the run without tables is not recorded";
    // Looks through the temporary folder for names that begin with "~macro", since the files used
    // to record the steps must not remain there.
    for (const auto& f : std::filesystem::directory_iterator(CarpetaTemporal()))
        EXPECT_EQ(f.path().filename().string().rfind("~macro", 0), std::string::npos) << "step files are deleted";
}

}  // namespace
