#pragma once
// One pass of a multiple correspondence analysis as its result window
// (class "TFormAnacoMulPag") receives it: the pass title, the four tables
// the core filled (Burt counts, dimensions, contributions, coordinates), the
// numbers behind them and whether the first map is drawn at once; and what
// the window's table pages print, send to the results and export as text.
#include <string>

#include "multivariate/AnacoMultiple.h"
#include "output/ImpresionRejillas.h"
#include "shell/ShellServices.h"

class SalidaEstadisticos;

inline constexpr const char* kClaseVentanaAnacoMultiple = "TFormAnacoMulPag";
inline constexpr const char* kTituloVentanaAnacoMultiple = "Análisis de correspondencia múltiple";

// The table pages of the window, in page order.
enum class PaginaAnacoMultiple { Burt = 0, Dimensiones = 1, Contribuciones = 2, Coordenadas = 3 };
inline constexpr PaginaAnacoMultiple kPaginasAnacoMultiple[] = {PaginaAnacoMultiple::Burt, PaginaAnacoMultiple::Dimensiones,
                                                               PaginaAnacoMultiple::Contribuciones,
                                                               PaginaAnacoMultiple::Coordenadas};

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

    const RejillaTexto& Rejilla(PaginaAnacoMultiple pagina) const;
    // "Tabla de Burt", "Dimensiones", "Contribuciones", "Coordenadas".
    static std::string NombrePagina(PaginaAnacoMultiple pagina);
    // A page's print, with the print title only when printed directly.
    PeticionImpresion PeticionPagina(PaginaAnacoMultiple pagina, bool directa) const;
    // "Pasar a la página de resultados" on a table page.
    void InformePagina(PaginaAnacoMultiple pagina, SalidaEstadisticos& salida) const;
    // The four tables under their names, as the text export appends them.
    std::string TextoExportacion() const;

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
