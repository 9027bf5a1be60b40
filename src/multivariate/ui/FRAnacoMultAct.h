#pragma once
// "Seleccionar variables activas": every question of the multiple
// correspondence analysis marked "Activo" or "Inactivo" (supplementary) in
// its state cell, any other text standing for 2. "&Aceptar" gives the active
// list when one question at least is active.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class RejillaEstados;

class TFormAnacoMultAct : public TDialogo {
    Q_OBJECT
public:
    TFormAnacoMultAct(QWidget* owner, const std::vector<std::string>& preguntas);

    RejillaEstados& Rejilla() const { return *rejilla_; }
    // The study index of each question.
    const std::vector<int>& Indices() const { return indices_; }
    // One entry per question after an accepted "&Aceptar"; empty otherwise.
    const std::vector<int>& ListaActivas() const { return activas_; }
    void btnAceptarClick();

private:
    RejillaEstados* rejilla_;
    std::vector<int> indices_;
    std::vector<int> activas_;
};
