/*
 * Replaces a study variable by a new object of another type, filled from the old one.
 * CambiarTipoVariable is the way in: it notes the weighting variable, runs Convertir and then
 * settles weighting and the modified flag. Convertir refuses or asks first, adds the new object to
 * the study, then fills it in a fixed order: values, codes, properties. A Conversion record
 * carries both sides through those steps. The old object stays at its index until Colocar, because
 * values are read through that index and codes and properties through references to it.
 */
#include "study/ConversionTipo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formula/Evaluador.h"
#include "model/Codigo.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableExpAri.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

constexpr int kTipoSinonimo = 12;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr int kMaxCodigosTexto = 150;
constexpr const char* kTitulo = "Gestión de variables";

enum class Familia { Categorica, Numerica, Fecha, Texto, Multiple, Expresion, Virtual, Ninguna };

// Takes the data type, not the visual one. Types 9, 10 and 12 have no family here, so Admitida
// refuses a variable whose TipoDato gives one of them.
Familia FamiliaDe(int tipoDato) {
    switch (tipoDato) {
        case 1: return Familia::Categorica;
        case 2: return Familia::Multiple;
        case 3: case 4: return Familia::Numerica;
        case 5: return Familia::Texto;
        case 6: case 7: case 8: case 11: case 15: return Familia::Fecha;
        case 13: return Familia::Expresion;
        case 14: return Familia::Virtual;
        default: return Familia::Ninguna;
    }
}

// Checks that the visual type fits the family found from the data type. A synonym passes under any
// family, since its visual type is 12 whatever its data type. Data type 3 shown as 9 is accepted;
// data type 1 shown as 9 is not.
bool VisualAceptado(Familia f, int visual) {
    if (visual == kTipoSinonimo) return true;
    switch (f) {
        case Familia::Categorica: return visual == 1;
        case Familia::Numerica: return visual == 3 || visual == 4 || visual == 9 || visual == 10;
        case Familia::Fecha: return visual == 6 || visual == 7 || visual == 8 || visual == 11 || visual == 15;
        case Familia::Texto: return visual == 5;
        case Familia::Multiple: return visual == 2;
        case Familia::Expresion: return visual == 13;
        case Familia::Virtual: return visual == 14;
        case Familia::Ninguna: break;
    }
    return false;
}

// ---- the question before a conversion that loses data

constexpr const char* kP1 = "los datos incorrectos y los códigos serán eliminados";
constexpr const char* kP2 = "los datos y los códigos serán eliminados";
constexpr const char* kP3 = "se eliminarán los códigos y datos incorrectos.";
constexpr const char* kP4 = "sólo se conservará el primer valor";

// Null when nothing is lost.
const char* Frase(Familia f, int tipo) {
    if (f == Familia::Expresion || f == Familia::Virtual) return kP3;
    if (tipo == 5 || tipo == 15) return nullptr;
    if (tipo == 6 || tipo == 7) return kP1;
    if (tipo == 8) return f == Familia::Categorica || f == Familia::Numerica ? kP1 : nullptr;
    // The conditional binds last, so the whole "or" chooses: a multiple variable asks for 13 and
    // 14 but not for 9, 10 or 12, and the other families left here ask for all of them.
    if (tipo >= 9) return f != Familia::Multiple || tipo == 13 || tipo == 14 ? kP2 : nullptr;
    // Only targets 1 to 4 get this far. Numeric to 2 warns about codes and data, numeric to 4 asks
    // nothing, and multiple to 3 warns that one value is kept.
    switch (f) {
        case Familia::Categorica: return nullptr;
        case Familia::Numerica: return tipo <= 2 ? kP3 : nullptr;
        case Familia::Multiple: return tipo == 2 ? nullptr : kP4;
        default: return kP3;
    }
}

