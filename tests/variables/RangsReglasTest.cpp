// The ranges of a variable and its data-entry jumps, filters and checks:
// the grids' checks and the writing back to one or several variables.
#include "EstudioVariables.h"
#include "variables/RangsVar.h"
#include "variables/ReglasEntrada.h"

namespace {

// Gives the range tests two variables of type 3, EDAD with two ranges and RENTA with none. A test
// fills the grid with Guardar or Pegar, checks it with Comprobar and stores it with Escribir.
// Nothing reaches the variables before Escribir.
class RangsVar : public EstudioVariables {
protected:
    void SetUp() override {
        // The base must run first, as it prepares the study that Crear adds to.
        EstudioVariables::SetUp();
        edad_ = Crear("EDAD", 3);
        renta_ = Crear("RENTA", 3);
        V(edad_).AnadirRango("Jovenes", "18_24");
        V(edad_).AnadirRango("Menores", "_17");
    }
    // Renders the ranges as "name=definition" in stored order, so that a whole list can be
    // compared at once, order included.
    std::vector<std::string> Rangos(int v) {
        std::vector<std::string> r;
        for (int k = 0; k < V(v).NumRangos(); ++k) r.push_back(V(v).EtiquetaRango(k) + "=" + V(v).DefinicionRango(k));
        return r;
    }
    int edad_ = -1, renta_ = -1;
};

TEST_F(RangsVar, RangesShowAgainAsWritten) {
    TRangsVar d({edad_});
    EXPECT_EQ(d.Caption(), "EDAD - Rangos de la variable");
    // The arguments are column, row, text and whether to check. Column 1 is the name and column 2
    // the definition. The two existing ranges fill rows 1 and 2, so row 3 is the blank one at the
    // end.
    ASSERT_TRUE(d.Guardar(1, 3, "Mayores", true));
    ASSERT_TRUE(d.Guardar(2, 3, "65_", true));
    d.Guardar(1, 4, "Tres", true);
    d.Guardar(2, 4, "3", true);
    EXPECT_TRUE(d.Cambiado());
    ASSERT_TRUE(d.Comprobar());
    // The ranges already there were loaded into the grid, and adding does not repeat them: four
    // result, not six. A single value is stored as an interval, "3" becoming 3_3, while open ends
    // such as 65_ stay as they are.
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_EQ(Rangos(edad_), (std::vector<std::string>{"Jovenes=18_24", "Menores=_17", "Mayores=65_", "Tres=3_3"}));
}

TEST_F(RangsVar, RepeatedNamesAndBadIntervalsAreRefusedInTheEditorAndAtAceptar) {
    TRangsVar d({edad_});
    // Names are compared without regard to case, so this clashes with "Jovenes".
    EXPECT_FALSE(d.Guardar(1, 3, "JOVENES", true));
    EXPECT_TRUE(Dijo("El nombre de rango está repetido"));
    EXPECT_FALSE(d.Guardar(2, 3, "30_20", true));
    EXPECT_TRUE(Dijo("La definición de rango no es correcta"));
    // Since unchecked text can get into the grid this way, Comprobar has to look at every
    // definition again. It leaves the grid on the offending row.
    EXPECT_TRUE(d.Guardar(2, 2, "abc", false)) << "Up, Down and Left store without checking";
    EXPECT_FALSE(d.Comprobar());
    EXPECT_TRUE(Dijo("Definición de rango incorrecta"));
    EXPECT_EQ(d.Rejilla().Fila(), 2);
    EXPECT_EQ(Rangos(edad_).size(), 2u);
}

TEST_F(RangsVar, SeveralVariablesWithDifferentRangesStartEmptyAndAddOrReplace) {
    // RENTA now has a range that EDAD lacks, so the lists differ. There is no common list to show,
    // and the user has to choose between adding and replacing.
    V(renta_).AnadirRango("Baja", "_1000");
    TRangsVar d({edad_, renta_});
    EXPECT_FALSE(d.Iguales());
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 0);
    d.Avisar();
    EXPECT_TRUE(Dijo("Se ha detectado que los rangos no son iguales."));
    EXPECT_TRUE(d.PreguntarMezcla());
    // Tabs part the columns and line ends part the rows.
    d.Pegar("Jovenes\t20_29\r\nTodos\t0_\r\n");
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 2);
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_EQ(Rangos(edad_), (std::vector<std::string>{"Jovenes=18_24", "Menores=_17", "Todos=0_"}))
        << "a name the variable has is refused for it";
    EXPECT_EQ(Rangos(renta_), (std::vector<std::string>{"Baja=_1000", "Jovenes=20_29", "Todos=0_"}));

    // The lists still differ, so this grid starts empty too and the pasted row is all there is to
    // write. Replacing drops every earlier range of both variables.
    TRangsVar sustituir({edad_, renta_});
    sustituir.Pegar("Uno\t1\r\n");
    sustituir.Escribir(MezclaReglas::Sustituir);
    EXPECT_EQ(Rangos(edad_), (std::vector<std::string>{"Uno=1_1"}));
    EXPECT_EQ(Rangos(renta_), Rangos(edad_));
    // Writing does not touch the grid: it still copies "1" as typed, although 1_1 was stored.
    EXPECT_EQ(sustituir.Copiar(1, 1), "Uno\t1\r\n");
}

