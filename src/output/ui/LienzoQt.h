#pragma once
// The printing's canvas and device on Qt: a QPainter canvas (a printer's
// page, a PDF page, a preview's page box, a widget or an image, charts
// included) and the printer as a print device. Without a printer the page is 2362 x 3400 pixels at 300 dots per inch.
#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <functional>
#include <memory>

#include "output/Lienzo.h"

class QPrinter;

class LienzoQt : public LienzoGrafico {
public:
    explicit LienzoQt(QPainter* pintor) : pintor_(pintor) {}
    void Fuente(const std::string& nombre, double puntos, std::uint8_t estilo, std::int32_t color) override;
    void Rellenar(const RectanguloLienzo& r, std::int32_t color) override;
    void Contorno(const RectanguloLienzo& r, std::int32_t color) override;
    void Linea(int x1, int y1, int x2, int y2, int grosor, std::int32_t color) override;
    void Texto(const RectanguloLienzo& r, std::string_view texto, int alineacion, bool centrado) override;
    void TextoEn(int x, int y, std::string_view texto) override;
    int AnchoTexto(std::string_view texto) override;
    void Imagen(const RectanguloLienzo& r, const std::string& datos) override;
    int Resolucion() const override;
    int AltoTexto() override;
    void Pluma(const PlumaLienzo& pluma) override;
    void Relleno(const RellenoLienzo& relleno) override;
    void Polilinea(const std::vector<PuntoLienzo>& puntos) override;
    void Poligono(const std::vector<PuntoLienzo>& puntos) override;
    void Caja(const RectanguloLienzo& r) override;
    void Elipse(const RectanguloLienzo& r) override;
    void Sector(const RectanguloLienzo& r, double inicio, double barrido) override;
    void Recortar(const RectanguloLienzo& r) override;
    void QuitarRecorte() override;
    void TextoGirado(int x, int y, std::string_view texto, double grados) override;
    void Pixeles(const RectanguloLienzo& r, const std::vector<std::uint8_t>& mascara, std::int32_t color) override;

private:
    // The shape pen and brush in force while a shape is drawn; the text pen after.
    void ConFormas(const std::function<void()>& dibujar);

    QPainter* pintor_;
    QColor color_;
    QPen pluma_{Qt::black};
    QBrush relleno_{Qt::white};
    QColor fondo_;
    bool hayFuente_ = false;
    std::string nombre_;
    double puntos_ = 0;
    std::uint8_t estilo_ = 0;
    std::int32_t colorValor_ = 0;
};

class DispositivoQt : public DispositivoGrafico {
public:
    // Takes the printer over.
    explicit DispositivoQt(std::unique_ptr<QPrinter> impresora);
    ~DispositivoQt() override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PixelesPorPulgadaY() const override;
    int PixelesPorPulgadaX() const override;
    int AnchoPapel() const override;
    int AltoPapel() const override;
    int DesplazamientoIzquierdo() const override;
    int DesplazamientoSuperior() const override;
    bool Comenzar(const std::string& tituloTrabajo) override;
    bool NuevaPagina() override;
    bool Terminar() override;
    void Abortar() override;
    int NumeroPagina() const override { return pagina_; }
    LienzoQt& Lienzo() override { return lienzo_; }

private:
    std::unique_ptr<QPrinter> impresora_;
    QPainter pintor_;
    LienzoQt lienzo_{&pintor_};
    int pagina_ = 0;
};

// The page of the current printer, or the assumed one when there is none;
// it only measures.
class MetricasPagina : public DispositivoImpresion {
public:
    // False in hayImpresora when no printer could be asked.
    MetricasPagina();
    bool HayImpresora() const { return hay_; }
    int PageWidth() const override { return ancho_; }
    int PageHeight() const override { return alto_; }
    int PixelesPorPulgadaY() const override { return ppp_; }
    bool Comenzar(const std::string&) override { return false; }
    bool NuevaPagina() override { return false; }
    bool Terminar() override { return false; }
    void Abortar() override {}
    int NumeroPagina() const override { return 0; }
    LienzoImpresion& Lienzo() override;

private:
    bool hay_ = false;
    int ancho_ = 2362;
    int alto_ = 3400;
    int ppp_ = 300;
};
