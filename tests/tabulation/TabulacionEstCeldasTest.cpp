// The tabulation with statistics in cells: its layout, the record pass with
// bases and special answers, the paired statistics, visibility, width and
// title, the library record and the output step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/StatFormulas.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "model/TypeCodes.h"
#include "study/ProgramSettings.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace fs = std::filesystem;

namespace {

// Builds one cell entry as Calcular takes it: the index of the variable first, then the codes of
// its statistics, so Celda({x_, 2, 5}) asks for statistics 2 and 5 of X.
TIntegerList Celda(std::initializer_list<int> valores) {
    TIntegerList l;
    for (int v : valores) l.Anadir(v);
    return l;
}

// Serialises the table's body, so that a test can compare two whole tables as byte strings.
std::string Cuerpo(const TTabulaEstCel& t) {
    ByteWriter w;
    t.EscribirCuerpo(w);
    return w.Take();
}

class EstCeldas : public ::testing::Test {
protected:
    // The variables are created in the order of the record columns, because Registros gives its
    // values by position. Record 4 answers F with "+", record 5 has neither C nor X and record 2
    // has no Z, so special and missing answers take part in the pass.
    void SetUp() override {
        c_ = p_.Categorica("C", 3);
        f_ = p_.Categorica("F", 2);
        x_ = p_.Variable("X", 3);
        // The member y_ holds the index of the variable named Z.
        y_ = p_.Variable("Z", 3);
        // C F X Z
        p_.Registros({{"1", "1", "10", "1"},
                      {"1", "2", "20", ""},
                      {"2", "1", "30", "3"},
                      {"3", "+", "40", "4"},
                      {"", "2", "", "5"}});
    }
    // The check on Calcular is an EXPECT because the ASSERT macros return without a value and
    // cannot be used in a function that returns one. A failed calculation therefore still hands
    // its table to the test.
    std::unique_ptr<TTabulaEstCel> Hacer(const TListaTabula& columnas, const TListaTabula& filas,
                                         const TListaCeldasTabula& celdas) {
        auto t = std::make_unique<TTabulaEstCel>();
        t->MostrarProgreso = false;
        EXPECT_TRUE(t->Calcular(columnas, filas, celdas, -1, 0, false));
        return t;
    }
    // The last argument picks the cell variable by its position in the list given to Hacer, 0
    // being the first.
    double E(const TTabulaEstCel& t, int columna, int fila, int codigo, int a = 0) {
        return t.Estadistico(columna, fila, codigo, a);
    }

