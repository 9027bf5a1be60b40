#include "multivariate/ArbolRespuestas.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "formula/Evaluador.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "multivariate/CodigosRegistros.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "stats/RegistrosAnalisis.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"

namespace {

constexpr std::size_t kMaxCondicion = 250;
constexpr std::size_t kRegistrosPorTramo = 4096;
constexpr int kSinNodo = -2;
constexpr const char* kEtiquetasEspeciales[3] = {"-Filtrado-", "-No contesta-", "-No sabe-"};

std::string T(const char* texto) { return Traducir(texto); }

std::string Entero(double x) { return FormatearReal(0, true, x); }

// One level of the tree: its variable's items (of every record, or of the
// block's) and, per base (-1 none), the records where the base holds
// (empty for all); for each of the level's nodes and each slot (base,
// item), the number of its child, -1 for none.
struct Nivel {
    int variable = -1;
    std::unique_ptr<TCodigosRegistros> codigos{};
    std::vector<int> bases{};
    std::vector<std::vector<std::uint8_t>> cumple{};
    std::size_t elementos = 0;
    std::size_t casillas = 0;
    std::vector<int> hijo{};
};

// The sums of the first variable at the records of one node.
struct Sumas {
    double suma = 0.0;
    double cuadrados = 0.0;
    double minimo = 1.0E300;
    double maximo = -1.0E300;
};

// The nodes of one depth: their weighted counts and, on request, sums.
struct Cuentas {
    std::vector<double> total{};
    std::vector<Sumas> sumas{};
};

// A straight level by its columns: each record's item, each node's
// children by item, the next depth's counts.
struct Recto {
    const std::uint16_t* unico = nullptr;
    std::size_t casillas = 0;
    int* hijo = nullptr;
    double* total = nullptr;
    Sumas* sumas = nullptr;
};

// Where the first variable holds a special answer: a compact column's
// entries (as the first level's reader of blocks gives them) each looked
// at once.
class Primera {
public:
    explicit Primera(const Nivel& nivel) : v_(*EstudioActual().Variable(nivel.variable)) {
        entradas_ = nivel.codigos->EntradasCompactas(num_);
        deEntrada_.fill(kSinMirar);
    }
    // 1 at each record of a block that holds one, 0 at the others.
    void Especiales(std::span<const int> tramo, std::uint8_t* especial) {
        if (!entradas_ || *std::max_element(tramo.begin(), tramo.end()) >= num_) {
            for (std::size_t k = 0; k < tramo.size(); ++k) especial[k] = v_.EsEspecial(tramo[k]) ? 1 : 0;
            return;
        }
        bool faltan = false;
        for (std::size_t k = 0; k < tramo.size(); ++k) {
            especial[k] = deEntrada_[entradas_[tramo[k]]];
            faltan |= especial[k] == kSinMirar;
        }
        for (std::size_t k = 0; faltan && k < tramo.size(); ++k) {
            std::uint8_t& e = deEntrada_[entradas_[tramo[k]]];
            if (e == kSinMirar) e = v_.EsEspecial(tramo[k]) ? 1 : 0;
            especial[k] = e;
        }
    }

private:
    static constexpr std::uint8_t kSinMirar = 2;
    const TVariable& v_;
    const std::uint8_t* entradas_ = nullptr;
    int num_ = 0;
    std::array<std::uint8_t, 256> deEntrada_{};
};

class Constructor {
public:
    Constructor(const std::vector<int>& variables, bool estadisticos, const std::vector<int>& registros)
        : registros_(registros), estadisticos_(estadisticos), porBloques_(CodigosPorBloques()) {
        decEst_ = EstudioActual().Opciones.DecEst;
        for (int v : variables) niveles_.push_back(LeerNivel(v));
    }

