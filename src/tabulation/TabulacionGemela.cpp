// A twin table counted in the same pass: the records of both tables are
// visited once, each record's waves are one more step of its combination's
// number, and each wave's combinations are shared out into its own matrix.
#include <algorithm>

#include "tabulation/PasadaTabulacion.h"

bool TPasadaTabulacion::PrepararGemela() {
    const TTabulacion::TRegistrosMarcados& marcados = *t_.RegistrosMarcados;
    TTabulacion::TCuentasGemela& gemela = *marcados.gemela;
    gemela.matriz.clear();
    gemela.bloques.clear();
    gemela.fallida = !soloRecuentos_ || !RecuentoPorTramos() || marcarEscritas_ || t_.HayMaxMin ||
                     !compensacion_.empty() || !PesosUnidad();
    if (gemela.fallida) return false;
    gemela_ = &gemela;
    marcas_ = marcados.bytes->data();
    for (std::size_t b = 0; b < olasDeByte_.size(); ++b)
        olasDeByte_[b] = static_cast<std::uint8_t>(((b & marcados.propio) != 0 ? 1 : 0) | ((b & gemela.bit) != 0 ? 2 : 0));
    gemela.matriz.assign(static_cast<std::size_t>(t_.Matriz->Tamano()), 0.0);
    for (std::vector<std::uint8_t>& alguno : algunoOla_) alguno.assign(col_.size() + fil_.size(), 0);
    return true;
}

void TPasadaTabulacion::CerrarGemela() {
    std::size_t i = 0;
    for (std::vector<Bloque>* lado : {&col_, &fil_})
        for (Bloque& b : *lado) b.alguno = algunoOla_[0][i++] != 0;
    gemela_->bloques = algunoOla_[1];
    double* propia = m_;
    m_ = gemela_->matriz.data();
    CopiarTotalesDesdeMargen();
    CopiarEquivalentes();
    m_ = propia;
}
