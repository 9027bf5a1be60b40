#include "io/ColumnaNumerica.h"

#include <algorithm>
#include <span>

#include "io/OpcionesTexto.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

bool DigitoOMenos(char c) { return c == '-' || (c >= '0' && c <= '9'); }

}  // namespace

// A plain number holds no list separator, and its decimal separator turns into
// the regional one: the text the study reads is the field itself but for that.
ColumnaNumerica::ColumnaNumerica(char decimal, char lista)
    : decimal_(decimal),
      lista_(lista),
      rapida_(!DigitoOMenos(decimal) && !DigitoOMenos(lista) && lista != decimal &&
              !DigitoOMenos(CurrentWorkspace().Regional.decimal)) {}

void ColumnaNumerica::Iniciar(int n) {
    registros_ = static_cast<std::size_t>(std::max(n, 0));
    valores_.clear();
    textos_.clear();
    caracteres_ = 0;
}

bool ColumnaNumerica::Poner(int i, std::string_view campo) {
    if (campo.empty() || campo == ".") return false;
    double x = 0.0;
    if (rapida_ && NumeroSimple(campo, decimal_, x)) {
        // Taken at the first number: a column of texts never holds one.
        if (valores_.empty()) valores_.assign(registros_, kMarcaVacio);
        valores_[static_cast<std::size_t>(i)] = x;
        // At most 17 characters: a width the column always takes.
        caracteres_ = std::max(caracteres_, static_cast<int>(campo.size()));
        return true;
    }
    textos_.emplace_back(i, AjustarSeparadores(std::string(campo), decimal_, lista_));
    return false;
}

void ColumnaNumerica::Liberar() {
    registros_ = 0;
    std::vector<double>().swap(valores_);
    std::vector<std::pair<int, std::string>>().swap(textos_);
    caracteres_ = 0;
}

void ColumnaNumerica::Acortar(int n) {
    registros_ = std::min(registros_, static_cast<std::size_t>(std::max(n, 0)));
    if (!valores_.empty()) valores_.resize(registros_);
    while (!textos_.empty() && static_cast<std::size_t>(textos_.back().first) >= registros_) textos_.pop_back();
}

void ColumnaNumerica::Escribir(TEstudi& e, int variable, int desde) const {
    const std::span<const double> valores(valores_);
    std::size_t inicio = 0;
    const auto numerosHasta = [&](std::size_t fin) {
        if (fin > inicio && !valores.empty()) e.EscribirNumeros(variable, desde + static_cast<int>(inicio), valores.subspan(inicio, fin - inicio));
    };
    for (const auto& [i, texto] : textos_) {
        const auto k = static_cast<std::size_t>(i);
        numerosHasta(k);
        e.EscribirTextos(variable, desde + i, std::span<const std::string>(&texto, 1));
        inicio = k + 1;
    }
    numerosHasta(valores.size());
    if (TVariable* v = e.Variable(variable)) v->AjustarAnchoColumna(caracteres_);
}
