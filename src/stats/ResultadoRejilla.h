#pragma once
// A finished grid of an analysis as its numbered result window receives it
// (class "TVentanaResultadoRejilla"): the window's title and the grid.
#include <string>

#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"

class TResultadoRejilla : public TResultadoVentana {
public:
    TResultadoRejilla(std::string titulo, RejillaTexto rejilla)
        : titulo_(std::move(titulo)), rejilla_(std::move(rejilla)) {}

    std::string ClaseVentana() const override { return "TVentanaResultadoRejilla"; }
    std::string TituloResultado() const override { return titulo_; }
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }
    const RejillaTexto& Rejilla() const { return rejilla_; }

private:
    std::string titulo_;
    RejillaTexto rejilla_;
    int usos_ = 0;
};

// Opens the grid's window; true when a window took it.
bool MostrarRejillaResultado(std::string titulo, RejillaTexto rejilla);
