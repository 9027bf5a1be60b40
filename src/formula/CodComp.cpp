/*
 * Builds, holds, lists and stores one compiled program. Between Iniciar and Terminar the
 * instructions gather in pendientes_ while entries, temporaries and string constants are
 * registered beside them. Terminar closes the chain with FIN, moves it to instrucciones_ and runs
 * the optimiser. Operands refer to entries by table and key and to strings by index, so
 * instructions mean something only together with the tables and strings of the same compilation.
 * The stream form carries these parts together, and loading it replaces them without a
 * compilation.
 */
#include "formula/CodComp.h"

#include <algorithm>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace codop {

// Scans the pairs instead of indexing by opcode because the codes have gaps: 4, 49 and 50, for
// instance, have no pair and fall through to the empty string. A new opcode needs a pair here to
// show a name in the listing.
const char* Mnemonico(std::uint8_t opcode) {
    struct Par {
        std::uint8_t codigo;
        const char* nombre;
    };
    static constexpr Par kNombres[] = {
        {RSUM, "RSUM"},       {RDIF, "RDIF"},       {RMULT, "RMULT"},     {RDIVI, "RDIVI"},
        {CONV, "CONV"},       {RSIG, "RSIG"},       {RABS, "RABS"},       {RMAX, "RMAX"},
        {RMIN, "RMIN"},       {POWER, "POWER"},     {RASIG, "RASIG"},     {GOTOS, "GOTOS"},
        {RIGUAL, "RIGUAL"},   {RDIST, "RDIST"},     {RMEN, "RMEN"},       {RMENEQ, "RMENEQ"},
        {RMAY, "RMAY"},       {RMAYEQ, "RMAYEQ"},   {ELON, "ELON"},       {MENCIO, "MENCIO"},
        {TIPCAD, "TIPCAD"},   {SUBCAD, "SUBCAD"},   {MEDIA, "MEDIA"},     {MAXIMO, "MAXIMO"},
        {MINIMO, "MINIMO"},   {MINRAN, "MINRAN"},   {MAXRAN, "MAXRAN"},   {DESV, "DESV"},
        {VARIAN, "VARIAN"},   {EXPON, "EXPON"},     {LN, "LN"},           {LOG, "LOG"},
        {RANDOM, "RANDOM"},   {RAIZC, "RAIZC"},     {RAIZN, "RAIZN"},     {REDON, "REDON"},
        {TRUNCA, "TRUNCA"},   {VALORZ1, "VALORZ1"}, {ACUM, "ACUM"},       {CAMESC, "CAMESC"},
        {INDEF, "INDEF"},     {NUMERA, "NUMERA"},   {ANYOS, "ANYOS"},     {MESES, "MESES"},
        {DIAS, "DIAS"},       {HORAS, "HORAS"},     {MINUT, "MINUT"},     {SEGUN, "SEGUN"},
        {FIN, "FIN"},         {NADA, "NADA"},       {MARCA, "MARCA"},     {GRUPOS, "GRUPOS"},
        {SUMA, "SUMA"},       {XSUMA, "XSUMA"},     {XMEDIA, "XMEDIA"},   {XDESV, "XDESV"},
        {XVARI, "XVARI"},     {PRODUCTO, "PRODUCTO"}, {VMEDIA, "VMEDIA"}, {VSUMA, "VSUMA"},
        {VMAX, "VMAX"},       {VMIN, "VMIN"},       {VDESV, "VDESV"},     {VVARI, "VVARI"},
        {CMEDIA, "CMEDIA"},   {CSUMA, "CSUMA"},     {CMAX, "CMAX"},       {CMIN, "CMIN"},
        {CDESV, "CDESV"},     {CVARI, "CVARI"},     {LAST, "LAST"},       {IS, "IS"},
        {SI, "SI"},           {SUBSTR, "SUBSTR"},   {FS, "FS"},           {SF, "SF"},
        {MAXIDX, "MAXIDX"},   {MINIDX, "MINIDX"},   {SUMFEC, "SUMFEC"},   {SUMHOR, "SUMHOR"},
        {EXTFEC, "EXTFEC"},   {EXTHOR, "EXTHOR"},   {CREAF, "CREAF"},     {CREAH, "CREAH"},
        {CREAANO, "CREAANO"}, {CREAMES, "CREAMES"}, {DECIM, "DECIM"},     {RIIGUAL, "RIIGUAL"},
        {RDDIST, "RDDIST"},
    };
    for (const Par& p : kNombres) {
        if (p.codigo == opcode) return p.nombre;
    }
    return "";
}

}  // namespace codop

