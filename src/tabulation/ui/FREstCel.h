#pragma once
// "Estadísticos de celda" places the four cell statistics of the basic tables
// in a 4 x 4 layout and switches the chi-square indicator; "Estadísticos de
// tabla" switches the ten association statistics. Both keep their choice in
// the program settings (tabulation/EstadisticosCelda.h).
#include <array>

#include "shell/ui/Dialogo.h"
#include "tabulation/EstadisticosCelda.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

class TformEstCel : public TDialogo {
    Q_OBJECT
public:
    explicit TformEstCel(QWidget* owner);

    // The statistic (or -1) goes to the grid's current cell.
    void Colocar(int estadistico);
    void ActualizarBotones();
    void btnRestClick();
    void btnAceptarClick();

    const TDisposicionEstCel& Disposicion() const { return disposicion_; }
    QTableWidget* TablaEst() const { return tabla_; }
    QPushButton* Panel(int estadistico) const { return paneles_[static_cast<std::size_t>(estadistico)]; }
    QCheckBox* checkIndJhi() const { return indJhi_; }

private:
    void Mostrar();

    TDisposicionEstCel disposicion_;
    QTableWidget* tabla_;
    std::array<QPushButton*, kNumEstadisticosCelda> paneles_{};
    QCheckBox* indJhi_;
};

class TformEstTab : public TDialogo {
    Q_OBJECT
public:
    explicit TformEstTab(QWidget* owner);

    void btnRestClick();
    void btnAceptarClick();
    QCheckBox* Casilla(std::size_t i) const { return casillas_[i]; }

private:
    std::array<QCheckBox*, kNumEstadisticosTabla> casillas_{};
};
