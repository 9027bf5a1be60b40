// The dialogs' repeat memory: entries kept by name and found again in a
// changed study, the keeping rules of each list, and the last basic table.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "study/ConsultasEstudio.h"
#include "tabulation/RepeticionTablas.h"

namespace {

constexpr char F = TRepParTab::kSeparador;

// The separator follows every field, the last one included, so two fields give two separators. An
// expected text joined without the final one would not match the stored entry.
std::string Campos(std::initializer_list<const char*> campos) {
    std::string s;
    for (const char* c : campos) (s += c) += F;
    return s;
}

// Fills just the number list and leaves the caption at its default. The first number is the
// variable; what follows is read as bases or as statistic codes, depending on the list that
// receives the entry.
TEntradaListaTabla Lista(std::initializer_list<int> valores) {
    TEntradaListaTabla e;
    for (int v : valores) e.Lista.Anadir(v);
    return e;
}

class Repeticion : public ::testing::Test {
protected:
    EstudioPrueba p_;
    TRepParTab m_;
};

TEST_F(Repeticion, TabulationRowsComeBackByNameWithoutWhatWasDeleted) {
    const int p1 = p_.Categorica("P1", 2);
    const int p2 = p_.Categorica("P2", 3);
    const int b1 = p_.Base("B1", "P2=1");
    const int b2 = p_.Base("B2", "P2=2");
    TListaTabula filas = {p_.Entrada(p1), p_.Entrada(p2, {b1, b2}, {2})};
    filas[1].Item.Salto = true;
    m_.GuardarFilasTabulacion(filas);
    // Variable and bases are saved by name and the statistic by its number, which lets the entry
    // be found again after indices have moved.
    EXPECT_EQ(m_.Guardada(TRepParTab::kFilasTabulacion)[1], Campos({"P2", "1", "2", "B1", "B2", "2"}));
    EXPECT_TRUE(m_.FilasConEstadisticos());

    // Deleting a variable costs the whole entry that names it, deleting a base only that base.
    // Indices taken earlier may no longer hold, so the expectations look them up by name.
    ASSERT_TRUE(p_.E().BorrarVariable(p1));
    p_.E().BorrarBase(b2);
    // The box starts with an entry of its own; ending with one shows that a repeat replaces the
    // content instead of adding to it.
    TListaTabula caja = {p_.Entrada(0)};
    m_.RepetirFilasTabulacion(caja);
    ASSERT_EQ(caja.size(), 1u);
    const TItemTabula& item = caja[0].Item;
    EXPECT_EQ(item.Variable, p_.E().IndiceVariable("P2"));
    EXPECT_EQ(item.Bases.Items(), std::vector<std::int32_t>{p_.E().IndiceBase("B1")});
    EXPECT_EQ(item.Estadisticos.Items(), std::vector<std::int32_t>{2});
    EXPECT_TRUE(item.Salto);
    EXPECT_EQ(item.Tipo, -1);
    EXPECT_EQ(caja[0].Texto, "P2  (Base)  (Estad)  (Salto)");
    // Repeating trims the memory too: two entries were saved, and the one of P1 has now gone from
    // it.
    EXPECT_EQ(m_.Guardada(TRepParTab::kFilasTabulacion).size(), 1u);

    // Columns say "Filtro"; an entry whose bases all vanished keeps no base.
    m_.GuardarColumnasTabulacion({p_.Entrada(0, {p_.E().IndiceBase("B1")})});
    EXPECT_FALSE(m_.ColumnasConEstadisticos());
    p_.E().BorrarBase(p_.E().IndiceBase("B1"));
    m_.RepetirColumnasTabulacion(caja);
    ASSERT_EQ(caja.size(), 1u);
    // The base list does not become empty: -1 takes the place of the lost base, and the caption
    // carries no mark.
    EXPECT_EQ(caja[0].Item.Bases.Items(), std::vector<std::int32_t>{-1});
    EXPECT_EQ(caja[0].Texto, "P2");
}

TEST_F(Repeticion, EachListKeepsOrReplacesAsItsFamilyDoes) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    const int base = p_.Base("MUJERES", "A=2");
    m_.GuardarColumnas({{"A", a}, {"B", b}});
    // An empty save leaves these columns as they were, while the empty GuardarFilas below clears
    // its list.
    m_.GuardarColumnas({});
    EXPECT_EQ(m_.Guardada(TRepParTab::kColumnas), (std::vector<std::string>{"A", "B"}));
    // The -1 after the variable is the total, saved under a marker because it has no base name.
    m_.GuardarFilas({Lista({a, -1, base})});
    EXPECT_EQ(m_.Guardada(TRepParTab::kFilas)[0], Campos({"A", "##TOTAL##", "MUJERES"}));
    m_.GuardarFilas({});
    EXPECT_FALSE(m_.HayFilas());

