#include "girisyoneticisi.h"

#include "core/admin/sifreozeti.h"
#include "core/config/ayarlar.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/shipment/sevkdeposu.h"

GirisYoneticisi::GirisYoneticisi(Veritabani& vt, const Ayarlar& ayarlar)
    : vt_(vt), ayarlar_(ayarlar), depo_(vt, SifreOzeti::anahtarCoz(ayarlar.GirisAnahtari)) {}

bool GirisYoneticisi::masterMi(const QString& yazilan) const {
    // Empty settings disable the master entries: dogrula never accepts them.
    return SifreOzeti::dogrula(yazilan, ayarlar_.MasterKod) ||
           SifreOzeti::dogrula(yazilan.toUpper(), ayarlar_.MasterKelime);
}

GirisSonucu GirisYoneticisi::girisYap(const QString& yazilan) {
    GirisSonucu s;
    if (yazilan.isEmpty())
        return s;

    if (masterMi(yazilan)) {
        s.master = true;
        s.etiket = QStringLiteral("Master");
        s.yetkiler.fill(true);
        girdi(s, s.etiket);
        return s;
    }

    const std::optional<Kullanici> k = depo_.sifreyleBul(yazilan.trimmed());
    if (!k) {
        ++hataSayisi_;
        s.durum = hataSayisi_ > kIzinVerilenHata ? GirisSonucu::Durum::Sonlandir
                                                 : GirisSonucu::Durum::Yanlis;
        s.hataMetni =
            vt_.sqliteMi() ? QStringLiteral("YANLIS ŞIFRE") : QStringLiteral("YANLIŞ ŞIFRE");
        return s;
    }
    s.yetkiler = k->yetkiler;
    s.etiket = UygulamaBaglami::kullaniciEtiketi(vt_.sqliteMi(), k->ad);
    girdi(s, k->ad);
    return s;
}

void GirisYoneticisi::girdi(GirisSonucu& s, const QString& ad) {
    s.durum = GirisSonucu::Durum::Girdi;
    s.kullaniciAdi = ad;
}

std::optional<qint64> GirisYoneticisi::siradakiSevkNo(qint64 taban) const {
    // A master entry works without a database that opened.
    if (!vt_.sqliteMi() || !vt_.acikMi())
        return std::nullopt;
    return SevkDeposu(vt_).siradakiSevkNo(taban);
}
