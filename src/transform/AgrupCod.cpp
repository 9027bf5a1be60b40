/*
 * Builds new coded variables by adding group totals to the codes of an existing one. Rows of
 * origin, group variable and kind of total come from the caller or from Leer. Validar checks them,
 * and Trabajar then makes one copy per row through Agrupar, which takes its code list from
 * CodigosAgrupados and fills in the values of the active records. The work relies on Validar
 * having passed, because Agrupar looks the names up again and uses the indices without testing
 * them.
 */
#include "transform/AgrupCod.h"

#include <algorithm>
#include <iterator>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodigoList.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kReemplazar = "Reemplazar";
constexpr const char* kNoReemplazar = "No reemplazar";
constexpr const char* kSeccionGrupos = "Variables con grupos";
constexpr const char* kSeccionMatriz = "Matriz";
// Temporary mark after a group number in a label; CerrarNumeros turns it into the final brackets
// once the groups are done.
constexpr const char* kMarcaNumero = "#qtv#";
constexpr const char* kSalto = "<BR>";
constexpr int kMaxRangos = 1024;
constexpr int kLargoEtiqueta = 200;
// These numbers are positions in kTiposTotal, as TipoTotalDeTexto returns them, so both lists must
// keep the same order.
constexpr int kAlPrincipio = 0;
constexpr int kAlFinal = 1;
constexpr int kEnGruposAlPrincipio = 2;
constexpr int kEnGruposAlFinal = 3;
constexpr int kSoloTotales = 4;
constexpr int kAlFinalNumerada = 5;

