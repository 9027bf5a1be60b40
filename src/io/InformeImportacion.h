#pragma once
// What an import could not carry as the file had it, said once at its end:
// one line per item, long lists cut to their first entries and their count.
// Nothing is shown when there is nothing to say.
#include <string>
#include <vector>

class InformeImportacion {
public:
    void Anadir(const std::string& linea) { lineas_.push_back(linea); }
    // The heading with the number of entries, then the first of them, one a line.
    void AnadirLista(const std::string& encabezado, const std::vector<std::string>& entradas);
    bool Vacio() const { return lineas_.empty(); }
    std::string Texto() const;
    // The closing message, when there is anything to say.
    void Mostrar(const std::string& titulo) const;

private:
    std::vector<std::string> lineas_;
};
