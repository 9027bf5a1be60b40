// The record pass of the tabulation with statistics in cells. Records are
// taken in runs: their bases, codes, values and weights are read together,
// and each record's increments of every cell variable are worked out once
// and then added to every cell the record falls in.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// Upper limit of records per batch. It bounds the memory of the value and weight vectors; the sums
// do not depend on where batches are split.
constexpr std::size_t kRegistrosPorLote = 4096;

// A number that is no missing value, open range end or mark.
inline bool Valor(double x) { return x > -1.0E300 && x < 1.0E300; }
// A code c of a column variable is matrix column Posicion + c + 4, of a row
// variable matrix row Posicion + c + 6; the negative codes below give the
// totals and the base row.
constexpr int kDesplazamientoColumna = 4;
// For a row variable with Posicion 10, kTotalFila falls in row 9, kBaseFila in 10, kTotalColumna
// in 11, code -4 in 12 and code 0 in 16. For a column variable with Posicion 10, kTotalColumna
// falls in column 9, code -4 in 10 and code 0 in 14.
constexpr int kDesplazamientoFila = 6;
constexpr std::int32_t kTotalColumna = -5;
constexpr std::int32_t kBaseFila = -6;
constexpr std::int32_t kTotalFila = -7;

class TPasadaEstCeldas {
public:
    // Keeps a reference to the table and copies its number of cell variables, so the variable
    // lists must not change while the pass runs.
    explicit TPasadaEstCeldas(TTabulaEstCel& t) : t_(t), e_(EstudioActual()), n_(t.NumVarCel()) {}

    void Ejecutar();

private:
    // One row or column variable. The registro pointer leads into the table's own list and is not
    // owned; condicion is an index into condiciones_ and cumple_.
    struct Lado {
        const TVarFilTab* registro = nullptr;
        int condicion = -1;  // -1 no base
        std::unique_ptr<TLectorVariable> lector;
    };

    void Preparar();
    int Condicion(const std::string& texto);
    bool Filtrar(int registro);
    void Lote();
    void Registro(std::size_t k);
    void Incrementos(std::size_t k);
    void Sumar(double* __restrict celda);
    // Each of the codes -4 to -1 has its own option that takes it out of the base. Codes of 0 and
    // above are never left out here.
    bool Fuera(std::int32_t codigo) const {
        return (codigo == -4 && t_.BCNsForaBas) || (codigo == -3 && t_.BCNcForaBas) ||
               (codigo == -2 && t_.BCGuioForaBas) || (codigo == -1 && t_.BCNoDefForaBas);
    }
    // The flags run over consecutive record numbers from the first of the batch, not over batch
    // positions. With a batch of 100, 103 and 107, k = 1 looks at flag 3. A position beyond the
    // flags counts as outside the base.
    bool EnBase(const Lado& l, std::size_t k) const {
        if (l.condicion < 0) return true;
        const std::vector<std::uint8_t>& c = cumple_[static_cast<std::size_t>(l.condicion)];
        const std::size_t i = static_cast<std::size_t>(lote_[k] - lote_.front());
        return i < c.size() && c[i] != 0;
    }

    TTabulaEstCel& t_;
    TEstudi& e_;
    const int n_;
    bool noCeros_ = false;
    std::vector<Lado> filas_;
    std::vector<Lado> columnas_;
    // Distinct base definitions. Variables that share a base share an index, so the condition is
    // evaluated once per batch for all of them.
    std::vector<std::string> condiciones_;
    std::vector<std::vector<std::uint8_t>> cumple_;
    std::unique_ptr<TEvaluador> evaluador_;
    std::vector<std::unique_ptr<TLectorVariable>> valores_;  // per cell variable
    // Same indexing as valores_, with a null entry where the cell variable has no weight of its
    // own.
    std::vector<std::unique_ptr<TLectorVariable>> pesosPropios_;
    std::unique_ptr<TLectorVariable> peso_;
    std::vector<std::vector<double>> x_;
    std::vector<std::vector<double>> w_;
    // Weights by batch position, like x_ and w_; left empty when there is no weighting variable.
    std::vector<double> pesoLote_;
    // The list capa_ is built from. Being declared first, it is destroyed after capa_.
    std::unique_ptr<TCodComList> listaCapa_;
    std::unique_ptr<TClasificadorCodigos> capa_;
    // Record numbers of the current batch. Lote and EnBase take the first as the lowest and the
    // last as the highest, so a list handed to the pass has to be in ascending order.
    std::vector<int> lote_;
    // The record's increments: one vector per cell variable, and which apply.
    std::vector<double> delta_;
    std::vector<double> valor_;
    std::vector<std::uint8_t> valido_;
    std::vector<int> filasMatriz_;
    std::vector<int> columnasMatriz_;
};

