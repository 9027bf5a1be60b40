/*
 * Connects condition texts to one compiler function shared by the whole program, and stores
 * condition codes with their compiled form. SetDefinicion and ProbarDefinicion compile the text
 * and pass the answer to DefinirCompilado or ProbarCompilado, which a caller already holding an
 * answer can use directly. A compiler must be installed before either can accept a text.
 */
#include "model/CodigoVir.h"

#include <utility>

#include "platform/FuncionInstalada.h"

namespace {

// The function object is created on first use, so installing it does not depend on the order in
// which static objects are initialised.
FuncionInstalada<TCondicionCompilada(const std::string&)>& CompiladorInstalado() {
    static FuncionInstalada<TCondicionCompilada(const std::string&)> funcion;
    return funcion;
}

}  // namespace

FuncionCompilarCondicion InstalarCompiladorCondiciones(FuncionCompilarCondicion funcion) {
    return CompiladorInstalado().Instalar(std::move(funcion));
}

TCondicionCompilada CompilarCondicion(const std::string& condicion) { return CompiladorInstalado()(condicion); }

TCodigoVir::TCodigoVir(const std::string& etiqueta) : TCodigo(etiqueta) {}

bool TCodigoVir::SetDefinicion(const std::string& texto) {
    return DefinirCompilado(texto, CompilarCondicion(texto));
}

bool TCodigoVir::ProbarDefinicion(const std::string& texto) {
    return ProbarCompilado(CompilarCondicion(texto));
}

bool TCodigoVir::ProbarCompilado(const TCondicionCompilada& compilada) {
    if (!compilada.sinErrores) return false;
    SetBytes(compilada.codigo);
    compilado_ = true;
    return true;
}

bool TCodigoVir::DefinirCompilado(const std::string& texto, const TCondicionCompilada& compilada) {
    if (ProbarCompilado(compilada)) {
        condicion_ = texto;
        SetModificado(true);
        return true;
    }
    compilado_ = false;
    condicion_.clear();
    // With the flag clear and no compiled form left, a later save takes the text-only branch.
    Clear();
    return false;
}

void TCodigoVir::GuardarEnStream(ByteWriter& w) {
    // A code held as text only is written as it is held.
    if (!compilado_ && Empty()) {
        TCodigo::GuardarEnStream(w);
        w.WriteText(CondicionAlmacenada(condicion_));
        w.WriteBool(false);
        return;
    }
    const bool compilada =
        EscribirConCondicionAlmacenada(*this, condicion_, EsCompiladoSinErrores, [&](bool escrita) {
            TCodigo::GuardarEnStream(w);
            w.WriteText(CondicionAlmacenada(condicion_));
            w.WriteBool(compilado_ || escrita);
        });
    // A save can raise the flag but never clears it.
    compilado_ = compilado_ || compilada;
}

bool TCodigoVir::LeerDeStream(ByteReader& r) {
    std::string almacenada;
    bool compilado = false;
    if (!TCodigo::LeerDeStream(r) || !r.ReadText(almacenada) || !r.ReadBool(compilado)) return false;
    // The condition and the flag change only once the whole record has been read.
    condicion_ = CondicionDeUsuario(almacenada);
    compilado_ = compilado;
    return true;
}
