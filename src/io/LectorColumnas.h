#pragma once
// What the readers of fixed-column data files share: the lines of the file,
// each field cut on the raw bytes and only then decoded (as UTF-8 when the
// whole file is UTF-8, else as Windows-1252), a block of records held per
// variable and written through the study's bulk setters (numbers read once),
// the progress counter of records read and the question on a bad value.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/ColumnaNumerica.h"
#include "platform/Files.h"

class TEstudi;

inline constexpr const char* kTituloImportacionDatos = "Importación de datos";

class TFicheroColumnas {
public:
    // False when the file cannot be read.
    bool Abrir(const std::string& nombre);
    // The next line without its line end (LF, a CR before it dropped); false at the end.
    bool Siguiente(std::string_view& linea);
    // Columns primera..ultima (1-based) of the line, fewer when it is shorter,
    // trimmed of blanks and decoded; "." counts as empty.
    std::string Campo(std::string_view linea, int primera, int ultima) const;
    // The same bytes as they stand.
    static std::string_view CampoBruto(std::string_view linea, int primera, int ultima);

private:
    files::WholeFile fichero_;
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool utf8_ = true;
};

// One block of records of the listed variables, held until Volcar appends
// the records to the study and writes every column in one step each.
class TBloqueColumnas {
public:
    static constexpr int kRegistros = 4096;

    TBloqueColumnas(TEstudi& estudio, std::vector<int> variables);
    // The value of record `registro` (from 0 within the block, in increasing
    // order) for the k-th listed variable; a record left out stays empty.
    void Poner(std::size_t k, int registro, std::string_view valor);
    // Appends `registros` records and writes their values; false, with
    // nothing added, when the study refuses the records.
    bool Volcar(int registros);

private:
    struct Columna {
        int variable;
        bool numerica;
        ColumnaNumerica numeros;
        std::vector<std::string> textos;
    };
    void Vaciar();

    TEstudi& estudio_;
    std::vector<Columna> columnas_;
};

// The study's value check of the fields of one variable (the marks and the
// empty text always pass), with plain whole numbers of categorical
// variables, plain numbers of numeric ones and texts taken at once.
class ComprobadorValor {
public:
    ComprobadorValor(const TEstudi& estudio, int variable);
    bool Valido(const std::string& valor) const;

private:
    const TEstudi* estudio_;
    int variable_;
    int tipo_;
    int longitud_;
};

// The counter of records read under the progress display "Importando registros".
class ProgresoRegistros {
public:
    ProgresoRegistros();
    ~ProgresoRegistros();
    ProgresoRegistros(const ProgresoRegistros&) = delete;
    ProgresoRegistros& operator=(const ProgresoRegistros&) = delete;
    // Record n (from 1) was read: every tenth one is shown.
    void Registro(int n);
};

// Asks whether to go on past a bad value of the variable at a line (from 1)
// and its first column; true for Yes.
bool SeguirTrasDatoIncorrecto(int linea, const std::string& variable, int columna);
