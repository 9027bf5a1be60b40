// Navigation, new variables, deletion, type change and synonym targets of the
// properties dialog.
#include <memory>

#include "EstudioVariables.h"
#include "model/VariableSinonimo.h"
#include "variables/PropsVar.h"

namespace {

// Fixture for the commands that change the study: a test fills boxes as a user would, runs one
// command, and then checks both the dialog and the variables.
class PropsVarComandos : public EstudioVariables {
protected:
    // An index of -1 in the list asks for a new variable, and tipoNuevo is then the type it starts
    // with.
    std::unique_ptr<TPropsVar> Abrir(std::vector<int> lista, int tipoNuevo = 0) {
        auto d = std::make_unique<TPropsVar>(0, tipoNuevo, std::move(lista));
        EXPECT_TRUE(d->Abrir());
        d->Mostrar();
        return d;
    }
    // Writing the box is not enough: CambiadoTexto has to report the control as well, so that the
    // dialog knows there is something to store. The name must match one in EnlacesTexto, since for
    // an unknown one no box is written.
    static void Teclear(TPropsVar& d, const std::string& control, const std::string& texto) {
        for (const EnlaceTexto& e : EnlacesTexto(d.P))
            if (control == e.control) *e.texto = texto;
        d.CambiadoTexto(control);
    }
};

TEST_F(PropsVarComandos, OneVariableWalksTheStudyAndSeveralWalkTheirList) {
    for (const char* n : {"A", "B", "C", "D"}) Crear(n, 1);
    // With a single variable the moves cover the whole study, and the list follows to the one
    // reached. A move past either end returns false.
    auto d = Abrir({1});
    EXPECT_TRUE(d->Navegar(TPropsVar::Movimiento::Anterior));
    EXPECT_EQ(d->Indice(), 0);
    EXPECT_FALSE(d->Navegar(TPropsVar::Movimiento::Anterior));
    EXPECT_FALSE(d->Navegar(TPropsVar::Movimiento::Primera));
    EXPECT_TRUE(d->Navegar(TPropsVar::Movimiento::Ultima));
    EXPECT_EQ(d->Indice(), 3);
    EXPECT_EQ(d->Lista(), (std::vector<int>{3}));
    EXPECT_FALSE(d->Navegar(TPropsVar::Movimiento::Siguiente));

    // With several, the moves stay inside the list: from 0 the next is 2, and B at index 1 is
    // skipped. Indice is the place in the study, Posicion the place in the list.
    auto varias = Abrir({0, 2});
    Teclear(*varias, "EditAlies", "AL");
    EXPECT_TRUE(varias->Navegar(TPropsVar::Movimiento::Siguiente));
    EXPECT_EQ(varias->Indice(), 2);
    EXPECT_EQ(varias->Posicion(), 1);
    EXPECT_EQ(V(0).Alias, "AL") << "the changes were stored before moving";
    // An edit belongs to the whole selection, so both variables get the alias although only one of
    // them was current.
    EXPECT_EQ(V(2).Alias, "AL");
    EXPECT_FALSE(varias->Modificado());
    EXPECT_FALSE(varias->Navegar(TPropsVar::Movimiento::Siguiente));
}

TEST_F(PropsVarComandos, AFailingStoreKeepsTheDialogOnTheVariable) {
    Crear("A", 1);
    Crear("B", 1);
    auto d = Abrir({0});
    // B is already taken, so the change cannot be stored. Moving on regardless would lose what the
    // user typed.
    Teclear(*d, "EditNom", "B");
    EXPECT_FALSE(d->Navegar(TPropsVar::Movimiento::Siguiente));
    EXPECT_EQ(d->Indice(), 0);
}

TEST_F(PropsVarComandos, ANewVariableIsCreatedFromItsNameAndTheNextOneFollows) {
    Crear("A", 3);
    auto d = Abrir({-1}, 3);
    EXPECT_TRUE(d->VariableNueva());
    EXPECT_TRUE(d->TodoDeshabilitado());
    EXPECT_EQ(d->P.Carac.Tipo, 3);
    EXPECT_FALSE(d->PaginaVisible(kHojaGen));
    EXPECT_FALSE(d->NavegacionHabilitada());
    // No variable exists behind the dialog yet, so there is no position to move from.
    EXPECT_FALSE(d->Navegar(TPropsVar::Movimiento::Primera));
    Teclear(*d, "EditNom", "nueva");
    // Enter on the name creates the variable right away, with the type given at opening, and
    // unlocks the pages.
    EXPECT_TRUE(d->EnterNombre()) << "the type combo takes the focus";
    ASSERT_EQ(E().NumVariables(), 2);
    EXPECT_EQ(V(1).Nombre(), "NUEVA");
    EXPECT_EQ(V(1).TipoVisual(), 3);
    EXPECT_TRUE(d->RecienCreada());
    EXPECT_TRUE(d->GuardadaUnaVez());
    EXPECT_FALSE(d->TodoDeshabilitado());
    EXPECT_EQ(d->Indice(), 1);

    Teclear(*d, "EditValors", "1_3");
    // Enter on the values stores them and goes straight on to another new variable of the same
    // type. The return value is false here.
    EXPECT_FALSE(d->EnterValores());
    EXPECT_EQ(V(1).ValoresValidos(), "1_3");
    EXPECT_TRUE(d->VariableNueva());
    EXPECT_TRUE(d->TodoDeshabilitado()) << "the next new variable is started";
    EXPECT_EQ(d->P.Carac.Tipo, 3);
    // NUEVA is finished, so it no longer counts as just created. That is why cancelling afterwards
    // leaves both variables in the study.
    EXPECT_FALSE(d->RecienCreada());
    EXPECT_EQ(d->Cancelar(), TPropsVar::Cierre::Cancelar);
    EXPECT_EQ(E().NumVariables(), 2);
}

TEST_F(PropsVarComandos, CancelDeletesTheVariableTheDialogCreatedWhereverItIs) {
    Crear("A", 1);
    auto d = Abrir({-1}, 1);
    Teclear(*d, "EditNom", "CREADA");
    ASSERT_TRUE(d->EnterNombre());
    // Another variable is added behind the created one, so the dialog cannot simply drop the last:
    // A and DESPUES must survive.
    Crear("DESPUES", 1);
    Teclear(*d, "EditTexExt", "x");
    // The typed text is a pending change and cancelling asks about it. No discards it, and the
    // created variable goes too.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_EQ(d->Cancelar(), TPropsVar::Cierre::Cancelar);
    ASSERT_EQ(E().NumVariables(), 2);
    EXPECT_EQ(V(0).Nombre(), "A");
    EXPECT_EQ(V(1).Nombre(), "DESPUES");
}

TEST_F(PropsVarComandos, AcceptingANewVariableWithoutANameCancels) {
    Crear("A", 1);
    auto d = Abrir({-1}, 1);
    // With no name typed, accepting has nothing to create and counts as a cancel, without an
    // error.
    EXPECT_EQ(d->Aceptar(), TPropsVar::Cierre::Cancelar);
    EXPECT_EQ(E().NumVariables(), 1);
    auto otra = Abrir({-1}, 1);
    Teclear(*otra, "EditNom", "A");
    // A name in use is different: the dialog stays open, and the same one can be accepted after
    // the name is corrected.
    EXPECT_EQ(otra->Aceptar(), TPropsVar::Cierre::Seguir);
    EXPECT_TRUE(Dijo("Ya existe una variable con ese mismo nombre."));
    Teclear(*otra, "EditNom", "B");
    EXPECT_EQ(otra->Aceptar(), TPropsVar::Cierre::Aceptar);
    EXPECT_EQ(E().NumVariables(), 2);
}

TEST_F(PropsVarComandos, DeletingStopsAtAVariableTheUserKeeps) {
    Crear("A", 3);
    Crear("B", 3);
    const int x = Crear("X", 13);
    // The expression of X uses B, so deleting B raises a question of its own.
    V(x).SetTexto2("B+1");
    Registros(1);
    auto d = Abrir({0, 1});
    shell_.AgregarRespuesta(kRespuestaSi);
    // The answers are used in order: Yes starts the deletion and No keeps B. A was deleted before
    // that point and is not brought back, so B moves to index 0.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_TRUE(d->Borrar());
    EXPECT_TRUE(Dijo("en alguna expresión de la variable\nX\n"));
    ASSERT_EQ(E().NumVariables(), 2);
    EXPECT_EQ(V(0).Nombre(), "B");

    // Index 0 is now B. With both questions answered Yes it goes, X takes its index, and the
    // dialog shows X.
    auto una = Abrir({0});
    shell_.Limpiar();
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_FALSE(una->Borrar());
    ASSERT_EQ(E().NumVariables(), 1);
    EXPECT_EQ(una->Indice(), 0);
    EXPECT_EQ(una->P.Carac.Nombre.texto, "X");
}

TEST_F(PropsVarComandos, DeletingTheOnlyVariableStartsANewCategoricalOne) {
    Crear("A", 3);
    auto d = Abrir({0});
    EXPECT_FALSE(d->Borrar());
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_TRUE(d->VariableNueva());
    // With the study empty the dialog changes to a new variable. It starts with type 1, not with
    // the type 3 of the one deleted.
    EXPECT_EQ(d->P.Carac.Tipo, 1);
}

TEST_F(PropsVarComandos, LeavingTheTypeComboConvertsTheListedVariables) {
    const int a = Crear("A", 5);
    const int b = Crear("B", 5);
    Registros(1);
    E().EscribirValor(0, a, "abc");
    E().EscribirValor(0, b, "xyz");
    auto d = Abrir({a, b});
    d->P.Carac.Tipo = 3;
    // Refusing the conversion must undo the choice in the combo too, or it would show a type the
    // variables do not have.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(d->CambiarTipo());
    EXPECT_EQ(d->P.Carac.Tipo, 5);
    EXPECT_EQ(V(a).TipoVisual(), 5);
    // Clearing the messages lets the count below cover the second attempt alone: one question for
    // two converted variables.
    shell_.Limpiar();
    d->P.Carac.Tipo = 3;
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d->CambiarTipo());
    EXPECT_EQ(shell_.Avisos().size(), 1U) << "asked for the first variable only";
    EXPECT_EQ(V(a).TipoVisual(), 3);
    EXPECT_EQ(V(b).TipoVisual(), 3);
    EXPECT_EQ(E().NumVariables(), 2) << "the replaced objects left the study";
    // The conversion swaps the objects in the study, so the dialog has to take its layout from the
    // new ones. The data decimals now appear.
    EXPECT_EQ(d->TipoEfectivo(), 3);
    EXPECT_TRUE(d->P.Gen.DecDatVisible);
}

