#pragma once

#include <QDialog>

class QLineEdit;

// Offered at the start when the database has no user yet: the first user gets
// every right, so a new installation is never locked out.
class TFormIlkKullanici : public QDialog {
    Q_OBJECT
public:
    struct Sonuc {
        QString ad;
        QString sifre;
    };

    explicit TFormIlkKullanici(QWidget* parent = nullptr);
    Sonuc sonuc() const;

private:
    void kayit();

    QLineEdit* ad_;
    QLineEdit* sifre_;
    QLineEdit* tekrar_;
};
