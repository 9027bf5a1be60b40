// The banner of a general cross table: block titles in row 0, code groups in
// rows 1..G, cell labels with their letters in row G+1 and the base row G+2
// with counts and the base percentages.
#include <algorithm>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "model/TextoRejilla.h"
#include "shell/Traduccion.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MarcasSignificacion.h"
#include "tables/TextosCelda.h"
#include "tables/TextosTabla.h"

namespace {

bool TieneGrupos(const TDefCabTabVar& b) { return b.RegVariable && !b.RegVariable->NombresGrupos.empty(); }

// Answers -1 for negative codes and for codes beyond the group list, which the banner then treats
// as ungrouped.
int GrupoCodigo(const TVarTab& r, int codigo) {
    return codigo >= 0 && codigo < r.GruposCodigos.Count() ? r.GruposCodigos.Elemento(codigo) : -1;
}

int PadreGrupo(const TVarTab& r, int grupo) {
    return grupo >= 0 && grupo < r.PadresGrupos.Count() ? r.PadresGrupos.Elemento(grupo) : -1;
}

std::string NombreGrupo(const TVarTab& r, int grupo) {
    return grupo >= 0 && grupo < static_cast<int>(r.NombresGrupos.size()) ? r.NombresGrupos[static_cast<std::size_t>(grupo)]
                                                                          : std::string();
}

}  // namespace

bool ConstructorRejilla::CruceConSubtotales() const {
    // The top bit is masked off before comparing, so a mode of 0x82 counts as 2.
    const int modo = c_.tabla.ModoTabulacion & 0x7F;
    return c_.opciones.eliminarSubtotales && (modo == 2 || modo == 3 || modo == 4) && !Marginal();
}

// When the cross drops its subtotals, the first cell of the block gets no column. The unweighted
// total gets none either.
bool ConstructorRejilla::CeldaMostradaBanner(const TDefCabTabVar& b, std::size_t i) const {
    const TDefCabTab& x = b.Celdas[i];
    if (!x.Visible || EsEstadistico(x, kCeldaTotalNoPonderado)) return false;
    return !(i == 0 && CruceConSubtotales());
}

// Empty unless the block's weight differs from the table's. The leading carriage return puts the
// text on its own line under the title.
std::string ConstructorRejilla::LineaPonderacion(const TDefCabTabVar& b) const {
    if (b.VarPonderacion == -1 || b.VarPonderacion == c_.tabla.VarPonderacion || c_.tabla.EliTotsNoPon) return {};
    return "\r" + Traducir("Ponderada por") + " " + b.NombrePonderacion;
}

// intra belongs to the caller and advances only when the table is intra by columns, so the
// numbering runs on across the blocks. A block without a variable has no title text of its own,
// only the weighting line and the intra label.
std::string ConstructorRejilla::TituloBloqueCol(const TDefCabTabVar& b, int& intra) const {
    std::string titulo;
    if (b.Variable != -1) {
        titulo = b.RegVariable && !b.RegVariable->Texto.empty() ? b.RegVariable->Texto
                                                                 : c_.tabla.NombreBloqueCol(c_.IndiceBloqueCol(b));
        titulo = TextoCabecera(titulo, true);
        if (titulo.empty()) titulo = Traducir("Base");
    }
    titulo += LineaPonderacion(b);
    if (IntraPorColumnas(c_.tabla)) titulo += " " + EtiquetaIntra(c_.tabla, intra++);
    return titulo;
}

void ConstructorRejilla::Letra(bool columnas, const TDefCabTabVar& b, std::size_t celda, int& contador) {
    const int bloque = columnas ? c_.IndiceBloqueCol(b) : c_.IndiceBloqueFil(b);
    c_.letras.Fijar(columnas, bloque, static_cast<int>(celda), contador);
}

// Returns the label of the code and, as a side effect, writes the group headings above it.
// grupoBanner_ remembers the last group, so a run of codes in groups 4, 4, 7 writes headings over
// the first and third columns only.
std::string ConstructorRejilla::TextoCodigoBanner(const TDefCabTabVar& b, const TDefCabTab& x, int columna) {
    std::string t = c_.tabla.EtiquetaCodigo(b.Variable, x.Codigo);
    if (x.Codigo >= 0) t = TextoCabecera(t, true);
    if (!TieneGrupos(b)) return t;
    const TVarTab& r = *b.RegVariable;
    const int grupo = GrupoCodigo(r, x.Codigo);
    if (grupo == grupoBanner_) return t;
    grupoBanner_ = grupo;
    if (grupo == -1) {
        for (int f = 1; f <= grupos_; ++f) lienzo_.Poner(columna, f, "NDF-");
    } else if (PadreGrupo(r, grupo) == -1) {
        // A group without a parent takes row 1 and leaves a dash below it; a group with a parent
        // goes in row 2 under the parent's name.
        lienzo_.Poner(columna, 1, "NDF" + NombreGrupo(r, grupo));
        lienzo_.Poner(columna, 2, "NDF-");
    } else {
        lienzo_.Poner(columna, 2, "NDF" + NombreGrupo(r, grupo));
        lienzo_.Poner(columna, 1, "NDF" + NombreGrupo(r, PadreGrupo(r, grupo)));
    }
    return t;
}

