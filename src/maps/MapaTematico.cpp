/*
 * Colours the objects of a layer by their value and keeps the legend in step. IniciarConsulta
 * comes first, since it sets the numbers, codes and texts that IniciarTabla needs to find each
 * object's row. In a query map each selection adds a class; in a table map a column gives the
 * values and CalcularClases cuts them. The presenter's classes, TextosBreaks and ColoresBreaks are
 * parallel, and a class is known by the position of its text. SeleccionesMapa lists classes and
 * combined selections, Leyenda is the part on show, and RecolorearDesdeLeyenda paints from it, so
 * LlenarLeyenda has to run before.
 */
#include "maps/MapaTematico.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "maps/CodigosObjetos.h"
#include "maps/RegistrosCondicion.h"
#include "model/StringUtils.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

const TVariable* VariableDe(int indice) {
    return indice >= 0 && indice < NumVariables() ? EstudioActual().Variable(indice) : nullptr;
}

std::string SinComillas(std::string texto) {
    std::erase(texto, '"');
    return texto;
}

// The number the object of user number n stands for in the link values: a whole number from 1 to n.
int NumeroObjeto(double valor, int objetos) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. With 20
    // objects 3.0 gives 3, while 0, 2.5 and 21 give 0, meaning no object.
    if (!(valor >= 1.0) || valor > objetos || valor != std::floor(valor)) return 0;
    return static_cast<int>(valor);
}

}  // namespace

void MapaTematico::IniciarConsulta(const std::string& fichero, const std::string& variable) {
    FicheroMapa = fichero;
    NombreVarEnlace = variable;
    IndiceVarEnlace = IndiceVariable(variable);
    Clases.intervalos = 10;
    PresentadorMapa = {};
    // 0 is the value of an object in no class. The objects are reset to it below, and the
    // selections number their classes from 1.
    PresentadorMapa.noDataValue = 0.0;
    PresentadorMapa.noDataBrush = kColorGlobo;
    for (std::size_t i = 0; i < capa_.objetos.size(); ++i) {
        MapObject& o = capa_.objetos[i];
        o.numeroUsuario = static_cast<int>(i) + 1;
        o.presentador = kPresentadorMapa;
        o.valor = 0.0;
    }
    // The codes must be in place before the texts: EtiquetaObjeto looks each number up in
    // codigos_.
    codigos_ = CodigosDeObjetos(IndiceVarEnlace, static_cast<int>(capa_.objetos.size()));
    for (MapObject& o : capa_.objetos) o.textoLibre = EtiquetaObjeto(o.numeroUsuario);
    PaginaActual = NumPaginas = MapasPorHoja = 1;
    TablaMapa.reset();
    EsMapaTabla = false;
    TamanoLetra = 8;
    ReconstruirTitulos();
}

bool MapaTematico::IniciarTabla(CeldasRejilla tabla, std::int32_t colorFinal, std::int32_t colorInicial,
                                std::vector<double> limites, int clases, double maximo, double minimo, int tipo) {
    TablaMapa = std::move(tabla);
    ColumnaTabla = kFijasTablaMapa;
    EsMapaTabla = true;
    Clases.tipo = tipo;
    Clases.minimo = minimo;
    Clases.maximo = maximo;
    Clases.intervalos = clases;
    Clases.colorInicial = colorInicial;
    Clases.colorFinal = colorFinal;
    Clases.limitesUsuario = std::move(limites);
    // Both this and IndiceVarColumna have to be set before CalcularClases, which collects the
    // objects' values and takes its decimals from the column's variable.
    RellenarValoresDeTabla();
    IndiceVarColumna = IndiceVariable(TablaMapa->Celda(ColumnaTabla, 0));
    if (!CalcularClases()) return false;
    TituloLeyenda = TablaMapa->Celda(ColumnaTabla, 0) + " (" + TablaMapa->Celda(ColumnaTabla, kFijasTablaMapa - 1) + ")";
    return true;
}

// codigos_ is indexed by the user number itself, which starts at 1; a negative entry marks an
// object without a code.
bool MapaTematico::ObjetoCodificado(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) < codigos_.size() && codigos_[static_cast<std::size_t>(n)] >= 0;
}

