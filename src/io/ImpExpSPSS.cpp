/*
 * Exports the selected records of a study as two files: tab-separated data (.dat) and the SPSS
 * syntax (.sps) that reads, labels and recodes them. Exportar drives the work: one pass over the
 * records finds the column widths and the numbers that will stand for special answers, then the
 * field list is built, and both files are written from that list. Syntax and data walk campos_ in
 * the same order, which is what keeps each column under its declared variable. Widths must be
 * known before the names, because each field copies its width when created.
 */
#include "io/ImpExpSPSS.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kMultiple = 2;
constexpr int kAlfanumerico = 5;
constexpr int kFecha = 6;
constexpr int kHora = 7;
constexpr int kExpresion = 13;
constexpr int kVirtual = 14;
// Longest labels written, in characters as cp1252::Left counts them. Texts are cut before Citado
// doubles their quotes, so the doubling does not use up the limit.
constexpr std::size_t kMaxEtiquetaVariable = 128;
constexpr std::size_t kMaxEtiquetaValor = 60;
constexpr std::size_t kCorto = 8;
constexpr std::size_t kLargo = 64;

// Variables of these two types get no field, so they appear in neither file.
bool Exportada(const TVariable& v) { return v.TipoDato() != kExpresion && v.TipoDato() != kVirtual; }

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// Inside single quotes of the syntax.
std::string Citado(const std::string& t) {
    // A quote inside a quoted string is written twice: L'Oca becomes L''Oca.
    std::string r;
    for (char c : t) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r;
}

// Reduces a character to A-Z, 0-9 or an underscore, one for one, so a name keeps its length: "año
// 1" becomes "ANO_1".
char32_t Limpio(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    constexpr std::u32string_view kAcentos = U"ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûü";
    // Runs parallel to kAcentos: the base letter sits at the same index as the accented one, so
    // both strings must change together.
    constexpr std::string_view kBases = "AAAAAAAAAAAACCEEEEEEEEIIIIIIIINNOOOOOOOOOOUUUUUUUU";
    const std::size_t i = kAcentos.find(c);
    return i == std::u32string_view::npos ? U'_' : static_cast<char32_t>(kBases[i]);
}

// Writes a whole number; halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
std::string Numero(double x) { return numfmt::FloatToStr(numfmt::RoundHalfAway(x, 0)); }

// Days from SPSS's first day, 14 October 1582, to the OLE dates' day 0.
constexpr double kDiasHastaOle = 115859.0;
// SPSS holds dates and times in seconds, while the study's values count days.
constexpr double kSegundosDia = 86400.0;

// The lower bound of a code's value as the value-label section writes it: a
// date or a time as the seconds SPSS holds it in.
std::string ValorEtiqueta(const TVariable& v, double bajo) {
    // For example 1 January 1900, OLE day 2, is (2 + 115859) * 86400 = 10010390400.
    if (v.TipoDato() == kFecha) return Numero((bajo + kDiasHastaOle) * kSegundosDia);
    // Only the fraction of the day counts: 2.25 gives 0.25 of a day, 21600 seconds.
    if (v.TipoDato() == kHora) return Numero((bajo - std::floor(bajo)) * kSegundosDia);
    return Numero(bajo);
}

// The input format a field is read with: numbers without implied decimals
// (the data's decimal separator is explicit), dates as day, month and year.
std::string FormatoLectura(const TVariable& v, bool dicotomia, int ancho) {
    // SPSS accepts at most 40 columns in an F format, so wider fields are declared as F40.
    constexpr int kMaxAnchoNumero = 40;
    if (dicotomia) return "F1.0";
    switch (v.TipoDato()) {
        case 1: case 3: case 4: case 9: case 10:
            return "F" + numfmt::IntToStr(std::min(std::max(ancho, 1), kMaxAnchoNumero)) + ".0";
        // EDATE needs 10 columns for a full dd.mm.yyyy and TIME 8 for hh:mm:ss, so narrower data
        // still get those widths.
        case kFecha: case 11: return "EDATE" + numfmt::IntToStr(std::max(ancho, 10));
        case kHora: case 15: return "TIME" + numfmt::IntToStr(std::max(ancho, 8));
        default: return "A" + numfmt::IntToStr(std::max(ancho, 1));
    }
}

