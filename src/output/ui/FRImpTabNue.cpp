/*
 * Turns an EleccionImpresion into widgets and back. Cargar fills the controls from a choice and
 * keeps a copy of it, FijarPruebas changes the test settings in that copy, and Eleccion combines
 * the copy with the current state of the controls. The test settings have no control here: the
 * button emits MarcasPedidas, and the receiver hands its answer back through FijarPruebas.
 */
#include "output/ui/FRImpTabNue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

namespace {

// A check box's object name and its visible label.
struct Caja {
    const char* nombre;
    const char* texto;
};

// The position in this table is the CasillaImpresion value used to index casillas_ and
// EleccionImpresion::casillas, so reordering rows without the enumeration would put labels on the
// wrong figures.
constexpr Caja kCajas[kNumCasillas] = {
    {"CheckFrec", "Frecuencias"},
    {"CheckPorVer", "% Verticales"},
    {"CheckVerChi2", "% Verticales con X²"},
    {"CheckPorHor", "% Horizontales"},
    {"CheckPorTot", "% Totales"},
    {"CheckFrecEsp", "Frecuencias esperadas"},
    {"CheckJhi2", "X²"},
    {"CheckRes", "Residuos"},
    {"CheckResNor", "Residuos normalizados"},
    {"CheckResCor", "Residuos normalizados corregidos"},
};

}  // namespace

TFormImpTabNue::TFormImpTabNue(QWidget* owner, const QString& nombreTabla)
    : QDialog(owner), nombre_(new QLabel(nombreTabla, this)),
      combinados_(new QRadioButton(QStringLiteral("Combinados"))), separados_(new QRadioButton(QStringLiteral("Separados"))),
      todas_(new QCheckBox(QStringLiteral("Aplicar a todas del mismo tipo"), this)),
      marcas_(new QPushButton(QStringLiteral("&Pruebas sign. % verticales"), this)) {
    setObjectName(QStringLiteral("FormImpTabNue"));
    setWindowTitle(QStringLiteral("Imprimir tabulación"));
    nombre_->setObjectName(QStringLiteral("LNomTabla"));
    nombre_->setProperty("sinTraducir", true);
    auto* figuras = new QGridLayout;
    for (int i = 0; i < kNumCasillas; ++i) {
        casillas_[i] = new QCheckBox(QString::fromUtf8(kCajas[i].texto), this);
        casillas_[i]->setObjectName(QString::fromUtf8(kCajas[i].nombre));
        // Fills downwards in columns of five: entry 7, "Residuos", goes to row 7 % 5 = 2, column 7
        // / 5 = 1.
        figuras->addWidget(casillas_[i], i % 5, i / 5);
    }
    casillas_[kCasFrec]->setChecked(true);
    auto* radio = new QGroupBox(this);
    radio->setObjectName(QStringLiteral("RadioComb"));
    auto* radios = new QHBoxLayout(radio);
    // The layout makes the group box the parent of both radio buttons, which makes them exclusive:
    // checking one unchecks the other, so Cargar only checks the one it wants.
    radios->addWidget(combinados_);
    radios->addWidget(separados_);
    combinados_->setChecked(true);
    todas_->setObjectName(QStringLiteral("CheckTodas"));
    marcas_->setObjectName(QStringLiteral("btnMarcas"));
    marcas_->setToolTip(QStringLiteral("Pruebas de significación"));
    // clicked comes from the user and not from setChecked, which is why the constructor and Cargar
    // call ActualizarMarcas themselves.
    connect(casillas_[kCasPorVer], &QCheckBox::clicked, this, &TFormImpTabNue::ActualizarMarcas);
    connect(casillas_[kCasVerChi2], &QCheckBox::clicked, this, &TFormImpTabNue::ActualizarMarcas);
    connect(marcas_, &QPushButton::clicked, this, &TFormImpTabNue::MarcasPedidas);
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addWidget(marcas_);
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(nombre_);
    columna->addLayout(figuras);
    columna->addWidget(radio);
    columna->addWidget(todas_);
    columna->addLayout(botones);
    // Vertical percentages start unchecked, so the tests button starts disabled.
    ActualizarMarcas();
    TraducirFormulario(this);
}

void TFormImpTabNue::ActualizarMarcas() { marcas_->setEnabled(casillas_[kCasPorVer]->isChecked()); }

void TFormImpTabNue::Cargar(const EleccionImpresion& e) {
    for (int i = 0; i < kNumCasillas; ++i) casillas_[i]->setChecked(e.casillas[i]);
    (e.combinados ? combinados_ : separados_)->setChecked(true);
    todas_->setChecked(e.aplicarATodas);
    // Keeps the whole choice, including the fields no control shows, so that Eleccion can return
    // them unchanged.
    pruebas_ = e;
    ActualizarMarcas();
}

// Touches only the four test fields; a later Cargar overwrites them.
void TFormImpTabNue::FijarPruebas(bool pruebaT, bool indicadorJhi, int reserva, bool ambitoVariable) {
    pruebas_.pruebaT = pruebaT;
    pruebas_.indicadorJhi = indicadorJhi;
    pruebas_.reservaPrueba = reserva;
    pruebas_.ambitoVariable = ambitoVariable;
}

EleccionImpresion TFormImpTabNue::Eleccion() const {
    // Starts from the stored copy and overwrites what the controls show. The check box, combined
    // and apply-to-all values inside pruebas_ can be out of date, so read the choice through here.
    EleccionImpresion e = pruebas_;
    for (int i = 0; i < kNumCasillas; ++i) e.casillas[i] = casillas_[i]->isChecked();
    e.combinados = combinados_->isChecked();
    e.aplicarATodas = todas_->isChecked();
    return e;
}