    EstudioPrueba p_;
    int c_ = 0, f_ = 0, x_ = 0, y_ = 0;
};

TEST_F(EstCeldas, LayoutPassAndStatistics) {
    // Only statistics 2 and 5 are asked for, yet base, sum, maximum and minimum are read below:
    // the request does not limit what Estadistico can answer.
    const auto t = Hacer({p_.Entrada(c_)}, {p_.Entrada(f_)}, {Celda({x_, 2, 5})});
    // 1 + (3 + 4) columns, 1 + (2 + 6) rows; code 0 is column 5 and row 7.
    EXPECT_EQ(t->NumColumnas, 8);
    EXPECT_EQ(t->NumFilas, 9);
    EXPECT_EQ(t->PrimeraColumnaVarCol(0), 1);
    EXPECT_EQ(t->PrimeraFilaVarFil(0), 1);
    EXPECT_EQ(t->LargoVector(), 9);
    // Code 1 of C by code 1 of F: X = 10.
    EXPECT_EQ(E(*t, 5, 7, kEntradaBase), 1.0);
    EXPECT_EQ(E(*t, 5, 7, kEntradaMedia), 10.0);
    // The whole table: X = 10, 20, 30, 40 (the fifth record has none).
    EXPECT_EQ(E(*t, 0, 0, kEntradaBase), 4.0);
    EXPECT_EQ(E(*t, 0, 0, kEntradaSuma), 100.0);
    EXPECT_EQ(E(*t, 0, 0, kEntradaMaximo), 40.0);
    EXPECT_EQ(E(*t, 0, 0, kEntradaMinimo), 10.0);
    // 3000 is the sum of squares 100 + 400 + 900 + 1600, 100 is the sum of X and 4 the number of
    // records with a value.
    EXPECT_NEAR(E(*t, 0, 0, kEntradaDesviacion), CalcularDesviacionTipica(3000.0, 200.0, 100.0, 4.0), 1e-12);
    // "+" of F: its special row (row 3), the total (2) and the base row (1).
    EXPECT_EQ(E(*t, 0, 3, kEntradaBase), 1.0);
    EXPECT_EQ(E(*t, 0, 1, kEntradaBase), 4.0);
    EXPECT_EQ(E(*t, 0, 2, kEntradaBase), 4.0);
    // Blank of C: special column 4 (Nd).
    EXPECT_EQ(E(*t, 4, 0, kEntradaBase), 0.0);
    // Record 5 is the only one with a blank C, and it has no X, so even its crossing with code 2
    // of F (row 8) keeps base 0.
    EXPECT_EQ(E(*t, 4, 8, kEntradaBase), 0.0);
    // A cell without a valid value: base 0, sum 0, the rest missing.
    EXPECT_EQ(E(*t, 6, 8, kEntradaBase), 0.0);
    // Column 6 and row 8 are code 2 of C and code 2 of F, a pair that no record has.
    EXPECT_EQ(E(*t, 6, 8, kEntradaSuma), 0.0);
    for (int k : {kEntradaMedia, kEntradaMaximo, kEntradaMinimo, kEntradaDesviacion, kEntradaVarianza})
        EXPECT_EQ(E(*t, 6, 8, k), kValorAusente) << k;
    // Code 12 gives 0 here, not the missing value.
    EXPECT_EQ(E(*t, 0, 0, 12), 0.0);
    EXPECT_EQ(t->Titulo, "Tab. C x F");
    EXPECT_TRUE(t->Resultado);
}

TEST_F(EstCeldas, SpecialAnswersOutsideTheBaseCrossNothing) {
    // The option has to be set before Hacer, since it changes the rows in which the pass counts a
    // special answer.
    p_.E().Opciones.BCNsForaBas = true;
    const auto t = Hacer({p_.Entrada(c_)}, {p_.Entrada(f_)}, {Celda({x_, 0})});
    // The "+" of F counts in row 0 and the base row only.
    EXPECT_EQ(E(*t, 0, 0, kEntradaBase), 4.0);
    EXPECT_EQ(E(*t, 0, 1, kEntradaBase), 4.0);
    // The total row loses record 4, with "+" in F and X = 40, and keeps the records with X = 10,
    // 20 and 30.
    EXPECT_EQ(E(*t, 0, 2, kEntradaBase), 3.0);
    EXPECT_EQ(E(*t, 0, 3, kEntradaBase), 0.0);
}

TEST_F(EstCeldas, BasesMakeRunsAndTheEntriesStayAsGiven) {
    const int b1 = p_.Base("B1", "F=1");
    const int b2 = p_.Base("B2", "F=2");
    TListaTabula filas = {p_.Entrada(f_, {b1, b2}), p_.Entrada(c_, {b1, b2})};
    const auto t = Hacer({p_.Entrada(c_)}, filas, {Celda({x_, 0})});
    // The loop below indexes four row variables, so a wrong count has to stop the test here.
    ASSERT_EQ(t->NumVarFil(), 4);
    // The runs go base by base, and within a base in the order of the entries.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"F", "B1"}, {"C", "B1"}, {"F", "B2"}, {"C", "B2"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->NombreVarFil(i), esperados[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(t->FiltroVarFil(i), esperados[static_cast<std::size_t>(i)].second) << i;
    }
    // Splitting the entries into runs must not touch the caller's list, where both entries still
    // hold their two bases.
    EXPECT_EQ(filas[0].Item.Bases.Count(), 2);
    EXPECT_EQ(filas[1].Item.Bases.Count(), 2);
    // Out of its base a record counts in row 0 (first row variable) only:
    // F under B1 has the records with F = 1 in its base row.
    EXPECT_EQ(E(*t, 0, t->PrimeraFilaVarFil(0), kEntradaBase), 2.0);
    EXPECT_EQ(E(*t, 0, 0, kEntradaBase), 4.0);
}

