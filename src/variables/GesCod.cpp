/*
 * Edits a variable's codes on a working copy and writes them to the listed variables on
 * acceptance. Cells, pastes and row commands change copia_, while the row being typed lives apart
 * in nueva_ until it has a label and a definition. ValidarCodigos looks at both and is the gate
 * for Guardar, when that row is completed, and for Aceptar. Pasted codes are not checked on
 * arrival, only at the next of those points. Comparing copia_ with inicial_, and nueva_ with a
 * blank code, tells whether anything changed.
 */
#include "variables/GesCod.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/RejillaDefinicion.h"

namespace {

constexpr const char* kNombreVacio = "El nombre del código no puede estar vacío";
constexpr const char* kDefinicionIncorrecta = "Definición de código incorrecta";
constexpr const char* kValorIncorrecto = "Valor de Marca de Clase incorrecto";
constexpr const char* kColumnasDeMas =
    "El número de columnas en el portapapeles excede el número de columnas de la rejilla,\rpor lo que será recortado.";
constexpr const char* kTituloPegar = "Pegar";
constexpr const char* kBorrarCodigos = "Se van a borrar los códigos¿ Desea continuar ?";
constexpr const char* kTituloBorrar = "Borrar";
constexpr const char* kSalirModificados = "Se han modificado algunos códigos\r¿Desea salir de todos modos?";
constexpr const char* kTituloSalir = "Códigos";
constexpr int kMaxRangosPropuesta = 2048;

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

bool EsNumero(const std::string& texto) {
    double v = 0;
    return numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, v);
}

// The lines of a pasted text; a last line without its end counts too.
std::vector<std::string> LineasPegadas(std::string texto) {
    if (!texto.empty() && texto.back() != '\r' && texto.back() != '\n') texto += "\r\n";
    return PartirLineas(texto);
}

// The third field is read only when conValor is set; otherwise valor stays empty whatever the line
// holds.
TCodigoEditado CodigoDeLinea(const std::string& linea, bool conValor) {
    TCodigoEditado c;
    c.etiqueta = CampoDeCadena(linea, "\t", 0);
    c.definicion = CampoDeCadena(linea, "\t", 1);
    if (conValor) c.valor = CampoDeCadena(linea, "\t", 2);
    if (!c.etiqueta.empty()) c.etiqueta = EtiquetaConSaltos(c.etiqueta);
    return c;
}

// Exactly one blank counts as empty; two blanks are taken as a label.
bool EtiquetaVacia(const std::string& etiqueta) { return etiqueta.empty() || etiqueta == " "; }

}  // namespace

TGesCod::TGesCod(std::vector<int> lista) : lista_(std::move(lista)) {
    if (const TVariable* v = Referencia()) copia_ = TCodigosEditados(*v);
    inicial_ = copia_;
}

// Looked up again on each call instead of being stored. Null when the list is empty or the study
// has no variable at the first index.
TVariable* TGesCod::Referencia() const {
    return lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
}

// With 3 codes, rows 1 to 3 give the codes, row 4 gives nueva_ and the rest null, which callers
// must test unless they keep within 1 to UltimaFila.
const TCodigoEditado* TGesCod::FilaLeida(int fila) const {
    if (fila >= 1 && fila <= NumCodigos()) return &copia_.Codigos[static_cast<std::size_t>(fila - 1)];
    return fila == UltimaFila() ? &nueva_ : nullptr;
}

// Unlike FilaLeida, a row out of range gives nueva_ here, so the caller must check the range first
// or it would write into the row being typed.
TCodigoEditado& TGesCod::Fila(int fila) {
    return fila >= 1 && fila <= NumCodigos() ? copia_.Codigos[static_cast<std::size_t>(fila - 1)] : nueva_;
}

std::string TGesCod::Celda(int columna, int fila) const {
    if (fila == 0) {
        static const char* const titulos[] = {"", "Nombre/Etiqueta", "Valor", "Peso"};
        return columna >= 0 && columna < Columnas() ? titulos[columna] : std::string();
    }
    const TCodigoEditado* c = FilaLeida(fila);
    if (!c) return {};
    switch (columna) {
    case 0:
        // The number of a code that is not visible carries an asterisk, as in "3*".
        return fila == UltimaFila() ? std::string() : numfmt::IntToStr(fila) + (c->visible ? "" : "*");
    case kColEtiqueta:
        return c->etiqueta;
    case kColDefinicion:
        return c->definicion;
    case kColValor:
        return Categorica() ? c->valor : std::string();
    default:
        return {};
    }
}

