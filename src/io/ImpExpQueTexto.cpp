// The blocks of the questionnaire keyword text (.QUE), each element reading
// its own from its "{" to its "}": visual part, own keys, expression part
// and children.
#include <span>
#include <utility>

#include "io/ImpExpQue.h"
#include "io/LectorQue.h"
#include "model/Misc.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

// A table's columns beyond this count are no look-up table but a damaged file.
constexpr std::int32_t kMaxColumnasTabla = 65536;

// Pairs a key with a pointer to the member it fills, so the tables can be constexpr and one
// template serves every block. The keys are views of string literals, which outlive any lookup.
template <class T>
struct CampoTexto {
    std::string_view clave;
    std::string T::*campo;
};
// Same pairing for whole numbers; unlike a text, the value has to convert, so setting one can
// fail.
template <class T>
struct CampoEntero {
    std::string_view clave;
    std::int32_t T::*campo;
};
template <class T>
struct CampoBooleano {
    std::string_view clave;
    bool T::*campo;
};
template <class T>
struct CampoDecimal {
    std::string_view clave;
    double T::*campo;
};

// The keys of one block that set a field each.
template <class T>
struct Campos {
    // Each span defaults to empty, so a block names just the kinds of key it has. The spans own
    // nothing: the tables they point at are static in the calling methods, which makes a Campos
    // cheap to build for every key line.
    std::span<const CampoTexto<T>> textos{};
    std::span<const CampoEntero<T>> enteros{};
    std::span<const CampoBooleano<T>> booleanos{};
    std::span<const CampoDecimal<T>> decimales{};
};

// Desconocida means that no table holds the key, so the caller may still try elsewhere; Mal means
// that the key was found but its value did not convert.
enum class Puesto { Desconocida, Bien, Mal };

// Tries the tables in the order texts, whole numbers, booleans, decimals and stops at the first
// match, so a key listed in two tables would set just the first field. The comparison is exact,
// upper and lower case included.
template <class T>
Puesto Poner(T& o, const Campos<T>& c, std::string_view clave, std::string_view valor) {
    for (const CampoTexto<T>& k : c.textos)
        if (k.clave == clave) {
            (o.*k.campo).assign(valor);
            return Puesto::Bien;
        }
    // The conversion writes straight into the field, and its result decides between Bien and Mal;
    // the same goes for the decimals below.
    for (const CampoEntero<T>& k : c.enteros)
        if (k.clave == clave) return EnteroQue(valor, o.*k.campo) ? Puesto::Bien : Puesto::Mal;
    for (const CampoBooleano<T>& k : c.booleanos)
        if (k.clave == clave) {
            // There is no failure for a boolean: whatever the text, the key counts as well set.
            o.*k.campo = BooleanoQue(valor);
            return Puesto::Bien;
        }
    for (const CampoDecimal<T>& k : c.decimales)
        if (k.clave == clave) return DecimalQue(valor, o.*k.campo) ? Puesto::Bien : Puesto::Mal;
    return Puesto::Desconocida;
}

// Unknown keys are passed over.
template <class T>
bool PonerOIgnorar(T& o, const Campos<T>& c, std::string_view clave, std::string_view valor) {
    // Desconocida and Bien both become true; false, the answer for a known key with a bad number,
    // is what the key callbacks hand back to Claves as a failure.
    return Poner(o, c, clave, valor) != Puesto::Mal;
}

// The font keys; Desconocida for any other.
Puesto ClaveFuente(TFuente& f, std::string_view clave, std::string_view valor) {
    if (clave == "FONTNAME") {
        f.Nombre.assign(valor);
        return Puesto::Bien;
    }
    if (clave == "FONTCOLOR") return EnteroQue(valor, f.Color) ? Puesto::Bien : Puesto::Mal;
    if (clave == "FONTSIZE") return EnteroQue(valor, f.Tamano) ? Puesto::Bien : Puesto::Mal;
    // Any key that is not a font key leaves here, so all the lines below deal with FONTSTYLE
    // alone.
    if (clave != "FONTSTYLE") return Puesto::Desconocida;
    // Styles build up over several FONTSTYLE lines: NORMAL clears the field and the others each
    // add a bit. BOLD followed by ITALIC gives 1 | 2 = 3, and a later NORMAL goes back to 0. An
    // unlisted word changes nothing and is still accepted.
    if (valor == "NORMAL") f.Estilo = 0;
    if (valor == "BOLD") f.Estilo |= 1;
    if (valor == "ITALIC") f.Estilo |= 2;
    if (valor == "SUBRA") f.Estilo |= 4;
    if (valor == "RAYA") f.Estilo |= 8;
    return Puesto::Bien;
}

// The sound and video flags are set only by "TRUE" written in upper case.
bool BooleanoMayusculas(std::string_view valor) { return valor == "TRUE"; }

