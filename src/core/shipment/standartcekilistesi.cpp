#include "standartcekilistesi.h"

#include "mmkalem.h"

namespace {

constexpr double Yarisi = 95;
constexpr double BaslikYuksekligi = 34.7;
constexpr double SutunBasligiYuksekligi = 9.3;

struct Sutun {
    const char* baslik;
    double x;
    double genislik;
    Qt::Alignment hiza;
};

const std::array<Sutun, 6> Sutunlar{{
    {"No", 0, 8, Qt::AlignCenter},
    {"METRAJ", 8, 15, Qt::AlignRight | Qt::AlignVCenter},
    {"KUPON", 23, 11, Qt::AlignCenter},
    {"DESEN", 34, 29, Qt::AlignLeft | Qt::AlignVCenter},
    {"VARYANT", 63, 21, Qt::AlignLeft | Qt::AlignVCenter},
    {"Kg.", 84, 11, Qt::AlignRight | Qt::AlignVCenter},
}};

} // namespace

QPageLayout StandartCekiListesi::sayfaDuzeni() const {
    return duzen(SayfaGenisligi, SayfaYuksekligi, QStringLiteral("Sevkiyat 210x310"));
}

int StandartCekiListesi::sayfaSayisi() const {
    return qMax(1, (satirSayisi + SayfaSatiri - 1) / SayfaSatiri);
}

void StandartCekiListesi::sayfaCiz(MmKalem& kalem, int sayfa) const {
    basligiCiz(kalem, sayfa);
    sutunBasligiCiz(kalem);
    const double ust = BaslikYuksekligi + SutunBasligiYuksekligi;
    const int ilk = (sayfa - 1) * SayfaSatiri;
    const int son = qMin(satirSayisi, ilk + SayfaSatiri);
    for (int i = ilk; i < son; ++i)
        satirCiz(kalem, i, ust + (i - ilk) * SatirYuksekligi);
    const double alt = ust + (son - ilk) * SatirYuksekligi;
    kalem.cizgi(0, ust, 0, alt);
    kalem.cizgi(Yarisi, ust, Yarisi, alt);
    kalem.cizgi(YaziGenisligi, ust, YaziGenisligi, alt);
    kalem.cizgi(0, alt, YaziGenisligi, alt);
}

void StandartCekiListesi::basligiCiz(MmKalem& kalem, int sayfa) const {
    const QFont etiket = MmKalem::yazi(9);
    const QFont deger = MmKalem::yazi(9, true);
    const QFont buyuk = MmKalem::yazi(12, true);
    kalem.metin({0, 0, YaziGenisligi, 10}, QStringLiteral("SEVKİYAT ÇEKİ LİSTESİ"),
                MmKalem::yazi(18, true), Qt::AlignCenter);
    kalem.metin({0, 1, 22, 5}, QStringLiteral("SAYFA NO :"), etiket);
    kalem.metin({22, 1, 28, 5}, QString::number(sayfa), deger);
    kalem.metin({0, 7, 22, 6}, QStringLiteral("SEVK NO :"), etiket);
    kalem.metin({22, 7, 33, 6}, sevkNo, buyuk);
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    kalem.metin({140, 1, 20, 5}, QStringLiteral("TARİH :"), etiket, sag);
    kalem.metin({160, 1, 30, 5}, tarih, deger);
    kalem.metin({140, 7, 20, 6}, QStringLiteral("SAAT :"), etiket, sag);
    kalem.metin({160, 7, 30, 6}, saat, deger);
    kalem.cizgi(0, 14, YaziGenisligi, 14, 0.4);

    // Left: who sends to whom and where; right: the totals.
    constexpr double Satir = 4.8;
    const auto y = [](int i) { return 15 + i * Satir; };
    kalem.metin({0, y(0), 27, Satir}, QStringLiteral(" Gönderen :"), etiket);
    kalem.metin({27, y(0), 88, Satir}, gonderen, buyuk);
    kalem.metin({0, y(1), 27, Satir}, QStringLiteral(" Müşteri Adı :"), etiket);
    kalem.metin({27, y(1), 88, Satir}, musteri, deger);
    kalem.metin({0, y(2), 27, Satir}, QStringLiteral(" Sevk Adresı :"), etiket);
    kalem.sarmaliMetin({27, y(2) + 0.6, 88, 2 * Satir}, adres, MmKalem::yazi(8));
    const std::array<std::pair<QString, QString>, 4> toplamlar{{
        {QStringLiteral(" T.Kopon Sayısı :"), kupon},
        {QStringLiteral(" T. Metre :"), metre},
        {QStringLiteral(" T.Top Sayısı :"), topSayisi},
        {QStringLiteral(" T. Ağırlık :"), agirlik},
    }};
    for (int i = 0; i < int(toplamlar.size()); ++i) {
        kalem.metin({118, y(i), 32, Satir}, toplamlar[size_t(i)].first, etiket);
        kalem.metin({150, y(i), 40, Satir}, toplamlar[size_t(i)].second, deger);
    }
}

void StandartCekiListesi::sutunBasligiCiz(MmKalem& kalem) const {
    const double y = BaslikYuksekligi;
    kalem.cerceve({0, y, YaziGenisligi, SutunBasligiYuksekligi});
    kalem.cizgi(Yarisi, y, Yarisi, y + SutunBasligiYuksekligi);
    const QFont yazi = MmKalem::yazi(7, true);
    for (double x0 : {0.0, Yarisi})
        for (const Sutun& s : Sutunlar)
            kalem.metin({x0 + s.x, y, s.genislik, SutunBasligiYuksekligi},
                        QString::fromUtf8(s.baslik), yazi, s.hiza);
}

void StandartCekiListesi::satirCiz(MmKalem& kalem, int satir, double y) const {
    const QFont duz = MmKalem::yazi(8);
    const QFont kalin = MmKalem::yazi(8, true);
    for (int yari = 0; yari < 2; ++yari) {
        const Yarim& v = yarilar[size_t(yari)];
        const double x0 = yari * Yarisi;
        const std::array<QString, 6> degerler{oge(v.no, satir),      oge(v.metre, satir),
                                              oge(v.kupon, satir),   oge(v.desen, satir),
                                              oge(v.varyant, satir), oge(v.kg, satir)};
        for (size_t k = 0; k < Sutunlar.size(); ++k) {
            const Sutun& s = Sutunlar[k];
            const bool solNo = yari == 0 && k == 0;
            kalem.metin({x0 + s.x, y, s.genislik, SatirYuksekligi}, degerler[k],
                        solNo ? duz : kalin, s.hiza);
        }
    }
}
