#pragma once
// "Factorial de componentes principales": the numbered result window of a
// principal components analysis that kept two components or more, with its
// pages "Valores Propios" and "Solución Rotada" (each variable's largest
// loading in red, the others in blue). Its bar copies the selection with its
// headers ("Copiar especial"), prints the page, sends the rotated solution to
// the results and the page's selection to Excel, Word and PowerPoint
// (offered only with Office); the main window's commands print, copy, select
// all, send the rotated solution to the results, to the Office queue and to
// the text export (with the eigenvalues).
#include <QWidget>
#include <string>

#include "multivariate/FactorDlg.h"
#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QPushButton;
class QTabWidget;
class PanelRejillaTabla;

class TFormFactorialPag : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    // Holds the result until the window is freed.
    explicit TFormFactorialPag(TResultadoFactorial& resultado, QWidget* parent = nullptr);
    ~TFormFactorialPag() override;

    const std::string& Titulo() const { return titulo_; }
    QTabWidget* PageControl1() const { return paginas_; }
    PanelRejillaTabla* GridFactor() const { return factor_; }
    PanelRejillaTabla* GridSolRot() const { return solRot_; }
    QPushButton* Boton(const char* nombre) const;

    void CopiarSeleccion();
    void SeleccionarTodo();
    void btnCopEspClick();
    // The active page's selected block with its headers to the Office queue.
    void EnviarSeleccionOffice(DestinoOffice destino);
    // The rotated solution to the Office queue.
    void ExportarOffice(DestinoOffice destino);
    // The rotated solution and the eigenvalues appended to the text export.
    void ExportarTexto(const std::string& base, int modo);
    void ImprimirTodo();

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    PanelRejillaTabla* Activa() const;
    std::string TituloPagina() const;
    std::string Caption() const;

    TResultadoFactorial& resultado_;
    std::string titulo_;
    QTabWidget* paginas_;
    PanelRejillaTabla* factor_;
    PanelRejillaTabla* solRot_;
};
