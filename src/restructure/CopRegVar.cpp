/*
 * Copies variables and the selected records of the open study into another study file, new or
 * existing. The fixed variables go alone, or beside a matrix whose columns are blocks, where a
 * record is written once for each block it enters. Trabajar drives it: CrearPlantilla models the
 * matrix rows as a study in memory, GenerarDestino creates the target's variables or checks those
 * already there, and CopiarRegistros appends the records. plantilla_, filasPlantilla_ and destino_
 * carry the state between these steps, so their order is fixed.
 */
#include "restructure/CopRegVar.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "formula/CompNomVar.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Lists.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/AbrirEstudio.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoSinonimo = 12;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr int kLongitudIdentificador = 32;
constexpr int kMaxFactor = 9999;

constexpr const char* kArchivo = "Archivo";
constexpr const char* kTipoIns = "TipoIns";
constexpr const char* kVariablesFijas = "Variables Fijas";
constexpr const char* kMatriz = "Matriz";
constexpr const char* kControles = "Controles";
constexpr std::size_t kLargoClave = 8;  // "Archivo" or "TipoIns" and the tab

constexpr const char* kTituloFormato = "Comprobando formato de fichero";
constexpr const char* kTituloCopia = "Copiar variables y/o registros";
constexpr const char* kTextoCopiando = "Copiando variables y/o registros";

std::string Titulo() { return Traducir(kTituloCopRegVar); }

// An index without a variable gets type -1 and so counts as no formula.
bool EsFormula(int indice) {
    const TEntradaVariable* e = VariablePorIndice(indice);
    const int tipo = e && e->Objeto ? e->Objeto->TipoVisual() : -1;
    return tipo == kTipoExpresion || tipo == kTipoVirtual;
}

// Keeps the list free of names that differ only in case; the first spelling stays. Returns whether
// the name went in.
bool Anadir(std::vector<std::string>& nombres, const std::string& nombre) {
    const std::string buscado = cp1252::Upper(nombre);
    if (std::any_of(nombres.begin(), nombres.end(), [&](const std::string& n) { return cp1252::Upper(n) == buscado; }))
        return false;
    nombres.push_back(nombre);
    return true;
}

// A tab closes a field instead of parting two, so the tab that ends a written row adds no extra
// field: a, tab, tab, b, tab gives a, an empty field and b.
std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t desde = 0;
    while (desde <= linea.size()) {
        const std::size_t tab = linea.find('\t', desde);
        if (tab == std::string::npos) {
            if (desde < linea.size()) campos.push_back(linea.substr(desde));
            break;
        }
        campos.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
    return campos;
}

// Strips line ends only; the tabs have to survive, because in a matrix row they stand for empty
// cells.
std::string SinFinDeLinea(std::string linea) {
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n')) linea.pop_back();
    return linea;
}

// The selected records of the current study, in order; the current record
// is left on the last one.
std::vector<int> RegistrosSeleccionados() {
    std::vector<int> registros;
    registros.reserve(static_cast<std::size_t>(NumRegistrosSeleccionados()));
    TProgresoTemporizado progreso(Traducir(kTextoCopiando), NumRegistros());
    // The walk moves the study's current record, which is why the number is taken inside the loop
    // and kept in a list for the later passes.
    if (PrimerSeleccionado()) do {
            registros.push_back(RegistroActual());
            progreso.Avanzar();
        } while (SiguienteSeleccionado());
    if (!registros.empty()) FijarRegistroActual(registros.back());
    return registros;
}

// The expression variables the copy reads, their values cached for the pass.
class ExpresionesCalculadas {
public:
    explicit ExpresionesCalculadas(const std::vector<int>& variables) {
        // The list may hold -1 for matrix cells without a variable; an index with no entry is
        // passed over.
        for (const int v : variables)
            if (const TEntradaVariable* e = VariablePorIndice(v); e && e->Objeto->TipoVisual() == kTipoExpresion)
                lista_.Anadir(v);
        if (lista_.Count() > 0) CalcularExpresiones(lista_, true);
    }
    // Ends the caching on every way out of the copy, early returns included.
    ~ExpresionesCalculadas() {
        if (lista_.Count() > 0) CalcularExpresiones(lista_, false);
    }
    // A copy would end the caching a second time, so copying is barred.
    ExpresionesCalculadas(const ExpresionesCalculadas&) = delete;
    ExpresionesCalculadas& operator=(const ExpresionesCalculadas&) = delete;

private:
    TIntegerList lista_;
};

}  // namespace

