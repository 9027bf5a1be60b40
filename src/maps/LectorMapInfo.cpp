#include "maps/LectorMapInfo.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <memory>
#include <mutex>

#include "maps/LectorShapefile.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"

namespace {

void RegistrarControladores() {
    static std::once_flag hecho;
    std::call_once(hecho, [] { GDALAllRegister(); });
}

struct CerrarDataset {
    void operator()(void* d) const { GDALClose(d); }
};
struct DestruirFeature {
    void operator()(OGRFeatureH f) const { OGR_F_Destroy(f); }
};
using Dataset = std::unique_ptr<void, CerrarDataset>;
using Feature = std::unique_ptr<std::remove_pointer_t<OGRFeatureH>, DestruirFeature>;

// The driver's messages are the reader's business, not the terminal's.
class ErroresCallados {
public:
    ErroresCallados() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~ErroresCallados() { CPLPopErrorHandler(); }
    ErroresCallados(const ErroresCallados&) = delete;
    ErroresCallados& operator=(const ErroresCallados&) = delete;
};

std::string Texto(const char* bytes) {
    const std::string_view b = bytes ? bytes : "";
    std::string t = cp1252::IsValidUtf8(b) ? std::string(b) : cp1252::Decode(b);
    RecortarBlancos(t);
    return t;
}

AnilloMapa Puntos(OGRGeometryH g, CajaMapa& caja) {
    AnilloMapa anillo(static_cast<std::size_t>(OGR_G_GetPointCount(g)));
    for (std::size_t i = 0; i < anillo.size(); ++i) {
        anillo[i] = {OGR_G_GetX(g, static_cast<int>(i)), OGR_G_GetY(g, static_cast<int>(i))};
        caja.Ampliar(anillo[i]);
    }
    return anillo;
}

// Polygons give their rings, lines their parts and points one ring each, at any depth of collections.
void AnadirGeometria(OGRGeometryH g, MapObject& o) {
    if (!g) return;
    switch (wkbFlatten(OGR_G_GetGeometryType(g))) {
    case wkbPoint:
        o.geometria = GeometriaObjeto::Punto;
        o.anillos.push_back(Puntos(g, o.caja));
        return;
    case wkbLineString:
        o.geometria = GeometriaObjeto::Linea;
        o.anillos.push_back(Puntos(g, o.caja));
        return;
    case wkbPolygon:
        o.geometria = GeometriaObjeto::Poligono;
        for (int i = 0; i < OGR_G_GetGeometryCount(g); ++i) o.anillos.push_back(Puntos(OGR_G_GetGeometryRef(g, i), o.caja));
        return;
    default:
        for (int i = 0; i < OGR_G_GetGeometryCount(g); ++i) AnadirGeometria(OGR_G_GetGeometryRef(g, i), o);
    }
}

}  // namespace

bool LeerMapInfo(const std::string& ruta, MapLayer& capa) {
    if (FicheroHermano(ruta, ".mid").empty()) return false;
    RegistrarControladores();
    ErroresCallados callados;
    CPLErrorReset();
    const char* const controladores[] = {"MapInfo File", nullptr};
    Dataset datos(GDALOpenEx(ruta.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, controladores, nullptr, nullptr));
    if (!datos || GDALDatasetGetLayerCount(datos.get()) < 1) return false;
    OGRLayerH capaOgr = GDALDatasetGetLayer(datos.get(), 0);
    OGRFeatureDefnH definicion = OGR_L_GetLayerDefn(capaOgr);
    MapLayer leida;
    leida.fichero = ruta;
    const int campos = OGR_FD_GetFieldCount(definicion);
    for (int i = 0; i < campos; ++i) leida.atributos.campos.push_back(Texto(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definicion, i))));
    OGR_L_ResetReading(capaOgr);
    for (Feature f(OGR_L_GetNextFeature(capaOgr)); f; f.reset(OGR_L_GetNextFeature(capaOgr))) {
        MapObject o;
        AnadirGeometria(OGR_F_GetGeometryRef(f.get()), o);
        std::vector<std::string> fila;
        for (int i = 0; i < campos; ++i) fila.push_back(Texto(OGR_F_GetFieldAsString(f.get(), i)));
        if (!fila.empty()) o.titulo = fila.front();
        leida.objetos.push_back(std::move(o));
        leida.atributos.filas.push_back(std::move(fila));
    }
    if (CPLGetLastErrorType() >= CE_Failure) return false;
    capa = std::move(leida);
    return true;
}
