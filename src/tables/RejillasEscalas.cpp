/*
 * Builds the grids of a scales table and the t-test letters, settings, legend, export text and
 * header that go with them. LlenarRejillasEscalas runs a ConstructorEscalas, which fills grids of
 * the largest possible size, adds up the means while it goes through the variables, writes the
 * summary rows from those sums and then cuts each grid to what applies. Each cell asks MarcasT for
 * its letters, which depend on the two levels chosen in OpcionesTStudent. Those choices are kept
 * as settings under one section, written by AceptarTStudent and read back by Leer.
 */
#include "tables/RejillasEscalas.h"

#include <cmath>

#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/ExportarTexto.h"
#include "tabulation/TablaMarginal.h"

namespace {

constexpr const char* kSeccion = "TabEsc";
constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;
constexpr std::size_t kCorteTexto = 25;
constexpr std::size_t kMaxRestoTexto = 250;

// Letters repeat after 26 codes: 0 gives A, 25 gives Z and 26 gives A again.
std::string Letra(int m, bool mayuscula) { return std::string(1, static_cast<char>((mayuscula ? 'A' : 'a') + m % 26)); }

// The grid cut to columnas x filas, its fixed parts kept.
RejillaTexto Recortada(const RejillaTexto& g, int columnas, int filas, int columnasFijas) {
    // Only cell texts and the count of fixed rows are carried over; the fixed columns come from
    // the caller because removing the name column changes them.
    RejillaTexto r(columnas, filas, columnasFijas, g.filasFijas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c) r.PonerCelda(c, f, g.Celda(c, f));
    return r;
}

// The first "^" a line break, the others removed.
std::string EtiquetaCabecera(const std::string& etiqueta) {
    // The first mark must be changed before the rest are deleted: "Muy^de^acuerdo" becomes "Muy",
    // a line break and "deacuerdo".
    std::string t = etiqueta;
    const std::size_t p = t.find('^');
    if (p != std::string::npos) t[p] = '\r';
    BorrarCaracter(t, U'^');
    return t;
}

// Holds references to the table and the options, so these must outlive it. The sums and counters
// start at zero and are never reset, so one object serves for one call of Construir.
class ConstructorEscalas {
public:
    ConstructorEscalas(const TTabBasMar& t, const OpcionesEscalas& o, const OpcionesTStudent& ts)
        : t_(t), o_(o), ts_(ts), n_(t.NumVars()), k_(n_ > 0 ? t.NumCodigosVar(0) : 0) {}
    RejillasEscalas Construir();

private:
    void Poner(int rejilla, int col, int fila, std::string texto) {
        r_.rejillas[static_cast<std::size_t>(rejilla)].PonerCelda(col, fila, std::move(texto));
    }
    void PonerEnTodas(int col, int fila, const std::string& texto) {
        for (int g = 0; g < kNumRejillasEscala; ++g) Poner(g, col, fila, texto);
    }
    void Cabeceras();
    void Variable(int v);
    void Celda(int v, int j);
    void Resumen();
    void QuitarColumnaNombres(int filas);