    // Every record once, down all its paths of codes, gathering the counts
    // of the nodes it meets; then the nodes in the order of the tree, a
    // node without count a leaf.
    ArbolRespuestas Construir() {
        cuentas_.assign(niveles_.size() + 1, {});
        Nuevo(0);
        Primera primera(niveles_.front());
        std::vector<int> nodos(porBloques_ ? kRegistrosPorTramo * niveles_.size() : 0);
        if (!porBloques_) Rectos();
        for (desde_ = 0; desde_ < registros_.size(); desde_ += kRegistrosPorTramo) {
            const std::size_t m = std::min(kRegistrosPorTramo, registros_.size() - desde_);
            LeerPrimera(primera, m);
            if (porBloques_) {
                origen_ = desde_;
                const std::span<const int> tramo = std::span<const int>(registros_).subspan(desde_, m);
                for (Nivel& n : niveles_) n.codigos->LeerTramo(tramo);
                Rectos();
                RecorrerTramo(m, nodos.data());
                continue;
            }
            for (std::size_t p = desde_; p < desde_ + m; ++p) {
                Acumular(cuentas_[0], 0, p);
                Recorrer(0, 0, p);
            }
        }
        ArbolRespuestas a;
        a.raiz = std::make_unique<TNodoResp>();
        Rellenar(*a.raiz, cuentas_[0], 0);
        Crecer(*a.raiz, 0, 0);
        Describir(*a.raiz, a.lineas);
        return a;
    }

private:
    // The first variable at the m records of the block from desde_ on: its
    // value where it counts, and the record's weight, 0 where the first
    // variable holds a special answer.
    void LeerPrimera(Primera& primera, std::size_t m) {
        pesos_.assign(m, 1.0);
        if (estadisticos_) {
            x_.resize(m);
            xValida_.resize(m);
        }
        validos_.resize(m);
        especiales_.resize(m);
        const std::span<const int> tramo = std::span<const int>(registros_).subspan(desde_, m);
        const int peso = VariablePonderacion();
        if (estadisticos_) LeerValoresRegistros(niveles_.front().variable, tramo, x_.data(), xValida_.data());
        if (peso >= 0) LeerValoresRegistros(peso, tramo, pesos_.data(), validos_.data());
        primera.Especiales(tramo, especiales_.data());
        for (std::size_t k = 0; k < m; ++k) {
            const double w = peso < 0 || validos_[k] ? pesos_[k] : 1.0;
            pesos_[k] = especiales_[k] ? 0.0 : w;
        }
        for (std::size_t k = 0; k < m && estadisticos_; ++k) xValida_[k] = xValida_[k] && !especiales_[k];
    }

    Nivel LeerNivel(int v) {
        Nivel n;
        n.variable = v;
        n.codigos = porBloques_ ? std::make_unique<TCodigosRegistros>(v, true)
                                : std::make_unique<TCodigosRegistros>(v, registros_, true);
        const TIntegerList& bases = EstudioActual().Variable(v)->Bases();
        for (int i = 0; i < bases.Count(); ++i) n.bases.push_back(bases.Elemento(i));
        if (n.bases.empty()) n.bases.push_back(-1);
        for (int b : n.bases) n.cumple.push_back(CumpleBase(b));
        n.elementos = static_cast<std::size_t>(n.codigos->NumElementos());
        n.casillas = n.bases.size() * n.elementos;
        return n;
    }

    // The leading levels that give each record (of the block) one item at
    // most, under one base for all records.
    void Rectos() {
        rectos_.clear();
        for (std::size_t l = 0; l < niveles_.size(); ++l) {
            Nivel& n = niveles_[l];
            if (n.codigos->Multiple() || n.bases.size() != 1 || !n.cumple[0].empty()) break;
            rectos_.push_back({.unico = n.codigos->Unicos(),
                               .casillas = n.casillas,
                               .hijo = n.hijo.data(),
                               .total = cuentas_[l + 1].total.data(),
                               .sumas = cuentas_[l + 1].sumas.data()});
        }
    }

    // The base's condition at every record, empty for none; a condition that
    // does not run holds nowhere.
    std::vector<std::uint8_t> CumpleBase(int base) {
        if (base < 0) return {};
        std::vector<std::uint8_t> todos(registros_.size(), 1);
        const std::string condicion = DefinicionBase(base);
        TEvaluador evaluador;
        std::vector<std::uint8_t> cumple;
        for (std::size_t i = 0; i < registros_.size(); i += kRegistrosPorTramo) {
            const std::size_t m = std::min(kRegistrosPorTramo, registros_.size() - i);
            const int desde = registros_[i], cuenta = registros_[i + m - 1] - desde + 1;
            if (!evaluador.EvaluarCondicionRegistros(condicion, desde, cuenta, cumple)) cumple.assign(cuenta, 0);
            for (std::size_t k = i; k < i + m; ++k) todos[k] = cumple[static_cast<std::size_t>(registros_[k] - desde)] == 1;
        }
        return todos;
    }

