#include "restructure/CopiaSubfichero.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"
#include "shell/Traduccion.h"

namespace {

constexpr int kTipoCategoria = 1;
constexpr int kTipoMultiple = 2;
constexpr int kTipoNumerico = 3;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;

bool EsFormula(int tipo) { return tipo == kTipoExpresion || tipo == kTipoVirtual; }

bool Contiene(const std::vector<std::string>& nombres, const std::string& nombre) {
    const std::string buscado = cp1252::Upper(nombre);
    return std::any_of(nombres.begin(), nombres.end(),
                       [&](const std::string& n) { return cp1252::Upper(n) == buscado; });
}

void AnadirUnico(std::vector<std::string>& nombres, const std::string& nombre) {
    if (!Contiene(nombres, nombre)) nombres.push_back(nombre);
}

// Codes, labels and definitions of a virtual variable's values as a multiple
// variable holds them: code k answers k + 1.
void CodigosDeValores(const TVariable& fuente, TVariable& copia) {
    for (int c = 0; c < fuente.NumCodigos(); ++c) copia.AnadirCodigo(fuente.EtiquetaCodigo(c), std::to_string(c + 1));
}

// ---- the column copy

struct Recorrido {
    const TOrigenColumna& columna;
    int Fuente(std::size_t k) const {
        const int bloque = columna.bloques ? (*columna.bloques)[k] : 0;
        return bloque >= 0 && static_cast<std::size_t>(bloque) < columna.fuentes.size()
                   ? columna.fuentes[static_cast<std::size_t>(bloque)]
                   : -1;
    }
    int Registro(std::size_t k) const { return (*columna.registros)[k]; }
    std::size_t Num() const { return columna.registros->size(); }
};

// The sources as typed columns of one value type, null for a missing source;
// false when a source keeps its values differently from the target.
template <class Clase>
bool FuentesTipadas(const TEstudi& origen, const TOrigenColumna& columna, const TVariable& destino,
                    std::vector<const Clase*>& fuentes) {
    for (const int f : columna.fuentes) {
        if (f < 0) {
            fuentes.push_back(nullptr);
            continue;
        }
        const TVariable* v = origen.Variable(f);
        const auto* tipada = dynamic_cast<const Clase*>(v);
        if (!tipada || v->TipoDato() != destino.TipoDato()) return false;
        if constexpr (requires { tipada->SinEquivalentes(); })
            if (!tipada->SinEquivalentes()) return false;
        fuentes.push_back(tipada);
    }
    return true;
}

template <class T>
bool CopiarValores(const TEstudi& origen, const TOrigenColumna& columna, TVariable& destino, int desde) {
    using Clase = TVariableValores<T>;
    auto* tipada = dynamic_cast<Clase*>(&destino);
    std::vector<const Clase*> fuentes;
    if (!tipada || !tipada->SinEquivalentes() || !FuentesTipadas(origen, columna, destino, fuentes)) return false;
    const Recorrido recorrido{columna};
    std::vector<T> valores(recorrido.Num());
    const bool porBloques = columna.bloques != nullptr;
    const Clase* unica = fuentes.empty() ? nullptr : fuentes.front();
    for (std::size_t k = 0; k < valores.size(); ++k) {
        const Clase* f = porBloques ? fuentes[static_cast<std::size_t>((*columna.bloques)[k])] : unica;
        const int r = recorrido.Registro(k);
        valores[k] = f && r >= 0 ? f->Valor(r) : TMarcas<T>::kGuion;
    }
    tipada->EscribirValores(desde, valores);
    return true;
}

bool CopiarTextosAlfanumericos(const TEstudi& origen, const TOrigenColumna& columna, TVariable& destino, int desde) {
    auto* tipada = dynamic_cast<TVariableAlfanumerica*>(&destino);
    std::vector<const TVariableAlfanumerica*> fuentes;
    if (!tipada || !FuentesTipadas(origen, columna, destino, fuentes)) return false;
    const auto equivalentes = [](const TVariableAlfanumerica& v) {
        return v.GetValorGuion() != "-" || v.GetValorMas() != "+" || v.GetValorAmp() != "&" ||
               !v.GetValorVacio().empty();
    };
    if (equivalentes(*tipada)) return false;
    for (const TVariableAlfanumerica* f : fuentes)
        if (f && equivalentes(*f)) return false;
    const Recorrido recorrido{columna};
    std::vector<std::string> textos(recorrido.Num());
    for (std::size_t k = 0; k < textos.size(); ++k) {
        const int bloque = columna.bloques ? (*columna.bloques)[k] : 0;
        const TVariableAlfanumerica* f = fuentes.empty() ? nullptr : fuentes[static_cast<std::size_t>(bloque)];
        const int r = recorrido.Registro(k);
        textos[k] = f && r >= 0 ? f->Valor(r) : std::string("-");
    }
    tipada->SetValores(desde, textos);
    return true;
}

// A materialised expression: its numbers, the missing value as blank.
bool CopiarNumerosDeExpresion(const TEstudi& origen, const TOrigenColumna& columna, TVariable& destino, int desde) {
    auto* tipada = dynamic_cast<TVariableValores<double>*>(&destino);
    if (!tipada || columna.bloques || columna.fuentes.size() != 1) return false;
    const int fuente = columna.fuentes.front();
    const TVariable* v = origen.Variable(fuente);
    if (!v || v->TipoVisual() != kTipoExpresion) return false;
    const Recorrido recorrido{columna};
    std::vector<double> valores(recorrido.Num());
    for (std::size_t k = 0; k < valores.size(); ++k) {
        const int r = recorrido.Registro(k);
        const double x = r >= 0 ? origen.ValorNumerico(r, fuente) : kMarcaGuion;
        valores[k] = x == kValorAusente ? kMarcaVacio : x;
    }
    tipada->EscribirValores(desde, valores);
    return true;
}

void CopiarTextos(const TEstudi& origen, const TOrigenColumna& columna, TEstudi& destino, int variable, int desde) {
    const Recorrido recorrido{columna};
    std::vector<std::string> textos(recorrido.Num());
    for (std::size_t k = 0; k < textos.size(); ++k) {
        const int f = recorrido.Fuente(k);
        const int r = recorrido.Registro(k);
        textos[k] = f >= 0 && r >= 0 ? origen.LeerValor(r, f) : std::string("-");
    }
    destino.EscribirTextos(variable, desde, textos);
}

}  // namespace

