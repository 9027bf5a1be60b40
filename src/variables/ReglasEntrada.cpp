/*
 * Edits the jumps, filters or checks of one or more variables through one grid, with the class
 * chosen at construction selecting texts, columns and study calls. The constructor keeps two
 * lists: all the valid variables, which decide captions and the limit for references, and those
 * that carry rules, which are the ones read and written. Guardar, Pegar and Eliminar change the
 * grid alone; Escribir turns its rows into rules through Reglas and stores them by clearing,
 * adding or merging. Comprobar should succeed first, because Reglas silently drops rows without a
 * condition.
 */
#include "variables/ReglasEntrada.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// The wording for one class of rule: box caption, notice of differences, captions for one and for
// several variables, questions before emptying, mixing and deleting, and the error for a bad
// condition.
struct TextosReglas {
    const char* palabra;
    const char* diferentes;
    const char* una;
    const char* varias;
    const char* vaciar;
    const char* mezcla;
    const char* borrar;
    const char* incorrecta;
};

// Indexed by the numeric value of Clase, so the entries must stay in the order Saltos, Filtros,
// Controles.
constexpr TextosReglas kTextos[] = {
    {"Gestión de saltos",
     "Se ha detectado que los Saltos no son iguales.\rLos nuevos saltos creados podrán añadirse o sustituir a los ya "
     "existentes para todas las variables seleccionadas",
     "Saltos de la variable", "Saltos de las variables",
     "¿Desea eliminar los saltos de todas las variables seleccionadas?",
     "Los saltos de las variables no son coincidentes.\r", "Se van a borrar los saltos\r¿ Desea continuar ?",
     "La condición de salto no es correcta"},
    {"Gestión de filtros",
     "Se ha detectado que los filtros no son iguales.\rLos nuevos filtros creados podrán añadirse o sustituir a los ya "
     "existentes para todas las variables seleccionadas",
     "Filtros de la variable", "Filtros de las variables",
     "¿Desea eliminar los filtros de todas las variables seleccionadas?",
     "Los filtros de las variables no son coincidentes.\r", "Se van a borrar los saltos\r¿ Desea continuar ?",
     "La condición de salto no es correcta"},
    {"Gestión de controles",
     "Se ha detectado que los controles no son iguales.\rLos nuevos controles creados podrán añadirse o sustituir a los "
     "ya existentes para todas las variables seleccionadas",
     "Controles de la variable", "Controles de las variables",
     "¿Desea eliminar los controles de todas las variables seleccionadas?",
     "Los controles de las variables no son coincidentes.\r", "Se van a borrar los controles\r¿ Desea continuar ?",
     "Condición del control errónea"},
};

constexpr const char* kReferenciaPosterior = "Referencia a variable posterior";
constexpr const char* kDestinoIncorrecto = "La variable de destino no es correcta";

const TextosReglas& Textos(TReglasEntrada::Clase c) { return kTextos[static_cast<int>(c)]; }

TIntegerList Enteros(const std::vector<int>& lista) {
    TIntegerList l;
    for (int i : lista) l.Anadir(i);
    return l;
}

}  // namespace

const std::vector<std::string>& TReglasEntrada::TiposControl() {
    static const std::vector<std::string> tipos = {"No admitir", "Advertir"};
    return tipos;
}

