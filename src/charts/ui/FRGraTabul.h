#pragma once
// The chart window of a general cross table: the table's chart entries in a
// drop-down list, the selected one drawn in the chart; the frequency views
// (absolutes, vertical, horizontal and total percentages, expected
// frequencies) on a panel of their own for cross frequency charts, and the
// absolutes and percentages buttons for statistic and marginal charts. The
// current view is the button with the red caption. The window holds the
// table through its use count and gives it back when destroyed.
#include <vector>

#include "charts/DibujoGraficoTabla.h"
#include "charts/EntradasGraficoTabla.h"
#include "charts/ui/MarcoGrafico.h"

class QComboBox;
class QPushButton;
class QSpacerItem;
class TTabulacion;

class TformGraTabul : public MarcoGrafico {
    Q_OBJECT

public:
    // Takes a use of the table and builds the entry list; with entries the
    // first is drawn with all titles.
    explicit TformGraTabul(TTabulacion& tabla, QWidget* parent = nullptr);
    ~TformGraTabul() override;

    TTabulacion& Tabla() const { return tabla_; }
    const std::vector<EntradaGraficoTabla>& Entradas() const { return entradas_; }
    QComboBox* comboVar() const { return comboVar_; }
    QWidget* PanelFrec() const { return panelFrec_; }
    QPushButton* btnAbs() const { return vistasFrecuencia_[0]; }
    QPushButton* btnVer() const { return vistasFrecuencia_[1]; }
    QPushButton* btnHor() const { return vistasFrecuencia_[2]; }
    QPushButton* btnTot() const { return vistasFrecuencia_[3]; }
    QPushButton* btnFrecEsp() const { return vistasFrecuencia_[4]; }
    QPushButton* btnAbsEst() const { return btnAbsEst_; }
    QPushButton* btnPorEst() const { return btnPorEst_; }

    // The selected entry redrawn with all titles, its gallery and panels.
    void comboVarChange();
    // A view: its button red, the others of its set black, the entry redrawn
    // with the left title only.
    void VistaFrecuenciaClick(VistaFrecuencias vista);
    void btnAbsEstClick();
    void btnPorEstClick();
    // The view the red buttons mark.
    VistaGraficoTabla Vista() const;

    // The red caption of the current view.
    static bool BotonActivo(const QPushButton* boton);

    int NumEntradas() const override { return static_cast<int>(entradas_.size()); }
    int EntradaSeleccionada() const override;
    void SeleccionarEntrada(int k) override;
    // The frame's commands and the main window's Save, which saves its chart files.
    ComandosVentana ComandosResultado() const override;

protected:
    std::string TituloFuente() const override;
    bool VistasEnUso() const override;
    int VistaMarcada() const override;
    void MarcarVista(int vista) override;

private:
    void Dibujar(bool tituloIzquierdo, bool titulos);
    void MostrarPaneles();
    void MarcarEstadistico(bool absolutos);

    TTabulacion& tabla_;
    std::vector<EntradaGraficoTabla> entradas_;
    QComboBox* comboVar_;
    QWidget* panelFrec_;
    std::vector<QPushButton*> vistasFrecuencia_;
    QPushButton* btnAbsEst_;
    QPushButton* btnPorEst_;
    QSpacerItem* antesAyuda_;
};