TEST_F(EstCeldas, PairedStatisticsCorrelationAndZerosLeftOut) {
    const auto t = Hacer({p_.Entrada(c_)}, {p_.Entrada(f_)},
                         {Celda({x_, kEntradaCorrelacion, kEntradaRatio}), Celda({y_, kEntradaCorrelacion, kEntradaRatio})});
    // Each requested code becomes one code per cell variable, with 256 times the partner's
    // position added: 10 pairs with variable 0 and 266 = 10 + 256 with variable 1.
    EXPECT_EQ(t->VarsCel.Elemento(0).Estadisticos.Items(), (std::vector<std::int32_t>{10, 266, 11, 267}));
    EXPECT_EQ(t->VarsCel.Elemento(1).Estadisticos.Items(), (std::vector<std::int32_t>{10, 266, 11, 267}));
    // Code 10 of variable 0 pairs X with itself, hence exactly 1.
    EXPECT_EQ(E(*t, 0, 0, 10, 0), 1.0);
    // Pairs where both have a value: (10, 1), (30, 3), (40, 4): exactly linear.
    EXPECT_NEAR(E(*t, 0, 0, 266, 0), 1.0, 1e-12);
    // The same pair seen from Z, whose partner at position 0 is X.
    EXPECT_NEAR(E(*t, 0, 0, 10, 1), 1.0, 1e-12);
    // Ratio of X's sum (100) to Z's (13) and back.
    EXPECT_NEAR(E(*t, 0, 0, 11 + 256, 0), 100.0 / 13.0, 1e-12);
    // The ratio takes each variable's full sum, not just the records that have both values; those
    // would give 80 and 8.
    EXPECT_NEAR(E(*t, 0, 0, 11, 1), 13.0 / 100.0, 1e-15);

    // This setting lives outside the fixture, so it is put back to false as soon as the table is
    // calculated.
    EscribirIniBool("TabIAna", "NoIncCer", true);
    p_.Valores(x_, {"0", "20", "30", "40", ""});
    const auto ceros = Hacer({p_.Entrada(c_)}, {p_.Entrada(f_)}, {Celda({x_, 2})});
    EscribirIniBool("TabIAna", "NoIncCer", false);
    EXPECT_EQ(E(*ceros, 0, 0, kEntradaBase), 3.0);
    // The zero leaves the base and the mean, (20 + 30 + 40) / 3 = 30, but the minimum still sees
    // it.
    EXPECT_EQ(E(*ceros, 0, 0, kEntradaMinimo), 0.0);
    EXPECT_NEAR(E(*ceros, 0, 0, kEntradaMedia), 30.0, 1e-12);
}

TEST_F(EstCeldas, VisibilityWidthAndLabels) {
    p_.E().Opciones.EliColSenseInf = true;
    p_.E().Opciones.EliColSenseInfEsp = true;
    p_.E().Opciones.MosColNoDef = true;
    p_.E().Opciones.DecEst = 2;
    p_.E().Opciones.DecPer = 0;
    const auto t = Hacer({p_.Entrada(c_)}, {p_.Entrada(f_)}, {Celda({y_, 0})});
    // Z has values in columns of codes 1, 2 and 3 and in blank C (record 5).
    for (int s : {4, 5, 6}) EXPECT_TRUE(t->MostrarColumna(0, s, 0)) << s;
    // The second argument counts from the block's first column, so 3 is column 4 of the table, the
    // blank of C.
    EXPECT_TRUE(t->MostrarColumna(0, 3, 0));
    // No record gives C the special answer of this column, so it is hidden.
    EXPECT_FALSE(t->MostrarColumna(0, 0, 0));
    EXPECT_EQ(t->NumColumnasVisibles(0), 4);
    EXPECT_EQ(t->EtiquetaCodigoCol(0, 1), "C2");
    // C has three codes; an index past the last gives an empty label instead of failing.
    EXPECT_EQ(t->EtiquetaCodigoCol(0, 7), "");
    // Sum 13 beats the variance: 2 digits + 3 decimals with the point + 2.
    EXPECT_EQ(t->AnchoColumna(), 7);
}

