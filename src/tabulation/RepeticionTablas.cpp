/*
 * Turns the entries of the table dialogs' boxes into separator-ended texts and back again. Saving
 * replaces study indices with variable and base names; repeating empties the box, looks each name
 * up in the current study and rebuilds the entry with a freshly made caption. The writing and
 * reading methods of a list must agree on field order, since the texts carry no labels. A second
 * memory holds plain indices instead, so it is purged against the study before it refills any box.
 * Both memories are single objects shared by all callers.
 */
#include "tabulation/RepeticionTablas.h"

#include <algorithm>
#include <charconv>

#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Stands in a kept text for base -1, which has no name in the study to write.
constexpr const char* kTotal = "##TOTAL##";
constexpr char F = TRepParTab::kSeparador;

std::string Marca(const char* palabra) { return "  (" + Traducir(palabra) + ")"; }

// An empty list answers false, so it is not taken for the total.
bool SoloTotal(const TIntegerList& bases) { return bases.Count() == 1 && bases.Elemento(0) == -1; }

// The fields of a kept text, each ended by the separator.
std::vector<std::string> Campos(const std::string& texto) {
    // A separator ends a field, so a text closing with one yields no extra empty field, while an
    // empty field in the middle is kept and later positions hold. With | as the separator,
    // "Edad|0|" gives two fields and "Edad||5" gives three.
    std::vector<std::string> campos;
    std::size_t desde = 0;
    for (std::size_t f = texto.find(F); f != std::string::npos; f = texto.find(F, desde)) {
        campos.push_back(texto.substr(desde, f - desde));
        desde = f + 1;
    }
    if (desde < texto.size()) campos.push_back(texto.substr(desde));
    return campos;
}

// Accepts a text only when the whole of it is a decimal number that fits in 32 bits; an empty text
// fails. On "12x" it answers false yet has already put 12 in valor, so callers must go by the
// answer and not by the value.
bool Entero(const std::string& texto, std::int32_t& valor) {
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, valor);
    return r.ec == std::errc() && r.ptr == fin;
}

void Campo(std::string& texto, const std::string& campo) {
    texto += campo;
    texto += F;
}

// An index that is neither -1 nor one of the study's bases writes no field at all. The test must
// stay the same as in BasesGuardables, whose count tells the reader how many base fields follow.
void CampoBase(std::string& texto, const TEstudi& e, std::int32_t base) {
    if (base == -1) {
        Campo(texto, kTotal);
    } else if (base >= 0 && base < e.NumBases()) {
        Campo(texto, e.NombreBase(base));
    }
}

// A kept base field: -1, a study base, or false when no base has the name.
bool LeerBase(const TEstudi& e, const std::string& campo, std::int32_t& base) {
    if (campo == kTotal) {
        base = -1;
        return true;
    }
    // base is overwritten even when the name is not found, so it may be used only after a true
    // answer.
    base = e.IndiceBase(campo);
    return base >= 0;
}

// The bases of an entry made for this table alone are not kept.
int BasesGuardables(const TEstudi& e, const TIntegerList& bases) {
    int n = 0;
    for (const std::int32_t b : bases.Items()) n += b == -1 || (b >= 0 && b < e.NumBases()) ? 1 : 0;
    return n;
}

// Walks a kept list: each entry whose variable (named by its first field)
// still exists is handed over with its fields and the variable's index; the
// others leave the list for good.
template <class Hacer>
void Recorrer(std::vector<std::string>& guardada, const TEstudi& e, bool soloNombre, Hacer hacer) {
    // erase already gives the next entry, so the iterator advances by itself only when the entry
    // stays. Only a missing variable removes a text; a missing base is merely skipped by the
    // callers, and its name remains in the text for later repeats.
    for (auto it = guardada.begin(); it != guardada.end();) {
        const std::vector<std::string> campos = soloNombre ? std::vector<std::string>{*it} : Campos(*it);
        const int variable = campos.empty() ? -1 : e.IndiceVariable(campos[0]);
        if (variable < 0) {
            it = guardada.erase(it);
            continue;
        }
        hacer(campos, variable);
        ++it;
    }
}

}  // namespace

