// Records across all stored variables, the selection flags and their count,
// and the walk over the selected records.
#include <algorithm>
#include <new>
#include <vector>

#include "model/VariableFisica.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

// Adds, deletes and blanks records across the stored variables, and keeps one boolean flag per
// record with a running count of the flags set. The record count comes from the first stored
// variable in the list, found once and then cached. Single flag changes move the count by one,
// while bulk fills set it outright or have it recounted. The walk moves the current record to the
// next or previous flagged one and leaves it in place when there is none. Changes to records raise
// Modificado; changes to the selection do not.
const TVariableFisica* TEstudi::PrimeraFisica() const {
    // A null result is cached as well, so the answer stands until primeraFisicaValida_ is cleared
    // again.
    if (!primeraFisicaValida_) {
        primeraFisica_ = nullptr;
        for (const auto& e : variables_) {
            primeraFisica_ = dynamic_cast<const TVariableFisica*>(e->Objeto.get());
            if (primeraFisica_) break;
        }
        primeraFisicaValida_ = true;
    }
    return primeraFisica_;
}

int TEstudi::NumRegistros() const {
    const TVariableFisica* f = PrimeraFisica();
    return f ? f->NumRegistros() : 0;
}

// An unchanged flag returns early, which keeps numSeleccionados_ in step: with 3 flagged, setting
// a fourth gives 4, and setting it again still gives 4. The index is not tested here;
// MarcarSeleccionado does that.
void TEstudi::PonerFlag(int registro, bool seleccionado) {
    if (regAct_->Valor(registro) == seleccionado) return;
    regAct_->SetValor(registro, seleccionado);
    numSeleccionados_ += seleccionado ? 1 : -1;
}

