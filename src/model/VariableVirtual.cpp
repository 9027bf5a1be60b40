/*
 * Works out which codes a record of a virtual variable holds by running one compiled condition per
 * code, instead of reading stored answers. Conditions are rebuilt from the code list when it
 * changes, linked to the study through enlace_, and run with the wanted record fixed as the
 * current one. The list of codes that results feeds the mark tests, display texts and labels
 * further down. CalcularValores can fill a per-record cache beforehand, and CodigosRegistro then
 * answers from it. User-defined equivalents of the four marks are kept apart and only change how a
 * finished list is interpreted.
 */
#include "model/VariableVirtual.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/TypeCodes.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

constexpr std::string_view kInicioPrograma = "RESULT:=";

// Relies on the special codes lying in one range with CodigoGuion lowest and CodigoVacio highest.
bool EsEspecialVirtual(std::int32_t c) { return c >= CodigoGuion && c <= CodigoVacio; }

bool EsUnico(const TIntegerList& lista, std::int32_t codigo) {
    return lista.Count() == 1 && lista.Items().front() == codigo;
}

// The condition of a compiled form's source "RESULT:=" + condition + ";".
std::string CondicionDeFuente(const std::string& fuente) {
    // Either end is stripped only if present: "RESULT:=A=1;" gives "A=1", and a text with neither
    // comes back whole.
    std::string_view t = fuente;
    if (t.starts_with(kInicioPrograma)) t.remove_prefix(kInicioPrograma.size());
    if (t.ends_with(';')) t.remove_suffix(1);
    return std::string(t);
}

// Blanks around, an optional sign and digits that fit an int32.
bool LeerNumeroCodigo(std::string_view pieza, std::int32_t& valor) {
    while (!pieza.empty() && pieza.front() == ' ') pieza.remove_prefix(1);
    while (!pieza.empty() && pieza.back() == ' ') pieza.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is taken off by hand.
    if (!pieza.empty() && pieza.front() == '+') pieza.remove_prefix(1);
    const char* fin = pieza.data() + pieza.size();
    // The end pointer must reach fin: "12a" is refused, although valor has already become 12 by
    // then.
    const auto [ptr, error] = std::from_chars(pieza.data(), fin, valor);
    return !pieza.empty() && error == std::errc() && ptr == fin;
}

// Marks match only without blanks around them. An empty piece or a single space is the blank code,
// while two spaces go on to the number reader and are refused.
bool CodigoDePieza(std::string_view pieza, std::int32_t& codigo) {
    if (pieza == "+") codigo = CodigoNS;
    else if (pieza == "&") codigo = CodigoNC;
    else if (pieza == "-") codigo = CodigoGuion;
    else if (pieza.empty() || pieza == " ") codigo = CodigoVacio;
    else return LeerNumeroCodigo(pieza, codigo);
    return true;
}

// The mark text of a special code.
const char* TextoEspecial(std::int32_t c) {
    switch (c) {
        case CodigoGuion: return "-";
        case CodigoNC: return "&";
        case CodigoNS: return "+";
        default: return "";
    }
}

// Checked on every record, so the kind byte rather than a cast.
bool Compilada(const TCodigo& codigo) {
    return codigo.TipoCodigo() == kCodigoVir && static_cast<const TCodigoVir&>(codigo).Compilado();
}

char SeparadorLista() { return CurrentWorkspace().Regional.list; }

// Special codes would come out as plain numbers here, so callers deal with lone marks first.
std::string NumerosUnidos(const TIntegerList& codigos) {
    const char separador = SeparadorLista();
    std::string texto;
    for (const std::int32_t c : codigos.Items()) {
        if (!texto.empty()) texto.push_back(separador);
        numfmt::AppendInt(texto, c);
    }
    return texto;
}

}  // namespace

