// The grid editor of the bulk property dialogs and their acceptance without
// windows: wildcards, editing rules, pasting, the checks, renames in one
// batch, texts, bases, and the settings texts.
#include <gmock/gmock.h>

#include "EstudioVariables.h"
#include "study/ConsultasEstudio.h"
#include "variables/MacroVar.h"

namespace {

using ::testing::ElementsAre;

// The tests drive TAsignacionPropiedades in its three forms. Propiedades and Textos have rows of
// variable, property and value; Bases has rows of variable and base. Editing acts on Rejilla, and
// Aceptar carries the rows over to the study.
class MacroVarTest : public EstudioVariables {
protected:
    void Fila(TAsignacionPropiedades& d, const std::vector<std::string>& celdas) {
        d.Rejilla().AnadirFilaLeida(celdas);
    }
    // Includes the empty row that the grid keeps at the end for new input, which is why several
    // expected lists finish with an empty string.
    std::vector<std::string> Columna(const TRejillaPropiedades& r, int c) {
        std::vector<std::string> v;
        for (int f = 0; f < r.NumFilas(); ++f) v.push_back(r.Celda(f, c));
        return v;
    }
};

TEST_F(MacroVarTest, WildcardsExpandInOnePassAndNeverLoop) {
    TTablaComodines t;
    t.Texto(0) = "uno";
    // NuevaFila returns the index of the row it adds, so the result can be used at once to reach
    // its text. The table ends with %1 as uno, %2 as d%1s and %3 as an empty text.
    t.Texto(t.NuevaFila()) = "d%1s";
    t.Texto(t.NuevaFila()) = "";
    struct Caso {
        std::string texto, esperado;
    };
    // One digit is read after the sign, so %12 is %1 followed by a 2. A number without a row
    // vanishes, as in %5x, and a sign without a digit stays. The text put in is not expanded
    // again: %2 gives d%1s as it stands, so wildcards that name each other cannot loop.
    const Caso casos[] = {
        {"P%1", "Puno"},   {"%5x", "x"},         {"%0", "Texto"},     {"%12", "uno2"},
        {"%2", "d%1s"},    {"100%", "100%"},     {"%a%", "%a%"},      {"%%1", "%uno"},
        {"%3%1", "uno"},   {"sin", "sin"},
    };
    for (const Caso& c : casos) EXPECT_EQ(t.Expandir(c.texto), c.esperado) << c.texto;
    TTablaComodines nueva;
    nueva.Clic();
    // The number shown is one more than the row's index, and it matches the digit typed after the
    // sign.
    EXPECT_EQ(nueva.Numero(0), "1");
    EXPECT_EQ(nueva.NuevaFila(), 1);
    EXPECT_EQ(nueva.Numero(1), "2");
}

TEST_F(MacroVarTest, EditingFollowsTheColumnRules) {
    Crear("EDAD", 3);
    TAsignacionPropiedades d(ClaseRejilla::Propiedades);
    TRejillaPropiedades& r = d.Rejilla();
    r.Comodines.Texto(0) = "Edad";
    // SEXO is not in the study, yet the grid takes it: in this form a variable's existence is not
    // checked while the rows are filled in.
    r.AnadirVariables({"EDAD", "SEXO"});
    EXPECT_THAT(Columna(r, 0), ElementsAre("EDAD", "SEXO")) << "the first name goes into the single empty row";
    r.Situar(0, 1);
    // The text loses its trailing blanks and is matched to a known property without regard to
    // case, so the cell gets the property's own spelling.
    EXPECT_TRUE(r.GuardarCelda("alias  "));
    EXPECT_EQ(r.Celda(0, 1), "Alias");
    // The step is given as columns, then rows, while Celda and Situar take the row first.
    r.MoverCelda(1, 0);
    r.GuardarCelda("Mi %1 ");
    // Wildcards in the value are expanded when the cell is saved, so the grid holds the finished
    // text and a later change to the wildcard does not reach it.
    EXPECT_EQ(r.Celda(0, 2), "Mi Edad");
    EXPECT_EQ(r.NumFilas(), 2) << "a full last row is what appends one";
    r.Situar(1, 1);
    // A leading dot is dropped before the text is matched, so .nombre becomes Nombre.
    r.CerrarEditor(".nombre");
    EXPECT_EQ(r.Celda(1, 1), "Nombre");
    r.CerrarEditor("Zeta");
    EXPECT_EQ(r.Celda(1, 1), "Zeta") << "any other text stays as typed";
    r.Situar(0, 2);
    r.MoverCelda(1, 0);
    EXPECT_EQ(r.Fila(), 1);
    EXPECT_EQ(r.Columna(), 0) << "right from the last column goes to the next row";
    // Left from the first column wraps back to the last column of the row above, the reverse of
    // the step before.
    r.MoverCelda(-1, 0);
    EXPECT_EQ(r.Columna(), 2);
    // Five rows down from row 0 stops at row 1, the last of the two.
    r.MoverCelda(0, 5);
    EXPECT_EQ(r.Fila(), 1) << "rows are clamped";

    TAsignacionPropiedades textos(ClaseRejilla::Textos);
    textos.Rejilla().AnadirVariables({"EDAD", "NADA"});
    // In this form new rows start with Texto as their property, so filling in the value is enough.
    EXPECT_THAT(Columna(textos.Rejilla(), 1), ElementsAre("Texto", "Texto"));
    textos.Rejilla().Situar(1, 0);
    textos.Rejilla().GuardarCelda("NADA");
    // Here the variable is looked up as soon as its cell is saved, unlike in the Propiedades form.
    EXPECT_TRUE(Dijo("Variable inexistente"));
    textos.Rejilla().Situar(1, 1);
    textos.Rejilla().GuardarCelda("texto");
    EXPECT_TRUE(Dijo("Existen algunos datos incorrectos"));
    EXPECT_EQ(textos.Rejilla().Celda(1, 1), "Texto");
    textos.Rejilla().Situar(1, 2);
    textos.Rejilla().GuardarCelda("50% %1");
    EXPECT_EQ(textos.Rejilla().Celda(1, 2), "50% %1") << "no wildcards here";

    TAsignacionPropiedades bases(ClaseRejilla::Bases);
    E().AnadirBase("Hombres", "EDAD>0");
    // Each variable is paired with each base: one variable and two bases make two rows, and the
    // empty row at the end makes three.
    bases.Rejilla().AnadirPares({"EDAD"}, {"Hombres", kBaseTotalRejilla});
    EXPECT_EQ(bases.Rejilla().NumFilas(), 3);
    // The base is compared with its exact case, so hombres does not match Hombres, although
    // property names are matched more loosely.
    bases.Rejilla().Situar(0, 1);
    EXPECT_FALSE(bases.Rejilla().GuardarCelda("hombres"));
    EXPECT_TRUE(Dijo("La base hombres no existe"));
    EXPECT_EQ(bases.Rejilla().Celda(0, 1), "Hombres") << "a refused base keeps the cell";
    bases.Rejilla().CerrarEditor("hombres");
    EXPECT_EQ(bases.Rejilla().Celda(0, 1), "hombres") << "leaving the editor stores any text";
}

TEST_F(MacroVarTest, PastingCopyingAndDeletingRows) {
    TAsignacionPropiedades d(ClaseRejilla::Propiedades);
    TRejillaPropiedades& r = d.Rejilla();
    // A new row is appended once the last one is full. With one column of names that never
    // happens, so B and C find no row to go to.
    r.PegarDesdeCelda("A\r\nB\r\nC\r\n");
    EXPECT_EQ(r.NumFilas(), 1) << "names one per line: no row is appended while the property is empty";
    EXPECT_EQ(r.Celda(0, 0), "A");
    // An empty cell in the pasted text does not use up a column. The second line has A as its
    // third cell, but the skipped one lets A land in the property column and dos in the value
    // column.
    r.PegarDesdeCelda("A\tT\tuno\r\nB\t\tA\tdos\r\n");
    EXPECT_THAT(Columna(r, 0), ElementsAre("A", "B", ""));
    EXPECT_THAT(Columna(r, 1), ElementsAre("T", "A", ""));
    EXPECT_THAT(Columna(r, 2), ElementsAre("uno", "dos", "")) << "empty cells of the text are skipped";
    EXPECT_EQ(r.Copiar(0, 0, 1, 1), "A\tT\r\nB\tA\r\n");
    // The numbers are first row, first column, last row and last column: rows 0 to 1 and columns 1
    // to 2. The short second line fills just its first cell.
    r.PegarEnSeleccion("x\ty\r\nz", 0, 1, 1, 2);
    EXPECT_THAT(Columna(r, 1), ElementsAre("x", "z", ""));
    EXPECT_EQ(r.Celda(0, 2), "y");
    r.Situar(0, 0);
    r.PegarDesdeCelda(std::string(200, 'N'));
    EXPECT_EQ(r.Celda(0, 0).size(), 128U) << "the paste limit of the variable column";
    // Deleting all three rows still leaves one empty row, so the grid always has a place to type.
    r.BorrarFilas(0, 2);
    EXPECT_EQ(r.NumFilas(), 1);
    EXPECT_EQ(r.Celda(0, 0), "");

    TAsignacionPropiedades textos(ClaseRejilla::Textos);
    textos.Rejilla().PegarDesdeCelda("EDAD\tA\tx\r\n");
    // The same A pasted under Propiedades stayed as typed; here it is completed to Alias.
    EXPECT_EQ(textos.Rejilla().Celda(0, 1), "Alias");
}

TEST_F(MacroVarTest, RowsAreTestedBeforeAnyIsApplied) {
    const int a = Crear("A", 3, "texto a");
    Crear("B", 3);
    struct Caso {
        std::vector<std::vector<std::string>> filas;
        std::string mensaje;
    };
    // The rows are tested in order against the names as they would be by then. In the last two
    // cases, A has already become X1 when the second row is tested, so X1 is taken and A no longer
    // exists. Renaming A to a is refused too, because names are compared without case and the
    // variable's own name counts.
    const Caso casos[] = {
        {{{"A", "Texto", "nuevo"}, {"NOEXISTE", "Texto", "x"}}, "la variable NOEXISTE no existe"},
        {{{"A", "Texto", "nuevo"}, {"A", "Nombre", "b"}}, "Ya existe una variable con el nombre b"},
        {{{"A", "Nombre", "a"}}, "Ya existe una variable con el nombre a"},
        {{{"A", "Nombre", "X1"}, {"B", "Nombre", "X1"}}, "Ya existe una variable con el nombre X1"},
        {{{"A", "Nombre", "X1"}, {"A", "Texto", "t"}}, "la variable A no existe"},
    };
    // Cleared after the variables are created, so that the check at the end shows whether a
    // refused batch marked the study as changed.
    E().Modificado = false;
    for (const Caso& k : casos) {
        TAsignacionPropiedades d(ClaseRejilla::Propiedades);
        for (const auto& f : k.filas) d.Rejilla().AnadirFilaLeida(f);
        shell_.Limpiar();
        EXPECT_FALSE(d.Aceptar()) << k.mensaje;
        EXPECT_TRUE(Dijo(k.mensaje)) << k.mensaje;
        EXPECT_EQ(E().NombreVariable(a), "A");
        EXPECT_EQ(V(a).Texto(), "texto a") << "nothing half-applied: " << k.mensaje;
    }
    EXPECT_FALSE(E().Modificado);
}

TEST_F(MacroVarTest, RenamesOfABatchRewriteFormulasAndFollowEachOther) {
    const int a = Crear("A", 3);
    const int c = Crear("CALC", 13);
    V(c).SetTexto2("A+1");
    TAsignacionPropiedades d(ClaseRejilla::Propiedades);
    // The rows are applied from top to bottom. A becomes B in the fifth, so the sixth finds it
    // under B and makes it C2. The second has no variable and is skipped without an error.
    for (const std::vector<std::string>& f : std::vector<std::vector<std::string>>{
             {"A", "Texto", "uno"}, {"", "Texto", "sin variable"}, {"A", "Texto", "dos"}, {"A", "Alias", ""},
             {"A", "Nombre", "b"}, {"B", "Nombre", "c2"}, {"CALC", "Nombre", ""}, {"CALC", "Prop", "x"}})
        d.Rejilla().AnadirFilaLeida(f);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(E().NombreVariable(a), "C2") << "A to B, then B to C2 in one batch";
    EXPECT_EQ(V(a).Texto(), "dos") << "the later row wins";
    EXPECT_EQ(V(c).Expresion(), "C2+1") << "the formula follows the new name";
    EXPECT_EQ(E().NombreVariable(c), "CALC") << "an empty name leaves the name";
    EXPECT_TRUE(E().Modificado);
    // Eight rows were read in and one had no variable, which leaves seven.
    EXPECT_EQ(d.Rejilla().NumFilas(), 7) << "the rows without a variable were dropped";
}

TEST_F(MacroVarTest, TextsAndBasesAreApplied) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 3);
    TAsignacionPropiedades textos(ClaseRejilla::Textos);
    // Nombre is a valid property in the Propiedades form, but this one refuses it.
    textos.Rejilla().AnadirFilaLeida({"A", "Nombre", "x"});
    EXPECT_FALSE(textos.Aceptar());
    EXPECT_TRUE(Dijo("la propiedad de variable A no existe"));
    // Clears away the refused row, which would otherwise make the next Aceptar fail as well.
    textos.Rejilla().Restablecer();
    textos.Rejilla().AnadirVariables({"A", "B"});
    textos.Rejilla().FijarCelda(1, 1, "Alias");
    textos.Rejilla().FijarCelda(1, 2, "al");
    V(a).SetTexto("viejo");
    ASSERT_TRUE(textos.Aceptar());
    EXPECT_EQ(V(a).Texto(), "") << "an empty value sets an empty text";
    EXPECT_EQ(V(b).Alias, "al");

    ASSERT_TRUE(E().AnadirBase("Hombres", "A>0"));
    TAsignacionPropiedades bases(ClaseRejilla::Bases);
    // Two variables by two bases fill rows 0 to 3, so the row added next is row 4, the one deleted
    // further down.
    bases.Rejilla().AnadirPares({"A", "B"}, {"Hombres", kBaseTotalRejilla});
    bases.Rejilla().AnadirFilaLeida({"A", ""});
    EXPECT_FALSE(bases.Aceptar());
    // The name in the message is empty, hence the two spaces in a row. The four good pairs before
    // it were not applied either, as the count of 0 shows.
    EXPECT_TRUE(Dijo("La base  no existe"));
    EXPECT_EQ(V(a).NumBases(), 0);
    bases.Rejilla().BorrarFilas(4, 4);
    V(a).AnadirBase(0);
    ASSERT_TRUE(bases.Aceptar());
    // The list holds base indexes, with -1 for the total base. A had base 0 beforehand, so it
    // gains just the -1.
    EXPECT_THAT(V(a).Bases().Items(), ElementsAre(0, -1)) << "a base the variable has is not added twice";
    EXPECT_THAT(V(b).Bases().Items(), ElementsAre(0, -1));
}

