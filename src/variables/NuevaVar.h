#pragma once
// "Creación de nuevas variables" without its window: variables are created
// one after another as soon as a name is confirmed, and the first properties
// of the one being edited (name, type, text, allowed values with their codes,
// expression, synonym target) are written into it. Cancel removes the
// variable created last in this opening, found by identity. Works on the
// current study.
#include <functional>
#include <string>
#include <vector>

struct TEntradaVariable;
class TEstudi;
class TVariable;

class TNuevaVar {
public:
    static constexpr const char* kTitulo = "Creación de nuevas variables";
    static constexpr int kContextoAyuda = 1019;
    enum class Cierre { Seguir, Aceptar, Cancelar };

    // indice: an existing variable to edit, -1 to start a new one of tipo.
    TNuevaVar(int indice, int tipo);

    void FijarRefresco(std::function<void()> refresco) { refresco_ = std::move(refresco); }

    // The fields as the dialog shows them; the window writes the user's
    // changes here and calls the handlers below.
    std::string Nombre;
    int Tipo = 1;
    std::string Texto;
    std::string Valores;
    std::string Expresion;
    std::string Sinonimo;

    // ---- what is shown
    // Fills the fields from the variable (cleared without one).
    void Mostrar();
    TVariable* Actual() const;
    int Indice() const { return indice_; }
    bool HayVariable() const { return Actual() != nullptr; }
    bool TipoFijo() const { return tipoFijo_; }
    bool Cambiado() const { return cambiado_; }
    bool CreadaEnEstaApertura() const { return creada_ != nullptr; }
    // The offered types: 1 to 15 without 8; without 12 to 14 while the study has no variables.
    std::vector<int> Tipos() const;
    // The synonym's candidate targets: every variable that is neither a synonym nor virtual.
    std::vector<std::string> Destinos() const;
    bool PanelExpresion() const { return Tipo == 13; }
    bool PanelSinonimo() const { return Tipo == 12; }
    bool CodigosRojo() const;
    // The control to focus after a refusal or a step.
    const std::string& Foco() const { return foco_; }

    // ---- handlers
    void Cambio() { cambiado_ = true; }
    bool ValidarNombre();
    bool CrearNueva();
    // Enter in the name field: creates the variable or renames it.
    bool EnterNombre();
    // Escape in the name field; true when the dialog is cancelled.
    bool EscNombre();
    // Leaving the name field (not towards "Cancelar"); false keeps the focus there.
    bool SalirNombre(bool haciaCancelar);
    void CambioTipo(int tipo);
    // Leaving the type list: converts the variable to the type shown.
    bool SalirTipo();
    // Escape in the type list, the text, values or expression field.
    void Restaurar(const std::string& control);
    // Enter in the values field: codes from the allowed values.
    void EnterValores();
    bool CodigosDeValores();
    bool ElegirSinonimo(const std::string& nombre);
    bool ValidarTodo();
    void AplicarCambios();
    Cierre Aceptar();
    // "Nueva variable": may close the dialog as Cancel does.
    Cierre NuevaVariable();
    Cierre Cancelar();

private:
    TEstudi& E() const;
    void Reiniciar();
    void Refrescar();
    bool Fallar(const std::string& control);
    bool AplicarNombre();

    int indice_;
    int tipoInicial_;
    bool tipoFijo_;
    bool cambiado_ = false;
    TEntradaVariable* creada_ = nullptr;
    std::string foco_;
    std::function<void()> refresco_;
};
