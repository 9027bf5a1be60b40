/*
 * Fills a profile with one point per scale variable and either a single total series or one series
 * per code of a contrast variable. Means are appended series by series in the order of the points,
 * so with 4 points the mean of series 2 at point 1 is at index 9. The code path runs a second
 * tabulation under changed study options, while the total path reads means the table already has.
 */
#include "tables/PerfilEscalas.h"

#include "charts/RellenoGrafico.h"
#include "charts/ChartModel.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaMarginal.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kMedia = 2;

// The study's options that the profile's statistics change, restored on leaving.
class OpcionesPerfil {
public:
    // o_ refers to the live options and antes_ is a copy taken before the changes, so a field
    // changed here must also be put back in the destructor.
    OpcionesPerfil() : o_(EstudioActual().Opciones), antes_(o_) {
        o_.EstBasMit = true;
        o_.EstBasDes = false;
        o_.BCNcForaBas = true;
        o_.BCGuioForaBas = true;
        o_.BCNoDefForaBas = true;
    }
    ~OpcionesPerfil() {
        o_.EstBasMit = antes_.EstBasMit;
        o_.EstBasDes = antes_.EstBasDes;
        o_.BCNcForaBas = antes_.BCNcForaBas;
        o_.BCGuioForaBas = antes_.BCGuioForaBas;
        o_.BCNoDefForaBas = antes_.BCNoDefForaBas;
    }
    OpcionesPerfil(const OpcionesPerfil&) = delete;
    OpcionesPerfil& operator=(const OpcionesPerfil&) = delete;

private:
    TPropietats& o_;
    const TPropietats antes_;
};

// A value that cannot be drawn becomes 0 instead of being skipped, which keeps the means aligned
// with their points.
double Media(double v) { return ValorDibujable(v) ? v : 0.0; }

bool PorCodigos(const TTabBasMar& tabla, int variable, PerfilEscalas& perfil) {
    std::vector<TItemTabula> filas;
    for (int b = 0; b < tabla.NumVars(); ++b) {
        TItemTabula i;
        i.Variable = IndiceVariable(tabla.NombreVarCompleto(b));
        i.Bases.Anadir(-1);
        i.Estadisticos.Anadir(kMedia);
        filas.push_back(std::move(i));
    }
    TTabGenEstFil t;
    {
        // The inner block restores the options as soon as the calculation ends, also on the error
        // return.
        const OpcionesPerfil opciones;
        if (!t.Calcular({variable}, filas, tabla.Seleccion().Variable, tabla.Seleccion().Codigo, false)) {
            MostrarError(Traducir("No hay suficiente memoria para realizar el gráfico de perfil"),
                         "Gráfico de perfil");
            return false;
        }
    }
    const TEstudi& e = EstudioActual();
    const int codigos = NumCodigos(e, variable);
    for (int k = 0; k < codigos; ++k) {
        perfil.series.push_back(SinMarcasGrafico(TextoCodigo(e, variable, k)));
        for (int b = 0; b < tabla.NumVars(); ++b)
            perfil.medias.push_back(Media(t.Estadistico(b, 0, kPosicionPrimerCodigo + k, kMedia, -1)));
    }
    return true;
}

}  // namespace

// After a failure the points and decimals are filled but there are no series.
bool CalcularPerfilEscalas(const TTabBasMar& tabla, const std::string& entrada, PerfilEscalas& perfil) {
    perfil = {};
    perfil.decimales = EstudioActual().Opciones.DecEst;
    for (int b = 0; b < tabla.NumVars(); ++b) perfil.puntos.push_back(NombrePerfil(tabla.NombreVarCompleto(b)));
    if (entrada != EntradaTotalEscalas()) return PorCodigos(tabla, IndiceVariable(entrada), perfil);
    perfil.series.push_back(Traducir("Total"));
    for (int b = 0; b < tabla.NumVars(); ++b) perfil.medias.push_back(Media(tabla.Media(b)));
    return true;
}
