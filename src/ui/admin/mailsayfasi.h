#pragma once

#include <QWidget>
#include <array>

struct Ayarlar;
class IkiSecenek;
class QLineEdit;
class QPushButton;

// The "Mail" page: the packing list's heading, the mail settings (saved by
// the page's own button) and the Excel export choices.
class MailSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit MailSayfasi(QWidget* parent = nullptr);

    void doldur(const Ayarlar& a);
    // The values the main save takes: heading and export choices.
    void oku(Ayarlar& a) const;
    // The mail fields, for the page's own save.
    void mailOku(Ayarlar& a) const;
    void mailKaydedildi();
    void adresHatali();

signals:
    void mailKaydetIstendi();

private:
    QLineEdit* alan(const QString& ad, bool gizli = false);

    QLineEdit* sevkBaslik_;
    QLineEdit* host_;
    QLineEdit* kimlik_;
    QLineEdit* sifre_;
    QLineEdit* atan_;
    QLineEdit* konu_;
    QLineEdit* cc_;
    QLineEdit* dosya_;
    std::array<QLineEdit*, 5> yazi_{};
    QPushButton* kayit_;
    IkiSecenek* exNokta_;
    IkiSecenek* exKg_;
    IkiSecenek* excelDuzgun_;
};
