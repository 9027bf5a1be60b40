// Reading version-1 study files: the separators found in the data, the
// options taken from the settings, and the rules compiled once every variable
// exists. Every read is tested: a file cut short fails the load.
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/CompExpAri.h"
#include "model/Bases.h"
#include "model/CodigoVir.h"
#include "model/Misc.h"
#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/AbrirEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroAntiguo.h"
#include "study/FicheroEstudio.h"
#include "study/InterfazClaves.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// Loads a version-1 file into a study in one forward pass. CargarFormatoAntiguo checks the magic
// and resets the options, then LectorAntiguo creates the variables with their rules as plain text,
// holds back the base lines and stores the data records. Codes and data values gradually reveal
// the file's decimal sign and list separator, kept in one shared TSeparadoresLectura. Rules are
// compiled and bases added only after the last record, when that state is final. A failure on the
// way empties the study and reports the byte where reading stopped.
constexpr const char* kPonderacion = "PONDERACIÓN";
constexpr std::uint8_t kAlmacenadoMetrica = 3;
constexpr std::uint8_t kAlmacenadoOrdinal = 4;
constexpr std::uint8_t kAlmacenadoExpresion = 8;
// Smallest variable records: three empty texts, the type, five int32 and two
// flags; the 1.5 fields add an int32 count, an empty text and an int32.
constexpr std::size_t kMinVariable10 = 26;
// An empty 1.0 record takes 3 + 1 + 20 + 2 = 26 bytes, and the 1.5 fields add 4 + 1 + 4, which
// makes 35. A new field in the format must be added to these sums.
constexpr std::size_t kMinVariable15 = 35;

char SeparadorListaSistema() { return TMisc::SeparadorLista()[0]; }

// "edad-2.b" becomes "edad_2_b". Variable names and the targets of rules both pass through here,
// so a rule still finds its variable after the change.
std::string ConGuionesBajos(std::string nombre) {
    for (char& c : nombre)
        if (c == '-' || c == '.') c = '_';
    return nombre;
}

// A pair line split at its first NUL; without one, all of it is the first part.
std::pair<std::string, std::string> Partir(const std::string& linea) {
    // Only the first NUL divides; a later one would stay in the second part. This is the reverse
    // of Par in the writer.
    const std::size_t nul = linea.find('\0');
    if (nul == std::string::npos) return {linea, {}};
    return {linea.substr(0, nul), linea.substr(nul + 1)};
}

// Whether the running mode accepts the magic, and whether it has the 1.5 fields.
std::optional<bool> VersionAceptada(const std::string& magic) {
    // The result has three states: no value refuses the file, false means 1.0 and true means the
    // 1.5 fields. Callers must test for a value before they read it.
    if (CurrentWorkspace().ModoPrograma == 1) {
        if (magic == kMagicAntiguoKcx) return true;
        return std::nullopt;
    }
    if (magic == kMagicAntiguoQtv10) return false;
    if (magic == kMagicAntiguoQtv15) return true;
    return std::nullopt;
}

class ProgresoAntiguo {
public:
    ProgresoAntiguo(bool activo, int total) : activo_(activo) {
        if (activo_) TformBarPro::Iniciar("Cargando estudio", total);
    }
    // Closes the bar on every way out of Leer, including early returns and exceptions.
    ~ProgresoAntiguo() { Terminar(); }
    // A copy would close the same bar a second time.
    ProgresoAntiguo(const ProgresoAntiguo&) = delete;
    ProgresoAntiguo& operator=(const ProgresoAntiguo&) = delete;
    void Paso() const {
        if (activo_) TformBarPro::Avanzar();
    }
    void Terminar() {
        if (activo_) TformBarPro::Terminar();
        // Cleared so that a later call, such as the destructor's, does nothing.
        activo_ = false;
    }

private:
    bool activo_;
};

// One read of a version-1 file into a study; the rules are added as texts and
// compiled at the end.
class LectorAntiguo {
public:
    // decimal_ is copied here, so the study's options must be set before the reader is built.
    LectorAntiguo(TEstudi& e, ByteReader& r, bool con15)
        : e_(e), r_(r), con15_(con15), normalizador_(&e, &e), decimal_(e.Opciones.SepDecimal) {}

