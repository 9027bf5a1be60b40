/*
 * Builds the classification list that a pass over the records uses, and gives the bounds of single
 * codes. CrearCodComList walks the variable's codes in order and AnadirIntervalos adds one record
 * per interval, filling the fields that suit the type. The codcom helpers turn a variable index
 * into its object and type, and they answer null or -1 when there is none, so callers test for
 * that instead of catching an error.
 */
#include "model/CodComList.h"

#include <new>

#include "model/CodigoList.h"
#include "platform/Cp1252.h"
#include "study/EstudioActual.h"
#include "model/CodComListInterno.h"

namespace codcom {

TVariable* VariableDeIndice(int variable) {
    TEntradaVariable* entrada = VariablePorIndice(variable);
    return entrada ? entrada->Objeto.get() : nullptr;
}

// Drops the top bit of the type byte before comparing: 0x85 and 0x05 are both type 5.
int TipoDe(const TVariable& v) { return v.TipoDato() & 0x7F; }

int TipoDeVariable(int variable) {
    const TVariable* v = VariableDeIndice(variable);
    return v ? TipoDe(*v) : -1;
}

}  // namespace codcom

namespace {

constexpr std::size_t kMaxEtiqueta = 255;

// The text between the quotes, a doubled quote inside read as one.
std::string SinComillas(const std::string& texto) {
    // Text without a quote at both ends is returned unchanged, including a lone quote character.
    if (texto.size() < 2 || texto.front() != '"' || texto.back() != '"') return texto;
    std::string dentro;
    for (std::size_t i = 1; i + 1 < texto.size(); ++i) {
        dentro += texto[i];
        // The test on i + 2 keeps the closing quote from being taken as the second of a pair.
        // "a""b" in its quotes becomes a"b.
        if (texto[i] == '"' && i + 2 < texto.size() && texto[i + 1] == '"') ++i;
    }
    return dentro;
}

// The open high end of a text range is the one character 255.
bool EsTextoAbiertoAlto(const std::string& texto) { return texto == "\xC3\xBF"; }

// Appends the intervals of one code; false when a record cannot be allocated.
bool AnadirIntervalos(TCodComList& lista, const TVariable& v, int tipo, int codigo) {
    const std::string etiqueta = cp1252::Left(v.EtiquetaCodigo(codigo), kMaxEtiqueta);
    // Every interval of a code repeats its number and label, so a record can be used without
    // looking up its neighbours.
    auto nuevo = [&]() {
        TCodCom* e = lista.NuevoElemento();
        if (e) {
            e->Codigo = codigo;
            e->Etiqueta = etiqueta;
        }
        return e;
    };
    // A virtual variable has no bounds; its single record carries the condition in TextoBajo.
    if (tipo == codcom::kVirtual) {
        TCodCom* e = nuevo();
        if (e) e->TextoBajo = v.DefinicionCodigo(codigo);
        return e != nullptr;
    }
    if (tipo == codcom::kTexto) {
        const std::vector<std::string> textos = v.Codigos().TextosLimites(codigo);
        // Bounds come as low, high, low, high: i / 2 is the interval number, and a last bound
        // without a partner is ignored. Intervals beyond kMaxIntervalosCodigo are left out without
        // an error.
        for (std::size_t i = 0; i + 1 < textos.size() && i / 2 < kMaxIntervalosCodigo; i += 2) {
            TCodCom* e = nuevo();
            if (!e) return false;
            e->TextoBajo = SinComillas(textos[i]);
            e->TextoAlto = SinComillas(textos[i + 1]);
            e->TextoAltoAbierto = EsTextoAbiertoAlto(e->TextoAlto);
        }
        return true;
    }
    const bool tiempo = tipo == codcom::kFecha || tipo == codcom::kHora;
    // Other types add nothing, yet this is a success; false would make CrearCodComList return
    // null.
    if (!tiempo && !codcom::EsNumerico(tipo)) return true;
    const TDoubleList valores = v.Codigos().ValoresCodigo(codigo);
    for (int i = 0; i + 1 < valores.Count() && i / 2 < kMaxIntervalosCodigo; i += 2) {
        TCodCom* e = nuevo();
        if (!e) return false;
        (tiempo ? e->TiempoBajo : e->NumBajo) = valores.Elemento(i);
        (tiempo ? e->TiempoAlto : e->NumAlto) = valores.Elemento(i + 1);
    }
    return true;
}

// The pairs of a code of a numeric, date or time variable.
int Limites(int variable, int codigo, std::vector<double>& limites) {
    // Cleared before the checks, so a bad variable or code leaves no bounds from an earlier call.
    limites.clear();
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v || codigo < 0 || codigo >= v->NumCodigos()) return 0;
    const TDoubleList valores = v->Codigos().ValoresCodigo(codigo);
    limites.assign(valores.Items().begin(), valores.Items().end());
    return static_cast<int>(limites.size() / 2);
}

}  // namespace

TCodCom* TCodComList::NuevoElemento() {
    try {
        // Adding at the end of a deque leaves references to earlier records valid, and if memory
        // runs out the list stays as it was.
        return &elementos_.emplace_back();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const TCodCom& TCodComList::Elemento(int index) const {
    // Must come before the cast, which would turn a negative index into a huge position.
    lists_detail::ComprobarIndice(index, elementos_.size());
    return elementos_[static_cast<std::size_t>(index)];
}

TCodCom& TCodComList::Elemento(int index) {
    lists_detail::ComprobarIndice(index, elementos_.size());
    return elementos_[static_cast<std::size_t>(index)];
}

std::unique_ptr<TCodComList> CrearCodComList(int variable) {
    try {
        auto lista = std::make_unique<TCodComList>();
        const TVariable* v = codcom::VariableDeIndice(variable);
        // An unknown variable gives an empty list, so null is kept for running out of memory.
        if (!v) return lista;
        const int tipo = codcom::TipoDe(*v);
        for (int c = 0; c < v->NumCodigos(); ++c) {
            // The half-built list is freed here, so a caller never classifies with some codes
            // absent.
            if (!AnadirIntervalos(*lista, *v, tipo, c)) return nullptr;
        }
        return lista;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void TextoCodigoEspecial(int valor, std::string& texto) {
    static const char* const kTextos[] = {"Ns/Nc", "-", "Nd"};
    if (valor >= 0 && valor <= 2) texto = kTextos[valor];
}

void TextoMarcaDetalle(int valor, std::string& texto) {
    static const char* const kTextos[] = {"Ns", "Nc", "-", "Nd"};
    if (valor >= 0 && valor <= 3) texto = kTextos[valor];
}

int LimitesCodigo(int variable, int codigo, std::vector<double>& limites) {
    return Limites(variable, codigo, limites);
}

int LimitesCodigoFecha(int variable, int codigo, std::vector<double>& limites) {
    return Limites(variable, codigo, limites);
}

int LimitesCodigoHora(int variable, int codigo, std::vector<double>& limites) {
    return Limites(variable, codigo, limites);
}

int LimitesCodigoTexto(int variable, int codigo, std::vector<std::string>& limites) {
    limites.clear();
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v || codigo < 0 || codigo >= v->NumCodigos()) return 0;
    limites = v->Codigos().TextosLimites(codigo);
    // Counts pairs, not texts: four bounds give 2. The texts keep their quotes here, unlike those
    // in the classification list.
    return static_cast<int>(limites.size() / 2);
}
