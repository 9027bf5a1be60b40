/*
 * Looks up each current key in an index of the origin's key texts and gathers the values found
 * into new variables of the current study. Validar checks the choices; Trabajar then asks for
 * confirmation, has CrearNuevas build the variables, has ReunirValores gather the texts in memory,
 * and writes them column by column. One TReunion per key pair holds its index and a copy of the
 * code variables' texts. Variables and columns share one order, key pair first and code variable
 * second, and that order alone ties a column to its variable.
 */
#include "restructure/FusionEsp.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "restructure/FusionEstudios.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ComprobacionDatos.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kTituloFusionEsp = "Añadir datos mediante fusión";
constexpr const char* kVariableFusion = "Variable de fusión";
constexpr const char* kArchivoFusion = "Archivo a fusionar";
constexpr const char* kVariablesCodigo = "Variables código a fusionar";
constexpr const char* kCodigoNoLocalizado = "Código no localizados";
constexpr const char* kNombreNoLocalizado = "Nombre código no localizados";
constexpr const char* kIndicadorNoEncontrados = "NOENCONTRADOS";
constexpr const char* kTituloFusionCorto = "Fusión";
constexpr int kRegistrosPorPaso = 100;

using Registros = std::vector<int>;

// The origin records of one key, by the key's display text and, for the
// texts that are the plain form of a whole number, by that number.
struct TIndiceOrigen {
    // Records are added in file order, so each list is ascending and its front is the first origin
    // record with that text.
    std::unordered_map<std::string, Registros> porTexto{};
    // Points at the vectors held by porTexto, so an entry is good only while that map and its
    // element live.
    std::unordered_map<std::int32_t, const Registros*> porCodigo{};
    std::vector<std::string> textos{};  // each origin record's key text
};

TIndiceOrigen Indexar(const TEstudi& origen, int clave) {
    TIndiceOrigen indice;
    const int n = origen.NumRegistros();
    indice.textos.reserve(static_cast<std::size_t>(n));
    for (int o = 0; o < n; ++o) {
        indice.textos.push_back(origen.LeerValor(o, clave));
        indice.porTexto[indice.textos.back()].push_back(o);
    }
    // Each distinct text is tried once as a number. Two texts cannot claim the same code, because
    // only one spelling of a number passes the test below.
    for (const auto& [texto, registros] : indice.porTexto) {
        std::int32_t codigo = 0;
        const char* fin = texto.data() + texto.size();
        const auto [ptr, ec] = std::from_chars(texto.data(), fin, codigo);
        // The round trip through to_string keeps plain spellings only: "7" is indexed under 7,
        // while "07" reads as 7 but differs from "7" and stays out. Empty text, trailing
        // characters and numbers beyond 32 bits fail the earlier tests.
        if (ec == std::errc() && ptr == fin && std::to_string(codigo) == texto) indice.porCodigo[codigo] = &registros;
    }
    return indice;
}

// v among the ";"-separated items of w.
bool EntreItems(std::string_view w, std::string_view v) {
    // Whole items are compared, not substrings: in "1;12" the item "12" is found and "2" is not.
    for (std::size_t desde = 0;;) {
        const std::size_t fin = w.find(';', desde);
        if (w.substr(desde, fin == std::string_view::npos ? std::string_view::npos : fin - desde) == v) return true;
        if (fin == std::string_view::npos) return false;
        desde = fin + 1;
    }
}

// An empty value adds no separator, so joining "a", "" and "b" gives "a;b".
void Juntar(std::string& w, const std::string& v) {
    if (v.empty()) return;
    if (!w.empty()) w += ';';
    w += v;
}

// One key pair over the current records: the texts of its new variables.
class TReunion {
public:
    // The current study and noLocalizado are kept by reference and must outlive this object. The
    // origin is read only during construction: its keys go into the index and its values into
    // valores_.
    TReunion(const TEstudi& actual, int clave, const TEstudi& origen, int claveOrigen, const std::vector<int>& codigos,
             const std::string& noLocalizado, bool anadir)
        : actual_(actual),
          clave_(clave),
          indice_(Indexar(origen, claveOrigen)),
          noLocalizado_(noLocalizado),
          anadir_(anadir),
          multiple_(dynamic_cast<const TVariableMultiple*>(actual.Variable(clave))),
          alfanumerica_(actual.Variable(clave)->TipoVisual() == 5),
          separador_(TMisc::SeparadorLista()) {
        for (const int c : codigos) {
            valores_.emplace_back();
            for (int o = 0; o < origen.NumRegistros(); ++o) valores_.back().push_back(origen.LeerValor(o, c));
        }
        // Stays -1 when the origin has no records, which Partes tests before using it as an index.
        ultimo_ = origen.NumRegistros() - 1;
    }

