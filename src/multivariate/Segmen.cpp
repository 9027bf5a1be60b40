#include "multivariate/Segmen.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "multivariate/ResultadosSegmentacion.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kLineaIndependientes = "Variables independientes";
constexpr const char* kLineaIndependientesAntigua = "Variables indepedientes";
constexpr const char* kLineaUnicos = "Variables con un código";
constexpr const char* kLineaConsecutivos = "Variables códigos consecutivos";
constexpr const char* kVerdadero = "True";
constexpr const char* kFalso = "False";
constexpr int kCodigosParaUnico = 10;
constexpr int kMinNodDiv = 2;
constexpr int kMaxNodDiv = 5;

std::string T(const char* texto) { return Traducir(texto); }
std::string Titulo() { return T(kTituloSegmentacion); }

const TVariable* Var(int v) { return EstudioActual().Variable(v); }

bool Contiene(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

bool Anadir(std::vector<int>& lista, int v) {
    if (Contiene(lista, v)) return false;
    lista.push_back(v);
    return true;
}

void Quitar(std::vector<int>& lista, int v) { lista.erase(std::remove(lista.begin(), lista.end(), v), lista.end()); }

std::string MensajeVariable(const std::string& nombre, const std::string& resto) {
    return T("La variable") + " " + nombre + resto;
}

// A code's definition, taken as a value, that falls into two codes.
bool CodigosNoDisjuntos(int variable) {
    const TVariable& v = *Var(variable);
    for (int c = 0; c < v.NumCodigos(); ++c) {
        const std::string definicion = v.DefinicionCodigo(c);
        const int primero = BuscarCodigoDeValor(variable, 0, definicion);
        if (primero >= 0 && BuscarCodigoDeValor(variable, primero + 1, definicion) >= 0) return true;
    }
    return false;
}

}  // namespace

const TDescriptorDialogo& DescriptorSegmen(TipoSegmentacion tipo) {
    const auto descriptor = [](bool aid) {
        return TDescriptorDialogo{
            .titulo = kTituloSegmentacion,
            .cabecera = aid ? kCabeceraSegmentacionAid : kCabeceraSegmentacionJhi,
            .palabra = kPalabraSegmentacion,
            .interprete = true,
            .codigo = aid ? 72 : 73,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                      PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                      PasoAceptacion::Historico, PasoAceptacion::Cerrar},
            .historico = aid ? "Segmentación AID" : "Segmentación Jhi"};
    };
    static const TDescriptorDialogo aid = descriptor(true);
    static const TDescriptorDialogo jhi = descriptor(false);
    return tipo == TipoSegmentacion::Aid ? aid : jhi;
}

TSegmen::TSegmen(TipoSegmentacion tipo)
    : TDialogoMarco(DescriptorSegmen(tipo)), EditSig("0" + TMisc::SeparadorDecimal() + "05"), tipo_(tipo) {}

void TSegmen::Restablecer() {
    Independientes.clear();
    Unicos.clear();
    Consecutivos.clear();
    Dependiente = -1;
}

bool TSegmen::AnadirIndependiente(int variable) {
    if (!Anadir(Independientes, variable)) return false;
    const TVariable* v = Var(variable);
    if (v->NumCodigos() > kCodigosParaUnico) Anadir(Unicos, variable);
    if (v->TipoDato() == 3 || v->TipoDato() == 4) Anadir(Consecutivos, variable);
    return true;
}

void TSegmen::QuitarIndependiente(int variable) {
    Quitar(Independientes, variable);
    Quitar(Unicos, variable);
    Quitar(Consecutivos, variable);
}

bool TSegmen::AnadirUnico(int variable) {
    if (variable == Dependiente || Contiene(Consecutivos, variable)) return false;
    return Anadir(Unicos, variable);
}

bool TSegmen::AnadirConsecutivo(int variable) {
    if (variable == Dependiente || Contiene(Unicos, variable)) return false;
    return Anadir(Consecutivos, variable);
}

EscritorParametros TSegmen::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    const auto lista = [&e](const char* titulo, const std::vector<int>& variables) {
        e.Linea(titulo);
        for (int v : variables) e.Linea(Var(v)->Nombre());
        e.LineaVacia();
    };
    lista(kLineaIndependientes, Independientes);
    lista(kLineaUnicos, Unicos);
    lista(kLineaConsecutivos, Consecutivos);
    e.Linea(Dependiente >= 0 && Var(Dependiente) ? Var(Dependiente)->Nombre() : std::string());
    e.Linea(Condicion);
    e.Linea(EditCasos);
    e.Linea(EditSig);
    e.Linea(Mostrar ? kVerdadero : kFalso);
    e.Linea(DivCheck ? numfmt::IntToStr(NodDiv) : std::string(kFalso));
    e.Linea(CreaVar ? kVerdadero : kFalso);
    return e;
}

void TSegmen::LeerLista(LectorParametros& l, std::vector<int>& lista, const char* noEncontrada) {
    std::string linea;
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kLineaIndependientesAntigua) continue;
        const int v = VariableDeTexto(linea, T(noEncontrada), Titulo());
        if (v >= 0) Anadir(lista, v);
    }
}