    bool Leer(bool conProgreso) {
        std::int32_t variables = 0;
        std::int32_t registros = 0;
        std::int32_t bases = 0;
        // The second argument of ReadCount is the least size of one item: a record has at least
        // its length word of 2 bytes, a base its length byte.
        if (!r_.ReadShortText(e_.Descripcion) || !r_.ReadCount(variables, con15_ ? kMinVariable15 : kMinVariable10) ||
            !r_.ReadCount(registros, 2) || !r_.ReadCount(bases, 1))
            return false;
        ProgresoAntiguo progreso(conProgreso, variables + registros + bases);
        ActivarEstudio(&e_);
        for (std::int32_t i = 0; i < variables; ++i) {
            if (!LeerVariable()) return false;
            progreso.Paso();
        }
        // The base lines come before the data in the file, but the separators may be found only in
        // the data, so the lines are kept as raw texts until then.
        std::vector<std::string> lineasBases(static_cast<std::size_t>(bases));
        for (std::string& linea : lineasBases)
            if (!r_.ReadShortText(linea)) return false;
        for (std::int32_t i = 0; i < registros; ++i) {
            if (!LeerRegistro()) return false;
            progreso.Paso();
        }
        // Must follow the records: Condicion uses the separators found so far, and a rule compiled
        // earlier could keep the file's signs.
        CompilarReglas();
        AnadirBases(lineasBases);
        return true;
    }

    // The names that the formula language could not read, as they were changed.
    const std::vector<NombreCambiado>& Cambiados() const { return cambiados_; }
    // Where reading stopped.
    std::size_t OffsetFallo() const {
        // A position noted in falloDatos_ is more exact than the reader's and goes first. The
        // plain offset serves when reading ended without a reader failure, for example by an
        // exception.
        if (falloDatos_) return *falloDatos_;
        return r_.Failed() ? r_.FailOffset() : r_.Offset();
    }

private:
    // Field a to c: the variable exists from here on.
    bool CrearVariable(int& indice, std::uint8_t& almacenado) {
        std::string leido;
        std::string etiqueta;
        if (!r_.ReadShortText(leido) || !r_.ReadU8(almacenado) || !r_.ReadShortText(etiqueta)) return false;
        const std::string nombre = ConGuionesBajos(leido);
        // CrearVariableLeida appends to cambiados_ when it alters a name, so comparing sizes shows
        // whether this one was altered.
        const std::size_t antes = cambiados_.size();
        indice = CrearVariableLeida(e_, nombre, TipoVarDeFichero(almacenado), cambiados_);
        // A type whose class does not exist cannot be read.
        if (indice < 0) return r_.Fail();
        const bool legible = cambiados_.size() == antes;
        // Handles a name that was not reported as altered but is not what the study holds. For
        // "edad" nothing happens if the study has "EDAD"; otherwise the name set is "#edad".
        if (legible && e_.NombreVariable(indice) != cp1252::Upper(nombre)) e_.FijarNombreVariable(indice, "#" + nombre);
        e_.Variable(indice)->SetTexto(etiqueta);
        // The name must match exactly, accent and capitals included, and the type byte must be 3.
        // If several variables matched, the last one would be the weighting.
        if (nombre == kPonderacion && almacenado == kAlmacenadoMetrica) {
            e_.Opciones.Pon = true;
            e_.Opciones.VarPon = indice;
        }
        return true;
    }

    // Fields d to h.
    bool LeerPropiedades(TVariable& v, std::uint8_t almacenado) {
        std::int32_t lon1 = 0;
        std::int32_t lon2 = 0;
        std::string defecto;
        bool sonido = false;
        bool pagina = false;
        if (!r_.ReadI32(lon1)) return false;
        // Taken before the read, because a bad value is noticed only after the reader has moved
        // past it.
        const std::size_t enLon2 = r_.Offset();
        if (!r_.ReadI32(lon2)) return false;
        // A count of decimals the variable does not allow is damage, found where LON2 begins.
        if (!v.SetDecimales(lon2)) {
            falloDatos_ = enLon2;
            return r_.Fail();
        }
        if (!r_.ReadShortText(defecto) || !r_.ReadBool(sonido) || !r_.ReadBool(pagina)) return false;
        v.Longitud = lon1;
        // Only type 8 holds a formula here, so only its text is normalised; other defaults are
        // kept literally.
        v.SetTexto2(almacenado == kAlmacenadoExpresion ? normalizador_.NormalizarTexto(defecto) : defecto);
        v.SenalSonora = sonido;
        v.CambioPagina = pagina;
        return true;
    }

