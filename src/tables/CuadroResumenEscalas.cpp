/*
 * Lays out a computed summary as a grid, one row per variable under the code headings of the
 * first, and keeps the variable list and title texts it comes from. AnadirVariable or LeerTexto
 * fills the list, Validar checks it against its first variable, Definir has it tabulated, and
 * LlenarRejillaResumenEscalas turns the table into cells. The first variable's codes fix the
 * columns, so a code that matches none of its labels is left out. With vertical percentages,
 * further sections follow for the bases of the codes.
 */
#include "tables/CuadroResumenEscalas.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tables/FormatoTabla.h"
#include "tabulation/EstadisticosTabla.h"

namespace {

constexpr const char* kTituloFormato = "Comprobando formato de variables";
constexpr std::size_t kCorteTexto = 25;
constexpr std::size_t kPrimerCorte = 6;
// Applies only to a cut made without a blank; a text broken at a blank keeps its whole length.
constexpr std::size_t kMaxResto = 250;


// "1" left, "2" centre, anything else right.
int Alineacion(const std::string& linea) {
    if (linea == "1") return 0;
    return linea == "2" ? 1 : 2;
}

// A variable's text broken for the grid: at the last blank from position 25
// back to 6, else after its 25th character.
std::string TextoPartido(std::string texto) {
    // Positions count from 1. With blanks at 10 and 20 in a text of 30, the one at 20 becomes the
    // CR and the length stays the same.
    if (texto.size() <= kCorteTexto) return texto;
    for (std::size_t p = kCorteTexto; p >= kPrimerCorte; --p) {
        if (texto[p - 1] != ' ') continue;
        texto[p - 1] = '\r';
        return texto;
    }
    return texto.substr(0, kCorteTexto) + "\r" + texto.substr(kCorteTexto, kMaxResto);
}

std::string ConSaltos(std::string texto) {
    std::replace(texto.begin(), texto.end(), '^', '\r');
    return texto;
}

// Good for one grid, as Construir moves the result out. Rows are filled downwards through cursor_,
// the next free row, which starts at 3, below the headings and the TOTAL row.
class ConstructorEscalas {
public:
    ConstructorEscalas(TTabulacion& t, VistaResumen vista)
        : t_(t), vista_(vista), formato_(EstudioActual().Opciones.EliCelZero) {}
    RejillaTabla Construir();

private:
    std::string Valor(int fila) {
        if (vista_ == VistaResumen::Verticales) return formato_.FormatearValor(t_.DecPor, true, t_.Valor(2, fila));
        return formato_.Entero(t_.Valor(0, fila));
    }
    // The column of a row variable's code: the first of P's codes with its label.
    int Columna(const TDefCabTabVar& b, int codigo) {
        // Labels are compared, not code numbers, so variables may order their codes differently.
        // On -1 the callers leave the value out.
        const std::string etiqueta = TMisc::QuitarCircunflejos(t_.EtiquetaCodigo(b.Variable, codigo));
        for (int j = 0; j < codigos_; ++j)
            if (t_.EtiquetaCodigo(primera_->Variable, j) == etiqueta) return j + 1;
        return -1;
    }
    void Etiqueta(const TDefCabTabVar& b) {
        g_.Poner(0, cursor_, "NDF" + TextoPartido(b.RegVariable ? b.RegVariable->Texto : std::string()));
    }
    void SeccionBase(int k);

