/*
 * Carries out what the description and backup dialogs ask for, always on the current study. A
 * backup checks the counter name, asks for a file, makes the counter if wanted and only then
 * saves, so the copy contains it. The study's modified mark and its file name and format are
 * managed here around the calls that do the work.
 */
#include "study/DescripcionYCopia.h"

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ServiciosRejilla.h"

namespace {

constexpr int kTipoMetrica = 3;
constexpr int kLongitudContador = 8;

// Takes the text by value, so the trimming leaves the caller's text alone.
bool EnBlanco(std::string texto) {
    RecortarBlancos(texto);
    return texto.empty();
}

// Every record selected, each numbered from 1 after its index.
void NumerarRegistros(int variable) {
    Seleccionar("", "");
    PrimerSeleccionado();
    TformBarPro::Iniciar(kTituloNumerarRegistros, NumRegistrosSeleccionados());
    const int n = NumRegistros();
    for (int r = 0; r < n; ++r) {
        if (!RegistroSeleccionado(r)) continue;
        // Numbers follow the record's index, not a running count: index 0 gets 1 and index 4 gets
        // 5.
        EscribirValorNumerico(r, variable, r + 1.0);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
}

// The writer makes the written file the study's own; the copy must not.
// Answers the name written (the writer may add the extension); empty when none.
std::string GuardarCopia(const std::string& fichero) {
    TEstudi& estudio = EstudioActual();
    const std::string propio = estudio.NombreFichero;
    const auto formato = estudio.Opciones.FormatoFichero;
    const bool ok = GuardarEstudio(estudio, fichero, true);
    // Must be read before the next line puts the study's own name back. Name and format are
    // restored after a failed save as well.
    const std::string escrito = ok ? estudio.NombreFichero : std::string();
    estudio.NombreFichero = propio;
    estudio.Opciones.FormatoFichero = formato;
    return escrito;
}

}  // namespace

void AceptarDescripcion(const std::string& texto) {
    FijarDescripcionEstudio(cp1252::Left(texto, kLongitudDescripcion));
    if (!EnBlanco(texto)) MarcarModificado(true);
}

bool CrearVariableContador(const std::string& nombre, const std::string& titulo,
                           const std::function<void()>& actualizarVariables) {
    if (EnBlanco(nombre)) return false;
    const int indice = CrearVariable(nombre, kTipoMetrica);
    TEntradaVariable* entrada = VariablePorIndice(indice);
    TVariable* variable = entrada ? entrada->Objeto.get() : nullptr;
    if (!variable) {
        MostrarError(kTextoSinMemoriaVariable, titulo);
        return false;
    }
    variable->Longitud = kLongitudContador;
    variable->SetDecimales(0);
    if (!VaciarVariable(indice)) {
        // Removes the variable just created, so a failure leaves no unnumbered counter in the
        // study.
        BorrarVariable(indice);
        MostrarError(kTextoSinMemoriaVariable, titulo);
        return false;
    }
    NumerarRegistros(indice);
    if (actualizarVariables) actualizarVariables();
    ActualizarRejilla(false);
    MarcarModificado(true);
    return true;
}

ResultadoCopia CrearCopiaSeguridad(const PeticionCopia& peticion, const std::function<std::string()>& elegirFichero,
                                   const std::function<void()>& actualizarVariables) {
    // The name is checked here because CrearVariableContador does not test whether it is taken.
    if (peticion.crearContador && IndiceVariable(peticion.nombreContador) >= 0) {
        MostrarError(kTextoContadorExiste, peticion.titulo);
        return ResultadoCopia::ContadorExistente;
    }
    const std::string fichero = elegirFichero ? elegirFichero() : std::string();
    if (fichero.empty()) return ResultadoCopia::Cancelada;
    // From here on the counter belongs to the study and stays there even if the save below fails.
    if (peticion.crearContador &&
        !CrearVariableContador(peticion.nombreContador, peticion.titulo, actualizarVariables))
        return ResultadoCopia::ContadorFallido;
    const std::string escrito = GuardarCopia(fichero);
    MarcarModificado(true);
    if (escrito.empty()) return ResultadoCopia::NoGuardada;
    MostrarMensaje(Traducir(kTextoCopiaCreada) + "\r" + escrito, peticion.titulo);
    return ResultadoCopia::Guardada;
}
