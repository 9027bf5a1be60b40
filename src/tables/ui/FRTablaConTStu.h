#pragma once
// The Student t contrast window: one cross of the table (chosen in the
// crosses list) in one of five views chosen by the mode buttons, whose
// active caption is red: the letters at 90, 95 or 99 %, the t statistics or
// the values. A new window opens on the 90 % letters of the first cross.
// Printing and the results take every cross in every view and put the
// window back as it was. The grids are the engine's (tables/VistasContrasteT.h).
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/RejillaTabla.h"
#include "tables/VistasContrasteT.h"

class QComboBox;
class QPushButton;
class PanelRejillaTabla;
class TRejillaVirtual;
class TTabConTStu;

class TformTablaConTStu : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    explicit TformTablaConTStu(TTabConTStu* tabla, QWidget* parent = nullptr);
    ~TformTablaConTStu() override;

    TTabConTStu& Tabla() const { return *tabla_; }
    int Vista() const { return vista_; }
    const RejillaTabla& Construida() const { return construida_; }
    TRejillaVirtual* gridTabla() const;
    QComboBox* comboCruce() const { return combo_; }
    QPushButton* BotonVista(int vista) const { return botones_[static_cast<std::size_t>(vista)]; }
    QString TituloVentana() const;

    // A mode button: nothing when its view is shown.
    void CambiarVista(int vista);
    void comboCruceChange();
    // A heading cell opens "Cambiar texto celda"; body cells are not edited.
    void gridTablaDblClick(int fila, int columna);
    bool AplicarEdicion(int fila, int columna, const std::string& texto);
    void CopiarSeleccion();
    void SeleccionarTodo();
    // Every cross in the shown view into the base name's ".txt" (or
    // "_otros.txt" by the mode), appended.
    void ExportarAscii(const std::string& base, int modo);

    // Every cross in every view, each to the output; the view and cross come back.
    void RecorrerVistas(const std::function<void(const RejillaTabla&, const std::string&)>& salida);
    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    // The Office export's grids (the same for every application).
    void EncolarOffice();
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    void Construir();
    const CruceContraste& Cruce() const;
    PeticionImpresion Peticion(const RejillaTabla& r, const std::string& titulo) const;

    TTabConTStu* tabla_;
    std::vector<CruceContraste> cruces_;
    int vista_ = kVistaLetras90;
    RejillaTabla construida_;
    PanelRejillaTabla* panel_;
    QComboBox* combo_;
    std::array<QPushButton*, 5> botones_{};
};
