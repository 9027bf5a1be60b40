/*
 * Computes a weight for each active record so that the observed counts match theoretical ones.
 * Actualizar builds the quota rows in filas_ and has Frecuencias count the records into them;
 * Teoricas holds the target text of each row at the same position. With Cruzadas a row is a
 * combination of codes and the weight is target divided by count; otherwise each variable has its
 * own block of rows and TIteracionEquilibrio does the work. Validar must pass before Trabajar,
 * which creates the destination, writes the weights and last rescales them to the calculation
 * base. Rows, numCodigos_ and the classifiers all follow the order of Variables.
 */
#include "transform/Equil.h"

#include <algorithm>
#include <array>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kVariables = "Variables";
constexpr const char* kTipo = "Tipo";
constexpr const char* kCombinacion = "Combinación";
constexpr const char* kIteracion = "Iteración";
constexpr const char* kVariableDestino = "Variable destino";
constexpr const char* kIteraciones = "Iteraciones";
constexpr const char* kBaseCalculo = "Base de cálculo";
constexpr const char* kValoresTeoricos = "Valores teóricos";
constexpr const char* kPonderacion = "Ponderación";
// Stands for an empty field in the settings text, since Leer skips blank lines there and would
// otherwise take the next line as the value.
constexpr const char* kVacio = "#";
constexpr const char* kSi = "Si";
constexpr int kTipoNumerico = 3;
constexpr int kTipoNumericoEntero = 4;
constexpr int kAnchoDestino = 8;
// Given to a new destination and also the least that ValidarDestino accepts in an existing one.
constexpr int kDecimalesDestino = 5;
constexpr int kLargoDestino = 20;
constexpr int kMaxParada = 9999;
// Passed to Rechazar with a row number from 1, to point at the theoretical value that failed.
constexpr int kColumnaTeorica = 2;
// A long pass tells the progress display of its records this many at a time.
constexpr std::size_t kRegistrosPorAviso = 1 << 16;

std::string Titulo() { return Traducir(kTituloEquilibrar); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

char Coma() { return CurrentWorkspace().Regional.decimal; }

bool LeerNumero(const std::string& texto, double& x) { return numfmt::ParseNumber(Recortado(texto), Coma(), x); }

// A refusal whose message was already shown.
TRechazoDialogo Mostrado(std::string mensaje) { return {std::move(mensaje), Titulo()}; }

std::string TextoMaximo() { return Traducir("El máximo de variables a equilibrar es 50"); }

// The weight a record brings to the observed counts; the current record is
// given back at the end.
class PesoObservado {
public:
    // A variable_ of -1 means no weighting: En then returns 1.0 and the current record is neither
    // moved nor restored.
    explicit PesoObservado(bool usar) : variable_(usar ? VariablePonderacion() : -1), actual_(RegistroActual()) {}
    ~PesoObservado() {
        if (variable_ >= 0) FijarRegistroActual(actual_);
    }
    // Not copyable, because each copy would set the current record again when destroyed.
    PesoObservado(const PesoObservado&) = delete;
    PesoObservado& operator=(const PesoObservado&) = delete;
    double En(int registro) const {
        if (variable_ < 0) return 1.0;
        // The weight is read from the current record, so that record has to be moved first; the
        // destructor puts it back.
        FijarRegistroActual(registro);
        const double d = ValorActualRedondeado(variable_);
        // A record without a valid weight counts as 1, not as 0.
        return EsValorValido(d) ? d : 1.0;
    }

private:
    int variable_;
    int actual_;
};

// The first classification of every balanced variable at a record.
class Clasificadores {
public:
    explicit Clasificadores(const std::vector<int>& indices) {
        // Position v here is position v in the index list, and so must match numCodigos_[v] in the
        // callers.
        for (const int i : indices) clasificadores_.push_back(std::make_unique<ClasificadorPorEntradas>(i));
    }
    std::size_t size() const { return clasificadores_.size(); }
    // The code index, or -1 for "+", "&", "-", empty or uncoded.
    int Codigo(std::size_t v, int registro) {
        const std::int32_t e = clasificadores_[v]->Primera(registro);
        // Entries below kClasePrimerCodigo are the special classes; the first real code maps to 0.
        return e >= kClasePrimerCodigo ? e - kClasePrimerCodigo : -1;
    }
    // The combination's row under cross quotas (last variable fastest), or -1.
    std::int64_t Combinacion(int registro, const std::vector<int>& numCodigos) {
        std::int64_t fila = 0;
        for (std::size_t v = 0; v < size(); ++v) {
            const int c = Codigo(v, registro);
            // One variable without a code is enough to leave the whole record out.
            if (c < 0) return -1;
            // Mixed-radix number: with 2 and 3 codes, the pair (1, 2) gives 1 * 3 + 2 = row 5, the
            // last of six. Actualizar must create its rows in this same order.
            fila = fila * numCodigos[v] + c;
        }
        return fila;
    }

private:
    std::vector<std::unique_ptr<ClasificadorPorEntradas>> clasificadores_;
};

int DecimalesDe(int variable) { return Var(variable).Decimales(); }

}  // namespace

