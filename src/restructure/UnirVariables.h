#pragma once
// Joining several variables of the current study into one multiple-response
// variable, record by record over the active selection: accumulation of
// their values, exclusion of the later sources' values from the first's,
// coincidence with them, or extension of the first variable by the others'
// codes shifted to follow each other. Codes, integer codes and multiple
// answers are read from their columns; other values from their texts. Each
// join answers false after its message, having written nothing.
#include <optional>
#include <string>
#include <vector>

enum class TipoUnion { Acumulacion = 0, Exclusion = 1, Coincidencia = 2, Ampliacion = 3 };
inline constexpr int kNumTiposUnion = 4;

inline constexpr const char* kTextoSinMemoriaUnion = "No hay memoria para crear nueva variable";
inline constexpr const char* kTextoUniendo = "Uniendo variables";

// The caller's rules for the destination's label and codes.
struct TVarianteUnion {
    enum class Origen { Dialogo, Bloques };
    Origen origen = Origen::Dialogo;
    std::string texto{};           // the extra text: the destination's label in the join dialog
    bool comprobarCodigos = true;  // the join dialog's code check (accumulation takes every source's codes when off)
    std::string titulo{};          // the caption of the messages
};

bool UnirAcumulacion(const std::string& destino, const std::vector<std::string>& fuentes, const TVarianteUnion& variante);
bool UnirExclusion(const std::string& destino, const std::vector<std::string>& fuentes, const TVarianteUnion& variante);
bool UnirCoincidencia(const std::string& destino, const std::vector<std::string>& fuentes,
                      const TVarianteUnion& variante);
bool UnirAmpliacion(const std::string& destino, const std::vector<std::string>& fuentes, const TVarianteUnion& variante);
// The join of the kind.
bool Unir(TipoUnion tipo, const std::string& destino, const std::vector<std::string>& fuentes,
          const TVarianteUnion& variante);

// The code check of the accumulation: the sources with codes have as many
// codes as the first, and the same labels and definitions as the first with
// codes, position by position. The message of the first mismatch, translated.
std::optional<std::string> DiferenciaCodigosUnion(const std::vector<std::string>& fuentes);
// Some code of the sources has a range with an open end ("5_"), which the
// extension cannot shift.
bool CodigosConRangoAbierto(const std::vector<std::string>& fuentes);
// "Todas las variables a unir deben tener los mismos códigos", translated.
std::string MensajeMismosCodigos();
// "La variable destino no puede ser una variable a unir" when the destination
// is one of the sources, translated.
std::optional<std::string> DestinoEntreFuentes(const std::string& destino, const std::vector<std::string>& fuentes);
