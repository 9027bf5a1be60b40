/*
 * Builds dBase and Paradox tables in memory, so tests can choose each byte and then damage it. A
 * test fills campos and filas, and Bytes() lays out the header, the field descriptions and the
 * padded rows. Field values are raw file bytes: the static helpers encode numbers, little-endian
 * for dBase and big-endian with a turned sign bit for Paradox. TablaPx borrows the Poner helpers
 * of TablaDbf, as its header numbers are little-endian too. FilasTabla works on any LectorTabla,
 * whatever the format.
 */
#pragma once
// Database tables for the import and export tests: dBase and Paradox files
// built byte by byte, and the rows of a table read through its reader.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "io/LectorTabla.h"

struct CampoDbf {
    std::string nombre;
    char letra = 'C';
    int ancho = 10;
    int decimales = 0;
};

struct TablaDbf {
    unsigned char version = 0x03;
    unsigned char idioma = 0x57;
    std::vector<CampoDbf> campos;
    // The raw bytes of each field; a row whose first field starts with
    // "\x01*" is deleted (the marker is dropped).
    std::vector<std::vector<std::string>> filas;

    // The header is 32 bytes, 32 more for each field and one terminator, and a record has one
    // leading byte for the deletion mark. Two fields of widths 5 and 6 give a header of 97 bytes
    // and records of 12.
    std::string Bytes() const {
        const std::size_t cabecera = 32 + 32 * campos.size() + 1;
        std::size_t registro = 1;
        for (const CampoDbf& c : campos) registro += static_cast<std::size_t>(c.ancho);
        std::string b(32, '\0');
        b[0] = static_cast<char>(version);
        // These three bytes are the date of last update: years since 1900, month and day. They are
        // constant so that the same table gives the same bytes.
        b[1] = 124;
        b[2] = 5;
        b[3] = 17;
        Poner32(b, 4, static_cast<std::uint32_t>(filas.size()));
        Poner16(b, 8, static_cast<std::uint16_t>(cabecera));
        Poner16(b, 10, static_cast<std::uint16_t>(registro));
        b[29] = static_cast<char>(idioma);
        for (const CampoDbf& c : campos) {
            std::string d(32, '\0');
            // At most 10 bytes of the name are copied, which leaves a zero in the eleventh as its
            // end.
            std::memcpy(d.data(), c.nombre.data(), std::min<std::size_t>(c.nombre.size(), 10));
            d[11] = c.letra;
            d[16] = static_cast<char>(c.ancho & 0xFF);
            // A character field has no decimals, so this byte carries the high part of its width:
            // 300 is stored as 44 here before and 1 in this one.
            d[17] = static_cast<char>(c.letra == 'C' ? c.ancho >> 8 : c.decimales);
            b += d;
        }
        b += '\x0D';
        for (const auto& fila : filas) {
            bool borrada = !fila.empty() && fila[0].rfind("\x01*", 0) == 0;
            b += borrada ? '*' : ' ';
            for (std::size_t k = 0; k < campos.size(); ++k) {
                std::string v = k < fila.size() ? fila[k] : std::string();
                // Removes the two marker bytes before padding, so the field keeps its full width.
                if (k == 0 && borrada) v = v.substr(2);
                const auto ancho = static_cast<std::size_t>(campos[k].ancho);
                const bool binario = std::strchr("IBYT", campos[k].letra) != nullptr;
                // Numbers of type N are right-aligned: "2.5" in width 6 gets three spaces in
                // front. Type F is left as given and padded behind.
                if (!binario && campos[k].letra == 'N' && v.size() < ancho) v.insert(0, ancho - v.size(), ' ');
                // Brings the value to the exact field width, since rows have no separators. Binary
                // fields are filled with zeros and the rest with spaces; a longer value is cut.
                v.resize(ancho, binario ? '\0' : ' ');
                b += v;
            }
        }
        b += '\x1A';
        return b;
    }

    static void Poner16(std::string& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>(v >> 8);
    }
    static void Poner32(std::string& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static std::string Le32(std::uint32_t v) {
        std::string b(4, '\0');
        Poner32(b, 0, v);
        return b;
    }
    // Copies the bytes in the machine's own order, which is little-endian on the usual platforms;
    // Poner32 doesn't depend on that.
    static std::string Le64(std::int64_t v) {
        std::string b(8, '\0');
        std::memcpy(b.data(), &v, 8);
        return b;
    }
    static std::string Doble(double v) {
        std::string b(8, '\0');
        std::memcpy(b.data(), &v, 8);
        return b;
    }
};

// A Paradox 7 table without a key built by hand: a 2048-byte header, blocks
// of bloqueKb kilobytes chained in file order, each as full as it can be.
struct CampoPx {
    std::string nombre;
    unsigned char tipo;
    int ancho;
};

struct TablaPx {
    std::vector<CampoPx> campos;
    std::vector<std::vector<std::string>> filas;  // raw field bytes, zero-padded
    int bloqueKb = 1;
    std::uint16_t paginaCodigos = 1252;

