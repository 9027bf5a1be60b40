// The main window's rows of the segmentation dialog (AID modal, chi-square
// shown without waiting), and the dialog as the macro interpreter (kind
// from the step's first line) and the history (kind from the action code:
// 72 AID, reopened modally; 73 chi-square, reopened without waiting)
// replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRSegmen.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kClasificacion = QStringLiteral("&Clasificación");
const QString kSegmentacion = QStringLiteral("&Segmentación");

void omSegAIDClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformSegmen dialogo(&principal, TipoSegmentacion::Aid);
    dialogo.exec();
}

void omSegJhiClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    auto* dialogo = new TformSegmen(&principal, TipoSegmentacion::Jhi);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

const RegistroComandoMenu kMenuAid({.menu = kAnalisis, .submenu = kClasificacion, .anidado = kSegmentacion,
                                    .posicion = 150, .texto = QStringLiteral("Segmentación &AID"),
                                    .nombre = QStringLiteral("omSegAID"), .accion = omSegAIDClick,
                                    .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuJhi({.menu = kAnalisis, .submenu = kClasificacion, .anidado = kSegmentacion,
                                    .posicion = 151, .texto = QStringLiteral("Segmentación &Jhi²"),
                                    .nombre = QStringLiteral("omSegJhi"), .accion = omSegJhiClick,
                                    .habilitado = DialogoLibre});

constexpr int kClaseAid = static_cast<int>(TipoSegmentacion::Aid);
constexpr int kClaseJhi = static_cast<int>(TipoSegmentacion::Jhi);

const RegistroDialogoMacro kMacro(
    {.cabecera = kCabeceraSegmentacionAid,
     .palabra = kPalabraSegmentacion,
     .codigo = DescriptorSegmen(TipoSegmentacion::Aid).codigo,
     .crear = Reproducible<TformSegmen>({.crear =
                                             [](const ContextoDialogo& c) {
                                                 return std::make_unique<TformSegmen>(
                                                     PropietarioReproduccion(),
                                                     c.clase == kClaseAid ? TipoSegmentacion::Aid : TipoSegmentacion::Jhi);
                                             }}),
     .clase = kClaseAid,
     .otrasCabeceras = {{.texto = kCabeceraSegmentacionJhi, .clase = kClaseJhi}},
     .otrosCodigos = {{.codigo = DescriptorSegmen(TipoSegmentacion::Jhi).codigo, .clase = kClaseJhi, .sinEspera = true}}});

}  // namespace
