/*
 * Imports a Pelmar study of the companion layout into a new study, which replaces the current one
 * only once everything has been read. Importar reads the variables file first, then the data, then
 * finishes the codes. While the variables are read, fichas_ runs parallel to the study's
 * variables, index by index, and nombres_ finds an index by upper-case name; creating or deleting
 * a variable must keep all three in step. Conditions resolve their names and columns through
 * PorNombre and PorColumna.
 */
#include "io/ImpPelmarPep.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kMaxAnchoNumerico = 15;

bool Empieza(std::string_view t, std::string_view prefijo) { return t.starts_with(prefijo); }

}  // namespace

struct TImpPelmarPep::Bloque {
    std::vector<CodigoPelmar> codigos;
    // The texts of the " *VALIDOS" lines; for a union or a formula, the line after its name line
    // goes in front of them.
    std::vector<std::string> validos;
    // The type given by the last mark line of the block, 0 when there was none.
    int marca = 0;
};

TImpPelmarPep::TImpPelmarPep(TInformePelmar& informe) : informe_(informe), textos_(TTextosPelmar::DelAjuste()) {}

TEstudi& TImpPelmarPep::Estudio() const { return EstudioActual(); }

int TImpPelmarPep::Tipo(int variable) const {
    const TVariable* v = Estudio().Variable(variable);
    return v ? v->TipoVisual() : 0;
}

bool TImpPelmarPep::Importar(const std::string& datos) {
    TEstudi nuevo;
    {
        // Within this scope EstudioActual() is the new study, which is what Estudio() and the
        // shared helpers work on. A failure returns from inside it, before the exchange, so the
        // user's study keeps its contents.
        EstudioMostrado mostrado(nuevo);
        variablesLeidas_ = LeerVariables(FicheroCompaneroPelmar(datos, "QTV.BAR"));
        if (!variablesLeidas_ || !LeerDatos(datos)) return false;
        TerminarEstudio();
        nuevo.Seleccionar("", "");
    }
    // Done after the scope has ended, when EstudioActual() is the user's study again; the flag
    // below then marks the imported contents.
    EstudioActual().Intercambiar(nuevo);
    EstudioActual().Modificado = true;
    Informar("");
    Informar(Traducir("Importación terminada."));
    return true;
}

int TImpPelmarPep::VariableEnColumnaExacta(int columna) const {
    for (std::size_t v = 0; v < fichas_.size(); ++v)
        if (fichas_[v].columna == columna && columna > 0) return static_cast<int>(v);
    return -1;
}

int TImpPelmarPep::IndiceVariablePelmar(std::string_view nombre) const {
    return nombres_.Buscar(cp1252::Upper(SinBlancos(nombre)));
}

bool TImpPelmarPep::PorNombre(std::string_view nombre, ReferenciaPelmar& r) const {
    const int v = IndiceVariablePelmar(nombre);
    if (v < 0) return false;
    r.columna = Ficha(v).columna;
    // Every type other than multiple is compared as text.
    r.clase = Tipo(v) == tipo_pelmar::kMultiple ? ClaseColumna::Multiple : ClaseColumna::Texto;
    return true;
}

// The column need not belong to a variable, hence the answer is always true; it is read as text
// unless the condition or the variable found there says multiple.
bool TImpPelmarPep::PorColumna(int columna, bool multiple, ReferenciaPelmar& r) const {
    const int v = VariableEnColumnaExacta(columna);
    r.columna = columna;
    r.clase = multiple || (v >= 0 && Tipo(v) == tipo_pelmar::kMultiple) ? ClaseColumna::Multiple : ClaseColumna::Texto;
    return true;
}

// The answer says whether the condition could be parsed; whether the record meets it comes in
// cumple, which is false after a failure.
bool TImpPelmarPep::EvaluarCondicion(const std::string& condicion, const std::string& registro, bool& cumple) const {
    TCondicionPelmar c;
    cumple = false;
    if (!c.Analizar(condicion, *this)) return false;
    cumple = c.Cumple(registro);
    return true;
}

void TImpPelmarPep::Reindexar() {
    nombres_.Vaciar();
    for (std::size_t v = 0; v < fichas_.size(); ++v) nombres_.Anadir(cp1252::Upper(fichas_[v].nombre), static_cast<int>(v));
}

