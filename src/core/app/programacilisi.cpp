#include "programacilisi.h"

#include "core/util/sayibicimi.h"
#include "gunlukyedek.h"

void ProgramAcilisi::calistir(const QString& programKlasoru, const QString& programAdi,
                              const QDate& bugun, bool internetVar,
                              const OlusturmaSorusu& olusturulsunMu) {
    kt::BicimAyarla();
    Baslangic::baglamiHazirla(baglam_, programKlasoru, programAdi);
    baslangic_ = Baslangic::calistir(baglam_, bugun, internetVar);
    veritabaniniAc(olusturulsunMu);
    // Once open: a hot journal is rolled back, and other stations may write.
    if (baslangic_.yedekGerekli)
        GunlukYedek::yap(baglam_, veritabani_, bugun);
}

void ProgramAcilisi::veritabaniniAc(const OlusturmaSorusu& olusturulsunMu) {
    veritabaniSonucu_ = VeritabaniAcici::ac(veritabani_, baglam_);
    if (veritabaniSonucu_.agVeritabaniYok && olusturulsunMu(veritabaniSonucu_.mesaj))
        veritabaniSonucu_ = VeritabaniAcici::ac(veritabani_, baglam_, true);
    baglam_.sqliteModu = veritabaniSonucu_.sqliteModu;
    baglam_.veritabani = &veritabani_;
}
