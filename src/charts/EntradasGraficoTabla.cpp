/*
 * Turns a table's blocks and statistic cells into a flat list of chart entries, one walk for each
 * kind of chart. Construir runs the walks in a fixed sequence, and that sequence is the order of
 * the list. The frequency walks follow OrdenCol and OrdenFil, while the statistic walks go by
 * block index through Recorrer, which drops repeated cells. Recorrer remembers the types of the
 * current run of blocks for one walk, and the compared blocks for the life of the object. The
 * entries hold block numbers and finished texts, with no pointer into the table.
 */
#include "charts/EntradasGraficoTabla.h"

#include <array>
#include <set>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "shell/Traduccion.h"
#include "tabulation/Tabulacion.h"

namespace {

struct NombreTipo {
    int tipo;
    const char* nombre;
};

// The names are keys for Traducir. A type that is neither here nor kCeldaRespuestas has an empty
// caption, and the statistic walks then skip its cells.
constexpr NombreTipo kNombres[] = {
    {kCeldaSuma, "Suma"},
    {kCeldaMedia, "Media"},
    {kCeldaMaximo, "Máximo"},
    {kCeldaMinimo, "Mínimo"},
    {kCeldaDesviacion, "Desv. tip."},
    {kCeldaVarianza, "% Varianza explicada"},
    {kCeldaCoefVariacion, "Coef. de variación"},
    {kCeldaIntervalo, "Intervalo de confianza media"},
    {kCeldaTStudent, "t-Student con"},
    {kCeldaCorrelacion, "Correlación con"},
    {kCeldaRatio, "Ratio con"},
};

// A block's base text, empty when it has no base.
std::string BaseCol(TTabulacion& t, int bloque) {
    // Base is -1 for a block without a base. That case and a null block both give an empty text,
    // which ConBase leaves out.
    const TDefCabTabVar* b = t.BloqueCol(bloque);
    return b && b->Base != -1 ? t.TextoBaseBloqueCol(bloque) : std::string();
}

std::string BaseFil(TTabulacion& t, int bloque) {
    const TDefCabTabVar* b = t.BloqueFil(bloque);
    return b && b->Base != -1 ? t.TextoBaseBloqueFil(bloque) : std::string();
}

std::string PreguntaCol(TTabulacion& t, int bloque) {
    std::string q = t.TextoPreguntaBloqueCol(bloque);
    return q.empty() ? t.NombreBloqueCol(bloque) : q;
}

std::string PreguntaFil(TTabulacion& t, int bloque) {
    std::string q = t.TextoPreguntaBloqueFil(bloque);
    return q.empty() ? t.TituloBloqueFil(bloque) : q;
}

std::string ConBase(const std::string& texto, const std::string& base) {
    return base.empty() ? texto : texto + " (" + base + ")";
}

// The row block's total, in its first row.
std::string TituloDerecho(TTabulacion& t, int bloqueFil) {
    // A null block or an invalid total gives N=0. A valid total is rounded: 119.6 under the base
    // text "Mujeres" gives "Mujeres (N=120)".
    const TDefCabTabVar* b = t.BloqueFil(bloqueFil);
    const double n = b ? t.Valor(0, b->PrimeraCelda) : 0.0;
    const std::int64_t entero = EsValorValido(n) ? Redondear(n) : 0;
    return BaseFil(t, bloqueFil) + " " + "(N=" + std::to_string(entero) + ")";
}

// Good for one build: the list is moved out at the end and comparados_ is not cleared, so a second
// list needs a new object.
class Constructor {
public:
    explicit Constructor(TTabulacion& t) : t_(t) {}

    std::vector<EntradaGraficoTabla> Construir() {
        // The order of these calls also decides who lists a compared block: one taken by an
        // earlier walk is not listed again by a later one.
        FrecuenciasCruzadas();
        EstadisticosFilas();
        EstadisticosColumnas();
        if (t_.SinColumnas) {
            FrecuenciasMarginales();
            EstadisticosMarginales();
        }
        // A member is not moved implicitly on return; without std::move the vector would be
        // copied.
        return std::move(entradas_);
    }

private:
    bool FrecuenciasCol(int b) const {
        const TDefCabTabVar* bloque = t_.BloqueCol(b);
        return bloque && bloque->ConFrecuencias;
    }
    bool FrecuenciasFil(int b) const {
        const TDefCabTabVar* bloque = t_.BloqueFil(b);
        return bloque && bloque->ConFrecuencias;
    }