    const TTabBasMar& t_;
    const OpcionesEscalas& o_;
    const OpcionesTStudent& ts_;
    // Must stay declared before k_, whose initializer reads it to avoid asking for variable 0 in a
    // table without variables.
    int n_;
    int k_;
    RejillasEscalas r_;
    // Sum of the valid means, sum of base times mean, and sum of the bases of those same
    // variables. Variable adds to them and Resumen divides them.
    double s1_ = 0.0, s2_ = 0.0, s3_ = 0.0;
    int validas_ = 0;
    int numericas_ = 0;
};

RejillasEscalas ConstructorEscalas::Construir() {
    // Room for the text and name columns, the codes, mean and deviation, and for the header, the
    // variables and two summary rows. Parts that don't apply are cut off below.
    for (RejillaTexto& g : r_.rejillas) g = RejillaTexto(k_ + 4, n_ + 3, 2, 1);
    Cabeceras();
    for (int v = 0; v < n_; ++v) Variable(v);
    Resumen();
    // The summary rows stay only when every variable is metric or ordinal. One variable of that
    // kind is enough to keep the mean and deviation columns.
    const bool todas = n_ > 0 && numericas_ == n_;
    const int columnas = numericas_ == 0 ? k_ + 2 : k_ + 4;
    for (int g = 0; g < kNumRejillasEscala; ++g) {
        RejillaTexto& x = r_.rejillas[static_cast<std::size_t>(g)];
        // For 5 codes and 3 numeric variables the grids are 9 columns by 6 rows, except the
        // percentages, which have 4 rows because Resumen writes nothing there.
        x = Recortada(x, columnas, n_ + 1 + (todas && g != kEscPorcentajes ? 2 : 0), 2);
    }
    if (t_.Opciones().EliNomVar) QuitarColumnaNombres(n_ + 1);
    // Each row under the header, summary rows included, counts as a block of its own without a
    // base. The absolutes grid sets the count, so this must follow the cutting.
    for (int f = 1; f < r_.rejillas[kEscAbsolutos].Filas(); ++f) {
        r_.disposicion.FilIniBloque.push_back(f);
        r_.disposicion.FilBase.push_back(-1);
    }
    // Leaves the builder's result moved from, one more reason not to use the object again.
    return std::move(r_);
}

void ConstructorEscalas::Cabeceras() {
    Poner(kEscAbsolutos, 0, 0, "NF" + Traducir("Absolutos"));
    Poner(kEscPorcentajes, 0, 0, "NF" + Traducir("Porcentajes"));
    Poner(kEscAbsPorcentajes, 0, 0, "NF" + Traducir("Absolutos y porcentajes"));
    Poner(kEscTStudent, 0, 0, "NF" + Traducir(" Horizontales y t-Student"));
    for (int i = 0; i < k_; ++i) {
        const std::string etiqueta = "NDF" + EtiquetaCabecera(t_.EtiquetaCodigo(0, i));
        for (int g = 0; g < kEscTStudent; ++g) Poner(g, i + 2, 0, etiqueta);
        // Only this grid shows the letters that its cells refer to. From the 27th code on a number
        // follows: index 27 is headed "(B)1".
        Poner(kEscTStudent, i + 2, 0,
              etiqueta + "\r(" + Letra(i, true) + ")" + (i > 25 ? std::to_string(i / 26) : std::string()));
    }
    PonerEnTodas(k_ + 2, 0, "NDF" + Traducir("Media"));
    PonerEnTodas(k_ + 3, 0, "NDF" + Traducir("Desv"));
}

void ConstructorEscalas::Variable(int v) {
    const int fila = v + 1;
    PonerEnTodas(1, fila, "NF" + t_.NombreVar(v));
    PonerEnTodas(0, fila, "NF" + TextoVariableEscala(t_.EtiquetaVar(v)));
    const int decEst = t_.Opciones().DecEst;
    // Other types leave the mean and deviation cells empty, and by not being counted they make
    // Construir drop the summary rows.
    if (t_.TipoVar(v) == kTipoMetrica || t_.TipoVar(v) == kTipoOrdinal) {
        ++numericas_;
        PonerEnTodas(k_ + 2, fila, "DF" + FormatearReal(decEst, true, t_.Media(v)));
        PonerEnTodas(k_ + 3, fila, "DF" + FormatearReal(decEst, true, t_.DesviacionTipica(v)));
    }
    // Only valid means enter the grand means.
    const double media = t_.Media(v);
    if (EsValorValido(media)) {
        ++validas_;
        s1_ += media;
        s2_ += t_.Total(v) * media;
        s3_ += t_.Total(v);
    }
    // The columns follow the codes of the first variable, so a shorter variable leaves cells empty
    // and the codes of a longer one beyond k_ are not shown.
    for (int j = 0; j < k_ && j < t_.NumCodigosVar(v); ++j) Celda(v, j);
}

void ConstructorEscalas::Celda(int v, int j) {
    const double c = t_.ValorCodigo(v, j);
    // Returning here leaves the cell empty in all four grids, so a hidden zero gets no percentage
    // and no letters either.
    if (c == 0.0 && o_.ceroEnBlanco) return;
    const int col = j + 2;
    const int fila = v + 1;
    const double base = t_.Total(v);
    const std::string absoluto = "DF" + FormatearReal(0, true, c);
    std::string porcentaje = FormatearReal(t_.Opciones().DecPer, true, CalcularPorcentaje(base, c));
    if (!o_.sinSignoPorcentaje || porcentaje.empty()) porcentaje += "%";
    // The style prefix belongs at the start of the cell only. It comes in with absoluto, so the
    // percentage and the letters are added without one.
    const std::string ambos = absoluto + "\r" + porcentaje;
    Poner(kEscAbsolutos, col, fila, absoluto);
    Poner(kEscPorcentajes, col, fila, "DF" + porcentaje);
    Poner(kEscAbsPorcentajes, col, fila, ambos);
    Poner(kEscTStudent, col, fila, ambos + "\r" + MarcasT(t_, v, j, c, base, ts_));
}

// Gran Media is the plain average of the means and Media total weights them by base. Means 4 and 2
// with bases 100 and 300 give (4 + 2) / 2 = 3 and (400 + 600) / 400 = 2.5. Either text is empty
// when its divisor is zero.
void ConstructorEscalas::Resumen() {
    const int decEst = t_.Opciones().DecEst;
    const std::string gran = validas_ > 0 ? FormatearReal(decEst, true, s1_ / validas_) : std::string();
    const std::string total = s3_ != 0.0 ? FormatearReal(decEst, true, s2_ / s3_) : std::string();
    for (int g : {kEscAbsolutos, kEscAbsPorcentajes, kEscTStudent}) {
        Poner(g, 0, n_ + 1, "NF" + Traducir("Gran Media"));
        Poner(g, 1, n_ + 1, "NDF" + gran);
        Poner(g, 0, n_ + 2, "NF" + Traducir("Media total"));
        Poner(g, 1, n_ + 2, "NDF" + total);
    }
}

// Shifts the cells one place left over column 1 and drops the last column. The caller passes the
// header and variable rows only: the summary rows keep their figure in column 1, and shifting them
// would overwrite it with an empty cell.
void ConstructorEscalas::QuitarColumnaNombres(int filas) {
    for (RejillaTexto& g : r_.rejillas) {
        for (int f = 0; f < filas; ++f)
            for (int c = 1; c + 1 < g.Columnas(); ++c) g.PonerCelda(c, f, g.Celda(c + 1, f));
        g = Recortada(g, g.Columnas() - 1, g.Filas(), 1);
    }
}

}  // namespace

