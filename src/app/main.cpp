#include <QApplication>

#include "shell/ui/FRPrinc.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFormPrinc principal;
    principal.showMaximized();
    return app.exec();
}
