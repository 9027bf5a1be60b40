/*
 * Lays out a generation's score and rank variables as a matrix of items by brands and turns it
 * into a sub-file, using the copy of TCopRegVar. GenerarMatriz fills the matrix and the item
 * labels, CrearPlantilla turns the brand rows into variables of a template study, and
 * CrearVariablesNuevas carries those into the target. Completar then sets the target's options and
 * bases and prepares the summary tabulation, which Trabajar saves once the copy has succeeded. The
 * matrix, filasPlantilla_ and EtiquetasItems are the state these steps share, so each relies on
 * the earlier ones.
 */
#include "centre/RLQSubFich.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "centre/NombresRLQ.h"
#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/PropsVarInterno.h"

namespace {

constexpr int kTipoNumerico = 3;
constexpr int kTipoAlfanumerico = 5;
constexpr const char* kItems = "ITEMS";
constexpr const char* kRango = "_1";
constexpr const char* kTop = "Top";
constexpr const char* kVariablesBase = "Variables base";
constexpr const char* kBaseTotal = " BASE TOTAL";
constexpr const char* kTituloCopia = "Copiar variables y/o registros";

bool EsRango(const std::string& nombre) { return nombre.find(kRango) != std::string::npos; }

std::string Titulo() { return Traducir(kTituloRLQSubFich); }

// Keeps the order of first appearance and returns false for a name already listed.
bool AnadirUnaVez(std::vector<std::string>& lista, const std::string& nombre) {
    if (std::find(lista.begin(), lista.end(), nombre) != lista.end()) return false;
    lista.push_back(nombre);
    return true;
}

// The generation of a name: the two characters before its first "_".
std::string GeneracionDe(const std::string& nombre) {
    // "RLQ05_03_02" and "$RLQ05_03_02_1" both give "05". Nothing here asks for "RLQ", so other
    // names yield two characters as well.
    const std::size_t p = nombre.find('_');
    return p == std::string::npos || p < 2 ? nombre.substr(0, 2) : nombre.substr(p - 2, 2);
}

// The brand and item numbers of a name of the generation; none when they are no numbers.
std::optional<std::pair<int, int>> MarcaItem(const std::string& nombre) {
    const std::size_t p = nombre.find('_');
    // A rank name ends in "_1", which pushes the item two places further from the end: in
    // "$RLQ05_03_02_1" the brand is read at 7 and the item at 10, giving 3 and 2.
    const std::size_t fin = nombre.find('$') != std::string::npos ? 4 : 2;
    if (p == std::string::npos || nombre.size() < fin || p + 3 > nombre.size()) return std::nullopt;
    int marca = 0;
    int item = 0;
    if (!LeerEnteroDeLinea(nombre.substr(p + 1, 2), marca) ||
        !LeerEnteroDeLinea(nombre.substr(nombre.size() - fin, 2), item))
        return std::nullopt;
    return std::pair{marca, item};
}

bool NombreCorrecto(const std::string& nombre) {
    if (NombreVariableCorrecto(nombre)) return true;
    MostrarError(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    return false;
}

}  // namespace

const TDescriptorDialogo& DescriptorRLQSubFich() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{
        .titulo = kTituloRLQSubFich,
        .cabecera = kCabeceraCopRegVar,
        .palabra = "copvar",
        .interprete = false,
        .codigo = 83,
        .repeticion = kRepeticionCopRegVar,
        .orden = {P::Validacion, P::Ocultar, P::PasoMacro, P::Repeticion, P::Trabajo, P::Modal, P::Historico,
                  P::Cerrar},
        .historico = "Creación subfichero R.L.Q."};
    return d;
}

std::vector<std::string> GeneracionesPresentes() {
    std::vector<std::string> r;
    for (int i = 0; i < NumVariables(); ++i) AnadirUnaVez(r, GeneracionDe(VariablePorIndice(i)->Objeto->Nombre()));
    return r;
}

