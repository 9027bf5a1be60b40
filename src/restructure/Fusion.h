#pragma once
// "Fusionar estudios" and "Fusion total de estudios" without their windows:
// the key pairs by name, the merge file read into a study the dialog owns,
// the record choices, the settings text, the checks in their order and the
// merge.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "restructure/FusionEstudios.h"
#include "restructure/OrigenFusion.h"
#include "study/Estudi.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kCabeceraFusion = "Fusionar estudios";
inline constexpr const char* kCabeceraFusionTotal = "Fusionar con repeticiones";
inline constexpr const char* kTituloFusionTotal = "Fusion total de estudios";

const TDescriptorDialogo& DescriptorFusion();
const TDescriptorDialogo& DescriptorFusionTotal();

// The variables a key list shows: all but multiple, expression and virtual ones.
std::vector<int> CandidatasFusion(const TEstudi& estudio);

// The merge file, its study and the key columns are the shared origin's.
class TFusion : public TDialogoMarco, public TOrigenFusion {
public:
    explicit TFusion(bool conRepeticiones);

    bool TodosActual = true;
    bool TodosFusion = false;
    bool Comprobar = true;
    // Saves the current study before the merge when the user asks to (the
    // main window's save); by default the study is saved under its name.
    std::function<bool(TEstudi&)> Guardar{};

    bool ConRepeticiones() const { return conRepeticiones_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::string Titulo() const;

    bool conRepeticiones_;
};
