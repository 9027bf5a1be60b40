/*
 * Keeps the attachments of code bases to variable codes in a working copy, copia_, keyed by
 * variable index, which the grid, the edits and the text file share. The TGesCodBas constructor
 * fills it from the study, the edits change it, and Aceptar rewrites the variables whose
 * attachments differ from it. Grid rows and codes are converted both ways, and a cell's column
 * picks the k-th attachment of its code in list order. New bases, whether from AsignarVariable,
 * LeerTexto or TNewCodBas, go into the study at once, before TGesCodBas::Aceptar.
 */
#include "variables/GesCodBas.h"

#include <algorithm>

#include "formula/AnaLex.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Indexed by row minus n minus 1 in Celdas, so the order must match codes -1 to -5 and the count
// kFilasEspeciales.
constexpr const char* kEspeciales[] = {"No definido", "Filtrado", "No contesta", "No sabe", "Agrupar especiales"};
constexpr const char* kBorrarBases = "¿Desea borrar las bases seleccionadas?";
constexpr const char* kTituloBorrar = "Borrar";
constexpr const char* kCodigosDistintos = "El número de códigos es distinto";
constexpr const char* kTituloCodigos = "Códigos";
constexpr const char* kNoEsFichero = "El archivo no contiene información de bases de códigos";
constexpr const char* kSinVariables = "No se encuentran las variables de filas";
constexpr const char* kVariableNoEncontrada = "No se encuentra la variable %s";
constexpr const char* kCodigosOmitidos = "Se han omitido los códigos que no tiene la variable";
constexpr const char* kFaltanValores = "Debe introducir valores tanto en el nombre como en la definición";
constexpr const char* kSinBase = "Debe elegir una base";
constexpr const char* kBaseIncorrecta = "Base incorrecta";
constexpr const char* kTituloBase = "Base";

std::vector<TAdjuntoBase> AdjuntosDe(const TVariable& v) {
    std::vector<TAdjuntoBase> lista;
    for (int k = 0; k < v.NumBasesCodigo(); ++k)
        lista.push_back({v.CodigoDeBaseCodigo(k), v.BaseDeBaseCodigo(k), v.BaseCodigoPonderada(k)});
    return lista;
}

bool EnteroTras(const std::string& campo, const std::string& prefijo, int& valor) {
    if (campo.rfind(prefijo, 0) != 0) return false;
    return LeerEnteroDeLinea(campo.substr(prefijo.size()), valor);
}

}  // namespace

TGesCodBas::TGesCodBas(std::vector<int> lista) : lista_(std::move(lista)) {
    const TEstudi& e = EstudioActual();
    // Indexes without a variable are dropped before anything else, which lets later code use
    // e.Variable(v) for entries of lista_ and read copia_ for the first one without a check.
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [&](int i) { return !e.Variable(i); }), lista_.end());
    for (int i : lista_) copia_[i] = AdjuntosDe(*e.Variable(i));
    inicial_ = copia_;
}

std::string TGesCodBas::Caption() const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return Traducir(kTitulo) + " " + (v ? v->Nombre() : std::string()) + (lista_.size() > 1 ? "..." : "");
}

std::string TGesCodBas::TextoVariables() const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return Traducir("Variables") + ": " + (v ? v->Nombre() : std::string()) + (lista_.size() > 1 ? "..." : "");
}

std::string TGesCodBas::TextoCodigos(int arriba, int abajo) const {
    const CeldasRejilla celdas = Celdas();
    std::string texto = Traducir("Códigos") + celdas.Celda(0, arriba);
    if (abajo > arriba) texto += "..." + celdas.Celda(0, abajo);
    return texto;
}

int TGesCodBas::NumCodigos() const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return v ? v->NumCodigos() : 0;
}

// With 3 codes, rows 1 to 3 give 0 to 2 and rows 4 to 8 give -1 to -5. The header row 0 would also
// give -1, so the loops over a selection start at row 1.
int TGesCodBas::CodigoDeFila(int fila) const { return fila <= NumCodigos() ? fila - 1 : NumCodigos() - fila; }

std::vector<int> TGesCodBas::BasesDeCodigo(int variable, int codigo) {
    std::vector<int> bases;
    for (const TAdjuntoBase& a : Adjuntos(variable))
        if (a.codigo == codigo) bases.push_back(a.base);
    return bases;
}

// Loads a variable on first use, so variables outside lista_ can enter the working copy too, as
// LeerTexto does. An unknown index gets an empty list. The reference points into the map's entry,
// so later changes to that list show through it.
const std::vector<TAdjuntoBase>& TGesCodBas::Adjuntos(int variable) {
    if (!copia_.count(variable)) {
        const TVariable* v = EstudioActual().Variable(variable);
        copia_[variable] = v ? AdjuntosDe(*v) : std::vector<TAdjuntoBase>();
        inicial_[variable] = copia_[variable];
    }
    return copia_[variable];
}

