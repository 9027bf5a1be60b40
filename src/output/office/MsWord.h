#pragma once
// The Word writer: a .docx package built in memory (libzip and pugixml) and
// written on GuardarDocumento. A document opened from a file keeps its parts;
// what is written goes at the end of its body, before its section properties.
// Operations that can fail answer false and leave the reason in Motivo().
#include <string>

#include "output/RejillaTexto.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"

class TMsWord : public EscritorOffice {
public:
    void Finalizar();

    bool CrearDocumento();
    bool NuevaPagina();
    bool EscribirEncabezado(const std::string& texto);
    bool EscribirParrafo(const std::string& texto);
    // A missing or unreadable picture is skipped and counted.
    bool AnadirImagen(const std::string& fichero);
    bool AnadirImagenPng(std::string bytes);
    // Tables of at most 15 columns, the fixed columns repeated in each.
    bool EscribirRejilla(const RejillaTexto& rejilla);
    bool GuardarDocumento(const std::string& fichero);
    bool AbrirFichero(const std::string& fichero);


private:
    bool HayDocumento();
    void Parrafos(const std::string& texto, int tam, const char* estilo);
    bool PonerImagen(ImagenPng png);

    bool abierto_ = false;
    PaqueteOoxml paquete_;
    std::string antes_;    // the document part up to the written body
    std::string cuerpo_;   // what was written
    std::string despues_;  // the section properties and the rest of the part
    int tam_ = 7;
    int imagenes_ = 0;
};

// The columns of each Word table of a grid: the fixed ones first, then the
// chunk's data columns; one table of every column when the fixed ones leave no room.
std::vector<std::vector<int>> TramosRejillaWord(int columnas, int fijas);