// Five families are named by their own type, so a synonym of a categorical variable is called
// categorical. Numeric and date families keep the visual type, which tells their several types
// apart.
std::string NombreFamilia(Familia f, int visual) {
    int tipo = visual;
    if (f == Familia::Categorica) tipo = 1;
    if (f == Familia::Texto) tipo = 5;
    if (f == Familia::Multiple) tipo = 2;
    if (f == Familia::Expresion) tipo = 13;
    if (f == Familia::Virtual) tipo = 14;
    std::string nombre;
    NombreTipoVariable(tipo, nombre);
    return nombre;
}

// False when the user declines.
bool Confirmar(Familia f, int visual, int tipo) {
    const char* frase = Frase(f, tipo);
    if (!frase) return true;
    std::string destino;
    NombreTipoVariable(tipo, destino);
    const std::string texto = "Al transformar una variable de tipo " + NombreFamilia(f, visual) + " \na tipo " +
                              destino + ", " + frase + "\n¿ Desea continuar ?";
    return Preguntar(texto, kTitulo) == kRespuestaSi;
}

// ---- values

std::string Numero(double v) { return numfmt::FloatToStr(v, CurrentWorkspace().Regional.decimal); }

// Empty text and the three signs stand for special values. The text converters return them
// unchanged before trying to parse, so that "-" is not rejected as a bad number.
bool EsMarca(const std::string& t) { return t.empty() || t == "+" || t == "&" || t == "-"; }

// A whole number filling the text.
bool EnteroCompleto(const std::string& t, double& v) {
    // Positions count from 1, so a text of two characters is used up when pos ends at 3. A smaller
    // pos means that something was left unread, and the text is refused.
    int pos = 1;
    return TEvaluador::LeerEntero(t, pos, v) && pos == static_cast<int>(t.size()) + 1;
}

std::string TextoACategoria(const std::string& t) {
    double v = 0.0;
    if (EsMarca(t)) return t;
    // A text that is not a whole number, or is negative, becomes the empty value: "7" stays 7,
    // while "-3" and "abc" are lost.
    return EnteroCompleto(t, v) && v >= 0.0 ? Numero(v) : std::string();
}

// It is all or nothing: one negative code or any unread remainder empties the whole value. The set
// sorts the codes and drops repeats, so the numbers 3, 1, 3 are written as 1 and 3 with the
// regional list separator between them.
std::string TextoAMultiple(const std::string& t) {
    if (EsMarca(t)) return t;
    std::vector<double> numeros;
    int pos = 1;
    int cuenta = kMaxCodigosTexto;
    if (!TEvaluador::LeerListaEnteros(t, pos, numeros, cuenta) || pos != static_cast<int>(t.size()) + 1) return {};
    std::set<double> codigos;
    for (double n : numeros) {
        // Rounding comes before the insertion, so two numbers that round to the same code count
        // once.
        const double r = numfmt::RoundHalfAway(n, 0);
        if (r < 0.0) return {};
        codigos.insert(r);
    }
    std::string texto;
    for (double c : codigos) texto += (texto.empty() ? "" : std::string(1, CurrentWorkspace().Regional.list)) + Numero(c);
    return texto;
}

char OtroDecimal() { return CurrentWorkspace().Regional.decimal == '.' ? ',' : '.'; }

// The text with its one other decimal sign as the separator; unchanged otherwise.
std::string ConSeparadorDecimal(const std::string& t) {
    // Two or more of the other sign look like grouping, not a decimal. With a decimal comma,
    // "12.5" becomes "12,5" but "1.234.567" is returned as it came.
    if (std::count(t.begin(), t.end(), OtroDecimal()) != 1) return t;
    std::string r = t;
    std::replace(r.begin(), r.end(), OtroDecimal(), CurrentWorkspace().Regional.decimal);
    return r;
}

bool RealCompleto(const std::string& t, double& v) {
    int pos = 1;
    return TEvaluador::LeerReal(t, pos, v) && pos == static_cast<int>(t.size()) + 1;
}

std::string TextoANumero(const std::string& t) {
    double v = 0.0;
    if (EsMarca(t)) return t;
    // The text is tried as it stands first, and the sign is swapped only if that fails. Numero
    // then rewrites the value in the regional form.
    if (RealCompleto(t, v) || RealCompleto(ConSeparadorDecimal(t), v)) return Numero(v);
    return {};
}