bool TImpPelmarPep::LeerVariables(const std::string& fichero) {
    if (!lineas_.Abrir(fichero)) {
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero, kTituloImportarVariablesPelmar);
        return false;
    }
    Informar(Traducir("Importando variables..."));
    Informar("");
    // Variables already in the study get a record too, so that the indices agree from the start.
    fichas_.assign(static_cast<std::size_t>(Estudio().NumVariables()), {});
    for (int v = 0; v < Estudio().NumVariables(); ++v) fichas_[static_cast<std::size_t>(v)].nombre = Estudio().NombreVariable(v);
    Reindexar();
    // Lines end at NUL bytes here: each is seen where it stands in the file.
    const auto leer = [this](std::string_view& linea) {
        const bool hay = lineas_.LeerLinea(linea);
        if (hay) ultimaLinea_ = linea;
        return hay;
    };
    // The callbacks read on from the same lineas_: a variable's block of codes is used up before
    // the top level asks for its next line.
    LeerNivelSuperiorPelmar(
        leer, ultimaLinea_, 5, textos_, informe_,
        [this](std::string_view linea, const std::string& nombre) { LineaFiltro(linea, nombre); },
        [this](std::string_view linea, const std::string& nombre, PendientePelmar& pendiente) {
            LineaVariable(linea, nombre, pendiente);
        },
        true);
    return true;
}

void TImpPelmarPep::LineaFiltro(std::string_view linea, const std::string& nombre) {
    // The text of the condition becomes the label of a virtual variable without codes.
    const int v = Crear(nombre, tipo_pelmar::kVirtual, Oem(CondicionBasePelmar(linea)), Bloque{},
                        FichaPelmarPep::Clase::Filtro);
    if (v >= 0) fichas_[static_cast<std::size_t>(v)].extra.clear();
}

// A union holds the numbers of the variables it lists and a formula a number:
// they are made multiple and numeric at once, the types they end with.
void TImpPelmarPep::LineaVariable(std::string_view linea, const std::string& nombre, PendientePelmar& pendiente) {
    const char clave = linea.size() >= 20 ? linea[19] : ' ';
    const bool union_ = clave == 'U', formula = clave == 'F';
    const std::string etiqueta = Oem(SinBlancosFinales(DesdeColumna(linea, 26)));
    std::string primera;
    if (union_ || formula) {
        std::string siguiente;
        // The definition of a union or formula stands on the line after its name line, so it must
        // be taken before LeerBloque reads on.
        if (lineas_.LeerLinea(siguiente)) ultimaLinea_ = siguiente;
        primera = Oem(SinBlancos(DesdeColumna(siguiente, 2)));
    }
    std::string columna = union_ || formula ? std::string() : Oem(SinBlancosFinales(Columnas(linea, 20, 24)));
    // A leading apostrophe marks a multiple variable and is removed before the number is read: '45
    // means column 45.
    const bool multiple = !columna.empty() && columna.front() == '\'';
    if (multiple) columna.erase(0, 1);
    const bool repetida = IndiceVariablePelmar(nombre) >= 0;
    if (repetida) Informar(Traducir("Variable repetida") + " " + nombre);
    // The block is read even for a synonym or a repeated name; otherwise its lines would be left
    // to the top level, which would treat them as its own.
    Bloque bloque = LeerBloque();
    if (pendiente.sinonimo || repetida) return;
    if (union_ || formula) bloque.validos.insert(bloque.validos.begin(), primera);
    const std::string formato = pendiente.formato.value_or(std::string());
    // Unions and formulas fix the type whatever the mark says; next comes the mark, then the
    // apostrophe of the column, and only then the format text.
    int tipo = bloque.marca;
    if (union_) tipo = tipo_pelmar::kMultiple;
    else if (formula) tipo = tipo_pelmar::kNumerica;
    else if (tipo == 0 && multiple) tipo = tipo_pelmar::kMultiple;
    else if (tipo == 0 && formato.starts_with('a')) tipo = tipo_pelmar::kAlfanumerica;
    else if (tipo == 0 && formato.find('\'') != std::string::npos) tipo = tipo_pelmar::kNumerica;
    else if (tipo == 0 && (formato.empty() || formato.find('_') != std::string::npos)) tipo = tipo_pelmar::kCategorica;
    if (tipo == 0) {
        Informar(Traducir("Tipo de variable") + " " + nombre + " " + Traducir("no encontrado"));
        return;
    }
    const FichaPelmarPep::Clase clase =
        union_ ? FichaPelmarPep::Clase::Union : formula ? FichaPelmarPep::Clase::Formula : FichaPelmarPep::Clase::Normal;
    // One name line makes two variables with the same label and codes. With column 30 the date
    // starts at 30 and the time, named with an added "*", at 37. If the date's column is not a
    // number, the time is not created either.
    if (tipo == kTipoFechaHoraPelmar) {
        const int fecha = Crear(nombre, tipo_pelmar::kFecha, etiqueta, bloque, clase);
        if (fecha >= 0 && !FijarColumna(fecha, columna, 0)) return;
        const int hora = Crear(nombre + "*", tipo_pelmar::kHora, etiqueta, bloque, clase);
        if (hora >= 0 && FijarColumna(hora, columna, 7)) fichas_[static_cast<std::size_t>(hora)].mitadHora = true;
        return;
    }
    const int v = Crear(nombre, tipo, etiqueta, bloque, clase);
    if (v < 0) return;
    const int largo = static_cast<int>(cp1252::Length(formato));
    FichaPelmarPep& f = fichas_[static_cast<std::size_t>(v)];
    // The width comes from the length of the format: 6 characters give 5 for a numeric variable
    // and 4 for an alphanumeric one.
    if (tipo == tipo_pelmar::kNumerica && !formula) f.ancho = std::min(largo - 1, kMaxAnchoNumerico);
    if (tipo == tipo_pelmar::kAlfanumerica) f.ancho = largo - 2;
    if (tipo == tipo_pelmar::kCategorica) f.ancho = formato.empty() ? 1 : largo - 1;
    if (tipo == tipo_pelmar::kMultiple) f.ancho = 2;
    if (tipo == tipo_pelmar::kFecha || tipo == tipo_pelmar::kHora) f.ancho = 6;
    // A type given by a mark may come without a format, where the subtraction gives -1 or -2.
    f.ancho = std::max(f.ancho, 0);
    // Comes last because a bad column deletes the variable, and f with it.
    if (!union_ && !formula) FijarColumna(v, columna, 0);
}

