// Identifying records by codes: the three renumberings, the marks, the
// selection, the replacement in place, the settings text and the checks.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "study/ConsultasEstudio.h"
#include "transform/IdentReg.h"

namespace {

// The tests build coded variables with Codificada, run a TIdentReg over them, and compare the
// resulting variable with Definiciones for its codes and with the column for what each record
// received.
class IdentReg : public TransformPrueba {
protected:
    // A categorical variable with the codes given as (label, definition).
    int Codificada(const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& codigos) {
        const int v = Variable(nombre, 1);
        VariablePorIndice(v)->Objeto->SetTexto("Texto de " + nombre);
        // An index of 0 or more is expected for each code, so a definition that is turned down
        // shows up here and not later as a puzzling column.
        for (const auto& [etiqueta, definicion] : codigos)
            EXPECT_GE(VariablePorIndice(v)->Objeto->AnadirCodigo(etiqueta, definicion), 0);
        return v;
    }
    // Definitions come back in code order, so a renumbering can be compared position by position.
    std::vector<std::string> Definiciones(int v) {
        std::vector<std::string> d;
        for (int k = 0; k < VariablePorIndice(v)->Objeto->NumCodigos(); ++k)
            d.push_back(VariablePorIndice(v)->Objeto->DefinicionCodigo(k));
        return d;
    }
};

TEST_F(IdentReg, EachFormRenumbersTheCodesAndARecordGetsEveryCodeItFallsInto) {
    // X has the codes 5, 7 and the range 5_7. Consecutiva numbers them 1, 2, 3 and makes no use of
    // the start. InicializandoGrupos counts the single values 1, 2 and puts the range at 900, also
    // when the start is 0. CodigoInicializandoGrupos keeps 5 and 7 and puts the range at 50. A
    // record holding 5 falls into the first and third codes, hence "1;3", "1;900" or "5;50".
    struct Caso {
        FormaIdentificar forma;
        std::string inicio;
        std::vector<std::string> definiciones, columna;
    } casos[] = {
        {FormaIdentificar::Consecutiva, "900", {"1", "2", "3"}, {"1;3", "2;3", "", "", ""}},
        {FormaIdentificar::InicializandoGrupos, "900", {"1", "2", "900"}, {"1;900", "2;900", "", "", ""}},
        {FormaIdentificar::InicializandoGrupos, "0", {"1", "2", "900"}, {"1;900", "2;900", "", "", ""}},
        {FormaIdentificar::CodigoInicializandoGrupos, "50", {"5", "7", "50"}, {"5;50", "7;50", "", "", ""}},
    };
    for (const Caso& c : casos) {
        // A fresh study for each case, so the $X found below can only come from this case's
        // accept.
        LiberarEstudios();
        CrearEstudio();
        const int x = Codificada("X", {{"Sí", "5"}, {"No", "7"}, {"Ambos", "5_7"}});
        Valores(x, {"5", "7", "&", "9", "-"});
        TIdentReg d;
        d.Variables = {"X"};
        d.Forma = c.forma;
        d.Inicio = c.inicio;
        // Creating the variable and its values comes first, so a flag that is set afterwards was
        // set by the accept.
        MarcarModificado(false);
        ASSERT_TRUE(d.Aceptar());
        EXPECT_TRUE(EstudioModificado());
        const int t = IndiceVariable("$X");
        ASSERT_GE(t, 0);
        // The source is of type 1, but the result has to be of type 2 because one record can now
        // hold several codes.
        EXPECT_EQ(TipoVariable(E(), t), 2);
        EXPECT_EQ(VariablePorIndice(t)->Objeto->Texto(), "Texto de X");
        EXPECT_EQ(VariablePorIndice(t)->Objeto->EtiquetaCodigo(2), "Ambos");
        EXPECT_EQ(Definiciones(t), c.definiciones);
        EXPECT_EQ(Columna(t), c.columna) << static_cast<int>(c.forma);
    }
}

TEST_F(IdentReg, OnlyActiveRecordsAreWrittenAndReplacingPutsTheNewVariableInPlace) {
    const int x = Codificada("X", {{"Uno", "1"}, {"Dos", "2"}});
    // ZONA stands after X to show the position: the new variable must take index 0 and leave ZONA
    // at 1, not be added at the end.
    Codificada("ZONA", {{"A", "1"}});
    Valores(x, {"1", "2", "1"});
    MarcarSeleccionado(1, false);
    // The mark was changed by hand for one record, so the number of selected records is counted
    // again before the dialog relies on it.
    E().RecontarSeleccionados();
    TIdentReg d;
    d.Variables = {"X"};
    d.Sustituir = true;
    d.Plantilla = "NUEVA";
    ASSERT_TRUE(d.Aceptar());
    const std::vector<std::string> nombres = Nombres();
    ASSERT_EQ(nombres.size(), 2u);
    EXPECT_NE(nombres[0], "X");
    EXPECT_EQ(nombres[1], "ZONA");
    // The second record holds 2, a valid code, and stays empty only because it is not selected.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"1", "", "1"}));
}

TEST_F(IdentReg, TheSettingsTextReadsBackAndTheChecksRefuse) {
    Codificada("X", {{"Uno", "1"}});
    Variable("LIBRE", 3);
    TIdentReg d;
    d.Variables = {"X"};
    d.Sustituir = true;
    d.Forma = FormaIdentificar::CodigoInicializandoGrupos;
    d.Inicio = "100";
    EXPECT_EQ(d.Texto(), "IDENTIFICAR REGISTROS\nX\n#\nSUSTITUIR\nIDENTIFICAR CON CODIGO INICIALIZANDO GRUPOS\n100\n"
                         "VARGRP\n\nFIN\n");
    TIdentReg leido;
    LectorParametros l;
    // The heading is in lower case, blank lines are mixed in and NADA is no variable of the study.
    // The reader accepts all of it, and writing the settings again gives the same text as d.
    l.AbrirTexto("identificar registros\nX\n\nNADA\n#\nSUSTITUIR\n\nIDENTIFICAR CON CODIGO INICIALIZANDO GRUPOS\n100\n"
                 "VARGRP\n\nFIN\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), d.Texto());
    LectorParametros ajeno;
    // The heading of another dialog is enough for the reading to be refused.
    ajeno.AbrirTexto("Dicotomizar\n");
    EXPECT_FALSE(leido.Leer(ajeno));

    // With a record in the study, the refusals below come from the variables or the start value
    // and not from the lack of active records.
    Valores(0, {"1"});
    // One uncoded variable among coded ones is enough to refuse the whole list, and the start must
    // read entirely as an integer, so 9x fails.
    struct Caso {
        std::vector<std::string> variables;
        std::string inicio, mensaje;
    } casos[] = {
        {{}, "900", "No hay variables para el cálculo"},
        {{"X", "LIBRE"}, "900", "La variable para operar ha de estar codificada"},
        {{"X"}, "9x", "Codigos multiples a partir de 9x: debe ser un número entero"},
    };
    for (const Caso& c : casos) {
        TIdentReg r;
        r.Variables = c.variables;
        r.Forma = FormaIdentificar::InicializandoGrupos;
        r.Inicio = c.inicio;
        EXPECT_FALSE(r.Aceptar());
        EXPECT_EQ(Errores().back(), "Identificar varible registro a registro|" + c.mensaje);
        // Still X and LIBRE only: a refused accept leaves no half-made variable behind.
        EXPECT_EQ(NumVariables(), 2);
    }
    // The settings in d are otherwise valid, so taking the only record out of the selection leaves
    // one reason to refuse.
    MarcarSeleccionado(0, false);
    E().RecontarSeleccionados();
    EXPECT_FALSE(d.Aceptar());
    EXPECT_EQ(Errores().back(), "Identificar varible registro a registro|No hay registros de datos activos");
}

}  // namespace