    TTabulacion& t_;
    VistaResumen vista_;
    FormateadorTabla formato_;
    LienzoRejilla g_;
    RejillaTabla r_;
    const TDefCabTabVar* primera_ = nullptr;
    int codigos_ = 0;
    int cursor_ = 3;
};

// k counts the bases from 0. With rows 3 and 4 used, cursor_ goes from 5 to 7: row 5 stays blank,
// row 6 takes the heading and the variables start at 7.
void ConstructorEscalas::SeccionBase(int k) {
    cursor_ += 2;
    const int cabecera = cursor_ - 1;
    r_.disposicion.FilIniBloque.push_back(cabecera);
    bool rotulada = false;
    for (const int bf : t_.OrdenFil.Items()) {
        const TDefCabTabVar* b = t_.BloqueFil(bf);
        if (!b) continue;
        Etiqueta(*b);
        int filaCodigo = -1;
        for (const TDefCabTab& x : b->Celdas) {
            if (!x.Visible) continue;
            if (x.Clase == kClaseCodigo) {
                filaCodigo = x.Indice;
                continue;
            }
            // Base k of a code lies k + 1 rows after the code's own row: code row 10 with k = 1
            // takes row 12.
            if (x.Clase != kClaseEstadistico || x.Tipo != kCeldaBaseCodigo || x.IndicePropio != filaCodigo + k + 1)
                continue;
            if (b == primera_ && !rotulada && x.Codigo >= 0 && x.Codigo < EstudioActual().NumBasesCodigos()) {
                g_.Poner(0, cabecera, "NKDF" + t_.NombreBaseCodigo(x.Codigo));
                rotulada = true;
            }
            const int c = Columna(*b, x.CodigoBase);
            if (c > 0) g_.Poner(c, cursor_, "DF" + Valor(x.IndicePropio));
        }
        ++cursor_;
    }
}

RejillaTabla ConstructorEscalas::Construir() {
    // Leaves primera_ null when there is no block; codigos_ then stays 0 and the heading loop
    // never uses the pointer.
    for (const int bf : t_.OrdenFil.Items())
        if ((primera_ = t_.BloqueFil(bf)) != nullptr) break;
    if (primera_ && primera_->RegVariable) codigos_ = primera_->RegVariable->NumClasif;
    for (int j = 0; j < codigos_; ++j) {
        g_.Poner(j + 1, 0, "NKCF" + ConSaltos(t_.EtiquetaCodigo(primera_->Variable, j)));
        r_.disposicion.ColIniBloque.push_back(j + 2);
    }
    r_.disposicion.FilBase.push_back(1);
    g_.Poner(0, 2, "NDKFTOTAL");
    for (const int bf : t_.OrdenFil.Items()) {
        const TDefCabTabVar* b = t_.BloqueFil(bf);
        if (!b) continue;
        Etiqueta(*b);
        for (const TDefCabTab& x : b->Celdas) {
            if (!x.Visible || x.Clase != kClaseCodigo) continue;
            const int c = Columna(*b, x.Codigo);
            if (c > 0) g_.Poner(c, cursor_, "DF" + Valor(x.Indice));
        }
        ++cursor_;
    }
    if (vista_ == VistaResumen::Verticales && primera_ && primera_->Variable >= 0 &&
        primera_->Variable < EstudioActual().NumVariables()) {
        const TVariable& v = *EstudioActual().Variable(primera_->Variable);
        // The largest number of bases on one code of the first variable gives the number of
        // sections: codes with 0, 2 and 1 bases give 2.
        int bases = 0;
        for (int codigo = kCeldaEspecialesAgrupados; codigo < v.NumCodigos(); ++codigo)
            if (const auto lista = v.BasesDeCodigo(codigo)) bases = std::max(bases, lista->Count());
        for (int k = 0; k < bases; ++k) SeccionBase(k);
    }
    g_.Poner(0, 0, vista_ == VistaResumen::Verticales ? "NDF%" + Traducir("Verticales") : "NDF");
    // cursor_ is one past the last row written, hence the row count.
    r_.rejilla = g_.Rejilla(codigos_ + 1, cursor_, 1, 1);
    return std::move(r_);
}

}  // namespace

bool TDefinicionResumenEscalas::AnadirVariable(int variable) {
    if (std::any_of(Filas.begin(), Filas.end(), [&](const TEntradaTabula& e) { return e.Item.Variable == variable; }))
        return false;
    Filas.push_back(EntradaResumen(variable));
    return true;
}

