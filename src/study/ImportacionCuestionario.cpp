#include "study/ImportacionCuestionario.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

#include "model/MotivoNombre.h"
#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "platform/DocumentoXml.h"
#include "platform/Files.h"
#include "platform/FuncionInstalada.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr std::size_t kLargoNombre = 20;
constexpr int kMaxTipoCuestionario = 14;
constexpr int kTipoVisualFecha = 6;
constexpr const char* kTituloAbrirArchivo = "Abrir archivo";
// Interviews gathered before their columns are written.
constexpr int kEntrevistasPorBloque = 1024;

void TerminarProgreso() {
    if (TformBarPro::Activa()) TformBarPro::Terminar();
}

using LectorInstalable = FuncionInstalada<bool(const std::string&, const pugi::xml_document*, CuestionarioLeido&,
                                                std::string&)>;

LectorInstalable& Lector() {
    static LectorInstalable lector;
    return lector;
}

bool ExisteFichero(const std::string& fichero) {
    if (files::FileExists(fichero)) return true;
    MostrarError(Traducir("No es posible encontrar el fichero:") + " \r" + fichero, kTituloImportacionEstudios);
    return false;
}

// The name as the study keeps it: upper case, "-" and "." as "_".
std::string NombreNormalizado(const std::string& nombre) {
    std::string n = cp1252::Upper(nombre);
    for (char& c : n)
        if (c == '-' || c == '.') c = '_';
    return n;
}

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

// The study's variables from the questionnaire's, in two passes so that the
// rules of one variable may name any other; then the interviews.
class ConstructorEstudio {
public:
    ConstructorEstudio(TEstudi& estudio, const CuestionarioLeido& q, bool xml) : e_(estudio), q_(q), xml_(xml) {}

    void Construir() {
        e_.Codigo = q_.Codig + q_.Clave;
        e_.Descripcion = q_.NomEst;
        for (const VariableCuestionarioLeida& v : q_.Variables) indices_.push_back(Crear(v));
        if (xml_) TformBarPro::Iniciar("Importando variables...", static_cast<int>(q_.Variables.size()));
        for (std::size_t k = 0; k < q_.Variables.size(); ++k) {
            if (indices_[k] >= 0) Definir(q_.Variables[k], indices_[k]);
            if (xml_) TformBarPro::Avanzar();
        }
    }

    const std::vector<std::string>& Problemas() const { return problemas_; }

private:
    // The study's index of the new variable; -1, with the problem listed,
    // for a type the study has no variable for or a name it refuses.
    int Crear(const VariableCuestionarioLeida& v) {
        if (v.Tipo < 1 || v.Tipo > kMaxTipoCuestionario) {
            problemas_.push_back(Traducir("Tipo de variable incorrecto:") + "\t" + v.Nombre + " (" +
                                 numfmt::IntToStr(v.Tipo) + ")");
            return -1;
        }
        const std::string nombre = cp1252::Left(v.Nombre, kLargoNombre);
        const int i = MotivoNombreNoValido(NombreNormalizado(nombre)).empty()
                          ? e_.CrearVariable(nombre, TipoVarDeFichero(static_cast<std::uint8_t>(v.Tipo)))
                          : -1;
        if (i < 0) problemas_.push_back(Traducir("Nombre de variable incorrecto:") + "\t" + v.Nombre);
        return i;
    }

    void Definir(const VariableCuestionarioLeida& q, int i) {
        TVariable& v = *e_.Variable(i);
        v.Reservado2 = q.Tipo == 12 ? 1 : q.Tipo == 13 ? 2 : 0;  // the picture or sound mark
        v.SetTexto(q.Etiqueta);
        v.TamCampo = q.TamCampo;
        v.Longitud = q.Ancho;
        v.SetDecimales(q.Decimales);
        v.SenalSonora = q.SenalSonora;
        v.CambioPagina = q.CambioPagina;
        v.SetVariableCodificada(q.VarCod);
        v.Cuotas = q.Cuotas;
        v.SetValoresValidos(q.ValoresValidos);
        if (v.Indicador16())
            if (auto* f = dynamic_cast<TVariableFisica*>(&v)) f->SetTextoActual(q.ValorInicial);
        const std::string& nombre = e_.NombreVariable(i);
        for (const auto& c : q.Codigos)
            if (!AnadirCodigo(e_, i, c.Etiqueta, c.Definicion)) Rechazada("Código no válido en", nombre, c.Definicion);
        for (const auto& s : q.Saltos)
            if (!e_.AnadirSalto(i, s.Variable, s.Condicion, true, xml_ ? s.Comentario : std::string()))
                Rechazada("Salto no válido en", nombre, s.Condicion);
        for (const auto& f : q.Filtros)
            if (!e_.AnadirFiltro(i, f.Variable, f.Condicion, true, xml_ ? f.Comentario : std::string()))
                Rechazada("Filtro no válido en", nombre, f.Condicion);
        for (const auto& c : q.Controles)
            if (!e_.AnadirControl(i, c.Condicion, true, xml_ ? c.Mensaje : std::string(), xml_ && c.Advierte ? 1 : 0))
                Rechazada("Control no válido en", nombre, c.Condicion);
    }

    void Rechazada(const char* que, const std::string& variable, const std::string& texto) {
        problemas_.push_back(Traducir(que) + " " + variable + ":\t" + texto);
    }

