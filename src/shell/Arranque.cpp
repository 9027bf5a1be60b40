#include "shell/Arranque.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"
#include "study/ProgramSettings.h"

namespace {

const char kInternes[] = "Internes";

bool EsInterruptor(const std::string& arg) { return !arg.empty() && arg.front() == '-'; }

std::string ClaveReciente(int i) { return "Fitxer" + numfmt::FloatToStr(i + 1); }

std::atomic<int>& Procesos() {
    static std::atomic<int> procesos{0};
    return procesos;
}

}  // namespace

LineaComandos LeerLineaComandos(const std::vector<std::string>& argumentos) {
    LineaComandos linea;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& arg = argumentos[i];
        if (arg == "-RT-") {
            linea.centroCalculo = true;
        } else if (cp1252::EqualNoCase(arg, "-PLOMEX-")) {
            linea.interno = true;
        } else if (arg.starts_with("-mac")) {
            if (arg.size() > 4) linea.macro = arg.substr(4);
            else if (i + 1 < argumentos.size()) linea.macro = argumentos[++i];
        } else if (!EsInterruptor(arg) && linea.estudio.empty()) {
            linea.estudio = arg;
        }
    }
    return linea;
}

std::string ClaveProducto(int modoPrograma) {
    return modoPrograma == 1 ? "\\Software\\Vurn\\Quorva Celvane 6.0" : "\\Software\\Vurn\\Quorva Tolmire 6.0";
}

bool PrepararCarpetaTemporal(const std::string& base) {
    const std::string carpeta = tempfolder::CreatePrivateFolder(base);
    FijarCarpetaTemporal(carpeta);
    if (carpeta.empty()) {
        MostrarError(kMensajeSinCarpetaTemporal, kTituloPrograma);
        return false;
    }
    BorrarFicherosRepeticion(carpeta);
    return true;
}

void BorrarFicherosRepeticion(const std::string& carpeta) {
    if (carpeta.empty()) return;
    for (const char* nombre : {"~macroCalVar.txt", "~macroReem.txt", "~macroCopRegVar.txt"})
        std::remove((carpeta + nombre).c_str());
}

void CerrarCarpetaTemporal() {
    const std::string carpeta = CarpetaTemporal();
    if (carpeta.empty()) return;
    BorrarFicherosRepeticion(carpeta);
    if (!tempfolder::MadeForOneRun(carpeta)) {
        tempfolder::DeleteFiles(carpeta);
        return;
    }
    tempfolder::RemoveFolder(carpeta);
    FijarCarpetaTemporal("");
}

void PrepararConfiguracion(int modoPrograma) {
    const std::string clave = ClaveProducto(modoPrograma);
    if (LeerIniBool(kInternes, "reg")) return;
    CopiarConfiguracionMaquina(RaizRegistro::Maquina, clave, RaizRegistro::Usuario, clave);
    if (!LeerIniBool(kInternes, "reg")) EscribirValoresPorDefecto(clave);
}

int ContarEjecucion() {
    const std::string texto = LeerIniCadena(kInternes, "ejec");
    int cuenta = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), cuenta);
    if (error != std::errc() || fin != texto.data() + texto.size() || cuenta < 0) cuenta = 0;
    if (cuenta < 2147483647) ++cuenta;
    EscribirIniCadena(kInternes, "ejec", numfmt::FloatToStr(cuenta));
    return cuenta;
}

std::string IdiomaConfigurado() {
    std::string idioma = LeerIniCadena(kInternes, "lang");
    if (idioma.empty()) {
        idioma = "es";
        EscribirIniCadena(kInternes, "lang", idioma);
    }
    return idioma;
}

std::vector<std::string> LeerFicherosRecientes() {
    std::vector<std::string> lista;
    for (int i = 0; i < kMaxFicherosRecientes; ++i) {
        std::string nombre = LeerIniCadena(kInternes, ClaveReciente(i));
        if (!nombre.empty()) lista.push_back(std::move(nombre));
    }
    return lista;
}

std::vector<std::string> RegistrarFicheroReciente(const std::string& nombre) {
    std::vector<std::string> lista = LeerFicherosRecientes();
    if (nombre.empty()) return lista;
    lista.erase(std::remove(lista.begin(), lista.end(), nombre), lista.end());
    lista.insert(lista.begin(), nombre);
    if (lista.size() > kMaxFicherosRecientes) lista.resize(kMaxFicherosRecientes);
    for (int i = 0; i < kMaxFicherosRecientes; ++i) {
        const auto pos = static_cast<std::size_t>(i);
        EscribirIniCadena(kInternes, ClaveReciente(i), pos < lista.size() ? lista[pos] : std::string());
    }
    return lista;
}

std::string LeerUltimaCarpeta() { return LeerIniCadena(kInternes, "UltimDir"); }

void GuardarUltimaCarpeta(const std::string& carpeta) { EscribirIniCadena(kInternes, "UltimDir", carpeta); }

int ProcesosEnCurso() { return Procesos().load(); }

void CambiarProcesosEnCurso(int cambio) { Procesos().fetch_add(cambio); }
