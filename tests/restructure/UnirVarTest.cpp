// "Unir variables" without its window: the settings text written and read
// back, the reader's refusals and skipped names, the checks in their order
// (each leaving the study as it was) and the accept's history entry.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/UnirVar.h"

namespace {

// Drives the join request the way its window would: fields are filled by hand or read from a
// settings text, then Aceptar checks them and performs the join. SetUp prepares two matching
// sources, A and B, plus three variables of other types that act as good or bad destinations and
// sources. Messages are compared as title, bar and text, and the variable count and history show
// whether the study was touched.
class UnirVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* n : {"A", "B"}) {
            const int i = Variable(n, 1);
            VariablePorIndice(i)->Objeto->AnadirCodigo("Uno", "1");
            VariablePorIndice(i)->Objeto->AnadirCodigo("Dos", "2");
        }
        Valores(IndiceVariable("A"), {"1", "2", "-"});
        Valores(IndiceVariable("B"), {"2", "", "&"});
        // M is multiple and can be an existing destination. N is numeric and is refused as one,
        // and T is alphanumeric and is skipped by the reader as a source.
        Variable("M", 2);
        Variable("N", 3);
        Variable("T", 5);
    }
    bool LeerTexto(TUnirVar& u, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return u.Leer(l);
    }
};

// This is the normal form of the text: what Texto writes for the first request, and what a looser
// text must become once it is read. The # line stands for an empty extra text.
constexpr const char* kTexto =
    "Unir variables\n\nVariables a unir\nA\nB\n\nVariable destino\nDEST\n#\n\nTIPOUNI=2\nCOMCOD=0\nSUSTIT=1\n";

TEST_F(UnirVar, TheSettingsTextReadsBackAndSkipsNamesThatCannotBeJoined) {
    TUnirVar u;
    u.Fuentes = {"A", "B"};
    u.Destino = "DEST";
    u.Tipo = TipoUnion::Coincidencia;
    u.ComprobarCodigos = false;
    u.Sustituir = true;
    EXPECT_EQ(u.Texto(), kTexto);

    TUnirVar leido;
    // The input has a leading blank line, spaces after B and blank lines in other places than
    // Texto puts them. All of that is accepted, and T and NADA are reported in the order they
    // occur.
    ASSERT_TRUE(LeerTexto(leido, "\nUnir variables\n\nVariables a unir\nA\nT\nNADA\nB  \nVariable destino\n\nDEST\n#\n\n"
                            "TIPOUNI=2\nCOMCOD=0\nSUSTIT=1\n"));
    EXPECT_EQ(leido.Texto(), kTexto);
    const std::vector<std::string> avisos = Avisos(TipoAviso::Informacion);
    ASSERT_GE(avisos.size(), 2U);
    EXPECT_EQ(avisos[avisos.size() - 2], "Unir variables|La variable T no es el tipo correcto");
    EXPECT_EQ(avisos.back(), "Unir variables|La variable NADA no existe");

    // A short file keeps what it does not reach; a line without "=" changes nothing.
    TUnirVar corto;
    // Set beforehand because the text below ends before its extra-text line; the value must
    // survive the read.
    corto.TextoExtra = "etiqueta";
    ASSERT_TRUE(LeerTexto(corto, "Unir variables\nVariables a unir\nA\nVariable destino\n#\n"));
    EXPECT_EQ(corto.Destino, "");
    EXPECT_EQ(corto.TextoExtra, "etiqueta");
    // The same object is read again, so the new extra text replaces the old one. The bare TIPOUNI
    // leaves the kind at accumulation, and reading goes on to COMCOD.
    ASSERT_TRUE(LeerTexto(corto, "Unir variables\nVariables a unir\nVariable destino\nX\nuna\n\nTIPOUNI\nCOMCOD=1\n"));
    EXPECT_EQ(corto.TextoExtra, "una");
    EXPECT_EQ(corto.Tipo, TipoUnion::Acumulacion);
    EXPECT_TRUE(corto.ComprobarCodigos);
}

