#pragma once
// What the windows of the general tables of statistics and of the
// tabulation with statistics in cells share: the virtual grid over the
// engine's grid (lone "%" and "±" drawn empty), the button panel with its
// view buttons (the active one's caption red), Ctrl+arrow moves, copy, copy
// special, select all, the library save, and printing, preview and the
// results page of each of the window's versions. The window holds its table
// through the table's use count and releases it when destroyed.
#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/RejillaTabla.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class MedidorTexto;
class ModeloTabla;
class TRejillaVirtual;
class TResultadoVentana;

// One grid of the window as it goes to the printer or the results page.
struct VersionTabla {
    std::string titulo;
    RejillaTabla tabla;
};

class VentanaTablaGeneral : public QWidget, public VentanaResultado, public VentanaImprimible {
public:
    // Takes a use of the table.
    VentanaTablaGeneral(TResultadoVentana& tabla, const char* nombre, QWidget* parent);
    ~VentanaTablaGeneral() override;

    TRejillaVirtual* gridTabla() const { return grid_; }
    const RejillaTabla& Construida() const { return construida_; }
    // "Tabla <title> " (the main window appends the number).
    QString TituloVentana() const;
    // Rebuilds the grid from the table and the window's view.
    void LlenarRejilla();
    // The selected block without the fixed cells.
    void CopiarSeleccion();
    // The fixed rows first, every row with its fixed cells.
    void CopiarEspecial();
    void SeleccionarTodo();
    // The table appended to a library with a description.
    void GuardarEnBiblioteca(const std::string& fichero, const std::string& descripcion);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;
    // The grid as shown into the Office export queue, keyed by the window number.
    virtual void EncolarOffice();

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

    // The caption colour of a view button: red when active.
    static bool BotonActivo(const QPushButton* boton);

protected:
    // The grid of the window's current view.
    virtual RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) = 0;
    // The grids that print and go to the results, each built in its view;
    // the window's view is put back afterwards.
    virtual std::vector<VersionTabla> Versiones() = 0;
    // The table's title and the subtitle printed under it.
    virtual std::string Titulo() const = 0;
    virtual std::string Subtitulo() const = 0;
    virtual bool Guardar(const std::string& fichero, const std::string& descripcion) = 0;
    // Texts of the page header and footer; none by default.
    virtual std::optional<TextosPagina> Pagina() const { return std::nullopt; }

    // A speed button of the panel with the hint; view buttons carry a bold caption.
    QPushButton* Boton(const char* nombre, const char* hint, const char* caption = nullptr);
    void PintarVistas(const std::vector<QPushButton*>& botones, QPushButton* activo);
    QHBoxLayout* Panel() const { return panel_; }
    QVBoxLayout* Capas() const { return capas_; }
    // Puts an edited text in the shown grid; false when it is unchanged.
    bool CambiarCelda(int fila, int columna, const std::string& texto);
    // The buttons after the view buttons: copy special, the Office ones and the results page.
    void BotonesFinales();
    // The grid of the current view built with fixed widths (exports, hidden grids).
    RejillaTabla ConstruirOculta();
    PeticionImpresion Peticion(const std::string& titulo, const DisposicionTabla& disposicion) const;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void btnGuardarClick();
    void AnadirBoton(QPushButton* boton);
    QFont FuenteRejilla() const;

    TResultadoVentana& tabla_;
    RejillaTabla construida_;
    ModeloTabla* modelo_;
    TRejillaVirtual* grid_;
    QVBoxLayout* capas_;
    QHBoxLayout* panel_;
};