TEST_F(MacroVarTest, SettingsTextsRoundTrip) {
    TAsignacionPropiedades d(ClaseRejilla::Propiedades);
    Fila(d, {"A", "Texto", ""});
    Fila(d, {"B", "Nombre", "#"});
    d.Rejilla().Comodines.Texto(0) = "uno";
    d.Indefinido = true;
    d.ValorIndefinido = "99";
    // Each field has a line of its own and an empty one is written as #, since a blank line
    // separates the sections. This makes a real value of # impossible to tell from an empty one
    // when it is read back.
    const std::string texto = d.TextoInformacion();
    EXPECT_EQ(texto,
              "Propiedades variables\n\nCódigos\nA\nTexto\n#\nB\nNombre\n#\n\nComodines\n#\nuno\n\n"
              "Código indefinido\n1\n#\n99\n");
    TAsignacionPropiedades leido(ClaseRejilla::Propiedades);
    ASSERT_TRUE(leido.LeerTexto(texto));
    // Two rows come from the text and the third is the empty row for new input.
    EXPECT_EQ(leido.Rejilla().NumFilas(), 3);
    EXPECT_EQ(leido.Rejilla().Celda(1, 2), "") << "a value that is exactly # comes back empty";
    EXPECT_EQ(leido.ValorIndefinido, "99");
    ASSERT_TRUE(leido.LeerTexto(texto));
    EXPECT_EQ(leido.Rejilla().Comodines.Texto(0), "uno");
    EXPECT_EQ(leido.Rejilla().Comodines.Texto(1), "uno") << "reading twice puts the wildcards in twice";

    TAsignacionPropiedades textos(ClaseRejilla::Textos);
    // The first line names the kind of settings, and a text of another kind is refused before
    // anything else in it is used.
    EXPECT_FALSE(textos.LeerTexto("Propiedades variables\n"));
    EXPECT_TRUE(Dijo("información de textos de variables"));
    // The text may end without its closing blank lines and even without the last value, which then
    // counts as empty and is written back as #.
    ASSERT_TRUE(textos.LeerTexto("Textos variables\n\nTextos\nA\nTexto\nuno\nB\nAlias\n"));
    EXPECT_EQ(textos.Rejilla().Celda(1, 0), "B");
    EXPECT_EQ(textos.Rejilla().Celda(1, 2), "") << "a last group of two lines";
    EXPECT_EQ(textos.TextoInformacion(), "Textos variables\n\nTextos\nA\nTexto\nuno\nB\nAlias\n#\n\n\n");

    TAsignacionPropiedades bases(ClaseRejilla::Bases);
    // This format has no section heading: pairs of variable and base follow the first line
    // directly.
    ASSERT_TRUE(bases.LeerTexto("bases-variables\n\nA\nHombres\nB\n#\n"));
    EXPECT_EQ(bases.TextoInformacion(), "bases-variables\n\nA\nHombres\nB\n#\n\n\n");
    EXPECT_FALSE(bases.LeerTexto("Textos variables\n"));
    EXPECT_TRUE(Dijo("información de bases y variables"));
    TAsignacionPropiedades sinCodigos(ClaseRejilla::Propiedades);
    EXPECT_FALSE(sinCodigos.LeerTexto("Propiedades variables\n\nOtra\n"));
    EXPECT_TRUE(Dijo("No se encuentran los códigos"));
    // The codes and wildcards are there but the last section is not. The load fails after the rows
    // have gone into the grid, and they are not taken out again, so after a false result the grid
    // may hold part of the text.
    EXPECT_FALSE(sinCodigos.LeerTexto("Propiedades variables\n\nCódigos\nA\nTexto\nx\n\nComodines\n1\nuno\n"));
    EXPECT_TRUE(Dijo("No se encuentra el código indefinido"));
    EXPECT_EQ(sinCodigos.Rejilla().Celda(0, 0), "A") << "what was read stays";
}

}  // namespace
