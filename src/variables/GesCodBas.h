#pragma once
// "Gestión de códigos con bases" without its window: which code bases each
// code of a variable (and the five special rows) carries, edited on a working
// copy of the attachments of the listed variables and written back on
// Aceptar. Bases are attached, changed and removed; one base per code can be
// made from the codes of a second variable; the attachments go to and come
// from the code-bases text file:
//   "Bases de codigos" / "" / "Variables" / per variable its name, then per
//   attachment "BAS:" position TAB "COD:" code TAB base name TAB condition.
// Works on the current study; the bases themselves are the study's.
#include <map>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"

class EscritorParametros;
class LectorParametros;

struct TAdjuntoBase {
    int codigo = 0;  // 0-based, or -1 to -5 for the special rows
    int base = 0;
    bool ponderada = false;

    bool operator==(const TAdjuntoBase&) const = default;
};

class TGesCodBas {
public:
    static constexpr const char* kTitulo = "Gestión de códigos con bases";
    static constexpr const char* kCabecera = "Bases de codigos";
    static constexpr int kFilasEspeciales = 5;

    explicit TGesCodBas(std::vector<int> lista);

    bool Valida() const { return !lista_.empty(); }
    const std::vector<int>& Lista() const { return lista_; }
    std::string Caption() const;
    // "Variables: " and the first variable's name, "..." for several.
    std::string TextoVariables() const;
    // "Códigos" and the first row's label; "..." and the last row's for several.
    std::string TextoCodigos(int arriba, int abajo) const;

    int NumCodigos() const;
    // Rows 1..n are the codes, then "No definido" (-1) to "Agrupar especiales" (-5).
    int CodigoDeFila(int fila) const;
    int Filas() const { return NumCodigos() + kFilasEspeciales + 1; }
    CeldasRejilla Celdas() const;
    // The attachments of a variable in the working copy.
    const std::vector<TAdjuntoBase>& Adjuntos(int variable);
    // The study base shown at the cell (the k-th base of the row's code); -1 none.
    int BaseEnCelda(int variable, int columna, int fila);
    bool PonderadaEnCelda(int columna, int fila);

    // Each selected row's code of every listed variable gets the base.
    void NuevaBase(int arriba, int abajo, int base, bool ponderada);
    // The base at the cell replaced, in every listed variable that has it on that code.
    void ModificarBase(int columna, int fila, int base, bool ponderada);
    // The bases the selected cells show, each variable's own, removed (asked first).
    bool BorrarBases(const SeleccionRejilla& seleccion);
    // One base per code from the codes of another variable with as many
    // codes, preceded by this variable's code with " Y " or " O " (union 1
    // or 2; 0 none), attached weighted to the first variable's codes.
    bool AsignarVariable(int otra, int union_);
    // After the code-base list was rebuilt: the attachments follow their bases.
    void TrasGestionarBases(const std::vector<int>& mapa);

    std::string Texto();
    // The path written, empty when the file could not be made (reported).
    std::string GuardarInformacion(const std::string& fichero);
    bool LeerTexto(LectorParametros& lector);
    bool AbrirInformacion(const std::string& fichero);

    bool Cambiado() const { return cambiado_; }
    void Aceptar();

private:
    EscritorParametros Escritor();
    std::vector<int> BasesDeCodigo(int variable, int codigo);
    int IndiceAdjunto(int variable, int codigo, int k);

    std::vector<int> lista_;
    std::map<int, std::vector<TAdjuntoBase>> copia_;
    std::map<int, std::vector<TAdjuntoBase>> inicial_;
    bool cambiado_ = false;
};

// "Nueva base para códigos": an existing code base, or a new one made here.
class TNewCodBas {
public:
    static constexpr const char* kTitulo = "Nueva base para códigos";

    TNewCodBas(int base, bool ponderada);

    // The study's code-base names, for the combo.
    static std::vector<std::string> Nombres();
    bool CrearNueva = false;
    int Base = -1;
    bool Ponderada = false;
    std::string Nombre;
    std::string Condicion;

    // "Existente" needs a chosen base; "Crear una nueva" a name and a
    // condition that compiles, and then the base is made. False (reported) otherwise.
    bool Aceptar();
};
