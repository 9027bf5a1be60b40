/*
 * Gives access by key name to the fields of a TPropietats, rendered as text. A table built once
 * pairs each upper-case key with a function that reads one field from whatever object it is
 * handed, so the table holds no option values itself. Lookups put the requested key in upper case
 * and scan the table in order. The yes/no query sits on top and can go to the program settings
 * instead.
 */
#include "study/OpcionesEstudio.h"

#include <charconv>
#include <cstdint>
#include <functional>

#include "platform/NumberFormat.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

using Lector = std::function<std::string(const TPropietats&)>;

// One row of the table: the key to match and the function that turns the field into text. The key
// is upper case only once CrearOpciones has finished.
struct Opcion {
    std::string clave;  // upper case
    Lector valor;
};

// Changes a to z and leaves other bytes alone, so the result does not depend on the locale. Keys
// and requests both pass through here, which is what makes them comparable.
std::string Mayusculas(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

// A double holds any 32-bit integer exactly, so the detour loses no digits.
std::string Entero(std::int32_t n) { return numfmt::FloatToStr(static_cast<double>(n)); }

// The shortest decimal text that reads back as the same single, so 2.54 shows
// as "2,54" rather than the digits of its widened binary value.
std::string Margen(float m) {
    char buf[32];
    const auto escrito = std::to_chars(buf, buf + sizeof buf, m);
    // Parsing the short text as a double yields the double nearest to 2.54, whereas widening the
    // single directly gives about 2.53999996. The text has no terminator, so its end is taken from
    // escrito.ptr. The widened value remains as a fallback if parsing fails.
    double corto = m;
    std::from_chars(buf, escrito.ptr, corto);
    return numfmt::FloatToStr(corto, CurrentWorkspace().Regional.decimal);
}

Lector Bandera(bool TPropietats::*campo) {
    // Captures which field to read, not its value, so one table serves any TPropietats and sees
    // its current contents.
    return [campo](const TPropietats& p) { return std::string(p.*campo ? "1" : "0"); };
}

Lector Alineacion(std::uint8_t TPropietats::*campo) {
    return [campo](const TPropietats& p) {
        const std::uint8_t v = p.*campo;
        // Any value above 1 reads as "2", so the text stays within the three alignments even for a
        // stored 7.
        return std::string(v == 0 ? "0" : v == 1 ? "1" : "2");
    };
}

template <class T>
Lector Numero(T TPropietats::*campo) {
    return [campo](const TPropietats& p) { return Entero(static_cast<std::int32_t>(p.*campo)); };
}

Lector MargenDe(float TPropietats::*campo) {
    return [campo](const TPropietats& p) { return Margen(p.*campo); };
}

Lector Texto(std::string TPropietats::*campo) {
    return [campo](const TPropietats& p) { return p.*campo; };
}

Lector Serie(std::size_t i) {
    // The index is captured by value because the loop that creates these readers changes its
    // counter. It must be a valid position in ColorSer.
    return [i](const TPropietats& p) { return Entero(p.ColorSer[i]); };
}

std::vector<Opcion> CrearOpciones() {
    using P = TPropietats;
    // The row order is what ClavesOpciones exposes, so moving a row changes that list. A key need
    // not match its field: MulPerMen reads MulPerBR, nVarPon reads VarPon and FontColor reads
    // ColorFont.
    std::vector<Opcion> o = {
        {"EstBasMit", Bandera(&P::EstBasMit)},         {"EstBasDes", Bandera(&P::EstBasDes)},
        {"EstBasBas", Bandera(&P::EstBasBas)},         {"MulMitMen", Bandera(&P::MulMitMen)},
        {"MulBasMen", Bandera(&P::MulBasMen)},         {"MulPerMen", Bandera(&P::MulPerBR)},
        {"VarNoCod", Bandera(&P::VarNoCod)},           {"VarNoCodFre", Bandera(&P::VarNoCodFre)},
        {"VarNoCodEst", Bandera(&P::VarNoCodEst)},     {"BCNsForaBas", Bandera(&P::BCNsForaBas)},
        {"BCNcForaBas", Bandera(&P::BCNcForaBas)},     {"BCGuioForaBas", Bandera(&P::BCGuioForaBas)},
        {"BCNoDefForaBas", Bandera(&P::BCNoDefForaBas)}, {"AliText", Alineacion(&P::AliText)},
        {"EliColSenseInf", Bandera(&P::EliColSenseInf)}, {"EliFilSenseInf", Bandera(&P::EliFilSenseInf)},
        {"EliColSenseInfEsp", Bandera(&P::EliColSenseInfEsp)},
        {"EliFilSenseInfEsp", Bandera(&P::EliFilSenseInfEsp)},
        {"EliNomVar", Bandera(&P::EliNomVar)},         {"EliTexExt", Bandera(&P::EliTexExt)},
        {"EliColTot", Bandera(&P::EliColTot)},         {"EliFilTot", Bandera(&P::EliFilTot)},
        {"EliInfBas", Bandera(&P::EliInfBas)},         {"MosColNs", Bandera(&P::MosColNs)},
        {"MosColNc", Bandera(&P::MosColNc)},           {"MosColFilt", Bandera(&P::MosColFilt)},
        {"MosColNoDef", Bandera(&P::MosColNoDef)},     {"MosFilNs", Bandera(&P::MosFilNs)},
        {"MosFilNc", Bandera(&P::MosFilNc)},           {"MosFilFilt", Bandera(&P::MosFilFilt)},
        {"MosFilNoDef", Bandera(&P::MosFilNoDef)},     {"Pon", Bandera(&P::Pon)},
        {"nVarPon", Numero(&P::VarPon)},               {"CapTex", Texto(&P::CapTex)},
        {"CapAli", Alineacion(&P::CapAli)},            {"PeuTex", Texto(&P::PeuTex)},
        {"PeuAli", Alineacion(&P::PeuAli)},            {"MarSup", MargenDe(&P::MarSup)},
        {"MarEsq", MargenDe(&P::MarEsq)},              {"MarDre", MargenDe(&P::MarDre)},
        {"MarInf", MargenDe(&P::MarInf)},              {"PriPag", Numero(&P::PriPag)},
        {"PerMinCol", Numero(&P::PerMinCol)},          {"PerMinFil", Numero(&P::PerMinFil)},
        {"ColsTrunc", Numero(&P::ColsTrunc)},          {"ColorFondoCap", Numero(&P::ColorFondoCap)},
        {"ColorFondoDades", Numero(&P::ColorFondoDades)}, {"LinHor", Bandera(&P::LinHor)},
        {"LinVer", Bandera(&P::LinVer)},               {"LinHorGrp", Bandera(&P::LinHorGrp)},
        {"LinVerGrp", Bandera(&P::LinVerGrp)},         {"EliSimPercen", Bandera(&P::EliSimPercen)},
        {"EliCelZero", Bandera(&P::EliCelZero)},       {"FontNom", Texto(&P::FontNom)},
        {"FontTam", Numero(&P::FontTam)},              {"FontColor", Numero(&P::ColorFont)},
        {"ColorFon", Numero(&P::ColorFon)},
    };
    // The twelve series colours sit between ColorFon and DecEst, which is why the remaining rows
    // are appended afterwards instead of being part of the list above.
    for (std::size_t i = 0; i < 12; ++i) o.push_back({TPropietats::ClaveColorSerie(i), Serie(i)});
    o.insert(o.end(), {
                          {"DecEst", Numero(&P::DecEst)},
                          {"DecPer", Numero(&P::DecPer)},
                          {"GuardarAuto", Bandera(&P::GuardarAuto)},
                          {"GuardarMin", Numero(&P::GuardarMin)},
                          {"TipusGrav", Numero(&P::TipusGrav)},
                          {"IntGra", Texto(&P::IntGra)},
                          {"DlgCodNoDef", Numero(&P::DlgCodNoDef)},
                          {"AgrEsp", Bandera(&P::AgrEsp)},
                      });
    // Must come after the last row is added: a key left in mixed case would never equal the
    // upper-case request and could not be found.
    for (Opcion& op : o) op.clave = Mayusculas(op.clave);
    return o;
}

const std::vector<Opcion>& Opciones() {
    // Built on the first call and kept for the rest of the run, so references to it stay valid.
    static const std::vector<Opcion> opciones = CrearOpciones();
    return opciones;
}

}  // namespace

const std::vector<std::string>& ClavesOpciones() {
    static const std::vector<std::string> claves = [] {
        std::vector<std::string> c;
        for (const Opcion& op : Opciones()) c.push_back(op.clave);
        return c;
    }();
    return claves;
}

bool ValorOpcionEstudio(const TPropietats& opciones, const std::string& clave, std::string& texto) {
    const std::string buscada = Mayusculas(clave);
    for (const Opcion& op : Opciones()) {
        if (op.clave == buscada) {
            // The output is written on a match alone, which is what keeps the caller's text intact
            // for an unknown key.
            texto = op.valor(opciones);
            return true;
        }
    }
    return false;
}

bool LeerOpcionTabla(const TPropietats& opciones, const std::string& seccion, const std::string& clave,
                     int origen) {
    // The program settings are asked with the key as given, and opciones plays no part on this
    // path.
    if (origen == 0) return LeerIniBool(seccion, clave);
    if (origen != 1) return false;
    std::string texto;
    // The test is on the text, not on the kind of option: an alignment of 1 also counts as true,
    // while one of 2 gives false. An unknown key gives false as well, so the caller cannot tell it
    // from an option that is off.
    return ValorOpcionEstudio(opciones, clave, texto) && texto == "1";
}
