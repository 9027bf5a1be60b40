#pragma once
// What the chart windows of the basic and general tables share on the chart
// frame: the table held through its use count while the window lives, the
// drop-down list of entries at the end of the button row (the entry shown),
// view buttons whose current one has the red caption, and the print of every
// entry through the list. A member fills the chart for the selected entry.
#include <vector>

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