    // The record at position p counted in node h.
    void Acumular(double* total, Sumas* sumas, int h, std::size_t p) const {
        const std::size_t k = p - desde_;
        const double w = pesos_[k];
        total[h] += w;
        if (!estadisticos_ || !xValida_[k]) return;
        Sumas& c = sumas[h];
        const double x = x_[k];
        c.suma += x * w;
        c.cuadrados += x * x * w;
        c.maximo = std::max(c.maximo, x);
        c.minimo = std::min(c.minimo, x);
    }
    void Acumular(Cuentas& c, int h, std::size_t k) const { Acumular(c.total.data(), c.sumas.data(), h, k); }

    void Rellenar(TNodoResp& n, const Cuentas& cuentas, int h) const {
        const std::size_t i = static_cast<std::size_t>(h);
        const Sumas c = estadisticos_ ? cuentas.sumas[i] : Sumas{};
        n.total = n.frecuencia = cuentas.total[i];
        n.minimo = c.minimo;
        n.maximo = c.maximo;
        n.suma = c.suma;
        n.sumaDoble = 2.0 * c.suma;
        n.sumaCuadrados = c.cuadrados;
        if (estadisticos_ && n.padre && n.frecuencia > 0.0) {
            n.media = n.suma / n.frecuencia;
            n.desviacion = CalcularDesviacionTipica(n.sumaCuadrados, n.sumaDoble, n.suma, n.frecuencia);
            n.varianza = CalcularVarianza(n.sumaCuadrados, n.sumaDoble, n.suma, n.frecuencia);
        }
    }

    // A node of depth l, with its slots for the next level.
    int Nuevo(std::size_t l) {
        Cuentas& c = cuentas_[l];
        c.total.push_back(0.0);
        if (estadisticos_) c.sumas.emplace_back();
        if (l > 0 && l <= rectos_.size()) {
            rectos_[l - 1].total = c.total.data();
            rectos_[l - 1].sumas = c.sumas.data();
        }
        if (l < niveles_.size()) niveles_[l].hijo.resize(niveles_[l].hijo.size() + niveles_[l].casillas, -1);
        if (l < rectos_.size()) rectos_[l].hijo = niveles_[l].hijo.data();
        return static_cast<int>(c.total.size()) - 1;
    }

    // The child in a slot of a node of depth l, made when first met, with
    // the record counted in it.
    int Bajar(std::size_t l, std::size_t casilla, std::size_t p) {
        int h = niveles_[l].hijo[casilla];
        if (h < 0) niveles_[l].hijo[casilla] = h = Nuevo(l + 1);
        Acumular(cuentas_[l + 1], h, p);
        return h;
    }

    // The record down from a node of depth l: straight while each level
    // gives it one item under one base for all records, then along each
    // base that holds and each item.
    void Recorrer(std::size_t l, int nodo, std::size_t p) {
        for (; l < rectos_.size(); ++l) {
            const Recto& r = rectos_[l];
            const std::uint16_t e = r.unico[p - origen_];
            if (e == TCodigosRegistros::kNinguno) return;
            int h = r.hijo[static_cast<std::size_t>(nodo) * r.casillas + e];
            if (h < 0) r.hijo[static_cast<std::size_t>(nodo) * r.casillas + e] = h = Nuevo(l + 1);
            Acumular(r.total, r.sumas, h, p);
            nodo = h;
        }
        if (l == niveles_.size()) return;
        const Nivel& nivel = niveles_[l];
        for (std::size_t b = 0; b < nivel.bases.size(); ++b) {
            if (!nivel.cumple[b].empty() && !nivel.cumple[b][p]) continue;
            const std::size_t primera = static_cast<std::size_t>(nodo) * nivel.casillas + b * nivel.elementos;
            for (std::uint16_t e : nivel.codigos->Elementos(static_cast<int>(p - origen_)))
                Recorrer(l + 1, Bajar(l, primera + e, p), p);
        }
    }