bool TieneCodigosTexto(const TVariable& v) { return v.TipoDato() == kAlfanumerico; }

// The marker of an open bound is recognised by nearness, with a tolerance of 1e299, rather than by
// exact equality.
bool AbiertoBajo(double x) { return std::fabs(x - kAbiertoBajo) < 1e299; }
bool AbiertoAlto(double x) { return std::fabs(x - kAbiertoAlto) < 1e299; }

// The special answers in the order their codes take.
constexpr const char* kTextosEspeciales[] = {"+", "&", "-"};
constexpr std::size_t kTiposEspeciales = 3;

// The index returned is used everywhere as the kind of special answer: it picks the code in
// especiales_ and the text in TextoEspecial. Any other value gives -1.
int TipoEspecial(const std::string& valor) {
    for (std::size_t k = 0; k < kTiposEspeciales; ++k)
        if (valor == kTextosEspeciales[k]) return static_cast<int>(k);
    return -1;
}

// The order must match kTextosEspeciales, or an answer would get the label of another.
const std::string& TextoEspecial(const TVariable& v, std::size_t tipo) {
    return tipo == 0 ? v.TextoNs() : tipo == 1 ? v.TextoNc() : v.TextoGuion();
}

// Fields read as numbers, whose special answers become codes of their own.
bool ConCodigosEspeciales(const TVariable& v) {
    // The same types that FormatoLectura reads with an F format; the two lists have to stay alike,
    // since a numeric code only makes sense in a numeric field.
    switch (v.TipoDato()) {
        case 1: case 3: case 4: case 9: case 10: return true;
        default: return false;
    }
}

// The codes a special answer may take: 9, 99, 999 ... while exact in a double.
constexpr std::size_t kCandidatos = 15;

// k = 0 gives 9 and k = 2 gives 999. The last, k = 14, is 999999999999999, still below 2^53, so
// the equality test in IndiceCandidato is exact.
double Candidato(std::size_t k) {
    double x = 10.0;
    for (std::size_t i = 0; i < k; ++i) x *= 10.0;
    return x - 1.0;
}

int IndiceCandidato(double x) {
    for (std::size_t k = 0; k < kCandidatos; ++k)
        if (x == Candidato(k)) return static_cast<int>(k);
    return -1;
}

// Whether a code of the variable holds the value; open-ended ranges hold
// what lies beyond the variable's values and are passed over.
bool EsValorDeCodigo(const TVariable& v, double x) {
    for (int i = 0; i < v.NumCodigos(); ++i) {
        const TDoubleList limites = v.Codigos().ValoresCodigo(i);
        // The limits come in pairs of lower and upper bound, both included: 1, 5, 9, 9 holds 1 to
        // 5 and the single value 9.
        for (std::size_t k = 0; k + 1 < limites.Items().size(); k += 2) {
            const double bajo = limites.Items()[k];
            const double alto = limites.Items()[k + 1];
            if (!AbiertoBajo(bajo) && !AbiertoAlto(alto) && x >= bajo && x <= alto) return true;
        }
    }
    return false;
}

}  // namespace

// Only the folder and the stem of the given path are used: "datos/enc.sav" writes "datos/enc.sps"
// and "datos/enc.dat".
TImpExpSPSS::TImpExpSPSS(const std::string& fichero, TEstudi& estudio) : estudio_(estudio) {
    const std::filesystem::path ruta(fichero);
    carpeta_ = ruta.parent_path().string();
    // The folder is later joined directly to the file names, so it needs its final slash. An empty
    // one stays empty, which leaves the names relative.
    if (!carpeta_.empty() && carpeta_.back() != '/') carpeta_ += '/';
    ficheroSps_ = ruta.stem().string() + ".sps";
    ficheroDat_ = ruta.stem().string() + ".dat";
}