// Sets up P1 to P4 at indices 0 to 3, which is also the order that decides whether a condition
// refers to a later variable. EXP, of type 13, takes no entered values.
class Reglas : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        for (const char* n : {"P1", "P2", "P3", "P4"}) Crear(n, 1);
        Registros(1);
        exp_ = Crear("EXP", 13);
    }
    // Fills a rule from left to right, column 0 being its number. The order matters, because it is
    // storing the description after the condition that completes the row and opens the next one.
    static void Fila(TReglasEntrada& d, int f, const std::string& a, const std::string& b, const std::string& c) {
        d.Guardar(1, f, a);
        d.Guardar(2, f, b);
        d.Guardar(3, f, c);
    }
    int exp_ = -1;
};

TEST_F(Reglas, AJumpMayNameItsVariableOrAnEarlierOneButNotALaterOne) {
    // Indices 1 and 2 are P2 and P3. A condition has to suit every selected variable: P1 and P2
    // do, but P3 comes after P2 and is refused below even though it is itself selected. As a
    // target P3 is accepted.
    TReglasEntrada d(TReglasEntrada::Clase::Saltos, {1, 2});
    Fila(d, 1, "p3", "P1=1 Y P2=1", "vuelve");
    EXPECT_EQ(d.Rejilla().Celda(1, 1), "P3") << "targets are upper case";
    EXPECT_EQ(d.Rejilla().Celda(0, 1), "1") << "a description stored after a condition makes a rule";
    EXPECT_TRUE(d.Comprobar());
    Fila(d, 2, "", "P3=2", "");
    EXPECT_FALSE(d.Comprobar());
    EXPECT_TRUE(Dijo("La condición de salto no es correcta\rReferencia a variable posterior P3"));
    EXPECT_EQ(d.Rejilla().Columna(), 2);
    EXPECT_EQ(d.Rejilla().Fila(), 2);
}

TEST_F(Reglas, TargetsAndEmptyConditionsThatCouldNotBeStoredAreRefusedAtAceptar) {
    struct Caso {
        std::string destino, condicion;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"P1 P2", "P1=1", "La variable de destino no es correcta P1 P2"},
        {"NOEXISTE", "P1=1", "La variable de destino no es correcta NOEXISTE"},
        {"?", "", "La condición de salto no es correcta"},
        {"?", "P1=", "La condición de salto no es correcta"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TReglasEntrada d(TReglasEntrada::Clase::Filtros, {1});
        Fila(d, 1, c.destino, c.condicion, "x");
        // Forces the last row to count as a rule whatever it holds. Otherwise a row with an empty
        // condition might not count as a definition, and Comprobar would have nothing to refuse.
        d.Rejilla().CompletarUltima([](const TRejillaDefinicion&, int) { return true; });
        EXPECT_FALSE(d.Comprobar()) << c.destino << " " << c.condicion;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.destino << " " << c.condicion;
    }
    TReglasEntrada d(TReglasEntrada::Clase::Saltos, {1});
    // A target of "?" and an empty one are both accepted when the condition is right, as the
    // stored rules confirm below.
    Fila(d, 1, "?", "P1=1", "siguiente");
    Fila(d, 2, "", "P2=1", "");
    d.Guardar(3, 2, "registro");
    Fila(d, 3, "P4", "P2=2", "d");
    ASSERT_TRUE(d.Comprobar());
    d.Escribir(MezclaReglas::Anadir);
    ASSERT_EQ(E().NumSaltos(1), 3) << "every rule that passed the check is stored";
    EXPECT_EQ(E().VariableDestinoSalto(1, 0), "?");
    EXPECT_EQ(E().VariableDestinoSalto(1, 1), "");
    EXPECT_EQ(E().ComentarioSalto(1, 2), "d");
}