// The file name without any folder: a name read from the file never leaves
// the questionnaire's folder.
std::string SinCarpeta(const std::string& fichero) {
    // Both kinds of slash count as separators, whichever comes last: "a/b\c.bmp" gives "c.bmp".
    const std::size_t barra = fichero.find_last_of("/\\");
    std::string nombre = barra == std::string::npos ? fichero : fichero.substr(barra + 1);
    // These two names stand for folders, not files, so they become empty, as does a path that ends
    // in a slash. Callers take an empty result as no file name.
    return nombre == "." || nombre == ".." ? std::string() : nombre;
}

// The sound and video keys they share.
template <class T>
bool ClaveMedio(T& m, std::string_view clave, std::string_view valor) {
    // The file name is stored as read; its folder is put on later, in Completar. Only the two
    // numeric keys can return false, and a key not listed here is passed over.
    if (clave == "FICHERO") m.Fichero.assign(valor);
    else if (clave == "DESCRI") m.Descripcion.assign(valor);
    else if (clave == "NUMPRE") return EnteroQue(valor, m.NumPre);
    else if (clave == "NUMPAG") return EnteroQue(valor, m.NumPag);
    else if (clave == "AUTOPLAY") m.AutoPlay = BooleanoMayusculas(valor);
    else if (clave == "REPEAT") m.Repetir = BooleanoMayusculas(valor);
    return true;
}

// Rewrites a file name as the questionnaire's folder plus the bare name: "x\beep.wav" becomes
// Carpeta() followed by "beep.wav". No separator is added between the two, so Carpeta() has to end
// in one.
void PonerCarpeta(const TLectorQue& l, std::string& fichero) {
    const std::string nombre = SinCarpeta(fichero);
    if (!nombre.empty()) fichero = l.Carpeta() + nombre;
}

// The picture bytes begin as their format does: "BM", FF D8 FF, "GIF8".
bool ImagenValida(const std::vector<std::uint8_t>& b, std::int32_t tipo) {
    // The length is compared first, so an empty or very short picture gives false instead of being
    // read past its end.
    auto empieza = [&b](std::string_view magia) {
        if (b.size() < magia.size()) return false;
        // The cast matters where char is signed: there the character FF would be -1 and never
        // equal the byte 255.
        for (std::size_t i = 0; i < magia.size(); ++i)
            if (b[i] != static_cast<std::uint8_t>(magia[i])) return false;
        return true;
    };
    // Type 1 is JPEG, type 2 is GIF and any other number is taken as a bitmap. "GIF8" covers both
    // GIF87a and GIF89a. Only these opening bytes are compared; the rest of the picture is not
    // looked at.
    if (tipo == 1) return empieza("\xFF\xD8\xFF");
    if (tipo == 2) return empieza("GIF8");
    return empieza("BM");
}

// The list owns the new element and the caller gets a reference to fill it in. The element lives
// behind its own pointer, so the reference stays valid when the list grows. It is in the list
// before it is read, so a failed read leaves it there half filled.
template <class T, class... A>
T& Anadir(ListaQue<T>& lista, A&&... argumentos) {
    lista.push_back(std::make_unique<T>(std::forward<A>(argumentos)...));
    return *lista.back();
}

// For visual children: the element is built from the font handed over by its parent and then reads
// its own block.
template <class T>
bool LeerHijo(TLectorQue& l, ListaQue<T>& lista, const TFuente* modelo) {
    return Anadir(lista, modelo).Leer(l);
}

// For children with an expression part, which take no font and are built without arguments.
template <class T>
bool LeerHijoExp(TLectorQue& l, ListaQue<T>& lista) {
    return Anadir(lista).Leer(l);
}

}  // namespace

// ---- expressions

bool TExpComp::Leer(TLectorQue& l) {
    // Two runs of key lines follow the opening line: the first goes to the element's own Clave,
    // the second to the expression keys. The closing line is skipped last, so the parent's next
    // Token begins after this block. The && chain stops at the first step that fails.
    return l.SaltarLinea() && l.Claves([this](std::string_view k, std::string_view v) { return Clave(k, v); }) &&
           LeerExpresion(l) && l.SaltarLinea();
}

// For elements without keys of their own: every key is accepted and dropped.
bool TExpComp::Clave(std::string_view, std::string_view) { return true; }

// Kept apart from Leer because the CUOTA blocks of the questionnaire hold this part alone and call
// it directly.
bool TExpComp::LeerExpresion(TLectorQue& l) {
    return l.Claves([this](std::string_view clave, std::string_view valor) {
        // The code comes one line per key, so CODIGO adds to what is there while the other two
        // keys replace it. Each piece is ended with a carriage return: "A=1" and "B=2" give
        // "A=1\rB=2\r", the last line included.
        if (clave == "CODIGO") {
            Codigo.append(valor);
            Codigo += '\r';
        } else if (clave == "CONDICION") {
            Condicion.assign(valor);
        } else if (clave == "DESCRIPCION") {
            Descripcion.assign(valor);
        }
        return true;
    });
}

