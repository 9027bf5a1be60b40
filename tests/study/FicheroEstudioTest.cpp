/*
 * Checks that a study survives being written to its binary file and read back, and that damaged,
 * foreign or unwritable files are refused without harm to the study in memory or the file on disk.
 * The fixture gives each test its own folder, workspace and recording shell, so notices and
 * progress can be counted. Rellenar and EstudioPequeno build source studies, and FicheroAMano
 * writes the same bytes field by field, independently of the save's own ordering. Tests then patch
 * or cut those bytes, load them, and compare studies through EsperarIguales. Many finish with
 * GuardarYReabrir, so that whatever the reader accepts must also save and load again.
 */
#include "study/FicheroEstudio.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <limits>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/Codigo.h"
#include "model/CodigoList.h"
#include "../support/LimiteTiempo.h"
#include "model/VariableSinonimo.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/TextosIdioma.h"
#include "study/AbrirEstudio.h"
#include "study/CopiaEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace fs = std::filesystem;

namespace {

// Starting value for the out-parameter that reports where a read stopped. No offset in a file can
// equal it, so finding it afterwards means that the reader never set a position.
constexpr std::size_t kNingunByte = std::numeric_limits<std::size_t>::max();

// A fresh workspace, settings folder, recording shell and data folder per test.
class FicheroEstudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char plantilla[] = "/tmp/fichero-estudio-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        // The settings folder must exist before ScopedSettingsFolder is pointed at it.
        fs::create_directory(carpeta_ + "/config");
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config");
        CargarTextosIdioma("es");
        // The tests type numbers with a comma, such as "17,5", so the sign is fixed here and does
        // not depend on the workspace's default.
        espacio_.Get().Regional.decimal = ',';
    }
    // The settings object goes first, while its folder is still there. Owner permissions are then
    // added back to the top folder only; a test that locks a subfolder has to unlock it itself or
    // remove_all cannot empty it.
    void TearDown() override {
        ajustes_.reset();
        fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta_);
    }

    // An empty name gives the test folder itself with a trailing slash, which one test uses as a
    // path that exists but is no regular file.
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    // Returns a value, so it can only use EXPECT: a failed read is reported and the test goes on
    // with whatever bytes came back.
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(ruta, bytes)) << ruta;
        return bytes;
    }
    // A failed ASSERT here leaves only this helper; the calling test still runs on.
    static void Escribir(const std::string& ruta, const std::string& bytes) {
        ASSERT_TRUE(files::WriteFileAtomically(ruta, bytes));
    }
    // Counts error notices alone. Questions and information notices do not add to it, so a test
    // that expects those can still require zero errors.
    int Errores() const {
        int n = 0;
        for (const AvisoGrabado& a : shell_.Avisos()) n += a.tipo == TipoAviso::Error ? 1 : 0;
        return n;
    }

    // A study the reader accepted saves, and the saved file opens to the same study.
    void GuardarYReabrir(TEstudi& e);

    // Declaration order matters: instalado_ keeps hold of shell_, so shell_ is built before it and
    // destroyed after it. ajustes_ is a pointer because its folder does not exist until SetUp has
    // run.
    ScopedWorkspace espacio_;
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

// One variable to create, with its kind number and the text to enter in each record. valores needs
// at least three entries, because Rellenar indexes it with records 0 to 2.
struct Columna {
    const char* nombre;
    int tipo;
    std::vector<std::string> valores;
};

// One variable of every class that exists, three records each.
const std::vector<Columna> kColumnas = {
    {"SEXO", 1, {"1", "2", "-"}},  {"EDAD", 3, {"17,5", "", "+"}}, {"NIVEL", 4, {"3", "&", "1"}},
    {"ACTIVO", 16, {"1", "0", ""}}, {"ORDEN", 9, {"", "", ""}},    {"AZAR", 10, {"", "", ""}},
    {"MARCAS", 2, {"1;3", "", "&"}}, {"NOTA", 5, {"bien", "", "muy bien"}},
    {"FECHA", 6, {"31/12/2003", "", "+"}}, {"HORA", 7, {"10:30:00", "&", ""}},
    {"MOMENTO", 8, {"01/02/2004 10:00", "-", ""}}, {"GRABADA", 11, {"", "", ""}},
    {"HORAGRAB", 15, {"", "", ""}}, {"SINON", 12, {"", "", ""}},
    {"DOBLE", 13, {"", "", ""}}, {"HOMBRES", 14, {"", "", ""}},
};

// Indices of the computed kinds and the synonym in kColumnas.
constexpr int kSinonimo = 13;
// These positions must follow the rows of kColumnas: DOBLE is row 14 and HOMBRES row 15, counting
// from 0. A row inserted above them shifts both, and Rellenar would then set the formula and the
// code condition on the wrong variables.
constexpr int kExpresion = 14;
constexpr int kVirtual = 15;

// Expects an empty study, since it relies on variable v being row v of kColumnas. All variables
// come first because the formula, the code condition and the base refer to others by name.
void Rellenar(TEstudi& e) {
    e.Descripcion = "Encuesta de prueba";
    for (const Columna& c : kColumnas) ASSERT_GE(e.CrearVariable(c.nombre, c.tipo), 0) << c.nombre;
    e.Variable(0)->AnadirCodigo("Hombre", "1");
    e.Variable(0)->AnadirCodigo("Mujer", "2");
    e.Variable(1)->SetTexto("Edad en años");
    e.Variable(kExpresion)->SetTexto2("EDAD*2");
    e.Variable(kVirtual)->AnadirCodigo("Hombres", "SEXO=1");
    for (int r = 0; r < 3; ++r) {
        e.AnadirRegistro(true);
        for (std::size_t v = 0; v < kColumnas.size(); ++v)
            e.EscribirValor(r, static_cast<int>(v), kColumnas[v].valores[static_cast<std::size_t>(r)]);
    }
    // The base and the lock condition are formulas over EDAD, so they can only be added once that
    // variable exists.
    ASSERT_TRUE(e.AnadirOCambiarBase("MAYORES", "EDAD>17", false));
    e.Opciones.BloqRegistros = {1};
    e.Opciones.CondBloq = "EDAD>90";
    // EDAD is numeric and therefore allowed as a weight. A kind that is not allowed would be reset
    // by the save, and the comparison after loading would no longer test that the weight travels.
    e.Opciones.VarPon = 1;
    e.Opciones.Pon = true;
    // A size of 0 would be filled in on reading.
    for (int v = 0; v < e.NumVariables(); ++v) e.Variable(v)->TamCampoGrabacion = 3;
}

// Flattens the data column by column into entries such as "SEXO:1". One vector comparison then
// catches a wrong value, name, order or record count without indexing one study by the other's
// size.
std::vector<std::string> Valores(const TEstudi& e) {
    std::vector<std::string> t;
    for (int v = 0; v < e.NumVariables(); ++v)
        for (int r = 0; r < e.NumRegistros(); ++r) t.push_back(e.NombreVariable(v) + ":" + e.LeerValor(r, v));
    return t;
}