const TDescriptorDialogo& DescriptorEquilibrar() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloEquilibrar,
                                      .cabecera = kCabeceraEquilibrar,
                                      .palabra = "mac",
                                      .interprete = true,
                                      .codigo = 1,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::Ocultar, P::PasoMacro, P::Trabajo,
                                                P::Modificado, P::Refrescos, P::Modal, P::Historico, P::Cerrar}};
    return d;
}

std::vector<int> CandidatasEquilibrar() {
    std::vector<int> r;
    // Any type will do as long as the variable has codes.
    for (int i = 0; i < NumVariables(); ++i)
        if (NumCodigos(EstudioActual(), i) > 0) r.push_back(i);
    return r;
}

void AvisarAnulados(int anulados) {
    if (anulados <= 0) return;
    MostrarMensaje(Traducir("Se han anulado") + " " + numfmt::IntToStr(anulados) + " " + Traducir("registros por") + " " +
                       Traducir("Ns/Nc, Guión o no definidos"),
                   Titulo());
}

TEquilibrar::TEquilibrar() : TDialogoMarco(DescriptorEquilibrar()) {
    Restablecer();
    // With this default the rescaled weights are meant to add up to the number of active records.
    // Restablecer does not touch Base, so it is set only here and by Leer or the caller.
    Base = numfmt::IntToStr(NumRegistrosSeleccionados());
}

void TEquilibrar::Restablecer() {
    Variables.clear();
    Cruzadas = true;
    // Picks a name that is free at this moment, so by default Crear makes a new variable.
    Destino = NombreVariableLibre("PESO");
    Teoricas.clear();
    filas_.clear();
    numCodigos_.clear();
    Invalidar();
}

std::string TEquilibrar::TextoReal(double real) { return numfmt::FloatToStr(real, Coma()); }

std::vector<int> TEquilibrar::Indices() const {
    std::vector<int> r;
    // A name not found stays in the list as -1, which keeps positions aligned with Variables;
    // Actualizar refuses such a list.
    for (const std::string& nombre : Variables) r.push_back(IndiceVariable(nombre));
    return r;
}

