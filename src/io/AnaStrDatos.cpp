// The column data of a study built from a structure-definition text: one
// record per line, each variable cut from its own columns.
#include <algorithm>

#include "io/AnaStr.h"
#include "io/LectorColumnas.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// A variable that takes data from the file, with what its values need.
struct CampoDatos {
    int variable = 0;
    int primera = 0;
    int ultima = 0;
    int tipo = 0;
    ComprobadorValor comprobador;
    // Of a multiple variable: the value each code's "1" stands for ("" when none).
    std::vector<std::string> valoresCodigos;
};

// The value list of a multiple variable's 0/1 columns, as the study reads
// them: padded with "0" or cut to its codes, "&" when no code is marked.
std::string DesdeColumnas(const CampoDatos& c, const std::string& ceros) {
    std::string valor;
    bool marcado = false;
    for (std::size_t i = 0; i < c.valoresCodigos.size() && i < ceros.size(); ++i) {
        if (ceros[i] != '1') continue;
        marcado = true;
        if (c.valoresCodigos[i].empty()) continue;
        if (!valor.empty()) valor += CurrentWorkspace().Regional.list;
        valor += c.valoresCodigos[i];
    }
    return marcado ? valor : "&";
}

std::vector<CampoDatos> CamposDatos(TEstudi& e, const std::vector<std::pair<int, int>>& columnas) {
    std::vector<CampoDatos> campos;
    for (int v = 0; v < e.NumVariables() && static_cast<std::size_t>(v) < columnas.size(); ++v) {
        const TVariable* var = e.Variable(v);
        const auto [primera, ultima] = columnas[static_cast<std::size_t>(v)];
        if (!var || primera == 0 || var->TipoVisual() == 13 || var->TipoVisual() == 14) continue;
        CampoDatos c{v, primera, ultima, var->TipoVisual(), ComprobadorValor(e, v), {}};
        if (c.tipo == 2)
            for (int k = 0; k < var->NumCodigos(); ++k) {
                const std::string valor = ValoresDeDicotomica(e, v, std::string(static_cast<std::size_t>(k), '0') + "1");
                c.valoresCodigos.push_back(valor == "&" ? std::string() : valor);
            }
        campos.push_back(std::move(c));
    }
    return campos;
}

enum class FinLectura { Bien, Rechazados, Parada };

// Every line of the file into new records, under the progress display.
FinLectura LeerRegistros(TEstudi& e, TFicheroColumnas& datos, const std::vector<CampoDatos>& campos) {
    std::vector<int> variables;
    for (const CampoDatos& c : campos) variables.push_back(c.variable);
    TBloqueColumnas bloque(e, variables);
    ProgresoRegistros progreso;
    int n = 0;
    int enBloque = 0;
    std::string_view linea;
    while (datos.Siguiente(linea)) {
        if (++n == 1)
            for (const CampoDatos& c : campos) {
                e.Variable(c.variable)->ColumnaInicial = c.primera;
                e.Variable(c.variable)->ColumnaFinal = c.ultima;
            }
        for (std::size_t k = 0; k < campos.size(); ++k) {
            const CampoDatos& c = campos[k];
            std::string valor = datos.Campo(linea, c.primera, c.ultima);
            if (c.tipo == 2 && !valor.empty()) {
                valor = DesdeColumnas(c, valor);
            } else if (!c.comprobador.Valido(valor)) {
                if (!SeguirTrasDatoIncorrecto(n, e.NombreVariable(c.variable), c.primera)) {
                    // The record read so far stays, as filled up to here.
                    bloque.Volcar(enBloque + 1);
                    return FinLectura::Parada;
                }
                valor.clear();
            }
            if (!valor.empty()) bloque.Poner(k, enBloque, valor);
        }
        progreso.Registro(n);
        if (++enBloque == TBloqueColumnas::kRegistros) {
            if (!bloque.Volcar(enBloque)) return FinLectura::Rechazados;
            enBloque = 0;
        }
    }
    return bloque.Volcar(enBloque) ? FinLectura::Bien : FinLectura::Rechazados;
}

}  // namespace

bool TAnaStr::CargarDatos(const std::string& fichero) {
    if (!destino_) return false;
    TFicheroColumnas datos;
    if (!datos.Abrir(fichero)) {
        MostrarError(Traducir("No se puede abrir el archivo") + " " + fichero, kTituloImportacionDatos);
        return false;
    }
    const FinLectura fin = LeerRegistros(*destino_, datos, CamposDatos(*destino_, columnas_));
    if (fin == FinLectura::Rechazados) MostrarError("No se pueden crear más registros", kTituloImportacionDatos);
    if (fin != FinLectura::Bien) return false;
    destino_->Seleccionar("", "");
    return true;
}
