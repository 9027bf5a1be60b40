#include "tabulation/DefinicionTabulacion.h"

#include <algorithm>
#include <array>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/VariableTabla.h"

namespace {

constexpr const char* kTextosTablas = "Textos tablas";
constexpr const char* kVariablesColumnas = "Variables de columnas";
constexpr const char* kVariablesFilas = "Variables de filas";
constexpr const char* kVariablesCeldas = "Variables de celdas";
// The cell-table line of kind 4, between the row order and the texts.
constexpr const char* kCeldasClasica = "Clásica";
constexpr const char* kCeldasNueva = "Nueva";

constexpr std::array<const char*, kNumModosTabulacion> kNombresAntiguos = {
    "Tab. marginal frecuencias", "Tab. marginal estadísticos", "Tab. frecuencias", "Tab. estadísticos",
    "Tab. estadísticos celdas"};

std::string PalabraTipo(int tipo) {
    std::string texto;
    TextoTipoTabulacion(tipo, false, texto);
    return texto;
}

std::string NombreVariable(int indice) { return NombreVariableEstudio(indice); }

std::string Entero(int n) { return std::to_string(n); }

bool CodigoFilaColumnaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo <= kEntradaFrecuencias) || codigo == kEntradaPorcSuma;
}
// Cell entries keep the picker's number 13 for "% Suma".
bool CodigoCeldaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo < kEntradaFrecuencias) || codigo == 13;
}

bool TipoConEstadisticosEnTexto(int tipo) { return tipo == 1 || tipo == 3 || tipo == 4 || tipo == 13; }

ReglasSeccion ReglasTabulacion(bool columnas, bool estadisticosActivos) {
    ReglasSeccion r;
    r.noEncontrada = columnas ? "No se encuentra la variable de columna" : "No se encuentra la variable de fila";
    r.estadisticos = estadisticosActivos;
    r.tipoConEstadisticos = TipoConEstadisticosEnTexto;
    r.codigoValido = CodigoFilaColumnaValido;
    r.rotulo = [columnas](const TItemTabula& item) { return TextoEntradaTabula(item, columnas, false); };
    return r;
}

// The cell section, read to the end of the file.
void LeerCeldas(LectorParametros& l, std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo) {
    std::vector<int> previas;
    for (const TEntradaCeldaTabula& c : celdas) previas.push_back(c.Variable);
    TEntradaCeldaTabula pendiente;
    bool hay = false;
    auto terminar = [&] {
        if (hay) celdas.push_back(pendiente);
        hay = false;
    };
    std::string linea;
    while (l.LeerLineaNoVacia(linea)) {
        if (linea[0] == ' ') {
            if (hay && linea.rfind(kPrefijoEstadisticos, 0) == 0 &&
                TipoConEstadisticosEnTexto(TipoDeVariableEstudio(pendiente.Variable)))
                AnadirCodigosDeLinea(linea, CodigoCeldaValido, pendiente.Variable, pendiente.Estadisticos, titulo);
            continue;
        }
        terminar();
        const int v = IndiceVariable(linea);
        if (v < 0) {
            MostrarMensaje(Traducir("No se encuentra la variable de celda") + " " + linea, titulo);
            continue;
        }
        if (std::find(previas.begin(), previas.end(), v) != previas.end()) continue;
        pendiente = TEntradaCeldaTabula{};
        pendiente.Variable = v;
        hay = true;
    }
    terminar();
}

}  // namespace

std::string TituloDialogoTabula(int tipo) {
    switch (tipo) {
        case kTabulaMarginalFrecuencias: return "Tabulación marginal de frecuencias";
        case kTabulaMarginalEstadisticos: return "Tabulación marginal de estadísticos";
        case kTabulaFrecuencias: return "Tabulación básica";
        case kTabulaEstadisticos: return "Tabulación general";
        case kTabulaEstadisticosCeldas: return "Tabulación estadísticos en celda";
        default: return {};
    }
}

