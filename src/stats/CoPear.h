#pragma once
// The correlation coefficients dialog without its window: the kind (1 to 4,
// 8 to 11), the variables to analyse, the three single-variable boxes (the
// second holding the control value for kind 11), one or two tails; the
// settings text "Correlaciones n", the eight checks in their order and the
// run of the engine over every calculation group, codes first.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kCabeceraCorrelaciones = "Correlaciones";
inline constexpr int kMaxVariablesWKendall = 25;

// The kinds the dialog runs, in menu order.
const std::vector<int>& TiposCoPear();
bool TipoCoPearValido(int tipo);
// "Correlaciones " + the kind.
std::string CabeceraCoPear(int tipo);
// The kind's caption and history action code.
std::string TituloCoPear(int tipo);
int CodigoCoPear(int tipo);
const TDescriptorDialogo& DescriptorCoPear(int tipo);
// The kind of a settings text's first line; none for another line or a
// number that is no kind.
std::optional<int> TipoDeCabeceraCoPear(const std::string& linea);

// The variables the dialog offers: numeric metric and ordinal, in study order.
std::vector<int> CandidatasCoPear();

class TCoPear : public TDialogoMarco {
public:
    explicit TCoPear(int tipo);

    int Tipo() const { return tipo_; }
    std::vector<std::string> Columnas{};  // the variables to calculate; the engine's items
    std::string Var1{}, Var2{}, Var3{};
    bool Bilateral = false;
    // Where the results go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    // "Restablecer": the lists and boxes emptied (kind 11 keeps its control value box).
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    int tipo_;
};
