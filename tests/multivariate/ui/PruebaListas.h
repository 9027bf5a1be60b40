#pragma once
// What the multivariate dialogs' window tests share: a list's entries as
// texts, and how often a text stands in the results document.
#include <QListWidget>
#include <string>
#include <vector>

#include "output/DocumentoResultados.h"

inline std::vector<std::string> TextosLista(const QListWidget* lista) {
    std::vector<std::string> t;
    for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
    return t;
}

inline int VecesEnResultados(const std::string& texto) {
    int n = 0;
    const std::string& t = Resultados().Texto();
    for (std::size_t p = t.find(texto); p != std::string::npos; p = t.find(texto, p + 1)) ++n;
    return n;
}
