// The general tabulation window's operations: copying, saving to a table
// library, the grid look, the text export of "Exportar a Ascii", and the
// main window's commands.
#include <QClipboard>
#include <array>
#include <utility>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/ui/FRGenRes.h"
#include "shell/PropsSistema.h"
#include "shell/Traduccion.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tables/ColaOfficeTabla.h"
#include "tables/CopiaTabla.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FREstCelNue.h"
#include "tables/ui/FREstFrec.h"
#include "tables/ui/FRTablaTab.h"
#include "tables/ui/ModeloTabla.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/Tabulacion.h"

namespace {

// Does nothing when the application has no clipboard object. The text is taken as UTF-8.
void AlPortapapeles(const std::string& texto) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}

}  // namespace

void TformTablaTab::SeleccionarTodo() { grid_->SeleccionarTodo(); }

// Reads the model's grid, the one on screen, and not construida_, so the selection's indices and
// the text belong to the same grid.
void TformTablaTab::CopiarSeleccion() { AlPortapapeles(TextoCopiaSeleccion(modelo_->Rejilla(), grid_->Seleccion())); }

void TformTablaTab::btnCopEspClick() {
    // The decimal sign of the workspace's regional settings decides how copied numbers are
    // written.
    AlPortapapeles(
        CopiaEspecial(modelo_->Rejilla(), grid_->Seleccion(), ReglaCopiaNumeros(CurrentWorkspace().Regional.decimal)));
}

void TformTablaTab::btnInformeClick() {
    const SeleccionRejilla s = grid_->Seleccion();
    // A one-cell block counts as no selection, because the grid's current cell alone already gives
    // left = right and top = bottom. From two cells on, the block is sent.
    if (s.izquierda == s.derecha && s.arriba == s.abajo) {
        MostrarMensaje(Traducir("No hay ninguna selección"), windowTitle().left(40).toStdString());
        return;
    }
    DocumentoResultados& resultados = Resultados();
    // Pairs with CerrarBloque at the end; an early return added between the two would leave the
    // block open.
    resultados.AbrirBloque(1);
    {
        // Lives in its own scope, so the waiting form is gone before the block is closed.
        TFormGenRes espera(this);
        espera.MostrarCargando(QString::number(LeerOpcionesSistema().modoEditResult));
        espera.show();
        const std::string titulo = tabla_->Titulo;
        resultados.AgregarTabla(RejillaSeleccion(modelo_->Rejilla(), s), titulo, true, titulo, -1,
                                TextosPaginaTabla(Pruebas()));
    }
    resultados.CerrarBloque();
}

void TformTablaTab::btnGuardarClick() {
    grid_->setFocus();
    std::string fichero, descripcion;
    // A cancel in either the description or the file dialog gives false, and nothing is saved.
    if (PedirGuardarTabla(this, tabla_->Titulo, fichero, descripcion)) GuardarEnBiblioteca(fichero, descripcion);
}

bool TformTablaTab::GuardarEnBiblioteca(const std::string& fichero, const std::string& descripcion) {
    return tabla_->Guardar(fichero, descripcion);
}

void TformTablaTab::AplicarAspecto() {
    const QFont fuente = FuenteRejilla();
    // Family and point size are the whole comparison: a font that differs just in weight or slant
    // does not rebuild the grid.
    if (fuente.family() != fuenteAplicada_.family() || fuente.pointSize() != fuenteAplicada_.pointSize())
        LlenarRejilla();
}

void TformTablaTab::ExportarAscii(const std::string& base) {
    // Line breaks of the header memo become spaces, so the header goes to the export as one line:
    // "A", break, "B" gives "A B".
    const std::string cabecera = memoCab_->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    const ResultadoExportacion r =
        ExportarFiguras(*tabla_, vista_, base, ModoExportacionVentanas(), true, true, cabecera);
    if (!r.correcto) MostrarError(r.error, "Exportar a Ascii");
}

void TformTablaTab::btnEstFrecClick() {
    // The window is passed twice, as the dialog's parent and as the object whose figures it works
    // on.
    TFormEstFrec dialogo(this, *this);
    dialogo.exec();
}

namespace {

// The picker's bits and the view's, figure by figure.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 9> kBitsMedidas = {{
    {kFrecAbs, kMedFrec},
    {kFrecEsperada, kMedFrecEsp},
    {kFrecPorVer, kMedPorVer},
    {kFrecPorHor, kMedPorHor},
    {kFrecPorTot, kMedPorTot},
    {kFrecIndJhi, kMedJhi},
    {kFrecResiduos, kMedResid},
    {kFrecResNormalizados, kMedResNor},
    {kFrecResCorregidos, kMedResCor},
}};

