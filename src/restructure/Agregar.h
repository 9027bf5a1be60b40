#pragma once
// "Agregar variables" without its window: the rows of sources (name, width
// and fill as typed), the result's name and type, the three options, the
// settings text, the checks in their order, the concatenation of one
// fixed-width piece per source into the result over the active records, and
// the codes of the result made from every combination of the sources' codes.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAgregar = "Agregar variables";
inline constexpr const char* kCabeceraAgregar = "Agregar";
inline constexpr const char* kRaizAgregar = "AGR";
inline constexpr int kTipoAgregarNumerica = 0;
inline constexpr int kTipoAgregarAlfanumerica = 1;
// A number holds this many digits exactly.
inline constexpr int kMaxTamanoNumerico = 15;
inline constexpr int kMaxTamanoAgregado = 150;

const TDescriptorDialogo& DescriptorAgregar();

// Every variable but multiple, expression and virtual ones, in study order.
std::vector<int> CandidatasAgregar();

struct TFilaAgregar {
    std::string nombre{};
    std::string tamano{};
    std::string relleno{};
    bool operator==(const TFilaAgregar&) const = default;
};

// A checked source: its variable, width, fill (empty for none) and side.
struct TFuenteAgregar {
    int variable = -1;
    int ancho = 0;
    std::string relleno{};
    bool derecha = false;  // alphanumeric sources are padded on the right
};

struct TPeticionAgregar {
    std::vector<TFuenteAgregar> fuentes{};
    std::string destino{};
    int tipo = kTipoAgregarAlfanumerica;
    bool codificar = true;
    bool eliminarNoExistentes = true;
    bool sustituir = false;
};

// The concatenation into the result (made or reused); false after a message.
// A numeric result of code columns is worked out by arithmetic.
bool AgregarVariables(const TPeticionAgregar& peticion);
// For the tests: every numeric result by its text, as the arithmetic must match.
void FijarAgregacionPorTexto(bool porTexto);
bool AgregacionPorTexto();
// The result's codes from the sources' codes; false, after its message, when
// some source has none or has interval or list definitions.
bool CodificarAgregada(const TPeticionAgregar& peticion, int resultado);

class TAgregar : public TDialogoMarco {
public:
    TAgregar() : TDialogoMarco(DescriptorAgregar()) {}

    std::vector<TFilaAgregar> Filas{};
    int Radio = 0;
    std::string Destino{};
    int Tipo = kTipoAgregarAlfanumerica;
    bool Codificar = true;
    bool EliminarNoExistentes = true;
    bool Sustituir = false;

    // "Restablecer": no rows, the first choice, "Alfanumérica", both coding
    // options on and a new proposed name; "Permitir sustituir" stays.
    void Restablecer();
    // The arrow: a row per variable not in the rows yet, width "4" and fill
    // " " for an alphanumeric variable, "0" for any other.
    void AnadirVariables(const std::vector<int>& variables);
    void QuitarFila(int fila);
    // Switching the coding off switches the removal of absent codes off.
    void FijarCodificar(bool codificar);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    TPeticionAgregar peticion_{};
};
