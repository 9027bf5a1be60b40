#pragma once
// Pelmar files for the tests, built from readable recipes: lines ended by a
// carriage return, name lines with the name in columns 1 to 19, the column
// text from column 20 and the label from column 26, code lines with the
// label in columns 2 to 21 and the definition from column 22.
#include <algorithm>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "io/ImpPelmar.h"

namespace pelmar_prueba {

inline std::string Ancho(std::string texto, std::size_t n) {
    texto.resize(std::max(texto.size(), n), ' ');
    return texto;
}

// A variable line: name, column text, label.
inline std::string Var(const std::string& nombre, const std::string& columna, const std::string& etiqueta) {
    return Ancho(nombre, 19) + Ancho(columna, 6) + etiqueta;
}

// A line whose text from column 20 is given as it stands.
inline std::string Desde20(const std::string& nombre, const std::string& resto) { return Ancho(nombre, 19) + resto; }

inline std::string Cod(const std::string& etiqueta, const std::string& definicion) {
    return " " + Ancho(etiqueta, 20) + definicion;
}

// The lines, each ended by a carriage return.
inline std::string Fichero(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r";
    return bytes;
}

}  // namespace pelmar_prueba

// A fresh study, the importer over it and its report as lines.
class PelmarTest : public IoTest {
protected:
    PelmarTest() : anterior_(InstalarCompiladorCondiciones({})) { InstalarCompiladorCompartido(); }
    ~PelmarTest() override { InstalarCompiladorCondiciones(anterior_); }

    // Reads the variables file into the current study.
    bool Leer(const std::vector<std::string>& lineas, std::uint8_t modo = TImpPelmar::kModoPlano) {
        imp_.Modo = modo;
        return imp_.LeerVariables(Escribir("abcVAR.BAR", pelmar_prueba::Fichero(lineas)));
    }
    int Indice(const std::string& nombre) const { return EstudioActual().IndiceVariable(nombre); }
    std::vector<std::string> Staged(int v) const {
        std::vector<std::string> c;
        for (int i = 0; i < imp_.NumCodigos(v); ++i) c.push_back(imp_.EtiquetaCodigo(v, i) + "=" + imp_.DefinicionCodigo(v, i));
        return c;
    }
    bool Informado(const std::string& linea) const {
        return std::find(informe_.Lineas().begin(), informe_.Lineas().end(), linea) != informe_.Lineas().end();
    }

    FuncionCompilarCondicion anterior_;
    TInformePelmarLineas informe_;
    TImpPelmar imp_{informe_};
};
