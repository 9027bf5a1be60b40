#pragma once
// The selection and class dialogs of the vector-map window, on the map's 32
// selection slots: "Selección estudio-mapa" (a condition, a name, a colour),
// "Propiedades de selección" (name, colour, visible), "Borrado selecciones"
// (empties the chosen slots), "Operar con selecciones" (a new selection from
// two by union, intersection or difference; a double click shows the
// properties of one) and "Parámetros de los intervalos" (one base colour
// with an increasing or decreasing gradient).
#include "maps/MapaVectorial.h"
#include "maps/ui/DialogoParametros.h"
#include "maps/ui/DialogosSeleccion.h"

class QCheckBox;
class QRadioButton;

// The names of slots 1 to the current selection, in order.
std::vector<std::string> NombresSelecciones(const TMapaVectorial& mapa);

class TFormGISSel : public DialogoSeleccionEstudio {
    Q_OBJECT
public:
    TFormGISSel(QWidget* owner, const std::string& nombre)
        : DialogoSeleccionEstudio(owner, "TFormGISSel", nombre, kAzulWindows) {}
};

class TFormGISSelProps : public TDialogo {
    Q_OBJECT
public:
    explicit TFormGISSelProps(QWidget* owner);

    QLineEdit* EditNom() const { return editNom_; }
    MuestraColor* ShapeCol() const { return shapeCol_; }
    QCheckBox* CheckVis() const { return checkVis_; }

private:
    QLineEdit* editNom_;
    MuestraColor* shapeCol_;
    QCheckBox* checkVis_;
};

class TFormGISGesSel : public DialogoBorrarSelecciones {
    Q_OBJECT
public:
    TFormGISGesSel(QWidget* owner, TMapaVectorial& mapa);

    // The chosen selections, last first, each emptied by its name.
    void btnAceptarClick() override;

private:
    TMapaVectorial& mapa_;
};

class TFormGISSelOpe : public DialogoOperarSelecciones {
    Q_OBJECT
public:
    TFormGISSelOpe(QWidget* owner, TMapaVectorial& mapa);

    // A missing operand: the message; otherwise the new selection, named and coloured, and OK.
    void btnAceptarClick() override;
    // The properties of the selection of that list entry, stored back on OK.
    void ListBoxSelDblClick(int fila);
    // Whether OK made a selection.
    bool Creada() const { return creada_; }

private:
    TMapaVectorial& mapa_;
    bool creada_ = false;
};

class TFormGISIntParam : public DialogoParametrosIntervalos {
    Q_OBJECT
public:
    TFormGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites);

    MuestraColor* ShapeColor() const { return shapeColor_; }
    QRadioButton* RadioDegCre() const { return radioDegCre_; }
    QRadioButton* RadioDegDec() const { return radioDegDec_; }

private:
    MuestraColor* shapeColor_;
    QRadioButton* radioDegCre_;
    QRadioButton* radioDegDec_;
};