// Everything one conversion needs, held by reference. When the old variable is replaced, viejo
// must not be used after Colocar, which removes the entry holding it.
struct Conversion {
    TEstudi& e;
    int indice;
    int tipo;
    Familia familia;
    TVariable& viejo;
    TVariable& datos;  // the target of a synonym, else the old variable
    int nuevo = -1;          // the new variable's index while it is built
};

// The mark of a computed record as its display text; false for a plain value.
bool TextoDeMarca(const TVariable& v, int r, std::string& texto) {
    if (v.EsVacio(r)) texto.clear();
    else if (v.EsMas(r)) texto = "+";
    else if (v.EsAmp(r)) texto = "&";
    else if (v.EsGuion(r)) texto = "-";
    else return false;
    return true;
}

// Works from the computed number, not its shown text. Marks are tested before the number is read,
// and a value that is not finite or is at or below kUmbralMarca becomes empty. Targets from 6 up
// get no value.
std::string ValorDeExpresion(const TVariableExpAri& x, int tipo, int r) {
    std::string marca;
    if (tipo >= 6) return {};
    if (TextoDeMarca(x, r, marca)) return marca;
    const double v = x.Valor(r);
    if (!std::isfinite(v) || v <= kUmbralMarca) return {};
    // A categorical target takes only whole numbers from 0 up, while a multiple target cuts the
    // decimals: 2.7 is empty for type 1 and 2 for type 2.
    if (tipo == 1) return v >= 0.0 && v == std::floor(v) ? Numero(v) : std::string();
    if (tipo == 2) return Numero(std::trunc(v));
    return Numero(v);
}

std::string ValorDeVirtual(const TVariableVirtual& w, int tipo, int r) {
    std::string marca;
    if (tipo >= 6) return {};
    // A text target is served before the marks are tested, so TextoValor also decides what a
    // marked record reads as.
    if (tipo == 5) return w.TextoValor(r);
    if (TextoDeMarca(w, r, marca)) return marca;
    if (tipo == 2) return w.TextoCodigos(r);
    // Types 1, 3 and 4 hold one value, so only the first code is kept; a record without one
    // becomes empty.
    const std::int32_t primero = w.PrimerCodigo(r);
    return primero == CodigoVacio ? std::string() : Numero(primero);
}

// Values by the family's own rules; false when they go through text.
bool ValorCalculado(const Conversion& c, int r, std::string& valor) {
    if (const auto* x = dynamic_cast<const TVariableExpAri*>(&c.datos); x && c.familia == Familia::Expresion) {
        valor = ValorDeExpresion(*x, c.tipo, r);
        return true;
    }
    if (const auto* w = dynamic_cast<const TVariableVirtual*>(&c.datos); w && c.familia == Familia::Virtual) {
        valor = ValorDeVirtual(*w, c.tipo, r);
        return true;
    }
    return false;
}

std::string ValorConvertido(const Conversion& c, int r) {
    std::string t;
    if (ValorCalculado(c, r, t)) return t;
    // Reads through the old variable's index, which is still valid because the new variable has
    // not been put in its place yet.
    t = c.e.LeerValor(r, c.indice);
    switch (c.familia) {
        case Familia::Texto:
            RecortarBlancos(t);
            if (c.tipo == 1) return TextoACategoria(t);
            if (c.tipo == 2) return TextoAMultiple(t);
            if (c.tipo == 3 || c.tipo == 4) return TextoANumero(t);
            return t;
        case Familia::Multiple:
            if (c.tipo == 1 || c.tipo == 3 || c.tipo == 4) {
                const auto* m = dynamic_cast<const TVariableMultiple*>(&c.datos);
                // Marks must leave before PrimerCodigo is asked, so that "+" or "-" is carried
                // over instead of being taken for a missing code.
                if (EsMarca(t) || !m) return t;
                const std::int32_t primero = m->PrimerCodigo(r);
                return primero >= 0 ? Numero(primero) : std::string();
            }
            return c.tipo == 2 || c.tipo == 5 ? t : std::string();
        // Dates have no numeric form here: types 3 and 4 get empty values, and the other targets
        // get the date's text.
        case Familia::Fecha: return c.tipo == 3 || c.tipo == 4 ? std::string() : t;
        case Familia::Expresion:
        case Familia::Virtual: return c.tipo >= 6 ? std::string() : t;
        default: return t;
    }
}

