// "Conversión Alfanumérica-Múltiple" without its window: texts cut by length
// and by marker character, the codes of the new variables, the question on
// rows without a usable length or value, keeping or deleting the sources, the
// settings text and the history entry, added only once the conversion ran.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/AlfaMultiple.h"
#include "shell/ShellServices.h"

namespace {

// Alphanumeric texts are turned into multiple variables, either by cutting them into pieces of
// equal length or by noting where a marker character stands. The two conversion functions are
// first tried directly, then through a request with one row per source, which also covers the
// question, the deletion of sources and the history. T has digits with repeats and non-digits for
// the cutting; X has markers for the positions. Answers to questions are queued in the shell
// before Aceptar is called, because no window is there to ask.
class AlfaMultiple : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("T", 5), {"0103070", "12", "", "0707xx99"});
        Valores(Variable("X", 5), {"X..X", "", ".X", "ñX"});
    }
    std::vector<std::string> Codigos(int variable) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigoDirecta(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
    bool LeerTexto(TAlfaMultiple& a, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return a.Leer(l);
    }
};

TEST_F(AlfaMultiple, LengthsCutTheTextIntoNumbersAndMarkersGiveTheirPositions) {
    struct Caso {
        const char* fuente;
        int longitud;
        std::string caracter;
        std::vector<std::string> valores;
        std::vector<std::string> codigos;
    };
    // Length 2 cuts "0707xx99" into 07, 07, xx and 99, which leaves 7 once and 99. Length 3 cuts
    // "0103070" into 010, 307 and a short rest that is dropped; "12" is too short altogether and
    // gives "&". With the marker, "ñX" gives 2, so positions count characters and not the two
    // bytes ñ takes in UTF-8. Its codes run from 1 to 4 although no text has a marker at 3.
    const std::vector<Caso> casos = {
        // The lone last character and the pieces that are no number are left out;
        // codes only for the values met, sorted.
        {"T", 2, "", {"1;3;7", "12", "&", "7;99"}, {"1=1", "3=3", "7=7", "12=12", "99=99"}},
        {"T", 3, "", {"10;307", "&", "&", "70"}, {"10=10", "70=70", "307=307"}},
        {"T", 9, "", {"&", "&", "&", "&"}, {}},
        {"X", 0, "X", {"1;4", "&", "2", "2"}, {"1=1", "2=2", "3=3", "4=4"}},
    };
    for (const Caso& c : casos) {
        const int fuente = IndiceVariable(c.fuente);
        // A length above 0 chooses cutting; 0 leaves the choice to the marker character.
        const int nueva = c.longitud > 0 ? ConvertirPorLongitud(fuente, c.longitud) : ConvertirPorCaracter(fuente, c.caracter);
        ASSERT_GE(nueva, 0);
        EXPECT_EQ(VariablePorIndice(nueva)->Objeto->TipoDato(), 2);
        EXPECT_EQ(Columna(nueva), c.valores) << c.fuente << c.longitud;
        EXPECT_EQ(Codigos(nueva), c.codigos) << c.fuente << c.longitud;
    }
    // "$T" was taken by the first conversion.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("$T"))->Objeto->Nombre(), "$T");
    EXPECT_GE(IndiceVariable("$T_1"), 0);
    EXPECT_GE(IndiceVariable("$T_2"), 0);
}

TEST_F(AlfaMultiple, AHugePieceMakesOneCode) {
    Valores(Variable("G", 5), {"999999999"});
    // Codes are made for values met, so a piece of nine digits must not lead to a code for each
    // number below it.
    EXPECT_EQ(Codigos(ConvertirPorLongitud(IndiceVariable("G"), 9)), (std::vector<std::string>{"999999999=999999999"}));
}

