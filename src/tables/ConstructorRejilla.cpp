/*
 * Runs the build of a general cross table's grid as a fixed sequence over shared state: Geometria
 * sizes the fixed part, the banner and the stub place the headers, the body follows, and the
 * corner texts and line breaks come last. The texts gather in lienzo_, which Construir turns into
 * the grid once the counts of columns, rows and fixed cells are final. Several fields are only
 * valid after the step that sets them, so the steps cannot be reordered freely.
 * EtiquetaEstadistico words the statistic cells of both sides from the templates in etiquetas_.
 */
#include "tables/ConstructorRejilla.h"

#include <algorithm>

#include "model/TextoRejilla.h"
#include "shell/Traduccion.h"
#include "model/CeldaTabla.h"
#include "tables/MedidorTexto.h"
#include "tables/TextosCelda.h"
#include "tables/TextosTabla.h"

ConstructorRejilla::ConstructorRejilla(TTabulacion& tabla, const VistaTabla& vista, const OpcionesRejilla& opciones)
    : c_(tabla, vista, opciones) {}

RejillaTabla ConstructorRejilla::Construir(const MedidorTexto& medidor) {
    // Set before Geometria, which chooses primeraColumna_ by it.
    porCeldas_ = c_.vista.esTipo4;
    Geometria();
    if (HayIntra(c_.tabla)) lienzo_.Poner(0, 0, "NF" + Traducir("Intra"));
    if (porCeldas_) BannerPorCeldas();
    else Banner();
    AdelgazarFilaGrupos();
    const int columnas = columna_;
    Stub();
    Totales();
    Cuerpo();
    // Raised to the first data column, as the rows below are to filasFijas_, so that a table
    // without any shown cell still gets its stub and header rows.
    int totalColumnas = std::max(columnas, primeraColumna_);
    // CabecerasMarginales changes columnasFijas_ and may change the column count, so it has to run
    // before lienzo_.Rejilla takes them.
    if (Marginal()) CabecerasMarginales(totalColumnas);
    else if (c_.tabla.HayFrecuencias) EsquinaMedidas();
    SaltosEnCabeceras();
    RejillaTabla r;
    r.rejilla = lienzo_.Rejilla(totalColumnas, std::max(fila_, filasFijas_), columnasFijas_, filasFijas_);
    // Moves the layout lists out, so a builder serves for one build only.
    r.disposicion = std::move(d_);
    r.ColumnasLetra = c_.columnasLetra;
    r.FilasLetra = c_.filasLetra;
    MedirRejilla(r.rejilla, medidor, c_.opciones.tamFuente);
    return r;
}

void ConstructorRejilla::Geometria() {
    // The deepest block decides: 0 rows without code groups, 1 with groups, 2 when some group has
    // a parent (-1 marks a group without one).
    grupos_ = 0;
    for (const TDefCabTabVar& b : c_.tabla.BloquesCol) {
        if (!b.RegVariable || b.RegVariable->NombresGrupos.empty()) continue;
        const auto& padres = b.RegVariable->PadresGrupos.Items();
        const bool conPadre = std::any_of(padres.begin(), padres.end(), [](int p) { return p != -1; });
        grupos_ = std::max(grupos_, conPadre ? 2 : 1);
    }
    columnasFijas_ = c_.tabla.EliColTot ? 1 : 2;
    primeraColumna_ = porCeldas_ ? 1 : columnasFijas_;
    conFilaBase_ = !c_.tabla.EliFilTot;
    // Example: groups with parents and a base row give 2 + 3 = 5 fixed rows, and the base row is
    // row grupos_ + 2 = 4, the last of them. Totales and CabecerasMarginales count their rows from
    // grupos_ in the same way.
    filasFijas_ = grupos_ + (conFilaBase_ ? 3 : 2);
    primeraFila_ = filasFijas_;
    fila_ = filasFijas_;
}

void ConstructorRejilla::Totales() {
    const TTabulacion& t = c_.tabla;
    const bool columnaTotal = !t.EliColTot && !porCeldas_;
    if (columnaTotal && !Marginal()) lienzo_.Poner(1, 0, "NF" + Traducir("Total"));
    if (!conFilaBase_) return;
    const bool ponderada = t.VarPonderacion != -1 && !t.EliTotsNoPon;
    std::string total = PrefijoStub() + "NF" + Traducir("Total");
    if (ponderada) total += "\r" + Traducir("Muestra real");
    lienzo_.Poner(0, grupos_ + 2, total);
    if (!columnaTotal) return;
    std::string n = "NDF" + c_.formato.Entero(c_.V(0, 0));
    const VistaTabla& v = c_.vista;
    // A weighted table that keeps its unweighted totals gets V(1, 1) on the second line, level
    // with "Muestra real", when at least one frequency or percentage measure is shown.
    if (ponderada && (v.Tiene(kMedFrec) || v.Tiene(kMedPorVer) || v.Tiene(kMedPorHor) || v.Tiene(kMedPorTot)))
        n += "\r" + c_.formato.Entero(c_.V(1, 1));
    lienzo_.Poner(1, grupos_ + 2, n);
}

