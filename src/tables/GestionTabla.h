#pragma once
// Table management after the fact: the lines of the header blocks and cells
// as the management lists show them, a block's editable data and their
// application (with the field limits checked first, so a refused change
// leaves the table as it was), and the raw matrix with the description of
// every header cell ("Cabecera de tabulación").
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class TTabulacion;
struct TDefCabTabVar;
struct TDefCabTab;

inline constexpr std::size_t kMaxNombreGestion = 20;
inline constexpr std::size_t kMaxTextoGestion = 200;
inline constexpr std::size_t kMaxAliasGestion = 128;
inline constexpr std::size_t kMaxBaseGestion = 128;
inline constexpr std::size_t kMaxCodigoGestion = 255;

// The short name of a statistic type (at most 10 characters; empty above 24).
std::string NombreTipoGestion(int tipo);
// "V (base)", "Base (base)" or "" for a block.
std::string LineaBloqueGestion(const TDefCabTabVar& b);
// "Códigos label", "Estad: Media", "Cadena: text", "Función: text".
std::string LineaCeldaGestion(TTabulacion& t, const TDefCabTabVar& b, const TDefCabTab& c);

struct DatosCabecera {
    bool conVariable = false;
    std::string nombre;
    std::string textoExtra;
    std::string alias;
    bool mostrarNombre = false;
    bool mostrarTexto = false;
    std::vector<std::string> codigos;  // the labels in code order
    std::string nombreBase;
    std::string ponderacion;
    int decEst = 0;
    int decPor = 0;
    bool salto = false;
    bool visible = false;
};

DatosCabecera LeerDatosCabecera(const TTabulacion& t, bool columnas, int bloque, int celda);
// False with the message when a text is over its limit (the table is unchanged).
bool AplicarDatosCabecera(TTabulacion& t, bool columnas, int bloque, int celda, const DatosCabecera& d,
                          std::string& mensaje);

// The matrix with 4 fixed rows and columns of header descriptions.
RejillaTexto RejillaCabeceras(const TTabulacion& t);
