/*
 * Builds a grid with one row per question and its state, and hands the accept step to the grid
 * helper together with the function that checks the states and the list that receives them.
 */
#include "multivariate/ui/FRAnacoMultAct.h"

#include "multivariate/EstadosAnaco.h"
#include "multivariate/ui/RejillaEstados.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

TFormAnacoMultAct::TFormAnacoMultAct(QWidget* owner, const std::vector<std::string>& preguntas)
    : TDialogo(owner, QStringLiteral("TFormAnacoMultAct")),
      rejilla_(new RejillaEstados(this, 2, 1, 2, {QStringLiteral("Activo"), QStringLiteral("Inactivo")})) {
    setWindowTitle(QStringLiteral("Seleccionar variables activas"));
    std::vector<QStringList> lineas;
    for (const std::string& p : preguntas) {
        // Filled in the same pass as the rows, so entry i of indices_ belongs to the question at
        // position i in lineas.
        indices_.push_back(IndiceVariable(p));
        lineas.push_back({QString::fromStdString(p)});
    }
    rejilla_->Llenar({QStringLiteral("Variable"), QStringLiteral("Estado")}, lineas);
    TStringGrid* grid = rejilla_->Grid();
    grid->SetColWidths(0, 160);
    grid->SetColWidths(1, 65);
    rejilla_->Montar(this, [this] { btnAceptarClick(); });
    resize(300, 360);
    TraducirFormulario(this);
}

void TFormAnacoMultAct::btnAceptarClick() { rejilla_->Aceptar(this, ComprobarActivasAnacoMultiple, activas_); }
