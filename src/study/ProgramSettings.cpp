/*
 * Keeps the program settings in memory-cached stores and answers reads and writes by section and
 * key. One shared ProgramSettings object holds the current key, the folder overrides and the open
 * stores; every public function takes its mutex, directly or through another, and the helpers here
 * rely on it being held. A call resolves its key with Abrir into a Destino, then reads the store's
 * data or changes it through Update. Each key has an INI store and a companion ".secret" store,
 * and EsSecreto chooses between them for single values. Writing the defaults also switches the
 * current key, which later reads and writes by section then use.
 */
#include "study/ProgramSettings.h"

#include "platform/Cp1252.h"
#include "platform/SettingsStore.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace {

using settings::Content;
using settings::SettingsStore;
using settings::Value;
using settings::ValueKind;

const char kClaveInicial[] = "\\Software\\Vurn\\Quorva Celvane 6.0";

// The defaults in the order they are written; the program folder and the dates
// are filled in when written.
const char kValoresPorDefecto[] = R"ini([Internes]
reg=1
Versio="6.0"
UltimDir=""
Fitxer1=""
Fitxer2=""
Fitxer3=""
Fitxer4=""
Fitxer5=""
Fitxer6=""
Fitxer7=""
Fitxer8=""
Fitxer9=""
posApegadaBarra="0"
DirInst=""
lang="es"
[TabIAna]
NoIncCer=0
ConPun=0
EstBasMit=1
EstBasDes=1
EstBasBas=0
MulMitMen=0
MulBasMen=0
MulPerBR=0
VarNoCod=1
VarNoCodFre=0
VarNoCodEst=1
BCNsForaBas=0
BCNcForaBas=0
BCGuioForaBas=1
BCNoDefForaBas=1
AliText="0"
EliColSenseInf=0
EliFilSenseInf=0
EliNomVar=0
EliTexExt=0
EliColTot=0
EliFilTot=0
EliInfBas=0
EliTotsNoPon=0
MosColNs=0
MosColNc=0
MosColFilt=0
MosColNoDef=0
MosFilNs=0
MosFilNc=1
MosFilFilt=0
MosFilNoDef=0
AgrEsp=0
sExpPon="0"
IndJhi=0
IndStu=0
IndStu9095=0
IndStu9099=0
IndStu9599=1
CalIndStu=1
EstNom=1
[Pagina]
Logo=""
CapTex=""
CapAli="0"
PeuTex="(#)"
PeuAli="2"
MarSup="1"
MarEsq="1"
MarDre="1"
MarInf="1"
PriPag="1"
PaperTam="A4"
PaperOr="0"
[Visualitzacio]
PerMinCol="100"
PerMinFil="100"
ColsTrunc="30"
ColorFondoCap="11790591"
ColorFondoDades="16777215"
LinHor=1
LinVer=0
LinHorGrp=1
LinVerGrp=0
LinHorMarg=1
LinVerMarg=0
EliSimPercen=1
EliCelZero=0
DesTaules="0"
FitxerDesTaules=""
[Office]
AutoHideToolBar=0
ModoEditResult="0"
TableFormat="35"
IndiceTablas=0
IndiceContenidos=0
Plantilla=""
Dividir="0"
[VisFont]
FontNom="Tahoma"
FontTam="7"
FontColor="255"
[VisGrafics]
ColorFon="11790591"
ColorSer1="11034399"
ColorSer2="27872"
ColorSer3="3836718"
ColorSer4="1774771"
ColorSer5="9976957"
ColorSer6="2381197"
ColorSer7="8002520"
ColorSer8="6184542"
ColorSer9="35466"
ColorSer10="9145088"
ColorSer11="7020299"
ColorSer12="0"
GridHor=1
GridVer=1
LeyendX=1
LeyendY=1
LeyXPos="2"
LeyYPos="3"
TitFont="Tahoma"
TitTam="8"
TitCol="10900224"
TitPos="0"
GrafMar="5"
GrafFre="2"
GrafEst="6"
[Generals]
DecEst="3"
DecPer="1"
GuardarAuto=0
GuardarMin="30"
TipusGrav="0"
TipusGravNDD="0"
IntGra="&"
DlgCodNoDef="0"
ExpOffice="0"
[EstCel]
Fre=1
PorVer=1
PorHor=1
PorTot=1
IndJhi=0
UnaTab=0
PosABSx="0"
PosABSy="0"
PosVERx="1"
PosVERy="0"
PosHORx="0"
PosHORy="1"
PosTOTx="1"
PosTOTy="1"
[EstTab]
PruJhi=0
CoeCon=0
CoePhi=0
VCra=0
CoeLam=0
CoeEtha=0
CoeGam=0
IndD=0
TauA=0
TauB=0
[Version]
Ver="6.0"
[Centre Calcul]
MosTamCapGrav=1
TipoGrab="0"
[PantallaPrinc]
TipoRep="0"
EstiloRep="0"
FicImagen=""
ColorBrocha="0"
EstiloBrocha="0"
ColorIniGrad="0"
ColorFinGrad="0"
DivColGrad="16"
EstiloGrad="0"
[Internet]
ActuAuto=0
ActuDias="7"
ActuUltDia=""
NewsAuto=0
NewsSoloNovedades=1
NewsDias="7"
NewsUltDia=""
L=""
)ini";

