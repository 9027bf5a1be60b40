#pragma once
// The reader of structure text files (.str) and of their fixed-column data
// (.txt of the same name). Text macros at the top ("<!-- NAME=VALUE") are
// replaced ("<!NAME!>") in every later line. The structure is read into a
// fresh study that takes the place of the current one only when every line
// was read; the first bad line is reported with its number.
#include <string>

inline constexpr const char* kTituloImportarEstructura = "Importar estructura";

class TImpExpSTR {
public:
    // The file name with the extension ".str", and with ".txt" for the data.
    explicit TImpExpSTR(const std::string& fichero);

    // True when the structure was read and is now the current study.
    bool LeerEstructura();
    // The answer to "load the multiple variables in 0/1 form?", asked when a
    // variable of letter M was read.
    bool MultiplesBinarias() const { return binarias_; }
    const std::string& FicheroEstructura() const { return estructura_; }
    const std::string& FicheroDatos() const { return datos_; }

private:
    std::string estructura_;
    std::string datos_;
    bool binarias_ = false;
};
