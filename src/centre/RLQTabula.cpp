#include "centre/RLQTabula.h"

#include <algorithm>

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

// Generation, brand and item of a rank name as one number; -1 for another name.
int Clave(const std::string& nombre) {
    const auto c = LeerRangoRLQ(nombre);
    return c ? c->generacion * 1000 + c->marca * 100 + c->item : -1;
}

// The brand of an entry's name: the two characters before its second "_".
std::string Grupo(const std::string& nombre) {
    const std::size_t primero = nombre.find('_');
    const std::size_t segundo = primero == std::string::npos ? std::string::npos : nombre.find('_', primero + 1);
    return segundo == std::string::npos || segundo < 2 ? std::string() : nombre.substr(segundo - 2, 2);
}

void AnadirFila(TDefinicionTabulacion& d, int variable) {
    for (const TEntradaTabula& e : d.Filas)
        if (e.Item.Variable == variable) return;
    TEntradaTabula e;
    e.Item.Variable = variable;
    for (const std::int32_t b : VariablePorIndice(variable)->Objeto->Bases().Items()) e.Item.Bases.Anadir(b);
    if (e.Item.Bases.Count() == 0) e.Item.Bases.Anadir(-1);
    d.Filas.push_back(std::move(e));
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
    std::vector<int> claves;
    for (int i = 0; i < NumVariables(); ++i)
        if (const int k = Clave(Nombre(i)); k >= 0) claves.push_back(k);
    std::sort(claves.begin(), claves.end());
    claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
    for (const int k : claves)
        for (int i = 0; i < NumVariables(); ++i) {
            if (Clave(Nombre(i)) != k) continue;
            AnadirFila(d, i);
            for (int j = 0; j < NumVariables(); ++j)
                if (j != i && Nombre(i).find(Nombre(j)) != std::string::npos) AnadirFila(d, j);
        }
    for (std::size_t k = 0; k < d.Filas.size(); ++k) {
        const bool ultima = k + 1 == d.Filas.size();
        d.Filas[k].Item.Salto =
            ultima || Grupo(Nombre(d.Filas[k].Item.Variable)) != Grupo(Nombre(d.Filas[k + 1].Item.Variable));
    }
    d.ActualizarTextos();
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
