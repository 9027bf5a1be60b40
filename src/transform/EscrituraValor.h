#pragma once
// One text written into one variable at many records, stored exactly as the
// study's value setter stores it. For the coded and numeric variables the
// setter runs once, at the first record, and the value it stored is then put
// straight into the column; the other kinds go through the setter each time.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/VariableValores.h"

class TEstudi;

class TEscrituraValor {
public:
    TEscrituraValor(TEstudi& estudio, int variable, std::string texto);
    // As TEstudi::EscribirValor(registro, variable, texto).
    void Escribir(int registro);
    // Escribir of each record in order, the settled value going into the
    // column in one step.
    void EscribirEn(std::span<const int> registros);

    // After the first write into a coded or numeric variable, every later one
    // stores ValorAsentado<T>() (nothing when Rechazada()).
    bool Asentada() const { return preparada_ && (enteros_ || reales_); }
    bool Rechazada() const { return rechazado_; }
    template <class T>
    T ValorAsentado() const {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return entero_;
        else
            return real_;
    }

private:
    TEstudi& estudio_;
    int variable_;
    std::string texto_;
    TVariableValores<std::int32_t>* enteros_ = nullptr;
    TVariableValores<double>* reales_ = nullptr;
    bool preparada_ = false;
    bool rechazado_ = false;  // the setter refuses the text: nothing is ever stored
    std::int32_t entero_ = 0;
    double real_ = 0.0;
};

// The writes of several TEscrituraValor into one coded or numeric variable,
// record after record. A record whose writes all have their settled value
// takes the last one that stores anything, gathered with the others and put
// into the column in one step; the writes of any other record run one by one
// after what was gathered.
template <class T>
class TLoteEscrituras {
public:
    explicit TLoteEscrituras(TVariableValores<T>& variable) : variable_(variable) {}

    void Escribir(int registro, std::span<TEscrituraValor* const> escrituras) {
        if (!std::all_of(escrituras.begin(), escrituras.end(), [](const TEscrituraValor* e) { return e->Asentada(); })) {
            Vaciar();
            for (TEscrituraValor* e : escrituras) e->Escribir(registro);
            return;
        }
        for (auto it = escrituras.rbegin(); it != escrituras.rend(); ++it) {
            if ((*it)->Rechazada()) continue;
            registros_.push_back(registro);
            valores_.push_back((*it)->template ValorAsentado<T>());
            return;
        }
    }
    // Puts what was gathered into the column.
    void Vaciar() {
        variable_.EscribirDispersos(registros_, valores_);
        registros_.clear();
        valores_.clear();
    }

private:
    TVariableValores<T>& variable_;
    std::vector<int> registros_{};
    std::vector<T> valores_{};
};
