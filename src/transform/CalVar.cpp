/*
 * Computes variables from rows that hold a target, an arithmetic expression and an optional
 * condition. Validar must run before Calcular: it checks the rows, creates targets that do not
 * exist yet and records how many rows count, and a refusal takes those new variables away again.
 * FilasAEjecutar turns the checked rows into small programs, which Calcular runs in one joint pass
 * when it can and otherwise one row at a time. The outcome and the created indices are collected
 * in a shared result that Validar clears.
 */
#include "transform/CalVar.h"

#include <exception>
#include <memory>

#include "formula/CompNomVar.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "transform/AccesoCondicionado.h"
#include "transform/FilasEnBloques.h"

namespace {

constexpr const char* kSeccionExpresiones = "Expresiones";
// Stands for an empty cell in the settings text, so an expression or condition that is exactly
// this character reads back as empty.
constexpr const char* kCeldaVacia = "#";
constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;
constexpr int kLongitudNueva = 8;
constexpr int kDecimalesNueva = 4;

std::string Pieza(const char* texto) { return Traducir(texto); }

// Upper-cased, without the characters below code 33 at either end.
std::string NombreDestino(const std::string& celda) {
    std::size_t a = 0;
    std::size_t b = celda.size();
    while (a < b && static_cast<unsigned char>(celda[a]) < 33) ++a;
    while (b > a && static_cast<unsigned char>(celda[b - 1]) < 33) --b;
    return cp1252::Upper(celda.substr(a, b - a));
}

std::string OAlmohadilla(const std::string& texto) { return texto.empty() ? kCeldaVacia : texto; }
std::string SinAlmohadilla(const std::string& texto) { return texto == kCeldaVacia ? std::string() : texto; }

// Deletes the variables from the index up, last first.
void BorrarDesde(int desde) {
    // Going down keeps the remaining indices valid: with 10 and 11 added after the first ten, 11
    // goes first and 10 is still in its place.
    for (int i = NumVariables() - 1; i >= desde; --i) EliminarVariable(i);
}

// One row's assignment over the active records where cumple holds (all of
// them without cumple); false when it does not compile or fails running.
bool EjecutarFila(TEstudi& estudio, const std::string& programa, const std::vector<std::uint8_t>* cumple) {
    TCompiladorEstudio compilador(&estudio);
    TCompExpAri& c = compilador.Compilador();
    c.AsignarProgreso(true);
    c.AsignarTexto(programa);
    c.Compilar();
    if (c.TieneErrores()) return false;
    TAccesoCondicionado acceso(estudio, cumple);
    // No matching record is a success with nothing to write, not a failed row.
    if (acceso.NumRegistrosSeleccionados() == 0) return true;
    compilador.Ejecutor().AsignarAcceso(&acceso);
    try {
        compilador.Ejecutor().EjecutarRegistros(0, TEjeCodComp::kModoSeleccionados);
    } catch (const std::exception&) {
        // A failure while running is reported as false, so Calcular can count the row and go on to
        // the next.
        return false;
    }
    return true;
}

}  // namespace

const TDescriptorDialogo& DescriptorCalVar() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloCalVar,
                                      .cabecera = kCabeceraCalVar,
                                      .palabra = "calvar",
                                      .interprete = true,
                                      .codigo = 6,
                                      .repeticion = kRepeticionCalVar,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::Ocultar, P::Trabajo, P::Refrescos, P::PasoMacro,
                                                P::Repeticion, P::Modal, P::Historico, P::Cerrar}};
    return d;
}

EscritorParametros TCalVar::Escritor() const {
    EscritorParametros w(kCabeceraCalVar);
    w.LineaVacia();
    w.Linea(kSeccionExpresiones);
    for (const TFilaCalVar& f : Filas) {
        w.Linea(f.nombre);
        w.Linea(OAlmohadilla(f.expresion));
        w.Linea(OAlmohadilla(f.condicion));
    }
    return w;
}

bool TCalVar::Leer(LectorParametros& lector) {
    const std::string titulo = Pieza(kTituloCalVar);
    if (!lector.LeerCabecera(kCabeceraCalVar,
                             MensajeNoContiene(lector.Fichero(), Pieza("información de calcular variable")), titulo))
        return false;
    Filas.clear();
    std::string linea;
    // Skips the blank line that Escritor puts between the header and the section name.
    lector.LeerLinea(linea);
    if (!lector.LeerLinea(linea) || linea != kSeccionExpresiones) {
        MostrarError(Pieza("No se encuentran las expresiones"), titulo);
        return false;
    }
    std::string nombre;
    // Three lines make a row, and an empty name ends the list. A text that stops inside a row
    // still gives that row, with the unread cells empty.
    while (lector.LeerLinea(nombre) && !nombre.empty()) {
        TFilaCalVar f{.nombre = nombre};
        if (lector.LeerLinea(linea)) f.expresion = SinAlmohadilla(linea);
        if (lector.LeerLinea(linea) && !linea.empty()) f.condicion = SinAlmohadilla(linea);
        Filas.push_back(std::move(f));
    }
    return true;
}

