#pragma once
// "Estadísticos de celda": the chi-square indicator and the Student letters
// of a table (direction, tails, two levels, base, scope and pairs). The work
// of "Aceptar" and the settings text are engine code
// (tables/EstadisticosCelda.h); the caller reads the results on OK. Opened
// from the print dialog it has no pair lists.
#include <QDialog>
#include <array>
#include <vector>

#include "tables/EstadisticosCelda.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TFormEstCelNue : public QDialog {
    Q_OBJECT
public:
    // paresContra and paresPrueba may be null (the print dialog).
    TFormEstCelNue(QWidget* owner, std::vector<int>* paresContra, std::vector<int>* paresPrueba, int numFilas,
                   int numColumnas, int reservaPrueba, int ambitoVariable, bool pruebaT, bool indicadorJhi);

    // The results read by the caller on OK.
    bool IndicadorJhi = false;
    bool PruebaT = false;
    bool BaseReal = false;
    int ReservaPrueba = 2;
    int AmbitoVariable = 1;

    EstadisticosCelda Estado() const;
    void Cargar(const EstadisticosCelda& e);
    void btnAceptarClick();
    bool AbrirInformacion(const std::string& fichero);
    // "Columna de tabla": the table scope, its pairs chosen anew in
    // "Seleccionar columnas para la prueba t-Student" (rows or columns by the
    // direction).
    void btnTestClick();

    QCheckBox* checkIndJhi() const { return indJhi_; }
    QCheckBox* CheckIndStu() const { return indStu_; }
    QCheckBox* Nivel(std::size_t i) const { return niveles_[i]; }
    QRadioButton* EntreFilas() const { return filas_; }
    QRadioButton* UnaCola() const { return unaCola_; }
    QRadioButton* BaseRealBoton() const { return baseReal_; }
    QRadioButton* RadioColVar() const { return colVar_; }
    QRadioButton* RadioColTab() const { return colTab_; }
    QPushButton* btnTest() const { return test_; }

private:
    void CheckIndStuClick();
    void NivelClick(std::size_t i);

    std::vector<int>* contra_;
    std::vector<int>* prueba_;
    int numFilas_;
    int numColumnas_;
    bool ponderado_;
    QCheckBox* indJhi_;
    QCheckBox* indStu_;
    QGroupBox* direccion_;
    QRadioButton* columnas_;
    QRadioButton* filas_;
    QGroupBox* colas_;
    QRadioButton* unaCola_;
    QRadioButton* dosColas_;
    std::array<QCheckBox*, kNumNiveles> niveles_{};
    QGroupBox* base_;
    QRadioButton* basePonderada_;
    QRadioButton* baseReal_;
    QRadioButton* colVar_;
    QRadioButton* colTab_;
    QPushButton* test_;
};
