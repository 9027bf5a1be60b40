#pragma once
// The reader of structure text files (.str) and of their fixed-column data
// (.txt of the same name). Text macros at the top ("<!-- NAME=VALUE") are
// replaced ("<!NAME!>") in every later line. The structure is read into a
// fresh study that takes the place of the current one only when every line
// was read; the first bad line is reported with its number.
#include <string>
#include <string_view>

inline constexpr const char* kTituloImportarEstructura = "Importar estructura";

// The codes of a column-binary card column (at most two characters, not
// "00"): the low six bits of the first stand for the punches "&", "-", "0",
// "1", "2", "3", those of the second for "4" to "9"; "0" is P, "-" P - 1,
// "&" P - 2, a digit itself, each plus offset x P; joined with ";".
std::string DecodificarColumnaBinaria(std::string_view campo, int perforaciones, int desplazamiento);
// The codes added to a multiple value (kept unless empty or a mark), without
// repeats, in ascending order joined with ";"; the value unchanged when the
// codes are empty or a mark.
std::string AnadirCodigosMultiple(const std::string& valor, const std::string& codigos);

class TImpExpSTR {
public:
    // The file name with the extension ".str", and with ".txt" for the data.
    explicit TImpExpSTR(const std::string& fichero);

    // True when the structure was read and is now the current study.
    bool LeerEstructura();
    // The answer to "load the multiple variables in 0/1 form?", asked when a
    // variable of letter M was read.
    bool MultiplesBinarias() const { return binarias_; }
    // The records of the fixed-column data file into the current study. Mode
    // 1: a multiple variable's 0/1 columns stand for its codes, 2: for the
    // positions. Variables named PREFIX_n of export type 1, 2 or 3 form a
    // group read into its first member, which takes the prefix as its name
    // at a normal end, the others deleted. False when it stopped (the records
    // read so far stay).
    bool LeerDatos(const std::string& fichero, int modo);
    const std::string& FicheroEstructura() const { return estructura_; }
    const std::string& FicheroDatos() const { return datos_; }

private:
    std::string estructura_;
    std::string datos_;
    bool binarias_ = false;
};
