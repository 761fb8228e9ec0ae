#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// Offered at the start when the database has no user yet: the first user gets
// every right, so a new installation is never locked out. Stays open until the
// entries are complete; hands them back, and the caller stores the user.
class IlkKullaniciPenceresi : public QDialog {
    Q_OBJECT
public:
    struct Sonuc {
        QString ad;
        QString sifre;
    };

    explicit IlkKullaniciPenceresi(QWidget* parent = nullptr);

    // Opens modally; the entries, nothing after "Vazgeç".
    static std::optional<Sonuc> sor(QWidget* parent = nullptr);
    std::optional<Sonuc> sonuc() const;

private:
    void kayit();

    QLineEdit* ad_;
    QLineEdit* sifre_;
    QLineEdit* tekrar_;
};
