/*
 * Stores finished tables as consecutive length-prefixed records behind a fixed header, and reads
 * them back. Adding a table builds its record in memory first, then creates the library, appends
 * in place or, when the counted records do not end where the file does, rewrites a copy. Deleting
 * also works through a copy. For reading, the whole file is loaded and cut into records whose
 * offsets point into that image, so the list and the image must come from the same load. The
 * output step at the end chooses between window and library from the study's options.
 */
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
// The count follows the magic, written as a length byte and six characters: 1 + 6 = 7. Its four
// bytes bring the header to 7 + 4 = 11, where the first record starts.
constexpr std::size_t kPosCuenta = 7;
constexpr std::size_t kCabecera = 11;
// The largest signed 32-bit value, since a record's length is stored in that type; the whole file
// is held to the same limit.
constexpr std::int64_t kMaxLargoFichero = 2147483647;

void Avisar(const char* texto, const std::string& fichero, const std::string& titulo, int error = 0) {
    std::string mensaje = Traducir(texto) + " " + fichero;
    // Zero stands for no system reason, and the message then keeps its single line.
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
    // The length is not known until cuerpo has written the body, so its place is taken here and
    // EndBlock closes it.
    const std::size_t marca = w.BeginBlock();
    w.WriteU8(tipo);
    EscribirCadenaTabla(w, titulo);
    cuerpo(w);
    w.EndBlock(marca);
    return w.Take();
}

// Writes at an absolute position, looping because pwrite may take just part of the bytes. On
// false, errno holds the reason, which AnadirAlFinal shows to the user.
bool EscribirEn(int fd, std::string_view bytes, off_t desde) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), desde);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        desde += n;
    }
    return true;
}

// Reaching the end of the file before n bytes counts as a failure, like a read error, so a
// half-filled buffer is not taken as a whole field.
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

// Needs four readable bytes at the pointer; the callers pass a buffer that LeerEn has just filled.
std::int32_t EnteroEn(const char* bytes) {
    ByteReader r(std::string_view(bytes, 4));
    std::int32_t valor = 0;
    r.ReadI32(valor);
    return valor;
}

// How far the counted records of an open library read whole.
struct RecorridoBiblioteca {
    std::int32_t cuenta = 0;   // as the header gives it
    std::int32_t enteros = 0;  // the records, from the first, whose length fits the file
    off_t fin = static_cast<off_t>(kCabecera);  // where the last of them ends
};

// Steps over the counted records by their lengths; false when the file does
// not start as a library does.
bool Recorrer(int fd, off_t largo, RecorridoBiblioteca& r) {
    char cabecera[kCabecera];
    const std::string magia = Cabecera(0).substr(0, kPosCuenta);
    if (!LeerEn(fd, cabecera, kCabecera, 0) || std::string_view(cabecera, kPosCuenta) != magia) return false;
    r.cuenta = EnteroEn(cabecera + kPosCuenta);
    // The highest count is refused along with negative ones because appending stores cuenta + 1,
    // which would overflow.
    if (r.cuenta < 0 || r.cuenta == 2147483647) return false;
    while (r.enteros < r.cuenta) {
        char campo[4];
        // A short read ends the walk but is no error here: enteros stays below cuenta, and the
        // caller decides what to do from that.
        if (!LeerEn(fd, campo, sizeof campo, r.fin)) break;
        const std::int32_t n = EnteroEn(campo);
        // Compares with the room left instead of adding to n, which could overflow a 32-bit value.
        // In a 100-byte file with a record at 11, the room is 100 - 11 - 4 = 85, so a length of 85
        // fits and moves fin to 100, while 86 stops the walk.
        if (n < 0 || n > largo - r.fin - 4) break;
        r.fin += 4 + n;
        ++r.enteros;
    }
    return true;
}

