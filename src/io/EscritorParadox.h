#pragma once
// Paradox 7 tables (.db, without a primary key) written from their bytes:
// integers as long integers, reals as numbers, texts as alpha fields of
// their length (at most 255) in Windows-1252, dates and times of day. The
// rows fill data blocks one after another; the header's counts and block
// chain are set when the file is closed.
#include <memory>
#include <string>
#include <vector>

#include "io/EscritorTabla.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"

class EscritorParadox : public EscritorTabla {
public:
    explicit EscritorParadox(std::string ruta);
    ~EscritorParadox() override;

    bool DefinirCampo(const std::string& nombre, TipoCampoEscrito tipo, int longitud) override;
    bool Crear(std::string& error) override;
    void NuevaFila() override;
    void PonerNumero(int campo, double valor) override;
    void PonerTexto(int campo, const std::string& texto) override;
    void GuardarFila() override;
    bool Cerrar(std::string& error) override;
    std::size_t CaracteresPerdidos() const override { return perdidos_; }

private:
    struct Campo {
        std::string nombre;  // Windows-1252 bytes
        unsigned char tipo;
        std::size_t ancho;
        std::size_t desplazamiento;
    };
    std::string Cabecera() const;
    void CerrarBloque();

    std::string ruta_;
    std::vector<Campo> campos_;
    std::size_t longitud_ = 0;
    std::size_t tamanoBloque_ = 0;
    std::size_t cabecera_ = 0;
    std::unique_ptr<files::AtomicFileWriter> fichero_;
    std::unique_ptr<ByteWriter> escritor_;
    std::string fila_;
    std::string bloque_;
    std::size_t enBloque_ = 0;
    std::size_t bloques_ = 0;
    std::uint32_t filas_ = 0;
    std::size_t perdidos_ = 0;
};