    // An int32 count and that many short texts, each handed to anadir, which
    // answers false to refuse it.
    template <class Anadir>
    bool LeerLista(Anadir&& anadir) {
        std::int32_t n = 0;
        // Each text takes at least its length byte, hence the least size of 1.
        if (!r_.ReadCount(n, 1)) return false;
        for (std::int32_t i = 0; i < n; ++i) {
            std::string linea;
            if (!r_.ReadShortText(linea)) return false;
            if (!anadir(linea)) return r_.Fail();
        }
        return true;
    }

    bool LeerReglas(int indice, std::uint8_t almacenado) {
        const bool reglas =
            LeerLista([&](const std::string& l) {
                const auto [destino, condicion] = Partir(l);
                return e_.AnadirSalto(indice, destino, condicion, false, "");
            }) &&
            LeerLista([&](const std::string& l) { return e_.AnadirControl(indice, l, false, "", 0); }) &&
            LeerLista([&](const std::string& l) {
                auto [etiqueta, definicion] = Partir(l);
                // Code definitions of types 3 and 4 are numeric and are read before any data, so
                // the decimal sign may already be found here.
                if (almacenado == kAlmacenadoMetrica || almacenado == kAlmacenadoOrdinal)
                    AjustarDecimalLeido(separadores_, decimal_, definicion);
                return e_.Variable(indice)->AnadirCodigo(etiqueta, definicion) != 0;
            });
        // Returns false after a failure, and true for a 1.0 file, which has no filter list to
        // read.
        if (!reglas || !con15_) return reglas;
        return LeerLista([&](const std::string& l) {
            const auto [origen, condicion] = Partir(l);
            return e_.AnadirFiltro(indice, origen, condicion, false, "");
        });
    }

    bool LeerVariable() {
        int indice = -1;
        std::uint8_t almacenado = 0;
        if (!CrearVariable(indice, almacenado)) return false;
        TVariable& v = *e_.Variable(indice);
        if (!LeerPropiedades(v, almacenado) || !LeerReglas(indice, almacenado)) return false;
        // A 1.0 record ends here; reading on would consume the start of the next variable.
        if (!con15_) return true;
        std::string validos;
        std::int32_t tamano = 0;
        if (!r_.ReadShortText(validos) || !r_.ReadI32(tamano)) return false;
        v.SetValoresValidos(validos);
        v.TamCampoGrabacion = tamano;
        return true;
    }

    // A word L, L bytes of values in study order; values past the last
    // variable are ignored.
    bool LeerRegistro() {
        std::uint16_t largo = 0;
        std::string bytes;
        if (!r_.ReadU16(largo)) return false;
        const std::size_t inicio = r_.Offset();
        if (!r_.ReadBytes(largo, bytes)) return false;
        // A reader of its own confines the values to this record: a text whose length runs past L
        // fails instead of taking bytes of the next record. The start offset is passed so that
        // failures are given as positions in the file.
        ByteReader valores(bytes, inicio);
        const int fila = e_.AnadirRegistro(true);
        // A record may hold fewer values than there are variables; the rest are simply not
        // written. With L = 0 the record is added and gets no values.
        for (int v = 0; v < e_.NumVariables() && !valores.AtEnd(); ++v) {
            std::string valor;
            if (!valores.ReadShortText(valor)) {
                // The outer reader has not failed, as it read the whole block, so the position
                // must be noted here.
                falloDatos_ = valores.FailOffset();
                return false;
            }
            // When no row could be added, the values are still read, so damage in them is still
            // found.
            if (fila >= 0) EscribirLeido(fila, v, valor);
        }
        return true;
    }

    // Type 2 is treated as a list of answers, types 3 and 4 as numbers. Other types are stored
    // unchanged and teach nothing about the separators.
    void EscribirLeido(int fila, int variable, std::string& valor) {
        const int tipo = e_.Variable(variable)->TipoDato();
        if (tipo == 2) AjustarListaLeida(separadores_, valor);
        if (tipo == 3 || tipo == 4) AjustarDecimalLeido(separadores_, decimal_, valor);
        e_.EscribirValor(fila, variable, valor);
    }

    std::string Condicion(std::string texto) const {
        AjustarFormulaLeida(separadores_, decimal_, texto);
        // The separators must be the study's before the text is normalised, since the normaliser
        // works with the study.
        return CondicionDeUsuario(normalizador_.NormalizarTexto(texto));
    }

