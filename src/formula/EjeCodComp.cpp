#include "formula/EjeCodComp.h"

#include <algorithm>
#include <cmath>

#include "formula/EjeCodCompCalculo.h"
#include "formula/EjeCodCompTexto.h"
#include "model/SpecialValues.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace {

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

AccesoValores& AccesoSinEstudio() {
    static SinEstudio sinEstudio;
    return sinEstudio;
}

const std::string kTextoVacio;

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

TEjeCodComp::TEjeCodComp(TEstudi* estudio, AccesoValores* acceso)
    : TCodComp(estudio), acceso_(acceso ? acceso : &AccesoSinEstudio()), aleatorio_(std::random_device{}()) {}

void TEjeCodComp::AsignarAcceso(AccesoValores* acceso) { acceso_ = acceso ? acceso : &AccesoSinEstudio(); }

void TEjeCodComp::EjecutarRegistros(int registro, int modo) {
    Decodificar();
    ultimoEscrito_ = 0.0;
    claveAnterior_ = kValorAusente;
    textoAnterior_.clear();
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
    const bool progreso = MostrarProgreso() && (modo == kModoTodos || modo == kModoSeleccionados);
    const int total = modo == kModoTodos ? acceso_->NumRegistros() : acceso_->NumRegistrosSeleccionados();
    if (progreso) TformBarPro::Iniciar(Traducir("Calculando valores"), total / kPasosPorAvance);
    int pasadas = 0;
    if (modo == kModoTodos || modo == kModoSeleccionados) {
        const int n = acceso_->NumRegistros();
        for (int r = 0; r < n; ++r) {
            if (modo == kModoTodos || acceso_->RegistroSeleccionado(r)) Pasada(r, pasadas++, progreso);
        }
    } else if (modo == kModoActual || modo == kModoRegistro) {
        Pasada(modo == kModoActual ? acceso_->RegistroActual() : registro, pasadas++, false);
    }
    std::vector<EntradaSimbolo>& variables = TablaVariables();
    if (pasadas == 0 && !variables.empty()) {
        variables.front().valor = kValorAusente;
        variables.front().texto.clear();
        variables.front().lista.Clear();
    }
    resultado_ = variables.empty() ? kValorAusente : variables.front().valor;
    if (!GuardarEstadisticas()) estadisticas_.Vaciar();
    if (progreso) TformBarPro::Terminar();
}

void TEjeCodComp::EjecutarPrograma() {
    Decodificar();
    Ejecutar();
}

void TEjeCodComp::Pasada(int registro, int cuenta, bool progreso) {
    registro_ = registro;
    CargarRegistro();
    Ejecutar();
    if (progreso && cuenta % kPasosPorAvance == 0) TformBarPro::Avanzar();
}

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
            if (o.tabla == kTablaVariables && o.clave >= 0) o.cargador = acceso_->Cargador(o.clave);
            break;
        default: break;
    }
    return o;
}

void TEjeCodComp::Decodificar() {
    decimal_ = CurrentWorkspace().Regional.decimal;
    separadorLista_ = CurrentWorkspace().Regional.list;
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
            p.salto = destino > i && destino <= n ? destino : n;
        }
        if (p.clase == kClaseN && EsFuncionLista(p.opcode)) DecodificarArgumentos(i, p);
        pasos_.push_back(p);
    }
    cargas_.clear();
    for (EntradaSimbolo& e : TablaVariables()) {
        Carga c{&e, nullptr, FormaCarga::Ausente};
        if (e.clave >= 0) {
            c.cargador = acceso_->Cargador(e.clave);
            if (c.cargador) {
                c.forma = e.TieneLista() ? FormaCarga::Lista : e.tipo == 5 ? FormaCarga::Texto : FormaCarga::Numero;
            }
        } else if (e.clave == kClaveRegAct) {
            c.forma = FormaCarga::Seleccion;
        } else {
            continue;  // RESULT keeps its value from the previous record
        }
        cargas_.push_back(c);
    }
}

