#pragma once
// SPSS data files (.sav, .zsav and portable .por) read through ReadStat into
// plain columns: each variable's name, label, format, measurement level,
// value labels and user-missing values, its values (numbers, NaN for
// system-missing, or texts), and the file's weight variable. Portable files
// are read with their character table mended (EntradaReadStat.h).
// The file is outside input: a damaged one ends the read with ReadStat's
// reason, and no count the file states is trusted for an allocation.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct EtiquetaValorSav {
    double numero = 0.0;
    std::string texto;  // the value of a string variable
    bool esTexto = false;
    std::string etiqueta;
};

// A user-missing value or range of a variable: a value has bajo == alto; the
// open ends of a range are infinite. Of a string variable, the text.
struct AusenteSav {
    double bajo = 0.0;
    double alto = 0.0;
    std::string texto;
    bool esTexto = false;
};

struct VariableSav {
    std::string nombre;
    std::string etiqueta;
    std::string formato;  // "F8.2", "A20", "DATE11"
    std::string medida;   // "Scale", "Nominal", "Ordinal", or empty when the file has none
    bool esTexto = false;
    std::string conjuntoEtiquetas;  // the name of its value labels, empty for none
    std::vector<AusenteSav> ausentes;  // in the file's order
    std::vector<double> numeros;
    std::vector<std::string> textos;
};

struct DatosSav {
    std::vector<VariableSav> variables;
    std::map<std::string, std::vector<EtiquetaValorSav>> etiquetas;
    int registros = 0;
    int ponderacion = -1;  // the weight variable's index, -1 for none
};

// False with the reason (ReadStat's, in English) when the file is no SPSS
// data file or is damaged; nothing read is then to be used.
bool LeerSav(const std::string& fichero, DatosSav& datos, std::string& motivo);