    // Fills the fields that frequency and statistic entries of a block pair have in common. Both
    // blocks are dereferenced unchecked, so callers must have made sure that they exist. The type,
    // the compared block and the orientation keep their frequency defaults until a statistic walk
    // sets them.
    EntradaGraficoTabla Cruce(int bc, int bf) {
        EntradaGraficoTabla e;
        e.baseCol = t_.BloqueCol(bc)->Base;
        e.baseFil = t_.BloqueFil(bf)->Base;
        e.bloqueCol = bc;
        e.bloqueFil = bf;
        e.tituloDerecho = TituloDerecho(t_, bf);
        e.tituloAbajo = BaseCol(t_, bc);
        return e;
    }

    void FrecuenciasCruzadas() {
        for (const int bc : t_.OrdenCol.Items()) {
            if (!FrecuenciasCol(bc)) continue;
            for (const int bf : t_.OrdenFil.Items()) {
                if (!FrecuenciasFil(bf)) continue;
                EntradaGraficoTabla e = Cruce(bc, bf);
                e.texto = ConBase(PreguntaCol(t_, bc), BaseCol(t_, bc)) + " - " +
                          ConBase(PreguntaFil(t_, bf), BaseFil(t_, bf));
                entradas_.push_back(std::move(e));
            }
        }
    }

    // The walk over one side's blocks of pass 2, 3 or 5: a visible statistic
    // cell is listed unless its type was listed under the same base, or, for
    // the compared types, its compared block was listed for the type.
    template <class Hacer>
    void Recorrer(int numBloques, bool filas, Hacer hacer) {
        std::set<int> tipos;
        int ultimaBase = -2;
        for (int b = 0; b < numBloques; ++b) {
            const TDefCabTabVar* bloque = filas ? t_.BloqueFil(b) : t_.BloqueCol(b);
            // A run ends where the base differs from that of the last block that gave an entry.
            // With the mean in blocks of bases 5, 5 and 7, blocks 0 and 2 list it and block 1 does
            // not. With bases 5, 7, 5 and no statistic in the middle block, that block still
            // clears the set, so the third lists the mean again.
            if (bloque->Base != ultimaBase) tipos.clear();
            for (const TDefCabTab& c : bloque->Celdas) {
                if (!c.Visible || c.Clase != kClaseEstadistico) continue;
                const int tipo = c.Tipo;
                if (EsEstadisticoComparado(tipo)) {
                    // The three compared types have consecutive codes, so the difference gives
                    // index 0, 1 or 2. insert returns false for a block already present, which
                    // tests and marks in one step.
                    std::set<int>& comparados = comparados_[static_cast<std::size_t>(tipo - kCeldaTStudent)];
                    if (!comparados.insert(c.BloqueParejo).second) continue;
                } else if (tipos.count(tipo)) {
                    continue;
                }
                tipos.insert(tipo);
                std::string otro;
                if (EsEstadisticoComparado(tipo))
                    otro = filas ? t_.TituloBloqueFil(c.BloqueParejo) : t_.NombreBloqueCol(c.BloqueParejo);
                // hacer returns false for a cell without a caption; ultimaBase then stays as it
                // was.
                if (hacer(b, c, otro)) ultimaBase = bloque->Base;
            }
        }
    }

    // Makes a new walk over the row blocks for each column block with frequencies. Plain types
    // therefore come back under each column block, while a compared block appears under the first
    // one that reaches it, because comparados_ outlives the walk.
    void EstadisticosFilas() {
        for (int bc = 0; bc < t_.NumBloquesCol(); ++bc) {
            if (!FrecuenciasCol(bc)) continue;
            Recorrer(t_.NumBloquesFil(), true, [&](int bf, const TDefCabTab& c, const std::string& otro) {
                const std::string nombre = NombreEstadisticoGrafico(c.Tipo, otro, "");
                if (nombre.empty()) return false;
                EntradaGraficoTabla e = Cruce(bc, bf);
                e.tipo = c.Tipo;
                e.otroBloque = c.BloqueParejo;
                e.texto = ConBase(PreguntaCol(t_, bc), BaseCol(t_, bc)) + " - " + ConBase(nombre, BaseFil(t_, bf));
                entradas_.push_back(std::move(e));
                return true;
            });
        }
    }

