/*
 * Joins several source variables into one multiple variable, record by record, by accumulating,
 * excluding, intersecting or extending their codes. Unir picks the kind; each kind prepares the
 * destination, resolves the sources, adds the code definitions it needs and then passes over the
 * selected records. A source gives its value as a Lectura, so the rules for a record need not know
 * the column's class. Answers gather in a TSalidaUnion and reach the destination after the last
 * record has been read. The destination must be prepared before its codes are added, since
 * preparing may empty it.
 */
#include "restructure/UnirVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>

#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"

namespace {

// Shared by all the sources of a record when accumulating.
constexpr int kMaxEnterosAcumulacion = 150;
// Applies to one source's value at a record in the other kinds, and also bounds the reading of one
// code definition.
constexpr int kMaxReales = 100;
// The largest 32-bit signed integer, the bound to check before a real is narrowed to a code.
constexpr double kMaxCodigo = 2147483647.0;

char Separador() { return CurrentWorkspace().Regional.list; }
char Decimal() { return CurrentWorkspace().Regional.decimal; }

// One source's value at a record: a mark, the codes of its column, or the
// text it shows.
struct Lectura {
    // Marca uses the first four as positions in its table of marks, so their order must match it.
    enum class Clase { Vacio, Guion, Amp, Mas, Codigos, Texto };
    // Look here before the other fields, which may still hold what an earlier record left.
    Clase clase = Clase::Vacio;
    // A view, either into the multiple column or onto codigo in this same object, so a copied
    // Lectura would still point at the original.
    std::span<const std::int32_t> codigos{};
    std::int32_t codigo = 0;
    std::string texto{};
};

// Any negative number that is not one of the three marks reads as blank.
Lectura::Clase ClaseDeMarca(std::int32_t marca) {
    switch (marca) {
        case kEnteroNS: return Lectura::Clase::Mas;
        case kEnteroNC: return Lectura::Clase::Amp;
        case kEnteroGuion: return Lectura::Clase::Guion;
        default: return Lectura::Clase::Vacio;
    }
}

// A source of a join: codes read from integer and multiple columns whose
// marks are the standard ones, any other value from its text; a name that is
// not a variable reads blank.
class TFuenteUnion {
public:
    // The two pointers are borrowed from the study, so its variables must outlive the source. When
    // both stay null, values go through their text.
    explicit TFuenteUnion(const std::string& nombre) : indice_(nombre.empty() ? -1 : IndiceVariable(nombre)) {
        if (indice_ < 0) return;
        const TVariable* v = VariablePorIndice(indice_)->Objeto.get();
        if (const auto* e = dynamic_cast<const TVariableEntera*>(v); e && e->SinEquivalentes()) entera_ = e;
        if (const auto* m = dynamic_cast<const TVariableMultiple*>(v); m && m->MarcasEstandar()) multiple_ = m;
    }

    int Indice() const { return indice_; }

