#pragma once
// "Gestión de códigos" without its window: the codes of one variable, or of
// several of one type that are to get the same codes, edited on a working
// copy shown as a grid (label, definition and, for categorical variables,
// the numeric value "Peso"), with the commands that sort, repeat, recase and
// treat the labels and the special paste. Grid row f (1 to n) is code f - 1;
// the blank last row is the new code being typed. Aceptar writes the copy to
// every listed variable; nothing reaches them before. Works on the current study.
#include <string>
#include <vector>

#include "model/TextoRejilla.h"
#include "variables/CodigosEditados.h"

class TVariable;

// The options of "Tratamiento de códigos", one of them ticked.
struct TTratamientoCodigos {
    enum class Opcion { Ninguna, Eliminar, Conservar, Sustituir };
    Opcion opcion = Opcion::Ninguna;
    std::string texto1;  // "Cadena :", "Desde:", or the text to replace
    std::string texto2;  // "hasta:" or the replacement
};

class TGesCod {
public:
    static constexpr const char* kTitulo = "Gestión de códigos";
    static constexpr int kContextoAyuda = 1000;
    static constexpr int kLimiteEtiqueta = 255;
    static constexpr int kLimiteDefinicion = 1024;
    static constexpr int kColEtiqueta = 1;
    static constexpr int kColDefinicion = 2;
    static constexpr int kColValor = 3;

    // The variables' indices; the first is the reference, whose codes are loaded.
    explicit TGesCod(std::vector<int> lista);

    const std::vector<int>& Lista() const { return lista_; }
    TVariable* Referencia() const;
    bool Valida() const { return Referencia() != nullptr; }
    bool Categorica() const { return copia_.Categorica(); }
    bool Virtual() const { return copia_.TipoDato() == 14; }
    TCodigosEditados& Copia() { return copia_; }
    const TCodigosEditados& Copia() const { return copia_; }
    int NumCodigos() const { return static_cast<int>(copia_.Codigos.size()); }

    // ---- the grid
    int Columnas() const { return Categorica() ? 4 : 3; }
    int Filas() const { return NumCodigos() + 2; }
    int UltimaFila() const { return Filas() - 1; }
    std::string Celda(int columna, int fila) const;
    CeldasRejilla Celdas() const;
    int Limite(int columna) const { return columna == kColEtiqueta ? kLimiteEtiqueta : kLimiteDefinicion; }
    // The editor's text: the cell's, or on the empty definition of the new
    // code of a categorical or multiple variable the next number after the
    // largest bound of the other definitions.
    std::string TextoEditor(int columna, int fila) const;
    // Stores a cell. When the new code's row then holds a label and a
    // definition, every row is checked and, when they pass, the code joins
    // the copy (its label with "<BR>") and a new blank row follows. False
    // when the check failed; UltimoFallo tells the cell at fault.
    bool Guardar(int columna, int fila, const std::string& texto);
    struct Fallo {
        int columna = 0;
        int fila = 0;
    };
    const Fallo& UltimoFallo() const { return fallo_; }
    // Each row: label without definition, definition without label or not
    // suiting the type, a value that is not a number. The first failure is
    // reported and kept.
    bool ValidarCodigos();

    // ---- row commands; a selection reaching the blank row stops above it
    std::string Copiar(int arriba, int abajo) const;
    // Lines of tab-separated label, definition and value: over a block of
    // several rows they replace it; at one row they go before it.
    void Pegar(const std::string& texto, int arriba, int abajo);
    // The same, a label spread over several rows (the following rows whose
    // label is empty or a blank) becoming one label with "<BR>" per row.
    void PegarEspecial(const std::string& texto, int arriba, int abajo);
    // Asks, then removes the rows' codes.
    bool Eliminar(int arriba, int abajo);
    // A row dragged by its number to another place.
    void MoverFila(int desde, int hasta);

    // ---- the commands of the bottom bar
    // 0 by label (then definition, then value, ignoring case), 1 by the
    // smallest whole number of the definition; codes without one go last, and
    // rows without a label after all others.
    void Ordenar(int criterio);
    // The variables whose codes can be repeated here: with codes, of the same
    // type or a fitting one (categorical and multiple; numeric metric, ordinal
    // and expression), other than excluida.
    static std::vector<int> VariablesRepetibles(int tipoDato, int excluida);
    // Appends the codes of the variable, labels with "<BR>".
    void RepetirCodigos(int variable);
    // The labels in upper case, or capitalised on the next press (one switch
    // for the whole run).
    void CambiarMayusculas();
    static bool MayusculasPendientes();
    void TratarEtiquetas(const TTratamientoCodigos& tratamiento);

    // ---- closing
    bool Cambiado() const { return !(copia_ == inicial_) || !(nueva_ == TCodigoEditado()); }
    // ValidarCodigos, then the copy written to every listed variable.
    bool Aceptar();
    // True when the dialog may close: nothing changed, or the user agreed.
    bool Cancelar();

private:
    TCodigoEditado& Fila(int fila);
    const TCodigoEditado* FilaLeida(int fila) const;
    bool FilaCompletaNueva() const;
    void InsertarLineas(const std::vector<std::string>& lineas, int arriba, int abajo, bool especial);

    std::vector<int> lista_;
    TCodigosEditados copia_;
    TCodigosEditados inicial_;
    TCodigoEditado nueva_;
    Fallo fallo_;
};

// The smallest whole number written in a definition: the pieces between "_"
// and the list separator that read as whole numbers; none is -1.
int MenorValorCodigo(const std::string& definicion);
// The label as treated by the option.
std::string TratarEtiqueta(const std::string& etiqueta, const TTratamientoCodigos& tratamiento);
