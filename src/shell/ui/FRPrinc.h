#pragma once
#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document area that holds the study's windows.
class TFormPrinc : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrinc(QWidget* parent = nullptr);
    QMdiArea* AreaDocumentos() const { return area_; }

private:
    QMdiArea* area_;
};
