// Writing version-1 study files. Every text of the file is built and measured
// before the file is created, so a study the format cannot hold is refused
// whole instead of being written with wrapped lengths.
#include "study/FicheroAntiguo.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

#include "formula/CompExpAri.h"
#include "model/Saltos.h"
#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/Workspace.h"

namespace {

// Turns a study into version-1 bytes in two passes. ImagenAntigua first flattens the description,
// variables and bases into lists of fields, and Comprobar measures those texts and the data values
// against the format's limits. Only then does EscribirFichero send the same fields through a
// ByteWriter to the file, which is committed last. The data values are not kept in the image: they
// are read from the study once to measure and again to write, so the study must not change in
// between. The order of the calls that build a record is the file order, and LectorAntiguo reads
// in that same order.
constexpr const char* kTituloGuardar = "Guardar estudio";
constexpr int kTipoVirtual = 14;
constexpr int kTipoSinonimoAntiguo = 12;

std::string Numero(std::size_t n) { return numfmt::FloatToStr(static_cast<double>(n)); }

// The length byte counts encoded bytes, so a text is measured after encoding; the string in memory
// may have another size.
std::size_t BytesAntiguos(const std::string& texto) { return cp1252::Encode(texto).size(); }

// The NUL is built as a one-character string because adding the literal "\0" would append nothing.
// Both parts share one length byte: a label of 100 bytes leaves 255 - 100 - 1 = 154 for the
// definition.
std::string Par(const std::string& primero, const std::string& segundo) {
    return primero + std::string(1, '\0') + segundo;
}

// One field of a version-1 record: a short text (named for messages), a byte
// or an int32.
struct CampoAntiguo {
    // Tells which member counts: texto for kTexto, numero for the other two. nombre is filled for
    // texts alone, since only they can be too long.
    enum Clase { kTexto, kByte, kEntero } clase;
    std::string texto;
    std::int32_t numero = 0;
    std::string nombre;
};

// The fields of one record in file order, built once for checking and writing.
class RegistroAntiguo {
public:
    void Texto(std::string texto, std::string nombre) {
        campos_.push_back({CampoAntiguo::kTexto, std::move(texto), 0, std::move(nombre)});
    }
    void Byte(std::uint8_t b) { campos_.push_back({CampoAntiguo::kByte, {}, b, {}}); }
    void Entero(std::int32_t n) { campos_.push_back({CampoAntiguo::kEntero, {}, n, {}}); }
    // An int32 count, then the texts, named "nombre 1", "nombre 2" ...
    void Lista(const std::vector<std::string>& textos, const std::string& nombre) {
        // The count is written even for an empty list, as an int32 0, so the fields after it stay
        // where the reader expects them.
        Entero(static_cast<std::int32_t>(textos.size()));
        for (std::size_t i = 0; i < textos.size(); ++i) Texto(textos[i], nombre + " " + Numero(i + 1));
    }
    // The first text too long for its length byte; null when all fit.
    const CampoAntiguo* Excedido() const {
        // The pointer returned points into campos_, so it holds only while the record lives and
        // gets no more fields.
        for (const CampoAntiguo& c : campos_)
            if (c.clase == CampoAntiguo::kTexto && BytesAntiguos(c.texto) > kMaxTextoAntiguo) return &c;
        return nullptr;
    }
    // True when some text lost characters to "?".
    bool Escribir(ByteWriter& w) const {
        // The writer's count of lost characters runs on over the whole file; the difference across
        // this loop is what this record lost.
        const std::size_t antes = w.LostCharacters();
        for (const CampoAntiguo& c : campos_) {
            if (c.clase == CampoAntiguo::kTexto)
                w.WriteShortText(c.texto);
            else if (c.clase == CampoAntiguo::kByte)
                w.WriteU8(static_cast<std::uint8_t>(c.numero));
            else
                w.WriteI32(c.numero);
        }
        return w.LostCharacters() > antes;
    }

private:
    std::vector<CampoAntiguo> campos_;
};

// The quoted form of stored formulas: names and literal tokens in quotes.
class Comillas {
public:
    explicit Comillas(TEstudi& e) : compilador_(&e, &e) {
        compilador_.SetTablaPalabras(kTablaInterna);
        compilador_.SetSeparadorDecimal(e.Opciones.SepDecimal);
    }
    std::string operator()(const std::string& condicion) const {
        // CondicionAlmacenada runs first and the quotes go on its result. The reader undoes this
        // in mirrored order: NormalizarTexto, then CondicionDeUsuario.
        return compilador_.TextoConComillas(CondicionAlmacenada(condicion));
    }

private:
    TCompExpAri compilador_;
};

struct Formato {
    std::string magic;
    bool con15;
};

// In mode 1 the version is ignored: asking for 0 still gives "KCX1.0" with the 1.5 fields, and the
// study then gets format byte 3.
Formato FormatoEscrito(int version) {
    if (CurrentWorkspace().ModoPrograma == 1) return {kMagicAntiguoKcx, true};
    return version == 0 ? Formato{kMagicAntiguoQtv10, false} : Formato{kMagicAntiguoQtv15, true};
}

// In a 1.0 file a target "?" names the next variable (none after the last).
std::string DestinoEscrito(const TEstudi& e, int indice, const std::string& destino, bool con15) {
    // For the variable at index 2, a "?" in a 1.0 file is written as the name of the variable at
    // index 3; a 1.5 file keeps the "?".
    if (con15 || destino != "?") return destino;
    return e.NombreVariable(indice + 1);
}

std::vector<std::string> LineasReglas(const TEstudi& e, int indice, const TSaltoList& reglas, bool con15,
                                      const Comillas& comillas) {
    std::vector<std::string> lineas;
    for (int i = 0; i < reglas.Count(); ++i) {
        const TSalto& s = reglas.Salto(i);
        lineas.push_back(Par(DestinoEscrito(e, indice, s.Destino(), con15), comillas(s.Condicion())));
    }
    return lineas;
}

std::vector<std::string> LineasCodigos(const TVariable& v, const Comillas& comillas) {
    std::vector<std::string> lineas;
    for (int i = 0; i < v.NumCodigos(); ++i) {
        const std::string definicion = v.DefinicionCodigo(i);
        // Only definitions of visual type 14 go through the quoting; the others are written as
        // they stand.
        lineas.push_back(Par(v.EtiquetaCodigo(i), v.TipoVisual() == kTipoVirtual ? comillas(definicion) : definicion));
    }
    return lineas;
}

// Fields a to n of one variable.
RegistroAntiguo RegistroVariable(const TEstudi& e, int indice, bool con15, const Comillas& comillas) {
    const TVariable& v = *e.Variable(indice);
    // Null for a variable of another class. Its rule, control and filter lists are then written
    // empty, so every record keeps the same layout.
    const auto* f = dynamic_cast<const TVariableFisica*>(&v);
    const TSaltoList vacia(0);
    RegistroAntiguo r;
    r.Texto(v.Nombre(), "NOMBRE");
    r.Byte(TipoVarAFichero(static_cast<std::uint8_t>(v.TipoVisual())));
    r.Texto(v.Texto(), "TEXEXT");
    r.Entero(v.Longitud);
    // On loading, a number of decimals that SetDecimales refuses fails the whole file.
    r.Entero(v.Decimales());
    r.Texto(v.Expresion(), "VALDEF");
    r.Byte(v.SenalSonora ? 1 : 0);
    r.Byte(v.CambioPagina ? 1 : 0);
    r.Lista(LineasReglas(e, indice, f ? f->Saltos : vacia, con15, comillas), "salto");
    std::vector<std::string> controles;
    for (int i = 0; f && i < f->Controles.Count(); ++i)
        controles.push_back(comillas(f->Controles.Control(i).Condicion()));
    r.Lista(controles, "control");
    r.Lista(LineasCodigos(v, comillas), "código");
    if (!con15) return r;
    // This line is reached only for files with the 1.5 fields, so true is passed and a "?" is
    // kept.
    r.Lista(LineasReglas(e, indice, f ? f->Filtros : vacia, true, comillas), "filtro");
    r.Texto(v.ValoresValidos(), "VALORES");
    r.Entero(v.TamCampoGrabacion);
    return r;
}

// No count goes in here: the number of bases is written with the other counts, ahead of the
// variables.
RegistroAntiguo RegistroBases(const TEstudi& e, const Comillas& comillas) {
    RegistroAntiguo r;
    for (int i = 0; i < e.NumBases(); ++i)
        r.Texto(Par(e.NombreBase(i), comillas(e.DefinicionBase(i))), "base " + Numero(static_cast<std::size_t>(i) + 1));
    return r;
}

// The value a data record holds for a variable: stored variables and
// synonyms of the entered kinds give their display text.
std::string ValorAntiguo(const TEstudi& e, int registro, int indice) {
    const TVariable& v = *e.Variable(indice);
    const bool sinonimo = v.TipoVisual() == kTipoSinonimoAntiguo && v.TipoDato() < 9;
    // A variable that holds nothing gives an empty text, which still takes its length byte. Values
    // are matched to variables by position alone, so none may be left out.
    return v.TieneDatos() || sinonimo ? e.LeerValor(registro, indice) : std::string();
}

// Why the data cannot be written; empty when every record fits.
std::string ComprobarDatos(const TEstudi& e) {
    for (int r = 0; r < e.NumRegistros(); ++r) {
        std::size_t bytes = 0;
        for (int v = 0; v < e.NumVariables(); ++v) {
            const std::size_t n = BytesAntiguos(ValorAntiguo(e, r, v));
            if (n > kMaxTextoAntiguo)
                return "La variable " + e.NombreVariable(v) + ": el valor del registro " +
                       Numero(static_cast<std::size_t>(r) + 1) + " tiene más de 255 caracteres";
            // Each value costs its length byte too: 255 values of 255 bytes take 65280 and fit,
            // while a 256th makes 65536 and is refused.
            bytes += 1 + n;
        }
        if (bytes > kMaxRegistroAntiguo)
            return "El registro " + Numero(static_cast<std::size_t>(r) + 1) + " ocupa más de 65535 bytes";
    }
    return {};
}

std::string TextoExcedido(const std::string& donde, const CampoAntiguo& campo) {
    return donde + ": el campo " + campo.nombre + " tiene más de 255 caracteres";
}

// The whole study as it will be written, checked before anything is written.
class ImagenAntigua {
public:
    ImagenAntigua(TEstudi& e, bool con15) : e_(e), comillas_(e) {
        cabecera_.Texto(e.Descripcion, "DESCRI");
        // The position in variables_ is the variable's index in the study; Comprobar and Escribir
        // rely on that to name it.
        for (int i = 0; i < e.NumVariables(); ++i) variables_.push_back(RegistroVariable(e, i, con15, comillas_));
        bases_ = RegistroBases(e, comillas_);
    }