// The record goes after the old end and the count is raised only once the
// record is on disk; any failure cuts the file back to its old size.
bool AnadirAlFinal(int fd, const std::string& fichero, const std::string& registro, const RecorridoBiblioteca& r) {
    ByteWriter nueva;
    nueva.WriteI32(r.cuenta + 1);
    const bool ok = EscribirEn(fd, registro, r.fin) && ::fsync(fd) == 0 &&
                    EscribirEn(fd, nueva.Bytes(), kPosCuenta) && ::fsync(fd) == 0;
    // Saved at once, because the calls that undo the append may change errno before the message is
    // made.
    const int error = errno;
    if (!ok) {
        ByteWriter vieja;
        vieja.WriteI32(r.cuenta);
        // The second write may have changed the count already, so the old one goes back before the
        // cut. If the cut then fails, what remains is uncounted bytes at the end, which the next
        // append detects.
        EscribirEn(fd, vieja.Bytes(), kPosCuenta);
        // Cutting at r.fin restores the old size only because the caller has checked that the file
        // ended exactly there.
        if (::ftruncate(fd, r.fin) == 0) ::fsync(fd);
        Avisar(kTextoNoSePuedeGuardarTabla, fichero, kTituloGuardarTabla, error);
    }
    return ok;
}

// A library whose counted records do not end at its end (a cut library, or
// what an interrupted append left): with the user's leave, a copy of the
// records that read whole and the new one replaces it; otherwise it is
// refused as damaged and left as it is.
bool AnadirTrasLosEnteros(const std::string& fichero, const std::string& registro, const RecorridoBiblioteca& r) {
    const std::string pregunta =
        Traducir(kTextoFinalDanado) + " " + fichero + "\r" + Traducir(kTextoDescartarFinal);
    if (PreguntarNo(pregunta, kTituloGuardarTabla) != kRespuestaSi) {
        Avisar(kTextoFormatoIncorrecto, fichero, kTituloGuardarTabla);
        return false;
    }
    std::string bytes;
    // The file was closed before the question, so it is read afresh; if it is now shorter than
    // r.fin, the records counted earlier are no longer all there and nothing is written.
    if (!files::ReadWholeFile(fichero, bytes) || bytes.size() < static_cast<std::size_t>(r.fin)) {
        Avisar(kTextoNoSePuedeAbrirFichero, fichero, kTituloGuardarTabla);
        return false;
    }
    // The old header is left out because the copy gets its own count. A header saying 5 with 3
    // records that read whole becomes 3 + 1 = 4.
    const std::string_view enteros = std::string_view(bytes).substr(kCabecera, static_cast<std::size_t>(r.fin) - kCabecera);
    files::AtomicFileWriter copia(fichero);
    if (!copia.IsOpen() || !copia.Append(Cabecera(r.enteros + 1)) || !copia.Append(enteros) ||
        !copia.Append(registro) || !copia.Commit()) {
        Avisar(kTextoNoSePuedeGuardarTabla, fichero, kTituloGuardarTabla, copia.ErrorNumber());
        return false;
    }
    return true;
}

bool AnadirAExistente(const std::string& fichero, const std::string& registro) {
    const int fd = ::open(fichero.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        Avisar(kTextoNoSePuedeAbrirFichero, fichero, kTituloGuardarTabla, errno);
        return false;
    }
    struct stat st {};
    RecorridoBiblioteca r;
    // The size limit is tested against r.fin, not the file's size, since the new record starts
    // there and bytes after it would be dropped.
    if (::fstat(fd, &st) != 0 || !Recorrer(fd, st.st_size, r) ||
        static_cast<std::int64_t>(r.fin) + static_cast<std::int64_t>(registro.size()) > kMaxLargoFichero) {
        ::close(fd);
        Avisar(kTextoFicheroTablasIncorrecto, fichero, kTituloGuardarTabla);
        return false;
    }
    // Both tests are needed. With 3 records counted and 3 whole, 20 stray bytes behind them still
    // rule out appending in place, as the new record would be written over them.
    if (r.enteros == r.cuenta && r.fin == st.st_size) {
        const bool ok = AnadirAlFinal(fd, fichero, registro, r);
        ::close(fd);
        return ok;
    }
    ::close(fd);
    return AnadirTrasLosEnteros(fichero, registro, r);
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
            // Still returns true: the image is a library, and the records listed so far stay
            // usable. The caller has to look at completo as well.
            completo = false;
            return true;
        }
        TRegistroBiblioteca e;
        // The block's reader starts at its content, so the length field lies four bytes before.
        e.Inicio = registro.Offset() - 4;
        e.Largo = registro.Size();
        // The reads stop at the first that fails. The record is listed all the same, marked as
        // damaged, because its length was good enough to find the next one.
        e.Danado = !registro.ReadU8(e.Tipo) || !registro.ReadShortText(e.Titulo) ||
                   (e.Tipo >= kPrimerTipoConModo && e.Tipo <= kUltimoTipoConocido && !registro.ReadU8(e.Modo));
        if (e.Tipo >= kPrimerTipoConModo && e.Tipo <= kUltimoTipoConocido && !e.Danado) {
            // The mode byte was read for the list but is part of the body too, so the body starts
            // one byte back and is one longer. With the mode at offset 40 the reader stands at 41,
            // and Cuerpo becomes 40.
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
    // A dot counts as an extension only when it lies in the last path component and does not open
    // it: "a/informe.v1.txt" gives "a/informe.v1.tab", while "a.b/tabla" gives "a.b/tabla.tab" and
    // "a/.datos" gives "a/.datos.tab".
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
    // Only a missing file is created. After any other stat failure the append path goes on to open
    // the file, which reports its own error.
    if (::stat(fichero.c_str(), &st) != 0 && errno == ENOENT) return CrearBiblioteca(fichero, registro);
    return AnadirAExistente(fichero, registro);
}

