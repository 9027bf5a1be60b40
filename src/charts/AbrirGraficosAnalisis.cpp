/*
 * Keeps one installable opener per chart kind and forwards each request to it, so analysis code
 * can ask for a chart without depending on the window classes. The Abridor functions return the
 * holder by reference for installing; the Abrir functions call what it holds and pass back its
 * answer.
 */
#include "charts/AbrirGraficosAnalisis.h"

FuncionInstalada<bool(const std::string&, const std::vector<FilaRecuento>&, bool)>& AbridorGraficoRecuentos() {
    // A function-local static is built on first use, so an opener can be installed even during the
    // start-up of another source file.
    static FuncionInstalada<bool(const std::string&, const std::vector<FilaRecuento>&, bool)> abridor;
    return abridor;
}

bool AbrirGraficoRecuentos(const std::string& variable, const std::vector<FilaRecuento>& filas, bool agregados) {
    return AbridorGraficoRecuentos()(variable, filas, agregados);
}

FuncionInstalada<bool(const ResultadoRegresion&)>& AbridorGraficoRegresion() {
    static FuncionInstalada<bool(const ResultadoRegresion&)> abridor;
    return abridor;
}

bool AbrirGraficoRegresion(const ResultadoRegresion& resultado) { return AbridorGraficoRegresion()(resultado); }

FuncionInstalada<bool(const PerfilEscalas&, const std::string&)>& AbridorGraficoPerfil() {
    static FuncionInstalada<bool(const PerfilEscalas&, const std::string&)> abridor;
    return abridor;
}

bool AbrirGraficoPerfil(const PerfilEscalas& perfil, const std::string& nombre) {
    return AbridorGraficoPerfil()(perfil, nombre);
}
