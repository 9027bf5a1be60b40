/*
 * Writes tabulations and shown grids as text files and picks names for them. GuardarAscii chooses
 * the form by extension: one tab-separated file per figure through ExportarFiguras, the separated
 * table of EscritorInf, or the grid as shown. Text for disk goes through EscribirExportacion,
 * which replaces or extends a file. NombreAsciiPorDefecto and BasesExportacionVentanas look for
 * unused numbered names, using the suffixes in kFiguras to know which files a base stands for.
 */
#include "tables/ExportarTexto.h"

#include <algorithm>
#include <array>

#include "model/StringUtils.h"
#include "platform/Files.h"
#include "model/CeldaTabla.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MedidorTexto.h"
#include "tabulation/Tabulacion.h"

namespace {

struct Figura {
    std::uint16_t medida;
    const char* sufijo;
};
// The order is also that of the parts in a joined export, and NombreAsciiPorDefecto takes its
// figure count as the first entries here.
constexpr std::array<Figura, 4> kFiguras = {{
    {kMedFrec, "abs"},
    {kMedPorVer, "ver"},
    {kMedPorHor, "hor"},
    {kMedPorTot, "tot"},
}};

std::string CampoRejilla(const RejillaTexto& r, int columna, int fila, bool cabecera) {
    std::string t = ContenidoCopiado(r.Celda(columna, fila));
    std::string s;
    for (char c : t) {
        // In a heading row a CR LF pair becomes one blank: "Total\r\nbase" gives "Total base".
        if (c == '\r') s += ' ';
        else if (!(c == '\n' && cabecera)) s += c;
    }
    return s;
}

// A field of the ".inf" table: the separator and line breaks as blanks.
std::string Campo(std::string t, const std::string& separador) {
    for (char& c : t)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    // Blanks of the same length replace the separator; going on from p + 1 ends the loop even when
    // the separator is itself a blank.
    for (std::size_t p = t.find(separador); p != std::string::npos; p = t.find(separador, p + 1))
        t.replace(p, separador.size(), std::string(separador.size(), ' '));
    return t;
}

// Builds the ".inf" table line by line in texto_, which is never emptied, so an object is good for
// one call of Texto(). The heading and Fila must visit the visible column cells in the same order,
// or values would land under the wrong title.
class EscritorInf {
public:
    EscritorInf(TTabulacion& t, std::string separador) : t_(t), s_(std::move(separador)) {}

    std::string Texto() {
        std::string linea = Campo("Pregunta") + Campo("Categoría") + Campo("Total");
        for (std::size_t b = 0; b < t_.BloquesCol.size(); ++b) {
            const TDefCabTabVar& bc = t_.BloquesCol[b];
            for (const TDefCabTab& x : bc.Celdas)
                if (x.Visible) linea += Campo(TextoVariable(bc) + " " + Etiqueta(bc, x, false));
        }
        Terminar(linea);
        for (const TDefCabTabVar& bf : t_.BloquesFil) {
            // Blocks without a variable give no rows, and the loop below starts at 1 to leave out
            // each block's first cell.
            if (bf.Variable == -1) continue;
            for (std::size_t i = 1; i < bf.Celdas.size(); ++i)
                if (bf.Celdas[i].Visible) Fila(bf, bf.Celdas[i]);
        }
        return texto_;
    }

private:
    std::string Campo(const std::string& t) const { return ::Campo(t, s_) + s_; }
    void Terminar(std::string& linea) {
        if (!linea.empty()) linea.pop_back();
        texto_ += linea + "\n";
    }
    static std::string TextoVariable(const TDefCabTabVar& b) {
        if (!b.RegVariable) return {};
        return b.RegVariable->Texto.empty() ? b.RegVariable->Nombre : b.RegVariable->Texto;
    }
    void Fila(const TDefCabTabVar& bf, const TDefCabTab& y) {
        std::string pregunta = TextoVariable(bf);
        if (!bf.NombreBase.empty()) pregunta += " (" + bf.NombreBase + ")";
        std::string linea = Campo(pregunta) + Campo(Etiqueta(bf, y, true));
        const bool estadistico = y.Clase == kClaseEstadistico;
        // Column 0 is the total. A statistic, in the row or in the column, takes the row block's
        // DecEst decimals; other values are written without any.
        linea += Campo(Valor(0, y.Indice, estadistico ? bf.DecEst : -1));
        for (const TDefCabTabVar& bc : t_.BloquesCol)
            for (const TDefCabTab& x : bc.Celdas)
                if (x.Visible)
                    linea += Campo(Valor(x.Indice, y.Indice,
                                         estadistico || x.Clase == kClaseEstadistico ? bf.DecEst : -1));
        Terminar(linea);
    }
    // decimales -1: no decimals.
    std::string Valor(int columna, int fila, int decimales) const {
        // A cell beyond the computed matrix gives an empty field, so the line keeps its number of
        // columns.
        if (columna >= t_.NumColumnas || fila >= t_.NumFilas) return {};
        const double v = t_.Valor(columna, fila);
        return decimales < 0 ? FormatearReal(0, false, v) : FormatearReal(decimales, true, v);
    }
    std::string Etiqueta(const TDefCabTabVar& b, const TDefCabTab& x, bool fila) {
        if (x.Clase == kClaseCodigo) return t_.EtiquetaCodigo(b.Variable, x.Codigo);
        const auto pareja = [&] { return t_.NombreBloqueFil(x.BloqueParejo); };
        switch (x.Tipo) {
            case kCeldaTotal:
            case kCeldaBaseEstadisticos: return t_.Etiquetas[kEtqCasos];
            case kCeldaSuma: return "Suma";
            case kCeldaMedia: return t_.Etiquetas[kEtqMedia];
            case kCeldaMaximo: return "Máximo";
            case kCeldaMinimo: return "Mínimo";
            case kCeldaDesviacion: return t_.Etiquetas[kEtqDesviacion];
            case kCeldaVarianza: return "% Varianza explicada";
            case kCeldaCoefVariacion: return "Coef. de variación";
            case kCeldaIntervalo: return "Intervalo de confianza media";
            case kCeldaRespuestas: return "% sobre respuestas";
            case kCeldaPorcSuma: return "%Suma";
            case kCeldaTStudent: return fila ? "T-Student con^ " + pareja() : std::string();
            case kCeldaCorrelacion: return fila ? "Correlación con^ " + pareja() : std::string();
            case kCeldaRatio: return fila ? "Ratio con^ " + pareja() : std::string();
            default: return {};
        }
    }

