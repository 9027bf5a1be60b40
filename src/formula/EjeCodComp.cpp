/*
 * Runs a compiled formula over the records of a study, reading and writing values through an
 * AccesoValores. The run methods call Preparar first, which decodes the instructions into steps
 * holding direct pointers to entries, strings and loaders, and reuses them while their sources
 * stay the same. For a record, CargarRegistro fills the variable entries, EjecutarPasos follows
 * the steps from inicio_, and EscribirResultado stores the first entry of the variable table,
 * which is also the entry the result is read from. Numbers are read ahead a block at a time into
 * bloque_, so a loop sets bloqueCuenta_ back to 0 when it ends.
 */
#include "formula/EjeCodComp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "formula/EjeCodCompCalculo.h"
#include "formula/EjeCodCompTexto.h"
#include "model/SpecialValues.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace {

// Passes per move of the progress bar; the bar's length is the record count divided by this.
constexpr int kPasosPorAvance = 25;

// The executor's stand-in when it has no study: no records, no variables.
class SinEstudio final : public AccesoValores {
public:
    int NumRegistros() const override { return 0; }
    int NumRegistrosSeleccionados() const override { return 0; }
    bool RegistroSeleccionado(int) const override { return false; }
    void MarcarSeleccionado(int, bool) override {}
    int RegistroActual() const override { return 0; }
    void FijarRegistroActual(int) override {}
    const CargadorVariable* Cargador(int) override { return nullptr; }
    void EscribirTexto(int, int, const std::string&) override {}
    void EscribirEntero(int, int, std::int32_t) override {}
    void EscribirNumero(int, int, double) override {}
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string&) override { return nullptr; }
};

// One shared object serves all executors without a study. It holds no state, and it lets acceso_
// be called without a null check.
AccesoValores& AccesoSinEstudio() {
    static SinEstudio sinEstudio;
    return sinEstudio;
}

// Has static storage because Resolver hands out its address for a string index outside the table.
const std::string kTextoVacio;