// Compares content only: kinds, texts, number of codes, values, bases and the lock and weight
// options. NombreFichero and Modificado are left out on purpose of the comparison, since they
// differ between a saved study and its reopened copy.
void EsperarIguales(const TEstudi& a, const TEstudi& b) {
    // The counts are fatal checks because the loops below use one study's count to index both.
    ASSERT_EQ(a.NumVariables(), b.NumVariables());
    for (int v = 0; v < a.NumVariables(); ++v) {
        EXPECT_EQ(a.Variable(v)->TipoVisual(), b.Variable(v)->TipoVisual()) << v;
        EXPECT_EQ(a.Variable(v)->Texto(), b.Variable(v)->Texto()) << v;
        EXPECT_EQ(a.Variable(v)->NumCodigos(), b.Variable(v)->NumCodigos()) << v;
    }
    EXPECT_EQ(Valores(a), Valores(b));
    EXPECT_EQ(a.Descripcion, b.Descripcion);
    ASSERT_EQ(a.NumBases(), b.NumBases());
    for (int i = 0; i < a.NumBases(); ++i) EXPECT_EQ(a.DefinicionBase(i), b.DefinicionBase(i));
    EXPECT_EQ(a.Opciones.BloqRegistros, b.Opciones.BloqRegistros);
    EXPECT_EQ(a.Opciones.CondBloq, b.Opciones.CondBloq);
    EXPECT_EQ(a.Opciones.VarPon, b.Opciones.VarPon);
    EXPECT_EQ(a.Opciones.Pon, b.Opciones.Pon);
}

// ---- the byte layout, written by hand from the file's field table

std::string Registro(const std::function<void(ByteWriter&)>& escribir) {
    // Writes into a separate buffer so that the record's size is known before Bloque puts the
    // length in front of it.
    ByteWriter w;
    escribir(w);
    return w.Take();
}

// A block is a signed four-byte length followed by that many bytes; a record of 5 bytes takes 9 in
// the file. The length lets a reader step over a block as a whole.
void Bloque(ByteWriter& w, const std::string& contenido) {
    w.WriteI32(static_cast<std::int32_t>(contenido.size()));
    w.WriteBytes(contenido);
}

// A study file by its fields; the records of other classes come from their
// own writers. finesValidos lists the lengths at which the file may end.
struct Fixture {
    std::string bytes;
    // Filled in ascending order. Entry 0 is the end of the part without blocks, and the last entry
    // equals the full size.
    std::vector<std::size_t> finesValidos;
};

// Written as the save writes it: with the study shown, so its rules compile.
Fixture FicheroAMano(TEstudi& e, const std::string& magic) {
    // Has to stay alive until the last field is written, hence a named local and not a temporary.
    const EstudioMostrado mostrado(e);
    ByteWriter w;
    Fixture f;
    // The magic goes in raw, with no length before it, unlike the texts that follow.
    w.WriteBytes(magic);
    w.WriteText(e.Descripcion);
    w.WriteI32(e.NumRegistros());
    e.Opciones.GuardarEnStream(w);
    w.WriteI32(e.NumVariables());
    // The list of variables precedes their definition records, so each name is in the file at
    // least twice. The fuzz test relies on this to patch the second one only, and ConNombre has to
    // change them all.
    for (int i = 0; i < e.NumVariables(); ++i) {
        w.WriteU8(static_cast<std::uint8_t>(e.Variable(i)->TipoVisual()));
        w.WriteText(e.NombreVariable(i));
        w.WriteText(e.Variable(i)->ValoresValidos());
    }
    e.Bases.GuardarEnStream(w);
    for (int i = 0; i < e.NumVariables(); ++i) e.Variable(i)->GuardarEnStream(w, true);
    e.Grupos.GuardarEnStream(w);
    // Present only when some record is locked. With BloqRegistros = {1} it holds the count 1, the
    // index 1, a zero and the condition text; with no locked record not even a zero count is
    // written.
    if (!e.Opciones.BloqRegistros.empty()) {
        w.WriteI32(static_cast<std::int32_t>(e.Opciones.BloqRegistros.size()));
        for (int r : e.Opciones.BloqRegistros) w.WriteI32(r);
        w.WriteI32(0);
        w.WriteText(e.Opciones.CondBloq);
    }
    // First length at which the file may stop: everything before the length-prefixed blocks.
    f.finesValidos.push_back(w.Size());
    // From here to the next valid end the blocks belong together: options, base extras, one data
    // block per variable and the groups extension. A file that stops between two of them is
    // refused.
    Bloque(w, Registro([&](ByteWriter& b) { e.Opciones.GuardarAmpliacion(b); }));
    Bloque(w, Registro([&](ByteWriter& b) { e.Bases.GuardarExtras(b); }));
    for (int i = 0; i < e.NumVariables(); ++i)
        Bloque(w, Registro([&](ByteWriter& b) { e.Variable(i)->GuardarDatosEnStream(b, true); }));
    // The groups extension, written as an empty block: a length of zero and no content.
    w.WriteI32(0);
    f.finesValidos.push_back(w.Size());
    // Code bases and their extras share one block, whereas for the ordinary bases only the extras
    // are in a block.
    Bloque(w, Registro([&](ByteWriter& b) {
               e.BasesCodigos.GuardarEnStream(b);
               e.BasesCodigos.GuardarExtras(b);
           }));
    f.finesValidos.push_back(w.Size());
    // One block for all the variables together, unlike the data above, where each variable has its
    // own.
    Bloque(w, Registro([&](ByteWriter& b) {
               for (int i = 0; i < e.NumVariables(); ++i) e.Variable(i)->GuardarAmpliacion(b);
           }));
    f.finesValidos.push_back(w.Size());
    f.bytes = w.Take();
    return f;
}

// A categorical variable with two records and a base, as the fixtures use.
void EstudioPequeno(TEstudi& e) {
    e.Descripcion = "Mínimo";
    // With no weight set, the save has nothing to correct in the options, so a fixture made before
    // saving still matches the saved bytes.
    e.Opciones.VarPon = -1;
    e.Opciones.Pon = false;
    ASSERT_EQ(e.CrearVariable("P1", 1), 0);
    e.AnadirRegistro(true);
    e.AnadirRegistro(true);
    e.EscribirValor(0, 0, "1");
    e.EscribirValor(1, 0, "2");
    ASSERT_TRUE(e.AnadirOCambiarBase("B1", "P1=1", false));
}

// Uses the same file name each time, so a second call overwrites the first file. Saving also
// changes e.NombreFichero, so checks on the name belong before this call.
void FicheroEstudioTest::GuardarYReabrir(TEstudi& e) {
    ASSERT_TRUE(GuardarEstudio(e, Ruta("reabierto.kcx"), true));
    TEstudi otra;
    ASSERT_TRUE(CargarEstudio(otra, Ruta("reabierto.kcx"), true, false));
    EsperarIguales(e, otra);
}

TEST_F(FicheroEstudioTest, WriterProducesTheFieldLayoutByteForByte) {
    // The first round has no variables and no records, which pins down the fixed fields alone; the
    // second adds one variable, two records and a base.
    for (bool conVariable : {false, true}) {
        SCOPED_TRACE(conVariable);
        TEstudi e;
        e.Opciones.VarPon = -1;
        if (conVariable) EstudioPequeno(e);
        // The expected bytes are taken before the save, so anything the save altered in the study
        // would show up as a difference.
        const std::string esperado = FicheroAMano(e, "KCX4.0").bytes;
        ASSERT_TRUE(GuardarEstudio(e, Ruta("fijo.kcx"), true));
        EXPECT_EQ(Leer(Ruta("fijo.kcx")), esperado);
    }
}

