#pragma once
// How a table grid measures its texts: the window measures with its font's
// metrics, the tests with a fixed width per character. Widths are cached by
// text, so a text repeated over a large table is measured once.
#include <string>
#include <string_view>
#include <unordered_map>

class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    // The width in pixels of one line of text (without style prefix).
    virtual int Ancho(std::string_view linea) const = 0;
    // The height in pixels of one line.
    virtual int AltoLinea() const = 0;
};

// A fixed width per character (Windows-1252 characters).
class MedidorFijo : public MedidorTexto {
public:
    explicit MedidorFijo(int anchoCaracter = 7, int altoLinea = 16) : ancho_(anchoCaracter), alto_(altoLinea) {}
    int Ancho(std::string_view linea) const override;
    int AltoLinea() const override { return alto_; }

private:
    int ancho_;
    int alto_;
};

// The widths of texts already measured.
class CacheAnchos {
public:
    explicit CacheAnchos(const MedidorTexto& medidor) : medidor_(medidor) {}
    int Ancho(const std::string& linea);

private:
    const MedidorTexto& medidor_;
    std::unordered_map<std::string, int> anchos_;
};
