// The stub of a general cross table (row block titles, base lines, group
// heading rows, cell labels with the total column) and the body, which
// walks the placements that the banner and the stub recorded.
#include "shell/Traduccion.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MarcasSignificacion.h"
#include "tables/TextosCelda.h"
#include "tables/TextosTabla.h"

namespace {

const std::string kBr = "<BR>";

// Brings the lower-case break mark to the upper-case one, then splits there. The result has at
// least one part: a label without a break comes back whole, and a break at the end gives an empty
// last part.
std::vector<std::string> PartesBr(std::string etiqueta) {
    for (std::size_t p = etiqueta.find("<br>"); p != std::string::npos; p = etiqueta.find("<br>", p))
        etiqueta.replace(p, 4, kBr);
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t p = etiqueta.find(kBr); p != std::string::npos; p = etiqueta.find(kBr, inicio)) {
        partes.push_back(etiqueta.substr(inicio, p - inicio));
        inicio = p + kBr.size();
    }
    partes.push_back(etiqueta.substr(inicio));
    return partes;
}

// True when a statistic cell must stay blank because its variable does not show base information.
// The types listed in the return line are exempt, and a block without RegVariable is not affected.
bool SinInformacionBase(const TDefCabTabVar& b, const TDefCabTab& x) {
    if (!b.RegVariable || b.RegVariable->MostrarInfBase || x.Clase != kClaseEstadistico) return false;
    return !((x.Tipo >= 1 && x.Tipo <= 11) || x.Tipo == kCeldaCalculada || x.Tipo == kCeldaPorcSuma);
}

// Tells real statistics from the total, the base of statistics and the value cell; TextoCuerpo
// leaves the crossing of two real ones blank.
bool EstadisticoPropio(const TDefCabTab& x) {
    return x.Clase == kClaseEstadistico && x.Tipo != kCeldaTotal && x.Tipo != kCeldaBaseEstadisticos &&
           x.Tipo != kCeldaValor;
}

std::string LetraFila(int n) { return LetraNumero(n) + SufijoNumero(n); }

}  // namespace

// A base block is worth showing only if a visible variable block follows before the next base
// block. In the order base 1, hidden variable, base 2, visible variable, base 1 is dropped and
// base 2 kept.
bool ConstructorRejilla::BloqueBaseMostrado(std::size_t posicion) const {
    const auto& orden = c_.tabla.OrdenFil.Items();
    for (std::size_t p = posicion + 1; p < orden.size(); ++p) {
        const TDefCabTabVar* b = c_.tabla.BloqueFil(orden[p]);
        if (!b) continue;
        if (b->Variable == -1) return false;
        if (c_.tabla.BloqueFilVisible(orden[p])) return true;
    }
    return false;
}

// Each block that passes the two checks adds one entry to FilIniBloque, FilBase and TipoBloqueFil,
// even when it writes no rows, so the three lists stay in step. A variable block repeats the last
// base row, or -1 before any.
void ConstructorRejilla::Stub() {
    for (int f = 1; f <= grupos_; ++f) d_.FilGrupoCab.push_back(f);
    d_.FilTexto2.push_back(0);
    int letra = 0;
    int intra = 1;
    const auto& orden = c_.tabla.OrdenFil.Items();
    for (std::size_t p = 0; p < orden.size(); ++p) {
        const TDefCabTabVar* pb = c_.tabla.BloqueFil(orden[p]);
        if (!pb || !c_.tabla.BloqueFilVisible(orden[p])) continue;
        const TDefCabTabVar& b = *pb;
        EtiquetasDeBloque(b);
        const bool base = b.Variable == -1;
        if (base && !BloqueBaseMostrado(p)) continue;
        d_.FilIniBloque.push_back(fila_);
        const int ultimaBase = d_.FilBase.empty() ? -1 : d_.FilBase.back();
        std::size_t inicio = 0;
        std::string titulo;
        if (base) {
            d_.TipoBloqueFil.push_back(-1);
            if (c_.tabla.EliInfBas) {
                d_.FilBase.push_back(ultimaBase);
                continue;
            }
            StubBloqueBase(b);
            titulo = lienzo_.Texto(0, fila_).empty() ? std::string() : ContenidoLinea(lienzo_.Texto(0, fila_));
        } else {
            d_.FilBase.push_back(ultimaBase);
            d_.TipoBloqueFil.push_back(0);
            titulo = StubBloqueVariable(b, orden[p], intra);
            // Without a title no title row was written, so the first cell, which would share that
            // row, is left out.
            if (titulo.empty()) inicio = 1;
        }
        d_.TitulosBloqueFil.push_back(titulo);
        if (c_.tabla.AmbitoVariable) letra = 0;
        // With -1 a block that starts with ungrouped codes gets no heading for them; -2 matches no
        // parent, so the first parent is always written.
        grupoStub_ = -1;
        padreStub_ = -2;
        StubCeldas(b, inicio, titulo, letra);
        if (b.Salto) d_.FilSaltoPagina.push_back(fila_);
    }
}

// Drops the leading "NF". substr throws on a text shorter than two characters, so the caller tests
// for an empty line first.
std::string ConstructorRejilla::ContenidoLinea(const std::string& texto) { return texto.substr(2); }

