// Variable libraries: loading entries of the older library, copying variables
// out of a study-format library, and saving variables to a library file.
#include <filesystem>
#include <memory>

#include "EstudioVariables.h"
#include "model/LibreriaVariables.h"
#include "model/VariableSinonimo.h"
#include "platform/Files.h"
#include "study/FicheroEstudio.h"
#include "variables/LibVar.h"
#include "variables/PropsVar.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory of its own, plus helpers that build libraries of the older
// format and answer the entry dialog, so loading and saving run on real files without a window.
class LibVarTest : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        // mkdtemp overwrites the six X characters in place, so the template must be a writable
        // string. The finished path is then kept in dir_.
        std::string plantilla = (fs::temp_directory_path() / "libvar-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EstudioVariables::TearDown();
    }
    std::string Ruta(const std::string& nombre) const { return (fs::path(dir_) / nombre).string(); }
    // Builds an entry in memory. The type is narrowed to eight bits, so it must lie between 0 and
    // 255. Codes are pairs of definition and label, in that order, and the text is always "Texto
    // de " plus the name, which later checks rely on.
    static TEntradaLibVar Entrada(const std::string& nombre, int tipo, std::vector<std::pair<std::string, std::string>> codigos = {}) {
        TEntradaLibVar e;
        e.Nombre = nombre;
        e.Tipo = static_cast<std::uint8_t>(tipo);
        e.Etiqueta = "Texto de " + nombre;
        for (const auto& [definicion, etiqueta] : codigos) e.Codigos.push_back(TLibVar::LineaCodigo(definicion, etiqueta));
        return e;
    }
    // The file name is fixed, so a second call in the same test replaces the first library. A
    // failed save is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string Libreria(std::vector<TEntradaLibVar> entradas) {
        TLibVar lib;
        lib.Entradas() = std::move(entradas);
        const std::string ruta = Ruta("antigua.qtl");
        EXPECT_TRUE(lib.Guardar(ruta));
        return ruta;
    }
    // Chooses every entry of the library dialog.
    static TDialogosLibreria Todas() {
        TDialogosLibreria d;
        // The callback fills elegidas with entry indexes and returns true to accept the choice;
        // returning false cancels the load.
        d.ElegirEntradas = [](const std::string&, TLibVar& lib, std::vector<int>& elegidas) {
            for (int i = 0; i < lib.Count(); ++i) elegidas.push_back(i);
            return true;
        };
        return d;
    }

    std::string dir_;
};

TEST_F(LibVarTest, TheKindOfAFileIsReadFromItsFirstBytes) {
    // The four paths share the extension .qtl, so the name cannot decide the result.
    const std::string lib = Libreria({Entrada("A", 1)});
    EXPECT_EQ(ClaseFichero(lib), ClaseFicheroVariables::Libreria);
    Crear("A", 1);
    ASSERT_TRUE(GuardarEstudio(E(), Ruta("estudio.qtl"), true));
    EXPECT_EQ(ClaseFichero(Ruta("estudio.qtl")), ClaseFicheroVariables::Estudio);
    ASSERT_TRUE(files::WriteFileAtomically(Ruta("texto.qtl"), "hola"));
    EXPECT_EQ(ClaseFichero(Ruta("texto.qtl")), ClaseFicheroVariables::Otro);
    // A file that does not exist counts as Otro and raises no error, so callers need no separate
    // test for it.
    EXPECT_EQ(ClaseFichero(Ruta("no-existe.qtl")), ClaseFicheroVariables::Otro);
}

