#pragma once
// The PowerPoint writer: a .pptx package of 4:3 slides (720 x 540 points) on
// one blank layout, built in memory (libzip and pugixml) and written on
// GuardarPresentacion. Texts, pictures and tables stand one under another
// from the layout cursor, each inside the slide: whether an item fits below
// the cursor is decided before it is placed, and a new slide taken when it
// does not; no empty slide is left at the end. A presentation opened from a
// file keeps its slides and gets the new ones after them. Operations that
// can fail answer false and leave the reason in Motivo().
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"
#include "output/office/TablaOffice.h"

class TMSPPT : public EscritorOffice {
public:
    void Finalizar();

    bool CrearPresentacion();
    bool AbrirPresentacion(const std::string& fichero);
    bool GuardarPresentacion(const std::string& fichero);
    bool NuevaDiapositiva();
    bool EscribirTitulo(const std::string& texto);
    bool EscribirTexto(const std::string& texto);
    bool EscribirPie(const std::string& texto);
    bool EscribirRotulo(const std::string& texto);
    // At the picture's own size or scaled down, keeping its proportions, to
    // the slide's width and the room below the cursor; a picture that would
    // come out smaller there than on a new slide goes to a new slide, with
    // the caption just written. A missing or unreadable one is skipped and counted.
    bool AnadirImagen(const std::string& fichero);
    bool AnadirImagenPng(std::string bytes);
    // The grid as a table of the slide, as wide as its contents: scaled to
    // the slide's width and to the room below the cursor down to 8 points,
    // beyond that cut into slides of banner blocks with the stub repeated and
    // of rows with the headings repeated, each under the slide's title.
    bool EscribirRejilla(const RejillaTexto& rejilla);

    // The layout cursor, in points.
    double Izquierda() const { return izquierda_; }
    double Arriba() const { return arriba_; }
    double LimiteInferior() const { return limite_; }
    int Diapositivas() const { return static_cast<int>(diapositivas_.size()); }

private:
    struct Diapositiva {
        std::vector<std::string> formas;
        std::vector<std::string> imagenes;  // media part of each picture, by its id
        int siguienteId = 2;
    };
    // The text last written at the cursor, which goes along to a new slide
    // when the picture under it does not fit.
    struct Pendiente {
        std::string texto;
        double tam = 0;
        bool negrita = false;
        double alto = 0;
    };
    bool HayPresentacion();
    Diapositiva& Actual();
    bool CuadroTexto(const std::string& texto, double tam, bool negrita);
    bool PonerImagen(ImagenPng png);
    // A new slide that repeats the current one's title.
    void Continuar();
    // The rows of the piece at their heights (those of every grid row).
    void PonerTabla(const RejillaTexto& g, const PiezaTablaOffice& pieza, const std::vector<double>& altos,
                    const std::vector<int>& filas, double tam);
    bool Preparar(PaqueteOoxml& p, std::string& motivo) const;

    bool abierta_ = false;
    PaqueteOoxml paquete_;
    std::vector<Diapositiva> diapositivas_;
    std::string disposicion_;  // the layout part of the new slides
    std::string presentacion_; // the presentation part
    double alto_ = 540;
    double ancho_ = 720;
    double izquierda_ = 10;
    double arriba_ = 10;
    double limite_ = 530;
    int tam_ = 7;
    std::string fuente_;
    std::string titulo_;  // the current slide's title
    Pendiente rotulo_;
};