TEST_F(FicheroEstudioTest, HandWrittenFilesRead) {
    TEstudi vacio;
    // Same reason as in EstudioPequeno: a study with no variables has nothing to weight by.
    vacio.Opciones.VarPon = -1;
    vacio.Descripcion = "Sin variables";
    Escribir(Ruta("vacio.kcx"), FicheroAMano(vacio, "KCX4.0").bytes);
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("vacio.kcx"), true, true));
    EXPECT_EQ(leido.NumVariables(), 0);
    EXPECT_EQ(leido.Descripcion, "Sin variables");

    TEstudi fuente;
    EstudioPequeno(fuente);
    Escribir(Ruta("pequeno.kcx"), FicheroAMano(fuente, "KCX4.0").bytes);
    TEstudi e;
    // Goes through AbrirFichero, the entry that also reports a cause of failure, whereas the empty
    // study above uses CargarEstudio directly.
    ASSERT_TRUE(AbrirFichero(e, Ruta("pequeno.kcx"), true, true));
    ASSERT_EQ(e.NumVariables(), 1);
    EXPECT_EQ(e.NombreVariable(0), "P1");
    EXPECT_EQ(e.Variable(0)->TipoVisual(), 1);
    ASSERT_EQ(e.NumRegistros(), 2);
    EXPECT_EQ(e.LeerValor(0, 0), "1");
    EXPECT_EQ(e.LeerValor(1, 0), "2");
    EXPECT_EQ(e.NumRegistrosSeleccionados(), 2);
    ASSERT_EQ(e.NumBases(), 1);
    EXPECT_EQ(e.NombreBase(0), "B1");
    EXPECT_EQ(e.DefinicionBase(0), "P1=1");
    EXPECT_EQ(e.NombreFichero, Ruta("pequeno.kcx"));
    // The code comes from the file name, without folder or extension and in capitals:
    // "pequeno.kcx" gives "PEQUENO".
    EXPECT_EQ(e.Codigo, "PEQUENO");
    EXPECT_EQ(e.Opciones.FormatoFichero, 2);
    EXPECT_FALSE(e.Modificado);
    // Left to the end because saving replaces the file name checked above.
    GuardarYReabrir(leido);
    GuardarYReabrir(e);
}

TEST_F(FicheroEstudioTest, EveryVariableClassRoundTrips) {
    TEstudi e;
    Rellenar(e);
    // Saved without an extension on purpose: the check below expects ".kcx" to have been added and
    // the full name stored in the study.
    ASSERT_TRUE(GuardarEstudio(e, Ruta("todo"), true));
    EXPECT_EQ(e.NombreFichero, Ruta("todo.kcx"));
    EXPECT_FALSE(e.Modificado);
    EXPECT_EQ(Errores(), 0);

    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("todo.kcx"), true, true));
    EsperarIguales(e, leido);
    // The text has a character outside ASCII, so this also checks the conversion to the file's
    // encoding and back.
    EXPECT_EQ(leido.Variable(1)->Texto(), "Edad en años");
    EXPECT_EQ(leido.Variable(0)->EtiquetaCodigo(1), "Mujer");
    // The locked record stays out of nothing: every record is selected again.
    EXPECT_EQ(leido.NumRegistrosSeleccionados(), 3);

    // Saving what was read gives the same bytes.
    ASSERT_TRUE(GuardarEstudio(leido, Ruta("otra.kcx"), true));
    EXPECT_EQ(Leer(Ruta("otra.kcx")), Leer(Ruta("todo.kcx")));
}

TEST_F(FicheroEstudioTest, LoadedSynonymsAndFormulasWorkOnTheLoadedStudy) {
    TEstudi e;
    Rellenar(e);
    ASSERT_TRUE(GuardarEstudio(e, Ruta("enlaces.kcx"), true));
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("enlaces.kcx"), true, true));
    // Having the right kind number is not enough: the loaded variable must be a real synonym
    // object whose target is a variable of the loaded study.
    const auto* s = dynamic_cast<const TVariableSinonimo*>(leido.Variable(kSinonimo));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Destino(), leido.VariablePorIndice(0));
    EXPECT_EQ(leido.LeerValor(0, kSinonimo), "1");
    // EDAD is "17,5" in record 0 and the formula is EDAD*2, so the result is 35.
    EXPECT_EQ(leido.LeerValor(0, kExpresion), "35");
    // Both read the loaded study, not the one they were saved from.
    leido.EscribirValor(0, 1, "20");
    // SEXO is what the synonym points to, so its value must follow from "1" to "2". EDAD was just
    // set to 20, which makes the formula give 40.
    leido.EscribirValor(0, 0, "2");
    EXPECT_EQ(leido.LeerValor(0, kExpresion), "40");
    EXPECT_EQ(leido.LeerValor(0, kSinonimo), "2");
    // The source study keeps 17,5 and so still gives 35; 40 here would mean that both studies
    // share data.
    EXPECT_EQ(e.LeerValor(0, kExpresion), "35");
}

TEST_F(FicheroEstudioTest, WithoutDataOnlyDefinitionsTravel) {
    TEstudi e;
    Rellenar(e);
    // The false asks for definitions only, and the load below asks the same. Codes belong to the
    // definition, so SEXO keeps its two while the record count falls to 0.
    ASSERT_TRUE(GuardarEstudio(e, Ruta("defs.kcx"), false));
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("defs.kcx"), false, false));
    ASSERT_EQ(leido.NumVariables(), e.NumVariables());
    EXPECT_EQ(leido.NumRegistros(), 0);
    EXPECT_EQ(leido.Variable(0)->NumCodigos(), 2);
}

TEST_F(FicheroEstudioTest, ProgressIsShownAndEnded) {
    TEstudi e;
    Rellenar(e);
    ASSERT_TRUE(GuardarEstudio(e, Ruta("p.kcx"), true));
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("p.kcx"), true, true));
    std::vector<std::string> iniciados;
    int terminados = 0;
    // Counts starts and ends separately: two starts in order of use, and as many ends, so neither
    // operation leaves its progress display open.
    for (const ProgresoGrabado& p : shell_.Progreso()) {
        if (p.tipo == TipoProgreso::Iniciar) iniciados.push_back(p.texto);
        terminados += p.tipo == TipoProgreso::Terminar ? 1 : 0;
    }
    EXPECT_EQ(iniciados, (std::vector<std::string>{"Guardando estudio", "Cargando estudio"}));
    EXPECT_EQ(terminados, 2);
}

