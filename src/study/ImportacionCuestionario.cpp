/*
 * Turns a questionnaire into a study. An installed reader fills a CuestionarioLeido,
 * ConstructorEstudio creates the variables and then their rules in a fresh TEstudi, and
 * ConstruirAparte swaps that study into the caller's only when the build callback answers true.
 * The text and XML imports share this path; the XML one parses the document first, reads the
 * interviews once the variables exist, and drives the progress bar. A rejected variable or rule
 * does not stop the import: it becomes a line in a problem list. The reader must be installed
 * before either import is called.
 */
#include "study/ImportacionCuestionario.h"

#include <pugixml.hpp>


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
#include "study/EntrevistasXml.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr std::size_t kLargoNombre = 20;
constexpr int kMaxTipoCuestionario = 14;
constexpr const char* kTituloAbrirArchivo = "Abrir archivo";

// The test lets callers end the bar without knowing whether one was started; the text import
// starts none.
void TerminarProgreso() {
    if (TformBarPro::Activa()) TformBarPro::Terminar();
}

using LectorInstalable = FuncionInstalada<bool(const std::string&, const pugi::xml_document*, CuestionarioLeido&,
                                                std::string&)>;

// A function-local static is built on first use, so a reader can be installed during another
// file's static initialisation, whatever the order.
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

// The study's variables from the questionnaire's, in two passes so that the
// rules of one variable may name any other; then the interviews.
class ConstructorEstudio {
public:
    // Both references are kept, so the study and the questionnaire must outlive this object. With
    // xml false there is no bar, and rule comments, messages and warnings are dropped.
    ConstructorEstudio(TEstudi& estudio, const CuestionarioLeido& q, bool xml) : e_(estudio), q_(q), xml_(xml) {}

    void Construir() {
        e_.Codigo = q_.Codig + q_.Clave;
        e_.Descripcion = q_.NomEst;
        // One index is stored for each questionnaire variable, -1 included, so position k means
        // the same variable in q_.Variables and indices_.
        for (const VariableCuestionarioLeida& v : q_.Variables) indices_.push_back(Crear(v));
        if (xml_) TformBarPro::Iniciar("Importando variables...", static_cast<int>(q_.Variables.size()));
        for (std::size_t k = 0; k < q_.Variables.size(); ++k) {
            if (indices_[k] >= 0) Definir(q_.Variables[k], indices_[k]);
            // Rejected variables advance the bar too, because its total counts them.
            if (xml_) TformBarPro::Avanzar();
        }
    }

    const std::vector<std::string>& Problemas() const { return problemas_; }

private:
    // The study's index of the new variable; -1, with the problem listed,
    // for a type the study has no variable for or a name it refuses.
    int Crear(const VariableCuestionarioLeida& v) {
        // This test must precede the narrowing to uint8_t in the creation call: a type of 257
        // would otherwise wrap to 1 and pass as a real one.
        if (v.Tipo < 1 || v.Tipo > kMaxTipoCuestionario) {
            problemas_.push_back(Traducir("Tipo de variable incorrecto:") + "\t" + v.Nombre + " (" +
                                 numfmt::IntToStr(v.Tipo) + ")");
            return -1;
        }
        // The cut comes before the check, so a name of more than 20 characters is judged by its
        // first 20; the problem line still quotes it whole.
        const std::string nombre = cp1252::Left(v.Nombre, kLargoNombre);
        // An empty reason means the name is acceptable. The normalized form is only checked; the
        // cut name itself goes to CrearVariable, and a negative answer from it is reported in the
        // same way.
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
        // The initial value needs both the flag and a physical variable; otherwise it is left out
        // without a problem line.
        if (v.Indicador16())
            if (auto* f = dynamic_cast<TVariableFisica*>(&v)) f->SetTextoActual(q.ValorInicial);
        // Messages use the name the study holds, which may differ from the one in the
        // questionnaire.
        const std::string& nombre = e_.NombreVariable(i);
        for (const auto& c : q.Codigos)
            if (!AnadirCodigo(e_, i, c.Etiqueta, c.Definicion)) Rechazada("Código no válido en", nombre, c.Definicion);
        // The target is given by name, so every variable must have been created by now. A refusal
        // is listed and the remaining rules are still tried.
        for (const auto& s : q.Saltos)
            if (!e_.AnadirSalto(i, s.Variable, s.Condicion, true, xml_ ? s.Comentario : std::string()))
                Rechazada("Salto no válido en", nombre, s.Condicion);
        for (const auto& f : q.Filtros)
            if (!e_.AnadirFiltro(i, f.Variable, f.Condicion, true, xml_ ? f.Comentario : std::string()))
                Rechazada("Filtro no válido en", nombre, f.Condicion);
        // The last argument is 1 only for an XML control marked Advierte; a control from the text
        // file gets 0.
        for (const auto& c : q.Controles)
            if (!e_.AnadirControl(i, c.Condicion, true, xml_ ? c.Mensaje : std::string(), xml_ && c.Advierte ? 1 : 0))
                Rechazada("Control no válido en", nombre, c.Condicion);
    }

    // The tab separates the place from the rejected text, as in "Salto no válido en P1:", a tab,
    // then the condition.
    void Rechazada(const char* que, const std::string& variable, const std::string& texto) {
        problemas_.push_back(Traducir(que) + " " + variable + ":\t" + texto);
    }

    TEstudi& e_;
    const CuestionarioLeido& q_;
    bool xml_;
    // Study index of each questionnaire variable, -1 for a rejected one.
    std::vector<int> indices_;
    std::vector<std::string> problemas_;
};

// Builds the study aside and, when it is whole, puts it in the place of the
// given one with the questionnaire file format.
template <class Construccion>
bool ConstruirAparte(TEstudi& estudio, Construccion&& construir) {
    TEstudi nuevo;
    {
        // The inner block destroys mostrado, which was made on nuevo, before the swap changes what
        // nuevo holds.
        EstudioMostrado mostrado(nuevo);
        const bool bien = construir(nuevo);
        // Ended before the result is tested, so success and failure both close the bar.
        TerminarProgreso();
        if (!bien) return false;
    }
    // Set after the build, so these values stand whatever the callback did, for an XML study and
    // an empty one as well.
    nuevo.Opciones.FormatoFichero = kTipoFicheroCuestionario;
    nuevo.Modificado = true;
    // After the swap nuevo holds the former contents, which are destroyed on return.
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
    // The file must exist, but its contents are not read for another kind: the callback does
    // nothing and the given study becomes empty.
    if (tipo != kTipoFicheroCuestionario) return ConstruirAparte(estudio, [](TEstudi&) { return true; });
    if (!LectorInstalado(fichero)) return false;
    CuestionarioLeido q;
    std::string razon;
    // The null document tells the reader to read the file itself; its reason is shown here.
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
    // From here each early return must end the bar itself; the last path leaves that to
    // ConstruirAparte.
    TformBarPro::Iniciar("Importar estructura", 0);
    if (!documento.Cargar(fichero)) {
        TerminarProgreso();
        // Separates a file that could not be read from one that was read but does not parse, which
        // has a line and column to show.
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
        // A missing element gives a null node, which tests false, so a file without interviews
        // still imports. The node points into documento, which must stay alive until the
        // interviews are read.
        const pugi::xml_node entrevistas = documento.Raiz().child("entrevistas");
        // Copied because Problemas answers a const list and the interview reader takes one it can
        // change.
        std::vector<std::string> problemas = c.Problemas();
        if (entrevistas && !LeerEntrevistasXml(nuevo, entrevistas, problemas)) return false;
        MostrarProblemas(problemas);
        return true;
    });
}