    // Writes record r's texts into salida[c][r].
    void Registro(int r, std::vector<std::vector<std::string>*>& salida) {
        bool encontrado = false;
        if (multiple_) {
            const auto numeros = multiple_->Numeros(r);
            // A multiple key without numbers leaves the new variables empty; not even the
            // not-located text is written.
            if (numeros.empty()) return;
            // A lone number from -5 to -1 is not looked up. Its display text goes to every new
            // variable, except for -2, which leaves them empty.
            if (numeros.size() == 1 && numeros[0] < 0 && numeros[0] >= -5) {
                if (numeros[0] != -2) Todas(r, salida, actual_.LeerValor(r, clave_));
                return;
            }
            encontrado = Multiple(r, numeros, salida);
        } else {
            const std::string t = actual_.LeerValor(r, clave_);
            // These texts are carried over unchanged, so such a key is never looked up and never
            // counts as not located.
            if (t.empty() || t == "&" || t == "+" || t == "-") {
                Todas(r, salida, t);
                return;
            }
            // Only an alphanumeric key that contains the list separator is split; any other key is
            // looked up whole.
            encontrado = alfanumerica_ && t.find(separador_) != std::string::npos ? Partes(r, t, salida)
                                                                                   : Simple(r, t, salida);
        }
        // Written over whatever Simple or Partes left for a key that found nothing, so the key's
        // own text survives in the first new variable only when there is no not-located text.
        if (!encontrado && !noLocalizado_.empty()) Todas(r, salida, noLocalizado_);
    }

private:
    void Todas(int r, std::vector<std::vector<std::string>*>& salida, const std::string& t) const {
        for (auto* s : salida) (*s)[static_cast<std::size_t>(r)] = t;
    }

    bool Multiple(int r, std::span<const std::int32_t> numeros, std::vector<std::vector<std::string>*>& salida) {
        encontrados_.clear();
        for (const std::int32_t c : numeros) {
            // Codes missing from the origin are skipped; the key counts as found as soon as one of
            // its codes matches.
            const auto it = indice_.porCodigo.find(c);
            if (it != indice_.porCodigo.end()) encontrados_.insert(encontrados_.end(), it->second->begin(), it->second->end());
        }
        if (encontrados_.empty()) return false;
        // Sorting puts the values in origin file order, whatever the order of the codes in the
        // key. Sorting must also come before unique, which drops only adjacent repeats, such as
        // those of a code listed twice.
        std::sort(encontrados_.begin(), encontrados_.end());
        encontrados_.erase(std::unique(encontrados_.begin(), encontrados_.end()), encontrados_.end());
        for (std::size_t c = 0; c < salida.size(); ++c) {
            std::string& w = (*salida[c])[static_cast<std::size_t>(r)];
            for (const int o : encontrados_) {
                const std::string& v = valores_[c][static_cast<std::size_t>(o)];
                // Each value is gathered once per new variable: origin records giving "A", "B" and
                // "A" produce "A;B". Partes has no such test and would produce "A;B;A".
                if (v.empty() || (!w.empty() && EntreItems(w, v))) continue;
                Juntar(w, v);
            }
        }
        return true;
    }

