/*
 * Builds a layer in memory: LeerShapefile loads the .shp and .shx whole, LeerObjetos follows the
 * index and hands the bytes of each record to LeerForma, and LeerTablaDbf supplies the rows.
 * Shapes and rows are matched by position alone, so neither side may drop an entry. The helpers
 * report a bad value by failing the ByteReader they were given, and Fallar turns that reader's
 * state into the file and offset the caller gets. Results are filled in locals and moved out last,
 * which is what leaves the caller's layer or table as it was on failure.
 */
#include "maps/LectorShapefile.h"

#include <filesystem>
#include <system_error>

#include "model/StringUtils.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"

namespace {

constexpr std::int32_t kCodigoShape = 9994;
constexpr std::size_t kCabecera = 100;

// Shapefiles mix byte orders: lengths, offsets and record numbers come through here, shape types
// and coordinates are read directly. The bytes 00 00 27 0A are read as 0x0A270000 and reversed to
// 0x0000270A, which is 9994.
bool LeerBigEndian(ByteReader& r, std::int32_t& v) {
    std::uint32_t u = 0;
    if (!r.ReadU32(u)) return false;
    u = (u >> 24) | ((u >> 8) & 0xFF00U) | ((u << 8) & 0xFF0000U) | (u << 24);
    v = static_cast<std::int32_t>(u);
    return true;
}

// A caller may reject a value that was read without trouble, so the reader is failed here to give
// FailOffset a position; an earlier failure keeps its own.
bool Fallar(ByteReader& r, const std::string& fichero, FalloLectura* fallo) {
    if (!r.Failed()) r.Fail();
    if (fallo) *fallo = {fichero, r.FailOffset()};
    return false;
}

// The header of a .shp or .shx: its magic and a length (in 16-bit words) that is the file's own.
bool LeerCabecera(ByteReader& r, std::int32_t& tipo) {
    std::int32_t codigo = 0;
    std::int32_t longitud = 0;
    std::int32_t version = 0;
    if (!LeerBigEndian(r, codigo) || codigo != kCodigoShape) return r.Fail();
    if (!r.Skip(20) || !LeerBigEndian(r, longitud)) return false;
    // The length stands at byte 24 and counts 16-bit words, so a header with no records after it
    // must say 50. The cast comes before the doubling, which could overflow an int32.
    if (longitud < 0 || static_cast<std::size_t>(longitud) * 2 != r.Size()) return r.FailAt(24);
    if (!r.ReadI32(version) || !r.ReadI32(tipo)) return false;
    // 36 bytes are consumed by now (4 + 20 + 4 + 4 + 4); this leaves the reader at the first
    // record or index entry.
    return r.Skip(kCabecera - 36);
}

enum class Forma { Nula, Punto, MultiPunto, Lineas, Poligonos, MultiParche, Desconocida };

// The codes 10 and 20 above a plain type are its Z and M variants. Their X and Y data come first
// in the same layout, so one reader serves all three and leaves the rest of the record unread.
Forma FormaDe(std::int32_t tipo) {
    switch (tipo) {
    case 0: return Forma::Nula;
    case 1: case 11: case 21: return Forma::Punto;
    case 8: case 18: case 28: return Forma::MultiPunto;
    case 3: case 13: case 23: return Forma::Lineas;
    case 5: case 15: case 25: return Forma::Poligonos;
    case 31: return Forma::MultiParche;
    default: return Forma::Desconocida;
    }
}

bool LeerPunto(ByteReader& r, PuntoMapa& p) { return r.ReadDouble(p.x) && r.ReadDouble(p.y); }

// numParts part starts, then the points cut into rings at them.
bool LeerPartes(ByteReader& r, bool tiposDeParte, MapObject& o) {
    std::int32_t partes = 0;
    std::int32_t puntos = 0;
    if (!r.Skip(32) || !r.ReadCount(partes, 4) || !r.ReadCount(puntos, 16)) return false;
    // The counts were read one by one, so both arrays are checked together here: 2 parts and 10
    // points need 168 bytes, or 176 when a multipatch adds a type for each part.
    if (!r.FitsItems(static_cast<std::int64_t>(partes) * (tiposDeParte ? 8 : 4) + std::int64_t{puntos} * 16, 1))
        return r.Fail();
    std::vector<std::int32_t> inicios;
    if (!r.ReadI32s(inicios, static_cast<std::size_t>(partes))) return false;
    if (tiposDeParte && !r.Skip(static_cast<std::size_t>(partes) * 4)) return false;
    // Points are read in sequence, never by seeking, so the first part has to start at point 0 for
    // the cuts to fall where the starts say.
    if (!inicios.empty() && inicios[0] != 0) return r.Fail();
    for (std::size_t i = 0; i < inicios.size(); ++i) {
        // A part ends where the next begins, the last at the point count: starts 0 and 5 with 12
        // points give rings of 5 and 7. Ordered starts keep the sizes below from going negative;
        // two equal starts give an empty ring.
        const std::int32_t fin = i + 1 < inicios.size() ? inicios[i + 1] : puntos;
        if (inicios[i] > fin) return r.Fail();
    }
    o.anillos.resize(inicios.size());
    for (std::size_t i = 0; i < inicios.size(); ++i) {
        const std::int32_t fin = i + 1 < inicios.size() ? inicios[i + 1] : puntos;
        AnilloMapa& anillo = o.anillos[i];
        anillo.resize(static_cast<std::size_t>(fin - inicios[i]));
        for (PuntoMapa& p : anillo) {
            if (!LeerPunto(r, p)) return false;
            o.caja.Ampliar(p);
        }
    }
    return true;
}

bool LeerPuntos(ByteReader& r, MapObject& o) {
    std::int32_t puntos = 0;
    if (!r.Skip(32) || !r.ReadCount(puntos, 16)) return false;
    o.anillos.resize(static_cast<std::size_t>(puntos), AnilloMapa(1));
    for (AnilloMapa& a : o.anillos) {
        if (!LeerPunto(r, a[0])) return false;
        o.caja.Ampliar(a[0]);
    }
    return true;
}

// One record's content (after its 8-byte header).
bool LeerForma(ByteReader& r, MapObject& o) {
    std::int32_t tipo = 0;
    if (!r.ReadI32(tipo)) return false;
    switch (FormaDe(tipo)) {
    // A null shape is a success with no rings: the object must stay in the list, or the later ones
    // would take the wrong rows.
    case Forma::Nula: return true;
    case Forma::Punto: {
        o.geometria = GeometriaObjeto::Punto;
        o.anillos.assign(1, AnilloMapa(1));
        if (!LeerPunto(r, o.anillos[0][0])) return false;
        o.caja.Ampliar(o.anillos[0][0]);
        return true;
    }
    case Forma::MultiPunto: o.geometria = GeometriaObjeto::Punto; return LeerPuntos(r, o);
    case Forma::Lineas: o.geometria = GeometriaObjeto::Linea; return LeerPartes(r, false, o);
    // Polygons and multipatches leave geometria at its default, Poligono.
    case Forma::Poligonos: return LeerPartes(r, false, o);
    case Forma::MultiParche: return LeerPartes(r, true, o);
    case Forma::Desconocida: break;
    }
    return r.Fail();
}

bool LeerObjetos(std::string_view shp, std::string_view shx, const std::string& rutaShp, const std::string& rutaShx,
                 std::vector<MapObject>& objetos, FalloLectura* fallo) {
    ByteReader indice(shx);
    ByteReader cuerpo(shp);
    std::int32_t tipo = 0;
    if (!LeerCabecera(indice, tipo)) return Fallar(indice, rutaShx, fallo);
    if (!LeerCabecera(cuerpo, tipo)) return Fallar(cuerpo, rutaShp, fallo);
    // Past its header the index is only 8-byte entries, so its size gives the number of objects:
    // 124 bytes hold 3.
    if (indice.Remaining() % 8 != 0) return Fallar(indice, rutaShx, fallo);
    objetos.resize(indice.Remaining() / 8);
    for (MapObject& o : objetos) {
        std::int32_t offset = 0;
        std::int32_t longitud = 0;
        if (!LeerBigEndian(indice, offset) || !LeerBigEndian(indice, longitud)) return Fallar(indice, rutaShx, fallo);
        // Both values count 16-bit words, so an offset of 50 is byte 100, just after the header.
        // The 64-bit sums keep a large offset from wrapping around the bound check.
        const std::int64_t inicio = std::int64_t{offset} * 2;
        const std::int64_t bytes = std::int64_t{longitud} * 2;
        if (offset < 0 || longitud < 0 || inicio < static_cast<std::int64_t>(kCabecera) ||
            inicio + 8 + bytes > static_cast<std::int64_t>(shp.size()))
            return Fallar(indice, rutaShx, fallo);
        ByteReader cabecera(shp.substr(static_cast<std::size_t>(inicio), 8), static_cast<std::size_t>(inicio));
        std::int32_t numero = 0;
        std::int32_t contenido = 0;
        if (!LeerBigEndian(cabecera, numero) || !LeerBigEndian(cabecera, contenido) || contenido != longitud)
            return Fallar(cabecera, rutaShp, fallo);
        // The reader sees this record only, so a wrong count inside it cannot run into the next
        // one; the second argument is where the slice begins in the .shp.
        ByteReader registro(shp.substr(static_cast<std::size_t>(inicio) + 8, static_cast<std::size_t>(bytes)),
                            static_cast<std::size_t>(inicio) + 8);
        if (!LeerForma(registro, o)) return Fallar(registro, rutaShp, fallo);
    }
    return true;
}

// Each text is judged alone: valid UTF-8 is kept as it is, anything else is decoded as
// Windows-1252.
std::string TextoCampo(std::string_view bytes) {
    std::string t = cp1252::IsValidUtf8(bytes) ? std::string(bytes) : cp1252::Decode(bytes);
    RecortarBlancos(t);
    return t;
}

bool LeerDbf(std::string_view dbf, ByteReader& r, AttributeTable& tabla) {
    std::uint32_t registros = 0;
    std::uint16_t cabecera = 0;
    std::uint16_t longitud = 0;
    if (!r.Skip(4) || !r.ReadU32(registros) || !r.ReadU16(cabecera) || !r.ReadU16(longitud) || !r.Skip(20))
        return false;
    // The smallest header is 32 fixed bytes and the 0x0D that ends the descriptors. Holding
    // cabecera to the file size also keeps the subtraction in the next check from going below
    // zero.
    if (cabecera < 33 || cabecera > dbf.size() || longitud < 1) return r.FailAt(8);
    if (std::uint64_t{registros} * longitud > dbf.size() - cabecera) return r.FailAt(4);
    std::vector<std::size_t> anchos;
    // Starts at 1 for the deletion flag before the fields: widths 10 and 5 need records of at
    // least 16 bytes.
    std::size_t total = 1;
    while (r.Position() + 32 <= cabecera && static_cast<unsigned char>(dbf[r.Position()]) != 0x0D) {
        std::string descriptor;
        if (!r.ReadBytes(32, descriptor)) return false;
        // A name fills up to 11 bytes or ends at a null; with no null find gives npos and min
        // picks 11.
        const std::string_view nombre(descriptor.data(), std::min<std::size_t>(11, descriptor.find('\0')));
        tabla.campos.push_back(TextoCampo(nombre));
        anchos.push_back(static_cast<unsigned char>(descriptor[16]));
        total += anchos.back();
    }
    if (total > longitud) return r.FailAt(10);
    tabla.filas.assign(registros, {});
    for (std::uint32_t i = 0; i < registros; ++i) {
        // The last 1 steps over the deletion flag, which is not consulted: a record marked as
        // deleted keeps its row, and the rows stay in step with the shapes.
        std::size_t p = cabecera + std::size_t{i} * longitud + 1;
        auto& fila = tabla.filas[i];
        fila.reserve(anchos.size());
        for (std::size_t ancho : anchos) {
            fila.push_back(TextoCampo(dbf.substr(p, ancho)));
            p += ancho;
        }
    }
    return true;
}

}  // namespace