// Types whose records come from their constructor or that hold no data.
bool SinValoresConvertidos(int tipo) { return tipo >= 9; }

void ConvertirValores(const Conversion& c) {
    if (SinValoresConvertidos(c.tipo)) return;
    const int n = c.e.NumRegistros();
    std::vector<std::string> valores;
    valores.reserve(static_cast<std::size_t>(n));
    // Every record is converted before the single write, so valores[r] belongs to record r and the
    // write starts at record 0.
    for (int r = 0; r < n; ++r) valores.push_back(ValorConvertido(c, r));
    c.e.EscribirTextos(c.nuevo, 0, valores);
}

// ---- codes

enum class ReglaCodigos { Ninguna, Copiados, ATexto, DeTexto, Renumerados };

// The order matters. Virtual sources are settled before the test on types above 8, so they pass on
// codes to every target. Same-type cases such as expression to expression arise only from a
// synonym, since Admitida refuses a type equal to the visual one.
ReglaCodigos Regla(Familia f, int tipo, int visual) {
    if (f == Familia::Virtual) return tipo == kTipoVirtual ? ReglaCodigos::Copiados : ReglaCodigos::Renumerados;
    if (f == Familia::Expresion && tipo == kTipoExpresion) return ReglaCodigos::Copiados;
    if (tipo > 8) return ReglaCodigos::Ninguna;
    if (f == Familia::Expresion && tipo >= 6) return ReglaCodigos::Ninguna;
    if (tipo == 5) return f == Familia::Texto ? ReglaCodigos::Copiados : ReglaCodigos::ATexto;
    if (tipo >= 6) {
        if (f != Familia::Fecha) return ReglaCodigos::Ninguna;
        // Among dates, codes survive when the target is 8 or the source is shown as 8 or 11. A
        // source shown as 6 that becomes 7 loses them.
        return tipo == 8 || visual == 8 || visual == 11 ? ReglaCodigos::Copiados : ReglaCodigos::Ninguna;
    }
    if (f == Familia::Fecha) return ReglaCodigos::Ninguna;
    return f == Familia::Texto ? ReglaCodigos::DeTexto : ReglaCodigos::Copiados;
}

// One element of a definition: L, _H, L_ or L_H, each end quoted or not.
std::string Elemento(const std::string& bajo, const std::string& alto, const std::string& comilla) {
    const auto q = [&](const std::string& t) { return comilla + t + comilla; };
    if (bajo == alto) return q(bajo);
    if (bajo.empty()) return "_" + q(alto);
    if (alto.empty()) return q(bajo) + "_";
    return q(bajo) + "_" + q(alto);
}

// Cuts the first and last characters without looking at them. Anything shorter than two becomes
// empty, so an open end stays empty and Elemento still sees it as open.
std::string SinComillas(const std::string& t) { return t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string(); }

// The code's elements rebuilt; quoted for a text target, unquoted from a text source.
std::string DefinicionReconstruida(const TCodigo& codigo, bool deTexto) {
    std::string definicion;
    for (int k = 0; k < codigo.NumeroElementos(); ++k) {
        std::string bajo = codigo.TextoElemento(k, true);
        std::string alto = codigo.TextoElemento(k, false);
        if (deTexto) {
            bajo = SinComillas(bajo);
            alto = SinComillas(alto);
        }
        definicion += (definicion.empty() ? "" : ";") + Elemento(bajo, alto, deTexto ? "" : "\"");
    }
    return definicion;
}

