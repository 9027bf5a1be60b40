#pragma once
// The XY chart window: the program's own drawing of the chart in a paint
// box inside a picture frame captioned with the title, and a bottom row of
// speed buttons (Office, results, label mode, axis values, grid, shift and
// scale dialogs, help). The main window's print prints it on one page and
// its copy puts the picture on the clipboard. The scale dialog sets both
// axes' scale (0.04 to 4), the shift dialog moves the view along both axes.
#include <QDialog>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "charts/GraficoXY.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// The paint box: the chart drawn at its own size.
class PaintBoxXY : public QWidget {
    Q_OBJECT

public:
    PaintBoxXY(const GraficoXY& grafico, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const GraficoXY& grafico_;
};

class TFormGrafXY : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT

public:
    TFormGrafXY(const std::string& titulo, const std::string& tituloX, const std::string& tituloY,
                PuntosGraficoXY puntos, QWidget* parent = nullptr);

    const GraficoXY& Grafico() const { return grafico_; }
    GraficoXY& Grafico() { return grafico_; }
    QGroupBox* GroupImagen() const { return groupImagen_; }
    PaintBoxXY* PaintBox() const { return paintBox_; }
    QPushButton* btnTextos() const { return btnTextos_; }
    QPushButton* btnCotas() const { return btnCotas_; }
    QPushButton* btnGrafGrid() const { return btnGrafGrid_; }
    QPushButton* btnEscalas() const { return btnEscalas_; }
    QPushButton* btnDesplazar() const { return btnDesplazar_; }
    // "Gráfico X / Y" and the title (the main window appends the number).
    QString TituloVentana() const;

    void btnTextosClick();
    void btnCotasClick();
    void btnGrafGridClick();
    void btnEscalasClick();
    void btnDesplazarClick();
    void btnInformeClick();
    // 0 Word, 1 Excel, 2 PowerPoint.
    void PasarAOffice(int destino);
    void CopiarPortapapeles();
    // The paint box's picture, and as PNG bytes.
    QPixmap Imagen() const;
    std::string ImagenPng() const;

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override { btnInformeClick(); }
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Grafico; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    QPushButton* Boton(const char* nombre, const char* hint, const char* caption);

    GraficoXY grafico_;
    QGroupBox* groupImagen_;
    PaintBoxXY* paintBox_;
    QPushButton* btnTextos_;
    QPushButton* btnCotas_;
    QPushButton* btnGrafGrid_;
    QPushButton* btnEscalas_;
    QPushButton* btnDesplazar_;
    class QHBoxLayout* fila_;
};

// "Establecer escala": the two track bars of a dialog with their labels.
class DialogoBarrasXY : public QDialog {
    Q_OBJECT

public:
    QSlider* TrackBarX() const { return barras_[0]; }
    QSlider* TrackBarY() const { return barras_[1]; }
    QLabel* LabelX() const { return etiquetas_[0]; }
    QLabel* LabelY() const { return etiquetas_[1]; }

protected:
    // textoX, textoY: the captions of the bars; nombres of the labels.
    DialogoBarrasXY(const char* nombre, const char* textoX, const char* textoY, const char* etiquetaX,
                    const char* etiquetaY, QWidget* parent);
    // The label's text for a bar position.
    virtual QString TextoPosicion(int posicion) const = 0;
    void ActualizarEtiquetas();

private:
    QSlider* barras_[2];
    QLabel* etiquetas_[2];
};

class TFormSetEsc : public DialogoBarrasXY {
    Q_OBJECT

public:
    TFormSetEsc(int posicionX, int posicionY, QWidget* parent);

protected:
    QString TextoPosicion(int posicion) const override;
};

class TFormSetDesp : public DialogoBarrasXY {
    Q_OBJECT

public:
    TFormSetDesp(const BarraDesplazamientoXY& x, const BarraDesplazamientoXY& y, QWidget* parent);

protected:
    QString TextoPosicion(int posicion) const override;
};
