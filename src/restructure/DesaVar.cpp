#include "restructure/DesaVar.h"

#include <algorithm>
#include <fstream>

#include "formula/CompNomVar.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kSeccionFiltro = "Filtro";
constexpr const char* kSeccionBateria = "Variables a desarrollar";
constexpr const char* kSeccionDestino = "Variable destino";
constexpr const char* kSeccionTextoExtra = "Texto extra";
constexpr const char* kSeccionDesarrollar = "Desarrollar";
constexpr const char* kVacio = "#";
constexpr std::size_t kMaxFiltroLeido = 100;

struct TNombreTipo {
    const char* clave;
    int tipo;
};
constexpr TNombreTipo kTipos[] = {{"Multi", 2}, {"NumOrd", 4}, {"NumMet", 3}, {"CatNom", 1}};

std::string Titulo() { return Traducir(kTituloDesaVar); }

std::string ClaveTipo(int tipo) {
    for (const TNombreTipo& t : kTipos)
        if (t.tipo == tipo) return t.clave;
    return "CatNom";
}

int TipoDeClave(const std::string& clave) {
    for (const TNombreTipo& t : kTipos)
        if (clave == t.clave) return t.tipo;
    return 1;
}

bool ValorReal(const std::string& texto) { return !texto.empty() && texto != "-" && texto != "&"; }

bool TieneDefinicion(const TVariable& v, const std::string& definicion) {
    for (int k = 0; k < v.NumCodigos(); ++k)
        if (v.DefinicionCodigo(k) == definicion) return true;
    return false;
}

// The value of the new variable for code j at a selected record, from the
// battery in order: "-" and "&" marks, then the pieces of the variables
// that took the code (all of them for a multiple result, the last otherwise).
std::string ValorDesarrollado(int registro, int codigo, const std::vector<int>& bateria,
                              const std::vector<std::string>& piezas, bool multiple) {
    std::string valor;
    for (std::size_t b = 0; b < bateria.size(); ++b) {
        const std::string texto = LeerValor(registro, bateria[b]);
        if (texto.empty()) continue;
        if (texto == "-") {
            if (valor.empty()) valor = "-";
            continue;
        }
        if (texto == "&") {
            if (valor.empty() || valor == "-") valor = "&";
            continue;
        }
        const auto codigos = VariablePorIndice(bateria[b])->Objeto->CodigosDeRegistro(registro);
        if (!codigos || codigos->Posicion(codigo) < 0) continue;
        valor = multiple && ValorReal(valor) ? valor + TMisc::SeparadorLista() + piezas[b] : piezas[b];
    }
    return valor.empty() ? "&" : valor;
}

}  // namespace

const TDescriptorDialogo& DescriptorDesaVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDesaVar,
        .cabecera = kCabeceraDesaVar,
        .palabra = "desavar",
        .interprete = true,
        .codigo = 16,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Refrescos, PasoAceptacion::Modificado,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDesaVar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = VariablePorIndice(i)->Objeto->TipoVisual();
        if (tipo >= 1 && tipo <= 3) r.push_back(i);
    }
    return r;
}

// ---- the codes part

TCodigosDesarrollo CodigosDesarrolloPorDefecto(const std::vector<std::string>& bateria) {
    TCodigosDesarrollo c;
    for (std::size_t b = 0; b < bateria.size(); ++b)
        c.Filas.push_back({.nombre = bateria[b], .codigos = numfmt::IntToStr(static_cast<std::int64_t>(b) + 1)});
    return c;
}

std::string TextoSeleccionCodigos(const std::vector<int>& codigos) {
    std::vector<int> orden = codigos;
    std::sort(orden.begin(), orden.end());
    orden.erase(std::unique(orden.begin(), orden.end()), orden.end());
    std::string texto;
    for (std::size_t i = 0; i < orden.size();) {
        std::size_t fin = i;
        while (fin + 1 < orden.size() && orden[fin + 1] == orden[fin] + 1) ++fin;
        if (!texto.empty()) texto += TMisc::SeparadorLista();
        texto += numfmt::IntToStr(orden[i] + 1);
        if (fin > i) texto += "_" + numfmt::IntToStr(orden[fin] + 1);
        i = fin + 1;
    }
    return texto;
}

