#pragma once
// "Anidar Variables" without its window: two or more coded variables nested
// into one multiple variable whose codes form a tree (the codes of the first,
// under each the codes of the second, and so on), in depth-first order with
// the outer codes as groups and the second level as subgroups; each record
// answers the nodes along its own path. Node positions are computed from the
// code counts, whatever their size.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAniVar = "Anidar Variables";
inline constexpr const char* kCabeceraAniVar = "Anidar";
inline constexpr const char* kRaizAniVar = "Grp_Anid";
inline constexpr long long kMaxCodigosSinPreguntar = 5000;

const TDescriptorDialogo& DescriptorAniVar();

// Above 5,000 codes the user is asked whether to go on: true to go on.
bool ConfirmarCodigosGenerados(long long total);

// Variables of types 1 to 5 with at least one code, in study order.
std::vector<int> CandidatasAniVar();

// The tree of the nested code counts c1..cn.
class TArbolAnidado {
public:
    explicit TArbolAnidado(std::vector<int> codigos);
    // c1 + c1·c2 + ... + c1·…·cn.
    long long Nodos() const { return nodos_; }
    // The 0-based position in depth-first order of the node whose path is the
    // 0-based code positions given (one per level, outer first).
    long long Posicion(const std::vector<int>& camino) const;
    // Nodes under one node of that depth (from 1), itself included.
    long long Subarbol(int profundidad) const { return subarbol_[static_cast<std::size_t>(profundidad - 1)]; }

private:
    std::vector<int> codigos_;
    std::vector<long long> subarbol_;
    long long nodos_ = 0;
};

// The nested variable; its index, or -1 when the user declined or it could
// not be made.
int AnidarVariables(const std::vector<std::string>& variables, const std::string& destino);

class TAniVar : public TDialogoMarco {
public:
    TAniVar() : TDialogoMarco(DescriptorAniVar()) {}

    std::vector<std::string> Variables{};
    std::string Destino{};

    // "Restablecer": no variables.
    void Restablecer() { Variables.clear(); }
    // The name the dialog proposes.
    static std::string NombrePropuesto();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
