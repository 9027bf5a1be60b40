// Conditions run as a plan: every record of a stretch starts at the first
// step; a comparison splits the mask of the records reaching it into the
// masks of its two next steps, and an end that sets the first entry to 1
// marks its records as holding. Each record takes the path it takes when run
// alone, so the flags are the same; the entries end as the last record leaves
// them, which runs alone at the end.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/SpecialValues.h"

namespace {

// Records whose masks are split together.
constexpr int kRegistrosPlan = 4096;

// Where a compared variable keeps one byte per record: each entry's outcome.
using TablaEntradas = std::array<std::uint8_t, 256>;

template <std::uint8_t Opcode>
void CompararColumna(const double* __restrict x, double y, int cuenta, std::uint8_t* __restrict cumple) {
    ejecuta::CompararConConstante<Opcode>(x, y, cuenta, cumple, std::uint8_t{1}, std::uint8_t{0});
}

void PorEntradas(const std::uint8_t* __restrict entradas, const TablaEntradas& tabla, std::size_t cuenta,
                 std::uint8_t* __restrict cumple) {
    for (std::size_t k = 0; k < cuenta; ++k) cumple[k] = tabla[entradas[k]];
}

// The records reaching a comparison into those reaching each of its two ways.
void RepartirMascara(const std::uint8_t* __restrict llegan, const std::uint8_t* __restrict cumple, std::size_t cuenta,
                     std::uint8_t* __restrict si, std::uint8_t* __restrict no) {
    for (std::size_t k = 0; k < cuenta; ++k) {
        const auto s = static_cast<std::uint8_t>(llegan[k] & cumple[k]);
        si[k] |= s;
        no[k] |= static_cast<std::uint8_t>(llegan[k] ^ s);
    }
}

void Anadir(const std::uint8_t* __restrict llegan, std::size_t cuenta, std::uint8_t* __restrict destino) {
    for (std::size_t k = 0; k < cuenta; ++k) destino[k] |= llegan[k];
}

}  // namespace

int TEjeCodComp::CargaDe(const EntradaSimbolo* e) const {
    for (std::size_t c = 0; c < numeros_.size(); ++c)
        if (e && numeros_[c].entrada == e) return static_cast<int>(c);
    return -1;
}

void TEjeCodComp::DecodificarPlan() {
    plan_.clear();
    const auto n = static_cast<int>(pasos_.size());
    if (!porBloques_ || !entradasCompletas_ || inicio_ >= n) return;
    const EntradaSimbolo* primera = &TablaVariables().front();
    std::vector<int> lugar(static_cast<std::size_t>(n), -1);  // each step's place in the plan
    std::vector<char> alcanzado(static_cast<std::size_t>(n), 0);
    std::vector<std::pair<int, int>> siguientes;  // the steps each comparison leads to
    std::vector<PasoPlan> plan;
    alcanzado[static_cast<std::size_t>(inicio_)] = 1;
    for (int i = inicio_; i < n; ++i) {
        if (!alcanzado[static_cast<std::size_t>(i)]) continue;
        const Paso& p = pasos_[static_cast<std::size_t>(i)];
        PasoPlan q;
        if (p.via == Via::Comparacion) {
            q.carga = CargaDe(p.op1.entrada);
            const int si = p.salto >= 0 ? p.salto : p.sigue;
            // Both ways lead on to a later step: none ends with the entry unset.
            if (q.carga < 0 || p.op2.entrada || si <= i || si >= n || p.sigue <= i || p.sigue >= n) return;
            q.opcode = p.opcode;
            q.constante = Numero(p.op2);
            alcanzado[static_cast<std::size_t>(si)] = 1;
            alcanzado[static_cast<std::size_t>(p.sigue)] = 1;
            siguientes.emplace_back(si, p.sigue);
        } else if (p.via == Via::Calculo && p.opcode == codop::RASIG && p.res.entrada == primera &&
                   !p.op1.entrada && !p.op2.entrada && p.sigue >= n) {
            // The number the assignment gives, as a block's calculation makes it.
            const double x = Numero(p.op1);
            const double y = Numero(p.op2);
            q.cierto = !(x <= kValorAusente || y <= kValorAusente) && x == 1.0;
            siguientes.emplace_back(-1, -1);
        } else {
            return;
        }
        lugar[static_cast<std::size_t>(i)] = static_cast<int>(plan.size());
        plan.push_back(q);
    }
    for (std::size_t k = 0; k < plan.size(); ++k) {
        if (plan[k].carga < 0) continue;
        plan[k].si = lugar[static_cast<std::size_t>(siguientes[k].first)];
        plan[k].no = lugar[static_cast<std::size_t>(siguientes[k].second)];
    }
    plan_ = std::move(plan);
}

