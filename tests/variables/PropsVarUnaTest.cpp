// The one-variable properties dialog's model: what it does apart from the
// dialog over several variables of one type, whose model it shares.
#include "EstudioVariables.h"
#include "study/Workspace.h"
#include "variables/PropsVar.h"

namespace {

// Opens the same model as for several variables, but over a single index and with Dialogo::Una.
// The tests cover what that mode changes in accepting, table texts, name checks, help and
// deletion.
class PropsVarUnaTest : public EstudioVariables {
protected:
    std::unique_ptr<TPropsVar> Abrir(int indice, int pagina = 0) {
        auto d = std::make_unique<TPropsVar>(pagina, 0, std::vector<int>{indice}, TPropsVar::Dialogo::Una);
        EXPECT_TRUE(d->Abrir());
        d->Mostrar();
        return d;
    }
};

TEST_F(PropsVarUnaTest, AcceptAlwaysAppliesAndMarksTheStudyOnlyForChanges) {
    const int a = Crear("EDAD", 4, "Edad");
    auto d = Abrir(a);
    EXPECT_EQ(d->Titulo(), "Propiedades de la variable EDAD");
    // Cleared after creating and opening, so that the flag shows only what Aceptar does.
    E().Modificado = false;
    EXPECT_EQ(d->Aceptar(), TPropsVar::Cierre::Aceptar);
    EXPECT_FALSE(E().Modificado) << "nothing changed";

    d = Abrir(a);
    // An interval without a start is no use for making codes, so Aceptar answers Seguir and the
    // dialog stays usable for the correction below.
    d->P.Carac.Valores.texto = "_5";
    d->CambiadoTexto("EditValors");
    EXPECT_EQ(d->Aceptar(), TPropsVar::Cierre::Seguir);
    EXPECT_TRUE(Dijo("Debe introducir una lista de intervalos de números enteros.\rEjemplo: 1_5;7"));
    EXPECT_EQ(d->UltimoFallo().control, "EditValors");
    d->P.Carac.Valores.texto = "1_3;7";
    d->P.Carac.Texto.texto = "Años cumplidos";
    d->CambiadoTexto("EditTexExt");
    EXPECT_EQ(d->Aceptar(), TPropsVar::Cierre::Aceptar);
    EXPECT_EQ(V(a).Texto(), "Años cumplidos");
    // "1_3;7" gives 1, 2, 3 and 7.
    EXPECT_EQ(V(a).NumCodigos(), 4);
    EXPECT_TRUE(E().Modificado);
}

TEST_F(PropsVarUnaTest, TheStatisticTextsAreWrittenWheneverItApplies) {
    const int a = Crear("X", 3);
    auto d = Abrir(a);
    // The empty set passed is ignored because the texts dialog was cancelled. The apply still
    // writes every text, filled in from the study's options, whereas the dialog over several
    // variables leaves a default empty.
    d->TrasTextos(false, {});
    EXPECT_TRUE(d->Modificado()) << "a cancelled texts dialog still marks the dialog modified";
    ASSERT_EQ(d->Aceptar(), TPropsVar::Cierre::Aceptar);
    EXPECT_EQ(V(a).TextosTabulacion()[7], E().Opciones.TextporSum) << "the variable holds its own copy of every text";
    EXPECT_EQ(V(a).TextosTabulacion()[0], E().Opciones.TextMedia);
}

TEST_F(PropsVarUnaTest, ASynonymWithoutTargetAndTheHelpOfEachPage) {
    Crear("A", 1);
    const int b = Crear("B", 1);
    auto d = Abrir(b);
    // The name B is the variable's own and would pass. It is refused because type 12 needs an
    // existing target and there is no NADA.
    d->P.Carac.Tipo = 12;
    d->P.Carac.Sinonimo = "NADA";
    EXPECT_FALSE(d->ValidarNombre("B"));
    // Must be fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Variable Sinónimo");
    const std::pair<int, int> paginas[] = {{kHojaGrab, 65}, {kHojaGen, 66}, {kHojaTab, 1001}};
    for (const auto& [pagina, contexto] : paginas) {
        d->FijarPagina(pagina);
        EXPECT_EQ(d->ContextoAyudaPagina(), contexto);
    }
}

TEST_F(PropsVarUnaTest, DeletingClosesTheDialogUnlessRefused) {
    Crear("A", 1, "sin asterisco");
    const int b = Crear("B", 1, "*mía");
    // In this mode a variable is deleted only if its text starts with an asterisk: A, at index 0,
    // is refused and stays, while B goes.
    CurrentWorkspace().ModoPrograma = 1;
    auto d = Abrir(0);
    EXPECT_FALSE(d->Borrar());
    EXPECT_TRUE(Dijo("No se puede borrar la variable"));
    EXPECT_EQ(E().NumVariables(), 2);
    d = Abrir(b);
    E().Modificado = false;
    EXPECT_TRUE(d->Borrar());
    EXPECT_EQ(E().NumVariables(), 1);
    EXPECT_TRUE(E().Modificado);
}

}  // namespace
