#pragma once
// A numbered result window of the analyses that shows one grid: the main
// window numbers it (" - [n]" after its title) and closes it. It copies the
// selected block (tab between cells, CR LF after each row), selects all,
// prints the grid, sends it to the results window and appends it to the
// text export; its Office buttons are offered only while Office is
// installed and the export queue takes tables.
#include <QWidget>
#include <string>

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "output/RejillaTexto.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QPushButton;
class PanelRejillaTabla;

class TVentanaResultadoRejilla : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    TVentanaResultadoRejilla(const std::string& titulo, RejillaTexto rejilla, QWidget* parent = nullptr);
    ~TVentanaResultadoRejilla() override;

    // The title the main window numbers.
    QString TituloVentana() const { return QString::fromStdString(titulo_); }
    PanelRejillaTabla* Panel() const { return panel_; }
    const RejillaTexto& Rejilla() const;
    QPushButton* Boton(const char* nombre) const;
    void Mostrar(RejillaTexto rejilla);

    void CopiarSeleccion();
    void SeleccionarTodo();
    // Appended to base + ".txt", or "_otros.txt" by the mode; a failure is shown.
    void ExportarTexto(const std::string& base, int modo);
    void EnviarOffice(DestinoOffice destino);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    PeticionImpresion Peticion() const;
    // The caption the main window gave it, else the title.
    std::string Caption() const;

    std::string titulo_;
    PanelRejillaTabla* panel_;
};
