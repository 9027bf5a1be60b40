#pragma once
// The modal information window "Información": a read-only memo of lines and
// "&Aceptar". The caller creates it, may change the caption, adds the lines,
// shows it modally and frees it.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormMemoInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormMemoInfo(QWidget* owner = nullptr);

    void AgregarLinea(const QString& linea);
    void btnAceptarClick() { accept(); }

    QPlainTextEdit* MemoInfo() const { return memo_; }
    QPushButton* BotonAceptar() const { return aceptar_; }

private:
    QPlainTextEdit* memo_;
    QPushButton* aceptar_;
};