// One settings key: its INI file and, beside it, the private file of the password.
struct Destino {
    // Both stores belong to ProgramSettings::stores_, so these pointers hold only until Olvidar
    // runs. A Destino should not outlive the lock under which it was filled.
    SettingsStore* ini = nullptr;
    SettingsStore* secreto = nullptr;
    std::string seccion;
};

// The state shared by all settings functions. Its members do not lock by themselves: the caller
// holds Mutex for as long as it uses a Destino or a value found through one.
class ProgramSettings {
public:
    std::mutex Mutex;
    std::string Clave = kClaveInicial;
    // While empty, Carpeta falls back to the standard user or machine folder; ScopedSettingsFolder
    // fills these in to redirect access.
    std::string CarpetaUsuario;
    std::string CarpetaMaquina;

    // Finds the file and section of a key and opens both stores for it. It does not create the
    // section, so callers must allow for one that is missing. On failure destino is left as it
    // was.
    bool Abrir(RaizRegistro raiz, const std::string& clave, Destino& destino) {
        settings::KeyLocation loc;
        if (!settings::LocateKey(Carpeta(raiz), clave, loc)) return false;
        destino.ini = &Store(loc.file, SettingsStore::Access::Shared);
        std::filesystem::path secreto(loc.file);
        // The companion file shares folder and base name with the settings file: "x.ini" gives
        // "x.secret".
        secreto.replace_extension(".secret");
        destino.secreto = &Store(secreto.string(), SettingsStore::Access::Private);
        destino.seccion = loc.section;
        return true;
    }

    // Destroys the stores, and with them every pointer handed out from them; the next Abrir builds
    // new ones.
    void Olvidar() { stores_.clear(); }

private:
    std::string Carpeta(RaizRegistro raiz) const {
        if (raiz == RaizRegistro::Maquina)
            return CarpetaMaquina.empty() ? settings::MachineConfigFolder() : CarpetaMaquina;
        return CarpetaUsuario.empty() ? settings::UserConfigFolder() : CarpetaUsuario;
    }

    // One store per file path for as long as the cache lives. The access mode counts only when the
    // store is first made; later calls for the same path get the existing store.
    SettingsStore& Store(const std::string& file, SettingsStore::Access access) {
        auto& slot = stores_[file];
        if (!slot) slot = std::make_unique<SettingsStore>(file, access);
        return *slot;
    }

    std::map<std::string, std::unique_ptr<SettingsStore>> stores_;
};

// Built on first use, which the language makes thread-safe, so the mutex inside it is ready before
// anyone can lock it.
ProgramSettings& Estado() {
    static ProgramSettings estado;
    return estado;
}

// Strips all leading backslashes, not just one. A text made only of backslashes gives an empty
// name.
std::string SinBarraInicial(const std::string& seccion) {
    std::size_t first = seccion.find_first_not_of('\\');
    return first == std::string::npos ? std::string() : seccion.substr(first);
}

