/*
 * Serves three dialogs with one grid whose kind decides the columns' meaning: properties, texts,
 * or bases of variables. Aceptar drops rows without a variable, checks all the rest before
 * changing any variable, applies them in order and records the action with its settings as text.
 * Escritor writes that text and Leer reads it back, for files as well as strings, so the two must
 * keep the same order of sections and lines.
 */
#include "variables/MacroVar.h"

#include <unordered_map>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

struct Formato {
    // The first line of the settings text, written by Escritor and demanded by Leer; changing it
    // makes texts already saved unreadable.
    const char* cabecera;
    const char* operacion;  // of the refusal of another file
};

Formato FormatoDe(ClaseRejilla clase) {
    switch (clase) {
        case ClaseRejilla::Propiedades: return {"Propiedades variables", "información de propiedades de variables"};
        case ClaseRejilla::Textos: return {"Textos variables", "información de textos de variables"};
        case ClaseRejilla::Bases: return {"bases-variables", "información de bases y variables"};
    }
    return {"", ""};
}

// The form used as key in ComprobarNombres and as the new name in Aplicar, so both judge the same
// name: " edad " becomes "EDAD".
std::string Mayusculas(std::string nombre) {
    RecortarBlancos(nombre);
    return cp1252::Upper(nombre);
}

// Empty values are written as "#" because Leer skips blank lines; a blank one would vanish and
// each later value would move up one place.
std::string OAlmohadilla(const std::string& t) { return t.empty() ? std::string("#") : t; }
std::string DeAlmohadilla(const std::string& t) { return t == "#" ? std::string() : t; }

}  // namespace

TAsignacionPropiedades::TAsignacionPropiedades(ClaseRejilla clase) : rejilla_(clase) { rejilla_.Titulo = Titulo(); }

const char* TAsignacionPropiedades::Titulo() const {
    // The grid of bases shares its title with the grid of texts.
    return Clase() == ClaseRejilla::Propiedades ? "Asignación de Propiedades" : "Textos de Variables";
}

int TAsignacionPropiedades::CodigoAccion() const {
    switch (Clase()) {
        case ClaseRejilla::Propiedades: return 23;
        case ClaseRejilla::Textos: return 101;
        case ClaseRejilla::Bases: return 102;
    }
    return -1;
}

// Leer calls this before filling the grid, so nothing from the earlier settings remains when a
// text has fewer values.
void TAsignacionPropiedades::Restablecer() {
    rejilla_.Restablecer();
    Indefinido = false;
    NombreIndefinido.clear();
    ValorIndefinido.clear();
}

// ---- acceptance

bool TAsignacionPropiedades::Rehusar(int fila, const std::string& texto) {
    // The answer is false on every call, which lets the checks report, move to the faulty row and
    // leave in a single return.
    MostrarError(texto, kTituloMacro);
    rejilla_.Situar(fila, 0);
    return false;
}

// Reads without changing anything and stops at the first bad row. Column 0 is the variable, column
// 1 the base or property, column 2 the value.
bool TAsignacionPropiedades::Comprobar() {
    const TEstudi& e = EstudioActual();
    for (int f = 0; f < rejilla_.NumFilas(); ++f) {
        const std::string& nombre = rejilla_.Celda(f, 0);
        const std::string& segunda = rejilla_.Celda(f, 1);
        const bool existe = e.IndiceVariable(nombre) >= 0;
        if (Clase() == ClaseRejilla::Bases) {
            if (!existe) return Rehusar(f, Traducir("La variable ") + nombre + Traducir(" no existe"));
            // The total base is accepted by its caption, even though the study has no base of that
            // name.
            if (e.IndiceBase(segunda) < 0 && segunda != kBaseTotalRejilla)
                return Rehusar(f, Traducir("La base ") + segunda + Traducir(" no existe"));
            continue;
        }
        // An unknown variable is let through on a "Nombre" row because an earlier row may give it
        // that name; ComprobarNombres settles it for properties. In the grid of texts the next
        // test refuses such a row.
        if (!existe && segunda != "Nombre")
            return Rehusar(f, Traducir("la variable ") + nombre + Traducir(" no existe"));
        if (Clase() == ClaseRejilla::Textos && segunda != "Texto" && segunda != "Alias")
            return Rehusar(f, Traducir("la propiedad de variable ") + nombre + Traducir(" no existe"));
        const std::string& valor = rejilla_.Celda(f, 2);
        // Compared with the names the study has now, before any row is applied.
        if (segunda == "Nombre" && e.IndiceVariable(valor) >= 0)
            return Rehusar(f, Traducir("Ya existe una variable con el nombre ") + valor);
    }
    return Clase() != ClaseRejilla::Propiedades || ComprobarNombres();
}

