#pragma once
// "Copiar variable con datos (duplicar)" without its window: each chosen
// variable's definition text (the "@QTVVAR" blocks the clipboard copy uses)
// pasted back under a free name, the copies' formulas naming the copies, and
// every record's value copied as it is stored, whatever the selection.
#include <optional>
#include <string>
#include <vector>

#include "study/Estudi.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kCabeceraCopVarDat = "COPIA DE VARIABLE CON DATOS";

const TDescriptorDialogo& DescriptorCopVarDat();

// The variables offered: categorical, multiple, numeric and alphanumeric.
std::vector<int> CandidatasCopVarDat(const TEstudi& estudio);

class TCopVarDat : public TDialogoMarco {
public:
    TCopVarDat();

    std::vector<std::string> Variables{};  // "Variables a duplicar", in order

    // The copies the last accept made, in order.
    const std::vector<std::string>& Copias() const { return copias_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::vector<std::string> copias_{};
};
