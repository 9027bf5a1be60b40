#pragma once
// One pass of a multiple correspondence analysis as its result window
// (class "TFormAnacoMulPag") receives it: the pass title, the four tables
// the core filled (Burt, dimensions, contributions, coordinates), the
// numbers behind them and whether the first map is drawn at once.
#include <string>

#include "multivariate/AnacoMultiple.h"
#include "shell/ShellServices.h"

inline constexpr const char* kClaseVentanaAnacoMultiple = "TFormAnacoMulPag";
inline constexpr const char* kTituloVentanaAnacoMultiple = "Análisis de correspondencia múltiple";

class TPaginasAnacoMultiple : public TResultadoVentana {
public:
    TPaginasAnacoMultiple(std::string titulo, RejillasAnacoMultiple rejillas, ResultadoAnacoMultiple resultado,
                          bool representacion)
        : titulo_(std::move(titulo)), rejillas_(std::move(rejillas)), resultado_(std::move(resultado)),
          representacion_(representacion) {}

    const std::string& TituloPasada() const { return titulo_; }
    const RejillasAnacoMultiple& Rejillas() const { return rejillas_; }
    const ResultadoAnacoMultiple& Resultado() const { return resultado_; }
    // "Representación gráfica": the first map (D1 by D2) drawn when shown.
    bool Representacion() const { return representacion_; }

    std::string ClaseVentana() const override { return kClaseVentanaAnacoMultiple; }
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

private:
    std::string titulo_;
    RejillasAnacoMultiple rejillas_;
    ResultadoAnacoMultiple resultado_;
    bool representacion_;
    int usos_ = 0;
};
