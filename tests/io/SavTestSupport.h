/*
 * Writes SPSS files through ReadStat so that import tests can state their input as plain data. A
 * test fills a list of VariableReceta and rows of Celda, and EscribirSav declares the variables
 * first and then inserts the rows, since the metadata must be complete before writing begins.
 * Cells are matched to variables by position, and the variable's texto flag decides which member
 * of the cell is used. SegundosSPSS gives the number to put in a cell that holds a date.
 */
#pragma once
// SPSS data files for the tests, written by ReadStat (the library R's haven
// writes them with) from a readable recipe: variables with their format,
// level, label, value labels and missing values, the weight, and the rows.
#include <readstat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The defaults describe a numeric nominal variable with format F8.0, so a test names only what
// differs, as in {.nombre = "X"}. The texto flag chooses the ReadStat type, and ancho is passed on
// only when it is set.
struct VariableReceta {
    std::string nombre{};
    bool texto = false;
    std::string formato = "F8.0";
    readstat_measure_t medida = READSTAT_MEASURE_NOMINAL;
    std::string etiqueta{};
    std::vector<std::pair<double, std::string>> etiquetas{};  // numeric value labels
    std::vector<std::pair<std::string, std::string>> etiquetasTexto{};
    int ancho = 8;  // of a string
    std::vector<std::pair<double, double>> ausentes{};  // user-missing ranges; a value as lo == hi
    std::vector<std::string> ausentesTexto{};
    bool pondera = false;  // the file's weight variable
};

// A cell: a number (NaN for system-missing) or a text.
struct Celda {
    // A cell built from text keeps NaN here, so if it falls under a numeric variable it is written
    // as system-missing.
    double numero = NAN;
    std::string texto;
    Celda() = default;
    Celda(double n) : numero(n) {}  // NOLINT: cells are written as literals
    Celda(const char* t) : texto(t) {}  // NOLINT
};

enum class FormatoReceta { Sav, Zsav, Por };

// ReadStat's output callback. ctx is the FILE* given to the begin-writing call, and the returned
// count lets ReadStat notice a short write.
inline ssize_t EscribirBytesReceta(const void* datos, size_t n, void* ctx) {
    return static_cast<ssize_t>(std::fwrite(datos, 1, n, static_cast<std::FILE*>(ctx)));
}

inline bool EscribirSav(const std::string& ruta, const std::vector<VariableReceta>& variables,
                        const std::vector<std::vector<Celda>>& filas, FormatoReceta formato = FormatoReceta::Sav) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    readstat_writer_t* w = readstat_writer_init();
    readstat_set_data_writer(w, EscribirBytesReceta);
    // Zsav differs from Sav only in this setting, since both go through readstat_begin_writing_sav
    // below. It has to be chosen before writing begins.
    if (formato == FormatoReceta::Zsav) readstat_writer_set_compression(w, READSTAT_COMPRESS_BINARY);
    std::vector<readstat_variable_t*> vars;
    int conjunto = 0;
    for (const VariableReceta& v : variables) {
        readstat_variable_t* rv = readstat_add_variable(w, v.nombre.c_str(),
                                                        v.texto ? READSTAT_TYPE_STRING : READSTAT_TYPE_DOUBLE,
                                                        v.texto ? static_cast<size_t>(v.ancho) : 0);
        if (!v.formato.empty()) readstat_variable_set_format(rv, v.formato.c_str());
        readstat_variable_set_measure(rv, v.medida);
        if (!v.etiqueta.empty()) readstat_variable_set_label(rv, v.etiqueta.c_str());
        if (!v.etiquetas.empty() || !v.etiquetasTexto.empty()) {
            // The counter gives each labelled variable a set of its own (labels0, labels1, ...),
            // even when two variables have the same labels.
            const std::string nombre = "labels" + std::to_string(conjunto++);
            readstat_label_set_t* ls =
                readstat_add_label_set(w, v.texto ? READSTAT_TYPE_STRING : READSTAT_TYPE_DOUBLE, nombre.c_str());
            for (const auto& [valor, etiqueta] : v.etiquetas) readstat_label_double_value(ls, valor, etiqueta.c_str());
            for (const auto& [valor, etiqueta] : v.etiquetasTexto)
                readstat_label_string_value(ls, valor.c_str(), etiqueta.c_str());
            readstat_variable_set_label_set(rv, ls);
        }
        for (const auto& [bajo, alto] : v.ausentes) {
            // The pair (9, 9) becomes the single missing value 9, while (97, 99) becomes a range.
            if (bajo == alto) readstat_variable_add_missing_double_value(rv, bajo);
            else readstat_variable_add_missing_double_range(rv, bajo, alto);
        }
        for (const std::string& t : v.ausentesTexto) readstat_variable_add_missing_string_value(rv, t.c_str());
        if (v.pondera) readstat_writer_set_fweight_variable(w, rv);
        vars.push_back(rv);
    }
    const long n = static_cast<long>(filas.size());
    readstat_error_t r = formato == FormatoReceta::Por ? readstat_begin_writing_por(w, f, n)
                                                       : readstat_begin_writing_sav(w, f, n);
    for (const auto& fila : filas) {
        // The first error, from the start of writing or from a row, stops the loop, and the
        // closing step is skipped too.
        if (r != READSTAT_OK) break;
        readstat_begin_row(w);
        // Bounded by both sizes: extra cells in a row are ignored, and a short row is not read
        // past its end.
        for (std::size_t k = 0; k < vars.size() && k < fila.size(); ++k) {
            if (variables[k].texto) readstat_insert_string_value(w, vars[k], fila[k].texto.c_str());
            else if (std::isnan(fila[k].numero)) readstat_insert_missing_value(w, vars[k]);
            else readstat_insert_double_value(w, vars[k], fila[k].numero);
        }
        r = readstat_end_row(w);
    }
    if (r == READSTAT_OK) r = readstat_end_writing(w);
    readstat_writer_free(w);
    // The file is closed first in the condition so that it is closed even when ReadStat has
    // failed. A failure on close, when buffered bytes reach the disk, also counts.
    return std::fclose(f) == 0 && r == READSTAT_OK;
}

// Seconds since 14 October 1582 of a civil date at midnight.
inline double SegundosSPSS(int anyo, int mes, int dia) {
    // Counts days with years that start in March, so the leap day falls at the end of the year and
    // month lengths follow one formula. January and February therefore belong to the year before.
    // Only the difference of two counts is used: 1 January 1970 gives 719468 and 14 October 1582
    // gives 578040, that is 141428 days or 12219379200 seconds.
    const auto civil = [](long y, long m, long d) {
        y -= m <= 2;
        const long era = (y >= 0 ? y : y - 399) / 400;
        const long yoe = y - era * 400;
        const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
    };
    return static_cast<double>(civil(anyo, mes, dia) - civil(1582, 10, 14)) * 86400.0;
}