// Functions that take a list of arguments, which sit in the instructions after the call and not in
// its own operands.
bool EsFuncionLista(std::uint8_t opcode) {
    using namespace codop;
    switch (opcode) {
        case MEDIA: case MAXIMO: case MINIMO: case MINRAN: case MAXRAN: case DESV: case VARIAN:
        case SUMA: case XSUMA: case XMEDIA: case XDESV: case XVARI: case PRODUCTO: case MAXIDX: case MINIDX:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The access is kept as a plain pointer and is not owned, so it must outlive the executor or be
// replaced through AsignarAcceso. The random generator gets a fresh seed for each executor.
TEjeCodComp::TEjeCodComp(TEstudi* estudio, AccesoValores* acceso)
    : TCodComp(estudio), acceso_(acceso ? acceso : &AccesoSinEstudio()), aleatorio_(std::random_device{}()) {}

void TEjeCodComp::AsignarAcceso(AccesoValores* acceso) { acceso_ = acceso ? acceso : &AccesoSinEstudio(); }

// Clears what passes from one record to the next, so that a run does not start from the last value
// written, or the previous key and text, of an earlier run.
void TEjeCodComp::IniciarEstado() {
    ultimoEscrito_ = 0.0;
    claveAnterior_ = kValorAusente;
    textoAnterior_.clear();
}

// registro matters only in kModoRegistro. A mode that matches no branch makes no pass, and
// CerrarEjecucion then reports an absent result.
void TEjeCodComp::EjecutarRegistros(int registro, int modo) {
    Preparar();
    IniciarEstado();
    // With GuardarEstadisticas the statistics add up over several runs; otherwise they are emptied
    // both before and after the passes.
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
    const bool progreso = MostrarProgreso() && (modo == kModoTodos || modo == kModoSeleccionados);
    if (progreso) {
        const int total = modo == kModoTodos ? acceso_->NumRegistros() : acceso_->NumRegistrosSeleccionados();
        TformBarPro::Iniciar(Traducir("Calculando valores"), total / kPasosPorAvance);
    }
    int pasadas = 0;
    if ((modo == kModoTodos || modo == kModoSeleccionados) && PorBloques()) {
        RecorrerPorBloques(modo == kModoTodos, progreso, pasadas);
    } else if (modo == kModoTodos || modo == kModoSeleccionados) {
        Recorrer(modo == kModoTodos, progreso, pasadas);
    } else if (modo == kModoActual || modo == kModoRegistro) {
        // Outside a block loop bloqueCuenta_ is 0, so this single pass takes its numbers straight
        // from the loaders.
        Pasada(modo == kModoActual ? acceso_->RegistroActual() : registro, pasadas++, false);
    }
    CerrarEjecucion(pasadas);
    if (progreso) TformBarPro::Terminar();
}

void TEjeCodComp::CerrarEjecucion(int pasadas) {
    std::vector<EntradaSimbolo>& variables = TablaVariables();
    // With no pass the first entry still holds the value of an earlier run, so it is blanked
    // before resultado_ is taken from it.
    if (pasadas == 0 && !variables.empty()) {
        variables.front().valor = kValorAusente;
        variables.front().texto.clear();
        variables.front().lista.Clear();
    }
    resultado_ = variables.empty() ? kValorAusente : variables.front().valor;
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
}

// The block loads of mode 0, the result read from the entry instead of written.
void TEjeCodComp::EvaluarRegistros(int desde, int cuenta, std::uint8_t* destino, bool aparte) {
    if (cuenta <= 0) return;
    // Records outside the study are not visited below, so their bytes must already be 0.
    std::fill(destino, destino + cuenta, std::uint8_t{0});
    Preparar();
    IniciarEstado();
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
    static constexpr double kSinResultado = kValorAusente;
    const std::vector<EntradaSimbolo>& variables = TablaVariables();
    // Taken after Preparar and read again after each record: the steps change the entry's value in
    // place, so the pointer stays good for the whole loop.
    const double* resultado = variables.empty() ? &kSinResultado : &variables.front().valor;
    const int primero = std::max(desde, 0);
    // Added as long long because desde + cuenta may not fit in an int. With desde -2 and cuenta 5
    // the sum is 3, so records 0 to 2 run and fill destino[2] to destino[4].
    const long long pasado = static_cast<long long>(desde) + cuenta;
    const int fin = static_cast<int>(std::min<long long>(acceso_->NumRegistros(), pasado));
    int pasadas = 0;
    if (PorBloques()) {
        EvaluarPorBloques(primero, fin, desde, destino, pasadas);
        CerrarEjecucion(pasadas);
        return;
    }
    for (int bloque = primero; bloque < fin; bloque += kRegistrosBloque) {
        const int hasta = std::min(fin, bloque + kRegistrosBloque);
        CargarBloque(bloque, hasta - bloque);
        for (int r = bloque; r < hasta; ++r, ++pasadas) {
            // With aparte each record starts from a clean state, so its answer does not depend on
            // the records before it; without it the state runs on as in a normal run.
            if (aparte) IniciarEstado();
            registro_ = r;
            CargarRegistro();
            // Calls the steps without EscribirResultado, so the first entry is not written back to
            // the study.
            EjecutarPasos();
            // Only exactly 1 counts as true; an absent result or any other number gives 0.
            destino[r - desde] = *resultado == 1.0 ? 1 : 0;
        }
    }
    bloqueCuenta_ = 0;
    CerrarEjecucion(pasadas);
}

// activos has one byte per record counted from desde, not from record 0, and a 0 byte skips the
// record. Unlike EvaluarRegistros, each pass writes its result to the study.
void TEjeCodComp::EjecutarTramo(int desde, int cuenta, const std::uint8_t* activos) {
    Preparar();
    IniciarEstado();
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
    const int primero = std::max(desde, 0);
    const int fin = static_cast<int>(std::min<long long>(acceso_->NumRegistros(), static_cast<long long>(desde) + cuenta));
    int pasadas = 0;
    if (PorBloques()) {
        TramoPorBloques(primero, fin, desde, activos, pasadas);
    } else {
        for (int bloque = primero; bloque < fin; bloque += kRegistrosBloque) {
            const int hasta = std::min(fin, bloque + kRegistrosBloque);
            bool cargado = false;
            for (int r = bloque; r < hasta; ++r) {
                if (activos[r - desde] == 0) continue;
                // The block is loaded at its first active record, so a block with none active
                // costs no reading.
                if (!cargado) CargarBloque(bloque, hasta - bloque);
                cargado = true;
                Pasada(r, pasadas++, false);
            }
        }
        bloqueCuenta_ = 0;
    }
    CerrarEjecucion(pasadas);
}

// Runs the steps once on whatever the entries already hold: no record is loaded and the state
// between records is not reset.
void TEjeCodComp::EjecutarPrograma() {
    Preparar();
    Ejecutar();
}

void TEjeCodComp::Preparar() {
    // Read again at each run, ahead of the early return, because the regional settings can change
    // while the program stays the same.
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    decimal_ = regional.decimal;
    separadorLista_ = regional.list;
    if (DecodificadoAlDia()) return;
    Decodificar();
    // Noted only after decoding has succeeded. If Decodificar throws, decodificado_ stays false
    // and the next run decodes again.
    AnotarFuente();
}

bool TEjeCodComp::DecodificadoAlDia() {
    if (!decodificado_ || accesoDecodificado_ != acceso_) return false;
    // With conAviso_ the program and its tables are not compared, so a change to them goes unseen
    // here unless decodificado_ has been cleared.
    if (!conAviso_ && !MismoPrograma()) return false;
    for (const CargadorPedido& c : cargadoresPedidos_) {
        // The access makes a new loader when a variable changes, so asking again and comparing
        // pointers shows whether the steps still point at the current one.
        if (acceso_->Cargador(c.clave) != c.cargador) return false;
    }
    return !escritorPedido_ || acceso_->Escritor(claveEscritor_) == escritorPedido_;
}

// Entries are found by key, first match, and strings by index: the resolved
// pointers hold while each table is the same storage with the same keys.
bool TEjeCodComp::MismoPrograma() const {
    static_assert(std::is_trivially_copyable_v<InstruccionCompilada>);
    const std::vector<InstruccionCompilada>& programa = Instrucciones();
    // The size is compared first so that memcmp reads the same number of bytes from both.
    if (programa.size() != programaDecodificado_.size()) return false;
    // A copy has the same bytes; equal bytes are the same program.
    if (!programa.empty() &&
        std::memcmp(programa.data(), programaDecodificado_.data(), programa.size() * sizeof programa.front()) != 0)
        return false;
    // The steps keep pointers to the strings, so a text changed in place is picked up without
    // decoding; only moved or resized storage makes the pointers stale.
    if (Cadenas().data() != cadenasDecodificadas_ || Cadenas().size() != numCadenasDecodificadas_) return false;
    return MismaTabla(TablaVariables(), variablesDecodificadas_) &&
           MismaTabla(TablaTemporales(), temporalesDecodificadas_);
}

bool TEjeCodComp::MismaTabla(const std::vector<EntradaSimbolo>& tabla, const TablaDecodificada& decodificada) {
    if (tabla.data() != decodificada.datos || tabla.size() != decodificada.claves.size()) return false;
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        // The type counts as well as the key, because it decides how an entry is loaded and
        // written. Values are not compared, since they change with each record.
        if (tabla[i].clave != decodificada.claves[i].first || tabla[i].tipo != decodificada.claves[i].second)
            return false;
    }
    return true;
}

void TEjeCodComp::Anotar(const std::vector<EntradaSimbolo>& tabla, TablaDecodificada& decodificada) {
    decodificada.datos = tabla.data();
    decodificada.claves.clear();
    // Keys and types are copied because the table can be refilled in the same storage, which the
    // data pointer alone would not show.
    for (const EntradaSimbolo& e : tabla) decodificada.claves.emplace_back(e.clave, e.tipo);
}

void TEjeCodComp::AnotarFuente() {
    accesoDecodificado_ = acceso_;
    programaDecodificado_ = Instrucciones();
    cadenasDecodificadas_ = Cadenas().data();
    numCadenasDecodificadas_ = Cadenas().size();
    Anotar(TablaVariables(), variablesDecodificadas_);
    Anotar(TablaTemporales(), temporalesDecodificadas_);
    decodificado_ = true;
}

// Asks the access once per key and remembers the answer, a null one included. The same list tells
// DecodificadoAlDia which loaders to check again.
const CargadorVariable* TEjeCodComp::CargadorDe(std::int32_t clave) {
    for (const CargadorPedido& c : cargadoresPedidos_) {
        if (c.clave == clave) return c.cargador;
    }
    const CargadorVariable* cargador = acceso_->Cargador(clave);
    cargadoresPedidos_.push_back({clave, cargador});
    return cargador;
}

// Writing a record changes no other record's values, so each block's numbers
// are read ahead once it has a record to run.
void TEjeCodComp::Recorrer(bool todos, bool progreso, int& pasadas) {
    const int n = acceso_->NumRegistros();
    for (int desde = 0; desde < n; desde += kRegistrosBloque) {
        const int hasta = std::min(n, desde + kRegistrosBloque);
        bool cargado = false;
        for (int r = desde; r < hasta; ++r) {
            // Selection is asked when the record's turn comes, not beforehand, so a mark changed
            // by an earlier pass counts.
            if (!todos && !acceso_->RegistroSeleccionado(r)) continue;
            if (!cargado) CargarBloque(desde, hasta - desde);
            cargado = true;
            Pasada(r, pasadas++, progreso);
        }
    }
    // Makes the block stale. Otherwise a later single pass on one of these records would take the
    // old numbers from bloque_ instead of asking the loader.
    bloqueCuenta_ = 0;
}

void TEjeCodComp::CargarBloque(int desde, int cuenta) {
    bloqueDesde_ = desde;
    bloqueCuenta_ = cuenta;
    // Each loader fills its own stretch of bloque_, starting at c.bloque and kRegistrosBloque
    // long, even when the last block has fewer records.
    for (const Carga& c : numeros_) c.cargador->Numeros(desde, cuenta, bloque_.data() + c.bloque);
}

void TEjeCodComp::Pasada(int registro, int cuenta, bool progreso) {
    registro_ = registro;
    CargarRegistro();
    Ejecutar();
    // The count starts at 0, so in a run of 60 passes the bar moves at passes 0, 25 and 50.
    if (progreso && cuenta % kPasosPorAvance == 0) TformBarPro::Avanzar();
}

// Leaves numero unset: for a constant it must point into the operand itself, which is still to be
// copied into its vector.
TEjeCodComp::Operando TEjeCodComp::Resolver(const OperandoCompilado& op) {
    Operando o;
    o.tipo = op.tipo;
    const auto cadena = [this](std::int32_t i) {
        return i >= 0 && i < static_cast<std::int32_t>(Cadenas().size()) ? &Cadenas()[i] : &kTextoVacio;
    };
    switch (op.tipo) {
        case kOpEntero: o.valor = op.entero; break;
        case kOpReal: o.valor = op.real; break;
        case kOpRango: o.valor = op.real; o.alto = op.real2; break;
        case kOpCadena: o.texto = cadena(op.entero); break;
        case kOpRangoCadena: o.texto = cadena(op.entero); o.textoAlto = cadena(op.entero2); break;
        case kOpEntrada:
            o.clave = op.entero;
            o.tabla = op.entero2;
            o.entrada = Entrada(op.entero2, op.entero);
            // Negative keys, such as that of RESULT, are not study variables and have no loader.
            if (o.tabla == kTablaVariables && o.clave >= 0) o.cargador = CargadorDe(o.clave);
            break;
        default: break;
    }
    return o;
}

// Constants and entries read their own number; other operands read 0, an
// entry no table holds -1.
void TEjeCodComp::FijarNumero(Operando& o) {
    // Static because operands keep these addresses after the call. A constant's numero points at
    // its own valor, so an operand must not be copied or moved once this has run.
    static constexpr double kCero = 0.0;
    static constexpr double kSinEntrada = -1.0;
    switch (o.tipo) {
        case kOpEntero: case kOpReal: o.numero = &o.valor; break;
        case kOpEntrada: o.numero = o.entrada ? &o.entrada->valor : &kSinEntrada; break;
        default: o.numero = &kCero; break;
    }
}

void TEjeCodComp::Decodificar() {
    // Cleared first so that a failure halfway does not leave a partly built program marked as
    // usable.
    decodificado_ = false;
    cargadoresPedidos_.clear();
    const std::vector<InstruccionCompilada>& programa = Instrucciones();
    const int n = static_cast<int>(programa.size());
    pasos_.clear();
    argumentos_.clear();
    for (int i = 0; i < n; ++i) {
        const InstruccionCompilada& ins = programa[i];
        Paso p;
        p.opcode = ins.opcode;
        p.clase = ins.clase;
        p.op1 = Resolver(ins.op1);
        p.op2 = Resolver(ins.op2);
        p.res = Resolver(ins.res);
        if (ins.res.tipo == kOpDireccion) {
            // The compiler only jumps forward; a damaged program's other jumps end it.
            const int destino = ins.res.entero - 1;
            // Stored targets count from 1, so 5 means step index 4. Index n, one past the last
            // step, is a valid target and ends the program.
            p.salto = destino > i && destino <= n ? destino : n;
        }
        if (p.clase == kClaseN && EsFuncionLista(p.opcode)) DecodificarArgumentos(i, p);
        p.via = ViaDe(p);
        // Each instruction gives exactly one step, argument instructions included, so jump targets
        // can be used as indexes into pasos_.
        pasos_.push_back(p);
    }
    // The operands stay where they are from here on.
    for (Paso& p : pasos_) {
        FijarNumero(p.op1);
        FijarNumero(p.op2);
        FijarNumero(p.res);
    }
    for (Operando& o : argumentos_) FijarNumero(o);
    // Comes after all steps and arguments are in place. DecodificarCargas must too, since it
    // searches them for the first use of each entry.
    Encadenar();
    DecodificarCargas();
    DecodificarEscritura();
    DecodificarBloques();
}

// Every way on goes past the steps that do nothing or only jump: a NADA to the
// step after it, a jump to its target, FIN to the end.
void TEjeCodComp::Encadenar() {
    const int n = static_cast<int>(pasos_.size());
    for (int i = 0; i < n; ++i) {
        Paso& p = pasos_[static_cast<std::size_t>(i)];
        // If step 4 is a NADA and step 5 jumps to 8, a calculation at step 3 gets 8 as its next
        // step, provided step 8 does real work.
        p.sigue = Destino(i + 1);
        if (p.salto >= 0) p.salto = Destino(p.salto);
    }
    inicio_ = Destino(0);
    // Needs sigue and salto of all steps in their final form, so it follows the loop.
    comparacionSimple_ = EsComparacionSimple();
}

// The common shape of a condition: RESULT set to 1 or 0 by one comparison.
bool TEjeCodComp::EsComparacionSimple() const {
    const int n = static_cast<int>(pasos_.size());
    if (inicio_ >= n) return false;
    const Paso& p = pasos_[static_cast<std::size_t>(inicio_)];
    const auto termina = [this, n](int i) {
        return i >= 0 && i < n && pasos_[static_cast<std::size_t>(i)].via == Via::Calculo &&
               pasos_[static_cast<std::size_t>(i)].sigue >= n;
    };
    // Both ways out must be one calculation that then ends the program. A comparison without a
    // target fails here because termina rejects a negative index, which lets EjecutarPasos jump
    // without checking.
    return p.via == Via::Comparacion && termina(p.salto) && termina(p.sigue);
}

int TEjeCodComp::Destino(int paso) const {
    const int n = static_cast<int>(pasos_.size());
    while (paso < n) {
        const Paso& p = pasos_[static_cast<std::size_t>(paso)];
        if (p.via == Via::Nada) {
            ++paso;
        } else if (p.via == Via::Salto) {
            paso = p.salto;  // always forward
        } else if (p.via == Via::Fin) {
            paso = n;
        } else {
            break;
        }
    }
    return paso;
}

void TEjeCodComp::DecodificarCargas() {
    numeros_.clear();
    cargas_.clear();
    // The stretches of bloque_ are dealt out anew below, so numbers read under the old layout must
    // not be used.
    bloqueCuenta_ = 0;
    std::size_t numeros = 0;
    for (EntradaSimbolo& e : TablaVariables()) {
        Carga c{&e, nullptr, FormaCarga::Ausente};
        if (e.clave >= 0) {
            c.cargador = CargadorDe(e.clave);
            if (c.cargador) {
                // The list test comes before the type, so an entry with a code list is loaded as
                // codes whatever its type.
                c.forma = e.TieneLista() ? FormaCarga::Lista : e.tipo == 5 ? FormaCarga::Texto : FormaCarga::Numero;
            }
            if (c.forma == FormaCarga::Numero) {
                c.bloque = numeros;
                numeros += kRegistrosBloque;
            }
        } else if (e.clave == kClaveRegAct) {
            c.forma = FormaCarga::Seleccion;
        } else {
            continue;  // RESULT keeps its value from the previous record
        }
        const bool numerica = c.forma == FormaCarga::Numero || c.forma == FormaCarga::Seleccion;
        // A number the program overwrites before reading need not be loaded. Text, lists and
        // absent entries are always loaded.
        if (numerica && AsignadaAntesDeLeer(&e)) continue;
        (c.forma == FormaCarga::Numero ? numeros_ : cargas_).push_back(c);
    }
    bloque_.resize(numeros);
}

// True when every path through the program sets the entry's number before
// anything reads it, the write-back at the end included. Jumps only go forward,
// so one pass in order sees every path into a step before the step.
bool TEjeCodComp::AsignadaAntesDeLeer(const EntradaSimbolo* e) const {
    const std::size_t n = pasos_.size();
    // The extra place n stands for the end of the program, where the write-back reads the first
    // entry.
    std::vector<char> alcanzado(n + 1, 0);
    std::vector<char> sinAsignar(n + 1, 0);  // some path into the step has not set it
    alcanzado[0] = 1;
    sinAsignar[0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!alcanzado[i]) continue;
        const Paso& p = pasos_[i];
        bool libre = sinAsignar[i] != 0;
        if (libre && Lee(p, e)) return false;
        // Only a calculation counts as setting the entry, because Calculo stores a number every
        // time, the absent value included.
        if (p.via == Via::Calculo && p.res.entrada == e) libre = false;
        if (p.via == Via::Fin) {
            if (libre) return false;
            continue;
        }
        const auto seguir = [&](std::size_t j) {
            alcanzado[j] = 1;
            sinAsignar[j] = static_cast<char>(sinAsignar[j] || libre);
        };
        // EjecutarPasos ignores a target on a NADA or a calculation, so no path is followed there.
        // A comparison marks both its target and the next step.
        if (p.salto >= 0 && p.via != Via::Nada && p.via != Via::Calculo) seguir(static_cast<std::size_t>(p.salto));
        if (p.via != Via::Salto) seguir(i + 1);
    }
    // If step 0 is a comparison that jumps to the end past a calculation of the entry at step 1,
    // the end is reached with the entry unset. The number must then be loaded, or the write-back
    // would store the previous record's value.
    return !(alcanzado[n] && sinAsignar[n]);
}

