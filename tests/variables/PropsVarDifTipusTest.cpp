// The properties of several variables of different types without the
// window: unknown values, only changed boxes written, the weighting, the
// texts, the question on cancel and the deletion.
#include <gmock/gmock.h>

#include "EstudioVariables.h"
#include "model/VariableFisica.h"
#include "variables/PropsVarDifTipus.h"

namespace {

// Fixture for a selection of mixed types. The same dialog is often used for several rounds, and
// MostrarPropiedades starts each by loading the boxes again.
class DifTipusTest : public EstudioVariables {
protected:
    // The recording comment is reached through TVariableFisica. The cast is to a reference, so a
    // variable of another class throws and fails the test instead of giving a null pointer.
    TVariableFisica& F(int i) { return dynamic_cast<TVariableFisica&>(V(i)); }
    std::unique_ptr<TPropsVarDifTipus> Abrir(std::vector<int> lista) {
        auto d = std::make_unique<TPropsVarDifTipus>(lista, 1);
        EXPECT_TRUE(d->Abrir());
        d->MostrarPropiedades();
        return d;
    }
    // What a user typing into a box does.
    void Escribir(TPropsVarDifTipus& d, CampoBlanco& campo, const char* control, const std::string& texto) {
        campo.texto = texto;
        // The name tells the dialog which box was edited, so it has to belong to the campo passed
        // in. A text set without this call is not reported as typed.
        d.Cambiado(control);
    }
};

TEST_F(DifTipusTest, UnknownValuesStayAndTypedOnesGoToEveryVariable) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 1);
    F(a).ComentarioGrabacion = "A";
    F(b).ComentarioGrabacion = "B";
    // Only A gets the signal, which makes the box gray, while the statistics decimals are equal
    // and show as 3.
    V(a).SenalSonora = true;
    V(a).TamCampoGrabacion = 4;
    V(b).TamCampoGrabacion = 6;
    V(a).DecimalesEstadisticos = V(b).DecimalesEstadisticos = 3;
    auto d = Abrir({a, b});
    EXPECT_EQ(d->P.Comentario.texto, "");
    EXPECT_EQ(d->P.SenalSonora, Marca::Gris);
    EXPECT_EQ(d->P.DecEst.texto, "3");
    EXPECT_FALSE(d->HayCambios());
    // Accepting untouched boxes is the main risk here: writing an empty comment or a gray mark
    // would erase what the variables had of their own.
    ASSERT_TRUE(d->Aceptar());
    EXPECT_EQ(F(a).ComentarioGrabacion, "A");
    EXPECT_EQ(F(b).ComentarioGrabacion, "B");
    EXPECT_TRUE(V(a).SenalSonora);
    EXPECT_FALSE(V(b).SenalSonora);

    d->MostrarPropiedades();
    // The spaces around the letter are dropped before it is stored in both variables.
    Escribir(*d, d->P.Comentario, "editComent", " C ");
    d->P.SenalSonora = Marca::Si;
    EXPECT_TRUE(d->HayCambios());
    ASSERT_TRUE(d->Aceptar());
    EXPECT_EQ(F(a).ComentarioGrabacion, "C");
    EXPECT_EQ(F(b).ComentarioGrabacion, "C");
    EXPECT_TRUE(V(b).SenalSonora);
    EXPECT_TRUE(E().Modificado);

    // Emptied number boxes mean "leave as is".
    d->MostrarPropiedades();
    // The sizes were 4 and 6 and must stay so. Reading an empty box as 0 would overwrite both.
    Escribir(*d, d->P.TamCampoGrabacion, "SpinTamCamGra", "");
    Escribir(*d, d->P.DecEst, "SpinDecEst", "");
    ASSERT_TRUE(d->Aceptar());
    EXPECT_EQ(V(a).TamCampoGrabacion, 4);
    EXPECT_EQ(V(b).TamCampoGrabacion, 6);
    EXPECT_EQ(V(a).DecimalesEstadisticos, 3);
    d->MostrarPropiedades();
    // Since an empty box means no change, setting the size to zero needs this command of its own.
    d->TamanoACero();
    Escribir(*d, d->P.DecEst, "SpinDecEst", "5");
    ASSERT_TRUE(d->Aceptar());
    EXPECT_EQ(V(b).TamCampoGrabacion, 0);
    EXPECT_EQ(V(b).DecimalesEstadisticos, 5);
}

TEST_F(DifTipusTest, RecordingPropertiesSkipVariablesThatAreNotEntered) {
    const int a = Crear("A", 3);
    // L stands between two entered variables on purpose: skipping it must not end the loop before
    // C.
    const int l = Crear("L", 16);
    const int c = Crear("C", 1);
    const int e = Crear("E", 13);
    // E is left without the flag, yet the box is expected to be checked, so E takes no part in the
    // comparison.
    V(a).Imprescindible = V(l).Imprescindible = V(c).Imprescindible = true;
    auto d = Abrir({a, l, c, e});
    EXPECT_EQ(d->P.Imprescindible, Marca::Si) << "only entered variables are compared";
    d->P.CambioPagina = Marca::Si;
    ASSERT_TRUE(d->Aceptar());
    EXPECT_TRUE(V(a).CambioPagina);
    EXPECT_FALSE(V(l).CambioPagina) << "display type 16 is skipped";
    EXPECT_TRUE(V(c).CambioPagina) << "the entered variables after it still receive the change";
    EXPECT_FALSE(V(e).CambioPagina);
}

