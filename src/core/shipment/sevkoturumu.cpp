#include "sevkoturumu.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/db/kayitisareti.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "sevkarsivi.h"
#include "sevksayaclari.h"
#include "topekleyici.h"

namespace {

void IsaretHatalariniBildir(const SevkKayitSonucu& s, const QString& veritabaniKlasoru) {
    const QString yol = KayitIsareti(veritabaniKlasoru).yol();
    if (s.isaretYazilamadi)
        kt::HataBildir(QStringLiteral("KAYIT IŞARETI YAZILAMADI"),
                       QStringLiteral("save marker not written: ") + yol,
                       QStringLiteral("Kayıt işareti yazılamadı: ") + yol +
                           QStringLiteral("\nDiğer istasyonlar bu kayıt sırasında beklemedi."));
    if (s.isaretSilinemedi)
        kt::HataBildir(QStringLiteral("KAYIT IŞARETI SILINEMEDI"),
                       QStringLiteral("save marker not removed: ") + yol,
                       QStringLiteral("Kayıt işareti silinemedi: ") + yol +
                           QStringLiteral("\nDiğer istasyonlar bekleyebilir; Genel Ayar'daki "
                                          "\"Data Ac\" ile silin."));
}

} // namespace

void SevkOturumu::yazildi(qint64 sevkNo) {
    yazdirilanNo_ = sevkNo;
    yenidenYazdir_ = false;
}

qint64 SevkOturumu::numaraAlindi(qint64 sayac) {
    const qint64 eskiNo = yazdirilanNo_.value_or(sayac);
    yenidenYazdir_ = yazdirilanNo_.has_value();
    yazdirilanNo_.reset();
    return eskiNo;
}

SevkGirdisi SevkOturumu::girdi(const QString& musteri, const QString& kim, qint64 sayac) const {
    const SevkListesi::Toplamlar t = liste_.toplamlar();
    SevkGirdisi g;
    g.musteri = musteri;
    g.topSayisi = t.topSayisiMetni();
    g.kupon = t.kuponMetni();
    g.metraj = t.metrajMetni();
    g.kg = t.kgMetni();
    g.kim = kim;
    g.liste = liste_.SevkeHazirla();
    g.sayac = sayac;
    g.yazdirilanNo = yazdirilanNo_;
    return g;
}

SevkKayitGorunumu SevkOturumu::kayitSonucu(const SevkKayitSonucu& s, const SevkGirdisi& girdi,
                                           UygulamaBaglami& baglam) {
    IsaretHatalariniBildir(s, baglam.veritabaniKlasoru);
    using Durum = SevkKayitSonucu::Durum;
    using Gorunum = SevkKayitGorunumu::Durum;
    SevkKayitGorunumu g;
    switch (s.durum) {
    case Durum::Kaydedildi:
        break;
    case Durum::MusteriSecilmedi:
        g.durum = Gorunum::MusteriSecilmedi;
        return g;
    case Durum::StoktaYok:
        // Shipped by another station meanwhile: left out and marked, nothing stored.
        liste_.disla(s.eksikBarkodlar);
        for (const SevkTopu& t : liste_.tumu())
            if (s.eksikBarkodlar.contains(t.barkod))
                g.isaretliler.append(t.nm);
        kt::Bildirim::goster(QStringLiteral("SEVK KAYDEDILMEDI"),
                             QStringLiteral("BAŞKA SEVKTE: ") + s.eksikBarkodlar.join(u' '),
                             TopEkleyici::Kirmizi, 30);
        return g;
    case Durum::VeritabaniHatasi:
        kt::KayitHatasiBildir(*s.hata);
        return g;
    case Durum::NumaraAlindi: {
        const qint64 eskiNo = numaraAlindi(baglam.siradakiSevkNo);
        baglam.siradakiSevkNo = s.sevkNo;
        g.durum = Gorunum::NumaraAlindi;
        g.uyari = QStringLiteral("Sevk No %1 başka bir istasyonda kullanıldı. Sevk kaydedilmedi.\r"
                                 "Bu sevk %2 numarasını alacak: çeki listesini yeniden yazdırın, "
                                 "sonra Kayıt'a basın.")
                      .arg(eskiNo)
                      .arg(s.sevkNo);
        return g;
    }
    case Durum::ArsivHatasi:
        kt::HataBildir(QStringLiteral("SEVK KAYDEDILMEDI"),
                       QStringLiteral("archive copy not written: ") +
                           SevkArsivi::yol(baglam.programKlasoru, s.sevkNo),
                       QStringLiteral("Sevk arşiv dosyası yazılamadı"));
        return g;
    }
    if (s.sevkNo != girdi.sayac)
        kt::Bildirim::goster(NumaraDegistiBasligi,
                             QStringLiteral("Sevk No %1 başka istasyonda kullanıldı; sevk %2 "
                                            "numarasıyla kaydedildi.")
                                 .arg(girdi.sayac)
                                 .arg(s.sevkNo),
                             TopEkleyici::Kirmizi, 30);
    if (s.arsivYerlesmedi)
        kt::HataBildir(QStringLiteral("SEVK KAYDEDILDI"),
                       QStringLiteral("archive copy not renamed: ") +
                           SevkArsivi::geciciYol(baglam.programKlasoru, s.sevkNo),
                       QStringLiteral("Sevk kaydedildi, arşiv dosyası adını alamadı: ") +
                           SevkArsivi::geciciYol(baglam.programKlasoru, s.sevkNo));
    if (!SevkSayaclari::kayittanSonra(baglam, s.sevkNo, gunluk_))
        SevkSayaclari::yazilamadi(baglam);
    kaydedildi_ = true;
    g.durum = Gorunum::Kaydedildi;
    return g;
}
