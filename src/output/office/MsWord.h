#pragma once
// The Word writer: a .docx package built in memory (libzip and pugixml) and
// written on GuardarDocumento. A document opened from a file keeps its parts;
// what is written goes at the end of its body, before its section properties.
// Operations that can fail answer false and leave the reason in Motivo().
#include <cstdint>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"
#include "output/office/TablaOffice.h"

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
    // Tables of at most 15 columns sized to their contents within the text
    // width, the fixed columns repeated in each; a grid wider than the text
    // is cut at its banner blocks.
    bool EscribirRejilla(const RejillaTexto& rejilla);
    // How the grid writer lays out a table at the font size.
    static OpcionesTablaOffice OpcionesTabla(double tam);
    bool GuardarDocumento(const std::string& fichero);
    bool AbrirFichero(const std::string& fichero);

    // The results' operations (MsWordResultados.cpp): each write goes at the
    // end, what it wrote becomes the selection. Colours are COLORREF values.
    void NuevoDocumento(const std::string& fuente, int tam);
    void AsignarFuente(const std::string& fuente, int tam, std::int32_t color);
    void IrAlFinal() {}
    // The text and a CR, its CRs ending paragraphs; nothing for an empty text.
    void EscribirTexto(const std::string& texto, bool negrita, int tam, std::int32_t color, bool subrayado);
    // A paragraph in the first heading style; nothing for an empty text.
    void EscribirTitulo(const std::string& texto);
    // "Tabla N: title" with N as a numbering field; nothing for an empty title.
    void InsertarLeyenda(const std::string& titulo);
    // The grid in the table style of "Office" "TableFormat", then a small
    // empty paragraph; the progress counts the tables since tablasAntes, of esperadas.
    void EscribirTabla(const RejillaTexto& rejilla, int tablasAntes, int esperadas);
    int NumeroTablas() const { return tablas_; }
    // A PNG picture in a one-cell table; false when it does not read (skipped and counted).
    bool InsertarImagen(std::string png);
    void SaltoPagina();
    // The index fields replace the selection; one of each kind: the earlier one goes.
    void InsertarIndiceContenidos();
    void InsertarIndiceTablas();
    struct AvisosGuardar {
        bool propiedades = false;
        bool normal = false;
    };
    AvisosGuardar LeerAvisosGuardar() const { return avisos_; }
    void PonerAvisosGuardar(AvisosGuardar avisos) { avisos_ = avisos; }
    bool GuardarComo(const std::string& fichero) { return GuardarDocumento(fichero); }
    bool AbrirDocumento(const std::string& fichero) { return AbrirFichero(fichero); }
    void Cerrar() { Finalizar(); }
    void Salir() { Finalizar(); }


private:
    bool HayDocumento();
    void Parrafos(const std::string& texto, int tam, const char* estilo);
    bool PonerImagen(ImagenPng png);
    struct Tramo {
        std::size_t desde = std::string::npos;
        std::size_t hasta = std::string::npos;
    };
    void Parrafo(std::string_view texto, std::string_view propiedades);
    void InsertarIndice(Tramo& indice, const std::string& campo, const char* estilo,
                        const std::vector<std::string>& entradas);
    void BorrarTramo(Tramo& tramo);

    bool abierto_ = false;
    PaqueteOoxml paquete_;
    std::string antes_;    // the document part up to the written body
    std::string cuerpo_;   // what was written
    std::string despues_;  // the section properties and the rest of the part
    int tam_ = 7;
    int imagenes_ = 0;
    // The results' state: the final paragraph is written on save.
    bool parrafoFinal_ = false;
    int tablas_ = 0;
    std::vector<std::string> titulos_, leyendas_;
    Tramo seleccion_, contenidos_, indiceTablas_;
    bool seleccionTitulo_ = false;
    AvisosGuardar avisos_;
};