// Appends an empty value to the stored variables, or just to the first one when todas is false.
// Either way NumRegistros, read from that first variable, grows by one, and the new last record is
// flagged. Gives -1 when there is no stored variable or memory runs out.
int TEstudi::AnadirRegistro(bool todas) {
    try {
        bool primera = true;
        for (const auto& e : variables_) {
            auto* f = dynamic_cast<TVariableFisica*>(e->Objeto.get());
            if (!f || (!todas && !primera)) continue;
            f->AnadirValorTexto("");
            primera = false;
        }
        const int nuevo = NumRegistros() - 1;
        if (nuevo >= 0) PonerFlag(nuevo, true);
        Modificado = true;
        return nuevo;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int TEstudi::AnadirRegistros(int n) {
    if (n <= 0) return -1;
    try {
        const int primero = NumRegistros();
        for (const auto& e : variables_)
            if (auto* f = dynamic_cast<TVariableFisica*>(e->Objeto.get())) f->RellenarBlancos(f->NumRegistros(), n);
        // Without a stored variable there are no records to add.
        if (NumRegistros() < primero + n) return -1;
        // The new records' flags: those already set stay counted once.
        int yaMarcados = 0;
        for (int r = primero; r < primero + n; ++r) yaMarcados += regAct_->Valor(r) ? 1 : 0;
        regAct_->EscribirBytes(primero, std::vector<std::uint8_t>(static_cast<std::size_t>(n), TVariableBooleana::kVerdadero));
        // Adding 5 records of which 2 were already flagged raises the count by 3.
        numSeleccionados_ += n - yaMarcados;
        Modificado = true;
        return primero;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

void TEstudi::BorrarRegistro(int registro) {
    if (registro < 0 || registro >= NumRegistros()) return;
    // The flag is read before anything is removed, because afterwards the same index belongs to
    // the record that followed.
    if (RegistroSeleccionado(registro)) --numSeleccionados_;
    for (const auto& e : variables_)
        if (auto* f = dynamic_cast<TVariableFisica*>(e->Objeto.get())) f->BorrarRegistro(registro);
    regAct_->BorrarRegistro(registro);
    Modificado = true;
}

namespace {

// A variable holding fewer values than the study loses only those it has.
void BorrarTramo(TVariableFisica& f, int primero, int ultimo) {
    // With 10 values and a deletion of 8 to 14, records 8 and 9 go; with 5 values hasta is 4 and
    // nothing is deleted.
    const int hasta = std::min(ultimo, f.NumRegistros() - 1);
    if (primero <= hasta) f.BorrarRegistros(primero, hasta);
}

}  // namespace

// Both ends are included and clipped to the study: with 10 records, -3 to 4 deletes 0 to 4, and 12
// to 15 does nothing.
void TEstudi::BorrarRegistros(int primero, int ultimo) {
    const int n = NumRegistros();
    primero = std::max(primero, 0);
    ultimo = std::min(ultimo, n - 1);
    if (ultimo < primero) return;
    // The count is lowered while the flags still line up with the old record numbers.
    for (int r = primero; r <= ultimo; ++r)
        if (RegistroSeleccionado(r)) --numSeleccionados_;
    TformBarPro::Iniciar("Borrando registros", NumVariables());
    for (const auto& e : variables_) {
        if (auto* f = dynamic_cast<TVariableFisica*>(e->Objeto.get())) BorrarTramo(*f, primero, ultimo);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    BorrarTramo(*regAct_, primero, ultimo);
    Modificado = true;
}

bool TEstudi::VaciarVariable(int indice) {
    if (!Variable(indice)) return false;
    const int n = NumRegistros();
    TVariable* v = Variable(indice);
    auto* f = dynamic_cast<TVariableFisica*>(v);
    // The recording kinds store the moment of the write, not an empty value.
    if (f && (v->TipoVisual() < 9 || v->TipoVisual() == TVariableBooleana::kTipoCodigo)) {
        f->RellenarBlancos(0, n);
    } else {
        for (int r = 0; r < n; ++r) EscribirValor(r, indice, "");
    }
    Modificado = true;
    return true;
}

// Changes no value: it runs the progress bar over the records when asked and marks the study
// modified.
void TEstudi::ProgresoBorrarVariable(int indice, bool mostrar) {
    const int n = NumRegistros();
    if (n == 0 || !Variable(indice)) return;
    if (mostrar) {
        TformBarPro::Iniciar("Borrando variable en registros de datos", n);
        for (int r = 0; r < n; ++r) TformBarPro::Avanzar();
        TformBarPro::Terminar();
    }
    Modificado = true;
}

// ---- selection

namespace {

// The flags and the count before a selection, put back when it fails; any
// byte but true goes back as false.
struct SeleccionGuardada {
    std::vector<std::uint8_t> flags;
    int cuenta = 0;

    SeleccionGuardada(const TVariableBooleana& regAct, int seleccionados)
        : flags(regAct.Bytes()), cuenta(seleccionados) {
        for (std::uint8_t& b : flags) b = b == TVariableBooleana::kVerdadero ? b : TVariableBooleana::kFalso;
    }
    // Exchanges the buffers instead of copying, so this is good for one call: afterwards flags
    // holds the discarded selection.
    void Restaurar(TVariableBooleana& regAct, std::int32_t& seleccionados) {
        regAct.IntercambiarBytes(flags);
        seleccionados = cuenta;
    }
};

}  // namespace

// Flags every record first, then lets the selector narrow that down. A missing or failing selector
// puts back the old flags and count, and the stored condition and description stay as they were.
// An empty condition selects everything without needing a selector.
bool TEstudi::Seleccionar(const std::string& condicion, const std::string& descripcion) {
    SeleccionGuardada anterior(*regAct_, numSeleccionados_);
    const int n = NumRegistros();
    regAct_->LlenarTodos(n, true);
    numSeleccionados_ = n;
    if (!condicion.empty()) {
        const FuncionSeleccionCondicion& selector = CurrentWorkspace().SeleccionPorCondicion;
        if (!selector || !selector(*this, condicion)) {
            anterior.Restaurar(*regAct_, numSeleccionados_);
            return false;
        }
        RecontarSeleccionados();
    }
    CondicionSeleccion = condicion;
    DescripcionSeleccion = descripcion;
    // Blocked records come last, since the fill above has just flagged them too.
    if (Opciones.AplicarBloqueos != 0) QuitarBloqueados();
    return true;
}

void TEstudi::QuitarBloqueados() {
    for (int r : Opciones.BloqRegistros) MarcarSeleccionado(r, false);
}

void TEstudi::DeseleccionarTodos() {
    // Clears over the flags' own length, so flags past the last record go as well.
    regAct_->LlenarTodos(regAct_->NumRegistros(), false);
    numSeleccionados_ = 0;
}

bool TEstudi::RegistroSeleccionado(int registro) const { return regAct_->Valor(registro); }

void TEstudi::MarcarSeleccionado(int registro, bool seleccionado) {
    if (registro < 0 || registro >= NumRegistros()) return;
    PonerFlag(registro, seleccionado);
}

// Flags past the last record must not count. With 10 records and 12 flags, the loop takes only 0
// to 9; otherwise the variable's own total will do.
void TEstudi::RecontarSeleccionados() {
    const int n = NumRegistros();
    if (regAct_->NumRegistros() <= n) {
        numSeleccionados_ = regAct_->CuentaVerdaderos();
        return;
    }
    int cuenta = 0;
    for (int r = 0; r < n; ++r) cuenta += regAct_->Valor(r) ? 1 : 0;
    numSeleccionados_ = cuenta;
}

bool TEstudi::SiguienteSeleccionado() {
    const int n = NumRegistros();
    int i = std::max(registroActual_, -1);
    do {
        if (i >= n - 1) return false;
        ++i;
    } while (!RegistroSeleccionado(i));
    registroActual_ = i;
    return true;
}

bool TEstudi::AnteriorSeleccionado() {
    // NumRegistros is one past the end, so a current record beyond the study starts the search at
    // the last record.
    int i = std::min(registroActual_, NumRegistros());
    do {
        if (i <= 0) return false;
        --i;
    } while (!RegistroSeleccionado(i));
    registroActual_ = i;
    return true;
}

bool TEstudi::PrimerSeleccionado() {
    const int anterior = registroActual_;
    // Position -1 makes the forward step look at record 0 first; a failed search gets the old
    // position back.
    registroActual_ = -1;
    if (SiguienteSeleccionado()) return true;
    registroActual_ = anterior;
    return false;
}

bool TEstudi::UltimoSeleccionado() {
    const int anterior = registroActual_;
    registroActual_ = NumRegistros();
    if (AnteriorSeleccionado()) return true;
    registroActual_ = anterior;
    return false;
}