// The type a matrix row gets in the target. Expressions become type 3 and virtual variables type
// 2, as the row receives values and no formula; a synonym takes its data type, and other types
// stay as they are.
int TipoDeFila(const TVariable& fuente) {
    const int tipo = fuente.TipoVisual();
    if (tipo == kTipoExpresion) return 3;
    if (tipo == kTipoVirtual) return 2;
    if (tipo == kTipoSinonimo) return fuente.TipoDato();
    return tipo;
}

const TDescriptorDialogo& DescriptorCopRegVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloCopRegVar,
        .cabecera = kCabeceraCopRegVar,
        .palabra = "copvar",
        .interprete = true,
        .codigo = 13,
        .repeticion = kRepeticionCopRegVar,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Repeticion, PasoAceptacion::Trabajo, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar},
        .historico = kAccionCopRegVar};
    return d;
}

std::vector<int> CandidatasSubfichero() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->TipoVisual() != kTipoSinonimo) r.push_back(i);
    return r;
}

// The name is put in upper case before the search, so Ponder_1 and xponder both match.
std::vector<int> PreseleccionSubfichero() {
    std::vector<int> r;
    for (const int i : CandidatasSubfichero())
        if (cp1252::Upper(VariablePorIndice(i)->Objeto->Nombre()).find("PONDER") != std::string::npos) r.push_back(i);
    return r;
}

// Factor is not reset here; Leer sets it to 0 itself after this call.
void TCopRegVar::Restablecer() {
    Fijas.clear();
    Horizontal = false;
    Destino.clear();
    Matriz.Reiniciar();
}

// Adds the chosen variables first and the inputs of their formulas after them: choosing F, with
// inputs A and B, and then C gives F, C, A, B. An input already in the list is not added again.
void TCopRegVar::AnadirConEntradas(std::vector<std::string>& lista, const std::vector<int>& elegidas) {
    std::vector<std::string> entradas;
    for (const int i : elegidas) {
        const TEntradaVariable* e = VariablePorIndice(i);
        if (!e || !e->Objeto) continue;
        Anadir(lista, e->Objeto->Nombre());
        if (EsFormula(i))
            for (const std::string& n : EntradasFormula(EstudioActual(), i)) Anadir(entradas, n);
    }
    for (const std::string& n : entradas) Anadir(lista, n);
}

void TCopRegVar::AnadirFijas(const std::vector<int>& elegidas) { AnadirConEntradas(Fijas, elegidas); }

// Compares exactly, case included, unlike Anadir; the names must come as the list spells them.
void TCopRegVar::QuitarFijas(const std::vector<std::string>& nombres) {
    std::erase_if(Fijas, [&](const std::string& f) {
        return std::find(nombres.begin(), nombres.end(), f) != nombres.end();
    });
}

bool TCopRegVar::AnadirBloque(const std::vector<int>& elegidas) {
    // Column 0 holds the names and row 1 the block headers, so a block can start only from column
    // 1 and row 2.
    if (Matriz.X < 1 || Matriz.Y < 2) return false;
    std::vector<std::string> nombres;
    // Formulas are dropped before the factor is applied and so do not count towards a complete
    // matrix.
    for (const int i : elegidas)
        if (const TEntradaVariable* e = VariablePorIndice(i); e && !EsFormula(i)) nombres.push_back(e->Objeto->Nombre());
    if (nombres.empty()) return false;
    // Without a factor all the names form one block. Six names with factor 3 make two blocks, 0 to
    // 2 and 3 to 5; factor 4 leaves two names over and is refused.
    const std::size_t factor = Factor > 0 ? static_cast<std::size_t>(Factor) : nombres.size();
    if (nombres.size() % factor != 0) {
        MostrarError(Traducir("El número de variables seleccionadas y el factor de agrupación no generan una matriz "
                              "completa"),
                     Traducir("Error en el factor de agrupación"));
        return false;
    }
    // Worked out once, so all the blocks of this call are placed with the same texts.
    const TMatrizBloques::Nombres textos{Traducir("Identificador"), EstudioActual().NombreNoUsado("ITEM")};
    for (std::size_t desde = 0; desde < nombres.size(); desde += factor)
        Matriz.ColocarBloque(nombres, desde, desde + factor - 1, Horizontal, textos);
    return true;
}

