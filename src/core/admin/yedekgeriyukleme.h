#pragma once

#include "core/db/cevrimiciyedek.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct UygulamaBaglami;

// One day's copy of the database (GunlukYedek) as the restore lists it, or
// the content an earlier restore replaced and kept beside the database.
struct YedekGunu {
    QDate gun;
    QDateTime saklanma; // the moment an earlier restore kept it; invalid for a day's copy
    QString dosya;
    qint64 boyut = 0;
    bool okunabildi = false; // a KuponTakip database that answered the count
    qint64 sevkSayisi = 0;
    std::optional<qint64> sonSevkNo; // nothing when it holds no shipment
    bool oncekiVeriMi() const { return saklanma.isValid(); }
};

// "Yedekten Geri Yükle": puts a daily copy back in place of the live SQLite
// file. The copies are those of the database folder (on a network folder,
// those of the station that holds the file). The chosen copy is checked
// first; the live content is kept beside the database with the date and time
// in its name, and the copy goes in with the online backup under the save
// marker, so the stations hold back and see the restored data once it is
// whole. The server of SQL Server mode keeps its own backups.
class YedekGeriYukleme {
public:
    struct Sonuc {
        enum class Durum {
            GeriYuklendi,
            SqlServerModu,
            YedekBozuk,   // the chosen copy fails its check; nothing changed
            KayitSuruyor, // another station is saving a shipment; nothing changed
            Yapilamadi,   // the copy could not go in; the database is as it was
        };
        Durum durum = Durum::Yapilamadi;
        YedekGunu yedek;
        QString oncekiDosya;      // where the replaced content was kept
        QString hata;             // why not, for the log and the operator
        bool isaretKaldi = false; // the save marker could not be removed afterwards
        bool tamam() const { return durum == Durum::GeriYuklendi; }
    };
    using IlerlemeBildirimi = std::function<void(const CevrimiciYedek::Ilerleme&)>;

    explicit YedekGeriYukleme(const UygulamaBaglami& baglam);

    // The days that hold a copy and the files earlier restores kept aside,
    // the newest first.
    QList<YedekGunu> gunler() const;
    // Empty when the file is a whole KuponTakip database; otherwise why not
    // (what PRAGMA integrity_check finds first, or why it cannot be read).
    static QString denetle(const QString& dosya);
    Sonuc geriYukle(const YedekGunu& yedek, const IlerlemeBildirimi& ilerleme = {},
                    const QDateTime& simdi = QDateTime::currentDateTime()) const;
    // "<database folder>/<program name>_<dd.mm.yyyy_hh.mm.ss>.db", not yet taken.
    QString oncekiDosyaAdi(const QDateTime& an) const;

    // After a restore the running program's counters are those of the
    // restored file, as the next login would find them: the next shipment and
    // roll numbers in the context and [Sayac] SevkNo in the settings file.
    // Throws VeritabaniHatasi when the file cannot be read; false when the
    // settings file could not be written.
    static bool sayaclariYenile(UygulamaBaglami& baglam);

private:
    QString yedekKlasoru() const;
    QList<YedekGunu> oncekiVeriler() const;
    static YedekGunu oku(const QDate& gun, const QString& dosya);
    Sonuc yukle(const YedekGunu& yedek, const IlerlemeBildirimi& ilerleme,
                const QDateTime& simdi) const;

    const UygulamaBaglami& baglam_;
};
