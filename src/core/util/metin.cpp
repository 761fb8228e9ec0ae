#include "metin.h"

namespace kt {

namespace {

bool Bos(const QString& metin) {
    return metin.trimmed().isEmpty();
}

bool HepsiRakam(QStringView metin) {
    for (const QChar c : metin) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString IlkiniDegistir(QString metin, QChar eski, QChar yeni) {
    const qsizetype konum = metin.indexOf(eski);
    if (konum >= 0)
        metin[konum] = yeni;
    return metin;
}

// Non-negative remainder, so that a negative position never indexes out of range.
qint64 Mod(qint64 a, qint64 b) {
    return ((a % b) + b) % b;
}

} // namespace

bool SayiMi(const QString& metin) {
    return !Bos(metin) && HepsiRakam(metin);
}

QString OndalikMetin(double sayi, int genislik, int ondalik) {
    return QString::number(sayi, 'f', qMax(0, ondalik)).rightJustified(genislik, u' ');
}

QString NoktaVirgul(const QString& metin) {
    return IlkiniDegistir(metin, u'.', u',');
}

QString BinlikBicimle(const QString& metin) {
    if (metin.contains(u'.') || metin.contains(u',') || metin.size() <= 3)
        return metin;
    if (metin.size() > 15)
        return QStringLiteral("0");
    // A sign stays in front of the grouped digits; any other text is no number to group.
    const bool isaretli = metin.startsWith(u'-') || metin.startsWith(u'+');
    const QString rakamlar = isaretli ? metin.mid(1) : metin;
    if (!HepsiRakam(rakamlar))
        return metin;
    return (isaretli ? metin.left(1) : QString()) + RakamlariGrupla(rakamlar, u'.');
}

QString ParaBicimle(const QString& metin, bool paraBirimiyle) {
    QString sonuc = NoktaVirgul(metin.trimmed());
    const qsizetype virgul = sonuc.indexOf(u',');
    if (sonuc.size() > 3 && virgul > 3) {
        const QString tam = BinlikBicimle(sonuc.left(virgul));
        if (tam == QStringLiteral("0")) {
            sonuc = tam;
        } else {
            QString kesir = sonuc.mid(virgul + 1);
            if (kesir.size() == 1)
                kesir += u'0';
            sonuc = tam + u',' + kesir;
        }
    }
    if (paraBirimiyle)
        sonuc += QStringLiteral(" TL.");
    return sonuc;
}

bool EpostaGecerli(const QString& adres) {
    const qsizetype at = adres.indexOf(u'@');
    if (at < 1)
        return false;
    const QString ad = adres.left(at);
    const QString alan = adres.mid(at + 1);
    if (alan.size() < 5)
        return false;
    const qsizetype nokta = alan.indexOf(u'.');
    if (nokta < 0 || alan.size() - nokta - 1 < 2)
        return false;
    const auto izinli = [](const QString& parca) {
        for (const QChar c : parca) {
            const bool harf = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            const bool rakam = c >= u'0' && c <= u'9';
            if (!harf && !rakam && c != u'-' && c != u'.' && c != u'_')
                return false;
        }
        return true;
    };
    return izinli(ad) && izinli(alan);
}

QString IlerlemeMetni(const QString& ad, qint64 toplam, qint64 konum) {
    static const QString isaretler[] = {QStringLiteral("1"), QStringLiteral("/"),
                                        QStringLiteral("¬"), QStringLiteral("\\")};
    return ad + QStringLiteral(" : ") + QString::number(toplam) + QStringLiteral("  ") +
           isaretler[Mod(konum, 4)] + QStringLiteral("  ") + QString::number(konum) + u' ' +
           QString(Mod(konum, 8) + 1, u'.');
}

QString RakamlariGrupla(const QString& rakamlar, QChar ayirici) {
    QString sonuc;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            sonuc += ayirici;
        sonuc += rakamlar[i];
    }
    return sonuc;
}

} // namespace kt