// The grid is loaded only when the variables agree; otherwise it starts empty and the rows typed
// are merged in or replace the old ones when written.
TReglasEntrada::TReglasEntrada(Clase clase, std::vector<int> lista)
    : clase_(clase),
      lista_(std::move(lista)),
      rejilla_(clase == Clase::Controles
                   ? std::vector<std::string>{"", "Condición del control", "Tipo", "Descripción"}
                   : std::vector<std::string>{"", "Saltar a la variable", "Condición de salto", "Descripción"},
               true,
               {0, clase == Clase::Controles ? kLimiteTexto : kLimiteDestino, kLimiteTexto, kLimiteTexto},
               FilaConColumnas({3})) {
    TEstudi& e = EstudioActual();
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [&](int i) { return !e.Variable(i); }), lista_.end());
    // Runs after the missing variables are removed, so the pointer can be used directly. Order is
    // kept, and the front entry supplies the rules shown.
    for (int i : lista_)
        if (e.Variable(i)->Indicador16()) entradas_.push_back(i);
    const TIntegerList indices = Enteros(entradas_);
    hay_ = clase_ == Clase::Saltos    ? e.AlgunaConSaltos(indices)
           : clase_ == Clase::Filtros ? e.AlgunaConFiltros(indices)
                                      : e.AlgunaConControles(indices);
    // Without any rules the comparison is skipped and iguales_ stays true, so variables that all
    // lack rules count as equal.
    if (hay_)
        iguales_ = clase_ == Clase::Saltos    ? e.MismosSaltos(indices)
                   : clase_ == Clase::Filtros ? e.MismosFiltros(indices)
                                              : e.MismosControles(indices);
    if (!iguales_ || entradas_.empty()) return;
    const int v = entradas_.front();
    std::vector<std::vector<std::string>> filas;
    // Each row fills columns 1 to 3. For checks, kind 1 shows as "Advertir" and any other value as
    // "No admitir".
    for (int n = 0; n < NumReglas(v); ++n) {
        if (clase_ == Clase::Saltos)
            filas.push_back({e.VariableDestinoSalto(v, n), e.CondicionSalto(v, n), e.ComentarioSalto(v, n)});
        else if (clase_ == Clase::Filtros)
            filas.push_back({e.VariableFiltro(v, n), e.CondicionFiltro(v, n), e.ComentarioFiltro(v, n)});
        else
            filas.push_back({e.CondicionControl(v, n), TiposControl()[e.TipoControl(v, n) == 1 ? 1 : 0],
                             e.MensajeControl(v, n)});
    }
    rejilla_.Cargar(filas);
}

const char* TReglasEntrada::Palabra() const { return Textos(clase_).palabra; }
const char* TReglasEntrada::TextoMezcla() const { return Textos(clase_).mezcla; }

std::string TReglasEntrada::Caption() const {
    if (lista_.size() > 1) return Traducir("Selección múltiple") + " - " + Traducir(Textos(clase_).varias);
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return (v ? v->Nombre() : std::string()) + " - " + Traducir(Textos(clase_).una);
}

void TReglasEntrada::Avisar() const {
    if (!iguales_) MostrarMensaje(Textos(clase_).diferentes, Palabra());
}

int TReglasEntrada::NumReglas(int v) const {
    const TEstudi& e = EstudioActual();
    return clase_ == Clase::Saltos ? e.NumSaltos(v) : clase_ == Clase::Filtros ? e.NumFiltros(v) : e.NumControles(v);
}

void TReglasEntrada::Guardar(int columna, int fila, const std::string& texto) {
    const bool destino = columna == 1 && clase_ != Clase::Controles;
    rejilla_.PonerCelda(columna, fila, CortarTexto(destino ? cp1252::Upper(texto) : texto, rejilla_.Limite(columna)));
    // Storing the description closes the last row, even if that description is empty, provided a
    // condition is there. The callback accepts at once because the condition has just been tested.
    if (columna == 3 && fila == rejilla_.UltimaFila() && !rejilla_.Celda(ColumnaCondicion(), fila).empty())
        rejilla_.CompletarUltima([](const TRejillaDefinicion&, int) { return true; });
    if (clase_ == Clase::Controles) cambiado_ = true;
}

bool TReglasEntrada::Eliminar(int arriba, int abajo) {
    if (Preguntar(Textos(clase_).borrar, Palabra()) != kRespuestaSi) return false;
    rejilla_.BorrarFilas(arriba, abajo);
    cambiado_ = true;
    return true;
}

