/*
 * Cuts a file held whole in memory into lines, by one of two rules chosen at construction. Lines
 * are views of those bytes, or of sinNulos_ when NUL bytes had to be removed. The last result is
 * remembered, so a line pushed back is returned without searching again.
 */
#include "io/ImpPelmarLineas.h"

#include <algorithm>
#include <cstring>

bool TLineasPelmar::Abrir(const std::string& fichero) {
    pos_ = posicionLinea_ = 0;
    // The remembered line is a view of the previous file's bytes and must not be returned for the
    // new one.
    repetible_ = false;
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
    // ultima_ now describes the line read here, not the one at the restored position.
    repetible_ = false;
    return texto;
}

bool TLineasPelmar::LeerLinea(std::string& linea) {
    std::string_view vista;
    const bool hay = LeerLinea(vista);
    linea.assign(vista);
    return hay;
}

bool TLineasPelmar::LeerLinea(std::string_view& linea) {
    // A line pushed back is not looked for again.
    if (repetible_ && pos_ == posicionLinea_) {
        linea = ultima_.linea;
        pos_ = ultima_.siguiente;
        return ultima_.hay;
    }
    const bool hay = corte_ == Corte::Retorno ? LeerHastaRetorno(linea) : LeerHastaRetornoONulo(linea);
    // Field by field: a whole-struct copy goes through the stack.
    ultima_.linea = linea;
    ultima_.siguiente = pos_;
    ultima_.hay = hay;
    repetible_ = true;
    return hay;
}

// The bytes "AB\rCD" give "AB" with true and then "CD" with false.
bool TLineasPelmar::LeerHastaRetorno(std::string_view& linea) {
    posicionLinea_ = pos_;
    const std::size_t fin = std::min(bytes_.find('\r', pos_), bytes_.size());
    linea = bytes_.substr(pos_, fin - pos_);
    ultimaSinNulos_ = std::memchr(linea.data(), '\0', linea.size()) != nullptr;
    if (ultimaSinNulos_) {
        sinNulos_.clear();
        for (char c : linea)
            if (c != '\0') sinNulos_.push_back(c);
        linea = sinNulos_;
    }
    if (fin == bytes_.size()) {
        pos_ = fin;
        return false;
    }
    pos_ = fin + 1;
    return true;
}

bool TLineasPelmar::LeerHastaRetornoONulo(std::string_view& linea) {
    linea = {};
    while (pos_ < bytes_.size()) {
        posicionLinea_ = pos_;
        std::size_t fin = pos_;
        while (fin < bytes_.size() && bytes_[fin] != '\r' && bytes_[fin] != '\0') ++fin;
        linea = bytes_.substr(pos_, fin - pos_);
        // A last line without an end mark would put the position one past the bytes.
        pos_ = std::min(fin + 1, bytes_.size());
        if (!linea.empty()) return true;
    }
    // With both positions at the end, pushing back after a false answer moves nothing.
    posicionLinea_ = pos_;
    return false;
}