std::string MapaTematico::EtiquetaObjeto(int n) const {
    const TVariable* v = VariableDe(IndiceVarEnlace);
    return v && ObjetoCodificado(n) ? v->EtiquetaCodigo(codigos_[static_cast<std::size_t>(n)]) : std::string();
}

void MapaTematico::RellenarValoresDeTabla() {
    for (MapObject& o : capa_.objetos) o.valor = 0.0;
    if (!TablaMapa) return;
    const CeldasRejilla& t = *TablaMapa;
    // The total row first in every row block; a table that hides it starts at a code row.
    int primera = kFijasTablaMapa;
    if (t.Celda(2, primera) == "Estad") ++primera;
    std::unordered_map<std::string, int> filas;
    // emplace does not overwrite, so a label repeated in later row blocks keeps its first row.
    for (int r = primera; r < t.Filas(); ++r) filas.emplace(SinComillas(t.Celda(3, r)), r);
    for (MapObject& o : capa_.objetos) {
        if (!ObjetoCodificado(o.numeroUsuario)) continue;
        const auto it = filas.find(o.textoLibre);
        if (it == filas.end()) continue;
        std::string celda = t.Celda(ColumnaTabla, it->second);
        RecortarBlancos(celda);
        double v = 0.0;
        // Text that is no number, or either 1.0E300 extreme, leaves the 0.0 set at the start, so
        // the object counts as having no data; a zero in the table ends the same way.
        if (LeerNumeroMapa(celda, v) && v != -1.0E300 && v != 1.0E300 && v != 0.0) o.valor = v;
    }
}

int MapaTematico::Decimales() const {
    // Decimals come from the column's variable only where row 3 of the column reads "Estad"; any
    // other column gets none.
    if (!TablaMapa || TablaMapa->Celda(ColumnaTabla, 3) != "Estad") return 0;
    const TVariable* v = VariableDe(IndiceVarColumna);
    return v ? v->DecimalesEstadisticos : 0;
}

std::string MapaTematico::TextoValor(double valor) const {
    return EsMapaTabla ? TextoValorClase(valor, Decimales())
                       : numfmt::FloatToStr(valor, CurrentWorkspace().Regional.decimal);
}

bool MapaTematico::CalcularClases() {
    PresentadorMapa.noDataBrush = kColorBlanco;
    TextosBreaks.clear();
    Clases.decimales = Decimales();
    std::vector<double> valores;
    valores.reserve(capa_.objetos.size());
    for (const MapObject& o : capa_.objetos)
        if (PresentadorMapa.Rellena(o)) valores.push_back(o.valor);
    const std::optional<ClasesCalculadas> c = CalcularClasesMapa(Clases, valores);
    // On failure the former limits and colours stay, but TextosBreaks is already empty, so no text
    // finds a class until a later call succeeds.
    if (!c) return false;
    PresentadorMapa.clases.clear();
    for (std::size_t i = 0; i < c->limites.size(); ++i) PresentadorMapa.clases.push_back({c->limites[i], c->colores[i]});
    TextosBreaks = c->textos;
    ColoresBreaks = c->colores;
    SeleccionesMapa = c->leyenda;
    Leyenda = c->leyenda;
    return true;
}

// Titles are stored, not worked out when drawn, so this has to run again after the values or
// either Mostrar flag change. An object whose value is 0 gets no title, even when it has a label.
void MapaTematico::ReconstruirTitulos() {
    for (MapObject& o : capa_.objetos) {
        o.titulo.clear();
        if (!ObjetoCodificado(o.numeroUsuario) || o.valor == 0.0) continue;
        const std::string& etiqueta = o.textoLibre;
        if (MostrarEtiquetas && MostrarValores)
            o.titulo = etiqueta + "\n" + TextoValor(o.valor);
        else if (MostrarEtiquetas)
            o.titulo = etiqueta;
        else if (MostrarValores)
            o.titulo = TextoValor(o.valor);
    }
}