// Returns the index of an equal text or appends a new one. An empty text, which stands for a base
// that is gone, gets an index too and so differs from -1, which means no base and admits every
// record.
int TPasadaEstCeldas::Condicion(const std::string& texto) {
    const auto it = std::find(condiciones_.begin(), condiciones_.end(), texto);
    if (it != condiciones_.end()) return static_cast<int>(it - condiciones_.begin());
    condiciones_.push_back(texto);
    return static_cast<int>(condiciones_.size()) - 1;
}

void TPasadaEstCeldas::Preparar() {
    static const TCodComList kVacia;
    noCeros_ = LeerIniBool("TabIAna", "NoIncCer");
    evaluador_ = std::make_unique<TEvaluador>(&e_);
    for (auto [lista, lado, filas] : {std::tuple{&t_.VarsFil, &filas_, true}, std::tuple{&t_.VarsCol, &columnas_, false}}) {
        for (int i = 0; i < lista->Count(); ++i) {
            const TVarFilTab& r = lista->Elemento(i);
            Lado l;
            l.registro = &r;
            // A base that is gone or cannot be evaluated takes no record.
            if (!r.NombreBase.empty()) l.condicion = Condicion(r.Base >= 0 ? e_.DefinicionBase(r.Base) : std::string());
            l.lector = TLectorVariable::Crear(r.Variable, r.Clasificacion ? *r.Clasificacion : kVacia);
            lado->push_back(std::move(l));
        }
    }
    cumple_.resize(condiciones_.size());
    for (int a = 0; a < n_; ++a) {
        const int v = t_.VarsCel.Elemento(a).Variable;
        valores_.push_back(TLectorVariable::Crear(v, kVacia));
        const TVariable* var = e_.Variable(v);
        // A variable's own weight applies only if weighting is on for it and the weight variable
        // exists. Otherwise a null is pushed, which keeps the indexes aligned and leaves the
        // general weight in force.
        const bool propia = var && var->Ponderar && var->VarPon >= 0 && e_.Variable(var->VarPon);
        pesosPropios_.push_back(propia ? TLectorVariable::Crear(var->VarPon, kVacia) : nullptr);
    }
    const int ponderacion = VariablePonderacion();
    if (ponderacion >= 0 && e_.Variable(ponderacion)) peso_ = TLectorVariable::Crear(ponderacion, kVacia);
    x_.resize(static_cast<std::size_t>(n_));
    w_.resize(static_cast<std::size_t>(n_));
    delta_.assign(static_cast<std::size_t>(n_ * t_.LargoVector()), 0.0);
    valor_.assign(static_cast<std::size_t>(n_), 0.0);
    valido_.assign(static_cast<std::size_t>(n_), 0);
    // A layer classifier is needed only if no ready list of the layer's records will drive the
    // pass: either the caller gave its own records, or RegistrosCapa has none. The condition has
    // to agree with the choice of list in Ejecutar.
    if (t_.VarSeleccion >= 0 && (t_.RegistrosDados || !RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion))) {
        listaCapa_ = CrearCodComList(t_.VarSeleccion);
        if (listaCapa_) capa_ = std::make_unique<TClasificadorCodigos>(t_.VarSeleccion, *listaCapa_, false);
    }
}

// Answers true at once when the list behind the pass has already applied the restriction, and
// tests the record only when it has not.
bool TPasadaEstCeldas::Filtrar(int registro) {
    if (t_.VarSeleccion < 0) {
        if (t_.CodSeleccion != -1 || (!t_.RegistrosDados && RegistrosCombinacionGrupos())) return true;
        // RegistroEnCombinacionGrupos takes no record number, so the current record is moved
        // first. Ejecutar puts the earlier one back at the end.
        e_.FijarRegistroActual(registro);
        return RegistroEnCombinacionGrupos();
    }
    if (!capa_) return true;
    // A record may fall in several codes of the layer variable; one match is enough.
    for (const std::int32_t c : capa_->Clasificar(registro))
        if (c == kClasePrimerCodigo + t_.CodSeleccion) return true;
    return false;
}

