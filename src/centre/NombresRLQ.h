#pragma once
// The one naming rule of the RLQ tools: score variables "RLQ" + gg + "_" +
// mm + "_" + ii (generation, brand, item), order variables "MAR" + gg + "_" +
// mm + "_" + NN (the last item) and rank variables "$" + score name + "_" + n.
// Numbers below 10 take a leading "0". Readers take the numbers at fixed
// positions: the generation from the two characters after "RLQ", the item
// from the last two characters, the brand from the two before the item's "_".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kPrefijoRLQ = "RLQ";
inline constexpr const char* kPrefijoRangoRLQ = "$RLQ";

// "01" .. "09", then "10", "11" ... "100".
std::string DosCifras(int n);

std::string NombrePuntuacionRLQ(int generacion, int marca, int item);
std::string NombreOrdenRLQ(int generacion, int marca, int ultimoItem);

// The numbers of a score or rank name read at their positions.
struct ClaveRLQ {
    int generacion = 0;
    int marca = 0;
    int item = 0;
};

// The generation of any name holding "RLQ": the two characters after it, or
// none when they are no number.
std::optional<int> GeneracionRLQ(std::string_view nombre);
// A score name "RLQgg_mm_ii" read at its positions; none for another name.
std::optional<ClaveRLQ> LeerPuntuacionRLQ(std::string_view nombre);
// A rank name "$RLQgg_mm_ii_n": the key of its score variable, or none.
std::optional<ClaveRLQ> LeerRangoRLQ(std::string_view nombre);
// The score variable a rank name was made from ("$RLQ01_03_02_1" gives
// "RLQ01_03_02"); "" for another name.
std::string PuntuacionDeRango(const std::string& nombre);
// Whether the name is exactly a score name of two-digit numbers.
bool EsPuntuacionRLQ(std::string_view nombre);

// The study's variables whose names hold "RLQ", in study order.
std::vector<int> VariablesRLQ();
