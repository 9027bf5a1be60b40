#pragma once
// "Análisis de correspondencia múltiple": the numbered result window of one
// pass of a multiple correspondence analysis, its pages "Tabla de Burt",
// "Dimensiones", "Contribuciones" and "Coordenadas" as the core filled them
// (Ctrl and an arrow to the ends), then up to ten factorial maps of two kept
// dimensions ("Gráficos"; the first, D1 by D2, made at once with
// "Representación gráfica"). Its bar prints and previews a table page with
// its row and column groups, copies the selection with its headers, sends
// the page or the map to the results and its selected block or the map's
// picture to Excel, Word and PowerPoint (offered only with Office); the map
// buttons switch what every map draws. The main window's commands print
// everything, copy, select all, refresh the look, queue the four tables and
// the maps for Office, send them to the results and append the tables to the
// text export.
#include <array>
#include <string>

#include "multivariate/PaginasAnacoMultiple.h"
#include "multivariate/ui/VentanaMapas.h"
#include "output/ColaTablasOffice.h"

class PanelRejillaTabla;

class TFormAnacoMulPag : public TVentanaMapas {
    Q_OBJECT
public:
    // Holds the pass while the window lives and shows it (Mostrar).
    explicit TFormAnacoMulPag(TPaginasAnacoMultiple& paginas, QWidget* parent = nullptr);
    ~TFormAnacoMulPag() override;

    const TPaginasAnacoMultiple& Pasada() const { return pasada_; }
    PanelRejillaTabla* Panel(PaginaAnacoMultiple pagina) const;
    QString TituloVentana() const;
    // The table page shown; -1 on a map page.
    int PaginaTabla() const;

    // "Gráficos": a new map, its dimensions asked unless preguntar is false (D1 by D2).
    void NuevoGrafico(bool preguntar);
    void AplicarAspecto();
    void Copiar();
    // The active table page's selection as text.
    void CopiarSeleccion();
    void SeleccionarTodo();
    void btnCopEspClick();
    void ImprimirTabla(PaginaAnacoMultiple pagina, bool vistaPrevia);
    void ImprimirPagina(bool vistaPrevia);
    void ImprimirTodo();
    void btnInformeClick();
    void CopiarAResultados();
    void EncolarOffice(DestinoOffice destino);
    void ExportarTexto(const std::string& base, int modo);

    void Imprimir(bool&) override { ImprimirTodo(); }
    void VistaPrevia() override { ImprimirPagina(true); }
    void EnviarAResultados() override { CopiarAResultados(); }

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    void Mostrar(bool dibujarMapa);
    void PageControl1Change();
    PanelRejillaTabla* PanelActivo() const;

    TPaginasAnacoMultiple& pasada_;
    std::array<PanelRejillaTabla*, 4> paneles_{};
};
