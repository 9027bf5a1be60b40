/*
 * Builds the named controls of the segmentation windows and holds the rules that tie their tree
 * options. It keeps no state: the list helpers answer from the current study and from the
 * selection passed in, and the two Pulsado functions only set the widgets they receive.
 */
#include "multivariate/ui/ControlesSegmentacion.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>

#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace segmentacion {

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLineEdit* Campo(const char* nombre, QWidget* padre, bool soloLectura) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(soloLectura);
    return e;
}

QSpinBox* NodosPorPagina(QWidget* padre) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QStringLiteral("NodDiv"));
    s->setRange(2, 5);
    // Only the inner edit is read-only; setReadOnly on the spin box itself would stop its arrows
    // as well.
    s->findChild<QLineEdit*>()->setReadOnly(true);
    return s;
}

QHBoxLayout* Fila(std::initializer_list<QWidget*> controles) {
    auto* fila = new QHBoxLayout;
    for (QWidget* c : controles) fila->addWidget(c);
    fila->addStretch(1);
    return fila;
}

std::vector<int> VariablesDeTipos(std::initializer_list<int> tipos) {
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (std::find(tipos.begin(), tipos.end(), EstudioActual().Variable(i)->TipoDato()) != tipos.end()) v.push_back(i);
    return v;
}

// With orden {4, 2, 7} and independientes {4}, 4 is skipped, the row whose UserRole holds 2 is
// unselected and 2 is returned; 7 is not looked at and stays selected.
int ElegirDependiente(QListWidget& lista, const std::vector<int>& orden, const std::vector<int>& independientes) {
    for (int v : orden) {
        if (std::find(independientes.begin(), independientes.end(), v) != independientes.end()) continue;
        for (int k = 0; k < lista.count(); ++k)
            if (lista.item(k)->data(Qt::UserRole).toInt() == v) lista.item(k)->setSelected(false);
        return v;
    }
    return -1;
}

void DividirPulsado(QCheckBox* mostrar, QCheckBox* dividir, QSpinBox* nodos) {
    if (dividir->isChecked()) mostrar->setChecked(true);
    nodos->setEnabled(dividir->isChecked());
}

void MostrarPulsado(QCheckBox* mostrar, QCheckBox* dividir, QSpinBox* nodos) {
    // A tick changes nothing here, so the tick DividirPulsado puts on mostrar cannot undo dividir.
    if (mostrar->isChecked()) return;
    dividir->setChecked(false);
    nodos->setEnabled(false);
}

}  // namespace segmentacion
