/*
 * Cuts the text of one source variable into consecutive fixed-width pieces and writes each piece
 * into its own target, for the selected records that hold a valid value. Validar turns the typed
 * rows into checked names and widths, and Trabajar relies on that result, so it must run after an
 * accepted validation. The work then goes in a fixed order: targets are found or created, the
 * pieces are written, the stored pieces are optionally joined into a combined variable, the newly
 * made pieces are deleted if they are not to be kept, and what remains without codes is coded.
 * Escritor and Leer carry the same settings to and from text.
 */
#include "restructure/Desagregar.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "restructure/PiezasValor.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"
#include "transform/ProgresoTemporizado.h"

namespace {

// Each key includes its colon, and Leer compares it with everything before the tab, so writer and
// reader must share these exact texts.
constexpr const char* kClaveOrigen = "VARIABLE ORIGEN:";
constexpr const char* kClaveRelleno = "CARACTER RELLENO:";
constexpr const char* kClaveCodificar = "CODIFICAR:";
constexpr const char* kClaveEliminar = "ELIMINAR CODIGOS NO EXISTENTES:";
constexpr const char* kClaveMarginar = "MARGINAR A DERECHA:";
constexpr const char* kClaveTipo = "TIPO DE RESULTADO:";
constexpr const char* kClaveGuardar = "GUARDAR VARIABLES PRIMARIAS:";
constexpr const char* kClaveCombinar = "COMBINAR VARIABLES:";
constexpr const char* kVariables = "Variables";
constexpr const char* kPermitirSustituir = "Permitir Sustituir";
constexpr const char* kSustit = "SUSTIT=";
constexpr int kTipoMultiple = 2;
constexpr int kTipoAlfanumerica = 5;
constexpr int kRegistrosPorPaso = 10;

std::string Titulo() { return Traducir(kTituloDesAgregar); }

std::string Clave(const char* clave, const std::string& valor) { return std::string(clave) + "\t" + valor; }
std::string Indicador(const char* clave, bool valor) { return Clave(clave, valor ? "1" : "0"); }

// Types 2 and 14 hold several answers in one value, so each answer is cut separately; any other
// type is cut as a single text.
bool OrigenMultiple(int variable) {
    const int tipo = VariablePorIndice(variable)->Objeto->TipoVisual();
    return tipo == kTipoMultiple || tipo == 14;
}

// Pads to a width counted in characters, not bytes. With fill "0", "7" at width 3 becomes "007"
// when izquierda is set and "700" otherwise. A text already as wide or wider comes back whole,
// never cut.
std::string Rellenado(std::string_view texto, int ancho, std::string_view relleno, bool izquierda) {
    std::string r;
    const int faltan = ancho - CaracteresPieza(texto);
    if (!izquierda) r.append(texto);
    for (int k = 0; k < faltan; ++k) r.append(relleno);
    if (izquierda) r.append(texto);
    return r;
}

// Empty parts are kept: an empty text gives one empty part and "1;" gives two with ";" as
// separator. The views point into texto, so they last only as long as it does.
std::vector<std::string_view> Partes(std::string_view texto, char separador) {
    std::vector<std::string_view> r;
    std::size_t desde = 0;
    // The test is <= so that a separator at the very end still yields its last, empty part; past
    // the last part, desde becomes size + 1 and the loop stops.
    while (desde <= texto.size()) {
        const std::size_t fin = std::min(texto.find(separador, desde), texto.size());
        r.push_back(texto.substr(desde, fin - desde));
        desde = fin + 1;
    }
    return r;
}

// Accepts the piece only if all of it is one integer: "007" gives 7, while an empty piece, a
// blank, a letter or a number too big for long long gives false.
bool EnteroDeTramo(std::string_view t, long long& valor) {
    if (t.empty()) return false;
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return error == std::errc() && fin == t.data() + t.size();
}

// The state of one run. destinos and tramos are parallel, one entry per segment in row order;
// nuevas holds only the targets this run created, which are the only ones that may be deleted
// later.
struct TTrabajo {
    const TDesAgregar& d;
    int origen;
    std::vector<int> destinos;
    std::vector<int> nuevas;
    std::vector<std::pair<int, int>> tramos;  // position and width of each segment
    // Sum of the segment widths, filled at the start of DesagregarVariable; the padding needs it,
    // so no piece can be cut before that.
    int total = 0;
    char separador = CurrentWorkspace().Regional.list;
};

// The whole text is padded to the total first, so that the cuts fall in the same place in every
// record. With widths 2 and 3, fill "0" and right alignment, "1234" becomes "01234" and gives "01"
// and "234". Characters beyond the total belong to no segment and are dropped.
void EscribirSimple(TTrabajo& t, int registro, std::string_view texto) {
    const std::string completo = Rellenado(texto, t.total, t.d.Relleno, t.d.MarginarDerecha);
    for (std::size_t i = 0; i < t.destinos.size(); ++i)
        EscribirValor(registro, t.destinos[i],
                      std::string(TramoCaracteres(completo, t.tramos[i].first, t.tramos[i].second)));
}

// Cuts each answer like a simple value, then gathers, per segment, the pieces of all answers into
// one list. With widths 1 and 2, the answers 101 and 102 leave 1 and 2 in the second segment.
void EscribirMultiple(TTrabajo& t, int registro, std::string_view texto) {
    std::vector<std::string> respuestas;
    for (const std::string_view r : Partes(texto, t.separador))
        respuestas.push_back(Rellenado(r, t.total, t.d.Relleno, t.d.MarginarDerecha));
    // An alphanumeric target keeps repeated numbers, a multiple one keeps the first of each:
    // answers 101 and 102 cut at width 1 give 1 twice in the former and once in the latter.
    const bool repetidos = t.d.TipoResultado == kTipoAlfanumerica;
    for (std::size_t i = 0; i < t.destinos.size(); ++i) {
        std::vector<long long> numeros;
        for (const std::string& r : respuestas) {
            long long n = 0;
            // Pieces pass through an integer, so "05" is stored as 5 and a piece that is not a
            // number adds nothing to the list.
            if (!EnteroDeTramo(TramoCaracteres(r, t.tramos[i].first, t.tramos[i].second), n)) continue;
            if (repetidos || std::find(numeros.begin(), numeros.end(), n) == numeros.end()) numeros.push_back(n);
        }
        std::string valor;
        for (const long long n : numeros) {
            if (!valor.empty()) valor.push_back(t.separador);
            valor += numfmt::IntToStr(n);
        }
        // Written even when no piece was a number, so the target then receives an empty text
        // instead of keeping an earlier value.
        EscribirValor(registro, t.destinos[i], valor);
    }
}

// The combined value of a record from the segments' stored values; empty
// when no segment holds a valid answer there.
std::string ValorCombinado(const TTrabajo& t, std::vector<TLectorPieza>& lectores, int registro, bool multiple) {
    // Joins by answer position: the first answers of all segments form the first combined answer,
    // the second ones the second, and so on, in the order of the chosen segments.
    const TCombinadaDesAgregar& c = t.d.Combinada;
    std::vector<std::string> respuestas;
    bool alguno = false;
    for (TLectorPieza& l : lectores) {
        // A segment without a valid value is passed over and leaves no gap, so the pieces after it
        // close up.
        if (l.Leer(registro) != ClaseValor::Valor) continue;
        alguno = true;
        const std::vector<std::string_view> partes =
            multiple ? Partes(l.Texto(), t.separador) : std::vector<std::string_view>{l.Texto()};
        // Segments may hold different numbers of answers; the list grows to the longest, and a
        // shorter segment adds nothing to the later positions.
        if (respuestas.size() < partes.size()) respuestas.resize(partes.size());
        for (std::size_t j = 0; j < partes.size(); ++j) respuestas[j].append(partes[j]);
    }
    if (!alguno) return {};
    std::string valor;
    for (const std::string& r : respuestas) {
        if (!valor.empty()) valor.push_back(t.separador);
        // Always filled on the left, whatever the alignment of the cut: pieces "1" and "2" with 4
        // positions and fill "0" give "0012". A joined text longer than the positions stays whole.
        valor += Rellenado(r, c.posiciones, t.d.Relleno, true);
    }
    return valor;
}

// Reads the segments back from the study instead of from the source, so it must run after they are
// written and before the new ones are deleted.
void Combinar(const TTrabajo& t, bool multiple) {
    const TCombinadaDesAgregar& c = t.d.Combinada;
    int destino = IndiceVariable(c.nombre);
    // An existing variable is reused; Validar has already checked that replacing is allowed and
    // that its type matches.
    if (destino < 0) destino = CrearVariable(c.nombre, t.d.TipoResultado);
    if (destino < 0) return;
    std::vector<TLectorPieza> lectores;
    for (const std::string& s : c.segmentos)
        if (const int i = IndiceVariable(s); i >= 0) lectores.emplace_back(i);
    TEstudi& e = EstudioActual();
    TProgresoTemporizado progreso(Traducir("Creando nueva variable"), e.NumRegistrosSeleccionados() / kRegistrosPorPaso);
    int visitados = 0;
    for (int r = 0; r < e.NumRegistros(); ++r) {
        if (!e.RegistroSeleccionado(r)) continue;
        // Counts selected records only, matching the step total given to the progress bar, and
        // advances on the first of every ten.
        if (visitados++ % kRegistrosPorPaso == 0) progreso.Avanzar();
        EscribirValor(r, destino, ValorCombinado(t, lectores, r, multiple));
    }
}

// Writes the segments record by record, then does the optional joining and the deletion, which
// depend on the data being there.
bool DesagregarVariable(TTrabajo& t) {
    for (const auto& [posicion, ancho] : t.tramos) t.total += ancho;
    TEstudi& e = EstudioActual();
    const TVariable& fuente = *VariablePorIndice(t.origen)->Objeto;
    const bool multiple = OrigenMultiple(t.origen);
    {
        TProgresoTemporizado progreso(Traducir("Creando nueva variable"),
                                      e.NumRegistrosSeleccionados() / kRegistrosPorPaso);
        TLectorPieza lector(t.origen);
        int visitados = 0;
        for (int r = 0; r < e.NumRegistros(); ++r) {
            if (!e.RegistroSeleccionado(r)) continue;
            if (visitados++ % kRegistrosPorPaso == 0) progreso.Avanzar();
            // A special or invalid source value leaves the targets untouched, so a replaced
            // variable keeps its earlier value in that record.
            if (fuente.EsEspecial(r) || lector.Leer(r) != ClaseValor::Valor) continue;
            if (multiple) EscribirMultiple(t, r, lector.Texto());
            else EscribirSimple(t, r, lector.Texto());
        }
    }
    if (t.d.Combinar) Combinar(t, multiple);
    if (!t.d.GuardarPrimarias) {
        std::vector<int> nuevas = t.nuevas;
        // Highest index first, so that deleting one variable cannot shift the index of another
        // still waiting to be deleted. Targets that existed before the run are not in this list
        // and stay.
        std::sort(nuevas.rbegin(), nuevas.rend());
        for (const int i : nuevas) BorrarVariable(i);
    }
    return true;
}

// The kept segments and the combined variable that have no codes yet.
void CodificarDesagregadas(const TDesAgregar& d, const std::vector<std::string>& segmentos,
                           const std::vector<std::string>& nuevas) {
    // When the primary variables are not kept, the new segments are already deleted here, so only
    // segments that existed before remain as candidates.
    std::vector<std::string> nombres;
    for (const std::string& s : segmentos)
        if (d.GuardarPrimarias || std::find(nuevas.begin(), nuevas.end(), s) == nuevas.end()) nombres.push_back(s);
    if (d.Combinar) nombres.push_back(d.Combinada.nombre);
    // Variables that already have codes keep them; names that no longer exist are also dropped,
    // which covers a combined variable that could not be created.
    std::erase_if(nombres, [](const std::string& n) {
        const int i = IndiceVariable(n);
        return i < 0 || VariablePorIndice(i)->Objeto->NumCodigos() > 0;
    });
    if (!nombres.empty()) CodificacionUnitaria(nombres);
}

}  // namespace

