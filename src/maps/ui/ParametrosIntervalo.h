#pragma once
// The group "Parámetros" of the class dialogs: "Mínimo" ("1"), "Máximo" ("4")
// and "Intervalos" (2 to 20, 10 at start).
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QWidget;

struct ParametrosIntervalo {
    QGroupBox* grupo = nullptr;
    QLineEdit* minimo = nullptr;
    QLineEdit* maximo = nullptr;
    QSpinBox* intervalos = nullptr;
};

ParametrosIntervalo MontarParametrosIntervalo(QWidget* padre);
