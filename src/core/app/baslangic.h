#pragma once

#include <QDate>

struct UygulamaBaglami;

// The start-up work on the program folder that needs no window: folders, the
// files that come with the program, the first-run marker, the settings,
// delivered files, whether a daily backup is due and the date of this start.
// The backup itself waits for the open database (GunlukYedek).
class Baslangic {
public:
    struct Sonuc {
        bool ilkCalistirma = false;
        bool yedekGerekli = false;
        bool surumDenetimiGerekli = false;
        // The settings file is there but could not be read: defaults in memory,
        // and nothing is written over the file.
        bool ayarDosyasiOkunamadi = false;
    };

    // Fills the context's folder, name and product fields.
    static void baglamiHazirla(UygulamaBaglami& baglam, const QString& programKlasoru,
                               const QString& programAdi);
    // Runs the steps in their order and fills the context from the settings file.
    static Sonuc calistir(UygulamaBaglami& baglam, const QDate& bugun, bool internetVar);

    static void klasorleriAc(const UygulamaBaglami& baglam);
    static bool ilkCalistirmaIsle(const UygulamaBaglami& baglam);
    // False when the file is there but could not be read (defaults are used).
    static bool ayarlariOku(UygulamaBaglami& baglam);
    static QString ayarDosyasiOkunamadiMesaji(const QString& dosya);
    // Makes and writes [Yonetim] GirisAnahtari when the file has no usable key.
    static void girisAnahtariHazirla(UygulamaBaglami& baglam);
    // Writes [Prog] Gun; with the version check on, only when online and on a new day.
    // Returns whether the version check is to run.
    static bool gunuYaz(UygulamaBaglami& baglam, const QDate& bugun, bool internetVar);
};
