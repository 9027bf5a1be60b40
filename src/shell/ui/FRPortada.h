#pragma once
// The cover window shown while the program starts.
#include <QWidget>

class TFormPortada : public QWidget {
    Q_OBJECT
public:
    explicit TFormPortada(QWidget* parent = nullptr);
};