EscritorParametros TCopRegVar::Escritor() const {
    EscritorParametros e(kCabeceraCopRegVar);
    e.Linea(Factor > 0 ? std::to_string(Factor) : "0");
    e.LineaVacia();
    EscribirCuerpo(e);
    e.LineaVacia();
    return e;
}

void TCopRegVar::EscribirCuerpo(EscritorParametros& e) const {
    e.Linea(std::string(kArchivo) + "\t" + Destino);
    e.Linea(std::string(kTipoIns) + "\t" + (Horizontal ? "1" : "0"));
    e.LineaVacia();
    e.Linea(kVariablesFijas);
    for (const std::string& f : Fijas) e.Linea(f);
    e.LineaVacia();
    e.Linea(kMatriz);
    // Starts at row 1, which is also where DisponerMatriz puts the first row it is given.
    for (int r = 1; r < Matriz.NumFilas(); ++r) {
        std::string linea;
        // Each cell ends in a tab, so even an empty row differs from the blank line that parts
        // sections, and Leer can keep its place.
        for (int c = 0; c < Matriz.NumColumnas(); ++c) linea += Matriz.Celda(c, r) + "\t";
        e.Linea(linea);
    }
    e.LineaVacia();
    e.Linea(kControles);
    std::string filtros;
    for (int c = 0; c < Matriz.NumColumnas(); ++c) filtros += Matriz.Filtro(c) + "\t";
    e.Linea(filtros);
}

bool TCopRegVar::LeerFijas(const std::string& linea) {
    // A line may carry several names parted by tabs. An unknown one is reported and passed over,
    // and the reading goes on.
    for (const std::string& campo : Campos(linea)) {
        const std::string nombre = SinBlancos(campo);
        if (nombre.empty()) continue;
        const int i = IndiceVariable(nombre);
        if (i < 0)
            MostrarMensaje(MensajeSubfichero("No se encuentra la variable %s", {nombre}), Titulo());
        else
            Anadir(Fijas, VariablePorIndice(i)->Objeto->Nombre());
    }
    return true;
}

bool TCopRegVar::Leer(LectorParametros& l) {
    const std::string noContiene =
        MensajeNoContiene(l.Fichero(), Traducir("información de copiar variables y/o registros"));
    if (!l.LeerCabeceraQueEmpiezaPor(kCabeceraCopRegVar, noContiene, Titulo())) {
        Matriz.RecalcularLimites();
        return false;
    }
    // Reached only with the right header, so a text of another kind does not wipe the current
    // choice.
    Restablecer();
    Factor = 0;
    std::string linea;
    // A text without the factor line (the RLQ sub-file's) goes on with its first key.
    bool pendiente = false;
    if (l.LeerLineaNoVacia(linea)) {
        int factor = 0;
        // Zero and negative numbers mean no grouping, and large ones are cut: 12000 becomes 9999.
        if (LeerEnteroDeLinea(linea, factor))
            Factor = factor >= 1 ? std::min(factor, kMaxFactor) : 0;
        else
            pendiente = true;
    }
    enum class Seccion { Ninguna, Fijas, Matriz, Controles } seccion = Seccion::Ninguna;
    std::vector<std::vector<std::string>> filas;
    std::vector<std::string> filtros;
    // Hands over the line already read as a possible factor once, then clears the flag so that
    // each later round reads a new line.
    while (std::exchange(pendiente, false) || l.LeerLinea(linea)) {
        linea = SinFinDeLinea(linea);
        const std::string recortada = SinBlancos(linea);
        // A row of empty cells (or of empty filters) still stands for its row.
        const bool celdas = seccion == Seccion::Matriz || seccion == Seccion::Controles;
        if (recortada.empty() && (!celdas || linea.find('\t') == std::string::npos)) continue;
        if (seccion == Seccion::Fijas || seccion == Seccion::Matriz) {
            // Inside the fixed variables either of the two later headings ends the section; inside
            // the matrix only that of the filters does.
            const bool titulo = recortada.find(kControles) != std::string::npos ||
                                (seccion == Seccion::Fijas && recortada.find(kMatriz) != std::string::npos);
            if (!titulo) {
                if (seccion == Seccion::Fijas) LeerFijas(linea);
                if (seccion == Seccion::Matriz) filas.push_back(Campos(linea));
                continue;
            }
            // There is no continue here: this same line is a heading and must reach the key tests
            // below, which open its section.
            seccion = Seccion::Ninguna;
        }
        if (seccion == Seccion::Controles) {
            // The filters of all the columns stand on one line, so the section closes right after
            // it.
            filtros = Campos(linea);
            seccion = Seccion::Ninguna;
            continue;
        }
        const bool clave = recortada.starts_with(kArchivo) || recortada.starts_with(kTipoIns);
        // The key and its value stand apart by a tab; a value run into its key
        // (a hand-edited line) would lose the start of its first character.
        if (clave && recortada.size() >= kLargoClave && recortada[kLargoClave - 1] != '\t') {
            MostrarError(MensajeLineaIncorrecta(l.Fichero(), l.NumeroLinea()), Titulo());
            return false;
        }
        if (recortada.starts_with(kArchivo)) {
            // The value starts after the seven letters of the key and the tab, at index 8; a bare
            // key gives an empty Destino.
            Destino = recortada.size() > kLargoClave ? SinBlancos(recortada.substr(kLargoClave)) : std::string();
        } else if (recortada.starts_with(kTipoIns)) {
            int tipo = 0;
            // Whatever is not a readable 1, a missing value included, means the vertical layout.
            Horizontal = recortada.size() > kLargoClave && LeerEnteroDeLinea(recortada.substr(kLargoClave), tipo) &&
                         tipo == 1;
        } else if (recortada.starts_with(kVariablesFijas)) {
            seccion = Seccion::Fijas;
        } else if (recortada.starts_with(kMatriz)) {
            seccion = Seccion::Matriz;
        } else if (recortada.starts_with(kControles)) {
            seccion = Seccion::Controles;
        }
    }
    // Laid out after the loop, because the size of the matrix depends on all the rows read.
    DisponerMatriz(filas, filtros);
    return true;
}

