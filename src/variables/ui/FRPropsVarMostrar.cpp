// The properties dialog's model shown in its controls, and the user's
// changes handed back to the model.
#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include "model/Variable.h"
#include "model/ui/ImageList.h"
#include "platform/Cp1252.h"
#include "shell/ui/Traductor.h"
#include "study/Workspace.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/ImagenesTipos.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

// Copies the dialog's model into its controls and writes the user's edits back. MostrarModelo is
// the single full refresh: it enables the editing controls, fills texts and check boxes through
// their links, lets the page methods set the rest, and finally applies the restrictions that
// override them. In the other direction, TextoEditado and CasillaPulsada store a value in
// modelo_.P and then notify the model, which may change other fields. The flag mostrando_ is set
// during a refresh so that those two handlers ignore changes made by the refresh itself. Controls
// are found by object name, so the names here must match those given when the pages are built.
const char* const kSubdialogos[] = {"botoCodis", "btnGrpCod", "btnCodVis", "botoGrups", "botoBots",  "botoFiltres",
                                    "botoControls", "botoBases", "botoRangs", "btnContraste", "btnCodBas"};
// Buttons that stay usable while no variable is loaded.
const char* const kSiempre[] = {"btnAcceptar", "btnCancelar", "btnAyuda"};

// An index outside the list becomes -1, which leaves the combo blank instead of on a wrong entry.
// With three items, 2 selects the last one, while 3 or -1 selects nothing.
void Seleccionar(QComboBox* combo, int indice) {
    combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}

// Adding the first item to an emptied combo makes it current, so a caller has to follow with
// Seleccionar or the first entry would look chosen.
void Llenar(QComboBox* combo, const std::vector<std::string>& textos) {
    combo->clear();
    for (const std::string& t : textos) combo->addItem(QString::fromStdString(t));
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
// states are set. An id that no button has leaves the whole group unchecked.
void Marcar(QButtonGroup* grupo, int id) {
    grupo->setExclusive(false);
    for (QAbstractButton* b : grupo->buttons()) b->setChecked(grupo->id(b) == id);
    grupo->setExclusive(true);
}

}  // namespace

// A name that yields no widget is skipped here, unlike in the page methods, which use the result
// of Control directly.
void TFormPropsVar::Mostrar(const char* nombre, bool visible) {
    if (QWidget* w = Control<QWidget>(nombre)) w->setVisible(visible);
}

// Red (255) when the variables hold definitions of the button's kind, black otherwise.
void TFormPropsVar::ColorBoton(const char* nombre, bool rojo) {
    if (QPushButton* b = Control<QPushButton>(nombre))
        b->setStyleSheet(rojo ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 0);"));
}

void TFormPropsVar::MostrarModelo() {
    // Stays set until the last step, so a handler reached by a programmatic change returns before
    // writing to the model.
    mostrando_ = true;
    // Has to run first: the pages set the enabled state of some controls only, and the others
    // would stay disabled after a refresh with no variable loaded.
    HabilitarEdicion();
    for (const EnlaceTexto& e : EnlacesTexto(modelo_.P)) {
        // Each control named by EnlacesTexto must have been created through Texto, which fills
        // textos_; at() does not add missing entries.
        QLineEdit* edit = textos_.at(e.control);
        const QString texto = QString::fromStdString(*e.texto);
        // setText moves the cursor to the end and drops the selection and undo history, so an edit
        // that already shows the right text is left alone. This matters when the refresh comes
        // from a keystroke in that same edit.
        if (edit->text() != texto) edit->setText(texto);
    }
    for (const EnlaceCasilla& c : casillas_) {
        // A box has three states only while its field is Gris; otherwise a click would pass
        // through the partial state on its way from unchecked to checked.
        c.caja->setTristate(*c.campo == Marca::Gris);
        c.caja->setCheckState(*c.campo == Marca::Gris ? Qt::PartiallyChecked
                                                      : (*c.campo == Marca::Si ? Qt::Checked : Qt::Unchecked));
    }
    MostrarCaracteristicas();
    MostrarGrabacion();
    MostrarGenerales();
    MostrarTabulacion();
    MostrarMacro();
    MostrarBotones();
    // Tab positions and the model's page numbers are the same thing, so the tabs must keep the
    // model's order.
    for (int p = 0; p < kNumPaginasPropsVar; ++p) paginas_->setTabVisible(p, modelo_.PaginaVisible(p));
    // A hidden page is not made current; the tab widget then keeps its own choice.
    if (modelo_.PaginaVisible(modelo_.Pagina())) paginas_->setCurrentIndex(modelo_.Pagina());
    // For a variable named V1 the title ends in " V1" in the Una dialog and in " - V1" in the
    // others. Without a current variable the name part is empty.
    setWindowTitle(modelo_.UnaVariable()
                       ? Tr(QStringLiteral("Propiedades de la variable")) +
                             (modelo_.Clase() == TPropsVar::Dialogo::Una ? QStringLiteral(" ") : QStringLiteral(" - ")) +
                             QString::fromStdString(modelo_.Actual() ? modelo_.Actual()->Nombre() : std::string())
                       : Tr(QStringLiteral("Propiedades de las variables")));
    // Comes after the page methods because they call setEnabled themselves and would undo these
    // restrictions.
    RestringirEdicion();
    mostrando_ = false;
}

