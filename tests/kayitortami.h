#pragma once

#include "core/admin/yonetimortami.h"
#include "core/db/veritabani.h"

#include <QSqlRecord>
#include <QStringList>
#include <functional>

// Stands in for the program around the settings screen and its save: records
// what they asked of it, in order.
class KayitOrtami : public YonetimOrtami {
public:
    bool sunucuyaGec(QString* mesaj) override {
        cagrilar << "sunucu";
        if (!sunucuAcilir)
            *mesaj = "BAGLANAMADI";
        return sunucuAcilir;
    }
    void udlYok() override { cagrilar << "udlYok"; }
    SqliteGecisi sqliteyeGec(bool agdaOlustur) override {
        cagrilar << (agdaOlustur ? "sqlite:olustur" : "sqlite");
        return sqliteGecisi;
    }
    bool yedekAl(QString* hata) override {
        cagrilar << "yedek";
        *hata = yedekHatasi;
        return yedekHatasi.isEmpty();
    }
    void sesCal(const QString& ad) override { cagrilar << "ses:" + ad; }
    void tumVerileriSilVeKapat() override { cagrilar << "sil"; }
    void yardimSayfalariniKur() override { cagrilar << "yardim"; }
    // A second SQLite file stands in for the server. Runs on the copy's thread.
    bool sunucuAc(Veritabani& vt, QString* mesaj) override {
        cagrilar << "sunucuAc";
        if (sunucuAcilirken)
            sunucuAcilirken();
        if (!vt.sqliteAc(sunucuDosyasi, mesaj))
            return false;
        if (!vt.baglanti().record("Musteri").contains("Vn"))
            vt.calistir("ALTER TABLE Musteri ADD COLUMN Vn NVARCHAR(30)");
        return true;
    }
    bool internetVar() override { return internet; }
    void surumDenetle(std::function<void(const QString&)> guncel) override {
        cagrilar << "surum";
        guncel("guncel");
    }

    QStringList cagrilar;
    bool sunucuAcilir = true;
    SqliteGecisi sqliteGecisi;
    QString yedekHatasi;
    QString sunucuDosyasi;
    std::function<void()> sunucuAcilirken;
    bool internet = false;
};