TEST_F(EstCeldas, LibraryRecordRoundTripsAndDamageIsRefused) {
    const int b1 = p_.Base("B1", "F=1");
    const auto t = Hacer({p_.Entrada(c_, {-1, b1})}, {p_.Entrada(f_)},
                         {Celda({x_, 2, kEntradaCorrelacion}), Celda({y_, kEntradaCorrelacion})});
    const std::string bytes = Cuerpo(*t);
    TTabulaEstCel leida;
    ByteReader r(bytes);
    ASSERT_TRUE(leida.Cargar(r, "T"));
    // The reader must use up the record exactly, with no bytes left over.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Cuerpo(leida), bytes);
    EXPECT_EQ(leida.NumVarCol(), 2);
    EXPECT_EQ(leida.FiltroVarCol(1), "B1");
    // The second cell variable asked for the correlation alone, which became codes 10 and 266;
    // index 1 is the pair with itself.
    EXPECT_EQ(leida.EstadisticoCel(1, 1), 266);
    EXPECT_EQ(leida.Estadistico(5, 7, 2, 0), t->Estadistico(5, 7, 2, 0));
    EXPECT_FALSE(leida.SaltoCol(0));

    // Every tried length is shorter than the record, so each of these prefixes lacks its end and
    // must be refused.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        TTabulaEstCel corta;
        ByteReader c(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(corta.Cargar(c, "T")) << n;
    }
    // The fixed seed repeats the same damage in every run, so a failing round can be found again.
    std::mt19937 azar(9);
    for (int vuelta = 0; vuelta < 1500; ++vuelta) {
        std::string danado = bytes;
        for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        TTabulaEstCel d;
        ByteReader c(danado);
        // Damage to a number or a text may still leave a readable record. Such a table has to
        // survive the queries below, whose results are not compared.
        if (!d.Cargar(c, "T")) continue;
        for (int a = 0; a < d.NumVarCel(); ++a)
            for (int k = 0; k < d.NumEstadisticosCel(a); ++k) d.Estadistico(0, 0, d.EstadisticoCel(a, k), a);
        for (int j = 0; j < d.NumVarCol(); ++j) d.NumColumnasVisibles(j);
        for (int i = 0; i < d.NumVarFil(); ++i) d.NumFilasVisibles(i);
        d.AnchoColumna();
    }
}