void TFormPropsVar::MostrarCaracteristicas() {
    const TPaginaCaracteristicas& c = modelo_.P.Carac;
    auto* tipo = Control<QComboBox>("comboTipo");
    // The combo is searched by the type code kept as item data, not by position. A code that is
    // not in the list gives -1 and a blank combo.
    Seleccionar(tipo, tipo->findData(c.Tipo));
    tipo->setEnabled(c.TipoHabilitado);
    QPixmap dibujo(ImagenesTiposVariable().Width(), ImagenesTiposVariable().Height());
    // A new pixmap has undefined content, so it is cleared first; a type of 0 or less then shows
    // an empty picture.
    dibujo.fill(Qt::transparent);
    if (c.Tipo > 0) {
        // The painter lives in this block so that it has finished with the pixmap before the label
        // receives it.
        QPainter lienzo(&dibujo);
        ImagenesTiposVariable().Draw(lienzo, 0, 0, ImagenTipoVariable(c.Tipo));
    }
    Control<QLabel>("Image1")->setPixmap(dibujo);
    auto* grupo = Control<QComboBox>("ComboGrup");
    grupo->clear();
    // This entry takes index 0, so c.Grupo is 0 for no group and 1 for the first name in c.Grupos.
    grupo->addItem(QStringLiteral("- ") + Tr(QStringLiteral("Ninguno")) + QStringLiteral(" -"));
    for (const std::string& g : c.Grupos) grupo->addItem(QString::fromStdString(g));
    Seleccionar(grupo, c.Grupo);
    Control<QLineEdit>("EditNom")->setEnabled(c.NombreHabilitado);
    Control<QLineEdit>("EditValors")->setEnabled(c.ValoresHabilitado);
    Control<QLabel>("LabelValors")->setText(Tr(c.ValoresSonCodigos ? QStringLiteral("Códigos permitidos en la variable aunque no estén codificados")
                                                                    : QStringLiteral("Valores permitidos en la variable")));
    Mostrar("PanelExp", c.PanelExpresion);
    Control<QLineEdit>("EditExp")->setEnabled(c.PanelExpresion);
    Mostrar("panelHomlg", c.PanelSinonimo);
    auto* destino = Control<QComboBox>("cmbNomVarHomlg");
    Llenar(destino, c.Destinos);
    // The target is kept as text and looked up again after each refill, since its position can
    // change with the list. A name no longer offered leaves the combo blank.
    Seleccionar(destino, destino->findText(QString::fromStdString(c.Sinonimo)));
    destino->setEnabled(c.SinonimoHabilitado || c.PanelSinonimo);
    ColorBoton("botoGrups", c.GruposRojo);
    for (const char* b : {"botoCodis", "btnGrpCod", "btnCodVis"}) ColorBoton(b, c.CodigosRojo);
    Mostrar("btnGrpCod", false);
}

void TFormPropsVar::MostrarGrabacion() {
    const TPaginaGrabacion& g = modelo_.P.Grab;
    Control<QCheckBox>("chkValDefCte")->setChecked(g.Constante.valor);
    Control<QCheckBox>("chkImpres")->setChecked(g.Imprescindible.valor);
    Marcar(dlg_, g.Dlg);
    Mostrar("PanelDlgAcc", g.PanelDlg);
    const bool interno = CurrentWorkspace().ModoInterno;
    Mostrar("GrupoColumnas", interno);
    ColorBoton("botoBots", g.SaltosRojo);
    ColorBoton("botoFiltres", g.FiltrosRojo);
    ColorBoton("botoControls", g.ControlesRojo);
}

