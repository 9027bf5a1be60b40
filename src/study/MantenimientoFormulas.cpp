// Study-wide walks over the formulas that name variables: references,
// recompiling after a deletion or type change, renaming after a new name.
#include "study/MantenimientoFormulas.h"

#include "model/Codigo.h"
#include "model/CodigoVir.h"
#include "model/VariableExpAri.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"

namespace {

// Jumps and filters are reached through parallel study operations.
struct Reglas {
    // One walk serves both kinds of rule: (e.*r.num)(i) calls NumSaltos for kSaltos and NumFiltros
    // for kFiltros. The first argument is the index of the variable, the second the zero-based
    // position of the rule within it.
    int (TEstudi::*num)(int) const;
    std::string (TEstudi::*destino)(int, int) const;
    std::string (TEstudi::*condicion)(int, int) const;
    std::string (TEstudi::*comentario)(int, int) const;
    // Takes variable, rule, target, whether to compile the condition now, comment and condition. A
    // walk that alters only the condition must still read the target and comment and pass them
    // back.
    void (TEstudi::*cambiar)(int, int, const std::string&, bool, const std::string&, const std::string&);
    void (TEstudi::*borrar)(int, int);
    const char* nombre;  // as the recompile report names the rule
};

constexpr Reglas kSaltos{&TEstudi::NumSaltos,       &TEstudi::VariableDestinoSalto, &TEstudi::CondicionSalto,
                         &TEstudi::ComentarioSalto, &TEstudi::CambiarSalto,         &TEstudi::BorrarSalto,
                         "del salto"};
constexpr Reglas kFiltros{&TEstudi::NumFiltros,       &TEstudi::VariableFiltro, &TEstudi::CondicionFiltro,
                          &TEstudi::ComentarioFiltro, &TEstudi::CambiarFiltro,  &TEstudi::BorrarFiltro,
                          "del salto si"};

// Null when the variable is of another class, so callers test the pointer before using it.
TVariableExpAri* Expresion(TEstudi& e, int i) { return dynamic_cast<TVariableExpAri*>(e.Variable(i)); }
const TVariableExpAri* Expresion(const TEstudi& e, int i) {
    return dynamic_cast<const TVariableExpAri*>(e.Variable(i));
}
const TVariableVirtual* Virtual(const TEstudi& e, int i) {
    return dynamic_cast<const TVariableVirtual*>(e.Variable(i));
}

// The second argument must already be in upper case, since only the text is converted here. The
// test is a plain substring one: P1 is found in "P10=2", so a hit only means that the token-level
// replacement is worth running. An empty name matches nothing, whereas find alone would report it
// in every text.
bool Contiene(const std::string& texto, const std::string& nombreMayus) {
    return !nombreMayus.empty() && cp1252::Upper(texto).find(nombreMayus) != std::string::npos;
}

// The progress display of a walk over the variables, ended on every path.
class Progreso {
public:
    Progreso(const std::string& titulo, int total, bool activo) : activo_(activo) {
        if (activo_) TformBarPro::Iniciar(titulo, total);
    }
    // The flag is kept from construction, so a silent walk never ends a display that it did not
    // start.
    ~Progreso() {
        if (activo_) TformBarPro::Terminar();
    }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
    void Avanzar() const {
        if (activo_) TformBarPro::Avanzar();
    }

private:
    bool activo_;
};

// ---- references

bool ReglasMencionan(const TEstudi& e, int i, const Reglas& r, const std::string& nombre) {
    for (int n = 0; n < (e.*r.num)(i); ++n) {
        if (TextoMencionaVariable(e, nombre, (e.*r.condicion)(i, n)) ||
            TextoMencionaVariable(e, nombre, (e.*r.destino)(i, n)))
            return true;
    }
    return false;
}

bool ControlesMencionan(const TEstudi& e, int i, const std::string& nombre) {
    for (int n = 0; n < e.NumControles(i); ++n)
        if (TextoMencionaVariable(e, nombre, e.CondicionControl(i, n))) return true;
    return false;
}

// What is searched depends on the class: the text of an expression, the definition of each code of
// a virtual variable, or the target of a synonym. A synonym has no text to scan, so the whole name
// of its target is compared; one without a target names nothing.
bool FormulaMenciona(const TEstudi& e, int i, const std::string& nombre) {
    if (const TVariableExpAri* x = Expresion(e, i)) return TextoMencionaVariable(e, nombre, x->Expresion());
    if (const TVariableVirtual* v = Virtual(e, i)) {
        for (int c = 0; c < v->NumCodigos(); ++c)
            if (TextoMencionaVariable(e, nombre, v->DefinicionCodigo(c))) return true;
        return false;
    }
    const auto* s = dynamic_cast<const TVariableSinonimo*>(e.Variable(i));
    const TVariable* destino = s ? s->VariableDestino() : nullptr;
    return destino && cp1252::Upper(destino->Nombre()) == cp1252::Upper(nombre);
}

// ---- recompiling


void RecompilarExpresion(TVariableExpAri& x, std::vector<std::string>& lineas) {
    // Copied before SetTexto2 replaces the text, since a failed compile shows only as a difference
    // between the text before and after. An expression that comes back the same adds no line.
    const std::string antes = x.Expresion();
    x.SetTexto2(antes);
    if (x.Expresion() != antes) lineas.push_back("La variable " + x.Nombre() + " ha sido inicializada a 0");
}

void RecompilarCodigos(TVariable& v, std::vector<std::string>& lineas) {
    // The definition is stored over itself to have it compiled again; an empty one read back is
    // reported. Codes are never deleted here, so their count and numbers stay as they were.
    for (int c = v.NumCodigos() - 1; c >= 0; --c) {
        const TCodigo* codigo = v.Codigo(c);
        v.ModificarCodigo(c, codigo->Etiqueta(), codigo->GetDefinicion());
        if (v.DefinicionCodigo(c).empty())
            lineas.push_back("El código " + numfmt::IntToStr(c + 1) + " de la variable " + v.Nombre() + " es incorrecto");
    }
}

std::string LineaEliminada(const std::string& expresion, const std::string& donde, int n, const std::string& nombre) {
    return "La expresión " + expresion + " " + donde + " " + numfmt::IntToStr(n + 1) + " de la variable " + nombre +
           " es incorrecta y se ha eliminado";
}

void RecompilarReglas(TEstudi& e, int i, const Reglas& r, std::vector<std::string>& lineas) {
    // Goes from the last rule to the first because rules may be deleted on the way: removing rule
    // n leaves the lower positions as they were. It also keeps the reported numbers true to the
    // positions before the walk: when the first and third of three rules fail, they are reported
    // as 3 and then 1.
    for (int n = (e.*r.num)(i) - 1; n >= 0; --n) {
        // Kept aside because a failed compile leaves the stored condition empty, and the report
        // line quotes the text that was lost.
        const std::string condicion = (e.*r.condicion)(i, n);
        (e.*r.cambiar)(i, n, (e.*r.destino)(i, n), true, (e.*r.comentario)(i, n), condicion);
        // An empty condition read back is the only sign of failure, as cambiar returns nothing.
        if (!(e.*r.condicion)(i, n).empty()) continue;
        lineas.push_back(LineaEliminada(condicion, r.nombre, n, e.NombreVariable(i)));
        (e.*r.borrar)(i, n);
    }
}

void RecompilarControles(TEstudi& e, int i, std::vector<std::string>& lineas) {
    for (int n = e.NumControles(i) - 1; n >= 0; --n) {
        TControl* c = e.Control(i, n);
        const std::string condicion = c->Condicion();
        // Checks are compiled on the object itself, which answers directly whether it worked, so
        // the text need not be read back as for jumps and filters. After BorrarControl the pointer
        // c must not be used.
        if (c->Compilar(condicion, CompilarCondicion(condicion))) continue;
        lineas.push_back(LineaEliminada(condicion, "del control", n, e.NombreVariable(i)));
        e.BorrarControl(i, n);
    }
}

// The own weighting variable must still exist and be numeric or an expression.
void ComprobarPonderacion(const TEstudi& e, TVariable& v) {
    // A negative index means no own weighting. Once set to -1 it stays so in later recompiles,
    // because this test returns before the name is looked up again.
    if (v.VarPon < 0) return;
    // Looked up by name because deleting a variable can shift the indices of the others; the
    // stored name is what identifies the weighting variable.
    v.VarPon = e.IndiceVariable(v.NombreVarPon);
    if (v.VarPon < 0) return;
    const int tipo = e.TipoDato(v.VarPon);
    if (tipo != 3 && tipo != 4 && tipo != 13) v.VarPon = -1;
}

// The order of the calls sets the order of the report: expression or codes first, then jumps,
// filters and checks. The weighting is corrected without a line. Only rules are deleted, never the
// variable, so the reference v holds throughout.
void RecompilarVariable(TEstudi& e, int i, std::vector<std::string>& lineas) {
    TVariable& v = *e.Variable(i);
    if (TVariableExpAri* x = Expresion(e, i)) RecompilarExpresion(*x, lineas);
    if (Virtual(e, i)) RecompilarCodigos(v, lineas);
    RecompilarReglas(e, i, kSaltos, lineas);
    RecompilarReglas(e, i, kFiltros, lineas);
    RecompilarControles(e, i, lineas);
    ComprobarPonderacion(e, v);
}

void RecompilarBases(TEstudi& e, std::vector<std::string>& lineas) {
    // Backwards for the same reason as the rules: BorrarBase may run inside the loop.
    for (int n = e.NumBases() - 1; n >= 0; --n) {
        const std::string definicion = e.DefinicionBase(n);
        e.BasePorIndice(n).SetDefinicion(definicion);
        e.Modificado = true;
        if (!e.DefinicionBase(n).empty()) continue;
        lineas.push_back("La expresión " + definicion + " de la base " + e.NombreBase(n) +
                         " es incorrecta y se ha eliminado");
        // Last step, since the report line above still needs the name of base n.
        e.BorrarBase(n);
    }
}

// ---- renaming

void RenombrarEnCodigos(TVariable& v, const TEstudi& e, const std::string& viejo, const std::string& nuevo) {
    const std::string viejoMayus = cp1252::Upper(viejo);
    for (int c = 0; c < v.NumCodigos(); ++c) {
        const std::string definicion = v.DefinicionCodigo(c);
        // Codes without the name are not stored again, which spares compiling them. Renaming P1
        // also lets "P10=2" through; the token-level replacement then returns it unchanged.
        if (!Contiene(definicion, viejoMayus)) continue;
        v.ModificarCodigo(c, v.Codigo(c)->Etiqueta(), SustituirNombreEnTexto(e, definicion, viejo, nuevo));
    }
}

void RenombrarEnReglas(TEstudi& e, int i, const Reglas& r, const std::string& viejo, const std::string& nuevo) {
    const std::string viejoMayus = cp1252::Upper(viejo);
    for (int n = 0; n < (e.*r.num)(i); ++n) {
        const std::string condicion = (e.*r.condicion)(i, n);
        const std::string destino = (e.*r.destino)(i, n);
        // Either part may hold the old name, so a rule is skipped only when both lack it. The rule
        // is compiled at once, which requires the variable to bear its new name already.
        if (!Contiene(condicion, viejoMayus) && !Contiene(destino, viejoMayus)) continue;
        (e.*r.cambiar)(i, n, SustituirNombreEnTexto(e, destino, viejo, nuevo), true, (e.*r.comentario)(i, n),
                       SustituirNombreEnTexto(e, condicion, viejo, nuevo));
    }
}

void RenombrarEnControles(TEstudi& e, int i, const std::string& viejo, const std::string& nuevo) {
    const std::string viejoMayus = cp1252::Upper(viejo);
    for (int n = 0; n < e.NumControles(i); ++n) {
        const std::string condicion = e.CondicionControl(i, n);
        if (!Contiene(condicion, viejoMayus)) continue;
        // Message and type are handed back as they were; only the condition changes.
        e.CambiarControl(i, n, e.MensajeControl(i, n), e.TipoControl(i, n), true,
                         SustituirNombreEnTexto(e, condicion, viejo, nuevo));
    }
}

void RenombrarEnVariable(TEstudi& e, int i, const std::string& viejo, const std::string& nuevo) {
    TVariable& v = *e.Variable(i);
    const std::string viejoMayus = cp1252::Upper(viejo);
    if (TVariableExpAri* x = Expresion(e, i); x && Contiene(x->Expresion(), viejoMayus))
        x->SetTexto2(SustituirNombreEnTexto(e, x->Expresion(), viejo, nuevo));
    if (Virtual(e, i)) RenombrarEnCodigos(v, e, viejo, nuevo);
    RenombrarEnReglas(e, i, kSaltos, viejo, nuevo);
    RenombrarEnReglas(e, i, kFiltros, viejo, nuevo);
    RenombrarEnControles(e, i, viejo, nuevo);
    // A whole-name comparison, as this field holds one name and not a formula: P1 does not touch
    // P10. VarPon needs no change, because renaming does not move the variable.
    if (cp1252::Upper(v.NombreVarPon) == viejoMayus) v.NombreVarPon = nuevo;
}

void RenombrarEnBases(TEstudi& e, const std::string& viejo, const std::string& nuevo) {
    const std::string viejoMayus = cp1252::Upper(viejo);
    // Ascending order is enough here, as no base is deleted while renaming.
    for (int n = 0; n < e.NumBases(); ++n) {
        const std::string definicion = e.DefinicionBase(n);
        if (!Contiene(definicion, viejoMayus)) continue;
        e.BasePorIndice(n).SetDefinicion(SustituirNombreEnTexto(e, definicion, viejo, nuevo));
    }
}

// ---- renaming inside chosen variables

// Every pair applied in turn.
struct Pares {
    // Only references are held, so the study and both lists must outlive the object.
    const TEstudi& e;
    const std::vector<std::string>& viejos;
    const std::vector<std::string>& nuevos;

