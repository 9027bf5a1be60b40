#pragma once
// "Combinaciones Turf" without its window: for each chosen variable with k
// codes, one variable per combination size m from 2 up to the maximum, whose
// codes are every combination of m of its codes in lexicographic order and
// whose values copy the source's over the active records; above 5,000 codes
// in all the user is asked before any is made. The settings text
// keeps the maximum on its last line, so that a replay builds every size.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloTurf = "Combinaciones Turf";
inline constexpr const char* kCabeceraTurf = "Agrupar binarias";
inline constexpr const char* kRaizTurf = "AGRBIN";
inline constexpr const char* kClaveMaximoTurf = "ELEMENTOS=";
inline constexpr int kMinimoTurf = 2;

const TDescriptorDialogo& DescriptorTurf();

// Categorical, multiple and numeric metric variables, in study order.
std::vector<int> CandidatasTurf();
// The largest size the variables allow: their smallest code count less one.
int MaximoTurf(const std::vector<std::string>& variables);
// The positions (0-based) of every combination of m of k items, in
// lexicographic order, one after the other (m per combination).
std::vector<int> CombinacionesTurf(int k, int m);
// The codes the variables of sizes 2 .. maximo have in all (saturating).
long long CodigosTurf(const std::vector<std::string>& variables, int maximo);
// The variables of sizes 2 .. maximo for each source; their indices.
std::vector<int> CombinarTurf(const std::vector<std::string>& variables, int maximo);
// The source's values into another variable at the active records: the
// stored values where both have the same storage, the shown text otherwise.
void CopiarValoresActivos(int origen, int destino);
// A settings text of this dialog (its header is shared with another
// dialog's): it carries the maximum's line.
bool EsTextoTurf(const std::vector<std::string>& lineas);

class TTurf : public TDialogoMarco {
public:
    TTurf() : TDialogoMarco(DescriptorTurf()) {}

    std::vector<std::string> Variables{};
    int Maximo = kMinimoTurf;
    std::string NombreOculto{};
    std::string ValorOculto{};

    // "Restablecer": no variables, a new hidden name, an empty hidden value.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
