#pragma once

#include <QDate>

struct UygulamaBaglami;

// The start-up work on the program folder that needs no window: folders, the
// files that come with the program, the first-run marker, the settings,
// delivered files, the daily backup and the date of this start.
class Baslangic {
public:
    struct Sonuc {
        bool ilkCalistirma = false;
        bool yedekAlindi = false;
        bool surumDenetimiGerekli = false;
    };

    // Fills the context's folder, name and product fields.
    static void baglamiHazirla(UygulamaBaglami& baglam, const QString& programKlasoru,
                               const QString& programAdi);
    // Runs the steps in their order and fills the context from the settings file.
    static Sonuc calistir(UygulamaBaglami& baglam, const QDate& bugun, bool internetVar);

    static void klasorleriAc(const UygulamaBaglami& baglam);
    static bool ilkCalistirmaIsle(const UygulamaBaglami& baglam);
    static void ayarlariOku(UygulamaBaglami& baglam);
    // Makes and writes [Yonetim] GirisAnahtari when the file has no usable key.
    static void girisAnahtariHazirla(UygulamaBaglami& baglam);
    // Writes [Prog] Gun; with the version check on, only when online and on a new day.
    // Returns whether the version check is to run.
    static bool gunuYaz(UygulamaBaglami& baglam, const QDate& bugun, bool internetVar);
};
