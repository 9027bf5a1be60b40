// What the windows, charts and analyses read of a table: its title, the texts
// of blocks and codes, blocks and cells, values and a few statistics. An
// operation with an error number that fails reports it, drops the matrix and
// answers its empty result.
#include <algorithm>

#include "model/StatFormulas.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/Tabulacion.h"

// Reads a built table through its two block lists and its matrix. Most members come in a row and a
// column form, which pass the matching list to shared helpers. A header cell carries its matrix
// index in Indice, used as the row for stub cells and as the column for banner cells, and the
// number is then read through Valor. Deleting or moving cells and blocks therefore changes the
// lists alone and leaves the matrix as it was. Once a failure has dropped the matrix, later reads
// through Valor give 0 and writes do nothing.
std::string QuitarDolares(const std::string& texto) {
    std::string r;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(r), [](char c) { return c != '$'; });
    return r;
}

namespace {

// An item's caption up to the blank before its first "(".
std::string NombreDeElemento(const std::string& texto) {
    const std::size_t p = texto.find('(');
    if (p == std::string::npos) return texto;
    // Several blanks are dropped: in "P1  (x)" the parenthesis is at 4 and fin goes back to 2,
    // giving "P1". A caption that begins with "(" gives an empty name.
    std::size_t fin = p;
    while (fin > 0 && texto[fin - 1] == ' ') --fin;
    return texto.substr(0, fin);
}

// Serves const and non-const lists alike, since the return type follows the argument. The decltype
// expression is not evaluated, so an empty list is no problem. The pointer refers to an element of
// the vector and must not be kept across insertions, removals or moves of blocks.
template <class Bloques>
auto Bloque(Bloques& bloques, int indice) -> decltype(&bloques[0]) {
    return indice >= 0 && indice < static_cast<int>(bloques.size()) ? &bloques[static_cast<std::size_t>(indice)]
                                                                     : nullptr;
}

}  // namespace

// Runs f; on any failure reports the number, drops the matrix and answers vacio.
template <class F, class R>
R Protegido(TTabulacion& t, int numero, R vacio, F f) {
    // Operations that answer null or empty for a position outside the lists return normally and do
    // not come through the handler. What reaches it is an exception, for instance the matrix's
    // bounds failure raised inside Valor, and it costs the table its matrix.
    try {
        return f();
    } catch (const std::exception&) {
        t.FalloCalculo(numero);
        return vacio;
    }
}

// Besides returning the title, this stores its selection parts in LineaCab1 and LineaCab2. A line
// whose case does not apply keeps its earlier content.
std::string TTabulacion::ConstruirTitulo() {
    std::string titulo;
    TextoTipoTabulacion(ModoTabulacion, true, titulo);
    titulo += " : ";
    // Just the first and last items are named: A, B and C give "A-C x ", and a single item gives
    // "A x ". With no column items this part is left out.
    if (TextosCol.size() >= 2) titulo += NombreDeElemento(TextosCol.front()) + "-" + NombreDeElemento(TextosCol.back()) + " x ";
    else if (TextosCol.size() == 1) titulo += NombreDeElemento(TextosCol.front()) + " x ";
    if (TextosFil.size() >= 2) titulo += NombreDeElemento(TextosFil.front()) + "-" + NombreDeElemento(TextosFil.back());
    else if (TextosFil.size() == 1) titulo += NombreDeElemento(TextosFil.front());
    const TEstudi& e = EstudioActual();
    const bool haySeleccion = !e.CondicionSeleccion.empty();
    // One mark tells that the records are restricted, however many of the three restrictions
    // apply.
    if (haySeleccion || CodSeleccion == -1 || VarSeleccion != -1) titulo += " #";
    if (haySeleccion) {
        // The selection's description is preferred, with its condition as the fallback.
        LineaCab2 = " (" + (e.DescripcionSeleccion.empty() ? e.CondicionSeleccion : e.DescripcionSeleccion) + ")";
        titulo += LineaCab2;
    }
    // Tested before the selection variable, so with CodSeleccion at -1 the title shows the group
    // combination even if a variable is set.
    if (CodSeleccion == -1) {
        LineaCab1 = TextoCombinacionGrupos();
        titulo += " [" + LineaCab1 + "]";
    } else if (VarSeleccion != -1) {
        LineaCab1 = NombreVarSeleccion + "=" + TextoCodSeleccion;
        titulo += " [" + LineaCab1 + "]";
    }
    return titulo;
}

