/*
 * Fills the summary grid column by column and wraps the computed table in a use-counted result
 * that a window can hold. The first column writes base lines, names and code labels; the further
 * ones read those labels back from the grid to find the row of each figure, so the first must be
 * filled before them. Every column starts again at row 1 and has to move the shared cursor in the
 * same pattern to stay level. The text export can rebuild the grid for both figures from the held
 * table.
 */
#include "tables/RejillaResumen.h"

#include <algorithm>
#include <memory>

#include "model/Misc.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "tables/CuadroResumenEscalas.h"
#include "tables/FormatoTabla.h"

namespace {

std::string ConSaltos(std::string texto) {
    for (std::size_t p = texto.find('^'); p != std::string::npos; p = texto.find('^', p + 1)) texto[p] = '\r';
    return texto;
}

// Searches from the start after each erase, as the text joined around the gap may form a new mark.
// The result tells the caller to leave one more row.
bool QuitarSaltos(std::string& texto) {
    bool habia = false;
    for (std::size_t p = texto.find("<BR>"); p != std::string::npos; p = texto.find("<BR>")) {
        texto.erase(p, 4);
        habia = true;
    }
    return habia;
}

// Returns positions in b.Celdas, not the cells' Indice, which addresses the computed values.
std::vector<int> CeldasMostradas(const TDefCabTabVar& b) {
    std::vector<int> celdas;
    for (std::size_t i = 0; i < b.Celdas.size(); ++i)
        if (b.Celdas[i].Visible) celdas.push_back(static_cast<int>(i));
    return celdas;
}

class ConstructorResumen {
public:
    ConstructorResumen(TTabulacion& t, const TDefinicionResumen& d, VistaResumen vista)
        : t_(t), d_(d), vista_(vista), formato_(EstudioActual().Opciones.EliCelZero) {}

    RejillaTabla Construir();

private:
    std::string Valor(int fila) {
        if (vista_ == VistaResumen::Verticales) return formato_.FormatearValor(t_.DecPor, true, t_.Valor(2, fila));
        return formato_.Entero(t_.Valor(0, fila));
    }
    std::string Base(int fila) { return (vista_ == VistaResumen::Verticales ? "KDF" : "KF") + Valor(fila); }
    void SeccionPrimera(int q, int bloque);
    void SeccionSiguiente(int a, int q, int bloque);
    // Leaves one blank row after the section; a page break is recorded at the row where the next
    // section would start.
    void FinSeccion(const TDefCabTabVar& b) {
        ++cursor_;
        if (b.Salto) r_.disposicion.FilSaltoPagina.push_back(cursor_);
    }