    // Needs at least one field, and a record that fits in a block less its 6-byte head; otherwise
    // the divisions below would have a zero divisor. The field list and names must also fit in the
    // 2048-byte header.
    std::string Bytes() const {
        std::size_t registro = 0;
        for (const CampoPx& c : campos) registro += static_cast<std::size_t>(c.ancho);
        const std::size_t bloque = static_cast<std::size_t>(bloqueKb) * 1024;
        const std::size_t porBloque = (bloque - 6) / registro;
        // Rounds up: 30 rows at 9 per block need 4 blocks. Without rows there are none, and the
        // first-block number in the header stays 0.
        const std::size_t bloques = (filas.size() + porBloque - 1) / porBloque;
        std::string h(2048, '\0');
        TablaDbf::Poner16(h, 0, static_cast<std::uint16_t>(registro));
        TablaDbf::Poner16(h, 2, 2048);
        h[4] = 2;
        h[5] = static_cast<char>(bloqueKb);
        TablaDbf::Poner32(h, 6, static_cast<std::uint32_t>(filas.size()));
        TablaDbf::Poner16(h, 0x0A, static_cast<std::uint16_t>(bloques));
        TablaDbf::Poner16(h, 0x0C, static_cast<std::uint16_t>(bloques));
        TablaDbf::Poner16(h, 0x0E, bloques > 0 ? 1 : 0);
        TablaDbf::Poner16(h, 0x10, static_cast<std::uint16_t>(bloques));
        TablaDbf::Poner16(h, 0x21, static_cast<std::uint16_t>(campos.size()));
        h[0x39] = 0x0C;
        TablaDbf::Poner16(h, 0x6A, paginaCodigos);
        std::size_t p = 0x78;
        for (const CampoPx& c : campos) {
            h[p++] = static_cast<char>(c.tipo);
            h[p++] = static_cast<char>(c.ancho);
        }
        // Skips the areas between the field list and the names, which stay zero. With 11 fields, p
        // goes from 142 to 451.
        p += 4 + 4 * campos.size() + 261;
        for (const CampoPx& c : campos) {
            h.replace(p, c.nombre.size(), c.nombre);
            // The extra step leaves a zero byte after each name as its end.
            p += c.nombre.size() + 1;
        }
        for (std::size_t b = 0; b < bloques; ++b) {
            std::string d(bloque, '\0');
            const std::size_t desde = b * porBloque;
            const std::size_t n = std::min(porBloque, filas.size() - desde);
            // Next and previous block numbers count from 1, and 0 means none. For the second of
            // four blocks, b is 1: the next is 3 and the previous is 1.
            TablaDbf::Poner16(d, 0, static_cast<std::uint16_t>(b + 1 < bloques ? b + 2 : 0));
            TablaDbf::Poner16(d, 2, static_cast<std::uint16_t>(b));
            // Stores the offset of the last row, not the number of rows. Each block has at least
            // one row, because the block count was rounded up from the rows, so n - 1 can't wrap.
            TablaDbf::Poner16(d, 4, static_cast<std::uint16_t>((n - 1) * registro));
            std::size_t q = 6;
            for (std::size_t r = desde; r < desde + n; ++r)
                for (std::size_t k = 0; k < campos.size(); ++k) {
                    std::string v = k < filas[r].size() ? filas[r][k] : std::string();
                    // Missing fields end up as all zeros, which is how Paradox marks a null.
                    v.resize(static_cast<std::size_t>(campos[k].ancho), '\0');
                    d.replace(q, v.size(), v);
                    q += v.size();
                }
            h += d;
        }
        return h;
    }
    // Big-endian bytes with the sign bit turned, as Paradox keeps numbers.
    static std::string Be(std::uint64_t v, int n) {
        std::string b(static_cast<std::size_t>(n), '\0');
        // Fills from the last byte backwards, so the lowest byte of v ends up last. For wider
        // values only the low n bytes are kept.
        for (int i = n - 1; i >= 0; --i, v >>= 8) b[static_cast<std::size_t>(i)] = static_cast<char>(v & 0xFF);
        b[0] = static_cast<char>(static_cast<unsigned char>(b[0]) ^ 0x80);
        return b;
    }
    static std::string Real(double x) {
        std::uint64_t v = 0;
        std::memcpy(&v, &x, 8);
        std::string b = Be(v, 8);
        // A negative number has all its bits inverted, not just the sign, so that the bytes sort
        // in numeric order. Be turns the sign bit of ~v once more, and the line after it turns it
        // back. For -0.25 the bits BF D0 00... become 40 2F FF..., below the BF D0 00... stored
        // for 0.25.
        if (x < 0) {
            b = Be(~v, 8);
            b[0] = static_cast<char>(static_cast<unsigned char>(b[0]) ^ 0x80);
        }
        return b;
    }
};

// Every row of a table, or as many as could be read before a failure.
inline std::vector<std::vector<ValorTabla>> FilasTabla(LectorTabla& l) {
    std::vector<std::vector<ValorTabla>> filas;
    std::string motivo;
    for (int r = 0; r < l.NumFilas(); ++r) {
        std::vector<ValorTabla> v;
        // The reason for the failure is dropped; a caller notices it only because fewer rows come
        // back than NumFilas() says.
        if (!l.LeerFila(r, v, motivo)) break;
        filas.push_back(std::move(v));
    }
    return filas;
}
