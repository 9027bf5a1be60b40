#pragma once
// What the map windows' tests read of what a person sees: a PDF's text (its
// ligatures as letters), a picture's pixels and ink, the mouse on a picture
// and the title window answered.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "multivariate/ui/FRInputTexto.h"

inline QString TextoPdf(const QString& pdf) {
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(texto.waitForFinished(60000));
    // The PDF's ligatures ("fi") as their letters.
    return QString::fromUtf8(texto.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline QRgb Pixel(const QImage& imagen, int x, int y) { return imagen.pixel(x, y) & 0xFFFFFF; }

// Pixels that differ from white in the box.
inline int Tinta(const QImage& imagen, const QRect& caja) {
    int n = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
        for (int x = caja.left(); x <= caja.right(); ++x) n += Pixel(imagen, x, y) != 0xFFFFFF;
    return n;
}

inline void Pulsar(QWidget* imagen, QPoint p, QEvent::Type tipo = QEvent::MouseButtonPress) {
    QMouseEvent e(tipo, QPointF(p), imagen->mapToGlobal(QPointF(p)), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(imagen, &e);
}

// The title window answers with the text, or is cancelled.
inline void Titular(const QString& titulo, bool aceptar = true) {
    AlAbrirModal([titulo, aceptar](QWidget* w) {
        auto* t = qobject_cast<TFormInputTexto*>(w);
        ASSERT_NE(t, nullptr);
        if (!aceptar) {
            t->reject();
            return;
        }
        t->EditTexto()->setText(titulo);
        t->btnAceptarClick();
    });
}
