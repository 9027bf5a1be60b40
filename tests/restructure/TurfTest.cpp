// "Combinaciones Turf" without its window: the combinations of every size in
// lexicographic order with their labels, the values copied over the active
// records only, the question above 5,000 codes, the settings text with its
// maximum read back (two when a text lacks it), and the one refusal.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/Turf.h"
#include "shell/ShellServices.h"

namespace {

// Checks the combination generator on its own first, then whole requests that turn each source
// variable into one new variable per size. SetUp creates P, Q and R with 3, 4 and 6 codes, so the
// expected counts are small binomial numbers. A request goes through Aceptar, which counts the
// codes, may ask the user through the shell, creates the variables and copies the source values.
// The tests then look the results up by name, the source name followed by the size and C.
class Turf : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Marca("P", 1, 3);
        Marca("Q", 2, 4);
        Marca("R", 1, 6);
        Valores(IndiceVariable("P"), {"1", "3", "&", "2"});
        Valores(IndiceVariable("Q"), {"1;4", "2", "", "&"});
    }
    // Labels run from A in step with the definitions 1, 2, 3, so a label such as B/C can be
    // checked against 2;3 at sight.
    void Marca(const std::string& nombre, int tipo, int codigos) {
        const int i = Variable(nombre, tipo);
        for (int c = 1; c <= codigos; ++c)
            VariablePorIndice(i)->Objeto->AnadirCodigo(std::string(1, static_cast<char>('A' + c - 1)), std::to_string(c));
    }
    std::vector<std::string> Codigos(const std::string& nombre) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(IndiceVariable(nombre))->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
};