namespace {

// Static because ListaEntrada answers by reference: the empty list must outlive the call when no
// entry is found.
const TIntegerList& ListaVacia() {
    static const TIntegerList vacia;
    return vacia;
}

}  // namespace

// The study is kept as a plain pointer without ownership; the destructor does not delete it.
TCodComp::TCodComp(TEstudi* estudio) : estudio_(estudio) {}

TCodComp::~TCodComp() = default;

// Resets the tables, strings and jump lists but not instrucciones_. The operands of the previous
// program therefore lose the entries and strings they point to as soon as a new compilation
// starts.
void TCodComp::Iniciar() {
    pendientes_.clear();
    declarados_.clear();
    variables_.clear();
    temporales_.clear();
    ultimoTemporal_ = 0;
    valoresLista_.clear();
    listasSaltos_.clear();
    cadenas_.clear();
    siguiente_ = 1;
}

// Reduces an operand to a number for ClaseInstruccion: -1 nothing, 0 a plain number, 1 a range, 2
// a code list, 4 text. An entry contributes by its kind in the table, and one not found counts as
// kind 0, a number.
int TCodComp::AporteClase(const OperandoCompilado& op) const {
    switch (op.tipo) {
    case kOpEntero:
    case kOpReal:
        return 0;
    case kOpCadena:
    case kOpRangoCadena:
        return 4;
    case kOpRango:
        return 1;
    case kOpEntrada: {
        const EntradaSimbolo* e = Entrada(op.entero2, op.entero);
        const std::uint8_t tipo = e ? e->tipo : 0;
        if (tipo == 2 || tipo == 9) return 2;
        return tipo == 5 ? 4 : 0;
    }
    case kOpNinguno:
        return -1;
    default:
        return 0;
    }
}

// A few opcodes have a fixed class; the others get it from both operands, and the order of the
// tests decides mixed cases. A number with a range gives kClaseI, a number with a code list
// kClaseM, and text with a number or a list kClaseA. A range beside text is still kClaseI because
// that test comes first, while a range beside a list reaches the end as kClase3.
std::uint8_t TCodComp::ClaseInstruccion(std::uint8_t opcode, const OperandoCompilado& op1,
                                        const OperandoCompilado& op2) const {
    switch (opcode) {
    case codop::ELON:
        return kClase3;
    case codop::MENCIO:
    case codop::LAST:
    case codop::CMEDIA:
    case codop::CSUMA:
    case codop::CMAX:
    case codop::CMIN:
    case codop::CDESV:
    case codop::CVARI:
        return kClaseN;
    case codop::TIPCAD:
    case codop::SUBSTR:
        return kClaseA;
    default:
        break;
    }
    const int a = AporteClase(op1);
    const int b = AporteClase(op2);
    if (a == -1 && b == -1) return kClaseNinguna;
    // The second operand may be missing (-1) here, so a numeric operation with one operand is
    // still kClaseN.
    if (a == 0 && b <= 0) return kClaseN;
    if ((a == 1 || b == 1) && a != 2 && b != 2) return kClaseI;
    const auto soloListaONada = [](int x) { return x <= 0 || x == 2; };
    if (soloListaONada(a) && soloListaONada(b)) return kClaseM;
    return (a == 4 || b == 4) ? kClaseA : kClase3;
}

