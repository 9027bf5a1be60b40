/*
 * Takes the action history from end to end: entries come in through AgregarAccionDialogo or
 * THistorico::AgregarAccion, are saved and loaded as a list, and are run again through
 * EjecutarAcciones. An entry's text sits in a file of the temporary folder until Guardar moves it
 * to the store folder. The fixture installs one THistorico, which the free function
 * AgregarAccionDialogo then reaches, while some tests build further ones to reload a list or to
 * replay one apart. A replay depends on the RegistroDialogoMacro objects alive at that moment,
 * whose dialogs create variables in the current study.
 */
#include "macros/Historico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogoFalso.h"
#include "MacrosTestSupport.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"

namespace {

// Holds an installed history and one registered dialog, code 200, for as long as each test runs.
// HistoricoInstalado is built on *historico_, so the history has to be created before it and
// destroyed after it.
class Historico : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        // The notes are shared by the fake dialogs of the whole program, so they are emptied here;
        // otherwise lists such as reproduciendoHistorico would carry over from an earlier test.
        Notas() = {};
        historico_ = std::make_unique<THistorico>(temporal_, Ruta("almacen"));
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
        // New entries take the study's file name from here, and it is part of what makes two
        // entries equal.
        EstudioActual().NombreFichero = "/datos/ola1.kcx";
    }
    void TearDown() override {
        // The installation ends first, while the history it refers to still exists; the base then
        // removes the folders of both.
        instalado_.reset();
        historico_.reset();
        MacrosTest::TearDown();
    }
    // An entry as a dialog adds it: its text in a history file.
    bool Agregar(int codigo, const std::string& titulo, const std::string& texto) {
        // False means the entry was refused: the history is off or full, something is replaying,
        // or the study already has the same text.
        return AgregarAccionDialogo(codigo, titulo, texto);
    }
    std::vector<std::string> Titulos() const {
        std::vector<std::string> t;
        // Captions as stored, with the "[n]" that a repeated caption receives.
        for (const AccionHistorico& a : historico_->Acciones()) t.push_back(a.titulo);
        return t;
    }
    std::vector<std::string> Variables() const {
        std::vector<std::string> nombres;
        // Study order is the order of creation, so this list also shows in which order replayed
        // entries ran.
        for (int i = 0; i < NumVariables(); ++i) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return nombres;
    }

    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
    RegistroDialogoMacro crear_{{.cabecera = "Crear variable", .palabra = "crevar", .codigo = 200, .crear = FabricaFalsa()}};
};

// Blanks at the ends go, inner runs of blanks become one underscore, and signs such as ":", "/",
// ".", "=" and brackets are dropped. " x = [1] " thus gives "x", blanks and "1", hence "x_1.txt".
TEST_F(Historico, EntryFileNamesAreTheCleanedCaptionMadeUnique) {
    struct Caso {
        const char* titulo;
        const char* nombre;
    };
    const Caso casos[] = {
        {"Reemplazar datos", "Reemplazar_datos.txt"},
        {"Reemplazar datos", "Reemplazar_datos_1.txt"},
        {"Análisis: a/b.c", "Análisis_abc.txt"},
        {" x = [1] ", "x_1.txt"},
        {"Creación subfichero V.U.X.", "Creación_subfichero_VUX.txt"},
    };
    for (const Caso& c : casos) {
        // The call also creates the file, which reserves the name: that is why the second
        // "Reemplazar datos" becomes "Reemplazar_datos_1.txt" although nothing has been written in
        // between.
        const std::string ruta = historico_->NombreFicheroAccion(c.titulo);
        EXPECT_EQ(ruta, temporal_ + c.nombre) << c.titulo;
        EXPECT_TRUE(files::FileExists(ruta)) << c.titulo;
    }
    THistorico sinCarpeta(Ruta("nueva/"), Ruta("almacen"));
    EXPECT_EQ(sinCarpeta.NombreFicheroAccion("A"), Ruta("nueva/A.txt"));
}

