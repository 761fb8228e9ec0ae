#pragma once

// A station without its screen on a real SQLite file: context, a label
// template file, a capturing printer and a hand-driven clock.

#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/station/etiketyazici.h"
#include "core/station/yazdirislemi.h"

#include <QFile>
#include <QStringList>

struct YakalayanYazici : EtiketYazici {
    QList<QStringList> etiketler;
    // Set: the printer refuses every label with this reason.
    QString hata;
    bool yazdir(const QStringList& satirlar) override {
        if (!hata.isEmpty())
            return false;
        etiketler << satirlar;
        return true;
    }
    bool sigarMi(const QStringList&) const override { return true; }
    QString sonHata() const override { return hata; }
};

// Each field has a place of its own: the station tells a label whose fields overlap.
inline const QStringList TestSablonu{"^XA",         "^FO10,10",  "^FD{V00}^FS", "^FO10,60",
                                     "^FD{V13}^FS", "^FO10,110", "^FD{V14}^FS", "^XZ"};

// Fills the context for a station on the database file in klasor; the
// template file named by [Ayar] SeciliEtiket is created there.
inline void IstasyonBaglamiKur(UygulamaBaglami& b, Veritabani& vt, const QString& klasor) {
    b.programKlasoru = klasor;
    b.programAdi = QStringLiteral("KuponTakip");
    b.sqliteModu = true;
    b.veritabaniKlasoru = klasor;
    b.veritabani = &vt;
    b.kullaniciAdi = QStringLiteral("Ayşe");
    b.ayarlar.SayacVar = false;
    b.ayarlar.Dil = 1;
    b.ayarlar.SeciliEtiket = klasor + QStringLiteral("/etiket.zvos");
    b.ayarlar.Sol = {"Parti No", "Desen", "Renk", "", "", ""};
    b.ayarlar.MakinaNo = 1;
    QFile f(b.ayarlar.SeciliEtiket);
    if (f.open(QIODevice::WriteOnly))
        f.write("stored template");
}