std::string TTabulacion::TituloBloqueFil(int bloque) {
    return Protegido(*this, 1012, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesFil, bloque);
        // A base block has no variable record, so it has no title, and neither has a variable
        // whose name is set to be hidden.
        if (!b || !b->RegVariable || !b->RegVariable->MostrarNombre) return std::string();
        // The alias takes the place of the name when there is one. "$" characters are removed from
        // either.
        return QuitarDolares(b->RegVariable->Alias.empty() ? b->RegVariable->Nombre : b->RegVariable->Alias);
    });
}

// Unlike TituloBloqueFil, this ignores the alias and the option that hides the name, so it answers
// for every row block with a variable.
std::string TTabulacion::NombreBloqueFil(int bloque) {
    return Protegido(*this, 1012, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesFil, bloque);
        return b && b->RegVariable ? QuitarDolares(b->RegVariable->Nombre) : std::string();
    });
}

std::string TTabulacion::NombreBloqueCol(int bloque) {
    return Protegido(*this, 1013, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesCol, bloque);
        return b && b->RegVariable ? QuitarDolares(b->RegVariable->Nombre) : std::string();
    });
}

std::string TTabulacion::TextoBaseBloqueFil(int bloque) {
    return Protegido(*this, 1014, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesFil, bloque);
        if (!b) return std::string();
        // A block without a base gets the fixed text, while an index outside the list gives an
        // empty text, so the two cases can be told apart.
        return b->Base == -1 ? std::string(kNombreBaseTotal) : b->NombreBase;
    });
}

std::string TTabulacion::TextoBaseBloqueCol(int bloque) {
    return Protegido(*this, 1015, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesCol, bloque);
        if (!b) return std::string();
        return b->Base == -1 ? std::string(kNombreBaseTotal) : b->NombreBase;
    });
}

std::string TTabulacion::TextoPreguntaBloqueFil(int bloque) {
    return Protegido(*this, 1017, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesFil, bloque);
        // The text comes from the variable's record, where it was already shortened to at most 200
        // characters.
        return b && b->RegVariable && b->RegVariable->MostrarTexto ? b->RegVariable->Texto : std::string();
    });
}

std::string TTabulacion::TextoPreguntaBloqueCol(int bloque) {
    return Protegido(*this, 1017, std::string(), [&] {
        const TDefCabTabVar* b = Bloque(BloquesCol, bloque);
        return b && b->RegVariable && b->RegVariable->MostrarTexto ? b->RegVariable->Texto : std::string();
    });
}

// Looks among the table's own records and does not create one: a variable that no block has
// requested gives an empty text.
std::string TTabulacion::EtiquetaCodigo(int variable, int codigo) {
    return Protegido(*this, 1016, std::string(), [&] {
        const auto it = std::find_if(Variables.begin(), Variables.end(),
                                     [&](const std::unique_ptr<TVarTab>& r) { return r->Variable == variable; });
        if (it == Variables.end()) return std::string();
        const TVarTab& r = **it;
        // The special answers are negative codes with texts of their own, so they are resolved
        // before the classification is searched.
        switch (codigo) {
            case kCeldaNoDefinido: return r.TextoNoDef;
            case kCeldaGuion: return r.TextoGuion;
            case kCeldaNc: return r.TextoNC;
            case kCeldaNs: return r.TextoNS;
            case kCeldaEspecialesAgrupados: return r.TextoAgrEsp;
            default: break;
        }
        // Negative codes other than the five above have no label.
        if (codigo < 0 || !r.Clasificacion) return std::string();
        // The search compares Codigo and not the position, so it does not depend on the order of
        // the list.
        for (int i = 0; i < r.Clasificacion->Count(); ++i)
            if (r.Clasificacion->Elemento(i).Codigo == codigo) return r.Clasificacion->Elemento(i).Etiqueta;
        return std::string();
    });
}

