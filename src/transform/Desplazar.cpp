#include "transform/Desplazar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "macros/FicheroParametrosDialogo.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVariablesADesplazar = "Variables a desplazar";
constexpr const char* kFinVariables = "#";
constexpr const char* kDesplazamientos = "Desplazamientos";
constexpr const char* kTipoDesplazamiento = "Tipo de desplazamiento";
constexpr const char* kAdelante = "Adelante";
constexpr const char* kAtras = "Atras";

std::string Titulo() { return Traducir(kTituloDesplazar); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

bool Ofrecida(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo != 13 && tipo != 14;
}

// The value as its text shows it: rounded half away from zero to the decimals.
double ComoSeMuestra(double v, int decimales) {
    if (!(v > kValorAusente && v < kAbiertoAlto) || decimales < 0 || decimales > 15) return v;
    return numfmt::RoundHalfAway(v, decimales);
}

// Copies column destino[activos[k + n]] = origen[activos[k]] (forward) or the
// mirror (backward); the rest stay as vacio.
template <class T, class Transformar>
std::vector<T> Desplazada(const std::vector<int>& activos, int n, bool atras, int registros,
                          const std::vector<T>& origen, const T& vacio, Transformar transformar) {
    std::vector<T> destino(static_cast<std::size_t>(registros), vacio);
    const std::size_t m = activos.size();
    const auto d = static_cast<std::size_t>(n);
    for (std::size_t k = 0; k + d < m; ++k) {
        const auto de = static_cast<std::size_t>(activos[atras ? k + d : k]);
        const auto a = static_cast<std::size_t>(activos[atras ? k : k + d]);
        destino[a] = transformar(origen[de]);
    }
    return destino;
}

template <class T>
bool DesplazarTipado(int fuente, int copia, const std::vector<int>& activos, int n, bool atras) {
    const auto* de = dynamic_cast<const TVariableValores<T>*>(&Var(fuente));
    auto* a = dynamic_cast<TVariableValores<T>*>(&Var(copia));
    if (!de || !a) return false;
    const int registros = NumRegistros();
    std::vector<T> origen(static_cast<std::size_t>(registros));
    de->LeerValores(0, registros, origen.data());
    std::vector<T> destino;
    if constexpr (std::is_same_v<T, double>) {
        const int tipo = de->TipoDato();
        const int decimales = tipo == 3 || tipo == 4 ? de->Decimales() : -1;
        destino = Desplazada(activos, n, atras, registros, origen, TVariableValores<T>::Marcas::kVacio,
                             [decimales](double v) { return ComoSeMuestra(v, decimales); });
    } else {
        destino = Desplazada(activos, n, atras, registros, origen, TVariableValores<T>::Marcas::kVacio,
                             [](const T& v) { return v; });
    }
    a->EscribirValores(0, std::span<const T>(destino));
    return true;
}

// Any other kind travels as its text.
void DesplazarTextos(int fuente, int copia, const std::vector<int>& activos, int n, bool atras) {
    const int registros = NumRegistros();
    std::vector<std::string> origen(static_cast<std::size_t>(registros));
    for (const int r : activos) origen[static_cast<std::size_t>(r)] = LeerValor(r, fuente);
    const std::vector<std::string> destino =
        Desplazada(activos, n, atras, registros, origen, std::string(), [](const std::string& t) { return t; });
    EstudioActual().EscribirTextos(copia, 0, destino);
}

}  // namespace

const TDescriptorDialogo& DescriptorDesplazar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDesplazar,
        .cabecera = kCabeceraDesplazar,
        .palabra = "desplazar",
        .interprete = false,
        .codigo = 28,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Modificado, PasoAceptacion::Rejilla, PasoAceptacion::TablaVariables,
                  PasoAceptacion::Arbol, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDesplazar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Ofrecida(i)) r.push_back(i);
    return r;
}

std::string MensajeMaximoDesplazar() {
    return Traducir("El máximo de variables que se pueden desplazar") + " " + Traducir("a la vez es") + " " +
           numfmt::IntToStr(kMaxVariablesDesplazar);
}

void TDesplazar::Restablecer() {
    Variables.clear();
    Desplazamiento = 1;
    Atras = false;
}

EscritorParametros TDesplazar::Escritor() const {
    EscritorParametros e(kCabeceraDesplazar);
    e.LineaVacia();
    e.Linea(kVariablesADesplazar);
    for (const std::string& v : Variables) e.Linea(v);
    e.Linea(kFinVariables);
    e.Linea(kDesplazamientos);
    e.Linea(numfmt::IntToStr(Desplazamiento));
    e.Linea(kTipoDesplazamiento);
    e.Linea(Atras ? kAtras : kAdelante);
    return e;
}

bool TDesplazar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDesplazar, MensajeNoContiene(l.Fichero(), Traducir("información de desplazar variables")),
                        Titulo()))
        return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesADesplazar) {
        MostrarError(Traducir("No se encuentran las variables a desplazar"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && linea != kFinVariables) {
        const int i = IndiceVariable(linea);
        if (i >= 0 && Ofrecida(i))
            Variables.push_back(linea);
        else
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), Titulo());
    }
    if (l.LeerLineaNoVacia(linea) && linea == kDesplazamientos && l.LeerLinea(linea)) {
        int n = 1;
        Desplazamiento = LeerEnteroDeLinea(linea, n) ? std::clamp(n, 1, kMaxDesplazamiento) : 1;
        if (!l.LeerLineaNoVacia(linea)) return true;
    }
    if (linea == kTipoDesplazamiento && l.LeerLinea(linea)) Atras = linea == kAtras;
    return true;
}

std::optional<TRechazoDialogo> TDesplazar::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe seleccionar las variables a desplazar"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesDesplazar) return Rechazar(MensajeMaximoDesplazar(), Titulo());
    return std::nullopt;
}

std::vector<int> TDesplazar::Desplazar() {
    std::vector<int> fuentes;
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    std::vector<int> copias;
    for (const int f : fuentes) {
        const TVariable& s = Var(f);
        const int c = CrearVariable(NombreVariableLibre(s.Nombre()), TipoVariable(EstudioActual(), f));
        if (c < 0) continue;
        Var(c).Longitud = s.Longitud;
        Var(c).SetDecimales(s.Decimales());
        VaciarVariable(c);
        copias.push_back(c);
    }
    std::vector<int> activos;
    activos.reserve(static_cast<std::size_t>(NumRegistrosSeleccionados()));
    for (int r = 0; r < NumRegistros(); ++r)
        if (RegistroSeleccionado(r)) activos.push_back(r);
    const int n = std::clamp(Desplazamiento, 1, kMaxDesplazamiento);
    TformBarPro::Iniciar(Traducir("Desplazando variables"), static_cast<int>(copias.size()));
    for (std::size_t k = 0; k < copias.size(); ++k) {
        if (!DesplazarTipado<double>(fuentes[k], copias[k], activos, n, Atras) &&
            !DesplazarTipado<std::int32_t>(fuentes[k], copias[k], activos, n, Atras))
            DesplazarTextos(fuentes[k], copias[k], activos, n, Atras);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return copias;
}

bool TDesplazar::Trabajar() {
    Desplazar();
    return true;
}
