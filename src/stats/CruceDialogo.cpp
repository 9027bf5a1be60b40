/*
 * Checks a cross-table definition before a run and finds its variables without codes. The checks
 * stop at the first refusal, and an empty optional means that all passed; both functions leave the
 * definition unchanged and consult the current study.
 */
#include "stats/CruceDialogo.h"

#include <algorithm>

#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

std::optional<TRechazoDialogo> ValidarCruce(const TDefinicionTablaBasica& d, const std::string& titulo,
                                            const char* sinSeleccion, const std::string& union_) {
    if (d.Filas.empty()) return Rechazar(kTextoSinFilas, titulo);
    if (d.Columnas.empty()) return Rechazar(kTextoSinVariablesColumnas, titulo);
    if (NumRegistrosSeleccionados() == 0)
        return Rechazar(Traducir(kTextoNoHayRegistrosSeleccionados) + union_ + Traducir(sinSeleccion), titulo);
    return std::nullopt;
}

std::vector<std::string> VariablesSinCodigos(const TDefinicionTablaBasica& d) {
    std::vector<std::string> nombres;
    const auto anadir = [&](int v) {
        const TVariable* var = EstudioActual().Variable(v);
        // A number the study does not resolve to a variable is skipped without notice.
        if (!var || var->NumCodigos() != 0) return;
        if (std::find(nombres.begin(), nombres.end(), var->Nombre()) == nombres.end()) nombres.push_back(var->Nombre());
    };
    for (int v : d.Columnas) anadir(v);
    for (const TFilaBasica& f : d.Filas) anadir(f.Variable);
    return nombres;
}