TEST_F(Turf, EveryCombinationOfEachSizeBecomesACodeInLexicographicOrder) {
    // The result is flat: every two entries are one pair of zero-based item positions, so 4 items
    // give 6 pairs in 12 entries.
    EXPECT_EQ(CombinacionesTurf(4, 2), (std::vector<int>{0, 1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(CombinacionesTurf(3, 3), (std::vector<int>{0, 1, 2}));
    // A size larger than the number of items yields an empty list, not an error.
    EXPECT_TRUE(CombinacionesTurf(2, 3).empty());
    struct Caso {
        int k;
        int m;
        std::size_t codigos;
    } casos[] = {{12, 2, 66}, {12, 4, 495}, {5, 3, 10}, {6, 1, 6}};
    // Being flat, the list holds combinations times size entries: 12 items by 4 give 495 x 4 =
    // 1980.
    for (const Caso& c : casos) EXPECT_EQ(CombinacionesTurf(c.k, c.m).size(), c.codigos * c.m) << c.k << " " << c.m;

    // Maximo is left at its default, and only size 2 is built.
    TTurf t;
    t.Variables = {"P"};
    ASSERT_TRUE(t.Aceptar());
    EXPECT_EQ(Codigos("P_2C"), (std::vector<std::string>{"A/B=1;2", "A/C=1;3", "B/C=2;3"}));
    EXPECT_LT(IndiceVariable("P_3C"), 0);
    // The new variable repeats the source's values as they are, marks included; the combinations
    // live only in its codes.
    EXPECT_EQ(Columna(IndiceVariable("P_2C")), (std::vector<std::string>{"1", "3", "&", "2"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 34);
}

TEST_F(Turf, EachSourceGetsOneVariableBySizeAndOnlyTheActiveRecordsTakeItsValues) {
    EXPECT_EQ(MaximoTurf({"Q", "R"}), 3);
    // The second record is switched off and the count of selected records refreshed before the
    // request runs. Its Q value, 2, must therefore be missing from Q_3C.
    E().MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();
    TTurf t;
    t.Variables = {"Q", "R"};
    t.Maximo = 3;
    ASSERT_TRUE(t.Aceptar());
    struct Caso {
        const char* nombre;
        int tipo;
        int codigos;
    } casos[] = {{"Q_2C", 2, 6}, {"Q_3C", 2, 4}, {"R_2C", 1, 15}, {"R_3C", 1, 20}};
    // The counts are 4 over 2 = 6, 4 over 3 = 4, 6 over 2 = 15 and 6 over 3 = 20, and each new
    // variable keeps its source's type.
    for (const Caso& c : casos) {
        const int i = IndiceVariable(c.nombre);
        ASSERT_GE(i, 0) << c.nombre;
        EXPECT_EQ(VariablePorIndice(i)->Objeto->TipoVisual(), c.tipo) << c.nombre;
        EXPECT_EQ(VariablePorIndice(i)->Objeto->NumCodigos(), c.codigos) << c.nombre;
    }
    EXPECT_EQ(Codigos("Q_3C").back(), "B/C/D=2;3;4");
    // The two blanks have different reasons: the second record is inactive, the third is blank in
    // Q itself.
    EXPECT_EQ(Columna(IndiceVariable("Q_3C")), (std::vector<std::string>{"1;4", "", "", "&"}));
}

TEST_F(Turf, TheSettingsTextKeepsTheMaximumAndAReplayBuildsEverySize) {
    TTurf t;
    t.Variables = {"Q"};
    t.NombreOculto = "$AGRBIN_1";
    t.Maximo = 3;
    const std::string texto = "Agrupar binarias\n\nVariables de columnas\nQ\n\n$AGRBIN_1\n\nELEMENTOS=3\n";
    EXPECT_EQ(t.Texto(), texto);
    EXPECT_TRUE(EsTextoTurf(LineasDeTexto(texto)));
    // The heading alone does not identify a Turf text; without the ELEMENTOS line the same layout
    // is turned down.
    EXPECT_FALSE(EsTextoTurf(LineasDeTexto("Agrupar binarias\n\nVariables de columnas\nQ\n\n$AGRBIN_1\n\n")));

    TTurf leido;
    LectorParametros l;
    // The rows heading follows NADA with no blank line between them and still ends the column
    // list.
    l.AbrirTexto("Agrupar binarias\n\nVariables de columnas\nQ\nNADA\nVariables de filas\n\n$AGRBIN_1\n\nELEMENTOS=3\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Combinaciones Turf|No se ha encontrado la variable de columna NADA");
    ASSERT_TRUE(leido.Aceptar());
    EXPECT_GE(IndiceVariable("Q_3C"), 0);

    TTurf viejo;
    // Starting from 4 proves that reading a text without ELEMENTOS sets the maximum to 2 instead
    // of keeping the old one.
    viejo.Maximo = 4;
    LectorParametros v;
    v.AbrirTexto("Agrupar binarias\n\nVariables de columnas\nQ\n\nX\n\n");
    ASSERT_TRUE(viejo.Leer(v));
    EXPECT_EQ(viejo.Maximo, 2);

    for (const auto& [malo, error] : {std::pair{"Agrupar\n", "El fichero no contiene información de agrupar binarias"},
                                      std::pair{"Agrupar binarias\n\nVariables\n", "No se encuentran las variables de columnas"}}) {
        LectorParametros m;
        m.AbrirTexto(malo);
        EXPECT_FALSE(viejo.Leer(m));
        EXPECT_EQ(Errores().back(), std::string("Combinaciones Turf|") + error);
    }
    TTurf vacio;
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(Errores().back(), "Combinaciones Turf|Debe definir variables a analizar");
}

TEST_F(Turf, MoreThanFiveThousandCodesAreAskedForFirst) {
    EXPECT_EQ(CodigosTurf({"P", "Q"}, 3), (3 + 1) + (6 + 4));
    Marca("GRANDE", 1, 20);
    // Sizes 2, 3 and 4 add up to 6175 codes, which is above the limit and triggers the question in
    // the accept below.
    EXPECT_EQ(CodigosTurf({"GRANDE"}, 4), 190 + 1140 + 4845);
    const int variables = NumVariables();
    // The answer must be queued before Aceptar, which asks during the call. A No makes it return
    // false with no variable created.
    shell_.AgregarRespuesta(kRespuestaNo);
    TTurf t;
    t.Variables = {"GRANDE"};
    t.Maximo = 4;
    EXPECT_FALSE(t.Aceptar());
    EXPECT_EQ(NumVariables(), variables);
    EXPECT_EQ(Avisos(TipoAviso::Pregunta).back(),
              "Número de códigos generados|Se van a generar 6175 códigos; esto puede tardar algunos minutos. "
              "¿Desea continuar?");
    // Up to size 3 the total is 190 + 1140 = 1330, so the question count stays at 1 and two
    // variables appear.
    t.Maximo = 3;
    ASSERT_TRUE(t.Aceptar());
    EXPECT_EQ(Avisos(TipoAviso::Pregunta).size(), 1U) << "1,330 codes are made without asking";
    EXPECT_EQ(NumVariables(), variables + 2);
}

}  // namespace
