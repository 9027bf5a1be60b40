// Checking and storing the pages of the properties dialog.
#include <memory>

#include "EstudioVariables.h"
#include "model/VariableFisica.h"
#include "model/VariablesGeneradas.h"
#include "study/ConsultasEstudio.h"
#include "variables/PropsVar.h"

namespace {

// Opens the properties dialog's model over variables of a test study, with no window. The tests
// edit the page data in P, directly or through Teclear, apply it, and then read the study back
// through V and E. Answers to questions must be queued in shell_ before the call that asks them,
// and messages are looked up afterwards with Dijo.
class PropsVarGuardado : public EstudioVariables {
protected:
    // The caller owns the dialog. EXPECT rather than ASSERT is used because a fatal assertion
    // cannot be used in a function that returns a value, so a failed open is reported but the test
    // goes on.
    std::unique_ptr<TPropsVar> Abrir(std::vector<int> lista) {
        auto d = std::make_unique<TPropsVar>(0, 0, std::move(lista));
        EXPECT_TRUE(d->Abrir());
        d->Mostrar();
        return d;
    }
    // Types into a text field as the window does.
    static void Teclear(TPropsVar& d, const std::string& control, const std::string& texto) {
        // EnlacesTexto gives pointers into d.P, so the assignment changes the dialog's own data. A
        // control name that matches no link writes nothing, and the notification below is still
        // sent.
        for (const EnlaceTexto& e : EnlacesTexto(d.P))
            if (control == e.control) *e.texto = texto;
        // The notification comes after the write, so that the dialog finds the new text in P when
        // it handles the change.
        d.CambiadoTexto(control);
    }
};

TEST_F(PropsVarGuardado, FieldsTheVariablesDoNotShareKeepEachVariablesValue) {
    const int a = Crear("A", 1, "Primera");
    const int b = Crear("B", 1, "Segunda");
    V(a).SenalSonora = true;
    auto d = Abrir({a, b});
    // The flag is true in A and false in B, so the page shows the mixed state. Left at Gris, it
    // must write neither value.
    ASSERT_EQ(d->P.Grab.SenalSonora, Marca::Gris);
    Teclear(*d, "EditAlies", "ALIAS");
    EXPECT_EQ(d->Aceptar(), TPropsVar::Cierre::Aceptar);
    EXPECT_EQ(V(a).Texto(), "Primera");
    EXPECT_EQ(V(b).Texto(), "Segunda");
    EXPECT_TRUE(V(a).SenalSonora);
    EXPECT_FALSE(V(b).SenalSonora);
    EXPECT_EQ(V(a).Alias, "ALIAS");
    EXPECT_EQ(V(b).Alias, "ALIAS");

    // Now the differing fields are given one definite value each, and that value must reach both
    // variables.
    auto otra = Abrir({a, b});
    Teclear(*otra, "EditTexExt", "Común");
    otra->P.Grab.SenalSonora = Marca::No;
    ASSERT_TRUE(otra->AplicarCambios());
    EXPECT_EQ(V(a).Texto(), "Común");
    EXPECT_EQ(V(b).Texto(), "Común");
    EXPECT_FALSE(V(a).SenalSonora);
}

TEST_F(PropsVarGuardado, ValidValuesMakeCodesUpToTheLimit) {
    struct Caso {
        const char* valores;
        int codigos;
        bool limite;
    };
    // Builds "1;2;...;501", with no separator before the first number. It reaches the limit
    // through single values, where "1_501" does so through one interval. The table below keeps its
    // c_str(), so the string must stay alive and unchanged while the cases run.
    std::string quinientosUno;
    for (int n = 1; n <= 501; ++n) quinientosUno += (n > 1 ? ";" : "") + std::to_string(n);
    // "1_5;7" gives 1, 2, 3, 4, 5 and 7, six codes. Exactly 500 is still accepted. With 501 the
    // message appears and no code is made at all, not the first 500, yet AplicarCambios still
    // returns true.
    const Caso casos[] = {{"1_5;7", 6, false}, {"1_501", 0, true}, {"1_500", 500, false},
                          {quinientosUno.c_str(), 0, true}};
    for (const Caso& caso : casos) {
        // Each case works in its own workspace, so that C can be created again under the same name
        // and starts without codes.
        ScopedWorkspace ws;
        IniciarEstudios();
        // Without clearing the messages, the limit notice from "1_501" would still be found in the
        // "1_500" case, which expects none.
        shell_.Limpiar();
        const int c = Crear("C", 1);
        auto d = Abrir({c});
        Teclear(*d, "EditValors", caso.valores);
        ASSERT_TRUE(d->AplicarCambios()) << caso.valores;
        EXPECT_EQ(V(c).NumCodigos(), caso.codigos) << caso.valores;
        EXPECT_EQ(Dijo("está limitada a 500 códigos."), caso.limite) << caso.valores;
    }
    const int c = Crear("C", 1);
    // The variable already has a code defined as 3, so the interval 1_5 must not add a second one:
    // six codes result, not seven. The existing code keeps its label and its place at index 0, and
    // the new ones follow, labelled with their own number, 7 being last at index 5.
    V(c).AnadirCodigo("Tres", "3");
    auto d = Abrir({c});
    Teclear(*d, "EditValors", "1_5;7");
    ASSERT_TRUE(d->AplicarCambios());
    ASSERT_EQ(V(c).NumCodigos(), 6);
    EXPECT_EQ(V(c).EtiquetaCodigo(0), "Tres");
    EXPECT_EQ(V(c).EtiquetaCodigo(5), "7");
    EXPECT_EQ(V(c).DefinicionCodigo(5), "7");
    EXPECT_GT(V(c).TamCampoGrabacion, 0);
}

TEST_F(PropsVarGuardado, RefusedInputNamesTheFieldAndStoresNothing) {
    const int a = Crear("EDAD", 1, "Edad");
    Crear("SEXO", 1);
    struct Caso {
        const char* control;
        const char* texto;
        const char* mensaje;
        int pagina;
    };
    // Each row gives the control, the text typed, part of the message expected and the page that
    // must be in front after the refusal.
    const Caso casos[] = {
        {"EditNom", "SEXO", "Ya existe una variable con ese mismo nombre.", kHojaCarac},
        {"EditNom", "RESULT", "El nombre de la variable es incorrecto", kHojaCarac},
        {"EditNom", "1EDAD", "Sólo se admiten letras, números y el subrayado", kHojaCarac},
        {"EditNom", " ", "El nombre de la variable no es correcto.", kHojaCarac},
        {"EditValors", "1_5;x", "Debe introducir una lista de intervalos de números enteros", kHojaCarac},
        {"spinColIni", "12", "Los valores de columnado no son correctos", kHojaGrab},
        {"EditValDef", "abc", "El valor introducido no es correcto", kHojaGrab},
        {"EditValNs", "&", "El valor introducido no es correcto", kHojaGen},
        {"SpinDecPer", "21", "El valor introducido no es correcto", kHojaGen},
    };
    for (const Caso& caso : casos) {
        shell_.Limpiar();
        auto d = Abrir({a});
        // A valid change goes in along with the bad one. If the dialog stored fields before
        // checking them all, the text would read "Cambiada" instead of "Edad" below.
        Teclear(*d, "EditTexExt", "Cambiada");
        // This error needs two fields, a start of 12 beyond an end of 10, so both are set in P
        // directly. The text in the table row only serves the failure output here.
        if (std::string(caso.control) == "spinColIni") {
            d->P.Grab.ColIni = "12";
            d->P.Grab.ColFin = "10";
        } else {
            Teclear(*d, caso.control, caso.texto);
        }
        EXPECT_FALSE(d->AplicarCambios()) << caso.control << " " << caso.texto;
        EXPECT_TRUE(Dijo(caso.mensaje)) << caso.mensaje;
        EXPECT_EQ(d->UltimoFallo().control, caso.control);
        EXPECT_EQ(d->UltimoFallo().pagina, caso.pagina);
        EXPECT_EQ(d->Pagina(), caso.pagina);
        EXPECT_EQ(V(a).Texto(), "Edad") << caso.control;
        EXPECT_EQ(V(a).Nombre(), "EDAD");
    }
    auto d = Abrir({a});
    // The check for repeated names must leave out the variable being edited, or a dialog whose
    // name field was touched could not be applied. The same dialog then takes a real change of
    // name.
    Teclear(*d, "EditNom", "EDAD");
    EXPECT_TRUE(d->AplicarCambios()) << "its own name";
    Teclear(*d, "EditNom", "ANIOS");
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).Nombre(), "ANIOS");
}

