#pragma once
// The window side of the transformation dialogs' frame (transform/MarcoDialogo.h):
// a dialog that holds the structure lock and the busy flag from its creation
// to its close or its end, and the buttons every such dialog shares: help,
// "Enseña propiedades" (TformProVar per chosen variable), "Seleccionar datos"
// (TformSelDat) and the settings-file buttons. Its AccionesInterfaz are the
// window's steps of the frame's accept: hide, refreshes, OK result, close.
// A dialog derives from it, fills its engine settings and calls the engine's
// accept with those steps:
//
//   TformCalVar::btnAceptarClick() { calvar_.Aceptar(AccionesInterfaz()); }
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "macros/ui/DialogosInformacion.h"
#include "shell/ui/Dialogo.h"
#include "transform/MarcoDialogo.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TImageListBox;

class TDialogoTransformacion : public TDialogo {
public:
    struct Opciones {
        bool bloquear = true;  // the structure lock while open
        bool ocupado = false;  // the busy flag set at creation (shown without waiting)
        bool soltarOcupado = true;  // the busy flag cleared at the end
    };
    TDialogoTransformacion(QWidget* owner, const TDescriptorDialogo& descriptor, const QString& nombre,
                           int contextoAyuda, Opciones opciones);

    const TDescriptorDialogo& Descriptor() const { return descriptor_; }

    void btnAyudaClick();
    // One read-only properties window after another for the variables, in order.
    void btnEnsProClick(const std::vector<int>& variables);
    // TformSelDat over the study's selection; its choice applied and the data
    // grid refreshed. False, after sinRegistros under titulo (the dialog's
    // caption when empty), when no record is active afterwards.
    bool btnSelDatClick(const std::string& sinRegistros, const std::string& titulo = {});
    // TformSelDat over a filter text: the condition accepted, or none.
    std::optional<std::string> PedirCondicion(const std::string& condicion);
    // "Guardar información": the writer gets the chosen path.
    void btnGuardarClick(const std::function<void(const std::string&)>& guardar,
                         const PeticionInformacion& peticion = {});
    // "Abrir información": the reader gets the chosen path.
    void btnAbrirClick(const std::function<void(const std::string&)>& abrir, const PeticionInformacion& peticion = {});

protected:
    // Hide, refreshes, OK result and close, as the frame's accept asks them;
    // shown again when the accept stops after hiding it.
    AccionesAceptacion AccionesInterfaz();
    // Releases the lock and the busy flag once the dialog closes.
    void done(int resultado) override;

private:
    const TDescriptorDialogo& descriptor_;
    TGuardiaDialogo guardia_;
    int contextoAyuda_;
};

// ---- the frame's variable lists

// A list of the study's variables of the given display types (all when
// empty) in study order, each with its type picture and its label as hint.
TImageListBox* ListaVariablesMarco(const char* nombre, QWidget* padre, bool multiple);
void LlenarListaVariablesMarco(TImageListBox& lista, const std::vector<int>& tipos, bool excluir = false);
// A chooser's two lists from the dialog's names: the chosen list holds the
// names the study has, in their order; the other the candidates not chosen.
void LlenarListasElegidas(TImageListBox& disponibles, TImageListBox& elegidas, const std::vector<int>& candidatas,
                          const std::vector<std::string>& nombres);
// A titled frame holding one control.
QGroupBox* EnmarcarControl(const char* nombre, const char* titulo, QWidget* contenido, QWidget* padre);
// What is typed into the field is upper-cased where the cursor stands.
void MayusculasAlTeclear(QLineEdit& campo);
// A chooser's two arrow buttons, one above the other, centred in a column.
QVBoxLayout* ColumnaFlechas(QPushButton* derecha, QPushButton* izquierda);

// The formula dialogs' keypad on teclado: the calculator keys, whose clicks
// give their text to tecla, then the extra buttons, columnas to a row. The
// grid is returned for rows of its own.
struct BotonTeclado {
    const char* texto;
    const char* nombre;
    std::function<void()> accion;
};
QGridLayout* TecladoCalculadora(QWidget& teclado, int columnas, const std::function<void(const std::string&)>& tecla,
                                const std::vector<BotonTeclado>& extra);

// The study indices of a list's selected entries in the order they were
// selected: a newly selected entry goes last, a deselected one leaves.
class TOrdenSeleccion {
public:
    explicit TOrdenSeleccion(QListWidget& lista);
    ~TOrdenSeleccion();
    TOrdenSeleccion(const TOrdenSeleccion&) = delete;
    TOrdenSeleccion& operator=(const TOrdenSeleccion&) = delete;
    const std::vector<int>& Indices() const { return indices_; }
    // The list's selection cleared, without counting it as a change.
    void Limpiar();
    // The selected entries' indices, first selected first, and the selection cleared.
    std::vector<int> Tomar();

private:
    void Actualizar();

    QListWidget& lista_;
    QMetaObject::Connection conexion_;
    std::vector<int> indices_{};
};

// How the chooser's arrows carry entries: moved in list order; moved first
// selected first; or copied first selected first, each index once, the left
// arrow removing the chosen list's selected entries.
enum class FormaElector { Mover, MoverEnOrdenSeleccion, Copiar };

// The two-list chooser: carries the selected entries of one list to the end
// of the other with their index and picture, as its form says; a drag with
// the given button from one list onto the other does what the arrow does.
class TElectorDosListas {
public:
    TElectorDosListas(QObject* padre, TImageListBox& disponibles, TImageListBox& elegidas,
                      FormaElector forma = FormaElector::Mover, Qt::MouseButton arrastre = Qt::LeftButton);
    void Elegir();
    void Devolver();
    // "Restablecer": every chosen entry back, first to last (copied ones dropped).
    void DevolverTodas();
    // The study indices of the chosen list, in its order.
    std::vector<int> Elegidas() const;

    static void Mover(TImageListBox& origen, TImageListBox& destino);

private:
    TImageListBox& disponibles_;
    TImageListBox& elegidas_;
    FormaElector forma_;
    TOrdenSeleccion ordenDisponibles_;
    TOrdenSeleccion ordenElegidas_;
};
