/*
 * Fills the dialog for a Student t contrast and keeps its choices in contraste_, which does the
 * work on accept. The radio buttons mirror the mode held there, so a mode change must be followed
 * by MostrarModo, and a change of Definicion by MostrarListas.
 */
#include "stats/ui/FRConTStu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "shell/ui/Traductor.h"
#include "tabulation/RepeticionTablas.h"

namespace {

constexpr int kAyuda = 48;

QRadioButton* Radio(QWidget* padre, const char* nombre, const char* texto) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
    r->setObjectName(QString::fromUtf8(nombre));
    return r;
}

}  // namespace

TformConTStu::TformConTStu(QWidget* owner, int modo, bool modoDelFichero)
    : TDialogoCruce(owner, "TformConTStu", kTituloContrasteTStudentDialogo, kAyuda, contraste_.Definicion,
                    Repeticion::Contraste),
      contraste_(modo),
      modoDelFichero_(modoDelFichero) {
    auto* calculos = new QGroupBox(QStringLiteral("Cálculos"), this);
    auto* muestras = new QGroupBox(QStringLiteral("Muestras"), this);
    radioMedias_ = Radio(calculos, "radioMedias", "&Medias");
    radioPorVer_ = Radio(calculos, "radioPorVer", "&Porcentajes verticales");
    radioDep_ = Radio(muestras, "radioDep", "&Dependientes");
    radioInd_ = Radio(muestras, "radioInd", "&Independientes");
    auto* c = new QHBoxLayout(calculos);
    c->addWidget(radioMedias_);
    c->addWidget(radioPorVer_);
    auto* m = new QHBoxLayout(muestras);
    m->addWidget(radioDep_);
    m->addWidget(radioInd_);
    // Disabling a group also disables the radio buttons in it, so the user cannot change the mode
    // here.
    for (QGroupBox* g : {calculos, muestras}) {
        g->setEnabled(false);
        g->hide();
        Cuerpo()->addWidget(g);
    }
    MostrarModo();
    TListaVariablesTabla columnas;
    TListaEnterosTabla filas;
    UltimaTablaBasica().Restaurar(columnas, filas);
    // Definicion must be filled before MostrarListas, or the restored columns and rows would not
    // be shown.
    DeCajas(columnas, filas, contraste_.Definicion);
    MostrarListas();
    TraducirFormulario(this);
}

// Qt ignores unchecking the checked button of an exclusive pair; checking its partner does the
// switch, so both are set.
void TformConTStu::MostrarModo() {
    radioMedias_->setChecked(contraste_.Medias);
    radioPorVer_->setChecked(!contraste_.Medias);
    radioDep_->setChecked(!contraste_.Independientes());
    radioInd_->setChecked(contraste_.Independientes());
    radioDep_->setEnabled(contraste_.Medias);
}

bool TformConTStu::AbrirInformacion(const std::string& fichero) {
    const bool leida = contraste_.AbrirInformacion(fichero);
    // The file's mode replaces the constructor's only after a successful read with modoDelFichero_
    // set; the redraw below happens either way.
    if (leida && modoDelFichero_) contraste_.FijarModo(contraste_.ModoLeido());
    MostrarModo();
    MostrarListas();
    return leida;
}

void TformConTStu::btnAceptarClick() { contraste_.Aceptar(AccionesInterfaz()); }