// Walks the visible column blocks in display order and gives each shown cell the next grid column.
// The letter and intra counters live here because they run across blocks, and anterior keeps the
// order number of the last visible block, from which the base row searches back for its percentage
// base.
void ConstructorRejilla::Banner() {
    columna_ = primeraColumna_;
    int letra = 0;
    int intra = 1;
    int anterior = -1;
    const bool letras = c_.ConLetras() && c_.opciones.letrasEnColumnas;
    for (int orden : c_.tabla.OrdenCol.Items()) {
        const TDefCabTabVar* pb = c_.tabla.BloqueCol(orden);
        if (!pb || !c_.tabla.BloqueColVisible(orden)) continue;
        const TDefCabTabVar& b = *pb;
        EtiquetasDeBloque(b);
        // Set before the cells of the block are written, because PorcentajesBase reads it, and it
        // stays set for the blocks that follow.
        if (b.Base != -1) hayBloqueConBase_ = true;
        const std::string titulo = TituloBloqueCol(b, intra);
        std::string fila0 = "NF" + titulo;
        if (b.Base >= 0 && !Marginal() && b.Variable != -1)
            fila0 += "\r(" + CircunflejosASaltos(c_.tabla.TextoBaseBloqueCol(orden)) + ")";
        else if (b.Base == -1 && !c_.opciones.eliminarSubtotales)
            fila0 += "\r(" + Traducir("Total") + ")";
        lienzo_.Poner(columna_, 0, fila0);
        d_.ColIniBloque.push_back(columna_);
        d_.TitulosBloqueCol.push_back(titulo);
        // With the variable as scope, letters start again in each block; otherwise they run on
        // over the whole banner.
        if (c_.tabla.AmbitoVariable) letra = 0;
        for (std::size_t i = 0; i < b.Celdas.size(); ++i) {
            if (!CeldaMostradaBanner(b, i)) continue;
            const TDefCabTab& x = b.Celdas[i];
            std::string t;
            // Codes and the total cell of a block with a variable take a letter; other statistics
            // do not. The number is stored and counted even when the headers don't print it, so
            // showing or hiding letters doesn't change the numbering.
            const bool conLetra = x.Clase == kClaseCodigo || (EsEstadistico(x, kCeldaTotal) && b.Variable != -1);
            if (x.Clase == kClaseCodigo) {
                t = TextoCodigoBanner(b, x, columna_);
                contadorBase24_ = 0;
            } else {
                t = EtiquetaEstadistico(b, x, false, false);
            }
            if (conLetra) {
                if (letras) t = "(" + LetraNumero(letra) + ")" + SufijoNumero(letra) + "\r" + t;
                Letra(true, b, i, letra);
                ++letra;
                ++c_.columnasLetra;
            }
            // A cell with an empty label writes neither header nor base, but it still takes its
            // column below, so columnas_ and the grid stay in step.
            if (!t.empty()) {
                lienzo_.Poner(columna_, grupos_ + 1, "DF" + t);
                if (conFilaBase_) CeldaBase(b, x, columna_, anterior);
            }
            columnas_.push_back({orden, static_cast<int>(i), columna_});
            ++columna_;
        }
        // columna_ has already moved past the block, so the page break falls on the first column
        // after it.
        if (b.Salto) d_.ColSaltoPagina.push_back(columna_);
        anterior = orden;
    }
}

