#include "maps/EnlaceMapa.h"

#include <cmath>
#include <filesystem>

#include "maps/CargaCapa.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

EnlaceMapa& EnlaceActual() {
    static EnlaceMapa enlace;
    return enlace;
}

void BorrarEnlaceMapa() { EnlaceActual() = {}; }

std::vector<std::string> CandidatosEnlace() {
    std::vector<std::string> nombres;
    const TEstudi& e = EstudioActual();
    for (int v = 0; v < e.NumVariables(); ++v)
        if (e.Variable(v)->TipoDato() == 1) nombres.push_back(e.NombreVariable(v));
    return nombres;
}

int RegistrosEnMapa(int variable, int numObjetos) {
    int n = 0;
    const int registros = NumRegistros();
    for (int r = 0; r < registros; ++r) {
        const double v = ValorNumerico(r, variable);
        if (v >= 1.0 && v <= numObjetos && v == std::floor(v)) ++n;
    }
    return n;
}

std::string TextoComprobacion(int enMapa, int registros) {
    return Traducir("Existen") + " " + numfmt::IntToStr(enMapa) + " " + Traducir("de") + " " +
           numfmt::IntToStr(registros) + Traducir(" registros referenciados en el mapa");
}

std::string TextoEnlazado(const std::string& fichero, const std::string& campo) {
    return Traducir("mapa") + " (" + std::filesystem::path(fichero).filename().string() + ")\n" +
           Traducir("enlazado con el estudio") + "\n" + Traducir("mediante el campo") + " " + campo;
}

DatosDeMapa DatosDeFichero(const std::string& fichero) {
    const std::string extension = ExtensionMayusculas(fichero);
    if (extension == ".LYR" || extension == ".MIF") return DatosDeMapa::Objetos;
    if (extension == ".SHP") return DatosDeMapa::CamposShp;
    return DatosDeMapa::NoDisponible;
}
