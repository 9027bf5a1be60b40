// The questionnaire part of an XML study (.QTX): the study's name, the
// languages with the choice of one, and the variables with their codes,
// jumps, filters and checks, each translated text taken in the chosen language.
#include <pugixml.hpp>

#include "io/ImpExpQue.h"
#include "io/LectorQue.h"
#include "platform/DocumentoXml.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kTituloAbrirArchivo = "Abrir archivo";

// Any failure ends the read with its own message.
struct FalloXml {
    // Shown to the user after a general heading and also left in the context's Razon, so it has to
    // read well on its own.
    std::string razon;
};

// Text made only of blanks gives an empty string, which LeerVariable relies on to tell an unset
// limit from a number.
std::string Recortado(std::string t) {
    const std::size_t inicio = t.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    return t.substr(inicio, t.find_last_not_of(" \t\r\n") - inicio + 1);
}

// Fills the questionnaire and the variable list of the context straight from the XML nodes, with
// no intermediate copy. A failure midway therefore leaves both half filled, and the caller has to
// roll them back. The constructor dereferences CuestionarioActual, so it must not be null.
class LectorXml {
public:
    LectorXml(ContextoCuestionario& c, std::size_t base) : c_(c), q_(*c.CuestionarioActual), base_(base) {}

    // The languages are read before the variables because Traduccion filters every translated text
    // by the language chosen there. The elements "cuestionario" and "variables" are required;
    // "estudio" and "idiomas" may be absent.
    void Leer(const std::string& fichero, const pugi::xml_document& documento) {
        const pugi::xml_node cuestionario = Hijo(documento.document_element(), "cuestionario");
        q_.Codig = Codigo(fichero);
        if (const pugi::xml_node estudio = cuestionario.child("estudio")) q_.NomEst = Texto(estudio, "nombre");
        LeerIdiomas(cuestionario.child("idiomas"));
        const pugi::xml_node variables = Hijo(cuestionario, "variables");
        TformBarPro::Iniciar("Importar estructura", NumHijosXml(variables));
        for (pugi::xml_node v = variables.first_child(); v; v = v.next_sibling()) {
            if (v.type() != pugi::node_element) continue;
            LeerVariable(v);
            TformBarPro::Avanzar();
        }
    }

private:
    // The file name less its folder, cut before the first occurrence of its extension.
    static std::string Codigo(const std::string& fichero) {
        // Both separators count, so "C:\est\p12.qtx" and "est/p12.qtx" both give "p12". A name
        // without a dot is kept whole.
        const std::size_t barra = fichero.find_last_of("/\\");
        const std::string nombre = barra == std::string::npos ? fichero : fichero.substr(barra + 1);
        const std::size_t punto = nombre.rfind('.');
        if (punto == std::string::npos) return nombre;
        return nombre.substr(0, nombre.find(nombre.substr(punto)));
    }

    [[noreturn]] static void Fallar(const std::string& razon) { throw FalloXml{razon}; }

    // Gives "parent/name" for the error messages, or the name alone when the parent is not an
    // element, as for the root.
    static std::string Elemento(const pugi::xml_node& n) {
        return n.parent() && n.parent().type() == pugi::node_element ? std::string(n.parent().name()) + "/" +
                                                                           n.name()
                                                                     : std::string(n.name());
    }

    // The required form of child(): a missing element ends the read here, so callers can use the
    // result without testing it. Optional elements are looked up with child() directly.
    static pugi::xml_node Hijo(const pugi::xml_node& padre, const char* nombre) {
        const pugi::xml_node hijo = padre.child(nombre);
        if (!hijo) Fallar(Traducir("Falta el elemento") + " \"" + nombre + "\" " + Traducir("en") + " \"" +
                          Elemento(padre) + "\"");
        return hijo;
    }

    static std::string Texto(const pugi::xml_node& padre, const char* nombre) {
        return TextoElementoXml(Hijo(padre, nombre));
    }

    // Blanks around the number are accepted. The message quotes at most the first 40 bytes of the
    // wrong text, so a long element cannot flood the dialog.
    static std::int32_t Numero(const std::string& texto, const std::string& donde) {
        std::int32_t n = 0;
        if (!EnteroQue(Recortado(texto), n))
            Fallar(Traducir("Número incorrecto en") + " \"" + donde + "\": \"" + texto.substr(0, 40) + "\"");
        return n;
    }

