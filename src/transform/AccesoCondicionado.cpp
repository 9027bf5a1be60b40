/*
 * Shows a pass as selected those records that are both active and meet a condition, and turns
 * numbers that cannot be stored into the empty value. The constructor folds selection and
 * condition into one mask with its count, and the selection queries answer from them. Single
 * numeric writes are filtered here, while a writer kept per variable wraps the base's own and
 * filters its numbers and blocks. The remaining calls go straight to the base access.
 */
#include "transform/AccesoCondicionado.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/VariableFisica.h"
#include "study/Estudi.h"

namespace {

constexpr double kVacio = -1.0E300;

// The empty value for what may not be stored as a number.
double Almacenable(double v) { return std::isfinite(v) && v > kVacio ? v : kVacio; }

}  // namespace

class TAccesoCondicionado::EscritorFinito final : public EscritorVariable {
public:
    explicit EscritorFinito(EscritorVariable& base) : base_(base) {}
    const EscritorVariable& Base() const { return base_; }
    void Texto(int registro, const std::string& texto) override { base_.Texto(registro, texto); }
    void Entero(int registro, std::int32_t valor) override { base_.Entero(registro, valor); }
    void Numero(int registro, double valor) override {
        if (Almacenable(valor) == kVacio) {
            base_.Texto(registro, std::string());
        } else {
            base_.Numero(registro, valor);
        }
    }
    // Replaces values in the caller's own buffer, which therefore holds the replaced numbers
    // afterwards.
    void Bloque(int desde, std::span<double> valores, bool enteros) override {
        for (double& v : valores) v = Almacenable(v);
        base_.Bloque(desde, valores, enteros);
    }
    // No value is tested here, so the caller must already have put the empty value where a number
    // cannot be stored.
    void BloqueAlmacenable(int desde, std::span<double> valores, bool vacios) override {
        base_.BloqueAlmacenable(desde, valores, vacios);
    }
    double* Espacio(int desde, std::size_t cuenta) override { return base_.Espacio(desde, cuenta); }
    void Dispersos(std::span<const int> registros, std::span<double> valores, bool enteros) override {
        for (double& v : valores) v = Almacenable(v);
        base_.Dispersos(registros, valores, enteros);
    }
    void Retener() override { base_.Retener(); }
    void Soltar() override { base_.Soltar(); }

private:
    EscritorVariable& base_;
};

// The active records where the condition held, one byte each, made once so
// that the pass asks one byte per record.
TAccesoCondicionado::TAccesoCondicionado(TEstudi& estudio, const std::vector<std::uint8_t>* cumple)
    : base_(&estudio), cumple_(cumple) {
    if (!cumple_) {
        seleccionados_ = base_.NumRegistrosSeleccionados();
        return;
    }
    const std::vector<std::uint8_t>& activos = estudio.Seleccion().Bytes();
    // The shortest of the three lengths keeps the indexing in range; records past it count as not
    // selected. With two active records, a third inactive and flags 1, 0, 1, the mask is 1, 0, 0
    // and the count 1.
    const std::size_t n = std::min({activos.size(), cumple_->size(), static_cast<std::size_t>(base_.NumRegistros())});
    mascara_.resize(n);
    int cuenta = 0;
    for (std::size_t r = 0; r < n; ++r) {
        const std::uint8_t si = (activos[r] == TVariableBooleana::kVerdadero) & ((*cumple_)[r] != 0);
        mascara_[r] = si;
        cuenta += si;
    }
    seleccionados_ = cuenta;
}

// Defined here because destroying the writer map needs the complete EscritorFinito, which the
// header only declares.
TAccesoCondicionado::~TAccesoCondicionado() = default;

bool TAccesoCondicionado::RegistroSeleccionado(int registro) const {
    if (!cumple_) return base_.RegistroSeleccionado(registro);
    return registro >= 0 && static_cast<std::size_t>(registro) < mascara_.size() &&
           mascara_[static_cast<std::size_t>(registro)] != 0;
}

void TAccesoCondicionado::EscribirNumero(int registro, int variable, double valor) {
    if (Almacenable(valor) == kVacio) {
        base_.EscribirTexto(registro, variable, std::string());
    } else {
        base_.EscribirNumero(registro, variable, valor);
    }
}

EscritorVariable* TAccesoCondicionado::Escritor(int variable) {
    EscritorVariable* propio = base_.Escritor(variable);
    if (!propio) return nullptr;
    // The wrapper is kept per variable and rebuilt when the base hands out a different writer,
    // since it holds a reference to the old one.
    std::unique_ptr<EscritorFinito>& e = escritores_[variable];
    if (!e || &e->Base() != propio) e = std::make_unique<EscritorFinito>(*propio);
    return e.get();
}
