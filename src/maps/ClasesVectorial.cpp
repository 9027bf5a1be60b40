#include "maps/ClasesVectorial.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "maps/MapaVectorial.h"
#include "maps/PresentadorTematico.h"
#include "maps/ClasesMapa.h"
#include "maps/MapaTematico.h"
#include "maps/TablaMapa.h"
#include "model/StringUtils.h"

std::string Formato82(double valor) { return FormatoCeldaMapa(valor, 2); }

int ClaseDeValor(int modo, double v, double minimo, double maximo, int clases, const std::vector<double>& limites) {
    const double w = (maximo - minimo) / (modo == 2 ? clases - 2 : modo == 3 ? clases - 1 : clases);
    if (modo == 2) {
        if (v < minimo) return 1;
        if (v > maximo) return clases;
        return w > 0.0 ? static_cast<int>(std::trunc((v - minimo) / w)) + 2 : 2;
    }
    if (modo == 3) {
        int c = 0;
        while (c < static_cast<int>(limites.size()) && limites[static_cast<std::size_t>(c)] <= v) ++c;
        return c == clases ? clases : c + 1;
    }
    // All values equal leave no width: they all go to the first class.
    if (!(w > 0.0)) return 1;
    const int q = static_cast<int>(std::trunc((v - minimo) / w));
    return q >= clases ? clases : q + 1;
}

std::int32_t ColorClaseVectorial(std::int32_t base, int k, int clases, bool creciente) {
    const PartesRgb b = PartesColor(base);
    const auto parte = [&](int c) {
        const double d = static_cast<double>(c) / (clases + 2);
        return std::clamp(RedondeoParEntero(creciente ? (k + 2) * d : c - k * d), 0, 255);
    };
    return ColorDePartes(parte(b.r), parte(b.g), parte(b.b));
}

namespace {

std::string NombreClase(int modo, int k, int clases, double minimo, double maximo, const std::vector<double>& limites,
                        double valor) {
    if (modo == 1) return Formato82(valor);
    if ((modo == 2 || modo == 3) && k == 1) return "< " + Formato82(minimo);
    if ((modo == 2 || modo == 3) && k == clases) return "> " + Formato82(maximo);
    if (modo == 3) return Formato82(limites[static_cast<std::size_t>(k) - 2]) + "-" + Formato82(limites[static_cast<std::size_t>(k) - 1]);
    const int base = modo == 2 ? clases - 2 : clases;
    const double w = (maximo - minimo) / base;
    const int desde = modo == 2 ? k - 2 : k - 1;
    return Formato82(minimo + desde * w) + "-" + Formato82(minimo + (desde + 1) * w);
}

}  // namespace

ColoreadoVectorial ClasesDeColumna(int modo, const ParametrosColumnaVectorial& p, const std::vector<double>& limites,
                                   const std::vector<std::pair<std::string, double>>& filas) {
    ColoreadoVectorial r;
    double minimo = p.minimo;
    double maximo = p.maximo;
    int clases = p.clases;
    std::vector<double> distintos;
    if (modo == 0 && !filas.empty()) {
        minimo = maximo = filas.front().second;
        for (const auto& f : filas) {
            minimo = std::min(minimo, f.second);
            maximo = std::max(maximo, f.second);
        }
    } else if (modo == 1) {
        for (const auto& f : filas) distintos.push_back(f.second);
        std::sort(distintos.begin(), distintos.end());
        distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
        if (static_cast<int>(distintos.size()) > kMaxValoresDistintos) {
            r.demasiadosValores = true;
            return r;
        }
        clases = static_cast<int>(distintos.size());
    } else if (modo == 2) {
        clases += 2;
    } else if (modo == 3) {
        clases = static_cast<int>(limites.size()) + 1;
        if (!limites.empty()) {
            minimo = limites.front();
            maximo = limites.back();
        }
    }
    std::map<int, std::vector<std::string>> miembros;
    for (const auto& [clave, v] : filas) {
        const int k = modo == 1 ? static_cast<int>(std::lower_bound(distintos.begin(), distintos.end(), v) - distintos.begin()) + 1
                                : ClaseDeValor(modo, v, minimo, maximo, clases, limites);
        miembros[k].push_back(clave);
    }
    for (auto& [k, claves] : miembros) {
        const double valor = modo == 1 ? distintos[static_cast<std::size_t>(k) - 1] : 0.0;
        r.clases.push_back({NombreClase(modo, k, clases, minimo, maximo, limites, valor),
                            ColorClaseVectorial(p.color, k, clases, p.creciente), std::move(claves)});
    }
    return r;
}

namespace {

// The first data row after the table's total row.
int PrimeraFila(const CeldasRejilla& tabla) {
    return tabla.Celda(2, kFijasTablaMapa) == "Estad" ? kFijasTablaMapa + 1 : kFijasTablaMapa;
}

std::string EtiquetaFila(const CeldasRejilla& tabla, int fila) {
    std::string t = tabla.Celda(3, fila);
    std::erase(t, '^');
    return t;
}

}  // namespace

std::vector<std::pair<std::string, double>> FilasDeColumna(const CeldasRejilla& tabla, int columna,
                                                          const std::vector<std::string>& claves,
                                                          const std::vector<std::string>& etiquetas) {
    std::vector<std::pair<std::string, double>> filas;
    for (int r = PrimeraFila(tabla); r < tabla.Filas(); ++r) {
        const auto it = std::find(etiquetas.begin(), etiquetas.end(), EtiquetaFila(tabla, r));
        if (it == etiquetas.end()) continue;
        std::string celda = tabla.Celda(columna, r);
        RecortarBlancos(celda);
        double v = 0.0;
        if (!LeerNumeroMapa(celda, v)) continue;
        filas.emplace_back(claves[static_cast<std::size_t>(it - etiquetas.begin())], v);
    }
    return filas;
}

std::string ValorDeClave(const CeldasRejilla& tabla, int columna, const std::string& clave, const std::string& etiqueta) {
    for (int r = PrimeraFila(tabla); r < tabla.Filas(); ++r) {
        const std::string e = EtiquetaFila(tabla, r);
        if (e == etiqueta || e == clave) {
            std::string celda = tabla.Celda(columna, r);
            RecortarBlancos(celda);
            return celda;
        }
    }
    return {};
}
