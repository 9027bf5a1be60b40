/*
 * Checks how questionnaires reach the current study: through the language picker, through the XML
 * reader and through the main window's Open. The picker is first used alone, then by the reader
 * when a questionnaire holds two languages. Open is tried with a file that fails, which must keep
 * the old study, and then with a good one, which replaces it. Replies and notices pass through
 * shell_, so they must be set before the action that asks.
 */
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ImpExpQue.h"
#include "io/ui/FRSelIdioma.h"
#include "platform/DocumentoXml.h"
#include "shell/ui/TiposFichero.h"
#include "study/EstudioActual.h"

namespace {

// The order of the entries matters: the two-language test picks index 1 and expects the English
// text.
const RegistroVentanaPrueba kSelIdioma("TFormSelIdioma", [](ContextoVentana& c) {
    auto picker = std::make_unique<TFormSelIdioma>(&c.Principal());
    picker->cbIdiomas()->addItem(QStringLiteral("Español(Defecto)"));
    picker->cbIdiomas()->addItem(QStringLiteral("English"));
    return picker;
});

class CuestionarioUi : public IoUi {};

TEST_F(CuestionarioUi, ThePickerClosesOnlyWithALanguageChosen) {
    TFormSelIdioma d(principal_.get());
    EXPECT_EQ(d.windowTitle(), "Seleccion de idioma");
    EXPECT_FALSE(d.cbIdiomas()->isEditable());
    EXPECT_NE(d.findChild<QLabel*>()->text().indexOf("Seleccione el idioma a cargar:"), -1);
    d.cbIdiomas()->addItem(QStringLiteral("Català"));
    // Index -1 leaves nothing selected, so accepting must not end the dialog and result() stays at
    // 0.
    d.cbIdiomas()->setCurrentIndex(-1);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), 0);
    d.cbIdiomas()->setCurrentIndex(0);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// With the main window made, a questionnaire of two languages asks through the picker.
TEST_F(CuestionarioUi, AQuestionnaireOfTwoLanguagesAsksWhichToLoad) {
    // The template has one % for the name and one # for the default flag. The lambda fills a copy,
    // name first, so a name must not contain #. For example, lengua(7, "English", "0") gives id 7,
    // description English and defecto 0.
    const std::string idioma = "<descripcion>%</descripcion><pagcodigos>1252</pagcodigos><defecto>#</defecto>"
                               "<activo>1</activo>";
    auto lengua = [&](int id, const char* nombre, const char* defecto) {
        std::string t = idioma;
        t.replace(t.find('%'), 1, nombre);
        t.replace(t.find('#'), 1, defecto);
        return "<i id=\"" + std::to_string(id) + "\">" + t + "</i>";
    };
    const std::string xml =
        "<e><cuestionario><idiomas>" + lengua(4, "Español", "1") + lengua(7, "English", "0") +
        "</idiomas><variables><v id=\"0\"><nomvar>P1</nomvar><tipovar>5</tipovar><tamcampgra>1</tamcampgra>"
        "<valintro/><valoresperm/><long1>1</long1><long2>0</long2><maxim/><minim/><textoextra>"
        "<t id=\"4\"><traduccion>Pregunta</traduccion></t><t id=\"7\"><traduccion>Question</traduccion></t>"
        "</textoextra></v></variables></cuestionario></e>";
    DocumentoXml doc;
    ASSERT_TRUE(doc.CargarTexto(xml));
    ContextoCuestionario c;
    CrearCuestionario(c, "", 3);
    QStringList listadas;
    // The handler answers the picker while LeerCuestionarioXML is still running, so it is set
    // first. It copies the entries out for checking afterwards, since the picker belongs to that
    // call.
    AlAbrirModal([&listadas](QWidget* w) {
        auto* d = qobject_cast<TFormSelIdioma*>(w);
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < d->cbIdiomas()->count(); ++i) listadas << d->cbIdiomas()->itemText(i);
        d->cbIdiomas()->setCurrentIndex(1);
        d->btnAceptarClick();
    });
    ASSERT_TRUE(LeerCuestionarioXML(c, dir_ + "/dos.qtx", doc.Documento())) << c.Razon;
    EXPECT_EQ(listadas, (QStringList{"Español(Defecto)", "English"}));
    // Index 1 is the language with id 7, so the text comes from the translation with that id and
    // not from the default language, id 4.
    EXPECT_EQ(VariableCuestionario(c, 0)->TexExt, "Question");
}

// Open: questionnaire files are offered and replace the study only when read,
// the open study being offered for saving first.
TEST_F(CuestionarioUi, OpenBringsInQuestionnaireFiles) {
    const QString filtros = FiltrosTiposFichero(false);
    EXPECT_TRUE(filtros.contains("Cuestionarios ZELK (*.que)")) << filtros.toStdString();
    EXPECT_TRUE(filtros.contains("Estudios Morlen (*.qtx)"));
    EstudioActual().CrearVariable("VIEJA", 1);
    // The study must count as modified, or Open would have no reason to ask. The default reply No
    // lets it go on without saving.
    MarcarModificado(true);
    shell_.FijarRespuestaPorDefecto(kRespuestaNo);

    EXPECT_FALSE(principal_->AbrirEstudioFichero(QString::fromStdString(Fichero("roto.QTX", "<e><b></e>"))));
    EXPECT_EQ(shell_.Avisos().back().titulo, "Abrir archivo");
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");

    const std::string que = "STUDI\r\n{\r\nDEFINE\r\n{\r\nFIN=#\r\nVAR\r\n{\r\nVISCOMP\r\n{\r\nFIN=#\r\n}\r\n"
                            "NOMVAR=P1\r\nTYPE=Hora\r\nFIN=#\r\n}\r\n}\r\nQUESTIONS\r\n{\r\nCODIG=Q\r\nFIN=#\r\n}\r\n}\r\n";
    nombres_ << QString::fromStdString(Fichero("q.que", que));
    principal_->omAbrirClick();
    ASSERT_EQ(EstudioActual().NumVariables(), 1);
    EXPECT_EQ(EstudioActual().NombreVariable(0), "P1");
    EXPECT_EQ(EstudioActual().Codigo, "Q");
    EXPECT_TRUE(EstudioModificado());
    // Searched for among all the notices, because the question need not be the last one recorded.
    const auto pregunta = std::find_if(shell_.Avisos().begin(), shell_.Avisos().end(),
                                       [](const AvisoGrabado& a) { return a.tipo == TipoAviso::Pregunta; });
    EXPECT_NE(pregunta, shell_.Avisos().end()) << "the modified study was offered for saving";
}

}  // namespace