void TCopRegVar::DisponerMatriz(const std::vector<std::vector<std::string>>& filas,
                                const std::vector<std::string>& filtros) {
    Matriz.Reiniciar();
    int columnas = TMatrizBloques::kColumnasIniciales;
    // The widest row sets the number of columns, which does not fall below the initial one.
    for (const auto& fila : filas) columnas = std::max(columnas, static_cast<int>(fila.size()));
    const int numFilas = static_cast<int>(filas.size()) > TMatrizBloques::kFilasIniciales
                             ? static_cast<int>(filas.size()) + 1
                             : TMatrizBloques::kFilasIniciales;
    Matriz.Redimensionar(columnas, numFilas);
    // Filters past the last column are dropped.
    for (std::size_t c = 0; c < filtros.size() && static_cast<int>(c) < columnas; ++c)
        Matriz.PonerFiltro(static_cast<int>(c), filtros[c]);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (std::size_t c = 0; c < filas[i].size(); ++c) {
            // Block headers and variable names are trimmed, as they serve as texts and names in
            // the target; the other cells keep their text as read.
            const bool recortar = i == 0 || c == 0;
            Matriz.PonerCelda(static_cast<int>(c), static_cast<int>(i) + 1,
                              recortar ? SinBlancos(filas[i][c]) : filas[i][c]);
            // One cell that is not blank is enough to mark its column; column 0, the names, is
            // left out.
            if (c >= 1 && !SinBlancos(filas[i][c]).empty()) Matriz.PonerMarca(static_cast<int>(c), true);
        }
    Matriz.RecalcularLimites();
}