    static std::int32_t Entero(const pugi::xml_node& padre, const char* nombre) {
        return Numero(Texto(padre, nombre), Elemento(padre) + "/" + nombre);
    }

    static std::int32_t Id(const pugi::xml_node& n) {
        const pugi::xml_attribute id = n.attribute("id");
        if (!id) Fallar(Traducir("Falta el atributo") + " \"id\" " + Traducir("en") + " \"" + Elemento(n) + "\"");
        return Numero(id.value(), Elemento(n) + "@id");
    }

    // Rebuilds the language list and sets elegido_. Without the element the list stays empty and
    // elegido_ is 0; an element with no languages inside is an error.
    void LeerIdiomas(const pugi::xml_node& idiomas) {
        q_.Idiomas.clear();
        elegido_ = 0;
        if (!idiomas) return;
        const int n = NumHijosXml(idiomas);
        if (n == 0) Fallar(Traducir("El elemento \"idiomas\" no tiene idiomas"));
        std::vector<std::string> entradas;
        for (pugi::xml_node i = idiomas.first_child(); i; i = i.next_sibling()) {
            if (i.type() != pugi::node_element) continue;
            // The two flags are true only for the number 1; any other integer reads as false,
            // while text that is no number ends the read.
            TIdiomas idioma{Id(i), Texto(i, "descripcion"), Texto(i, "pagcodigos"), Entero(i, "defecto") == 1,
                            Entero(i, "activo") == 1};
            // Built in the same order as q_.Idiomas, because the position picked in this list is
            // used below as an index into that one.
            entradas.push_back(idioma.Descripcion + (idioma.Defecto ? Traducir("(Defecto)") : std::string()));
            q_.Idiomas.push_back(std::move(idioma));
        }
        int posicion = 0;
        // A single language is taken without asking.
        if (n >= 2) {
            posicion = ElegirIdiomaCuestionario(c_, entradas);
            // An answer outside the list falls back to the first language, which also keeps the
            // index below valid.
            if (posicion < 0 || posicion >= n) posicion = 0;
        }
        // What is kept is the language's id, not its position: choosing the second entry, with id
        // 5, makes Traduccion look for id 5.
        elegido_ = q_.Idiomas[static_cast<std::size_t>(posicion)].Id;
    }

    // The translation of the chosen language (or of language 1 too when
    // tambienUno); the last match wins.
    void Traduccion(const pugi::xml_node& lista, std::string& destino, bool tambienUno) const {
        // Each entry needs a valid id, but only a matching one needs "traduccion". With no match
        // destino keeps the value it had.
        for (pugi::xml_node t = lista.first_child(); t; t = t.next_sibling()) {
            if (t.type() != pugi::node_element) continue;
            const std::int32_t id = Id(t);
            if (id == elegido_ || (tambienUno && id == 1)) destino = Texto(t, "traduccion");
        }
    }

    template <class T>
    static void LeerDestinos(const pugi::xml_node& lista, ListaQue<T>& destino) {
        // A missing list arrives as a null node, whose first_child() is null too, so nothing is
        // read and no error is raised.
        for (pugi::xml_node e = lista.first_child(); e; e = e.next_sibling()) {
            if (e.type() != pugi::node_element) continue;
            auto s = std::make_unique<T>();
            const std::string nomvar = Texto(e, "nomvarsal");
            // These two marks stand in the place of a variable's name, so they are not stored as
            // one and NomVar keeps its initial value.
            if (nomvar != "@FINALIZAR@" && nomvar != "@RECHAZAR@") s->NomVar = nomvar;
            s->Condicion = Texto(e, "condicion");
            s->Descripcion = Texto(e, "descripcion");
            destino.push_back(std::move(s));
        }
    }