    // Mirrors EstadisticosFilas with the row block fixed and the column blocks walked; orientacion
    // tells these entries from those of the row walk.
    void EstadisticosColumnas() {
        for (int bf = 0; bf < t_.NumBloquesFil(); ++bf) {
            if (!FrecuenciasFil(bf)) continue;
            Recorrer(t_.NumBloquesCol(), false, [&](int bc, const TDefCabTab& c, const std::string& otro) {
                const std::string nombre = NombreEstadisticoGrafico(c.Tipo, otro, "");
                if (nombre.empty()) return false;
                EntradaGraficoTabla e = Cruce(bc, bf);
                e.tipo = c.Tipo;
                e.otroBloque = c.BloqueParejo;
                e.orientacion = 1;
                e.texto = ConBase(PreguntaFil(t_, bf), BaseCol(t_, bc)) + " - " + ConBase(nombre, BaseFil(t_, bf));
                entradas_.push_back(std::move(e));
                return true;
            });
        }
    }

    // The column block and its base stay at -1 and the bottom title stays empty. The row block
    // must exist.
    EntradaGraficoTabla Marginal(int bf) {
        EntradaGraficoTabla e;
        e.baseFil = t_.BloqueFil(bf)->Base;
        e.bloqueFil = bf;
        e.tituloDerecho = TituloDerecho(t_, bf);
        return e;
    }

    void FrecuenciasMarginales() {
        for (const int bf : t_.OrdenFil.Items()) {
            if (!FrecuenciasFil(bf)) continue;
            EntradaGraficoTabla e = Marginal(bf);
            e.texto = ConBase(PreguntaFil(t_, bf), BaseFil(t_, bf));
            entradas_.push_back(std::move(e));
        }
    }

    void EstadisticosMarginales() {
        Recorrer(t_.NumBloquesFil(), true, [&](int bf, const TDefCabTab& c, const std::string& otro) {
            const std::string nombre = NombreEstadisticoGrafico(c.Tipo, otro, " ");
            if (nombre.empty()) return false;
            EntradaGraficoTabla e = Marginal(bf);
            e.tipo = c.Tipo;
            e.otroBloque = c.BloqueParejo;
            e.texto = ConBase(nombre, BaseFil(t_, bf));
            entradas_.push_back(std::move(e));
            return true;
        });
    }

    TTabulacion& t_;
    std::vector<EntradaGraficoTabla> entradas_;
    // The compared blocks listed for types 9, 10 and 11, for the whole build.
    std::array<std::set<int>, 3> comparados_;
};

}  // namespace

bool EsEstadisticoComparado(int tipo) { return tipo >= kCeldaTStudent && tipo <= kCeldaRatio; }

std::string NombreEstadisticoGrafico(int tipo, const std::string& otroTitulo, const std::string& entre) {
    if (tipo == kCeldaRespuestas) return "% " + Traducir("sobre respuestas");
    for (const NombreTipo& n : kNombres) {
        if (n.tipo != tipo) continue;
        const std::string nombre = Traducir(n.nombre);
        return EsEstadisticoComparado(tipo) ? nombre + entre + otroTitulo : nombre;
    }
    return {};
}

std::vector<EntradaGraficoTabla> EntradasGraficoTabla(TTabulacion& tabla) { return Constructor(tabla).Construir(); }

// The two pairs run in opposite orders: bases is row/column, bloques is column/row. Row base 2, no
// column base, column block 0 and row block 3 read "bases=2/-1 bloques=0/3". A change of order or
// spacing here alters the golden lists.
std::string VolcadoEntradasGrafico(const std::vector<EntradaGraficoTabla>& entradas) {
    std::string s;
    for (const EntradaGraficoTabla& e : entradas)
        s += "\"" + e.texto + "\" tipo=" + std::to_string(e.tipo) + " bases=" + std::to_string(e.baseFil) + "/" +
             std::to_string(e.baseCol) + " bloques=" + std::to_string(e.bloqueCol) + "/" +
             std::to_string(e.bloqueFil) + " otro=" + std::to_string(e.otroBloque) +
             " orientacion=" + std::to_string(e.orientacion) + " derecho=\"" + e.tituloDerecho + "\" abajo=\"" +
             e.tituloAbajo + "\"\n";
    return s;
}
