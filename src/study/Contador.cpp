#include "study/Contador.h"

#include <algorithm>
#include <cstddef>

#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

void TContador::Vaciar() {
    nombres_.clear();
    cuentas_.clear();
    distintos_.clear();
    frecuencias_.clear();
}

void TContador::Contar() { Contar(EstudioActual()); }

void TContador::Contar(const TEstudi& estudio) {
    Vaciar();
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const TVariable* v = estudio.Variable(i);
        const std::string nombre = estudio.NombreVariable(i);
        nombres_.push_back(nombre);
        cuentas_.push_back(-1);
        Anotar(nombre, v ? v->NumeroValores() : -1);
    }
}

void TContador::Anotar(const std::string& nombre, int n) {
    const auto it = std::find_if(nombres_.begin(), nombres_.end(),
                                 [&](const std::string& s) { return cp1252::EqualNoCase(s, nombre); });
    if (it != nombres_.end()) cuentas_[static_cast<std::size_t>(it - nombres_.begin())] = n;
    const auto d = std::find(distintos_.begin(), distintos_.end(), n);
    if (d != distintos_.end()) {
        ++frecuencias_[static_cast<std::size_t>(d - distintos_.begin())];
    } else {
        distintos_.push_back(n);
        frecuencias_.push_back(1);
    }
}

int TContador::ValorReferencia() const {
    if (distintos_.empty()) return -1;
    const auto mayor = std::max_element(frecuencias_.begin(), frecuencias_.end());
    return distintos_[static_cast<std::size_t>(mayor - frecuencias_.begin())];
}

std::string TContador::TextoReferencia() const {
    const int referencia = ValorReferencia();
    return referencia == -1 ? std::string() : std::to_string(referencia);
}

bool TContador::EsDiferente(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(cuentas_.size())) return false;
    const int n = cuentas_[static_cast<std::size_t>(indice)];
    return n != -1 && std::to_string(n) != TextoReferencia();
}

int TContador::NumDiferentes() const {
    int total = 0;
    for (int i = 0; i < static_cast<int>(cuentas_.size()); ++i)
        if (EsDiferente(i)) ++total;
    return total;
}

std::string TContador::TextoCuenta(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(cuentas_.size())) return {};
    const int n = cuentas_[static_cast<std::size_t>(indice)];
    return n == -1 ? std::string("-") : std::to_string(n);
}

std::vector<FilaContador> FilasContador(const TContador& contador, bool soloDiferentes) {
    std::vector<FilaContador> filas;
    const std::string referencia = contador.TextoReferencia();
    const std::vector<std::string>& nombres = contador.Nombres();
    for (int i = 0; i < static_cast<int>(nombres.size()); ++i) {
        FilaContador fila{std::to_string(i + 1), {}, nombres[static_cast<std::size_t>(i)], contador.TextoCuenta(i)};
        if (const TEntradaVariable* e = VariablePorIndice(IndiceVariable(fila.nombre)); e && e->Objeto)
            TextoTipoVariable(e->Objeto->TipoDato(), fila.tipo);
        if (soloDiferentes && fila.cuenta == referencia) fila.cuenta.clear();
        filas.push_back(std::move(fila));
    }
    return filas;
}
