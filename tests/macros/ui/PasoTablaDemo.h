#pragma once
// The settings text of a SEXO by REGION frequency table of the demo study, as
// its dialog saves it, for macros that make a table.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/ui/ImageListBox.h"
#include "platform/Files.h"
#include "tabulation/ui/FRTabula.h"

inline std::string PasoTablaDemo(QWidget* propietario, const std::string& carpeta) {
    TformTabula d(propietario, 0);
    for (auto [nombre, boton] : {std::pair{"SEXO", d.btnVarCol}, std::pair{"REGION", d.btnVarFil}}) {
        d.ListBoxVar->clearSelection();
        for (QListWidgetItem* i : d.ListBoxVar->findItems(QString::fromUtf8(nombre), Qt::MatchExactly))
            i->setSelected(true);
        boton->click();
    }
    const std::string fichero = carpeta + "/tabla.txt";
    EXPECT_TRUE(d.GuardarDefinicion(fichero));
    std::string texto;
    files::ReadWholeFile(fichero, texto);
    return texto;
}
