// The vector-map window's commands: selections by a condition, deleted and
// combined through their dialogs, the pages of the multi-page view, the
// colouring by a table column, printing and the page options.
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "maps/ClasesMapa.h"
#include "maps/MapaTematico.h"
#include "maps/RegistrosCondicion.h"
#include "maps/ui/DecoracionPagina.h"
#include "maps/ui/FRGISColTab.h"
#include "maps/ui/FRGISMapa.h"
#include "maps/ui/FRGISSel.h"
#include "maps/ui/MuestraColor.h"
#include "model/CodComList.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "platform/NumberFormat.h"
#include "shell/PropsEstudio.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/FRPropsEst.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr double kAnchoFuenteImpresion = 3983.0;
constexpr const char* kSinSeleccionesTabla = "No hay selecciones en la tabla";
constexpr const char* kCondicionIncorrecta = "La condición no es correcta";

}  // namespace

// ---- pages

std::vector<int> TformGISMapa::SeleccionesEnUso() const {
    std::vector<int> en;
    // Selections are numbered from 1; entry 0 is not one of them, and seleccionActual is 0 when
    // there is none.
    for (int s = 1; s <= kSelecciones; ++s)
        if (mapa_.selecciones[static_cast<std::size_t>(s)].enUso) en.push_back(s);
    return en;
}

void TformGISMapa::RecontarPaginas() {
    // Never below 1, so a multi-page view without selections still reads "1/1". The current page
    // is then pulled back if the count has shrunk: page 3 becomes 2 when two pages remain.
    numPaginas_ = multiPagina_ ? std::max(1, PaginasVectoriales(static_cast<int>(SeleccionesEnUso().size()), mapasPorPagina_)) : 1;
    paginaActual_ = std::clamp(paginaActual_, 1, numPaginas_);
}

void TformGISMapa::MostrarSeleccionesDePagina() {
    // In the single view every selection in use is visible. In the multi-page view all are hidden
    // first and only the one at mostrado_ is shown again; DibujarPagina shows the others one at a
    // time in their cells.
    for (int s : SeleccionesEnUso()) mapa_.selecciones[static_cast<std::size_t>(s)].visible = !multiPagina_;
    if (multiPagina_ && mostrado_ >= 0 && static_cast<std::size_t>(mostrado_) < paginas_.size())
        mapa_.selecciones[static_cast<std::size_t>(paginas_[static_cast<std::size_t>(mostrado_)])].visible = true;
}

// pagina is counted from 1 and indice is a place in paginas_, from 0. Both are clamped against the
// present totals, so RecontarPaginas has to run first when the selections or the maps per page
// have changed. With an empty list the index is 0, which the code that reads paginas_ checks
// against its size.
void TformGISMapa::IrAPagina(int pagina, int indice) {
    paginaActual_ = std::clamp(pagina, 1, numPaginas_);
    mostrado_ = paginas_.empty() ? 0 : std::clamp(indice, 0, static_cast<int>(paginas_.size()) - 1);
    if (multiPagina_) MostrarSeleccionesDePagina();
    EscribirIndicador();
    Redibujar();
}

void TformGISMapa::btnMultPagClick() {
    multiPagina_ = !multiPagina_;
    mostrado_ = 0;
    paginaActual_ = 1;
    // Counts with the view already switched. The steps are written out here because IrAPagina
    // updates visibility only in the multi-page view, and going back to the single view must make
    // every selection visible again.
    RecontarPaginas();
    MostrarSeleccionesDePagina();
    ActualizarBotones();
    EscribirIndicador();
    Redibujar();
}

void TformGISMapa::MapasPorPagina(int mapas) {
    if (mapas == mapasPorPagina_) return;
    mapasPorPagina_ = mapas;
    RecontarPaginas();
    // Another number of maps moves the start of every page but the first, so the view goes back
    // there.
    IrAPagina(1, 0);
}

void TformGISMapa::btnPriPagClick() {
    if (multiPagina_) IrAPagina(1, 0);
}

void TformGISMapa::btnUltPagClick() {
    // With 3 pages of 2 maps the last page starts at index 4.
    if (multiPagina_) IrAPagina(numPaginas_, (numPaginas_ - 1) * mapasPorPagina_);
}