bool TOperaCond::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TOperaCond> kTextos[] = {{"ACTION", &TOperaCond::Accion},
                                                        {"PARAM", &TOperaCond::Parametro}};
    static constexpr CampoBooleano<TOperaCond> kBooleanos[] = {{"ANTES", &TOperaCond::Antes}};
    // With texts and booleans only, nothing here can fail to convert, so this returns true for any
    // key.
    return PonerOIgnorar(*this, {.textos = kTextos, .booleanos = kBooleanos}, clave, valor);
}

bool TControlQue::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TControlQue> kTextos[] = {{"ACCION", &TControlQue::Accion},
                                                         {"MENSAJE", &TControlQue::Mensaje}};
    return PonerOIgnorar(*this, {.textos = kTextos}, clave, valor);
}

bool TFiltroQue::Clave(std::string_view clave, std::string_view valor) {
    // A single key needs no table; others are ignored.
    if (clave == "NOMVAR") NomVar.assign(valor);
    return true;
}

bool TCodigoQue::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TCodigoQue> kTextos[] = {{"NOMCOD", &TCodigoQue::NomCod},
                                                        {"DEFCOD", &TCodigoQue::DefCod}};
    return PonerOIgnorar(*this, {.textos = kTextos}, clave, valor);
}

// These elements come from VALDEF blocks inside a variable; the variable's plain VALDEF key fills
// the same list without passing through here.
bool TValDefQue::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TValDefQue> kTextos[] = {{"VALDEF", &TValDefQue::ValDef}};
    static constexpr CampoBooleano<TValDefQue> kBooleanos[] = {{"SISTEMA", &TValDefQue::Sistema}};
    return PonerOIgnorar(*this, {.textos = kTextos, .booleanos = kBooleanos}, clave, valor);
}

bool TRefTabQue::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TRefTabQue> kTextos[] = {{"NOMCODREF", &TRefTabQue::NomCodRef},
                                                        {"DEFCODREF", &TRefTabQue::DefCodRef},
                                                        {"CONDSQLCODREF", &TRefTabQue::CondSqlCodRef}};
    static constexpr CampoBooleano<TRefTabQue> kBooleanos[] = {{"SISTEMA", &TRefTabQue::Sistema}};
    return PonerOIgnorar(*this, {.textos = kTextos, .booleanos = kBooleanos}, clave, valor);
}

// ---- visual elements

bool TVisualComp::Leer(TLectorQue& l) {
    // The order is fixed: visual part, own keys, children, then Completar. The font and position
    // are therefore known before any child is read, and a child can take its parent's font as a
    // model.
    if (!l.SaltarLinea() || !LeerParteVisual(l)) return false;
    if (TieneClavesPropias() &&
        !l.Claves([this](std::string_view k, std::string_view v) { return Clave(k, v); }))
        return false;
    // The closing brace is consumed in two ways: as a line to skip when there are no children, or
    // as the kTokCierra token that ends the loop below. Doing both would swallow a line belonging
    // to the parent.
    if (!TieneHijos()) return l.SaltarLinea() && Completar(l);
    // A token that Hijo does not know returns true and is passed over. The end of the file before
    // the closing brace makes the element fail.
    for (int t = l.Token(); t != kTokCierra; t = l.Token())
        if (t == kTokFinFichero || !Hijo(l, t)) return false;
    // Runs once the whole block has been read, so it may rely on every key whatever order they
    // came in.
    return Completar(l);
}

// The visual part is a nested block with two lines before its keys. After them come its
// conditional operations, up to its own closing token; the element's own keys start after that.
bool TVisualComp::LeerParteVisual(TLectorQue& l) {
    if (!l.SaltarLinea() || !l.SaltarLinea() ||
        !l.Claves([this](std::string_view k, std::string_view v) { return ClaveVisual(k, v); }))
        return false;
    for (int t = l.Token(); t != kTokCierra; t = l.Token()) {
        // Without this check a file cut short here would give the loop no closing token to stop
        // at.
        if (t == kTokFinFichero) return false;
        // Other tokens in the visual part are passed over; only a failed operation ends the
        // reading.
        if (t == kTokOpecond && !LeerHijoExp(l, Operaciones)) return false;
    }
    return true;
}

