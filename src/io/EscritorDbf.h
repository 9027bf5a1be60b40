#pragma once
// dBase III tables written from their bytes: integers as N(11), reals as
// N(20) with 8 decimals (in exponent form when they do not fit), texts as C
// of their length in Windows-1252, dates as D and times as C(8) "HH:MM:SS".
// The header's row count is set when the file is closed.
#include <string>
#include <vector>

#include "io/EscritorTabla.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"

class EscritorDbf : public EscritorTabla {
public:
    explicit EscritorDbf(std::string ruta);
    ~EscritorDbf() override;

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
        TipoCampoEscrito tipo;
        std::size_t ancho;
        std::size_t desplazamiento;
    };
    void Poner(int campo, const std::string& bytes, bool derecha);

    std::string ruta_;
    std::vector<Campo> campos_;
    std::size_t longitud_ = 1;
    std::unique_ptr<files::AtomicFileWriter> fichero_;
    std::unique_ptr<ByteWriter> escritor_;
    std::string fila_;
    std::uint32_t filas_ = 0;
    std::size_t perdidos_ = 0;
};
