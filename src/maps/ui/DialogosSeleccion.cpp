/*
 * Builds three modal forms that only collect the user's choice and hand it out through accessors.
 * Each constructor creates its widgets, sets a default size and ends in the local Terminar. The
 * study dialog closes directly on "Aceptar"; the other two pass it to a virtual btnAceptarClick,
 * where the derived class decides what to do and whether to close. Selections are identified by
 * their position in the list given to the constructor, so that list must keep its order while the
 * dialog is open.
 */
#include "maps/ui/DialogosSeleccion.h"

#include <QFormLayout>
#include <functional>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formula/ui/FRCalLog.h"
#include "maps/ui/MuestraColor.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 60;

// Entries are added in the order of the vector, so a row number is also an index into selecciones.
// The names are the user's data, hence the mark against translation.
QListWidget* ListaSelecciones(QWidget* padre, const std::vector<std::string>& selecciones, bool varias) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(QStringLiteral("ListBoxSel"));
    lista->setProperty("sinTraducir", true);
    lista->setProperty("textosLargos", true);
    lista->setSelectionMode(varias ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    for (const std::string& s : selecciones) lista->addItem(QString::fromStdString(s));
    return lista;
}

// Comes last in each constructor because it works on the finished form. The title is passed in
// Spanish and translated here on its own.
void Terminar(TDialogo* d, const char* nombre, const char* titulo) {
    RestaurarGeometria(d, QString::fromLatin1(nombre));
    TraducirFormulario(d);
    d->setWindowTitle(Tr(QString::fromUtf8(titulo)));
}

}  // namespace

// The accept button does not close the dialog by itself: aceptar has to call accept(), and may
// leave the dialog open instead. Using d as the context object ends the connection when the dialog
// is destroyed. The row is returned without a parent, so the caller must add it to a layout, which
// then owns it.
QHBoxLayout* FilaAceptarCancelar(QDialog* d, const std::function<void()>& aceptar) {
    auto* btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", d);
    btnAceptar->setDefault(true);
    auto* btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", d);
    QObject::connect(btnAceptar, &QPushButton::clicked, d, aceptar);
    QObject::connect(btnCancelar, &QPushButton::clicked, d, &QDialog::reject);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(btnAceptar);
    fila->addWidget(btnCancelar);
    return fila;
}