    TEstudi& e_;
    const CuestionarioLeido& q_;
    bool xml_;
    std::vector<int> indices_;
    std::vector<std::string> problemas_;
};

// The interviews of an XML study, one record each: every variable empty until
// a child element of the interview names it. Values are gathered a block of
// interviews at a time and written a column at a time.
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
        for (std::size_t v = 0; v < n; ++v) {
            const TVariable* var = e_.Variable(static_cast<int>(v));
            escribible_[v] = dynamic_cast<const TVariableFisica*>(var) != nullptr;
            fecha_[v] = var->TipoVisual() == kTipoVisualFecha;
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
            if (!usadas_[v]) {
                columnas_[v].resize(kEntrevistasPorBloque);
                usadas_[v] = true;
            }
            Texto(x, fecha_[v], columnas_[v][static_cast<std::size_t>(fila)]);
        }
    }

    // A text that is not blank and left the value empty did not fit.
    void EscribirBloque(int desde, int filas) {
        for (std::size_t v = 0; v < columnas_.size(); ++v) {
            if (!usadas_[v]) continue;
            std::vector<std::string>& columna = columnas_[v];
            e_.EscribirTextos(static_cast<int>(v), desde,
                              std::span<const std::string>(columna.data(), static_cast<std::size_t>(filas)));
            const TVariable& variable = *e_.Variable(static_cast<int>(v));
            for (int k = 0; k < filas; ++k) {
                std::string& t = columna[static_cast<std::size_t>(k)];
                const bool escrito = std::any_of(t.begin(), t.end(), [](char c) { return c != ' '; });
                if (escrito && variable.EsVacio(desde + k))
                    ++noCaben_[v];
                t.clear();
            }
            usadas_[v] = false;
        }
        TformBarPro::Avanzar(filas);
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
};

// Builds the study aside and, when it is whole, puts it in the place of the
// given one with the questionnaire file format.
template <class Construccion>
bool ConstruirAparte(TEstudi& estudio, Construccion&& construir) {
    TEstudi nuevo;
    {
        EstudioMostrado mostrado(nuevo);
        const bool bien = construir(nuevo);
        TerminarProgreso();
        if (!bien) return false;
    }
    nuevo.Opciones.FormatoFichero = kTipoFicheroCuestionario;
    nuevo.Modificado = true;
    estudio.Intercambiar(nuevo);
    return true;
}

// The problems of the import, shown when there are any.
void MostrarProblemas(const std::vector<std::string>& problemas) {
    if (!problemas.empty()) MostrarInformacion(problemas, kTituloInformacion);
}

bool LectorInstalado(const std::string& fichero) {
    if (Lector().Hay()) return true;
    MostrarError(Traducir("No se puede leer el cuestionario") + " \r" + fichero, kTituloImportacionEstudios);
    return false;
}

}  // namespace

LectorCuestionario InstalarLectorCuestionario(LectorCuestionario lector) {
    return Lector().Instalar(std::move(lector));
}

bool ImportarCuestionarioTexto(TEstudi& estudio, int tipo, const std::string& fichero) {
    if (!ExisteFichero(fichero)) return false;
    if (tipo != kTipoFicheroCuestionario) return ConstruirAparte(estudio, [](TEstudi&) { return true; });
    if (!LectorInstalado(fichero)) return false;
    CuestionarioLeido q;
    std::string razon;
    if (!Lector()(fichero, nullptr, q, razon)) {
        MostrarError(Traducir("No se puede leer el cuestionario") + " \r" + fichero + "\r" + razon,
                     kTituloImportacionEstudios);
        return false;
    }
    return ConstruirAparte(estudio, [&q](TEstudi& nuevo) {
        ConstructorEstudio c(nuevo, q, false);
        c.Construir();
        MostrarProblemas(c.Problemas());
        return true;
    });
}

bool ImportarCuestionarioXML(TEstudi& estudio, const std::string& fichero) {
    if (!ExisteFichero(fichero) || !LectorInstalado(fichero)) return false;
    DocumentoXml documento;
    TformBarPro::Iniciar("Importar estructura", 0);
    if (!documento.Cargar(fichero)) {
        TerminarProgreso();
        if (!documento.FicheroLeido()) {
            MostrarError(Traducir("No se puede abrir el archivo") + " \r" + fichero, kTituloImportacionEstudios);
            return false;
        }
        MostrarError(Traducir(kTextoErrorXml) + "\r" + documento.Descripcion() + "\r" + Traducir("Línea") + " " +
                         numfmt::IntToStr(documento.Linea()) + ", " + Traducir("columna") + " " +
                         numfmt::IntToStr(documento.Columna()),
                     kTituloAbrirArchivo);
        return false;
    }
    CuestionarioLeido q;
    std::string razon;
    if (!Lector()(fichero, &documento.Documento(), q, razon)) {
        TerminarProgreso();
        return false;
    }
    return ConstruirAparte(estudio, [&](TEstudi& nuevo) {
        ConstructorEstudio c(nuevo, q, true);
        c.Construir();
        const pugi::xml_node entrevistas = documento.Raiz().child("entrevistas");
        std::vector<std::string> problemas = c.Problemas();
        if (entrevistas && !LectorEntrevistas(nuevo).Leer(entrevistas, problemas)) return false;
        MostrarProblemas(problemas);
        return true;
    });
}