TEST_F(FicheroEstudioTest, TruncationAtEveryOffsetIsRefusedUnlessTheFileMayEndThere) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    // A locked record brings the optional lock block into the file, so the cuts also fall inside
    // that block.
    fuente.Opciones.BloqRegistros = {0};
    fuente.Opciones.CondBloq = "P1=2";
    const Fixture f = FicheroAMano(fuente, "KCX4.0");
    TEstudi e;
    // Unlike otro, this study lives through the whole loop and is the target of every refused
    // load. One that wrote to it before failing would be noticed at that very length.
    ASSERT_EQ(e.CrearVariable("PREVIA", 3), 0);
    e.Descripcion = "antes";
    // The upper bound is included, so the last round reads the complete file.
    for (std::size_t largo = 0; largo <= f.bytes.size(); ++largo) {
        Escribir(Ruta("corto.kcx"), f.bytes.substr(0, largo));
        const bool valido =
            std::find(f.finesValidos.begin(), f.finesValidos.end(), largo) != f.finesValidos.end();
        TEstudi otro;
        ASSERT_EQ(CargarEstudio(otro, Ruta("corto.kcx"), true, true), valido) << largo;
        if (valido) {
            EXPECT_EQ(otro.NumRegistros(), 2) << largo;
            EXPECT_EQ(otro.Opciones.BloqRegistros, std::vector<int>{0}) << largo;
            EXPECT_EQ(otro.Opciones.CondBloq, "P1=2") << largo;
            // A file cut at a valid end may lack whole blocks; what was read from it must still be
            // enough to save and load again.
            GuardarYReabrir(otro);
            continue;
        }
        std::size_t byte = kNingunByte;
        // The second load of the same bytes passes the position argument and goes into the study
        // that already has content.
        ASSERT_FALSE(CargarEstudio(e, Ruta("corto.kcx"), true, true, &byte)) << largo;
        // Where the read stopped, once the magic was there.
        if (largo < kLongitudMagic) {
            // Too short to hold a magic, so nothing was parsed and the position keeps its starting
            // value.
            EXPECT_EQ(byte, kNingunByte) << largo;
        } else {
            EXPECT_GE(byte, kLongitudMagic) << largo;
            EXPECT_LE(byte, largo) << largo;
        }
        // Fatal, so that one damaged load stops the loop and does not repeat the failure at every
        // later length.
        ASSERT_EQ(e.NumVariables(), 1) << largo;
        ASSERT_EQ(e.NombreVariable(0), "PREVIA") << largo;
        ASSERT_EQ(e.Descripcion, "antes") << largo;
    }
    // Refusal is told through the return value and the position; not one of these loads raised an
    // error notice.
    EXPECT_EQ(Errores(), 0);
}

TEST_F(FicheroEstudioTest, MagicChoosesTheReaderAndTheModeItsProduct) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    // The same body serves most cases, so only the magic and the program mode decide between
    // acceptance and refusal.
    const std::string cuerpo = FicheroAMano(fuente, "KCX4.0").bytes.substr(kLongitudMagic);
    using Causa = FalloApertura::Causa;
    // NoEsEstudio means that the magic was not one this mode takes; Danado means that the start
    // was recognised but the rest could not be read. The older format is expected under Danado.
    struct Caso {
        const char* nombre;
        std::string bytes;
        int modo;
        Causa causa;
    };
    const std::vector<Caso> casos = {
        {"this product", "KCX4.0" + cuerpo, 1, Causa::Ninguna},
        {"sibling's file here", "QTV4.0" + cuerpo, 1, Causa::NoEsEstudio},
        {"sibling's file there", "QTV4.0" + cuerpo, 0, Causa::Ninguna},
        {"this product's file there", "KCX4.0" + cuerpo, 0, Causa::NoEsEstudio},
        {"older format", std::string("\x06KCX1.0", 7) + cuerpo, 1, Causa::Danado},
        {"shorter than a magic", "KCX4", 1, Causa::NoEsEstudio},
        {"a text", "Hola, esto no es un estudio.\n", 1, Causa::NoEsEstudio},
        {"empty", "", 1, Causa::NoEsEstudio},
        {"cut after the magic", "KCX4.0" + cuerpo.substr(0, 3), 1, Causa::Danado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        espacio_.Get().ModoPrograma = c.modo;
        Escribir(Ruta("m.kcx"), c.bytes);
        TEstudi e;
        FalloApertura fallo;
        // The return value and the cause have to agree: true goes with Ninguna and false with any
        // other cause.
        EXPECT_EQ(AbrirFichero(e, Ruta("m.kcx"), true, true, &fallo), c.causa == Causa::Ninguna);
        EXPECT_EQ(fallo.causa, c.causa);
        // After a refusal the study is still empty; after success it holds the single variable P1.
        EXPECT_EQ(e.NumVariables(), c.causa == Causa::Ninguna ? 1 : 0);
        if (c.causa == Causa::Danado) {
            EXPECT_LE(fallo.byte, c.bytes.size());
        }
        // Runs in the mode of the case, so the save and the load use the same product's magic.
        if (c.causa == Causa::Ninguna) GuardarYReabrir(e);
    }
    TEstudi e;
    FalloApertura fallo;
    EXPECT_FALSE(AbrirFichero(e, Ruta("no-existe.kcx"), true, true, &fallo));
    EXPECT_EQ(fallo.causa, Causa::NoExiste);
    // The path is the test folder, which exists, so the cause differs from that of the missing
    // file above and carries the system's error number.
    EXPECT_FALSE(AbrirFichero(e, Ruta(""), true, true, &fallo));
    EXPECT_EQ(fallo.causa, Causa::NoLegible) << "a folder";
    EXPECT_EQ(fallo.error, EISDIR);
    EXPECT_EQ(Errores(), 0);
}

TEST_F(FicheroEstudioTest, DamagedLengthsAndCountsAreRefused) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    const std::string bueno = FicheroAMano(fuente, "KCX4.0").bytes;
    const std::size_t descripcion = kLongitudMagic;
    // Offsets follow the writing order: four bytes for the length of the description, seven for
    // its text and four for the record count lead to the options.
    const std::size_t opciones = descripcion + 4 + 7 + 4;  // "Mínimo" is 6 characters
    // The options' size is measured by writing them once, so this offset stays right when their
    // fields change.
    const std::size_t numVariables = opciones + Registro([&](ByteWriter& w) { fuente.Opciones.GuardarEnStream(w); }).size();
    struct Caso {
        const char* nombre;
        std::size_t offset;
        std::int32_t valor;
    };
    // The name length lies 5 bytes after the variable count: four for the count itself and one for
    // the kind of the first variable.
    const std::vector<Caso> casos = {
        {"negative description length", descripcion, -1},
        {"description past the end", descripcion, 0x7FFFFFFF},
        {"negative variable count", numVariables, -5},
        {"variable count past the end", numVariables, 100000000},
        {"negative name length", numVariables + 5, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string bytes = bueno;
        ByteWriter w;
        w.WriteI32(c.valor);
        // Overwrites four bytes with four, so later fields stay where they were and only this
        // value is wrong.
        bytes.replace(c.offset, 4, w.Bytes());
        Escribir(Ruta("d.kcx"), bytes);
        TEstudi e;
        std::size_t byte = kNingunByte;
        EXPECT_FALSE(CargarEstudio(e, Ruta("d.kcx"), true, true, &byte));
        EXPECT_EQ(e.NumVariables(), 0);
        // The read stops at the damaged field (a field of four bytes either side).
        EXPECT_LE(std::max(byte, c.offset) - std::min(byte, c.offset), 4u) << byte;
    }
}

TEST_F(FicheroEstudioTest, TypesWithoutAClassAreRefused) {
    // 0 and 17 lie outside the kinds used in kColumnas. The others do exist as kinds, but here
    // they are put on a file whose remaining bytes were written for a variable of kind 1.
    for (std::uint8_t tipo : {0, 2, 5, 12, 13, 14, 17}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        TEstudi fuente;
        EstudioPequeno(fuente);
        std::string bytes = FicheroAMano(fuente, "KCX4.0").bytes;
        // The list entry of P1: kind 1, the length 2 in four bytes with the low byte first, then
        // the name. The explicit size 7 is needed because the text contains zero bytes, at which a
        // plain literal would end.
        const std::size_t entrada = bytes.find(std::string("\x01\x02\0\0\0P1", 7));
        ASSERT_NE(entrada, std::string::npos);
        // Changes the kind in the list only; the definition record further on stays as it was.
        bytes[entrada] = static_cast<char>(tipo);
        Escribir(Ruta("t.kcx"), bytes);
        TEstudi e;
        EXPECT_FALSE(CargarEstudio(e, Ruta("t.kcx"), true, true));
    }
}