int TipoTabulacionDeTexto(const std::string& texto) {
    for (int tipo = 0; tipo < kNumModosTabulacion; ++tipo)
        if (texto == PalabraTipo(tipo)) return tipo;
    for (int tipo = 0; tipo < kNumModosTabulacion; ++tipo)
        if (texto == kNombresAntiguos[static_cast<std::size_t>(tipo)]) return tipo;
    return kNumModosTabulacion;
}

std::string TextoEntradaTabula(const TItemTabula& item, bool columna, bool conSalto) {
    TItemTabula rotulado = item;
    rotulado.Salto = conSalto && item.Salto;
    return RotuloEntradaTabula(NombreVariable(item.Variable), rotulado, columna);
}

std::string TextoEntradaCelda(const TEntradaCeldaTabula& entrada) {
    std::string texto = NombreVariable(entrada.Variable);
    if (entrada.Estadisticos.Count() > 0) texto += "  (Estad)";
    return texto;
}

void TDefinicionTabulacion::Restablecer() {
    if (!ReinicioPermitido) return;
    Columnas.clear();
    Filas.clear();
    Celdas.clear();
    EstColActivo = EstFilActivo = EstCelActivo = true;
}

void TDefinicionTabulacion::Recordar() const {
    TRepParTab& memoria = RepeticionTablas();
    memoria.GuardarColumnasTabulacion(Columnas);
    memoria.GuardarFilasTabulacion(Filas);
    TListaEnterosTabla celdas;
    for (const TEntradaCeldaTabula& c : Celdas) {
        TEntradaListaTabla e{TextoEntradaCelda(c), {}};
        e.Lista.Anadir(c.Variable);
        for (int codigo : c.Estadisticos.Items()) e.Lista.Anadir(codigo);
        celdas.push_back(std::move(e));
    }
    memoria.GuardarCeldas(celdas);
}

void TDefinicionTabulacion::ActualizarTextos() {
    for (TEntradaTabula& e : Columnas) e.Texto = TextoEntradaTabula(e.Item, true, true);
    for (TEntradaTabula& e : Filas) e.Texto = TextoEntradaTabula(e.Item, false, true);
}

namespace {
std::vector<std::string> LineasTexto(const std::string& texto) {
    std::vector<std::string> lineas;
    if (texto.empty()) return lineas;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find('\n', inicio);
        lineas.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return lineas;
}
}  // namespace

void TDefinicionTabulacion::TextosDelEstudio() {
    const TPropietats& o = EstudioActual().Opciones;
    Cabecera = LineasTexto(o.CabTab);
    Pie = LineasTexto(o.PieTab);
    AlinCabecera = std::min<int>(o.AliCabTab, 2);
    AlinPie = std::min<int>(o.AliPieTab, 2);
}

namespace {
EscritorParametros EscritorDe(const TDefinicionTabulacion& d) {
    EscritorParametros e(kCabeceraTabulacion);
    e.Linea(PalabraTipo(d.Tipo));
    e.LineaVacia();
    e.Linea(d.OrdenVariableBase ? "0" : "1");
    if (d.Tipo == kTabulaEstadisticosCeldas) e.Linea(d.CeldasClasica ? kCeldasClasica : kCeldasNueva);
    e.LineaVacia();
    e.Linea(kTextosTablas);
    e.Linea(Entero(static_cast<int>(d.Cabecera.size())));
    for (const std::string& l : d.Cabecera) e.Linea(l);
    e.Linea(Entero(d.AlinCabecera + 1));
    e.Linea(Entero(static_cast<int>(d.Pie.size())));
    for (const std::string& l : d.Pie) e.Linea(l);
    e.Linea(Entero(d.AlinPie + 1));
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    EscribirEntradas(e, d.Columnas, true);
    e.LineaVacia();
    e.Linea(kVariablesFilas);
    EscribirEntradas(e, d.Filas, true);
    e.LineaVacia();
    e.Linea(kVariablesCeldas);
    for (const TEntradaCeldaTabula& c : d.Celdas) {
        e.Linea(NombreVariable(c.Variable));
        EscribirCodigos(e, c.Estadisticos);
    }
    return e;
}
}  // namespace

std::string TDefinicionTabulacion::Texto() const { return EscritorDe(*this).Texto(); }

