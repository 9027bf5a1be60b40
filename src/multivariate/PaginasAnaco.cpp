/*
 * Runs a simple correspondence analysis from one of three sources and turns its tables into a
 * report, window pages, print requests, map points and exported text. A factory fixes the source
 * and options; Calcular then reads the data, fills the shared grids and writes the report, and
 * Presentar trims those grids for the window. That order matters, because the report still uses
 * the data grid and the untrimmed dimension table, while printing takes its dimension count from
 * what Presentar leaves.
 */
#include "multivariate/PaginasAnaco.h"

#include "model/Misc.h"
#include "multivariate/TablasInforme.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstFil.h"

namespace {

// A line break as one blank, or as nothing.
std::string SinRetornos(const std::string& celda, bool enBlanco) {
    // Only '\r' is treated as a break, so "a\rb" gives "a b" or "ab"; any other character, '\n'
    // included, passes through.
    std::string s;
    for (char c : celda)
        if (c != '\r')
            s += c;
        else if (enBlanco)
            s += ' ';
    return s;
}

void TablaInforme(SalidaEstadisticos& salida, const std::string& titulo, const RejillaTexto& g) {
    salida.AgregarSubtitulo(titulo);
    salida.AgregarTabla(g, "", titulo, false);
    salida.NuevaPagina();
}

}  // namespace

std::unique_ptr<TAnalisisAnaco> TAnalisisAnaco::CrearTablaBasica(TTabBas& tabla, int eleccion, const OpcionesAnaco& o,
                                                                 std::vector<int> estados) {
    std::unique_ptr<TAnalisisAnaco> a(new TAnalisisAnaco());
    tabla.Retener();
    a->tablaBasica_ = &tabla;
    a->opciones_ = o;
    // The choice decides this flag and overrides whatever the caller's options held. tipo_ keeps
    // its default, kAnacoFrecuencias.
    a->opciones_.datos.porcentajes = eleccion == 4;
    a->estados_ = std::move(estados);
    a->textoFuente_ = tabla.TituloTabla();
    return a;
}

std::unique_ptr<TAnalisisAnaco> TAnalisisAnaco::CrearTablaEstadisticos(TTabGenEstFil& tabla, int tipo,
                                                                       const OpcionesAnaco& o, std::vector<int> estados) {
    std::unique_ptr<TAnalisisAnaco> a(new TAnalisisAnaco());
    tabla.Retener();
    a->tablaEstadisticos_ = &tabla;
    a->tipo_ = tipo;
    a->opciones_ = o;
    // The data options are put back to their defaults, since the reader for this source is not
    // given them.
    a->opciones_.datos = {};
    a->estados_ = std::move(estados);
    return a;
}

std::unique_ptr<TAnalisisAnaco> TAnalisisAnaco::CrearMatrizFichero(bool representacion) {
    std::unique_ptr<TAnalisisAnaco> a(new TAnalisisAnaco());
    a->tipo_ = kAnacoFichero;
    // Neither source pointer is set, which is how SeleccionarDatos knows to read the current
    // study. With the tabulation off, no "Datos" grid is built.
    a->opciones_.mostrarTabulacion = false;
    a->opciones_.representacion = representacion;
    a->textoFuente_ = Traducir("matriz del fichero actual");
    return a;
}

TAnalisisAnaco::~TAnalisisAnaco() {
    // Balances the Retener of the factory. At most one of the two pointers is set, and none for
    // the study's data.
    if (tablaBasica_) tablaBasica_->Soltar();
    if (tablaEstadisticos_) tablaEstadisticos_->Soltar();
}

bool TAnalisisAnaco::SeleccionarDatos(SalidaEstadisticos& salida) {
    TablaAnaco tabla;
    bool leida = false;
    if (tablaBasica_)
        leida = SeleccionarDatosTablaBasica(*tablaBasica_, opciones_.datos, estados_, tabla, salida);
    else if (tablaEstadisticos_)
        leida = SeleccionarDatosTablaEstadisticos(*tablaEstadisticos_, tipo_, estados_, tabla, salida);
    else
        leida = SeleccionarDatosFichero(estados_, tabla, salida);
    if (!leida) return false;
    // The counts are taken from estados_ after the reader has received it, and they cover all
    // lines as well as the active ones.
    cuentas_ = ContarActivos(estados_, tabla.columnas, tabla.filas);
    // The grid has to be built here, as tabla is local and gone when this method returns.
    // Frequencies pass -1 in place of a number of decimals.
    if (opciones_.mostrarTabulacion)
        datos_ = std::make_unique<RejillaTexto>(RejillaDatosAnaco(tabla, tipo_ == kAnacoFrecuencias ? -1 : decimales_));
    TformBarPro::Iniciar(Traducir("Calculando análisis"), 4);
    resultado_ = CalcularAnaco(tabla, estados_, rejillas_);
    TformBarPro::Terminar();
    return true;
}

