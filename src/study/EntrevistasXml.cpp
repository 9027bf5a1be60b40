#include "study/EntrevistasXml.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/VariableEntera.h"
#include "model/VariableFecha.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "platform/DocumentoXml.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/ImportacionCuestionario.h"
#include "study/Workspace.h"

namespace {

constexpr int kTipoVisualFecha = 6;
// Interviews gathered before their columns are written.
constexpr int kEntrevistasPorBloque = 1024;

// Every occurrence of the marker taken out.
void Quitar(std::string& texto, std::string_view marca) {
    for (std::size_t i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i)) texto.erase(i, marca.size());
}

// A date of three parts in day, month, year order, joined by the program's
// separator; a text that is not three parts stays as it is.
void OrdenarFecha(std::string& texto, const std::string& separadorFecha) {
    const char separador = texto.find('/') != std::string::npos ? '/' : '-';
    std::size_t a = std::string::npos;
    std::size_t b = std::string::npos;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != separador) continue;
        if (a == std::string::npos) a = i;
        else if (b == std::string::npos) b = i;
        else return;
    }
    if (b == std::string::npos) return;
    const std::string_view t(texto);
    const std::string_view primero = t.substr(0, a);
    const std::string_view medio = t.substr(a + 1, b - a - 1);
    const std::string_view ultimo = t.substr(b + 1);
    std::string fecha;
    fecha.reserve(texto.size() + 2 * separadorFecha.size());
    fecha.append(a < 3 ? primero : ultimo).append(separadorFecha).append(medio).append(separadorFecha);
    fecha.append(a < 3 ? ultimo : primero);
    texto.swap(fecha);
}

// Values are gathered a block of interviews at a time and written a column
// at a time.
class LectorEntrevistas {
public:
    explicit LectorEntrevistas(TEstudi& estudio) : e_(estudio) {}

    // False, with the message, when the records cannot be added. Values the
    // variables could not hold are counted in problemas.
    bool Leer(const pugi::xml_node& entrevistas, std::vector<std::string>& problemas) {
        const int n = NumHijosXml(entrevistas);
        TformBarPro::Iniciar("Importando registros de datos", n);
        PrepararColumnas();
        // Without a stored variable no record can hold the interviews.
        const bool alguna = std::any_of(columnas_.begin(), columnas_.end(), [](const Columna& c) { return c.escribible; });
        if (n == 0 || !alguna) return true;
        const int primero = e_.AnadirRegistros(n);
        if (primero < 0) {
            MostrarError(Traducir("No se pueden crear más registros de datos"), kTituloImportacionEstudios);
            return false;
        }
        int enBloque = 0;
        int inicioBloque = primero;
        for (pugi::xml_node r = entrevistas.first_child(); r; r = r.next_sibling()) {
            if (r.type() != pugi::node_element) continue;
            LeerEntrevista(r, enBloque);
            if (++enBloque == kEntrevistasPorBloque) {
                EscribirBloque(inicioBloque, enBloque);
                inicioBloque += enBloque;
                enBloque = 0;
            }
        }
        EscribirBloque(inicioBloque, enBloque);
        for (std::size_t v = 0; v < columnas_.size(); ++v)
            if (columnas_[v].noCaben > 0)
                problemas.push_back(Traducir("Valores que no caben en la variable") + " " +
                                    e_.NombreVariable(static_cast<int>(v)) + ":\t" +
                                    numfmt::IntToStr(columnas_[v].noCaben));
        return true;
    }

private:
    // Codes, numbers, dates and multiple answers are gathered typed; the
    // texts that are no plain value (their rows in aparte) go through the
    // text writer.
    enum class Clase { Texto, Codigo, Numero, Fecha, Multiple };

    // One variable's values of the block and what the reader keeps of it.
    struct Columna {
        Clase clase = Clase::Texto;
        bool escribible = false;
        bool fecha = false;
        bool usada = false;
        int largo = 0;
        int noCaben = 0;
        int ultimaFila = -1;  // of the block; -1 none
        pugi::xml_node ultimoNodo;
        const TVariableTiempo* tiempo = nullptr;  // of a date read typed
        TVariableMultiple* multiple = nullptr;    // of multiple answers read typed
        // The plain multiple answers: rows of the block, the end of each
        // row's codes in respuestas.
        std::vector<int> filasPlanas;
        std::vector<std::uint32_t> fines;
        std::vector<std::int32_t> respuestas;
        std::vector<std::string> textos;
        std::vector<double> numeros;
        std::vector<std::int32_t> codigos;
        std::vector<std::pair<int, std::string>> aparte;
    };

