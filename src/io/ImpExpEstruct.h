#pragma once
// The writer of structure text files (.str): one header line per variable
// (NAME=COLUMNS=LETTER), its expression, label, recording block, jumps,
// filters, checks and codes on indented lines. Columns are the variables'
// own (manual columns) or follow each other from 1 by the widest value of
// the selected records. Multiple variables may go as one 0/1 categorical
// variable per code (or per punch position in the calculation-centre mode).
// The data go with it as one fixed-column line per selected record, in
// Windows-1252 so that every character takes one column.
#include <string>
#include <vector>

class TEstudi;

inline constexpr const char* kTituloExportarEstructura = "Exportar estructura";

class TImpExpEstruct {
public:
    explicit TImpExpEstruct(TEstudi& estudio);

    // Asks for the 0/1 form of the multiple variables and writes the file
    // atomically; false when it cannot be written or a multiple variable has
    // grouped codes (the file then stays as written). Then offers the data
    // file of the same name with the extension ".txt".
    bool ExportarEstructura(const std::string& fichero);
    // The selected records in the columns of the last text, one line each;
    // false when the file cannot be written (the old one then stays).
    bool ExportarDatos(const std::string& fichero);
    // Variable v's value of the record as the data file holds it: its width's
    // bytes (the columns' in manual columns).
    std::string CampoDatos(int v, int registro, std::size_t* perdidos = nullptr) const;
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
    // The value's text before it is fitted to the width.
    std::string TextoDatos(int v, int registro, int ancho) const;
    int AnchoDatos(int v) const;
    int UltimaColumna() const;
    std::string LineaDatos(int registro, std::vector<bool>& perdidas) const;

    TEstudi& estudio_;
    bool binario_ = false;
    bool manual_ = false;
    std::vector<int> anchos_;
    std::vector<std::string> agrupadas_;
};
