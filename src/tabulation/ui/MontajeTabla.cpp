/*
 * Builds the widgets the tabulation dialogs share and moves data between them and the definition.
 * MontarPanelesTabla comes first and returns a struct of pointers that the later steps use:
 * MontarModosLista adds buttons to its header row, the dialog adds its own to each panel, and
 * TerminarPaneles closes those columns. Texts follow a separate path, with MontarTextosTabla
 * creating the controls, MostrarTextosTabla filling them and TomarTextosTabla reading them back.
 * Alignments travel as 0, 1 or 2, which is also the index of the radio button.
 */
#include "tabulation/ui/MontajeTabla.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

QPushButton* Flecha(const char* texto, const char* nombre, QWidget* padre) {
    QPushButton* b = BotonTabla(QString::fromUtf8(texto), nombre, padre);
    // The caption is a symbol, so the button is marked with the property that other untranslated
    // widgets here carry.
    b->setProperty("sinTraducir", true);
    return b;
}

void AlinearMemo(QPlainTextEdit* memo, int alineacion) {
    // Any value other than 0 and 1 means right, in line with the 2 that Alineacion answers when no
    // button is checked.
    const Qt::Alignment a = alineacion == 0 ? Qt::AlignLeft : alineacion == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    // Starts from the document's present option so that only the alignment changes; set as the
    // default, it applies to the whole text.
    QTextOption opcion = memo->document()->defaultTextOption();
    opcion.setAlignment(a);
    memo->document()->setDefaultTextOption(opcion);
}

std::vector<std::string> LineasMemo(const QPlainTextEdit* memo) {
    std::vector<std::string> lineas;
    // Splitting an empty text would give one empty line, so it is answered as no lines at all.
    // Blank lines inside a text are kept: "a", a line break and nothing more gives "a" and "".
    if (memo->toPlainText().isEmpty()) return lineas;
    for (const QString& l : memo->toPlainText().split(QLatin1Char('\n'))) lineas.push_back(l.toStdString());
    return lineas;
}

void LlenarMemo(QPlainTextEdit* memo, const std::vector<std::string>& lineas, int alineacion) {
    QStringList texto;
    for (const std::string& l : lineas) texto << QString::fromStdString(l);
    memo->setPlainText(texto.join(QLatin1Char('\n')));
    AlinearMemo(memo, alineacion);
}

int Alineacion(QRadioButton* const radios[3]) {
    for (int i = 0; i < 3; ++i)
        if (radios[i]->isChecked()) return i;
    return 2;
}

}  // namespace

PanelesTabla MontarPanelesTabla(QWidget* padre, const char* listaVar, const LadoPanelTabla (&lados)[3]) {
    PanelesTabla p;
    p.Zona = new QWidget(padre);
    auto* rejilla = new QGridLayout(p.Zona);
    rejilla->setContentsMargins(0, 0, 0, 0);
    p.PanelVar = new QGroupBox(QStringLiteral("Variables"), p.Zona);
    p.PanelVar->setObjectName(QStringLiteral("panelVar"));
    p.ListaVar = ListaVariablesTabla(listaVar, p.PanelVar);
    auto* vars = new QVBoxLayout(p.PanelVar);
    p.CabeceraVar = new QHBoxLayout;
    vars->addLayout(p.CabeceraVar);
    vars->addWidget(p.ListaVar, 1);
    // The variables take column 0 across all three rows, the arrows column 1 and the panels column
    // 2, so each pair of arrows stands beside its own panel.
    rejilla->addWidget(p.PanelVar, 0, 0, 3, 1);
    for (int i = 0; i < 3; ++i) {
        const LadoPanelTabla& l = lados[i];
        p.Entrar[i] = Flecha(">", l.entrar, p.Zona);
        p.Salir[i] = Flecha("<", l.salir, p.Zona);
        auto* flechas = new QVBoxLayout;
        // Equal stretches above and below keep the two arrows centred against the panel.
        flechas->addStretch();
        flechas->addWidget(p.Entrar[i]);
        flechas->addWidget(p.Salir[i]);
        flechas->addStretch();
        rejilla->addLayout(flechas, i, 1);
        p.Paneles[i] = new QGroupBox(QString::fromUtf8(l.titulo), p.Zona);
        p.Paneles[i]->setObjectName(QString::fromUtf8(l.panel));
        p.Listas[i] = ListaVariablesTabla(l.lista, p.Paneles[i]);
        auto* fila = new QHBoxLayout(p.Paneles[i]);
        fila->addWidget(p.Listas[i], 1);
        p.Botones[i] = new QVBoxLayout;
        fila->addLayout(p.Botones[i]);
        rejilla->addWidget(p.Paneles[i], i, 2);
    }
    return p;
}

