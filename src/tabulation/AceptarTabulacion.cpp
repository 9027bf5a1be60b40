/*
 * Turns an accepted tabulation definition into tables, and supplies checks and conversions that
 * TAceptacionTabulaGrp uses too. Aceptar checks the lists, gives cell tables the form their engine
 * takes, adds temporary codes and sets the study's texts; Tabular then builds one table for each
 * call it gets from RepetirPorGruposCalculo. The temporary codes outlive Aceptar and stay until
 * Quitar runs, from Cerrar or the destructor. The kind, the table count and the classic cell
 * entries are members that Aceptar sets afresh at the start of a run.
 */
#include "tabulation/AceptarTabulacion.h"

#include <algorithm>

#include "macros/PasosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/VariableTabla.h"

namespace {

constexpr const char* kPalabraMacro = "tabul";
constexpr int kCodigoHistorico = 38;

TVariable* Variable(int indice) { return VariableDelEstudio(indice); }

// Gives 0 when the index has no variable, so ExpresionesTabula passes over such an entry.
int Tipo(int indice) {
    const TVariable* v = Variable(indice);
    return v ? TipoTabla(*v) : 0;
}

void AnadirUnaVez(std::vector<std::string>& lista, const std::string& nombre) {
    if (std::find(lista.begin(), lista.end(), nombre) == lista.end()) lista.push_back(nombre);
}

// Only a space brings the quotes: Zona norte becomes "Zona norte", while Sexo stays bare.
std::string NombreEnCondicion(const std::string& nombre) {
    return nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
}

std::string Recortar(const std::string& s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

// Works on a copy because the definition's own rows must keep their Salto marks for later runs.
TListaTabula CopiarFilasTabula(const TListaTabula& filas) {
    TListaTabula copia = filas;
    for (TEntradaTabula& e : copia) e.Item.Salto = false;
    return copia;
}

TIntegerList ExpresionesTabula(const TListaTabula& columnas, const TListaTabula& filas,
                               const std::vector<TEntradaCeldaTabula>& celdas) {
    TIntegerList lista;
    auto anadir = [&](int v) {
        // Type 13 marks an expression variable; the Posicion test keeps one used both as column
        // and as cell from being listed twice.
        if (Tipo(v) == 13 && lista.Posicion(v) < 0) lista.Anadir(v);
    };
    for (const TEntradaTabula& e : columnas) anadir(e.Item.Variable);
    for (const TEntradaTabula& e : filas) anadir(e.Item.Variable);
    for (const TEntradaCeldaTabula& c : celdas) anadir(c.Variable);
    return lista;
}

// The former column variables become bases and the cell variables become the columns. Columns with
// 2 and 3 codes give 1 + 2 + 3 = 6 bases, and each cell variable refers to them as
// IndiceBaseDada(0) to IndiceBaseDada(5). These references are positions, so t.Bases must be
// complete before the cell loop and must not be reordered after it.
TablaCeldasNueva ConvertirCeldasNueva(const TListaTabula& columnas, const std::vector<TEntradaCeldaTabula>& celdas) {
    TablaCeldasNueva t;
    t.Bases.push_back({" TOTAL", ""});
    for (const TEntradaTabula& col : columnas) {
        const TVariable* v = Variable(col.Item.Variable);
        if (!v) continue;
        const std::string nombre = NombreEnCondicion(v->Nombre());
        // For a variable Sexo with a code labelled Hombre and defined as 1, the base is titled
        // "Sexo Hombre" and its condition is "Sexo=(1)". With an empty label, Recortar drops the
        // space left after the name.
        for (int c = 0; c < v->NumCodigos(); ++c)
            t.Bases.push_back({Recortar(nombre + " " + v->EtiquetaCodigo(c)),
                               Recortar(nombre + "=(" + v->DefinicionCodigo(c) + ")")});
    }
    for (const TEntradaCeldaTabula& celda : celdas) {
        TEntradaTabula e;
        e.Item.Variable = celda.Variable;
        if (const TVariable* v = Variable(celda.Variable))
            for (int b : v->Bases().Items()) e.Item.Bases.Anadir(b);
        for (std::size_t k = 0; k < t.Bases.size(); ++k) e.Item.Bases.Anadir(IndiceBaseDada(static_cast<int>(k)));
        // Here 13 is a statistic code, unrelated to the variable type 13 tested in
        // ExpresionesTabula; the other codes pass unchanged.
        for (int codigo : celda.Estadisticos.Items()) e.Item.Estadisticos.Anadir(codigo == 13 ? kEntradaPorcSuma : codigo);
        e.Texto = NombreVariableEstudio(celda.Variable);
        t.Columnas.push_back(std::move(e));
    }
    return t;
}

// The variable must come first, as nothing else separates it from the codes: variable 12 with
// statistics 3 and 5 gives [12, 3, 5].
TListaCeldasTabula EntradasCeldasClasica(const TDefinicionTabulacion& definicion) {
    TListaCeldasTabula celdas;
    for (const TEntradaCeldaTabula& c : definicion.Celdas) {
        TIntegerList entrada;
        entrada.Anadir(c.Variable);
        for (int codigo : c.Estadisticos.Items()) entrada.Anadir(codigo);
        celdas.push_back(std::move(entrada));
    }
    return celdas;
}

// Rows are required for every kind, columns for cell tables alone. If both are missing there, only
// the column message appears.
bool ComprobarListasTabula(int tipo, const TListaTabula& columnas, const TListaTabula& filas) {
    if (tipo == kTabulaEstadisticosCeldas && columnas.empty()) {
        MostrarError(Traducir("Debe definir variables en columnas"), kTituloTabulacionGeneral);
        return false;
    }
    if (filas.empty()) {
        MostrarError(Traducir("Debe definir variables en filas"), kTituloTabulacionGeneral);
        return false;
    }
    return true;
}

bool ComprobarSeleccionTabula() {
    if (NumRegistrosSeleccionados() > 0) return true;
    MostrarError(Traducir("No hay registros de datos seleccionados.") + " " +
                     Traducir("Debe cambiar la selección de datos para tabular"),
                 kTituloTabulacionGeneral);
    return false;
}

bool ComprobarCodificadasTabula(const TListaTabula& columnas, const TListaTabula& filas, const std::string& titulo) {
    for (const TListaTabula* lista : {&columnas, &filas})
        for (const TEntradaTabula& e : *lista) {
            const TVariable* v = Variable(e.Item.Variable);
            // An uncoded variable without NoProcesarNoCod passes and may get temporary codes later
            // in Codificar; an index with no variable passes as well.
            if (v && v->NumCodigos() == 0 && v->NoProcesarNoCod) {
                MostrarError(Traducir("La variable") + " \"" + v->Nombre() + "\" " + Traducir("no está codificada"),
                             titulo);
                return false;
            }
        }
    return true;
}

// After this check each cell entry has a statistic. Codificar reads an empty statistics list as a
// request for frequencies, so an empty entry turned into a column would be taken for one.
bool ComprobarCeldasTabula(const std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo) {
    if (celdas.empty()) {
        MostrarError(Traducir("No hay variables en celdas"), titulo);
        return false;
    }
    for (const TEntradaCeldaTabula& c : celdas)
        if (c.Estadisticos.Count() == 0) {
            MostrarError(Traducir("La variable") + " " + TextoEntradaCelda(c) + " " + Traducir("de celda") + "\r" +
                             Traducir("no tiene estadísticos asociados"),
                         titulo);
            return false;
        }
    return true;
}

// Each code is counted over all entries: 0 means not requested and passes, 1 lacks a partner and
// is refused, 2 or more pass. An empty cell list therefore passes.
bool ComprobarParesTabula(const std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo) {
    auto cuenta = [&](int codigo) {
        int n = 0;
        for (const TEntradaCeldaTabula& c : celdas)
            n += static_cast<int>(std::count(c.Estadisticos.Items().begin(), c.Estadisticos.Items().end(), codigo));
        return n;
    };
    if (cuenta(kEntradaTStudent) == 1) {
        MostrarError(Traducir("El estadístico de la T de Student debe aplicarse al menos a dos variables"), titulo);
        return false;
    }
    if (cuenta(kEntradaCorrelacion) == 1) {
        MostrarError(Traducir("El estadístico del Coeficiente de Correlación debe aplicarse al menos a dos variables"),
                     titulo);
        return false;
    }
    if (cuenta(kEntradaRatio) == 1) {
        MostrarError(Traducir("El estadístico del Ratio debe aplicarse al menos a dos variables"),
                     kTituloTabulacionGeneral);
        return false;
    }
    return true;
}

// The two member lists record what was added, so that Quitar can undo it; names accumulate over
// several accepts until then.
void TCodificacionTabula::Codificar(const TListaTabula& columnas, const TListaTabula& filas,
                                      bool (*conCasosValidos)(int tipo)) {
    std::vector<std::string> unitarias;
    const std::string etiqueta = EstudioActual().Opciones.TextCasosVal;
    for (const TListaTabula* lista : {&columnas, &filas})
        for (const TEntradaTabula& e : *lista) {
            const TIntegerList& est = e.Item.Estadisticos;
            TVariable* v = Variable(e.Item.Variable);
            // Only uncoded variables that show frequencies need codes: those with no statistics
            // listed, or with kEntradaFrecuencias among them.
            if (!v || v->NumCodigos() > 0 || (est.Count() > 0 && est.Posicion(kEntradaFrecuencias) < 0)) continue;
            // CalFrecNoCod takes precedence, so a variable with both flags gets unit codes and no
            // valid-cases code.
            if (v->CalFrecNoCod) {
                AnadirUnaVez(unitarias, v->Nombre());
            } else if (v->CalEstNoCod && conCasosValidos(TipoTabla(*v))) {
                // The name is noted only when a code was really added, which keeps Quitar away
                // from variables left untouched.
                if (AnadirCodigoCasosValidos(e.Item.Variable, etiqueta)) AnadirUnaVez(rango_, v->Nombre());
            }
        }
    if (unitarias.empty()) return;
    // The local list holds this call's names alone, so variables coded by an earlier accept are
    // not passed again.
    CodificacionUnitaria(unitarias);
    for (const std::string& n : unitarias) AnadirUnaVez(unitarias_, n);
}

// Clearing both lists makes a second call do nothing, as when the destructor follows Cerrar.
void TCodificacionTabula::Quitar() {
    if (!unitarias_.empty()) QuitarCodificacionUnitaria(unitarias_);
    if (!rango_.empty()) QuitarCodificacionUnitaria(rango_);
    unitarias_.clear();
    rango_.clear();
}

bool ComprobarBasesTabula(const std::vector<const TListaTabula*>& listas, const std::string& titulo) {
    for (const TListaTabula* lista : listas) {
        const std::string error = BaseNoValida(*lista);
        if (!error.empty()) {
            MostrarError(error, titulo);
            return false;
        }
    }
    return true;
}

// The && chain stops at the first failure, so the user sees a single message.
bool TAceptacionTabula::Comprobar(const TListaTabula& columnas, const TListaTabula& filas) const {
    return ComprobarListasTabula(tipoAceptar_, columnas, filas) && ComprobarSeleccionTabula() &&
           ComprobarCodificadasTabula(columnas, filas, definicion_.Titulo()) &&
           ComprobarBasesTabula({&columnas, &filas}, kTituloTabulacionGeneral);
}

void TAceptacionTabula::UnaTablaCeldas(const TListaTabula& columnas, const TListaTabula& filas,
                                       int seleccionVariable, int seleccionCodigo) {
    auto tabla = std::make_unique<TTabulaEstCel>();
    if (!tabla->Calcular(columnas, filas, celdas_, seleccionVariable, seleccionCodigo, true)) {
        MostrarError(Traducir(kTextoErrorTabulacion), kTituloTabulacionGeneral);
        return;
    }
    ++tablas_;
    EntregarTabla(std::move(tabla), DestinoCeldas);
}

bool TAceptacionTabula::UnaTabla(const TListaTabula& columnas, const TListaTabula& filas,
                                 const std::vector<TBaseDada>& dadas, int seleccionVariable, int seleccionCodigo) {
    // celdas_ has entries only in a classic cell run. A failure there shows its message but still
    // returns true, because false is kept for cancellation.
    if (!celdas_.empty()) {
        UnaTablaCeldas(columnas, filas, seleccionVariable, seleccionCodigo);
        return true;
    }
    auto tabla = std::make_unique<TTabulacion>();
    tabla->ModoTabulacion = static_cast<std::uint8_t>(tipoAceptar_);
    tabla->BasesDadas = dadas;
    if (tabla->Definir(columnas, filas, seleccionVariable, seleccionCodigo, definicion_.OrdenVariableBase)) {
        ++tablas_;
        EntregarTabla(std::move(tabla), Destino);
        return true;
    }
    // A cancelled table gives no message. The error text appears only if Resultado is also unset;
    // otherwise the run goes on silently without counting a table.
    if (tabla->Cancelada) return false;
    if (!tabla->Resultado) MostrarError(Traducir(kTextoErrorTabulacion), kTituloTabulacionGeneral);
    return true;
}

bool TAceptacionTabula::Tabular(const TListaTabula& columnas, const TListaTabula& filas,
                                const std::vector<TBaseDada>& dadas) {
    // Codificar has already run here, so after a refusal the temporary codes remain until Cerrar
    // or the destructor.
    if (!ComprobarParesTabula(definicion_.Celdas, definicion_.Titulo())) return false;
    // Cell tables were already remembered in Aceptar, before their columns were converted.
    if (tipoAceptar_ != kTabulaEstadisticosCeldas) definicion_.Recordar();
    const TIntegerList expresiones = ExpresionesTabula(columnas, filas, definicion_.Celdas);
    // The calls with true and false must stay paired around the tables, which use the expression
    // variables in between.
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, true);
    RepetirPorGruposCalculo([&](int variable, int codigo, bool repetida) {
        return repetida ? UnaTabla(columnas, CopiarFilasTabula(filas), dadas, variable, codigo)
                        : UnaTabla(columnas, filas, dadas, variable, codigo);
    });
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, false);
    return true;
}