const char* NombreIntra(int tipo) {
    static constexpr const char* kNombres[] = {"Suma", "Media", "Máximo", "Mínimo"};
    return tipo >= 0 && tipo < 4 ? kNombres[tipo] : nullptr;
}

std::string RotuloEntradaTabula(const std::string& nombre, const TItemTabula& item, bool banner) {
    std::string texto = nombre;
    // Marks are added in a fixed order. A stub entry "Edad" with one real base and some statistics
    // reads "Edad  (Base)  (Estad)" before translation.
    if (!SoloTotal(item.Bases)) texto += Marca(banner ? "Filtro" : "Base");
    if (item.Estadisticos.Count() > 0) texto += Marca("Estad");
    if (const char* intra = NombreIntra(item.Tipo)) texto += Marca(intra);
    if (item.Salto) texto += Marca("Salto");
    return texto;
}

// The first element is the variable itself, so codes exist only from a count of 2.
std::string RotuloEntradaCelda(const std::string& nombre, const TIntegerList& lista) {
    return lista.Count() > 1 ? nombre + Marca("Estad") : nombre;
}

std::string RotuloFilaBasica(const std::string& nombre, const TIntegerList& lista) {
    // The variable sits at position 0: {7, -1} keeps the plain name, while {7, -1, 2} and {7, 2}
    // get the mark.
    const bool soloTotal = lista.Count() == 2 && lista.Elemento(1) == -1;
    return soloTotal ? nombre : nombre + Marca("B");
}

void TRepParTab::GuardarNombres(Lista lista, const TListaVariablesTabla& caja) {
    if (caja.empty()) return;
    const TEstudi& e = EstudioActual();
    std::vector<std::string>& guardada = listas_[lista];
    guardada.clear();
    for (const TEntradaVariableTabla& entrada : caja) guardada.push_back(e.NombreVariable(entrada.Variable));
}

void TRepParTab::RepetirNombres(Lista lista, TListaVariablesTabla& caja) {
    caja.clear();
    const TEstudi& e = EstudioActual();
    Recorrer(listas_[lista], e, true, [&caja](const std::vector<std::string>& campos, int variable) {
        caja.push_back({campos[0], variable});
    });
}

void TRepParTab::GuardarFilasBasicas(Lista lista, const TListaEnterosTabla& caja) {
    const TEstudi& e = EstudioActual();
    std::vector<std::string>& guardada = listas_[lista];
    guardada.clear();
    for (const TEntradaListaTabla& entrada : caja) {
        // An entry with an empty list has no variable to name, and reading its element 0 would be
        // out of range.
        if (entrada.Lista.Count() == 0) continue;
        std::string texto;
        Campo(texto, e.NombreVariable(entrada.Lista.Elemento(0)));
        for (int i = 1; i < entrada.Lista.Count(); ++i) CampoBase(texto, e, entrada.Lista.Elemento(i));
        guardada.push_back(std::move(texto));
    }
}

void TRepParTab::RepetirFilasBasicas(Lista lista, TListaEnterosTabla& caja) {
    caja.clear();
    const TEstudi& e = EstudioActual();
    Recorrer(listas_[lista], e, false, [&](const std::vector<std::string>& campos, int variable) {
        TEntradaListaTabla entrada;
        entrada.Lista.Anadir(variable);
        for (std::size_t i = 1; i < campos.size(); ++i) {
            std::int32_t base = -1;
            if (LeerBase(e, campos[i], base)) entrada.Lista.Anadir(base);
        }
        // When none of the kept bases could be found, the row falls back to the total. This must
        // come before the caption is made, which looks for exactly that pair.
        if (entrada.Lista.Count() == 1) entrada.Lista.Anadir(-1);
        entrada.Texto = RotuloFilaBasica(campos[0], entrada.Lista);
        caja.push_back(std::move(entrada));
    });
}

