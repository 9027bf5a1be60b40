/*
 * Lets the user set a state for each line of a grid built from the column and row variables of a
 * correspondence analysis. The constructor fills the grid and counts the column codes; accepting
 * passes the states through ComprobarEstadosAnaco, with estados_ as the destination.
 */
#include "multivariate/ui/FRAnacoAct.h"

#include "multivariate/EstadosAnaco.h"
#include "multivariate/ui/RejillaEstados.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

TFormAnacoAct::TFormAnacoAct(QWidget* owner, int eleccion, const std::vector<int>& filas, const std::vector<int>& columnas)
    : TDialogo(owner, QStringLiteral("TFormAnacoAct")),
      rejilla_(new RejillaEstados(this, 4, 3, 0, {QStringLiteral("Activo"), QStringLiteral("Inactivo"), QStringLiteral("Eliminado")})),
      eleccion_(eleccion) {
    setWindowTitle(QStringLiteral("Seleccionar columnas y filas"));
    std::vector<QStringList> lineas;
    for (const LineaSeleccionAnaco& l : LineasSeleccionAnaco(eleccion, filas, columnas))
        lineas.push_back({QString::fromStdString(l.linea), QString::fromStdString(l.variable), QString::fromStdString(l.codigo)});
    // Number of codes over all the column variables: two variables with 3 and 4 codes give 7. The
    // check on accept uses it to tell column entries from row entries in the one state list.
    for (int v : columnas) columnas_ += EstudioActual().Variable(v)->NumCodigos();
    rejilla_->Llenar({QString(), QStringLiteral("Variable"), QStringLiteral("Código"), QStringLiteral("Estado")}, lineas);
    TStringGrid* grid = rejilla_->Grid();
    grid->SetFixedCols(1);
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, c == 2 ? 142 : 64);
    rejilla_->Montar(this, [this] { btnAceptarClick(); });
    resize(400, 420);
    TraducirFormulario(this);
}

void TFormAnacoAct::btnAceptarClick() {
    rejilla_->Aceptar(
        this, [this](const std::vector<int>& e) { return ComprobarEstadosAnaco(e, columnas_, eleccion_); }, estados_);
}