void TFormPropsVar::MostrarGenerales() {
    const TPaginaGenerales& n = modelo_.P.Gen;
    Control<QLabel>("Label12")->setText(Tr(n.EtiquetaLongitud ? QStringLiteral("Longitud") : QStringLiteral("Longitud parte entera")));
    Mostrar("panelAleat", n.Rango);
    Mostrar("etiValMin", !n.SoloMaximo);
    Mostrar("spinValMin", !n.SoloMaximo);
    Mostrar("etiDecDat", n.DecDatVisible);
    Mostrar("SpinDecDat", n.DecDatVisible);
    Mostrar("PanelMen", n.MencionesVisible);
}

void TFormPropsVar::MostrarTabulacion() {
    const TPaginaTabulacion& t = modelo_.P.Tab;
    auto* pon = Control<QComboBox>("ComboVarPon");
    pon->clear();
    // The first entry goes through Tr and the others are shown as stored, so variable names are
    // not altered by translation.
    for (std::size_t i = 0; i < t.VariablesPonderacion.size(); ++i)
        pon->addItem(i == 0 ? Tr(QString::fromStdString(t.VariablesPonderacion[i])) : QString::fromStdString(t.VariablesPonderacion[i]));
    Seleccionar(pon, t.VarPon);
    pon->setEnabled(t.VarPonHabilitado);
    // The order follows the indices of t.Eliminar: 0 is seRegCols and 4 is seRegFilasEsp.
    const char* const umbrales[5] = {"seRegCols", "seRegFilas", "seRegBases", "seRegColsEsp", "seRegFilasEsp"};
    for (std::size_t k = 0; k < 5; ++k) Control<QLineEdit>(umbrales[k])->setEnabled(t.Eliminar[k].UmbralHabilitado);
    Marcar(orden_, t.Orden);
    Mostrar("VarNoCodGrp", t.NoCodVisible);
    Mostrar("panelVarMul", t.MultipleVisible);
    Mostrar("panelEstBas", t.EstadisticosVisible);
    // Both conditions are needed here, because enabling the button on the model's word alone would
    // ignore that its dialog may not be registered.
    Control<QPushButton>("botoRangs")->setEnabled(t.RangosHabilitado && SubdialogoPropsVar("botoRangs"));
    Control<QPushButton>("botoNoOrdre")->setEnabled(t.NoOrdreHabilitado);
    ColorBoton("botoBases", t.BasesRojo);
    ColorBoton("botoRangs", t.RangosRojo);
    ColorBoton("btnContraste", t.ContrastesRojo);
    ColorBoton("btnCodBas", t.CodBasRojo);
    ColorBoton("botoNoOrdre", t.NoOrdreRojo);
    Mostrar("btnCodBas", CurrentWorkspace().ModoCentroCalculo);
}

void TFormPropsVar::MostrarMacro() {
    const TPaginaMacro& m = modelo_.P.Macro;
    Mostrar("LabelAncho", m.AnchoVisible);
    Mostrar("SpinAncho", m.AnchoVisible);
    auto* grabacion = Control<QComboBox>("cmbTipusGrav");
    // The model keeps the position in the combo itself, so the order in which PaginaMacro adds the
    // entries is part of the stored value.
    Seleccionar(grabacion, m.TipoGrabacion);
    grabacion->setEnabled(m.TipoGrabacionHabilitado);
    Seleccionar(Control<QComboBox>("cmbTipusExp"), m.TipoExportacion);
    Mostrar("cmbTipusExp", m.TipoExportacionVisible);
    Mostrar("LabelTipusExp", m.TipoExportacionVisible);
    Control<QCheckBox>("CheckBaseNP")->setChecked(m.BaseNoPonderada);
    Control<QCheckBox>("CheckCodBas")->setChecked(m.CodigosBases);
    Control<QCheckBox>("CheckNomCodBas")->setChecked(m.NombreCodigosBases);
}