// Maps a set of bits one way or the other through kBitsMedidas: aMedidas true goes from the
// picker's bits to the view's, false goes back. With true, kFrecAbs | kFrecPorVer gives kMedFrec |
// kMedPorVer. A bit that has no row in the table is dropped, so a new figure needs its row there
// to survive a round trip through the picker.
std::uint16_t Traducido(std::uint16_t bits, bool aMedidas) {
    std::uint16_t r = 0;
    for (const auto& [estadistico, medida] : kBitsMedidas)
        if (bits & (aMedidas ? estadistico : medida)) r = static_cast<std::uint16_t>(r | (aMedidas ? medida : estadistico));
    return r;
}

}  // namespace

std::uint16_t TformTablaTab::EstadisticosCelda() const { return Traducido(vista_.medidas, false); }

std::uint16_t TformTablaTab::EstadisticosRecordados() const { return Traducido(vista_.medidaAnterior, false); }

// Stores the choice without redrawing; the grid shows it after ReconstruirRejilla.
void TformTablaTab::FijarEstadisticosCelda(std::uint16_t conjunto, std::uint16_t recordado, bool combinar) {
    vista_.medidas = Traducido(conjunto, true);
    vista_.medidaAnterior = Traducido(recordado, true);
    vista_.combinar = combinar;
}

namespace {

// Replaces the whole content and keeps the order of valores. The list is cleared first, so valores
// must be a separate vector and not a view of the same list.
void FijarLista(TIntegerList& lista, const std::vector<int>& valores) {
    lista.Clear();
    for (int v : valores) lista.Anadir(v);
}

}  // namespace

// The pairs chosen in the pair dialog stay the table's also when the tests
// are cancelled.
bool TformTablaTab::PruebasSignificacion() {
    // The dialog edits these local copies through pointers; the table's own lists change when
    // FijarLista writes the copies back.
    std::vector<int> contra = tabla_->ParesContra.Items();
    std::vector<int> prueba = tabla_->ParesPrueba.Items();
    TFormEstCelNue dialogo(this, &contra, &prueba, construida_.FilasLetra, construida_.ColumnasLetra,
                           tabla_->ReservaPrueba, tabla_->AmbitoVariable, tabla_->PruebaT, tabla_->IndicadorJhi);
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    FijarLista(tabla_->ParesContra, contra);
    FijarLista(tabla_->ParesPrueba, prueba);
    // Past this point the answer was OK. The test fields are written here and the grid is left as
    // it was, so the caller has to rebuild it to show the new tests.
    if (!aceptado) return false;
    tabla_->IndicadorJhi = dialogo.IndicadorJhi;
    tabla_->PruebaT = dialogo.PruebaT;
    tabla_->BaseReal = dialogo.BaseReal;
    tabla_->ReservaPrueba = dialogo.ReservaPrueba;
    tabla_->AmbitoVariable = static_cast<std::uint8_t>(dialogo.AmbitoVariable);
    return true;
}

ComandosVentana TformTablaTab::ComandosResultado() const {
    // Each command listed here needs its case in EjecutarComando, whose default branch ignores
    // what it does not know.
    return Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo, ComandoVentana::Fuente,
                     ComandoVentana::ExportarTexto, ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord,
                     ComandoVentana::ExportarPowerPoint});
}

void TformTablaTab::EncolarOffice(bool excel) {
    const TPropietats& o = EstudioActual().Opciones;
    // Built once and shared by all the versions below, so they go out under the same title, window
    // number, header and footer.
    const DestinoColaTabla destino{tabla_->Titulo, NumeroVentanaResultado(this), memoPie_->toPlainText().toStdString(),
                                   CabeceraConPonderacion(memoCab_->toPlainText().toStdString(), *tabla_)};
    // A window that is not a frequency window ignores the study's contents setting and asks for
    // the fixed content 1.
    const std::vector<VersionOffice> versiones =
        vista_.ventanaFrecuencias
            ? VersionesOffice(o.ContenidoExpOffice, excel, CaptionMarginal(TituloVentana().toStdString()))
            : VersionesOffice(1, excel, false);
    // Each version gets a grid of its own from Version, never with combined figures, while the
    // table's current tests are kept. The title stays empty because Version does not read it; the
    // label travels separately as v.etiqueta.
    for (const VersionOffice& v : versiones)
        EncolarPartesOffice(Version({v.medidas, "", false, Pruebas()}, false), v.etiqueta, o.ExpOffice, destino);
}

void TformTablaTab::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    switch (comando) {
        case ComandoVentana::Copiar: CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        case ComandoVentana::Fuente: AplicarAspecto(); break;
        // The one command that uses fichero, here as the base name of the exported files.
        case ComandoVentana::ExportarTexto: ExportarAscii(fichero); break;
        case ComandoVentana::ExportarExcel: EncolarOffice(true); break;
        case ComandoVentana::ExportarWord:
        // Word and PowerPoint share one path, since the queue is told just whether the target is
        // Excel.
        case ComandoVentana::ExportarPowerPoint: EncolarOffice(false); break;
        default: break;
    }
}