// The levels must stay in ascending order in both value columns, since Inferior and Superior
// choose by position and MarcasT relies on the second critical value being the larger.
const std::array<NivelT, kNumNivelesT>& NivelesT() {
    static const std::array<NivelT, kNumNivelesT> kNiveles = {{{"Stu67", "67", 0.44, 0.98},
                                                              {"Stu6827", "68.27", 0.48, 1.00},
                                                              {"Stu80", "80", 0.84, 1.28},
                                                              {"Stu90", "90", 1.28, 1.64},
                                                              {"Stu95", "95", 1.64, 1.96},
                                                              {"Stu9545", "95.45", 1.70, 2.00},
                                                              {"Stu99", "99", 2.33, 2.58},
                                                              {"Stu9973", "99.73", 2.80, 3.00}}};
    return kNiveles;
}

OpcionesTStudent OpcionesTStudent::Leer() {
    OpcionesTStudent t;
    t.unaCola = LeerIniBool(kSeccion, "1cola");
    for (int i = 0; i < kNumNivelesT; ++i)
        t.niveles[static_cast<std::size_t>(i)] = LeerIniBool(kSeccion, NivelesT()[static_cast<std::size_t>(i)].clave);
    return t;
}

int OpcionesTStudent::Inferior() const {
    for (int i = 0; i < kNumNivelesT; ++i)
        if (niveles[static_cast<std::size_t>(i)]) return i;
    return -1;
}

int OpcionesTStudent::Superior() const {
    const int inferior = Inferior();
    if (inferior < 0) return -1;
    // If more than two levels are set, the third and later ones have no effect.
    for (int i = inferior + 1; i < kNumNivelesT; ++i)
        if (niveles[static_cast<std::size_t>(i)]) return i;
    return -1;
}

// The level is used as an index unchecked, so a -1 from Inferior or Superior must be caught before
// calling.
double OpcionesTStudent::Critico(int nivel) const {
    const NivelT& n = NivelesT()[static_cast<std::size_t>(nivel)];
    return unaCola ? n.unaCola : n.dosColas;
}

bool AceptarTStudent(const OpcionesTStudent& e) {
    int elegidos = 0;
    for (bool b : e.niveles) elegidos += b ? 1 : 0;
    // The check comes before the first write, so a refused choice leaves the stored settings
    // untouched.
    if (elegidos != 2) return false;
    EscribirIniBool(kSeccion, "student", true);
    EscribirIniBool(kSeccion, "1cola", e.unaCola);
    for (int i = 0; i < kNumNivelesT; ++i)
        EscribirIniBool(kSeccion, NivelesT()[static_cast<std::size_t>(i)].clave, e.niveles[static_cast<std::size_t>(i)]);
    return true;
}

// The level and tail settings stay as they were.
void CancelarTStudent() { EscribirIniBool(kSeccion, "student", false); }