bool TVisualComp::ClaveVisual(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TVisualComp> kTextos[] = {{"NOMBRE", &TVisualComp::Nombre}};
    static constexpr CampoBooleano<TVisualComp> kBooleanos[] = {{"VISIBLE", &TVisualComp::Visible}};
    static constexpr CampoDecimal<TVisualComp> kDecimales[] = {{"POSX", &TVisualComp::PosX},
                                                              {"POSY", &TVisualComp::PosY},
                                                              {"LONGX", &TVisualComp::LongX},
                                                              {"LONGY", &TVisualComp::LongY}};
    // The font keys are tried first and their verdict is final, so a bad FONTSIZE fails here. Only
    // Desconocida goes on to the table of name, visibility, position and size.
    const Puesto fuente = ClaveFuente(Fuente, clave, valor);
    if (fuente != Puesto::Desconocida) return fuente == Puesto::Bien;
    return PonerOIgnorar(*this, {.textos = kTextos, .booleanos = kBooleanos, .decimales = kDecimales}, clave,
                         valor);
}

bool TVisualComp::Clave(std::string_view, std::string_view) { return true; }

// Elements that have children replace this; by default any token is accepted and nothing is read
// for it.
bool TVisualComp::Hijo(TLectorQue&, int) { return true; }

bool TTexto::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TTexto> kTextos[] = {{"TEXTO", &TTexto::Texto}, {"REFERENCIA", &TTexto::Referencia}};
    static constexpr CampoEntero<TTexto> kEnteros[] = {
        {"NUMTEX", &TTexto::NumTex}, {"NUMPRE", &TTexto::NumPre}, {"NUMPAG", &TTexto::NumPag}};
    return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros}, clave, valor);
}

bool TBoton::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TBoton> kTextos[] = {
        {"TEXTO", &TBoton::Texto}, {"VALOR", &TBoton::Valor}, {"VARIABLE", &TBoton::Variable}};
    static constexpr CampoEntero<TBoton> kEnteros[] = {
        {"NUMBOT", &TBoton::NumBot}, {"NUMPRE", &TBoton::NumPre}, {"NUMPAG", &TBoton::NumPag}};
    return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros}, clave, valor);
}

bool TImagen::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TImagen> kTextos[] = {
        {"FICHERO", &TImagen::Fichero}, {"VALOR", &TImagen::Valor}, {"VARIABLE", &TImagen::Variable}};
    static constexpr CampoEntero<TImagen> kEnteros[] = {{"NUMIMG", &TImagen::NumImg},
                                                       {"NUMPRE", &TImagen::NumPre},
                                                       {"NUMPAG", &TImagen::NumPag},
                                                       {"TIPO", &TImagen::TipoImagen}};
    static constexpr CampoBooleano<TImagen> kBooleanos[] = {
        {"EXTERNA", &TImagen::Externa}, {"AJUST", &TImagen::Ajustar}, {"TRANSP", &TImagen::Transparente}};
    // The picture is spread over several IMAGEN lines as hexadecimal text. The pieces are only
    // joined here; Completar decodes them in one go, when TIPO is also known.
    if (clave == "IMAGEN") {
        hex_.append(valor);
        return true;
    }
    // The size lives inside Imagen, where a pointer to a member of TImagen cannot reach, so both
    // keys are handled outside the tables.
    if (clave == "IMATAMX") return EnteroQue(valor, Imagen.Ancho);
    if (clave == "IMATAMY") return EnteroQue(valor, Imagen.Alto);
    return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros, .booleanos = kBooleanos}, clave, valor);
}

// The embedded picture, then the external file when there is one.
bool TImagen::Completar(TLectorQue& l) {
    if (!hex_.empty()) {
        std::vector<std::uint8_t> bytes;
        // Decoded and checked in a local vector, so Imagen.Bytes is replaced only by a picture
        // whose opening bytes agree with its type.
        if (!BytesHexQue(hex_, bytes) || !ImagenValida(bytes, TipoImagen))
            return l.Fallar(Traducir("Imagen incorrecta antes de la línea") + " " + numfmt::IntToStr(l.NumeroLinea()));
        Imagen.Bytes = std::move(bytes);
        // Swapping with a temporary releases the memory of the hexadecimal text, which clear()
        // would usually keep reserved.
        std::string().swap(hex_);
    }
    const std::string nombre = SinCarpeta(Fichero);
    // Without an external file the work is done and the embedded picture, if any, stands.
    if (!Externa || nombre.empty()) return true;
    const std::string ruta = l.Carpeta() + nombre;
    std::string contenido;
    // A file that is absent or cannot be read is no error: the embedded picture stays in place and
    // the reading goes on.
    if (!files::FileExists(ruta) || !files::ReadWholeFile(ruta, contenido)) return true;
    std::vector<std::uint8_t> bytes(contenido.begin(), contenido.end());
    // A file that was read but does not begin as its type requires does stop the reading, unlike a
    // missing one.
    if (!ImagenValida(bytes, TipoImagen)) return l.Fallar(Traducir("Imagen incorrecta en el fichero") + " " + ruta);
    // When both pictures are present the external one wins, since it overwrites the bytes set
    // above.
    Imagen.Bytes = std::move(bytes);
    return true;
}

