#pragma once
// "Desarrollar variables" (the transpose dialog) without its windows: a
// battery of variables sharing one code list turned into one variable per
// code of that list, whose values name the battery variables that took the
// code. The codes part (how each battery variable is coded in the new
// variables, an extra label text, the codes to develop) is asked of the
// caller's editor after the checks. The study's selection of the creation
// comes back when the object ends.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/FiltrarVar.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloDesaVar = "Transponer";
inline constexpr const char* kCabeceraDesaVar = "Desarrollar variables";
inline constexpr const char* kTituloDesaCod = "Códigos y Texto extra";
inline constexpr const char* kTituloSelCod = "Seleccionar códigos a desarrollar";
inline constexpr const char* kRaizDesaVar = "DESAVAR";
inline constexpr int kMaxNombreDesaVar = 15;

const TDescriptorDialogo& DescriptorDesaVar();

// Categorical, multiple and numeric metric variables, in study order.
std::vector<int> CandidatasDesaVar();

// One battery variable in the new variables: its code's label and definition.
struct TFilaDesaCod {
    std::string nombre{};   // "Nombre de códigos"
    std::string codigos{};  // "Códigos"
    bool operator==(const TFilaDesaCod&) const = default;
};

enum class EleccionDesaCod { Todos, Seleccionados, TextoComoCodigo };

// What the codes dialog settles.
struct TCodigosDesarrollo {
    std::string TextoExtra{};
    EleccionDesaCod Eleccion = EleccionDesaCod::Todos;
    std::string Seleccion{};     // the selection text shown ("1_3;5")
    std::vector<int> Elegidos{};  // 0-based codes chosen this time; none: every code
    std::vector<TFilaDesaCod> Filas{};
    bool operator==(const TCodigosDesarrollo&) const = default;
};

// Rows named after the battery variables, coded by their position from 1.
TCodigosDesarrollo CodigosDesarrolloPorDefecto(const std::vector<std::string>& bateria);
// The 1-based numbers of the 0-based codes given, runs of two or more written
// first + "_" + last, separated by the list separator.
std::string TextoSeleccionCodigos(const std::vector<int>& codigos);
// The codes dialog's OK: the first refusal (fila from 1 for a row's cell).
std::optional<TRechazoDialogo> ValidarCodigosDesarrollo(const TCodigosDesarrollo& codigos, int tipo);
// The 0-based codes of the first battery variable developed, in code order.
std::vector<int> CodigosADesarrollar(const TCodigosDesarrollo& codigos, int numCodigos);
// A row's definition reduced to its first value.
std::string PrimerValorDefinicion(const std::string& definicion);

// The codes part appended to a settings file; false after its message.
bool AnadirCodigosDesarrollo(const std::string& fichero, const TCodigosDesarrollo& codigos);
// The codes part of a settings file, from its line "Texto extra"; the
// selection text is read but chooses nothing. False when there is none.
bool LeerCodigosDesarrollo(const std::string& fichero, TCodigosDesarrollo& codigos);

class TDesaVar : public TDialogoMarco {
public:
    // The codes dialog over the proposal; false when cancelled.
    using EditorCodigos = std::function<bool(TCodigosDesarrollo& codigos)>;

    // A held selection is saved and every record selected.
    TDesaVar();

    std::string Filtro{};
    int TipoResultado = 2;  // 1 categorical, 2 multiple, 3 numeric metric, 4 numeric ordinal
    std::vector<std::string> Bateria{};
    std::string Destino{};
    bool Sustituir = false;
    std::string LineaCasos{};  // "Seleccionados n de N, p%"
    EditorCodigos EditarCodigos{};

    // "Restablecer": no battery and a new stem.
    void Restablecer();
    static std::string NombrePropuesto();
    // "Aplicar": the filter compiled and made the selection; false after its message.
    bool Aplicar();
    void RestaurarSeleccion() { seleccion_.Restaurar(); }
    // The codes dialog was cancelled in the last accept.
    bool Cancelado() const { return cancelado_; }

    // Saved while open: the codes dialog appends its part to that file.
    std::string Guardar(const std::string& fichero);
    // Opened while open: the codes dialog starts from that file's part.
    bool Abrir(const std::string& fichero);
    // The codes dialog's start: the opened file's part, else the defaults.
    TCodigosDesarrollo CodigosIniciales() const;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::optional<TRechazoDialogo> ValidarDestinos(const std::vector<int>& codigos) const;
    bool DesarrollarVariables(const TCodigosDesarrollo& codigos, const std::vector<int>& desarrollados);

    TSeleccionGuardada seleccion_;
    std::string guardado_{};
    std::string abierto_{};
    bool cancelado_ = false;
};