std::string TTabulacion::NombreElementoFil(int indice) const {
    return indice >= 0 && indice < NumElementosFil() ? NombreDeElemento(TextosFil[static_cast<std::size_t>(indice)])
                                                     : std::string();
}

std::string TTabulacion::NombreElementoCol(int indice) const {
    return indice >= 0 && indice < NumElementosCol() ? NombreDeElemento(TextosCol[static_cast<std::size_t>(indice)])
                                                     : std::string();
}

namespace {

std::string NombreContraste(const TDefCabTabVar* b, int contraste) {
    // Contrast numbers start at 1, so 0 is rejected and the highest valid number equals the size
    // of the list.
    if (!b || !b->RegVariable || contraste < 1 || contraste > static_cast<int>(b->RegVariable->Contrastes.size()))
        return {};
    return b->RegVariable->Contrastes[static_cast<std::size_t>(contraste - 1)].Nombre;
}

}  // namespace

std::string TTabulacion::NombreContrasteFil(int bloque, int contraste) const {
    return NombreContraste(Bloque(BloquesFil, bloque), contraste);
}

std::string TTabulacion::NombreContrasteCol(int bloque, int contraste) const {
    return NombreContraste(Bloque(BloquesCol, bloque), contraste);
}

std::string TTabulacion::NombreBaseCodigo(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(NombresBasesCodigos.size())) return {};
    const std::string& nombre = NombresBasesCodigos[static_cast<std::size_t>(indice)];
    // Keeps what precedes the first "|". Without one, find gives npos and substr returns the whole
    // name.
    return nombre.substr(0, nombre.find('|'));
}

TDefCabTabVar* TTabulacion::BloqueCol(int indice) { return Bloque(BloquesCol, indice); }
TDefCabTabVar* TTabulacion::BloqueFil(int indice) { return Bloque(BloquesFil, indice); }
const TDefCabTabVar* TTabulacion::BloqueCol(int indice) const { return Bloque(BloquesCol, indice); }
const TDefCabTabVar* TTabulacion::BloqueFil(int indice) const { return Bloque(BloquesFil, indice); }

namespace {

// Variable, base and weighting must all agree, because one variable may head several blocks that
// differ in the other two. The first match wins, and -1 means there is none.
int Buscar(const std::vector<TDefCabTabVar>& bloques, int variable, int base, int ponderacion) {
    for (std::size_t i = 0; i < bloques.size(); ++i)
        if (bloques[i].Variable == variable && bloques[i].Base == base && bloques[i].VarPonderacion == ponderacion)
            return static_cast<int>(i);
    return -1;
}

int NumCodigosVisibles(const TDefCabTabVar* b) {
    if (!b) return 0;
    // Special answers such as kCeldaNs also belong to the code class, so they count when visible.
    // Statistic cells do not.
    return static_cast<int>(std::count_if(b->Celdas.begin(), b->Celdas.end(), [](const TDefCabTab& c) {
        return c.Clase == kClaseCodigo && c.Visible;
    }));
}

// A block counts as visible through its cells: one visible cell of whichever class is enough, and
// a block without cells is not visible.
bool AlgunaVisible(const TDefCabTabVar* b) {
    return b && std::any_of(b->Celdas.begin(), b->Celdas.end(), [](const TDefCabTab& c) { return c.Visible; });
}

TDefCabTab* Celda(TDefCabTabVar* b, int celda) {
    return b && celda >= 0 && celda < static_cast<int>(b->Celdas.size()) ? &b->Celdas[static_cast<std::size_t>(celda)]
                                                                         : nullptr;
}

TDefCabTab* BuscarEstadistico(TDefCabTabVar* b, int pareja, int tipo, int rango, int rangoPareja) {
    if (!b) return nullptr;
    // The kind alone does not identify a statistic cell. Cells of the same kind can differ in
    // range, paired block or paired range, so all four values must match.
    for (TDefCabTab& c : b->Celdas)
        if (c.Clase == kClaseEstadistico && c.Tipo == tipo && c.BloqueParejo == pareja && c.Rango == rango &&
            c.RangoParejo == rangoPareja)
            return &c;
    return nullptr;
}

void Mover(std::vector<TDefCabTab>& celdas, int desde, int hasta) {
    // The checked access throws for a bad origin before the list has been touched. The cell is
    // taken out first because erase destroys its element.
    TDefCabTab c = celdas.at(static_cast<std::size_t>(desde));
    celdas.erase(celdas.begin() + desde);
    // hasta counts positions after the removal: moving A from 0 to 2 in A, B, C, D gives B, C, A,
    // D. A target past the end appends.
    celdas.insert(celdas.begin() + std::min(hasta, static_cast<int>(celdas.size())), std::move(c));
}

}  // namespace