// Returns the first failed check. Refusals over a matrix cell also move Matriz.X and Matriz.Y to
// it, so this changes the object. Fixed variables are required in matrix mode as well.
std::optional<TRechazoDialogo> TCopRegVar::Validar() {
    const std::string copia = Traducir(kTituloCopia);
    if (Fijas.empty()) return Rechazar(Traducir("Debe seleccionar las variables a copiar"), copia);
    if (SinBlancos(Destino).empty()) return Rechazar(Traducir("Debe definir el nombre del archivo de destino"), copia);
    // Compared with the extension added, the form in which the target is later opened and saved;
    // otherwise the save could write over the study being read.
    if (EsFicheroDelEstudio(ConExtensionEstudio(SinBlancos(Destino)), EstudioActual().NombreFichero))
        return Rechazar(Traducir("El archivo de destino no puede ser el del estudio abierto"), copia);
    if (ModoMatriz() && SinBlancos(Matriz.Celda(0, 1)).empty()) {
        Matriz.X = 0;
        Matriz.Y = 1;
        return Rechazar(Traducir("Debe definir el identificador de los registros"), copia, 0, 1);
    }
    // Row 1 carries the identifier, so names of variables start at row 2; without such rows this
    // loop does not run.
    for (int r = 2; r <= Matriz.UltimaFila(); ++r)
        if (SinBlancos(Matriz.Celda(0, r)).empty()) {
            Matriz.X = 0;
            Matriz.Y = r;
            return Rechazar(Traducir("Nombre de variable incorrecto en fila."),
                            Traducir("Comprobando nombres de variables"), 0, r);
        }
    for (int r = 2; r <= Matriz.UltimaFila(); ++r) {
        TIntegerList indices;
        // Cells that name no variable are skipped, so a row with gaps is judged by the rest, and
        // one with fewer than two variables passes.
        for (int c = 1; c <= Matriz.UltimaColumna(); ++c)
            if (const int i = IndiceVariable(Matriz.Celda(c, r)); i >= 0) indices.Anadir(i);
        int primero = 0;
        int ultimo = 0;
        // MismoTipo gives back in primero and ultimo the two variables that the message names.
        if (indices.Count() > 1 && !EstudioActual().MismoTipo(indices, primero, ultimo))
            return Rechazar(MensajeSubfichero("Los tipos de las variables %s y %s no coinciden.",
                                              {EstudioActual().NombreVariable(primero),
                                               EstudioActual().NombreVariable(ultimo)}),
                            Traducir("Comprobando formato de variables"));
    }
    return std::nullopt;
}

// The first known variable from the left decides the type and codes of the whole row; with -1
// CrearPlantilla makes the row alphanumeric.
int TCopRegVar::VariableFuenteDeFila(int fila) const {
    for (int c = 1; c <= Matriz.UltimaColumna(); ++c)
        if (const int i = IndiceVariable(Matriz.Celda(c, fila)); i >= 0) return i;
    return -1;
}

bool TCopRegVar::CrearPlantilla() {
    // Gets one variable per matrix row and no records. The variable at position t belongs to row
    // filasPlantilla_[t], a pairing that the later steps rely on, so both are renewed together.
    plantilla_ = std::make_unique<TEstudi>();
    filasPlantilla_.clear();
    if (Fijas.empty() && Matriz.UltimaColumna() == 0 && Matriz.UltimaFila() == 0) return false;
    for (int r = 2; r <= Matriz.UltimaFila(); ++r) {
        const int fuente = VariableFuenteDeFila(r);
        const TVariable* origen = fuente >= 0 ? VariablePorIndice(fuente)->Objeto.get() : nullptr;
        const int indice = plantilla_->CrearVariable(SinBlancos(Matriz.Celda(0, r)),
                                                     origen ? TipoDeFila(*origen) : kTipoAlfanumerico);
        TVariable* v = plantilla_->Variable(indice);
        if (!v) return false;
        // The name may have been changed on creation. The cell takes the final one, because the
        // format check and the copy look the target variable up by the cell's text.
        if (v->Nombre() != Matriz.Celda(0, r)) Matriz.PonerCelda(0, r, v->Nombre());
        if (origen) {
            for (int c = 0; c < origen->NumCodigos(); ++c) v->AnadirCodigo(origen->EtiquetaCodigo(c), origen->DefinicionCodigo(c));
            // Numeric values of codes are carried over for type 1 only, and codes without one are
            // left without.
            if (v->TipoVisual() == 1)
                for (int c = 0; c < origen->NumCodigos(); ++c)
                    if (const std::string valor = ValorNumericoCodigo(EstudioActual(), fuente, c); !valor.empty())
                        FijarValorNumericoCodigo(*plantilla_, indice, c, valor);
        }
        filasPlantilla_.push_back(r);
    }
    return true;
}

bool TCopRegVar::Trabajar() {
    resumen_.clear();
    // The chain stops at the first step that fails, so the file is written only after all the
    // others have succeeded.
    const bool hecho = CrearPlantilla() && GenerarDestino() && Completar() && [this] {
        if (GuardarEstudio(*destino_, ConExtensionEstudio(SinBlancos(Destino)), true)) return true;
        MostrarError(Traducir("Error al guardar el estudio"), Traducir("Guardar estudio..."));
        return false;
    }();
    // Runs after success and failure alike: the steps above created and perhaps opened other
    // studies, and the open one must be active again before those are released.
    ActivarEstudio(&EstudioActual());
    destino_.reset();
    plantilla_.reset();
    // The notes on how formulas were copied are shown only once the file has been saved.
    if (hecho && !resumen_.empty()) {
        std::string texto;
        for (const std::string& linea : resumen_) texto += (texto.empty() ? "" : "\r") + linea;
        MostrarMensaje(texto, Titulo());
    }
    return hecho;
}

