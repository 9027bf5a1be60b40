#pragma once
// "Generar múltiples" without its window: a battery of variables and the
// values to group become one new multiple variable whose code n stands for
// the n-th grouped variable; the settings text, the checks in their order and
// the work.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloGenMult = "Generar múltiples";
inline constexpr const char* kCabeceraGenMult = "Generar multiples";
// The most values that the ranges to group may hold.
inline constexpr int kMaxValoresGenMult = 10000;

const TDescriptorDialogo& DescriptorGenMult();

// The variables that may be grouped: types 1 to 4, in study order.
std::vector<int> CandidatasGenMult();
// Every integer of the ranges, in order; none for a text that is no list of
// closed integer ranges or that holds more than kMaxValoresGenMult values.
std::optional<std::vector<std::int32_t>> ValoresAAgrupar(const std::string& texto);

// How the new codes are labelled.
enum class EtiquetasGenMult { Nombres, TextosVariables, TextoCodigo };

struct TPeticionGenMult {
    std::vector<std::string> agrupadas{};  // their order gives the codes 1, 2, 3 ...
    std::string valores{};                 // the values to group, as typed
    std::string destino{};
    bool sustituir = false;
    EtiquetasGenMult etiquetas = EtiquetasGenMult::Nombres;
};

// The work over the current study, once the checks passed: the grouped
// variables are found by name after an existing destination was deleted;
// records outside the selection stay empty.
void GenerarMultiple(const TPeticionGenMult& peticion);

class TGenMult : public TDialogoMarco {
public:
    // The proposed name is a free one.
    TGenMult();

    TPeticionGenMult Peticion{};

    // "Restablecer": no grouped variables, a free name and no values; the
    // options stay.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