bool TSonido::Clave(std::string_view clave, std::string_view valor) {
    // The number is the one key not shared with the videos; the rest go to ClaveMedio.
    if (clave == "NUMSON") return EnteroQue(valor, NumSon);
    return ClaveMedio(*this, clave, valor);
}

bool TSonido::Completar(TLectorQue& l) {
    // Done after all the keys, so the folder is put on once, to the last FICHERO read.
    PonerCarpeta(l, Fichero);
    return true;
}

bool TVideo::Clave(std::string_view clave, std::string_view valor) {
    if (clave == "NUMVID") return EnteroQue(valor, NumVid);
    if (clave == "WINDOW") {
        // Strict like the shared flags: "True" or "1" gives false.
        Ventana = BooleanoMayusculas(valor);
        return true;
    }
    return ClaveMedio(*this, clave, valor);
}

bool TVideo::Completar(TLectorQue& l) {
    PonerCarpeta(l, Fichero);
    return true;
}

bool TVariableQue::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TVariableQue> kTextos[] = {
        {"NOMVAR", &TVariableQue::NomVar},       {"TEXEXT", &TVariableQue::TexExt},
        {"VALINTRO", &TVariableQue::ValIntro},   {"VALORES", &TVariableQue::Valores},
        {"REFCODNOM", &TVariableQue::RefCodNom}, {"REFCODDEF", &TVariableQue::RefCodDef},
        {"VARCOD", &TVariableQue::VarCod}};
    static constexpr CampoEntero<TVariableQue> kEnteros[] = {
        {"TAMCAM", &TVariableQue::TamCam},   {"LON1", &TVariableQue::Lon1},       {"LON2", &TVariableQue::Lon2},
        {"MAX", &TVariableQue::Max},         {"MIN", &TVariableQue::Min},         {"METODO", &TVariableQue::Metodo},
        {"SUBMETODO", &TVariableQue::SubMetodo}, {"ORDEN", &TVariableQue::Orden}, {"NUMVARI", &TVariableQue::NumVari},
        {"NUMPRE", &TVariableQue::NumPre},   {"NUMPAG", &TVariableQue::NumPag},   {"CUOTAS", &TVariableQue::Cuotas},
        {"BATERIA", &TVariableQue::Bateria}};
    static constexpr CampoBooleano<TVariableQue> kBooleanos[] = {{"SENSON", &TVariableQue::SenSon},
                                                                {"AUTO", &TVariableQue::Auto},
                                                                {"NEED", &TVariableQue::Necesaria},
                                                                {"MARCAMPAG", &TVariableQue::CambioPagina}};
    if (clave == "TYPE") {
        // The kind is written in the file as a name; it is kept as a number in a single byte.
        Tipo = static_cast<std::uint8_t>(TipoCuestionarioDeNombre(std::string(valor)));
        return true;
    }
    // Each VALDEF key adds an entry with just its text. VALDEF blocks add to the same list from
    // Hijo, and since keys are read before children, the entries made here come first.
    if (clave == "VALDEF") {
        Anadir(ValoresDef).ValDef.assign(valor);
        return true;
    }
    return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros, .booleanos = kBooleanos}, clave, valor);
}

// Each kind of block goes to its own list, in file order. The child reads up to and including its
// closing line, so the next token belongs to the variable again.
bool TVariableQue::Hijo(TLectorQue& l, int token) {
    switch (token) {
        case kTokCode: return LeerHijoExp(l, Codigos);
        case kTokJump: return LeerHijoExp(l, Saltos);
        case kTokFilter: return LeerHijoExp(l, Filtros);
        case kTokControl: return LeerHijoExp(l, Controles);
        case kTokValdef: return LeerHijoExp(l, ValoresDef);
        case kTokReftab: return LeerHijoExp(l, RefTablas);
        default: return true;
    }
}

bool TPregunta::Clave(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TPregunta> kTextos[] = {{"NOMPRE", &TPregunta::NomPre}, {"FRASE", &TPregunta::Frase}};
    static constexpr CampoEntero<TPregunta> kEnteros[] = {{"NUMPRE", &TPregunta::NumPre},
                                                         {"NUMPRE2", &TPregunta::NumPre2},
                                                         {"NUMPAG", &TPregunta::NumPag},
                                                         {"COLOR", &TPregunta::Color}};
    static constexpr CampoBooleano<TPregunta> kBooleanos[] = {
        {"FRAME", &TPregunta::Marco}, {"VOZ", &TPregunta::Voz}, {"SONIDO", &TPregunta::Sonido}};
    // As with pictures, the sound comes in pieces of hexadecimal text that are joined here and
    // decoded in Completar.
    if (clave == "WAVE") {
        hex_.append(valor);
        return true;
    }
    return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros, .booleanos = kBooleanos}, clave, valor);
}

