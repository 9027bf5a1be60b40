#pragma once
// What the chart windows of the basic and general tables share on the chart
// frame: the table held through its use count while the window lives, the
// drop-down list of entries at the end of the button row (the entry shown),
// view buttons whose current one has the red caption, and the print of every
// entry through the list. A member fills the chart for the selected entry.
#include <vector>

#include "charts/RellenoGrafico.h"
#include "charts/ui/MarcoGrafico.h"

class QComboBox;
class QPushButton;
class TChartFXCS;
class TResultadoVentana;

class GraficoDeTabla : public MarcoGrafico {
    Q_OBJECT

public:
    ~GraficoDeTabla() override;

    QComboBox* comboVar() const { return comboVar_; }
    // The red caption of the current view.
    static bool BotonActivo(const QPushButton* boton);

protected:
    // Takes a use of the table.
    GraficoDeTabla(TResultadoVentana& tabla, const char* nombre, int ayuda, QWidget* parent);

    // The chart of the selected entry; arriba: with the top title,
    // izquierdo: with the left title.
    virtual void Rellenar(bool arriba, bool izquierdo) = 0;
    // Choosing another entry in the list.
    virtual void comboVarChange();

    // A view button of the row, before the list.
    QPushButton* BotonVista(const char* nombre, const char* hint, const char* caption);
    // The buttons' captions: red for the active one, black for the others.
    static void MarcarVistas(const std::vector<QPushButton*>& botones, const QPushButton* activo);
    // The list's entries; the first selected. Call once the member's
    // controls stand; the list then follows the user.
    void LlenarLista(const std::vector<std::string>& entradas);
    // A second list after the entries (the cell statistic).
    QComboBox* ListaPanel(const char* nombre);
    // The chart refilled and shown again.
    void Redibujar(bool arriba, bool izquierdo);
    TChartFXCS& Control() const;

    int NumEntradas() const override;
    int EntradaSeleccionada() const override;
    void SeleccionarEntrada(int k) override;
    std::string TituloFuente() const override;

private:
    TResultadoVentana& tabla_;
    QComboBox* comboVar_;
};

// A table chart in four views: absolutes and the vertical, horizontal and
// total percentages.
class GraficoCuatroVistas : public GraficoDeTabla {
    Q_OBJECT

public:
    QPushButton* btnAbs() const { return vistas_[0]; }
    QPushButton* btnVer() const { return vistas_[1]; }
    QPushButton* btnHor() const { return vistas_[2]; }
    QPushButton* btnTot() const { return vistas_[3]; }
    VistaTablaGrafico Vista() const { return vista_; }
    // The view current when the member admits it, the chart refilled with the left title.
    void VistaClick(VistaTablaGrafico vista);

protected:
    // marcarAbsolutos: the absolutes also set the control's statistic-view flag.
    GraficoCuatroVistas(TResultadoVentana& tabla, const char* nombre, int ayuda, bool marcarAbsolutos,
                        QWidget* parent);
    virtual bool AdmiteVista(VistaTablaGrafico) const { return true; }
    // The view's button red, without refilling.
    void Marcar(VistaTablaGrafico vista);
    const std::vector<QPushButton*>& Vistas() const { return vistas_; }

private:
    std::vector<QPushButton*> vistas_;
    VistaTablaGrafico vista_ = VistaTablaGrafico::Absolutos;
    bool marcarAbsolutos_;
};