std::optional<TRechazoDialogo> ValidarCodigosDesarrollo(const TCodigosDesarrollo& codigos, int tipo) {
    const std::string titulo = Traducir(kTituloDesaCod);
    if (codigos.Eleccion == EleccionDesaCod::Seleccionados && codigos.Seleccion.empty())
        return Rechazar(Traducir("Hay que seleccionar los códigos"), titulo);
    const bool enteros = tipo == 1 || tipo == 2;
    for (std::size_t f = 0; f < codigos.Filas.size(); ++f) {
        const std::string& d = codigos.Filas[f].codigos;
        if (!(enteros ? EsListaRangosEnteros(d) : EsListaRangosReales(d)))
            return Rechazar(Traducir("Definición de código incorrecta"), titulo, 1, static_cast<int>(f) + 1);
    }
    return std::nullopt;
}

std::vector<int> CodigosADesarrollar(const TCodigosDesarrollo& codigos, int numCodigos) {
    std::vector<int> r;
    if (codigos.Eleccion == EleccionDesaCod::Seleccionados && !codigos.Elegidos.empty()) {
        for (const int c : codigos.Elegidos)
            if (c >= 0 && c < numCodigos) r.push_back(c);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
    for (int c = 0; c < numCodigos; ++c) r.push_back(c);
    return r;
}

std::string PrimerValorDefinicion(const std::string& definicion) {
    const std::size_t guion = definicion.find('_');
    if (guion == std::string::npos) return definicion;
    if (guion == 0) return definicion.substr(1);
    return definicion.substr(0, guion);
}

bool AnadirCodigosDesarrollo(const std::string& fichero, const TCodigosDesarrollo& codigos) {
    EscritorParametros e(kSeccionTextoExtra);
    e.Linea(codigos.TextoExtra);
    e.Linea(kSeccionDesarrollar);
    e.Linea(codigos.Eleccion == EleccionDesaCod::Todos ? "1" : "0");
    e.Linea(codigos.Eleccion == EleccionDesaCod::Seleccionados ? "1" : "0");
    e.Linea(codigos.Seleccion);
    for (const TFilaDesaCod& f : codigos.Filas) {
        e.Linea(f.nombre);
        e.Linea(f.codigos);
    }
    std::ofstream salida(fichero, std::ios::binary | std::ios::app);
    salida << e.Texto();
    salida.flush();
    if (salida) return true;
    MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + fichero, Titulo());
    return false;
}

bool LeerCodigosDesarrollo(const std::string& fichero, TCodigosDesarrollo& codigos) {
    LectorParametros l;
    if (!l.Abrir(fichero, Titulo())) return false;
    std::string linea;
    do {
        if (!l.LeerLinea(linea)) return false;
    } while (linea != kSeccionTextoExtra);
    TCodigosDesarrollo leidos;
    std::string desarrollar, todos, seleccionados;
    l.LeerLinea(leidos.TextoExtra);
    l.LeerLinea(desarrollar);
    l.LeerLinea(todos);
    l.LeerLinea(seleccionados);
    l.LeerLinea(leidos.Seleccion);
    leidos.Eleccion = todos == "1"           ? EleccionDesaCod::Todos
                      : seleccionados == "1" ? EleccionDesaCod::Seleccionados
                                             : EleccionDesaCod::TextoComoCodigo;
    TFilaDesaCod fila;
    while (l.LeerLinea(fila.nombre) && l.LeerLinea(fila.codigos)) leidos.Filas.push_back(fila);
    codigos = std::move(leidos);
    return true;
}

// ---- the dialog

TDesaVar::TDesaVar() : TDialogoMarco(DescriptorDesaVar()) {
    Destino = NombrePropuesto();
    LineaCasos = LineaSeleccionados();
}

void TDesaVar::Restablecer() {
    Bateria.clear();
    Destino = NombrePropuesto();
}

std::string TDesaVar::NombrePropuesto() { return NombreVariableLibre(kRaizDesaVar); }

bool TDesaVar::Aplicar() {
    if (!Filtro.empty() && !EsCondicionValida(Filtro)) {
        Rechazar(Traducir("La condición de filtro no es correcta"), Titulo());
        return false;
    }
    seleccion_.Seleccionar(Filtro);
    LineaCasos = LineaSeleccionados();
    return true;
}