bool TEquilibrar::Actualizar() {
    // Cleared before any check, so every failed return leaves filas_ empty rather than holding
    // rows of an earlier choice.
    filas_.clear();
    numCodigos_.clear();
    if (Variables.empty()) {
        MostrarError(Traducir("Debe definir variables a equilibrar"), Titulo());
        return false;
    }
    const std::vector<int> indices = Indices();
    std::int64_t combinaciones = 1;
    for (std::size_t v = 0; v < indices.size(); ++v) {
        if (indices[v] < 0) {
            MostrarError(Traducir("No se encuentra la variable") + " " + Variables[v], Titulo());
            return false;
        }
        numCodigos_.push_back(NumCodigos(EstudioActual(), indices[v]));
        // Capped at one above the limit after each product, so many variables with many codes
        // cannot overflow the count while the excess is still detected below.
        combinaciones = std::min<std::int64_t>(combinaciones * numCodigos_.back(), kMaxFilasCruzadas + 1);
    }
    if (Cruzadas && combinaciones > kMaxFilasCruzadas) {
        // Drops the code counts too, so that they do not describe rows that were never built.
        numCodigos_.clear();
        MostrarError(Traducir("Las combinaciones de códigos de las variables superan el máximo de 100000 filas"),
                     Titulo());
        return false;
    }
    if (Cruzadas) {
        // Steps through the combinations with the last variable fastest, matching the row number
        // from Clasificadores::Combinacion. Two variables with codes A, B and X, Y give A;X, A;Y,
        // B;X, B;Y.
        std::vector<int> odometro(indices.size(), 0);
        for (std::int64_t f = 0; f < combinaciones; ++f) {
            std::string etiqueta;
            for (std::size_t v = 0; v < indices.size(); ++v)
                etiqueta += (v ? ";" : "") + TextoCodigo(EstudioActual(), indices[v], odometro[v]);
            filas_.push_back({etiqueta, 0.0});
            // Advances the last position and carries to the left only when it wraps to 0, as an
            // odometer does.
            for (std::size_t v = indices.size(); v-- > 0;) {
                if (++odometro[v] < numCodigos_[v]) break;
                odometro[v] = 0;
            }
        }
    } else {
        // One block of rows per variable, in the order of Variables; Frecuencias, Balanceadas and
        // ValidarTeoricas rely on this layout.
        for (std::size_t v = 0; v < indices.size(); ++v)
            for (int c = 0; c < numCodigos_[v]; ++c) filas_.push_back({TextoCodigo(EstudioActual(), indices[v], c), 0.0});
    }
    // Adds to the rows, so it must run when their counts are still the 0.0 just set.
    Frecuencias(indices);
    // Resizing keeps the texts already entered, by position, and adds empty ones for new rows. At
    // least one entry remains even without rows.
    Teoricas.resize(std::max<std::size_t>(filas_.size(), 1));
    actualizado_ = true;
    return true;
}

// Fills the real count of each row from the active records, weighted if Ponderacion is set. Needs
// filas_ and numCodigos_ as Actualizar leaves them. Records that cannot be classified add nothing.
void TEquilibrar::Frecuencias(const std::vector<int>& indices) {
    Clasificadores clases(indices);
    const PesoObservado peso(Ponderacion);
    const std::vector<int> activos = RegistrosActivos();
    if (Cruzadas) {
        TProgresoTemporizado progreso(Traducir("Calculando frecuencias"), static_cast<int>(activos.size()));
        for (const int r : activos) {
            if (const std::int64_t f = clases.Combinacion(r, numCodigos_); f >= 0)
                filas_[static_cast<std::size_t>(f)].real += peso.En(r);
            progreso.Avanzar();
        }
        return;
    }
    // A variable's rows are its own, so counting one variable after another
    // adds each row's weights in the same order as counting all at once.
    std::vector<double> pesos;
    // Reads each weight once, in the order of activos, so that pesos[k] serves activos[k] for
    // every variable without moving the current record again.
    if (Ponderacion)
        for (const int r : activos) pesos.push_back(peso.En(r));
    // The progress total is records times variables, since each variable makes its own pass: 1000
    // records and 3 variables give 3000 steps.
    TProgresoTemporizado progreso(Traducir("Calculando frecuencias"),
                                  static_cast<int>(activos.size() * clases.size()));
    std::size_t desplazamiento = 0;
    for (std::size_t v = 0; v < clases.size(); ++v) {
        const auto codigos = static_cast<std::size_t>(numCodigos_[v]);
        std::vector<double> suma(codigos, 0.0);
        // Unweighted, a row's sum is its count, exact in any order: four
        // counts a row, taken in turn, keep neighbouring records apart.
        std::vector<std::array<std::int64_t, 4>> cuentas(pesos.empty() ? codigos : 0, std::array<std::int64_t, 4>{});
        // With 150000 records the blocks hold 65536, 65536 and 18928; the last is cut by hasta, so
        // the steps reported add up exactly.
        for (std::size_t desde = 0; desde < activos.size(); desde += kRegistrosPorAviso) {
            const std::size_t hasta = std::min(activos.size(), desde + kRegistrosPorAviso);
            for (std::size_t k = desde; k < hasta; ++k) {
                const int c = clases.Codigo(v, activos[k]);
                if (c < 0) continue;
                // An empty pesos means unweighted here: with weighting on it can only be empty
                // when there are no active records, and then this loop does not run.
                if (pesos.empty()) ++cuentas[static_cast<std::size_t>(c)][k % 4];
                else suma[static_cast<std::size_t>(c)] += pesos[k];
            }
            progreso.Avanzar(static_cast<int>(hasta - desde));
        }
        // Joins the four partial counts of each code. When weighted, cuentas is empty and suma
        // already holds the result.
        for (std::size_t c = 0; c < cuentas.size(); ++c)
            for (const std::int64_t n : cuentas[c]) suma[c] += static_cast<double>(n);
        for (std::size_t c = 0; c < codigos; ++c) filas_[desplazamiento + c].real += suma[c];
        // Moves on to the first row of the next variable.
        desplazamiento += codigos;
    }
}