CeldasRejilla TGesCodBas::Celdas() const {
    const TEstudi& e = EstudioActual();
    const int n = NumCodigos();
    const std::vector<TAdjuntoBase> vacia;
    const std::vector<TAdjuntoBase>& adjuntos = lista_.empty() ? vacia : copia_.at(lista_.front());
    std::vector<std::vector<std::string>> filas(static_cast<std::size_t>(Filas()));
    for (const TAdjuntoBase& a : adjuntos) {
        // The inverse of CodigoDeFila: with 3 codes, code 2 goes to row 3 and code -1 to row 4.
        // Codes that fall outside the grid are left out of the display but stay in the copy.
        const int fila = a.codigo >= 0 ? a.codigo + 1 : n - a.codigo;
        if (fila >= 1 && fila < Filas()) filas[static_cast<std::size_t>(fila)].push_back(e.NombreBaseCodigos(a.base));
    }
    std::size_t columnas = 5;
    for (const auto& f : filas) columnas = std::max(columnas, f.size() + 2);
    CeldasRejilla celdas(static_cast<int>(columnas), Filas());
    celdas.PonerCelda(0, 0, "Nombre código");
    const TVariable* v = lista_.empty() ? nullptr : e.Variable(lista_.front());
    for (int f = 1; f < Filas(); ++f) {
        celdas.PonerCelda(0, f, f <= n ? v->EtiquetaCodigo(f - 1) : Traducir(kEspeciales[f - n - 1]));
        const auto& bases = filas[static_cast<std::size_t>(f)];
        for (std::size_t k = 0; k < bases.size(); ++k) celdas.PonerCelda(static_cast<int>(k) + 1, f, bases[k]);
    }
    const std::size_t titulos = std::max(filas.size() > 1 ? filas[1].size() : 0, filas[static_cast<std::size_t>(n + 1)].size());
    for (std::size_t k = 1; k <= titulos; ++k)
        celdas.PonerCelda(static_cast<int>(k), 0, Traducir("Base") + " " + numfmt::IntToStr(static_cast<std::int64_t>(k)));
    return celdas;
}

// Finds the k-th attachment, from 0, of a code within the variable's whole list, or -1. k drops
// only on entries of that code because && tests the code first: for codes 0, 1, 0 and k = 1, code
// 0 gives index 2.
int TGesCodBas::IndiceAdjunto(int variable, int codigo, int k) {
    const std::vector<TAdjuntoBase>& adjuntos = Adjuntos(variable);
    for (std::size_t i = 0; i < adjuntos.size(); ++i)
        if (adjuntos[i].codigo == codigo && k-- == 0) return static_cast<int>(i);
    return -1;
}

int TGesCodBas::BaseEnCelda(int variable, int columna, int fila) {
    const int i = columna >= 1 ? IndiceAdjunto(variable, CodigoDeFila(fila), columna - 1) : -1;
    return i < 0 ? -1 : Adjuntos(variable)[static_cast<std::size_t>(i)].base;
}

bool TGesCodBas::PonderadaEnCelda(int columna, int fila) {
    if (lista_.empty()) return false;
    const int i = columna >= 1 ? IndiceAdjunto(lista_.front(), CodigoDeFila(fila), columna - 1) : -1;
    return i >= 0 && Adjuntos(lista_.front())[static_cast<std::size_t>(i)].ponderada;
}

void TGesCodBas::NuevaBase(int arriba, int abajo, int base, bool ponderada) {
    if (base < 0 || base >= EstudioActual().NumBasesCodigos()) return;
    // The range is cut to the rows below the header. A base the code already carries is attached
    // again, as nothing looks for it.
    for (int f = std::max(arriba, 1); f <= std::min(abajo, Filas() - 1); ++f)
        for (int v : lista_) copia_[v].push_back({CodigoDeFila(f), base, ponderada});
    cambiado_ = true;
}

void TGesCodBas::ModificarBase(int columna, int fila, int base, bool ponderada) {
    if (lista_.empty() || base < 0) return;
    // The base to look for is read from the first listed variable, and the others are matched by
    // that base, not by column. An empty cell gives -1.
    const int anterior = BaseEnCelda(lista_.front(), columna, fila);
    const int codigo = CodigoDeFila(fila);
    for (int v : lista_)
        for (TAdjuntoBase& a : copia_[v])
            if (a.codigo == codigo && a.base == anterior) {
                a = {codigo, base, ponderada};
                break;
            }
    cambiado_ = true;
}

