#pragma once
// "Enlazar estudio con un mapa": the map layer file and the categorical
// variable whose codes name its regions, with a preview of the map, the
// count of the records that fall on it and the map's data. "Aceptar" makes
// the link of the run (maps/EnlaceMapa.h). The dialog is only made when the
// study has a categorical variable (CandidatosEnlace).
#include <functional>

#include "shell/ui/Dialogo.h"

class GloboMapa;
class QComboBox;
class QLineEdit;
class QPushButton;

// The map file chosen in the open dialog; empty when cancelled.
using SelectorMapa = std::function<QString()>;

class TFormTGGISEnlaz : public TDialogo {
    Q_OBJECT
public:
    explicit TFormTGGISEnlaz(QWidget* owner, SelectorMapa selector = {});

    // Opens a map file into the preview; a failed load keeps the one before.
    void btnAbrirClick();
    void btnZoomInClick();
    void btnZoomOutClick();
    void btnComprobarClick();
    void btnDatosClick();
    void btnAceptarClick();

    QLineEdit* EditLibGIS() const { return editLibGIS_; }
    QComboBox* ComboCampo() const { return comboCampo_; }
    GloboMapa* Globe() const { return globe_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnComprobar() const { return btnComprobar_; }
    QPushButton* btnDatos() const { return btnDatos_; }
    QPushButton* btnZoomIn() const { return btnZoomIn_; }
    QPushButton* btnZoomOut() const { return btnZoomOut_; }

private:
    void HabilitarMapa(bool habilitado);

    SelectorMapa selector_;
    QLineEdit* editLibGIS_;
    QComboBox* comboCampo_;
    GloboMapa* globe_;
    QPushButton* btnAbrir_;
    QPushButton* btnComprobar_;
    QPushButton* btnDatos_;
    QPushButton* btnZoomOut_;
    QPushButton* btnZoomIn_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    QPushButton* btnAyuda_;
};
