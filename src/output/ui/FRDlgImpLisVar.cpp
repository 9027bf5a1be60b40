/*
 * Asks what to do with the variable list and carries it out. The dialog only yields the index of
 * the checked button; ImprimirListaVariables turns it into a call on the results document or on
 * one of two print classes. Those classes share a device built around the printer and a window
 * that both live until the function returns.
 */
#include "output/ui/FRDlgImpLisVar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/DocumentoResultados.h"
#include "output/ImpLisVar.h"
#include "output/InfLisVar.h"
#include "output/ui/FRImp.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

TFormDlgImpLisVar::TFormDlgImpLisVar(QWidget* owner) : QDialog(owner), grupo_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("FormDlgImpLisVar"));
    setWindowTitle(QStringLiteral("Impresión de variables"));
    auto* eleccion = new QGroupBox(this);
    eleccion->setObjectName(QStringLiteral("Eleccion"));
    auto* columna = new QVBoxLayout(eleccion);
    // The ids follow the order of the texts: 0, 1 and 2. ImprimirListaVariables compares against
    // these numbers, so reordering the texts changes what each choice does.
    int i = 0;
    for (const char* texto : {"Imprimir toda la información", "Imprimir sólo un resumen",
                              "Mostrar toda la información en la página de resultados"}) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), eleccion);
        grupo_->addButton(r, i++);
        columna->addWidget(r);
    }
    // A button is checked from the start, so Eleccion does not return the -1 of an empty group.
    grupo_->button(0)->setChecked(true);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnAceptar"));
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(eleccion);
    todo->addWidget(botones);
    TraducirFormulario(this);
}

int TFormDlgImpLisVar::Eleccion() const { return grupo_->checkedId(); }

void TFormDlgImpLisVar::SetEleccion(int indice) {
    // An index without a button is ignored and the current choice stays.
    if (QAbstractButton* b = grupo_->button(indice)) b->setChecked(true);
}

void ImprimirListaVariables(QWidget* owner, const QString& nombreEstudio) {
    TFormDlgImpLisVar dialogo(owner);
    if (dialogo.exec() != QDialog::Accepted) return;
    const int eleccion = dialogo.Eleccion();
    // Writing to the results needs no printer, so this choice returns before one is asked for.
    if (eleccion == 2) {
        TInfLisVar(Resultados(), nombreEstudio.toStdString()).EscribirLista();
        return;
    }
    if (!ElegirImpresora(owner)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError("No hay impresoras instaladas", "Impresora");
        return;
    }
    // The device takes over the printer, and impresora is empty from here on.
    DispositivoQt dispositivo(std::move(impresora));
    VentanaImpresionQt ventana(owner);
    // Only 0 and 1 can arrive here: the full list, or the summary in the other branch.
    if (eleccion == 0)
        TImpLisVar(dispositivo, &ventana, nombreEstudio.toStdString()).Imprimir();
    else
        TImpLisVarRes(dispositivo, &ventana, nombreEstudio.toStdString()).Imprimir();
}
