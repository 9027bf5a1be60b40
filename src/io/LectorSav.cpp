/*
 * Parses an SPSS file through ReadStat's callbacks into one vector per variable, then evens out
 * the columns. LeerSav registers the handlers and passes a ContextoSav as the context pointer,
 * through which they all reach the same DatosSav. The metadata handler runs first and sets the
 * reservation that the variable handler uses; variables are then stored in file order, so that the
 * value handler can find each column by its index. Once the parse ends, LeerSav checks the
 * outcome, pads short columns and validates the weight index, and on a failed parse it empties the
 * result.
 */
#include "io/LectorSav.h"

#include <readstat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

#include "io/EntradaReadStat.h"
#include "shell/ShellServices.h"

namespace {

// Whatever ReadStat hands over is kept here; the handlers find it through
// their context pointer.
struct ContextoSav {
    // A reference to the caller's object, which is therefore filled while the parse is still
    // running.
    DatosSav& datos;
    std::size_t tope = 0;  // the file's size: no more records than bytes
    // Values to reserve in each column; 0 when the file states no usable count.
    std::size_t reserva = 0;
    std::string error;
    int pasos = 0;  // of the progress display's 100
};

ContextoSav& Contexto(void* ctx) { return *static_cast<ContextoSav*>(ctx); }

std::string Texto(const char* s) { return s ? std::string(s) : std::string(); }

const char* NombreMedida(readstat_measure_t m) {
    switch (m) {
        case READSTAT_MEASURE_NOMINAL: return "Nominal";
        case READSTAT_MEASURE_ORDINAL: return "Ordinal";
        case READSTAT_MEASURE_SCALE: return "Scale";
        default: return "";
    }
}

int AlLeerMetadatos(readstat_metadata_t* metadatos, void* ctx) {
    ContextoSav& c = Contexto(ctx);
    // ReadStat gives a negative count when the file does not state one, and the test below then
    // leaves the reservation at 0.
    const int filas = readstat_get_row_count(metadatos);
    // The stated count only guides the first allocation, within what the file can hold.
    if (filas > 0) c.reserva = std::min<std::size_t>(static_cast<std::size_t>(filas), c.tope);
    return READSTAT_HANDLER_OK;
}

int AlLeerVariable(int, readstat_variable_t* variable, const char* etiquetas, void* ctx) {
    ContextoSav& c = Contexto(ctx);
    VariableSav v;
    v.nombre = Texto(readstat_variable_get_name(variable));
    v.etiqueta = Texto(readstat_variable_get_label(variable));
    v.formato = Texto(readstat_variable_get_format(variable));
    v.medida = NombreMedida(readstat_variable_get_measure(variable));
    v.esTexto = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_STRING;
    // The set's name is the key into DatosSav::etiquetas, so labels can arrive before or after the
    // variables that use them.
    v.conjuntoEtiquetas = Texto(etiquetas);
    const int ausentes = readstat_variable_get_missing_ranges_count(variable);
    for (int i = 0; i < ausentes; ++i) {
        const readstat_value_t bajo = readstat_variable_get_missing_range_lo(variable, i);
        const readstat_value_t alto = readstat_variable_get_missing_range_hi(variable, i);
        AusenteSav a;
        // The low end decides the kind for both ends; for a text, just the low end is kept.
        a.esTexto = readstat_value_type_class(bajo) == READSTAT_TYPE_CLASS_STRING;
        if (a.esTexto) {
            a.texto = Texto(readstat_string_value(bajo));
        } else {
            a.bajo = readstat_double_value(bajo);
            a.alto = readstat_double_value(alto);
        }
        v.ausentes.push_back(std::move(a));
    }
    // Just the vector that matches the type is filled; the other stays empty, and LeerSav relies
    // on that to measure the columns.
    if (v.esTexto) v.textos.reserve(c.reserva);
    else v.numeros.reserve(c.reserva);
    c.datos.variables.push_back(std::move(v));
    return READSTAT_HANDLER_OK;
}

int AlLeerEtiqueta(const char* conjunto, readstat_value_t valor, const char* etiqueta, void* ctx) {
    EtiquetaValorSav e;
    e.etiqueta = Texto(etiqueta);
    e.esTexto = readstat_value_type_class(valor) == READSTAT_TYPE_CLASS_STRING;
    // The getter must match the value's type, so the class is asked first. System-missing becomes
    // NaN, as in the data columns.
    if (e.esTexto)
        e.texto = Texto(readstat_string_value(valor));
    else
        e.numero = readstat_value_is_system_missing(valor) ? std::numeric_limits<double>::quiet_NaN()
                                                           : readstat_double_value(valor);
    Contexto(ctx).datos.etiquetas[Texto(conjunto)].push_back(std::move(e));
    return READSTAT_HANDLER_OK;
}

int AlLeerValor(int, readstat_variable_t* variable, readstat_value_t valor, void* ctx) {
    ContextoSav& c = Contexto(ctx);
    const int indice = readstat_variable_get_index(variable);
    // Guards the vector access below; aborting makes the parse return an error, which LeerSav
    // reports as a failed read.
    if (indice < 0 || static_cast<std::size_t>(indice) >= c.datos.variables.size()) return READSTAT_HANDLER_ABORT;
    VariableSav& v = c.datos.variables[static_cast<std::size_t>(indice)];
    if (v.esTexto)
        v.textos.push_back(Texto(readstat_string_value(valor)));
    else
        v.numeros.push_back(readstat_value_is_system_missing(valor) ? std::numeric_limits<double>::quiet_NaN()
                                                                    : readstat_double_value(valor));
    return READSTAT_HANDLER_OK;
}

int AlLeerPonderacion(readstat_variable_t* variable, void* ctx) {
    Contexto(ctx).datos.ponderacion = readstat_variable_get_index(variable);
    return READSTAT_HANDLER_OK;
}

void AlFallar(const char* mensaje, void* ctx) { Contexto(ctx).error = Texto(mensaje); }

int AlAvanzar(double avance, void* ctx) {
    ContextoSav& c = Contexto(ctx);
    // Catches up with the fraction done, one step at a time and at most 100 in all: from 0, an
    // advance of 0.25 makes 25 steps, and a repeated 0.25 makes none.
    for (; c.pasos < 100 && c.pasos < avance * 100; ++c.pasos) TformBarPro::Avanzar();
    return READSTAT_HANDLER_OK;
}

bool EsSav(const std::string& fichero) {
    // The deleter is not called on a null pointer, so a file that does not open simply answers
    // false.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    char magic[4] = {};
    return f && std::fread(magic, 1, 4, f.get()) == 4 && (std::string(magic, 4) == "$FL2" || std::string(magic, 4) == "$FL3");
}

}  // namespace

