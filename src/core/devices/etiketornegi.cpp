#include "etiketornegi.h"

#include "etiketciktiayari.h"
#include "etiketciktisi.h"

#include <algorithm>

EtiketGirdisi EtiketOrnegi::girdi(const EtiketCiktiAyari& ayar, EtiketDili dil,
                                  const QDateTime& zaman) {
    const EtiketCiktiAyari e = ayar.duzeltilmis();
    EtiketGirdisi g;
    g.dizler = e.dizler();
    g.adlar = e.adlar;
    g.baslik = e.baslik;
    g.sabitBaslik = e.sabitBaslik;
    g.ciktiSayisi = e.ciktiSayisi;
    g.dil = dil;
    for (std::size_t i = 0; i < g.adlar.size(); ++i) {
        if (g.adlar[i].trimmed().isEmpty())
            g.adlar[i] = QStringLiteral("Alan %1").arg(i + 1);
        g.alanlar[i] = g.adlar[i];
    }
    const bool baslikYok = std::all_of(g.dizler.begin(), g.dizler.end(),
                                       [](const QString& d) { return d.trimmed().isEmpty(); });
    if (baslikYok)
        std::copy(g.adlar.begin(), g.adlar.end(), g.dizler.begin());
    g.musteri = MusteriBasligi.trimmed();
    g.desenKod = DesenKodBasligi;
    g.topNo = 1;
    g.metre = Metre;
    g.barkod = Barkod;
    g.kg = Kg;
    g.kgYaz = true;
    g.zaman = zaman;
    return g;
}

QByteArray EtiketOrnegi::doldur(const QStringList& sablon, const EtiketGirdisi& girdi,
                                const QMap<QString, QString>& degerler) {
    QStringList satirlar = sablon;
    for (auto it = degerler.begin(); it != degerler.end(); ++it) {
        QString yer = it.key();
        if (!yer.startsWith(QLatin1Char('{')))
            yer = QLatin1Char('{') + yer + QLatin1Char('}');
        satirlar.replaceInStrings(yer, EtiketDegeriniKoru(it.value(), girdi.dil));
    }
    return EtiketCiktisi::EtiketVerisi(EtiketDeiskenMi(satirlar, girdi).satirlar);
}