    void LeerVariable(const pugi::xml_node& x) {
        // The variable joins the list before its data are read, and the order check below counts
        // it. If a later element fails, it is removed by the caller's rollback.
        c_.VariablesCuestionario.push_back(std::make_unique<TVariableQue>(&q_.Fuente));
        TVariableQue& v = *c_.VariablesCuestionario.back();
        // Identifiers must follow the list's order: with base_ 3, the first variable needs id 0,
        // giving index 3 in a list that now holds 4. The sum is made in 64 bits so that a huge id
        // cannot overflow before it is rejected.
        const std::int64_t indice = static_cast<std::int64_t>(Id(x)) + static_cast<std::int64_t>(base_);
        if (indice != static_cast<std::int64_t>(c_.VariablesCuestionario.size()) - 1)
            Fallar(Traducir("Identificador de variable fuera de orden:") + " " + x.attribute("id").value());
        v.Indice = static_cast<std::int32_t>(indice);
        v.NomVar = Texto(x, "nomvar");
        const std::int32_t tipo = Entero(x, "tipovar");
        // Tipo is stored in eight bits; a larger number would be silently cut to another type.
        if (tipo < 0 || tipo > 255) Fallar(Traducir("Tipo de variable incorrecto:") + " " + numfmt::IntToStr(tipo));
        v.Tipo = static_cast<std::uint8_t>(tipo);
        v.TamCam = Entero(x, "tamcampgra");
        v.ValIntro = Texto(x, "valintro");
        v.Valores = Texto(x, "valoresperm");
        v.Lon1 = Entero(x, "long1");
        v.Lon2 = Entero(x, "long2");
        // Both limit elements must be present but may be blank, and then the limit keeps its
        // initial value instead of becoming 0.
        if (!Recortado(Texto(x, "maxim")).empty()) v.Max = Entero(x, "maxim");
        if (!Recortado(Texto(x, "minim")).empty()) v.Min = Entero(x, "minim");
        if (const pugi::xml_node m = x.child("marcampag")) v.CambioPagina = Numero(TextoElementoXml(m), "marcampag") == 1;
        if (const pugi::xml_node t = x.child("textoextra")) Traduccion(t, v.TexExt, false);
        // For these two variables the code names in language 1 are accepted as well as those in
        // the chosen language.
        const bool uno = v.NomVar == "ESTADO" || v.NomVar == "IDIOMA";
        for (pugi::xml_node e = x.child("codigos").first_child(); e; e = e.next_sibling()) {
            if (e.type() != pugi::node_element) continue;
            auto codigo = std::make_unique<TCodigoQue>();
            codigo->DefCod = Texto(e, "defcod");
            if (const pugi::xml_node n = e.child("nomcod")) Traduccion(n, codigo->NomCod, uno);
            v.Codigos.push_back(std::move(codigo));
        }
        LeerDestinos(x.child("saltos"), v.Saltos);
        LeerDestinos(x.child("filtros"), v.Filtros);
        for (pugi::xml_node e = x.child("controles").first_child(); e; e = e.next_sibling()) {
            if (e.type() != pugi::node_element) continue;
            auto control = std::make_unique<TControlQue>();
            control->Accion = Texto(e, "accion");
            control->Condicion = Texto(e, "condicion");
            if (const pugi::xml_node m = e.child("mensaje")) Traduccion(m, control->Mensaje, false);
            v.Controles.push_back(std::move(control));
        }
    }

    ContextoCuestionario& c_;
    TEstudioQue& q_;
    // Added to each id of the file to get the variable's index in the context's list.
    std::size_t base_;
    // Id of the chosen language, set by LeerIdiomas before any call to Traduccion.
    std::int32_t elegido_ = 0;
};

}  // namespace

// Returns false with the cause in Razon. Without a current questionnaire it stops before changing
// anything else and shows no dialog; a failed read is rolled back and reported to the user.
bool LeerCuestionarioXML(ContextoCuestionario& c, const std::string& fichero, const pugi::xml_document& documento) {
    c.Razon.clear();
    if (!c.CuestionarioActual) {
        c.Razon = Traducir("No hay un cuestionario creado");
        return false;
    }
    c.CarpetaCuestionario = CarpetaCuestionarioDe(fichero);
    RestauracionCuestionario restauracion(c);
    try {
        LectorXml(c, restauracion.Variables()).Leer(fichero, documento);
    } catch (const FalloXml& fallo) {
        c.Razon = fallo.razon;
        restauracion.Restaurar();
        TformBarPro::Terminar();
        MostrarError(Traducir(kTextoErrorXml) + "\r" + c.Razon, kTituloAbrirArchivo);
        return false;
    }
    c.CarpetaCuestionario = CarpetaCuestionarioDe(fichero);
    return true;
}