    // An alphanumeric key holding a list: every origin record equal to one
    // of its distinct parts, in file order; the parts never found are
    // gathered into the first new variable at the last origin record.
    bool Partes(int r, const std::string& t, std::vector<std::vector<std::string>*>& salida) {
        std::vector<std::string> partes;
        for (std::size_t desde = 0;;) {
            const std::size_t fin = t.find(separador_, desde);
            std::string parte = t.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
            // Keeping the parts distinct means no origin record can be collected twice below,
            // since each record has a single key text.
            if (std::find(partes.begin(), partes.end(), parte) == partes.end()) partes.push_back(std::move(parte));
            if (fin == std::string::npos) break;
            desde = fin + separador_.size();
        }
        encontrados_.clear();
        for (const std::string& p : partes)
            if (const auto it = indice_.porTexto.find(p); it != indice_.porTexto.end())
                encontrados_.insert(encontrados_.end(), it->second.begin(), it->second.end());
        std::sort(encontrados_.begin(), encontrados_.end());
        // The last origin record is held back from the loop below, because its values may have to
        // be placed among the parts that were not found.
        const bool alUltimo = !encontrados_.empty() && encontrados_.back() == ultimo_;
        for (const int o : encontrados_)
            if (o != ultimo_) Valores(r, o, salida);
        if (anadir_ && ultimo_ >= 0) {
            // Parts are taken in key order. With parts x, b, y, where only b exists and is the key
            // of the last origin record with value V, the first new variable receives "x;V;y".
            // Values of earlier origin records are already in front.
            for (const std::string& p : partes) {
                if (alUltimo && p == indice_.textos[static_cast<std::size_t>(ultimo_)])
                    Valores(r, ultimo_, salida);
                else if (!indice_.porTexto.contains(p) && !salida.empty())
                    Juntar((*salida[0])[static_cast<std::size_t>(r)], p);
            }
        } else if (alUltimo) {
            // Without gathering of unfound parts, the last record simply follows the others in
            // file order.
            Valores(r, ultimo_, salida);
        }
        return !encontrados_.empty();
    }

    void Valores(int r, int o, std::vector<std::vector<std::string>*>& salida) const {
        for (std::size_t c = 0; c < salida.size(); ++c)
            Juntar((*salida[c])[static_cast<std::size_t>(r)], valores_[c][static_cast<std::size_t>(o)]);
    }

    // Takes one origin record at most and assigns its values instead of joining them, unlike
    // Multiple and Partes.
    bool Simple(int r, const std::string& t, std::vector<std::vector<std::string>*>& salida) const {
        const auto it = indice_.porTexto.find(t);
        if (it == indice_.porTexto.end()) {
            // The key's own text is kept in the first new variable, yet the result is still false,
            // so Registro may replace it with the not-located text.
            if (alfanumerica_ && anadir_ && !salida.empty()) (*salida[0])[static_cast<std::size_t>(r)] = t;
            return false;
        }
        // When several origin records share the key text, the first in file order supplies the
        // values.
        const int o = it->second.front();
        for (std::size_t c = 0; c < salida.size(); ++c)
            (*salida[c])[static_cast<std::size_t>(r)] = valores_[c][static_cast<std::size_t>(o)];
        return true;
    }

    const TEstudi& actual_;
    int clave_;
    TIndiceOrigen indice_;
    const std::string& noLocalizado_;
    bool anadir_;
    // Null when the key is not a multiple variable; Registro chooses its path by this.
    const TVariableMultiple* multiple_;
    bool alfanumerica_;
    std::string separador_;
    // Indexed by code variable and then by origin record.
    std::vector<std::vector<std::string>> valores_{};
    int ultimo_ = -1;
    // Working list shared by Multiple and Partes; each clears it before use, so nothing carries
    // over between records.
    Registros encontrados_{};
};

// Types 1 and 2 need a whole number, 3 and 4 a real number, and other types take any text.
bool ValorNoLocalizadoValido(const std::string& texto, int tipo) {
    if (tipo == 1 || tipo == 2) return EsEnteroValido(texto);
    if (tipo != 3 && tipo != 4) return true;
    std::string t = texto;
    RecortarBlancos(t);
    int pos = 1;
    double x = 0;
    // The position counts from 1 and must end just past the text: for "125" it has to be 4. A
    // number followed by other characters is therefore refused.
    return TEvaluador::LeerReal(t, pos, x) && pos == static_cast<int>(t.size()) + 1;
}

}  // namespace

// One shared instance, built on first use. The order puts validation before the work, and Trabajar
// depends on that because it does not check the names again.
const TDescriptorDialogo& DescriptorFusionEsp() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFusionEsp,
        .cabecera = kCabeceraFusionEsp,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 20,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modificado, PasoAceptacion::Historico, PasoAceptacion::Modal,
                  PasoAceptacion::Cerrar}};
    return d;
}

