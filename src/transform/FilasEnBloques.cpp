/*
 * Runs a list of assignment rows over the study in blocks of records, so that the columns they
 * share are still in the cache from one row to the next. Preparar compiles the rows and binds them
 * to one shared Acceso; Ejecutar walks the blocks and Bloque runs the rows in order on the active
 * records where their conditions hold. Acceso wraps the study's own access: a CargadorTramo keeps
 * a variable's numbers for the current block, and an EscritorTramo drops them when a row writes
 * that variable. Ejecutar needs a Preparar that returned true, because a refusal leaves filas_
 * holding just the rows before the refused one.
 */
#include "transform/FilasEnBloques.h"

#include <algorithm>
#include <exception>
#include <span>
#include <unordered_map>

#include "formula/Funciones.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "formula/Evaluador.h"
#include "model/VariableExpAri.h"
#include "model/VariableFisica.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "transform/AccesoCondicionado.h"

namespace {

// Records a row takes in one go: the columns it reads stay in the cache
// between the rows.
constexpr int kRegistrosBloque = 4096;

// Expression, virtual and synonym variables read other variables and
// records, out of the order of the rows and past what a write of one
// variable tells.
bool NombraDerivadas(TEstudi& estudio, const std::string& texto) {
    const TEvaluador evaluador(&estudio);
    const TIntegerList nombradas = evaluador.VariablesDeExpresion(texto);
    for (const std::int32_t i : nombradas.Items()) {
        const TVariable* v = estudio.Variable(i);
        if (dynamic_cast<const TVariableExpAri*>(v) || dynamic_cast<const TVariableVirtual*>(v) ||
            dynamic_cast<const TVariableSinonimo*>(v))
            return true;
    }
    return false;
}

// The records of the block being run.
struct Tramo {
    int desde = 0;
    int cuenta = 0;
    int vuelta = 0;  // changes with every block
};

// A variable's numbers over the block, read once for all the rows until a
// row writes the variable; other reads go to the study's loader.
class CargadorTramo final : public CargadorVariable {
public:
    // The block is held by reference, so the limits and the number that Bloque sets reach this
    // loader with no call to it.
    CargadorTramo(const CargadorVariable& base, const Tramo& tramo) : base_(base), tramo_(tramo) {}
    const CargadorVariable& Base() const { return base_; }
    // No block has the number -1, since vuelta starts at 0 and grows, so the next read inside the
    // block loads the numbers again.
    void Olvidar() { leida_ = -1; }

