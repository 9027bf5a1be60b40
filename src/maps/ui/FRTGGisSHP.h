#pragma once
// "Campos del archivo .SHP": the fields of a shapefile's table (the .dbf
// beside the map) to show in the information grid, in the order chosen.
#include <string>
#include <vector>

#include "maps/MapLayer.h"
#include "shell/ui/Dialogo.h"

class QListWidget;

class TFormTGGisSHP : public TDialogo {
    Q_OBJECT
public:
    // Opens the table; when it cannot be opened the message names it and TablaAbierta is false.
    TFormTGGisSHP(QWidget* owner, const std::string& mapa);

    bool TablaAbierta() const { return abierta_; }
    void btnColSelClick();
    void btnSelColClick();
    // No chosen field: the warning; otherwise the grid, then the dialog closes.
    void btnAceptarClick();

    QListWidget* lbxCol() const { return lbxCol_; }
    QListWidget* lbxSel() const { return lbxSel_; }
    std::vector<std::string> Elegidos() const;
    const AttributeTable& Tabla() const { return tabla_; }

private:
    AttributeTable tabla_;
    bool abierta_ = false;
    QListWidget* lbxCol_;
    QListWidget* lbxSel_;
};
