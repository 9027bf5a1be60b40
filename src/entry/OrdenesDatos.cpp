/*
 * Carries out three data commands and reports their failures to the user: going to a record,
 * selecting by condition, and pasting a block cell by cell through the record entry, which does
 * the checking and writing.
 */
#include "entry/OrdenesDatos.h"

#include <algorithm>

#include "entry/EntradaDatos.h"
#include "entry/TextosDatos.h"
#include "model/TextoRejilla.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

constexpr const char* kTextoRegistroNoExiste = "No existe el registro";
constexpr const char* kTextoCondicionIncorrecta = "La condición de selección no es correcta:";
constexpr const char* kTextoSinActivos = "No hay registros de datos activos";
constexpr const char* kTextoPegadoDetenido = "Se ha detenido el pegado en el registro";
constexpr const char* kTituloProgresoPegar = "Pegando datos";

}  // namespace

bool IrARegistro(TEstudi& estudio, int numero) {
    if (numero < 1 || numero > estudio.NumRegistros()) {
        MostrarError(Traducir(kTextoRegistroNoExiste) + " " + numfmt::IntToStr(numero), kTituloIrARegistro);
        return false;
    }
    // Users count from 1 and the study from 0, so record 1 is index 0.
    estudio.FijarRegistroActual(numero - 1);
    return true;
}

bool AplicarSeleccion(TEstudi& estudio, const std::string& condicion, const std::string& descripcion) {
    if (!estudio.Seleccionar(condicion, descripcion)) {
        MostrarError(Traducir(kTextoCondicionIncorrecta) + " " + condicion, kTituloSeleccion);
        return false;
    }
    // An empty study has no active records either, but there the selection is not to blame and
    // nothing is said.
    if (estudio.NumRegistros() > 0 && estudio.NumRegistrosSeleccionados() == 0)
        MostrarMensaje(kTextoSinActivos, kTituloSeleccion);
    return true;
}

TResultadoPegado PegarTexto(TEntradaDatos& entrada, int registro, const std::vector<int>& variables,
                            const std::string& texto) {
    TResultadoPegado resultado;
    // A line end is added when the text has none, so the last line is closed like the others
    // before splitting.
    const bool conFin = !texto.empty() && (texto.back() == '\n' || texto.back() == '\r');
    const std::vector<std::string> lineas = PartirLineas(conFin ? texto : texto + "\n");
    TEstudi& estudio = entrada.Estudio();
    TformBarPro::Iniciar(kTituloProgresoPegar, static_cast<int>(lineas.size()));
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        TformBarPro::Avanzar();
        // A blank line still uses up its place: pasting "a", "", "b" from record 4 writes 4 and 6
        // and leaves 5 alone, if all three exist.
        if (lineas[i].empty()) continue;
        // The count is read again for each line because the paste itself adds records. With 10
        // records and a start at 9, three filled lines go to 9, 10 and 11, the last two created on
        // the way.
        const int r = std::min(registro + static_cast<int>(i), estudio.NumRegistros());
        const std::vector<std::string> campos = PartirCampos(lineas[i], '\t');
        // A line with fewer fields than variables leaves the remaining variables as they are.
        for (std::size_t k = 0; k < campos.size() && k < variables.size(); ++k) {
            const TResultadoEntrada e = entrada.Pegar(r, variables[k], campos[k]);
            if (!e.aceptado) {
                // The progress bar is closed before the error is shown; completo stays false and
                // celdas tells how many values were already written.
                TformBarPro::Terminar();
                MostrarError(Traducir(kTextoPegadoDetenido) + " " + TextoNumeroRegistro(r) + ", " +
                                 estudio.NombreVariable(variables[k]) + ":\r" + e.motivo,
                             kTituloPegar);
                return resultado;
            }
            ++resultado.celdas;
        }
    }
    TformBarPro::Terminar();
    resultado.completo = true;
    return resultado;
}
