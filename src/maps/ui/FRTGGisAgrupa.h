#pragma once
// "Agrupación de campos GIS": the column of the information grid to group by,
// among the headers of its columns but the number column and the last.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QComboBox;

class TFormTGGisAgrupa : public TDialogo {
    Q_OBJECT
public:
    TFormTGGisAgrupa(QWidget* owner, const std::vector<std::string>& campos);

    QComboBox* cbCampos() const { return cbCampos_; }
    // The position of the chosen header in the list given; -1 when none.
    int Elegido() const;

private:
    QComboBox* cbCampos_;
};
