/*
 * Writes one text at many records, letting the study's setter interpret it once and copying the
 * stored result to the rest. The constructor decides whether the column can be written directly,
 * Escribir settles the value at the first valid record, and EscribirEn hands the remaining records
 * to the column together. A refused text stores nothing after that first attempt.
 */
#include "transform/EscrituraValor.h"

#include <utility>

#include "model/VariableFisica.h"
#include "study/Estudi.h"

namespace {

// The kinds whose setter parses the text once into a column value.
bool TipoDirecto(int tipo) { return tipo == 1 || tipo == 3 || tipo == 4; }

// Texts the setter stores as they are, with no character taken out.
bool SinVetados(const std::string& t) {
    return t.find_first_of("\r\n\"") == std::string::npos && t.find("\xC2\x90") == std::string::npos;
}

}  // namespace

TEscrituraValor::TEscrituraValor(TEstudi& estudio, int variable, std::string texto)
    : estudio_(estudio), variable_(variable), texto_(std::move(texto)) {
    TVariable* v = estudio_.Variable(variable_);
    if (!v || !TipoDirecto(v->TipoVisual()) || !SinVetados(texto_)) return;
    enteros_ = dynamic_cast<TVariableValores<std::int32_t>*>(v);
    reales_ = enteros_ ? nullptr : dynamic_cast<TVariableValores<double>*>(v);
}

void TEscrituraValor::Escribir(int registro) {
    if (registro < 0) return;
    if (!preparada_ || (!enteros_ && !reales_)) {
        estudio_.EscribirValor(registro, variable_, texto_);
        if (preparada_) return;
        preparada_ = true;
        if (enteros_) {
            rechazado_ = !TVariableValores<std::int32_t>::TextoValido(texto_);
            // Read back after the setter has run, so it is the stored value and not a second
            // parsing of the text.
            entero_ = enteros_->Valor(registro);
        } else if (reales_) {
            rechazado_ = !TVariableValores<double>::TextoValido(texto_);
            real_ = reales_->Valor(registro);
        }
        return;
    }
    if (rechazado_) return;
    if (enteros_)
        enteros_->PonerValor(registro, entero_);
    else
        reales_->PonerValor(registro, real_);
}

void TEscrituraValor::EscribirEn(std::span<const int> registros) {
    std::size_t k = 0;
    for (; k < registros.size() && !Asentada(); ++k) Escribir(registros[k]);
    // Without a typed column Asentada stays false, so k reaches the end here and the null reales_
    // below is not touched.
    if (k == registros.size() || rechazado_) return;
    if (enteros_)
        enteros_->LlenarRegistros(registros.subspan(k), entero_);
    else
        reales_->LlenarRegistros(registros.subspan(k), real_);
}