TVariableVirtual::TVariableVirtual(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariable(nombre, tipoCodigo, opciones),
      MediaSobreMenciones(opciones.MulMitMen),
      BaseSobreMenciones(opciones.MulBasMen),
      PorcentajeSobreRespuestas(opciones.MulPerBR) {}

TVariableVirtual::TVariableVirtual(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableVirtual(nombre, tipoCodigo, TPropietats()) {}

TVariableVirtual::~TVariableVirtual() = default;

// Programs already built have to be linked again; those built later receive enlace_ in
// PrepararCondiciones.
void TVariableVirtual::AsignarEstudio(TEstudi* estudio) {
    enlace_.AsignarEstudio(estudio);
    for (Condicion& c : condiciones_) {
        if (c.programa) c.programa->Enlazar(enlace_);
    }
}

void TVariableVirtual::AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso) {
    enlace_.AsignarAcceso(estudio, nombres, acceso);
    for (Condicion& c : condiciones_) {
        if (c.programa) c.programa->Enlazar(enlace_);
    }
}

// ---- equivalents

const TVariableVirtual::TEquivalentes& TVariableVirtual::EquivalentesEstandar() {
    // Built once and shared by the variables without equivalents of their own; here a mark stands
    // just for itself.
    static const TEquivalentes estandar = [] {
        TEquivalentes e;
        e.guion.Anadir(CodigoGuion);
        e.mas.Anadir(CodigoNS);
        e.amp.Anadir(CodigoNC);
        e.vacio.Anadir(CodigoVacio);
        return e;
    }();
    return estandar;
}

// Sets one of the four lists, chosen by member pointer. Empty text restores the default mark.
// Unreadable text, or a text that is just one of the rejected marks, returns before anything
// changes, the modified flag included.
void TVariableVirtual::FijarEquivalente(TIntegerList TEquivalentes::*destino, std::int32_t defecto,
                                        const std::string& texto, std::initializer_list<std::int32_t> rechazados) {
    TIntegerList lista;
    if (texto.empty()) {
        lista.Anadir(defecto);
    } else {
        if (!TextoACodigos(lista, texto)) return;
        // Only a lone rejected mark is refused. With a comma as list separator, "&" is turned down
        // for "+", but "1,&" is accepted.
        for (const std::int32_t r : rechazados) {
            if (EsUnico(lista, r)) return;
        }
    }
    // The first own equivalent starts from a copy of the standard set, so the other three lists
    // keep their default marks.
    if (!propias_) propias_ = std::make_unique<TEquivalentes>(EquivalentesEstandar());
    *propias_.*destino = std::move(lista);
    // A null propias_ means standard equivalents. Once all four lists are back to their defaults
    // the object is dropped, which lets the readers skip the equivalence comparisons.
    const TEquivalentes& e = *propias_;
    if (EsUnico(e.guion, CodigoGuion) && EsUnico(e.mas, CodigoNS) && EsUnico(e.amp, CodigoNC) &&
        EsUnico(e.vacio, CodigoVacio))
        propias_.reset();
    modificado_ = true;
}

void TVariableVirtual::SetValorGuion(const std::string& texto) {
    FijarEquivalente(&TEquivalentes::guion, CodigoGuion, texto, {CodigoNS, CodigoNC});
}

// The blank refuses all three other marks, whereas the other setters accept a lone blank. It has
// to be given as " ", because the empty text means the default.
void TVariableVirtual::SetValorVacio(const std::string& texto) {
    FijarEquivalente(&TEquivalentes::vacio, CodigoVacio, texto, {CodigoNS, CodigoNC, CodigoGuion});
}

void TVariableVirtual::SetValorMas(const std::string& texto) {
    FijarEquivalente(&TEquivalentes::mas, CodigoNS, texto, {CodigoNC, CodigoGuion});
}

void TVariableVirtual::SetValorAmp(const std::string& texto) {
    FijarEquivalente(&TEquivalentes::amp, CodigoNC, texto, {CodigoNS, CodigoGuion});
}

// An empty text does not empty the list: it reads as one empty piece and leaves the blank code in
// it.
void TVariableVirtual::SetCodigosNoMencion(const std::string& texto) {
    if (TextoACodigos(noMencion_, texto)) modificado_ = true;
}

// All or nothing: pieces gather in a local list, and lista is replaced only when the whole text
// has been read. Duplicates keep their first position, so with a comma as separator "3,1,3" gives
// 3 and 1.
bool TVariableVirtual::TextoACodigos(TIntegerList& lista, const std::string& texto) {
    TIntegerList nueva;
    const char separador = SeparadorLista();
    std::string_view resto = texto;
    for (;;) {
        const std::size_t corte = resto.find(separador);
        std::int32_t codigo = 0;
        if (!CodigoDePieza(resto.substr(0, corte), codigo)) return false;
        if (nueva.Posicion(codigo) < 0) nueva.Anadir(codigo);
        if (corte == std::string_view::npos) break;
        resto.remove_prefix(corte + 1);
    }
    lista = nueva;
    return true;
}

// A special code ends the text. A mark replaces the numbers before it, so 3, CodigoNC, 5 gives
// "&", while the blank just stops, so 3, CodigoVacio, 5 gives "3".
std::string TVariableVirtual::CodigosATexto(const TIntegerList& lista) {
    const char separador = SeparadorLista();
    std::string texto;
    for (const std::int32_t c : lista.Items()) {
        if (EsEspecialVirtual(c)) {
            if (c != CodigoVacio) texto = std::string(" ") + TextoEspecial(c);
            break;
        }
        texto.push_back(separador);
        numfmt::AppendInt(texto, c);
    }
    // Both branches put exactly one character in front, a separator or a space, and this removes
    // it: ",3,1" becomes "3,1".
    if (!texto.empty()) texto.erase(0, 1);
    return texto;
}

// ---- codes of a record

bool TVariableVirtual::CondicionesAlDia() const {
    // Compares count, address, compiled state and bytes. The address alone would miss a code
    // edited in place, which would leave an outdated program running.
    const TCodigoList& codigos = Codigos();
    if (static_cast<int>(condiciones_.size()) != codigos.NumCodigos()) return false;
    for (int i = 0; i < codigos.NumCodigos(); ++i) {
        const Condicion& c = condiciones_[static_cast<std::size_t>(i)];
        const TCodigo& codigo = codigos.Codigo(i);
        if (c.codigo != &codigo || (c.programa != nullptr) != Compilada(codigo) || c.forma != codigo.Bytes())
            return false;
    }
    return true;
}

// Any difference rebuilds the whole set. The entries are a derived cache, which is why a const
// method may replace them.
void TVariableVirtual::PrepararCondiciones() const {
    if (CondicionesAlDia()) return;
    const TCodigoList& codigos = Codigos();
    condiciones_.clear();
    condiciones_.resize(static_cast<std::size_t>(codigos.NumCodigos()));
    for (int i = 0; i < codigos.NumCodigos(); ++i) {
        Condicion& c = condiciones_[static_cast<std::size_t>(i)];
        c.codigo = &codigos.Codigo(i);
        c.forma = c.codigo->Bytes();
        // A code without a compiled form still keeps its entry, so position i goes on meaning code
        // i + 1.
        if (!Compilada(*c.codigo)) continue;
        c.programa = std::make_unique<TProgramaVariable>(enlace_);
        ByteReader r(c.forma);
        // A damaged form loads as an empty program, which never gives 1.
        c.programa->CargarDeStream(r);
        c.texto = CondicionDeFuente(c.programa->Compilador().TextoFuente());
    }
}

void TVariableVirtual::Calcular(TIntegerList& codigos) const {
    for (std::size_t i = 0; i < condiciones_.size(); ++i) {
        const Condicion& c = condiciones_[i];
        if (c.programa && c.programa->EjecutarActual() == 1.0) codigos.Anadir(static_cast<std::int32_t>(i) + 1);
    }
    if (codigos.Count() > 0) return;
    if (const std::int32_t especial = EspecialSinCodigos()) codigos.Anadir(especial);
}

// The marks matter only when no condition holds; the record is still current.
std::int32_t TVariableVirtual::EspecialSinCodigos() const {
    std::size_t guiones = 0;
    bool ampersand = false;
    for (const Condicion& c : condiciones_) {
        if (!c.programa) continue;
        // The condition text saved by PrepararCondiciones is passed along, so it isn't rebuilt
        // from the source for each record.
        const std::string marca = c.programa->Compilador().MarcaResultado(c.texto);
        guiones += marca == "-" ? 1 : 0;
        ampersand = ampersand || marca == "&";
    }
    // "-" needs all the conditions to give it, and an entry without a program counts against it.
    // With no conditions at all, 0 equals 0 and the result is CodigoGuion. Results "-", "-", "&"
    // make 2 of 3, so CodigoNC is returned. A return of 0 means no mark, and the record's list
    // stays empty.
    if (guiones == condiciones_.size()) return CodigoGuion;
    return ampersand ? CodigoNC : 0;
}

void TVariableVirtual::CodigosRegistro(int registro, TIntegerList& codigos) const {
    codigos.Clear();
    // The cache is used without checking whether codes or data have changed since it was filled,
    // so a caller that changes either must run CalcularValores again. Records outside its range
    // are computed directly.
    if (cacheActiva_ && registro >= 0 && static_cast<std::size_t>(registro) < especiales_.size()) {
        LeerCache(registro, codigos);
        return;
    }
    AccesoValores* acceso = enlace_.Acceso();
    // Without data access the list stays empty. The same goes for a call that arrives while this
    // variable is computing, as when a condition refers back to it; otherwise it would recurse
    // without end.
    if (!acceso || calculando_) return;
    const TCalculoEnCurso enCurso(calculando_);
    PrepararCondiciones();
    // EjecutarActual and the mark lookup take no record number, so the record must be fixed before
    // Calcular runs.
    const TRegistroFijado fijado(*acceso, registro);
    Calcular(codigos);
}

// Gives the list that Calcular would build: positions plus one for the conditions that hold, or
// else the stored special code, where 0 stands for none.
void TVariableVirtual::LeerCache(int registro, TIntegerList& codigos) const {
    const auto r = static_cast<std::size_t>(registro);
    for (std::size_t i = 0; i < cumple_.size(); ++i) {
        if (cumple_[i][r] != 0) codigos.Anadir(static_cast<std::int32_t>(i) + 1);
    }
    if (codigos.Count() == 0 && especiales_[r] != 0) codigos.Anadir(especiales_[r]);
}

// The conditions run as the records' own runs do, through the block entry.
void TVariableVirtual::CalcularValores(bool on, int n) {
    // The old cache is switched off first, so an early return leaves records computed one by one
    // and the runs below can't read half-filled tables.
    cacheActiva_ = false;
    cumple_.clear();
    especiales_.clear();
    AccesoValores* acceso = enlace_.Acceso();
    if (!on || !acceso || calculando_) return;
    const TCalculoEnCurso enCurso(calculando_);
    PrepararCondiciones();
    const auto registros = static_cast<std::size_t>(std::max(n, 0));
    // Indexed by condition, then record. Entries without a program keep a row of zeros, so row i
    // still matches code i + 1.
    cumple_.assign(condiciones_.size(), std::vector<std::uint8_t>(registros, 0));
    std::vector<std::uint8_t> alguno(registros, 0);
    for (std::size_t i = 0; i < condiciones_.size(); ++i) {
        if (!condiciones_[i].programa) continue;
        std::uint8_t* cumple = cumple_[i].data();
        condiciones_[i].programa->EvaluarRegistros(0, n, cumple);
        for (std::size_t r = 0; r < registros; ++r) alguno[r] |= cumple[r];
    }
    especiales_.assign(registros, 0);
    for (std::size_t r = 0; r < registros; ++r) {
        // Records where some condition holds need no special code, which saves fixing them and
        // looking up their marks.
        if (alguno[r] != 0) continue;
        const TRegistroFijado fijado(*acceso, static_cast<int>(r));
        especiales_[r] = EspecialSinCodigos();
    }
    // Set last, once both tables are complete.
    cacheActiva_ = true;
}

std::unique_ptr<TIntegerList> TVariableVirtual::CodigosRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    CodigosRegistro(registro, *codigos);
    return codigos;
}

