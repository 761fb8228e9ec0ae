#include "etiketsablonu.h"

#include "core/config/ayarlar.h"

#include <QFile>
#include <QStringDecoder>
#include <set>

QByteArray EtiketSablonu::sifrele(const QByteArray& duz, int kaydirma) {
    QByteArray sakli(duz);
    for (char& b : sakli)
        b = char((quint8(b) + kaydirma) & 0xFF);
    return sakli;
}

QByteArray EtiketSablonu::desifrele(const QByteArray& sakli, int kaydirma) {
    return sifrele(sakli, 256 - (kaydirma & 0xFF));
}

std::optional<int> EtiketSablonu::kaydirmaBul(const QByteArray& sakli) {
    // One pass: at each place the first byte names the shift that would make it
    // "{"; the place matches when the next four bytes agree with that shift.
    const QByteArray aranan(BaslikYeri);
    std::set<int> bulunan;
    for (qsizetype i = 0; i + aranan.size() <= sakli.size(); ++i) {
        const int kaydirma = (quint8(sakli[i]) - quint8(aranan[0])) & 0xFF;
        bool uyar = true;
        for (qsizetype j = 1; j < aranan.size() && uyar; ++j)
            uyar = ((quint8(sakli[i + j]) - kaydirma) & 0xFF) == quint8(aranan[j]);
        if (uyar)
            bulunan.insert(kaydirma);
    }
    if (bulunan.empty())
        return std::nullopt;
    // Several shifts can match when the text holds "{V00}" shifted by accident;
    // the right one leaves no control bytes besides the line breaks and tabs.
    const auto bozukBaytlar = [&sakli](int kaydirma) {
        qsizetype sayi = 0;
        for (const char b : sakli) {
            const int c = (quint8(b) - kaydirma) & 0xFF;
            if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F)
                ++sayi;
        }
        return sayi;
    };
    int secilen = *bulunan.begin();
    qsizetype enAz = bozukBaytlar(secilen);
    for (const int kaydirma : bulunan) {
        const qsizetype sayi = bozukBaytlar(kaydirma);
        if (sayi < enAz || (sayi == enAz && kaydirma == VarsayilanKaydirma)) {
            secilen = kaydirma;
            enAz = sayi;
        }
    }
    return secilen;
}

QStringList EtiketSablonu::satirlaraBol(const QByteArray& duz) {
    QStringDecoder kod("windows-1254");
    QString metin = kod.decode(duz);
    metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

EtiketSablonu EtiketSablonu::metinDosyasiYukle(const QString& yol, int kaydirma) {
    EtiketSablonu s;
    QFile dosya(yol);
    if (!dosya.exists()) {
        s.durum_ = Durum::DosyaYok;
        return s;
    }
    if (!dosya.open(QIODevice::ReadOnly)) {
        s.durum_ = Durum::Okunamadi;
        return s;
    }
    const QByteArray sakli = dosya.readAll();
    std::optional<int> bulunan;
    if (kaydirma >= 0 && kaydirma <= 255) {
        if (desifrele(sakli, kaydirma).contains(BaslikYeri))
            bulunan = kaydirma;
    } else {
        bulunan = kaydirmaBul(sakli);
    }
    if (!bulunan) {
        // Without the heading placeholder the station refuses the label anyway;
        // lines of a wrong shift would only be noise.
        s.durum_ = Durum::BicimYanlis;
        return s;
    }
    s.durum_ = Durum::Tamam;
    s.kaydirma_ = *bulunan;
    s.satirlar_ = satirlaraBol(desifrele(sakli, *bulunan));
    return s;
}

std::optional<EtiketDili> EtiketSablonu::dilSec(int dil) {
    if (dil >= 1 && dil <= 3)
        return EtiketDili(dil);
    return std::nullopt;
}

QString EtiketSablonu::seciliYol(const Ayarlar& ayarlar, EtiketDili dil) {
    switch (dil) {
    case EtiketDili::ZPL:
        return ayarlar.SeciliEtiket;
    case EtiketDili::EPL:
        return ayarlar.SeciliEtiketEPL;
    case EtiketDili::PPL:
        return ayarlar.SeciliEtiketPPL;
    }
    return {};
}

QString EtiketSablonu::hataBasligi() const {
    return tamam() ? QString() : QStringLiteral("HATA");
}

QString EtiketSablonu::hataMetni() const {
    switch (durum_) {
    case Durum::Tamam:
        return {};
    case Durum::DosyaYok:
        return QStringLiteral("Dosya YOK");
    case Durum::Okunamadi:
        return QStringLiteral("Dosya OKUNAMADI");
    case Durum::BicimYanlis:
        return QStringLiteral("ETIKET FORMATI YANLIŞ");
    }
    return {};
}
