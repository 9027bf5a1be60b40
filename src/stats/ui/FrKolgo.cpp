#include "stats/ui/FrKolgo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/Traductor.h"
#include "stats/Kolgo.h"
#include "stats/SalidaEstadisticos.h"
#include "variables/ui/ControlesDialogo.h"

TFormKolgo::TFormKolgo(QWidget* owner)
    : TDialogoFrecuencias(owner, QStringLiteral("TFormKolgo"), kTituloKolgo, 2, {1, 3, 4, 13}) {
    QGroupBox* grupo = controles::Grupo("GroupBoxDis", "Distribución", this);
    chkUni_ = new QCheckBox(QStringLiteral("Uniforme"), grupo);
    chkUni_->setObjectName(QStringLiteral("chkUni"));
    chkUni_->setChecked(true);
    chkNor_ = new QCheckBox(QStringLiteral("Normal"), grupo);
    chkNor_->setObjectName(QStringLiteral("chkNor"));
    auto* casillas = new QHBoxLayout(grupo);
    casillas->addWidget(chkUni_);
    casillas->addWidget(chkNor_);
    casillas->addStretch();
    Cuerpo()->addWidget(grupo);
    TraducirFormulario(this);
}

bool TFormKolgo::RejillaEditable() const { return listboxCol()->count() == 0; }

void TFormKolgo::btnAceptarClick() {
    TPruebaKolgo prueba;
    for (const TGridFrequencies& r : Lista().Registros()) prueba.variables.push_back(r.nombre);
    prueba.uniforme = chkUni_->isChecked();
    prueba.normal = chkNor_->isChecked();
    prueba.filasRejilla = static_cast<int>(FilasRejilla().size());
    SalidaResultados salida;
    if (!prueba.Ejecutar(salida)) return;
    if (VistaResultados* vista = Resultados().Vista()) vista->MostrarVentana();
    accept();
}
