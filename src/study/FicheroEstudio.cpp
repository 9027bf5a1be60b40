// Writing the study file and the in-memory image.
#include "study/FicheroEstudio.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// Stages of a save, each with the text its error box names.
enum Etapa : int { kPropiedades, kListaVariables, kBases, kVariable, kGrupos, kBloqueados, kNuevas, kCierre };

// An Etapa value is the index here, so the order and the eight entries must follow the enum:
// kBases is 2 and gives "las bases". The texts end up in message boxes. kCierre has no text
// because it is entered only to close the stage before it.
constexpr std::array<const char*, 8> kTextosEtapa = {
    "las propiedades del estudio", "la lista de variables", "las bases", "La variable",
    "grupos de variables", "registros bloqueados", "las nuevas propiedades", ""};

// Where a save is, and which stages turned characters into "?".
class Etapas {
public:
    explicit Etapas(const ByteWriter& w) : w_(w) {}

    // The stage being left is closed before etapa_ and variable_ change, so its lost characters
    // are listed under its own name. Leaving out the variable clears the previous one.
    void Entrar(Etapa etapa, const std::string& variable = {}) {
        Cerrar();
        etapa_ = etapa;
        variable_ = variable;
    }
    // Notes the current stage when its writes lost characters.
    void Cerrar() {
        // The writer keeps a running total, so a stage lost characters when the total rose since
        // the last close: 2 before and 5 now lists the stage once. Updating perdidos_ makes a
        // second close without writes add nothing.
        if (w_.LostCharacters() > perdidos_) conPerdidas_.push_back(Texto());
        perdidos_ = w_.LostCharacters();
    }
    std::string Texto() const {
        std::string t = kTextosEtapa[static_cast<std::size_t>(etapa_)];
        if (etapa_ == kVariable) t += " " + variable_;
        return t;
    }
    const std::vector<std::string>& ConPerdidas() const { return conPerdidas_; }

private:
    // Held by reference: the writer must outlive this object.
    const ByteWriter& w_;
    Etapa etapa_ = kPropiedades;
    std::string variable_;
    std::size_t perdidos_ = 0;
    std::vector<std::string> conPerdidas_;
};

// The reader creates the variables from this list, then checks each definition record against the
// name at the same position. Names and order must therefore match the definitions written later.
void EscribirListaVariables(const TEstudi& e, ByteWriter& w) {
    w.WriteI32(e.NumVariables());
    for (int i = 0; i < e.NumVariables(); ++i) {
        const TVariable& v = *e.Variable(i);
        w.WriteU8(static_cast<std::uint8_t>(v.TipoVisual()));
        w.WriteText(v.Nombre());
        w.WriteText(v.ValoresValidos());
    }
}

void EscribirBloqueados(const TPropietats& p, ByteWriter& w) {
    w.WriteI32(static_cast<std::int32_t>(p.BloqRegistros.size()));
    for (int r : p.BloqRegistros) w.WriteI32(r);
    w.WriteI32(static_cast<std::int32_t>(p.BloqRegistrosCond.size()));
    for (int r : p.BloqRegistrosCond) w.WriteI32(r);
    w.WriteText(p.CondBloq);
}

// Fields 5 to 10, shared by the file and the image. Progress steps are given
// only when asked for.
bool EscribirSeccionPrincipal(TEstudi& e, ByteWriter& w, bool conDatos, Etapas& etapas, bool progreso) {
    etapas.Entrar(kListaVariables);
    EscribirListaVariables(e, w);
    etapas.Entrar(kBases);
    e.Bases.GuardarEnStream(w);
    for (int i = 0; i < e.NumVariables(); ++i) {
        TVariable& v = *e.Variable(i);
        etapas.Entrar(kVariable, v.Nombre());
        // Stopping here leaves kVariable and this name as the current stage, which is what the
        // error box then shows.
        if (!v.GuardarEnStream(w, conDatos)) return false;
        if (progreso && i % 5 == 0) TformBarPro::Avanzar();
    }
    etapas.Entrar(kGrupos);
    e.Grupos.GuardarEnStream(w);
    etapas.Entrar(kBloqueados);
    // Nothing in the file marks this part as absent. The reader decides by HayBloqueos from the
    // options record, so that value and this test must agree.
    if (!e.Opciones.BloqRegistros.empty()) EscribirBloqueados(e.Opciones, w);
    return true;
}