bool TCopRegVar::GenerarDestino() {
    destino_ = std::make_unique<TEstudi>();
    resumen_.clear();
    const std::string fichero = ConExtensionEstudio(SinBlancos(Destino));
    std::error_code error;
    // This form of exists does not throw; a path that cannot be queried gives false and is handled
    // as a new file.
    if (std::filesystem::exists(fichero, error)) {
        const bool leido = AbrirFichero(*destino_, fichero, true, false);
        // Placed before the test of the result, so the open study is active again after a failed
        // opening too.
        ActivarEstudio(&EstudioActual());
        if (!leido) {
            MostrarError(MensajeSubfichero("No se puede abrir el estudio %s", {fichero}), Traducir("Abrir estudio"));
            return false;
        }
        if (!ComprobarFormato()) {
            MostrarMensaje(MensajeSubfichero("El fichero %s no tiene el formato adecuado", {fichero}), Traducir(kTituloCopia));
            return false;
        }
        // The variables already in the file are kept as they are; the records are added to it.
        return CopiarRegistros();
    }
    return CrearVariablesNuevas() && CopiarRegistros();
}

// Creates the variables in the order of Fijas, passing over names not in the study. ComprobarFijas
// and CopiarRegistros count positions with the same rule, so a change to what is skipped must be
// made in all three.
bool TCopRegVar::CrearFijasNuevas() {
    const TEstudi& origen = EstudioActual();
    for (const std::string& nombre : Fijas) {
        const int i = IndiceVariable(nombre);
        if (i < 0) continue;
        // The whole list goes in, as the choice between formula and values is made against the
        // variables being copied along.
        const CopiaFormula forma = FormaCopiaFormula(origen, i, Fijas);
        if (CopiarVariableSubfichero(origen, i, *destino_, forma) < 0) return false;
        if (forma == CopiaFormula::Formula)
            resumen_.push_back(MensajeSubfichero("La variable %s se copia con su fórmula", {nombre}));
        if (forma == CopiaFormula::Valores)
            resumen_.push_back(MensajeSubfichero("La variable %s se copia con sus valores", {nombre}));
    }
    return true;
}

