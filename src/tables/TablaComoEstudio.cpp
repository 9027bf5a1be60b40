/*
 * Turns a tabulated table into a study whose records are the table's visible row cells.
 * EstudioFrecuenciasTabla and EstudioFicheroTabla each lay it out in memory as a TEstudioTabla,
 * the first with readable labels, the second with codes and a pair of total and value columns for
 * each column cell. Both go through the row blocks first, note the matrix row of each record, and
 * then read the column cells at those rows in the same order. GuardarEstudioTabla takes either
 * result, fills a temporary study with it and saves that to a file. Entry k of each column belongs
 * to record k, so a step that adds a record must add to every column.
 */
#include "tables/TablaComoEstudio.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kNumerica = 3;
constexpr int kAlfanumerica = 5;
constexpr std::size_t kMaxNombre = 20;
constexpr double kLimiteValor = 1e299;
// Written in a COL_ column in place of a second base line value that is out of range, so it
// differs from the absent value used elsewhere.
constexpr double kSinFila1 = -2.0;
// Positions of the table's labels (TTabulacion::Etiquetas).
constexpr std::size_t kEtiquetaMedia = 0;
constexpr std::size_t kEtiquetaDesviacion = 1;
constexpr std::size_t kEtiquetaCasos = 2;

std::string SinCircunflejos(const std::string& texto) { return TMisc::QuitarCircunflejos(texto); }

// A NaN fails both comparisons and so counts as not normal, like the huge values beyond the limit.
bool ValorNormal(double v) { return v >= -kLimiteValor && v <= kLimiteValor; }
double ValorOVacio(double v) { return ValorNormal(v) ? v : kValorAusente; }

TColumnaEstudioTabla Columna(std::string nombre, int tipo) {
    TColumnaEstudioTabla c;
    c.Nombre = std::move(nombre);
    c.Tipo = tipo;
    return c;
}

// The blocks of a side in display order.
std::vector<int> Orden(const TIntegerList& orden) { return orden.Items(); }

// Answers positions within Celdas. They are not matrix positions; those are in the Indice of each
// cell.
std::vector<int> Visibles(const TDefCabTabVar& b) {
    std::vector<int> celdas;
    for (std::size_t i = 0; i < b.Celdas.size(); ++i)
        if (b.Celdas[i].Visible) celdas.push_back(static_cast<int>(i));
    return celdas;
}

// ---- labels of "Guardar tabla frecuencias como estudio"

std::string TextoRangoParejo(TTabulacion& t, const TDefCabTab& c) {
    // Tells apart several ranges of the paired variable by adding the label in brackets. The text
    // is empty if the paired block is not found, has no variable or its range has no label.
    const TDefCabTabVar* pareja = t.BloqueFil(c.BloqueParejo);
    const std::string rango = pareja && pareja->RegVariable ? pareja->RegVariable->EtiquetaRango(c.RangoParejo) : "";
    return rango.empty() ? std::string() : " (" + rango + ")";
}

// The three statistics that compare with another block name that block, so that rows against
// different blocks stay distinguishable. A type not listed leaves the text empty.
std::string EtiquetaFilaEstadistico(TTabulacion& t, const TDefCabTabVar& b, const TDefCabTab& c) {
    std::string texto;
    switch (c.Tipo) {
        case kCeldaTotal:
        case kCeldaBaseEstadisticos: texto = t.Etiquetas[kEtiquetaCasos]; break;
        case kCeldaSuma: texto = Traducir("Suma"); break;
        case kCeldaMedia: texto = t.Etiquetas[kEtiquetaMedia]; break;
        case kCeldaMaximo: texto = Traducir("Máximo"); break;
        case kCeldaMinimo: texto = Traducir("Mínimo"); break;
        case kCeldaDesviacion: texto = t.Etiquetas[kEtiquetaDesviacion]; break;
        case kCeldaVarianza: texto = Traducir("% Varianza explicada"); break;
        case kCeldaCoefVariacion: texto = Traducir("Coef. de variación"); break;
        case kCeldaIntervalo: texto = Traducir("Intervalo de confianza media"); break;
        case kCeldaTStudent:
            texto = Traducir("t-Student con") + " " + t.NombreBloqueFil(c.BloqueParejo) + TextoRangoParejo(t, c);
            break;
        case kCeldaCorrelacion:
            texto = Traducir("Correlación con") + " " + t.NombreBloqueFil(c.BloqueParejo) + TextoRangoParejo(t, c);
            break;
        case kCeldaRatio:
            texto = Traducir("Ratio con") + " " + t.NombreBloqueFil(c.BloqueParejo) + TextoRangoParejo(t, c);
            break;
        case kCeldaRespuestas: texto = "% " + Traducir("sobre respuestas"); break;
        case kCeldaPorcSuma: texto = "%Suma"; break;
        default: break;
    }
    // Added after the switch, so it applies to whichever statistic was chosen when the variable
    // counts responses.
    if (b.RegVariable && b.RegVariable->ModoRespuestas) texto += " " + Traducir("menciones");
    return texto;
}