std::string Titulo() { return Traducir(kTituloAgrupCod); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Recortar(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return texto.substr(a, texto.find_last_not_of(" \t") - a + 1);
}

bool Empieza(const std::string& linea, const char* prefijo) { return linea.rfind(prefijo, 0) == 0; }

// An empty cell between tabs is kept, but nothing is added after a final tab: a, tab, tab, c, tab
// gives a, empty, c. Rows written by Escritor end in a tab and so give back three cells.
std::vector<std::string> Partir(const std::string& linea) {
    std::vector<std::string> partes;
    std::size_t desde = 0;
    for (std::size_t tab = linea.find('\t'); tab != std::string::npos; tab = linea.find('\t', desde)) {
        partes.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
    if (desde < linea.size()) partes.push_back(linea.substr(desde));
    return partes;
}

// The ranges of a group definition, low and high of each; none when it does not read whole.
std::optional<std::vector<double>> Rangos(const std::string& definicion) {
    std::vector<double> limites;
    // The position counts from 1, so a definition read to its end leaves it one past the last
    // character: 4 for the three characters of 1-3. Stopping earlier means trailing text, and the
    // whole definition is refused.
    int pos = 1;
    int cuenta = kMaxRangos;
    if (definicion.empty() || !TEvaluador::LeerListaRangosEnteros(definicion, pos, limites, cuenta) ||
        pos != static_cast<int>(definicion.size()) + 1)
        return std::nullopt;
    return limites;
}

// A blank kind stands for totals at the end; an unknown text gives -1, which Validar refuses.
int Tipo(const std::string& texto) { return texto.empty() ? kAlFinal : TipoTotalDeTexto(texto); }

struct CodigoNuevo {
    std::string etiqueta;
    std::string definicion;
};

// The group number put in a member's label, before its earlier numbers' marker ends.
std::string ConNumero(const std::string& etiqueta, int numero) {
    const std::string marca = kMarcaNumero;
    const std::string n = numfmt::IntToStr(numero);
    const std::size_t p = etiqueta.find(marca);
    if (p == std::string::npos) return n + marca + " " + etiqueta;
    // k is just past the first marker. Adding 3 to "1#qtv# Red" gives "1#qtv# 3#qtv#" followed by
    // Red; the cut to 200 characters applies to labels that already had a number.
    const std::size_t k = p + marca.size();
    return (etiqueta.substr(0, k + 1) + n + marca + " " + etiqueta.substr(k)).substr(0, kLargoEtiqueta);
}

// The markers of a numbered label turned into "(1/ 3)".
std::string CerrarNumeros(std::string etiqueta) {
    const std::string marca = kMarcaNumero;
    const std::size_t ultima = etiqueta.rfind(marca);
    if (ultima == std::string::npos) return etiqueta;
    // The last marker closes the bracket and must be replaced first, so that the loop finds just
    // the ones between numbers: "1#qtv# 3#qtv# Red" becomes "1#qtv# 3) Red" and then "(1/ 3) Red".
    etiqueta.replace(ultima, marca.size(), ")");
    for (std::size_t p = etiqueta.find(marca); p != std::string::npos; p = etiqueta.find(marca, p + 1))
        etiqueta.replace(p, marca.size(), "/");
    return "(" + etiqueta;
}

// The codes of the new variable for one job.
std::vector<CodigoNuevo> CodigosAgrupados(const TVariable& origen, const TVariable& grupos, int tipo) {
    std::vector<CodigoNuevo> propios;
    for (int i = 0; i < origen.NumCodigos(); ++i) propios.push_back({origen.EtiquetaCodigo(i), origen.DefinicionCodigo(i)});
    std::vector<CodigoNuevo> r;
    // The original codes come first, except when they are to be placed inside groups or left out.
    // For the numbered kind this makes a position in r equal to the position in origen, which the
    // labelling below depends on; its totals are appended after them.
    if (tipo != kEnGruposAlPrincipio && tipo != kEnGruposAlFinal && tipo != kSoloTotales) r = propios;
    const bool enGrupos = tipo == kEnGruposAlPrincipio || tipo == kEnGruposAlFinal;
    int totalesDelante = 0;
    for (int c = 0; c < grupos.NumCodigos(); ++c) {
        const std::string etiqueta = grupos.EtiquetaCodigo(c);
        const std::string definicion = grupos.DefinicionCodigo(c);
        // Limits come in pairs: 1, 3, 7, 7 visits the values 1, 2, 3 and 7. A value without a code
        // in the origin is skipped, and in the grouped kinds one that falls in two groups is added
        // under both.
        const std::vector<double> limites = Rangos(definicion).value_or(std::vector<double>{});
        if (tipo == kEnGruposAlPrincipio) r.push_back({etiqueta, definicion});
        for (std::size_t k = 0; k + 1 < limites.size(); k += 2)
            for (double n = limites[k]; n <= limites[k + 1]; n += 1.0) {
                const std::string valor = numfmt::IntToStr(static_cast<int>(n));
                const int miembro = origen.Codigos().PosicionDefinicion(valor, 0);
                if (miembro < 0) continue;
                if (enGrupos) r.push_back({propios[static_cast<std::size_t>(miembro)].etiqueta, valor});
                if (tipo == kAlFinalNumerada)
                    r[static_cast<std::size_t>(miembro)].etiqueta =
                        ConNumero(r[static_cast<std::size_t>(miembro)].etiqueta, c + 1);
            }
        // With the heading in front, the break goes on the group's last entry, which is the
        // heading itself when no member was found.
        if (tipo == kEnGruposAlPrincipio) r.back().etiqueta += kSalto;
        std::string total = etiqueta;
        if (tipo == kAlFinalNumerada) total += " " + Traducir("(Total") + " " + numfmt::IntToStr(c + 1) + ")";
        if (tipo == kEnGruposAlFinal) total += kSalto;
        if (tipo == kEnGruposAlPrincipio) continue;
        // The counter advances with each insertion, so totals stay in group order ahead of the
        // codes; inserting at the very front would reverse them.
        if (tipo == kAlPrincipio)
            r.insert(r.begin() + totalesDelante++, {total, definicion});
        else
            r.push_back({total, definicion});
    }
    // Codes whose definition text is not yet in the list are put at the end, so codes outside the
    // groups are kept too.
    if (enGrupos)
        for (const CodigoNuevo& p : propios)
            if (std::none_of(r.begin(), r.end(), [&](const CodigoNuevo& n) { return n.definicion == p.definicion; }))
                r.push_back(p);
    if (tipo == kAlFinalNumerada)
        for (CodigoNuevo& n : r) n.etiqueta = CerrarNumeros(n.etiqueta);
    return r;
}

// One job: the copy named, its codes and the origin's values; false when no copy was made.
bool Agrupar(const TFilaAgrupCod& fila, bool reemplazar) {
    // The copy is made before the old result is deleted, so a failed copy leaves that one in
    // place.
    const int copia = EstudioActual().CopiarVariable(VariablePorIndice(IndiceVariable(fila.origen)));
    if (copia < 0) {
        MostrarError(Traducir("No hay memoria para crear variables"), Titulo());
        return false;
    }
    const std::string nombre = "$" + fila.origen;
    std::string libre = nombre;
    if (const int previa = IndiceVariable(nombre); previa >= 0 && reemplazar)
        BorrarVariable(previa);
    else if (previa >= 0)
        libre = EstudioActual().NombreNoUsado(nombre);
    // Looked up after the deletion, which can shift indices; for the same reason the copy is taken
    // as the last variable and not by the index CopiarVariable returned.
    const int origen = IndiceVariable(fila.origen);
    const int nueva = NumVariables() - 1;
    EstudioActual().FijarNombreVariable(nueva, libre);
    TVariable& v = Var(nueva);
    const std::vector<CodigoNuevo> codigos = CodigosAgrupados(Var(origen), Var(IndiceVariable(fila.grupos)), Tipo(fila.tipo));
    // Clearing drops the copied codes, as the list just built already includes those to keep.
    v.Codigos().Vaciar();
    for (const CodigoNuevo& c : codigos) v.Codigos().AnadirCodigo(c.etiqueta, c.definicion);
    // Records outside the selection get no value written here.
    for (int r = 0; r < NumRegistros(); ++r)
        if (RegistroSeleccionado(r)) EscribirValor(r, nueva, LeerValor(r, origen));
    return true;
}

}  // namespace

const TDescriptorDialogo& DescriptorAgrupCod() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAgrupCod,
        .cabecera = kCabeceraAgrupCod,
        .codigo = 99,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::Historico,
                  PasoAceptacion::TablaVariables, PasoAceptacion::Rejilla, PasoAceptacion::Arbol,
                  PasoAceptacion::Modificado, PasoAceptacion::Modal, PasoAceptacion::Cerrar}};
    return d;
}

