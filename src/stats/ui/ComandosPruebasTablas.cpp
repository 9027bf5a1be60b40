// The main window's rows of the association tests, the residual analysis
// and the Student t contrast dialogs, and the last two as the macro
// interpreter and the history of actions replay them.
#include <QDialog>

#include "macros/ui/DialogoReproducibleQt.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRAnaResDlg.h"
#include "stats/ui/FRConTStu.h"
#include "stats/ui/FRPruTabDlg.h"
#include "tabulation/ui/FREstCel.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");

// "Estadísticos de tabla" first; only when it is accepted the dialog, and
// then the results window.
void PruebasAsociacion(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformEstTab estadisticos(&principal);
    if (estadisticos.exec() != QDialog::Accepted) return;
    AbrirModal<TformPruTabDlg>(principal);
    if (VistaResultados* vista = Resultados().Vista()) vista->MostrarVentana();
}

void MediasDependientes(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformConTStu dialogo(&principal, 3);
    dialogo.exec();
}

const RegistroComandoMenu kMenuAsociacion({.menu = QStringLiteral("Ta&bulación"), .posicion = 130,
                                           .texto = QStringLiteral("&Pruebas de asociación"),
                                           .nombre = QStringLiteral("omPruAso"), .accion = PruebasAsociacion,
                                           .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuResiduos({.menu = kAnalisis, .posicion = 40, .texto = QStringLiteral("&Análisis de residuos"),
                                         .nombre = QStringLiteral("omAnaRes"), .accion = AbrirModal<TformAnaResDlg>,
                                         .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuMediasDependientes({.menu = kAnalisis, .submenu = QStringLiteral("Pruebas de significación"),
                                                   .posicion = 12, .texto = QStringLiteral("M&edias en muestras dependientes"),
                                                   .nombre = QStringLiteral("omPruTMedDep"), .accion = MediasDependientes,
                                                   .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroResiduos({.cabecera = kCabeceraAnalisisResiduos,
                                           .palabra = DescriptorAnalisisResiduos().palabra,
                                           .codigo = DescriptorAnalisisResiduos().codigo,
                                           .crear = Reproducible<TformAnaResDlg>()});

// A macro step runs in the mode of its header; a history entry takes the
// mode of its file's header.
const RegistroDialogoMacro kMacroContraste(
    {.cabecera = CabeceraContrasteTStudent(3),
     .palabra = DescriptorContrasteTStudent().palabra,
     .codigo = DescriptorContrasteTStudent().codigo,
     .crear = Reproducible<TformConTStu>({.crear =
                                              [](const ContextoDialogo& c) {
                                                  const bool historico = c.origen != OrigenReproduccion::Macro;
                                                  return std::make_unique<TformConTStu>(PropietarioReproduccion(),
                                                                                        c.clase, historico);
                                              }}),
     .clase = 3,
     .otrasCabeceras = {{.texto = CabeceraContrasteTStudent(1), .clase = 1},
                        {.texto = CabeceraContrasteTStudent(2), .clase = 2}}});

}  // namespace
