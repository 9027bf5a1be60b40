/*
 * Splits the answers of each source variable over several new or existing targets, by answer
 * position or by code. DividirMultiples does the work from a TDivision: it settles how many
 * targets each source needs, finds or creates them all, and only then reads the records in blocks,
 * sending each answer through DividirRegistro to a Destino that buffers and writes it. TDivMult
 * supplies that TDivision from its settings, which Escritor and Leer keep as text lines in a fixed
 * order, and takes back whether replacing was really possible.
 */
#include "restructure/DivMult.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kSeccionDividir = "Variables a dividir";
// These two keys carry their "=" because ValorDe compares the whole prefix; the two after them go
// through the indicator calls and are given without it.
constexpr const char* kMetodo = "METODO=";
constexpr const char* kNomVar = "NOMVAR=";
constexpr const char* kSustit = "SUSTIT";
constexpr const char* kSusCod = "SUSCOD";
constexpr int kTipoCategorica = 1;
constexpr int kTipoAlfanumerica = 5;
// Longest target name, suffix included.
constexpr std::size_t kLongitudNombre = 18;
constexpr int kRegistrosPorPaso = 50;
// Records gathered before the targets are written in one go; it bounds the memory the buffers
// take.
constexpr int kRegistrosPorBloque = 8192;

