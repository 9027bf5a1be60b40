#pragma once
// "Desagregar variables" without its window: one source cut into consecutive
// fixed-width segments, each written into a variable of its own (every
// answer of a multiple or virtual source cut the same way), optionally some
// segments joined again in another order into a combined variable, and the
// new variables coded from their values. The settings text, the checks in
// their order and the work; the choice of the combined segments is asked of
// the caller's chooser after the checks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloDesAgregar = "Desagregar variables";
inline constexpr const char* kTituloDesagrComb = "Selección de variables combinadas";
inline constexpr const char* kCabeceraDesAgregar = "Desagregar";
inline constexpr int kMaxTamanoSegmento = 200;
inline constexpr int kMaxPosicionesCombinada = 100;

const TDescriptorDialogo& DescriptorDesAgregar();

// The display names of the result types 1 to 5, in that order.
std::vector<std::string> NombresTipoDesAgregar();

struct TSegmentoDesAgregar {
    std::string nombre{};
    std::string tamano{};
    bool operator==(const TSegmentoDesAgregar&) const = default;
};

// The combined variable: the segments joined, in this order, and filled on
// the left up to the positions.
struct TCombinadaDesAgregar {
    std::vector<std::string> segmentos{};
    std::string nombre{};
    int posiciones = 1;
};

// The checks of the combine dialog's accept, the message of the first failure.
std::optional<std::string> RechazoCombinada(const TCombinadaDesAgregar& combinada);

class TDesAgregar : public TDialogoMarco {
public:
    // Given the segment names, fills the combined variable; false when cancelled.
    using Elector = std::function<bool(const std::vector<std::string>& segmentos, TCombinadaDesAgregar& combinada)>;

    TDesAgregar() : TDialogoMarco(DescriptorDesAgregar()) {}

    std::string Origen{};
    std::string Relleno = "0";
    bool Codificar = true;
    bool EliminarNoExistentes = true;
    bool MarginarDerecha = true;
    int TipoResultado = 5;  // 1 to 5; 0 when none is chosen
    bool GuardarPrimarias = true;
    bool Combinar = false;
    bool Sustituir = false;
    std::vector<TSegmentoDesAgregar> Segmentos{};
    TCombinadaDesAgregar Combinada{};
    Elector ElegirCombinada{};

    // "Restablecer": no rows, both coding options on, fill "0", no source.
    void Restablecer();
    void FijarCodificar(bool codificar);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::optional<TRechazoDialogo> ValidarDestino(const std::string& nombre, int fila);

    struct TSegmento {
        std::string nombre;
        int ancho;
    };
    std::vector<TSegmento> segmentos_{};
};