// Shorter names than for rows. Types without a name of their own, among them those that compare
// with another block, become "otros" so that the column text is not left blank.
std::string EtiquetaColumnaEstadistico(const TTabulacion& t, const TDefCabTab& c) {
    switch (c.Tipo) {
        case kCeldaTotal:
        case kCeldaBaseEstadisticos: return t.Etiquetas[kEtiquetaCasos];
        case kCeldaSuma: return Traducir("Suma");
        case kCeldaMedia: return t.Etiquetas[kEtiquetaMedia];
        case kCeldaMaximo: return Traducir("Máximo");
        case kCeldaMinimo: return Traducir("Mínimo");
        case kCeldaDesviacion: return t.Etiquetas[kEtiquetaDesviacion];
        case kCeldaVarianza: return Traducir("% Varianza explicada");
        case kCeldaCoefVariacion: return "CoefVar";
        case kCeldaIntervalo: return "InterConf";
        case kCeldaPorcSuma: return "%Suma";
        default: return "otros";
    }
}

// The cut is made before the caller adds its suffix, so the suffix that tells the columns of a
// block apart is never lost and the full name may exceed the limit.
std::string NombreVariableBloque(const std::string& nombre) {
    return nombre.size() > kMaxNombre ? nombre.substr(0, kMaxNombre) : nombre;
}

// A shown row cell and where its values are.
struct TFilaEstudio {
    int Bloque = 0;
    // Matrix row of the cell itself, from which the COL_ columns are read; the TOT_ columns read
    // Referencia.
    int Indice = 0;
    // Matrix row of the block's reference line (layout 2).
    int Referencia = 0;
};

// ---- row codes and labels of "Definición de variables"

struct TCodigoFila {
    std::string Codigo;
    std::string Texto;
};

// Sets only the code and leaves the label to the caller. On false the string is untouched.
bool CodigoEspecial(int codigo, std::string& fila) {
    switch (codigo) {
        case kCeldaEspecialesAgrupados: fila = "99999"; return true;
        case kCeldaNs: fila = "99997"; return true;
        case kCeldaNc: fila = "99998"; return true;
        case kCeldaGuion: fila = "99996"; return true;
        case kCeldaNoDefinido: fila = "99995"; return true;
        default: return false;
    }
}

// On false r keeps what it held, which CodigosBloque relies on.
bool CodigoEstadistico(const TTabulacion& t, int tipo, TCodigoFila& r) {
    switch (tipo) {
        case kCeldaTotal:
        case kCeldaBaseEstadisticos: r = {"0", t.Etiquetas[kEtiquetaCasos]}; return true;
        case kCeldaSuma: r = {"-5", Traducir("Suma")}; return true;
        case kCeldaMedia: r = {"-1", t.Etiquetas[kEtiquetaMedia]}; return true;
        case kCeldaMaximo: r = {"-7", Traducir("Máximo")}; return true;
        case kCeldaMinimo: r = {"-8", Traducir("Mínimo")}; return true;
        case kCeldaDesviacion: r = {"-2", t.Etiquetas[kEtiquetaDesviacion]}; return true;
        case kCeldaVarianza: r = {"-10", Traducir("% Varianza explicada")}; return true;
        case kCeldaCoefVariacion: r = {"-11", Traducir("Coef. de variación")}; return true;
        case kCeldaIntervalo: r = {"-12", Traducir("Intervalo de confianza media")}; return true;
        case kCeldaTStudent: r = {"-13", Traducir("T-Student")}; return true;
        case kCeldaCorrelacion: r = {"-14", Traducir("Coeficiente de correlación")}; return true;
        case kCeldaRatio: r = {"-15", Traducir("Ratio")}; return true;
        default: return false;
    }
}

