/*
 * Computes statistics between groups by tabulating the records of each group separately and
 * reducing the cell variables to one weighted observation per cell. CalcularGrupos drives the
 * loop: SeleccionarGrupo fills the shared record buffer and weight, GrupoCumpleSeleccion tests
 * that buffer, and Calcular tabulates it. TransformarGrupo then rewrites the sums in place using
 * the current PesoGrupo, so it has to run before the next group is selected. The first accepted
 * group is computed in the object itself and becomes the result; AcumularGrupo adds the later ones
 * to it.
 */
#include "tabulation/TabGrpEstCel.h"

#include <array>
#include <memory>

#include "study/ProgramSettings.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

constexpr const char* kTituloGruposCeldas = "Tabulación de grupos";
// Matrix offsets of a row record's positions and of a column record's.
constexpr int kDesplazamientoFila = 6;
constexpr int kDesplazamientoColumna = 4;
// Relative to the index of the first code. A row record at position 1 has its codes from 7, its
// total at 2, its base at 1 and the table's total at 0; for a column record at position 1 the
// codes start at 5 and kTotal gives 0.
constexpr int kTotal = -5;
constexpr int kBase = -6;
constexpr int kTotalTabla = -7;

std::string TextoIntra(int intra) {
    static constexpr std::array<const char*, 4> kTextos = {"[Intra=Suma]", "[Intra=Media]", "[Intra=Máximo]",
                                                           "[Intra=Mínimo]"};
    return intra >= kIntraSuma && intra <= kIntraMinimo ? Traducir(kTextos[static_cast<std::size_t>(intra - 1)]) : "";
}

// The positions of one side that become one observation: every code of
// each record, then (rows) the total and the base, and the table's total
// for the first record.
std::vector<int> Posiciones(const TVarFilTabList& registros, bool filas) {
    std::vector<int> indices;
    for (int i = 0; i < registros.Count(); ++i) {
        const TVarFilTab& r = registros.Elemento(i);
        const int q = r.Posicion + (filas ? kDesplazamientoFila : kDesplazamientoColumna);
        for (int c = 0; c < r.NumCodigos; ++c) indices.push_back(q + c);
        if (filas) {
            indices.push_back(q + kTotal);
            indices.push_back(q + kBase);
        }
        // Listed for the first record only: TransformarCelda overwrites the sums it reads, so a
        // position listed twice would be transformed twice.
        if (i == 0) indices.push_back(q + (filas ? kTotalTabla : kTotal));
    }
    return indices;
}

constexpr int kItemFrecuencias = 7;

}  // namespace

std::vector<std::string> ElementosSelectorGrupos(bool intra) {
    if (intra) return {"Suma", "Media", "Máximo", "Mínimo"};
    return {"Base", "Suma", "Media ", "Máximo", "Mínimo", "Desviación típica", "Varianza", "Frecuencias"};
}

TIntegerList CodigosSelectorGrupos(const std::vector<int>& elegidos, bool intra) {
    TIntegerList codigos;
    for (int item : elegidos) codigos.Anadir(!intra && item == kItemFrecuencias ? kEntradaFrecuencias : item);
    return codigos;
}

std::vector<int> ItemsSelectorGrupos(const TIntegerList& codigos, bool intra) {
    const int n = static_cast<int>(ElementosSelectorGrupos(intra).size());
    std::vector<int> items;
    for (int c : codigos.Items()) {
        const int item = !intra && c == kEntradaFrecuencias ? kItemFrecuencias : c;
        if (item >= 0 && item < n) items.push_back(item);
    }
    return items;
}

void TTabGrpEstCel::SeleccionarGrupo(int g) {
    RegistrosDeGrupo(grupos_, g, registrosGrupo_);
    NumRegistrosGrupo = static_cast<std::int32_t>(registrosGrupo_.size());
    // The :: is needed because the member PesoGrupo hides the function of the same name.
    PesoGrupo = ::PesoGrupo(EstudioActual(), grupos_, g);
}

bool TTabGrpEstCel::GrupoCumpleSeleccion() const { return condicion_.Cumple(registrosGrupo_); }

