/*
 * Turns the records of a table library into table objects and passes them to their result windows.
 * Listar must come first: it sets how many records count as listed and whether that is the whole
 * file, and Borrar relies on both. AbrirTabla picks the class by the record's kind, loads it from
 * the record's body and reports what became of it. User messages go through MostrarError with
 * translated texts.
 */
#include "tables/AbrirTablas.h"

#include <cstdio>
#include <set>
#include <memory>
#include <type_traits>

#include "shell/Traduccion.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaContrasteT.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TablaGeneralRegistros.h"
#include "tabulation/TablaMarginal.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// Only the fixed text is translated; the detail, a file name or a table's description, is added as
// it is.
void Avisar(const char* texto, const std::string& detalle, const char* titulo) {
    MostrarError(Traducir(texto) + " " + detalle, titulo);
}

// The window takes the table, or it is freed.
AperturaTabla Mostrar(TResultadoVentana* tabla) {
    // The hold spans the call, so the table outlives it even if no window keeps it; Soltar then
    // gives up this function's share.
    tabla->Retener();
    const bool mostrada = MostrarVentanaResultado(*tabla);
    tabla->Soltar();
    return mostrada ? AperturaTabla::Mostrada : AperturaTabla::NoMostrada;
}

template <class T>
AperturaTabla CargarYMostrar(ByteReader& r, const std::string& titulo, bool escalas = false) {
    auto tabla = std::make_unique<T>();
    // On a refused record the unique_ptr frees the half-read table; ownership is released only for
    // Mostrar.
    if (!tabla->Cargar(r, titulo)) return AperturaTabla::NoCargada;
    // Compiled for TTabBasMar alone, so the other classes need no Escalas member. It is set before
    // the window is shown.
    if constexpr (std::is_same_v<T, TTabBasMar>) tabla->Escalas = escalas;
    return Mostrar(tabla.release());
}

template <class T>
AperturaTabla CargarYMostrarGeneral(ByteReader& r, const std::string& titulo) {
    auto tabla = std::make_unique<T>();
    // Same path as CargarYMostrar, but these kinds are read by the free function
    // CargarTablaGeneral instead of a Cargar member.
    if (!CargarTablaGeneral(r, titulo, *tabla)) return AperturaTabla::NoCargada;
    return Mostrar(tabla.release());
}

AperturaTabla AbrirPorTipo(std::uint8_t tipo, ByteReader& r, const std::string& titulo) {
    switch (tipo) {
        case kTablaMarginales: return CargarYMostrar<TTabBasMar>(r, titulo);
        case kTablaBasica: return CargarYMostrar<TTabBas>(r, titulo);
        case kTablaGeneralDescriptivos: return CargarYMostrarGeneral<TTabGenFil>(r, titulo);
        case kTablaGeneralEstFilas: return CargarYMostrarGeneral<TTabGenEstFil>(r, titulo);
        case kTablaGeneralEstColumnas: return CargarYMostrarGeneral<TTabGenEstCol>(r, titulo);
        case kTablaGeneralEstCeldas: return CargarYMostrarGeneral<TTabGenEstCel>(r, titulo);
        case kTablaContrasteTStudent: return CargarYMostrar<TTabConTStu>(r, titulo);
        // Scales share the marginals' class and differ only in the flag passed here.
        case kTablaEscalas: return CargarYMostrar<TTabBasMar>(r, titulo, true);
        case kTablaTabulacion: return CargarYMostrar<TTabulacion>(r, titulo);
        case kTablaTabulacionEstCeldas: return CargarYMostrar<TTabulaEstCel>(r, titulo);
        default: return AperturaTabla::NoCargada;
    }
}

}  // namespace

bool TNavegadorTablas::Listar(const std::string& fichero) {
    // Reset first, so a listing that fails leaves no tables from the previous file.
    numTablas_ = 0;
    completa_ = false;
    const TBibliotecaTablas::Estado estado = biblioteca_.Abrir(fichero);
    if (estado == TBibliotecaTablas::Estado::NoSePuedeAbrir) {
        Avisar(kTextoNoSePuedeAbrirFichero, fichero, kTituloAbrirTablas);
        return false;
    }
    if (!biblioteca_.EsBiblioteca()) {
        Avisar(kTextoFormatoIncorrecto, fichero, kTituloAbrirTablas);
        return false;
    }
    const int leidas = biblioteca_.NumTablas();
    while (numTablas_ < leidas) {
        const TRegistroBiblioteca& e = biblioteca_.Registro(numTablas_);
        // Stops at the first bad record instead of skipping it, so list positions and library
        // indices stay equal.
        if (e.Danado || e.Tipo > kUltimoTipoConocido) break;
        ++numTablas_;
    }
    // Both conditions are needed: Abrir may itself report a problem although the records it did
    // read are all good.
    completa_ = estado == TBibliotecaTablas::Estado::Correcta && numTablas_ == leidas;
    if (completa_) return true;
    // The number shown counts from 1. With 5 records and the third damaged, numTablas_ is 2, the
    // message says 3 and the answer is true; with the first damaged it is false.
    MostrarError(Traducir(kTextoFormatoIncorrecto) + " " + fichero + "\r" + Traducir(kTextoLecturaDetenida) + " " +
                     std::to_string(numTablas_ + 1),
                 kTituloAbrirTablas);
    return numTablas_ > 0;
}

AperturaTabla TNavegadorTablas::AbrirTabla(int i) const {
    const TRegistroBiblioteca& e = biblioteca_.Registro(i);
    ByteReader r = biblioteca_.Cuerpo(i);
    const AperturaTabla resultado = AbrirPorTipo(e.Tipo, r, e.Titulo);
    if (resultado == AperturaTabla::NoCargada) Avisar(kTextoNoHayMemoriaCargar, e.Titulo, kTituloAbrirTablas);
    return resultado;
}

bool TNavegadorTablas::Borrar(const std::vector<int>& indices, bool& fichero) {
    fichero = false;
    // The set drops repeated indices, so {0, 0, 1} counts as two tables and not three.
    const std::set<int> elegidas(indices.begin(), indices.end());
    int validas = 0;
    for (const int i : elegidas) validas += i >= 0 && i < numTablas_ ? 1 : 0;
    // A listing that stopped early never deletes the file, since records beyond the stop would go
    // with it.
    if (completa_ && validas == numTablas_) {
        fichero = true;
        if (std::remove(Fichero().c_str()) == 0) return true;
        Avisar(kTextoNoSePuedeBorrarFichero, Fichero(), kTituloBorrarTablas);
        return false;
    }
    // Works on the file by name; the listing held here is not updated, so Listar must run again
    // before indices are used on the changed file.
    if (!BorrarTablasBiblioteca(Fichero(), indices)) {
        MostrarError(Traducir(kTextoNoSePuedenBorrar), kTituloBorrarTablas);
        return false;
    }
    return true;
}