// Pairs each variable with the first row of its block: code counts of 2, 3 and 4 give offsets 0, 2
// and 5. Needs the numCodigos_ left by Actualizar.
std::vector<VariableEquilibrada> TEquilibrar::Balanceadas() const {
    std::vector<VariableEquilibrada> r;
    int desplazamiento = 0;
    const std::vector<int> indices = Indices();
    for (std::size_t v = 0; v < indices.size() && v < numCodigos_.size(); ++v) {
        r.push_back({indices[v], desplazamiento});
        desplazamiento += numCodigos_[v];
    }
    return r;
}

std::vector<double> TEquilibrar::ValoresTeoricos() const {
    // Rows without a matching text keep 0.
    std::vector<double> t(filas_.size(), 0.0);
    for (std::size_t k = 0; k < t.size() && k < Teoricas.size(); ++k) LeerNumero(Teoricas[k], t[k]);
    return t;
}

double TEquilibrar::SumaTeorica() const {
    const std::vector<double> t = ValoresTeoricos();
    // Without Cruzadas every variable repeats the same total, so only the first block is added: 40
    // + 60 and 50 + 50 give 100, not 200. This relies on the equal sums that ValidarTeoricas
    // demands.
    const std::size_t filas = Cruzadas || numCodigos_.empty() ? t.size() : static_cast<std::size_t>(numCodigos_[0]);
    double s = 0.0;
    for (std::size_t k = 0; k < filas && k < t.size(); ++k) s += t[k];
    return s;
}

int TEquilibrar::ParadaCada() const {
    int n = 1;
    // Text that is not a number gives 1, and the result is held between 1 and 9999, so the
    // iteration never gets a zero or negative step.
    if (!LeerEnteroDeLinea(Iteraciones, n)) n = 1;
    return std::clamp(n, 1, kMaxParada);
}

// An empty result means the text is valid. Zero is accepted; only negative numbers and text that
// is not a number are refused.
std::string ErrorValorTeorico(const std::string& texto) {
    double x = 0.0;
    if (!LeerNumero(texto, x)) return Traducir("Debe introducir un número en el valor teórico");
    return x < 0.0 ? Traducir("Debe introducir un número positivo") : std::string();
}

std::string TextoCopiaTeoricas(const std::vector<std::string>& teoricas) {
    std::string texto;
    // Every value ends in a line break, the last one too; TeoricasPegadas reads this back without
    // an extra piece.
    for (const std::string& t : teoricas) texto += t + "\r\n";
    return texto;
}

// Splits on CR LF, on a lone CR or on a lone LF. A blank line inside the text gives an empty
// piece, so later values keep their row: 10, blank, 20 yields three pieces.
std::vector<std::string> TeoricasPegadas(const std::string& texto) {
    std::vector<std::string> piezas;
    std::string pieza;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            pieza += c;
            continue;
        }
        // Skips the LF of a CR LF pair, which would otherwise count as a second, empty line.
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        piezas.push_back(Recortado(pieza));
        pieza.clear();
    }
    // Text after the last line break counts only if it is not blank, so a final break adds no row.
    if (!Recortado(pieza).empty()) piezas.push_back(Recortado(pieza));
    return piezas;
}

