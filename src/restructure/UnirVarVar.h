#pragma once
// "Unir varias variables" without its window: a grid with one join per
// column (row 0 the kind, row 1 the new destination, rows 2 and below the
// sources), its used area, the adding and clearing of blocks, the settings
// text of tab-ended cells, the checks in their order and the joins from left
// to right.
#include <optional>
#include <string>
#include <vector>

#include "restructure/UnirVariables.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloUnirVarVar = "Unir varias variables";
inline constexpr const char* kCabeceraUnirVarVar = "Unir varias variables";
inline constexpr int kColumnasUnirVarVar = 7;
inline constexpr int kFilasUnirVarVar = 8;
inline constexpr int kFilaTipo = 0;
inline constexpr int kFilaDestino = 1;
inline constexpr int kPrimeraFuente = 2;

const TDescriptorDialogo& DescriptorUnirVarVar();

// Every variable but synonyms, in study order.
std::vector<int> CandidatasUnirVarVar();
// The kinds' labels in the grid and its pick list, in kind order.
const std::vector<std::string>& EtiquetasTipoUnirVarVar();
// The common beginning of the names, compared without regard to case and
// spelled as in the first; with one name, that name.
std::string PrefijoComun(const std::vector<std::string>& nombres);

class TUnirVarVar : public TDialogoMarco {
public:
    TUnirVarVar();

    int Columnas() const { return static_cast<int>(celdas_.size()); }
    int Filas() const { return celdas_.empty() ? 0 : static_cast<int>(celdas_[0].size()); }
    const std::string& Celda(int columna, int fila) const;
    // Ignored outside the grid; the used area follows.
    void FijarCelda(int columna, int fila, const std::string& texto);
    bool Usada(int columna) const { return usadas_[static_cast<std::size_t>(columna)]; }
    // The last used column C and the last used row R.
    int UltimaColumna() const { return ultimaColumna_; }
    int UltimaFila() const { return ultimaFila_; }

    // Empties the grid to 7 by 8.
    void Vaciar();
    // The variables (study indices, in the order chosen) into the column from
    // the row down, expressions and virtual ones left out, with a proposed
    // destination when it has none. False, with nothing added, unless the row
    // is a source row and some variable remains; "Tipo incorrecto" when a
    // used block has no kind.
    bool AnadirBloque(int columna, int fila, const std::vector<int>& variables);
    // Clears the source cells of the rectangle that lie in the used area.
    void Limpiar(int columna1, int fila1, int columna2, int fila2);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    void Dimensionar(int columnas, int filas);
    void RecalcularArea();
    std::vector<std::string> FuentesColumna(int columna) const;

    std::vector<std::vector<std::string>> celdas_;  // [column][row]
    std::vector<bool> usadas_;
    int ultimaColumna_ = 0;
    int ultimaFila_ = 0;
};