// Compares percentages over the same base. With 60% against 40% on a base of 100, the standard
// error is sqrt(24 + 24) = 6.93 and the value 20 / 6.93 = 2.89; at two-tailed levels 95 and 99
// this exceeds 2.58 and gives a capital. A smaller percentage gives a negative value and no
// letter.
std::string MarcasT(const TTabBasMar& t, int v, int j, double c, double b, const OpcionesTStudent& ts) {
    if (b == 0.0 || !ts.ConLetras()) return {};
    const double inferior = ts.Critico(ts.Inferior());
    const double superior = ts.Critico(ts.Superior());
    const double p = c * 100.0 / b;
    // Stops at the codes of the first variable because only those have a lettered column header.
    const int k = t.NumVars() > 0 ? std::min(t.NumCodigosVar(0), t.NumCodigosVar(v)) : 0;
    std::string letras;
    for (int m = 0; m < k; ++m) {
        if (m == j) continue;
        const double q = t.ValorCodigo(v, m) * 100.0 / b;
        const double se = std::sqrt(p * (100.0 - p) / b + q * (100.0 - q) / b);
        // Happens when both percentages are 0 or 100; the pair is skipped to avoid dividing by
        // zero.
        if (se == 0.0) continue;
        const double tv = (p - q) / se;
        // The upper value is tested first, since whatever exceeds it exceeds the lower one too.
        if (tv > superior) letras += Letra(m, true);
        else if (tv > inferior) letras += Letra(m, false);
    }
    return letras;
}

std::string LeyendaTStudent(const OpcionesTStudent& t) {
    std::string s = Traducir("Prueba de Significación T") + " " + (t.unaCola ? "(1 cola)" : "(2 colas)") + " ";
    auto texto = [&t](int nivel) {
        const std::string valor = FormatearReal(2, true, t.Critico(nivel));
        std::string v = valor;
        // The legend shows a decimal point even where the number is formatted with a comma.
        CambiarCaracter(v, U',', U'.');
        return std::string(NivelesT()[static_cast<std::size_t>(nivel)].nombre) + "% (t~z=" + v + ")";
    };
    if (t.Inferior() >= 0) s += texto(t.Inferior()) + " -";
    if (t.Superior() >= 0) s += " " + texto(t.Superior());
    return s;
}

OpcionesEscalas OpcionesEscalas::Leer() {
    const TPropietats& p = EstudioActual().Opciones;
    return {p.EliCelZero, p.EliSimPercen};
}

RejillasEscalas LlenarRejillasEscalas(const TTabBasMar& tabla, const OpcionesEscalas& o, const OpcionesTStudent& t) {
    return ConstructorEscalas(tabla, o, t).Construir();
}

// Length is counted in decoded characters, not bytes, so accented letters don't move the cut.
std::string TextoVariableEscala(const std::string& texto) {
    std::u32string t;
    std::size_t i = 0;
    while (i < texto.size()) t += cp1252::NextCodePoint(texto, i);
    if (t.size() <= kCorteTexto) return texto;
    for (std::size_t p = kCorteTexto; p >= 6; --p)
        if (t[p - 1] == U' ') {
            // The blank is replaced, not kept. In a text of 30 characters with blanks at 8 and 20,
            // the one at 20 becomes the break. Searching from the right keeps the first line as
            // long as possible.
            t[p - 1] = U'\r';
            std::string r;
            for (char32_t c : t) cp1252::AppendUtf8(r, c);
            return r;
        }
    // The byte size of the first part is the offset where the rest begins.
    return cp1252::Left(texto, kCorteTexto) + "\r" +
           cp1252::Left(std::string_view(texto).substr(cp1252::Left(texto, kCorteTexto).size()), kMaxRestoTexto);
}

std::string TextoExportacionEscalas(const RejillasEscalas& r) {
    // The order must match the RejillaEscala values, because one index picks both the name and the
    // grid.
    static const char* const kNombres[] = {"Escalas", "Porcentajes", "Abs + Porcentajes", "Hor + Psi2"};
    std::string texto;
    for (int i = 0; i < kNumRejillasEscala; ++i)
        texto += std::string(kNombres[i]) + "\n" + TextoRejillaSinSaltos(r.rejillas[static_cast<std::size_t>(i)]) + "\n";
    return texto;
}

// Lines are put in front one after another, so the last one added comes first: filter text,
// combination text, study header. The line with the selection variable is instead appended at the
// end, and only when there is no combination text.
std::string CabeceraEscalas(const TTabBasMar& t, const std::string& cabeceraEstudio) {
    std::string lineas = cabeceraEstudio;
    auto delante = [&lineas](const std::string& l) { lineas = lineas.empty() ? l : l + "\n" + lineas; };
    const TSeleccionTabla& s = t.Seleccion();
    if (!s.TextoCombinacion.empty()) delante(s.TextoCombinacion);
    if (!t.TextoFiltro().empty()) delante(t.TextoFiltro());
    if (s.TextoCombinacion.empty() && s.Variable != -1)
        lineas += (lineas.empty() ? "" : "\n") + s.NombreVariable + " = " + s.EtiquetaCodigo + " ";
    return lineas;
}