CeldasRejilla TGesCod::Celdas() const {
    CeldasRejilla celdas(Columnas(), Filas());
    for (int f = 0; f < Filas(); ++f)
        for (int c = 0; c < Columnas(); ++c) celdas.PonerCelda(c, f, Celda(c, f));
    return celdas;
}

std::string TGesCod::TextoEditor(int columna, int fila) const {
    const std::string texto = Celda(columna, fila);
    const int tipo = copia_.TipoDato();
    if (columna != kColDefinicion || fila != UltimaFila() || !texto.empty() || (tipo != 1 && tipo != 2)) return texto;
    double mayor = 0;
    // Definitions that cannot be read as whole-number ranges are skipped. If the largest bound
    // found is 6 the proposal is 7; with no codes, or only negative bounds, it is 1.
    for (const TCodigoEditado& c : copia_.Codigos) {
        std::vector<double> limites;
        int posicion = 1;
        // Goes in as the maximum and comes back as the number of ranges read, two bounds each, so
        // it has to be set again for each code.
        int cuenta = kMaxRangosPropuesta;
        if (!TEvaluador::LeerListaRangosEnteros(c.definicion, posicion, limites, cuenta)) continue;
        for (int k = 0; k < 2 * cuenta; ++k)
            if (EsValorValido(limites[static_cast<std::size_t>(k)])) mayor = std::max(mayor, limites[static_cast<std::size_t>(k)]);
    }
    return numfmt::IntToStr(static_cast<std::int64_t>(mayor) + 1);
}

bool TGesCod::FilaCompletaNueva() const {
    return !Recortado(nueva_.etiqueta).empty() && !Recortado(nueva_.definicion).empty();
}

// The text is stored before any check, so after a failure it stays in the row for the user to
// correct. A cell outside the editable range is ignored and reported as success.
bool TGesCod::Guardar(int columna, int fila, const std::string& texto) {
    if (fila < 1 || fila > UltimaFila() || columna < kColEtiqueta || columna >= Columnas()) return true;
    TCodigoEditado& c = Fila(fila);
    const std::string valor = CortarTexto(texto, Limite(columna));
    (columna == kColEtiqueta ? c.etiqueta : columna == kColDefinicion ? c.definicion : c.valor) = valor;
    // Editing an existing code ends here, without validation. The new row goes on once label and
    // definition are both filled, in whichever order they were typed.
    if (fila != UltimaFila() || !FilaCompletaNueva()) return true;
    if (!ValidarCodigos()) return false;
    nueva_.etiqueta = EtiquetaConSaltos(nueva_.etiqueta);
    // The row number stays good for the code just added: with 3 codes, row 4 becomes the fourth
    // code and row 5 the blank one, so its value can still be typed at row 4.
    copia_.Codigos.push_back(nueva_);
    nueva_ = TCodigoEditado();
    return true;
}

// Stops at the first bad row, testing trimmed copies and leaving the stored text alone. A row with
// neither label nor definition passes, even if it holds a value. fallo_ is not cleared on success,
// so it means something only after a false result.
bool TGesCod::ValidarCodigos() {
    for (int f = 1; f <= UltimaFila(); ++f) {
        const TCodigoEditado& c = *FilaLeida(f);
        const std::string etiqueta = Recortado(c.etiqueta);
        const std::string definicion = Recortado(c.definicion);
        const std::string valor = Recortado(c.valor);
        const char* mensaje = nullptr;
        int columna = 0;
        if (!definicion.empty() && etiqueta.empty()) {
            mensaje = kNombreVacio;
            columna = kColEtiqueta;
        } else if (!etiqueta.empty() && (definicion.empty() || !DefinicionValida(copia_.TipoDato(), definicion))) {
            mensaje = kDefinicionIncorrecta;
            columna = kColDefinicion;
        } else if ((!etiqueta.empty() || !definicion.empty()) && !valor.empty() && !EsNumero(valor)) {
            mensaje = kValorIncorrecto;
            columna = kColValor;
        }
        if (!mensaje) continue;
        MostrarError(mensaje, kTitulo);
        fallo_ = {columna, f};
        return false;
    }
    return true;
}

std::string TGesCod::Copiar(int arriba, int abajo) const {
    std::string texto;
    for (int f = std::max(arriba, 1); f <= std::min(abajo, UltimaFila()); ++f) {
        const TCodigoEditado& c = *FilaLeida(f);
        texto += c.etiqueta + "\t" + c.definicion + "\t" + c.valor + "\t\r\n";
    }
    return texto;
}

