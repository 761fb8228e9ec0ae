#include "yedekgeriyukleme.h"

#include "core/config/ayaryazici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/shipment/sevkdeposu.h"
#include "core/util/hatalog.h"
#include "yonetimdeposu.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

const QString kYedekGunBicimi = QStringLiteral("dd.MM.yyyy");
const QString kOncekiAnBicimi = QStringLiteral("dd.MM.yyyy_HH.mm.ss");

// Runs islem on the file opened read only, beside the program's connection:
// opening it as the program does would add its indexes to the copy.
template <typename Islem> void YedegiSaltOkunurAc(const QString& dosya, Islem islem) {
    static QAtomicInteger<int> sayac;
    const QString ad = QStringLiteral("kt_yedek_okuyucu_%1").arg(sayac.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        db.setDatabaseName(dosya);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            islem(db);
        else
            islem(QSqlDatabase());
    }
    QSqlDatabase::removeDatabase(ad);
}

} // namespace

YedekGeriYukleme::YedekGeriYukleme(const UygulamaBaglami& baglam) : baglam_(baglam) {}

QString YedekGeriYukleme::yedekKlasoru() const {
    return baglam_.veritabaniKlasoru + QStringLiteral("/Yedek");
}

YedekGunu YedekGeriYukleme::oku(const QDate& gun, const QString& dosya) {
    YedekGunu y;
    y.gun = gun;
    y.dosya = dosya;
    y.boyut = QFileInfo(dosya).size();
    YedegiSaltOkunurAc(dosya, [&y](const QSqlDatabase& db) {
        if (!db.isOpen())
            return;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT count(*), max(SevkNo) FROM Sevk")) || !q.next())
            return;
        y.okunabildi = true;
        y.sevkSayisi = q.value(0).toLongLong();
        if (!q.value(1).isNull())
            y.sonSevkNo = q.value(1).toLongLong();
    });
    return y;
}

// The files oncekiDosyaAdi named: a restore can itself be undone.
QList<YedekGunu> YedekGeriYukleme::oncekiVeriler() const {
    QList<YedekGunu> liste;
    const QRegularExpression ad(
        u'^' + QRegularExpression::escape(baglam_.programAdi) +
        QStringLiteral("_(\\d\\d\\.\\d\\d\\.\\d{4}_\\d\\d\\.\\d\\d\\.\\d\\d)(_\\d+)?\\.db$"));
    const QDir klasor(baglam_.veritabaniKlasoru);
    for (const QString& dosya : klasor.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = ad.match(dosya);
        if (!m.hasMatch())
            continue;
        const QDateTime an = QDateTime::fromString(m.captured(1), kOncekiAnBicimi);
        if (!an.isValid())
            continue;
        YedekGunu y = oku(an.date(), klasor.filePath(dosya));
        y.saklanma = an;
        liste << y;
    }
    return liste;
}

QList<YedekGunu> YedekGeriYukleme::gunler() const {
    QList<YedekGunu> liste;
    const QStringList klasorler =
        QDir(yedekKlasoru()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& ad : klasorler) {
        const QDate gun = QDate::fromString(ad, kYedekGunBicimi);
        const QString dosya =
            yedekKlasoru() + u'/' + ad + u'/' + baglam_.programAdi + QStringLiteral(".db");
        if (gun.isValid() && QFileInfo(dosya).isFile())
            liste << oku(gun, dosya);
    }
    liste << oncekiVeriler();
    // A day's copy is taken at the day's first start: before what was kept that day.
    const auto zaman = [](const YedekGunu& y) {
        return y.oncekiVeriMi() ? y.saklanma : y.gun.startOfDay();
    };
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const YedekGunu& a, const YedekGunu& b) { return zaman(a) > zaman(b); });
    return liste;
}

