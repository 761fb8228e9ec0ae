#include "baslangic.h"

#include "core/admin/sifreozeti.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/util/dosya.h"
#include "core/util/hatalog.h"
#include "dagitimdosyalari.h"
#include "gunlukyedek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void Baslangic::baglamiHazirla(UygulamaBaglami& baglam, const QString& programKlasoru,
                               const QString& programAdi) {
    baglam.programKlasoru = programKlasoru;
    baglam.programAdi = programAdi;
    baglam.veritabaniKlasoru = programKlasoru;
    baglam.urunAdi = QStringLiteral(KT_PRODUCT_NAME);
    baglam.dosyaSurumu = QStringLiteral(KT_FILE_VERSION);
}

void Baslangic::klasorleriAc(const UygulamaBaglami& baglam) {
    const KlasorDuzeni k = baglam.klasorler();
    for (const QString& ad : KlasorDuzeni::baslangicKlasorleri())
        kt::KlasorAc(k.yol(ad), ad == KlasorDuzeni::etiketKlasoru());
}

bool Baslangic::ilkCalistirmaIsle(const UygulamaBaglami& baglam) {
    const KlasorDuzeni k = baglam.klasorler();
    if (QFile::exists(k.ilkCalistirmaIsareti()))
        return false;
    kt::KlasorAc(k.yol("temp"));
    kt::IsaretDosyasiYaz(k.ilkCalistirmaIsareti(), true);
    return true;
}

bool Baslangic::ayarlariOku(UygulamaBaglami& baglam) {
    const IniDosya dosya(baglam.ayarDosyasi());
    baglam.ayarlariUygula(Ayarlar::oku(dosya, baglam.programKlasoru));
    return !dosya.okunamadi();
}

QString Baslangic::ayarDosyasiOkunamadiMesaji(const QString& dosya) {
    return QStringLiteral("AYAR DOSYASI OKUNAMADI\rDosya : ") + dosya +
           QStringLiteral("\rProgram varsayılan ayarlarla çalışıyor; dosyaya bu çalışmada "
                          "yazılmayacak. Dosyanın izinlerini ve ağ bağlantısını kontrol edin.");
}

void Baslangic::girisAnahtariHazirla(UygulamaBaglami& baglam) {
    if (!SifreOzeti::anahtarCoz(baglam.ayarlar.GirisAnahtari).isEmpty())
        return;
    // Kept in memory for this run even when the file cannot take it: rows
    // tagged under it are then merely untagged at the next start.
    AyarYazici(baglam.ayarlar, baglam.ayarDosyasi())
        .yaz(AyarAlanlari::GirisAnahtari, SifreOzeti::yeniAnahtar());
}

bool Baslangic::gunuYaz(UygulamaBaglami& baglam, const QDate& bugun, bool internetVar) {
    const QString gun = bugun.toString(QStringLiteral("dd.MM.yyyy"));
    const bool surumDenetimi = baglam.ayarlar.lisankon;
    if (surumDenetimi && (!internetVar || baglam.ayarlar.Gun == gun))
        return false;
    AyarYazici(baglam.ayarlar, baglam.ayarDosyasi()).yaz(AyarAlanlari::Gun, gun);
    return surumDenetimi;
}

Baslangic::Sonuc Baslangic::calistir(UygulamaBaglami& baglam, const QDate& bugun,
                                     bool internetVar) {
    Sonuc s;
    klasorleriAc(baglam);
    if (QCoreApplication::instance())
        DagitimDosyalari::kur(baglam.programKlasoru, DagitimDosyalari::kaynakKlasorleri(
                                                         QCoreApplication::applicationDirPath()));
    s.ilkCalistirma = ilkCalistirmaIsle(baglam);
    // A settings write that died leaves its copy beside the file; the file
    // itself is whole (the copy replaces it only once complete).
    for (const QString& yarim : kt::YarimKalanKopyalariSil(baglam.ayarDosyasi()))
        kt::HataLogla(QStringLiteral("Yarım kalmış ayar dosyası kopyası silindi: ") + yarim);
    s.ayarDosyasiOkunamadi = !ayarlariOku(baglam);
    girisAnahtariHazirla(baglam);
    kt::DosyalariYerlestir(baglam.programKlasoru, baglam.programAdi);
    s.yedekGerekli = GunlukYedek::gerekliMi(baglam, bugun);
    s.surumDenetimiGerekli = gunuYaz(baglam, bugun, internetVar);
    return s;
}