bool TGesCodBas::BorrarBases(const SeleccionRejilla& s) {
    if (Preguntar(kBorrarBases, kTituloBorrar) != kRespuestaSi) return false;
    for (int f = std::max(s.arriba, 1); f <= std::min(s.abajo, Filas() - 1); ++f)
        for (int c = s.derecha; c >= std::max(s.izquierda, 1); --c)
            for (int v : lista_) {
                const int i = IndiceAdjunto(v, CodigoDeFila(f), c - 1);
                if (i >= 0) copia_[v].erase(copia_[v].begin() + i);
            }
    cambiado_ = true;
    return true;
}

bool TGesCodBas::AsignarVariable(int otra, int union_) {
    TEstudi& e = EstudioActual();
    const TVariable* esta = lista_.empty() ? nullptr : e.Variable(lista_.front());
    const TVariable* aquella = e.Variable(otra);
    if (!esta || !aquella) return false;
    if (aquella->NumCodigos() != esta->NumCodigos()) {
        MostrarError(kCodigosDistintos, kTituloCodigos);
        return false;
    }
    const TConectoresLogicos conectores = ConectoresLogicos();
    const std::string palabra = union_ == 1 ? conectores.y : conectores.o;
    auto par = [](const TVariable& v, int c, std::string& nombre, std::string& condicion) {
        nombre = v.Nombre() + "=" + v.EtiquetaCodigo(c);
        condicion = "\"" + v.Nombre() + "\"=" + v.DefinicionCodigo(c);
    };
    // Code c of one variable is paired with code c of the other, which is why the counts had to
    // match. With union 2, variables A and B and definitions 1 and 5, the condition is "A"=1, the
    // connector and "B"=5.
    for (int c = 0; c < aquella->NumCodigos(); ++c) {
        std::string nombre, condicion, propio, propia;
        par(*aquella, c, nombre, condicion);
        if (union_ == 1 || union_ == 2) {
            par(*esta, c, propio, propia);
            nombre = propio + " " + palabra + " " + nombre;
            condicion = propia + " " + palabra + " " + condicion;
        }
        // A pair the study refuses is skipped and the rest go on. An accepted base is taken to be
        // the last one, hence NumBasesCodigos() - 1.
        if (!e.AnadirBaseCodigos(nombre, condicion)) continue;
        copia_[lista_.front()].push_back({c, e.NumBasesCodigos() - 1, true});
        cambiado_ = true;
    }
    return true;
}

// mapa gives the new index for each old one, negative when the base is gone: with {0, -1, 1}, base
// 2 becomes 1 and attachments to base 1 are dropped. An index beyond mapa is dropped as well. It
// must run once for each rebuild, since a second pass would translate indexes that are already
// new.
void TGesCodBas::TrasGestionarBases(const std::vector<int>& mapa) {
    for (auto& [variable, adjuntos] : copia_) {
        std::vector<TAdjuntoBase> quedan;
        for (TAdjuntoBase a : adjuntos) {
            const int nueva = a.base >= 0 && a.base < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(a.base)] : -1;
            if (nueva < 0) continue;
            a.base = nueva;
            quedan.push_back(a);
        }
        adjuntos = std::move(quedan);
    }
    for (auto& [variable, adjuntos] : inicial_) {
        const TVariable* v = EstudioActual().Variable(variable);
        if (v) adjuntos = AdjuntosDe(*v);
    }
    cambiado_ = true;
}

EscritorParametros TGesCodBas::Escritor() {
    const TEstudi& e = EstudioActual();
    EscritorParametros w(kCabecera);
    w.LineaVacia();
    w.Linea("Variables");
    for (int v : lista_) {
        w.Linea(e.NombreVariable(v));
        for (int c = 0; c < e.Variable(v)->NumCodigos(); ++c) {
            const std::vector<int> bases = BasesDeCodigo(v, c);
            for (std::size_t k = 0; k < bases.size(); ++k)
                w.Linea("BAS:" + numfmt::IntToStr(static_cast<std::int64_t>(k)) + "\tCOD:" + numfmt::IntToStr(c) + "\t" +
                        e.NombreBaseCodigos(bases[k]) + "\t" + e.DefinicionBaseCodigos(bases[k]));
        }
    }
    w.LineaVacia();
    return w;
}

std::string TGesCodBas::Texto() { return Escritor().Texto(); }

std::string TGesCodBas::GuardarInformacion(const std::string& fichero) { return Escritor().Guardar(fichero, kTitulo); }