void ConvertirCodigos(const Conversion& c, TVariable& nuevo) {
    const ReglaCodigos regla = Regla(c.familia, c.tipo, c.viejo.TipoVisual());
    // Matters only for synonyms, where datos and viejo differ. Dates, and categorical or numeric
    // variables going to text, take the target's codes; other cases take the synonym's own.
    const bool deDatos = c.familia == Familia::Fecha ||
                         (regla == ReglaCodigos::ATexto &&
                          (c.familia == Familia::Categorica || c.familia == Familia::Numerica));
    const TVariable& fuente = deDatos ? c.datos : c.viejo;
    for (int k = 0; regla != ReglaCodigos::Ninguna && k < fuente.NumCodigos(); ++k) {
        std::string definicion = fuente.DefinicionCodigo(k);
        if (regla == ReglaCodigos::Renumerados) {
            // The definition becomes the code's place counted from 1: the third code is defined as
            // 3, whatever it was before.
            definicion = Numero(k + 1);
        } else if (regla != ReglaCodigos::Copiados) {
            definicion = DefinicionReconstruida(fuente.Codigos().Codigo(k), regla == ReglaCodigos::DeTexto);
            if (regla == ReglaCodigos::DeTexto && (c.tipo == 3 || c.tipo == 4))
                definicion = ConSeparadorDecimal(definicion);
        }
        nuevo.AnadirCodigo(fuente.EtiquetaCodigo(k), definicion);
    }
}

// ---- carried properties

void CopiarOpcionesTabla(const TVariable& de, TVariable& a) {
    a.MosColSin = de.MosColSin;
    a.MosFilSin = de.MosFilSin;
    a.MosBaseSin = de.MosBaseSin;
    a.MinRegFilas = de.MinRegFilas;
    a.MinRegCols = de.MinRegCols;
    a.MinRegBases = de.MinRegBases;
    a.MosNomVar = de.MosNomVar;
    a.MosTexVar = de.MosTexVar;
    a.MosInfBas = de.MosInfBas;
    a.AgrEsp = de.AgrEsp;
    a.MosNsCol = de.MosNsCol;
    a.MosNsFil = de.MosNsFil;
    a.MosNcCol = de.MosNcCol;
    a.MosNcFil = de.MosNcFil;
    a.MosGuionCol = de.MosGuionCol;
    a.MosGuionFil = de.MosGuionFil;
    a.MosNoDefCol = de.MosNoDefCol;
    a.MosNoDefFil = de.MosNoDefFil;
    a.NsFueraBase = de.NsFueraBase;
    a.NcFueraBase = de.NcFueraBase;
    a.GuionFueraBase = de.GuionFueraBase;
    a.NoDefFueraBase = de.NoDefFueraBase;
    a.CalFrecNoCod = de.CalFrecNoCod;
    a.CalEstNoCod = de.CalEstNoCod;
    a.NoProcesarNoCod = de.NoProcesarNoCod;
    a.GrpCod = de.GrpCod;
}

// Kept apart from the texts because Convertir also needs it early, before values are written, for
// some computed sources.
void CopiarMarcas(const TVariable& de, TVariable& a) {
    a.SetValorVacio(de.GetValorVacio());
    a.SetValorMas(de.GetValorMas());
    a.SetValorAmp(de.GetValorAmp());
    a.SetValorGuion(de.GetValorGuion());
}

void CopiarTextosYMarcas(const TVariable& de, TVariable& a) {
    CopiarMarcas(de, a);
    a.SetTextoNs(de.TextoNs());
    a.SetTextoNc(de.TextoNc());
    a.SetTextoGuion(de.TextoGuion());
    a.SetTextoNoDef(de.TextoNoDef());
    a.SetTexto2(de.Texto2());
    a.SetValoresValidos(de.ValoresValidos());
    a.TipoGrabacion = de.TipoGrabacion;
    a.TipoExportacion = de.TipoExportacion;
}

