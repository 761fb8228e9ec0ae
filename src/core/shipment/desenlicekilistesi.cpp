#include "desenlicekilistesi.h"

#include "mmkalem.h"

#include <cmath>

namespace {

constexpr double BlokGenisligi = 38;
constexpr double Yukseklik = 297 - 10 - 18.7;
constexpr double UstBaslik = 7.7;
constexpr double SayfaBasligi = 13;
constexpr double SutunBasligi = 14.8;
constexpr double Ozet = 18.8;

// Inside a block: number, variant, metres.
constexpr std::array<double, 3> SutunX{0, 7, 24};
constexpr std::array<double, 3> SutunGenisligi{7, 17, 14};

int Sigan(double alan) {
    return int(std::floor(alan / SayfaliRapor::SatirYuksekligi + 1e-9));
}

} // namespace

int DesenliCekiListesi::ilkSayfaSatiri() {
    return Sigan(Yukseklik - UstBaslik - SayfaBasligi - SutunBasligi);
}

int DesenliCekiListesi::sayfaSatiri() {
    return Sigan(Yukseklik - SayfaBasligi - SutunBasligi);
}

QPageLayout DesenliCekiListesi::sayfaDuzeni() const {
    return duzen(210, 297, QStringLiteral("A4"));
}

int DesenliCekiListesi::sayfaSayisi() const {
    // Lines fill page after page; the summary goes below the last line, or
    // onto a page of its own when it no longer fits there.
    int sayfa = 1;
    int kalan = satirSayisi;
    int sigan = ilkSayfaSatiri();
    double bos = Yukseklik - UstBaslik - SayfaBasligi - SutunBasligi;
    while (kalan > sigan) {
        kalan -= sigan;
        ++sayfa;
        sigan = sayfaSatiri();
        bos = Yukseklik - SayfaBasligi - SutunBasligi;
    }
    return bos - kalan * SatirYuksekligi >= Ozet ? sayfa : sayfa + 1;
}

std::pair<int, int> DesenliCekiListesi::sayfaSatirlari(int sayfa) const {
    if (sayfa == 1)
        return {0, qMin(satirSayisi, ilkSayfaSatiri())};
    const int ilk = ilkSayfaSatiri() + (sayfa - 2) * sayfaSatiri();
    return {qMin(ilk, satirSayisi), qBound(0, satirSayisi - ilk, sayfaSatiri())};
}

void DesenliCekiListesi::sayfaCiz(MmKalem& kalem, int sayfa) const {
    double y = 0;
    if (sayfa == 1) {
        const QFont etiket = MmKalem::yazi(9, true);
        const QFont deger = MmKalem::yazi(9, true, true);
        kalem.metin({0, 1, 24, 6}, QStringLiteral(" Müşteri Adı :"), etiket);
        kalem.metin({24, 1, 76, 6}, musteri, deger);
        kalem.metin({100, 1, 24, 6}, QStringLiteral(" T.Top Sayısı"), etiket);
        kalem.metin({124, 1, 14, 6}, topSayisi, deger);
        kalem.metin({138, 1, 25, 6}, QStringLiteral(" T.Çıkış Metre"), etiket);
        kalem.metin({163, 1, 27, 6}, metre, deger);
        y = UstBaslik;
    }
    basligiCiz(kalem, sayfa, y);
    y += SayfaBasligi;
    sutunBasligiCiz(kalem, y);
    y += SutunBasligi;
    const auto [ilk, adet] = sayfaSatirlari(sayfa);
    for (int i = 0; i < adet; ++i)
        satirCiz(kalem, ilk + i, y + i * SatirYuksekligi);
    const double alt = y + adet * SatirYuksekligi;
    for (int k = 0; k <= BlokSayisi; ++k)
        kalem.cizgi(k * BlokGenisligi, y, k * BlokGenisligi, alt);
    kalem.cizgi(0, alt, YaziGenisligi, alt);
    if (sayfa == sayfaSayisi())
        ozetCiz(kalem, alt);
}