int TipoTotalDeTexto(const std::string& texto) {
    // Both the stored wording and its translation match, so settings holding the untranslated form
    // are also read under another language.
    for (std::size_t k = 0; k < std::size(kTiposTotal); ++k)
        if (texto == kTiposTotal[k] || texto == Traducir(kTiposTotal[k])) return static_cast<int>(k);
    return -1;
}

std::vector<int> CandidatasAgrupar(bool grupos) {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariable& v = Var(i);
        if (v.NumCodigos() > 0 && (cp1252::Upper(v.Nombre()).find(kMarcaGrupos) != std::string::npos) == grupos)
            r.push_back(i);
    }
    return r;
}

TAgrupCod::TAgrupCod() : TDialogoMarco(DescriptorAgrupCod()) {
    for (const int i : CandidatasAgrupar(true)) Grupos.push_back(Var(i).Nombre());
}

void TAgrupCod::AnadirGrupo(const std::string& nombre) {
    if (std::find(Grupos.begin(), Grupos.end(), nombre) == Grupos.end()) Grupos.push_back(nombre);
}

void TAgrupCod::Restablecer() {
    Grupos.clear();
    Filas.clear();
}

EscritorParametros TAgrupCod::Escritor() const {
    EscritorParametros e(kCabeceraAgrupCod);
    e.LineaVacia();
    e.Linea(Reemplazar ? kReemplazar : kNoReemplazar);
    e.LineaVacia();
    e.Linea(kSeccionGrupos);
    for (const std::string& g : Grupos) e.Linea(g);
    e.LineaVacia();
    e.Linea(kSeccionMatriz);
    for (const TFilaAgrupCod& f : Filas) e.Linea(f.origen + "\t" + f.grupos + "\t" + f.tipo + "\t");
    e.LineaVacia();
    e.LineaVacia();
    return e;
}

