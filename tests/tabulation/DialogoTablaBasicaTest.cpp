// The basic table dialog's work headless: the definition text both ways and
// its refusals, the uncoded modes, the accept's checks, one table per
// calculation-group code, and the cell and table statistic settings.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include <filesystem>

#include "macros/FicheroParametrosDialogo.h"
#include "platform/ByteStream.h"
#include "platform/TempFolder.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/TablaContrasteT.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Drives the basic table dialog without a window, from definition text to finished tables. Leer
// parses a text into a TDefinicionTablaBasica, and Aceptar runs the accept on one, collecting the
// tables through the two callbacks of TSalidaTablasBasicas. Messages and windows are read back
// from the recording shell of the study. Options, the repeat memory and the statistic settings
// also feed the results, so tests set the ones they depend on or compare with their current value.
class DialogoTablaBasica : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        x_ = p_.Variable("X", 3);
        p_.Registros({{"1", "1", "5"}, {"2", "3", "7"}, {"1", "2", "5"}});
        base_ = p_.Base("HOMBRES", "A=1");
    }

    bool Leer(const std::string& texto, TDefinicionTablaBasica& d) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return LeerDefinicionTablaBasica(l, kTituloTabulacionBasica, d);
    }

    // The accept, keeping the tables it makes.
    bool Aceptar(const TDefinicionTablaBasica& d) {
        // Both lists are emptied first, so after a refused accept they are empty rather than
        // holding the tables of the previous call.
        basicas_.clear();
        marginales_.clear();
        TSalidaTablasBasicas s;
        // The callback receives ownership, and the table lives in the fixture until the next
        // Aceptar.
        s.basica = [&](std::unique_ptr<TTabBas> t) { basicas_.push_back(std::move(t)); };
        s.marginal = [&](std::unique_ptr<TTabBasMar> t) { marginales_.push_back(std::move(t)); };
        return AceptarTablaBasica(d, s);
    }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0, x_ = 0, base_ = 0;
    std::vector<std::unique_ptr<TTabBas>> basicas_;
    std::vector<std::unique_ptr<TTabBasMar>> marginales_;
};

// In the text a variable stands at the start of its line and a base of a row is indented by one
// space; that space is what tells the two apart. The row label gets a "(B)" suffix when a base
// other than the total is listed, as for B, and none for X.
TEST_F(DialogoTablaBasica, TheDefinitionTextRoundTripsAndReadsAsThePartsOfTheDialog) {
    const TDefinicionTablaBasica d{{a_}, {{b_, {-1, base_}}, {x_, {-1}}}};
    const std::string texto = TextoDefinicionTablaBasica(d);
    EXPECT_EQ(texto, "Tabulación básica\n\nVariables de columnas\nA\n\nVariables de filas\nB\n BASE TOTAL\n HOMBRES\nX\n BASE TOTAL\n");
    TDefinicionTablaBasica leida;
    ASSERT_TRUE(Leer(texto, leida));
    EXPECT_EQ(leida.Columnas, d.Columnas);
    ASSERT_EQ(leida.Filas.size(), 2U);
    EXPECT_EQ(leida.Filas[0].Bases, (std::vector<int>{-1, base_}));
    EXPECT_EQ(RotuloFilaBasica(leida.Filas[0]), "B  (B)");
    EXPECT_EQ(RotuloFilaBasica(leida.Filas[1]), "X");
    // Empty lines anywhere and a row without base lines (the total base).
    ASSERT_TRUE(Leer("\r\nTabulación básica\r\n\r\nVariables de columnas\r\n\r\nA\r\nVariables de filas\r\n\r\nB\r\n", leida));
    EXPECT_EQ(leida.Columnas, std::vector<int>{a_});
    ASSERT_EQ(leida.Filas.size(), 1U);
    // A row with no base lines is given -1, the total base, so that it still yields a table.
    EXPECT_EQ(leida.Filas[0].Bases, std::vector<int>{-1});
}