std::unique_ptr<TIntegerList> TVariableVirtual::CodigosDeRegistro(int registro) const {
    return CodigosRegistro(registro);
}

// With standard equivalents the lone-mark test is enough; the list comparison matters only when
// the variable has its own.
bool TVariableVirtual::EsMarca(int registro, std::int32_t especial, const TIntegerList& equivalente) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    return EsUnico(*codigos, especial) || (propias_ && TIntegerList::Iguales(*codigos, equivalente));
}

bool TVariableVirtual::EsGuion(int registro) const { return EsMarca(registro, CodigoGuion, Equivalentes().guion); }
bool TVariableVirtual::EsMas(int registro) const { return EsMarca(registro, CodigoNS, Equivalentes().mas); }
bool TVariableVirtual::EsAmp(int registro) const { return EsMarca(registro, CodigoNC, Equivalentes().amp); }
bool TVariableVirtual::EsVacio(int registro) const { return EsMarca(registro, CodigoVacio, Equivalentes().vacio); }

bool TVariableVirtual::EsEspecial(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    if (codigos->Count() == 1 && EsEspecialVirtual(codigos->Items().front())) return true;
    if (!propias_) return false;
    for (const TIntegerList* lista : {&propias_->guion, &propias_->mas, &propias_->amp, &propias_->vacio}) {
        if (TIntegerList::Iguales(*codigos, *lista)) return true;
    }
    return false;
}

