// The commands of the code management dialog: sorting, repeating codes, the
// case switch, the label treatment and its settings file, the special paste.
#include <filesystem>
#include <fstream>

#include "EstudioVariables.h"
#include "macros/FicheroParametrosDialogo.h"
#include "variables/GesCod.h"
#include "variables/Tracod.h"

namespace {

// These tests run the dialog's commands on its working copy, and call Aceptar only where the
// result in the variable matters. The helpers list the copy's labels or definitions in their
// current order, so a sort or paste can be checked before anything is written back.
class GesCodComandos : public EstudioVariables {
protected:
    static std::vector<std::string> Etiquetas(const TGesCod& d) {
        std::vector<std::string> e;
        for (const TCodigoEditado& c : d.Copia().Codigos) e.push_back(c.etiqueta);
        return e;
    }
    static std::vector<std::string> Definiciones(const TGesCod& d) {
        std::vector<std::string> e;
        for (const TCodigoEditado& c : d.Copia().Codigos) e.push_back(c.definicion);
        return e;
    }
    // The name is built from the number of variables in the study, so several calls in one test
    // give different names.
    int Variable(const std::vector<std::pair<std::string, std::string>>& codigos, int tipo = 1) {
        const int v = Crear("V" + std::to_string(E().NumVariables()), tipo);
        for (const auto& [etiqueta, definicion] : codigos) V(v).AnadirCodigo(etiqueta, definicion);
        return v;
    }
};

TEST_F(GesCodComandos, SortingByLabelIgnoresCaseAndByValueUsesTheSmallestWholeNumber) {
    TGesCod porEtiqueta({Variable({{"cherry", "3"}, {"apple", "1"}, {"Banana", "2"}})});
    // A plain comparison of characters would put "Banana" first, as capitals come before small
    // letters.
    porEtiqueta.Ordenar(0);
    EXPECT_EQ(Etiquetas(porEtiqueta), (std::vector<std::string>{"apple", "Banana", "cherry"}));

    TGesCod porValor({Variable({{"Diez", "10"}, {"Medio", "2_5"}, {"Siete", "7"}})});
    porValor.Ordenar(1);
    // The keys are 2, 7 and 10, compared as numbers; compared as text, "10" would come first.
    EXPECT_EQ(Definiciones(porValor), (std::vector<std::string>{"2_5", "7", "10"}));
    // Both parts of a list are searched and a range counts by its lower end, so 3 wins over 8. A
    // decimal such as "2,5" holds no whole number and gives -1.
    EXPECT_EQ(MenorValorCodigo("8;3_4"), 3);
    EXPECT_EQ(MenorValorCodigo("2,5"), -1);
}

TEST_F(GesCodComandos, ALabelTreatedAfterAnUnappliedSortStaysWithItsOwnCode) {
    const int v = Variable({{"P1. Zeta", "1"}, {"P1. Alfa", "2"}});
    TGesCod d({v});
    // The sort puts "P1. Alfa", code 2, in first place in the copy only. The later commands must
    // work on that order, not on the one still in the variable.
    d.Ordenar(0);
    TTratamientoCodigos t;
    t.opcion = TTratamientoCodigos::Opcion::Eliminar;
    t.texto1 = "P1.";
    d.TratarEtiquetas(t);
    d.CambiarMayusculas();
    ASSERT_TRUE(d.Aceptar());
    // The case switch keeps its state outside the dialog and flips on each use. If capitals are
    // pending now, the call above has just capitalised, giving "Alfa"; otherwise it gave "ALFA".
    EXPECT_EQ(V(v).EtiquetaCodigo(0), TGesCod::MayusculasPendientes() ? "Alfa" : "ALFA");
    EXPECT_EQ(V(v).DefinicionCodigo(0), "2") << "the label moved with its definition";
    EXPECT_EQ(V(v).DefinicionCodigo(1), "1");
}

TEST_F(GesCodComandos, TheCaseSwitchAlternatesBetweenUpperCaseAndCapitalised) {
    TGesCod d({Variable({{"yes", "1"}, {"nO", "2"}})});
    // The state is shared by all dialogs and may be left over from another test, so it is read
    // first and the expected labels follow from it instead of assuming a starting case.
    const bool mayusculas = TGesCod::MayusculasPendientes();
    d.CambiarMayusculas();
    EXPECT_EQ(Etiquetas(d), mayusculas ? (std::vector<std::string>{"YES", "NO"})
                                       : (std::vector<std::string>{"Yes", "No"}));
    d.CambiarMayusculas();
    EXPECT_EQ(Etiquetas(d), mayusculas ? (std::vector<std::string>{"Yes", "No"})
                                       : (std::vector<std::string>{"YES", "NO"}));
    TGesCod vacia({Crear("VACIA", 1)});
    vacia.CambiarMayusculas();
    // Two switches brought the state back to where it began, so a third flip made by the empty
    // dialog would show here.
    EXPECT_EQ(TGesCod::MayusculasPendientes(), mayusculas) << "no codes, no switch";
}

TEST_F(GesCodComandos, TheLabelTreatmentsRemoveKeepOrReplaceOnePiece) {
    using O = TTratamientoCodigos::Opcion;
    struct Caso {
        O opcion;
        std::string texto1, texto2, etiqueta, esperada;
    };
    // Removing "P1." also takes the blank after it. Keeping takes what lies between the two marks:
    // "A-B-C" is cut at the first "-" and, having no "$", kept to its end. A label without the
    // first mark stays whole. Replacing changes the first match only, so the second double blank
    // in "a  b  c" remains.
    const Caso casos[] = {
        {O::Eliminar, "P1.", "", "P1. Marca", "Marca"},
        {O::Eliminar, "P1.", "", "Marca", "Marca"},
        {O::Conservar, "(", ")", "Total (base)", "base"},
        {O::Conservar, "-", "$", "A-B-C", "B-C"},
        {O::Conservar, "(", ")", "Sin paréntesis", "Sin paréntesis"},
        {O::Sustituir, "  ", " ", "a  b  c", "a b  c"},
        {O::Sustituir, "x", "ñ", "sin", "sin"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TratarEtiqueta(c.etiqueta, {c.opcion, c.texto1, c.texto2}), c.esperada) << c.etiqueta;
}

TEST_F(GesCodComandos, RepeatingCodesOffersTheVariablesOfAFittingType) {
    const int cat = Variable({{"A", "1"}}, 1);
    const int mul = Variable({{"M1", "1"}, {"M2<br>", "2"}}, 2);
    const int fecha = Variable({{"Hoy", "01/01/2020"}}, 6);
    const int num = Variable({{"Bajo", "_10"}}, 3);
    Crear("SIN", 2);
    // Types 1 and 2 accept each other's codes. SIN is of type 2 but has no codes to repeat, so it
    // is not offered.
    EXPECT_EQ(TGesCod::VariablesRepetibles(1, -1), (std::vector<int>{cat, mul}));
    EXPECT_EQ(TGesCod::VariablesRepetibles(13, -1), (std::vector<int>{num}));
    // The second argument leaves one variable out, here the only one of type 6; -1 leaves none
    // out.
    EXPECT_EQ(TGesCod::VariablesRepetibles(6, fecha), (std::vector<int>{}));
    TGesCod d({cat});
    d.RepetirCodigos(mul);
    // The codes come from the stored variable, not from the copy, so only "A" is added though the
    // copy already holds three codes. Repeated labels are allowed at this point.
    d.RepetirCodigos(cat);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"A", "M1", "M2<BR>", "A"}));
}

