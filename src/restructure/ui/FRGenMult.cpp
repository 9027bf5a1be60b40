/*
 * Runs the dialog that gathers an ordered list of variables and the values to group, and hands
 * them to the engine to create a new variable. The request lives in gen_.Peticion: Tomar fills it
 * from the widgets, and Mostrar puts the variables, values, name and replace option back on
 * screen. Reset and opening settings run Tomar, the engine call and Mostrar, while saving and
 * accepting need only Tomar first. The arrows act on the two lists through elector_, and the
 * request learns of those moves at the next Tomar.
 */
#include "restructure/ui/FRGenMult.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

constexpr int kAyudaGenMult = 27;
constexpr int kMaxNombre = 20;

}  // namespace

// The elector takes both lists by reference, so it must stay declared after them in the class.
TformGenMult::TformGenMult(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorGenMult(), QStringLiteral("TformGenMult"), kAyudaGenMult, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      valAgrEdit_(new QLineEdit(this)),
      varCreEdit_(new QLineEdit(this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)),
      checkNomCod_(new QCheckBox(QStringLiteral("Nombres de los códigos = textos extras de la variable"), this)),
      checkNomCod2_(new QCheckBox(QStringLiteral("Nombres de los códigos = nombre del código en la variable"), this)),
      elector_(this, *listboxVar_, *listboxCol_) {
    // Montar gives the default size and Mostrar the first contents. The stored geometry comes
    // after Montar so that its resize does not undo it.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformGenMult::Montar() {
    valAgrEdit_->setObjectName(QStringLiteral("ValAgrEdit"));
    varCreEdit_->setObjectName(QStringLiteral("VarCreEdit"));
    // The limit also cuts text set from code, so a name read back by Tomar has at most 20
    // characters.
    varCreEdit_->setMaxLength(kMaxNombre);
    MayusculasAlTeclear(*varCreEdit_);
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    checkNomCod_->setObjectName(QStringLiteral("CheckNomCod"));
    checkNomCod2_->setObjectName(QStringLiteral("CheckNomCod2"));
    QGroupBox* datos = controles::Grupo("grpDatos", "Variable a crear", this);
    auto* campos = new QVBoxLayout(datos);
    campos->addWidget(controles::Etiqueta("Valor/es a agrupar", datos));
    campos->addWidget(valAgrEdit_);
    campos->addWidget(controles::Etiqueta("Variable a crear", datos));
    campos->addWidget(varCreEdit_);
    campos->addWidget(checkSustit_);
    campos->addWidget(checkNomCod_);
    campos->addWidget(checkNomCod2_);
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpVarCol", "Variables a agrupar", listboxCol_, this), 1);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(datos);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(derecha, &QPushButton::clicked, this, &TformGenMult::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformGenMult::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TformGenMult::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // With no current row there is nothing to show and the click is ignored. Otherwise the
        // item's UserRole data gives the variable index, passed as a list of one.
        if (QListWidgetItem* item = listboxVar_->currentItem()) btnEnsProClick({item->data(Qt::UserRole).toInt()});
    });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    connect(valAgrEdit_, &QLineEdit::textChanged, this, &TformGenMult::ValoresCambiados);
    // Marking one label option clears the other, so at most one is on. Clearing fires
    // toggled(false), which does nothing, so the two handlers cannot call each other in a loop.
    // Both may be off, and Tomar then picks Nombres.
    connect(checkNomCod_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada) checkNomCod2_->setChecked(false);
    });
    connect(checkNomCod2_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada) checkNomCod_->setChecked(false);
    });
    // Changing a window flag hides a widget that is already visible, so this belongs here, before
    // the dialog is first shown.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(620, 560);
}

void TformGenMult::ValoresCambiados() {
    const QString t = valAgrEdit_->text();
    // A ";" or a "_" in the text hides the option: "5" shows it, "1;3" and "1_4" hide it, and an
    // empty field shows it too. Hiding leaves the check mark as it was, so Tomar has to test for
    // it.
    checkNomCod2_->setVisible(!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('_')));
}

void TformGenMult::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxCol_, CandidatasGenMult(), gen_.Peticion.agrupadas);
    valAgrEdit_->setText(QString::fromStdString(gen_.Peticion.valores));
    varCreEdit_->setText(QString::fromStdString(gen_.Peticion.destino));
    checkSustit_->setChecked(gen_.Peticion.sustituir);
    // Called directly because textChanged is not sent when setText puts in the text already there,
    // as happens with an empty field that stays empty.
    ValoresCambiados();
}

void TformGenMult::Tomar() {
    TPeticionGenMult& p = gen_.Peticion;
    // The list is rebuilt from nothing at each call, otherwise repeated calls would add the same
    // variables again. Indices from the elector become names, in the elector's order, and each
    // index must belong to a variable of the current study.
    p.agrupadas.clear();
    for (const int i : elector_.Elegidas()) p.agrupadas.push_back(VariablePorIndice(i)->Objeto->Nombre());
    p.valores = valAgrEdit_->text().toStdString();
    p.destino = varCreEdit_->text().toStdString();
    p.sustituir = checkSustit_->isChecked();
    // A marked but hidden second option does not count: with it marked, "5" gives TextoCodigo, and
    // changing the text to "5;6" gives Nombres. The test uses isHidden and not isVisible, because
    // isVisible is also false while the dialog itself is not on screen.
    p.etiquetas = checkNomCod_->isChecked()                              ? EtiquetasGenMult::TextosVariables
                  : checkNomCod2_->isChecked() && !checkNomCod2_->isHidden() ? EtiquetasGenMult::TextoCodigo
                                                                             : EtiquetasGenMult::Nombres;
}

void TformGenMult::btnDerClick() { elector_.Elegir(); }

void TformGenMult::btnIzqClick() { elector_.Devolver(); }

void TformGenMult::btnRestClick() {
    // The engine resets a request that already matches the screen, and Mostrar then shows what it
    // left.
    Tomar();
    gen_.Restablecer();
    Mostrar();
}

bool TformGenMult::AbrirInformacion(const std::string& fichero) {
    Tomar();
    // The screen is redrawn whether or not the settings could be read, so it follows whatever the
    // request holds after the call.
    const bool leida = gen_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformGenMult::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return gen_.GuardarInformacion(fichero);
}

void TformGenMult::btnAceptarClick() {
    Tomar();
    gen_.Aceptar(AccionesInterfaz());
}
