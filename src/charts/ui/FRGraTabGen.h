#pragma once
// The chart windows of the four general tables of statistics: statistics
// in rows and in columns (an entry per variable and statistic, absolutes or
// percentages; the one in columns also saves its table), in cells (the
// variable pairs in comboVar, the cell statistic in comboEst, absolutes or
// three percentages) and descriptives (an entry per statistic, saving its
// table). Another entry always returns to absolutes; the percentage views
// act only for the statistics that admit them and exist only when the table
// computed percentages.
#include <vector>

#include "charts/GraficoTablaGeneral.h"
#include "charts/ui/GraficoDeTabla.h"

class TTabGenEstCel;
class TTabGenEstCol;
class TTabGenEstFil;
class TTabGenFil;

// The statistics in rows and in columns: absolutes and percentages.
class GraficoGeneralEstadisticos : public GraficoDeTabla {
    Q_OBJECT

public:
    QPushButton* btnAbs() const { return btnAbs_; }
    QPushButton* btnPor() const { return btnPor_; }
    bool Absolutos() const { return absolutos_; }
    const std::vector<EntradaGraficoGeneral>& Entradas() const { return entradas_; }
    void btnAbsClick();
    // Only for an entry whose statistic admits percentages.
    void btnPorClick();

protected:
    GraficoGeneralEstadisticos(TResultadoVentana& tabla, const char* nombre, QWidget* parent);
    // Call from the member's constructor: the list, absolutes, the first entry drawn.
    void Iniciar(std::vector<EntradaGraficoGeneral> entradas, bool porcentajes);
    virtual void Dibujar(const EntradaGraficoGeneral& e, bool arriba, bool izquierdo) = 0;
    void Rellenar(bool arriba, bool izquierdo) override;
    void comboVarChange() override;

private:
    void Marcar(bool absolutos);

    std::vector<EntradaGraficoGeneral> entradas_;
    QPushButton* btnAbs_;
    QPushButton* btnPor_;
    bool absolutos_ = true;
};

class TformGraTabGenEstFil : public GraficoGeneralEstadisticos {
    Q_OBJECT

public:
    explicit TformGraTabGenEstFil(TTabGenEstFil& tabla, QWidget* parent = nullptr);

protected:
    void Dibujar(const EntradaGraficoGeneral& e, bool arriba, bool izquierdo) override;

private:
    TTabGenEstFil& tabla_;
};

class TformGraTabGenEstCol : public GraficoGeneralEstadisticos {
    Q_OBJECT

public:
    explicit TformGraTabGenEstCol(TTabGenEstCol& tabla, QWidget* parent = nullptr);
    QPushButton* btnGuardar() const { return btnGuardar_; }
    // The table appended to a library under a description.
    bool Guardar(const std::string& fichero, const std::string& descripcion) const;

protected:
    void Dibujar(const EntradaGraficoGeneral& e, bool arriba, bool izquierdo) override;

private:
    TTabGenEstCol& tabla_;
    QPushButton* btnGuardar_;
};

class TformGraTabGenFil : public GraficoDeTabla {
    Q_OBJECT

public:
    explicit TformGraTabGenFil(TTabGenFil& tabla, QWidget* parent = nullptr);
    QPushButton* btnGuardar() const { return btnGuardar_; }
    const std::vector<EntradaGraficoGeneral>& Entradas() const { return entradas_; }
    bool Guardar(const std::string& fichero, const std::string& descripcion) const;

protected:
    void Rellenar(bool arriba, bool izquierdo) override;

private:
    TTabGenFil& tabla_;
    std::vector<EntradaGraficoGeneral> entradas_;
    QPushButton* btnGuardar_;
};

class TformGraTabGenEstCel : public GraficoCuatroVistas {
    Q_OBJECT

public:
    explicit TformGraTabGenEstCel(TTabGenEstCel& tabla, QWidget* parent = nullptr);

    QComboBox* comboEst() const { return comboEst_; }
    // Absolutes, then the chosen cell variable and statistic into the table.
    void comboEstChange();

protected:
    // A percentage view only for a statistic that admits it.
    bool AdmiteVista(VistaTablaGrafico vista) const override;
    void Rellenar(bool arriba, bool izquierdo) override;
    void comboVarChange() override;

private:
    TTabGenEstCel& tabla_;
    std::vector<EstadisticoGraficoCelda> estadisticos_;
    QComboBox* comboEst_;
};