// The class is fixed now from the kinds in the tables, so the entries of both operands must be
// declared before the call. siguiente_ stays one above the size of pendientes_, which makes it the
// 1-based address of the next instruction.
void TCodComp::Emitir(std::uint8_t opcode, const OperandoCompilado& op1, const OperandoCompilado& res,
                      const OperandoCompilado& op2) {
    pendientes_.push_back({opcode, op1, op2, res, ClaseInstruccion(opcode, op1, op2)});
    ++siguiente_;
}

// The pointer goes into the vector, so it holds only until the next Emitir, which may move the
// elements.
InstruccionCompilada* TCodComp::Pendiente(int numero) {
    if (numero < 1 || numero > NumPendientes()) return nullptr;
    return &pendientes_[static_cast<std::size_t>(numero - 1)];
}

// Uniqueness goes by upper-cased name, not by key: after "Edad", a later "EDAD" is ignored and the
// kind given first stays.
void TCodComp::DeclararVariable(const std::string& nombre, std::int32_t clave, std::uint8_t tipo) {
    std::string mayus = cp1252::Upper(nombre);
    if (std::find(declarados_.begin(), declarados_.end(), mayus) != declarados_.end()) return;
    declarados_.push_back(std::move(mayus));
    EntradaSimbolo e;
    e.clave = clave;
    e.tipo = tipo;
    variables_.push_back(std::move(e));
}

std::int32_t TCodComp::NuevoTemporal(std::uint8_t tipo) {
    ++ultimoTemporal_;
    EntradaSimbolo e;
    e.clave = ultimoTemporal_;
    e.tipo = tipo;
    temporales_.push_back(std::move(e));
    return ultimoTemporal_;
}

// Call it before emitting the jump: the size of the chain is the position the jump is about to
// take. With 4 instructions pending it records position 4, the fifth instruction. The answer is a
// 1-based list number, leaving 0 free to mean no list.
std::int32_t TCodComp::NuevaListaSaltos() {
    listasSaltos_.push_back({pendientes_.size()});
    return static_cast<std::int32_t>(listasSaltos_.size());
}

// Appends the jumps of b to a and answers the list to keep using; b itself is not emptied. Joining
// list 1 {3} with list 2 {7} answers 1, now {3, 7}. With 0 on one side the other comes back
// unchanged.
std::int32_t TCodComp::UnirListasSaltos(std::int32_t a, std::int32_t b) {
    if (a == 0) return b;
    if (b == 0) return a;
    const auto n = static_cast<std::int32_t>(listasSaltos_.size());
    // The a == b test matters beyond saving work: inserting a vector's own range into itself is
    // not allowed.
    if (a < 1 || a > n || b < 1 || b > n || a == b) return a;
    auto& destino = listasSaltos_[static_cast<std::size_t>(a - 1)];
    const auto& origen = listasSaltos_[static_cast<std::size_t>(b - 1)];
    destino.insert(destino.end(), origen.begin(), origen.end());
    return a;
}

// Must run before Terminar, which moves the pending chain away. A jump keeps its target in res,
// and that is the field overwritten here.
void TCodComp::Rellenar(std::int32_t lista, const OperandoCompilado& direccion) {
    if (lista < 1 || lista > static_cast<std::int32_t>(listasSaltos_.size())) return;
    for (std::size_t pos : listasSaltos_[static_cast<std::size_t>(lista - 1)]) {
        // A position recorded for a jump that was not emitted yet lies past the end and is
        // skipped.
        if (pos < pendientes_.size()) pendientes_[pos].res = direccion;
    }
}

void TCodComp::AnadirValorLista(const OperandoCompilado& operando) { valoresLista_.push_back(operando); }

OperandoCompilado TCodComp::ValorLista(int n) const {
    if (n < 1 || n > NumValoresLista()) return OperandoCompilado::Ninguno();
    return valoresLista_[static_cast<std::size_t>(n - 1)];
}

std::int32_t TCodComp::AnadirCadena(const std::string& texto) {
    cadenas_.push_back(texto);
    return static_cast<std::int32_t>(cadenas_.size() - 1);
}