std::string TDesaVar::Guardar(const std::string& fichero) {
    const std::string escrito = GuardarInformacion(fichero);
    if (!escrito.empty()) guardado_ = escrito;
    return escrito;
}

bool TDesaVar::Abrir(const std::string& fichero) {
    const bool leido = AbrirInformacion(fichero);
    if (leido) abierto_ = fichero;
    return leido;
}

TCodigosDesarrollo TDesaVar::CodigosIniciales() const {
    TCodigosDesarrollo codigos = CodigosDesarrolloPorDefecto(Bateria);
    TCodigosDesarrollo leidos;
    if (abierto_.empty() || !LeerCodigosDesarrollo(abierto_, leidos)) return codigos;
    for (std::size_t f = 0; f < leidos.Filas.size() && f < codigos.Filas.size(); ++f)
        codigos.Filas[f] = leidos.Filas[f];
    leidos.Filas = std::move(codigos.Filas);
    return leidos;
}

EscritorParametros TDesaVar::Escritor() const {
    EscritorParametros e(kCabeceraDesaVar);
    e.LineaVacia();
    e.Linea(kSeccionFiltro);
    e.Linea(kVacio + Filtro);
    e.Linea(ClaveTipo(TipoResultado));
    e.Linea(kSeccionBateria);
    for (const std::string& b : Bateria) e.Linea(b);
    e.LineaVacia();
    e.Linea(kSeccionDestino);
    e.Linea(Destino.empty() ? std::string(kVacio) : Destino);
    e.Indicador("SUSTIT", Sustituir);
    return e;
}

bool TDesaVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDesaVar,
                        MensajeNoContiene(l.Fichero(), Traducir("información de desarrollar variables")), Titulo()))
        return false;
    Restablecer();
    const auto falta = [](const char* mensaje) {
        MostrarError(Traducir(mensaje), Titulo());
        return false;
    };
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionFiltro) return falta("No se encontró el filtro a aplicar");
    if (!l.LeerTextoTrasAlmohadilla(Filtro, Titulo(), kMaxFiltroLeido)) return false;
    if (l.LeerLineaNoVacia(linea)) TipoResultado = TipoDeClave(linea);
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionBateria)
        return falta("No se encuentran las variables a desarrollar");
    for (;;) {
        if (!l.LeerLineaNoVacia(linea)) return falta("No se encuentra la variable destino");
        if (linea == kSeccionDestino) break;
        if (IndiceVariable(linea) >= 0)
            Bateria.push_back(linea);
        else
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), Titulo());
    }
    Destino.clear();
    if (l.LeerLineaNoVacia(linea) && linea != kVacio) Destino = linea;
    if (l.LeerLineaNoVacia(linea))
        if (const std::size_t igual = linea.find('='); igual != std::string::npos)
            Sustituir = igual + 1 < linea.size() && linea[igual + 1] == '1';
    return true;
}

std::optional<TRechazoDialogo> TDesaVar::Validar() {
    const std::string titulo = Titulo();
    if (Bateria.size() < 2) return Rechazar(Traducir("Al menos deben haber dos variables a desarrollar"), titulo);
    if (Destino.empty()) return Rechazar(Traducir("Debe definir la variable destino"), titulo);
    const int existente = IndiceVariable(Destino);
    if (!Sustituir && existente >= 0) return Rechazar(Traducir("La variable destino debe ser nueva"), titulo);
    if (!NombreVariableCorrecto(Destino))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), titulo);
    if (Sustituir && existente >= 0 && VariablePorIndice(existente)->Objeto->TipoVisual() != TipoResultado)
        return Rechazar(Traducir("La variable") + " " + Destino + " " + Traducir("no tiene el tipo apropiado"), titulo);
    int codigos = -1;
    for (const std::string& n : Bateria) {
        const int i = IndiceVariable(n);
        if (i < 0) return Rechazar(Traducir("La variable") + " " + n + " " + Traducir("no existe"), titulo);
        const int c = VariablePorIndice(i)->Objeto->NumCodigos();
        if (codigos >= 0 && c != codigos)
            return Rechazar(Traducir("Todas las variables a desarrollar deben tener el mismo") + " " +
                                Traducir("número de códigos"),
                            titulo);
        codigos = c;
    }
    if (!Filtro.empty() && !EsCondicionValida(Filtro))
        return Rechazar(Traducir("La condición de filtro no es correcta"), titulo);
    return std::nullopt;
}

