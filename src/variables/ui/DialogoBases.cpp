#include "variables/ui/DialogoBases.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "formula/ui/FRInfoComp.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesVariables.h"

TDialogoBases::TDialogoBases(QWidget* owner, TDefinicionBases::Clase clase, const QString& nombre, int anchoNombre)
    : TDialogo(owner, nombre,
               clase == TDefinicionBases::Clase::Codigos ? TDefinicionBases::kAyudaCodigos
                                                          : TDefinicionBases::kAyudaTabulacion),
      modelo_(clase),
      vista_(modelo_.Rejilla()),
      grid_(new TRejillaEdicion(this)),
      btnCalc_(BotonDialogo("Calculadora lógica", "btnCalc", this, true)),
      btnCodComp_(BotonDialogo("Código compilado", "btnCodComp", this, true)) {
    setWindowTitle(QString::fromUtf8(modelo_.Titulo()));
    grid_->setObjectName(QStringLiteral("gridBases"));
    grid_->FijarModelo(&vista_);
    grid_->SetColWidths(0, anchoNombre);
    grid_->SetColWidths(1, 437);
    AjustarColumnasFijas(*grid_);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    QPushButton* borrar = BotonDialogo("Borrar base", "btnBorrar", this, true);
    btnCalc_->setEnabled(false);
    btnCodComp_->setVisible(CurrentWorkspace().ModoCentroCalculo);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    columna->addLayout(BarraAceptar(this, {copiar, pegar, btnCalc_, borrar, btnCodComp_}));
    connect(copiar, &QPushButton::clicked, this, &TDialogoBases::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TDialogoBases::btnPegarClick);
    connect(btnCalc_, &QPushButton::clicked, this, &TDialogoBases::btnCalcClick);
    connect(borrar, &QPushButton::clicked, this, &TDialogoBases::btnBorrarClick);
    connect(btnCodComp_, &QPushButton::clicked, this, &TDialogoBases::btnCodCompClick);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { MostrarAyuda(modelo_.ContextoAyuda()); });
    connect(grid_, &TRejillaEdicion::editorAbierto, this, [this](int c) { btnCalc_->setEnabled(c == 1); });
    connect(grid_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    connect(grid_, &TRejillaEdicion::copiar, this, &TDialogoBases::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TDialogoBases::btnPegarClick);
    resize(anchoNombre + 520, 380);
    RestaurarGeometria(this, nombre);
    TraducirFormulario(this);
}

void TDialogoBases::btnCopiarClick() { CopiarTexto(modelo_.Rejilla().CopiarBloque(grid_->Selection())); }

void TDialogoBases::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    grid_->GuardarPendiente();
    const SeleccionRejilla s = grid_->Selection();
    modelo_.Rejilla().PegarPorSeparadores(texto, s);
    grid_->Refrescar();
    grid_->clearSelection();
    grid_->IrA(s.izquierda, s.arriba, false);
}

void TDialogoBases::btnCalcClick() { CalculadoraEnEditor(this, *grid_); }

void TDialogoBases::btnBorrarClick() {
    grid_->GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    if (modelo_.Borrar(arriba, abajo)) grid_->Refrescar();
}

void TDialogoBases::btnCodCompClick() {
    const int base = grid_->currentRow() - 1;
    if (base < 0 || base >= modelo_.NumBasesEstudio()) return;
    const TEstudi& e = EstudioActual();
    const bool codigos = modelo_.Tipo() == TDefinicionBases::Clase::Codigos;
    TFormInfoComp::Mostrar(this, (codigos ? e.BaseCodigosPorIndice(base) : e.BasePorIndice(base)).Bytes());
}

void TDialogoBases::btnAceptarClick() {
    if (!grid_->GuardarPendiente()) return;
    if (!modelo_.Aceptar()) {
        grid_->Refrescar();
        grid_->setFocus();
        grid_->IrA(modelo_.Rejilla().Columna(), modelo_.Rejilla().Fila(), true);
        return;
    }
    accept();
}
