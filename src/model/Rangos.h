#pragma once
// Named value ranges of a variable: a label and a low and a high bound, either
// of which may be open (-1.0E300 and +1.0E300).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ByteStream.h"

class TRang {
public:
    TRang() = default;

    // The label becomes the range's; low is the smaller of a and b, high the
    // larger. Always true.
    bool Definir(const std::string& etiqueta, double a, double b);
    double Bajo() const { return bajo_; }
    double Alto() const { return alto_; }
    const std::string& Etiqueta() const { return etiqueta_; }
    // low "_" high in the general number form, an open end left empty: "_5",
    // "10_", "4_4".
    std::string Texto() const;
    // int32 label length, the label, low and high as doubles. True.
    bool GuardarEnStream(ByteWriter& w) const;

private:
    double bajo_ = 0.0;
    double alto_ = 0.0;
    std::string etiqueta_;
};

// The ranges of a variable in order; labels are unique without regard to case
// (letters a to z). The modified flag is set by adding and by emptying a
// non-empty list.
class TRangsList {
public:
    TRangsList() = default;

    int Count() const { return static_cast<int>(rangos_.size()); }
    // The range at the 0-based index, null outside the list.
    const TRang* Rango(int index) const;
    TRang* Rango(int index);
    // Index of the first range whose label matches, -1 when none.
    int Posicion(const std::string& etiqueta) const;
    // Appends the range unless its label is taken; false then.
    bool Anadir(const TRang& rango);
    // Reads a single number, low_high, low_ or _high from the start of the text
    // (what follows is not examined) and appends it under the label. False when
    // the label is taken or the text does not read (low above high included).
    bool AnadirRango(const std::string& etiqueta, const std::string& texto);
    // Frees every range of a non-empty list and sets the modified flag; an empty
    // list is left untouched.
    void Vaciar();
    // Same count and, position by position, exactly equal bounds; labels aside.
    static bool Iguales(const TRangsList& a, const TRangsList& b);

    bool Modificado() const { return modificado_; }
    void SetModificado(bool valor) { modificado_ = valor; }

    // int32 count, then each range's record.
    void GuardarEnStream(ByteWriter& w) const;
    // Appends the ranges of a list record, dropping those whose label is taken;
    // false when the reader failed (the ranges read before stay).
    bool LeerDeStream(ByteReader& r);

private:
    std::vector<TRang> rangos_;
    bool modificado_ = false;
};
