#pragma once
// "Análisis" without its window: univariate descriptives of numeric
// variables (kind 1) or counts of any variable's answers (kind 2). The
// settings text, the checks, and the run: once per calculation-group pass
// (combinations first, then codes), one result window per pass in kind 1 and
// per variable in kind 2; in split passes a variable with no base there is
// passed over.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAnalisisUnivariado = "Análisis";
inline constexpr const char* kTextoMaximoUnivariado = "El máximo de variables que se pueden analizar a la vez es 256";

std::string CabeceraAnalisisUnivariado(int tipo);
const TDescriptorDialogo& DescriptorAnalisisUnivariado(int tipo);
// Kind 1 lists the numeric types (3, 4 and 13); kind 2 every type but 13 and 14.
bool VariableDeTipoUnivariado(int tipo, int variable);

// The descriptor of a kind, held by the dialog so that a kind read from
// the settings text changes its header, history caption and action code.
struct TDescriptorUnivariado {
    explicit TDescriptorUnivariado(int tipo);
    void FijarTipoDescriptor(int tipo);
    TDescriptorDialogo descriptorUnivariado;
};

class TAnalisisUnivariado : private TDescriptorUnivariado, public TDialogoMarco {
public:
    explicit TAnalisisUnivariado(int tipo);

    int Tipo() const { return tipo_; }
    void FijarTipo(int tipo);
    // The analysis list (listboxAna), in order.
    std::vector<int> Variables{};
    // The study's variables the kind lists, in study order.
    std::vector<int> Candidatas() const;
    // Whether that many more fit in the list (256); the message when not.
    bool Caben(std::size_t nuevas) const;
    // Appends the variables that are not there yet, unless the list would
    // pass 256: then nothing is added.
    bool Anadir(const std::vector<int>& variables);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    int tipo_;
};