// Cuts first and cleans afterwards, which works because Limpio never changes the length. In the
// long form a name of 70 characters keeps 63 and ends in "X", 64 in all.
std::string TImpExpSPSS::NombreSPSS(const std::string& texto, bool corto) {
    std::string t = texto;
    if (corto) t = cp1252::Left(t, kCorto);
    else if (cp1252::Length(t) > kLargo) t = cp1252::Left(t, kLargo - 1) + "X";
    std::string r;
    for (std::size_t pos = 0; pos < t.size();) cp1252::AppendUtf8(r, Limpio(cp1252::NextCodePoint(t, pos)));
    return r;
}

// A multiple variable is exported as one field per code, so without codes it would have no column
// at all. The first one found stops the export.
bool TImpExpSPSS::ComprobarMultiples() const {
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        const TVariable& var = *estudio_.Variable(v);
        if (var.TipoDato() != kMultiple || var.NumCodigos() > 0) continue;
        MostrarError(Traducir("La variable") + " " + var.Nombre() + " " + Traducir("de tipo Múltiple") + "\r" +
                         Traducir("no está codificada. Deberá usted codificarla para poder continuar."),
                     kTituloExportacionSPSS);
        return false;
    }
    return true;
}

// Reads the selected records once to fill anchos_ and to note, per variable, which special answers
// occur and which candidate codes are already real answers. The codes can only be chosen after the
// whole pass, since a value in the last record may rule one out.
void TImpExpSPSS::CalcularAnchos() {
    const std::size_t n = static_cast<std::size_t>(estudio_.NumVariables());
    anchos_.assign(n, 1);
    std::vector<std::vector<bool>> tipos(n, std::vector<bool>(kTiposEspeciales));
    std::vector<std::vector<bool>> ocupados(n, std::vector<bool>(kCandidatos));
    TformBarPro::Iniciar("Calculando longitudes máximas", estudio_.NumRegistrosSeleccionados());
    // The pass moves the study's current record, so its position is kept and put back afterwards.
    const int actual = estudio_.RegistroActual();
    for (bool hay = estudio_.PrimerSeleccionado(); hay; hay = estudio_.SiguienteSeleccionado()) {
        for (std::size_t v = 0; v < n; ++v) {
            const int indice = static_cast<int>(v);
            const TVariable& var = *estudio_.Variable(indice);
            if (!Exportada(var) || var.TipoDato() == kMultiple) continue;
            const std::string valor = Recortado(estudio_.LeerValorActual(indice));
            // Width in bytes, the same measure LineaDatos uses when it pads.
            anchos_[v] = std::max(anchos_[v], static_cast<int>(valor.size()));
            if (!ConCodigosEspeciales(var)) continue;
            const int tipo = TipoEspecial(valor);
            // An ordinary answer such as 99 makes that candidate unusable, or it would be read
            // back as a special answer.
            const int candidato = tipo < 0 ? IndiceCandidato(estudio_.ValorActual(indice)) : -1;
            if (tipo >= 0) tipos[v][static_cast<std::size_t>(tipo)] = true;
            if (candidato >= 0) ocupados[v][static_cast<std::size_t>(candidato)] = true;
        }
        TformBarPro::Avanzar();
    }
    estudio_.FijarRegistroActual(actual);
    especiales_.assign(n, {});
    for (std::size_t v = 0; v < n; ++v) {
        const int indice = static_cast<int>(v);
        // For a multiple variable the number of codes is kept here, but its fields do not use it:
        // each is one column wide.
        if (estudio_.Variable(indice)->TipoDato() == kMultiple) anchos_[v] = estudio_.Variable(indice)->NumCodigos();
        else CodigosEspeciales(indice, tipos[v], ocupados[v]);
    }
    TformBarPro::Terminar();
}

