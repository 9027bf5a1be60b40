// The new-variable dialog without its window.
#include "EstudioVariables.h"
#include "model/VariableSinonimo.h"
#include "study/MantenimientoFormulas.h"
#include "variables/NuevaVar.h"

namespace {

using NuevaVar = EstudioVariables;

// Index -1 opens the dialog with no variable behind it. EnterNombre behaves in two ways: the first
// call adds a variable to the study, and a later call finds that one and renames it.
TEST_F(NuevaVar, AConfirmedNameCreatesTheVariableAtOnce) {
    TNuevaVar d(-1, 1);
    d.Mostrar();
    EXPECT_FALSE(d.HayVariable());
    EXPECT_EQ(d.Tipos(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 15})) << "no calculated first variable";
    d.Nombre = "un_nombre_de_veinticinco";
    ASSERT_TRUE(d.EnterNombre());
    EXPECT_EQ(d.Foco(), "comboTipo");
    ASSERT_EQ(E().NumVariables(), 1);
    // The typed name has 24 characters. It is stored in capitals and cut after the 20th, so
    // "veinticinco" keeps only "VEINTIC".
    EXPECT_EQ(V(0).Nombre(), "UN_NOMBRE_DE_VEINTIC");
    EXPECT_TRUE(d.CreadaEnEstaApertura());
    // The offered types depend on the study. There are 11 while it is empty and 14 once a first
    // variable exists, because the calculated ones need something before them.
    EXPECT_EQ(d.Tipos().size(), 14U);
    d.Nombre = "OTRO";
    ASSERT_TRUE(d.EnterNombre());
    EXPECT_EQ(V(0).Nombre(), "OTRO") << "Enter on an existing variable renames it";
}

TEST_F(NuevaVar, NamesTheFormulaLanguageCannotReadOrThatAreTakenAreRefused) {
    // EDAD takes index 0 so that the duplicate case has a name to clash with. It is also the
    // single variable still counted after the four refusals.
    Crear("EDAD", 1);
    struct Caso {
        const char* nombre;
        const char* mensaje;
    };
    const Caso casos[] = {{"", "El nombre de la variable no es correcto."},
                          {"1A", "El nombre de la variable no es correcto."},
                          {"EDAD", "Ya existe una variable con ese mismo nombre."},
                          {"RESULT", "El nombre de la variable es incorrecto"}};
    for (const Caso& c : casos) {
        // The first two cases expect the same message, so the messages are cleared on each round.
        // Otherwise the second could pass on the text left by the first.
        shell_.Limpiar();
        TNuevaVar d(-1, 1);
        d.Nombre = c.nombre;
        EXPECT_FALSE(d.CrearNueva()) << c.nombre;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.nombre;
        EXPECT_EQ(d.Foco(), "EditNom");
    }
    EXPECT_EQ(E().NumVariables(), 1);
    TNuevaVar d(-1, 1);
    // A hyphen is not refused outright. The dialog proposes a corrected name and asks, and with
    // Yes "A-B" is stored as "A_B" at index 1, after EDAD.
    d.Nombre = "A-B";
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d.CrearNueva());
    EXPECT_EQ(V(1).Nombre(), "A_B");
    EXPECT_TRUE(Dijo("¿Desea aceptarlo de todas formas?"));
}