    // Valid until the next reading.
    const Lectura& Leer(int registro) {
        Lectura& l = lectura_;
        if (indice_ < 0) {
            l.clase = Lectura::Clase::Vacio;
        } else if (entera_) {
            l.codigo = entera_->Valor(registro);
            l.clase = l.codigo >= 0 ? Lectura::Clase::Codigos : ClaseDeMarca(l.codigo);
            // The span is set for marks as well, but LeerNumeros takes it only when the class says
            // codes.
            l.codigos = std::span<const std::int32_t>(&l.codigo, 1);
        } else if (multiple_ && multiple_->RegistroPlano(registro)) {
            // Records that are not plain fall through to the text reading below, even in a
            // multiple column.
            l.codigos = multiple_->Numeros(registro);
            if (l.codigos.empty()) {
                l.clase = Lectura::Clase::Vacio;
            } else if (l.codigos.size() == 1 && l.codigos[0] < 0 && l.codigos[0] >= kEnteroGuion) {
                // Just a lone negative, not below kEnteroGuion, is a mark; a longer list stays
                // codes even if it holds a negative.
                l.clase = ClaseDeMarca(l.codigos[0]);
            } else {
                l.clase = Lectura::Clase::Codigos;
            }
        } else {
            // Marks are recognised when they are the whole text, so "-5" is a text to be read as a
            // number and not a dash.
            l.texto = LeerValor(registro, indice_);
            if (l.texto.empty()) {
                l.clase = Lectura::Clase::Vacio;
            } else if (l.texto == "-") {
                l.clase = Lectura::Clase::Guion;
            } else if (l.texto == "&") {
                l.clase = Lectura::Clase::Amp;
            } else if (l.texto == "+") {
                l.clase = Lectura::Clase::Mas;
            } else {
                l.clase = Lectura::Clase::Texto;
            }
        }
        return l;
    }

private:
    int indice_;
    const TVariableEntera* entera_ = nullptr;
    const TVariableMultiple* multiple_ = nullptr;
    Lectura lectura_;
};

// Empty and unknown names keep their place, so positions here match those of the names and, in an
// extension, those of the offsets.
std::vector<TFuenteUnion> Fuentes(const std::vector<std::string>& nombres) {
    std::vector<TFuenteUnion> r;
    r.reserve(nombres.size());
    for (const std::string& n : nombres) r.emplace_back(n);
    return r;
}

// Up to maximo numbers of the value, as the list readers take them from its
// text, appended; false when none reads. completa: the whole value was read
// and does not end in a separator, so that a value joined after it reads on.
bool LeerNumeros(const Lectura& l, bool enteros, int maximo, std::vector<double>& valores, bool& completa) {
    completa = false;
    if (l.clase == Lectura::Clase::Codigos) {
        // A limit of zero or less takes nothing. Five codes with a limit of 3 give the first
        // three, a true result and completa false.
        const std::size_t n = std::min(l.codigos.size(), static_cast<std::size_t>(std::max(maximo, 0)));
        for (std::size_t k = 0; k < n; ++k) valores.push_back(l.codigos[k]);
        completa = n == l.codigos.size();
        return n > 0;
    }
    if (l.clase != Lectura::Clase::Texto) return false;
    static thread_local std::vector<double> leidos;
    // Positions count from 1, so a text of three characters has been read to its end when pos is
    // 4.
    int pos = 1;
    int cuenta = maximo;
    const bool leido = enteros ? TEvaluador::LeerListaEnteros(l.texto, pos, leidos, cuenta)
                               : TEvaluador::LeerListaReales(l.texto, pos, leidos, cuenta);
    if (!leido) return false;
    valores.insert(valores.end(), leidos.begin(), leidos.end());
    // A trailing separator makes the value incomplete even when all of it was read, because a
    // value joined after it would leave an empty item between them.
    completa = pos == static_cast<int>(l.texto.size()) + 1 && l.texto.back() != Separador();
    return true;
}

// The answers of a pass, written to the destination at its end: plain codes
// and marks in one step, the rest as texts.
class TSalidaUnion {
public:
    void Reservar(int registros) {
        registros_.reserve(static_cast<std::size_t>(registros));
        fines_.reserve(static_cast<std::size_t>(registros));
    }
    // The numbers of all records lie in one list, and fines_ holds where each record's part ends:
    // 1 and 2 for one record and then 7 for the next give the numbers 1, 2, 7 and the ends 2, 3.
    void Numeros(int registro, std::span<const std::int32_t> numeros) {
        registros_.push_back(registro);
        numeros_.insert(numeros_.end(), numeros.begin(), numeros.end());
        fines_.push_back(static_cast<std::uint32_t>(numeros_.size()));
    }
    // Must not be called for codes or texts, which have no place in the table. The mark is stored
    // as a list of one number.
    void Marca(int registro, Lectura::Clase clase) {
        static constexpr std::int32_t kMarcas[] = {kEnteroVacio, kEnteroGuion, kEnteroNC, kEnteroNS};
        const std::int32_t marca = kMarcas[static_cast<int>(clase)];
        Numeros(registro, std::span<const std::int32_t>(&marca, 1));
    }
    void Texto(int registro, std::string texto) { textos_.emplace_back(registro, std::move(texto)); }
    // Codes when every value is one, else the general number texts.
    void Reales(int registro, const std::vector<double>& valores) {
        enteros_.clear();
        for (const double v : valores) {
            // One value that is not a code turns the whole record into text: 1 and 2.5 become
            // "1;2.5" with a semicolon and a point as the regional signs. The negated test also
            // sends a NaN this way, before the cast.
            if (!(v >= 0.0 && v <= kMaxCodigo && v == std::trunc(v))) {
                std::string t;
                for (const double x : valores) {
                    if (!t.empty()) t.push_back(Separador());
                    t += numfmt::FloatToStr(x, Decimal());
                }
                Texto(registro, std::move(t));
                return;
            }
            enteros_.push_back(static_cast<std::int32_t>(v));
        }
        Numeros(registro, enteros_);
    }

