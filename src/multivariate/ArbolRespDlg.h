#pragma once
// "Arbol de respuestas" without its window: the variables of the tree
// (level 1 first) and the statistics switch, the settings text "Arbol de
// respuestas" (the switch written after the variables, as a flag older
// readers stop before), the checks in their order, and the run: one tree
// per calculation-group pass, each handed to its window.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloArbolResp = "Arbol de respuestas";
inline constexpr int kMaxVariablesArbolResp = 20;
inline constexpr long long kMaxCombinacionesArbolResp = 1000;

const TDescriptorDialogo& DescriptorArbolResp();

class TArbolRespDlg : public TDialogoMarco {
public:
    TArbolRespDlg() : TDialogoMarco(DescriptorArbolResp()) {}

    std::vector<int> Variables{};
    bool CheckEst = false;

    bool Anadir(int variable);
    void Quitar(int variable);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
