/*
 * Holds the choices of a simple correspondence analysis, checks them and runs it. The lists are
 * filled by the add methods or by Leer; Validar gives variables without codes temporary ones and
 * fixes the line states, and Trabajar uses both for the table of each calculation-group pass
 * before removing the codes. Whether rows count by codes or by variables depends on eleccion_, so
 * the choice has to be set before rows are added. Analizar is the common end of both table kinds
 * and of AnalizarFichero, which goes without lists and checks.
 */
#include "multivariate/DialogoAnaco.h"

#include <algorithm>
#include <cstdint>

#include "model/Variable.h"
#include "multivariate/PaginasAnaco.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstFil.h"

namespace {

constexpr const char* kTituloMensajes = "Análisis de correspondencia";
constexpr const char* kTituloEstadisticos = "Analisis de correspondencia";
constexpr const char* kMarcaEstadisticos = "  (E)";

std::string Titulo() { return Traducir(kTituloMensajes); }

const TVariable* Var(int v) { return EstudioActual().Variable(v); }

bool Contiene(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

// A variable without codes adds 0, so the limits can be tested on this sum only once the temporary
// codes exist.
int CodigosEn(const std::vector<int>& variables) {
    int n = 0;
    for (int v : variables) n += Var(v)->NumCodigos();
    return n;
}

std::uint8_t FlagsEstCel() {
    struct Clave {
        const char* nombre;
        std::uint8_t flag;
    };
    // Each switch that is on in the section EstCel adds its bit; with none on the result is 0.
    std::uint8_t flags = 0;
    for (const Clave& c : {Clave{"Fre", kCeldaFre}, Clave{"PorVer", kCeldaPorVer}, Clave{"PorHor", kCeldaPorHor},
                           Clave{"PorTot", kCeldaPorTot}, Clave{"IndJhi", kCeldaIndJhi}})
        if (LeerIniBool("EstCel", c.nombre)) flags |= c.flag;
    return flags;
}

std::string SinMemoria(const char* que) { return Traducir("No hay suficiente memoria para realizar el") + " " + Traducir(que); }

}  // namespace

const TDescriptorDialogo& DescriptorAnaco() {
    // Built at the first call and shared afterwards. Validacion stands before Trabajo because
    // Trabajar relies on the codes and states that Validar leaves.
    static const TDescriptorDialogo d{
        .titulo = kTituloDialogoAnaco,
        .cabecera = kCabeceraAnaco,
        .palabra = "anaco",
        .interprete = true,
        .codigo = 48,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar},
        .historico = "Análisis de correspondencias simple"};
    return d;
}

int EstadisticoEleccion(int eleccion) { return eleccion == kEleccionSumas ? kEstTablaSuma : kEstTablaMedia; }

TDialogoAnaco::TDialogoAnaco() : TDialogoMarco(DescriptorAnaco()) {}

// Covers a dialog that passed its checks but was not run.
TDialogoAnaco::~TDialogoAnaco() { QuitarCodigos(); }

void TDialogoAnaco::QuitarCodigos() {
    // The temporary codes belong to the study, so without a current one just the names are
    // forgotten. Clearing the list makes a second call do nothing.
    if (!codificadas_.empty() && EntradaEstudioActual()) QuitarCodificacionUnitaria(codificadas_);
    codificadas_.clear();
}

bool TDialogoAnaco::AnadirColumna(int variable) {
    // A variable already listed is refused without a message.
    if (Contiene(Columnas, variable)) return false;
    Columnas.push_back(variable);
    return true;
}

bool TDialogoAnaco::AnadirFila(int variable) {
    if (Contiene(Filas, variable)) return false;
    // Tested against the choice in force at this moment. Rows taken under a frequency kind skip
    // the test, which is why CambiarEleccion has to add them again for a statistic kind.
    if (EleccionEstadisticos(eleccion_)) {
        const int tipo = Var(variable)->TipoDato();
        if (tipo != 3 && tipo != 13) {
            MostrarError(Traducir("No se puede aplicar estadísticos sobre la") + " " + Traducir("Variable") + " \"" +
                             Var(variable)->Nombre() + "\" " + Traducir("por no") + " " +
                             Traducir("ser Numérica Métrica o Expresión aritmética"),
                         Traducir(kTituloEstadisticos));
            return false;
        }
    }
    Filas.push_back(variable);
    return true;
}