// The order of the tests matters: " *VALIDOS" also begins with a blank, and "=" would otherwise
// count as a line that ends the block.
TImpPelmarPep::Bloque TImpPelmarPep::LeerBloque() {
    Bloque bloque;
    std::string linea;
    while (lineas_.LeerLinea(linea)) {
        ultimaLinea_ = linea;
        if (Empieza(linea, " *VALIDOS")) {
            bloque.validos.push_back(Oem(SinBlancos(DesdeColumna(linea, 10))));
        } else if (linea.front() == '=') {
            const std::string origen = Oem(SinBlancos(std::string_view(linea).substr(1)));
            const int v = IndiceVariablePelmar(origen);
            if (v < 0)
                Informar(Traducir("No se pueden repetir códigos de") + " " + origen);
            else
                bloque.codigos.insert(bloque.codigos.end(), Ficha(v).codigos.begin(), Ficha(v).codigos.end());
        } else if (FinDeBloquePelmar(linea)) {
            // The line belongs to the top level, which will read it again.
            lineas_.RetrocederLinea();
            break;
        } else if (linea.front() == ' ') {
            std::string etiqueta = Oem(EtiquetaCodigoPelmar(linea));
            if (!EsEtiquetaNoContesta(etiqueta)) bloque.codigos.push_back({std::move(etiqueta), Oem(DefinicionCodigoPelmar(linea))});
        } else if (const int marca = TipoDeMarcaPelmar(Oem(linea.substr(0, 3)))) {
            bloque.marca = marca;
        } else if (!linea.starts_with(".*")) {
            InformarLineaDesconocida(linea, textos_, informe_);
        }
    }
    return bloque;
}

// The record keeps the Pelmar name, by which conditions and "=" lines refer to the variable, even
// where the study's own name was changed to a readable one.
int TImpPelmarPep::Crear(const std::string& nombre, int tipo, const std::string& etiqueta, const Bloque& bloque,
                         FichaPelmarPep::Clase clase) {
    const int v = CrearVariablePelmar(nombre, tipo, etiqueta);
    if (v < 0) return -1;
    FichaPelmarPep ficha{nombre, clase};
    ficha.codigos = bloque.codigos;
    ficha.extra = bloque.validos;
    // Makes the new record land exactly at index v.
    fichas_.resize(static_cast<std::size_t>(v));
    fichas_.push_back(std::move(ficha));
    nombres_.Anadir(cp1252::Upper(nombre), v);
    return v;
}

bool TImpPelmarPep::FijarColumna(int variable, const std::string& texto, int desplazamiento) {
    int columna = 0;
    if (NumeroNatural(texto, columna)) {
        fichas_[static_cast<std::size_t>(variable)].columna = columna + desplazamiento;
        return true;
    }
    // Copied because Borrar removes the record that holds it, and the message still needs it.
    const std::string nombre = fichas_[static_cast<std::size_t>(variable)].nombre;
    Borrar(variable);
    Informar(Traducir("Error: Posición de la variable") + " " + nombre);
    return false;
}

void TImpPelmarPep::Borrar(int variable) {
    Estudio().EliminarVariable(variable);
    fichas_.erase(fichas_.begin() + variable);
    // Every variable after the deleted one has moved down by one, so the stored indices are
    // rebuilt.
    Reindexar();
}