    // The m records of the block: each record's node at each straight
    // level, found for the whole block one level after another; the root
    // and each straight level counted for the whole block; then each record
    // on down the other levels. Every node is still counted in the order of
    // its records.
    void RecorrerTramo(std::size_t m, int* nodos) {
        const std::size_t rectos = rectos_.size();
        for (std::size_t l = 0; l < rectos; ++l)
            BajarTramo(l, m, l == 0 ? nullptr : nodos + (l - 1) * kRegistrosPorTramo, nodos + l * kRegistrosPorTramo);
        // The root's sums stay in locals through the block, counted with
        // the first level's.
        double raiz = cuentas_[0].total[0];
        Sumas sumasRaiz = estadisticos_ ? cuentas_[0].sumas[0] : Sumas{};
        if (rectos == 0)
            for (std::size_t k = 0; k < m; ++k) Acumular(&raiz, &sumasRaiz, 0, desde_ + k);
        for (std::size_t l = 0; l < rectos; ++l) {
            const int* nivel = nodos + l * kRegistrosPorTramo;
            double* total = rectos_[l].total;
            Sumas* sumas = rectos_[l].sumas;
            const bool conRaiz = l == 0;
            for (std::size_t k = 0; k < m; ++k) {
                if (conRaiz) Acumular(&raiz, &sumasRaiz, 0, desde_ + k);
                if (nivel[k] >= 0) Acumular(total, sumas, nivel[k], desde_ + k);
            }
        }
        cuentas_[0].total[0] = raiz;
        if (estadisticos_) cuentas_[0].sumas[0] = sumasRaiz;
        if (rectos == niveles_.size()) return;
        const int* ultimos = rectos == 0 ? nullptr : nodos + (rectos - 1) * kRegistrosPorTramo;
        for (std::size_t k = 0; k < m; ++k)
            if (!ultimos || ultimos[k] >= 0) Recorrer(rectos, ultimos ? ultimos[k] : 0, desde_ + k);
    }

    // The nodes of depth l + 1 of the m records of the block, from their
    // nodes of depth l (all at the root when null), kSinNodo for none; the
    // children not yet made are made after the block's look-ups.
    void BajarTramo(std::size_t l, std::size_t m, const int* padres, int* nodos) {
        const std::uint16_t* unico = rectos_[l].unico + (desde_ - origen_);
        const std::size_t casillas = rectos_[l].casillas;
        const int* hijo = rectos_[l].hijo;
        const auto casilla = [&](std::size_t k) {
            return static_cast<std::size_t>(padres ? padres[k] : 0) * casillas + unico[k];
        };
        bool faltan = false;
        for (std::size_t k = 0; k < m; ++k) {
            if ((padres && padres[k] < 0) || unico[k] == TCodigosRegistros::kNinguno) {
                nodos[k] = kSinNodo;
                continue;
            }
            nodos[k] = hijo[casilla(k)];
            faltan |= nodos[k] < 0;
        }
        if (!faltan) return;
        for (std::size_t k = 0; k < m; ++k) {
            if (nodos[k] != -1) continue;
            int& h = rectos_[l].hijo[casilla(k)];
            if (h < 0) h = Nuevo(l + 1);
            nodos[k] = h;
        }
    }

    // The children of a node of depth l that has a count, by base and item.
    void Crecer(TNodoResp& n, std::size_t l, int nodo) {
        if (l == niveles_.size() || n.frecuencia == 0.0) return;
        const Nivel& nivel = niveles_[l];
        const TVariable& var = *EstudioActual().Variable(nivel.variable);
        const std::size_t codigos = static_cast<std::size_t>(nivel.codigos->NumCodigos());
        std::size_t casilla = static_cast<std::size_t>(nodo) * nivel.casillas;
        for (int base : nivel.bases) {
            const std::string nombreBase = base >= 0 ? " [" + NombreBase(base) + "]" : std::string();
            for (std::size_t e = 0; e < nivel.elementos; ++e, ++casilla) {
                if (e < codigos) TformBarPro::Avanzar();
                const int h = nivel.hijo[casilla];
                if (h < 0) continue;
                const std::string etiqueta =
                    e < codigos ? var.EtiquetaCodigo(static_cast<int>(e)) : T(kEtiquetasEspeciales[e - codigos]);
                auto hijo = std::make_unique<TNodoResp>();
                hijo->condicion = cp1252::Left(var.Nombre() + "(" + etiqueta + ")" + nombreBase, kMaxCondicion);
                hijo->padre = &n;
                Rellenar(*hijo, cuentas_[l + 1], h);
                Crecer(*hijo, l + 1, h);
                n.hijos.push_back(std::move(hijo));
            }
        }
    }