void ConstructorRejilla::CabecerasMarginales(int& columnas) {
    // Only the stub stays fixed in a marginal table, whatever Geometria chose; the figures start
    // in column 1.
    columnasFijas_ = 1;
    const int fila = grupos_ + 1;
    if (c_.tabla.HayFrecuencias) {
        lienzo_.Poner(1, fila, "NDF" + Traducir("Frecuencias"));
        lienzo_.Poner(2, fila, "NDF" + Traducir("Porcentajes"));
        lienzo_.Poner(3, fila, "NDF% " + Traducir("Acumulado"));
        columnas = std::max(columnas, 4);
    } else {
        // Without frequencies the count is set outright to the stub and one column of statistics;
        // with them it is only raised to at least four.
        columnas = 2;
        lienzo_.Poner(1, fila, "NDF" + Traducir("Estadísticos"));
    }
}

void ConstructorRejilla::EsquinaMedidas() {
    struct Medida {
        std::uint16_t bit;
        const char* nombre;
        bool porcentaje;
    };
    static constexpr Medida kMedidas[] = {
        {kMedFrec, "Frecuencias", false},           {kMedPorVer, "Verticales", true},
        {kMedPorHor, "Horizontales", true},         {kMedPorTot, "Totales", true},
        {kMedJhi, "Valor Jhi²", false},             {kMedFrecEsp, "Frecuencias esperadas", false},
        {kMedResid, "Residuos", false},             {kMedResNor, "Residuos normalizados", false},
        {kMedResCor, "Residuos corregidos", false},
    };
    std::string t;
    for (const Medida& m : kMedidas)
        if (c_.vista.Tiene(m.bit)) Linea(t, (m.porcentaje ? "% " : "") + Traducir(m.nombre));
    // Joins the line of the last measure instead of opening a new one.
    if (c_.tabla.IndicadorJhi) t += " " + Traducir("con marca Jhi²");
    // Linea puts a CR before every name, so the first one has to go. Example: frequencies and
    // vertical percentages give "\rFrecuencias\r% Verticales" and end as "NFFrecuencias\r%
    // Verticales".
    QuitarSaltoInicial(t);
    lienzo_.Poner(0, 1, "NF" + t);
}

void ConstructorRejilla::SaltosEnCabeceras() {
    // Comes after the steps that write headers, since it rewrites what the canvas already holds.
    for (int f = 1; f <= 2 && f < lienzo_.Filas(); ++f)
        for (int col = 0; col < lienzo_.Columnas(); ++col) {
            const std::string& t = lienzo_.Texto(col, f);
            if (t.find('^') != std::string::npos) lienzo_.Poner(col, f, CircunflejosASaltos(t));
        }
}

// Etiqueta and EtiquetaEstadistico read etiquetas_, so this has to run before them. Every block
// gets the view's labels.
void ConstructorRejilla::EtiquetasDeBloque(const TDefCabTabVar&) { etiquetas_ = c_.vista.etiquetas; }

// The variable's text fills the label template, or its name when the text is empty; a block
// without a variable record fills in nothing.
std::string ConstructorRejilla::Etiqueta(PosicionEtiqueta p, const TDefCabTabVar& b) const {
    const std::string texto = b.RegVariable ? (b.RegVariable->Texto.empty() ? b.RegVariable->Nombre
                                                                            : b.RegVariable->Texto)
                                            : std::string();
    return ReemplazarDolar(etiquetas_[p], texto);
}

