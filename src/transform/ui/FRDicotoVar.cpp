/*
 * Lets the user choose coded variables, the two values and two options for turning them into
 * yes/no variables. Here the engine's list dicotomia_.Variables is the master and listboxCol_ only
 * displays it: the arrow handlers edit that list and redraw. Tomar reads just the texts and the
 * check boxes, and Mostrar writes everything back. A handler that ends in Mostrar therefore calls
 * Tomar first, or text typed since the last call would be overwritten.
 */
#include "transform/ui/FRDicotoVar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaDicotoVar = 1058;

}  // namespace

// The candidates are filled in once, here, because choosing a variable does not take it out of
// listboxVar_; Mostrar has no need to refill it. ordenSeleccion_ works on that list, so it is
// built after it.
TformDicotoVar::TformDicotoVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDicotoVar(), QStringLiteral("TformDicotoVar"), kAyudaDicotoVar, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      editSi_(new QLineEdit(this)),
      editNo_(new QLineEdit(this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)),
      checknegar_(new QCheckBox(QStringLiteral("Negar el código Sí en el código No"), this)),
      ordenSeleccion_(*listboxVar_) {
    Montar();
    controles::LlenarListaVariables(listboxVar_, CandidatasDicotomizar());
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformDicotoVar"));
    TraducirFormulario(this);
}

void TformDicotoVar::Montar() {
    editSi_->setObjectName(QStringLiteral("EditSi"));
    editNo_->setObjectName(QStringLiteral("EditNo"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    checknegar_->setObjectName(QStringLiteral("Checknegar"));
    QPushButton* aDerecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* aIzquierda = controles::Boton("btnColVar", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QVBoxLayout* flechas = ColumnaFlechas(aDerecha, aIzquierda);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpDicotomizar", "Variables a dicotomizar", listboxCol_, this), 1);
    auto* valores = new QFormLayout;
    valores->addRow(controles::Etiqueta("Sí", this), editSi_);
    valores->addRow(controles::Etiqueta("No", this), editNo_);
    auto* opciones = new QHBoxLayout;
    opciones->addLayout(valores);
    opciones->addWidget(checkSustit_);
    opciones->addWidget(checknegar_);
    opciones->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    // Captured by value below: the lambdas run long after this local is gone.
    const PeticionInformacion peticion{};
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Uses the row with the focus, not the selected rows; without a current row nothing
        // happens.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(aDerecha, &QPushButton::clicked, this, &TformDicotoVar::btnVarColClick);
    connect(aIzquierda, &QPushButton::clicked, this, &TformDicotoVar::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TformDicotoVar::btnRestClick);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(720, 460);
}

void TformDicotoVar::Mostrar() {
    std::vector<int> elegidas;
    // A name with a negative index is skipped in the display only. dicotomia_.Variables keeps it,
    // since Tomar does not read the list back.
    for (const std::string& nombre : dicotomia_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    editSi_->setText(QString::fromStdString(dicotomia_.Si));
    editNo_->setText(QString::fromStdString(dicotomia_.No));
    checkSustit_->setChecked(dicotomia_.Sustituir);
    checknegar_->setChecked(dicotomia_.Negar);
}

void TformDicotoVar::Tomar() {
    // Outer blanks are dropped, so " 1 " is stored as "1" and a text of blanks alone as an empty
    // string.
    dicotomia_.Si = editSi_->text().trimmed().toStdString();
    dicotomia_.No = editNo_->text().trimmed().toStdString();
    dicotomia_.Sustituir = checkSustit_->isChecked();
    dicotomia_.Negar = checknegar_->isChecked();
}

void TformDicotoVar::btnVarColClick() {
    Tomar();
    // Follows the order of selection, not the order of the rows: picking the fifth row and then
    // the second adds the fifth variable first.
    for (const int indice : ordenSeleccion_.Indices()) dicotomia_.Anadir(VariablePorIndice(indice)->Objeto->Nombre());
    // Has to come after the loop, which still reads the recorded order.
    ordenSeleccion_.Limpiar();
    Mostrar();
}

void TformDicotoVar::btnColVarClick() {
    Tomar();
    // Matches by text, so the rows must show exactly the names held by the engine. std::erase
    // removes every equal name and does nothing when there is none.
    for (const std::string& nombre : controles::TextosSeleccionados(listboxCol_))
        std::erase(dicotomia_.Variables, nombre);
    Mostrar();
}

// Whatever Restablecer leaves untouched keeps the value on screen, because Tomar has stored it
// just before.
void TformDicotoVar::btnRestClick() {
    Tomar();
    dicotomia_.Restablecer();
    Mostrar();
}

bool TformDicotoVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = dicotomia_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

// Writes what the controls show at this moment, without needing an accept first.
std::string TformDicotoVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return dicotomia_.GuardarInformacion(fichero);
}

void TformDicotoVar::btnAceptarClick() {
    Tomar();
    AccionesAceptacion interfaz = AccionesInterfaz();
    dicotomia_.Aceptar(interfaz);
    // The accept works on dicotomia_ and may leave Sustituir different from the box, so the box is
    // set again from the engine. The other controls are not refreshed.
    checkSustit_->setChecked(dicotomia_.Sustituir);
}