    TTabulacion& t_;
    std::string s_;
    std::string texto_;
};

}  // namespace

std::string EscribirRejillaTexto(const RejillaTexto& r) {
    std::string s;
    // Both limits are included: Columnas() = 3 and Filas() = 2 give three lines of four fields,
    // parted by three tabs.
    for (int f = 0; f <= r.Filas(); ++f) {
        const bool cabecera = f < r.filasFijas;
        for (int c = 0; c <= r.Columnas(); ++c) {
            s += CampoRejilla(r, c, f, cabecera);
            if (c < r.Columnas()) s += '\t';
        }
        s += '\n';
    }
    return s;
}

std::string TextoRejillaSinSaltos(const RejillaTexto& rejilla) {
    RejillaTexto r = rejilla;
    for (int f = 0; f < r.Filas(); ++f)
        for (int c = 0; c < r.Columnas(); ++c) {
            std::string t = r.Celda(c, f);
            if (t.find('\r') == std::string::npos) continue;
            // Row labels get a blank where headings and values lose the CR outright: "Muy\rbien"
            // becomes "Muy bien" in a label and "Muybien" elsewhere.
            if (f >= r.filasFijas && c < r.columnasFijas)
                std::replace(t.begin(), t.end(), '\r', ' ');
            else
                t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
            r.PonerCelda(c, f, std::move(t));
        }
    return EscribirRejillaTexto(r);
}

std::string FicheroExportacionOtros(const std::string& base, int modo) {
    // With figures apart, "_otros" keeps clear of the figure suffixes. Otherwise the name is the
    // one ExportarFiguras writes for the same base, so the later of the two must append or it
    // replaces the earlier.
    return base + ((modo & kExportarPorFiguras) ? "_otros.txt" : ".txt");
}

std::string TablaInf(TTabulacion& tabla, const std::string& separador) {
    return EscritorInf(tabla, separador.empty() ? std::string(";") : separador).Texto();
}

// Turns a title into a single file name: separators and control characters become "_", so "A/B"
// gives "A_B" and not a folder and a file. Empty text, "." and ".." give an empty result, which
// callers have to treat as no name.
std::string ComponenteFichero(const std::string& titulo) {
    if (titulo.empty() || titulo == "." || titulo == "..") return {};
    std::string s = titulo;
    for (char& c : s)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '_';
    return s;
}

ResultadoExportacion EscribirExportacion(const std::string& fichero, const std::string& texto, bool anadir) {
    std::string todo;
    // Appending rewrites the file as old content plus text. When the old content cannot be read it
    // stops here, since writing on would replace it with the new text alone.
    if (anadir && files::FileExists(fichero) && !files::ReadWholeFile(fichero, todo))
        return {false, "No se ha podido leer el fichero " + fichero};
    todo += texto;
    ResultadoExportacion r;
    if (!files::WriteFileAtomically(fichero, todo, &r.error)) r.correcto = false;
    return r;
}

ResultadoExportacion ExportarFiguras(TTabulacion& tabla, const VistaTabla& vista, const std::string& base, int modo,
                                     bool anadir, bool conCabecera, const std::string& cabecera) {
    const OpcionesRejilla opciones = OpcionesRejillaActuales(tabla);
    const MedidorFijo medidor;
    std::string juntas;
    // Each figure is drawn as a table of its own, whatever measures the view shows. With separate
    // files the first failure ends the export and files already written stay; joined, the text is
    // written once at the end, because four writes without anadir would replace one another.
    for (const Figura& f : kFiguras) {
        VistaTabla v = vista;
        v.medidas = f.medida;
        v.combinar = false;
        std::string texto = conCabecera ? cabecera + "\n" : std::string();
        texto += EscribirRejillaTexto(LlenarRejilla(tabla, v, opciones, medidor).rejilla);
        if (modo & kExportarPorFiguras) {
            const std::string fichero = base + "_" + f.sufijo + ".txt";
            ResultadoExportacion r = EscribirExportacion(fichero, texto, anadir);
            if (!r.correcto) return r;
        } else {
            juntas += texto;
        }
    }
    if (modo & kExportarPorFiguras) return {};
    return EscribirExportacion(base + ".txt", juntas, anadir);
}

