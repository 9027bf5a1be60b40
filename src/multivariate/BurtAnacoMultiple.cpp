/*
 * Turns the raw answer matrix into a Burt table in two steps that must run in order.
 * PrepararPreguntas renumbers the matrix in place and gives each question its block of categories,
 * and ContarBurt then uses those blocks to turn an answer into a row and column. Both rely on
 * active questions coming first: their categories fill the first positions, which are exactly the
 * table's. An answer of 0 means none was given and is neither counted nor reported.
 */
#include "multivariate/BurtAnacoMultiple.h"

#include <algorithm>

#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// The distinct codes (above 0) of one column, ascending.
std::vector<std::int32_t> Observados(const RespuestasAnacoMultiple& r, int q) {
    std::vector<std::int32_t> v;
    for (int i = 0; i < r.registros; ++i)
        if (const std::int32_t x = r.Respuesta(i, q); x > 0) v.push_back(x);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

std::string LineaError(int caso, std::int32_t x, int pregunta, int categorias) {
    return Traducir("El caso") + " " + numfmt::IntToStr(caso) + " " + Traducir("ha dado como") + " " +
           Traducir("respuesta") + " " + numfmt::IntToStr(x) + " " + Traducir("a la cuestión (activa)") + " " +
           numfmt::IntToStr(pregunta) + " " + Traducir("donde las alternativas son") + " 1 - " + numfmt::IntToStr(categorias);
}

}  // namespace

PreguntasAnacoMultiple PrepararPreguntas(RespuestasAnacoMultiple& r) {
    std::vector<PreguntaAnacoMultiple> lista;
    for (int q = 0; q < r.preguntas; ++q) {
        PreguntaAnacoMultiple p;
        p.columna = q;
        p.variable = r.variables[static_cast<std::size_t>(q)];
        p.activa = r.activas[static_cast<std::size_t>(q)] == 0;
        const TVariable* v = EstudioActual().Variable(p.variable);
        p.nombre = v->Alias.empty() ? v->Nombre() : v->Alias;
        const std::vector<std::int32_t> codigos = Observados(r, q);
        // Example: a variable of 7 codes with only 2, 5 and 7 observed. An answer of 5 is found at
        // position 1 and becomes 2, and its label is still looked up by the original code, as
        // EtiquetaCodigo(4). Zeros and negative answers are left untouched, so ContarBurt still
        // sees the negative ones as invalid.
        if (static_cast<int>(codigos.size()) != v->NumCodigos())
            for (int i = 0; i < r.registros; ++i)
                if (std::int32_t& x = r.Respuesta(i, q); x > 0)
                    x = static_cast<std::int32_t>(std::lower_bound(codigos.begin(), codigos.end(), x) - codigos.begin()) + 1;
        for (std::int32_t c : codigos) p.etiquetas.push_back(v->EtiquetaCodigo(c - 1));
        if (p.etiquetas.empty()) p.etiquetas.emplace_back();
        lista.push_back(std::move(p));
    }
    PreguntasAnacoMultiple s;
    // Has to precede the loop that assigns desde. Two active questions of 3 and 2 categories start
    // at 0 and 3 and give a table of side 5.
    std::stable_partition(lista.begin(), lista.end(), [](const PreguntaAnacoMultiple& p) { return p.activa; });
    for (PreguntaAnacoMultiple& p : lista) {
        p.desde = s.categorias;
        s.categorias += p.Categorias();
        if (p.activa) {
            ++s.activas;
            s.categoriasActivas += p.Categorias();
        }
    }
    s.preguntas = std::move(lista);
    return s;
}

TablaBurtAnacoMultiple ContarBurt(const RespuestasAnacoMultiple& r, const PreguntasAnacoMultiple& p) {
    TablaBurtAnacoMultiple t;
    const int Ja = p.categoriasActivas;
    const std::size_t n = static_cast<std::size_t>(Ja);
    t.categorias = Ja;
    t.celdas.assign(n * n, 0.0);
    t.invalidas.assign(p.preguntas.size(), 0);
    std::vector<int> columnas, desde, categorias;
    for (const PreguntaAnacoMultiple& q : p.preguntas) {
        columnas.push_back(q.columna);
        desde.push_back(q.desde);
        categorias.push_back(q.Categorias());
    }
    const int Q = static_cast<int>(p.preguntas.size());
    std::vector<std::size_t> marcadas(static_cast<std::size_t>(p.activas));
    double* b = t.celdas.data();
    for (int i = 0; i < r.registros && !t.detenida; ++i) {
        const std::int32_t* fila = r.matriz.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(r.preguntas);
        std::size_t respondidas = 0;
        for (int q = 0; q < Q; ++q) {
            const std::int32_t x = fila[columnas[static_cast<std::size_t>(q)]];
            const int m = categorias[static_cast<std::size_t>(q)];
            if (x >= 0 && x <= m) {
                // Questions are visited in the order of their blocks, so the marked positions come
                // out ascending; the triangular count below depends on it.
                if (x > 0 && q < p.activas) marcadas[respondidas++] = static_cast<std::size_t>(desde[static_cast<std::size_t>(q)] + x - 1);
                continue;
            }
            ++t.invalidas[static_cast<std::size_t>(q)];
            if (q >= p.activas) continue;
            // The 51st error stops the pass without a line of its own, so errores ends at 51 with
            // 50 lines.
            if (++t.errores > kMaxErroresBurt) {
                t.detenida = true;
                break;
            }
            t.lineas.push_back(LineaError(i + 1, x, q + 1, m));
        }
        // From the first error on, records are only checked; the table keeps the counts of the
        // records before it.
        if (t.errores > 0) continue;
        // Only the lower triangle is counted. Blocks starting at 0 and 3 with answers 2 and 1 mark
        // positions 1 and 3, which adds one to (1, 1), (3, 1) and (3, 3); the copy after the pass
        // fills (1, 3).
        for (std::size_t a = 0; a < respondidas; ++a) {
            double* filaB = b + marcadas[a] * n;
            for (std::size_t c = 0; c <= a; ++c) filaB[marcadas[c]] += 1.0;
        }
    }
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t l = 0; l < j; ++l) b[l * n + j] = b[j * n + l];
    return t;
}
