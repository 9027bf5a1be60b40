/*
 * Lets the user mark two blocks of variables by typing their first and last names, then pick pairs
 * across the blocks. The constructor fills the variable list; Enter in the boxes walks from one to
 * the next and stores the two ranges in pares_, after which the list is narrowed to them. The
 * arrow buttons add pairs or give block members back, changing pares_ and then redrawing lists
 * from it. Aceptar stores the radio choice, and Filas builds the rows from pares_, the two start
 * boxes and that choice.
 */
#include "restructure/ui/FRSelVarProd.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaSelVarProd = 1000;
constexpr const char* kTitulo = "Selección de Variables";

std::vector<std::string> Textos(const QListWidget& lista) {
    std::vector<std::string> t;
    for (int i = 0; i < lista.count(); ++i) t.push_back(lista.item(i)->text().toStdString());
    return t;
}

}  // namespace

TformSelVarProd::TformSelVarProd(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TformSelVarProd"), kAyudaSelVarProd),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarUnir_(ListaVariablesMarco("listboxVarUnir", this, true)),
      listProd2_(ListaVariablesMarco("listProd2", this, false)),
      listBoxDef1_(ListaVariablesMarco("ListBoxDef1", this, false)),
      listBoxDef_(ListaVariablesMarco("listBoxDef", this, false)),
      cajas_{new QLineEdit(this), new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)},
      copia_(new QRadioButton(QStringLiteral("Copia"), this)),
      peso_(new QRadioButton(QStringLiteral("Peso"), this)) {
    setWindowTitle(QString::fromUtf8(kTitulo));
    LlenarListaVariablesMarco(*listboxVar_, {1, 2, 3});
    const char* nombres[4] = {"eProd1", "tProd1Fin", "eProd2", "tProd2Fin"};
    for (int k = 0; k < 4; ++k) {
        cajas_[k]->setObjectName(QString::fromUtf8(nombres[k]));
        MayusculasAlTeclear(*cajas_[k]);
        connect(cajas_[k], &QLineEdit::returnPressed, this, [this, k] { CajaEnter(k); });
    }
    copia_->setObjectName(QStringLiteral("Copia"));
    peso_->setObjectName(QStringLiteral("Peso"));
    // Neither is chosen at first; one chosen can be taken back by choosing the other.
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(false);
    grupo->addButton(copia_);
    grupo->addButton(peso_);
    // Each handler acts only when its button turns on. With Copia set, choosing Peso unchecks
    // Copia, whose toggled(false) is ignored, so the two never call each other in a loop.
    connect(copia_, &QRadioButton::toggled, this, [this](bool si) { if (si) peso_->setChecked(false); });
    connect(peso_, &QRadioButton::toggled, this, [this](bool si) { if (si) copia_->setChecked(false); });

    auto* productos = new QGridLayout;
    productos->addWidget(new QLabel(QStringLiteral(" Primer Producto"), this), 0, 0, 1, 2);
    productos->addWidget(new QLabel(QStringLiteral("Inicial"), this), 1, 0);
    productos->addWidget(cajas_[0], 1, 1);
    productos->addWidget(new QLabel(QStringLiteral("Final"), this), 2, 0);
    productos->addWidget(cajas_[1], 2, 1);
    productos->addWidget(new QLabel(QStringLiteral(" Segundo Producto"), this), 3, 0, 1, 2);
    productos->addWidget(new QLabel(QStringLiteral("Inicial"), this), 4, 0);
    productos->addWidget(cajas_[2], 4, 1);
    productos->addWidget(new QLabel(QStringLiteral("Final"), this), 5, 0);
    productos->addWidget(cajas_[3], 5, 1);
    productos->addWidget(copia_, 6, 0);
    productos->addWidget(peso_, 6, 1);
    QPushButton* derecha = BotonDialogo(">", "btnDer", this);
    QPushButton* izquierda = BotonDialogo("<", "btnIzq", this);
    derecha->setProperty("sinTraducir", true);
    izquierda->setProperty("sinTraducir", true);
    auto* bloques = new QVBoxLayout;
    bloques->addWidget(new QLabel(QStringLiteral("Variables Producto 1"), this));
    bloques->addWidget(listboxVarUnir_);
    bloques->addWidget(new QLabel(QStringLiteral("Variables Producto 2"), this));
    bloques->addWidget(listProd2_);
    auto* elegidas = new QHBoxLayout;
    elegidas->addWidget(listBoxDef1_);
    elegidas->addWidget(listBoxDef_);
    auto* fila = new QHBoxLayout;
    auto* variables = new QVBoxLayout;
    variables->addWidget(new QLabel(QStringLiteral("Variables"), this));
    variables->addWidget(listboxVar_, 1);
    fila->addLayout(variables, 1);
    fila->addLayout(ColumnaFlechas(derecha, izquierda));
    fila->addLayout(bloques, 1);
    fila->addLayout(elegidas, 1);
    fila->addLayout(productos);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(fila, 1);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    // The button exists only after BarraAceptar has built the bar. The pointer is null if no child
    // has this name, so CajaEnter tests it.
    aceptar_ = findChild<QPushButton*>(QStringLiteral("btnAceptar"));
    connect(derecha, &QPushButton::clicked, this, &TformSelVarProd::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformSelVarProd::btnIzqClick);
    resize(900, 480);
    RestaurarGeometria(this, QStringLiteral("TformSelVarProd"));
    TraducirFormulario(this);
}