TEST_F(NuevaVar, EachRefusedNameSaysWhy) {
    struct Caso {
        const char* nombre;
        const char* motivo;
    };
    // Reserved words are compared after conversion to capitals, which is why "y" is reported as
    // "Y". The last case shows that accented vowels are refused, unlike the letters of the next
    // test.
    const Caso casos[] = {
        {"", "El nombre de la variable está vacío."},
        {"123", "El nombre de la variable debe empezar por una letra de la A a la Z o por \"$\"."},
        {"HORAS", "El nombre de la variable es una palabra del lenguaje de fórmulas: HORAS"},
        {"y", "El nombre de la variable es una palabra del lenguaje de fórmulas: Y"},
        {"O", "El nombre de la variable es una palabra del lenguaje de fórmulas: O"},
        {"CAFÉ", "El nombre de la variable no admite el carácter \"É\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        shell_.Limpiar();
        TNuevaVar d(-1, 1);
        d.Nombre = c.nombre;
        EXPECT_FALSE(d.CrearNueva());
        EXPECT_TRUE(Dijo(c.motivo));
        EXPECT_EQ(d.Foco(), "EditNom");
    }
    EXPECT_EQ(E().NumVariables(), 0);
}

TEST_F(NuevaVar, NamesWithEnieAndCedillaAreTakenAndReadBackByFormulas) {
    // Conversion to capitals has to cover the non-ASCII letters too: "año" must come out as "AÑO",
    // or the formula below would not find the variable under its stored name.
    for (const char* nombre : {"año", "PROVINÇIA"}) {
        TNuevaVar d(-1, 1);
        d.Nombre = nombre;
        EXPECT_TRUE(d.CrearNueva()) << nombre;
    }
    ASSERT_EQ(E().NumVariables(), 2);
    EXPECT_EQ(V(0).Nombre(), "AÑO");
    EXPECT_EQ(V(1).Nombre(), "PROVINÇIA");
    EXPECT_EQ(NombresEnExpresion(E(), "AÑO*2+PROVINÇIA"), (std::vector<std::string>{"AÑO", "PROVINÇIA"}));
}

TEST_F(NuevaVar, AllowedValuesMakeCodesAndAreCheckedOnAccept) {
    TNuevaVar d(-1, 1);
    d.Nombre = "P1";
    ASSERT_TRUE(d.EnterNombre());
    // An underscore joins the ends of a range and a semicolon separates items, so 1 to 10 gives
    // ten codes and 20 adds one more: 11.
    d.Valores = "1_10;20";
    d.EnterValores();
    EXPECT_EQ(V(0).NumCodigos(), 11);
    EXPECT_TRUE(d.CodigosRojo());
    EXPECT_EQ(d.Foco(), "btnAceptar");
    // This range would need 600 codes, above the limit of 500, so the call fails with a message.
    d.Valores = "1_600";
    EXPECT_FALSE(d.CodigosDeValores());
    EXPECT_TRUE(Dijo("está limitada a 500 códigos."));
    // A range without its lower end is refused when codes are made and again on accept. Seguir
    // means that the dialog stays open, with the focus on the box to correct.
    d.Valores = "_5";
    EXPECT_FALSE(d.CodigosDeValores());
    d.Cambio();
    EXPECT_EQ(d.Aceptar(), TNuevaVar::Cierre::Seguir);
    EXPECT_TRUE(Dijo("Definición de valores incorrectos"));
    EXPECT_EQ(d.Foco(), "EditValors");
    d.Valores = "1_3";
    d.Texto = "Primera pregunta";
    // No declines a further new variable, so accepting closes the dialog.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_EQ(d.Aceptar(), TNuevaVar::Cierre::Aceptar);
    EXPECT_EQ(V(0).ValoresValidos(), "1_3");
    EXPECT_EQ(V(0).Texto(), "Primera pregunta");
    // Accepting stores the text "1_3" but does not rebuild the codes. The 11 made from "1_10;20"
    // are still there.
    EXPECT_EQ(V(0).NumCodigos(), 11);
}

TEST_F(NuevaVar, AnExpressionMustBeNumeric) {
    // A calculated variable cannot be the first of a study, so N has to exist before the dialog
    // opens with type 13. N is also the operand of both expressions.
    Crear("N", 3);
    TNuevaVar d(-1, 13);
    d.Nombre = "CALCULO";
    ASSERT_TRUE(d.EnterNombre());
    EXPECT_TRUE(d.PanelExpresion());
    // A comparison gives a truth value and not a number, so it is refused although it names an
    // existing variable.
    d.Expresion = "N>2";
    d.Cambio();
    EXPECT_EQ(d.Aceptar(), TNuevaVar::Cierre::Seguir);
    EXPECT_TRUE(Dijo("Expresión aritmética incorrecta"));
    d.Expresion = "N*2";
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_EQ(d.Aceptar(), TNuevaVar::Cierre::Seguir) << "Yes starts a new variable";
    // The expression is stored before the dialog resets itself. The new round then starts with
    // type 1, not with the 13 it was opened with.
    EXPECT_EQ(V(1).Expresion(), "N*2");
    EXPECT_FALSE(d.HayVariable());
    EXPECT_FALSE(d.CreadaEnEstaApertura());
    EXPECT_EQ(d.Tipo, 1);
}

TEST_F(NuevaVar, ATypeChangeReplacesTheVariableAndCancelRemovesTheCreatedOneOnly) {
    Crear("A", 1);
    TNuevaVar d(-1, 1);
    d.Nombre = "PRIMERA";
    ASSERT_TRUE(d.EnterNombre());
    shell_.AgregarRespuesta(kRespuestaNo);
    // Starting another variable ends the dialog's claim on PRIMERA. From here on, cancelling can
    // only take back what is created next.
    ASSERT_EQ(d.NuevaVariable(), TNuevaVar::Cierre::Seguir);
    d.Nombre = "SEGUNDA";
    ASSERT_TRUE(d.EnterNombre());
    // CambioTipo only records the choice. SalirTipo does the replacement, and it must put the new
    // object at the old index 2 instead of appending it.
    d.CambioTipo(5);
    shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    ASSERT_TRUE(d.SalirTipo());
    ASSERT_EQ(E().NumVariables(), 3) << "no replaced object left behind";
    EXPECT_EQ(E().IndiceVariable("SEGUNDA"), 2);
    EXPECT_EQ(V(2).TipoVisual(), 5);
    // OTRA is added behind SEGUNDA, so cancelling has to remove the variable from the middle. OTRA
    // then moves from index 3 to 2.
    Crear("OTRA", 1);
    EXPECT_EQ(d.Cancelar(), TNuevaVar::Cierre::Cancelar);
    ASSERT_EQ(E().NumVariables(), 3);
    EXPECT_EQ(E().IndiceVariable("SEGUNDA"), -1);
    EXPECT_EQ(E().IndiceVariable("PRIMERA"), 1);
    EXPECT_EQ(E().IndiceVariable("OTRA"), 2);
}

TEST_F(NuevaVar, TheFirstVariableCannotBecomeCalculated) {
    TNuevaVar d(-1, 1);
    d.Nombre = "A";
    ASSERT_TRUE(d.EnterNombre());
    d.CambioTipo(13);
    EXPECT_FALSE(d.SalirTipo());
    EXPECT_TRUE(Dijo("La primera variable no puede ser del tipo Expr. aritmética"));
    EXPECT_EQ(V(0).TipoVisual(), 1);
    // The refused type stays in the combo until it is restored, while the variable itself was
    // never changed.
    d.Restaurar("comboTipo");
    EXPECT_EQ(d.Tipo, 1);
}

TEST_F(NuevaVar, ASynonymTakesItsTargetsCodes) {
    const int a = Crear("A", 1);
    const int b = Crear("B", 1);
    Codigos(a, 2, "A");
    Codigos(b, 3, "B");
    TNuevaVar d(-1, 12);
    d.Nombre = "S";
    d.Sinonimo = "NADA";
    // For type 12 the target is checked before anything is created, and the focus goes to the
    // target box because the name is not at fault.
    EXPECT_FALSE(d.EnterNombre());
    EXPECT_TRUE(Dijo("La variable sinónimo no existe."));
    EXPECT_EQ(d.Foco(), "cmbNomVarHomlg");
    d.Sinonimo = "A";
    ASSERT_TRUE(d.EnterNombre());
    // Choosing a target copies its codes at once. Going from B to A must leave 2 codes, where
    // adding them up would give 5.
    ASSERT_TRUE(d.ElegirSinonimo("B"));
    EXPECT_EQ(V(2).NumCodigos(), 3);
    ASSERT_TRUE(d.ElegirSinonimo("A"));
    EXPECT_EQ(V(2).NumCodigos(), 2) << "another target replaces the codes";
    // The synonym S is in the study by now but is not offered as a target for itself.
    EXPECT_EQ(d.Destinos(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NuevaVar, LeavingAnEmptyNameIsRefusedUnlessTowardsCancel) {
    TNuevaVar d(-1, 1);
    // The argument tells whether the focus is moving to the cancel button. If it is, an empty name
    // is let through.
    EXPECT_TRUE(d.SalirNombre(true));
    EXPECT_FALSE(d.SalirNombre(false));
    EXPECT_TRUE(Dijo("Debe de introducir el nombre de la variable"));
    d.Nombre = "X";
    // Escape works in two steps: the first clears the typed name and keeps the dialog, the second
    // leaves it.
    EXPECT_FALSE(d.EscNombre());
    EXPECT_EQ(d.Nombre, "");
    EXPECT_TRUE(d.EscNombre()) << "Escape with no name cancels";
    EXPECT_EQ(E().NumVariables(), 0);
}

TEST_F(NuevaVar, InThisProductsModeTheTypeIsFixed) {
    CurrentWorkspace().ModoPrograma = 1;
    TNuevaVar d(-1, 3);
    EXPECT_TRUE(d.TipoFijo());
    d.Nombre = "N";
    ASSERT_TRUE(d.EnterNombre());
    // With the type fixed there is nothing to choose in the combo, so the focus goes straight to
    // the text box.
    EXPECT_EQ(d.Foco(), "EditTexExt");
    EXPECT_EQ(V(0).TipoVisual(), 3);
}

}  // namespace