    void Escribir(int variable) {
        // PrepararDestino has already made sure that the destination is a multiple variable. A
        // record for which the pass gave no answer is in neither the number lists nor the texts.
        if (auto* m = dynamic_cast<TVariableMultiple*>(VariablePorIndice(variable)->Objeto.get()))
            m->SetValoresNumeros(registros_, fines_, numeros_);
        for (const auto& [registro, texto] : textos_) EscribirValor(registro, variable, texto);
        EstudioActual().Modificado = true;
    }

private:
    std::vector<int> registros_;
    std::vector<std::uint32_t> fines_;
    std::vector<std::int32_t> numeros_;
    std::vector<std::pair<int, std::string>> textos_;
    std::vector<std::int32_t> enteros_;
};

// Visits the active records in order with one progress step each, then writes.
template <class PorRegistro>
void Recorrer(int destino, PorRegistro porRegistro) {
    TEstudi& e = EstudioActual();
    TSalidaUnion salida;
    salida.Reservar(e.NumRegistrosSeleccionados());
    {
        // The progress lives in its own block, so it is gone before the writing starts. Its total
        // counts selected records, which is why skipped ones do not advance it.
        TProgresoTemporizado progreso(Traducir(kTextoUniendo), e.NumRegistrosSeleccionados());
        const int registros = e.NumRegistros();
        for (int r = 0; r < registros; ++r) {
            if (!e.RegistroSeleccionado(r)) continue;
            porRegistro(r, salida);
            progreso.Avanzar();
        }
    }
    // Written after the pass, so no source is read while the destination is changing.
    salida.Escribir(destino);
}

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Titulo(const TVarianteUnion& v) { return v.titulo.empty() ? Traducir("Unir variables") : v.titulo; }

// The destination found or made, emptied as the kind asks and labelled as
// the caller's variant says; -1 after the message.
int PrepararDestino(const std::string& nombre, TipoUnion tipo, const TVarianteUnion& variante) {
    int indice = IndiceVariable(nombre);
    if (indice < 0) indice = CrearVariable(nombre, 2);
    // An existing destination of another class ends here too, since the answers are written as
    // lists of numbers.
    if (indice < 0 || !VariablePorIndice(indice) || !dynamic_cast<TVariableMultiple*>(&Var(indice))) {
        MostrarError(Traducir(kTextoSinMemoriaUnion), Titulo(variante));
        return -1;
    }
    // Accumulation empties the destination only when it is the last variable: of 10 variables,
    // index 9 is emptied and index 4 is left as it is. The other kinds empty it wherever it
    // stands.
    const bool vaciar = tipo != TipoUnion::Acumulacion || indice == NumVariables() - 1;
    if (vaciar && !VaciarVariable(indice)) {
        BorrarVariable(NumVariables() - 1);
        MostrarError(Traducir(kTextoSinMemoriaUnion), Titulo(variante));
        return -1;
    }
    TVariable& d = Var(indice);
    // For blocks, accumulation blanks the text and the other kinds leave it. Elsewhere an
    // extension takes the caller's text even when empty, and the remaining kinds take it only if
    // it is more than blanks.
    if (variante.origen == TVarianteUnion::Origen::Bloques) {
        if (tipo == TipoUnion::Acumulacion) d.SetTexto("");
    } else if (tipo == TipoUnion::Ampliacion || !Recortado(variante.texto).empty()) {
        d.SetTexto(variante.texto);
    }
    return indice;
}

// The codes of the source whose definitions the destination lacks, added
// with their labels; the definitions join the list.
void AnadirCodigosNuevos(TVariable& destino, int fuente, std::vector<std::string>& definiciones, bool directo) {
    // Blank sources and unknown names have no codes to give.
    if (fuente < 0) return;
    const TVariable& f = Var(fuente);
    for (int k = 0; k < f.NumCodigos(); ++k) {
        const std::string definicion = f.DefinicionCodigo(k);
        // Codes are matched by definition and not by label, so the first one to bring a definition
        // decides its label.
        if (std::find(definiciones.begin(), definiciones.end(), definicion) != definiciones.end()) continue;
        if (directo) {
            destino.Codigos().AnadirCodigo(f.EtiquetaCodigoDirecta(k), definicion);
        } else {
            destino.AnadirCodigo(f.EtiquetaCodigoDirecta(k), definicion);
        }
        // Recorded at once, so a repeat within this source or in a later one is skipped.
        definiciones.push_back(definicion);
    }
}

std::vector<std::string> Definiciones(const TVariable& v) {
    std::vector<std::string> r;
    for (int k = 0; k < v.NumCodigos(); ++k) r.push_back(v.DefinicionCodigo(k));
    return r;
}

int NumCodigosFuente(const TFuenteUnion& f) { return f.Indice() < 0 ? 0 : Var(f.Indice()).NumCodigos(); }

// The numbers of the record's first source that the others' values keep
// (coincidence) or leave (exclusion), as exclusion and coincidence write them.
void FiltrarPrimera(int registro, std::vector<TFuenteUnion>& fuentes, bool coincidir, TSalidaUnion& salida) {
    // The buffers are kept between records to save allocations, so each must be cleared before
    // use.
    static thread_local std::vector<double> primera;
    static thread_local std::vector<double> otras;
    static thread_local std::vector<double> valores;
    const Lectura& v = fuentes[0].Leer(registro);
    // These marks of the first source go straight to the answer, whatever the others hold.
    if (v.clase == Lectura::Clase::Amp || v.clase == Lectura::Clase::Guion || v.clase == Lectura::Clase::Vacio) {
        salida.Marca(registro, v.clase);
        return;
    }
    bool completa = false;
    primera.clear();
    // A first value that gives no numbers, "+" among them, adds no answer for this record.
    if (!LeerNumeros(v, false, kMaxReales, primera, completa)) return;
    otras.clear();
    for (std::size_t k = 1; k < fuentes.size(); ++k) {
        valores.clear();
        if (LeerNumeros(fuentes[k].Leer(registro), false, kMaxReales, valores, completa))
            otras.insert(otras.end(), valores.begin(), valores.end());
    }
    // With 1, 2, 3 in the first source and 2, 5 in the others, coincidence keeps 2 and exclusion
    // keeps 1, 3. The others are pooled, so coincidence asks for a value in at least one of them,
    // not in all.
    std::erase_if(primera, [&](double x) {
        return (std::find(otras.begin(), otras.end(), x) != otras.end()) != coincidir;
    });
    // Numbers were there but none remained, which is answered with "&" and not with a blank.
    if (primera.empty()) {
        salida.Marca(registro, Lectura::Clase::Amp);
    } else {
        salida.Reales(registro, primera);
    }
}

bool UnirPrimera(const std::string& destino, const std::vector<std::string>& nombres, const TVarianteUnion& variante,
                 TipoUnion tipo) {
    const int d = PrepararDestino(destino, tipo, variante);
    if (d < 0) return false;
    std::vector<TFuenteUnion> fuentes = Fuentes(nombres);
    std::vector<std::string> definiciones = Definiciones(Var(d));
    // The answers are a subset of the first source's values, so its codes are enough.
    if (!fuentes.empty())
        AnadirCodigosNuevos(Var(d), fuentes[0].Indice(), definiciones, tipo == TipoUnion::Exclusion);
    // Without sources the prepared destination is a valid result, and FiltrarPrimera needs a first
    // source to read.
    if (fuentes.empty()) return true;
    const bool coincidir = tipo == TipoUnion::Coincidencia;
    Recorrer(d, [&](int r, TSalidaUnion& salida) { FiltrarPrimera(r, fuentes, coincidir, salida); });
    return true;
}

// A source of the extension: its whole-number code definitions and its offset.
struct TAmpliada {
    std::unordered_set<std::int64_t> codigos;
    std::int64_t desplazamiento = 0;
};

// The code's ranges, or nothing when the definition does not read.
bool RangosCodigo(const std::string& definicion, std::vector<double>& limites) {
    // The limits come back in pairs, the low end and then the high end of each range.
    int pos = 1;
    int cuenta = kMaxReales;
    return TEvaluador::LeerListaRangosReales(definicion, pos, limites, cuenta);
}

// The whole number whose decimal text the definition is.
std::optional<std::int64_t> EnteroExacto(const std::string& definicion) {
    double x = 0.0;
    // Up to this size a double holds whole numbers exactly, so the cast loses nothing.
    if (!numfmt::ParseNumber(definicion, '.', x) || std::abs(x) > 1.0E15) return std::nullopt;
    const auto n = static_cast<std::int64_t>(x);
    // Writing the number back must give the same text, which leaves out forms such as "07" or
    // "3.0".
    if (numfmt::IntToStr(n) != definicion) return std::nullopt;
    return n;
}

std::string TextoEntero(double x) { return numfmt::IntToStr(static_cast<std::int64_t>(std::trunc(x))); }

// The shifted codes of every source added to the destination; each source's
// own code texts and offset for the records.
std::vector<TAmpliada> AmpliarCodigos(TVariable& destino, const std::vector<TFuenteUnion>& fuentes) {
    std::vector<TAmpliada> r(fuentes.size());
    std::vector<double> limites;
    double f = 0.0;
    // The offset of a source is the highest shifted limit of the one before. With codes 1 to 3 in
    // the first and 1 to 2 in the second, the offsets are 0 and 3, and the second's codes become 4
    // and 5.
    for (std::size_t s = 0; s < fuentes.size(); ++s) {
        r[s].desplazamiento = static_cast<std::int64_t>(f);
        const int i = fuentes[s].Indice();
        double h = 0.0;
        for (int k = 0; i >= 0 && k < Var(i).NumCodigos(); ++k) {
            const std::string definicion = DefinicionCodigo(EstudioActual(), i, k);
            if (const auto n = EnteroExacto(definicion)) r[s].codigos.insert(*n);
            if (!RangosCodigo(definicion, limites)) continue;
            std::string nueva;
            // With an offset of 10, "1_3" becomes "11_13", and a range whose ends are equal is
            // written as one number.
            for (std::size_t p = 0; p + 1 < limites.size(); p += 2) {
                const double lo = limites[p];
                const double hi = limites[p + 1];
                h = std::max({h, f + lo, f + hi});
                if (!nueva.empty()) nueva.push_back(Separador());
                nueva += TextoEntero(f + lo);
                if (lo != hi) nueva += "_" + TextoEntero(f + hi);
            }
            // The label is carried over unchanged; only the definition is shifted.
            destino.AnadirCodigo(TextoCodigo(EstudioActual(), i, k), nueva);
        }
        f = std::trunc(h);
    }
    return r;
}

void AmpliarRegistro(int registro, std::vector<TFuenteUnion>& fuentes, const std::vector<TAmpliada>& ampliadas,
                     TSalidaUnion& salida) {
    static thread_local std::vector<double> valores;
    static thread_local std::vector<double> texto;
    texto.clear();
    // Counts the sources that said nothing, to tell a wholly blank record from one with an
    // unusable answer.
    std::size_t blancos = 0;
    for (std::size_t k = 0; k < fuentes.size(); ++k) {
        const Lectura& v = fuentes[k].Leer(registro);
        valores.clear();
        bool completa = false;
        if (LeerNumeros(v, false, kMaxReales, valores, completa)) {
            for (const double x : valores) {
                // Decimals are dropped before the lookup, so 2.7 counts as code 2. With an offset
                // of 3 it is written as 5, and a number without a code of its own is left out.
                const auto n = static_cast<std::int64_t>(std::trunc(x));
                if (ampliadas[k].codigos.contains(n)) texto.push_back(static_cast<double>(n + ampliadas[k].desplazamiento));
            }
        } else if (v.clase == Lectura::Clase::Vacio || v.clase == Lectura::Clase::Guion ||
                   (v.clase == Lectura::Clase::Texto && v.texto == " ")) {
            ++blancos;
        }
    }
    if (!texto.empty()) {
        salida.Reales(registro, texto);
    } else {
        // The dash needs every source to be blank, a dash or a single space; one "&", "+" or
        // number without a code makes it "&".
        salida.Marca(registro, blancos == fuentes.size() ? Lectura::Clase::Guion : Lectura::Clase::Amp);
    }
}

// The accumulated answer of a record: the first of "&" and "+" over "-" over
// blank, any value over every mark; the values read as whole numbers, as one
// text of them all would read.
void AcumularRegistro(int registro, std::vector<TFuenteUnion>& fuentes, TSalidaUnion& salida) {
    static thread_local std::vector<double> valores;
    static thread_local std::vector<std::int32_t> codigos;
    Lectura::Clase a = Lectura::Clase::Vacio;
    // Set when a source could not be read to its end. Later sources then add no numbers, as a list
    // reader would stop at that point, though they still count when the mark is chosen.
    bool cortada = false;
    int leidos = 0;
    codigos.clear();
    for (TFuenteUnion& f : fuentes) {
        const Lectura& v = f.Leer(registro);
        switch (v.clase) {
            case Lectura::Clase::Vacio: break;
            case Lectura::Clase::Guion:
                if (a == Lectura::Clase::Vacio) a = Lectura::Clase::Guion;
                break;
            case Lectura::Clase::Amp:
            case Lectura::Clase::Mas:
                // A mark already chosen between "&" and "+" is not replaced, so the order of the
                // sources decides.
                if (a == Lectura::Clase::Vacio || a == Lectura::Clase::Guion) a = v.clase;
                break;
            default: {
                a = Lectura::Clase::Codigos;
                if (cortada) break;
                if (v.clase == Lectura::Clase::Codigos) {
                    // The column's codes as the reader would take them, without going through reals.
                    const auto n = std::min<std::size_t>(v.codigos.size(), kMaxEnterosAcumulacion - leidos);
                    for (std::size_t k = 0; k < n; ++k)
                        if (v.codigos[k] >= 0) codigos.push_back(v.codigos[k]);
                    // Negatives and repeats use up the limit too, since they would be items of the
                    // joined text. After 100 codes, a source with 80 gives 50 and cuts the rest
                    // off.
                    leidos += static_cast<int>(n);
                    cortada = n == 0 || n < v.codigos.size();
                    break;
                }
                bool completa = false;
                valores.clear();
                // Numbers read before the cut are still taken.
                cortada = !LeerNumeros(v, true, kMaxEnterosAcumulacion - leidos, valores, completa) || !completa;
                leidos += static_cast<int>(valores.size());
                // The range is checked before the cast, which is undefined for a real that does
                // not fit.
                for (const double x : valores)
                    if (x >= 0.0 && x <= kMaxCodigo) codigos.push_back(static_cast<std::int32_t>(x));
            }
        }
    }
    if (a != Lectura::Clase::Codigos) {
        salida.Marca(registro, a);
        return;
    }
    // There were values but none gave a usable code, so the record gets no answer, not even a
    // mark.
    if (codigos.empty()) return;
    // Sorting brings repeats together for unique to drop: 3, 1 and 3 are written as 1, 3.
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    salida.Numeros(registro, codigos);
}

}  // namespace