void TGesCod::InsertarLineas(const std::vector<std::string>& lineas, int arriba, int abajo, bool especial) {
    // Leaves before the erase below, so pasting nothing does not remove the selected block.
    if (lineas.empty()) return;
    // Only the first line is counted, and the paste goes on after the message.
    if (ContarCamposTab(lineas.front()) > 3) MostrarError(kColumnasDeMas, kTituloPegar);
    // With 5 codes, two lines over rows 2 to 4 erase three codes and leave 4. At the blank row 6,
    // abajo becomes 5 and arriba stays 6, so nothing is erased and the lines go to the end.
    abajo = std::min(abajo, NumCodigos());
    arriba = std::clamp(arriba, 1, UltimaFila());
    if (abajo > arriba)
        copia_.Codigos.erase(copia_.Codigos.begin() + (arriba - 1), copia_.Codigos.begin() + abajo);
    std::vector<TCodigoEditado> nuevos;
    for (const std::string& linea : lineas) {
        TCodigoEditado c = CodigoDeLinea(linea, Categorica());
        if (!especial) {
            nuevos.push_back(std::move(c));
        } else if (!EtiquetaVacia(c.etiqueta)) {
            nuevos.push_back(std::move(c));
        } else if (!nuevos.empty()) {
            // Such a line only adds a break to the label before it; its definition and value are
            // dropped. Lines like this ahead of the first label are dropped entirely.
            nuevos.back().etiqueta += "<BR>";
        }
    }
    copia_.Codigos.insert(copia_.Codigos.begin() + (arriba - 1), nuevos.begin(), nuevos.end());
}

void TGesCod::Pegar(const std::string& texto, int arriba, int abajo) {
    InsertarLineas(LineasPegadas(texto), arriba, abajo, false);
}

void TGesCod::PegarEspecial(const std::string& texto, int arriba, int abajo) {
    InsertarLineas(LineasPegadas(texto), arriba, abajo, true);
}

// False only when the user declines. A single row is a valid range here, unlike in InsertarLineas,
// where it marks the insertion point. The row being typed is cleared whichever rows were selected.
bool TGesCod::Eliminar(int arriba, int abajo) {
    if (Preguntar(kBorrarCodigos, kTituloBorrar) != kRespuestaSi) return false;
    abajo = std::min(abajo, NumCodigos());
    arriba = std::max(arriba, 1);
    if (abajo >= arriba)
        copia_.Codigos.erase(copia_.Codigos.begin() + (arriba - 1), copia_.Codigos.begin() + abajo);
    nueva_ = TCodigoEditado();
    return true;
}

// Turns grid rows into code indices. Dropping on the blank row means the last place: with 5 codes,
// 2 to 6 calls MoverCodigo(1, 4).
void TGesCod::MoverFila(int desde, int hasta) { copia_.MoverCodigo(desde - 1, std::min(hasta, NumCodigos()) - 1); }

bool TGesCod::Aceptar() {
    if (!ValidarCodigos()) return false;
    // Must be read before the steps below: they empty nueva_ and trim the copy, which would hide a
    // real change or show a false one.
    const bool cambiado = Cambiado();
    // The new row can still be complete here if Guardar rejected it earlier and the cause has
    // since been corrected.
    if (FilaCompletaNueva()) copia_.Codigos.push_back(nueva_);
    nueva_ = TCodigoEditado();
    std::vector<TCodigoEditado> codigos;
    for (TCodigoEditado c : copia_.Codigos) {
        c.etiqueta = Recortado(c.etiqueta);
        c.definicion = Recortado(c.definicion);
        c.valor = Recortado(c.valor);
        // After ValidarCodigos a missing label implies a missing definition and the reverse, so
        // only rows lacking both are dropped.
        if (c.etiqueta.empty() || c.definicion.empty()) continue;
        c.etiqueta = EtiquetaConSaltos(c.etiqueta);
        codigos.push_back(std::move(c));
    }
    copia_.Codigos = std::move(codigos);
    TEstudi& e = EstudioActual();
    copia_.Escribir(e, lista_);
    // The copy is written in any case, but the study is marked only when the user changed
    // something.
    if (cambiado) e.Modificado = true;
    // Makes the written state the new starting point, so a later Cancelar does not ask.
    inicial_ = copia_;
    return true;
}

bool TGesCod::Cancelar() {
    return !Cambiado() || Preguntar(kSalirModificados, kTituloSalir) == kRespuestaSi;
}