    double Numero(int registro) const override { return base_.Numero(registro); }
    void Numeros(int desde, int cuenta, double* destino) const override {
        // A range that leaves the block goes to the study and is not kept. In the block from 4096
        // with 4096 records, a read of 4 from 8190 ends at 8194, past the limit of 8192.
        if (desde < tramo_.desde || desde + cuenta > tramo_.desde + tramo_.cuenta) {
            base_.Numeros(desde, cuenta, destino);
            return;
        }
        if (leida_ != tramo_.vuelta) {
            // The whole block is loaded even when a part of it was asked for, so a later row that
            // wants another part finds it in the copy.
            numeros_.resize(static_cast<std::size_t>(tramo_.cuenta));
            base_.Numeros(tramo_.desde, tramo_.cuenta, numeros_.data());
            leida_ = tramo_.vuelta;
        }
        const double* desdeAqui = numeros_.data() + (desde - tramo_.desde);
        std::copy(desdeAqui, desdeAqui + cuenta, destino);
    }
    // The column as it stands, a row's writes included.
    const std::uint8_t* Entradas(int registros, std::vector<double>& numeros) const override {
        return base_.Entradas(registros, numeros);
    }
    void Texto(int registro, std::string& destino) const override { base_.Texto(registro, destino); }
    void Codigos(int registro, TIntegerList& destino) const override { base_.Codigos(registro, destino); }
    int NumRespuestas(int registro) const override { return base_.NumRespuestas(registro); }
    int BuscarCodigoDeValor(const std::string& valor, int desde) const override {
        return base_.BuscarCodigoDeValor(valor, desde);
    }
    std::string ValorNumericoCodigo(int codigo) const override { return base_.ValorNumericoCodigo(codigo); }
    int CodigoDeValorNumerico(const std::string& valor) const override { return base_.CodigoDeValorNumerico(valor); }

private:
    const CargadorVariable& base_;
    const Tramo& tramo_;
    mutable std::vector<double> numeros_;
    // Mutable because the reading methods are const while the copy is filled on demand; a read can
    // therefore change the loader's state.
    mutable int leida_ = -1;
};

// A write that makes the variable's numbers over the block be read again.
class EscritorTramo final : public EscritorVariable {
public:
    EscritorTramo(EscritorVariable& base, CargadorTramo* cargador) : base_(base), cargador_(cargador) {}
    const EscritorVariable& Base() const { return base_; }
    void Texto(int registro, const std::string& texto) override {
        // The copy is dropped before the write, so it is gone even when the write throws half-way.
        Olvidar();
        base_.Texto(registro, texto);
    }
    void Entero(int registro, std::int32_t valor) override {
        Olvidar();
        base_.Entero(registro, valor);
    }
    void Numero(int registro, double valor) override {
        Olvidar();
        base_.Numero(registro, valor);
    }
    void Bloque(int desde, std::span<double> valores, bool enteros) override {
        Olvidar();
        base_.Bloque(desde, valores, enteros);
    }
    void BloqueAlmacenable(int desde, std::span<double> valores, bool vacios) override {
        Olvidar();
        base_.BloqueAlmacenable(desde, valores, vacios);
    }
    double* Espacio(int desde, std::size_t cuenta) override { return base_.Espacio(desde, cuenta); }
    void Dispersos(std::span<const int> registros, std::span<double> valores, bool enteros) override {
        Olvidar();
        base_.Dispersos(registros, valores, enteros);
    }
    void Retener() override { base_.Retener(); }
    void Soltar() override { base_.Soltar(); }

private:
    void Olvidar() {
        // Null when the study gives no loader for the variable; there is then no copy to drop.
        if (cargador_) cargador_->Olvidar();
    }
    EscritorVariable& base_;
    CargadorTramo* cargador_;
};

}  // namespace

// The study as every row's programs and conditions see it: the writes of the
// assignments stored as they are row by row, and each variable's numbers
// over the block shared by the rows that read it.
class TFilasEnBloques::Acceso final : public AccesoValores {
public:
    explicit Acceso(TEstudi& estudio) : base_(estudio, nullptr) {}
    Tramo& Bloque() { return tramo_; }
    // One row reads each block once: its reads go straight to the study.
    void CompartirLecturas(bool compartir) { compartir_ = compartir; }

    int NumRegistros() const override { return base_.NumRegistros(); }
    int NumRegistrosSeleccionados() const override { return base_.NumRegistrosSeleccionados(); }
    bool RegistroSeleccionado(int registro) const override { return base_.RegistroSeleccionado(registro); }
    void MarcarSeleccionado(int registro, bool seleccionado) override { base_.MarcarSeleccionado(registro, seleccionado); }
    int RegistroActual() const override { return base_.RegistroActual(); }
    void FijarRegistroActual(int registro) override { base_.FijarRegistroActual(registro); }
    const CargadorVariable* Cargador(int variable) override {
        return compartir_ ? Propio(variable) : base_.Cargador(variable);
    }
    void EscribirTexto(int registro, int variable, const std::string& texto) override {
        Olvidar(variable);
        base_.EscribirTexto(registro, variable, texto);
    }
    void EscribirEntero(int registro, int variable, std::int32_t valor) override {
        Olvidar(variable);
        base_.EscribirEntero(registro, variable, valor);
    }
    void EscribirNumero(int registro, int variable, double valor) override {
        Olvidar(variable);
        base_.EscribirNumero(registro, variable, valor);
    }
    EscritorVariable* Escritor(int variable) override {
        EscritorVariable* propio = base_.Escritor(variable);
        if (!propio) return nullptr;
        std::unique_ptr<EscritorTramo>& e = escritores_[variable];
        // The wrapper refers to the writer it was made with, so another writer from the study
        // needs a new wrapper. The old one is destroyed at this point, and pointers to it end with
        // it.
        if (!e || &e->Base() != propio) e = std::make_unique<EscritorTramo>(*propio, Propio(variable));
        return e.get();
    }
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string& texto) override {
        return base_.CompilarCondicion(texto);
    }

