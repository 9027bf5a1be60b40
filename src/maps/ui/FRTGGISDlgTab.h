#pragma once
// "Mapa de tabla": the column variables of a general table whose only row
// variable is the link variable, how its values are cut into classes and the
// first and last colour of the classes; "Aceptar" tabulates it and opens the
// table map on its grid. The study is marked as worked on while the dialog
// lives; the temporary codes of a run go when it closes.
#include <functional>
#include <vector>

#include "maps/ClasesMapa.h"
#include "model/TextoRejilla.h"
#include "shell/ui/Dialogo.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/Tabulacion.h"

class MuestraColor;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TImageListBox;

// What the table map is opened with.
struct MapaTablaPedido {
    CeldasRejilla tabla;
    AjustesClases clases;
    std::string variable;
    std::string fichero;
};
using AbridorMapaTabla = std::function<void(MapaTablaPedido)>;

class TFormTGGISDlgTab : public TDialogo {
    Q_OBJECT
public:
    // abrir: where the map goes; by default a table map window of the owner's main window.
    explicit TFormTGGISDlgTab(QWidget* owner, AbridorMapaTabla abrir = {});
    ~TFormTGGISDlgTab() override;

    void btnBolasClick();
    void btnBolasOrdenClick();
    void btnGruposClick();
    void btnVarColClick();
    void btnColVarClick();
    void btnEstColClick();
    void btnRepColClick();
    void RadioInterClick();
    void btnAceptarClick();

    TImageListBox* ListBoxVar() const { return listBoxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QPushButton* btnBolas() const { return btnBolas_; }
    QPushButton* btnBolasOrden() const { return btnBolasOrden_; }
    QPushButton* btnGrupos() const { return btnGrupos_; }
    QPushButton* btnRepCol() const { return btnRepCol_; }
    QRadioButton* RadioInter(int i) const { return radioInter_[static_cast<std::size_t>(i)]; }
    QGroupBox* GroupParam() const { return groupParam_; }
    QLineEdit* EditMin() const { return editMin_; }
    QLineEdit* EditMax() const { return editMax_; }
    QSpinBox* SpinInt() const { return spinInt_; }
    MuestraColor* ShapeColorIni() const { return shapeColorIni_; }
    MuestraColor* ShapeColorFin() const { return shapeColorFin_; }
    const TListaTabula& Columnas() const { return columnas_; }
    const TEntradaTabula& Fila() const { return fila_; }

protected:
    void done(int resultado) override;

private:
    void Listar(int modo);
    void MostrarColumnas();
    int TipoIntervalo() const;
    // The temporary codes taken away and the study's mark cleared, once.
    void Cerrar();

    AbridorMapaTabla abrir_;
    TListaTabula columnas_;
    TEntradaTabula fila_;
    std::vector<double> limites_;
    TCodificacionTabula codificacion_;
    int modoLista_ = 0;
    bool cerrado_ = false;
    TImageListBox* listBoxVar_;
    TImageListBox* listboxCol_;
    QGroupBox* panelCol_;
    QPushButton* btnBolas_;
    QPushButton* btnBolasOrden_;
    QPushButton* btnGrupos_;
    QPushButton* btnEstCol_;
    QPushButton* btnRepCol_;
    std::array<QRadioButton*, 4> radioInter_{};
    QGroupBox* groupParam_;
    QLineEdit* editMin_;
    QLineEdit* editMax_;
    QSpinBox* spinInt_;
    MuestraColor* shapeColorIni_;
    MuestraColor* shapeColorFin_;
};
