#pragma once
// The older variable library: a byte file beginning "QTL1.0" that keeps, per
// entry, a variable's name, type, label and code lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFicheroBinario;

struct TEntradaLibVar {
    std::string Nombre;       // at most 20 characters once read
    std::uint8_t Tipo = 0;    // internal type code
    std::string Etiqueta;     // at most 200 characters once read
    // One line per code: its definition, the character 0, its label.
    std::vector<std::string> Codigos;
};

class TLibVar {
public:
    static constexpr std::string_view kMagia = "QTL1.0";
    static constexpr std::size_t kMaxNombre = 20;
    static constexpr std::size_t kMaxEtiqueta = 200;

    // The line definition + character 0 + label.
    static std::string LineaCodigo(std::string_view definicion, std::string_view etiqueta);

    // Empties the library and reads the file; on any failure the library stays
    // empty and the answer is false.
    bool Cargar(const std::string& nombre);
    // Writes every entry to the file (atomically); false when it cannot be written.
    bool Guardar(const std::string& nombre) const;
    // Removes the entry and rewrites the file; false, changing nothing, for an
    // index outside the list, else Guardar's answer.
    bool BorrarEntrada(int indice, const std::string& nombre);
    void Vaciar() { entradas_.clear(); }

    int Count() const { return static_cast<int>(entradas_.size()); }
    const std::vector<TEntradaLibVar>& Entradas() const { return entradas_; }
    std::vector<TEntradaLibVar>& Entradas() { return entradas_; }

private:
    bool LeerEntradas(TFicheroBinario& f);
    static bool LeerEntrada(TFicheroBinario& f, TEntradaLibVar& e);
    static bool EscribirEntrada(TFicheroBinario& f, const TEntradaLibVar& e);

    std::vector<TEntradaLibVar> entradas_;
};