std::string FicheroMacroResumen(const std::string& destino) {
    const std::filesystem::path ruta(destino);
    std::string nombre = ruta.filename().string();
    // "ventas.abc" keeps "ventas." and becomes "MacroRes_ventas.txt"; the dot survives because
    // three characters are cut.
    nombre = nombre.substr(0, nombre.size() >= 3 ? nombre.size() - 3 : 0) + "txt";
    return (ruta.parent_path() / (std::string(kPrefijoMacroResumen) + nombre)).string();
}

TRLQSubFich::TRLQSubFich() : TCopRegVar(DescriptorRLQSubFich()) {}

void TRLQSubFich::Restablecer() {
    TCopRegVar::Restablecer();
    Bases.clear();
}

void TRLQSubFich::AnadirBases(const std::vector<int>& elegidas) { AnadirConEntradas(Bases, elegidas); }

void TRLQSubFich::QuitarBases(const std::vector<std::string>& nombres) {
    for (const std::string& n : nombres) {
        // Names that are not bases are passed over, so this cannot bring an unrelated variable
        // into the fixed list.
        if (std::find(Bases.begin(), Bases.end(), n) == Bases.end()) continue;
        AnadirUnaVez(Fijas, n);
        std::erase(Bases, n);
    }
}

bool TRLQSubFich::GenerarMatriz(std::string generacion) {
    // Generations are compared as two-character texts, so a single digit needs its zero before the
    // search.
    if (generacion.size() == 1) generacion = "0" + generacion;
    const std::vector<std::string> presentes = GeneracionesPresentes();
    if (std::find(presentes.begin(), presentes.end(), generacion) == presentes.end()) {
        MostrarError(Traducir("No existe el RLQ"), Traducir("Error"));
        return false;
    }
    std::set<int> marcas;
    std::set<int> items;
    for (int i = 0; i < NumVariables(); ++i) {
        const std::string& nombre = VariablePorIndice(i)->Objeto->Nombre();
        if (GeneracionDe(nombre) != generacion) continue;
        // Variables that share the two characters but carry no numbers in the brand and item
        // places do not affect the size.
        if (const auto mi = MarcaItem(nombre)) {
            marcas.insert(mi->first);
            items.insert(mi->second);
        }
    }
    // The highest number sets the size, not how many were found: brands 1, 2 and 5 give n = 5. The
    // sets are sorted, so rbegin is the highest; an empty set or a negative reading gives 0.
    const int n = marcas.empty() ? 0 : std::max(*marcas.rbegin(), 0);
    const int m = items.empty() ? 0 : std::max(*items.rbegin(), 0);
    Matriz.Reiniciar();
    // One column for titles plus one per item; two rows on top plus two per brand. With 3 items
    // and 2 brands that is 4 by 6, and brand 2 has its score in row 4 and its rank in row 5.
    Matriz.Redimensionar(m + 1, 2 * n + 2);
    Matriz.PonerCelda(0, 1, kItems);
    // Labels by item number: a brand lacking an item leaves the others in place.
    EtiquetasItems.assign(static_cast<std::size_t>(m), std::string());
    for (int k = 1; k <= m; ++k) Matriz.PonerCelda(k, 1, std::to_string(k));
    for (int a = 1; a <= n; ++a)
        for (int k = 1; k <= m; ++k) {
            const std::string nombre = kPrefijoRLQ + generacion + "_" + DosCifras(a) + "_" + DosCifras(k);
            const int v = IndiceVariable(nombre);
            // A combination missing from the study leaves its cells empty and its column unmarked
            // by this brand.
            if (v < 0) continue;
            const std::string& etiqueta = VariablePorIndice(v)->Objeto->Texto();
            // The label is cut at its first "-": "Alfa - Precio" gives the brand "Alfa" and the
            // item "Precio". A label without "-" is taken whole as the brand and gives no item
            // text.
            const std::size_t guion = etiqueta.find('-');
            std::string& item = EtiquetasItems[static_cast<std::size_t>(k - 1)];
            // The first brand with a text for the item supplies its label. The length test keeps
            // substr within range when the label ends at the "-".
            if (guion != std::string::npos && item.empty() && guion + 2 <= etiqueta.size())
                item = etiqueta.substr(guion + 2);
            const std::string marca = SinBlancos(etiqueta.substr(0, guion));
            Matriz.PonerCelda(k, 2 * a, nombre);
            // The rank name is derived from the score name and written without looking for such a
            // variable in the study.
            Matriz.PonerCelda(k, 2 * a + 1, "$" + nombre + kRango);
            Matriz.PonerMarca(k, true);
            // Row titles come from the label of the brand's item 1; the rank row adds "_1", which
            // is what EsRango later recognises.
            if (k == 1) {
                Matriz.PonerCelda(0, 2 * a, marca);
                Matriz.PonerCelda(0, 2 * a + 1, marca + kRango);
            }
        }
    Matriz.RecalcularLimites();
    return true;
}

