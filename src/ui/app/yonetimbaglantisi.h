#pragma once

#include "core/admin/yonetimortami.h"

#include <functional>

class Veritabani;
struct UygulamaBaglami;

// What the settings screen asks of the running program, done on the program's
// one connection object (so that every screen's reference to it stays valid)
// and reported in the main window's database panel.
class YonetimBaglantisi : public YonetimOrtami {
public:
    using PanelYazici = std::function<void(const QString& html)>;
    using SurumDenetleyici = std::function<void(std::function<void(const QString&)>)>;

    YonetimBaglantisi(UygulamaBaglami& baglam, Veritabani& vt, PanelYazici panel,
                      SurumDenetleyici surum = {});

    bool sunucuyaGec(QString* mesaj) override;
    bool sunucuAc(Veritabani& vt, QString* mesaj) override;
    void udlYok() override;
    SqliteGecisi sqliteyeGec(bool agdaOlustur) override;
    bool yedekAl(QString* hata) override;
    void sesCal(const QString& ad) override;
    bool internetVar() override;
    void surumDenetle(std::function<void(const QString& metin)> guncel) override;
    void tumVerileriSilVeKapat() override;
    void yardimSayfalariniKur() override;

private:
    UygulamaBaglami& baglam_;
    Veritabani& vt_;
    PanelYazici panel_;
    SurumDenetleyici surum_;
};
