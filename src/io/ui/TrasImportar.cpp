/*
 * Lets the user pick binary groups in a modal dialog, where a cancel gives no value, and then
 * refreshes the main window whatever the answer was.
 */
#include "io/ui/TrasImportar.h"

#include <optional>
#include <string>
#include <vector>

#include "restructure/MultiplesBinarias.h"
#include "restructure/ui/FRSelVarsMontar.h"
#include "shell/ui/FRPrinc.h"

void TrasImportar(TFormPrinc& principal) {
    OfrecerMultiplesBinarias([&principal](const std::vector<std::string>& grupos) {
        TFormSelVarsMontar seleccion(&principal, grupos);
        return seleccion.exec() == QDialog::Accepted ? std::optional(seleccion.Resultado()) : std::nullopt;
    });
    principal.RefrescarEstudio();
}
