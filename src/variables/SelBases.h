#pragma once
// The picker of the bases on which one variable, or several at once, are
// tabulated, without its window: the study's bases that can be added on the
// left, the chosen ones in order on the right, the total base shown as
// "- BASE TOTAL -". Works on the current study; Aceptar writes the choice
// into every listed variable.
#include <string>
#include <vector>

class TSelBases {
public:
    static constexpr const char* kTitulo = "Gestión de Bases";
    static constexpr int kContextoAyuda = 1000;

    explicit TSelBases(std::vector<int> lista);

    // False when nothing is to be shown: an empty list, or several variables
    // with different bases when the user declines to replace them.
    bool Abrir();
    std::string Caption() const;

    // SrcList and DstList.
    std::vector<std::string> Disponibles;
    std::vector<std::string> Elegidas;

    void Anadir(const std::vector<int>& seleccion);
    void AnadirTodas();
    void Quitar(const std::vector<int>& seleccion);
    void QuitarTodas();
    // After "Añadir base": the left list made again against the right one.
    void Refrescar();
    // The hint of an item: its base's condition, "Base total" for the total base.
    static std::string Pista(const std::string& item);

    bool Cambiado() const { return cambiado_; }
    void Aceptar();

private:
    std::vector<int> lista_;
    bool cambiado_ = false;
};
