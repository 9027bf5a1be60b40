#pragma once
// The grid that puts itself on paper. Every grid that is printed, previewed
// or sent to the results in pages is first copied into one; the copy carries
// the print options, its row and column groups and lists, cuts itself into
// column and row bands (pages) against the printer's page size, and prints
// or draws them. Margins and the logo are in layout units (the printable
// page's long side / 3983); widths and heights in printer pixels.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "output/Lienzo.h"
#include "output/RejillaEspecial.h"
#include "output/RejillaTexto.h"

enum class EstadoPaginacion { Bien, PaginaPequena, Vacia };

// "Se ha excedido el tamaño mínimo de una página." and its second line.
extern const char* const kMensajePaginaPequena;
extern const char* const kMensajeRejillaVacia;
// The message of a pagination that gave no pages; empty for Bien.
std::string MensajePaginacion(EstadoPaginacion estado);

class TPrintStringGridSpecial : public RejillaEspecial {
public:
    TPrintStringGridSpecial();
    TPrintStringGridSpecial(const TPrintStringGridSpecial&) = delete;
    TPrintStringGridSpecial& operator=(const TPrintStringGridSpecial&) = delete;

    int DefaultCar = 0;
    int DefaultAlt = 0;
    bool fHorLin = false;
    bool fVerLin = false;
    bool fGrpHorLin = false;
    bool fGrpVerLin = false;
    bool fMargHorLin = true;
    bool fMargVerLin = true;
    int nMargX1 = 0;
    int nMargY1 = 0;
    int nMargX2 = 0;
    int nMargY2 = 0;
    std::string Titulo;
    std::string sTitImp;
    std::string SubTitulo;
    std::string CabPag;
    TTextPos PosCabPag = TTextPos::tpLeft;
    std::string PiePag;
    TTextPos PosPiePag = TTextPos::tpLeft;
    std::string CabTab;
    TTextPos PosCabTab = TTextPos::tpLeft;
    std::string PieTab;
    TTextPos PosPieTab = TTextPos::tpLeft;
    int nPagina = 0;
    std::string sNomFuente;
    bool fRepTextGrp = false;
    bool fPrintColor = false;
    bool fRellenarCeldas = false;
    bool fAjustarTab = false;
    bool fElimina0 = false;
    bool fEliminaPor = false;
    bool fImpTotPag = false;
    bool fMultiple = false;
    bool CentrarPrim = false;
    bool Prioridad = true;
    bool PuedeImprimir = true;
    std::int32_t FixedColor = 0x00C0C0C0;
    std::int32_t Color = 0x00FFFFFF;
    // The grid's own font (the print font is sNomFuente at nTamFuente).
    std::string FuenteRejilla;
    int TamFuenteRejilla = 9;
    // The logo: picture bytes, on/off and layout units per picture pixel.
    std::string Logotipo;
    bool LogotipoActivo = false;
    double EscalaLogotipo = 1.0;

    int nTamFuente() const { return tamFuente_; }
    void SetnTamFuente(int puntos);  // 4 to 49, else ignored
    double dPorGrpCol() const { return porGrpCol_; }
    double dPorGrpFil() const { return porGrpFil_; }
    void SetdPorGrpCol(double v);  // 0 < v <= 1, else ignored
    void SetdPorGrpFil(double v);
    bool fCortTexto() const { return cortTexto_; }
    void MarcarTextoCortado() { cortTexto_ = true; }
    int nPagImp() const { return pagImp_.load(); }
    int TotalPaginas() const { return totalPaginas_.load(); }
    int AnchoCar() const { return anchoCar_; }
    int AltoLinea() const { return altoLinea_; }
    int LineasCabecera() const { return lineasCabecera_; }
    int LineasPie() const { return lineasPie_; }