// The password of the network companion never goes to the INI file.
bool EsSecreto(const std::string& seccion, const std::string& clave) {
    // Both comparisons ignore case, so "INTERNET" with "p" matches too. The section has to match
    // as a whole, not just in its last part.
    return cp1252::EqualNoCase(seccion, "Internet") && cp1252::EqualNoCase(clave, "P");
}

// Opens the section under the current key, creating it when missing.
bool AbrirSeccion(ProgramSettings& estado, const std::string& seccion, Destino& destino) {
    std::string nombre = SinBarraInicial(seccion);
    if (!estado.Abrir(RaizRegistro::Usuario, estado.Clave + "\\" + nombre, destino)) return false;
    // The store is updated only when the section is missing, which spares a write on ordinary
    // reads.
    if (destino.ini->Data().FindSection(destino.seccion)) return true;
    return destino.ini->Update([&](Content& c) { c.Ensure(destino.seccion); });
}

// Finds a value of the wanted kind, or null when the section cannot be opened, the value is
// missing or its kind differs: a "1" written as text does not read as a boolean. Reading can
// itself create the section. The pointer leads into the store's data, so callers must copy what
// they need before they release the mutex or update the store.
const Value* Leer(const std::string& seccion, const std::string& clave, ValueKind kind) {
    ProgramSettings& estado = Estado();
    Destino d;
    if (!AbrirSeccion(estado, seccion, d)) return nullptr;
    SettingsStore* store = EsSecreto(d.seccion, clave) ? d.secreto : d.ini;
    const Value* v = store->Data().Find(d.seccion, clave);
    return v && v->kind == kind ? v : nullptr;
}

// Gives up silently when the section cannot be opened, and the result of the update is not passed
// on either, so callers cannot tell whether the value was stored.
void Escribir(const std::string& seccion, const std::string& clave, Value valor) {
    ProgramSettings& estado = Estado();
    Destino d;
    if (!AbrirSeccion(estado, seccion, d)) return;
    SettingsStore* store = EsSecreto(d.seccion, clave) ? d.secreto : d.ini;
    store->Update([&](Content& c) { c.Set(d.seccion, clave, std::move(valor)); });
}

// Folder of the running executable, ending in "/": /opt/app/prog gives "/opt/app/". If the link
// cannot be read the result is empty, and the defaults then hold an empty DirInst and a bare
// "Datos" as UltimDir.
std::string CarpetaPrograma() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::string carpeta = exe.parent_path().string();
    return carpeta.back() == '/' ? carpeta : carpeta + "/";
}

// Pads to two digits, so 5 gives "05". Only the last two digits of a larger number would survive,
// which is why the year is passed in two halves.
void AnadirDosDigitos(std::string& out, int n) {
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

// Today as dd/mm/yyyy, whatever the program's own date format.
std::string FechaDeHoy() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (!::localtime_r(&now, &tm)) return {};
    std::string out;
    AnadirDosDigitos(out, tm.tm_mday);
    out += '/';
    AnadirDosDigitos(out, tm.tm_mon + 1);
    out += '/';
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. A year such as 2031 is
    // written as 20 and then 31.
    int year = tm.tm_year + 1900;
    AnadirDosDigitos(out, year / 100);
    AnadirDosDigitos(out, year % 100);
    return out;
}

// Parses the built-in text afresh, fills in the values known only at run time and copies
// everything under prefijo. Existing values with the same names are overwritten; entries the
// defaults do not list are not touched.
void AplicarValoresPorDefecto(Content& c, const std::string& prefijo) {
    Content defaults = settings::ParseIni(kValoresPorDefecto);
    std::string carpeta = CarpetaPrograma();
    std::string hoy = FechaDeHoy();
    defaults.Set("Internes", "UltimDir", Value::String(carpeta + "Datos"));
    defaults.Set("Internes", "DirInst", Value::String(carpeta));
    defaults.Set("Internet", "ActuUltDia", Value::String(hoy));
    defaults.Set("Internet", "NewsUltDia", Value::String(hoy));
    for (const settings::Section& s : defaults.Sections()) {
        std::string nombre = prefijo + s.name;
        c.Ensure(nombre);
        for (const settings::Entry& e : s.entries) c.Set(nombre, e.name, e.value);
    }
}

