// Updating variables from another study by merge, and adding its data
// through keys that may stand for several records: the settings texts, the
// checks in their order and the record passes over small study pairs.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/FusDatAct.h"
#include "restructure/FusionEsp.h"
#include "study/ConsultasEstudio.h"
#include "study/FicheroEstudio.h"

namespace {

// One variable with a value per record. The columns given together need equally many values,
// because Origen takes the number of records from the first one.
struct ColumnaOrigen {
    std::string nombre;
    int tipo;
    std::vector<std::string> valores;
};

class Actualizacion : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // Questions asked along the way are answered with yes, so that Aceptar can run through
        // without a user.
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    }
    // Filling the study is preparation, so the modified flag is cleared again at the end.
    void Actual(const std::vector<ColumnaOrigen>& columnas) {
        for (const ColumnaOrigen& c : columnas) Valores(Variable(c.nombre, c.tipo), c.valores);
        E().Modificado = false;
    }
    // Builds the second study apart from the current one, saves it in the test's folder and
    // returns its path for Cargar. It needs at least one column. The save is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::string Origen(const std::string& nombre, const std::vector<ColumnaOrigen>& columnas) {
        TEstudi f;
        for (const ColumnaOrigen& c : columnas) f.CrearVariable(c.nombre, c.tipo);
        for (std::size_t r = 0; r < columnas.front().valores.size(); ++r) {
            f.AnadirRegistro(true);
            for (std::size_t v = 0; v < columnas.size(); ++v)
                f.EscribirValor(static_cast<int>(r), static_cast<int>(v), columnas[v].valores[r]);
        }
        const std::string ruta = Ruta(nombre);
        EXPECT_TRUE(GuardarEstudio(f, ruta, true));
        return ruta;
    }
    template <typename Dialogo>
    bool LeerTexto(Dialogo& d, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return d.Leer(l);
    }
};

TEST_F(Actualizacion, CodeUnionsSortAndDropMarksBesideOtherCodes) {
    // Negative codes are marks. They give way to any ordinary code, so {4} with {-5} leaves {4}.
    // With no ordinary code, -5 survives alone or beside -2, while -4 with -3 leaves nothing.
    // Ordinary codes come out ascending and without repeats.
    struct Caso {
        std::vector<std::int32_t> origen, actual, esperado;
    } casos[] = {
        {{2, 3}, {1, 3}, {1, 2, 3}},
        {{}, {-5}, {-5}},
        {{4}, {-5}, {4}},
        {{-4}, {-3}, {}},
        {{7}, {}, {7}},
        {{-2}, {-5}, {-5}},
    };
    for (const Caso& c : casos) EXPECT_EQ(UnionCodigos(c.origen, c.actual), c.esperado);
}

TEST_F(Actualizacion, MatchedRecordsGainCodesOrTakeValuesAndTheOthersStayAsTheyWere) {
    Actual({{"ID", 1, {"1", "2", "3", ""}},
            {"M", 2, {"1;3", "-", "-", "5"}},
            {"PESO", 3, {"1", "2", "3", "9"}},
            {"CAT", 1, {"1", "1", "1", "1"}}});
    // The records stand in another order than in the current study, so a match by position would
    // give wrong values. Key 4 has no partner there and must not add a record.
    const std::string fichero = Origen("nuevo.kcx", {{"ID", 1, {"3", "1", "2", "4"}},
                                                   {"M", 2, {"", "2;3", "4", "6"}},
                                                   {"PESO", 3, {"30", "10", "20", "40"}},
                                                   {"CAT", 1, {"2", "2", "2", "2"}}});
    TFusDatAct d;
    ASSERT_TRUE(d.Origen.Cargar(fichero));
    d.Origen.ClavesActual = {"ID"};
    d.Origen.ClavesFusion = {"ID"};
    d.Actualizar = {"M", "CAT"};
    d.Sustituir = {"PESO"};
    ASSERT_TRUE(d.Aceptar());
    // Record 1 joins 1;3 with 2;3 into 1;2;3, record 2 gains 4 where it had no code, and record 3
    // stays as it was because the source is empty.
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"1;2;3", "4", "-", "5"})) << "a blank key changes nothing";
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"1", "1", "1", "1"})) << "a categorical variable keeps its value";
    // A replaced variable takes the source value, 10 for key 1, while the record with the blank
    // key keeps its 9.
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 2), 10);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(3, 2), 9);
    // The indicator is a new variable placed behind the four existing ones. It holds 1 for a
    // matched record and stays empty, not 0, where the key is blank.
    ASSERT_EQ(d.Indicador(), 4);
    EXPECT_EQ(E().NombreVariable(4), "$FUSION_1");
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"1", "1", "1", ""}));
    // The merged study loses its file name, so it no longer stands for the file it came from.
    EXPECT_EQ(E().NombreFichero, kSinTitulo);
    EXPECT_EQ(historico_->Acciones().back().codigo, 96);
}