bool UnirAcumulacion(const std::string& destino, const std::vector<std::string>& nombres,
                     const TVarianteUnion& variante) {
    const int d = PrepararDestino(destino, TipoUnion::Acumulacion, variante);
    if (d < 0) return false;
    std::vector<TFuenteUnion> fuentes = Fuentes(nombres);
    std::vector<std::string> definiciones = Definiciones(Var(d));
    // The first source that has codes goes first, so its labels win where definitions coincide.
    const auto primera =
        std::find_if(fuentes.begin(), fuentes.end(), [](const TFuenteUnion& f) { return NumCodigosFuente(f) > 0; });
    if (primera != fuentes.end()) AnadirCodigosNuevos(Var(d), primera->Indice(), definiciones, true);
    // With the code check on, outside blocks, the first source's codes stand for all. Otherwise
    // the others add what is lacking, and going over the first again adds nothing.
    if (variante.origen == TVarianteUnion::Origen::Bloques || !variante.comprobarCodigos)
        for (const TFuenteUnion& f : fuentes) AnadirCodigosNuevos(Var(d), f.Indice(), definiciones, true);
    Recorrer(d, [&](int r, TSalidaUnion& salida) { AcumularRegistro(r, fuentes, salida); });
    return true;
}

bool UnirExclusion(const std::string& destino, const std::vector<std::string>& fuentes, const TVarianteUnion& variante) {
    return UnirPrimera(destino, fuentes, variante, TipoUnion::Exclusion);
}