// The arguments travel two per instruction in the (n + 1) div 2 instructions
// that follow; an empty second operand ends an instruction's arguments.
void TEjeCodComp::DecodificarArgumentos(int indice, Paso& paso) {
    const std::vector<InstruccionCompilada>& programa = Instrucciones();
    const double n = ejecuta::Cercano(paso.op1.valor);
    const int instrucciones = n > 0 ? static_cast<int>(std::min(n, 1.0E9) + 1) / 2 : 0;
    const int ultimo = std::min(indice + instrucciones, static_cast<int>(programa.size()) - 1);
    paso.funcionLista = true;
    paso.primerArgumento = static_cast<int>(argumentos_.size());
    for (int j = indice + 1; j <= ultimo; ++j) {
        argumentos_.push_back(Resolver(programa[j].op1));
        if (programa[j].op2.tipo != kOpNinguno) argumentos_.push_back(Resolver(programa[j].op2));
    }
    paso.numArgumentos = static_cast<int>(argumentos_.size()) - paso.primerArgumento;
    paso.ultimoArgumento = std::max(ultimo, indice);
    if (valoresLista_.capacity() < static_cast<std::size_t>(paso.numArgumentos)) {
        valoresLista_.reserve(paso.numArgumentos);
    }
}

void TEjeCodComp::CargarRegistro() {
    for (const Carga& c : cargas_) {
        EntradaSimbolo& e = *c.entrada;
        switch (c.forma) {
            case FormaCarga::Lista: c.cargador->Codigos(registro_, e.lista); break;
            case FormaCarga::Texto:
                c.cargador->Texto(registro_, e.texto);
                ejecuta::Cortar(e.texto, kMaxTextoEntrada);
                break;
            case FormaCarga::Numero: e.valor = c.cargador->Numero(registro_); break;
            case FormaCarga::Seleccion: e.valor = acceso_->RegistroSeleccionado(registro_) ? 1.0 : 0.0; break;
            case FormaCarga::Ausente:
                e.valor = kValorAusente;
                e.texto.clear();
                e.lista.Clear();
                break;
        }
    }
}

void TEjeCodComp::Ejecutar() {
    const int n = static_cast<int>(pasos_.size());
    pc_ = 0;
    while (pc_ >= 0 && pc_ < n) {
        const Paso& p = pasos_[pc_];
        if (p.opcode == codop::FIN) break;
        if (p.opcode == codop::NADA) {
            ++pc_;
        } else if (p.opcode == codop::GOTOS && p.salto >= 0) {
            pc_ = p.salto;
        } else if (EjecutarClase(p) && p.salto >= 0) {
            pc_ = p.salto;
        } else {
            ++pc_;
        }
    }
    EscribirResultado();
}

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
    std::vector<EntradaSimbolo>& variables = TablaVariables();
    if (variables.empty()) return;
    const EntradaSimbolo& e = variables.front();
    if (e.clave == kClaveRegAct) {
        acceso_->MarcarSeleccionado(registro_, e.valor == 1.0);
        return;
    }
    // RESULT is not written; a code list has no single value to write.
    if (e.clave < 0 || e.TieneLista()) return;
    if (e.tipo == 5) {
        acceso_->EscribirTexto(registro_, e.clave, e.texto);
        return;
    }
    const double v = e.valor;
    const bool entero = e.tipo == 1 || e.tipo == 14;
    const double codigo = entero ? ejecuta::Cercano(v) : v;
    if (v <= kValorAusente || (entero && !(std::fabs(codigo) <= 2147483647.0))) {
        acceso_->EscribirTexto(registro_, e.clave, kTextoVacio);
        return;
    }
    if (entero) {
        acceso_->EscribirEntero(registro_, e.clave, static_cast<std::int32_t>(codigo));
    } else {
        acceso_->EscribirNumero(registro_, e.clave, v);
    }
    ultimoEscrito_ = v;
}

double TEjeCodComp::Numero(const Operando& o) const {
    switch (o.tipo) {
        case kOpEntero: case kOpReal: return o.valor;
        case kOpEntrada: return o.entrada ? o.entrada->valor : -1.0;
        default: return 0.0;
    }
}

void TEjeCodComp::Guardar(const Operando& res, double valor) {
    if (res.entrada) res.entrada->valor = valor;
}

void TEjeCodComp::GuardarTexto(const Operando& res, std::string_view texto) {
    if (!res.entrada) return;
    resultadoTexto_.assign(texto);  // the text may be the entry's own
    ejecuta::Cortar(resultadoTexto_, kMaxTextoEntrada);
    res.entrada->texto = resultadoTexto_;
}
