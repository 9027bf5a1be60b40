#pragma once
// The marginal table window: the frequency distribution of each variable
// with its percentages and text bars, built once when the window is made
// (tables/RejillaMarginalBasica.h). The window holds the table through its
// use count.
#include <QWidget>

#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/RejillaTabla.h"

class PanelRejillaTabla;
class TRejillaVirtual;
class TTabBasMar;

class TformTablaBasMar : public QWidget, public VentanaImprimible, public VentanaResultado {
    Q_OBJECT
public:
    explicit TformTablaBasMar(TTabBasMar* tabla, QWidget* parent = nullptr);
    ~TformTablaBasMar() override;

    TTabBasMar& Tabla() const { return *tabla_; }
    const RejillaTabla& Construida() const { return construida_; }
    TRejillaVirtual* gridTabla() const;
    QString TituloVentana() const;
    // Copies write the bars in plain characters.
    void CopiarSeleccion();
    void SeleccionarTodo();
    std::string TextoCopiaEspecial() const;

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;
    // The Office export's versions of the table (the same for every application).
    void EncolarOffice();

private:
    PeticionImpresion Peticion() const;
    void btnGuardarClick();

    TTabBasMar* tabla_;
    RejillaTabla construida_;
    PanelRejillaTabla* panel_;
};
