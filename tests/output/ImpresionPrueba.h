/*
 * Records print output in memory so that a test can ask what was drawn and where. The device hands
 * out its own canvas through Lienzo(), and texts and lines go to the last page in paginas, so
 * NuevaPagina decides where later drawing lands. Comenzar drops earlier pages and starts again at
 * page 1, while fills, images and outlines are kept apart from the pages and add up over the
 * device's life.
 */
#pragma once
// A print device for the printing tests: a page of a given size and
// resolution whose canvas records every text drawn (with its rectangle) and
// every line, page by page; each character is 10 pixels wide.
#include <string>
#include <vector>

#include "output/Lienzo.h"

struct TextoDibujado {
    RectanguloLienzo r;
    std::string texto;
    int alineacion = 0;
    std::uint8_t estilo = 0;
    std::int32_t color = 0;
};

struct LineaDibujada {
    int x1, y1, x2, y2, grosor;
};

class LienzoGrabado : public LienzoImpresion {
public:
    // The font is state: Texto and TextoEn copy the style and colour in force at the call, so a
    // later change leaves recorded texts as they were.
    void Fuente(const std::string&, double puntos, std::uint8_t estilo, std::int32_t color) override {
        puntos_ = puntos;
        estilo_ = estilo;
        color_ = color;
    }
    void Rellenar(const RectanguloLienzo& r, std::int32_t color) override { rellenos.push_back({r, "", 0, 0, color}); }
    void Contorno(const RectanguloLienzo&, std::int32_t) override { ++contornos; }
    void Linea(int x1, int y1, int x2, int y2, int grosor, std::int32_t) override {
        paginas.back().lineas.push_back({x1, y1, x2, y2, grosor});
    }
    void Texto(const RectanguloLienzo& r, std::string_view t, int alineacion, bool) override {
        paginas.back().textos.push_back({r, std::string(t), alineacion, estilo_, color_});
    }
    void TextoEn(int x, int y, std::string_view t) override {
        paginas.back().textos.push_back({{x, y, x, y}, std::string(t), 0, estilo_, color_});
    }
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()) * 10; }
    void Imagen(const RectanguloLienzo& r, const std::string&) override { imagenes.push_back(r); }

    struct Pagina {
        std::vector<TextoDibujado> textos;
        std::vector<LineaDibujada> lineas;
        // Every text of the page joined by "|".
        std::string Todo() const {
            std::string t;
            // The last text gets its bar too, so a search for "1|" finds a text that ends in 1.
            for (const TextoDibujado& x : textos) t += x.texto + "|";
            return t;
        }
    };
    // Starts with one page because back() on an empty vector is undefined, should something draw
    // before Comenzar.
    std::vector<Pagina> paginas{1};
    std::vector<TextoDibujado> rellenos;
    std::vector<RectanguloLienzo> imagenes;
    int contornos = 0;
    double puntos_ = 0;

private:
    std::uint8_t estilo_ = 0;
    std::int32_t color_ = 0;
};

class DispositivoPrueba : public DispositivoImpresion {
public:
    // By default an A4 sheet at 300 dots per inch: 2480 / 300 = 8.27 by 3508 / 300 = 11.69 inches.
    DispositivoPrueba(int ancho = 2480, int alto = 3508, int ppp = 300) : ancho_(ancho), alto_(alto), ppp_(ppp) {}
    int PageWidth() const override { return ancho_; }
    int PageHeight() const override { return alto_; }
    int PixelesPorPulgadaY() const override { return ppp_; }
    bool Comenzar(const std::string& titulo) override {
        titulo_ = titulo;
        pagina_ = 1;
        lienzo.paginas.assign(1, {});
        // A refused start has already stored the title and cleared the pages.
        return !fallarAlComenzar;
    }
    bool NuevaPagina() override {
        ++pagina_;
        lienzo.paginas.emplace_back();
        return true;
    }
    bool Terminar() override {
        terminado = true;
        return true;
    }
    void Abortar() override { abortado = true; }
    int NumeroPagina() const override { return pagina_; }
    LienzoImpresion& Lienzo() override { return lienzo; }

    LienzoGrabado lienzo;
    std::string titulo_;
    bool terminado = false;
    bool abortado = false;
    bool fallarAlComenzar = false;

private:
    int ancho_;
    int alto_;
    int ppp_;
    int pagina_ = 0;
};