void DesenliCekiListesi::basligiCiz(MmKalem& kalem, int sayfa, double y) const {
    const QFont etiket = MmKalem::yazi(9);
    const QFont deger = MmKalem::yazi(9, true);
    kalem.metin({0, y, YaziGenisligi, 9}, QStringLiteral("SEVKİYAT ÇEKİ LİSTESİ"),
                MmKalem::yazi(18, true), Qt::AlignCenter);
    kalem.metin({0, y + 1, 20, 5}, QStringLiteral("SAYFA NO :"), etiket);
    kalem.metin({20, y + 1, 20, 5}, QString::number(sayfa), deger);
    kalem.metin({0, y + 6.5, 20, 5}, QStringLiteral("SEVK NO :"), etiket);
    kalem.metin({20, y + 6.5, 30, 5}, sevkNo, MmKalem::yazi(11, true));
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    kalem.metin({140, y + 1, 22, 5}, QStringLiteral("TARİH :"), etiket, sag);
    kalem.metin({162, y + 1, 28, 5}, tarih, deger);
}

void DesenliCekiListesi::sutunBasligiCiz(MmKalem& kalem, double y) const {
    const QFont etiket = MmKalem::yazi(7.5, true);
    const QFont deger = MmKalem::yazi(8, true);
    constexpr double Etiket = 15;
    kalem.cerceve({0, y, YaziGenisligi, SutunBasligi});
    const std::array<QString, 3> basliklar{QStringLiteral("No"), varyantBasligi,
                                           QStringLiteral("METRE")};
    for (int k = 0; k < BlokSayisi; ++k) {
        const Blok& b = bloklar[size_t(k)];
        const double x = k * BlokGenisligi;
        kalem.cizgi(x, y, x, y + SutunBasligi);
        kalem.metin({x, y + 0.3, Etiket, 4.6}, QStringLiteral("DESEN:"), etiket);
        kalem.metin({x + Etiket - 3.5, y + 0.3, BlokGenisligi - Etiket + 3.5, 4.6}, b.desen, deger);
        kalem.metin({x, y + 4.9, Etiket, 4.6}, QStringLiteral("T.KUPON:"), etiket);
        kalem.metin({x + Etiket, y + 4.9, BlokGenisligi - Etiket, 4.6}, b.kupon, deger);
        kalem.cizgi(x, y + 9.8, x + BlokGenisligi, y + 9.8);
        for (size_t s = 0; s < basliklar.size(); ++s)
            kalem.metin({x + SutunX[s], y + 9.8, SutunGenisligi[s], 5}, basliklar[s], etiket,
                        Qt::AlignCenter);
    }
}

void DesenliCekiListesi::satirCiz(MmKalem& kalem, int satir, double y) const {
    const QFont yazi = MmKalem::yazi(8, true);
    const std::array<Qt::Alignment, 3> hizalar{Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                               Qt::AlignRight | Qt::AlignVCenter};
    for (int k = 0; k < BlokSayisi; ++k) {
        const Blok& b = bloklar[size_t(k)];
        const std::array<QString, 3> degerler{oge(b.no, satir), oge(b.varyant, satir),
                                              oge(b.metre, satir)};
        for (size_t s = 0; s < degerler.size(); ++s)
            kalem.metin({k * BlokGenisligi + SutunX[s], y, SutunGenisligi[s], SatirYuksekligi},
                        degerler[s], yazi, hizalar[s]);
    }
}

void DesenliCekiListesi::ozetCiz(MmKalem& kalem, double y) const {
    const QFont etiket = MmKalem::yazi(7.5, true);
    for (int k = 0; k < BlokSayisi; ++k) {
        const double x = k * BlokGenisligi;
        kalem.metin({x, y + 0.5, BlokGenisligi, 4}, QStringLiteral("Toplam Metraj (mt.)"), etiket,
                    Qt::AlignCenter);
        kalem.metin({x, y + 4.5, BlokGenisligi, 4.5}, bloklar[size_t(k)].metreToplami,
                    MmKalem::yazi(9, true), Qt::AlignCenter);
    }
    const QFont imza = MmKalem::yazi(9, true);
    const std::array<QString, 2> kimler{QStringLiteral("Teslim Eden Adı Soyadı"),
                                        QStringLiteral("Teslim Alan Adı Soyadı")};
    for (int i = 0; i < 2; ++i) {
        const double x = i * YaziGenisligi / 2;
        kalem.metin({x, y + 10, YaziGenisligi / 2, 4.3}, kimler[size_t(i)], imza, Qt::AlignCenter);
        kalem.metin({x, y + 14.3, YaziGenisligi / 2, 4.3}, QStringLiteral("İmza"), imza,
                    Qt::AlignCenter);
    }
}
