#pragma once
// The lines of a Pelmar file, read from its bytes as they stand (the caller
// decodes each field once cut). In the older layout a carriage return ends a
// line, NUL bytes are skipped and a line feed belongs to the line; the
// companion layout also ends a line at a NUL and skips empty lines. The line
// just read can be pushed back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/ImpPelmarInforme.h"
#include "platform/Files.h"

class TEstudi;

class TLineasPelmar {
public:
    enum class Corte { Retorno, RetornoONulo };

    explicit TLineasPelmar(Corte corte = Corte::Retorno) : corte_(corte) {}

    // False when the file cannot be read.
    bool Abrir(const std::string& fichero);

    // The older layout: true for a line ended by a carriage return; false at
    // the end of the file, with the bytes of an unterminated last line left in
    // linea. The companion layout: the next line that is not empty, true also
    // for a last one without an end; false when none is left.
    bool LeerLinea(std::string& linea);
    // The same, the line's bytes seen where they stand, or in the reader's
    // own room when NUL bytes had to go: valid until the next read.
    bool LeerLinea(std::string_view& linea);
    // The last line read is seen in the reader's room.
    bool UltimaSinNulos() const { return ultimaSinNulos_; }
    // The next LeerLinea returns the last line again.
    void RetrocederLinea() { pos_ = posicionLinea_; }
    // The line that begins at that byte, as LeerLinea reads it; where the
    // reading stands does not change (a line seen in the reader's room is
    // read over).
    std::string LineaEn(std::size_t posicion);

    // Where the last line read began, and how far the reading has come, in bytes.
    std::size_t PosicionLinea() const { return posicionLinea_; }
    std::size_t Posicion() const { return pos_; }
    std::size_t Tamano() const { return bytes_.size(); }

private:
    bool LeerHastaRetorno(std::string_view& linea);
    bool LeerHastaRetornoONulo(std::string_view& linea);

    Corte corte_;
    files::WholeFile fichero_;
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t posicionLinea_ = 0;
    std::string sinNulos_;
    bool ultimaSinNulos_ = false;
    // The last line read, for reading it again after a push-back.
    struct Leida {
        std::string_view linea;
        std::size_t siguiente;
        bool hay;
    };
    Leida ultima_{};
    bool repetible_ = false;
};

// The records of a data file, in file order: a line beginning with "A"
// starts a record, other lines are appended to it (so the lines before the
// first "A" line form a record of their own), empty lines add nothing. The
// report gets "Importando datos..." and then the count of records read,
// rewritten now and then and once at the end. False, "No se puede abrir el
// fichero ..." in the report, when the file cannot be read.
bool LeerRegistrosPelmar(const std::string& fichero, TLineasPelmar::Corte corte, TInformePelmar& informe,
                         const std::function<void(std::string_view)>& decodificar);

// A field's values of a run of records, by kind, and the texts the single
// writer stores, by their place in the run.
struct ValoresPelmar {
    std::vector<std::int32_t> codigos{};
    std::vector<double> numeros{};
    std::vector<std::string> textos{};
    std::vector<std::pair<int, std::string>> sueltos{};

    // Writes the values to the variable from record desde on and clears them.
    void Volcar(TEstudi& estudio, int variable, int desde);
};
