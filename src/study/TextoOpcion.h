#pragma once
// A text of the study options that takes a new serial number whenever it
// changes: whoever copied the text at one serial knows the copy is current
// while the option still shows that serial. A copy of the option carries the
// serial with the text.
#include <cstdint>
#include <string>
#include <string_view>

class TTextoOpcion {
public:
    explicit TTextoOpcion(std::string texto = {});
    TTextoOpcion(const TTextoOpcion&) = default;
    TTextoOpcion& operator=(const TTextoOpcion&) = default;
    TTextoOpcion& operator=(std::string texto);

    const std::string& Texto() const { return texto_; }
    operator const std::string&() const { return texto_; }
    std::uint64_t Serie() const { return serie_; }

    friend bool operator==(const TTextoOpcion& a, std::string_view b) { return a.texto_ == b; }
    friend bool operator==(const TTextoOpcion& a, const TTextoOpcion& b) { return a.texto_ == b.texto_; }

private:
    std::string texto_;
    std::uint64_t serie_;
};
