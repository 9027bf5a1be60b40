/*
 * Adds the choice of residual kind to the crossing dialog. The lists come from the base class,
 * which is given analisis_.Definicion, so saving and accepting copy just the checked kind into
 * analisis_ first.
 */
#include "stats/ui/FRAnaResDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 50;

}  // namespace

TformAnaResDlg::TformAnaResDlg(QWidget* owner)
    : TDialogoCruce(owner, "TformAnaResDlg", kTituloAnalisisResiduos, kAyuda, analisis_.Definicion, Repeticion::Basica),
      tipoRes_(new QButtonGroup(this)) {
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de residuos"), this);
    grupo->setObjectName(QStringLiteral("TipoRes"));
    auto* fila = new QHBoxLayout(grupo);
    const char* kTipos[] = {"No normalizados", "Normalizados", "Normalizados corregidos"};
    // The index becomes the button's id and is later cast to TipoResiduo, so the order of kTipos
    // must follow the enum's values.
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kTipos[i]), grupo);
        tipoRes_->addButton(radio, i);
        fila->addWidget(radio);
    }
    // One button is checked from the start and the group is exclusive, so checkedId does not give
    // the -1 that means no choice.
    tipoRes_->button(static_cast<int>(TipoResiduo::Corregidos))->setChecked(true);
    Cuerpo()->addWidget(grupo);
    TraducirFormulario(this);
}

int TformAnaResDlg::TipoRes() const { return tipoRes_->checkedId(); }

bool TformAnaResDlg::AbrirInformacion(const std::string& fichero) {
    const bool leida = analisis_.AbrirInformacion(fichero);
    MostrarListas();
    tipoRes_->button(static_cast<int>(analisis_.Tipo))->setChecked(true);
    return leida;
}

std::string TformAnaResDlg::GuardarInformacion(const std::string& fichero) {
    analisis_.Tipo = static_cast<TipoResiduo>(TipoRes());
    return analisis_.GuardarInformacion(fichero);
}

void TformAnaResDlg::GuardarFichero(const std::string& fichero) { GuardarInformacion(fichero); }

void TformAnaResDlg::btnAceptarClick() {
    analisis_.Tipo = static_cast<TipoResiduo>(TipoRes());
    analisis_.Aceptar(AccionesInterfaz());
}
