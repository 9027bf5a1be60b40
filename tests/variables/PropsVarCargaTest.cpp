// Opening the properties dialog and loading its pages: the layout by type,
// and the rule that several variables show only what they share.
#include <memory>

#include "EstudioVariables.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "model/VariablesGeneradas.h"
#include "study/ConsultasEstudio.h"
#include "variables/PropsVar.h"

namespace {

// Fixture for tests that look at the page data in P right after loading. Variables are prepared in
// the study first, because the dialog copies their values when it loads.
class PropsVarCarga : public EstudioVariables {
protected:
    // Abrir has to succeed before Mostrar is called. This helper expects success, so tests of a
    // refused opening build TPropsVar themselves.
    std::unique_ptr<TPropsVar> Abrir(std::vector<int> lista, int pagina = 0) {
        auto d = std::make_unique<TPropsVar>(pagina, 0, std::move(lista));
        EXPECT_TRUE(d->Abrir());
        d->Mostrar();
        return d;
    }
};

TEST_F(PropsVarCarga, TheLayoutFollowsTheTypeOfTheVariable) {
    // C comes first so that the calculated types are not the first variable of the study, and so
    // that moving to the first variable really leaves the one under test.
    const int c = Crear("C", 1);
    V(c).AnadirCodigo("Uno", "1");
    struct Caso {
        const char* nombre;
        int tipo;
        // Each flag is compared with one page or panel below, in the same order.
        bool grabacion, valoresCodigos, valores, expresion, rango, decDatos, menciones, estadisticos, dlg;
    };
    // Reading one row: N has type 3, so it shows the recording page, the values box, the data
    // decimals and the statistics, but no expression, range or mentions. Only types 3 and 13 show
    // statistics, and only 9 and 10 a range.
    const Caso casos[] = {
        {"C1", 1, true, true, true, false, false, false, false, false, true},
        {"M", 2, true, true, true, false, false, false, true, false, true},
        {"N", 3, true, false, true, false, false, true, false, true, false},
        {"ORDINAL", 4, true, false, true, false, false, true, false, false, false},
        {"A", 5, true, false, true, false, false, false, false, false, false},
        {"F", 6, true, false, true, false, false, false, false, false, false},
        {"H", 7, true, false, true, false, false, false, false, false, false},
        {"ORD", 9, false, false, true, false, true, false, false, false, false},
        {"ALE", 10, false, false, true, false, true, false, false, false, false},
        {"FG", 11, false, false, true, false, false, false, false, false, false},
        {"CALCULO", 13, false, false, false, true, false, true, false, true, false},
        {"VIR", 14, false, false, false, false, false, false, true, false, false},
        {"HG", 15, false, false, true, false, false, false, false, false, false},
        {"L", 16, true, false, true, false, false, false, false, false, false},
    };
    for (const Caso& caso : casos) {
        const int i = Crear(caso.nombre, caso.tipo);
        ASSERT_GE(i, 0) << caso.nombre;
        auto d = Abrir({i});
        // After opening the layout type is the data type; navigation takes the display type.
        d->Navegar(TPropsVar::Movimiento::Primera);
        // The variable under test is the newest one, so moving to the last comes back to it, now
        // with the layout of its display type.
        d->Navegar(TPropsVar::Movimiento::Ultima);
        SCOPED_TRACE(caso.nombre);
        ASSERT_EQ(d->Indice(), i);
        EXPECT_EQ(d->PaginaVisible(kHojaGrab), caso.grabacion);
        EXPECT_EQ(d->P.Carac.ValoresSonCodigos, caso.valoresCodigos);
        EXPECT_EQ(d->P.Carac.ValoresHabilitado, caso.valores);
        EXPECT_EQ(d->P.Carac.PanelExpresion, caso.expresion);
        EXPECT_EQ(d->P.Gen.Rango, caso.rango);
        EXPECT_EQ(d->P.Gen.DecDatVisible, caso.decDatos);
        EXPECT_EQ(d->P.Gen.MencionesVisible, caso.menciones);
        EXPECT_EQ(d->P.Tab.EstadisticosVisible, caso.estadisticos);
        // This panel sits on the recording page, so it counts as shown only if that page is
        // visible too.
        EXPECT_EQ(d->P.Grab.PanelDlg, caso.dlg && caso.grabacion);
        EXPECT_EQ(d->P.Carac.Tipo, V(i).TipoVisual());
        EXPECT_EQ(d->Titulo(), std::string("Propiedades de la variable - ") + caso.nombre);
    }
}

TEST_F(PropsVarCarga, OneVariableShowsItsOwnValuesOnEveryPage) {
    const int n = Crear("INGRESOS", 3, "Ingresos del hogar");
    // The numbers all differ from each other, so a box bound to the wrong field shows a wrong
    // value instead of passing by chance.
    TVariable& v = V(n);
    v.Alias = "ING";
    v.SetValoresValidos("0_9999");
    v.ColumnaInicial = 10;
    v.ColumnaFinal = 13;
    v.TamCampoGrabacion = 6;
    v.CambioPagina = true;
    v.SetValorMas("99");
    v.SetTextoNs("NS");
    v.Longitud = 7;
    v.SetDecimales(2);
    v.DecimalesPorcentajes = 1;
    // The model says what to show and the page says what to remove, so the two are inverted: false
    // here becomes a checked EliNomVar.
    v.MosNomVar = false;
    v.MinRegCols = 5;
    v.MosColSin = false;
    AnadirGrupo(E(), "Renta", "");
    // The group has index 0 in the study but position 1 in the combo, so the two must not be mixed
    // when the value is read or written.
    AsignarGrupo(E(), n, 0);
    auto d = Abrir({n});
    EXPECT_EQ(d->P.Carac.Nombre.texto, "INGRESOS");
    EXPECT_EQ(d->P.Carac.Texto.texto, "Ingresos del hogar");
    EXPECT_EQ(d->P.Carac.Alias.texto, "ING");
    EXPECT_EQ(d->P.Carac.Grupo, 1);
    EXPECT_EQ(d->P.Carac.Valores.texto, "0_9999");
    EXPECT_EQ(d->P.Grab.ColIni, "10");
    EXPECT_EQ(d->P.Grab.ColFin, "13");
    EXPECT_EQ(d->P.Grab.TamCampoGrabacion, "6");
    EXPECT_EQ(d->P.Grab.CambioPagina, Marca::Si);
    EXPECT_EQ(d->P.Gen.ValNs.texto, "99");
    EXPECT_EQ(d->P.Gen.TENs.texto, "NS");
    EXPECT_EQ(d->P.Gen.Lon1, "7");
    EXPECT_EQ(d->P.Gen.DecDat.texto, "2");
    EXPECT_EQ(d->P.Gen.DecPer.texto, "1");
    EXPECT_EQ(d->P.Tab.EliNomVar, Marca::Si);
    // MosColSin and MinRegCols load together as one pair: the inverted flag checks the box, which
    // in turn enables the threshold of 5.
    EXPECT_EQ(d->P.Tab.Eliminar[0].Eliminar, Marca::Si);
    EXPECT_EQ(d->P.Tab.Eliminar[0].Umbral, "5");
    EXPECT_TRUE(d->P.Tab.Eliminar[0].UmbralHabilitado);
    // Filling the boxes must not count as editing, or merely opening and closing the dialog would
    // look like a change.
    EXPECT_FALSE(d->Modificado());
    EXPECT_FALSE(d->P.Carac.Texto.marcado);
}

// A shared value is shown as it is. One that differs leaves a text empty and a check box gray, so
// that "unknown" cannot be taken for a real value.
TEST_F(PropsVarCarga, SeveralVariablesShowOnlyWhatTheyShare) {
    const int a = Crear("A", 1, "Primera");
    const int b = Crear("B", 1, "Segunda");
    V(a).Alias = V(b).Alias = "X";
    V(a).CambioPagina = true;
    V(a).MosNomVar = V(b).MosNomVar = true;
    V(a).MosColSin = V(b).MosColSin = false;
    V(a).MinRegCols = 3;
    V(b).MinRegCols = 4;
    V(a).MosInfBas = V(b).MosInfBas = false;
    // Both variables start at column 1 but end at 2 and 3. Both column boxes are expected to be
    // empty, even the start that the two share.
    V(a).ColumnaInicial = V(b).ColumnaInicial = 1;
    V(a).ColumnaFinal = 2;
    V(b).ColumnaFinal = 3;
    auto d = Abrir({a, b});
    EXPECT_EQ(d->Titulo(), "Propiedades de las variables");
    EXPECT_FALSE(d->P.Carac.NombreHabilitado);
    EXPECT_EQ(d->P.Carac.Nombre.texto, "");
    EXPECT_EQ(d->P.Carac.Texto.texto, "");
    EXPECT_EQ(d->P.Carac.Alias.texto, "X");
    EXPECT_EQ(d->P.Carac.Grupo, -1);
    // Only A has the page change, so the box is gray. The sound signal was set on neither, which
    // is a shared No.
    EXPECT_EQ(d->P.Grab.CambioPagina, Marca::Gris);
    EXPECT_EQ(d->P.Grab.SenalSonora, Marca::No);
    EXPECT_EQ(d->P.Grab.ColIni, "");
    EXPECT_EQ(d->P.Grab.ColFin, "");
    EXPECT_EQ(d->P.Tab.EliNomVar, Marca::No);
    EXPECT_EQ(d->P.Tab.EliInfBas, Marca::Si);
    // The flag is shared, the threshold is not: the pair shows nothing.
    EXPECT_EQ(d->P.Tab.Eliminar[0].Eliminar, Marca::Gris);
    EXPECT_FALSE(d->P.Tab.Eliminar[0].UmbralHabilitado);
    EXPECT_FALSE(d->NavegacionHabilitada());
    EXPECT_TRUE(d->BorrarHabilitado());
}

TEST_F(PropsVarCarga, TableTextsShowTheVariablesOwnOrTheStudysDefaultOfTheSameRow) {
    const int n = Crear("N", 3);
    V(n).SetTextoTabulacion(6, "Total");
    // An empty text means that the variable has none of its own, so row 7 falls back to the
    // study's text for that row, while row 6 keeps "Total".
    V(n).SetTextoTabulacion(7, "");
    E().Opciones.TextporSum = "Porcentaje de la suma";
    auto d = Abrir({n});
    EXPECT_EQ(d->P.Tab.TextosMostrados[6], "Total");
    EXPECT_EQ(d->P.Tab.TextosMostrados[7], "Porcentaje de la suma");
}

TEST_F(PropsVarCarga, AWeightVariableThatIsGoneShowsNone) {
    const int a = Crear("A", 1);
    Crear("PESO", 3);
    V(a).Ponderar = true;
    // VarPon holds a variable index, and with two variables in the study there is no index 7. The
    // combo must fall back to its first entry instead of reading past the end.
    V(a).VarPon = 7;
    auto d = Abrir({a});
    ASSERT_FALSE(d->P.Tab.VariablesPonderacion.empty());
    EXPECT_EQ(d->P.Tab.VariablesPonderacion[0], "-Ninguna-");
    EXPECT_EQ(d->P.Tab.VariablesPonderacion, (std::vector<std::string>{"-Ninguna-", "PESO"}));
    EXPECT_EQ(d->P.Tab.VarPon, 0);
    // The combo position is not the variable index: the list starts with "-Ninguna-" and leaves A
    // out. PESO has 1 in both only by coincidence.
    V(a).VarPon = 1;
    // The model was changed behind the dialog's back, so it has to be loaded again before the page
    // shows it.
    d->CargarVariable();
    EXPECT_EQ(d->P.Tab.VarPon, 1);
    EXPECT_TRUE(d->P.Tab.VarPonHabilitado);
}

TEST_F(PropsVarCarga, SynonymsOfDifferentTargetsCloseTheDialog) {
    Crear("A", 1);
    Crear("B", 1);
    const int s1 = Crear("S1", 12);
    const int s2 = Crear("S2", 12);
    // S1 keeps the target it got when created, which is A, as the check further down shows.
    // Pointing S2 at B makes the two disagree.
    static_cast<TVariableSinonimo&>(V(s2)).SetVariableOrigen(E().VariablePorIndice(1));
    // Built without the helper, because this opening is meant to fail.
    TPropsVar d(0, 0, {s1, s2});
    EXPECT_FALSE(d.Abrir());
    EXPECT_TRUE(Dijo("Las variables de tipo sinónimo deben apuntar todas ellas a la misma variable"));
    static_cast<TVariableSinonimo&>(V(s2)).SetVariableOrigen(E().VariablePorIndice(0));
    TPropsVar mismos(0, 0, {s1, s2});
    ASSERT_TRUE(mismos.Abrir());
    mismos.Mostrar();
    EXPECT_TRUE(mismos.P.Carac.PanelSinonimo);
    EXPECT_EQ(mismos.P.Carac.Sinonimo, "A");
    EXPECT_EQ(mismos.P.Carac.Destinos, (std::vector<std::string>{"A", "B"}));
    // An empty list gives the dialog nothing to show and is refused as well.
    TPropsVar vacia(0, 0, {});
    EXPECT_FALSE(vacia.Abrir());
}

TEST_F(PropsVarCarga, InThisProductsModeOnlyVariablesMarkedWithAStarShowTheirCharacteristics) {
    CurrentWorkspace().ModoPrograma = 1;
    const int a = Crear("A", 1, "*Propia");
    const int b = Crear("B", 1, "Del cuestionario");
    auto d = Abrir({a, b});
    // One variable without the star is enough to lock the whole selection. The hidden page cannot
    // stay current either, so the dialog falls back to kHojaGen.
    EXPECT_FALSE(d->CaracteristicasEditables());
    EXPECT_FALSE(d->PaginaVisible(kHojaCarac));
    EXPECT_FALSE(d->PaginaVisible(kHojaGrab));
    EXPECT_EQ(d->Pagina(), kHojaGen);
    EXPECT_FALSE(d->NuevaHabilitada());
    V(b).SetTexto("*Otra");
    d->CargarVariable();
    EXPECT_TRUE(d->CaracteristicasEditables());
    EXPECT_TRUE(d->PaginaVisible(kHojaCarac));
    // The characteristics can be edited now, but the type stays fixed in this mode.
    EXPECT_FALSE(d->P.Carac.TipoHabilitado);
    d->P.Carac.Alias.texto = "Z";
    d->CambiadoTexto("EditAlies");
    // The star is taken away in the model while the dialog is open. Applying must put it back, or
    // the variable would lose its right to be edited, and a text that already has one must not get
    // a second.
    V(a).SetTexto("Sin estrella");
    ASSERT_TRUE(d->AplicarCambios());
    EXPECT_EQ(V(a).Texto(), "*Sin estrella");
    EXPECT_EQ(V(b).Texto(), "*Otra");
}

TEST_F(PropsVarCarga, TheMacroPageShowsOnlyInTheCalculationCentreMode) {
    const int a = Crear("A", 1);
    // The mode is off for this first dialog, which is gone at the end of the statement. The second
    // one is opened after the mode is set.
    EXPECT_FALSE(Abrir({a})->PaginaVisible(kHojaMacro));
    CurrentWorkspace().ModoCentroCalculo = true;
    V(a).SetBloqueGrabacion("Bloque 1");
    V(a).TipoGrabacion = 2;
    auto d = Abrir({a});
    EXPECT_TRUE(d->PaginaVisible(kHojaMacro));
    EXPECT_EQ(d->P.Macro.Bloque.texto, "Bloque 1");
    EXPECT_EQ(d->P.Macro.TipoGrabacion, 2);
    EXPECT_TRUE(d->P.Macro.TipoGrabacionHabilitado);
}

}  // namespace
