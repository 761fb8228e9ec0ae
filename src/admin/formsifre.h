#pragma once

#include <QDialog>

class QLineEdit;

// "ANA SIFRE": asks for the administrator code before a reset. The answer goes
// to the flag the caller passes (the context's Onay).
class TFormSifre : public QDialog {
    Q_OBJECT
public:
    // yoneticiOzeti: the [Yonetim] YoneticiKod hash; empty means no code is set,
    // and then no answer is accepted.
    TFormSifre(const QString& yoneticiOzeti, bool& onay, QWidget* parent = nullptr);

private:
    void tamam();

    QString ozet_;
    bool& onay_;
    QLineEdit* sifre_;
};
