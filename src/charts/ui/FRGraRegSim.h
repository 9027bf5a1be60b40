#pragma once
// The chart window of a simple regression on the chart frame: the selected
// records as points and the model's curve, help 1012. It reads the records
// once, when it is made from the analysis' result.
#include <string>

#include "charts/GraficoRegresion.h"
#include "charts/ui/MarcoGrafico.h"

class TformGraRegSim : public MarcoGrafico {
    Q_OBJECT

public:
    TformGraRegSim(const ResultadoRegresion& resultado, QWidget* parent = nullptr);

    const PuntosRegresion& Puntos() const { return puntos_; }
    // "Gráfico"; the main window's number then the model, layer, selection and variables.
    QString TituloVentana() const override;
    QString SufijoTitulo() const;

protected:
    std::string TituloFuente() const override;
    std::string TituloResultados() const override;
    std::string NombreCola() const override;

private:
    ResultadoRegresion resultado_;
    PuntosRegresion puntos_;
    std::string sufijo_;
};
