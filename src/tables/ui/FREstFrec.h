#pragma once
// "Estadísticos de frecuencias": the figures a frequency table window shows
// in its cells, one at a time or combined, and the table's significance
// tests. The choice and its settings text are engine code
// (tabulation/EstadisticosFrecuencia.h); the window is reached through
// VentanaEstadisticosFrecuencia.
#include <QDialog>
#include <array>

#include "tabulation/EstadisticosFrecuencia.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

class TFormEstFrec : public QDialog {
    Q_OBJECT
public:
    TFormEstFrec(QWidget* owner, VentanaEstadisticosFrecuencia& ventana);

    const TEstadisticosFrecuencia& Eleccion() const { return eleccion_; }
    // The button of a statistic (kEstadisticosFrecuencia's bits).
    QPushButton* Boton(std::uint16_t bit) const;
    QCheckBox* CheckComb() const { return checkComb_; }
    QPushButton* btnMarcas() const { return marcas_; }
    void btnAceptarClick();
    void btnCancelarClick();
    bool AbrirInformacion(const std::string& fichero);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void BotonClick(std::size_t i);
    void CheckCombClick();
    void btnMarcasClick();
    // Each button down as its bit in the choice; one group while not combined.
    void MostrarEleccion();
    // Alt + the statistic's key presses its button; false for other keys.
    bool TeclaEstadistico(const QKeyEvent& tecla);

    VentanaEstadisticosFrecuencia& ventana_;
    TEstadisticosFrecuencia eleccion_;
    bool pruebasCambiadas_ = false;
    std::array<QPushButton*, kEstadisticosFrecuencia.size()> botones_{};
    QButtonGroup* grupo_;
    QCheckBox* checkComb_;
    QPushButton* marcas_;
};
