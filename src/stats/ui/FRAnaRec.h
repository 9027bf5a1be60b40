#pragma once
// "Recuentos": the special counts window, the grid of one count with its
// options ("Ordenar por frecuencias", "sólo repetidos", "sin especiales"),
// the reversal, the chart, the special copy and the Office buttons (offered
// only with Office), and the numbered result windows' print, copy, results,
// Office queue and text export. What it counts and shows is the engine's
// (stats/RecuentoEspecial.h); with no row to show it says "No hay valores".
#include <QWidget>
#include <string>

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "stats/RecuentoEspecial.h"

class QCheckBox;
class QPushButton;
class PanelRejillaTabla;

class TFormAnaRec : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    // Holds the count for its lifetime.
    explicit TFormAnaRec(TRecuentoEspecial& recuento, QWidget* parent = nullptr);
    ~TFormAnaRec() override;

    QString TituloVentana() const { return QString::fromStdString(recuento_.TituloResultado()); }
    TRecuentoEspecial& Recuento() { return recuento_; }
    PanelRejillaTabla* Panel() const { return panel_; }
    QPushButton* Boton(const char* nombre) const;
    QCheckBox* CheckOrd() const { return checkOrd_; }
    QCheckBox* CheckRep() const { return checkRep_; }
    QCheckBox* CheckEsp() const { return checkEsp_; }

    void CheckOrdClick();
    void CheckRepClick();
    void btnOrdenClick();
    void btnCopEspClick();
    void btnGraficoClick();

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
    void showEvent(QShowEvent* evento) override;

private:
    void Montar();
    // The grid shown again; "No hay valores" when it has no row.
    void MostrarRecuento();
    PeticionImpresion Peticion() const;
    std::string Caption() const;

    TRecuentoEspecial& recuento_;
    PanelRejillaTabla* panel_;
    QCheckBox* checkOrd_;
    QCheckBox* checkRep_;
    QCheckBox* checkEsp_;
    bool mostrada_ = false;
};