std::string TCodComp::Cadena(std::int32_t indice) const {
    if (indice < 0 || indice >= static_cast<std::int32_t>(cadenas_.size())) return {};
    return cadenas_[static_cast<std::size_t>(indice)];
}

// FIN is emitted before anything else so that a jump to the address after the last real
// instruction has somewhere to land. The listing is built after optimising and so shows the final
// code. The names in declarados_ are dropped, but tables and strings stay because the operands
// still refer to them.
void TCodComp::Terminar() {
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    Emitir(codop::FIN, nada, nada, nada);
    instrucciones_ = std::move(pendientes_);
    pendientes_.clear();
    Optimizar();
    if (hacerListado_) textoListado_ = Listado();
    declarados_.clear();
}

// Instructions that become needless turn into NADA instead of being erased, because jump addresses
// are instruction numbers and erasing one would shift all later targets.
void TCodComp::Optimizar() {
    if (instrucciones_.empty()) return;
    InstruccionCompilada anterior = instrucciones_[0];
    for (std::size_t i = 1; i < instrucciones_.size(); ++i) {
        InstruccionCompilada& actual = instrucciones_[i];
        const InstruccionCompilada original = actual;
        if (actual.opcode == codop::RASIG && actual.op1.MismaEntrada(anterior.res)) {
            // The previous instruction writes straight to the destination of the copy: RSUM into
            // temporary 1 followed by RASIG from temporary 1 to RESULT becomes RSUM into RESULT
            // and a NADA. Temporary 1 is then no longer written by that sum.
            instrucciones_[i - 1].res = actual.res;
            actual.opcode = codop::NADA;
            actual.op1 = OperandoCompilado::Ninguno();
            actual.res = OperandoCompilado::Ninguno();
        } else if (actual.opcode == codop::GOTOS && actual.res.tipo == kOpDireccion &&
                   actual.res.entero == static_cast<std::int32_t>(i) + 2) {
            // A jump to the very next instruction does nothing. Index i has number i + 1, so its
            // successor is i + 2: at i = 4, the fifth instruction, the address compared is 6.
            actual.opcode = codop::NADA;
            actual.op1 = OperandoCompilado::Ninguno();
            actual.res = OperandoCompilado::Ninguno();
        }
        anterior = original;
    }
}

// Any flag other than kTablaTemporales selects the variables, so Entrada rejects unknown flags
// before coming here.
std::vector<EntradaSimbolo>& TCodComp::Tabla(std::int32_t tabla) {
    return tabla == kTablaTemporales ? temporales_ : variables_;
}

const std::vector<EntradaSimbolo>& TCodComp::Tabla(std::int32_t tabla) const {
    return tabla == kTablaTemporales ? temporales_ : variables_;
}

// Searches by key instead of indexing, since the hidden variables have negative keys. The pointer
// is good only while the table does not grow or get cleared.
const EntradaSimbolo* TCodComp::Entrada(std::int32_t tabla, std::int32_t clave) const {
    if (tabla != kTablaVariables && tabla != kTablaTemporales) return nullptr;
    for (const EntradaSimbolo& e : Tabla(tabla)) {
        if (e.clave == clave) return &e;
    }
    return nullptr;
}

EntradaSimbolo* TCodComp::Entrada(std::int32_t tabla, std::int32_t clave) {
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<EntradaSimbolo*>(std::as_const(*this).Entrada(tabla, clave));
}

// A stored -1.0 looks the same as a missing entry; use Entrada where the difference matters.
double TCodComp::ValorEntrada(std::int32_t tabla, std::int32_t clave) const {
    const EntradaSimbolo* e = Entrada(tabla, clave);
    return e ? e->valor : -1.0;
}

const TIntegerList& TCodComp::ListaEntrada(std::int32_t tabla, std::int32_t clave) const {
    const EntradaSimbolo* e = Entrada(tabla, clave);
    return e ? e->lista : ListaVacia();
}