// Any mention but the result of a calculation counts as a read.
bool TEjeCodComp::Lee(const Paso& p, const EntradaSimbolo* e) const {
    if (p.op1.entrada == e || p.op2.entrada == e || (p.via != Via::Calculo && p.res.entrada == e)) return true;
    // List functions keep their arguments apart from op1 and op2, so a search of the two operands
    // alone would miss these reads.
    for (int i = 0; i < p.numArgumentos; ++i) {
        if (argumentos_[static_cast<std::size_t>(p.primerArgumento + i)].entrada == e) return true;
    }
    return false;
}

// RESULT is not written; a code list has no single value to write.
void TEjeCodComp::DecodificarEscritura() {
    escritura_ = FormaEscritura::Ninguna;
    escritor_ = nullptr;
    escritorPedido_ = nullptr;
    const std::vector<EntradaSimbolo>& variables = TablaVariables();
    if (variables.empty()) return;
    const EntradaSimbolo& e = variables.front();
    if (e.clave == kClaveRegAct) {
        escritura_ = FormaEscritura::Seleccion;
        return;
    }
    if (e.clave < 0 || e.TieneLista()) return;
    escritura_ = e.tipo == 5 ? FormaEscritura::Texto
                 : e.tipo == 1 || e.tipo == 14 ? FormaEscritura::Entero
                                               : FormaEscritura::Numero;
    escritorPedido_ = acceso_->Escritor(e.clave);
    claveEscritor_ = e.clave;
    // When the access has no writer, one built on the access itself takes its place, so escritor_
    // is set for every form that uses it.
    escritor_ = escritorPedido_ ? escritorPedido_ : &escritorRespaldo_.emplace(*acceso_, e.clave);
}