TEST_F(PropsVarGuardado, AWeightingVariableKeepsItsTypeWhileTheOthersAreConverted) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 3);
    // Makes A the study's weighting variable, which locks its type.
    E().Opciones.VarPon = a;
    auto d = Abrir({a, b});
    d->P.Carac.Tipo = 4;
    // The locked variable does not make the call fail: it is reported and skipped, and B is still
    // converted. B stays at its index and the study still has two variables, so the conversion
    // adds none.
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_TRUE(Dijo("es de ponderación\rpor lo que no se puede cambiar el tipo."));
    EXPECT_EQ(V(a).TipoVisual(), 3);
    EXPECT_EQ(V(b).TipoVisual(), 4);
    EXPECT_EQ(E().NumVariables(), 2);
}

TEST_F(PropsVarGuardado, TheGroupShownIsKept) {
    const int a = Crear("A", 1);
    Crear("B", 1);
    AnadirGrupo(E(), "G1", "");
    AnadirGrupo(E(), "G2", "");
    // Groups count from 0, so 1 is G2. The combo has an entry for no group ahead of them and is
    // therefore one higher: group 1 shows as 2, and entry 0 stores -1.
    AsignarGrupo(E(), a, 1);
    auto d = Abrir({a});
    ASSERT_EQ(d->P.Carac.Grupo, 2);
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(GrupoDeVariable(E(), a), 1);
    d->P.Carac.Grupo = 0;
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(GrupoDeVariable(E(), a), -1);
    d->P.Carac.Grupo = 1;
    // Restaurar brings back entry 2, the one shown on opening. It is not taken from the study,
    // where the variable has had no group since the last apply and would show as 0.
    d->Restaurar("ComboGrup");
    EXPECT_EQ(d->P.Carac.Grupo, 2);
}

