/*
 * Holds, saves and reopens the definition shared by the five tabulation modes, which Tipo tells
 * apart. Escritor and Leer mirror each other: type word, order line, optional cell-table word,
 * texts, columns, rows and cells. Reading a section with statistics closes the other lists to them
 * through the Est...Activo flags, which the rules of the next section consult. LeerDefiniciones
 * merges several files by holding ReinicioPermitido off, so that the Restablecer inside each Leer
 * does nothing. Recordar hands the lists to the repeat memory.
 */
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

// The cell-table line of kind 4, between the row order and the texts.
constexpr const char* kCeldasClasica = "Clásica";
constexpr const char* kCeldasNueva = "Nueva";

// Indexed by mode number, so the order must follow the mode constants. These names are accepted
// when reading, but Escritor writes only PalabraTipo.
constexpr std::array<const char*, kNumModosTabulacion> kNombresAntiguos = {
    "Tab. marginal frecuencias", "Tab. marginal estadísticos", "Tab. frecuencias", "Tab. estadísticos",
    "Tab. estadísticos celdas"};

std::string PalabraTipo(int tipo) {
    std::string texto;
    TextoTipoTabulacion(tipo, false, texto);
    return texto;
}

std::string NombreVariable(int indice) { return NombreVariableEstudio(indice); }

// Rows and columns accept kEntradaFrecuencias, which cells do not.
bool CodigoFilaColumnaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo <= kEntradaFrecuencias) || codigo == kEntradaPorcSuma;
}
// Cell entries keep the picker's number 13 for "% Suma".
bool CodigoCeldaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo < kEntradaFrecuencias) || codigo == 13;
}

// Reading goes by the type number alone; AdmiteEstadisticos, for the dialogs, also looks at
// numeric values and at the ordinales option.
bool TipoConEstadisticosEnTexto(int tipo) { return tipo == 1 || tipo == 3 || tipo == 4 || tipo == 13; }

ReglasSeccion ReglasTabulacion(bool columnas, bool estadisticosActivos) {
    ReglasSeccion r;
    r.noEncontrada = columnas ? "No se encuentra la variable de columna" : "No se encuentra la variable de fila";
    r.estadisticos = estadisticosActivos;
    r.tipoConEstadisticos = TipoConEstadisticosEnTexto;
    r.codigoValido = CodigoFilaColumnaValido;
    // The caption is made without the break mark; ActualizarTextos is what adds it.
    r.rotulo = [columnas](const TItemTabula& item) { return TextoEntradaTabula(item, columnas, false); };
    return r;
}

