/*
 * Reads one variable's usable values over a pass into a sorted list, and runs a caller's job for
 * each pair of variable and pass. The job receives the same pass that ValoresValidosOrdenados
 * takes, so a test can read its data from inside the job.
 */
#include "stats/ValoresUnaMuestra.h"

#include <algorithm>

#include "model/Misc.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"

// Keeps only the first character, so the separator string must not be empty.
char SeparadorDecimalUnaMuestra() { return TMisc::SeparadorDecimal().front(); }

std::vector<double> ValoresValidosOrdenados(int variable, const PasadaGrupo& pasada) {
    const RegistrosAnalisis registros = RegistrosAnalisis::DePasada(pasada);
    TformBarPro::Iniciar(Traducir("Leyendo datos"), registros.Cuenta());
    const ColumnaAnalisis columna = LeerColumnaAnalisis(variable, registros);
    // The values and their usable flags run in parallel, one per record; with no usable record the
    // list comes back empty.
    std::vector<double> valores;
    for (std::size_t k = 0; k < columna.valores.size(); ++k)
        if (columna.usables[k]) valores.push_back(columna.valores[k]);
    TformBarPro::Avanzar(registros.Cuenta());
    TformBarPro::Terminar();
    std::sort(valores.begin(), valores.end());
    return valores;
}

void RecorrerVariablesPorPasada(const std::vector<std::string>& variables, const TrabajoVariable& trabajo) {
    const PasadasGruposCalculo pasadas;
    for (const std::string& nombre : variables) {
        const int variable = IndiceVariable(nombre);
        if (variable < 0) continue;
        pasadas.Recorrer([&](const PasadaGrupo& pasada) {
            trabajo(variable, nombre + pasada.Sufijo(" ( ", "=", " )"), pasada);
            return true;
        });
    }
}
