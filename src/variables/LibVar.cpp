/*
 * Moves variables between studies and library files. ClaseFichero looks at the first bytes and
 * CargarFicheroVariables branches on the answer: an older library yields entries from which
 * variables are created afresh, while a study-format library is loaded as a second TEstudi and
 * handed to a dialog callback. Copying from such a library keeps track of the names the copies
 * take, so that formulas and synonyms refer to the copies. The program has one current study, so
 * the functions that work with a second one activate the caller's study again.
 */
#include "variables/LibVar.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "model/LibreriaVariables.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/VariableSinonimo.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/MantenimientoFormulas.h"
#include "variables/PropsVar.h"

namespace {

constexpr int kTipoSinonimo = 12;
constexpr int kTipoExpresion = 13;
constexpr const char* kTituloTipo = "Error de tipo";

std::string NombreTipo(int tipo) {
    std::string texto;
    NombreTipoVariable(tipo, texto);
    return texto;
}

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// Names are compared in upper case, so case differences do not hide a match.
bool Contiene(const std::vector<std::string>& nombres, const std::string& nombre) {
    const std::string buscado = cp1252::Upper(nombre);
    return std::any_of(nombres.begin(), nombres.end(),
                       [&](const std::string& n) { return cp1252::Upper(n) == buscado; });
}

// The code lines keep the definition before the NUL character and the label after it.
void PartirCodigo(const std::string& linea, std::string& definicion, std::string& etiqueta) {
    // Without a NUL the whole line is the definition and the label is empty. With "1", NUL,
    // "Alto", the definition is "1" and the label "Alto".
    const std::size_t nul = linea.find('\0');
    definicion = linea.substr(0, nul);
    etiqueta = nul == std::string::npos ? std::string() : linea.substr(nul + 1);
}

}  // namespace

ClaseFicheroVariables ClaseFichero(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    // Seven bytes hold the length byte and the six characters of "QTL1.0". A longer library mark
    // would need a larger buffer, since the test below wants exactly its length plus one.
    char bytes[7] = {};
    f.read(bytes, sizeof bytes);
    // Only the bytes really read are kept. A file that does not open gives a count of zero, so it
    // ends as Otro without a separate test.
    const std::string leido(bytes, static_cast<std::size_t>(std::max<std::streamsize>(f.gcount(), 0)));
    if (leido.size() >= kLongitudMagic && leido.compare(0, kLongitudMagic, MagicEstudio()) == 0)
        return ClaseFicheroVariables::Estudio;
    const std::string magia(TLibVar::kMagia);
    // The text is stored with its length in front, so the first byte must be the number 6, not a
    // character, and the mark starts at position 1.
    if (leido.size() == magia.size() + 1 && static_cast<unsigned char>(leido[0]) == magia.size() &&
        leido.compare(1, magia.size(), magia) == 0)
        return ClaseFicheroVariables::Libreria;
    return ClaseFicheroVariables::Otro;
}

std::string LineaEntradaLibreria(const TEntradaLibVar& entrada) {
    return entrada.Nombre + "\t" + NombreTipo(entrada.Tipo) + "\t" + entrada.Etiqueta;
}

std::string LineaVariableLibreria(const TVariable& variable) {
    return variable.Nombre() + "\t" + NombreTipo(variable.TipoVisual()) + "\t" + variable.Texto();
}

std::vector<LineaCodigoLibreria> CodigosEntradas(const TLibVar& libreria, const std::vector<int>& elegidas) {
    std::vector<LineaCodigoLibreria> lineas;
    for (int i : elegidas) {
        // Indexes outside the library are passed over, so a stale selection does not read beyond
        // the entries.
        if (i < 0 || i >= libreria.Count()) continue;
        const TEntradaLibVar& e = libreria.Entradas()[static_cast<std::size_t>(i)];
        if (e.Codigos.empty()) continue;
        // A heading line comes first, then one line per code. An entry with two codes gives three
        // lines, all with the entry's type.
        lineas.push_back({e.Nombre, true, e.Tipo});
        for (const std::string& linea : e.Codigos) {
            std::string definicion, etiqueta;
            PartirCodigo(linea, definicion, etiqueta);
            lineas.push_back({etiqueta + "\t" + definicion, false, e.Tipo});
        }
    }
    return lineas;
}