// Every stem + i the work writes must be new, or replaceable and of the chosen type.
std::optional<TRechazoDialogo> TDesaVar::ValidarDestinos(const std::vector<int>& codigos) const {
    for (std::size_t i = 1; i <= codigos.size(); ++i) {
        const std::string nombre = Destino + numfmt::IntToStr(static_cast<std::int64_t>(i));
        const int v = IndiceVariable(nombre);
        if (v < 0) continue;
        if (!Sustituir) return Rechazar(Traducir("La variable") + " " + nombre + " " + Traducir("ya existe"), Titulo());
        if (VariablePorIndice(v)->Objeto->TipoVisual() != TipoResultado)
            return Rechazar(Traducir("La variable") + " " + nombre + " " + Traducir("no tiene el tipo apropiado"),
                            Titulo());
    }
    return std::nullopt;
}

bool TDesaVar::Trabajar() {
    cancelado_ = false;
    TCodigosDesarrollo codigos = CodigosIniciales();
    if (EditarCodigos && !EditarCodigos(codigos)) {
        cancelado_ = true;
        return false;
    }
    if (ValidarCodigosDesarrollo(codigos, TipoResultado)) return false;
    if (!guardado_.empty() && !AnadirCodigosDesarrollo(guardado_, codigos)) return false;
    const int primera = IndiceVariable(Bateria.front());
    const std::vector<int> desarrollados =
        CodigosADesarrollar(codigos, VariablePorIndice(primera)->Objeto->NumCodigos());
    if (ValidarDestinos(desarrollados)) return false;
    return DesarrollarVariables(codigos, desarrollados);
}

bool TDesaVar::DesarrollarVariables(const TCodigosDesarrollo& codigos, const std::vector<int>& desarrollados) {
    std::vector<int> bateria;
    std::vector<std::string> piezas;
    for (std::size_t b = 0; b < Bateria.size(); ++b) {
        bateria.push_back(IndiceVariable(Bateria[b]));
        piezas.push_back(b < codigos.Filas.size() ? PrimerValorDefinicion(codigos.Filas[b].codigos) : std::string());
    }
    const TVariable& referencia = *VariablePorIndice(bateria.front())->Objeto;
    const bool multiple = TipoResultado == 2;
    TProgresoTemporizado progreso(Traducir("Creando las variables"), static_cast<int>(desarrollados.size()));
    for (std::size_t i = 0; i < desarrollados.size(); ++i) {
        const int j = desarrollados[i];
        const std::string nombre = Destino + numfmt::IntToStr(static_cast<std::int64_t>(i) + 1);
        int nueva = IndiceVariable(nombre);
        if (nueva < 0) nueva = CrearVariable(nombre, TipoResultado);
        if (nueva < 0 || !VaciarVariable(nueva)) {
            if (nueva >= 0) BorrarVariable(nueva);
            MostrarError(Traducir("No hay memoria para crear nueva variable"), Titulo());
            return false;
        }
        TVariable& v = *VariablePorIndice(nueva)->Objeto;
        if (!Sustituir)
            v.SetTexto(codigos.Eleccion == EleccionDesaCod::TextoComoCodigo
                           ? referencia.EtiquetaCodigo(j)
                           : codigos.TextoExtra + " " + referencia.EtiquetaCodigo(j));
        for (std::size_t b = 0; b < Bateria.size() && b < codigos.Filas.size(); ++b)
            if (!TieneDefinicion(v, codigos.Filas[b].codigos))
                v.AnadirCodigo(codigos.Filas[b].nombre, codigos.Filas[b].codigos);
        for (int r = 0; r < NumRegistros(); ++r)
            EscribirValor(r, nueva,
                          RegistroSeleccionado(r) ? ValorDesarrollado(r, j, bateria, piezas, multiple) : "-");
        progreso.Avanzar();
    }
    return true;
}
