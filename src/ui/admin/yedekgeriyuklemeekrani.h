#pragma once

#include "core/admin/yedekgeriyukleme.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class VeriIzgarasi;
class YedekGunuModeli;

// "Yedekten Geri Yükle": the days that hold a copy of the database and the
// files earlier restores kept aside; the chosen one goes back in after a
// question, its progress shown, the program's counters follow it, and the
// screen says what was restored and where the replaced data was kept.
class YedekGeriYuklemeEkrani : public QDialog {
    Q_OBJECT
public:
    YedekGeriYuklemeEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr);

    // The settings screen's entry: in SQL Server mode it only explains that
    // the server's own backup is used. True when a copy was restored.
    static bool ac(UygulamaBaglami& baglam, QWidget* parent);

protected:
    // Not while the copy goes in: the database is locked until it is whole.
    void reject() override;

private:
    void geriYukle();
    YedekGeriYukleme::Sonuc ilerlemeyleYukle(const YedekGunu& yedek);
    void sonucuBildir(const YedekGeriYukleme::Sonuc& s);

    UygulamaBaglami& baglam_;
    YedekGunuModeli* model_;
    VeriIzgarasi* izgara_;
    QPushButton* geriYukle_;
    QPushButton* vazgec_;
    QProgressBar* cubuk_;
    QLabel* durum_;
    bool yukleniyor_ = false;
};