std::uint8_t TCodComp::TipoEntrada(std::int32_t tabla, std::int32_t clave) const {
    const EntradaSimbolo* e = Entrada(tabla, clave);
    return e ? e->tipo : 0;
}

// Numbers above kLimiteMarcas print with the workspace's decimal separator; at or below it only
// the three marks with a symbol print. The blank mark, any other reserved value and a missing
// entry give an empty text.
std::string TCodComp::TextoValorEntrada(std::int32_t tabla, std::int32_t clave) const {
    const EntradaSimbolo* e = Entrada(tabla, clave);
    if (!e) return {};
    if (e->tipo == 5) return e->texto;
    const double v = e->valor;
    if (v > kLimiteMarcas) return numfmt::FloatToStr(v, CurrentWorkspace().Regional.decimal);
    if (v == kMarcaMas) return "+";
    if (v == kMarcaAmpersand) return "&";
    if (v == kMarcaGuion) return "-";
    return {};
}

void TCodComp::PonerValorEntrada(std::int32_t tabla, std::int32_t clave, double valor) {
    if (EntradaSimbolo* e = Entrada(tabla, clave)) e->valor = valor;
}

void TCodComp::PonerListaEntrada(std::int32_t tabla, std::int32_t clave, const TIntegerList& lista) {
    if (EntradaSimbolo* e = Entrada(tabla, clave)) e->lista = lista;
}

void TCodComp::PonerTextoEntrada(std::int32_t tabla, std::int32_t clave, const std::string& texto) {
    if (EntradaSimbolo* e = Entrada(tabla, clave)) e->texto = cp1252::Left(texto, kMaxTextoEntrada);
}

void TCodComp::VariablesReferidas(TIntegerList& lista) const {
    lista.Clear();
    for (const InstruccionCompilada& ins : instrucciones_) {
        if (ins.opcode == codop::GOTOS || ins.opcode == codop::NADA || ins.opcode == codop::FIN) continue;
        for (const OperandoCompilado* op : {&ins.op1, &ins.op2, &ins.res}) {
            // Keys -1 and -2 belong to the hidden variables, which are no study variables; the
            // test for 0 or more leaves them out.
            if (op->tipo == kOpEntrada && op->entero2 == kTablaVariables && op->entero >= 0) {
                lista.Anadir(op->entero);
            }
        }
    }
}

namespace {

// Right-aligned in a field of the width, counted in characters.
std::string Derecha(const std::string& texto, std::size_t ancho) {
    // Text as wide as the field or wider is returned whole, never cut, which also keeps the
    // unsigned subtraction from wrapping around.
    const std::size_t n = cp1252::Length(texto);
    return n >= ancho ? texto : std::string(ancho - n, ' ') + texto;
}

std::string Fijo(double v, int decimales) {
    return numfmt::FormatFixed(v, decimales, CurrentWorkspace().Regional.decimal);
}

// Key in 10 columns, a colon and the table flag in 9 make up the 20 columns of an operand.
std::string TextoEntrada(const OperandoCompilado& op) {
    return Derecha(numfmt::IntToStr(op.entero), 10) + ":" + Derecha(numfmt::IntToStr(op.entero2), 9);
}

}  // namespace

