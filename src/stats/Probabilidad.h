#pragma once
// The probability variables: the behaviour variables (columns) crossed with
// the frequency variables (rows) under a table operation that gives, for
// each frequency code, the share of the chosen behaviour codes among all of
// them ("PROBAB"), or of one code in the block's base ("P_" + short name, the
// variant by code); then one numeric variable per criterion base (or one in
// all) gets in each record the share of the record's frequency code. The
// operation and the hidden codes exist only in the table: the study's
// variables keep their operations and their codes' visible flags. The user's
// selection is never changed: each write covers the records both in it and
// in the column block's base.
#include <optional>
#include <string>
#include <vector>

#include "tabulation/Tabulacion.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloProbabilidad = "CALCULO DE PROBABILIDAD";
inline constexpr const char* kTituloMensajesProbabilidad = "Probabilización";
inline constexpr const char* kNombreOperacionProbabilidad = "PROBAB";

struct TDefinicionProbabilidad {
    // The variant by code: one code, the operation over the base.
    bool porCodigo = false;
    TListaTabula comportamiento;
    TListaTabula frecuencias;
    // Target and criterion base names as the lists show them.
    std::vector<std::string> target;
    std::vector<std::string> criterio;
    std::string medio;
    // Positions 1..n of the behaviour codes (several), or the code's text
    // (by code).
    std::vector<int> codigos;
    std::string codigo;
    bool verTabla = true;
};

// The codes box: adds the valid codes of the text to the chosen ones (in
// order, each once) against the first behaviour variable; the message of
// the first fault. By code a text with ";" or with more than one code fails.
std::optional<std::string> LeerCodigosProbabilidad(const std::string& texto, TDefinicionProbabilidad& d);

// The operation's name and expression on a behaviour variable.
std::string NombreOperacionProbabilidad(const TDefinicionProbabilidad& d);
std::string ExpresionProbabilidad(const TDefinicionProbabilidad& d, int variable);

// The label of the chosen code split at its first ":" (by code).
struct EtiquetaCodigoProbabilidad {
    std::string corto;
    std::string largo;
};
EtiquetaCodigoProbabilidad EtiquetaProbabilidad(const TDefinicionProbabilidad& d);

// The name and label of the result variable of each criterion (one for none).
struct VariableProbabilidad {
    std::string nombre;
    std::string etiqueta;
    std::string criterio;  // the base name; empty without criteria
};
std::vector<VariableProbabilidad> VariablesProbabilidad(const TDefinicionProbabilidad& d);

const TDescriptorDialogo& DescriptorProbabilidad();

class TProbabilidad : public TDialogoMarco {
public:
    TProbabilidad() : TDialogoMarco(DescriptorProbabilidad()) {}

    TDefinicionProbabilidad Definicion{};
    // The indices of the variables made by the last run.
    std::vector<int> Creadas;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