std::string Titulo() { return Traducir(kTituloDivMult); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// The value of "clave=" on the line, or nothing for another line.
std::optional<std::string> ValorDe(const std::string& linea, const char* clave) {
    // The key must start the line and the rest is returned untrimmed: "METODO=1" gives "1", and
    // "METODO=" gives an empty text, which differs from nothing.
    const std::string prefijo(clave);
    if (linea.compare(0, prefijo.size(), prefijo) != 0) return std::nullopt;
    return linea.substr(prefijo.size());
}

// The numbers of a source's answers: a multiple variable's stored ones, any
// other variable's text read as integers between ";". Marks and blanks give none.
class LectorRespuestas {
public:
    // The kind of source is settled once here, so that the cast is not repeated for each record.
    explicit LectorRespuestas(int variable)
        : variable_(variable), multiple_(dynamic_cast<const TVariableMultiple*>(&Var(variable))) {}
    const TVariableMultiple* Multiple() const { return multiple_; }
    // The span points either into the variable's own storage or into numeros_, so it must be used
    // before the next call on the same reader.
    std::span<const std::int32_t> Numeros(int registro) {
        if (multiple_) {
            const std::span<const std::int32_t> n = multiple_->Numeros(registro);
            // A lone negative number is a mark and not an answer, so it counts as no answers.
            return n.size() == 1 && n[0] < 0 ? std::span<const std::int32_t>() : n;
        }
        NumerosDeValor(LeerValor(registro, variable_), ';', numeros_);
        std::erase_if(numeros_, [](std::int32_t v) { return v < 0; });
        return numeros_;
    }

private:
    int variable_;
    const TVariableMultiple* multiple_;
    std::vector<std::int32_t> numeros_{};
};

// A target written over every record block by block: a coded column
// emptied a block at a time and given the block's values in one step, any
// other variable emptied first and written value by value.
class Destino {
public:
    // The calls must follow an order: Empezar, the values of that block, Terminar, and Cerrar once
    // after the last block. A coded column only queues values until Terminar; any other variable
    // is emptied right here and written at once.
    explicit Destino(int variable) : variable_(variable) {
        enteros_ = dynamic_cast<TVariableValores<std::int32_t>*>(&Var(variable));
        if (!enteros_) VaciarVariable(variable);
    }
    // The records desde .. desde + cuenta - 1 come next.
    void Empezar(int desde, int cuenta) {
        desde_ = desde;
        cuenta_ = cuenta;
        // Clearing keeps the capacity, so later blocks reuse the memory of the first.
        registros_.clear();
        valores_.clear();
    }
    void Numero(int registro, std::int32_t valor) {
        if (enteros_)
            Guardar(registro, valor);
        else
            EscribirValor(registro, variable_, numfmt::IntToStr(valor));
    }
    void Texto(int registro, const std::string& texto) {
        std::int32_t valor = 0;
        // A text that reads as an integer or mark joins the queue like a number; one that does not
        // is set aside for Cerrar.
        if (enteros_ && TMarcas<std::int32_t>::Leer(texto, valor))
            Guardar(registro, valor);
        else if (enteros_)
            aparte_.emplace_back(registro, texto);
        else
            EscribirValor(registro, variable_, texto);
    }
    void Terminar() {
        if (!enteros_) return;
        // The fill has to come before the queued values, or it would wipe them out. Records with
        // no queued value are left empty.
        enteros_->LlenarValores(desde_, cuenta_, kEnteroVacio);
        enteros_->EscribirDispersos(registros_, valores_);
    }
    // After the last block: the texts a coded column could not hold.
    void Cerrar() {
        // Waits until the last block is done, because the fill in Terminar would erase a text
        // written earlier in its block.
        for (const auto& [registro, texto] : aparte_) EscribirValor(registro, variable_, texto);
    }

private:
    // registros_ and valores_ are parallel, so they may only grow together here.
    void Guardar(int registro, std::int32_t valor) {
        registros_.push_back(registro);
        valores_.push_back(valor);
    }

    // The queued positions are study record numbers, not offsets within the block.
    int variable_;
    TVariableValores<std::int32_t>* enteros_ = nullptr;
    int desde_ = 0;
    int cuenta_ = 0;
    std::vector<int> registros_{};
    std::vector<std::int32_t> valores_{};
    std::vector<std::pair<int, std::string>> aparte_{};
};

// The target's name for the position k (from 0) of the source.
std::string NombreDestino(const TVariable& fuente, int k, bool nombresCodigos) {
    // For a source P7 the first target is "P7_1", or "P7_" and the label of its first code when
    // names come from codes. The cut to 18 comes after joining, so a long name shortens the suffix
    // first.
    const std::string sufijo = nombresCodigos ? fuente.EtiquetaCodigo(k) : numfmt::IntToStr(k + 1);
    return (fuente.Nombre() + "_" + sufijo).substr(0, kLongitudNombre);
}

// The most values one answer of the source holds over the study.
std::vector<int> MaximosValores(const std::vector<int>& fuentes) {
    // One maximum per source, in the same order as fuentes; each becomes the number of targets
    // when dividing by values.
    std::vector<int> maximos(fuentes.size(), 0);
    std::vector<LectorRespuestas> lectores;
    for (const int f : fuentes) lectores.emplace_back(f);
    // When all sources are multiple variables they can give their maximum themselves, which saves
    // reading the study.
    if (std::all_of(lectores.begin(), lectores.end(), [](const LectorRespuestas& l) { return l.Multiple(); })) {
        for (std::size_t f = 0; f < fuentes.size(); ++f) maximos[f] = lectores[f].Multiple()->MaximoRespuestas();
        return maximos;
    }
    // A single source of another kind is enough to require the scan, and it then covers all the
    // sources in one pass.
    const int registros = NumRegistros();
    TformBarPro::Iniciar(Traducir("Recogiendo nº valores máximo"), registros / kRegistrosPorPaso);
    for (int r = 0; r < registros; ++r) {
        for (std::size_t f = 0; f < fuentes.size(); ++f)
            maximos[f] = std::max(maximos[f], static_cast<int>(lectores[f].Numeros(r).size()));
        // Advances after each full group of 50, at records 49, 99 and so on, which matches the
        // total given at the start.
        if (r % kRegistrosPorPaso == kRegistrosPorPaso - 1) TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return maximos;
}

bool DestinosExistentes(const TVariable& fuente, int m, bool nombresCodigos) {
    // One missing name is enough to fail; with m at 0 nothing is needed and the result is true.
    for (int k = 0; k < m; ++k)
        if (IndiceVariable(NombreDestino(fuente, k, nombresCodigos)) < 0) return false;
    return true;
}

// The targets of a source: the existing ones, or new ones with its label and codes.
bool Destinos(const TDivision& d, int fuente, int m, std::vector<int>& destinos) {
    // Appends exactly m indices in position order when it succeeds; DividirRegistro later uses
    // that position to choose the target.
    const TVariable& s = Var(fuente);
    for (int k = 0; k < m; ++k) {
        const std::string nombre = NombreDestino(s, k, d.nombresCodigos);
        if (d.sustituir) {
            // The caller has already confirmed that all these names exist, so the index is not
            // checked again.
            destinos.push_back(IndiceVariable(nombre));
            continue;
        }
        // Labels are text and need an alphanumeric target; numbers go to a categorical one. The
        // name may be changed here to one not in use, so a new target never replaces a variable.
        const int nueva = CrearVariable(EstudioActual().NombreNoUsado(nombre), d.etiquetas ? kTipoAlfanumerica : kTipoCategorica);
        if (nueva < 0) return false;
        TVariable& v = Var(nueva);
        v.SetTexto(s.Texto());
        // The source's codes are copied so that the divided numbers keep their labels in the new
        // variable.
        for (int c = 0; c < s.NumCodigos(); ++c) v.AnadirCodigo(s.EtiquetaCodigo(c), s.DefinicionCodigo(c));
        destinos.push_back(nueva);
    }
    return true;
}

// The first code of the source holding each value met, found once.
class CodigosDeFuente {
public:
    explicit CodigosDeFuente(int variable) : variable_(variable) {}
    // The index of the code, -1 when none holds the value.
    int PorCodigo(std::int32_t valor) {
        // A value with no code is remembered as -1 too, so it is searched only once. This holds
        // while the source's codes do not change during the run.
        const auto [it, nuevo] = codigos_.try_emplace(valor, -1);
        if (nuevo) it->second = BuscarCodigoDeValor(variable_, 0, numfmt::IntToStr(valor));
        return it->second;
    }
    // The label of the first code whose values hold the number; empty when none.
    const std::string& Etiqueta(std::int32_t valor) {
        // The reference returned stays good after later calls, since an unordered_map does not
        // move its elements when it grows.
        const auto [it, nuevo] = etiquetas_.try_emplace(valor);
        if (nuevo) it->second = Var(variable_).EtiquetaCodigo(CodigoDeValorNumerico(numfmt::IntToStr(valor), variable_));
        return it->second;
    }

private:
    int variable_;
    std::unordered_map<std::int32_t, int> codigos_{};
    std::unordered_map<std::int32_t, std::string> etiquetas_{};
};

// By values, the answer's place picks the target; by codes, the place of its code does. orden is a
// buffer lent by the caller so that it is not allocated for each record.
void DividirRegistro(const TDivision& d, std::span<const std::int32_t> numeros, int registro, const TVariable& s,
                     CodigosDeFuente& codigos, std::vector<Destino>& destinos, std::vector<std::int32_t>& orden) {
    if (d.metodo == MetodoDivision::PorValores) {
        // Answers 5 and 2 put 5 in the first target and 2 in the second. Targets beyond the
        // answers get nothing and stay empty; answers beyond the targets are dropped.
        for (std::size_t k = 0; k < numeros.size() && k < destinos.size(); ++k) {
            if (d.etiquetas)
                destinos[k].Texto(registro, codigos.Etiqueta(numeros[k]));
            else
                destinos[k].Numero(registro, numeros[k]);
        }
        return;
    }
    // With codes 1, 2 and 3 and answers 3 and 1, the sorted answers reach targets 0 and 2, and
    // target 1 stays empty.
    orden.assign(numeros.begin(), numeros.end());
    std::sort(orden.begin(), orden.end());
    // Takes no more answers than the source has codes; because of the sort, the lowest ones are
    // kept.
    const std::size_t tomados = std::min(orden.size(), static_cast<std::size_t>(s.NumCodigos()));
    for (std::size_t i = 0; i < tomados; ++i) {
        const int c = codigos.PorCodigo(orden[i]);
        // An answer that belongs to no code has no target and is left out.
        if (c < 0 || c >= static_cast<int>(destinos.size())) continue;
        // Writes the code's definition, or its label, and not the answer itself, so all the values
        // grouped under one code leave the same text.
        destinos[static_cast<std::size_t>(c)].Texto(registro, d.etiquetas ? s.EtiquetaCodigo(c) : s.DefinicionCodigo(c));
    }
}

}  // namespace

bool DividirMultiples(TDivision& d) {
    std::vector<int> fuentes;
    // Names not in the study are skipped silently, so from here on positions refer to fuentes and
    // not to d.fuentes.
    for (const std::string& nombre : d.fuentes)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    // Number of targets for each source: its longest list of answers when dividing by values, its
    // number of codes otherwise.
    std::vector<int> m;
    if (d.metodo == MetodoDivision::PorValores) {
        m = MaximosValores(fuentes);
    } else {
        for (const int f : fuentes) m.push_back(Var(f).NumCodigos());
    }
    // Replacing is all or nothing: if one source lacks one of its targets, it is switched off for
    // all of them and new variables are made. The change is made in d, so the caller can see it.
    if (d.sustituir)
        for (const int f : fuentes)
            if (!DestinosExistentes(Var(f), Var(f).NumCodigos(), d.nombresCodigos)) d.sustituir = false;
    // Matters when dividing by values: a source with 3 codes but up to 4 answers passes the check
    // above with three targets, yet needs a fourth here. By codes both counts are equal, so it
    // cannot fail.
    if (d.sustituir)
        for (std::size_t f = 0; f < fuentes.size(); ++f)
            if (!DestinosExistentes(Var(fuentes[f]), m[f], d.nombresCodigos)) {
                MostrarError(Traducir("Existen variables que no pueden ser divididas"), d.titulo);
                return false;
            }

    // All targets are resolved before any data is touched, so a failed creation stops the run with
    // no existing variable emptied.
    std::vector<std::vector<int>> indices(fuentes.size());
    for (std::size_t f = 0; f < fuentes.size(); ++f)
        if (!Destinos(d, fuentes[f], m[f], indices[f])) return false;

    std::vector<LectorRespuestas> lectores;
    std::vector<CodigosDeFuente> codigos;
    std::vector<std::vector<Destino>> destinos(fuentes.size());
    for (std::size_t f = 0; f < fuentes.size(); ++f) {
        lectores.emplace_back(fuentes[f]);
        codigos.emplace_back(fuentes[f]);
        // From this point targets that are not coded columns are already empty.
        for (const int t : indices[f]) destinos[f].emplace_back(t);
    }
    std::vector<const TVariable*> variables;
    for (const int f : fuentes) variables.push_back(&Var(f));
    std::vector<std::int32_t> orden;
    const int registros = NumRegistros();
    TformBarPro::Iniciar(Traducir("Creando datos"), registros / kRegistrosPorPaso);
    // With 20000 records the blocks start at 0, 8192 and 16384, the last holding 3616. Every
    // record is divided, whether selected or not.
    for (int desde = 0; desde < registros; desde += kRegistrosPorBloque) {
        const int hasta = std::min(registros, desde + kRegistrosPorBloque);
        for (std::vector<Destino>& columna : destinos)
            for (Destino& t : columna) t.Empezar(desde, hasta - desde);
        for (int r = desde; r < hasta; ++r) {
            // The sources share orden, which each call refills from scratch before using it.
            for (std::size_t f = 0; f < fuentes.size(); ++f)
                DividirRegistro(d, lectores[f].Numeros(r), r, *variables[f], codigos[f], destinos[f], orden);
            if (r % kRegistrosPorPaso == kRegistrosPorPaso - 1) TformBarPro::Avanzar();
        }
        for (std::vector<Destino>& columna : destinos)
            for (Destino& t : columna) t.Terminar();
    }
    // Only now is no block fill left that could erase the texts set aside.
    for (std::vector<Destino>& columna : destinos)
        for (Destino& t : columna) t.Cerrar();
    TformBarPro::Terminar();
    return true;
}

const TDescriptorDialogo& DescriptorDivMult() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDivMult,
        .cabecera = kCabeceraDivMult,
        .palabra = "divmult",
        .interprete = true,
        .codigo = 17,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar},
        .historico = "Dividir múltiples"};
    return d;
}

