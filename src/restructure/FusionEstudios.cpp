/*
 * Merges a second study into the current one by matching key values, adding an indicator variable
 * and copies of the merge study's non-key variables. RealizarFusion checks and confirms first,
 * then Planificar turns the matching into a TPlan without touching either study. Records are
 * appended next, CrearVariables adds the variables, Escribir fills them from the plan, and marked
 * records are deleted last, because the plan refers to records by their position. The plain merge
 * writes over the current records; the merge with repetitions writes its output after them and
 * then deletes all the old ones.
 */
#include "restructure/FusionEstudios.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "model/Lists.h"
#include "model/VariableFisica.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/CopiaValores.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"
#include "study/OperacionesRegistros.h"

namespace {

// Matched records get 1 and unmatched ones 0; a current record with a special key gets
// kEnteroVacio instead.
constexpr std::int32_t kIndicadorSi = 1;
constexpr std::int32_t kIndicadorNo = 0;

// What the record pass will write: each output record's current record (the
// repetitions only) and merge record, then the merge records to append.
struct TPlan {
    std::vector<int> actualDe{};
    std::vector<int> fusionDe{};
    std::vector<std::int32_t> indicador{};
    std::vector<std::uint8_t> borrar{};  // the current records to delete afterwards
    std::vector<int> nuevos{};           // merge records appended unmatched
    bool borraTodos = false;
};

bool Contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

TIntegerList Lista(const std::vector<int>& v) {
    TIntegerList l;
    for (const int x : v) l.Anadir(x);
    return l;
}

// Two empty answers do not count as a common repetition, hence the test before the comparison.
bool RepeticionComun(TEstudi& actual, TEstudi& fusion, const TParesClave& pares) {
    const std::vector<std::string> a = actual.BuscarValoresRepetidos(Lista(pares.actual));
    const std::vector<std::string> f = fusion.BuscarValoresRepetidos(Lista(pares.fusion));
    return !a.empty() && a == f;
}

// Keeps the three lists the same length; entry i of each describes the same output record.
void AnotarFila(TPlan& plan, int actual, int fusion, std::int32_t indicador) {
    plan.actualDe.push_back(actual);
    plan.fusionDe.push_back(fusion);
    plan.indicador.push_back(indicador);
}

// The merge records that no current record took: those with keys in key
// order, then those with special keys.
std::vector<int> SinEmparejar(const TEmparejamiento& emp, const std::vector<std::uint8_t>& usado) {
    std::vector<int> r;
    for (const int m : emp.Orden())
        if (!usado[static_cast<std::size_t>(m)]) r.push_back(m);
    r.insert(r.end(), emp.Especiales().begin(), emp.Especiales().end());
    return r;
}

// The plain merge notes exactly one row per current record, in order, because Escribir lays the
// rows over records 0 to n - 1. With repetitions a current record may give no row, one or several.
TPlan Planificar(const TEmparejamiento& emp, const TOpcionesFusion& o, int registrosFusion) {
    TPlan plan;
    const int n = emp.NumActuales();
    std::vector<std::uint8_t> usado(static_cast<std::size_t>(registrosFusion), 0);
    // With repetitions every current record is marked from the start, since its output is a copy;
    // the plain merge marks only those it drops.
    plan.borrar.assign(static_cast<std::size_t>(n), o.conRepeticiones ? 1 : 0);
    int quedan = 0;
    for (int i = 0; i < n; ++i) {
        const int p = emp.Primero(i);
        if (p >= 0) {
            // With repetitions one current record yields a row for each merge record of its group.
            // The plain merge takes the one at p, and the others stay unused unless another
            // current record takes them.
            const int fin = o.conRepeticiones ? emp.FinGrupo(p) : p + 1;
            for (int q = p; q < fin; ++q) {
                const int m = emp.Orden()[static_cast<std::size_t>(q)];
                usado[static_cast<std::size_t>(m)] = 1;
                AnotarFila(plan, i, m, kIndicadorSi);
            }
            // Counts current records that survive in the output, not rows: a record matched three
            // times adds one.
            ++quedan;
        } else if (p == TEmparejamiento::kClaveEspecial && (o.todosActual || !o.conRepeticiones)) {
            // The plain merge keeps a record with a special key even when unmatched current
            // records are dropped.
            AnotarFila(plan, i, kOrigenVacio, kEnteroVacio);
            ++quedan;
        } else if (o.todosActual) {
            AnotarFila(plan, i, kOrigenGuion, kIndicadorNo);
            ++quedan;
        } else if (!o.conRepeticiones) {
            // The row is noted although the record will be deleted, so that the later rows stay
            // level with their records.
            AnotarFila(plan, i, kOrigenGuion, kIndicadorNo);
            plan.borrar[static_cast<std::size_t>(i)] = 1;
        }
    }
    plan.borraTodos = n > 0 && quedan == 0;
    if (o.todosFusion) plan.nuevos = SinEmparejar(emp, usado);
    return plan;
}

// Every stored variable cut back to n records (after a failed append).
void Recortar(TEstudi& e, int n) {
    // Only stored variables that grew past n are cut, as a failed append may have extended some
    // and not others.
    for (int i = 0; i < e.NumVariables(); ++i)
        if (auto* f = dynamic_cast<TVariableFisica*>(e.Variable(i)); f && f->NumRegistros() > n) f->SetNumRegistros(n);
    if (e.Seleccion().NumRegistros() > n) e.Seleccion().SetNumRegistros(n);
    e.RecontarSeleccionados();
}

bool Anadir(TEstudi& e, int cuantos, const TOpcionesFusion& o) {
    if (cuantos == 0) return true;
    const int antes = e.NumRegistros();
    const int primero = o.anadirRegistros ? o.anadirRegistros(e, cuantos) : e.AnadirRegistros(cuantos);
    // Both the first new position and the final count must fit; otherwise the records already
    // added are taken back.
    if (primero == antes && e.NumRegistros() == antes + cuantos) return true;
    Recortar(e, antes);
    MostrarError(Traducir("No hay memoria para crear más registros de datos"), o.titulo);
    return false;
}

// "$" in front of each merge variable whose name the current study has, until
// neither study has it. Answers the old and the new names.
void RenombrarCoincidentes(const TEstudi& actual, TEstudi& fusion, const TParesClave& pares,
                           std::vector<std::string>& viejos, std::vector<std::string>& nuevos) {
    // Key variables keep their names because they are not copied. For EDAD the new name is $EDAD,
    // or $$EDAD if either study already has $EDAD. The merge study itself is renamed in memory.
    for (int v = 0; v < fusion.NumVariables(); ++v) {
        if (Contiene(pares.fusion, v)) continue;
        const std::string nombre = fusion.NombreVariable(v);
        if (actual.IndiceVariable(nombre) < 0) continue;
        std::string nuevo = "$" + nombre;
        while (actual.IndiceVariable(nuevo) >= 0 || fusion.IndiceVariable(nuevo) >= 0) nuevo = "$" + nuevo;
        fusion.FijarNombreVariable(v, nuevo);
        viejos.push_back(nombre);
        nuevos.push_back(fusion.NombreVariable(v));
    }
}

// The merge key's codes that the current key lacks by definition.
void AnadirCodigosClave(TEstudi& actual, int clave, const TEstudi& fusion, int claveFusion) {
    for (int c = 0; c < NumCodigos(fusion, claveFusion); ++c) {
        const std::string definicion = DefinicionCodigo(fusion, claveFusion, c);
        // Codes are compared by definition and not by label, so a code the current key already
        // defines keeps its own label.
        if (PosicionCodigoDefinicion(actual, clave, definicion) >= 0) continue;
        AnadirCodigo(actual, clave, TextoCodigo(fusion, claveFusion, c), definicion);
    }
}

struct TCopias {
    int indicador = -1;
    std::vector<int> origen{};   // merge variables copied
    std::vector<int> destino{};  // their copies, -1 when refused
};

// Renaming has to come first, so that the copies enter the current study under names it does not
// have.
bool CrearVariables(TEstudi& actual, TEstudi& fusion, const TOpcionesFusion& o, TCopias& copias) {
    std::vector<std::string> viejos;
    std::vector<std::string> nuevos;
    RenombrarCoincidentes(actual, fusion, o.pares, viejos, nuevos);
    try {
        copias.indicador = actual.CrearVariable(actual.NombreVariableLibre(kRaizIndicadorFusion), 1);
    } catch (const std::bad_alloc&) {
        copias.indicador = -1;
    }
    if (copias.indicador < 0) {
        MostrarError(Traducir("No hay memoria para fusionar los dos estudios"), o.titulo);
        return false;
    }
    TformBarPro::Iniciar(Traducir("Creando nuevas variables"), fusion.NumVariables());
    std::vector<std::string> copiadas;
    for (int v = 0; v < fusion.NumVariables(); ++v) {
        // The search goes through all the pairs, as one merge key may be paired with several
        // current keys.
        for (std::size_t k = 0; k < o.pares.fusion.size(); ++k)
            if (o.pares.fusion[k] == v) AnadirCodigosClave(actual, o.pares.actual[k], fusion, v);
        if (!Contiene(o.pares.fusion, v)) {
            const int destino = actual.CopiarVariable(fusion.VariablePorIndice(v));
            copias.origen.push_back(v);
            // A refused copy is still recorded, as -1, to keep both lists aligned; Escribir passes
            // over it.
            copias.destino.push_back(destino);
            if (destino >= 0) copiadas.push_back(actual.NombreVariable(destino));
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // Copied formulas follow the merge variables that were renamed.
    if (!viejos.empty() && !copiadas.empty()) SustituirEnExpresiones(actual, copiadas, viejos, nuevos);
    return true;
}

// Here registros and originales are the counts from before the merge, so the loops over originales
// leave out the indicator and the copies.
void Escribir(TEstudi& actual, const TEstudi& fusion, const TOpcionesFusion& o, const TPlan& plan,
              const TCopias& copias, int registros, int originales) {
    TformBarPro::Iniciar(Traducir("Fusionando con los registros actuales"),
                         static_cast<int>(copias.origen.size()) + originales + 1);
    // The plain merge writes over the current records, the merge with
    // repetitions after them.
    const int desde = o.conRepeticiones ? registros : 0;
    if (o.conRepeticiones)
        for (int v = 0; v < originales; ++v) {
            // Writing past the old records keeps the sources intact: if record 0 matched twice,
            // output in place would overwrite record 1 before it was read.
            CopiarValor(actual, v, desde, actual, v, plan.actualDe);
            TformBarPro::Avanzar();
        }
    actual.EscribirCodigos(copias.indicador, desde, plan.indicador);
    for (std::size_t k = 0; k < copias.origen.size(); ++k) {
        if (copias.destino[k] >= 0) CopiarValor(actual, copias.destino[k], desde, fusion, copias.origen[k], plan.fusionDe);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    if (plan.nuevos.empty()) return;
    TformBarPro::Iniciar(Traducir("Añadiendo nuevos registros"), originales + static_cast<int>(copias.origen.size()));
    // Unmatched merge records go after the output: with 3 current records and 4 rows, base is 3 +
    // 4 = 7 with repetitions and 3 in the plain merge.
    const int base = desde + static_cast<int>(o.conRepeticiones ? plan.fusionDe.size() : registros);
    const int cuantos = static_cast<int>(plan.nuevos.size());
    for (int v = 0; v < originales; ++v) {
        // The dashes go into every original variable first; the keys are then overwritten with the
        // merge study's values, so this order matters.
        EscribirGuiones(actual, v, base, cuantos);
        TformBarPro::Avanzar();
    }
    actual.EscribirCodigos(copias.indicador, base, std::vector<std::int32_t>(plan.nuevos.size(), kIndicadorNo));
    for (std::size_t k = 0; k < o.pares.actual.size(); ++k)
        CopiarValor(actual, o.pares.actual[k], base, fusion, o.pares.fusion[k], plan.nuevos);
    for (std::size_t k = 0; k < copias.origen.size(); ++k) {
        if (copias.destino[k] >= 0) CopiarValor(actual, copias.destino[k], base, fusion, copias.origen[k], plan.nuevos);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
}

}  // namespace

// False stops the merge: the user declined or the save did not succeed. Declining only the save
// still answers true.
bool ConfirmarFusion(TEstudi& actual, const std::string& titulo, const std::function<bool(TEstudi&)>& guardar) {
    const std::string pregunta = Traducir("Se va a fusionar sobre el estudio actual, por lo que se modificará.") + "\r" +
                                 Traducir("¿ Desea continuar ?");
    if (Preguntar(pregunta, titulo) != kRespuestaSi) return false;
    if (!actual.Modificado || Preguntar(Traducir("¿Desea guardar el estudio actual?"), Traducir("Fusionar")) != kRespuestaSi)
        return true;
    if (guardar) return guardar(actual);
    return GuardarEstudioActual(actual) == ResultadoGuardar::Guardado;
}

bool RealizarFusion(TEstudi& actual, TEstudi& fusion, const TOpcionesFusion& o) {
    actual.Seleccionar("", "");
    if (const auto fallo = ComprobarParesClave(actual, fusion, o.pares)) {
        MostrarError(*fallo, o.titulo);
        return false;
    }
    if (!o.conRepeticiones && o.comprobarRepeticiones && RepeticionComun(actual, fusion, o.pares)) {
        MostrarError(Traducir("Se han encontrado valores repetidos en ambos estudios"), o.titulo);
        return false;
    }
    if (!ConfirmarFusion(actual, o.titulo, o.guardar)) return false;
    const TEmparejamiento emp(actual, fusion, o.pares);
    const TPlan plan = Planificar(emp, o, fusion.NumRegistros());
    // Asked while nothing has been written yet. It also appears when merge records are going to be
    // appended, since it concerns the current records alone.
    if (plan.borraTodos &&
        PreguntarNo(Traducir("Ningún registro coincide con el estudio a fusionar: se borrarán todos los registros del "
                             "estudio actual.") +
                        "\r" + Traducir("¿ Desea continuar ?"),
                    o.titulo) != kRespuestaSi)
        return false;
    const int registros = actual.NumRegistros();
    const int originales = actual.NumVariables();
    // The plain merge reuses the current records and needs room only for the unmatched merge
    // records.
    const int salida = o.conRepeticiones ? static_cast<int>(plan.fusionDe.size()) : 0;
    // Done before any variable is created, so a failed append has only records to undo.
    if (!Anadir(actual, salida + static_cast<int>(plan.nuevos.size()), o)) return false;
    TCopias copias;
    if (!CrearVariables(actual, fusion, o, copias)) {
        Recortar(actual, registros);
        return false;
    }
    actual.NombreFichero = kSinTitulo;
    Escribir(actual, fusion, o, plan, copias, registros, originales);
    // The marks cover only the records that existed before the merge, so the appended ones stay.
    BorrarRegistrosMarcados(actual, plan.borrar);
    actual.FijarRegistroActual(0);
    actual.Modificado = true;
    return true;
}
