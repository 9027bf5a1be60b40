#pragma once
// Untyped files moved one field at a time (little-endian numbers, short texts
// of a length byte and Windows-1252 characters), each routine answering true
// when the whole field was transferred. A file opened for reading is read
// whole and walked with the bounds-checked reader; a created file is collected
// in memory and written atomically by CerrarFicheroBinario, so a save that
// fails or is never closed leaves the old file as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ByteStream.h"

class TFicheroBinario {
public:
    TFicheroBinario() = default;
    TFicheroBinario(const TFicheroBinario&) = delete;
    TFicheroBinario& operator=(const TFicheroBinario&) = delete;

    bool Abrir(const std::string& nombre);
    bool Crear(const std::string& nombre);
    // Writes a created file and closes; true when all went to disk.
    bool Cerrar();

    bool Leyendo() const { return modo_ == Modo::Lectura; }
    bool Escribiendo() const { return modo_ == Modo::Escritura; }
    const std::string& Nombre() const { return nombre_; }
    // Offset of the next byte read, or of the read that failed.
    std::size_t Posicion() const { return lector_.Failed() ? lector_.FailOffset() : lector_.Offset(); }
    bool FinDeFichero() const { return !Leyendo() || lector_.AtEnd(); }

    // Null unless the file is open for reading / writing.
    ByteReader* Lector() { return Leyendo() ? &lector_ : nullptr; }
    ByteWriter* Escritor() { return Escribiendo() ? &escritor_ : nullptr; }
    // Closes without writing anything (an abandoned save).
    void Descartar() { Reiniciar(); }

private:
    enum class Modo { Cerrado, Lectura, Escritura };
    void Reiniciar();

    Modo modo_ = Modo::Cerrado;
    std::string nombre_;
    std::string datos_;
    ByteReader lector_;
    ByteWriter escritor_;
};

// Opens an existing file for reading.
bool AbrirFicheroBinario(TFicheroBinario& f, const std::string& nombre);
// Creates the file (replacing an existing one when closed); false when its folder
// does not exist or cannot be written.
bool CrearFicheroBinario(TFicheroBinario& f, const std::string& nombre);
bool CerrarFicheroBinario(TFicheroBinario& f);

// One-byte writers write the lowest byte of the number; the word writer the lowest two.
bool EscribirCaracter(TFicheroBinario& f, int c);
bool LeerCaracter(TFicheroBinario& f, std::uint8_t& c);
bool EscribirBooleano(TFicheroBinario& f, bool b);
bool LeerBooleano(TFicheroBinario& f, bool& b);
bool EscribirByte(TFicheroBinario& f, int b);
bool LeerByte(TFicheroBinario& f, std::uint8_t& b);
bool EscribirEnteroCorto(TFicheroBinario& f, int n);
bool LeerEnteroCorto(TFicheroBinario& f, std::int8_t& n);
bool EscribirPalabra(TFicheroBinario& f, int w);
bool LeerPalabra(TFicheroBinario& f, std::uint16_t& w);
bool EscribirEntero(TFicheroBinario& f, std::int32_t n);
bool LeerEntero(TFicheroBinario& f, std::int32_t& n);
bool EscribirReal(TFicheroBinario& f, double x);
bool LeerReal(TFicheroBinario& f, double& x);
// False, writing nothing, for a text of more than 255 Windows-1252 characters.
// Characters Windows-1252 cannot hold are written as "?" and counted.
bool EscribirCadena(TFicheroBinario& f, std::string_view texto);
bool LeerCadena(TFicheroBinario& f, std::string& texto);

// A text file read line by line; line ends are LF or CR LF.
class TFicheroTexto {
public:
    bool Abrir(const std::string& nombre);
    // Takes the text itself (tests, texts already in memory).
    void AbrirTexto(std::string_view bytes);
    bool FinDeFichero() const { return pos_ >= texto_.size(); }
    // The next line without its line end; false at the end of the file.
    bool LeerLinea(std::string& linea);

private:
    std::string texto_;
    std::size_t pos_ = 0;
};

// The next line that is not empty once its trailing blanks are removed, or the
// empty text at the end of the file.
bool LeerLineaNoVacia(TFicheroTexto& f, std::string& linea);
