#pragma once
// The analyser of structure-definition texts ("'VER 4.0'"): one pass over the
// text, stopping at the first error, which it keeps with its number, the span
// of the symbol where it was met (0-based character positions: the first
// character and the one after the last) and the line ends passed before it.
// The definition is always built in a private work study; a create run that
// ends well moves it into the target study, which the caller emptied. Positions count characters
// (code points), not bytes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TEstudi;

// The message of an error number of the analyser (Spanish); empty for a
// number that has none.
std::string MensajeErrorAnaStr(int numero);

class TAnaStr {
public:
    static constexpr int kComprobar = 0;
    static constexpr int kCrear = 1;

    // The target may be null (a check without a study to fill).
    explicit TAnaStr(TEstudi* destino);
    ~TAnaStr();
    TAnaStr(const TAnaStr&) = delete;
    TAnaStr& operator=(const TAnaStr&) = delete;

    // Analyses the text; totalProgreso is the progress display's total (the
    // caller's line count).
    void AnalizarTexto(const std::string& texto, int modo, int totalProgreso);
    // The same on a file's text; a file that cannot be read is reported
    // ("Error al cargar fichero") and nothing is analysed (false).
    bool AnalizarFichero(const std::string& nombre, int modo);

    bool HayError() const { return hayError_; }
    int NumError() const { return numError_; }
    int InicioError() const { return inicioError_; }
    int FinError() const { return finError_; }
    int LineaError() const { return lineaError_; }
    // Some variable of the last run takes data from a column.
    bool HayColumnas() const;
    // (first, last) data column of each variable of the work study, by index;
    // (0, 0) for one that takes none. The last declaration of a name wins.
    const std::vector<std::pair<int, int>>& Columnas() const { return columnas_; }

    // Appends the records of a fixed-column data file to the target study,
    // cut by the columns of the last run; false when it stopped early (the
    // records read so far stay).
    bool CargarDatos(const std::string& fichero);

    const TEstudi& EstudioTrabajo() const { return *trabajo_; }
    TEstudi* Destino() const { return destino_; }

private:
    friend class TAnalizadorStr;

    TEstudi* destino_;
    std::unique_ptr<TEstudi> trabajo_;
    std::vector<std::pair<int, int>> columnas_;
    bool hayError_ = false;
    int numError_ = 0;
    int inicioError_ = 0;
    int finError_ = 0;
    int lineaError_ = 0;
};