void TRepParTab::GuardarCeldasEn(Lista lista, const TListaEnterosTabla& caja) {
    if (caja.empty()) return;
    const TEstudi& e = EstudioActual();
    std::vector<std::string>& guardada = listas_[lista];
    guardada.clear();
    for (const TEntradaListaTabla& entrada : caja) {
        if (entrada.Lista.Count() == 0) continue;
        std::string texto;
        Campo(texto, e.NombreVariable(entrada.Lista.Elemento(0)));
        for (int i = 1; i < entrada.Lista.Count(); ++i) Campo(texto, std::to_string(entrada.Lista.Elemento(i)));
        guardada.push_back(std::move(texto));
    }
}

void TRepParTab::RepetirCeldasEn(Lista lista, TListaEnterosTabla& caja) {
    caja.clear();
    const TEstudi& e = EstudioActual();
    Recorrer(listas_[lista], e, false, [&caja](const std::vector<std::string>& campos, int variable) {
        TEntradaListaTabla entrada;
        entrada.Lista.Anadir(variable);
        for (std::size_t i = 1; i < campos.size(); ++i) {
            std::int32_t codigo = 0;
            if (Entero(campos[i], codigo)) entrada.Lista.Anadir(codigo);
        }
        entrada.Texto = RotuloEntradaCelda(campos[0], entrada.Lista);
        caja.push_back(std::move(entrada));
    });
}

bool TRepParTab::CeldasConEstadisticosEn(Lista lista) const {
    // The variable's own field accounts for one separator, so a second one means at least one code
    // was kept.
    for (const std::string& texto : listas_[lista])
        if (std::count(texto.begin(), texto.end(), F) > 1) return true;
    return false;
}

// Writes name, page break flag, number of bases, the bases and then the statistic codes. The
// number is what separates bases from codes, as a base's name could itself look like a number.
// Variable "Edad" without page break, bases {-1, 2} and code 5 gives six fields: Edad, 0, 2, the
// total mark, the name of base 2, and 5.
void TRepParTab::GuardarTabulacion(Lista lista, const TListaTabula& caja) {
    const TEstudi& e = EstudioActual();
    std::vector<std::string>& guardada = listas_[lista];
    guardada.clear();
    for (const TEntradaTabula& entrada : caja) {
        const TItemTabula& item = entrada.Item;
        std::string texto;
        Campo(texto, e.NombreVariable(item.Variable));
        Campo(texto, item.Salto ? "1" : "0");
        Campo(texto, std::to_string(BasesGuardables(e, item.Bases)));
        for (const std::int32_t b : item.Bases.Items()) CampoBase(texto, e, b);
        for (const std::int32_t c : item.Estadisticos.Items()) Campo(texto, std::to_string(c));
        guardada.push_back(std::move(texto));
    }
}

void TRepParTab::RepetirTabulacion(Lista lista, TListaTabula& caja, bool banner) {
    caja.clear();
    const TEstudi& e = EstudioActual();
    Recorrer(listas_[lista], e, false, [&](const std::vector<std::string>& campos, int variable) {
        TEntradaTabula entrada;
        TItemTabula& item = entrada.Item;
        item.Variable = variable;
        item.Salto = campos.size() > 1 && campos[1] == "1";
        std::int32_t bases = 0;
        // A failed reading may leave a partial number behind, so the count is put back to 0.
        if (campos.size() > 2 && !Entero(campos[2], bases)) bases = 0;
        std::size_t i = 3;
        // The position advances even for a base that is gone; otherwise its name would be read as
        // the first statistic code.
        for (std::int32_t k = 0; k < bases && i < campos.size(); ++k, ++i) {
            std::int32_t base = -1;
            if (LeerBase(e, campos[i], base)) item.Bases.Anadir(base);
        }
        if (item.Bases.Count() == 0) item.Bases.Anadir(-1);
        for (; i < campos.size(); ++i) {
            std::int32_t codigo = 0;
            if (Entero(campos[i], codigo)) item.Estadisticos.Anadir(codigo);
        }
        // The caption depends on the bases, codes and page break, so it is made once they are all
        // in place.
        entrada.Texto = RotuloEntradaTabula(campos[0], item, banner);
        caja.push_back(std::move(entrada));
    });
}

