#include "veritabaniacici.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/db/pgservisdosyasi.h"
#include "core/db/udldosyasi.h"
#include "core/db/veritabani.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "durummetinleri.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <stdexcept>

namespace {

void logaYaz(const UygulamaBaglami& baglam, const QString& mesaj) {
    try {
        kt::HataLogYaz(baglam.programKlasoru, baglam.programAdi, kt::KullaniciAdiSistem(), mesaj,
                       QDateTime::currentDateTime());
    } catch (const std::runtime_error&) {
        // A log that cannot be written must not stop the start.
    }
}

void hataEkle(VeritabaniAcici::Sonuc& s, const QString& hata) {
    s.hata = s.hata.isEmpty() ? hata : s.hata + QStringLiteral(" | ") + hata;
}

void mesajEkle(VeritabaniAcici::Sonuc& s, const QString& mesaj) {
    s.mesaj = s.mesaj.isEmpty() ? mesaj : s.mesaj + QStringLiteral("\r\r") + mesaj;
}

} // namespace

QString VeritabaniAcici::baglanamiyorMesaji() {
    return QStringLiteral(
        "Hata Kodu :  \rVERİTABANINA BAĞLANILAMIYOR. AĞ BAĞLANTILARINI KONTROL EDİNİZ!");
}

QString VeritabaniAcici::udlYokMesaji(const QString& programKlasoru, const QString& programAdi) {
    return QStringLiteral("Hata Kodu : 001 \r") + programKlasoru + u'/' + programAdi +
           QStringLiteral(".udl   Dosyası Bulunamıyor Lütfen Kontrol Edin !");
}

QString VeritabaniAcici::acilamadiNedeni(const QString& dosya, const QString& surucuHatasi) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return QStringLiteral("SQLite sürücüsü kurulu değil.");
    const QFileInfo bilgi(dosya);
    const QFileInfo klasor(bilgi.absolutePath());
    if (!klasor.isDir())
        return QStringLiteral("Klasör bulunamadı (ağ klasörü bağlı mı?).");
    if (bilgi.isDir())
        return QStringLiteral("Bu adda bir klasör var, dosya değil.");
    if (bilgi.exists() ? !bilgi.isWritable() : !klasor.isWritable())
        return QStringLiteral("Yazma izni yok.");
    return surucuHatasi;
}

QString VeritabaniAcici::acilamadiMesaji(const QString& dosya, const QString& neden) {
    return QStringLiteral("VERİTABANI AÇILAMADI\rDosya : ") + dosya + QStringLiteral("\rNeden : ") +
           neden;
}

QString VeritabaniAcici::agVeritabaniSorusu(const QString& dosya) {
    const bool klasorVar = QFileInfo(QFileInfo(dosya).absolutePath()).isDir();
    return QStringLiteral("AĞ VERİTABANI BULUNAMADI\rDosya : ") + dosya +
           QStringLiteral("\rNeden : ") +
           (klasorVar ? QStringLiteral("Klasörde veritabanı dosyası yok.")
                      : QStringLiteral("Klasör bulunamadı (ağ klasörü bağlı mı?).")) +
           QStringLiteral("\r\rBurada yeni, boş bir veritabanı oluşturulsun mu?");
}

QString VeritabaniAcici::postgreSqlSecenekleri(const UygulamaBaglami& baglam, const QString& sifre,
                                               QString* hata) {
    const PgServisDosyasi dosya = PgServisDosyasi::oku(
        PgServisDosyasi::servisDosyasi(baglam.programKlasoru), baglam.programAdi);
    if (!dosya.gecerliMi()) {
        *hata = dosya.hata();
        return {};
    }
    QString sifreHatasi;
    const QString secenekler = dosya.baglantiSecenekleri(
        PgServisDosyasi::sifreDosyasi(baglam.programKlasoru), sifre, &sifreHatasi);
    if (!sifreHatasi.isEmpty())
        kt::HataLogla(sifreHatasi);
    return secenekler;
}

