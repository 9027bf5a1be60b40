#pragma once
// The single-variable kinds of the correlation engine: the point-biserial
// correlation (kind 7) of each variable with the active selection, over every
// record of the study with the population deviation, and the one-sample t
// test (kind 11) of each variable's weighted mean against the control value,
// the last item. Values are shifted by the first one used before summing.
#include <memory>
#include <optional>
#include <span>

#include "stats/CoInfo.h"

// r, W - 2 rounded and t of values with their weights, the selected ones
// marked: r none when no weight is selected, all is, or the deviation is 0.
TEntradaCoInfo BiserialPuntual(std::span<const double> y, std::span<const double> w,
                               std::span<const std::uint8_t> seleccionado);
// The weighted mean, n - 1 and t against the control (n the rounded weight
// total): none when the weight total is 0 or 1.
TEntradaCoInfo TUnaMuestra(std::span<const double> y, std::span<const double> w, double control);

std::unique_ptr<CalculoCoInfo> CrearCalculoBiserial();
std::unique_ptr<CalculoCoInfo> CrearCalculoTUnaMuestra();