TEST_F(Reglas, DifferingRulesAreMergedUpdatingThoseThatExistEvenAtTheFirstPlace) {
    E().AnadirSalto(0, "P4", "P1=1", true, "uno");
    E().AnadirSalto(1, "P4", "P1=2", true, "dos");
    E().AnadirSalto(1, "P3", "P1=3", true, "tres");
    TReglasEntrada d(TReglasEntrada::Clase::Saltos, {0, 1, 2, exp_});
    EXPECT_FALSE(d.Iguales());
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 0);
    EXPECT_EQ(d.Caption(), "Selección múltiple - Saltos de las variables");
    // The same target and condition as the rule "dos", which is at index 0 in P2. There only the
    // description changes and the count stays at 2. P1 has no such rule and goes from one to two,
    // and P3 goes from none to one.
    Fila(d, 1, "P4", "P1=2", "nueva");
    EXPECT_TRUE(d.PreguntarMezcla());
    ASSERT_TRUE(d.Comprobar());
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_EQ(E().NumSaltos(0), 2);
    ASSERT_EQ(E().NumSaltos(1), 2) << "updated, not duplicated";
    EXPECT_EQ(E().ComentarioSalto(1, 0), "nueva");
    EXPECT_EQ(E().NumSaltos(2), 1);
    EXPECT_EQ(E().NumSaltos(exp_), 0) << "a variable that takes no entered values is left alone";

    TReglasEntrada s(TReglasEntrada::Clase::Saltos, {0, 1});
    Fila(s, 1, "", "P1=9", "");
    s.Guardar(3, 1, "solo");
    // Replacing leaves just this rule in both variables, and this time the target is empty.
    s.Escribir(MezclaReglas::Sustituir);
    EXPECT_EQ(E().NumSaltos(0), 1);
    EXPECT_EQ(E().CondicionSalto(1, 0), "P1=9");
}

TEST_F(Reglas, CommonRulesAreReplacedOrEmptiedAfterAsking) {
    // Identical checks in both variables, so the grid opens with them loaded instead of empty. The
    // last argument, 1, is the kind shown as "Advertir".
    for (int v : {0, 1}) E().AnadirControl(v, "P1>0", true, "positivo", 1);
    TReglasEntrada d(TReglasEntrada::Clase::Controles, {0, 1});
    ASSERT_TRUE(d.Iguales());
    EXPECT_EQ(d.Rejilla().Celda(2, 1), "Advertir");
    EXPECT_EQ(d.Copiar(1, 1), "P1>0\tAdvertir\tpositivo\r\n");
    // The first answer confirms deleting the row. The next one is for the question Escribir asks
    // when a list that was common has been emptied.
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d.Eliminar(1, 1));
    shell_.AgregarRespuesta(kRespuestaNo);
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_TRUE(Dijo("¿Desea eliminar los controles de todas las variables seleccionadas?"));
    EXPECT_EQ(E().NumControles(0), 1);
    shell_.AgregarRespuesta(kRespuestaSi);
    // Adding an empty list would normally change nothing. Here, after a yes, it removes the checks
    // from both variables, because they had been shown and then deleted.
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_EQ(E().NumControles(1), 0);
}

TEST_F(Reglas, ChecksNeedAConditionAndKeepTheKindOfTheirRow) {
    TReglasEntrada d(TReglasEntrada::Clase::Controles, {0, 1});
    // The kind travels as its text: "Advertir" is stored as 1 and "No admitir" as 0, each with its
    // own row.
    d.Pegar("P1>5\tAdvertir\tgrande\r\nP1<0\tNo admitir\tnegativo\r\n");
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 2);
    ASSERT_TRUE(d.Comprobar());
    d.Escribir(MezclaReglas::Anadir);
    EXPECT_EQ(E().TipoControl(1, 0), 1);
    EXPECT_EQ(E().TipoControl(1, 1), 0);
    EXPECT_EQ(E().MensajeControl(1, 1), "negativo");
    TReglasEntrada mal(TReglasEntrada::Clase::Controles, {3});
    Fila(mal, 1, "P1>", "No admitir", "x");
    EXPECT_FALSE(mal.Comprobar());
    EXPECT_TRUE(Dijo("Condición del control errónea"));
}

TEST_F(Reglas, ACopiedRuleWithoutDescriptionPastesBackAsOneRule) {
    E().AnadirFiltro(0, "P2", "P1=1", true, "");
    E().AnadirFiltro(0, "", "P1=2", true, "otro");
    TReglasEntrada d(TReglasEntrada::Clase::Filtros, {0});
    const std::string copiado = d.Copiar(1, 2);
    // An empty description is copied as a space. Repeated separators do not yield an empty piece
    // when pasting, so without the space the row would come back with two pieces and not be
    // completed.
    EXPECT_EQ(copiado, "P2\tP1=1\t \r\n\tP1=2\totro\r\n");
    TReglasEntrada otra(TReglasEntrada::Clase::Filtros, {1});
    otra.Pegar("P2\tP1=1\t \r\n");
    EXPECT_EQ(otra.Rejilla().NumDefiniciones(), 1);
    otra.Pegar("NOMBRELARGODEMASIADOLARGO\tP1=1\tx\r\n");
    EXPECT_EQ(otra.Rejilla().Celda(1, 2), "NOMBRELARGODEMASIADO") << "a pasted target is cut to 20 characters";
}

}  // namespace
