/*
 * Counts how often each value text of a variable occurs and moves those counts, with theoretical
 * and expected figures, between grid rows of text and per-variable records. ContarFrecuencias
 * feeds the values of the selected records to TRecuentoTextos, FilasDeVariable turns the sorted
 * result into rows, and GuardarRejilla parses rows back into a record. TListaFrecuencias::Mostrar
 * joins these steps: it stores the rows on display before it counts the next variable. Numbers in
 * cells are read and written with one and the same decimal separator.
 */
#include "stats/GridFrequencies.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "model/Variable.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableMultiple.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/ValoresUnaMuestra.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kPasosProgreso = 4096;

// Space and control characters count as blank. Without the unsigned cast, accented Windows-1252
// bytes could be negative and pass as blanks.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) < 33; }

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Recortado(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
    return texto;
}

// The upper-case Windows-1252 form; ASCII texts without a round trip.
void Plegar(std::string_view texto, std::string& clave) {
    if (std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        clave.assign(texto);
        for (char& c : clave)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return;
    }
    clave = cp1252::Upper(texto);
}

// One of these characters anywhere is enough, so "-5" and "A+B" are left out as well as the bare
// marks.
bool EsEspecialOVacio(const std::string& texto) {
    return texto.empty() || texto.find_first_of("&-+") != std::string::npos;
}


struct MensajeColumna {
    const char* texto;
    const char* titulo;
};
// Indexed by grid column. Entry 0 is a filler, because the code column is never parsed as a
// number.
constexpr MensajeColumna kMensajesColumna[] = {
    {nullptr, nullptr},
    {"Datos incorrectos en frec. observadas", "Frec. Observadas"},
    {"Datos incorrectos en frec. teóricas", "Frec. Teóricas"},
    {"Datos incorrectos en frec. esperadas", "Frec. Esperadas"},
};

}  // namespace

// The name and the value texts stay; only the stored grid columns are emptied.
void TGridFrequencies::Vaciar() {
    codigos.clear();
    observadas.clear();
    teoricas.clear();
    esperadas.clear();
}

// "Rojo", "ROJO " and "rojo" fold to one key and give a single entry "Rojo" with count 3. The text
// kept is the trimmed one.
void TRecuentoTextos::SumarValor(std::string_view texto) {
    texto = Recortado(texto);
    Plegar(texto, clave_);
    const auto encontrada = entradas_.find(clave_);
    if (encontrada != entradas_.end())
        encontrada->second.cuenta += 1.0;
    else
        entradas_.emplace(clave_, Entrada{std::string(texto), 1.0});
}

// Distinct folded texts never compare equal, so the order needs no tie rule.
FrecuenciasValores TRecuentoTextos::OrdenarValores() const {
    // Sorting pointers avoids copying the entries; they stay valid because the map does not change
    // in this method.
    std::vector<const std::pair<const std::string, Entrada>*> orden;
    orden.reserve(entradas_.size());
    for (const auto& entrada : entradas_)
        if (!EsEspecialOVacio(entrada.second.texto)) orden.push_back(&entrada);
    std::sort(orden.begin(), orden.end(),
              [](const auto* a, const auto* b) { return cp1252::Compare(a->first, b->first) < 0; });
    FrecuenciasValores f;
    f.valores.reserve(orden.size());
    f.cuentas.reserve(orden.size());
    for (const auto* entrada : orden) {
        f.valores.push_back(entrada->second.texto);
        f.cuentas.push_back(entrada->second.cuenta);
    }
    return f;
}