// Closes a block; false when it grew past what its int32 size can say.
bool CerrarBloque(ByteWriter& w, std::size_t marca) {
    // The 4 is the size field itself, which the stored size does not count: a mark at 100 and a
    // writer size of 350 make a block of 246 bytes. An oversized block is left open, and the
    // caller must give up the save.
    if (w.Size() - marca - 4 > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    w.EndBlock(marca);
    return true;
}

// Fields 11 to 16.
bool EscribirBloquesFinales(TEstudi& e, ByteWriter& w, bool conDatos) {
    std::size_t marca = w.BeginBlock();
    e.Opciones.GuardarAmpliacion(w);
    bool ok = CerrarBloque(w, marca);
    marca = w.BeginBlock();
    e.Bases.GuardarExtras(w);
    // After a failure some writes still run, but ok stays false, so the file is never committed.
    ok = ok && CerrarBloque(w, marca);
    // Each variable gets its own block, in study order, because the reader takes exactly one per
    // variable.
    for (int i = 0; ok && i < e.NumVariables(); ++i) {
        marca = w.BeginBlock();
        ok = e.Variable(i)->GuardarDatosEnStream(w, conDatos) && CerrarBloque(w, marca);
    }
    // Field 14 is an empty block. The reader still expects its four bytes and skips them, so
    // dropping this line would shift the blocks that follow.
    w.WriteI32(0);
    marca = w.BeginBlock();
    e.BasesCodigos.GuardarEnStream(w);
    e.BasesCodigos.GuardarExtras(w);
    ok = ok && CerrarBloque(w, marca);
    // Here all variables share one block, so the reader depends on their order alone to tell the
    // records apart.
    marca = w.BeginBlock();
    for (int i = 0; ok && i < e.NumVariables(); ++i) ok = e.Variable(i)->GuardarAmpliacion(w);
    return ok && CerrarBloque(w, marca);
}

void EscribirCabecera(TEstudi& e, ByteWriter& w) {
    w.WriteBytes(MagicEstudio());
    w.WriteText(e.Descripcion);
    w.WriteI32(e.NumRegistros());
    // Must run before the options are written, so that the record does not carry a weight index
    // pointing to an unsuitable variable.
    ComprobarPonderacion(e);
    e.Opciones.GuardarEnStream(w);
}

// The whole file; false at the stage that failed.
bool ConstruirFichero(TEstudi& e, ByteWriter& w, bool conDatos, Etapas& etapas) {
    // Synonyms store their target's index in the study they belong to.
    EstudioMostrado mostrado(e);
    // An exception becomes a plain false, and etapas still holds the stage where it was thrown.
    try {
        EscribirCabecera(e, w);
        TformBarPro::Iniciar("Guardando estudio", e.NumVariables() / 5);
        if (!EscribirSeccionPrincipal(e, w, conDatos, etapas, true)) return false;
        etapas.Entrar(kNuevas);
        if (!EscribirBloquesFinales(e, w, conDatos)) return false;
        etapas.Cerrar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SinExtension(const std::string& nombre) { return std::filesystem::path(nombre).extension().empty(); }

// The folder part is created when missing; a bare name creates the last
// folder of the settings (or the current one) instead.
void CrearCarpeta(const std::string& nombre) {
    // A bare name such as "enc.qtv" has an empty parent path and falls through to the settings'
    // folder.
    std::string carpeta = std::filesystem::path(nombre).parent_path().string();
    if (carpeta.empty()) carpeta = LeerIniCadena("Internes", "UltimDir");
    if (!carpeta.empty() && !files::DirectoryExists(carpeta)) files::MakeDirectories(carpeta);
}

bool ConfirmarLibreriaTablas(const std::string& nombre) {
    const std::string ext = cp1252::Upper(std::filesystem::path(nombre).extension().string());
    if (ext != ".TAB") return true;
    return Preguntar("Se va a guardar con extensión de librería de tablas.\r¿ Desea continuar ?", "Advertencia") !=
           kRespuestaNo;
}

// The stage, the file and, when the system gave one, its reason; the old
// file stays as it was.
void AvisarFalloGuardar(const std::string& etapa, const std::string& nombre, int error) {
    std::string texto = "Error al guardar " + etapa + "\r" + nombre;
    if (error != 0) texto += "\r" + files::MotivoError(error);
    MostrarError(texto, "Guardar");
}

}  // namespace

void AvisarPerdidas(const std::vector<std::string>& etapas) {
    if (etapas.empty()) return;
    std::string texto = "Algunos caracteres no admitidos se guardaron como \"?\" en:";
    for (const std::string& e : etapas) texto += "\r" + e;
    MostrarMensaje(texto, "Guardar");
}

int CrearVariableLeida(TEstudi& e, const std::string& nombre, int tipo, std::vector<NombreCambiado>& cambiados) {
    std::string legible;
    const bool cambia = e.NombreLegible(nombre, legible);
    const int indice = e.CrearVariable(legible, tipo);
    // The new name is read back from the study, so the notice shows the name the variable really
    // has.
    if (cambia && indice >= 0) cambiados.push_back({nombre, e.NombreVariable(indice)});
    return indice;
}

void AvisarNombresCambiados(const std::vector<NombreCambiado>& cambiados) {
    if (cambiados.empty()) return;
    std::string texto = "Estos nombres de variable no se pueden usar en fórmulas y se han cambiado:";
    for (const NombreCambiado& c : cambiados) texto += "\r" + c.leido + " -> " + c.nuevo;
    MostrarMensaje(texto, "Cargar estudio");
}

// The readers compare against this same function, so a file written in one program mode is refused
// in the other.
std::string MagicEstudio() { return CurrentWorkspace().ModoPrograma == 1 ? kMagicEstudioKcx : kMagicEstudioQtv; }

void ComprobarPonderacion(TEstudi& e) {
    if (e.Opciones.VarPon < 0) {
        e.Opciones.VarPon = -1;
        return;
    }
    const TVariable* v = e.Variable(e.Opciones.VarPon);
    // An index with no variable gives type -1, which matches none of the accepted types and so
    // resets the weight.
    const int tipo = v ? v->TipoDato() : -1;
    if (tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10 || tipo == 13) return;
    e.Opciones.VarPon = -1;
    e.Opciones.Pon = false;
}

bool GuardarEstudio(TEstudi& e, const std::string& nombreDado, bool conDatos) {
    std::string nombre = nombreDado;
    // Any extension counts: "datos.v2" keeps its name, while "datos" becomes "datos.kcx" or
    // "datos.qtv".
    if (nombre != kNombreAutoguardado && SinExtension(nombre))
        nombre += CurrentWorkspace().ModoPrograma == 1 ? ".kcx" : ".qtv";
    CrearCarpeta(nombre);
    if (!ConfirmarLibreriaTablas(nombre)) return false;

    // Streamed to a temporary file that replaces the old one only when complete.
    files::AtomicFileWriter fichero(nombre);
    ByteWriter w(&fichero);
    Etapas etapas(w);
    bool ok = ConstruirFichero(e, w, conDatos, etapas);
    if (ok) {
        // Closes the last stage, and makes a failed flush or commit be reported under the study's
        // properties.
        etapas.Entrar(kPropiedades);
        // Buffered bytes must reach the temporary file before it replaces the old one; a failed
        // flush skips the commit.
        ok = w.Flush() && fichero.Commit();
    }
    TformBarPro::Terminar();
    if (!ok) {
        AvisarFalloGuardar(etapas.Texto(), nombre, fichero.ErrorNumber());
        return false;
    }
    etapas.Entrar(kCierre);
    // The study's state changes only after the commit, so a failed save leaves the flag and file
    // name alone.
    e.Modificado = false;
    if (nombre != kNombreAutoguardado) e.NombreFichero = nombre;
    e.Opciones.FormatoFichero = 2;
    AvisarPerdidas(etapas.ConPerdidas());
    return true;
}

bool GuardarEstudioEnStream(TEstudi& e, ByteWriter& w, bool conDatos) {
    EstudioMostrado mostrado(e);
    try {
        w.WriteBytes(MagicEstudio());
        w.WriteText(e.NombreFichero);
        w.WriteText(e.Descripcion);
        w.WriteI32(e.NumRegistros());
        e.Opciones.GuardarEnStream(w);
        // Built only because the shared section needs it: the image reports no stage and no lost
        // characters.
        Etapas etapas(w);
        return EscribirSeccionPrincipal(e, w, conDatos, etapas, false);
    } catch (const std::exception&) {
        return false;
    }
}
