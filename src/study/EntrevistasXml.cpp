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
#include "model/VariableFisica.h"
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
    const std::size_t a = texto.find(separador);
    const std::size_t b = a == std::string::npos ? a : texto.find(separador, a + 1);
    if (b == std::string::npos || texto.find(separador, b + 1) != std::string::npos) return;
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
        if (n == 0 || std::find(escribible_.begin(), escribible_.end(), true) == escribible_.end()) return true;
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
        for (std::size_t v = 0; v < noCaben_.size(); ++v)
            if (noCaben_[v] > 0)
                problemas.push_back(Traducir("Valores que no caben en la variable") + " " +
                                    e_.NombreVariable(static_cast<int>(v)) + ":\t" + numfmt::IntToStr(noCaben_[v]));
        return true;
    }

private:
    void PrepararColumnas() {
        separadorFecha_ = TInfo::SeparadorFecha();
        const auto n = static_cast<std::size_t>(e_.NumVariables());
        columnas_.assign(n, {});
        usadas_.assign(n, false);
        noCaben_.assign(n, 0);
        fecha_.assign(n, false);
        escribible_.assign(n, false);
        clase_.assign(n, Clase::Texto);
        numeros_.assign(n, {});
        codigos_.assign(n, {});
        aparte_.assign(n, {});
        largo_.assign(n, 0);
        ultimaFila_.assign(n, -1);
        ultimoNodo_.assign(n, pugi::xml_node());
        decimal_ = CurrentWorkspace().Regional.decimal;
        for (std::size_t v = 0; v < n; ++v) {
            const TVariable* var = e_.Variable(static_cast<int>(v));
            escribible_[v] = dynamic_cast<const TVariableFisica*>(var) != nullptr;
            fecha_[v] = var->TipoVisual() == kTipoVisualFecha;
            if (var->TipoDato() == 1 && dynamic_cast<const TVariableCatNom*>(var))
                clase_[v] = Clase::Codigo;
            else if ((var->TipoDato() == 3 || var->TipoDato() == 4) && dynamic_cast<const TVariableValores<double>*>(var))
                clase_[v] = Clase::Numero;
        }
    }

    // A plain number as the text writer reads it: digits (for a number with
    // the decimal separator and more digits), at most 9 of them for a code
    // and 15 for a number; empty is no value. False for any other text.
    bool Numero(std::string_view t, std::size_t v, int fila) {
        const auto i = static_cast<std::size_t>(fila);
        if (t.empty()) {
            if (clase_[v] == Clase::Codigo) codigos_[v][i] = kEnteroVacio;
            else numeros_[v][i] = kMarcaVacio;
            return true;
        }
        char cifras[24];
        std::size_t n = 0;
        bool decimal = false;
        for (const char c : t) {
            if (n >= 16) return false;
            if (c >= '0' && c <= '9') {
                cifras[n++] = c;
            } else if (c == decimal_ && !decimal && n > 0 && clase_[v] == Clase::Numero) {
                cifras[n++] = '.';
                decimal = true;
            } else {
                return false;
            }
        }
        if (cifras[n - 1] == '.' || (clase_[v] == Clase::Codigo && n > 9)) return false;
        if (clase_[v] == Clase::Codigo) {
            std::int32_t codigo = 0;
            std::from_chars(cifras, cifras + n, codigo);
            codigos_[v][i] = codigo;
        } else {
            std::from_chars(cifras, cifras + n, numeros_[v][i]);
        }
        largo_[v] = std::max(largo_[v], static_cast<int>(n));
        return true;
    }

    // The variable an element names; -1 for none. Interviews mostly list
    // the same elements in the same order, so the element at the same place
    // of the interview before is tried first; each name is looked up once.
    int Indice(const char* nombre, std::size_t lugar) {
        if (lugar < porLugar_.size() && std::strcmp(porLugar_[lugar].first, nombre) == 0) return porLugar_[lugar].second;
        const auto [it, nuevo] = indicePorNombre_.try_emplace(std::string_view(nombre), -1);
        if (nuevo) {
            const int i = e_.IndiceVariable(nombre);
            it->second = i >= 0 && escribible_[static_cast<std::size_t>(i)] ? i : -1;
        }
        if (lugar >= porLugar_.size()) porLugar_.resize(lugar + 1, {"", -1});
        porLugar_[lugar] = {it->first.data(), it->second};
        return it->second;
    }

    // The element's text and CDATA joined, the marks the interviewing
    // program leaves taken out, a date in day, month, year order and line
    // ends as blanks.
    void Texto(const pugi::xml_node& x, bool fecha, std::string& texto) {
        const pugi::xml_node primero = x.first_child();
        if (primero && !primero.next_sibling() && primero.type() == pugi::node_pcdata)
            texto.assign(primero.value());
        else
            texto = TextoElementoXml(x);
        bool marcas = false;
        bool saltos = false;
        for (const char c : texto) {
            marcas = marcas || c == '<' || c == '\'';
            saltos = saltos || c == '\r' || c == '\n';
        }
        if (marcas) {
            Quitar(texto, "<![CDATA['");
            Quitar(texto, "']]>");
        }
        if (fecha && !texto.empty()) OrdenarFecha(texto, separadorFecha_);
        if (saltos)
            for (char& c : texto)
                if (c == '\r' || c == '\n') c = ' ';
    }

    void LeerEntrevista(const pugi::xml_node& entrevista, int fila) {
        std::size_t lugar = 0;
        for (pugi::xml_node x = entrevista.first_child(); x; x = x.next_sibling()) {
            if (x.type() != pugi::node_element) continue;
            const int i = Indice(x.name(), lugar++);
            if (i < 0) continue;
            const auto v = static_cast<std::size_t>(i);
            if (!usadas_[v]) Usar(v);
            std::string& texto = columnas_[v][static_cast<std::size_t>(fila)];
            if (ultimaFila_[v] == fila) {
                Repetir(x, v, fila);
                continue;
            }
            ultimaFila_[v] = fila;
            ultimoNodo_[v] = x;
            // A plain number goes straight into its column from the document;
            // another text waits for the text writer.
            if (clase_[v] != Clase::Texto && Numero(TextoSimple(x), v, fila)) continue;
            Texto(x, fecha_[v], texto);
            if (clase_[v] != Clase::Texto && !Numero(texto, v, fila)) aparte_[v].push_back(fila);
        }
    }

    // The element's only text as it is in the document, when it holds none
    // of the characters the text rules change; a text no number reads otherwise.
    static std::string_view TextoSimple(const pugi::xml_node& x) {
        const pugi::xml_node primero = x.first_child();
        if (!primero) return {};
        if (primero.next_sibling() || primero.type() != pugi::node_pcdata) return "x";
        return primero.value();
    }

    void Repetir(const pugi::xml_node& x, std::size_t v, int fila) {
        if (repetidos_.empty() || repetidos_.back().variable != v || repetidos_.back().fila != fila) {
            repetidos_.push_back({v, fila, {}});
            Texto(ultimoNodo_[v], fecha_[v], repetidos_.back().textos.emplace_back());
        }
        Texto(x, fecha_[v], repetidos_.back().textos.emplace_back());
    }

    void Usar(std::size_t v) {
        columnas_[v].resize(kEntrevistasPorBloque);
        if (clase_[v] == Clase::Codigo) codigos_[v].assign(kEntrevistasPorBloque, kEnteroVacio);
        if (clase_[v] == Clase::Numero) numeros_[v].assign(kEntrevistasPorBloque, kMarcaVacio);
        usadas_[v] = true;
    }

    // An element named again in one interview: its texts written in turn,
    // so that one the variable refuses leaves the value before it.
    struct Repetido {
        std::size_t variable;
        int fila;
        std::vector<std::string> textos;
    };

    // Numbers and codes in one typed step, the column widened for their
    // texts as the text writer widens it; other texts through the text
    // writer. A text that is not blank and left the value empty did not fit.
    void EscribirBloque(int desde, int filas) {
        const auto n = static_cast<std::size_t>(filas);
        for (std::size_t v = 0; v < columnas_.size(); ++v) {
            if (!usadas_[v]) continue;
            const int i = static_cast<int>(v);
            std::vector<std::string>& columna = columnas_[v];
            TVariable& variable = *e_.Variable(i);
            if (clase_[v] == Clase::Texto) {
                e_.EscribirTextos(i, desde, std::span<const std::string>(columna.data(), n));
                for (int k = 0; k < filas; ++k) Comprobar(variable, columna[static_cast<std::size_t>(k)], desde + k, v);
            } else {
                if (clase_[v] == Clase::Codigo) e_.EscribirCodigos(i, desde, std::span(codigos_[v].data(), n));
                else e_.EscribirNumeros(i, desde, std::span(numeros_[v].data(), n));
                if (largo_[v] > 0) variable.AjustarAnchoColumna(largo_[v]);
                for (const int k : aparte_[v]) {
                    e_.EscribirValor(desde + k, i, columna[static_cast<std::size_t>(k)]);
                    Comprobar(variable, columna[static_cast<std::size_t>(k)], desde + k, v);
                }
                for (std::string& t : columna) t.clear();
                aparte_[v].clear();
                largo_[v] = 0;
            }
            usadas_[v] = false;
            ultimaFila_[v] = -1;
        }
        for (Repetido& r : repetidos_) {
            const int i = static_cast<int>(r.variable);
            e_.EscribirValor(desde + r.fila, i, std::string());
            for (const std::string& t : r.textos) e_.EscribirValor(desde + r.fila, i, t);
        }
        repetidos_.clear();
        TformBarPro::Avanzar(filas);
    }

    // Counts the text when it did not fit, and clears it for the next block.
    void Comprobar(const TVariable& variable, std::string& t, int registro, std::size_t v) {
        const bool escrito = std::any_of(t.begin(), t.end(), [](char c) { return c != ' '; });
        if (escrito && variable.EsVacio(registro)) ++noCaben_[v];
        t.clear();
    }

    TEstudi& e_;
    // The interviews of one block, a column per variable.
    std::vector<std::vector<std::string>> columnas_;
    std::vector<bool> usadas_;
    std::vector<int> noCaben_;
    std::vector<bool> fecha_;
    std::vector<bool> escribible_;
    std::unordered_map<std::string_view, int> indicePorNombre_;
    std::vector<std::pair<const char*, int>> porLugar_;
    std::string separadorFecha_;
    // Codes and numbers are gathered typed; the texts that are no plain
    // number (their rows in aparte_) go through the text writer.
    enum class Clase { Texto, Codigo, Numero };
    std::vector<Clase> clase_;
    std::vector<std::vector<double>> numeros_;
    std::vector<std::vector<std::int32_t>> codigos_;
    std::vector<std::vector<int>> aparte_;
    std::vector<int> largo_;
    std::vector<int> ultimaFila_;  // of the block, for each variable; -1 none
    std::vector<pugi::xml_node> ultimoNodo_;
    std::vector<Repetido> repetidos_;
    char decimal_ = ',';
};
}  // namespace

bool LeerEntrevistasXml(TEstudi& estudio, const pugi::xml_node& entrevistas, std::vector<std::string>& problemas) {
    return LectorEntrevistas(estudio).Leer(entrevistas, problemas);
}