std::optional<TRechazoDialogo> TCalVar::Validar() {
    resultado_ = {};
    rechazo_.reset();
    filasValidas_ = 0;
    // Variables from this index up are the ones made during this check, which is how a refusal
    // knows what to delete.
    const int entrada = NumVariables();
    const std::string titulo = Pieza(kTituloCalVar);
    const auto rechazar = [&](std::string mensaje, int columna, int fila) {
        BorrarDesde(entrada);
        rechazo_ = Rechazar(std::move(mensaje), titulo, columna, fila);
        return rechazo_;
    };
    const int filas = static_cast<int>(Filas.size());
    for (int i = 0; i < filas; ++i) {
        const TFilaCalVar& f = Filas[static_cast<std::size_t>(i)];
        const int r = i + 1;
        const std::string fila = std::to_string(r);
        const std::string nombre = NombreDestino(f.nombre);
        if (nombre.empty())
            return rechazar(Pieza("Debe definir el nombre de la variable destino en") + " " + fila, 0, r);
        if (static_cast<int>(cp1252::Length(nombre)) > kLargoMaximoDestinoCalVar)
            return rechazar(Pieza("El nombre de la variable destino en") + " " + fila + Pieza(" es demasiado largo"), 0, r);
        if (!NombreVariableCorrecto(nombre))
            return rechazar(Pieza("Debe definir un nombre correcto para la variable destino en") + " " + fila, 0, r);
        const int existente = IndiceVariable(nombre);
        if (existente >= 0) {
            const int tipo = VariablePorIndice(existente)->Objeto->TipoVisual();
            if (tipo != kTipoMetrica && tipo != kTipoOrdinal)
                return rechazar(Pieza("La variable") + " " + nombre + " " + Pieza(" debe ser numérica métrica o") + " " +
                                    Pieza("Numérica ordinal"),
                                0, r);
        }
        // An unused last row is left out of the count, though its name has already been checked. A
        // sole row is not excused, and goes on to have its empty expression evaluated.
        if (r == filas && f.expresion.empty() && f.condicion.empty() && filas > 1) break;
        double valor = 0.0;
        if (!EvaluarExpresionActual("RESULT:=" + f.expresion + ";", valor))
            return rechazar(Pieza("La expresión aritmética") + " " + f.expresion + " " + Pieza("no es correcta"), 1, r);
        bool cumple = false;
        if (!f.condicion.empty() && !EvaluarCondicionActual(f.condicion, cumple))
            return rechazar(Pieza("La expresión lógica") + " " + f.condicion + " " + Pieza("no es correcta"), 2, r);
        // Tested after the row's own formulas so that their errors are reported first; the message
        // concerns no single cell, hence the two -1.
        if (NumRegistrosSeleccionados() == 0) return rechazar(Pieza("No hay registros de datos activos"), -1, -1);
        // Created at once, not after the loop, so that a later row can use this target in its
        // expression. When two rows name the same new target, the second finds it as an existing
        // metric variable.
        if (existente < 0) {
            const int v = CrearVariable(nombre, kTipoMetrica);
            if (v < 0) return rechazar(Pieza("No hay memoria para crear nueva variable"), 0, r);
            TVariable& nueva = *VariablePorIndice(v)->Objeto;
            nueva.Longitud = kLongitudNueva;
            nueva.SetDecimales(kDecimalesNueva);
        }
        filasValidas_ = r;
    }
    // Done once the rows have passed; a failure here also removes the created variables.
    for (int v = entrada; v < NumVariables(); ++v) {
        if (VaciarVariable(v)) continue;
        return rechazar(Pieza("No hay memoria para crear nueva variable"), -1, -1);
    }
    for (int v = entrada; v < NumVariables(); ++v) resultado_.creadas.push_back(v);
    return std::nullopt;
}

std::vector<TFilaEnBloques> TCalVar::FilasAEjecutar() const {
    std::vector<TFilaEnBloques> filas;
    // For conditions A, A, B, A the flags are true, false, true, true: the comparison is with the
    // row just before, not with earlier ones.
    std::string condicionAnterior;
    bool primera = true;
    for (int i = 0; i < filasValidas_; ++i) {
        const TFilaCalVar& f = Filas[static_cast<std::size_t>(i)];
        // Rows with neither part produce no program and do not change the condition compared next.
        if (f.expresion.empty() && f.condicion.empty()) continue;
        // The records of a condition are taken again only when it changes from the row before.
        filas.push_back({.programa = "\"" + NombreDestino(f.nombre) + "\":=" + f.expresion + ";",
                         .condicion = f.condicion,
                         .nuevaCondicion = primera || f.condicion != condicionAnterior});
        primera = false;
        condicionAnterior = f.condicion;
    }
    return filas;
}

void TCalVar::Calcular() {
    TEstudi& estudio = EstudioActual();
    const std::vector<TFilaEnBloques> filas = FilasAEjecutar();
    TFilasEnBloques juntas(estudio);
    resultado_.juntas = juntas_ && juntas.Preparar(filas);
    if (resultado_.juntas) {
        // A failed joint pass gives no outcome per row here, so the whole list is counted: 3 rows
        // give 3 failures.
        if (!juntas.Ejecutar()) resultado_.filasFallidas = static_cast<int>(filas.size());
    } else {
        // Flags and their validity carry over between neighbouring rows that share a condition. If
        // A cannot be evaluated, rows A, A and an unconditional one give two failures while the
        // third still runs.
        std::vector<std::uint8_t> cumple;
        bool valida = true;
        for (const TFilaEnBloques& f : filas) {
            if (!f.condicion.empty() && f.nuevaCondicion) valida = RegistrosQueCumplen(estudio, f.condicion, cumple);
            if ((!f.condicion.empty() && !valida) ||
                !EjecutarFila(estudio, f.programa, f.condicion.empty() ? nullptr : &cumple))
                ++resultado_.filasFallidas;
        }
    }
    // Marked even after failures, since some rows may have written values.
    MarcarModificado(true);
    resultado_.exito = resultado_.filasFallidas == 0;
}
