/*
 * Holds the registered dialogs and finds the one that a macro step or a history code belongs to.
 * Registrars add and remove entries in one shared list, and both searches walk it in registration
 * order, so that order settles ties. Steps are matched by normalised header and then by
 * recogniser; history entries are matched by code, with the header used only for shared codes.
 * ProblemasRegistro checks the same list for clashes these searches could not settle.
 */
#include "macros/RegistroDialogos.h"

#include <algorithm>
#include <map>
#include <utility>

#include "model/StringUtils.h"
#include "platform/NumberFormat.h"

namespace {

struct Registrado {
    int id;
    // Held by pointer so that the description keeps its address when the list grows or other
    // entries are erased; DialogosMacro hands out these addresses.
    std::unique_ptr<DialogoMacro> dialogo;
};

std::vector<Registrado>& Registro() {
    // Built on first use, so static registrars in other sources can join whatever their
    // initialisation order. It is complete before the first registrar is, and is therefore
    // destroyed after the static ones, whose destructors still use it.
    static std::vector<Registrado> registro;
    return registro;
}

// A header of a dialog with the kind it gives and whether the interpreter runs it.
struct CabeceraRegistrada {
    const DialogoMacro* dialogo;
    int clase;
    bool interprete;
};

// Gives every header of one dialog that equals buscada, its main one first. Buscada must already
// be normalised, since only the registered side is converted here.
std::vector<CabeceraRegistrada> CabecerasDe(const DialogoMacro& d, const std::string& buscada) {
    std::vector<CabeceraRegistrada> encontradas;
    if (CabeceraInterprete(d.cabecera) == buscada) encontradas.push_back({&d, d.clase, d.interprete});
    for (const CabeceraDialogo& c : d.otrasCabeceras)
        if (CabeceraInterprete(c.texto) == buscada) encontradas.push_back({&d, c.clase, c.interprete});
    return encontradas;
}

std::string PrimeraLineaNoVacia(const LineasPaso& lineas) {
    // Taken by value because trimming changes the line and the step has to stay as it was.
    for (std::string linea : lineas) {
        RecortarBlancos(linea);
        if (!linea.empty()) return linea;
    }
    return {};
}

// Starts as Omitir and becomes Ejecutar only when the header is run by the interpreter and
// claseDelTexto, if present, gives a kind. That kind replaces the one registered with the header.
DestinoDialogo Destino(const CabeceraRegistrada& c, const LineasPaso& lineas) {
    DestinoDialogo destino{Despacho::Omitir, c.dialogo, {c.clase, OrigenReproduccion::Macro, false}};
    if (!c.interprete) return destino;
    if (c.dialogo->claseDelTexto) {
        const std::optional<int> clase = c.dialogo->claseDelTexto(lineas);
        if (!clase) return destino;
        destino.contexto.clase = *clase;
    }
    destino.despacho = Despacho::Ejecutar;
    return destino;
}

}  // namespace

RegistroDialogoMacro::RegistroDialogoMacro(DialogoMacro dialogo) {
    static int siguiente = 0;
    // Identifies the entry by number because positions in the list shift when another registrar is
    // destroyed.
    id_ = ++siguiente;
    Registro().push_back({id_, std::make_unique<DialogoMacro>(std::move(dialogo))});
}

RegistroDialogoMacro::~RegistroDialogoMacro() {
    std::erase_if(Registro(), [this](const Registrado& r) { return r.id == id_; });
}

std::vector<const DialogoMacro*> DialogosMacro() {
    std::vector<const DialogoMacro*> dialogos;
    for (const Registrado& r : Registro()) dialogos.push_back(r.dialogo.get());
    return dialogos;
}

std::string CabeceraInterprete(std::string_view linea) {
    std::string cabecera(linea);
    RecortarBlancos(cabecera);
    for (char& c : cabecera)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return cabecera;
}

