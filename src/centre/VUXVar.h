#pragma once
// The VUX service's no-answer code without its window: each listed variable
// gets a code "NC" with the definition given (and, when categorical, its
// numeric value), leaves "&" answers out of its base and off its rows, and
// its "&" values in the selected records become that definition. Every row
// is checked before anything changes.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloVUXVar = "Agregar variables";
inline constexpr const char* kCabeceraVUXVar = "Propiedades VUX";

const TDescriptorDialogo& DescriptorVUXVar();

// The variables offered: all but multiple, expression and virtual ones.
std::vector<int> CandidatasVUX();

struct FilaVUX {
    std::string variable{};
    std::string definicion{};
    std::string valor{};  // the code's numeric value, for categorical variables
};

// The row a newly chosen variable starts with: "99" and "0" (a blank for
// alphanumeric variables).
FilaVUX FilaNuevaVUX(int variable);

class TVUXVar : public TDialogoMarco {
public:
    TVUXVar();

    std::vector<FilaVUX> Filas{};

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    // Adds the code and the table options; false, after its message, when
    // the variable refuses the definition.
    bool Codificar(int variable, const FilaVUX& fila) const;
};
