#pragma once
// The rank kinds of the correlation engine: Spearman (kind 8) and Kendall's
// tau (kind 9) of every pair, over the records where both have a value, and
// Kendall's coefficient of concordance W (kind 10), each record ranking the
// variables.
#include <memory>

#include "stats/CoInfo.h"

std::unique_ptr<CalculoCoInfo> CrearCalculoSpearman();
std::unique_ptr<CalculoCoInfo> CrearCalculoKendall();
std::unique_ptr<CalculoCoInfo> CrearCalculoConcordancia();