// The arguments travel two per instruction in the (n + 1) div 2 instructions
// that follow; an empty second operand ends an instruction's arguments.
void TEjeCodComp::DecodificarArgumentos(int indice, Paso& paso) {
    const std::vector<InstruccionCompilada>& programa = Instrucciones();
    const double n = ejecuta::Cercano(paso.op1.valor);
    // Three arguments take (3 + 1) / 2 = 2 instructions and four take 5 / 2 = 2. The cap keeps the
    // conversion to int in range for a huge count, and a count of 0 or less takes none.
    const int instrucciones = n > 0 ? static_cast<int>(std::min(n, 1.0E9) + 1) / 2 : 0;
    // A count larger than the program stops at its last instruction.
    const int ultimo = std::min(indice + instrucciones, static_cast<int>(programa.size()) - 1);
    paso.funcionLista = true;
    // Kept as an index, not a pointer, because argumentos_ can still grow and move while later
    // steps are decoded.
    paso.primerArgumento = static_cast<int>(argumentos_.size());
    for (int j = indice + 1; j <= ultimo; ++j) {
        argumentos_.push_back(Resolver(programa[j].op1));
        if (programa[j].op2.tipo != kOpNinguno) argumentos_.push_back(Resolver(programa[j].op2));
    }
    paso.numArgumentos = static_cast<int>(argumentos_.size()) - paso.primerArgumento;
    paso.ultimoArgumento = std::max(ultimo, indice);
    // Room for the longest argument list is set aside here, ahead of the passes over the records.
    if (valoresLista_.capacity() < static_cast<std::size_t>(paso.numArgumentos)) {
        valoresLista_.reserve(paso.numArgumentos);
    }
}