// Needs the new variable's codes in place, since groups are tied to codes by position. Call it
// after ConvertirCodigos.
void CopiarListas(const TVariable& de, TVariable& a) {
    for (std::int32_t b : de.Bases().Items()) a.AnadirBase(b);
    for (int k = 0; k < de.NumRangos(); ++k) a.AnadirRango(de.EtiquetaRango(k), de.DefinicionRango(k));
    a.CodigosExceptoOrden.Clear();
    TIntegerList::CopiarEn(de.CodigosExceptoOrden, a.CodigosExceptoOrden);
    for (int k = 0; k < de.NumContrastes(); ++k)
        a.AnadirContraste(de.NombreContraste(k), de.ExpresionContraste(k), de.TipoContraste(k));
    // With different code counts, position k no longer means the same code on both sides, so
    // groups are left out. This happens, for instance, when the rule was to carry no codes.
    if (de.NumCodigos() != a.NumCodigos()) return;
    const TCodigoList& grupos = de.Codigos();
    // Groups go in first and in their old order, because parents and codes refer to them by
    // number.
    for (int g = 0; g < grupos.NumGrupos(); ++g) a.Codigos().AnadirGrupo(grupos.NombreGrupo(g), grupos.GrupoPadre(g));
    for (int k = 0; k < de.NumCodigos(); ++k) a.Codigos().SetGrupoCodigo(k, grupos.GrupoCodigo(k));
}

// Copies a rule list by writing it to a buffer and reading it back, so what travels is exactly
// what the stream form holds.
template <class Lista>
void CopiarReglas(Lista& de, Lista& a) {
    ByteWriter w;
    de.GuardarEnStream(w);
    ByteReader r(w.Bytes());
    a.LeerDeStream(r);
}

// Overwrites length and decimals, so a value meant to differ from the source must be set after
// this call. Jumps, filters and controls are carried only when both objects are TVariableFisica.
void CopiarPropiedades(TVariable& de, TVariable& a) {
    a.Longitud = de.Longitud;
    a.SetDecimales(de.Decimales());
    a.CambioPagina = de.CambioPagina;
    a.SenalSonora = de.SenalSonora;
    a.TamCampo = de.TamCampo;
    a.DecimalesEstadisticos = de.DecimalesEstadisticos;
    a.DecimalesPorcentajes = de.DecimalesPorcentajes;
    a.OrdenCodigos = de.OrdenCodigos;
    a.Ponderar = de.Ponderar;
    a.VarPon = de.VarPon;
    a.NombreVarPon = de.NombreVarPon;
    CopiarOpcionesTabla(de, a);
    CopiarTextosYMarcas(de, a);
    CopiarListas(de, a);
    auto* fde = dynamic_cast<TVariableFisica*>(&de);
    auto* fa = dynamic_cast<TVariableFisica*>(&a);
    if (!fde || !fa) return;
    CopiarReglas(fde->Saltos, fa->Saltos);
    CopiarReglas(fde->Filtros, fa->Filtros);
    CopiarReglas(fde->Controles, fa->Controles);
}

// ---- the conversion

// Refusals of every family.
bool Admitida(int indice, int tipo, Familia f, int visual) {
    if (f == Familia::Ninguna || tipo == visual || tipo < 1 || tipo > 15) return false;
    if (!VisualAceptado(f, visual)) return false;
    return !(tipo == kTipoSinonimo && indice == 0);
}

// Follows one step only. A synonym without a target object is its own source.
TVariable& FuenteDatos(TVariable& v) {
    const auto* s = dynamic_cast<const TVariableSinonimo*>(&v);
    TEntradaVariable* destino = s ? s->Destino() : nullptr;
    return destino && destino->Objeto ? *destino->Objeto : v;
}

// The new object takes the old one's cell, so synonyms of it follow.
void Colocar(TEstudi& e, int indice, int nuevo, bool reemplazar) {
    if (!reemplazar) {
        MoverVariable(e, nuevo, indice, false);
        return;
    }
    // With the old variable at 4 and the new one built at 20, the swap leaves the new object at 4
    // and the old one at 20, and then entry 20 is removed.
    std::swap(e.VariablePorIndice(indice)->Objeto, e.VariablePorIndice(nuevo)->Objeto);
    e.QuitarVariable(nuevo);
}