    // The texts are kept whether or not they compile.
    void CompilarLista(TSaltoList& reglas) const {
        for (int i = 0; i < reglas.Count(); ++i) {
            TSalto& s = reglas.Salto(i);
            const std::string condicion = Condicion(s.Condicion());
            // The target gets the same change as the variable names, otherwise a rule to "P-1"
            // would not find "P_1". A "?" is left as it is.
            s.SetTextos(ConGuionesBajos(s.Destino()), condicion);
            s.Compilar(condicion, CompilarCondicion(condicion));
        }
    }

    void CompilarReglas() const {
        for (int v = 0; v < e_.NumVariables(); ++v) {
            auto* f = dynamic_cast<TVariableFisica*>(e_.Variable(v));
            // Only this class has rules, filters and controls.
            if (!f) continue;
            CompilarLista(f->Saltos);
            CompilarLista(f->Filtros);
            for (int i = 0; i < f->Controles.Count(); ++i) {
                TControl& c = f->Controles.Control(i);
                const std::string condicion = Condicion(c.Condicion());
                c.SetTextoCondicion(condicion);
                c.Compilar(condicion, CompilarCondicion(condicion));
            }
        }
    }

    // A base that cannot be added stops the bases.
    void AnadirBases(const std::vector<std::string>& lineas) const {
        for (const std::string& linea : lineas) {
            std::string ajustada = linea;
            // The signs are changed in the whole line, before it is split into name and
            // definition.
            AjustarFormulaLeida(separadores_, decimal_, ajustada);
            const auto [nombre, texto] = Partir(ajustada);
            const std::string definicion = CondicionDeUsuario(normalizador_.NormalizarTexto(texto));
            // Bases already added stay, and the load still succeeds.
            if (!e_.AnadirOCambiarBase(nombre, definicion, false)) return;
            e_.BasePorIndice(e_.IndiceBase(nombre)).ProbarDefinicion(definicion);
        }
    }

    TEstudi& e_;
    ByteReader& r_;
    bool con15_;
    TCompExpAri normalizador_;
    char decimal_;
    // Carried through the whole read: what one value reveals applies to those after it.
    TSeparadoresLectura separadores_;
    // Set when the data is at fault at a place that r_ itself would not give.
    std::optional<std::size_t> falloDatos_;
    std::vector<NombreCambiado> cambiados_;
};

// Every later read adds to the study, which a failure empties. Where the
// read stopped goes to *byteFallo when given, else to the user.
bool LeerContenido(TEstudi& e, const std::string& nombre, ByteReader& r, bool con15, bool conProgreso,
                   std::size_t* byteFallo) {
    // Declared outside the try so that it can still be asked for the offset after an exception.
    LectorAntiguo lector(e, r, con15);
    bool ok = false;
    try {
        ok = lector.Leer(conProgreso);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) {
        AvisarNombresCambiados(lector.Cambiados());
        return true;
    }
    e.Cerrar();
    // The weighting may have been set by a variable that Cerrar has just removed, so its index
    // must not remain.
    e.Opciones.Pon = false;
    e.Opciones.VarPon = -1;
    e.Modificado = false;
    if (byteFallo)
        *byteFallo = lector.OffsetFallo();
    else
        AvisarLecturaDetenida(nombre, lector.OffsetFallo());
    return false;
}

// The first character of the text that is not a decimal digit, 0 when none.
char PrimerNoDigito(std::string_view texto) {
    for (char c : texto)
        if (c < '0' || c > '9') return c;
    return 0;
}