// Each variable's group value e in the cell, v = e·W: one observation of
// weight W; the pairs and partners from the partners' group values.
void TTabGrpEstCel::TransformarCelda(TTabulaEstCel& t, int columna, int fila, bool sinCeros) const {
    const int n = t.NumVarCel();
    const auto largo = static_cast<std::size_t>(t.LargoVector());
    double* celda = const_cast<double*>(t.Sumas(columna, fila, 0));
    if (!celda) return;
    const double w = PesoGrupo;
    // The values of all variables are gathered before anything is written, since the pair slots
    // need partners whose sums the second loop may already have overwritten.
    valores_.assign(static_cast<std::size_t>(n), kValorAusente);
    for (int a = 0; a < n; ++a) {
        const double* s = celda + static_cast<std::size_t>(a) * largo;
        const double base = s[1];
        // Without a base the variable has no value in this cell, and its slots stay as the pass
        // left them.
        if (!Valido(base) || base == 0.0) continue;
        double e = kValorAusente;
        switch (t.EstadisticoIntra) {
            case kIntraSuma: e = s[0]; break;
            case kIntraMedia: e = Valido(s[0]) ? s[0] / base : kValorAusente; break;
            case kIntraMaximo: e = s[2]; break;
            case kIntraMinimo: e = s[3]; break;
            default: break;
        }
        if (Valido(e)) valores_[static_cast<std::size_t>(a)] = e;
    }
    const auto un = static_cast<std::size_t>(n);
    for (std::size_t a = 0; a < un; ++a) {
        const double e = valores_[a];
        if (!Valido(e)) continue;
        double* d = celda + a * largo;
        // With e = 4 and W = 2.5: sum 10, base 2.5, maximum and minimum 4, double sum 20, and
        // 10·10/2.5 = 40, which is W·e².
        const double v = e * w;
        d[0] = v;
        d[1] = v == 0.0 && sinCeros ? 0.0 : w;
        d[2] = e;
        d[3] = e;
        d[4] = 2.0 * v;
        d[5] = v * v / w;
        // Pair slots go by the distance b - a. With three variables, a = 0 puts its pair bases at
        // 6 and 7 and its products at 8 and 9; the three partner blocks below start at 10, 13 and
        // 16.
        for (std::size_t b = a + 1; b < un; ++b) {
            const double eb = valores_[b];
            if (!Valido(eb)) continue;
            d[5 + b - a] = w * eb == 0.0 && sinCeros ? 0.0 : w;
            d[un + 4 + b - a] = v * eb;
        }
        // Sums of a restricted to the groups where b also has a value; b = a is included.
        for (std::size_t b = 0; b < un; ++b) {
            if (!Valido(valores_[b])) continue;
            d[2 * un + 4 + b] = v;
            d[3 * un + 4 + b] = 2.0 * v;
            d[4 * un + 4 + b] = v * e;
        }
    }
}

void TTabGrpEstCel::TransformarGrupo(TTabulaEstCel& t) const {
    if (!t.Arena) return;
    const bool sinCeros = LeerIniBool("TabIAna", "NoIncCer");
    const std::vector<int> filas = Posiciones(t.VarsFil, true);
    const std::vector<int> columnas = Posiciones(t.VarsCol, false);
    for (int f : filas)
        for (int c : columnas) TransformarCelda(t, c, f, sinCeros);
}

void TTabGrpEstCel::AcumularGrupo(TTabulaEstCel& r, const TTabulaEstCel& t) {
    // Both arenas need the same layout; their size is what is compared, and a mismatch adds
    // nothing. CalcularGrupos gives every group the same lists.
    if (!r.Arena || !t.Arena || r.Arena->Tamano() != t.Arena->Tamano()) return;
    double* a = r.Arena->Datos();
    const double* b = t.Arena->Datos();
    const std::int64_t largo = r.LargoVector();
    for (std::int64_t i = 0; i < r.Arena->Tamano(); ++i) {
        const double x = b[i];
        if (!Valido(x)) continue;
        // The arena is a run of vectors of largo values, so the remainder is the slot: 2 keeps the
        // larger, 3 the smaller, and the rest add up. Groups with maxima 4 and 7 leave 7.
        switch (i % largo) {
            case 2:
                if (!Valido(a[i]) || x > a[i]) a[i] = x;
                break;
            case 3:
                if (!Valido(a[i]) || x < a[i]) a[i] = x;
                break;
            default: a[i] = (Valido(a[i]) ? a[i] : 0.0) + x;
        }
    }
}