// A VAR reference is one key line, NOMVAR and the name, without braces.
bool TPregunta::Hijo(TLectorQue& l, int token) {
    switch (token) {
        case kTokVar: {
            std::string_view linea;
            if (!l.Linea(linea)) return false;
            // Only a line whose text before the first "=" is exactly NOMVAR names a variable:
            // "NOMVAR=EDAD" looks up "EDAD". Spaces before the "=" would make it another key.
            const std::size_t igual = linea.find('=');
            const bool nomvar = igual != std::string_view::npos && linea.substr(0, igual) == "NOMVAR";
            // Every reference adds an entry, null when the line is not a NOMVAR one, so positions
            // follow the file. Whoever walks Variables must allow for null.
            Variables.push_back(nomvar ? l.VariablePorNombre(linea.substr(igual + 1)) : nullptr);
            return true;
        }
        // The question's own font is the model for its children; Leer has already read it in the
        // visual part by now.
        case kTokText: return LeerHijo(l, Textos, &Fuente);
        case kTokButton: return LeerHijo(l, Botones, &Fuente);
        case kTokImage: return LeerHijo(l, Imagenes, &Fuente);
        case kTokSound: return LeerHijo(l, Sonidos, &Fuente);
        case kTokVideo: return LeerHijo(l, Videos, &Fuente);
        default: return true;
    }
}

// A question without sound leaves Onda as it was. Otherwise the joined text is decoded into it,
// and text that does not decode stops the reading with the line reached.
bool TPregunta::Completar(TLectorQue& l) {
    if (hex_.empty()) return true;
    if (!BytesHexQue(hex_, Onda))
        return l.Fallar(Traducir("Sonido incorrecto antes de la línea") + " " + numfmt::IntToStr(l.NumeroLinea()));
    std::string().swap(hex_);
    return true;
}

bool TPagina::Hijo(TLectorQue& l, int token) {
    // Any token other than QUEST is passed over with true. A QUEST adds a question built on the
    // questionnaire that the reader is filling, and its result decides whether the page goes on.
    return token != kTokQuest || Anadir(Preguntas, l.Cuestionario()).Leer(l);
}

// ---- the other blocks of the questionnaire section

bool TListPreg::Leer(TLectorQue& l) {
    static constexpr CampoTexto<TListPreg> kTextos[] = {{"NOMBRE", &TListPreg::Nombre}};
    static constexpr CampoEntero<TListPreg> kEnteros[] = {{"PREINI", &TListPreg::PreIni},
                                                         {"PREFIN", &TListPreg::PreFin},
                                                         {"METODO", &TListPreg::Metodo},
                                                         {"NUMPRE", &TListPreg::NumPre}};
    // No visual or expression part here: one opening line, the keys and one closing line. A bad
    // number in any of the four fields fails the block.
    return l.SaltarLinea() && l.Claves([this](std::string_view k, std::string_view v) {
        return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros}, k, v);
    }) && l.SaltarLinea();
}

bool TBateria::Leer(TLectorQue& l) {
    static constexpr CampoTexto<TBateria> kTextos[] = {{"TEXPRI", &TBateria::TexPri}};
    static constexpr CampoEntero<TBateria> kEnteros[] = {
        {"NUMBAT", &TBateria::NumBat}, {"NUMFIL", &TBateria::NumFil}, {"NUMCOL", &TBateria::NumCol},
        {"FORMAT", &TBateria::Formato}, {"FORIMP", &TBateria::ForImp}, {"SALIDA", &TBateria::Salida},
        {"DISTRI", &TBateria::Distri}};
    return l.SaltarLinea() && l.Claves([this](std::string_view k, std::string_view v) {
        // These three keys may repeat, and each line adds an entry in file order: three VARSEC
        // lines give three secondary variables. The remaining keys set one field each, where the
        // last line wins.
        if (k == "VARPRI") VarPri.emplace_back(v);
        else if (k == "VARSEC") VarSec.emplace_back(v);
        else if (k == "TEXSEC") TexSec.emplace_back(v);
        else return PonerOIgnorar(*this, {.textos = kTextos, .enteros = kEnteros}, k, v);
        return true;
    }) && l.SaltarLinea();
}

bool TListaCadenas::Leer(TLectorQue& l) {
    // NAME replaces the name, while each STRING adds one more string to the list; other keys are
    // ignored.
    return l.SaltarLinea() && l.Claves([this](std::string_view k, std::string_view v) {
        if (k == "NAME") Nombre.assign(v);
        else if (k == "STRING") Cadenas.emplace_back(v);
        return true;
    }) && l.SaltarLinea();
}