bool TAsignacionPropiedades::ComprobarNombres() {
    TEstudi& e = EstudioActual();
    std::unordered_map<std::string, int> indices;
    // A rehearsal of the renames on a map from name to variable index, so each row is judged
    // against the names left by the rows above. After a row renaming A to B, a later row for B is
    // accepted and one for A is refused.
    for (int i = 0; i < e.NumVariables(); ++i) indices[Mayusculas(e.NombreVariable(i))] = i;
    for (int f = 0; f < rejilla_.NumFilas(); ++f) {
        const auto actual = indices.find(Mayusculas(rejilla_.Celda(f, 0)));
        if (actual == indices.end())
            return Rehusar(f, Traducir("la variable ") + rejilla_.Celda(f, 0) + Traducir(" no existe"));
        const std::string& valor = rejilla_.Celda(f, 2);
        // A rename to an invalid name is not refused here: it is passed over, just as Aplicar
        // passes over it.
        if (rejilla_.Celda(f, 1) != "Nombre" || !TVariable::NombreValido(Mayusculas(valor))) continue;
        const std::string nuevo = Mayusculas(valor);
        const auto otra = indices.find(nuevo);
        // A variable may take the name it already has, which changes nothing in the map.
        if (otra != indices.end() && otra->second == actual->second) continue;
        // Groups count too, because variables and groups may not share a name.
        if (otra != indices.end() || IndiceGrupo(e, nuevo) >= 0)
            return Rehusar(f, Traducir("Ya existe una variable con el nombre ") + valor);
        // The index is copied out first, since erasing the entry invalidates the iterator that
        // holds it.
        const int indice = actual->second;
        indices.erase(actual);
        indices[nuevo] = indice;
    }
    return true;
}

void TAsignacionPropiedades::Aplicar() {
    TEstudi& e = EstudioActual();
    for (int f = 0; f < rejilla_.NumFilas(); ++f) {
        // Looked up again for each row, by the name in force at that moment, so that a row below a
        // rename finds the variable under its new name.
        const int i = e.IndiceVariable(rejilla_.Celda(f, 0));
        TVariable* v = e.Variable(i);
        if (!v) continue;
        const std::string& segunda = rejilla_.Celda(f, 1);
        if (Clase() == ClaseRejilla::Bases) {
            v->AnadirBase(e.IndiceBase(segunda));
            continue;
        }
        const std::string& valor = rejilla_.Celda(f, 2);
        if (segunda == "Texto") v->SetTexto(valor);
        if (segunda == "Alias") v->Alias = valor;
        // The same validity test as in ComprobarNombres; the two have to agree, or the rehearsal
        // would no longer foresee the names the study ends up with.
        if (segunda == "Nombre" && TVariable::NombreValido(Mayusculas(valor)) && Mayusculas(valor) != v->Nombre())
            RenombrarVariable(e, i, Mayusculas(valor));
    }
}

bool TAsignacionPropiedades::Aceptar() {
    // Done first, so that the checks, the application and the recorded text see the same rows.
    rejilla_.QuitarFilasSinVariable();
    if (rejilla_.NumFilas() == 1 && rejilla_.Celda(0, 0).empty()) {
        // Only empty rows: nothing to test or apply.
    } else if (!Comprobar()) {
        return false;
    } else {
        Aplicar();
    }
    // These steps also run when the grid held only empty rows: the action is still recorded, with
    // the settings as they stand.
    ActualizarRejilla(true);
    if (refresco_) refresco_();
    MarcarModificado(true);
    AgregarAccionDialogo(CodigoAccion(), Titulo(), TextoInformacion());
    return true;
}

// ---- the settings text

std::string TAsignacionPropiedades::TextoInformacion() const { return Escritor().Texto(); }

std::string TAsignacionPropiedades::GuardarInformacion(const std::string& fichero) const {
    return Escritor().Guardar(fichero, Titulo(), true);
}

