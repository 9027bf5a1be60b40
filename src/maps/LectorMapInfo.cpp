#include "maps/LectorMapInfo.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>

#include "maps/LectorShapefile.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"

namespace {

std::string Texto(std::string_view bytes) {
    std::string t = cp1252::IsValidUtf8(bytes) ? std::string(bytes) : cp1252::Decode(bytes);
    RecortarBlancos(t);
    return t;
}

bool Igual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

// The words of a .mif: blank-separated, a text in double quotes ("" inside it) being one word.
class Palabras {
public:
    explicit Palabras(std::string_view texto) : texto_(texto) {}

    // The next word, or nothing at the end of the text.
    std::optional<std::string_view> Siguiente() {
        while (pos_ < texto_.size() && EsBlanco(texto_[pos_])) ++pos_;
        if (pos_ >= texto_.size()) return std::nullopt;
        const std::size_t inicio = pos_;
        if (texto_[pos_] == '"') {
            for (++pos_; pos_ < texto_.size(); ++pos_) {
                if (texto_[pos_] != '"') continue;
                if (pos_ + 1 < texto_.size() && texto_[pos_ + 1] == '"') ++pos_;
                else break;
            }
            pos_ = std::min(pos_ + 1, texto_.size());
        } else {
            while (pos_ < texto_.size() && !EsBlanco(texto_[pos_])) ++pos_;
        }
        return texto_.substr(inicio, pos_ - inicio);
    }
    // A word no more than the rest of the text can hold, read as a count.
    bool Cuenta(std::size_t& n, std::size_t palabrasPorElemento) {
        const auto p = Siguiente();
        long long v = -1;
        if (!p || std::from_chars(p->data(), p->data() + p->size(), v).ptr != p->data() + p->size() || v < 0)
            return false;
        n = static_cast<std::size_t>(v);
        return n <= (texto_.size() - pos_) / (2 * palabrasPorElemento);
    }
    bool Numero(double& v) {
        const auto p = Siguiente();
        if (!p) return false;
        const char* fin = p->data() + p->size();
        return std::from_chars(p->data(), fin, v).ptr == fin;
    }
    bool Punto(PuntoMapa& punto) { return Numero(punto.x) && Numero(punto.y); }

private:
    static bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    std::string_view texto_;
    std::size_t pos_ = 0;
};

bool Anillo(Palabras& p, std::size_t n, MapObject& o) {
    AnilloMapa anillo(n);
    for (PuntoMapa& punto : anillo) {
        if (!p.Punto(punto)) return false;
        o.caja.Ampliar(punto);
    }
    o.anillos.push_back(std::move(anillo));
    return true;
}

bool AnilloContado(Palabras& p, MapObject& o) {
    std::size_t n = 0;
    return p.Cuenta(n, 2) && Anillo(p, n, o);
}

// The rectangle of two corners, as a closed ring.
bool Rectangulo(Palabras& p, MapObject& o) {
    PuntoMapa a;
    PuntoMapa b;
    if (!p.Punto(a) || !p.Punto(b)) return false;
    AnilloMapa anillo{{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}};
    for (const PuntoMapa& punto : anillo) o.caja.Ampliar(punto);
    o.anillos.push_back(std::move(anillo));
    return true;
}

bool Saltar(Palabras& p, int palabras) {
    for (int i = 0; i < palabras; ++i)
        if (!p.Siguiente()) return false;
    return true;
}

// One object's geometry after its keyword; false when its numbers are missing or wrong.
// Style clauses (Pen, Brush, Center...) are words the caller passes over.
bool Geometria(Palabras& p, std::string_view clave, MapObject& o);

bool Coleccion(Palabras& p, MapObject& o) {
    std::size_t partes = 0;
    if (!p.Cuenta(partes, 2)) return false;
    for (std::size_t i = 0; i < partes; ++i) {
        const auto clave = p.Siguiente();
        if (!clave || !Geometria(p, *clave, o)) return false;
    }
    return true;
}

bool Geometria(Palabras& p, std::string_view clave, MapObject& o) {
    if (Igual(clave, "Point")) {
        o.geometria = GeometriaObjeto::Punto;
        return Anillo(p, 1, o);
    }
    if (Igual(clave, "Multipoint")) {
        o.geometria = GeometriaObjeto::Punto;
        std::size_t n = 0;
        if (!p.Cuenta(n, 2)) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (!Anillo(p, 1, o)) return false;
        return true;
    }
    if (Igual(clave, "Line")) {
        o.geometria = GeometriaObjeto::Linea;
        return Anillo(p, 2, o);
    }
    if (Igual(clave, "Pline")) {
        o.geometria = GeometriaObjeto::Linea;
        Palabras antes = p;
        const auto multiple = p.Siguiente();
        if (!multiple || !Igual(*multiple, "Multiple")) {
            p = antes;
            return AnilloContado(p, o);
        }
        std::size_t partes = 0;
        if (!p.Cuenta(partes, 2)) return false;
        for (std::size_t i = 0; i < partes; ++i)
            if (!AnilloContado(p, o)) return false;
        return true;
    }
    if (Igual(clave, "Region")) {
        o.geometria = GeometriaObjeto::Poligono;
        std::size_t anillos = 0;
        if (!p.Cuenta(anillos, 2)) return false;
        for (std::size_t i = 0; i < anillos; ++i)
            if (!AnilloContado(p, o)) return false;
        return true;
    }
    if (Igual(clave, "Rect") || Igual(clave, "Ellipse")) {
        o.geometria = GeometriaObjeto::Poligono;
        return Rectangulo(p, o);
    }
    if (Igual(clave, "Roundrect")) {
        o.geometria = GeometriaObjeto::Poligono;
        return Rectangulo(p, o) && Saltar(p, 1);
    }
    if (Igual(clave, "Arc")) {
        o.geometria = GeometriaObjeto::Linea;
        return Anillo(p, 2, o) && Saltar(p, 2);
    }
    if (Igual(clave, "Text")) {
        PuntoMapa a;
        PuntoMapa b;
        if (!Saltar(p, 1) || !p.Punto(a) || !p.Punto(b)) return false;
        o.geometria = GeometriaObjeto::Punto;
        const PuntoMapa centro{(a.x + b.x) / 2, (a.y + b.y) / 2};
        o.caja.Ampliar(centro);
        o.anillos.push_back({centro});
        return true;
    }
    return Igual(clave, "Collection") && Coleccion(p, o);
}

bool EsObjeto(std::string_view w) {
    for (const char* clave : {"none", "Point", "Multipoint", "Line", "Pline", "Region", "Rect", "Roundrect", "Ellipse",
                              "Arc", "Text", "Collection"})
        if (Igual(w, clave)) return true;
    return false;
}

// The header up to "Data": the delimiter of the .mid and the column names.
bool Cabecera(Palabras& p, char& delimitador, std::vector<std::string>& campos) {
    for (auto w = p.Siguiente(); w; w = p.Siguiente()) {
        if (Igual(*w, "Data")) return true;
        if (Igual(*w, "Delimiter")) {
            const auto d = p.Siguiente();
            if (!d || d->size() != 3 || d->front() != '"') return false;
            delimitador = (*d)[1];
        } else if (Igual(*w, "Columns")) {
            std::size_t n = 0;
            if (!p.Cuenta(n, 2)) return false;
            for (std::size_t i = 0; i < n; ++i) {
                const auto nombre = p.Siguiente();
                if (!nombre || !p.Siguiente()) return false;
                campos.push_back(Texto(*nombre));
            }
        }
    }
    return false;
}

bool Objetos(Palabras& p, std::vector<MapObject>& objetos) {
    for (auto w = p.Siguiente(); w; w = p.Siguiente()) {
        if (!EsObjeto(*w)) continue;
        MapObject o;
        if (!Igual(*w, "none") && !Geometria(p, *w, o)) return false;
        objetos.push_back(std::move(o));
    }
    return true;
}

// One line of the .mid: its fields split at the delimiter, a field in double quotes keeping it.
std::vector<std::string> Campos(std::string_view linea, char delimitador) {
    std::vector<std::string> campos;
    std::string campo;
    bool comillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (comillas) {
            if (c != '"') campo += c;
            else if (i + 1 < linea.size() && linea[i + 1] == '"') campo += linea[++i];
            else comillas = false;
        } else if (c == '"') {
            comillas = true;
        } else if (c == delimitador) {
            campos.push_back(Texto(campo));
            campo.clear();
        } else {
            campo += c;
        }
    }
    campos.push_back(Texto(campo));
    return campos;
}

