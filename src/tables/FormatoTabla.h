#pragma once
// The numbers of a table grid. Zero blanking (the study's "EliCelZero")
// writes a zero as an empty text and remembers it, so that the percentage
// sign is left out after a blanked number. Counts are rounded to the nearest
// whole number, halves to even. Missing and out-of-range values are empty.
#include <cstdint>
#include <string>

class FormateadorTabla {
public:
    explicit FormateadorTabla(bool ceroEnBlanco) : ceroEnBlanco_(ceroEnBlanco) {}

    // The value with its decimals (FormatearReal); empty for a blanked zero.
    std::string FormatearValor(int decimales, bool mantener, double x);
    // Whole numbers; does not touch UltimoEnBlanco.
    std::string FormatearEntero(std::int64_t x) const;
    // The count rounded, halves to even.
    std::string Entero(double x) const;
    bool UltimoEnBlanco() const { return ultimoEnBlanco_; }

private:
    bool ceroEnBlanco_;
    bool ultimoEnBlanco_ = false;
};

// The count rounded to the nearest whole number, halves to even.
double RedondeoPar(double x);
// The shortest general form with the regional decimal separator; empty for a
// value that is not valid.
std::string TextoGeneral(double x);
