#pragma once
// "Tabla olas": the numbered child window of a wave comparison, showing for
// every shown code the first wave's percentage minus the second's. It holds
// both tabulations through their user counts, shared with the chart windows
// it opens, and gives them back when destroyed. Preview, chart, special
// copy, Office, results; the main window's print, copy, select all and look
// commands, and the Office export queue.
#include <QWidget>
#include <string>

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/RejillaTexto.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class PanelRejillaTabla;
class QPushButton;
class TTabulacion;

class TFormTablaOla : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    TFormTablaOla(TTabulacion& primera, TTabulacion& segunda, std::string condicion1, std::string condicion2,
                  QWidget* parent = nullptr);
    ~TFormTablaOla() override;

    // "Tabla de olas {c1} - {c2}"; the main window appends the number.
    QString TituloVentana() const;
    PanelRejillaTabla* Panel() const { return panel_; }
    const RejillaTexto& Rejilla() const;
    QPushButton* Boton(const char* nombre) const;

    void LlenarRejilla();
    void CopiarSeleccion();
    void SeleccionarTodo();
    void btnCopEspClick();
    void btnGraficoClick();
    void btnInformeClick();
    // "Copiar especial": fixed rows, then the selected rows; the first CR of a cell a blank.
    std::string TextoCopiaEspecial() const;

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override { btnInformeClick(); }

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    PeticionImpresion Peticion() const;
    std::string Caption() const;
    void EnviarOffice(DestinoOffice destino);

    TTabulacion& primera_;
    TTabulacion& segunda_;
    std::string condicion1_;
    std::string condicion2_;
    PanelRejillaTabla* panel_;
};
