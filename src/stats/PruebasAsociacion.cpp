/*
 * Connects the dialog's definition of columns and rows to the basic table engine. Settings go out
 * through Escritor and come back through Leer, which share one header text. Ejecutar calculates a
 * table per pass under temporary study options and hands it to a callback, and A builds the
 * callback that writes the chosen statistics.
 */
#include "stats/PruebasAsociacion.h"

#include <memory>

#include "shell/ShellServices.h"
#include "stats/CruceDialogo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/TablaBasica.h"
#include "transform/TemporalesDialogo.h"

namespace {

constexpr const char* kTextoNoContienePruebas = "El fichero no contiene información de pruebas de asociación";

// Stops the build if the two counts ever drift apart.
static_assert(kNumSeccionesTabla == kNumEstadisticosTabla);

}  // namespace

EscritorParametros TPruebasAsociacion::Escritor() const {
    EscritorParametros w(kCabeceraPruebasAsociacion);
    EscribirColumnasYFilasBasicas(w, Definicion);
    return w;
}

bool TPruebasAsociacion::Leer(LectorParametros& lector) {
    // A wrong header ends the read before Definicion is touched.
    if (!lector.LeerCabecera(kCabeceraPruebasAsociacion, kTextoNoContienePruebas, kTituloDialogoPruebasAsociacion))
        return false;
    return LeerColumnasYFilasBasicas(lector, kTituloDialogoPruebasAsociacion, Definicion, false);
}

bool TPruebasAsociacion::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    // Leer runs only when the file could be opened.
    return lector.Abrir(fichero, kTituloDialogoPruebasAsociacion) && Leer(lector);
}

std::string TPruebasAsociacion::GuardarInformacion(const std::string& fichero) const {
    return Escritor().Guardar(fichero, kTituloDialogoPruebasAsociacion);
}

std::optional<TRechazoDialogo> TPruebasAsociacion::Validar() const {
    return ValidarCruce(Definicion, kTituloDialogoPruebasAsociacion, kTextoSeleccionParaTabular, "\r");
}

void TPruebasAsociacion::Ejecutar(const EstadisticosDeTabla& estadisticos) const {
    // Stored before any calculation, so the selection is kept for repetition even if no table
    // comes out.
    RepeticionTablas().GuardarColumnas(CajaColumnas(Definicion));
    RepeticionTablas().GuardarFilas(CajaFilas(Definicion));
    {
        TPropietats& o = EstudioActual().Opciones;
        // These locals live until the block closes, so the options cover every pass. They are
        // declared before the temporary codes and so outlast them, as destruction runs in reverse
        // order.
        const TValorTemporal nc(o.BCNcForaBas, false);
        const TValorTemporal guion(o.BCGuioForaBas, true);
        const TValorTemporal noDefinido(o.BCNoDefForaBas, true);
        const TCodificacionTemporal codigos(VariablesSinCodigos(Definicion));
        // Without the temporary codes no table is calculated, yet the selection is still
        // remembered below.
        if (codigos.Hecha()) {
            PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
                TTabBas t;
                if (!t.Calcular(Definicion.Columnas, Definicion.Filas, pasada.Variable(), pasada.Codigo(), kCeldaFre))
                    MostrarError(t.Error().empty() ? kTextoSinMemoriaBasica : t.Error(), kTituloTabulacionBasica);
                else
                    estadisticos(t, pasada.Variable(), pasada.Codigo());
                // Reached after a failed table as well as a good one, so both outcomes give the
                // traversal the same answer.
                return true;
            });
        }
    }
    UltimaTablaBasica().Recordar(CajaColumnas(Definicion), CajaFilas(Definicion));
}

EstadisticosDeTabla TPruebasAsociacion::A(SalidaEstadisticos& salida) {
    // Holds salida by reference, so the output must outlive the returned function. The chosen
    // statistics are read again for each table, and the group variable and code are not used.
    return [&salida](const TTabBas& t, int, int) {
        TEstadisticosTablaBasica(t, salida).CalcularEstadisticos(LeerEstadisticosTabla());
    };
}