EscritorParametros TAsignacionPropiedades::Escritor() const {
    EscritorParametros w(FormatoDe(Clase()).cabecera);
    w.LineaVacia();
    if (Clase() == ClaseRejilla::Propiedades) w.Linea("Códigos");
    if (Clase() == ClaseRejilla::Textos) w.Linea("Textos");
    for (int f = 0; f < rejilla_.NumFilas(); ++f) {
        // A row without a variable is left out whole; writing part of it would break the fixed
        // number of lines per row that Leer counts on.
        if (rejilla_.Celda(f, 0).empty()) continue;
        // One line per cell, row after row. With three columns, the row EDAD, Texto, empty is
        // written as the lines "EDAD", "Texto" and "#".
        for (int c = 0; c < rejilla_.NumColumnas(); ++c) w.Linea(OAlmohadilla(rejilla_.Celda(f, c)));
    }
    w.LineaVacia();
    // Texts and bases end here; wildcards and the undefined code belong only to properties.
    if (Clase() != ClaseRejilla::Propiedades) {
        w.LineaVacia();
        return w;
    }
    w.Linea("Comodines");
    const TTablaComodines& comodines = rejilla_.Comodines;
    for (int f = 0; f < comodines.NumFilas(); ++f) {
        w.Linea(OAlmohadilla(comodines.Numero(f)));
        w.Linea(OAlmohadilla(comodines.Texto(f)));
    }
    w.LineaVacia();
    w.Linea("Código indefinido");
    w.Linea(Indefinido ? "1" : "0");
    w.Linea(OAlmohadilla(NombreIndefinido));
    w.Linea(OAlmohadilla(ValorIndefinido));
    return w;
}

bool TAsignacionPropiedades::AbrirInformacion(const std::string& fichero) {
    LectorParametros l;
    return l.Abrir(fichero, Titulo()) && Leer(l);
}

bool TAsignacionPropiedades::LeerTexto(const std::string& texto) {
    LectorParametros l;
    l.AbrirTexto(texto);
    return Leer(l);
}

bool TAsignacionPropiedades::Leer(LectorParametros& l) {
    const Formato formato = FormatoDe(Clase());
    // The header is tested before Restablecer, so a file of another kind leaves the present
    // settings alone. Later failures come after the reset and leave what was read up to then.
    if (!l.LeerCabecera(formato.cabecera, MensajeNoContiene(l.Fichero(), Traducir(formato.operacion)), Titulo()))
        return false;
    Restablecer();
    std::string linea;
    if (Clase() != ClaseRejilla::Bases) {
        const char* seccion = Clase() == ClaseRejilla::Propiedades ? "Códigos" : "Textos";
        if (!l.LeerLineaNoVacia(linea) || linea != seccion) {
            MostrarError("No se encuentran los códigos", Titulo());
            return false;
        }
    }
    const std::size_t n = static_cast<std::size_t>(rejilla_.NumColumnas());
    while (l.LeerLineaNoVacia(linea)) {
        // The section mark is looked for only where a row would begin, so the same word in a later
        // column is taken as a cell.
        if (Clase() == ClaseRejilla::Propiedades && linea == "Comodines") break;
        // The line already read is the first cell, and the rest are read up to the number of
        // columns. If the text ends midway, the row is added with the cells found.
        std::vector<std::string> celdas{linea};
        while (celdas.size() < n && l.LeerLineaNoVacia(linea)) celdas.push_back(linea);
        rejilla_.AnadirFilaLeida(celdas);
    }
    if (Clase() != ClaseRejilla::Propiedades) return true;
    bool indefinido = false;
    // Wildcards come in pairs, number then text, until the mark of the last section.
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == "Código indefinido") {
            indefinido = true;
            break;
        }
        std::string texto;
        l.LeerLineaNoVacia(texto);
        rejilla_.Comodines.AnadirLeida(DeAlmohadilla(linea), DeAlmohadilla(texto));
    }
    // The mark is required: a text that ends without it is reported and refused, even though its
    // rows are already in the grid.
    if (!indefinido) {
        MostrarError("No se encuentra el código indefinido", Titulo());
        return false;
    }
    l.LeerLineaNoVacia(linea);
    Indefinido = linea == "1";
    // Read in the order Escritor writes them. A missing line leaves the empty value set by
    // Restablecer.
    if (l.LeerLineaNoVacia(linea)) NombreIndefinido = DeAlmohadilla(linea);
    if (l.LeerLineaNoVacia(linea)) ValorIndefinido = DeAlmohadilla(linea);
    return true;
}