TEST_F(Actualizacion, UnmatchedRecordsOfReplacedVariablesKeepEveryDecimal) {
    Actual({{"ID", 1, {"1", "2"}}, {"PESO", 3, {"", ""}}});
    // Written as a number and not as text, so the cell starts with all its decimals.
    E().EscribirValorNumerico(1, 1, 2.123456789);
    const std::string fichero = Origen("o.kcx", {{"ID", 1, {"1"}}, {"PESO", 3, {"7"}}});
    TFusDatAct d;
    ASSERT_TRUE(d.Origen.Cargar(fichero));
    d.Origen.ClavesActual = d.Origen.ClavesFusion = {"ID"};
    d.Sustituir = {"PESO"};
    ASSERT_TRUE(d.Aceptar());
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 1), 7);
    // Key 2 has no match. Its value must survive the replacement exactly, which a detour through
    // shortened text would not allow.
    EXPECT_DOUBLE_EQ(E().ValorNumerico(1, 1), 2.123456789);
    // A filled key without a match gives 0, unlike a blank key, which gives an empty indicator.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1", "0"}));
}

TEST_F(Actualizacion, TheUpdateSettingsTextReadsBackAndNamesTheCurrentStudyLacks) {
    Actual({{"ID", 1, {"1"}}, {"M", 2, {"1"}}});
    // NUEVA exists in the source but not in the current study, which is what the notice further
    // down depends on.
    const std::string fichero = Origen("o.kcx", {{"ID", 1, {"1"}}, {"M", 2, {"2"}}, {"NUEVA", 3, {"1"}}});
    TFusDatAct d;
    ASSERT_TRUE(d.Origen.Cargar(fichero));
    d.Origen.ClavesActual = d.Origen.ClavesFusion = {"ID"};
    d.Actualizar = {"M"};
    d.Sustituir = {"M"};
    const std::string texto = "ACTUALIZAR MEDIANTE FUSION\n\nVARIABLE DE FUSION\nID\n\nARCHIVO A FUSIONAR\n" + fichero +
                              "\nID\n\nVARIABLES A ACTUALIZAR\nM\n\nVARIABLES A SUSTITUIR\nM\n\n";
    EXPECT_EQ(d.Texto(), texto);

    TFusDatAct leido;
    // This text differs from the written form: blank lines are missing, a tab and a type label
    // follow the first M, and blanks surround the second. Reading drops all that, and NUEVA with a
    // notice, so writing it again gives the standard text.
    ASSERT_TRUE(LeerTexto(leido, "ACTUALIZAR MEDIANTE FUSION\nVARIABLE DE FUSION\nID\n\nARCHIVO A FUSIONAR\n" + fichero +
                                     "\nID\n\nVARIABLES A ACTUALIZAR\nM\tMúltiple\nNUEVA\n\nVARIABLES A SUSTITUIR\n M \n"));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Fusión de estudio para Actualización de variables|No se encuentra la variable NUEVA"}));

    // Each text breaks off one step later than the one before: wrong title, no key heading, no
    // source heading.
    struct Caso {
        std::string texto, error;
    } casos[] = {
        {"Fusionar estudios\n", "Fusión de estudio para Actualización de variables|El archivo  no contiene información de "
                                "fusionar estudios"},
        {"ACTUALIZAR MEDIANTE FUSION\nID\n",
         "Fusión de estudio para Actualización de variables|No se encuentra la variable de fusión"},
        {"ACTUALIZAR MEDIANTE FUSION\nVARIABLE DE FUSION\nID\n\nARCHIVO\n",
         "Fusión de estudio para Actualización de variables|No se encuentra el archivo a fusionar"},
    };
    for (const Caso& c : casos) {
        TFusDatAct f;
        EXPECT_FALSE(LeerTexto(f, c.texto));
        EXPECT_EQ(Errores().back(), c.error);
    }
}

