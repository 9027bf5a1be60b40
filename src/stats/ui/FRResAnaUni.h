#pragma once
// The univariate result window: the descriptives grid (kind 1: transpose,
// special copy, the mode list of a variable with several modes) or the
// frequency table (kind 2: order, chart, special copy), with the numbered
// result windows' print, copy, results, Office and text export. What it
// shows and copies is the engine's (stats/ResultadoUnivariado.h).
// TformLisMod, a borderless popup, lists the modes under the mode cell
// until it closes.
#include <QPointer>
#include <QWidget>
#include <string>

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "stats/ResultadoUnivariado.h"

class QListWidget;
class QPushButton;
class QToolButton;
class PanelRejillaTabla;
class TformResAnaUni;

class TformLisMod : public QWidget {
    Q_OBJECT
public:
    TformLisMod(TformResAnaUni& ventana, const std::vector<double>& modas);
    QListWidget* listboxModas() const { return lista_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<TformResAnaUni> ventana_;
    QListWidget* lista_;
};

class TformResAnaUni : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    // Holds the result for its lifetime.
    TformResAnaUni(TResultadoUnivariado& resultado, QWidget* parent = nullptr);
    ~TformResAnaUni() override;

    QString TituloVentana() const { return QString::fromStdString(resultado_.TituloResultado()); }
    TResultadoUnivariado& Resultado() { return resultado_; }
    PanelRejillaTabla* Panel() const { return panel_; }
    QPushButton* Boton(const char* nombre) const;
    QToolButton* btnModa() const { return btnModa_; }

    void btnOrdenClick();
    void btnRestClick();
    void btnCopEspClick();
    void btnModaClick();
    void btnGraficoClick();
    void btnAyudaClick();
    // The mode list closed: the button back.
    void ModasCerradas();

    void CopiarSeleccion();
    void SeleccionarTodo();
    void ExportarTexto(const std::string& base, int modo);
    void EncolarOffice(DestinoOffice destino);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Montar();
    // The grid shown again, and the mode button placed.
    void Refrescar();
    void ColocarBotonModa();
    // The width for the grid's first columns (kind 1), the height of kind 2.
    void AjustarTamano();
    PeticionImpresion Peticion() const;
    std::string Caption() const;

    TResultadoUnivariado& resultado_;
    PanelRejillaTabla* panel_;
    QToolButton* btnModa_;
};
