#pragma once
// The variables window "Tabla de variables": the current study's description
// over one row per variable (number, name, display type, text). It lives for
// the whole run and mirrors the variable list through ActualizarTabla.
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/VentanaTablaVariables.h"
#include "variables/TablaVariables.h"

class QGroupBox;
class QKeyEvent;
class QPainter;
class QPlainTextEdit;
class TStringGrid;

class TFormInfEst : public TVentanaTablaVariables {
    Q_OBJECT
public:
    // Indices of the variables and the start page of the properties dialog.
    using EditorPropiedades = std::function<void(const std::vector<int>& indices, int pagina)>;
    // The new-variable dialog: owner, initial type, index.
    using CreadorVariable = std::function<void(QWidget* propietario, int tipo, int indice)>;
    using FormularioOculto = std::function<void(QWidget* propietario)>;
    using EditorDescripcion = std::function<void()>;

    static constexpr int kContextoAyuda = 1000;

    explicit TFormInfEst(QWidget* parent = nullptr);
    ~TFormInfEst() override;

    // Description, row count and column widths from the current study.
    void ActualizarTabla() override;
    void MostrarDescripcion();
    void ActualizarDescripcion() override { MostrarDescripcion(); }
    void AjustarFilas();
    void AjustarColumnas();
    // Scrolls so that the variable's row is the first visible one; an index
    // without a row does nothing.
    void SituarEnVariable(int indice);

    // The text drawn in a cell; empty where nothing is drawn.
    std::string TextoCelda(int columna, int fila) const;
    const std::string& LetrasAcceso() const { return letras_; }
    int ContextoAyudaVentana() const { return contextoAyuda_; }
    TStringGrid* GridLisVar() const { return gridLisVar_; }
    QPlainTextEdit* MemoDes() const { return memoDes_; }

    // What opening a variable, the description or the hidden form runs; with
    // none installed nothing opens.
    void FijarEditorPropiedades(EditorPropiedades editor) { editorPropiedades_ = std::move(editor); }
    void FijarCreadorVariable(CreadorVariable creador) { creadorVariable_ = std::move(creador); }
    void FijarFormularioOculto(FormularioOculto formulario) { formularioOculto_ = std::move(formulario); }
    void FijarEditorDescripcion(EditorDescripcion editor) override { editorDescripcion_ = std::move(editor); }
    // The main window's autosave timer, stopped around the new-variable dialog.
    void FijarAutoguardado(std::function<void()> detener, std::function<void()> reanudar) override;

    void FormShow();
    void FormActivate() override;
    void FormDeactivate() override;
    void gridLisVarDrawCell(QPainter& lienzo, int columna, int fila, const QRect& rectangulo, bool seleccionada);
    void gridLisVarDblClick();
    // True when the key was used up (Enter opens the variable).
    bool gridLisVarKeyDown(const QKeyEvent& tecla);
    void memoDesDblClick();
    void memoDesEnter();
    void memoDesKeyDown(const QKeyEvent& tecla);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void AplicarFuenteEstudio();
    void AnotarTecla(const QKeyEvent& tecla);

    QGroupBox* panelDes_;
    QPlainTextEdit* memoDes_;
    QGroupBox* panelLisVar_;
    TStringGrid* gridLisVar_;
    std::string letras_;
    int contextoAyuda_ = 0;
    EditorPropiedades editorPropiedades_;
    CreadorVariable creadorVariable_;
    FormularioOculto formularioOculto_;
    EditorDescripcion editorDescripcion_;
    std::function<void()> detenerAutoguardado_;
    std::function<void()> reanudarAutoguardado_;
};

// The variables window of the running program; null while there is none.
TFormInfEst* FormInfEstActual();

class TFormPrinc;
// The main window's variables window; null when it has none.
TFormInfEst* VentanaVariablesDe(const TFormPrinc& principal);
