#pragma once
// "Formato Fijo Decimales" without its window: each row turns a numeric
// variable into a new alphanumeric one whose texts have n integer digits
// (zero-padded), a separator and d decimal digits; the special answers are
// copied as they are. A value whose integer digits do not fit in n is left
// empty and counted, so no digit or sign is ever cut off.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloFormatoFijo = "Formato Fijo Decimales";
inline constexpr const char* kCabeceraFormatoFijo = "Formato fijo decimales";

const TDescriptorDialogo& DescriptorFormatoFijo();

// The grid's columns.
enum ColumnaFormato { kColVariable = 0, kColEntera, kColSeparador, kColDecimal, kColDestino, kNumColumnasFormato };

struct TFilaFormato {
    std::string celdas[kNumColumnasFormato];
    bool Vacia() const;
};

// The longest integer and decimal parts of a variable's value texts.
struct TLongitudesFormato {
    int entera = 0;
    int decimal = 0;
};

// One value as a row formats it: the text, or nullopt when its integer digits
// do not fit in n. An empty n or d takes as many digits as needed.
std::optional<std::string> FormatearFijo(const std::string& valor, const std::string& entera,
                                         const std::string& separador, const std::string& decimal);

class TFormatoFijo : public TDialogoMarco {
public:
    TFormatoFijo() : TDialogoMarco(DescriptorFormatoFijo()) {}

    std::vector<TFilaFormato> Filas{};
    bool Hecho = false;  // set by a completed accept

    // The row of a variable, with its measured parts, the separator "," and a
    // destination free in the study and in the rows before.
    TFilaFormato FilaDe(const std::string& variable, const TLongitudesFormato& longitudes) const;
    // "$" + name + "_" + n, raised past the destinations of the rows.
    std::string NombreDestino(const std::string& variable) const;
    // The longest parts of every numeric metric variable, by index, over all
    // records, with the progress "Calculando longitudes máximas..".
    static std::vector<TLongitudesFormato> MedirLongitudes(const std::vector<int>& variables);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;

    // The row checks; a refusal names the cell (column, row from 0).
    std::optional<TRechazoDialogo> Validar() override;
    // The last check's refusal, kept for the window to put the cursor there.
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }
    // Makes and fills the destinations; answers the values left empty
    // because their integer part did not fit.
    int Formatear();

protected:
    bool Trabajar() override;

private:
    std::optional<TRechazoDialogo> Comprobar() const;
    std::optional<TRechazoDialogo> rechazo_{};
};