// The choice, the output switches and the minimum cases stay as they are.
void TDialogoAnaco::Restablecer() {
    Columnas.clear();
    Filas.clear();
}

void TDialogoAnaco::CambiarEleccion(int eleccion) {
    const int antes = eleccion_;
    if (eleccion == antes) return;
    // Set before the lists are rebuilt, since AnadirFila tests rows against it.
    eleccion_ = eleccion;
    if (eleccion == kEleccionFichero) {
        Restablecer();
        return;
    }
    // Frequencies and percentages form one class, means and sums another. Going from 0 to 4 or
    // from 1 to 2 keeps the lists untouched; going from 0 to 1 rebuilds them.
    const bool cambiaClase = EleccionFrecuencias(eleccion) ? !EleccionFrecuencias(antes) : !EleccionEstadisticos(antes);
    if (!cambiaClase) return;
    // Taken again as the add buttons take a selection made all at once: in study order.
    std::vector<int> columnas = Columnas, filas = Filas;
    std::sort(columnas.begin(), columnas.end());
    std::sort(filas.begin(), filas.end());
    // The lists must be empty before the copies go back in, otherwise each variable would be
    // refused as a duplicate.
    Restablecer();
    for (int v : columnas) AnadirColumna(v);
    // A row unfit for the new kind brings its message and is left out; the rest go in.
    for (int v : filas) AnadirFila(v);
}

std::string TDialogoAnaco::TextoFila(int variable) const {
    return Var(variable)->Nombre() + (EleccionEstadisticos(eleccion_) ? kMarcaEstadisticos : "");
}

// Writes the order that Leer expects: columns, rows, then the number of the choice, with an empty
// line ending each list. The output switches, minimum cases and line states are not part of the
// text.
EscritorParametros TDialogoAnaco::Escritor() const {
    EscritorParametros e(kCabeceraAnaco);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Columnas) e.Linea(Var(v)->Nombre());
    e.LineaVacia();
    e.Linea(kVariablesDeFilas);
    for (int v : Filas) e.Linea(Var(v)->Nombre());
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(eleccion_));
    e.LineaVacia();
    return e;
}

std::optional<std::vector<int>> LeerColumnasAnaco(LectorParametros& l, const std::string& cabecera,
                                                  const std::string& titulo, const std::function<void()>& vaciar) {
    if (!l.LeerCabecera(cabecera,
                        Traducir("El fichero no contiene información del análisis de") + " " + Traducir("Correspondencias"),
                        titulo))
        return std::nullopt;
    // Done once the header is accepted, so a text of another kind leaves the lists alone; a
    // refusal further on finds them already empty.
    vaciar();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesDeColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return std::nullopt;
    }
    std::vector<int> columnas;
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kVariablesDeFilas) continue;
        const int v = VariableDeTexto(linea, Traducir("No se ha encontrado la variable de columna"), titulo);
        if (v >= 0) columnas.push_back(v);
    }
    return columnas;
}

// The choice comes last in the text but decides which rows are allowed, so the names wait in local
// lists until it is known.
bool TDialogoAnaco::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(kTituloDialogoAnaco);
    const std::optional<std::vector<int>> columnas = LeerColumnasAnaco(l, kCabeceraAnaco, titulo, [this] { Restablecer(); });
    if (!columnas) return false;
    std::string linea;
    std::vector<int> filas;
    // Takes the heading line of the rows. The empty line before it was used up by the column loop,
    // so another empty line here means that the rows are absent.
    if (!l.LeerLinea(linea) || linea.empty()) {
        MostrarError(Traducir("No se han encontrado las variables de filas"), titulo);
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        const int v = VariableDeTexto(linea, Traducir("No se ha encontrado la variable de fila"), titulo);
        if (v >= 0) filas.push_back(v);
    }
    int eleccion = kEleccionFrecuencias;
    // Read into a local first, so eleccion_ takes just 0 to 4; a missing, unreadable or outside
    // number, such as 7, gives frequencies.
    if (l.LeerLineaNoVacia(linea) && LeerEnteroDeLinea(linea, eleccion) && eleccion >= 0 && eleccion <= 4)
        eleccion_ = eleccion;
    else
        eleccion_ = kEleccionFrecuencias;
    // The current-study choice works without lists, so the names read are dropped.
    if (eleccion_ == kEleccionFichero) return true;
    for (int v : *columnas) AnadirColumna(v);
    for (int v : filas) AnadirFila(v);
    return true;
}