FrecuenciasValores ContarFrecuencias(int variable, const PasadaGrupo& pasada) {
    TRecuentoTextos recuento;
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const auto* texto = dynamic_cast<const TVariableAlfanumerica*>(&v);
    const auto* multiple = v.TipoDato() == 2 ? dynamic_cast<const TVariableMultiple*>(&v) : nullptr;
    // A text variable's own mark texts; "", "+", "&" and "-" leave with the marks anyway.
    std::vector<std::string> marcas;
    if (texto)
        for (const std::string& m : {v.GetValorVacio(), v.GetValorMas(), v.GetValorAmp(), v.GetValorGuion()})
            if (!EsEspecialOVacio(m)) marcas.push_back(m);
    const TEstudi& e = EstudioActual();
    const int registros = e.NumRegistros();
    TformBarPro::Iniciar(Traducir(kTextoCalculandoAnalisis), NumRegistrosSeleccionados());
    std::vector<std::int32_t> codigos;
    int pendientes = 0;
    for (int registro = 0; registro < registros; ++registro) {
        if (!e.RegistroSeleccionado(registro) || !pasada.Incluye(registro)) continue;
        // Progress moves in batches. With 10000 counted records, two batches report 8192 and the
        // call after the loop reports the remaining 1808.
        if (++pendientes == kPasosProgreso) {
            TformBarPro::Avanzar(pendientes);
            pendientes = 0;
        }
        if (texto) {
            const std::string& valor = texto->Valor(registro);
            // Marks are compared with the raw value, before SumarValor trims it and folds its
            // case.
            if (std::find(marcas.begin(), marcas.end(), valor) == marcas.end()) recuento.SumarValor(valor);
            continue;
        }
        // A special answer's mark would be removed with the other marks.
        if (v.EsEspecial(registro)) continue;
        // Each code of a multiple answer counts as a value of its own: a record with 3 and 7 adds
        // one to both, so the counts can add up to more than the records.
        if (multiple) {
            const std::span<const std::int32_t> numeros = multiple->Numeros(registro);
            codigos.assign(numeros.begin(), numeros.end());
            std::sort(codigos.begin(), codigos.end());
            for (std::int32_t c : codigos) recuento.SumarValor(numfmt::IntToStr(c));
        } else {
            recuento.SumarValor(LeerValor(registro, variable));
        }
    }
    TformBarPro::Avanzar(pendientes);
    TformBarPro::Terminar();
    return recuento.OrdenarValores();
}

std::optional<double> NumeroCelda(const std::string& celda) {
    double x = 0;
    if (Recortado(celda).empty() || !numfmt::ParseNumber(celda, SeparadorDecimalUnaMuestra(), x)) return std::nullopt;
    return x;
}

std::string TextoNumeroCelda(double x) { return numfmt::FloatToStr(x, SeparadorDecimalUnaMuestra()); }

// Blank number cells are skipped, not stored as 0, while the code is stored for each row. A blank
// entry row therefore leaves the number lists as they are.
bool GuardarRejilla(const std::vector<FilaFrecuencias>& filas, TGridFrequencies& registro) {
    registro.Vaciar();
    bool conTeoricas = false;
    bool conEsperadas = false;
    for (const FilaFrecuencias& fila : filas) {
        registro.codigos.push_back(fila[0]);
        for (int columna = 1; columna <= 3; ++columna) {
            if (Recortado(fila[columna]).empty()) continue;
            const std::optional<double> x = NumeroCelda(fila[columna]);
            if (!x) {
                MostrarError(kMensajesColumna[columna].texto, kMensajesColumna[columna].titulo);
                registro.Vaciar();
                return false;
            }
            std::vector<double>& lista =
                columna == 1 ? registro.observadas : columna == 2 ? registro.teoricas : registro.esperadas;
            lista.push_back(*x);
            conTeoricas |= columna == 2;
            conEsperadas |= columna == 3;
        }
        // Once a theoretical or expected value has been met, its list must match the observed one
        // after each row. If row 1 has only an observed value and row 2 has both, the lengths are
        // 2 and 1 and the grid is refused.
        if ((conEsperadas && registro.observadas.size() != registro.esperadas.size()) ||
            (conTeoricas && registro.observadas.size() != registro.teoricas.size())) {
            MostrarError(Traducir("Se ha encontrado una inconsistencia en las listas de datos de la variable") + " " +
                             registro.nombre,
                         "Inconsistencia");
            registro.Vaciar();
            return false;
        }
    }
    return true;
}

// Theoretical and expected values are matched by row position, not by code, so they fit only while
// the variable gives the same values in the same order.
std::vector<FilaFrecuencias> FilasDeVariable(int variable, const FrecuenciasValores& frecuencias,
                                             TGridFrequencies& registro) {
    const TEstudi& e = EstudioActual();
    std::vector<FilaFrecuencias> filas(frecuencias.valores.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const std::string& valor = frecuencias.valores[i];
        const int codigo = PosicionCodigoDefinicion(e, variable, valor);
        filas[i][0] = codigo >= 0 ? TextoCodigo(e, variable, codigo) : valor;
        filas[i][1] = TextoNumeroCelda(frecuencias.cuentas[i]);
        if (i < registro.teoricas.size()) filas[i][2] = TextoNumeroCelda(registro.teoricas[i]);
        if (i < registro.esperadas.size()) filas[i][3] = TextoNumeroCelda(registro.esperadas[i]);
    }
    // Column 0 may show a label, so the value texts themselves are kept here.
    registro.valores = frecuencias.valores;
    return filas;
}