TEST_F(LibVarTest, EntriesBecomeVariablesAndUnknownTypesAreReportedAndSkipped) {
    // Types 8 and 16 are the ones refused. The other four entries take indexes 0 to 3 without
    // gaps: SEXO, INGRESOS, NOMBRE and CALCULO.
    const std::string lib = Libreria({Entrada("SEXO", 1, {{"1", "Hombre"}, {"2", "Mujer"}}), Entrada("INGRESOS", 3),
                                      Entrada("FECHAHORA", 8), Entrada("LOGICA", 16), Entrada("NOMBRE", 5),
                                      Entrada("CALCULO", 13)});
    // The result is the number of variables added, here six entries less the two that were
    // skipped.
    EXPECT_EQ(CargarFicheroVariables(E(), lib, Todas()), 4);
    ASSERT_EQ(E().NumVariables(), 4);
    EXPECT_EQ(V(0).Nombre(), "SEXO");
    EXPECT_EQ(V(0).Texto(), "Texto de SEXO");
    ASSERT_EQ(V(0).NumCodigos(), 2);
    EXPECT_EQ(V(0).EtiquetaCodigo(1), "Mujer");
    EXPECT_EQ(V(0).DefinicionCodigo(1), "2");
    // The entries carry no sizes of their own, so these are the values given by type: length 8
    // with 2 decimals for type 3, and length 150 for type 5.
    EXPECT_EQ(V(1).Longitud, 8);
    EXPECT_EQ(V(1).Decimales(), 2);
    EXPECT_EQ(V(2).Longitud, 150);
    EXPECT_EQ(V(3).TipoVisual(), 13);
    // A calculated variable arrives with the expression 0 rather than with an empty one.
    EXPECT_EQ(V(3).Expresion(), "0");
    EXPECT_TRUE(Dijo("El tipo de la variable no es válido\nFECHAHORA"));
    EXPECT_TRUE(Dijo("El tipo de la variable no es válido\nLOGICA"));
}

TEST_F(LibVarTest, ACalculatedFirstVariableEndsTheLoad) {
    // The study is empty, so CALCULO would become its first variable. Unlike an unknown type,
    // which is skipped, this ends the load: A would be acceptable, but it is not added either and
    // the count is 0.
    const std::string lib = Libreria({Entrada("CALCULO", 13), Entrada("A", 1)});
    EXPECT_EQ(CargarFicheroVariables(E(), lib, Todas()), 0);
    EXPECT_TRUE(Dijo("La primera variable es de tipo incorrecto"));
    EXPECT_EQ(E().NumVariables(), 0);
}

TEST_F(LibVarTest, DeletingEntriesRewritesTheLibraryWithTheOthers) {
    const std::string ruta = Libreria({Entrada("A", 1), Entrada("B", 1), Entrada("C", 1)});
    TLibVar lib;
    ASSERT_TRUE(lib.Cargar(ruta));
    // Both indexes refer to the list as it was loaded, so removing 0 does not shift 2: A and C go
    // and B remains.
    ASSERT_TRUE(BorrarEntradasLibreria(lib, ruta, {0, 2}));
    // A second object reads the file again, so the check covers what was written and not just the
    // list in memory.
    TLibVar leida;
    ASSERT_TRUE(leida.Cargar(ruta));
    ASSERT_EQ(leida.Count(), 1);
    EXPECT_EQ(leida.Entradas()[0].Nombre, "B");
    EXPECT_EQ(LineaEntradaLibreria(leida.Entradas()[0]), "B\tCategoría/Nominal\tTexto de B");
}

// Adds a library saved as a whole study, whose variables depend on each other: X needs A and B,
// and S needs B. The indexes 0 to 3 passed to Copiar stand for A, B, X and S.
class LibreriaEstudio : public LibVarTest {
protected:
    // A study-format library: A, B numeric, X = A + B, S a synonym of B.
    std::string Guardada() {
        TEstudi lib;
        lib.CrearVariable("A", 3);
        lib.CrearVariable("B", 3);
        lib.Variable(1)->AnadirCodigo("Bajo", "0_10");
        const int x = lib.CrearVariable("X", 13);
        {
            // The block ends the life of mostrado as soon as the expression is set. A+B names
            // variables of lib, not those of the test's own study.
            EstudioMostrado mostrado(lib);
            lib.Variable(x)->SetTexto2("A+B");
        }
        EXPECT_EQ(lib.Variable(x)->Expresion(), "A+B");
        lib.CrearSinonimo("S", false, lib.VariablePorIndice(1));
        const std::string ruta = Ruta("estudio.qtl");
        EXPECT_TRUE(GuardarEstudio(lib, ruta, true));
        // lib is destroyed when this function returns, so the test's study must be made the active
        // one before that.
        ActivarEstudio(&E());
        return ruta;
    }
    // Runs the copy from inside the loader's callback, because the opened library is handed over
    // there. If the callback never ran, completa would keep its old value, so the tests start it
    // with the opposite of what they expect.
    std::vector<int> Copiar(const std::string& ruta, std::vector<int> elegidas, bool* completa = nullptr) {
        TDialogosLibreria d;
        d.CopiarDeEstudio = [&](TEstudi& lib) {
            const bool ok = CopiarVariablesDeLibreria(E(), lib, elegidas);
            if (completa) *completa = ok;
        };
        CargarFicheroVariables(E(), ruta, d);
        return {};
    }
};