bool TTabGrpEstCel::CalcularGrupos(const TListaTabula& columnas, const TListaTabula& filas,
                                   const TListaCeldasTabula& celdas, int seleccionVariable, int seleccionCodigo,
                                   bool conPorcentajes, const std::string& variableGrupo,
                                   const std::string& condicionGrupo, int intra) {
    Resultado = false;
    VarGrupo = IndiceVariable(variableGrupo);
    if (VarGrupo < 0 || BuscarGrupos(EstudioActual(), VarGrupo, grupos_, kTituloGruposCeldas) !=
                            BusquedaGrupos::Hallados) {
        if (VarGrupo < 0) MostrarMensaje(kSinGruposConElementos, kTituloGruposCeldas);
        Resultado = true;
        return false;
    }
    // From the picker's item, counted from 0, to the enum: 1, "Media", becomes 2.
    EstadisticoIntra = intra + 1;
    // Records count unweighted within the group; its weight enters only in TransformarCelda.
    SinPonderar = true;
    MostrarProgreso = false;
    condicion_.Preparar(condicionGrupo);
    // The group tables have no page breaks.
    TListaTabula sinSaltosCol = columnas;
    TListaTabula sinSaltosFil = filas;
    for (TListaTabula* l : {&sinSaltosCol, &sinSaltosFil})
        for (TEntradaTabula& e : *l) e.Item.Salto = false;
    const int g = grupos_.NumGrupos();
    TformBarPro::Iniciar(Traducir("Tabulación de") + " " + std::to_string(g) + " " + Traducir("grupos"), g / 2);
    bool primero = true;
    bool fallo = false;
    for (int k = 0; k < g && !fallo; ++k) {
        PesoGrupo = 1.0;
        SeleccionarGrupo(k);
        if (k % 2 == 0) TformBarPro::Avanzar();
        // Also keeps a weight of 0 away from the division in TransformarCelda.
        if (NumRegistrosGrupo == 0 || PesoGrupo == 0.0 || !GrupoCumpleSeleccion()) continue;
        if (primero) {
            RegistrosDados = &registrosGrupo_;
            fallo = !Calcular(sinSaltosCol, sinSaltosFil, celdas, seleccionVariable, seleccionCodigo, conPorcentajes);
            // Cleared because the pointer serves only this pass, and SeleccionarGrupo refills the
            // buffer for the next group.
            RegistrosDados = nullptr;
            if (!fallo) TransformarGrupo(*this);
            primero = false;
            continue;
        }
        TTabulaEstCel grupo;
        grupo.ModoTabulacion = ModoTabulacion;
        grupo.EstadisticoIntra = EstadisticoIntra;
        grupo.SinPonderar = true;
        grupo.MostrarProgreso = false;
        grupo.RegistrosDados = &registrosGrupo_;
        fallo = !grupo.Calcular(sinSaltosCol, sinSaltosFil, celdas, seleccionVariable, seleccionCodigo,
                                conPorcentajes);
        if (fallo) break;
        TransformarGrupo(grupo);
        AcumularGrupo(*this, grupo);
    }
    TformBarPro::Terminar();
    if (fallo) {
        Arena.reset();
        Resultado = false;
        return false;
    }
    // Still true when every group was empty, had weight 0 or was refused by the condition.
    if (primero) {
        Resultado = true;
        MostrarMensaje(kSinGruposConElementos, kTituloGruposCeldas);
        return false;
    }
    Titulo += " (" + Traducir("Grupos de") + " " + variableGrupo + " " + TextoIntra(EstadisticoIntra) + ")";
    Resultado = true;
    return true;
}