// Chooses the numbers that replace the special answers of one variable, in rising order, skipping
// those found in the data or covered by its codes. The result is indexed by kind.
void TImpExpSPSS::CodigosEspeciales(int variable, const std::vector<bool>& tipos, const std::vector<bool>& ocupados) {
    std::size_t hasta = 0;
    // Kinds below the highest one present get a code too, so that position and kind agree. If only
    // "-" occurs, three codes are taken; with 9 already an answer they are 99, 999 and 9999, and
    // "-" becomes 9999.
    for (std::size_t k = 0; k < kTiposEspeciales; ++k)
        if (tipos[k]) hasta = k + 1;
    const TVariable& var = *estudio_.Variable(variable);
    std::vector<double>& codigos = especiales_[static_cast<std::size_t>(variable)];
    std::size_t c = 0;
    while (codigos.size() < hasta) {
        while (c < kCandidatos && (ocupados[c] || EsValorDeCodigo(var, Candidato(c)))) ++c;
        // No code is free: the special answers stay empty fields.
        if (c == kCandidatos) {
            codigos.clear();
            return;
        }
        // The candidate is used up at once, so two kinds never share a code.
        codigos.push_back(Candidato(c++));
    }
    if (codigos.empty()) return;
    int& ancho = anchos_[static_cast<std::size_t>(variable)];
    // Codes grow, so the last is the widest. The column has to hold it even when all the real
    // answers are shorter.
    ancho = std::max(ancho, static_cast<int>(Numero(codigos.back()).size()));
}

// Compares only with the fields created so far, so on a clash the earlier variable keeps its name
// and the later one changes.
bool TImpExpSPSS::Libre(const std::string& nombre) const {
    return std::none_of(campos_.begin(), campos_.end(), [&](const Campo& c) { return c.nombre == nombre; });
}

// Tries AA, AB ... ZZ and gives the first pair that makes an unused name: if "P1_AA" is taken, the
// result is "AB".
std::string TImpExpSPSS::Par(const std::string& prefijo) const {
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            if (Libre(prefijo + a + b)) return std::string{a, b};
    return "ZZ";
}

// Adds one field per code, named variable_code, in the order of the codes and with no other field
// between them; LineaDatos depends on that run. Returns false when the user refuses an automatic
// name, which ends the export.
bool TImpExpSPSS::NombresMultiple(int v, std::string nombre, bool corto) {
    const TVariable& var = *estudio_.Variable(v);
    std::size_t w = 0;
    for (int i = 0; i < var.NumCodigos(); ++i) w = std::max(w, cp1252::Length(var.DefinicionCodigo(i)));
    // In short mode the name is cut to 4 only if the longest definition does not fit: 4, the
    // underscore and a suffix of up to 3 make 8. "MARCAS" with two-character codes would need 9,
    // so it becomes "MARC_12"; "P10" stays whole.
    if (corto && cp1252::Length(nombre) + w + 1 > kCorto) nombre = cp1252::Left(nombre, 4);
    for (int i = 0; i < var.NumCodigos(); ++i) {
        std::string sufijo = var.DefinicionCodigo(i);
        if (corto) sufijo = cp1252::Left(sufijo, 3);
        // The test uses the cleaned name because that is the one stored: two definitions that
        // differ only in symbols can end up equal.
        if (!Libre(NombreSPSS(nombre + "_" + sufijo, false))) {
            if (Preguntar(Traducir("Existe un conflicto de nombres con variables múltiples.") + "\r" + Traducir("Nombre") +
                              ": " + nombre + "_" + sufijo + "\r" + Traducir("¿desea que se renombre automáticamente?"),
                          kTituloExportacionSPSS) != kRespuestaSi)
                return false;
            sufijo = Par(nombre + "_");
        }
        // A codigo of 0 or more marks a yes/no field of a multiple variable; the rest of the class
        // tells both kinds apart by its sign.
        campos_.push_back({v, i, Recortado(NombreSPSS(nombre + "_" + sufijo, false)), 1});
    }
    return true;
}