// The codes and labels of a block's shown cells, by the table of the dialog.
std::vector<TCodigoFila> CodigosBloque(TTabulacion& t, const TDefCabTabVar& b, const std::vector<int>& celdas) {
    std::vector<TCodigoFila> codigos;
    TCodigoFila anterior;
    int numero = 0;
    // Without a classification the codes of the block have nothing to be numbered by, and its
    // ordinary cells become valid cases with code -3.
    const bool conCodigos = b.RegVariable && b.RegVariable->Clasificacion && b.RegVariable->NumClasif > 0;
    for (const int i : celdas) {
        const TDefCabTab& c = b.Celdas[static_cast<std::size_t>(i)];
        // Starts from the previous cell's pair, so a statistic that CodigoEstadistico doesn't know
        // repeats the code and label before it. In first place in the block both are empty.
        TCodigoFila r = anterior;
        if (c.Clase == kClaseCodigo) {
            if (CodigoEspecial(c.Codigo, r.Codigo)) {
                r.Texto = SinCircunflejos(t.EtiquetaCodigo(b.Variable, c.Codigo));
            } else if (conCodigos) {
                // Numbers run over the ordinary codes shown in this block, not over the codes
                // themselves: shown codes 3 and 7 followed by kCeldaNs give "1", "2" and "99997".
                r = {std::to_string(++numero), t.EtiquetaCodigo(b.Variable, c.Codigo)};
            } else {
                ++numero;
                r = {"-3", Traducir("Casos válidos")};
            }
        } else {
            CodigoEstadistico(t, c.Tipo, r);
        }
        codigos.push_back(r);
        anterior = r;
    }
    return codigos;
}

// The matrix row of a block's first ("Fila 0") or second ("Fila 1") base line.
int FilaBase(const TDefCabTabVar& b, bool segunda) {
    if (b.Celdas.empty()) return 0;
    // The second line is cell 1, or cell 2 when the block has a weighting variable. A block too
    // short for that falls back to its first cell: with weighting and two cells, position 2
    // doesn't exist and cell 0 is used. Hidden cells count here, unlike in Visibles.
    const std::size_t celda = segunda ? (b.VarPonderacion == -1 ? 1 : 2) : 0;
    return b.Celdas[celda < b.Celdas.size() ? celda : 0].Indice;
}

}  // namespace

