#pragma once
// The bottom panel of speed buttons of the map windows: each button a short
// caption (a sign, not translated) and a translated hint, the page indicator
// "n/m", and last the help button (help context 60). Also where a map window
// finds the main window it opens in.
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TFormPrinc;

class PanelBotonesMapa : public QWidget {
    Q_OBJECT
public:
    explicit PanelBotonesMapa(QWidget* ventana);

    // A button appended to the row.
    QPushButton* Boton(const char* nombre, const char* caption, const char* hint);
    // The page indicator appended to the row.
    QLabel* Indicador();
    // The help button, then the rest of the row left empty.
    void Terminar();

private:
    QHBoxLayout* fila_;
};

// The owner's main window, else the program's one; null when none.
TFormPrinc* PrincipalDeMapa(QWidget* desde);
