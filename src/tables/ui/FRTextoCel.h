#pragma once
// "Cambiar texto celda": retypes a heading cell of a table window. It opens
// with the cell's content in the cell's own bold, italic and colour, and
// gives back the cell text with the cell's style prefix kept.
#include <QDialog>
#include <string>

class QTextEdit;

class TFormTextoCel : public QDialog {
    Q_OBJECT
public:
    explicit TFormTextoCel(QWidget* parent = nullptr);

    void PonerTexto(const std::string& texto);
    // The prefix and the typed text.
    std::string TextoCelda() const;
    QTextEdit* MemoTexto() const { return memo_; }

private:
    std::string anterior_;
    QTextEdit* memo_;
};
