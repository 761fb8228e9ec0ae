#include "sevkarsivi.h"

#include "core/util/dosya.h"
#include "core/util/hatalog.h"
#include "sevkdeposu.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

QString Alan(QString s) {
    if (s.contains(u',') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
        return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

QByteArray Satir(const QStringList& alanlar) {
    QStringList l;
    for (const QString& a : alanlar)
        l << Alan(a);
    return (l.join(u',') + QStringLiteral("\r\n")).toUtf8();
}

// The records of the CSV as written above: a quoted field may hold commas,
// doubled quotes and line breaks.
QList<QStringList> Kayitlar(const QString& metin) {
    QList<QStringList> kayitlar;
    QStringList alanlar;
    QString alan;
    bool tirnakta = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (tirnakta) {
            if (c != u'"')
                alan += c;
            else if (i + 1 < metin.size() && metin.at(i + 1) == u'"')
                alan += metin.at(++i);
            else
                tirnakta = false;
        } else if (c == u'"') {
            tirnakta = true;
        } else if (c == u',' || c == u'\n') {
            alanlar << std::exchange(alan, {});
            if (c == u'\n')
                kayitlar << std::exchange(alanlar, {});
        } else if (c != u'\r') {
            alan += c;
        }
    }
    if (!alan.isEmpty() || !alanlar.isEmpty())
        kayitlar << (alanlar << alan);
    return kayitlar;
}

// The barcodes of the rolls the archive lists with a meterage (the rolls the
// save stores), sorted.
QStringList ArsivBarkodlari(const QString& dosya) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> kayitlar = Kayitlar(QString::fromUtf8(f.readAll()));
    if (!kayitlar.isEmpty())
        kayitlar.removeFirst(); // the header
    QStringList barkodlar;
    for (const QStringList& k : kayitlar)
        if (k.size() > 4 && !k.at(2).trimmed().isEmpty())
            barkodlar << k.at(4).trimmed();
    barkodlar.sort();
    return barkodlar;
}

bool AyniToplar(const QString& dosya, QStringList kayitli) {
    for (QString& b : kayitli)
        b = b.trimmed();
    kayitli.sort();
    return ArsivBarkodlari(dosya) == kayitli;
}

} // namespace

namespace SevkArsivi {

QString yol(const QString& programKlasoru, qint64 sevkNo) {
    return programKlasoru + QStringLiteral("/Sevk/") + QString::number(sevkNo) +
           QStringLiteral(".csv");
}

QString geciciYol(const QString& programKlasoru, qint64 sevkNo) {
    return yol(programKlasoru, sevkNo) + QStringLiteral(".yaziliyor");
}

QByteArray csv(const QList<HazirTop>& liste) {
    QByteArray b =
        Satir({QStringLiteral("Nm"), QStringLiteral("x"), QStringLiteral("Mt."),
               QStringLiteral("Kupon"), QStringLiteral("Barkod"), QStringLiteral("Desen"),
               QStringLiteral("Varyant"), QStringLiteral("Kg.")});
    for (const HazirTop& h : liste)
        b += Satir({QString::number(h.sira), QStringLiteral("Y"), h.top.mt,
                    QString::number(h.top.kupon), h.top.barkod, h.top.desen, h.top.varyant,
                    h.top.kg});
    return b;
}

bool geciciYaz(const QString& programKlasoru, qint64 sevkNo, const QList<HazirTop>& liste) {
    if (!QDir().mkpath(programKlasoru + QStringLiteral("/Sevk")))
        return false;
    QSaveFile f(geciciYol(programKlasoru, sevkNo));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(csv(liste));
    return f.commit();
}

bool yerlestir(const QString& programKlasoru, qint64 sevkNo) {
    std::error_code hata;
    // Replaces in one step where the system can (rename over an existing file).
    std::filesystem::rename(geciciYol(programKlasoru, sevkNo).toStdU16String(),
                            yol(programKlasoru, sevkNo).toStdU16String(), hata);
    return !hata;
}

void geciciSil(const QString& programKlasoru, qint64 sevkNo) {
    QFile::remove(geciciYol(programKlasoru, sevkNo));
}

void yarimKalaniBitir(const QString& programKlasoru, qint64 sevkNo, const SevkDeposu& depo) {
    const QString gecici = geciciYol(programKlasoru, sevkNo);
    for (const QString& yarim : kt::YarimKalanKopyalariSil(gecici))
        kt::HataLogla(QStringLiteral("Yarım kalmış sevk arşivi silindi: ") + yarim);
    if (!QFile::exists(gecici))
        return;
    const std::optional<QStringList> kayitli = depo.sevkBarkodlari(sevkNo);
    if (kayitli && AyniToplar(gecici, *kayitli)) {
        // A rename that fails leaves the file for the next start.
        if (yerlestir(programKlasoru, sevkNo))
            kt::HataLogla(QStringLiteral("Kaydı tamamlanmış sevkin arşivi yerine kondu: ") +
                          yol(programKlasoru, sevkNo));
        return;
    }
    if (QFile::remove(gecici))
        kt::HataLogla(QStringLiteral("Kaydedilmemiş sevkin arşivi silindi: ") + gecici);
}

void yarimKalanlariBitir(const QString& programKlasoru, const SevkDeposu& depo) {
    const QString sonek = QStringLiteral(".csv.yaziliyor");
    const QStringList adlar = QDir(programKlasoru + QStringLiteral("/Sevk"))
                                  .entryList({u'*' + sonek + u'*'}, QDir::Files);
    QSet<qint64> numaralar;
    for (const QString& ad : adlar) {
        bool sayi = false;
        const qint64 no = ad.left(ad.indexOf(sonek)).toLongLong(&sayi);
        if (sayi)
            numaralar.insert(no);
    }
    for (const qint64 no : numaralar)
        yarimKalaniBitir(programKlasoru, no, depo);
}

} // namespace SevkArsivi