const TDescriptorDialogo& DescriptorDesAgregar() {
    // Built once, on the first call, and alive until the program ends, so the dialog base can be
    // given a reference to it. Validation comes before the work because the work uses the segments
    // it leaves ready.
    static const TDescriptorDialogo d{
        .titulo = kTituloDesAgregar,
        .cabecera = kCabeceraDesAgregar,
        .palabra = "desagrvar",
        .interprete = true,
        .codigo = 15,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Refrescos, PasoAceptacion::Modificado,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<std::string> NombresTipoDesAgregar() {
    // The position is the type minus 1, which Escritor and Leer both use to turn a type into its
    // name and back.
    std::vector<std::string> r;
    for (int tipo = 1; tipo <= kTipoAlfanumerica; ++tipo) {
        std::string t;
        TextoTipoVariable(tipo, t);
        r.push_back(t);
    }
    return r;
}

std::optional<std::string> RechazoCombinada(const TCombinadaDesAgregar& c) {
    // Tests only that there is a name and at least two segments; the form of the name and its
    // clashes are checked in Validar.
    if (c.nombre.empty()) return Traducir("Ha de introducir el nombre de la variable");
    if (c.segmentos.size() < 2) return Traducir("Debe elegir al menos 2 variables");
    return std::nullopt;
}

// Alignment, result type, keeping, combining and replacing are left as they are, so a settings
// file without those keys keeps the current values when Leer calls this.
void TDesAgregar::Restablecer() {
    Segmentos.clear();
    Codificar = true;
    EliminarNoExistentes = true;
    Relleno = "0";
    Origen.clear();
}

void TDesAgregar::FijarCodificar(bool codificar) {
    Codificar = codificar;
    // Switching coding off also switches this option off; switching coding on again does not bring
    // it back.
    if (!codificar) EliminarNoExistentes = false;
}

EscritorParametros TDesAgregar::Escritor() const {
    const std::vector<std::string> tipos = NombresTipoDesAgregar();
    EscritorParametros e(kCabeceraDesAgregar);
    e.LineaVacia();
    e.Linea(Clave(kClaveOrigen, Origen));
    e.Linea(Clave(kClaveRelleno, Relleno));
    e.Linea(Indicador(kClaveCodificar, Codificar));
    e.Linea(Indicador(kClaveEliminar, EliminarNoExistentes));
    e.Linea(Indicador(kClaveMarginar, MarginarDerecha));
    // The type is saved by its display name, not its number. With no type chosen the value is
    // empty, which Leer turns back into 0.
    e.Linea(Clave(kClaveTipo, TipoResultado >= 1 && TipoResultado <= kTipoAlfanumerica
                                  ? tipos[static_cast<std::size_t>(TipoResultado - 1)]
                                  : std::string()));
    e.Linea(Indicador(kClaveGuardar, GuardarPrimarias));
    e.Linea(Indicador(kClaveCombinar, Combinar));
    e.LineaVacia();
    e.Linea(kVariables);
    for (const TSegmentoDesAgregar& s : Segmentos) e.Linea(s.nombre + "\t" + s.tamano);
    e.Linea(kPermitirSustituir);
    e.Linea(std::string(kSustit) + (Sustituir ? "1" : "0"));
    e.LineaVacia();
    return e;
}

bool TDesAgregar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDesAgregar, Traducir("El fichero no contiene información de agregar") + " ", Titulo()))
        return false;
    std::string linea;
    // Discards the blank line that Escritor puts after the heading.
    l.LeerLinea(linea);
    // Done only once the heading is accepted, so a file of another kind leaves the present
    // settings alone.
    Restablecer();
    const std::vector<std::string> tipos = NombresTipoDesAgregar();
    bool filas = false;
    bool sustituir = false;
    while (l.LeerLinea(linea)) {
        std::string recortada = linea;
        RecortarBlancos(recortada);
        if (recortada.empty()) continue;
        // Ends the rows; the line that follows holds the flag and is read after the loop.
        if (recortada == kPermitirSustituir) {
            sustituir = true;
            break;
        }
        if (recortada == kVariables) {
            filas = true;
            continue;
        }
        // Rows are split on the trimmed line, keys on the raw one, so that a blank used as fill
        // character is not lost.
        const std::size_t tab = (filas ? recortada : linea).find('\t');
        if (filas) {
            // A row without a tab is a name with no size yet; it is loaded as it is and the size
            // check in Validar deals with it.
            if (tab == std::string::npos) Segmentos.push_back({recortada, {}});
            else Segmentos.push_back({recortada.substr(0, tab), recortada.substr(tab + 1)});
            continue;
        }
        if (tab == std::string::npos) continue;
        const std::string clave = linea.substr(0, tab);
        const std::string valor = linea.substr(tab + 1);
        const bool uno = valor == "1";
        if (clave == kClaveOrigen) Origen = valor;
        else if (clave == kClaveRelleno) Relleno = valor;
        else if (clave == kClaveCodificar) Codificar = uno;
        else if (clave == kClaveEliminar) EliminarNoExistentes = uno;
        else if (clave == kClaveMarginar) MarginarDerecha = uno;
        else if (clave == kClaveGuardar) GuardarPrimarias = uno;
        else if (clave == kClaveCombinar) Combinar = uno;
        else if (clave == kClaveTipo) {
            const auto it = std::find(tipos.begin(), tipos.end(), valor);
            // A name that matches no type gives 0, which ValidarDestino refuses.
            TipoResultado = it == tipos.end() ? 0 : static_cast<int>(it - tipos.begin()) + 1;
        }
    }
    while (!Segmentos.empty() && Segmentos.back().nombre.empty() && Segmentos.back().tamano.empty())
        Segmentos.pop_back();
    // Looks only at the character after "=", so "SUSTIT=1" turns replacing on; a line without "="
    // leaves the flag as it was.
    if (sustituir && l.LeerLinea(linea))
        if (const std::size_t igual = linea.find('='); igual != std::string::npos)
            Sustituir = igual + 1 < linea.size() && linea[igual + 1] == '1';
    return true;
}