bool Convertir(TEstudi& e, int indice, int tipo, bool interactivo, bool reemplazar) {
    TVariable& viejo = *e.Variable(indice);
    const int visual = viejo.TipoVisual();
    const Familia familia = FamiliaDe(viejo.TipoDato());
    // Refusals come before the question, so the user is not asked about a conversion already ruled
    // out. Up to the creation of the object, returning false leaves the study as it was.
    if (!Admitida(indice, tipo, familia, visual)) return false;
    if (interactivo && !Confirmar(familia, visual, tipo)) return false;
    std::unique_ptr<TVariable> objeto = e.CrearObjetoVariable(viejo.Nombre(), tipo, e.NumRegistros());
    if (!objeto) return false;
    Conversion c{e, indice, tipo, familia, viejo, FuenteDatos(viejo)};
    // Taken before the move below empties objeto; the object itself lives on inside the study.
    TVariable& nuevo = *objeto;
    c.nuevo = e.AnadirVariable(std::move(objeto));
    const bool calculada = familia == Familia::Expresion || familia == Familia::Virtual;
    // Length and decimals are set before the values are written, and taken from the real data
    // source, so a synonym uses its target's.
    if ((familia == Familia::Numerica || familia == Familia::Expresion) && (tipo == 3 || tipo == 4)) {
        nuevo.Longitud = c.datos.Longitud;
        nuevo.SetDecimales(c.datos.Decimales());
    }
    if ((familia == Familia::Expresion && tipo <= 5) || (familia == Familia::Virtual && tipo == 5))
        CopiarMarcas(viejo, nuevo);
    ConvertirValores(c);
    ConvertirCodigos(c, nuevo);
    // Again a matter of synonyms: text, multiple and computed families keep the synonym's own
    // properties, while categorical, numeric and date ones take the target's. Text and alias come
    // from the old variable in both cases.
    const bool propias = familia == Familia::Texto || familia == Familia::Multiple || calculada;
    TVariable& propiedades = propias ? viejo : c.datos;
    nuevo.SetTexto(viejo.Texto());
    nuevo.Alias = viejo.Alias;
    CopiarPropiedades(propiedades, nuevo);
    // CopiarPropiedades has just copied the synonym's second text, so this must follow it to put
    // the target's in place.
    if (familia == Familia::Expresion && tipo == kTipoExpresion) nuevo.SetTexto2(c.datos.Texto2());
    // Must also follow CopiarPropiedades, which would otherwise leave the length and decimals of
    // the text variable.
    if (familia == Familia::Texto && (tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10)) {
        nuevo.Longitud = 8;
        nuevo.SetDecimales(3);
    }
    Colocar(e, indice, c.nuevo, reemplazar);
    return true;
}

bool AdmitePonderacion(int tipo) { return tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10 || tipo == 13; }

}  // namespace

bool CambiarTipoVariable(TEstudi& e, int indice, int tipo, bool interactivo, bool reemplazar, bool recompilar) {
    const TVariable* v = e.Variable(indice);
    if (!v) return false;
    // Nothing to do for a plain variable that already has the type. A visual type from 9 up goes
    // on: a synonym of a type 3 variable asked for 3 becomes a variable of its own.
    if (v->TipoDato() == tipo && v->TipoVisual() < 9) return true;
    // The weighting variable is remembered by name because its index may shift when the old
    // variable is kept beside the new one.
    const std::string ponderacion = e.Opciones.VarPon >= 0 ? e.NombreVariable(e.Opciones.VarPon) : std::string();
    const bool modificado = e.Modificado;
    const bool exito = Convertir(e, indice, tipo, interactivo, reemplazar);
    if (exito && recompilar) RecompilarExpresiones(e, interactivo);
    if (!ponderacion.empty()) e.Opciones.VarPon = e.IndiceVariable(ponderacion);
    // Weighting is switched off when the converted variable was the weight and its new type is not
    // one AdmitePonderacion accepts.
    if (exito && e.Opciones.VarPon == indice && !AdmitePonderacion(tipo)) {
        e.Opciones.VarPon = -1;
        e.Opciones.Pon = false;
    }
    // A failed attempt puts back the flag as it was on entry.
    e.Modificado = exito || modificado;
    return exito;
}
