/*
 * Fills up to three boxes with variables picked from one list and passes them, with the choice of
 * tails, to anova_. The boxes hold the variables as text: Elegir writes them, Tomar copies them
 * into anova_ and Mostrar puts them back. Reset, load, save and accept start with Tomar, so they
 * work on what is on screen.
 */
#include "stats/ui/FRAnova.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "stats/ui/ControlesAnalisis.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaAnova = 47;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TformAnovaDlg::TformAnovaDlg(QWidget* owner, int tipo)
    : TDialogoTransformacion(owner, DescriptorAnova(tipo), QStringLiteral("TformAnovaDlg"), kAyudaAnova,
                             {.bloquear = true}),
      anova_(tipo),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      orden_(std::make_unique<TOrdenSeleccion>(*listboxVar_)),
      edits_{},
      botones_{},
      etiquetas_{},
      unilateral_(new QRadioButton(QStringLiteral("Unilateral"), this)),
      bilateral_(new QRadioButton(QStringLiteral("Bilateral"), this)) {
    // listboxVar_ is declared before orden_ in the class, so the list exists when the selection
    // order starts to follow it.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
    // Set after TraducirFormulario with a title that is already translated.
    setWindowTitle(Q(Traducir(TituloAnova(anova_.Tipo()))));
}

// Defined here because unique_ptr needs the complete TOrdenSeleccion to delete it. orden_ goes
// before its list, since members are destroyed before the QWidget base deletes the child widgets.
TformAnovaDlg::~TformAnovaDlg() = default;

void TformAnovaDlg::Montar() {
    const bool dos = anova_.Tipo() == 6;
    const char* titulos[] = {"Variable a contrastar", dos ? "Variable independiente 1" : "Variables independientes",
                             "Variable independiente 2"};
    const char* nombresEdit[] = {"Edit1", "Edit2", "Edit3"};
    const char* nombresBoton[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
    const char* nombresEtiqueta[] = {"Label1", "Label2", "Label3"};
    auto* cajas = new QVBoxLayout;
    for (int n = 0; n < 3; ++n) {
        etiquetas_[n] = controles::Etiqueta(titulos[n], this);
        etiquetas_[n]->setObjectName(QString::fromLatin1(nombresEtiqueta[n]));
        edits_[n] = new QLineEdit(this);
        edits_[n]->setObjectName(QString::fromLatin1(nombresEdit[n]));
        // Read-only, so the user can change a box through its button but cannot type a name into
        // it.
        edits_[n]->setReadOnly(true);
        botones_[n] = controles::Boton(nombresBoton[n], ">", this);
        auto* linea = new QHBoxLayout;
        linea->addWidget(botones_[n]);
        linea->addWidget(edits_[n], 1);
        cajas->addWidget(etiquetas_[n]);
        cajas->addLayout(linea);
        // The three boxes are always built and the third is hidden unless there are two factors:
        // kind 5 with n = 2 gives false, kind 6 gives true. Tomar and Mostrar can therefore use
        // all three without a test.
        const bool visible = dos || n < 2;
        for (QWidget* w : {static_cast<QWidget*>(etiquetas_[n]), static_cast<QWidget*>(edits_[n]),
                           static_cast<QWidget*>(botones_[n])})
            w->setVisible(visible);
    }
    connect(botones_[0], &QPushButton::clicked, this, &TformAnovaDlg::SpeedButton1Click);
    connect(botones_[1], &QPushButton::clicked, this, &TformAnovaDlg::SpeedButton2Click);
    connect(botones_[2], &QPushButton::clicked, this, &TformAnovaDlg::SpeedButton3Click);
    QGroupBox* tipoProb = GrupoTipoProb(this, unilateral_, bilateral_);
    cajas->addStretch(1);
    cajas->addWidget(tipoProb);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(cajas, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    resize(600, 420);
}

void TformAnovaDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasAnova());
    // Forgets the earlier order, so a variable picked before the refill cannot end up in a box
    // afterwards.
    orden_->Limpiar();
    edits_[0]->setText(Q(anova_.Var1));
    edits_[1]->setText(Q(anova_.Var2));
    edits_[2]->setText(Q(anova_.Var3));
    (anova_.Bilateral ? bilateral_ : unilateral_)->setChecked(true);
}

void TformAnovaDlg::Tomar() {
    anova_.Var1 = edits_[0]->text().toStdString();
    anova_.Var2 = edits_[1]->text().toStdString();
    anova_.Var3 = edits_[2]->text().toStdString();
    anova_.Bilateral = bilateral_->isChecked();
}

void TformAnovaDlg::Elegir(int n) {
    // With nothing selected the box keeps its text.
    if (orden_->Indices().empty()) return;
    // First means first in order of selection, not the highest row: selecting variable 7 and then
    // 2 gives 7. The value is a variable number, so the row is found by comparing Qt::UserRole.
    const int primera = orden_->Indices().front();
    for (int i = 0; i < listboxVar_->count(); ++i) {
        QListWidgetItem* item = listboxVar_->item(i);
        if (item->data(Qt::UserRole).toInt() != primera) continue;
        edits_[n]->setText(item->text());
        // Deselecting it leaves the other selected variables for the next button. The variable
        // itself stays in the list.
        item->setSelected(false);
        return;
    }
}

void TformAnovaDlg::btnRestClick() {
    Tomar();
    anova_.Restablecer();
    Mostrar();
}

bool TformAnovaDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = anova_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformAnovaDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return anova_.GuardarInformacion(fichero);
}

void TformAnovaDlg::btnAceptarClick() {
    Tomar();
    AccionesAceptacion acciones = AccionesInterfaz();
    // The capture copies the earlier action before the assignment replaces it; calling
    // acciones.ocultar from inside would make the new action call itself. The owner window is
    // dealt with first, then the earlier action runs.
    acciones.ocultar = [this, ocultar = acciones.ocultar] {
        RestaurarVentanaActiva(parentWidget());
        ocultar();
    };
    anova_.Aceptar(acciones);
}