    // The node's texts, then its children's.
    void Describir(TNodoResp& n, std::vector<std::string>& l) const {
        n.hoja = n.hijos.empty();
        for (auto& h : n.hijos) {
            DescribirNodo(*h, l);
            Describir(*h, l);
        }
    }

    void DescribirNodo(TNodoResp& n, std::vector<std::string>& l) const {
        const std::string porcentaje = PorcentajeNodoResp(n);
        n.texto = n.condicion + " [" + Entero(n.total) + "]" + ", [" + porcentaje + "%]";
        l.push_back(CondicionNodoResp(n));
        l.push_back(T("Frecuencia") + " " + Entero(n.total));
        l.push_back(T("Total de casos:") + Entero(n.padre->frecuencia));
        l.push_back(T("% s/") + T("Total de casos:") + porcentaje);
        if (estadisticos_) {
            const auto numero = [this](double x) { return FormatearReal(decEst_, true, x); };
            l.push_back(T("Suma de casos") + " " + numero(n.suma));
            l.push_back(T("Media aritmética") + " " + numero(n.media));
            l.push_back(T("Desviación típica") + " " + numero(n.desviacion));
            l.push_back(T("% Varianza explicada") + " " + numero(n.varianza));
            l.push_back(T("Valor máximo:") + " " + numero(n.maximo));
            l.push_back(T("Valor mínimo:") + " " + numero(n.minimo));
        }
        l.push_back(std::string(62, '-'));
    }

    const std::vector<int>& registros_;
    bool estadisticos_;
    int decEst_ = 0;
    bool porBloques_;
    // The block's records from desde_ on: the first variable's values and
    // the weights; the levels' items from the position origen_ on.
    std::size_t desde_ = 0;
    std::size_t origen_ = 0;
    std::vector<double> x_{};
    std::vector<std::uint8_t> xValida_{};
    std::vector<double> pesos_{};
    std::vector<std::uint8_t> validos_{};
    std::vector<std::uint8_t> especiales_{};
    std::vector<Nivel> niveles_{};
    std::vector<Cuentas> cuentas_{};  // per depth
    std::vector<Recto> rectos_{};  // the leading straight levels (of the block)
};

}  // namespace

std::string CondicionNodoResp(const TNodoResp& nodo) {
    std::vector<const TNodoResp*> camino;
    for (const TNodoResp* n = &nodo; n && n->padre; n = n->padre) camino.push_back(n);
    if (camino.empty()) return nodo.condicion;
    std::string texto;
    for (auto n = camino.rbegin(); n != camino.rend(); ++n) {
        if (!texto.empty()) texto += " " + T("y") + " ";
        texto += (*n)->condicion;
    }
    return texto;
}

std::string PorcentajeNodoResp(const TNodoResp& nodo) {
    if (!nodo.padre || nodo.padre->frecuencia == 0.0) return {};
    return FormatearReal(EstudioActual().Opciones.DecPer, true, nodo.total * 100.0 / nodo.padre->frecuencia);
}

long long CombinacionesArbolResp(const std::vector<int>& variables) {
    long long producto = 1;
    for (int v : variables) {
        producto *= std::max(EstudioActual().Variable(v)->NumCodigos(), 1);
        if (producto > 1000000000LL) return producto;
    }
    return producto;
}

ArbolRespuestas CalcularArbolResp(const std::vector<int>& variables, bool estadisticos,
                                  const std::vector<int>& registros) {
    return Constructor(variables, estadisticos, registros).Construir();
}

std::string TResultadoArbolResp::TituloResultado() const {
    std::string titulo = Traducir("Arbol de respuestas");
    if (!nombres.empty()) titulo += " " + nombres.front() + "-" + nombres.back();
    return titulo;
}
