/*
 * Keeps a whole file in memory between opening and closing. Abrir loads the bytes and sets a
 * reader over them, Crear only notes the name, and the field routines reach the reader or writer
 * through Leer and Escribir, which refuse a file in the wrong mode. Cerrar is the one step that
 * puts written fields on disk, so its answer decides whether a save worked. TFicheroTexto is
 * separate: it decodes its text once and walks it by offset.
 */
#include "model/BinaryFile.h"

#include <filesystem>
#include <unistd.h>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"

namespace {

// The folder that will hold the file exists and may be written.
bool CarpetaEscribible(const std::string& nombre) {
    const std::filesystem::path ruta(nombre);
    // A name ending in a slash has no file part, and an existing folder cannot be replaced by a
    // file.
    if (!ruta.has_filename() || files::DirectoryExists(nombre)) return false;
    std::string carpeta = ruta.parent_path().string();
    // A bare name such as "datos.bin" has an empty parent path, which stands for the current
    // folder.
    if (carpeta.empty()) carpeta = ".";
    return files::DirectoryExists(carpeta) && ::access(carpeta.c_str(), W_OK) == 0;
}

template <typename Lectura>
bool Leer(TFicheroBinario& f, Lectura leer) {
    ByteReader* r = f.Lector();
    return r != nullptr && leer(*r);
}

// True means the field was collected in memory; a disk error can only show up in Cerrar.
template <typename Escritura>
bool Escribir(TFicheroBinario& f, Escritura escribir) {
    ByteWriter* w = f.Escritor();
    if (w == nullptr) return false;
    escribir(*w);
    return true;
}

}  // namespace

// Replaces both streams as well, so no offset, read failure or collected byte carries over to the
// next file.
void TFicheroBinario::Reiniciar() {
    modo_ = Modo::Cerrado;
    nombre_.clear();
    datos_.clear();
    lector_ = ByteReader();
    escritor_ = ByteWriter();
}

bool TFicheroBinario::Abrir(const std::string& nombre) {
    // A created file still open here is dropped unwritten; call Cerrar first to keep it.
    Reiniciar();
    if (!files::FileExists(nombre) || !files::ReadWholeFile(nombre, datos_)) {
        datos_.clear();
        return false;
    }
    lector_ = ByteReader(datos_);
    nombre_ = nombre;
    // The mode is set last, so a failed open leaves the object closed and later reads answer
    // false.
    modo_ = Modo::Lectura;
    return true;
}

bool TFicheroBinario::Crear(const std::string& nombre) {
    Reiniciar();
    if (!CarpetaEscribible(nombre)) return false;
    nombre_ = nombre;
    modo_ = Modo::Escritura;
    return true;
}

bool TFicheroBinario::Cerrar() {
    // Closing a file that is not open answers false, closing one open for reading answers true.
    bool ok = modo_ != Modo::Cerrado;
    if (Escribiendo()) ok = files::WriteFileAtomically(nombre_, escritor_.Bytes());
    // Runs after a failed write too, so the collected fields are gone and the save must be
    // repeated from Crear.
    Reiniciar();
    return ok;
}

bool AbrirFicheroBinario(TFicheroBinario& f, const std::string& nombre) { return f.Abrir(nombre); }
bool CrearFicheroBinario(TFicheroBinario& f, const std::string& nombre) { return f.Crear(nombre); }
bool CerrarFicheroBinario(TFicheroBinario& f) { return f.Cerrar(); }

bool EscribirCaracter(TFicheroBinario& f, int c) { return EscribirByte(f, c); }
bool LeerCaracter(TFicheroBinario& f, std::uint8_t& c) { return LeerByte(f, c); }

bool EscribirBooleano(TFicheroBinario& f, bool b) {
    return Escribir(f, [b](ByteWriter& w) { w.WriteBool(b); });
}
bool LeerBooleano(TFicheroBinario& f, bool& b) {
    return Leer(f, [&b](ByteReader& r) { return r.ReadBool(b); });
}

