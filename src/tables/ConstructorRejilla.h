#pragma once
// The builder of a general cross table's grid, shared by the units of its
// steps: the banner with its base row, the stub with the total column, the
// body and the headers of marginal tables; and for tables of cell statistics
// by codes (kind 4) a banner whose columns run by statistic across the
// bases, without total column. The banner and the stub record
// where each shown header cell landed, and the body walks those placements,
// so that both always agree. Each build starts from nothing.
#include <string>
#include <vector>

#include "tables/ContextoRejilla.h"
#include "tables/RejillaTabla.h"

class MedidorTexto;

// A shown header cell: its block's index, the cell's index in it, and its
// grid column (banner) or row (stub).
struct Colocacion {
    int bloque = 0;
    int celda = 0;
    int posicion = 0;
};

class ConstructorRejilla {
public:
    ConstructorRejilla(TTabulacion& tabla, const VistaTabla& vista, const OpcionesRejilla& opciones);
    RejillaTabla Construir(const MedidorTexto& medidor);

private:
    // Steps of the build.
    void Geometria();
    void Banner();
    void BannerPorCeldas();
    bool CeldaMostradaPorCeldas(const TDefCabTabVar& b, std::size_t i) const;
    void ColumnaPorCeldas(const TDefCabTabVar& b, const TDefCabTab& x, int orden, bool cabecera, int bloqueAnterior);
    void Stub();
    void Totales();
    void Cuerpo();
    void CabecerasMarginales(int& columnas);
    void EsquinaMedidas();
    void SaltosEnCabeceras();

    // Banner pieces.
    bool CeldaMostradaBanner(const TDefCabTabVar& b, std::size_t i) const;
    std::string TituloBloqueCol(const TDefCabTabVar& b, int& intra) const;
    std::string TextoCodigoBanner(const TDefCabTabVar& b, const TDefCabTab& x, int columna);
    void Letra(bool columnas, const TDefCabTabVar& b, std::size_t celda, int& contador);
    void CeldaBase(const TDefCabTabVar& b, const TDefCabTab& x, int columna, int anteriorMostrado);
    void PorcentajesBase(std::string& p, const TDefCabTabVar& b, const TDefCabTab& x, int anteriorMostrado);
    void AdelgazarFilaGrupos();

    // Stub pieces.
    bool BloqueBaseMostrado(std::size_t posicion) const;
    void StubBloqueBase(const TDefCabTabVar& b);
    std::string StubBloqueVariable(const TDefCabTabVar& b, int indice, int& intra);
    void StubCeldas(const TDefCabTabVar& b, std::size_t inicio, const std::string& titulo, int& letra);
    void GruposStub(const TDefCabTabVar& b, const TDefCabTab& y);
    void StubEtiqueta(const TDefCabTabVar& b, std::size_t i, const std::string& etiqueta);
    std::string EtiquetaEstadisticoFila(const TDefCabTabVar& b, const TDefCabTab& y);
    static std::string ContenidoLinea(const std::string& texto);

    // Body.
    std::string TextoCuerpo(const TDefCabTabVar& bc, const TDefCabTab& cc, const TDefCabTabVar& bf,
                            const TDefCabTab& cf, const TDefCabTabVar* base);

    // Labels of statistic cells.
    void EtiquetasDeBloque(const TDefCabTabVar& b);
    std::string EtiquetaEstadistico(const TDefCabTabVar& b, const TDefCabTab& x, bool fila, bool sinPareja);
    std::string Etiqueta(PosicionEtiqueta p, const TDefCabTabVar& b) const;

    bool Marginal() const { return c_.tabla.SinColumnas; }
    bool CruceConSubtotales() const;
    std::string PrefijoStub() const { return c_.tabla.AliTextCero ? std::string() : std::string("D"); }
    std::string LineaPonderacion(const TDefCabTabVar& b) const;

    ContextoRejilla c_;
    LienzoRejilla lienzo_;
    DisposicionTabla d_;
    std::vector<Colocacion> columnas_;
    std::vector<Colocacion> filas_;
    EtiquetasEstadistico etiquetas_{};
    int grupos_ = 0;          // G, the code-group rows
    int columnasFijas_ = 2;
    int primeraColumna_ = 2;  // c0
    int filasFijas_ = 3;
    int primeraFila_ = 3;     // r0
    bool conFilaBase_ = true;
    int columna_ = 0;         // the column cursor
    int fila_ = 0;            // the row count
    int grupoBanner_ = -2;
    int grupoStub_ = -1;
    int padreStub_ = -2;
    int contadorBase24_ = 0;
    bool hayBloqueConBase_ = false;
    bool porCeldas_ = false;  // kind 4
};

// The grid of a general cross table (the window's LlenarRejilla).
RejillaTabla LlenarRejilla(TTabulacion& tabla, const VistaTabla& vista, const OpcionesRejilla& opciones,
                           const MedidorTexto& medidor);