std::string TReglasEntrada::Copiar(int arriba, int abajo) const {
    std::string texto;
    for (int f = std::max(arriba, 1); f <= std::min(abajo, rejilla_.UltimaFila()); ++f) {
        const std::string& descripcion = rejilla_.Celda(3, f);
        // An empty description is copied as one space, so the third field of the line is never
        // empty.
        texto += rejilla_.Celda(1, f) + "\t" + rejilla_.Celda(2, f) + "\t" + (descripcion.empty() ? " " : descripcion) +
                 "\r\n";
    }
    return texto;
}

void TReglasEntrada::Pegar(const std::string& texto) {
    // Pasted targets are given a limit of 20 characters, while the column itself takes 255.
    const int destino = clase_ == Clase::Controles ? kLimiteTexto : kCortePegadoDestino;
    rejilla_.PegarSeguido(texto, {0, destino, kLimiteTexto, kLimiteTexto});
    cambiado_ = true;
}

// Always returns false, so Comprobar can report, move to the cell and leave in one statement.
bool TReglasEntrada::Fallar(const std::string& mensaje, int columna, int fila) {
    MostrarError(mensaje, Palabra());
    rejilla_.FijarActual(columna, fila);
    return false;
}

bool TReglasEntrada::Comprobar() {
    const TEstudi& e = EstudioActual();
    // The lowest listed index binds the conditions, since the same rules go to every variable.
    // With variables 7, 4 and 9 the limit is 4: a condition may name 4 but not 5. Variables that
    // carry no rules count here too.
    const int limite = lista_.empty() ? -1 : *std::min_element(lista_.begin(), lista_.end());
    const std::string incorrecta = Textos(clase_).incorrecta;
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        // Only a wholly blank row is skipped; a target or description alone still demands a
        // condition.
        if (rejilla_.CeldaRecortada(1, f).empty() && rejilla_.CeldaRecortada(2, f).empty() &&
            rejilla_.CeldaRecortada(3, f).empty())
            continue;
        const std::string condicion = rejilla_.CeldaRecortada(ColumnaCondicion(), f);
        bool cumple = false;
        // What matters is whether the condition can be evaluated; its outcome in cumple is not
        // used.
        if (condicion.empty() || !EvaluarCondicionActual(condicion, cumple))
            return Fallar(incorrecta, ColumnaCondicion(), f);
        // Checks have no target and may name later variables, so the remaining tests are for jumps
        // and filters.
        if (clase_ == Clase::Controles) continue;
        TEvaluador evaluador;
        const TIntegerList nombradas = evaluador.VariablesDeExpresion(condicion);
        for (std::int32_t i : nombradas.Items())
            if (i > limite)
                return Fallar(Traducir(incorrecta) + "\r" + Traducir(kReferenciaPosterior) + " " + e.NombreVariable(i),
                              2, f);
        // Trimmed and put in upper case exactly as Reglas does, so the name looked up is the one
        // that will be written.
        const std::string destino = cp1252::Upper(rejilla_.CeldaRecortada(1, f));
        if (!destino.empty() && destino != "?" && e.IndiceVariable(destino) < 0)
            return Fallar(Traducir(kDestinoIncorrecto) + " " + destino, 1, f);
    }
    return true;
}

// Builds the rules from the completed rows; the last row is left out, so a rule typed there counts
// only once the row is closed. The description is kept untrimmed.
std::vector<TReglasEntrada::Regla> TReglasEntrada::Reglas() const {
    std::vector<Regla> reglas;
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        Regla r;
        if (clase_ == Clase::Controles) {
            r.condicion = rejilla_.CeldaRecortada(1, f);
            // The reverse of the loading: only the exact text "Advertir" gives 1, and anything
            // else, blank included, gives 0.
            r.tipo = rejilla_.CeldaRecortada(2, f) == TiposControl()[1] ? 1 : 0;
        } else {
            r.destino = cp1252::Upper(rejilla_.CeldaRecortada(1, f));
            r.condicion = rejilla_.CeldaRecortada(2, f);
        }
        r.descripcion = rejilla_.Celda(3, f);
        if (!r.condicion.empty()) reglas.push_back(std::move(r));
    }
    return reglas;
}