// The options a version-1 file never held, copied from options fresh from the settings.
void CopiarDeConfiguracion(const TPropietats& p, TPropietats& o) {
    // Pointers to members, one table for each value type. An option named in a table is copied by
    // the loops below; one left out keeps the study's value.
    static constexpr bool TPropietats::*kLogicos[] = {
        &TPropietats::GuardarAuto,     &TPropietats::EliNomVar,         &TPropietats::EliTexExt,
        &TPropietats::EliColSenseInf,  &TPropietats::EliFilSenseInf,    &TPropietats::EliColSenseInfEsp,
        &TPropietats::EliFilSenseInfEsp, &TPropietats::EliColTot,       &TPropietats::EliFilTot,
        &TPropietats::EliInfBas,       &TPropietats::EliTotsNoPon,      &TPropietats::BCNsForaBas,
        &TPropietats::BCNcForaBas,     &TPropietats::BCGuioForaBas,     &TPropietats::BCNoDefForaBas,
        &TPropietats::MosColNs,        &TPropietats::MosFilNs,          &TPropietats::MosColNc,
        &TPropietats::MosFilNc,        &TPropietats::MosColFilt,        &TPropietats::MosFilFilt,
        &TPropietats::MosColNoDef,     &TPropietats::MosFilNoDef,       &TPropietats::EstBasMit,
        &TPropietats::EstBasDes,       &TPropietats::EstBasBas,         &TPropietats::MulMitMen,
        &TPropietats::MulBasMen,       &TPropietats::MulPerBR,          &TPropietats::VarNoCodFre,
        &TPropietats::VarNoCodEst,     &TPropietats::VarNoCod,          &TPropietats::LinHor,
        &TPropietats::LinVer,          &TPropietats::LinHorGrp,         &TPropietats::LinVerGrp,
        &TPropietats::EliSimPercen,    &TPropietats::EliCelZero};
    static constexpr std::int32_t TPropietats::*kEnteros[] = {
        &TPropietats::GuardarMin, &TPropietats::DecEst,        &TPropietats::DecPer,
        &TPropietats::ColsTrunc,  &TPropietats::ColorFon,      &TPropietats::PaperOr,
        &TPropietats::FontTam,    &TPropietats::PriPag,        &TPropietats::ColorFondoCap,
        &TPropietats::ColorFondoDades, &TPropietats::PerMinCol, &TPropietats::PerMinFil};
    static constexpr std::uint8_t TPropietats::*kBytes[] = {&TPropietats::DlgCodNoDef, &TPropietats::AliText,
                                                            &TPropietats::DesTaules, &TPropietats::CapAli,
                                                            &TPropietats::PeuAli};
    static constexpr std::string TPropietats::*kTextos[] = {&TPropietats::IntGra,   &TPropietats::FitxerDesTaules,
                                                            &TPropietats::PaperTam, &TPropietats::FontNom,
                                                            &TPropietats::CapTex,   &TPropietats::PeuTex};
    static constexpr float TPropietats::*kMargenes[] = {&TPropietats::MarSup, &TPropietats::MarInf,
                                                        &TPropietats::MarEsq, &TPropietats::MarDre};
    for (auto campo : kLogicos) o.*campo = p.*campo;
    for (auto campo : kEnteros) o.*campo = p.*campo;
    for (auto campo : kBytes) o.*campo = p.*campo;
    for (auto campo : kTextos) o.*campo = p.*campo;
    for (auto campo : kMargenes) o.*campo = p.*campo;
    o.ColorSer = p.ColorSer;
}

bool EnteroLegible(const std::string& seccion, const std::string& clave) {
    std::int32_t valor = 0;
    // The number itself is dropped; only whether the setting can be read as one matters.
    return TextoAEntero(LeerIniCadena(seccion, clave), valor);
}

// Where an unreadable setting gives a study of a version-1 file another value.
void FallosDeConfiguracion(TPropietats& o) {
    // Must run after CopiarDeConfiguracion, which would overwrite these values.
    if (!EnteroLegible("Generals", "DecEst")) o.DecEst = -1;
    if (!EnteroLegible("Generals", "DecPer")) o.DecPer = -1;
    if (!EnteroLegible("Visualitzacio", "PerMinCol")) o.PerMinCol = 0;
    if (!EnteroLegible("Visualitzacio", "PerMinFil")) o.PerMinFil = 0;
}

}  // namespace

void DetectarSeparadorLista(TSeparadoresLectura& s, const std::string& texto) {
    // One character cannot hold two answers and a separator. The length is taken in characters,
    // not bytes.
    if (cp1252::Length(texto) < 2) return;
    const char c = PrimerNoDigito(texto);
    // A text such as "12" shows no separator, so the search stays open for the next value.
    if (c == 0) return;
    s.listaFichero = c;
    s.listaPendiente = false;
    // With ',' as the system's separator, "1;3" sets ';' as the file's and turns conversion on.
    s.convertirLista = c != SeparadorListaSistema();
}

bool ConvertirSeparadorLista(const TSeparadoresLectura& s, std::string& texto) {
    if (s.listaFichero == 0 || cp1252::Length(texto) < 2 || texto.find(s.listaFichero) == std::string::npos)
        return false;
    const char sistema = SeparadorListaSistema();
    for (char& c : texto)
        if (c == s.listaFichero) c = sistema;
    return true;
}