// A one-cell table against its record laid out by hand, field by field.
TEST_F(EstCeldas, RecordMatchesTheHandLaidBytes) {
    TTabulaEstCel t;
    TVarFilTab* c = t.VarsCol.Anadir();
    c->Variable = 0;
    c->Nombre = "C";
    c->TipoVar = 1;
    c->Texto = "Texto";
    c->Posicion = 1;
    c->NumCodigos = 1;
    c->Clasificacion = std::make_unique<TCodComList>();
    TCodCom* e = c->Clasificacion->NuevoElemento();
    e->Codigo = 0;
    e->Etiqueta = "Uno";
    TVarTabGen* x = t.VarsCel.Anadir();
    x->Variable = 2;
    x->Nombre = "X";
    x->Estadisticos.Anadir(2);
    t.NumColumnas = 1;
    t.NumFilas = 1;
    t.Arena = std::make_unique<TMemDouble>(9);
    // Each slot gets a different value, so a change in the order of writing would show in the
    // bytes.
    for (int i = 0; i < 9; ++i) t.Arena->Escribir(i, i + 0.5);
    t.EliColTot = true;
    t.DecEst = 3;
    t.Cabecera = "Cab";
    t.AlinPie = 2;
    t.ConPorcentajes = true;
    t.TextoCapa = "Capa";

    ByteWriter h;
    h.WriteU8(4);
    h.WriteI32(1);
    h.WriteI32(0);
    h.WriteShortText("C");
    // The type is stored through TipoVarAFichero, not as the value held in memory.
    h.WriteU8(TipoVarAFichero(1));
    h.WriteShortText("Texto");
    h.WriteI32(1);
    h.WriteShortText("");
    h.WriteShortText("");
    h.WriteI32(1);
    h.WriteI32(1);
    h.WriteI32(0);
    h.WriteShortText("Uno");
    h.WriteI32(0);
    h.WriteI32(1);
    h.WriteI32(2);
    h.WriteShortText("X");
    h.WriteI32(1);
    h.WriteI32(2);
    h.WriteI32(-1);
    h.WriteI32(0);
    h.WriteShortText("");
    h.WriteShortText("");
    h.WriteI32(1);
    h.WriteI32(1);
    h.WriteI32(1);
    h.WriteI32(9);
    for (int i = 0; i < 9; ++i) h.WriteDouble(i + 0.5);
    // The 24 flags: the fixed byte 1 sixth, the total column fifteenth.
    for (int i = 0; i < 24; ++i) h.WriteBool(i == 5 || i == 14);
    h.WriteI32(3);
    h.WriteI32(0);
    h.WriteShortText("Cab");
    h.WriteU8(0);
    h.WriteShortText("");
    h.WriteU8(2);
    h.WriteBool(true);
    h.WriteShortText("");
    h.WriteShortText("Capa");
    EXPECT_EQ(Cuerpo(t), h.Bytes());
    TTabulaEstCel leida;
    ByteReader r(h.Bytes());
    ASSERT_TRUE(leida.Cargar(r, "T"));
    EXPECT_EQ(Cuerpo(leida), h.Bytes());
    // The label comes from the record itself; the fixture's study has no code called "Uno".
    EXPECT_EQ(leida.EtiquetaCodigoCol(0, 0), "Uno");
    // The base is read from the second of the nine values, 1 + 0.5.
    EXPECT_EQ(leida.Estadistico(0, 0, kEntradaBase, 0), 1.5);
}

TEST_F(EstCeldas, OutputGoesToTheWindowOrTheOptionsLibrary) {
    // mkdtemp overwrites the six X in place, so patron must be a writable string and names the
    // real folder afterwards.
    std::string patron = (fs::temp_directory_path() / "estceldas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(patron.data()), nullptr);
    RecordingShell shell;
    ScopedShell instalado(shell);
    TPropietats& o = p_.E().Opciones;
    o.FitxerDesTaules = patron + "/destino.txt";
    auto hacer = [&] {
        auto* t = new TTabulaEstCel();
        t->MostrarProgreso = false;
        EXPECT_TRUE(t->Calcular({p_.Entrada(c_)}, {p_.Entrada(f_)}, {Celda({x_, 2})}, -1, 0, true));
        return t;
    };
    o.DesTaules = 2;
    hacer()->Mostrar(false);
    TBibliotecaTablas b;
    // The option names destino.txt, but the tables go to the library destino.tab beside it.
    ASSERT_TRUE(b.AbrirAvisando(patron + "/destino.tab"));
    ASSERT_EQ(b.NumTablas(), 1);
    EXPECT_EQ(b.LineaLista(0), "Tab. C x F\testadísticos celdas");
    o.DesTaules = 1;
    hacer()->Mostrar(false);
    o.DesTaules = 0;
    hacer()->Mostrar(false);
    // The three settings together open exactly one window. The ASSERT protects the access to
    // element 0 that follows.
    ASSERT_EQ(shell.Ventanas().size(), 1u);
    EXPECT_EQ(shell.Ventanas()[0].clase, "TformTablaEstCel");
    shell.Limpiar();
    fs::remove_all(patron);
}

}  // namespace