void TformGISMapa::btnPagAntClick() {
    // Page and index move together: with 2 maps a page, going from page 3 to page 2 takes the
    // index from 4 to 2.
    if (multiPagina_ && paginaActual_ > 1) IrAPagina(paginaActual_ - 1, mostrado_ - mapasPorPagina_);
}

void TformGISMapa::btnPagSigClick() {
    if (multiPagina_ && paginaActual_ < numPaginas_) IrAPagina(paginaActual_ + 1, mostrado_ + mapasPorPagina_);
}

void TformGISMapa::btnEtiqClick() {
    mostrarEtiquetas_ = !mostrarEtiquetas_;
    Redibujar();
}

void TformGISMapa::btnMosValClick() {
    mostrarValores_ = !mostrarValores_;
    Redibujar();
}

void TformGISMapa::btnMosSelClick() {
    mostrarLeyenda_ = !mostrarLeyenda_;
    Redibujar();
}

// ---- selections

void TformGISMapa::btnSelClick() {
    const std::string titulo = TituloVentana().toStdString();
    // The variable's name now leads to another position than when the window opened, so records
    // read through indiceVariable_ would not belong to this map. Selecting is turned off for good
    // in this window.
    if (IndiceVariable(variable_) != indiceVariable_) {
        Boton("btnSel")->setEnabled(false);
        MostrarError(kEstudioCambiado, titulo);
        return;
    }
    TFormGISSel dialogo(this, Traducir("Selección") + " " + numfmt::IntToStr(mapa_.seleccionActual + 1));
    if (dialogo.exec() != QDialog::Accepted) return;
    std::vector<int> registros;
    if (!RegistrosQueCumplen(dialogo.Condicion(), registros)) {
        MostrarError(kCondicionIncorrecta, titulo);
        return;
    }
    // Collects the distinct values of the matching records, in order of first appearance: "3", "",
    // "3", "7" gives "3" and "7". They become the keys of the objects to select.
    std::vector<std::string> recogidos;
    for (int r : registros) {
        std::string texto = LeerValor(r, indiceVariable_);
        if (!usarValores_) TextoCodigosDeValor(indiceVariable_, texto, true, texto, false);
        if (!texto.empty() && std::find(recogidos.begin(), recogidos.end(), texto) == recogidos.end()) recogidos.push_back(texto);
    }
    // A condition that no record with a value meets creates nothing, so no selection number is
    // used up.
    if (recogidos.empty()) return;
    // Must succeed before seleccionActual is read, as it then names the new selection. When none
    // can be created the command stops with the map unchanged.
    if (!mapa_.NuevaSeleccion()) return;
    SeleccionMapa& nueva = mapa_.selecciones[static_cast<std::size_t>(mapa_.seleccionActual)];
    nueva.color = dialogo.ShapeCol()->Color();
    nueva.nombre = dialogo.NombreSeleccion();
    for (const std::string& clave : recogidos) mapa_.AnadirASeleccion(clave);
    paginas_.push_back(mapa_.seleccionActual);
    RecontarPaginas();
    ActualizarBotones();
    IrAPagina(paginaActual_, mapasPorPagina_ == 1 ? static_cast<int>(paginas_.size()) - 1 : 0);
}

void TformGISMapa::btnBorSelClick() {
    if (paginas_.empty()) return;
    TFormGISGesSel dialogo(this, mapa_);
    if (dialogo.exec() != QDialog::Accepted) return;
    // The dialog works on mapa_ itself, so the list is built again from the selections still in
    // use, now in number order.
    paginas_ = SeleccionesEnUso();
    RecontarPaginas();
    int indice = mostrado_;
    // An index past the shortened list goes back to the first selection; IrAPagina's clamp alone
    // would take it to the last.
    if (multiPagina_ && (static_cast<std::size_t>(indice) >= paginas_.size())) indice = 0;
    ActualizarBotones();
    IrAPagina(paginaActual_, indice);
}

