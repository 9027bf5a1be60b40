// Creation of the study options and their starting values from the program
// settings.
#include "study/Propietats.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/NumberFormat.h"
#include "shell/TextosIdioma.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// The result is a view into the caller's text, so it must not outlive that text. " 12\t" gives
// "12", and a text of blanks alone gives an empty view.
std::string_view SinBlancos(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign that fits 32 bits; false on anything else.
bool TextoAEntero(std::string_view texto, std::int32_t& valor) {
    std::string_view s = SinBlancos(texto);
    // std::from_chars accepts a minus sign but no plus, so one leading plus is dropped here: "+5"
    // is read as 5. A lone "+" becomes empty and is refused by the next test.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), valor);
    // Both tests are needed. The error code catches a text without digits and a number beyond 32
    // bits; the end pointer catches trailing characters, so "12a", which parses as 12 and stops at
    // the "a", is refused.
    return error == std::errc() && fin == s.data() + s.size();
}

// Gives the default for a text that is empty, malformed or too large. No range is applied, so
// negative and huge values pass; callers that need limits apply them to the result.
std::int32_t LeerEntero(const std::string& seccion, const std::string& clave, std::int32_t porDefecto) {
    std::int32_t valor;
    // valor has no starting value and is read only when the conversion succeeded.
    return TextoAEntero(LeerIniCadena(seccion, clave), valor) ? valor : porDefecto;
}

// The text is parsed with the decimal separator of the current workspace, so its regional profile
// must be in place before any options object is created.
float LeerMargen(const std::string& seccion, const std::string& clave, float porDefecto) {
    double valor;
    if (!numfmt::ParseNumber(LeerIniCadena(seccion, clave), CurrentWorkspace().Regional.decimal, valor))
        return porDefecto;
    const auto margen = static_cast<float>(valor);
    // The number is parsed as a double and narrowed, so it is checked after narrowing: an infinity
    // or a NaN gives the default. Negative margins are let through.
    return std::isfinite(margen) ? margen : porDefecto;
}

// A code 0..maximo; anything else (or an unreadable setting) gives 0.
std::uint8_t LeerCodigo(const std::string& seccion, const std::string& clave, std::int32_t maximo) {
    // The range is tested on the 32-bit value before narrowing to a byte; otherwise 257 would wrap
    // round to 1. With maximo 3, a setting of 3 stays 3, while 4 and -1 give 0.
    const std::int32_t valor = LeerEntero(seccion, clave, 0);
    return static_cast<std::uint8_t>(valor >= 0 && valor <= maximo ? valor : 0);
}

// 0 gives 0, 1 gives 1, any other number 2; unreadable 0.
std::uint8_t LeerTresValores(const std::string& seccion, const std::string& clave) {
    // Negative numbers count as "any other" too: -1 gives 2, just as 5 does.
    const std::int32_t valor = LeerEntero(seccion, clave, 0);
    return static_cast<std::uint8_t>(valor == 0 || valor == 1 ? valor : 2);
}

// The setting, else the built-in label of the interface language, else the
// label held so far (when no language texts are loaded).
std::string LeerEtiqueta(const std::string& clave, std::size_t posicion, const std::string& actual) {
    std::string texto = LeerIniCadena("TabIAna", clave);
    if (!texto.empty()) return texto;
    const auto& textos = TextosIdioma();
    // The size test comes first so that a text list shorter than expected is not read past its
    // end. An empty entry counts as missing and also leaves the label held so far.
    return posicion < textos.size() && !textos[posicion].empty() ? textos[posicion] : actual;
}

}  // namespace

// The member initialisers have already run here, so the built-in labels exist when LeerEtiquetas
// needs them as its last fallback.
TPropietats::TPropietats() { LeerConfiguracion(); }

// May be called again on an object in use. Fields that no step assigns, such as the locked-record
// lists, NoColumnat, BaseNP and CodBas, then keep their values.
bool TPropietats::LeerConfiguracion() {
    FijarValoresNuevos();
    LeerGenerales();
    LeerTabulacion();
    LeerEtiquetas();
    LeerVisualizacion();
    LeerGraficos();
    LeerPagina();
    return true;
}

// Sets the options that are not looked up in the program settings, so a repeated LeerConfiguracion
// puts them back to these values whatever the study held.
void TPropietats::FijarValoresNuevos() {
    FormatoFichero = 2;
    ReservadoFormato = 1;
    BloqEstructura = 0;
    Pon = false;
    VarPon = -1;
    GrpCod = true;
    EliInfBasEsp = true;
    ActCol = true;
    // 7 is 1 + 2 + 4: frequencies, vertical and horizontal percentages, without the total
    // percentage (8).
    ContenidoExpOffice = 7;
    ColorFont = 0;
    CabTab.clear();
    AliCabTab = 0;
    ReservadoCabTab = 1;
    PieTab.clear();
    AliPieTab = 0;
    ReservadoPieTab = 1;
    Logo.clear();
    // Copied from the regional profile at this moment; a later change of the profile does not
    // reach this object until the settings are read again.
    SepDecimal = CurrentWorkspace().Regional.decimal;
}