bool TRepParTab::TabulacionConEstadisticos(Lista lista) const {
    for (const std::string& texto : listas_[lista]) {
        const std::vector<std::string> campos = Campos(texto);
        std::int32_t bases = 0;
        // Three leading fields plus the bases are accounted for; anything beyond is a statistic.
        // With 2 bases, five fields mean none and six mean one code. The sum is done in 64 bits so
        // that a large count cannot overflow.
        if (campos.size() > 2 && Entero(campos[2], bases) &&
            static_cast<std::int64_t>(campos.size()) > static_cast<std::int64_t>(bases) + 3)
            return true;
    }
    return false;
}

void TUltTabBas::Recordar(const TListaVariablesTabla& columnas, const TListaEnterosTabla& filas) {
    columnas_.Clear();
    for (const TEntradaVariableTabla& c : columnas) columnas_.Anadir(c.Variable);
    filas_.clear();
    for (const TEntradaListaTabla& f : filas) {
        if (f.Lista.Count() == 0) continue;
        Fila fila;
        // The row's list is split here: its first element is the variable and the rest are bases,
        // which Restaurar joins again in the same order.
        fila.Variable = f.Lista.Elemento(0);
        for (int i = 1; i < f.Lista.Count(); ++i) fila.Bases.Anadir(f.Lista.Elemento(i));
        filas_.push_back(std::move(fila));
    }
}

void TUltTabBas::Depurar() {
    const TEstudi& e = EstudioActual();
    auto vale = [&e](int variable) {
        return variable >= 0 && variable < e.NumVariables() && NumCodigos(e, variable) > 0;
    };
    // Goes from the end to the start, so a deletion does not shift the positions still to be
    // visited. The rows and their bases below are walked the same way.
    for (int i = columnas_.Count() - 1; i >= 0; --i)
        if (!vale(columnas_.Elemento(i))) columnas_.Delete(i);
    for (int i = static_cast<int>(filas_.size()) - 1; i >= 0; --i) {
        Fila& fila = filas_[static_cast<std::size_t>(i)];
        if (!vale(fila.Variable)) {
            filas_.erase(filas_.begin() + i);
            continue;
        }
        // Base -1 is always below the number of bases, so the total survives.
        for (int b = fila.Bases.Count() - 1; b >= 0; --b)
            if (fila.Bases.Elemento(b) >= e.NumBases()) fila.Bases.Delete(b);
    }
}

void TUltTabBas::Restaurar(TListaVariablesTabla& columnas, TListaEnterosTabla& filas) {
    // Must come first: the names below are asked for by index, and the purge leaves only indices
    // the study still has. The boxes are not emptied, so earlier entries stay ahead of the
    // restored ones.
    Depurar();
    const TEstudi& e = EstudioActual();
    for (const std::int32_t c : columnas_.Items()) columnas.push_back({e.NombreVariable(c), c});
    for (const Fila& fila : filas_) {
        TEntradaListaTabla entrada;
        entrada.Texto = e.NombreVariable(fila.Variable);
        entrada.Lista.Anadir(fila.Variable);
        TIntegerList::CopiarEn(fila.Bases, entrada.Lista);
        filas.push_back(std::move(entrada));
    }
}

// The object is created on the first call and lives until the program ends, so the reference may
// be kept and what one dialog saves another can read.
TRepParTab& RepeticionTablas() {
    static TRepParTab memoria;
    return memoria;
}

TUltTabBas& UltimaTablaBasica() {
    static TUltTabBas memoria;
    return memoria;
}