    // Why the study cannot be written; empty when it can.
    std::string Comprobar() const {
        if (const CampoAntiguo* c = cabecera_.Excedido()) return TextoExcedido("El estudio", *c);
        for (std::size_t i = 0; i < variables_.size(); ++i)
            if (const CampoAntiguo* c = variables_[i].Excedido())
                return TextoExcedido("La variable " + e_.NombreVariable(static_cast<int>(i)), *c);
        if (const CampoAntiguo* c = bases_.Excedido()) return TextoExcedido("Las bases", *c);
        // The scan of the data comes last, so it runs only when all the other texts fit.
        return ComprobarDatos(e_);
    }

    // Fields 2 to 8; lugares gets the places whose texts lost characters.
    void Escribir(ByteWriter& w, std::vector<std::string>& lugares) const {
        if (cabecera_.Escribir(w)) lugares.push_back("la descripción");
        // The three counts stand together before the first variable, because the reader takes them
        // all before it reads any content.
        w.WriteI32(e_.NumVariables());
        w.WriteI32(e_.NumRegistros());
        w.WriteI32(e_.NumBases());
        TformBarPro::Iniciar("Guardando estudio", e_.NumVariables() + e_.NumRegistros() + e_.NumBases());
        for (std::size_t i = 0; i < variables_.size(); ++i) {
            if (variables_[i].Escribir(w)) lugares.push_back("La variable " + e_.NombreVariable(static_cast<int>(i)));
            TformBarPro::Avanzar();
        }
        if (bases_.Escribir(w)) lugares.push_back("las bases");
        EscribirDatos(w, lugares);
    }

private:
    void EscribirDatos(ByteWriter& w, std::vector<std::string>& lugares) const {
        // One flag per variable, so a variable that lost characters in many records is listed
        // once.
        std::vector<bool> perdidas(static_cast<std::size_t>(e_.NumVariables()), false);
        for (int r = 0; r < e_.NumRegistros(); ++r) {
            // The length word precedes the values, so each record is first built in memory to
            // learn its size.
            ByteWriter registro;
            for (int v = 0; v < e_.NumVariables(); ++v) {
                const std::size_t antes = registro.LostCharacters();
                registro.WriteShortText(ValorAntiguo(e_, r, v));
                if (registro.LostCharacters() > antes) perdidas[static_cast<std::size_t>(v)] = true;
            }
            // The cast cannot wrap, as Comprobar has refused longer records. The values "12" and
            // "" give the word 4, then the bytes 2, '1', '2', 0.
            w.WriteU16(static_cast<std::uint16_t>(registro.Bytes().size()));
            w.WriteBytes(registro.Bytes());
            TformBarPro::Avanzar();
        }
        for (std::size_t v = 0; v < perdidas.size(); ++v)
            if (perdidas[v]) lugares.push_back("Los datos de la variable " + e_.NombreVariable(static_cast<int>(v)));
    }