bool TSegmen::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || (linea != kCabeceraSegmentacionAid && linea != kCabeceraSegmentacionJhi)) {
        MostrarError(MensajeNoContiene(l.Fichero(), T("información de la segmentación")), Titulo());
        return false;
    }
    Restablecer();
    const auto seccion = [&](const char* cabecera, const char* falta) {
        if (l.LeerLineaNoVacia(linea) && linea == cabecera) return true;
        MostrarError(T(falta), Titulo());
        return false;
    };
    if (!seccion(kLineaIndependientes, "No se encuentran las variables independientes")) return false;
    LeerLista(l, Independientes, "No se ha encontrado la variable independiente");
    if (!seccion(kLineaUnicos, "No se encuentran las variables con un código/partición")) return false;
    LeerLista(l, Unicos, "No se ha encontrado la variable");
    if (!seccion(kLineaConsecutivos, "No se encuentran las variables con un código")) return false;
    LeerLista(l, Consecutivos, "No se ha encontrado la variable");
    if (l.LeerLinea(linea) && !linea.empty())
        Dependiente = VariableDeTexto(linea, T("No se ha encontrado la variable dependiente"), Titulo());
    if (l.LeerLinea(linea)) Condicion = linea;
    if (l.LeerLinea(linea)) EditCasos = linea;
    if (l.LeerLinea(linea)) EditSig = linea;
    l.LeerLinea(linea);
    Mostrar = true;
    if (l.LeerLinea(linea)) {
        DivCheck = linea != kFalso;
        int nodos = 0;
        if (DivCheck && LeerEnteroDeLinea(linea, nodos)) NodDiv = std::clamp(nodos, kMinNodDiv, kMaxNodDiv);
    }
    CreaVar = l.LeerLinea(linea) && linea == kVerdadero;
    return true;
}

std::optional<TRechazoDialogo> TSegmen::ValidarCodigos() const {
    for (int v : Independientes) {
        const std::string nombre = Var(v)->Nombre();
        const int n = Var(v)->NumCodigos();
        if (n == 0) return Rechazar(MensajeVariable(nombre, " " + T("no está codificada")), Titulo());
        if (n > kMaxCodigosSegmentacion) return Rechazar(MensajeVariable(nombre, T(" tiene más de 255 códigos")), Titulo());
        if (CodigosNoDisjuntos(v))
            return Rechazar(MensajeVariable(nombre, T(" tiene particiones de códigos no disjuntas")), Titulo());
    }
    return std::nullopt;
}

std::optional<TRechazoDialogo> TSegmen::ValidarOpciones() {
    const int registros = NumRegistrosSeleccionados();
    casosMinimos_ = kCasosMinimosDefecto;
    if (CasosCheck) {
        if (!LeerEnteroDeLinea(EditCasos, casosMinimos_))
            return Rechazar(T("El porcentaje del número de registros es erróneo"), Titulo());
        if (casosMinimos_ <= 1 || casosMinimos_ > registros / 2)
            return Rechazar(T("El porcentaje del número de registros no está dentro") + T(" del rango permitido."),
                            Titulo());
    }
    significacion_ = kSignificacionDefecto;
    if (SigCheck && (!numfmt::ParseNumber(EditSig, TMisc::SeparadorDecimal().front(), significacion_) || !(significacion_ > 0.0) ||
                     significacion_ > 0.5))
        return Rechazar(T("La significación máxima es errónea"), Titulo());
    return std::nullopt;
}

std::optional<TRechazoDialogo> TSegmen::Validar() {
    const bool aid = tipo_ == TipoSegmentacion::Aid;
    if (Independientes.empty()) return Rechazar(T("Debe definir al menos 1 variable independiente"), Titulo());
    if (static_cast<int>(Independientes.size()) > kMaxIndependientesSegmentacion)
        return Rechazar(T("Máximo 50 variables a analizar"), Titulo());
    if (aid && Dependiente < 0) return Rechazar(T("Se debe de introducir la variable dependiente"), Titulo());
    if (!aid && Condicion.empty()) return Rechazar(T("Ha de introducir una condición para dividir la muestra"), Titulo());
    bool cumple = false;
    if (!aid && !EvaluarCondicionActual(Condicion, cumple))
        return Rechazar(T("La condición de filtro no es correcta"), Titulo());
    if (auto r = ValidarCodigos()) return r;
    if (NumRegistrosSeleccionados() == 0) return Rechazar(T("No hay registros de datos activos"), Titulo());
    return ValidarOpciones();
}

bool TSegmen::Trabajar() {
    datos_ = DatosSegmentacion{};
    AjustesSegmentacion& a = datos_.ajustes;
    a.tipo = tipo_;
    a.dependiente = Dependiente;
    a.condicion = Condicion;
    a.descripcion = Descripcion;
    a.independientes = Independientes;
    a.unicos = Unicos;
    a.consecutivos = Consecutivos;
    a.casosMinimos = casosMinimos_;
    a.conSignificacion = SigCheck;
    a.significacion = significacion_;
    a.automatica = CheckAut || !Interaccion;
    a.crearVariable = CreaVar;
    PrepararDatos(datos_);

    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    const BloqueSalida bloque(salida, 0);
    TConstructorArbol(datos_, a.automatica ? nullptr : Interaccion).Construir();
    EscribirResultados(salida, datos_);
    if (a.crearVariable) CrearVariableSegmentos(datos_);
    return true;
}
