#include "study/ConsultasEstudio.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/CompNomVar.h"
#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/VariableEntera.h"
#include "model/VariableSinonimo.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/ConversionTipo.h"
#include "study/DefinicionesVariables.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxNumerosDicotomia = 75;
constexpr const char* kTituloEntrada = "Entrada de datos";

// The variable with at least one code; null otherwise.
const TVariable* ConCodigos(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    return v && v->NumCodigos() > 0 ? v : nullptr;
}

TVariable* ConCodigos(TEstudi& e, int indice) {
    TVariable* v = e.Variable(indice);
    return v && v->NumCodigos() > 0 ? v : nullptr;
}

void Rechazar(const std::string& frase, const std::string& nombre) {
    MostrarError(frase + " " + nombre + ".", kTituloEntrada);
}

std::string Recortado(const std::string& texto) {
    std::string t = texto;
    RecortarBlancos(t);
    return t;
}

std::string Numero(double v) { return numfmt::FloatToStr(v, CurrentWorkspace().Regional.decimal); }

const TEntradaVariable* DestinoSinonimo(const TEstudi& e, int indice) {
    const auto* s = dynamic_cast<const TVariableSinonimo*>(e.Variable(indice));
    return s ? s->Destino() : nullptr;
}

// The objects move through the cells, which stay in place.
void RotarVariables(TEstudi& e, int desde, int hasta) {
    const int paso = desde < hasta ? 1 : -1;
    for (int k = desde; k != hasta; k += paso)
        std::swap(e.VariablePorIndice(k)->Objeto, e.VariablePorIndice(k + paso)->Objeto);
}

}  // namespace

// ---- variables

int TipoVariable(const TEstudi& e, int indice) { return std::max(e.TipoDato(indice), 0); }

int NumVariablesNoCalculadas(const TEstudi& e) {
    int n = 0;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const int tipo = e.TipoDato(i);
        if (tipo != 13 && tipo != 14) ++n;
    }
    return n;
}

bool NombreVariableValido(const TEstudi& e, int indice, const std::string& nombre) {
    TCompilaNomVar compilador(nombre);
    if (!compilador.Compilar() || compilador.LeerNombre() != nombre) return false;
    for (int i = 0; i < e.NumVariables(); ++i)
        if (i != indice && e.NombreVariable(i) == nombre) return false;
    return true;
}

bool RenombrarVariable(TEstudi& e, int indice, const std::string& nombre) {
    TVariable* v = e.Variable(indice);
    if (!v) return false;
    const std::string nuevo = cp1252::Upper(Recortado(nombre));
    if (nuevo == v->Nombre()) {
        e.Modificado = true;
        return true;
    }
    if (e.Grupos.ExisteGrupo(nuevo)) {
        Rechazar("Ya existe un grupo con el nombre", nuevo);
        return false;
    }
    if (e.IndiceVariable(nuevo) >= 0) {
        Rechazar("Ya existe una variable con el nombre", nuevo);
        return false;
    }
    if (!TVariable::NombreValido(nuevo)) return false;
    const std::string viejo = v->Nombre();
    e.FijarNombreVariable(indice, nuevo);
    if (e.NombreVariable(indice) != nuevo) return false;
    SustituirNombreEnExpresiones(e, viejo, nuevo);
    e.Modificado = true;
    return true;
}

void MoverVariable(TEstudi& e, int actual, int nueva, bool recompilar) {
    if (!e.Variable(actual) || !e.Variable(nueva) || actual == nueva) return;
    const std::string ponderacion = e.Opciones.VarPon >= 0 ? e.NombreVariable(e.Opciones.VarPon) : std::string();
    RotarVariables(e, actual, nueva);
    if (recompilar) RecompilarExpresiones(e, false);
    e.Modificado = true;
    if (!ponderacion.empty()) e.Opciones.VarPon = e.IndiceVariable(ponderacion);
    e.Grupos.MoverVariable(actual, nueva);
}