TEstudioTabla EstudioFrecuenciasTabla(TTabulacion& t) {
    TEstudioTabla d;
    d.Titulo = t.Titulo;
    TColumnaEstudioTabla variable = Columna("VARIABLE", kAlfanumerica);
    TColumnaEstudioTabla extra = Columna("TEXTOEXTRA", kAlfanumerica);
    TColumnaEstudioTabla estadistico = Columna("ESTADISTICO", kAlfanumerica);
    TColumnaEstudioTabla item = Columna("ITEM", kAlfanumerica);
    TColumnaEstudioTabla total = Columna("TOTAL", kNumerica);
    // Matrix row of each record in the order the records are made; the column pass below depends
    // on it.
    std::vector<int> filas;
    for (const int bf : Orden(t.OrdenFil)) {
        const TDefCabTabVar* b = t.BloqueFil(bf);
        if (!b) continue;
        for (const int i : Visibles(*b)) {
            const TDefCabTab& c = b->Celdas[static_cast<std::size_t>(i)];
            // A block without a variable is a base block, so it is named by its base text and has
            // no extra text.
            variable.Textos.push_back(b->RegVariable ? t.NombreBloqueFil(bf) : t.TextoBaseBloqueFil(bf));
            extra.Textos.push_back(b->RegVariable ? b->RegVariable->Texto : std::string());
            const bool esCodigo = c.Clase == kClaseCodigo;
            const std::string etiqueta = esCodigo ? SinCircunflejos(t.EtiquetaCodigo(b->Variable, c.Codigo))
                                                  : EtiquetaFilaEstadistico(t, *b, c);
            // A code row is marked as frequencies and has its label in ITEM. A statistic row has
            // its own name here and an empty ITEM.
            estadistico.Textos.push_back(esCodigo ? Traducir("Frecuencias") : etiqueta);
            item.Textos.push_back(esCodigo ? etiqueta : std::string());
            // Valor takes the column first and then the row; column 0 supplies the total.
            total.Numeros.push_back(t.Valor(0, c.Indice));
            filas.push_back(c.Indice);
        }
    }
    d.NumRegistros = static_cast<int>(filas.size());
    d.Columnas = {std::move(variable), std::move(extra), std::move(estadistico), std::move(item), std::move(total)};
    for (const int bc : Orden(t.OrdenCol)) {
        const TDefCabTabVar* b = t.BloqueCol(bc);
        if (!b) continue;
        const std::string nombre = NombreVariableBloque(b->RegVariable ? t.NombreBloqueCol(bc) : t.TextoBaseBloqueCol(bc));
        int k = 0;
        for (const int i : Visibles(*b)) {
            const TDefCabTab& c = b->Celdas[static_cast<std::size_t>(i)];
            // The counter k numbers the visible cells of the block from 0. For a block named EDAD
            // the third one is "EDAD_2", or "EDAD_Base1_2" when the block belongs to base 1, which
            // keeps the same variable under two bases apart.
            const std::string sufijo = b->Base == -1 ? "_" + std::to_string(k) : "_Base" + std::to_string(b->Base) + "_" + std::to_string(k);
            TColumnaEstudioTabla col = Columna(nombre + sufijo, kNumerica);
            col.Texto = nombre + "-" + (c.Clase == kClaseCodigo ? t.EtiquetaCodigo(b->Variable, c.Codigo)
                                                                : EtiquetaColumnaEstadistico(t, c));
            for (const int fila : filas) col.Numeros.push_back(t.Valor(c.Indice, fila));
            d.Columnas.push_back(std::move(col));
            ++k;
        }
    }
    return d;
}

// Each variable appears once, in the order its first block is shown. Blocks with a negative
// variable are left out here as they are in EstudioFicheroTabla.
std::vector<int> VariablesFilasTabla(const TTabulacion& t) {
    std::vector<int> variables;
    for (const int bf : Orden(t.OrdenFil)) {
        const TDefCabTabVar* b = t.BloqueFil(bf);
        if (b && b->Variable >= 0 && std::find(variables.begin(), variables.end(), b->Variable) == variables.end())
            variables.push_back(b->Variable);
    }
    return variables;
}

namespace {

// The first record of a block in "Fila 1" and that block's second line.
struct TMarcaFila1 {
    // Position in the column's values, with the totals record already counted.
    std::size_t Registro;
    int Fila;
};

// TOT_<n> and COL_<n> of each shown column cell over the row records.
void AnadirColumnasFichero(TTabulacion& t, bool totales, const std::vector<TFilaEstudio>& filas,
                           const std::vector<TMarcaFila1>& marcas, TEstudioTabla& d) {
    // Runs on across the blocks, so the numbers in the names don't repeat.
    int n = 0;
    for (const int bc : Orden(t.OrdenCol)) {
        const TDefCabTabVar* b = t.BloqueCol(bc);
        if (!b) continue;
        const std::vector<int> celdas = Visibles(*b);
        const std::vector<TCodigoFila> codigos = CodigosBloque(t, *b, celdas);
        for (std::size_t k = 0; k < celdas.size(); ++k) {
            const TDefCabTab& c = b->Celdas[static_cast<std::size_t>(celdas[k])];
            ++n;
            TColumnaEstudioTabla tot = Columna("TOT_" + std::to_string(n), kNumerica);
            TColumnaEstudioTabla col = Columna("COL_" + std::to_string(n), kNumerica);
            tot.Decimales = col.Decimales = c.Clase == kClaseEstadistico ? 3 : 2;
            tot.Texto = "TOT_" + codigos[k].Texto;
            col.Texto = "COL_" + codigos[k].Texto;
            // The totals record comes first in the caller's columns, so its value must be added
            // before those of the rows. The base row 0 serves both columns of the pair.
            if (totales) {
                tot.Numeros.push_back(ValorOVacio(t.Valor(c.Indice, 0)));
                col.Numeros.push_back(ValorOVacio(t.Valor(c.Indice, 0)));
            }
            for (const TFilaEstudio& f : filas) {
                tot.Numeros.push_back(ValorOVacio(t.Valor(c.Indice, f.Referencia)));
                col.Numeros.push_back(ValorOVacio(t.Valor(c.Indice, f.Indice)));
            }
            // Runs after the values are in place because it overwrites one of them: the first
            // record of a marked block takes the block's second base line in COL_, while its TOT_
            // value stays.
            for (const TMarcaFila1& m : marcas) {
                const double v = t.Valor(c.Indice, m.Fila);
                col.Numeros[m.Registro] = ValorNormal(v) ? v : kSinFila1;
            }
            d.Columnas.push_back(std::move(tot));
            d.Columnas.push_back(std::move(col));
        }
    }
}

}  // namespace