    TTabulacion& t_;
    const TDefinicionResumen& d_;
    VistaResumen vista_;
    FormateadorTabla formato_;
    LienzoRejilla g_;
    RejillaTabla r_;
    int cursor_ = 1;
};

// From cursor 1, the base line takes row 1 and the name row 3. A leading statistic cell puts its
// figure at row 3 - 2 = 1, beside the base line, and moves the cursor on, so the first code lands
// on row 4.
void ConstructorResumen::SeccionPrimera(int q, int bloque) {
    const TDefCabTabVar& b = *t_.BloqueFil(bloque);
    const int r0 = cursor_;
    g_.Poner(0, r0, "NDF" + (b.NombreBase.empty() ? Traducir("Total") : Traducir("Base") + ": " + b.NombreBase));
    cursor_ = r0 + 2;
    for (const int fila : {r0, cursor_}) {
        r_.disposicion.FilIniBloque.push_back(fila);
        r_.disposicion.FilBase.push_back(fila);
    }
    g_.Poner(0, cursor_, "NDF" + ConSaltos(d_.Celda(0, q)));
    for (const int i : CeldasMostradas(b)) {
        const TDefCabTab& x = b.Celdas[static_cast<std::size_t>(i)];
        if (x.Clase == kClaseEstadistico) {
            g_.Poner(1, cursor_ - 2, Base(x.Indice));
        } else if (x.Clase == kClaseCodigo) {
            std::string etiqueta = TMisc::QuitarCircunflejos(t_.EtiquetaCodigo(b.Variable, x.Codigo));
            const bool salto = QuitarSaltos(etiqueta);
            g_.Poner(0, cursor_, "NDF" + etiqueta);
            g_.Poner(1, cursor_, "DF" + Valor(x.Indice));
            // The row left empty here is stepped over by SeccionSiguiente when it finds no label
            // in column 0.
            if (salto) ++cursor_;
        }
        ++cursor_;
    }
    FinSeccion(b);
}

// k follows this variable's shown cells while the cursor follows the first column's rows. With
// rows for codes A, B and C and a variable holding A and C, A is placed and k moves on; B has no
// match, so its cell stays empty and k waits; C is then placed.
void ConstructorResumen::SeccionSiguiente(int a, int q, int bloque) {
    const TDefCabTabVar& b = *t_.BloqueFil(bloque);
    const int f = IndiceVariable(d_.Celda(1, q));
    const int v = b.Variable;
    cursor_ += 2;
    const std::vector<int> celdas = CeldasMostradas(b);
    std::size_t k = 0;
    while (k < celdas.size()) {
        const TDefCabTab& x = b.Celdas[static_cast<std::size_t>(celdas[k])];
        if (x.Clase != kClaseCodigo) {
            if (x.Clase == kClaseEstadistico) g_.Poner(a, cursor_ - 2, Base(x.Indice));
            ++k;
            ++cursor_;
            continue;
        }
        const std::string l = g_.Texto(0, cursor_);
        if (l.empty()) ++cursor_;
        // The label starts after the three characters of "NDF". Without a label, or with one not
        // found among the codes of f, o is -1 and the cell's own code is used.
        const int o = f >= 0 && l.size() > 3 ? PosicionCodigoEtiqueta(EstudioActual(), f, l.substr(3)) : -1;
        const int objetivo = o >= 0 ? PosicionCodigoDefinicion(EstudioActual(), v, DefinicionCodigo(EstudioActual(), f, o))
                                    : x.Codigo;
        // Only shown cells are searched, so a matching code that is hidden here writes nothing on
        // the row.
        for (const int j : celdas) {
            const TDefCabTab& y = b.Celdas[static_cast<std::size_t>(j)];
            if (y.Clase == kClaseCodigo && y.Codigo == objetivo) g_.Poner(a, cursor_, "DF" + Valor(y.Indice));
        }
        if (objetivo < 0 && o >= 0) g_.Poner(a, cursor_, {});
        // A code the variable lacks takes the cell again on the next row,
        // while the first column has rows there.
        const bool otraVez = objetivo < 0 && o > 0 && cursor_ + 1 < g_.Filas();
        ++cursor_;
        if (!otraVez) ++k;
    }
    FinSeccion(b);
}

RejillaTabla ConstructorResumen::Construir() {
    int titulos = 0, nombres = 0;
    for (int c = 0; c < d_.NumColumnas(); ++c) titulos += d_.Celda(c, 0).empty() ? 0 : 1;
    for (int r = 0; r < d_.NumFilas(); ++r) nombres += d_.Celda(0, r).empty() ? 0 : 1;
    for (int a = 1; a <= titulos; ++a) {
        g_.Poner(a, 0, "NDF" + ConSaltos(d_.Celda(a, 0)));
        cursor_ = 1;
        for (int q = 1; q <= nombres; ++q) {
            const std::string& nombre = d_.Celda(a, q);
            const int v = nombre.empty() ? -1 : IndiceVariable(nombre);
            // An empty name stands for the total, whose blocks carry Variable -1. An unknown name
            // also gives a negative index and is skipped, or it could match those blocks.
            if (!nombre.empty() && v < 0) continue;
            for (const int bloque : t_.OrdenFil.Items()) {
                const TDefCabTabVar* b = t_.BloqueFil(bloque);
                if (!b || b->Variable != v) continue;
                if (a == 1)
                    SeccionPrimera(q, bloque);
                else
                    SeccionSiguiente(a, q, bloque);
            }
        }
        r_.disposicion.ColIniBloque.push_back(a + 1);
    }
    g_.Poner(0, 0, vista_ == VistaResumen::Verticales ? "NDF%" + Traducir("Verticales") : "NDF");
    const int filas = std::max(cursor_, 1);
    r_.rejilla = g_.Rejilla(titulos + 1, filas, 1, 1);
    // r_ is a member, so a plain return would copy the grid; the builder is spent afterwards.
    return std::move(r_);
}

}  // namespace