void TformGISMapa::btnOperaClick() {
    if (paginas_.empty()) return;
    TFormGISSelOpe dialogo(this, mapa_);
    // Accepting is not enough: only when the dialog has created a selection does seleccionActual
    // name a new one to add to the list.
    if (dialogo.exec() != QDialog::Accepted || !dialogo.Creada()) return;
    paginas_.push_back(mapa_.seleccionActual);
    RecontarPaginas();
    ActualizarBotones();
    IrAPagina(paginaActual_, static_cast<int>(paginas_.size()) - 1);
}

// ---- the table column

bool TformGISMapa::Colorear(int columna) {
    const std::string titulo = TituloVentana().toStdString();
    for (int c = columna; c < static_cast<int>(parametros_.size()); ++c) {
        // Every try starts by emptying all selections, those made by a condition included, so
        // after a false result the map has none.
        for (int s = 1; s <= kSelecciones; ++s) mapa_.VaciarSeleccion(s);
        mapa_.seleccionActual = 0;
        paginas_.clear();
        const int col = kFijasTablaMapa + c;
        const ColoreadoVectorial r =
            ClasesDeColumna(modoClases_, parametros_[static_cast<std::size_t>(c)], limitesUsuario_, FilasDeColumna(*tabla_, col, claves_, etiquetas_));
        if (r.demasiadosValores) {
            MostrarMensaje(kDemasiadosValores, titulo);
            // True although nothing was coloured: the window stays open and another column can
            // still be chosen.
            return true;
        }
        for (const ClaseVectorial& k : r.clases) {
            // When no more selections can be created, the remaining classes are left out.
            if (!mapa_.NuevaSeleccion()) break;
            SeleccionMapa& sel = mapa_.selecciones[static_cast<std::size_t>(mapa_.seleccionActual)];
            sel.nombre = k.nombre;
            sel.color = k.color;
            paginas_.push_back(mapa_.seleccionActual);
            for (const std::string& clave : k.claves) mapa_.AnadirASeleccion(clave);
        }
        if (!paginas_.empty()) {
            // Changed only once the column has given classes, so the values and the legend title
            // go with the colours on the map.
            columnaTabla_ = c;
            tituloLeyenda_ = tabla_->Celda(col, 0) + " (" + tabla_->Celda(col, kFijasTablaMapa - 1) + ")";
            RecontarPaginas();
            ActualizarBotones();
            IrAPagina(1, 0);
            return true;
        }
        MostrarMensaje(kSinSeleccionMapa, titulo);
    }
    MostrarError(kSinSeleccionesTabla, titulo);
    return false;
}

void TformGISMapa::btnSelColTabClick() {
    if (!tabla_) return;
    std::vector<std::string> columnas;
    for (int c = kFijasTablaMapa; c < tabla_->Columnas(); ++c)
        columnas.push_back(tabla_->Celda(c, 0) + " (" + tabla_->Celda(c, kFijasTablaMapa - 1) + ")");
    TFormGISColTab eleccion(this, columnaTabla_, columnas);
    if (eleccion.exec() != QDialog::Accepted) return;
    // With nothing selected in the list, the column already shown is used.
    const int columna = eleccion.Elegida() >= 0 ? eleccion.Elegida() : columnaTabla_;
    // A reference into parametros_, so what is accepted below is remembered for this column and is
    // what Colorear reads.
    ParametrosColumnaVectorial& p = parametros_[static_cast<std::size_t>(columna)];
    // The user's bounds, unlike p, are one list shared by all the columns.
    TFormGISIntParam parametros(this, modoClases_, limitesUsuario_);
    const char decimal = CurrentWorkspace().Regional.decimal;
    parametros.EditMin()->setText(QString::fromStdString(numfmt::FloatToStr(p.minimo, decimal)));
    parametros.EditMax()->setText(QString::fromStdString(numfmt::FloatToStr(p.maximo, decimal)));
    parametros.SpinInt()->setValue(p.clases);
    parametros.ShapeColor()->FijarColor(p.color);
    (p.creciente ? parametros.RadioDegCre() : parametros.RadioDegDec())->setChecked(true);
    // Cancelling this second dialog keeps the stored parameters, but the chosen column is still
    // coloured with them.
    if (parametros.exec() == QDialog::Accepted) {
        LeerNumeroMapa(parametros.EditMin()->text().toStdString(), p.minimo);
        LeerNumeroMapa(parametros.EditMax()->text().toStdString(), p.maximo);
        p.clases = parametros.SpinInt()->value();
        p.color = parametros.ShapeColor()->Color();
        p.creciente = parametros.RadioDegCre()->isChecked();
    }
    // The selections have been emptied by then, so the window closes.
    if (!Colorear(columna)) window()->close();
}