    std::string Aplicar(std::string texto) const {
        // Each pair works on the result of the one before, so the order matters: with A to B and
        // then B to C, an A in the text ends as C. Names beyond the shorter list are ignored.
        for (std::size_t k = 0; k < viejos.size() && k < nuevos.size(); ++k)
            texto = CambiarNombreEnTexto(e, texto, viejos[k], nuevos[k]);
        return texto;
    }
    // The new name of a target equal to an old name; the target otherwise.
    std::string Destino(const std::string& destino) const {
        // The target is a single name compared whole, and the first match ends the search: with
        // the pairs A to B and B to C, target A becomes B.
        const std::string mayus = cp1252::Upper(destino);
        for (std::size_t k = 0; k < viejos.size() && k < nuevos.size(); ++k)
            if (cp1252::Upper(viejos[k]) == mayus) return nuevos[k];
        return destino;
    }
};

bool CambiarEnCodigos(TVariable& v, const Pares& p) {
    bool cambio = false;
    for (int c = 0; c < v.NumCodigos(); ++c) {
        const std::string definicion = v.DefinicionCodigo(c);
        const std::string nueva = p.Aplicar(definicion);
        if (nueva == definicion) continue;
        v.ModificarCodigo(c, v.Codigo(c)->Etiqueta(), nueva);
        cambio = true;
    }
    return cambio;
}

bool CambiarEnReglas(TEstudi& e, int i, const Reglas& r, const Pares& p) {
    bool cambio = false;
    for (int n = 0; n < (e.*r.num)(i); ++n) {
        const std::string condicion = (e.*r.condicion)(i, n);
        // A rule without a condition is passed over, its target included.
        if (condicion.empty()) continue;
        const std::string destino = (e.*r.destino)(i, n);
        const std::string nuevaCondicion = p.Aplicar(condicion);
        const std::string nuevoDestino = p.Destino(destino);
        // Storing only real changes keeps the result exact, and the caller recompiles the study on
        // the strength of it. The condition is stored uncompiled, since that later pass compiles
        // it.
        if (nuevaCondicion == condicion && nuevoDestino == destino) continue;
        (e.*r.cambiar)(i, n, nuevoDestino, false, (e.*r.comentario)(i, n), nuevaCondicion);
        cambio = true;
    }
    return cambio;
}

bool CambiarEnControles(TEstudi& e, int i, const Pares& p) {
    bool cambio = false;
    for (int n = 0; n < e.NumControles(i); ++n) {
        const std::string condicion = e.CondicionControl(i, n);
        if (condicion.empty()) continue;
        const std::string nueva = p.Aplicar(condicion);
        if (nueva == condicion) continue;
        e.CambiarControl(i, n, e.MensajeControl(i, n), e.TipoControl(i, n), false, nueva);
        cambio = true;
    }
    return cambio;
}

bool CambiarEnVariable(TEstudi& e, int i, const Pares& p) {
    bool cambio = false;
    if (TVariableExpAri* x = Expresion(e, i); x && !x->Expresion().empty()) {
        const std::string nueva = p.Aplicar(x->Expresion());
        if (nueva != x->Expresion()) {
            x->SetTexto2(nueva);
            cambio = true;
        }
    }
    // The call stands to the left of || on purpose: with cambio first, short-circuiting would skip
    // the remaining parts of the variable after the first change.
    if (Virtual(e, i)) cambio = CambiarEnCodigos(*e.Variable(i), p) || cambio;
    cambio = CambiarEnReglas(e, i, kSaltos, p) || cambio;
    cambio = CambiarEnReglas(e, i, kFiltros, p) || cambio;
    return CambiarEnControles(e, i, p) || cambio;
}

}  // namespace

