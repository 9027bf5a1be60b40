/*
 * Pairs key variables of the current study with those of an origin study, and builds a few rows of
 * controls for the dialogs that do so. Throughout the class column 0 means the current study and
 * column 1 the origin, and the keys sharing a grid row form a pair. The names are held both in
 * origen_ and in the grid: Mostrar copies them to the grid, Tomar copies them back, and the arrow
 * actions update both. LlenarLista works from origen_, so the names there must be up to date
 * before it runs.
 */
#include "restructure/ui/RejillaClavesFusion.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "macros/ui/DialogoReproducibleQt.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

// The grid never has fewer rows than this, even with no keys.
constexpr int kFilasIniciales = 8;

bool Esta(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

// Starts at the widget itself and climbs its parents, so the nearest main window wins. The
// replay's owner is consulted only when the climb finds none.
TFormPrinc* PrincipalDelDialogo(QWidget* dialogo) {
    for (QWidget* w = dialogo; w; w = w->parentWidget())
        if (auto* principal = qobject_cast<TFormPrinc*>(w)) return principal;
    return qobject_cast<TFormPrinc*>(PropietarioReproduccion());
}

// The connections keep their own copies of the actions, so the FlechaFusion objects may be
// temporaries. With dialogo as context, the connections end when it is destroyed.
QVBoxLayout* FlechasFusion(QWidget* dialogo, const FlechaFusion& arriba, const FlechaFusion& abajo) {
    QPushButton* a = controles::Boton(arriba.nombre, arriba.texto, dialogo);
    QPushButton* b = controles::Boton(abajo.nombre, abajo.texto, dialogo);
    QObject::connect(a, &QPushButton::clicked, dialogo, arriba.accion);
    QObject::connect(b, &QPushButton::clicked, dialogo, abajo.accion);
    return ColumnaFlechas(a, b);
}

QHBoxLayout* FilaEstudioActual(QWidget* dialogo, QLabel* etiqueta) {
    etiqueta->setObjectName(QStringLiteral("etiNomEstAct"));
    // Read once, when the row is built: a study at "/estudios/datos.dat" shows as "DATOS.DAT", and
    // the label does not follow a later change of study.
    etiqueta->setText(QFileInfo(QString::fromStdString(EstudioActual().NombreFichero)).fileName().toUpper());
    etiqueta->setProperty("sinTraducir", true);
    auto* fila = new QHBoxLayout;
    fila->addWidget(controles::Etiqueta("Estudio Actual:", dialogo));
    fila->addWidget(etiqueta, 1);
    return fila;
}

QHBoxLayout* FilaFicheroFusion(QWidget* dialogo, const char* titulo, QLineEdit* fichero, QPushButton* examinar) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(controles::Etiqueta(titulo, dialogo));
    fila->addWidget(fichero, 1);
    fila->addWidget(examinar);
    return fila;
}

// Only references are kept, so the origin, the lists and the grid must outlive this object.
TRejillaClavesFusion::TRejillaClavesFusion(TOrigenFusion& origen, TImageListBox& actual, TImageListBox& fusion,
                                           TStringGrid& rejilla, bool quitarOrigen)
    : origen_(origen), actual_(actual), fusion_(fusion), rejilla_(rejilla), quitarOrigen_(quitarOrigen) {
    rejilla_.setObjectName(QStringLiteral("gridVars"));
    rejilla_.SetColCount(2);
    rejilla_.SetRowCount(kFilasIniciales);
    // Cells cannot be typed in; their names come from Mostrar and the arrows.
    rejilla_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_.setProperty("textosLargos", true);
}

// With origin variables A, B and C and B already a key, the origin's list shows A and C if
// quitarOrigen_ is set and all three otherwise. The current study's list always leaves out its
// keys.
void TRejillaClavesFusion::LlenarLista(int columna) {
    const TEstudi& estudio = columna == 0 ? EstudioActual() : origen_.Estudio();
    const std::vector<std::string>& usadas = columna == 0 ? origen_.ClavesActual : origen_.ClavesFusion;
    std::vector<int> libres;
    for (const int i : CandidatasOrigen(estudio)) {
        const std::string nombre = estudio.NombreVariable(i);
        bool oculta = ((columna == 0 || quitarOrigen_) && Esta(usadas, nombre));
        // ocultas_ holds pointers that are read on each fill, so the dialog's vectors must stay
        // alive and their latest contents count.
        if (columna == 1)
            for (const std::vector<std::string>* o : ocultas_) oculta = oculta || Esta(*o, nombre);
        if (!oculta) libres.push_back(i);
    }
    controles::LlenarListaVariables(columna == 0 ? &actual_ : &fusion_, libres, estudio);
}

