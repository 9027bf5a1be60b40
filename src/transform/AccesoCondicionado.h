#pragma once
// The study as the executor sees it, with the active records narrowed to
// those where a condition held (one flag per record, computed once before
// the pass) and every write of a value that is not finite, or at or below
// -1.0E300, stored as the empty value. The study's own selection is never
// touched.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula/CompiladorCompartido.h"

class TAccesoCondicionado final : public AccesoValores {
public:
    // cumple: null for no narrowing; it must outlive the access.
    TAccesoCondicionado(TEstudi& estudio, const std::vector<std::uint8_t>* cumple);
    ~TAccesoCondicionado() override;

    int NumRegistros() const override { return base_.NumRegistros(); }
    int NumRegistrosSeleccionados() const override { return seleccionados_; }
    bool RegistroSeleccionado(int registro) const override;
    void MarcarSeleccionado(int registro, bool seleccionado) override {
        base_.MarcarSeleccionado(registro, seleccionado);
    }
    int RegistroActual() const override { return base_.RegistroActual(); }
    void FijarRegistroActual(int registro) override { base_.FijarRegistroActual(registro); }
    const CargadorVariable* Cargador(int variable) override { return base_.Cargador(variable); }
    void EscribirTexto(int registro, int variable, const std::string& texto) override {
        base_.EscribirTexto(registro, variable, texto);
    }
    void EscribirEntero(int registro, int variable, std::int32_t valor) override {
        base_.EscribirEntero(registro, variable, valor);
    }
    void EscribirNumero(int registro, int variable, double valor) override;
    EscritorVariable* Escritor(int variable) override;
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string& texto) override {
        return base_.CompilarCondicion(texto);
    }

private:
    class EscritorFinito;

    TAccesoEstudio base_;
    const std::vector<std::uint8_t>* cumple_;
    std::vector<std::uint8_t> mascara_;
    int seleccionados_ = 0;
    std::unordered_map<int, std::unique_ptr<EscritorFinito>> escritores_;
};
