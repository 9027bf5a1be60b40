// Merging a second study by key variables: every record and value of the
// merged study, for the plain merge and the merge with repetitions, the
// checks that refuse before anything changes, and the failures that leave
// the study as it was.
#include <functional>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "model/StringUtils.h"
#include "restructure/FusionEstudios.h"
#include "study/ConsultasEstudio.h"

namespace {

// Loads small tables into two studies, merges them with RealizarFusion and compares every name and
// value of the open study, or shows that a refused merge left it unchanged. Montar fills a study
// from columns and Contenido turns it back into a table, so a whole result takes one comparison.
// E() is the study that the merge changes and f_ the one it reads from. Opciones finds the key
// variables by name in both, so both must be filled first. The shell answers yes by default, and a
// test that wants another answer queues it before merging.
struct Var {
    std::string nombre;
    int tipo;
    std::vector<std::string> valores;
};
using Tabla = std::vector<std::vector<std::string>>;

// Writes column k to the variable at index k, so the study has to be empty on entry. Records are
// added as values need them, which makes the longest column set their number. A column without
// values, such as a formula, is created and left alone.
void Montar(TEstudi& e, const std::vector<Var>& columnas) {
    for (const Var& c : columnas) e.CrearVariable(c.nombre, c.tipo);
    for (std::size_t k = 0; k < columnas.size(); ++k)
        for (std::size_t r = 0; r < columnas[k].valores.size(); ++r) {
            while (e.NumRegistros() <= static_cast<int>(r)) e.AnadirRegistro(true);
            e.EscribirValor(static_cast<int>(r), static_cast<int>(k), columnas[k].valores[r]);
        }
    e.RecontarSeleccionados();
    // A study marked as modified would have to be saved before the merge, a step that just one
    // test is about.
    e.Modificado = false;
}

// The names, then every record's values.
Tabla Contenido(const TEstudi& e) {
    // Row 0 holds the names, so record r is at r + 1. A variable added, lost or moved therefore
    // shows up as a difference as well.
    Tabla t(1);
    for (int v = 0; v < e.NumVariables(); ++v) t[0].push_back(e.NombreVariable(v));
    for (int r = 0; r < e.NumRegistros(); ++r) {
        t.emplace_back();
        for (int v = 0; v < e.NumVariables(); ++v) t.back().push_back(e.LeerValor(r, v));
    }
    return t;
}

class FusionEstudios : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    }
    TOpcionesFusion Opciones(std::vector<std::string> actual, std::vector<std::string> fusion) {
        TOpcionesFusion o;
        // Keys are paired by their place in the two lists: the first current name goes with the
        // first merge name, whatever their order inside each study.
        for (const std::string& n : actual) o.pares.actual.push_back(E().IndiceVariable(n));
        for (const std::string& n : fusion) o.pares.fusion.push_back(f_.IndiceVariable(n));
        return o;
    }
    TEstudi f_;
};

// The indicator variable that the merge adds after the current ones: 1 for a matched record, 0 for
// an unmatched one, and empty for a current record whose key is "&".
const std::string kInd = "$FUSION_1";

