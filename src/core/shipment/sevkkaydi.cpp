#include "sevkkaydi.h"

#include "core/db/islem.h"
#include "core/db/kayitisareti.h"
#include "sevkarsivi.h"
#include "sevkdeposu.h"

#include <utility>

namespace {

// Removes the marker however the save ends; kaldir() says whether it went.
class IsaretBekcisi {
public:
    explicit IsaretBekcisi(const KayitIsareti* isaret)
        : isaret_(isaret), yazildi_(!isaret_ || isaret_->yaz()) {}
    ~IsaretBekcisi() { kaldir(); }
    IsaretBekcisi(const IsaretBekcisi&) = delete;
    IsaretBekcisi& operator=(const IsaretBekcisi&) = delete;

    bool yazildi() const { return yazildi_; }
    bool kaldir() {
        const KayitIsareti* i = std::exchange(isaret_, nullptr);
        return !i || i->sil();
    }

private:
    const KayitIsareti* isaret_;
    bool yazildi_;
};

} // namespace

SevkKayitSonucu SevkKaydi::kaydet(const SevkGirdisi& girdi) const {
    using Durum = SevkKayitSonucu::Durum;
    SevkKayitSonucu s;
    if (girdi.musteri.trimmed().isEmpty()) {
        s.durum = Durum::MusteriSecilmedi;
        return s;
    }
    const KayitIsareti isaret(veritabaniKlasoru_);
    IsaretBekcisi bekci(vt_.sqliteMi() ? &isaret : nullptr);
    s = isaretAltinda(girdi);
    s.isaretYazilamadi = !bekci.yazildi();
    s.isaretSilinemedi = !bekci.kaldir();
    return s;
}

SevkKayitSonucu SevkKaydi::isaretAltinda(const SevkGirdisi& girdi) const {
    using Durum = SevkKayitSonucu::Durum;
    SevkKayitSonucu s;
    try {
        Islem islem(vt_, Islem::Kip::YazmaKilidi);
        if (!islemIcinde(girdi, s)) {
            SevkArsivi::geciciSil(programKlasoru_, s.sevkNo);
            return s;
        }
        islem.commit();
    } catch (const VeritabaniHatasi& e) {
        s.durum = Durum::VeritabaniHatasi;
        s.hata = e;
        SevkArsivi::geciciSil(programKlasoru_, s.sevkNo);
        return s;
    }
    s.arsivYerlesmedi = !SevkArsivi::yerlestir(programKlasoru_, s.sevkNo);
    return s;
}

bool SevkKaydi::islemIcinde(const SevkGirdisi& girdi, SevkKayitSonucu& s) const {
    using Durum = SevkKayitSonucu::Durum;
    s.sevkNo = SevkDeposu(vt_).siradakiSevkNo(girdi.sayac);
    if (girdi.yazdirilanNo && *girdi.yazdirilanNo != s.sevkNo) {
        s.durum = Durum::NumaraAlindi;
        return false;
    }
    // What a save that died under this number left is settled (and logged)
    // before this save writes its own copy.
    SevkArsivi::yarimKalaniBitir(programKlasoru_, s.sevkNo, SevkDeposu(vt_));
    if (!SevkArsivi::geciciYaz(programKlasoru_, s.sevkNo, girdi.liste)) {
        s.durum = Durum::ArsivHatasi;
        return false;
    }
    s.eksikBarkodlar = yaz(girdi, s.sevkNo);
    if (!s.eksikBarkodlar.isEmpty()) {
        s.durum = Durum::StoktaYok;
        return false;
    }
    return true;
}

QStringList SevkKaydi::yaz(const SevkGirdisi& g, qint64 sevkNo) const {
    const SevkDeposu depo(vt_);
    const QString topSayisi = g.topSayisi.trimmed().isEmpty() ? QStringLiteral("0") : g.topSayisi;
    const SevkBasligi b{g.musteri, sevkNo, topSayisi, g.kupon, g.metraj, g.kg, g.kim};
    depo.basligiYaz(b);
    if (vt_.sqliteMi())
        depo.detaylariTemizle(sevkNo);
    if (const std::optional<double> fiyat = depo.birimFiyat(g.musteri)) {
        const double tutar = g.kupon.trimmed().toInt() * *fiyat;
        if (tutar != 0)
            depo.cariYaz(b, *fiyat, tutar);
    }
    QStringList eksik;
    for (const HazirTop& h : g.liste) {
        if (h.top.mt.trimmed().isEmpty())
            continue;
        depo.detayYaz(sevkNo, h.sira, h.top.mt, QString::number(h.top.kupon), h.top.kg,
                      h.top.barkod, h.top.desen, h.top.varyant);
        // A roll another station shipped meanwhile must not be shipped again.
        if (depo.stoktanSil(h.top.barkod) < 1)
            eksik << h.top.barkod;
    }
    return eksik;
}
