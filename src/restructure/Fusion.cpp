#include "restructure/Fusion.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "restructure/EstudioOrigen.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kVariableFusion = "Variable de fusión";
constexpr const char* kArchivoFusion = "Archivo a fusionar";
constexpr const char* kRegistrosEstudio = "Registros estudio";
constexpr const char* kRegistrosFusion = "Registros fusión";
constexpr const char* kComprobar = "Comprobar";
constexpr const char* kTodos = "Todos";
constexpr const char* kCoincidentes = "Coincidentes";
constexpr const char* kSinFichero = "#";
constexpr const char* kTituloFicheros = "Fusión de Ficheros";

std::string RestoRecortado(const std::string& linea, std::size_t desde) {
    std::string resto = linea.substr(desde);
    RecortarBlancos(resto);
    return resto;
}

// A setting line "prefix<tab>value": the value trimmed, or nothing without the prefix.
std::optional<std::string> Ajuste(const std::string& linea, const std::string& prefijo) {
    if (linea.compare(0, prefijo.size(), prefijo) != 0) return std::nullopt;
    return RestoRecortado(linea, prefijo.size());
}

}  // namespace

const TDescriptorDialogo& DescriptorFusion() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFusion,
        .cabecera = kCabeceraFusion,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 19,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

const TDescriptorDialogo& DescriptorFusionTotal() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFusionTotal,
        .cabecera = kCabeceraFusionTotal,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 21,
        .nuncaSobrescribir = true,
        .orden = DescriptorFusion().orden};
    return d;
}

std::vector<int> CandidatasFusion(const TEstudi& estudio) {
    std::vector<int> r;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const int tipo = estudio.Variable(i)->TipoVisual();
        if (tipo != 2 && tipo != 13 && tipo != 14) r.push_back(i);
    }
    return r;
}

TFusion::TFusion(bool conRepeticiones)
    : TDialogoMarco(conRepeticiones ? DescriptorFusionTotal() : DescriptorFusion()),
      conRepeticiones_(conRepeticiones) {}

std::string TFusion::Titulo() const { return Traducir(Descriptor().titulo); }

bool TFusion::CargarFusion(const std::string& fichero) {
    fichero_ = fichero;
    cargada_ = LeerEstudioOrigen(fusion_, fichero);
    if (!cargada_) {
        ClavesFusion.clear();
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero, Traducir(kTituloFusion));
        return false;
    }
    return true;
}

void TFusion::Restablecer() {
    ClavesActual.clear();
    ClavesFusion.clear();
    fichero_.clear();
    fusion_.VaciarVariables();
    cargada_ = false;
}

EscritorParametros TFusion::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    e.Linea(kVariableFusion);
    for (const std::string& n : ClavesActual) e.Linea(n);
    e.LineaVacia();
    e.Linea(kArchivoFusion);
    e.Linea(fichero_.empty() ? kSinFichero : fichero_);
    for (const std::string& n : ClavesFusion) e.Linea(n);
    e.LineaVacia();
    e.Linea(std::string(kRegistrosEstudio) + "\t" + (TodosActual ? kTodos : kCoincidentes));
    e.Linea(std::string(kRegistrosFusion) + "\t" + (TodosFusion ? kTodos : kCoincidentes));
    e.Linea(std::string(kComprobar) + "\t" + (Comprobar ? "SI" : "NO"));
    return e;
}

void TFusion::LeerClaves(LectorParametros& l, const TEstudi& estudio, std::vector<std::string>& claves) {
    const std::vector<int> candidatas = CandidatasFusion(estudio);
    std::string linea;
    while (l.LeerLinea(linea)) {
        RecortarDerecha(linea);
        if (linea.empty()) break;
        const int i = estudio.IndiceVariable(linea);
        if (i < 0 || std::find(candidatas.begin(), candidatas.end(), i) == candidatas.end()) continue;
        const std::string nombre = estudio.NombreVariable(i);
        if (std::find(claves.begin(), claves.end(), nombre) == claves.end()) claves.push_back(nombre);
    }
}

bool TFusion::Leer(LectorParametros& l) {
    std::string operacion = Traducir("información de fusionar estudios");
    if (conRepeticiones_) operacion += " " + Traducir("con repeticiones");
    if (!l.LeerCabecera(Descriptor().cabecera, MensajeNoContiene(l.Fichero(), operacion), Titulo())) return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariableFusion) {
        MostrarError(Traducir("No se encuentra la variable de fusión"), Titulo());
        return false;
    }
    LeerClaves(l, EstudioActual(), ClavesActual);
    if (!l.LeerLineaNoVacia(linea) || linea != kArchivoFusion) {
        MostrarError(Traducir("No se encuentra el archivo a fusionar"), Titulo());
        return false;
    }
    l.LeerLineaNoVacia(linea);
    if (linea != kSinFichero && !linea.empty() && CargarFusion(linea)) LeerClaves(l, fusion_, ClavesFusion);
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kRegistrosEstudio)) TodosActual = *v == kTodos;
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kRegistrosFusion)) TodosFusion = *v == kTodos;
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kComprobar)) Comprobar = *v == "SI";
    return true;
}

TParesClave TFusion::Pares() const {
    TParesClave p;
    for (const std::string& n : ClavesActual) p.actual.push_back(EstudioActual().IndiceVariable(n));
    for (const std::string& n : ClavesFusion) p.fusion.push_back(fusion_.IndiceVariable(n));
    return p;
}

std::optional<TRechazoDialogo> TFusion::Validar() {
    const std::string titulo = Traducir(kTituloFusion);
    if (ClavesActual.empty() && ClavesFusion.empty())
        return Rechazar(Traducir("Debe introducir variable de fusión"), titulo);
    if (ClavesActual.size() != ClavesFusion.size())
        return Rechazar(Traducir("El emparejamiento de variables no es correcto"), titulo);
    const std::string extension = ExtensionMayusculas(fichero_);
    if (extension != ".QTV" && extension != ".KCX")
        return Rechazar(Traducir("Debe especificar un estudio de Quorva Tolmire"), Traducir(kTituloFicheros));
    if (ClavesFusion.front().empty()) return Rechazar(Traducir("Debe introducir variable de fusión en el archivo"), titulo);
    if (!cargada_) return Rechazar(Traducir("No se puede abrir el fichero") + " " + fichero_, titulo);
    const TParesClave pares = Pares();
    for (std::size_t k = 0; k < pares.actual.size(); ++k)
        if (pares.actual[k] < 0 || pares.fusion[k] < 0)
            return Rechazar(Traducir("La variable") + " " + (pares.actual[k] < 0 ? ClavesActual[k] : ClavesFusion[k]) +
                                " " + Traducir("no existe"),
                            titulo);
    if (const auto fallo = ComprobarParesClave(EstudioActual(), fusion_, pares)) return Rechazar(*fallo, titulo);
    return std::nullopt;
}

bool TFusion::Trabajar() {
    TOpcionesFusion o;
    o.pares = Pares();
    o.todosActual = TodosActual;
    o.todosFusion = TodosFusion;
    o.comprobarRepeticiones = Comprobar;
    o.conRepeticiones = conRepeticiones_;
    o.titulo = Traducir(kTituloFusion);
    o.guardar = Guardar;
    if (!RealizarFusion(EstudioActual(), fusion_, o)) return false;
    RecompilarExpresiones(EstudioActual(), true);
    return true;
}
