#include "topekleyici.h"

#include "barkodgirisi.h"
#include "core/util/metin.h"
#include "kuponkurali.h"
#include "sevkdeposu.h"

EklemeSonucu TopEkleyici::ekle(const QString& musteri, bool musteriKontrol, const QString& alan,
                               SevkListesi& liste) const {
    using Durum = EklemeSonucu::Durum;
    EklemeSonucu s;
    const QString firma = musteri.trimmed();
    if (firma.isEmpty())
        return {Durum::MusteriSecilmedi,
                QStringLiteral(" DIKKAT ! "),
                QStringLiteral("Lütfen MÜŞTERI SEÇIMI YAPINIZ.."),
                Kirmizi,
                1,
                false,
                {}};
    const QString barkod = alan.left(BarkodGirisi::KesmeBoyu);
    if (barkod.size() != BarkodGirisi::uzunluk(tekil_)) {
        s.durum = Durum::UzunlukHatali;
        return s;
    }
    s.sonOkunan = true;
    const std::optional<StoktakiTop> top = depo_.topBul(barkod);
    if (!top) {
        s = {Durum::Bulunamadi,
             QStringLiteral("TOP NO HATA"),
             barkod + QStringLiteral(" BULUNAMADI"),
             Kirmizi,
             2,
             true,
             {}};
        return s;
    }
    if (musteriKontrol && top->musteri.trimmed() != firma) {
        s = {Durum::MusteriHatali,
             QStringLiteral("MÜŞTERI SEÇIMI HATALI"),
             top->musteri + QStringLiteral(" OLMALI"),
             Kirmizi,
             2,
             true,
             {}};
        return s;
    }
    const int kupon = KuponHesapla(top->metraj, kopun_[0], kopun_[1], kopun_[2], kopun_[3]);
    if (liste.varMi(barkod)) {
        s = {Durum::Okunmus, barkod, QStringLiteral("TOP OKUNMUS"), Sari, 3, true, {}};
        return s;
    }
    SevkTopu t;
    t.mt = QString::number(top->metraj, 'f', 2);
    t.kg = kt::OndalikMetin(top->kg, 2, 2).left(15);
    t.kupon = kupon;
    t.barkod = barkod;
    t.desen = top->desen;
    t.varyant = top->varyant;
    s.yer = liste.ekle(std::move(t));
    s.ses = 4;
    return s;
}