bool TAceptacionTabula::Aceptar() {
    CursorEsperaScoped espera;
    tipoAceptar_ = definicion_.Tipo;
    tablas_ = 0;
    // Entries left from an earlier classic run would send UnaTabla down the cell path.
    celdas_.clear();
    // Taken before the later steps, so the macro step and the history describe the definition as
    // it was on entry.
    const std::string texto = definicion_.Texto();
    if (!Comprobar(definicion_.Columnas, definicion_.Filas)) return false;
    TListaTabula columnas = definicion_.Columnas;
    std::vector<TBaseDada> dadas;
    if (tipoAceptar_ == kTabulaEstadisticosCeldas) {
        if (!ComprobarCeldasTabula(definicion_.Celdas, definicion_.Titulo())) return false;
        definicion_.Recordar();
        // The classic form keeps the columns and leaves dadas empty; the other form replaces the
        // columns and supplies the bases.
        if (definicion_.CeldasClasica) {
            celdas_ = EntradasCeldasClasica(definicion_);
        } else {
            TablaCeldasNueva nueva = ConvertirCeldasNueva(definicion_.Columnas, definicion_.Celdas);
            columnas = std::move(nueva.Columnas);
            dadas = std::move(nueva.Bases);
        }
    }
    // Receives the converted columns, so in the new form the cell variables are considered for
    // coding, not the former column variables.
    codificacion_.Codificar(columnas, definicion_.Filas, [](int tipo) { return tipo == 3 || tipo == 4 || tipo == 13; });
    definicion_.FijarTextosEstudio();
    if (!Tabular(columnas, definicion_.Filas, dadas)) return false;
    // Tabular also returns true after a cancellation, so tables finished before it are still
    // recorded, while a run that gave none leaves no trace. Kind 4 is filed under 38 + 4 = 42.
    if (tablas_ > 0) {
        GrabarPasoDialogo(texto, kPalabraMacro);
        AgregarAccionDialogo(kCodigoHistorico + tipoAceptar_, definicion_.Titulo(), texto);
    }
    return true;
}
