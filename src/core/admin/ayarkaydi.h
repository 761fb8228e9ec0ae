#pragma once

#include "core/config/ayarlar.h"

#include <QString>

class YonetimOrtami;
struct UygulamaBaglami;

// The settings screen's save: its checks in their fixed order and then the
// settings file. A refusal ends the save with nothing written to the file and
// the settings in memory unchanged.
class AyarKaydi {
public:
    enum class Red {
        Yok,
        FasonVeSevkiyatci,
        BagliAlanYok,
        NetYoluYanlis,
        UdlYok,
        Baglanamadi,
        PortCakisiyor,
        DosyaYazilamadi,
        MailAdresiHatali,
        VardiyaHatali,
        // Back to SQLite: the network folder's file is missing (mesaj asks
        // whether to make it; kaydet again with agdaOlustur) or does not open.
        AgVeritabaniYok,
        SqliteAcilamadi,
    };
    struct Sonuc {
        Red red = Red::Yok;
        QString baslik;
        QString mesaj;
        // The save went through but the backup it takes did not: why.
        QString yedekHatasi;
        bool tamam() const { return red == Red::Yok; }
    };

    AyarKaydi(UygulamaBaglami& baglam, YonetimOrtami& ortam);

    // yeni: every value of the screen; sqlServer: "SQL SERVER" is ticked.
    Sonuc kaydet(const Ayarlar& yeni, bool sqlServer, bool agdaOlustur = false);

    // The mail page's own save: the [Mail] keys, the server and the
    // credentials scrambled. Refused when the sender address is not valid.
    static Sonuc mailKaydet(UygulamaBaglami& baglam, const Ayarlar& yeni);

    static QString udlYokMesaji(const UygulamaBaglami& baglam);
    // The program's executable is in the folder (a Windows installation's
    // "<name>.exe" counts too).
    static bool programVar(const QString& klasor, const QString& programAdi);
    // "YOK" when no port is chosen.
    static QString portMetni(const QString& secilen);
    // Printer/scale, printer/counter, counter/scale, reader/scale: any equal pair.
    static bool portlarCakisiyor(const Ayarlar& a);

private:
    Sonuc denetle(const Ayarlar& yeni) const;
    Sonuc veritabaniModu(const Ayarlar& yeni, bool sqlServer, bool agdaOlustur);
    QString yedekle(const Ayarlar& yeni);
    bool dosyayaYaz(const Ayarlar& yeni);

    UygulamaBaglami& baglam_;
    YonetimOrtami& ortam_;
};
