#include "restructure/AnaVarArc.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

#include "model/SpecialValues.h"
#include "platform/Files.h"
#include "restructure/EstudioOrigen.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/CopiaValores.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTituloAnaVarArc = "Recuperar variable";

std::string Titulo() { return Traducir(kTituloAnaVarArc); }

std::optional<CampoAnaVarArc> Rehusar(const std::string& mensaje, CampoAnaVarArc campo) {
    MostrarError(mensaje, Titulo());
    return campo;
}

// A counter pairs only by a number: a missing value or a mark pairs with none.
bool ContadorValido(double x) { return std::isfinite(x) && x > kValorAusente; }

// The types whose values are copied; the others get their definition only.
bool CopiaDatos(int tipo) { return tipo >= 1 && tipo <= 8; }

}  // namespace

std::vector<std::string> LineasVariablesFichero(const TEstudi& estudio) {
    std::vector<std::string> lineas;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        std::string tipo;
        NombreTipoVariable(estudio.Variable(i)->TipoVisual(), tipo);
        lineas.push_back(estudio.NombreVariable(i) + "\t" + tipo);
    }
    return lineas;
}

std::string NombreDeLineaVariable(const std::string& linea) { return linea.substr(0, linea.find('\t')); }

std::optional<CampoAnaVarArc> TAnaVarArc::Comprobar() {
    if (Fichero.empty()) return Rehusar(Traducir("Debe definir el nombre del archivo"), CampoAnaVarArc::Archivo);
    if (!files::FileExists(Fichero))
        return Rehusar(Traducir("No se encuentra el archivo") + " \r" + Fichero, CampoAnaVarArc::Archivo);
    if (Variable.empty()) return Rehusar(Traducir("Debe definir la variable a añadir"), CampoAnaVarArc::Archivo);
    if (!CargarEstudioOrigen(archivo_, Fichero))
        return Rehusar(Traducir("No se pueden cargar las variables del archivo") + "\r" + Fichero,
                       CampoAnaVarArc::Archivo);
    if (archivo_.IndiceVariable(Variable) < 0)
        return Rehusar(Traducir("No se encuentra la variable") + "\r" + Variable + " " + Traducir("en el archivo") +
                           "\r" + Fichero,
                       CampoAnaVarArc::Archivo);
    if (UsarContador) {
        if (ContadorActual.empty())
            return Rehusar(Traducir("Debe definir la variable de contraste del estudio actual"),
                           CampoAnaVarArc::ContadorActual);
        if (EstudioActual().IndiceVariable(ContadorActual) < 0)
            return Rehusar(Traducir("La variable de contraste del estudio actual no se encuentra"),
                           CampoAnaVarArc::ContadorActual);
        if (ContadorArchivo.empty())
            return Rehusar(Traducir("Debe definir la variable de contraste del archivo"), CampoAnaVarArc::ContadorArchivo);
        if (archivo_.IndiceVariable(ContadorArchivo) < 0)
            return Rehusar(Traducir("La variable de contraste del archivo no se encuentra"),
                           CampoAnaVarArc::ContadorArchivo);
    }
    if (Destino.empty()) return Rehusar(Traducir("Debe definir la variable de destino"), CampoAnaVarArc::Archivo);
    if (EstudioActual().IndiceVariable(Destino) >= 0)
        return Rehusar(Traducir("La variable de destino debe ser nueva"), CampoAnaVarArc::Archivo);
    return std::nullopt;
}

std::vector<int> TAnaVarArc::Destinos() const {
    const TEstudi& actual = EstudioActual();
    const int n = archivo_.NumRegistros();
    std::vector<int> destino(static_cast<std::size_t>(n), -1);
    if (!UsarContador) {
        for (int d = 0; d < std::min(n, actual.NumRegistros()); ++d) destino[static_cast<std::size_t>(d)] = d;
        return destino;
    }
    const int contadorActual = actual.IndiceVariable(ContadorActual);
    const int contadorArchivo = archivo_.IndiceVariable(ContadorArchivo);
    // The first current record of each whole counter value.
    std::unordered_map<double, int> primero;
    for (int e = 0; e < actual.NumRegistros(); ++e) {
        const double x = actual.ValorNumerico(e, contadorActual);
        if (ContadorValido(x)) primero.try_emplace(std::round(x), e);
    }
    for (int d = 0; d < n; ++d) {
        const double x = archivo_.ValorNumerico(d, contadorArchivo);
        if (!ContadorValido(x)) continue;
        if (const auto it = primero.find(std::round(x)); it != primero.end()) destino[static_cast<std::size_t>(d)] = it->second;
    }
    return destino;
}

bool TAnaVarArc::Copiar() {
    TEstudi& actual = EstudioActual();
    const int fuente = archivo_.IndiceVariable(Variable);
    const int tipo = archivo_.Variable(fuente)->TipoVisual();
    creada_ = actual.CrearVariable(Destino, tipo);
    if (creada_ < 0) {
        MostrarError(Traducir("No hay memoria para crear nueva variable"), Titulo());
        return false;
    }
    if (!CopiarDefinicionVariable(actual, *archivo_.VariablePorIndice(fuente), *actual.VariablePorIndice(creada_), false) ||
        !actual.VaciarVariable(creada_)) {
        actual.BorrarVariable(creada_);
        creada_ = -1;
        MostrarError(Traducir("No hay memoria para crear nueva variable"), Titulo());
        return false;
    }
    if (!CopiaDatos(tipo)) return true;
    // Each current record takes the last file record paired with it.
    std::vector<int> origenes(static_cast<std::size_t>(actual.NumRegistros()), kOrigenVacio);
    const std::vector<int> destinos = Destinos();
    TformBarPro::Iniciar(Traducir("Copiando variable"), archivo_.NumRegistros());
    for (std::size_t d = 0; d < destinos.size(); ++d) {
        if (destinos[d] >= 0) origenes[static_cast<std::size_t>(destinos[d])] = static_cast<int>(d);
        TformBarPro::Avanzar();
    }
    CopiarValor(actual, creada_, 0, archivo_, fuente, origenes);
    TformBarPro::Terminar();
    return true;
}

std::optional<CampoAnaVarArc> TAnaVarArc::Aceptar() {
    creada_ = -1;
    if (auto campo = Comprobar()) return campo;
    if (!Copiar()) return CampoAnaVarArc::Archivo;
    MarcarModificado(true);
    return std::nullopt;
}
