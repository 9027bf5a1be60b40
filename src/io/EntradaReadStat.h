#pragma once
// The bytes of an SPSS file as ReadStat reads them: through a large buffer,
// the progress told from the place reached without asking the system. A
// portable file (.por) gets one mend: in its character table a byte that
// stands at more than one place keeps only its first, the later places taking
// the table's filler. PSPP writes the digits again at the places of the
// superscript digits, and ReadStat, taking the last place of each byte, then
// reads no number at all.
#include <readstat.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class EntradaReadStat {
public:
    explicit EntradaReadStat(bool portable) : portable_(portable) {}
    EntradaReadStat(const EntradaReadStat&) = delete;
    EntradaReadStat& operator=(const EntradaReadStat&) = delete;
    ~EntradaReadStat();

    // Makes the parser read through this entrada.
    void Instalar(readstat_parser_t* parser);
    // The places of the table this file had mended (offset in the file, byte).
    const std::vector<std::pair<long, char>>& Enmiendas() const { return enmiendas_; }

private:
    static int Abrir(const char* ruta, void* ctx);
    static int Cerrar(void* ctx);
    static readstat_off_t Buscar(readstat_off_t desplazamiento, readstat_io_flags_t desde, void* ctx);
    static ssize_t Leer(void* destino, size_t bytes, void* ctx);
    static readstat_error_t Avanzar(long tamano, readstat_progress_handler avance, void* usuario, void* ctx);
    void Enmendar();

    bool portable_;
    std::FILE* f_ = nullptr;
    std::vector<char> buffer_;
    long posicion_ = 0;
    long tamano_ = 0;
    std::vector<std::pair<long, char>> enmiendas_;
};
