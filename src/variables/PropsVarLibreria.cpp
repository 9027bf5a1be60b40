// "Cargar variable" and "Guardar variable" of the properties dialog.
#include "model/VariableSinonimo.h"
#include "study/EstudioActual.h"
#include "variables/LibVar.h"
#include "variables/PropsVar.h"

// Offers to save pending changes before loading, and stops if that is refused or if nothing was
// loaded.
bool TPropsVar::CargarLibreria(const std::string& fichero, const TDialogosLibreria& dialogos) {
    if (!PreguntarGuardar()) return false;
    if (CargarFicheroVariables(E(), fichero, dialogos) <= 0) return false;
    if (unaVariable_) {
        // The single-variable dialog moves to the last variable of the study, while the other
        // moves to the last of its list.
        indice_ = E().NumVariables() - 1;
        lista_ = {indice_};
    } else {
        posicion_ = static_cast<int>(lista_.size()) - 1;
        indice_ = lista_.back();
    }
    const auto* s = dynamic_cast<const TVariableSinonimo*>(Actual());
    // A synonym with a target takes the target's display type, so the pages suit the target. This
    // must be set before CargarVariable, whose page loaders read it.
    tipoEfectivo_ = s && s->VariableDestino() ? s->VariableDestino()->TipoVisual() : TipoVisualActual();
    Refrescar();
    CargarVariable();
    return true;
}

bool TPropsVar::GuardarLibreria(const std::string& fichero) { return GuardarVariablesEnLibreria(E(), lista_, fichero); }
