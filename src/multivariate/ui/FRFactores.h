#pragma once
// "Factorial de componentes principales": the numbered result window of a
// principal components analysis that kept two components or more, with its
// pages "Valores Propios" and "Solución Rotada" (each variable's largest
// loading in red, the others in blue), the eigenvalue chart "Saturaciones"
// and up to ten loading charts of two chosen components ("Gráficos"; the
// first, C1 by C2, made at once). Its bar copies the selection with its
// headers ("Copiar especial"), prints the page or chart, sends the rotated
// solution or the chart to the results and the page's selection or the
// chart to Excel, Word and PowerPoint (offered only with Office); the chart
// buttons switch what every chart draws. The main window's commands print,
// copy, select all, send the rotated solution and the loading charts to the
// results and to the Office queue, and the tables to the text export.
#include <string>

#include "multivariate/FactorDlg.h"
#include "multivariate/ui/VentanaMapas.h"
#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/office/SesionesOffice.h"

class PanelRejillaTabla;

class TFormFactorialPag : public TVentanaMapas {
    Q_OBJECT
public:
    // Holds the result until the window is freed.
    explicit TFormFactorialPag(TResultadoFactorial& resultado, QWidget* parent = nullptr);
    ~TFormFactorialPag() override;

    const std::string& Titulo() const { return titulo_; }
    PanelRejillaTabla* GridFactor() const { return factor_; }
    PanelRejillaTabla* GridSolRot() const { return solRot_; }

    // "Gráficos": a loading chart of the components asked for; C1 by C2 without asking.
    void Button1Click(bool preguntar);
    void btnImprimirClick();
    void btnInformeClick();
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
    void PageControl1Change();
    void NuevoGraficoValores();
    void EnviarOffice(AplicacionOffice aplicacion);
    PanelRejillaTabla* Activa() const;
    std::string TituloPagina() const;
    std::string Caption() const;

    TResultadoFactorial& resultado_;
    std::string titulo_;
    PanelRejillaTabla* factor_;
    PanelRejillaTabla* solRot_;
};
