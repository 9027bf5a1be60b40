#pragma once
// "Análisis de correspondencias simple": the numbered result window of one
// correspondence analysis, its pages "Dimensiones", "Contribuciones" and
// "Coordenadas" drawn from the analysis's tables (Ctrl and an arrow to the
// ends). Its bar copies the selection with the fixed rows and columns
// ("Copiar especial"), prints and previews the page, sends it to the results
// and its selected block to Excel, Word and PowerPoint (offered only with
// Office); the main window's commands print, copy, select all, refresh the
// look, queue the three tables for Office, send them to the results and
// append them to the text export. Map pages go after the table pages.
#include <QWidget>
#include <array>
#include <string>

#include "multivariate/PaginasAnaco.h"
#include "output/ColaTablasOffice.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class PanelRejillaTabla;
class QPushButton;
class QTabWidget;

class TFormAnacoPag : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    // Holds the finished analysis (Presentar done) while the window lives.
    explicit TFormAnacoPag(TAnalisisAnaco& analisis, QWidget* parent = nullptr);
    ~TFormAnacoPag() override;

    const TAnalisisAnaco& Analisis() const { return analisis_; }
    QTabWidget* PageControl1() const { return paginas_; }
    PanelRejillaTabla* Panel(PaginaAnaco pagina) const;
    QPushButton* Boton(const char* nombre) const;
    QString TituloVentana() const;

    // The table page shown; Dimensiones on a page that holds none.
    PaginaAnaco PaginaActiva() const;
    void AspectoRejillas();
    void Copiar();
    void SeleccionarTodo();
    void btnCopEspClick();
    void btnVisPreClick();
    void btnImprimirClick();
    void btnInformeClick();
    void ExportarOffice(DestinoOffice destino);
    void GuardarTexto(const std::string& base, int modo);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override { btnVisPreClick(); }
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    // Its help context while active, 0 once left.
    bool event(QEvent* evento) override;

private:
    void PageControl1Change();
    std::string Caption() const;

    TAnalisisAnaco& analisis_;
    QTabWidget* paginas_;
    std::array<PanelRejillaTabla*, 3> paneles_{};
};