std::vector<std::string> MapaTematico::EntradasColumnas() const {
    std::vector<std::string> entradas;
    if (!TablaMapa) return entradas;
    // Entry i is table column kFijasTablaMapa + i, the same sum CambiarColumna makes from the
    // position it is given.
    for (int c = kFijasTablaMapa; c < TablaMapa->Columnas(); ++c)
        entradas.push_back(TablaMapa->Celda(c, 0) + " (" + TablaMapa->Celda(c, kFijasTablaMapa - 1) + ")");
    return entradas;
}

// No value means the change was made or there is no table; otherwise the text tells why it was
// not. A negative columna keeps the column and recomputes it. Combined selections go first,
// because their members are positions among classes about to be replaced.
std::optional<std::string> MapaTematico::CambiarColumna(int columna, const std::string& titulo) {
    SeleccionesCombinadas.clear();
    if (!TablaMapa) return std::nullopt;
    if (columna >= 0) ColumnaTabla = kFijasTablaMapa + columna;
    IndiceVarColumna = IndiceVariable(TablaMapa->Celda(ColumnaTabla, 0));
    // Tested before the objects are touched, so they keep their values and titles.
    if (TablaMapa->Celda(ColumnaTabla, kFijasTablaMapa - 1).empty()) return kSinSeleccionMapa;
    RellenarValoresDeTabla();
    ReconstruirTitulos();
    if (!CalcularClases()) return kSinDatosMapa;
    TituloLeyenda = titulo;
    return std::nullopt;
}

// ---- the legend

void MapaTematico::LlenarLeyenda() {
    // In the multiple view a page shows one entry, page 1 the one at position 0. A page past the
    // end of the list gives an empty legend, and repainting then leaves every class in the no-data
    // colour.
    if (VistaMultiple && PaginaActual >= 1 && static_cast<std::size_t>(PaginaActual) <= SeleccionesMapa.size())
        Leyenda = {SeleccionesMapa[static_cast<std::size_t>(PaginaActual) - 1]};
    else
        Leyenda = VistaMultiple ? std::vector<std::string>{} : SeleccionesMapa;
}

int MapaTematico::ClaseDeEtiqueta(const std::string& texto) const {
    const auto it = std::find(TextosBreaks.begin(), TextosBreaks.end(), texto);
    return it == TextosBreaks.end() ? -1 : static_cast<int>(it - TextosBreaks.begin());
}

const SeleccionCombinada* MapaTematico::Combinada(const std::string& nombre) const {
    for (const SeleccionCombinada& s : SeleccionesCombinadas)
        if (s.nombre == nombre) return &s;
    return nullptr;
}

std::int32_t MapaTematico::ColorEntrada(const std::string& entrada) const {
    const int q = ClaseDeEtiqueta(entrada);
    // ColoresBreaks keeps a class's own colour, while its breakBrush changes as it is combined or
    // hidden.
    if (q >= 0 && static_cast<std::size_t>(q) < ColoresBreaks.size()) return ColoresBreaks[static_cast<std::size_t>(q)];
    const SeleccionCombinada* s = Combinada(entrada);
    return s ? s->color : kColorBlanco;
}

void MapaTematico::RecolorearDesdeLeyenda() {
    // Blanking every class first is what hides those not in Leyenda. The entries then paint in
    // order and the last one wins: after A and B, a combination of both leaves their classes in
    // its own colour.
    for (ClaseMapa& c : PresentadorMapa.clases) c.breakBrush = PresentadorMapa.noDataBrush;
    const auto pintar = [this](int q, std::int32_t color) {
        if (q >= 0 && static_cast<std::size_t>(q) < PresentadorMapa.clases.size())
            PresentadorMapa.clases[static_cast<std::size_t>(q)].breakBrush = color;
    };
    for (const std::string& entrada : Leyenda) {
        const int q = ClaseDeEtiqueta(entrada);
        if (q >= 0) {
            if (static_cast<std::size_t>(q) < ColoresBreaks.size()) pintar(q, ColoresBreaks[static_cast<std::size_t>(q)]);
        } else if (const SeleccionCombinada* s = Combinada(entrada)) {
            for (int m : s->miembros) pintar(m, s->color);
        }
    }
}

// ---- selections

bool MapaTematico::EstudioCambiado() const { return IndiceVariable(NombreVarEnlace) != IndiceVarEnlace; }

