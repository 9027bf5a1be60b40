#pragma once
// Plain running text on the printer as a grid of character cells, with the
// study's margins, font, page header and footer on every page; the base of
// the list printouts. Cancel in the "Imprimiendo..." window aborts the
// document at the next page or at the end, and from then on every write does
// nothing.
#include <atomic>
#include <string>
#include <string_view>

#include "output/Lienzo.h"

// Set by the Cancel button of the "Imprimiendo..." window.
std::atomic<bool>& CancelarImpresion();

// What the text printer shows while it prints: the window with Cancel, and
// the pending events that let it be pressed.
class VentanaImpresion {
public:
    virtual ~VentanaImpresion() = default;
    virtual void Mostrar(const std::string& titulo) = 0;
    virtual void Cerrar() = 0;
    virtual void ProcesarEventos() = 0;
};

class TImpresora {
public:
    TImpresora(DispositivoImpresion& dispositivo, VentanaImpresion* ventana = nullptr);
    virtual ~TImpresora() = default;

    double PixelesAMmX(double x) const;
    double PixelesAMmY(double y) const;
    double MmAPixelesX(double x) const;
    double MmAPixelesY(double y) const;

    // Begins a document (no canvas) or writes on the given canvas.
    void Iniciar(const std::string& titulo, LienzoImpresion* lienzo = nullptr, int paginaInicial = 0, int dy = 0,
                 int dx = 0);
    void Terminar();
    void NuevaPagina(int pagina);
    void Alinear(int alineacion) { alineacion_ = alineacion; }
    void Negrita(bool si);
    void Cursiva(bool si);
    void Subrayado(bool si);
    void QuitarEstilos();
    void PonerEstilos(bool negrita, bool cursiva, bool subrayado);
    void Escribir(std::string_view texto);
    void EscribirLinea(std::string_view texto);
    void EscribirParrafo(std::string_view texto);
    void Linea(int desde, int linea, bool bordes, int hasta);
    int LineasRestantes() const;
    int LineasNecesarias(std::string_view texto) const;
    void SaltoLinea(bool nuevaPagina);
    void AsegurarLineas(int n);
    void IrAColumna(int columna) { columna_ = columna; }

    int CaracteresPorLinea() const { return ultimaColumna_ - primeraColumna_ + 1; }
    int Columna() const { return columna_; }
    int LineaActual() const { return linea_; }
    int PrimeraColumna() const { return primeraColumna_; }
    int UltimaColumna() const { return ultimaColumna_; }
    int PrimeraLinea() const { return primeraLinea_; }
    int UltimaLinea() const { return ultimaLinea_; }
    int AnchoCaracter() const { return anchoCar_; }
    int AltoLinea() const { return altoLinea_; }
    int Pagina() const { return pagina_; }
    bool Cancelada() const { return cancelada_; }

private:
    void Geometria();
    void CabeceraYPie();
    void Fuente();
    void Abortar();

    DispositivoImpresion& d_;
    VentanaImpresion* ventana_;
    LienzoImpresion* lienzo_ = nullptr;
    bool enImpresora_ = false;
    bool cancelada_ = false;
    int columna_ = -1;
    int linea_ = -1;
    int primeraColumna_ = 0;
    int primeraLinea_ = 0;
    int ultimaColumna_ = 0;
    int ultimaLinea_ = 0;
    int anchoCar_ = 0;
    int altoLinea_ = 0;
    int alineacion_ = 0;
    int dx_ = 0;
    int dy_ = 0;
    int pagina_ = 1;
    std::uint8_t estilo_ = 0;
    std::string fuente_;
    int tamano_ = 8;
    std::string cabecera_;
    int alineacionCabecera_ = 0;
    std::string pie_;
    int alineacionPie_ = 0;
    int primeraPagina_ = 1;
};