std::string MensajeSubfichero(const char* texto, std::initializer_list<std::string> nombres) {
    std::string mensaje = Traducir(texto);
    std::size_t desde = 0;
    for (const std::string& nombre : nombres) {
        const std::size_t donde = mensaje.find("%s", desde);
        if (donde == std::string::npos) break;
        mensaje.replace(donde, 2, nombre);
        desde = donde + nombre.size();
    }
    return mensaje;
}

std::string SinBlancos(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

int CopiarDefinicion(const TEstudi& origen, int variable, TEstudi& destino, const std::string& nombre, int tipo) {
    const TVariable* fuente = origen.Variable(variable);
    if (!fuente) return -1;
    const int indice = destino.CrearVariable(nombre, tipo);
    TVariable* copia = destino.Variable(indice);
    if (!copia) return -1;
    copia->SetTexto(fuente->Texto());
    copia->Alias = fuente->Alias;
    copia->Longitud = fuente->Longitud;
    copia->SetDecimales(fuente->Decimales());
    copia->DecimalesEstadisticos = fuente->DecimalesEstadisticos;
    copia->DecimalesPorcentajes = fuente->DecimalesPorcentajes;
    for (int c = 0; c < fuente->NumCodigos(); ++c) copia->AnadirCodigo(fuente->EtiquetaCodigo(c), fuente->DefinicionCodigo(c));
    if (fuente->TieneValoresNumericos() && copia->TipoVisual() == kTipoCategoria)
        for (int c = 0; c < fuente->NumCodigos(); ++c) {
            const std::string valor = ValorNumericoCodigo(origen, variable, c);
            if (!valor.empty()) FijarValorNumericoCodigo(destino, indice, c, valor);
        }
    return indice;
}

std::vector<std::string> EntradasFormula(const TEstudi& estudio, int variable) {
    std::vector<std::string> nombres;
    const TVariable* v = estudio.Variable(variable);
    if (!v) return nombres;
    std::vector<std::string> textos;
    if (v->TipoVisual() == kTipoExpresion) textos.push_back(v->Expresion());
    if (v->TipoVisual() == kTipoVirtual)
        for (int c = 0; c < v->NumCodigos(); ++c) textos.push_back(v->DefinicionCodigo(c));
    for (const std::string& texto : textos)
        for (const std::string& nombre : NombresEnExpresion(estudio, texto)) {
            const int i = estudio.IndiceVariable(nombre);
            if (i >= 0 && i != variable) AnadirUnico(nombres, estudio.NombreVariable(i));
        }
    return nombres;
}

CopiaFormula FormaCopiaFormula(const TEstudi& origen, int variable, const std::vector<std::string>& copiadas) {
    const TVariable* v = origen.Variable(variable);
    if (!v || !EsFormula(v->TipoVisual())) return CopiaFormula::NoEsFormula;
    for (const std::string& entrada : EntradasFormula(origen, variable))
        if (!Contiene(copiadas, entrada)) return CopiaFormula::Valores;
    return CopiaFormula::Formula;
}

int TipoCopia(const TEstudi& origen, int variable, CopiaFormula forma) {
    const TVariable* v = origen.Variable(variable);
    if (!v) return -1;
    if (forma != CopiaFormula::Valores || !EsFormula(v->TipoVisual())) return v->TipoVisual();
    return v->TipoVisual() == kTipoExpresion ? kTipoNumerico : kTipoMultiple;
}

int CopiarVariableSubfichero(const TEstudi& origen, int variable, TEstudi& destino, CopiaFormula forma) {
    const TEntradaVariable* entrada = origen.VariablePorIndice(variable);
    if (!entrada || !entrada->Objeto) return -1;
    if (forma == CopiaFormula::Formula) return destino.CopiarVariable(entrada);
    const TVariable& fuente = *entrada->Objeto;
    if (forma == CopiaFormula::NoEsFormula || fuente.TipoVisual() == kTipoExpresion)
        return CopiarDefinicion(origen, variable, destino, fuente.Nombre(), TipoCopia(origen, variable, forma));
    const int indice = destino.CrearVariable(fuente.Nombre(), kTipoMultiple);
    TVariable* copia = destino.Variable(indice);
    if (!copia) return -1;
    copia->SetTexto(fuente.Texto());
    copia->Alias = fuente.Alias;
    CodigosDeValores(fuente, *copia);
    return indice;
}

void CopiarColumna(const TEstudi& origen, const TOrigenColumna& columna, TEstudi& destino, int variable, int desde) {
    TVariable* v = destino.Variable(variable);
    if (!v || !columna.registros || columna.registros->empty() || !v->TieneDatos()) return;
    destino.Modificado = true;
    if (CopiarValores<std::int32_t>(origen, columna, *v, desde)) return;
    if (CopiarValores<double>(origen, columna, *v, desde)) return;
    if (CopiarTextosAlfanumericos(origen, columna, *v, desde)) return;
    if (CopiarNumerosDeExpresion(origen, columna, *v, desde)) return;
    CopiarTextos(origen, columna, destino, variable, desde);
}

std::vector<int> IndicesVariablesActuales(const std::vector<std::string>& nombres) {
    std::vector<int> indices;
    for (const std::string& n : nombres)
        if (const int i = IndiceVariable(n); i >= 0) indices.push_back(i);
    return indices;
}

bool EsFicheroDelEstudio(const std::string& destino, const std::string& ficheroEstudio) {
    if (destino.empty() || ficheroEstudio.empty()) return false;
    std::error_code error;
    const auto absoluto = [&](const std::string& f) {
        std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(f, error), error);
        p.replace_extension();
        return cp1252::Upper(p.string());
    };
    return absoluto(destino) == absoluto(ficheroEstudio);
}

