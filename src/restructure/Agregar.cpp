#include "restructure/Agregar.h"

#include <algorithm>
#include <unordered_set>

#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "restructure/PiezasValor.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kSustit = "SUSTIT=";
constexpr const char* kVariables = "Variables";
constexpr const char* kNoCreaCodigos = "No se crearán los códigos automáticamente.";
constexpr int kAnchoEtiquetas = 40;

std::string Titulo() { return Traducir(kTituloAgregar); }

std::string ConValor(const char* mensaje, const std::string& valor) {
    std::string t = Traducir(mensaje);
    if (const std::size_t p = t.find("%s"); p != std::string::npos) t.replace(p, 2, valor);
    return t;
}

bool EsCandidata(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo != 2 && tipo != 13 && tipo != 14;
}

int TipoResultado(int tipo) { return tipo == kTipoAgregarNumerica ? 4 : 5; }

bool EsDigito(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }

// One piece per source, or the mark every source shares.
class TConcatenador {
public:
    explicit TConcatenador(const std::vector<TFuenteAgregar>& fuentes) : fuentes_(fuentes) {
        lectores_.reserve(fuentes.size());
        for (const TFuenteAgregar& f : fuentes) lectores_.emplace_back(f.variable);
    }

    ClaseValor Concatenar(int registro, std::string& salida) {
        salida.clear();
        int amp = 0, guion = 0, vacio = 0;
        for (TLectorPieza& l : lectores_) {
            const ClaseValor c = l.Leer(registro);
            amp += c == ClaseValor::Amp;
            guion += c == ClaseValor::Guion;
            vacio += c == ClaseValor::Vacio;
        }
        const int n = static_cast<int>(lectores_.size());
        if (amp == n) return ClaseValor::Amp;
        if (guion == n) return ClaseValor::Guion;
        if (vacio == n) return ClaseValor::Vacio;
        for (std::size_t k = 0; k < lectores_.size(); ++k) {
            const TFuenteAgregar& f = fuentes_[k];
            std::string_view texto = lectores_[k].Texto();
            texto = texto.substr(0, OffsetCaracter(texto, f.ancho));
            if (texto == "&" || texto == "-") texto = {};
            AnadirPieza(salida, texto, f.ancho, f.relleno, f.derecha);
        }
        return ClaseValor::Valor;
    }

private:
    const std::vector<TFuenteAgregar>& fuentes_;
    std::vector<TLectorPieza> lectores_;
};

void EscribirTextos(int variable, const std::vector<int>& registros, const std::vector<std::string>& textos) {
    if (auto* alfa = dynamic_cast<TVariableAlfanumerica*>(VariablePorIndice(variable)->Objeto.get())) {
        // Every record from the first on: one bulk store.
        if (!registros.empty() && registros.back() == static_cast<int>(registros.size()) - 1) alfa->SetValores(0, textos);
        else
            for (std::size_t k = 0; k < registros.size(); ++k) alfa->SetValor(registros[k], textos[k]);
        alfa->SetModificado(true);
        return;
    }
    for (std::size_t k = 0; k < registros.size(); ++k) EscribirValor(registros[k], variable, textos[k]);
}

// False when some value was no number and was written empty.
bool EscribirNumeros(int variable, const std::vector<int>& registros, const std::vector<std::string>& textos,
                     const std::vector<ClaseValor>& clases) {
    bool correctos = true;
    std::vector<double> valores(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k) {
        switch (clases[k]) {
            case ClaseValor::Amp: valores[k] = kMarcaNC; break;
            case ClaseValor::Guion: valores[k] = kMarcaGuion; break;
            case ClaseValor::Valor:
                if (NumeroDePieza(textos[k], valores[k])) break;
                correctos = false;
                [[fallthrough]];
            default: valores[k] = kMarcaVacio;
        }
    }
    if (auto* reales = dynamic_cast<TVariableValores<double>*>(VariablePorIndice(variable)->Objeto.get())) {
        reales->EscribirDispersos(registros, valores);
    } else {
        for (std::size_t k = 0; k < registros.size(); ++k) EscribirValorNumerico(registros[k], variable, valores[k]);
    }
    return correctos;
}

struct TCombinacion {
    std::string etiqueta;
    std::string valor;
};

std::string PiezaCodigo(const TVariable& v, int codigo, const TFuenteAgregar& f) {
    std::string d = v.DefinicionCodigo(codigo);
    if (!d.empty() && d.front() == '"') d = d.size() >= 2 ? d.substr(1, d.size() - 2) : std::string();
    const int largo = CaracteresPieza(d);
    if (largo >= f.ancho) return d;
    std::string r;
    AnadirPieza(r, d, f.ancho, f.relleno, f.derecha);
    return r;
}