// Builds the base text in lines separated by carriage returns: a statistic gives one formatted
// value, other cells give counts followed by the percentages. The value at row index 0 comes first
// and, in a weighted block with unweighted counts shown, the one at index 1 goes below it.
void ConstructorRejilla::CeldaBase(const TDefCabTabVar& b, const TDefCabTab& x, int columna, int anterior) {
    std::string p;
    const bool estadistico = x.Clase == kClaseEstadistico && x.Tipo != kCeldaTotal &&
                             x.Tipo != kCeldaBaseEstadisticos && x.Tipo != kCeldaValor;
    const bool noPonderados = ContextoRejilla::Ponderado(b) && c_.NoPonderados();
    if (estadistico) {
        p = c_.formato.FormatearValor(b.DecEst, true, c_.V(x.Indice, 0));
    } else {
        const VistaTabla& v = c_.vista;
        const bool porcentajes = v.Tiene(kMedPorVer) || v.Tiene(kMedPorHor) || v.Tiene(kMedPorTot);
        // The count is also shown when no percentage is asked for, so that a view without either
        // still has a base.
        if (v.Tiene(kMedFrec) || !porcentajes) {
            p = c_.formato.Entero(c_.V(x.Indice, 0));
            if (noPonderados) {
                if (!p.empty()) p += '\r';
                p += c_.formato.Entero(c_.V(x.Indice, 1));
            }
        }
        if (v.Tiene(kMedPorVer)) {
            if (v.combinar && v.Tiene(kMedFrec) && !p.empty()) {
                p += "\r-";
                if (noPonderados) p += "\r-";
            } else {
                if (!p.empty()) p += '\r';
                p += c_.formato.Entero(c_.V(x.Indice, 0));
                if (!v.combinar && noPonderados) p += "\r" + c_.formato.Entero(c_.V(x.Indice, 1));
            }
        }
        PorcentajesBase(p, b, x, anterior);
        if (Marginal() && !p.empty()) c_.Porciento(p);
    }
    if (!p.empty() && b.RegVariable && x.Clase == kClaseEstadistico && x.Tipo != kCeldaTotal &&
        x.Tipo != kCeldaBaseEstadisticos)
        ReglaFechas(p, b.RegVariable->TipoVar, x.Tipo, c_.V(x.Indice, 0));
    const bool informacion = x.Clase == kClaseEstadistico &&
                             !((x.Tipo >= 1 && x.Tipo <= 11) || x.Tipo == kCeldaCalculada || x.Tipo == kCeldaPorcSuma);
    // Done last, so it also discards the percentages. Cell types 1 to 11, calculated cells and
    // percentage sums are not statistics of this kind and keep their text.
    if (b.RegVariable && !b.RegVariable->MostrarInfBase && informacion) p.clear();
    lienzo_.Poner(columna, grupos_ + 2, "NDF" + p);
}

