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
#include "study/Estudi.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kCabeceraFusion = "Fusionar estudios";
inline constexpr const char* kCabeceraFusionTotal = "Fusionar con repeticiones";
inline constexpr const char* kTituloFusionTotal = "Fusion total de estudios";

const TDescriptorDialogo& DescriptorFusion();
const TDescriptorDialogo& DescriptorFusionTotal();

// The variables a key list shows: all but multiple, expression and virtual ones.
std::vector<int> CandidatasFusion(const TEstudi& estudio);

class TFusion : public TDialogoMarco {
public:
    explicit TFusion(bool conRepeticiones);

    std::vector<std::string> ClavesActual{};  // column 0 of the pairing grid
    std::vector<std::string> ClavesFusion{};  // column 1
    bool TodosActual = true;
    bool TodosFusion = false;
    bool Comprobar = true;
    // Saves the current study before the merge when the user asks to (the
    // main window's save); by default the study is saved under its name.
    std::function<bool(TEstudi&)> Guardar{};

    bool ConRepeticiones() const { return conRepeticiones_; }
    const std::string& Fichero() const { return fichero_; }
    // The merge study as last read; empty until a file was read.
    const TEstudi& EstudioFusion() const { return fusion_; }
    bool FusionCargada() const { return cargada_; }
    // Reads the file into the emptied merge study, a study of either product;
    // the current study stays current. A file that does not read is said,
    // the merge study is left empty and the keys of its side are dropped.
    bool CargarFusion(const std::string& fichero);
    // "Restablecer": no pairs, no merge file, an empty merge study.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::string Titulo() const;
    void LeerClaves(LectorParametros& l, const TEstudi& estudio, std::vector<std::string>& claves);
    TParesClave Pares() const;

    bool conRepeticiones_;
    std::string fichero_{};
    TEstudi fusion_;
    bool cargada_ = false;
};