std::optional<std::string> MotivoSinCodigos(const std::vector<TFuenteAgregar>& fuentes) {
    for (const TFuenteAgregar& f : fuentes)
        if (VariablePorIndice(f.variable)->Objeto->NumCodigos() == 0)
            return Traducir("Existen variables sin codificar.") + "\r" + Traducir(kNoCreaCodigos);
    for (const TFuenteAgregar& f : fuentes) {
        const TVariable& v = *VariablePorIndice(f.variable)->Objeto;
        for (int c = 0; c < v.NumCodigos(); ++c) {
            const std::string d = v.DefinicionCodigo(c);
            if (d.find('_') != std::string::npos)
                return Traducir("Existen códigos con intervalos.") + "\r" + Traducir(kNoCreaCodigos);
            if (d.find(';') != std::string::npos)
                return Traducir("Existen códigos con listas de valores.") + "\r" + Traducir(kNoCreaCodigos);
        }
    }
    return std::nullopt;
}

// Every combination, the first source's codes varying slowest, each
// source's no-answer entry after its codes.
std::vector<TCombinacion> Combinaciones(const std::vector<TFuenteAgregar>& fuentes) {
    const int n = static_cast<int>(fuentes.size());
    const std::size_t w = static_cast<std::size_t>(std::max(kAnchoEtiquetas / n - n + 1, 0));
    std::vector<TCombinacion> lista{{}};
    bool primera = true;
    for (const TFuenteAgregar& f : fuentes) {
        const TVariable& v = *VariablePorIndice(f.variable)->Objeto;
        std::vector<std::pair<std::string, std::string>> codigos;
        for (int c = 0; c < v.NumCodigos(); ++c)
            codigos.emplace_back(cp1252::Left(v.EtiquetaCodigo(c), w), PiezaCodigo(v, c, f));
        const std::string nc = RellenoRepetido(f.relleno, f.ancho);
        std::vector<TCombinacion> nueva;
        std::unordered_set<std::string> valores;
        for (const TCombinacion& anterior : lista) {
            for (const auto& [etiqueta, pieza] : codigos) {
                nueva.push_back({primera ? etiqueta : anterior.etiqueta + " " + etiqueta, anterior.valor + pieza});
                valores.insert(nueva.back().valor);
            }
            std::string valor = anterior.valor + nc;
            if (valores.insert(valor).second) nueva.push_back({anterior.etiqueta + "NC", std::move(valor)});
        }
        lista = std::move(nueva);
        primera = false;
        TformBarPro::Avanzar();
    }
    return lista;
}

// The combinations whose value some active record holds: texts compared as
// texts, numbers as numbers (a "0" fill is no part of a number's value).
std::vector<TCombinacion> Existentes(std::vector<TCombinacion> lista, int resultado, bool numerica) {
    TEstudi& e = EstudioActual();
    std::unordered_set<std::string> textos;
    std::unordered_set<double> numeros;
    TLectorPieza lector(resultado);
    for (int r = 0; r < e.NumRegistros(); ++r) {
        if (!e.RegistroSeleccionado(r)) continue;
        if (lector.Leer(r) != ClaseValor::Valor) continue;
        double x = 0.0;
        if (numerica && NumeroDePieza(lector.Texto(), x)) numeros.insert(x);
        else textos.insert(lector.Texto());
    }
    std::erase_if(lista, [&](const TCombinacion& c) {
        double x = 0.0;
        if (numerica) return !NumeroDePieza(c.valor, x) || !numeros.contains(x);
        return !textos.contains(c.valor);
    });
    return lista;
}

}  // namespace

const TDescriptorDialogo& DescriptorAgregar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAgregar,
        .cabecera = kCabeceraAgregar,
        .palabra = "agrvar",
        .interprete = true,
        .codigo = 9,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Rejilla,
                  PasoAceptacion::TablaVariables, PasoAceptacion::Arbol, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasAgregar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (EsCandidata(i)) r.push_back(i);
    return r;
}