// Builds campos_ from the start, in the order of the study's variables. It needs anchos_ filled. A
// refusal by the user returns false and leaves the list partly built.
bool TImpExpSPSS::Nombres(bool corto) {
    campos_.clear();
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        const TVariable& var = *estudio_.Variable(v);
        if (!Exportada(var)) continue;
        std::string nombre = NombreSPSS(var.Nombre(), corto);
        if (var.TipoDato() == kMultiple) {
            if (!NombresMultiple(v, nombre, corto)) return false;
            continue;
        }
        // A long name is shortened and numbered until no variable of the study has it:
        // "INGRESOSMES" gives "INGRESO1", or "INGRESO2" if the first exists. The part kept shrinks
        // as the number grows, so the total stays within 8. Names already given to fields are
        // checked further down.
        if (corto && cp1252::Length(var.Nombre()) > kCorto) {
            std::string candidato;
            for (int n = 1;; ++n) {
                const std::string numero = numfmt::IntToStr(n);
                candidato = cp1252::Left(nombre, kCorto - std::min(kCorto, numero.size())) + numero;
                if (estudio_.IndiceVariable(candidato) < 0) break;
            }
            nombre = candidato;
        }
        std::string par;
        if (!Libre(nombre)) {
            if (Preguntar(Traducir("Existe un conflicto de nombres entre variables.") + "\r" + Traducir("Nombre") + ": " +
                              nombre + "\r" + Traducir("¿desea que se renombre automáticamente?"),
                          kTituloExportacionSPSS) != kRespuestaSi)
                return false;
            // Six characters and the pair make 8, so the new name also fits the short form: a
            // second "INGRESOS" becomes "INGRESAA".
            par = Par(cp1252::Left(nombre, 6));
        }
        nombre = NombreSPSS(nombre, false);
        if (!par.empty()) nombre = cp1252::Left(nombre, 6) + par;
        // A codigo of -1 marks a field that holds the variable's whole value.
        campos_.push_back({v, -1, Recortado(nombre), anchos_[static_cast<std::size_t>(v)]});
    }
    return true;
}

// A variable without text gets no label. The fields of a multiple variable share its text, so the
// code's label is added to tell them apart.
void TImpExpSPSS::EtiquetasVariables(std::vector<std::string>& l) const {
    for (const Campo& c : campos_) {
        const TVariable& v = *estudio_.Variable(c.variable);
        std::string etiqueta = Recortado(v.Texto());
        if (etiqueta.empty()) continue;
        if (c.codigo >= 0) {
            std::string codigo = v.EtiquetaCodigo(c.codigo);
            // The 2 is for the ": " between both parts.
            const std::size_t total = cp1252::Length(etiqueta) + cp1252::Length(codigo) + 2;
            if (total > kMaxEtiquetaVariable) {
                const std::size_t exceso = total - kMaxEtiquetaVariable;
                // The variable's text gives way first: 120 and 20 characters make 142, so the text
                // loses 14 and the code's label stays whole. If the text is no longer than the
                // excess, the code's label is cut instead: with 10 and 150, it keeps 116.
                if (cp1252::Length(etiqueta) > exceso) etiqueta = cp1252::Left(etiqueta, cp1252::Length(etiqueta) - exceso);
                else codigo = cp1252::Left(codigo, cp1252::Length(codigo) > exceso ? cp1252::Length(codigo) - exceso : 0);
            }
            etiqueta += ": " + codigo;
        } else {
            etiqueta = cp1252::Left(etiqueta, kMaxEtiquetaVariable);
        }
        l.insert(l.end(), {"VARIABLE LABEL", "  " + c.nombre + " '" + Citado(etiqueta) + "'", ".", ""});
    }
    l.push_back("");
}

