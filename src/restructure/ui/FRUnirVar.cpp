/*
 * Runs the dialog that joins several variables into one destination variable. The settings live in
 * unir_, and the controls are a view of them that Mostrar fills and Tomar reads back. Reset, open,
 * save and accept call Tomar first so that unir_ holds what is on screen, and the first two call
 * Mostrar afterwards. The arrows go through elector_, which works on the two lists directly, so
 * unir_ learns of a move only at the next Tomar.
 */
#include "restructure/ui/FRUnirVar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaUnirVar = 19;
constexpr int kMaxNombre = 20;

}  // namespace

// elector_ is built on both lists, so they must exist before it. Members are initialised in the
// order the header declares them, whatever the order written here, so elector_ has to stay
// declared after the lists.
TFormUnirVar::TFormUnirVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorUnirVar(), QStringLiteral("TFormUnirVar"), kAyudaUnirVar,
                             {.bloquear = true, .ocupado = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarUnir_(ListaVariablesMarco("listboxVarUnir", this, true)),
      editVarDes_(new QLineEdit(this)),
      editVarText_(new QLineEdit(this)),
      checkCod_(new QCheckBox(QStringLiteral("Comprobar códigos"), this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)),
      labelVarDes_(controles::Etiqueta("La variable destino será múltiple.", this)),
      elector_(this, *listboxVar_, *listboxVarUnir_) {
    // Restablecer gives unir_ its starting values before they are shown, and Montar has to run
    // before Mostrar because Mostrar looks up a radio button in tipos_, which is empty until
    // Montar fills it.
    unir_.Restablecer();
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormUnirVar::Montar() {
    editVarDes_->setObjectName(QStringLiteral("editVarDes"));
    // The limit holds for setText as well as for typing: a 25-character Destino would show only
    // its first 20 characters, and the next Tomar would store that shortened name.
    editVarDes_->setMaxLength(kMaxNombre);
    MayusculasAlTeclear(*editVarDes_);
    editVarText_->setObjectName(QStringLiteral("EditVarText"));
    checkCod_->setObjectName(QStringLiteral("CheckCod"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    labelVarDes_->setObjectName(QStringLiteral("labelVarDes"));
    QGroupBox* panelTipUni = controles::Grupo("panelTipUni", "Tipo de unión", this);
    auto* columnaTipos = new QVBoxLayout(panelTipUni);
    for (const std::string& etiqueta : EtiquetasTipoUnirVar()) {
        // The position in tipos_ is the numeric value of the TipoUnion it stands for, so the
        // labels must come in the enum's order. Sharing panelTipUni as parent makes the buttons
        // exclude one another.
        tipos_.push_back(new QRadioButton(QString::fromStdString(etiqueta), panelTipUni));
        columnaTipos->addWidget(tipos_.back());
    }
    QGroupBox* destino = controles::Grupo("grpVarDes", "Variable destino", this);
    auto* campos = new QVBoxLayout(destino);
    campos->addWidget(controles::Etiqueta("Nombre", destino));
    campos->addWidget(editVarDes_);
    campos->addWidget(controles::Etiqueta("Texto Extra", destino));
    campos->addWidget(editVarText_);
    campos->addWidget(labelVarDes_);
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(panelTipUni);
    opciones->addWidget(checkCod_);
    opciones->addWidget(checkSustit_);
    opciones->addStretch();
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpVarUnir", "Variables a unir", listboxVarUnir_, this), 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(destino, 1);
    abajo->addLayout(opciones, 1);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* seleccionar = BotonDialogo("Seleccionar datos", "btnSelDat", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(abajo);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, seleccionar, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(derecha, &QPushButton::clicked, this, &TFormUnirVar::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormUnirVar::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormUnirVar::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Each item carries its variable's index under Qt::UserRole. With no current item the
        // click does nothing.
        if (QListWidgetItem* item = listboxVar_->currentItem()) btnEnsProClick({item->data(Qt::UserRole).toInt()});
    });
    connect(seleccionar, &QPushButton::clicked, this,
            [this] { btnSelDatClick(Traducir("No hay registros de datos activos")); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(620, 520);
}

// Splits the variables between the two lists. The right one keeps the order of Fuentes, and a name
// that no longer yields an index is left out. With Fuentes at indices 5 and 2 and candidates 2, 3
// and 5, the right list gets 5, 2 and the left one gets 3.
void TFormUnirVar::Mostrar() {
    std::vector<int> elegidas;
    std::vector<int> libres;
    for (const std::string& nombre : unir_.Fuentes)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    for (const int i : CandidatasUnirVar())
        if (std::find(elegidas.begin(), elegidas.end(), i) == elegidas.end()) libres.push_back(i);
    controles::LlenarListaVariables(listboxVar_, libres);
    controles::LlenarListaVariables(listboxVarUnir_, elegidas);
    editVarDes_->setText(QString::fromStdString(unir_.Destino));
    editVarText_->setText(QString::fromStdString(unir_.TextoExtra));
    Tipo(unir_.Tipo)->setChecked(true);
    checkCod_->setChecked(unir_.ComprobarCodigos);
    checkSustit_->setChecked(unir_.Sustituir);
}

// Rebuilds Fuentes from the chosen list, so a source that Mostrar could not find is gone from the
// settings after this call.
void TFormUnirVar::Tomar() {
    unir_.Fuentes.clear();
    for (const int i : elector_.Elegidas()) unir_.Fuentes.push_back(VariablePorIndice(i)->Objeto->Nombre());
    unir_.Destino = editVarDes_->text().toStdString();
    unir_.TextoExtra = editVarText_->text().toStdString();
    // The checked button's position becomes the kind; if none were checked, the previous kind
    // would stay.
    for (std::size_t k = 0; k < tipos_.size(); ++k)
        if (tipos_[k]->isChecked()) unir_.Tipo = static_cast<TipoUnion>(k);
    unir_.ComprobarCodigos = checkCod_->isChecked();
    unir_.Sustituir = checkSustit_->isChecked();
}

void TFormUnirVar::btnDerClick() { elector_.Elegir(); }

void TFormUnirVar::btnIzqClick() { elector_.Devolver(); }

// The controls are read first so that any setting Restablecer leaves alone keeps what is on screen
// instead of an older value.
void TFormUnirVar::btnRestClick() {
    Tomar();
    unir_.Restablecer();
    Mostrar();
}

// Mostrar runs whether or not the file could be read, so the controls match unir_ in both cases;
// the caller learns the outcome from the result.
bool TFormUnirVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = unir_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormUnirVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return unir_.GuardarInformacion(fichero);
}

void TFormUnirVar::btnAceptarClick() {
    Tomar();
    // CerrarTrasFallo is asked only after Aceptar has returned false. When it answers no, the
    // dialog stays open with the user's entries.
    if (!unir_.Aceptar(AccionesInterfaz()) && unir_.CerrarTrasFallo()) reject();
}