// Only three of the five skipped lines give a message. " BASE TOTAL" comes before any row
// variable, and " OTRA" belongs to the unknown Q, so both are dropped silently. B ends with
// HOMBRES alone: the total base is filled in for a row without base lines, not added to one that
// names a valid base.
TEST_F(DialogoTablaBasica, UnknownNamesAreReportedAndSkipped) {
    TDefinicionTablaBasica d;
    ASSERT_TRUE(Leer("Tabulación básica\nVariables de columnas\nZ\nA\nVariables de filas\n BASE TOTAL\nQ\n OTRA\nB\n NINGUNA\n HOMBRES\n", d));
    EXPECT_EQ(d.Columnas, std::vector<int>{a_});
    ASSERT_EQ(d.Filas.size(), 1U);
    EXPECT_EQ(d.Filas[0].Variable, b_);
    EXPECT_EQ(d.Filas[0].Bases, std::vector<int>{base_});
    const std::vector<std::string> mensajes = {"No se ha encontrado la variable de columna Z",
                                               "No se encuentra la variable de fila Q", "No se encuentra la base NINGUNA"};
    std::vector<std::string> vistos;
    for (const AvisoGrabado& m : p_.Shell().Avisos()) vistos.push_back(m.texto);
    EXPECT_EQ(vistos, mensajes);
}

TEST_F(DialogoTablaBasica, RefusedTexts) {
    struct Caso {
        const char* texto;
        const char* mensaje;
        // Columns already read stay in the definition when the rows are missing, so a failed read
        // may leave it half filled and its result has to be checked before use.
        std::size_t columnas;
    };
    const Caso casos[] = {
        {"Basic tabulation\nVariables de columnas\n", "El fichero no contiene información de tabulación básica", 0},
        {"Tabulación básica\nColumnas\n", "No se encuentran las variables de columnas", 0},
        {"Tabulación básica\nVariables de columnas\nA\n", "No se han encontrado las variables de filas", 1},
    };
    for (const Caso& c : casos) {
        // The messages are cleared in each round, so that back() below cannot find the text of the
        // previous case.
        p_.Shell().Limpiar();
        TDefinicionTablaBasica d;
        EXPECT_FALSE(Leer(c.texto, d)) << c.texto;
        ASSERT_FALSE(p_.Shell().Avisos().empty()) << c.texto;
        EXPECT_EQ(p_.Shell().Avisos().back().texto, c.mensaje);
        EXPECT_EQ(d.Columnas.size(), c.columnas);
    }
}

TEST_F(DialogoTablaBasica, TheAcceptChecksRowsAndSelectedRecords) {
    EXPECT_FALSE(Aceptar({{a_}, {}}));
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Debe definir variables en filas");
    // No record has A=9, so the selection is empty. This definition does have a row and gets past
    // the first check.
    p_.Seleccionar("A=9");
    EXPECT_FALSE(Aceptar({{a_}, {{b_, {-1}}}}));
    EXPECT_EQ(p_.Shell().Avisos().back().texto,
              "No hay registros de datos seleccionados. Debe aplicar una nueva selección de datos");
    EXPECT_TRUE(basicas_.empty());
}