TEST_F(FicheroEstudioTest, EmptyOrNegativeTrailingBlocksAreSkipped) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    const Fixture f = FicheroAMano(fuente, "KCX4.0");
    // Keeps the part before the blocks and then adds four bare lengths in the order FicheroAMano
    // writes them. The file therefore ends after the groups extension, which is a valid end.
    std::string bytes = f.bytes.substr(0, f.finesValidos[0]);
    ByteWriter w;
    // A negative length here counts as an empty block, while the same value as the length of the
    // description is refused as damage.
    w.WriteI32(-1);                                   // options extension
    w.WriteI32(0);                                    // base extras
    w.WriteI32(-7);                                   // the variable's data record
    w.WriteI32(0);                                    // groups extension
    Escribir(Ruta("b.kcx"), bytes + w.Bytes());
    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("b.kcx"), true, true));
    EXPECT_EQ(e.NumRegistros(), 2);
    GuardarYReabrir(e);
}

// A base or code base held as text only stays so: opened and saved, the file
// is the same. A recording field size of 0 is filled in, except a multiple
// variable's.
TEST_F(FicheroEstudioTest, OpenedAndSavedAStudyKeepsItsBytes) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    ASSERT_TRUE(fuente.AnadirOCambiarBaseCodigos("C1", "P1=2", false));
    // Not zero, so the load has no size to fill in and the bytes can stay equal.
    fuente.Variable(0)->TamCampoGrabacion = 2;
    const std::string bytes = FicheroAMano(fuente, "KCX4.0").bytes;
    Escribir(Ruta("t.kcx"), bytes);
    TEstudi e;
    // Loaded with the last argument false: both bases come back as text, not compiled, and the
    // save has to write them from that text.
    ASSERT_TRUE(CargarEstudio(e, Ruta("t.kcx"), true, false));
    EXPECT_FALSE(e.BasePorIndice(0).Compilado());
    EXPECT_FALSE(e.BaseCodigosPorIndice(0).Compilado());
    ASSERT_TRUE(GuardarEstudio(e, Ruta("t2.kcx"), true));
    EXPECT_EQ(Leer(Ruta("t2.kcx")), bytes);

    TEstudi tamanos;
    ASSERT_EQ(tamanos.CrearVariable("P1", 1), 0);
    ASSERT_EQ(tamanos.CrearVariable("NOTA", 5), 1);
    ASSERT_EQ(tamanos.CrearVariable("MARCAS", 2), 2);
    tamanos.AnadirRegistro(true);
    tamanos.EscribirValor(0, 0, "12345");
    tamanos.EscribirValor(0, 1, "abc");
    tamanos.EscribirValor(0, 2, "1;2;3");
    // The zeros reach the file through FicheroAMano and not through the save, so the sizes checked
    // below come from the load.
    for (int v = 0; v < 3; ++v) tamanos.Variable(v)->TamCampoGrabacion = 0;
    Escribir(Ruta("z.kcx"), FicheroAMano(tamanos, "KCX4.0").bytes);
    TEstudi z;
    ASSERT_TRUE(CargarEstudio(z, Ruta("z.kcx"), true, false));
    EXPECT_EQ(z.Variable(0)->TamCampoGrabacion, AnchoCampo(z, 0));
    // Without this, the comparison above would also pass if both sides were 0.
    EXPECT_GT(z.Variable(0)->TamCampoGrabacion, 0);
    EXPECT_EQ(z.Variable(1)->TamCampoGrabacion, AnchoCampo(z, 1));
    EXPECT_EQ(z.Variable(2)->TamCampoGrabacion, 0);
}

// A file read through a pipe is held whole until the study is built; a
// file on disk gives its bytes back as the columns are built. Both reads of
// the same bytes, whole or damaged after some columns were built, give the
// same study or stop at the same byte.
TEST_F(FicheroEstudioTest, ReleasingTheFileAsColumnsAreBuiltReadsAsAWholeRead) {
    // Enough records for each column to cover several pages, which the size check below makes sure
    // of.
    constexpr int kRegistros = 30000;
    TEstudi fuente;
    for (int v = 0; v < 6; ++v) {
        // Even variables are categorical and odd ones numeric, so the file mixes columns of codes
        // with columns of numbers.
        const int i = fuente.CrearVariable("V" + std::to_string(v), v % 2 == 0 ? 1 : 3);
        ASSERT_EQ(i, v);
    }
    fuente.AnadirRegistros(kRegistros);
    for (int v = 0; v < 6; ++v) {
        std::vector<std::int32_t> codigos(kRegistros);
        std::vector<double> numeros(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            // Gives codes from 1 to 9; for variable 0, records 0, 1 and 2 get 1, 8 and 6.
            codigos[static_cast<std::size_t>(r)] = (r * 7 + v) % 9 + 1;
            numeros[static_cast<std::size_t>(r)] = (r % 1000) * 0.25 + v;
        }
        if (v % 2 == 0) {
            fuente.EscribirCodigos(v, 0, codigos);
        } else {
            fuente.EscribirNumeros(v, 0, numeros);
        }
    }
    ASSERT_TRUE(GuardarEstudio(fuente, Ruta("grande.kcx"), true));
    const std::string bueno = Leer(Ruta("grande.kcx"));
    ASSERT_GT(bueno.size(), 6U * 16384U) << "several pages a column";
    const auto parte = [&bueno](double f) { return static_cast<std::size_t>(static_cast<double>(bueno.size()) * f); };
    // Puts a huge value over four bytes without changing the file's size. The offset is only a
    // fraction of the file, so it may hit a length or plain data.
    const auto dano = [&bueno](std::size_t offset) {
        std::string b = bueno;
        ByteWriter w;
        w.WriteI32(0x7FFFFFF0);
        b.replace(offset, 4, w.Bytes());
        return b;
    };
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    const std::vector<Caso> casos = {
        {"whole", bueno},
        {"cut in the second half", bueno.substr(0, parte(0.6))},
        {"cut in the last column", bueno.substr(0, parte(0.95))},
        {"cut four bytes short", bueno.substr(0, bueno.size() - 4)},
        {"a length damaged late", dano(parte(0.7))},
        {"a length damaged near the end", dano(bueno.size() - 40)},
    };
    const std::string tubo = Ruta("tubo");
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escribir(Ruta("d.kcx"), c.bytes);
        TEstudi enDisco;
        std::size_t byteDisco = kNingunByte;
        // Reads the regular file first; the result, the stopping byte and the study are kept for
        // comparison with the pipe.
        const bool leidoDisco = CargarEstudio(enDisco, Ruta("d.kcx"), true, false, &byteDisco);
        // Opened for reading and writing, the pipe's writer never waits for the reader to open it.
        std::thread escritor([&tubo, &c] {
            const int fd = ::open(tubo.c_str(), O_RDWR);
            // A write to a pipe may take only part of the bytes, so the loop goes on from where
            // the last one stopped and gives up on an error.
            for (std::size_t hecho = 0; fd >= 0 && hecho < c.bytes.size();) {
                const ssize_t n = ::write(fd, c.bytes.data() + hecho, c.bytes.size() - hecho);
                if (n <= 0) break;
                hecho += static_cast<std::size_t>(n);
            }
            // The reader sees the end of the file only when no writing descriptor is left open, so
            // this close is what finishes its read.
            if (fd >= 0) ::close(fd);
        });
        TEstudi enTubo;
        std::size_t byteTubo = kNingunByte;
        const bool leidoTubo = CargarEstudio(enTubo, tubo, true, false, &byteTubo);
        // The thread refers to tubo and c, so it has to end before this round of the loop does.
        escritor.join();
        // Does not demand that a damaged file be refused, only that both ways of reading decide
        // alike. If neither refuses it, the saves below must be identical.
        EXPECT_EQ(leidoDisco, leidoTubo);
        EXPECT_EQ(byteDisco, byteTubo);
        if (!leidoDisco) {
            EXPECT_EQ(enDisco.NumVariables(), 0);
            continue;
        }
        ASSERT_TRUE(GuardarEstudio(enDisco, Ruta("disco.kcx"), true));
        ASSERT_TRUE(GuardarEstudio(enTubo, Ruta("tubo.kcx"), true));
        // Compared inside EXPECT_TRUE so that a failure does not print two large binary strings.
        EXPECT_TRUE(Leer(Ruta("disco.kcx")) == Leer(Ruta("tubo.kcx")));
        EXPECT_EQ(enDisco.NumRegistros(), kRegistros);
    }
}