void TPropietats::LeerGenerales() {
    GuardarAuto = LeerIniBool("Generals", "GuardarAuto");
    GuardarMin = LeerEntero("Generals", "GuardarMin", 10);
    TipusGrav = LeerCodigo("Generals", "TipusGrav", 3);
    TipusGravNDD = LeerCodigo("Generals", "TipusGravNDD", 2);
    // TipusExp has no key of its own here and starts equal to TipusGravNDD, so this must come
    // after that field has been read.
    TipusExp = TipusGravNDD;
    IntGra = LeerIniCadena("Generals", "IntGra");
    DlgCodNoDef = LeerTresValores("Generals", "DlgCodNoDef");
    MosTamCapGrav = LeerIniBool("Centre Calcul", "MosTamCapGrav");
    DecEst = LeerEntero("Generals", "DecEst", 2);
    DecPer = LeerEntero("Generals", "DecPer", 0);
    // Compared as exact text, not as a number: "2" gives 2, but "+2" or "02" gives 0, although
    // LeerEntero would read both as 2.
    const std::string exportar = LeerIniCadena("Generals", "ExpOffice");
    ExpOffice = exportar == "1" ? 1 : exportar == "2" ? 2 : exportar == "3" ? 3 : 0;
}

void TPropietats::LeerTabulacion() {
    const std::string sec = "TabIAna";
    AgrEsp = LeerIniBool(sec, "AgrEsp");
    const std::int32_t alineacion = LeerEntero(sec, "AliText", 0);
    // 1 and 2 both become 2 (right) and any other number becomes 0 (left), so 1 is never stored
    // from a setting.
    AliText = alineacion == 1 || alineacion == 2 ? 2 : 0;
    struct Clave {
        const char* nombre;
        bool TPropietats::*campo;
    };
    // Ties each settings key to its field through a member pointer, so a further yes/no option of
    // this section takes one more row. The key must be spelled as in the settings; the order of
    // the rows does not matter.
    static const Clave claves[] = {
        {"EliColSenseInf", &TPropietats::EliColSenseInf}, {"EliFilSenseInf", &TPropietats::EliFilSenseInf},
        {"EliColSenseInfEsp", &TPropietats::EliColSenseInfEsp},
        {"EliFilSenseInfEsp", &TPropietats::EliFilSenseInfEsp}, {"EliNomVar", &TPropietats::EliNomVar},
        {"EliTexExt", &TPropietats::EliTexExt}, {"EliFilTot", &TPropietats::EliFilTot},
        {"EliColTot", &TPropietats::EliColTot}, {"EliInfBas", &TPropietats::EliInfBas},
        {"EliTotsNoPon", &TPropietats::EliTotsNoPon}, {"BCNsForaBas", &TPropietats::BCNsForaBas},
        {"BCNcForaBas", &TPropietats::BCNcForaBas}, {"BCGuioForaBas", &TPropietats::BCGuioForaBas},
        {"BCNoDefForaBas", &TPropietats::BCNoDefForaBas}, {"MosColNs", &TPropietats::MosColNs},
        {"MosFilNs", &TPropietats::MosFilNs}, {"MosColNc", &TPropietats::MosColNc},
        {"MosFilNc", &TPropietats::MosFilNc}, {"MosColFilt", &TPropietats::MosColFilt},
        {"MosFilFilt", &TPropietats::MosFilFilt}, {"MosColNoDef", &TPropietats::MosColNoDef},
        {"MosFilNoDef", &TPropietats::MosFilNoDef}, {"EstBasMit", &TPropietats::EstBasMit},
        {"EstBasDes", &TPropietats::EstBasDes}, {"EstBasBas", &TPropietats::EstBasBas},
        {"EstNom", &TPropietats::EstNom}, {"MulMitMen", &TPropietats::MulMitMen},
        {"MulBasMen", &TPropietats::MulBasMen}, {"MulPerBR", &TPropietats::MulPerBR},
        {"VarNoCodFre", &TPropietats::VarNoCodFre}, {"VarNoCodEst", &TPropietats::VarNoCodEst},
        {"VarNoCod", &TPropietats::VarNoCod},
    };
    for (const Clave& c : claves) this->*c.campo = LeerIniBool(sec, c.nombre);
    // Kept out of the table because the field is a byte holding 0 or 1, not a bool.
    PriorPon = LeerIniBool(sec, "PriorPon") ? 1 : 0;
}