EscritorParametros TRLQSubFich::Escritor() const {
    EscritorParametros e(kCabeceraCopRegVar);
    e.LineaVacia();
    EscribirCuerpo(e);
    // Leer finds the base list by this line and stops at the first blank one, so the empty line
    // after the names closes the section.
    e.Linea(kVariablesBase);
    for (const std::string& b : Bases) e.Linea(b);
    e.LineaVacia();
    e.LineaVacia();
    return e;
}

bool TRLQSubFich::Leer(LectorParametros& l) {
    if (!TCopRegVar::Leer(l)) return false;
    const std::vector<std::string>& lineas = l.Lineas();
    auto linea = std::find_if(lineas.begin(), lineas.end(),
                              [](const std::string& t) { return SinBlancos(t) == kVariablesBase; });
    // Settings without a base section are still a valid load.
    if (linea == lineas.end()) return true;
    for (++linea; linea != lineas.end() && !SinBlancos(*linea).empty(); ++linea)
        if (const int i = IndiceVariable(SinBlancos(*linea)); i >= 0)
            AnadirUnaVez(Bases, VariablePorIndice(i)->Objeto->Nombre());
    return true;
}

std::optional<TRechazoDialogo> TRLQSubFich::Validar() {
    if (auto rechazo = TCopRegVar::Validar()) return rechazo;
    // The inherited checks come first; outside matrix mode the cursor is then put on cell (0, 1),
    // where the identifier belongs.
    if (ModoMatriz()) return std::nullopt;
    Matriz.X = 0;
    Matriz.Y = 1;
    return Rechazar(Traducir("Debe definir el identificador de los registros"), Traducir(kTituloCopia), 0, 1);
}

bool TRLQSubFich::CrearPlantilla() {
    // Template and row list are rebuilt together: entry t of filasPlantilla_ is the matrix row of
    // template variable t, and CrearVariablesNuevas reads both by the same index.
    plantilla_ = std::make_unique<TEstudi>();
    filasPlantilla_.clear();
    if (Fijas.empty() && !ModoMatriz()) return false;
    // Brand rows start at 2, and the first blank title ends them.
    for (int r = 2; r < Matriz.NumFilas() && !SinBlancos(Matriz.Celda(0, r)).empty(); ++r) {
        const std::string nombre = SinBlancos(Matriz.Celda(0, r));
        const int fuente = VariableFuenteDeFila(r);
        const TVariable* origen = fuente >= 0 ? VariablePorIndice(fuente)->Objeto.get() : nullptr;
        // A row without a source variable becomes numeric.
        const int indice = plantilla_->CrearVariable(nombre, origen ? TipoDeFila(*origen) : kTipoNumerico);
        TVariable* v = plantilla_->Variable(indice);
        if (!v) return false;
        // The study may have given the variable another name. It is written back because
        // CrearVariablesNuevas takes the names from the matrix.
        if (v->Nombre() != Matriz.Celda(0, r)) Matriz.PonerCelda(0, r, v->Nombre());
        // A rank row begins with "Top" for value 1; other rows begin with the codes of the
        // variable in the first item column.
        if (EsRango(nombre)) {
            v->AnadirCodigo(kTop, "1");
        } else if (const int primera = IndiceVariable(Matriz.Celda(1, r)); primera >= 0) {
            const TVariable& p = *VariablePorIndice(primera)->Objeto;
            for (int c = 0; c < p.NumCodigos(); ++c) v->AnadirCodigo(p.EtiquetaCodigo(c), p.DefinicionCodigo(c));
        }
        if (origen) {
            // Codes of the source are added when no code with the same label and definition is
            // there yet, so shared codes are not doubled.
            for (int c = 0; c < origen->NumCodigos(); ++c)
                if (v->PosicionCodigoDefinido(origen->EtiquetaCodigo(c), origen->DefinicionCodigo(c)) < 0)
                    v->AnadirCodigo(origen->EtiquetaCodigo(c), origen->DefinicionCodigo(c));
            if (v->TipoVisual() == 1)
                for (int c = 0; c < origen->NumCodigos() && c < v->NumCodigos(); ++c)
                    if (const std::string valor = ValorNumericoCodigo(EstudioActual(), fuente, c); !valor.empty())
                        FijarValorNumericoCodigo(*plantilla_, indice, c, valor);
        }
        filasPlantilla_.push_back(r);
    }
    return true;
}

