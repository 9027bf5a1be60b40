#include "shell/GestionEstudios.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/AbrirEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinutosPorDefecto = 10;

std::string Absoluto(const std::string& nombre) {
    std::error_code ec;
    const fs::path p = fs::absolute(nombre, ec);
    return ec ? nombre : p.lexically_normal().string();
}

// The current folder for its lifetime: the writer puts "~tmp" there.
class CarpetaActualScoped {
public:
    explicit CarpetaActualScoped(const fs::path& carpeta) {
        std::error_code ec;
        anterior_ = fs::current_path(ec);
        if (!ec) fs::current_path(carpeta, ec);
        cambiada_ = !ec;
    }
    ~CarpetaActualScoped() {
        std::error_code ec;
        if (cambiada_) fs::current_path(anterior_, ec);
    }
    CarpetaActualScoped(const CarpetaActualScoped&) = delete;
    CarpetaActualScoped& operator=(const CarpetaActualScoped&) = delete;
    bool Cambiada() const { return cambiada_; }

private:
    fs::path anterior_;
    bool cambiada_ = false;
};

// A reader may change the study before it fails, so a scratch study reads the
// file first; the study itself is read only when that succeeded.
bool LeerProtegido(TEstudi& estudio, const std::string& nombre, FalloApertura* fallo = nullptr) {
    bool ok = false;
    {
        TEstudi prueba;
        ok = AbrirFichero(prueba, nombre, true, false, fallo) && AbrirFichero(estudio, nombre, true, true, fallo);
    }
    // A failed read may have bound the shared compiler elsewhere.
    if (!ok && EntradaEstudioActual()) ActivarEstudio(&EstudioActual());
    return ok;
}

// The companion is read in place of the file; the study keeps the file's name.
bool Recuperar(TEstudi& estudio, const std::string& nombre) {
    if (!LeerProtegido(estudio, NombreCompanero(nombre, kExtAutoguardado))) return false;
    estudio.NombreFichero = nombre;
    estudio.Modificado = true;
    estudio.FijarRegistroActual(0);
    return true;
}

// One message for a file that did not open, naming it and the cause.
void AvisarFalloApertura(const std::string& nombre, const FalloApertura& fallo) {
    std::string causa;
    switch (fallo.causa) {
        case FalloApertura::Causa::Danado:
            AvisarLecturaDetenida(nombre, fallo.byte);
            return;
        case FalloApertura::Causa::NoExiste:
            causa = Traducir(kTextoNoExiste);
            break;
        case FalloApertura::Causa::NoLegible:
            causa = files::MotivoError(fallo.error);
            break;
        case FalloApertura::Causa::NoEsEstudio:
        case FalloApertura::Causa::Ninguna:
            causa = Traducir(kTextoNoEsEstudio);
            break;
    }
    MostrarError(Traducir(kTextoNoSePuedeAbrir) + " " + nombre + "\r" + causa, kTituloAbrirEstudio);
}

}  // namespace

std::string NombreCompanero(const std::string& estudio, const std::string& ext) {
    return fs::path(estudio).replace_extension(ext).string();
}

bool EstudioSinTitulo(const TEstudi& estudio) {
    return estudio.NombreFichero.empty() || estudio.NombreFichero == kSinTitulo;
}

bool CopiarFichero(const std::string& origen, const std::string& destino) {
    std::string bytes;
    return files::ReadWholeFile(origen, bytes) && files::WriteFileAtomically(destino, bytes);
}

bool RenombrarFichero(const std::string& origen, const std::string& destino) {
    return std::rename(origen.c_str(), destino.c_str()) == 0;
}

bool MoverFichero(const std::string& origen, const std::string& destino, const FuncionRenombrar& renombrar) {
    if (renombrar(origen, destino)) return true;
    if (!CopiarFichero(origen, destino)) return false;
    std::remove(origen.c_str());
    return true;
}

bool AutoguardadoMasReciente(const std::string& nombre) {
    std::error_code ec1;
    std::error_code ec2;
    const auto estudio = fs::last_write_time(nombre, ec1);
    const auto companero = fs::last_write_time(NombreCompanero(nombre, kExtAutoguardado), ec2);
    return !ec1 && !ec2 && companero > estudio;
}

