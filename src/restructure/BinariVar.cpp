/*
 * Turns each code of the chosen variables into a numeric variable of its own. BinarizarVariables
 * first settles whether existing variables can be reused, then gathers the target indices of every
 * source, and only at the end has RellenarBinarias fill them all in one call. The link between a
 * code and its variable is the name built by NombreBinaria, so the reuse check and the creation
 * must both go through it.
 */
#include "restructure/BinariVar.h"

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "transform/RellenoBinarias.h"

namespace {

constexpr const char* kSustit = "SUSTIT";
constexpr int kTipoMetrica = 3;

std::string Titulo() { return Traducir(kTituloBinariVar); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// Codes count from 0 but names from 1, so code 0 of S belongs to S_1.
std::string NombreBinaria(const TVariable& fuente, int codigo) {
    return fuente.Nombre() + "_" + numfmt::IntToStr(codigo + 1);
}

bool Binarizable(int indice) {
    const int tipo = Var(indice).TipoVisual();
    return (tipo == 1 || tipo == 2 || tipo == 14) && Var(indice).NumCodigos() > 0;
}

// A new binary variable of the source's code: labelled by the code (and the source), no codes.
int NuevaBinaria(const TVariable& fuente, int codigo) {
    const int nueva = CrearVariable(EstudioActual().NombreNoUsado(NombreBinaria(fuente, codigo)), kTipoMetrica);
    if (nueva < 0) return nueva;
    TVariable& v = Var(nueva);
    const std::string etiqueta = fuente.EtiquetaCodigo(codigo);
    // A code labelled Yes in a source with the text Smokes gives Yes [Smokes]; the alias keeps the
    // code's label alone.
    v.SetTexto(fuente.Texto().empty() ? etiqueta : etiqueta + " [" + fuente.Texto() + "]");
    v.Alias = etiqueta;
    return nueva;
}

}  // namespace

const TDescriptorDialogo& DescriptorBinariVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloBinariVar,
        .cabecera = kCabeceraBinariVar,
        .palabra = "binari",
        .interprete = true,
        .codigo = 11,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasBinariVar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Binarizable(i)) r.push_back(i);
    return r;
}

void TBinariVar::Restablecer() {
    Fuentes.clear();
    Si = "1";
    No = "0";
}

EscritorParametros TBinariVar::Escritor() const {
    EscritorParametros e(kCabeceraBinariVar);
    e.LineaVacia();
    EscribirColumnas(e, Fuentes);
    e.Linea(Si);
    e.Linea(No);
    e.LineaVacia();
    e.Indicador(kSustit, Sustit);
    return e;
}

bool TBinariVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraBinariVar, Traducir("El fichero no contiene información de normalización"), Titulo()))
        return false;
    Restablecer();
    if (!LeerColumnas(l, Titulo(), Fuentes)) return false;
    std::string linea;
    if (l.LeerLinea(linea)) Si = linea;
    if (l.LeerLinea(linea)) No = linea;
    // Steps over the blank line that Escritor puts between the two values and the indicator.
    l.LeerLinea(linea);
    l.LeerIndicador(kSustit, Sustit);
    return true;
}

std::optional<TRechazoDialogo> TBinariVar::Validar() {
    if (Fuentes.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (const auto mensaje = MotivoValoresSiNo(Si, No)) return Rechazar(Traducir(*mensaje), Titulo());
    return std::nullopt;
}

bool TBinariVar::BinarizarVariables() {
    std::vector<int> fuentes;
    // Names that are not in the study are left out without a message; Validar does not look them
    // up.
    for (const std::string& nombre : Fuentes)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    // Reuse is all or nothing: a single missing variable, of whichever source, switches it off and
    // new ones are made for every code. This must be settled before the next loop starts creating
    // variables.
    for (const int f : fuentes)
        for (int k = 0; k < Var(f).NumCodigos(); ++k)
            if (IndiceVariable(NombreBinaria(Var(f), k)) < 0) Sustit = false;
    std::vector<TFuenteBinaria> preparadas;
    for (const int f : fuentes) {
        TFuenteBinaria p{.variable = f, .lista = CrearCodComList(f)};
        for (int k = 0; k < Var(f).NumCodigos(); ++k) {
            // One index per code in code order, so position k in binarias stands for code k.
            p.binarias.push_back(Sustit ? IndiceVariable(NombreBinaria(Var(f), k)) : NuevaBinaria(Var(f), k));
            // Leaves before the fill, so the sources already prepared get no values either.
            if (p.binarias.back() < 0) return false;
        }
        preparadas.push_back(std::move(p));
    }
    RellenarBinarias(preparadas, Si, No);
    return true;
}

bool TBinariVar::Trabajar() { return BinarizarVariables(); }