DialogoSeleccionEstudio::DialogoSeleccionEstudio(QWidget* owner, const char* nombre, const std::string& nombreSeleccion,
                                                 std::int32_t color)
    : TDialogo(owner, QString::fromLatin1(nombre), kAyuda) {
    editSel_ = new QLineEdit(this);
    editSel_->setObjectName(QStringLiteral("EditSel"));
    auto* btnSel = BotonTabla(QStringLiteral("..."), "btnSel", this, "Calculadora lógica");
    btnSel->setProperty("sinTraducir", true);
    // The button is marked as not to be translated because of its "..." text, so its tooltip is
    // translated here by itself.
    btnSel->setToolTip(Tr(btnSel->toolTip()));
    editNom_ = new QLineEdit(QString::fromStdString(nombreSeleccion), this);
    editNom_->setObjectName(QStringLiteral("EditNom"));
    for (QLineEdit* e : {editSel_, editNom_}) e->setProperty("sinTraducir", true);
    shapeCol_ = new MuestraColor("ShapeCol", color, this);
    auto* condicion = new QHBoxLayout;
    condicion->addWidget(editSel_, 1);
    condicion->addWidget(btnSel);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Selección"), condicion);
    campos->addRow(QStringLiteral("Nombre"), editNom_);
    campos->addRow(QStringLiteral("Color"), shapeCol_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(FilaAceptarCancelar(this, [this] { accept(); }));
    connect(btnSel, &QPushButton::clicked, this, &DialogoSeleccionEstudio::btnSelClick);
    resize(480, 160);
    Terminar(this, nombre, "Selección estudio-mapa");
}

void DialogoSeleccionEstudio::btnSelClick() {
    // The calculator edits a copy, so the typed condition stays untouched when the calculator is
    // cancelled.
    std::string condicion = editSel_->text().toStdString();
    if (TformCalLog::Editar(this, condicion)) editSel_->setText(QString::fromStdString(condicion));
}

std::string DialogoSeleccionEstudio::Condicion() const { return editSel_->text().toStdString(); }
std::string DialogoSeleccionEstudio::NombreSeleccion() const { return editNom_->text().toStdString(); }

DialogoOperarSelecciones::DialogoOperarSelecciones(QWidget* owner, const char* nombre,
                                                   const std::vector<std::string>& selecciones,
                                                   const std::string& nombreNueva, std::int32_t color)
    : TDialogo(owner, QString::fromLatin1(nombre), kAyuda) {
    listBoxSel_ = ListaSelecciones(this, selecciones, false);
    auto* operandos = new QFormLayout;
    // One pass per operand: with i = 1 it creates EditSel2 and btnInsSel2, whose click calls
    // Insertar(1). The lambda captures i by value, since the loop variable is gone by the time of
    // the click.
    for (std::size_t i = 0; i < editSel_.size(); ++i) {
        editSel_[i] = new QLineEdit(this);
        editSel_[i]->setObjectName(i == 0 ? QStringLiteral("EditSel1") : QStringLiteral("EditSel2"));
        // Read-only, so that the user cannot type a name that no longer matches the position kept
        // in posicion_.
        editSel_[i]->setReadOnly(true);
        editSel_[i]->setProperty("sinTraducir", true);
        auto* insertar = BotonTabla(QStringLiteral(">"), i == 0 ? "btnInsSel1" : "btnInsSel2", this);
        insertar->setProperty("sinTraducir", true);
        connect(insertar, &QPushButton::clicked, this, [this, i] { Insertar(static_cast<int>(i)); });
        auto* fila = new QHBoxLayout;
        fila->addWidget(insertar);
        fila->addWidget(editSel_[i], 1);
        operandos->addRow(i == 0 ? QStringLiteral("Selección 1") : QStringLiteral("Selección 2"), fila);
    }
    editNomNue_ = new QLineEdit(QString::fromStdString(nombreNueva), this);
    editNomNue_->setObjectName(QStringLiteral("EditNomNue"));
    editNomNue_->setProperty("sinTraducir", true);
    shapeCol_ = new MuestraColor("ShapeCol", color, this);
    operandos->addRow(QStringLiteral("Nueva seleción"), editNomNue_);
    operandos->addRow(QStringLiteral("Color"), shapeCol_);
    auto* grupo = new QGroupBox(QStringLiteral("Operación "), this);
    grupo->setObjectName(QStringLiteral("RadioOpera"));
    auto* radios = new QVBoxLayout(grupo);
    // The order is a contract with Operacion(), which reads the buttons by index: 0 union, 1
    // intersection, 2 difference.
    const char* textos[] = {"Unión", "Intersección", "Diferencia"};
    for (std::size_t i = 0; i < radioOpera_.size(); ++i) radios->addWidget(radioOpera_[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo));
    // Intersection is the initial choice. Radio buttons with the same parent exclude each other,
    // so from here on one of them stays checked.
    radioOpera_[1]->setChecked(true);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(operandos);
    derecha->addWidget(grupo);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(listBoxSel_, 1);
    arriba->addLayout(derecha, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    // btnAceptarClick is pure virtual in this class. The lambda only calls it on a click, when the
    // derived object is complete, and never during this constructor.
    columna->addLayout(FilaAceptarCancelar(this, [this] { btnAceptarClick(); }));
    resize(600, 300);
    Terminar(this, nombre, "Operar con selecciones");
}

// Text and position are set together, so they describe the same row. With nothing selected in the
// list the operand keeps its previous value, or -1 if it never had one. Nothing here stops both
// operands from naming the same selection; btnAceptarClick receives them as chosen.
void DialogoOperarSelecciones::Insertar(int operando) {
    for (int i = 0; i < listBoxSel_->count(); ++i) {
        if (!listBoxSel_->item(i)->isSelected()) continue;
        editSel_[static_cast<std::size_t>(operando)]->setText(listBoxSel_->item(i)->text());
        posicion_[static_cast<std::size_t>(operando)] = i;
        return;
    }
}

// Intersection is the fall-through result, matching the button checked at the start.
OperacionSelecciones DialogoOperarSelecciones::Operacion() const {
    if (radioOpera_[0]->isChecked()) return OperacionSelecciones::Union;
    return radioOpera_[2]->isChecked() ? OperacionSelecciones::Diferencia : OperacionSelecciones::Interseccion;
}

DialogoBorrarSelecciones::DialogoBorrarSelecciones(QWidget* owner, const char* nombre,
                                                   const std::vector<std::string>& selecciones)
    : TDialogo(owner, QString::fromLatin1(nombre), kAyuda) {
    listBoxSel_ = ListaSelecciones(this, selecciones, true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(listBoxSel_, 1);
    columna->addLayout(FilaAceptarCancelar(this, [this] { btnAceptarClick(); }));
    resize(320, 300);
    Terminar(this, nombre, "Borrado selecciones");
}

// Walks the list from the end so that a caller can erase the positions one after another: with
// rows 1 and 3 selected it returns {3, 1}, and erasing 3 does not move row 1. The result is empty
// when nothing is selected.
std::vector<int> DialogoBorrarSelecciones::Elegidas() const {
    std::vector<int> elegidas;
    for (int i = listBoxSel_->count() - 1; i >= 0; --i)
        if (listBoxSel_->item(i)->isSelected()) elegidas.push_back(i);
    return elegidas;
}
