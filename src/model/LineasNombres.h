#pragma once
// Names listed in lines of a report: each cut to ancho characters,
// right-aligned in ancho and followed by separador, porLinea names a line
// (all in one line when porLinea is 0).
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> LineasDeNombres(const std::vector<std::string>& nombres, int ancho, std::string_view separador,
                                         int porLinea);