void AjustarDecimalLeido(TSeparadoresLectura& s, char decimalEstudio, std::string& texto) {
    // While the sign is pending, earlier values had neither '.' nor ',', so none of them was
    // stored with a sign still to convert.
    if (s.decimalPendiente) {
        if (texto.find('.') != std::string::npos)
            s.decimalFichero = '.';
        else if (texto.find(',') != std::string::npos)
            s.decimalFichero = ',';
        if (s.decimalFichero != 0) {
            s.decimalPendiente = false;
            // A first value "1.5" in a study that uses ',' sets '.' as the file's sign and turns
            // conversion on, for this value as well.
            s.convertirDecimal = s.decimalFichero != decimalEstudio;
        }
    }
    if (s.convertirDecimal) AjustarSeparadorDecimal(texto, s.decimalFichero, decimalEstudio);
}

void AjustarListaLeida(TSeparadoresLectura& s, std::string& texto) {
    if (s.listaPendiente) {
        // A value that already holds the system's separator settles the question: the file uses
        // the same one and nothing is converted.
        if (texto.find(SeparadorListaSistema()) != std::string::npos) {
            s.listaPendiente = false;
            s.convertirLista = false;
        } else {
            DetectarSeparadorLista(s, texto);
        }
    }
    if (s.convertirLista) ConvertirSeparadorLista(s, texto);
}

void AjustarFormulaLeida(const TSeparadoresLectura& s, char decimalEstudio, std::string& texto) {
    // Decimals go first. With ',' and ';' in the file against '.' and ',' here, "1,5;2" becomes
    // "1.5;2" and then "1.5,2". In the other order, the new list commas could be taken for decimal
    // signs.
    if (s.convertirDecimal) AjustarSeparadorDecimal(texto, s.decimalFichero, decimalEstudio);
    if (s.convertirLista) ConvertirSeparadorLista(s, texto);
}

bool CargarFormatoAntiguo(TEstudi& e, const std::string& nombre, bool conProgreso, std::size_t* byteFallo) {
    std::string bytes;
    if (!files::ReadWholeFile(nombre, bytes)) return false;
    e.NombreFichero = nombre;
    ByteReader r(bytes);
    std::string magic;
    if (!r.ReadShortText(magic)) return false;
    const std::optional<bool> con15 = VersionAceptada(magic);
    // Tests whether there is a value, not what it is: a "QTV1.0" file holds false and goes on.
    if (!con15) return false;
    // Must come before LeerContenido, whose reader copies the decimal sign and may then set the
    // weighting that is cleared here.
    OpcionesPorDefecto(e);
    e.Opciones.FormatoFichero = static_cast<std::uint8_t>(*con15 ? kFormatoAntiguo15 : kFormatoAntiguo10);
    if (!LeerContenido(e, nombre, r, *con15, conProgreso, byteFallo)) return false;
    // Weighting is on exactly when a weighting variable is known; index 0 is a valid one.
    e.Opciones.Pon = e.Opciones.VarPon >= 0;
    e.Seleccionar("", "");
    // Cleared last, so that nothing done while loading leaves the study marked as changed.
    e.Modificado = false;
    return true;
}

void OpcionesPorDefecto(TEstudi& e) {
    e.GruposCalculoUni = false;
    e.GruposCalculoCom = false;
    e.CondicionSeleccion.clear();
    e.DescripcionSeleccion.clear();
    e.DeseleccionarTodos();
    e.FijarRegistroActual(0);
    e.Modificado = false;
    TPropietats& o = e.Opciones;
    // A newly built TPropietats supplies the settings; the study's options missing from the copy
    // are set below or keep their values.
    CopiarDeConfiguracion(TPropietats(), o);
    FallosDeConfiguracion(o);
    o.SepDecimal = TMisc::SeparadorDecimal()[0];
    o.Pon = false;
    // -1 stands for no weighting variable, which the test after loading depends on.
    o.VarPon = -1;
    o.ColorFont = 0;
    o.CabTab.clear();
    o.AliCabTab = 0;
    o.ReservadoCabTab = 1;
    o.PieTab.clear();
    o.AliPieTab = 0;
    o.ReservadoPieTab = 1;
    o.ReservadoPie = {0, 0};
}