TEST_F(Actualizacion, TheUpdateChecksRefuseInTheirOrderAndLeaveTheStudyUnchanged) {
    Actual({{"ID", 1, {"1"}}, {"M", 2, {"1"}}});
    const std::string fichero = Origen("o.kcx", {{"ID", 1, {"1"}}, {"M", 2, {"2"}}});
    // Each row gets past the checks of the rows above it. The .sav file is not created here
    // either, yet the refusal is about the kind of file and not about opening it. The key " "
    // satisfies the pairing by count and is then refused as blank.
    struct Caso {
        std::vector<std::string> actual, fusion, sustituir;
        std::string fichero, error;
    } casos[] = {
        {{}, {}, {"M"}, fichero, "Fusionar estudios|Debe introducir variable de fusión"},
        {{"ID", "M"}, {"ID"}, {"M"}, fichero, "Fusionar estudios|El emparejamiento de variables no es correcto"},
        {{"ID"}, {"ID"}, {"M"}, Ruta("o.sav"), "Fusión|Debe especificar un estudio de Quorva Tolmire"},
        {{"ID"}, {" "}, {"M"}, fichero, "Fusionar estudios|Debe introducir variable de fusión en el archivo"},
        {{"ID"}, {"ID"}, {}, fichero, "Fusión|Debe introducir las variables para actualizar o sustituir"},
        {{"ID"}, {"ID"}, {"M"}, Ruta("no.kcx"), "Fusionar estudios|No se puede abrir el fichero " + Ruta("no.kcx")},
    };
    for (const Caso& c : casos) {
        TFusDatAct d;
        // The result is not checked because some rows name a file that cannot be loaded; what
        // counts is the last error after Aceptar.
        d.Origen.Cargar(c.fichero);
        d.Origen.ClavesActual = c.actual;
        d.Origen.ClavesFusion = c.fusion;
        d.Sustituir = c.sustituir;
        EXPECT_FALSE(d.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), c.error);
        // No indicator variable may be left behind by a refused update.
        EXPECT_EQ(NumVariables(), 2);
    }
    // A file that is no study at all.
    TFusDatAct d;
    EXPECT_FALSE(d.Origen.Cargar(Escribir("texto.qtv", "no es un estudio")));
    EXPECT_EQ(Errores().back(), "Fusionar estudios|No se puede abrir el fichero " + Ruta("texto.qtv"));
    // A failed load must leave the current study in place, and the refusals above must not have
    // entered anything in the history.
    EXPECT_EQ(&EstudioActual(), EntradaEstudioActual()->Estudio());
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(Actualizacion, MultipleKeysGatherTheValuesOfEveryCodeOnce) {
    Actual({{"PRODS", 2, {"2;5", "5;2;9", "&", "", "9"}}});
    // Code 5 occurs in two source records, with B and A, so a single code can bring in several
    // values. Code 7 is not used by the current study.
    const std::string fichero =
        Origen("p.kcx", {{"PROD", 1, {"2", "5", "5", "7"}}, {"MARCA", 5, {"A", "B", "A", "C"}}, {"PRECIO", 3, {"1", "2", "3", "4"}}});
    TFusionEsp d;
    ASSERT_TRUE(d.Origen.Cargar(fichero));
    d.Origen.ClavesActual = {"PRODS"};
    d.Origen.ClavesFusion = {"PROD"};
    d.Codigos = {"MARCA", "PRECIO"};
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"PRODS", "PRODS_MARCA", "PRODS_PRECIO"}));
    EXPECT_EQ(E().Variable(1)->TipoVisual(), 5) << "an alphanumeric code variable stays alphanumeric";
    EXPECT_EQ(E().Variable(2)->TipoVisual(), 5) << "a numeric one becomes alphanumeric under a multiple key";
    // For "2;5" code 2 gives A and code 5 gives B and A; the second A is dropped, leaving A;B.
    // Code 9 matches nothing and adds nothing, as no value for missing keys is set. "&" is carried
    // over as it is.
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"A;B", "A;B", "&", "", ""}));
    // The same records give 1 for code 2 and 2 and 3 for code 5, hence 1;2;3.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1;2;3", "1;2;3", "&", "", ""}));
    EXPECT_EQ(historico_->Acciones().back().codigo, 20);
}

