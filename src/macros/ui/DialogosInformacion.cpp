/*
 * Asks the user for settings files to save or open. The two single-file requests meet in Pedir,
 * which takes the answer from an installed selector or else opens the file dialog; the request for
 * several files has a separate selector. Both selectors last for the whole program, and setting an
 * empty function brings the dialogs back.
 */
#include "macros/ui/DialogosInformacion.h"


#include "macros/FicheroParametrosDialogo.h"
#include "macros/ui/EditorTexto.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

SelectorInformacion& Selector() {
    static SelectorInformacion selector;
    return selector;
}

SelectorVariasInformaciones& SelectorVarias() {
    static SelectorVariasInformaciones selector;
    return selector;
}

QString Titulo(bool guardar, const PeticionInformacion& p) {
    return Tr(p.titulo.isEmpty() ? QString::fromUtf8(guardar ? kTituloGuardarInformacion : kTituloAbrirInformacion)
                                 : p.titulo);
}

QString Pedir(QWidget* dialogo, bool guardar, const PeticionInformacion& p, const QString& propuesto) {
    if (Selector()) return Selector()(guardar, propuesto);
    const QString titulo = Titulo(guardar, p);
    return PedirFichero(dialogo, guardar ? ModoFichero::Guardar : ModoFichero::Abrir, titulo, propuesto,
                        FiltroDialogo(p.filtro), p.extension);
}

}  // namespace

void FijarSelectorInformacion(SelectorInformacion selector) { Selector() = std::move(selector); }

void FijarSelectorVariasInformaciones(SelectorVariasInformaciones selector) {
    SelectorVarias() = std::move(selector);
}

QString PedirGuardarInformacion(QWidget* dialogo, const PeticionInformacion& peticion) {
    // EstudioActual is consulted only when there is a current study; its file name is the base of
    // the proposed one.
    const std::string estudio = EntradaEstudioActual() ? EstudioActual().NombreFichero : std::string();
    const QString propuesto = QString::fromStdString(NombrePropuestoInformacion(estudio, peticion.hastaPrimerPunto));
    return Pedir(dialogo, true, peticion, propuesto);
}

QString PedirAbrirInformacion(QWidget* dialogo, const PeticionInformacion& peticion) {
    return Pedir(dialogo, false, peticion, {});
}

QStringList PedirAbrirVariasInformaciones(QWidget* dialogo, const PeticionInformacion& peticion) {
    // An installed selector replaces the dialog entirely, so the title and filter of the request
    // are not used then.
    if (SelectorVarias()) return SelectorVarias()();
    return PedirFicheros(dialogo, Titulo(false, peticion), {}, FiltroDialogo(peticion.filtro));
}