// The records come from the caller's list if there is one, else from the layer's list, else from
// the list of the group combination, and failing all of these from the whole study. Whatever the
// source, unselected records and numbers past the end are dropped.
void TPasadaEstCeldas::Ejecutar() {
    Preparar();
    const std::vector<int>* lista = t_.RegistrosDados;
    if (!lista && t_.VarSeleccion >= 0) lista = RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion);
    else if (!lista && t_.CodSeleccion == -1) lista = RegistrosCombinacionGrupos();
    const int n = e_.NumRegistros();
    if (t_.MostrarProgreso) TformBarPro::Iniciar("Tabulación general: Est. en celdas", e_.NumRegistrosSeleccionados());
    const int actual = e_.RegistroActual();
    const std::size_t fin = lista ? lista->size() : static_cast<std::size_t>(n);
    // The inner loop moves i. An empty batch can only mean that the end was reached, so the
    // continue below cannot loop forever.
    for (std::size_t i = 0; i < fin;) {
        lote_.clear();
        for (; i < fin && lote_.size() < kRegistrosPorLote; ++i) {
            const int r = lista ? (*lista)[i] : static_cast<int>(i);
            if (r < n && e_.RegistroSeleccionado(r) && Filtrar(r)) lote_.push_back(r);
        }
        if (lote_.empty()) continue;
        Lote();
        if (t_.MostrarProgreso) TformBarPro::Avanzar(static_cast<int>(lote_.size()));
    }
    e_.FijarRegistroActual(actual);
    if (t_.MostrarProgreso) TformBarPro::Terminar();
}

void TPasadaEstCeldas::Lote() {
    const int desde = lote_.front();
    // The span counts the gaps as well: records 100, 103 and 107 give 8 flags.
    const int cuenta = lote_.back() - desde + 1;
    // A condition that is empty or fails to evaluate gets all zeros, so no record enters that
    // base, and flags of the previous batch cannot remain.
    for (std::size_t c = 0; c < condiciones_.size(); ++c)
        if (condiciones_[c].empty() || !evaluador_->EvaluarCondicionRegistros(condiciones_[c], desde, cuenta, cumple_[c]))
            cumple_[c].assign(static_cast<std::size_t>(cuenta), 0);
    // Loads the codes of the whole batch; Registro then asks for them by batch position, so this
    // must come before the loop over Registro.
    for (std::vector<Lado>* lado : {&filas_, &columnas_})
        for (Lado& l : *lado) l.lector->LeerTramo(lote_);
    for (int a = 0; a < n_; ++a) {
        valores_[static_cast<std::size_t>(a)]->ValoresTramo(lote_, true, x_[static_cast<std::size_t>(a)]);
        if (pesosPropios_[static_cast<std::size_t>(a)])
            pesosPropios_[static_cast<std::size_t>(a)]->ValoresTramo(lote_, true, w_[static_cast<std::size_t>(a)]);
    }
    if (peso_) peso_->ValoresTramo(lote_, true, pesoLote_);
    for (std::size_t k = 0; k < lote_.size(); ++k) Registro(k);
}

// Everything each cell variable adds for record k, worked out once, in the
// layout of a cell's vectors (zeros for a variable without a value).
void TPasadaEstCeldas::Incrementos(std::size_t k) {
    const std::size_t largo = static_cast<std::size_t>(t_.LargoVector());
    const std::size_t n = static_cast<std::size_t>(n_);
    double pesoRegistro = 1.0;
    // A missing weight counts as 1, so the record still enters the sums.
    if (peso_ && !t_.SinPonderar && Valor(pesoLote_[k])) pesoRegistro = pesoLote_[k];
    for (std::size_t a = 0; a < n; ++a) {
        valor_[a] = x_[a][k];
        valido_[a] = Valor(valor_[a]) ? 1 : 0;
    }
    std::fill(delta_.begin(), delta_.end(), 0.0);
    for (std::size_t a = 0; a < n; ++a) {
        if (!valido_[a]) continue;
        double w = pesoRegistro;
        // A variable's own weight replaces the general one and is not multiplied by it. If it is
        // missing for this record the weight is 1, not the general weight.
        if (pesosPropios_[a]) w = !t_.SinPonderar && Valor(w_[a][k]) ? w_[a][k] : 1.0;
        const double x = valor_[a];
        const double v = w * x;
        // With n = 3 and a = 0, slots 0, 1, 4 and 5 hold the sum, weight, double sum and squares,
        // 2 and 3 the extremes, 6 and 7 the pair weights, 8 and 9 the pair products, and 10-12,
        // 13-15 and 16-18 the figures restricted to records where b also has a value.
        double* d = delta_.data() + a * largo;
        d[0] = v;
        // When noCeros_ is on, a weighted value of 0 adds no weight, so it does not count in the
        // base of the mean. With weight 2 and value 3 the slots get 6 for the sum, 2 for the
        // weight, 12 for the double sum and 18 for the squares.
        d[1] = v == 0.0 && noCeros_ ? 0.0 : w;
        d[4] = 2.0 * v;
        d[5] = w * x * x;
        for (std::size_t b = a + 1; b < n; ++b) {
            if (!valido_[b]) continue;
            d[5 + b - a] = w * valor_[b] == 0.0 && noCeros_ ? 0.0 : w;
            d[n + 4 + b - a] = v * valor_[b];
        }
        // This loop includes b equal to a and the variables before it, unlike the one above, which
        // stores each pair once, under the lower index.
        for (std::size_t b = 0; b < n; ++b) {
            if (!valido_[b]) continue;
            d[2 * n + 4 + b] = v;
            d[3 * n + 4 + b] = 2.0 * v;
            d[4 * n + 4 + b] = w * x * x;
        }
    }
}