bool VeritabaniAcici::sunucuAc(Veritabani& vt, const UygulamaBaglami& baglam, QString* hata,
                               const QString& postgreSqlSifresi) {
    if (baglam.postgreSqlModu) {
        const QString secenekler = postgreSqlSecenekleri(baglam, postgreSqlSifresi, hata);
        return !secenekler.isEmpty() && vt.postgreSqlAc(secenekler, hata);
    }
    const QString udl = baglam.klasorler().baglantiDosyasi();
    if (!QFile::exists(udl)) {
        *hata = udl + QStringLiteral(" dosyası yok");
        return false;
    }
    const UdlDosyasi dosya = UdlDosyasi::oku(udl);
    *hata = dosya.hata();
    return dosya.gecerliMi() && vt.sqlServerAc(dosya.odbcBaglantiMetni(), hata);
}

QString VeritabaniAcici::baglantiyiDene(const UygulamaBaglami& baglam) {
    Veritabani vt;
    QString hata;
    if (sunucuAc(vt, baglam, &hata))
        return {};
    return baglam.postgreSqlModu ? PgServisDosyasi::baglantiHatasiNedeni(hata) : hata;
}

VeritabaniAcici::Sonuc VeritabaniAcici::ac(Veritabani& vt, const UygulamaBaglami& baglam,
                                           bool agdaOlustur, const QString& postgreSqlSifresi) {
    Sonuc s;
    if (!baglam.sqliteModu && baglam.postgreSqlModu) {
        QString hata;
        if (sunucuAc(vt, baglam, &hata, postgreSqlSifresi)) {
            s.sqliteModu = false;
            s.panelMetni = DurumMetni::postgreSql();
            return s;
        }
        mesajEkle(s, baglanamiyorMesaji() + QStringLiteral("\r") +
                         PgServisDosyasi::baglantiHatasiNedeni(hata));
        hataEkle(s, QStringLiteral("PostgreSQL: ") + hata);
    } else if (!baglam.sqliteModu) {
        const QString udl = baglam.klasorler().baglantiDosyasi();
        if (QFile::exists(udl)) {
            const UdlDosyasi dosya = UdlDosyasi::oku(udl);
            QString hata = dosya.hata();
            if (dosya.gecerliMi() && vt.sqlServerAc(dosya.odbcBaglantiMetni(), &hata)) {
                s.sqliteModu = false;
                s.panelMetni = DurumMetni::msSql();
                return s;
            }
            mesajEkle(s, baglanamiyorMesaji());
            hataEkle(s, udl + QStringLiteral(": ") + hata);
        } else {
            mesajEkle(s, udlYokMesaji(baglam.programKlasoru, baglam.programAdi));
        }
    }
    // SQLite mode, asked for or fallen back to: the local file, so that the
    // statements of the rest of the run have a connection to go to.
    s.sqliteModu = true;
    s.panelMetni = DurumMetni::yerel();
    QString hata;
    const QString dosya = baglam.veritabaniDosyasi();
    if (baglam.ayarlar.NetBool && !QFileInfo::exists(dosya)) {
        if (!agdaOlustur) {
            s.agVeritabaniYok = true;
            s.panelMetni = DurumMetni::acilamadi();
            mesajEkle(s, agVeritabaniSorusu(dosya));
            hataEkle(s, dosya + QStringLiteral(": missing, not created"));
            logaYaz(baglam, s.hata);
            return s;
        }
        QDir().mkpath(QFileInfo(dosya).absolutePath());
    }
    if (!vt.sqliteAc(dosya, &hata)) {
        hataEkle(s, dosya + QStringLiteral(": ") + hata);
        mesajEkle(s, acilamadiMesaji(dosya, acilamadiNedeni(dosya, hata)));
        s.panelMetni = DurumMetni::acilamadi();
    } else {
        // What a crashed writer left goes before any station looks: its
        // journal, and a save marker whose save is no longer running.
        vt.kalmisGunluguSil();
        KayitIsareti(baglam.veritabaniKlasoru).canliSahip();
    }
    if (!s.hata.isEmpty())
        logaYaz(baglam, s.hata);
    return s;
}
