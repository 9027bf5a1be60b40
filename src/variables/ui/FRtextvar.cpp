/*
 * Registers this dialog with the macro registry under code 101 and builds it as the Textos kind of
 * the shared property grid dialog.
 */
#include "variables/ui/FRtextvar.h"

#include "macros/ui/DialogoReproducibleQt.h"

namespace {

const RegistroDialogoMacro kMacro({.cabecera = "Textos variables", .codigo = 101,
                                   .crear = Reproducible<Tformtextvar>(), .interprete = false, .soloAbrir = true});

}  // namespace

Tformtextvar::Tformtextvar(QWidget* owner) : TDialogoRejillaPropiedades(owner, ClaseRejilla::Textos, "Tformtextvar") {}