void TEjeCodComp::CargarRegistro() {
    // With bloqueDesde_ 200 and bloqueCuenta_ 50, record 210 reads place 10 of each stretch, while
    // record 250 falls outside and asks the loaders. A bloqueCuenta_ of 0 sends every record to
    // the loaders.
    const int enBloque = registro_ - bloqueDesde_;
    if (enBloque >= 0 && enBloque < bloqueCuenta_) {
        for (const Carga& c : numeros_) c.entrada->valor = bloque_[c.bloque + static_cast<std::size_t>(enBloque)];
    } else {
        for (const Carga& c : numeros_) c.entrada->valor = c.cargador->Numero(registro_);
    }
    for (const Carga& c : cargas_) {
        EntradaSimbolo& e = *c.entrada;
        switch (c.forma) {
            case FormaCarga::Lista: c.cargador->Codigos(registro_, e.lista); break;
            case FormaCarga::Texto:
                c.cargador->Texto(registro_, e.texto);
                // The same limit GuardarTexto applies, so loaded and computed texts are cut alike.
                ejecuta::Cortar(e.texto, kMaxTextoEntrada);
                break;
            case FormaCarga::Numero: break;  // loaded above
            case FormaCarga::Seleccion: e.valor = acceso_->RegistroSeleccionado(registro_) ? 1.0 : 0.0; break;
            case FormaCarga::Ausente:
                // Number, text and list are all blanked, so whichever one a step reads holds
                // nothing from earlier.
                e.valor = kValorAusente;
                e.texto.clear();
                e.lista.Clear();
                break;
        }
    }
}