void TFormPropsVar::MostrarBotones() {
    Control<QPushButton>("botoNovaVar")->setEnabled(modelo_.NuevaHabilitada());
    for (const char* b : {"btnPriVar", "btnVarAnt", "btnVarSeg", "btnUltVar"})
        Control<QPushButton>(b)->setEnabled(modelo_.NavegacionHabilitada());
    Control<QPushButton>("botoBorrar")->setEnabled(modelo_.BorrarHabilitado());
    for (const char* b : {"btnLimTamGra", "btnCarVar", "btnSalVar"})
        Control<QPushButton>(b)->setEnabled(modelo_.LibreriaHabilitada());
    Control<QPushButton>("btnCalTamGra")->setEnabled(!modelo_.TodoDeshabilitado());
    Mostrar("btnCalTamGra", modelo_.TamanosVisibles());
    Mostrar("btnLimTamGra", modelo_.TamanosVisibles());
}

// Every control usable before the pages decide; with no variable loaded only
// the name, the synonym target and the closing buttons work; a sub-dialog's
// button needs a registered dialog.
void TFormPropsVar::HabilitarEdicion() {
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setEnabled(true);
}

void TFormPropsVar::RestringirEdicion() {
    const auto siempre = [](const QWidget* w) {
        return std::any_of(std::begin(kSiempre), std::end(kSiempre),
                           [w](const char* n) { return w->objectName() == QString::fromUtf8(n); });
    };
    // Switches off edits, combos and buttons alike, including those the page methods have just
    // enabled; labels and group boxes are not touched.
    if (modelo_.TodoDeshabilitado()) {
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString nombre = w->objectName();
            const bool editable = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
            if (editable && !siempre(w) && nombre != QStringLiteral("EditNom") && nombre != QStringLiteral("cmbNomVarHomlg"))
                w->setEnabled(false);
        }
    }
    // Applies with or without a variable loaded. The result of Control is used unchecked, so each
    // name in kSubdialogos must belong to an existing push button.
    for (const char* b : kSubdialogos)
        if (!SubdialogoPropsVar(b)) Control<QPushButton>(b)->setEnabled(false);
}

void TFormPropsVar::TextoEditado(const std::string& control, const QString& texto) {
    if (mostrando_) return;
    QString valor = texto;
    if (control == "EditNom") {
        QLineEdit* e = textos_.at(control);
        // setText would send the cursor to the end. Typing b between A and C gives "AbC" with the
        // cursor at 2; the text becomes "ABC" and the cursor goes back to 2.
        const int cursor = e->cursorPosition();
        valor = texto.toUpper();
        e->setText(valor);
        e->setCursorPosition(cursor);
    }
    // The column edits bypass the generic links: the model takes the text through its own methods,
    // and the full refresh shows what it made of it.
    if (control == "spinColIni" || control == "spinColFi") {
        if (control == "spinColIni")
            modelo_.CambiarColumnaInicio(valor.toStdString());
        else
            modelo_.CambiarColumnaFin(valor.toStdString());
        MostrarModelo();
        return;
    }
    for (const EnlaceTexto& e : EnlacesTexto(modelo_.P))
        if (control == e.control) *e.texto = valor.toStdString();
    // The rfind test means "starts with seReg", so seRegFilas is covered without being listed.
    // These controls report a plain change, while others such as EditAlies pass their name to the
    // model.
    if (control == "SpinTamCamGra" || control == "spinLon1" || control == "spinValMin" || control == "spinValMax" ||
        control == "SpinAncho" || control.rfind("seReg", 0) == 0)
        modelo_.Cambiado();
    else
        modelo_.CambiadoTexto(control);
}

// A click on a grayed box gives it a value of its own.
void TFormPropsVar::CasillaPulsada(const EnlaceCasilla& enlace) {
    if (mostrando_) return;
    // Qt moves a partly checked box to checked on a click, so a gray field normally becomes Si at
    // once, and the next click makes it No.
    if (enlace.caja->checkState() == Qt::PartiallyChecked) enlace.caja->setCheckState(Qt::Checked);
    enlace.caja->setTristate(false);
    *enlace.campo = enlace.caja->isChecked() ? Marca::Si : Marca::No;
    // The follow-up runs instead of Cambiado, after the field is stored, so it sees the new value
    // and has to notify the model itself.
    if (enlace.tras)
        enlace.tras();
    else
        modelo_.Cambiado();
    MostrarModelo();
}
