/*
 * Collects the sources, method and options for dividing multiple variables and hands them to the
 * engine object division_. Tomar reads the screen into division_ and Mostrar paints it back, so
 * the method and reset handlers call one before their change and the other after it. Accepting
 * passes the collected settings to the engine together with the dialog's interface actions.
 */
#include "restructure/ui/FRDivMult.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "restructure/DivisionComun.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaDivMult = 28;

}  // namespace

TFormDivMult::TFormDivMult(QWidget* owner)
    : TDialogoDivision(owner, DescriptorDivMult(), QStringLiteral("TFormDivMult"), kAyudaDivMult,
                       "Variables a dividir"),
      checkNomVar_(new QCheckBox(QStringLiteral("Nombre de variables nuevas a partir del nombre de los códigos"), this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)),
      checkSusCod_(new QCheckBox(QStringLiteral("Sustituir los registros por\nlos nombres de los códigos"), this)) {
    checkNomVar_->setObjectName(QStringLiteral("CheckNomVar"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    checkSusCod_->setObjectName(QStringLiteral("CheckSusCod"));
    QGroupBox* grupo = controles::Grupo("RadioMet", "Método", this);
    auto* capa = new QVBoxLayout(grupo);
    const char* textos[] = {"Por los valores", "Por los valores de los códigos"};
    for (int i = 0; i < 2; ++i) {
        metodos_[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
        metodos_[i]->setObjectName(QStringLiteral("RadioMet%1").arg(i));
        capa->addWidget(metodos_[i]);
        // The loop index doubles as the enum value, and RadioMet casts the other way to find the
        // button. The order of textos must therefore match MetodoDivision.
        const auto metodo = static_cast<MetodoDivision>(i);
        connect(metodos_[i], &QRadioButton::clicked, this, [this, metodo] { RadioMetClick(metodo); });
    }
    capa->addWidget(checkNomVar_);
    auto* checks = new QVBoxLayout;
    checks->addWidget(checkSustit_);
    checks->addWidget(checkSusCod_);
    checks->addStretch();
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(grupo, 1);
    opciones->addLayout(checks, 1);
    Montar(opciones, VariablesMultiples());
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormDivMult::Mostrar() {
    MostrarElegidas(division_.Fuentes);
    RadioMet(division_.Metodo)->setChecked(true);
    checkNomVar_->setVisible(division_.Metodo == MetodoDivision::PorCodigos);
    checkNomVar_->setChecked(division_.NomVar);
    checkSustit_->setChecked(division_.Sustit);
    checkSusCod_->setChecked(division_.SusCod);
}

// NomVar is read even while its box is hidden, so the mark survives a change of method unless the
// engine alters it.
void TFormDivMult::Tomar() {
    division_.Fuentes = Elegidas();
    division_.Metodo = RadioMet(MetodoDivision::PorCodigos)->isChecked() ? MetodoDivision::PorCodigos
                                                                          : MetodoDivision::PorValores;
    division_.NomVar = checkNomVar_->isChecked();
    division_.Sustit = checkSustit_->isChecked();
    division_.SusCod = checkSusCod_->isChecked();
}

// The clicked button is already checked, so Tomar stores the new method before ElegirMetodo runs;
// Mostrar then shows or hides the code-name box.
void TFormDivMult::RadioMetClick(MetodoDivision metodo) {
    Tomar();
    division_.ElegirMetodo(metodo);
    Mostrar();
}

void TFormDivMult::btnRestClick() {
    Tomar();
    division_.Restablecer();
    Mostrar();
}

void TFormDivMult::btnAceptarClick() {
    Tomar();
    division_.Aceptar(AccionesInterfaz());
    // Sustit is copied back because the engine may have changed it during the accept.
    checkSustit_->setChecked(division_.Sustit);
}