// Each line ends in a carriage return alone. The numbers start at 1 and so match the jump
// addresses shown under "res". The result is printed last although Emitir takes it second.
std::string TCodComp::Listado() const {
    const auto argumento = [this](const OperandoCompilado& op) -> std::string {
        switch (op.tipo) {
        case kOpEntero: return Derecha(numfmt::IntToStr(op.entero), 20);
        case kOpReal: return Derecha(Fijo(op.real, 5), 20);
        case kOpCadena: return Derecha(Cadena(op.entero), 20);
        case kOpRango: return Derecha(Fijo(op.real, 2), 9) + " -" + Derecha(Fijo(op.real2, 2), 9);
        case kOpEntrada: return TextoEntrada(op);
        case kOpRangoCadena: return Derecha(Cadena(op.entero), 9) + " -" + Derecha(Cadena(op.entero2), 9);
        case kOpNinguno: return std::string(20, ' ');
        default: return {};
        }
    };
    const auto resultado = [](const OperandoCompilado& op) -> std::string {
        switch (op.tipo) {
        case kOpEntero:
        case kOpDireccion: return Derecha(numfmt::IntToStr(op.entero), 20);
        case kOpReal: return Derecha(Fijo(op.real, 5), 20);
        case kOpEntrada: return TextoEntrada(op);
        case kOpNinguno: return std::string(20, ' ');
        default: return {};
        }
    };
    // kClase3 and kClaseNinguna have no letter and leave the end of the line bare.
    const auto letra = [](std::uint8_t clase) -> const char* {
        switch (clase) {
        case kClaseN: return "N";
        case kClaseI: return "I";
        case kClaseM: return "M";
        case kClaseA: return "A";
        default: return "";
        }
    };
    std::string texto = Derecha("NUM", 4) + " " + Derecha("INST", 6) + Derecha("arg 1", 20) +
                        Derecha("arg 2", 20) + Derecha("res", 20) + "\r";
    for (std::size_t i = 0; i < instrucciones_.size(); ++i) {
        const InstruccionCompilada& ins = instrucciones_[i];
        texto += Derecha(numfmt::IntToStr(static_cast<std::int32_t>(i + 1)), 4) + " " +
                 Derecha(codop::Mnemonico(ins.opcode), 6) + argumento(ins.op1) + argumento(ins.op2) +
                 resultado(ins.res) + letra(ins.clase) + "\r";
    }
    return texto;
}

namespace {

void EscribirByteConRelleno(ByteWriter& w, std::uint8_t b) {
    w.WriteU8(b);
    w.WriteZeros(3);
}

// Every kind fills 4 bytes of tag and 16 of payload, so an operand always takes 20. An instruction
// is then 4 + 3 × 20 + 4 = 68 bytes, which must agree with kBytesInstruccion; a new kind has to
// pad to the same size and be matched in LeerOperando.
void EscribirOperando(ByteWriter& w, const OperandoCompilado& op) {
    EscribirByteConRelleno(w, op.tipo);
    switch (op.tipo) {
    case kOpEntero:
    case kOpCadena:
    case kOpDireccion:
        w.WriteI32(op.entero);
        w.WriteZeros(12);
        break;
    case kOpReal:
        w.WriteDouble(op.real);
        w.WriteZeros(8);
        break;
    case kOpRango:
        w.WriteDouble(op.real);
        w.WriteDouble(op.real2);
        break;
    case kOpEntrada:
    case kOpRangoCadena:
        w.WriteI32(op.entero);
        w.WriteI32(op.entero2);
        w.WriteZeros(8);
        break;
    default:
        w.WriteZeros(16);
        break;
    }
}

// Reads one 20-byte operand; the caller has checked that the bytes are there.
OperandoCompilado LeerOperando(ByteReader& r) {
    OperandoCompilado op;
    r.ReadU8(op.tipo);
    r.Skip(3);
    switch (op.tipo) {
    case kOpEntero:
    case kOpCadena:
    case kOpDireccion:
        r.ReadI32(op.entero);
        r.Skip(12);
        break;
    case kOpReal:
        r.ReadDouble(op.real);
        r.Skip(8);
        break;
    case kOpRango:
        r.ReadDouble(op.real);
        r.ReadDouble(op.real2);
        break;
    case kOpEntrada:
    case kOpRangoCadena:
        r.ReadI32(op.entero);
        r.ReadI32(op.entero2);
        r.Skip(8);
        break;
    default:
        // Kind 7 and unknown kinds carry no values, but their 16 bytes must be passed over to keep
        // the next operand aligned.
        r.Skip(16);
        break;
    }
    return op;
}

// Only key and kind are stored, 5 bytes an entry; values, texts and lists are left out, so a
// loaded entry starts with the defaults of EntradaSimbolo.
void EscribirTabla(ByteWriter& w, const std::vector<EntradaSimbolo>& tabla) {
    w.WriteI32(static_cast<std::int32_t>(tabla.size()));
    for (const EntradaSimbolo& e : tabla) {
        w.WriteI32(e.clave);
        w.WriteU8(e.tipo);
    }
}

// On failure the table may hold the entries read so far; CargarDeStream clears it.
bool LeerTabla(ByteReader& r, std::vector<EntradaSimbolo>& tabla) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 5)) return false;
    tabla.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        EntradaSimbolo e;
        if (!r.ReadI32(e.clave) || !r.ReadU8(e.tipo)) return false;
        tabla.push_back(std::move(e));
    }
    return true;
}

}  // namespace

