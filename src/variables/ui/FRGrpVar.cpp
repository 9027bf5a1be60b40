#include "variables/ui/FRGrpVar.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRGrpVar2.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TformGrpVar";

const RegistroSubdialogoPropsVar kGrupos("botoGrups", [](QWidget* owner, const std::vector<int>&) {
    return TformGrpVar::Ejecutar(owner);
});

const RegistroComandoMenu kMenu({.menu = QStringLiteral("&Variables"), .posicion = 42,
                                 .texto = QStringLiteral("Gr&upos de variables"), .nombre = QStringLiteral("omGruposVariables"),
                                 .accion = [](TFormPrinc& p) {
                                     if (!EntradaEstudioActual() || ProgramaOcupado()) return;
                                     TformGrpVar::Ejecutar(&p);
                                     p.RefrescarEstudio();
                                 }});

}  // namespace

TformGrpVar::TformGrpVar(QWidget* owner)
    : TDialogo(owner, QString::fromUtf8(kNombre), TGrpVar::kContextoAyuda),
      vista_(std::make_unique<ModeloDefinicion>(modelo_.Rejilla(), [this](int c, int f, const std::string& t, bool) {
          return modelo_.GuardarCelda(c, f, t);
      })),
      grid_(new TRejillaEdicion(this)) {
    setWindowTitle(QString::fromUtf8(TGrpVar::kTitulo));
    grid_->setObjectName(QStringLiteral("gridCod"));
    grid_->FijarModelo(vista_.get());
    grid_->SetColWidths(0, 36);
    grid_->SetColWidths(1, 159);
    grid_->SetColWidths(2, 292);
    AjustarColumnasFijas(*grid_);
    QPushButton* borrar = BotonDialogo("Eliminar", "btnBorrar", this, true);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "botoApegar", this, true);
    QPushButton* arbol = BotonDialogo("Gestionar grupos de variables", "btnarbol", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    columna->addLayout(BarraAceptar(this, {borrar, copiar, pegar, arbol}));
    connect(borrar, &QPushButton::clicked, this, &TformGrpVar::btnBorrarClick);
    connect(copiar, &QPushButton::clicked, this, &TformGrpVar::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TformGrpVar::botoApegarClick);
    connect(arbol, &QPushButton::clicked, this, &TformGrpVar::btnarbolClick);
    connect(grid_, &TRejillaEdicion::copiar, this, &TformGrpVar::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TformGrpVar::botoApegarClick);
    connect(grid_, &TRejillaEdicion::escape, this, &QDialog::reject);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(TGrpVar::kContextoAyuda); });
    resize(620, 360);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

bool TformGrpVar::Ejecutar(QWidget* owner) {
    TformGrpVar dialogo(owner);
    return dialogo.exec() == QDialog::Accepted;
}

void TformGrpVar::btnBorrarClick() { EliminarFilas(*grid_, modelo_); }

void TformGrpVar::btnCopiarClick() { CopiarFilas(*grid_, modelo_); }

void TformGrpVar::botoApegarClick() { PegarFilas(*grid_, modelo_); }

// The tree changes the study at once; the grid then shows the study's groups again.
void TformGrpVar::btnarbolClick() {
    grid_->GuardarPendiente();
    if (!TFormGrpVar2::Ejecutar(this)) return;
    modelo_.Recargar();
    grid_->Refrescar();
}

void TformGrpVar::btnAceptarClick() {
    if (!grid_->GuardarPendiente()) return;
    if (!modelo_.Aceptar()) {
        grid_->IrA(modelo_.Rejilla().Columna(), modelo_.Rejilla().Fila(), false);
        return;
    }
    accept();
}

void TformGrpVar::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && grid_->EditorAbierto()) {
        grid_->TeclaEditor(Qt::Key_Escape, Qt::NoModifier);
        return;
    }
    TDialogo::keyPressEvent(evento);
}