bool LeerSav(const std::string& fichero, DatosSav& datos, std::string& motivo) {
    datos = DatosSav{};
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(fichero, ec);
    // With an unknown size the limit is 0, so nothing is reserved and the columns grow as values
    // arrive.
    ContextoSav c{datos, ec ? 0 : static_cast<std::size_t>(bytes), 0, {}};
    std::unique_ptr<readstat_parser_t, void (*)(readstat_parser_t*)> parser(readstat_parser_init(),
                                                                            &readstat_parser_free);
    if (!parser) {
        motivo = readstat_error_message(READSTAT_ERROR_MALLOC);
        return false;
    }
    readstat_set_metadata_handler(parser.get(), AlLeerMetadatos);
    readstat_set_variable_handler(parser.get(), AlLeerVariable);
    readstat_set_value_label_handler(parser.get(), AlLeerEtiqueta);
    readstat_set_value_handler(parser.get(), AlLeerValor);
    readstat_set_fweight_handler(parser.get(), AlLeerPonderacion);
    readstat_set_error_handler(parser.get(), AlFallar);
    readstat_set_progress_handler(parser.get(), AlAvanzar);
    TformBarPro::Iniciar("Abriendo archivo SPSS", 100);
    // Whatever lacks the signature, even a file that cannot be opened, is tried as a portable
    // file, and that parser then supplies the reason.
    const bool sav = EsSav(fichero);
    EntradaReadStat entrada(!sav);
    // Must come before the parse, which reads the file through the handlers set in the parser.
    entrada.Instalar(parser.get());
    const readstat_error_t r = sav ? readstat_parse_sav(parser.get(), fichero.c_str(), &c)
                                   : readstat_parse_por(parser.get(), fichero.c_str(), &c);
    TformBarPro::Terminar();
    if (r != READSTAT_OK) {
        // The error handler's message is preferred to the general text of the error code.
        motivo = c.error.empty() ? readstat_error_message(r) : c.error;
        datos = DatosSav{};
        return false;
    }
    // The record count is taken from the longest column, not from the count the file states.
    std::size_t registros = 0;
    for (const VariableSav& v : datos.variables) registros = std::max(registros, v.esTexto ? v.textos.size() : v.numeros.size());
    // DatosSav::registros is an int, so a larger count is refused before the conversion below.
    if (registros > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        motivo = readstat_error_message(READSTAT_ERROR_ROW_COUNT_MISMATCH);
        datos = DatosSav{};
        return false;
    }
    // Gives the columns one length, so a record number is valid in all of them: beside a column of
    // 10 values, a numeric one of 9 gets a NaN as its tenth.
    for (VariableSav& v : datos.variables) {
        if (v.esTexto) v.textos.resize(registros);
        else v.numeros.resize(registros, std::numeric_limits<double>::quiet_NaN());
    }
    datos.registros = static_cast<int>(registros);
    if (datos.ponderacion >= static_cast<int>(datos.variables.size())) datos.ponderacion = -1;
    return true;
}
