/*
 * Supplies the variable dialogs with their accept bar, clipboard and calculator helpers, list
 * filling and the add-or-replace question. The bar is made in two steps linked by object names:
 * BarraAceptar creates the buttons, and ConectarBarraAceptar later finds them by name inside the
 * dialog, so it must run second and the names must agree. The functions keep no state of their
 * own; they work on the widgets passed in and on the current study.
 */
#include "variables/ui/ControlesVariables.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "formula/ui/FRCalLog.h"
#include "model/Variable.h"
#include "model/ui/MiscUi.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRMissatge3B.h"
#include "study/EstudioActual.h"
#include "variables/ListasTraspaso.h"
#include "variables/ui/RejillaEdicion.h"

QPushButton* BotonDialogo(const char* texto, const char* nombre, QWidget* padre, bool deBarra) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    // Without a focus policy the click leaves the keyboard focus where it was, for instance in a
    // cell being edited.
    if (deBarra) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The layout is returned without a parent, so the caller has to insert it in its own; the buttons
// already belong to padre.
QHBoxLayout* BarraAceptar(QWidget* padre, std::initializer_list<QPushButton*> antes) {
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : antes) barra->addWidget(b);
    barra->addStretch();
    QPushButton* aceptar = BotonDialogo("&Aceptar", "btnAceptar", padre);
    aceptar->setDefault(true);
    barra->addWidget(aceptar);
    barra->addWidget(BotonDialogo("&Cancelar", "btnCancelar", padre));
    barra->addWidget(BotonDialogo("Ayuda", "btnAyuda", padre));
    return barra;
}

void ConectarBarraAceptar(QDialog* dialogo, const std::function<void()>& aceptar, const std::function<void()>& ayuda) {
    const auto boton = [dialogo](const char* nombre) {
        // Searches all descendants, so the bar may sit on an inner panel. A second button with one
        // of these names elsewhere in the dialog would make the match ambiguous.
        return dialogo->findChild<QPushButton*>(QString::fromUtf8(nombre));
    };
    QObject::connect(boton("btnAceptar"), &QPushButton::clicked, dialogo, aceptar);
    QObject::connect(boton("btnCancelar"), &QPushButton::clicked, dialogo, &QDialog::reject);
    // Without a help of its own the dialog shows the page of the help context
    // in force, its own or that of the dialog that opened it.
    QObject::connect(boton("btnAyuda"), &QPushButton::clicked, dialogo,
                     ayuda ? ayuda : std::function<void()>([] { MostrarAyuda(ContextoAyuda()); }));
}

void CopiarTexto(const std::string& texto) { QApplication::clipboard()->setText(QString::fromStdString(texto)); }

std::string TextoCopiado() { return TMiscUi::TextoPortapapeles(); }

void CalculadoraEnEditor(QWidget* owner, TRejillaEdicion& rejilla) {
    // Starts from the text in the editor, and the calculator changes a local copy, so the grid
    // stays as it was when Editar returns false.
    std::string texto = rejilla.Editor()->text().toStdString();
    if (TformCalLog::Editar(owner, texto)) rejilla.FijarTextoEditor(texto);
}

std::pair<int, int> FilasSeleccionadas(const TRejillaEdicion& rejilla) {
    const SeleccionRejilla s = rejilla.Selection();
    return {s.arriba, s.abajo};
}

std::vector<int> Seleccionados(const QListWidget& lista) {
    std::vector<int> filas;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) filas.push_back(i);
    return filas;
}

// Each text gets its own row, duplicates included, so row i always corresponds to textos[i].
void LlenarLista(QListWidget& lista, const std::vector<std::string>& textos) {
    lista.clear();
    for (const std::string& t : textos) lista.addItem(QString::fromStdString(t));
}

void LlenarCodigosVariable(QListWidget& codigos, const QListWidget& variables) {
    // Cleared before any check, so having no current variable, or one that is not found, leaves
    // the list empty rather than showing another's codes.
    codigos.clear();
    const QListWidgetItem* item = variables.currentItem();
    // Expects the study index in the item's Qt::UserRole. The current item counts here, not the
    // selection.
    const TEntradaVariable* e = item ? VariablePorIndice(item->data(Qt::UserRole).toInt()) : nullptr;
    if (!e) return;
    const TVariable& v = *e->Objeto;
    // Row c is code c, shown as label, tab and definition; a label "1" defined as "Yes" gives "1",
    // a tab and "Yes".
    for (int c = 0; c < v.NumCodigos(); ++c)
        codigos.addItem(QString::fromStdString(v.EtiquetaCodigo(c) + "\t" + v.DefinicionCodigo(c)));
}

void ReseleccionarTrasTraspaso(QListWidget& lista, int primera) {
    lista.setFocus();
    const int fila = SeleccionTrasTraspaso(primera, lista.count());
    // ClearAndSelect leaves just this row selected, even in a list that allows several. A negative
    // row means there is nothing to select.
    if (fila >= 0) lista.setCurrentRow(fila, QItemSelectionModel::ClearAndSelect);
}

bool PreguntarMezcla(QWidget* owner, const QString& titulo, const QString& mensaje, MezclaReglas& mezcla) {
    const int boton = TFormMissatge3B::Preguntar(owner, titulo, mensaje,
                                                 {QStringLiteral("&Añadir"), QStringLiteral("&Sustituir"),
                                                  QStringLiteral("&Cancelar")});
    // The answer numbers follow the order of the captions from 1, so reordering them would swap
    // the meanings. With any answer but the first two, mezcla keeps its value.
    if (boton != 1 && boton != 2) return false;
    mezcla = boton == 1 ? MezclaReglas::Anadir : MezclaReglas::Sustituir;
    return true;
}