TEST_F(LibreriaEstudio, AnExpressionComesWithTheVariablesItUses) {
    const std::string ruta = Guardada();
    // This A takes the name before the copy starts. The study ends up with A, A_1, B, X and S at
    // indexes 0 to 4.
    Crear("A", 1);
    bool completa = false;
    Copiar(ruta, {0, 1, 2, 3}, &completa);
    EXPECT_TRUE(completa);
    ASSERT_EQ(E().NumVariables(), 5);
    EXPECT_EQ(V(1).Nombre(), "A_1") << "a name already taken gets a counter";
    EXPECT_EQ(V(3).Nombre(), "X");
    // The copied formula must point to the A that came with it, now A_1, and not to the A the
    // study already had.
    EXPECT_EQ(V(3).Expresion().find("A_1") != std::string::npos, true) << V(3).Expresion();
    // The cast is not checked at run time; it is valid because index 4 is S, the synonym copied
    // last.
    const auto& s = static_cast<const TVariableSinonimo&>(V(4));
    ASSERT_NE(s.VariableDestino(), nullptr);
    EXPECT_EQ(s.VariableDestino()->Nombre(), "B");
    // The synonym has no codes of its own: the one counted here is Bajo, which belongs to B.
    EXPECT_EQ(V(4).NumCodigos(), 1);
}

TEST_F(LibreriaEstudio, AMissingAssociatedVariableStopsTheCopy) {
    const std::string ruta = Guardada();
    bool completa = true;
    // A and X are chosen without B. A is copied first, then X finds that B is not among the chosen
    // ones and the copy stops there.
    Copiar(ruta, {0, 2}, &completa);
    EXPECT_FALSE(completa);
    EXPECT_TRUE(Dijo("Ha elegido la variable expresión X ,\npero no ha elegido la variable asociada B"));
    ASSERT_EQ(E().NumVariables(), 1) << "the variables copied before stay";
    shell_.Limpiar();
    Copiar(ruta, {3});
    EXPECT_TRUE(Dijo("Ha elegido la variable sinónimo S ,\npero no ha elegido la variable asociada B"));
}

TEST_F(LibreriaEstudio, SavingAddsOnlyTheNamesTheLibraryLacks) {
    const std::string ruta = Guardada();
    Crear("A", 5);
    Crear("NUEVA", 1);
    // The extension given is replaced: estudio.txt updates estudio.qtl, the file read back below.
    // A name without extension, such as otra, gets .qtl too.
    ASSERT_TRUE(GuardarVariablesEnLibreria(E(), {0, 1}, Ruta("estudio.txt")));
    TEstudi leida;
    ASSERT_TRUE(CargarEstudio(leida, ruta, true, false));
    ActivarEstudio(&E());
    // Four variables were in the library and just NUEVA is added. The types tell the two A apart:
    // the library's is 3 and the study's is 5.
    ASSERT_EQ(leida.NumVariables(), 5);
    EXPECT_EQ(leida.Variable(0)->TipoVisual(), 3) << "the library's own A stays";
    EXPECT_EQ(leida.NombreVariable(4), "NUEVA");
    ASSERT_TRUE(GuardarVariablesEnLibreria(E(), {1}, Ruta("otra")));
    EXPECT_EQ(ClaseFichero(Ruta("otra.qtl")), ClaseFicheroVariables::Estudio);
}