std::string ConExtensionEstudio(const std::string& nombre) {
    if (!std::filesystem::path(nombre).extension().empty()) return nombre;
    return nombre + (CurrentWorkspace().ModoPrograma == 1 ? ".kcx" : ".qtv");
}

TSeleccionConservada::TSeleccionConservada(bool todos) : estudio_(EntradaEstudioActual() ? &EstudioActual() : nullptr) {
    if (!estudio_) return;
    TEstudi& e = *estudio_;
    marcas_ = e.Seleccion().Bytes();
    condicion_ = e.CondicionSeleccion;
    descripcion_ = e.DescripcionSeleccion;
    if (todos) e.Seleccionar({}, {});
}

TSeleccionConservada::~TSeleccionConservada() {
    // Another study made current meanwhile keeps its own selection.
    if (!estudio_ || !EntradaEstudioActual() || &EstudioActual() != estudio_) return;
    TEstudi& e = *estudio_;
    const int n = std::min<int>(e.NumRegistros(), static_cast<int>(marcas_.size()));
    for (int r = 0; r < n; ++r)
        e.MarcarSeleccionado(r, marcas_[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero);
    e.RecontarSeleccionados();
    e.CondicionSeleccion = condicion_;
    e.DescripcionSeleccion = descripcion_;
}