int TTabulacion::BuscarBloqueCol(int variable, int base, int ponderacion) const {
    return Buscar(BloquesCol, variable, base, ponderacion);
}

int TTabulacion::BuscarBloqueFil(int variable, int base, int ponderacion) const {
    return Buscar(BloquesFil, variable, base, ponderacion);
}

// Counts hidden cells too, so it is the bound for the positions given to CeldaCol.
// NumCodigosBloqueCol counts just the visible codes.
int TTabulacion::NumCeldasCol(int bloque) const {
    const TDefCabTabVar* b = BloqueCol(bloque);
    return b ? static_cast<int>(b->Celdas.size()) : 0;
}

int TTabulacion::NumCeldasFil(int bloque) const {
    const TDefCabTabVar* b = BloqueFil(bloque);
    return b ? static_cast<int>(b->Celdas.size()) : 0;
}

TDefCabTab* TTabulacion::CeldaCol(int bloque, int celda) { return Celda(BloqueCol(bloque), celda); }
TDefCabTab* TTabulacion::CeldaFil(int bloque, int celda) { return Celda(BloqueFil(bloque), celda); }
int TTabulacion::NumCodigosBloqueCol(int bloque) const { return NumCodigosVisibles(BloqueCol(bloque)); }
int TTabulacion::NumCodigosBloqueFil(int bloque) const { return NumCodigosVisibles(BloqueFil(bloque)); }
bool TTabulacion::BloqueColVisible(int bloque) const { return AlgunaVisible(BloqueCol(bloque)); }
bool TTabulacion::BloqueFilVisible(int bloque) const { return AlgunaVisible(BloqueFil(bloque)); }

// Not finding the cell is an ordinary null answer and leaves the matrix alone.
TDefCabTab* TTabulacion::BuscarCeldaEstadisticoFil(int bloque, int pareja, int tipo, int rango, int rangoPareja) {
    return Protegido(*this, 1033, static_cast<TDefCabTab*>(nullptr),
                     [&] { return BuscarEstadistico(BloqueFil(bloque), pareja, tipo, rango, rangoPareja); });
}

TDefCabTab* TTabulacion::BuscarCeldaEstadisticoCol(int bloque, int pareja, int tipo, int rango, int rangoPareja) {
    return Protegido(*this, 1034, static_cast<TDefCabTab*>(nullptr),
                     [&] { return BuscarEstadistico(BloqueCol(bloque), pareja, tipo, rango, rangoPareja); });
}

void TTabulacion::BorrarCeldaCol(int bloque, int celda) {
    Protegido(*this, 1037, 0, [&] {
        // Cells after the deleted one move down a position but keep their Indice, so their values
        // are still found. The deleted cell's column stays in the matrix.
        if (TDefCabTabVar* b = BloqueCol(bloque)) b->Celdas.erase(b->Celdas.begin() + celda);
        // The value has no meaning; Protegido needs a result to return.
        return 0;
    });
}

void TTabulacion::BorrarCeldaFil(int bloque, int celda) {
    Protegido(*this, 1038, 0, [&] {
        if (TDefCabTabVar* b = BloqueFil(bloque)) b->Celdas.erase(b->Celdas.begin() + celda);
        return 0;
    });
}

// Works outside Protegido, so a bad block or origin raises its exception to the caller and the
// matrix is kept.
void TTabulacion::MoverCeldaCol(int bloque, int desde, int hasta) { Mover(BloquesCol.at(static_cast<std::size_t>(bloque)).Celdas, desde, hasta); }
void TTabulacion::MoverCeldaFil(int bloque, int desde, int hasta) { Mover(BloquesFil.at(static_cast<std::size_t>(bloque)).Celdas, desde, hasta); }

