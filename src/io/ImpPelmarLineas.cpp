#include "io/ImpPelmarLineas.h"

#include <algorithm>
#include <cstring>

bool TLineasPelmar::Abrir(const std::string& fichero) {
    pos_ = posicionLinea_ = 0;
    if (!fichero_.Read(fichero)) {
        bytes_ = {};
        return false;
    }
    bytes_ = fichero_.Bytes();
    return true;
}

std::string TLineasPelmar::LineaEn(std::size_t posicion) {
    const std::size_t pos = pos_, linea = posicionLinea_;
    pos_ = std::min(posicion, bytes_.size());
    std::string texto;
    LeerLinea(texto);
    pos_ = pos;
    posicionLinea_ = linea;
    return texto;
}

bool TLineasPelmar::LeerLinea(std::string& linea) {
    return corte_ == Corte::Retorno ? LeerHastaRetorno(linea) : LeerHastaRetornoONulo(linea);
}

bool TLineasPelmar::LeerHastaRetorno(std::string& linea) {
    posicionLinea_ = pos_;
    linea.clear();
    const std::size_t fin = std::min(bytes_.find('\r', pos_), bytes_.size());
    const std::string_view trozo = bytes_.substr(pos_, fin - pos_);
    if (std::memchr(trozo.data(), '\0', trozo.size()) == nullptr) {
        linea.assign(trozo);
    } else {
        linea.reserve(trozo.size());
        for (char c : trozo)
            if (c != '\0') linea.push_back(c);
    }
    if (fin == bytes_.size()) {
        pos_ = fin;
        return false;
    }
    pos_ = fin + 1;
    return true;
}

bool TLineasPelmar::LeerHastaRetornoONulo(std::string& linea) {
    linea.clear();
    while (pos_ < bytes_.size()) {
        posicionLinea_ = pos_;
        std::size_t fin = pos_;
        while (fin < bytes_.size() && bytes_[fin] != '\r' && bytes_[fin] != '\0') ++fin;
        linea.assign(bytes_.substr(pos_, fin - pos_));
        pos_ = std::min(fin + 1, bytes_.size());
        if (!linea.empty()) return true;
    }
    posicionLinea_ = pos_;
    return false;
}