    void PrepararColumnas() {
        separadorFecha_ = TInfo::SeparadorFecha();
        decimal_ = CurrentWorkspace().Regional.decimal;
        lista_ = CurrentWorkspace().Regional.list;
        columnas_.assign(static_cast<std::size_t>(e_.NumVariables()), {});
        for (std::size_t v = 0; v < columnas_.size(); ++v) {
            TVariable* var = e_.Variable(static_cast<int>(v));
            Columna& c = columnas_[v];
            c.escribible = dynamic_cast<const TVariableFisica*>(var) != nullptr;
            c.fecha = var->TipoVisual() == kTipoVisualFecha;
            if (var->TipoDato() == 1 && dynamic_cast<const TVariableCatNom*>(var))
                c.clase = Clase::Codigo;
            else if ((var->TipoDato() == 3 || var->TipoDato() == 4) && dynamic_cast<const TVariableValores<double>*>(var))
                c.clase = Clase::Numero;
            else if (c.fecha && (c.tiempo = dynamic_cast<const TVariableTiempo*>(var)) != nullptr)
                c.clase = Clase::Fecha;
            else if ((c.multiple = dynamic_cast<TVariableMultiple*>(var)) != nullptr)
                c.clase = Clase::Multiple;
        }
    }

    // A plain number as the text writer reads it: digits (for a number with
    // the decimal separator and more digits), at most 9 of them for a code
    // and 15 for a number; empty is no value. The end of the text read, or
    // nullptr for any other text.
    const char* Numero(const char* t, Columna& c, std::size_t fila) const {
        if (*t == '\0') {
            if (c.clase == Clase::Codigo) c.codigos[fila] = kEnteroVacio;
            else c.numeros[fila] = kMarcaVacio;
            return t;
        }
        std::uint64_t cifras = 0;
        int n = 0;
        int decimales = -1;
        const char* p = t;
        for (; *p != '\0'; ++p) {
            if (n >= 16) return nullptr;
            if (*p >= '0' && *p <= '9') {
                cifras = cifras * 10 + static_cast<std::uint64_t>(*p - '0');
                if (decimales >= 0) ++decimales;
            } else if (*p == decimal_ && decimales < 0 && n > 0 && c.clase == Clase::Numero) {
                decimales = 0;
            } else {
                return nullptr;
            }
            ++n;
        }
        if (decimales == 0 || (c.clase == Clase::Codigo && n > 9)) return nullptr;
        if (c.clase == Clase::Codigo) c.codigos[fila] = static_cast<std::int32_t>(cifras);
        else c.numeros[fila] = Real(t, p, cifras, n - (decimales > 0 ? 1 : 0), decimales);
        c.largo = std::max(c.largo, n);
        return p;
    }