// Words the cell by its kind, then adds the range suffix. fila picks the side on which blocks are
// looked up and, for a ratio, the order of the two names. sinPareja drops the partner's name but
// not the range.
std::string ConstructorRejilla::EtiquetaEstadistico(const TDefCabTabVar& b, const TDefCabTab& x, bool fila,
                                                    bool sinPareja) {
    TTabulacion& t = c_.tabla;
    const std::string pareja =
        sinPareja ? std::string() : (fila ? t.NombreBloqueFil(x.BloqueParejo) : t.NombreBloqueCol(x.BloqueParejo));
    std::string e;
    switch (x.Tipo) {
        case kCeldaTotal:
            if (fila) e = Etiqueta(kEtqCasos, b);
            else e = b.Variable != -1 ? Traducir("Subtotal") : "(" + b.NombreBase + ")";
            break;
        case kCeldaSuma: e = Etiqueta(kEtqSuma, b); break;
        case kCeldaMedia: e = Etiqueta(kEtqMedia, b); break;
        case kCeldaMaximo: e = Etiqueta(kEtqMaximo, b); break;
        case kCeldaMinimo: e = Etiqueta(kEtqMinimo, b); break;
        case kCeldaDesviacion: e = Etiqueta(kEtqDesviacion, b); break;
        case kCeldaVarianza: e = Etiqueta(kEtqVarianza, b); break;
        case kCeldaCoefVariacion: e = Etiqueta(kEtqCoefVariacion, b); break;
        case kCeldaIntervalo: e = Etiqueta(kEtqIntervalo, b); break;
        case kCeldaTStudent:
            e = sinPareja ? Etiqueta(kEtqTStudent, b)
                          : " (" + Etiqueta(kEtqTStudent, b) + ") " + Traducir("con") + " " + pareja;
            break;
        case kCeldaCorrelacion:
            e = Etiqueta(kEtqCorrelacion, b) + (sinPareja ? "" : " " + Traducir("con") + " " + pareja);
            break;
        case kCeldaRatio: {
            const std::string texto = b.RegVariable ? b.RegVariable->Texto : std::string();
            e = Etiqueta(kEtqRatio, b);
            if (!sinPareja)
                e += fila ? " " + Traducir("con") + " " + texto + pareja + " "
                          : " " + Traducir("con") + " " + pareja + " " + texto + " ";
            break;
        }
        case kCeldaBaseEstadisticos: e = fila ? Etiqueta(kEtqCasos, b) : etiquetas_[kEtqCasos]; break;
        case kCeldaRespuestas: e = "% " + Traducir("sobre respuestas"); break;
        case kCeldaCalculada:
            // The block index comes from b's address, so b must be the element inside the table's
            // own block list; a copy would give a meaningless index.
            e = fila ? t.NombreContrasteFil(c_.IndiceBloqueFil(b), x.Codigo)
                     : t.NombreContrasteCol(c_.IndiceBloqueCol(b), x.Codigo);
            if (fila) e = TextoCabecera(e, true);
            break;
        case kCeldaBaseCodigo:
            // Bases shown without their name are numbered "(1)", "(2)" in the order of the calls.
            // Labelling the same cell twice would therefore shift the numbers of all later ones.
            if (b.RegVariable && b.RegVariable->MostrarNomCodBases) e = t.NombreBaseCodigo(x.Codigo);
            else e = "(" + std::to_string(++contadorBase24_) + ")";
            if (fila) e = TextoCabecera(e, true);
            break;
        case kCeldaPorcSuma: e = Etiqueta(kEtqPorcSuma, b); break;
        default: break;
    }
    // The comparison relies on the order of the kinds in their enumeration: whatever lies between
    // Student's t and the ratio gets a suffix.
    if (x.Tipo >= kCeldaTStudent && x.Tipo <= kCeldaRatio) {
        // A partner whose variable has ranges gives the suffix from RangoParejo; otherwise the
        // block's own variable gives it from Rango. For a range labelled "A", a row gets " (A)"
        // and a column "^ (A)", where SaltosEnCabeceras can turn the caret into a line break.
        const TDefCabTabVar* p = fila ? t.BloqueFil(x.BloqueParejo) : t.BloqueCol(x.BloqueParejo);
        const std::string sufijo = p && p->RegVariable && p->RegVariable->TieneRangos
                                       ? p->RegVariable->EtiquetaRango(x.RangoParejo)
                                       : (b.RegVariable ? b.RegVariable->EtiquetaRango(x.Rango) : std::string());
        if (!sufijo.empty()) e += (fila ? " (" : "^ (") + sufijo + ")";
    }
    return e;
}

RejillaTabla LlenarRejilla(TTabulacion& tabla, const VistaTabla& vista, const OpcionesRejilla& opciones,
                           const MedidorTexto& medidor) {
    // The builder keeps references to the table, the view and the options; as a temporary it ends
    // with this statement, while all three are still alive.
    return ConstructorRejilla(tabla, vista, opciones).Construir(medidor);
}
