#pragma once
// "Crear subfichero (copiar variables y registros)" without its window: the
// fixed variables, the block matrix, the insertion choice and grouping factor,
// the destination; the settings text "Copiar variables y/o registros", the
// checks in their order and the copy into a new or an existing study file:
// the template study of the matrix rows, the target's variables (or the check
// of an existing target's layout), the records and the save.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "restructure/MatrizBloques.h"
#include "transform/MarcoDialogo.h"

class TEstudi;
class TVariable;

inline constexpr const char* kTituloCopRegVar = "Crear subfichero (copiar variables y registros)";
inline constexpr const char* kCabeceraCopRegVar = "Copiar variables y/o registros";
inline constexpr const char* kAccionCopRegVar = "Crear subfichero de variables/registros";
inline constexpr const char* kRepeticionCopRegVar = "~macroCopRegVar.txt";
inline constexpr int kAyudaSubfichero = 15;

const TDescriptorDialogo& DescriptorCopRegVar();

// The type a matrix row's variables get from their source: formula variables
// as the values they give, a synonym as its target's.
int TipoDeFila(const TVariable& fuente);

// The variables the lists offer: every variable but synonyms, in study order.
std::vector<int> CandidatasSubfichero();
// The variables preselected at reset: those whose upper-cased name holds "PONDER".
std::vector<int> PreseleccionSubfichero();

class TCopRegVar : public TDialogoMarco {
public:
    TCopRegVar() : TDialogoMarco(DescriptorCopRegVar()) {}

    std::vector<std::string> Fijas{};
    TMatrizBloques Matriz{};
    bool Horizontal = false;
    int Factor = 0;  // 0: no grouping factor
    std::string Destino{};

    // "Restablecer": no fixed variables, vertical, no destination, an empty matrix.
    virtual void Restablecer();
    // The right arrow: the chosen variables (in choosing order), then the
    // variables their formulas name; names already there are skipped.
    void AnadirFijas(const std::vector<int>& elegidas);
    void QuitarFijas(const std::vector<std::string>& nombres);
    // The add-block button at the matrix cursor: expression and virtual
    // variables left out; false, with the message, when the grouping factor
    // does not divide their number.
    bool AnadirBloque(const std::vector<int>& elegidas);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The steps of the copy, in the order the accept runs them.
    virtual bool CrearPlantilla();
    // The source variable of a matrix row: its first cell naming a variable; -1 none.
    int VariableFuenteDeFila(int fila) const;
    bool GenerarDestino();
    bool ComprobarFormato();
    bool CopiarRegistros();
    // The target being filled (during an accept, or after the steps above).
    TEstudi* Objetivo() const { return destino_.get(); }
    // What the copy did with formula variables, one line each.
    const std::vector<std::string>& Resumen() const { return resumen_; }

protected:
    // A sub-file dialog of its own descriptor built on this copy.
    explicit TCopRegVar(const TDescriptorDialogo& descriptor) : TDialogoMarco(descriptor) {}

    bool Trabajar() override;
    // The variables of a new target: the fixed ones, then the matrix's.
    virtual bool CrearVariablesNuevas();
    // The fixed variables of a new target, with what their formulas became.
    bool CrearFijasNuevas();
    // The chosen variables appended to the list (in choosing order), then the
    // variables their formulas name; names already there are skipped.
    static void AnadirConEntradas(std::vector<std::string>& lista, const std::vector<int>& elegidas);
    // What the target gets after its records and before its save.
    virtual bool Completar() { return true; }
    // Whether each block takes only the records its column's filter holds.
    virtual bool FiltraBloques() const { return true; }
    // The text from the "Archivo" line to the filters' line.
    void EscribirCuerpo(EscritorParametros& e) const;
    bool ModoMatriz() const { return Matriz.HayMatriz(); }
    int NumPlantilla() const { return static_cast<int>(filasPlantilla_.size()); }

    std::unique_ptr<TEstudi> plantilla_;
    std::unique_ptr<TEstudi> destino_;
    std::vector<int> filasPlantilla_{};  // the grid row of each template variable
    std::vector<std::string> resumen_{};

private:
    bool ComprobarFijas(int& paso);
    bool ComprobarPlantilla(int& paso);
    bool LeerFijas(const std::string& linea);
    void DisponerMatriz(const std::vector<std::vector<std::string>>& filas, const std::vector<std::string>& filtros);
};