// Gives the text that goes before a sub-section's name. A key that has no section of its own
// yields an empty prefix, so its sub-sections stand at the top level of the file.
std::string Prefijo(const std::string& seccion) { return seccion.empty() ? seccion : seccion + "\\"; }

// The sub-key directly below the key whose section is prefijo, or "" when s is not one.
std::string SubClave(const std::string& s, const std::string& prefijo) {
    // With prefix "A\", the section "A\Internes" gives "Internes", while "A\" itself and "A\B\C"
    // give "". Only direct children are copied, and the key's own section is not one of them.
    if (s.size() <= prefijo.size() || !cp1252::EqualNoCase(s.substr(0, prefijo.size()), prefijo)) return {};
    std::string resto = s.substr(prefijo.size());
    return resto.find('\\') == std::string::npos ? resto : std::string();
}

// Copies the direct sub-sections of one store below the destination key. Entries are first
// gathered in two separate contents, so reading the source is finished before any store is updated
// and each destination store needs at most one update.
void CopiarStore(const SettingsStore& origen, const std::string& prefijoOrigen, const Destino& destino) {
    Content ini, secreto;
    std::string prefijo = Prefijo(destino.seccion);
    for (const settings::Section& s : origen.Data().Sections()) {
        std::string sub = SubClave(s.name, prefijoOrigen);
        if (sub.empty()) continue;
        // Done before the entries are looked at, so a sub-section with nothing to copy still comes
        // to exist at the destination.
        ini.Ensure(prefijo + sub);
        for (const settings::Entry& e : s.entries) {
            if (e.value.kind != ValueKind::Integer && e.value.kind != ValueKind::String) continue;
            (EsSecreto(sub, e.name) ? secreto : ini).Set(prefijo + sub, e.name, e.value);
        }
    }
    // Builds an update that adds to the destination instead of replacing it: entries of the same
    // name are overwritten and the rest stay. The inner lambda refers to the gathered content
    // without copying it, which holds because that content lives until Update returns.
    auto merge = [](const Content& from) {
        return [&from](Content& c) {
            for (const settings::Section& s : from.Sections()) {
                c.Ensure(s.name);
                for (const settings::Entry& e : s.entries) c.Set(s.name, e.name, e.value);
            }
        };
    };
    if (!ini.Sections().empty()) destino.ini->Update(merge(ini));
    if (!secreto.Sections().empty()) destino.secreto->Update(merge(secreto));
}

}  // namespace

bool LeerIniBool(const std::string& seccion, const std::string& clave) {
    std::lock_guard lock(Estado().Mutex);
    const Value* v = Leer(seccion, clave, ValueKind::Integer);
    return v && v->integer != 0;
}

void EscribirIniBool(const std::string& seccion, const std::string& clave, bool valor) {
    std::lock_guard lock(Estado().Mutex);
    Escribir(seccion, clave, Value::Integer(valor ? 1 : 0));
}

std::string LeerIniCadena(const std::string& seccion, const std::string& clave) {
    std::lock_guard lock(Estado().Mutex);
    const Value* v = Leer(seccion, clave, ValueKind::String);
    return v ? v->text : std::string();
}

// Takes no lock here, because the function it calls does; std::mutex is not recursive, so locking
// twice in one thread must be avoided.
void LeerIniCadena(const std::string& seccion, const std::string& clave, std::string& texto) {
    texto = LeerIniCadena(seccion, clave);
}

void EscribirIniCadena(const std::string& seccion, const std::string& clave, const std::string& texto) {
    std::lock_guard lock(Estado().Mutex);
    Escribir(seccion, clave, Value::String(texto));
}

