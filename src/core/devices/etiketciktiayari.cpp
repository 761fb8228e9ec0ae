#include "etiketciktiayari.h"

#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "etiketdoldurucu.h"

#include <algorithm>

EtiketCiktiAyari EtiketCiktiAyari::oku(const Ayarlar& a) {
    EtiketCiktiAyari e;
    for (int i = 0; i < 3; ++i)
        e.konum[std::size_t(i)] = a.No_Sol_x[std::size_t(i)];
    for (int i = 0; i < 6; ++i)
        e.konum[std::size_t(Alan1 + i)] = a.No_Sol[std::size_t(i)];
    e.adlar = a.Sol;
    e.sabitBaslik = a.SabitEBaslik;
    e.baslik = a.Baslik;
    e.ciktiSayisi = a.BCiktiSayi;
    e.dataGuncel = a.DataGuncel;
    e.kutularaKayit = a.KutularaKayit;
    return e;
}

EtiketCiktiAyari EtiketCiktiAyari::duzeltilmis() const {
    EtiketCiktiAyari e = *this;
    for (int& k : e.konum)
        if (k < 0 || k > EnBuyukKonum)
            k = 0; // a position the screen cannot show puts the row on no slot
    for (QString& ad : e.adlar)
        ad.truncate(AdBoyu);
    e.ciktiSayisi = std::clamp(e.ciktiSayisi, 1, 9);
    return e;
}

QString EtiketCiktiAyari::satirBasligi(int satir) const {
    switch (satir) {
    case Musteri:
        return MusteriBasligi;
    case DesenKod:
        return DesenKodBasligi;
    case TopNo:
        return TopNoBasligi;
    default:
        return adlar[std::size_t(satir - Alan1)];
    }
}

std::array<QString, 9> EtiketCiktiAyari::dizler() const {
    std::array<QString, 9> diz;
    for (int slot = 1; slot <= 9; ++slot)
        for (int satir = 0; satir < SatirSayisi; ++satir)
            if (konum[std::size_t(satir)] == slot)
                diz[std::size_t(slot - 1)] = satirBasligi(satir).left(BaslikBoyu);
    return diz;
}

bool EtiketCiktiAyari::kaydet(AyarYazici& y) const {
    namespace A = AyarAlanlari;
    const EtiketCiktiAyari e = duzeltilmis();
    const std::array<QString, 9> diz = e.dizler();
    for (int i = 0; i < 9; ++i)
        y.yaz(A::Diz(i + 1), diz[std::size_t(i)]);
    y.yaz(A::BCiktiSayi, e.ciktiSayisi);
    for (int i = 0; i < 3; ++i)
        y.yaz(A::No_Sol_x(i + 1), e.konum[std::size_t(i)]);
    for (int i = 0; i < 6; ++i)
        y.yaz(A::No_Sol(i + 1), e.konum[std::size_t(Alan1 + i)]);
    for (int i = 0; i < 6; ++i)
        y.yaz(A::Sol(i + 1), e.adlar[std::size_t(i)]);
    y.yaz(A::SabitEBaslik, e.sabitBaslik);
    y.yaz(A::KutularaKayit, e.kutularaKayit);
    y.yaz(A::DataGuncel, e.dataGuncel);
    y.yaz(A::EtiketBaslik, e.baslik);
    return y.tamam();
}
