#pragma once
// The basic table window: one basic cross table in one of its versions
// (absolutes, vertical, horizontal or total percentages) or the combined
// view, switched by the version buttons whose active caption is red; the
// print asks which versions go out ("Tablas a imprimir"). The grids are the
// engine's (tables/RejillaBasica.h, tables/CombinadaBasica.h). The window
// holds the table through its use count.
#include <QDialog>
#include <QWidget>
#include <array>

#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/Dialogo.h"
#include "tables/RejillaTabla.h"

class QCheckBox;
class QPushButton;
class PanelRejillaTabla;
class TRejillaVirtual;
class TTabBas;

// The five print choices, remembered until the program ends.
struct EleccionTablasImprimir {
    bool abs = true, ver = true, hor = true, tot = true, com = true;
};
EleccionTablasImprimir& TablasImprimirRecordadas();

class TFormQueTabImp : public TDialogo {
    Q_OBJECT
public:
    explicit TFormQueTabImp(QWidget* owner);
    void btnRestClick();
    void btnAceptarClick();
    QCheckBox* Casilla(int i) const { return casillas_[static_cast<std::size_t>(i)]; }

private:
    std::array<QCheckBox*, 5> casillas_{};
};

// After "Estadísticos de celda" was accepted: AplicarOpcionesCelda of every
// open basic table window.
void AplicarOpcionesCeldaBas();

class TformTablaBas : public QWidget, public VentanaImprimible, public VentanaResultado {
    Q_OBJECT
public:
    explicit TformTablaBas(TTabBas* tabla, QWidget* parent = nullptr);
    ~TformTablaBas() override;

    TTabBas& Tabla() const { return *tabla_; }
    int Vista() const { return vista_; }
    const RejillaTabla& Construida() const { return construida_; }
    TRejillaVirtual* gridTabla() const;
    QPushButton* BotonVersion(int version) const;
    QString TituloVentana() const;

    // The version buttons: 0..3 a single version, 5 the combined view.
    void MostrarVersion(int version);
    void btnTodoClick();
    // After the cell-statistics settings changed: the chi-square bit follows
    // them, the combined view is recomposed and the vertical one rebuilt.
    void AplicarOpcionesCelda();
    void CopiarSeleccion();
    void SeleccionarTodo();
    // Fixed rows first, then the selected rows, each with its fixed cells.
    std::string TextoCopiaEspecial() const;
    // Prints the chosen versions without asking.
    void ImprimirVersiones(const EleccionTablasImprimir& e);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;
    // The Office export's versions of the table (the same for every application).
    void EncolarOffice();

private:
    void Mostrar(RejillaTabla r, int vista);
    PeticionImpresion Peticion() const;
    void btnGuardarClick();
    void btnInformeClick();
    void btnCopEspClick();

    TTabBas* tabla_;
    int vista_ = 0;
    int vistaAnterior_ = 0;
    RejillaTabla construida_;
    PanelRejillaTabla* panel_;
    std::array<QPushButton*, 6> versiones_{};
};
