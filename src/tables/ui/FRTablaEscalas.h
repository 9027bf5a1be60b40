#pragma once
// The scales table window: the four grids of a scales table on four pages
// (absolutes, percentages, both, and percentages with t letters, the last
// page only while the t letters are asked for), the header and footer memos,
// and "Calculo T de Student", which chooses the tails and the two levels of
// the letters. Each build makes the grids and their layout lists afresh
// (tables/RejillasEscalas.h). The window holds the table through its use count.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "output/ImpresionRejillas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/Dialogo.h"
#include "tables/RejillasEscalas.h"

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class PanelRejillaTabla;
class TTabBasMar;

class TFormTStu : public TDialogo {
    Q_OBJECT
public:
    explicit TFormTStu(QWidget* owner);
    QRadioButton* UnaCola() const { return unaCola_; }
    QCheckBox* Nivel(int i) const { return niveles_[static_cast<std::size_t>(i)]; }
    // A third level checked is unchecked again.
    void NivelClick(int i);
    // Writes the choice when exactly two levels are checked; otherwise the
    // message, nothing written, the dialog stays open.
    void btnAceptarClick();
    void btnCancelarClick();

private:
    QRadioButton* unaCola_;
    QRadioButton* dosColas_;
    std::array<QCheckBox*, kNumNivelesT> niveles_{};
};

class TformTablaEscalas : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    TformTablaEscalas(TTabBasMar* tabla, bool verTStudent, QWidget* parent = nullptr);
    ~TformTablaEscalas() override;

    TTabBasMar& Tabla() const { return *tabla_; }
    const RejillasEscalas& Construidas() const { return construidas_; }
    QTabWidget* Paginas() const { return paginas_; }
    PanelRejillaTabla* Rejilla(int i) const { return paneles_[static_cast<std::size_t>(i)]; }
    QPlainTextEdit* MemoCabTab() const { return memoCab_; }
    QString TituloVentana() const;
    bool VerTStudent() const { return verTStudent_; }

    // Builds the four grids; the t page follows verTStudent.
    void LlenarRejillas();
    // After the t options dialog: the page follows "student" and the grids are rebuilt.
    void AplicarTStudent();
    void CopiarSeleccion();
    void SeleccionarTodo();
    // The four grids into the base name's ".txt" (or "_otros.txt" by the mode), appended.
    void ExportarAscii(const std::string& base, int modo);
    // The Office export's grids (the same for every application).
    void EncolarOffice();
    // "Gráficos": the profile dialog, then a profile chart per chosen entry.
    void btnGraficosClick();
    // The scales analysis's output to the results: the caption, the variables
    // used, the frequencies and the percentages.
    void AgregarAResultados();
    void AbrirPerfiles(const std::vector<std::string>& entradas);

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    PeticionImpresion Peticion(int rejilla, const std::string& titulo) const;
    // The header and footer of the grid's print and of its tables in the results.
    TextosPagina TextosPaginaRejilla(int rejilla) const;
    int Activa() const;
    void btnTStuClick();
    void btnGuardarClick();
    void btnInformeClick();
    void btnCopEspClick();

    TTabBasMar* tabla_;
    bool verTStudent_;
    RejillasEscalas construidas_;
    QPlainTextEdit* memoCab_;
    QPlainTextEdit* memoPie_;
    QTabWidget* paginas_;
    std::array<PanelRejillaTabla*, kNumRejillasEscala> paneles_{};
    std::array<QWidget*, kNumRejillasEscala> hojas_{};
};