// The checks on the lists come first, while the study is still untouched. From the temporary
// coding on, each refusal has to take the codes away again, whereas success leaves them in place
// for Trabajar.
std::optional<TRechazoDialogo> TDialogoAnaco::Validar() {
    const std::string titulo = Titulo();
    if (EleccionFrecuencias(eleccion_) && Filas.empty()) return Rechazar(Traducir(kTextoSinFilas), titulo);
    if (EleccionEstadisticos(eleccion_) && Filas.size() < 2)
        return Rechazar(Traducir("Debe definir al menos dos variables en filas"), titulo);
    if (Columnas.empty()) return Rechazar(Traducir("Debe definir variables en columnas"), titulo);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    if (Filas.size() >= kMaxFilasAnaco) return Rechazar(Traducir("Máximo 400 filas."), titulo);
    if (Columnas.size() >= kMaxColumnasAnaco) return Rechazar(Traducir("Máximo 150 columnas."), titulo);
    // Changes the dialog's own settings: means and sums switch off both minimums, percentages just
    // that of the rows, frequencies neither.
    if (EleccionEstadisticos(eleccion_)) MinimoColumnas.activo = false;
    if (eleccion_ != kEleccionFrecuencias) MinimoFilas.activo = false;
    // Codes left by an earlier check go first, so that the test for variables without codes finds
    // them again and codificadas_ starts empty.
    QuitarCodigos();
    // A variable standing in both lists is entered once, as its name is looked up before it is
    // added.
    for (const std::vector<int>* lista : {&Columnas, &Filas})
        for (int v : *lista)
            if (Var(v)->NumCodigos() == 0 && std::find(codificadas_.begin(), codificadas_.end(), Var(v)->Nombre()) == codificadas_.end())
                codificadas_.push_back(Var(v)->Nombre());
    if (!codificadas_.empty() && !CodificacionUnitaria(codificadas_)) {
        QuitarCodigos();
        return TRechazoDialogo{"", titulo};
    }
    // Has to follow the coding, because it adds up the codes, temporary ones included.
    if (std::optional<TRechazoDialogo> r = ValidarCodigos()) {
        QuitarCodigos();
        return r;
    }
    // One state per table line: the codes of the columns, then the rows by code, or by variable in
    // the statistic kinds. Columns of 3 and 4 codes with two rows of 5 codes each make 7 + 10 = 17
    // states for frequencies and 7 + 2 = 9 for means.
    estados_.assign(static_cast<std::size_t>(CodigosEn(Columnas) +
                                             (EleccionEstadisticos(eleccion_) ? static_cast<int>(Filas.size()) : CodigosEn(Filas))),
                    kLineaActiva);
    // Cancelling the selection counts as a refusal with an empty text.
    if (SeleccionarEstados && !SeleccionarEstados(*this, estados_)) {
        QuitarCodigos();
        return TRechazoDialogo{"", titulo};
    }
    return std::nullopt;
}