// Found by fuzzing: each was accepted, or worse, before.
TEST_F(FicheroEstudioTest, FuzzReproducersAreRefusedAsDamage) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    ASSERT_EQ(fuente.CrearVariable("EDAD", 3), 1);
    fuente.EscribirValor(0, 1, "30");
    const std::string bueno = FicheroAMano(fuente, "KCX4.0").bytes;
    // The name inside the definition record, after the one of the list.
    const std::size_t lista = bueno.find("EDAD");
    // The search starts one byte after the first hit, so it finds the next copy of the name.
    const std::size_t registro = bueno.find("EDAD", lista + 1);
    ASSERT_NE(registro, std::string::npos);
    // The decimals: where two files that differ only in them differ.
    ASSERT_TRUE(fuente.Variable(1)->SetDecimales(7));
    const std::string otro = FicheroAMano(fuente, "KCX4.0").bytes;
    // Integers are stored low byte first, so the first byte that differs is the start of the
    // decimals field. bueno was taken before SetDecimales, so the cases patch the original file.
    std::size_t decimales = 0;
    while (bueno[decimales] == otro[decimales]) ++decimales;
    struct Caso {
        const char* nombre;
        std::size_t offset;
        std::string bytes;
    };
    const auto entero = [](std::int32_t n) {
        ByteWriter w;
        w.WriteI32(n);
        return w.Take();
    };
    const std::vector<Caso> casos = {
        {"a record naming an invalid name", registro, "ED D"},
        {"a record naming another variable", registro, "EDAX"},
        {"decimals of 100,000,000", decimales, entero(100000000)},
        {"decimals of 0x7FFFFFFF", decimales, entero(0x7FFFFFFF)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string bytes = bueno;
        // Replaces as many bytes as it inserts, so the file keeps its length and all other fields
        // their place.
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        Escribir(Ruta("f.kcx"), bytes);
        TEstudi e;
        EXPECT_FALSE(CargarEstudio(e, Ruta("f.kcx"), true, false));
        EXPECT_EQ(e.NumVariables(), 0);
    }
    // The unpatched file must load; otherwise the refusals above would prove nothing about the
    // patches.
    Escribir(Ruta("f.kcx"), bueno);
    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("f.kcx"), true, false));
    GuardarYReabrir(e);
}

TEST_F(FicheroEstudioTest, NamesExtensionsAndFolders) {
    struct Caso {
        const char* nombre;
        int modo;
        const char* fichero;
    };
    const std::vector<Caso> casos = {
        {"DATOS", 1, "DATOS.kcx"},
        {"DATOS", 0, "DATOS.qtv"},
        {"encuesta.dat", 1, "encuesta.dat"},
        {"nueva/sub/ESTUDIO", 1, "nueva/sub/ESTUDIO.kcx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        espacio_.Get().ModoPrograma = c.modo;
        TEstudi e;
        EstudioPequeno(e);
        ASSERT_TRUE(GuardarEstudio(e, Ruta(c.nombre), true));
        EXPECT_TRUE(fs::is_regular_file(Ruta(c.fichero)));
        EXPECT_EQ(e.NombreFichero, Ruta(c.fichero));
        // The mode decides the magic as well, whatever extension the file has.
        EXPECT_EQ(Leer(Ruta(c.fichero)).substr(0, 6), c.modo == 1 ? "KCX4.0" : "QTV4.0");
    }
}

TEST_F(FicheroEstudioTest, AutosaveNameIsWrittenAsItStands) {
    const fs::path antes = fs::current_path();
    // The autosave name is relative, so the process has to stand in the test folder for the file
    // to land there.
    fs::current_path(carpeta_);
    TEstudi e;
    EstudioPequeno(e);
    e.NombreFichero = "/datos/encuesta.kcx";
    const bool ok = GuardarEstudio(e, "~tmp", true);
    // Goes back before any check, because a fatal failure would otherwise leave later tests in a
    // folder that TearDown deletes.
    fs::current_path(antes);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(fs::is_regular_file(Ruta("~tmp")));
    // An ordinary save puts its path in the study; this one must leave the user's own file name
    // alone.
    EXPECT_EQ(e.NombreFichero, "/datos/encuesta.kcx");
    EXPECT_FALSE(e.Modificado);
}

TEST_F(FicheroEstudioTest, TableLibraryExtensionAsksFirst) {
    TEstudi e;
    EstudioPequeno(e);
    e.Modificado = true;
    // The answer has to be queued before the save, which asks its question during the call.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(GuardarEstudio(e, Ruta("ventas.tab"), true));
    EXPECT_FALSE(fs::exists(Ruta("ventas.tab")));
    // A declined question leaves the study unsaved, so it must still count as modified.
    EXPECT_TRUE(e.Modificado);
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Pregunta);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Advertencia");
    EXPECT_EQ(shell_.Avisos()[0].texto, "Se va a guardar con extensión de librería de tablas.\r¿ Desea continuar ?");

    shell_.AgregarRespuesta(kRespuestaSi);
    // The extension in capitals, this time with a yes queued, must end in a written file of
    // exactly that name.
    EXPECT_TRUE(GuardarEstudio(e, Ruta("ventas.TAB"), true));
    EXPECT_TRUE(fs::exists(Ruta("ventas.TAB")));
    EXPECT_EQ(Errores(), 0);
}