// An existing target needs both permission to replace and the same type as the result. A new one
// needs only a chosen type. The fila passed is 1-based, or -1 for the combined variable, which has
// no row.
std::optional<TRechazoDialogo> TDesAgregar::ValidarDestino(const std::string& nombre, int fila) {
    const int i = IndiceVariable(nombre);
    if (i >= 0 && !Sustituir)
        return Rechazar(Traducir("La variable") + " " + nombre + " " +
                            Traducir("ya existe y Permitir Sustituir está desactivado"),
                        Titulo(), 0, fila);
    if ((i >= 0 && VariablePorIndice(i)->Objeto->TipoVisual() != TipoResultado) || TipoResultado == 0)
        return Rechazar(Traducir("Tipo incorrecto"), Titulo(), 0, fila);
    return std::nullopt;
}

std::optional<TRechazoDialogo> TDesAgregar::Validar() {
    // Works on a copy so the rows on show do not change. Only nameless rows at the end are
    // dropped; one in the middle stays and goes through the name check.
    std::vector<TSegmentoDesAgregar> filas = Segmentos;
    while (!filas.empty() && filas.back().nombre.empty()) filas.pop_back();
    if (filas.size() < 2) return Rechazar(Traducir("Han de haber 2 o más segmentos para desagregar"), Titulo());
    if (Origen.empty()) return Rechazar(Traducir("Ha de introducirse la variable origen"), Titulo());
    const int origen = IndiceVariable(Origen);
    if (origen < 0) return Rechazar(Traducir("La variable") + " " + Origen + " " + Traducir("no existe"), Titulo());
    // Emptied on each attempt, because a previous refusal may have left it partly filled.
    segmentos_.clear();
    std::unordered_set<std::string> vistos;
    for (std::size_t k = 0; k < filas.size(); ++k) {
        const int fila = static_cast<int>(k) + 1;
        // Upper case before the comparison, so that "edad" and "EDAD" count as the same name.
        const std::string nombre = cp1252::Upper(filas[k].nombre);
        if (!NombreVariableCorrecto(nombre))
            return Rechazar(Traducir("Nombre de variable") + " " + nombre + " " + Traducir("incorrecto"), Titulo(), 0,
                            fila);
        int ancho = 0;
        if (!LeerEnteroDeLinea(filas[k].tamano, ancho) || ancho < 1 || ancho > kMaxTamanoSegmento)
            return Rechazar(Traducir("Tamaño incorrecto"), Titulo(), 1, fila);
        if (!vistos.insert(nombre).second)
            return Rechazar(Traducir("La variable") + " " + nombre + " " + Traducir("está repetida"), Titulo(), 0, fila);
        segmentos_.push_back({nombre, ancho});
    }
    // A second pass, so that names, sizes and repeats of all rows are checked before any row is
    // compared with the study's variables.
    for (std::size_t k = 0; k < segmentos_.size(); ++k)
        if (const auto r = ValidarDestino(segmentos_[k].nombre, static_cast<int>(k) + 1)) return r;
    // Several answers per record need a target able to hold a list, hence only these two types.
    if (OrigenMultiple(origen) && TipoResultado != kTipoMultiple && TipoResultado != kTipoAlfanumerica)
        return Rechazar(Traducir("El tipo de las variables destino ha de ser múltiple o") + " " +
                            Traducir("Alfanumérica"),
                        Titulo());
    if (!Combinar) return std::nullopt;
    std::vector<std::string> nombres;
    for (const TSegmento& s : segmentos_) nombres.push_back(s.nombre);
    // Asked last, when everything else is valid. Without a chooser, or when it is cancelled, an
    // empty refusal stops the accept without building a message here.
    if (!ElegirCombinada || !ElegirCombinada(nombres, Combinada)) return TRechazoDialogo{};
    Combinada.nombre = cp1252::Upper(Combinada.nombre);
    if (!NombreVariableCorrecto(Combinada.nombre))
        return Rechazar(Traducir("Nombre de variable") + " " + Combinada.nombre + " " + Traducir("incorrecto"), Titulo());
    // vistos still holds the segment names, so the combined variable cannot overwrite one of its
    // own pieces.
    if (vistos.contains(Combinada.nombre))
        return Rechazar(Traducir("La variable") + " " + Combinada.nombre + " " + Traducir("está repetida"), Titulo());
    return ValidarDestino(Combinada.nombre, -1);
}

bool TDesAgregar::Trabajar() {
    TTrabajo t{.d = *this, .origen = IndiceVariable(Origen), .destinos = {}, .nuevas = {}, .tramos = {}};
    std::vector<std::string> nombres;
    std::vector<std::string> nuevas;
    // Running start of the next segment: widths 2, 3 and 1 give the pieces (0,2), (2,3) and (5,1).
    int posicion = 0;
    for (const TSegmento& s : segmentos_) {
        int i = IndiceVariable(s.nombre);
        if (i < 0) {
            i = CrearVariable(s.nombre, TipoResultado);
            if (i < 0) return false;
            t.nuevas.push_back(i);
            nuevas.push_back(s.nombre);
        }
        t.destinos.push_back(i);
        t.tramos.emplace_back(posicion, s.ancho);
        posicion += s.ancho;
        nombres.push_back(s.nombre);
    }
    DesagregarVariable(t);
    // Codes come from the stored values, so this has to follow the writing, and also the deletion,
    // which decides which segments are left.
    CodificarDesagregadas(*this, nombres, nuevas);
    return true;
}