bool AgregarVariables(const TPeticionAgregar& p) {
    TEstudi& e = EstudioActual();
    const int tipo = TipoResultado(p.tipo);
    int resultado = IndiceVariable(p.destino);
    if (resultado < 0) resultado = CrearVariable(p.destino, tipo);
    if (resultado < 0) return false;
    if (!p.sustituir) {
        TVariable& v = *VariablePorIndice(resultado)->Objeto;
        v.SetTexto(Traducir("Agregación"));
        int total = 0;
        for (const TFuenteAgregar& f : p.fuentes) total += f.ancho;
        v.Longitud = total;
        v.SetDecimales(5);
        VaciarVariable(resultado);
    }
    const int seleccionados = e.NumRegistrosSeleccionados();
    std::vector<int> registros;
    std::vector<std::string> textos;
    std::vector<ClaseValor> clases;
    registros.reserve(static_cast<std::size_t>(seleccionados));
    textos.reserve(static_cast<std::size_t>(seleccionados));
    clases.reserve(static_cast<std::size_t>(seleccionados));
    {
        TProgresoTemporizado progreso(Traducir("Creando nueva variable"), seleccionados);
        TConcatenador concatenador(p.fuentes);
        std::string texto;
        for (int r = 0; r < e.NumRegistros(); ++r) {
            if (!e.RegistroSeleccionado(r)) continue;
            const ClaseValor c = concatenador.Concatenar(r, texto);
            registros.push_back(r);
            clases.push_back(c);
            textos.push_back(c == ClaseValor::Amp ? "&" : c == ClaseValor::Guion ? "-" : texto);
            progreso.Avanzar();
        }
    }
    bool correctos = true;
    if (tipo == 5) EscribirTextos(resultado, registros, textos);
    else correctos = EscribirNumeros(resultado, registros, textos, clases);
    e.Modificado = true;
    if (p.codificar || p.sustituir) CodificarAgregada(p, resultado);
    if (!correctos)
        MostrarMensaje(Traducir("Hay algunos valores obtenidos que tenían valores incorrectos.") + "\r" +
                           Traducir("Han sido reemplazados por un No Def."),
                       Titulo());
    return true;
}

bool CodificarAgregada(const TPeticionAgregar& p, int resultado) {
    if (const auto motivo = MotivoSinCodigos(p.fuentes)) {
        MostrarMensaje(*motivo, Titulo());
        return false;
    }
    TformBarPro::Iniciar(Traducir("Creando nuevos códigos"), static_cast<int>(p.fuentes.size()) + 1);
    std::vector<TCombinacion> lista = Combinaciones(p.fuentes);
    const bool numerica = TipoResultado(p.tipo) == 4;
    if (p.eliminarNoExistentes) lista = Existentes(std::move(lista), resultado, numerica);
    TVariable& v = *VariablePorIndice(resultado)->Objeto;
    for (const TCombinacion& c : lista) {
        if (v.PosicionCodigo(c.etiqueta) >= 0) continue;
        v.AnadirCodigo(c.etiqueta, numerica ? c.valor : DefinicionDeTexto(c.valor));
    }
    TformBarPro::Terminar();
    return true;
}

void TAgregar::Restablecer() {
    Filas.clear();
    Radio = 0;
    Tipo = kTipoAgregarAlfanumerica;
    Codificar = true;
    EliminarNoExistentes = true;
    Destino = NombreVariableLibre(kRaizAgregar);
}

void TAgregar::AnadirVariables(const std::vector<int>& variables) {
    for (const int i : variables) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        const auto igual = [&](const TFilaAgregar& f) { return f.nombre == v.Nombre(); };
        if (std::any_of(Filas.begin(), Filas.end(), igual)) continue;
        Filas.push_back({v.Nombre(), "4", v.TipoVisual() == 5 ? " " : "0"});
    }
}

void TAgregar::QuitarFila(int fila) {
    if (fila < 0 || fila >= static_cast<int>(Filas.size())) return;
    Filas.erase(Filas.begin() + fila);
}

void TAgregar::FijarCodificar(bool codificar) {
    Codificar = codificar;
    if (!codificar) EliminarNoExistentes = false;
}

EscritorParametros TAgregar::Escritor() const {
    EscritorParametros e(kCabeceraAgregar);
    e.LineaVacia();
    e.Linea(Traducir(kVariables));
    for (const TFilaAgregar& f : Filas) {
        e.Linea(f.nombre);
        e.Linea(f.tamano);
        e.Linea(f.relleno);
    }
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(Radio));
    e.Linea(Destino);
    e.Linea(numfmt::IntToStr(Tipo));
    e.Linea(Codificar ? "1" : "0");
    e.Linea(EliminarNoExistentes ? "1" : "0");
    e.Linea(std::string(kSustit) + (Sustituir ? "1" : "0"));
    return e;
}