bool TCopRegVar::CrearVariablesNuevas() {
    if (!CrearFijasNuevas()) return false;
    if (!ModoMatriz()) return true;
    const auto nombreCorrecto = [this](const std::string& nombre) {
        if (NombreVariableCorrecto(nombre)) return true;
        MostrarError(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
        return false;
    };
    const std::string identificador = SinBlancos(Matriz.Celda(0, 1));
    if (!nombreCorrecto(identificador)) return false;
    // Must be created right after the fixed variables: CopiarRegistros writes the block headers at
    // that position and ComprobarPlantilla expects it there.
    if (destino_->CrearVariable(identificador, kTipoAlfanumerico) < 0) return false;
    for (int t = 0; t < NumPlantilla(); ++t) {
        const int r = filasPlantilla_[static_cast<std::size_t>(t)];
        const std::string nombre = Matriz.Celda(0, r);
        if (!nombreCorrecto(nombre)) return false;
        const TVariable* molde = plantilla_->Variable(t);
        const int indice = destino_->CrearVariable(nombre, molde->TipoVisual());
        TVariable* v = destino_->Variable(indice);
        if (!v) return false;
        // Text and alias come from the first block's variable alone, while type and codes come
        // from the template; if that cell names no variable, both stay as created.
        if (const int primera = IndiceVariable(Matriz.Celda(1, r)); primera >= 0) {
            v->SetTexto(VariablePorIndice(primera)->Objeto->Texto());
            v->Alias = VariablePorIndice(primera)->Objeto->Alias;
        }
        for (int c = 0; c < molde->NumCodigos(); ++c) v->AnadirCodigo(molde->EtiquetaCodigo(c), molde->DefinicionCodigo(c));
        if (molde->TieneValoresNumericos())
            for (int c = 0; c < molde->NumCodigos(); ++c)
                if (const std::string valor = ValorNumericoCodigo(*plantilla_, t, c); !valor.empty())
                    FijarValorNumericoCodigo(*destino_, indice, c, valor);
    }
    return true;
}

// Raises paso once for each variable checked; ComprobarPlantilla then takes it as the position of
// the identifier.
bool TCopRegVar::ComprobarFijas(int& paso) {
    const TEstudi& origen = EstudioActual();
    int posicion = 0;
    for (const std::string& nombre : Fijas) {
        const int i = IndiceVariable(nombre);
        if (i < 0) continue;
        const TVariable* fuente = origen.Variable(i);
        // Taken by position, not by name, so an existing file may name its fixed variables
        // differently as long as order, type and lengths agree.
        const TVariable* v = destino_->Variable(posicion++);
        const char* fallo = nullptr;
        // The expected type is worked out from the same copy form that a new file would get, so a
        // file made by this dialog fits a later copy with the same choice.
        if (v->TipoVisual() != TipoCopia(origen, i, FormaCopiaFormula(origen, i, Fijas)))
            fallo = "El tipo de la variable %s no es correcto";
        else if (v->Longitud != fuente->Longitud)
            fallo = "La primera longitud de la variable %s no es correcta";
        else if (v->Decimales() != fuente->Decimales())
            fallo = "La segunda longitud de la variable %s no es correcta";
        if (fallo) {
            // The progress bar is closed before the message comes up; each failing exit has to do
            // so itself.
            TformBarPro::Terminar();
            MostrarError(MensajeSubfichero(fallo, {fuente->Nombre()}), Traducir(kTituloFormato));
            return false;
        }
        TformBarPro::Avanzar();
        ++paso;
    }
    return true;
}

bool TCopRegVar::ComprobarPlantilla(int& paso) {
    // With three fixed variables passed, positions 0 to 2 are used up and the identifier is at 3.
    const int fijas = paso;
    const TVariable* id = destino_->Variable(fijas);
    const char* fallo = nullptr;
    if (id->TipoVisual() != kTipoAlfanumerico)
        fallo = "El tipo de la variable de identificación no es correcto";
    else if (id->Longitud < kLongitudIdentificador)
        fallo = "La longitud de la variable de identificación debe ser al menos de 32";
    else if (id->Nombre() != SinBlancos(Matriz.Celda(0, 1)))
        fallo = "El nombre de la variable de identificación no coincide con el del fichero";
    if (fallo) {
        TformBarPro::Terminar();
        MostrarError(Traducir(fallo), Traducir(kTituloFormato));
        return false;
    }
    TformBarPro::Avanzar();
    for (int t = 0; t < NumPlantilla(); ++t) {
        const std::string nombre = Matriz.Celda(0, filasPlantilla_[static_cast<std::size_t>(t)]);
        const TVariable* molde = plantilla_->Variable(t);
        // Matrix variables are found by name, so their order in the file is free. Their lengths
        // must match exactly, whereas the identifier may be longer than its minimum.
        const TVariable* v = destino_->Variable(destino_->IndiceVariable(nombre));
        const char* falloFila = nullptr;
        if (!v)
            falloFila = "La variable destino %s no existe en el fichero";
        else if (v->TipoVisual() != molde->TipoVisual())
            falloFila = "El tipo de la variable %s no es correcto";
        else if (v->Longitud != molde->Longitud)
            falloFila = "La primera longitud de la variable %s no es correcta";
        else if (v->Decimales() != molde->Decimales())
            falloFila = "La segunda longitud de la variable %s no es correcta";
        if (falloFila) {
            TformBarPro::Terminar();
            MostrarError(MensajeSubfichero(falloFila, {nombre}), Traducir(kTituloFormato));
            return false;
        }
        TformBarPro::Avanzar();
    }
    return true;
}

bool TCopRegVar::ComprobarFormato() {
    int fijas = 0;
    for (const std::string& nombre : Fijas)
        if (IndiceVariable(nombre) >= 0) ++fijas;
    // Three fixed variables found, two matrix rows and the identifier make 6; names missing from
    // the study do not count, as they are not copied.
    const int total = fijas + NumPlantilla() + (ModoMatriz() ? 1 : 0);
    TformBarPro::Iniciar(Traducir(kTituloFormato), total);
    // Checked before the rest, because the two checks that follow take variables by position and
    // count on them being there.
    if (destino_->NumVariables() != total) {
        TformBarPro::Terminar();
        MostrarError(Traducir("El número de variables no es el correcto"), Traducir(kTituloFormato));
        return false;
    }
    int paso = 0;
    // The helpers have already closed the progress bar when they return false.
    if (!ComprobarFijas(paso)) return false;
    if (ModoMatriz() && !ComprobarPlantilla(paso)) return false;
    TformBarPro::Terminar();
    return true;
}

bool TCopRegVar::CopiarRegistros() {
    const TEstudi& origen = EstudioActual();
    // The fixed variables' sources and their target positions, found by place.
    std::vector<int> fuentesFijas;
    std::vector<int> destinosFijas;
    for (const std::string& nombre : Fijas)
        if (const int i = IndiceVariable(nombre); i >= 0) {
            // Positions run from 0 without gaps over the names found, as in CrearFijasNuevas.
            destinosFijas.push_back(static_cast<int>(fuentesFijas.size()));
            fuentesFijas.push_back(i);
        }
    // Gathers every variable the pass will read, block cells included, so that expressions among
    // them are cached.
    std::vector<int> leidas = fuentesFijas;
    const int bloques = ModoMatriz() ? Matriz.UltimaColumna() : 0;
    for (int c = 1; c <= bloques; ++c)
        for (int r = 2; r <= Matriz.UltimaFila(); ++r) leidas.push_back(IndiceVariable(Matriz.Celda(c, r)));
    // Has to be a named object that lives to the end of the method, as its destructor ends the
    // caching that the column copies use.
    const ExpresionesCalculadas calculadas(leidas);

    const std::vector<int> seleccionados = RegistrosSeleccionados();
    std::vector<int> registros;
    std::vector<int> bloqueDe;
    if (!ModoMatriz()) {
        registros = seleccionados;
    } else {
        std::vector<std::vector<std::uint8_t>> cumple(static_cast<std::size_t>(bloques));
        std::vector<bool> filtra(static_cast<std::size_t>(bloques), false);
        std::size_t total = 0;
        for (int c = 1; c <= bloques; ++c) {
            const auto k = static_cast<std::size_t>(c - 1);
            const std::string filtro = SinBlancos(Matriz.Filtro(c));
            // A block without a filter, or whose filter call returns false, takes all the selected
            // records.
            filtra[k] = FiltraBloques() && !filtro.empty() && RegistrosQueCumplen(EstudioActual(), filtro, cumple[k]);
            for (const int r : seleccionados)
                if (!filtra[k] || cumple[k][static_cast<std::size_t>(r)] != 0) ++total;
        }
        registros.reserve(total);
        bloqueDe.reserve(total);
        // Records outside, blocks inside, so the rows of one record stay together: records 4 and 7
        // with two unfiltered blocks give 4, 4, 7, 7 and blocks 0, 1, 0, 1.
        for (const int r : seleccionados)
            for (std::size_t k = 0; k < static_cast<std::size_t>(bloques); ++k)
                if (!filtra[k] || cumple[k][static_cast<std::size_t>(r)] != 0) {
                    registros.push_back(r);
                    bloqueDe.push_back(static_cast<int>(k));
                }
    }
    // Having no records to copy counts as success, so the target is still saved with its
    // variables.
    if (registros.empty()) return true;
    const int desde = destino_->AnadirRegistros(static_cast<int>(registros.size()));
    if (desde < 0) return true;
    for (std::size_t j = 0; j < fuentesFijas.size(); ++j)
        CopiarColumna(origen, {.fuentes = {fuentesFijas[j]}, .registros = &registros}, *destino_, destinosFijas[j],
                      desde);
    if (!ModoMatriz()) return true;
    const int identificador = static_cast<int>(fuentesFijas.size());
    std::vector<std::string> cabeceras(registros.size());
    // bloqueDe counts blocks from 0, but matrix columns start at 1 after the names, hence the plus
    // one.
    for (std::size_t k = 0; k < registros.size(); ++k) cabeceras[k] = Matriz.Celda(bloqueDe[k] + 1, 1);
    destino_->EscribirTextos(identificador, desde, cabeceras);
    for (int t = 0; t < NumPlantilla(); ++t) {
        const int r = filasPlantilla_[static_cast<std::size_t>(t)];
        // Looked up by name, since an existing file may hold the matrix variables in another
        // order.
        const int variable = destino_->IndiceVariable(Matriz.Celda(0, r));
        TOrigenColumna columna{.fuentes = {}, .bloques = &bloqueDe, .registros = &registros};
        // A cell without a variable still adds its -1, so that place k in fuentes remains block k,
        // as bloqueDe expects.
        for (int c = 1; c <= bloques; ++c) columna.fuentes.push_back(IndiceVariable(Matriz.Celda(c, r)));
        CopiarColumna(origen, columna, *destino_, variable, desde);
    }
    return true;
}
