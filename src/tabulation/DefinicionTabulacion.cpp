#include "tabulation/DefinicionTabulacion.h"

#include <algorithm>
#include <array>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/VariableTabla.h"

namespace {

constexpr const char* kTextosTablas = "Textos tablas";
constexpr const char* kVariablesColumnas = "Variables de columnas";
constexpr const char* kVariablesFilas = "Variables de filas";
constexpr const char* kVariablesCeldas = "Variables de celdas";
constexpr const char* kLineaBaseTotal = " BASE TOTAL";
constexpr const char* kSaltoPagina = "*SALTPAG";
constexpr const char* kPrefijoEstadisticos = " E=";
constexpr int kMaxCodigosLinea = 20;

constexpr std::array<const char*, kNumModosTabulacion> kNombresAntiguos = {
    "Tab. marginal frecuencias", "Tab. marginal estadísticos", "Tab. frecuencias", "Tab. estadísticos",
    "Tab. estadísticos celdas"};

std::string PalabraTipo(int tipo) {
    std::string texto;
    TextoTipoTabulacion(tipo, false, texto);
    return texto;
}

std::string NombreVariable(int indice) { return NombreVariableEstudio(indice); }

int TipoDeVariable(int indice) {
    const TVariable* v = VariableDelEstudio(indice);
    return v ? TipoTabla(*v) : 0;
}

std::string Entero(int n) { return std::to_string(n); }

void EscribirCodigos(EscritorParametros& e, const TIntegerList& codigos) {
    std::string linea = kPrefijoEstadisticos;
    for (int i = 0; i < codigos.Count(); ++i) {
        if (i > 0) linea += TMisc::SeparadorLista();
        linea += Entero(codigos.Elemento(i));
    }
    e.Linea(linea);
}

void EscribirEntradas(EscritorParametros& e, const TListaTabula& entradas) {
    for (const TEntradaTabula& entrada : entradas) {
        const TItemTabula& item = entrada.Item;
        e.Linea(NombreVariable(item.Variable));
        if (item.Estadisticos.Count() > 0) EscribirCodigos(e, item.Estadisticos);
        for (int base : item.Bases.Items())
            e.Linea(base == -1 ? std::string(kLineaBaseTotal) : " " + NombreBase(base));
        if (item.Salto) e.Linea(kSaltoPagina);
    }
}

// The codes of a statistics line, from its fourth character on.
std::vector<int> CodigosDeLinea(const std::string& linea) {
    std::vector<double> valores;
    int pos = 4;
    int cuenta = kMaxCodigosLinea;
    TEvaluador::LeerListaEnteros(linea, pos, valores, cuenta);
    std::vector<int> codigos;
    for (double v : valores) codigos.push_back(static_cast<int>(v));
    return codigos;
}

bool CodigoFilaColumnaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo <= kEntradaFrecuencias) || codigo == kEntradaPorcSuma;
}
// Cell entries keep the picker's number 13 for "% Suma".
bool CodigoCeldaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo < kEntradaFrecuencias) || codigo == 13;
}

bool TipoConEstadisticosEnTexto(int tipo) { return tipo == 1 || tipo == 3 || tipo == 4 || tipo == 13; }

// Appends the codes of the line that the entry can take; a code no entry
// takes is reported and left out.
void AnadirCodigos(const std::string& linea, bool (*valido)(int), int variable, TIntegerList& destino,
                   const std::string& titulo) {
    for (int codigo : CodigosDeLinea(linea)) {
        if (valido(codigo)) {
            destino.Anadir(codigo);
        } else {
            MostrarMensaje(Traducir("El código de estadístico no es válido") + " " + Entero(codigo) + " " +
                               NombreVariable(variable),
                           titulo);
        }
    }
}

// One section of column or row entries, read up to the line that ends it.
class LectorSeccion {
public:
    LectorSeccion(TListaTabula& lista, bool columnas, bool estadisticosActivos, const std::string& titulo)
        : lista_(lista), columnas_(columnas), estadisticos_(estadisticosActivos), titulo_(titulo) {
        for (const TEntradaTabula& e : lista_) previas_.push_back(e.Item.Variable);
    }

    void Linea(const std::string& linea) {
        if (linea.empty()) return;
        if (linea[0] == ' ') {
            if (!pendiente_) return;
            if (linea.rfind(kPrefijoEstadisticos, 0) == 0)
                Estadisticos(linea);
            else
                Base(linea.substr(1));
        } else if (linea[0] == '*') {
            if (pendiente_) item_.Salto = true;
        } else {
            Variable(linea);
        }
    }

    void Terminar() {
        if (!pendiente_) return;
        pendiente_ = false;
        if (item_.Bases.Count() == 0) item_.Bases.Anadir(-1);
        lista_.push_back({TextoEntradaTabula(item_, columnas_, false), item_});
    }

private:
    void Variable(const std::string& linea) {
        Terminar();
        const int v = IndiceVariable(linea);
        if (v < 0) {
            MostrarMensaje(Traducir(columnas_ ? "No se encuentra la variable de columna"
                                              : "No se encuentra la variable de fila") +
                               " " + linea,
                           titulo_);
            return;
        }
        if (std::find(previas_.begin(), previas_.end(), v) != previas_.end()) return;
        item_ = TItemTabula{};
        item_.Variable = v;
        pendiente_ = true;
    }
    void Base(const std::string& nombre) {
        if (nombre == kNombreBaseTotal) {
            item_.Bases.Anadir(-1);
            return;
        }
        const int b = IndiceBase(nombre);
        if (b < 0) {
            MostrarError(Traducir("No se ha encontrado la base") + " " + nombre, titulo_);
            return;
        }
        item_.Bases.Anadir(b);
    }
    void Estadisticos(const std::string& linea) {
        if (!estadisticos_ || !TipoConEstadisticosEnTexto(TipoDeVariable(item_.Variable))) return;
        AnadirCodigos(linea, CodigoFilaColumnaValido, item_.Variable, item_.Estadisticos, titulo_);
    }

    TListaTabula& lista_;
    bool columnas_;
    bool estadisticos_;
    const std::string& titulo_;
    std::vector<int> previas_;
    TItemTabula item_;
    bool pendiente_ = false;
};

bool AlgunaConEstadisticos(const TListaTabula& lista) {
    return std::any_of(lista.begin(), lista.end(),
                       [](const TEntradaTabula& e) { return e.Item.Estadisticos.Count() > 0; });
}

// Reads a section up to its closing line; false at the end of the file.
bool LeerSeccion(LectorParametros& l, LectorSeccion& seccion, const char* fin) {
    std::string linea;
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == fin) {
            seccion.Terminar();
            return true;
        }
        seccion.Linea(linea);
    }
    seccion.Terminar();
    return false;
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
                TipoConEstadisticosEnTexto(TipoDeVariable(pendiente.Variable)))
                AnadirCodigos(linea, CodigoCeldaValido, pendiente.Variable, pendiente.Estadisticos, titulo);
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
    EscribirEntradas(e, d.Columnas);
    e.LineaVacia();
    e.Linea(kVariablesFilas);
    EscribirEntradas(e, d.Filas);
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
    LectorSeccion columnas(Columnas, true, EstColActivo, titulo);
    const bool finColumnas = LeerSeccion(l, columnas, kVariablesFilas);
    if (AlgunaConEstadisticos(Columnas)) EstFilActivo = EstCelActivo = false;
    if (!finColumnas) {
        MostrarError(Traducir("No se encuentran las variables de filas"), titulo);
        return false;
    }
    LectorSeccion filas(Filas, false, EstFilActivo, titulo);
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