QGroupBox* GrupoRadiosTabla(const char* titulo, const char* nombre, QWidget* padre,
                            std::initializer_list<QRadioButton**> radios, std::initializer_list<const char*> textos) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromUtf8(nombre));
    auto* capa = new QVBoxLayout(g);
    // Advances in step with radios and is not checked against its end, so textos needs at least as
    // many elements as radios.
    auto texto = textos.begin();
    for (QRadioButton** r : radios) {
        *r = new QRadioButton(QString::fromUtf8(*texto++), g);
        capa->addWidget(*r);
    }
    return g;
}

void TerminarPaneles(PanelesTabla& p) {
    // The stretch has to come last: it pushes the buttons to the top, and one added afterwards
    // would end up at the bottom.
    for (QVBoxLayout* botones : p.Botones) botones->addStretch();
}

QHBoxLayout* FilaAceptarTabla(QWidget* padre, const std::vector<QPushButton*>& botones, QPushButton*& aceptar,
                              QPushButton*& cancelar) {
    // Created without a parent, so the caller has to put the returned row into a layout.
    auto* fila = new QHBoxLayout;
    for (QPushButton* b : botones) fila->addWidget(b);
    // Keeps the dialog's own buttons at the left and pushes the closing pair to the right.
    fila->addStretch();
    aceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", padre);
    cancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", padre);
    aceptar->setDefault(true);
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    return fila;
}

void ArrastrarEntreListas(QWidget* dialogo, const PanelesTabla& p,
                          std::function<void(QListWidget* origen, QListWidget* destino)> soltar) {
    QListWidget* variables = p.ListaVar;
    new ArrastreListas(
        dialogo, {p.ListaVar, p.Listas[0], p.Listas[1], p.Listas[2]},
        [variables](const QListWidget* origen, const QListWidget* destino) {
            // One end of the drag has to be the variable list, and only one: variables to columns
            // is accepted, columns to rows or a list onto itself is not.
            return destino == variables ? origen != variables : origen == variables;
        },
        std::move(soltar));
}

// Adds to the selection already there and passes over rows outside the list.
void SeleccionarFilas(QListWidget& lista, const std::vector<int>& filas) {
    for (int f : filas)
        if (f >= 0 && f < lista.count()) lista.item(f)->setSelected(true);
}

// Vertical coordinates grow downwards, hence the minus sign: a panel 200 wide with arriba 44 gives
// the local point (200, -44), then turned into screen coordinates.
QPoint EsquinaPanel(const QWidget& panel, int arriba) { return panel.mapToGlobal(QPoint(panel.width(), -arriba)); }

void MostrarEntradasTabla(TImageListBox& lista, const TListaTabula& entradas) {
    lista.clear();
    lista.BorrarImagenes();
    for (const TEntradaTabula& e : entradas) {
        lista.addItem(QString::fromStdString(e.Texto));
        // The entry may name a variable the study does not have; its row is still added, with
        // picture -1, so rows and entries keep the same numbering.
        const TVariable* v = VariableDelEstudio(e.Item.Variable);
        lista.AsignarImagen(lista.count() - 1, v ? ImagenTipoVariable(v->TipoVisual()) : -1);
    }
}

ModosListaTabla MontarModosLista(PanelesTabla& p) {
    ModosListaTabla m;
    m.Bolas = Flecha("V", "btnBolas", p.PanelVar);
    m.Orden = Flecha("O", "btnBolasOrden", p.PanelVar);
    m.Grupos = Flecha("G", "btnGrupos", p.PanelVar);
    m.Bolas->setToolTip(QStringLiteral("Variables (oden de estudio)"));
    m.Orden->setToolTip(QStringLiteral("Variables (orden alfabético)"));
    m.Grupos->setToolTip(QStringLiteral("Variables y grupos"));
    for (QPushButton* b : {m.Bolas, m.Orden, m.Grupos}) p.CabeceraVar->addWidget(b);
    return m;
}

