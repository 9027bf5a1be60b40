#pragma once
// A function that a later layer installs for an earlier one to call.
// Instalar answers the function installed before (an empty one uninstalls);
// a call while none is installed answers R() (nothing for void).
#include <functional>
#include <utility>

template <class Firma>
class FuncionInstalada;

template <class R, class... A>
class FuncionInstalada<R(A...)> {
public:
    using Funcion = std::function<R(A...)>;

    Funcion Instalar(Funcion funcion) { return std::exchange(funcion_, std::move(funcion)); }
    bool Hay() const { return static_cast<bool>(funcion_); }
    R operator()(A... argumentos) const {
        if (!funcion_) return R();
        return funcion_(std::forward<A>(argumentos)...);
    }

private:
    Funcion funcion_;
};
