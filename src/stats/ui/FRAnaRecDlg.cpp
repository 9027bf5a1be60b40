/*
 * Lets the user move variables between two lists and hands the choice to analisis_. Mostrar copies
 * the analysis into the controls and Tomar copies the controls back; the lists and boxes change
 * without touching analisis_, so the methods that check, load, save or run call Tomar first.
 */
#include "stats/ui/FRAnaRecDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaRecuentosEspecial = 44;

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

TformAnaRecDlg::TformAnaRecDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRecuentosEspecial(), QStringLiteral("TformAnaRecDlg"),
                             kAyudaRecuentosEspecial, {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxAna_(ListaVariablesMarco("listboxAna", this, true)),
      checkAgr_(Casilla("CheckAgr", "Agregadas", this)),
      chkAlf_(Casilla("ChkAlf", "Utilizar separador de windows como separador de contenidos en alfanuméricas", this)),
      elector_(this, *listboxVar_, *listboxAna_, FormaElector::Mover) {
    // Montar sets up the layout and buttons, and Mostrar then fills the lists. elector_ is
    // declared last in the class, so both lists exist when it takes references to them.
    Montar();
    Mostrar();
    setWindowTitle(QString::fromStdString(Traducir("Recuentos de") + " ..."));
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformAnaRecDlg::Montar() {
    QPushButton* der = controles::Boton("btnDer", ">", this);
    QPushButton* izq = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(der, izq));
    listas->addWidget(EnmarcarControl("grpAnalizar", "Analizar", listboxAna_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(checkAgr_);
    columna->addWidget(chkAlf_);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(der, &QPushButton::clicked, this, &TformAnaRecDlg::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TformAnaRecDlg::btnIzqClick);
    resize(600, 480);
}

void TformAnaRecDlg::Mostrar() {
    std::vector<int> libres;
    // The left list gets the candidates not yet chosen: with candidates 1, 2, 3 and Variables
    // holding 2, it shows 1 and 3 while the right list shows 2.
    for (const int v : analisis_.Candidatas())
        if (std::find(analisis_.Variables.begin(), analisis_.Variables.end(), v) == analisis_.Variables.end())
            libres.push_back(v);
    controles::LlenarListaVariables(listboxVar_, libres);
    controles::LlenarListaVariables(listboxAna_, analisis_.Variables);
    checkAgr_->setChecked(analisis_.Agregadas);
    chkAlf_->setChecked(analisis_.Separador);
}

void TformAnaRecDlg::Tomar() {
    analisis_.Variables = elector_.Elegidas();
    analisis_.Agregadas = checkAgr_->isChecked();
    analisis_.Separador = chkAlf_->isChecked();
}

void TformAnaRecDlg::btnDerClick() {
    // Brings analisis_ up to date so that Caben judges against the list on screen. When it
    // refuses, nothing moves, not even part of the selection.
    Tomar();
    if (analisis_.Caben(listboxVar_->selectedItems().size())) elector_.Elegir();
}

void TformAnaRecDlg::btnIzqClick() { elector_.Devolver(); }

void TformAnaRecDlg::btnRestClick() {
    // Affects the lists alone; the two check boxes keep their state.
    elector_.DevolverTodas();
    listboxVar_->setFocus();
}

bool TformAnaRecDlg::AbrirInformacion(const std::string& fichero) {
    // Starts the read from what is on screen, so a setting the read leaves alone keeps the user's
    // value.
    Tomar();
    const bool leida = analisis_.AbrirInformacion(fichero);
    // Runs whether or not the read succeeded, so the controls match what analisis_ holds by then.
    Mostrar();
    return leida;
}

std::string TformAnaRecDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return analisis_.GuardarInformacion(fichero);
}

void TformAnaRecDlg::btnAceptarClick() {
    Tomar();
    analisis_.Aceptar(AccionesInterfaz());
}