bool TGesCodBas::LeerTexto(LectorParametros& lector) {
    TEstudi& e = EstudioActual();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kCabecera) {
        MostrarError(kNoEsFichero, kTitulo);
        return false;
    }
    if (!lector.LeerLineaNoVacia(linea) || linea != "Variables") {
        MostrarError(kSinVariables, kTitulo);
        return false;
    }
    int variable = -1;
    std::string omitidos;
    // Codes refused for the current variable are gathered and told in one message. It names
    // variable as it is at the time of the call, so it has to run before variable changes and once
    // more after the loop.
    auto avisarOmitidos = [&] {
        if (!omitidos.empty())
            MostrarMensaje(Traducir(kCodigosOmitidos) + " " + e.NombreVariable(variable) + ":" + omitidos, kTitulo);
        omitidos.clear();
    };
    bool saltar = false;
    while (lector.LeerLineaNoVacia(linea)) {
        // A line without the BAS: mark is a variable name and opens its block. When the name is
        // unknown, saltar makes the attachment lines up to the next name pass unread.
        if (linea.rfind("BAS:", 0) != 0) {
            avisarOmitidos();
            std::string nombre = linea;
            RecortarBlancos(nombre);
            variable = e.IndiceVariable(nombre);
            saltar = variable < 0;
            if (saltar) {
                std::string mensaje = Traducir(kVariableNoEncontrada);
                ReemplazarTexto(mensaje, "%s", nombre);
                MostrarMensaje(mensaje, kTitulo);
            }
            continue;
        }
        int codigo = -1;
        if (saltar || variable < 0 || !EnteroTras(CampoDeCadena(linea, "\t", 1), "COD:", codigo)) continue;
        if (codigo < 0 || codigo >= e.Variable(variable)->NumCodigos()) {
            omitidos += " " + numfmt::IntToStr(codigo);
            continue;
        }
        const std::string nombre = CampoDeCadena(linea, "\t", 2);
        // A base already in the study under that name is reused with its own definition; the
        // condition in the file counts only for new names.
        if (e.IndiceBaseCodigos(nombre) < 0) e.AnadirBaseCodigos(nombre, CampoDeCadena(linea, "\t", 3));
        const int base = e.IndiceBaseCodigos(nombre);
        if (base < 0) continue;
        // Must come before the push_back: it loads the attachments the variable already has.
        // Without it copia_[variable] would start empty for a variable outside lista_, and Aceptar
        // would replace its attachments with just those of the file.
        Adjuntos(variable);
        copia_[variable].push_back({codigo, base, true});
    }
    avisarOmitidos();
    cambiado_ = true;
    return true;
}

bool TGesCodBas::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    return lector.Abrir(fichero, kTitulo) && LeerTexto(lector);
}

void TGesCodBas::Aceptar() {
    TEstudi& e = EstudioActual();
    for (const auto& [variable, adjuntos] : copia_) {
        TVariable* v = e.Variable(variable);
        if (!v || adjuntos == AdjuntosDe(*v)) continue;
        // Deleting from the last keeps the remaining indexes valid; the list is then added again
        // in the copy's order, which is the column order in the grid.
        for (int k = v->NumBasesCodigo() - 1; k >= 0; --k) v->BorrarBaseCodigo(k);
        for (const TAdjuntoBase& a : adjuntos) v->AnadirBaseCodigo(a.codigo, a.base, a.ponderada);
    }
    if (cambiado_) e.Modificado = true;
}

TNewCodBas::TNewCodBas(int base, bool ponderada) : Base(base), Ponderada(ponderada) {
    CrearNueva = EstudioActual().NumBasesCodigos() == 0;
    if (base >= 0) {
        Nombre = EstudioActual().NombreBaseCodigos(base);
        Condicion = EstudioActual().DefinicionBaseCodigos(base);
    }
}

std::vector<std::string> TNewCodBas::Nombres() {
    const TEstudi& e = EstudioActual();
    std::vector<std::string> nombres;
    for (int b = 0; b < e.NumBasesCodigos(); ++b) nombres.push_back(e.NombreBaseCodigos(b));
    return nombres;
}

bool TNewCodBas::Aceptar() {
    TEstudi& e = EstudioActual();
    if (!CrearNueva) {
        if (Base >= 0 && Base < e.NumBasesCodigos()) return true;
        MostrarError(kSinBase, kTitulo);
        return false;
    }
    std::string nombre = Nombre, condicion = Condicion;
    RecortarBlancos(nombre);
    RecortarBlancos(condicion);
    if (nombre.empty() || condicion.empty()) {
        MostrarError(kFaltanValores, kTitulo);
        return false;
    }
    if (!e.AnadirBaseCodigos(Nombre, Condicion)) {
        MostrarError(kBaseIncorrecta, kTituloBase);
        return false;
    }
    // Base then points at the new base, the last one, so the result is read from the same field in
    // both cases.
    Base = e.NumBasesCodigos() - 1;
    return true;
}