TEST_F(DifTipusTest, WeightingTextsAndTabulationBoxes) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 1);
    const int p1 = Crear("P1", 3);
    const int p2 = Crear("P2", 13);
    V(a).Ponderar = V(b).Ponderar = true;
    V(a).VarPon = p1;
    // The two weight variables differ. Unlike other boxes, this combo does not go blank but shows
    // the first variable's choice, and accepting gives it to both.
    V(b).VarPon = p2;
    V(a).NsFueraBase = V(b).NsFueraBase = true;
    V(a).MosTexVar = true;
    V(b).MosTexVar = false;
    V(a).SetTextoTabulacion(6, "Total");
    V(a).SetTextoTabulacion(7, "% del total");
    ASSERT_TRUE(E().AnadirSalto(a, "B", "A>1", true, ""));
    auto d = Abrir({a, b});
    const TPaginaTabulacion& t = d->P.Tab;
    EXPECT_EQ(t.Ponderar, Marca::Si);
    ASSERT_GE(t.VarPon, 0);
    EXPECT_EQ(t.VariablesPonderacion[static_cast<std::size_t>(t.VarPon)], "P1") << "the first variable's";
    EXPECT_EQ(t.FueraBase[0], Marca::Si);
    EXPECT_EQ(t.EliTexExt, Marca::Gris);
    EXPECT_TRUE(d->P.SaltosRojo) << "one chosen variable has jumps";
    EXPECT_EQ(t.Textos[6], "Total");
    EXPECT_EQ(t.Textos[7], "% del total");
    d->P.Tab.Eliminar[4].Eliminar = Marca::Si;
    // The click handler is what enables the threshold, so it must run after the mark is set.
    d->ClicEliminar(4);
    EXPECT_TRUE(d->P.Tab.Eliminar[4].UmbralHabilitado);
    d->P.Tab.Eliminar[4].Umbral = "12";
    EXPECT_FALSE(d->HayCambios()) << "the tabulation page alone raises no question";
    EXPECT_TRUE(d->Cancelar());
    EXPECT_TRUE(shell_.Avisos().empty());
    // Cancelling did not discard the boxes, so the same dialog can still store them.
    ASSERT_TRUE(d->Aceptar());
    EXPECT_EQ(V(b).VarPon, p1) << "both get the first one's weight variable";
    EXPECT_EQ(V(b).NombreVarPon, "P1");
    EXPECT_TRUE(V(a).MosTexVar) << "a grayed box keeps each variable's own";
    EXPECT_FALSE(V(b).MosTexVar);
    // The box means "remove" and the field "show", so checking it writes false, with the 12 beside
    // it as the minimum.
    EXPECT_FALSE(V(b).MosFilSinEsp);
    EXPECT_EQ(V(b).MinRegFilasEsp, 12);
    EXPECT_EQ(V(a).TextosTabulacion()[7], "% del total");
    EXPECT_EQ(V(b).TextosTabulacion()[7], "% del total") << "the texts are written always";
    // Row 0 was never given a text. The default shown on the page is written into the variable
    // like any other.
    EXPECT_EQ(V(a).TextosTabulacion()[0], E().Opciones.TextMedia);
}

TEST_F(DifTipusTest, CancellingAsksAboutTheFirstTwoPages) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 5);
    auto d = Abrir({a, b});
    const std::string antes = V(a).TextoNs();
    Escribir(*d, d->P.TENs, "EditTENs", "No sé");
    // Three ways out in turn: Cancel keeps the dialog open, No leaves without writing, and Yes
    // stores first. The edit stays pending, so each call asks again.
    shell_.AgregarRespuesta(kRespuestaCancelar);
    EXPECT_FALSE(d->Cancelar());
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_TRUE(d->Cancelar());
    EXPECT_EQ(V(a).TextoNs(), antes);
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(d->Cancelar());
    EXPECT_EQ(V(b).TextoNs(), "No sé");
}

TEST_F(DifTipusTest, AfterAStoppedDeletionChangesReachOnlyTheChosenVariablesLeft) {
    const int a = Crear("A", 1);
    const int b = Crear("B", 3);
    const int c = Crear("C", 13);
    V(c).SetTexto2("B+1");
    Crear("OTRA", 3);
    // C uses B in its expression, and that is what brings up the second question. A goes first and
    // without one.
    Registros(2);
    auto d = Abrir({a, b});
    shell_.AgregarRespuesta(kRespuestaSi);  // delete them
    shell_.AgregarRespuesta(kRespuestaNo);  // B is used by C: stop
    EXPECT_FALSE(d->Borrar());
    EXPECT_EQ(E().IndiceVariable("A"), -1);
    ASSERT_EQ(E().NumVariables(), 3);
    // With A gone, B moves from index 1 to 0, so the list has to be rebuilt. The old pair 0 and 1
    // would now mean B and C.
    EXPECT_EQ(d->Lista(), std::vector<int>{E().IndiceVariable("B")});
    d->P.CambioPagina = Marca::Si;
    ASSERT_TRUE(d->Aceptar());
    EXPECT_TRUE(E().Variable(E().IndiceVariable("B"))->CambioPagina);
    EXPECT_FALSE(E().Variable(E().IndiceVariable("OTRA"))->CambioPagina) << "the index A had is not written";
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaSi);
    // Here Borrar returns true once all the chosen variables are gone, and false when the user
    // stops it, as above.
    EXPECT_TRUE(d->Borrar());
    EXPECT_EQ(E().IndiceVariable("B"), -1);
    EXPECT_TRUE(d->Lista().empty());
}

}  // namespace