TEST_F(FusionEstudios, EveryRecordAndValueAfterAMergeByOneKey) {
    struct Caso {
        const char* nombre;
        std::vector<Var> actual;
        std::vector<Var> fusion;
        // Keeps the current records that find no partner. When it is off they are deleted, as
        // happens to ID 2 in the second case.
        bool todosActual;
        // Appends the merge records that find no partner. Their key goes into the current key
        // variable, their indicator is 0 and the current text columns show "-".
        bool todosFusion;
        // Without repetitions a merge record whose key was already used counts as unmatched. With
        // them every matching pair gives a record: two current 2s and two merge 2s make four, in
        // the order of the current records and then of the merge ones.
        bool repeticiones;
        // The merge key never becomes a variable of its own. Appended records come sorted by key,
        // so a file order of 2, 9, 2, 2, 7 ends as 2, 2, 7, 9 once the first 2 has found its
        // match.
        Tabla esperado;
    } casos[] = {
        {"unique keys, the current side keeps its unmatched records",
         {{"ID", 1, {"1", "2", "3"}}, {"A", 5, {"x", "y", "z"}}},
         {{"ID", 1, {"3", "1", "4"}}, {"B", 5, {"c", "a", "d"}}},
         true, false, false,
         {{"ID", "A", kInd, "B"}, {"1", "x", "1", "a"}, {"2", "y", "0", "-"}, {"3", "z", "1", "c"}}},
        {"unique keys, only matches on both sides",
         {{"ID", 1, {"1", "2", "3"}}, {"A", 5, {"x", "y", "z"}}},
         {{"ID", 1, {"3", "1", "4"}}, {"B", 5, {"c", "a", "d"}}},
         false, false, false,
         {{"ID", "A", kInd, "B"}, {"1", "x", "1", "a"}, {"3", "z", "1", "c"}}},
        {"a key repeated 3 times: the first in the file matches, the others are appended in key order",
         {{"ID", 1, {"5", "2", "3"}}, {"A", 5, {"x", "y", "z"}}},
         {{"ID", 1, {"2", "9", "2", "2", "7"}}, {"B", 5, {"p", "s", "q", "r", "t"}}},
         true, true, false,
         {{"ID", "A", kInd, "B"}, {"5", "x", "0", "-"}, {"2", "y", "1", "p"}, {"3", "z", "0", "-"},
          {"2", "-", "0", "q"}, {"2", "-", "0", "r"}, {"7", "-", "0", "t"}, {"9", "-", "0", "s"}}},
        {"with repetitions: one record per matching pair, unmatched ones kept once",
         {{"ID", 1, {"5", "2", "3"}}, {"A", 5, {"x", "y", "z"}}},
         {{"ID", 1, {"2", "9", "2", "2"}}, {"B", 5, {"p", "s", "q", "r"}}},
         true, true, true,
         {{"ID", "A", kInd, "B"}, {"5", "x", "0", "-"}, {"2", "y", "1", "p"}, {"2", "y", "1", "q"},
          {"2", "y", "1", "r"}, {"3", "z", "0", "-"}, {"9", "-", "0", "s"}}},
        {"with repetitions, only matches",
         {{"ID", 1, {"5", "2", "3", "2"}}, {"A", 5, {"x", "y", "z", "w"}}},
         {{"ID", 1, {"2", "9", "2"}}, {"B", 5, {"p", "s", "q"}}},
         false, false, true,
         {{"ID", "A", kInd, "B"}, {"2", "y", "1", "p"}, {"2", "y", "1", "q"}, {"2", "w", "1", "p"},
          {"2", "w", "1", "q"}}},
        {"an \"&\" key matches nothing and stays; the merge one is appended last",
         {{"ID", 1, {"1", "&", "2"}}, {"A", 5, {"x", "y", "z"}}},
         {{"ID", 1, {"&", "1"}}, {"B", 5, {"m", "n"}}},
         false, true, false,
         {{"ID", "A", kInd, "B"}, {"1", "x", "1", "n"}, {"&", "y", "", ""}, {"&", "-", "0", "m"}}},
        {"7 and 7,0 are one number",
         {{"ID", 3, {"7", "8"}}, {"A", 5, {"x", "y"}}},
         {{"ID", 3, {"7,0", "8,5"}}, {"B", 5, {"siete", "ocho"}}},
         true, false, false,
         {{"ID", "A", kInd, "B"}, {"7", "x", "1", "siete"}, {"8", "y", "0", "-"}}},
        {"a coded key takes the appended numbers of a numeric one by value",
         {{"ID", 1, {"1", "2"}}, {"A", 5, {"x", "y"}}},
         {{"ID", 3, {"7,0", "1"}}, {"B", 5, {"siete", "uno"}}},
         true, true, false,
         {{"ID", "A", kInd, "B"}, {"1", "x", "1", "uno"}, {"2", "y", "0", "-"}, {"7", "-", "0", "siete"}}},
        {"text keys differ by case and sort by character codes",
         {{"K", 5, {"ana", "Bea"}}, {"A", 5, {"x", "y"}}},
         {{"K", 5, {"bea", "ana", "ANA"}}, {"B", 5, {"3", "2", "1"}}},
         true, true, false,
         {{"K", "A", kInd, "B"}, {"ana", "x", "1", "2"}, {"Bea", "y", "0", "-"}, {"ANA", "-", "0", "1"},
          {"bea", "-", "0", "3"}}},
        {"date keys",
         {{"F", 6, {"01/02/2020", "03/04/2021"}}, {"A", 5, {"x", "y"}}},
         {{"F", 6, {"03/04/2021", "01/02/2019"}}, {"B", 5, {"abril", "antes"}}},
         true, true, false,
         {{"F", "A", kInd, "B"}, {"01/02/2020", "x", "0", "-"}, {"03/04/2021", "y", "1", "abril"},
          {"01/02/2019", "-", "0", "antes"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case needs a new open study and an empty second one, because f_ belongs to the
        // fixture and would keep the variables of the previous case.
        LiberarEstudios();
        CrearEstudio();
        f_.Cerrar();
        Montar(E(), c.actual);
        Montar(f_, c.fusion);
        TOpcionesFusion o = Opciones({c.actual[0].nombre}, {c.fusion[0].nombre});
        o.todosActual = c.todosActual;
        o.todosFusion = c.todosFusion;
        o.conRepeticiones = c.repeticiones;
        // One case repeats key 2 in both studies on purpose, and with this check on the merge
        // would be refused before its result could be seen.
        o.comprobarRepeticiones = false;
        ASSERT_TRUE(RealizarFusion(E(), f_, o)) << ::testing::PrintToString(Errores());
        EXPECT_EQ(Contenido(E()), c.esperado);
        // The result no longer carries a file name and counts as modified, and all its records are
        // selected, the appended ones too.
        EXPECT_EQ(E().NombreFichero, kSinTitulo);
        EXPECT_TRUE(E().Modificado);
        EXPECT_EQ(E().NumRegistrosSeleccionados(), E().NumRegistros());
    }
}

// The keys stand in opposite order in the two studies, and the option lists are what pair K1 with
// C1 and K2 with C2. Record 0, with 1 and b, meets the third merge record and takes its 3 and "&".
// The merge record with 1 and z has no partner and is appended last.
TEST_F(FusionEstudios, TwoKeyPairsCompareInPairOrderAndNumbersTravelWithAllTheirDigits) {
    Montar(E(), {{"K1", 1, {"1", "1", "2"}}, {"K2", 5, {"b", "a", "a"}}});
    Montar(f_, {{"C2", 5, {"a", "a", "b", "z"}}, {"C1", 1, {"2", "1", "1", "1"}}, {"N", 3, {"1,23456", "2", "3", "4"}},
                {"M", 2, {"1;3", "2", "&", "4"}}});
    TOpcionesFusion o = Opciones({"K1", "K2"}, {"C1", "C2"});
    o.todosFusion = true;
    ASSERT_TRUE(RealizarFusion(E(), f_, o));
    EXPECT_EQ(Contenido(E()), (Tabla{{"K1", "K2", kInd, "N", "M"},
                                     {"1", "b", "1", LeerValor(0, 3), "&"},
                                     {"1", "a", "1", LeerValor(1, 3), "2"},
                                     {"2", "a", "1", LeerValor(2, 3), "1;3"},
                                     {"1", "z", "0", LeerValor(3, 3), "4"}}));
    const double esperados[] = {3, 2, 1.23456, 4};
    // The table above takes the texts of N from the study itself, so it says nothing about them.
    // This is the real check: 1.23456 has to arrive with all its decimals, however it is
    // displayed.
    for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(E().ValorNumerico(r, 3), esperados[r]) << r;
}

TEST_F(FusionEstudios, ClashingNamesTakeDollarsAndCopiedFormulasFollowThem) {
    Montar(E(), {{"ID", 1, {"1", "2"}}, {"PESO", 3, {"10", "20"}}});
    Montar(f_, {{"ID", 1, {"2", "1"}}, {"PESO", 3, {"5", "6"}}, {"$PESO", 3, {"7", "8"}}, {"DOBLE", 13, {}}});
    f_.Variable(3)->SetTexto2("PESO*2");
    ASSERT_EQ(f_.Variable(3)->Texto2(), "PESO*2");
    ASSERT_TRUE(RealizarFusion(E(), f_, Opciones({"ID"}, {"ID"})));
    // PESO is taken in the current study and $PESO in the merge one, so the copied PESO goes on to
    // $$PESO while $PESO keeps its name. The copied formula has to follow its own variable; left
    // as PESO*2 it would use the current study's weight.
    EXPECT_EQ(Contenido(E())[0], (std::vector<std::string>{"ID", "PESO", kInd, "$$PESO", "$PESO", "DOBLE"}));
    std::string formula = E().Variable(5)->Texto2();
    RecortarBlancos(formula);
    EXPECT_EQ(formula, "$$PESO*2");
    // Record 0 has ID 1, which is the second merge record, so it takes 6 and not 5.
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 3), 6);
    EXPECT_DOUBLE_EQ(E().ValorNumerico(1, 3), 5);

    // A second merge into the result numbers its indicator on.
    TEstudi otro;
    Montar(otro, {{"ID", 1, {"1"}}, {"X", 5, {"uno"}}});
    TOpcionesFusion o;
    // The indexes are written out because Opciones looks names up in f_, and this merge reads from
    // another study.
    o.pares = {.actual = {0}, .fusion = {0}};
    E().Modificado = false;
    ASSERT_TRUE(RealizarFusion(E(), otro, o));
    EXPECT_EQ(E().NombreVariable(6), "$FUSION_2");
    // ID 2 has no partner here and is still kept, which shows that current records stay when the
    // options are left at their defaults.
    EXPECT_EQ(Columna(6), (std::vector<std::string>{"1", "0"}));
}

// Codes are compared by definition, not by text. Both keys define 1, so the current "Uno" stays
// and "One" is ignored. Definition 2 is lacking and comes in as "Two", although no record holds
// that value.
TEST_F(FusionEstudios, KeyCodesAreAddedOnlyForDefinitionsTheCurrentKeyLacks) {
    Montar(E(), {{"ID", 1, {"1"}}});
    Montar(f_, {{"ID", 1, {"1"}}, {"B", 5, {"b"}}});
    AnadirCodigo(E(), 0, "Uno", "1");
    AnadirCodigo(f_, 0, "One", "1");
    AnadirCodigo(f_, 0, "Two", "2");
    ASSERT_TRUE(RealizarFusion(E(), f_, Opciones({"ID"}, {"ID"})));
    ASSERT_EQ(NumCodigos(E(), 0), 2);
    EXPECT_EQ(TextoCodigo(E(), 0, 0), "Uno");
    EXPECT_EQ(TextoCodigo(E(), 0, 1), "Two");
    EXPECT_EQ(DefinicionCodigo(E(), 0, 1), "2");
}

TEST_F(FusionEstudios, RefusalsAndFailuresLeaveTheStudyAsItWas) {
    struct Caso {
        const char* nombre;
        std::vector<Var> actual;
        std::vector<Var> fusion;
        // Changes the options or queues the user's answers for one case. It has to run after the
        // shell is cleared and the options are built.
        std::function<void(TOpcionesFusion&, RecordingShell&)> preparar;
        std::string error;  // "" for a stop on the user's answer
    } casos[] = {
        {"the first repeated key is the same in both studies",
         {{"ID", 1, {"5", "5", "1"}}}, {{"ID", 1, {"5", "5"}}, {"B", 5, {"a", "b"}}},
         [](TOpcionesFusion&, RecordingShell&) {}, "Fusionar estudios|Se han encontrado valores repetidos en ambos estudios"},
        {"key pairs of different type classes",
         {{"ID", 1, {"1"}}}, {{"ID", 5, {"1"}}, {"B", 5, {"a"}}},
         [](TOpcionesFusion&, RecordingShell&) {},
         "Fusionar estudios|No se pueden emparejar variables de distinto tipo: ID - ID"},
        {"the user does not go on",
         {{"ID", 1, {"1"}}}, {{"ID", 1, {"1"}}, {"B", 5, {"a"}}},
         [](TOpcionesFusion&, RecordingShell& s) { s.AgregarRespuesta(kRespuestaNo); }, ""},
        {"no record matches and every current record would be deleted",
         {{"ID", 1, {"1", "2"}}}, {{"ID", 1, {"3"}}, {"B", 5, {"a"}}},
         [](TOpcionesFusion& o, RecordingShell& s) {
             o.todosActual = false;
             s.AgregarRespuesta(kRespuestaSi);
             // Two questions come up: whether to go on at all, answered yes, and then whether to
             // continue although both current records would be deleted, answered no.
             s.AgregarRespuesta(kRespuestaNo);
         },
         ""},
        {"the study refuses to append the records of the repetitions",
         {{"ID", 1, {"1", "2"}}}, {{"ID", 1, {"1", "1"}}, {"B", 5, {"a", "b"}}},
         [](TOpcionesFusion& o, RecordingShell&) {
             o.conRepeticiones = true;
             // Stands in for the step that appends records and reports failure at once, without
             // adding any.
             o.anadirRegistros = [](TEstudi&, int) { return -1; };
         },
         "Fusionar estudios|No hay memoria para crear más registros de datos"},
        {"the study appends only part of the unmatched records",
         {{"ID", 1, {"1", "2"}}}, {{"ID", 1, {"1", "7", "8"}}, {"B", 5, {"a", "b", "c"}}},
         [](TOpcionesFusion& o, RecordingShell&) {
             o.todosFusion = true;
             // Keys 7 and 8 need two records and this adds one. The merge has to take that record
             // away again, together with any variables it had already added, for the contents to
             // compare equal.
             o.anadirRegistros = [](TEstudi& e, int) { return e.AnadirRegistro(true); };
         },
         "Fusionar estudios|No hay memoria para crear más registros de datos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LiberarEstudios();
        CrearEstudio();
        f_.Cerrar();
        shell_.Limpiar();
        Montar(E(), c.actual);
        Montar(f_, c.fusion);
        // A successful merge drops the file name, so a real one is set here to show that a refused
        // merge keeps it.
        E().NombreFichero = "/datos/ola1.kcx";
        const Tabla antes = Contenido(E());
        TOpcionesFusion o = Opciones({"ID"}, {"ID"});
        c.preparar(o, shell_);
        EXPECT_FALSE(RealizarFusion(E(), f_, o));
        EXPECT_EQ(Contenido(E()), antes);
        EXPECT_EQ(E().NombreFichero, "/datos/ola1.kcx");
        const std::vector<std::string> errores = Errores();
        if (c.error.empty())
            EXPECT_TRUE(errores.empty());
        else
            EXPECT_EQ(errores, std::vector<std::string>{c.error});
    }
}

// The first repeated key is 5 in the current study and 8 in the merge one, so the merge goes on
// even though 8 is repeated in both. Each current 5 takes c, and each current 8 takes a, the value
// of the first merge record with that key.
TEST_F(FusionEstudios, RepeatedKeysRefuseOnlyWhenBothStudiesRepeatTheSameFirst) {
    Montar(E(), {{"ID", 1, {"5", "5", "8", "8"}}});
    Montar(f_, {{"ID", 1, {"8", "8", "5"}}, {"B", 5, {"a", "b", "c"}}});
    ASSERT_TRUE(RealizarFusion(E(), f_, Opciones({"ID"}, {"ID"})));
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"c", "c", "a", "a"}));
}

TEST_F(FusionEstudios, AModifiedStudyIsSavedFirstWhenTheUserAsks) {
    Montar(E(), {{"ID", 1, {"1"}}});
    Montar(f_, {{"ID", 1, {"1"}}, {"B", 5, {"b"}}});
    E().Modificado = true;
    int guardados = 0;
    TOpcionesFusion o = Opciones({"ID"}, {"ID"});
    // The save fails on the first call and succeeds on the second. The failure stops the merge
    // before any variable is added and leaves the study modified, so the second attempt asks for
    // the save again and the count ends at 2.
    o.guardar = [&guardados](TEstudi&) { return ++guardados > 1; };
    EXPECT_FALSE(RealizarFusion(E(), f_, o)) << "a save that fails stops the merge";
    EXPECT_EQ(E().NumVariables(), 1);
    EXPECT_TRUE(RealizarFusion(E(), f_, o));
    EXPECT_EQ(guardados, 2);
    EXPECT_EQ(Columna(2), std::vector<std::string>{"b"});
}

}  // namespace
