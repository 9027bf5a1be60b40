#pragma once
// The general tabulation window: one general cross table in a virtual grid
// with frozen headers, the header and footer memos with the selection and
// layer lines, and the check box "Calcular porcentajes" of statistics
// tables. The window holds the table through its use count and releases it
// when destroyed. The grid is built by the engine (tables/ConstructorRejilla.h)
// and only drawn here.
#include <QFont>
#include <QWidget>

#include "output/ImpresionRejillas.h"
#include "output/ImpresionTablas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/RejillaTabla.h"
#include "tables/VistaTabla.h"
#include "tabulation/EstadisticosFrecuencia.h"

class QCheckBox;
class QPushButton;
class QPlainTextEdit;
class ModeloTabla;
class TRejillaVirtual;
class TTabulacion;

class TformTablaTab : public QWidget,
                      public VentanaImprimible,
                      public VentanaResultado,
                      public VentanaEstadisticosFrecuencia {
    Q_OBJECT
public:
    // Takes a use of the table; a table of kind 4 is shown as kind 3.
    explicit TformTablaTab(TTabulacion* tabla, QWidget* parent = nullptr);
    ~TformTablaTab() override;

    TTabulacion& Tabulacion() const { return *tabla_; }
    VistaTabla& Vista() { return vista_; }
    const RejillaTabla& Construida() const { return construida_; }
    TRejillaVirtual* gridTabla() const { return grid_; }
    QPlainTextEdit* MemoCabTab() const { return memoCab_; }
    QPlainTextEdit* MemoPieTab() const { return memoPie_; }
    QCheckBox* CheckPor() const { return checkPor_; }
    QPushButton* btnGuardarASCII() const { return btnGuardarAscii_; }
    QPushButton* btnGesTab() const { return btnGesTab_; }
    QPushButton* btnGuardar() const { return btnGuardar_; }
    QPushButton* btnCopEsp() const { return btnCopEsp_; }
    QPushButton* btnEstFrec() const { return btnEstFrec_; }
    QPushButton* btnInforme() const { return btnInforme_; }
    // "Gráficos": the table's chart window (TTabulacion::AbrirGrafico).
    QPushButton* btnGraficos() const { return btnGraficos_; }

    // Rebuilds the grid from the table and the window's view.
    void LlenarRejilla();
    // "Tabla <title> " (the main window appends the number).
    QString TituloVentana() const;
    // The window's operations (FRTablaTabOperaciones.cpp). The selected body
    // cells to the clipboard; "Copiar especial" adds the headers.
    void CopiarSeleccion();
    void btnCopEspClick();
    // The fixed rows and columns with the selected block to the results page.
    void btnInformeClick();
    void SeleccionarTodo();
    // "Guardar": the description, then the library file.
    void btnGuardarClick();
    // Appends the table to the library under the description; false after
    // the library's message.
    bool GuardarEnBiblioteca(const std::string& fichero, const std::string& descripcion);
    // The study's grid font again; the grid is rebuilt when it changed.
    void AplicarAspecto();
    // The four figures under the base name, by the mode of "Exportar a Ascii".
    void ExportarAscii(const std::string& base);
    // "Calcular estadísticos de frecuencias": the figures and tests of the
    // cells ("Estadísticos de frecuencias").
    void btnEstFrecClick();
    // The picker's bits (tabulation/EstadisticosFrecuencia.h), not the view's.
    std::uint16_t EstadisticosCelda() const override;
    std::uint16_t EstadisticosRecordados() const override;
    bool CombinarEstadisticos() const override { return vista_.combinar; }
    void FijarEstadisticosCelda(std::uint16_t conjunto, std::uint16_t recordado, bool combinar) override;
    void ReconstruirRejilla() override { LlenarRejilla(); }
    // "Estadísticos de celda" on the table's tests and pairs; true on OK.
    bool PruebasSignificacion() override;
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;
    // Queues the figures of the study's Office contents (a frequency window;
    // otherwise the frequencies), each split by the study's split mode.
    void EncolarOffice(bool excel);
    // A heading cell that may be edited opens "Cambiar texto celda".
    void gridTablaDblClick(int fila, int columna);
    // Puts an edited text in the grid and refits its column and row; false
    // when the cell may not be edited or the text is unchanged.
    bool AplicarEdicion(int fila, int columna, const std::string& texto);
    // "Guardar ASCII" to the file (see tables/ExportarTexto.h).
    void GuardarAsciiEn(const std::string& fichero, bool anadir, const std::string& separador);

    // Printing (FRTablaTabImpresion.cpp). A frequency window asks (when
    // preguntar) which figures go out, combined or one by one; every print
    // builds its own grid and puts the window's view and the table's test
    // fields back afterwards.
    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;
    // The window's grid as shown, with its layout lists.
    void ImprimirDirecto();
    // The request of a print of this window under the title.
    PeticionImpresion Peticion(const std::string& titulo, const DisposicionTabla& disposicion,
                               const PruebasTabla& pruebas) const;
    PruebasTabla Pruebas() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void LlenarMemos();
    // The window's header and footer, with the tests' line, for its print and its table in the results.
    TextosPagina TextosPaginaTabla(const PruebasTabla& pruebas) const;
    void CheckPorClick();
    void btnGuardarASCIIClick();
    void btnGesTabClick();
    bool Editable(int fila, int columna) const;
    void FijarPruebas(const PruebasTabla& p);
    RejillaTabla Version(const VersionImpresion& v, bool combinar);
    void Reajustar(int fila, int columna);
    QFont FuenteRejilla() const;

    TTabulacion* tabla_;
    VistaTabla vista_;
    RejillaTabla construida_;
    ModeloTabla* modelo_;
    TRejillaVirtual* grid_;
    QPlainTextEdit* memoCab_;
    QPlainTextEdit* memoPie_;
    QCheckBox* checkPor_;
    QPushButton* btnGuardarAscii_;
    QPushButton* btnGesTab_;
    QPushButton* btnGuardar_;
    QPushButton* btnCopEsp_;
    QPushButton* btnInforme_;
    QPushButton* btnEstFrec_;
    QPushButton* btnGraficos_;
    QFont fuenteAplicada_;
};
