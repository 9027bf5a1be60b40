/*
 * Asks a question with three buttons and reports which one was pressed. Every button accepts the
 * dialog, so the result of exec() cannot tell them apart; the number kept by the click handler
 * does.
 */
#include "shell/ui/FRMissatge3B.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

TFormMissatge3B::TFormMissatge3B(QWidget* owner, const QString& titulo, const QString& mensaje,
                                 const std::array<QString, 3>& botones)
    : TDialogo(owner, QStringLiteral("TFormMissatge3B")) {
    setWindowTitle(titulo);
    auto* texto = new QLabel(mensaje, this);
    texto->setObjectName(QStringLiteral("LabelMensaje"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(320);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (std::size_t k = 0; k < botones.size(); ++k) {
        botones_[k] = new QPushButton(botones[k], this);
        botones_[k]->setObjectName(QStringLiteral("Boton%1").arg(k + 1));
        // k is captured by value, so each button keeps its own index: the second has k = 1 and
        // stores 2. Escape stores nothing and leaves 0, so a third button captioned as cancel
        // gives 3 while Escape gives 0, and callers must handle both.
        connect(botones_[k], &QPushButton::clicked, this, [this, k] {
            boton_ = static_cast<int>(k) + 1;
            accept();
        });
        fila->addWidget(botones_[k]);
    }
    botones_[0]->setDefault(true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(texto);
    columna->addLayout(fila);
    TraducirFormulario(this);
    // Set again after the form's translation, from the original text, so that the message
    // translation decides what is shown.
    texto->setText(TrMensaje(mensaje));
}

int TFormMissatge3B::Preguntar(QWidget* owner, const QString& titulo, const QString& mensaje,
                               const std::array<QString, 3>& botones) {
    TFormMissatge3B dialogo(owner, titulo, mensaje, botones);
    dialogo.exec();
    return dialogo.Boton();
}