bool BorrarTablasBiblioteca(const std::string& fichero, const std::vector<int>& indices) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) return false;
    std::vector<TRegistroBiblioteca> registros;
    bool completo = true;
    // An incomplete library is refused because the copy would hold just the listed records and
    // lose what follows them.
    if (!Enmarcar(bytes, registros, completo) || !completo) return false;
    const std::set<int> borrar(indices.begin(), indices.end());
    const int total = static_cast<int>(registros.size());
    // Counted beforehand, as the header is written first. Going over the records rather than
    // subtracting the size of the set keeps stray indices harmless: 5 records with indices 1, 1
    // and 9 leave 4.
    std::int32_t copiados = 0;
    for (int i = 0; i < total; ++i)
        if (!borrar.contains(i)) ++copiados;
    files::AtomicFileWriter copia(fichero);
    if (!copia.IsOpen() || !copia.Append(Cabecera(copiados))) return false;
    TformBarPro::Iniciar(kTextoBorrandoTablas, total);
    bool ok = true;
    for (int i = 0; i < total && ok; ++i) {
        const TRegistroBiblioteca& e = registros[static_cast<std::size_t>(i)];
        // The record is copied byte for byte with its length field, so kinds that are unknown here
        // and damaged records survive unchanged.
        if (!borrar.contains(i)) ok = copia.Append(std::string_view(bytes).substr(e.Inicio, 4 + e.Largo));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return ok && copia.Commit();
}

TBibliotecaTablas::Estado TBibliotecaTablas::Abrir(const std::string& fichero) {
    // The former contents are dropped before reading, so a failed open does not leave the previous
    // library's records listed under the new name.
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

// A damaged record has a body length of 0 and gives an empty reader; an index out of range throws
// from Registro.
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
    // When the window does not take the table, control falls through to liberar without saving, as
    // the destination is still the window.
    if (destino == DestinoTabla::Ventana && MostrarVentanaResultado(tabla)) return;
    // liberar follows whether or not guardar succeeds.
    if (destino == DestinoTabla::Biblioteca) guardar(BibliotecaDestino());
    liberar();
}

void EscribirCampoCorto(ByteWriter& w, const std::string& texto, std::size_t maximo) {
    // The text is encoded before it is cut, so maximo limits the stored bytes. It must not exceed
    // 255, the most the length byte can hold. With maximo 10, "Edad" becomes the byte 4, four
    // characters and six zeros, 11 bytes in all.
    std::string bytes = w.EncodeChars(texto);
    if (bytes.size() > maximo) bytes.resize(maximo);
    w.WriteU8(static_cast<std::uint8_t>(bytes.size()));
    w.WriteBytes(bytes);
    w.WriteZeros(maximo - bytes.size());
}

bool LeerCampoCorto(ByteReader& r, std::string& texto, std::size_t maximo) {
    std::uint8_t n = 0;
    if (!r.ReadU8(n)) return false;
    // Tested before the subtraction below, which is unsigned and would wrap round for a larger n.
    // Skipping the padding leaves the reader at the next field: for n 4 and maximo 10 it passes
    // over 6 bytes.
    if (n > maximo) return r.Fail();
    return r.ReadChars(n, texto) && r.Skip(maximo - n);
}