// Leaves fila_ on the base line instead of moving past it, so the block's first written cell puts
// its figures on that same row. The line is blanked when the first cell is hidden, except for the
// total base.
void ConstructorRejilla::StubBloqueBase(const TDefCabTabVar& b) {
    d_.FilBlanco.push_back(fila_++);
    std::string linea = "NF" + Traducir("Base") + " " + b.NombreBase + LineaPonderacion(b);
    if (!b.Celdas.empty() && !b.Celdas.front().Visible && b.NombreBase != kNombreBaseTotal) linea.clear();
    lienzo_.Poner(0, fila_, linea);
    d_.FilBase.push_back(fila_);
}

// Returns the title as written, with its suffixes, for StubCeldas to add a letter to. The cursor
// stays on the title row, which the first cell shares. With an empty title it returns early, and
// intra does not advance.
std::string ConstructorRejilla::StubBloqueVariable(const TDefCabTabVar& b, int indice, int& intra) {
    TTabulacion& t = c_.tabla;
    if (indice != 0) d_.FilBlanco.push_back(fila_++);
    const TVarTab* r = b.RegVariable;
    std::string titulo = r && r->MostrarTexto && !r->Texto.empty() ? TextoCabecera(r->Texto, false)
                                                                    : t.TituloBloqueFil(indice);
    const std::string largo = t.TextoPreguntaBloqueFil(indice);
    // Compared before the suffixes are added, so a question text equal to the title is not shown
    // twice.
    if (!largo.empty() && TextoCabecera(largo, false) != titulo) {
        lienzo_.Poner(0, fila_, "NF" + CircunflejosASaltos(largo));
        d_.FilTexto2.push_back(fila_++);
    }
    if (titulo.empty()) return titulo;
    if (r && r->ModoRespuestas && b.Multiple) titulo += " (% " + Traducir("sobre respuestas") + ")";
    titulo += LineaPonderacion(b);
    if (IntraPorFilas(t)) titulo += " " + EtiquetaIntra(t, intra++);
    lienzo_.Poner(0, fila_, "NF" + titulo);
    return titulo;
}

void ConstructorRejilla::StubCeldas(const TDefCabTabVar& b, std::size_t inicio, const std::string& titulo,
                                    int& letra) {
    const bool letras = c_.ConLetras() && !c_.opciones.letrasEnColumnas;
    const bool base = b.Variable == -1;
    for (std::size_t i = inicio; i < b.Celdas.size(); ++i) {
        const TDefCabTab& y = b.Celdas[i];
        // This comes before the visibility test: a hidden total still gets its letter, and the
        // title row is written again to carry it.
        if (EsEstadistico(y, kCeldaTotal) && !base) {
            if (letras) {
                lienzo_.Poner(0, fila_, "NF" + titulo + " (" + LetraFila(letra) + ")");
                Letra(false, b, i, letra);
                ++letra;
                ++c_.filasLetra;
            }
        }
        // The block of the total base shows its cells even when they are marked hidden; the
        // unweighted total gets no row in any block.
        const bool mostrada = y.Visible || (base && b.Base == -1);
        if (!mostrada || EsEstadistico(y, kCeldaTotalNoPonderado)) continue;
        std::string etiqueta;
        if (y.Clase == kClaseCodigo) {
            GruposStub(b, y);
            etiqueta = SinCircunflejos(c_.tabla.EtiquetaCodigo(b.Variable, y.Codigo));
            if (letras) {
                etiqueta += "(" + LetraFila(letra) + ")";
                Letra(false, b, i, letra);
                ++c_.filasLetra;
            }
            ++letra;
            // An empty label would be skipped below, and the code would lose its row and its
            // figures.
            if (etiqueta.empty()) etiqueta = "*";
        } else {
            etiqueta = EtiquetaEstadisticoFila(b, y);
        }
        if (etiqueta.empty()) continue;
        StubEtiqueta(b, i, etiqueta);
    }
}

// Writes a heading only when the group changes from one code to the next. A group without parent
// gives "-" and its name; a group with one gives "--" and its name, preceded by the parent's "-"
// row if that parent is not the last one written. Codes without a group after a grouped one get a
// bare "-".
void ConstructorRejilla::GruposStub(const TDefCabTabVar& b, const TDefCabTab& y) {
    const TVarTab* r = b.RegVariable;
    if (!r || r->NombresGrupos.empty()) return;
    const int grupo = y.Codigo >= 0 && y.Codigo < r->GruposCodigos.Count() ? r->GruposCodigos.Elemento(y.Codigo) : -1;
    if (grupo == grupoStub_) return;
    grupoStub_ = grupo;
    const auto nombre = [&](int g) {
        return g >= 0 && g < static_cast<int>(r->NombresGrupos.size()) ? r->NombresGrupos[static_cast<std::size_t>(g)]
                                                                       : std::string();
    };
    const int padre = grupo >= 0 && grupo < r->PadresGrupos.Count() ? r->PadresGrupos.Elemento(grupo) : -1;
    if (grupo == -1) {
        lienzo_.Poner(0, fila_++, PrefijoStub() + "NF-");
    } else if (padre == -1) {
        lienzo_.Poner(0, fila_++, PrefijoStub() + "NF-" + nombre(grupo));
    } else {
        if (padre != padreStub_) lienzo_.Poner(0, fila_++, PrefijoStub() + "NF-" + nombre(padre));
        padreStub_ = padre;
        lienzo_.Poner(0, fila_++, PrefijoStub() + "NF--" + nombre(grupo));
    }
}