void TRejillaClavesFusion::Mostrar() {
    LlenarLista(0);
    LlenarLista(1);
    const std::size_t filas = std::max(origen_.ClavesActual.size(), origen_.ClavesFusion.size());
    // The rows must be enough before PonerColumna runs, since it writes only to existing rows: 10
    // keys give 10 rows and 3 give 8. A name left out here would be lost at the next Tomar.
    rejilla_.SetRowCount(std::max(kFilasIniciales, static_cast<int>(filas)));
    PonerColumna(0, origen_.ClavesActual);
    PonerColumna(1, origen_.ClavesFusion);
}

void TRejillaClavesFusion::Tomar() {
    origen_.ClavesActual = Columna(0);
    origen_.ClavesFusion = Columna(1);
}

// Drops the empty rows at the end but keeps those in between, because a name's position decides
// its partner: "A", "", "C", "" gives three names, the second one empty.
std::vector<std::string> TRejillaClavesFusion::Columna(int columna) const {
    int ultima = -1;
    for (int f = 0; f < rejilla_.RowCount(); ++f)
        if (!rejilla_.Cells(columna, f).empty()) ultima = f;
    std::vector<std::string> nombres;
    for (int f = 0; f <= ultima; ++f) {
        std::string nombre = rejilla_.Cells(columna, f);
        RecortarBlancos(nombre);
        nombres.push_back(nombre);
    }
    return nombres;
}

// Rows beyond the names are blanked, which removes what a longer column left behind.
void TRejillaClavesFusion::PonerColumna(int columna, const std::vector<std::string>& nombres) {
    for (int f = 0; f < rejilla_.RowCount(); ++f)
        rejilla_.SetCells(columna, f, static_cast<std::size_t>(f) < nombres.size() ? nombres[static_cast<std::size_t>(f)] : "");
}

// Appends after the column's last used row. With 8 rows, 7 of them used, and 3 items selected,
// column 1 takes one and stops, while column 0 takes all three and the grid grows to 10.
void TRejillaClavesFusion::AColumna(int columna) {
    TImageListBox& lista = columna == 0 ? actual_ : fusion_;
    std::vector<std::string> nombres = Columna(columna);
    for (int i = 0; i < lista.count(); ++i) {
        if (!lista.item(i)->isSelected()) continue;
        if (columna == 1 && static_cast<int>(nombres.size()) >= rejilla_.RowCount()) break;
        nombres.push_back(lista.item(i)->text().toStdString());
    }
    if (static_cast<int>(nombres.size()) > rejilla_.RowCount()) rejilla_.SetRowCount(static_cast<int>(nombres.size()));
    (columna == 0 ? origen_.ClavesActual : origen_.ClavesFusion) = nombres;
    PonerColumna(columna, nombres);
    // An origin key that stays in its list is only deselected, so it can be sent again to another
    // row.
    if (columna == 0 || quitarOrigen_)
        LlenarLista(columna);
    else
        lista.clearSelection();
}

// The argument, not the selection, decides which column loses names. Only that column closes up,
// so the keys below get new partners.
void TRejillaClavesFusion::DesdeColumna(int columna) {
    std::vector<std::string> nombres = Columna(columna);
    const SeleccionRejilla s = rejilla_.Selection();
    // With 5 names and rows 3 to 7 selected, the end is cut to 4 and rows 3 and 4 go. A selection
    // starting below the last name, or an empty column, removes nothing.
    const int hasta = std::min(s.abajo, static_cast<int>(nombres.size()) - 1);
    if (s.arriba >= 0 && s.arriba <= hasta) nombres.erase(nombres.begin() + s.arriba, nombres.begin() + hasta + 1);
    (columna == 0 ? origen_.ClavesActual : origen_.ClavesFusion) = nombres;
    PonerColumna(columna, nombres);
    if (columna == 0) LlenarLista(0);
    rejilla_.setCurrentCell(0, 0);
    if (columna == 0) actual_.setFocus();
}