// The order of the sections is the format: variables, temporaries, strings, instructions.
// CargarDeStream must read them in the same order.
void TCodComp::GuardarEnStream(ByteWriter& w) const {
    EscribirTabla(w, variables_);
    EscribirTabla(w, temporales_);
    w.WriteI32(static_cast<std::int32_t>(cadenas_.size()));
    for (const std::string& s : cadenas_) {
        // Cut after encoding, because the length goes into a single byte and counts encoded bytes.
        const std::string bytes = w.EncodeChars(s).substr(0, 255);
        w.WriteU8(static_cast<std::uint8_t>(bytes.size()));
        w.WriteBytes(bytes);
    }
    // This is a length in bytes, not a count: 3 instructions write 204.
    w.WriteI32(static_cast<std::int32_t>(instrucciones_.size() * kBytesInstruccion));
    for (const InstruccionCompilada& ins : instrucciones_) {
        EscribirByteConRelleno(w, ins.opcode);
        EscribirOperando(w, ins.op1);
        EscribirOperando(w, ins.op2);
        EscribirOperando(w, ins.res);
        EscribirByteConRelleno(w, ins.clase);
    }
}

// Empties the current program first, then reads strings and instructions into locals that are
// moved in only on success. The class bytes are taken as stored, not worked out again.
bool TCodComp::CargarDeStream(ByteReader& r) {
    variables_.clear();
    temporales_.clear();
    cadenas_.clear();
    instrucciones_.clear();
    std::vector<std::string> cadenas;
    std::vector<InstruccionCompilada> instrucciones;
    std::int32_t numCadenas = 0;
    std::int32_t bytes = 0;
    bool ok = LeerTabla(r, variables_) && LeerTabla(r, temporales_) && r.ReadCount(numCadenas, 1);
    for (std::int32_t i = 0; ok && i < numCadenas; ++i) {
        std::uint8_t largo = 0;
        std::string texto;
        ok = r.ReadU8(largo) && r.ReadChars(largo, texto);
        cadenas.push_back(std::move(texto));
    }
    // With the whole block known to be present, the loop below can read without testing each
    // field. A length of 136 gives 2 instructions; 100 is refused because it is no multiple of 68.
    ok = ok && r.ReadI32(bytes) && bytes >= 0 && bytes % static_cast<std::int32_t>(kBytesInstruccion) == 0 &&
         static_cast<std::size_t>(bytes) <= r.Remaining();
    const std::size_t n = ok ? static_cast<std::size_t>(bytes) / kBytesInstruccion : 0;
    instrucciones.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        InstruccionCompilada ins;
        r.ReadU8(ins.opcode);
        r.Skip(3);
        ins.op1 = LeerOperando(r);
        ins.op2 = LeerOperando(r);
        ins.res = LeerOperando(r);
        r.ReadU8(ins.clase);
        r.Skip(3);
        instrucciones.push_back(ins);
    }
    if (!ok || r.Failed()) {
        // A refused length is found without any read failing, so the reader is marked here for a
        // caller that looks only at its state.
        if (!r.Failed()) r.Fail();
        // Only the tables were filled directly; cadenas_ and instrucciones_ are still empty from
        // the start of the method.
        variables_.clear();
        temporales_.clear();
        return false;
    }
    cadenas_ = std::move(cadenas);
    instrucciones_ = std::move(instrucciones);
    return true;
}
