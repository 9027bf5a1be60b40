#pragma once
// The study exported for SPSS as two files in the chosen folder: a data file
// of tab-separated fields after a line of field names (".dat"), and the
// syntax that reads it (GET DATA with each field's format and the decimal
// separator the data carry, so that SPSS and PSPP both run it as written)
// and adds the variable labels, the value labels and the recodings of range
// codes (".sps"). Expression and virtual
// variables are left out; a multiple-response variable becomes one 0/1
// field per code. Texts inside quotes double their "'". Text widths count
// the bytes of UTF-8, as the syntax declares. A special answer of a numeric
// field is written as a code of its own, declared missing and labelled with
// the variable's text for it; in a text or date field it stays empty.
#include <string>
#include <vector>

class TEstudi;

inline constexpr const char* kTituloExportacionSPSS = "Exportación ficheros SPSS";

class TImpExpSPSS {
public:
    TImpExpSPSS(const std::string& fichero, TEstudi& estudio);

    // True when both files were written; false when the user stopped it or
    // an error was shown. The study must be the current one.
    bool Exportar();
    // A name fit for SPSS: cut (to 8 in short mode, else to 64 with an "X"
    // last), accents folded, small letters upper case, the rest "_".
    static std::string NombreSPSS(const std::string& texto, bool corto);

    const std::string& Carpeta() const { return carpeta_; }
    const std::string& FicheroSps() const { return ficheroSps_; }
    const std::string& FicheroDat() const { return ficheroDat_; }

private:
    // One exported field: the variable, the code for a dichotomy (-1 otherwise).
    struct Campo {
        int variable;
        int codigo;
        std::string nombre;
        int ancho;
    };

    bool ComprobarMultiples() const;
    void CalcularAnchos();
    bool Nombres(bool corto);
    bool NombresMultiple(int v, std::string nombre, bool corto);
    bool Libre(const std::string& nombre) const;
    // The first pair AA, AB ... for which prefijo + pair is free.
    std::string Par(const std::string& prefijo) const;
    std::vector<std::string> Sintaxis() const;
    // The data file read by GET DATA, each field with its input format.
    void LecturaDatos(std::vector<std::string>& l) const;
    void EtiquetasVariables(std::vector<std::string>& l) const;
    void EtiquetasValores(std::vector<std::string>& l) const;
    void Recodificaciones(std::vector<std::string>& l) const;
    // The special answers' codes declared missing, and their labels.
    void AusentesEspeciales(std::vector<std::string>& l) const;
    void EtiquetasEspeciales(std::vector<std::string>& l) const;
    // The special answers' codes of a variable from the kinds its records
    // hold and the candidate codes (9, 99 ...) its records hold.
    void CodigosEspeciales(int variable, const std::vector<bool>& tipos, const std::vector<bool>& ocupados);
    std::string LineaDatos() const;
    bool Escribir(const std::string& nombre, const std::string& texto) const;

    std::string carpeta_;
    std::string ficheroSps_;
    std::string ficheroDat_;
    TEstudi& estudio_;
    // The codes that stand for the special answers "+", "&" and "-" of a
    // numeric field, in that order up to the last kind its records hold
    // (none when they hold none): the import gives each missing value of
    // the file its mark by its place.
    std::vector<std::vector<double>> especiales_;  // per study variable
    std::vector<int> anchos_;                      // per study variable, in bytes
    std::vector<Campo> campos_;
};