TEST_F(FicheroEstudioTest, ReadOnlyFolderKeepsTheOldFile) {
    TEstudi e;
    EstudioPequeno(e);
    // The save itself creates the "ro" folder, and does so while it can still be written to.
    ASSERT_TRUE(GuardarEstudio(e, Ruta("ro/e.kcx"), true));
    const std::string viejo = Leer(Ruta("ro/e.kcx"));
    // Reading and entering stay allowed, so the old file can be compared later, but no entry can
    // be created or replaced in the folder.
    fs::permissions(Ruta("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    // An administrator passes permission bits, so the save would succeed and the test would show
    // nothing. The folder is unlocked before skipping so that TearDown can empty it.
    if (access(Ruta("ro").c_str(), W_OK) == 0) {
        fs::permissions(Ruta("ro"), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write to a read-only folder";
    }
    e.Modificado = true;
    // Makes the new content differ from the old, so a file that had been overwritten would not
    // equal viejo.
    e.Descripcion = "cambiada";
    EXPECT_FALSE(GuardarEstudio(e, Ruta("ro/e.kcx"), true));
    // Unlocked before the fatal check below, which could otherwise end the test with a folder that
    // cannot be removed.
    fs::permissions(Ruta("ro"), fs::perms::owner_all);
    ASSERT_EQ(Errores(), 1);
    EXPECT_EQ(shell_.Avisos().back().titulo, "Guardar");
    EXPECT_EQ(shell_.Avisos().back().texto, "Error al guardar las propiedades del estudio");
    EXPECT_EQ(Leer(Ruta("ro/e.kcx")), viejo);
    EXPECT_TRUE(e.Modificado);
}

// A write that fails part-way (the file size limit, which binds every user).
TEST_F(FicheroEstudioTest, FailedWriteKeepsTheOldFileAndReportsOnce) {
    TEstudi e;
    EstudioPequeno(e);
    ASSERT_TRUE(GuardarEstudio(e, Ruta("e.kcx"), true));
    const std::string viejo = Leer(Ruta("e.kcx"));
    // The file must be clearly larger than the 100 bytes allowed below, or the write would not
    // fail.
    ASSERT_GT(viejo.size(), 200U);
    e.Modificado = true;
    e.NombreFichero = "antes.kcx";
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write return an error that the save can report.
    auto* senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    rlimit corto = limite;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // limit again.
    corto.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    // The result is kept and checked later: the limit holds for the whole process, so it is lifted
    // before anything else is written.
    const bool ok = GuardarEstudio(e, Ruta("e.kcx"), true);
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Errores(), 1);
    EXPECT_EQ(shell_.Avisos().back().texto,
              "Error al guardar las propiedades del estudio\r" + Ruta("e.kcx") + "\rEl archivo es demasiado grande.");
    EXPECT_EQ(Leer(Ruta("e.kcx")), viejo);
    // A failed save must not take over the new path, nor clear the modified mark set above.
    EXPECT_EQ(e.NombreFichero, "antes.kcx");
    EXPECT_TRUE(e.Modificado);
    // Counts regular files only, so the config folder does not matter. One file means that no
    // partly written temporary was left beside e.kcx.
    std::size_t ficheros = 0;
    for (const auto& entrada : fs::directory_iterator(carpeta_)) ficheros += entrada.is_regular_file() ? 1 : 0;
    EXPECT_EQ(ficheros, 1U);
}

TEST_F(FicheroEstudioTest, WeightMustNameAWeightingVariable) {
    struct Caso {
        const char* nombre;
        int varPon;
        int esperado;
    };
    // SEXO 0 categorical, EDAD 1 numeric, NIVEL 2 ordinal, ACTIVO 3 logical, ORDEN 4, AZAR 5.
    const std::vector<Caso> casos = {
        {"numeric", 1, 1}, {"ordinal", 2, 2}, {"order", 4, 4},      {"random", 5, 5},
        {"categorical", 0, -1}, {"logical", 3, -1}, {"past the end", 6, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TEstudi e;
        Rellenar(e);
        e.Opciones.VarPon = c.varPon;
        e.Opciones.Pon = true;
        ASSERT_TRUE(GuardarEstudio(e, Ruta("w.kcx"), true));
        // The save corrects the study in memory as well as the file, and the weighting switch goes
        // off together with the index.
        EXPECT_EQ(e.Opciones.VarPon, c.esperado);
        EXPECT_EQ(e.Opciones.Pon, c.esperado >= 0);
        TEstudi leido;
        ASSERT_TRUE(CargarEstudio(leido, Ruta("w.kcx"), true, false));
        EXPECT_EQ(leido.Opciones.VarPon, c.esperado);
        EXPECT_EQ(leido.Opciones.Pon, c.esperado >= 0);
    }
}

TEST_F(FicheroEstudioTest, WeightCheckOnLoadMendsAStoredIndex) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    fuente.Opciones.VarPon = 0;  // the categorical P1
    fuente.Opciones.Pon = true;
    // Written by hand because the save would already have replaced the index; this way the wrong
    // weight really reaches the load.
    Escribir(Ruta("w.kcx"), FicheroAMano(fuente, "KCX4.0").bytes);
    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("w.kcx"), true, false));
    EXPECT_EQ(e.Opciones.VarPon, -1);
    EXPECT_FALSE(e.Opciones.Pon);
}

// Every occurrence of a name in the bytes, for another of the same length.
std::string ConNombre(std::string bytes, const std::string& de, const std::string& a) {
    // Names are stored after their length, so a replacement of another size would damage the file
    // and not just rename the variable.
    EXPECT_EQ(de.size(), a.size());
    // Continues after the inserted text, so a replacement that contains the searched name is not
    // matched again.
    for (std::size_t i = bytes.find(de); i != std::string::npos; i = bytes.find(de, i + a.size()))
        bytes.replace(i, de.size(), a);
    return bytes;
}

// Names that the formula language cannot read (the weight's own name among
// them) get free names it reads; the data stay, the user hears of it, and the
// weight rule still applies.
TEST_F(FicheroEstudioTest, NamesTheFormulasCannotReadAreChangedOnOpening) {
    TEstudi fuente;
    fuente.Opciones.VarPon = -1;
    fuente.Opciones.Pon = false;
    ASSERT_EQ(fuente.CrearVariable("PONDERACION", 1), 0);
    // Placeholder of the same length as the name patched in below. The study is built with plain
    // letters, and the accented byte enters only through the bytes.
    ASSERT_EQ(fuente.CrearVariable("PONDERACIOX", 3), 1);
    ASSERT_EQ(fuente.CrearVariable("EDADXAXOS", 3), 2);
    for (int r = 0; r < 2; ++r) {
        fuente.AnadirRegistro(true);
        fuente.EscribirValor(r, 0, std::to_string(r + 1));
        fuente.EscribirValor(r, 1, r == 0 ? "1,5" : "0,5");
        fuente.EscribirValor(r, 2, std::to_string(30 + r));
    }
    // The file holds one byte per character, so \xD3 stands for the accented letter. Both copies
    // of the name change, since a definition record that names something other than the list is
    // refused.
    std::string bytes = ConNombre(FicheroAMano(fuente, "KCX4.0").bytes, "PONDERACIOX", "PONDERACI\xD3N");
    bytes = ConNombre(bytes, "EDADXAXOS", "EDAD A\xD1OS");
    Escribir(Ruta("pon.kcx"), bytes);

    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("pon.kcx"), true, false));
    ASSERT_EQ(e.NumVariables(), 3);
    EXPECT_EQ(e.NombreVariable(0), "PONDERACION");
    // Dropping the accent would give PONDERACION, which variable 0 already has, so a suffix is
    // added. In the other name only the space is replaced, and the Ñ stays.
    EXPECT_EQ(e.NombreVariable(1), "PONDERACION_1");
    EXPECT_EQ(e.NombreVariable(2), "EDAD_AÑOS");
    // The source had no weight, yet the opened study weights by variable 1: the renamed numeric
    // variable is taken and the categorical PONDERACION is not.
    EXPECT_TRUE(e.Opciones.Pon);
    EXPECT_EQ(e.Opciones.VarPon, 1);
    ASSERT_EQ(e.NumRegistros(), 2);
    EXPECT_EQ(e.LeerValor(0, 1), "1,5");
    EXPECT_EQ(e.LeerValor(1, 2), "31");
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Cargar estudio");
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Estos nombres de variable no se pueden usar en fórmulas y se han cambiado:"
              "\rPONDERACIÓN -> PONDERACION_1\rEDAD AÑOS -> EDAD_AÑOS");

    // Saved and opened again: the new names stand, and nothing more is said.
    GuardarYReabrir(e);
    // The shell keeps its notices for the whole test, so a count still at 1 shows that neither the
    // save nor the second load spoke.
    EXPECT_EQ(shell_.Avisos().size(), 1U);
}

