#include "tabulation/BibliotecaTablas.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosTabla.h"

namespace {

constexpr std::size_t kMaxTitulo = 255;
constexpr std::size_t kPosCuenta = 7;
constexpr std::size_t kCabecera = 11;
constexpr std::int64_t kMaxLargoFichero = 2147483647;

void Avisar(const char* texto, const std::string& fichero, const std::string& titulo, int error = 0) {
    std::string mensaje = Traducir(texto) + " " + fichero;
    if (error != 0) mensaje += "\r" + Traducir(files::MotivoError(error));
    MostrarError(mensaje, titulo);
}

std::string Cabecera(std::int32_t cuenta) {
    ByteWriter w;
    w.WriteShortText(kMagicBiblioteca);
    w.WriteI32(cuenta);
    return w.Take();
}

// The record with its length: kind, title (cut to 255 characters), body.
std::string RegistroCompleto(std::uint8_t tipo, const std::string& titulo, const std::function<void(ByteWriter&)>& cuerpo) {
    ByteWriter w;
    const std::size_t marca = w.BeginBlock();
    w.WriteU8(tipo);
    EscribirCadenaTabla(w, titulo);
    cuerpo(w);
    w.EndBlock(marca);
    return w.Take();
}

bool EscribirEn(int fd, std::string_view bytes, off_t desde) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), desde);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        desde += n;
    }
    return true;
}

bool LeerEn(int fd, char* destino, std::size_t n, off_t desde) {
    while (n > 0) {
        const ssize_t leidos = ::pread(fd, destino, n, desde);
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos <= 0) return false;
        destino += leidos;
        n -= static_cast<std::size_t>(leidos);
        desde += leidos;
    }
    return true;
}

bool CrearBiblioteca(const std::string& fichero, const std::string& registro) {
    files::AtomicFileWriter f(fichero);
    if (!f.IsOpen() || !f.Append(Cabecera(1)) || !f.Append(registro) || !f.Commit()) {
        Avisar(kTextoNoSePuedeCrearFichero, fichero, kTituloGuardarTabla, f.ErrorNumber());
        return false;
    }
    return true;
}

// The record goes after the old end and the count is raised only once the
// record is on disk; any failure cuts the file back to its old size.
bool AnadirAExistente(const std::string& fichero, const std::string& registro) {
    const int fd = ::open(fichero.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        Avisar(kTextoNoSePuedeAbrirFichero, fichero, kTituloGuardarTabla, errno);
        return false;
    }
    char cabecera[kCabecera];
    const std::string magia = Cabecera(0).substr(0, kPosCuenta);
    struct stat st {};
    if (!LeerEn(fd, cabecera, kCabecera, 0) || std::string_view(cabecera, kPosCuenta) != magia ||
        ::fstat(fd, &st) != 0) {
        ::close(fd);
        Avisar(kTextoFicheroTablasIncorrecto, fichero, kTituloGuardarTabla);
        return false;
    }
    ByteReader r(std::string_view(cabecera + kPosCuenta, 4));
    std::int32_t cuenta = 0;
    r.ReadI32(cuenta);
    const off_t fin = st.st_size;
    if (cuenta < 0 || cuenta == 2147483647 ||
        static_cast<std::int64_t>(fin) + static_cast<std::int64_t>(registro.size()) > kMaxLargoFichero) {
        ::close(fd);
        Avisar(kTextoFicheroTablasIncorrecto, fichero, kTituloGuardarTabla);
        return false;
    }
    ByteWriter nueva;
    nueva.WriteI32(cuenta + 1);
    const bool ok = EscribirEn(fd, registro, fin) && ::fsync(fd) == 0 &&
                    EscribirEn(fd, nueva.Bytes(), kPosCuenta) && ::fsync(fd) == 0;
    const int error = errno;
    if (!ok) {
        ByteWriter vieja;
        vieja.WriteI32(cuenta);
        EscribirEn(fd, vieja.Bytes(), kPosCuenta);
        if (::ftruncate(fd, fin) == 0) ::fsync(fd);
    }
    ::close(fd);
    if (!ok) Avisar(kTextoNoSePuedeGuardarTabla, fichero, kTituloGuardarTabla, error);
    return ok;
}

// The records of a library image: false when the image is no library;
// completo false when a record runs past the end (the list stops there).
bool Enmarcar(const std::string& bytes, std::vector<TRegistroBiblioteca>& registros, bool& completo) {
    registros.clear();
    completo = true;
    ByteReader r(bytes);
    std::string magia;
    std::int32_t cuenta = 0;
    if (!r.ReadShortText(magia) || magia != kMagicBiblioteca || !r.ReadI32(cuenta) || cuenta < 0) return false;
    for (std::int32_t i = 0; i < cuenta; ++i) {
        ByteReader registro;
        if (!r.ReadBlock(registro)) {
            completo = false;
            return true;
        }
        TRegistroBiblioteca e;
        e.Inicio = registro.Offset() - 4;
        e.Largo = registro.Size();
        e.Danado = !registro.ReadU8(e.Tipo) || !registro.ReadShortText(e.Titulo) ||
                   (e.Tipo >= kPrimerTipoConModo && e.Tipo <= kUltimoTipoConocido && !registro.ReadU8(e.Modo));
        if (e.Tipo >= kPrimerTipoConModo && e.Tipo <= kUltimoTipoConocido && !e.Danado) {
            e.Cuerpo = registro.Offset() - 1;
            e.LargoCuerpo = registro.Remaining() + 1;
        } else {
            e.Cuerpo = registro.Offset();
            e.LargoCuerpo = e.Danado ? 0 : registro.Remaining();
        }
        registros.push_back(std::move(e));
    }
    return true;
}

}  // namespace