TEST_F(UnirVar, TheReaderRefusesAForeignHeaderMissingSectionsAndAKindOutOfRange) {
    // The heading is case-sensitive, as the first case shows. A kind that is too high, negative or
    // not a number gets the same message as a foreign file, so it is never replaced by a default
    // kind.
    struct Caso {
        std::string texto;
        std::string error;
    } casos[] = {
        {"unir variables\n\nVariables a unir\n", "El archivo  no contiene información de unir variables"},
        {"Unir variables\n\nVariables\n", "No se encuentran las variables a unir"},
        {"Unir variables\n\nVariables a unir\nA\nB\n", "No se encuentra la variable destino"},
        {"Unir variables\nVariables a unir\nA\nVariable destino\nD\n#\n\nTIPOUNI=4\n",
         "El archivo  no contiene información de unir variables"},
        {"Unir variables\nVariables a unir\nA\nVariable destino\nD\n#\n\nTIPOUNI=-1\n",
         "El archivo  no contiene información de unir variables"},
        {"Unir variables\nVariables a unir\nA\nVariable destino\nD\n#\n\nTIPOUNI=dos\n",
         "El archivo  no contiene información de unir variables"},
    };
    for (const Caso& c : casos) {
        TUnirVar u;
        EXPECT_FALSE(LeerTexto(u, c.texto)) << c.texto;
        EXPECT_EQ(Errores().back(), "Unir variables|" + c.error) << c.texto;
    }
}

TEST_F(UnirVar, ChecksRunInTheirOrderAndLeaveTheStudyUnchanged) {
    // This gives B a third code that A lacks, and an open range as well. The last two cases depend
    // on it: the extension refuses the range, and the accumulation refuses 2 codes against 3.
    VariablePorIndice(IndiceVariable("B"))->Objeto->AnadirCodigo("Abierto", "5_");
    struct Caso {
        std::vector<std::string> fuentes;
        std::string destino;
        bool sustituir;
        TipoUnion tipo;
        std::string error;
    } casos[] = {
        {{"A"}, "D", false, TipoUnion::Exclusion, "Al menos deben haber dos variables a unir"},
        {{"A", "B"}, "", false, TipoUnion::Exclusion, "Debe definir la variable destino"},
        {{"A", "B"}, "M", false, TipoUnion::Exclusion, "La variable destino debe ser nueva"},
        {{"A", "B"}, "1X", true, TipoUnion::Exclusion, "Debe definir un nombre correcto para la variable"},
        {{"A", "B"}, "N", true, TipoUnion::Exclusion, "El tipo de la variable N ha de ser múltiple"},
        {{"A", "M"}, "M", true, TipoUnion::Exclusion, "La variable destino no puede ser una variable a unir"},
        {{"A", "B"}, "D", false, TipoUnion::Ampliacion, "Todas las variables a unir deben tener los mismos códigos"},
        {{"A", "B"}, "D", false, TipoUnion::Acumulacion,
         "Todas las variables a unir deben tener el mismo número de códigos"},
    };
    // Sustituir decides which check an existing destination meets: M without it must be new, while
    // N with it passes that check and fails on its type.
    for (const Caso& c : casos) {
        TUnirVar u;
        u.Fuentes = c.fuentes;
        u.Destino = c.destino;
        u.Sustituir = c.sustituir;
        u.Tipo = c.tipo;
        EXPECT_FALSE(u.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), "Unir variables|" + c.error);
        EXPECT_FALSE(u.CerrarTrasFallo());
        // Five is SetUp's own count, so no refusal has left a destination behind.
        EXPECT_EQ(NumVariables(), 5);
    }
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(UnirVar, AnAcceptedJoinIsRecordedInTheHistoryAndSavingNeverOverwrites) {
    TUnirVar u;
    // Restablecer proposes the destination name, so it runs before the other fields are filled in.
    u.Restablecer();
    EXPECT_EQ(u.Destino, "$UNIRVAR_1");
    u.Fuentes = {"A", "B"};
    u.TextoExtra = "Las dos";
    u.ComprobarCodigos = false;
    ASSERT_TRUE(u.Aceptar());
    const int d = IndiceVariable("$UNIRVAR_1");
    // Record by record: 1 with 2 gives 1;2, 2 with a blank gives 2, and the marks - and & give &.
    EXPECT_EQ(Columna(d), (std::vector<std::string>{"1;2", "2", "&"}));
    EXPECT_EQ(VariablePorIndice(d)->Objeto->Texto(), "Las dos");
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 35);

    const std::string fichero = Ruta("x.txt");
    // GuardarInformacion returns the path it really wrote. On the second call x.txt exists, so the
    // text goes to x001.txt with the same content.
    EXPECT_EQ(u.GuardarInformacion(fichero), fichero);
    EXPECT_EQ(u.GuardarInformacion(fichero), Ruta("x001.txt"));
    EXPECT_EQ(Leer(Ruta("x001.txt")), Leer(fichero));
}

}  // namespace
