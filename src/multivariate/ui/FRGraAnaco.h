#pragma once
// "Gráfico análisis de correspondencias": the chart window of the column
// codes on two numeric means, on the chart frame (print, copy, the fonts of
// the chart's elements, the palettes, insert into the results), help 6. It
// holds the tabulation it was filled from.
#include <string>

#include "charts/ui/MarcoGrafico.h"
#include "multivariate/GraficoMediasCodigos.h"

class TformGraAnaco : public MarcoGrafico {
    Q_OBJECT

public:
    explicit TformGraAnaco(TResultadoGraficoMedias& resultado, QWidget* parent = nullptr);
    ~TformGraAnaco() override;

    QString TituloVentana() const override;

protected:
    std::string TituloFuente() const override;

private:
    TResultadoGraficoMedias& resultado_;
};
