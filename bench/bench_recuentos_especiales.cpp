// The special counts of an open text variable over 1,000,000 generated
// records holding 50,000 distinct answers, each written four ways ("opción
// 17", "Opcion 17", "OPCIÓN 17", " opcion 17 "), against a hand-written
// hash count of the same folded keys over the texts copied into a plain
// vector: blanks trimmed, accents removed, upper case, one hash map, the keys
// ordered once at the end. BM_RazonRecuentosEspeciales reports the medians
// and "ratio" (at most 3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableAlfanumerica.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RecuentoEspecial.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kDistintas = 50000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("recuentos-especiales") {
        std::mt19937 azar(8080);
        std::uniform_int_distribution<int> respuesta(0, kDistintas - 1);
        std::uniform_int_distribution<int> forma(0, 3);
        const char* formas[] = {"opción ", "Opcion ", "OPCIÓN ", " opcion "};
        textos.resize(kRegistros);
        for (std::string& t : textos) {
            const int f = forma(azar);
            t = formas[f] + std::to_string(respuesta(azar));
            if (f == 3) t += " ";
        }
        variable = CrearVariable("ABIERTA", 5);
        dynamic_cast<TVariableAlfanumerica&>(*VariablePorIndice(variable)->Objeto).SetValores(0, textos);
        SeleccionarTodos(kRegistros);
        copia.reserve(textos.size());
        for (int r = 0; r < kRegistros; ++r) copia.push_back(LeerValor(r, variable));
    }
    int variable = -1;
    std::vector<std::string> textos;
    // What the reference reads: the values copied out of the study.
    std::vector<std::string> copia;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

double Motor() {
    double filas = 0.0;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
        TRecuentoEspecial r({Datos().variable}, p, false, false);
        r.Contar(p);
        filas += static_cast<double>(r.Entradas().size());
        return true;
    });
    return filas;
}

// The accent removal of the two-byte letters the count folds, and upper case.
void Plegar(const std::string& texto, std::string& salida) {
    std::size_t a = 0, b = texto.size();
    while (a < b && static_cast<unsigned char>(texto[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(texto[b - 1]) <= ' ') --b;
    salida.clear();
    for (std::size_t i = a; i < b; ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c == 0xC3 && i + 1 < b) {
            const unsigned char d = static_cast<unsigned char>(texto[++i]);
            switch (d) {
                case 0xA0: case 0xA1: case 0x80: case 0x81: salida += 'A'; break;
                case 0xA8: case 0xA9: case 0x88: case 0x89: salida += 'E'; break;
                case 0xAD: case 0x8D: salida += 'I'; break;
                case 0xB2: case 0xB3: case 0x92: case 0x93: salida += 'O'; break;
                case 0xBA: case 0x9A: salida += 'U'; break;
                default:
                    salida += static_cast<char>(c);
                    salida += static_cast<char>(d >= 0xA0 && d <= 0xBE && d != 0xB7 ? d - 0x20 : d);
            }
            continue;
        }
        salida += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
}

double Referencia() {
    std::unordered_map<std::string, std::size_t> indice;
    std::vector<std::string> claves;
    std::vector<double> cuentas;
    std::string plegada;
    for (const std::string& t : Datos().copia) {
        Plegar(t, plegada);
        const auto [i, nueva] = indice.try_emplace(plegada, claves.size());
        if (nueva) {
            claves.push_back(plegada);
            cuentas.push_back(0.0);
        }
        cuentas[i->second] += 1.0;
    }
    std::vector<std::size_t> orden(claves.size());
    for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
    std::sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return claves[a] < claves[b]; });
    return static_cast<double>(orden.size()) + cuentas[orden.front()];
}

void BM_RazonRecuentosEspeciales(benchmark::State& state) {
    Datos();
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(); }},
                       {.preparar = {}, .medir = [&] { q = Referencia(); }});
    state.counters["claves"] = r;
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_RazonRecuentosEspeciales)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