TIntegerList ExpresionesQueUsan(const TEstudi& e, const std::string& nombre) {
    TIntegerList lista;
    const std::string nombreMayus = cp1252::Upper(nombre);
    for (int i = 0; i < e.NumVariables(); ++i) {
        const TVariableExpAri* x = Expresion(e, i);
        // Being a substring test, a search for P1 also lists an expression such as "P10+1". An
        // empty name gives an empty list.
        if (x && cp1252::Upper(x->Nombre()) != nombreMayus && Contiene(x->Expresion(), nombreMayus))
            lista.Anadir(i);
    }
    return lista;
}

int VariableQueReferencia(const TEstudi& e, const std::string& nombre, int saltar) {
    for (int i = 0; i < e.NumVariables(); ++i) {
        // A negative saltar skips nothing. Bases and own weightings are not searched, so -1 says
        // nothing about them.
        if (i == saltar) continue;
        if (FormulaMenciona(e, i, nombre) || ReglasMencionan(e, i, kSaltos, nombre) ||
            ReglasMencionan(e, i, kFiltros, nombre) || ControlesMencionan(e, i, nombre))
            return i;
    }
    return -1;
}

std::vector<std::string> RecompilarExpresiones(TEstudi& e, bool mostrar) {
    std::vector<std::string> lineas;
    {
        // The extra step stands for the bases, which are handled after the variables. The
        // enclosing block ends the display before the report window opens.
        const Progreso progreso("Recompilando expresiones", e.NumVariables() + 1, mostrar);
        for (int i = 0; i < e.NumVariables(); ++i) {
            RecompilarVariable(e, i, lineas);
            progreso.Avanzar();
        }
        progreso.Avanzar();
        RecompilarBases(e, lineas);
    }
    if (lineas.empty()) return lineas;
    // The size is read before the count line is added: three changes give "3" and a list of four
    // lines.
    lineas.push_back("Se ha/n eliminado " + numfmt::IntToStr(static_cast<int>(lineas.size())) +
                     " expresión/es por ser incorrecta/s");
    if (mostrar) MostrarInformacion(lineas);
    return lineas;
}