std::vector<LineaCodigoLibreria> CodigosVariables(const TEstudi& libreria, const std::vector<int>& elegidas) {
    std::vector<LineaCodigoLibreria> lineas;
    for (int i : elegidas) {
        const TVariable* v = libreria.Variable(i);
        // A variable that is not there is skipped like one without codes, so no heading stands
        // alone.
        if (!v || v->NumCodigos() == 0) continue;
        lineas.push_back({v->Nombre(), true, v->TipoVisual()});
        for (int c = 0; c < v->NumCodigos(); ++c)
            lineas.push_back({Recortado(v->EtiquetaCodigo(c)) + "\t" + Recortado(v->DefinicionCodigo(c)), false,
                              v->TipoVisual()});
    }
    return lineas;
}

bool TipoCreable(int tipo) {
    const std::vector<int>& menu = TiposMenuNuevaVariable();
    return std::find(menu.begin(), menu.end(), tipo) != menu.end();
}

int CrearVariablesDeLibreria(TEstudi& e, const TLibVar& libreria, const std::vector<int>& elegidas) {
    int creadas = 0;
    for (int i : elegidas) {
        if (i < 0 || i >= libreria.Count()) continue;
        const TEntradaLibVar& entrada = libreria.Entradas()[static_cast<std::size_t>(i)];
        // Tested against the study as it grows. In an empty study an entry of type 13 in first
        // place ends the load with none created; once one variable exists, the same entry passes
        // this test.
        if (e.NumVariables() == 0 && entrada.Tipo > 8) {
            MostrarError("La primera variable es de tipo incorrecto", kTituloTipo);
            break;
        }
        if (!TipoCreable(entrada.Tipo)) {
            MostrarError("El tipo de la variable no es válido\n" + entrada.Nombre, kTituloTipo);
            continue;
        }
        const int k = e.CrearVariable(entrada.Nombre, entrada.Tipo);
        TVariable* v = e.Variable(k);
        // A variable that could not be created is left out of the count, and the next entry is
        // tried.
        if (!v) continue;
        v->SetTexto(entrada.Etiqueta);
        // The defaults follow the data type of the variable created, not the entry's type code.
        // Types 3 and 4 get length 8 and two decimals, type 5 gets length 150, and an expression
        // gets two decimals and the formula "0".
        const int d = v->TipoDato();
        if (d == 3 || d == 4) v->Longitud = 8;
        if (d == 5) v->Longitud = 150;
        if (d == 3 || d == 4 || d == kTipoExpresion) v->SetDecimales(2);
        if (d == kTipoExpresion) v->SetTexto2("0");
        // Set inside the loop, so a load that creates nothing does not mark the study as modified.
        e.Modificado = true;
        for (const std::string& linea : entrada.Codigos) {
            std::string definicion, etiqueta;
            PartirCodigo(linea, definicion, etiqueta);
            v->AnadirCodigo(etiqueta, definicion);
        }
        ++creadas;
    }
    return creadas;
}

bool BorrarEntradasLibreria(TLibVar& libreria, const std::string& fichero, std::vector<int> elegidas) {
    // Highest index first, because removing an entry moves those after it down: for 1 and 3,
    // removing 1 first would turn 3 into 2. The indexes must be distinct, as a repeated one would
    // hit whatever entry moved into that place.
    std::sort(elegidas.rbegin(), elegidas.rend());
    for (int i : elegidas)
        if (!libreria.BorrarEntrada(i, fichero)) return false;
    return true;
}

