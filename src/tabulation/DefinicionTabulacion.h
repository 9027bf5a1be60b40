#pragma once
// What the tabulation dialog defines: its kind, the column, row and cell
// entries, the table's header and footer texts and the row order, with the
// definition text "Tabulación nueva" that saves, reopens, merges and replays
// it. The dialog only shows and edits this object; reading a text reports
// what it skips (a variable or base the study lacks, a statistic code no
// entry takes) and keeps the rest.
#include <string>
#include <vector>

#include "model/Lists.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/TabulacionEstCeldas.h"
#include "tabulation/TextosTablaDialogo.h"


inline constexpr const char* kCabeceraTabulacion = "Tabulación nueva";

// The kinds of the dialog.
enum TipoDialogoTabula : int {
    kTabulaMarginalFrecuencias = 0,
    kTabulaMarginalEstadisticos = 1,
    kTabulaFrecuencias = 2,
    kTabulaEstadisticos = 3,
    kTabulaEstadisticosCeldas = 4,
};

// A cell entry: a variable and its statistic codes (never 12).
struct TEntradaCeldaTabula {
    std::int32_t Variable = -1;
    TIntegerList Estadisticos;
};

// The dialog's caption of a kind ("Tabulación básica" for kind 2).
std::string TituloDialogoTabula(int tipo);
// The kind of a kind word of a definition text: the fixed Spanish words,
// then the older "Tab. ..." names; 5 when the text names no kind.
int TipoTabulacionDeTexto(const std::string& texto);

// The caption of a column (columna) or row entry (RotuloEntradaTabula), the
// page break shown only when conSalto.
std::string TextoEntradaTabula(const TItemTabula& item, bool columna, bool conSalto);
std::string TextoEntradaCelda(const TEntradaCeldaTabula& entrada);

// Whether the variable takes statistics: types 3 and 13, 6 and 7 with
// ordinales, 1 with class marks. Otherwise the message naming texto (for a
// category without marks under titulo, else under tituloOtro) and false.
bool AdmiteEstadisticos(int variable, const std::string& texto, bool ordinales, const std::string& titulo,
                        const std::string& tituloOtro);

class TDefinicionTabulacion : public TTextosTablaDialogo, public TextoDefinicion<TDefinicionTabulacion> {
public:
    explicit TDefinicionTabulacion(int tipo) : Tipo(tipo) {}

    int Tipo;
    // "Variable-base" (else "Base-variable").
    bool OrdenVariableBase = true;
    // Kind 4: "Clásica" computes a table of statistics in cells, "Nueva" a
    // statistics table whose columns are the cell variables.
    bool CeldasClasica = true;
    TListaTabula Columnas;
    TListaTabula Filas;
    std::vector<TEntradaCeldaTabula> Celdas;
    // Whether each side's statistics may be chosen: statistics on one side
    // keep the other two sides without.
    bool EstColActivo = true;
    bool EstFilActivo = true;
    bool EstCelActivo = true;
    // False while several texts are merged.
    bool ReinicioPermitido = true;

    std::string Titulo() const { return TituloDialogoTabula(Tipo); }
    // The three lists into the repeat memory of the table dialogs.
    void Recordar() const;
    // Empties the three lists and allows statistics everywhere (when reset is allowed).
    void Restablecer();
    // Rewrites the captions of the column and row entries, page breaks shown.
    void ActualizarTextos();

    // Clears the lists once and adds every file's entries; a file that stops
    // leaves the others read. False when any file stopped.
    bool LeerDefiniciones(const std::vector<std::string>& ficheros);

private:
    friend class TextoDefinicion<TDefinicionTabulacion>;
    EscritorParametros Escritor() const;
    bool Leer(LectorParametros& lector, const std::string& fichero);
};