bool UnirCoincidencia(const std::string& destino, const std::vector<std::string>& fuentes,
                      const TVarianteUnion& variante) {
    return UnirPrimera(destino, fuentes, variante, TipoUnion::Coincidencia);
}

bool UnirAmpliacion(const std::string& destino, const std::vector<std::string>& nombres,
                    const TVarianteUnion& variante) {
    // An open end has no shifted place among the destination's codes.
    if (CodigosConRangoAbierto(nombres)) {
        // Refused before the destination is made or emptied, so the study is left untouched.
        MostrarError(MensajeMismosCodigos(), Titulo(variante));
        return false;
    }
    const int d = PrepararDestino(destino, TipoUnion::Ampliacion, variante);
    if (d < 0) return false;
    std::vector<TFuenteUnion> fuentes = Fuentes(nombres);
    // The offsets found while adding the codes are the ones the records need, so this runs before
    // the pass and with the same order of sources.
    const std::vector<TAmpliada> ampliadas = AmpliarCodigos(Var(d), fuentes);
    Recorrer(d, [&](int r, TSalidaUnion& salida) { AmpliarRegistro(r, fuentes, ampliadas, salida); });
    return true;
}

bool Unir(TipoUnion tipo, const std::string& destino, const std::vector<std::string>& fuentes,
          const TVarianteUnion& variante) {
    switch (tipo) {
        case TipoUnion::Acumulacion: return UnirAcumulacion(destino, fuentes, variante);
        case TipoUnion::Exclusion: return UnirExclusion(destino, fuentes, variante);
        case TipoUnion::Coincidencia: return UnirCoincidencia(destino, fuentes, variante);
        case TipoUnion::Ampliacion: return UnirAmpliacion(destino, fuentes, variante);
    }
    // Reached only with a value outside the four kinds.
    return false;
}