TEST_F(PropsVarComandos, ChoosingASynonymTargetCopiesItsCodes) {
    const int a = Crear("A", 1);
    const int m = Crear("M", 2);
    Codigos(a, 2, "A");
    Codigos(m, 3, "M");
    const int s = Crear("S", 12);
    auto d = Abrir({s});
    ASSERT_TRUE(d->P.Carac.PanelSinonimo);
    ASSERT_TRUE(d->ElegirSinonimo("M"));
    const auto& sin = static_cast<TVariableSinonimo&>(V(s));
    // Addresses are compared: the synonym must point at the study's own M, not at something with
    // equal contents.
    EXPECT_EQ(sin.VariableDestino(), &V(m));
    ASSERT_EQ(V(s).NumCodigos(), 3);
    // Code positions start at 0 and the labels at 1, so position 2 is the third code, M3.
    EXPECT_EQ(V(s).EtiquetaCodigo(2), "M3");
    EXPECT_TRUE(d->P.Gen.MencionesVisible) << "the panels of the target's type";
    EXPECT_FALSE(d->ElegirSinonimo("NADA"));
    EXPECT_TRUE(Dijo("La variable a apuntar no es válida"));
    // Besides the message, the dialog keeps the control at fault, so that the window can put the
    // focus there.
    EXPECT_EQ(d->UltimoFallo().control, "cmbNomVarHomlg");
}

TEST_F(PropsVarComandos, EscapeRestoresTheLoadedValue) {
    const int a = Crear("A", 1, "Texto");
    auto d = Abrir({a});
    Teclear(*d, "EditTexExt", "Otro");
    // Each control is restored on its own from the loaded value, and this works for the type as
    // well as for texts.
    d->Restaurar("EditTexExt");
    EXPECT_EQ(d->P.Carac.Texto.texto, "Texto");
    d->P.Carac.Tipo = 3;
    d->Restaurar("comboTipo");
    EXPECT_EQ(d->P.Carac.Tipo, 1);
}

}  // namespace