// ---- printing and options

bool TformGISMapa::ImprimirPaginas(QPrinter& impresora, const std::vector<int>& paginas, std::string& motivo) {
    QPainter p;
    if (!p.begin(&impresora)) {
        motivo = kSinComenzar;
        return false;
    }
    const int W = p.device()->width();
    const int H = p.device()->height();
    // Scales the fonts to the width of the printed page: a width of 7966 gives 0.5, and 3983 gives
    // 1.0, the value used on screen. It has to be set before any page is drawn.
    mapa_.factorFuente = kAnchoFuenteImpresion / std::max(1, W);
    bool bien = true;
    if (!multiPagina_) {
        // The single view is one sheet, so the list of chosen pages plays no part.
        DibujarPagina(p, W, H, true, 1, mostrado_);
    } else {
        // DibujarPagina shows each selection only for its own cell and expects to find the others
        // hidden.
        for (int s : SeleccionesEnUso()) mapa_.selecciones[static_cast<std::size_t>(s)].visible = false;
        for (std::size_t i = 0; i < paginas.size() && bien; ++i) {
            // begin has already opened the first sheet; asking for a new one there would leave it
            // blank.
            if (i > 0 && !impresora.newPage()) {
                motivo = kSinHoja;
                bien = false;
                break;
            }
            // Chosen pages count from 1: page 3 with four maps a page starts at index 8.
            DibujarPagina(p, W, H, true, paginas[i], (paginas[i] - 1) * mapasPorPagina_);
        }
    }
    // Ending the painter finishes the job, so the printer's state is read only afterwards.
    p.end();
    // From here the screen's state is put back, after a failed job too: font factor, visible
    // selections, and the map scale and mouse areas that the printed pages overwrote, which
    // Disponer works out again.
    mapa_.factorFuente = 1.0;
    if (multiPagina_) MostrarSeleccionesDePagina();
    Disponer();
    // Looked at only if all went well so far, so an earlier reason is not replaced.
    if (bien && impresora.printerState() == QPrinter::Error) {
        motivo = kErrorImpresora;
        bien = false;
    }
    return bien;
}

void TformGISMapa::btnImprimirClick() {
    // The window's own title carries the number the main window gave it; the plain title serves
    // when there is none.
    const QString titulo = window()->windowTitle().isEmpty() ? TituloVentana() : window()->windowTitle();
    TformImprimir eleccion(this, paginaActual_, numPaginas_, titulo);
    // Accepting with no page chosen counts as cancelling.
    if (eleccion.exec() != QDialog::Accepted || eleccion.Posiciones().empty()) return;
    if (!ElegirImpresora(this)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) return;
    impresora->setDocName(QString::fromUtf8(kTrabajoMapa));
    std::string motivo;
    if (!ImprimirPaginas(*impresora, eleccion.Posiciones(), motivo))
        InformarFalloImpresion(*impresora, motivo, titulo.toStdString());
    window()->raise();
    activateWindow();
}

void TformGISMapa::btnPrefClick() {
    TFormPropsEst opciones(this, EstudioActual().Opciones, kPagPagina);
    if (opciones.exec() != QDialog::Accepted) return;
    // The page options may have changed the printable area, so it is measured again; a measure
    // that fails or comes out empty keeps the previous size.
    if (Boton("btnImprimir")->isEnabled())
        if (const auto medidas = CrearImpresoraMedidas()) {
            const QRect pagina = medidas->pageLayout().paintRectPixels(medidas->resolution());
            if (pagina.width() > 0 && pagina.height() > 0) {
                anchoPapel_ = pagina.width();
                altoPapel_ = pagina.height();
            }
        }
    paginaActual_ = 1;
    zoomAnterior_ = -1;
    // A full layout and not just a redraw, because a new paper shape changes the size of the
    // picture.
    Disponer();
    EscribirIndicador();
}