void TTabulacion::MoverBloqueCol(int desde, int hasta) {
    TDefCabTabVar b = std::move(BloquesCol.at(static_cast<std::size_t>(desde)));
    BloquesCol.erase(BloquesCol.begin() + desde);
    // The size is read after the removal: with three blocks, moving 0 to 5 limits the target to 2,
    // the end of the remaining two. The moved block keeps its cells and their matrix indices.
    BloquesCol.insert(BloquesCol.begin() + std::min(hasta, NumBloquesCol()), std::move(b));
}

void TTabulacion::MoverBloqueFil(int desde, int hasta) {
    TDefCabTabVar b = std::move(BloquesFil.at(static_cast<std::size_t>(desde)));
    BloquesFil.erase(BloquesFil.begin() + desde);
    BloquesFil.insert(BloquesFil.begin() + std::min(hasta, NumBloquesFil()), std::move(b));
}

// The column comes first, as in Element (c, r), for the reads and writes alike.
double TTabulacion::Valor(int columna, int fila) const { return Matriz ? Matriz->Leer(columna, fila) : 0.0; }

void TTabulacion::FijarValor(int columna, int fila, double valor) {
    if (Matriz) Matriz->Escribir(columna, fila, valor);
}

void TTabulacion::SumarValor(int columna, int fila, double valor) {
    if (Matriz) Matriz->Sumar(columna, fila, valor);
}

double TTabulacion::TotalBloqueFil(int columna, int bloque) {
    return Protegido(*this, 1023, kValorAusente, [&] {
        const TDefCabTabVar* b = BloqueFil(bloque);
        if (!b || b->Celdas.empty()) return kValorAusente;
        const TDefCabTab& c = b->Celdas.front();
        // The total is recognised just in first position. A block that begins with another kind of
        // cell answers kValorAusente, which differs from a total of 0.
        if (c.Clase != kClaseEstadistico || c.Tipo != kCeldaTotal) return kValorAusente;
        return Valor(columna, c.Indice);
    });
}

// Computes the mean or deviation from the sums stored in the block's cells, without going back to
// the records. fila tells whether bloque is a row block, and otro is a matrix index on the
// opposite side.
double TTabulacion::MediaDesviacionBloque(bool fila, int bloque, int otro, bool desviacion, int error) {
    return Protegido(*this, error, kValorAusente, [&] {
        const TDefCabTabVar* b = fila ? BloqueFil(bloque) : BloqueCol(bloque);
        if (!b) return kValorAusente;
        double suma = 0.0, base = 0.0, cuadrados = 0.0, doble = 0.0;
        // The flags separate a missing cell from one whose value is 0: a sum of 0 over a base of 8
        // is a mean of 0, not an absent value.
        bool haySuma = false, hayBase = false, hayCuadrados = false, hayDoble = false;
        for (const TDefCabTab& c : b->Celdas) {
            if (c.Clase != kClaseEstadistico) continue;
            // Swaps the coordinates by side: a row block's cell supplies the row and otro the
            // column, and the reverse for a column block.
            const auto leer = [&] { return fila ? Valor(otro, c.Indice) : Valor(c.Indice, otro); };
            switch (c.Tipo) {
                case kCeldaSuma: suma = leer(); haySuma = true; break;
                case kCeldaBaseEstadisticos: base = leer(); hayBase = true; break;
                case kCeldaSumaCuadrados: cuadrados = leer(); hayCuadrados = true; break;
                case kCeldaDobleSuma: doble = leer(); hayDoble = true; break;
                default: break;
            }
        }
        // Rules out dividing by zero, so an empty column or row has no mean.
        if (!haySuma || !hayBase || base == 0.0) return kValorAusente;
        // A sum of 30 over a base of 12 gives 2.5. The mean needs neither the squares nor the
        // double sum, so their absence matters just for the deviation.
        if (!desviacion) return suma / base;
        if (!hayCuadrados || !hayDoble) return kValorAusente;
        return CalcularDesviacionTipica(cuadrados, doble, suma, base);
    });
}

