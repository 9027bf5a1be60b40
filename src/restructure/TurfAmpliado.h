#pragma once
// "Turf ampliado" without its window: each combination variable Si, paired
// with an output variable Oi whose codes are single integers, grows size by
// size up to the maximum: every code of the size before, followed by every
// item of Oi it does not hold yet, one variable per size named after Oi.
// The settings text carries the output variables and both counts, so that
// its replay (under its own history code) builds the same variables.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloTurfAmpliado = "Turf ampliado";
inline constexpr const char* kCabeceraTurfAmpliado = "Ampliar Turf";
inline constexpr int kMaxCombinadosTurf = 10;

const TDescriptorDialogo& DescriptorTurfAmpliado();

struct TParejaTurf {
    std::string combinada{};
    std::string salida{};
};

// The variables of sizes k0 + 1 .. maximo for each pair; their indices.
std::vector<int> AmpliarTurf(const std::vector<TParejaTurf>& parejas, int combinados, int maximo);

class TTurfAmpliado : public TDialogoMarco {
public:
    TTurfAmpliado() : TDialogoMarco(DescriptorTurfAmpliado()) {}

    std::vector<std::string> Variables{};
    std::vector<std::string> Salidas{};
    int Combinados = 0;  // the items each code of a combination variable holds
    int Maximo = 1;
    std::string NombreOculto{};
    std::string ValorOculto{};

    // "Restablecer": no combination variables, a new hidden name, an empty hidden value.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