bool CopiarDefinicionVariable(TEstudi& e, const TEntradaVariable& origen, TEntradaVariable& destino,
                              bool conDatos) {
    if (!origen.Objeto || !destino.Objeto) return false;
    const std::string nombre = destino.Objeto->Nombre();
    const int indice = e.IndiceVariable(nombre);
    if (indice < 0) return false;
    if (origen.Objeto->TipoCodigo() != destino.Objeto->TipoCodigo() &&
        !CambiarTipoVariable(e, indice, origen.Objeto->TipoVisual(), false, true, false)) {
        return false;
    }
    TEntradaVariable* entrada = e.VariablePorIndice(indice);
    ByteWriter w;
    if (!origen.Objeto->GuardarEnStream(w, conDatos)) return false;
    ByteReader r(w.Bytes());
    const bool leido = entrada->Objeto->LeerDeStream(r, conDatos);
    // The definition carries the source's name; the target keeps its own.
    e.FijarNombreVariable(indice, nombre);
    return leido;
}

std::vector<std::string> PegarVariables(TEstudi& e, const std::string& texto, std::vector<std::string>* origenes) {
    const std::string_view marca = kMarcaDefinicion;
    std::vector<std::string> creadas;
    std::vector<std::string> viejos;
    std::vector<std::string> nuevos;
    for (std::size_t inicio = texto.find(marca); inicio != std::string::npos;) {
        const std::size_t fin = texto.find(marca, inicio + marca.size());
        const int antes = e.NumVariables();
        bool existia = false;
        std::string nombre;
        PegarVariablesTexto(e, texto.substr(inicio, fin - inicio), existia, nombre);
        // A block that failed half-way still leaves its variable.
        if (e.NumVariables() > antes) {
            creadas.push_back(e.NombreVariable(e.NumVariables() - 1));
            if (origenes) origenes->push_back(existia ? nombre : std::string());
            if (existia) {
                viejos.push_back(cp1252::Upper(nombre));
                nuevos.push_back(creadas.back());
            }
        }
        inicio = fin;
    }
    if (creadas.empty()) return creadas;
    if (viejos.empty() || !SustituirEnExpresiones(e, creadas, viejos, nuevos)) RecompilarExpresiones(e, false);
    return creadas;
}

// ---- codes

int NumCodigos(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    return v ? v->NumCodigos() : 0;
}

std::string TextoCodigo(const TEstudi& e, int indice, int codigo) {
    const TVariable* v = e.Variable(indice);
    return v ? v->EtiquetaCodigo(codigo) : std::string();
}

std::string DefinicionCodigo(const TEstudi& e, int indice, int codigo) {
    const TVariable* v = e.Variable(indice);
    return v ? v->DefinicionCodigo(codigo) : std::string();
}

bool CodigoVisible(const TEstudi& e, int indice, int codigo) {
    const TVariable* v = e.Variable(indice);
    return !v || v->CodigoVisible(codigo);
}

void SetCodigoVisible(TEstudi& e, int indice, int codigo, bool visible) {
    if (TVariable* v = e.Variable(indice)) v->SetCodigoVisible(codigo, visible);
}

