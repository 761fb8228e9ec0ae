#include "programacilisi.h"

#include "core/shipment/sevkarsivi.h"
#include "core/shipment/sevkdeposu.h"
#include "core/stock/stokcikisi.h"
#include "core/util/hatalog.h"
#include "core/util/sayibicimi.h"
#include "gunlukyedek.h"

void ProgramAcilisi::calistir(const QString& programKlasoru, const QString& programAdi,
                              const QDate& bugun, bool internetVar,
                              const OlusturmaSorusu& olusturulsunMu) {
    kt::BicimAyarla();
    Baslangic::baglamiHazirla(baglam_, programKlasoru, programAdi);
    baslangic_ = Baslangic::calistir(baglam_, bugun, internetVar);
    veritabaniniAc(olusturulsunMu);
    arsivleriBitir();
    // Once open: a hot journal is rolled back, and other stations may write.
    if (baslangic_.yedekGerekli)
        GunlukYedek::yap(baglam_, veritabani_, bugun);
}

void ProgramAcilisi::arsivleriBitir() {
    if (!veritabani_.acikMi())
        return; // whether a shipment is stored cannot be told: the files wait
    try {
        SevkArsivi::yarimKalanlariBitir(baglam_.programKlasoru, SevkDeposu(veritabani_));
    } catch (const VeritabaniHatasi& e) {
        kt::HataLogla(QStringLiteral("Yarım kalmış sevk arşivleri bitirilemedi: ") +
                      QString::fromUtf8(e.what()));
    }
    try {
        StokCikisi::yarimKalanlariBitir(veritabani_, StokCikisi::DosyaYolu(baglam_.programKlasoru));
    } catch (const VeritabaniHatasi& e) {
        kt::HataLogla(QStringLiteral("Yarım kalmış stok aktarımları bitirilemedi: ") +
                      QString::fromUtf8(e.what()));
    }
}

void ProgramAcilisi::veritabaniniAc(const OlusturmaSorusu& olusturulsunMu) {
    veritabaniSonucu_ = VeritabaniAcici::ac(veritabani_, baglam_);
    if (veritabaniSonucu_.agVeritabaniYok && olusturulsunMu(veritabaniSonucu_.mesaj))
        veritabaniSonucu_ = VeritabaniAcici::ac(veritabani_, baglam_, true);
    baglam_.sqliteModu = veritabaniSonucu_.sqliteModu;
    baglam_.veritabani = &veritabani_;
}