TEST_F(Actualizacion, AlphanumericListsAndUnmatchedKeysTakeTheNotLocatedValue) {
    Actual({{"CLAVE", 5, {"X;Y", "Z", "X", "-"}}, {"NUM", 3, {"1", "8", "2", "3"}}});
    const std::string fichero = Origen("p.kcx", {{"K", 5, {"X", "W"}}, {"V", 1, {"10", "20"}}, {"N", 3, {"1", "2"}},
                                                 {"T", 1, {"5", "6"}}});
    // The option decides what happens to Y in "X;Y" once X has matched: it is dropped, or kept as
    // its own text beside the 10. Z, with no match at all, becomes 99 either way.
    struct Caso {
        bool anadir;
        std::vector<std::string> esperado;
    } casos[] = {
        {false, {"10", "99", "10", "-"}},
        {true, {"10;Y", "99", "10", "-"}},
    };
    for (const Caso& c : casos) {
        // Aceptar adds variables to the current study, so each case starts again from a new one.
        LiberarEstudios();
        CrearEstudio();
        Actual({{"CLAVE", 5, {"X;Y", "Z", "X", "-"}}, {"NUM", 3, {"1", "8", "2", "3"}}});
        TFusionEsp d;
        ASSERT_TRUE(d.Origen.Cargar(fichero));
        // The two keys are matched independently, not as a pair, and each yields one new variable
        // per code variable: two keys by two codes make four.
        d.Origen.ClavesActual = {"CLAVE", "NUM"};
        d.Origen.ClavesFusion = {"K", "N"};
        d.Codigos = {"V", "T"};
        d.NoLocalizado = "99";
        d.NombreNoLocalizado = "No localizado";
        d.AnadirNoEncontrados = c.anadir;
        ASSERT_TRUE(d.Aceptar());
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"CLAVE", "NUM", "CLAVE_V", "CLAVE_T", "NUM_V", "NUM_T"}));
        EXPECT_EQ(Columna(2), c.esperado);
        // NUM matches N: 1 gives 10 and 2 gives 20, while 8 and 3 are not in the source and take
        // 99.
        EXPECT_EQ(Columna(4), (std::vector<std::string>{"10", "99", "20", "99"}));
        EXPECT_EQ(Columna(5), (std::vector<std::string>{"5", "99", "6", "99"}));
        // The value for missing keys is entered as the last code of the new variable, with its
        // label; in the alphanumeric variable its definition is in quotes.
        EXPECT_EQ(PosicionCodigoEtiqueta(E(), 5, "No localizado"), NumCodigos(E(), 5) - 1);
        EXPECT_EQ(DefinicionCodigo(E(), 2, NumCodigos(E(), 2) - 1), "\"99\"");
    }
}