void BorrarAutoguardado(const TEstudi& estudio) {
    if (EstudioSinTitulo(estudio)) return;
    std::remove(NombreCompanero(estudio.NombreFichero, kExtAutoguardado).c_str());
}

bool AbrirEstudio(TEstudi& estudio, const std::string& nombreDado) {
    const std::string nombre = Absoluto(nombreDado);
    if (AutoguardadoMasReciente(nombre) && Preguntar(kTextoRecuperar, kTituloAbrirEstudio) == kRespuestaSi &&
        Recuperar(estudio, nombre))
        return true;
    FalloApertura fallo;
    if (!LeerProtegido(estudio, nombre, &fallo)) {
        AvisarFalloApertura(nombreDado, fallo);
        return false;
    }
    estudio.FijarRegistroActual(0);
    CopiarFichero(nombre, NombreCompanero(nombre, kExtCopiaInicial));
    return true;
}

bool GuardarEstudioComo(TEstudi& estudio, const std::string& nombre) {
    if (estudio.Opciones.BloqEstructura != 0) return false;
    if (!GuardarEstudio(estudio, Absoluto(nombre), true)) return false;
    CopiarFichero(estudio.NombreFichero, NombreCompanero(estudio.NombreFichero, kExtCopiaFinal));
    return true;
}

ResultadoGuardar GuardarEstudioActual(TEstudi& estudio) {
    if (EstudioSinTitulo(estudio) || estudio.Opciones.FormatoFichero != 2) return ResultadoGuardar::PedirNombre;
    return GuardarEstudioComo(estudio, estudio.NombreFichero) ? ResultadoGuardar::Guardado
                                                              : ResultadoGuardar::Fallido;
}

bool ConfirmarCierre(const TEstudi& estudio, const std::string& titulo, const std::function<bool()>& guardar) {
    if (!estudio.Modificado) return true;
    const int respuesta = PreguntarCancelar(kTextoEstudioModificado, titulo);
    if (respuesta == kRespuestaCancelar) return false;
    return respuesta == kRespuestaNo || guardar();
}

void CerrarEstudioActual(TEstudi& estudio) {
    BorrarAutoguardado(estudio);
    estudio.Cerrar();
    estudio.Reiniciar();
    estudio.NombreFichero = kSinTitulo;
}

bool Autoguardar(TEstudi& estudio, const FuncionRenombrar& renombrar) {
    if (EstudioSinTitulo(estudio) || estudio.Opciones.BloqEstructura != 0) return false;
    const std::string nombre = Absoluto(estudio.NombreFichero);
    const fs::path carpeta = fs::path(nombre).parent_path();
    const std::string temporal = (carpeta / kNombreAutoguardado).string();
    const bool modificado = estudio.Modificado;
    bool escrito = false;
    {
        const CarpetaActualScoped enCarpeta(carpeta);
        escrito = enCarpeta.Cambiada() && GuardarEstudio(estudio, kNombreAutoguardado, true);
    }
    estudio.Modificado = modificado;
    if (!escrito) return false;
    if (MoverFichero(temporal, NombreCompanero(nombre, kExtAutoguardado), renombrar)) return true;
    std::remove(temporal.c_str());
    return false;
}

TRelojAutoguardado::Accion TRelojAutoguardado::Minuto(const TEstudi& estudio) {
    if (!estudio.Opciones.GuardarAuto || estudio.NumRegistros() == 0) {
        minutos_ = 0;
        return Accion::Nada;
    }
    const int intervalo = estudio.Opciones.GuardarMin > 0 ? estudio.Opciones.GuardarMin : kMinutosPorDefecto;
    if (++minutos_ < intervalo) return Accion::Nada;
    // A dialog holds the study and may have put temporary codes in it: the
    // save waits for the next minute after the dialog closes.
    if (estudio.Opciones.BloqEstructura != 0) {
        minutos_ = intervalo;
        return Accion::Nada;
    }
    minutos_ = 0;
    if (EstudioSinTitulo(estudio)) return Accion::GuardarComo;
    if (estudio.Opciones.FormatoFichero != 2) return Accion::OfrecerConversion;
    return Accion::Guardar;
}
