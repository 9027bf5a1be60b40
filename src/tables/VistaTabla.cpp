/*
 * Derives a window's starting view from its table, and the grid options from the current study,
 * the settings and the table. The view holds its own copy of the labels.
 */
#include "tables/VistaTabla.h"

#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tables/MarcasSignificacion.h"

namespace {

constexpr int kTipoCrucesFrecuencias = 2;
constexpr int kTipoCrucesEstadisticos = 3;
constexpr int kTipoEstadisticosCeldas = 4;

}  // namespace

// The kind is in the low seven bits; 0x82 gives 2.
int TipoTabla(const TTabulacion& tabla) { return tabla.ModoTabulacion & 0x7F; }

VistaTabla VistaInicial(const TTabulacion& tabla) {
    VistaTabla v;
    const int tipo = TipoTabla(tabla);
    v.esTipo4 = tipo == kTipoEstadisticosCeldas;
    const bool cruce = tipo == kTipoCrucesFrecuencias || tipo == kTipoCrucesEstadisticos || v.esTipo4;
    v.ventanaFrecuencias = cruce && !tabla.SinColumnas;
    v.etiquetas = tabla.Etiquetas;
    return v;
}

OpcionesRejilla OpcionesRejillaActuales(const TTabulacion& tabla) {
    const TPropietats& p = EstudioActual().Opciones;
    OpcionesRejilla o;
    o.sinSignoPorcentaje = p.EliSimPercen;
    o.ceroEnBlanco = p.EliCelZero;
    o.eliminarSubtotales = p.EliInfBasEsp;
    o.letrasEnColumnas = LeerIniBool("TabIAna", "col");
    // A size of zero or less keeps the default 10.
    if (p.FontTam > 0) o.tamFuente = p.FontTam;
    // Without the t test both thresholds stay 0.0.
    if (tabla.PruebaT) {
        const UmbralesT u = LeerUmbralesT();
        o.umbralInferior = u.inferior;
        o.umbralSuperior = u.superior;
    }
    return o;
}