TEST_F(Actualizacion, TheAddSettingsTextKeepsTheNotLocatedValueAndTheAlphanumericOption) {
    Actual({{"PRODS", 2, {"2"}}});
    const std::string fichero = Origen("p.kcx", {{"PROD", 1, {"2"}}, {"MARCA", 5, {"A"}}, {"PRECIO", 3, {"1"}}});
    TFusionEsp d;
    ASSERT_TRUE(d.Origen.Cargar(fichero));
    d.Origen.ClavesActual = {"PRODS"};
    d.Origen.ClavesFusion = {"PROD"};
    d.Codigos = {"MARCA"};
    d.NoLocalizado = "99";
    d.NombreNoLocalizado = "No localizado";
    d.AnadirNoEncontrados = true;
    // Written out in full because the headings, the blank lines and the closing option line are
    // all part of the format.
    const std::string texto = "Fusionar estudios especial\n\nVariable de fusión\nPRODS\n\nArchivo a fusionar\n" + fichero +
                              "\nPROD\n\nVariables código a fusionar\nMARCA\n\nCódigo no localizados\n99\n\n"
                              "Nombre código no localizados\nNo localizado\nNOENCONTRADOS=1\n";
    EXPECT_EQ(d.Texto(), texto);
    TFusionEsp leido;
    ASSERT_TRUE(LeerTexto(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);

    TFusionEsp sinCodigos;
    // Leaves out the heading for the code variables and the NOENCONTRADOS line. The text is still
    // accepted, with an empty list and the option off, and the sections that follow are read as
    // usual.
    ASSERT_TRUE(LeerTexto(sinCodigos, "Fusionar estudios especial\n\nVariable de fusión\nPRODS\n\nArchivo a fusionar\n#\n\n"
                                      "Código no localizados\n7\n\nNombre código no localizados\nNada\n"));
    EXPECT_TRUE(sinCodigos.Codigos.empty());
    EXPECT_EQ(sinCodigos.NoLocalizado, "7");
    EXPECT_EQ(sinCodigos.NombreNoLocalizado, "Nada");
    EXPECT_FALSE(sinCodigos.AnadirNoEncontrados);
    EXPECT_FALSE(LeerTexto(sinCodigos, "Fusionar estudios\n"));
    EXPECT_EQ(Errores().back(),
              "Añadir datos mediante fusión|El archivo  no contiene información de fusionar estudios especial");
}

TEST_F(Actualizacion, TheAddChecksRefuseInTheirOrder) {
    Actual({{"PRODS", 2, {"2"}}});
    const std::string fichero = Origen("p.kcx", {{"PROD", 1, {"2"}}, {"MARCA", 1, {"1"}}, {"PRECIO", 3, {"1"}}});
    // The first row has no code variables. The other two have valid ones and fail on the value for
    // missing keys: "abc" is no number, and "1,5" is refused for MARCA.
    struct Caso {
        std::vector<std::string> codigos;
        std::string noLoc, error;
    } casos[] = {
        {{}, "", "Fusión|Debe introducir las variables código de fusión"},
        {{"PRECIO"}, "abc", "No localizado|El valor del no localizado no es correcto"},
        {{"MARCA"}, "1,5", "No localizado|El valor del no localizado no es correcto"},
    };
    for (const Caso& c : casos) {
        TFusionEsp d;
        ASSERT_TRUE(d.Origen.Cargar(fichero));
        d.Origen.ClavesActual = {"PRODS"};
        d.Origen.ClavesFusion = {"PROD"};
        d.Codigos = c.codigos;
        d.NoLocalizado = c.noLoc;
        EXPECT_FALSE(d.Aceptar());
        EXPECT_EQ(Errores().back(), c.error);
        // The count stays at one because the refusal comes before any variable is added.
        EXPECT_EQ(NumVariables(), 1);
    }
}

}  // namespace
