#include "desengruplari.h"

#include "desenlicekilistesi.h"

namespace {

const QString Ayirac = QStringLiteral(" <==> ");

double MetreSayisi(const QString& metre) {
    QString m = metre.trimmed();
    m.replace(u',', u'.');
    return m.toDouble();
}

QString Bicim(double deger) {
    return QString::number(deger, 'f', 2);
}

} // namespace

DesenGruplari::DesenGruplari(Kaynak kaynak, QList<DesenTopu> toplar)
    : kaynak_(kaynak), toplar_(std::move(toplar)) {
    panelleriYaz();
}

void DesenGruplari::bosalt() {
    bloklar_ = {};
    disarida_.clear();
}

int DesenGruplari::blokBul(const QString& desen) const {
    for (int k = 0; k < BlokSayisi; ++k)
        if (bloklar_[size_t(k)].dolu && bloklar_[size_t(k)].desen == desen)
            return k;
    return -1;
}

void DesenGruplari::blogaEkle(int k, int satir) {
    Blok& b = bloklar_[size_t(k)];
    b.toplar.append(satir);
    b.kupon += toplar_[satir].kupon;
}

void DesenGruplari::grupla() {
    bosalt();
    bekleyen_.clear();
    QStringList gorulen;
    for (int i = 0; i < toplar_.size(); ++i) {
        const QString& desen = toplar_[i].desen;
        if (!gorulen.contains(desen)) {
            gorulen.append(desen);
            for (Blok& b : bloklar_) {
                if (!b.dolu) {
                    b.dolu = true;
                    b.desen = desen;
                    break;
                }
            }
        }
        const int k = blokBul(desen);
        if (k >= 0) {
            blogaEkle(k, i);
            continue;
        }
        disarida_.append(i);
        if (!bekleyen_.contains(desen))
            bekleyen_.append(desen);
    }
    desenlerKaldi_ = !disarida_.isEmpty();
    panelleriYaz();
}

void DesenGruplari::sonrakiBes() {
    bosalt();
    for (Blok& b : bloklar_) {
        if (bekleyen_.isEmpty())
            break;
        b.dolu = true;
        b.desen = bekleyen_.takeFirst();
    }
    desenlerKaldi_ = !bekleyen_.isEmpty();
    for (int i = 0; i < toplar_.size(); ++i) {
        const int k = blokBul(toplar_[i].desen);
        if (k >= 0)
            blogaEkle(k, i);
        else if (bekleyen_.contains(toplar_[i].desen))
            disarida_.append(i);
    }
    panelleriYaz();
}

void DesenGruplari::temizle(int k) {
    bloklar_[size_t(k)] = {};
}

bool DesenGruplari::aktar(int disOge) {
    if (disOge < 0 || disOge >= disarida_.size())
        return false;
    const QString desen = toplar_[disarida_[disOge]].desen;
    // Only a free block: a block holding a blank pattern still has rolls to print.
    int k = 0;
    while (k < BlokSayisi && bloklar_[size_t(k)].dolu)
        ++k;
    if (k == BlokSayisi)
        return false;
    bloklar_[size_t(k)] = {true, desen, {}, 0};
    for (int i = 0; i < toplar_.size(); ++i)
        if (toplar_[i].desen == desen)
            blogaEkle(k, i);
    disarida_.removeIf([&](int i) { return toplar_[i].desen == desen; });
    // Its rolls are in a block now: a later run must not print them again.
    bekleyen_.removeAll(desen);
    desenlerKaldi_ = !bekleyen_.isEmpty();
    paneller_[size_t(k)] = QString::number(topSayisi(k)) + QStringLiteral("  [") +
                           sayfaTahmini(topSayisi(k), k) + u']';
    disPaneliYaz();
    return true;
}

QStringList DesenGruplari::ogeler(int k) const {
    QStringList l;
    for (int i : bloklar_[size_t(k)].toplar)
        l.append(toplar_[i].metre + Ayirac + toplar_[i].varyant);
    return l;
}

QStringList DesenGruplari::disOgeleri() const {
    QStringList l;
    for (int i : disarida_) {
        const DesenTopu& t = toplar_[i];
        l.append(kaynak_ == Kaynak::Sevkiyat
                     ? t.metre + QStringLiteral("=> ") + t.desen + QStringLiteral(" =>") + t.barkod
                     : t.metre + QStringLiteral("=> ") + t.barkod + QStringLiteral(" =>") +
                           t.desen);
    }
    return l;
}

QString DesenGruplari::sayfaTahmini(int adet, int panel) {
    if (adet == 0)
        return QStringLiteral("Yok");
    constexpr int Sayfa = 46;
    if (adet <= 5 * Sayfa)
        return QStringLiteral(" %1 Sayfa ").arg((adet + Sayfa - 1) / Sayfa);
    // The first three panels have always read so; operators know it that way.
    return panel < 3 ? QStringLiteral(" Çok Satfa ") : QStringLiteral(" Çok Sayfa ");
}

void DesenGruplari::panelleriYaz() {
    for (int k = 0; k < BlokSayisi; ++k)
        paneller_[size_t(k)] = QString::number(topSayisi(k)) + QStringLiteral("  [") +
                               sayfaTahmini(topSayisi(k), k) + u']';
    disPaneliYaz();
}

void DesenGruplari::disPaneliYaz() {
    paneller_[BlokSayisi] =
        QStringLiteral("DIŞINDA KALAN TOP [") + QString::number(disarida_.size()) + u']';
}

void DesenGruplari::raporuDoldur(const Bilgi& bilgi, DesenliCekiListesi& rapor) const {
    int satirlar = 0;
    for (const Blok& b : bloklar_)
        satirlar = qMax(satirlar, int(b.toplar.size()));
    double metreToplami = 0;
    int topToplami = 0;
    for (int k = 0; k < BlokSayisi; ++k) {
        const Blok& b = bloklar_[size_t(k)];
        DesenliCekiListesi::Blok& r = rapor.bloklar[size_t(k)];
        r = {};
        double toplam = 0;
        for (int j = 0; j < satirlar; ++j) {
            if (j >= b.toplar.size()) {
                r.no.append(QStringLiteral(" "));
                r.metre.append(QStringLiteral(" "));
                r.varyant.append(QStringLiteral(" "));
                continue;
            }
            const DesenTopu& t = toplar_[b.toplar[j]];
            r.no.append(QString::number(j + 1));
            r.metre.append(t.metre);
            r.varyant.append(t.varyant.trimmed());
            toplam += MetreSayisi(t.metre);
        }
        r.desen = b.desen;
        r.kupon = QString::number(b.kupon);
        r.metreToplami = Bicim(toplam);
        metreToplami += toplam;
        topToplami += int(b.toplar.size());
    }
    rapor.satirSayisi = satirlar;
    rapor.varyantBasligi = bilgi.varyantBasligi;
    rapor.metre = u' ' + Bicim(metreToplami) + QStringLiteral(" Mt.");
    rapor.topSayisi = u' ' + QString::number(topToplami);
    rapor.sevkNo = bilgi.sevkNo;
    rapor.musteri = QStringLiteral("  ") + bilgi.musteri;
    rapor.tarih = bilgi.tarih;
}
