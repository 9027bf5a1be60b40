#pragma once
// The chart window of a univariate analysis' counts on the chart frame:
// caption "Gráfico de análisis de" and the variable, help 1013, the counts
// filled by the count window that opens it.
#include <string>
#include <vector>

#include "charts/GraficoRecuentos.h"
#include "charts/ui/MarcoGrafico.h"

class TformGraAnaUni : public MarcoGrafico {
    Q_OBJECT

public:
    TformGraAnaUni(const std::string& variable, QWidget* parent = nullptr);

    // The count grid's rows into the chart.
    void Llenar(const std::vector<FilaRecuento>& filas, bool agregados);
    QString TituloVentana() const override;

protected:
    std::string TituloFuente() const override { return variable_; }
    std::string TituloResultados() const override;
    std::string NombreCola() const override;

private:
    std::string variable_;
};
