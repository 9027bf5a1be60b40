/*
 * Sets up the shared axis-choosing dialog for factors, supplying its texts, the number of
 * components on offer and the place where the chosen axes are left.
 */
#include "multivariate/ui/FRFactorFac.h"

#include <QPushButton>
#include <algorithm>

#include "multivariate/MapaFactorial.h"

namespace {

constexpr TextosDialogoEjes kTextos{"TFormListaFacFac", "Elegir factores a representar", "Lista de Factores", "F",
                                    "No hay factores seleccionados", false, true, "IncludeBtn", "SpeedButton1", 1000};

}  // namespace

// NumeroComponentes is read during construction, so setting it later has no effect.
TFormListaFacFac::TFormListaFacFac(QWidget* owner)
    : TDialogoEjes(owner, kTextos, std::min(NumeroComponentes, kMaxComponentesMapa), Ejes) {
    btnAceptar()->setObjectName(QStringLiteral("OKbtn"));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
}
