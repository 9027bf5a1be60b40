#pragma once
// "Cuadro resumen": the definition of the summary table. The variables
// chosen in the list are placed as blocks at the grid's current cell; the
// column titles and row names are typed in the grid; "Aceptar" computes the
// table and opens the summary window.
#include <QDialog>
#include <string>

#include "tables/CuadroResumen.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QSpinBox;
class QTableWidget;

class TFormTabRes : public QDialog {
    Q_OBJECT
public:
    explicit TFormTabRes(QWidget* parent = nullptr);
    ~TFormTabRes() override;

    void Reiniciar();
    void BotoAfegirBlocClick();
    void botoEliminarBlocClick();
    void botoGuardarClick();
    void botoObrirClick();
    void btnAceptarClick();
    bool AbrirInformacion(const std::string& fichero);
    // The settings text of the dialog as it stands.
    std::string Texto() const;

    TDefinicionResumen& Definicion() { return definicion_; }
    QListWidget* ListboxVar() const { return listaVar_; }
    QTableWidget* GridBlocs() const { return grid_; }
    QCheckBox* cbAgrupar() const { return agrupar_; }
    QSpinBox* seAgrupar() const { return factor_; }

private:
    QGroupBox* CrearPanelVariables();
    QGroupBox* CrearPanelBloques();
    void listboxVarClick();
    // The chosen variables in choosing order; the choice is used up.
    std::vector<int> RecollirSelVars();
    void MostrarRejilla();
    void CeldaEditada(int fila, int columna);
    void IrACelda();

    TDefinicionResumen definicion_;
    QListWidget* listaVar_;
    QCheckBox* agrupar_;
    QSpinBox* factor_;
    QTableWidget* grid_;
    int siguienteOrden_ = 1;
    bool llenando_ = false;
};

// While a summary definition dialog is open ("Cuadro resumen" commands wait).
bool DialogoDefinicionAbierto();
