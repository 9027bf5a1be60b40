/*
 * Decides whether a typed variable name may stand, whether a deletion goes on, and which codes a
 * text of integer ranges yields. The functions hold no state of their own: verdicts come back as
 * return values, and the study is changed in one place, CrearCodigosDeValores, which reads and
 * counts the integers before it adds a code. The name checks take their reason from
 * MotivoNombreNoValido, where an empty text means that the name is good.
 */
#include "variables/ReglasVariables.h"

#include <vector>

#include "formula/Evaluador.h"
#include "model/MotivoNombre.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kTituloNombre = "Nombre";
constexpr const char* kNombreIncorrecto = "El nombre de la variable no es correcto.";
constexpr const char* kNombreIlegible =
    "El nombre de la variable no es correcto.\rSólo se admiten letras, números y el subrayado\r"
    "por razones relacionadas con la exportación de ficheros";
constexpr const char* kAceptarNombre =
    "El nombre de la variable no es correcto.\rSólo se admiten letras, números y el subrayado\r"
    "por razones relacionadas con la exportación de ficheros\r¿Desea aceptarlo de todas formas?";
constexpr const char* kLimiteCodigos =
    "Esta utilidad de creación automática de códigos\restá limitada a 500 códigos.";
constexpr int kMaxRangos = 2048;
constexpr std::size_t kMaxNombre = 20;

}  // namespace

bool NombreLegible(const std::string& nombre, bool alCrear) {
    // The study cuts a longer name to its first 20 characters.
    const std::string motivo = MotivoNombreNoValido(cp1252::Left(nombre, kMaxNombre));
    if (motivo.empty()) return true;
    // With EDAD-1, the name tried here is EDAD_1; if that one is valid the user is asked, and a No
    // returns false without the error message below. nombre itself is not altered, so after a Yes
    // the caller still holds the dash.
    if (alCrear) {
        std::string normalizado = nombre;
        for (char& c : normalizado)
            if (c == '-' || c == '.') c = '_';
        if (TVariable::NombreValido(cp1252::Left(normalizado, kMaxNombre))) return Preguntar(kAceptarNombre, kTituloNombre) == kRespuestaSi;
    }
    MostrarError(Traducir(kNombreIlegible) + "\r" + motivo, kTituloNombre);
    return false;
}

std::string TextoNombreIncorrecto(const std::string& nombre) {
    const std::string motivo = MotivoNombreNoValido(nombre);
    return Traducir(kNombreIncorrecto) + (motivo.empty() ? "" : "\r" + motivo);
}

bool NombreReservado(const std::string& nombre) {
    const std::string n = cp1252::Upper(nombre);
    return n == "RESULT" || n == "REG_ACT";
}

bool CrearCodigosDeValores(TEstudi& e, int indice, const std::string& texto, const std::string& titulo) {
    TVariable* v = e.Variable(indice);
    std::vector<double> limites;
    int posicion = 1;
    int cuenta = kMaxRangos;
    // cuenta goes in as kMaxRangos and is afterwards read as the number of ranges, each taking two
    // places in limites, low end then high end.
    if (!v || !TEvaluador::LeerListaRangosEnteros(texto, posicion, limites, cuenta)) return false;
    double total = 0;
    // Both ends count: ranges 1 to 5 and 10 to 12 give 5 + 3 = 8. Overlaps and integers that
    // already have a code count too.
    for (int k = 0; k < cuenta; ++k) total += limites[2 * k + 1] - limites[2 * k] + 1;
    // Checked before the first AnadirCodigo, so a refused list leaves the variable untouched.
    // Exactly 500 still passes.
    if (total > kMaxCodigosAutomaticos) {
        MostrarError(kLimiteCodigos, titulo);
        return false;
    }
    for (int k = 0; k < cuenta; ++k) {
        for (double n = limites[2 * k]; n <= limites[2 * k + 1]; n += 1) {
            const std::string definicion = numfmt::IntToStr(static_cast<long long>(n));
            if (PosicionCodigoDefinicion(e, indice, definicion) < 0) v->AnadirCodigo(definicion, definicion);
        }
    }
    // The width is taken after the loop so that the new codes are there to be measured; a size
    // already set is kept.
    if (v->TamCampoGrabacion == 0) v->TamCampoGrabacion = AnchoCampo(e, indice);
    return true;
}

bool ConfirmarBorrado(const TEstudi& e) {
    return e.NumRegistros() == 0 ||
           Preguntar("La/s variable/s seleccionada/s se va/n a borrar.\n¿ Desea realmente borrarla/s ?",
                     "Borrado de variables") != kRespuestaNo;
}

bool ConfirmarBorradoReferenciada(const TEstudi& e, const std::string& nombre, int indice) {
    const int referencia = VariableQueReferencia(e, nombre, indice);
    return referencia < 0 ||
           Preguntar("No se debe borrar la variable porque aparece\nen alguna expresión de la variable\n" +
                         e.NombreVariable(referencia) + "\n¿Desea borrarla de todas maneras?",
                     "Borrar variable" + nombre) != kRespuestaNo;
}
