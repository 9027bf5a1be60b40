/*
 * Reads titled variable lists and bounded integers from a settings text through a
 * LectorParametros. Each call continues where the previous one stopped, so callers must read the
 * sections in the order of the text.
 */
#include "macros/SeccionesParametros.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

bool LeerTituloSeccion(LectorParametros& lector, std::string_view seccion, const std::string& rechazo,
                       const std::string& titulo) {
    std::string linea;
    // The title must match exactly, including case; the end of the text is refused like a wrong
    // title.
    if (lector.LeerLineaNoVacia(linea) && linea == seccion) return true;
    MostrarError(rechazo, titulo);
    return false;
}

std::vector<int> LeerSeccionVariables(LectorParametros& lector, const std::string& mensaje, const std::string& titulo,
                                      std::initializer_list<std::string_view> saltar) {
    std::vector<int> indices;
    const std::string aviso = Traducir(mensaje);
    for (const std::string& nombre : lector.LeerLista(FinLista::LineaVacia)) {
        if (std::find(saltar.begin(), saltar.end(), nombre) != saltar.end()) continue;
        const int indice = VariableDeTexto(nombre, aviso, titulo);
        // Indices keep the order of the text, and a name listed twice gives its index twice.
        if (indice >= 0) indices.push_back(indice);
    }
    return indices;
}

bool LeerEnteroAcotado(LectorParametros& lector, int minimo, int maximo, int& valor) {
    std::string linea;
    int leido = 0;
    // With limits 0 and 3, "3" is accepted and "4" is refused; a refused line has still been read.
    if (!lector.LeerLinea(linea) || !LeerEnteroDeLinea(linea, leido) || leido < minimo || leido > maximo)
        return false;
    valor = leido;
    return true;
}