std::string TVariableVirtual::TextoValor(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    // The order decides when two marks share an equivalent: if "+" and "-" both stand for 9, a
    // record with just code 9 shows "+".
    if (propias_) {
        if (TIntegerList::Iguales(*codigos, propias_->mas)) return "+";
        if (TIntegerList::Iguales(*codigos, propias_->amp)) return "&";
        if (TIntegerList::Iguales(*codigos, propias_->guion)) return "-";
        if (TIntegerList::Iguales(*codigos, propias_->vacio)) return {};
    }
    if (codigos->Count() == 1 && EsEspecialVirtual(codigos->Items().front()))
        return TextoEspecial(codigos->Items().front());
    return NumerosUnidos(*codigos);
}

std::string TVariableVirtual::TextoCodigos(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    if (codigos->Count() == 1) {
        const std::int32_t c = codigos->Items().front();
        // The blank isn't among these marks, and own equivalents are not consulted, unlike in
        // TextoValor.
        if (c == CodigoGuion || c == CodigoNC || c == CodigoNS) return TextoEspecial(c);
    }
    return NumerosUnidos(*codigos);
}

// A record with no codes reports CodigoVacio, so callers always receive a value.
std::int32_t TVariableVirtual::PrimerCodigo(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    return codigos->Count() > 0 ? codigos->Items().front() : CodigoVacio;
}

