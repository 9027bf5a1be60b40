#pragma once
// Punched-card images: column-binary cards (.BIN), two bytes a column that
// carry its twelve punch rows, and text cards (.IBM), a line a card whose
// columns punched more than once are "*" with their punches in a binary
// appendix after the line's first DEL. A map file (.map) gives the variables
// as fields of consecutive columns on one card of a record of several cards.
// Here: the map reader, the punch rows and the Hollerith code, the cell
// texts of both kinds, the sample of the first cards with its preview, and
// the import of the whole file into a new study.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TEstudi;

enum class OrdenBytesIBM { Hembra, Macho };

// Field kinds of the map and the study types they give.
inline constexpr int kCampoNumericoIBM = 0;  // numeric metric (3)
inline constexpr int kCampoSimpleIBM = 1;    // categorical (1)
inline constexpr int kCampoMultipleIBM = 2;  // multiple (2)
inline constexpr int kCampoCaracterIBM = 3;  // alphanumeric (5)

inline constexpr int kMinColumnasIBM = 20;
inline constexpr int kMaxColumnasIBM = 400;
inline constexpr int kColumnasIBM = 80;
inline constexpr int kTarjetasMuestraIBM = 50;

inline constexpr const char* kTituloImportacionIBM = "Importación IBM Binary";

struct OpcionesIBM {
    bool Binario = true;
    int Columnas = kColumnasIBM;
    OrdenBytesIBM Orden = OrdenBytesIBM::Hembra;
    // Codes 0, X and Y as 10, 11 and 12.
    bool CodigosEspeciales = false;
};

// Columns from 1; the card of the record from 1.
struct VariableIBM {
    std::string Nombre;
    int Tipo = kCampoNumericoIBM;
    int Tarjeta = 1;
    int Primera = 1;
    int Ultima = 1;
};

// "V" + the column: one numeric variable per column of card 1.
std::vector<VariableIBM> VariablesPorColumnaIBM(int columnas);
// The variables of a map text. False, the list unchanged, when its first line
// does not begin with "#Data map". A variable line whose card (or a card below
// 1) or column numbers do not read ends the list there.
bool LeerMapaIBM(std::string_view bytes, std::vector<VariableIBM>& variables);
// Cards per record: the largest card number; 0 without variables.
int TarjetasPorRegistroIBM(const std::vector<VariableIBM>& variables);

// The twelve punch rows of a column: bit 11 row 12 ("&"), bit 10 row 11
// ("-"), bit 9 row 0, then rows 1 to 9 down to bit 0.
using FilasIBM = std::uint16_t;
// The low six bits of the zone byte are rows 12, 11, 0, 1, 2, 3 and those of
// the digit byte rows 4 to 9, from bit 5 down.
inline FilasIBM FilasIBMDeBytes(std::uint8_t zona, std::uint8_t digitos) {
    return static_cast<FilasIBM>(((zona & 0x3F) << 6) | (digitos & 0x3F));
}
// The rows of column k (from 0) of a column-binary card; none outside it.
inline FilasIBM FilasColumnaBinaria(std::string_view tarjeta, int columna, OrdenBytesIBM orden) {
    const auto k = static_cast<std::size_t>(2 * columna);
    if (columna < 0 || k + 1 >= tarjeta.size()) return 0;
    const auto a = static_cast<std::uint8_t>(tarjeta[k]);
    const auto b = static_cast<std::uint8_t>(tarjeta[k + 1]);
    return orden == OrdenBytesIBM::Hembra ? FilasIBMDeBytes(a, b) : FilasIBMDeBytes(b, a);
}
// The Hollerith character of the rows: blank, "&", "-", "/", digits, letters; "[" otherwise.
char CaracterHollerith(FilasIBM filas);

// A text card: its text up to the first DEL and the appendix after it.
struct TarjetaTextoIBM {
    std::string_view Texto;
    std::string_view Apendice;
};
TarjetaTextoIBM PartirTarjetaTexto(std::string_view linea);
// Text cards are cut at every byte below 13; a last line without its end
// counts when final is true (the end of the file).
void PartirLineasIBM(std::string_view bytes, bool final, std::vector<std::string_view>& lineas);

// The text of a variable's field on its card (the card of the record that the
// variable's card number names).
void TextoCeldaIBM(std::string_view tarjeta, const VariableIBM& v, const OpcionesIBM& o, std::string& texto);

// The first cards of a file and the text that shows them.
struct MuestraIBM {
    std::vector<std::string> Tarjetas;
    std::string Texto;
};
// At most 50 cards; an unreadable file gives an empty sample.
MuestraIBM LeerMuestraIBM(const std::string& fichero, const OpcionesIBM& o);
// The sample text of column-binary cards: a line a card, a column its
// punches joined by ";" or a blank.
std::string TextoMuestraBinaria(const std::vector<std::string>& tarjetas, const OpcionesIBM& o);

// The preview: a heading row (an empty corner, then the names) and a row per
// whole record (its number from 1, then the cells). Empty without variables.
std::vector<std::vector<std::string>> RejillaIBM(const std::vector<std::string>& tarjetas,
                                                 const std::vector<VariableIBM>& variables, const OpcionesIBM& o);

// The whole card file into a new study that takes the place of estudio. A
// list without variables, a variable the study cannot create and a file that
// cannot be read are refused with their message, estudio unchanged. A last
// record the file holds only part of is reported and left out.
bool ImportarTarjetasIBM(TEstudi& estudio, const std::string& fichero, const std::vector<VariableIBM>& variables,
                         const OpcionesIBM& o);