std::string MapaTematico::NombreNuevaSeleccion() const {
    // Counts the classes, which BorrarSelecciones blanks but does not remove, so deleting a
    // selection does not bring its number back.
    return Traducir("Selección") + " " + numfmt::IntToStr(static_cast<std::int64_t>(PresentadorMapa.clases.size()) + 1);
}

std::string MapaTematico::NombreNuevaCombinada() const {
    return Traducir("Selección") + " " + numfmt::IntToStr(static_cast<std::int64_t>(SeleccionesMapa.size()) + 1);
}

bool MapaTematico::SeleccionDeConsulta(const std::string& condicion, const std::string& nombre, std::int32_t color) {
    const int objetos = static_cast<int>(capa_.objetos.size());
    const std::vector<int> codigos = CodigosDeObjetos(IndiceVarEnlace, objetos);
    // One flag for each object number, slot 0 unused: many records can name the same object, and
    // it is collected once.
    std::vector<std::uint8_t> recogido(static_cast<std::size_t>(objetos) + 1, 0);
    std::vector<int> numeros;
    const auto recoger = [&](double valor) {
        const int n = NumeroObjeto(valor, objetos);
        if (n == 0 || recogido[static_cast<std::size_t>(n)] || codigos[static_cast<std::size_t>(n)] < 0) return;
        recogido[static_cast<std::size_t>(n)] = 1;
        numeros.push_back(n);
    };
    std::vector<int> registros;
    if (!RegistrosQueCumplen(condicion, registros)) return false;
    // Integer-coded link values are read from their column; marks are no object's number.
    const auto* enteros = dynamic_cast<const TVariableValores<std::int32_t>*>(EstudioActual().Variable(IndiceVarEnlace));
    const int enColumna = enteros ? enteros->Columna().Num() : 0;
    for (int r : registros) {
        // A record outside the column is passed as 0.0, which NumeroObjeto refuses.
        if (enteros)
            recoger(r >= 0 && r < enColumna ? enteros->Columna().Leer(r) : 0.0);
        else
            recoger(ValorNumerico(r, IndiceVarEnlace));
    }
    // Only locals have been filled so far, so a query that reaches no coded object leaves the
    // classes and legend as they were.
    if (numeros.empty()) return false;
    // The class number serves as both value and limit: the third selection gives its objects 3 and
    // adds the limit 3, so EnClase finds them above 2 and up to 3. An object of an earlier
    // selection moves to this one, as it holds a single value.
    const auto k = static_cast<double>(PresentadorMapa.clases.size() + 1);
    for (int n : numeros) capa_.objetos[static_cast<std::size_t>(n) - 1].valor = k;
    PresentadorMapa.clases.push_back({k, color});
    SeleccionesMapa.push_back(nombre);
    TextosBreaks.push_back(nombre);
    ColoresBreaks.push_back(color);
    LlenarLeyenda();
    return true;
}

std::vector<int> MapaTematico::ClasesDeEntrada(const std::string& entrada) const {
    const int q = ClaseDeEtiqueta(entrada);
    if (q >= 0) return {q};
    const SeleccionCombinada* s = Combinada(entrada);
    return s ? s->miembros : std::vector<int>{};
}

ResultadoCombinacion MapaTematico::Combinar(const std::string& primera, const std::string& segunda,
                                            OperacionSelecciones op, const std::string& nombre, std::int32_t color) {
    if (primera.empty() || segunda.empty()) return ResultadoCombinacion::FaltanSelecciones;
    // Entries are found by their text alone, so a name may stand for one class or one combination,
    // not both.
    if (ClaseDeEtiqueta(nombre) >= 0 || Combinada(nombre)) return ResultadoCombinacion::NombreExiste;
    const std::vector<int> a = ClasesDeEntrada(primera);
    const std::vector<int> b = ClasesDeEntrada(segunda);
    std::vector<int> resultado;
    // Works on class positions, not on objects: with A = {0, 1} and B = {1, 2} the union is {0, 1,
    // 2}, the intersection {1} and the remaining operation, A without B, {0}. Walking the classes
    // in order gives a sorted result without repeats.
    for (int q = 0; q < static_cast<int>(PresentadorMapa.clases.size()); ++q) {
        const bool enA = std::find(a.begin(), a.end(), q) != a.end();
        const bool enB = std::find(b.begin(), b.end(), q) != b.end();
        const bool entra = op == OperacionSelecciones::Union          ? enA || enB
                           : op == OperacionSelecciones::Interseccion ? enA && enB
                                                                      : enA && !enB;
        if (entra) resultado.push_back(q);
    }
    if (resultado.empty()) return ResultadoCombinacion::Vacia;
    if (SeleccionesCombinadas.size() >= static_cast<std::size_t>(kMaxSeleccionesCombinadas))
        return ResultadoCombinacion::Limite;
    // All refusals come before this, so a result other than Creada has changed no colour or list.
    for (int q : resultado) PresentadorMapa.clases[static_cast<std::size_t>(q)].breakBrush = color;
    SeleccionesCombinadas.push_back({nombre, color, resultado});
    SeleccionesMapa.push_back(nombre);
    LlenarLeyenda();
    return ResultadoCombinacion::Creada;
}