void TPropietats::LeerEtiquetas() {
    struct Etiqueta {
        const char* clave;
        std::size_t posicion;
        TTextoOpcion TPropietats::*campo;
    };
    static const Etiqueta etiquetas[] = {
        {"TextMedia", kTextoMedia, &TPropietats::TextMedia},
        {"TextDesTip", kTextoDesviacion, &TPropietats::TextDesTip},
        {"TextCasos", kTextoCasos, &TPropietats::TextCasos},
        {"TextCasosVal", kTextoCasosValidos, &TPropietats::TextCasosVal},
        {"TextMax", kTextoMaximo, &TPropietats::TextMax},
        {"TextMin", kTextoMinimo, &TPropietats::TextMin},
        {"TextSum", kTextoSuma, &TPropietats::TextSum},
        {"TextporSum", kTextoPorcentajeSuma, &TPropietats::TextporSum},
        {"TextVar", kTextoVarianza, &TPropietats::TextVar},
        {"TextCoefVar", kTextoCoefVariacion, &TPropietats::TextCoefVar},
        {"TextConfMed", kTextoConfianzaMedia, &TPropietats::TextConfMed},
        {"TextCofcorr", kTextoCorrelacion, &TPropietats::TextCofcorr},
        {"TextStu", kTextoStudent, &TPropietats::TextStu},
        {"TextRat", kTextoRatio, &TPropietats::TextRat},
    };
    // The label held now is passed as the last fallback. Assigning a string gives the option a new
    // serial even when the text is the same, so after a reading each copy taken earlier counts as
    // out of date.
    for (const Etiqueta& e : etiquetas) this->*e.campo = LeerEtiqueta(e.clave, e.posicion, this->*e.campo);
}

void TPropietats::LeerVisualizacion() {
    const std::string sec = "Visualitzacio";
    ColsTrunc = LeerEntero(sec, "ColsTrunc", 10);
    const std::int32_t destino = LeerEntero(sec, "DesTaules", 0);
    // The setting counts from 0 and the field from 1: 0, 1 and 2 are stored as 1, 2 and 3. Any
    // other number, such as 5 or -1, gives 1.
    DesTaules = static_cast<std::uint8_t>(destino >= 0 && destino <= 2 ? destino + 1 : 1);
    FitxerDesTaules = LeerIniCadena(sec, "FitxerDesTaules");
    ColorFondoCap = LeerEntero(sec, "ColorFondoCap", 16777225);
    ColorFondoDades = LeerEntero(sec, "ColorFondoDades", 16777215);
    PerMinCol = LeerEntero(sec, "PerMinCol", 100);
    PerMinFil = LeerEntero(sec, "PerMinFil", 100);
    LinHor = LeerIniBool(sec, "LinHor");
    LinVer = LeerIniBool(sec, "LinVer");
    LinHorGrp = LeerIniBool(sec, "LinHorGrp");
    LinVerGrp = LeerIniBool(sec, "LinVerGrp");
    LinVerMarg = LeerIniBool(sec, "LinVerMarg");
    LinHorMarg = LeerIniBool(sec, "LinHorMarg");
    EliSimPercen = LeerIniBool(sec, "EliSimPercen");
    EliCelZero = LeerIniBool(sec, "EliCelZero");
}

void TPropietats::LeerGraficos() {
    ColorFon = LeerEntero("VisGrafics", "ColorFon", 16777215);
    // Each colour falls back on its own: a missing "ColorSer1" takes kColoresSeriePorDefecto[0]
    // and leaves the others alone. The default table must have at least as many entries as
    // ColorSer.
    for (std::size_t i = 0; i < ColorSer.size(); ++i)
        ColorSer[i] = LeerEntero("VisGrafics", ClaveColorSerie(i), kColoresSeriePorDefecto[i]);
    FontNom = LeerIniCadena("VisFont", "FontNom");
    FontTam = LeerEntero("VisFont", "FontTam", 7);
}

void TPropietats::LeerPagina() {
    const std::string sec = "Pagina";
    PaperTam = LeerIniCadena(sec, "PaperTam");
    PaperOr = LeerEntero(sec, "PaperOr", 0);
    MarSup = LeerMargen(sec, "MarSup", 2.54F);
    MarInf = LeerMargen(sec, "MarInf", 2.54F);
    MarEsq = LeerMargen(sec, "MarEsq", 2.54F);
    MarDre = LeerMargen(sec, "MarDre", 2.54F);
    CapTex = LeerIniCadena(sec, "CapTex");
    const std::int32_t cabecera = LeerEntero(sec, "CapAli", 0);
    // Out-of-range values are treated differently for header and footer: a setting of 3 gives 0
    // here, but 2 for PeuAli below, which goes through LeerTresValores.
    CapAli = static_cast<std::uint8_t>(cabecera == 1 || cabecera == 2 ? cabecera : 0);
    PeuTex = LeerIniCadena(sec, "PeuTex");
    PeuAli = LeerTresValores(sec, "PeuAli");
    PriPag = LeerEntero(sec, "PriPag", 1);
}

// HayBloqueos is left as it is, yet a record written afterwards holds 0 for it, because the writer
// looks at whether BloqRegistros is empty.
void TPropietats::Vaciar() {
    MosDadesOr = 0;
    BloqRegistros.clear();
    BloqRegistrosCond.clear();
    CondBloq.clear();
}

// The index counts from 0 and the key from 1. The key relies on FloatToStr writing a whole number
// without decimals.
std::string TPropietats::ClaveColorSerie(std::size_t i) {
    return "ColorSer" + numfmt::FloatToStr(static_cast<double>(i + 1));
}

// Changes this object only. The options record is written with 0 in this place, so the lock is not
// saved with the study.
void TPropietats::SetEstructuraBloqueada(bool bloqueada) { BloqEstructura = bloqueada ? 1 : 0; }
