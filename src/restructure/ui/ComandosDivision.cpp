// The main window's rows of dividing, combining, binarising and grouping
// multiple variables, and those dialogs as the macro interpreter and the
// history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRAgrBinDlg.h"
#include "restructure/ui/FRBinariVar.h"
#include "restructure/ui/FRDivMult.h"
#include "restructure/ui/FRMultComb.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kMenu = QStringLiteral("&Reestructuración");

const RegistroComandoMenu kDivMult({.menu = kMenu, .posicion = 36, .texto = QStringLiteral("&Dividir múltiples"),
                                    .nombre = QStringLiteral("omDivMult"), .accion = AbrirModal<TFormDivMult>,
                                    .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroDivMult({.cabecera = kCabeceraDivMult,
                                          .palabra = DescriptorDivMult().palabra,
                                          .codigo = DescriptorDivMult().codigo,
                                          .crear = Reproducible<TFormDivMult>()});

const RegistroComandoMenu kMultComb({.menu = kMenu, .posicion = 37,
                                     .texto = QStringLiteral("Múltiple con códigos &combinados"),
                                     .nombre = QStringLiteral("omMultComb"), .accion = AbrirMaximizado<TformMultComb>,
                                     .habilitado = DialogoLibre});

// Shares its first line with the normalisation of variables.
const RegistroDialogoMacro kMacroMultComb({.cabecera = kCabeceraMultComb,
                                           .palabra = DescriptorMultComb().palabra,
                                           .codigo = DescriptorMultComb().codigo,
                                           .crear = Reproducible<TformMultComb>(),
                                           .reconoce = EsTextoMultComb});

const RegistroComandoMenu kBinariVar({.menu = kMenu, .posicion = 38, .texto = QStringLiteral("&Binarizar variables"),
                                      .nombre = QStringLiteral("omBinariVar"), .accion = AbrirModal<TformBinariVar>,
                                      .habilitado = DialogoLibre});

// Shares its history code with the dichotomising of variables.
const RegistroDialogoMacro kMacroBinariVar({.cabecera = kCabeceraBinariVar,
                                            .palabra = DescriptorBinariVar().palabra,
                                            .codigo = DescriptorBinariVar().codigo,
                                            .crear = Reproducible<TformBinariVar>(),
                                            .codigoCompartido = true});

const RegistroComandoMenu kAgrBin({.menu = kMenu, .posicion = 39, .texto = QStringLiteral("&Agrupar binarias"),
                                   .nombre = QStringLiteral("omAgrBin"), .accion = AbrirModal<TformAgrBinDlg>,
                                   .habilitado = DialogoLibre});

// Shares its first line with the TURF combinations, whose recogniser claims
// their steps by their ELEMENTOS line: the others are this dialog's.
const RegistroDialogoMacro kMacroAgrBin({.cabecera = kCabeceraAgrBin,
                                         .palabra = DescriptorAgrBin().palabra,
                                         .codigo = DescriptorAgrBin().codigo,
                                         .crear = Reproducible<TformAgrBinDlg>()});

}  // namespace
