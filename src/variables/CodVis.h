#pragma once
// "Códigos visibles" without its window: the codes of the reference (first)
// variable split by their visible flag into two lists of labels; a move takes
// the selected labels to the end of the other list, the last selected first.
// Aceptar sets the flags of every listed variable by label. Works on the
// current study.
#include <string>
#include <vector>

class TCodVis {
public:
    static constexpr const char* kTitulo = "Códigos visibles";

    explicit TCodVis(std::vector<int> lista);

    // Fills the lists; false for an empty list or a missing variable.
    bool Abrir();

    std::vector<std::string> Visibles;
    std::vector<std::string> Invisibles;

    void Ocultar(const std::vector<int>& seleccion);
    void OcultarTodos();
    void Mostrar(const std::vector<int>& seleccion);
    void MostrarTodos();
    // The label, "=" and the definition of the reference variable's code with that label.
    std::string Pista(const std::string& etiqueta) const;

    bool Cambiado() const { return cambiado_; }
    void Aceptar();

private:
    std::vector<int> lista_;
    bool cambiado_ = false;
};
