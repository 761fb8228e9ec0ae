#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;

// "Yeni Şifre Tanımı.": a new password for the user named in its label. Stays
// open while the box is empty or the password belongs to someone else; hands
// the password back after "Kayıt", and the caller stores it.
class SifreDegisimPenceresi : public QDialog {
    Q_OBJECT
public:
    struct Girdi {
        QString ad;
        // Whether another user has this password already (asked of the store).
        std::function<bool(const QString& sifre)> kullanimda;
    };

    explicit SifreDegisimPenceresi(Girdi girdi, QWidget* parent = nullptr);

    // Opens modally; the new password (trimmed), nothing after "Vazgeç".
    static std::optional<QString> sor(Girdi girdi, QWidget* parent = nullptr);
    std::optional<QString> sonuc() const;

private:
    void kayit();

    Girdi girdi_;
    QLineEdit* sifre_;
};