TEST_F(AlfaMultiple, RowsWithoutLengthOrValueAreAskedAboutAndPassedOver) {
    Valores(Variable("V", 5), {"ab"});
    TAlfaMultiple a;
    // T is usable. X has length 0 and a marker of two characters, so its value is reported with
    // (V); the last row has neither setting and is reported with (L).
    a.Filas = {{.nombre = "T", .longitud = "2"}, {.nombre = "X", .longitud = "0", .valor = "XY"}, {.nombre = "V"}};
    a.Conservar = false;
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(Avisos(TipoAviso::Pregunta).back(),
              "Aviso|Longitud o valor no definidos en las siguientes variables:\rX (V)\rV (L)\r¿ Desea continuar ?");
    // Answered No, nothing ran and the history has no entry.
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"T", "X", "V"}));
    EXPECT_TRUE(historico_->Acciones().empty());
    EXPECT_TRUE(Errores().empty());

    shell_.AgregarRespuesta(kRespuestaSi);
    // The same request is accepted again unchanged, which also shows that the refusal left its
    // rows intact.
    ASSERT_TRUE(a.Aceptar());
    // The converted source is deleted; the rows passed over keep their variables.
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"X", "V", "$T"}));
    EXPECT_EQ(Columna(IndiceVariable("$T")), (std::vector<std::string>{"1;3;7", "12", "&", "7;99"}));
    // One entry after two calls: the answer No left nothing in the history.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 10);
}

TEST_F(AlfaMultiple, KeptSourcesStayBesideTheirConversions) {
    TAlfaMultiple a;
    // Conservar is not set, so this also fixes keeping the sources as the default.
    a.Filas = {{.nombre = "X", .longitud = "0", .valor = "."}};
    ASSERT_TRUE(a.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"T", "X", "$X"}));
    // A dot is taken as a plain character: "X..X" has it at 2 and 3, ".X" at 1, and a text without
    // one gives "&".
    EXPECT_EQ(Columna(IndiceVariable("$X")), (std::vector<std::string>{"2;3", "&", "1", "&"}));
    EXPECT_TRUE(Avisos(TipoAviso::Pregunta).empty());
}

// A row takes three lines, name, length and marker, with an empty line where there is no marker. A
// further empty line ends the rows, and the last line tells whether the sources are kept.
constexpr const char* kTexto = "Convertir AlfaMultiple\n\nVariables de columnas\nT\n2\n\nX\n0\nX\n\nfalse\n";

TEST_F(AlfaMultiple, TheSettingsTextReadsBackAndSkipsUnknownNames) {
    TAlfaMultiple a;
    // T is given twice but must make one row, or the text below would list it again.
    a.AnadirVariables({"T", "X", "T"});
    a.Filas[0].longitud = "2";
    a.Filas[1] = {.nombre = "X", .longitud = "0", .valor = "X"};
    a.Conservar = false;
    EXPECT_EQ(a.Texto(), kTexto);

    TAlfaMultiple leido;
    // The unknown row is dropped with all three of its lines, so X after it is still read from its
    // name.
    ASSERT_TRUE(LeerTexto(leido, "Convertir AlfaMultiple\n\nVariables de columnas\nT\n2\n\nNADA\n4\n\nX\n0\nX\n\nfalse\n"));
    EXPECT_EQ(leido.Texto(), kTexto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              "Conversión Alfanumérica-Múltiple|No se ha encontrado la variable de columna NADA");
    ASSERT_TRUE(LeerTexto(leido, "Convertir AlfaMultiple\n\nVariables de columnas\nT\n2\n\n\ntrue\n"));
    EXPECT_TRUE(leido.Conservar);
    // Reading replaces the rows from the earlier text; adding to them would leave more than one.
    EXPECT_EQ(leido.Filas.size(), 1U);
    EXPECT_FALSE(LeerTexto(leido, "Generar multiples\n"));
    EXPECT_EQ(Errores().back(), "Conversión Alfanumérica-Múltiple|El fichero no contiene información de conversiones.");
}

TEST_F(AlfaMultiple, AStudyWithoutAlphanumericVariablesIsSaidSo) {
    EXPECT_TRUE(HayVariablesAlfanumericas());
    // The study from SetUp contains two text variables, so it is released and a new one created
    // that has only a variable of another type.
    LiberarEstudios();
    CrearEstudio();
    Variable("N", 3);
    // The query also reports: a negative answer leaves the notice checked next.
    EXPECT_FALSE(HayVariablesAlfanumericas());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              "Conversión a Múltiples|El estudio no contiene variables Alfanuméricas.");
}

}  // namespace
