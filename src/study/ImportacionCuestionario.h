#pragma once
// A study built from a questionnaire of an interviewing program: its keyword
// text (.QUE) or its XML study (.QTX), which also carries the interviews.
// The questionnaire reader belongs to the import subsystem, which installs
// it; the study takes from it the variables with their codes, jumps, filters
// and checks. The new study is built aside and takes the place of the given
// one only when the import succeeds.
#include <functional>
#include <string>
#include <vector>

class TEstudi;
namespace pugi {
class xml_document;
}

// The file kind of the questionnaire keyword text.
inline constexpr int kTipoFicheroCuestionario = 14;
inline constexpr const char* kTituloImportacionEstudios = "Importación de estudios";

// What the import takes of one questionnaire variable.
struct VariableCuestionarioLeida {
    struct Codigo {
        std::string Etiqueta;
        std::string Definicion;
    };
    // A jump's target or a filter's variable, its condition and its comment.
    struct Regla {
        std::string Variable;
        std::string Condicion;
        std::string Comentario;
    };
    struct Control {
        std::string Condicion;
        std::string Mensaje;
        bool Advierte = false;
    };

    std::string Nombre;
    int Tipo = 0;  // the questionnaire's type code, 1 to 14
    std::string Etiqueta;
    int TamCampo = 0;
    int Ancho = 0;
    int Decimales = 0;
    bool SenalSonora = false;
    bool CambioPagina = false;
    std::string ValorInicial;
    std::string ValoresValidos;
    int Cuotas = -1;
    std::string VarCod;
    std::vector<Codigo> Codigos;
    std::vector<Regla> Saltos;
    std::vector<Regla> Filtros;
    std::vector<Control> Controles;
};

struct CuestionarioLeido {
    std::string NomEst;
    std::string Codig;
    std::string Clave;
    std::vector<VariableCuestionarioLeida> Variables;
};

// Reads the keyword text file (documento null) or the questionnaire part of
// the loaded XML document into leido; false with the reason in razon. The
// XML reader has shown its failure itself.
using LectorCuestionario = std::function<bool(const std::string& fichero, const pugi::xml_document* documento,
                                              CuestionarioLeido& leido, std::string& razon)>;
// Answers the reader installed before.
LectorCuestionario InstalarLectorCuestionario(LectorCuestionario lector);

// Kind 14 builds the study from the keyword text; any other kind leaves an
// empty study. False with a message, the study unchanged, when the file is
// missing or the questionnaire cannot be read.
bool ImportarCuestionarioTexto(TEstudi& estudio, int tipo, const std::string& fichero);
// The study of an XML file with one record per interview. False with a
// message, the study unchanged, when the file is missing, does not parse or
// its questionnaire cannot be read.
bool ImportarCuestionarioXML(TEstudi& estudio, const std::string& fichero);