// Two dialog entries are the same when their study and their trimmed lines agree. Captions are
// numbered across studies: the third "Calcular variables" gets "[2]" although it is the first one
// of ola2. The study entries added directly are both kept, with equal captions.
TEST_F(Historico, ADialogAddsOneEntryPerDistinctTextOfTheStudy) {
    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nA\n"));
    EXPECT_FALSE(Agregar(6, "Calcular variables", " Calcular variable \nA\t\n"));  // same lines once trimmed
    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nB\n"));
    // With another current study, text A is no longer a duplicate and is accepted again.
    EstudioActual().NombreFichero = "/datos/ola2.kcx";
    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nA\n"));  // another study
    ASSERT_TRUE(historico_->AgregarAccion(kCodigoEstudioAbierto, TextoEntrada("11#/datos/ola2.kcx"),
                                          TituloAccion("ola2.kcx"), FicheroAccion("/datos/ola2.kcx")));
    ASSERT_TRUE(historico_->AgregarAccion(kCodigoEstudioAbierto, TextoEntrada("11#/datos/ola2.kcx"),
                                          TituloAccion("ola2.kcx"), FicheroAccion("/datos/ola2.kcx")));
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"Calcular variables", "Calcular variables[1]",
                                                   "Calcular variables[2]", "ola2.kcx", "ola2.kcx"}));
    // Entry 1 is text B. Its texto is "11#" followed by the path of its own file, so the two
    // fields must change together whenever the file moves.
    const AccionHistorico& a = historico_->Acciones()[1];
    EXPECT_EQ(a.codigo, 6);
    EXPECT_EQ(a.texto, "11#" + a.fichero);
    EXPECT_EQ(a.estudio, "/datos/ola1.kcx");
    EXPECT_EQ(Leer(a.fichero), "Calcular variable\nB\n");
    // The study is noted when the entry is added: entry 1 keeps ola1 after the switch, entry 2 has
    // ola2.
    EXPECT_EQ(historico_->Acciones()[2].estudio, "/datos/ola2.kcx");
    EXPECT_TRUE(historico_->Modificado());
    // The refused copy left no file behind.
    int ficheros = 0;
    // Each comparison adds 0 or 1. Three dialog texts were accepted, and the two study entries
    // create no text file here.
    for (const auto& e : std::filesystem::directory_iterator(temporal_)) ficheros += e.path().extension() == ".txt";
    EXPECT_EQ(ficheros, 3);
}

// Every refused attempt uses a text of its own, so that none can be refused merely as a duplicate.
TEST_F(Historico, NothingIsAddedWhenOffFullOrReplaying) {
    historico_->FijarActivo(false);
    EXPECT_FALSE(Agregar(6, "A", "a\n"));
    historico_->FijarActivo(true);
    {
        // The mark holds until the end of its block, so adding is possible again after the brace.
        MarcaEjecucionMacros marca;
        EXPECT_FALSE(Agregar(6, "A", "b\n"));
    }
    {
        MarcaReproduccionHistorico marca;
        EXPECT_FALSE(Agregar(6, "A", "c\n"));
    }
    // At the maximum new entries are refused and old ones stay: "d" and "e" fill the two places,
    // and "f" does not push "d" out.
    historico_->FijarMaximo(2);
    EXPECT_TRUE(Agregar(6, "A", "d\n"));
    EXPECT_TRUE(Agregar(6, "A", "e\n"));
    EXPECT_FALSE(Agregar(6, "A", "f\n"));
    EXPECT_EQ(historico_->Acciones().size(), 2u);
    int cambios = 0;
    historico_->FijarAlCambiar([&] { ++cambios; });
    // Copied before the removal, because the entry that holds the path disappears with it.
    const std::string fichero = historico_->Acciones()[0].fichero;
    historico_->EliminarAccion(0);
    // One entry is left, so index 7 is out of range: nothing is removed and the callback is not
    // called, which keeps the count at 1.
    historico_->EliminarAccion(7);
    EXPECT_EQ(cambios, 1);
    EXPECT_FALSE(files::FileExists(fichero));
    // The remaining entry keeps its number; captions are not renumbered after a removal.
    EXPECT_EQ(Titulos(), std::vector<std::string>{"A[1]"});
}