// Yes/no fields come first, with fixed labels for 0 and 1. Then come the variables whose codes are
// single values; those with ranges are labelled in Recodificaciones, on the recoded variable.
void TImpExpSPSS::EtiquetasValores(std::vector<std::string>& l) const {
    bool hayDicotomias = false;
    for (const Campo& c : campos_) {
        if (c.codigo < 0) continue;
        hayDicotomias = true;
        l.insert(l.end(), {"VALUE LABELS", "  " + c.nombre, "  0 '" + Citado(Traducir("No")) + "'",
                           "  1 '" + Citado(Traducir("Sí")) + "'", ".", ""});
    }
    if (hayDicotomias) l.push_back("");
    bool sinRangos = false;
    // Becomes true as soon as one variable has no ranges; otherwise the second part has nothing to
    // write.
    for (int v = 0; v < estudio_.NumVariables(); ++v) sinRangos = sinRangos || !estudio_.Variable(v)->TieneRangosEnCodigos();
    if (!sinRangos) return;
    for (const Campo& c : campos_) {
        const TVariable& v = *estudio_.Variable(c.variable);
        if (c.codigo >= 0 || v.NumCodigos() == 0 || v.TieneRangosEnCodigos()) continue;
        l.insert(l.end(), {"VALUE LABELS", "  " + c.nombre});
        for (int i = 0; i < v.NumCodigos(); ++i) {
            const std::string etiqueta = Citado(cp1252::Left(v.EtiquetaCodigo(i), kMaxEtiquetaValor));
            if (v.EtiquetaCodigo(i).empty()) continue;
            // A text code is a quoted string in the syntax.
            if (TieneCodigosTexto(v)) {
                const std::vector<std::string> limites = v.Codigos().TextosLimites(i);
                for (std::size_t k = 0; k + 1 < limites.size(); k += 2) {
                    const std::string& t = limites[k];
                    // A limit that starts with a double quote loses its first and last characters,
                    // so "AB" in quotes is written as 'AB'.
                    l.push_back("  '" + Citado(t.size() >= 2 && t.front() == '"' ? t.substr(1, t.size() - 2) : t) +
                                "' '" + etiqueta + "'");
                }
                continue;
            }
            const TDoubleList limites = v.Codigos().ValoresCodigo(i);
            // A code may hold several values, and each gets the same label. Only the lower bound
            // of each pair is written, as variables with ranges were passed over above.
            for (std::size_t k = 0; k + 1 < limites.Items().size(); k += 2)
                l.push_back("  " + ValorEtiqueta(v, limites.Items()[k]) + " '" + etiqueta + "'");
        }
        l.insert(l.end(), {".", ""});
    }
    l.push_back("");
}

// For each variable with ranges, creates a second one named "@" and the first 5 characters of the
// field, whose value is the position of the code counted from 1. The original field keeps its
// values.
void TImpExpSPSS::Recodificaciones(std::vector<std::string>& l) const {
    for (const Campo& c : campos_) {
        const TVariable& v = *estudio_.Variable(c.variable);
        if (c.codigo >= 0 || !v.TieneRangosEnCodigos()) continue;
        const std::string recodificada = "@" + cp1252::Left(c.nombre, 5);
        l.insert(l.end(), {"", "RECODE", "  " + c.nombre});
        // The special answers' codes are no range's values.
        if (!especiales_[static_cast<std::size_t>(c.variable)].empty()) l.push_back("  (MISSING = SYSMIS)");
        for (int i = 0; i < v.NumCodigos(); ++i) {
            // A code without a label is left out, but the others keep their position: if the
            // second of three has none, the values used are 1 and 3.
            if (v.EtiquetaCodigo(i).empty()) continue;
            const std::string k = numfmt::IntToStr(i + 1);
            const TDoubleList limites = v.Codigos().ValoresCodigo(i);
            for (std::size_t j = 0; j + 1 < limites.Items().size(); j += 2) {
                const double bajo = limites.Items()[j];
                const double alto = limites.Items()[j + 1];
                const std::string b = AbiertoBajo(bajo) ? "Lowest" : Numero(bajo);
                const std::string a = AbiertoAlto(alto) ? "Highest" : Numero(alto);
                // Equal bounds give a single value: "(5 = 1)" as against "(18 thru 30 = 2)".
                l.push_back(a == b ? "  (" + b + " = " + k + ")" : "  (" + b + " thru " + a + " = " + k + ")");
            }
        }
        l.insert(l.end(), {"  INTO  " + recodificada + ".", "EXECUTE.", ""});
        const std::string etiqueta = Recortado(v.Texto());
        if (!etiqueta.empty())
            l.insert(l.end(), {"VARIABLE LABEL ",
                               "  " + recodificada + " '" + Citado(cp1252::Left(etiqueta, kMaxEtiquetaVariable)) + "'",
                               ".", ""});
        l.insert(l.end(), {"VALUE LABELS", "  " + recodificada});
        for (int i = 0; i < v.NumCodigos(); ++i)
            if (!v.EtiquetaCodigo(i).empty())
                l.push_back("    " + numfmt::IntToStr(i + 1) + " '" +
                            Citado(cp1252::Left(v.EtiquetaCodigo(i), kMaxEtiquetaValor)) + "'");
        l.push_back(".");
    }
}

