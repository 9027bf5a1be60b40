#pragma once
// The data window "Tabla de datos": one row per record and one column per
// variable of the current study, read on demand through TModeloDatos. Values
// are typed into the cells; the entry then moves to the variable that the
// jumps and filters leave next. The window lives for the whole run (one of
// the main window's two permanent children) and installs the engine's
// refresh and typed-line callbacks while it exists.
#include <QWidget>
#include <string>

#include "study/ServiciosRejilla.h"

class QCheckBox;
class QLabel;
class TModeloDatos;
class TRejillaVirtual;

class TFormRejilla : public QWidget {
    Q_OBJECT
public:
    explicit TFormRejilla(QWidget* parent = nullptr);
    ~TFormRejilla() override;

    // Redraws after the study changed and updates the selection status; with
    // remapear every variable is mapped to its column again, the column and
    // row counts follow the study and the widths come from the variables.
    void Actualizar(bool remapear);

    // Makes record numero (from 1) current and shows it; false (after a
    // message) when the study has no such record.
    bool IrARegistro(int numero);
    // Asks for the record number with "Ir al registro".
    void IrAlRegistro();
    // Locks or unlocks the records of the selected rows.
    void BloquearSeleccion(bool bloquear);
    bool Verificando() const;
    void SetVerificando(bool verificando);
    // The selected cells as tab-separated text on the clipboard.
    void Copiar();
    // Pastes the clipboard's text from the current cell on.
    void Pegar();

    TRejillaVirtual* Rejilla() const { return rejilla_; }
    TModeloDatos* Modelo() const { return modelo_; }
    QLabel* EstadoSeleccion() const { return estadoSeleccion_; }
    QLabel* EstadoVerificacion() const { return estadoVerificacion_; }
    QLabel* LineaVariable() const { return lineaVariable_; }
    QCheckBox* VerEtiquetas() const { return verEtiquetas_; }

private:
    void CeldaActualCambiada(int fila, int columna);
    void EdicionAceptada(int fila, int columna);
    void AjustarColumnas();
    void MostrarEstado();
    void AplicarFuenteEstudio();

    TModeloDatos* modelo_;
    TRejillaVirtual* rejilla_;
    QLabel* estadoSeleccion_;
    QLabel* estadoVerificacion_;
    QLabel* lineaVariable_;
    QCheckBox* verEtiquetas_;
    FuncionActualizarRejilla actualizarAnterior_;
    FuncionTextoLinea textoLineaAnterior_;
};

// The data window of the running program; null while there is none.
TFormRejilla* FormRejillaActual();