TEST_F(DialogoTablaBasica, ColumnsMakeBasicTablesAndNoColumnsMarginalOnes) {
    ASSERT_TRUE(Aceptar({{a_}, {{b_, {-1}}}}));
    ASSERT_EQ(basicas_.size(), 1U);
    EXPECT_TRUE(marginales_.empty());
    // The flags are compared with the current settings rather than a constant, because other tests
    // write those settings.
    EXPECT_EQ(basicas_[0]->FlagsCelda(), FlagsEstadisticosCelda());
    ASSERT_TRUE(Aceptar({{}, {{b_, {-1, base_}}}}));
    ASSERT_EQ(marginales_.size(), 1U);
    // The repeat memory keeps the last lists.
    EXPECT_TRUE(RepeticionTablas().HayColumnas());
    TListaEnterosTabla filas;
    RepeticionTablas().RepetirFilas(filas);
    TDefinicionTablaBasica repetida;
    DeCajas({}, filas, repetida);
    ASSERT_EQ(repetida.Filas.size(), 1U);
    EXPECT_EQ(repetida.Filas[0].Bases, (std::vector<int>{-1, base_}));
    EXPECT_EQ(UltimaTablaBasica().Filas().size(), 1U);
    // One row with two bases makes two variables in a marginal table. The second is B on HOMBRES,
    // whose condition A=1 holds for two of the three records.
    EXPECT_EQ(marginales_[0]->NumVars(), 2);
    EXPECT_EQ(marginales_[0]->Base(1), 2.0);
}

// Mode 3 gives an uncoded numeric row one open "BASE" code for the tables
// only; modes 0 and 1 code it by value; each time it has no codes after.
TEST_F(DialogoTablaBasica, UncodedVariablesByMode) {
    TPropietats& o = p_.E().Opciones;
    struct Caso {
        bool varNoCod, varNoCodEst, varNoCodFre;
        int modo, codigos;
    };
    // Each row gives the three switches, the mode they lead to and the number of codes in the
    // table. X holds 5, 7 and 5, so coding by value gives two codes. In mode 2 the table is still
    // made, with no codes for X.
    for (const Caso& c : {Caso{false, false, false, 2, 0}, Caso{true, false, false, 0, 2},
                          Caso{true, true, true, 1, 2}, Caso{true, true, false, 3, 1}}) {
        o.VarNoCod = c.varNoCod;
        o.VarNoCodEst = c.varNoCodEst;
        o.VarNoCodFre = c.varNoCodFre;
        EXPECT_EQ(ModoNoCodificadas(), c.modo);
        ASSERT_TRUE(Aceptar({{a_}, {{x_, {-1}}}}));
        ASSERT_EQ(basicas_.size(), 1U);
        EXPECT_EQ(basicas_[0]->NumCodigosVarFil(0), c.codigos) << c.modo;
        // The codes are lent to the variable just while the tables are calculated; the finished
        // table keeps its own count.
        EXPECT_EQ(p_.V(x_).NumCodigos(), 0) << c.modo;
    }
    // Values of 10^7 and more stay in the "BASE" code.
    p_.Valores(x_, {"5", "20000000", "7"});
    // The loop ended with the switches of mode 3, which this accept still uses, and the one code
    // counts all three records, the large value included.
    ASSERT_TRUE(Aceptar({{a_}, {{x_, {-1}}}}));
    EXPECT_EQ(basicas_[0]->Valor(-1, 0, kPrimerItemCodigo, 0), 3.0);
    EXPECT_EQ(TextoVariableNoCodificada("X"), "La variable X no puede ser utilizada en tabulación ya que no está codificada");
}

