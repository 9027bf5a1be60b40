/*
 * Replaces whatever number is written to a generated variable with the next counter value or a
 * fresh random draw, and leaves the storing to TVariableReal. The constructors and the loops over
 * records go through the same PonerValor overrides, so the 0.0 they pass is only a placeholder.
 * The counter and the bounds follow the numeric record in the stream, and reading keeps that
 * order.
 */
#include "model/VariablesGeneradas.h"

#include <algorithm>
#include <chrono>

#include "study/Propietats.h"

TvariableNumOrd::TvariableNumOrd(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableReal(nombre, tipoCodigo, opciones) {
    Longitud = 4;
    SetDecimales(0);
}

TvariableNumOrd::TvariableNumOrd(const std::string& nombre, std::uint8_t tipoCodigo)
    : TvariableNumOrd(nombre, tipoCodigo, TPropietats()) {}

TVariableOrden::TVariableOrden(const std::string& nombre, int registros, std::uint8_t tipoCodigo,
                               const TPropietats& opciones)
    : TVariableReal(nombre, tipoCodigo, opciones) {
    Numerar(registros);
}

TVariableOrden::TVariableOrden(const std::string& nombre, int registros, std::uint8_t tipoCodigo)
    : TVariableOrden(nombre, registros, tipoCodigo, TPropietats()) {}

void TVariableOrden::Numerar(int registros) {
    for (int r = 0; r < registros; ++r) {
        PonerValor(r, 0.0);
    }
}

void TVariableOrden::PonerValor(int registro, double) {
    // Refused before the counter moves, so a negative record uses up no number. Rewriting a record
    // does: with the counter at 3, writing record 0 twice stores 4 and then 5.
    if (registro < 0) {
        return;
    }
    contador_ += 1.0;
    TVariableReal::PonerValor(registro, contador_);
}

bool TVariableOrden::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableReal::GuardarEnStream(w, conDatos);
    w.WriteDouble(contador_);
    return bien;
}

bool TVariableOrden::LeerDeStream(ByteReader& r, bool conDatos) {
    // Read last, so the saved counter stands whatever loading the values did to it.
    return TVariableReal::LeerDeStream(r, conDatos) && r.ReadDouble(contador_);
}

TVariableAleatoria::TVariableAleatoria(const std::string& nombre, int registros, std::uint8_t tipoCodigo,
                                       const TPropietats& opciones)
    : TVariableReal(nombre, tipoCodigo, opciones),
      generador_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
    // The generator is seeded from the clock and its state is not streamed, so a new object does
    // not continue an earlier sequence.
    for (int r = 0; r < registros; ++r) {
        PonerValor(r, 0.0);
    }
}

TVariableAleatoria::TVariableAleatoria(const std::string& nombre, int registros, std::uint8_t tipoCodigo)
    : TVariableAleatoria(nombre, registros, tipoCodigo, TPropietats()) {}

double TVariableAleatoria::Sorteo() {
    // The distribution requires its lower bound first. With minimo_ 50 and maximo_ 10 the draw
    // runs from 10 to 50, both included.
    const std::int64_t bajo = std::min(minimo_, maximo_);
    const std::int64_t alto = std::max(minimo_, maximo_);
    std::uniform_int_distribution<std::int64_t> reparto(bajo, alto);
    return static_cast<double>(reparto(generador_));
}

void TVariableAleatoria::PonerValor(int registro, double) {
    if (registro >= 0) {
        TVariableReal::PonerValor(registro, Sorteo());
    }
}

void TVariableAleatoria::PonerValorTexto2(int registro, const std::string& texto) {
    if (TextoValido(texto)) {
        TVariableReal::PonerValorTexto2(registro, Marcas::Texto(Sorteo()));
    }
}

void TVariableAleatoria::SortearTodos() {
    for (int r = 0; r < NumRegistros(); ++r) {
        PonerValor(r, 0.0);
    }
}

// Setting both bounds draws twice, the first time against the old other bound: from 0 and 10000,
// SetMinimo(20000) draws between 10000 and 20000 until SetMaximo is called.
void TVariableAleatoria::SetMinimo(std::int32_t valor) {
    minimo_ = std::max(valor, 0);
    SortearTodos();
}

void TVariableAleatoria::SetMaximo(std::int32_t valor) {
    maximo_ = valor;
    SortearTodos();
}

bool TVariableAleatoria::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableReal::GuardarEnStream(w, conDatos);
    w.WriteI32(minimo_);
    w.WriteI32(maximo_);
    return bien;
}

bool TVariableAleatoria::LeerDeStream(ByteReader& r, bool conDatos) {
    // The bounds go straight into the fields; the setters would draw again over the values just
    // loaded.
    return TVariableReal::LeerDeStream(r, conDatos) && r.ReadI32(minimo_) && r.ReadI32(maximo_);
}