// The cell section, read to the end of the file.
void LeerCeldas(LectorParametros& l, std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo) {
    // Variables present before this text, for instance from an earlier file of LeerDefiniciones,
    // keep their entry and are skipped below. The list is not extended while reading, so a
    // variable named twice in one text gives two entries.
    std::vector<int> previas;
    for (const TEntradaCeldaTabula& c : celdas) previas.push_back(c.Variable);
    TEntradaCeldaTabula pendiente;
    bool hay = false;
    // An entry is stored only when the next name or the end of the text shows that its statistics
    // lines are over.
    auto terminar = [&] {
        if (hay) celdas.push_back(pendiente);
        hay = false;
    };
    std::string linea;
    while (l.LeerLineaNoVacia(linea)) {
        // An indented line belongs to the last variable named. After an unknown or skipped
        // variable hay is false, so its statistics lines are dropped instead of going to the entry
        // before it.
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
    // No name follows the last variable, so it is stored here.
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

// The current words of all modes are tried before the older names, so a text found in both sets
// goes by the current one. An unknown text gives kNumModosTabulacion, one past the last mode,
// which must not be used as an index.
int TipoTabulacionDeTexto(const std::string& texto) {
    for (int tipo = 0; tipo < kNumModosTabulacion; ++tipo)
        if (texto == PalabraTipo(tipo)) return tipo;
    for (int tipo = 0; tipo < kNumModosTabulacion; ++tipo)
        if (texto == kNombresAntiguos[static_cast<std::size_t>(tipo)]) return tipo;
    return kNumModosTabulacion;
}

std::string TextoEntradaTabula(const TItemTabula& item, bool columna, bool conSalto) {
    // Works on a copy so that the break can be hidden from the caption without changing the item.
    TItemTabula rotulado = item;
    rotulado.Salto = conSalto && item.Salto;
    return RotuloEntradaTabula(NombreVariable(item.Variable), rotulado, columna);
}

std::string TextoEntradaCelda(const TEntradaCeldaTabula& entrada) {
    std::string texto = NombreVariable(entrada.Variable);
    if (entrada.Estadisticos.Count() > 0) texto += "  (Estad)";
    return texto;
}

bool AdmiteEstadisticos(int variable, const std::string& texto, bool ordinales, const std::string& titulo,
                        const std::string& tituloOtro) {
    const TVariable* v = VariableDelEstudio(variable);
    // A missing variable counts as type 0, which ends in the refusal below. Type 1 therefore
    // implies a variable, so v can be used without another test.
    const int tipo = v ? TipoTabla(*v) : 0;
    if (tipo == 3 || tipo == 13 || (ordinales && (tipo == 6 || tipo == 7))) return true;
    if (tipo == 1 && v->TieneValoresNumericos()) return true;
    const std::string inicio = Traducir("No se puede aplicar estadísticos sobre la") + " " + Traducir("Variable") +
                               " \"" + texto + "\" ";
    // The two refusals carry different titles: type 1 without numeric values uses titulo, the rest
    // use tituloOtro.
    if (tipo == 1)
        MostrarError(inicio + Traducir("por ser de tipo Categoría y no tener Marcas de Clase."), titulo);
    else
        MostrarError(inicio + Traducir("por no") + " " + Traducir("ser Numérica Métrica o Expresión aritmética"),
                     tituloOtro);
    return false;
}

void TDefinicionTabulacion::Restablecer() {
    // Off while LeerDefiniciones runs, so that each file adds to the lists instead of emptying
    // them.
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
    // Cells are packed with the variable first and its codes after it: variable 4 with codes 2 and
    // 9 becomes {4, 2, 9}.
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

EscritorParametros TDefinicionTabulacion::Escritor() const {
    EscritorParametros e(kCabeceraTabulacion);
    e.Linea(PalabraTipo(Tipo));
    e.LineaVacia();
    // The digit is inverted: "0" stands for OrdenVariableBase true, and Leer turns it back with
    // orden == 0.
    e.Linea(OrdenVariableBase ? "0" : "1");
    if (Tipo == kTabulaEstadisticosCeldas) e.Linea(CeldasClasica ? kCeldasClasica : kCeldasNueva);
    e.LineaVacia();
    e.Linea(kTextosTablas);
    EscribirTextos(e);
    EscribirColumnasYFilas(e, Columnas, true, Filas);
    for (const TEntradaCeldaTabula& c : Celdas) {
        e.Linea(NombreVariable(c.Variable));
        EscribirCodigos(e, c.Estadisticos);
    }
    return e;
}

bool TDefinicionTabulacion::LeerDefiniciones(const std::vector<std::string>& ficheros) {
    // Emptied once, before the flag goes off, so the files add up among themselves but not to the
    // earlier definition.
    Restablecer();
    ReinicioPermitido = false;
    bool todos = true;
    // LeerDefinicion stands on the left of && so that the remaining files are still read after one
    // has failed.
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
    // The text must be of this object's own mode, under either of its names. The test precedes
    // Restablecer, so a definition of another mode leaves the lists alone.
    if (linea != PalabraTipo(Tipo) && linea != kNombresAntiguos[static_cast<std::size_t>(Tipo)]) {
        MostrarError(rechazo, titulo);
        return false;
    }
    Restablecer();
    l.LeerLineaNoVacia(linea);
    // A text may go straight to the texts heading; the order and the cell-table choice then keep
    // their values.
    if (linea != kTextosTablas) {
        int orden = 0;
        if (!LeerEnteroDeLinea(linea, orden)) {
            MostrarError(rechazo, titulo);
            return false;
        }
        OrdenVariableBase = orden == 0;
        // Lines between the order and the texts heading are passed over, except that the cell
        // statistics mode takes its table word from them.
        while (l.LeerLineaNoVacia(linea) && linea != kTextosTablas) {
            if (Tipo != kTabulaEstadisticosCeldas) continue;
            if (linea == kCeldasClasica) CeldasClasica = true;
            if (linea == kCeldasNueva) CeldasClasica = false;
        }
        // The loop also stops at the end of the text, which without the heading is a refusal.
        if (linea != kTextosTablas) {
            MostrarError(rechazo, titulo);
            return false;
        }
    }
    if (!LeerTextos(l)) {
        MostrarError(rechazo, titulo);
        return false;
    }
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    LectorSeccion columnas(Columnas, ReglasTabulacion(true, EstColActivo), titulo);
    const bool finColumnas = LeerSeccion(l, columnas, kVariablesFilas);
    // Set before the missing heading is judged, so the flags match the columns already read. It
    // also makes the next section's rules refuse statistics on rows.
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
    // Looks at the whole list, so cells kept from an earlier file also close columns and rows.
    if (std::any_of(Celdas.begin(), Celdas.end(),
                    [](const TEntradaCeldaTabula& c) { return c.Estadisticos.Count() > 0; }))
        EstFilActivo = EstColActivo = false;
    return true;
}
