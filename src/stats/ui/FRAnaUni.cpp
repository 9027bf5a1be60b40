/*
 * Runs one dialog for two analyses, told apart by the kind given to the constructor, which sets
 * the title, the help page and the descriptor. Variables move between the lists through elector_,
 * and Tomar must copy the analysed list into analisis_ before the analysis is checked, read, saved
 * or run. Mostrar does the reverse and refills both lists.
 */
#include "stats/ui/FRAnaUni.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// A free function of the kind, because the base class needs the help number before analisis_ is
// built. Kind 1 gives 46, any other 1006.
int AyudaUnivariado(int tipo) { return tipo == 1 ? 46 : 1006; }

}  // namespace

TformAnaUni::TformAnaUni(QWidget* owner, int tipo)
    : TDialogoTransformacion(owner, DescriptorAnalisisUnivariado(tipo), QStringLiteral("TformAnaUni"),
                             AyudaUnivariado(tipo), {.bloquear = true}),
      analisis_(tipo),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxAna_(ListaVariablesMarco("listboxAna", this, true)),
      elector_(this, *listboxVar_, *listboxAna_, FormaElector::Mover) {
    Montar();
    Mostrar();
    // Needs analisis_ built, as the title depends on its kind.
    FormShow();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformAnaUni::Montar() {
    QPushButton* der = controles::Boton("btnDer", ">", this);
    QPushButton* izq = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(der, izq));
    listas->addWidget(EnmarcarControl("grpAnalizar", "Analizar", listboxAna_, this), 1);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaUnivariadoClick(); });
    connect(der, &QPushButton::clicked, this, &TformAnaUni::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TformAnaUni::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TformAnaUni::btnRestClick);
    // Works on the selection of the left list alone, so variables already moved to "Analizar" are
    // not passed. Each item carries its variable number in Qt::UserRole, which is what the handler
    // gets, not the row.
    connect(propiedades, &QPushButton::clicked, this, [this] {
        std::vector<int> elegidas;
        for (QListWidgetItem* item : listboxVar_->selectedItems()) elegidas.push_back(item->data(Qt::UserRole).toInt());
        btnEnsProClick(elegidas);
    });
    // The base class handler is given the action to run with a file name. The lambda drops the
    // text that GuardarInformacion returns.
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    resize(560, 440);
}

void TformAnaUni::FormShow() {
    setWindowTitle(QString::fromStdString(Traducir(analisis_.Tipo() == 1 ? "Descriptivos de ..." : "Recuentos de ...")));
}

void TformAnaUni::Mostrar() {
    std::vector<int> libres;
    // Leaves out what is already chosen, so a variable does not appear in both lists: candidates
    // 4, 5, 6 with 5 chosen leave 4 and 6 on the left.
    for (const int v : analisis_.Candidatas())
        if (std::find(analisis_.Variables.begin(), analisis_.Variables.end(), v) == analisis_.Variables.end())
            libres.push_back(v);
    controles::LlenarListaVariables(listboxVar_, libres);
    controles::LlenarListaVariables(listboxAna_, analisis_.Variables);
}

void TformAnaUni::Tomar() { analisis_.Variables = elector_.Elegidas(); }

void TformAnaUni::btnDerClick() {
    // Caben works on analisis_, which does not follow the lists by itself. If the selection does
    // not fit, none of it moves.
    Tomar();
    if (analisis_.Caben(listboxVar_->selectedItems().size())) elector_.Elegir();
}

void TformAnaUni::btnIzqClick() { elector_.Devolver(); }

void TformAnaUni::btnRestClick() { elector_.DevolverTodas(); }

void TformAnaUni::btnAyudaUnivariadoClick() { MostrarAyuda(AyudaUnivariado(analisis_.Tipo())); }

bool TformAnaUni::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = analisis_.AbrirInformacion(fichero);
    // Lists and title are shown again even after a failed read, so the dialog never lags behind
    // analisis_.
    Mostrar();
    FormShow();
    return leida;
}

std::string TformAnaUni::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return analisis_.GuardarInformacion(fichero);
}

void TformAnaUni::btnAceptarClick() {
    Tomar();
    analisis_.Aceptar(AccionesInterfaz());
}
