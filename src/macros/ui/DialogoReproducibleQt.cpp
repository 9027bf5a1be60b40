/*
 * Holds the owner widget in a guarded pointer, so an owner that has been destroyed reads as null.
 */
#include "macros/ui/DialogoReproducibleQt.h"

#include <QPointer>

namespace {

QPointer<QWidget>& Propietario() {
    static QPointer<QWidget> propietario;
    return propietario;
}

}  // namespace

QWidget* PropietarioReproduccion() { return Propietario().data(); }

void FijarPropietarioReproduccion(QWidget* propietario) { Propietario() = propietario; }