void TDivMult::ElegirMetodo(MetodoDivision metodo) {
    Metodo = metodo;
    // Target names from code labels make sense only when each target stands for a code, so
    // choosing by values drops that option.
    if (metodo == MetodoDivision::PorValores) NomVar = false;
}

EscritorParametros TDivMult::Escritor() const {
    // Leer takes these lines by position, so the order and the blank lines between the flags are
    // part of the format.
    EscritorParametros e(kCabeceraDivMult);
    e.LineaVacia();
    e.Linea(kSeccionDividir);
    e.Lista(Fuentes, FinLista::LineaVacia);
    e.Linea(kMetodo + numfmt::IntToStr(static_cast<int>(Metodo)));
    e.Linea(std::string(kNomVar) + (NomVar ? "1" : "0"));
    e.LineaVacia();
    e.Indicador(kSustit, Sustit);
    e.LineaVacia();
    e.Indicador(kSusCod, SusCod);
    return e;
}

bool TDivMult::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDivMult, MensajeNoContiene(l.Fichero(), Traducir("información de dividir variables")),
                        Titulo()))
        return false;
    // Runs after the heading is accepted, so a file of another kind does not disturb the current
    // settings.
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionDividir) {
        MostrarError(Traducir("No se encuentran las variables a dividir"), Titulo());
        return false;
    }
    // A variable missing from this study is reported and left out, and reading goes on with the
    // rest.
    for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia)) {
        if (IndiceVariable(nombre) < 0)
            MostrarMensaje(Traducir("La variable") + " " + nombre + " " + Traducir("no existe"), Titulo());
        else
            Fuentes.push_back(nombre);
    }
    int metodo = 0;
    // The line is used up even if it does not match, which keeps the following ones in step. 1
    // means by codes and any other integer by values; an unreadable value leaves the method alone.
    if (l.LeerLinea(linea))
        if (const auto valor = ValorDe(linea, kMetodo); valor && LeerEnteroDeLinea(*valor, metodo))
            Metodo = metodo == 1 ? MetodoDivision::PorCodigos : MetodoDivision::PorValores;
    if (l.LeerLinea(linea))
        if (const auto valor = ValorDe(linea, kNomVar)) NomVar = *valor == "1";
    // Skips the blank line written before the flag, as does the same call further down.
    l.LeerLinea(linea);
    l.LeerIndicador(kSustit, Sustit);
    l.LeerLinea(linea);
    l.LeerIndicador(kSusCod, SusCod);
    return true;
}

std::optional<TRechazoDialogo> TDivMult::Validar() {
    // The empty list is tested before the records, so it is the refusal shown when both fail.
    if (Fuentes.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Traducir("Normalizar"));
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

bool TDivMult::Trabajar() {
    TDivision division{.fuentes = Fuentes,
                       .metodo = Metodo,
                       .nombresCodigos = NomVar && Metodo == MetodoDivision::PorCodigos,
                       .sustituir = Sustit,
                       .etiquetas = SusCod,
                       .titulo = Titulo()};
    const bool hecho = DividirMultiples(division);
    // Copied back even after a failure, so the setting shows whether replacing was really applied.
    Sustit = division.sustituir;
    if (!hecho) MostrarError(Traducir("Ha habido algún error"), Titulo());
    return hecho;
}
