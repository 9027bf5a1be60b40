/*
 * Lets the user pick an X and a Y variable, the regression models, the treatment of missing values
 * and two output options, and passes them to regsim_. The widgets hold the choices while the user
 * works: Tomar copies them into regsim_ and Mostrar writes them back. Opening and accepting call
 * Tomar before and Mostrar after the work, while saving needs Tomar alone. The two variable boxes
 * are read-only and are filled from the list through Elegir, which keeps the same variable out of
 * both.
 */
#include "stats/ui/FRRegSim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "stats/CoPear.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaRegSim = 1007;

struct Casilla {
    const char* nombre;
    const char* texto;
};
// The order is shared with the arrays in Mostrar and Tomar, which pair box n with a field of
// regsim_ by position. A model added or moved here must be added or moved there too, and the loops
// that count to 6 adjusted.
constexpr Casilla kModelos[] = {{"Lineal", "Lineal"},           {"Cuadra", "Cuadrática"}, {"Cubic", "Cúbica"},
                                {"Expon", "Exponencial"},       {"Logar", "Logarítmica"}, {"Poten", "Potencial"}};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QCheckBox* NuevaCasilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLineEdit* Caja(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    // Keeps typed text out, so a name arrives from the variable list or from regsim_.
    e->setReadOnly(true);
    return e;
}

}  // namespace

TformRegSim::TformRegSim(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRegSim(), QStringLiteral("TformRegSim"), kAyudaRegSim,
                             {.bloquear = true, .ocupado = true}),
      listBoxVar_(ListaVariablesMarco("ListBoxVar", this, true)),
      var1_(Caja("Var1", this)),
      var2_(Caja("Var2", this)),
      modelos_{},
      eliminar_(new QRadioButton(QStringLiteral("Eliminar registro"), this)),
      sustituir_(new QRadioButton(QStringLiteral("Sustituir por la media"), this)),
      guardarPun_(NuevaCasilla("GuardarPun", "Guardar puntuaciones regresión", this)),
      mosGraf_(NuevaCasilla("MosGraf", "Mostrar gráfico/s", this)) {
    setWindowTitle(Q(Traducir(kCabeceraRegSim)));
    setModal(false);
    // The model check boxes are null until Montar creates them, so Mostrar, which dereferences
    // them, has to come later.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformRegSim::Montar() {
    QPushButton* botonX = controles::Boton("btnVarFil", ">", this);
    QPushButton* botonY = controles::Boton("SpeedButton1", ">", this);
    auto* cajas = new QGridLayout;
    auto* etiquetaX = new QLabel(QStringLiteral("Variable independiente (X)"), this);
    auto* etiquetaY = new QLabel(QStringLiteral("Variable dependiente (Y)"), this);
    cajas->addWidget(etiquetaX, 0, 1);
    cajas->addWidget(botonX, 1, 0);
    cajas->addWidget(var1_, 1, 1);
    cajas->addWidget(etiquetaY, 2, 1);
    cajas->addWidget(botonY, 3, 0);
    cajas->addWidget(var2_, 3, 1);
    QGroupBox* tipo = controles::Grupo("TipoRegresion", "Tipo regresión", this);
    auto* rejillaTipo = new QGridLayout(tipo);
    for (int n = 0; n < 6; ++n) {
        modelos_[n] = NuevaCasilla(kModelos[n].nombre, kModelos[n].texto, tipo);
        // Fills the grid by columns of three: n = 0, 1, 2 go down the first column, and n = 4, the
        // logarithmic model, lands in row 1, column 1.
        rejillaTipo->addWidget(modelos_[n], n % 3, n / 3);
    }
    QGroupBox* valores = controles::Grupo("Valores", "Valores Perdidos ( &&, - , Ndef)", this);
    auto* columnaValores = new QVBoxLayout(valores);
    eliminar_->setObjectName(QStringLiteral("Eliminar"));
    sustituir_->setObjectName(QStringLiteral("SustituirMedia"));
    // Adding both radio buttons to this group's layout makes them siblings in the group box, where
    // Qt allows one of them to be checked at a time.
    columnaValores->addWidget(eliminar_);
    columnaValores->addWidget(sustituir_);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(cajas);
    derecha->addWidget(tipo);
    derecha->addWidget(valores);
    derecha->addWidget(guardarPun_);
    derecha->addWidget(mosGraf_);
    derecha->addStretch(1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listBoxVar_, this), 1);
    listas->addLayout(derecha, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listBoxVar_, "btnGuaTab"));
    connect(botonX, &QPushButton::clicked, this, &TformRegSim::btnVarFilClick);
    connect(botonY, &QPushButton::clicked, this, &TformRegSim::SpeedButton1Click);
    // Placed after BarraInformacion, which has to have created the button for findChild to return
    // it. The candidates are asked directly because Mostrar, which fills the list, runs after
    // Montar.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(!CandidatasCoPear().empty());
    resize(640, 480);
}

