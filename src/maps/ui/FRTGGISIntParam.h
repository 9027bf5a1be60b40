#pragma once
// "Parámetros de los intervalos" of the thematic map: the class range and
// number with the first and last colour of the gradient.
#include <vector>

#include "maps/ui/DialogoParametros.h"

class MuestraColor;

class TFormTGGISIntParam : public DialogoParametrosIntervalos {
    Q_OBJECT
public:
    // tipo: the class kind (2 shows the range, 3 the user bounds' button).
    TFormTGGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites);

    MuestraColor* ShapeColorIni() const { return shapeColorIni_; }
    MuestraColor* ShapeColorFin() const { return shapeColorFin_; }

private:
    MuestraColor* shapeColorIni_;
    MuestraColor* shapeColorFin_;
};