TEST_F(PropsVarGuardado, TableTextsAreWrittenOnlyWhenTheTextsDialogChangedThem) {
    const int a = Crear("A", 3);
    const int b = Crear("B", 3);
    V(a).SetTextoTabulacion(0, "Promedio");
    V(b).SetTextoTabulacion(0, "Media aritmética");
    // An empty text stands for the study's default. Applying an unrelated change must not replace
    // it with the default's wording, nor level out the texts at place 0, which differ between the
    // two variables.
    V(b).SetTextoTabulacion(2, "");
    auto d = Abrir({a, b});
    Teclear(*d, "EditAlies", "X");
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(b).TextosTabulacion()[0], "Media aritmética");
    EXPECT_EQ(V(b).TextosTabulacion()[2], "") << "the study's default stays a default";

    // Starts from the complete set shown and alters only place 4, as the texts dialog would hand
    // it back.
    TextosTab textos = d->P.Tab.TextosMostrados;
    textos[4] = "Mayor";
    // The first argument tells whether the texts dialog was accepted. Even when it was not, the
    // properties dialog counts as modified, but the texts passed are dropped.
    d->TrasTextos(false, textos);
    EXPECT_TRUE(d->Modificado());
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_NE(V(a).TextosTabulacion()[4], "Mayor") << "a cancelled texts dialog writes nothing";
    // Accepted this time, so place 4 goes to both variables. Place 0 was not altered and keeps a
    // different text in each, although the array passed holds all the texts.
    d->TrasTextos(true, textos);
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).TextosTabulacion()[4], "Mayor");
    EXPECT_EQ(V(b).TextosTabulacion()[4], "Mayor");
    EXPECT_EQ(V(a).TextosTabulacion()[0], "Promedio");
    EXPECT_EQ(V(b).TextosTabulacion()[0], "Media aritmética");
}