// A has two codes and B three, which gives five tables, those of A first. Each counts only the
// records with its code: A=C1 has two, B=C3 has one.
TEST_F(DialogoTablaBasica, UnitCalculationGroupsMakeOneTablePerCode) {
    p_.V(a_).EnGrupoCalculo = true;
    p_.V(b_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    ASSERT_TRUE(Aceptar({{a_}, {{b_, {-1}}}}));
    // The switch is not part of the study, so it is turned off as soon as the tables exist and
    // does not reach later tests.
    FijarGruposCalculoUni(false);
    ASSERT_EQ(basicas_.size(), 5U);
    EXPECT_EQ(basicas_[0]->TituloTabla(), "[A=C1] Tab. A x B");
    EXPECT_EQ(basicas_[0]->TotalGeneral(), 2.0);
    EXPECT_EQ(basicas_[4]->TituloTabla(), "[B=C3] Tab. A x B");
    EXPECT_EQ(basicas_[4]->TotalGeneral(), 1.0);
}

// With DesTaules at 1 a table opens a window; at 2 it is added to the library whose path comes
// from FitxerDesTaules, with the extension changed from .txt to .tab. Basic, marginal and t-test
// tables go to the same library in the order they are made.
TEST_F(DialogoTablaBasica, TheDestinationSendsEachTableToItsWindowOrToTheLibrary) {
    p_.E().Opciones.DesTaules = 1;
    ASSERT_TRUE(AceptarTablaBasica({{a_}, {{b_, {-1}}}}, SalidaTablasBasicasPorDefecto()));
    ASSERT_EQ(p_.Shell().Ventanas().size(), 1U);
    EXPECT_EQ(p_.Shell().Ventanas()[0].clase, "TformTablaBas");
    EXPECT_EQ(p_.Shell().Ventanas()[0].titulo, "Tab. A x B");

    const std::string carpeta = tempfolder::CreatePrivateFolder(std::filesystem::temp_directory_path().string());
    p_.E().Opciones.DesTaules = 2;
    p_.E().Opciones.FitxerDesTaules = carpeta + "/destino.txt";
    ASSERT_TRUE(AceptarTablaBasica({{a_}, {{b_, {-1}}}}, SalidaTablasBasicasPorDefecto()));
    ASSERT_TRUE(AceptarTablaBasica({{}, {{b_, {-1}}}}, SalidaTablasBasicasPorDefecto()));
    auto contraste = std::make_unique<TTabConTStu>();
    ASSERT_TRUE(contraste->Calcular({a_}, {{x_, {-1}}}, -1, 0, false, true));
    // The t-test table is not made by the accept but follows the same destination setting, so it
    // becomes the third record.
    MostrarTablaContrasteT(std::move(contraste), false);
    TBibliotecaTablas biblioteca;
    ASSERT_EQ(biblioteca.Abrir(carpeta + "/destino.tab"), TBibliotecaTablas::Estado::Correcta);
    ASSERT_EQ(biblioteca.NumTablas(), 3);
    EXPECT_EQ(biblioteca.Registro(0).Tipo, 1);
    EXPECT_EQ(biblioteca.Registro(1).Tipo, 0);
    EXPECT_EQ(biblioteca.Registro(2).Tipo, 6);
    TTabBas basica;
    ByteReader cuerpo = biblioteca.Cuerpo(0);
    // The title is passed in from the library record, and the body supplies the rest of the table.
    ASSERT_TRUE(basica.Cargar(cuerpo, biblioteca.Registro(0).Titulo));
    EXPECT_EQ(basica.TituloTabla(), "Tab. A x B");
    EXPECT_EQ(basica.TotalGeneral(), 3.0);
    TTabConTStu leida;
    ByteReader otro = biblioteca.Cuerpo(2);
    ASSERT_TRUE(leida.Cargar(otro, biblioteca.Registro(2).Titulo));
    // X holds 5, 7 and 5, so the mean over the total is 17 / 3.
    EXPECT_DOUBLE_EQ(leida.Media(-1, 0, 0), 17.0 / 3.0);
    // Still the one window from the first part: tables sent to the library open none.
    EXPECT_EQ(p_.Shell().Ventanas().size(), 1U);
    std::filesystem::remove_all(carpeta);
}

// En and Colocar take the x position first: PosVERx=1 with PosVERy=0 is cell (1, 0). The positions
// and the on/off switches are separate keys, and the checks below depend on that difference.
TEST(EstadisticosCelda, TheLayoutKeepsOneCellPerStatisticAndWritesItsKeys) {
    const char* posiciones[][2] = {{"PosABSx", "0"}, {"PosABSy", "0"}, {"PosVERx", "1"}, {"PosVERy", "0"},
                                   {"PosHORx", "0"}, {"PosHORy", "1"}, {"PosTOTx", "1"}, {"PosTOTy", "1"}};
    for (const auto& [clave, valor] : posiciones) EscribirIniCadena("EstCel", clave, valor);
    for (const char* clave : {"Fre", "PorVer", "PorHor", "PorTot"}) EscribirIniBool("EstCel", clave, true);
    EscribirIniBool("EstCel", "IndJhi", false);
    TDisposicionEstCel d = TDisposicionEstCel::Leer();
    EXPECT_EQ(d.En(0, 0), kEstABS);
    EXPECT_EQ(d.En(1, 0), kEstVER);
    EXPECT_EQ(d.En(0, 1), kEstHOR);
    EXPECT_EQ(d.En(1, 1), kEstTOT);
    // VER onto HOR's cell: VER moves, its cell empties, HOR is free again.
    d.Colocar(0, 1, kEstVER);
    EXPECT_EQ(d.En(1, 0), -1);
    EXPECT_EQ(d.Buscar(kEstVER), std::make_pair(0, 1));
    EXPECT_FALSE(d.Colocado(kEstHOR));
    d.Colocar(3, 3, -1);
    EXPECT_TRUE(d.Escribir());
    // For a statistic without a cell only the x key is set to -1; the y key keeps its old 1.
    // Reading back goes by x and gives (-1, -1), so the leftover y does no harm.
    EXPECT_EQ(LeerIniCadena("EstCel", "PosHORx"), "-1");
    EXPECT_EQ(LeerIniCadena("EstCel", "PosHORy"), "1");
    EXPECT_EQ(LeerIniCadena("EstCel", "PosVERx"), "0");
    EXPECT_EQ(LeerIniCadena("EstCel", "PosVERy"), "1");
    EXPECT_EQ(TDisposicionEstCel::Leer().Buscar(kEstHOR), std::make_pair(-1, -1));
    // An empty layout writes nothing.
    TDisposicionEstCel vacia;
    // The chi-square indicator is on in the empty layout, yet its key stays false, because the
    // refused write skips every key and not just the positions.
    vacia.IndicadorJhi = true;
    EXPECT_FALSE(vacia.Escribir());
    EXPECT_FALSE(LeerIniBool("EstCel", "IndJhi"));
    // A key edited by hand that holds no position leaves the statistic out.
    EscribirIniCadena("EstCel", "PosABSx", "x");
    EXPECT_FALSE(TDisposicionEstCel::Leer().Colocado(kEstABS));
    // The summary and the flags follow the on/off keys, not the layout: absolutes and horizontal
    // percentages have no cell by now and are still listed.
    EXPECT_EQ(ResumenEstadisticosCelda(), "Absolutos, % Verticales, % Horizontales, % Totales");
    EXPECT_EQ(FlagsEstadisticosCelda(), kCeldaFre | kCeldaPorVer | kCeldaPorHor | kCeldaPorTot);
    EscribirIniBool("EstCel", "IndJhi", true);
    EXPECT_EQ(ResumenEstadisticosCelda(), "Absolutos, % Verticales, % Horizontales, % Totales, Indice Jhi²");
    std::array<bool, kNumEstadisticosTabla> tabla{};
    // Positions in the array are tied to fixed keys, 0 to PruJhi and 9 to TauB, so reordering it
    // would change which statistic a saved setting turns on.
    tabla[0] = tabla[9] = true;
    EscribirEstadisticosTabla(tabla);
    EXPECT_TRUE(LeerIniBool("EstTab", "PruJhi"));
    EXPECT_TRUE(LeerIniBool("EstTab", "TauB"));
    EXPECT_EQ(LeerEstadisticosTabla(), tabla);
    // An empty initialiser gives an array of false values, which turns every table statistic off
    // again.
    EscribirEstadisticosTabla({});
    EscribirIniBool("EstCel", "IndJhi", false);
}

}  // namespace
