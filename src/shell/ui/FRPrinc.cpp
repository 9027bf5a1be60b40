#include "shell/ui/FRPrinc.h"

#include <QMdiArea>

TFormPrinc::TFormPrinc(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Quorva Celvane V6"));
    setCentralWidget(area_);
}
