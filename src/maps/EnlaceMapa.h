#pragma once
// The link of the study to a map, held for the program's run and never
// stored: the layer file and the categorical variable whose values are the
// map's object numbers, and whether a thematic map window is open. Opening a
// study clears all three. A record falls on the map when its link value is a
// whole number from 1 to the number of objects.
#include <string>
#include <vector>

inline constexpr const char* kTituloEnlace = "Enlazar estudio con un mapa";
inline constexpr const char* kSinCandidatosEnlace = "No existe ninguna variable de tipo categoría/nominal para enlazar";
inline constexpr const char* kSinCampoEnlace = "No hay ningún campo de enlace seleccionado";
inline constexpr const char* kDatosNoDisponibles = "Información no disponible para este formato";

struct EnlaceMapa {
    std::string FicheroGIS;
    std::string CampoEnlaceGIS;
    bool MapaAbierto = false;
};

EnlaceMapa& EnlaceActual();
// What opening a study does: no link and no thematic map window.
void BorrarEnlaceMapa();

// The names of the categorical variables, in study order.
std::vector<std::string> CandidatosEnlace();
// The records (all of them, whatever the selection) whose link value falls on one of n objects.
int RegistrosEnMapa(int variable, int numObjetos);
// "Existen 3 de 5 registros referenciados en el mapa".
std::string TextoComprobacion(int enMapa, int registros);
// "mapa (file)", "enlazado con el estudio", "mediante el campo VAR" on three lines.
std::string TextoEnlazado(const std::string& fichero, const std::string& campo);

// What "Ver datos" shows for a map file: the grid of its objects (".mif",
// ".lyr"), the field choice of its table (".shp"), or nothing.
enum class DatosDeMapa { Objetos, CamposShp, NoDisponible };
DatosDeMapa DatosDeFichero(const std::string& fichero);
