#pragma once
// "Columna de tabla": the data columns of a map's table ("variable (label)"),
// the shown one selected; it only reports its list.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QListWidget;

class TFormGISColTab : public TDialogo {
    Q_OBJECT
public:
    // actual: the shown data column, from 0.
    TFormGISColTab(QWidget* owner, int actual, const std::vector<std::string>& columnas);

    QListWidget* ListBoxSel() const { return listBoxSel_; }
    // The first selected entry, from 0; -1 when none.
    int Elegida() const;

private:
    QListWidget* listBoxSel_;
};
