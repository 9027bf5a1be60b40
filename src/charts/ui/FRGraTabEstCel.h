#pragma once
// "Gráfico de tabla general: Est. en celdas": the chart window of a table
// with statistics in its cells. One list picks the pair of column and row
// variables, the other the statistic of a cell variable, which the window
// makes the table's current one; the view buttons give absolutes or the
// vertical, horizontal or total percentages, these only for a table with
// percentages and a statistic that adds up. A chart of the window's list is
// a pair and a statistic, pair k div s and statistic k mod s. The window
// holds the table through its use count.
#include <string>
#include <vector>

#include "charts/GraficoEstCeldas.h"
#include "charts/ui/MarcoGrafico.h"

class QComboBox;
class QPushButton;
class TTabulaEstCel;

class TformGraTabEstCel : public MarcoGrafico {
    Q_OBJECT

public:
    explicit TformGraTabEstCel(TTabulaEstCel& tabla, QWidget* parent = nullptr);
    ~TformGraTabEstCel() override;

    TTabulaEstCel& Tabla() const { return tabla_; }
    QComboBox* comboVar() const { return comboVar_; }
    QComboBox* comboEst() const { return comboEst_; }
    QPushButton* btnAbs() const { return vistas_[0]; }
    QPushButton* btnVer() const { return vistas_[1]; }
    QPushButton* btnHor() const { return vistas_[2]; }
    QPushButton* btnTot() const { return vistas_[3]; }

    // The selected pair redrawn with the top title.
    void comboVarChange();
    // Absolutes, then the selected statistic made current and drawn.
    void comboEstChange();
    // A view: nothing for a percentage of a statistic that does not add up.
    void VistaClick(VistaEstCel vista);
    VistaEstCel Vista() const;

    int NumEntradas() const override;
    int EntradaSeleccionada() const override;
    void SeleccionarEntrada(int k) override;

protected:
    std::string TituloFuente() const override;
    bool VistasEnUso() const override;
    int VistaMarcada() const override;
    void MarcarVista(int vista) override;
    std::unique_ptr<TformVisPreGraf> NuevaVistaPrevia() override;

private:
    void Dibujar(bool arriba, bool izquierdo);
    void Marcar(VistaEstCel vista);
    bool ConPorcentajes() const;

    TTabulaEstCel& tabla_;
    std::vector<std::string> pares_;
    std::vector<EstadisticoGraficoEstCel> estadisticos_;
    QComboBox* comboVar_;
    QComboBox* comboEst_;
    std::vector<QPushButton*> vistas_;
};
