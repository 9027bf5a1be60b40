#pragma once
// What the sub-files share: the definition copy of a variable into another
// study, the copy of a formula variable (its formula when its inputs travel,
// else its values as data), and the column copy that fills many new target
// records of one variable in one typed step.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class TEstudi;

// The sub-files' messages: the translated text with each "%s" in turn
// replaced by the names.
std::string MensajeSubfichero(const char* texto, std::initializer_list<std::string> nombres);
// The text without the blanks and control characters at its ends.
std::string SinBlancos(std::string texto);

// The counterpart of the source variable: name and type given, label, alias,
// lengths, decimals (data, statistics, percentages), codes and their numeric
// values. Index in the target, -1 when it could not be created.
int CopiarDefinicion(const TEstudi& origen, int variable, TEstudi& destino, const std::string& nombre, int tipo);

// How a formula variable (expression or virtual) travels: with its formula
// when every variable it names travels too, else as stored values.
enum class CopiaFormula { NoEsFormula, Formula, Valores };
CopiaFormula FormaCopiaFormula(const TEstudi& origen, int variable, const std::vector<std::string>& copiadas);
// The type the target variable gets: the source's, or for a formula variable
// copied as values, numeric (expression) or multiple (virtual).
int TipoCopia(const TEstudi& origen, int variable, CopiaFormula forma);
// The target variable of a copied source: the definition copy, the formula
// copy, or a variable of the values' type. -1 when it could not be created.
int CopiarVariableSubfichero(const TEstudi& origen, int variable, TEstudi& destino, CopiaFormula forma);

// The names of the variables the formula of an expression (type 13) or the
// code definitions of a virtual variable (type 14) name, that the study has.
std::vector<std::string> EntradasFormula(const TEstudi& estudio, int variable);

// Where the values of one target column come from, record by record: new
// record k takes the value of fuentes[bloques[k]] (fuentes[0] without
// bloques) at source record registros[k]; a source of -1 or a record of -1
// gives the dash mark.
struct TOrigenColumna {
    std::vector<int> fuentes;
    const std::vector<int>* bloques = nullptr;
    const std::vector<int>* registros = nullptr;
};
// Writes the column into target records desde .. desde + registros-1: typed
// values where source and target keep them alike, display texts otherwise.
void CopiarColumna(const TEstudi& origen, const TOrigenColumna& columna, TEstudi& destino, int variable, int desde);

// The indices in the current study of the named variables it has, in order.
std::vector<int> IndicesVariablesActuales(const std::vector<std::string>& nombres);

// The destination is the open study's file or one of its companions (the
// same name with another extension).
bool EsFicheroDelEstudio(const std::string& destino, const std::string& ficheroEstudio);
// The name with the product's extension when it has none.
std::string ConExtensionEstudio(const std::string& nombre);

// The current study's selection (its flags and texts) taken at construction
// and put back at the end, whatever was selected meanwhile: a sub-file
// dialog's own choice of records leaves the open study as it was. With
// todos every record is selected meanwhile (the product variable selection).
class TSeleccionConservada {
public:
    explicit TSeleccionConservada(bool todos = true);
    ~TSeleccionConservada();
    TSeleccionConservada(const TSeleccionConservada&) = delete;
    TSeleccionConservada& operator=(const TSeleccionConservada&) = delete;

private:
    TEstudi* estudio_;
    std::vector<std::uint8_t> marcas_;
    std::string condicion_;
    std::string descripcion_;
};