QString YedekGeriYukleme::denetle(const QString& dosya) {
    QString sorun = QStringLiteral("Dosya açılamadı.");
    YedegiSaltOkunurAc(dosya, [&sorun](const QSqlDatabase& db) {
        if (!db.isOpen())
            return;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()) {
            sorun = QStringLiteral("Dosya okunamadı: ") + q.lastError().text();
            return;
        }
        const QString ilk = q.value(0).toString();
        if (ilk != QLatin1String("ok")) {
            sorun = QStringLiteral("Dosya bozuk: ") + ilk;
            return;
        }
        // Whole, but is it ours: the shipments must be there to go back to.
        QSqlQuery sevk(db);
        sorun = sevk.exec(QStringLiteral("SELECT count(*) FROM Sevk"))
                    ? QString()
                    : QStringLiteral("KuponTakip veritabanı değil: ") + sevk.lastError().text();
    });
    return sorun;
}

QString YedekGeriYukleme::oncekiDosyaAdi(const QDateTime& an) const {
    const QString kok =
        baglam_.veritabaniKlasoru + u'/' + baglam_.programAdi + u'_' + an.toString(kOncekiAnBicimi);
    QString ad = kok + QStringLiteral(".db");
    for (int ek = 2; QFileInfo::exists(ad); ++ek)
        ad = kok + u'_' + QString::number(ek) + QStringLiteral(".db");
    return ad;
}

YedekGeriYukleme::Sonuc YedekGeriYukleme::geriYukle(const YedekGunu& yedek,
                                                    const IlerlemeBildirimi& ilerleme,
                                                    const QDateTime& simdi) const {
    Sonuc s = yukle(yedek, ilerleme, simdi);
    // A refusal goes to the log with the operator's notice; a restore is
    // logged here, whoever started it.
    if (s.tamam())
        kt::HataLogla(QStringLiteral("Yedekten geri yüklendi: ") + yedek.dosya +
                      QStringLiteral(" -> ") + baglam_.veritabaniDosyasi() +
                      QStringLiteral("; önceki veriler: ") + s.oncekiDosya);
    if (s.isaretKaldi)
        kt::HataLogla(QStringLiteral("Sevk kayıt işareti silinemedi: ") +
                      KayitIsareti(baglam_.veritabaniKlasoru).yol());
    return s;
}

YedekGeriYukleme::Sonuc YedekGeriYukleme::yukle(const YedekGunu& yedek,
                                                const IlerlemeBildirimi& ilerleme,
                                                const QDateTime& simdi) const {
    using Durum = Sonuc::Durum;
    Sonuc s;
    s.yedek = yedek;
    if (!baglam_.sqliteModu) {
        s.durum = Durum::SqlServerModu;
        return s;
    }
    s.hata = denetle(yedek.dosya);
    if (!s.hata.isEmpty()) {
        s.durum = Durum::YedekBozuk;
        return s;
    }
    // The figures the operator is told are those of the file that goes in.
    s.yedek = oku(yedek.gun, yedek.dosya);
    const KayitIsareti isaret(baglam_.veritabaniKlasoru);
    if (const std::optional<IsaretSahibi> sahip = isaret.canliSahip()) {
        s.durum = Durum::KayitSuruyor;
        s.hata = sahip->istasyon;
        return s;
    }
    if (!isaret.yaz()) {
        s.hata = isaret.yol() + QStringLiteral(": kayıt işareti yazılamadı.");
        return s;
    }
    s.oncekiDosya = oncekiDosyaAdi(simdi);
    const bool yuklendi = CevrimiciYedek::geriYukle(yedek.dosya, baglam_.veritabaniDosyasi(),
                                                    s.oncekiDosya, ilerleme, &s.hata);
    s.isaretKaldi = !isaret.sil();
    if (!yuklendi) {
        // A copy kept before the failure stays; it is only not the operator's concern.
        s.oncekiDosya.clear();
        return s;
    }
    s.durum = Durum::GeriYuklendi;
    return s;
}

bool YedekGeriYukleme::sayaclariYenile(UygulamaBaglami& baglam) {
    baglam.siradakiSevkNo = SevkDeposu(*baglam.veritabani).siradakiSevkNo(0);
    baglam.siradakiTopNo = YonetimDeposu(*baglam.veritabani).siradakiTopNo();
    return AyarYazici(baglam.ayarlar, baglam.ayarDosyasi())
        .yaz(AyarAlanlari::SevkNo, baglam.siradakiSevkNo);
}
