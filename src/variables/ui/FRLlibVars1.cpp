#include "variables/ui/FRLlibVars1.h"

#include <QPushButton>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/LibVar.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TFormLlibVars1";
const char kBorrar[] = "¿ Está seguro que quiere borrar las variables seleccionadas ?";

}  // namespace

TFormLlibVars1::TFormLlibVars1(QWidget* owner, TEstudi& libreria)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      libreria_(libreria),
      variables_(new TImageListBox(this)),
      codigos_(new TImageListBox(this)) {
    setWindowTitle(QStringLiteral("Librería de variables - "));
    QPushButton* borrar = MontarLibreria(this, variables_, codigos_);
    connect(borrar, &QPushButton::clicked, this, &TFormLlibVars1::btnBorrarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, this,
            &TFormLlibVars1::btnAceptarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::clicked, this,
            &TFormLlibVars1::btnCancelarClick);
    connect(variables_, &QListWidget::itemSelectionChanged, this, &TFormLlibVars1::listboxVarClick);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    FormCreate();
}

void TFormLlibVars1::FormCreate() {
    setResult(QDialog::Rejected);
    variables_->clear();
    variables_->BorrarImagenes();
    for (int i = 0; i < libreria_.NumVariables(); ++i) {
        variables_->addItem(QString::fromStdString(LineaVariableLibreria(*libreria_.Variable(i))));
        variables_->AsignarImagen(i, ImagenTipoVariable(libreria_.Variable(i)->TipoVisual()));
    }
    codigos_->clear();
}

std::vector<int> TFormLlibVars1::Elegidas() const { return FilasElegidas(*variables_); }

void TFormLlibVars1::listboxVarClick() { LlenarCodigosLibreria(*codigos_, CodigosVariables(libreria_, Elegidas())); }

void TFormLlibVars1::btnBorrarClick() {
    std::vector<int> elegidas = Elegidas();
    if (elegidas.empty() || Preguntar(kBorrar, kTituloLibreria) != kRespuestaSi) return;
    std::sort(elegidas.rbegin(), elegidas.rend());
    {
        // Deleting recompiles the library's own formulas against the library.
        EstudioMostrado mostrado(libreria_);
        for (int i : elegidas) libreria_.BorrarVariable(i);
    }
    FormCreate();
}

void TFormLlibVars1::btnAceptarClick() {
    const std::vector<int> elegidas = Elegidas();
    if (elegidas.empty()) return;
    if (CopiarVariablesDeLibreria(EstudioActual(), libreria_, elegidas)) accept();
}
