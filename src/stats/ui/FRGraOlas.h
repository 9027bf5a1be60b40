#pragma once
// "Gráfico de tabulación" of a wave comparison: the chart list of the first
// wave's tabulation in a drop-down list, the chosen frequency entry drawn as
// the differences of its percentages between the waves; another entry only
// sets the chart's gallery. Printing, results, Office and the clipboard are
// the chart frame's. It holds both tabulations through their user counts
// and gives them back when destroyed.
#include <vector>

#include "charts/EntradasGraficoTabla.h"
#include "charts/ui/MarcoGrafico.h"

class QComboBox;
class TTabulacion;

class TformGraOlas : public MarcoGrafico {
    Q_OBJECT

public:
    TformGraOlas(TTabulacion& primera, TTabulacion& segunda, QWidget* parent = nullptr);
    ~TformGraOlas() override;

    const std::vector<EntradaGraficoTabla>& Entradas() const { return entradas_; }
    QComboBox* comboVar() const { return comboVar_; }
    // "Gráfico"; the main window's number, then both tabulations' titles after it.
    QString TituloVentana() const override;
    QString SufijoTitulo() const;

    void DibujarGrafico();
    void comboVarChange();

    int NumEntradas() const override { return static_cast<int>(entradas_.size()); }
    int EntradaSeleccionada() const override;
    void SeleccionarEntrada(int k) override;

protected:
    std::string TituloFuente() const override;

private:
    TTabulacion& primera_;
    TTabulacion& segunda_;
    std::vector<EntradaGraficoTabla> entradas_;
    QComboBox* comboVar_;
};