bool EscribirByte(TFicheroBinario& f, int b) {
    return Escribir(f, [b](ByteWriter& w) { w.WriteU8(static_cast<std::uint8_t>(b & 0xFF)); });
}
bool LeerByte(TFicheroBinario& f, std::uint8_t& b) {
    return Leer(f, [&b](ByteReader& r) { return r.ReadU8(b); });
}

// The low byte keeps small negatives intact: -5 is stored as 251 and ReadI8 gives -5 back.
bool EscribirEnteroCorto(TFicheroBinario& f, int n) { return EscribirByte(f, n); }
bool LeerEnteroCorto(TFicheroBinario& f, std::int8_t& n) {
    return Leer(f, [&n](ByteReader& r) { return r.ReadI8(n); });
}

bool EscribirPalabra(TFicheroBinario& f, int w) {
    // Higher bits are lost without an error: 70000 is stored as 4464.
    return Escribir(f, [w](ByteWriter& out) { out.WriteU16(static_cast<std::uint16_t>(w & 0xFFFF)); });
}
bool LeerPalabra(TFicheroBinario& f, std::uint16_t& w) {
    return Leer(f, [&w](ByteReader& r) { return r.ReadU16(w); });
}

bool EscribirEntero(TFicheroBinario& f, std::int32_t n) {
    return Escribir(f, [n](ByteWriter& w) { w.WriteI32(n); });
}
bool LeerEntero(TFicheroBinario& f, std::int32_t& n) {
    return Leer(f, [&n](ByteReader& r) { return r.ReadI32(n); });
}

bool EscribirReal(TFicheroBinario& f, double x) {
    return Escribir(f, [x](ByteWriter& w) { w.WriteDouble(x); });
}
bool LeerReal(TFicheroBinario& f, double& x) {
    return Leer(f, [&x](ByteReader& r) { return r.ReadDouble(x); });
}

bool EscribirCadena(TFicheroBinario& f, std::string_view texto) {
    // Does not go through Escribir, which would answer true even when WriteShortText refuses the
    // text.
    ByteWriter* w = f.Escritor();
    return w != nullptr && w->WriteShortText(texto);
}
bool LeerCadena(TFicheroBinario& f, std::string& texto) {
    return Leer(f, [&texto](ByteReader& r) { return r.ReadShortText(texto); });
}

bool TFicheroTexto::Abrir(const std::string& nombre) {
    std::string bytes;
    // Empties the previous text first, so after a failed open the object is at the end of the
    // file.
    AbrirTexto({});
    if (!files::FileExists(nombre) || !files::ReadWholeFile(nombre, bytes)) return false;
    AbrirTexto(bytes);
    return true;
}

void TFicheroTexto::AbrirTexto(std::string_view bytes) {
    texto_ = cp1252::DecodeTextFile(bytes);
    pos_ = 0;
}

bool TFicheroTexto::LeerLinea(std::string& linea) {
    linea.clear();
    if (FinDeFichero()) return false;
    std::size_t fin = texto_.find('\n', pos_);
    if (fin == std::string::npos) fin = texto_.size();
    std::size_t largo = fin - pos_;
    // The length test keeps an empty line from looking at the character before its own start.
    if (largo > 0 && texto_[fin - 1] == '\r') --largo;
    linea.assign(texto_, pos_, largo);
    // With "ab\r\ncd" the first call leaves pos_ at 4 and the second at 7, one past the size of 6,
    // which is why FinDeFichero compares with >=.
    pos_ = fin + 1;
    return true;
}

bool LeerLineaNoVacia(TFicheroTexto& f, std::string& linea) {
    // Without this, text left over from the caller would stop the loop before any line was read.
    linea.clear();
    while (linea.empty() && f.LeerLinea(linea)) RecortarDerecha(linea);
    return !linea.empty();
}
