// "Fusionar estudios" and "Fusion total de estudios" without their windows:
// the merge file of either product read into the dialog's own study, the
// settings text written and read back, the reader's refusals, the checks in
// their order and an accepted merge with its history entry.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/Fusion.h"
#include "study/FicheroEstudio.h"

namespace {

// Runs TFusion against a small current study and merge files written to disk. SetUp builds three
// records of ID, EDAD and M for every test, and FicheroFusion writes a second study whose key
// overlaps them in part. A test loads that file with Cargar, or through Leer from settings text,
// sets the key lists and the flags, then compares Texto or calls Aceptar. Refusals are read from
// the shell's recorded errors, accepted merges from the current study and the history.
class Fusion : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // Any question an accept asks is answered yes, so no test stops at a confirmation.
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
        MontarActual();
    }
    void MontarActual() {
        // The merge file's keys are 3, 1 and 7, so records 1 and 3 match, 2 exists only here and 7
        // only there.
        Valores(Variable("ID", 1), {"1", "2", "3"});
        Valores(Variable("EDAD", 3), {"30", "40", "50"});
        Variable("M", 2);
        // A real file name is set so the merge test can see it replaced by kSinTitulo.
        E().NombreFichero = "/datos/ola1.kcx";
        E().Modificado = false;
    }
    // A merge study file: ID, a clashing EDAD and a text, under the magic given.
    std::string FicheroFusion(const std::string& nombre, const std::string& magic) {
        TEstudi f;
        f.CrearVariable("CLAVE", 1);
        f.CrearVariable("EDAD", 3);
        f.CrearVariable("NOTA", 5);
        const char* notas[] = {"tres", "uno", "siete"};
        const char* claves[] = {"3", "1", "7"};
        for (int r = 0; r < 3; ++r) {
            f.AnadirRegistro(true);
            f.EscribirValor(r, 0, claves[r]);
            // The ages 60, 61 and 62 share no value with the current study, so the two EDAD
            // columns cannot be confused.
            f.EscribirValor(r, 1, std::to_string(60 + r));
            f.EscribirValor(r, 2, notas[r]);
        }
        const std::string ruta = Ruta(nombre);
        EXPECT_TRUE(GuardarEstudio(f, ruta, true));
        std::string bytes = Leer(ruta);
        // Only the leading magic is exchanged; the rest stays as GuardarEstudio wrote it. The new
        // magic has to be kLongitudMagic bytes long, or everything after it would shift.
        bytes.replace(0, kLongitudMagic, magic);
        Escribir(nombre, bytes);
        return ruta;
    }
    // Feeds the settings from memory, so only the merge file named inside the text has to exist on
    // disk.
    bool LeerTexto(TFusion& f, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return f.Leer(l);
    }
};

TEST_F(Fusion, TheSettingsTextReadsBackWithTheMergeFileReadAgain) {
    const std::string fichero = FicheroFusion("ola2.qtv", kMagicEstudioQtv);
    TFusion f(false);
    ASSERT_TRUE(f.Cargar(fichero));
    f.ClavesActual = {"ID"};
    f.ClavesFusion = {"CLAVE"};
    f.TodosFusion = true;
    f.Comprobar = false;
    const std::string texto = "Fusionar estudios\n\nVariable de fusión\nID\n\nArchivo a fusionar\n" + fichero +
                              "\nCLAVE\n\nRegistros estudio\tTodos\nRegistros fusión\tTodos\nComprobar\tNO\n";
    EXPECT_EQ(f.Texto(), texto);

    TFusion leido(false);
    ASSERT_TRUE(LeerTexto(leido, "Fusionar estudios\nVariable de fusión\nID\nM\nNADA\n\nArchivo a fusionar\n" + fichero +
                                     "\nCLAVE\nNOTA2\n\nRegistros estudio\tTodos\nRegistros fusión\t Todos \nComprobar\tNO\n"));
    EXPECT_EQ(leido.Texto(), texto) << "a multiple variable and unknown names are skipped";
    EXPECT_TRUE(leido.Cargado());
    EXPECT_EQ(leido.Estudio().NumRegistros(), 3);
    // Compares addresses, not contents: loading the merge study must not leave it installed as the
    // current one.
    EXPECT_EQ(&EstudioActual(), EntradaEstudioActual()->Estudio()) << "the current study stays current";

    TFusion total(true);
    // A "#" in the file's place leaves the file name empty, and the three choices after it are
    // still read.
    ASSERT_TRUE(LeerTexto(total, "Fusionar con repeticiones\n\nVariable de fusión\nID\n\nArchivo a fusionar\n#\n\n"
                                 "Registros estudio\tCoincidentes\nRegistros fusión\tTodos\nComprobar\tSI\n"));
    EXPECT_FALSE(total.TodosActual);
    EXPECT_TRUE(total.TodosFusion);
    EXPECT_TRUE(total.Fichero().empty());
}