bool TAgrupCod::Leer(LectorParametros& l) {
    if (!l.LeerCabeceraQueEmpiezaPor(kCabeceraAgrupCod, Traducir("El archivo no contiene información de agrupar códigos"),
                                     Titulo()))
        return false;
    Restablecer();
    std::string linea;
    // Replacing is on unless the first non-blank line starts with the negative form; with no such
    // line it is off.
    Reemplazar = l.LeerLineaNoVacia(linea) && !Empieza(linea, kNoReemplazar);
    const std::vector<int> origenes = CandidatasAgrupar(false);
    enum class Seccion { Ninguna, Grupos, Matriz } seccion = Seccion::Ninguna;
    while (l.LeerLineaNoVacia(linea)) {
        if (Empieza(linea, kSeccionGrupos)) {
            seccion = Seccion::Grupos;
        } else if (Empieza(linea, kSeccionMatriz)) {
            seccion = Seccion::Matriz;
        } else if (seccion == Seccion::Grupos) {
            for (const std::string& parte : Partir(Recortar(linea))) {
                const std::string nombre = Recortar(parte);
                const int i = IndiceVariable(nombre);
                if (i < 0) {
                    std::string mensaje = Traducir("No se encuentra la variable %s");
                    mensaje.replace(mensaje.find("%s"), 2, nombre);
                    MostrarMensaje(mensaje, Titulo());
                    // An unknown name ends the section: the lines after it are skipped until the
                    // next heading, yet the read still succeeds.
                    seccion = Seccion::Ninguna;
                    break;
                }
                if (std::find(origenes.begin(), origenes.end(), i) != origenes.end()) AnadirGrupo(nombre);
            }
        } else if (seccion == Seccion::Matriz) {
            std::vector<std::string> celdas = Partir(linea);
            // Short rows are padded with empty cells, so the three reads below stay in range.
            celdas.resize(std::max<std::size_t>(celdas.size(), 3));
            // Blank in the three cells it keeps (text beyond them only), the
            // line is written back blank and would not be read again.
            if (Recortar(celdas[0]).empty() && Recortar(celdas[1]).empty() && Recortar(celdas[2]).empty()) continue;
            const bool primera = Filas.empty();
            const auto Celda = [&](std::size_t k) { return primera || k == 0 ? Recortar(celdas[k]) : celdas[k]; };
            Filas.push_back({Celda(0), Celda(1), Celda(2)});
        }
    }
    return true;
}

std::optional<TRechazoDialogo> TAgrupCod::Validar() {
    const std::string titulo = Titulo();
    if (Filas.empty() || Filas.front().origen.empty())
        return Rechazar(Traducir("Debe definir variables a analizar"), titulo);
    for (std::size_t i = 0; i < Filas.size(); ++i) {
        const TFilaAgrupCod& f = Filas[i];
        // Rows are reported from 1 and columns from 0: origin 0, groups 1, kind 2.
        const int fila = static_cast<int>(i) + 1;
        for (const auto& [nombre, columna] : {std::pair{f.origen, 0}, std::pair{f.grupos, 1}})
            if (IndiceVariable(nombre) < 0)
                return Rechazar(Traducir("No se encuentra la variable") + " " + nombre, titulo, columna, fila);
        if (Tipo(f.tipo) < 0)
            return Rechazar(Traducir("Tipo de total incorrecto") + " " + f.tipo, titulo, 2, fila);
        const TVariable& g = Var(IndiceVariable(f.grupos));
        // Checked here because CodigosAgrupados would treat an unreadable definition as a group
        // with no members.
        for (int c = 0; c < g.NumCodigos(); ++c)
            if (!Rangos(g.DefinicionCodigo(c)))
                return Rechazar(Traducir("La definición del grupo") + " " + g.EtiquetaCodigo(c) + " " +
                                    Traducir("no es correcta"),
                                titulo, 1, fila);
    }
    return std::nullopt;
}

bool TAgrupCod::Trabajar() {
    // The first failure stops the work; variables made by earlier rows stay.
    for (const TFilaAgrupCod& f : Filas)
        if (!Agrupar(f, Reemplazar)) return false;
    return true;
}
