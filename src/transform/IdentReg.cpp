/*
 * Gives each chosen coded variable a companion multiple variable whose codes carry new numbers,
 * then rewrites the value of every selected record in those numbers. The accept frame calls
 * Validar first and Trabajar after it; Trabajar hands over to Identificar, which treats the
 * variables one at a time and optionally puts the new one in the place of its source. Escritor and
 * Leer turn the same settings into text and back, so the two must agree on the order of lines and
 * on the words used.
 */
#include "transform/IdentReg.h"

#include <algorithm>
#include <cstdint>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kFinVariables = "#";
constexpr const char* kSustituir = "SUSTITUIR";
constexpr int kTipoMultiple = 2;
constexpr int kInicioPorDefecto = 900;

// Leer recognises only the forms listed here, by the word PalabraFormaIdentificar gives them. A
// form added to the enum needs an entry in both places, or its settings are written as plain
// IDENTIFICAR.
constexpr FormaIdentificar kFormas[] = {FormaIdentificar::Consecutiva, FormaIdentificar::InicializandoGrupos,
                                        FormaIdentificar::CodigoInicializandoGrupos};

std::string Titulo() { return Traducir(kTituloIdentReg); }

// The index must belong to an existing variable, since the result of the lookup is dereferenced at
// once.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Recortar(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return texto.substr(a, texto.find_last_not_of(' ') - a + 1);
}

// A definition holding the list separator or an underscore, such as 1_3, covers several values and
// so takes a group number.
bool EsCodigoGrupo(const std::string& definicion) {
    return definicion.find(TMisc::SeparadorLista()) != std::string::npos || definicion.find('_') != std::string::npos;
}

// Expects trimmed text. A record with one of these values takes no codes and is written as empty.
bool EsMarca(const std::string& valor) { return valor.empty() || valor == "&" || valor == "-" || valor == "+"; }

// The new number of each code of the source, in code order.
std::vector<std::int32_t> NumerosNuevos(const TVariable& fuente, FormaIdentificar forma, int inicio) {
    // With definitions 5, 1_3 and 7 and a start of 900, Consecutiva gives 1, 2, 3;
    // InicializandoGrupos gives 1, 900, 2, as groups do not advance siguiente;
    // CodigoInicializandoGrupos gives 5, 900, 7. A definition that does not read as an integer
    // gives 0 in the last form. inicio is a copy, so every variable starts its groups afresh.
    std::vector<std::int32_t> numeros;
    std::int32_t siguiente = 1;
    for (int k = 0; k < fuente.NumCodigos(); ++k) {
        const std::string definicion = fuente.DefinicionCodigo(k);
        int propio = 0;
        if (forma == FormaIdentificar::Consecutiva)
            numeros.push_back(k + 1);
        else if (EsCodigoGrupo(definicion))
            numeros.push_back(inicio++);
        else if (forma == FormaIdentificar::InicializandoGrupos)
            numeros.push_back(siguiente++);
        else
            numeros.push_back(LeerEnteroDeLinea(definicion, propio) ? propio : 0);
    }
    return numeros;
}

std::string NombreNuevo(const std::string& fuente, const std::string& plantilla) {
    // The default template stands for a dollar sign before the source's name; any other goes
    // through NombreVariableLibre. Both results then pass NombreNoUsado.
    const std::string nombre = plantilla == kPlantillaIdentReg ? "$" + fuente : NombreVariableLibre(plantilla);
    return EstudioActual().NombreNoUsado(nombre);
}

void IdentificarVariable(int x, FormaIdentificar forma, int inicio, const std::string& plantilla, bool sustituir) {
    const TVariable& fuente = Var(x);
    const std::vector<std::int32_t> numeros = NumerosNuevos(fuente, forma, inicio);
    const int t = CrearVariable(NombreNuevo(fuente.Nombre(), plantilla), kTipoMultiple);
    TVariable& nueva = Var(t);
    nueva.SetTexto(fuente.Texto());
    // A code the new variable refuses (a repeated label) gives no number.
    std::vector<bool> anadido;
    // anadido and numeros share the source's code index, which is how the record loop below finds
    // both.
    for (int k = 0; k < fuente.NumCodigos(); ++k)
        anadido.push_back(nueva.AnadirCodigo(fuente.EtiquetaCodigo(k),
                                             numfmt::IntToStr(numeros[static_cast<std::size_t>(k)])) >= 0);
    std::vector<std::int32_t> valor;
    for (int r = 0; r < NumRegistros(); ++r) {
        if (!RegistroSeleccionado(r)) continue;
        const std::string v = Recortar(LeerValor(r, x));
        valor.clear();
        if (!EsMarca(v)) {
            const TIntegerList codigos = fuente.Codigos().CodigosDeTexto(v);
            for (const std::int32_t c : codigos.Items())
                if (anadido[static_cast<std::size_t>(c)]) valor.push_back(numeros[static_cast<std::size_t>(c)]);
        }
        // Sorting must come first because unique drops only neighbouring repeats. Numbers 900, 1,
        // 900 become 1;900, and a number shared by two codes is written once.
        std::sort(valor.begin(), valor.end());
        valor.erase(std::unique(valor.begin(), valor.end()), valor.end());
        std::string texto;
        for (const std::int32_t n : valor) {
            if (!texto.empty()) texto += ';';
            numfmt::AppendInt(texto, n);
        }
        EscribirValor(r, t, texto);
    }
    if (!sustituir) return;
    // The move puts the new variable at x and pushes the source to x + 1, which is why that index
    // is the one deleted.
    MoverVariable(EstudioActual(), t, x, true);
    BorrarVariable(x + 1);
}

}  // namespace

