/*
 * Picks the records one calculation-group pass counts, gives each a weight, and reads a variable's
 * values for them with a usable flag. DePasada comes first; LeerColumnaAnalisis cuts its ascending
 * record list into stretches and hands them to LeerValoresRegistros, which reads straight from the
 * column where it can and record by record otherwise. Position k means the same record in the
 * list, the weights, the values and the flags. With a weighting variable, DePasada moves the
 * study's current record.
 */
#include "stats/RegistrosAnalisis.h"

#include <algorithm>

#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "stats/PasadasGruposCalculo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

bool EsReal(int tipo) { return tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8; }

// The stored values of records desde .. desde + cuenta - 1, when the
// variable keeps them as a plain column.
template <class T>
bool LeerTramo(const TVariable& v, int desde, int cuenta, std::vector<double>& tramo) {
    // T has to be the column's own storage type; otherwise the cast gives null and the caller
    // falls back to reading record by record.
    const auto* columna = dynamic_cast<const TVariableValores<T>*>(&v);
    if (!columna) return false;
    std::vector<T> crudos(static_cast<std::size_t>(cuenta));
    columna->LeerValores(desde, cuenta, crudos.data());
    tramo.assign(crudos.begin(), crudos.end());
    return true;
}

}  // namespace

RegistrosAnalisis RegistrosAnalisis::DePasada(const PasadaGrupo& pasada) {
    RegistrosAnalisis r;
    const TEstudi& e = EstudioActual();
    r.registros.reserve(static_cast<std::size_t>(e.NumRegistrosSeleccionados()));
    const TVariableBooleana& seleccion = e.Seleccion();
    const std::vector<std::uint8_t>& marcas = seleccion.Bytes();
    // The smaller count bounds the loop, in case the study and its selection differ in length.
    const int registros = std::min(e.NumRegistros(), seleccion.NumRegistros());
    for (int registro = 0; registro < registros; ++registro)
        if (marcas[static_cast<std::size_t>(registro)] == TVariableBooleana::kVerdadero && pasada.Incluye(registro))
            r.registros.push_back(registro);
    r.pesos.assign(r.registros.size(), 1.0);
    const int ponderacion = VariablePonderacion();
    if (ponderacion < 0) return r;
    for (std::size_t k = 0; k < r.registros.size(); ++k) {
        // ValorActualRedondeado takes no record number, so the current record has to be set first.
        FijarRegistroActual(r.registros[k]);
        const double peso = ValorActualRedondeado(ponderacion);
        if (EsValorValido(peso)) r.pesos[k] = peso;
    }
    return r;
}

void LeerValoresRegistros(int variable, std::span<const int> registros, double* valores, std::uint8_t* usables) {
    if (registros.empty()) return;
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const int desde = registros.front();
    const int cuenta = registros.back() - desde + 1;
    // A run without gaps of a real column is read in place.
    const auto* reales = dynamic_cast<const TVariableValores<double>*>(&v);
    // In an ascending list without repeats, a span equal to the count means no gaps: 5, 6, 7, 8
    // span 8 - 5 + 1 = 4.
    if (reales && EsReal(v.TipoDato()) && cuenta == static_cast<int>(registros.size())) {
        reales->LeerValores(desde, cuenta, valores);
        // Without equivalents a special answer is a mark, known from the value.
        const bool marcas = reales->SinEquivalentes();
        for (std::size_t k = 0; k < registros.size(); ++k) {
            const bool especial = marcas ? TMarcas<double>::BajoMarcas(valores[k]) : v.EsEspecial(registros[k]);
            usables[k] = !especial && EsValorValido(valores[k]) ? 1 : 0;
        }
        return;
    }
    std::vector<double> tramo;
    // A list with few gaps is still read as one stretch and picked from: 100 records spanning 200
    // qualify, spanning 201 they do not.
    const bool seguido = cuenta <= 2 * static_cast<int>(registros.size()) &&
                         ((EsReal(v.TipoDato()) && LeerTramo<double>(v, desde, cuenta, tramo)) ||
                          (v.TipoDato() == 1 && LeerTramo<std::int32_t>(v, desde, cuenta, tramo)));
    for (std::size_t k = 0; k < registros.size(); ++k) {
        const int r = registros[k];
        valores[k] = seguido ? tramo[static_cast<std::size_t>(r - desde)] : ValorNumerico(r, variable);
        usables[k] = !v.EsEspecial(r) && EsValorValido(valores[k]) ? 1 : 0;
    }
}

ColumnaAnalisis LeerColumnaAnalisis(int variable, const RegistrosAnalisis& registros) {
    ColumnaAnalisis c;
    c.valores.resize(registros.registros.size());
    c.usables.resize(registros.registros.size());
    // Gaps are judged per stretch, and the buffer for one holds at most 2 · 65536 values. 150000
    // records go as 65536, 65536 and 18928.
    constexpr std::size_t kTramo = 65536;
    for (std::size_t a = 0; a < registros.registros.size(); a += kTramo) {
        const std::size_t n = std::min(kTramo, registros.registros.size() - a);
        LeerValoresRegistros(variable, std::span<const int>(registros.registros).subspan(a, n), c.valores.data() + a,
                             c.usables.data() + a);
    }
    return c;
}