std::vector<std::vector<std::string>> ReunirValores(const TEstudi& actual, const TEstudi& origen,
                                                    const TParesClave& pares, const std::vector<int>& codigos,
                                                    const std::string& noLocalizado, bool anadirNoEncontrados) {
    const int n = actual.NumRegistros();
    // Every text starts empty, so a record for which nothing is written yields "". With 2 key
    // pairs and 3 code variables, pair 1 and variable 2 use column 1 * 3 + 2 = 5.
    std::vector<std::vector<std::string>> textos(pares.actual.size() * codigos.size(),
                                                 std::vector<std::string>(static_cast<std::size_t>(n)));
    std::vector<TReunion> reuniones;
    for (std::size_t k = 0; k < pares.actual.size(); ++k)
        reuniones.emplace_back(actual, pares.actual[k], origen, pares.fusion[k], codigos, noLocalizado,
                               anadirNoEncontrados);
    // These pointers lead into textos, which must not be resized from here on.
    std::vector<std::vector<std::vector<std::string>*>> salidas(pares.actual.size());
    for (std::size_t k = 0; k < pares.actual.size(); ++k)
        for (std::size_t c = 0; c < codigos.size(); ++c) salidas[k].push_back(&textos[k * codigos.size() + c]);
    TformBarPro::Iniciar(Traducir("Fusionando"), n / kRegistrosPorPaso);
    for (int r = 0; r < n; ++r) {
        for (std::size_t k = 0; k < reuniones.size(); ++k) reuniones[k].Registro(r, salidas[k]);
        if (r % kRegistrosPorPaso == 0) TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return textos;
}

TFusionEsp::TFusionEsp() : TDialogoMarco(DescriptorFusionEsp()) {}

void TFusionEsp::Restablecer() {
    Origen.Vaciar();
    Codigos.clear();
}

EscritorParametros TFusionEsp::Escritor() const {
    EscritorParametros e(kCabeceraFusionEsp);
    e.LineaVacia();
    Origen.Escribir(e, kVariableFusion, kArchivoFusion);
    // The whole block is left out when no code variable is chosen; Leer accepts that because it
    // looks at the heading before reading a list.
    if (!Codigos.empty()) {
        e.Linea(kVariablesCodigo);
        for (const std::string& n : Codigos) e.Linea(n);
        e.LineaVacia();
    }
    e.Linea(kCodigoNoLocalizado);
    // Written even when empty, so that the heading is always followed by a value line.
    e.Linea(NoLocalizado);
    e.LineaVacia();
    e.Linea(kNombreNoLocalizado);
    e.Linea(NombreNoLocalizado);
    e.Indicador(kIndicadorNoEncontrados, AnadirNoEncontrados);
    return e;
}

bool TFusionEsp::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(Descriptor().titulo);
    if (!l.LeerCabecera(kCabeceraFusionEsp,
                        MensajeNoContiene(l.Fichero(), Traducir("información de fusionar estudios") + " " +
                                                           Traducir("especial")),
                        titulo))
        return false;
    // Done only once the heading has been accepted, so text of another kind leaves the current
    // choices untouched.
    Restablecer();
    if (!Origen.Leer(l, kVariableFusion, kArchivoFusion, titulo)) return false;
    // The keys of a file that did not read are passed over.
    if (!Origen.Cargado()) l.LeerLista(FinLista::LineaVacia);
    std::string linea;
    l.LeerLineaNoVacia(linea);
    if (linea == kVariablesCodigo) {
        const std::vector<int> candidatas = CandidatasOrigen(Origen.Estudio());
        for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia)) {
            const int o = Origen.Estudio().IndiceVariable(nombre);
            // Names that the origin lacks, or that are not candidates, are dropped without a
            // message. The name kept is the one the study gives back, not the text that was read.
            if (o >= 0 && std::find(candidatas.begin(), candidatas.end(), o) != candidatas.end())
                Codigos.push_back(Origen.Estudio().NombreVariable(o));
        }
        l.LeerLineaNoVacia(linea);
    }
    std::string valor;
    // The value is read with LeerLinea because it may be blank, and skipping blanks would take the
    // next heading for the value. A blank value leaves the present one as it is.
    if (linea == kCodigoNoLocalizado && l.LeerLinea(valor) && !valor.empty()) NoLocalizado = valor;
    if (l.LeerLineaNoVacia(linea) && linea == kNombreNoLocalizado && l.LeerLinea(valor) && !valor.empty())
        NombreNoLocalizado = valor;
    if (l.LeerLineaNoVacia(linea)) LeerIndicadorDeLinea(linea, kIndicadorNoEncontrados, AnadirNoEncontrados);
    return true;
}

