/*
 * Adds a swatch for the first and one for the last colour of the gradient to the shared interval
 * dialog, placing them in the base's colour zone before Terminar() closes the construction.
 */
#include "maps/ui/FRTGGISIntParam.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "maps/ui/MuestraColor.h"

TFormTGGISIntParam::TFormTGGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites)
    : DialogoParametrosIntervalos(owner, "TFormTGGISIntParam", tipo, limites, 115) {
    shapeColorIni_ = new MuestraColor("ShapeColorIni", 16641495, this);
    shapeColorFin_ = new MuestraColor("ShapeColorFin", 10445067, this);
    auto* colores = new QFormLayout;
    colores->addRow(QStringLiteral("Color inicial"), shapeColorIni_);
    colores->addRow(QStringLiteral("Color final"), shapeColorFin_);
    ZonaColores()->addLayout(colores);
    Terminar();
}