std::optional<TRechazoDialogo> TDialogoAnaco::ValidarCodigos() {
    const std::string titulo = Titulo();
    const int codigosFilas = CodigosEn(Filas), codigosColumnas = CodigosEn(Columnas);
    if (codigosFilas >= kMaxFilasAnaco)
        return Rechazar(Traducir("Excede el máximo de códigos de las variables fila en conjunto (400)."), titulo);
    if (codigosColumnas >= kMaxColumnasAnaco)
        return Rechazar(Traducir("Excede el máximo de códigos de las variables columna en conjunto (150)."), titulo);
    const std::string caption = Traducir(kTituloDialogoAnaco);
    // Tested just for one or two column variables: a single variable with one code is refused,
    // while two with one code each reach 2 and pass.
    if (Columnas.size() < 3 && codigosColumnas < 2)
        return Rechazar(Traducir("Debe definir variables columna con al menos dos códigos en total"), caption);
    // The statistic kinds need no such test, as they have one line per row variable and Validar
    // already asked for two.
    if (EleccionFrecuencias(eleccion_) && Filas.size() < 2 && codigosFilas < 2)
        return Rechazar(Traducir("Debe definir variables fila con al menos dos códigos en total"), caption);
    return std::nullopt;
}

bool TDialogoAnaco::Trabajar() {
    std::optional<SalidaResultados> resultados;
    // Made once for the whole run, so that all passes write to the same output.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    // The outcome of a pass does not end the run: after a memory message the callback still
    // returns true.
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        Pasada(pasada, salida);
        return true;
    });
    // Comes after the last pass, as the tables are computed on these codes.
    QuitarCodigos();
    return true;
}

void TDialogoAnaco::Pasada(const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    const OpcionesAnaco o{.mostrarTabulacion = MosDat,
                          .representacion = MosGra,
                          .datos = {.porcentajes = false, .columnas = MinimoColumnas, .filas = MinimoFilas}};
    if (EleccionFrecuencias(eleccion_)) {
        // Managed by its reference count instead of being deleted: the reference taken here lasts
        // through calculation and analysis, and is given up on success and failure alike.
        auto* t = new TTabBas();
        t->Retener();
        std::vector<TFilaBasica> filas;
        for (int v : Filas) filas.push_back({v, {-1}});
        if (t->Calcular(Columnas, filas, pasada.Variable(), pasada.Codigo(), FlagsEstCel()))
            Analizar(TAnalisisAnaco::CrearTablaBasica(*t, eleccion_, o, estados_), salida);
        else
            MostrarError(SinMemoria("Análisis de correspondencia"), Titulo());
        t->Soltar();
        return;
    }
    auto* t = new TTabGenEstFil();
    t->Retener();
    // One item per row variable with the single statistic of the choice, matching the lines that
    // Validar counted for estados_.
    std::vector<TItemTabula> filas;
    for (int v : Filas) {
        TItemTabula item;
        item.Variable = v;
        item.Bases.Anadir(-1);
        item.Estadisticos.Anadir(EstadisticoEleccion(eleccion_));
        filas.push_back(std::move(item));
    }
    if (t->Calcular(Columnas, std::move(filas), pasada.Variable(), pasada.Codigo(), true))
        Analizar(TAnalisisAnaco::CrearTablaEstadisticos(*t, eleccion_, o, estados_), salida);
    else
        MostrarError(SinMemoria("analisis de correspondecia con estadísticos"), Traducir(kTituloEstadisticos));
    t->Soltar();
}

bool TDialogoAnaco::Analizar(std::unique_ptr<TAnalisisAnaco> analisis, SalidaEstadisticos& salida) {
    if (!analisis->Calcular(salida)) return false;
    // Without the grid, or when Presentar returns false, the analysis is destroyed on return, yet
    // it counts as run.
    if (!CheckRej || !analisis->Presentar(salida)) return true;
    // Ownership passes from the unique_ptr to the reference count. The reference taken here keeps
    // the object alive while its window is being opened; after Soltar it is up to the other
    // holders.
    TAnalisisAnaco* mostrado = analisis.release();
    mostrado->Retener();
    MostrarVentanaResultado(*mostrado);
    mostrado->Soltar();
    return true;
}

// Of the dialog's settings just MosGra, CheckRej and Salida matter here, and no temporary codes
// are made.
bool TDialogoAnaco::AnalizarFichero() {
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    return Analizar(TAnalisisAnaco::CrearMatrizFichero(MosGra), salida);
}