// The horizontal and total percentages of a base-row cell.
void ConstructorRejilla::PorcentajesBase(std::string& p, const TDefCabTabVar& b, const TDefCabTab& x, int anterior) {
    const VistaTabla& v = c_.vista;
    if (!v.Tiene(kMedPorHor) && !v.Tiene(kMedPorTot)) return;
    const TTabulacion& t = c_.tabla;
    const int xi = x.Indice;
    const bool total = b.Base == -1;
    const bool ponderado = ContextoRejilla::Ponderado(b);
    const bool noPonderados = ponderado && c_.NoPonderados();
    // f is the cell whose count stands for 100 %. It is 0 for a block on the total or without a
    // variable; otherwise it is the first cell of the nearest earlier block that has no variable
    // and the same Base, or 2 if there is none.
    int f = 2;
    if (total || b.Variable == -1) {
        f = 0;
    } else {
        for (int i = anterior; i >= 0; --i) {
            const TDefCabTabVar& o = t.BloquesCol[static_cast<std::size_t>(i)];
            if (o.Variable == -1 && o.Base == b.Base) {
                f = o.PrimeraCelda;
                break;
            }
        }
    }
    const std::vector<int>& cb = c_.colBase;
    // The flag is worked out again for each cell once a block with a base has appeared, because
    // the cell looked for is 4 in a weighted block and 3 in an unweighted one.
    if (hayBloqueConBase_ || c_.baseEnColTres)
        c_.baseEnColTres = std::find(cb.begin(), cb.end(), ponderado ? 4 : 3) != cb.end();
    const auto pos = std::find(cb.begin(), cb.end(), b.PrimeraCelda);
    // k is the place of the block's first cell in colBase, or -1 when it isn't listed; entrada
    // answers -1 outside the list, so neighbours can be read without a range check.
    const int k = pos == cb.end() ? -1 : static_cast<int>(pos - cb.begin());
    const auto entrada = [&](int i) { return i >= 0 && i < static_cast<int>(cb.size()) ? cb[static_cast<std::size_t>(i)] : -1; };
    const bool siguiente = k >= 0 && k + 1 < static_cast<int>(cb.size());
    bool s = total || b.PrimeraCelda == 4 || k <= 0;
    bool q = false;
    // The comparison is by address, so x must be the element inside b.Celdas and not a copy. With
    // weighted bases 2, 6, 8 and k = 1, the step is 2: 6 is not 2 + 2, but 8 is 6 + 2, so s and q
    // both become true.
    if (!s && &x == &b.Celdas.front() && cb.size() > 2) {
        const int paso = ponderado ? 2 : 1;
        s = entrada(k) == entrada(k - 1) + paso || (siguiente && entrada(k + 1) == entrada(k) + paso);
        q = ponderado && s && siguiente && entrada(k + 1) == entrada(k) + 2;
    }
    const double n = total ? c_.V(0, 0) : c_.V(f, 0);
    const auto porcentaje = [&](double base, double valor) {
        return c_.formato.FormatearValor(b.DecPor, true, CalcularPorcentaje(base, valor));
    };
    const auto linea = [&](const std::string& l) {
        if (!p.empty()) p += '\r';
        p += l;
    };
    if (v.Tiene(kMedPorHor)) {
        const double valor = c_.V(xi, 0);
        // Outside the total and without combining, the counts written so far are dropped and the
        // horizontal text starts again from empty.
        if (!total && !v.combinar) p.clear();
        if (xi == 2 || xi == 3 || x.Clase == kClaseEstadistico) {
            if (v.combinar) linea(porcentaje(n, valor));
            else p += TextoGeneral(valor);
        } else if (cb.size() > 1 && k == static_cast<int>(cb.size()) - 1) {
            linea(porcentaje(n, valor));
        } else if (c_.baseEnColTres) {
            const int proxima = siguiente ? entrada(k + 1) : -1;
            // The count itself is written instead of a percentage when the block starts at cell 2,
            // or when the next base comes one cell later, or two cells later if s holds.
            if (b.PrimeraCelda == 2 || (s && proxima == b.PrimeraCelda + 2) || proxima == b.PrimeraCelda + 1)
                linea(TextoGeneral(valor));
            else
                linea(porcentaje(n, valor));
        } else if (!ponderado || t.EliTotsNoPon) {
            if (v.combinar) linea(porcentaje(n, valor));
            else p = porcentaje(n, valor);
        } else {
            p += "\r" + porcentaje(n, valor);
        }
        if (xi == 2 && !s && c_.baseEnColTres) linea(porcentaje(n, valor));
        else if ((total || s) && !v.combinar) p = porcentaje(n, valor);
        if (!p.empty()) c_.Porciento(p);
        if (noPonderados) {
            // When only some of the blocks are weighted, the unweighted counts are read at row
            // index 1; when all of them are, at index 3. The base and the value must come from the
            // same index.
            const bool mezclada = t.NumBloquesCol() > 1 &&
                                  std::any_of(t.BloquesCol.begin(), t.BloquesCol.end(), ContextoRejilla::Ponderado) &&
                                  !std::all_of(t.BloquesCol.begin(), t.BloquesCol.end(), ContextoRejilla::Ponderado);
            const double n2 = total ? (mezclada ? c_.V(1, 1) : c_.V(0, 3)) : (mezclada ? c_.V(f, 1) : c_.V(f, 3));
            const double v2 = mezclada ? c_.V(xi, 1) : c_.V(xi, 3);
            // A zero base has no percentage, so the unweighted count is written instead.
            if (n2 == 0.0 || (q && b.PrimeraCelda != 2)) p += "\r" + TextoGeneral(v2);
            else p += "\r" + porcentaje(n2, v2);
            c_.Porciento(p);
        }
    }
    if (v.Tiene(kMedPorTot)) {
        const double valor = c_.V(xi, 0);
        if (total) {
            linea(porcentaje(c_.V(f, 0), valor));
            if (noPonderados) {
                c_.Porciento(p);
                p += "\r" + porcentaje(c_.V(1, 1), c_.V(xi, 1));
            }
        } else {
            // With unweighted percentages the base is the cell just before the block's first one,
            // read at row index 1; otherwise it is the weighted count of f.
            const double base = b.RegVariable && b.RegVariable->PorcNoPonderado ? c_.V(b.PrimeraCelda - 1, 1) : c_.V(f, 0);
            linea(porcentaje(base, valor));
            if (noPonderados) {
                c_.Porciento(p);
                p += "\r" + porcentaje(c_.V(f + 1, 1), c_.V(xi, 1));
            }
        }
        c_.Porciento(p);
    }
}

// Must run after Banner has written the headings. A parent is written again for each of its
// subgroups, so with A, A, B in row 1 the second A is emptied. Empty columns between them don't
// end the run.
void ConstructorRejilla::AdelgazarFilaGrupos() {
    if (grupos_ <= 1) return;
    std::string ultimo;
    for (int col = primeraColumna_; col < lienzo_.Columnas(); ++col) {
        const std::string& t = lienzo_.Texto(col, 1);
        if (t.empty()) continue;
        if (t == ultimo) lienzo_.Poner(col, 1, std::string());
        else ultimo = t;
    }
}
