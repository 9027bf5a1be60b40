#pragma once
// The loading notice that windows show while they write a block of results:
// one centred label, the start-up cursor while it is shown. There is at most
// one; TFormGenRes::Actual() points to it while it exists.
#include <QWidget>

class QLabel;

class TFormGenRes : public QWidget {
    Q_OBJECT
public:
    explicit TFormGenRes(QWidget* owner = nullptr);
    ~TFormGenRes() override;

    static TFormGenRes* Actual();
    // Closes and frees the notice that is open, if any.
    static void CerrarActual();

    QLabel* Label1() const { return label_; }
    void MostrarCargando(const QString& modo);
    void MostrarGenerando(const QString& modo);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* label_;
    bool cursor_ = false;
};