TEST_F(GesCodComandos, TheSpecialPasteJoinsALabelSpreadOverSeveralRows) {
    TGesCod d({Variable({})});
    // The first row has no label and no code before it to join, so it leaves nothing. The two rows
    // with neither label nor definition each add a line break to "Primera".
    d.PegarEspecial("\tsuelto\r\nPrimera\t1\r\n \t\r\n\t\r\nSegunda\t2\t1,5\r\n", 1, 1);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"Primera<BR><BR>", "Segunda"}));
    EXPECT_EQ(d.Copia().Codigos[1].valor, "1,5");
}

// Adds a scratch folder for the settings files. The process number in its name keeps test programs
// running at the same time out of each other's files.
class TratamientoFichero : public GesCodComandos {
protected:
    void SetUp() override {
        GesCodComandos::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("tracod-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        GesCodComandos::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(TratamientoFichero, TheSettingsFileRoundTripsEachOption) {
    using O = TTracod::Opcion;
    for (O opcion : {O::Eliminar, O::Conservar, O::Sustituir}) {
        TTracod t("P1");
        // Marking comes before the fields are filled, because it empties the fields of the other
        // options. Filling all five then shows that only those of the marked option matter in the
        // comparison.
        t.Marcar(opcion, true);
        t.Texteli = "P1.";
        t.textdesde = "(";
        t.texthasta = ")";
        t.textquitar = "a";
        t.textponer = "b";
        const std::string f = t.GuardarInformacion((dir_ / "t.txt").string());
        ASSERT_FALSE(f.empty());
        // The name differs in case from the saved "P1", which must not stop the file from being
        // accepted.
        TTracod leido("p1");
        ASSERT_TRUE(leido.AbrirInformacion(f));
        EXPECT_EQ(leido.Marcada, opcion);
        EXPECT_EQ(leido.Tratamiento().texto1, t.Tratamiento().texto1);
        EXPECT_EQ(leido.Tratamiento().texto2, t.Tratamiento().texto2);
    }
    TTracod t("P1");
    t.Marcar(O::Eliminar, true);
    t.Texteli = "x";
    EXPECT_EQ(t.Texto(), "TRATAMIENTO DE CODIGOS\nP1\n#\nE\nx\n\n\nFIN\n");
}

TEST_F(TratamientoFichero, AFileOfAnotherKindOrVariableIsRefusedAndTheFieldsStay) {
    LectorParametros otro;
    otro.AbrirTexto("OTRA COSA\nP1\n#\nE\nx\n");
    TTracod t("P1");
    t.Marcar(TTracod::Opcion::Sustituir, true);
    t.textquitar = "q";
    EXPECT_FALSE(t.LeerTexto(otro));
    EXPECT_TRUE(Dijo("El archivo no contiene información de gestionar códigos"));
    LectorParametros ajeno;
    // The heading in small letters, the empty line and the blanks around the name are all
    // tolerated, so the refusal comes from the variable alone.
    ajeno.AbrirTexto("tratamiento de codigos\n\n OTRA \n#\nE\nx\n");
    EXPECT_FALSE(t.LeerTexto(ajeno));
    EXPECT_TRUE(Dijo("No se ha encontrado la variable OTRA"));
    // The file asks for option E, so a reader that stored values before checking the variable
    // would have changed the marked option.
    EXPECT_EQ(t.Marcada, TTracod::Opcion::Sustituir);
    EXPECT_EQ(t.textquitar, "q");
    EXPECT_FALSE(t.AbrirInformacion((dir_ / "no-existe.txt").string()));
    EXPECT_TRUE(Dijo("No se puede abrir el archivo"));
}

TEST_F(TratamientoFichero, OptionsExcludeEachOtherAndAcceptNeedsTheirFields) {
    using O = TTracod::Opcion;
    TTracod t("P1");
    t.Marcar(O::Conservar, true);
    t.textdesde = "(";
    EXPECT_FALSE(t.Comprobar());
    EXPECT_TRUE(Dijo("Faltan datos"));
    // Fields count from 0 within the marked option: textdesde is filled, texthasta is not.
    EXPECT_EQ(t.CampoVacio(), 1);
    t.Marcar(O::Eliminar, true);
    EXPECT_TRUE(t.textdesde.empty()) << "the fields of Conservar are emptied";
    // Unmarking an option marks the next one: Eliminar passes to Conservar, Conservar to
    // Sustituir, and Sustituir to none. With none marked there is no field to demand, so the check
    // passes.
    t.Marcar(O::Eliminar, false);
    EXPECT_EQ(t.Marcada, O::Conservar);
    t.Marcar(O::Conservar, false);
    EXPECT_EQ(t.Marcada, O::Sustituir);
    t.Marcar(O::Sustituir, false);
    EXPECT_EQ(t.Marcada, O::Ninguna);
    EXPECT_TRUE(t.Comprobar());
}

}  // namespace
