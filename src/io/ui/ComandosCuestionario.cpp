// The questionnaire files that the Open command brings in as a new study:
// the keyword text of the interviewing program and its XML studies.
#include <QString>

#include "io/ImpExpQue.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "study/EstudioActual.h"
#include "study/ImportacionCuestionario.h"

namespace {

// The study imports read their questionnaires with this subsystem's reader.
const bool kLectorInstalado = (InstalarLectorCuestionario(LeerCuestionarioParaEstudio), true);

// The study is new and unsaved; the main window refreshes its views.
bool Abierto(TFormPrinc& principal, const QString& fichero) {
    MarcarModificado(true);
    principal.RegistrarFicheroReciente(fichero);
    return true;
}

bool AbrirCuestionarioTexto(TFormPrinc& principal, const QString& fichero) {
    CursorEsperaScoped espera;
    if (!ImportarCuestionarioTexto(EstudioActual(), kTipoFicheroCuestionario, fichero.toStdString())) return false;
    return Abierto(principal, fichero);
}

bool AbrirCuestionarioXML(TFormPrinc& principal, const QString& fichero) {
    CursorEsperaScoped espera;
    if (!ImportarCuestionarioXML(EstudioActual(), fichero.toStdString())) return false;
    return Abierto(principal, fichero);
}

const RegistroTipoFichero kCuestionarioTexto({.filtro = QStringLiteral("Cuestionarios ZELK (*.que)"),
                                              .extensiones = {QStringLiteral("que")},
                                              .posicion = 50,
                                              .abrir = AbrirCuestionarioTexto});

const RegistroTipoFichero kCuestionarioXML({.filtro = QStringLiteral("Estudios Morlen (*.qtx)"),
                                            .extensiones = {QStringLiteral("qtx")},
                                            .posicion = 55,
                                            .abrir = AbrirCuestionarioXML});

}  // namespace
