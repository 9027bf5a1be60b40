#pragma once
// The text file import: one variable per column (as many as the names line
// or the longest record gives), named from the names line or "VAR%d", its
// type guessed from every value of the column (numeric, multiple, date, time
// or alphanumeric), then one record per record of the file from the first
// data line on. A closing message names what was not taken as it stood:
// records of another number of fields, texts cut, NUL bytes, the encoding
// when the file was not UTF-8. Headless: the dialog, the SPSS listing road and
// the tests call it alike.
#include <string>
#include <string_view>
#include <vector>

#include "io/FicheroTexto.h"
#include "io/OpcionesTexto.h"

class TEstudi;

inline constexpr int kLineasMuestra = 100;
inline constexpr std::size_t kAnchoLineaMuestra = 4000;
// More columns than this are refused as variables that cannot be created.
inline constexpr int kMaxColumnasTexto = 32767;
// A longer text field is cut to this many characters, and counted.
inline constexpr std::size_t kMaxTextoCampo = 32767;

inline constexpr const char* kTituloImportacionTexto = "Importación de fichero de texto";
inline constexpr const char* kTituloVerResultados = "Ver resultados";
inline constexpr const char* kTextoLineasInsuficientes = "No hay suficientes líneas en el fichero";

// The names line (when asked for) and up to 100 data lines from the first.
struct MuestraTexto {
    bool hayNombres = false;
    std::string nombres;
    std::vector<std::string> lineas;
};

// False when the file ends before the names line or gives no data line.
bool LeerMuestra(const OpcionesTexto& o, const FicheroTexto& f, MuestraTexto& muestra);

// The first 100 lines of the file, each cut to 4000 characters.
std::vector<std::string> PrimerasLineas(const FicheroTexto& f);

// What the preview says of how the file was read: the encoding taken, why
// when it is not UTF-8 by default, and the NUL bytes dropped.
std::string TextoCodificacion(const FicheroTexto& f);

// The name of column k (from 0) as the import gives it, upper case.
std::string NombreColumna(const std::vector<std::string>& nombres, int k);

// The preview grid by rows: row 0 holds "" and the column names, each other
// row its record number and the fields of one sample line. At most
// kColumnasVistaPrevia columns are shown.
inline constexpr int kColumnasVistaPrevia = 256;
std::vector<std::vector<std::string>> VistaPrevia(const OpcionesTexto& o, const MuestraTexto& m);

// How a column's type is decided as its values are seen, in file order.
class GuiaTipo {
public:
    // A non-empty field and its class.
    void Ver(std::string_view campo, ClaseValor clase);
    // True once the column is alphanumeric, whatever comes after.
    bool Decidida() const { return decidido_; }
    // While undecided or numeric.
    bool PuedeSerNumerica() const { return !decidido_ && (tipo_ == 0 || tipo_ == kTipoNumero); }
    // The type number: 3, 2, 6, 7, or 5 (also for a column of empty fields).
    int Tipo() const;

private:
    static constexpr int kTipoNumero = 3;
    int tipo_ = 0;  // 0 while undecided
    bool decidido_ = false;
};

// Imports the file of the options into the study, which should be empty (an
// import builds into a fresh study that the caller swaps in). Every problem
// is shown with its message and gives false; the study is then to be dropped.
bool ImportarTexto(TEstudi& e, const OpcionesTexto& o);
