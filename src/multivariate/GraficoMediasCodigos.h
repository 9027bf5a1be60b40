#pragma once
// The chart of column codes on two numeric means: every code of the chosen
// column variables is a point at the mean of the X variable and the mean of
// the Y variable over its records, read from a general tabulation (rows X
// and Y with the mean, columns the variables' frequencies). The dialog
// "Gráfico de correspondencias múltiple" keeps no settings and records no
// step; its checks and its run are here, the chart's filling too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "transform/MarcoDialogo.h"

class ChartModel;
class TTabulacion;

inline constexpr const char* kTituloGraficoMedias = "Gráfico de correspondencias múltiple";
inline constexpr const char* kTituloVentanaGraficoMedias = "Gráfico análisis de correspondencias";
inline constexpr const char* kClaseVentanaGraficoMedias = "TformGraAnaco";
inline constexpr int kMaxColumnasGraficoMedias = 20;

// The study's numeric variables (type 3), in study order.
std::vector<int> VariablesNumericasGrafico();

struct TGraficoMedias {
    std::vector<int> Columnas{};
    int EjeX = -1;
    int EjeY = -1;

    // The refusal shown, or none.
    std::optional<TRechazoDialogo> Validar() const;
    // The tabulation of the means; null when it could not be made.
    std::unique_ptr<TTabulacion> Tabular() const;
};

// One series of one point per code cell of the tabulation's column blocks,
// legends "variable (label)", colours by column block, the axes from the
// smallest X and Y less 0.1 to the largest plus 0.1, the top title.
void DefValGra(TTabulacion& tabla, int ejeX, int ejeY, ChartModel& grafico);

// The tabulation and its axes for the chart window.
class TResultadoGraficoMedias : public TResultadoVentana {
public:
    TResultadoGraficoMedias(std::unique_ptr<TTabulacion> tabla, int ejeX, int ejeY);
    ~TResultadoGraficoMedias() override;
    std::string ClaseVentana() const override { return kClaseVentanaGraficoMedias; }
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    std::unique_ptr<TTabulacion> tabla;
    int ejeX, ejeY;

private:
    int usos_ = 0;
};

// After the checks: the tabulation and the window; false (after the
// tabulation's message) when no table was built.
bool EjecutarGraficoMedias(const TGraficoMedias& g);
