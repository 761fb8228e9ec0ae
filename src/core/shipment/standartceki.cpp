#include "standartceki.h"

#include "core/util/tarihbicimi.h"
#include "standartcekilistesi.h"

namespace StandartCeki {

namespace {

QString Kes(const QString& metin) {
    return metin.left(EnCokMetin);
}

void Yaz(StandartCekiListesi::Yarim& y, int no, const CekiTopu* top) {
    y.no.append(QString::number(no));
    // An empty roll slot prints a single blank in every field.
    if (!top || top->metre.trimmed().isEmpty()) {
        for (QStringList* l : {&y.metre, &y.kupon, &y.desen, &y.varyant, &y.kg})
            l->append(QStringLiteral(" "));
        return;
    }
    y.metre.append(Kes(top->metre));
    y.kupon.append(Kes(top->kupon));
    y.desen.append(Kes(top->desen));
    y.varyant.append(Kes(top->varyant));
    y.kg.append(top->kg == QStringLiteral("0.00") ? QStringLiteral(" ") : Kes(top->kg));
}

} // namespace

int satirSayisi(int topSayisi) {
    const int sayfa = qBound(1, (topSayisi + SayfaTopu - 1) / SayfaTopu, EnCokTop / SayfaTopu);
    return sayfa * StandartCekiListesi::SayfaSatiri;
}

bool doldur(const QList<CekiTopu>& toplar, StandartCekiListesi& rapor) {
    const int n = int(toplar.size());
    if (n > EnCokTop)
        return false;
    const int satirlar = satirSayisi(n);
    std::array<StandartCekiListesi::Yarim, 2> yarilar;
    for (int i = 0; i < satirlar; ++i) {
        const int sayfa = i / StandartCekiListesi::SayfaSatiri;
        const int j = i % StandartCekiListesi::SayfaSatiri;
        for (int yari = 0; yari < 2; ++yari) {
            const int no = sayfa * SayfaTopu + yari * StandartCekiListesi::SayfaSatiri + j + 1;
            Yaz(yarilar[size_t(yari)], no, no <= n ? &toplar[no - 1] : nullptr);
        }
    }
    rapor.yarilar = std::move(yarilar);
    rapor.satirSayisi = satirlar;
    return true;
}

void basligiDoldur(const CekiBasligi& b, StandartCekiListesi& rapor) {
    rapor.sevkNo = b.sevkNo;
    rapor.musteri = b.musteri;
    rapor.adres = b.adres;
    rapor.saat = b.zaman.toString(kt::UzunSaatBicimi);
    rapor.tarih = b.zaman.toString(kt::KisaTarihBicimi);
    rapor.metre = b.metre + QStringLiteral(" Mt.");
    rapor.agirlik = b.kg == 0 ? QString() : QString::number(b.kg, 'f', 2) + QStringLiteral(" Kg.");
    rapor.gonderen = b.gonderen;
    rapor.kupon = b.kupon;
    rapor.topSayisi = b.topSayisi;
}

} // namespace StandartCeki