// Besides returning the label it may write a range row and move the cursor, so it has to run
// before StubEtiqueta takes the current row for the cell.
std::string ConstructorRejilla::EtiquetaEstadisticoFila(const TDefCabTabVar& b, const TDefCabTab& y) {
    std::string e = EtiquetaEstadistico(b, y, true, porCeldas_);
    const TVarTab* r = b.RegVariable;
    if (r && r->ModoRespuestas && b.Multiple && y.Tipo != kCeldaCalculada && y.Tipo != kCeldaBaseCodigo)
        e += " " + Traducir("menciones");
    const std::string rango = y.Primera && r ? r->EtiquetaRango(y.Rango) : std::string();
    if (!rango.empty()) lienzo_.Poner(0, fila_++, PrefijoStub() + "NF" + rango);
    return e;
}

// The figures go on the row of the first part, and one row is left empty between parts: a two-part
// label from row 10 puts its parts on rows 10 and 12 and leaves the cursor on 13. The block's
// first cell writes no label, as the title or base line already stands there.
void ConstructorRejilla::StubEtiqueta(const TDefCabTabVar& b, std::size_t i, const std::string& etiqueta) {
    const TDefCabTab& y = b.Celdas[i];
    const bool primera = y.Indice == b.PrimeraCelda;
    const std::vector<std::string> partes = PartesBr(etiqueta);
    const int filaValores = fila_;
    for (std::size_t k = 0; k < partes.size(); ++k) {
        if (!partes[k].empty() && !primera) lienzo_.Poner(0, fila_, PrefijoStub() + "F" + partes[k]);
        ++fila_;
        if (k + 1 < partes.size()) ++fila_;
    }
    if (!c_.tabla.EliColTot && !porCeldas_) {
        const int decPor = b.DecPor;
        const std::string total = TextoCeldaTotal(c_, b, y, decPor, b.DecEst);
        lienzo_.Poner(1, filaValores,
                      total.empty() ? std::string() : (b.Variable == -1 ? "KNDF" : "NDF") + total);
    }
    // Cuerpo finds the cell again through these indices, so a cell that does not reach this point
    // has no figures in the body.
    filas_.push_back({c_.IndiceBloqueFil(b), static_cast<int>(i), filaValores});
}

// Needs the placements in columnas_ and filas_, so it runs after the banner and the stub. base is
// the latest column block, in placement order, with a Base other than -1; it stays in force for
// the blocks that follow and is null until one appears.
void ConstructorRejilla::Cuerpo() {
    const TDefCabTabVar* base = nullptr;
    int bloqueAnterior = -1;
    for (const Colocacion& x : columnas_) {
        const TDefCabTabVar& bc = c_.tabla.BloquesCol[static_cast<std::size_t>(x.bloque)];
        if (x.bloque != bloqueAnterior && bc.Base != -1) base = &bc;
        bloqueAnterior = x.bloque;
        const TDefCabTab& cc = bc.Celdas[static_cast<std::size_t>(x.celda)];
        for (const Colocacion& y : filas_) {
            const TDefCabTabVar& bf = c_.tabla.BloquesFil[static_cast<std::size_t>(y.bloque)];
            const TDefCabTab& cf = bf.Celdas[static_cast<std::size_t>(y.celda)];
            lienzo_.Poner(x.posicion, y.posicion, TextoCuerpo(bc, cc, bf, cf, base));
        }
    }
}

std::string ConstructorRejilla::TextoCuerpo(const TDefCabTabVar& bc, const TDefCabTab& cc, const TDefCabTabVar& bf,
                                            const TDefCabTab& cf, const TDefCabTabVar* base) {
    if (EstadisticoPropio(cc) && EstadisticoPropio(cf)) return {};
    if (SinInformacionBase(bc, cc)) return {};
    // The statistic's side decides the decimals, the column first; between two other cells the
    // larger setting wins, so 1 and 2 give 2. Percentages take the larger of both sides in every
    // case.
    const int decEst = cc.Clase == kClaseEstadistico   ? bc.DecEst
                       : cf.Clase == kClaseEstadistico ? bf.DecEst
                                                       : std::max(bc.DecEst, bf.DecEst);
    const int decPor = std::max(bc.DecPor, bf.DecPor);
    // Uses the same prefixes as the total column in StubEtiqueta for base rows: the first cell of
    // a base block gets "KNDF", its other cells "KDF".
    std::string prefijo = cf.Indice == bf.PrimeraCelda ? "NDF" : "DF";
    if (bf.Variable == -1) prefijo.insert(0, "K");
    return prefijo + TextoCelda(c_, bc, bf, decPor, decEst, cf, cc, base);
}