TEST_F(Historico, SavingMovesTheFilesBesideTheListAndLoadingReadsThemBack) {
    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nA\n"));
    ASSERT_TRUE(Agregar(29, "Reemplazar datos", "Reemplazar\n"));
    const std::string estudio = Escribir("ola.kcx", "estudio");
    ASSERT_TRUE(historico_->AgregarAccion(kCodigoEstudioAbierto, TextoEntrada("11#" + estudio), TituloAccion("ola.kcx"),
                                          FicheroAccion(estudio)));
    // A copy, since Guardar rewrites the path inside the entry.
    const std::string enTemporal = historico_->Acciones()[0].fichero;
    ASSERT_TRUE(historico_->Guardar());
    EXPECT_FALSE(historico_->Modificado());
    EXPECT_FALSE(files::FileExists(enTemporal));
    const AccionHistorico& movida = historico_->Acciones()[0];
    // The file keeps its name and changes folder; texto follows it, or the saved list would point
    // to a file that is gone.
    EXPECT_EQ(movida.fichero, Ruta("almacen") + "/Calcular_variables.txt");
    EXPECT_EQ(movida.texto, "11#" + movida.fichero);
    EXPECT_EQ(Leer(movida.fichero), "Calcular variable\nA\n");
    EXPECT_EQ(historico_->Acciones()[2].fichero, estudio);  // a study stays where it is
    EXPECT_EQ(Leer(estudio), "estudio");

    // A second history over the same folders knows only what was written, so equality with the
    // first shows that the list and the moved files are complete.
    THistorico otro(temporal_, Ruta("almacen"));
    ASSERT_TRUE(otro.Cargar());
    EXPECT_EQ(otro.Acciones(), historico_->Acciones());
    EXPECT_FALSE(otro.Modificado());
    // Saving again moves nothing.
    ASSERT_TRUE(otro.Guardar());
    EXPECT_EQ(otro.Acciones(), historico_->Acciones());
    // Deleting a study entry never deletes the study.
    otro.EliminarAccion(2);
    EXPECT_TRUE(files::FileExists(estudio));

    // A store folder that does not exist counts as an empty history and loading still succeeds.
    THistorico vacio(temporal_, Ruta("no-hay"));
    EXPECT_TRUE(vacio.Cargar());
    EXPECT_TRUE(vacio.Acciones().empty());
}

// A saved list may name any file: only the history's own files are moved or
// deleted; the others stay where they are, named to the user on loading.
TEST_F(Historico, FilesOutsideTheHistorysFoldersAreNeverMovedNorDeleted) {
    ASSERT_TRUE(files::MakeDirectories(Ruta("otra")));
    // The store folder must exist before the path through "almacen/.." below can be followed.
    ASSERT_TRUE(files::MakeDirectories(Ruta("almacen")));
    const std::string ajeno = Escribir("otra/ajeno.txt", "Calcular variable\nB\n");
    const std::string propio = Escribir("almacen/propio.txt", "Reemplazar\n");
    // This path begins with the store folder but leads out of it. Comparing the start of the text
    // would take the file for the history's own; the ".." has to be resolved first.
    const std::string dentro = Escribir("almacen/../otra/dentro.txt", "Reemplazar\n");
    // The list has a heading and then, after a blank line each, entries of four lines: code,
    // caption, study and the "11#" text with the file's path.
    Escribir("almacen/Historico de acciones.txt",
             "Historico de acciones\n\n6\nAjeno\n/datos/ola1.kcx\n11#" + ajeno + "\n\n29\nPropio\n/datos/ola1.kcx\n11#" +
                 propio + "\n\n29\nDentro\n/datos/ola1.kcx\n11#" + dentro + "\n");
    ASSERT_TRUE(historico_->Cargar());
    ASSERT_EQ(historico_->Acciones().size(), 3U);
    // One message names both outside files, separated by "\r" and spelled as in the list, so the
    // second still shows its "..".
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              std::vector<std::string>{"Histórico de acciones|Estos ficheros del histórico están fuera de su carpeta; "
                                       "no se moverán ni se borrarán:\r" +
                                       ajeno + "\r" + dentro});

    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nA\n"));
    const std::string nuevo = historico_->Acciones()[3].fichero;
    ASSERT_TRUE(historico_->Guardar());
    EXPECT_EQ(historico_->Acciones()[0].texto, "11#" + ajeno);
    EXPECT_EQ(historico_->Acciones()[2].texto, "11#" + dentro);
    EXPECT_EQ(Leer(ajeno), "Calcular variable\nB\n");
    EXPECT_EQ(Leer(dentro), "Reemplazar\n");
    // A file already in the store folder keeps its path on saving.
    EXPECT_EQ(historico_->Acciones()[1].fichero, propio);
    EXPECT_FALSE(files::FileExists(nuevo));
    EXPECT_EQ(historico_->Acciones()[3].fichero, Ruta("almacen") + "/Calcular_variables.txt");

    // The higher index goes first so that 0 still means Ajeno. After both removals Propio is entry
    // 0, and once it is gone the new entry is.
    historico_->EliminarAccion(2);
    historico_->EliminarAccion(0);
    EXPECT_TRUE(files::FileExists(ajeno));
    EXPECT_TRUE(files::FileExists(dentro));
    historico_->EliminarAccion(0);
    EXPECT_FALSE(files::FileExists(propio));
    historico_->EliminarAccion(0);
    EXPECT_FALSE(files::FileExists(Ruta("almacen") + "/Calcular_variables.txt"));
}

