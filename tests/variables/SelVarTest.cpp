// What the pickers list and hand back, the property viewer's contents, and
// the codes left out of code sorting.
#include "EstudioVariables.h"
#include "study/ConsultasEstudio.h"
#include "variables/OrdCodis.h"
#include "variables/SelVar.h"

namespace {

using Selectores = EstudioVariables;

// Types 1, 3, 6, 9, 13 and 3 take positions 0 to 5 in the order they are made, and the pickers
// answer with those positions. An empty type set means no filter, so all six are listed.
TEST_F(Selectores, PickersListTheVariablesOfTheirTypes) {
    Crear("C", 1);
    Crear("N", 3);
    Crear("F", 6);
    Crear("ORDEN", 9);
    Crear("X", 13);
    Crear("N2", 3);
    EXPECT_EQ(VariablesDeTipos(E(), {}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(VariablesDeTipos(E(), TiposVariable({3})), (std::vector<int>{1, 5}));
    // No variable here has type 4. ORDEN, of type 9, is found because a code in the set may also
    // match the data type behind a variable's type.
    EXPECT_EQ(VariablesDeTipos(E(), TiposVariable({4})), (std::vector<int>{3})) << "by data type";
    EXPECT_EQ(VariablesDeTipos(E(), TiposVariable({40})), (std::vector<int>{0, 1, 2, 3, 4, 5}))
        << "a code above 31 is never in the set, which stays empty";
    // The single-variable picker drops position 4, the variable of type 13, and keeps the rest in
    // study order.
    EXPECT_EQ(VariablesElegiblesUna(E()), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(UnirNombres({"A"}), "A");
    EXPECT_EQ(UnirNombres({"A", "B", "C"}), "A;B;C");
    EXPECT_EQ(UnirNombres({}), "");
}

TEST_F(Selectores, ThePropertyViewerShowsWhatTheTypeHas) {
    const int c = Crear("C", 1, "Categoría");
    Codigos(c, 3);
    // The value is written with a decimal comma and goes to code position 1, C2; the class mark
    // read back for that row below depends on it.
    FijarValorNumericoCodigo(E(), c, 1, "2,5");
    const int n = Crear("N", 3);
    V(n).SetDecimales(2);
    const int f = Crear("F", 6);
    AnadirGrupo(E(), "Perfil", "");
    AsignarGrupo(E(), c, 0);

    const auto pc = PropiedadesVariable(E(), c);
    ASSERT_TRUE(pc.has_value());
    EXPECT_EQ(pc->tipo, "Categoría/Nominal");
    EXPECT_EQ(pc->grupo, "Perfil");
    // A field that the type lacks comes back as an empty optional, not as an empty text, so the
    // viewer can tell "has none" from "is blank". Of the three variables here, N alone fills both.
    EXPECT_FALSE(pc->campo.has_value());
    EXPECT_FALSE(pc->decimales.has_value());
    ASSERT_EQ(pc->codigos.size(), 3U);
    EXPECT_EQ(pc->codigos[1].nombre, "C2");
    EXPECT_EQ(pc->codigos[1].codigo, "2");
    EXPECT_FALSE(pc->codigos[1].marcaClase.empty());

    const auto pn = PropiedadesVariable(E(), n);
    EXPECT_EQ(pn->campo.value_or(""), "8");
    EXPECT_EQ(pn->decimales.value_or(""), "2");
    EXPECT_EQ(pn->grupo, "");
    // A variable without codes still hands back one blank row, so a caller can't take a row count
    // of 1 to mean one code.
    ASSERT_EQ(pn->codigos.size(), 1U) << "one empty row";
    EXPECT_EQ(pn->codigos[0].nombre, "");

    const auto pf = PropiedadesVariable(E(), f);
    EXPECT_FALSE(pf->campo.has_value());
    EXPECT_FALSE(pf->decimales.has_value());
    // Positions run from 0 to 2, so 9 is past the end and gives no properties at all.
    EXPECT_FALSE(PropiedadesVariable(E(), 9).has_value());
}

TEST_F(Selectores, CodesLeftOutOfSortingKeepTheOrderTheyWereMovedIn) {
    const int a = Crear("A", 1);
    const int b = Crear("B", 1);
    Codigos(a, 4);
    Codigos(b, 4);
    TOrdCodis d({a});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.Titulo(), "A - Ordenación de códigos");
    EXPECT_EQ(d.Considerados.size(), 4U);
    EXPECT_TRUE(d.NoConsiderados.empty());
    d.Incluir({2});
    d.Incluir({0});
    // C3 was moved first and C1 second, and the right-hand list keeps that order instead of the
    // code order. Aceptar stores it as the positions 2 and 0.
    EXPECT_EQ(d.NoConsiderados, (std::vector<std::string>{"C3", "C1"}));
    d.Aceptar();
    EXPECT_EQ(V(a).CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_TRUE(E().Modificado);

    // A now leaves out 2 and 0 while B leaves out 3. With no common list to show, the dialog
    // starts from none, and Aceptar then gives both variables the same new list.
    V(b).CodigosExceptoOrden.Anadir(3);
    TOrdCodis dos({a, b});
    ASSERT_TRUE(dos.Abrir());
    EXPECT_EQ(dos.Considerados.size(), 4U) << "different lists open with every code on the left";
    dos.Incluir({1, 3});
    dos.Aceptar();
    EXPECT_EQ(V(a).CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(V(b).CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{1, 3}));

    // B now has five codes against A's four, so one list of positions can't serve both and Abrir
    // refuses. It refuses an empty choice of variables too.
    V(b).AnadirCodigo("Otro", "9");
    TOrdCodis distintos({a, b});
    EXPECT_FALSE(distintos.Abrir());
    TOrdCodis vacia({});
    EXPECT_FALSE(vacia.Abrir());
}

TEST_F(Selectores, MovingAllAndTheSelectionAfterAMove) {
    const int a = Crear("A", 1);
    Codigos(a, 3);
    // With three codes the valid positions are 0 to 2: 7 is passed over and 1 shows as C2.
    V(a).CodigosExceptoOrden.Anadir(7);
    V(a).CodigosExceptoOrden.Anadir(1);
    TOrdCodis d({a});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.NoConsiderados, (std::vector<std::string>{"C2"})) << "positions that are no codes are skipped";
    // The codes still on the left are added after those already on the right, so C2 stays first.
    d.IncluirTodos();
    EXPECT_EQ(d.NoConsiderados, (std::vector<std::string>{"C2", "C1", "C3"}));
    EXPECT_TRUE(d.Considerados.empty());
    d.ExcluirTodos();
    EXPECT_EQ(d.Considerados.size(), 3U);
    d.Cancelar();
    EXPECT_FALSE(d.Cambiado());
    // The arguments are the old position and the count left. Position 5 of 2 is brought back to
    // the last, 1; no position, -1, becomes the first, 0; an empty list gives -1.
    EXPECT_EQ(TOrdCodis::SeleccionTrasMover(5, 2), 1);
    EXPECT_EQ(TOrdCodis::SeleccionTrasMover(-1, 2), 0);
    EXPECT_EQ(TOrdCodis::SeleccionTrasMover(0, 0), -1);
}

}  // namespace