private:
    CargadorTramo* Propio(int variable) {
        const CargadorVariable* suyo = base_.Cargador(variable);
        if (!suyo) return nullptr;
        std::unique_ptr<CargadorTramo>& c = cargadores_[variable];
        // A loader that differs from the wrapped one gets a new wrapper, which starts with no
        // numbers read.
        if (!c || &c->Base() != suyo) c = std::make_unique<CargadorTramo>(*suyo, tramo_);
        return c.get();
    }
    void Olvidar(int variable) {
        // Goes through Propio, so writing a variable that no row has read yet creates its wrapper,
        // with nothing in it to drop.
        if (CargadorTramo* c = Propio(variable)) c->Olvidar();
    }

    TAccesoCondicionado base_;
    // The loaders in the map below refer to this object, so it is declared before them and is
    // destroyed after them.
    Tramo tramo_;
    bool compartir_ = true;
    std::unordered_map<int, std::unique_ptr<CargadorTramo>> cargadores_;
    std::unordered_map<int, std::unique_ptr<EscritorTramo>> escritores_;
};

namespace {

bool Compila(TCompExpAri& c, const std::string& programa) {
    c.AsignarProgreso(false);
    c.AsignarTexto(programa);
    c.Compilar();
    return !c.TieneErrores();
}

}  // namespace

struct TFilasEnBloques::Fila {
    explicit Fila(TEstudi& estudio) : programa(&estudio) {}
    TCompiladorEstudio programa;
    // Null for a row that runs on every active record.
    std::unique_ptr<TCompiladorEstudio> condicion;
    bool nuevaCondicion = true;
};

TFilasEnBloques::TFilasEnBloques(TEstudi& estudio) : estudio_(estudio), acceso_(std::make_unique<Acceso>(estudio)) {}

TFilasEnBloques::~TFilasEnBloques() = default;

namespace {

// The targets named nowhere else, by their own row or any other: their rows
// write each record once, in order, and nothing reads them meanwhile.
std::vector<int> DestinosSinLectores(TEstudi& estudio, const std::vector<TFilaEnBloques>& filas) {
    const TEvaluador evaluador(&estudio);
    std::unordered_map<int, int> veces;
    std::vector<int> destinos;
    for (const TFilaEnBloques& f : filas) {
        const TIntegerList programa = evaluador.VariablesDeExpresion(f.programa);
        // The assignment names its target first, so the front of the list is the variable the row
        // writes.
        if (programa.Count() > 0) destinos.push_back(programa.Items().front());
        for (const std::int32_t i : programa.Items()) ++veces[i];
        const TIntegerList condicion = evaluador.VariablesDeExpresion(f.condicion);
        for (const std::int32_t i : condicion.Items()) ++veces[i];
    }
    // A target's own assignment counts as one mention. For A := B + 1 followed by C := A the
    // counts are A 2, B 1 and C 1, so of the targets A and C just C is kept.
    std::erase_if(destinos, [&veces](int v) { return veces[v] != 1; });
    return destinos;
}

}  // namespace

bool TFilasEnBloques::Preparar(const std::vector<TFilaEnBloques>& filas) {
    filas_.clear();
    retenidas_ = DestinosSinLectores(estudio_, filas);
    acceso_->CompartirLecturas(filas.size() > 1);
    for (const TFilaEnBloques& f : filas) {
        // One row that cannot run by blocks turns the whole list down, since the rows have to be
        // interleaved with each other to give the right values.
        if (NombraDerivadas(estudio_, f.programa) || NombraDerivadas(estudio_, f.condicion)) return false;
        auto fila = std::make_unique<Fila>(estudio_);
        if (!Compila(fila->programa.Compilador(), f.programa)) return false;
        TEjeCodComp& ejecutor = fila->programa.Ejecutor();
        ejecutor.AsignarAcceso(acceso_.get());
        ejecutor.AvisarCambiosPrograma();
        // Asked once the executor has the shared access and has been told of its new program.
        if (!ejecutor.PreparadoPorBloques()) return false;
        fila->nuevaCondicion = f.nuevaCondicion;
        if (!f.condicion.empty()) {
            fila->condicion = std::make_unique<TCompiladorEstudio>(&estudio_);
            TCompExpAri& c = fila->condicion->Compilador();
            // The condition is compiled as an assignment to RESULT, so A > 3 becomes RESULT:=A >
            // 3; and the type of the result tells whether it is logical.
            if (!Compila(c, "RESULT:=" + f.condicion + ";") || c.TipoResultado() != kTipoLogico) return false;
            fila->condicion->Ejecutor().AsignarAcceso(acceso_.get());
            fila->condicion->Ejecutor().AvisarCambiosPrograma();
            if (!fila->condicion->Ejecutor().PreparadoPorBloques()) return false;
        }
        filas_.push_back(std::move(fila));
    }
    return true;
}