std::string TReglasEntrada::CodigoCompilado(int n) const {
    // Here n counts from 0 over the rules stored in the study, not over grid rows, so unsaved
    // edits do not show. The bounds test precedes the dereferences below.
    if (entradas_.empty() || n < 0 || n >= NumReglas(entradas_.front())) return {};
    const TEstudi& e = EstudioActual();
    const int v = entradas_.front();
    if (clase_ == Clase::Saltos) return e.Salto(v, n)->Bytes();
    if (clase_ == Clase::Filtros) return e.Filtro(v, n)->Bytes();
    return e.Control(v, n)->Bytes();
}

bool TReglasEntrada::PreguntarMezcla() const { return lista_.size() > 1 && !iguales_ && !Reglas().empty(); }

void TReglasEntrada::Vaciar(int v) {
    TEstudi& e = EstudioActual();
    // Deletes from the end so that the indices still to be visited do not shift: three rules go as
    // 2, 1, 0.
    for (int n = NumReglas(v) - 1; n >= 0; --n) {
        if (clase_ == Clase::Saltos)
            e.BorrarSalto(v, n);
        else if (clase_ == Clase::Filtros)
            e.BorrarFiltro(v, n);
        else
            e.BorrarControl(v, n);
    }
}

void TReglasEntrada::Anadir(int v, const Regla& r) {
    TEstudi& e = EstudioActual();
    if (clase_ == Clase::Saltos)
        e.AnadirSalto(v, r.destino, r.condicion, true, r.descripcion);
    else if (clase_ == Clase::Filtros)
        e.AnadirFiltro(v, r.destino, r.condicion, true, r.descripcion);
    else
        e.AnadirControl(v, r.condicion, true, r.descripcion, r.tipo);
}

// A rule is recognised by its target and condition, a check by its condition alone. A match is
// updated in place instead of duplicated: the same check with another kind or message just takes
// the new ones.
void TReglasEntrada::Fundir(int v, const Regla& r) {
    TEstudi& e = EstudioActual();
    const int n = clase_ == Clase::Saltos    ? e.IndiceSalto(v, r.destino, r.condicion)
                  : clase_ == Clase::Filtros ? e.IndiceFiltro(v, r.destino, r.condicion)
                                             : e.IndiceControl(v, r.condicion);
    if (n < 0)
        Anadir(v, r);
    else if (clase_ == Clase::Saltos)
        e.CambiarSalto(v, n, r.destino, true, r.descripcion, r.condicion);
    else if (clase_ == Clase::Filtros)
        e.CambiarFiltro(v, n, r.destino, true, r.descripcion, r.condicion);
    else
        e.CambiarControl(v, n, r.descripcion, r.tipo, true, r.condicion);
}

// One variable, or several that agreed, get exactly the grid's rows and mezcla is ignored. It
// matters only where the rules differed.
void TReglasEntrada::Escribir(MezclaReglas mezcla) {
    TEstudi& e = EstudioActual();
    const std::vector<Regla> reglas = Reglas();
    const bool varias = lista_.size() > 1;
    if (varias && reglas.empty()) {
        // For several variables an empty grid erases only rules that existed, were equal and so
        // had been shown, and only after a yes. Otherwise it returns before the study is marked as
        // modified. A single variable is emptied without a question by the next branch.
        if (!hay_ || !iguales_ || Preguntar(Textos(clase_).vaciar, Palabra()) != kRespuestaSi) return;
        for (int v : entradas_) Vaciar(v);
    } else if (!varias || iguales_) {
        for (int v : entradas_) {
            Vaciar(v);
            for (const Regla& r : reglas) Anadir(v, r);
        }
    } else {
        for (int v : entradas_) {
            // Even after clearing, rows go through Fundir, so two grid rows with the same target
            // and condition end as one rule, with the later description.
            if (mezcla == MezclaReglas::Sustituir) Vaciar(v);
            for (const Regla& r : reglas) Fundir(v, r);
        }
    }
    e.Modificado = true;
}