std::optional<TRechazoDialogo> TEquilibrar::ValidarTeoricas() {
    for (std::size_t k = 0; k < filas_.size(); ++k) {
        const int fila = static_cast<int>(k) + 1;
        // Checked before the number test, so a blank cell gets its own message. The first bad row
        // ends the check.
        if (k >= Teoricas.size() || Recortado(Teoricas[k]).empty())
            return Rechazar(Traducir("Debe introducir todos los valores teóricos"), Titulo(), kColumnaTeorica, fila);
        if (std::string error = ErrorValorTeorico(Teoricas[k]); !error.empty())
            return Rechazar(std::move(error), Titulo(), kColumnaTeorica, fila);
    }
    // Crossed rows form a single table, so there are no separate totals to compare.
    if (Cruzadas) return std::nullopt;
    const std::vector<double> t = ValoresTeoricos();
    std::string referencia;
    std::size_t k = 0;
    for (std::size_t v = 0; v < numCodigos_.size(); ++v) {
        double suma = 0.0;
        // k runs on across the variables, because their blocks follow one another in the rows.
        for (int c = 0; c < numCodigos_[v]; ++c) suma += t[k++];
        // Sums agree when they agree at two decimals.
        const std::string texto = numfmt::FormatFixed(suma, 2);
        if (v == 0) referencia = texto;
        // Each block is compared with the first: 40 + 60 against 50 + 50 passes, 40 + 60 against
        // 50 + 45 is refused.
        if (texto != referencia)
            return Rechazar(Traducir("Las frecuencias de los códigos de las") + " " + Traducir("variables deben sumar igual"),
                            Titulo());
    }
    return std::nullopt;
}

std::optional<TRechazoDialogo> TEquilibrar::ValidarDestino() const {
    const int d = IndiceVariable(Recortado(Destino));
    // A name not yet in the study is fine, since Crear will make that variable with the right type
    // and decimals.
    if (d < 0) return std::nullopt;
    const int tipo = TipoVariable(EstudioActual(), d);
    if (tipo != kTipoNumerico && tipo != kTipoNumericoEntero)
        return Rechazar(Traducir("La variable de destino debe ser numérica"), Titulo());
    // Fewer decimals would lose precision in the weights, which are rounded to the decimals of the
    // destination when written.
    if (DecimalesDe(d) < kDecimalesDestino)
        return Rechazar(Traducir("La variable debe tener al menos cinco decimales"), Titulo());
    return std::nullopt;
}

std::optional<TRechazoDialogo> TEquilibrar::Validar() {
    // The outcome is also kept in rechazo_, which is overwritten on every call and is empty after
    // a success.
    rechazo_ = Comprobar();
    return rechazo_;
}