bool TFilasEnBloques::Ejecutar() {
    const int n = estudio_.NumRegistros();
    activos_.resize(kRegistrosBloque);
    cumple_.assign(kRegistrosBloque, 0);
    mascara_.resize(kRegistrosBloque);
    // Rounded up so that a short last block counts as a step: 10000 records give (10000 + 4095) /
    // 4096 = 3 steps, for blocks of 4096, 4096 and 1808.
    TformBarPro::Iniciar(Traducir("Calculando valores"), (n + kRegistrosBloque - 1) / kRegistrosBloque);
    // Targets no row reads are written into their final storage, given to
    // their columns at the end (after a failure too).
    std::vector<EscritorVariable*> retenidos;
    // Fetched through acceso_, so the held writers are the same wrappers the rows get. A target
    // with no writer is left out and is not held back.
    for (const int v : retenidas_)
        if (EscritorVariable* e = acceso_->Escritor(v)) retenidos.push_back(e);
    bool exito = true;
    try {
        for (EscritorVariable* e : retenidos) e->Retener();
        for (int desde = 0; desde < n; desde += kRegistrosBloque) {
            Bloque(desde, std::min(kRegistrosBloque, n - desde));
            TformBarPro::Avanzar();
        }
    } catch (const std::exception&) {
        // The blocks and rows that ran before the failure are not undone here; the caller just
        // learns that the run is incomplete.
        exito = false;
    }
    // Outside the try, so it runs after a failure too, and then also for writers whose Retener was
    // not reached.
    for (EscritorVariable* e : retenidos) e->Soltar();
    TformBarPro::Terminar();
    return exito;
}

void TFilasEnBloques::Bloque(int desde, int cuenta) {
    Tramo& tramo = acceso_->Bloque();
    tramo.desde = desde;
    tramo.cuenta = cuenta;
    // Copies kept from the block before carry the old number, so each is loaded again at its first
    // use in this block.
    ++tramo.vuelta;
    // Plain pointers: a byte written may alias anything, a vector's own fields too.
    std::uint8_t* activos = activos_.data();
    std::uint8_t* cumple = cumple_.data();
    std::uint8_t* mascara = mascara_.data();
    const std::vector<std::uint8_t>& seleccion = estudio_.Seleccion().Bytes();
    // The selection may hold fewer bytes than there are records, and the records past its end
    // count as not selected. With 5000 bytes, the block from 4096 takes 904 flags and the one from
    // 8192 takes none.
    const auto enSeleccion = static_cast<int>(std::clamp<std::ptrdiff_t>(
        static_cast<std::ptrdiff_t>(seleccion.size()) - desde, 0, cuenta));
    const std::uint8_t* flags = seleccion.data() + desde;
    // Reduced to 0 or 1, so that the & with cumple further down leaves a clean byte for the mask.
    for (int k = 0; k < enSeleccion; ++k) activos[k] = flags[k] == TVariableBooleana::kVerdadero;
    std::fill(activos + enSeleccion, activos + cuenta, std::uint8_t{0});
    for (const std::unique_ptr<Fila>& f : filas_) {
        const std::uint8_t* registros = activos;
        if (f->condicion) {
            // cumple holds the condition as it was before the row wrote. A row that reuses it gets
            // the same records even if the row before changed a variable the condition tests,
            // which is why it is not evaluated again; some earlier row must have evaluated it in
            // this block.
            if (f->nuevaCondicion) f->condicion->Ejecutor().EvaluarRegistros(desde, cuenta, cumple);
            // Combined into a separate buffer, leaving activos whole for the next row and cumple
            // whole for a row that reuses the condition.
            for (int k = 0; k < cuenta; ++k) mascara[k] = activos[k] & cumple[k];
            registros = mascara;
        }
        // The row finishes its writes over the block before the next one starts, which is what
        // lets later rows read its results.
        f->programa.Ejecutor().EjecutarTramo(desde, cuenta, registros);
    }
}
