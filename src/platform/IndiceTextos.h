#pragma once
// Texts numbered as they are added and found again by their bytes: open
// addressing over a hash of the text, the texts kept one after another in a
// single buffer. The first of two equal texts keeps its number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TIndiceTextos {
public:
    // Room for that many texts without growing.
    void Reservar(std::size_t textos);
    void Vaciar();
    std::size_t Tamano() const { return tramos_.size(); }

    // The text's number; -1 when it was never added.
    int Buscar(std::string_view texto) const;
    // Adds the text under that number unless it is there already; true when added.
    bool Anadir(std::string_view texto, int numero);

private:
    struct Tramo {
        std::uint32_t desde;
        std::uint32_t largo;
        std::uint32_t resumen;
        std::int32_t numero;
    };

    static std::uint32_t Resumen(std::string_view texto);
    // The slot holding the text, or the empty one where it would go.
    std::size_t Casilla(std::string_view texto, std::uint32_t resumen) const;
    void Redimensionar(std::size_t casillas);

    std::string bytes_;
    std::vector<Tramo> tramos_;
    std::vector<std::int32_t> casillas_;  // index into tramos_, -1 empty
};
