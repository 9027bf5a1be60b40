/*
 * Hands the common axes dialog its texts and this class's two static members, which all its
 * windows therefore share.
 */
#include "multivariate/ui/FRAnacoFac.h"

namespace {

constexpr TextosDialogoEjes kTextos{"TFormListaFactores", "Elegir dimensiones a representar", "Lista de Dimensiones", "D",
                                    "No hay dimensiones seleccionadas", true, false, "btnEjeX", "btnEjeY", 1000};

}  // namespace

TFormListaFactores::TFormListaFactores(QWidget* owner) : TDialogoEjes(owner, kTextos, NumeroDimensiones, Ejes) {}
