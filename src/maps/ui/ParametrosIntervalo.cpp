/*
 * Builds the group of fields for a range and its number of intervals, and returns pointers to
 * them. The fields are children of the group, which padre owns, so the pointers are valid only
 * while the group lives.
 */
#include "maps/ui/ParametrosIntervalo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

ParametrosIntervalo MontarParametrosIntervalo(QWidget* padre) {
    ParametrosIntervalo p;
    p.grupo = new QGroupBox(QStringLiteral("Parámetros"), padre);
    p.grupo->setObjectName(QStringLiteral("GroupParam"));
    p.minimo = new QLineEdit(QStringLiteral("1"), p.grupo);
    p.minimo->setObjectName(QStringLiteral("EditMin"));
    p.maximo = new QLineEdit(QStringLiteral("4"), p.grupo);
    p.maximo->setObjectName(QStringLiteral("EditMax"));
    for (QLineEdit* e : {p.minimo, p.maximo}) e->setProperty("sinTraducir", true);
    p.intervalos = new QSpinBox(p.grupo);
    p.intervalos->setObjectName(QStringLiteral("SpinInt"));
    // The spin box holds its value within 2 and 20, starting at 10.
    p.intervalos->setRange(2, 20);
    p.intervalos->setValue(10);
    auto* filas = new QFormLayout(p.grupo);
    filas->addRow(QStringLiteral("Mínimo"), p.minimo);
    filas->addRow(QStringLiteral("Máximo"), p.maximo);
    filas->addRow(QStringLiteral("Intervalos"), p.intervalos);
    return p;
}
