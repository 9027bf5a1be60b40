#pragma once
// "HoleCount": the numbered result window of a hole count, one row per card
// column and one column per punch position. Its bar previews and prints,
// copies the selection with the variable and column of each row ("Copiar
// especial") and sends the selection to Excel, Word and PowerPoint (offered
// only with Office); the main window's commands print, copy, select all,
// send it to the results, to the Office queue and to the text export.
#include <QWidget>
#include <string>

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "stats/HoleCount.h"

class QPushButton;
class PanelRejillaTabla;

class TFormHoleCount : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    explicit TFormHoleCount(RejillaHoleCount recuento, QWidget* parent = nullptr);
    ~TFormHoleCount() override;

    PanelRejillaTabla* Panel() const { return panel_; }
    const RejillaTexto& Rejilla() const;
    QPushButton* Boton(const char* nombre) const;

    void CopiarSeleccion();
    void SeleccionarTodo();
    void btnVisPreClick();
    void btnCopEspClick();
    // The whole grid to the main window's Office queue.
    void EnviarOffice(DestinoOffice destino);
    void ExportarTexto(const std::string& base, int modo);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override { btnVisPreClick(); }
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    PeticionImpresion Peticion(const std::string& titulo) const;
    std::string Caption() const;

    RejillaHoleCount recuento_;
    PanelRejillaTabla* panel_;
};