void ListarVariablesTabla(TImageListBox& lista, const ModosListaTabla& modos, int modo, bool conHora) {
    // The && binds before the ?:, so 15 needs both conditions: conHora with the sorted mode still
    // stops at 14.
    LlenarListaVariablesTabulacion(lista, TiposTabulacion(1, conHora && modo == kListaOrdenEstudio ? 15 : 14), modo);
    modos.Bolas->setEnabled(modo != kListaOrdenEstudio);
    modos.Orden->setEnabled(modo != kListaOrdenada);
    // Stays disabled in a study without groups, even when another mode is showing.
    modos.Grupos->setEnabled(modo != kListaGrupos && EstudioActual().Grupos.NumGrupos() > 0);
}

TextosTablaControles MontarTextosTabla(QWidget* padre) {
    TextosTablaControles c;
    c.Zona = new QWidget(padre);
    c.Fila = new QHBoxLayout(c.Zona);
    c.Fila->setContentsMargins(0, 0, 0, 0);
    const char* nombres[2][3] = {{"RadioCabIzq", "RadioCabCen", "RadioCabDer"},
                                 {"RadioPieIzq", "RadioPieCen", "RadioPieDer"}};
    const char* titulos[3] = {"Izquierda", "Centro", "Derecha"};
    // Pointers to the struct's own fields, so the loop below fills header (0) and footer (1) with
    // the same code.
    QPlainTextEdit** memos[2] = {&c.MemoCab, &c.MemoPie};
    QRadioButton** radios[2] = {c.RadioCab, c.RadioPie};
    const char* grupos[2] = {"Texto cabecera tabla", "Texto pie tabla"};
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new QGroupBox(QString::fromUtf8(grupos[g]), c.Zona);
        auto* interior = new QHBoxLayout(grupo);
        QPlainTextEdit* memo = *memos[g] = new QPlainTextEdit(grupo);
        memo->setObjectName(QString::fromUtf8(g == 0 ? "MemoCabTab" : "MemoPieTab"));
        memo->setProperty("sinTraducir", true);
        memo->setMaximumHeight(70);
        interior->addWidget(memo, 1);
        auto* alineaciones = new QVBoxLayout;
        for (int i = 0; i < 3; ++i) {
            // The three buttons share the group box as parent, which makes them exclude one
            // another there, apart from those of the other text.
            QRadioButton* r = radios[g][i] = new QRadioButton(QString::fromUtf8(titulos[i]), grupo);
            r->setObjectName(QString::fromUtf8(nombres[g][i]));
            alineaciones->addWidget(r);
            // Changing the choice signals both the button released and the one checked, and only
            // the latter acts. With memo as the context object, the connection ends when the memo
            // is destroyed.
            QObject::connect(r, &QRadioButton::toggled, memo, [memo, i](bool marcado) {
                if (marcado) AlinearMemo(memo, i);
            });
        }
        interior->addLayout(alineaciones);
        c.Fila->addWidget(grupo, 1);
    }
    return c;
}

void MostrarTextosTabla(const TextosTablaControles& c, const TTextosTablaDialogo& textos) {
    // The alignment is applied here directly because checking a button that is already checked
    // emits no toggled signal.
    LlenarMemo(c.MemoCab, textos.Cabecera, textos.AlinCabecera);
    LlenarMemo(c.MemoPie, textos.Pie, textos.AlinPie);
    // The alignment is used as an index, so it must be 0, 1 or 2.
    c.RadioCab[textos.AlinCabecera]->setChecked(true);
    c.RadioPie[textos.AlinPie]->setChecked(true);
}

void TomarTextosTabla(const TextosTablaControles& c, TTextosTablaDialogo& textos) {
    textos.Cabecera = LineasMemo(c.MemoCab);
    textos.Pie = LineasMemo(c.MemoPie);
    textos.AlinCabecera = Alineacion(c.RadioCab);
    textos.AlinPie = Alineacion(c.RadioPie);
}
