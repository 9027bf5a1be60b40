#include "centre/RLQTabula.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "centre/FicherosCentro.h"
#include "centre/NombresRLQ.h"
#include "macros/PasosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/AceptarTabulacion.h"

namespace {

constexpr int kCodigoTabulacion = 38;
constexpr const char* kPalabraTabulacion = "tabul";

const std::string& Nombre(int i) { return VariablePorIndice(i)->Objeto->Nombre(); }

// Generation, brand and item of a rank name as one number ordered as they
// are, two digits each (g x 1000 + m x 100 would put brand 12 of one
// generation among the next one's); -1 for another name.
int Clave(std::string_view nombre) {
    const auto c = LeerRangoRLQ(nombre);
    return c ? c->generacion * 10000 + c->marca * 100 + c->item : -1;
}

// The brand of an entry's name: the two characters before its second "_".
std::string_view Grupo(std::string_view nombre) {
    const std::size_t primero = nombre.find('_');
    const std::size_t segundo = primero == std::string_view::npos ? primero : nombre.find('_', primero + 1);
    return segundo == std::string_view::npos || segundo < 2 ? std::string_view() : nombre.substr(segundo - 2, 2);
}

// The rows once each, as the rows' arrow adds them: the variable's bases, or the total.
class FilasNuevas {
public:
    explicit FilasNuevas(TDefinicionTabulacion& d) : d_(d), puestas_(static_cast<std::size_t>(NumVariables()), 0) {}
    void Anadir(int variable) {
        if (puestas_[static_cast<std::size_t>(variable)]) return;
        puestas_[static_cast<std::size_t>(variable)] = 1;
        TItemTabula& item = d_.Filas.emplace_back().Item;
        item.Variable = variable;
        for (const std::int32_t b : VariablePorIndice(variable)->Objeto->Bases().Items()) item.Bases.Anadir(b);
        if (item.Bases.Count() == 0) item.Bases.Anadir(-1);
    }

private:
    TDefinicionTabulacion& d_;
    std::vector<char> puestas_;
};

// The study's names by text, and the lengths they come in with the first
// characters names of each length have.
struct IndiceNombres {
    struct Largo {
        std::size_t largo = 0;
        std::array<bool, 256> iniciales{};
    };
    std::unordered_map<std::string_view, int> indices;
    std::vector<Largo> largos;
    // Whether the name was new to the index (another variable holds it otherwise).
    bool Anadir(std::string_view nombre, int indice) {
        auto l = std::find_if(largos.begin(), largos.end(), [&](const Largo& x) { return x.largo == nombre.size(); });
        if (l == largos.end()) l = largos.insert(l, Largo{nombre.size(), {}});
        if (!nombre.empty()) l->iniciales[static_cast<unsigned char>(nombre.front())] = true;
        return indices.emplace(nombre, indice).second;
    }
    // The variable of that name; -1 when none.
    int Buscar(std::string_view nombre) const {
        const auto it = indices.find(nombre);
        return it != indices.end() ? it->second : -1;
    }
};

// The other variables whose names stand inside the name, in study order; the
// whole name is looked up only when another variable holds it first.
void NombresDentro(std::string_view nombre, int propia, bool suyo, const IndiceNombres& n, std::vector<int>& r) {
    r.clear();
    for (const IndiceNombres::Largo& l : n.largos)
        for (std::size_t desde = 0; desde + l.largo <= nombre.size(); ++desde)
            if (!l.iniciales[static_cast<unsigned char>(nombre[desde])] || (suyo && l.largo == nombre.size())) continue;
            else if (const int j = n.Buscar(nombre.substr(desde, l.largo)); j >= 0 && j != propia)
                r.push_back(j);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
}

// Every rank row's score variable stands among the rows too.
bool FilasCompletas(const TDefinicionTabulacion& d) {
    for (const TEntradaTabula& e : d.Filas) {
        const std::string& rango = Nombre(e.Item.Variable);
        if (Clave(rango) < 0) continue;
        const std::string puntuacion = PuntuacionDeRango(rango);
        const bool esta = std::any_of(d.Filas.begin(), d.Filas.end(), [&](const TEntradaTabula& f) {
            return Nombre(f.Item.Variable) == puntuacion;
        });
        if (!esta) {
            MostrarError(Traducir("La variable") + " " + rango + " " + Traducir("no tiene su variable de puntuación") +
                             " " + puntuacion,
                         d.Titulo());
            return false;
        }
    }
    return true;
}

}  // namespace

void LlenarFilasRLQ(TDefinicionTabulacion& d) {
    d.Filas.clear();
    d.Filas.reserve(static_cast<std::size_t>(NumVariables()));
    // The rank variables by key, equal keys in study order.
    std::vector<std::pair<int, int>> rangos;
    IndiceNombres nombres;
    nombres.indices.reserve(static_cast<std::size_t>(NumVariables()));
    std::vector<std::string_view> porIndice;
    porIndice.reserve(static_cast<std::size_t>(NumVariables()));
    std::vector<char> suyos(static_cast<std::size_t>(NumVariables()), 0);
    for (int i = 0; i < NumVariables(); ++i) {
        const std::string& nombre = Nombre(i);
        porIndice.push_back(nombre);
        suyos[static_cast<std::size_t>(i)] = nombres.Anadir(nombre, i);
        if (const int k = Clave(nombre); k >= 0) rangos.emplace_back(k, i);
    }
    std::stable_sort(rangos.begin(), rangos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FilasNuevas filas(d);
    std::vector<int> dentro;
    for (const auto& [clave, i] : rangos) {
        filas.Anadir(i);
        NombresDentro(porIndice[static_cast<std::size_t>(i)], i, suyos[static_cast<std::size_t>(i)] != 0, nombres,
                      dentro);
        for (const int j : dentro) filas.Anadir(j);
    }
    const auto GrupoDe = [&](std::size_t k) { return Grupo(porIndice[static_cast<std::size_t>(d.Filas[k].Item.Variable)]); };
    std::string_view grupo = d.Filas.empty() ? std::string_view() : GrupoDe(0);
    for (std::size_t k = 0; k < d.Filas.size(); ++k) {
        const std::string_view siguiente = k + 1 == d.Filas.size() ? std::string_view() : GrupoDe(k + 1);
        d.Filas[k].Item.Salto = k + 1 == d.Filas.size() || grupo != siguiente;
        grupo = siguiente;
    }
}

std::string AceptarTabulacionRLQ(TDefinicionTabulacion& d) {
    if (d.Filas.empty()) {
        MostrarError(Traducir("Debe definir variables en filas"), Traducir(kTituloTabulacionGeneral));
        return {};
    }
    if (!ComprobarSeleccionTabula() || !ComprobarCodificadasTabula(d.Columnas, d.Filas, d.Titulo())) return {};
    if (d.Tipo == kTabulaEstadisticosCeldas && !ComprobarCeldasTabula(d.Celdas, d.Titulo())) return {};
    if (!FilasCompletas(d)) return {};
    d.FijarTextosEstudio();
    const std::string texto = d.Texto();
    const std::string fichero = NombreFicheroCentro(CarpetaEstudioActual(), kPrefijoTabulacionRLQ, ".txt", MomentoActual());
    if (!d.GuardarDefinicion(fichero)) return {};
    GrabarPasoDialogo(texto, kPalabraTabulacion);
    AgregarAccionDialogo(kCodigoTabulacion + d.Tipo, d.Titulo(), texto);
    return fichero;
}