bool TRLQSubFich::CrearVariablesNuevas() {
    // Fixed variables go first, then the identifier, then the brand rows; a failure at any of them
    // ends the method with false.
    if (!CrearFijasNuevas()) return false;
    const std::string identificador = SinBlancos(Matriz.Celda(0, 1));
    if (!NombreCorrecto(identificador)) return false;
    TVariable* id = destino_->Variable(destino_->CrearVariable(identificador, kTipoAlfanumerico));
    if (!id) return false;
    if (identificador == kItems) {
        // The identifier is alphanumeric, so item 2 is defined as "2" in quotes. Items without a
        // label get no code, and the others keep their own number.
        for (std::size_t k = 0; k < EtiquetasItems.size(); ++k)
            if (!EtiquetasItems[k].empty()) id->AnadirCodigo(EtiquetasItems[k], "\"" + std::to_string(k + 1) + "\"");
    } else if (EsRango(identificador)) {
        id->AnadirCodigo(kTop, "1");
        id->MosNcFil = false;
        id->AgrEsp = false;
    }
    for (int t = 0; t < NumPlantilla(); ++t) {
        const std::string nombre = Matriz.Celda(0, filasPlantilla_[static_cast<std::size_t>(t)]);
        if (!NombreCorrecto(nombre)) return false;
        const TVariable* molde = plantilla_->Variable(t);
        const int indice = destino_->CrearVariable(nombre, molde->TipoVisual());
        TVariable* v = destino_->Variable(indice);
        if (!v) return false;
        if (const int primera = IndiceVariable(Matriz.Celda(1, filasPlantilla_[static_cast<std::size_t>(t)]));
            primera >= 0)
            v->SetTexto(VariablePorIndice(primera)->Objeto->Texto());
        const bool rango = EsRango(nombre);
        for (int c = 0; c < molde->NumCodigos(); ++c) {
            // The template may also hold the source's codes; for rank rows they are left out here.
            if (rango && molde->EtiquetaCodigo(c) != kTop) continue;
            const int codigo = v->AnadirCodigo(molde->EtiquetaCodigo(c), molde->DefinicionCodigo(c));
            // The value is stored at the position AnadirCodigo returned, since skipped codes can
            // make it differ from c.
            if (molde->TieneValoresNumericos() && codigo >= 0)
                if (const std::string valor = ValorNumericoCodigo(*plantilla_, t, c); !valor.empty())
                    FijarValorNumericoCodigo(*destino_, indice, codigo, valor);
        }
        // "Alfa_1" gets the alias "Alfa", the part before the first "_".
        if (rango) v->Alias = nombre.substr(0, nombre.find('_'));
        // Rank rows hide the code at position 1 and leave "Top" at 0 visible; other rows hide
        // position 0. The bound covers variables with too few codes.
        if (const int oculto = rango ? 1 : 0; oculto < v->NumCodigos()) SetCodigoVisible(*destino_, indice, oculto, false);
    }
    return true;
}

