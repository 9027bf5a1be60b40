#pragma once
// The chart windows of the basic tables: a cross table's (column, row
// variable) pairs in absolutes or the three percentages the table holds,
// and a marginal table's variables in absolutes or percentages.
#include <vector>

#include "charts/GraficoTablaBasica.h"
#include "charts/ui/GraficoDeTabla.h"

class TTabBas;
class TTabBasMar;

class TformGraTabBas : public GraficoCuatroVistas {
    Q_OBJECT

public:
    // Takes a use of the table; opens in the first view it holds, the
    // first entry drawn with both titles.
    explicit TformGraTabBas(TTabBas& tabla, QWidget* parent = nullptr);

protected:
    void Rellenar(bool arriba, bool izquierdo) override;

private:
    TTabBas& tabla_;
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