// Each REGISTER line is the next row: its tab-terminated pieces go to the columns.
bool TTablaBD::Leer(TLectorQue& l) {
    // Counts the REGISTER lines read so far, which is also the index of the row being filled.
    int filas = 0;
    std::int32_t n = 0;
    const bool leido = l.SaltarLinea() && l.Claves([&](std::string_view k, std::string_view v) {
        if (k == "NOMBRE") Nombre.assign(v);
        else if (k == "EXTERNA") Externa = BooleanoQue(v);
        else if (k == "FIXTAMX") return EnteroQue(v, FijoX);
        else if (k == "FIXTAMY") return EnteroQue(v, FijoY);
        else if (k == "TAMY") {
            if (!EnteroQue(v, n)) return false;
            SetTamY(n);
        } else if (k == "TAMX") {
            // The limit is tested before the table is resized: 65536 columns are accepted, 65537
            // fail the block.
            if (!EnteroQue(v, n) || n > kMaxColumnasTabla) return false;
            SetTamX(n);
        } else if (k == "REGISTER") {
            // TAMY may announce fewer rows than the file holds, so the table grows one row at a
            // time: with TAMY 2, the third REGISTER finds filas == 2 and makes it 3.
            if (filas == TamY()) SetTamY(filas + 1);
            int columna = 0;
            // A cell counts only when a tab closes it: "a\tb\t" fills columns 0 and 1, whereas in
            // "a\tb" the final "b" is not stored. Each turn cuts the cell and its tab from the
            // front, so the next search starts at the following cell.
            for (std::size_t tab = v.find('\t'); tab != std::string_view::npos; tab = v.find('\t')) {
                PonerCelda(columna++, filas, std::string(v.substr(0, tab)));
                v.remove_prefix(tab + 1);
            }
            ++filas;
        }
        return true;
    }) && l.SaltarLinea();
    if (!leido) return false;
    // A table that is not external keeps at most one row beyond those read: TAMY 10 with three
    // REGISTER lines is cut to 4, and FilasUsadas is 4. With TAMY 3 it stays at 3. An external one
    // keeps its 10 rows and has FilasUsadas at 4.
    if (!Externa && TamY() > filas + 1) SetTamY(filas + 1);
    FilasUsadas = Externa ? filas + 1 : TamY();
    return true;
}

// ---- the questionnaire

bool TEstudioQue::ClaveDefinicion(std::string_view clave, std::string_view valor) {
    // The font read here becomes the model for the variables that LeerTexto reads next. A bad font
    // number or COLOR stops the reading; an unknown key does not.
    const Puesto fuente = ClaveFuente(Fuente, clave, valor);
    if (fuente != Puesto::Desconocida) return fuente == Puesto::Bien;
    if (clave == "COLOR") return EnteroQue(valor, Color);
    if (clave == "VERSION") Version.assign(valor);
    return true;
}

// A value that does not convert leaves its field as it was.
void TEstudioQue::ClaveCuestionario(std::string_view clave, std::string_view valor) {
    static constexpr CampoTexto<TEstudioQue> kTextos[] = {{"NOMEST", &TEstudioQue::NomEst},
                                                         {"CODIG", &TEstudioQue::Codig},
                                                         {"CLAVE", &TEstudioQue::Clave},
                                                         {"VALDEF", &TEstudioQue::ValDef},
                                                         {"VALINTRO", &TEstudioQue::ValIntro}};
    static constexpr CampoEntero<TEstudioQue> kEnteros[] = {
        {"MODE", &TEstudioQue::Modo},     {"NUMPRE", &TEstudioQue::NumPre},     {"NUMTEX", &TEstudioQue::NumTex},
        {"NUMBUT", &TEstudioQue::NumBut}, {"NUMIMG", &TEstudioQue::NumImg},     {"NUMBAT", &TEstudioQue::NumBat},
        {"ID", &TEstudioQue::Id},         {"LONGX", &TEstudioQue::LongX},       {"LONGY", &TEstudioQue::LongY},
        {"INIPANFIJ", &TEstudioQue::IniPanFij}, {"FINPANFIJ", &TEstudioQue::FinPanFij}};
    static constexpr CampoBooleano<TEstudioQue> kBooleanos[] = {
        {"FIXSIZE", &TEstudioQue::TamFijo}, {"SOUND", &TEstudioQue::Sonido}, {"MARCOS", &TEstudioQue::Marcos},
        {"SEPPAG", &TEstudioQue::SepPag},   {"CUOTAS", &TEstudioQue::Cuotas}};
    static constexpr CampoDecimal<TEstudioQue> kDecimales[] = {{"MARGDER", &TEstudioQue::MargDer},
                                                              {"MARGIZQ", &TEstudioQue::MargIzq},
                                                              {"MARGSUP", &TEstudioQue::MargSup},
                                                              {"MARGINF", &TEstudioQue::MargInf}};
    // The kind is stored as 0, 1 or 2; any other word leaves the previous one.
    if (clave == "TYPE") {
        if (valor == "CAPI") Tipo = 0;
        if (valor == "ZELK") Tipo = 1;
        if (valor == "WAPI") Tipo = 2;
    } else if (clave == "DATE") {
        // Converted into a local first, so a date that cannot be read does not touch Fecha.
        double fecha = 0;
        if (TextoAFechaHora(valor, fecha)) Fecha = fecha;
    } else {
        // The result of Poner is dropped, so a bad number here does not stop the reading, as it
        // would in the blocks of the elements.
        Poner(*this, {.textos = kTextos, .enteros = kEnteros, .booleanos = kBooleanos, .decimales = kDecimales},
              clave, valor);
    }
}

