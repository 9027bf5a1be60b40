#pragma once
// "Ordenación de códigos" without its window: the codes of one variable (or
// of several with the same codes) split into those sorted in tables and those
// left out of the sorting, in the chosen order. Works on the current study.
#include <string>
#include <vector>

class TOrdCodis {
public:
    static constexpr const char* kTitulo = "Ordenación de códigos";
    static constexpr int kContextoAyuda = 1030;

    explicit TOrdCodis(std::vector<int> lista);

    // False when the dialog is not shown: an empty list, or variables whose
    // codes differ. Otherwise fills both lists.
    bool Abrir();
    std::string Titulo() const;

    // Labels: sorted (left) and left out (right), in list order.
    std::vector<std::string> Considerados;
    std::vector<std::string> NoConsiderados;

    // The selected positions of one list go, in list order, to the end of the other.
    void Incluir(const std::vector<int>& seleccion);
    void Excluir(const std::vector<int>& seleccion);
    void IncluirTodos();
    void ExcluirTodos();
    // The item to select in the list moved from: the former first selection,
    // pulled back to the last item; the first item when there was none; -1 when empty.
    static int SeleccionTrasMover(int primeraSeleccion, int cuenta);

    bool Cambiado() const { return cambiado_; }
    // Each listed variable gets the positions of the codes on the right, in order.
    void Aceptar();
    void Cancelar() { cambiado_ = false; }

private:
    static void Mover(std::vector<std::string>& de, std::vector<std::string>& a, std::vector<int> seleccion);

    std::vector<int> lista_;
    bool cambiado_ = false;
};