void TEjeCodComp::EvaluarPorPlan(int primero, int fin, int desde, std::uint8_t* destino) {
    const std::size_t pasos = plan_.size();
    const std::size_t cargas = numeros_.size();
    // A compared variable of one byte per record is read through its entries.
    std::vector<const std::uint8_t*> entradas(cargas, nullptr);
    // A full numeric column is compared as stored with a constant that is a
    // number: a mark stored is at or below the missing value, as its number is.
    std::vector<const double*> guardados(cargas, nullptr);
    std::vector<TablaEntradas> tablas(pasos);
    std::vector<double> numerosEntradas;
    for (std::size_t c = 0; c < cargas; ++c) {
        entradas[c] = numeros_[c].cargador->Entradas(fin, numerosEntradas);
        if (!entradas[c]) guardados[c] = numeros_[c].cargador->NumerosGuardados(fin);
        if (!entradas[c]) continue;
        for (std::size_t i = 0; i < pasos; ++i) {
            const PasoPlan& p = plan_[i];
            if (p.carga != static_cast<int>(c)) continue;
            tablas[i].fill(0);
            for (std::size_t e = 0; e < numerosEntradas.size(); ++e)
                tablas[i][e] = ejecuta::Comparar(p.opcode, numerosEntradas[e], p.constante) ? 1 : 0;
        }
    }
    constexpr auto kAncho = static_cast<std::size_t>(kRegistrosPlan);
    std::vector<std::uint8_t> mascaras(pasos * kAncho);
    std::vector<std::uint8_t> cumple(kAncho);
    std::vector<double> numeros(cargas * kAncho);
    std::vector<char> leidas(cargas);
    const auto mascara = [&mascaras](int paso) { return mascaras.data() + static_cast<std::size_t>(paso) * kAncho; };
    for (int inicio = primero; inicio < fin; inicio += kRegistrosPlan) {
        const int cuenta = std::min(fin - inicio, kRegistrosPlan);
        const auto m = static_cast<std::size_t>(cuenta);
        std::fill(mascaras.begin(), mascaras.end(), std::uint8_t{0});
        std::fill_n(mascaras.begin(), m, std::uint8_t{1});
        std::fill(leidas.begin(), leidas.end(), 0);
        std::uint8_t* aqui = destino + (inicio - desde);
        std::uint8_t* c = cumple.data();
        for (std::size_t i = 0; i < pasos; ++i) {
            const PasoPlan& p = plan_[i];
            const std::uint8_t* llegan = mascara(static_cast<int>(i));
            if (p.carga < 0) {
                if (p.cierto) Anadir(llegan, m, aqui);
                continue;
            }
            const auto carga = static_cast<std::size_t>(p.carga);
            if (const std::uint8_t* e = entradas[carga]) {
                PorEntradas(e + inicio, tablas[i], m, c);
            } else {
                const bool comoGuardados = guardados[carga] && p.constante > kValorAusente && std::isfinite(p.constante);
                double* propios = numeros.data() + carga * kAncho;
                if (!comoGuardados && !leidas[carga]) numeros_[carga].cargador->Numeros(inicio, cuenta, propios);
                leidas[carga] = leidas[carga] || !comoGuardados;
                const double* x = comoGuardados ? guardados[carga] + inicio : propios;
                ejecuta::PorComparacion(p.opcode, [&](auto opcode) {
                    CompararColumna<decltype(opcode)::value>(x, p.constante, cuenta, c);
                });
            }
            if (p.si == p.no) {
                Anadir(llegan, m, mascara(p.si));
            } else {
                RepartirMascara(llegan, c, m, mascara(p.si), mascara(p.no));
            }
        }
    }
    PrepararBases();
    TerminarEnRegistro(fin - 1);
}