// Theoretical 1, 1, 2 with observed 10, 20, 10 have sums 4 and 40, which gives expected values 10,
// 10 and 20.
std::optional<std::vector<std::string>> CalcularEsperadas(const std::vector<FilaFrecuencias>& filas) {
    long double sumaTeoricas = 0;
    long double sumaObservadas = 0;
    std::vector<double> teoricas;
    for (const FilaFrecuencias& fila : filas) {
        const std::optional<double> t = NumeroCelda(fila[2]);
        const std::optional<double> o = NumeroCelda(fila[1]);
        if (!t || !o || *o != std::trunc(*o)) return std::nullopt;
        teoricas.push_back(*t);
        sumaTeoricas += *t;
        sumaObservadas += *o;
    }
    // This also covers an empty grid, and it keeps the division below from having a zero divisor.
    if (sumaTeoricas == 0) return std::nullopt;
    std::vector<std::string> esperadas;
    for (double t : teoricas)
        esperadas.push_back(TextoNumeroCelda(static_cast<double>(t / sumaTeoricas * sumaObservadas)));
    return esperadas;
}

void AceptarCelda(std::vector<FilaFrecuencias>& filas, int fila, int columna) {
    if (filas.empty() || fila < 0 || fila >= static_cast<int>(filas.size()) || columna < 0 || columna > 3) return;
    if (!filas.back()[static_cast<std::size_t>(columna)].empty()) filas.emplace_back();
    // The reference is taken after the append above, which may move the rows in memory.
    const FilaFrecuencias& actual = filas[static_cast<std::size_t>(fila)];
    // The last row is exempt, being the entry row already. With five rows, emptying row 1 leaves
    // rows 0 and 1.
    if (fila + 1 < static_cast<int>(filas.size()) && actual[0].empty() && actual[1].empty() && actual[2].empty()) {
        filas.resize(static_cast<std::size_t>(fila) + 1);
        // The test ignores the fourth cell, so the row is reset to clear an expected value left in
        // it.
        filas.back() = {};
    }
}

bool TListaFrecuencias::Anadir(const std::string& nombre) {
    if (std::any_of(registros_.begin(), registros_.end(), [&](const TGridFrequencies& r) { return r.nombre == nombre; }))
        return false;
    registros_.push_back({.nombre = nombre});
    return true;
}

void TListaFrecuencias::Quitar(int indice) {
    if (indice < 0 || indice >= static_cast<int>(registros_.size())) return;
    registros_.erase(registros_.begin() + indice);
    // Erasing shifts the later indices. With none shown, the next Mostrar cannot store the old
    // rows into the wrong record.
    mostrada_ = -1;
}

std::optional<std::vector<FilaFrecuencias>> TListaFrecuencias::Mostrar(const std::vector<FilaFrecuencias>& filas,
                                                                        int seleccion) {
    // On failure GuardarRejilla has already emptied the shown record's lists, while the caller's
    // rows are untouched and can be corrected.
    if (mostrada_ >= 0 && !GuardarRejilla(filas, registros_[static_cast<std::size_t>(mostrada_)])) return std::nullopt;
    if (seleccion < 0 || seleccion >= static_cast<int>(registros_.size())) return filas;
    TGridFrequencies& registro = registros_[static_cast<std::size_t>(seleccion)];
    const int variable = IndiceVariable(registro.nombre);
    std::vector<FilaFrecuencias> nuevas;
    // Observed figures are counted afresh from the data, while theoretical and expected ones come
    // from the record. A name that is no longer a variable gives no rows but still becomes the
    // shown one.
    if (variable >= 0) nuevas = FilasDeVariable(variable, ContarFrecuencias(variable, PasadaGrupo{}), registro);
    mostrada_ = seleccion;
    return nuevas;
}
