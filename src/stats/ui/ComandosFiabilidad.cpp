// The main window's rows of the scales and reliability dialog, shown without
// waiting, and the dialog as the macro interpreter (mode from the step's
// first line) and the history (mode from the action code) replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "stats/ui/FREscalas.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Both menu rows copy this string during their initialisation, so it must be defined before them.
const QString kAnalisis = QStringLiteral("A&nálisis");

template <ModoEscalas modo>
void AbrirEscalas(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    // The dialog is created on the heap because show returns at once and the window outlives this
    // function. WA_DeleteOnClose then frees it when the user closes it; a local object would be
    // destroyed as soon as it was shown.
    auto* dialogo = new TformEscalas(&principal, modo);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

// The two rows differ in mode only: each instantiates AbrirEscalas with its own value, which gives
// the plain function the row calls.
const RegistroComandoMenu kMenuEscalas({.menu = kAnalisis, .posicion = 75, .texto = QStringLiteral("Escalas"),
                                        .nombre = QStringLiteral("omEscalas"),
                                        .accion = AbrirEscalas<ModoEscalas::Escalas>, .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuFiabilidad({.menu = kAnalisis, .posicion = 76, .texto = QStringLiteral("&Fiabilidad"),
                                           .nombre = QStringLiteral("omFiabilidad"),
                                           .accion = AbrirEscalas<ModoEscalas::Fiabilidad>,
                                           .habilitado = DialogoLibre});

// The replay records carry the kind as an int, so the two modes are converted once here and
// compared as numbers below.
constexpr int kClaseEscalas = static_cast<int>(ModoEscalas::Escalas);
constexpr int kClaseFiabilidad = static_cast<int>(ModoEscalas::Fiabilidad);

// The scales mode is the main entry and reliability the alternative, found by its own header or
// action code. The alternative code sets sinEspera again for itself, in line with the main entry.
const RegistroDialogoMacro kMacro(
    {.cabecera = kCabeceraEscalas,
     .palabra = DescriptorEscalas(ModoEscalas::Escalas).palabra,
     .codigo = DescriptorEscalas(ModoEscalas::Escalas).codigo,
     .crear = Reproducible<TformEscalas>({.crear =
                                              [](const ContextoDialogo& c) {
                                                  // Only kClaseEscalas selects the scales mode; every
                                                  // other kind value opens the dialog as reliability.
                                                  return std::make_unique<TformEscalas>(
                                                      PropietarioReproduccion(), c.clase == kClaseEscalas
                                                                                     ? ModoEscalas::Escalas
                                                                                     : ModoEscalas::Fiabilidad);
                                              }}),
     .clase = kClaseEscalas,
     .sinEspera = true,
     .otrasCabeceras = {{.texto = kCabeceraFiabilidad, .clase = kClaseFiabilidad}},
     .otrosCodigos = {{.codigo = DescriptorEscalas(ModoEscalas::Fiabilidad).codigo,
                       .clase = kClaseFiabilidad,
                       .sinEspera = true}}});

}  // namespace