RejillaTabla LlenarRejillaResumen(TTabulacion& t, const TDefinicionResumen& definicion, VistaResumen vista) {
    return ConstructorResumen(t, definicion, vista).Construir();
}

// Ownership passes from the unique_ptr to the table's use count, which is raised here and given
// back in the destructor.
TCuadroResumen::TCuadroResumen(std::unique_ptr<TTabulacion> tabla, TDefinicionResumen definicion)
    : tabla_(tabla.release()), definicion_(std::move(definicion)) {
    tabla_->Titulo = kTituloTablaResumen;
    tabla_->Retener();
}

TCuadroResumen::TCuadroResumen(std::unique_ptr<TTabulacion> tabla) : tabla_(tabla.release()), escalas_(true) {
    tabla_->Titulo = kTituloCuadroResumenEscalas;
    tabla_->Retener();
}

TCuadroResumen::~TCuadroResumen() { tabla_->Soltar(); }

RejillaTabla TCuadroResumen::Construir(VistaResumen vista) {
    return escalas_ ? LlenarRejillaResumenEscalas(*tabla_, vista) : LlenarRejillaResumen(*tabla_, definicion_, vista);
}

namespace {

// The summary's count starts at 0, so it is held during the call; otherwise a window that retained
// and released it would delete it midway. If no window kept it, Soltar deletes it here, and cuadro
// must not be used after that.
bool Mostrar(TCuadroResumen* cuadro) {
    cuadro->Retener();
    const bool mostrado = MostrarVentanaResultado(*cuadro);
    cuadro->Soltar();
    return mostrado;
}

}  // namespace

bool MostrarCuadroResumen(std::unique_ptr<TTabulacion> tabla, const TDefinicionResumen& definicion) {
    return Mostrar(new TCuadroResumen(std::move(tabla), definicion.Recortada()));
}

bool MostrarCuadroResumenEscalas(std::unique_ptr<TTabulacion> tabla) {
    return Mostrar(new TCuadroResumen(std::move(tabla)));
}

ResultadoExportacion GuardarAsciiResumen(TCuadroResumen& cuadro, const RejillaTexto& mostrada,
                                         const std::string& fichero, bool anadir, const std::string& separador) {
    const std::string base = SinExtension(fichero);
    if (base + ".inf" == fichero) return EscribirExportacion(fichero, TablaInf(cuadro.Tabla(), separador), anadir);
    if (base + ".txt" != fichero) return EscribirExportacion(fichero, EscribirRejillaTexto(mostrada), anadir);
    // Both figures are built afresh, whatever view the window shows: "ventas.txt" gives
    // "ventas_abs.txt" and "ventas_ver.txt". A failure on the first file stops before the second;
    // a failure on the second leaves the first written.
    for (const auto& [vista, sufijo] : {std::pair{VistaResumen::Frecuencias, "_abs.txt"},
                                        std::pair{VistaResumen::Verticales, "_ver.txt"}}) {
        const RejillaTabla r = cuadro.Construir(vista);
        ResultadoExportacion e = EscribirExportacion(base + sufijo, EscribirRejillaTexto(r.rejilla), anadir);
        if (!e.correcto) return e;
    }
    return {};
}

std::string NombreAsciiResumen(const std::string& carpeta) { return NombreAsciiPorDefecto(carpeta, 2); }