bool TAnalisisAnaco::Calcular(SalidaEstadisticos& salida) {
    // Must come before SeleccionarDatos, which already formats the data grid with these decimals.
    decimales_ = EstudioActual().Opciones.DecEst;
    if (!SeleccionarDatos(salida)) return false;
    correcto_ = resultado_.correcto;
    if (!correcto_) {
        salida.AgregarError(TextoCodigoAnaco(resultado_.codigo));
        return false;
    }
    RejillaTexto& f = rejillas_.factores;
    const char decimal = CurrentWorkspace().Regional.decimal;
    // Row 0 is the heading and the last row is the empty one, so a table of 5 rows has its
    // dimensions in rows 1 to 3, and row k takes eigenvalue k - 1. A value of 0.25 is written as
    // 25 with the study's decimals.
    for (int k = 1; k <= f.Filas() - 2; ++k)
        f.PonerCelda(1, k, TMisc::FormatearDecimales(
                               numfmt::FloatToStr(100.0 * resultado_.valoresPropios[static_cast<std::size_t>(k - 1)], decimal),
                               decimales_));
    dimensiones_ = resultado_.dimensiones;
    Informe(salida);
    return true;
}

bool TAnalisisAnaco::Presentar(SalidaEstadisticos& salida) {
    RejillaTexto& f = rejillas_.factores;
    // K is taken before the cut: 5 rows give K = 3 and leave 4. Call this once, after Calcular,
    // because a second call would count one dimension fewer and drop a real row.
    dimensiones_ = f.Filas() - 2;
    f.celdas.PonerFilas(f.Filas() - 1);
    datos_.reset();
    if (!opciones_.representacion || dimensiones_ > 1) return true;
    salida.AgregarTexto("");
    salida.AgregarError(Traducir("No hay suficientes dimensiones para realizar el gráfico"));
    return false;
}

const RejillaTexto& TAnalisisAnaco::Rejilla(PaginaAnaco pagina) const {
    // Static, so the reference returned for a freed or never built "Datos" grid stays valid after
    // the call.
    static const RejillaTexto vacia;
    switch (pagina) {
    case PaginaAnaco::Datos: return datos_ ? *datos_ : vacia;
    case PaginaAnaco::Dimensiones: return rejillas_.factores;
    case PaginaAnaco::Contribuciones: return rejillas_.contribuciones;
    case PaginaAnaco::Coordenadas: return rejillas_.coordenadas;
    }
    return vacia;
}

PuntosFactoriales TAnalisisAnaco::PuntosMapas() const {
    PuntosFactoriales p = PuntosAnaco(rejillas_.coordenadas, dimensiones_, cuentas_.columnas);
    if (tablaBasica_) {
        // The series numbers match those of the points: 0 for table columns, 1 for table rows.
        for (int a = 0; a < tablaBasica_->NumVarCol(); ++a) p.leyenda.push_back({0, tablaBasica_->NombreVarCol(a)});
        for (int b = 0; b < tablaBasica_->NumVarFil(); ++b) p.leyenda.push_back({1, tablaBasica_->NombreVarFil(b)});
        return p;
    }
    const RejillaTexto& g = rejillas_.coordenadas;
    for (int f = g.filasFijas; f < g.Filas(); ++f) {
        const int serie = f - g.filasFijas < cuentas_.columnas ? 0 : 1;
        if (!g.Celda(0, f).empty() && (serie == 0 || tipo_ != kAnacoFichero)) p.leyenda.push_back({serie, g.Celda(0, f)});
    }
    return p;
}

std::string TAnalisisAnaco::Titulo() const {
    return Traducir("Análisis de correspondencia simple") + "  " + textoFuente_;
}

std::string TAnalisisAnaco::NombrePagina(PaginaAnaco pagina) {
    switch (pagina) {
    case PaginaAnaco::Datos: return Traducir("Datos");
    case PaginaAnaco::Dimensiones: return Traducir("Dimensiones");
    case PaginaAnaco::Contribuciones: return Traducir("Contribuciones");
    case PaginaAnaco::Coordenadas: return Traducir("Coordenadas");
    }
    return {};
}

