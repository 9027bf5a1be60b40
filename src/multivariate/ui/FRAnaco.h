#pragma once
// "Análisis de correspondencias simple": the numbered result window of one
// correspondence analysis, its pages "Dimensiones", "Contribuciones" and
// "Coordenadas" drawn from the analysis's tables (Ctrl and an arrow to the
// ends), then up to ten maps of two chosen dimensions ("Gráficos"; the
// first, D1 by D2, made at once with "Representación gráfica"). Its bar
// copies the selection with the fixed rows and columns ("Copiar especial"),
// prints and previews the page, sends it to the results and its selected
// block (or a map's picture) to Excel, Word and PowerPoint (offered only
// with Office); the map buttons switch what every map draws. The main
// window's commands print, copy, select all, refresh the look, queue the
// three tables and the maps for Office, send them to the results and append
// the tables to the text export.
#include <array>
#include <string>

#include "multivariate/PaginasAnaco.h"
#include "multivariate/ui/VentanaMapas.h"
#include "output/ColaTablasOffice.h"

class PanelRejillaTabla;

class TFormAnacoPag : public TVentanaMapas {
    Q_OBJECT
public:
    // Holds the finished analysis (Presentar done) while the window lives.
    explicit TFormAnacoPag(TAnalisisAnaco& analisis, QWidget* parent = nullptr);
    ~TFormAnacoPag() override;

    const TAnalisisAnaco& Analisis() const { return analisis_; }
    PanelRejillaTabla* Panel(PaginaAnaco pagina) const;
    QString TituloVentana() const;

    // The table page shown; Dimensiones on a page that holds none.
    PaginaAnaco PaginaActiva() const;
    bool EnMapa() const;
    void AspectoRejillas();
    void Copiar();
    void SeleccionarTodo();
    // "Gráficos": a new map, its dimensions asked unless preguntar is false (D1 by D2).
    void Button1Click(bool preguntar);
    void btnCopEspClick();
    void btnVisPreClick();
    void btnImprimirClick();
    void btnInformeClick();
    void ExportarOffice(DestinoOffice destino);
    void GuardarTexto(const std::string& base, int modo);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    void PageControl1Change();
    std::string Caption() const;

    TAnalisisAnaco& analisis_;
    std::array<PanelRejillaTabla*, 3> paneles_{};
};