std::string FicheroHermano(const std::string& ruta, const std::string& extension) {
    namespace fs = std::filesystem;
    const fs::path p(ruta);
    const std::string buscado = p.stem().string() + extension;
    const fs::path carpeta = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    const fs::path exacto = carpeta / buscado;
    if (fs::is_regular_file(exacto, ec)) return exacto.string();
    // Reached when the exact name is absent, as on file systems that tell case apart: Zona.shp
    // then still finds ZONA.DBF. A folder that cannot be listed sets ec and gives an empty result,
    // not an exception.
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.size() == buscado.size() && cp1252::EqualNoCase(nombre, buscado) && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

bool LeerShapefile(const std::string& ruta, MapLayer& capa, FalloLectura* fallo) {
    const std::string rutaShx = FicheroHermano(ruta, ".shx");
    const std::string rutaDbf = FicheroHermano(ruta, ".dbf");
    std::string shp;
    std::string shx;
    if (!files::ReadWholeFile(ruta, shp) || rutaShx.empty() || !files::ReadWholeFile(rutaShx, shx)) {
        if (fallo) *fallo = {rutaShx.empty() ? ruta : rutaShx, 0};
        return false;
    }
    MapLayer leida;
    leida.fichero = ruta;
    if (rutaDbf.empty()) {
        if (fallo) *fallo = {ruta, 0};
        return false;
    }
    if (!LeerObjetos(shp, shx, ruta, rutaShx, leida.objetos, fallo)) return false;
    if (!LeerTablaDbf(rutaDbf, leida.atributos, fallo)) return false;
    // Stops at the shorter of the two lists; objects without a row, or with a row of no fields,
    // keep an empty title.
    for (std::size_t i = 0; i < leida.objetos.size() && i < leida.atributos.filas.size(); ++i)
        if (!leida.atributos.filas[i].empty()) leida.objetos[i].titulo = leida.atributos.filas[i].front();
    capa = std::move(leida);
    return true;
}

bool LeerTablaDbf(const std::string& ruta, AttributeTable& tabla, FalloLectura* fallo) {
    std::string dbf;
    if (!files::ReadWholeFile(ruta, dbf)) {
        if (fallo) *fallo = {ruta, 0};
        return false;
    }
    AttributeTable leida;
    ByteReader r(dbf);
    if (!LeerDbf(dbf, r, leida)) return Fallar(r, ruta, fallo);
    tabla = std::move(leida);
    return true;
}