bool TAgregar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraAgregar, Traducir("El fichero no contiene información de agregar"), Titulo()))
        return false;
    std::string linea;
    l.LeerLinea(linea);
    Restablecer();
    if (!l.LeerLineaNoVacia(linea) || linea != Traducir(kVariables)) {
        MostrarError(Traducir("No se encuentran las variables"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        TFilaAgregar fila{linea, {}, {}};
        l.LeerLinea(fila.tamano);
        l.LeerLinea(fila.relleno);
        if (IndiceVariable(fila.nombre) < 0) {
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + fila.nombre, Titulo());
            continue;
        }
        Filas.push_back(std::move(fila));
    }
    int entero = 0;
    if (l.LeerLinea(linea) && LeerEnteroDeLinea(linea, entero)) Radio = entero;
    if (l.LeerLinea(linea)) Destino = linea;
    if (l.LeerLinea(linea) && LeerEnteroDeLinea(linea, entero))
        Tipo = entero == kTipoAgregarNumerica ? kTipoAgregarNumerica : kTipoAgregarAlfanumerica;
    if (l.LeerLinea(linea)) Codificar = linea == "1";
    if (l.LeerLinea(linea)) EliminarNoExistentes = linea == "1";
    if (l.LeerLinea(linea))
        if (const std::size_t igual = linea.find('='); igual != std::string::npos)
            Sustituir = igual + 1 < linea.size() && linea[igual + 1] == '1';
    return true;
}

std::optional<TRechazoDialogo> TAgregar::Validar() {
    if (Filas.size() < 2) return Rechazar(Traducir("Han de haber 2 o más variables para agregar"), Titulo());
    if (Destino.empty()) return Rechazar(Traducir("Ha de introducirse la variable destino"), Titulo());
    const int destino = IndiceVariable(Destino);
    if (!Sustituir && destino >= 0) return Rechazar(Traducir("La variable destino ha de ser nueva"), Titulo());
    if (!NombreVariableCorrecto(Destino))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    const int tipo = TipoResultado(Tipo);
    if (Sustituir && destino >= 0 && VariablePorIndice(destino)->Objeto->TipoVisual() != tipo)
        return Rechazar(ConValor("La variable %s no tiene el tipo apropiado", Destino), Titulo());
    peticion_ = {.destino = Destino, .tipo = Tipo, .codificar = Codificar,
                 .eliminarNoExistentes = EliminarNoExistentes, .sustituir = Sustituir};
    for (std::size_t k = 0; k < Filas.size(); ++k) {
        const TFilaAgregar& f = Filas[k];
        const int fila = static_cast<int>(k) + 1;
        const int variable = IndiceVariable(f.nombre);
        if (variable < 0)
            return Rechazar(Traducir("La variable") + " " + f.nombre + " " + Traducir("no existe"), Titulo(), 0, fila);
        if (CaracteresPieza(f.relleno) > 1 || (tipo == 4 && !EsDigito(f.relleno)))
            return Rechazar(ConValor("El valor de relleno %s no es correcto", f.relleno), Titulo(), 2, fila);
        int ancho = 0;
        if (!LeerEnteroDeLinea(f.tamano, ancho) || ancho <= 0)
            return Rechazar(Traducir("El tamaño") + " " + f.tamano + " " + Traducir("no es correcto"), Titulo(), 1,
                            fila);
        const bool alfa = VariablePorIndice(variable)->Objeto->TipoVisual() == 5;
        peticion_.fuentes.push_back({variable, ancho, f.relleno.empty() ? " " : f.relleno, alfa});
    }
    for (const TFuenteAgregar& f : peticion_.fuentes)
        if (f.derecha && tipo == 4)
            return Rechazar(Traducir("El tipo de la variable") + " " + VariablePorIndice(f.variable)->Objeto->Nombre() +
                                "\r" + Traducir("no es adecuado para la variable destino"),
                            Titulo());
    long long total = 0;
    for (const TFuenteAgregar& f : peticion_.fuentes) total += f.ancho;
    if (total < static_cast<long long>(peticion_.fuentes.size()) || total > kMaxTamanoAgregado)
        return Rechazar(Traducir("Tamaño total incorrecto"), Titulo());
    if (tipo == 4 && total > kMaxTamanoNumerico)
        return Rechazar(Traducir("Una variable Numérica Ordinal guarda como mucho 15 cifras: elija Alfanumérica"),
                        Titulo());
    return std::nullopt;
}

bool TAgregar::Trabajar() { return AgregarVariables(peticion_); }