std::string FicheroBibliotecaDe(const std::string& fichero) {
    const std::size_t barra = fichero.find_last_of('/');
    const std::size_t punto = fichero.find_last_of('.');
    const bool conExtension = punto != std::string::npos && (barra == std::string::npos || punto > barra + 1);
    return (conExtension ? fichero.substr(0, punto) : fichero) + kExtensionBiblioteca;
}

bool AnadirTablaBiblioteca(const std::string& fichero, std::uint8_t tipo, const std::string& titulo,
                           const std::function<void(ByteWriter&)>& cuerpo) {
    const std::string registro = RegistroCompleto(tipo, titulo, cuerpo);
    if (registro.size() > static_cast<std::size_t>(kMaxLargoFichero) - kCabecera) {
        Avisar(kTextoNoSePuedeGuardarTabla, fichero, kTituloGuardarTabla, EFBIG);
        return false;
    }
    struct stat st {};
    if (::stat(fichero.c_str(), &st) != 0 && errno == ENOENT) return CrearBiblioteca(fichero, registro);
    return AnadirAExistente(fichero, registro);
}

bool BorrarTablasBiblioteca(const std::string& fichero, const std::vector<int>& indices) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) return false;
    std::vector<TRegistroBiblioteca> registros;
    bool completo = true;
    if (!Enmarcar(bytes, registros, completo) || !completo) return false;
    const std::set<int> borrar(indices.begin(), indices.end());
    const int total = static_cast<int>(registros.size());
    std::int32_t copiados = 0;
    for (int i = 0; i < total; ++i)
        if (!borrar.contains(i)) ++copiados;
    files::AtomicFileWriter copia(fichero);
    if (!copia.IsOpen() || !copia.Append(Cabecera(copiados))) return false;
    TformBarPro::Iniciar(kTextoBorrandoTablas, total);
    bool ok = true;
    for (int i = 0; i < total && ok; ++i) {
        const TRegistroBiblioteca& e = registros[static_cast<std::size_t>(i)];
        if (!borrar.contains(i)) ok = copia.Append(std::string_view(bytes).substr(e.Inicio, 4 + e.Largo));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return ok && copia.Commit();
}

TBibliotecaTablas::Estado TBibliotecaTablas::Abrir(const std::string& fichero) {
    fichero_ = fichero;
    registros_.clear();
    bytes_.clear();
    esBiblioteca_ = false;
    if (!files::ReadWholeFile(fichero, bytes_)) return Estado::NoSePuedeAbrir;
    bool completo = true;
    esBiblioteca_ = Enmarcar(bytes_, registros_, completo);
    if (!esBiblioteca_ || !completo) return Estado::FormatoIncorrecto;
    return Estado::Correcta;
}

bool TBibliotecaTablas::AbrirAvisando(const std::string& fichero) {
    switch (Abrir(fichero)) {
        case Estado::Correcta: return true;
        case Estado::NoSePuedeAbrir: Avisar(kTextoNoSePuedeAbrirFichero, fichero, kTituloAbrirTablas); return false;
        case Estado::FormatoIncorrecto: Avisar(kTextoFormatoIncorrecto, fichero, kTituloAbrirTablas); return false;
    }
    return false;
}

std::string TBibliotecaTablas::LineaLista(int i) const {
    const TRegistroBiblioteca& e = Registro(i);
    std::string nombre = NombreTipoTabla(e.Tipo > kUltimoTipoConocido ? 127 : e.Tipo);
    if (e.Tipo >= kPrimerTipoConModo && e.Tipo <= kUltimoTipoConocido) {
        nombre = Traducir("Desconocido");
        TextoTipoTabulacion(e.Modo, true, nombre);
    }
    return e.Titulo + "\t" + nombre;
}

ByteReader TBibliotecaTablas::Cuerpo(int i) const {
    const TRegistroBiblioteca& e = Registro(i);
    return ByteReader(std::string_view(bytes_).substr(e.Cuerpo, e.LargoCuerpo), e.Cuerpo);
}

void EscribirCadenaTabla(ByteWriter& w, const std::string& texto) { w.WriteShortText(cp1252::Left(texto, kMaxTitulo)); }

DestinoTabla DestinoDeTabla(bool forzarVentana) {
    const std::uint8_t destino = EstudioActual().Opciones.DesTaules;
    if (destino == 1 || forzarVentana) return DestinoTabla::Ventana;
    return destino == 2 ? DestinoTabla::Biblioteca : DestinoTabla::Ninguno;
}

std::string BibliotecaDestino() { return FicheroBibliotecaDe(EstudioActual().Opciones.FitxerDesTaules); }

void SalidaTabla(TResultadoVentana& tabla, bool forzarVentana,
                 const std::function<bool(const std::string&)>& guardar, const std::function<void()>& liberar) {
    const DestinoTabla destino = DestinoDeTabla(forzarVentana);
    if (destino == DestinoTabla::Ventana && MostrarVentanaResultado(tabla)) return;
    if (destino == DestinoTabla::Biblioteca) guardar(BibliotecaDestino());
    liberar();
}

void EscribirCampoCorto(ByteWriter& w, const std::string& texto, std::size_t maximo) {
    std::string bytes = w.EncodeChars(texto);
    if (bytes.size() > maximo) bytes.resize(maximo);
    w.WriteU8(static_cast<std::uint8_t>(bytes.size()));
    w.WriteBytes(bytes);
    w.WriteZeros(maximo - bytes.size());
}

bool LeerCampoCorto(ByteReader& r, std::string& texto, std::size_t maximo) {
    std::uint8_t n = 0;
    if (!r.ReadU8(n)) return false;
    if (n > maximo) return r.Fail();
    return r.ReadChars(n, texto) && r.Skip(maximo - n);
}