    // Copies a window's grid: sizes, layout, font, colours and texts (the
    // first "&" doubled), body cells right-justified, bold fixed cells when asked.
    void CopiarDe(const RejillaTexto& origen, bool negritaFijas);
    // Every setting, list and cell of another printable grid.
    void CopiarDe(const TPrintStringGridSpecial& origen);
    // A table window's grid: the style prefixes become cell attributes.
    void CopiarDeTabla(const RejillaTexto& origen);
    void AjustarAnchos(bool libre);
    void AgruparColumnas(int primera, int ultima, int tag);
    void AgruparFilas(int primera, int ultima, int tag);
    void AnadirFilaTitulo(int fila);
    void AnadirFilaOculta(int fila);
    void AnadirFilaExpandida(int fila);
    void AnadirFilaSombreada(int fila);
    void AnadirSaltoColumna(int columna);
    void AnadirSaltoFila(int fila);
    void AsignarPaginas(const std::vector<int>& paginas) { paginas_ = paginas; }
    const std::vector<int>& Paginas() const { return paginas_; }

    bool EsFilaTitulo(int f) const { return Marca(titulo_, f); }
    bool EsFilaOculta(int f) const { return Marca(oculta_, f); }
    bool EsFilaExpandida(int f) const { return Marca(expandida_, f); }
    bool EsFilaSombreada(int f) const { return Marca(sombreada_, f); }
    int GrupoColumna(int c) const { return Valor(grupoCol_, c, -1); }
    int GrupoFila(int f) const { return Valor(grupoFil_, f, -1); }
    int TagColumna(int c) const { return Valor(tagCol_, c, -1); }
    int TagFila(int f) const { return Valor(tagFil_, f, -1); }

    // Paginates; then, when PuedeImprimir, prints every chosen page on the
    // device (imprimir) or draws the page at 0-based position pagina on
    // lienzo at zoom. A failure on the device aborts the print.
    EstadoPaginacion Imprimir(DispositivoImpresion& dispositivo, LienzoImpresion* lienzo, bool imprimir, double zoom,
                              int pagina);
    // Only the bands and the counts.
    EstadoPaginacion Paginar(const DispositivoImpresion& dispositivo);
    int InicioBandaColumnas(int i) const { return Valor(bandasCol_, i, -1); }
    int InicioBandaFilas(int i) const { return Valor(bandasFil_, i, -1); }
    int NumLimitesColumnas() const { return static_cast<int>(bandasCol_.size()); }
    int NumLimitesFilas() const { return static_cast<int>(bandasFil_.size()); }
    // Print widths and heights of the last pagination (printer pixels).
    int AnchoImpresion(int c) const;
    int AltoImpresion(int f) const;
    // Set by another thread to stop a running print at the next page.
    void Cancelar() { cancelado_ = true; }
    // Printer pixels per layout unit and the row unit of the last pagination.
    double EscalaPagina() const { return escala_; }
    double UnidadFila() const { return unidadFila_; }
    // The logo's height on a canvas at zoom, 0 without a logo.
    int AltoLogotipo(double zoom) const;

private:
    static bool Marca(const std::vector<char>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) && v[static_cast<std::size_t>(i)];
    }
    static int Valor(const std::vector<int>& v, int i, int fuera) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : fuera;
    }
    void Redimensionado(int viejasCol, int viejasFil) override;
    void Agrupar(std::vector<int>& grupos, std::vector<int>& tags, int primera, int ultima, int tag);
    void CalcularMedidas(const DispositivoImpresion& d);
    void BandasColumnas(int anchoPagina);
    void BandasFilas(int altoPagina);
    bool ImprimirPagina(DispositivoImpresion& d, LienzoImpresion& lienzo, bool imprimir, double zoom, int banda,
                        int bandaFila, int& contador);
    void CopiarOpciones(const TPrintStringGridSpecial& o);

    int tamFuente_ = 8;
    double porGrpCol_ = 1.0;
    double porGrpFil_ = 1.0;
    bool cortTexto_ = false;
    std::atomic<int> pagImp_{0};
    std::atomic<int> totalPaginas_{0};
    std::atomic<bool> cancelado_{false};
    int anchoCar_ = 0;
    int altoLinea_ = 0;
    int lineasCabecera_ = 0;
    int lineasPie_ = 0;
    double escala_ = 1.0;   // printer pixels per layout unit
    double unidadFila_ = 0; // 6 layout units + the line height
    std::vector<int> anchosImp_;
    std::vector<int> altosImp_;
    std::vector<char> titulo_, oculta_, expandida_, sombreada_, saltoCol_, saltoFil_;
    std::vector<int> grupoCol_, tagCol_, grupoFil_, tagFil_;
    std::vector<int> paginas_;
    std::vector<int> bandasCol_, bandasFil_;
};