const TDescriptorDialogo& DescriptorIdentReg() {
    // Static because TDialogoMarco keeps only a reference to it. PasoMacro stands before Trabajo
    // here, yet the frame holds it back until the work has succeeded.
    static const TDescriptorDialogo d{
        .titulo = kTituloIdentReg,
        .cabecera = kCabeceraIdentReg,
        .palabra = "identreg",
        .interprete = true,
        .codigo = 103,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Historico, PasoAceptacion::Modal, PasoAceptacion::Cerrar}};
    return d;
}

const char* PalabraFormaIdentificar(FormaIdentificar forma) {
    switch (forma) {
        case FormaIdentificar::InicializandoGrupos: return "IDENTIFICAR INICIALIZANDO GRUPOS";
        case FormaIdentificar::CodigoInicializandoGrupos: return "IDENTIFICAR CON CODIGO INICIALIZANDO GRUPOS";
        default: return "IDENTIFICAR";
    }
}

void TIdentReg::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

// The order Leer expects: header, names up to the # line, the optional SUSTITUIR line, the form,
// the start and the template.
EscritorParametros TIdentReg::Escritor() const {
    EscritorParametros e(kCabeceraIdentReg);
    for (const std::string& v : Variables) e.Linea(v);
    e.Linea(kFinVariables);
    if (Sustituir) e.Linea(kSustituir);
    e.Linea(PalabraFormaIdentificar(Forma));
    e.Linea(Inicio);
    e.Linea(Plantilla);
    e.LineaVacia();
    e.Linea(kFinLista);
    return e;
}

bool TIdentReg::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || cp1252::Upper(linea) != kCabeceraIdentReg) {
        MostrarError(MensajeNoContiene(l.Fichero(), "información de identificar registros"), Titulo());
        return false;
    }
    while (l.LeerLineaNoVacia(linea) && linea != kFinVariables)
        if (IndiceVariable(linea) >= 0) Anadir(linea);
    // Text that ends here or further on is still accepted; the settings not reached keep the
    // values they had.
    if (!l.LeerLineaNoVacia(linea)) return true;
    if (linea == kSustituir) {
        Sustituir = true;
        if (!l.LeerLineaNoVacia(linea)) return true;
    }
    // An unknown word matches nothing and leaves Forma unchanged.
    for (const FormaIdentificar f : kFormas)
        if (linea == PalabraFormaIdentificar(f)) Forma = f;
    if (l.LeerLineaNoVacia(linea)) Inicio = linea;
    if (l.LeerLineaNoVacia(linea)) Plantilla = linea;
    return true;
}

std::optional<TRechazoDialogo> TIdentReg::Validar() {
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (Variables.empty()) return Rechazar(Traducir("No hay variables para el cálculo"), Titulo());
    for (const std::string& nombre : Variables) {
        const int x = IndiceVariable(nombre);
        // The index test must stay first, as it keeps Var from being called with a negative index.
        if (x < 0 || Var(x).NumCodigos() == 0)
            return Rechazar(Traducir("La variable para operar ha de estar codificada"), Titulo());
    }
    int inicio = 0;
    // The start matters only to the forms that number groups, so Consecutiva accepts any text in
    // it.
    if (Forma != FormaIdentificar::Consecutiva && !LeerEnteroDeLinea(Inicio, inicio))
        return Rechazar(Traducir("Codigos multiples a partir de ") + Inicio + ": " +
                            Traducir("debe ser un número entero"),
                        Titulo());
    return std::nullopt;
}

// Relies on Validar having confirmed that each name exists. A start of 0 passes that check and is
// replaced by 900 here.
void TIdentReg::Identificar() const {
    int inicio = 0;
    if (!LeerEnteroDeLinea(Inicio, inicio) || inicio == 0) inicio = kInicioPorDefecto;
    // Each index is looked up just before use, since creating, moving and deleting variables for
    // one name can shift the positions of the next.
    for (const std::string& nombre : Variables)
        IdentificarVariable(IndiceVariable(nombre), Forma, inicio, Plantilla, Sustituir);
}

bool TIdentReg::Trabajar() {
    Identificar();
    return true;
}
