#pragma once
// The table library: the string "TAB1.0", a count, then one record per table,
// each an int32 length of what follows (kind byte, title, body of the kind).
// Readers step over a record by its length alone, so kinds without a reader
// are skipped. Appending writes the record first and the count last and
// truncates the file back on any failure; deleting, and appending to a library
// whose counted records do not end at its end, write a copy beside the library
// and rename it over the library only when complete.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ByteStream.h"
#include "shell/ShellServices.h"

inline constexpr const char* kMagicBiblioteca = "TAB1.0";
inline constexpr const char* kExtensionBiblioteca = ".tab";

// Captions and messages of the library's users.
inline constexpr const char* kTituloGuardarTabla = "Guardar tabla";
inline constexpr const char* kTituloAbrirTablas = "Abrir tablas";
inline constexpr const char* kTituloBorrarTablas = "Borrar tablas";
inline constexpr const char* kTextoNoSePuedeAbrirFichero = "No se puede abrir el fichero";
inline constexpr const char* kTextoNoSePuedeCrearFichero = "No se puede crear el fichero";
inline constexpr const char* kTextoFicheroTablasIncorrecto = "Incorrecto el fichero de tablas";
inline constexpr const char* kTextoFormatoIncorrecto = "Incorrecto el formato del fichero";
inline constexpr const char* kTextoNoSePuedeGuardarTabla = "No se puede guardar la tabla en el fichero";
inline constexpr const char* kTextoNoHayMemoriaCargar = "No hay memoria para cargar la tabla";
inline constexpr const char* kTextoNoSePuedenBorrar = "No se pueden borrar las tablas seleccionadas";
inline constexpr const char* kTextoBorrandoTablas = "Borrando tablas";
inline constexpr const char* kTextoFinalDanado = "El fichero de tablas tiene datos dañados al final";
inline constexpr const char* kTextoDescartarFinal = "¿ Desea descartarlos y guardar la tabla ?";

// Kinds of the library's records.
enum TipoRegistroTabla : std::uint8_t {
    kTablaMarginales = 0,
    kTablaBasica = 1,
    kTablaGeneralDescriptivos = 2,
    kTablaGeneralEstFilas = 3,
    kTablaGeneralEstColumnas = 4,
    kTablaGeneralEstCeldas = 5,
    kTablaContrasteTStudent = 6,
    kTablaEscalas = 7,
    kTablaTabulacion = 8,
    kTablaTabulacionEstCeldas = 9,
};
// Kinds from this one on carry the tabulation mode after the title.
inline constexpr std::uint8_t kPrimerTipoConModo = kTablaTabulacion;
inline constexpr std::uint8_t kUltimoTipoConocido = kTablaTabulacionEstCeldas;

// The library of a destination file name: its extension replaced by ".tab".
std::string FicheroBibliotecaDe(const std::string& fichero);

// Appends one record; cuerpo writes the body after the title (a title over
// 255 characters keeps its first 255). When bytes follow the last counted
// record that reads whole, the user is asked whether to drop them; refused, the
// library is "Incorrecto el formato del fichero". Failures are shown under
// "Guardar tabla" and leave the file as it was; false then.
bool AnadirTablaBiblioteca(const std::string& fichero, std::uint8_t tipo, const std::string& titulo,
                           const std::function<void(ByteWriter&)>& cuerpo);

// Rewrites the library without the records at the given 0-based indices
// (repeated or out-of-range indices count once or not at all), with the
// progress display "Borrando tablas". False, the library unchanged, when it
// cannot be read, is not a library, is damaged or cannot be replaced.
bool BorrarTablasBiblioteca(const std::string& fichero, const std::vector<int>& indices);

// One record as listed.
struct TRegistroBiblioteca {
    std::uint8_t Tipo = 0;
    std::string Titulo;
    // The tabulation mode of kinds 8 and 9; 0 for the others.
    std::uint8_t Modo = 0;
    // The title or mode could not be read within the record's length.
    bool Danado = false;
    // Where the record's length field is and the length it gives.
    std::size_t Inicio = 0;
    std::size_t Largo = 0;
    // Where the body starts (after the title) and how long it is, in the file.
    std::size_t Cuerpo = 0;
    std::size_t LargoCuerpo = 0;
};

// A library read into memory for listing and reading records back.
class TBibliotecaTablas {
public:
    enum class Estado { Correcta, NoSePuedeAbrir, FormatoIncorrecto };

    // Reads and lists the file. A record whose length runs past the end ends
    // the list there (FormatoIncorrecto, the records before it kept).
    Estado Abrir(const std::string& fichero);
    // Abrir, showing a failure under "Abrir tablas".
    bool AbrirAvisando(const std::string& fichero);

    const std::string& Fichero() const { return fichero_; }
    // The file starts as a library does (its string and a count).
    bool EsBiblioteca() const { return esBiblioteca_; }
    int NumTablas() const { return static_cast<int>(registros_.size()); }
    const TRegistroBiblioteca& Registro(int i) const { return registros_.at(static_cast<std::size_t>(i)); }
    // The list's line: title, a tab and the kind name (for kinds 8 and 9 the
    // name of the tabulation mode; "Desconocido" beyond them).
    std::string LineaLista(int i) const;
    // A bounded reader over the record's body, positioned after the title.
    ByteReader Cuerpo(int i) const;

private:
    std::string fichero_;
    std::string bytes_;
    std::vector<TRegistroBiblioteca> registros_;
    bool esBiblioteca_ = false;
};

// A string of a record's body: a length byte and at most 255 characters
// (longer texts keep their first 255).
void EscribirCadenaTabla(ByteWriter& w, const std::string& texto);

// Where a finished table goes, by the study's table destination: 1 (or a
// forced window) the table window, 2 the library of the options' destination
// file, any other value nowhere.
enum class DestinoTabla { Ventana, Biblioteca, Ninguno };
DestinoTabla DestinoDeTabla(bool forzarVentana);
// The library of the options' destination file (its extension made ".tab").
std::string BibliotecaDestino();

// The output step of every table kind: the table goes to a window through
// the shell, or is appended with guardar to BibliotecaDestino(); liberar
// lets go of it unless a window took it.
void SalidaTabla(TResultadoVentana& tabla, bool forzarVentana,
                 const std::function<bool(const std::string&)>& guardar, const std::function<void()>& liberar);

// Writes a short text of at most maximo characters as a fixed field of
// 1 + maximo bytes (length byte, characters, zeros), as the raw blocks of
// the records hold them.
void EscribirCampoCorto(ByteWriter& w, const std::string& texto, std::size_t maximo);
// Reads such a field; false when its length byte exceeds maximo.
bool LeerCampoCorto(ByteReader& r, std::string& texto, std::size_t maximo);
