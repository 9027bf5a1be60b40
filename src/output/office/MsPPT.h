#pragma once
// The PowerPoint writer: a .pptx package of 4:3 slides (720 x 540 points) on
// one blank layout, built in memory (libzip and pugixml) and written on
// GuardarPresentacion. Texts, pictures and tables stand one under another
// from the layout cursor; a presentation opened from a file keeps its slides
// and gets the new ones after them. Operations that can fail answer false
// and leave the reason in Motivo().
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"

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
    // At the picture's own size; the next item goes to a new slide when the
    // picture passes the bottom limit. A missing or unreadable one is skipped and counted.
    bool AnadirImagen(const std::string& fichero);
    bool AnadirImagenPng(std::string bytes);
    // The grid as a table of the slide.
    bool EscribirRejilla(const RejillaTexto& rejilla);

    // The layout cursor, in points.
    double Izquierda() const { return izquierda_; }
    double Arriba() const { return arriba_; }
    double LimiteInferior() const { return limite_; }
    int Diapositivas() const { return static_cast<int>(diapositivas_.size()); }

private:
    struct Diapositiva {
        std::string formas;
        std::vector<std::string> imagenes;  // media part of each picture, by its id
        int siguienteId = 2;
    };
    bool HayPresentacion();
    bool CuadroTexto(const std::string& texto, int tam, bool negrita);
    bool PonerImagen(ImagenPng png);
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
};
