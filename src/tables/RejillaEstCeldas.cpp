/*
 * Lays out one statistic of one cell variable of a TTabulaEstCel as a text grid, and exports its
 * statistics in four views to text files. Columns are placed first, because the row filler needs
 * the finished column list before it writes the total row and the row variables. The writer holds
 * the canvas and the current row, while page breaks are gathered on the side and attached to the
 * finished grid. The export drives the same path by changing the table's current view, variable
 * and statistic, and puts these back before it writes.
 */
#include "tables/RejillaEstCeldas.h"

#include <algorithm>
#include <map>

#include "model/CodComList.h"
#include "shell/Traduccion.h"
#include "model/CeldaTabla.h"
#include "tables/FilasEstCeldas.h"
#include "tables/MedidorTexto.h"
#include "tables/RejillaGeneral.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr int kEspeciales = kEspecialesEstCeldas;

constexpr EstilosEstCeldas kEstilos{.codigo = "F", .total = "N", .base = "KN", .columnaTotal = "N",
                                    .especiales = kEspeciales, .especial = TextoEspecialEstCeldas};

class ConstructorTabulaEstCel {
public:
    explicit ConstructorTabulaEstCel(const TTabulaEstCel& t)
        : t_(t),
          o_(OpcionesDeEstCeldas(t)),
          w_(o_, false, "Creando tabla general de est. en celdas", t.NumVarFil()),
          filas_(w_, t, kEstilos) {}

    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) {
        const bool conTotal = !t_.EliColTot;
        int columna = conTotal ? 2 : 1;
        // columna is passed by reference and moves on with each column shown, so after the loop it
        // is the grid's column count. With a total column it starts at 2, as 0 is the stub and 1
        // the total.
        for (int c = 0; c < t_.NumVarCol(); ++c) Columnas(c, columna);
        if (conTotal) w_.Poner(1, 1, "DNF" + Traducir("Total"));
        w_.FijarFila(2);
        filas_.FijarColumnas(conTotal, std::move(columnas_));
        if (!t_.EliFilTot) filas_.FilaTotal();
        for (int r = 0; r < t_.NumVarFil(); ++r) {
            filas_.Variable(r);
            // Taken after the variable's rows, so the break falls on the row that follows them.
            if (t_.SaltoFil(r)) saltosFil_.push_back(w_.Fila());
            w_.Paso();
        }
        RejillaTabla g =
            w_.Terminar(columna, conTotal ? 2 : 1, t_.EliFilTot ? 2 : 3, t_.AnchoColumna(), medidor, tamFuente);
        g.disposicion.ColSaltoPagina = std::move(saltosCol_);
        g.disposicion.FilSaltoPagina = std::move(saltosFil_);
        return g;
    }

private:
    void Columnas(int c, int& columna) {
        std::string cabecera = "NF" + t_.NombreVarCol(c);
        if (!t_.FiltroVarCol(c).empty()) cabecera += "\r" + t_.FiltroVarCol(c);
        w_.Poner(columna, 0, cabecera);
        w_.GrupoColumnas(columna);
        const int e = t_.VarCelActual;
        const auto anadir = [&](int posicion, const std::string& texto) {
            if (!t_.MostrarColumna(c, posicion, e)) return;
            w_.Poner(columna++, 1, "F" + texto);
            columnas_.push_back({c, posicion});
        };
        // Positions 0 to 3 are the special items and codes start at 4, so code k = 2 is position
        // 6. Codes are still shown first, which is why the stored position, not the column order,
        // identifies a column.
        for (int k = 0; k < t_.NumCodigosVarCol(c); ++k) anadir(kEspeciales + k, t_.EtiquetaCodigoCol(c, k));
        for (int i = 0; i < kEspeciales; ++i) anadir(i, TextoEspecialEstCeldas(i));
        if (t_.SaltoCol(c)) saltosCol_.push_back(columna);
    }

    // Declaration order matters: w_ is built from o_, and filas_ from w_, so each must stand after
    // the one it uses.
    const TTabulaEstCel& t_;
    TOpcionesTablaGeneral o_;
    EscritorGeneral w_;
    FilasEstCeldas<TTabulaEstCel> filas_;
    std::vector<ColumnaCodigo> columnas_;
    std::vector<int> saltosCol_;
    std::vector<int> saltosFil_;
};

constexpr const char* kSufijos[] = {"_abs.txt", "_ver.txt", "_hor.txt", "_tot.txt"};
constexpr const char* kTitulosVista[] = {"Estadisticos", "Verticales", "Horizontales", "Totales"};

}  // namespace

std::string TextoEspecialEstCeldas(int item) {
    std::string t;
    TextoMarcaDetalle(item, t);
    return t;
}

TOpcionesTablaGeneral OpcionesDeEstCeldas(const TTabulaEstCel& t) {
    TOpcionesTablaGeneral o;
    o.DecEst = t.DecEst;
    o.DecPor = t.DecPor;
    o.AliTextCero = !t.AliTextUno;
    o.AliTextDos = t.AliTextUno;
    o.EliNomVar = t.EliNomVar;
    o.EliTexExt = t.EliTexExt;
    o.EliFilTot = t.EliFilTot;
    o.EliColTot = t.EliColTot;
    o.EliInfBas = t.EliInfBas;
    return o;
}

RejillaTabla RejillaTablaEstCel(const TTabulaEstCel& t, const MedidorTexto& medidor, int tamFuente) {
    return ConstructorTabulaEstCel(t).Construir(medidor, tamFuente);
}

ResultadoExportacion ExportarEstCeldas(TTabulaEstCel& t, const std::string& base, int modo, const std::string& cabecera,
                                       const std::string& pie) {
    const std::uint8_t vista = t.ModoPorcentaje;
    const std::int32_t variable = t.VarCelActual;
    const std::int32_t estadistico = t.EstadisticoActual;
    const std::vector<std::string> items = ItemsEstadisticosCelda(t);
    std::map<std::string, std::string> ficheros;
    std::vector<std::string> orden;
    const MedidorFijo medidor;
    // Runs flat over the item texts while v and q are nested. It advances once per statistic, not
    // per view, so the four views share one title.
    int item = 0;
    for (int v = 0; v < t.NumVarCel(); ++v)
        for (int q = 0; q < t.NumEstadisticosCel(v); ++q, ++item)
            for (std::uint8_t m = 0; m <= kVistaPorTot; ++m) {
                t.ModoPorcentaje = m;
                t.VarCelActual = v;
                t.EstadisticoActual = t.EstadisticoCel(v, q);
                const std::string fichero = base + ((modo & kExportarPorFiguras) ? kSufijos[m] : ".txt");
                // The map sorts by name, so this list keeps the order in which the files first
                // came up.
                if (!ficheros.count(fichero)) orden.push_back(fichero);
                std::string& texto = ficheros[fichero];
                texto +=
                    cabecera + "\n" + items[static_cast<std::size_t>(item)] + " " + Traducir(kTitulosVista[m]) + "\n";
                texto += TextoRejillaSinSaltos(RejillaTablaEstCel(t, medidor, 10).rejilla);
                texto += pie + "\n\n";
            }
    // Put back before any file is written, so the early return on a failed write leaves the table
    // as it was. Files written before the failure stay written.
    t.ModoPorcentaje = vista;
    t.VarCelActual = variable;
    t.EstadisticoActual = estadistico;
    for (const std::string& f : orden) {
        ResultadoExportacion r = EscribirExportacion(f, ficheros[f], true);
        if (!r.correcto) return r;
    }
    return {};
}