bool CodigosConRangoAbierto(const std::vector<std::string>& nombres) {
    std::vector<double> limites;
    for (const std::string& nombre : nombres) {
        const int i = nombre.empty() ? -1 : IndiceVariable(nombre);
        // Names that are empty or not in the study cannot hold an open range and are passed over.
        if (i < 0) continue;
        for (int k = 0; k < Var(i).NumCodigos(); ++k)
            if (RangosCodigo(Var(i).DefinicionCodigo(k), limites) &&
                std::any_of(limites.begin(), limites.end(),
                            [](double x) { return x <= kAbiertoBajo || x >= kAbiertoAlto; }))
                return true;
    }
    return false;
}

std::string MensajeMismosCodigos() {
    return Traducir("Todas las variables a unir deben tener los") + " " + Traducir("mismos códigos");
}

// Nothing is returned when no difference is found, which includes the case where no source has
// codes. Otherwise the result is the message to show.
std::optional<std::string> DiferenciaCodigosUnion(const std::vector<std::string>& nombres) {
    std::vector<int> indices;
    for (const std::string& n : nombres) indices.push_back(n.empty() ? -1 : IndiceVariable(n));
    const auto codigos = [](int i) { return i < 0 ? 0 : Var(i).NumCodigos(); };
    // Variables without codes are left out of the count, so a blank name does not clash with one
    // that has 5 codes.
    for (std::size_t k = 1; k < indices.size(); ++k)
        if (codigos(indices[0]) > 0 && codigos(indices[k]) > 0 && codigos(indices[0]) != codigos(indices[k]))
            return Traducir("Todas las variables a unir deben tener el mismo") + " " + Traducir("número de códigos");
    // The first variable with codes is the pattern for the rest, wherever it stands in the list.
    const auto s = std::find_if(indices.begin(), indices.end(), [&](int i) { return codigos(i) > 0; });
    if (s == indices.end()) return std::nullopt;
    const TEstudi& e = EstudioActual();
    for (const int t : indices) {
        if (t == *s) continue;
        // Labels and definitions must agree place by place, so the same codes in another order are
        // a difference. The bound on k is tested first to avoid reading past the pattern's last
        // code.
        for (int k = 0; k < codigos(t); ++k)
            if (k >= codigos(*s) || TextoCodigo(e, t, k) != TextoCodigo(e, *s, k) ||
                DefinicionCodigo(e, t, k) != DefinicionCodigo(e, *s, k))
                return MensajeMismosCodigos();
    }
    return std::nullopt;
}

std::optional<std::string> DestinoEntreFuentes(const std::string& destino, const std::vector<std::string>& fuentes) {
    const int d = IndiceVariable(destino);
    const bool entre = std::any_of(fuentes.begin(), fuentes.end(), [&](const std::string& f) {
        // Equal names catch a destination that does not exist yet; equal indices catch a source
        // whose name is spelled otherwise but finds the same variable. Empty sources are not
        // looked up.
        return f == destino || (d >= 0 && !f.empty() && IndiceVariable(f) == d);
    });
    if (!entre) return std::nullopt;
    return Traducir("La variable destino no puede ser una variable a unir");
}