// COD_VAR numbers the row blocks, FIL_VAR and TXT_FIL carry the code and label from CodigosBloque,
// and TOT_0 and COL_0 hold the base and the value in the total column. The pairs for the column
// cells are added last.
TEstudioTabla EstudioFicheroTabla(TTabulacion& t, const TOpcionesFicheroTabla& o) {
    TEstudioTabla d;
    d.Titulo = t.Titulo;
    TColumnaEstudioTabla codVar = Columna("COD_VAR", kNumerica);
    TColumnaEstudioTabla filVar = Columna("FIL_VAR", kAlfanumerica);
    TColumnaEstudioTabla txtFil = Columna("TXT_FIL", kAlfanumerica);
    TColumnaEstudioTabla tot0 = Columna("TOT_0", kNumerica);
    TColumnaEstudioTabla col0 = Columna("COL_0", kNumerica);
    if (o.MantenerTotales) {
        codVar.Numeros.push_back(0);
        filVar.Textos.push_back("0");
        txtFil.Textos.push_back(Traducir("Total"));
        tot0.Numeros.push_back(t.Valor(0, 0));
        col0.Numeros.push_back(t.Valor(0, 0));
    }
    // Row records, and for each block in "Fila 1" its first record and line.
    std::vector<TFilaEstudio> filas;
    std::vector<TMarcaFila1> marcas;
    // Shift between positions in filas and record numbers. With the totals record and a first
    // block of three shown cells, the second block begins at record 1 + 3 = 4.
    const std::size_t primero = o.MantenerTotales ? 1 : 0;
    int e = 0;
    for (const int bf : Orden(t.OrdenFil)) {
        const TDefCabTabVar* b = t.BloqueFil(bf);
        if (!b || b->Variable < 0) continue;
        // Counts before looking at the visible cells, so a block with none shown still uses up a
        // number.
        ++e;
        const std::vector<int> celdas = Visibles(*b);
        const std::vector<TCodigoFila> codigos = CodigosBloque(t, *b, celdas);
        // The base of TOT_0 follows one option for the whole table, whereas the base of the other
        // TOT_ columns depends on whether the block's variable is in VariablesFila1.
        const int referenciaTot0 = FilaBase(*b, o.TotalFila1);
        const bool enFila1 = std::find(o.VariablesFila1.begin(), o.VariablesFila1.end(), b->Variable) !=
                             o.VariablesFila1.end();
        // Must come before the block's rows are added, while the size of filas is still the
        // position of its first record. A block without shown cells is skipped, since its mark
        // would fall on a record of another block.
        if (enFila1 && !celdas.empty()) marcas.push_back({primero + filas.size(), FilaBase(*b, true)});
        for (std::size_t k = 0; k < celdas.size(); ++k) {
            const TDefCabTab& c = b->Celdas[static_cast<std::size_t>(celdas[k])];
            codVar.Numeros.push_back(e);
            filVar.Textos.push_back(codigos[k].Codigo);
            txtFil.Textos.push_back(codigos[k].Texto);
            tot0.Numeros.push_back(ValorOVacio(t.Valor(0, referenciaTot0)));
            col0.Numeros.push_back(ValorOVacio(t.Valor(0, c.Indice)));
            filas.push_back({bf, c.Indice, FilaBase(*b, enFila1)});
        }
    }
    d.NumRegistros = static_cast<int>(primero + filas.size());
    d.Columnas = {std::move(codVar), std::move(filVar), std::move(txtFil), std::move(tot0), std::move(col0)};
    AnadirColumnasFichero(t, o.MantenerTotales, filas, marcas, d);
    return d;
}