    // Here the numbers after the variable are statistic codes. One entry that has them, B with 2
    // and 266, is enough for CeldasConEstadisticos.
    m_.GuardarCeldas({Lista({a}), Lista({b, 2, 266})});
    m_.GuardarCeldas({});
    EXPECT_TRUE(m_.HayCeldas());
    EXPECT_TRUE(m_.CeldasConEstadisticos());
    m_.GuardarColumnasGeneral({Lista({a})});
    EXPECT_TRUE(m_.HayColumnasGeneral());
    EXPECT_FALSE(m_.ColumnasGeneralConEstadisticos());
    m_.GuardarColumnasTabulacion({p_.Entrada(a)});
    m_.GuardarColumnasTabulacion({});
    EXPECT_FALSE(m_.HayColumnasTabulacion());
    EXPECT_FALSE(m_.HayColumnasContraste());
    EXPECT_FALSE(m_.HayFilasContraste());

    // Repeats look names up again: a renamed variable is dropped for good.
    ASSERT_TRUE(RenombrarVariable(p_.E(), a, "A2"));
    // This entry must not survive: RepetirColumnas overwrites what the caller's list held.
    TListaVariablesTabla columnas = {{"X", 7}};
    m_.RepetirColumnas(columnas);
    ASSERT_EQ(columnas.size(), 1u);
    EXPECT_EQ(columnas[0].Texto, "B");
    EXPECT_EQ(columnas[0].Variable, b);
    EXPECT_EQ(m_.Guardada(TRepParTab::kColumnas), std::vector<std::string>{"B"});
    TListaEnterosTabla celdas;
    m_.RepetirCeldas(celdas);
    ASSERT_EQ(celdas.size(), 1u);
    EXPECT_EQ(celdas[0].Texto, "B  (Estad)");
    // The variable is found again by name, and the codes 2 and 266 come back unchanged.
    EXPECT_EQ(celdas[0].Lista.Items(), (std::vector<std::int32_t>{b, 2, 266}));
}

TEST_F(Repeticion, BasicRowsLoseVanishedBasesAndAreCaptionedByTheirBases) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    const int hombres = p_.Base("HOMBRES", "A=1");
    const int mujeres = p_.Base("MUJERES", "A=2");
    m_.GuardarFilasContraste({Lista({a, -1}), Lista({b, hombres, mujeres}), Lista({b, mujeres})});
    p_.E().BorrarBase(mujeres);
    TListaEnterosTabla filas;
    m_.RepetirFilasContraste(filas);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].Texto, "A");
    EXPECT_EQ(filas[0].Lista.Items(), (std::vector<std::int32_t>{a, -1}));
    // The "(B)" marks a real base. The first row has only the total and the third lost its single
    // base and fell back to -1, so neither shows it.
    EXPECT_EQ(filas[1].Texto, "B  (B)");
    EXPECT_EQ(filas[1].Lista.Items(), (std::vector<std::int32_t>{b, hombres}));
    EXPECT_EQ(filas[2].Texto, "B");
    EXPECT_EQ(filas[2].Lista.Items(), (std::vector<std::int32_t>{b, -1}));
}

TEST_F(Repeticion, LastBasicTableDropsVariablesWithoutCodesAndBasesBeyondTheStudy) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    const int sinCodigos = p_.Variable("N", 3);
    const int base = p_.Base("B1", "A=1");
    TUltTabBas u;
    // Three things here cannot be restored: N has no codes, 99 is no variable of the study, and 5
    // is no base, since just one is defined.
    u.Recordar({{"A", a}, {"N", sinCodigos}, {"Z", 99}}, {Lista({b, -1, base, 5}), Lista({sinCodigos, -1})});
    TListaVariablesTabla columnas = {{"previa", b}};
    TListaEnterosTabla filas;
    u.Restaurar(columnas, filas);
    // Restaurar adds to the columns it is given, unlike the repeats above: "previa" stays first
    // and A follows it.
    ASSERT_EQ(columnas.size(), 2u);
    EXPECT_EQ(columnas[1].Texto, "A");
    EXPECT_EQ(columnas[1].Variable, a);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].Texto, "B");
    EXPECT_EQ(filas[0].Lista.Items(), (std::vector<std::int32_t>{b, -1, base}));
}

}  // namespace