bool AnadirCodigo(TEstudi& e, int indice, const std::string& etiqueta, const std::string& definicion) {
    TVariable* v = e.Variable(indice);
    if (!v) return false;
    try {
        return v->AnadirCodigo(etiqueta, definicion) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

void ModificarCodigo(TEstudi& e, int indice, int codigo, const std::string& etiqueta,
                     const std::string& definicion) {
    if (TVariable* v = e.Variable(indice)) v->ModificarCodigo(codigo, etiqueta, definicion);
}

int PosicionCodigoEtiqueta(const TEstudi& e, int indice, const std::string& etiqueta) {
    const TVariable* v = e.Variable(indice);
    return v ? v->Codigos().PosicionEtiqueta(etiqueta) : -1;
}

int PosicionCodigoDefinicion(const TEstudi& e, int indice, const std::string& definicion) {
    const TVariable* v = e.Variable(indice);
    return v ? v->Codigos().PosicionDefinicion(definicion, 0) : -1;
}

int NumVariablesConCodigos(const TEstudi& e) {
    int n = 0;
    for (int i = 0; i < e.NumVariables(); ++i) n += ConCodigos(e, i) ? 1 : 0;
    return n;
}

std::string ValorNumericoCodigo(const TEstudi& e, int indice, int codigo) {
    const TVariable* v = e.Variable(indice);
    return v && TipoVariable(e, indice) == 1 ? v->ValorNumericoCodigo(codigo) : std::string();
}

void FijarValorNumericoCodigo(TEstudi& e, int indice, int codigo, const std::string& texto) {
    if (auto* v = dynamic_cast<TVariableCatNom*>(e.Variable(indice))) v->SetValorNumericoCodigo(codigo, texto);
}

int CodigoDeValor(const TEstudi& e, const std::string& valor, int indice) {
    const TVariable* v = e.Variable(indice);
    if (!v) return -1;
    const TIntegerList codigos = v->Codigos().CodigosDeTexto(valor);
    return codigos.Count() > 0 ? codigos.Elemento(0) : -1;
}

std::string CadenaDicotomica(const TEstudi& e, int indice, const std::string& valor, const std::string& separador) {
    std::string digitos(static_cast<std::size_t>(NumCodigos(e, indice)), '0');
    const auto unir = [&]() {
        std::string texto;
        for (std::size_t d = 0; d < digitos.size(); ++d) texto += (d > 0 ? separador : std::string()) + digitos[d];
        return texto;
    };
    if (valor == "+" || valor == "&" || valor == "-") return unir();
    std::vector<double> numeros;
    int pos = 1;
    int cuenta = kMaxNumerosDicotomia;
    if (!TEvaluador::LeerListaEnteros(valor, pos, numeros, cuenta)) return unir();
    for (double n : numeros) {
        const int codigo = CodigoDeValor(e, Numero(n), indice);
        if (codigo >= 0 && static_cast<std::size_t>(codigo) < digitos.size()) digitos[static_cast<std::size_t>(codigo)] = '1';
    }
    return unir();
}

std::string ValoresDeDicotomica(const TEstudi& e, int indice, const std::string& dicotomia) {
    std::string flags = dicotomia;
    flags.resize(static_cast<std::size_t>(NumCodigos(e, indice)), '0');
    if (flags.find('1') == std::string::npos) return "&";
    std::string valores;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] != '1') continue;
        const std::string definicion = DefinicionCodigo(e, indice, static_cast<int>(i));
        int pos = !definicion.empty() && definicion[0] == '_' ? 2 : 1;
        double n = 0.0;
        if (!TEvaluador::LeerEntero(definicion, pos, n)) continue;
        if (!valores.empty()) valores += CurrentWorkspace().Regional.list;
        valores += Numero(n);
    }
    return valores;
}

// ---- code groups

int NumGruposCodigos(const TEstudi& e, int indice) {
    const TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().NumGrupos() : 0;
}

int AnadirGrupoCodigos(TEstudi& e, int indice, const std::string& nombre, int padre) {
    TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().AnadirGrupo(nombre, padre) : 0;
}

void BorrarGrupoCodigos(TEstudi& e, int indice, int grupo) {
    if (TVariable* v = ConCodigos(e, indice)) v->Codigos().BorrarGrupo(grupo);
}

std::string NombreGrupoCodigos(const TEstudi& e, int indice, int grupo) {
    const TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().NombreGrupo(grupo) : std::string();
}

int PosicionGrupoCodigos(const TEstudi& e, int indice, const std::string& nombre) {
    const TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().PosicionGrupo(nombre) : 0;
}

int GrupoPadreGrupoCodigos(const TEstudi& e, int indice, int grupo) {
    const TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().GrupoPadre(grupo) : 0;
}

void SetNombreGrupoCodigos(TEstudi& e, int indice, int grupo, const std::string& nombre) {
    if (TVariable* v = ConCodigos(e, indice)) v->Codigos().SetNombreGrupo(grupo, nombre);
}

void SetGrupoPadreGrupoCodigos(TEstudi& e, int indice, int grupo, int padre) {
    if (TVariable* v = ConCodigos(e, indice)) v->Codigos().SetGrupoPadre(grupo, padre);
}

void SetGrupoDeCodigo(TEstudi& e, int indice, int codigo, int grupo) {
    if (TVariable* v = ConCodigos(e, indice)) v->Codigos().SetGrupoCodigo(codigo, grupo);
}