void TformSelVarProd::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!evento->spontaneous()) cajas_[0]->setFocus();
}

void TformSelVarProd::Copiar(const std::vector<std::string>& nombres, TImageListBox& lista) {
    std::vector<int> indices;
    for (const std::string& n : nombres) indices.push_back(IndiceVariable(n));
    controles::LlenarListaVariables(&lista, indices);
}

// Enter moves through the boxes in the order 0, 1, 2, 3 and then to Aceptar. Boxes 0 and 2 only
// check their name; 1 and 3 close a block using the start typed in the box before them. An unknown
// name shows a message and leaves focus and blocks unchanged.
void TformSelVarProd::CajaEnter(int caja) {
    const std::string nombre = cajas_[caja]->text().toStdString();
    if (IndiceVariable(nombre) < 0) {
        MostrarMensaje(Traducir("Variable inexistente"), Traducir(kTitulo));
        return;
    }
    if (caja == 0 || caja == 2) {
        cajas_[caja + 1]->setFocus();
        return;
    }
    // Both ranges are cut from the variable list as it stands now, so the list must not be
    // narrowed until the second block is stored.
    const std::vector<std::string> lista = Textos(*listboxVar_);
    if (caja == 1) {
        pares_.Bloque1 = RangoVariables(lista, cajas_[0]->text().toStdString(), nombre);
        Copiar(pares_.Bloque1, *listboxVarUnir_);
        cajas_[2]->setFocus();
        return;
    }
    pares_.Bloque2 = RangoVariables(lista, cajas_[2]->text().toStdString(), nombre);
    Copiar(pares_.Bloque2, *listProd2_);
    MostrarBloques();
    if (aceptar_) aceptar_->setFocus();
}

// "Variables" keeps only the variables of the two blocks.
void TformSelVarProd::MostrarBloques() {
    // With A to F listed and the blocks A, B and D, E, the list keeps A, B, D, E. The order is the
    // list's own, because the loop walks the list and not the blocks.
    std::vector<std::string> dentro = pares_.Bloque1;
    dentro.insert(dentro.end(), pares_.Bloque2.begin(), pares_.Bloque2.end());
    std::vector<std::string> quedan;
    for (const std::string& n : Textos(*listboxVar_))
        if (std::find(dentro.begin(), dentro.end(), n) != dentro.end()) quedan.push_back(n);
    Copiar(quedan, *listboxVar_);
}

void TformSelVarProd::btnDerClick() {
    for (const std::string& n : controles::TextosSeleccionados(listboxVar_)) pares_.Elegir(n);
    std::vector<std::string> primeros;
    std::vector<std::string> segundos;
    for (const auto& [a, b] : pares_.Pares) {
        primeros.push_back(a);
        segundos.push_back(b);
    }
    Copiar(primeros, *listBoxDef1_);
    Copiar(segundos, *listBoxDef_);
    listboxVar_->clearSelection();
}

void TformSelVarProd::btnIzqClick() {
    const std::vector<std::string> devueltas = controles::TextosSeleccionados(listboxVarUnir_);
    std::vector<std::string> lista = Textos(*listboxVar_);
    for (const std::string& n : devueltas) {
        const auto it = std::find(pares_.Bloque1.begin(), pares_.Bloque1.end(), n);
        if (it == pares_.Bloque1.end()) continue;
        // The partner in the second block sits at the same position. With blocks A, B and D, E,
        // returning B finds k = 1 and puts back B and E; if the second block is too short, B goes
        // back alone. Both are read before Devolver, since the blocks are redrawn from pares_
        // after it.
        const std::size_t k = static_cast<std::size_t>(it - pares_.Bloque1.begin());
        lista.push_back(n);
        if (k < pares_.Bloque2.size()) lista.push_back(pares_.Bloque2[k]);
        pares_.Devolver(n);
    }
    // The names were appended at the end and may already have been in the list. Walking the
    // study's variables puts them in study order and adds each one once.
    std::vector<std::string> enOrden;
    for (int i = 0; i < NumVariables(); ++i) {
        const std::string n = VariablePorIndice(i)->Objeto->Nombre();
        if (std::find(lista.begin(), lista.end(), n) != lista.end()) enOrden.push_back(n);
    }
    Copiar(enOrden, *listboxVar_);
    Copiar(pares_.Bloque1, *listboxVarUnir_);
    Copiar(pares_.Bloque2, *listProd2_);
}

void TformSelVarProd::btnAceptarClick() {
    // Filas reads these copies and not the buttons, so the choice counts only once Aceptar is
    // pressed; until then both are false.
    copiaElegida_ = copia_->isChecked();
    pesoElegido_ = peso_->isChecked();
    accept();
}

TFilasProducto TformSelVarProd::Filas() const {
    return pares_.ConstruirFilas(cajas_[0]->text().toStdString(), cajas_[2]->text().toStdString(), copiaElegida_,
                                 pesoElegido_);
}
