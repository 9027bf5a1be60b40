#pragma once
// The chart windows of the basic tables: a cross table's (column, row
// variable) pairs in absolutes or the three percentages the table holds,
// and a marginal table's variables in absolutes or percentages.
#include <vector>

#include "charts/GraficoTablaBasica.h"
#include "charts/ui/GraficoDeTabla.h"

class TTabBas;
class TTabBasMar;

class TformGraTabBas : public GraficoDeTabla {
    Q_OBJECT

public:
    // Takes a use of the table; opens in the first view it holds, the
    // first entry drawn with both titles.
    explicit TformGraTabBas(TTabBas& tabla, QWidget* parent = nullptr);

    QPushButton* btnAbs() const { return vistas_[0]; }
    QPushButton* btnVer() const { return vistas_[1]; }
    QPushButton* btnHor() const { return vistas_[2]; }
    QPushButton* btnTot() const { return vistas_[3]; }
    VistaTablaGrafico Vista() const { return vista_; }
    // The view current, the chart refilled with the left title.
    void VistaClick(VistaTablaGrafico vista);

protected:
    void Rellenar(bool arriba, bool izquierdo) override;

private:
    TTabBas& tabla_;
    std::vector<QPushButton*> vistas_;
    VistaTablaGrafico vista_ = VistaTablaGrafico::Absolutos;
};

class TformGraTabBasMar : public GraficoDeTabla {
    Q_OBJECT

public:
    explicit TformGraTabBasMar(TTabBasMar& tabla, QWidget* parent = nullptr);

    QPushButton* btnAbs() const { return btnAbs_; }
    QPushButton* btnPor() const { return btnPor_; }
    bool Absolutos() const { return absolutos_; }
    void btnAbsClick();
    void btnPorClick();

protected:
    void Rellenar(bool arriba, bool izquierdo) override;

private:
    void Marcar(bool absolutos);

    TTabBasMar& tabla_;
    QPushButton* btnAbs_;
    QPushButton* btnPor_;
    bool absolutos_ = true;
};
