#include "multivariate/ui/ControlesMultivariante.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QRadioButton* RadioAnalisis(const char* nombre, const char* texto, QWidget* padre) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
    r->setObjectName(QString::fromLatin1(nombre));
    return r;
}

QGroupBox* GrupoValoresPerdidos(QWidget* padre, QRadioButton*& eliminar, QRadioButton*& sustituir) {
    QGroupBox* grupo = controles::Grupo("Valores", "Valores Perdidos ( &&, - , Ndef)", padre);
    auto* columna = new QVBoxLayout(grupo);
    eliminar = RadioAnalisis("Eliminar", "Eliminar registro", grupo);
    sustituir = RadioAnalisis("SustituirMedia", "Sustituir por la media", grupo);
    columna->addWidget(eliminar);
    columna->addWidget(sustituir);
    return grupo;
}