void EscribirValoresPorDefecto(const std::string& claveConfiguracion) {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    Destino d;
    if (!estado.Abrir(RaizRegistro::Usuario, claveConfiguracion, d)) return;
    std::string prefijo = Prefijo(d.seccion);
    // Creating this section first serves as the test that the key can be written. If it fails, the
    // function returns before Clave changes and the previous key stays in force.
    if (!d.ini->Data().FindSection(prefijo + "Internes") &&
        !d.ini->Update([&](Content& c) { c.Ensure(prefijo + "Internes"); }))
        return;
    estado.Clave = claveConfiguracion;
    d.ini->Update([&](Content& c) { AplicarValoresPorDefecto(c, prefijo); });
    std::string internet = prefijo + "Internet";
    // The default list has no "P" entry, so a stored one is reset separately, in the companion
    // store. Nothing is written when there is no such value or it is already an empty text.
    const Value* p = d.secreto->Data().Find(internet, "P");
    if (p && !(p->kind == ValueKind::String && p->text.empty()))
        d.secreto->Update([&](Content& c) { c.Set(internet, "P", Value::String("")); });
}

bool CopiarConfiguracionMaquina(RaizRegistro raizMaquina, const std::string& claveMaquina,
                                RaizRegistro raizUsuario, const std::string& claveUsuario) {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    Destino origen, destino;
    // Both keys must resolve before anything is copied.
    if (!estado.Abrir(raizMaquina, claveMaquina, origen) || !estado.Abrir(raizUsuario, claveUsuario, destino))
        return false;
    std::string prefijoOrigen = Prefijo(origen.seccion);
    // The INI store goes first and the companion second, so if both hold the password, the
    // companion's value is the one that remains.
    CopiarStore(*origen.ini, prefijoOrigen, destino);
    CopiarStore(*origen.secreto, prefijoOrigen, destino);
    return false;
}

const std::string& ClaveConfiguracion() {
    std::lock_guard lock(Estado().Mutex);
    // The reference is to the live key and not to a copy, so its text changes when the defaults
    // are written for another key or a ScopedSettingsFolder ends.
    return Estado().Clave;
}

bool LeerMultiSZ(RaizRegistro raiz, const std::string& clave, const std::string& nombre,
                 std::vector<std::string>& lista) {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    lista.clear();
    Destino d;
    // The path is used as given, not below the current key, and reading does not create the
    // section. The list was emptied beforehand, so every early return leaves it empty.
    if (!estado.Abrir(raiz, clave, d)) return true;
    const settings::Section* s = d.ini->Data().FindSection(d.seccion);
    if (!s) return true;
    const Value* v = s->Find(nombre);
    if (!v || v->kind != ValueKind::MultiString) return false;
    lista = v->strings;
    return true;
}

bool EscribirMultiSZ(RaizRegistro raiz, const std::string& clave, const std::string& nombre,
                     const std::string& texto) {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    Destino d;
    if (!estado.Abrir(raiz, clave, d)) return false;
    return d.ini->Update([&](Content& c) { c.Set(d.seccion, nombre, Value::MultiString({texto})); });
}

// Saves the folders and the key in force, then redirects. The key itself is not changed here, but
// it is restored at the end because code in between may switch it. Nested objects must end in
// reverse order, as local variables do, for the right values to return.
ScopedSettingsFolder::ScopedSettingsFolder(const std::string& configFolder, const std::string& machineFolder) {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    previousConfig_ = estado.CarpetaUsuario;
    previousMachine_ = estado.CarpetaMaquina;
    previousKey_ = estado.Clave;
    estado.CarpetaUsuario = configFolder;
    estado.CarpetaMaquina = machineFolder;
    // Dropping the cache makes the next access open its stores anew from the new folders.
    estado.Olvidar();
}

ScopedSettingsFolder::~ScopedSettingsFolder() {
    ProgramSettings& estado = Estado();
    std::lock_guard lock(estado.Mutex);
    estado.CarpetaUsuario = previousConfig_;
    estado.CarpetaMaquina = previousMachine_;
    estado.Clave = previousKey_;
    // Stores opened during the redirection are dropped, so nothing cached from it carries over
    // into later calls.
    estado.Olvidar();
}