// The increments of all cell variables go into the cell's vectors in one
// run (the extremes were added as 0 and are set after).
void TPasadaEstCeldas::Sumar(double* __restrict celda) {
    const double* __restrict d = delta_.data();
    const std::size_t total = delta_.size();
    for (std::size_t s = 0; s < total; ++s) celda[s] += d[s];
    const std::size_t largo = static_cast<std::size_t>(t_.LargoVector());
    for (std::size_t a = 0; a < static_cast<std::size_t>(n_); ++a, celda += largo) {
        if (!valido_[a]) continue;
        const double x = valor_[a];
        // A cell whose extreme is still a mark and not a number takes the first value as it is;
        // only later values are compared.
        if (!Valor(celda[2]) || x > celda[2]) celda[2] = x;
        if (!Valor(celda[3]) || x < celda[3]) celda[3] = x;
    }
}

// Collects the matrix rows and columns the record falls in, then adds the same increments to every
// crossing of the two lists.
void TPasadaEstCeldas::Registro(std::size_t k) {
    filasMatriz_.clear();
    columnasMatriz_.clear();
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        const Lado& l = filas_[i];
        const int q = l.registro->Posicion + kDesplazamientoFila;
        if (EnBase(l, k)) {
            const std::span<const std::int32_t> codigos = l.lector->CodigosEn(static_cast<int>(k));
            for (const std::int32_t c : codigos)
                if (!Fuera(c)) filasMatriz_.push_back(q + c);
            // The total takes a record without codes, but not one whose first code is left out of
            // the base. The base row below takes both.
            if (codigos.empty() || !Fuera(codigos.front())) filasMatriz_.push_back(q + kTotalColumna);
            filasMatriz_.push_back(q + kBaseFila);
        }
        // Added once, with the first row variable and outside its base test, so each record
        // reaches the general total even if it fails that base. The first column variable does the
        // same for columns.
        if (i == 0) filasMatriz_.push_back(q + kTotalFila);
    }
    for (std::size_t j = 0; j < columnas_.size(); ++j) {
        const Lado& l = columnas_[j];
        const int p = l.registro->Posicion + kDesplazamientoColumna;
        if (EnBase(l, k))
            for (const std::int32_t c : l.lector->CodigosEn(static_cast<int>(k)))
                if (!Fuera(c)) columnasMatriz_.push_back(p + c);
        if (j == 0) columnasMatriz_.push_back(p + kTotalColumna);
    }
    if (filasMatriz_.empty() || columnasMatriz_.empty()) return;
    Incrementos(k);
    double* arena = t_.Arena->Datos();
    // Cells are stored row by row. With 2 cell variables of 14 values a cell takes 28, so in a
    // matrix of 10 columns the cell at row 2, column 3 starts at 2 * 10 * 28 + 3 * 28 = 644.
    const std::int64_t celda = static_cast<std::int64_t>(t_.LargoVector()) * n_;
    for (const int f : filasMatriz_) {
        double* fila = arena + static_cast<std::int64_t>(f) * t_.NumColumnas * celda;
        for (const int c : columnasMatriz_) Sumar(fila + c * celda);
    }
}

}  // namespace

// The arena must already exist with the final sizes. The pass adds to what it holds, so a second
// run over the same arena would count the records twice.
void TTabulaEstCel::Tabular() { TPasadaEstCeldas(*this).Ejecutar(); }
