// The main window's rows of the segmentation dialog (AID modal, chi-square
// shown without waiting) and of the chi-square segmentation of a table
// (shown without waiting), and the dialogs as the macro interpreter (kind
// from the step's first line) and the history (kind from the action code:
// 72 AID, reopened modally; 73 chi-square and 78 the table's, reopened
// without waiting) replay them. The interpreter passes over the table's
// steps.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRSegmen.h"
#include "multivariate/ui/FRSegmenTabla.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// These three captions are the path of the menu rows below and must be defined before them, since
// the rows copy them during static initialisation.
const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kClasificacion = QStringLiteral("&Clasificación");
const QString kSegmentacion = QStringLiteral("&Segmentación");

// The dialog can live on the stack because exec returns only once it is closed. The handler
// repeats the test that enables the row, so it opens nothing when that test fails, whatever state
// the row shows.
void omSegAIDClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformSegmen dialogo(&principal, TipoSegmentacion::Aid);
    dialogo.exec();
}

// show returns at once, so the dialog must be on the heap to outlive this call. WA_DeleteOnClose
// frees it when the user closes it; otherwise the main window, its parent, does so.
void omSegJhiClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    auto* dialogo = new TformSegmen(&principal, TipoSegmentacion::Jhi);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

// Same lifetime as the chi-square dialog: allocated here, deleted on close. Its constructor takes
// no segmentation kind.
void omSegTablaClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    auto* dialogo = new TformSegmenTabla(&principal);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

// anidado adds a third menu level, so the three segmentation rows sit together inside the
// classification submenu. Each has its own handler, as the first two must pass a kind to the
// constructor.
const RegistroComandoMenu kMenuAid({.menu = kAnalisis, .submenu = kClasificacion, .anidado = kSegmentacion,
                                    .posicion = 150, .texto = QStringLiteral("Segmentación &AID"),
                                    .nombre = QStringLiteral("omSegAID"), .accion = omSegAIDClick,
                                    .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuJhi({.menu = kAnalisis, .submenu = kClasificacion, .anidado = kSegmentacion,
                                    .posicion = 151, .texto = QStringLiteral("Segmentación &Jhi²"),
                                    .nombre = QStringLiteral("omSegJhi"), .accion = omSegJhiClick,
                                    .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuTabla({.menu = kAnalisis, .submenu = kClasificacion, .anidado = kSegmentacion,
                                      .posicion = 152, .texto = QStringLiteral("Segmentación Jhi² de tabla"),
                                      .nombre = QStringLiteral("omSegTabla"), .accion = omSegTablaClick,
                                      .habilitado = DialogoLibre});

// The registration carries the kind as a plain integer, so the enum values are converted once here
// and compared as integers when a dialog is built.
constexpr int kClaseAid = static_cast<int>(TipoSegmentacion::Aid);
constexpr int kClaseJhi = static_cast<int>(TipoSegmentacion::Jhi);

// One registration serves both kinds. AID supplies the main header, code and class; chi-square
// comes in through the alternative header and code, both tagged kClaseJhi. sinEspera is set on the
// chi-square code alone, so replaying an AID step from the history stays modal.
const RegistroDialogoMacro kMacro(
    {.cabecera = kCabeceraSegmentacionAid,
     .palabra = kPalabraSegmentacion,
     .codigo = DescriptorSegmen(TipoSegmentacion::Aid).codigo,
     .crear = Reproducible<TformSegmen>({.crear =
                                             [](const ContextoDialogo& c) {
                                                 // The class found from the header or the code picks
                                                 // the kind; a value other than kClaseAid builds the
                                                 // chi-square dialog. A further kind would need its
                                                 // own branch here.
                                                 return std::make_unique<TformSegmen>(
                                                     PropietarioReproduccion(),
                                                     c.clase == kClaseAid ? TipoSegmentacion::Aid : TipoSegmentacion::Jhi);
                                             }}),
     .clase = kClaseAid,
     .otrasCabeceras = {{.texto = kCabeceraSegmentacionJhi, .clase = kClaseJhi}},
     .otrosCodigos = {{.codigo = DescriptorSegmen(TipoSegmentacion::Jhi).codigo, .clase = kClaseJhi, .sinEspera = true}}});

// The table's dialog has a separate registration because it is a different class. With interprete
// off, the action code is what leads the history back to it, and sinEspera matches the show call
// in its menu handler.
const RegistroDialogoMacro kMacroTabla({.cabecera = kCabeceraSegmentacionTabla,
                                        .palabra = DescriptorSegmenTabla().palabra,
                                        .codigo = DescriptorSegmenTabla().codigo,
                                        .crear = Reproducible<TformSegmenTabla>(),
                                        .interprete = false,
                                        .sinEspera = true});

}  // namespace