TEST_F(PropsVarGuardado, ALogicalVariablesRecordingPageIsStored) {
    const int l = Crear("LOGICA", 16);
    auto d = Abrir({l});
    ASSERT_TRUE(d->PaginaVisible(kHojaGrab));
    Teclear(*d, "EditComent", "Pregunta de control");
    d->P.Grab.CambioPagina = Marca::Si;
    ASSERT_TRUE(d->AplicarCambios());
    // The recording comment is a member of TVariableFisica, not reachable through what V returns.
    // Casting to a reference throws std::bad_cast if the variable is of another class, which fails
    // the test.
    EXPECT_EQ(dynamic_cast<TVariableFisica&>(V(l)).ComentarioGrabacion, "Pregunta de control");
    EXPECT_TRUE(V(l).CambioPagina);
}

TEST_F(PropsVarGuardado, ColumnsFollowTheStartAndTheirChecks) {
    const int a = Crear("A", 1);
    const int b = Crear("B", 1);
    V(a).ColumnaInicial = 10;
    V(a).ColumnaFinal = 13;
    auto d = Abrir({a});
    // For one variable the width is kept: 10 to 13 is four columns, so a start of 5 moves the end
    // to 8.
    d->CambiarColumnaInicio("5");
    EXPECT_EQ(d->P.Grab.ColFin, "8");
    // Negative columns are raised to 0, for the start here and for the end below.
    d->CambiarColumnaInicio("-2");
    EXPECT_EQ(d->P.Grab.ColIni, "0");
    d->CambiarColumnaFin("-1");
    EXPECT_EQ(d->P.Grab.ColFin, "0");
    auto varias = Abrir({a, b});
    // With these two variables no width is carried over: the end simply takes the value of the
    // start, and both variables receive 5 to 5. Nothing was applied from the first dialog, so A
    // still had 10 to 13 until then.
    varias->CambiarColumnaInicio("5");
    EXPECT_EQ(varias->P.Grab.ColFin, "5");
    ASSERT_TRUE(varias->AplicarCambios());
    EXPECT_EQ(V(b).ColumnaInicial, 5);
    EXPECT_EQ(V(b).ColumnaFinal, 5);
}

