// Every text the variable dialogs show has an entry in each shipped catalogue.
#include <QAbstractButton>
#include <memory>
#include <set>

#include "VariablesUiSupport.h"
#include "model/LibreriaVariables.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/FRLlibVars1.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FROrdCodis.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/FRSelUnaVar.h"
#include "variables/ui/FRSelVar.h"
#include "variables/ui/FRtextab.h"

namespace {

using CatalogoVariables = VariablesUi;

// The texts come from three sources: the widgets of windows built but never shown, their button
// tool tips, and two written lists for texts that such a window does not yet carry. A text that a
// dialog sets later in its life has to be added to those lists by hand, or this test won't notice
// that it lacks an entry.
TEST_F(CatalogoVariables, EveryWindowTextOfTheVariableDialogsHasAnEntry) {
    // The demo study comes first because several windows below are built on variable 0.
    CargarDemo();
    // The library and its study are declared before the vector of windows, so they are destroyed
    // after it and outlive the windows built on them.
    TLibVar libreria;
    TEstudi estudioLibreria;
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.push_back(std::make_unique<TFormPropsVar>(nullptr, 0, 0, std::vector<int>{0}));
    ventanas.push_back(std::make_unique<TFormNuevaVar>(nullptr, -1, 1));
    ventanas.push_back(std::make_unique<TformSelVar>(nullptr, TTiposVariable(), true));
    ventanas.push_back(std::make_unique<TFormSelUnaVar>(nullptr, ""));
    ventanas.push_back(std::make_unique<TformProVar>(nullptr, E(), 0));
    ventanas.push_back(std::make_unique<TformLibVar>(nullptr, "", libreria));
    ventanas.push_back(std::make_unique<TFormLlibVars1>(nullptr, estudioLibreria));
    ventanas.push_back(std::make_unique<TFormtextab>(nullptr, TextosTab{}));
    ventanas.push_back(std::make_unique<TFormOrdCodis>(nullptr, std::vector<int>{0}));
    // A set keeps one copy of a text that several windows share, so each is looked up once per
    // language.
    std::set<std::string> textos;
    for (const auto& v : ventanas) {
        for (const QString& t : TextosTraducibles(v.get())) textos.insert(t.toStdString());
        for (const QAbstractButton* b : v->findChildren<QAbstractButton*>())
            if (!b->toolTip().isEmpty()) textos.insert(b->toolTip().toStdString());
    }
    // Texts the windows set as they show a variable or a choice.
    for (const char* t : {"Códigos permitidos en la variable aunque no estén codificados", "Longitud", "Ninguno",
                          "-Ninguna-", "Propiedades de la variable", "Seleccionar una opción",
                          "Recalcular las columnas inicio y fin", "A partir de los datos existentes",
                          "A partir del tamaño del campo de grabación", "Cargar variable", "Guardar variable",
                          "Librerías de variables (.qtl)", "Librería de variables (*.qtl)", "Nombre", "Código",
                          "Marca clase"})
        textos.insert(t);
    // The new-variable menu of the properties dialog.
    for (const char* t : {"&Categoría/nominal", "&Múltiple", "Numérica m&étrica", "Numérica &ordinal", "&Alfanumérica",
                          "&Fecha", "&Hora", "E&xpresión aritmética", "&Virtual", "&Orden", "&Aleatoria",
                          "Fecha &grabación", "Hora g&rabación", "&Sinónimo"})
        textos.insert(t);
    // A floor on the number gathered: were the collecting to fail and leave the set nearly empty,
    // the loop below would pass with almost nothing checked.
    EXPECT_GT(textos.size(), 150U);
    for (const char* codigo : {"en", "ca", "pt"}) {
        // A fresh dictionary for each language, so that an entry loaded for one can't hide its
        // absence in the next.
        Diccionario d;
        ASSERT_TRUE(d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString()));
        // The missing texts are joined into one string, so a single failure names them all for
        // that language.
        std::string faltan;
        for (const std::string& t : textos)
            if (!t.empty() && !d.Contiene(t)) faltan += "\n" + t;
        EXPECT_TRUE(faltan.empty()) << codigo << " lacks:" << faltan;
    }
}

}  // namespace