namespace {

// The new study is current while it is filled; the one before is current
// again, and the new one freed, however the work ends.
class EstudioNuevoActual {
public:
    // The index of the current study has to be read before the new one is created. Members are
    // initialized in the order of their declaration, so anterior_ must stay declared before
    // nueva_.
    EstudioNuevoActual() : anterior_(IndiceEstudio(EntradaEstudioActual())), nueva_(CrearEstudio()) {}
    ~EstudioNuevoActual() {
        LiberarEstudio(nueva_);
        SeleccionarEstudio(anterior_);
    }
    // A copy would free the same study a second time.
    EstudioNuevoActual(const EstudioNuevoActual&) = delete;
    EstudioNuevoActual& operator=(const EstudioNuevoActual&) = delete;
    TEstudi& Estudio() { return EstudioActual(); }

private:
    int anterior_;
    TEntradaEstudio* nueva_;
};

// Ties the progress bar to a scope, so it is closed on an exception as well.
class ProgresoColumnas {
public:
    explicit ProgresoColumnas(int total) { TformBarPro::Iniciar(kTextoCreandoVariables, total); }
    ~ProgresoColumnas() { TformBarPro::Terminar(); }
    ProgresoColumnas(const ProgresoColumnas&) = delete;
    ProgresoColumnas& operator=(const ProgresoColumnas&) = delete;
};

int CrearColumna(TEstudi& e, const TColumnaEstudioTabla& c) {
    const int v = e.CrearVariable(c.Nombre, c.Tipo);
    if (v < 0) return v;
    TVariable* variable = e.Variable(v);
    variable->SetTexto(c.Texto);
    // A negative value means that the column sets no decimals and the variable keeps its own.
    if (c.Decimales >= 0) variable->SetDecimales(c.Decimales);
    return v;
}

}  // namespace

// Answers whether the study was saved. On each way out the destructor of nuevo frees the temporary
// study and makes the previous one current again.
bool GuardarEstudioTabla(const TEstudioTabla& datos, const std::string& fichero) {
    EstudioNuevoActual nuevo;
    TEstudi& e = nuevo.Estudio();
    e.Descripcion = Traducir(kDescripcionEstudioTabla) + "\n" + datos.Titulo;
    std::vector<int> indices;
    // Position k in indices matches column k of datos, which the writing loop uses to find the
    // variable.
    for (const TColumnaEstudioTabla& c : datos.Columnas) indices.push_back(CrearColumna(e, c));
    // Room for the records must exist before values are written from record 0 on. A table without
    // records skips this step; a result other than 0 ends the work without writing a file.
    if (datos.NumRegistros > 0 && e.AnadirRegistros(datos.NumRegistros) != 0) return false;
    {
        // The inner block ends the progress bar before the saving starts.
        ProgresoColumnas progreso(static_cast<int>(datos.Columnas.size()));
        for (std::size_t k = 0; k < datos.Columnas.size(); ++k) {
            const TColumnaEstudioTabla& c = datos.Columnas[k];
            // A column fills either Numeros or Textos according to its type, so the type decides
            // which one is written.
            if (c.Tipo == kNumerica)
                e.EscribirNumeros(indices[k], 0, c.Numeros);
            else
                e.EscribirTextos(indices[k], 0, c.Textos);
            TformBarPro::Avanzar();
        }
    }
    return GuardarEstudio(e, fichero, true);
}