namespace {

// The names a copied expression or synonym needs, each one that must have been chosen before it.
std::vector<std::string> Dependencias(const TEstudi& e, const TVariable& v) {
    // The names in a formula are looked up with the receiving study, not the library.
    if (v.TipoVisual() == kTipoExpresion) return NombresEnExpresion(e, v.Expresion());
    const auto* s = dynamic_cast<const TVariableSinonimo*>(&v);
    const TVariable* d = s ? s->VariableDestino() : nullptr;
    // A synonym without a target answers one empty name rather than an empty list. That makes
    // FaltaDependencia report it, and it lets CopiarVariablesDeLibreria take front() for any
    // synonym.
    return s ? std::vector<std::string>{d ? d->Nombre() : std::string()} : std::vector<std::string>{};
}

bool FaltaDependencia(const TEstudi& e, const TVariable& v, const std::vector<std::string>& elegidos) {
    // Stops at the first missing name, so one message appears even when several are missing. The
    // list holds library names, before any renaming by the copy.
    for (const std::string& nombre : Dependencias(e, v)) {
        if (Contiene(elegidos, nombre)) continue;
        if (v.TipoVisual() == kTipoExpresion)
            MostrarError("Ha elegido la variable expresión " + v.Nombre() + " ,\npero no ha elegido la variable asociada " + nombre,
                         "Expr. Arit.");
        else
            MostrarError("Ha elegido la variable sinónimo " + v.Nombre() + " ,\npero no ha elegido la variable asociada " + nombre,
                         "Sinónima");
        return true;
    }
    return false;
}

// A copied synonym points at the copy of its target.
void EnlazarSinonimo(TEstudi& e, int copia, const std::string& destino) {
    auto* s = dynamic_cast<TVariableSinonimo*>(e.Variable(copia));
    const int d = e.IndiceVariable(destino);
    // When the copy is not a synonym or the target name is not in the study, the copy is left as
    // it came.
    if (!s || d < 0) return;
    s->SetVariableOrigen(e.VariablePorIndice(d));
    // The codes are emptied before the target's are added; otherwise those that came with the copy
    // would stay beside them.
    s->Codigos().Vaciar();
    s->Codigos().AnadirCodigosDe(e.Variable(d)->Codigos());
}

}  // namespace

bool CopiarVariablesDeLibreria(TEstudi& e, TEstudi& libreria, const std::vector<int>& elegidas) {
    // The receiving study is made current before anything is copied, as the library may have been
    // left active by its loading.
    ActivarEstudio(&e);
    // Four lists of names: elegidos holds the library names copied so far, copiados the names they
    // took, and viejos and nuevos are parallel and hold only the pairs that differ.
    std::vector<std::string> elegidos, viejos, nuevos, copiados;
    bool completa = true;
    for (int i : elegidas) {
        const TVariable* v = libreria.Variable(i);
        if (!v) continue;
        if (FaltaDependencia(e, *v, elegidos)) {
            completa = false;
            break;
        }
        const std::vector<std::string> dependencias = Dependencias(e, *v);
        const int k = e.CopiarVariable(libreria.VariablePorIndice(i));
        // A variable that was not copied is not entered in elegidos, so a later expression or
        // synonym that uses it stops the loop.
        if (k < 0) continue;
        const std::string copia = e.NombreVariable(k);
        // If EDAD is already taken and the copy comes in as EDAD1, the pair EDAD and EDAD1 is
        // noted, and later formulas and synonyms are led to EDAD1.
        if (copia != v->Nombre()) {
            viejos.push_back(v->Nombre());
            nuevos.push_back(copia);
        }
        elegidos.push_back(v->Nombre());
        copiados.push_back(copia);
        // Read into this study the formula compiles against its variables, so
        // it is set again with the names the copies took.
        if (v->TipoVisual() == kTipoExpresion) {
            std::string formula = v->Expresion();
            for (std::size_t n = 0; n < viejos.size(); ++n) formula = SustituirNombreEnTexto(e, formula, viejos[n], nuevos[n]);
            e.Variable(k)->SetTexto2(formula);
        }
        if (v->TipoVisual() != kTipoSinonimo) continue;
        // The target has been copied by now, since FaltaDependencia let the synonym through. If it
        // took another name, the synonym is linked to that one; otherwise to the library name.
        const auto it = std::find(viejos.begin(), viejos.end(), dependencias.front());
        EnlazarSinonimo(e, k, it == viejos.end() ? dependencias.front() : nuevos[static_cast<std::size_t>(it - viejos.begin())]);
    }
    // Runs once the loop has ended, when the pairs are complete. The recompilation follows so that
    // it works on the final names, and it is done even if the loop stopped early.
    if (!viejos.empty()) SustituirEnExpresiones(e, copiados, viejos, nuevos);
    RecompilarExpresiones(e, true);
    return completa;
}