void CalcularExpresiones(TEstudi& e, const TIntegerList& variables, bool llenar) {
    for (int k = 0; k < variables.Count(); ++k) {
        TVariableExpAri* x = Expresion(e, variables.Elemento(k));
        if (!x) continue;
        // Called for its effect, the value being dropped; the record count is tested first so that
        // it does not run on a study without records.
        if (e.NumRegistros() > 0 && !x->CacheActiva()) x->Valor(0);
        x->CalcularValores(llenar, e.NumRegistros());
    }
}

void SustituirNombreEnExpresiones(TEstudi& e, const std::string& viejo, const std::string& nuevo) {
    {
        const Progreso progreso("Cambiando expresiones", e.NumVariables() + 1, true);
        for (int i = 0; i < e.NumVariables(); ++i) {
            RenombrarEnVariable(e, i, viejo, nuevo);
            progreso.Avanzar();
        }
        progreso.Avanzar();
        RenombrarEnBases(e, viejo, nuevo);
    }
    // Set whether or not any formula held the old name.
    e.Modificado = true;
}

bool SustituirEnExpresiones(TEstudi& e, const std::vector<std::string>& nombres,
                            const std::vector<std::string>& viejos, const std::vector<std::string>& nuevos) {
    const Pares pares{e, viejos, nuevos};
    bool cambio = false;
    for (const std::string& nombre : nombres) {
        // Names that are not in the study are skipped without notice.
        const int i = e.IndiceVariable(nombre);
        if (i >= 0) cambio = CambiarEnVariable(e, i, pares) || cambio;
    }
    // Needed because the rules were stored uncompiled. It runs once, after all the named variables
    // are rewritten, and shows neither progress nor report.
    if (cambio) RecompilarExpresiones(e, false);
    return cambio;
}