TEST_F(Fusion, TheReaderRefusesAForeignHeaderAndMissingSectionsAndKeepsSettingsAMissingFileCannotReach) {
    // The first two cases give each variant the other's header, and the last two cut a section
    // title short. Errors are recorded as title, bar, message, and the title follows the variant.
    struct Caso {
        bool total;
        std::string texto;
        std::string error;
    } casos[] = {
        {false, "Fusionar con repeticiones\n", "Fusionar estudios|El archivo  no contiene información de fusionar estudios"},
        {true, "Fusionar estudios\n",
         "Fusion total de estudios|El archivo  no contiene información de fusionar estudios con repeticiones"},
        {false, "Fusionar estudios\n\nVariable\n", "Fusionar estudios|No se encuentra la variable de fusión"},
        {false, "Fusionar estudios\nVariable de fusión\nID\n\nArchivo\n", "Fusionar estudios|No se encuentra el archivo a fusionar"},
    };
    for (const Caso& c : casos) {
        TFusion f(c.total);
        EXPECT_FALSE(LeerTexto(f, c.texto)) << c.texto;
        EXPECT_EQ(Errores().back(), c.error);
    }
    // The merge file has gone: its names stay unread and the next lines are
    // taken as the settings they are, a line without its prefix changing nothing.
    TFusion f(false);
    f.TodosActual = false;
    const std::string ido = Ruta("ido.kcx");
    // Leer still returns true here: a merge file that cannot be opened is reported but does not
    // fail the reading.
    ASSERT_TRUE(LeerTexto(f, "Fusionar estudios\nVariable de fusión\nID\n\nArchivo a fusionar\n" + ido +
                                 "\nCLAVE\n\nRegistros estudio\tTodos\nRegistros fusión\tTodos\nComprobar\tNO\n"));
    EXPECT_EQ(Errores().back(), "Fusionar estudios|No se puede abrir el fichero " + ido);
    EXPECT_TRUE(f.ClavesFusion.empty());
    EXPECT_FALSE(f.TodosActual) << "Restablecer leaves the choices, and the lines read do not carry their prefix";
    EXPECT_FALSE(f.TodosFusion);
    // The text says NO, yet the value stays true because that line is never reached in its own
    // turn.
    EXPECT_TRUE(f.Comprobar);
}