std::string TVariableVirtual::TextosCodigos(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosRegistro(registro);
    const std::string separador = TInfo::SeparadorLista();
    std::string texto;
    // A separate flag, because a first label may be empty and the text then can't tell whether a
    // separator is due.
    bool alguno = false;
    for (const std::int32_t c : codigos->Items()) {
        if (EsEspecialVirtual(c)) continue;
        if (alguno) texto += separador;
        // Codes count from 1 and label positions from 0. Special codes were skipped above, so they
        // never reach this lookup.
        texto += Codigos().EtiquetaCodigo(c - 1);
        alguno = true;
    }
    return alguno ? texto : TextoValor(registro);
}

// ---- records

bool TVariableVirtual::GuardarEnStream(ByteWriter& w, bool conDatos) {
    // The three flags follow the base data even if the base reports failure. LeerDeStream reads
    // them in this same order, so the two must change together.
    const bool bien = TVariable::GuardarEnStream(w, conDatos);
    w.WriteBool(MediaSobreMenciones);
    w.WriteBool(BaseSobreMenciones);
    w.WriteBool(PorcentajeSobreRespuestas);
    return bien;
}

bool TVariableVirtual::LeerDeStream(ByteReader& r, bool conDatos) {
    // Reading stops at the first failure, and flags not reached keep their earlier values.
    const bool bien = TVariable::LeerDeStream(r, conDatos) && r.ReadBool(MediaSobreMenciones) &&
                      r.ReadBool(BaseSobreMenciones) && r.ReadBool(PorcentajeSobreRespuestas);
    // Clearing drops the programs of the previous codes; the new ones are built at once instead of
    // at the first record asked for.
    condiciones_.clear();
    PrepararCondiciones();
    // Set last, so a good load ends unmodified whatever the earlier steps did, and a failed one
    // ends marked as modified.
    modificado_ = !bien;
    return bien;
}