TEST_F(PropsVarGuardado, ColumnsAreRecalculatedFromTheRecordingSizesOrTheData) {
    const int a = Crear("A", 1);
    const int b = Crear("B", 5);
    const int c = Crear("C", 1);
    V(a).TamCampoGrabacion = 2;
    V(b).TamCampoGrabacion = 0;
    V(c).TamCampoGrabacion = 3;
    auto d = Abrir({a});
    // With 1 the widths come from TamCampoGrabacion and the fields are laid end to end from column
    // 1. A takes 1 to 2. B has size 0 and takes no room, which shows as an end one below its
    // start, 3 to 2. C therefore starts at 3 as well and ends at 5.
    d->RecalcularColumnas(1);
    EXPECT_EQ(std::pair(V(a).ColumnaInicial, V(a).ColumnaFinal), std::pair(1, 2));
    EXPECT_EQ(std::pair(V(b).ColumnaInicial, V(b).ColumnaFinal), std::pair(3, 2));
    EXPECT_EQ(std::pair(V(c).ColumnaInicial, V(c).ColumnaFinal), std::pair(3, 5));

    Registros(2);
    E().EscribirValor(0, b, "largo");
    E().EscribirValor(1, b, "tan largo");
    // With 0 the widths come from the data. As no record is selected, just the current one is
    // measured: "largo" has 5 characters, so B runs from 2 to 6, A taking column 1.
    E().DeseleccionarTodos();
    E().FijarRegistroActual(0);
    d->RecalcularColumnas(0);
    EXPECT_EQ(std::pair(V(b).ColumnaInicial, V(b).ColumnaFinal), std::pair(2, 6)) << "only the current record";
    // The selection now brings in the second record, whose "tan largo" has 9 characters and widens
    // B to 2 to 10.
    E().Seleccionar("", "");
    d->RecalcularColumnas(0);
    EXPECT_EQ(std::pair(V(b).ColumnaInicial, V(b).ColumnaFinal), std::pair(2, 10));
    EXPECT_EQ(d->P.Grab.ColIni, "1");

    // EliminarColumnas asks first, so the answer is queued ahead. It clears C too, although the
    // dialog was opened over A alone: like the recalculation, it works beyond the variables shown.
    shell_.AgregarRespuesta(kRespuestaSi);
    d->EliminarColumnas();
    EXPECT_EQ(V(c).ColumnaFinal, 0);
}

TEST_F(PropsVarGuardado, TheRecordingSizeIsStoredBelow255) {
    const int a = Crear("A", 1);
    V(a).TamCampoGrabacion = 4;
    auto d = Abrir({a});
    // A size of 300 is not stored, but neither is it an error: the apply succeeds and the variable
    // keeps its 4.
    d->P.Grab.TamCampoGrabacion = "300";
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).TamCampoGrabacion, 4);
    d->LimpiarTamanosGrabacion();
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).TamCampoGrabacion, 0);
}

TEST_F(PropsVarGuardado, SpecialAnswersMayNotTakeAnotherSpecialsEquivalent) {
    const int a = Crear("A", 3);
    V(a).SetValorAmp("98");
    auto d = Abrir({a});
    Teclear(*d, "EditValNs", "98");
    EXPECT_FALSE(d->AplicarCambios());
    EXPECT_TRUE(Dijo("Este valor ya está siendo utilizado por uno de los códigos especiales."));
    // This changes the variable behind the dialog's back, so CargarVariable has to reload the
    // pages before the next edit. Otherwise P would still hold the values read on opening.
    V(a).SetValorGuion("97");
    d->CargarVariable();
    Teclear(*d, "EditValGuio", "98");
    EXPECT_FALSE(d->AplicarCambios());
    EXPECT_EQ(d->P.Gen.ValGuio.texto, "97") << "set back to the stored equivalent";
    Teclear(*d, "EditValNs", "99");
    // With its mark removed the field no longer takes part, and 99 is free, so the apply goes
    // through. The text typed in EditValNs is read back with GetValorMas.
    d->P.Gen.ValGuio.marcado = false;
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).GetValorMas(), "99");
}

TEST_F(PropsVarGuardado, NarrowerRandomBoundsAreAskedAboutForSeveralVariables) {
    const int a = Crear("R1", 10);
    const int b = Crear("R2", 10);
    for (int i : {a, b}) {
        // The static_cast is unchecked and relies on type 10 being created as a
        // TVariableAleatoria.
        static_cast<TVariableAleatoria&>(V(i)).SetMinimo(1);
        static_cast<TVariableAleatoria&>(V(i)).SetMaximo(10);
    }
    auto d = Abrir({a, b});
    ASSERT_TRUE(d->P.Gen.Rango);
    d->P.Gen.Minimo = "3";
    d->P.Gen.Maximo = "8";
    // One answer for the minimum and one for the maximum: going from 1 to 10 down to 3 to 8
    // narrows both ends, and each end has its own question.
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_TRUE(Dijo("un valor mínimo de rango menor, por lo que"));
    EXPECT_TRUE(Dijo("un valor máximo de rango mayor, por lo que"));
    EXPECT_EQ(static_cast<TVariableAleatoria&>(V(b)).Minimo(), 3);
    EXPECT_EQ(static_cast<TVariableAleatoria&>(V(b)).Maximo(), 8);
    // The maximum is still 8 from the previous apply, so a minimum of 9 crosses it and the range
    // is refused.
    d->P.Gen.Minimo = "9";
    EXPECT_FALSE(d->AplicarCambios());
    EXPECT_TRUE(Dijo("El valor mínimo y máximo son incorrectos"));
}