void TEjeCodComp::Ejecutar() {
    EjecutarPasos();
    EscribirResultado();
}

void TEjeCodComp::EjecutarPasos() {
    // Shortcut for the common condition: one comparison and one calculation, with no loop.
    // EsComparacionSimple has already shown that both steps exist.
    if (comparacionSimple_) {
        const Paso& p = pasos_[static_cast<std::size_t>(inicio_)];
        const bool salta = ejecuta::Comparar(p.opcode, Numero(p.op1), Numero(p.op2));
        Calculo(pasos_[static_cast<std::size_t>(salta ? p.salto : p.sigue)]);
        return;
    }
    const int n = static_cast<int>(pasos_.size());
    int pc = inicio_;
    while (pc >= 0 && pc < n) {
        const Paso& p = pasos_[static_cast<std::size_t>(pc)];
        switch (p.via) {
            case Via::Fin: pc = n; break;
            // Encadenar removes these steps from the linked ways, but one can still be reached
            // through pc_ + 1 after a list function.
            case Via::Nada: pc = p.sigue; break;
            case Via::Salto: pc = p.salto; break;
            case Via::Calculo:
                Calculo(p);
                pc = p.sigue;
                break;
            case Via::Comparacion:
                // A comparison that holds but has no target goes on to the next step.
                pc = ejecuta::Comparar(p.opcode, Numero(p.op1), Numero(p.op2)) && p.salto >= 0 ? p.salto : p.sigue;
                break;
            case Via::Clase: {
                // Lent to the class methods, which may move it. A step at 4 that leaves pc_ at 6
                // goes on at 7, while one that leaves it alone follows sigue.
                pc_ = pc;
                const bool salta = EjecutarClase(p) && p.salto >= 0;
                // a many-argument function moves past its arguments
                pc = salta ? p.salto : pc_ == pc ? p.sigue : pc_ + 1;
                break;
            }
        }
    }
}