TEST_F(Fusion, TheChecksRefuseInTheirOrderAndLeaveTheStudyUnchanged) {
    const std::string fichero = FicheroFusion("ola2.kcx", MagicEstudio());
    // Each case passes the checks before its own. Three keys against two fail on the count before
    // M's type matters, and the pair ID - NOTA needs the file open, since the types come from both
    // studies.
    struct Caso {
        std::vector<std::string> actual;
        std::vector<std::string> fusion;
        std::string fichero;
        std::string error;
    } casos[] = {
        {{}, {}, fichero, "Fusionar estudios|Debe introducir variable de fusión"},
        {{"ID", "EDAD", "M"}, {"CLAVE", "EDAD"}, fichero, "Fusionar estudios|El emparejamiento de variables no es correcto"},
        {{"ID"}, {"CLAVE"}, Ruta("ola2.sav"), "Fusión de Ficheros|Debe especificar un estudio de Quorva Tolmire"},
        {{"ID"}, {""}, fichero, "Fusionar estudios|Debe introducir variable de fusión en el archivo"},
        {{"ID"}, {"CLAVE"}, Ruta("ido.qtv"), "Fusionar estudios|No se puede abrir el fichero " + Ruta("ido.qtv")},
        {{"ID"}, {"NOTA"}, fichero, "Fusionar estudios|No se pueden emparejar variables de distinto tipo: ID - NOTA"},
        {{"NADA"}, {"CLAVE"}, fichero, "Fusionar estudios|La variable NADA no existe"},
    };
    for (const Caso& c : casos) {
        TFusion f(false);
        const bool leida = f.Cargar(c.fichero);
        // Loading fails for the .sav name and for the absent file, but Aceptar is still called and
        // must report the reason itself.
        EXPECT_EQ(leida, c.fichero == fichero);
        f.ClavesActual = c.actual;
        f.ClavesFusion = c.fusion;
        EXPECT_FALSE(f.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), c.error);
        // Three variables and three records are what MontarActual built, so a refusal after
        // partial work would show here.
        EXPECT_EQ(NumVariables(), 3);
        EXPECT_EQ(NumRegistros(), 3);
    }
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(Fusion, AnAcceptedMergeOfAStudyOfEitherProductIsRecordedInTheHistory) {
    struct Caso {
        bool total;
        const char* magic;
        int codigo;
    } casos[] = {{false, kMagicEstudioQtv, 19}, {false, kMagicEstudioKcx, 19}, {true, kMagicEstudioQtv, 21}};
    int n = 0;
    for (const Caso& c : casos) {
        // An accepted merge adds variables and a record to the current study, so each case starts
        // from a new one.
        LiberarEstudios();
        CrearEstudio();
        MontarActual();
        TFusion f(c.total);
        // The counter keeps the file names apart. The name ends in .qtv even under the other
        // product's magic, and the file must load all the same.
        ASSERT_TRUE(f.Cargar(FicheroFusion("ola2-" + std::to_string(++n) + ".qtv", c.magic)));
        f.ClavesActual = {"ID"};
        f.ClavesFusion = {"CLAVE"};
        f.TodosFusion = true;
        ASSERT_TRUE(f.Aceptar());
        // CLAVE is absent because it was paired with ID. The clashing EDAD comes in as $EDAD,
        // after the mark variable $FUSION_1.
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"ID", "EDAD", "M", "$FUSION_1", "$EDAD", "NOTA"}));
        EXPECT_EQ(Columna(0), (std::vector<std::string>{"1", "2", "3", "7"}));
        // The mark is 1 where both studies hold the key: records 1 and 3. It is 0 for 2, found
        // only here, and for 7, found only in the merge file.
        EXPECT_EQ(Columna(3), (std::vector<std::string>{"1", "0", "1", "0"}));
        // Notes follow the key, not the file order: "tres" comes first in the file but lands on
        // record 3. Record 2 has no partner and gets "-".
        EXPECT_EQ(Columna(5), (std::vector<std::string>{"uno", "-", "tres", "siete"}));
        EXPECT_EQ(E().NombreFichero, kSinTitulo);
        ASSERT_FALSE(historico_->Acciones().empty());
        EXPECT_EQ(historico_->Acciones().back().codigo, c.codigo);
        // Formulas compile against the current study.
        EXPECT_TRUE(E().Seleccionar("ID=7", ""));
        EXPECT_EQ(E().NumRegistrosSeleccionados(), 1);
    }
}

}  // namespace