void TAnalisisAnaco::Informe(SalidaEstadisticos& salida) const {
    const BloqueSalida bloque(salida, 0);
    salida.AgregarTitulo(Traducir("Análisis de correspondencia simple") + " " + textoFuente_);
    const auto cuenta = [](const char* texto, int todas, int activas) {
        return Traducir(texto) + "  " + numfmt::IntToStr(todas) + " (" + Traducir("activas") + " " +
               numfmt::IntToStr(activas) + ")";
    };
    salida.AgregarTexto(cuenta("Número de filas", cuentas_.filas, cuentas_.filasActivas));
    salida.AgregarTexto(cuenta("Número de columnas", cuentas_.columnas, cuentas_.columnasActivas));
    const int K = resultado_.dimensiones;
    if (datos_) TablaInforme(salida, Traducir("Datos"), *datos_);
    // Works on a copy, because the stored table must keep its empty last row for Presentar to
    // count and remove. K + 1 rows are the heading and K dimensions.
    RejillaTexto factores = rejillas_.factores;
    factores.celdas.PonerFilas(K + 1);
    TablaInforme(salida, Traducir("Dimensiones / factores del análisis"), factores);
    const std::string contribuciones = Traducir("Contribuciones") + " ";
    // The first number is the starting column and the second how many to take. Absolute
    // contributions fill K columns from 3 and the relative ones follow: with K = 2, columns 3 and
    // 4, then 5 and 6. In the coordinate table, columns 3 and 4 hold mass and distance, so the
    // coordinates start at 5.
    TablaInforme(salida, contribuciones + Traducir("absolutas"), ColumnasInforme(rejillas_.contribuciones, 3, K));
    TablaInforme(salida, contribuciones + Traducir("relativas"), ColumnasInforme(rejillas_.contribuciones, 3 + K, K));
    TablaInforme(salida, Traducir("Masa") + "/" + Traducir("Distancia"), ColumnasInforme(rejillas_.coordenadas, 3, 2));
    TablaInforme(salida, Traducir("Coordenadas"), ColumnasInforme(rejillas_.coordenadas, 5, K));
}

void TAnalisisAnaco::InformePagina(PaginaAnaco pagina, SalidaEstadisticos& salida) const {
    if (pagina == PaginaAnaco::Datos) return;
    // Only the dimensions page carries the analysis title and source; the other two pass an empty
    // title.
    const std::string titulo = pagina == PaginaAnaco::Dimensiones ? Traducir(kTituloAnalisisAnaco) + " " + textoFuente_ : "";
    InformePaginaTabla(salida, titulo, NombrePagina(pagina), Rejilla(pagina));
}

PeticionImpresion TAnalisisAnaco::PeticionPagina(PaginaAnaco pagina) const {
    PeticionImpresion p;
    if (pagina == PaginaAnaco::Datos) return p;
    p.tituloTrabajo = Traducir(kTituloAnalisisAnaco);
    p.titulo = p.tituloTrabajo;
    const RejillaTexto& g = Rejilla(pagina);
    // This is the count Presentar took from the table, not the one in resultado_.
    const int K = dimensiones_;
    switch (pagina) {
    case PaginaAnaco::Dimensiones:
        p.subtitulo = Traducir("Valores de las dimensiones");
        // Every dimension row starts a group of its own, up to the maximum. Once the empty row is
        // gone, a table of 4 rows gives the starts 1, 2 and 3.
        for (int f = 1; f <= std::min(kMaxDimensionesAnaco, g.Filas() - 1); ++f) p.listas.iniciosGruposFila.push_back(f);
        GruposImpresion(p, g, {}, false);
        break;
    case PaginaAnaco::Contribuciones:
        p.subtitulo = Traducir("Contribuciones");
        // The last number is the column just past the relative block: with K = 2 the list is 3, 5,
        // 7. The coordinate page below follows the same pattern, with 3, 5, 7 for mass and
        // distance, then coordinates.
        GruposImpresion(p, g, {3, K + 3, 2 * K + 3}, false);
        break;
    default:
        p.subtitulo = Traducir("Coordenadas");
        GruposImpresion(p, g, {3, 5, K + 5}, true);
        break;
    }
    return p;
}

std::string TAnalisisAnaco::TextoExportacion() const {
    std::string texto;
    for (PaginaAnaco pagina : {PaginaAnaco::Dimensiones, PaginaAnaco::Contribuciones, PaginaAnaco::Coordenadas}) {
        const RejillaTexto& g = Rejilla(pagina);
        texto += Traducir("Análisis de correspondencias") + ":" + NombrePagina(pagina) + "\n";
        for (int f = 0; f < g.Filas(); ++f) {
            // Breaks become blanks only in the fixed columns below the heading rows, where labels
            // stand; elsewhere they vanish. Each cell ends with a tab, the last one included, and
            // an empty line closes each table.
            for (int c = 0; c < g.Columnas(); ++c)
                texto += SinRetornos(g.Celda(c, f), c < g.columnasFijas && f >= g.filasFijas) + "\t";
            texto += "\n";
        }
        texto += "\n";
    }
    return texto;
}
