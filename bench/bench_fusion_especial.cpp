// Adding data by a multi-valued key: 1,000,000 current records whose multiple
// key holds up to 5 products out of an origin of 10,000 products, gathering
// each product's brand into one new variable, against a hand-written loop
// over plain vectors doing the same gathering: a hash of product to origin
// record, the records of each key's codes in file order, each brand once.
// BM_RazonFusionEspecial reports the medians of five runs of each side and
// their ratio (bound: 3). See Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "restructure/FusionEsp.h"
#include "shell/ShellServices.h"
#include "study/FicheroEstudio.h"

namespace {

// Times dialogo.Aceptar() against the plain loop in Manual, over data that the Datos constructor
// builds once and Estudio() shares. The same codes are kept twice, as text in the study for the
// merge and as integers in vectors for the loop. Deshacer is paired with Motor so that a merge
// starts from a study with one variable. MismoResultado has to run after the timing, because it
// compares what the last merge left in the study with what the last Manual left in salida.
constexpr int kRegistros = 1000000;
constexpr int kProductos = 10000;
constexpr int kMaxPorRegistro = 5;

// A question asked through this overload gets Yes at once, so a run does not wait for a person.
class ShellSi : public ShellSilencioso {
public:
    int Pregunta(TipoPregunta, const std::string&, const std::string&) override { return kRespuestaSi; }
};

struct Datos {
    EstudioBench bench{"fusion-especial"};
    ShellSi shell;
    // Declared after shell, which it takes: members are built in this order and destroyed in
    // reverse, so shell outlives it.
    ScopedShell instalado{shell};
    std::vector<std::vector<std::int32_t>> productos;  // each record's codes
    std::vector<std::int32_t> clavesOrigen;
    std::vector<std::string> marcas;
    std::vector<std::string> salida;
    TFusionEsp dialogo;

    Datos() {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> cuantos(0, kMaxPorRegistro);
        // Codes run from 1 to 11,000 while the origin holds 1 to 10,000, so about one draw in
        // eleven finds no origin record.
        std::uniform_int_distribution<int> producto(1, kProductos + kProductos / 10);
        TEstudi& e = EstudioActual();
        e.AnadirRegistros(kRegistros);
        std::vector<std::string> textos(static_cast<std::size_t>(kRegistros));
        productos.resize(static_cast<std::size_t>(kRegistros));
        for (int r = 0; r < kRegistros; ++r) {
            auto& p = productos[static_cast<std::size_t>(r)];
            for (int k = cuantos(azar); k > 0; --k) {
                const int c = producto(azar);
                // A repeated code is dropped and not drawn again, so a record can end with fewer
                // codes than cuantos gave; a draw of 0 leaves its text empty.
                if (std::find(p.begin(), p.end(), c) != p.end()) continue;
                p.push_back(c);
                textos[static_cast<std::size_t>(r)] += (textos[static_cast<std::size_t>(r)].empty() ? "" : ";") + std::to_string(c);
            }
        }
        e.EscribirTextos(e.CrearVariable("PRODS", 2), 0, textos);
        EstudioBench::SeleccionarTodos(kRegistros);
        TEstudi origen;
        origen.CrearVariable("PROD", 1);
        origen.CrearVariable("MARCA", 5);
        origen.AnadirRegistros(kProductos);
        std::vector<std::string> claves;
        for (int o = 0; o < kProductos; ++o) {
            clavesOrigen.push_back(o + 1);
            claves.push_back(std::to_string(o + 1));
            // The 10,000 products share 700 brands: products 1 and 701 both carry MARCA0, so a
            // record holding both must gather it once.
            marcas.push_back("MARCA" + std::to_string(o % 700));
        }
        origen.EscribirTextos(0, 0, claves);
        origen.EscribirTextos(1, 0, marcas);
        const std::string fichero = bench.Carpeta() + "/productos.kcx";
        GuardarEstudio(origen, fichero, true);
        dialogo.Origen.Cargar(fichero);
        dialogo.Origen.ClavesActual = {"PRODS"};
        dialogo.Origen.ClavesFusion = {"PROD"};
        dialogo.Codigos = {"MARCA"};
    }
    // Deletes from the last variable down and keeps the first, so the next merge puts its result
    // at index 1, where MismoResultado reads it.
    void Deshacer() {
        TEstudi& e = EstudioActual();
        while (e.NumVariables() > 1) e.EliminarVariable(e.NumVariables() - 1);
        e.Modificado = false;
    }
    void Motor() { dialogo.Aceptar(); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// Tells whether v is a whole item of the list w. With w "MARCA10;MARCA2" and v "MARCA1" the answer
// is false, though a plain substring search would find it.
bool Entre(std::string_view w, std::string_view v) {
    for (std::size_t desde = 0;;) {
        const std::size_t fin = w.find(';', desde);
        // After the last separator fin is npos, and passing it as the length takes the rest of the
        // text.
        if (w.substr(desde, fin == std::string_view::npos ? fin : fin - desde) == v) return true;
        if (fin == std::string_view::npos) return false;
        desde = fin + 1;
    }
}

void Manual() {
    Datos& d = Estudio();
    std::unordered_map<std::int32_t, std::vector<int>> porProducto;
    for (int o = 0; o < kProductos; ++o) porProducto[d.clavesOrigen[static_cast<std::size_t>(o)]].push_back(o);
    d.salida.assign(static_cast<std::size_t>(kRegistros), std::string());
    std::vector<int> registros;
    for (int r = 0; r < kRegistros; ++r) {
        registros.clear();
        for (const std::int32_t c : d.productos[static_cast<std::size_t>(r)])
            if (const auto it = porProducto.find(c); it != porProducto.end())
                registros.insert(registros.end(), it->second.begin(), it->second.end());
        // Puts the matches in origin order, whatever the order of the codes: codes 9 and 3 give
        // records 8 and 2, sorted to 2 and 8, hence "MARCA2;MARCA8".
        std::sort(registros.begin(), registros.end());
        std::string& w = d.salida[static_cast<std::size_t>(r)];
        for (const int o : registros) {
            const std::string& v = d.marcas[static_cast<std::size_t>(o)];
            if (w.empty())
                w = v;
            else if (!Entre(w, v))
                (w += ';') += v;
        }
    }
}

void MismoResultado(benchmark::State& state) {
    const TEstudi& e = EstudioActual();
    const Datos& d = Estudio();
    // Checks a sample of 1,004 records, from 0 to 999,991.
    for (int r = 0; r < kRegistros; r += 997)
        if (e.LeerValor(r, 1) != d.salida[static_cast<std::size_t>(r)]) {
            state.SkipWithError("the gathered values differ");
            return;
        }
}

void BM_RazonFusionEspecial(benchmark::State& state) {
    Datos& d = Estudio();
    // Manual needs no preparation step, since it reassigns salida itself.
    medianas::Comparar(state, {[&d] { d.Deshacer(); }, [&d] { d.Motor(); }}, {{}, Manual}, 3);
    MismoResultado(state);
}

}  // namespace

BENCHMARK(BM_RazonFusionEspecial)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
