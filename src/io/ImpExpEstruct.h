#pragma once
// The writer of structure text files (.str): one header line per variable
// (NAME=COLUMNS=LETTER), its expression, label, recording block, jumps,
// filters, checks and codes on indented lines. Columns are the variables'
// own (manual columns) or follow each other from 1 by the widest value of
// the selected records. Multiple variables may go as one 0/1 categorical
// variable per code (or per punch position in the calculation-centre mode).
#include <string>
#include <vector>

class TEstudi;

inline constexpr const char* kTituloExportarEstructura = "Exportar estructura";

class TImpExpEstruct {
public:
    explicit TImpExpEstruct(TEstudi& estudio);

    // Asks for the 0/1 form of the multiple variables and writes the file
    // atomically; false when it cannot be written or a multiple variable has
    // grouped codes (the file then stays as written).
    bool ExportarEstructura(const std::string& fichero);
    // The text the file gets, for the 0/1 form or not.
    std::string TextoEstructura(bool binario);
    // Variables of the last text whose codes group values, which no 0/1
    // column can hold.
    const std::vector<std::string>& Agrupadas() const { return agrupadas_; }
    // The column width of each variable in the last text.
    const std::vector<int>& Anchos() const { return anchos_; }

private:
    void CalcularAnchos();
    int AnchoValor(int variable, int registro) const;
    void Variable(int v, int& columna, std::string& t);
    void LineasBinarias(int v, int inicio, std::string& t);
    bool Centro(int v) const;

    TEstudi& estudio_;
    bool binario_ = false;
    bool manual_ = false;
    std::vector<int> anchos_;
    std::vector<std::string> agrupadas_;
};
