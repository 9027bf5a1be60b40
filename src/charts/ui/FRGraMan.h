#pragma once
// The manual chart: a chart window whose values the user types (in the
// chart's value editor) over a value table of rows and columns, reshaped by
// the dimension dialog and the add and remove buttons, each reading the
// chart's values back first. A new chart opens in one of the chart menu's
// kinds with an example table; a chart file opens as it was saved.
#include <QDialog>
#include <random>
#include <string>

#include "charts/GraficoManual.h"
#include "charts/ui/MarcoGrafico.h"

class QSpinBox;

// "Columnas y series de gráfico manual": the two counts, 1 to 9999.
class TformColSerGraMan : public QDialog {
    Q_OBJECT

public:
    TformColSerGraMan(int columnas, int series, QWidget* parent);
    QSpinBox* editNumCol() const { return editNumCol_; }
    QSpinBox* editNumSer() const { return editNumSer_; }

private:
    QSpinBox* editNumCol_;
    QSpinBox* editNumSer_;
};

class TformGraMan : public MarcoGrafico {
    Q_OBJECT

public:
    explicit TformGraMan(QWidget* parent = nullptr);

    // A new chart of the kind named by the chart menu with its example table;
    // an unknown name changes nothing.
    void AsignarTipo(const std::string& nombre);
    // The chart file into the window; false after the message, nothing changed.
    bool AbrirFichero(const std::string& fichero);
    // The chart back into its file (asking for one when it has none); false after the message.
    bool Guardar();
    bool GuardarComo(const std::string& fichero);

    const TablaGraficoManual& Tabla() const { return tabla_; }
    int Tipo() const { return tipo_; }
    const std::string& Fichero() const { return fichero_; }
    QPushButton* btnDim() const { return btnDim_; }

    // The chart's values into the table.
    void LeerValoresGrafico();
    void btnDimClick();
    // The counts asked by the dimension dialog; false after the message when out of range.
    bool FijarDimensiones(int columnas, int series);
    void btnAnaValClick();
    void btnEliValClick();
    void btnAnaSerClick();
    void btnEliSerClick();

    // "Gráfico" and the kind's word.
    QString TituloVentana() const override;
    // A chart file's top title after the window's number.
    void ActualizarTitulo();

    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    std::string TituloFuente() const override;
    std::string TituloResultados() const override;
    std::string NombreCola() const override { return "Grafico manual"; }

private:
    void Redibujar();
    // With nothing to remove beyond the last one, the message; else the question
    // on the last one's removal: true on Yes.
    bool ConfirmarBorrado(bool quedan, const char* unica, const char* pregunta, const std::string& ultimo);
    QPushButton* Boton(const char* nombre, const char* hint, const char* caption, void (TformGraMan::*accion)());

    std::string fichero_;
    int tipo_ = 0;
    int decimales_ = 0;
    TablaGraficoManual tabla_;
    std::mt19937 azar_;
    QPushButton* btnDim_;
};