void TformRegSim::Mostrar() {
    controles::LlenarListaVariables(listBoxVar_, CandidatasCoPear());
    var1_->setText(Q(regsim_.Var1));
    var2_->setText(Q(regsim_.Var2));
    const bool marcados[] = {regsim_.Lineal, regsim_.Cuadra, regsim_.Cubic,
                             regsim_.Expon,  regsim_.Logar,  regsim_.Poten};
    // Each box is set whether its flag is true or false, so marks left from an earlier state are
    // removed.
    for (int n = 0; n < 6; ++n) modelos_[n]->setChecked(marcados[n]);
    (regsim_.Valores == PerdidosRegresion::SustituirMedia ? sustituir_ : eliminar_)->setChecked(true);
    guardarPun_->setChecked(regsim_.GuardarPun);
    mosGraf_->setChecked(regsim_.MosGraf);
}

// The exact reverse of Mostrar for the boxes and options; a field added to one has to be added to
// the other, or opening and accepting would lose its value.
void TformRegSim::Tomar() {
    regsim_.Var1 = var1_->text().toStdString();
    regsim_.Var2 = var2_->text().toStdString();
    bool* marcados[] = {&regsim_.Lineal, &regsim_.Cuadra, &regsim_.Cubic,
                        &regsim_.Expon,  &regsim_.Logar,  &regsim_.Poten};
    for (int n = 0; n < 6; ++n) *marcados[n] = modelos_[n]->isChecked();
    // Whatever is not the mean option counts as removing the record, so the field gets a definite
    // value even if neither button were checked.
    regsim_.Valores = sustituir_->isChecked() ? PerdidosRegresion::SustituirMedia : PerdidosRegresion::EliminarRegistro;
    regsim_.GuardarPun = guardarPun_->isChecked();
    regsim_.MosGraf = mosGraf_->isChecked();
}

// Takes the first selected variable that is not in the other box and deselects it, so the next
// click moves on to the next one. With A and B selected, the X button takes A and the Y button
// then takes B. If the sole selected variable is already in the other box, or nothing is selected,
// the box keeps its text.
void TformRegSim::Elegir(QLineEdit* caja, const QLineEdit* otra) {
    for (int i = 0; i < listBoxVar_->count(); ++i) {
        QListWidgetItem* item = listBoxVar_->item(i);
        if (!item->isSelected() || item->text() == otra->text()) continue;
        caja->setText(item->text());
        item->setSelected(false);
        return;
    }
}

void TformRegSim::btnVarFilClick() { Elegir(var1_, var2_); }

void TformRegSim::SpeedButton1Click() { Elegir(var2_, var1_); }

// Clears the two variables and leaves models and options as they are; regsim_ learns of it at the
// next Tomar.
void TformRegSim::btnRestClick() {
    var1_->clear();
    var2_->clear();
}

bool TformRegSim::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = regsim_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformRegSim::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return regsim_.GuardarInformacion(fichero);
}

void TformRegSim::btnAceptarClick() {
    Tomar();
    // The original refresh action is copied into the new lambda before being replaced, so the
    // lambda calls the old action and not itself. GuardarPun is read when the refresh is
    // requested, and an empty action is skipped.
    AccionesAceptacion acciones = AccionesInterfaz();
    // The views change only when the scores were kept as variables.
    acciones.refrescar = [this, refrescar = acciones.refrescar](PasoAceptacion paso) {
        if (regsim_.GuardarPun && refrescar) refrescar(paso);
    };
    regsim_.Aceptar(acciones);
    // Shows the state regsim_ has after Aceptar, in case it differs from what Tomar collected.
    Mostrar();
}