TEST_F(LibVarTest, SavingNeverWritesOverAFileItCouldNotRead) {
    Crear("A", 1);
    const std::string antigua = Libreria({Entrada("B", 1), Entrada("C", 2)});
    std::string antes;
    // The bytes are kept for comparison, because a refusal message alone would not prove that the
    // file was left as it was.
    ASSERT_TRUE(files::ReadWholeFile(antigua, antes));
    EXPECT_FALSE(GuardarVariablesEnLibreria(E(), {0}, antigua));
    EXPECT_TRUE(Dijo("porque no es una librería de variables que se pueda leer."));
    std::string despues;
    ASSERT_TRUE(files::ReadWholeFile(antigua, despues));
    EXPECT_EQ(despues, antes);

    ASSERT_TRUE(GuardarEstudio(E(), Ruta("danada.qtl"), true));
    std::string estudio;
    ASSERT_TRUE(files::ReadWholeFile(Ruta("danada.qtl"), estudio));
    // Half of the file still has its opening bytes, so it starts like a study but cannot be loaded
    // in full. Saving must refuse it too, rather than treat it as an empty library and write a new
    // one.
    const std::string cortado = estudio.substr(0, estudio.size() / 2);
    ASSERT_TRUE(files::WriteFileAtomically(Ruta("danada.qtl"), cortado));
    EXPECT_FALSE(GuardarVariablesEnLibreria(E(), {0}, Ruta("danada.qtl")));
    ASSERT_TRUE(files::ReadWholeFile(Ruta("danada.qtl"), despues));
    EXPECT_EQ(despues, cortado);
}

TEST_F(LibVarTest, ThePropertiesDialogLoadsALibraryAndShowsTheLastVariable) {
    Crear("A", 1);
    const std::string lib = Libreria({Entrada("B", 3), Entrada("C", 5)});
    TPropsVar d(0, 0, {0});
    ASSERT_TRUE(d.Abrir());
    d.Mostrar();
    // A is at index 0, so B and C become 1 and 2 and the dialog moves to 2, the last one added.
    ASSERT_TRUE(d.CargarLibreria(lib, Todas()));
    EXPECT_EQ(d.Indice(), 2);
    EXPECT_EQ(d.P.Carac.Nombre.texto, "C");
    EXPECT_TRUE(d.P.Gen.EtiquetaLongitud);
    TDialogosLibreria ninguna;
    // A cancelled choice makes the load return false and adds nothing, so the study stays at A, B
    // and C.
    ninguna.ElegirEntradas = [](const std::string&, TLibVar&, std::vector<int>&) { return false; };
    EXPECT_FALSE(d.CargarLibreria(lib, ninguna));
    EXPECT_EQ(E().NumVariables(), 3);
    ASSERT_TRUE(files::WriteFileAtomically(Ruta("nada.qtl"), "nada"));
    EXPECT_FALSE(d.CargarLibreria(Ruta("nada.qtl"), Todas()));
    // A file of another kind is refused without the message about problems opening it.
    EXPECT_TRUE(shell_.Avisos().empty() || !Dijo("Problemas al abrir el fichero"));
}

}  // namespace

namespace {

TEST_F(LibVarTest, TheOneVariableDialogTakesOnlyKnownTypesFromALibrary) {
    Crear("A", 1);
    // RARA is reported and left out, but it does not stop the load: B, which comes after it, is
    // still added and makes two variables with A.
    const std::string lib = Libreria({Entrada("RARA", 99), Entrada("B", 4)});
    TPropsVar d(0, 0, {0}, TPropsVar::Dialogo::Una);
    ASSERT_TRUE(d.Abrir());
    d.Mostrar();
    ASSERT_TRUE(d.CargarLibreria(lib, Todas()));
    EXPECT_TRUE(Dijo("El tipo de la variable no es válido\nRARA"));
    ASSERT_EQ(E().NumVariables(), 2);
    EXPECT_EQ(d.P.Carac.Nombre.texto, "B") << "the dialog moves to the last variable";
}

}  // namespace
