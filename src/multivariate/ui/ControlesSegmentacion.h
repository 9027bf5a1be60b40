#pragma once
// Controls the two segmentation dialogs build alike: named check boxes and
// edits, the spin edit of levels per tree page (2 to 5, not typed into), a
// row of controls, the candidates of a variable list by type, and the rule
// that ties the tree options: ticking "Dividir" ticks "Mostrar", the spin
// edit follows "Dividir", unticking "Mostrar" unticks "Dividir".
#include <initializer_list>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QWidget;

namespace segmentacion {

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre);
QLineEdit* Campo(const char* nombre, QWidget* padre, bool soloLectura = false);
QSpinBox* NodosPorPagina(QWidget* padre);
QHBoxLayout* Fila(std::initializer_list<QWidget*> controles);
// The study's variables whose type is among tipos, in study order.
std::vector<int> VariablesDeTipos(std::initializer_list<int> tipos);
// Among the list's selected variables, in selection order, the first that
// is no independent: unselected, its index returned; -1 when none.
int ElegirDependiente(QListWidget& lista, const std::vector<int>& orden, const std::vector<int>& independientes);
void DividirPulsado(QCheckBox* mostrar, QCheckBox* dividir, QSpinBox* nodos);
void MostrarPulsado(QCheckBox* mostrar, QCheckBox* dividir, QSpinBox* nodos);

}  // namespace segmentacion
