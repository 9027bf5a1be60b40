#pragma once
// Drives the table dialogs' pickers: in the picker that opens next, picks
// the items of those rows, then presses the button.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"

inline void ElegirEnSelector(std::vector<int> filas, const char* boton = "btnAceptar") {
    AlAbrirModal([filas, boton](QWidget* w) {
        auto* lista = w->findChild<QListWidget*>();
        ASSERT_NE(lista, nullptr) << w->metaObject()->className();
        lista->clearSelection();
        for (int f : filas) {
            ASSERT_LT(f, lista->count()) << w->objectName().toStdString();
            lista->item(f)->setSelected(true);
        }
        auto* pulsar = w->findChild<QPushButton*>(QString::fromUtf8(boton));
        ASSERT_NE(pulsar, nullptr) << boton;
        pulsar->click();
    });
}