std::optional<TRechazoDialogo> TEquilibrar::Comprobar() {
    if (NumRegistrosSeleccionados() == 0) {
        const std::string m = Traducir("No se puede equilibrar debido a que no quedan") + " " +
                              Traducir("registros de datos activos. Debe aplicar una nueva") + " " +
                              Traducir("selección de datos");
        MostrarMensaje(m, Titulo());
        return Mostrado(m);
    }
    if (Variables.empty()) return Rechazar(Traducir("Debe introducir variables a equilibrar"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesEquilibrar) return Rechazar(TextoMaximo(), Titulo());
    // Builds the rows only if they are not up to date. Actualizar has already shown its own error,
    // so the refusal carries no message.
    if (!actualizado_ && !Actualizar()) return Mostrado({});
    if (auto r = ValidarTeoricas()) return r;
    if (ActivarBase) {
        double base = 0.0;
        // AplicarBaseCalculo divides by this sum, so zero must be refused here. It comes after
        // ValidarTeoricas, when every value is known to be a number.
        if (!LeerNumero(Base, base) || SumaTeorica() == 0.0)
            return Rechazar(Traducir("La base de cálculo no es correcta"), Titulo());
    }
    return ValidarDestino();
}

// Makes sure the destination exists. One already in the study is used as it stands, without being
// emptied; ValidarDestino has checked its type and decimals.
bool TEquilibrar::Crear() {
    const std::string nombre = Recortado(Destino);
    if (IndiceVariable(nombre) >= 0) return true;
    const int d = CrearVariable(nombre, kTipoNumerico);
    bool vacia = d >= 0;
    if (vacia) {
        Var(d).Longitud = kAnchoDestino;
        Var(d).SetDecimales(kDecimalesDestino);
        vacia = VaciarVariable(d);
        // Removes the variable just created if its data cannot be prepared, so that a failure
        // leaves no half-made variable in the study.
        if (!vacia) BorrarVariable(d);
    }
    if (!vacia) MostrarError(Traducir("No hay memoria para crear nueva variable"), Titulo());
    return vacia;
}

// Writes target divided by observed count for each record's combination and returns how many
// active records had none. For those the destination is not written.
int TEquilibrar::EquilibrarCombinacion(int destino) {
    const std::vector<double> t = ValoresTeoricos();
    const int decimales = DecimalesDe(destino);
    Clasificadores clases(Indices());
    int anulados = 0;
    TProgresoTemporizado progreso(Traducir("Equilibrando por combinación"), NumRegistrosSeleccionados());
    for (const int r : RegistrosActivos()) {
        const std::int64_t f = clases.Combinacion(r, numCodigos_);
        if (f < 0) {
            ++anulados;
        } else {
            const auto k = static_cast<std::size_t>(f);
            const double real = filas_[k].real;
            // A target of 50 over a count of 40 gives 1.25. A row can hold records and still sum
            // to 0 when their weights cancel or are zero; writing 0 avoids the division.
            EscribirValorNumerico(r, destino, real == 0.0 ? 0.0 : RedondearEscrito(t[k] / real, decimales));
        }
        progreso.Avanzar();
    }
    return anulados;
}

void TEquilibrar::EquilibrarIteracion(int destino) {
    std::vector<double> reales;
    for (const FilaCuota& f : filas_) reales.push_back(f.real);
    // The engine gets its own copy of the counts, so iterating does not alter filas_.
    TIteracionEquilibrio motor(Balanceadas(), ValoresTeoricos(), std::move(reales), destino);
    // With a window set, the engine is handed to it and the window drives the iteration. Otherwise
    // it runs here, and the discarded records are reported at the end.
    if (VentanaIteracion)
        VentanaIteracion(motor);
    else
        AvisarAnulados(motor.Iterar(ParadaCada()));
}

// Scales the weights already written by base / sum of targets: with base 200 and sum 100, a weight
// of 1.25 becomes 2.5. Returns without changes if the base is not a number or the sum is 0.
void TEquilibrar::AplicarBaseCalculo(int destino) {
    double base = 0.0;
    const double suma = SumaTeorica();
    if (!LeerNumero(Base, base) || suma == 0.0) return;
    const int decimales = DecimalesDe(destino);
    TProgresoTemporizado progreso(Traducir("Aplicando base de cálculo"), NumRegistrosSeleccionados());
    for (const int r : RegistrosActivos()) {
        // Records without a valid weight are left as they are.
        if (const double w = ValorNumerico(r, destino); EsValorValido(w))
            EscribirValorNumerico(r, destino, RedondearEscrito(base * w / suma, decimales));
        progreso.Avanzar();
    }
}

bool TEquilibrar::Trabajar() {
    // Must come first: the index looked up next exists only once the variable has been created.
    if (!Crear()) return false;
    const int destino = IndiceVariable(Recortado(Destino));
    if (Cruzadas) {
        AvisarAnulados(EquilibrarCombinacion(destino));
    } else {
        if (Variables.size() == 1) {
            const std::string pregunta =
                Traducir("Aunque ha seleccionado equilibrar por") + " " +
                Traducir("iteración, debido a que sólo ha establecido") + " " +
                Traducir("una variable para equilibrar, se realizará") + " " +
                Traducir("el equilibraje por combinación") + "\n" + Traducir("¿ Desea continuar ?");
            if (Preguntar(pregunta, Titulo()) == kRespuestaNo) return false;
            Cruzadas = true;
            Invalidar();
        }
        EquilibrarIteracion(destino);
    }
    // Comes last because it reads back the weights written above and rescales them.
    if (ActivarBase) AplicarBaseCalculo(destino);
    return true;
}

// Writes the sections in the fixed order that Leer expects, each under its title. Teoricas goes
// near the end because Leer needs the variables and the type first to know how many rows there
// are.
EscritorParametros TEquilibrar::Escritor() const {
    EscritorParametros e(kCabeceraEquilibrar);
    e.LineaVacia();
    e.Linea(kVariables);
    for (const std::string& v : Variables) e.Linea(v);
    e.LineaVacia();
    e.Linea(kTipo);
    e.Linea(Cruzadas ? kCombinacion : kIteracion);
    e.LineaVacia();
    e.Linea(kVariableDestino);
    e.Linea(Destino.empty() ? kVacio : Destino);
    e.LineaVacia();
    e.Linea(kIteraciones);
    e.Linea(Iteraciones);
    e.LineaVacia();
    e.Linea(kBaseCalculo);
    e.Linea(Base.empty() ? kVacio : Base);
    e.Linea(ActivarBase ? kSi : "No");
    e.LineaVacia();
    e.Linea(kValoresTeoricos);
    // At least one line is written, the "#" mark when there are no values, so the section is never
    // empty.
    for (std::size_t k = 0; k < std::max<std::size_t>(Teoricas.size(), 1); ++k) {
        const std::string t = k < Teoricas.size() ? Teoricas[k] : std::string();
        e.Linea(t.empty() ? kVacio : t);
    }
    e.LineaVacia();
    e.Linea(kPonderacion);
    e.Linea(Ponderacion ? "1" : "0");
    return e;
}

bool TEquilibrar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraEquilibrar, MensajeNoContiene(l.Fichero(), Traducir("información de equilibraje")),
                        Titulo()))
        return false;
    Restablecer();
    std::string linea;
    // Reads the next line that is not blank and requires it to be the given title; if not, it
    // shows the error. It overwrites linea, so the previous value must already be used.
    const auto titulo = [&](const char* esperado, const char* falta) {
        if (l.LeerLineaNoVacia(linea) && linea == esperado) return true;
        MostrarError(Traducir(falta), Titulo());
        return false;
    };
    if (!titulo(kVariables, "No se encuentran las variables")) return false;
    bool tipo = false;
    // The list has no end mark of its own: it runs until the Tipo title. Names that are unknown,
    // have no codes or exceed the maximum are reported and skipped.
    while (l.LeerLineaNoVacia(linea)) {
        tipo = linea == kTipo;
        if (tipo) break;
        const int i = IndiceVariable(linea);
        if (i < 0)
            MostrarError(Traducir("No se encuentra la variable") + " " + linea, Titulo());
        else if (NumCodigos(EstudioActual(), i) <= 0)
            MostrarError(Traducir("La variable") + " " + linea + " " + Traducir("no tiene códigos"), Titulo());
        else if (static_cast<int>(Variables.size()) >= kMaxVariablesEquilibrar)
            MostrarError(TextoMaximo(), Titulo());
        else
            Variables.push_back(linea);
    }
    if (!tipo) {
        MostrarError(Traducir("No se encuentra el tipo de equilibraje"), Titulo());
        return false;
    }
    // Any text other than Combinación selects iteration.
    if (l.LeerLineaNoVacia(linea)) Cruzadas = linea == kCombinacion;
    if (!titulo(kVariableDestino, "No se encuentra la variable de destino")) return false;
    if (l.LeerLineaNoVacia(linea)) Destino = linea == kVacio ? std::string() : linea.substr(0, kLargoDestino);
    if (!titulo(kIteraciones, "No se encuentra el número de iteraciones")) return false;
    if (l.LeerLineaNoVacia(linea)) {
        int n = 1;
        // Stored again as a plain number, with 1 in place of text that cannot be read as one.
        Iteraciones = numfmt::IntToStr(LeerEnteroDeLinea(linea, n) ? n : 1);
    }
    if (!titulo(kBaseCalculo, "No se encuentra la base de cálculo")) return false;
    if (l.LeerLineaNoVacia(linea)) Base = linea == kVacio ? std::string() : linea;
    if (l.LeerLineaNoVacia(linea)) ActivarBase = linea == kSi;
    if (!titulo(kValoresTeoricos, "No se encuentran los valores teóricos")) return false;
    if (!Variables.empty()) {
        // Run before reading the values because it sizes Teoricas to one entry per row, which sets
        // how many lines the loop below takes.
        if (!Actualizar()) return false;
        for (std::string& t : Teoricas)
            if (l.LeerLineaNoVacia(linea) && linea != kVacio) t = linea;
    }
    // The weighting section may be absent: the text is still accepted and Ponderacion keeps its
    // value.
    if (!l.LeerLineaNoVacia(linea) || linea != kPonderacion) return true;
    const bool ponderar = l.LeerLineaNoVacia(linea) && linea == "1";
    if (ponderar != Ponderacion) {
        Ponderacion = ponderar;
        // The rows were counted with the previous weighting, so they are counted again. The values
        // just read survive, because Actualizar keeps the existing entries of Teoricas.
        if (!Variables.empty()) Actualizar();
    }
    return true;
}
