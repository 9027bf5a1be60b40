#pragma once
// The thematic map's selection dialogs: "Selección estudio-mapa" for a query
// selection, "Operar con selecciones" for a combined selection of the
// legend's entries, "Borrado selecciones" for the entries to delete, and
// "Gráficos/Página" (TFormTGGISImpPag) for the maps a printed sheet holds.
#include "maps/MapaTematico.h"
#include "maps/ui/DialogosSeleccion.h"

class QLabel;

class TFormTGGISSel : public DialogoSeleccionEstudio {
    Q_OBJECT
public:
    TFormTGGISSel(QWidget* owner, const std::string& nombre)
        : DialogoSeleccionEstudio(owner, "TFormTGGISSel", nombre, kColorSeleccion) {}
};

class TFormTGGISSelOpe : public DialogoOperarSelecciones {
    Q_OBJECT
public:
    TFormTGGISSelOpe(QWidget* owner, MapaTematico& modelo);

    // A missing operand or a name in use: the message, the dialog stays;
    // otherwise the combined selection (kept when not empty) and OK.
    void btnAceptarClick() override;

private:
    MapaTematico& modelo_;
};

class TFormTGGISBor : public DialogoBorrarSelecciones {
    Q_OBJECT
public:
    TFormTGGISBor(QWidget* owner, const std::vector<std::string>& selecciones)
        : DialogoBorrarSelecciones(owner, "TFormTGGISBor", selecciones) {}

    void btnAceptarClick() override { accept(); }
};

class TFormTGGISImpPag : public TDialogo {
    Q_OBJECT
public:
    TFormTGGISImpPag(QWidget* owner, int paginas, const QString& titulo);

    // 1, 2 or 4.
    int MapasPorHoja() const;
    int Hojas() const;
    QRadioButton* radioUna() const { return radios_[0]; }
    QRadioButton* radioDos() const { return radios_[1]; }
    QRadioButton* radioCuatro() const { return radios_[2]; }
    QLabel* LabelNumPag() const { return labelNumPag_; }

private:
    void EscribirHojas();

    int paginas_;
    std::array<QRadioButton*, 3> radios_{};
    QLabel* labelNumPag_;
};