TEST_F(Historico, AFailedSaveLosesNothing) {
    ASSERT_TRUE(Agregar(6, "Calcular variables", "Calcular variable\nA\n"));
    const AccionHistorico antes = historico_->Acciones()[0];
    // An ordinary file takes the name of the store folder, so the folder cannot be made and the
    // save must fail.
    Escribir("fichero", "no es una carpeta");
    THistorico enFichero(temporal_, Ruta("fichero"));
    ASSERT_TRUE(enFichero.AgregarAccion(antes.codigo, TextoEntrada(antes.texto), TituloAccion(antes.titulo),
                                        FicheroAccion(antes.fichero)));
    EXPECT_FALSE(enFichero.Guardar());
    EXPECT_EQ(Errores(), std::vector<std::string>{"Histórico de acciones|No se puede guardar el histórico en " +
                                                  Ruta("fichero")});
    // The history stays modified and its entry still points to the temporary file, so nothing is
    // lost and a later save can try again.
    EXPECT_TRUE(enFichero.Modificado());
    EXPECT_EQ(enFichero.Acciones()[0], antes);
    EXPECT_EQ(Leer(antes.fichero), "Calcular variable\nA\n");
}

TEST_F(Historico, SettingsKeepTheSwitchAndTheMaximum) {
    THistorico h(temporal_, Ruta("almacen"));
    // No settings have been stored yet, so this reads the defaults.
    h.LeerConfiguracion();
    EXPECT_TRUE(h.Activo());
    EXPECT_EQ(h.Maximo(), kMaximoPorDefecto);
    h.FijarActivo(false);
    // The maximum is never below 1; a 0 is raised to it.
    h.FijarMaximo(0);
    EXPECT_EQ(h.Maximo(), 1);
    h.FijarMaximo(25);
    h.GuardarConfiguracion();
    THistorico leido(temporal_, Ruta("almacen"));
    leido.LeerConfiguracion();
    EXPECT_FALSE(leido.Activo());
    EXPECT_EQ(leido.Maximo(), 25);
    // A value that is not a number gives the default, not the 25 read just before.
    EscribirIniCadena(kSeccionHistorial, kClaveMaximo, "muchos");
    leido.LeerConfiguracion();
    EXPECT_EQ(leido.Maximo(), kMaximoPorDefecto);
}

TEST_F(Historico, StartUpDeletesTheTextFilesOfTheFolder) {
    const std::string txt = temporal_ + "Calcular_variables.txt";
    const std::string otro = temporal_ + "tabla.htm";
    ASSERT_TRUE(files::WriteFileAtomically(txt, "x"));
    ASSERT_TRUE(files::WriteFileAtomically(otro, "x"));
    // The extension decides: any ".txt" in the folder goes, whether or not an entry names it, and
    // the ".htm" stays.
    historico_->LimpiarCarpeta();
    EXPECT_FALSE(files::FileExists(txt));
    EXPECT_TRUE(files::FileExists(otro));
}

TEST_F(Historico, EntriesRunAgainByTheirCodeAndAddNoEntries) {
    ASSERT_TRUE(Agregar(200, "Crear variable", CrearVariableFalso::Texto("A")));
    ASSERT_TRUE(Agregar(200, "Crear variable", CrearVariableFalso::Texto("B")));
    // The entries outlive the study they came from; the replay starts on an empty one, so its
    // variables can only come from the run.
    LiberarEstudios();
    CrearEstudio();
    EstudioActual().NombreFichero = "/datos/ola1.kcx";
    // Entries run in the order asked for, 1 before 0, hence "B" before "A". Index 9 does not exist
    // and is passed over without making the run incomplete.
    const ResultadoHistorico r = EjecutarAcciones(*historico_, {1, 0, 9});
    EXPECT_TRUE(r.completa) << MensajeParadaHistorico(r);
    EXPECT_EQ(r.ejecutadas, 2);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(historico_->Acciones().size(), 2u);
    // One note per dialog run: both saw the replay mark set, which is also what keeps them from
    // adding entries of their own.
    EXPECT_EQ(Notas().reproduciendoHistorico, (std::vector<bool>{true, true}));
    EXPECT_EQ(Notas().vivos, 0);
    EXPECT_EQ(VariablePorIndice(0)->Objeto->Texto().substr(0, 1), "*");
}