// An operator word before "$" keeps a name unreadable whatever suffix it
// takes: the study still opens, at once, with names the formulas read.
TEST_F(FicheroEstudioTest, NamesStartingWithAnOperatorWordAndDollarOpenRenamed) {
    // A local that lasts until the test ends, so the limit covers the load and the checks after
    // it.
    LimiteTiempo limite(20);
    TEstudi fuente;
    for (const char* nombre : {"YXBD", "NOXB", "OXB", "YX"}) ASSERT_GE(fuente.CrearVariable(nombre, 3), 0);
    fuente.AnadirRegistro(true);
    fuente.EscribirValor(0, 0, "7");
    std::string bytes = FicheroAMano(fuente, "KCX4.0").bytes;
    // Each pair swaps an X for "$" at the same place, so names that contain one another, such as
    // OXB inside NOXB, come out right in any order.
    for (const auto& [de, a] : {std::pair{"YXBD", "Y$BD"}, {"NOXB", "NO$B"}, {"OXB", "O$B"}, {"YX", "Y$"}})
        bytes = ConNombre(bytes, de, a);
    Escribir(Ruta("dolar.kcx"), bytes);

    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("dolar.kcx"), true, false));
    ASSERT_EQ(e.NumVariables(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(TVariable::NombreValido(e.NombreVariable(i))) << e.NombreVariable(i);
    // The "$" is dropped and a V put in front, as in Y$BD to VYBD; a suffix alone would leave the
    // unreadable start in place.
    EXPECT_EQ(e.NombreVariable(0), "VYBD");
    EXPECT_EQ(e.LeerValor(0, 0), "7");
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Estos nombres de variable no se pueden usar en fórmulas y se han cambiado:"
              "\rY$BD -> VYBD\rNO$B -> VNOB\rO$B -> VOB\rY$ -> VY");
}

TEST_F(FicheroEstudioTest, StoredConditionsTakeTheReadersDecimalSign) {
    TEstudi fuente;
    EstudioPequeno(fuente);
    // Has the same digits and comma in two roles: a number, which must be converted, and a quoted
    // text, which must not.
    ASSERT_TRUE(fuente.AnadirOCambiarBase("B2", "P1>17,5 Y P1<>\"1,5\"", false));
    fuente.Opciones.SepDecimal = ',';
    ASSERT_TRUE(GuardarEstudio(fuente, Ruta("sep.kcx"), true));
    // Changed between saving and loading, so the file carries the comma while the reader works
    // with a point.
    espacio_.Get().Regional.decimal = '.';
    TEstudi e;
    ASSERT_TRUE(CargarEstudio(e, Ruta("sep.kcx"), true, false));
    EXPECT_EQ(e.DefinicionBase(1), "P1>17.5 Y P1<>\"1,5\"");
    EXPECT_EQ(e.Opciones.SepDecimal, '.');
}

// Works on plain strings, so it uses no fixture. The cases cover signs before a number, quoted
// text, points inside function names, ranges joined by "_" and names with other characters.
TEST(AjustarSeparadorDecimalTest, OnlyNumberTokensChange) {
    struct Caso {
        const char* texto;
        char anterior;
        char nuevo;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"EDAD>17,5", ',', '.', "EDAD>17.5"},
        {"EDAD>17.5", '.', ',', "EDAD>17,5"},
        {"EDAD>-17,5 O EDAD<2,25", ',', '.', "EDAD>-17.5 O EDAD<2.25"},
        {"P=\"A,B\" Y X>1,5", ',', '.', "P=\"A,B\" Y X>1.5"},
        {"COND.MEDIA(EDAD)>2.5", '.', ',', "COND.MEDIA(EDAD)>2,5"},
        {"EDAD=1.5_3.5", '.', ',', "EDAD=1,5_3,5"},
        {"AÑO>1,5", ',', '.', "AÑO>1.5"},
        {"$EDAD_1>17,5", ',', '.', "$EDAD_1>17.5"},
    };
    for (const Caso& c : casos) {
        std::string t = c.texto;
        // The function edits the text in place and returns whether anything changed.
        EXPECT_TRUE(AjustarSeparadorDecimal(t, c.anterior, c.nuevo)) << c.texto;
        EXPECT_EQ(t, c.esperado) << c.texto;
    }
    // None of these contains the old sign, so the result is false and the text stays as it was,
    // including the commas that separate arguments.
    for (const char* igual : {"X", "EDAD>17", "P=\"1,5\"", "F(1,2)"}) {
        std::string t = igual;
        EXPECT_FALSE(AjustarSeparadorDecimal(t, '.', ',')) << igual;
        EXPECT_EQ(t, igual);
    }
}

TEST_F(FicheroEstudioTest, CharactersTheFileCannotHoldAreReported) {
    TEstudi e;
    EstudioPequeno(e);
    e.Descripcion = "Encuesta 日本";
    ASSERT_TRUE(GuardarEstudio(e, Ruta("u.kcx"), true));
    // The save succeeds all the same; the loss is told once, as information and not as an error.
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Informacion);
    EXPECT_NE(shell_.Avisos()[0].texto.find("las propiedades del estudio"), std::string::npos);
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Ruta("u.kcx"), true, false));
    // One question mark for each character that does not fit, not for each of its bytes.
    EXPECT_EQ(leido.Descripcion, "Encuesta ??");
}

TEST_F(FicheroEstudioTest, StudyCopyTakesEverythingAndIsModified) {
    TEstudi origen;
    Rellenar(origen);
    origen.NombreFichero = "/datos/origen.kcx";
    TEstudi destino;
    // Gives the target content of its own, which the copy has to replace and not add to.
    ASSERT_GE(destino.CrearVariable("VIEJA", 3), 0);
    ASSERT_TRUE(CopiarDeEstudio(destino, origen));
    EsperarIguales(origen, destino);
    EXPECT_EQ(destino.NombreFichero, "/datos/origen.kcx");
    // A copy counts as unsaved work even though it takes over the source's file name.
    EXPECT_TRUE(destino.Modificado);
    EXPECT_EQ(destino.NumRegistrosSeleccionados(), 3);
}

TEST_F(FicheroEstudioTest, DamagedImageLeavesTheTargetAlone) {
    TEstudi origen;
    Rellenar(origen);
    ByteWriter w;
    ASSERT_TRUE(GuardarEstudioEnStream(origen, w, true));
    const std::string imagen = w.Bytes();
    TEstudi destino;
    ASSERT_GE(destino.CrearVariable("VIEJA", 3), 0);
    // Cuts at nothing, inside the first bytes, at the middle and one byte before the end, so a
    // failure found only at the last byte must also leave the target untouched.
    for (std::size_t largo : {std::size_t{0}, std::size_t{5}, imagen.size() / 2, imagen.size() - 1}) {
        EXPECT_FALSE(LeerEstudioDeStream(destino, std::string_view(imagen).substr(0, largo), true)) << largo;
        ASSERT_EQ(destino.NumVariables(), 1);
        EXPECT_EQ(destino.NombreVariable(0), "VIEJA");
    }
    // The target that refused the cut images takes the whole one, and its old variable is
    // replaced. Unlike the study copy, this leaves it unmodified.
    EXPECT_TRUE(LeerEstudioDeStream(destino, imagen, true));
    EXPECT_EQ(destino.NumVariables(), origen.NumVariables());
    EXPECT_FALSE(destino.Modificado);
}

}  // namespace
