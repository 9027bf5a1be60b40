#pragma once
// What a dialog's run changes only for itself and puts back on every way
// out, a failure or an exception included: a value of the study's options
// (base flags, the column limit, the frequency switch) and the temporary
// codes of variables without codes.
#include <string>
#include <utility>
#include <vector>

template <class T>
class TValorTemporal {
public:
    TValorTemporal(T& destino, T valor) : destino_(destino), anterior_(std::exchange(destino, std::move(valor))) {}
    ~TValorTemporal() { destino_ = std::move(anterior_); }
    TValorTemporal(const TValorTemporal&) = delete;
    TValorTemporal& operator=(const TValorTemporal&) = delete;

private:
    T& destino_;
    T anterior_;
};

// Unit coding of the named variables (which must have no codes) for the
// lifetime of the object, every code of theirs taken away at its end;
// Hecha is false when the coding failed (its message was shown).
class TCodificacionTemporal {
public:
    explicit TCodificacionTemporal(std::vector<std::string> nombres);
    ~TCodificacionTemporal();
    TCodificacionTemporal(const TCodificacionTemporal&) = delete;
    TCodificacionTemporal& operator=(const TCodificacionTemporal&) = delete;

    bool Hecha() const { return hecha_; }

private:
    std::vector<std::string> nombres_;
    bool hecha_;
};