void TEjeCodComp::Calculo(const Paso& p) {
    const double a = Numero(p.op1);
    const double b = Numero(p.op2);
    double r = kValorAusente;
    // An absent operand makes the result absent without computing anything.
    const bool ausente = a <= kValorAusente || b <= kValorAusente;
    if (!ausente && !ejecuta::Aritmetica(p.opcode, a, b, r)) {
        ejecuta::CalcularNumerico(p.opcode, a, b, r);
    }
    // Stored whatever the outcome; AsignadaAntesDeLeer relies on this when it drops a load.
    if (p.res.entrada) p.res.entrada->valor = r;
}

// True asks EjecutarPasos to take the step's jump. An unknown class does nothing and goes on.
bool TEjeCodComp::EjecutarClase(const Paso& p) {
    switch (p.clase) {
        case kClaseN: return InstruccionNumerica(p);
        case kClaseI: return InstruccionIntervalo(p);
        case kClaseM: return InstruccionMultiple(p);
        case kClase3: return InstruccionListaIntervalo(p);
        case kClaseA: return InstruccionCadena(p);
        default: return false;
    }
}

void TEjeCodComp::EscribirResultado() {
    if (escritura_ == FormaEscritura::Ninguna) return;
    const EntradaSimbolo& e = TablaVariables().front();
    switch (escritura_) {
        // Selects the record when the value is exactly 1 and deselects it for any other, absent
        // included.
        case FormaEscritura::Seleccion: acceso_->MarcarSeleccionado(registro_, e.valor == 1.0); return;
        case FormaEscritura::Texto: escritor_->Texto(registro_, e.texto); return;
        default: break;
    }
    const double v = e.valor;
    const bool entero = escritura_ == FormaEscritura::Entero;
    const double codigo = entero ? ejecuta::Cercano(v) : v;
    // The negated test also catches a value that is not a number. An integer result of 3000000000
    // does not fit, so the record gets an empty text instead; -2147483648 is treated the same way.
    if (v <= kValorAusente || (entero && !(std::fabs(codigo) <= 2147483647.0))) {
        escritor_->Texto(registro_, kTextoVacio);
        return;
    }
    if (entero) {
        escritor_->Entero(registro_, static_cast<std::int32_t>(codigo));
    } else {
        escritor_->Numero(registro_, v);
    }
    // Keeps the value before rounding, also for integer variables. Absent or out-of-range results
    // return earlier and leave the last written number as it was.
    ultimoEscrito_ = v;
}

// A result operand that no table holds has a null entry, and the value is then dropped.
void TEjeCodComp::Guardar(const Operando& res, double valor) {
    if (res.entrada) res.entrada->valor = valor;
}

void TEjeCodComp::GuardarTexto(const Operando& res, std::string_view texto) {
    if (!res.entrada) return;
    resultadoTexto_.assign(texto);  // the text may be the entry's own
    ejecuta::Cortar(resultadoTexto_, kMaxTextoEntrada);
    res.entrada->texto = resultadoTexto_;
}