// The kinds in their fixed order, each any number of times; the first
// block out of order ends the list.
bool TEstudioQue::LeerBloques(TLectorQue& l) {
    // One token is carried from loop to loop: the one that ends a loop is the first that the next
    // loop tests, so a kind that is absent is simply skipped. A PAGE after a TABLE matches no
    // later loop and ends the list.
    int t = l.Token();
    for (; t == kTokPage; t = l.Token()) {
        TPagina& pagina = Anadir(Paginas, *this);
        if (!pagina.Leer(l)) return false;
        // Added up page by page once each is read: pages of 4 and 6 questions add 10.
        TotalPreguntas += static_cast<std::int32_t>(pagina.Preguntas.size());
    }
    for (; t == kTokListpreg; t = l.Token())
        if (!Anadir(ListasPreg).Leer(l)) return false;
    for (; t == kTokTable; t = l.Token())
        if (!Anadir(Tablas).Leer(l)) return false;
    // These blocks have no keys of their own before the expression, so Leer, which expects that
    // part, does not fit; the opening and closing lines are skipped here instead.
    for (; t == kTokCuota; t = l.Token())
        if (!l.SaltarLinea() || !Anadir(ExpCuotas).LeerExpresion(l) || !l.SaltarLinea()) return false;
    for (; t == kTokControl; t = l.Token())
        if (!Anadir(Controles).Leer(l)) return false;
    for (; t == kTokBatery; t = l.Token())
        if (!Anadir(Baterias).Leer(l)) return false;
    for (; t == kTokListcad; t = l.Token())
        if (!Anadir(ListasCadenas).Leer(l)) return false;
    // Any other token ends the list well; reaching the end of the file means that the
    // questionnaire was never closed.
    return t != kTokFinFichero;
}

bool TEstudioQue::LeerTexto(TLectorQue& l, ListaQue<TVariableQue>& variables) {
    // If the reader has already failed, its first message is kept; otherwise the missing word and
    // the line number are reported.
    auto esperado = [&l](const char* palabra) {
        return l.Fallado() ? false
                           : l.Fallar(Traducir("Se esperaba") + " " + palabra + " " + Traducir("en la línea") + " " +
                                      numfmt::IntToStr(l.NumeroLinea()));
    };
    if (l.Token() != kTokStudi) return esperado("STUDI");
    if (!l.SaltarLinea()) return false;
    if (l.Token() != kTokDefine) return esperado("DEFINE");
    // FONTSTYLE only adds bits, so the style has to start from zero or those of an earlier content
    // would remain.
    Fuente.Estilo = 0;
    if (!l.SaltarLinea() ||
        !l.Claves([this](std::string_view k, std::string_view v) { return ClaveDefinicion(k, v); }))
        return false;
    int t = l.Token();
    // The variables go to the caller's list, each with the questionnaire's font as its model. They
    // are read before the pages, whose questions refer to them by name.
    for (; t == kTokVar; t = l.Token())
        if (!Anadir(variables, &Fuente).Leer(l)) return false;
    // The token that ended the variables closes the definition block and is used up here, so the
    // next one has to be QUESTIONS.
    if (t == kTokFinFichero) return false;
    if (l.Token() != kTokQuestions) return esperado("QUESTIONS");
    if (!l.SaltarLinea() || !l.Claves([this](std::string_view k, std::string_view v) {
            ClaveCuestionario(k, v);
            return true;
        }))
        return false;
    // Two lines follow, the first of them closing the questionnaire.
    if (!LeerBloques(l) || !l.SaltarLinea()) return false;
    // The second line is optional and its result is not looked at, so a file that ends right after
    // the closing line is still read in full.
    l.SaltarLineaSiHay();
    // Cleared only when everything has been read; any earlier failure returns with the mark as it
    // was.
    Modificado = false;
    return true;
}
