// Combined codes: the sources normalised, the combinations ordered and
// labelled, marks copied, replacing into a rebuilt "_COMB" variable, and the
// settings text with its "Permitir sustituir" line that tells it from the
// normalisation of variables.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/MultComb.h"

namespace {

// Checks how TMultComb gives every distinct combination of codes in its sources a single code of
// its own, stored in a "_COMB" variable beside each source. The fixture provides P with labelled
// codes and Q without, seven records and one record outside the selection. Aceptar first
// normalises the sources, then builds one code list for all of them, and Etiquetas shows that list
// as definition=label pairs.
class MultComb : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        p_ = Variable("P", 2);
        TVariable& p = *VariablePorIndice(p_)->Objeto;
        p.SetTexto("Colores");
        p.AnadirCodigo("Rojo", "1");
        p.AnadirCodigo("Verde", "2");
        p.AnadirCodigo("Azul", "3");
        q_ = Variable("Q", 2);
        // Covers an unsorted pair, its sorted twin, a single code, a blank and the marks "&" and
        // "-"; Q adds "+".
        Valores(p_, {"3;1", "1;3", "2", "", "&", "1;2", "-"});
        Valores(q_, {"2;3", "", "", "", "", "", "+"});
        MarcarSeleccionado(1, false);
        E().RecontarSeleccionados();
    }
    std::vector<std::string> Etiquetas(int variable) {
        std::vector<std::string> e;
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.DefinicionCodigo(c) + "=" + v.EtiquetaCodigo(c));
        return e;
    }
    int p_ = -1;
    int q_ = -1;
};

TEST_F(MultComb, CombinationsBecomeOrderedCodesOfEverySource) {
    // Fewer codes come first, so "2" precedes "1;2"; with equal counts the codes are compared in
    // turn.
    EXPECT_TRUE(CombinacionAntes("2", "1;2"));
    EXPECT_TRUE(CombinacionAntes("1;2", "1;3"));
    EXPECT_FALSE(CombinacionAntes("1;3", "1;2"));
    TMultComb m;
    m.Fuentes = {"P", "Q"};
    ASSERT_TRUE(m.Aceptar());
    // The source itself is rewritten: "3;1" becomes "1;3", so both spellings count as one
    // combination.
    EXPECT_EQ(Columna(p_), (std::vector<std::string>{"1;3", "1;3", "2", "", "&", "1;2", "-"}));
    const int pc = IndiceVariable("P_COMB");
    const int qc = IndiceVariable("Q_COMB");
    ASSERT_GE(pc, 0);
    ASSERT_GE(qc, 0);
    // The list is shared: "2;3" occurs only in Q and "1;2" only in P, yet both variables carry all
    // four codes and a number means the same in each.
    const std::vector<std::string> codigos{"1=2", "2=1;2", "3=1;3", "4=2;3"};
    EXPECT_EQ(Etiquetas(pc), codigos);
    EXPECT_EQ(Etiquetas(qc), codigos);
    // Record 2 is not selected but still gets 3, the code of its "1;3". Blanks and marks pass
    // through unchanged.
    EXPECT_EQ(Columna(pc), (std::vector<std::string>{"3", "3", "1", "", "&", "2", "-"}));
    EXPECT_EQ(Columna(qc), (std::vector<std::string>{"4", "", "", "", "", "", "+"}));
    EXPECT_EQ(VariablePorIndice(pc)->Objeto->Texto(), "Colores(combinados)");
    EXPECT_EQ(VariablePorIndice(pc)->Objeto->TipoVisual(), 1);
    // Two sources make two variables but a single history entry.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 24);
}

TEST_F(MultComb, CodeLabelsJoinWithAPlusAndReplacingRebuildsTheTarget) {
    // The target starts with a foreign code 9 in every record, so anything kept from it would
    // show.
    const int viejo = Variable("P_COMB", 1);
    VariablePorIndice(viejo)->Objeto->AnadirCodigo("Antiguo", "9");
    Valores(viejo, {"9", "9", "9", "9", "9", "9", "9"});
    TMultComb m;
    m.Fuentes = {"P"};
    m.NomCod = true;
    m.Sustit = true;
    ASSERT_TRUE(m.Aceptar());
    // A numbered second target would mean the existing one had not been reused.
    EXPECT_EQ(IndiceVariable("P_COMB1"), -1);
    // With P as the only source "2;3" never occurs, so three codes remain, labelled from P's own
    // code labels.
    EXPECT_EQ(Etiquetas(viejo), (std::vector<std::string>{"1=Verde", "2=Rojo+Verde", "3=Rojo+Azul"}));
    EXPECT_EQ(Columna(viejo), (std::vector<std::string>{"3", "3", "1", "", "&", "2", "-"}));

    TMultComb falta;
    falta.Fuentes = {"Q"};
    falta.Sustit = true;
    ASSERT_TRUE(falta.Aceptar());
    // Replacing without an existing target creates it. "2;3" is the only combination in Q, hence
    // code 1.
    EXPECT_EQ(Columna(IndiceVariable("Q_COMB"))[0], "1");
}

TEST_F(MultComb, TheSettingsTextCarriesTheReplaceLine) {
    // The first 1 is NomCod and the last one Sustit.
    constexpr const char* kTexto = "Normalizar\n\nVariables de columnas\nP\nQ\n\n1\nPermitir sustituir\n1\n";
    TMultComb m;
    m.Fuentes = {"P", "Q"};
    m.NomCod = true;
    m.Sustit = true;
    EXPECT_EQ(m.Texto(), kTexto);
    EXPECT_TRUE(EsTextoMultComb(LineasDeTexto(kTexto)));
    EXPECT_FALSE(EsTextoMultComb(LineasDeTexto("Normalizar\n\nVariables de columnas\nP\n\n")));

    TMultComb leido;
    LectorParametros l;
    l.AbrirTexto("Normalizar\nVariables de columnas\nP\nVariables de filas\nNADA\nQ\n\n1\nPermitir sustituir\n1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), kTexto);
    // The unknown name is reported as information only, and Q after it is still read.
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              "Múltiple con códigos combinados|No se ha encontrado la variable de columna NADA");
    LectorParametros ajeno;
    ajeno.AbrirTexto("Binarizar\n");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Múltiple con códigos combinados|El fichero no contiene información de normalización");

    TMultComb vacio;
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(Errores().back(), "Normalizar|Debe definir variables a analizar");
    EXPECT_EQ(NumVariables(), 2);
}

}  // namespace