// Declares the columns in the order of campos_, the same in which LineaDatos writes them. Reading
// starts at the second line because the first holds the names.
void TImpExpSPSS::LecturaDatos(std::vector<std::string>& l) const {
    // The data carry the regional decimal separator; SPSS and PSPP read a point unless told.
    if (CurrentWorkspace().Regional.decimal == ',') l.push_back("SET DECIMAL=COMMA.");
    l.insert(l.end(), {"GET DATA /TYPE=TXT", "  /FILE='" + Citado(carpeta_ + ficheroDat_) + "'", "  /ENCODING='UTF8'",
                       "  /ARRANGEMENT=DELIMITED", "  /DELCASE=LINE", "  /FIRSTCASE=2", "  /DELIMITERS=\"\\t\"",
                       "  /VARIABLES="});
    for (const Campo& c : campos_)
        l.push_back("    " + c.nombre + " " + FormatoLectura(*estudio_.Variable(c.variable), c.codigo >= 0, c.ancho));
    l.push_back(".");
    // FORMATS changes only how the values are shown, as the fields were read without fixed
    // decimals. The width leaves room for a digit and the separator: 3 decimals in a column of 3
    // give F5.3.
    for (const Campo& c : campos_) {
        const TVariable& v = *estudio_.Variable(c.variable);
        const int decimales = v.Decimales();
        if (c.codigo >= 0 || (v.TipoDato() != 3 && v.TipoDato() != 4) || decimales <= 0) continue;
        const int ancho = std::max(c.ancho, decimales + 2);
        l.push_back("FORMATS " + c.nombre + " (F" + numfmt::IntToStr(ancho) + "." + numfmt::IntToStr(decimales) + ").");
    }
    l.insert(l.end(), {"EXECUTE.", ""});
}

// Declares the codes of the special answers as missing, so that they stay out of the calculations,
// for example "MISSING VALUES P1 (99, 999)." SPSS admits up to three such values per variable,
// which is as many as there are kinds.
void TImpExpSPSS::AusentesEspeciales(std::vector<std::string>& l) const {
    bool hay = false;
    for (const Campo& c : campos_) {
        const std::vector<double>& codigos = especiales_[static_cast<std::size_t>(c.variable)];
        if (c.codigo >= 0 || codigos.empty()) continue;
        std::string lista;
        for (double x : codigos) lista += (lista.empty() ? "" : ", ") + Numero(x);
        l.push_back("MISSING VALUES " + c.nombre + " (" + lista + ").");
        hay = true;
    }
    if (hay) l.push_back("");
}

// After the value labels, which replace a variable's labels.
void TImpExpSPSS::EtiquetasEspeciales(std::vector<std::string>& l) const {
    bool hay = false;
    for (const Campo& c : campos_) {
        const std::vector<double>& codigos = especiales_[static_cast<std::size_t>(c.variable)];
        if (c.codigo >= 0 || codigos.empty()) continue;
        const TVariable& v = *estudio_.Variable(c.variable);
        // Collected before the command is written, so that a variable whose special answers have
        // no text does not get an empty ADD VALUE LABELS.
        std::vector<std::string> etiquetas;
        for (std::size_t k = 0; k < codigos.size(); ++k) {
            const std::string texto = Recortado(TextoEspecial(v, k));
            if (!texto.empty())
                etiquetas.push_back("  " + Numero(codigos[k]) + " '" + Citado(cp1252::Left(texto, kMaxEtiquetaValor)) + "'");
        }
        if (etiquetas.empty()) continue;
        l.insert(l.end(), {"ADD VALUE LABELS", "  " + c.nombre});
        l.insert(l.end(), etiquetas.begin(), etiquetas.end());
        l.insert(l.end(), {".", ""});
        hay = true;
    }
    if (hay) l.push_back("");
}