// The .mid's rows, one a line, blank lines at its end left out.
std::vector<std::vector<std::string>> Filas(std::string_view mid, char delimitador, std::size_t columnas) {
    std::vector<std::string_view> lineas;
    for (std::size_t inicio = 0; inicio < mid.size();) {
        std::size_t fin = mid.find('\n', inicio);
        if (fin == std::string_view::npos) fin = mid.size();
        std::string_view linea = mid.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    while (!lineas.empty() && lineas.back().find_first_not_of(" \t") == std::string_view::npos) lineas.pop_back();
    std::vector<std::vector<std::string>> filas;
    for (std::string_view linea : lineas) {
        std::vector<std::string> fila = Campos(linea, delimitador);
        fila.resize(columnas);
        filas.push_back(std::move(fila));
    }
    return filas;
}

}  // namespace

bool LeerMapInfo(const std::string& ruta, MapLayer& capa) {
    const std::string rutaMid = FicheroHermano(ruta, ".mid");
    std::string mif;
    std::string mid;
    if (rutaMid.empty() || !files::ReadWholeFile(ruta, mif) || !files::ReadWholeFile(rutaMid, mid)) return false;
    Palabras p(mif);
    char delimitador = '\t';
    MapLayer leida;
    leida.fichero = ruta;
    if (!Cabecera(p, delimitador, leida.atributos.campos) || !Objetos(p, leida.objetos)) return false;
    leida.atributos.filas = Filas(mid, delimitador, leida.atributos.campos.size());
    if (leida.atributos.filas.size() != leida.objetos.size() && !leida.atributos.campos.empty()) return false;
    leida.atributos.filas.resize(leida.objetos.size());
    for (std::size_t i = 0; i < leida.objetos.size(); ++i)
        if (!leida.atributos.filas[i].empty()) leida.objetos[i].titulo = leida.atributos.filas[i].front();
    capa = std::move(leida);
    return true;
}
