// The banner of a table of cell statistics by codes (kind 4): for each cell
// variable and each statistic, the columns of all its bases side by side,
// headed by the first word of the base names (the column variable) and
// labelled by the rest (the code).
#include <algorithm>

#include "tables/ConstructorRejilla.h"

namespace {

const std::string kTotal = " TOTAL";

// The base text split at its first blank; taken whole by both when it has
// none or starts with one.
std::pair<std::string, std::string> PartirBase(const std::string& base) {
    const std::size_t p = base.find(' ');
    if (p == std::string::npos || p == 0) return {base, base};
    return {base.substr(0, p), base.substr(p + 1)};
}

}  // namespace

bool ConstructorRejilla::CeldaMostradaPorCeldas(const TDefCabTabVar& b, std::size_t i) const {
    const TDefCabTab& x = b.Celdas[i];
    if (!x.Visible || EsEstadistico(x, kCeldaTotalNoPonderado)) return false;
    return !(i == 0 && !Marginal());
}

void ConstructorRejilla::BannerPorCeldas() {
    const TTabulacion& t = c_.tabla;
    // The labels are taken once for the whole banner.
    etiquetas_ = c_.vista.etiquetas;
    std::vector<int> variables;
    std::vector<int> tipos;
    std::vector<int> bloques;
    for (int orden : t.OrdenCol.Items()) {
        const TDefCabTabVar* b = t.BloqueCol(orden);
        if (!b || !t.BloqueColVisible(orden)) continue;
        bloques.push_back(orden);
        if (std::find(variables.begin(), variables.end(), b->Variable) == variables.end())
            variables.push_back(b->Variable);
        for (std::size_t i = 0; i < b->Celdas.size(); ++i)
            if (CeldaMostradaPorCeldas(*b, i) && std::find(tipos.begin(), tipos.end(), b->Celdas[i].Tipo) == tipos.end())
                tipos.push_back(b->Celdas[i].Tipo);
    }
    columna_ = primeraColumna_;
    std::string anterior;
    bool primera = true;
    int bloqueAnterior = -1;
    for (int variable : variables)
        for (int tipo : tipos)
            for (int orden : bloques) {
                const TDefCabTabVar& b = *c_.tabla.BloqueCol(orden);
                if (b.Variable != variable) continue;
                for (std::size_t i = 0; i < b.Celdas.size(); ++i) {
                    const TDefCabTab& x = b.Celdas[i];
                    if (x.Tipo != tipo || !CeldaMostradaPorCeldas(b, i)) continue;
                    ColumnaPorCeldas(b, x, orden, primera || PartirBase(b.NombreBase).first != anterior, bloqueAnterior);
                    anterior = PartirBase(b.NombreBase).first;
                    primera = false;
                    columnas_.push_back({orden, static_cast<int>(i), columna_});
                    ++columna_;
                }
                if (b.Salto) d_.ColSaltoPagina.push_back(columna_);
                bloqueAnterior = orden;
            }
}

void ConstructorRejilla::ColumnaPorCeldas(const TDefCabTabVar& b, const TDefCabTab& x, int, bool cabecera,
                                          int bloqueAnterior) {
    const std::string etiqueta = EtiquetaEstadistico(b, x, false, true);
    const auto [palabra, resto] = PartirBase(b.NombreBase);
    if (cabecera) {
        std::string t = "NF" + palabra + "\r";
        if (palabra == kTotal) {
            t += " " + c_.tabla.NombreBloqueCol(c_.IndiceBloqueCol(b)) + "\r " + etiqueta;
            if (std::find(d_.ColIniBloque.begin(), d_.ColIniBloque.end(), columna_) == d_.ColIniBloque.end())
                d_.ColIniBloque.push_back(columna_);
        } else {
            t += "\r";
        }
        lienzo_.Poner(columna_, 0, t);
        d_.TitulosBloqueCol.push_back(etiqueta);
    }
    lienzo_.Poner(columna_, grupos_ + 1, "DF" + resto);
    if (conFilaBase_) CeldaBase(b, x, columna_, bloqueAnterior);
}