    // A reference, not a copy: the study must outlive the image.
    TEstudi& e_;
    Comillas comillas_;
    RegistroAntiguo cabecera_;
    std::vector<RegistroAntiguo> variables_;
    RegistroAntiguo bases_;
};

std::string ConExtension(const std::string& nombre) {
    // "encuesta" becomes "encuesta.qtv", while "encuesta.v2" is kept because ".v2" counts as an
    // extension.
    return std::filesystem::path(nombre).extension().empty() ? nombre + ".qtv" : nombre;
}

// Writes the magic and the image; false when anything failed on the way.
bool EscribirFichero(files::AtomicFileWriter& fichero, const Formato& formato, const ImagenAntigua& imagen,
                     std::vector<std::string>& lugares) {
    // Exceptions end here as false, so the caller still reaches the call that closes the progress
    // bar.
    try {
        ByteWriter w(&fichero);
        w.WriteShortText(formato.magic);
        imagen.Escribir(w, lugares);
        // A failed Flush skips Commit, so an incomplete file is never committed.
        return w.Flush() && fichero.Commit();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool GuardarFormatoAntiguo(TEstudi& e, const std::string& nombreDado, int version) {
    const std::string nombre = ConExtension(nombreDado);
    const Formato formato = FormatoEscrito(version);
    const std::string fallo = "No se puede guardar el estudio " + nombre;
    std::vector<std::string> lugares;
    try {
        // Building the image runs the formula code, so it is inside the try: an exception there
        // ends in the general message, before any file is opened.
        const ImagenAntigua imagen(e, formato.con15);
        const std::string motivo = imagen.Comprobar();
        if (!motivo.empty()) {
            MostrarError(fallo + "\r" + motivo, kTituloGuardar);
            return false;
        }
        files::AtomicFileWriter fichero(nombre);
        if (!fichero.IsOpen()) return false;
        const bool ok = EscribirFichero(fichero, formato, imagen, lugares);
        // Closes the bar on success and failure alike, before a message can appear.
        TformBarPro::Terminar();
        if (!ok) {
            MostrarError(fallo, kTituloGuardar);
            return false;
        }
    } catch (const std::exception&) {
        MostrarError(fallo, kTituloGuardar);
        return false;
    }
    // The study counts as saved only from here, after the commit; earlier returns leave Modificado
    // as it was.
    e.Modificado = false;
    e.Opciones.FormatoFichero = static_cast<std::uint8_t>(formato.con15 ? kFormatoAntiguo15 : kFormatoAntiguo10);
    // Lost characters do not undo the save; the places are reported once the file is complete.
    AvisarPerdidas(lugares);
    return true;
}
