#pragma once
// "Desplazar variables" without its window: each chosen variable gets a copy
// that holds, at every active record, the source's value N active records
// earlier (forward) or later (backward). Records outside the selection are
// not counted and stay empty in the copies, and so do the first (or last) N
// active records.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloDesplazar = "Desplazar variables";
inline constexpr const char* kCabeceraDesplazar = "DESPLAZAR VARIABLES";
inline constexpr int kMaxVariablesDesplazar = 100;
inline constexpr int kMaxDesplazamiento = 99999;

const TDescriptorDialogo& DescriptorDesplazar();

// The variables that may be shifted: all but expressions and virtual ones, study order.
std::vector<int> CandidatasDesplazar();

// "El máximo de variables que se pueden desplazar a la vez es 100", translated.
std::string MensajeMaximoDesplazar();

class TDesplazar : public TDialogoMarco {
public:
    TDesplazar() : TDialogoMarco(DescriptorDesplazar()) {}

    std::vector<std::string> Variables{};  // the chosen names, in order
    int Desplazamiento = 1;
    bool Atras = false;

    // "Restablecer": no variables, a shift of 1 forward.
    void Restablecer();

    EscritorParametros Escritor() const override;
    // A name that is not offered is reported and skipped.
    bool Leer(LectorParametros& lector) override;

    std::optional<TRechazoDialogo> Validar() override;
    // The copies made (their indices, in the order of the sources) and filled.
    std::vector<int> Desplazar();

protected:
    bool Trabajar() override;
};