DestinoDialogo DialogoDePaso(const LineasPaso& lineas) {
    const std::string buscada = CabeceraInterprete(PrimeraLineaNoVacia(lineas));
    // A dialog registered only for its history code may have an empty header, which an empty step
    // would otherwise match.
    if (buscada.empty()) return {};
    std::vector<CabeceraRegistrada> candidatas;
    for (const DialogoMacro* d : DialogosMacro()) {
        const std::vector<CabeceraRegistrada> de = CabecerasDe(*d, buscada);
        candidatas.insert(candidatas.end(), de.begin(), de.end());
    }
    // Recognisers are asked before any dialog without one is considered, whatever the registration
    // order. A claimed step stays with its dialog even if Destino then answers Omitir.
    for (const CabeceraRegistrada& c : candidatas)
        if (c.dialogo->reconoce && c.dialogo->reconoce(lineas)) return Destino(c, lineas);
    const CabeceraRegistrada* sinReconocer = nullptr;
    // Among dialogs without a recogniser, the first header that the interpreter runs wins; the
    // first one it does not run is kept only to name the dialog in an Omitir answer.
    for (const CabeceraRegistrada& c : candidatas) {
        if (c.dialogo->reconoce) continue;
        if (c.interprete) return Destino(c, lineas);
        if (!sinReconocer) sinReconocer = &c;
    }
    if (sinReconocer || !candidatas.empty()) {
        // The front candidate is used when all of them have recognisers and none claimed the step:
        // the header is known, so the answer is Omitir and not Desconocido.
        const CabeceraRegistrada& c = sinReconocer ? *sinReconocer : candidatas.front();
        return {Despacho::Omitir, c.dialogo, {c.clase, OrigenReproduccion::Macro, false}};
    }
    return {};
}

DestinoDialogo DialogoDeCodigo(int codigo, OrigenReproduccion origen, const LineasPaso& lineas) {
    // Dialogs without a history code hold -1, so a negative code would match them.
    if (codigo < 0) return {};
    const std::string buscada = CabeceraInterprete(PrimeraLineaNoVacia(lineas));
    DestinoDialogo primero;
    for (const DialogoMacro* d : DialogosMacro()) {
        DestinoDialogo destino;
        if (d->codigo == codigo) destino = {Despacho::Ejecutar, d, {d->clase, origen, d->sinEspera}};
        // Runs after the main code, so a further code with the same number replaces its kind and
        // waiting mode.
        for (const CodigoDialogo& c : d->otrosCodigos)
            if (c.codigo == codigo) destino = {Despacho::Ejecutar, d, {c.clase, origen, c.sinEspera}};
        if (destino.despacho != Despacho::Ejecutar) continue;
        // Suppose A and B share code 25, with A registered first. A file starting with B's header
        // keeps A in primero and returns B; a file with neither header returns A. A dialog that
        // does not share its code is returned without looking at the header.
        if (!d->codigoCompartido || !CabecerasDe(*d, buscada).empty()) return destino;
        if (!primero.dialogo) primero = destino;
    }
    return primero;
}

std::vector<std::string> ProblemasRegistro() {
    std::vector<std::string> problemas;
    std::map<int, std::vector<const DialogoMacro*>> codigos;
    std::map<std::string, int> sinReconocer;
    for (const DialogoMacro* d : DialogosMacro()) {
        if ((d->cabecera.empty() && d->codigo < 0) || !d->crear)
            problemas.push_back("\"" + d->cabecera + "\": no header and no code, or no factory");
        std::vector<int> suyos;
        if (d->codigo >= 0) suyos.push_back(d->codigo);
        for (const CodigoDialogo& c : d->otrosCodigos) suyos.push_back(c.codigo);
        for (const int c : suyos) {
            std::vector<const DialogoMacro*>& previos = codigos[c];
            // Compares the dialog with those already seen for this code. Two may coexist only if
            // both are marked as sharing and their main headers differ once normalised. A dialog
            // that lists one code twice meets itself here and is reported.
            const auto choca = std::find_if(previos.begin(), previos.end(), [d](const DialogoMacro* p) {
                return !d->codigoCompartido || !p->codigoCompartido ||
                       CabeceraInterprete(p->cabecera) == CabeceraInterprete(d->cabecera);
            });
            if (choca != previos.end())
                problemas.push_back("code " + numfmt::IntToStr(c) + " given by \"" + (*choca)->cabecera + "\" and \"" +
                                    d->cabecera + "\"");
            previos.push_back(d);
        }
        if (d->reconoce) continue;
        std::vector<std::pair<std::string, bool>> cabeceras{{d->cabecera, d->interprete}};
        for (const CabeceraDialogo& c : d->otrasCabeceras) cabeceras.emplace_back(c.texto, c.interprete);
        // Headers that the interpreter does not run are not counted. Testing for exactly 2 gives
        // one message per header, even when a third dialog repeats it.
        for (const auto& [texto, interprete] : cabeceras)
            if (interprete && ++sinReconocer[CabeceraInterprete(texto)] == 2)
                problemas.push_back("header \"" + CabeceraInterprete(texto) +
                                    "\" runs two dialogs that no recogniser tells apart");
    }
    return problemas;
}