TEST_F(Historico, ARunStopsAtAnEntryItCannotReplayNamingIt) {
    struct Caso {
        const char* nombre;
        int codigo;
        bool borrarFichero;
        std::string motivo;
    };
    // In each case "Primera" creates P and "Segunda" must stop the run. The last case fails
    // because its text asks for P again, which the first step has already created.
    const Caso casos[] = {
        {"file gone", 200, true, "No se puede abrir el archivo "},
        {"no dialog replays the code", 23, false, "Ningún diálogo reproduce la acción de código 23"},
        {"only reopened", 97, false, "Esta acción sólo se puede abrir"},
        {"dialog refuses the file", 201, false, "El diálogo no acepta el fichero de la acción"},
        {"step not completed (its variable exists)", 200, false, "El diálogo no ha completado la acción"},
    };
    // Codes 97 and 201 get a dialog here for these cases; 23 is left without one.
    RegistroDialogoMacro soloAbrir({.cabecera = "Recrear", .codigo = 97, .crear = FabricaFalsa(), .soloAbrir = true});
    RegistroDialogoMacro otro({.cabecera = "Otro", .codigo = 201, .crear = FabricaFalsa()});
    for (const Caso& c : casos) {
        // Messages of the previous case are dropped, so the last error read below belongs to this
        // one.
        shell_.Limpiar();
        const std::string texto = c.codigo == 201 ? "Otro\nX\n" : CrearVariableFalso::Texto(c.borrarFichero ? "A" : "P");
        const std::string fichero = Escribir("entrada.txt", texto);
        THistorico h(temporal_, Ruta("almacen"));
        // The text "11#x" names no file, yet the step runs: the replay reads the path from the
        // entry's file field.
        ASSERT_TRUE(h.AgregarAccion(200, TextoEntrada("11#x"), TituloAccion("Primera"),
                                    FicheroAccion(Escribir("primera.txt", CrearVariableFalso::Texto("P")))));
        ASSERT_TRUE(h.AgregarAccion(c.codigo, TextoEntrada("11#" + fichero), TituloAccion("Segunda"),
                                    FicheroAccion(fichero)));
        // Removed only after the entry was added, so the loss is noticed during the run.
        if (c.borrarFichero) std::filesystem::remove(fichero);
        LiberarEstudios();
        CrearEstudio();
        const ResultadoHistorico r = EjecutarAcciones(h, {0, 1});
        EXPECT_FALSE(r.completa) << c.nombre;
        EXPECT_EQ(r.ejecutadas, 1) << c.nombre;
        EXPECT_EQ(r.titulo, "Segunda") << c.nombre;
        // Only the beginning is compared, because the reason for a missing file goes on after the
        // words in the table.
        EXPECT_EQ(r.motivo.substr(0, c.motivo.size()), c.motivo) << c.nombre;
        EXPECT_EQ(Variables().front(), "P") << c.nombre;
        ASSERT_FALSE(Errores().empty()) << c.nombre;
        EXPECT_EQ(Errores().back(), std::string(kTituloReproducirHistorico) + "|" + MensajeParadaHistorico(r))
            << c.nombre;
    }
}

TEST_F(Historico, EntriesTheStudyDoesNotAllowArePassedOver) {
    bool permitido = false;
    // The condition is asked at each run. It captures permitido by reference, so changing the
    // variable later is enough, and the variable must outlive the registration.
    RegistroDialogoMacro pesar({.cabecera = "Ponderación", .codigo = 0, .crear = FabricaFalsa(),
                                .disponible = [&] { return permitido; }});
    THistorico h(temporal_, Ruta("almacen"));
    const std::string f = Escribir("p.txt", CrearVariableFalso::Texto("PESO"));
    ASSERT_TRUE(h.AgregarAccion(0, TextoEntrada("11#" + f), TituloAccion("Ponderación"), FicheroAccion(f)));
    // An entry that is not available does not stop the run: it ends complete, with no variable
    // created.
    EXPECT_TRUE(EjecutarAcciones(h, {0}).completa);
    EXPECT_EQ(NumVariables(), 0);
    permitido = true;
    EXPECT_EQ(EjecutarAcciones(h, {0}).ejecutadas, 1);
    EXPECT_EQ(Variables(), std::vector<std::string>{"PESO"});
}

}  // namespace
