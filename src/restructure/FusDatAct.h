#pragma once
// "Fusión de estudio para Actualización de variables" without its window:
// values of another study file go into the current study's namesakes of its
// variables, records matched on key pairs as the merge matches them. A
// variable to update gains the origin's codes when it is multiple and keeps
// its value otherwise; a variable to replace takes the origin's value. Only
// matched records change; an indicator variable says which matched.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "restructure/OrigenFusion.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kCabeceraFusDatAct = "ACTUALIZAR MEDIANTE FUSION";

const TDescriptorDialogo& DescriptorFusDatAct();

// The codes of a multiple variable after an update: the origin's codes and
// the current ones it lacks, ascending, marks dropped when other codes stand.
std::vector<std::int32_t> UnionCodigos(std::vector<std::int32_t> origen, const std::vector<std::int32_t>& actual);

class TFusDatAct : public TDialogoMarco {
public:
    TFusDatAct();

    TOrigenFusion Origen{};
    std::vector<std::string> Actualizar{};  // origin names, "Variables a Actualizar"
    std::vector<std::string> Sustituir{};   // "Variables a Sustituir"
    // Saves the current study before the update when the user asks to.
    std::function<bool(TEstudi&)> Guardar{};

    // "Restablecer": no keys, no file, no variables to update or replace.
    void Restablecer();
    // The indicator the last update created; -1 before.
    int Indicador() const { return indicador_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    void LeerVariables(LectorParametros& l, const std::string& fin, std::vector<std::string>& nombres);
    int indicador_ = -1;
};