// Answers the first problem met: the keys, then the lack of code variables, then each code
// variable in turn.
std::optional<TRechazoDialogo> TFusionEsp::Validar() {
    if (auto rechazo = Origen.ComprobarClaves(Traducir(kTituloFusionCorto), false)) return rechazo;
    if (Codigos.empty())
        return Rechazar(Traducir("Debe introducir las variables código de fusión"), Traducir(kTituloFusionCorto));
    for (const std::string& n : Codigos) {
        const int o = Origen.Estudio().IndiceVariable(n);
        if (o < 0)
            return Rechazar(Traducir("La variable") + " " + n + " " + Traducir("no existe"), Traducir(kTituloFusion));
        // One not-located value serves all the code variables, so it has to suit the type of each.
        if (!NoLocalizado.empty() && !ValorNoLocalizadoValido(NoLocalizado, Origen.Estudio().Variable(o)->TipoVisual()))
            return Rechazar(Traducir("El valor del no localizado no es correcto"), Traducir("No localizado"));
    }
    return std::nullopt;
}

bool TFusionEsp::CrearNuevas(const TParesClave& pares, const std::vector<int>& codigos) {
    TEstudi& actual = EstudioActual();
    const TEstudi& origen = Origen.Estudio();
    // Keys outside and code variables inside: Trabajar writes the columns by position and relies
    // on this order.
    for (const int clave : pares.actual) {
        const int tipoClave = actual.Variable(clave)->TipoVisual();
        for (const int c : codigos) {
            // For a key EDAD and a code variable ZONA the new variable is EDAD_ZONA.
            const std::string nombre = actual.NombreVariable(clave) + "_" + origen.NombreVariable(c);
            const int nueva = actual.CrearVariable(nombre, 1);
            if (nueva < 0) {
                MostrarError(Traducir("No hay memoria para crear nueva variable"), Traducir(kTituloFusion));
                return false;
            }
            CopiarDefinicionVariable(actual, *origen.VariablePorIndice(c), *actual.VariablePorIndice(nueva), false);
            // The name is looked up again after the definition has been copied, and set once more
            // if it no longer leads to the new variable.
            if (actual.IndiceVariable(nombre) != nueva) RenombrarVariable(actual, nueva, nombre);
            actual.Variable(nueva)->SetTexto(actual.Variable(clave)->Texto());
            const int tipoCodigo = origen.Variable(c)->TipoVisual();
            int tipo = actual.Variable(nueva)->TipoVisual();
            // A key of type 2 gives type 2 for a code variable of type 1 and type 5 for one of
            // type 3, while a code variable of type 5 keeps the copied type. A key of type 5
            // always gives 5.
            if (tipoClave == 2 && tipoCodigo != 5) tipo = tipoCodigo == 1 ? 2 : 5;
            if (tipoClave == 5) tipo = 5;
            if (tipo != actual.Variable(nueva)->TipoVisual()) CambiarTipoVariable(actual, nueva, tipo, false, true, false);
            // The not-located value becomes a code with its own label. Type 5 needs it quoted: 99
            // is defined as "99" there and as plain 99 elsewhere.
            if (!NoLocalizado.empty())
                AnadirCodigo(actual, nueva, NombreNoLocalizado,
                             actual.Variable(nueva)->TipoVisual() == 5 ? "\"" + NoLocalizado + "\"" : NoLocalizado);
        }
    }
    return true;
}

bool TFusionEsp::Trabajar() {
    TEstudi& actual = EstudioActual();
    const TParesClave pares = Origen.Pares();
    std::vector<int> codigos;
    for (const std::string& n : Codigos) codigos.push_back(Origen.Estudio().IndiceVariable(n));
    // Asked before the first change, so a refusal leaves the study as it was.
    if (!ConfirmarFusion(actual, Traducir(kTituloFusion), Guardar)) return false;
    // The autosave is removed while the study still has its old file name, which the next line
    // replaces.
    if (actual.NombreFichero != kSinTitulo) BorrarAutoguardado(actual);
    actual.NombreFichero = kSinTitulo;
    // Taken before any variable is created, so it is the index of the first new one.
    primeraNueva_ = actual.NumVariables();
    if (!CrearNuevas(pares, codigos)) return false;
    const std::vector<std::vector<std::string>> textos =
        ReunirValores(actual, Origen.Estudio(), pares, codigos, NoLocalizado, AnadirNoEncontrados);
    // Column j belongs to the variable j places after the first new one.
    for (std::size_t j = 0; j < textos.size(); ++j)
        actual.EscribirTextos(primeraNueva_ + static_cast<int>(j), 0, textos[j]);
    actual.FijarRegistroActual(0);
    actual.Modificado = true;
    RecompilarExpresiones(actual, true);
    return true;
}