// The order matters: fields must be read before anything names them, and the missing codes must be
// declared before the recodes test for them.
std::vector<std::string> TImpExpSPSS::Sintaxis() const {
    std::vector<std::string> l = {"  /*COMPRUEBE QUE LA RUTA ESPECIFICADA ES CORRECTA*/"};
    LecturaDatos(l);
    AusentesEspeciales(l);
    EtiquetasVariables(l);
    EtiquetasValores(l);
    EtiquetasEspeciales(l);
    Recodificaciones(l);
    return l;
}

// Writes the current record. A multiple variable's value is read at its first field and fills its
// whole run of columns.
std::string TImpExpSPSS::LineaDatos() const {
    std::string linea;
    for (std::size_t k = 0; k < campos_.size();) {
        const Campo& c = campos_[k];
        const TVariable& v = *estudio_.Variable(c.variable);
        std::string valor = Recortado(estudio_.LeerValorActual(c.variable));
        if (c.codigo >= 0) {
            const std::string flags = ValorMultipleABinario(c.variable, valor, 0);
            // With no code marked, all the columns are left blank, so SPSS reads missing values
            // rather than a row of "No": "010" writes 0, 1, 0, but "000" writes three blanks.
            const bool ninguno = flags.find('1') == std::string::npos;
            for (char f : flags) linea += (ninguno ? std::string(" ") : std::string(1, f)) + "\t";
            // Jumps over all the fields of the variable, so flags must have exactly one character
            // per code or the columns would shift.
            k += flags.size();
            continue;
        }
        const int especial = TipoEspecial(valor);
        if (especial >= 0) {
            const std::vector<double>& codigos = especiales_[static_cast<std::size_t>(c.variable)];
            const std::size_t tipo = static_cast<std::size_t>(especial);
            // With codes 99 and 999, "&" is written as 999. Where the variable has no codes, as in
            // text fields or when none was free, the answer becomes a blank field.
            valor = tipo < codigos.size() ? Numero(codigos[tipo]) : std::string();
        }
        const std::size_t ancho = static_cast<std::size_t>(c.ancho);
        const std::size_t largo = valor.size();
        const std::string relleno(largo < ancho ? ancho - largo : 0, ' ');
        // Text is padded on the right and the rest on the left: "12" in a width of 4 gets two
        // blanks before it.
        linea += (v.TipoDato() == kAlfanumerico ? valor + relleno : relleno + valor) + "\t";
        ++k;
    }
    return linea;
}

bool TImpExpSPSS::Escribir(const std::string& nombre, const std::string& texto) const {
    if (files::WriteFileAtomically(carpeta_ + nombre, texto)) return true;
    MostrarError(Traducir("Error al abrir el fichero") + " " + carpeta_ + nombre, kTituloExportacionSPSS);
    return false;
}

// Returns false if a multiple variable has no codes, the user refuses a renaming or a file cannot
// be written. The syntax is written first, so a failure with the data leaves the new .sps in
// place.
bool TImpExpSPSS::Exportar() {
    if (!ComprobarMultiples()) return false;
    CalcularAnchos();
    const bool corto = PreguntarNo("¿Desea acotar el nombre de las variables a 8 caracteres?", "Acotar nombre") ==
                       kRespuestaSi;
    if (!Nombres(corto)) return false;
    std::string sps;
    for (const std::string& l : Sintaxis()) sps += l + "\n";
    if (!Escribir(ficheroSps_, sps)) return false;
    std::string dat;
    // The header line, which the syntax skips with FIRSTCASE=2.
    for (std::size_t k = 0; k < campos_.size(); ++k) dat += (k > 0 ? "\t" : "") + campos_[k].nombre;
    dat += "\n";
    TformBarPro::Iniciar("Exportando datos", estudio_.NumRegistrosSeleccionados());
    const int actual = estudio_.RegistroActual();
    for (bool hay = estudio_.PrimerSeleccionado(); hay; hay = estudio_.SiguienteSeleccionado()) {
        dat += LineaDatos() + "\n";
        TformBarPro::Avanzar();
    }
    estudio_.FijarRegistroActual(actual);
    TformBarPro::Terminar();
    return Escribir(ficheroDat_, dat);
}