bool TRLQSubFich::Completar() {
    std::error_code error;
    // These options are set on a new target alone, so an existing one keeps its own. With the
    // error code, exists reports a failed query as false instead of throwing.
    if (!std::filesystem::exists(ConExtensionEstudio(SinBlancos(Destino)), error)) {
        destino_->Opciones.EliFilTot = true;
        destino_->Opciones.EliColTot = true;
    }
    for (int i = 0; i < destino_->NumVariables(); ++i) {
        TVariable& v = *destino_->Variable(i);
        v.MosColSin = false;
        v.MosFilSin = false;
        // Mean and deviation are switched off for rank variables; score variables keep their
        // flags.
        if (const propsvar::BanderasEstadisticos b = propsvar::Estadisticos(v); EsRango(v.Nombre()) && b.Hay()) {
            *b.media = false;
            *b.desviacion = false;
        }
    }
    // The bases must exist first, because the tabulation lists the labels CrearBases returns. The
    // text is kept in resumenTabla_ until Trabajar saves it.
    resumenTabla_ = MacroResumen(CrearBases());
    return true;
}

bool TRLQSubFich::Trabajar() {
    // Cleared first so that a failed copy cannot leave the tabulation of an earlier run. Completar
    // must have filled it again by the time the inherited Trabajar returns true, since it is
    // dereferenced below.
    resumenTabla_.reset();
    if (!TCopRegVar::Trabajar()) return false;
    if (!resumenTabla_->Guardar(FicheroMacroResumen(ConExtensionEstudio(SinBlancos(Destino))), Titulo()).empty())
        MostrarMensaje(Traducir("Se ha generado la macro de tabulación resumen"), Traducir("Tabulación RLQ"));
    return true;
}

std::vector<std::string> TRLQSubFich::CrearBases() {
    std::vector<std::string> etiquetas;
    std::vector<int> indices;
    for (const std::string& nombre : Bases) {
        const int i = IndiceVariable(nombre);
        if (i < 0) continue;
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        for (int c = 0; c < v.NumCodigos(); ++c) {
            const std::string etiqueta = v.EtiquetaCodigo(c);
            // Each code becomes a base with the code's label as its name: code 1 "Hombre" of SEXO
            // gives the base "Hombre" with the condition "SEXO=(1)".
            destino_->AnadirBase(etiqueta, v.Nombre() + "=(" + v.DefinicionCodigo(c) + ")");
            etiquetas.push_back(etiqueta);
            // The base of that name, wherever an existing target keeps it.
            if (const int b = destino_->IndiceBase(etiqueta); b >= 0) indices.push_back(b);
        }
    }
    // The indices are attached after all bases have been added, and only when the target has a
    // variable named ITEMS.
    if (TVariable* items = destino_->Variable(destino_->IndiceVariable(kItems))) {
        items->AnadirBase(-1);
        for (const int b : indices) items->AnadirBase(b);
    }
    return etiquetas;
}

EscritorParametros TRLQSubFich::MacroResumen(const std::vector<std::string>& etiquetasBase) const {
    EscritorParametros e("Tabulación nueva");
    e.Linea("Tab. frecuencias");
    e.LineaVacia();
    e.Linea("0");
    e.LineaVacia();
    e.Linea("Textos tablas");
    for (const char* l : {"0", "1", "0", "1"}) e.Linea(l);
    e.LineaVacia();
    e.Linea("Variables de columnas");
    for (int i = 0; i < destino_->NumVariables(); ++i) {
        const std::string& nombre = destino_->NombreVariable(i);
        // What remains as columns are the target's variables other than the identifier ITEMS and
        // the fixed ones.
        if (nombre == kItems || std::find(Fijas.begin(), Fijas.end(), nombre) != Fijas.end()) continue;
        e.Linea(nombre);
        e.Linea(kBaseTotal);
    }
    e.Linea("Variables de filas");
    e.Linea(kItems);
    e.Linea(kBaseTotal);
    // Base labels take a leading blank, as " BASE TOTAL" does, and follow the order in which
    // CrearBases added them.
    for (const std::string& etiqueta : etiquetasBase) e.Linea(" " + etiqueta);
    e.Linea("*SALTPAG");
    e.LineaVacia();
    e.Linea("Variables de celdas");
    return e;
}