// figuras is how many of the first entries of kFiguras must have no file: 2 tests "_abs" and
// "_ver", and 0 accepts "Tabla_001" at once.
std::string NombreAsciiPorDefecto(const std::string& carpeta, int figuras) {
    const auto libre = [&](const std::string& nombre) {
        for (int f = 0; f < figuras && f < static_cast<int>(kFiguras.size()); ++f)
            if (files::FileExists(carpeta + "/" + nombre + "_" + kFiguras[static_cast<std::size_t>(f)].sufijo + ".txt"))
                return false;
        return true;
    };
    if (libre("Tabla_001")) return "Tabla_001";
    for (int n = 2;; ++n) {
        std::string numero = std::to_string(n);
        if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
        if (libre("Tabla_" + numero)) return "Tabla_" + numero;
    }
}

int& ModoExportacionVentanas() {
    static int modo = 0;
    return modo;
}

namespace {

// Stricter than the test in NombreAsciiPorDefecto: the plain ".txt" and all the figure files must
// be absent, whatever the mode.
bool BaseLibre(const std::string& carpeta, const std::string& base) {
    if (files::FileExists(carpeta + "/" + base + ".txt")) return false;
    for (const Figura& f : kFiguras)
        if (files::FileExists(carpeta + "/" + base + "_" + f.sufijo + ".txt")) return false;
    return true;
}

// The caption after its "#", without the window number.
std::string NombreDeTitulo(const std::string& titulo) {
    const std::size_t almohadilla = titulo.find('#');
    if (almohadilla == std::string::npos) return {};
    std::string resto = titulo.substr(almohadilla + 1);
    // Searched from the end, so an earlier " - [" stays in the name: "Tablas #Edad - [3]" gives
    // "Edad".
    const std::size_t numero = resto.rfind(" - [");
    if (numero != std::string::npos && !resto.empty() && resto.back() == ']') resto.erase(numero);
    RecortarBlancos(resto);
    return ComponenteFichero(resto);
}

}  // namespace

// Gives one base per caption, in the same order. Captions with a name use it; the others share one
// number, or get one each with kExportarPorVentanas. In an empty folder "#Edad" and two captions
// without "#" give Edad, Tabla_001, Tabla_001, or Edad, Tabla_001, Tabla_002.
std::vector<std::string> BasesExportacionVentanas(const std::string& carpeta, const std::vector<std::string>& titulos,
                                                  int modo) {
    std::vector<std::string> bases;
    std::vector<std::string> tomadas;
    int siguiente = 1;
    std::string compartida;
    const auto nueva = [&] {
        for (;; ++siguiente) {
            std::string numero = std::to_string(siguiente);
            if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
            const std::string base = "Tabla_" + numero;
            // Nothing is written here, so the folder alone would offer the same number again;
            // tomadas holds the bases already given out.
            if (BaseLibre(carpeta, base) && std::find(tomadas.begin(), tomadas.end(), base) == tomadas.end())
                return base;
        }
    };
    for (const std::string& titulo : titulos) {
        std::string base = NombreDeTitulo(titulo);
        if (base.empty()) {
            if (!(modo & kExportarPorVentanas) && !compartida.empty()) {
                base = compartida;
            } else {
                base = nueva();
                compartida = base;
            }
        }
        tomadas.push_back(base);
        bases.push_back(base);
    }
    return bases;
}

std::string SinExtension(const std::string& fichero) {
    const std::size_t punto = fichero.rfind('.');
    const std::size_t barra = fichero.rfind('/');
    // A dot before the last "/" belongs to a folder: "a.b/c" stays whole, "a.b/c.txt" gives
    // "a.b/c".
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return fichero;
    return fichero.substr(0, punto);
}

ResultadoExportacion GuardarAscii(TTabulacion& tabla, const VistaTabla& vista, const RejillaTexto& mostrada,
                                  const std::string& fichero, bool anadir, const std::string& separador) {
    const std::string base = SinExtension(fichero);
    const std::string extension = fichero.substr(base.size());
    // The named file itself is not written: "t.txt" gives "t_abs.txt", "t_ver.txt", "t_hor.txt"
    // and "t_tot.txt".
    if (extension == ".txt") return ExportarFiguras(tabla, vista, base, kExportarPorFiguras, anadir, false, "");
    if (extension == ".inf") return EscribirExportacion(fichero, TablaInf(tabla, separador), anadir);
    return EscribirExportacion(fichero, EscribirRejillaTexto(mostrada), anadir);
}