bool TDefinicionTabulacion::GuardarDefinicion(const std::string& fichero) const {
    return !EscritorDe(*this).Guardar(fichero, Titulo()).empty();
}

bool TDefinicionTabulacion::LeerDefinicion(const std::string& fichero) {
    LectorParametros l;
    if (!l.Abrir(fichero, Titulo())) return false;
    return Leer(l, fichero);
}

bool TDefinicionTabulacion::LeerTextoDefinicion(const std::string& texto, const std::string& nombre) {
    LectorParametros l;
    l.AbrirTexto(texto, nombre);
    return Leer(l, nombre);
}

bool TDefinicionTabulacion::LeerDefiniciones(const std::vector<std::string>& ficheros) {
    Restablecer();
    ReinicioPermitido = false;
    bool todos = true;
    for (const std::string& f : ficheros) todos = LeerDefinicion(f) && todos;
    ReinicioPermitido = true;
    return todos;
}

bool TDefinicionTabulacion::Leer(LectorParametros& l, const std::string& fichero) {
    const std::string titulo = Titulo();
    const std::string rechazo = MensajeNoContiene(fichero, Traducir("información de tabulación"));
    if (!l.LeerCabecera(kCabeceraTabulacion, rechazo, titulo)) return false;
    std::string linea;
    l.LeerLineaNoVacia(linea);
    if (linea != PalabraTipo(Tipo) && linea != kNombresAntiguos[static_cast<std::size_t>(Tipo)]) {
        MostrarError(rechazo, titulo);
        return false;
    }
    Restablecer();
    l.LeerLineaNoVacia(linea);
    if (linea != kTextosTablas) {
        int orden = 0;
        if (!LeerEnteroDeLinea(linea, orden)) {
            MostrarError(rechazo, titulo);
            return false;
        }
        OrdenVariableBase = orden == 0;
        while (l.LeerLineaNoVacia(linea) && linea != kTextosTablas) {
            if (Tipo != kTabulaEstadisticosCeldas) continue;
            if (linea == kCeldasClasica) CeldasClasica = true;
            if (linea == kCeldasNueva) CeldasClasica = false;
        }
        if (linea != kTextosTablas) {
            MostrarError(rechazo, titulo);
            return false;
        }
    }
    auto leerTexto = [&](std::vector<std::string>& lineas, int& alineacion) {
        int n = 0;
        if (!l.LeerLinea(linea) || !LeerEnteroDeLinea(linea, n) || n < 0) return false;
        lineas.clear();
        for (int i = 0; i < n; ++i) {
            if (!l.LeerLinea(linea)) return false;
            lineas.push_back(linea);
        }
        if (!l.LeerLinea(linea)) return false;
        while (!linea.empty() && static_cast<unsigned char>(linea.back()) < 33) linea.pop_back();
        alineacion = linea == "1" ? 0 : linea == "2" ? 1 : 2;
        return true;
    };
    if (!leerTexto(Cabecera, AlinCabecera) || !leerTexto(Pie, AlinPie)) {
        MostrarError(rechazo, titulo);
        return false;
    }
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    LectorSeccion columnas(Columnas, ReglasTabulacion(true, EstColActivo), titulo);
    const bool finColumnas = LeerSeccion(l, columnas, kVariablesFilas);
    if (AlgunaConEstadisticos(Columnas)) EstFilActivo = EstCelActivo = false;
    if (!finColumnas) {
        MostrarError(Traducir("No se encuentran las variables de filas"), titulo);
        return false;
    }
    LectorSeccion filas(Filas, ReglasTabulacion(false, EstFilActivo), titulo);
    const bool finFilas = LeerSeccion(l, filas, kVariablesCeldas);
    if (AlgunaConEstadisticos(Filas)) EstColActivo = EstCelActivo = false;
    if (!finFilas) {
        MostrarError(Traducir("No se encuentran las variables de celdas"), titulo);
        return false;
    }
    LeerCeldas(l, Celdas, titulo);
    if (std::any_of(Celdas.begin(), Celdas.end(),
                    [](const TEntradaCeldaTabula& c) { return c.Estadisticos.Count() > 0; }))
        EstFilActivo = EstColActivo = false;
    return true;
}
