#pragma once

#include <QDialog>

class KullaniciDeposu;
class QLabel;
class QLineEdit;

// "Yeni Şifre Tanımı.": a new password for the user named in its label.
class TFormSDegis : public QDialog {
    Q_OBJECT
public:
    TFormSDegis(KullaniciDeposu& depo, const QString& ad, QWidget* parent = nullptr);

private:
    void kayit();

    KullaniciDeposu& depo_;
    QString ad_;
    QLineEdit* sifre_;
};
