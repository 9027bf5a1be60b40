#pragma once
// "Textos Tabulación": the fourteen texts that tables print for the statistic
// rows of a variable in place of the standard names, in their fixed order.
#include <array>

#include "shell/ui/Dialogo.h"
#include "variables/PropsVarCampos.h"

class QLineEdit;

class TFormtextab : public TDialogo {
    Q_OBJECT
public:
    static constexpr std::array<const char*, kNumTextosTab> kEtiquetas = {
        "Media",  "Desv. típica", "Casos",    "Casos válidos",      "Máximo",
        "Mínimo", "Suma",         "% Suma",   "Varianza",           "Coef. de variación",
        "Inter. confianza media", "Coef. de correlación", "T-Student", "Ratios"};

    TFormtextab(QWidget* owner, const TextosTab& textos);

    // The fourteen edits in order; after OK the results, empty otherwise.
    QLineEdit* Edit(int k) const { return edits_[static_cast<std::size_t>(k)]; }
    const TextosTab& Resultado() const { return resultado_; }
    void btnAceptarClick();

    // Shows the dialog; true, with the edited texts, when accepted.
    static bool Editar(QWidget* owner, TextosTab& textos);

private:
    std::array<QLineEdit*, kNumTextosTab> edits_{};
    TextosTab resultado_{};
};