int GrupoDeCodigo(const TEstudi& e, int indice, int codigo) {
    const TVariable* v = ConCodigos(e, indice);
    return v ? v->Codigos().GrupoCodigo(codigo) : -1;
}

// ---- comparisons

bool MismosCodigosDos(const TEstudi& e, int a, int b) {
    const int n = NumCodigos(e, a);
    if (n != NumCodigos(e, b)) return false;
    for (int c = 0; c < n; ++c) {
        if (TextoCodigo(e, a, c) != TextoCodigo(e, b, c) || DefinicionCodigo(e, a, c) != DefinicionCodigo(e, b, c))
            return false;
    }
    return true;
}

bool MismosCodigos(const TEstudi& e, const TIntegerList& indices, int& primero, int& ultimo) {
    if (indices.Count() == 0) return true;
    primero = indices.Elemento(0);
    ultimo = primero;
    for (int k = 1; k < indices.Count(); ++k) {
        ultimo = indices.Elemento(k);
        if (!MismosCodigosDos(e, primero, ultimo)) return false;
    }
    return true;
}

bool MismosValoresNumericos(const TEstudi& e, int a, int b) {
    const int n = NumCodigos(e, a);
    if (n != NumCodigos(e, b)) return false;
    for (int c = 0; c < n; ++c)
        if (ValorNumericoCodigo(e, a, c) != ValorNumericoCodigo(e, b, c)) return false;
    return true;
}

bool SinonimosMismaVariable(const TEstudi& e, const TIntegerList& indices) {
    if (indices.Count() == 0) return false;
    const TEntradaVariable* destino = DestinoSinonimo(e, indices.Elemento(0));
    if (!destino) return false;
    for (int k = 1; k < indices.Count(); ++k)
        if (DestinoSinonimo(e, indices.Elemento(k)) != destino) return false;
    return true;
}

// ---- variable groups

int NumGrupos(const TEstudi& e) { return e.Grupos.NumGrupos(); }

void AnadirGrupo(TEstudi& e, const std::string& nombre, const std::string& texto) {
    if (Recortado(nombre).empty() || e.Grupos.ExisteGrupo(nombre)) return;
    e.Grupos.AnadirGrupo(nombre, texto);
    e.Modificado = true;
}

bool CambiarGrupo(TEstudi& e, int grupo, const std::string& nombre, const std::string& texto) {
    if (Recortado(nombre).empty()) {
        MostrarError("El nombre del grupo no es válido.", kTituloEntrada);
        return false;
    }
    if (e.IndiceVariable(nombre) >= 0) {
        Rechazar("Ya existe una variable con el nombre", nombre);
        return false;
    }
    const int otro = e.Grupos.IndiceGrupo(nombre);
    if (otro >= 0 && otro != grupo) {
        Rechazar("Ya existe un grupo con este nombre", nombre);
        return false;
    }
    e.Grupos.PonerGrupo(grupo, nombre, texto);
    e.Modificado = true;
    return true;
}

std::string NombreGrupo(const TEstudi& e, int grupo) { return e.Grupos.NombreGrupo(grupo); }

std::string TextoGrupo(const TEstudi& e, int grupo) { return e.Grupos.TextoGrupo(grupo); }

int IndiceGrupo(const TEstudi& e, const std::string& nombre) { return e.Grupos.IndiceGrupo(nombre); }

bool GrupoConVariables(const TEstudi& e, int grupo) { return e.Grupos.GrupoUsado(grupo); }

void AsignarGrupo(TEstudi& e, int indice, int grupo) {
    e.Grupos.AsignarGrupo(indice, grupo);
    e.Modificado = true;
}

int GrupoDeVariable(const TEstudi& e, int indice) { return e.Grupos.GrupoDeVariable(indice); }

void MoverGrupo(TEstudi& e, int desde, int hasta) {
    e.Grupos.MoverGrupo(desde, hasta);
    e.Modificado = true;
}

void BorrarGrupo(TEstudi& e, int grupo) {
    e.Grupos.BorrarGrupo(grupo);
    e.Modificado = true;
}

bool MismoGrupo(const TEstudi& e, const TIntegerList& indices) { return e.Grupos.MismoGrupo(indices); }