int CargarFicheroVariables(TEstudi& e, const std::string& fichero, const TDialogosLibreria& dialogos) {
    // The answer is the difference between two counts, so it also covers what the copy dialog adds
    // through its callback.
    const int antes = e.NumVariables();
    switch (ClaseFichero(fichero)) {
        case ClaseFicheroVariables::Estudio: {
            // The library lives only until the end of this case, so the callback must finish with
            // it before returning and keep no reference to it.
            auto libreria = std::make_unique<TEstudi>();
            if (CargarEstudio(*libreria, fichero, true, false) && libreria->NumVariables() > 0 && dialogos.CopiarDeEstudio)
                dialogos.CopiarDeEstudio(*libreria);
            // Reached whether or not the file loaded, so the caller's study is current again in
            // either case.
            ActivarEstudio(&e);
            break;
        }
        case ClaseFicheroVariables::Libreria: {
            TLibVar libreria;
            if (!libreria.Cargar(fichero)) {
                MostrarError("No se puede cargar el fichero\n" + fichero, TPropsVar::kTitulo);
                break;
            }
            std::vector<int> elegidas;
            // Both callbacks are optional. Without one, or when the choice is cancelled, nothing
            // is created and the answer is 0.
            if (dialogos.ElegirEntradas && dialogos.ElegirEntradas(fichero, libreria, elegidas))
                CrearVariablesDeLibreria(e, libreria, elegidas);
            break;
        }
        case ClaseFicheroVariables::Otro:
            // The message is only for a file that cannot be opened; one that opens but is of
            // neither kind ends with 0 and no message.
            if (!std::ifstream(fichero, std::ios::binary)) MostrarError("Problemas al abrir el fichero" + fichero, TPropsVar::kTitulo);
            break;
    }
    return e.NumVariables() - antes;
}

bool GuardarVariablesEnLibreria(TEstudi& e, const std::vector<int>& lista, const std::string& fichero) {
    // The extension is replaced, not added: "datos.txt" is saved as "datos.qtl", and that is the
    // name tested for existence below.
    const std::string nombre = std::filesystem::path(fichero).replace_extension(kExtensionLibreria).string();
    // The variables are gathered in a study of their own first, so the same set serves both a new
    // file and an existing library. Positions without a variable are skipped.
    TEstudi nuevo;
    for (int i : lista)
        if (e.VariablePorIndice(i)) nuevo.CopiarVariable(e.VariablePorIndice(i));
    bool ok = false;
    if (!files::FileExists(nombre)) {
        ok = GuardarEstudio(nuevo, nombre, true);
    } else {
        TEstudi existente;
        // The kind is tested first, so an older "QTL1.0" library is refused without trying to load
        // it as a study.
        if (ClaseFichero(nombre) != ClaseFicheroVariables::Estudio || !CargarEstudio(existente, nombre, true, false)) {
            MostrarError("No se puede añadir las variables al fichero\n" + nombre +
                             "\nporque no es una librería de variables que se pueda leer.",
                         TPropsVar::kTitulo);
        } else {
            for (int i = 0; i < nuevo.NumVariables(); ++i)
                if (existente.IndiceVariable(nuevo.NombreVariable(i)) < 0) existente.CopiarVariable(nuevo.VariablePorIndice(i));
            // With no variables to keep, nothing is written and the answer is true.
            ok = existente.NumVariables() == 0 || GuardarEstudio(existente, nombre, true);
        }
    }
    // No path returns earlier, so the caller's study is current again after a refusal or a failed
    // save too.
    ActivarEstudio(&e);
    return ok;
}
