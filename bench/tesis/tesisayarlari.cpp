#include "tesisayarlari.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

bool SayiOku(const QString& metin, int& hedef) {
    bool tamam = false;
    const int deger = metin.toInt(&tamam);
    if (tamam && deger >= 0)
        hedef = deger;
    return tamam && deger >= 0;
}

} // namespace

QString TesisAyarlari::kullanim() {
    return QStringLiteral(
        "bench_tesis_gunu [--tohum N] [--istasyon N] [--sevk-istasyonu N] [--top N] "
        "[--sevk N] [--sure SN] [--kesme-araligi MS] [--istasyon-araligi MS] "
        "[--bekleme-siniri MS] [--klasor YOL] "
        "[--veritabani sqlite|postgresql] [--yeni-bulgu-denetimleri]");
}

std::optional<TesisAyarlari> TesisAyarlari::oku(const QStringList& a, QString* hata) {
    TesisAyarlari t;
    t.tohum = QRandomGenerator::system()->generate64() % 1000000000;
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& ad = a[i];
        if (ad == QLatin1String("--yeni-bulgu-denetimleri")) {
            t.yeniBulguDenetimleri = true;
            continue;
        }
        // tools/bench.sh hands every benchmark the table size of the others.
        bool sayi = false;
        (void)ad.toLongLong(&sayi);
        if (sayi)
            continue;
        if (i + 1 >= a.size()) {
            *hata = ad + QStringLiteral(": değer yok");
            return std::nullopt;
        }
        const QString deger = a[++i];
        bool tamam = true;
        if (ad == QLatin1String("--tohum"))
            t.tohum = deger.toULongLong(&tamam);
        else if (ad == QLatin1String("--istasyon"))
            tamam = SayiOku(deger, t.istasyonlar) && t.istasyonlar >= 1 && t.istasyonlar <= 30;
        else if (ad == QLatin1String("--sevk-istasyonu"))
            tamam = SayiOku(deger, t.sevkIstasyonlari);
        else if (ad == QLatin1String("--top"))
            tamam = SayiOku(deger, t.hedefTop);
        else if (ad == QLatin1String("--sevk"))
            tamam = SayiOku(deger, t.hedefSevk);
        else if (ad == QLatin1String("--sure"))
            tamam = SayiOku(deger, t.sureSn) && t.sureSn > 0;
        else if (ad == QLatin1String("--kesme-araligi"))
            tamam = SayiOku(deger, t.kesmeAraligiMs) && t.kesmeAraligiMs > 0;
        else if (ad == QLatin1String("--istasyon-araligi"))
            tamam = SayiOku(deger, t.istasyonAraligiMs);
        else if (ad == QLatin1String("--bekleme-siniri"))
            tamam = SayiOku(deger, t.beklemeSiniriMs);
        else if (ad == QLatin1String("--klasor"))
            t.klasor = deger;
        else if (ad == QLatin1String("--veritabani") && deger == QLatin1String("sqlite"))
            t.veritabani = Veritabani::SQLite;
        else if (ad == QLatin1String("--veritabani") && deger == QLatin1String("postgresql"))
            t.veritabani = Veritabani::PostgreSQL;
        else
            tamam = false;
        if (!tamam) {
            *hata = ad + u' ' + deger + QStringLiteral(": okunamadı");
            return std::nullopt;
        }
    }
    return t;
}

QString TesisAyarlari::tekrarKomutu(const QStringList& argumanlar, quint64 tohum) {
    QStringList a;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        if (argumanlar[i] == QLatin1String("--tohum")) {
            ++i;
            continue;
        }
        // A given folder is full now: a new one is made.
        if (argumanlar[i] == QLatin1String("--klasor")) {
            ++i;
            continue;
        }
        a << argumanlar[i];
    }
    return (a + QStringList{QStringLiteral("--tohum"), QString::number(tohum)}).join(u' ');
}