    // The number of the digits read, as from_chars reads the text: a whole
    // number of at most 15 digits and a power of ten are exact, so their
    // quotient is the correctly rounded value.
    double Real(const char* desde, const char* hasta, std::uint64_t cifras, int numCifras, int decimales) const {
        static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                                                1e13, 1e14, 1e15};
        if (numCifras <= 15) return static_cast<double>(cifras) / kPotencias[std::max(decimales, 0)];
        std::string texto(desde, hasta);
        std::replace(texto.begin(), texto.end(), decimal_, '.');
        double x = 0.0;
        std::from_chars(texto.data(), texto.data() + texto.size(), x);
        return x;
    }

    // A date of digits and one kind of separator, put in day, month, year
    // order and read as the text writer reads it; false for another text,
    // which the text writer takes.
    bool Fecha(const char* t, Columna& c, std::size_t fila) {
        if (*t < '0' || *t > '9' || t[std::strspn(t, "0123456789/-")] != '\0') return false;
        fechaLeida_.assign(t);
        OrdenarFecha(fechaLeida_, separadorFecha_);
        if (!c.tiempo->ValorDeFechaHora(fechaLeida_, c.numeros[fila])) ++c.noCaben;
        return true;
    }

    // Codes joined by the list separator, each of at most 9 digits and
    // without a leading zero: the plain form, which the text writer keeps as
    // the numbers alone. False for another text, which the text writer takes.
    bool Multiple(const char* t, Columna& c, int fila) {
        const std::size_t antes = c.respuestas.size();
        if (!Codigos(t, c.respuestas)) {
            c.respuestas.resize(antes);
            return false;
        }
        c.filasPlanas.push_back(fila);
        c.fines.push_back(static_cast<std::uint32_t>(c.respuestas.size()));
        return true;
    }

    // The codes of such a text appended; false for another text.
    bool Codigos(const char* p, std::vector<std::int32_t>& codigos) const {
        for (;;) {
            if (*p < '0' || *p > '9' || (*p == '0' && p[1] >= '0' && p[1] <= '9')) return false;
            std::int32_t codigo = 0;
            for (int cifras = 0; *p >= '0' && *p <= '9'; ++p) {
                if (++cifras > 9) return false;
                codigo = codigo * 10 + (*p - '0');
            }
            codigos.push_back(codigo);
            if (*p == '\0') return true;
            if (*p++ != lista_) return false;
        }
    }

    // The variable an element names; -1 for none. Interviews mostly list
    // the same elements in the same order, so the element at the same place
    // of the interview before is tried first; each name is looked up once.
    int Indice(const char* nombre, std::size_t lugar) {
        if (lugar < porLugar_.size() && std::strcmp(porLugar_[lugar].first, nombre) == 0) return porLugar_[lugar].second;
        const auto [it, nuevo] = indicePorNombre_.try_emplace(std::string_view(nombre), -1);
        if (nuevo) {
            const int i = e_.IndiceVariable(nombre);
            it->second = i >= 0 && columnas_[static_cast<std::size_t>(i)].escribible ? i : -1;
        }
        if (lugar >= porLugar_.size()) porLugar_.resize(lugar + 1, {"", -1});
        porLugar_[lugar] = {it->first.data(), it->second};
        return it->second;
    }

    // The element's only text as the document holds it (its value, "" when
    // it has none); nullptr when it holds CDATA or more texts.
    static const char* TextoUnico(const pugi::xml_node& x) { return x.first_child() ? nullptr : x.value(); }

    // The element's text and CDATA joined, the marks the interviewing
    // program leaves taken out, a date in day, month, year order and line
    // ends as blanks.
    void Texto(const pugi::xml_node& x, bool fecha, std::string& texto) const {
        const char* unico = TextoUnico(x);
        if (unico) {
            // Most texts hold none of the characters the rules change.
            const std::size_t n = std::strcspn(unico, "<'\r\n");
            texto.assign(unico, n);
            if (unico[n] == '\0') {
                if (fecha && !texto.empty()) OrdenarFecha(texto, separadorFecha_);
                return;
            }
            texto.append(unico + n);
        } else {
            texto = TextoElementoXml(x);
        }
        Quitar(texto, "<![CDATA['");
        Quitar(texto, "']]>");
        if (fecha && !texto.empty()) OrdenarFecha(texto, separadorFecha_);
        for (char& c : texto)
            if (c == '\r' || c == '\n') c = ' ';
    }

    void LeerEntrevista(const pugi::xml_node& entrevista, int fila) {
        const auto f = static_cast<std::size_t>(fila);
        std::size_t lugar = 0;
        for (pugi::xml_node x = entrevista.first_child(); x; x = x.next_sibling()) {
            if (x.type() != pugi::node_element) continue;
            const int i = Indice(x.name(), lugar++);
            if (i < 0) continue;
            Columna& c = columnas_[static_cast<std::size_t>(i)];
            if (!c.usada) Usar(c);
            if (c.ultimaFila == fila) {
                Repetir(x, c, static_cast<std::size_t>(i), fila);
                continue;
            }
            c.ultimaFila = fila;
            c.ultimoNodo = x;
            if (c.clase == Clase::Texto) {
                Texto(x, c.fecha, c.textos[f]);
                continue;
            }
            // A plain value goes straight into its column from the document;
            // another text waits for the text writer.
            if (const char* unico = TextoUnico(x); unico && Tipado(unico, c, fila)) continue;
            Texto(x, c.fecha, textoAparte_);
            const bool numero = c.clase == Clase::Codigo || c.clase == Clase::Numero;
            if (numero && Numero(textoAparte_.c_str(), c, f) == textoAparte_.data() + textoAparte_.size()) continue;
            c.aparte.emplace_back(fila, textoAparte_);
        }
    }

    // The element's text written straight into its typed column; false
    // when it is no plain value of the column.
    bool Tipado(const char* t, Columna& c, int fila) {
        const auto f = static_cast<std::size_t>(fila);
        switch (c.clase) {
            case Clase::Fecha: return Fecha(t, c, f);
            case Clase::Multiple: return Multiple(t, c, fila);
            default: return Numero(t, c, f) != nullptr;
        }
    }

    void Repetir(const pugi::xml_node& x, Columna& c, std::size_t v, int fila) {
        if (repetidos_.empty() || repetidos_.back().variable != v || repetidos_.back().fila != fila) {
            repetidos_.push_back({v, fila, {}});
            Texto(c.ultimoNodo, c.fecha, repetidos_.back().textos.emplace_back());
        }
        Texto(x, c.fecha, repetidos_.back().textos.emplace_back());
    }

    static void Usar(Columna& c) {
        if (c.clase == Clase::Texto) c.textos.resize(kEntrevistasPorBloque);
        else if (c.clase == Clase::Codigo) c.codigos.assign(kEntrevistasPorBloque, kEnteroVacio);
        else if (c.clase != Clase::Multiple) c.numeros.assign(kEntrevistasPorBloque, kMarcaVacio);
        c.usada = true;
    }

    // An element named again in one interview: its texts written in turn,
    // so that one the variable refuses leaves the value before it.
    struct Repetido {
        std::size_t variable;
        int fila;
        std::vector<std::string> textos;
    };

    // Numbers, codes and dates in one typed step, the column widened for
    // the numbers' texts as the text writer widens it; other texts through
    // the text writer. A text that is not blank and left the value empty
    // did not fit.
    void EscribirBloque(int desde, int filas) {
        const auto n = static_cast<std::size_t>(filas);
        for (std::size_t v = 0; v < columnas_.size(); ++v) {
            Columna& c = columnas_[v];
            if (!c.usada) continue;
            const int i = static_cast<int>(v);
            TVariable& variable = *e_.Variable(i);
            if (c.clase == Clase::Texto) {
                e_.EscribirTextos(i, desde, std::span<const std::string>(c.textos.data(), n));
                for (int k = 0; k < filas; ++k) Comprobar(variable, c.textos[static_cast<std::size_t>(k)], desde + k, c);
            } else {
                if (c.clase == Clase::Codigo) e_.EscribirCodigos(i, desde, std::span(c.codigos.data(), n));
                else if (c.clase == Clase::Multiple) EscribirMultiples(c, desde);
                else e_.EscribirNumeros(i, desde, std::span(c.numeros.data(), n));
                if (c.largo > 0) variable.AjustarAnchoColumna(c.largo);
                for (auto& [k, texto] : c.aparte) {
                    e_.EscribirTextos(i, desde + k, std::span<const std::string>(&texto, 1));
                    Comprobar(variable, texto, desde + k, c);
                }
                c.aparte.clear();
                c.largo = 0;
            }
            c.usada = false;
            c.ultimaFila = -1;
        }
        for (Repetido& r : repetidos_) {
            const int i = static_cast<int>(r.variable);
            e_.EscribirValor(desde + r.fila, i, std::string());
            for (const std::string& t : r.textos) e_.EscribirValor(desde + r.fila, i, t);
        }
        repetidos_.clear();
        TformBarPro::Avanzar(filas);
    }

    static void EscribirMultiples(Columna& c, int desde) {
        for (int& fila : c.filasPlanas) fila += desde;
        c.multiple->SetValoresNumeros(c.filasPlanas, c.fines, c.respuestas);
        c.filasPlanas.clear();
        c.fines.clear();
        c.respuestas.clear();
    }

    // Counts the text when it did not fit, and clears it for the next block.
    static void Comprobar(const TVariable& variable, std::string& t, int registro, Columna& c) {
        const bool escrito = std::any_of(t.begin(), t.end(), [](char x) { return x != ' '; });
        if (escrito && variable.EsVacio(registro)) ++c.noCaben;
        t.clear();
    }

    TEstudi& e_;
    std::vector<Columna> columnas_;
    std::unordered_map<std::string_view, int> indicePorNombre_;
    std::vector<std::pair<const char*, int>> porLugar_;
    std::string separadorFecha_;
    std::string textoAparte_;
    std::string fechaLeida_;
    std::vector<Repetido> repetidos_;
    char decimal_ = ',';
    char lista_ = ';';
};
}  // namespace

bool LeerEntrevistasXml(TEstudi& estudio, const pugi::xml_node& entrevistas, std::vector<std::string>& problemas) {
    return LectorEntrevistas(estudio).Leer(entrevistas, problemas);
}