TEST_F(PropsVarGuardado, TabulationInterlocks) {
    const int a = Crear("A", 3);
    auto d = Abrir({a});
    // A reference into the page, so each assignment stands for the check box changing by itself.
    // The Clic call after it then applies the consequences, as it needs the new state already in
    // place.
    auto& c = d->P.Tab.NoCod;
    c = {Marca::Si, Marca::No, Marca::No};
    c[2] = Marca::Si;
    // Checking box 2 clears the other two, which exclude it.
    d->ClicNoCodificada(2);
    EXPECT_EQ(c[0], Marca::No);
    EXPECT_EQ(c[1], Marca::No);
    c[2] = Marca::No;
    d->ClicNoCodificada(2);
    EXPECT_EQ(c[2], Marca::Si) << "unchecked with both others unchecked it checks again";
    c[1] = Marca::Si;
    d->ClicNoCodificada(1);
    EXPECT_EQ(c[2], Marca::No);
    // Clearing box 1 leaves nothing checked, so box 2 comes back. The three are never left all
    // empty in these steps.
    c[1] = Marca::No;
    d->ClicNoCodificada(1);
    EXPECT_EQ(c[2], Marca::Si);
    d->P.Tab.EliNomVar = Marca::Si;
    d->P.Tab.EliTexExt = Marca::Si;
    // Name and text may not both be removed. With both checked, the name's box is the one that
    // gives way.
    d->ClicNombreTexto();
    EXPECT_EQ(d->P.Tab.EliNomVar, Marca::No);
    d->P.Tab.Eliminar[1].Eliminar = Marca::Si;
    d->ClicEliminar(1);
    EXPECT_TRUE(d->P.Tab.Eliminar[1].UmbralHabilitado);
    d->P.Tab.Eliminar[1].Umbral = "12";
    // The page says what to remove and the variable what to show, so the flags are stored
    // inverted: EliTexExt checked gives MosTexVar false, and EliNomVar cleared gives MosNomVar
    // true. The threshold text "12" is stored as a number.
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_FALSE(V(a).MosFilSin);
    EXPECT_EQ(V(a).MinRegFilas, 12);
    EXPECT_TRUE(V(a).MosNomVar);
    EXPECT_FALSE(V(a).MosTexVar);
}

TEST_F(PropsVarGuardado, CancelWithNoLeavesTheStudyAsItWas) {
    const int a = Crear("A", 1, "Antes");
    auto d = Abrir({a});
    Teclear(*d, "EditTexExt", "Después");
    // The same dialog is cancelled three times, which works because the typed text stays in it.
    // Answering cancel keeps it open, and no closes it without storing. Yes stores the text first,
    // but the result is still Cancelar, so a caller cannot tell from it whether the study changed.
    shell_.AgregarRespuesta(kRespuestaCancelar);
    EXPECT_EQ(d->Cancelar(), TPropsVar::Cierre::Seguir);
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_EQ(d->Cancelar(), TPropsVar::Cierre::Cancelar);
    EXPECT_EQ(V(a).Texto(), "Antes");
    EXPECT_EQ(E().NumVariables(), 1);
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_EQ(d->Cancelar(), TPropsVar::Cierre::Cancelar);
    EXPECT_EQ(V(a).Texto(), "Después");
}

}  // namespace
