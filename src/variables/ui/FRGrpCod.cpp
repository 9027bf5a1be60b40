/*
 * Edits the code groups of one variable on copia_, a working copy that the tree holds by pointer.
 * The tree's own slots add groups and delete entries, new codes are added here, and Aceptar writes
 * the copy back to the study if it differs.
 */
#include "variables/ui/FRGrpCod.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ArbolCodigosUi.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRInfoUnCod.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormGrpCod";

// The dialog handles a single variable, so of several selected ones only the first is used; with
// none the answer is false.
const RegistroSubdialogoPropsVar kGrupos("btnGrpCod", [](QWidget* owner, const std::vector<int>& variables) {
    return !variables.empty() && TFormGrpCod::Ejecutar(owner, variables.front());
});

}  // namespace

TFormGrpCod::TFormGrpCod(QWidget* owner, int variable)
    : TDialogo(owner, QString::fromUtf8(kNombre), kContextoAyuda), variable_(variable), arbol_(new TArbolCodigos(this, false)) {
    setWindowTitle(QStringLiteral("Grupos de códigos"));
    if (const TVariable* v = EstudioActual().Variable(variable)) copia_ = TCodigosEditados(*v);
    // The tree keeps this address, so copia_ must stay in place and later be changed, not replaced
    // by another object.
    arbol_->FijarCodigos(&copia_);
    QPushButton* nuevoGrupo = BotonDialogo("Nueva grupo", "botoNewGrp", this);
    QPushButton* nuevoCodigo = BotonDialogo("Nueva código", "btnNuevoCod", this);
    QPushButton* borrar = BotonDialogo("Eliminar código o grupo", "btnBorrarGrp", this);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(arbol_);
    columna->addLayout(BarraAceptar(this, {nuevoGrupo, nuevoCodigo, borrar}));
    connect(nuevoGrupo, &QPushButton::clicked, arbol_, &TArbolCodigos::NuevoGrupo);
    connect(borrar, &QPushButton::clicked, arbol_, &TArbolCodigos::BorrarSeleccionado);
    connect(nuevoCodigo, &QPushButton::clicked, this, &TFormGrpCod::btnNuevoCodClick);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(kContextoAyuda); });
    resize(560, 420);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

bool TFormGrpCod::Ejecutar(QWidget* owner, int variable) {
    // Tested before the dialog is built, because the constructor would leave copia_ empty for an
    // unknown variable.
    if (!EstudioActual().Variable(variable)) return false;
    TFormGrpCod dialogo(owner, variable);
    return dialogo.exec() == QDialog::Accepted;
}

void TFormGrpCod::btnNuevoCodClick() {
    std::string nombre, definicion, valor;
    if (!TFormInfoUnCod::Editar(this, copia_.TipoDato(), nombre, definicion, valor)) return;
    // Labels stay unique: a name that a code already has adds nothing.
    if (copia_.PosicionEtiqueta(nombre) >= 0) return;
    TCodigoEditado nuevo;
    nuevo.etiqueta = nombre;
    nuevo.definicion = definicion;
    copia_.Codigos.push_back(nuevo);
    // The tree doesn't notice a code pushed straight into the copy, so it is rebuilt by hand.
    arbol_->Reconstruir();
}

void TFormGrpCod::btnAceptarClick() {
    TEstudi& e = EstudioActual();
    // A fresh copy of the variable is compared with the edited one, so accepting without changes
    // doesn't mark the study as modified. If the variable no longer exists, nothing is written and
    // the dialog just closes.
    const bool cambiado = e.Variable(variable_) && !(TCodigosEditados(*e.Variable(variable_)) == copia_);
    if (cambiado) {
        copia_.Escribir(e, {variable_});
        e.Modificado = true;
    }
    accept();
}
