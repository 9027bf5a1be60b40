#pragma once
// The window the three bulk property dialogs share: the variable list (and
// the base list), the assignment grid with its in-place editor, the wildcard
// table, and the buttons of the common frame, over the model of
// variables/MacroVar.h. Each dialog is a subclass naming its kind.
#include <QString>
#include <string>

#include "shell/ui/Dialogo.h"
#include "variables/ui/BloqueoEstructura.h"
#include "variables/MacroVar.h"

class QLineEdit;
class QListWidget;
class QTableWidget;
class TImageListBox;

class TDialogoRejillaPropiedades : public TDialogo {
    Q_OBJECT
public:
    TAsignacionPropiedades& Modelo() { return modelo_; }
    QTableWidget* Rejilla() const { return gridCod_; }
    QLineEdit* Editor() const { return editCod_; }
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    bool AbrirInformacion(const std::string& fichero);
    void btnAceptarClick();
    void btnDerClick();
    void btnBorCodClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnRestClick();
    void btnGuardarClick();
    void btnAbrirClick();
    void btnEnsProClick();
    // The in-place editor over the current cell.
    void AbrirEditor();
    // The model into the grids.
    void MostrarModelo();

protected:
    TDialogoRejillaPropiedades(QWidget* owner, ClaseRejilla clase, const char* nombre);
    ~TDialogoRejillaPropiedades() override = default;
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* PanelListas();
    QWidget* PanelRejilla();
    QWidget* PanelBotones();
    // Enter, the arrows and Escape of the editor; true when used.
    bool TeclaEditor(int tecla);
    void CerrarEditor();
    void MoverEditor(int columnas, int filas, bool guardar);
    bool TeclaComodines(int tecla);
    void LeerComodines();

    TAsignacionPropiedades modelo_;
    TBloqueoEstructura bloqueo_;
    bool mostrando_ = false;
    TImageListBox* listboxVar_ = nullptr;
    QListWidget* listBoxBases_ = nullptr;
    QTableWidget* gridCod_ = nullptr;
    QTableWidget* gridComod_ = nullptr;
    QLineEdit* editCod_ = nullptr;
};
