// The write-back of runs over blocks of records: what each record computed,
// made what is stored and given to the variable's writer once the run is
// done.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/SpecialValues.h"

namespace {

// What is found is gathered as bits, which the compiler can OR several
// values at a time where it cannot count comparisons of doubles: the bits
// of kValorAusente where a value is empty, or not finite.
inline std::uint64_t SiVacio(double v) {
    return std::bit_cast<std::uint64_t>(v <= kValorAusente ? kValorAusente : 0.0);
}
inline std::uint64_t SiFuera(double v) {
    return std::bit_cast<std::uint64_t>(std::fabs(v) <= std::numeric_limits<double>::max() ? 0.0 : kValorAusente);
}

}  // namespace

// Every value at or below kValorAusente made exactly that, as ValorEscrito
// makes a number, in a loop that takes several values at a time.
TEjeCodComp::Revision TEjeCodComp::VaciosExactos(std::span<double> valores) {
    std::uint64_t fuera = 0;
    std::uint64_t vacios = 0;
    for (double& v : valores) {
        fuera |= SiFuera(v);
        vacios |= SiVacio(v);
        v = v <= kValorAusente ? kValorAusente : v;
    }
    return {.vista = true, .finitos = fuera == 0, .vacios = vacios != 0};
}

void TEjeCodComp::AnadirRevisando(const double* valores, std::size_t cuenta, std::vector<double>& resultados,
                                  Revision& revision) {
    const std::size_t antes = resultados.size();
    resultados.resize(antes + cuenta);
    CopiarRevisando(valores, cuenta, resultados.data() + antes, revision);
}

void TEjeCodComp::CopiarRevisando(const double* valores, std::size_t cuenta, double* destino, Revision& revision) {
    std::uint64_t fuera = 0;
    std::uint64_t vacios = 0;
    for (std::size_t k = 0; k < cuenta; ++k) {
        const double v = valores[k];
        fuera |= SiFuera(v);
        vacios |= SiVacio(v);
        destino[k] = v;
    }
    revision.finitos = revision.finitos && fuera == 0;
    revision.vacios = revision.vacios || vacios != 0;
}

void TEjeCodComp::EscribirResultados(std::span<double> valores, const std::vector<int>& registros, int desde,
                                     Revision revision) {
    if (escritura_ == FormaEscritura::Ninguna || valores.empty()) return;
    const auto registro = [&registros, desde](std::size_t k) {
        return registros.empty() ? desde + static_cast<int>(k) : registros[k];
    };
    if (escritura_ == FormaEscritura::Seleccion) {
        for (std::size_t k = 0; k < valores.size(); ++k) acceso_->MarcarSeleccionado(registro(k), valores[k] == 1.0);
        return;
    }
    const bool enteros = escritura_ == FormaEscritura::Entero;
    const std::span<double> escritos = valores;
    if (enteros) {
        for (double& v : escritos) {
            const double calculado = v;
            if (ValorEscrito(v, enteros)) ultimoEscrito_ = calculado;
        }
    }
    Revision numeros = revision;
    if (!enteros) {
        // A number is written as it is: the last one written is the last
        // value left that is not empty. Values all seen finite and above
        // kValorAusente are written as they are.
        if (!numeros.vista || numeros.vacios) numeros = VaciosExactos(escritos);
        const auto ultimo =
            std::find_if(escritos.rbegin(), escritos.rend(), [](double v) { return !(v <= kValorAusente); });
        if (ultimo != escritos.rend()) ultimoEscrito_ = *ultimo;
    }
    if (registros.empty() && !enteros && numeros.finitos) {
        escritor_->BloqueAlmacenable(desde, escritos, numeros.vacios);
    } else if (registros.empty()) {
        escritor_->Bloque(desde, escritos, enteros);
    } else {
        escritor_->Dispersos(registros, escritos, enteros);
    }
}

// A missing number or a code outside 32 bits empties the record.
bool TEjeCodComp::ValorEscrito(double& v, bool enteros) {
    const double codigo = enteros ? ejecuta::Cercano(v) : v;
    const bool vacio = v <= kValorAusente || (enteros && !(std::fabs(codigo) <= 2147483647.0));
    v = vacio ? kValorAusente : codigo;
    return !vacio;
}

void TEjeCodComp::EscribirPorClaves(const ClavesEntradas& claves, int registros, std::vector<double>& valores) {
    if (escritura_ == FormaEscritura::Ninguna) return;
    const bool enteros = escritura_ == FormaEscritura::Entero;
    const std::vector<double> calculados = valores;
    std::vector<std::uint8_t> escrito(valores.size());
    for (std::size_t c = 0; c < valores.size(); ++c) escrito[c] = ValorEscrito(valores[c], enteros) ? 1 : 0;
    const auto n = static_cast<std::size_t>(registros);
    // The last record that writes a number leaves it.
    for (std::size_t r = n; r-- > 0;) {
        const std::size_t c = claves.Clave(r);
        if (!escrito[c]) continue;
        ultimoEscrito_ = calculados[c];
        break;
    }
    // An empty value no record has is left out, so the writer sees only what is written.
    std::size_t vacios = static_cast<std::size_t>(std::count(escrito.begin(), escrito.end(), 0));
    std::vector<std::uint8_t> visto(valores.size());
    for (std::size_t r = 0; r < n && vacios > 0; ++r) {
        const std::size_t c = claves.Clave(r);
        if (escrito[c] || visto[c]) continue;
        visto[c] = 1;
        --vacios;
    }
    for (std::size_t c = 0; c < valores.size(); ++c) {
        if (!escrito[c] && !visto[c]) valores[c] = 0.0;
    }
    escritor_->PorClaves(0, registros, claves, valores, enteros);
}