bool MapaTematico::EnClase(double valor, int clase) const {
    const auto& c = PresentadorMapa.clases;
    if (clase < 0 || static_cast<std::size_t>(clase) >= c.size()) return false;
    const double limite = c[static_cast<std::size_t>(clase)].breakValue;
    // A class excludes the limit before it and includes its own; the first has no lower bound.
    // With limits 10 and 20, the value 10 is in class 0, and 10.5 and 20 are in class 1.
    return clase == 0 ? valor <= limite : valor > c[static_cast<std::size_t>(clase) - 1].breakValue && valor <= limite;
}

void MapaTematico::BorrarSelecciones(std::vector<int> posiciones) {
    // Highest position first, so that an erase does not shift those still to come. Repeats are
    // dropped because a second erase at the same place would take the next entry: {1, 3, 1}
    // becomes {3, 1}.
    std::sort(posiciones.rbegin(), posiciones.rend());
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    for (int p : posiciones) {
        if (p < 0 || static_cast<std::size_t>(p) >= SeleccionesMapa.size()) continue;
        const std::string texto = SeleccionesMapa[static_cast<std::size_t>(p)];
        // The objects of a deleted class lose value and title, but its limit, text and colour stay
        // in their lists: removing them would shift the positions that combined selections hold as
        // members. Its name therefore still counts as taken in Combinar.
        if (const int q = ClaseDeEtiqueta(texto); q >= 0) {
            for (MapObject& o : capa_.objetos)
                if (EnClase(o.valor, q)) {
                    o.valor = 0.0;
                    o.titulo.clear();
                }
            if (static_cast<std::size_t>(q) < PresentadorMapa.clases.size())
                PresentadorMapa.clases[static_cast<std::size_t>(q)].breakBrush = PresentadorMapa.noDataBrush;
        } else {
            // No object changes here; the classes of the combination get their own colours back in
            // the repaint below if they are still listed.
            std::erase_if(SeleccionesCombinadas, [&](const SeleccionCombinada& s) { return s.nombre == texto; });
        }
        SeleccionesMapa.erase(SeleccionesMapa.begin() + p);
    }
    LlenarLeyenda();
    RecolorearDesdeLeyenda();
}

// ---- pages

bool MapaTematico::CambiarVistaMultiple() {
    if (SeleccionesMapa.empty()) return false;
    VistaMultiple = !VistaMultiple;
    // One page for each entry listed at this moment. Both directions return to page 1, which is
    // valid in either view.
    NumPaginas = VistaMultiple ? static_cast<int>(SeleccionesMapa.size()) : 1;
    PaginaActual = 1;
    LlenarLeyenda();
    RecolorearDesdeLeyenda();
    return true;
}

bool MapaTematico::IrAPagina(int pagina) {
    // The current page is refused as well, so true means that the legend and colours were rebuilt
    // for another page.
    if (!VistaMultiple || pagina < 1 || pagina > NumPaginas || pagina == PaginaActual) return false;
    PaginaActual = pagina;
    LlenarLeyenda();
    RecolorearDesdeLeyenda();
    return true;
}

std::string MapaTematico::IndicadorPagina() const {
    return numfmt::IntToStr(PaginaActual) + "/" + numfmt::IntToStr(NumPaginas);
}
