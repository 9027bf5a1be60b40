// The main window's rows of the aggregation and disaggregation dialogs, and
// those dialogs as the macro interpreter and the history replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRAgregar.h"
#include "restructure/ui/FRDesAgregar.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// The unnamed namespace keeps this constant private to the file, which is why the sibling files
// can define the same name without a clash at link time.
const QString kMenu = QStringLiteral("&Reestructuración");

// The language fixes no construction order between source files, so the row carries its own
// posicion. This file uses 30 and 33, and leaves 31 and 32 free between them.
const RegistroComandoMenu kAgregar({.menu = kMenu, .posicion = 30, .texto = QStringLiteral("&Agregar variables"),
                                    .nombre = QStringLiteral("omAgregar"), .accion = AbrirModal<TFormAgregar>,
                                    .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroAgregar({.cabecera = kCabeceraAgregar,
                                          .palabra = DescriptorAgregar().palabra,
                                          .codigo = DescriptorAgregar().codigo,
                                          .crear = Reproducible<TFormAgregar>()});

const RegistroComandoMenu kDesAgregar({.menu = kMenu, .posicion = 33, .texto = QStringLiteral("&Desagregar variables"),
                                       .nombre = QStringLiteral("omDesAgregar"), .accion = AbrirModal<TFormDesAgregar>,
                                       .habilitado = DialogoLibre});

// Omits reconoce and codigoCompartido, which suits a dialog that shares neither its first line nor
// its history code; compare kMacroMultComb and kMacroBinariVar, which set them.
const RegistroDialogoMacro kMacroDesAgregar({.cabecera = kCabeceraDesAgregar,
                                             .palabra = DescriptorDesAgregar().palabra,
                                             .codigo = DescriptorDesAgregar().codigo,
                                             .crear = Reproducible<TFormDesAgregar>()});

}  // namespace