double TTabulacion::MediaColumnaBloque(int bloqueFil, int columna) {
    // columna is a matrix index, not a position within a column block, so 0 asks for the weighted
    // margin.
    return MediaDesviacionBloque(true, bloqueFil, columna, false, 1019);
}

double TTabulacion::DesviacionColumnaBloque(int bloqueFil, int columna) {
    return MediaDesviacionBloque(true, bloqueFil, columna, true, 1020);
}

double TTabulacion::MediaFilaBloque(int bloqueCol, int fila) {
    return MediaDesviacionBloque(false, bloqueCol, fila, false, 1019);
}

double TTabulacion::DesviacionFilaBloque(int bloqueCol, int fila) {
    return MediaDesviacionBloque(false, bloqueCol, fila, true, 1020);
}

// The cell of that kind at its place in the range's group: after the total
// (and the unweighted total of a weighted block), four per range.
double TTabulacion::ValorAccesoRango(bool fila, int bloque, int otro, int rango, int tipo, int error) {
    return Protegido(*this, error, kValorAusente, [&] {
        const TDefCabTabVar* b = fila ? BloqueFil(bloque) : BloqueCol(bloque);
        if (!b) return kValorAusente;
        int desplazamiento = 0;
        // The offsets follow the order of cells in a range's group: base, sum, sum of squares,
        // double sum. Changing the order in which cells are created would require changing these
        // too.
        switch (tipo) {
            case kCeldaBaseEstadisticos: desplazamiento = 5; break;
            case kCeldaSuma: desplazamiento = 6; break;
            case kCeldaSumaCuadrados: desplazamiento = 7; break;
            default: desplazamiento = 8; break;
        }
        // rango follows the cells' convention, with -1 for the first range, which is why the base
        // offset is 5: 4 * -1 + 5 is position 1, just after the total. In a weighted block, the
        // sum of rango 0 is at 0 + 6 + 1, position 7.
        const int i = 4 * rango + desplazamiento + (b->VarPonderacion >= 0 ? 1 : 0);
        if (i < 0 || i >= static_cast<int>(b->Celdas.size())) return kValorAusente;
        const TDefCabTab& c = b->Celdas[static_cast<std::size_t>(i)];
        // The position is computed and not searched for, so the kind is verified before reading.
        // If cells were deleted or moved and another kind is there, the answer is kValorAusente
        // and not some other statistic.
        if (c.Clase != kClaseEstadistico || c.Tipo != tipo) return kValorAusente;
        return fila ? Valor(otro, c.Indice) : Valor(c.Indice, otro);
    });
}

double TTabulacion::BaseRangoFil(int columna, int bloque, int rango) {
    // The row forms receive the matrix column first and then the block, and swap them here to fit
    // ValorAccesoRango.
    return ValorAccesoRango(true, bloque, columna, rango, kCeldaBaseEstadisticos, 1025);
}
double TTabulacion::SumaRangoFil(int columna, int bloque, int rango) {
    return ValorAccesoRango(true, bloque, columna, rango, kCeldaSuma, 1027);
}
double TTabulacion::SumaCuadradosRangoFil(int columna, int bloque, int rango) {
    return ValorAccesoRango(true, bloque, columna, rango, kCeldaSumaCuadrados, 1029);
}
double TTabulacion::DobleSumaRangoFil(int columna, int bloque, int rango) {
    return ValorAccesoRango(true, bloque, columna, rango, kCeldaDobleSuma, 1031);
}
double TTabulacion::BaseRangoCol(int bloque, int fila, int rango) {
    // The column forms already receive the block first, and the matrix row takes the place of the
    // column.
    return ValorAccesoRango(false, bloque, fila, rango, kCeldaBaseEstadisticos, 1026);
}
double TTabulacion::SumaRangoCol(int bloque, int fila, int rango) {
    return ValorAccesoRango(false, bloque, fila, rango, kCeldaSuma, 1028);
}
double TTabulacion::SumaCuadradosRangoCol(int bloque, int fila, int rango) {
    return ValorAccesoRango(false, bloque, fila, rango, kCeldaSumaCuadrados, 1030);
}
double TTabulacion::DobleSumaRangoCol(int bloque, int fila, int rango) {
    return ValorAccesoRango(false, bloque, fila, rango, kCeldaDobleSuma, 1032);
}