// A single variable has nothing to match. The first one sets the columns and the number of
// sections, so a later one with more codes or bases is refused; equal numbers pass.
bool TDefinicionResumenEscalas::Validar() const {
    if (Filas.size() < 2) return true;
    const TVariable& primera = *EstudioActual().Variable(Filas.front().Item.Variable);
    for (std::size_t i = 1; i < Filas.size(); ++i) {
        const TVariable& otra = *EstudioActual().Variable(Filas[i].Item.Variable);
        if (primera.NumBasesCodigo() < otra.NumBasesCodigo()) {
            MostrarError(Traducir("El número de bases en los códigos no coinciden."), kTituloFormato);
            return false;
        }
        if (otra.NumCodigos() > primera.NumCodigos()) {
            MostrarError(Traducir("La primera variable debe tener el mayor número de códigos"), kTituloFormato);
            return false;
        }
    }
    return true;
}

// Each text block is its line count, its lines and its alignment plus one: an empty Pie with
// alignment 2 gives 0 and 3. The type word, as second non-empty line, tells this text from the one
// with a grouping factor.
EscritorParametros TDefinicionResumenEscalas::Escritor() const {
    EscritorParametros w(kCabeceraCuadroResumen);
    std::string tipo;
    TextoTipoTabulacion(TipoTabla, false, tipo);
    w.Linea(tipo);
    w.LineaVacia();
    w.Linea("Textos tablas");
    for (const auto& [lineas, alineacion] : {std::pair{&Cabecera, AlinCabecera}, std::pair{&Pie, AlinPie}}) {
        w.Linea(std::to_string(lineas->size()));
        for (const std::string& l : *lineas) w.Linea(l);
        w.Linea(std::to_string(alineacion + 1));
    }
    w.Linea("Variables");
    for (const TEntradaTabula& e : Filas) w.Linea(e.Texto);
    w.LineaVacia();
    return w;
}

bool TDefinicionResumenEscalas::LeerTexto(const std::vector<std::string>& lineas) {
    std::size_t i = 0;
    std::string linea;
    if (!SiguienteNoVacia(lineas, i, linea) || linea != kCabeceraCuadroResumen || !EsTextoCuadroResumenEscalas(lineas) ||
        !SiguienteNoVacia(lineas, i, linea)) {
        MostrarError(Traducir(kTextoNoEsCuadroResumen), kTituloCuadroResumenEscalas);
        return false;
    }
    while (i < lineas.size() && RecortarLinea(lineas[i]) != "Textos tablas") ++i;
    // Steps past the heading. Without one, i ends beyond the list, and the later tests on it leave
    // empty texts, alignments 0 and 2 and no variables.
    ++i;
    std::vector<std::string> textos[2];
    int alineaciones[2] = {0, 2};
    // Both parts go into locals first, so a count that is no number returns false with the members
    // untouched.
    for (int parte = 0; parte < 2; ++parte) {
        int n = 0;
        if (i < lineas.size() && !LeerEnteroDeLinea(lineas[i], n)) {
            MostrarError(Traducir(kTextoNoEsCuadroResumen), kTituloCuadroResumenEscalas);
            return false;
        }
        ++i;
        for (int k = 0; k < n && i < lineas.size(); ++k) textos[parte].push_back(lineas[i++]);
        if (i < lineas.size()) alineaciones[parte] = Alineacion(RecortarLinea(lineas[i++]));
    }
    Cabecera = textos[0];
    AlinCabecera = alineaciones[0];
    Pie = textos[1];
    AlinPie = alineaciones[1];
    Filas.clear();
    for (; i < lineas.size(); ++i) {
        const std::string nombre = RecortarLinea(lineas[i]);
        if (nombre.empty() || nombre == "Variables") continue;
        const int v = IndiceVariable(nombre);
        if (v < 0) {
            std::string texto = Traducir("No se encuentra la variable %s");
            texto.replace(texto.find("%s"), 2, nombre);
            MostrarMensaje(texto, kTituloCuadroResumenEscalas);
            continue;
        }
        // A name listed twice is added once, as AnadirVariable refuses the second.
        AnadirVariable(v);
    }
    return true;
}

std::unique_ptr<TTabulacion> TDefinicionResumenEscalas::Definir() const { return DefinirTablaResumen(Filas); }

RejillaTabla LlenarRejillaResumenEscalas(TTabulacion& t, VistaResumen vista) {
    return ConstructorEscalas(t, vista).Construir();
}
