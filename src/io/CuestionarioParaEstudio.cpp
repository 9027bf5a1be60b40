// What the study's questionnaire imports take of a questionnaire, read back
// through the accessor routines.
#include "io/ImpExpQue.h"
#include "study/ImportacionCuestionario.h"

namespace {

// Gathers variable i into one value, so the caller no longer needs the context for it. The pointer
// is used unchecked: i must lie between 0 and the number of variables less one.
VariableCuestionarioLeida Variable(const ContextoCuestionario& c, int i) {
    const TVariableQue& q = *VariableCuestionario(c, i);
    VariableCuestionarioLeida v;
    v.Nombre = q.NomVar;
    v.Tipo = q.Tipo;
    v.Etiqueta = q.TexExt;
    v.TamCampo = q.TamCam;
    v.Ancho = q.Lon1;
    v.Decimales = q.Lon2;
    v.SenalSonora = q.SenSon;
    v.CambioPagina = q.CambioPagina;
    v.ValorInicial = q.ValIntro;
    v.ValoresValidos = q.Valores;
    v.Cuotas = q.Cuotas;
    v.VarCod = q.VarCod;
    // The lists are not read from q but entry by entry through the context, each with its own
    // count.
    for (int k = 0; k < NumCodigosVarCuestionario(c, i); ++k)
        v.Codigos.push_back({NombreCodigoVarCuestionario(c, i, k), DefCodigoVarCuestionario(c, i, k)});
    for (int k = 0; k < NumSaltosVarCuestionario(c, i); ++k)
        v.Saltos.push_back({DestinoSaltoVarCuestionario(c, i, k), CondSaltoVarCuestionario(c, i, k),
                            DescSaltoVarCuestionario(c, i, k)});
    for (int k = 0; k < NumFiltrosVarCuestionario(c, i); ++k)
        v.Filtros.push_back({DestinoFiltroVarCuestionario(c, i, k), CondFiltroVarCuestionario(c, i, k),
                             DescFiltroVarCuestionario(c, i, k)});
    for (int k = 0; k < NumControlesVarCuestionario(c, i); ++k)
        v.Controles.push_back({CondControlVarCuestionario(c, i, k), MensajeControlVarCuestionario(c, i, k),
                               ControlAdvierteVarCuestionario(c, i, k)});
    return v;
}

}  // namespace

// Reads from the XML document when one is given, otherwise from the text file. The context lives
// only within this call.
bool LeerCuestionarioParaEstudio(const std::string& fichero, const pugi::xml_document* documento,
                                 CuestionarioLeido& leido, std::string& razon) {
    ContextoCuestionario c;
    CrearCuestionario(c, "", documento ? 3 : 1);
    CrearVariablesCuestionario(c);
    const bool bien = documento ? LeerCuestionarioXML(c, fichero, *documento) : LeerCuestionarioTexto(c, fichero);
    // Copied on success and failure alike, and before the context that holds it is released.
    razon = c.Razon;
    if (bien) {
        const TEstudioQue& q = *ObtenerCuestionario(c);
        leido.NomEst = q.NomEst;
        leido.Codig = q.Codig;
        leido.Clave = q.Clave;
        // Appends without clearing, so leido should arrive empty.
        for (int i = 0; i < NumVariablesCuestionario(c); ++i) leido.Variables.push_back(Variable(c, i));
    }
    // Reached on both outcomes, as there is no earlier return; the variables go before the context
    // that holds them.
    VaciarVariablesCuestionario(c);
    LiberarCuestionario(c);
    return bien;
}
